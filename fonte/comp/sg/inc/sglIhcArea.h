#ifndef SGLIHCAREA_H
#define SGLIHCAREA_H

#include "sgArea.h"
#include "sgExport.h"
#include "sgObserved.h"

class SgAxe;
class SgPointDataSrc;
class SglIhcSymbolSeries;

// A column of hydrocarbon indications along the depth axis, drawn by a symbol series that the
// area makes at each setData (draw mode IHC_CENTERED each time) and owns. With owns data the
// source goes with that series.
class SG_EXPORT SglIhcArea : public SgArea
{
public:
    SglIhcArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
               SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SgPointDataSrc *data = nullptr,
               bool ownsData = false);
    ~SglIhcArea() override;
    SglIhcArea(const SglIhcArea &) = delete;
    SglIhcArea &operator=(const SglIhcArea &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;

    void setData(SgPointDataSrc *data);
    SgPointDataSrc *data() const { return m_data; }
    SglIhcSymbolSeries *dataSeries() const { return m_series; }
    bool ownsData() const { return m_ownsData; }

private:
    SgObserved<SgAxe> m_axe;
    SgObserved<SgPointDataSrc> m_data;
    SglIhcSymbolSeries *m_series = nullptr;
    bool m_ownsData;
};

#endif
