#include "sgLegendArea.h"

#include "callStack.h"
#include "sgPainter.h"

SgLegendArea::SgLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                           SgGuideline *bottom, SgGuideline *top, int direction, int count, SgAxe *)
    : SgArea(graphic, name, left, right, bottom, top), m_direction(direction), m_count(count)
{
    CALL_STACK_SCOPE("SgLegendArea::SgLegendArea");
}

SgLegendArea::~SgLegendArea() = default;

const char *SgLegendArea::className() const
{
    CALL_STACK_SCOPE("SgLegendArea::className");
    return "SgLegendArea";
}

bool SgLegendArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgLegendArea::inherits");
    return sameClassName(name, className()) || SgArea::inherits(name);
}

void SgLegendArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgLegendArea::draw");
    if (!painter || !visible())
        return;
    painter->pushTransformation(transformation());
    painter->setStyle(style());
    painter->drawFilledRect(0, 1, 0, 1);
    painter->popTransformation();
}

int SgLegendArea::numColumns() const
{
    CALL_STACK_SCOPE("SgLegendArea::numColumns");
    return m_count;
}
