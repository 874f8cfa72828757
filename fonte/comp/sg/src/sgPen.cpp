/*
 * Holds the drawing attributes of a pen and keeps a record of which ones were edited. Each setter
 * compares the new value with the stored one, returns at once when they match, and otherwise
 * stores it and marks one bit for that attribute. Two consumers read these bits: update copies
 * marked attributes from another pen, and writeChanges turns them into script calls. Because
 * update works through the setters, edits carried over from one pen are recorded in the receiving
 * pen too. Widths travel together with their units throughout.
 */
#include "sgPen.h"

#include "sgLuaText.h"

#include <callStack.h>

// Stores the values straight into the fields without markChanged, so this constructor does not
// itself record the initial colour, line style or width as edits.
SgPen::SgPen(const SgColor &color, int lineStyle, double width, int widthUnit)
    : m_color(color), m_lineStyle(lineStyle), m_width(width), m_widthUnit(widthUnit)
{
}

// Copies the change-control base as well as the attributes, then raises m_modified whatever its
// state was in the source pen.
SgPen::SgPen(const SgPen &other)
    : SgChangeControl(other), m_color(other.m_color), m_lineStyle(other.m_lineStyle),
      m_width(other.m_width), m_widthUnit(other.m_widthUnit), m_joinStyle(other.m_joinStyle),
      m_capStyle(other.m_capStyle), m_beginStyle(other.m_beginStyle),
      m_endStyle(other.m_endStyle), m_beginStyleWidth(other.m_beginStyleWidth),
      m_beginStyleWidthUnit(other.m_beginStyleWidthUnit), m_endStyleWidth(other.m_endStyleWidth),
      m_endStyleWidthUnit(other.m_endStyleWidthUnit)
{
    CALL_STACK_SCOPE("SgPen::SgPen");
    m_modified = true;
}

SgPen &SgPen::operator=(const SgPen &other)
{
    CALL_STACK_SCOPE("SgPen::operator=");
    // The base part is assigned first; m_modified is set at the end, after the base assignment, so
    // that the assignment cannot leave it with another value.
    SgChangeControl::operator=(other);
    m_color = other.m_color;
    m_lineStyle = other.m_lineStyle;
    m_width = other.m_width;
    m_widthUnit = other.m_widthUnit;
    m_joinStyle = other.m_joinStyle;
    m_capStyle = other.m_capStyle;
    m_beginStyle = other.m_beginStyle;
    m_endStyle = other.m_endStyle;
    m_beginStyleWidth = other.m_beginStyleWidth;
    m_beginStyleWidthUnit = other.m_beginStyleWidthUnit;
    m_endStyleWidth = other.m_endStyleWidth;
    m_endStyleWidthUnit = other.m_endStyleWidthUnit;
    m_modified = true;
    return *this;
}

SgPen::~SgPen() = default;

void SgPen::setColor(const SgColor &color)
{
    CALL_STACK_SCOPE("SgPen::setColor");
    // An equal colour leaves the change bit alone, so repeating the current value adds nothing to
    // what writeChanges reports.
    if (color == m_color)
        return;
    m_color = color;
    markChanged(ColorBit);
}

void SgPen::setLineStyle(int style)
{
    CALL_STACK_SCOPE("SgPen::setLineStyle");
    if (style == m_lineStyle)
        return;
    m_lineStyle = style;
    markChanged(LineStyleBit);
}

void SgPen::setWidth(double width, int unit)
{
    CALL_STACK_SCOPE("SgPen::setWidth");
    // Width and unit form one value under one bit: going from 1 to 1 in another unit is still a
    // change, and no conversion between units is tried. The comparison is exact, with no
    // tolerance.
    if (width == m_width && unit == m_widthUnit)
        return;
    m_width = width;
    m_widthUnit = unit;
    markChanged(WidthBit);
}

void SgPen::setJoinStyle(int style)
{
    CALL_STACK_SCOPE("SgPen::setJoinStyle");
    if (style == m_joinStyle)
        return;
    m_joinStyle = style;
    markChanged(JoinStyleBit);
}

void SgPen::setCapStyle(int style)
{
    CALL_STACK_SCOPE("SgPen::setCapStyle");
    if (style == m_capStyle)
        return;
    m_capStyle = style;
    markChanged(CapStyleBit);
}

void SgPen::setBeginStyle(int style)
{
    CALL_STACK_SCOPE("SgPen::setBeginStyle");
    if (style == m_beginStyle)
        return;
    m_beginStyle = style;
    markChanged(BeginStyleBit);
}

void SgPen::setEndStyle(int style)
{
    CALL_STACK_SCOPE("SgPen::setEndStyle");
    if (style == m_endStyle)
        return;
    m_endStyle = style;
    markChanged(EndStyleBit);
}

void SgPen::setBeginStyleWidth(double width, int unit)
{
    CALL_STACK_SCOPE("SgPen::setBeginStyleWidth");
    // The same pairing as in setWidth: a difference in either the number or the unit replaces both
    // and marks the single bit they share.
    if (width == m_beginStyleWidth && unit == m_beginStyleWidthUnit)
        return;
    m_beginStyleWidth = width;
    m_beginStyleWidthUnit = unit;
    markChanged(BeginStyleWidthBit);
}

void SgPen::setEndStyleWidth(double width, int unit)
{
    CALL_STACK_SCOPE("SgPen::setEndStyleWidth");
    if (width == m_endStyleWidth && unit == m_endStyleWidthUnit)
        return;
    m_endStyleWidth = width;
    m_endStyleWidthUnit = unit;
    markChanged(EndStyleWidthBit);
}

// Merges another pen into this one. With all false, an attribute is considered when the other
// pen's change bit for it is set, so a pen edited just in colour leaves the width here untouched.
// With all true the other pen's bits are ignored.
void SgPen::update(const SgPen &other, bool all)
{
    CALL_STACK_SCOPE("SgPen::update");
    // Setting every bit makes each test below succeed; the setters still skip equal values, so a
    // full update between equal pens marks nothing.
    const unsigned bits = all ? ~0u : other.m_changeBits;
    if (bits & ColorBit)
        setColor(other.m_color);
    if (bits & LineStyleBit)
        setLineStyle(other.m_lineStyle);
    if (bits & WidthBit)
        setWidth(other.m_width, other.m_widthUnit);
    if (bits & JoinStyleBit)
        setJoinStyle(other.m_joinStyle);
    if (bits & CapStyleBit)
        setCapStyle(other.m_capStyle);
    if (bits & BeginStyleBit)
        setBeginStyle(other.m_beginStyle);
    if (bits & BeginStyleWidthBit)
        setBeginStyleWidth(other.m_beginStyleWidth, other.m_beginStyleWidthUnit);
    if (bits & EndStyleBit)
        setEndStyle(other.m_endStyle);
    if (bits & EndStyleWidthBit)
        setEndStyleWidth(other.m_endStyleWidth, other.m_endStyleWidthUnit);
}

// Writes one method call per line, with prefix as the expression that names the pen. A prefix of p
// and a changed line style of 2 give a setLineStyle call on p with 2 as its argument. The bits are
// read and not cleared, so a second call writes the same lines.
void SgPen::writeChanges(const std::string &prefix, std::ostream &out) const
{
    CALL_STACK_SCOPE("SgPen::writeChanges");
    const unsigned bits = m_changeBits;
    if (bits & ColorBit)
        out << prefix << ":setColor(" << SgLuaText::color(m_color) << ")\n";
    if (bits & LineStyleBit)
        out << prefix << ":setLineStyle(" << SgLuaText::integer(m_lineStyle) << ")\n";
    if (bits & WidthBit)
        out << prefix << ":setWidth(" << SgLuaText::number(m_width) << ", "
            << SgLuaText::integer(m_widthUnit) << ")\n";
    if (bits & BeginStyleBit)
        out << prefix << ":setBeginStyle(" << SgLuaText::integer(m_beginStyle) << ")\n";
    if (bits & BeginStyleWidthBit)
        out << prefix << ":setBeginStyleWidth(" << SgLuaText::number(m_beginStyleWidth) << ", "
            << SgLuaText::integer(m_beginStyleWidthUnit) << ")\n";
    if (bits & EndStyleBit)
        out << prefix << ":setEndStyle(" << SgLuaText::integer(m_endStyle) << ")\n";
    if (bits & EndStyleWidthBit)
        out << prefix << ":setEndStyleWidth(" << SgLuaText::number(m_endStyleWidth) << ", "
            << SgLuaText::integer(m_endStyleWidthUnit) << ")\n";
}

// Compares the drawing attributes alone; change bits and the modified flag play no part. Doubles
// must match exactly, and equal lengths expressed in different units count as different.
bool SgPen::operator==(const SgPen &o) const
{
    CALL_STACK_SCOPE("SgPen::operator==");
    return m_color == o.m_color && m_lineStyle == o.m_lineStyle && m_width == o.m_width
        && m_widthUnit == o.m_widthUnit && m_joinStyle == o.m_joinStyle
        && m_capStyle == o.m_capStyle && m_beginStyle == o.m_beginStyle
        && m_endStyle == o.m_endStyle && m_beginStyleWidth == o.m_beginStyleWidth
        && m_beginStyleWidthUnit == o.m_beginStyleWidthUnit
        && m_endStyleWidth == o.m_endStyleWidth && m_endStyleWidthUnit == o.m_endStyleWidthUnit;
}
