#ifndef LUAPROXY_H
#define LUAPROXY_H

#include "luaenvExport.h"
#include "platformMetaType.h"

#include <lua.hpp>

#include "callStack.h"

#include <QMetaType>
#include <QVariant>

// Program objects handed to Lua: a heap proxy derived from LuaProxy::Base, held by pointer in a
// full userdata that owns it; its metatable is the one metatable of its class.
namespace LuaProxy {

class LUAENV_EXPORT Base
{
public:
    virtual ~Base();
    // Address of a static object unique to the concrete class: the registry key of its metatable.
    virtual const void *typeKey() const = 0;
    // Fills a freshly created class metatable lying at the absolute index metatableIndex.
    virtual void setupMetatable(lua_State *L, int metatableIndex) = 0;
};

// Pushes the class metatable of the proxy, creating it on first use.
LUAENV_EXPORT void pushMetatable(lua_State *L, Base *proxy);
// Pushes the userdata that owns proxy; creates it (taking ownership) when the proxy has none yet,
// so that one proxy never gets two owners.
LUAENV_EXPORT void push(lua_State *L, Base *proxy);
// Pushes the userdata that already owns proxy; pushes nothing and returns false when there is none.
LUAENV_EXPORT bool pushExisting(lua_State *L, Base *proxy);
// A full userdata whose metatable carries the proxy marker.
LUAENV_EXPORT bool isProxy(lua_State *L, int index);
// Takes the proxy out of its userdata (for "__gc"): later reads of that userdata give null.
LUAENV_EXPORT Base *release(lua_State *L, int index);

} // namespace LuaProxy

// The proxy of the userdata at index, or null when the value is not (or no longer) a proxy.
LUAENV_EXPORT LuaProxy::Base *luaToProxyObject(lua_State *L, int index);

// A new proxy to hand to Lua: pushing the variant gives the proxy to its userdata.
struct LUAENV_EXPORT LuaNewProxy
{
    LuaProxy::Base *proxy = nullptr;
};
ZORNA_DECLARE_METATYPE(LUAENV_EXPORT, LuaNewProxy)
// Wraps a newly allocated proxy for LuaEnv::pushVariant (which passes ownership to Lua).
LUAENV_EXPORT QVariant proxyToVariant(LuaProxy::Base *proxy);

// A proxy that only holds a value of type T (byte arrays, iteration states).
template <typename T>
class LuaSimpleProxy : public LuaProxy::Base
{
public:
    explicit LuaSimpleProxy(const T &value) : m_value(value)
    {
        CALL_STACK_SCOPE("LuaSimpleProxy::LuaSimpleProxy");
    }
    const void *typeKey() const override
    {
        CALL_STACK_SCOPE("LuaSimpleProxy::typeKey");
        return &s_typeKey;
    }
    void setupMetatable(lua_State *L, int metatableIndex) override
    {
        CALL_STACK_SCOPE("LuaSimpleProxy::setupMetatable");
        lua_pushcfunction(L, &LuaSimpleProxy<T>::gc);
        lua_setfield(L, metatableIndex, "__gc");
    }
    T &value()
    {
        CALL_STACK_SCOPE("LuaSimpleProxy::value");
        return m_value;
    }
    const T &value() const
    {
        CALL_STACK_SCOPE("LuaSimpleProxy::value");
        return m_value;
    }

private:
    // "__gc": deletes the held proxy once; a second call (a script calling it by hand) does nothing.
    static int gc(lua_State *L)
    {
        bool wrongType = false;
        {
            CALL_STACK_SCOPE("LuaSimpleProxy::gc");
            LuaProxy::Base *base = luaToProxyObject(L, 1);
            LuaSimpleProxy<T> *self = dynamic_cast<LuaSimpleProxy<T> *>(base);
            if (self) {
                LuaProxy::release(L, 1);
                delete self;
            } else {
                wrongType = base != nullptr;
            }
        }
        // Raised outside the scope: the error unwinds past no C++ object.
        if (wrongType)
            return luaL_error(L, "LuaSimpleProxy garbage collector called on incorrect object type.");
        return 0;
    }
    static const char s_typeKey;
    T m_value;
};

template <typename T>
const char LuaSimpleProxy<T>::s_typeKey = 0;

#endif
