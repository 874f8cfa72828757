/*
 * Calls the methods of a Lua well display and turns their answers into C++ values and track
 * objects. Most methods open a LuaStackGuard, go through call(), which pushes the arguments and
 * runs the script protected, and read the results off the stack before the guard ends. An error in
 * the script is written to the debug output and becomes an empty answer such as 0, false or an
 * empty pointer. C++ counts tracks from 0 and the scripts from 1, so an index i is sent as i + 1.
 * Three Lua globals work the other way and reach this object through their owner.
 */
#include "pdmvWellDisplayBase.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmvDisplay.h"
#include "qtBusyProgressBar.h"
#include "pdmxuGradientListManager.h"
#include "pdmvLineSeriesFillObject.h"
#include "pdmvGraphic.h"
#include "pdmvLogDataSrc.h"
#include "pdmvBioStratTrack.h"
#include "pdmvIhcTrack.h"
#include "pdmvLitoTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvLuaOwnedGlobal.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrack.h"
#include "pdmvTrackFactory.h"
#include "sgColor.h"
#include "sgDataSrc.h"
#include "sgLineSeries.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

namespace {
// The position in this array is the type index given to trackListByType, and the text is the value
// sent to the script. Inserting or moving a name changes what every later index means.
const char *const pdmvWellTrackTypeNames[] = {"depth",  "log",    "lito",  "classBetweenHorizons",
                                              "classBetweenLayers", "ihc", "marker", "image", "biostrat", "layer"};

// The curve group's index of a curve data source given to the scripts, or null.
PdmIndex *pdmvWellSourceIndex(lua_State *L, int index)
{
    SgDataSrc *source = pdmvToolkit<SgDataSrc>(L, index, "SgDataSrc");
    // Other kinds of data source have no curve to ask for, so the cast makes them count as having
    // no index.
    PdmvLogDataSrc *curveSource = source ? dynamic_cast<PdmvLogDataSrc *>(source) : nullptr;
    if (!curveSource)
        return nullptr;
    PdmSharedCurve curve = curveSource->curve();
    PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    return group ? group->index().data() : nullptr;
}

// Makes the fill object, or returns false when the series is not a line series.
bool pdmvWellMakeFill(lua_State *L, PdmvDisplay *display)
{
    CALL_STACK_SCOPE("pdmvWellMakeFill");
    SgLineSeries *series = pdmvToolkit<SgLineSeries>(L, 2, "SgLineSeries");
    if (!series)
        return false;
    // The bar the host's window lent, else the display's own, made once (it then belongs to the display).
    QtBusyProgressBar *busy = display ? display->busyProgress() : nullptr;
    // Tried in order: the display's own bar, the host's, then a new one. The new one is stored in
    // the display, so the next fill object finds it at the first step.
    if (!busy && display && display->host())
        busy = display->host()->busyProgress();
    if (!busy && display) {
        busy = new QtBusyProgressBar(nullptr, nullptr, display);
        display->setBusyProgress(busy);
    }
    // lua_tostring cannot give null here, because createLineSeriesFillObject has checked argument
    // 1 before calling.
    PdmvLineSeriesFillObject *fill = new PdmvLineSeriesFillObject(lua_tostring(L, 1), series, busy);
    // The script's, as what it makes with new. Nil in a state without the fill class: the object
    // has no one to belong to.
    if (!pdmvPushMade(L, static_cast<SgLineSeriesFillObject *>(fill), "SgLineSeriesFillObject"))
        delete fill;
    // True even when the fill object had to be deleted: the series was valid, and the script gets
    // the nil instead of an error.
    return true;
}
} // namespace

// Without a table or its environment no global is made, and the methods below give their empty
// answers.
PdmvWellDisplayBase::PdmvWellDisplayBase(LuaRef *wellDisplay, PdmvDisplay *display)
    : m_wellDisplay(wellDisplay), m_display(display)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::PdmvWellDisplayBase");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return;
    // Each global carries this object, not the display, as its owner; createLineSeriesFillObject
    // casts it back to this type.
    m_getGradient.reset(new PdmvLuaOwnedGlobal(env, "GetGradient", &getGradient, this));
    m_checkSharedIndexes.reset(new PdmvLuaOwnedGlobal(env, "CheckSharedIndexes", &checkSharedIndexes, this));
    m_createFill.reset(new PdmvLuaOwnedGlobal(env, "CreateLineSeriesFillObject", &createLineSeriesFillObject, this));
}

PdmvWellDisplayBase::~PdmvWellDisplayBase()
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::~PdmvWellDisplayBase");
}

// Runs one method of the Lua display and leaves its results on the stack for the caller, who
// therefore holds a LuaStackGuard around both the call and the reading. After false there is no
// result to read, so callers must test the return value first.
bool PdmvWellDisplayBase::call(int well, const char *method, const QVariantList &args, int results,
                               const SgColor *color)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::call");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    QString error;
    if (!env) {
        qDebug().noquote() << QCoreApplication::translate("LuaEnv", "Função %1 não encontrada").arg(QString::fromLatin1(method));
        return false;
    }
    if (!m_wellDisplay->prepareMethodCall(method, &error)) {
        qDebug().noquote() << error;
        return false;
    }
    // Starts at 1 for the object that prepareMethodCall puts after the function. The well, each
    // argument and the colour add one each: track 4 of a single well sends the object and 5, so
    // count is 2, while the same track of well 0 sends the object, 1 and 5, so count is 3. A wrong
    // count would make Lua take another value for the function.
    int count = 1;
    if (well != kSingleWell) {
        env->pushVariant(well + 1);
        ++count;
    }
    for (const QVariant &a : args) {
        env->pushVariant(a);
        ++count;
    }
    // A null colour is left out of the call, and the script then sees nil in its place.
    if (color) {
        pdmvPushToolkit(env->state(), color, "SgColor");
        ++count;
    }
    if (!luaProtectedCall(env, count, results, &error)) {
        qDebug().noquote() << error;
        return false;
    }
    return true;
}

// A result of 0 can mean no tracks, no environment or a failed call. An answer that is not a
// number also reads as 0.
int PdmvWellDisplayBase::numTracks(int well)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::numTracks");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return 0;
    LuaStackGuard guard(env);
    if (!call(well, "numTracks", {}, 1))
        return 0;
    return int(lua_tointeger(env->state(), -1));
}

PdmvWellDisplayBase::SharedTrack PdmvWellDisplayBase::track(int well, int i)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::track");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    // The range is checked against the script's own count, so each valid request costs two calls
    // into Lua.
    if (!env || i < 0 || i >= numTracks(well))
        return SharedTrack();
    LuaStackGuard guard(env);
    if (!call(well, "track", {i + 1}, 2))
        return SharedTrack();
    lua_State *L = env->state();
    // The script returns the track's table and then its kind, so the kind is on top. Once it is
    // read and popped, the table is at -1, where the test and the LuaRef below look for it.
    const QString kind = lua_type(L, -1) == LUA_TSTRING ? QString::fromUtf8(lua_tostring(L, -1)) : QString();
    lua_pop(L, 1);
    if (!lua_istable(L, -1) || !PdmvTrackFactory::isRegistered(kind))
        return SharedTrack();
    return SharedTrack(PdmvTrackFactory::create(kind, m_display, new LuaRef(env, -1, true)));
}

// Asks the script for its tracks, filtered by a field name and the value wanted, and wraps each
// returned table in a track object. The order is the script's.
QList<PdmvWellDisplayBase::SharedTrack> PdmvWellDisplayBase::trackList(int well, const QString &key,
                                                                        const QString &value)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::trackList");
    QList<SharedTrack> tracks;
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return tracks;
    LuaStackGuard guard(env);
    // Empty texts, not nil: the script compares its fields with them.
    const QString emptyText(QLatin1String(""));
    if (!call(well, "trackList", {key.isNull() ? emptyText : key, value.isNull() ? emptyText : value}, 2))
        return tracks;
    lua_State *L = env->state();
    // Two results were asked for: the kinds are on top and the tables just below. Both places are
    // kept as absolute indices because the loop pushes and pops above them, which would shift
    // negative ones.
    const int tables = lua_gettop(L) - 1;
    const int kinds = lua_gettop(L);
    if (!lua_istable(L, tables))
        return tracks;
    const int n = int(lua_objlen(L, tables));
    for (int p = 1; p <= n; ++p) {
        QString kind;
        // When the second result is no table, each kind stays empty.
        if (lua_istable(L, kinds)) {
            lua_rawgeti(L, kinds, p);
            if (lua_type(L, -1) == LUA_TSTRING)
                kind = QString::fromUtf8(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        // Entry p of one list belongs to entry p of the other, and it becomes item p - 1 of the
        // result.
        lua_rawgeti(L, tables, p);
        PdmvTrack *track = nullptr;
        if (lua_istable(L, -1) && PdmvTrackFactory::isRegistered(kind))
            track = PdmvTrackFactory::create(kind, m_display, new LuaRef(env, -1, true));
        lua_pop(L, 1);
        // A kind nobody registered keeps its place, empty.
        tracks.append(SharedTrack(track));
    }
    return tracks;
}

QList<PdmvWellDisplayBase::SharedTrack> PdmvWellDisplayBase::trackListByTemplate(int well, const QString &name)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::trackListByTemplate");
    // An empty name sends an empty key as well, so that the script is given no field to filter on;
    // this is how the other methods ask for all tracks.
    return trackList(well, name.isEmpty() ? QString() : QStringLiteral("templateName"), name);
}

QList<PdmvWellDisplayBase::SharedTrack> PdmvWellDisplayBase::trackListByType(int well, int typeIndex)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::trackListByType");
    // The limit comes from the array itself: with its ten names, 9 asks for "layer" and 10 gives
    // an empty list without calling the script.
    if (typeIndex < 0 || typeIndex >= int(sizeof(pdmvWellTrackTypeNames) / sizeof(pdmvWellTrackTypeNames[0])))
        return QList<SharedTrack>();
    return trackList(well, QStringLiteral("type"), QString::fromLatin1(pdmvWellTrackTypeNames[typeIndex]));
}

bool PdmvWellDisplayBase::addTrack(int well, const QString &kind, int pos)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::addTrack");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    // Position 0 goes out as 1. The && matters: lua_toboolean may look at the top of the stack
    // only when the call has left a result there.
    return call(well, "addTrack", {kind, pos + 1}, 1) && lua_toboolean(env->state(), -1);
}

void PdmvWellDisplayBase::removeTrack(int well, int i)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::removeTrack");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    call(well, "removeTrack", {i + 1}, 0);
}

bool PdmvWellDisplayBase::moveTrack(int well, int from, int to)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::moveTrack");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    // False stands for a refusal by the script as well as for a failed call.
    return call(well, "moveTrack", {from + 1, to}, 1) && lua_toboolean(env->state(), -1);
}

double PdmvWellDisplayBase::trackSize(int well, int i)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::trackSize");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return 0.0;
    LuaStackGuard guard(env);
    // A failed call gives 0.0, and so does an answer that is not a number. trackSizes gets the
    // same values for many tracks with fewer protected calls.
    return call(well, "trackSize", {i + 1}, 1) ? double(lua_tonumber(env->state(), -1)) : 0.0;
}

bool PdmvWellDisplayBase::trackAutoSize(int well, int i)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::trackAutoSize");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    return call(well, "trackAutoSize", {i + 1}, 1) && lua_toboolean(env->state(), -1);
}

namespace {

// What pdmvWellReadSizes fills: the methods and their object at the indices given (0: missing).
struct PdmvWellSizesRead
{
    int autoSize;
    int size;
    int well;
    int count;
    // Both pointers lead into the vectors of trackSizes, which hold count elements and must not be
    // resized while the protected call runs.
    double *sizes;
    bool *autoSizes;
};

// Every track's size methods in one protected call, the read at 1 (light userdata); the methods
// and their objects are copied above it. An error ends the read: no C++ object lives here that
// the raise would skip.
int pdmvWellReadSizes(lua_State *L)
{
    auto *read = static_cast<PdmvWellSizesRead *>(lua_touserdata(L, 1));
    // Takes the index of a method whose object lies right above it, and leaves one result. Copies
    // are pushed because lua_call uses up the function and its arguments, while the originals are
    // needed for the next track.
    auto call = [&](int function, int i) {
        lua_pushvalue(L, function);
        lua_pushvalue(L, function + 1);
        int count = 1;
        if (read->well != PdmvWellDisplayBase::kSingleWell) {
            lua_pushinteger(L, read->well + 1);
            ++count;
        }
        lua_pushinteger(L, i + 1);
        // count covers the object and, if sent, the well; the added 1 is the track's number. Track
        // 0 of well 1 passes the object, 2 and 1, three arguments in all.
        lua_call(L, count + 1, 1);
    };
    for (int i = 0; i < read->count; ++i) {
        if (read->autoSize != 0) {
            call(read->autoSize, i);
            read->autoSizes[i] = lua_toboolean(L, -1);
            lua_pop(L, 1);
        }
        // The size of an automatically sized track is not asked for and stays at the 0.0 that
        // trackSizes put there. When the trackAutoSize method is missing, the flag still holds its
        // initial false and the size is read.
        if (read->autoSizes[i] || read->size == 0)
            continue;
        call(read->size, i);
        read->sizes[i] = double(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    return 0;
}

} // namespace

// Reads the automatic flag and the size of the first count tracks. Both vectors are sized and
// filled before the first return, so the caller can index them even when there is no environment;
// a count of zero or less leaves them empty.
void PdmvWellDisplayBase::trackSizes(int well, int count, QVector<double> *sizes, QVector<bool> *autoSizes)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::trackSizes");
    sizes->fill(0.0, qMax(0, count));
    autoSizes->fill(false, qMax(0, count));
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env || count <= 0)
        return;
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    QString error;
    // Each method and its object, left on the stack for every track (0: the method is missing).
    int autoSize = 0;
    if (m_wellDisplay->prepareMethodCall("trackAutoSize", &error))
        autoSize = lua_gettop(L) - 1;
    else
        qDebug().noquote() << error;
    int size = 0;
    if (m_wellDisplay->prepareMethodCall("trackSize", &error))
        size = lua_gettop(L) - 1;
    else
        qDebug().noquote() << error;
    // All tracks in one protected call; where one raises, each call again on its own, so that
    // only that one goes without its size and says why.
    if (lua_checkstack(L, 12)) {
        PdmvWellSizesRead read{0, 0, well, count, sizes->data(), autoSizes->data()};
        // The place of the function about to be pushed; all that lies above it at the time of the
        // call is an argument.
        const int first = lua_gettop(L) + 1;
        lua_pushcfunction(L, pdmvWellReadSizes);
        lua_pushlightuserdata(L, &read);
        // Inside the call the read is argument 1; each method and its object follow it.
        int argument = 2;
        if (autoSize != 0) {
            lua_pushvalue(L, autoSize);
            lua_pushvalue(L, autoSize + 1);
            read.autoSize = argument;
            argument += 2;
        }
        // With both methods present, trackAutoSize is argument 2 and trackSize argument 4, five
        // arguments in all with the read. With trackSize alone it takes index 2 and there are
        // three.
        if (size != 0) {
            lua_pushvalue(L, size);
            lua_pushvalue(L, size + 1);
            read.size = argument;
        }
        if (luaProtectedCall(env, lua_gettop(L) - first, 0, &error))
            return;
        // The call that failed may have filled in some tracks already, so both vectors go back to
        // their initial values before each track is asked on its own.
        sizes->fill(0.0, count);
        autoSizes->fill(false, count);
    }
    for (int i = 0; i < count; ++i) {
        if (autoSize != 0 && callTrackMethod(autoSize, well, i)) {
            (*autoSizes)[i] = lua_toboolean(L, -1);
            lua_pop(L, 1);
        }
        // Keeps the rule of the shared call: an automatically sized track is left at 0.0.
        if ((*autoSizes)[i] || size == 0)
            continue;
        if (callTrackMethod(size, well, i)) {
            (*sizes)[i] = double(lua_tonumber(L, -1));
            lua_pop(L, 1);
        }
    }
}

// Calls a copy of the method at the given index for one track. On true one result is on the stack
// and the caller must pop it, or the stack would grow with every track. It uses m_wellDisplay and
// its environment without a test, as trackSizes has already checked both.
bool PdmvWellDisplayBase::callTrackMethod(int function, int well, int i)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::callTrackMethod");
    LuaEnv *env = m_wellDisplay->env();
    lua_State *L = env->state();
    // Room for the most that is pushed below: the method, its object, the well and the track's
    // number.
    if (!lua_checkstack(L, 4))
        return false;
    lua_pushvalue(L, function);
    lua_pushvalue(L, function + 1);
    int count = 1;
    if (well != kSingleWell) {
        lua_pushinteger(L, well + 1);
        ++count;
    }
    lua_pushinteger(L, i + 1);
    QString error;
    if (!luaProtectedCall(env, count + 1, 1, &error)) {
        qDebug().noquote() << error;
        return false;
    }
    return true;
}

void PdmvWellDisplayBase::setTrackSize(int well, int i, double size)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::setTrackSize");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    call(well, "setTrackSize", {i + 1, size}, 0);
}

// Takes a curve off every track that can show it, then lays the page out again. The relayout comes
// for text curves too, though no track is touched for them; a null curve does nothing at all.
void PdmvWellDisplayBase::curveRemoved(int well, const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::curveRemoved");
    if (!curve)
        return;
    const int kind = curve->type();
    // Text curves are for the kinds that show them; lithology codes are numeric.
    if (kind == PdmCurve::NumericCurveType || kind == PdmCurve::ScriptedNumericCurveType
        || kind == PdmCurve::MultipleNumericCurveType) {
        int dimensions = 1;
        // A multiple curve can be on show once for each dimension: with three of them, removeLog
        // is called for 0, 1 and 2. The minimum of 1 means that dimension 0 is tried even if the
        // curve reports none.
        if (kind == PdmCurve::MultipleNumericCurveType)
            dimensions = qMax(1, curve.staticCast<PdmMultipleNumericCurve>()->dimensions());
        const QList<SharedTrack> tracks = trackListByTemplate(well, QString());
        // An empty place in the list fails each cast below and is passed over.
        for (const SharedTrack &track : tracks) {
            // A column track shows one curve: a removed one must not stay on screen.
            if (auto *lito = qobject_cast<PdmvLitoTrack *>(track.data()))
                lito->removeCurve(curve);
            else if (auto *ihc = qobject_cast<PdmvIhcTrack *>(track.data()))
                ihc->removeCurve(curve);
            else if (auto *bio = qobject_cast<PdmvBioStratTrack *>(track.data()))
                bio->removeCurve(curve);
            else if (auto *logTrack = qobject_cast<PdmvLogTrack *>(track.data())) {
                for (int d = 0; d < dimensions; ++d)
                    logTrack->removeLog(curve, d);
            }
        }
    }
    if (m_display && m_display->host())
        m_display->host()->relayout();
}

void PdmvWellDisplayBase::loadData()
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::loadData");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    // Sent with kSingleWell, so the script receives just its object and no well number.
    call(kSingleWell, "loadData", {}, 0);
}

void PdmvWellDisplayBase::setTitle(int well, const QString &title)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::setTitle");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    call(well, "setTitle", {title}, 0);
}

// Applies to the display as a whole: unlike setHeaderColor it takes no well and sends none.
void PdmvWellDisplayBase::setDisplayColor(SgColor *color)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::setDisplayColor");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    call(kSingleWell, "setDisplayColor", {}, 0, color);
}

void PdmvWellDisplayBase::setHeaderColor(int well, SgColor *color)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::setHeaderColor");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    call(well, "setHeaderColor", {}, 0, color);
}

bool PdmvWellDisplayBase::showWellName(int well)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::showWellName");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    // The name counts as hidden when the script cannot be asked.
    return call(well, "showWellName", {}, 1) && lua_toboolean(env->state(), -1);
}

void PdmvWellDisplayBase::setShowWellName(int well, bool show)
{
    CALL_STACK_SCOPE("PdmvWellDisplayBase::setShowWellName");
    LuaEnv *env = m_wellDisplay ? m_wellDisplay->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    call(well, "setShowWellName", {show}, 0);
}

// Gives a script the gradient at a position counted from 0 in the shared list, without the + 1
// used for tracks.
int PdmvWellDisplayBase::getGradient(lua_State *L)
{
    if (!PdmvLuaOwnedGlobal::owner(L))
        return luaL_error(L, "GetGradient: the display is gone");
    const SgColorGradient *gradient = nullptr;
    // The type is tested strictly, so a text such as "2" is not taken as a position, though Lua
    // could convert it.
    if (lua_type(L, 1) == LUA_TNUMBER) {
        const lua_Number i = lua_tonumber(L, 1);
        const PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
        // The range is tested before the cast to int: 2.7 picks gradient 2, -0.5 is refused, and
        // not-a-number fails both comparisons. In the refused cases gradient stays null and is
        // pushed like that.
        if (i >= 0 && i < list->count())
            gradient = list->gradient(int(i));
    }
    pdmvPushToolkit(L, gradient, "SgColorGradient");
    return 1;
}

// Tells a script whether two curve data sources lie on the same index object. Indexes that are
// equal in content but distinct objects count as different.
int PdmvWellDisplayBase::checkSharedIndexes(lua_State *L)
{
    if (!PdmvLuaOwnedGlobal::owner(L))
        return luaL_error(L, "CheckSharedIndexes: the display is gone");
    PdmIndex *a = pdmvWellSourceIndex(L, 1);
    PdmIndex *b = pdmvWellSourceIndex(L, 2);
    // The test of a keeps two sources without an index from counting as sharing one, since null
    // equals null.
    lua_pushboolean(L, a && a == b);
    return 1;
}

int PdmvWellDisplayBase::createLineSeriesFillObject(lua_State *L)
{
    PdmvWellDisplayBase *self = static_cast<PdmvWellDisplayBase *>(PdmvLuaOwnedGlobal::owner(L));
    // luaL_error does not come back. Only a plain pointer is alive in this function, so the raise
    // skips no destructor.
    if (!self)
        return luaL_error(L, "CreateLineSeriesFillObject: the display is gone");
    // Lua's own message for a name that is no string.
    luaL_checkstring(L, 1);
    // The helper reports a wrong series by its result and leaves the raising to this function, so
    // its own call stack scope has ended before Lua jumps away.
    if (!pdmvWellMakeFill(L, self->m_display))
        return luaL_error(L, "Série inválida para createLineSeriesFillObject.");
    return 1;
}
