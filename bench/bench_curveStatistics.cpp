// Speed of the curve statistics: the summary of 10^7 samples against a floor that copies them,
// finds the same order statistics with std::nth_element and the minimum, maximum, mean and
// variance in plain loops; the histogram of 10^7 sorted samples against a plain floor counting
// each bin by binary search over the same sorted values; update() of a 10^6-row curve with 5 %
// duplicated depths for each duplicate treatment and outlier mode; a viewer's statistics data
// over 20 curves of 100,000 samples (with the calculations it runs per entry); 10^5 label
// expansions. The summary and the bins are compared with the floors' (exit 1 on a difference).
// `bench_curveStatistics histogram` runs the histogram part alone; under callgrind it also prints
// the instructions of one histogram and of one floor.
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"

#include "displayViewerCurveStatsBaseData.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuCurveStatisticsListListener.h"
#include "pdmxuLabelTemplates.h"
#include "pdmxuVectorStatistics.h"
#include "unitManager.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int benchStatsSamples = 10000000;
const int benchStatsRows = 1000000;

// Returns percentile p of x by interpolating between two neighbouring ranks. With the nine values
// 1 to 9 and p = 25, a is 10 x 0.25 = 2.5 and k is 2, so the result lies halfway between the
// second and third smallest: 2.5. It reorders x, which must not be empty.
double benchStatsOrder(std::vector<double> &x, double p)
{
    // The same interpolation as the summary, each rank found by nth_element.
    const int n = int(x.size());
    const double a = (n + 1) * p / 100.0;
    const int k = int(a);
    // Below the first rank there is no lower neighbour to interpolate from. Nine values with p = 1
    // give a = 0.1 and k = 0, hence the minimum.
    if (k <= 0) {
        return *std::min_element(x.begin(), x.end());
    }
    // The same at the upper end: nine values with p = 99 give a = 9.9 and k = 9, and there is no
    // tenth value, hence the maximum.
    if (k >= n)
        return *std::max_element(x.begin(), x.end());
    // Afterwards the value of rank k stands at position k - 1 and nothing behind it is smaller.
    // The next rank is therefore the minimum of the tail, found without a second nth_element; k <
    // n guarantees that the tail is not empty.
    std::nth_element(x.begin(), x.begin() + (k - 1), x.end());
    const double low = x[size_t(k - 1)];
    const double high = *std::min_element(x.begin() + k, x.end());
    return low + (a - k) * (high - low);
}

// Works on a copy, because the rank searches reorder the values and the last step overwrites them.
// The source needs at least two values: front() requires one, and the variance divides by n - 1.
PdmxuVectorStatistics::Summary benchStatsFloor(const std::vector<double> &source)
{
    PdmxuVectorStatistics::Summary s;
    std::vector<double> x = source;
    const double n = double(x.size());
    double sum = 0.0;
    s.minimum = x.front();
    s.maximum = x.front();
    for (const double v : x) {
        s.minimum = std::min(s.minimum, v);
        s.maximum = std::max(s.maximum, v);
        sum += v;
    }
    s.mean = sum / n;
    // A second pass, since the squared deviations need the finished mean. Dividing by n - 1 gives
    // the sample variance.
    double squares = 0.0;
    for (const double v : x)
        squares += (v - s.mean) * (v - s.mean);
    s.variance = squares / (n - 1.0);
    s.median = s.quartile2 = benchStatsOrder(x, 50.0);
    // Each call leaves x in another order, which does not affect the next one: a percentile
    // depends on the values and not on their positions.
    s.quartile1 = benchStatsOrder(x, 25.0);
    s.quartile3 = benchStatsOrder(x, 75.0);
    s.percentile1 = benchStatsOrder(x, 1.0);
    s.percentile5 = benchStatsOrder(x, 5.0);
    s.percentile95 = benchStatsOrder(x, 95.0);
    s.percentile99 = benchStatsOrder(x, 99.0);
    // Has to come after all the percentiles, because it replaces the values by their distances
    // from the median. For 1, 2, 3, 4, 100 the median is 3, the distances are 2, 1, 0, 1, 97 and
    // their median is 1.
    for (double &v : x)
        v = std::fabs(v - s.median);
    s.medianAbsDeviation = benchStatsOrder(x, 50.0);
    return s;
}

// Takes the measured summary by value, so benchTamper works on a local copy and the caller's
// summary stays as it was.
void benchCompareSummary(BenchOutputCheck *check, PdmxuVectorStatistics::Summary got,
                         const PdmxuVectorStatistics::Summary &want)
{
    benchTamper(got.median);
    const double t = 1e-9;
    check->expectEqual(got.minimum, want.minimum, "minimum", t);
    check->expectEqual(got.maximum, want.maximum, "maximum", t);
    check->expectEqual(got.mean, want.mean, "mean", t);
    check->expectEqual(got.variance, want.variance, "variance", t);
    check->expectEqual(got.median, want.median, "median", t);
    check->expectEqual(got.quartile1, want.quartile1, "first quartile", t);
    check->expectEqual(got.quartile3, want.quartile3, "third quartile", t);
    check->expectEqual(got.percentile1, want.percentile1, "percentile 1", t);
    check->expectEqual(got.percentile5, want.percentile5, "percentile 5", t);
    check->expectEqual(got.percentile95, want.percentile95, "percentile 95", t);
    check->expectEqual(got.percentile99, want.percentile99, "percentile 99", t);
    check->expectEqual(got.medianAbsDeviation, want.medianAbsDeviation, "median absolute deviation", t);
}

// A well with one curve group, an index with some repeated depths and one or more numeric curves
// that share the same values.
struct BenchStatsModel
{
    // Declared first and so destroyed last: the handles below are released while the manager that
    // created their objects still exists.
    PdmDataManager dm;
    PdmSharedWell well;
    PdmSharedCurveGroup group;
    PdmSharedIndex index;
    PdmSharedCurve curve;

    QList<PdmSharedCurve> curves;

    explicit BenchStatsModel(int rows, int curveCount = 1)
    {
        well = dm.createShared(new PdmWell(QStringLiteral("B-1")));
        group = dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        index = dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(QStringLiteral("m")));
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        QVector<double> depths(rows);
        QVector<double> values(rows);
        // The fixed seed gives the same depths and values in every run, so timings of different
        // runs are about the same data.
        QRandomGenerator random(87);
        double depth = 1000.0;
        for (int row = 0; row < rows; ++row) {
            // One row in twenty repeats the depth before it.
            if (row == 0 || random.bounded(20) != 0)
                depth += 0.1524;
            depths[row] = depth;
            // The double overload of bounded() gives values from 20 up to, but not including, 150,
            // so the NA value -999.25 set below does not occur.
            values[row] = 20.0 + random.bounded(130.0);
        }
        numeric->dataVector()->setData(depths);
        for (int c = 0; c < curveCount; ++c) {
            auto *gr = new PdmNumericCurve(c == 0 ? QStringLiteral("GR") : QStringLiteral("C%1").arg(c), &dm);
            gr->setNaValue(true, -999.25);
            gr->setUnit(Unit(QStringLiteral("gAPI")));
            PdmSharedCurve made = dm.createShared<PdmCurve>(gr);
            made->loadData(nullptr);
            group->addCurve(made, group);
            gr->dataHandle().data()->vector()->setData(values);
            curves << made;
        }
        // The first curve made, "GR". It requires curveCount to be at least 1.
        curve = curves.first();
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }

    // In histogram mode the summary rounds are skipped and main returns before the curve models
    // are built, which keeps a callgrind run short.
    const bool histogramOnly = argc > 1 && qstrcmp(argv[1], "histogram") == 0;
    // Ten million doubles take 80 MB, and the copies made below come on top of that.
    std::vector<double> source(benchStatsSamples);
    QRandomGenerator random(2026);
    for (double &v : source)
        v = random.generateDouble() * 150.0;

    // Alternate the measure and its floor so that both see the same load.
    BenchBestTimes summary;
    BenchBestTimes floor;
    double keep = 0.0;
    BenchOutputCheck check;
    PdmxuVectorStatistics::Summary made, plainSummary;
    // With zero rounds made and plainSummary hold no results, which is why the comparison and the
    // print sit behind the same condition.
    for (int round = 0; round < (histogramOnly ? 0 : 3); ++round) {
        summary.take([&] {
            // The statistics object is given a pointer to the vector, so it works on a copy and
            // source remains unchanged for the floor. The floor copies source too, so both times
            // include that cost.
            std::vector<double> copy = source;
            PdmxuVectorStatistics statistics(&copy);
            made = statistics.summary();
        });
        floor.take([&] { plainSummary = benchStatsFloor(source); });
    }
    if (!histogramOnly) {
        benchCompareSummary(&check, made, plainSummary);
        std::printf("summary of %d samples: %.1f ms (floor %.1f ms, ratio %.2f)\n", benchStatsSamples,
                    summary.wallNs / 1e6, floor.wallNs / 1e6, double(summary.wallNs) / double(floor.wallNs));
    }

    std::vector<double> sorted = source;
    // The object is given the address of this vector, which therefore has to outlive it. plainBins
    // searches the same vector with lower_bound and so depends on its being in ascending order by
    // then.
    PdmxuVectorStatistics statistics(&sorted);
    double start = 0.0;
    double width = 0.0;
    int bins = 100;
    // The floor uses start, width and bins as they stand after this call, so both sides count over
    // the same bin edges.
    statistics.histogramParameters(true, start, width, bins, false);
    BenchBestTimes histogram;
    BenchBestTimes plain;
    std::vector<double> starts;
    std::vector<int> counts, plainCounts;
    const auto product = [&] { statistics.histogram(start, width, bins, starts, counts, false); };
    // The floor over the same sorted values: each bin's count found by binary search.
    const auto plainBins = [&] {
        plainCounts.assign(size_t(bins), 0);
        // Values below start are left out. Each later search begins where the last bin ended, so
        // it covers only the remaining values.
        auto from = std::lower_bound(sorted.cbegin(), sorted.cend(), start);
        for (int b = 0; b < bins; ++b) {
            // A bin includes its lower edge and excludes its upper one, except the last, which
            // includes both so that the maximum is counted. With start 0, width 1.5 and 100 bins,
            // 1.5 falls in bin 1 and 150 in bin 99.
            const auto to = b + 1 == bins ? std::upper_bound(from, sorted.cend(), start + width * (b + 1))
                                          : std::lower_bound(from, sorted.cend(), start + width * (b + 1));
            plainCounts[size_t(b)] = int(to - from);
            from = to;
        }
    };
    // A few microseconds over lines the other has just read: whichever runs second finds them
    // nearer (about a third faster), so each goes first in every other round.
    for (int round = 0; round < 10; ++round) {
        if (round % 2 == 0) {
            histogram.take(product);
            plain.take(plainBins);
        } else {
            plain.take(plainBins);
            histogram.take(product);
        }
    }
    std::printf("histogram of %d samples, %d bins: %.4f ms (binary-search floor %.4f ms, ratio %.2f)\n",
                benchStatsSamples, bins, histogram.wallNs / 1e6, plain.wallNs / 1e6,
                double(histogram.wallNs) / double(plain.wallNs));
    // Counts one run of each side after the timed rounds, so the counting does not disturb the
    // times.
    if (benchUnderCallgrind()) {
        const long long productCount = benchCallgrindCount("histogram", product);
        const long long floorMade = benchCallgrindCount("histogram floor", plainBins);
        std::printf("histogram instructions: %lld against the floor's %lld, ratio %.2f\n", productCount, floorMade,
                    double(productCount) / double(floorMade));
    }
    if (!counts.empty()) {
        benchTamper(counts[0]);
    }
    check.expectSame(counts, plainCounts, "histogram counts against the floor's");
    if (histogramOnly)
        return check.exitCode(0);

    BenchStatsModel model(benchStatsRows);
    PdmxuCurveStatistics curveStatistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
    std::printf("update() of %d rows, %.0f duplicated samples:\n", benchStatsRows,
                curveStatistics.results()[PdmxuCurveStatistics::NumDuplicatedSamples]);
    // Both arrays are indexed by the numbers cast to the enums in the loops below, so their order
    // must follow the values of DuplicateTreatment and OutlierMode.
    const char *treatments[] = {"none", "first", "minimum", "maximum", "mean", "median", "user"};
    const char *modes[] = {"no outliers", "Z", "modified Z", "IQR"};
    qint64 worst = 0;
    for (int treatment = 0; treatment <= 6; ++treatment) {
        for (int mode = 0; mode <= 3; ++mode) {
            // Treatment and mode are set outside the measure; only update() is timed. The two
            // loops cover 7 x 4 = 28 combinations.
            curveStatistics.setDuplicateTreatment(PdmxuCurveStatistics::DuplicateTreatment(treatment));
            curveStatistics.setOutlierMode(PdmxuCurveStatistics::OutlierMode(mode), 0.0);
            const qint64 ns = benchBestOf(3, [&] { curveStatistics.update(); });
            // Keeps the slowest combination, each represented by the best of its three runs.
            worst = std::max(worst, ns);
            std::printf("  %-8s %-12s %7.1f ms  %5.1f ns/sample\n", treatments[treatment], modes[mode], ns / 1e6,
                        double(ns) / benchStatsRows);
        }
    }
    // The limit is in nanoseconds: 200,000,000 ns are 200 ms, or 200 ns for each of the million
    // rows.
    std::printf("worst update(): %.1f ms (%s 200 ms)\n", worst / 1e6, worst < 200000000 ? "under" : "OVER");

    BenchStatsModel many(100000, 20);
    PdmSharedProject project = many.dm.createShared(new PdmProject());
    project->addWell(PdmWellHandle(many.well));
    std::unique_ptr<DisplayViewerCurveStatsBaseData> data;
    const qint64 dataNs = benchBestOf(3, [&] {
        // The previous object is destroyed before the new one is built, so two do not exist at
        // once. The time covers both steps, and the object of the last round is used further down.
        data.reset();
        data = std::make_unique<DisplayViewerCurveStatsBaseData>(nullptr, many.curves, QVariantMap(), project,
                                                                 &many.dm);
    });
    // Starts above any count to be expected, so the first entry replaces it.
    int fewest = 1 << 30;
    int most = 0;
    for (int i = 0; i < data->count(); ++i) {
        fewest = std::min(fewest, data->statistics(i)->calculationCount());
        most = std::max(most, data->statistics(i)->calculationCount());
    }
    std::printf("statistics data over %d curves of 100000 samples: %.1f ms, %d to %d calculations per entry\n",
                data->count(), dataNs / 1e6, fewest, most);

    // The evaluator is given the listener that belongs to data, so data has to stay alive and
    // unchanged while labels are expanded.
    PdmxuLabelTemplateEvaluator evaluator(data->listener(), nullptr, {QStringLiteral("%q_name%")});
    const QString labelTemplate = QStringLiteral("%q_name% {(}%unit%{)}");
    qint64 chars = 0;
    const qint64 labelNs = benchBestOf(3, [&] {
        // The modulo walks through the entries in turn, so the expansions are not all of the same
        // curve. It needs at least one entry, as a remainder by zero is undefined.
        for (int i = 0; i < 100000; ++i)
            chars += evaluator.expandLabel(labelTemplate, i % data->count(), 0).size();
    });
    std::printf("100000 label expansions of \"%s\": %.1f ms (%s 1 s)\n", qPrintable(labelTemplate), labelNs / 1e6,
                labelNs < 1000000000 ? "under" : "OVER");
    // The summed label lengths pass through keep into the argument of exitCode(), so the
    // expansions have a visible use and cannot be dropped by the optimiser.
    keep += double(chars);
    return check.exitCode(keep == 12345.0 ? 2 : 0);
}
