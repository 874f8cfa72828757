// Speed of the index searches: 1,000,000 nearest-row searches on a 1,000,000-row numeric index,
// against a plain binary search over the same array (the memory-bound floor), and the range
// search of an interval index.
#include "pdmIndex.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

// Builds a regular numeric index and a list of random depths, then runs the same depths through
// the index search in two modes and through std::lower_bound, so the three times can be compared
// directly. A second index of touching intervals serves the range search. Each figure is the
// shortest of five rounds, and all results are summed into one printed checksum.
const int benchIndexRows = 1000000;
const int benchIndexSearches = 1000000;
const int benchIndexRounds = 5;

template <class Body>
qint64 benchIndexBest(Body body)
{
    // Minus one marks that no round has been timed yet, since a measured time is not negative.
    qint64 best = -1;
    for (int round = 0; round < benchIndexRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        body();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return best;
}

} // namespace

int main()
{
    QVector<double> depths(benchIndexRows);
    for (int i = 0; i < benchIndexRows; ++i)
        depths[i] = 1000.0 + 0.1524 * i;
    const double first = depths.first();
    const double last = depths.last();

    // Random depths over the whole index (and a little beyond), so that the searches do not
    // run in cache-friendly order.
    QRandomGenerator random(20240611);
    QVector<double> queries(benchIndexSearches);
    for (int i = 0; i < benchIndexSearches; ++i)
        queries[i] = first - 10.0 + random.generateDouble() * (last - first + 20.0);

    // The cast gives the null pointer a type, which selects the constructor taking a data manager.
    PdmNumericIndex index(QStringLiteral("DEPT"), static_cast<PdmDataManager *>(nullptr));
    index.setData(depths);

    // Summing the results and printing the sum keeps the compiler from dropping searches whose
    // answers are otherwise unused.
    long long sink = 0;
    const qint64 nearestNs = benchIndexBest([&] {
        for (double q : queries)
            sink += index.find(q, PdmIndex::FindNearest, false);
    });
    const qint64 nearestValidNs = benchIndexBest([&] {
        for (double q : queries)
            sink += index.find(q, PdmIndex::FindNearest, true);
    });
    const double *values = depths.constData();
    // lower_bound gives the first row not below the depth, not the nearest: 1000.05 gives row 1
    // though row 0 is closer. It stands here for the cost of the search, not for its answer.
    const qint64 floorNs = benchIndexBest([&] {
        for (double q : queries)
            sink += std::lower_bound(values, values + benchIndexRows, q) - values;
    });

    // 1,000 range searches of about 150 m each on 100,000 contiguous intervals.
    const int intervalRows = 100000;
    PdmIntervalIndex intervals(QStringLiteral("ZONAS"), static_cast<PdmDataManager *>(nullptr));
    QVector<double> tops(intervalRows), bases(intervalRows);
    for (int i = 0; i < intervalRows; ++i) {
        // Each base is the next top: 1000 to 1001.5, then 1001.5 to 1003, up to 151000.
        tops[i] = 1000.0 + 1.5 * i;
        bases[i] = tops[i] + 1.5;
    }
    intervals.topVector()->setData(tops);
    intervals.baseVector()->setData(bases);
    const qint64 rangeNs = benchIndexBest([&] {
        for (int i = 0; i < 1000; ++i) {
            // Ranges start 149 m apart and are 150 m long, so neighbours share 1 m. The last runs
            // from 149851 to 150001, still inside the intervals, and each meets about 100 of them.
            const double lo = 1000.0 + 149.0 * i;
            sink += intervals.findInRange(lo, lo + 150.0, PdmIndex::Overlapping).size();
        }
    });

    std::printf("nearest search, %d searches on %d rows: %.1f ms (%.0f ns per search)\n",
                benchIndexSearches, benchIndexRows, nearestNs / 1e6,
                double(nearestNs) / benchIndexSearches);
    std::printf("nearest search of valid rows, same: %.1f ms (%.0f ns per search)\n",
                nearestValidNs / 1e6, double(nearestValidNs) / benchIndexSearches);
    std::printf("std::lower_bound over the same array: %.1f ms (%.0f ns per search)\n",
                floorNs / 1e6, double(floorNs) / benchIndexSearches);
    std::printf("overlapping range search, 1000 ranges on %d intervals: %.1f ms\n", intervalRows,
                rangeNs / 1e6);
    std::printf("(checksum %lld)\n", sink);
    return 0;
}
