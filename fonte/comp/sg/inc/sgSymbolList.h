#ifndef SGSYMBOLLIST_H
#define SGSYMBOLLIST_H

#include "sgExport.h"

#include <string>

class SgMarkStyle;
class SgPainter;

// Symbols chosen by a z value, for point series that show z by symbol.
class SG_EXPORT SgSymbolList
{
public:
    virtual ~SgSymbolList();
    virtual std::string name() const = 0;
    virtual void setSize(double size, int unit) = 0;
    // The mark style the symbols take their pen and brush from; not owned.
    virtual void setStyle(SgMarkStyle *style) = 0;
    virtual bool hasSymbol(double z) const = 0;
    virtual void drawSymbol(SgPainter *painter, double z, double x, double y) = 0;
};

#endif
