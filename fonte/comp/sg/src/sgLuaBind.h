#ifndef SGLUABIND_H
#define SGLUABIND_H

// Included by the generated Sg bindings only, after tolua++.h. It maps the Lua face of the
// guideline, axis, area, text-area, graphic and scale functions onto the toolkit: constructors
// whose Lua arguments differ from the C++ ones, const guidelines handed to operations that keep
// them, out-parameters, checked indexes, and the hand-over of objects to their owners.
// No call-stack scopes here: these functions may leave by a Lua error (longjmp), which would
// skip the scope's destructor.

#include <lua.hpp>
#include "sgLuaStackCheck.h"
#include <tolua++.h>
#include "luaEnv.h"
#include "luaTexts.h"

#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgAxeMarker.h"
#include "sgAxeGuideline.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgColumnGuidelineGroup.h"
#include "sgDataSrc.h"
#include "sgFixedGuideline.h"
#include "sgFixedScale.h"
#include "sgGraphic.h"
#include "sgGroupedGuideline.h"
#include "sgGuideline.h"
#include "sgGuidelineGroup.h"
#include "sgLayerBuffer.h"
#include "sgLegendArea.h"
#include "sgLegendGuideline.h"
#include "sgLimitedGuideline.h"
#include "sgMaxGuideline.h"
#include "sgMinGuideline.h"
#include "sgMinMaxGuideline.h"
#include "sgNumericScale.h"
#include "sgObject.h"
#include "sgPainterBuffer.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sgReadOnly.h"
#include "sgRegularScale.h"
#include "sgRelativeGuideline.h"
#include "sgScale.h"
#include "sgSeries.h"
#include "sgSeriesSelector.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgTextAreaColspan.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

// Ownership between Lua and the toolkit (sgLuaBindings.cpp).
// While a hand-over is recorded (the marks, keeps and watches below, and the guard's record of a
// call's transfers) no cap or budget refuses the state an allocation: a refusal there would leave
// it half recorded, the object then freed by its new owner and again by Lua's collector. Only
// where no other Lua error can come (a longjmp would skip the destructor; a run's end closes it).
struct SgLuaRecording
{
    explicit SgLuaRecording(lua_State *state);
    ~SgLuaRecording();
    SgLuaRecording(const SgLuaRecording &) = delete;
    SgLuaRecording &operator=(const SgLuaRecording &) = delete;
    lua_State *L;
};
// Marks an object that a toolkit owner now holds: Lua no longer collects it and `delete` on it
// is refused.
// Takes the object out of tolua++'s table of Lua-owned objects.
void sgLuaReleaseOwnership(lua_State *L, const void *object);
// Pushes that table (tolua++'s "tolua_gc"), or nil; sgLuaNoteCollected, when a module opens,
// lets it be found by an address instead of its name.
void sgLuaPushCollected(lua_State *L);
void sgLuaNoteCollected(lua_State *L);
// Removes the light-userdata key from the table at index when it is there. Setting nil for an
// absent key would add it to the table and, table after table, make Lua rehash them; a present
// key's removal allocates nothing (safe in destructors).
void sgLuaRawClear(lua_State *L, int table, const void *key);
void sgLuaMarkHeld(lua_State *L, const void *object);
// Forgets the mark (a fresh object at an address, or an object handed back to the script).
void sgLuaClearHeld(lua_State *L, const void *object);
bool sgLuaMarkedHeld(lua_State *L, const void *object);
// Lent: held for a holder that keeps the pointer without owning or observing it (marked held
// too). No owner may take a lent value: its end would leave the holder with a freed pointer.
void sgLuaMarkLent(lua_State *L, const void *object);
bool sgLuaMarkedLent(lua_State *L, const void *object);
// The value at index (the object, else nothing is checked) handed to an owner: false, and
// nothing recorded, when the script may not hand it over (held, lent, kept, given, a getter's
// value); else recorded as given, as the owner-taking calls record theirs (sgLuaModule.cpp).
bool sgLuaGiveAt(lua_State *L, int index, const void *object);
// True when the value at index (the object) belongs to an owner other than the host, which may
// free it while a holder that only keeps it still draws with it.
bool sgLuaOwnedElsewhere(lua_State *L, int index, const void *object);
// How a holder that keeps a pointer without observing it (its `// kept:` members) gets the value
// at argument (sgLuaBindPlots.cpp): owned, handed over as by the owner-taking calls; else lent,
// and a value another owner holds is refused (a throw naming the argument).
void sgLuaLend(lua_State *L, const void *object, bool owns, int argument);
// The same for a holder that is an observer: a value lent to it is also kept for it in its slot
// (sgLuaKeepFor), so the value goes with its last holder (Lua's again, or freed once the state is
// closed, when the script made it for nobody else). Owned, the slot lets its value go.
void sgLuaLendTo(lua_State *L, SgObserver *holder, int slot, const void *object, bool owns, int argument,
                 void (*destroy)(void *));
template<class T> void sgLuaLendValue(lua_State *L, SgObserver *holder, int slot, const T *object, bool owns, int argument)
{
    sgLuaLendTo(L, holder, slot, object, owns, argument, [](void *value) { delete static_cast<T *>(value); });
}
// A value a getter returned at that address, gone with its owner out of the module's sight, reads
// as freed and leaves the address (sgLuaModule.cpp): a new object there gets a userdata of its own.
void sgLuaForgetPartAt(lua_State *L, const void *object);
// The userdata at index names an object that went (a new one lives at its address): it reads as
// freed, with its parts, and leaves the address.
void sgLuaForgetStaleAt(lua_State *L, int index);
// True when the userdata at index is the one the latest push found already made for its address
// (a new object there is pushed as whatever held the address before).
bool sgLuaPushFoundOld(lua_State *L, int index);
// Values that a toolkit object uses without owning them (a style, a gradient) are kept for it in
// Lua's registry (sgLuaKeep.cpp): while kept, a value is out of Lua's collection. The keeper is
// observed; when it goes, or keeps another value in the slot, the value is let go, and Lua
// collects it again when Lua owned it or a script made it for nobody else. A script's `delete`
// of a value it made first has every keeper drop it (drop: the keeper back to its default; null
// when the keeper observes the value itself).
// The value is the Lua value at index (nil, or no object, only lets the slot's value go).
enum SgLuaKeepSlot {
    SgLuaKeepStyle,
    SgLuaKeepTitleStyle,
    SgLuaKeepMarkerStyle,
    SgLuaKeepGradient,
    SgLuaKeepScale,
    SgLuaKeepStyler,
    SgLuaKeepLimitsStyle,
    SgLuaKeepController
};
using SgLuaDrop = void (*)(SgObserver *keeper);
void sgLuaKeepFor(lua_State *L, SgObserver *keeper, int slot, int index, void (*destroy)(void *), SgLuaDrop drop);
template<class T> void sgLuaKeepValue(lua_State *L, SgObserver *keeper, int slot, int index, const T *, SgLuaDrop drop)
{
    sgLuaKeepFor(L, keeper, slot, index, [](void *value) { delete static_cast<T *>(value); }, drop);
}
bool sgLuaKeptFor(lua_State *L, const void *value);
// Every keeper of the value drops it (the value is about to be deleted).
void sgLuaDropKept(lua_State *L, const void *value);
// Watches the toolkit object of the userdata at index (an SgObject, a data source, a scale that
// tells its observers of its end, a text box): when its owner destroys it, the userdata reads as
// a freed object ("invalid 'self'"). False for a value that cannot be watched so (the module
// then checks it against the owner it came from at each use).
bool sgLuaWatchResult(lua_State *L, int index);
// Watches the toolkit object at index as sgLuaWatchResult does and records it as handed to an
// owner until it is destroyed (false, and nothing recorded, for a value that cannot be watched).
bool sgLuaGiveWatched(lua_State *L, int index);
bool sgLuaGivenWatched(lua_State *L, const void *object);
// Objects a script made with new are the state's until it hands them to an owner: recorded as
// made (sgLuaKeep.cpp) until then, and freed as the state closes (sgLuaFreeMadeAtClose, run
// before every state closes) when they are still nobody's: a value by Lua's collector, a toolkit
// object at once, or, while live objects still use it (they observe it), once the last of them
// goes. Every way of handing an object over (marked held, given, kept, taken by the host) ends
// its record; an owner that hands one back (a removal) records it again.
void sgLuaRecordMade(lua_State *L, int index);
void sgLuaForgetMade(lua_State *L, const void *object);
bool sgLuaRecordedMade(lua_State *L, const void *object);
// Marks the object (the userdata at index) held for a user that observes it without owning it: a script's delete and
// Lua's collector leave it alone, and made for nobody it stays recorded, freed after the state
// closed once no live object observes it any more. Any other hold ends the record.
void sgLuaHoldBorrowed(lua_State *L, const void *object, int index);
void sgLuaFreeMadeAtClose(lua_State *L);
// True when the value at index is not the script's to free: Lua owns it, or it was handed over,
// is kept, lent or a part of another object (sgLuaModule.cpp).
bool sgLuaHandedOver(lua_State *L, int index);
// Lets go of the values of keepers that went since the last call.
void sgLuaSettleKept(lua_State *L);
// tolua_isusertype for the generated binding (sgLuaPackage.h): tolua++'s answer for a userdata of
// a class metatable and the type text (a literal: its address is the question) is asked once
// per state (sgLuaKeep.cpp), while the classes stay as the modules registered them.
int sgLuaIsUserType(lua_State *L, int lo, const char *type, int def, tolua_Error *err);
// Forgets those answers (a module registers classes); prepare: makes the state's record first.
void sgLuaForgetTypeAnswers(lua_State *L, bool prepare);
// tolua_pushusertype for the generated binding: the same steps, with the class metatable, its
// table of userdata by address and tolua++'s answer on a userdata's class kept per state (type:
// a literal, as above).
void sgLuaPushUserType(lua_State *L, void *value, const char *type);
// The userdata sgLuaPushUserType makes carry the module's marks beside the object's address, so
// that marking one (free, given, reached, a part) inserts nothing into a registry table that grows
// with every object made (each growth rehashed it). A userdata tolua++ made (the address alone)
// keeps its marks in those tables. The tag tells the two apart: only this binding makes
// userdata of the box's size with the tag.
struct SgLuaBox
{
    void *object;
    unsigned tag;
    unsigned marks;
};
enum SgLuaBoxMark : unsigned {
    SgLuaBoxFree = 0x1,
    SgLuaBoxGiven = 0x2,
    SgLuaBoxGivenByHost = 0x4,
    SgLuaBoxReached = 0x8,
    // A part record may exist (sgLuaModule.cpp): without it there is none.
    SgLuaBoxNoted = 0x10
};
constexpr unsigned kSgLuaBoxTag = 0x5a6f6278u;
// The marks of the userdata at index when it is a box, else null.
inline unsigned *sgLuaBoxMarks(lua_State *L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(SgLuaBox))
        return nullptr;
    auto *box = static_cast<SgLuaBox *>(lua_touserdata(L, index));
    return box->tag == kSgLuaBoxTag ? &box->marks : nullptr;
}
// For the guard: a mark taken as a guarded function starts (it counts the guarded call), and
// then whether the userdata at index is the one the function's only push made, with no guarded
// call inside it: a userdata made there is in none of the module's records.
struct SgLuaPushMark
{
    const void *watch;
    unsigned pushes;
    unsigned guards;
};
SgLuaPushMark sgLuaMarkPushes(lua_State *L);
bool sgLuaMadeSince(lua_State *L, int index, const SgLuaPushMark &mark);
// True when the value at index was made by a script and nobody holds it (sgLuaModule.cpp).
bool sgLuaIsFree(lua_State *L, int index);
// Pushes the registry table under key (the address of key's text), made on first use.
void sgLuaPushRegistryTable(lua_State *L, const char *key);
// Pushes it, or nil when it was never made.
void sgLuaGetRegistryTable(lua_State *L, const char *key);
// Raises "error in function '<name>'.\n     <text>\n" (never returns).
int sgLuaRaise(lua_State *L, const char *function, const char *text);
// An index argument as an int; false for a value that is not finite or does not fit.
bool sgLuaIndex(double value, int *index);
// A Lua number taken as an unsigned 32-bit integer (negative values wrap: -1 gives 4294967295).
unsigned int sgLuaUnsigned(double value);

// What the object (gone: its address only) was charged against the state's memory cap is
// given back.
inline void sgLuaReleaseCharge(lua_State *L, const void *object)
{
    if (LuaEnv *env = LuaEnv::fromState(L))
        env->releaseHostObject(object);
}

// Objects that say themselves who holds them.
inline bool sgLuaHeldByToolkit(const void *) { return false; }
inline bool sgLuaHeldByToolkit(const SgGuideline *g)
{
    const auto *grouped = dynamic_cast<const SgGroupedGuideline *>(g);
    return g->graphic() || (grouped && grouped->group());
}
inline bool sgLuaHeldByToolkit(const SgArea *a) { return a->graphic() != nullptr; }

template<class T> bool sgLuaHeld(lua_State *L, const T *object)
{
    return object && (sgLuaHeldByToolkit(object) || sgLuaMarkedHeld(L, object) || sgLuaKeptFor(L, object));
}

// How keepers drop a deleted value: back to their own default.
inline void sgLuaDropStyle(SgObserver *area) { static_cast<SgArea *>(area)->changeStyle(nullptr); }
inline void sgLuaDropTitleStyle(SgObserver *area) { static_cast<SgAxeArea *>(area)->changeTitleStyle(nullptr); }
inline void sgLuaDropBoxStyle(SgObserver *box) { static_cast<SgTextBox *>(box)->setStyle(nullptr); }
inline void sgLuaDropGradient(SgObserver *scale)
{
    static_cast<SgColorScale *>(scale)->setGradient(SgColorGradient::defaultGradient());
}

// A gradient of the toolkit's own (the default gradient and sequence) is never owned.
inline bool sgLuaMayOwnGradient(const SgColorGradient *gradient)
{
    return gradient && gradient != SgColorGradient::defaultGradient()
        && gradient != SgColorGradient::defaultSequence();
}

#ifndef SG_LUA_BIND_NO_MACROS
// The generated binding only (SG_LUA_BIND_NO_MACROS leaves this out of the helpers' source).
#include "sgLuaPackage.h"

// Lua-owned objects that become held leave Lua's collection instead of being freed twice.
inline int sgLuaRegisterGc(lua_State *L, int lo)
{
    tolua_Error err;
    void *object = tolua_tousertype(L, lo, nullptr);
    if (object && tolua_isusertype(L, lo, "SgGuideline", 0, &err)) {
        if (sgLuaHeld(L, static_cast<SgGuideline *>(object)))
            return 0;
    } else if (object && tolua_isusertype(L, lo, "SgArea", 0, &err)) {
        if (sgLuaHeld(L, static_cast<SgArea *>(object)))
            return 0;
    } else if (object && tolua_isusertype(L, lo, "SgAxeMarker", 0, &err)) {
        // A marker made in an area is the area's, however it was made (`delete` still frees it).
        if (static_cast<SgAxeMarker *>(object)->area())
            return 0;
    }
    // Never refused (see sgLuaPushUserType): the object of new_local exists already.
    LuaEnv::beginUnrefusedAllocations(L);
    const int registered = tolua_register_gc(L, lo);
    LuaEnv::endUnrefusedAllocations(L);
    return registered;
}

// `delete` (the binding has a tolua_Error named tolua_err in scope) refuses an object that an
// owner holds; a collector (where tolua_err names the int below) leaves such an object alone.
// A refused delete changes nothing: only once the object goes do its keepers let it go and the
// state's records forget it (its end may close the state, whose close must not free it again).
static const int tolua_err = 0;
template<class T> void sgLuaDelete(lua_State *L, T *object, const tolua_Error &)
{
    sgLuaSettleKept(L);
    if (sgLuaHeldByToolkit(object) || sgLuaMarkedHeld(L, object))
        sgLuaRaise(L, "delete", "the object belongs to its owner (a graphic, a group or an area).");
    // What the script made goes: its keepers draw without it.
    if (sgLuaKeptFor(L, object))
        sgLuaDropKept(L, object);
    sgLuaForgetMade(L, object);
    // Before the delete: an object's end may close the state.
    sgLuaReleaseCharge(L, object);
    delete object;
}
template<class T> void sgLuaDelete(lua_State *L, T *object, int)
{
    if (!sgLuaHeld(L, object)) {
        sgLuaReleaseCharge(L, object);
        delete object;
    }
}

// Constructor arguments: const toolkit objects and required (reference) objects reach the
// toolkit constructors, which keep non-const pointers, as pointers.
template<class A> decltype(auto) sgLuaArg(A &&a)
{
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_pointer<D>::value) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_base_of<SgObserver, P>::value)
            return const_cast<P *>(a);
        else
            return std::forward<A>(a);
    } else if constexpr (std::is_base_of<SgObserver, D>::value) {
        return const_cast<D *>(&a);
    } else {
        return std::forward<A>(a);
    }
}

template<class T> struct SgLuaMake
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    template<class... A> T *make(A &&...a) const
    {
        T *object = SgLuaNew<T>::make(sgLuaArg(std::forward<A>(a))...);
        fresh(object);
        return object;
    }
    // An earlier object at the address may have gone with its holder: its mark is not the new
    // object's (styles, pens and the other values are marked held too).
    void fresh(const void *object) const
    {
        SG_LUA_STACK(L, 0);
        sgLuaClearHeld(L, object);
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgPainterBuffer>
{
    explicit SgLuaMake(lua_State *) {}
    // The second flag is accepted and not used.
    SgPainterBuffer *make(bool transparent, bool) const { return new SgPainterBuffer(transparent); }
};

template<> struct SgLuaMake<SgLayerBuffer>
{
    explicit SgLuaMake(lua_State *) {}
    SgLayerBuffer *make(int first, int last, bool transparent, bool) const
    {
        return new SgLayerBuffer(first, last, transparent);
    }
};

template<> struct SgLuaMake<SgAxe>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgAxe *make(const std::string &name, int type, int direction, bool inv, const std::string &unit,
                SgSeries *series, SgScale *scale, bool ownsSeries) const
    {
        // The axis deletes its scale, and its series when it owns them.
        if (series && ownsSeries) {
            // Given once, as the scale (argument #8) by the call's transfer row.
            if (!sgLuaGiveAt(L, 7, series))
                throw std::invalid_argument("argument #7 already belongs to another object.");
            sgLuaMarkHeld(L, series);
        }
        if (scale)
            sgLuaMarkHeld(L, scale);
        SgAxe *axe = new SgAxe(name, type, direction, inv, unit, series, scale, ownsSeries);
        sgLuaClearHeld(L, axe);
        return axe;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgPlotArea>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgPlotArea *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                     const SgGuideline *right, const SgGuideline *bottom, const SgGuideline *top) const
    {
        auto *area = new SgPlotArea(graphic, name, sgLuaArg(left), sgLuaArg(right), sgLuaArg(bottom),
                                    sgLuaArg(top));
        sgLuaClearHeld(L, area);
        return area;
    }
    SgPlotArea *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                     const SgGuideline *right, const SgGuideline *bottom, const SgGuideline *top,
                     SgAxe *xAxe, SgAxe *yAxe, bool ownsAxes) const
    {
        if (ownsAxes) {
            sgLuaMarkHeld(L, xAxe);
            sgLuaMarkHeld(L, yAxe);
        }
        auto *area = new SgPlotArea(graphic, name, sgLuaArg(left), sgLuaArg(right), sgLuaArg(bottom),
                                    sgLuaArg(top), xAxe, yAxe, ownsAxes);
        sgLuaClearHeld(L, area);
        return area;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgAxeArea>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgAxeArea *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                    const SgGuideline *right, const SgGuideline *bottom, const SgGuideline *top, SgAxe &axe,
                    bool ownsAxes) const
    {
        return build(graphic, name, left, right, bottom, top, &axe, ownsAxes);
    }
    SgAxeArea *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                    const SgGuideline *right, const SgGuideline *bottom, const SgGuideline *top,
                    SgAxeController &controller, bool ownsAxes) const
    {
        SgAxeArea *area = build(graphic, name, left, right, bottom, top, controller.axe(), ownsAxes);
        // The area keeps the controller without observing it: lent to the area (argument #8), it
        // goes with its last area.
        sgLuaLendValue(L, area, SgLuaKeepController, &controller, false, 8);
        area->setAxeController(&controller);
        return area;
    }
    SgAxeArea *build(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                     const SgGuideline *right, const SgGuideline *bottom, const SgGuideline *top, SgAxe *axe,
                     bool ownsAxes) const
    {
        if (ownsAxes && axe)
            sgLuaMarkHeld(L, axe);
        auto *area = new SgAxeArea(graphic, name, sgLuaArg(left), sgLuaArg(right), sgLuaArg(bottom),
                                   sgLuaArg(top), axe, ownsAxes);
        sgLuaClearHeld(L, area);
        return area;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgColorScale>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgColorScale *make(const SgColorGradient *gradient, bool owns) const
    {
        SG_LUA_STACK(L, 0);
        owns = owns && sgLuaMayOwnGradient(gradient) && !sgLuaMarkedHeld(L, gradient) && !sgLuaKeptFor(L, gradient);
        if (owns)
            sgLuaMarkHeld(L, gradient);
        auto *scale = new SgColorScale(const_cast<SgColorGradient *>(gradient), owns);
        sgLuaClearHeld(L, scale);
        // A borrowed gradient stays alive while the scale uses it.
        if (!owns && sgLuaMayOwnGradient(gradient))
            sgLuaKeepValue(L, scale, SgLuaKeepGradient, 2, gradient, sgLuaDropGradient);
        return scale;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgTextBox>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgTextBox *make(const std::string &text, double width, double height, SgStyle *style) const
    {
        SG_LUA_STACK(L, 0);
        SgTextBox *box = SgLuaNew<SgTextBox>::make(text, width, height, style);
        // The box draws with the style without owning it.
        sgLuaKeepValue(L, box, SgLuaKeepStyle, 5, style, sgLuaDropBoxStyle);
        return box;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgFixedScale>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgFixedScale *make(SgDataSrc &source, bool owns) const
    {
        SG_LUA_STACK(L, 0);
        auto *points = dynamic_cast<SgPointDataSrc *>(&source);
        if (!points)
            sgLuaRaise(L, "new", "argument #2 is not a point data source.");
        if (owns)
            sgLuaMarkHeld(L, points);
        auto *scale = new SgFixedScale(points, owns);
        sgLuaClearHeld(L, scale);
        return scale;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgSeriesSelector>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    // With an area and an axis the selector joins the area as an x-y object the area owns.
    SgSeriesSelector *make(const std::string &name, SgSeries &series, SgPlotArea *area, SgAxe *axe) const
    {
        SG_LUA_STACK(L, 0);
        auto *selector = new SgSeriesSelector(name, &series);
        sgLuaClearHeld(L, selector);
        if (area && axe) {
            area->addXYObject(selector, axe, false);
            sgLuaMarkHeld(L, selector);
        }
        return selector;
    }
    lua_State *L;
};

// Replaces the package's construction macro: the classes above need the state; every other
// class still goes through SgLuaNew<T>::make.
#undef Mtolua_new
#define Mtolua_new(EXP) SG_LUA_MAKE_ EXP
// Each object made counts against the state's memory cap by its size.
#define SG_LUA_MAKE_(T) (luaChargeHostObject(tolua_S, sizeof(T)), SgLuaMake<T>(tolua_S)).make
#undef Mtolua_delete
#define Mtolua_delete(EXP) sgLuaDelete(tolua_S, EXP, tolua_err)
#define tolua_register_gc(L, lo) sgLuaRegisterGc(L, lo)
#endif

// Functions bound with tolua_outside: each carries the Lua name of its binding, so that the
// generated error texts name the Lua function.
namespace SgLuaBind {

// Guidelines.
inline void addGuideline(SgMinMaxGuideline *self, const SgGuideline &member)
{
    self->addGuideline(const_cast<SgGuideline *>(&member));
}
inline void addArea(SgAxeGuideline *self, const SgAxeArea &area) { self->addArea(const_cast<SgAxeArea *>(&area)); }
inline void removeArea(SgAxeGuideline *self, const SgAxeArea &area)
{
    self->removeArea(const_cast<SgAxeArea *>(&area));
}
inline void addArea(SgLegendGuideline *self, const SgLegendArea &area)
{
    self->addArea(const_cast<SgLegendArea *>(&area));
}
void insertColumn(SgColumnGuidelineGroup *self, lua_State *L, double index, double normal, double minimum,
                  double maximum, int unit);
void removeColumn(SgColumnGuidelineGroup *self, lua_State *L, double index);
void setColumnSize(SgColumnGuidelineGroup *self, lua_State *L, double index, double normal, double minimum,
                   double maximum, int unit);
double columnSize(const SgColumnGuidelineGroup *self, lua_State *L, double index);
const SgGuideline *firstGuideline(const SgColumnGuidelineGroup *self, lua_State *L, double index);
const SgGuideline *secondGuideline(const SgColumnGuidelineGroup *self, lua_State *L, double index);

// Axes and scales.
// Inside a read-only window the limits are read as they stand: bringing them up to date would
// change the scale and tell the axis' observers while they are walked.
inline void limits(SgAxe *self, double &min, double &max)
{
    if (SgReadOnlyScope::active())
        self->currentLimits(&min, &max);
    else
        self->limits(&min, &max);
}
inline void autoLimits(SgAxe *self, double &min, double &max) { self->autoLimits(&min, &max); }
bool removeSeries(SgAxe *self, lua_State *L, SgSeries *series, bool keep);
inline void limits(const SgScale *self, double &min, double &max) { self->limits(&min, &max); }
inline void setWidth(SgScale *self, double pixels, double millimetres)
{
    // The toolkit's width is a signed int: a wrapped negative width stays the largest one.
    const unsigned int width = sgLuaUnsigned(pixels);
    self->setWidth(width > 0x7fffffffu ? 0x7fffffff : int(width), millimetres);
}
double majorMark(const SgScale *self, lua_State *L, double index);
double minorMark(const SgScale *self, lua_State *L, double index);
std::string formatValue(SgScale *self, lua_State *L, double index);
void setGradient(SgColorScale *self, lua_State *L, const SgColorGradient &gradient, bool owns);

// Areas.
inline void setLeft(SgArea *self, const SgGuideline *g) { self->setLeft(const_cast<SgGuideline *>(g)); }
inline void setRight(SgArea *self, const SgGuideline *g) { self->setRight(const_cast<SgGuideline *>(g)); }
inline void setBottom(SgArea *self, const SgGuideline *g) { self->setBottom(const_cast<SgGuideline *>(g)); }
inline void setTop(SgArea *self, const SgGuideline *g) { self->setTop(const_cast<SgGuideline *>(g)); }
// The area uses the style without owning it: Lua must not free it under the area (it is then
// held, as an owner's object is).
inline void changeStyle(SgArea *self, lua_State *L, SgStyle &style)
{
    self->changeStyle(&style);
    sgLuaKeepValue(L, self, SgLuaKeepStyle, 2, &style, sgLuaDropStyle);
}
inline bool clip(const SgArea *self) { return const_cast<SgArea *>(self)->transformation()->clip(); }
inline void setClip(SgArea *self, bool on) { self->transformation()->setClip(on); }
void addAxe(SgPlotArea *self, lua_State *L, SgAxe *axe);
void addSeries(SgPlotArea *self, lua_State *L, SgSeries &series, SgAxe &yAxe, bool own);
void addXObject(SgPlotArea *self, lua_State *L, SgObject &object, bool own, bool image);
void addYObject(SgPlotArea *self, lua_State *L, SgObject &object, SgAxe &yAxe, bool own);
void addXYObject(SgPlotArea *self, lua_State *L, SgObject &object, SgAxe &yAxe, bool image);
void addFreeObject(SgPlotArea *self, lua_State *L, SgObject &object, bool isometric, bool own);
void addRegularAxes(SgPlotArea *self, lua_State *L, SgAxe &xAxe, SgAxe &yAxe, bool own);
inline void changeTitleStyle(SgAxeArea *self, lua_State *L, SgStyle &style)
{
    self->changeTitleStyle(&style);
    sgLuaKeepValue(L, self, SgLuaKeepTitleStyle, 2, &style, sgLuaDropTitleStyle);
}
// Text boxes.
inline void setStyle(SgTextBox *self, lua_State *L, SgStyle *style)
{
    self->setStyle(style);
    sgLuaKeepValue(L, self, SgLuaKeepStyle, 2, style, sgLuaDropBoxStyle);
}
inline void setColspanGuide(SgTextAreaColspan *self, const SgGuideline *g)
{
    self->setColspanGuide(const_cast<SgGuideline *>(g));
}
inline void setIgnoreGuideline(SgTextAreaColspan *self, const SgGuideline *g, bool ignore)
{
    self->setIgnoreGuideline(const_cast<SgGuideline *>(g), ignore);
}
inline void adjustTopGuideline(SgTextAreaColspan *self, const SgGuideline *g, SgArea *area)
{
    self->adjustTopGuideline(const_cast<SgGuideline *>(g), area);
}

// The graphic.
SgGuideline *addGuideline(SgGraphic *self, lua_State *L, SgGuideline &guideline);
SgArea *addArea(SgGraphic *self, lua_State *L, SgArea &area);
void removeArea(SgGraphic *self, lua_State *L, SgArea *area);

// The selector's point indexes: a number truncated toward zero, taken modulo 2^32.
inline void addPoint(SgSeriesSelector *self, double index) { self->addPoint(int(sgLuaUnsigned(index))); }
inline void removePoint(SgSeriesSelector *self, double index) { self->removePoint(int(sgLuaUnsigned(index))); }

} // namespace SgLuaBind

#ifndef SG_LUA_BIND_NO_MACROS
using namespace SgLuaBind;
#endif

#endif
