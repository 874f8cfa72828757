// The burial-history chart of the synthetic three-layer basin model in one window, over the
// shipped lithology catalogue (until the basin-modelling viewer hosts it):
// histo_demo [--reference 0|1|2] [--grab out.png].
#include "bmGeohistoryFixture.h"
#include "lithologyShippedFixture.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "pdmvInit.h"
#include "pdmvPatternBinding.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sglInit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("reference"), QStringLiteral("vertical reference (0, 1, 2)"), QStringLiteral("n"),
                      QStringLiteral("1")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("save the window as PNG and quit"), QStringLiteral("file")});
    parser.process(app);

    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SglInit();
    PdmvPatternBinding::install();
    TstShipped shipped;
    if (!shipped.setUp(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const BmTstGeohistory model = bmTstThreeLayerModel();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("histo_demo"));
    auto *canvas = new PdmvCanvas(&window);
    window.setCentralWidget(canvas);
    window.resize(1200, 760);
    PdmvGraphic host(canvas);
    std::unique_ptr<PdmvHistoDisplay> chart(host.createHistoDisplay(
        QStringLiteral("modelo"), model.layerOutput, model.geohistory, shipped.manager.get(), &error));
    if (!chart) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    chart->setVerticalReference(parser.value(QStringLiteral("reference")).toInt());
    window.show();
    host.relayout();

    const QString grab = parser.value(QStringLiteral("grab"));
    if (!grab.isEmpty()) {
        QTimer::singleShot(500, &window, [&]() {
            window.grab().save(grab);
            app.quit();
        });
    }
    return app.exec();
}
