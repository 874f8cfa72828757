#ifndef SGREADONLY_H
#define SGREADONLY_H

#include "sgExport.h"

// While any graphic draws or lays out, or a script's source function or handler runs, the
// toolkit walks objects that a script could free or replace under it: the state is read-only.
// The Lua bindings then refuse every function that is not on their list of readers, and a
// graphic asked to draw or lay out again returns at once. One window per thread (the toolkit
// runs on the GUI thread; a worker that draws has its own).
class SG_EXPORT SgReadOnlyScope
{
public:
    SgReadOnlyScope();
    ~SgReadOnlyScope();
    SgReadOnlyScope(const SgReadOnlyScope &) = delete;
    SgReadOnlyScope &operator=(const SgReadOnlyScope &) = delete;

    static bool active();
};

#endif
