/*
 * Holds the attributes of a text font and records which of them were changed. A setter ignores an
 * equal value; otherwise it stores the new one and marks that attribute's bit. update copies the
 * attributes marked in another font through these setters, and writeChanges turns the marked bits
 * into script calls. Alongside the bits, a change level tells changes that affect the text's size
 * from the others.
 */
#include "sgFont.h"

#include "sgLuaText.h"

#include <callStack.h>

SgFont::SgFont(const std::string &family, int size, const SgColor &color, int style, int alignment,
               double angle)
    : m_family(family), m_size(size), m_style(style), m_color(color), m_alignment(alignment),
      m_angle(angle)
{
}

// The values are stored directly and not through the setters, so the constructor body records no
// change.
SgFont::SgFont(const std::string &family, int size, const SgColor &color, bool autoColor)
    : m_family(family), m_size(size), m_style(TS_PLAIN), m_color(color), m_alignment(BASE_LEFT),
      m_angle(0), m_autoColor(autoColor)
{
}

SgFont::SgFont(const SgFont &other)
    : SgChangeControl(other), m_family(other.m_family), m_size(other.m_size),
      m_style(other.m_style), m_color(other.m_color), m_backColor(other.m_backColor),
      m_transparent(other.m_transparent), m_alignment(other.m_alignment), m_angle(other.m_angle),
      m_autoColor(other.m_autoColor), m_changeLevel(other.m_changeLevel)
{
    CALL_STACK_SCOPE("SgFont::SgFont");
    // A copy counts as modified even when its source does not, and its level is at least Changed;
    // a copied SizeChanged is kept.
    setModified();
}

SgFont &SgFont::operator=(const SgFont &other)
{
    CALL_STACK_SCOPE("SgFont::operator=");
    SgChangeControl::operator=(other);
    m_family = other.m_family;
    m_size = other.m_size;
    m_style = other.m_style;
    m_color = other.m_color;
    m_backColor = other.m_backColor;
    m_transparent = other.m_transparent;
    m_alignment = other.m_alignment;
    m_angle = other.m_angle;
    m_autoColor = other.m_autoColor;
    m_changeLevel = other.m_changeLevel;
    // Assignment bypasses the setters' comparisons, so assigning an equal font still leaves this
    // one modified.
    setModified();
    return *this;
}

SgFont::~SgFont() = default;

void SgFont::setModified()
{
    m_modified = true;
    // Raises the level only from Unchanged, so a SizeChanged already recorded is not lowered.
    if (m_changeLevel == Unchanged)
        m_changeLevel = Changed;
}

// Clears the flag and the level but not the change bits, which update and writeChanges go on
// reading.
void SgFont::resetModified()
{
    m_modified = false;
    m_changeLevel = Unchanged;
}

void SgFont::setFamily(const std::string &family)
{
    CALL_STACK_SCOPE("SgFont::setFamily");
    if (family == m_family)
        return;
    m_family = family;
    markChanged(FamilyBit);
    // Set after markChanged, so SizeChanged is the level that stands whatever that call did to it.
    m_changeLevel = SizeChanged;
}

void SgFont::setSize(int size)
{
    CALL_STACK_SCOPE("SgFont::setSize");
    if (size == m_size)
        return;
    m_size = size;
    markChanged(SizeBit);
    m_changeLevel = SizeChanged;
}

void SgFont::setStyle(int style)
{
    CALL_STACK_SCOPE("SgFont::setStyle");
    if (style == m_style)
        return;
    m_style = style;
    markChanged(StyleBit);
    m_changeLevel = SizeChanged;
}

void SgFont::setColor(const SgColor &color)
{
    CALL_STACK_SCOPE("SgFont::setColor");
    if (color == m_color)
        return;
    m_color = color;
    // The level is not raised to SizeChanged here, because a colour leaves the text's extent as it
    // was. The same goes for the background, transparency, alignment and automatic colour.
    markChanged(ColorBit);
}

void SgFont::setBackColor(const SgColor &color)
{
    CALL_STACK_SCOPE("SgFont::setBackColor");
    if (color == m_backColor)
        return;
    m_backColor = color;
    markChanged(BackColorBit);
}

void SgFont::setTransparent(bool transparent)
{
    CALL_STACK_SCOPE("SgFont::setTransparent");
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    markChanged(TransparentBit);
}

void SgFont::setAlignment(int alignment)
{
    CALL_STACK_SCOPE("SgFont::setAlignment");
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    markChanged(AlignmentBit);
}

void SgFont::setAngle(double angle)
{
    CALL_STACK_SCOPE("SgFont::setAngle");
    // An exact comparison: the smallest difference counts as a change, and a NaN angle never
    // equals itself, so setting it marks a change each time.
    if (angle == m_angle)
        return;
    m_angle = angle;
    markChanged(AngleBit);
    m_changeLevel = SizeChanged;
}

void SgFont::setAutoColor(bool autoColor)
{
    CALL_STACK_SCOPE("SgFont::setAutoColor");
    if (autoColor == m_autoColor)
        return;
    m_autoColor = autoColor;
    markChanged(AutoColorBit);
}

void SgFont::update(const SgFont &other, bool all)
{
    CALL_STACK_SCOPE("SgFont::update");
    // With all set, each attribute passes the tests below, yet the setters still skip equal
    // values, so only real differences are marked here. Otherwise a source font with just SizeBit
    // marked passes on its size and leaves this font's family and colours alone.
    const unsigned bits = all ? ~0u : other.m_changeBits;
    if (bits & FamilyBit)
        setFamily(other.m_family);
    if (bits & SizeBit)
        setSize(other.m_size);
    if (bits & StyleBit)
        setStyle(other.m_style);
    if (bits & ColorBit)
        setColor(other.m_color);
    if (bits & AlignmentBit)
        setAlignment(other.m_alignment);
    if (bits & AngleBit)
        setAngle(other.m_angle);
    if (bits & BackColorBit)
        setBackColor(other.m_backColor);
    if (bits & TransparentBit)
        setTransparent(other.m_transparent);
    if (bits & AutoColorBit)
        setAutoColor(other.m_autoColor);
}

void SgFont::writeChanges(const std::string &prefix, std::ostream &out) const
{
    CALL_STACK_SCOPE("SgFont::writeChanges");
    // The bits are only read, so a second call writes the same lines again. With prefix f and a
    // changed size of 12, the line is f:setSize(12).
    const unsigned bits = m_changeBits;
    if (bits & FamilyBit)
        out << prefix << ":setFamily(" << SgLuaText::string(m_family) << ")\n";
    if (bits & SizeBit)
        out << prefix << ":setSize(" << SgLuaText::integer(m_size) << ")\n";
    if (bits & StyleBit)
        out << prefix << ":setStyle(" << SgLuaText::integer(m_style) << ")\n";
    if (bits & ColorBit)
        out << prefix << ":setColor(" << SgLuaText::color(m_color) << ")\n";
    if (bits & AlignmentBit)
        out << prefix << ":setAlignment(" << SgLuaText::integer(m_alignment) << ")\n";
    if (bits & AngleBit)
        out << prefix << ":setAngle(" << SgLuaText::number(m_angle) << ")\n";
    if (bits & BackColorBit)
        out << prefix << ":setBackColor(" << SgLuaText::color(m_backColor) << ")\n";
    if (bits & TransparentBit)
        out << prefix << ":setTransparent(" << SgLuaText::boolean(m_transparent) << ")\n";
    if (bits & AutoColorBit)
        out << prefix << ":setAutoColor(" << SgLuaText::boolean(m_autoColor) << ")\n";
}

bool SgFont::operator==(const SgFont &o) const
{
    CALL_STACK_SCOPE("SgFont::operator==");
    // Only the attributes count: two fonts with different change bits, levels or modified flags
    // are still equal.
    return m_family == o.m_family && m_size == o.m_size && m_style == o.m_style
        && m_color == o.m_color && m_backColor == o.m_backColor
        && m_transparent == o.m_transparent && m_alignment == o.m_alignment
        && m_angle == o.m_angle && m_autoColor == o.m_autoColor;
}
