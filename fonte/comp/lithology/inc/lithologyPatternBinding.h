#ifndef LITHOLOGYPATTERNBINDING_H
#define LITHOLOGYPATTERNBINDING_H

#include "lithologyExport.h"

class LithologyManager;
class SgPalette;

// The palette a lithology manager publishes for the lithology columns, made by the displays'
// library (which knows how columns paint) and owned by the manager.
class LITHOLOGY_EXPORT LithologyPatternBinding
{
public:
    virtual ~LithologyPatternBinding();
    // Rebuilds the entries from the manager's lithologies.
    virtual void update(const LithologyManager &manager) = 0;
    virtual SgPalette *palette() = 0;
};

#endif
