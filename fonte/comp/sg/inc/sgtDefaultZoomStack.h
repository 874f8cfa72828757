#ifndef SGTDEFAULTZOOMSTACK_H
#define SGTDEFAULTZOOMSTACK_H

#include "sgExport.h"
#include "sgtZoomStack.h"

class SgAxe;

// The history of the zoom task: full extent per plot area and the limits an axis had before
// the first step that touched it.
class SG_EXPORT SgtDefaultZoomStack : public SgtZoomStack
{
public:
    SgtDefaultZoomStack();
    ~SgtDefaultZoomStack() override;

    bool rewind(bool discard) override;
    virtual bool firstLimits(SgAxe *axe, double *min, double *max) const;
};

#endif
