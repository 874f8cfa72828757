#include "sgLuaEnv.h"
#include "sgLuaStackCheck.h"

#include "callStack.h"
#include "luaSandbox.h"
#include "luaTexts.h"
#include "sgArea.h"
#include "sgColorGradient.h"
#include "sgGraphic.h"
#include "sgLuaDataSrc.h"
#include "sgLuaItemDataSrc.h"
#include "sgLuaSourceCall.h"
#include "sgReadOnly.h"

#include <lua.hpp>

#include <string>
#include <vector>
#include <tolua++.h>

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <new>

// Marks an object that a toolkit holder must not take over (sgLuaBindings.cpp).
void sgLuaMarkHeld(lua_State *L, const void *object);

namespace {

// The registry key of the environment: its address is unique to this file.
const char sgLuaEnvKey = 0;

// Lua's print, redirected by the sandbox: the text goes to the owner's callback.
void sgLuaEnvPrint(void *env, const QString &text)
{
    auto *self = static_cast<SgLuaEnv *>(env);
    if (!self->printCallback)
        return;
    const std::string line = text.toStdString();
    self->printCallback(self->printCallbackData, &line);
}

void sgLuaEnvStoreAlert(SgLuaEnv *env, const char *text, size_t length)
{
    if (env)
        env->message.assign(text, length);
}

int sgLuaEnvAlert(lua_State *L)
{
    if (lua_gettop(L) > 0)
        luaCheckTextArgument(L, lua_gettop(L));
    size_t length = 0;
    const char *text = lua_gettop(L) > 0 && lua_isstring(L, -1) ? lua_tolstring(L, -1, &length) : "";
    sgLuaEnvStoreAlert(SgLuaEnv::fromState(L), text, length);
    return 0;
}

// Runs the function below its arguments in a protected call of its own and keeps Lua's status
// in the environment, then passes a failure on to the sandbox's run (which ends it with the
// limit's message when a limit stopped it). Upvalues: the argument and result counts.
int sgLuaEnvCallWithStatus(lua_State *L)
{
    const int nargs = int(lua_tointeger(L, lua_upvalueindex(1)));
    const int nresults = int(lua_tointeger(L, lua_upvalueindex(2)));
    SgLuaEnv *env = SgLuaEnv::fromState(L);
    // Each call from the toolkit into the script is charged before it runs: one that runs no
    // instruction (a field that is no function, or one an index metamethod stopped by the budget
    // left nil) was asked again for every sample of a boundless domain, for minutes.
    LuaEnv *lua = env ? env->luaEnv() : nullptr;
    if (lua && lua->countsInstructions() && !lua->spendInstructions(SgLuaEnv::kCallCost)) {
        env->noteCallStatus(LUA_ERRRUN);
        return LuaEnv::raiseAbort(L);
    }
    const int status = lua_pcall(L, nargs, nresults, 0);
    if (env)
        env->noteCallStatus(status);
    if (status != 0)
        return lua_error(L);
    return nresults;
}

// t[k] with the metamethods taking part, run as a protected call.
int sgLuaEnvGetField(lua_State *L)
{
    lua_gettable(L, 1);
    return 1;
}

// A table {new = constructor} stored as a global.
void sgLuaEnvSetConstructor(lua_State *L, const char *global, lua_CFunction constructor)
{
    SG_LUA_STACK(L, 0);
    lua_newtable(L);
    lua_pushcfunction(L, constructor);
    lua_setfield(L, -2, "new");
    lua_setglobal(L, global);
}

bool sgLuaEnvReadsAsNumber(lua_State *L, int index, double *value)
{
    SG_LUA_STACK(L, 0);
    if (!lua_isnumber(L, index))
        return false;
    *value = lua_tonumber(L, index);
    return true;
}

} // namespace

// Takes the well-log classes and constants out of the globals.
static void sgLuaEnvDropWellLogModule(lua_State *L)
{
    CALL_STACK_SCOPE("sgLuaEnvDropWellLogModule");
    SG_LUA_STACK(L, 0);
    std::vector<std::string> names;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
        lua_pop(L, 1);
        if (lua_type(L, -1) == LUA_TSTRING) {
            const std::string name = lua_tostring(L, -1);
            if (name.compare(0, 3, "Sgl") == 0 || name.compare(0, 4, "IHC_") == 0)
                names.push_back(name);
        }
    }
    for (const std::string &name : names) {
        lua_pushnil(L);
        lua_setglobal(L, name.c_str());
    }
}

SgLuaEnv::SgLuaEnv()
{
    CALL_STACK_SCOPE("SgLuaEnv::SgLuaEnv");
    for (auto &counts : m_callers) {
        for (int &ref : counts)
            ref = LUA_NOREF;
    }
    m_lua.reset(new SandboxedLuaEnv(LuaSandboxProfile::Template));
    lua_State *L = m_lua->state();
    // Templates get the base library (without its loaders), math and coroutine only.
    m_lua->clearNames({QStringLiteral("string"), QStringLiteral("table"), QStringLiteral("tr"),
                       QStringLiteral("tr_dummy")});
    lua_pushliteral(L, "");
    lua_pushnil(L);
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
    // The profile also opens the well-log module for displays; a scripted graphic has the Sg
    // module only.
    sgLuaEnvDropWellLogModule(L);

    lua_pushlightuserdata(L, const_cast<char *>(&sgLuaEnvKey));
    lua_pushlightuserdata(L, this);
    lua_rawset(L, LUA_REGISTRYINDEX);

    lua_pushcfunction(L, sgLuaEnvAlert);
    lua_setglobal(L, "_ALERT");
    m_lua->redirectPrint(sgLuaEnvPrint, this, QStringLiteral("print"));
    sgLuaEnvSetConstructor(L, "SgLuaDataSrc", SgLuaDataSrc::luaNew);
    sgLuaEnvSetConstructor(L, "SgLuaItemDataSrc", SgLuaItemDataSrc::luaNew);
    // For scripts that read it; the native functions use the registry.
    lua_pushlightuserdata(L, this);
    lua_setglobal(L, "_self");

    m_gradient.reset(new SgColorGradient(*SgColorGradient::defaultGradient()));
    m_sequence.reset(new SgColorGradient(*SgColorGradient::defaultSequence()));
    sgLuaMarkHeld(L, m_gradient.get());
    sgLuaMarkHeld(L, m_sequence.get());
}

SgLuaEnv::~SgLuaEnv()
{
    CALL_STACK_SCOPE("SgLuaEnv::~SgLuaEnv");
    // Lua-owned objects are freed while the state closes; the gradients after them.
    close();
}

void SgLuaEnv::close()
{
    CALL_STACK_SCOPE("SgLuaEnv::close");
    m_closing = true;
    // A source freed as the state closes may let the last hold of this environment go: held
    // here until the state is closed.
    const std::shared_ptr<SgLuaEnv> self = weak_from_this().lock();
    m_lua.reset();
    if (const std::shared_ptr<SgLuaEnv> previous = m_previous.lock())
        previous->close();
    m_previous.reset();
}

std::vector<std::shared_ptr<SgLuaEnv>> SgLuaEnv::chain()
{
    CALL_STACK_SCOPE("SgLuaEnv::chain");
    std::vector<std::shared_ptr<SgLuaEnv>> held;
    for (std::shared_ptr<SgLuaEnv> env = weak_from_this().lock(); env; env = env->m_previous.lock())
        held.push_back(env);
    return held;
}

lua_State *SgLuaEnv::state() const
{
    CALL_STACK_SCOPE("SgLuaEnv::state");
    return m_lua ? m_lua->state() : nullptr;
}

LuaEnv *SgLuaEnv::luaEnv() const
{
    CALL_STACK_SCOPE("SgLuaEnv::luaEnv");
    return m_lua.get();
}

SgLuaEnv *SgLuaEnv::fromState(lua_State *L)
{
    // Called by every native function of the environment: no scope.
    if (!L)
        return nullptr;
    lua_pushlightuserdata(L, const_cast<char *>(&sgLuaEnvKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto *env = static_cast<SgLuaEnv *>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return env;
}

void SgLuaEnv::report(int status, const std::string &context, const std::string &luaText)
{
    CALL_STACK_SCOPE("SgLuaEnv::report");
    message = context + " - Erro " + std::to_string(status) + " :\n" + luaText;
    if (errorCallback)
        errorCallback(errorCallbackData, &message);
}

QString SgLuaEnv::drawLimitText(qint64 instructions)
{
    return QCoreApplication::translate("SgLuaEnv", "Desenho interrompido: limite de %1 instruções excedido.").arg(instructions);
}

void SgLuaEnv::reportDrawLimit(qint64 instructions)
{
    CALL_STACK_SCOPE("SgLuaEnv::reportDrawLimit");
    if (m_drawLimitReported)
        return;
    m_drawLimitReported = true;
    message = drawLimitText(instructions).toStdString();
    if (errorCallback)
        errorCallback(errorCallbackData, &message);
}

bool SgLuaEnv::reportError(int status, const std::string &context)
{
    CALL_STACK_SCOPE("SgLuaEnv::reportError");
    if (status == 0)
        return true;
    std::string text;
    lua_State *L = state();
    if (L && lua_gettop(L) > 0) {
        text = sgLuaValueText(L, -1);
        lua_pop(L, 1);
    }
    report(status, context, text);
    return false;
}

bool SgLuaEnv::loadTemplate(const std::string &fileName, SgGraphic *graphic)
{
    CALL_STACK_SCOPE("SgLuaEnv::loadTemplate");
    lua_State *L = state();
    message.clear();
    m_stopped = false;
    const int top = lua_gettop(L);
    tolua_pushusertype(L, graphic, "SgGraphic");
    lua_setglobal(L, "CurrentGraphic");
    *m_gradient = *SgColorGradient::defaultGradient();
    *m_sequence = *SgColorGradient::defaultSequence();
    tolua_pushusertype(L, m_gradient.get(), "SgColorGradient");
    lua_setglobal(L, "DefaultColorGradient");
    tolua_pushusertype(L, m_sequence.get(), "SgColorGradient");
    lua_setglobal(L, "DefaultColorSequence");

    QString error;
    const bool ok = m_lua->doFile(QString::fromStdString(fileName), QString(), &error);
    lua_settop(L, top);
    if (!ok)
        report(1, "LoadTemplate(" + fileName + ")", error.toStdString());
    return ok;
}

bool SgLuaEnv::callFunction(int nargs, int nresults)
{
    // Runs once per sample of a Lua-table source: no scope (runProtected has one).
    message.clear();
    lua_State *L = state();
    if (!L || m_closing)
        return false;
    if (m_stopped) {
        lua_pop(L, nargs + 1);
        message = m_stopReport;
        return false;
    }
    pushCaller(nargs, nresults);
    lua_insert(L, -(nargs + 2));
    m_callStatus = 0;
    m_callAborted = false;
    QString error;
    if (luaProtectedCall(m_lua.get(), nargs + 1, nresults, &error))
        return true;
    const bool aborted = m_callAborted;
    report(m_callStatus ? m_callStatus : LUA_ERRRUN, "SgLuaEnv::callFunction", error.toStdString());
    if (aborted) {
        m_stopped = true;
        m_stopReport = message;
    }
    return false;
}

void SgLuaEnv::pushCaller(int nargs, int nresults)
{
    // Once per sample: the callers of the usual counts are made once and kept in the registry.
    lua_State *L = state();
    const bool kept = nargs >= 0 && nargs < kCallerCounts && nresults >= 0 && nresults < kCallerCounts;
    int &ref = m_callers[kept ? nargs : 0][kept ? nresults : 0];
    if (kept && ref != LUA_NOREF) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        return;
    }
    lua_pushinteger(L, nargs);
    lua_pushinteger(L, nresults);
    lua_pushcclosure(L, sgLuaEnvCallWithStatus, 2);
    if (kept) {
        lua_pushvalue(L, -1);
        ref = luaL_ref(L, LUA_REGISTRYINDEX);
    }
}

void SgLuaEnv::noteCallStatus(int status)
{
    // Once per sample of a Lua-table source: no scope.
    m_callStatus = status;
    m_callAborted = status != 0 && m_lua->isAborting();
}

void SgLuaEnv::visibilityChanged(SgArea *area, bool visible)
{
    CALL_STACK_SCOPE("SgLuaEnv::visibilityChanged");
    message.clear();
    lua_State *L = state();
    if (!L || m_closing || !area)
        return;
    // What may raise (stack, strings, the userdata, the caller made once) comes first, before the
    // window opens: inside it, only protected calls run Lua code, so no error jumps over it.
    if (!lua_checkstack(L, 8))
        return;
    const int top = lua_gettop(L);
    // The area's own class when the state knows it, so that its Lua object is found again.
    const char *type = area->className();
    luaL_getmetatable(L, type);
    if (!lua_istable(L, -1))
        type = "SgArea";
    lua_pop(L, 1);
    tolua_pushusertype(L, area, type);
    if (lua_gettop(L) == top + 1 && lua_isuserdata(L, -1)) {
        pushCaller(2, 0);
        lua_pop(L, 1);
        lua_pushcfunction(L, sgLuaEnvGetField);
        lua_pushvalue(L, -2);
        lua_pushliteral(L, "visibilityChanged");
        // The handler runs inside the area's own change, and its lookup (a peer's metamethod) is
        // script code too: read-only from here.
        const SgReadOnlyScope readOnly;
        if (luaProtectedCall(m_lua.get(), 2, 1, nullptr) && lua_isfunction(L, -1)) {
            lua_pushvalue(L, -2);
            lua_pushboolean(L, visible);
            callFunction(2, 0);
        }
    }
    lua_settop(L, top);
}

void SgLuaEnv::pushField(int ref, const char *name)
{
    lua_State *L = state();
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    bool plain = lua_istable(L, -1);
    if (plain && lua_getmetatable(L, -1)) {
        lua_pop(L, 1);
        plain = false;
    }
    // A plain table cannot run code or fail: read it directly (the sources' hot path).
    if (plain) {
        lua_pushstring(L, name);
        lua_rawget(L, -2);
        lua_remove(L, -2);
        return;
    }
    // A stopped environment runs no more script code, index metamethods included.
    if (m_stopped) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    lua_pushcfunction(L, sgLuaEnvGetField);
    lua_insert(L, -2);
    lua_pushstring(L, name);
    QString error;
    if (!luaProtectedCall(m_lua.get(), 2, 1, &error))
        lua_pushnil(L);
}

bool SgLuaEnv::checkField(int ref, const char *name, int luaType, std::string &error)
{
    CALL_STACK_SCOPE("SgLuaEnv::checkField");
    lua_State *L = state();
    pushField(ref, name);
    const int type = lua_type(L, -1);
    lua_pop(L, 1);
    if (type == luaType)
        return true;
    const QString field = QString::fromUtf8(name);
    error = (type == LUA_TNIL ? QCoreApplication::translate("SgLuaEnv", "Campo nao encontrado: %1").arg(field)
                              : QCoreApplication::translate("SgLuaEnv", "Campo possui tipo invalido: %1").arg(field))
                .toStdString();
    return false;
}

std::string SgLuaEnv::stringField(int ref, const char *name)
{
    CALL_STACK_SCOPE("SgLuaEnv::stringField");
    lua_State *L = state();
    pushField(ref, name);
    std::string text = sgLuaValueText(L, -1);
    lua_pop(L, 1);
    return text;
}

double SgLuaEnv::numberField(int ref, const char *name)
{
    CALL_STACK_SCOPE("SgLuaEnv::numberField");
    lua_State *L = state();
    pushField(ref, name);
    const double value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

bool SgLuaEnv::boolField(int ref, const char *name, bool defaultValue)
{
    CALL_STACK_SCOPE("SgLuaEnv::boolField");
    lua_State *L = state();
    pushField(ref, name);
    double value = 0;
    bool result = defaultValue;
    // Lua 5.1 reads a numeric string as a number too; booleans keep the default.
    if (lua_type(L, -1) != LUA_TBOOLEAN && sgLuaEnvReadsAsNumber(L, -1, &value))
        result = std::trunc(value) != 0;
    lua_pop(L, 1);
    return result;
}

void SgLuaEnv::pushMethod(int ref, const char *name)
{
    // Once per sample of a Lua-table source: no scope.
    lua_State *L = state();
    pushField(ref, name);
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
}
