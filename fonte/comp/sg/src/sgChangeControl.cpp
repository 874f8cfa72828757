#include "sgChangeControl.h"

#include <callStack.h>

SgChangeControl::~SgChangeControl() = default;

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
    m_changeBits = 0;
}

bool SgChangeControl::hasChanges() const
{
    return m_changeBits != 0;
}

void SgChangeControl::setIgnoreChanges(bool ignore)
{
    m_ignoreChanges = ignore;
}
