/*
 * Applies the view options to a multi-well viewer that is already open, one block per option, in
 * the order of the code and not of the command line. The order matters: the rubber band is
 * measured on the layout that the scale and the fixed header leave, scrolling follows both zooms,
 * and the saved image comes last. A block whose option is absent is skipped. The first block that
 * fails returns false, and what earlier blocks changed stays in the display.
 */
#include "multiWellViewDemo.h"

#include "imageFixture.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmImageManager.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellActionsController.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvSaveImage.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleManager.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvTrack.h"
#include "pdmvWellTaskZoom.h"
#include "pdmWell.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgtTaskManagerBase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>

namespace {

// The value is whatever argument follows the name, even another option. A missing name, or a name
// at the end of the list, gives an empty string, which the callers take as "not asked for".
QString demoViewArg(const QStringList &args, const QString &name)
{
    const int i = int(args.indexOf(name));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

} // namespace

bool multiWellViewDemo(DisplayViewerMultiWellWidget *viewer, const QStringList &args, PdmfmImageManager *images,
                       QString *message)
{
    PdmvMultiWellDisplay *display = viewer ? viewer->multiWellDisplay().data() : nullptr;
    if (!display) {
        *message = QStringLiteral("no multi-well display");
        return false;
    }
    PdmvGraphic *host = viewer->graphic();
    auto *manager = dynamic_cast<SgtTaskManagerBase *>(host->graphic()->taskManager());
    // May be null: the steps that need the zoom task test it themselves, so the other options
    // still work without it.
    auto *zoom = manager ? dynamic_cast<PdmvWellTaskZoom *>(manager->taskFor(3)) : nullptr;
    const QString imageFile = demoViewArg(args, QStringLiteral("--image"));
    if (!imageFile.isEmpty()) {
        display->setImageManager(images);
        // Between 1300 and 1500 m in the display's datum, the picture whole.
        const QString id = tstImportImage(images, imageFile, display->well(0), message);
        if (id.isEmpty())
            return false;
        tstPlaceImage(images, id, 1300, 1500, QStringLiteral("m"), display->styleManager()->indexWorkDatum().datum());
        // Captures id by value, since the display can call the chooser after this block has ended.
        display->setImageChooser([id](const PdmSharedWell &, const QStringList &) { return QStringList({id}); });
        // The images are updated only once the track exists, at the same position 1 of well 0.
        if (!display->addTrack(0, QStringLiteral("ImageTrack"), 1) || !display->updateTrackImages(0, 1)) {
            *message = QStringLiteral("the image was not shown");
            return false;
        }
    }
    // --backup: the first well's GR goes on past 90 gAPI on a backup scale up to 170, as its
    // curve style would ask; the header then shows both scales.
    if (args.contains(QStringLiteral("--backup"))) {
        const QList<PdmvMultiWellDisplay::SharedTrack> logs = display->trackListByType(0, PdmvTrack::LogType);
        auto *log = logs.isEmpty() ? nullptr : qobject_cast<PdmvLogTrack *>(logs.first().data());
        if (!log || log->numYAxes() == 0) {
            *message = QStringLiteral("no log track in the first well");
            return false;
        }
        log->setLogAxeBackup(log->yAxe(0), true, 90, 170);
        host->relayout();
    }
    // Missing or non-numeric text converts to 0, so it is skipped without a message; 500 asks for
    // 1:500.
    const int scale = demoViewArg(args, QStringLiteral("--zoom")).toInt();
    if (scale > 0 && (!zoom || !zoom->zoomToScale(scale))) {
        *message = QStringLiteral("no zoom to 1:%1").arg(scale);
        return false;
    }
    if (args.contains(QStringLiteral("--fixed-header"))) {
        // setChecked() emits toggled() but not triggered(), so the request is made by the direct
        // call below.
        viewer->fixedHeaderAction()->setChecked(true);
        viewer->fixedHeaderTrackRequested();
    }
    // --band-zoom A,B: a rubber band over the tracks from A % to B % of their height (from the top).
    const QStringList band = demoViewArg(args, QStringLiteral("--band-zoom")).split(QLatin1Char(','));
    // Splitting an empty string gives one empty part, so an absent option fails this test too.
    if (band.size() == 2) {
        auto *plot = dynamic_cast<SgPlotArea *>(host->graphic()->findArea("generalPlotAreaOverlay"));
        if (!zoom || !plot) {
            *message = QStringLiteral("no rubber band zoom");
            return false;
        }
        // Brings the layout up to date before the plot's device rectangle is read.
        host->relayout();
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        // Device rows grow upwards.
        const int top = y2 - int((y2 - y1) * band.at(0).toDouble() / 100.0);
        // With y1 = 100, y2 = 900 and a band of 25,75, top is 900 - 200 = 700 and bottom 900 - 600
        // = 300, so top is the larger number.
        const int bottom = y2 - int((y2 - y1) * band.at(1).toDouble() / 100.0);
        double first = 0, last = 0;
        std::vector<double> values;
        // These two calls only find the index values printed below; the zoom itself takes the
        // device rows.
        plot->processEvent((x1 + x2) / 2, top, &first, &values, host->graphic()->painter());
        plot->processEvent((x1 + x2) / 2, bottom, &last, &values, host->graphic()->painter());
        std::printf("band zoom from %.2f to %.2f\n", first, last);
        zoom->zoomToDeviceRect(plot, x1, x2, top, bottom);
    }
    const QString scroll = demoViewArg(args, QStringLiteral("--scroll"));
    // The scroll bar clamps the value to its range, so a large number goes to the end.
    if (!scroll.isEmpty())
        host->scrollCanvas()->verticalScrollBar()->setValue(scroll.toInt());
    const QString saved = demoViewArg(args, QStringLiteral("--save-image"));
    if (!saved.isEmpty()) {
        PdmvMultiWellActionsController controller(host);
        controller.setDisplay(display);
        // Queued before toolsSnapshot(), because the save dialog's modal loop holds that call
        // until this answer closes it.
        QTimer::singleShot(0, [saved]() {
            auto *dialog = qobject_cast<pdmvSaveImage *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->findChild<QLineEdit *>(QStringLiteral("localLineEdit"))->setText(saved);
            dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        });
        controller.toolsSnapshot();
        std::printf("saved %s; header still fixed: %s\n", qPrintable(saved), display->fixedHeader() ? "yes" : "no");
    }
    return true;
}
