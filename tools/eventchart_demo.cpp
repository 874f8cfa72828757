// The petroleum-system event chart of a five-layer fixture model in one window, with the
// mouse and zoom tasks and the item dialog as the basin-modelling viewer will use them (until
// that viewer hosts the chart): a double click edits the bar under the cursor or creates one;
// Ctrl+Z and Ctrl+Y undo and redo. eventchart_demo [--edit] [--grab out.png]; --edit opens
// "Editar item" on the reservoir bar.
#include "bmGeohistoryFixture.h"
#include "lithologyShippedFixture.h"
#include "zornaTestUnits.h"

#include "pdmuUndoManager.h"
#include "pdmvCanvas.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvEventChartItem.h"
#include "pdmvEventChartItemEditDlg.h"
#include "pdmvEventChartTasks.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvPatternBinding.h"
#include "pdmvTaskManagerBase.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTextArea.h"
#include "sglInit.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// What the viewer does on a double click: edit the bar there, or describe a new one in the
// clicked row at the clicked age. The dialog's item dies in the commit, so nothing touches it
// after userChangedData or userDeletedData.
void eventChartDemoEdit(PdmvEventChartDisplay *chart, LithologyManagerBase *lithologies, QWidget *parent,
                        double xw, double yw, int x, int y, QDialog **shown = nullptr)
{
    // The result picks the mode for the whole function: a bar under the cursor is edited, and null
    // means that a new one is described. The same pointer goes to the dialog and is tested again
    // after it closes.
    PdmvEventChartItem *item = chart->itemAt(xw, yw);
    PdmvEventChartItemEditDlg dlg(parent, x, y, lithologies, item);
    bool deleted = false;
    // The handler runs while exec() below is still on the stack, so capturing the local flag by
    // reference is valid. The flag takes the chart's answer, so it turns true only if
    // userDeletedData reports success.
    QObject::connect(&dlg, &PdmvEventChartItemEditDlg::itemDeleted, chart, [&](PdmvEventChartItem *gone) {
        deleted = chart->userDeletedData(gone);
    });
    if (item) {
        dlg.setWindowTitle(QObject::tr("Editar item"));
        pdmvFillEventChartItemDlg(&dlg, item);
    } else {
        dlg.setWindowTitle(QObject::tr("Criar item"));
        // The height of the click is taken as a fraction of eight equal rows. For example, 0.2
        // gives 1.6 and so row 1, while 1.0 gives 8, which the clamp brings back to the last row,
        // 7. A click below zero ends in row 0.
        dlg.comboElement->setCurrentIndex(std::clamp(int(yw * 8.0), 0, 7));
        // Only the begin age comes from the click, rounded to a whole number: 92.4 becomes 92. A
        // position left of age zero counts as 0. The end age is left for the user to fill in.
        dlg.spinAgeBegin->setValue(int(std::lround(std::max(0.0, xw))));
        dlg.btnDelete->hide();
    }
    // The address is published before exec() blocks, because a timer firing inside the dialog's
    // own event loop can reach the dialog only this way. It is cleared straight afterwards, since
    // the dialog is a local object and dies on return.
    if (shown)
        *shown = &dlg;
    const bool accepted = dlg.exec() == QDialog::Accepted;
    if (shown)
        *shown = nullptr;
    // The deletion is tested whatever result the dialog closed with: after a successful delete the
    // item pointer must not reach the edit branch below. A cancelled dialog leaves the chart as it
    // was.
    if (deleted || !accepted)
        return;
    // The dialog's values go into the item first and the chart is told second, so the commit sees
    // the finished edit.
    if (item) {
        pdmvApplyEventChartItemDlg(&dlg, item);
        chart->userChangedData();
        return;
    }
    // The new bar is complete, text position included, before userCreatedData hands it to the
    // chart. It is not deleted here, and the function does not touch it after that call.
    auto *created = new PdmvEventChartItem(dlg.name(), dlg.comboElement->currentIndex(), dlg.spinAgeBegin->value(),
                                           dlg.spinAgeEnd->value(), dlg.styleText(), true);
    created->setTextPosition(dlg.textPosition());
    chart->userCreatedData(created);
}

} // namespace

// Sets up the toolkits, builds the chart on the fixture model, adds the user's bars, then wires
// mouse, menu and timers. Locals are destroyed in reverse order, so the chart goes before its host
// graphic, the window and the lithology manager that it was given as a plain pointer. Keep the
// declarations in that order.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("edit"), QStringLiteral("open the item dialog on the reservoir bar")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("save the window as PNG and quit"), QStringLiteral("file")});
    parser.process(app);

    QString error;
    // The second call runs only if the first succeeds, so the message printed belongs to the step
    // that failed.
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
    const QList<BmTstStratLayer> layers = {
        {1, QStringLiteral("Folhelho Lagoa Feia"), QStringLiteral("Rocha Geradora"), 130, 115, 4, QString()},
        {2, QStringLiteral("Arenito Namorado"), QStringLiteral("Rocha Reservatório"), 100, 85, 1, QString()},
        {3, QStringLiteral("Sal Ariri"), QStringLiteral("Rocha Selante"), 115, 110, 7, QString()},
        {4, QStringLiteral("Marga Ubatuba"), QStringLiteral("Rocha Sobreposta"), 80, 0, PdmDefaultNaValue, QString()},
        {5, QStringLiteral("Embasamento"), QStringLiteral("Rocha Sotoposta"), 300, 140, PdmDefaultNaValue, QString()}};
    BmTstEventModel model = bmTstMakeEventModel(QStringLiteral("modelo"), layers);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("eventchart_demo"));
    auto *canvas = new PdmvCanvas(&window);
    window.setCentralWidget(canvas);
    window.resize(1100, 560);
    PdmvGraphic host(canvas);
    std::unique_ptr<PdmvEventChartDisplay> chart(host.createEventChartDisplay(
        QStringLiteral("modelo"), QVariant(), shipped.manager.get(), model.events, model.stratigraphy, &error));
    if (!chart) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    chart->titleArea()->setText("Carta de eventos do sistema petrolífero");
    chart->subtitleArea()->setText("Modelo 1-D");
    // A trap, migration and the critical moment, as the user adds them.
    chart->userCreatedData(new PdmvEventChartItem(QStringLiteral("Trapa estrutural"), 4, 90, 60, QString(), true));
    chart->userCreatedData(new PdmvEventChartItem(QStringLiteral("Geração e migração"), 5, 75, 40, QString(), true));
    // This bar gets a name of its own because its text position has to be set before the chart
    // receives it; the two above go in directly.
    auto *critical = new PdmvEventChartItem(QStringLiteral("Momento crítico"), 7, 45, 43, QString(), true);
    critical->setTextPosition(PdmvEventChartItem::TextRight);
    chart->userCreatedData(critical);

    // The viewer's tasks: the mouse task is the current one, the zoom task under its key.
    SgGraphic *graphic = host.graphic();
    // The cast gives null if the graphic has another kind of task manager. The uses of tasks
    // further down therefore test it, and the two menu modes then do nothing.
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(graphic->taskManager());
    auto *mouse = new PdmvTaskMouseEvent(static_cast<SgPlotArea *>(graphic->findArea("generalPlotAreaOverlay")),
                                         graphic->painter());
    // Null except while a dialog started through eventChartDemoEdit is running; the screenshot
    // timer uses it to close that dialog.
    QDialog *open = nullptr;
    // The task reports a list of heights for one click. The first is used, and a click with an
    // empty list is ignored. The chart is the context object, so the connection ends when the
    // chart is destroyed.
    QObject::connect(mouse, &PdmvTaskMouseEvent::mouseDoubleClicked, chart.get(),
                     [&](double xw, std::vector<double> yw, int x, int y) {
                         if (!yw.empty())
                             eventChartDemoEdit(chart.get(), shipped.manager.get(), &window, xw, yw.front(), x, y,
                                                &open);
                     });
    if (tasks) {
        // setTask ties each task to an interaction mode, and setInteraction chooses the mode in
        // force. The menu entries below switch modes without creating tasks again.
        tasks->setTask(Sg::IM_TIP, mouse);
        tasks->setTask(Sg::IM_ZOOM_IN, new PdmvEventChartTaskZoom(&host, graphic->painter()));
        tasks->setInteraction(Sg::IM_TIP);
    }
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("Editar"));
    QAction *undo = PdmuUndoManager::instance()->undoStack()->createUndoAction(&window, QStringLiteral("Desfazer"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = PdmuUndoManager::instance()->undoStack()->createRedoAction(&window, QStringLiteral("Refazer"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    QAction *zoom = edit->addAction(QStringLiteral("Zoom"));
    QObject::connect(zoom, &QAction::triggered, &window, [&]() {
        if (tasks)
            tasks->setInteraction(Sg::IM_ZOOM_IN);
    });
    QAction *pick = edit->addAction(QStringLiteral("Editar eventos"));
    QObject::connect(pick, &QAction::triggered, &window, [&]() {
        if (tasks)
            tasks->setInteraction(Sg::IM_TIP);
    });
    window.show();
    // Called after show(), when the window's layout has given the canvas its size.
    host.relayout();

    const QString grab = parser.value(QStringLiteral("grab"));
    if (parser.isSet(QStringLiteral("edit"))) {
        // The screenshot timer has to be started before the edit call, which blocks until the
        // dialog closes. It fires in the dialog's event loop about 600 ms later, saves the whole
        // screen because the dialog is a window of its own, rejects the dialog so that nothing is
        // committed, and quits.
        QTimer::singleShot(300, &window, [&]() {
            if (!grab.isEmpty())
                QTimer::singleShot(600, &window, [&]() {
                    QScreen *screen = QGuiApplication::primaryScreen();
                    screen->grabWindow(0).save(grab);
                    if (open)
                        open->reject();
                    app.quit();
                });
            // Stands in for a double click at age 92, which lies between the 100 and 85 of the
            // second layer, at height 0.2.
            eventChartDemoEdit(chart.get(), shipped.manager.get(), &window, 92.0, 0.2, 0, 0, &open);
        });
    } else if (!grab.isEmpty()) {
        QTimer::singleShot(500, &window, [&]() {
            window.grab().save(grab);
            app.quit();
        });
    }
    return app.exec();
}
