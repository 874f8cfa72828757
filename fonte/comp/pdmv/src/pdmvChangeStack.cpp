/*
 * Wraps a change stack that lives in Lua. Calls from C++ go to its Lua methods by name, and Lua
 * reports new actions back through the global function StackActionAdded. Both directions can end
 * in the actionAdded signal: beginGroup emits the group's name, while actions reported inside an
 * open group stay silent, so a group shows up as one action.
 */
#include "pdmvChangeStack.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvLuaOwnedGlobal.h"

#include <QDebug>

PdmvChangeStack::PdmvChangeStack(LuaRef *changeStack) : m_changeStack(changeStack)
{
    CALL_STACK_SCOPE("PdmvChangeStack::PdmvChangeStack");
    // Without a Lua environment no global is registered, and the methods below return before
    // touching Lua.
    if (m_changeStack && m_changeStack->env())
        m_global.reset(new PdmvLuaOwnedGlobal(m_changeStack->env(), "StackActionAdded", &stackActionAdded, this));
}

PdmvChangeStack::~PdmvChangeStack()
{
    CALL_STACK_SCOPE("PdmvChangeStack::~PdmvChangeStack");
    // The global carries this object as its owner, so it is dropped before the Lua reference is
    // released and deleted.
    m_global.reset();
    if (m_changeStack)
        m_changeStack->unref();
    delete m_changeStack;
}

void PdmvChangeStack::call(const char *method, const QVariantList &args)
{
    CALL_STACK_SCOPE("PdmvChangeStack::call");
    LuaEnv *env = m_changeStack ? m_changeStack->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    QString error;
    if (!m_changeStack->callMethodWith(method, args, 0, &error))
        qDebug().noquote() << error;
}

void PdmvChangeStack::clearState(bool flag)
{
    CALL_STACK_SCOPE("PdmvChangeStack::clearState");
    call("clearState", {flag});
}

void PdmvChangeStack::beginGroup(const QString &name)
{
    CALL_STACK_SCOPE("PdmvChangeStack::beginGroup");
    call("beginGroup", {name});
    emit actionAdded(name);
}

void PdmvChangeStack::endGroup()
{
    CALL_STACK_SCOPE("PdmvChangeStack::endGroup");
    call("endGroup", {});
}

bool PdmvChangeStack::insideGroup()
{
    CALL_STACK_SCOPE("PdmvChangeStack::insideGroup");
    LuaEnv *env = m_changeStack ? m_changeStack->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    QString error;
    // A failed call counts as no open group, so reportAction then emits the action.
    if (!m_changeStack->callMethod("insideGroup", 1, &error)) {
        qDebug().noquote() << error;
        return false;
    }
    lua_State *L = env->state();
    // A boolean true is not a count of open groups.
    return lua_type(L, -1) != LUA_TBOOLEAN && lua_isnumber(L, -1) && lua_tointeger(L, -1) > 0;
}

void PdmvChangeStack::reportAction(PdmvChangeStack *stack, const char *name)
{
    CALL_STACK_SCOPE("PdmvChangeStack::reportAction");
    // lua_tostring gives null for an argument that is neither string nor number; such an action is
    // emitted with an empty name.
    if (!stack->insideGroup())
        emit stack->actionAdded(QString::fromUtf8(name ? name : ""));
}

int PdmvChangeStack::stackActionAdded(lua_State *L)
{
    PdmvChangeStack *stack = static_cast<PdmvChangeStack *>(PdmvLuaOwnedGlobal::owner(L));
    if (!stack)
        return luaL_error(L, "StackActionAdded: the change stack is gone");
    // No C++ object of this frame outlives the call: the error above unwinds nothing.
    const char *name = lua_tostring(L, 1);
    reportAction(stack, name);
    return 0;
}
