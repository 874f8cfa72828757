#include "pdmvToolkitLua.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "sgLuaModule.h"
#include "sgObject.h"

#include <QDebug>

#include <lua.hpp>
#include <tolua++.h>

#include <string>

bool pdmvPushToolkit(lua_State *L, const void *object, const char *type)
{
    CALL_STACK_SCOPE("pdmvPushToolkit");
    if (!object || !type) {
        lua_pushnil(L);
        return false;
    }
    // tolua++ pushes nothing at all for a class the state does not know.
    luaL_getmetatable(L, type);
    const bool known = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!known) {
        lua_pushnil(L);
        return false;
    }
    tolua_pushusertype(L, const_cast<void *>(object), type);
    return true;
}

bool pdmvPushMade(lua_State *L, void *object, const char *type)
{
    CALL_STACK_SCOPE("pdmvPushMade");
    // A fresh object at an address whose earlier object an owner may have freed out of sight.
    if (object)
        sgLuaFreshObject(L, object);
    // The object exists: its push and record are never refused (lost there, it would be nobody's).
    LuaEnv::beginUnrefusedAllocations(L);
    const bool pushed = pdmvPushToolkit(L, object, type);
    if (pushed)
        sgLuaMarkFree(L, -1);
    LuaEnv::endUnrefusedAllocations(L);
    return pushed;
}

void *pdmvToolkitAt(lua_State *L, int index, const char *type)
{
    CALL_STACK_SCOPE("pdmvToolkitAt");
    if (!L || !type || lua_type(L, index) != LUA_TUSERDATA)
        return nullptr;
    // tolua++ pushes while it looks: a relative index would move.
    if (index < 0 && index > LUA_REGISTRYINDEX)
        index = lua_gettop(L) + 1 + index;
    const int top = lua_gettop(L);
    tolua_Error error;
    // The const name is made only when the plain one does not match.
    const bool matches = tolua_isusertype(L, index, type, 0, &error)
                         || tolua_isusertype(L, index, (std::string("const ") + type).c_str(), 0, &error);
    // tolua++ leaves two values of its lookup behind when the class has no bases to look in.
    lua_settop(L, top);
    return matches ? tolua_tousertype(L, index, nullptr) : nullptr;
}

void *PdmvToolkitTypes::at(lua_State *L, int index, const char *type)
{
    if (!L || !type || lua_type(L, index) != LUA_TUSERDATA)
        return nullptr;
    if (m_state != L) {
        m_state = L;
        m_count = 0;
    }
    if (index < 0 && index > LUA_REGISTRYINDEX)
        index = lua_gettop(L) + 1 + index;
    // tolua++ takes no userdata without a metatable for any class.
    if (!lua_getmetatable(L, index))
        return nullptr;
    const void *metatable = lua_topointer(L, -1);
    for (int i = 0; i < m_count; ++i) {
        const Answer &answer = m_answers[i];
        if (answer.metatable == metatable && answer.type == type) {
            lua_pop(L, 1);
            return answer.matches ? tolua_tousertype(L, index, nullptr) : nullptr;
        }
    }
    // A class's metatable is a key of the registry, naming the class: the registry keeps it.
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool toolkitClass = lua_type(L, -1) == LUA_TSTRING;
    lua_pop(L, 1);
    void *object = pdmvToolkitAt(L, index, type);
    if (toolkitClass && m_count < int(sizeof(m_answers) / sizeof(m_answers[0])))
        m_answers[m_count++] = {metatable, type, object != nullptr};
    return object;
}

void *pdmvToolkitGlobal(LuaEnv *env, const char *name, const char *type)
{
    CALL_STACK_SCOPE("pdmvToolkitGlobal");
    if (!env || !env->state())
        return nullptr;
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    lua_getglobal(L, name);
    void *object = pdmvToolkitAt(L, -1, type);
    lua_settop(L, top);
    return object;
}

void *pdmvToolkitField(const LuaRef &ref, const char *table, const char *field, const char *type)
{
    CALL_STACK_SCOPE("pdmvToolkitField");
    LuaEnv *env = ref.env();
    if (!env || !ref.isTable())
        return nullptr;
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    ref.push();
    if (table) {
        lua_getfield(L, -1, table);
        if (!lua_istable(L, -1)) {
            lua_settop(L, top);
            return nullptr;
        }
    }
    lua_getfield(L, -1, field);
    const int value = lua_gettop(L);
    void *object = pdmvToolkitAt(L, value, type);
    // An object the program handed to Lua as one of its bases (an area found by name) is still
    // of the class it says it inherits; SgObject is the first base of every class, so its
    // address is the class's.
    if (!object && pdmvToolkitAt(L, value, "SgObject")) {
        auto *found = static_cast<SgObject *>(tolua_tousertype(L, value, nullptr));
        if (found && found->inherits(type))
            object = found;
    }
    // A script that puts another class under a known name is told which name.
    if (!object && !lua_isnil(L, value)) {
        const char *found = lua_type(L, value) == LUA_TUSERDATA ? tolua_typename(L, value) : luaL_typename(L, value);
        qWarning().noquote() << QStringLiteral("Display script: '%1%2' holds %3, not %4")
                                    .arg(table ? QString::fromLatin1(table) + QLatin1Char('.') : QString(),
                                         QString::fromLatin1(field), QString::fromLatin1(found),
                                         QString::fromLatin1(type));
    }
    lua_settop(L, top);
    return object;
}
