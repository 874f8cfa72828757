/*
 * Keeps an object's name, visibility, level and name extension, and writes edits to them as Lua
 * calls. A setter stores a value that differs and records a bit in m_changeBits; visibility and
 * level also notify observers. writeChanges turns the recorded bits into script lines and adds the
 * style's own changes, but leaves the bits set, so the same text comes again until clearChanges
 * runs.
 */
#include "sgObject.h"

#include "callStack.h"
#include "sgLuaText.h"
#include "sgStyle.h"

#include <cstring>

SgObject::SgObject(const std::string &name, bool visible, int level)
    : m_name(name), m_visible(visible), m_level(level)
{
}

SgObject::~SgObject() = default;

bool sgObjectInherits(const char *name)
{
    return SgObject::sameClassName(name, "SgObject");
}

bool SgObject::sameClassName(const char *name, const char *className)
{
    // Equal pointers skip the string comparison. A null name matches nothing, but className must
    // not be null, since strcmp reads it.
    return name && (name == className || std::strcmp(name, className) == 0);
}

std::string SgObject::luaString(const std::string &text)
{
    CALL_STACK_SCOPE("SgObject::luaString");
    return SgLuaText::string(text);
}

std::string SgObject::luaNumber(double value)
{
    CALL_STACK_SCOPE("SgObject::luaNumber");
    // Round-trip precision, so that running the change text gives back the same value.
    return SgLuaText::number(value);
}

const char *SgObject::luaBool(bool value)
{
    CALL_STACK_SCOPE("SgObject::luaBool");
    // Lua treats nil as false in a condition, so a hidden object gives setVisible(nil).
    return value ? "true" : "nil";
}

void SgObject::setChanged(int bit)
{
    // Ignoring stops only the recording: setters still store the value and notify, and bits set
    // earlier stay.
    if (!m_ignoreChanges)
        m_changeBits |= bit;
}

bool SgObject::visible() const
{
    // A field read asked per object and per hit test: no call-stack scope.
    return m_visible;
}

void SgObject::setVisible(bool on)
{
    CALL_STACK_SCOPE("SgObject::setVisible");
    if (on == m_visible)
        return;
    m_visible = on;
    notifyObservers(EV_VISIBLE, nullptr);
    setChanged(CH_VISIBLE);
}

void SgObject::setLevel(int level)
{
    CALL_STACK_SCOPE("SgObject::setLevel");
    if (level == m_level)
        return;
    m_level = level;
    setChanged(CH_LEVEL);
    notifyObservers(EV_LEVEL, nullptr);
}

bool SgObject::setNameExt(const std::string &ext)
{
    CALL_STACK_SCOPE("SgObject::setNameExt");
    // An equal value returns false and leaves no bit, so the caller can tell whether anything
    // changed.
    if (ext == m_nameExt)
        return false;
    m_nameExt = ext;
    setChanged(CH_NAME_EXT);
    return true;
}

std::string SgObject::scriptName() const
{
    CALL_STACK_SCOPE("SgObject::scriptName");
    return SgLuaText::globalName(m_name);
}

void SgObject::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgObject::writeChanges");
    // A name that is no Lua name is reached through _G["..."].
    const std::string n = scriptName();
    if (m_changeBits) {
        out << "\n";
        // The text from writeOwnChanges goes ahead of the setter lines. With CH_NEW and CH_LEVEL
        // set and level 3, the output is an empty line, that text, then the setLevel(3) call.
        if (m_changeBits & CH_NEW)
            writeOwnChanges(out);
        if (m_changeBits & CH_VISIBLE)
            out << n << ":setVisible(" << luaBool(m_visible) << ")\n";
        if (m_changeBits & CH_LEVEL)
            out << n << ":setLevel(" << m_level << ")\n";
        if (m_changeBits & CH_NAME_EXT)
            out << n << ":setNameExt(" << luaString(m_nameExt) << ")\n";
    }
    // Outside the test of m_changeBits, so a change to the style alone is still written.
    if (SgStyle *s = style())
        s->writeChanges(n + ":style()", out);
}

void SgObject::writeOwnChanges(std::ostream &)
{
}

bool SgObject::tipQuery(SgPainter *, int, int, std::vector<int> *)
{
    CALL_STACK_SCOPE("SgObject::tipQuery");
    return false;
}

void SgObject::clearChanges()
{
    CALL_STACK_SCOPE("SgObject::clearChanges");
    m_changeBits = 0;
    if (SgStyle *s = style())
        s->clearChanges();
}

bool SgObject::hasChanges() const
{
    CALL_STACK_SCOPE("SgObject::hasChanges");
    // Covers the object's own bits, not those its style keeps.
    return m_changeBits != 0;
}

void SgObject::setIgnoreChanges(bool on)
{
    CALL_STACK_SCOPE("SgObject::setIgnoreChanges");
    m_ignoreChanges = on;
}
