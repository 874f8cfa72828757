#include "sgLuaSourceCall.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaScopeDepth.h"
#include "luaTexts.h"
#include "sgLuaEnv.h"
#include "sgLuaModule.h"
#include "sgReadOnly.h"

#include <lua.hpp>
#include <tolua++.h>

#include <utility>

#include <QCoreApplication>

namespace {
// Registry key of the protected runner of source calls (one per state).
const char sgLuaSourceRunnerKey = 0;

struct SgLuaSourceRequest
{
    SgLuaEnv *env;
    int table;
    const char *function;
    const double *arguments;
    int count;
    int results;
    bool ok;
};

// Runs one request (argument 1) inside the protected call of the constructor: whatever raises
// here (the stack, the method's name, the caller made on first use) is caught there, so that no
// error leaves the drawing that asked. Always returns the request's number of results.
int sgLuaSourceRun(lua_State *L)
{
    auto *request = static_cast<SgLuaSourceRequest *>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    luaL_checkstack(L, request->count + 4 + request->results, "source call");
    request->env->pushMethod(request->table, request->function);
    for (int i = 0; i < request->count; ++i)
        lua_pushnumber(L, request->arguments[i]);
    request->ok = request->env->callFunction(1 + request->count, request->results);
    if (!request->ok) {
        lua_settop(L, 0);
        for (int i = 0; i < request->results; ++i)
            lua_pushnil(L);
    }
    return request->results;
}

// Made once per state, inside a protected call of its own (lua_cpcall raises nothing).
int sgLuaSourceMakeRunner(lua_State *L)
{
    lua_pushlightuserdata(L, const_cast<char *>(&sgLuaSourceRunnerKey));
    lua_pushcfunction(L, sgLuaSourceRun);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return 0;
}
} // namespace

SgLuaSourceCall::SgLuaSourceCall(const std::shared_ptr<SgLuaEnv> &hold, SgLuaEnv *env, int table,
                                 const char *function, std::initializer_list<double> arguments, int results)
    : m_keep(hold), m_results(results)
{
    // Once per sample: no call-stack scope. Objects with destructors live in this frame (the
    // read-only window, the holder): every Lua call that can raise runs inside the one protected
    // call below. Before it, only the runner's lookup and two pushes that allocate nothing (the
    // slots every C caller has).
    if (!env || env->closing() || !env->state())
        return;
    lua_State *L = env->state();
    lua_pushlightuserdata(L, const_cast<char *>(&sgLuaSourceRunnerKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_iscfunction(L, -1)) {
        lua_pop(L, 1);
        if (lua_cpcall(L, sgLuaSourceMakeRunner, nullptr) != 0) {
            lua_pop(L, 1);
            return;
        }
        lua_pushlightuserdata(L, const_cast<char *>(&sgLuaSourceRunnerKey));
        lua_rawget(L, LUA_REGISTRYINDEX);
        if (!lua_iscfunction(L, -1)) {
            lua_pop(L, 1);
            return;
        }
    }
    SgLuaSourceRequest request{env, table, function, arguments.begin(), int(arguments.size()), results, false};
    lua_pushlightuserdata(L, &request);
    // Read-only before the lookup: the table's index metamethod is script code too.
    const SgReadOnlyScope readOnly;
    if (lua_pcall(L, 1, results, 0) != 0) {
        // Raised before the call ran (out of memory): nothing of it is left but the message.
        lua_pop(L, 1);
        return;
    }
    m_state = L;
    m_ok = request.ok;
    if (!m_ok)
        lua_pop(L, results);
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

std::string sgLuaValueText(lua_State *L, int index)
{
    if (lua_type(L, index) == LUA_TNUMBER) {
        char text[LUAI_MAXNUMBER2STR];
        lua_number2str(text, lua_tonumber(L, index));
        return std::string(text);
    }
    if (lua_type(L, index) != LUA_TSTRING)
        return std::string();
    size_t length = 0;
    const char *s = lua_tolstring(L, index, &length);
    return std::string(s, luaChargeTextRead(L, length));
}

std::string SgLuaSourceCall::text(int i) const
{
    return sgLuaValueText(m_state, index(i));
}

void SgLuaSourceCall::pair(double *first, double *second) const
{
    if (!m_ok)
        return;
    // Every pair asked is a pair of limits, which axes and fills read lowest first: a script
    // may give its ends in its rows' order.
    double low = number(1), high = number(2);
    if (high < low)
        std::swap(low, high);
    if (first)
        *first = low;
    if (second)
        *second = high;
}

namespace {
void sgLuaSourcePushInvalid(lua_State *L)
{
    luaScratchText() = QCoreApplication::translate("SgLuaEnv", "Invalid parameter. Expecting table.").toUtf8();
    luaPushScratchText(L);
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
    // The source exists: its push and record are never refused (lost there, it would be nobody's).
    LuaEnv::beginUnrefusedAllocations(L);
    tolua_pushusertype(L, source, type);
    // The script may delete a source it never handed over.
    sgLuaMarkFree(L, -1);
    LuaEnv::endUnrefusedAllocations(L);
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
