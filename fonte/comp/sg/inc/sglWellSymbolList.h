#ifndef SGLWELLSYMBOLLIST_H
#define SGLWELLSYMBOLLIST_H

#include "sgExport.h"
#include "sglSymbolListBase.h"

// The well symbols, codes 0 to 28 (and a cross for -1): quarters of a circle, rays, an arrow and
// a label chosen by one table of element bits per code.
class SG_EXPORT SglWellSymbolList : public SglSymbolListBase
{
public:
    explicit SglWellSymbolList(const std::string &name);

    bool hasSymbol(double z) const override;
    void drawSymbol(SgPainter *painter, double z, double x, double y) override;

    // The outer radius and the circle's radius in device pixels at the list's size.
    void radii(SgPainter *painter, int *outer, int *circle) const;
};

#endif
