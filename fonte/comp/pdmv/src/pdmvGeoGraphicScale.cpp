#include "pdmvGeoGraphicScale.h"

#include "callStack.h"
#include "geoData.h"
#include "pdmProject.h"
#include "pdmvGeodesic.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {
// The box is this many pixels high; the bar lies 20 pixels inside it.
constexpr int kBoxHeight = 60;
constexpr int kMargin = 20;
constexpr int kTick = 10;
constexpr int kMaxOtherBar = 200;
}

PdmvGeoGraphicScale::PdmvGeoGraphicScale(const std::string &name)
    : SgObject(name, true, 0),
      m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), nullptr, new SgFont("Arial", 9)))
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::PdmvGeoGraphicScale");
}

PdmvGeoGraphicScale::~PdmvGeoGraphicScale()
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::~PdmvGeoGraphicScale");
}

const char *PdmvGeoGraphicScale::className() const
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::className");
    return "PdmvGeoGraphicScale";
}

bool PdmvGeoGraphicScale::inherits(const char *name) const
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::inherits");
    return sameClassName(name, "PdmvGeoGraphicScale") || sgObjectInherits(name);
}

SgStyle *PdmvGeoGraphicScale::style()
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::style");
    return m_style.get();
}

void PdmvGeoGraphicScale::setPosition(int position)
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::setPosition");
    m_position = position;
}

void PdmvGeoGraphicScale::setProject(PdmProject *project)
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::setProject");
    m_project = project;
}

PdmProject *PdmvGeoGraphicScale::project() const
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::project");
    return m_project;
}

int PdmvGeoGraphicScale::barValue(int g)
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::barValue");
    int p = 1;
    for (int q = g; q / 10 > 1; q /= 10)
        p *= 10;
    if (p >= g)
        return p;
    // The smallest multiple of p that is at least 2p and at least g.
    const int multiple = std::max(2, (g + p - 1) / p);
    return multiple * p;
}

PdmvGeoGraphicScale::Kind PdmvGeoGraphicScale::kindOf(const QString &projectionText, bool geographic)
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::kindOf");
    if (geographic)
        return Geographic;
    return projectionText.contains(QLatin1String("UTM"), Qt::CaseSensitive) ? Utm : OtherProjection;
}

PdmvGeoGraphicScale::Layout PdmvGeoGraphicScale::layoutFor(Kind kind, double e, double worldPer100Pixels)
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::layoutFor");
    Layout out;
    // Lengths in the final unit per metre-like unit of the world: geographic bars are laid out
    // from the measured ratio, so they are right at every latitude.
    double worldPerUnit = 1;
    switch (kind) {
    case Geographic:
        out.unit = QStringLiteral("Km");
        if (e < 1) {
            e *= 1000;
            out.unit = QStringLiteral("m");
            if (e < 1) {
                e *= 100;
                out.unit = QStringLiteral("cm");
            }
        }
        break;
    case Utm:
        out.unit = QStringLiteral("m");
        if (e > 1000) {
            e /= 1000;
            worldPerUnit = 1000;
            out.unit = QStringLiteral("Km");
        }
        if (e < 1) {
            e *= 100;
            worldPerUnit = 0.01;
            out.unit = QStringLiteral("cm");
        }
        break;
    case OtherProjection:
        out.unit = QCoreApplication::translate("PdmvGeoGraphicScale", "Unidades");
        break;
    }
    if (!(e > 0) || !std::isfinite(e) || !(worldPer100Pixels > 0) || !std::isfinite(worldPer100Pixels))
        return out;
    const double rounded = std::ceil(e);
    if (rounded > 1e9)
        return out;
    const int n = barValue(int(rounded));
    out.value = n;
    double pixels = 0;
    if (kind == Geographic)
        pixels = 100.0 * n / e;
    else
        pixels = n * worldPerUnit * 100.0 / worldPer100Pixels;
    if (pixels > kMaxOtherBar && kind == OtherProjection) {
        pixels = kMaxOtherBar;
        out.value = worldPer100Pixels * kMaxOtherBar / 100.0;
        out.decimals = 2;
    }
    out.barLength = int(std::lround(std::min(pixels, 1e7)));
    out.boxWidth = out.barLength + 2 * kMargin;
    return out;
}

void PdmvGeoGraphicScale::visibleRect(SgPainter *painter, int *x1, int *x2, int *y1, int *y2)
{
    *x1 = *x2 = *y1 = *y2 = 0;
    if (!painter->transformation())
        return;
    painter->transformation()->deviceRect(x1, x2, y1, y2);
    // On a scrolled canvas the area reaches beyond the view: the bar keeps to the view's corner.
    int w = 0, h = 0;
    painter->deviceSize(&w, &h);
    if (w <= 0 || h <= 0)
        return;
    const int l = std::max(*x1, 0), r = std::min(*x2, w - 1), b = std::max(*y1, 0), t = std::min(*y2, h - 1);
    if (l <= r && b <= t) {
        *x1 = l;
        *x2 = r;
        *y1 = b;
        *y2 = t;
    }
}

PdmvGeoGraphicScale::Layout PdmvGeoGraphicScale::layout(SgPainter *painter) const
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::layout");
    const QString text = m_project ? m_project->projection() : QString();
    const OGRSpatialReference reference = spatialReferenceFromWkt(text);
    const bool geographic = !reference.IsEmpty() && reference.IsGeographic();
    const Kind kind = kindOf(text, geographic);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    visibleRect(painter, &x1, &x2, &y1, &y2);
    double wx0 = 0, wy0 = 0, wx1 = 0, wy1 = 0;
    painter->fromPixels(x1, y1, &wx0, &wy0);
    painter->fromPixels(x1 + 100, y2, &wx1, &wy1);
    const double world = std::fabs(wx1 - wx0);
    double e = world;
    if (kind == Geographic)
        e = geodesicDistance(reference, wy0, wy0, wx0, wx1) / 1000.0;
    return layoutFor(kind, e, world);
}

void PdmvGeoGraphicScale::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("PdmvGeoGraphicScale::draw");
    if (m_position < 1 || m_position > 4 || !painter->transformation())
        return;
    m_layout = layout(painter);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    visibleRect(painter, &x1, &x2, &y1, &y2);
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    const bool right = m_position == 2 || m_position == 4;
    const bool top = m_position == 1 || m_position == 2;
    const int x = right ? w - m_layout.boxWidth : 0;
    const int y = top ? h - kBoxHeight : 0;
    const int r = right ? w : m_layout.boxWidth;

    painter->setStyle(m_style.get());
    auto world = [&](int px, int py, double *wx, double *wy) { painter->fromPixels(x1 + px, y1 + py, wx, wy); };
    double ax = 0, ay = 0, bx = 0, by = 0, tx = 0, ty = 0;
    world(x + kMargin, y + kMargin, &ax, &ay);
    world(x + kMargin + m_layout.barLength, y + kMargin, &bx, &by);
    world(x + kMargin, y + kMargin + kTick, &tx, &ty);
    painter->drawWorldLine(ax, ay, bx, by);
    painter->drawWorldLine(ax, ay, ax, ty);
    painter->drawWorldLine(bx, by, bx, ty);

    auto centred = [&](int cx, int cy, const QString &s) {
        const std::string text = s.toStdString();
        int tw = 0, th = 0;
        painter->textSize(text, &tw, &th);
        painter->drawText(x1 + cx - (tw + 2) / 2, y1 + cy, text);
    };
    centred(x + kMargin, y + kMargin + kTick, QStringLiteral("0"));
    centred(x + kMargin + m_layout.barLength, y + kMargin + kTick,
            QString::number(m_layout.value, 'f', m_layout.decimals));
    centred((x + r) / 2, y + 5, m_layout.unit);
}
