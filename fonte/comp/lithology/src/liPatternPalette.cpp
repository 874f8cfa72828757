/*
 * Answers drawing code's questions about an item number (name, fill brush, background colour) from
 * one table and one colour-mode flag. setTable replaces the whole table, and every lookup accepts
 * an unknown number. prepareBrush reads the flag at the moment of the call, so a later
 * setColorMode does not alter brushes already prepared.
 */
#include "liPatternPalette.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgPattern.h"

LiPatternPalette::LiPatternPalette()
{
    CALL_STACK_SCOPE("LiPatternPalette::LiPatternPalette");
}

LiPatternPalette::~LiPatternPalette()
{
    CALL_STACK_SCOPE("LiPatternPalette::~LiPatternPalette");
}

void LiPatternPalette::setTable(std::map<int, Entry> table)
{
    CALL_STACK_SCOPE("LiPatternPalette::setTable");
    m_table = std::move(table);
}

std::string LiPatternPalette::name() const
{
    CALL_STACK_SCOPE("LiPatternPalette::name");
    return "lithologyPalette";
}

std::string LiPatternPalette::itemName(int item) const
{
    CALL_STACK_SCOPE("LiPatternPalette::itemName");
    const auto it = m_table.find(item);
    return it == m_table.end() ? std::string() : it->second.name;
}

bool LiPatternPalette::prepareBrush(int item, SgBrush *brush, bool small)
{
    CALL_STACK_SCOPE("LiPatternPalette::prepareBrush");
    if (!brush)
        return false;
    const auto it = m_table.find(item);
    // An unknown item still leaves the brush usable, as solid white; the false result is what
    // tells it from a known one.
    if (it == m_table.end()) {
        brush->setPattern(nullptr, false);
        brush->setFillStyle(FS_SOLID);
        brush->setFgColor(SgColor::white);
        return false;
    }
    const Entry &e = it->second;
    SgPattern *pattern = m_colorMode ? e.pattern.get() : e.blackWhite.get();
    // Small areas, and items with no pattern for the current mode, get a plain fill. This counts
    // as success because the item is known.
    if (small || !pattern) {
        brush->setPattern(nullptr, false);
        brush->setFillStyle(FS_SOLID);
        brush->setFgColor(m_colorMode ? e.background : SgColor::white);
        return true;
    }
    // A copy of its own (same serial, same cached pixmap): legends and fillers keep their brushes
    // across pattern updates, which free the table's patterns.
    brush->setPattern(new SgPattern(*pattern), true);
    brush->setFillStyle(FS_PATTERN);
    return true;
}

// Returns the stored background in both colour modes, unlike the plain fill in prepareBrush, which
// turns white when colour is off.
SgColor LiPatternPalette::getBackColor(int item) const
{
    CALL_STACK_SCOPE("LiPatternPalette::getBackColor");
    const auto it = m_table.find(item);
    return it == m_table.end() ? SgColor::white : it->second.background;
}

bool LiPatternPalette::colorMode() const
{
    CALL_STACK_SCOPE("LiPatternPalette::colorMode");
    return m_colorMode;
}

void LiPatternPalette::setColorMode(bool on)
{
    CALL_STACK_SCOPE("LiPatternPalette::setColorMode");
    m_colorMode = on;
}
