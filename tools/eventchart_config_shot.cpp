// The event chart viewer of a fixture model with its "Configurar gráfico..." dialog open on the
// page "Importação", for screenshots: eventchart_config_shot [--lithology] [--grab out.png].
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingEventChartConfigDlg.h"
#include "displayViewerModelingEventChartWidget.h"
#include "lithologyManagerBase.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvInit.h"

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int grabAt = args.indexOf(QStringLiteral("--grab"));
    // Stays empty when --grab is missing or has no file after it; no picture is then taken.
    const QString grab = grabAt >= 0 && grabAt + 1 < args.size() ? args.at(grabAt + 1) : QString();
    QString error;
    // The display setup runs only if the units have loaded, and either failure ends the program
    // with its reason in error.
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    BmTstEventModel model =
        bmTstMakeEventModel(QStringLiteral("modelo"),
                            {{1, QStringLiteral("Folhelho"), QStringLiteral("Rocha Geradora"), 130, 110,
                              PdmDefaultNaValue, QString()},
                             {2, QStringLiteral("Arenito"), QStringLiteral("Rocha Reservatório"), 12.5, 3.25,
                              PdmDefaultNaValue, QString()}});
    // Declared before the viewer, like the model: locals are destroyed in reverse order, so the
    // objects behind the viewer's pointers outlive it.
    LithologyManagerBase catalogue;
    lithologyFillCatalogue(&catalogue);
    DisplayViewerModelingEventChartWidget viewer(PdmSharedProject(), model.dm.get(), &catalogue,
                                                 QStringLiteral("modelo"), model.events, model.stratigraphy,
                                                 QVariantList{QStringLiteral("2;7")});
    viewer.resize(800, 500);
    viewer.show();
    if (viewer.display() && args.contains(QStringLiteral("--lithology")))
        viewer.display()->userChangedStyle(false);
    // Runs once app.exec() has started, so the viewer can be laid out first. Capturing by
    // reference works because main's locals live until exec() returns.
    QTimer::singleShot(200, [&]() {
        // The dialog as the viewer opens it, with its own page in front.
        auto *dialog = new DisplayViewerModelingEventChartConfigDlg(&viewer, &viewer);
        // Without a display the import style is passed as false.
        dialog->setImportStyle(viewer.display() && viewer.display()->importStyleFromStratigraphy());
        if (auto *tabs = dialog->findChild<QTabWidget *>())
            tabs->setCurrentIndex(tabs->count() - 1);
        // show() returns at once, unlike exec(), so the grab below can still be scheduled.
        dialog->show();
        if (!grab.isEmpty()) {
            // Leaves the dialog 400 ms to be painted, so the picture is taken about 600 ms after
            // the start of the outer timer. The whole primary screen is saved, not just the
            // dialog.
            QTimer::singleShot(400, [&app, grab]() {
                QGuiApplication::primaryScreen()->grabWindow(0).save(grab);
                app.quit();
            });
        }
    });
    // Without --grab nothing here calls quit(), so the windows stay until the user closes them.
    return app.exec();
}
