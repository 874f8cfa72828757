/*
 * Each draw call raises a public counter and samples the Lua event switch before any painting, so
 * a test can repaint and then read both fields.
 */
#ifndef PDMVTESTAREA_H
#define PDMVTESTAREA_H
// An area that counts its drawings, notes whether events could be processed meanwhile, and
// paints a solid colour over its rectangle.
#include "luaEventSwitch.h"
#include "sgArea.h"
#include "sgBrush.h"
#include "sgPainter.h"
#include "sgPen.h"

#include <string>

class PdmvTestArea : public SgArea
{
public:
    PdmvTestArea(SgGraphic *graphic, const std::string &name, SgGuideline *l, SgGuideline *r, SgGuideline *b,
                 SgGuideline *t, const SgColor &color = SgColor(200, 200, 200), bool fill = false)
        : SgArea(graphic, name, l, r, b, t), m_pen(color, LS_NOLINE), m_brush(FS_SOLID, color), m_fill(fill)
    {
    }
    const char *className() const override { return "PdmvTestArea"; }
    void draw(SgPainter *painter) override
    {
        ++draws;
        eventsAllowedWhileDrawing = luaAllowEventProcessing();
        // The count and the switch are already recorded here, so an area without fill still
        // reports its draws.
        if (!m_fill)
            return;
        painter->pushTransformation(transformation());
        painter->setPen(&m_pen);
        painter->setBrush(&m_brush);
        // Drawn under the area's own transformation, so 0..1 in x and y stands for its whole
        // rectangle.
        painter->fillRect(0, 1, 0, 1);
        painter->popTransformation();
    }
    int draws = 0;
    bool eventsAllowedWhileDrawing = true;

private:
    SgPen m_pen;
    SgBrush m_brush;
    bool m_fill;
};

#endif
