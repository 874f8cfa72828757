#ifndef SGTZOOMSTATE_H
#define SGTZOOMSTATE_H

#include "sgExport.h"

// One recorded zoom, scroll or pan step.
class SG_EXPORT SgtZoomState
{
public:
    virtual ~SgtZoomState();
    // Applies the limits after the step.
    virtual void redo() = 0;
    // Applies the limits before the step.
    virtual void undo() = 0;
    // A step that changed nothing is not recorded.
    virtual bool changed() = 0;
    // What the step acted on (its plot area); steps of one subject share their full extent.
    virtual const void *subject() const;
};

#endif
