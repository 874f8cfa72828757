#ifndef PDMVTOOLKITLUA_H
#define PDMVTOOLKITLUA_H

#include "pdmvExport.h"

struct lua_State;
class LuaEnv;
class LuaRef;
class QString;

// Toolkit objects crossing into a display's Lua state as tolua++ userdata, always borrowed (no
// garbage collection). The pointer pushed must be the address of the named class's subobject.
PDMV_EXPORT bool pdmvPushToolkit(lua_State *L, const void *object, const char *type);
// Pushes an object the host has just made for the script, recorded as the toolkit's constructors
// record theirs: the script may delete it, and made for nobody it is freed as the state closes
// (or once the last object that uses it goes). False, and nothing pushed but nil, for a class
// the state does not know: the caller still owns the object then.
PDMV_EXPORT bool pdmvPushMade(lua_State *L, void *object, const char *type);

// The object of the toolkit userdata at index when it is of the type or a class derived from it
// (const or not); null for anything else, so a script's mistake never becomes a wrong cast.
PDMV_EXPORT void *pdmvToolkitAt(lua_State *L, int index, const char *type);

template <class T>
T *pdmvToolkit(lua_State *L, int index, const char *type)
{
    return static_cast<T *>(pdmvToolkitAt(L, index, type));
}

// The answers of pdmvToolkitAt by metatable, for reading many objects of a few classes: each
// check walks the registry and the class's bases. Only the metatables of toolkit classes are
// kept, which their state's registry holds as long as it lives; one cache serves one state.
class PDMV_EXPORT PdmvToolkitTypes
{
public:
    void *at(lua_State *L, int index, const char *type);

private:
    struct Answer
    {
        const void *metatable;
        const char *type;
        bool matches;
    };
    lua_State *m_state = nullptr;
    Answer m_answers[16];
    int m_count = 0;
};

template <class T>
T *pdmvToolkit(lua_State *L, int index, const char *type, PdmvToolkitTypes *types)
{
    return static_cast<T *>(types ? types->at(L, index, type) : pdmvToolkitAt(L, index, type));
}

// A toolkit object in a global of the environment, type-checked; the stack is left as found.
PDMV_EXPORT void *pdmvToolkitGlobal(LuaEnv *env, const char *name, const char *type);

// A toolkit object in a field of a referenced table (of its sub-table when table is not null),
// also when it was pushed as a base of the type that its own class inherits; null when absent
// or of another type, the latter logged with the field's name. The stack is left as found.
PDMV_EXPORT void *pdmvToolkitField(const LuaRef &ref, const char *table, const char *field, const char *type);

// The same from a display's table as the class asked for; null without a table.
template <class T>
T *pdmvToolkitField(const LuaRef *ref, const char *field, const char *type)
{
    return ref ? static_cast<T *>(pdmvToolkitField(*ref, nullptr, field, type)) : nullptr;
}

#endif
