/*
 * Draws a series of point marks whose size, colour or symbol can follow a z value, and finds the
 * marks near a pixel. The z mode picks the path: symbol mode hands each sample to the symbol list,
 * while the other modes go through one mark loop that asks sizeForZ and the colour scale as
 * needed. Drawing and hit testing share the range lookup and size rule, so a change to one usually
 * has to be matched in the other. Setters record change bits, which writeChanges later turns into
 * script calls.
 */
#include "sgPointSeries.h"

#include "callStack.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgLuaText.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPointDataSrc.h"
#include "sgSymbolList.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>

// A source with z starts in size mode with a colour scale of its own; a null source or one without
// z gets Z_NOREP and no scale from here. If zRange fails, the z limits keep their initial values.
SgPointSeries::SgPointSeries(const std::string &name, SgPointDataSrc *source, bool ownsSource)
    : SgSeries(name, source, ownsSource),
      m_markStyle(new SgMarkStyle(MS_CIRCLE + MS_SOLID_CIRCLE, 2, MM,
                                  new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM),
                                  new SgBrush(FS_SOLID, SgColor::white), nullptr)),
      m_zMode(source && source->hasZ() ? Z_SIZE : Z_NOREP)
{
    CALL_STACK_SCOPE("SgPointSeries::SgPointSeries");
    if (source && source->hasZ()) {
        m_colorScale = new SgColorScale();
        m_ownsColorScale = true;
        double lo = 0, hi = 0;
        if (source->zRange(&lo, &hi)) {
            m_zMin = lo;
            m_zMax = hi;
        }
    }
}

SgPointSeries::~SgPointSeries()
{
    CALL_STACK_SCOPE("SgPointSeries::~SgPointSeries");
    forgetColorScale();
    if (m_ownsSymbolList)
        delete m_symbolList;
    delete m_markStyle;
}

// Deletes the scale only when owned, then clears both members, so a second call does nothing. The
// destructor and setColorScale both rely on this.
void SgPointSeries::forgetColorScale()
{
    CALL_STACK_SCOPE("SgPointSeries::forgetColorScale");
    if (m_ownsColorScale)
        delete m_colorScale;
    m_colorScale = nullptr;
    m_ownsColorScale = false;
}

const char *SgPointSeries::className() const
{
    CALL_STACK_SCOPE("SgPointSeries::className");
    return "SgPointSeries";
}

bool SgPointSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgPointSeries::inherits");
    return sameClassName(name, "SgPointSeries") || SgSeries::inherits(name);
}

SgStyle *SgPointSeries::style()
{
    CALL_STACK_SCOPE("SgPointSeries::style");
    return m_markStyle;
}

// The series keeps ownership and deletes the style in its destructor, so callers must not delete
// it.
SgMarkStyle *SgPointSeries::markerStyle() const
{
    CALL_STACK_SCOPE("SgPointSeries::markerStyle");
    return m_markStyle;
}

int SgPointSeries::type() const
{
    CALL_STACK_SCOPE("SgPointSeries::type");
    return POINT_PLOT;
}

void SgPointSeries::setZMode(int mode)
{
    CALL_STACK_SCOPE("SgPointSeries::setZMode");
    if (mode == m_zMode)
        return;
    m_zMode = mode;
    setChanged(CH_Z_MODE);
}

// The comparison is exact, and a call that alters nothing sets no change bit, so writeChanges
// emits no line for it.
void SgPointSeries::setZSizeRule(double zMin, double zMax, double sizeMin, double sizeMax, int unit)
{
    CALL_STACK_SCOPE("SgPointSeries::setZSizeRule");
    if (zMin == m_zMin && zMax == m_zMax && sizeMin == m_sizeMin && sizeMax == m_sizeMax && unit == m_sizeUnit)
        return;
    m_zMin = zMin;
    m_zMax = zMax;
    m_sizeMin = sizeMin;
    m_sizeMax = sizeMax;
    m_sizeUnit = unit;
    setChanged(CH_Z_SIZE_RULE);
}

void SgPointSeries::zSizeRule(double *zMin, double *zMax, double *sizeMin, double *sizeMax, int *unit) const
{
    CALL_STACK_SCOPE("SgPointSeries::zSizeRule");
    if (zMin)
        *zMin = m_zMin;
    if (zMax)
        *zMax = m_zMax;
    if (sizeMin)
        *sizeMin = m_sizeMin;
    if (sizeMax)
        *sizeMax = m_sizeMax;
    if (unit)
        *unit = m_sizeUnit;
}

// An owned gradient is taken over even when there is no scale to hold it: it is then deleted here
// unless it is a default one. Callers must not count on the pointer after passing owned as true.
void SgPointSeries::setZColorTable(SgColorGradient *gradient, bool owned)
{
    CALL_STACK_SCOPE("SgPointSeries::setZColorTable");
    if (!m_colorScale) {
        // The default lists are shared by every holder.
        if (owned && !SgColorGradient::isDefault(gradient))
            delete gradient;
        return;
    }
    m_colorScale->setGradient(gradient, owned);
    setChanged(CH_COLOR_TABLE);
}

void SgPointSeries::setZColorDivs(int n)
{
    CALL_STACK_SCOPE("SgPointSeries::setZColorDivs");
    if (!m_colorScale)
        return;
    m_colorScale->setNumDivs(n);
    setChanged(CH_COLOR_DIVS);
}

void SgPointSeries::setColorScale(SgColorScale *scale, bool owned)
{
    CALL_STACK_SCOPE("SgPointSeries::setColorScale");
    // Passing the scale already held changes only who owns it. Without this branch,
    // forgetColorScale would delete an owned scale that is about to be stored again.
    if (scale == m_colorScale) {
        m_ownsColorScale = scale && owned;
        return;
    }
    forgetColorScale();
    m_colorScale = scale;
    // A null scale is never marked as owned, whatever the caller passes.
    m_ownsColorScale = scale && owned;
    setChanged(CH_COLOR_SCALE);
}

void SgPointSeries::setZSymbolList(SgSymbolList *list, bool owned)
{
    CALL_STACK_SCOPE("SgPointSeries::setZSymbolList");
    // The old list is deleted only if it is owned and differs from the new one, so setting the
    // same list again can safely change its ownership.
    if (list != m_symbolList && m_ownsSymbolList)
        delete m_symbolList;
    m_symbolList = list;
    m_ownsSymbolList = list && owned;
    setChanged(CH_SYMBOL_LIST);
}

void SgPointSeries::setZIsColor(bool on)
{
    CALL_STACK_SCOPE("SgPointSeries::setZIsColor");
    if (on == m_zIsColor)
        return;
    m_zIsColor = on;
    setChanged(CH_Z_IS_COLOR);
}

// sizeForZ and drawSymbol run per sample: no call-stack scope.
double SgPointSeries::sizeForZ(double z) const
{
    // The two limit tests clamp the result and also keep the division below from being reached
    // when both limits are equal, since an ordinary z is then caught by one of them. With limits 0
    // and 10 and sizes 2 and 6, z = 5 gives 2 + 5 * 4 / 10 = 4.
    if (z <= m_zMin)
        return m_sizeMin;
    if (z >= m_zMax)
        return m_sizeMax;
    return m_sizeMin + (z - m_zMin) * (m_sizeMax - m_sizeMin) / (m_zMax - m_zMin);
}

SgColor SgPointSeries::markColor() const
{
    CALL_STACK_SCOPE("SgPointSeries::markColor");
    // A non-zero high byte in the type means a filled mark, coloured by its brush. Hollow marks,
    // and filled ones without a brush, report the pen colour, or black if there is no pen.
    if ((m_markStyle->type() & 0xFF00) && m_markStyle->brush())
        return m_markStyle->brush()->fgColor();
    return m_markStyle->pen() ? m_markStyle->pen()->color() : SgColor::black;
}

void SgPointSeries::drawSymbol(SgPainter *painter, double x, double y, double z)
{
    if (m_symbolList)
        m_symbolList->drawSymbol(painter, z, x, y);
}

void SgPointSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPointSeries::draw");
    if (!painter || !visible())
        return;
    SgPointDataSrc *src = data();
    int first = 0, last = 0, step = 1;
    if (!visibleItemRange(painter, src, false, &first, &last, &step))
        return;
    const int type = m_markStyle->type();
    // Type 0 means no mark to draw, but symbol mode goes on because its shapes come from the list.
    if (type == 0 && m_zMode != Z_SYMBOL)
        return;
    const bool bySize = m_zMode == Z_SIZE || m_zMode == Z_SIZE_COLOR;
    const bool byColor = m_zMode == Z_COLOR || m_zMode == Z_SIZE_COLOR;
    // This range test depends on the numeric order of the mode constants: a new mode that needs z
    // must lie between Z_SIZE and Z_SYMBOL.
    const bool needZ = m_zMode >= Z_SIZE && m_zMode <= Z_SYMBOL;
    const double markSize = bySize ? m_sizeMin : m_markStyle->size();
    const int markUnit = bySize ? m_sizeUnit : m_markStyle->sizeUnit();
    const bool vertical = direction() == 1;
    if (m_zMode == Z_SYMBOL) {
        if (!m_symbolList)
            return;
        m_symbolList->setSize(markSize, markUnit);
        m_symbolList->setStyle(m_markStyle);
        // The loop ends when i equals last, not when it passes it, so last must be a whole number
        // of steps from first unless the source runs out earlier.
        for (int i = first;; i += step) {
            if (src->exhausted())
                break;
            double x = 0, y = 0, z = 0;
            if (src->values(i, &x, &y) && src->zValue(i, &z)) {
                if (vertical)
                    std::swap(x, y);
                drawSymbol(painter, x, y, z);
            }
            if (i == last)
                break;
        }
        return;
    }
    // The scale limits are refreshed from the data on each draw, and stay as they were if the
    // source reports no range. The limits used by sizeForZ are separate and are not touched here.
    if (byColor && !m_zIsColor && m_colorScale) {
        double lo = 0, hi = 0;
        if (src->zRange(&lo, &hi))
            m_colorScale->setLimits(lo, hi);
    }
    const bool colorable = byColor && (m_zIsColor || m_colorScale);
    const bool solid = (type & 0xFF00) != 0;
    SgPen *pen = nullptr;
    SgBrush *brush = nullptr;
    // Pen and brush are copied into members so that the per-sample colours set below never reach
    // the mark style, which markColor and later draws still read.
    if (m_markStyle->pen()) {
        m_drawPen = *m_markStyle->pen();
        m_drawPen.setModified();
        pen = &m_drawPen;
    }
    if (m_markStyle->brush()) {
        m_drawBrush = *m_markStyle->brush();
        m_drawBrush.setModified();
        brush = &m_drawBrush;
    }
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->setFont(nullptr);
    for (int i = first;; i += step) {
        if (src->exhausted())
            break;
        double x = 0, y = 0, z = 0;
        // z is read only in modes that need it, so a sample without z is still drawn in the
        // others. In z modes a failed zValue skips the sample.
        if (src->values(i, &x, &y) && (!needZ || src->zValue(i, &z))) {
            if (vertical)
                std::swap(x, y);
            const double size = bySize ? sizeForZ(z) : markSize;
            if (colorable) {
                SgColor c;
                if (m_zIsColor) {
                    // z itself holds the colour as 0xRRGGBB. The sign is dropped and the value
                    // wrapped below 2^24 so that it fits the three bytes; NaN and infinities
                    // become black. For example, z = 65280 gives red 0, green 255, blue 0.
                    const long rgb = std::isfinite(z) ? long(std::fmod(std::fabs(z), 16777216.0)) : 0;
                    c = SgColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
                } else {
                    c = m_colorScale->color(z);
                }
                // Filled marks take the colour in the brush and keep their outline; hollow ones
                // take it in the pen, unless m_keepPenColor holds the pen's own colour.
                if (solid && brush)
                    brush->setFgColor(c);
                else if (!solid && pen && !m_keepPenColor)
                    pen->setColor(c);
            }
            painter->drawMark(x, y, type, size, markUnit);
        }
        if (i == last)
            break;
    }
    painter->setStyle(nullptr);
}

// Reports through whichever outputs are non-null: index gets the nearest hit, indexes gets every
// hit appended without being cleared first, and onMark gets the result. On a miss index is left
// untouched, so callers should check the return value.
bool SgPointSeries::hitTest(SgPainter *painter, int x, int y, int tolerance, int *index, std::vector<int> *indexes,
                            bool *onMark)
{
    CALL_STACK_SCOPE("SgPointSeries::hitTest");
    if (onMark)
        *onMark = false;
    const int type = m_markStyle->type();
    if (!painter || !painter->transformation() || !visible() || type == 0 || (m_zMode == Z_SYMBOL && !m_symbolList))
        return false;
    SgPointDataSrc *src = rawData();
    int first = 0, last = 0, step = 1;
    if (!visibleItemRange(painter, src, false, &first, &last, &step))
        return false;
    const bool bySize = m_zMode == Z_SIZE || m_zMode == Z_SIZE_COLOR;
    const bool needZ = m_zMode >= Z_SIZE && m_zMode <= Z_SYMBOL;
    const bool vertical = direction() == 1;
    SgTransformation *t = painter->transformation();
    const int fixedRadius = painter->sizeToPixelsX(m_markStyle->size(), m_markStyle->sizeUnit() == MM) / 2;
    bool hit = false;
    long best = -1;
    for (int i = first;; i += step) {
        if (src->exhausted())
            break;
        double wx = 0, wy = 0, z = 0;
        // Samples that have no symbol for their z are passed over, so they cannot be hit in symbol
        // mode.
        if (src->values(i, &wx, &wy) && (!needZ || src->zValue(i, &z))
            && (m_zMode != Z_SYMBOL || m_symbolList->hasSymbol(z))) {
            // Swapped as in draw, and before the bounds test, so that the test and the pixel
            // position refer to where the mark appears.
            if (vertical)
                std::swap(wx, wy);
            if (t->containsWorld(wx, wy)) {
                int r = fixedRadius;
                if (bySize)
                    r = painter->sizeToPixelsX(sizeForZ(z), m_sizeUnit == MM) / 2;
                // The tolerance is a minimum radius, not an addition to it: a mark of radius 3
                // with tolerance 5 is hit up to 5 pixels away.
                r = std::max(r, tolerance);
                int dx = 0, dy = 0;
                painter->toPixels(wx, wy, &dx, &dy);
                // Squared distances avoid a square root. Offsets of 3 and 4 give 25, which still
                // counts as a hit at radius 5.
                const long d2 = long(dx - x) * (dx - x) + long(dy - y) * (dy - y);
                if (d2 <= long(r) * r) {
                    hit = true;
                    if (indexes)
                        indexes->push_back(i);
                    // The strict comparison means that, of several marks equally near, the first
                    // one visited is kept.
                    if (index && (best < 0 || d2 < best)) {
                        best = d2;
                        *index = i;
                    }
                    // With neither output wanted, one hit settles the answer and the remaining
                    // samples need not be read.
                    if (!index && !indexes)
                        break;
                }
            }
        }
        if (i == last)
            break;
    }
    if (onMark)
        *onMark = hit;
    return hit;
}

bool SgPointSeries::pickPoints(SgPainter *painter, int x, int y, int tolerance, int *index)
{
    CALL_STACK_SCOPE("SgPointSeries::pickPoints");
    return hitTest(painter, x, y, tolerance, index, nullptr, nullptr);
}

// Base class changes are written first, then one call for each bit set here.
void SgPointSeries::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgPointSeries::writeChanges");
    SgObject::writeChanges(out);
    const int bits = changeBits();
    const std::string n = scriptName();
    if (bits & CH_Z_MODE)
        out << n << ":setZMode(" << m_zMode << ")\n";
    if (bits & CH_Z_SIZE_RULE)
        out << n << ":setZSizeRule(" << luaNumber(m_zMin) << ", " << luaNumber(m_zMax) << ", "
            << luaNumber(m_sizeMin) << ", " << luaNumber(m_sizeMax) << ", " << m_sizeUnit << ")\n";
    const std::string gradient =
        m_colorScale && m_colorScale->gradient() ? SgLuaText::globalName(m_colorScale->gradient()->name()) : "nil";
    // The scale has to be written before the table and divisions, because setZColorTable and
    // setZColorDivs have no effect on a series without a scale when the script is run.
    if ((bits & CH_COLOR_SCALE) && m_colorScale)
        out << n << ":setColorScale(SgColorScale:new(" << gradient << "))\n";
    if ((bits & CH_COLOR_TABLE) && m_colorScale)
        out << n << ":setZColorTable(" << gradient << ")\n";
    if ((bits & CH_COLOR_DIVS) && m_colorScale)
        out << n << ":setZColorDivs(" << m_colorScale->numDivs() << ")\n";
    // Unlike the colour lines, this one is written even without a list, as nil, so that removing a
    // list is also recorded.
    if (bits & CH_SYMBOL_LIST)
        out << n << ":setZSymbolList(" << (m_symbolList ? SgLuaText::globalName(m_symbolList->name()) : "nil")
            << ")\n";
    if (bits & CH_Z_IS_COLOR)
        out << n << ":setZIsColor(" << luaBool(m_zIsColor) << ")\n";
}
