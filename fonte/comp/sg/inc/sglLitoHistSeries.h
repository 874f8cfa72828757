#ifndef SGLLITOHISTSERIES_H
#define SGLLITOHISTSERIES_H

#include "sgExport.h"
#include "sgHistSeries.h"

class SgStyle;

// A histogram whose bars take the lithology pattern of each sample's z value; bars without a z
// value, or drawn without a lithology palette, take the series' own style.
class SG_EXPORT SglLitoHistSeries : public SgHistSeries
{
public:
    SglLitoHistSeries(const std::string &name, SgPointDataSrc *data, int position, bool ownsSource = false);
    ~SglLitoHistSeries() override;
    SglLitoHistSeries(const SglLitoHistSeries &) = delete;
    SglLitoHistSeries &operator=(const SglLitoHistSeries &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void drawBar(SgPainter *painter, int index, double x1, double x2, double y1, double y2) override;

    SgStyle *barStyle() const { return m_barStyle; }

private:
    SgStyle *m_barStyle;
};

#endif
