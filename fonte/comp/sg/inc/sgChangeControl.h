#ifndef SGCHANGECONTROL_H
#define SGCHANGECONTROL_H

#include "sgExport.h"
#include "sgLuaSeen.h"

#include <ostream>
#include <string>

// Records what changed on a value: the modified flag drives the painter (re-apply only what
// changed), the change bits drive the change text written as Lua statements.
class SG_EXPORT SgChangeControl
{
public:
    SgChangeControl() = default;
    SgChangeControl(const SgChangeControl &) = default;
    SgChangeControl &operator=(const SgChangeControl &) = default;
    virtual ~SgChangeControl();

    virtual bool modified() const;
    virtual void setModified();
    virtual void resetModified();
    // One line per set change bit, each beginning with prefix. The base writes nothing.
    virtual void writeChanges(const std::string &prefix, std::ostream &out) const;
    virtual void clearChanges();
    virtual bool hasChanges() const;
    virtual void setIgnoreChanges(bool ignore);

    bool ignoreChanges() const { return m_ignoreChanges; }
    unsigned changeBits() const { return m_changeBits; }

    // Set when a Lua state gets a handle to the value.
    SgLuaSeen luaSeen;

protected:
    // The end of the setter rule once a value really changed.
    void markChanged(unsigned bit)
    {
        setModified();
        if (!m_ignoreChanges)
            m_changeBits |= bit;
    }

    bool m_modified = true;
    unsigned m_changeBits = 0;
    bool m_ignoreChanges = false;
};

#endif
