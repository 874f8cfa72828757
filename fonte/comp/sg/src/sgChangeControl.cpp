#include "sgChangeControl.h"

#include <callStack.h>

// Pens, brushes, fonts and transformations are held by Lua at this address (their first base).
SgChangeControl::~SgChangeControl()
{
    if (luaSeen.seen)
        sgLuaValueGone(this);
}

// modified, setModified and resetModified run for every primitive the painter draws: no
// call-stack scope there.

bool SgChangeControl::modified() const
{
    return m_modified;
}

void SgChangeControl::setModified()
{
    m_modified = true;
}

void SgChangeControl::resetModified()
{
    m_modified = false;
}

void SgChangeControl::writeChanges(const std::string &, std::ostream &) const
{
}

void SgChangeControl::clearChanges()
{
    CALL_STACK_SCOPE("SgChangeControl::clearChanges");
    m_changeBits = 0;
}

bool SgChangeControl::hasChanges() const
{
    return m_changeBits != 0;
}

void SgChangeControl::setIgnoreChanges(bool ignore)
{
    CALL_STACK_SCOPE("SgChangeControl::setIgnoreChanges");
    m_ignoreChanges = ignore;
}
