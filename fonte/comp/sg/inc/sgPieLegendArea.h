#ifndef SGPIELEGENDAREA_H
#define SGPIELEGENDAREA_H

#include "sgExport.h"
#include "sgLegendArea.h"

#include <string>

class SgPieSeries;

// Lists the sectors of one pie series with their colours and labels (see
// SgPieSeriesLegendItem). The items are made once, here: items without a value only with
// drawAll.
class SG_EXPORT SgPieLegendArea : public SgLegendArea
{
public:
    SgPieLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                    SgGuideline *bottom, SgGuideline *top, int direction, int count, SgPieSeries *series,
                    bool drawAll = false, const std::string &format = "%s");
    ~SgPieLegendArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;

    bool drawAll() const { return m_drawAll; }
    const std::string &format() const { return m_format; }

private:
    bool m_drawAll;
    std::string m_format;
};

#endif
