/*
 * Draws the half-circle grid of a rose diagram: rays every 10 degrees, three arcs, and compass
 * labels around them. The radius is read from the pie area at each draw, so the grid follows it,
 * while the centre and the label radius are fixed. The pie area is not owned; the style and the
 * font are.
 */
#include "sgRoseGrid.h"

#include "callStack.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPieArea.h"
#include "sgStyle.h"

#include <cmath>
#include <string>

// The style holds a pen only. The font is kept apart, so style() gives no access to it.
SgRoseGrid::SgRoseGrid(const std::string &name, SgPieArea *area)
    : SgObject(name, true, 0), m_area(area),
      m_style(new SgStyle(new SgPen(SgColor(128, 128, 128), LS_CONTINUOUS, 0.1, MM), nullptr, nullptr)),
      m_font(new SgFont("Arial", 12, SgColor::black, TS_PLAIN, BASE_LEFT, 0))
{
    CALL_STACK_SCOPE("SgRoseGrid::SgRoseGrid");
}

SgRoseGrid::~SgRoseGrid()
{
    CALL_STACK_SCOPE("SgRoseGrid::~SgRoseGrid");
    delete m_style;
    delete m_font;
}

const char *SgRoseGrid::className() const
{
    CALL_STACK_SCOPE("SgRoseGrid::className");
    return "SgRoseGrid";
}

bool SgRoseGrid::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgRoseGrid::inherits");
    return sameClassName(name, "SgRoseGrid") || sgObjectInherits(name);
}

SgStyle *SgRoseGrid::style()
{
    CALL_STACK_SCOPE("SgRoseGrid::style");
    return m_style;
}

void SgRoseGrid::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgRoseGrid::draw");
    if (!painter || !visible() || !m_area)
        return;
    double r = 0;
    m_area->radius(&r, nullptr);
    const double cx = 0.5, cy = 0.3;
    const double toRadians = 3.14159265358979323846 / 180;
    painter->setStyle(m_style);
    // Both ends are included, which makes 19 rays; integer degrees keep the last one exactly at
    // 180.
    for (int a = 0; a <= 180; a += 10)
        painter->drawWorldLine(cx, cy, cx + r * std::cos(a * toRadians), cy + r * std::sin(a * toRadians));
    // Half circles at r, 2r/3 and r/3; the bound stops the last one left by rounding.
    for (double rho = r; rho > 1e-9; rho -= r / 3)
        painter->drawCircleArc(cx, cy, rho, 0, 180);
    // m_style has no font of its own, so the label font is set separately, after setStyle.
    painter->setFont(m_font);
    const double labelRadius = 0.475;
    painter->drawTextOnArc(cx, cy, labelRadius, 0, 10, "E");
    painter->drawTextOnArc(cx, cy, labelRadius, 90, 10, "N");
    painter->drawTextOnArc(cx, cy, labelRadius, 180, 10, "W");
    for (int d = 10; d <= 80; d += 10) {
        const std::string text = std::to_string(d);
        // Labels count degrees away from north: d = 30 is written at 120 and at 60. The loop stops
        // at 80 because W and E stand where 90 would be.
        painter->drawTextOnArc(cx, cy, labelRadius, 90 + d, 10, text);
        painter->drawTextOnArc(cx, cy, labelRadius, 90 - d, 10, text);
    }
    painter->setStyle(nullptr);
}
