#ifndef SGLUASEEN_H
#define SGLUASEEN_H

#include "sgExport.h"

// Whether a Lua state was handed the object (pens, brushes, fonts, styles, gradients, patterns,
// palettes, fill stylers: values an owner frees without Lua's knowing). Such an object tells the
// states when it dies (sgLuaValueGone), so that no handle to it names a later object at its
// address; an object Lua never saw pays one test. A copy is another object, never seen.
struct SgLuaSeen
{
    SgLuaSeen() = default;
    SgLuaSeen(const SgLuaSeen &) {}
    SgLuaSeen &operator=(const SgLuaSeen &) { return *this; }
    mutable bool seen = false;
};

// Every Lua handle to the object (the address Lua holds) reads as a freed object's from now on.
SG_EXPORT void sgLuaValueGone(const void *object);

#endif
