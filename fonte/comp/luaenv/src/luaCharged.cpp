#include "luaSandbox.h"
#include "luaScopeDepth.h"
#include "luaTexts.h"

#include <QCoreApplication>

#include <lua.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

// The cost of every C function a sandbox exposes. The count hook counts the instructions of Lua
// code only: a library function does its whole work inside one instruction, so a loop of a few
// instructions around table.insert(t, 1, v), unpack of thousands of items or string.rep of a
// megabyte does work the budget never saw. Each function here is charged, before it runs, for
// the work its arguments ask for (elements moved, compared or pushed, bytes read or made); the
// others do a bounded amount of work per call and cost the instructions that call them.
//
// No call-stack scopes and nothing with a destructor here: the end of the budget is raised by
// longjmp.

namespace {

// What a unit of work costs in instructions, measured against a loop of Lua instructions: a
// byte copied (memcpy) 1/16, a byte converted one by one 1, an element moved or pushed through
// the API 4 or 2, a key walked or an element joined 16, a comparison of a sort 4.
constexpr qint64 kBytesPerInstruction = 16;
constexpr qint64 kPerElementMoved = 4;
constexpr qint64 kPerElementPushed = 2;
constexpr qint64 kPerElementJoined = 16;
constexpr qint64 kPerKeyWalked = 16;
constexpr qint64 kPerComparison = 4;

qint64 luaChargedLength(lua_State *L, int index)
{
    const int type = lua_type(L, index);
    return type == LUA_TTABLE || type == LUA_TSTRING ? qint64(lua_objlen(L, index)) : 0;
}

// An integer argument as the library function reads it: lua_tointeger's conversion (the
// library's own: NaN, infinities and numbers out of range give what they give there), cut to
// an int where the function reads it with luaL_checkint or luaL_optint (2^31 wraps to -2^31,
// 2^32 + 5 to 5). A missing argument or nil takes the fallback, as luaL_opt does.
qint64 luaChargedInt(lua_State *L, int index, qint64 fallback)
{
    if (lua_isnoneornil(L, index))
        return fallback;
    return int(lua_tointeger(L, index));
}

qint64 luaChargedInteger(lua_State *L, int index, qint64 fallback)
{
    if (lua_isnoneornil(L, index))
        return fallback;
    return qint64(lua_tointeger(L, index));
}

qint64 luaChargedRange(qint64 first, qint64 last)
{
    return last >= first ? last - first + 1 : 0;
}

// A call that would push more values than a C function may is refused by the function itself.
qint64 luaChargedPushes(qint64 count)
{
    return count > LUAI_MAXCSTACK ? 1 : count;
}

// The array elements at and after pos move up by one; a position past the end grows the array
// to it first (ltablib.c's tinsert, on ints).
qint64 luaCostInsert(lua_State *L)
{
    const qint64 n = luaChargedLength(L, 1);
    if (lua_gettop(L) != 3)
        return 1;
    const qint64 pos = luaChargedInt(L, 2, n + 1);
    const qint64 end = std::max(n + 1, pos);
    return 1 + kPerElementMoved * (end - pos);
}

// The elements after pos move down by one, for a pos within 1..n only.
qint64 luaCostRemove(lua_State *L)
{
    const qint64 n = luaChargedLength(L, 1);
    const qint64 pos = luaChargedInt(L, 2, n);
    if (pos < 1 || pos > n)
        return 1;
    return 1 + kPerElementMoved * (n - pos);
}

// The elements and the bytes of the strings joined.
qint64 luaCostConcat(lua_State *L)
{
    if (lua_type(L, 1) != LUA_TTABLE)
        return 0;
    const qint64 first = luaChargedInt(L, 3, 1);
    const qint64 last = luaChargedInt(L, 4, luaChargedLength(L, 1));
    // The walk stops at the first element that is no text (concat raises there): only the
    // elements up to it are charged.
    qint64 count = 0;
    qint64 bytes = 0;
    for (qint64 i = first; i <= last; ++i) {
        lua_rawgeti(L, 1, int(i));
        const bool text = lua_isstring(L, -1) != 0;
        if (text)
            bytes += qint64(lua_objlen(L, -1));
        lua_pop(L, 1);
        ++count;
        if (!text)
            break;
    }
    bytes += qint64(lua_objlen(L, 2)) * count;
    return 1 + kPerElementJoined * count + bytes / kBytesPerInstruction;
}

// Every key of the table is walked.
qint64 luaCostMaxn(lua_State *L)
{
    if (lua_type(L, 1) != LUA_TTABLE)
        return 0;
    qint64 keys = 0;
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        lua_pop(L, 1);
        ++keys;
    }
    return kPerKeyWalked * keys;
}

qint64 luaCostArguments(lua_State *L)
{
    return lua_gettop(L);
}

// The arguments and the bytes of the texts among them.
qint64 luaCostTexts(lua_State *L)
{
    qint64 bytes = 0;
    for (int i = 1; i <= lua_gettop(L); ++i)
        if (lua_type(L, i) == LUA_TSTRING)
            bytes += qint64(lua_objlen(L, i));
    return lua_gettop(L) + bytes / kBytesPerInstruction;
}

// Bytes read or converted one at a time.
qint64 luaCostFirstText(lua_State *L)
{
    return 1 + luaChargedLength(L, 1);
}

qint64 luaCostRep(lua_State *L)
{
    // The bounded rep's own reading: saturated, not wrapped.
    const double count = lua_isnumber(L, 2) ? lua_tonumber(L, 2) : 0;
    const qint64 n = !(count > 0) ? 0 : count < 1e15 ? qint64(count) : 1000000000000000LL;
    const qint64 length = luaChargedLength(L, 1);
    if (n <= 0 || length == 0)
        return 1;
    // A text beyond the memory cap is refused before any copy (by the bounded rep).
    const LuaEnv *env = LuaEnv::fromState(L);
    if (env && env->memoryLimit() > 0 && double(length) * double(n) > double(env->memoryLimit()))
        return 1;
    // A copy at a time, and its bytes; in double: the product of two large counts overflows.
    const double work = double(n) * (1 + double(length) / kBytesPerInstruction);
    return work < 1e15 ? 1 + qint64(work) : 1000000000000000LL;
}

// The bytes copied (sub) or pushed as numbers (byte), from i to j.
qint64 luaCostStringRange(lua_State *L, qint64 defaultLast, qint64 divisor)
{
    const qint64 length = luaChargedLength(L, 1);
    qint64 first = luaChargedInteger(L, 2, 1);
    qint64 last = luaChargedInteger(L, 3, defaultLast < 0 ? length : first);
    if (first < 0)
        first += length + 1;
    if (last < 0)
        last += length + 1;
    first = first < 1 ? 1 : first;
    last = last > length ? length : last;
    const qint64 count = luaChargedRange(first, last);
    // byte pushes its values: a slice beyond the stack's room is refused before any push.
    return 1 + (divisor == 1 ? luaChargedPushes(count) : count / divisor);
}

qint64 luaCostSub(lua_State *L)
{
    return luaCostStringRange(L, -1, kBytesPerInstruction);
}

qint64 luaCostByte(lua_State *L)
{
    return luaCostStringRange(L, 0, 1);
}

// foreachi calls its function once per array element, foreach once per key: with a C function
// (type, tostring) no Lua instruction runs between two elements, so the walk is charged whole.
qint64 luaCostForeachi(lua_State *L)
{
    return 1 + kPerKeyWalked * luaChargedLength(L, 1);
}

qint64 luaCostForeach(lua_State *L)
{
    if (lua_type(L, 1) != LUA_TTABLE)
        return 1;
    // Counting the keys walks them once more: a bounded share of the walk it charges.
    qint64 keys = 0;
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        lua_pop(L, 1);
        ++keys;
    }
    return 1 + kPerKeyWalked * keys;
}

using LuaCostFunction = qint64 (*)(lua_State *L);

struct LuaCost
{
    const char *name; // "library.function", or a base function's name
    LuaCostFunction cost; // null: a bounded amount of work per call
    const char *charged;  // what a call is charged by (for tests and readers)
    // A function of ours that calls the library's (its upvalue) and charges as it runs.
    lua_CFunction replacement = nullptr;
};

// table.sort's comparisons: a quicksort with its median of three makes about n^2 / 4 of them
// on some orders, and the default comparison and a C comparator run no Lua instruction. Each
// comparison is charged as it is made. Upvalue: the script's comparator (nil: less than).
int luaChargedCompare(lua_State *L)
{
    LuaEnv *env = LuaEnv::fromState(L);
    if (env && env->countsInstructions() && !env->spendInstructions(kPerComparison))
        return LuaEnv::raiseAbort(L);
    if (lua_isnil(L, lua_upvalueindex(1))) {
        lua_pushboolean(L, lua_lessthan(L, 1, 2));
        return 1;
    }
    lua_settop(L, 2);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 2, 1);
    return 1;
}

// Lua 5.1's unpack counts its range in int arithmetic: from -2^31 (2^31 wraps there) the count
// overflows, the compiler has dropped the check that the overflow would meet, and the pushes
// run past the stack. Ours reads the range as the library does (ints), counts it in 64 bits,
// refuses what no stack holds with the library's message, and charges the pushes.
int luaChargedUnpack(lua_State *L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    const int first = luaL_optint(L, 2, 1);
    const int last = luaL_opt(L, luaL_checkint, 3, int(lua_objlen(L, 1)));
    if (first > last)
        return 0;
    const qint64 count = qint64(last) - first + 1;
    if (count > LUAI_MAXCSTACK || !lua_checkstack(L, int(count)))
        return luaL_error(L, "too many results to unpack");
    LuaEnv *env = LuaEnv::fromState(L);
    if (env && env->countsInstructions() && !env->spendInstructions(1 + kPerElementPushed * count))
        return LuaEnv::raiseAbort(L);
    for (qint64 i = first; i <= last; ++i)
        lua_rawgeti(L, 1, int(i));
    return int(count);
}

// Upvalue: the library's sort, given the charged comparison in place of the script's.
int luaChargedSort(lua_State *L)
{
    // A comparator that is no function is refused by sort itself, with its own message.
    if (lua_isnoneornil(L, 2) || lua_isfunction(L, 2)) {
        lua_settop(L, 2);
        lua_pushcclosure(L, luaChargedCompare, 1);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 0);
    return 0;
}

const char kPerCall[] = "per call";

// Every C function of the libraries the sandboxes open (base, table, string, math, os,
// coroutine, the tr functions), with its cost.
const LuaCost kLuaCosts[] = {
    {"assert", nullptr, kPerCall},
    {"error", nullptr, kPerCall},
    {"gcinfo", nullptr, kPerCall},
    {"collectgarbage", nullptr, "per call (cleared by the profiles)"},
    {"getmetatable", nullptr, kPerCall},
    {"setmetatable", nullptr, kPerCall},
    {"getfenv", nullptr, kPerCall},
    {"setfenv", nullptr, kPerCall},
    {"ipairs", nullptr, kPerCall},
    {"pairs", nullptr, kPerCall},
    {"next", nullptr, kPerCall},
    {"rawequal", nullptr, kPerCall},
    {"rawget", nullptr, kPerCall},
    {"rawset", nullptr, kPerCall},
    {"type", nullptr, kPerCall},
    {"tostring", nullptr, "per call (a __tostring is Lua code, counted)"},
    {"tonumber", luaCostFirstText, "bytes of the text"},
    {"pcall", nullptr, "per call (the function called is counted)"},
    {"xpcall", nullptr, "per call (the function called is counted)"},
    {"newproxy", nullptr, kPerCall},
    {"select", luaCostArguments, "arguments"},
    {"unpack", nullptr, "elements pushed", luaChargedUnpack},
    {"print", luaCostTexts, "arguments and bytes"},
    {"dofile", nullptr, "per call (the chunk is counted)"},
    {"load", nullptr, "per call (cleared by the profiles)"},
    {"loadfile", nullptr, "per call (cleared by the profiles)"},
    {"loadstring", luaCostFirstText, "bytes compiled"},
    {"module", nullptr, kPerCall},
    {"require", nullptr, kPerCall},
    {"tr", luaCostTexts, "arguments and bytes"},
    {"tr_dummy", nullptr, kPerCall},
    {"table.insert", luaCostInsert, "elements moved"},
    {"table.remove", luaCostRemove, "elements moved"},
    {"table.concat", luaCostConcat, "elements and bytes joined"},
    {"table.sort", nullptr, "comparisons (charged as they are made)", luaChargedSort},
    {"table.maxn", luaCostMaxn, "keys walked"},
    {"table.getn", nullptr, kPerCall},
    {"table.setn", nullptr, kPerCall},
    {"table.foreach", luaCostForeach, "keys walked"},
    {"table.foreachi", luaCostForeachi, "elements walked"},
    {"string.byte", luaCostByte, "values pushed"},
    {"string.char", luaCostArguments, "arguments"},
    {"string.dump", nullptr, "per call (cleared by the profiles)"},
    {"string.find", nullptr, "matcher steps (charged as it runs)"},
    {"string.match", nullptr, "matcher steps (charged as it runs)"},
    {"string.gmatch", nullptr, "matcher steps (charged as it runs)"},
    {"string.gfind", nullptr, "matcher steps (charged as it runs)"},
    {"string.gsub", nullptr, "matcher steps (charged as it runs)"},
    {"string.format", luaCostTexts, "arguments and bytes"},
    {"string.len", nullptr, kPerCall},
    {"string.lower", luaCostFirstText, "bytes of the text"},
    {"string.upper", luaCostFirstText, "bytes of the text"},
    {"string.reverse", luaCostFirstText, "bytes of the text"},
    {"string.rep", luaCostRep, "bytes made"},
    {"string.sub", luaCostSub, "bytes copied"},
    {"os.clock", nullptr, kPerCall},
    {"os.date", luaCostFirstText, "bytes of the format"},
    {"os.difftime", nullptr, kPerCall},
    {"os.time", nullptr, kPerCall},
    {"os.execute", nullptr, "per call (cleared by the profiles)"},
    {"os.exit", nullptr, "per call (cleared by the profiles)"},
    {"os.getenv", nullptr, "per call (cleared by the profiles)"},
    {"os.remove", nullptr, "per call (cleared by the profiles)"},
    {"os.rename", nullptr, "per call (cleared by the profiles)"},
    {"os.setlocale", nullptr, "per call (cleared by the profiles)"},
    {"os.tmpname", nullptr, "per call (cleared by the profiles)"},
    {"coroutine.create", nullptr, kPerCall},
    {"coroutine.resume", nullptr, "per call (the coroutine is counted)"},
    {"coroutine.running", nullptr, kPerCall},
    {"coroutine.status", nullptr, kPerCall},
    {"coroutine.wrap", nullptr, kPerCall},
    {"coroutine.yield", nullptr, kPerCall},
    {"math.max", luaCostArguments, "arguments"},
    {"math.min", luaCostArguments, "arguments"},
    {"math.abs", nullptr, kPerCall},
    {"math.acos", nullptr, kPerCall},
    {"math.asin", nullptr, kPerCall},
    {"math.atan", nullptr, kPerCall},
    {"math.atan2", nullptr, kPerCall},
    {"math.ceil", nullptr, kPerCall},
    {"math.cos", nullptr, kPerCall},
    {"math.cosh", nullptr, kPerCall},
    {"math.deg", nullptr, kPerCall},
    {"math.exp", nullptr, kPerCall},
    {"math.floor", nullptr, kPerCall},
    {"math.fmod", nullptr, kPerCall},
    {"math.frexp", nullptr, kPerCall},
    {"math.ldexp", nullptr, kPerCall},
    {"math.log", nullptr, kPerCall},
    {"math.log10", nullptr, kPerCall},
    {"math.modf", nullptr, kPerCall},
    {"math.pow", nullptr, kPerCall},
    {"math.rad", nullptr, kPerCall},
    {"math.random", nullptr, kPerCall},
    {"math.randomseed", nullptr, kPerCall},
    {"math.sin", nullptr, kPerCall},
    {"math.sinh", nullptr, kPerCall},
    {"math.sqrt", nullptr, kPerCall},
    {"math.tan", nullptr, kPerCall},
    {"math.tanh", nullptr, kPerCall},
};

// Registry key of the table from every function with a cost (the wrapper where there is one)
// to what it is charged by.
const char kLuaCostsKey[] = "luaenv.costs";

// Upvalues: the function, its cost function (a light userdata).
int luaChargedCall(lua_State *L)
{
    const auto cost = reinterpret_cast<LuaCostFunction>(lua_touserdata(L, lua_upvalueindex(2)));
    LuaEnv *env = LuaEnv::fromState(L);
    if (env && env->countsInstructions() && !env->spendInstructions(cost(L)))
        return LuaEnv::raiseAbort(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Pushes the table named (nil for the globals' own functions) or nothing and false.
bool luaChargedPushLibrary(lua_State *L, const char *name, const char **field)
{
    const char *dot = std::strchr(name, '.');
    if (!dot) {
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        *field = name;
        return true;
    }
    lua_pushlstring(L, name, size_t(dot - name));
    lua_rawget(L, LUA_GLOBALSINDEX);
    *field = dot + 1;
    if (lua_istable(L, -1))
        return true;
    lua_pop(L, 1);
    return false;
}

} // namespace

void SandboxedLuaEnv::installChargedFunctions(lua_State *L)
{
    const int top = lua_gettop(L);
    lua_newtable(L);
    const int costs = lua_gettop(L);
    for (const LuaCost &entry : kLuaCosts) {
        const char *field = nullptr;
        if (!luaChargedPushLibrary(L, entry.name, &field))
            continue;
        const int library = lua_gettop(L);
        lua_getfield(L, library, field);
        if (lua_iscfunction(L, -1)) {
            // Installed again (over a library opened again): a charged function stays as it is.
            if (entry.replacement && lua_tocfunction(L, -1) != entry.replacement) {
                lua_pushcclosure(L, entry.replacement, 1);
                lua_pushvalue(L, -1);
                lua_setfield(L, library, field);
            } else if (entry.cost && lua_tocfunction(L, -1) != luaChargedCall) {
                lua_pushlightuserdata(L, reinterpret_cast<void *>(entry.cost));
                lua_pushcclosure(L, luaChargedCall, 2);
                lua_pushvalue(L, -1);
                lua_setfield(L, library, field);
            }
            lua_pushstring(L, entry.charged);
            lua_rawset(L, costs);
        }
        lua_settop(L, costs);
    }
    lua_setfield(L, LUA_REGISTRYINDEX, kLuaCostsKey);
    lua_settop(L, top);
}

QString SandboxedLuaEnv::costOf(lua_State *L, int index)
{
    lua_getfield(L, LUA_REGISTRYINDEX, kLuaCostsKey);
    QString charged;
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, index < 0 && index > LUA_REGISTRYINDEX ? index - 1 : index);
        lua_rawget(L, -2);
        if (lua_isstring(L, -1))
            charged = QString::fromUtf8(lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return charged;
}

namespace {

// The object a setter is called on (a toolkit object's box holds its address) and the setter's
// other arguments but for its texts, told by their values.
LuaHostChargeKey luaSetterKey(lua_State *L, const char *setter, int arg)
{
    LuaHostChargeKey key;
    key.setter = setter;
    if (lua_type(L, 1) == LUA_TUSERDATA && lua_objlen(L, 1) >= sizeof(void *))
        key.holder = *static_cast<void *const *>(lua_touserdata(L, 1));
    else
        key.holder = lua_topointer(L, 1);
    quint64 detail = 1469598103934665603ULL ^ quint64(arg);
    const auto mix = [&detail](quint64 value) { detail = (detail ^ value) * 1099511628211ULL; };
    for (int i = 2; i <= lua_gettop(L); ++i) {
        const int type = lua_type(L, i);
        mix(quint64(type));
        if (type == LUA_TNUMBER) {
            const double value = lua_tonumber(L, i);
            quint64 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            mix(bits);
        } else if (type == LUA_TBOOLEAN) {
            mix(quint64(lua_toboolean(L, i)));
        } else if (i != arg && type != LUA_TSTRING) {
            mix(quint64(reinterpret_cast<quintptr>(lua_topointer(L, i))));
        }
    }
    key.detail = detail;
    return key;
}

int luaCheckText(lua_State *L, int arg, const char *setter)
{
    // A number stays a number: its text is short, and converting it in place would change the
    // argument the binding's overloads are told apart by.
    if (lua_type(L, arg) != LUA_TSTRING)
        return 1;
    const size_t length = lua_objlen(L, arg);
    if (length > kLuaMaxArgumentText) {
        // The text waits in the scratch buffer: nothing with a destructor is alive when the error
        // jumps out.
        luaScratchText() = QCoreApplication::translate("LuaEnv", "Texto longo demais (%1 bytes): o limite de um texto é %2 bytes.")
                               .arg(qulonglong(length))
                               .arg(qulonglong(kLuaMaxArgumentText))
                               .toUtf8();
        luaL_where(L, 1);
        luaPushScratchText(L);
        lua_concat(L, 2);
        return lua_error(L);
    }
    if (setter) {
        const LuaHostChargeKey key = luaSetterKey(L, setter, arg);
        luaChargeTextRead(L, length, &key);
    } else {
        luaChargeTextRead(L, length);
    }
    LuaEnv *env = LuaEnv::fromState(L);
    if (env && env->isAborting())
        return LuaEnv::raiseAbort(L);
    return 1;
}

} // namespace

int luaCheckTextArgument(lua_State *L, int arg)
{
    return luaCheckText(L, arg, nullptr);
}

int luaCheckSetterText(const char *setter, lua_State *L, int arg)
{
    return luaCheckText(L, arg, setter);
}

size_t luaChargeTextRead(lua_State *L, size_t length, const LuaHostChargeKey *replaced)
{
    length = std::min(length, kLuaMaxArgumentText);
    // The callee copies the text (and may keep the copy): its bytes cost as a copy does and,
    // kept, a text is held twice or so (as given, and in UTF-16 to be drawn).
    if (LuaEnv *env = LuaEnv::fromState(L)) {
        if (env->countsInstructions())
            env->spendInstructions(1 + qint64(length) / kBytesPerInstruction);
        env->collectBeforeCap(L, 2 * length);
        if (replaced)
            env->chargeReplacedHostMemory(*replaced, 2 * length);
        else
            env->chargeHostMemory(2 * length);
    }
    return length;
}

void luaChargeHostObject(lua_State *L, size_t bytes)
{
    if (LuaEnv *env = LuaEnv::fromState(L)) {
        env->collectBeforeCap(L, bytes + kLuaHostObjectBytes);
        env->chargeHostMemory(bytes + kLuaHostObjectBytes);
    }
}
