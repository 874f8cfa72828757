#ifndef SGLINESERIESFILLOBJECTSTYLER_H
#define SGLINESERIESFILLOBJECTSTYLER_H

#include "sgExport.h"
#include "sgLuaSeen.h"

class SgStyle;

// Splits a fill into value classes and styles each class's pieces.
class SG_EXPORT SgLineSeriesFillObjectStyler
{
public:
    virtual ~SgLineSeriesFillObjectStyler();
    virtual int classOf(double value, int index) = 0;
    virtual void classRange(int cls, double *low, double *high) = 0;
    virtual void applyStyle(SgStyle *style, int cls) = 0;

    // Set when a Lua state gets a handle to the styler.
    SgLuaSeen luaSeen;
};

#endif
