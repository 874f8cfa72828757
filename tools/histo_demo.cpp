// The burial-history chart of the synthetic three-layer basin model in one window, over the
// shipped lithology catalogue (until the basin-modelling viewer hosts it):
// histo_demo [--reference 0|1|2] [--overlays] [--dialogs] [--no-panel] [--grab out.png]. The side panel sits
// beside the chart; the tool bar holds the fill menu, the overlay dialogs and the chart dialog.
#include "bmGeohistoryFixture.h"
#include "lithologyShippedFixture.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoControlWidget.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayOverlayDlg.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvInit.h"
#include "pdmvPatternBinding.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sglInit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QTimer>

#include <cstdio>
#include <memory>

// Builds the chart first, then the side panel that steers it, then the tool bar that borrows the
// panel's actions. Each step needs the one before it. The chart is declared after the host graphic
// and the lithology fixture, so it is destroyed before both.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    // Without the option the reference is 1. The text is converted with toInt() further down, so a
    // word that is not a number counts as 0.
    parser.addOption({QStringLiteral("reference"), QStringLiteral("vertical reference (0, 1, 2)"), QStringLiteral("n"),
                      QStringLiteral("1")});
    parser.addOption({QStringLiteral("overlays"), QStringLiteral("show Temperature isobands and EasyRo isolines")});
    parser.addOption({QStringLiteral("dialogs"), QStringLiteral("open the isoband and isoline dialogs of the overlays shown")});
    parser.addOption({QStringLiteral("no-panel"), QStringLiteral("start with the side panel hidden")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("save the window as PNG and quit"), QStringLiteral("file")});
    parser.process(app);

    QString error;
    // Units come first, and the display toolkit is started only if they load; both report through
    // the same string.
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
    auto *splitter = new QSplitter(&window);
    auto *canvas = new PdmvCanvas(splitter);
    splitter->addWidget(canvas);
    window.setCentralWidget(splitter);
    window.resize(1200, 760);
    PdmvGraphic host(canvas);
    // The chart works on the layer output and geohistory of the model above, which stays in scope
    // until main returns. A null result means failure, with the reason in error.
    std::unique_ptr<PdmvHistoDisplay> chart(host.createHistoDisplay(
        QStringLiteral("modelo"), model.layerOutput, model.geohistory, shipped.manager.get(), &error));
    if (!chart) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Set before the panel is created, because the panel takes its starting reference from the
    // chart.
    chart->setVerticalReference(parser.value(QStringLiteral("reference")).toInt());
    // The overlays are chosen by position, the first of the isobands and the last of the isolines.
    // Both lists must hold an entry, and a change in their order changes what this option shows.
    if (parser.isSet(QStringLiteral("overlays"))) {
        chart->isobandOverlays().first()->setIsobandsVisible(true);
        chart->isolineOverlays().last()->setIsolinesVisible(true);
    }
    // The panel as the basin-modelling viewer will host it.
    auto *panel = new PdmvHistoControlWidget(chart->verticalReference(), chart.get(), splitter);
    splitter->addWidget(panel);
    splitter->setSizes({900, 300});
    panel->setVisible(!parser.isSet(QStringLiteral("no-panel")));
    PdmvHistoDisplay *shown = chart.get();
    // Control runs from the panel to the chart: a new reference goes straight to the chart's
    // setter, while other display changes only ask for a redraw.
    QObject::connect(panel, &PdmvHistoControlWidget::verticalReferenceChanged, shown,
                     &PdmvHistoDisplay::setVerticalReference);
    QObject::connect(panel, &PdmvHistoControlWidget::displayChanged, shown, &PdmvHistoDisplay::redraw);
    QToolBar *tools = window.addToolBar(QStringLiteral("histo"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *toggle = tools->addAction(QStringLiteral("Painel"));
    toggle->setCheckable(true);
    toggle->setChecked(panel->isVisible());
    QObject::connect(toggle, &QAction::toggled, panel, &QWidget::setVisible);
    // These actions belong to the panel and are found by name, so the tool bar triggers the same
    // ones as the panel does. A renamed action has to be renamed here too.
    for (const char *name : {"fillAct", "isobandsConfigAct", "isolinesConfigAct"})
        tools->addAction(panel->action(name));
    QAction *configure = tools->addAction(QObject::tr("Configurar gráfico..."));
    // This dialog is opened by the chart itself, unlike the overlay dialogs, which come from the
    // panel.
    QObject::connect(configure, &QAction::triggered, shown, &PdmvHistoDisplay::openDisplayConfigDlg);
    window.show();
    host.relayout();
    if (parser.isSet(QStringLiteral("dialogs"))) {
        // The positions are relative to the window, so this comes after show(). Offsets of 60 and
        // 520 put the left edges of the two dialogs 460 pixels apart at the same height.
        panel->isobandsDialog()->move(window.x() + 60, window.y() + 80);
        panel->isobandsDialog()->show();
        panel->isolinesDialog()->move(window.x() + 520, window.y() + 80);
        panel->isolinesDialog()->show();
    }

    const QString grab = parser.value(QStringLiteral("grab"));
    if (!grab.isEmpty()) {
        // The delay lets the event loop draw the window first. grab() renders this window and its
        // child widgets only, so dialogs that are windows of their own are not in the picture.
        QTimer::singleShot(500, &window, [&]() {
            window.grab().save(grab);
            app.quit();
        });
    }
    return app.exec();
}
