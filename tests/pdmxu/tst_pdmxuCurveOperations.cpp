// Index compatibility, resampling, copies, script symbols, attribute groups and the merge rules
// of the curve operations.
#include "pdmxuOpsFixture.h"
#include "zornaTestUnits.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmWorkObject.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>

using namespace PdmxuCurveOperations;

// Qt needs these to carry the two shape types in test data columns. They must stand at global
// scope, before the columns that use them.
Q_DECLARE_METATYPE(PdmxuOpsNullEnd)
Q_DECLARE_METATYPE(PdmxuOpsNullInterval)

namespace {
// The NA value expected in a copy that needs one when its source has none. A source with an NA of
// its own passes that on instead.
const double kFillNa = -99999.0;
}

// Most tests follow one path: a PdmxuOpsFixture supplies wells, groups and curves, a
// PdmuUndoCommand serves as the parent of the steps, the operation runs, and the destination is
// read back. Each test has its own fixture, so no model objects pass from one test to the next.
class TestPdmxuCurveOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void indexCompatibility_data();
    void indexCompatibility();
    void bulkReadsMatchTheView_data();
    void bulkReadsMatchTheView();
    void resampledNumbers_data();
    void resampledNumbers();
    void resampledTexts_data();
    void resampledTexts();
    void resampledInvalidSamples();
    void nullDepthAtAnEnd_data();
    void nullDepthAtAnEnd();
    void nullIntervals_data();
    void nullIntervals();
    void lithologyAttributesTravel();
    void copiesRowByRow_data();
    void copiesRowByRow();
    void refusesTakenNames();
    void moveUndoesInOneStep();
    void remapsScriptSymbols();
    void copiesAttributeGroupOnce();
    void mergeRules_data();
    void mergeRules();
    void unitMatchLeavesCurvesAlone();
};

void TestPdmxuCurveOperations::initTestCase()
{
    // Must succeed before the rest runs, as most tests create indexes or curves with units and
    // many rely on conversions between them.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// The result column is 0 for indexes that can be read together, 1 where the destination has no
// well and 2 where the units do not convert. The datum column is the work datum both views must
// end with; it is -1 where the result is not 0, since it is not looked at then.
void TestPdmxuCurveOperations::indexCompatibility_data()
{
    QTest::addColumn<QString>("where"); // "same", "other" or "none" (no well for the destination)
    QTest::addColumn<bool>("sourceComplete");
    QTest::addColumn<bool>("destinationComplete");
    QTest::addColumn<int>("sourceDatum");
    QTest::addColumn<double>("sourceOffset");
    QTest::addColumn<int>("destinationDatum");
    QTest::addColumn<double>("destinationOffset");
    QTest::addColumn<QString>("destinationUnit");
    QTest::addColumn<bool>("sourceVertical");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("datum");
    QTest::addColumn<QList<int>>("warnings");
    const QList<int> none;
    QTest::newRow("same well, rotary table") << "same" << true << true << 8 << 0.0 << 8 << 0.0 << "m" << false << 0 << 8 << none;
    QTest::newRow("same well, burial") << "same" << true << true << 2 << 0.0 << 2 << 0.0 << "m" << false << 0 << 2 << none;
    // The rotary table datum is kept only if the well's datum is complete. Without it the same
    // input falls back to 1, measured depth.
    QTest::newRow("same well, incomplete datum") << "same" << false << false << 8 << 0.0 << 8 << 0.0 << "m" << false << 0 << 1 << none;
    QTest::newRow("same well, measured") << "same" << true << true << 1 << 0.0 << 1 << 0.0 << "m" << false << 0 << 1 << none;
    // Equal offsets need no common reference and stay at measured depth, 1. In the next row 5 m
    // and 7 m differ, so both are brought to datum 4.
    QTest::newRow("same user offset") << "same" << true << true << 256 << 5.0 << 256 << 5.0 << "m" << false << 0 << 1 << none;
    QTest::newRow("other user offset") << "same" << true << true << 256 << 5.0 << 256 << 7.0 << "m" << false << 0 << 4 << none;
    // Measured depths of two wells are not comparable as such. With both datums complete, both can
    // be read at datum 4; with one or none complete they stay at 1, and the case of exactly one
    // adds a warning.
    QTest::newRow("two complete wells") << "other" << true << true << 1 << 0.0 << 1 << 0.0 << "m" << false << 0 << 4 << none;
    QTest::newRow("one complete well") << "other" << true << false << 1 << 0.0 << 1 << 0.0 << "m" << false << 0 << 1
                                       << QList<int>{WarnDatumInOneWell};
    QTest::newRow("no complete well") << "other" << false << false << 1 << 0.0 << 1 << 0.0 << "m" << false << 0 << 1 << none;
    // The vertical depth semantic is set on the source alone, which gives a warning but no
    // refusal.
    QTest::newRow("vertical against measured") << "other" << false << false << 1 << 0.0 << 1 << 0.0 << "m" << true << 0 << 1
                                               << QList<int>{WarnVerticalDepthMismatch};
    QTest::newRow("ft and m") << "same" << true << true << 1 << 0.0 << 1 << 0.0 << "ft" << false << 0 << 1 << none;
    // A depth and a time index share no work unit, so this is refused although well and datum
    // agree.
    QTest::newRow("m and s") << "same" << true << true << 1 << 0.0 << 1 << 0.0 << "s" << false << 2 << -1 << none;
    QTest::newRow("no well") << "none" << true << true << 1 << 0.0 << 1 << 0.0 << "m" << false << 1 << -1 << none;
}

void TestPdmxuCurveOperations::indexCompatibility()
{
    QFETCH(QString, where);
    QFETCH(bool, sourceComplete);
    QFETCH(bool, destinationComplete);
    QFETCH(int, sourceDatum);
    QFETCH(double, sourceOffset);
    QFETCH(int, destinationDatum);
    QFETCH(double, destinationOffset);
    QFETCH(QString, destinationUnit);
    QFETCH(bool, sourceVertical);
    QFETCH(int, result);
    QFETCH(int, datum);
    QFETCH(QList<int>, warnings);
    PdmxuOpsFixture f;
    const PdmSharedWell w1 = f.well(QStringLiteral("W1"), sourceComplete);
    // For "same" both groups are in one well object, so the destinationComplete column has no
    // effect there.
    const PdmSharedWell w2 = where == QLatin1String("other") ? f.well(QStringLiteral("W2"), destinationComplete)
                             : where == QLatin1String("same") ? w1
                                                               : PdmSharedWell();
    const PdmSharedCurveGroup source = f.group(w1, QStringLiteral("A"), {0, 1, 2});
    const PdmSharedCurveGroup destination = f.group(w2, QStringLiteral("B"), {0, 1}, destinationUnit);
    PdmxuOpsFixture::numericIndex(source)->setMeasureDatum(sourceDatum);
    PdmxuOpsFixture::numericIndex(destination)->setMeasureDatum(destinationDatum);
    // The offset is given only along with datum 256; in the other rows the offset columns are not
    // used.
    if (sourceDatum == 256)
        PdmxuOpsFixture::numericIndex(source)->setUserOffset(sourceOffset, Unit(QStringLiteral("m")));
    if (destinationDatum == 256)
        PdmxuOpsFixture::numericIndex(destination)->setUserOffset(destinationOffset, Unit(QStringLiteral("m")));
    if (sourceVertical)
        source->index()->setSemantic(f.semantic(QStringLiteral("verticaldepth")));
    const PdmSharedWorkIndex sourceView(new PdmWorkNumericIndex(pdmCast<PdmNumericIndex>(source->index())));
    const PdmSharedWorkIndex destinationView(new PdmWorkNumericIndex(pdmCast<PdmNumericIndex>(destination->index())));
    // Starts with both warnings in the set, so the check must clear what it is given and a
    // leftover would show in the comparison.
    PrepareWorkWarnings found{WarnVerticalDepthMismatch, WarnDatumInOneWell};
    QCOMPARE(checkIndexCompatibility(sourceView, destinationView, &found), result);
    PrepareWorkWarnings expected;
    for (const int w : warnings)
        expected.insert(PrepareWorkWarning(w));
    QCOMPARE(found, expected);
    // After a refusal the result and the warnings are all that is checked; the state of the views
    // is left open.
    if (result != 0)
        return;
    QCOMPARE(sourceView->workDatum().datum(), datum);
    QCOMPARE(destinationView->workDatum().datum(), datum);
    // Both read in the source's unit.
    QCOMPARE(destinationView->workUnit().symbol(), QStringLiteral("m"));
    // Row 1 of the destination is stored as 1 ft and must read as 0.3048 m.
    if (destinationUnit == QLatin1String("ft"))
        QVERIFY(qAbs(destinationView->value(1) - 0.3048) < 1e-12);
}

void TestPdmxuCurveOperations::bulkReadsMatchTheView_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("datum");
    QTest::newRow("as stored") << "m" << 1;
    QTest::newRow("ft to m") << "ft" << 1;
    QTest::newRow("ft to m at sea level") << "ft" << 4;
}

// Reads the whole index in one call and compares it, value by value, with what the view gives for
// each row, then goes back to stored values the same way.
void TestPdmxuCurveOperations::bulkReadsMatchTheView()
{
    // The whole-view reads convert as the view does, NA and no-value markers unchanged.
    QFETCH(QString, unit);
    QFETCH(int, datum);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"), true);
    const double largest = std::numeric_limits<double>::max();
    // Ordinary depths with two special ones between them: -99999, made the NA value just below,
    // and the largest double. A conversion that treated these as depths would change them.
    const PdmSharedCurveGroup g = f.group(w, QStringLiteral("A"), {100, 200, -99999, largest, 300}, unit);
    PdmxuOpsFixture::numericIndex(g)->dataVector()->setNaValue(true, -99999);
    // The index is stored with datum 8 and read with 1 or 4, so the datum takes part in the
    // conversion as well as the unit.
    PdmxuOpsFixture::numericIndex(g)->setMeasureDatum(8);
    PdmWorkNumericIndex view(pdmCast<PdmNumericIndex>(g->index()));
    QVERIFY(view.load());
    QVERIFY(view.setWorkUnit(Unit(QStringLiteral("m"))));
    QVERIFY(view.setWorkDatum(PdmDepthVisualizationMode(datum, false)));
    const QVector<double> work = workValues(view);
    QCOMPARE(work.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(work.at(i), view.value(i));
    const QVector<double> back = storedFromWork(view, work);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(back.at(i), view.fromWork(work.at(i)));
        // The way there and back must give the stored value, for instance 200 ft, 60.96 m, 200 ft
        // at datum 1. For the largest double a tolerance of 1e-9 means no change at all, since its
        // neighbours lie much further away.
        QVERIFY(qAbs(back.at(i) - PdmxuOpsFixture::numericIndex(g)->dataVector()->value(i)) < 1e-9);
    }
}

// Each row gives a source as depths and values, the destination's depths and the values expected
// there. Operation 13 fills positions outside the source with NA, 14 extrapolates. A tag names the
// semantic of the source curve; the two lithology tags switch blending off.
void TestPdmxuCurveOperations::resampledNumbers_data()
{
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<QVector<double>>("targets");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QVector<double>>("expected");
    QTest::addColumn<double>("na");
    const double na = -999.25;
    // With NA on one side the other neighbour is taken whole: 5 lies between 1 and NA and gives 1,
    // 15 lies between NA and 3 and gives 3. 25 is past the last depth and gives NA.
    QTest::newRow("beside an NA sample") << QVector<double>{0, 10, 20} << QVector<double>{1, na, 3} << true
                                         << QVector<double>{5, 15, 25} << 13 << "" << QVector<double>{1, 3, na} << na;
    // The neighbour needed for a slope is NA at both ends, so the end values 1 and 3 are held
    // instead of continued.
    QTest::newRow("extrapolated by op 14") << QVector<double>{0, 10, 20} << QVector<double>{1, na, 3} << true
                                           << QVector<double>{-5, 25} << 14 << "" << QVector<double>{1, 3} << na;
    // The slope of 1 continues on both sides, 25 giving 25 and -5 giving -5. The targets are in no
    // order, so each must be placed by its own depth.
    QTest::newRow("linear extrapolation") << QVector<double>{0, 10} << QVector<double>{0, 10} << false
                                          << QVector<double>{25, -5, 2.5} << 14 << "" << QVector<double>{25, -5, 2.5}
                                          << kFillNa;
    // Depth 5 blends 1 and 2 into 1.5. At 10 two samples match and the first, 2, is taken; no
    // division by the zero distance between them may occur.
    QTest::newRow("equal depths") << QVector<double>{0, 10, 10, 20} << QVector<double>{1, 2, 3, 4} << false
                                  << QVector<double>{5, 10} << 13 << "" << QVector<double>{1.5, 2} << kFillNa;
    // No NA in the source: the positions outside it are NA all the same.
    QTest::newRow("outside, source without NA") << QVector<double>{0, 10} << QVector<double>{1, 2} << false
                                                << QVector<double>{-1, 5, 11} << 13 << "" << QVector<double>{kFillNa, 1.5, kFillNa}
                                                << kFillNa;
    // Without samples there is nothing to read, which is not an error: the copy is made and filled
    // with NA.
    QTest::newRow("empty source") << QVector<double>{} << QVector<double>{} << false << QVector<double>{0, 1} << 13 << ""
                                  << QVector<double>{kFillNa, kFillNa} << kFillNa;
    // A single sample has no range, so its value goes to every position, even under operation 13
    // where outside positions otherwise get NA.
    QTest::newRow("one sample") << QVector<double>{5} << QVector<double>{7} << false << QVector<double>{0, 10} << 13 << ""
                                << QVector<double>{7, 7} << kFillNa;
    // Codes cannot be averaged, so the sample at or before the depth counts: 9.9 still gives 1,
    // and 10 gives 2.
    QTest::newRow("lithology codes") << QVector<double>{0, 10, 20} << QVector<double>{1, 2, 3} << false
                                     << QVector<double>{0, 9.9, 10, 25} << 13 << "lithologyinternalcode"
                                     << QVector<double>{1, 1, 2, kFillNa} << kFillNa;
    // Operation 14 holds the last code, so 25 gives 3; 15 takes the 2 that starts at 10.
    QTest::newRow("lithology data") << QVector<double>{0, 10, 20} << QVector<double>{1, 2, 3} << false
                                    << QVector<double>{15, 25} << 14 << "lithologyexternaldata"
                                    << QVector<double>{2, 3} << kFillNa;
    // Indexes stored upward (depths decreasing) are read by depth, each in its own row order.
    QTest::newRow("source stored upward") << pdmxuOpsUpwardDepths(20, 10, 3) << QVector<double>{3, na, 1} << true
                                          << QVector<double>{5, 15, 25} << 13 << "" << QVector<double>{1, 3, na} << na;
    // The targets are 25, 15 and 5. 25 is outside, 15 gives 2 + 0.5 * 3 = 3.5 and 5 gives 1.5,
    // written in the destination's own row order.
    QTest::newRow("destination stored upward") << QVector<double>{0, 10, 20} << QVector<double>{1, 2, 5} << false
                                               << pdmxuOpsUpwardDepths(25, 10, 3) << 13 << ""
                                               << QVector<double>{kFillNa, 3.5, 1.5} << kFillNa;
    // The sample that counts is the one at the lesser depth, not the one in the row before: 9.9
    // gives 1, the value at depth 0, which is stored last.
    QTest::newRow("both upward, lithology codes") << pdmxuOpsUpwardDepths(20, 10, 3) << QVector<double>{3, 2, 1}
                                                  << false << QVector<double>{25, 10, 9.9, 0} << 13
                                                  << "lithologyinternalcode" << QVector<double>{kFillNa, 2, 1, 1}
                                                  << kFillNa;
    // Each end continues its own slope: 25 gives 5 + 5 * 0.3 = 6.5 and -5 gives 1 - 5 * 0.1 = 0.5.
    QTest::newRow("upward, extrapolated by op 14") << pdmxuOpsUpwardDepths(20, 10, 3) << QVector<double>{5, 2, 1}
                                                   << false << QVector<double>{25, -5, 5} << 14 << ""
                                                   << QVector<double>{6.5, 0.5, 1.5} << kFillNa;
}

void TestPdmxuCurveOperations::resampledNumbers()
{
    QFETCH(QVector<double>, depths);
    QFETCH(QVector<double>, values);
    QFETCH(bool, hasNa);
    QFETCH(QVector<double>, targets);
    QFETCH(int, operation);
    QFETCH(QString, tag);
    QFETCH(QVector<double>, expected);
    QFETCH(double, na);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), depths);
    const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("B"), targets);
    const PdmSharedNumericCurve curve = f.numeric(source, QStringLiteral("GR"), values, QStringLiteral("gAPI"), hasNa);
    if (!tag.isEmpty())
        curve->setSemantic(f.semantic(tag));
    // Collects the steps of the copy. The copy can be read from the destination right after the
    // call, without pushing the command, so the parent is simply dropped at the end.
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(copyCurveResampled(f.dm.get(), curve, destination, QStringLiteral("GR"), operation, false, parent.get()));
    const PdmSharedNumericCurve copy = pdmCast<PdmNumericCurve>(destination->curve(QStringLiteral("GR")));
    QVERIFY(copy);
    QCOMPARE(pdmxuOpsValues(copy), expected);
    // The copy has an NA value if the source had one or if a position had to be filled. A source
    // without NA whose targets all lie inside it must give a copy without NA.
    const bool filled = expected.contains(kFillNa);
    QCOMPARE(copy->hasNa(), hasNa || filled);
    if (copy->hasNa())
        QCOMPARE(copy->naValue(), na);
    QCOMPARE(copy->unit().symbol(), QStringLiteral("gAPI"));
    // The copy is a curve of its own: the unit travels with it, the id does not.
    QVERIFY(copy->id() != curve->id());
}

// Texts cannot be blended, so a position takes the text of one sample, or the source's NA text
// when it is outside.
void TestPdmxuCurveOperations::resampledTexts_data()
{
    QTest::addColumn<QVector<double>>("targets");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("expected");
    // With samples at 0 and 10, depth 4 is nearer to A and 6 to B, while 5 is halfway and takes
    // the later one, B. Depth 12 is outside and gets "-".
    QTest::newRow("nearest, a tie takes the later") << QVector<double>{4, 5, 6, 10, 12} << ""
                                                    << QStringList{"A", "B", "B", "B", "-"};
    // With a lithology tag distance does not count: the text holds from its sample down to the
    // next, so 9.99 is still A.
    QTest::newRow("lithology: lower sample") << QVector<double>{4, 5, 9.99, 10} << "lithologyinternalcode"
                                             << QStringList{"A", "A", "A", "B"};
}

void TestPdmxuCurveOperations::resampledTexts()
{
    QFETCH(QVector<double>, targets);
    QFETCH(QString, tag);
    QFETCH(QStringList, expected);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), {0, 10});
    const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("B"), targets);
    const PdmSharedTextCurve curve = f.text(source, QStringLiteral("LITO"), {"A", "B"}, true, QStringLiteral("-"));
    if (!tag.isEmpty())
        curve->setSemantic(f.semantic(tag));
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(copyCurveResampled(f.dm.get(), curve, destination, QStringLiteral("LITO"), 13, false, parent.get()));
    const PdmVector<QString> *copy = textValues(destination->curve(QStringLiteral("LITO")));
    QVERIFY(copy);
    QCOMPARE(QStringList(copy->data().cbegin(), copy->data().cend()), expected);
}

void TestPdmxuCurveOperations::resampledInvalidSamples()
{
    // A sample flagged invalid keeps its mark in every value it gives, exact hit or blend.
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), {0, 10, 20, 30});
    const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("B"), {10, 15, 25, 30});
    const PdmSharedNumericCurve curve = f.numeric(source, QStringLiteral("GR"), {1, 2, 3, 4});
    // Row 1, the sample at depth 10, is flagged. The target at 10 hits it exactly and the one at
    // 15 blends it with the sample at 20, so both results must carry the flag.
    numericValues(curve, 0)->setValid(1, false);
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(copyCurveResampled(f.dm.get(), curve, destination, QStringLiteral("GR"), 13, false, parent.get()));
    const PdmNumericVector *copy = numericValues(destination->curve(QStringLiteral("GR")), 0);
    // Invalid samples still give their numbers: 2 at depth 10 and (2 + 3) / 2 = 2.5 at 15.
    QCOMPARE(copy->data(), (QVector<double>{2, 2.5, 3.5, 4}));
    QCOMPARE(copy->isValid(0), false);
    QCOMPARE(copy->isValid(1), false);
    QCOMPARE(copy->isValid(2), true);
    QCOMPARE(copy->isValid(3), true);
    // The limits skip invalid rows, so the least value is 3.5 and not 2.
    QCOMPARE(copy->min(), 3.5);
}

// Crosses every source shape with three layouts of the destination, and each pair with plain,
// extrapolated and lithology reading.
void TestPdmxuCurveOperations::nullDepthAtAnEnd_data()
{
    QTest::addColumn<PdmxuOpsNullEnd>("source");
    QTest::addColumn<int>("destination"); // 0 ascending, 1 null row last, 2 upward and null row first
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QVector<double>>("expected"); // at 99.5, 100.5 and 103.5 m
    // At 100.5 the value is halfway between 10 and 20. The other two positions lie outside 100 to
    // 103 and get NA.
    const QVector<double> inside{kFillNa, 15, kFillNa};
    for (const PdmxuOpsNullEnd &shape : pdmxuOpsNullEnds()) {
        for (int destination = 0; destination < 3; ++destination) {
            const QString name = QStringLiteral("%1, destination %2").arg(shape.name()).arg(destination);
            // The name is passed as an argument to "%s", so that a percent sign in it cannot act
            // as a format.
            QTest::addRow("%s", qPrintable(name)) << shape << destination << 13 << "" << inside;
            QTest::addRow("%s, extrapolated", qPrintable(name))
                << shape << destination << 14 << "" << QVector<double>{5, 15, 45};
            QTest::addRow("%s, lithology codes", qPrintable(name))
                << shape << destination << 13 << "lithologyinternalcode" << QVector<double>{kFillNa, 10, kFillNa};
        }
    }
}

// A source 100..103 m = 10..40 with a row without a depth (value 50) at an end, read at 99.5,
// 100.5 and 103.5 m: that row takes no part (never a blend with "-999.25 m", never an end of
// the source's range), and a destination row without a depth gets NA.
void TestPdmxuCurveOperations::nullDepthAtAnEnd()
{
    QFETCH(PdmxuOpsNullEnd, source);
    QFETCH(int, destination);
    QFETCH(int, operation);
    QFETCH(QString, tag);
    QFETCH(QVector<double>, expected);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup from =
        f.group(w, QStringLiteral("A"), source.depths({100, 101, 102, 103}), QStringLiteral("m"), true);
    // The first flag stores the depths upward, the second puts the row without a depth first.
    // Layout 1 has both off: ascending, with that row last. For layout 0 the shape is not used.
    const PdmxuOpsNullEnd targetShape{destination == 2, destination == 2};
    const QVector<double> targets{99.5, 100.5, 103.5};
    const PdmSharedCurveGroup to = f.group(w, QStringLiteral("B"), destination ? targetShape.depths(targets) : targets,
                                           QStringLiteral("m"), true);
    // rows() arranges values as depths() arranges depths, so 10 to 40 stay with 100 to 103 m and
    // 50 lands on the row without a depth.
    const PdmSharedNumericCurve curve = f.numeric(from, QStringLiteral("GR"), source.rows({10, 20, 30, 40}, 50));
    const PdmSharedTextCurve text = f.text(from, QStringLiteral("LITO"), {"A", "B", "C", "D", "E"});
    if (!tag.isEmpty())
        curve->setSemantic(f.semantic(tag));
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(copyCurveResampled(f.dm.get(), curve, to, QStringLiteral("GR"), operation, false, parent.get()));
    // The expected values are listed by increasing depth and must be put in the destination's row
    // order, with NA for its row without a depth.
    QCOMPARE(pdmxuOpsValues(to->curve(QStringLiteral("GR"))), destination ? targetShape.rows(expected, kFillNa) : expected);

    // Texts walk the same way; the source's texts by depth are those of the shape's rows.
    QVERIFY(copyCurveResampled(f.dm.get(), text, to, QStringLiteral("LITO"), operation, false, parent.get()));
    const QVector<QString> texts = textValues(to->curve(QStringLiteral("LITO")))->data();
    const QVector<QString> sourceTexts = text->dataHandle().data()->vector()->data();
    // Sends the numbers 0 to 3 through the shape to learn which stored row holds which depth; -1
    // marks the row without one. With ascending depths and that row last this gives 0, 1, 2, 3,
    // -1.
    const QVector<double> depthOrder = source.rows({0, 1, 2, 3}, -1);
    QString byDepth[4];
    for (int row = 0; row < int(depthOrder.size()); ++row) {
        // The row marked -1 is left out, so its text can never be among those expected.
        if (depthOrder.at(row) >= 0)
            byDepth[int(depthOrder.at(row))] = sourceTexts.at(row);
    }
    // Nearest text, a tie (100.5 m) taking the later sample.
    const QStringList expectedTexts = operation == 14 ? QStringList{byDepth[0], byDepth[1], byDepth[3]}
                                                      : QStringList{QString(), byDepth[1], QString()};
    // Brought to increasing depth before the comparison: first the row without a depth goes, from
    // the front in layout 2 and from the end in layout 1, then an upward order is turned round.
    // The removal must come first, as its position refers to the stored order.
    QStringList got(texts.cbegin(), texts.cend());
    if (destination)
        got.removeAt(destination == 2 ? 0 : 3);
    if (destination == 2)
        std::reverse(got.begin(), got.end());
    QCOMPARE(got, expectedTexts);
}

void TestPdmxuCurveOperations::nullIntervals_data()
{
    QTest::addColumn<PdmxuOpsNullInterval>("shape");
    for (const PdmxuOpsNullInterval &shape : pdmxuOpsNullIntervals())
        QTest::addRow("%s", qPrintable(shape.name())) << shape;
}

// Intervals with a null top or base: a copy to a group of the same intervals goes row by row,
// the null row with its own; resampling and combination walk numeric indexes only and refuse
// interval ones, changing nothing.
void TestPdmxuCurveOperations::nullIntervals()
{
    QFETCH(PdmxuOpsNullInterval, shape);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup from =
        f.intervalGroup(w, QStringLiteral("A"), shape.tops(), shape.bases(), QStringLiteral("m"), true);
    const PdmSharedCurveGroup to =
        f.intervalGroup(w, QStringLiteral("B"), shape.tops(), shape.bases(), QStringLiteral("m"), true);
    const PdmSharedNumericCurve curve = f.numeric(from, QStringLiteral("POR"), shape.values());
    // The values include one for the row with the null top or base, which the copy must keep in
    // its place.
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(copyCurveToGroup(f.dm.get(), curve, to, QStringLiteral("POR"), 13, false, parent.get()));
    QCOMPARE(pdmxuOpsValues(to->curve(QStringLiteral("POR"))), shape.values());
    // Both refusals are tried on the group that just took a copy, so they come from the kind of
    // index and not from a faulty group. The new name POR2 rules out a clash with POR.
    QVERIFY(!copyCurveResampled(f.dm.get(), curve, to, QStringLiteral("POR2"), 13, false, parent.get()));
    QString error;
    QString log;
    QVERIFY(!combineCurveGroups(from, to, f.dm.get(), error, log, parent.get()));
    QCOMPARE(error, QStringLiteral("Os grupos de curvas que possuem as curvas selecionadas devem ter índice do tipo "
                                   "Numérico."));
    // A refusal must leave no half-made curve behind.
    QCOMPARE(to->curve(QStringLiteral("POR2")), PdmSharedCurve());
}

// Of the attributes of a lithology curve, mapping_used and original_curve go with the copy, as the
// codes are read by them, and an attribute of another name stays behind.
void TestPdmxuCurveOperations::lithologyAttributesTravel()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), {0, 10});
    const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("B"), {0, 5});
    const PdmSharedNumericCurve curve = f.numeric(source, QStringLiteral("LITO"), {3, 7});
    curve->setSemantic(f.semantic(QStringLiteral("lithologyinternalcode")));
    curve->addObjectAttribute(QStringLiteral("mapping_used"), QStringLiteral("M1"));
    curve->addObjectAttribute(QStringLiteral("original_curve"), QStringLiteral("LITH"));
    curve->addObjectAttribute(QStringLiteral("other"), QStringLiteral("x"));
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(copyCurveResampled(f.dm.get(), curve, destination, QStringLiteral("LITO"), 13, false, parent.get()));
    const PdmSharedCurve copy = destination->curve(QStringLiteral("LITO"));
    // Depth 5 lies halfway between codes 3 and 7 and still gives 3; a blend would have made a code
    // 5 that the source does not have.
    QCOMPARE(pdmxuOpsValues(copy), (QVector<double>{3, 3}));
    QCOMPARE(copy->objectAttribute(QStringLiteral("mapping_used")).toString(), QStringLiteral("M1"));
    QCOMPARE(copy->objectAttribute(QStringLiteral("original_curve")).toString(), QStringLiteral("LITH"));
    QVERIFY(!copy->hasObjectAttribute(QStringLiteral("other")));
}

// The source has three rows and the destination as many as the first column says. The limits
// column holds minimum and maximum of GR, then those of the second dimension of PERM.
void TestPdmxuCurveOperations::copiesRowByRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<QVector<double>>("expected");
    QTest::addColumn<double>("na");
    // The copy's limits over its usable rows (row 1 invalid), and of the second dimension.
    QTest::addColumn<QVector<double>>("limits");
    // Two rows more than the source, filled with NA. The limits of GR are 1 and 3: the fill does
    // not count, nor does the invalid 2.
    QTest::newRow("padded, no NA in the source")
        << 5 << false << QVector<double>{1, 2, 3, kFillNa, kFillNa} << kFillNa << QVector<double>{1, 3, 4, 6};
    QTest::newRow("padded with the source's NA")
        << 4 << true << QVector<double>{1, 2, 3, -999.25} << -999.25 << QVector<double>{1, 3, 4, 6};
    // Of the two rows left the second is invalid, so 1 is both minimum and maximum. No NA is
    // needed, so the 0.0 of this row is never compared.
    QTest::newRow("cut") << 2 << false << QVector<double>{1, 2} << 0.0 << QVector<double>{1, 1, 4, 5};
}

void TestPdmxuCurveOperations::copiesRowByRow()
{
    QFETCH(int, rows);
    QFETCH(bool, hasNa);
    QFETCH(QVector<double>, expected);
    QFETCH(double, na);
    QFETCH(QVector<double>, limits);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), {0, 1, 2});
    QVector<double> depths;
    // The destination starts at 100 while the source ends at 2. Read by depth, the copy would hold
    // nothing but NA, so getting 1, 2, 3 shows that row goes to row.
    for (int i = 0; i < rows; ++i)
        depths << 100 + i;
    const PdmSharedCurveGroup destination = f.group(f.well(QStringLiteral("W2")), QStringLiteral("B"), depths);
    const PdmSharedNumericCurve curve = f.numeric(source, QStringLiteral("GR"), {1, 2, 3}, QStringLiteral("gAPI"), hasNa);
    // The inner lists are the dimensions, one value for each row of the group, and the units
    // follow in the same order.
    const PdmSharedMultipleNumericCurve perm =
        f.multiple(source, QStringLiteral("PERM"), {{1, 2, 3}, {4, 5, 6}}, {QStringLiteral("mD"), QStringLiteral("mD")});
    // An invalid row stays invalid in the copy; the others and the padding are valid.
    curve->setValid(1, false);
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(copyCurveToGroup(f.dm.get(), curve, destination, QStringLiteral("GR"), 13, false, parent.get()));
    QVERIFY(copyCurveToGroup(f.dm.get(), perm, destination, QStringLiteral("PERM"), 13, false, parent.get()));
    const PdmSharedNumericCurve copy = pdmCast<PdmNumericCurve>(destination->curve(QStringLiteral("GR")));
    QCOMPARE(pdmxuOpsValues(copy), expected);
    for (int row = 0; row < rows; ++row)
        QCOMPARE(copy->isValid(row), row != 1);
    // Padding brings in an NA value even where the source had none; a cut copy keeps the source's
    // state.
    QCOMPARE(copy->hasNa(), hasNa || rows > 3);
    if (copy->hasNa())
        QCOMPARE(copy->naValue(), na);
    const PdmSharedMultipleNumericCurve permCopy = pdmCast<PdmMultipleNumericCurve>(destination->curve(QStringLiteral("PERM")));
    QCOMPARE(permCopy->dimensions(), 2);
    // Compares only the rows that come from the source, at most three; what follows in a longer
    // destination is padding.
    QCOMPARE(pdmxuOpsValues(permCopy, 1).mid(0, std::min(rows, 3)), (QVector<double>{4, 5, 6}.mid(0, std::min(rows, 3))));
    QCOMPARE(permCopy->hasNa(1), rows > 3);
    QCOMPARE(permCopy->unit(1).symbol(), QStringLiteral("mD"));
    // The limits are asked of the vectors inside the copies, to check that they were worked out
    // for the copied rows and not taken over from the source.
    const PdmNumericVector *copied = copy->dataHandle().data()->vector();
    const PdmNumericVector *second = permCopy->dataHandle(1).data()->vector();
    QCOMPARE((QVector<double>{copied->min(), copied->max(), second->min(), second->max()}), limits);
}

void TestPdmxuCurveOperations::refusesTakenNames()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), {0, 1});
    const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("B"), {0, 1});
    const PdmSharedNumericCurve curve = f.numeric(source, QStringLiteral("GR"), {1, 2});
    f.numeric(destination, QStringLiteral("GR"), {5, 6});
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(!copyCurveToGroup(f.dm.get(), curve, destination, QStringLiteral("GR"), 13, false, parent.get()));
    QVERIFY(!copyCurveResampled(f.dm.get(), curve, destination, QStringLiteral("GR"), 13, false, parent.get()));
    // A refusal comes before any step is made, so the parent command stays empty.
    QCOMPARE(parent->childCount(), 0);
    // The comparison is exact: another case is another name.
    QVERIFY(copyCurveToGroup(f.dm.get(), curve, destination, QStringLiteral("gr"), 13, false, parent.get()));
    // The name is free here; the copy is refused because there is no parent command to hold its
    // steps.
    QVERIFY(!copyCurveToGroup(f.dm.get(), curve, destination, QStringLiteral("x"), 13, false, nullptr));
}

void TestPdmxuCurveOperations::moveUndoesInOneStep()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), {0, 1});
    const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("B"), {0, 0.5, 1});
    const PdmSharedNumericCurve curve = f.numeric(source, QStringLiteral("GR"), {1, 2});
    // A raw pointer, as the undo manager is given the command below and the test does not delete
    // it.
    auto *parent = new PdmuUndoCommand(QStringLiteral("x"));
    // The sixth argument makes the copy a move: the source curve is removed under the same parent,
    // so that one undo reverses both.
    QVERIFY(copyCurveResampled(f.dm.get(), curve, destination, QStringLiteral("GR"), 13, true, parent));
    PdmuUndoManager::instance()->pushCommand(parent);
    QVERIFY(!source->curve(QStringLiteral("GR")));
    // The destination has a depth at 0.5 that the source lacks, so the move resamples: 1.5 lies
    // between 1 and 2.
    QCOMPARE(pdmxuOpsValues(destination->curve(QStringLiteral("GR"))), (QVector<double>{1, 1.5, 2}));
    PdmuUndoManager::instance()->undoStack()->undo();
    // Undo must bring back the very same curve object, not an equal one, since others may refer to
    // it.
    QCOMPARE(source->curve(QStringLiteral("GR")), PdmSharedCurve(curve));
    QVERIFY(!destination->curve(QStringLiteral("GR")));
}

// Remapping makes a copied script read the curves of its new group that are named like its old
// inputs. Of the four symbols only "a" finds a usable one; each of the others fails for a
// different reason.
void TestPdmxuCurveOperations::remapsScriptSymbols()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), {0, 1});
    const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("B"), {0, 1});
    const PdmSharedNumericCurve gr = f.numeric(source, QStringLiteral("GR"), {1, 2}, QStringLiteral("gAPI"));
    const PdmSharedNumericCurve rhob = f.numeric(source, QStringLiteral("RHOB"), {1, 2}, QStringLiteral("g/cm3"));
    const PdmSharedNumericCurve loop = f.numeric(source, QStringLiteral("LOOP"), {1, 2});
    const PdmSharedNumericCurve self = f.numeric(source, QStringLiteral("CALC2"), {1, 2});
    const PdmSharedNumericCurve grB = f.numeric(destination, QStringLiteral("GR"), {3, 4}, QStringLiteral("gAPI"));
    // Same name as an input but in s instead of g/cm3, so it must not be taken for it.
    f.numeric(destination, QStringLiteral("RHOB"), {3, 4}, QStringLiteral("s"));
    PdmScriptSymbolMap symbols;
    symbols.insert(QStringLiteral("a"), PdmScriptSymbol{gr->id(), Unit()});
    symbols.insert(QStringLiteral("b"), PdmScriptSymbol{rhob->id(), Unit()});
    symbols.insert(QStringLiteral("c"), PdmScriptSymbol{loop->id(), Unit()});
    symbols.insert(QStringLiteral("d"), PdmScriptSymbol{self->id(), Unit()});
    const PdmSharedScriptedNumericCurve calc = f.scripted(source, QStringLiteral("CALC"), symbols);
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    // The copy takes the name of one of its inputs.
    QVERIFY(copyCurveToGroup(f.dm.get(), calc, destination, QStringLiteral("CALC2"), 13, false, parent.get()));
    const PdmSharedScriptedNumericCurve copy = pdmCast<PdmScriptedNumericCurve>(destination->curve(QStringLiteral("CALC2")));
    QVERIFY(copy);
    // A scripted curve of the destination named like an input reads the copy: a cycle.
    PdmScriptSymbolMap reader;
    // Needs the id of the copy, so this curve can be made only after the copy exists. Pointing
    // symbol "c" at it would have the copy read LOOP and LOOP read the copy.
    reader.insert(QStringLiteral("x"), PdmScriptSymbol{copy->id(), Unit()});
    f.scripted(destination, QStringLiteral("LOOP"), reader);
    const int before = parent->childCount();
    remapScriptSymbols(calc, copy, f.dm.get(), parent.get());
    // All four symbols are changed by one command, not by one each.
    QCOMPARE(parent->childCount(), before + 1);
    // The command is pushed before the symbols are read, and ownership leaves the test with
    // release().
    PdmuUndoManager::instance()->pushCommand(parent.release());
    const PdmScriptSymbolMap mapped = copy->symbols();
    QCOMPARE(mapped.value(QStringLiteral("a")).id, grB->id());
    // The id given to a symbol with no usable curve in the destination. Keeping the old id would
    // leave the copy reading the source group unnoticed.
    const PdmId unresolved(0xFFFFFFFFu);
    QCOMPARE(mapped.value(QStringLiteral("b")).id, unresolved); // another unit
    QCOMPARE(mapped.value(QStringLiteral("c")).id, unresolved); // reads the copy
    QCOMPARE(mapped.value(QStringLiteral("d")).id, unresolved); // the copy itself
    // Remapping changes the copy alone; the original still reads its own group.
    QCOMPARE(calc->symbols().value(QStringLiteral("a")).id, gr->id());
}

// Copying is deep and happens once: the destination gets new attribute objects with the same
// contents, and a second call finds a group there and adds no step.
void TestPdmxuCurveOperations::copiesAttributeGroupOnce()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), {0, 1});
    const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("B"), {0, 1});
    const PdmSharedAttributeGroup attributes = f.dm->createShared(new PdmAttributeGroup(QStringLiteral("G")));
    const PdmSharedAttribute kb = f.dm->createShared(new PdmAttribute(QStringLiteral("KB"), 12.5, Unit(QStringLiteral("m"))));
    kb->setDescription(QStringLiteral("mesa"));
    attributes->addAttribute(kb);
    // Added after KB although it sorts before it; the copy lists the names as A0, KB.
    attributes->addAttribute(f.dm->createShared(new PdmAttribute(QStringLiteral("A0"), QStringLiteral("t"), Unit())));
    source->setAttributeGroup(PdmAttributeGroupHandle(attributes));
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    copyAttributeGroup(source, destination, f.dm.get(), parent.get());
    QCOMPARE(parent->childCount(), 1);
    const PdmSharedAttributeGroup copy = destination->attributeGroup().data();
    QVERIFY(copy && copy != attributes);
    // The copy takes a fixed name and not the "G" of its source.
    QCOMPARE(copy->name(), QStringLiteral("Grupo de Atributos"));
    QCOMPARE(copy->attributeNames(), (QStringList{"A0", "KB"}));
    const PdmSharedAttribute kbCopy = copy->attribute(QStringLiteral("KB"));
    QVERIFY(kbCopy != kb);
    QCOMPARE(kbCopy->value().toDouble(), 12.5);
    QCOMPARE(kbCopy->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(kbCopy->description(), QStringLiteral("mesa"));
    copyAttributeGroup(source, destination, f.dm.get(), parent.get());
    QCOMPARE(parent->childCount(), 1);
    // Comparing the objects shows that the first copy was kept, not replaced by an equal one.
    QCOMPARE(destination->attributeGroup().data(), copy);
}

// Each row describes two curves and how their groups are laid out, whether only numeric kinds are
// allowed, and the answer expected with its exact message for the user.
void TestPdmxuCurveOperations::mergeRules_data()
{
    // Kinds: 0 numeric, 1 text, 3 multiple (the units give the dimensions). Second index kind:
    // 0 numeric, 1 sequential.
    QTest::addColumn<int>("kind1");
    QTest::addColumn<QStringList>("units1");
    QTest::addColumn<QString>("tag1");
    QTest::addColumn<int>("kind2");
    QTest::addColumn<QStringList>("units2");
    QTest::addColumn<QString>("tag2");
    QTest::addColumn<QString>("layout"); // "apart", "one group", "sequential", "index in s", "no well"
    QTest::addColumn<bool>("numericOnly");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    const QStringList m{"m"};
    const QString litho = QStringLiteral("lithologyinternalcode");
    QTest::newRow("one group") << 0 << m << "" << 0 << m << "" << "one group" << true << false
                               << "As duas curvas selecionadas devem pertencer a grupos de curvas distintos.";
    QTest::newRow("sequential index") << 0 << m << "" << 0 << m << "" << "sequential" << true << false
                                      << "Os grupos de curvas que possuem as curvas selecionadas devem ter índice do tipo Numérico.";
    QTest::newRow("index units") << 0 << m << "" << 0 << m << "" << "index in s" << true << false
                                 << "Os índices dos grupos de curvas que possuem as curvas selecionadas têm unidades incompatíveis.";
    // Refused with an empty message, so a caller must go by the returned value and not by whether
    // there is a text.
    QTest::newRow("no well") << 0 << m << "" << 0 << m << "" << "no well" << true << false << "";
    QTest::newRow("different kinds") << 0 << m << "" << 1 << QStringList() << "" << "apart" << true << false
                                     << "As duas curvas selecionadas devem possuir o mesmo tipo.";
    // The same pair as in the next row; only numericOnly decides between refusal and acceptance.
    QTest::newRow("texts, numeric only") << 1 << QStringList() << "" << 1 << QStringList() << "" << "apart" << true << false
                                         << "As duas curvas devem ser de tipo Numérico ou Numérico N-Dimensional.";
    QTest::newRow("texts") << 1 << QStringList() << "" << 1 << QStringList() << "" << "apart" << false << true << "";
    QTest::newRow("3 and 4 dimensions") << 3 << QStringList{"m", "m", "m"} << "" << 3 << QStringList{"m", "m", "m", "m"}
                                        << "" << "apart" << true << false
                                        << "As duas curvas múltiplas devem possuir a mesma quantidade de dimensões.";
    // Units are compared dimension by dimension: m and ft convert, m and s do not. The message
    // counts from 1, so it names number 2 for index 1.
    QTest::newRow("dimension 2 units") << 3 << QStringList{"m", "m"} << "" << 3 << QStringList{"ft", "s"} << "" << "apart"
                                       << true << false << "As unidades referentes à dimensão número 2 são incompatíveis.";
    // The tag on one of the two is enough for a refusal. The units are empty, so nothing else can
    // be the cause.
    QTest::newRow("multiple with lithology tag") << 3 << QStringList{"", ""} << "" << 3 << QStringList{"", ""} << litho
                                                 << "apart" << true << false
                                                 << "Curva inválida encontrada. Curva do tipo N-Dimensional não pode "
                                                    "representar um mapeamento de litologia.";
    // An empty unit goes with any other, so the pair of no unit and s passes beside m and ft.
    QTest::newRow("multiples") << 3 << QStringList{"m", ""} << "" << 3 << QStringList{"ft", "s"} << "" << "apart" << true
                               << true << "";
    QTest::newRow("m and s") << 0 << m << "" << 0 << QStringList{"s"} << "" << "apart" << true << false
                             << "As unidades das duas curvas numéricas são incompatíveis.";
    QTest::newRow("m and ft") << 0 << m << "" << 0 << QStringList{"ft"} << "" << "apart" << true << true << "";
    QTest::newRow("no unit and s") << 0 << QStringList{""} << "" << 0 << QStringList{"s"} << "" << "apart" << true << true
                                   << "";
    QTest::newRow("one lithology curve") << 0 << QStringList{""} << litho << 0 << QStringList{""} << "gammaray" << "apart"
                                         << true << false
                                         << "Curvas que representam um mapeamento de litologia só podem ser unificadas "
                                            "com outra curva que também represente um mapeamento de litologia.";
    // Both curves are lithology here, so the rule about pairs holds; the unit m on the second one
    // is what is refused.
    QTest::newRow("lithology with a unit") << 0 << QStringList{""} << litho << 0 << QStringList{"m"} << litho << "apart"
                                           << true << false
                                           << "Curva inválida encontrada. Curva que representa um mapemento de litologia "
                                              "não pode ter unidade definida.";
    QTest::newRow("two lithology curves") << 0 << QStringList{""} << litho << 0 << QStringList{""} << litho << "apart"
                                          << true << true << "";
}

void TestPdmxuCurveOperations::mergeRules()
{
    QFETCH(int, kind1);
    QFETCH(QStringList, units1);
    QFETCH(QString, tag1);
    QFETCH(int, kind2);
    QFETCH(QStringList, units2);
    QFETCH(QString, tag2);
    QFETCH(QString, layout);
    QFETCH(bool, numericOnly);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup first = f.group(w, QStringLiteral("A"), {0, 1});
    PdmSharedCurveGroup second;
    if (layout == QLatin1String("one group")) {
        // Both curves then go into the same group object, which works because they are named C1
        // and C2.
        second = first;
    } else if (layout == QLatin1String("sequential")) {
        // Built by hand, since the fixture's group is made from a list of depths, and a sequential
        // index has none.
        second = f.dm->createShared(new PdmCurveGroup(QStringLiteral("S")));
        second->setIndex(f.dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("N"), PdmId())), second);
        w->addCurveGroup(PdmCurveGroupHandle(second), w);
    } else {
        second = f.group(layout == QLatin1String("no well") ? PdmSharedWell() : w, QStringLiteral("B"), {0, 1},
                         layout == QLatin1String("index in s") ? QStringLiteral("s") : QStringLiteral("m"));
    }
    // Makes a curve of the kind asked for in the given group. An empty unit list gives an empty
    // unit, and a multiple curve gets one dimension, with values 1 and 2, for each unit.
    auto make = [&f](const PdmSharedCurveGroup &g, int kind, const QStringList &units, const QString &tag,
                     const QString &name) {
        PdmSharedCurve curve;
        if (kind == 0)
            curve = f.numeric(g, name, {1, 2}, units.value(0));
        else if (kind == 1)
            curve = f.text(g, name, {"a", "b"});
        else
            curve = f.multiple(g, name, QVector<QVector<double>>(units.size(), QVector<double>{1, 2}), units);
        if (!tag.isEmpty())
            curve->setSemantic(f.semantic(tag));
        return curve;
    };
    const PdmSharedCurve a = make(first, kind1, units1, tag1, QStringLiteral("C1"));
    const PdmSharedCurve b = make(second, kind2, units2, tag2, QStringLiteral("C2"));
    // Starts with a text in it, so an accepted pair shows that the message is cleared and a
    // refused one that it is overwritten.
    QString text = QStringLiteral("old");
    QCOMPARE(checkCurvesForMerge(a, b, text, nullptr, true, numericOnly), accepted);
    QCOMPARE(text, message);
    // Without the group rules the kinds and units alone decide.
    if (layout != QLatin1String("apart")) {
        // The rows with a layout other than "apart" all pair two numeric curves in m, so without
        // the group rules each must pass with an empty message.
        QVERIFY(checkCurvesForMerge(a, b, text, nullptr, false, numericOnly));
        QVERIFY(text.isEmpty());
    }
}

// Matching units yields conversions for the caller to apply and must leave both curves as they
// are, in their work units, values and current dimension.
void TestPdmxuCurveOperations::unitMatchLeavesCurvesAlone()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup a = f.group(w, QStringLiteral("A"), {0, 1});
    const PdmSharedCurveGroup b = f.group(w, QStringLiteral("B"), {0, 1});
    const PdmSharedNumericCurve main = f.numeric(a, QStringLiteral("D"), {1, 2}, QStringLiteral("m"));
    const PdmSharedNumericCurve secondary = f.numeric(b, QStringLiteral("D"), {10, 20}, QStringLiteral("ft"), true, -999.25);
    QVector<CurveUnitMatch> matches;
    QVERIFY(matchCurveWorkUnits(main, secondary, &matches));
    QCOMPARE(matches.size(), 1);
    // The conversion goes from the secondary's unit to the main's: 10 ft are 3.048 m, and the
    // inverse leads back to 10.
    QVERIFY(qAbs(matches.first().toMainUnit(10) - 3.048) < 1e-12);
    QVERIFY(qAbs(matches.first().fromMainUnit(3.048) - 10) < 1e-9);
    // The model curve reads as stored: its vector was given no work unit of the main's.
    QVERIFY(numericValues(secondary, 0)->workUnit().symbol() != QLatin1String("m"));
    // Still 10 as stored in ft; 3.048 here would mean that the conversion had been applied to the
    // model.
    QCOMPARE(secondary->value(0), 10.0);

    const PdmSharedMultipleNumericCurve m1 =
        f.multiple(a, QStringLiteral("M"), {{1}, {2}}, {QStringLiteral("m"), QStringLiteral("m")});
    const PdmSharedMultipleNumericCurve m2 =
        f.multiple(b, QStringLiteral("M"), {{1}, {2}}, {QStringLiteral("m"), QStringLiteral("ft")});
    // Set on purpose, so that the check further down shows that going through the dimensions did
    // not move it.
    m2->setCurrentDimension(0);
    QVERIFY(matchCurveWorkUnits(m1, m2, &matches));
    // One match for each dimension. The vector still held the match of the first call, so it must
    // be emptied and not added to.
    QCOMPARE(matches.size(), 2);
    // Dimension 0 is m on both sides and needs no conversion, while dimension 1 has ft against m
    // and does.
    QVERIFY(!matches.at(0).convert);
    QVERIFY(matches.at(1).convert);
    QCOMPARE(m2->currentDimension(), 0);

    const PdmSharedNumericCurve seconds = f.numeric(b, QStringLiteral("T"), {1}, QStringLiteral("s"));
    // Two reasons to refuse: m and s do not convert, and a curve of one dimension has no
    // counterpart for the two of M.
    QVERIFY(!matchCurveWorkUnits(main, seconds, &matches));
    QVERIFY(!matchCurveWorkUnits(main, m2, &matches));
}

QTEST_MAIN(TestPdmxuCurveOperations)
#include "tst_pdmxuCurveOperations.moc"
