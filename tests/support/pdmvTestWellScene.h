#ifndef PDMVTESTWELLSCENE_H
#define PDMVTESTWELLSCENE_H

// A single-well display of the real display scripts in a shown scroll canvas, drawn at 96 dpi,
// with the well task manager installed: the tracks are given by their insertion names, the well
// and its curves may be set before building, and logs added to log tracks after. Used by the
// tests, the benchmarks and pdmv_render. Needs PdmvInit of the configuration folder and the units.
// Header only: it needs the display library, which the support library does not link.

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellTaskManager.h"
#include "pdmvWellTaskZoom.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include "pdmvLogTrack.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSharedPointer>
#include <QStringList>
#include <QWindow>

#include <memory>
#include "hangGuard.h"
#include "platformOwnedPtr.h"

struct PdmvTestWellScene
{
    OwnedPtr<PdmvScrollCanvas> scroll;
    OwnedPtr<PdmvGraphic> host;
    QSharedPointer<PdmvWellDisplay> display;
    PdmvWellTaskManager *tasks = nullptr;
    // Set before build: the well served and its curves; scroll bars take no room unless asked.
    PdmSharedWell well;
    QList<PdmSharedCurve> curves;
    bool scrollBars = false;
    // The wrappers of the tracks given logs, which hold their sources.
    QList<PdmvWellDisplay::SharedTrack> logTracks;

    ~PdmvTestWellScene()
    {
        // The task holds the display: it lets it go before the graphic and its areas.
        if (tasks && tasks->trackTask())
            tasks->trackTask()->setWellDisplay(QSharedPointer<PdmvWellDisplay>());
        logTracks.clear();
        display.reset();
        host.reset();
        scroll.reset();
    }

    bool build(const QStringList &tracks, int width, int height, QString *error, double top = 1000,
               double bottom = 2000, const QString &unit = QStringLiteral("m"))
    {
        scroll.reset(new PdmvScrollCanvas);
        scroll->setFrameShape(QFrame::NoFrame);
        if (!scrollBars) {
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        scroll->resize(width, height);
        scroll->show();
        QElapsedTimer waited;
        waited.start();
        while (!(scroll->windowHandle() && scroll->windowHandle()->isExposed()) && waited.elapsed() < kTstHangGuardMs)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!scroll->windowHandle() || !scroll->windowHandle()->isExposed()) {
            *error = QStringLiteral("no window");
            return false;
        }
        host.reset(new PdmvGraphic(scroll.get()));
        if (!host->loadScript(QStringLiteral("displayFunctions.lua"), error))
            return false;
        host->graphic()->painter()->setResolution(96, 96);
        LuaEnv *env = host->luaEnv();
        {
            LuaStackGuard guard(env);
            QString list;
            for (const QString &t : tracks)
                list += QStringLiteral("'%1', ").arg(t);
            const QString code = QStringLiteral("SceneDisplay = SingleDisplay({title = 'Poço 1', top = %1, bottom = %2,"
                                                " unit = '%4', tracks = {%3}}) return SceneDisplay")
                                     .arg(top)
                                     .arg(bottom)
                                     .arg(list, unit);
            if (!env->doString(code, QStringLiteral("scene"), error))
                return false;
            scroll->setGraphic(host->graphic());
            display.reset(new PdmvWellDisplay(host.get(), new LuaRef(env, -1, true), well, curves, nullptr, nullptr));
        }
        if (!host->attachStyleManager(display.data(), nullptr, nullptr, error))
            return false;
        tasks = new PdmvWellTaskManager(host.get(), display.data());
        host->graphic()->setTaskManager(tasks);
        if (tasks->trackTask())
            tasks->trackTask()->setWellDisplay(display);
        host->relayout();
        QApplication::processEvents();
        scroll->canvas()->repaint();
        return true;
    }

    // Logs for the log track at a column, at its width in mm; false with the message otherwise.
    bool addLogs(int column, const QList<PdmSharedCurve> &logs, double width, QString *error)
    {
        display->setTrackSize(column, width);
        const PdmvWellDisplay::SharedTrack track = display->track(column);
        auto *log = qobject_cast<PdmvLogTrack *>(track.data());
        if (!log || log->addLogs(logs, error) != logs.size())
            return false;
        logTracks << track;
        host->relayout();
        return true;
    }

    SgGraphic *graphic() const { return host->graphic(); }
    PdmvWellTaskZoom *zoom() const { return dynamic_cast<PdmvWellTaskZoom *>(tasks->taskFor(Sg::IM_ZOOM_IN)); }
    // The device centre of an area (y upwards).
    static QPoint centre(SgArea *area)
    {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        return QPoint((x1 + x2) / 2, (y1 + y2) / 2);
    }
    // The same point in the rows of the painter's image (rows downwards).
    QPoint imagePoint(const QPoint &device) const
    {
        const QImage *image = graphic()->painter()->screenImage();
        return QPoint(device.x(), (image ? image->height() : 0) - 1 - device.y());
    }
    QImage image()
    {
        scroll->canvas()->repaint();
        const QImage *shown = graphic()->painter()->screenImage();
        return shown ? shown->convertToFormat(QImage::Format_RGB32) : QImage();
    }
};

#endif
