#ifndef LIPATTERNPALETTE_H
#define LIPATTERNPALETTE_H

#include "lithologyExport.h"
#include "sgColor.h"
#include "sgPalette.h"

#include <map>
#include <memory>
#include <string>

class SgPattern;

// Lithology codes to their patterns, names and background colours, for the toolkit's lithology
// column, legend and fills. The object stays; its table is replaced when the patterns change.
class LITHOLOGY_EXPORT LiPatternPalette : public SgPalette
{
public:
    struct Entry
    {
        std::string name;
        std::shared_ptr<SgPattern> pattern;
        std::shared_ptr<SgPattern> blackWhite;
        SgColor background;
    };

    LiPatternPalette();
    ~LiPatternPalette() override;

    void setTable(std::map<int, Entry> table);
    int count() const { return int(m_table.size()); }

    std::string name() const override;
    std::string itemName(int item) const override;
    // The code's pattern (black and white out of colour mode); for an interval too small to show a
    // pattern, the plain background colour (white in black and white). False for unknown codes,
    // which get plain white.
    bool prepareBrush(int item, SgBrush *brush, bool small) override;
    SgColor getBackColor(int item) const override;
    bool colorMode() const override;
    void setColorMode(bool on) override;

private:
    std::map<int, Entry> m_table;
    bool m_colorMode = true;
};

#endif
