#ifndef PDMLUACONSTNUMERICINDEXITERATORCONTEXT_H
#define PDMLUACONSTNUMERICINDEXITERATORCONTEXT_H

#include "pdmWorkObject.h"

// The state of one loop over a numeric index's values(), held by a LuaSimpleProxy userdata
// that the loop passes to its iterator. The work view keeps the index alive while the loop
// runs, even when the script drops the index object.
struct PdmLuaConstNumericIndexIteratorContext
{
    PdmSharedWorkNumericIndex work;
    // 0-based position of the next value to yield.
    int position = 0;
    // 0 "all", 1 "valid", 2 "valid_not_na".
    int strategy = 0;
};

#endif
