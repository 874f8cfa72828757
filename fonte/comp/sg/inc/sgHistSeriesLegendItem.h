#ifndef SGHISTSERIESLEGENDITEM_H
#define SGHISTSERIESLEGENDITEM_H

#include "sgExport.h"
#include "sgObjectLegendItem.h"

class SgSeries;

// The legend item of a histogram series: a box in the series' style and the series' name.
class SG_EXPORT SgHistSeriesLegendItem : public SgObjectLegendItem
{
public:
    explicit SgHistSeriesLegendItem(SgSeries *series);
    ~SgHistSeriesLegendItem() override;

    void draw(SgPainter *painter, int symbolWidth, int margin, int orientation) override;
};

#endif
