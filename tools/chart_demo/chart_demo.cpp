// The histogram and the box plot of one curve of a LAS file over the whole well, each in a window
// of its own, built from the shipped display script as the statistics viewers build them:
// chart_demo [--las file] [--curve GR] [--bins N] [--config] [--grab out.png]. With --config the
// box plot's "Configurar gráfico..." opens on its "Marcadores" page; with --grab the screen is
// saved and the program ends.
#include "lasGroupFixture.h"
#include "zornaTestUnits.h"

#include "pdmvAxeMarkerList.h"
#include "pdmvBoxPlotDisplayConfigDlg.h"
#include "pdmvBoxplotDisplay.h"
#include "pdmvCanvas.h"
#include "pdmvChartTipTasks.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvStatsDisplay.h"
#include "pdmvTaskManagerBase.h"
#include "pdmxuCurveStatistics.h"
#include "sgGraphic.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

// Draws two charts of one curve from a single shared statistics object. main loads the units and
// the display configuration, reads the curve from the file, computes the statistics, and then
// builds each chart in the same order: canvas, host, display, settings, reset. The canvases are
// shown before their hosts are laid out, and the displays are torn down before their hosts. The
// helper below returns the argument after an option's name, or the fallback if the option is
// absent or comes last.
QString chartDemoOption(const QStringList &args, const char *name, const QString &fallback)
{
    const int at = int(args.indexOf(QLatin1String(name)));
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Has to follow the QApplication, which on Unix takes over the user's locale. With a decimal
    // comma in force, C number parsing would stop at the point and read "1.5" as 1.
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = QApplication::arguments();
    const QString las = chartDemoOption(args, "--las", QStringLiteral(ZORNA_TEST_DATA "/pdmv/twentyCurves.las"));
    const QString name = chartDemoOption(args, "--curve", QStringLiteral("GR"));
    const int bins = chartDemoOption(args, "--bins", QStringLiteral("20")).toInt();
    const QString out = chartDemoOption(args, "--grab", QString());
    QString error;
    // The second call runs only if the units loaded, so error holds the message of whichever step
    // failed.
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PdmDataManager dm;
    PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("LAS")));
    const PdmSharedCurveGroup group = lasGroupFromFile(&dm, well, las, QStringLiteral("LAS"), &error);
    // A failed read gives a null group and so a null curve; one test then covers both failures,
    // and the message tells them apart.
    const PdmSharedCurve curve = group ? group->curve(name) : PdmSharedCurve();
    if (!curve) {
        std::fprintf(stderr, "%s\n", qPrintable(group ? QStringLiteral("no curve %1 in %2").arg(name, las) : error));
        return 1;
    }
    auto statistics =
        QSharedPointer<PdmxuCurveStatistics>::create(curve, PdmDepthVisualizationMode(), Unit(), Unit());
    statistics->setOutlierMode(PdmxuCurveStatistics::Iqr, 1.5);
    // Comes after the outlier mode is set and before the unit name and the quartile are read
    // further down.
    statistics->update();

    PdmvCanvas histogramCanvas;
    histogramCanvas.setWindowTitle(QStringLiteral("Histograma de %1").arg(name));
    histogramCanvas.resize(620, 460);
    histogramCanvas.move(10, 10);
    PdmvGraphic histogramHost(&histogramCanvas);
    // The host calls this function with itself and a Lua table to make the display. Holding the
    // statistics by value keeps them alive through the shared pointer.
    std::unique_ptr<PdmvDisplay> histogram(histogramHost.createStatsDisplay(
        [statistics](PdmvGraphic *host, LuaRef *table) { return new PdmvStatsDisplay(host, table, statistics); },
        &error));
    // The cast fits because the function above makes exactly this type; a null result stays null
    // and is caught next.
    auto *stats = static_cast<PdmvStatsDisplay *>(histogram.get());
    if (!stats) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    stats->setTitle(curve->name());
    stats->setSubtitle(QStringLiteral("Curva completa"));
    stats->setVAxeTitle(QStringLiteral("Frequência"));
    stats->setHAxeTitle(QStringLiteral("%1 (%2)").arg(curve->name(), statistics->unitName()));
    stats->setBinning(bins, 0.0, true, 0.0);
    stats->reset();
    SgGraphic *graphic = histogramHost.graphic();
    // Skipped if the task manager is of another type. The task is stored under 1 before
    // interaction 1 is chosen.
    if (auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(graphic->taskManager())) {
        tasks->setTask(1, new PdmvTaskStatsNone(graphic, graphic->painter(), statistics));
        tasks->setInteraction(1);
    }

    PdmvCanvas boxCanvas;
    boxCanvas.setWindowTitle(QStringLiteral("Boxplot de %1").arg(name));
    boxCanvas.resize(620, 300);
    // The windows are placed so as not to cover each other: the histogram's area ends at 10 + 460
    // = 470, so this one starts at 490, and the dialog starts at 650, right of 10 + 620 = 630.
    boxCanvas.move(10, 490);
    PdmvGraphic boxHost(&boxCanvas);
    // Passed by address to the display and to reset, so it is declared before the display and
    // outlives it.
    const QList<PdmvBoxplotDisplay::Statistics> list{statistics};
    std::unique_ptr<PdmvDisplay> boxplot(boxHost.createBoxplotDisplay(
        [&list](PdmvGraphic *host, LuaRef *table) {
            return new PdmvBoxplotDisplay(host, table, &list, nullptr, nullptr, nullptr, nullptr);
        },
        {}, &error));
    auto *box = static_cast<PdmvBoxplotDisplay *>(boxplot.get());
    if (!box) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    box->initTasks();
    // The position comes from the computed third quartile, so the marker lies within the data of
    // whatever curve was chosen.
    box->horizontalMarkers()->addMarker(QStringLiteral("Corte"), 0, true, true, false,
                                        statistics->value(PdmxuCurveStatistics::Quartile3, true),
                                        statistics->value(PdmxuCurveStatistics::Quartile3, true));
    box->reset(&list, nullptr);

    histogramCanvas.show();
    boxCanvas.show();
    histogramHost.relayout();
    boxHost.relayout();
    // Declared outside the block because show() returns at once and the dialog must live through
    // the event loop.
    std::unique_ptr<pdmvBoxPlotDisplayConfigDlg> dialog;
    if (args.contains(QStringLiteral("--config"))) {
        dialog = std::make_unique<pdmvBoxPlotDisplayConfigDlg>(box, box->horizontalMarkers(), nullptr, &boxCanvas,
                                                               Qt::Window);
        // The page wanted is the last one: with four tabs the index is 3.
        if (auto *tabs = dialog->configWidget())
            tabs->setCurrentIndex(tabs->count() - 1);
        dialog->resize(620, 520);
        dialog->move(650, 10);
        dialog->show();
    }
    if (!out.isEmpty()) {
        // A second and a half lets all the windows paint. Window id 0 stands for the whole screen,
        // so the separate windows land in one picture.
        QTimer::singleShot(1500, &app, [&] {
            QScreen *screen = QGuiApplication::primaryScreen();
            if (!screen || !screen->grabWindow(0).save(out))
                std::fprintf(stderr, "could not save %s\n", qPrintable(out));
            app.quit();
        });
    }
    const int code = app.exec();
    // The dialog goes first, as it was given pointers to the box plot and its marker list; it also
    // leaves its parent canvas, which would otherwise delete it. The displays follow while their
    // hosts and canvases still exist.
    dialog.reset();
    boxplot.reset();
    histogram.reset();
    return code;
}
