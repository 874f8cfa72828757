// The semantic catalogue as a tree, its compatibility filter, and the numbered names of imports.
#include "nextNumberedName.h"
#include "semanticCatalogueFixture.h"
#include "semanticTreeModel.h"
#include "semanticTreeProxy.h"

#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QTest>

#include <memory>

// Two catalogues serve these tests. Relations that must hold for any content are checked on the
// default database, while exact tag lists and texts are checked on the small fixture, so a change
// to the default database does not touch those lists.
class TestSemanticTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void numberedNames_data();
    void numberedNames();
    void tree();
    void filter_data();
    void filter();
    void roles();
    void toolTips_data();
    void toolTips();
    void proxyFilter_data();
    void proxyFilter();

private:
    QStringList visibleTags(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex()) const;
    std::unique_ptr<PdmDataManager> m_dm;
    // The small catalogue of semanticCatalogueFixture.h.
    std::unique_ptr<PdmDataManager> m_small;
};

void TestSemanticTree::initTestCase()
{
    // PdmInit runs before the first PdmDataManager is built; message carries the reason of a
    // failure into the test report.
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message),
             qPrintable(message));
    m_dm.reset(new PdmDataManager());
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &message), qPrintable(message));
    m_small.reset(new PdmDataManager());
    buildSemanticCatalogueFixture(m_small.get());
}

void TestSemanticTree::cleanupTestCase()
{
    // The managers are members and would otherwise live until the test object dies, after
    // PdmClose. They are released here so that they go first.
    m_small.reset();
    m_dm.reset();
    PdmClose();
}

// Walks depth first and puts a father's tag before those of its children. A row that a proxy
// filters out is missing together with everything below it. The result follows row order, so
// callers that compare whole lists with several tags sort them first.
QStringList TestSemanticTree::visibleTags(const QAbstractItemModel &model, const QModelIndex &parent) const
{
    QStringList tags;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        tags << index.data(Qt::UserRole).toString();
        tags << visibleTags(model, index);
    }
    return tags;
}

void TestSemanticTree::numberedNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("next");
    QTest::newRow("none") << QStringList() << "Log" << "Log01";
    // The number comes from the largest suffix behind the prefix, not from the count of names: 7
    // gives 08, and Core03 does not count for the prefix Log.
    QTest::newRow("after the largest") << QStringList{"Log01", "Log07", "Core03"} << "Log" << "Log08";
    // Two digits are a minimum width, so 99 grows to 100 instead of wrapping.
    QTest::newRow("past two digits") << QStringList{"Log99"} << "Log" << "Log100";
    // Only digits directly behind the prefix count. "-3" and " 4" could pass a lenient number
    // conversion, but here they must leave the numbering at 01.
    QTest::newRow("other suffixes do not count") << QStringList{"Log", "Log-3", "Logx2", "Log 4"} << "Log" << "Log01";
    QTest::newRow("groups") << QStringList{"Grupo 01", "Grupo 07"} << "Grupo " << "Grupo 08";
    QTest::newRow("group nine") << QStringList{"Grupo 09"} << "Grupo " << "Grupo 10";
    QTest::newRow("group 123") << QStringList{"Grupo 123"} << "Grupo " << "Grupo 124";
    QTest::newRow("letters") << QStringList{"Grupo A"} << "Grupo " << "Grupo 01";
    QTest::newRow("case-sensitive prefix") << QStringList{"grupo 05"} << "Grupo " << "Grupo 01";
    // The name equals the prefix and so has no suffix. Its own 01 belongs to the prefix, and a
    // fresh 01 is appended.
    QTest::newRow("a taken name as prefix") << QStringList{"Grupo 01"} << "Grupo 01" << "Grupo 0101";
    QTest::newRow("accented") << QStringList{"Poço", "Poço07"} << "Poço" << "Poço08";
}

void TestSemanticTree::numberedNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, prefix);
    QFETCH(QString, next);
    // The set drops duplicates and order, so the result cannot depend on how the row lists its
    // names.
    QCOMPARE(nextNumberedName(QSet<QString>(names.cbegin(), names.cend()), prefix), next);
}

void TestSemanticTree::tree()
{
    SemanticTreeModel model(m_dm->semanticManager());
    // The tester walks the model at construction and again on its change signals; in this mode a
    // broken model rule fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SemanticTreeProxy proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Every semantic of the catalogue once, children below their fathers.
    const QStringList tags = visibleTags(model);
    // Built without an association type, the model holds as many rows as the map has entries;
    // hiding rows is the proxy's work.
    QCOMPARE(tags.size(), m_dm->semanticManager()->semanticMap().size());
    // Without MatchRecursive only the top-level rows would be searched, and gammaray lies below a
    // father.
    const QModelIndexList gamma = model.match(model.index(0, 0), Qt::UserRole, "gammaray", 1,
                                              Qt::MatchRecursive | Qt::MatchExactly);
    QCOMPARE(gamma.size(), 1);
    QCOMPARE(gamma.first().parent().data(Qt::UserRole).toString(), QString("naturalradioactivity"));
}

void TestSemanticTree::filter_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QVariant>("sample");
    QTest::addColumn<bool>("gammaShown");
    QTest::newRow("number in gAPI") << "gAPI" << QVariant(10) << true;
    // An empty unit sets no condition on the unit, so the numeric sample alone decides.
    QTest::newRow("number without unit") << "" << QVariant(10) << true;
    QTest::newRow("number in g/cm3") << "g/cm3" << QVariant(10) << false;
    QTest::newRow("text") << "" << QVariant(QString("---")) << false;
    QTest::newRow("date") << "" << QVariant(QDate::currentDate()) << false;
}

void TestSemanticTree::filter()
{
    QFETCH(QString, unit);
    QFETCH(QVariant, sample);
    QFETCH(bool, gammaShown);
    SemanticTreeModel model(m_dm->semanticManager());
    SemanticTreeProxy proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Filtering is switched on and then off on the same proxy, which shows that the second call
    // replaces the first one's unit and sample.
    proxy.setFilterData(true, unit, sample);
    QCOMPARE(visibleTags(proxy).contains("gammaray"), gammaShown);
    // Off again: the whole catalogue but what is for system use and lies below it.
    proxy.setFilterData(false, QString(), QVariant(QString()));
    const QStringList shown = visibleTags(proxy);
    for (const PdmSharedSemantic &semantic : m_dm->semanticManager()->semanticMap()) {
        // Climbs from the semantic through its fathers until one is for system use or the chain
        // ends in a null pointer. A semantic that is not itself for system use is thus still
        // expected to be hidden when an ancestor is.
        bool system = false;
        for (PdmSharedSemantic s = semantic; s && !system; s = s->father())
            system = s->systemUseOnly();
        QCOMPARE(shown.contains(semantic->tag()), !system);
    }
}

void TestSemanticTree::roles()
{
    // The second argument picks the association type of the top-level rows: 1 gives the curve
    // semantics, 0 further down gives only attrnumber.
    SemanticTreeModel curves(m_small->semanticManager(), 1, nullptr);
    QAbstractItemModelTester tester(&curves, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(curves.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Semânticas"));
    QStringList tags = visibleTags(curves);
    tags.sort();
    // Association type 1 at the top; below it every child.
    QCOMPARE(tags, (QStringList{"datetime", "depth", "gammaray", "internal", "internalchild", "lithology", "logdata",
                                "sonic"}));
    const QModelIndex gamma =
        curves.match(curves.index(0, 0), Qt::UserRole, "gammaray", 1, Qt::MatchRecursive | Qt::MatchExactly).first();
    QCOMPARE(gamma.data(Qt::DisplayRole).toString(), QStringLiteral("Raios gama"));
    QCOMPARE(gamma.data(Qt::UserRole).toString(), QStringLiteral("gammaray"));
    // The flags are compared whole, so a row that became editable or draggable would fail here.
    QCOMPARE(curves.flags(gamma), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(curves.flags(QModelIndex()), Qt::NoItemFlags);
    SemanticTreeModel attributes(m_small->semanticManager(), 0, nullptr);
    QCOMPARE(visibleTags(attributes), QStringList{"attrnumber"});
}

void TestSemanticTree::toolTips_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("number") << "depth" << "Unidade padrão: m - Tipo: Número";
    // Without a default unit the text keeps its fixed parts, which leaves two blanks between the
    // colon and the dash.
    QTest::newRow("text") << "lithology" << "Unidade padrão:  - Tipo: Texto";
    QTest::newRow("date") << "datetime" << "Unidade padrão:  - Tipo: Data/Hora";
    QTest::newRow("undefined") << "logdata" << "Unidade padrão:  - Tipo: Indeterminado";
}

void TestSemanticTree::toolTips()
{
    QFETCH(QString, tag);
    QFETCH(QString, toolTip);
    SemanticTreeModel model(m_small->semanticManager(), 1, nullptr);
    const QModelIndex found =
        model.match(model.index(0, 0), Qt::UserRole, tag, 1, Qt::MatchRecursive | Qt::MatchExactly).first();
    QCOMPARE(found.data(Qt::ToolTipRole).toString(), toolTip);
}

void TestSemanticTree::proxyFilter_data()
{
    QTest::addColumn<bool>("hideAll");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("shown");
    // Neither the system-use semantic nor its child; a father hides its children.
    const QStringList everything{"datetime", "depth", "gammaray", "lithology", "logdata", "sonic"};
    QTest::newRow("everything") << false << false << "" << "" << everything;
    QTest::newRow("hide all") << true << false << "" << "" << QStringList();
    // The value is passed as the text "10". It reads as a number in metres for depth, fits the
    // text semantic lithology, and logdata has no definite type to contradict it. gammaray and
    // sonic drop out by unit, datetime by value.
    QTest::newRow("a depth in metres") << false << true << "m" << "10" << QStringList{"depth", "lithology", "logdata"};
    QTest::newRow("a number in gAPI") << false << true << "gAPI" << "10"
                                      << QStringList{"gammaray", "lithology", "logdata"};
    // With no unit given, gammaray and sonic come back; datetime stays out because "10" is no
    // date.
    QTest::newRow("no unit") << false << true << "" << "10"
                             << QStringList{"depth", "gammaray", "lithology", "logdata", "sonic"};
}

void TestSemanticTree::proxyFilter()
{
    QFETCH(bool, hideAll);
    QFETCH(bool, compatible);
    QFETCH(QString, unit);
    QFETCH(QString, value);
    QFETCH(QStringList, shown);
    SemanticTreeModel model(m_small->semanticManager(), 1, nullptr);
    SemanticTreeProxy proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setFilterData(compatible, unit, QVariant(value));
    // Hiding everything is a separate switch: the row expects an empty tree although compatibility
    // filtering is off.
    if (hideAll)
        proxy.enableFilterAndRefresh();
    QStringList tags = visibleTags(proxy);
    // The expected lists are alphabetical, the tree's rows need not be.
    tags.sort();
    QCOMPARE(tags, shown);
    // A tag the catalogue no longer knows hides its row.
    model.item(0)->setData(QStringLiteral("gone"), Qt::UserRole);
    // Makes the proxy judge its rows anew, so the check does not rest on the proxy reacting to the
    // changed data by itself.
    proxy.invalidate();
    QVERIFY(!visibleTags(proxy).contains(QStringLiteral("gone")));
}

QTEST_MAIN(TestSemanticTree)
#include "tst_semanticTree.moc"
