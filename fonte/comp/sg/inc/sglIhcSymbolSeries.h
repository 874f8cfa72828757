#ifndef SGLIHCSYMBOLSERIES_H
#define SGLIHCSYMBOLSERIES_H

#include "sgExport.h"
#include "sgPairSeries.h"

class SglInternalDataSrc;

// Hydrocarbon indications: samples 2k and 2k + 1 are the top and base of indication k, joined by
// a line in the pair series' segment style and each drawn with the indication symbol of its z code. The series
// reads its data through a forwarding source that places the samples across the column by the
// draw mode (IHC_CENTERED when made).
class SG_EXPORT SglIhcSymbolSeries : public SgPairSeries
{
public:
    // data must not be null; with ownsData it is deleted with the series.
    SglIhcSymbolSeries(const std::string &name, SgPointDataSrc *data, bool ownsData = false);
    ~SglIhcSymbolSeries() override;
    SglIhcSymbolSeries(const SglIhcSymbolSeries &) = delete;
    SglIhcSymbolSeries &operator=(const SglIhcSymbolSeries &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;

    void setDrawMode(int mode);
    int drawMode() const { return m_drawMode; }
    // The pair series' segment style.
    SgStyle *pairStyle() { return SgPairSeries::style(); }
    SglInternalDataSrc *forwardingSource() const { return m_forward; }

private:
    SglInternalDataSrc *m_forward; // self: the series' own source, deleted with it
    int m_drawMode;
};

#endif
