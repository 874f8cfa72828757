// Speed of the statistics charts over the shipped display script: a histogram of 10^6 samples in
// 200 bins rebuilt and redrawn, beside the statistics' own binning plus the redraw of an empty
// chart in the same run (no ratio: the empty chart draws no bars, so it is less work); a box plot
// of 50 statistics objects built and painted; and the chart dialogs opened (bin size, box-plot
// configuration with its marker page, font). The binning counts every sample once, and the
// histogram's and the box plot's pictures are drawn (the histogram unlike the empty chart).
#include "../tests/pdmv/pdmvStatsChartFixture.h"
#include "benchOutputC.h"
#include "benchTiming.h"
#include "zornaTestUnits.h"

#include "pdmvBoxPlotDisplayConfigDlg.h"
#include "pdmvBoxplotDisplay.h"
#include "pdmvFontConfigDlg.h"
#include "pdmvInit.h"
#include "pdmvStatsBinSizeDlg.h"
#include "pdmvStatsDisplay.h"
#include "sgFont.h"

#include <QApplication>

#include <functional>

#include <cstdio>
#include <random>

namespace {

// The chart's rebuild has laid it out and asked for the redraw; this paints it.
void benchPaint(PdmvCanvas *canvas, PdmvGraphic *)
{
    canvas->setFullRepaint(true);
    canvas->repaint();
}

template <class Dialog>
qint64 benchDialog(const std::function<Dialog *()> &make)
{
    return benchBestOf(5, [&] {
        std::unique_ptr<Dialog> dialog(make());
        dialog->show();
        QApplication::processEvents();
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    std::mt19937 generator(11);
    std::normal_distribution<double> normal(80.0, 20.0);
    std::vector<double> samples(1000000);
    for (double &v : samples)
        v = normal(generator);
    PdmvTstStatsWell well;
    const PdmSharedCurve gr = well.addCurve(QStringLiteral("GR"), samples);
    const auto statistics = well.statistics(gr);

    PdmvTstChartCanvas<PdmvStatsDisplay> chart;
    chart.canvas.resize(1000, 700);
    chart.display.reset(static_cast<PdmvStatsDisplay *>(chart.graphic.createStatsDisplay(
        [statistics](PdmvGraphic *host, LuaRef *table) { return new PdmvStatsDisplay(host, table, statistics); },
        &error)));
    if (!chart.display) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    chart.display->setBinning(200, 0.0, true, 0.0);
    chart.canvas.show();
    QApplication::processEvents();
    // An empty chart of its own: the same script, no bars.
    PdmvTstStatsWell emptyWell;
    const auto none = emptyWell.statistics(emptyWell.addCurve(QStringLiteral("GR"), std::vector<double>(10, -999.25)));
    PdmvTstChartCanvas<PdmvStatsDisplay> empty;
    empty.canvas.resize(1000, 700);
    empty.display.reset(static_cast<PdmvStatsDisplay *>(empty.graphic.createStatsDisplay(
        [none](PdmvGraphic *host, LuaRef *table) { return new PdmvStatsDisplay(host, table, none); }, &error)));
    empty.canvas.show();
    QApplication::processEvents();

    qint64 chartNs = 0, floorNs = 0;
    long long binned = 0;
    for (int round = 0; round < 3; ++round) {
        const qint64 a = benchBestOf(3, [&] {
            chart.display->reset();
            benchPaint(&chart.canvas, &chart.graphic);
        });
        const qint64 b = benchBestOf(3, [&] {
            double start = 0, width = 0;
            int bins = 200;
            statistics->histogramParameters(true, start, width, bins, false);
            std::vector<double> edges;
            std::vector<int> counts;
            statistics->histogram(start, width, bins, true, edges, counts, false);
            binned = 0;
            for (int count : counts)
                binned += count;
            // The empty chart's redraw: its own rebuild (nothing to bin) and paint.
            empty.display->reset();
            benchPaint(&empty.canvas, &empty.graphic);
        });
        chartNs = round == 0 ? a : std::min(chartNs, a);
        floorNs = round == 0 ? b : std::min(floorNs, b);
    }
    std::printf("histogram of %zu samples in 200 bins rebuilt and redrawn: %.1f ms (%s 100 ms)\n", samples.size(),
                chartNs / 1e6, chartNs < 100000000 ? "under" : "OVER");
    std::printf("statistics' binning + empty chart redraw: %.1f ms (no ratio: not the same work)\n", floorNs / 1e6);
    BenchOutputCheck check;
    check.expect(benchSpoilt(binned) == static_cast<long long>(samples.size()), "%lld of %zu samples binned", binned,
                 samples.size());
    const QImage histogram = chart.canvas.grab().toImage();
    check.expect(benchImageDifference(histogram, empty.canvas.grab().toImage()) > 0,
                 "the histogram looks like the empty chart");

    // 50 statistics objects of 2000 samples each.
    PdmvTstStatsWell boxWell;
    QList<PdmvBoxplotDisplay::Statistics> list;
    std::vector<PdmSharedCurve> curves;
    for (int i = 0; i < 50; ++i) {
        std::vector<double> values(2000);
        for (double &v : values)
            v = normal(generator) + i;
        curves.push_back(boxWell.addCurve(QStringLiteral("C%1").arg(i), values));
    }
    for (const PdmSharedCurve &curve : curves)
        list << boxWell.statistics(curve);
    PdmvTstChartCanvas<PdmvBoxplotDisplay> box;
    box.canvas.resize(1000, 700);
    box.canvas.show();
    QApplication::processEvents();
    const qint64 boxNs = benchBestOf(3, [&] {
        box.display.reset();
        box.display.reset(static_cast<PdmvBoxplotDisplay *>(box.graphic.createBoxplotDisplay(
            [&list](PdmvGraphic *host, LuaRef *table) {
                return new PdmvBoxplotDisplay(host, table, &list, nullptr, nullptr, nullptr, nullptr);
            },
            {}, &error)));
        box.graphic.relayout();
        benchPaint(&box.canvas, &box.graphic);
    });
    std::printf("box plot of %d statistics objects built and painted: %.1f ms (%s 100 ms)\n", int(list.size()),
                boxNs / 1e6, boxNs < 100000000 ? "under" : "OVER");
    const qint64 repaintNs = benchBestOf(5, [&] {
        box.display->reset(&list, nullptr);
        box.graphic.relayout();
        benchPaint(&box.canvas, &box.graphic);
    });
    std::printf("  rebuilt and painted again: %.1f ms\n", repaintNs / 1e6);
    check.expect(benchImageInk(box.canvas.grab().toImage()) > 0, "the box plot drew nothing");

    const qint64 binNs = benchDialog<PdmvStatsBinSizeDlg>([&] { return new PdmvStatsBinSizeDlg(chart.display.get()); });
    std::printf("\"Configurar barras...\" opened: %.1f ms (%s 200 ms)\n", binNs / 1e6,
                binNs < 200000000 ? "under" : "OVER");
    const qint64 configNs = benchDialog<pdmvBoxPlotDisplayConfigDlg>([&] {
        return new pdmvBoxPlotDisplayConfigDlg(box.display.get(), box.display->horizontalMarkers(), nullptr);
    });
    std::printf("box plot \"Configurar gráfico...\" with \"Marcadores\" opened: %.1f ms (%s 200 ms)\n", configNs / 1e6,
                configNs < 200000000 ? "under" : "OVER");
    SgFont font("Arial", 12, SgColor(0, 0, 0));
    int desired = 12, minimum = 6;
    const qint64 fontNs =
        benchDialog<PdmvFontConfigDlg>([&] { return new PdmvFontConfigDlg(&font, &desired, &minimum); });
    std::printf("\"Configurar Fonte\" opened: %.1f ms (%s 200 ms)\n", fontNs / 1e6, fontNs < 200000000 ? "under" : "OVER");
    check.report();
    return check.exitCode();
}
