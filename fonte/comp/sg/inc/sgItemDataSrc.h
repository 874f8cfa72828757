#ifndef SGITEMDATASRC_H
#define SGITEMDATASRC_H

#include "sgDataSrc.h"
#include "sgExport.h"

#include <string>

// Data source of items: a count, and per item a value (or none) and a title.
class SG_EXPORT SgItemDataSrc : public SgDataSrc
{
public:
    ~SgItemDataSrc() override;
    virtual bool hasTitles() const = 0;
    virtual int numItems() const = 0;
    // False for an item without a value (and for an index outside the items).
    virtual bool values(int index, double *value) const = 0;
    // Empty for an index outside the items.
    virtual std::string title(int index) const = 0;
    // The smallest and largest value; false when no item has one.
    virtual bool range(double *min, double *max) const;
};

#endif
