#include "luaRef.h"

#include "callStack.h"
#include "luaEnv.h"

#include <QCoreApplication>

#include <utility>

namespace {

// Protected table access for values whose metamethods may raise: (t, k) -> t[k], (t, k, v) -> t[k] = v.
int luaRefProtectedGet(lua_State *L)
{
    lua_gettable(L, 1);
    return 1;
}

int luaRefProtectedSet(lua_State *L)
{
    lua_settable(L, 1);
    return 0;
}

// A plain table without metatable can be read and written without protection.
bool luaRefIsPlainTable(lua_State *L, int index)
{
    if (lua_type(L, index) != LUA_TTABLE)
        return false;
    if (!lua_getmetatable(L, index))
        return true;
    lua_pop(L, 1);
    return false;
}

// Pushes t[key], t at the absolute index and the key on top; pops the key, leaves the value
// (nil when the access raised an error).
void luaRefGet(LuaEnv *env, int tableIndex)
{
    lua_State *L = env->state();
    if (luaRefIsPlainTable(L, tableIndex)) {
        lua_gettable(L, tableIndex);
        return;
    }
    lua_pushcfunction(L, luaRefProtectedGet);
    lua_pushvalue(L, tableIndex);
    lua_pushvalue(L, -3); // the key
    QString errorText;
    if (!luaProtectedCall(env, 2, 1, &errorText)) {
        lua_pushnil(L);
        qWarning("LuaRef: reading a field failed: %s", qPrintable(errorText));
    }
    lua_remove(L, -2); // the key
}

// t[key] = value with key and value on top; pops both.
void luaRefSet(LuaEnv *env, int tableIndex)
{
    lua_State *L = env->state();
    if (luaRefIsPlainTable(L, tableIndex)) {
        lua_settable(L, tableIndex);
        return;
    }
    lua_pushcfunction(L, luaRefProtectedSet);
    lua_insert(L, -3);
    lua_pushvalue(L, tableIndex);
    lua_insert(L, -3);
    QString errorText;
    if (!luaProtectedCall(env, 3, 0, &errorText))
        qWarning("LuaRef: writing a field failed: %s", qPrintable(errorText));
}

} // namespace

bool luaProtectedCall(LuaEnv *env, int nArgs, int nResults, QString *errorText)
{
    CALL_STACK_SCOPE("luaProtectedCall");
    if (errorText)
        errorText->clear();
    if (!env || !env->state()) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Ambiente Lua fechado.");
        return false;
    }
    return env->runProtected(nArgs, nResults, errorText);
}

LuaRef::LuaRef()
{
    CALL_STACK_SCOPE("LuaRef::LuaRef");
}

LuaRef::LuaRef(LuaEnv *env, int index, bool useRegistry) : m_env(env)
{
    CALL_STACK_SCOPE("LuaRef::LuaRef");
    if (!env || !env->state()) {
        m_env = nullptr;
        return;
    }
    m_life = env->m_life;
    lua_State *L = env->state();
    if (useRegistry) {
        lua_pushvalue(L, index);
        m_registryRef = luaL_ref(L, LUA_REGISTRYINDEX);
        m_stackIndex = 0;
    } else {
        // Pseudo-indices (globals, registry) stay as they are.
        m_stackIndex = (index < 0 && index > LUA_REGISTRYINDEX) ? lua_gettop(L) + 1 + index : index;
        m_registryRef = LUA_NOREF;
    }
}

LuaRef::LuaRef(const LuaRef &other)
{
    CALL_STACK_SCOPE("LuaRef::LuaRef");
    copyFrom(other);
}

LuaRef &LuaRef::operator=(const LuaRef &other)
{
    CALL_STACK_SCOPE("LuaRef::operator=");
    // Copy first, then release: assigning a reference to itself keeps it valid.
    LuaRef copy(other);
    std::swap(m_env, copy.m_env);
    std::swap(m_stackIndex, copy.m_stackIndex);
    std::swap(m_registryRef, copy.m_registryRef);
    std::swap(m_life, copy.m_life);
    return *this;
}

LuaRef::~LuaRef()
{
    CALL_STACK_SCOPE("LuaRef::~LuaRef");
    unref();
}

void LuaRef::copyFrom(const LuaRef &other)
{
    CALL_STACK_SCOPE("LuaRef::copyFrom");
    LuaEnv *env = other.env();
    if (!env)
        return;
    m_env = env;
    m_life = other.m_life;
    m_stackIndex = other.m_stackIndex;
    if (other.m_registryRef != LUA_NOREF && other.m_registryRef != LUA_REFNIL) {
        lua_State *L = env->state();
        lua_rawgeti(L, LUA_REGISTRYINDEX, other.m_registryRef);
        m_registryRef = luaL_ref(L, LUA_REGISTRYINDEX);
    } else {
        m_registryRef = other.m_registryRef;
    }
}

LuaRef LuaRef::createTable(LuaEnv *env)
{
    CALL_STACK_SCOPE("LuaRef::createTable");
    if (!env || !env->state())
        return LuaRef();
    lua_newtable(env->state());
    return LuaRef(env, -1, false);
}

void LuaRef::unref()
{
    CALL_STACK_SCOPE("LuaRef::unref");
    LuaEnv *env = this->env();
    if (env && m_registryRef != LUA_NOREF && m_registryRef != LUA_REFNIL)
        luaL_unref(env->state(), LUA_REGISTRYINDEX, m_registryRef);
    m_env = nullptr;
    m_stackIndex = 0;
    m_registryRef = LUA_NOREF;
    m_life.reset();
}

LuaEnv *LuaRef::env() const
{
    CALL_STACK_SCOPE("LuaRef::env");
    if (!m_env)
        return nullptr;
    const std::shared_ptr<LuaEnvLife> life = m_life.lock();
    return life && life->env == m_env && life->state ? m_env : nullptr;
}

bool LuaRef::isValid() const
{
    CALL_STACK_SCOPE("LuaRef::isValid");
    return env() && (m_registryRef != LUA_NOREF || m_stackIndex != 0);
}

bool LuaRef::isRegistryRef() const
{
    CALL_STACK_SCOPE("LuaRef::isRegistryRef");
    return m_registryRef != LUA_NOREF;
}

int LuaRef::stackIndex() const
{
    CALL_STACK_SCOPE("LuaRef::stackIndex");
    return m_stackIndex;
}

int LuaRef::registryRef() const
{
    CALL_STACK_SCOPE("LuaRef::registryRef");
    return m_registryRef;
}

int LuaRef::type() const
{
    CALL_STACK_SCOPE("LuaRef::type");
    if (!isValid())
        return LUA_TNONE;
    lua_State *L = m_env->state();
    const int index = pushValue();
    const int t = lua_type(L, index);
    if (isRegistryRef())
        lua_remove(L, index);
    return t;
}

bool LuaRef::isTable() const
{
    CALL_STACK_SCOPE("LuaRef::isTable");
    return type() == LUA_TTABLE;
}

bool LuaRef::isFunction() const
{
    CALL_STACK_SCOPE("LuaRef::isFunction");
    return type() == LUA_TFUNCTION;
}

void LuaRef::push() const
{
    CALL_STACK_SCOPE("LuaRef::push");
    LuaEnv *env = this->env();
    if (!env)
        return;
    lua_State *L = env->state();
    if (isRegistryRef())
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_registryRef);
    else if (m_stackIndex != 0)
        lua_pushvalue(L, m_stackIndex);
    else
        lua_pushnil(L);
}

int LuaRef::pushValue() const
{
    CALL_STACK_SCOPE("LuaRef::pushValue");
    LuaEnv *env = this->env();
    if (!env)
        return 0;
    if (!isRegistryRef())
        return m_stackIndex;
    lua_rawgeti(env->state(), LUA_REGISTRYINDEX, m_registryRef);
    return lua_gettop(env->state());
}

QVariant LuaRef::getIndex(int i, int mode) const
{
    CALL_STACK_SCOPE("LuaRef::getIndex");
    if (!isValid())
        return QVariant();
    lua_State *L = m_env->state();
    const int index = pushValue();
    lua_pushinteger(L, i);
    luaRefGet(m_env, index);
    if (isRegistryRef())
        lua_remove(L, index); // the value read moves down to the top
    return m_env->toVariant(mode);
}

QVariant LuaRef::getField(const char *name, int mode) const
{
    CALL_STACK_SCOPE("LuaRef::getField");
    if (!isValid() || !name)
        return QVariant();
    lua_State *L = m_env->state();
    const int index = pushValue();
    lua_pushstring(L, name);
    luaRefGet(m_env, index);
    if (isRegistryRef())
        lua_remove(L, index);
    return m_env->toVariant(mode);
}

QVariant LuaRef::getField(const QString &name, int mode) const
{
    CALL_STACK_SCOPE("LuaRef::getField");
    return getField(name.toUtf8().constData(), mode);
}

void LuaRef::setIndex(int i, const QVariant &value) const
{
    CALL_STACK_SCOPE("LuaRef::setIndex");
    if (!isValid())
        return;
    lua_State *L = m_env->state();
    const int index = pushValue();
    lua_pushinteger(L, i);
    m_env->pushVariant(value);
    luaRefSet(m_env, index);
    if (isRegistryRef())
        lua_remove(L, index);
}

void LuaRef::setField(const char *name, const QVariant &value) const
{
    CALL_STACK_SCOPE("LuaRef::setField");
    if (!isValid() || !name)
        return;
    lua_State *L = m_env->state();
    const int index = pushValue();
    lua_pushstring(L, name);
    m_env->pushVariant(value);
    luaRefSet(m_env, index);
    if (isRegistryRef())
        lua_remove(L, index);
}

void LuaRef::setField(const QString &name, const QVariant &value) const
{
    CALL_STACK_SCOPE("LuaRef::setField");
    setField(name.toUtf8().constData(), value);
}

void LuaRef::set(const QVariant &key, const QVariant &value) const
{
    CALL_STACK_SCOPE("LuaRef::set");
    if (!isValid())
        return;
    lua_State *L = m_env->state();
    const int index = pushValue();
    m_env->pushVariant(key);
    if (lua_isnil(L, -1)) { // a nil key cannot be set
        lua_pop(L, 1);
    } else {
        m_env->pushVariant(value);
        luaRefSet(m_env, index);
    }
    if (isRegistryRef())
        lua_remove(L, index);
}

int LuaRef::length() const
{
    CALL_STACK_SCOPE("LuaRef::length");
    if (!isValid())
        return 0;
    lua_State *L = m_env->state();
    const int index = pushValue();
    const int n = int(lua_objlen(L, index));
    if (isRegistryRef())
        lua_remove(L, index);
    return n;
}

QStringList LuaRef::toStringList() const
{
    CALL_STACK_SCOPE("LuaRef::toStringList");
    QStringList list;
    if (!isValid())
        return list;
    LuaStackGuard guard(m_env); // elements read in mode 2 leave their tables on the stack
    const int n = length();
    for (int i = 1; i <= n; ++i)
        list.append(getIndex(i, LuaEnv::KeepTables).toString());
    return list;
}

bool LuaRef::forEachPair(const std::function<bool(const QVariant &, const QVariant &)> &visitor) const
{
    CALL_STACK_SCOPE("LuaRef::forEachPair");
    if (!isTable())
        return true;
    LuaStackGuard guard(m_env);
    lua_State *L = m_env->state();
    const int table = pushValue();
    bool result = true;
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        // Conversions work on copies: lua_next needs the key untouched.
        lua_pushvalue(L, -2);
        const QVariant key = m_env->toVariant(LuaEnv::PopValue);
        const QVariant value = m_env->toVariant(LuaEnv::PopValue);
        result = visitor(key, value);
        if (!result)
            break;
    }
    return result;
}

bool LuaRef::prepareMethodCall(const char *name, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::prepareMethodCall");
    if (errorText)
        errorText->clear();
    if (!isValid() || !name) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Função %1 não encontrada")
                             .arg(QString::fromUtf8(name ? name : ""));
        return false;
    }
    lua_State *L = m_env->state();
    const int index = pushValue();
    lua_pushstring(L, name);
    luaRefGet(m_env, index);
    if (!lua_isfunction(L, -1)) {
        // Nothing of the lookup is left on the stack.
        lua_pop(L, 1);
        if (isRegistryRef())
            lua_remove(L, index);
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Função %1 não encontrada").arg(QString::fromUtf8(name));
        return false;
    }
    lua_pushvalue(L, index); // self
    if (isRegistryRef())
        lua_remove(L, index);
    return true;
}

bool LuaRef::callMethodWith(const char *name, const QVariantList &args, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callMethodWith");
    if (!prepareMethodCall(name, errorText))
        return false;
    if (!lua_checkstack(m_env->state(), int(args.size()) + 2)) {
        lua_pop(m_env->state(), 2);
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Argumentos demais na chamada de %1")
                             .arg(QString::fromUtf8(name));
        return false;
    }
    for (const QVariant &a : args)
        m_env->pushVariant(a);
    return luaProtectedCall(m_env, int(args.size()) + 1, nResults, errorText);
}

bool LuaRef::callMethod(const char *name, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callMethod");
    return callMethodWith(name, QVariantList(), nResults, errorText);
}

bool LuaRef::callMethod1(const char *name, const QVariant &a1, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callMethod1");
    return callMethodWith(name, {a1}, nResults, errorText);
}

bool LuaRef::callMethod2(const char *name, const QVariant &a1, const QVariant &a2, int nResults,
                         QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callMethod2");
    return callMethodWith(name, {a1, a2}, nResults, errorText);
}

bool LuaRef::callMethod3(const char *name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                         int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callMethod3");
    return callMethodWith(name, {a1, a2, a3}, nResults, errorText);
}

bool LuaRef::callMethod4(const char *name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                         const QVariant &a4, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callMethod4");
    return callMethodWith(name, {a1, a2, a3, a4}, nResults, errorText);
}

bool LuaRef::callMethod5(const char *name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                         const QVariant &a4, const QVariant &a5, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callMethod5");
    return callMethodWith(name, {a1, a2, a3, a4, a5}, nResults, errorText);
}

bool LuaRef::callMethod7(const char *name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                         const QVariant &a4, const QVariant &a5, const QVariant &a6, const QVariant &a7,
                         int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callMethod7");
    return callMethodWith(name, {a1, a2, a3, a4, a5, a6, a7}, nResults, errorText);
}

bool LuaRef::callWith(const QVariantList &args, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::callWith");
    if (errorText)
        errorText->clear();
    if (!isValid()) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Referência Lua inválida.");
        return false;
    }
    lua_State *L = m_env->state();
    if (!lua_checkstack(L, int(args.size()) + 2)) {
        if (errorText)
            *errorText = QCoreApplication::translate("LuaEnv", "Argumentos demais na chamada de função Lua.");
        return false;
    }
    push();
    for (const QVariant &a : args)
        m_env->pushVariant(a);
    return luaProtectedCall(m_env, int(args.size()), nResults, errorText);
}

bool LuaRef::call0(int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::call0");
    return callWith(QVariantList(), nResults, errorText);
}

bool LuaRef::call1(const QVariant &a1, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::call1");
    return callWith({a1}, nResults, errorText);
}

bool LuaRef::call2(const QVariant &a1, const QVariant &a2, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::call2");
    return callWith({a1, a2}, nResults, errorText);
}

bool LuaRef::call3(const QVariant &a1, const QVariant &a2, const QVariant &a3, int nResults,
                   QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::call3");
    return callWith({a1, a2, a3}, nResults, errorText);
}

bool LuaRef::call4(const QVariant &a1, const QVariant &a2, const QVariant &a3, const QVariant &a4, int nResults,
                   QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::call4");
    return callWith({a1, a2, a3, a4}, nResults, errorText);
}

bool LuaRef::call5(const QVariant &a1, const QVariant &a2, const QVariant &a3, const QVariant &a4,
                   const QVariant &a5, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::call5");
    return callWith({a1, a2, a3, a4, a5}, nResults, errorText);
}

bool LuaRef::call6(const QVariant &a1, const QVariant &a2, const QVariant &a3, const QVariant &a4,
                   const QVariant &a5, const QVariant &a6, int nResults, QString *errorText) const
{
    CALL_STACK_SCOPE("LuaRef::call6");
    return callWith({a1, a2, a3, a4, a5, a6}, nResults, errorText);
}

ZORNA_DEFINE_METATYPE(LuaRef)
