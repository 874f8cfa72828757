#ifndef SGLDATASRC_H
#define SGLDATASRC_H

#include "sgDataSrc.h"
#include "sgExport.h"

#include <string>

class SgPalette;

// The items of one well-log column (intervals or markers) along the depth axis. The display
// framework implements it for classes, layers and markers.
class SG_EXPORT SglDataSrc : public SgDataSrc
{
public:
    ~SglDataSrc() override;
    // The value range about to be drawn.
    virtual void setCurrentDomain(double low, double high) = 0;
    // First and last item that may touch the current domain; false when none.
    virtual bool currentDomainLimits(int *first, int *last) = 0;
    virtual SgPalette *palette() = 0;
    // An interval begin..end (a marker uses begin only) in ascending order of begin; false for
    // an item without a valid position.
    virtual bool item(int index, double *begin, double *end, std::string *name) = 0;
    virtual void setFilter(const std::string &filter);
    virtual std::string filter() const;
};

#endif
