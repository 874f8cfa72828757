#ifndef SGITEMDATASRC_H
#define SGITEMDATASRC_H

#include "sgDataSrc.h"
#include "sgExport.h"

#include <string>

// Data source of a number of items, each with a value and, when the source has titles, a title.
class SG_EXPORT SgItemDataSrc : public SgDataSrc
{
public:
    ~SgItemDataSrc() override;
    virtual bool hasTitles() const = 0;
    virtual int numItems() const = 0;
    // False when the item has no value.
    virtual bool values(int index, double *value) const = 0;
    // Empty for an index outside the items.
    virtual std::string title(int index) const = 0;
};

#endif
