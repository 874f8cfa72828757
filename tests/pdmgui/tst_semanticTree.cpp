// The semantic catalogue as a tree, its compatibility filter, and the numbered names of imports.
#include "nextNumberedName.h"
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

private:
    QStringList visibleTags(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex()) const;
    std::unique_ptr<PdmDataManager> m_dm;
};

void TestSemanticTree::initTestCase()
{
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message),
             qPrintable(message));
    m_dm.reset(new PdmDataManager());
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &message), qPrintable(message));
}

void TestSemanticTree::cleanupTestCase()
{
    m_dm.reset();
    PdmClose();
}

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
    QTest::newRow("after the largest") << QStringList{"Log01", "Log07", "Core03"} << "Log" << "Log08";
    QTest::newRow("past two digits") << QStringList{"Log99"} << "Log" << "Log100";
    QTest::newRow("other suffixes do not count") << QStringList{"Log", "Log-3", "Logx2", "Log 4"} << "Log" << "Log01";
}

void TestSemanticTree::numberedNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, prefix);
    QFETCH(QString, next);
    QCOMPARE(nextNumberedName(QSet<QString>(names.cbegin(), names.cend()), prefix), next);
}

void TestSemanticTree::tree()
{
    SemanticTreeModel model(m_dm->semanticManager());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SemanticTreeProxy proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Every semantic of the catalogue once, children below their fathers.
    const QStringList tags = visibleTags(model);
    QCOMPARE(tags.size(), m_dm->semanticManager()->semanticMap().size());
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
    proxy.setFilterData(true, unit, sample);
    QCOMPARE(visibleTags(proxy).contains("gammaray"), gammaShown);
    // Off again: the whole catalogue.
    proxy.setFilterData(false, QString(), QVariant(QString()));
    QCOMPARE(visibleTags(proxy).size(), m_dm->semanticManager()->semanticMap().size());
}

QTEST_MAIN(TestSemanticTree)
#include "tst_semanticTree.moc"
