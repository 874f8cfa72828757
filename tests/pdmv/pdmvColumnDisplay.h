/*
 * Turns a list of track kinds and a depth range into an image whose pixels a test can inspect.
 * build creates the canvas, the host and the display in that order and returns false at the first
 * script or style step that fails. render and plotRect dereference what build made, so they need a
 * successful build first; plotRect then locates a track inside the image from render.
 */
#ifndef PDMVCOLUMNDISPLAY_H
#define PDMVCOLUMNDISPLAY_H
// A single-well display of the column well built by the configuration's display script, with
// the style manager on the catalogue's layers, its tracks filled from the well as the track
// menu fills them; drawn offscreen at 96 dpi.
#include "pdmvColumnFixture.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QImage>

#include <memory>

struct PdmvColumnDisplay
{
    // kinds: the track kind names of the script ("MarkerTrack", ...).
    bool build(PdmvColumnWell &w, const QStringList &kinds, double top, double bottom, const QSize &size,
               QString *error)
    {
        canvas.reset(new PdmvCanvas);
        canvas->resize(size);
        host.reset(new PdmvGraphic(canvas.get()));
        if (!host->loadScript(QStringLiteral("displayFunctions.lua"), error))
            return false;
        host->graphic()->painter()->setResolution(96, 96);
        env = host->luaEnv();
        LuaStackGuard guard(env);
        QStringList quoted;
        for (const QString &k : kinds)
            quoted << QLatin1Char('\'') + k + QLatin1Char('\'');
        // arg writes a double with six significant digits, so a depth of 1234.567 reaches the
        // script as 1234.57.
        const QString code = QStringLiteral("return SingleDisplay({title = 'COL-1', top = %1, bottom = %2, unit = 'm',"
                                            " tracks = {%3}})")
                                 .arg(top)
                                 .arg(bottom)
                                 .arg(quoted.join(QLatin1Char(',')));
        if (!env->doString(code, QStringLiteral("test"), error))
            return false;
        canvas->setGraphic(host->graphic());
        // Index -1 is the value the chunk returned, so nothing may be left above it on the Lua
        // stack before this point.
        display.reset(new PdmvWellDisplay(host.get(), new LuaRef(env, -1, true), w.well, {}, w.project.project.data(),
                                          &w.project.dm));
        if (!host->attachStyleManager(display.get(), w.layers(), nullptr, error))
            return false;
        for (int i = 0; i < display->numTracks(); ++i) {
            if (const PdmvWellDisplay::SharedTrack track = display->track(i))
                track->addData(w.well);
        }
        return true;
    }

    QImage render()
    {
        canvas->show();
        host->relayout();
        // Pending show and resize events are handled first; repaint then paints at once, so the
        // screen image is current when it is read.
        QApplication::processEvents();
        canvas->repaint();
        return host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    }

    // The image rectangle of track i's plot area.
    QRect plotRect(int i, const QImage &image) const
    {
        const PdmvWellDisplay::SharedTrack track = display->track(i);
        SgArea *area = track ? track->plotArea() : nullptr;
        if (!area)
            return QRect();
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        // Device y counts up from the bottom, image y down from the top: with h = 400, y1 = 20 and
        // y2 = 299, the rectangle runs from row 100 to row 379.
        const int h = image.height();
        return QRect(QPoint(x1, h - 1 - y2), QPoint(x2, h - 1 - y1));
    }

    void reset()
    {
        display.reset();
        host.reset();
        canvas.reset();
    }

    // Members are destroyed last to first, so this order takes down display, host and canvas just
    // as reset does.
    std::unique_ptr<PdmvCanvas> canvas;
    std::unique_ptr<PdmvGraphic> host;
    std::unique_ptr<PdmvWellDisplay> display;
    LuaEnv *env = nullptr;
};

#endif
