/*
 * Places a guideline at its largest member: the base class walks the members and asks this class
 * which of two values wins and where to start.
 */
#include "sgMaxGuideline.h"

#include "callStack.h"

SgMaxGuideline::SgMaxGuideline(SgGraphic *graphic, SgGuideline *first, SgGuideline *second)
    : SgMinMaxGuideline(graphic, first, second)
{
    CALL_STACK_SCOPE("SgMaxGuideline::SgMaxGuideline");
    // Registered here because virtual calls made from the base constructor would not reach beyond
    // below.
    registerWithGraphic();
}

const char *SgMaxGuideline::className() const
{
    CALL_STACK_SCOPE("SgMaxGuideline::className");
    static const char kName[] = "SgMaxGuideline";
    return kName;
}

bool SgMaxGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgMaxGuideline::inherits");
    return sameClassName(name, "SgMaxGuideline") || SgMinMaxGuideline::inherits(name);
}

bool SgMaxGuideline::beyond(double a, double b) const
{
    CALL_STACK_SCOPE("SgMaxGuideline::beyond");
    return a > b;
}

double SgMaxGuideline::positionBound() const
{
    CALL_STACK_SCOPE("SgMaxGuideline::positionBound");
    // Members at 0.3 and 0.7 give 0.7.
    return 0.0;
}
