/*
 * Draws one legend entry: a box in the colour of a scale division, then text with the division's
 * two bounds. The box style is owned and the scale borrowed; a null scale means no drawing and an
 * empty label.
 */
#include "sgColorLegendItem.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <climits>

SgColorLegendItem::SgColorLegendItem(SgColorScale *scale, int division)
    : SgLegendItem(nullptr), m_scale(scale), m_division(division),
      m_boxStyle(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(FS_SOLID, SgColor::white),
                             nullptr))
{
    CALL_STACK_SCOPE("SgColorLegendItem::SgColorLegendItem");
}

SgColorLegendItem::~SgColorLegendItem()
{
    CALL_STACK_SCOPE("SgColorLegendItem::~SgColorLegendItem");
    delete m_boxStyle;
}

// Division 2 is labelled with the scale's values 2 and 3, joined by " a ".
std::string SgColorLegendItem::label() const
{
    CALL_STACK_SCOPE("SgColorLegendItem::label");
    if (!m_scale)
        return std::string();
    // formatValue hands back a buffer of the scale that the next call overwrites.
    const std::string low = m_scale->formatValue(m_division);
    // A script's division may be the last int.
    return low + " a " + m_scale->formatValue(m_division < INT_MAX ? m_division + 1 : m_division);
}

void SgColorLegendItem::draw(SgPainter *painter, int symbolWidth, int margin, int)
{
    CALL_STACK_SCOPE("SgColorLegendItem::draw");
    if (!painter || !m_scale)
        return;
    double box = 0, textX = 0;
    // Pixel sizes are converted to world lengths: a symbol of 20 and a margin of 5 put the text 25
    // pixels in.
    painter->pixelToWorldLength(symbolWidth, 0, &box, nullptr);
    painter->pixelToWorldLength(symbolWidth + margin, 0, &textX, nullptr);
    // The colour is looked up at each draw, so a changed gradient shows the next time.
    if (const SgColorGradient *g = m_scale->gradient())
        m_boxStyle->brush()->setFgColor(g->color(m_division, m_scale->numDivs()));
    painter->setStyle(m_boxStyle);
    painter->drawFilledRect(0, box, 0, 1);
    painter->setStyle(nullptr);
    drawText(painter, textX, label());
}

bool SgColorLegendItem::visible() const
{
    CALL_STACK_SCOPE("SgColorLegendItem::visible");
    return true;
}
