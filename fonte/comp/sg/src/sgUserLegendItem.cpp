/*
 * Draws a legend entry that stands for no plotted object: a filled box or a line as its symbol,
 * followed by free text. The style is the caller's, or the one from style() when none was given.
 */
#include "sgUserLegendItem.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgObject.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"

// Ownership is taken only of a style that exists; the destructor then deletes it.
SgUserLegendItem::SgUserLegendItem(SgStyle *style, const std::string &text, bool ownsStyle)
    : SgLegendItem(nullptr), m_userStyle(style), m_ownsStyle(style && ownsStyle), m_text(text)
{
    CALL_STACK_SCOPE("SgUserLegendItem::SgUserLegendItem");
}

SgUserLegendItem::~SgUserLegendItem()
{
    CALL_STACK_SCOPE("SgUserLegendItem::~SgUserLegendItem");
    if (m_ownsStyle)
        delete m_userStyle;
}

void SgUserLegendItem::draw(SgPainter *painter, int symbolWidth, int margin, int)
{
    CALL_STACK_SCOPE("SgUserLegendItem::draw");
    if (!painter)
        return;
    SgStyle *st = m_userStyle ? m_userStyle : style();
    double box = 0, textX = 0;
    // Pixel lengths become world lengths, as drawing is in world units, with the row spanning y
    // from 0 to 1. A symbol of 20 and a margin of 5 put the text 25 pixels in.
    painter->pixelToWorldLength(symbolWidth, 0, &box, nullptr);
    painter->pixelToWorldLength(symbolWidth + margin, 0, &textX, nullptr);
    SgPen *pen = st->pen();
    SgBrush *brush = st->brush();
    if (brush && brush->fillStyle() != FS_NOFILL) {
        // A box is always outlined, in black when the style draws no line.
        SgPen outline(SgColor::black, LS_CONTINUOUS, 0.1, MM);
        painter->setPen(pen && pen->lineStyle() != LS_NOLINE ? pen : &outline);
        painter->setBrush(brush);
        painter->drawFilledRect(0, box, 0, 1);
    } else if (pen) {
        painter->setPen(pen);
        painter->drawWorldLine(0, 0.5, box, 0.5);
    }
    painter->setStyle(nullptr);
    drawText(painter, textX, m_text);
}

bool SgUserLegendItem::visible() const
{
    CALL_STACK_SCOPE("SgUserLegendItem::visible");
    return m_visible;
}

void SgUserLegendItem::setVisible(bool on)
{
    CALL_STACK_SCOPE("SgUserLegendItem::setVisible");
    // Observers hear of real changes only.
    if (on == m_visible)
        return;
    m_visible = on;
    notifyObservers(EV_VISIBLE, nullptr);
}

void SgUserLegendItem::setReferenceObject(SgObject *object)
{
    CALL_STACK_SCOPE("SgUserLegendItem::setReferenceObject");
    m_referenceObject = object;
}
