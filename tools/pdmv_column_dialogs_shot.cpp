// A multi-well display of three synthetic wells beside "Gerenciar colunas" or "Gerenciar Perfis",
// or the column well's layer column beside "Configuração de camadas" (for screenshots):
// pdmv_column_dialogs_shot [--dialog columns|logs|layers|datum|lithology] [--grab out.png]. The columns dialog
// has "Aplicar em todos os poços" checked and a log track inserted in every well; the logs dialog
// opens on that track after RHOB and NPHI were added; the layer dialog shows its "Camadas" tab
// after sub-columns, vertical names, SIT and SET were switched on; "Editar Datum" opens on the
// three wells and "Seleção de Curva de Litologia" on two lithology curves of the column well.
// Without --grab the windows stay open.
#include "pdmvColumnDisplay.h"
#include "pdmvColumnDlgScene.h"
#include "pdmvConfigLayerTypes.h"
#include "pdmvDatumEditDlg.h"
#include "pdmvLithologyCurveDlg.h"
#include "zornaTestUnits.h"

#include "pdmvInit.h"
#include "pdmvLogColumnConfigurationDlg.h"
#include "pdmvTrackColumnsConfigurationDlg.h"
#include "sglInit.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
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
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    const QStringList args = QApplication::arguments();
    const int grab = int(args.indexOf(QStringLiteral("--grab")));
    const QString out = grab > 0 && grab + 1 < args.size() ? args.at(grab + 1) : QString();
    const int dialogArg = int(args.indexOf(QStringLiteral("--dialog")));
    const QString which =
        dialogArg > 0 && dialogArg + 1 < args.size() ? args.at(dialogArg + 1) : QStringLiteral("columns");

    if (which == QStringLiteral("lithology")) {
        static PdmvColumnWell column;
        const PdmSharedCurveGroup first = column.intervalGroup("LITO_A", {100, 200}, {200, 300});
        const PdmSharedCurveGroup second = column.intervalGroup("LITO_B", {100, 200}, {200, 300});
        static PdmvLithologyCurveDlg chooser(
            {column.numericCurve(first, "LITO_A", "LithologyInternalCode", {1, 2}),
             column.numericCurve(second, "LITO_B", "LithologyInternalCode", {3, 5})});
        chooser.move(40, 40);
        chooser.show();
        if (!out.isEmpty()) {
            QTimer::singleShot(1500, [&] {
                QApplication::primaryScreen()->grabWindow(0).save(out);
                QApplication::quit();
            });
        }
        return app.exec();
    }
    if (which == QStringLiteral("layers")) {
        static PdmvColumnWell column;
        pdmvColumnSynthetic(column);
        column.layer(QStringLiteral("OV1"), QStringLiteral("A"), 115, 140, pdmvColumnFill(200, 200, 250));
        column.layer(QStringLiteral("OV2"), QStringLiteral("B"), 120, 150, pdmvColumnFill(250, 200, 200));
        static PdmvColumnDisplay shown;
        if (!shown.build(column, {"DepthTrack", "LayerTrack", "MarkerTrack"}, 100, 400, QSize(420, 760), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        shown.display->setTrackSize(1, 60);
        shown.canvas->move(0, 0);
        static PdmvConfigLayerTypes layers(shown.host.get(), {column.well}, 0, {shown.display->track(1)},
                                           {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        layers.showSubcolumnsChk->setChecked(true);
        layers.verticalNamesSelectAllBtn->click();
        layers.layerOverlapInsideChk->setChecked(true);
        layers.layerOverlapOutsideChk->setChecked(true);
        layers.tabWidget->setCurrentIndex(2);
        shown.render();
        layers.move(440, 40);
        layers.show();
        if (!out.isEmpty()) {
            QTimer::singleShot(1500, [&] {
                QApplication::primaryScreen()->grabWindow(0).save(out);
                QApplication::quit();
            });
        }
        return app.exec();
    }

    PdmvColumnDlgScene scene;
    if (!scene.build(3, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    scene.canvas->resize(1260, 700);
    scene.canvas->move(0, 0);
    scene.canvas->show();
    PdmvTrackColumnsConfigurationDlg columns(scene.display);
    columns.applyAllChkBox->setChecked(true);
    columns.insertTrackOfKind(QStringLiteral("LogTrack"));
    std::unique_ptr<PdmvLogColumnConfigurationDlg> logs;
    if (which == QStringLiteral("logs")) {
        scene.display->setSelectedWell(0);
        logs = std::make_unique<PdmvLogColumnConfigurationDlg>(
            scene.display, scene.display->track(0, 3).objectCast<PdmvLogTrack>(), true);
        for (const QString &name : {QStringLiteral("RHOB"), QStringLiteral("NPHI")}) {
            for (int row = 0; row < logs->logAvailableWidget->rowCount(); ++row) {
                if (logs->logAvailableWidget->item(row, 0)->text() == name) {
                    logs->logAvailableWidget->setCurrentCell(row, 0);
                    logs->mpSelectLogBtn->click();
                    break;
                }
            }
        }
        logs->logSelectedWidget->setCurrentCell(1, 0);
        logs->move(720, 60);
        logs->show();
    } else if (which == QStringLiteral("datum")) {
        static PdmvDatumEditDlg datum(scene.display, nullptr, nullptr);
        datum.move(720, 60);
        datum.show();
    } else {
        columns.tracksListWidget->setCurrentRow(3);
        columns.move(900, 60);
        columns.show();
    }
    scene.host->relayout();
    if (!out.isEmpty()) {
        QTimer::singleShot(1500, [&] {
            QApplication::primaryScreen()->grabWindow(0).save(out);
            QApplication::quit();
        });
    }
    return app.exec();
}
