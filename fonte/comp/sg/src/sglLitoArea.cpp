/*
 * Paints a column of lithology: the width from 0 to 1 is filled, stretch by stretch, with the
 * pattern the shared palette gives for an integer code, and a code name or formation title can be
 * written into the stretch. setWorld maps the axis limits onto the area; draw pushes that mapping,
 * narrows the data source to the visible range and hands the point indexes to drawIntervals. A
 * point closes the stretch that began at the position before it, so its code describes what lies
 * between the two. lithologyAt walks the points by the same rule, and the two loops have to stay
 * alike for a pixel to answer with the pattern painted there.
 */
#include "sglLitoArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgItemDataSrc.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"
#include "sglInit.h"
#include "sglMaskClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdlib>

SglLitoArea::SglLitoArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                         SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SgPointDataSrc *data,
                         SgItemDataSrc *formations, bool ownsData)
    : SgArea(graphic, name, left, right, bottom, top), m_patternBrush(new SgBrush(FS_NOFILL, SgColor::white)),
      m_axe(axe), m_data(data), m_formations(formations), m_ownsData(ownsData)
{
    CALL_STACK_SCOPE("SglLitoArea::SglLitoArea");
    SgStyle *s = style();
    if (s->pen())
        s->pen()->setLineStyle(LS_CONTINUOUS);
    if (SgFont *f = s->font()) {
        f->setAlignment(SOUTH);
        f->setBackColor(SgColor::white);
        f->setTransparent(false);
    }
    setTextSize(12, 7);
}

SglLitoArea::~SglLitoArea()
{
    CALL_STACK_SCOPE("SglLitoArea::~SglLitoArea");
    // ownsData covers both sources together. The axis is not deleted here in either case, while
    // the pattern brush belongs to the area.
    if (m_ownsData) {
        delete m_data;
        delete m_formations;
    }
    delete m_patternBrush;
}

const char *SglLitoArea::className() const
{
    CALL_STACK_SCOPE("SglLitoArea::className");
    return "SglLitoArea";
}

bool SglLitoArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglLitoArea::inherits");
    return sameClassName(name, "SglLitoArea") || SgArea::inherits(name);
}

void SglLitoArea::setData(SgPointDataSrc *data)
{
    CALL_STACK_SCOPE("SglLitoArea::setData");
    // Setting the source already in use must be a no-op: with m_ownsData on, the code below would
    // delete it and keep the dead pointer.
    if (data == m_data)
        return;
    if (m_ownsData)
        delete m_data;
    m_data = data;
}

void SglLitoArea::setFormationData(SgItemDataSrc *formations)
{
    CALL_STACK_SCOPE("SglLitoArea::setFormationData");
    if (formations == m_formations)
        return;
    if (m_ownsData)
        delete m_formations;
    m_formations = formations;
}

void SglLitoArea::setMargin(double margin, int unit)
{
    CALL_STACK_SCOPE("SglLitoArea::setMargin");
    m_margin = margin;
    m_marginUnit = unit;
}

void SglLitoArea::setWorld()
{
    CALL_STACK_SCOPE("SglLitoArea::setWorld");
    double a = 0, b = 1;
    if (m_axe)
        m_axe->limits(&a, &b);
    // Without an axis the world runs from 0 to 1 on a linear scale.
    transformation()->setWorldWindow(0, 1, a, b, false, m_axe && m_axe->log());
}

void SglLitoArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglLitoArea::draw");
    if (!painter || !visible())
        return;
    setWorld();
    SgTransformation *t = transformation();
    painter->pushTransformation(t);
    double ya = 0, yb = 0;
    if (t->visibleWorldWindow(painter, nullptr, nullptr, &ya, &yb)) {
        double a = 0, b = 1;
        if (m_axe)
            m_axe->limits(&a, &b);
        painter->setStyle(style());
        double top = yb, frameTop = b;
        SglMaskClip maskClip(painter, this, a);
        if (maskClip.active()) {
            int unused = 0, topY = 0, endY = 0;
            painter->toPixels(0, yb, &unused, &topY);
            painter->toPixels(0, b, &unused, &endY);
            // Fill and frame are shortened separately, each only if the mask lies at a smaller
            // device y than its own edge. With the mask at 80, the visible edge at 100 and the
            // axis end at 60, the fill stops at the mask and the frame keeps its full length.
            if (maskClip.maskDeviceY() < topY)
                top = maskClip.maskWorldY();
            if (maskClip.maskDeviceY() < endY)
                frameTop = maskClip.maskWorldY();
        }
        painter->fillRect(0, 1, ya, top);
        if (m_data && m_data->enabled()) {
            // The visible window may run either way, so its ends are put in order before they
            // become the domain.
            m_data->setCurrentDomain(std::min(ya, yb), std::max(ya, yb));
            int first = 0, last = -1;
            if (m_data->currentDomainLimits(&first, &last))
                drawIntervals(painter, first, last, ya, yb);
        }
        // drawIntervals leaves the pattern brush on the painter, so the area's style is selected
        // again for the frame.
        painter->setStyle(style());
        drawFrame(painter, 0, 1, a, frameTop);
    }
    painter->popTransformation();
}

void SglLitoArea::drawIntervals(SgPainter *painter, int first, int last, double y1, double y2)
{
    CALL_STACK_SCOPE("SglLitoArea::drawIntervals");
    SgPalette *palette = sglLithologyPalette;
    if (!palette || !m_data)
        return;
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    const int titles = m_formations ? m_formations->numItems() : 0;
    SgStyle *s = style();
    // The text box shares this style, so the loop edits it in place. Whatever is changed below has
    // to be put back before changes are heeded again.
    s->setIgnoreChanges(true);
    SgTextBox box("", 1, 1, s);
    box.setMargin(m_margin, m_marginUnit);
    box.setTextSize(desiredTextSize(), minimumTextSize());
    box.setWholeText(true);
    SgPen *pen = s->pen();
    SgBrush *brush = s->brush();
    SgFont *font = s->font();
    const int lineStyle = pen ? pen->lineStyle() : LS_NOLINE;
    const int fillStyle = brush ? brush->fillStyle() : FS_NOFILL;
    const SgColor back = font ? font->backColor() : SgColor::white;
    const bool transparent = font ? font->transparent() : true;
    if (brush)
        brush->setFillStyle(FS_NOFILL);
    if (pen && m_noLine)
        pen->setLineStyle(LS_NOLINE);
    if (font && m_usePatternBack)
        font->setTransparent(false);
    // The first point only gives the starting position; its code is not drawn. Points (100, 3),
    // (110, 5) and (125, 7) paint code 5 from 100 to 110 and code 7 from 110 to 125.
    double previous = 0, unused = 0;
    if (!m_data->values(first, &previous, &unused))
        previous = lo;
    // A source whose script was stopped answers nothing more: the drawing ends with it.
    for (int k = first + 1; k <= last && !m_data->exhausted(); ++k) {
        // NaN shows afterwards whether a failed read still delivered a position.
        double x = std::numeric_limits<double>::quiet_NaN(), code = 0;
        if (!m_data->values(k, &x, &code)) {
            // A point with a position but no code ends a stretch that stays blank.
            if (std::isfinite(x))
                previous = x;
            continue;
        }
        if (x <= lo)
            continue;
        // Positions are expected to grow with the index: once a stretch would start at or past the
        // upper edge, the rest is out of view too.
        if (previous >= hi)
            break;
        const int c = int(code);
        int pw = 0, ph = 0;
        painter->worldToPixelLength(0, x - previous, &pw, &ph);
        // The pixel length can be negative, depending on the direction of the axis, hence the
        // absolute value. A stretch of 2 pixels passes true here, one of 3 passes false.
        palette->prepareBrush(c, m_patternBrush, std::abs(ph) < 3);
        painter->setBrush(m_patternBrush);
        painter->fillRect(0, 1, previous, x);
        if (m_drawTexts) {
            // The label gets just the visible part of its stretch: 100 to 200 seen through a
            // window from 150 to 300 leaves a box from 150 to 200.
            const double b0 = std::max(lo, previous), b1 = std::min(hi, x);
            if (font && m_usePatternBack)
                font->setBackColor(palette->getBackColor(c));
            // Stretch k ends at point k, so the stretch between points 0 and 1 takes title 0. The
            // index is the one in the source, not in the window, so titles stay with their
            // stretches while scrolling; stretches past the last title get an empty text.
            if (m_showNames)
                box.setText(k >= 1 && k <= titles ? m_formations->title(k - 1) : std::string());
            else
                box.setText(palette->itemName(c));
            box.setSize(1, b1 - b0);
            box.draw(painter, 0, b0);
        }
        previous = x;
    }
    if (brush)
        brush->setFillStyle(fillStyle);
    if (pen)
        pen->setLineStyle(lineStyle);
    if (font) {
        font->setBackColor(back);
        font->setTransparent(transparent);
    }
    s->setIgnoreChanges(false);
}

std::string SglLitoArea::lithologyAt(SgPainter *painter, int x, int y)
{
    CALL_STACK_SCOPE("SglLitoArea::lithologyAt");
    SgPalette *palette = sglLithologyPalette;
    if (!painter || !m_data || !palette)
        return std::string();
    setWorld();
    int first = 0, last = -1;
    // The domain is read as it was last set on the source, for instance by draw; it is not set
    // here.
    if (!m_data->currentDomainLimits(&first, &last))
        return std::string();
    SgTransformation *t = transformation();
    painter->pushTransformation(t);
    std::string found;
    double ya = 0, yb = 0;
    if (t->visibleWorldWindow(painter, nullptr, nullptr, &ya, &yb)) {
        double a = 0, b = 1;
        if (m_axe)
            m_axe->limits(&a, &b);
        const double lo = std::min(a, b), hi = std::max(a, b);
        double wx = 0, wy = 0;
        painter->fromPixels(x, y, &wx, &wy);
        double previous = 0, unused = 0;
        if (!m_data->values(first, &previous, &unused))
            previous = lo;
        for (int k = first + 1; k <= last && !m_data->exhausted(); ++k) {
            double pos = std::numeric_limits<double>::quiet_NaN(), code = 0;
            if (!m_data->values(k, &pos, &code)) {
                if (std::isfinite(pos))
                    previous = pos;
                continue;
            }
            if (pos <= lo)
                continue;
            if (previous >= hi)
                break;
            // Both ends count, so a position exactly on a boundary belongs to the stretch that
            // comes first in the data.
            if (wy >= previous && wy <= pos) {
                found = palette->itemName(int(code));
                // Leaving by break and not by return lets the pushed transformation be popped
                // below.
                break;
            }
            previous = pos;
        }
    }
    painter->popTransformation();
    return found;
}
