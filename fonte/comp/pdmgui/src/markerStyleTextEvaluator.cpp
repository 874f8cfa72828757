#include "markerStyleTextEvaluator.h"

#include "callStack.h"
#include "sgStyle.h"
#include "sgStyleEvaluator.h"

MarkerStyleTextEvaluator::MarkerStyleTextEvaluator() : m_evaluator(new SgStyleEvaluator)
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
    return PdmSharedSgStyle(m_evaluator->evaluate(text));
}
