#include "sgLuaDataSrc.h"

#include "callStack.h"
#include "luaEnv.h"
#include "sgLuaEnv.h"
#include "sgLuaSourceCall.h"
#include "sgReadOnly.h"

#include <lua.hpp>

#include <algorithm>
#include <climits>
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

// One block of samples asked of a source's table: the samples first, first + step, ... (count),
// their answers written from x, y, valid on; done counts the samples answered.
struct SgLuaDataSrcBlock
{
    SgLuaEnv *env;
    int table;
    int first;
    int step;
    int count;
    double *x;
    double *y;
    bool *valid;
    int done;
    // The sample at done has a "values" that is no plain function in the table itself (absent,
    // another value, or found through a metamethod): it is asked alone, as values asks.
    bool askAlone;
    bool ok;
};

// Samples charged to the budget at once: each still counts as the call it was.
const int kSgLuaDataSrcCharge = 64;

// The loop of a block, called through the environment as one Lua call (arguments: the block,
// the table, the key "values"). A raw look-up that finds a Lua function is what the table's own
// look-up finds; anything else ends the loop. Holds nothing to destroy: an error or the budget's
// abort leaves it by longjmp, after the samples answered so far.
int sgLuaDataSrcBlockLoop(lua_State *L)
{
    auto *block = static_cast<SgLuaDataSrcBlock *>(lua_touserdata(L, 1));
    LuaEnv *budget = block->env->luaEnv();
    for (int k = block->done; k < block->count; ++k) {
        if (k % kSgLuaDataSrcCharge == 0 && budget) {
            // The environment charges the block's own call; the other samples are charged here.
            const int samples = std::min(kSgLuaDataSrcCharge, block->count - k) - (k == 0 ? 1 : 0);
            if (samples > 0 && !budget->spendInstructions(qint64(samples) * LuaEnv::kSpanCallCost))
                return LuaEnv::raiseAbort(L);
        }
        lua_pushvalue(L, 3);
        lua_rawget(L, 2);
        if (lua_type(L, -1) != LUA_TFUNCTION) {
            lua_settop(L, 3);
            block->askAlone = true;
            return 0;
        }
        lua_pushvalue(L, 2);
        lua_pushnumber(L, sgLuaDataSrcArgument(block->first + k * block->step));
        lua_call(L, 2, 3);
        block->valid[k] = lua_toboolean(L, -3) != 0;
        block->x[k] = lua_tonumber(L, -2);
        block->y[k] = lua_tonumber(L, -1);
        lua_settop(L, 3);
        block->done = k + 1;
    }
    return 0;
}

// Runs the loop through the environment (which reports a failure and spends the budget) inside
// lua_cpcall: what raises before it (the stack, the closure, the key) is caught there.
int sgLuaDataSrcBlockRun(lua_State *L)
{
    auto *block = static_cast<SgLuaDataSrcBlock *>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    luaL_checkstack(L, 8, "source block");
    lua_pushcfunction(L, sgLuaDataSrcBlockLoop);
    lua_pushlightuserdata(L, block);
    lua_rawgeti(L, LUA_REGISTRYINDEX, block->table);
    lua_pushliteral(L, "values");
    block->ok = block->env->callFunction(3, 0);
    lua_settop(L, 0);
    return 0;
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

int SgLuaDataSrc::blockValues(int first, int step, int count, double *x, double *y, bool *valid) const
{
    // Once per block of a drawing: no call-stack scope. Where the environment answers nothing
    // or the indexes leave the toolkit's range, sample by sample as the default does.
    const qint64 last = qint64(first) + qint64(count - 1) * step;
    if (count < 2 || first < 0 || last < 0 || last > INT_MAX || !m_env || m_env->closing() || !m_env->state()
        || m_env->stopped() || m_table == LUA_NOREF)
        return SgPointDataSrc::blockValues(first, step, count, x, y, valid);
    lua_State *L = m_env->state();
    const std::shared_ptr<SgLuaEnv> keep = m_envHold;
    int done = 0;
    while (done < count) {
        if (exhausted() || m_env->closing())
            return done;
        SgLuaDataSrcBlock block{m_env,        m_table,      first + done * step, step, count - done, x + done,
                                y + done,     valid + done, 0,                   false, false};
        int status = 0;
        {
            // Read-only before the look-ups, as for each sample's call.
            const SgReadOnlyScope readOnly;
            status = lua_cpcall(L, sgLuaDataSrcBlockRun, &block);
        }
        if (status != 0)
            lua_pop(L, 1);
        done += block.done;
        if (done == count)
            break;
        x[done] = 0;
        y[done] = 0;
        if (status == 0 && block.askAlone) {
            valid[done] = values(first + done * step, &x[done], &y[done]);
        } else {
            // The sample's call failed: the environment told it, once, as for a call of its own.
            valid[done] = false;
            if (m_env->stopped())
                setExhausted();
        }
        ++done;
    }
    return count;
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
