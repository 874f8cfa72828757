#ifndef LUAVARIANT_H
#define LUAVARIANT_H

#include "luaenvExport.h"
#include "platformMetaType.h"

#include "luaRef.h"

#include <QMetaType>
#include <QVariant>

#include <memory>

class LuaEnv;
struct LuaEnvLife;

// The value of a "LuaTable" variant. A distinct type from LuaFunction, so a variant tells them
// apart; both convert to LuaRef (qvariant_cast<LuaRef> works on either).
struct LUAENV_EXPORT LuaTable : public LuaRef
{
    LuaTable() = default;
    explicit LuaTable(const LuaRef &ref) : LuaRef(ref) {}
};

// The value of a "LuaFunction" variant.
struct LUAENV_EXPORT LuaFunction : public LuaRef
{
    LuaFunction() = default;
    explicit LuaFunction(const LuaRef &ref) : LuaRef(ref) {}
};

// The value of a "LuaLightUserdata" variant: the environment and the raw pointer.
class LUAENV_EXPORT LuaLightUserdata
{
public:
    LuaLightUserdata();
    LuaLightUserdata(LuaEnv *env, void *pointer);
    // The pointer of the light userdata at index, or null when the value there is not one.
    LuaLightUserdata(LuaEnv *env, int index);

    // Null when empty or when the environment's state has been closed since.
    LuaEnv *env() const;
    void *pointer() const;
    // Pushes the pointer as a light userdata (nil when the environment is gone).
    void push() const;

private:
    LuaEnv *m_env = nullptr;
    void *m_pointer = nullptr;
    std::weak_ptr<LuaEnvLife> m_life;
};

// The value of a "ToluaUserdata" variant: an object of the graphics toolkit's bindings. Conversion
// to and from Lua belongs to those bindings; here it is only carried.
struct LUAENV_EXPORT ToluaUserdata
{
    LuaEnv *env = nullptr;
    void *object = nullptr;
    const char *typeName = nullptr;
};

ZORNA_DECLARE_METATYPE(LUAENV_EXPORT, LuaTable)
ZORNA_DECLARE_METATYPE(LUAENV_EXPORT, LuaFunction)
ZORNA_DECLARE_METATYPE(LUAENV_EXPORT, LuaLightUserdata)
ZORNA_DECLARE_METATYPE(LUAENV_EXPORT, ToluaUserdata)
// Registers the Lua meta-types and their conversions to LuaRef (done by every LuaEnv; harmless twice).
LUAENV_EXPORT void luaRegisterMetaTypes();

// Helpers for callers that hold a variant.
LUAENV_EXPORT bool luaVariantIsTable(const QVariant &value);
LUAENV_EXPORT bool luaVariantIsFunction(const QVariant &value);
// The reference held by a "LuaTable" or "LuaFunction" variant; empty otherwise.
LUAENV_EXPORT LuaRef luaVariantToRef(const QVariant &value);

#endif
