#include "luaProxy.h"

#include "callStack.h"

namespace {

// Registry keys: the marker entry of every class metatable, and the table from proxy pointer to
// the userdata that owns it (weak values, so it never keeps a userdata alive).
const char luaProxyMarker = 0;
const char luaProxyOwnersKey = 0;

void luaProxyPushOwners(lua_State *L)
{
    lua_pushlightuserdata(L, const_cast<char *>(&luaProxyOwnersKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushlightuserdata(L, const_cast<char *>(&luaProxyOwnersKey));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

} // namespace

LuaProxy::Base::~Base() = default;

void LuaProxy::pushMetatable(lua_State *L, Base *proxy)
{
    CALL_STACK_SCOPE("LuaProxy::pushMetatable");
    void *key = const_cast<void *>(proxy->typeKey());
    lua_pushlightuserdata(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    const int metatable = lua_gettop(L);
    lua_newtable(L);
    lua_setfield(L, metatable, "__index");
    proxy->setupMetatable(L, metatable);
    lua_settop(L, metatable);
    lua_pushlightuserdata(L, const_cast<char *>(&luaProxyMarker));
    lua_pushboolean(L, 1);
    lua_rawset(L, metatable);
    lua_pushlightuserdata(L, key);
    lua_pushvalue(L, metatable);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

bool LuaProxy::pushExisting(lua_State *L, Base *proxy)
{
    CALL_STACK_SCOPE("LuaProxy::pushExisting");
    if (!proxy)
        return false;
    luaProxyPushOwners(L);
    lua_pushlightuserdata(L, proxy);
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (lua_type(L, -1) == LUA_TUSERDATA && luaToProxyObject(L, -1) == proxy)
        return true;
    lua_pop(L, 1);
    return false;
}

void LuaProxy::push(lua_State *L, Base *proxy)
{
    CALL_STACK_SCOPE("LuaProxy::push");
    if (!proxy) {
        lua_pushnil(L);
        return;
    }
    if (pushExisting(L, proxy))
        return;
    void **block = static_cast<void **>(lua_newuserdata(L, sizeof(void *)));
    *block = proxy;
    pushMetatable(L, proxy);
    lua_setmetatable(L, -2);
    luaProxyPushOwners(L);
    lua_pushlightuserdata(L, proxy);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

bool LuaProxy::isProxy(lua_State *L, int index)
{
    CALL_STACK_SCOPE("LuaProxy::isProxy");
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) < sizeof(void *))
        return false;
    if (!lua_getmetatable(L, index))
        return false;
    lua_pushlightuserdata(L, const_cast<char *>(&luaProxyMarker));
    lua_rawget(L, -2);
    const bool marked = lua_type(L, -1) == LUA_TBOOLEAN && lua_toboolean(L, -1);
    lua_pop(L, 2);
    return marked;
}

LuaProxy::Base *LuaProxy::release(lua_State *L, int index)
{
    CALL_STACK_SCOPE("LuaProxy::release");
    if (!isProxy(L, index))
        return nullptr;
    void **block = static_cast<void **>(lua_touserdata(L, index));
    Base *proxy = static_cast<Base *>(*block);
    *block = nullptr;
    if (proxy) {
        const int abs = index < 0 ? lua_gettop(L) + 1 + index : index;
        luaProxyPushOwners(L);
        lua_pushlightuserdata(L, proxy);
        lua_rawget(L, -2);
        const bool owned = lua_rawequal(L, -1, abs);
        lua_pop(L, 1);
        if (owned) {
            lua_pushlightuserdata(L, proxy);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
        lua_pop(L, 1);
    }
    return proxy;
}

LuaProxy::Base *luaToProxyObject(lua_State *L, int index)
{
    CALL_STACK_SCOPE("luaToProxyObject");
    if (!LuaProxy::isProxy(L, index))
        return nullptr;
    return static_cast<LuaProxy::Base *>(*static_cast<void **>(lua_touserdata(L, index)));
}

QVariant proxyToVariant(LuaProxy::Base *proxy)
{
    CALL_STACK_SCOPE("proxyToVariant");
    LuaNewProxy p;
    p.proxy = proxy;
    return QVariant::fromValue(p);
}

ZORNA_DEFINE_METATYPE(LuaNewProxy)
