/*
 * Gives a series with x and y data whose draw() does nothing and whose style() is null, so callers
 * must cope with a missing style.
 */
#ifndef SGTESTSERIES_H
#define SGTESTSERIES_H

#include "sgSeries.h"
#include "sgVectorDataSrc.h"

#include <vector>

// A series that draws nothing, over its own vector source.
class SgTestSeries : public SgSeries
{
public:
    // Copies x and y into new vectors handed to the source, so the caller's may change or go away
    // afterwards.
    SgTestSeries(const std::vector<double> &x, const std::vector<double> &y)
        : SgSeries("series", new SgVectorDataSrc("src", new std::vector<double>(x), "",
                                                 new std::vector<double>(y), "", true, true, false, 0,
                                                 false),
                   true)
    {
    }
    const char *className() const override { return "SgTestSeries"; }
    bool inherits(const char *name) const override { return SgSeries::inherits(name); }
    void draw(SgPainter *) override {}
    SgStyle *style() override { return nullptr; }
    int type() const override { return 0; }
};

#endif
