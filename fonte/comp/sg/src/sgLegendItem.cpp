/*
 * Gives legend items a text box with its own style, drawn in a cell one unit wide and high. The
 * constructor builds style and box, setTextStyle adapts them to a given font and size range, and
 * drawText resizes and fills the box on each call.
 */
#include "sgLegendItem.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgObject.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"

#include <algorithm>

SgLegendItem::SgLegendItem(SgObject *object)
    : m_object(object),
      m_style(new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), new SgBrush(FS_NOFILL, SgColor::white),
                          new SgFont("Arial", 12, SgColor::black, TS_PLAIN, WEST, 0))),
      m_textBox(new SgTextBox("", 1, 1, m_style))
{
    CALL_STACK_SCOPE("SgLegendItem::SgLegendItem");
    m_textBox->setMargin(0, MM);
    m_textBox->setClip(false, false);
}

SgLegendItem::~SgLegendItem()
{
    CALL_STACK_SCOPE("SgLegendItem::~SgLegendItem");
    // The box was built with m_style, so it goes before the style.
    delete m_textBox;
    delete m_style;
}

void SgLegendItem::setTextStyle(const SgFont *font, int desired, int minimum)
{
    CALL_STACK_SCOPE("SgLegendItem::setTextStyle");
    if (font) {
        SgFont *own = m_style->font();
        // The update takes over the given font, so the item's own size is saved first and put back
        // afterwards.
        const int size = own->size();
        own->update(*font, true);
        own->setSize(size);
    }
    m_textBox->setTextSize(desired, minimum);
}

void SgLegendItem::drawText(SgPainter *painter, double x, const std::string &text)
{
    CALL_STACK_SCOPE("SgLegendItem::drawText");
    // The text gets the width right of x: 0.3 leaves 0.7, and an x beyond 1 leaves 0, not a
    // negative width.
    m_textBox->setSize(std::max(1 - x, 0.0), 1);
    m_textBox->setText(text);
    m_textBox->draw(painter, x, 0);
}
