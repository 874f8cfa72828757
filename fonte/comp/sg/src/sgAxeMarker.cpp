/*
 * Draws a line across the plot at one or two values of an axis, with an optional filled band
 * between them. The constructor builds the style, observes the axis and adds the marker to the
 * plot area. The style is owned; the axis and area are borrowed, and their pointers are cleared
 * when their destruction is reported, after which draw or the Lua output does nothing.
 */
#include "sgAxeMarker.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgLuaText.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"

#include <climits>

SgAxeMarker::SgAxeMarker(const std::string &name, SgPlotArea *area, SgAxe *axe, double value)
    : SgObject(name, true, 0), m_axe(axe), m_values{value},
      m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(SgColor::white), nullptr)),
      m_area(area)
{
    CALL_STACK_SCOPE("SgAxeMarker::SgAxeMarker");
    // A band stays unfilled until its brush is given a fill style.
    m_style->brush()->setFillStyle(FS_NOFILL);
    // The axis is not ours: learn of its end rather than draw through a freed one.
    if (m_axe)
        observe(m_axe, EV_LOG_CHANGED);
    if (area) {
        // A marker on an X axis is registered with the area's own X axis; another axis type, or a
        // null axis, goes in the second axis slot.
        if (axe && axe->type() == SgAxe::X_AXE)
            area->addObject(this, false, false, area->xAxe(), nullptr, false, true);
        else
            area->addObject(this, false, false, nullptr, axe, false, true);
    }
}

SgAxeMarker::~SgAxeMarker()
{
    CALL_STACK_SCOPE("SgAxeMarker::~SgAxeMarker");
    delete m_style;
}

void SgAxeMarker::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgAxeMarker::observedDestroyed");
    SgObject::observedDestroyed(subject);
    if (subject == static_cast<SgObserver *>(m_axe))
        m_axe = nullptr;
    if (subject == static_cast<SgObserver *>(m_area))
        m_area = nullptr;
}

const char *SgAxeMarker::className() const
{
    CALL_STACK_SCOPE("SgAxeMarker::className");
    return "SgAxeMarker";
}

bool SgAxeMarker::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgAxeMarker::inherits");
    return sameClassName(name, "SgAxeMarker") || sgObjectInherits(name);
}

SgStyle *SgAxeMarker::style()
{
    CALL_STACK_SCOPE("SgAxeMarker::style");
    return m_style;
}

void SgAxeMarker::setArea(SgPlotArea *area)
{
    CALL_STACK_SCOPE("SgAxeMarker::setArea");
    m_area = area;
}

double SgAxeMarker::val() const
{
    CALL_STACK_SCOPE("SgAxeMarker::val");
    // Needs a non-empty list, which holds because the constructor and setVal store one value and
    // setBand two.
    return m_values.front();
}

void SgAxeMarker::setVal(double value)
{
    CALL_STACK_SCOPE("SgAxeMarker::setVal");
    m_values.assign(1, value);
}

void SgAxeMarker::setBand(double first, double last)
{
    CALL_STACK_SCOPE("SgAxeMarker::setBand");
    m_values = {first, last};
}

void SgAxeMarker::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxeMarker::draw");
    if (!painter || !m_axe || !visible())
        return;
    // A logarithmic axis has no place for zero or negative values. One such edge hides the whole
    // marker, the valid edge included.
    if (m_axe->log())
        for (double v : m_values)
            if (v <= 0)
                return;
    painter->setStyle(m_style);
    const bool vertical = m_axe->direction() == SgAxe::VERTICAL;
    const double first = m_values.front(), last = m_values.back();
    // The band needs two values and a brush with a fill style; otherwise only the lines are drawn.
    if (m_values.size() >= 2 && m_style->brush()->fillStyle() != FS_NOFILL) {
        if (vertical)
            painter->fillRect(0, 1, first, last);
        else
            painter->fillRect(first, last, 0, 1);
    }
    // The variables a and b become the pixel ends of the lines, taken at world 0 and 1 across the
    // axis direction. For a vertical axis they are x positions, and the lines run horizontally.
    int a = 0, b = 0, unused = 0;
    if (vertical) {
        painter->toPixels(0, 0, &a, &unused);
        painter->toPixels(1, 0, &b, &unused);
    } else {
        painter->toPixels(0, 0, &unused, &a);
        painter->toPixels(0, 1, &unused, &b);
    }
    // Band edges that fall on the same pixel, say both at 240, are drawn as one line. Starting
    // from INT_MIN lets the first value through.
    int lastPixel = INT_MIN;
    for (double v : m_values) {
        int p = 0;
        if (vertical)
            painter->toPixels(0, v, &unused, &p);
        else
            painter->toPixels(v, 0, &p, &unused);
        if (p == lastPixel)
            continue;
        lastPixel = p;
        if (vertical)
            painter->drawLine(a, p, b, p);
        else
            painter->drawLine(p, a, p, b);
    }
}

void SgAxeMarker::writeOwnChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgAxeMarker::writeOwnChanges");
    if (!m_area || !m_axe || m_values.empty())
        return;
    out << SgLuaText::globalName(name()) << " = SgAxeMarker:new(" << SgLuaText::string(name()) << ", "
        << SgLuaText::globalName(m_area->name()) << ", " << SgLuaText::globalName(m_axe->name()) << ", "
        << SgLuaText::number(val()) << ")\n";
}
