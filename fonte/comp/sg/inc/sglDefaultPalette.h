#ifndef SGLDEFAULTPALETTE_H
#define SGLDEFAULTPALETTE_H

#include "sgExport.h"
#include "sgPalette.h"

// The lithology palette in force until a project's patterns are loaded: no names, a white solid
// brush for every code, colour mode on.
class SG_EXPORT SglDefaultPalette : public SgPalette
{
public:
    std::string name() const override;
    bool prepareBrush(int item, SgBrush *brush, bool small) override;
    SgColor getBackColor(int item) const override;
    bool colorMode() const override;
    void setColorMode(bool on) override;

private:
    bool m_colorMode = true;
};

#endif
