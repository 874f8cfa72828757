#ifndef SGLUABINDINGS_H
#define SGLUABINDINGS_H

#include "sgExport.h"

struct lua_State;

// Takes the graphic's file writer out of a state that opened the Sg module: sandboxed states
// (templates, stored texts) must not write files chosen by their scripts.
SG_EXPORT void sgLuaRemoveFileAccess(lua_State *L);

#endif
