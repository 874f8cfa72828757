// Speed of the data vectors on a 1,000,000-sample column: appends in one update block, the full
// pass of the limits, the sortedness test, walks and validity edits.
#include "pdmVector.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QVector>

#include <cstdio>

namespace {

// Shared by all the measurements: the count is both the column length and the divisor of the
// per-value figure, and row numbers must stay below it.
const int benchVectorCount = 1000000;
const int benchVectorRounds = 5;

double benchVectorMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// The time of the first round (fresh memory, page faults included) when asked for.
qint64 benchVectorFirstNs = 0;

// The best of a few rounds, so that one slow round (page faults, another process) does not
// decide the figure.
template <class Body>
qint64 benchVectorBest(Body body)
{
    // Negative means no round has run yet; elapsed times are not negative, so the first round
    // always replaces it.
    qint64 best = -1;
    for (int round = 0; round < benchVectorRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Whatever the body declares is also destroyed before the clock is read, so a vector local
        // to it is timed from construction to destruction.
        body();
        const qint64 ns = timer.nsecsElapsed();
        // Each call overwrites this, so a caller that wants the first round's time must read it
        // before the next measurement.
        if (round == 0)
            benchVectorFirstNs = ns;
        if (best < 0 || ns < best)
            best = ns;
    }
    return best;
}

// Each depth is computed from its row, not by adding steps, so rounding does not build up. The
// column rises from 1000.0 to about 153399.85.
QVector<double> benchVectorDepths()
{
    QVector<double> values(benchVectorCount);
    for (int i = 0; i < benchVectorCount; ++i)
        values[i] = 1000.0 + 0.1524 * i;
    return values;
}

} // namespace

// Builds its columns once and runs each measurement through benchVectorBest. Bodies that change a
// vector make their own, while those that only read share one built outside the timing. Results go
// into sink.
int main()
{
    const QVector<double> depths = benchVectorDepths();
    int signalCount = 0;
    double sink = 0.0;

    const qint64 appendNs = benchVectorBest([&] {
        PdmNumericVector v(true, PdmDefaultNaValue);
        // Connected before the block opens, so signals sent during it or at its end are counted.
        // The counter lives outside the body and adds up over all 5 rounds: one signal a block
        // would print 5.
        QObject::connect(&v, &PdmVectorBase::dataChanged, [&] { ++signalCount; });
        v.beginUpdate();
        for (int i = 0; i < benchVectorCount; ++i)
            v.append(depths.at(i));
        v.endUpdate();
        sink += v.max();
    });
    std::printf("append x %d in one update block: %.2f ms (%.2f ns each, %d signals over %d rounds; "
                "first round on fresh memory %.2f ms)\n",
                benchVectorCount, benchVectorMs(appendNs), double(appendNs) / benchVectorCount,
                signalCount, benchVectorRounds, benchVectorMs(benchVectorFirstNs));

    // No slot is connected here, so the figure holds none of the signal counting of the
    // measurement above.
    const qint64 appendReservedNs = benchVectorBest([&] {
        PdmNumericVector v(true, PdmDefaultNaValue);
        v.beginUpdate();
        for (int i = 0; i < benchVectorCount; ++i)
            v.rawAppend(depths.at(i));
        v.endUpdate();
        sink += v.max();
    });
    std::printf("rawAppend x %d (the loaders' primitive): %.2f ms\n", benchVectorCount,
                benchVectorMs(appendReservedNs));

    PdmNumericVector clean(depths, false, PdmDefaultNaValue);
    const qint64 limitsCleanNs = benchVectorBest([&] {
        clean.updateLimits();
        sink += clean.min() + clean.max();
    });
    std::printf("min/max full pass over %d values, no NA value, no invalid: %.2f ms\n",
                benchVectorCount, benchVectorMs(limitsCleanNs));

    // Writing to this copy detaches it, so depths keeps its values for the setValid measurement
    // further down. Rows 0, 7, 14 and so on up to 999999 are marked, 142,858 in all, both ends of
    // the column included.
    QVector<double> withNa = depths;
    for (int i = 0; i < benchVectorCount; i += 7)
        withNa[i] = PdmDefaultNaValue;
    PdmNumericVector naVector(withNa, true, PdmDefaultNaValue);
    const qint64 limitsNaNs = benchVectorBest([&] {
        naVector.updateLimits();
        sink += naVector.min() + naVector.max();
    });
    std::printf("min/max full pass over %d values, every 7th NA: %.2f ms\n", benchVectorCount,
                benchVectorMs(limitsNaNs));

    PdmNumericVector mixed(withNa, true, PdmDefaultNaValue);
    // Marks 90,909 rows: 3, 14, 25 and so on. Every 77th row from 14 is also NA, so the two kinds
    // overlap on 12,987 rows and 779,220 rows are both valid and not NA. The sortedness, walk and
    // copy measurements below reuse this vector.
    for (int i = 3; i < benchVectorCount; i += 11)
        mixed.setValid(i, false);
    const qint64 limitsMixedNs = benchVectorBest([&] {
        mixed.updateLimits();
        sink += mixed.min() + mixed.max();
    });
    std::printf("min/max full pass over %d values, NA and 9%% invalid: %.2f ms\n", benchVectorCount,
                benchVectorMs(limitsMixedNs));

    const qint64 setDataNs = benchVectorBest([&] {
        PdmNumericVector v(true, PdmDefaultNaValue);
        v.setData(withNa);
        sink += v.min();
    });
    std::printf("setData of %d values (shared, with the limits pass): %.2f ms\n", benchVectorCount,
                benchVectorMs(setDataNs));

    bool sorted = true;
    const qint64 sortedNs = benchVectorBest([&] { sorted = sorted && mixed.isSorted(); });
    std::printf("isSorted over %d values, NA and invalid: %.2f ms (%s)\n", benchVectorCount,
                benchVectorMs(sortedNs), sorted ? "sorted" : "not sorted");

    const qint64 walkNs = benchVectorBest([&] {
        // Summed locally and added to sink once, so the loop does not update the captured variable
        // at every step.
        double sum = 0.0;
        for (PdmVectorIterator<double> it = mixed.begin(PdmVectorBase::ValidNotNaValues); !it.atEnd(); ++it)
            sum += it.value();
        sink += sum;
    });
    std::printf("walk \"valid_not_na\" over %d values: %.2f ms\n", benchVectorCount,
                benchVectorMs(walkNs));

    QVector<int> rows(100000);
    // The fixed seed gives the same rows on every run, which keeps figures comparable. Draws run
    // from 0 to 999999 and can repeat, so fewer than 100,000 distinct rows may be marked.
    QRandomGenerator random(7);
    for (int &row : rows)
        row = int(random.bounded(benchVectorCount));
    const qint64 setValidNs = benchVectorBest([&] {
        // Made anew in each round, because a reused vector would already have these rows invalid
        // from the second round on. Its construction is part of the time.
        PdmNumericVector v(depths, true, PdmDefaultNaValue);
        v.beginUpdate();
        for (int row : rows)
            v.setValid(row, false);
        v.endUpdate();
        sink += double(v.invalidCount());
    });
    std::printf("setValid on %d random rows of %d, one block: %.2f ms\n", int(rows.size()),
                benchVectorCount, benchVectorMs(setValidNs));

    const qint64 copyNs = benchVectorBest([&] {
        PdmNumericVector copy(mixed);
        sink += copy.max();
    });
    std::printf("copy of a %d-value vector (shared): %.4f ms\n", benchVectorCount,
                benchVectorMs(copyNs));

    // Tying the exit code to sink keeps the results in use, so the optimiser cannot discard the
    // work that feeds it.
    return sink == 0.123 ? 1 : 0;
}
