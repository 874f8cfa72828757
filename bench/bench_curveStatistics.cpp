// Speed of the curve statistics: the summary of 10^7 samples against a floor that copies them
// and finds the same order statistics with std::nth_element; the histogram of 10^7 samples
// against a plain binning loop; update() of a 10^6-row curve with 5 % duplicated depths for each
// duplicate treatment and outlier mode; a viewer's statistics data over 20 curves of 100,000
// samples (with the calculations it runs per entry); 10^5 label expansions.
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

double benchStatsOrder(std::vector<double> &x, double p)
{
    // The same interpolation as the summary, each rank found by nth_element.
    const int n = int(x.size());
    const double a = (n + 1) * p / 100.0;
    const int k = int(a);
    if (k <= 0) {
        return *std::min_element(x.begin(), x.end());
    }
    if (k >= n)
        return *std::max_element(x.begin(), x.end());
    std::nth_element(x.begin(), x.begin() + (k - 1), x.end());
    const double low = x[size_t(k - 1)];
    const double high = *std::min_element(x.begin() + k, x.end());
    return low + (a - k) * (high - low);
}

double benchStatsFloor(const std::vector<double> &source)
{
    std::vector<double> x = source;
    double sum = 0.0;
    for (double p : {50.0, 25.0, 75.0, 1.0, 5.0, 95.0, 99.0})
        sum += benchStatsOrder(x, p);
    const double median = benchStatsOrder(x, 50.0);
    for (double &v : x)
        v = std::fabs(v - median);
    return sum + benchStatsOrder(x, 50.0);
}

struct BenchStatsModel
{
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
        QRandomGenerator random(87);
        double depth = 1000.0;
        for (int row = 0; row < rows; ++row) {
            // One row in twenty repeats the depth before it.
            if (row == 0 || random.bounded(20) != 0)
                depth += 0.1524;
            depths[row] = depth;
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

    std::vector<double> source(benchStatsSamples);
    QRandomGenerator random(2026);
    for (double &v : source)
        v = random.generateDouble() * 150.0;

    // Alternate the measure and its floor so that both see the same load.
    BenchBestTimes summary;
    BenchBestTimes floor;
    double keep = 0.0;
    for (int round = 0; round < 3; ++round) {
        summary.take([&] {
            std::vector<double> copy = source;
            PdmxuVectorStatistics statistics(&copy);
            keep += statistics.summary().medianAbsDeviation;
        });
        floor.take([&] { keep += benchStatsFloor(source); });
    }
    std::printf("summary of %d samples: %.1f ms (floor %.1f ms, ratio %.2f)\n", benchStatsSamples,
                summary.wallNs / 1e6, floor.wallNs / 1e6, double(summary.wallNs) / double(floor.wallNs));

    std::vector<double> sorted = source;
    PdmxuVectorStatistics statistics(&sorted);
    double start = 0.0;
    double width = 0.0;
    int bins = 100;
    statistics.histogramParameters(true, start, width, bins, false);
    BenchBestTimes histogram;
    BenchBestTimes plain;
    std::vector<double> starts;
    std::vector<int> counts;
    for (int round = 0; round < 5; ++round) {
        histogram.take([&] { statistics.histogram(start, width, bins, starts, counts, false); });
        plain.take([&] {
            std::vector<int> c(size_t(bins), 0);
            for (double x : sorted) {
                const int b = int((x - start) / width);
                if (b >= 0 && b < bins)
                    ++c[size_t(b)];
            }
            keep += c[0];
        });
    }
    std::printf("histogram of %d samples, %d bins: %.1f ms (plain loop %.1f ms, ratio %.2f)\n", benchStatsSamples,
                bins, histogram.wallNs / 1e6, plain.wallNs / 1e6, double(histogram.wallNs) / double(plain.wallNs));

    BenchStatsModel model(benchStatsRows);
    PdmxuCurveStatistics curveStatistics(model.curve, PdmDepthVisualizationMode(), Unit(), Unit());
    std::printf("update() of %d rows, %.0f duplicated samples:\n", benchStatsRows,
                curveStatistics.results()[PdmxuCurveStatistics::NumDuplicatedSamples]);
    const char *treatments[] = {"none", "first", "minimum", "maximum", "mean", "median", "user"};
    const char *modes[] = {"no outliers", "Z", "modified Z", "IQR"};
    qint64 worst = 0;
    for (int treatment = 0; treatment <= 6; ++treatment) {
        for (int mode = 0; mode <= 3; ++mode) {
            curveStatistics.setDuplicateTreatment(PdmxuCurveStatistics::DuplicateTreatment(treatment));
            curveStatistics.setOutlierMode(PdmxuCurveStatistics::OutlierMode(mode), 0.0);
            const qint64 ns = benchBestOf(3, [&] { curveStatistics.update(); });
            worst = std::max(worst, ns);
            std::printf("  %-8s %-12s %7.1f ms  %5.1f ns/sample\n", treatments[treatment], modes[mode], ns / 1e6,
                        double(ns) / benchStatsRows);
        }
    }
    std::printf("worst update(): %.1f ms (%s 200 ms)\n", worst / 1e6, worst < 200000000 ? "under" : "OVER");

    BenchStatsModel many(100000, 20);
    PdmSharedProject project = many.dm.createShared(new PdmProject());
    project->addWell(PdmWellHandle(many.well));
    std::unique_ptr<DisplayViewerCurveStatsBaseData> data;
    const qint64 dataNs = benchBestOf(3, [&] {
        data.reset();
        data = std::make_unique<DisplayViewerCurveStatsBaseData>(nullptr, many.curves, QVariantMap(), project,
                                                                 &many.dm);
    });
    int fewest = 1 << 30;
    int most = 0;
    for (int i = 0; i < data->count(); ++i) {
        fewest = std::min(fewest, data->statistics(i)->calculationCount());
        most = std::max(most, data->statistics(i)->calculationCount());
    }
    std::printf("statistics data over %d curves of 100000 samples: %.1f ms, %d to %d calculations per entry\n",
                data->count(), dataNs / 1e6, fewest, most);

    PdmxuLabelTemplateEvaluator evaluator(data->listener(), nullptr, {QStringLiteral("%q_name%")});
    const QString labelTemplate = QStringLiteral("%q_name% {(}%unit%{)}");
    qint64 chars = 0;
    const qint64 labelNs = benchBestOf(3, [&] {
        for (int i = 0; i < 100000; ++i)
            chars += evaluator.expandLabel(labelTemplate, i % data->count(), 0).size();
    });
    std::printf("100000 label expansions of \"%s\": %.1f ms (%s 1 s)\n", qPrintable(labelTemplate), labelNs / 1e6,
                labelNs < 1000000000 ? "under" : "OVER");
    keep += double(chars);
    return keep == 12345.0 ? 1 : 0;
}
