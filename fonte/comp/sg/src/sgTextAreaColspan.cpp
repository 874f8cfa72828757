#include "sgTextAreaColspan.h"

#include "callStack.h"
#include "sgGuideline.h"

SgTextAreaColspan::SgTextAreaColspan(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                     SgGuideline *right, SgGuideline *bottom, SgGuideline *top,
                                     const std::string &text, double angle)
    : SgTextArea(graphic, name, left, right, bottom, top, text, angle), m_originalRight(right),
      m_originalBottom(bottom)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::SgTextAreaColspan");
}

SgTextAreaColspan::~SgTextAreaColspan() = default;

const char *SgTextAreaColspan::className() const
{
    CALL_STACK_SCOPE("SgTextAreaColspan::className");
    return "SgTextAreaColspan";
}

bool SgTextAreaColspan::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgTextAreaColspan::inherits");
    return sameClassName(name, "SgTextAreaColspan") || SgTextArea::inherits(name);
}

void SgTextAreaColspan::setColspanGuide(SgGuideline *guideline)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::setColspanGuide");
    if (!guideline)
        return;
    m_colspanGuide = guideline;
    setRight(guideline);
}

void SgTextAreaColspan::setIgnoreGuideline(SgGuideline *guideline, bool ignore)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::setIgnoreGuideline");
    if (guideline)
        guideline->setIgnore(ignore);
}

bool SgTextAreaColspan::adjustTopGuideline(SgGuideline *guideline, SgArea *area)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::adjustTopGuideline");
    if (!area)
        return false;
    SgGuideline *top = area->top();
    const bool retargeted = top && top->setTarget(guideline);
    if (!retargeted && guideline)
        area->setTop(guideline);
    return retargeted;
}
