/*
 * Serves three fixed item codes with a name and a brush each, and lets a test switch to black and
 * white and read back how brushes were asked for. The names and the brushes are two separate lists
 * of the same codes, so a new code goes into both.
 */
#ifndef SGLTESTLITHOLOGYPALETTE_H
#define SGLTESTLITHOLOGYPALETTE_H

#include "sgBrush.h"
#include "sgColor.h"
#include "sgPalette.h"

#include <map>
#include <string>
#include <vector>

// Codes 5, 7, 9: Limestone, Sand, Shale, hatched in blue, solid yellow and hatched green; black
// in black and white mode. Records the small flag of every brush it prepares.
class SglTestLithologyPalette : public SgPalette
{
public:
    std::string name() const override { return "testLithology"; }
    std::string itemName(int item) const override
    {
        static const std::map<int, std::string> names{{5, "Limestone"}, {7, "Sand"}, {9, "Shale"}};
        const auto it = names.find(item);
        return it == names.end() ? std::string() : it->second;
    }
    bool prepareBrush(int item, SgBrush *brush, bool small) override
    {
        // Noted before the code is looked up, so unknown codes leave an entry too.
        smallAsked.push_back(small);
        bool known = true;
        switch (item) {
        case 5: brush->setFillStyle(FS_CROSS); brush->setFgColor(SgColor::blue); break;
        case 7: brush->setFillStyle(FS_SOLID); brush->setFgColor(SgColor::yellow); break;
        case 9: brush->setFillStyle(FS_HORIZONTAL); brush->setFgColor(SgColor::dark_green); break;
        default: brush->setFillStyle(FS_SOLID); brush->setFgColor(SgColor::white); known = false; break;
        }
        // Only the colour changes, not the fill: code 7 turns from solid yellow to solid black,
        // while an unknown code stays white.
        if (known && !m_colorMode)
            brush->setFgColor(SgColor::black);
        return known;
    }
    SgColor getBackColor(int) const override { return SgColor::white; }
    bool colorMode() const override { return m_colorMode; }
    void setColorMode(bool on) override { m_colorMode = on; }

    std::vector<bool> smallAsked;

private:
    bool m_colorMode = true;
};

#endif
