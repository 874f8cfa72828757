/*
 * Adapts a Lua table to an item data source. readTable checks the table's fields and copies the
 * plain ones (name, unit, item count, title flag) into members, so their getters never enter Lua.
 * Values, titles and the range come from the table's functions, called anew at each request
 * through SgLuaSourceCall. readTable has to succeed before the source is used, since it sets the
 * table reference those calls need.
 */
#include "sgLuaItemDataSrc.h"

#include "callStack.h"
#include "sgLuaEnv.h"
#include "sgLuaSourceCall.h"

#include <lua.hpp>

#include <QCoreApplication>

#include <cmath>
#include <limits>

// The table reference stays LUA_NOREF until readTable stores one.
SgLuaItemDataSrc::SgLuaItemDataSrc(SgLuaEnv *env)
    : m_env(env), m_envHold(SgLuaSourceCall::hold(env)), m_table(LUA_NOREF)
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::SgLuaItemDataSrc");
}

SgLuaItemDataSrc::~SgLuaItemDataSrc()
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::~SgLuaItemDataSrc");
    SgLuaSourceCall::release(m_env, m_table);
}

bool SgLuaItemDataSrc::readTable(int tableReference, std::string &error)
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::readTable");
    // Stored before any check, so the destructor passes the reference to release even when reading
    // fails.
    m_table = tableReference;
    if (!m_env->checkField(m_table, "name", LUA_TSTRING, error) || !m_env->checkField(m_table, "unity", LUA_TSTRING, error)
        || !m_env->checkField(m_table, "numpoints", LUA_TNUMBER, error)
        || !m_env->checkField(m_table, "range", LUA_TFUNCTION, error)
        || !m_env->checkField(m_table, "values", LUA_TFUNCTION, error))
        return false;
    m_name = m_env->stringField(m_table, "name");
    m_unitY = m_env->stringField(m_table, "unity");
    // No items would make the last index -1, which consumers read as four billion items.
    const double count = std::trunc(m_env->numberField(m_table, "numpoints"));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // After truncation 7.9 counts as 7 items, while 0.5 becomes 0 and is an error.
    if (!(count >= 1 && count <= double(std::numeric_limits<int>::max()))) {
        error = QCoreApplication::translate("SgLuaEnv", "Campo possui valor invalido: %1")
                    .arg(QStringLiteral("numpoints"))
                    .toStdString();
        return false;
    }
    m_numItems = int(count);
    // An absent "titles" counts as false; the "title" function is required only when the flag is
    // true.
    m_hasTitles = m_env->boolField(m_table, "titles", false);
    if (m_hasTitles && !m_env->checkField(m_table, "title", LUA_TFUNCTION, error))
        return false;
    return true;
}

int SgLuaItemDataSrc::luaNew(lua_State *L)
{
    return SgLuaSourceCall::construct(L, sgLuaSourceMake<SgLuaItemDataSrc>, "SgItemDataSrc");
}

std::string SgLuaItemDataSrc::name() const
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::name");
    return m_name;
}

const char *SgLuaItemDataSrc::className() const
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::className");
    return "SgLuaItemDataSrc";
}

bool SgLuaItemDataSrc::hasTitles() const
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::hasTitles");
    return m_hasTitles;
}

int SgLuaItemDataSrc::numItems() const
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::numItems");
    return m_numItems;
}

// The script's function returns two results: whether the item has a value, then the value. The
// index goes through unsigned, so -1 would reach Lua as 4294967295.
bool SgLuaItemDataSrc::values(int index, double *value) const
{
    // Once per item: no call-stack scope.
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "values", {double(unsigned(index))}, 2);
    if (!call.ok()) {
        // A stopped script answers nothing more: walks over the items end here.
        if (m_env && m_env->stopped())
            setExhausted();
        // The caller's value is left untouched when the call fails.
        return false;
    }
    if (value)
        *value = call.number(2);
    return call.truth(1);
}

std::string SgLuaItemDataSrc::title(int index) const
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::title");
    // Without the flag, readTable never checked that "title" is a function, so it must not be
    // called.
    if (!m_hasTitles)
        return std::string();
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "title", {double(unsigned(index))}, 1);
    return call.ok() ? call.text(1) : std::string();
}

bool SgLuaItemDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::range");
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "range", {}, 2);
    call.pair(min, max);
    return true;
}

std::string SgLuaItemDataSrc::unitY() const
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::unitY");
    return m_unitY;
}

bool SgLuaItemDataSrc::enabled() const
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::enabled");
    return m_enabled;
}

// Only stores the flag: values, title and range answer the same whether it is on or off.
void SgLuaItemDataSrc::setEnabled(bool on)
{
    CALL_STACK_SCOPE("SgLuaItemDataSrc::setEnabled");
    m_enabled = on;
}
