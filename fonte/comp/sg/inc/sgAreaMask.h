#ifndef SGAREAMASK_H
#define SGAREAMASK_H

#include "sgExport.h"

// A device line (y upwards) set by the display framework on a column: the column is drawn from
// the start of its axis up to this line and hidden beyond it.
struct SG_EXPORT SgAreaMask
{
    int deviceY = 0;
};

#endif
