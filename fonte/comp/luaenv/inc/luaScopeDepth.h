#ifndef LUASCOPEDEPTH_H
#define LUASCOPEDEPTH_H

#include "luaenvExport.h"

#include <QByteArray>

struct lua_State;

// Depths that C++ scopes keep per thread: a scope's constructor raises one, its destructor lowers
// it (the toolkit's read-only window, say). A Lua error is a longjmp that skips the destructors of
// the C++ frames it crosses: every protected call luaenv makes (a run, the scripts' pcall and
// xpcall) puts each registered depth back where it was when the call began, together with the
// call-stack scopes' and the budget spans' own, whatever ended the call. Registered once, at
// load time (up to eight).
LUAENV_EXPORT void luaRegisterScopeDepth(int *(*depth)());

// Text bound for the Lua stack, kept per thread rather than in the frame that pushes it: a push
// that raises (the memory cap) then leaves no C++ object behind. Fill it in one statement (its
// temporaries end there), then push it.
LUAENV_EXPORT QByteArray &luaScratchText();
LUAENV_EXPORT void luaPushScratchText(lua_State *L);

#endif
