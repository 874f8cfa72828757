#ifndef SGDATASRC_H
#define SGDATASRC_H

#include "sgExport.h"
#include "sgObserver.h"

#include <string>

// Abstract data source of series.
class SG_EXPORT SgDataSrc : public SgObserver
{
public:
    ~SgDataSrc() override;
    virtual std::string name() const = 0;
    virtual const char *className() const = 0;
};

#endif
