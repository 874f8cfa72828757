// Restriction texts over the fixture's tree items: parsing, the four messages, the cache,
// set summaries, selection order and the shipped display kinds.

#include "dataItemTypeRestrictions.h"
#include "dataItemTypeSetInfo.h"
#include "displayOrgPendingKind.h"
#include "displayOrgRegistry.h"
#include "pdmObject.h"
#include "projectTreeFixture.h"
#include "projectTreeItem.h"
#include "projectTreeModel.h"
#include "projectTreeStaticSelection.h"
#include "zornaTestUnits.h"

#include <QTest>

namespace {
QStringList restrictionMessages;

void collectRestrictionMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    restrictionMessages << text;
}

QModelIndex restrictionPath(ProjectTreeModel *model, const QString &path)
{
    return projectTreeFixturePath(model, path);
}
}

class TestDataItemTypeRestrictions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checksSets_data();
    void checksSets();
    void reportsMalformedTexts_data();
    void reportsMalformedTexts();
    void cachesGoodTextsOnly();
    void summarisesSets();
    void ordersSelections();
    void parsesShippedDisplayKinds();

private:
    QList<ProjectTreeItem *> items(const QStringList &paths);

    std::unique_ptr<ProjectTreeFixture> m_fixture;
    std::unique_ptr<ProjectTreeModel> m_model;
};

void TestDataItemTypeRestrictions::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    m_fixture = buildProjectTreeFixture(false);
    m_model = std::make_unique<ProjectTreeModel>(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
}

QList<ProjectTreeItem *> TestDataItemTypeRestrictions::items(const QStringList &paths)
{
    QList<ProjectTreeItem *> list;
    for (const QString &path : paths) {
        const QModelIndex index = restrictionPath(m_model.get(), path);
        if (index.isValid())
            list << m_model->getItem(index);
    }
    return list;
}

void TestDataItemTypeRestrictions::checksSets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("passes");
    const QString gr = QStringLiteral("Poços/W1/RUN1/GR");
    const QString rhob = QStringLiteral("Poços/W1/RUN1/RHOB");
    const QString lith = QStringLiteral("Poços/W1/RUN1/LITH");
    const QString dt = QStringLiteral("Poços/W1/DEEP/DT");
    const QString w2gr = QStringLiteral("Poços/W2/RUN1/GR");
    QTest::newRow("curve: one") << "curve" << QStringList{gr} << true;
    QTest::newRow("curve: two") << "curve" << QStringList{gr, rhob} << false;
    QTest::newRow("curve*: none") << "curve*" << QStringList() << true;
    QTest::newRow("curve: none") << "curve" << QStringList() << false;
    QTest::newRow("well curve+") << "well curve+" << QStringList{"Poços/W1", gr, rhob} << true;
    QTest::newRow("well curve+ without curve") << "well curve+" << QStringList{"Poços/W1"} << false;
    QTest::newRow("(curve@)g one group") << "(curve@)g" << QStringList{gr, rhob} << true;
    QTest::newRow("(curve@)g two groups") << "(curve@)g" << QStringList{gr, dt} << false;
    QTest::newRow("(curve@)w two groups") << "(curve@)w" << QStringList{gr, dt} << true;
    QTest::newRow("(curve@)w two wells") << "(curve@)w" << QStringList{gr, w2gr} << false;
    QTest::newRow("(well@)m two wells") << "(well@)m" << QStringList{"Poços/W1", "Poços/W2"} << true;
    QTest::newRow("(well@)m one well") << "(well@)m" << QStringList{"Poços/W1"} << false;
    QTest::newRow("tag on all") << "curve{NumericDataCurve}+" << QStringList{gr, rhob} << true;
    QTest::newRow("tag missing on one") << "curve{NumericDataCurve}+" << QStringList{gr, lith} << false;
    QTest::newRow("semantic tag") << "curve{lithologyexternaldata}" << QStringList{lith} << true;
    QTest::newRow("case of the name") << "CurveGroup" << QStringList{"Poços/W1/RUN1"} << true;
    QTest::newRow("exact count") << "curve3" << QStringList{gr, rhob, lith} << true;
    QTest::newRow("exact count missed") << "curve3" << QStringList{gr, rhob} << false;
    QTest::newRow("kind not named") << "curve+" << QStringList{gr, "Poços/W1/Zonas petrofísicas/Z1"} << false;
    QTest::newRow("sections") << "section+" << QStringList{"Seções/S1", "Seções/S2"} << true;
    QTest::newRow("geodata root") << "geodataroot" << QStringList{"Dados Geográficos"} << true;
}

void TestDataItemTypeRestrictions::checksSets()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paths);
    QFETCH(bool, passes);
    const QList<ProjectTreeItem *> list = items(paths);
    QCOMPARE(list.size(), paths.size());
    DataItemTypeRestrictions restriction(text);
    QVERIFY(restriction.isValid());
    QCOMPARE(restriction.check(DataItemTypeSetInfo(list)), passes);
}

void TestDataItemTypeRestrictions::reportsMalformedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no )") << "(curve" << "Erro: Valor inválido em '(curve'. ')' não encontrado.";
    QTest::newRow("modifier") << "(curve)x" << "Aviso: Restrição desconhecida em (curve)x";
    QTest::newRow("empty modifier") << "(curve)" << "Aviso: Restrição desconhecida em (curve)";
    QTest::newRow("no {") << "curve}" << "Erro: Valor inválido em 'curve}'. '{' não encontrado.";
    QTest::newRow("kind") << "curves" << "Aviso: Tipo desconhecido em curves";
}

void TestDataItemTypeRestrictions::reportsMalformedTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    restrictionMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectRestrictionMessage);
    DataItemTypeRestrictions first(text);
    DataItemTypeRestrictions second(text);
    qInstallMessageHandler(previous);
    QVERIFY(!first.isValid());
    QVERIFY(!second.isValid());
    // Not cached: reported again at the second use.
    QCOMPARE(restrictionMessages, (QStringList{message, message}));
}

void TestDataItemTypeRestrictions::cachesGoodTextsOnly()
{
    const int before = DataItemTypeRestrictions::cacheSize();
    DataItemTypeRestrictions a(QStringLiteral(" (zone+)w "));
    DataItemTypeRestrictions b(QStringLiteral(" (zone+)w "));
    QCOMPARE(DataItemTypeRestrictions::cacheSize(), before + 1);
    DataItemTypeRestrictions c(QStringLiteral("(zone+)w"));
    QCOMPARE(DataItemTypeRestrictions::cacheSize(), before + 2);
    QCOMPARE(b.count(ZoneItemType), int(DataItemTypeRestrictions::OneOrMore));
    QCOMPARE(b.flags(), int(DataItemTypeRestrictions::SingleWell));
    const QtMessageHandler previous = qInstallMessageHandler(collectRestrictionMessage);
    DataItemTypeRestrictions bad(QStringLiteral("zones"));
    qInstallMessageHandler(previous);
    QCOMPARE(DataItemTypeRestrictions::cacheSize(), before + 2);
}

void TestDataItemTypeRestrictions::summarisesSets()
{
    const DataItemTypeSetInfo wellAndCurve(items({"Poços/W1", "Poços/W1/RUN1/GR"}));
    QVERIFY(wellAndCurve.singleWell);
    QVERIFY(wellAndCurve.singleCurveGroup);
    QVERIFY(!wellAndCurve.noWell);
    QCOMPARE(wellAndCurve.numTypes, 2);
    QCOMPARE(wellAndCurve.firstType, int(WellItemType));
    const DataItemTypeSetInfo well(items({"Poços/W1"}));
    QVERIFY(well.singleWell);
    QVERIFY(!well.singleCurveGroup);
    const DataItemTypeSetInfo wellAndSection(items({"Poços/W1", "Seções/S1"}));
    QVERIFY(!wellAndSection.noWell);
    QVERIFY(!wellAndSection.singleWell);
    QVERIFY(!wellAndSection.singleCurveGroup);
    const DataItemTypeSetInfo markers(items({"Marcadores"}));
    QVERIFY(markers.noWell);
    const DataItemTypeSetInfo wellMarkers(items({"Poços/W1/Marcadores"}));
    QVERIFY(!wellMarkers.noWell);
    QVERIFY(wellMarkers.singleWell);
    const DataItemTypeSetInfo twoCurves(items({"Poços/W1/RUN1/GR", "Poços/W1/RUN1/LITH"}));
    QCOMPARE(twoCurves.kindTags[CurveItemType], (QSet<QString>{"DataCurve"}));
    QVERIFY(twoCurves.allTags.contains(QStringLiteral("TextDataCurve")));
}

void TestDataItemTypeRestrictions::ordersSelections()
{
    const QStringList clicked = {"Poços/W2/RUN1/GR", "Poços/W1/RUN1/RHOB", "Poços/W1", "Poços/W1/RUN1/GR", "Poços"};
    QModelIndexList indexes;
    for (const QString &path : clicked)
        indexes << restrictionPath(m_model.get(), path);
    ProjectTreeStaticSelection selection(m_model.get(), indexes);
    QStringList order;
    for (ProjectTreeItem *item : selection.getSelectedItems())
        order << item->text();
    QCOMPARE(order, (QStringList{"Poços", "W1", "GR", "RHOB", "GR"}));
    QVariantList list{QStringLiteral("WellDisplay")};
    selection.addSelectedIdsToList(list);
    QCOMPARE(list.size(), 6);
    QCOMPARE(list.at(1).userType(), int(QMetaType::Int));
    QCOMPARE(list.at(1).toInt(), 0x2000 | 0x1 | 0x8);
    QCOMPARE(list.at(2).value<PdmId>(), m_fixture->w1->id());
    ProjectTreeStaticSelection check(m_model.get(), {restrictionPath(m_model.get(), "Poços/W1/RUN1/GR")});
    QVERIFY(check.check());
    QVERIFY(!check.addRestriction(QStringLiteral("curvas")));
    QVERIFY(check.addRestriction(QStringLiteral("well")));
    QVERIFY(!check.check());
    QVERIFY(check.addRestriction(QStringLiteral("curve")));
    QVERIFY(check.check());
}

// Every text the configuration ships parses: a bad one would silently drop its kind.
void TestDataItemTypeRestrictions::parsesShippedDisplayKinds()
{
    DisplayOrgRegistry registry;
    for (const QString &className : DisplayOrgPendingKind::classNames())
        registry.registerType(className, nullptr);
    registry.registerType(QStringLiteral("DisplayOrgDefaultWidget"), nullptr);
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        registry.registerTemplateInterface(className, nullptr);
    QString message;
    QVERIFY2(registry.loadTemplateFiles({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua"),
                                         QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesBm.lua"),
                                         QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesPA.lua")},
                                        &message),
             qPrintable(message));
    QVERIFY(registry.types().size() >= 10);
    QCOMPARE(registry.types().first().type, QStringLiteral("WellDisplay"));
    int withData = 0;
    for (const DisplayTypeEntry &kind : registry.types()) {
        QVERIFY2(!kind.title.isEmpty(), qPrintable(kind.type));
        for (int i = 1;; ++i) {
            const QString text = kind.parameters.value(QStringLiteral("dataType%1").arg(i)).toString();
            if (text.isEmpty())
                break;
            ++withData;
            QVERIFY2(DataItemTypeRestrictions(text).isValid(), qPrintable(kind.type + QLatin1Char(' ') + text));
        }
    }
    QVERIFY(withData > 20);
}

QTEST_MAIN(TestDataItemTypeRestrictions)
#include "tst_dataItemTypeRestrictions.moc"
