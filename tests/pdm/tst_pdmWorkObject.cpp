#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "unit.h"
#include "unitManager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr double tstFt = 0.3048;

// A land well (RT 30 m, GE 10 m) or an offshore one (RT 25 m, bathymetry 100 m).
PdmSharedWell tstWorkWell(bool land)
{
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    const Unit m(QStringLiteral("m"));
    if (land) {
        well->setIsLand(true);
        well->setRotaryTable(30.0, m);
        well->setGroundElevation(10.0, m);
    } else {
        well->setRotaryTable(25.0, m);
        well->setBathymetry(100.0, m);
    }
    return well;
}

} // namespace

class tst_PdmWorkObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numericIndexUnitAndDatum_data();
    void numericIndexUnitAndDatum();
    void viewWithoutWorkUnitOrDatum();
    void setWorkDatumFailures();
    void userOffsetAddsToDatum();
    void updatesFollowSignals();
    void writesThroughView();
    void intervalIndexVectors();
    void curveViewKeepsSharedVectorUntouched();
    void multipleCurveDimensionView();
    void factoriesRefuseOtherKinds();
    void depthConversionsWithoutTrajectory();

private:
    // A group in well holding a numeric index DEPT in unit, with values.
    PdmSharedNumericIndex makeIndex(const QString &unit, const QVector<double> &values,
                                    const PdmSharedWell &well);

    std::unique_ptr<PdmDataManager> m_dm;
    QList<PdmSharedCurveGroup> m_groups;
};

void tst_PdmWorkObject::initTestCase()
{
    QString error;
    QVERIFY2(UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR),
                                          QStringLiteral("udunits2.xml"),
                                          QStringLiteral("pdmUnits.lua"), false, &error),
             qPrintable(error));
}

void tst_PdmWorkObject::init()
{
    PdmResetTemporaryIdCounter();
    m_dm.reset(new PdmDataManager);
}

void tst_PdmWorkObject::cleanup()
{
    m_groups.clear();
    m_dm.reset();
}

PdmSharedNumericIndex tst_PdmWorkObject::makeIndex(const QString &unit,
                                                   const QVector<double> &values,
                                                   const PdmSharedWell &well)
{
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("G")));
    m_groups.append(group);
    if (well)
        group->setWell(well);
    PdmSharedNumericIndex index(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    index->loadData();
    index->setUnit(Unit(unit));
    index->setNaValue(true, PdmDefaultNaValue);
    index->setData(values);
    if (!group->setIndex(index, group))
        return PdmSharedNumericIndex();
    return index;
}

void tst_PdmWorkObject::numericIndexUnitAndDatum_data()
{
    QTest::addColumn<bool>("land");
    QTest::addColumn<int>("target");
    QTest::addColumn<double>("offset");

    // Stored below the rotary table, in ft; shown in m.
    QTest::newRow("land, sea level") << true << 4 << -30.0;
    QTest::newRow("land, burial") << true << 2 << -20.0;
    QTest::newRow("land, rotary table") << true << 8 << 0.0;
    QTest::newRow("offshore, sea level") << false << 4 << -25.0;
    QTest::newRow("offshore, burial") << false << 2 << -125.0;
    QTest::newRow("as measured") << false << 1 << 0.0;
}

void tst_PdmWorkObject::numericIndexUnitAndDatum()
{
    QFETCH(bool, land);
    QFETCH(int, target);
    QFETCH(double, offset);

    const PdmSharedWell well = tstWorkWell(land);
    const PdmSharedNumericIndex index =
        makeIndex(QStringLiteral("ft"), {1000.0, PdmDefaultNaValue, 3000.0}, well);
    QVERIFY(index);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);

    QString error;
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index, &error);
    QVERIFY2(view, qPrintable(error));
    QVERIFY(view->isIndex());
    QCOMPARE(view->well(), well);
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(target, false)));

    QVERIFY(qAbs(view->datumOffset() - offset) < 1e-9);
    QVERIFY(qAbs(view->workValue(0) - (1000.0 * tstFt + offset)) < 1e-9);
    QVERIFY(qAbs(view->workLastValue() - (3000.0 * tstFt + offset)) < 1e-9);
    QVERIFY(qAbs(view->workMinimum() - (1000.0 * tstFt + offset)) < 1e-9);
    // NA stays NA: neither converted nor shifted, both ways.
    QCOMPARE(view->workValue(1), PdmDefaultNaValue);
    QCOMPARE(view->fromWork(PdmDefaultNaValue), PdmDefaultNaValue);
    // The inverse brings the stored value back.
    QVERIFY(qAbs(view->fromWork(view->workValue(2)) - 3000.0) < 1e-9);

    // The index itself is untouched.
    QCOMPARE(index->value(0), 1000.0);
    QCOMPARE(index->workValue(0), 1000.0);
    QCOMPARE(index->workUnit().symbol(), QStringLiteral("ft"));
}

void tst_PdmWorkObject::viewWithoutWorkUnitOrDatum()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {5.0, 7.5}, well);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QVERIFY(view);
    QCOMPARE(view->workValue(0), 5.0);
    QCOMPARE(view->toWorkUnit(7.5), 7.5);
    QCOMPARE(view->fromWorkUnit(7.5), 7.5);
    QCOMPARE(view->datumOffset(), 0.0);
    QCOMPARE(view->currentVectorNumber(), 0);
    QCOMPARE(view->vectorCount(), 1);
    QCOMPARE(view->name(), QStringLiteral("DEPT"));

    // The same work unit again: nothing to do, and it converts.
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("ft"))));
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("ft"))));
    // A unit that does not convert leaves the values as stored.
    QVERIFY(!view->setWorkUnit(Unit(QStringLiteral("s"))));
    QCOMPARE(view->workValue(0), 5.0);

    // A vector without usable values presents its fallbacks.
    const PdmSharedNumericIndex empty = makeIndex(QStringLiteral("m"), {}, well);
    const PdmSharedWorkIndex emptyView = PdmWorkIndex::create(empty);
    QVERIFY(emptyView);
    QVERIFY(!emptyView->hasValidValues());
    QCOMPARE(emptyView->minimum(), PdmDefaultNaValue);
    QCOMPARE(emptyView->workMinimum(), PdmDefaultNaValue);

    // Two views of the same index refer to the same thing.
    const PdmSharedWorkIndex second = PdmWorkIndex::create(index);
    QVERIFY(view->refersToSame(*second));
    QVERIFY(!view->refersToSame(*emptyView));
}

void tst_PdmWorkObject::setWorkDatumFailures()
{
    // No well.
    const PdmSharedNumericIndex orphan = makeIndex(QStringLiteral("m"), {1.0}, PdmSharedWell());
    const PdmSharedWorkIndex orphanView = PdmWorkIndex::create(orphan);
    QVERIFY(orphanView);
    QVERIFY(!orphanView->setWorkDatum(PdmDepthVisualizationMode(4)));

    // Incomplete datum: the mode is taken, the offset is 0, the answer false.
    const PdmSharedWell well(new PdmWell(QStringLiteral("P-2"), PdmId(2)));
    well->setRotaryTable(30.0, Unit(QStringLiteral("m")));
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {100.0}, well);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QSignalSpy datumSpy(view->relay(), &QObjectDelegate::workDatumChanged);
    QVERIFY(!view->setWorkDatum(PdmDepthVisualizationMode(4)));
    QCOMPARE(view->datumOffset(), 0.0);
    QCOMPARE(view->workDatum().datum(), 4);
    QCOMPARE(datumSpy.count(), 1);

    // The same mode again without force: no signal.
    well->setBathymetry(50.0, Unit(QStringLiteral("m")));
    view->setWorkDatum(PdmDepthVisualizationMode(4));
    QCOMPARE(datumSpy.count(), 1);
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(4), true));
    QCOMPARE(datumSpy.count(), 2);
    QCOMPARE(view->datumOffset(), -30.0);

    // Vertical depths cannot be shown without a trajectory.
    QVERIFY(!view->canShowVertical());
    QVERIFY(!view->setWorkDatum(PdmDepthVisualizationMode(4, true)));
}

void tst_PdmWorkObject::userOffsetAddsToDatum()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {100.0}, well);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    index->setUserOffset(10.0, Unit(QStringLiteral("ft")));
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(8)));
    QVERIFY(qAbs(view->datumOffset() - 10.0 * tstFt) < 1e-9);
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(4)));
    QVERIFY(qAbs(view->datumOffset() - (-30.0 + 10.0 * tstFt)) < 1e-9);
    // Shown as measured: no correction at all.
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(1)));
    QCOMPARE(view->datumOffset(), 0.0);
}

void tst_PdmWorkObject::updatesFollowSignals()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("ft"), {1000.0}, well);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QVERIFY(view->setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(view->setWorkDatum(PdmDepthVisualizationMode(4)));
    QCOMPARE(view->datumOffset(), -30.0);

    // The well's datum moves: the offset follows.
    well->setRotaryTable(40.0);
    QCOMPARE(view->datumOffset(), -40.0);

    // The index's measure datum changes.
    index->setMeasureDatum(PdmIndex::MeanSeaLevelDatum);
    QCOMPARE(view->datumOffset(), 0.0);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);

    // The index's unit changes: the converters are rebuilt for the new storage unit.
    index->setUnit(Unit(QStringLiteral("m")));
    QCOMPARE(view->workValue(0), 1000.0 - 40.0);

    // The group moves to another well.
    const PdmSharedWell offshore = tstWorkWell(false);
    index->group()->setWell(offshore);
    QCOMPARE(view->well(), offshore);
    QCOMPARE(view->datumOffset(), -25.0);
    // The old well no longer reaches the view.
    well->setRotaryTable(99.0);
    QCOMPARE(view->datumOffset(), -25.0);
}

void tst_PdmWorkObject::writesThroughView()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("ft"), {1000.0}, well);
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    view->setWorkUnit(Unit(QStringLiteral("m")));
    view->setWorkDatum(PdmDepthVisualizationMode(4));

    // 970 m below sea level is 1000 m below the rotary table.
    view->appendWork(970.0);
    QCOMPARE(index->numValues(), 2);
    QVERIFY(qAbs(index->value(1) - 1000.0 / tstFt) < 1e-6);
    view->replaceWork(0, -30.0);
    QVERIFY(qAbs(index->value(0)) < 1e-9);
    view->appendWork(PdmDefaultNaValue);
    QCOMPARE(index->value(2), PdmDefaultNaValue);
    view->remove(2, 1);
    QCOMPARE(index->numValues(), 2);
}

void tst_PdmWorkObject::intervalIndexVectors()
{
    const PdmSharedWell well = tstWorkWell(false);
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("Z")));
    m_groups.append(group);
    group->setWell(well);
    PdmSharedIntervalIndex index(new PdmIntervalIndex(QStringLiteral("zones"), m_dm.get()));
    index->loadData();
    index->setUnit(Unit(QStringLiteral("m")));
    index->topVector()->setData({100.0, 200.0});
    index->baseVector()->setData({150.0, 260.0});
    QVERIFY(group->setIndex(index, group));
    index->setMeasureDatum(PdmIndex::RotaryTableDatum);

    const PdmSharedWorkIndex tops = PdmWorkIndex::create(index);
    const PdmSharedWorkIndex bases = PdmWorkIndex::create(index);
    QVERIFY(tops && bases);
    auto *interval = dynamic_cast<PdmWorkIntervalIndex *>(bases.data());
    QVERIFY(interval);
    QCOMPARE(interval->vectorCount(), 2);
    QVERIFY(interval->setWorkDatum(PdmDepthVisualizationMode(4)));
    QCOMPARE(interval->vectorValue(1, 1), 260.0);
    QCOMPARE(interval->vectorWorkValue(1, 0), 150.0 - 25.0);
    QCOMPARE(interval->vectorWorkMaximum(1), 260.0 - 25.0);
    QCOMPARE(interval->vectorWorkFirstValue(0), 100.0 - 25.0);
    QCOMPARE(interval->vectorWorkLastValue(1), 260.0 - 25.0);
    QVERIFY(!interval->selectVector(2));
    QVERIFY(interval->selectVector(1));
    QCOMPARE(bases->currentVectorNumber(), 1);
    QCOMPARE(tops->currentVectorNumber(), 0);
    // Top and base views of one index are different views; the index keeps its own cursor.
    QVERIFY(!tops->refersToSame(*bases));
    QCOMPARE(index->currentVectorIndex(), int(PdmIntervalIndex::TopSlot));
    QCOMPARE(tops->workValue(0), 100.0);
}

void tst_PdmWorkObject::curveViewKeepsSharedVectorUntouched()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {1.0, 2.0}, well);
    PdmSharedCurveGroup group = index->group();
    PdmSharedNumericCurve curve(new PdmNumericCurve(QStringLiteral("DT"), m_dm.get()));
    curve->setUnit(Unit(QStringLiteral("ft")));
    curve->setNaValue(true, PdmDefaultNaValue);
    QVERIFY(curve->loadData());
    curve->setData({10.0, PdmDefaultNaValue});
    QVERIFY(group->addCurve(curve, group));

    QString error;
    const PdmSharedWorkCurve inMetres = PdmWorkCurve::create(curve, 0, &error);
    const PdmSharedWorkCurve asStored = PdmWorkCurve::create(curve);
    QVERIFY2(inMetres && asStored, qPrintable(error));
    QVERIFY(inMetres->setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(qAbs(inMetres->workValue(0) - 10.0 * tstFt) < 1e-12);
    QVERIFY(inMetres->isNa(1));
    QVERIFY(!inMetres->isNa(0));
    QCOMPARE(inMetres->workValue(1), PdmDefaultNaValue);

    // The other reader and the curve itself still see feet.
    QCOMPARE(asStored->workValue(0), 10.0);
    QCOMPARE(asStored->workUnit().symbol(), QString());
    QCOMPARE(curve->workUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(curve->workValue(0), 10.0);

    // Curves have no datum of their own.
    QVERIFY(!inMetres->isIndex());
    QVERIFY(!inMetres->setWorkDatum(PdmDepthVisualizationMode(4)));
    QCOMPARE(inMetres->index(), PdmSharedIndex(index));
    QCOMPARE(inMetres->group(), group);
    QCOMPARE(inMetres->name(), QStringLiteral("DT"));

    // A unit change of the curve rebuilds the view's converters.
    curve->setUnit(Unit(QStringLiteral("m")));
    QCOMPARE(inMetres->workValue(0), 10.0);
}

void tst_PdmWorkObject::multipleCurveDimensionView()
{
    PdmSharedMultipleNumericCurve curve(
        new PdmMultipleNumericCurve(2, QStringLiteral("IMG"), m_dm.get()));
    QVERIFY(curve->loadData());
    curve->setUnit(0, Unit(QStringLiteral("m")));
    curve->setUnit(1, Unit(QStringLiteral("ft")));
    curve->setCurrentDimension(0);
    curve->setData({1.0, 2.0});
    curve->setCurrentDimension(1);
    curve->setData({100.0, 200.0});

    // Another reader has dimension 1 selected; building views must not change that.
    const PdmSharedWorkCurve first = PdmWorkCurve::create(curve, 0);
    const PdmSharedWorkCurve second = PdmWorkCurve::create(curve, 1);
    QVERIFY(first && second);
    QCOMPARE(curve->currentDimension(), 1);

    QCOMPARE(first->workValue(1), 2.0);
    QCOMPARE(second->currentVectorNumber(), 1);
    QVERIFY(second->setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(qAbs(second->workValue(0) - 100.0 * tstFt) < 1e-12);
    QCOMPARE(second->unit().symbol(), QStringLiteral("ft"));
    QVERIFY(!first->refersToSame(*second));
    QCOMPARE(curve->workValue(0), 100.0);

    // A unit change of another dimension leaves the view's converters alone.
    curve->setUnit(0, Unit(QStringLiteral("ft")));
    QVERIFY(qAbs(second->workValue(0) - 100.0 * tstFt) < 1e-12);
    curve->setUnit(1, Unit(QStringLiteral("m")));
    QCOMPARE(second->workValue(0), 100.0);

    // Writes go to the viewed dimension only.
    second->append(300.0);
    QCOMPARE(curve->size(), 3);
    curve->setCurrentDimension(0);
    QCOMPARE(curve->size(), 2);
}

void tst_PdmWorkObject::factoriesRefuseOtherKinds()
{
    PdmSharedCurve text(new PdmTextCurve(QStringLiteral("T"), m_dm.get()));
    QVERIFY(PdmWorkCurve::create(text).isNull());
    PdmSharedMultipleNumericCurve multiple(
        new PdmMultipleNumericCurve(2, QStringLiteral("M"), m_dm.get()));
    QVERIFY(PdmWorkCurve::create(multiple, 2).isNull());
    QVERIFY(PdmWorkCurve::create(multiple, -1).isNull());
    QVERIFY(PdmWorkCurve::create(PdmSharedCurve()).isNull());
    PdmSharedIndex sequential(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    QVERIFY(PdmWorkIndex::create(sequential).isNull());
}

void tst_PdmWorkObject::depthConversionsWithoutTrajectory()
{
    const PdmSharedWell well = tstWorkWell(true);
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), {100.0}, well);
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    QString message;
    QCOMPARE(view->measuredToVertical(123.0, &message), 123.0);
    QVERIFY(!message.isEmpty());
    message.clear();
    QCOMPARE(view->verticalToMeasured(123.0, &message), 123.0);
    QVERIFY(!message.isEmpty());
}

QTEST_GUILESS_MAIN(tst_PdmWorkObject)

#include "tst_pdmWorkObject.moc"
