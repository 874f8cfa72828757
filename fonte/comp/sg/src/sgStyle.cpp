/*
 * Bundles a pen, a brush and a font, any of which may be absent, and owns them. m_presence mirrors
 * which pointers are set, and whatever replaces or adds a part must keep the two in step. Change
 * tracking lives in the parts: writing, clearing, querying and ignoring changes are passed on to
 * those present.
 */
#include "sgStyle.h"

#include "sgBrush.h"
#include "sgFont.h"
#include "sgPen.h"

#include <callStack.h>

#include <typeinfo>

SgStyle::SgStyle(SgPen *pen, SgBrush *brush, SgFont *font)
    : m_presence((pen ? PenPart : 0) | (brush ? BrushPart : 0) | (font ? FontPart : 0)),
      m_pen(pen), m_brush(brush), m_font(font)
{
}

// Unknown bits are masked off, so m_presence names only parts that exist. PenPart alone gives a
// default pen and leaves the brush and font null.
SgStyle::SgStyle(int presence)
    : m_presence(presence & (PenPart | BrushPart | FontPart)),
      m_pen((presence & PenPart) ? newDefaultPen() : nullptr),
      m_brush((presence & BrushPart) ? newDefaultBrush() : nullptr),
      m_font((presence & FontPart) ? newDefaultFont() : nullptr)
{
}

SgStyle::~SgStyle()
{
    CALL_STACK_SCOPE("SgStyle::~SgStyle");
    // Reported while the parts still exist, and only if this style was seen by Lua.
    if (luaSeen.seen)
        sgLuaValueGone(this);
    delete m_pen;
    delete m_brush;
    delete m_font;
}

// Takes ownership, and null removes the part. Pointers to the old font are invalid afterwards.
void SgStyle::replaceFont(SgFont *font)
{
    CALL_STACK_SCOPE("SgStyle::replaceFont");
    // Without this test, setting the same font again would delete it and then keep the dead
    // pointer.
    if (font == m_font)
        return;
    delete m_font;
    m_font = font;
    if (m_font)
        m_presence |= FontPart;
    else
        m_presence &= ~FontPart;
}

void SgStyle::replacePen(SgPen *pen)
{
    CALL_STACK_SCOPE("SgStyle::replacePen");
    if (pen == m_pen)
        return;
    delete m_pen;
    m_pen = pen;
    if (m_pen)
        m_presence |= PenPart;
    else
        m_presence &= ~PenPart;
}

SgPen *SgStyle::newDefaultPen()
{
    CALL_STACK_SCOPE("SgStyle::newDefaultPen");
    return new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM);
}

SgBrush *SgStyle::newDefaultBrush()
{
    CALL_STACK_SCOPE("SgStyle::newDefaultBrush");
    return new SgBrush(SgColor::white);
}

SgFont *SgStyle::newDefaultFont()
{
    CALL_STACK_SCOPE("SgStyle::newDefaultFont");
    return new SgFont("Arial", 12, SgColor::black, TS_PLAIN, BASE_LEFT, 0);
}

// The prefix is the script expression that reaches this style. From "area:ringStyle()" the pen
// gets "area:ringStyle():pen()".
void SgStyle::writeChanges(const std::string &prefix, std::ostream &out) const
{
    CALL_STACK_SCOPE("SgStyle::writeChanges");
    if (m_pen)
        m_pen->writeChanges(prefix + ":pen()", out);
    if (m_brush)
        m_brush->writeChanges(prefix + ":brush()", out);
    if (m_font)
        m_font->writeChanges(prefix + ":font()", out);
}

void SgStyle::clearChanges()
{
    CALL_STACK_SCOPE("SgStyle::clearChanges");
    if (m_pen)
        m_pen->clearChanges();
    if (m_brush)
        m_brush->clearChanges();
    if (m_font)
        m_font->clearChanges();
}

bool SgStyle::hasChanges() const
{
    CALL_STACK_SCOPE("SgStyle::hasChanges");
    return (m_pen && m_pen->hasChanges()) || (m_brush && m_brush->hasChanges())
        || (m_font && m_font->hasChanges());
}

template <class T> static bool sgStylePartsEqual(const T *a, const T *b)
{
    // Two absent parts are equal because both pointers are null; one absent part never equals a
    // present one.
    return a == b || (a && b && *a == *b);
}

bool SgStyle::equals(const SgStyle &other) const
{
    CALL_STACK_SCOPE("SgStyle::equals");
    // The exact type must match, so a plain style never equals a derived one, even with the same
    // parts.
    if (typeid(*this) != typeid(other) || m_presence != other.m_presence)
        return false;
    return sgStylePartsEqual(m_font, other.m_font) && sgStylePartsEqual(m_pen, other.m_pen)
        && sgStylePartsEqual(m_brush, other.m_brush);
}

void SgStyle::setIgnoreChanges(bool ignore)
{
    CALL_STACK_SCOPE("SgStyle::setIgnoreChanges");
    if (m_pen)
        m_pen->setIgnoreChanges(ignore);
    if (m_brush)
        m_brush->setIgnoreChanges(ignore);
    if (m_font)
        m_font->setIgnoreChanges(ignore);
}

// Copies the parts that other has and keeps this style's own where other has none. Afterwards all
// three parts exist, the missing ones having been created with defaults first. A null other
// changes nothing.
void SgStyle::update(const SgStyle *other, bool all)
{
    CALL_STACK_SCOPE("SgStyle::update");
    if (!other)
        return;
    if (!m_pen) {
        m_pen = newDefaultPen();
        m_presence |= PenPart;
    }
    if (!m_brush) {
        m_brush = newDefaultBrush();
        m_presence |= BrushPart;
    }
    if (!m_font) {
        m_font = newDefaultFont();
        m_presence |= FontPart;
    }
    if (other->m_pen)
        m_pen->update(*other->m_pen, all);
    if (other->m_brush)
        m_brush->update(*other->m_brush, all);
    if (other->m_font)
        m_font->update(*other->m_font, all);
}
