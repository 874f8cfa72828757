/*
 * Places a guideline at its smallest member, by answering the base class's questions with
 * less-than and a start of 1.
 */
#include "sgMinGuideline.h"

#include "callStack.h"

SgMinGuideline::SgMinGuideline(SgGraphic *graphic, SgGuideline *first, SgGuideline *second)
    : SgMinMaxGuideline(graphic, first, second)
{
    CALL_STACK_SCOPE("SgMinGuideline::SgMinGuideline");
    // Has to wait for this constructor: during the base one, beyond does not yet resolve to this
    // class.
    registerWithGraphic();
}

const char *SgMinGuideline::className() const
{
    CALL_STACK_SCOPE("SgMinGuideline::className");
    static const char kName[] = "SgMinGuideline";
    return kName;
}

bool SgMinGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgMinGuideline::inherits");
    return sameClassName(name, "SgMinGuideline") || SgMinMaxGuideline::inherits(name);
}

bool SgMinGuideline::beyond(double a, double b) const
{
    CALL_STACK_SCOPE("SgMinGuideline::beyond");
    return a < b;
}

double SgMinGuideline::positionBound() const
{
    CALL_STACK_SCOPE("SgMinGuideline::positionBound");
    // Members at 0.3 and 0.7 give 0.3; at 1.2 and 1.5 they give 1.
    return 1.0;
}
