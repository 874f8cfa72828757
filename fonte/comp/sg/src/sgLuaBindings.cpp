// The helpers only: the macros of the generated binding stay out of this unity batch.
#define SG_LUA_BIND_NO_MACROS
#include "sgLuaBind.h"
#include "sgLuaStackCheck.h"
#include "sgLabelFormat.h"
#undef SG_LUA_BIND_NO_MACROS

#include <luaEnv.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {
// The address of this array is the registry key, as sgLuaGetRegistryTable looks tables up by light
// userdata; the text is never compared. Marks are stored under bare object addresses, so they keep
// nothing alive and must be cleared when an address gets a new object.
const char kSgLuaHeldKey[] = "zorna.sg.held";
// Values lent to a holder that keeps the pointer without owning or observing it.
const char kSgLuaLentKey[] = "zorna.sg.lent";


void sgLuaCheckColumn(lua_State *L, const char *function, double value, int count, int *index)
{
    // sgLuaIndex comes first because it leaves *index unwritten when it fails; the range tests
    // read it only after success.
    if (!sgLuaIndex(value, index) || *index < 0 || *index >= count) {
        char text[96];
        std::snprintf(text, sizeof text, "index %.15g is outside the %d columns.", value, count);
        sgLuaRaise(L, function, text);
    }
}

// A fixed scale reads its marks from its source: only the computed marks exist.
void sgLuaCheckMark(lua_State *L, const char *function, const SgScale *scale, double value, int *index)
{
    const bool known = sgLuaIndex(value, index);
    const auto *fixed = dynamic_cast<const SgFixedScale *>(scale);
    // Scales other than the fixed one accept whatever fits an int, negative indexes included. The
    // cast is there because numMajorMarks is called on a scale that arrives const.
    if (!known || (fixed && (*index < 0 || *index >= const_cast<SgFixedScale *>(fixed)->numMajorMarks()))) {
        char text[96];
        std::snprintf(text, sizeof text, "index %.15g is outside the marks.", value);
        sgLuaRaise(L, function, text);
    }
}
} // namespace

// Keyed by the key's address: no string to hash at each of the many calls.
void sgLuaGetRegistryTable(lua_State *L, const char *key)
{
    SG_LUA_STACK(L, 1);
    lua_pushlightuserdata(L, const_cast<char *>(key));
    // Pushes nil when the table was never created, so callers test the type and pop one value
    // either way.
    lua_rawget(L, LUA_REGISTRYINDEX);
}

void sgLuaPushRegistryTable(lua_State *L, const char *key)
{
    SG_LUA_STACK(L, 1);
    sgLuaGetRegistryTable(L, key);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushlightuserdata(L, const_cast<char *>(key));
    // The stack is now table, key, table: the rawset takes the top two and leaves the first table
    // as the result.
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

// Takes a relative, absolute or pseudo index for the table. An absent key costs one lookup and no
// write.
void sgLuaRawClear(lua_State *L, int table, const void *key)
{
    SG_LUA_STACK(L, 0);
    lua_pushlightuserdata(L, const_cast<void *>(key));
    // Pushing the key shifts relative indexes by one: a table at -1 is now at -2, and at -3 once
    // key and nil are both pushed below. Absolute indexes, the registry and the pseudo indexes
    // under it do not move, so they are used as given.
    lua_rawget(L, table < 0 && table > LUA_REGISTRYINDEX ? table - 1 : table);
    const bool present = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!present)
        return;
    lua_pushlightuserdata(L, const_cast<void *>(key));
    lua_pushnil(L);
    lua_rawset(L, table < 0 && table > LUA_REGISTRYINDEX ? table - 2 : table);
}

namespace {
// Registry key of tolua++'s table of the objects Lua collects ("tolua_gc"), by the key's
// address: no text to hash at each of the many asks.
const char kSgLuaCollectedKey[] = "zorna.sg.collected";
} // namespace

// Tries the entry stored by sgLuaNoteCollected and falls back to the named one without storing it.
// The result can still be nil, which callers have to test for.
void sgLuaPushCollected(lua_State *L)
{
    SG_LUA_STACK(L, 1);
    lua_pushlightuserdata(L, const_cast<char *>(kSgLuaCollectedKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_isnil(L, -1))
        return;
    lua_pop(L, 1);
    lua_pushliteral(L, "tolua_gc");
    lua_rawget(L, LUA_REGISTRYINDEX);
}

// Both registry entries then refer to one table, so a removal through either is seen by both.
// Should the named entry be replaced by another table, this must run again, or sgLuaPushCollected
// keeps answering with the former one.
void sgLuaNoteCollected(lua_State *L)
{
    SG_LUA_STACK(L, 0);
    lua_pushlightuserdata(L, const_cast<char *>(kSgLuaCollectedKey));
    lua_pushliteral(L, "tolua_gc");
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

// Once its entry is gone, Lua's collector no longer deletes the object; the object itself is not
// touched. Without a table, or without an entry, nothing happens.
void sgLuaReleaseOwnership(lua_State *L, const void *object)
{
    SG_LUA_STACK(L, 0);
    sgLuaPushCollected(L);
    if (lua_istable(L, -1))
        sgLuaRawClear(L, -1, object);
    lua_pop(L, 1);
}

namespace {
// The mark of object in the registry table under key.
void sgLuaMarkIn(lua_State *L, const char *key, const void *object)
{
    SG_LUA_STACK(L, 0);
    sgLuaPushRegistryTable(L, key);
    lua_pushlightuserdata(L, const_cast<void *>(object));
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

bool sgLuaMarkedIn(lua_State *L, const char *key, const void *object)
{
    SG_LUA_STACK(L, 0);
    // Reads without creating: asking about an object before anything was marked finds nil and
    // answers false.
    sgLuaGetRegistryTable(L, key);
    bool marked = false;
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, const_cast<void *>(object));
        lua_rawget(L, -2);
        marked = lua_toboolean(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return marked;
}
} // namespace

// Begin and end are paired by scope. Scopes nest: sgLuaMarkLent holds one while sgLuaMarkHeld
// opens its own.
SgLuaRecording::SgLuaRecording(lua_State *state) : L(state)
{
    LuaEnv::beginUnrefusedAllocations(L);
}

SgLuaRecording::~SgLuaRecording()
{
    LuaEnv::endUnrefusedAllocations(L);
}

// Refuses nothing: marking an object twice leaves the same single mark. Callers that must reject a
// second owner go through sgLuaHandOver, which throws.
void sgLuaMarkHeld(lua_State *L, const void *object)
{
    SG_LUA_STACK(L, 0);
    if (!object)
        return;
    const SgLuaRecording recording(L);
    sgLuaReleaseOwnership(L, object);
    sgLuaForgetMade(L, object);
    sgLuaMarkIn(L, kSgLuaHeldKey, object);
}

// Also called on newly built objects: the allocator may reuse the address of a deleted one, whose
// leftover marks would make the new object look held. It does not give the object back to Lua's
// collector.
void sgLuaClearHeld(lua_State *L, const void *object)
{
    SG_LUA_STACK(L, 0);
    for (const char *key : {kSgLuaHeldKey, kSgLuaLentKey}) {
        sgLuaGetRegistryTable(L, key);
        if (lua_istable(L, -1))
            sgLuaRawClear(L, -1, object);
        lua_pop(L, 1);
    }
}

// Sets both marks, so sgLuaMarkedHeld is true of a lent object too.
void sgLuaMarkLent(lua_State *L, const void *object)
{
    SG_LUA_STACK(L, 0);
    if (!object)
        return;
    const SgLuaRecording recording(L);
    sgLuaMarkHeld(L, object);
    sgLuaMarkIn(L, kSgLuaLentKey, object);
}

bool sgLuaMarkedHeld(lua_State *L, const void *object)
{
    return sgLuaMarkedIn(L, kSgLuaHeldKey, object);
}

bool sgLuaMarkedLent(lua_State *L, const void *object)
{
    return sgLuaMarkedIn(L, kSgLuaLentKey, object);
}

// luaL_error does not return; the int result only suits the usual return form. The message is
// copied into a Lua string before the jump, so text may be a local buffer of the caller.
int sgLuaRaise(lua_State *L, const char *function, const char *text)
{
    return luaL_error(L, "error in function '%s'.\n     %s\n", function, text);
}

bool sgLuaIndex(double value, int *index)
{
    // The bounds lie one outside the int range because the cast truncates: 2147483647.9 still
    // gives 2147483647, but 2147483648 is refused. Testing before the cast matters, since
    // converting a double that does not fit is undefined.
    if (!std::isfinite(value) || value <= double(std::numeric_limits<int>::min()) - 1.0
        || value >= double(std::numeric_limits<int>::max()) + 1.0)
        return false;
    *index = int(value);
    return true;
}

unsigned int sgLuaUnsigned(double value)
{
    // The limit sits just under 2^63, about 9.22e18, so the cast to long long below is defined.
    // Larger values, infinities and NaN all become index 0.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    // Going through the signed type makes negatives wrap: -1.5 truncates to -1 and yields
    // 4294967295, and 4294967297 yields 1. A direct cast of a negative double to unsigned would be
    // undefined.
    return static_cast<unsigned int>(static_cast<unsigned long long>(static_cast<long long>(value)));
}

namespace SgLuaBind {

void insertColumn(SgColumnGuidelineGroup *self, lua_State *L, double index, double normal, double minimum,
                  double maximum, int unit)
{
    int i = 0;
    // Unlike sgLuaCheckColumn, the count itself is allowed: with 3 columns, 0 to 3 pass and 4
    // raises.
    if (!sgLuaIndex(index, &i) || i < 0 || i > self->numColumns()) {
        char text[96];
        std::snprintf(text, sizeof text, "index %.15g is outside 0 to %d.", index, self->numColumns());
        sgLuaRaise(L, "insertColumn", text);
    }
    self->insertColumn(i, normal, minimum, maximum, unit);
}

void removeColumn(SgColumnGuidelineGroup *self, lua_State *L, double index)
{
    SG_LUA_STACK(L, 0);
    int i = 0;
    sgLuaCheckColumn(L, "removeColumn", index, self->numColumns(), &i);
    self->removeColumn(i);
}

void setColumnSize(SgColumnGuidelineGroup *self, lua_State *L, double index, double normal, double minimum,
                   double maximum, int unit)
{
    int i = 0;
    sgLuaCheckColumn(L, "setColumnSize", index, self->numColumns(), &i);
    self->setColumnSize(i, normal, minimum, maximum, unit);
}

double columnSize(const SgColumnGuidelineGroup *self, lua_State *L, double index)
{
    SG_LUA_STACK(L, 0);
    int i = 0;
    sgLuaCheckColumn(L, "columnSize", index, self->numColumns(), &i);
    return self->columnSize(i);
}

const SgGuideline *firstGuideline(const SgColumnGuidelineGroup *self, lua_State *L, double index)
{
    SG_LUA_STACK(L, 0);
    int i = 0;
    sgLuaCheckColumn(L, "firstGuideline", index, self->numColumns(), &i);
    return self->firstGuideline(i);
}

const SgGuideline *secondGuideline(const SgColumnGuidelineGroup *self, lua_State *L, double index)
{
    SG_LUA_STACK(L, 0);
    int i = 0;
    sgLuaCheckColumn(L, "secondGuideline", index, self->numColumns(), &i);
    return self->secondGuideline(i);
}

bool removeSeries(SgAxe *self, lua_State *L, SgSeries *series, bool keep)
{
    SG_LUA_STACK(L, 0);
    // The marks change only if the toolkit reports the series handed back; otherwise they stay as
    // they were.
    const bool handedBack = self->removeSeries(series, keep);
    // The series belongs to the script again: the state frees it with itself unless it is handed
    // over again.
    if (handedBack) {
        sgLuaClearHeld(L, series);
        sgLuaRecordMade(L, 2);
    }
    return handedBack;
}

double majorMark(const SgScale *self, lua_State *L, double index)
{
    SG_LUA_STACK(L, 0);
    int i = 0;
    sgLuaCheckMark(L, "majorMark", self, index, &i);
    return self->majorMark(i);
}

double minorMark(const SgScale *self, lua_State *L, double index)
{
    SG_LUA_STACK(L, 0);
    int i = 0;
    sgLuaCheckMark(L, "minorMark", self, index, &i);
    return self->minorMark(i);
}

std::string formatValue(SgScale *self, lua_State *L, double index)
{
    SG_LUA_STACK(L, 0);
    int i = 0;
    // Checked before the number scope below is opened, so the raise cannot jump out while that
    // scope is active.
    sgLuaCheckMark(L, "formatValue", self, index, &i);
    // Scripts read the label as Lua writes numbers, with the point.
    const SgPointNumbersScope point;
    return self->formatValue(i);
}

void setGradient(SgColorScale *self, lua_State *L, const SgColorGradient &gradient, bool owns)
{
    SG_LUA_STACK(L, 0);
    // A request to own is quietly lowered to borrowing when the gradient may not be owned, is
    // already marked held or is kept for some holder; no error is raised.
    owns = owns && sgLuaMayOwnGradient(&gradient) && !sgLuaMarkedHeld(L, &gradient) && !sgLuaKeptFor(L, &gradient);
    if (owns)
        sgLuaMarkHeld(L, &gradient);
    self->setGradient(const_cast<SgColorGradient *>(&gradient), owns);
    // A borrowed gradient stays alive while the scale uses it; an owned one ends the borrowing.
    if (!owns && sgLuaMayOwnGradient(&gradient))
        sgLuaKeepValue(L, self, SgLuaKeepGradient, 2, &gradient, sgLuaDropGradient);
    else
        sgLuaKeepFor(L, self, SgLuaKeepGradient, 0, nullptr, nullptr);
}

void addAxe(SgPlotArea *self, lua_State *L, SgAxe *axe)
{
    SG_LUA_STACK(L, 0);
    // The area's own setting decides here, not the script. A null axe is passed on unmarked.
    if (axe && self->ownsAxes())
        sgLuaMarkHeld(L, axe);
    self->addAxe(axe);
}

void addSeries(SgPlotArea *self, lua_State *L, SgSeries &series, SgAxe &yAxe, bool own)
{
    SG_LUA_STACK(L, 0);
    // The two ownerships are independent: own covers the series, ownsAxes the axe.
    if (own)
        sgLuaMarkHeld(L, &series);
    if (self->ownsAxes())
        sgLuaMarkHeld(L, &yAxe);
    self->addSeries(&series, &yAxe, own);
}

void addXObject(SgPlotArea *self, lua_State *L, SgObject &object, bool own, bool image)
{
    SG_LUA_STACK(L, 0);
    if (own)
        sgLuaMarkHeld(L, &object);
    self->addXObject(&object, own, image);
}

void addYObject(SgPlotArea *self, lua_State *L, SgObject &object, SgAxe &yAxe, bool own)
{
    SG_LUA_STACK(L, 0);
    if (own)
        sgLuaMarkHeld(L, &object);
    self->addYObject(&object, &yAxe, own);
}

void addXYObject(SgPlotArea *self, lua_State *L, SgObject &object, SgAxe &yAxe, bool image)
{
    SG_LUA_STACK(L, 0);
    // There is no own argument, so the object is marked held on each call.
    sgLuaMarkHeld(L, &object);
    self->addXYObject(&object, &yAxe, image);
}

void addFreeObject(SgPlotArea *self, lua_State *L, SgObject &object, bool isometric, bool own)
{
    SG_LUA_STACK(L, 0);
    if (own)
        sgLuaMarkHeld(L, &object);
    self->addFreeObject(&object, isometric, own);
}

void addRegularAxes(SgPlotArea *self, lua_State *L, SgAxe &xAxe, SgAxe &yAxe, bool own)
{
    SG_LUA_STACK(L, 0);
    if (own) {
        sgLuaMarkHeld(L, &xAxe);
        sgLuaMarkHeld(L, &yAxe);
    }
    self->addRegularAxes(&xAxe, &yAxe, own);
}

SgGuideline *addGuideline(SgGraphic *self, lua_State *L, SgGuideline &guideline)
{
    SG_LUA_STACK(L, 0);
    sgLuaMarkHeld(L, &guideline);
    return self->addGuideline(&guideline);
}

SgArea *addArea(SgGraphic *self, lua_State *L, SgArea &area)
{
    SG_LUA_STACK(L, 0);
    // Only takes the area off the collector's table; no held mark is set, unlike in addGuideline.
    sgLuaReleaseOwnership(L, &area);
    return self->addArea(&area);
}

void removeArea(SgGraphic *self, lua_State *L, SgArea *area)
{
    SG_LUA_STACK(L, 0);
    // The area belongs to the script again, which may delete it.
    const bool handedBack = area && area->graphic() == self;
    if (handedBack)
        sgLuaClearHeld(L, area);
    self->removeArea(area);
    if (handedBack)
        sgLuaRecordMade(L, 2);
}

} // namespace SgLuaBind
