#ifndef SGCOLORLEGENDITEM_H
#define SGCOLORLEGENDITEM_H

#include "sgExport.h"
#include "sgLegendItem.h"

#include <string>

class SgColorScale;

// One division of a colour scale: a box in the division's colour and its limits, "lo a hi".
class SG_EXPORT SgColorLegendItem : public SgLegendItem
{
public:
    // The scale is not owned and must outlive the item.
    SgColorLegendItem(SgColorScale *scale, int division);
    ~SgColorLegendItem() override;
    SgColorLegendItem(const SgColorLegendItem &) = delete;
    SgColorLegendItem &operator=(const SgColorLegendItem &) = delete;

    void draw(SgPainter *painter, int symbolWidth, int margin, int orientation) override;
    bool visible() const override;

    int division() const { return m_division; }
    SgStyle *boxStyle() const { return m_boxStyle; }
    // The division's limits joined by " a ".
    std::string label() const;

private:
    SgColorScale *m_scale; // owner: the colour legend, which drops its items when the scale goes
    int m_division;
    SgStyle *m_boxStyle;
};

#endif
