#ifndef SGPALETTE_H
#define SGPALETTE_H

#include "sgColor.h"
#include "sgExport.h"
#include "sgLuaSeen.h"

#include <string>

class SgPen;
class SgBrush;
class SgFont;
class SgStyle;

// Colouring rule of classified data: an item index selects a class. The prepare operations
// change the given part for the item and answer whether they changed anything.
class SG_EXPORT SgPalette
{
public:
    SgPalette() = default;
    SgPalette(const SgPalette &) = default;
    SgPalette &operator=(const SgPalette &) = default;
    virtual ~SgPalette();

    virtual std::string name() const = 0;
    virtual std::string itemName(int item) const;
    virtual bool preparePen(int item, SgPen *pen);
    virtual bool prepareBrush(int item, SgBrush *brush, bool flag);
    virtual bool prepareFont(int item, SgFont *font);
    virtual bool prepareStyle(int item, SgStyle *style, bool flag);
    virtual SgColor getBackColor(int item) const;
    virtual bool colorMode() const;
    virtual void setColorMode(bool on);
    virtual bool hasFixedColor() const;
    virtual SgColor fixedColor() const;
    virtual void setFixedColor(const SgColor &color);
    virtual void setFixedColorMode(bool on);

    // Set when a Lua state gets a handle to the palette.
    SgLuaSeen luaSeen;
};

#endif
