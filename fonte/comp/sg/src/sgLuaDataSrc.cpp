#include "sgLuaDataSrc.h"

#include "callStack.h"
#include "sgLuaEnv.h"
#include "sgLuaSourceCall.h"

#include <lua.hpp>

#include <cmath>
#include <limits>

namespace {
// The largest sample index of a script's source: the toolkit computes with index differences,
// sums and neighbours in int.
const int kSgLuaDataSrcMaxIndex = 1 << 30;

// A Lua number as a sample index of the current domain, truncated toward zero. A script's source
// indexes its own tables from 0 (the index reaches it unsigned): the limits are kept to -1 (a
// first above its last: no sample) .. kSgLuaDataSrcMaxIndex, so that -1e300 .. 1e300 walks the
// indexes there can be, not the whole int range twice over.
int sgLuaDataSrcIndex(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= -1)
        return -1;
    if (t >= double(kSgLuaDataSrcMaxIndex))
        return kSgLuaDataSrcMaxIndex;
    return int(t);
}

// The index as Lua sees it: the unsigned index the toolkit counts with.
double sgLuaDataSrcArgument(int i)
{
    return double(unsigned(i));
}
} // namespace

SgLuaDataSrc::SgLuaDataSrc(SgLuaEnv *env) : m_env(env), m_envHold(SgLuaSourceCall::hold(env)), m_table(LUA_NOREF)
{
    CALL_STACK_SCOPE("SgLuaDataSrc::SgLuaDataSrc");
}

SgLuaDataSrc::~SgLuaDataSrc()
{
    CALL_STACK_SCOPE("SgLuaDataSrc::~SgLuaDataSrc");
    SgLuaSourceCall::release(m_env, m_table);
}

bool SgLuaDataSrc::readTable(int tableReference, std::string &error)
{
    CALL_STACK_SCOPE("SgLuaDataSrc::readTable");
    m_table = tableReference;
    struct Field
    {
        const char *name;
        int type;
    };
    static const Field required[] = {{"name", LUA_TSTRING},       {"unitx", LUA_TSTRING},
                                     {"unity", LUA_TSTRING},      {"domain", LUA_TFUNCTION},
                                     {"range", LUA_TFUNCTION},    {"setCurrentDomain", LUA_TFUNCTION},
                                     {"currentDomainLimits", LUA_TFUNCTION}, {"values", LUA_TFUNCTION}};
    for (const Field &field : required) {
        if (!m_env->checkField(m_table, field.name, field.type, error))
            return false;
    }
    m_name = m_env->stringField(m_table, "name");
    m_unitX = m_env->stringField(m_table, "unitx");
    m_unitY = m_env->stringField(m_table, "unity");
    m_ordered = m_env->boolField(m_table, "ordered", true);
    m_hasZ = m_env->boolField(m_table, "hasz", false);
    m_unitZ.clear();
    if (m_hasZ) {
        if (!m_env->checkField(m_table, "zrange", LUA_TFUNCTION, error)
            || !m_env->checkField(m_table, "zvalue", LUA_TFUNCTION, error))
            return false;
        m_unitZ = m_env->stringField(m_table, "unitz");
    }
    return true;
}

int SgLuaDataSrc::luaNew(lua_State *L)
{
    return SgLuaSourceCall::construct(L, sgLuaSourceMake<SgLuaDataSrc>, "SgPointDataSrc");
}

std::string SgLuaDataSrc::name() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::name");
    return m_name;
}

const char *SgLuaDataSrc::className() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::className");
    return "SgLuaDataSrc";
}

std::string SgLuaDataSrc::unitX() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::unitX");
    return m_unitX;
}

std::string SgLuaDataSrc::unitY() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::unitY");
    return m_unitY;
}

bool SgLuaDataSrc::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::domain");
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "domain", {}, 2);
    call.pair(min, max);
    return call.ok();
}

bool SgLuaDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::range");
    // A failed call leaves the limits as they were and still answers true.
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "range", {}, 2);
    call.pair(min, max);
    return true;
}

bool SgLuaDataSrc::sorted() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::sorted");
    return m_ordered;
}

void SgLuaDataSrc::setCurrentDomain()
{
    CALL_STACK_SCOPE("SgLuaDataSrc::setCurrentDomain");
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "setCurrentDomain", {}, 0);
}

void SgLuaDataSrc::setCurrentDomain(double min, double max)
{
    CALL_STACK_SCOPE("SgLuaDataSrc::setCurrentDomain");
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "setCurrentDomain", {min, max}, 0);
}

bool SgLuaDataSrc::currentDomainLimits(int *first, int *last) const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::currentDomainLimits");
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "currentDomainLimits", {}, 3);
    if (!call.ok())
        return false;
    if (first)
        *first = sgLuaDataSrcIndex(call.number(2));
    if (last)
        *last = sgLuaDataSrcIndex(call.number(3));
    // Lua's truth: a script that answers false has no current samples.
    return call.truth(1);
}

bool SgLuaDataSrc::values(int i, double *x, double *y) const
{
    // Once per sample: no call-stack scope.
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "values", {sgLuaDataSrcArgument(i)}, 3);
    if (!call.ok()) {
        if (m_env && m_env->stopped())
            setExhausted();
        return false;
    }
    if (x)
        *x = call.number(2);
    if (y)
        *y = call.number(3);
    return call.truth(1);
}

bool SgLuaDataSrc::sendsDataEvents() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::sendsDataEvents");
    return false;
}

void SgLuaDataSrc::dataChanged()
{
    CALL_STACK_SCOPE("SgLuaDataSrc::dataChanged");
}

bool SgLuaDataSrc::enabled() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::enabled");
    return m_enabled;
}

void SgLuaDataSrc::setEnabled(bool on)
{
    CALL_STACK_SCOPE("SgLuaDataSrc::setEnabled");
    m_enabled = on;
}

bool SgLuaDataSrc::hasZ() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::hasZ");
    return m_hasZ;
}

std::string SgLuaDataSrc::unitZ() const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::unitZ");
    return m_unitZ;
}

bool SgLuaDataSrc::zRange(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgLuaDataSrc::zRange");
    // Without z values the table has no "zrange" to ask.
    if (!m_hasZ)
        return false;
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "zrange", {}, 2);
    call.pair(min, max);
    return true;
}

bool SgLuaDataSrc::zValue(int i, double *z) const
{
    // Once per sample: no call-stack scope.
    if (!m_hasZ)
        return false;
    const SgLuaSourceCall call(m_envHold, m_env, m_table, "zvalue", {sgLuaDataSrcArgument(i)}, 2);
    if (!call.ok()) {
        if (m_env && m_env->stopped())
            setExhausted();
        return false;
    }
    if (z)
        *z = call.number(2);
    return call.truth(1);
}

void SgLuaDataSrc::sourceChanged()
{
    CALL_STACK_SCOPE("SgLuaDataSrc::sourceChanged");
}
