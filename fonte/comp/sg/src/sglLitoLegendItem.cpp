/*
 * A legend entry for one lithology code: the constructor takes pattern and name from the shared
 * palette, and draw paints the swatch with the name beside it.
 */
#include "sglLitoLegendItem.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sglInit.h"

SglLitoLegendItem::SglLitoLegendItem(int code)
    : SgLegendItem(nullptr), m_code(code),
      m_swatch(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(FS_NOFILL, SgColor::white),
                           nullptr))
{
    CALL_STACK_SCOPE("SglLitoLegendItem::SglLitoLegendItem");
    // Read once: a palette changed later does not reach this item. Without a palette the swatch
    // keeps its unfilled brush.
    if (SgPalette *palette = sglLithologyPalette) {
        palette->prepareBrush(code, m_swatch->brush(), false);
        m_text = palette->itemName(code);
    }
}

SglLitoLegendItem::~SglLitoLegendItem()
{
    CALL_STACK_SCOPE("SglLitoLegendItem::~SglLitoLegendItem");
    delete m_swatch;
}

bool SglLitoLegendItem::visible() const
{
    CALL_STACK_SCOPE("SglLitoLegendItem::visible");
    // No series stands behind this item, so it is shown unconditionally.
    return true;
}

void SglLitoLegendItem::draw(SgPainter *painter, int symbolWidth, int margin, int)
{
    CALL_STACK_SCOPE("SglLitoLegendItem::draw");
    if (!painter)
        return;
    double sw = 0, tx = 0;
    painter->pixelToWorldLength(symbolWidth, 0, &sw, nullptr);
    // The text starts one margin after the swatch: a symbol of 20 pixels and a margin of 5 put it
    // at 25.
    painter->pixelToWorldLength(symbolWidth + margin, 0, &tx, nullptr);
    painter->setStyle(m_swatch);
    painter->drawFilledRect(0, sw, 0, 1);
    painter->setStyle(nullptr);
    drawText(painter, tx, m_text);
}
