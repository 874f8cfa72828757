/*
 * Pushes the painter's limit clip for the life of a scope, popping it only if the push succeeded.
 */
#include "sgLimitClipScope.h"

#include "callStack.h"
#include "sgPainter.h"

SgLimitClipScope::SgLimitClipScope(SgPainter *painter)
    : m_painter(painter), m_pushed(painter && painter->pushLimitClip(&m_record))
{
    CALL_STACK_SCOPE("SgLimitClipScope::SgLimitClipScope");
}

SgLimitClipScope::~SgLimitClipScope()
{
    CALL_STACK_SCOPE("SgLimitClipScope::~SgLimitClipScope");
    if (m_pushed)
        m_painter->popClip();
}
