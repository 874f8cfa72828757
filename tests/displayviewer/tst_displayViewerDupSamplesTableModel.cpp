#include "displayViewerDupSamplesTableModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

namespace {

// A well's group over the index values, with the numeric curve GR (NA -999.25, unit API) and
// curves the table leaves out: a text curve, a two-dimensional curve and a lithology code.
struct TstDupGroup
{
    PdmDataManager dm;
    PdmSharedProject project;
    PdmSharedWell well;
    PdmSharedCurveGroup group;
    PdmSharedNumericCurve gr;

    explicit TstDupGroup(const QVector<double> &index, const QVector<double> &values = {})
    {
        project = dm.createShared(new PdmProject());
        well = dm.createShared(new PdmWell(QStringLiteral("W1")));
        project->addWell(PdmWellHandle(well));
        group = dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        numeric->setUnit(Unit(QStringLiteral("m")));
        PdmSharedIndex shared = dm.createShared<PdmIndex>(numeric);
        shared->loadData(nullptr);
        group->setIndex(shared, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        group->addRows(0, int(index.size()), 0.0, QString());
        numeric->dataVector()->setData(index);
        gr = numericCurve(QStringLiteral("GR"), values.isEmpty() ? index : values);
        auto *text = new PdmTextCurve(QStringLiteral("NOME"), &dm);
        add(text);
        add(new PdmMultipleNumericCurve(2, QStringLiteral("IMG"), &dm));
        const PdmSharedNumericCurve litho = numericCurve(QStringLiteral("LITO"), index);
        litho->setSemantic(dm.addSemantic(new PdmSemantic(QStringLiteral("Litologia"), 2,
                                                          QStringLiteral("lithologyinternalcode"),
                                                          false, false, 1, PdmId())));
    }

    PdmSharedCurve add(PdmCurve *raw)
    {
        PdmSharedCurve curve = dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        group->addCurve(curve, group);
        return curve;
    }

    PdmSharedNumericCurve numericCurve(const QString &name, const QVector<double> &values)
    {
        auto *raw = new PdmNumericCurve(name, &dm);
        raw->setNaValue(true, -999.25);
        raw->setUnit(Unit(QStringLiteral("API")));
        const PdmSharedCurve curve = add(raw);
        raw->setData(values);
        return curve.staticCast<PdmNumericCurve>();
    }

    std::unique_ptr<DisplayViewerDupSamplesTableModel> model()
    {
        std::unique_ptr<DisplayViewerDupSamplesTableModel> made(
            new DisplayViewerDupSamplesTableModel(group, project, &dm, nullptr, nullptr));
        made->init(QStringLiteral("DISPLAY1"), nullptr);
        return made;
    }
};

QString tstCell(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

class TstDisplayViewerDupSamplesTableModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // Index 1, 2, 2, 2, 3, 3: a run of three from row 1 and one of two from row 4; only GR is
    // shown, with three value columns and a difference column.
    void runsGiveRowsAndColumns()
    {
        TstDupGroup g({1, 2, 2, 2, 3, 3}, {5, 10, 11, 12, 20, 30});
        auto model = g.model();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->maxGroupSize(), 3);
        QCOMPARE(model->columnCount(), 1 + 4);
        QVERIFY(tstCell(*model, 0, 0).startsWith(QLatin1Char('2')));
        QCOMPARE(model->numericValue(g.gr, 0, 0), 10.0);
        QCOMPARE(model->numericValue(g.gr, 0, 2), 12.0);
        QCOMPARE(model->numericValue(g.gr, 1, 1), 30.0);
        // The second run has two samples: its third value column is empty.
        QCOMPARE(model->numericValue(g.gr, 1, 2), -999.25);
        QVERIFY(tstCell(*model, 1, 3).isEmpty());
        QVERIFY(!tstCell(*model, 1, 2).isEmpty());
        int first = 0;
        int count = 0;
        int sub = 0;
        QVERIFY(model->duplicateCell(1, 3, first, count, sub));
        QCOMPARE(QList<int>({first, count, sub}), QList<int>({4, 2, 3}));
        QVERIFY(!model->duplicateCell(2, 0, first, count, sub));
        QCOMPARE(model->sourceRow(1), 4);
        QCOMPARE(model->sourceRow(2), -1);
        QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable));
        model->setAbsoluteDifference(true);
        model->setUseInvalidValues(true);
        QCOMPARE(model->numericValue(g.gr, 0, 3), 2.0);
    }

    void noRuns_data()
    {
        QTest::addColumn<QVector<double>>("index");
        QTest::newRow("no equal neighbours") << QVector<double>{1, 2, 3, 2};
        QTest::newRow("no rows") << QVector<double>{};
    }

    void noRuns()
    {
        QFETCH(QVector<double>, index);
        TstDupGroup g(index);
        auto model = g.model();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->columnCount(), 1 + 1);
    }

    void differences_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QVector<bool>>("valid");
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<bool>("useInvalid");
        QTest::addColumn<double>("expected");
        const QVector<bool> all{true, true, true};
        QTest::newRow("percentage over the larger magnitude") << QVector<double>{10, 11, 11} << all << false << false
                                                               << 100.0 / 11.0;
        QTest::newRow("absolute") << QVector<double>{10, 11, 10.5} << all << true << false << 1.0;
        QTest::newRow("too close to tell") << QVector<double>{10, 10 + 1e-13, 10} << all << false << false << 0.0;
        QTest::newRow("NA values skipped") << QVector<double>{-999.25, 4, 5} << all << true << false << 1.0;
        QTest::newRow("all NA") << QVector<double>{-999.25, -999.25, -999.25} << all << false << false << -999.25;
        QTest::newRow("invalid skipped") << QVector<double>{1, 4, 5} << QVector<bool>{false, true, true} << true
                                         << false << 1.0;
        QTest::newRow("invalid used") << QVector<double>{1, 4, 5} << QVector<bool>{false, true, true} << true
                                      << true << 4.0;
        QTest::newRow("all invalid") << QVector<double>{1, 4, 5} << QVector<bool>{false, false, false} << true
                                     << false << -999.25;
    }

    void differences()
    {
        QFETCH(QVector<double>, values);
        QFETCH(QVector<bool>, valid);
        QFETCH(bool, absolute);
        QFETCH(bool, useInvalid);
        QFETCH(double, expected);
        TstDupGroup g({7, 7, 7}, values);
        for (int row = 0; row < valid.size(); ++row)
            g.gr->setValid(row, valid.at(row));
        auto model = g.model();
        model->setAbsoluteDifference(absolute);
        model->setUseInvalidValues(useInvalid);
        QCOMPARE(model->numericValue(g.gr, 0, 3), expected);
        QCOMPARE(tstCell(*model, 0, 4).isEmpty(), expected == -999.25);
    }

    // A sample on an invalid index row takes no part unless invalid values are used.
    void invalidIndexRowSkipped()
    {
        TstDupGroup g({7, 7, 7}, {1, 4, 5});
        qobject_cast<PdmNumericIndex *>(g.group->index().data())->dataVector()->setValid(0, false);
        auto model = g.model();
        model->setAbsoluteDifference(true);
        QCOMPARE(model->numericValue(g.gr, 0, 3), 1.0);
        model->setUseInvalidValues(true);
        QCOMPARE(model->numericValue(g.gr, 0, 3), 4.0);
    }

    // A depth curve shown from the rotary table: its samples shift by the well's offset from
    // sea level, its difference column (a span of depths) does not.
    void depthCurveDifferenceKeepsNoDatum()
    {
        TstDupGroup g({7, 7}, {1000, 1003});
        g.well->setRotaryTable(25.0, Unit(QStringLiteral("m")));
        g.well->setBathymetry(100.0, Unit(QStringLiteral("m")));
        g.group->setWell(g.well);
        g.gr->setUnit(Unit(QStringLiteral("m")));
        g.gr->setSemantic(g.dm.addSemantic(
            new PdmSemantic(QStringLiteral("Profundidade"), 0, depthTag(), false, false, 0, PdmId())));
        auto model = g.model();
        model->setAbsoluteDifference(true);
        const QString before = tstCell(*model, 0, 3);
        QVERIFY(before.startsWith(QLatin1Char('3')));
        model->setWorkDatum(PdmDepthVisualizationMode::RotaryTable, false);
        QVERIFY2(tstCell(*model, 0, 1) != QStringLiteral("1000.0000") && !tstCell(*model, 0, 1).isEmpty(),
                 qPrintable(tstCell(*model, 0, 1)));
        QCOMPARE(tstCell(*model, 0, 3), before);
    }

    // The percentage of 10 and 11 as the table shows it, and the absolute difference.
    void differenceTexts()
    {
        TstDupGroup g({7, 7}, {10, 11});
        auto model = g.model();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(tstCell(*model, 0, 3), QStringLiteral("9.0909"));
        model->setAbsoluteDifference(true);
        QCOMPARE(tstCell(*model, 0, 3), QStringLiteral("1.0000"));
        QCOMPARE(tstCell(*model, 0, 1), QStringLiteral("10.0000"));
    }

    void headers()
    {
        TstDupGroup g({1, 1});
        auto model = g.model();
        const int diff = 1 + 2;
        QCOMPARE(model->headerData(diff, Qt::Horizontal).toString(), QStringLiteral("GR_Dif_%"));
        const QString unit = Unit(QStringLiteral("API")).symbol();
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("GR \n (%1)").arg(unit));
        model->setAbsoluteDifference(true);
        QCOMPARE(model->headerData(diff, Qt::Horizontal).toString(), QStringLiteral("GR_Dif \n (%1)").arg(unit));
    }

    void refusesPasteAndRows()
    {
        TstDupGroup g({1, 1});
        auto model = g.model();
        int count = 1;
        QString error;
        QVERIFY(!model->canAddRows(nullptr, model->index(0, 0), count, error));
        QVERIFY(!model->supportDataType(nullptr, error));
        QVERIFY(error.isEmpty());
        QVERIFY(!model->isEditable());
        QVERIFY(!model->warnsExternalChanges());
    }
};

QTEST_MAIN(TstDisplayViewerDupSamplesTableModel)
#include "tst_displayViewerDupSamplesTableModel.moc"
