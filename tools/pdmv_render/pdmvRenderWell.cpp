#include "pdmvRenderWell.h"

#include "pdmvSyntheticWell.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvDepthTrack.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvTrackFactory.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgSeries.h"
#include "sgTransformation.h"

#include <QApplication>

#include <memory>

namespace {

class PdmvRenderDisplay : public PdmvDisplay
{
public:
    PdmvRenderDisplay(PdmvGraphic *host, LuaRef *table) : PdmvDisplay(host, table, nullptr) {}
};

QString pdmvRenderLuaText(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

} // namespace

bool pdmvRenderWell(const PdmvRenderOptions &options, PdmvRenderResult *result, QString *error)
{
    PdmvTstWellOptions wellOptions;
    wellOptions.top = 1400;
    wellOptions.rows = 1001;
    wellOptions.step = 0.25;
    wellOptions.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(wellOptions);
    if (!options.wellName.isEmpty())
        w.well->setName(options.wellName);

    PdmvCanvas canvas;
    canvas.resize(options.size);
    PdmvGraphic host(&canvas);
    if (!host.loadScript(QStringLiteral("displayFunctions.lua"), error))
        return false;
    host.graphic()->painter()->setResolution(96, 96);
    LuaEnv *env = host.luaEnv();
    std::unique_ptr<PdmvDisplay> display;
    {
        LuaStackGuard guard(env);
        const QString code = QStringLiteral("return SingleDisplay({title = %1, top = %2, bottom = %3, unit = %4,"
                                            " tracks = {'DepthTrack', 'LogTrack'}})")
                                 .arg(pdmvRenderLuaText(w.well->name()))
                                 .arg(options.top)
                                 .arg(options.bottom)
                                 .arg(pdmvRenderLuaText(options.unit));
        if (!env->doString(code, QStringLiteral("pdmv_render"), error))
            return false;
        canvas.setGraphic(host.graphic());
        display = std::make_unique<PdmvRenderDisplay>(&host, new LuaRef(env, -1, true));
    }
    if (!host.attachStyleManager(display.get(), nullptr, nullptr, error))
        return false;
    {
        // The depth header names the work unit, as the style manager sends it.
        LuaStackGuard guard(env);
        if (!display->displayTable()->callMethodWith("track", {1}, 2, error))
            return false;
        std::unique_ptr<PdmvTrack> depth(
            PdmvTrackFactory::create(QStringLiteral("depth"), display.get(), new LuaRef(env, -2, true)));
        if (auto *d = qobject_cast<PdmvDepthTrack *>(depth.get()))
            d->setHeaderTitle(QStringLiteral("(%1)").arg(options.unit));
    }
    std::unique_ptr<PdmvLogTrack> track;
    {
        LuaStackGuard guard(env);
        if (!display->displayTable()->callMethodWith("track", {2}, 2, error))
            return false;
        track.reset(qobject_cast<PdmvLogTrack *>(
            PdmvTrackFactory::create(QStringLiteral("log"), display.get(), new LuaRef(env, -2, true))));
    }
    if (!track)
        return false;
    const PdmSharedCurve logs[3] = {w.gr, w.rhob, w.nphi};
    for (const PdmSharedCurve &curve : logs) {
        if (!track->addLog(curve, 0, error))
            return false;
    }
    const SgColor colours[3] = {SgColor(0, 160, 0), SgColor(220, 0, 0), SgColor(0, 0, 220)};
    const double limits[3][2] = {{0, 150}, {1.95, 2.95}, {-0.15, 0.45}};
    for (int i = 0; i < 3; ++i) {
        SgAxe *axe = track->yAxe(i);
        SgSeries *series = axe->series().front();
        SgPen pen(colours[i], i == 2 ? LS_DASHED : LS_CONTINUOUS, 0.5);
        track->setLogLineStyle(series, &pen, true);
        track->setLogAxeAutoLimits(axe, false);
        track->setLogAxeManualLimits(axe, limits[i][0], limits[i][1]);
        // The display's work unit and datum, which its style manager gives its sources.
        if (auto *source = dynamic_cast<PdmvLogDataSrc *>(series->data())) {
            source->setUnitX(Unit(options.unit));
            source->setWorkDatum(PdmDepthVisualizationMode(options.datum, false));
        }
    }
    // NPHI on a reversed scale: 0.45 on the left.
    track->setLogAxeInv(track->yAxe(2), true);
    if (options.removeGr && !track->removeLog(w.gr, 0))
        return false;
    {
        LuaStackGuard guard(env);
        if (!display->displayTable()->callMethodWith("setTrackSize", {2, 50}, 0, error))
            return false;
    }
    canvas.show();
    host.relayout();
    QApplication::processEvents();
    canvas.repaint();
    result->image = host.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    track->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // Device rows grow upwards from the image's bottom row.
    const int h = result->image.height();
    result->plot = QRect(QPoint(x1, h - 1 - y2), QPoint(x2, h - 1 - y1));
    track.reset();
    display.reset();
    return true;
}
