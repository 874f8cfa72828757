/*
 * Holds fill settings: two colours, a transparency flag, a fill style, an alpha and a pattern
 * given by pointer or by tag. The setters for the plain attributes and the tag skip equal values
 * and otherwise mark a change bit. Those bits then tell update which attributes to copy from
 * another brush, and writeChanges which Lua setter calls to emit. A pattern is either owned or
 * borrowed, and the pointer and its ownership flag are kept in step.
 */
#include "sgBrush.h"

#include "sgLuaText.h"
#include "sgPattern.h"

#include <callStack.h>

SgBrush::SgBrush(const SgColor &fgColor) : m_fgColor(fgColor)
{
}

SgBrush::SgBrush(int fillStyle, const SgColor &fgColor) : m_fgColor(fgColor), m_fillStyle(fillStyle)
{
}

// Giving a background colour also makes the brush opaque, so backColor reports that colour for the
// hatched styles.
SgBrush::SgBrush(int fillStyle, const SgColor &fgColor, const SgColor &bgColor)
    : m_fgColor(fgColor), m_bgColor(bgColor), m_transparent(false), m_fillStyle(fillStyle)
{
}

SgBrush::SgBrush(SgPattern *pattern, bool owns)
    : m_fgColor(SgColor::black), m_transparent(false), m_fillStyle(FS_PATTERN),
      m_pattern(pattern), m_ownsPattern(owns)
{
}

SgBrush::SgBrush(const SgBrush &other)
    : SgChangeControl(other), m_fgColor(other.m_fgColor), m_bgColor(other.m_bgColor),
      m_transparent(other.m_transparent), m_fillStyle(other.m_fillStyle), m_alpha(other.m_alpha),
      m_patternTag(other.m_patternTag)
{
    CALL_STACK_SCOPE("SgBrush::SgBrush");
    copyPatternFrom(other);
    // The new brush counts as modified whatever the source's flag was, so this must come after the
    // base class copy.
    m_modified = true;
}

SgBrush &SgBrush::operator=(const SgBrush &other)
{
    CALL_STACK_SCOPE("SgBrush::operator=");
    // Without this test, self-assignment would delete an owned pattern and then find nothing left
    // to clone.
    if (this == &other)
        return *this;
    SgChangeControl::operator=(other);
    m_fgColor = other.m_fgColor;
    m_bgColor = other.m_bgColor;
    m_transparent = other.m_transparent;
    m_fillStyle = other.m_fillStyle;
    m_alpha = other.m_alpha;
    m_patternTag = other.m_patternTag;
    dropPattern();
    copyPatternFrom(other);
    m_modified = true;
    return *this;
}

SgBrush::~SgBrush()
{
    CALL_STACK_SCOPE("SgBrush::~SgBrush");
    dropPattern();
}

// Frees an owned pattern and merely forgets a borrowed one. Both members are reset, so a second
// call does nothing.
void SgBrush::dropPattern()
{
    CALL_STACK_SCOPE("SgBrush::dropPattern");
    if (m_ownsPattern)
        delete m_pattern;
    m_pattern = nullptr;
    m_ownsPattern = false;
}

// Overwrites the pattern pointer without freeing it, so a brush that already has a pattern must
// call dropPattern first, as assignment does.
void SgBrush::copyPatternFrom(const SgBrush &other)
{
    CALL_STACK_SCOPE("SgBrush::copyPatternFrom");
    // An owned pattern is cloned (the clone owned), a borrowed one shared.
    if (other.m_pattern && other.m_ownsPattern) {
        m_pattern = new SgPattern(*other.m_pattern);
        m_ownsPattern = true;
    } else {
        m_pattern = other.m_pattern;
        m_ownsPattern = false;
    }
}

void SgBrush::setFgColor(const SgColor &color)
{
    CALL_STACK_SCOPE("SgBrush::setFgColor");
    if (color == m_fgColor)
        return;
    m_fgColor = color;
    markChanged(FgColorBit);
}

void SgBrush::setBgColor(const SgColor &color)
{
    CALL_STACK_SCOPE("SgBrush::setBgColor");
    if (color == m_bgColor)
        return;
    m_bgColor = color;
    markChanged(BgColorBit);
}

void SgBrush::setTransparent(bool transparent)
{
    CALL_STACK_SCOPE("SgBrush::setTransparent");
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    markChanged(TransparentBit);
}

void SgBrush::setFillStyle(int style)
{
    CALL_STACK_SCOPE("SgBrush::setFillStyle");
    if (style == m_fillStyle)
        return;
    m_fillStyle = style;
    markChanged(FillStyleBit);
}

void SgBrush::setAlpha(unsigned char alpha)
{
    CALL_STACK_SCOPE("SgBrush::setAlpha");
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    markChanged(AlphaBit);
}

// Passing the current pointer again deletes nothing and only updates the ownership flag. A pattern
// set here clears the tag, just as a new tag drops the pattern. The pointer has no change bit of
// its own, so update and writeChanges do not carry it.
void SgBrush::setPattern(SgPattern *pattern, bool owns)
{
    CALL_STACK_SCOPE("SgBrush::setPattern");
    if (pattern != m_pattern)
        dropPattern();
    m_pattern = pattern;
    m_ownsPattern = owns;
    setModified();
    if (!m_patternTag.empty()) {
        m_patternTag.clear();
        markChanged(PatternTagBit);
    }
}

void SgBrush::setPatternTag(const std::string &tag)
{
    CALL_STACK_SCOPE("SgBrush::setPatternTag");
    if (tag == m_patternTag)
        return;
    dropPattern();
    m_patternTag = tag;
    markChanged(PatternTagBit);
}

// Solid brushes report the foreground. A red hatch on white reports white, or red when
// transparent. Other styles, such as FS_NOFILL and FS_PATTERN, return false and leave the output
// untouched.
bool SgBrush::backColor(SgColor &out) const
{
    CALL_STACK_SCOPE("SgBrush::backColor");
    switch (m_fillStyle) {
    case FS_SOLID:
        out = m_fgColor;
        return true;
    case FS_HORIZONTAL:
    case FS_VERTICAL:
    case FS_FDIAGONAL:
    case FS_BDIAGONAL:
    case FS_CROSS:
    case FS_DIAGCROSS:
        out = m_transparent ? m_fgColor : m_bgColor;
        return true;
    default:
        return false;
    }
}

// Copies the attributes flagged in the other brush, or the whole set when all is true. Going
// through the setters means an equal value marks no change here, and a different tag drops this
// brush's pattern.
void SgBrush::update(const SgBrush &other, bool all)
{
    CALL_STACK_SCOPE("SgBrush::update");
    const unsigned bits = all ? ~0u : other.m_changeBits;
    if (bits & FgColorBit)
        setFgColor(other.m_fgColor);
    if (bits & BgColorBit)
        setBgColor(other.m_bgColor);
    if (bits & TransparentBit)
        setTransparent(other.m_transparent);
    if (bits & FillStyleBit)
        setFillStyle(other.m_fillStyle);
    if (bits & AlphaBit)
        setAlpha(other.m_alpha);
    if (bits & PatternTagBit)
        setPatternTag(other.m_patternTag);
}

// Leaves the change bits set, so a second call writes the same lines until clearChanges is called.
void SgBrush::writeChanges(const std::string &prefix, std::ostream &out) const
{
    CALL_STACK_SCOPE("SgBrush::writeChanges");
    const unsigned bits = m_changeBits;
    if (bits & FgColorBit)
        out << prefix << ":setFgColor(" << SgLuaText::color(m_fgColor) << ")\n";
    if (bits & BgColorBit)
        out << prefix << ":setBgColor(" << SgLuaText::color(m_bgColor) << ")\n";
    if (bits & TransparentBit)
        out << prefix << ":setTransparent(" << SgLuaText::boolean(m_transparent) << ")\n";
    if (bits & FillStyleBit)
        out << prefix << ":setFillStyle(" << SgLuaText::integer(m_fillStyle) << ")\n";
    if (bits & AlphaBit)
        out << prefix << ":setAlpha(" << SgLuaText::integer(m_alpha) << ")\n";
    if (bits & PatternTagBit)
        out << prefix << ":setPatternTag(" << SgLuaText::string(m_patternTag) << ")\n";
}

bool SgBrush::operator==(const SgBrush &o) const
{
    CALL_STACK_SCOPE("SgBrush::operator==");
    if (!(m_fgColor == o.m_fgColor && m_bgColor == o.m_bgColor
          && m_transparent == o.m_transparent && m_fillStyle == o.m_fillStyle
          && m_alpha == o.m_alpha && m_patternTag == o.m_patternTag))
        return false;
    // Equal pointers, two nulls included, need no deeper look. Distinct patterns are compared by
    // content, and a null never equals a real one. Ownership and change bits play no part.
    if (m_pattern == o.m_pattern)
        return true;
    return m_pattern && o.m_pattern && *m_pattern == *o.m_pattern;
}
