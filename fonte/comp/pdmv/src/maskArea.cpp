/*
 * Covers its area with one filled rectangle of adjustable opacity. The area owns the style it
 * paints with, and draw writes the current alpha into that style's brush before handing it to the
 * painter.
 */
#include "maskArea.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <cstring>

MaskArea::MaskArea(SgGraphic *graphic, SgGuideline *left, SgGuideline *right, SgGuideline *bottom, SgGuideline *top)
    : SgArea(graphic, "mask", left, right, bottom, top),
      m_maskStyle(new SgStyle(new SgPen(SgColor(50, 100, 255), LS_CONTINUOUS, 0.1, MM),
                              new SgBrush(FS_SOLID, SgColor(50, 100, 255)),
                              new SgFont("Arial", 12, SgColor::black, TS_PLAIN, CENTER, 0)))
{
    CALL_STACK_SCOPE("MaskArea::MaskArea");
    setInteraction(true);
}

MaskArea::~MaskArea()
{
    CALL_STACK_SCOPE("MaskArea::~MaskArea");
    delete m_maskStyle;
}

const char *MaskArea::className() const
{
    CALL_STACK_SCOPE("MaskArea::className");
    return "MaskArea";
}

bool MaskArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("MaskArea::inherits");
    return std::strcmp(name, "MaskArea") == 0 || SgArea::inherits(name);
}

SgStyle *MaskArea::style()
{
    CALL_STACK_SCOPE("MaskArea::style");
    return m_maskStyle;
}

void MaskArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("MaskArea::draw");
    if (!painter || !visible())
        return;
    // Clamped before the cast, which would otherwise wrap: 300 gives 255 here, not 44, and -5
    // gives 0.
    m_maskStyle->brush()->setAlpha(static_cast<unsigned char>(m_alpha < 0 ? 0 : (m_alpha > 255 ? 255 : m_alpha)));
    painter->setStyle(m_maskStyle);
    // The rectangle is given in unit coordinates, so the area's transformation must be on the
    // stack while it is drawn and come off again afterwards.
    painter->pushTransformation(transformation());
    painter->drawFilledRect(0, 1, 1, 0);
    painter->popTransformation();
    // The painter is not left holding a style that this area deletes in its destructor.
    painter->setStyle(nullptr);
}
