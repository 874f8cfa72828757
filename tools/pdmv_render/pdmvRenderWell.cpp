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

#include <QMap>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class PdmvRenderDisplay : public PdmvDisplay
{
public:
    PdmvRenderDisplay(PdmvGraphic *host, LuaRef *table) : PdmvDisplay(host, table, nullptr) {}
};

PdmSharedCurve pdmvRenderCurve(const PdmvTstWell &w, const QString &name)
{
    if (name == QLatin1String("GR"))
        return w.gr;
    if (name == QLatin1String("RHOB"))
        return w.rhob;
    if (name == QLatin1String("NPHI"))
        return w.nphi;
    if (name == QLatin1String("RES"))
        return w.res;
    return PdmSharedCurve();
}

QString pdmvRenderLuaText(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

} // namespace

PdmvTstWell pdmvRenderMakeWell()
{
    PdmvTstWellOptions wellOptions;
    wellOptions.top = 1400;
    wellOptions.rows = 1001;
    wellOptions.step = 0.25;
    wellOptions.scripted = false;
    return pdmvTstMakeWell(wellOptions);
}

bool pdmvRenderWell(const PdmvRenderOptions &options, PdmvRenderResult *result, QString *error)
{
    PdmvTstWell w = pdmvRenderMakeWell();
    if (!options.wellName.isEmpty())
        w.well->setName(options.wellName);

    // The default window: 1480-1560 m as measured, in the work unit and datum (rows 320 and 640).
    double top = options.top, bottom = options.bottom;
    if (std::isnan(top) || std::isnan(bottom)) {
        std::unique_ptr<PdmvLogDataSrc> probe(PdmvLogDataSrc::create(w.rhob, 0, nullptr, Unit(options.unit), Unit(),
                                                                     PdmDepthVisualizationMode(options.datum, false),
                                                                     error));
        if (!probe)
            return false;
        probe->setWorkDatum(PdmDepthVisualizationMode(options.datum, false));
        double value = 0;
        if (!probe->values(320, &top, &value) || !probe->values(640, &bottom, &value))
            return false;
    }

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
        QString kinds = QStringLiteral("'DepthTrack'");
        for (int t = 0; t < options.tracks.size(); ++t)
            kinds += QStringLiteral(", 'LogTrack'");
        const QString code = QStringLiteral("return SingleDisplay({title = %1, top = %2, bottom = %3, unit = %4,"
                                            " tracks = {%5}})")
                                 .arg(pdmvRenderLuaText(w.well->name()))
                                 .arg(top, 0, 'g', 12)
                                 .arg(bottom, 0, 'g', 12)
                                 .arg(pdmvRenderLuaText(options.unit), kinds);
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
    struct Look
    {
        SgColor colour;
        int line;
        double low, high;
        bool reversed;
    };
    const QMap<QString, Look> looks = {
        {QStringLiteral("GR"), {SgColor(0, 160, 0), LS_CONTINUOUS, 0, 150, false}},
        {QStringLiteral("RHOB"), {SgColor(220, 0, 0), LS_CONTINUOUS, 1.95, 2.95, false}},
        {QStringLiteral("NPHI"), {SgColor(0, 0, 220), LS_DASHED, -0.15, 0.45, true}},
        {QStringLiteral("RES"), {SgColor(160, 0, 160), LS_CONTINUOUS, 0, 50, false}},
    };
    std::vector<std::unique_ptr<PdmvLogTrack>> tracks;
    for (int t = 0; t < options.tracks.size(); ++t) {
        std::unique_ptr<PdmvLogTrack> track;
        {
            LuaStackGuard guard(env);
            if (!display->displayTable()->callMethodWith("track", {t + 2}, 2, error))
                return false;
            track.reset(qobject_cast<PdmvLogTrack *>(
                PdmvTrackFactory::create(QStringLiteral("log"), display.get(), new LuaRef(env, -2, true))));
        }
        if (!track)
            return false;
        for (const QString &name : options.tracks.at(t)) {
            const PdmSharedCurve curve = pdmvRenderCurve(w, name);
            if (!curve || !looks.contains(name)) {
                if (error)
                    *error = QStringLiteral("no curve %1").arg(name);
                return false;
            }
            const int first = track->numYAxes();
            if (track->addLogs({curve}, error) < 1)
                return false;
            const Look look = looks.value(name);
            for (int i = first; i < track->numYAxes(); ++i) {
                SgAxe *axe = track->yAxe(i);
                SgSeries *series = axe->series().front();
                SgPen pen(look.colour, look.line, 0.5);
                track->setLogLineStyle(series, &pen, true);
                track->setLogAxeAutoLimits(axe, false);
                track->setLogAxeManualLimits(axe, look.low, look.high);
                track->setLogAxeInv(axe, look.reversed);
                // The display's work unit and datum, which its style manager gives its sources.
                if (auto *source = dynamic_cast<PdmvLogDataSrc *>(series->data())) {
                    source->setUnitX(Unit(options.unit));
                    source->setWorkDatum(PdmDepthVisualizationMode(options.datum, false));
                }
            }
        }
        if (!options.removeCurve.isEmpty() && options.tracks.at(t).contains(options.removeCurve)) {
            const PdmSharedCurve curve = pdmvRenderCurve(w, options.removeCurve);
            for (int d = 0; track->curveList().contains(PdmvCurveDim{curve, d}); ++d) {
                if (!track->removeLog(curve, d))
                    return false;
            }
        }
        LuaStackGuard guard(env);
        if (!display->displayTable()->callMethodWith("setTrackSize", {t + 2, 50}, 0, error))
            return false;
        tracks.push_back(std::move(track));
    }
    canvas.show();
    host.relayout();
    QApplication::processEvents();
    canvas.repaint();
    result->image = host.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    result->plots.clear();
    result->plot = QRect();
    const int h = result->image.height();
    for (const auto &track : tracks) {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        track->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        // Device rows grow upwards from the image's bottom row.
        const QRect plot(QPoint(x1, h - 1 - y2), QPoint(x2, h - 1 - y1));
        result->plots << plot;
        result->plot = result->plot.isNull() ? plot : result->plot.united(plot);
    }
    result->top = top;
    result->bottom = bottom;
    if (options.afterRender)
        options.afterRender(&host);
    tracks.clear();
    display.reset();
    return true;
}
