#ifndef SGPAIRSERIES_H
#define SGPAIRSERIES_H

#include "sgExport.h"
#include "sgPointSeries.h"

// A point series whose visible samples are joined two by two, counted from the first visible
// one, by segments in a style of its own; the marks are the point series'.
class SG_EXPORT SgPairSeries : public SgPointSeries
{
public:
    enum { PAIR_PLOT = 9 };

    SgPairSeries(const std::string &name, SgPointDataSrc *source, bool ownsSource = false);
    ~SgPairSeries() override;
    SgPairSeries(const SgPairSeries &) = delete;
    SgPairSeries &operator=(const SgPairSeries &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    // The segments' style.
    SgStyle *style() override;
    int type() const override;

private:
    SgStyle *m_segmentStyle;
};

#endif
