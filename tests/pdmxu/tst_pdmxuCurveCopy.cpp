// Copies of numeric curves between groups of different depths: lithology codes step, other
// values interpolate.
#include "dirtyUpperHalves.h"
#include "zornaTestUnits.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmuUndoCommand.h"
#include "pdmxuCurveOperations.h"
#include "vectorState.h"

#include <QTest>

#include <memory>

namespace {

// Makes a group with a depth index in m and puts it into the well. The raw pointer stays usable
// after createShared because index holds the same object, and the depths are written once the
// index has been loaded.
PdmSharedCurveGroup tstCopyGroup(PdmDataManager *dm, const PdmSharedWell &well, const QString &name,
                                 const QVector<double> &depths)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    PdmSharedIndex index = dm->createShared<PdmIndex>(numeric);
    index->loadData(nullptr);
    numeric->setUnit(Unit(QStringLiteral("m")));
    numeric->dataVector()->setData(depths);
    group->setIndex(index, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    return group;
}

// A well with two groups of shifted depths and a curve of four values in the first.
struct TstCopyWell
{
    // Members are built in the order of declaration and destroyed in reverse. The data manager
    // must stay first, since the initialisers of project and well use it.
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W1")));
    PdmSharedCurveGroup source;
    PdmSharedCurveGroup target;
    PdmSharedCurve curve;
    TstCopyWell()
    {
        project->addWell(PdmWellHandle(well));
        source = tstCopyGroup(&dm, well, QStringLiteral("R1"), {0, 1, 2, 3});
        // The target depths lie halfway between the source's, so stepping and interpolating give
        // different values at each of the first three. The last, 3.5, lies beyond the source's end
        // at 3.
        target = tstCopyGroup(&dm, well, QStringLiteral("R2"), {0.5, 1.5, 2.5, 3.5});
        auto *raw = new PdmNumericCurve(QStringLiteral("LITO"), &dm);
        curve = dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        source->addCurve(curve, source);
        raw->dataHandle().data()->vector()->setData({1, 2, 3, 4});
    }
};

} // namespace

// Both tests copy the curve of a TstCopyWell into its second group with copyCurveResampled and
// read the copy from there. One varies the semantic that chooses between stepping and
// interpolating; the other looks at the processor state the call leaves behind.
class TestPdmxuCurveCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lithologyCodesStep_data();
    void lithologyCodesStep();
    void resamplingClearsUpperHalves();
};

void TestPdmxuCurveCopy::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestPdmxuCurveCopy::lithologyCodesStep_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("codes");
    QTest::addColumn<QVector<double>>("expected");
    // A code holds until the next row: 0.5 takes the 1 stored at depth 0, and 2.5 takes the 3
    // stored at 2. A mean such as 1.5 would be no code at all. Beyond the last row the copy holds
    // -99999.
    QTest::newRow("internal code") << "lithologyinternalcode" << true << QVector<double>{1, 2, 3, -99999};
    QTest::newRow("external data") << "lithologyexternaldata" << true << QVector<double>{1, 2, 3, -99999};
    // At 0.5 the value lies midway between 1 and 2, hence 1.5. Having a semantic is not enough to
    // make a curve step; its tag decides.
    QTest::newRow("gamma ray") << "gammaray" << false << QVector<double>{1.5, 2.5, 3.5, -99999};
    QTest::newRow("no semantic") << "" << false << QVector<double>{1.5, 2.5, 3.5, -99999};
}

void TestPdmxuCurveCopy::lithologyCodesStep()
{
    QFETCH(QString, tag);
    QFETCH(bool, codes);
    QFETCH(QVector<double>, expected);
    TstCopyWell fixture;
    PdmDataManager &dm = fixture.dm;
    const PdmSharedCurveGroup &target = fixture.target;
    const PdmSharedCurve &curve = fixture.curve;
    // The semantic is set before the copy, which picks its way of resampling from it. The empty
    // tag leaves the curve without one.
    if (!tag.isEmpty())
        curve->setSemantic(dm.addSemantic(
            new PdmSemantic(QStringLiteral("S"), PdmSemantic::Number, tag, false, false, 1, PdmId())));
    QCOMPARE(PdmxuCurveOperations::isLithologyCodeCurve(curve), codes);

    // The parent collects the copy's commands and is not pushed here, so the unique_ptr deletes
    // it. The copy is found in the target straight after the call.
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("- Cópia"));
    QVERIFY(PdmxuCurveOperations::copyCurveResampled(&dm, curve, target, QStringLiteral("LITO"), 13, false, parent.get()));
    auto copy = pdmCast<PdmNumericCurve>(target->curve(QStringLiteral("LITO")));
    QVERIFY(copy);
    QCOMPARE(copy->dataHandle().data()->vector()->data(), expected);
}

// The resampling walk is SSE code: run with the upper halves in use it took 2.5 times as long on
// the benchmark's machine. They are cleared before it, so a copy comes back with them clear.
void TestPdmxuCurveCopy::resamplingClearsUpperHalves()
{
    // A negative answer means that the state cannot be read, so the test is skipped instead of
    // passing or failing without grounds.
    if (upperVectorStateInUse() < 0)
        QSKIP("this processor does not report the AVX state in use");
    TstCopyWell fixture;
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("- Cópia"));
    // The halves are dirtied last, after the set-up, so that little can clear them before the
    // call. The check that follows matters: if they were clear already, the 0 after the copy would
    // prove nothing.
    tstDirtyUpperHalves();
    QCOMPARE(upperVectorStateInUse(), 1);
    QVERIFY(PdmxuCurveOperations::copyCurveResampled(&fixture.dm, fixture.curve, fixture.target,
                                                     QStringLiteral("LITO"), 13, false, parent.get()));
    QCOMPARE(upperVectorStateInUse(), 0);
    const auto copy = pdmCast<PdmNumericCurve>(fixture.target->curve(QStringLiteral("LITO")));
    QVERIFY(copy);
    // The curve has no semantic, so it interpolates. The values must be the same as in the other
    // test, whatever state the processor was in.
    QCOMPARE(copy->dataHandle().data()->vector()->data(), (QVector<double>{1.5, 2.5, 3.5, -99999}));
}

QTEST_MAIN(TestPdmxuCurveCopy)
#include "tst_pdmxuCurveCopy.moc"
