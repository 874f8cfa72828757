/*
 * Turns a style text into a style by running sgReadStyleText and wrapping what it returns in a
 * PdmSharedSgStyle, with no check of its own on the text.
 */
#include "markerStyleTextEvaluator.h"

#include "callStack.h"
#include "sgReadStyleText.h"
#include "sgStyle.h"

MarkerStyleTextEvaluator::MarkerStyleTextEvaluator()
{
    CALL_STACK_SCOPE("MarkerStyleTextEvaluator::MarkerStyleTextEvaluator");
}

MarkerStyleTextEvaluator::~MarkerStyleTextEvaluator()
{
    CALL_STACK_SCOPE("MarkerStyleTextEvaluator::~MarkerStyleTextEvaluator");
}

PdmSharedSgStyle MarkerStyleTextEvaluator::evaluate(const QString &text) const
{
    CALL_STACK_SCOPE("MarkerStyleTextEvaluator::evaluate");
    return PdmSharedSgStyle(sgReadStyleText(text));
}
