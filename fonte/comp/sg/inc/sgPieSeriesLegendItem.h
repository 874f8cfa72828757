#ifndef SGPIESERIESLEGENDITEM_H
#define SGPIESERIESLEGENDITEM_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgObjectLegendItem.h"

#include <string>

class SgPieSeries;

// One sector of a pie series: a box in the sector's colour and a label made once from a format
// in which "%s" stands for the item's title, a numeric conversion for its share and "%%" for a
// percent sign.
class SG_EXPORT SgPieSeriesLegendItem : public SgObjectLegendItem
{
public:
    // The series is not owned and must outlive the item.
    SgPieSeriesLegendItem(SgPieSeries *series, int index, const std::string &format);
    ~SgPieSeriesLegendItem() override;

    void draw(SgPainter *painter, int symbolWidth, int margin, int orientation) override;

    int index() const { return m_index; }
    const std::string &label() const { return m_label; }
    // The format applied to a title and a value. The format is never handed to printf: only
    // one numeric conversion at a time, rebuilt from its checked parts, is; anything else
    // after a "%" stays as text. Empty when the format holds no conversion; at most 255 bytes.
    static std::string formatLabel(const std::string &format, const std::string &title, double value);

private:
    SgObserved<SgPieSeries> m_series;
    int m_index;
    std::string m_label;
};

#endif
