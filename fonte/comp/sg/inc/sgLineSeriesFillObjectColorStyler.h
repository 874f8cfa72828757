#ifndef SGLINESERIESFILLOBJECTCOLORSTYLER_H
#define SGLINESERIESFILLOBJECTCOLORSTYLER_H

#include "sgExport.h"
#include "sgLineSeriesFillObjectStyler.h"
#include "sgObserver.h"

class SgColorScale;

// Classes are the divisions of a colour scale; each piece is filled solid in its division's colour.
// An observer only so that its end can be heard: a scale lent to it goes with it.
class SG_EXPORT SgLineSeriesFillObjectColorStyler : public SgLineSeriesFillObjectStyler, public SgObserver
{
public:
    SgLineSeriesFillObjectColorStyler(SgColorScale *scale, bool ownsScale = true);
    ~SgLineSeriesFillObjectColorStyler() override;
    SgLineSeriesFillObjectColorStyler(const SgLineSeriesFillObjectColorStyler &) = delete;
    SgLineSeriesFillObjectColorStyler &operator=(const SgLineSeriesFillObjectColorStyler &) = delete;

    int classOf(double value, int index) override;
    void classRange(int cls, double *low, double *high) override;
    void applyStyle(SgStyle *style, int cls) override;
    SgColorScale *scale() const;

private:
    SgColorScale *m_scale;  // kept: unless owned, lent by the bindings
    bool m_ownsScale;
};

#endif
