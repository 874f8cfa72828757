#ifndef SGLUASTACKCHECK_H
#define SGLUASTACKCHECK_H

// SG_LUA_STACK(L, pushed): opened first in a hand-written binding helper, it checks in the tests'
// build that the helper leaves the stack `pushed` slots above where it found it (negative: that
// many fewer) on every return. A helper left by a Lua error (longjmp) skips the check: the
// check holds nothing, so nothing is lost with it.
#include "sgLuaStackCheckConfig.h"

#if SG_LUA_STACK_CHECK
#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>

class SgLuaStackCheck
{
public:
    SgLuaStackCheck(lua_State *L, int pushed, const char *function)
        : m_state(L), m_expected(lua_gettop(L) + pushed), m_function(function)
    {
    }
    ~SgLuaStackCheck()
    {
        const int top = lua_gettop(m_state);
        if (top != m_expected && std::uncaught_exceptions() == 0) {
            std::fprintf(stderr, "Lua stack unbalanced by %s: top %d, expected %d\n", m_function, top, m_expected);
            std::abort();
        }
    }
    SgLuaStackCheck(const SgLuaStackCheck &) = delete;
    SgLuaStackCheck &operator=(const SgLuaStackCheck &) = delete;

private:
    lua_State *m_state;
    int m_expected;
    const char *m_function;
};
#define SG_LUA_STACK(L, pushed) const SgLuaStackCheck sgLuaStackCheck_((L), (pushed), __func__)
#else
#define SG_LUA_STACK(L, pushed) ((void)0)
#endif

#endif
