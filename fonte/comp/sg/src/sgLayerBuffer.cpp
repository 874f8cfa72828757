/*
 * Keeps a range of levels with the state last drawn: setLevels drops the drawn mark, as the old
 * drawing covers another range, and setDrawn sets it again.
 */
#include "sgLayerBuffer.h"

#include <callStack.h>

SgLayerBuffer::SgLayerBuffer(int firstLevel, int lastLevel, bool transparent)
    : SgPainterBuffer(transparent), m_firstLevel(firstLevel), m_lastLevel(lastLevel)
{
}

SgLayerBuffer::~SgLayerBuffer() = default;

void SgLayerBuffer::setLevels(int first, int last)
{
    CALL_STACK_SCOPE("SgLayerBuffer::setLevels");
    m_firstLevel = first;
    m_lastLevel = last;
    m_drawn = false;
}

void SgLayerBuffer::setDrawn(const State &state)
{
    CALL_STACK_SCOPE("SgLayerBuffer::setDrawn");
    m_state = state;
    m_drawn = true;
}
