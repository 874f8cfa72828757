// The curve operations against plain loops over the same arrays, same run, alternating, best of
// 5: combining 100,000 + 100,000 rows x 20 curves (main in ft, destination in m) against a loop
// that merges the same sorted depths with the same conversions; resampling 1,000,000 onto
// 1,000,000 samples against a plain linear-interpolation loop; copyCurveToGroup of 1,000,000
// samples against copying the vector. The product's depths and values are compared with the
// loops' (exit 1 on a difference). Under callgrind the combination and its loop also print their
// instructions, one round each. The combination also prints the page faults of each side's rounds.
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"
#include "pdmxuOpsFixture.h"
#include "unitConverter.h"
#include "zornaTestUnits.h"

namespace {

// Each value is computed from its row number instead of adding the step to the previous value, so
// rounding errors do not pile up over a million rows. With first 3000 and step 0.5, row 3 is
// 3001.5.
QVector<double> benchRamp(int rows, double first, double step)
{
    QVector<double> values(rows);
    for (int i = 0; i < rows; ++i)
        values[i] = first + step * i;
    return values;
}

// Values stay between 10 and 90, away from the NA values -999.25 and -99999 used below, so no
// sample turns into NA by chance. The seed shifts the phase, which gives curves with different
// seeds different values and lets a mix-up between curves show.
QVector<double> benchWave(int rows, int seed)
{
    QVector<double> values(rows);
    for (int i = 0; i < rows; ++i)
        values[i] = 50.0 + 40.0 * std::sin(0.001 * i + seed);
    return values;
}

// Takes nanoseconds and prints milliseconds. A ratio above 1 means the operation took longer than
// its plain loop; plainNs must not be zero.
void benchPrint(const char *what, qint64 operationNs, qint64 plainNs)
{
    std::printf("%s: %.1f ms; plain loop: %.1f ms; ratio %.2f\n", what, operationNs / 1e6, plainNs / 1e6,
                double(operationNs) / double(plainNs));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int rounds = 5;
    // Each plain loop adds one of its results to this volatile, which obliges the compiler to
    // produce that result.
    volatile double sink = 0.0;
    BenchOutputCheck check;
    // A curve's values read from a group (NA rows as the given NA value).
    const auto valuesOf = [](const PdmSharedCurveGroup &group, const QString &name) {
        // A missing curve or one without numeric values gives an empty vector instead of a null
        // dereference, and the later comparison then has nothing to match.
        const PdmSharedCurve curve = group->curve(name);
        const PdmNumericVector *values = curve ? PdmxuCurveOperations::numericValues(curve, 0) : nullptr;
        return values ? values->data() : QVector<double>();
    };

    {
        // Combination: main every 0.5 ft from 3000 ft, destination every 0.1 m from 1000 m.
        const int rows = 100000;
        const int curves = 20;
        PdmxuOpsFixture f;
        const PdmSharedWell w = f.well(QStringLiteral("W"));
        // In metres the main depths run from 914.4 to about 16154.2 in steps of 0.1524, while the
        // destination runs from 1000 to 10999.9. The merge therefore starts with main rows alone,
        // interleaves both in the middle and ends with main rows alone.
        const PdmSharedCurveGroup main = f.group(w, QStringLiteral("MAIN"), benchRamp(rows, 3000.0, 0.5), QStringLiteral("ft"));
        const PdmSharedCurveGroup destination = f.group(w, QStringLiteral("DEST"), benchRamp(rows, 1000.0, 0.1));
        for (int c = 0; c < curves; ++c) {
            const QString name = QStringLiteral("C%1").arg(c);
            // The two sides differ in both unit and NA value, so combining has to convert the main
            // samples and also translate -999.25 into the destination's -99999.
            f.numeric(main, name, benchWave(rows, c), QStringLiteral("ft"), true, -999.25);
            f.numeric(destination, name, benchWave(rows, c + 7), QStringLiteral("m"), true, -99999.0);
        }
        // These vectors are held by value and keep the depths from before the combination, which
        // the plain loop needs in every round although the destination's index changes in between.
        const QVector<double> mainDepths = PdmxuOpsFixture::numericIndex(main)->dataVector()->data();
        const QVector<double> destinationDepths = PdmxuOpsFixture::numericIndex(destination)->dataVector()->data();
        // The pointers are taken once and read again in each round, so they rely on undo()
        // bringing the destination back to these same vectors before the plain loop runs.
        QVector<const PdmNumericVector *> mainValues;
        QVector<const PdmNumericVector *> destinationValues;
        for (int c = 0; c < curves; ++c) {
            const QString name = QStringLiteral("C%1").arg(c);
            mainValues << PdmxuCurveOperations::numericValues(main->curve(name), 0);
            destinationValues << PdmxuCurveOperations::numericValues(destination->curve(name), 0);
        }
        // Built once outside the measured lambdas, so looking up the units is not charged to the
        // plain loop.
        const UnitConverter feetToMetres(Unit(QStringLiteral("ft")), Unit(QStringLiteral("m")));
        BenchBestTimes operation;
        BenchBestTimes plain;
        QVector<double> productDepths, plainDepths;
        QVector<QVector<double>> productCurves(curves), plainCurves(curves);
        const auto combine = [&]() {
            QString log;
            if (!PdmxuCurveOperations::combineCurveGroups(main, destination, f.dm.get(), error, log))
                std::fprintf(stderr, "refused: %s\n", qPrintable(error));
        };
        const auto combineFloor = [&]() {
            // The same merge by depth with the same conversions into new vectors.
            QVector<double> depths(rows + rows);
            // Says where each merged row comes from in a single int: a value from 0 up is a
            // destination row, a negative one is main row r stored as -1 - r. Main row 0 becomes
            // -1 and main row 5 becomes -6, read back as -1 - (-6) = 5. Subtracting from -1 keeps
            // main row 0 apart from destination row 0.
            QVector<int> order(rows + rows);
            QVector<double> converted(rows);
            for (int r = 0; r < rows; ++r)
                converted[r] = feetToMetres.convert(mainDepths.at(r));
            int i = 0;
            int k = 0;
            for (int r = 0; r < rows; ++r) {
                // Destination rows go out until the main depth is less than the next one beyond
                // the tolerance. When two depths are equal within it, the destination row comes
                // first and both are kept, so the result has exactly rows + rows entries.
                while (i < rows && !PdmxuCurveOperations::lessWithTolerance(converted.at(r), destinationDepths.at(i))) {
                    depths[k] = destinationDepths.at(i);
                    order[k++] = i++;
                }
                depths[k] = converted.at(r);
                order[k++] = -1 - r;
            }
            // Takes the destination rows deeper than the last main row. With the depths above none
            // are left here, but the merge would be incomplete for other ranges.
            while (i < rows) {
                depths[k] = destinationDepths.at(i);
                order[k++] = i++;
            }
            for (int c = 0; c < curves; ++c) {
                QVector<double> out(rows + rows);
                const double *kept = destinationValues.at(c)->data().constData();
                const double *read = mainValues.at(c)->data().constData();
                for (int row = 0; row < rows + rows; ++row) {
                    const int from = order.at(row);
                    // The NA test comes before the conversion, because a converted -999.25 would
                    // no longer be recognised and would pass for a sample. A main value of 50 ft
                    // becomes 15.24 m, and destination values are copied as they are.
                    out[row] = from >= 0 ? kept[from]
                                         : (read[-1 - from] == -999.25 ? -99999.0 : feetToMetres.convert(read[-1 - from]));
                }
                // The last value has to be read before the move on the next line, which leaves the
                // vector without its data.
                sink = sink + out.last();
                plainCurves[c] = std::move(out);
            }
            sink = sink + depths.last();
            plainDepths = std::move(depths);
        };
        // Fresh pages touched in each side's rounds: the product's new arrays come back from the
        // system every round (the undo stack frees the last round's all at once, and malloc
        // returns them), the floor's take the pages its last round's arrays free one by one.
        long operationFaults = 0;
        long plainFaults = 0;
        for (int round = 0; round < rounds; ++round) {
            long faults = benchMinorFaults();
            operation.take(combine);
            operationFaults += benchMinorFaults() - faults;
            // The result is read between the operation and undo(), the only time in the round when
            // the destination holds the combined rows.
            productDepths = PdmxuOpsFixture::numericIndex(destination)->dataVector()->data();
            for (int c = 0; c < curves; ++c)
                productCurves[c] = valuesOf(destination, QStringLiteral("C%1").arg(c));
            // Undo must come before the plain loop and the next round: both expect the destination
            // with its original 100,000 rows. Emptying the manager then drops the undone step, and
            // that happens outside the counted faults and times.
            stack->undo();
            PdmuUndoManager::instance()->clear();
            faults = benchMinorFaults();
            plain.take(combineFloor);
            plainFaults += benchMinorFaults() - faults;
        }
        // The counted runs are additional to the timed rounds. The combination is undone again
        // before the plain loop is counted, since that loop reads the destination's original
        // values.
        if (benchUnderCallgrind()) {
            const long long a = benchCallgrindCount("combine", combine);
            stack->undo();
            PdmuUndoManager::instance()->clear();
            const long long b = benchCallgrindCount("combine floor", combineFloor);
            std::printf("combine instructions: %lld against the loop's %lld, ratio %.2f\n", a, b, double(a) / double(b));
        }
        // Position rows is the middle of the 2 x rows merged depths.
        if (!productDepths.isEmpty())
            benchTamper(productDepths[rows]);
        check.expectSame(productDepths, plainDepths, "combined depths against the loop's", 1e-12);
        // Stops at the first curve that differs, so one error in the merge is not reported for all
        // twenty.
        for (int c = 0; c < curves; ++c)
            if (!check.expectSame(productCurves.at(c), plainCurves.at(c), "combined values against the loop's", 1e-12))
                break;
        // The ratio is taken from processor time, which is less disturbed by other programs than
        // wall time.
        benchPrint("combine 100,000 + 100,000 rows x 20 curves", operation.cpuNs, plain.cpuNs);
        std::printf("combine page faults a round: %ld; plain loop: %ld\n", operationFaults / rounds, plainFaults / rounds);
    }

    {
        // Resampling 1,000,000 samples every 0.1524 m onto 1,000,000 every 0.15 m.
        const int rows = 1000000;
        PdmxuOpsFixture f;
        const PdmSharedWell w = f.well(QStringLiteral("W"));
        const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), benchRamp(rows, 1000.0, 0.1524));
        // The target depths run from 1000.05 to 150999.9 and lie inside the source's 1000 to about
        // 153399.8, so each target row has a source sample on both sides and gets an interpolated
        // value.
        const PdmSharedCurveGroup target = f.group(w, QStringLiteral("B"), benchRamp(rows, 1000.05, 0.15));
        const PdmSharedCurve curve = f.numeric(source, QStringLiteral("GR"), benchWave(rows, 1), QStringLiteral("gAPI"));
        const QVector<double> x = PdmxuOpsFixture::numericIndex(source)->dataVector()->data();
        const QVector<double> t = PdmxuOpsFixture::numericIndex(target)->dataVector()->data();
        const QVector<double> y = PdmxuCurveOperations::numericValues(curve, 0)->data();
        BenchBestTimes operation;
        BenchBestTimes plain;
        QVector<double> resampled, plainResampled;
        for (int round = 0; round < rounds; ++round) {
            // The operation is given this command as its parent, and the caller pushes it
            // afterwards, outside the measure. release() gives up the unique_ptr's ownership at
            // the push, so the command is not deleted twice.
            auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
            operation.take([&]() {
                PdmxuCurveOperations::copyCurveResampled(f.dm.get(), curve, target, QStringLiteral("R"), 13, false,
                                                         parent.get());
            });
            PdmuUndoManager::instance()->pushCommand(parent.release());
            // Curve R exists in the target only until the undo on the next line, so its values are
            // copied out first.
            resampled = valuesOf(target, QStringLiteral("R"));
            stack->undo();
            PdmuUndoManager::instance()->clear();
            plain.take([&]() {
                QVector<double> out(rows);
                // Kept across target rows and only moved forward. This works because both depth
                // vectors ascend, and it makes the whole loop one pass over each instead of a
                // search for every row.
                int upper = 0;
                for (int k = 0; k < rows; ++k) {
                    const double l = t.at(k);
                    // Depths outside the source range get the NA value instead of an extrapolated
                    // one.
                    if (l < x.first() || l > x.last()) {
                        out[k] = -99999.0;
                        continue;
                    }
                    // Stops at the first source depth that is not less than l. For the first
                    // target, 1000.05, that is row 1 at 1000.1524.
                    while (upper < rows && x.at(upper) < l)
                        ++upper;
                    // The clamp makes sure that both neighbours exist. A target equal to the first
                    // source depth leaves upper at 0, which would make i0 -1; with i1 = 1 and i0 =
                    // 0 the weight is 0 and the result is y[0]. For 1000.05 the weight is 0.05 /
                    // 0.1524, about 0.33.
                    const int i1 = std::clamp(upper, 1, rows - 1);
                    const int i0 = i1 - 1;
                    out[k] = y.at(i0) + (y.at(i1) - y.at(i0)) * (l - x.at(i0)) / (x.at(i1) - x.at(i0));
                }
                sink = sink + out.last();
                plainResampled = std::move(out);
            });
        }
        check.expectSame(resampled, plainResampled, "resampled values against the loop's", 1e-9);
        benchPrint("resample 1,000,000 onto 1,000,000", operation.cpuNs, plain.cpuNs);
    }

    {
        // A row-by-row copy of 1,000,000 samples into another group of as many rows.
        const int rows = 1000000;
        PdmxuOpsFixture f;
        const PdmSharedWell w = f.well(QStringLiteral("W"));
        const PdmSharedCurveGroup source = f.group(w, QStringLiteral("A"), benchRamp(rows, 0.0, 1.0));
        // Both groups get the same ramp, so row n of the source and row n of the target have the
        // same depth and the copy needs no interpolation.
        const PdmSharedCurveGroup target = f.group(w, QStringLiteral("B"), benchRamp(rows, 0.0, 1.0));
        const PdmSharedCurve curve = f.numeric(source, QStringLiteral("GR"), benchWave(rows, 2), QStringLiteral("gAPI"));
        const PdmNumericVector *values = PdmxuCurveOperations::numericValues(curve, 0);
        BenchBestTimes operation;
        BenchBestTimes plain;
        QVector<double> copied, plainCopied;
        for (int round = 0; round < rounds; ++round) {
            auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
            operation.take([&]() {
                PdmxuCurveOperations::copyCurveToGroup(f.dm.get(), curve, target, QStringLiteral("C"), 13, false,
                                                       parent.get());
            });
            PdmuUndoManager::instance()->pushCommand(parent.release());
            copied = valuesOf(target, QStringLiteral("C"));
            stack->undo();
            PdmuUndoManager::instance()->clear();
            plain.take([&]() {
                // Copying the vector: its values into a new one, as a deep copy must.
                QVector<double> data = values->data();
                // QVector copies share their buffer until one of them is written. Without detach()
                // this would time the copy of a pointer instead of a million values.
                data.detach();
                PdmNumericVector copy(data, values->hasNa(), values->naValue());
                sink = sink + copy.value(rows - 1);
                plainCopied = copy.data();
            });
        }
        benchPrint("copyCurveToGroup of 1,000,000 samples", operation.cpuNs, plain.cpuNs);
        check.expectSame(copied, plainCopied, "copied values against the copy's");
        // Both copies come from the same source curve, so they would still agree if the source
        // itself had been altered. Comparing with freshly generated values covers that case.
        check.expectSame(plainCopied, benchWave(rows, 2), "the copy against the generator's values");
    }
    return check.exitCode();
}
