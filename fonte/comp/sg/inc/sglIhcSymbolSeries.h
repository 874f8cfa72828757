#ifndef SGLIHCSYMBOLSERIES_H
#define SGLIHCSYMBOLSERIES_H

#include "sgExport.h"
#include "sgPointSeries.h"

class SglInternalDataSrc;

// Hydrocarbon indications: samples 2k and 2k + 1 are the top and base of indication k, joined by
// a line in the pair style and each drawn with the indication symbol of its z code. The series
// reads its data through a forwarding source that places the samples across the column by the
// draw mode (IHC_CENTERED when made).
class SG_EXPORT SglIhcSymbolSeries : public SgPointSeries
{
public:
    enum { PAIR_PLOT = 9 };

    // data must not be null; with ownsData it is deleted with the series.
    SglIhcSymbolSeries(const std::string &name, SgPointDataSrc *data, bool ownsData = false);
    ~SglIhcSymbolSeries() override;
    SglIhcSymbolSeries(const SglIhcSymbolSeries &) = delete;
    SglIhcSymbolSeries &operator=(const SglIhcSymbolSeries &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    int type() const override;
    void draw(SgPainter *painter) override;

    void setDrawMode(int mode);
    int drawMode() const { return m_drawMode; }
    SgStyle *pairStyle() const { return m_pairStyle; }
    SglInternalDataSrc *forwardingSource() const { return m_forward; }

private:
    SglInternalDataSrc *m_forward;
    SgStyle *m_pairStyle;
    int m_drawMode;
};

#endif
