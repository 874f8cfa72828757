#ifndef SGPOINTSERIESLEGENDITEM_H
#define SGPOINTSERIESLEGENDITEM_H

#include "sgExport.h"
#include "sgObjectLegendItem.h"

class SgPointSeries;

// The legend item of a point series: the series' mark in its own colour, centred in the symbol
// cell, and the series' name.
class SG_EXPORT SgPointSeriesLegendItem : public SgObjectLegendItem
{
public:
    explicit SgPointSeriesLegendItem(SgPointSeries *series);
    ~SgPointSeriesLegendItem() override;

    void draw(SgPainter *painter, int symbolWidth, int margin, int orientation) override;
};

#endif
