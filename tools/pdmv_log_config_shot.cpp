// A synthetic well (depth track, GR in one log track, RHOB and NPHI in another) beside the log
// configuration dialog open on one tab (for screenshots):
// pdmv_log_config_shot [--tab limits|style|grids|colors|header|fill] [--large-font] [--grab out.png]. Without
// --grab the windows stay open; "fill" shows the fill dialog of GR beside the display.
#include "pdmvFillInfo.h"
#include "pdmvInit.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogFillConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvScrollCanvas.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTestWellScene.h"
#include "sglInit.h"
#include "sgAxe.h"
#include "sgLineSeries.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <memory>

#include <cstdio>

// Builds a synthetic well, shows it in three tracks and opens a dialog to its right, with the page
// and selected entry chosen by --tab. The units, Pdmv and Sgl are initialised before the scene is
// built, and the dialog works on the scene's display. Track 0 is the depth, track 1 holds GR alone
// and track 2 holds RHOB and NPHI, and the code below relies on these numbers. The windows are
// locals of main, which stays in the event loop until the screenshot timer or the user ends it.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SglInit();
    const QStringList args = QApplication::arguments();
    const int grab = int(args.indexOf(QStringLiteral("--grab")));
    // The option is ignored when it is the last argument, so out stays empty and no screenshot is
    // taken.
    const QString out = grab > 0 && grab + 1 < args.size() ? args.at(grab + 1) : QString();
    const int tabArg = int(args.indexOf(QStringLiteral("--tab")));
    // "limits" has no branch below: it, like an unknown name, leaves the dialog on the page it
    // opens with.
    const QString tab = tabArg > 0 && tabArg + 1 < args.size() ? args.at(tabArg + 1) : QStringLiteral("limits");
    // Set before the scene and the dialogs exist, so they are created with the larger font.
    if (args.contains(QStringLiteral("--large-font"))) {
        QFont font = QApplication::font();
        font.setPointSize(12);
        QApplication::setFont(font);
    }

    PdmvTstWellOptions options;
    // 200 rows in steps of 1.0 from 1000 end near 1200, which matches the range 1000 to 1200 given
    // to the scene.
    options.rows = 200;
    options.step = 1.0;
    options.top = 1000.0;
    PdmvTstWell well = pdmvTstMakeWell(options);
    PdmvTestWellScene scene;
    scene.well = well.well;
    // The chain stops at the first failure, so logs are added only to a scene that was built, and
    // error holds the text of the step that failed.
    if (!scene.build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"), QStringLiteral("LogTrack")}, 420, 700,
                     &error, 1000, 1200)
        || !scene.addLogs(1, {well.gr}, 50, &error) || !scene.addLogs(2, {well.rhob, well.nphi}, 60, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    scene.scroll->move(10, 10);
    PdmvLogConfigDlg dialog(scene.display, nullptr, 2, QStringList{QStringLiteral("Formação")});
    if (tab == QStringLiteral("grids")) {
        dialog.tabWidget->setCurrentWidget(dialog.gridsTab);
        // Relies on the tree having at least two top-level entries, the second with two children.
        dialog.gridsTree->setCurrentItem(dialog.gridsTree->topLevelItem(1)->child(1));
    }
    if (tab == QStringLiteral("style")) {
        dialog.tabWidget->setCurrentWidget(dialog.styleTab);
        // Counted from the end, so it follows the last top-level entry however many come before
        // it.
        dialog.styleTree->setCurrentItem(dialog.styleTree->topLevelItem(dialog.styleTree->topLevelItemCount() - 1)->child(0));
    }
    if (tab == QStringLiteral("colors")) {
        dialog.tabWidget->setCurrentWidget(dialog.colorsTab);
        dialog.colorsTree->setCurrentItem(dialog.colorsTree->topLevelItem(1));
    }
    // Declared outside the branch so that both live through the event loop. The dialog gets a
    // plain pointer to the fill, so the fill comes first here and is destroyed after it.
    std::unique_ptr<PdmvFillInfo> fill;
    std::unique_ptr<PdmvLogFillConfigDlg> fillDialog;
    const QList<SgLineSeries *> others;
    if (tab == QStringLiteral("fill")) {
        const QSharedPointer<PdmvLogTrack> log = scene.display->track(1).objectCast<PdmvLogTrack>();
        // GR is the only log on track 1, so the front series of its first axis is GR. A wrong
        // track or series type turns into null and passes down to the single check on source.
        auto *series = log ? dynamic_cast<SgLineSeries *>(log->yAxe(0)->series().front()) : nullptr;
        auto *source = series ? dynamic_cast<PdmvLogDataSrc *>(series->data()) : nullptr;
        if (!source) {
            std::fprintf(stderr, "no GR series\n");
            return 1;
        }
        fill = std::make_unique<PdmvFillInfo>(series->fillObject());
        fillDialog = std::make_unique<PdmvLogFillConfigDlg>(well.well, fill.get(), source, &others, nullptr);
        fillDialog->fillModeCmb->setCurrentIndex(1);
        fillDialog->filterModeCmb->setCurrentIndex(7);
        fillDialog->filterVal1Led->setText(QStringLiteral("50"));
        fillDialog->filterVal2Led->setText(QStringLiteral("150"));
        // findText gives -1 when there is no GR entry, which would leave the box with nothing
        // selected.
        fillDialog->filterCurCmb->setCurrentIndex(fillDialog->filterCurCmb->findText(QStringLiteral("GR")));
        fillDialog->styleModeCmb->setCurrentIndex(1);
        fillDialog->hatchPatternCmb->setCurrentIndex(9);
        fillDialog->frontColorPicker->setCurrentColor(QColor(200, 160, 0));
        fillDialog->tranparencySlider->setValue(25);
        fillDialog->move(460, 10);
        fillDialog->show();
    }
    if (tab == QStringLiteral("header")) {
        dialog.tabWidget->setCurrentWidget(dialog.headerTab);
        dialog.headerTree->setCurrentItem(dialog.headerTree->topLevelItem(dialog.headerTree->topLevelItemCount() - 1)->child(0));
    }
    dialog.move(460, 10);
    // With "fill" the main dialog is built but stays hidden, since both dialogs use the same
    // position.
    if (!fillDialog)
        dialog.show();
    if (!out.isEmpty()) {
        // The delay lets the windows be painted first. Window 0 stands for the whole screen, so
        // the display and the dialog land in one picture.
        QTimer::singleShot(1500, [&] {
            QApplication::primaryScreen()->grabWindow(0).save(out);
            QApplication::quit();
        });
    }
    return app.exec();
}
