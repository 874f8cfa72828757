#ifndef SGLEGENDAREA_H
#define SGLEGENDAREA_H

#include "sgArea.h"
#include "sgExport.h"

class SgAxe;

// The part of a legend area that layouts rely on: its number of item columns. It notifies
// EV_ITEM_ADDED and EV_ITEM_REMOVED when its listed items change.
class SG_EXPORT SgLegendArea : public SgArea
{
public:
    SgLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                 SgGuideline *bottom, SgGuideline *top, int direction, int count, SgAxe *axe = nullptr);
    ~SgLegendArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    virtual int numColumns() const;

    int direction() const { return m_direction; }

private:
    int m_direction;
    int m_count;
};

#endif
