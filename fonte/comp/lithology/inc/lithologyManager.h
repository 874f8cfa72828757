#ifndef LITHOLOGYMANAGER_H
#define LITHOLOGYMANAGER_H

#include "lithologyExport.h"

// The lithology catalogue of a project.
class LITHOLOGY_EXPORT LithologyManager
{
public:
    LithologyManager();
    virtual ~LithologyManager();
};

#endif
