#ifndef SGMINGUIDELINE_H
#define SGMINGUIDELINE_H

#include "sgExport.h"
#include "sgMinMaxGuideline.h"

// A guideline at the smallest of 1.0 and its members' positions; its extent is the lowest of
// its members' extents.
class SG_EXPORT SgMinGuideline : public SgMinMaxGuideline
{
public:
    SgMinGuideline(SgGraphic *graphic, SgGuideline *first, SgGuideline *second = nullptr);

    const char *className() const override;
    bool inherits(const char *name) const override;

protected:
    bool beyond(double a, double b) const override;
    double positionBound() const override;
};

#endif
