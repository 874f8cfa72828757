#ifndef SGMAXGUIDELINE_H
#define SGMAXGUIDELINE_H

#include "sgExport.h"
#include "sgMinMaxGuideline.h"

// A guideline at the largest of 0.0 and its members' positions; its extent is the highest of
// its members' extents.
class SG_EXPORT SgMaxGuideline : public SgMinMaxGuideline
{
public:
    SgMaxGuideline(SgGraphic *graphic, SgGuideline *first, SgGuideline *second = nullptr);

    const char *className() const override;
    bool inherits(const char *name) const override;

protected:
    bool beyond(double a, double b) const override;
    double positionBound() const override;
};

#endif
