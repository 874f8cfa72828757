#ifndef SGLWELLSYMBOLSERIES_H
#define SGLWELLSYMBOLSERIES_H

#include "sgExport.h"
#include "sgPointSeries.h"

// Wells as points, each drawn with the well symbol of its z code (0 to 28).
class SG_EXPORT SglWellSymbolSeries : public SgPointSeries
{
public:
    // data must not be null.
    SglWellSymbolSeries(const std::string &name, SgPointDataSrc *data, bool ownsSource = false);
    ~SglWellSymbolSeries() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
};

#endif
