// A synthetic well (depth track, GR in one log track, RHOB and NPHI in another) beside the log
// configuration dialog open on one tab (for screenshots):
// pdmv_log_config_shot [--tab limits|style|grids|header] [--large-font] [--grab out.png]. Without --grab the
// windows stay open.
#include "pdmvInit.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvScrollCanvas.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTestWellScene.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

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
    const QString out = grab > 0 && grab + 1 < args.size() ? args.at(grab + 1) : QString();
    const int tabArg = int(args.indexOf(QStringLiteral("--tab")));
    const QString tab = tabArg > 0 && tabArg + 1 < args.size() ? args.at(tabArg + 1) : QStringLiteral("limits");
    if (args.contains(QStringLiteral("--large-font"))) {
        QFont font = QApplication::font();
        font.setPointSize(12);
        QApplication::setFont(font);
    }

    PdmvTstWellOptions options;
    options.rows = 200;
    options.step = 1.0;
    options.top = 1000.0;
    PdmvTstWell well = pdmvTstMakeWell(options);
    PdmvTestWellScene scene;
    scene.well = well.well;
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
        dialog.gridsTree->setCurrentItem(dialog.gridsTree->topLevelItem(1)->child(1));
    }
    if (tab == QStringLiteral("style")) {
        dialog.tabWidget->setCurrentWidget(dialog.styleTab);
        dialog.styleTree->setCurrentItem(dialog.styleTree->topLevelItem(dialog.styleTree->topLevelItemCount() - 1)->child(0));
    }
    if (tab == QStringLiteral("header")) {
        dialog.tabWidget->setCurrentWidget(dialog.headerTab);
        dialog.headerTree->setCurrentItem(dialog.headerTree->topLevelItem(dialog.headerTree->topLevelItemCount() - 1)->child(0));
    }
    dialog.move(460, 10);
    dialog.show();
    if (!out.isEmpty()) {
        QTimer::singleShot(1500, [&] {
            QApplication::primaryScreen()->grabWindow(0).save(out);
            QApplication::quit();
        });
    }
    return app.exec();
}
