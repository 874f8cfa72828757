/*
 * Carries values between QVariant and the Lua stack in both directions. pushVariant picks the Lua
 * form from the variant's meta type; toVariant does the reverse for the value on top of the stack,
 * with a mode that decides whether that value stays there. Tables and functions travel as
 * references, byte arrays are wrapped in a proxy going in and unwrapped coming out, and other
 * proxies come out as a bare pointer. Light userdata keep a weak link to their environment, so
 * they can tell when it has closed.
 */
#include "luaVariant.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaProxy.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

void luaRegisterMetaTypes()
{
    // The static's initialiser runs on the first call alone, even with several threads, so later
    // calls cost nothing and Qt, which refuses a second converter for the same pair of types, gets
    // each one once.
    static const bool registered = [] {
        qRegisterMetaType<LuaRef>("LuaRef");
        qRegisterMetaType<LuaTable>("LuaTable");
        qRegisterMetaType<LuaFunction>("LuaFunction");
        qRegisterMetaType<LuaLightUserdata>("LuaLightUserdata");
        qRegisterMetaType<ToluaUserdata>("ToluaUserdata");
        qRegisterMetaType<LuaNewProxy>("LuaNewProxy");
        // Either kind reads as a plain reference; a function never passes for a table.
        QMetaType::registerConverter<LuaTable, LuaRef>([](const LuaTable &t) { return LuaRef(t); });
        QMetaType::registerConverter<LuaFunction, LuaRef>([](const LuaFunction &f) { return LuaRef(f); });
        return true;
    }();
    Q_UNUSED(registered);
}

// Compares the exact type: a plain LuaRef gives false even when it refers to a table.
bool luaVariantIsTable(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<LuaTable>();
}

bool luaVariantIsFunction(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<LuaFunction>();
}

// Each cast of constData() is valid only because the exact type was compared first. Any other
// variant, an invalid one included, gives an empty LuaRef.
LuaRef luaVariantToRef(const QVariant &value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<LuaTable>())
        return *static_cast<const LuaTable *>(value.constData());
    if (type == QMetaType::fromType<LuaFunction>())
        return *static_cast<const LuaFunction *>(value.constData());
    if (type == QMetaType::fromType<LuaRef>())
        return *static_cast<const LuaRef *>(value.constData());
    return LuaRef();
}

LuaLightUserdata::LuaLightUserdata()
{
    CALL_STACK_SCOPE("LuaLightUserdata::LuaLightUserdata");
}

LuaLightUserdata::LuaLightUserdata(LuaEnv *env, void *pointer) : m_env(env), m_pointer(pointer)
{
    CALL_STACK_SCOPE("LuaLightUserdata::LuaLightUserdata");
    if (env)
        m_life = env->m_life;
}

LuaLightUserdata::LuaLightUserdata(LuaEnv *env, int index) : m_env(env)
{
    CALL_STACK_SCOPE("LuaLightUserdata::LuaLightUserdata");
    if (!env || !env->state())
        return;
    m_life = env->m_life;
    // A value of another type still links the object to its environment; only the pointer is left
    // unset.
    if (lua_type(env->state(), index) == LUA_TLIGHTUSERDATA)
        m_pointer = lua_touserdata(env->state(), index);
}

LuaEnv *LuaLightUserdata::env() const
{
    CALL_STACK_SCOPE("LuaLightUserdata::env");
    const std::shared_ptr<LuaEnvLife> life = m_life.lock();
    // m_env may outlive its object, so it is compared but not dereferenced: the life record must
    // still exist, name the same environment and hold an open state.
    return life && life->env == m_env && life->state ? m_env : nullptr;
}

void *LuaLightUserdata::pointer() const
{
    CALL_STACK_SCOPE("LuaLightUserdata::pointer");
    return m_pointer;
}

void LuaLightUserdata::push() const
{
    CALL_STACK_SCOPE("LuaLightUserdata::push");
    LuaEnv *e = env();
    // Pushes nothing at all here, whereas pushVariant puts a nil for a value it cannot convert.
    if (!e)
        return;
    lua_pushlightuserdata(e->state(), m_pointer);
}

void LuaEnv::pushVariant(const QVariant &value)
{
    CALL_STACK_SCOPE("LuaEnv::pushVariant");
    if (!m_state)
        return;
    lua_State *L = m_state;
    if (!value.isValid()) {
        lua_pushnil(L);
        return;
    }
    const QMetaType type = value.metaType();
    // Only built-in types have constant ids usable as case labels; the Lua types get theirs at run
    // time and are compared after the switch.
    switch (type.id()) {
    case QMetaType::Nullptr:
        lua_pushnil(L);
        return;
    case QMetaType::Bool:
        lua_pushboolean(L, value.toBool());
        return;
    case QMetaType::QString: {
        const QString *text = static_cast<const QString *>(value.constData());
        // A null string becomes nil, an empty but non-null one becomes "".
        if (text->isNull()) {
            lua_pushnil(L);
        } else {
            // The Lua string ends at the first zero character, as a C string would.
            const QByteArray utf8 = text->toUtf8();
            lua_pushstring(L, utf8.constData());
        }
        return;
    }
    // Bytes go in as a proxy, not as a Lua string, so zero bytes inside them survive the way to
    // Lua and back.
    case QMetaType::QByteArray: {
        const QByteArray *bytes = static_cast<const QByteArray *>(value.constData());
        if (bytes->isNull())
            lua_pushnil(L);
        else
            LuaProxy::push(L, new LuaSimpleProxy<QByteArray>(*bytes));
        return;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        // Every number becomes a double: an int 3 comes back from toVariant as 3.0, and integers
        // beyond 2^53 are rounded.
        lua_pushnumber(L, value.toDouble());
        return;
    case QMetaType::VoidStar: {
        // A proxy read from Lua: push the userdata that owns it; never a second owner.
        LuaProxy::Base *proxy = static_cast<LuaProxy::Base *>(value.value<void *>());
        if (!proxy || !LuaProxy::pushExisting(L, proxy))
            lua_pushnil(L);
        return;
    }
    default:
        break;
    }
    if (type == QMetaType::fromType<LuaTable>() || type == QMetaType::fromType<LuaFunction>()
        || type == QMetaType::fromType<LuaRef>()) {
        const LuaRef ref = luaVariantToRef(value);
        // A value of another (or a closed) environment cannot be pushed here.
        if (ref.env() == this)
            ref.push();
        else
            lua_pushnil(L);
        return;
    }
    if (type == QMetaType::fromType<LuaLightUserdata>()) {
        const LuaLightUserdata *ud = static_cast<const LuaLightUserdata *>(value.constData());
        // A light userdata is a bare address that belongs to no state, so no environment check is
        // made, unlike for references.
        lua_pushlightuserdata(L, ud->pointer());
        return;
    }
    if (type == QMetaType::fromType<LuaNewProxy>()) {
        const LuaNewProxy *p = static_cast<const LuaNewProxy *>(value.constData());
        if (p->proxy)
            LuaProxy::push(L, p->proxy);
        else
            lua_pushnil(L);
        return;
    }
    // Lists, maps, dates, colours, toolkit objects: no conversion.
    lua_pushnil(L);
}

QVariant LuaEnv::toVariant(int mode)
{
    CALL_STACK_SCOPE("LuaEnv::toVariant");
    QVariant result;
    toVariant(&result, mode);
    return result;
}

// KeepValue leaves the value on the stack; KeepTables leaves only tables and functions and pops
// the rest. A null result drops the value, but the stack changes all the same.
void LuaEnv::toVariant(QVariant *result, int mode)
{
    CALL_STACK_SCOPE("LuaEnv::toVariant");
    QVariant value;
    if (!m_state) {
        if (result)
            *result = value;
        return;
    }
    lua_State *L = m_state;
    // Lua does not check index -1 against an empty stack.
    const int type = lua_gettop(L) > 0 ? lua_type(L, -1) : LUA_TNONE;
    bool keep = mode == KeepValue;
    switch (type) {
    case LUA_TBOOLEAN:
        // Without the cast the int would make an Int variant, and false would return to Lua as 0,
        // which counts as true there.
        value = QVariant(bool(lua_toboolean(L, -1)));
        break;
    case LUA_TLIGHTUSERDATA:
        value = QVariant::fromValue(LuaLightUserdata(this, lua_touserdata(L, -1)));
        break;
    case LUA_TNUMBER:
        value = QVariant(double(lua_tonumber(L, -1)));
        break;
    case LUA_TSTRING:
        // Up to the first zero byte.
        value = QVariant(QString::fromUtf8(lua_tostring(L, -1)));
        break;
    case LUA_TTABLE:
        value = QVariant::fromValue(LuaTable(LuaRef(this, -1, mode == PopValue)));
        keep = keep || mode == KeepTables;
        break;
    case LUA_TFUNCTION:
        value = QVariant::fromValue(LuaFunction(LuaRef(this, -1, mode == PopValue)));
        keep = keep || mode == KeepTables;
        break;
    case LUA_TUSERDATA:
        if (LuaProxy::isProxy(L, -1)) {
            LuaProxy::Base *proxy = luaToProxyObject(L, -1);
            // The byte array is copied out, but the void pointer is only an address and does not
            // keep the userdata alive.
            if (LuaSimpleProxy<QByteArray> *bytes = dynamic_cast<LuaSimpleProxy<QByteArray> *>(proxy))
                value = QVariant(bytes->value());
            else if (proxy)
                value = QVariant::fromValue(static_cast<void *>(proxy));
        }
        // Toolkit userdata are converted by the toolkit's bindings.
        break;
    default:
        break;
    }
    // Nil and unconverted types are popped too, though their variant is invalid; on an empty stack
    // there is nothing to pop.
    if (!keep && type != LUA_TNONE)
        lua_pop(L, 1);
    if (result)
        *result = value;
}

ZORNA_DEFINE_METATYPE(LuaTable)
ZORNA_DEFINE_METATYPE(LuaFunction)
ZORNA_DEFINE_METATYPE(LuaLightUserdata)
ZORNA_DEFINE_METATYPE(ToluaUserdata)
