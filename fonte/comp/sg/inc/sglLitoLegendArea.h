#ifndef SGLLITOLEGENDAREA_H
#define SGLLITOLEGENDAREA_H

#include "sgExport.h"
#include "sgLegendArea.h"

class SgPointDataSrc;

// A legend of the lithologies of a source as they are when the legend is made: one item per
// code (the z value when the source has one, else y), each code once, in ascending order of name.
class SG_EXPORT SglLitoLegendArea : public SgLegendArea
{
public:
    SglLitoLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                      SgGuideline *bottom, SgGuideline *top, int direction, int count, SgPointDataSrc *data);
    ~SglLitoLegendArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;

private:
    void buildItems(SgPointDataSrc *data);
};

#endif
