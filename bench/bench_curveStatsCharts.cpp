// Speed of the statistics chart viewers over the display framework's generic chart: a histogram
// viewer on 20 curves of 100,000 samples (20 charts, each with its own Lua state) opened, a tab
// switch, a box-plot viewer on one curve split over 30 layers opened, and the settings dialog of
// each opened.
#include "benchTableGroup.h"
#include "benchTiming.h"
#include "markerCatalogueFixture.h"

#include "displayViewerBoxplotWidget.h"
#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsDlg.h"
#include "displayViewerCurveStatsGraphWidget.h"
#include "markerStyleTextEvaluator.h"
#include "pdmvInit.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchTableUnits())
        return 1;
    // The charts' script: each function gives the framework its table.
    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("displayFunctions.lua")));
    if (!script.open(QIODevice::WriteOnly))
        return 1;
    script.write("function StatsDisplay() return {} end\nfunction BoxplotDisplay() return {} end\n");
    script.close();
    QString error;
    if (!PdmvInit(dir.path(), &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    MarkerTestProject p;
    // Real layer styles, as the program's (the fixture's stand-in gives none to draw).
    MarkerStyleTextEvaluator styles;
    PdmStyleTextEvaluator::install(&styles);
    const PdmSharedCurveGroup group = benchGroup(&p.dm);
    p.w1->addCurveGroup(PdmCurveGroupHandle(group), p.w1);
    const QList<PdmSharedCurve> curves = group->curveList();

    std::unique_ptr<DisplayViewerCurveStatsGraphWidget> graph;
    const qint64 openNs = benchBestOf(3, [&] {
        graph.reset();
        graph = std::make_unique<DisplayViewerCurveStatsGraphWidget>(p.project, &p.dm, p.markers.get(), nullptr, curves,
                                                                     QVariantMap());
        graph->resize(1000, 700);
        graph->show();
        QApplication::processEvents();
    });
    std::printf("histogram viewer, %d charts of %d samples opened: %.1f ms (%s 1000 ms)\n", graph->chartCount(), kRows,
                openNs / 1e6, openNs < 1000000000 ? "under" : "OVER");
    int tab = 0;
    const qint64 switchNs = benchBestOf(10, [&] {
        tab = (tab + 1) % graph->tabWidget()->count();
        graph->tabWidget()->setCurrentIndex(tab);
        QApplication::processEvents();
    });
    std::printf("tab switch: %.2f ms (%s 50 ms)\n", switchNs / 1e6, switchNs < 50000000 ? "under" : "OVER");

    // 30 layers of 500 m each over the curve's depths (below sea level; W1's table is 30 m up).
    for (int i = 0; i < 30; ++i)
        p.layer(QStringLiteral("L%1").arg(i), QStringLiteral("L"), 1000.0 + 500.0 * i, 1500.0 + 500.0 * i);
    std::unique_ptr<DisplayViewerBoxplotWidget> boxplot;
    const qint64 boxNs = benchBestOf(3, [&] {
        boxplot.reset();
        boxplot = std::make_unique<DisplayViewerBoxplotWidget>(p.project, p.markers.get(), &p.dm, nullptr,
                                                               QList<PdmSharedCurve>{curves.first()}, QVariantMap());
        boxplot->resize(1000, 700);
        boxplot->show();
        QApplication::processEvents();
    });
    std::printf("box-plot viewer, one curve split over %d layers opened: %.1f ms (%s 300 ms)\n",
                boxplot->statsData()->count(), boxNs / 1e6, boxNs < 300000000 ? "under" : "OVER");

    struct Dialog
    {
        const char *what;
        DisplayViewerCurveStatsBase *viewer;
        bool boxplot;
    };
    for (const Dialog &d : {Dialog{"histogram", graph.get(), false}, Dialog{"box-plot", boxplot.get(), true}}) {
        const qint64 dialogNs = benchBestOf(3, [&] {
            DisplayViewerCurveStatsDlg dialog(d.viewer->statsData(), p.markers.get(), nullptr, d.boxplot, d.boxplot,
                                              d.viewer->workDatum());
            dialog.show();
            QApplication::processEvents();
        });
        std::printf("settings dialog of the %s viewer (%d objects) opened: %.1f ms (%s 200 ms)\n", d.what,
                    d.viewer->statsData()->count(), dialogNs / 1e6, dialogNs < 200000000 ? "under" : "OVER");
    }
    graph.reset();
    boxplot.reset();
    PdmStyleTextEvaluator::install(nullptr);
    return 0;
}
