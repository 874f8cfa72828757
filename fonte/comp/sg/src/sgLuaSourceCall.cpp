#include "sgLuaSourceCall.h"

#include "callStack.h"
#include "sgLuaEnv.h"
#include "sgLuaModule.h"
#include "sgReadOnly.h"

#include <lua.hpp>
#include <tolua++.h>

#include <QCoreApplication>

SgLuaSourceCall::SgLuaSourceCall(const std::shared_ptr<SgLuaEnv> &hold, SgLuaEnv *env, int table,
                                 const char *function, std::initializer_list<double> arguments, int results)
    : m_keep(hold), m_results(results)
{
    // Once per sample: no call-stack scope.
    if (!env || env->closing() || !env->state())
        return;
    m_state = env->state();
    if (!lua_checkstack(m_state, int(arguments.size()) + 3))
        return;
    // Read-only before the lookup: the table's index metamethod is script code too.
    const SgReadOnlyScope readOnly;
    env->pushMethod(table, function);
    for (double argument : arguments)
        lua_pushnumber(m_state, argument);
    m_ok = env->callFunction(1 + int(arguments.size()), results);
}

SgLuaSourceCall::~SgLuaSourceCall()
{
    if (m_ok)
        lua_pop(m_state, m_results);
}

int SgLuaSourceCall::index(int i) const
{
    return -m_results + i - 1;
}

double SgLuaSourceCall::number(int i) const
{
    return lua_tonumber(m_state, index(i));
}

bool SgLuaSourceCall::truth(int i) const
{
    return lua_toboolean(m_state, index(i)) != 0;
}

std::string SgLuaSourceCall::text(int i) const
{
    if (!lua_isstring(m_state, index(i)))
        return std::string();
    size_t length = 0;
    const char *s = lua_tolstring(m_state, index(i), &length);
    return std::string(s, length);
}

void SgLuaSourceCall::pair(double *first, double *second) const
{
    if (!m_ok)
        return;
    if (first)
        *first = number(1);
    if (second)
        *second = number(2);
}

namespace {
void sgLuaSourcePushInvalid(lua_State *L)
{
    const QByteArray text = QCoreApplication::translate("SgLuaEnv", "Invalid parameter. Expecting table.").toUtf8();
    lua_pushlstring(L, text.constData(), size_t(text.size()));
}
} // namespace

// Nothing with a destructor lives in this frame: luaL_error leaves it by longjmp.
int SgLuaSourceCall::construct(lua_State *L, Maker make, const char *type)
{
    SgLuaEnv *env = SgLuaEnv::fromState(L);
    if (!env || !lua_istable(L, -1)) {
        sgLuaSourcePushInvalid(L);
        return luaL_error(L, "%s", lua_tostring(L, -1));
    }
    lua_pushvalue(L, -1);
    const int table = luaL_ref(L, LUA_REGISTRYINDEX);
    void *source = make(L, env, table);
    if (!source)
        return luaL_error(L, "%s", lua_tostring(L, -1));
    tolua_pushusertype(L, source, type);
    // The script may delete a source it never handed over.
    sgLuaMarkFree(L, -1);
    return 1;
}

void SgLuaSourceCall::release(SgLuaEnv *env, int table)
{
    CALL_STACK_SCOPE("SgLuaSourceCall::release");
    if (env && !env->closing() && env->state() && table != LUA_NOREF)
        luaL_unref(env->state(), LUA_REGISTRYINDEX, table);
}

std::shared_ptr<SgLuaEnv> SgLuaSourceCall::hold(SgLuaEnv *env)
{
    CALL_STACK_SCOPE("SgLuaSourceCall::hold");
    return env ? env->weak_from_this().lock() : std::shared_ptr<SgLuaEnv>();
}
