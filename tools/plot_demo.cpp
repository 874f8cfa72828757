// The basin-modelling x-y plot of a fixture model in one window (until the modelling plot
// viewers host it): plot_demo [--curve NAME]... [--grab out.png]; by default the layer
// temperatures of the three-layer model against age, with the curve legend.
#include "bmGeohistoryFixture.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvPlotDisplay.h"
#include "sglInit.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("curve"), QStringLiteral("a curve to plot (repeatable)"), QStringLiteral("name")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("save the window as PNG and quit"), QStringLiteral("file")});
    parser.process(app);

    QString error;
    // The units come first, and || skips PdmvInit when they fail, so error holds the message of
    // the step that failed.
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SglInit();
    const BmTstGeohistory model = bmTstThreeLayerModel();
    QStringList curves = parser.values(QStringLiteral("curve"));
    if (curves.isEmpty())
        curves << QStringLiteral("Temperature");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("plot_demo"));
    auto *canvas = new PdmvCanvas(&window);
    window.setCentralWidget(canvas);
    window.resize(1000, 640);
    PdmvGraphic host(canvas);
    // The plot is declared after the window and the host, so it is destroyed before both of them.
    std::unique_ptr<PdmvPlotDisplay> plot(host.createPlotDisplay(
        model.geohistory, curves, QStringLiteral("Modelo de três camadas"), nullptr, &error));
    if (!plot) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    plot->buildLegend();
    window.menuBar()->addMenu(QStringLiteral("Gráfico"))->addAction(plot->configAction());
    window.show();
    // The layout is done again after show(), when the canvas has the size that the window gives
    // it.
    host.relayout();

    const QString grab = parser.value(QStringLiteral("grab"));
    if (!grab.isEmpty()) {
        // The wait of 500 ms lets the event loop paint the window before it is grabbed. The lambda
        // holds references to window, grab and app, which live in main until exec() has returned.
        // Without --grab no timer is set and the window stays until the user closes it.
        QTimer::singleShot(500, &window, [&]() {
            window.grab().save(grab);
            app.quit();
        });
    }
    return app.exec();
}
