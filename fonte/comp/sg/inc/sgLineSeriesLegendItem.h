#ifndef SGLINESERIESLEGENDITEM_H
#define SGLINESERIESLEGENDITEM_H

#include "sgExport.h"
#include "sgObjectLegendItem.h"

class SgSeries;

// The legend item of a line series: a line with a mark (or a box for filled series drawn as
// boxes) and the series' name.
class SG_EXPORT SgLineSeriesLegendItem : public SgObjectLegendItem
{
public:
    explicit SgLineSeriesLegendItem(SgSeries *series);
    ~SgLineSeriesLegendItem() override;

    void draw(SgPainter *painter, int symbolWidth, int margin, int orientation) override;
    SgSeries *series() const;
};

#endif
