/*
 * Keeps a track of curve logs whose axes, series and grids are held by a Lua table and changed by
 * that table's own methods. Queries read the table's fields afresh, with no cache on the C++ side.
 * To add logs, a data source is built for each curve dimension and passed to the script; sources
 * that no series took are then deleted, and new axes get titles. Other edits find the log's
 * position in the track and call the script method of the same purpose. Positions and value axes
 * count from 0 in C++ and from 1 in Lua.
 */
#include "pdmvLogTrack.h"

#include "pdmvDisplay.h"
#include "pdmvFillInfo.h"
#include "pdmvLogDataSrc.h"
#include "pdmvStyleManager.h"
#include "pdmvToolkitLua.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmStyle.h"
#include "pdmStyleSemantic.h"
#include "pdmWell.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGrid.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLuaModule.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPolygon.h"
#include "sgSeries.h"

#include <QDebug>

#include <lua.hpp>

#include <algorithm>

namespace {

// Pushes a source made for the script. It is a fresh object: the toolkit module's Lua side keeps
// the addresses of the objects its owners hold, and a source freed with its series (from C++,
// out of the module's sight) leaves its address marked; a new source at that address would be
// refused as "already belongs to another object".
void pdmvLogTrackPushSource(lua_State *L, PdmvLogDataSrc *source)
{
    // The pointer is converted to the base type once, and that same address goes to both calls.
    // With several base classes it may differ from the address of the PdmvLogDataSrc itself, so
    // marking one and pushing the other would not match.
    SgDataSrc *data = source;
    sgLuaFreshObject(L, data);
    pdmvPushToolkit(L, data, "SgDataSrc");
}

// The semantic's tag, empty without one.
QString pdmvLogTrackTag(const PdmSharedCurve &curve)
{
    const PdmSharedSemantic semantic = curve ? curve->semantic() : PdmSharedSemantic();
    return semantic ? semantic->tag() : QString();
}

// The digits that the curve's semantic style sets; -1 when it sets none.
int pdmvLogTrackDigits(const PdmSharedCurve &curve)
{
    const PdmSharedSemantic semantic = curve ? curve->semantic() : PdmSharedSemantic();
    if (!semantic)
        return -1;
    PdmStyleSemantic style(semantic, nullptr);
    int level = -1;
    const QVariant value = style.indexedAttributeValue(PdmStyle::DimensionDigits, &level);
    bool ok = false;
    const int digits = value.toInt(&ok);
    // A value found at the built-in level counts as not set, just like one that isn't a number.
    // Both give -1, and addLog then leaves the axe's number format alone.
    return ok && level != PdmStyle::BuiltInLevel ? digits : -1;
}

// Expects the table on top of the stack. After the push the table sits at -2, and lua_setfield
// pops the value, so the table is on top again for the next key.
void pdmvLogTrackSetNumber(lua_State *L, const char *key, double value)
{
    lua_pushnumber(L, value);
    lua_setfield(L, -2, key);
}

// Same stack rule as for numbers. Lua copies the bytes, so the local array may go once the push is
// done.
void pdmvLogTrackSetText(lua_State *L, const char *key, const QString &value)
{
    const QByteArray text = value.toUtf8();
    lua_pushlstring(L, text.constData(), size_t(text.size()));
    lua_setfield(L, -2, key);
}

// The header the track's logs made or gave back (the title and the axes header take each other's
// place) is drawn at the track's place among the display's areas, as a display built anew has it.
class PdmvLogTrackHeaderWatch
{
public:
    // The header present at construction is the reference, so the watch has to be declared before
    // the script is called.
    explicit PdmvLogTrackHeaderWatch(const PdmvLogTrack *track) : m_track(track), m_header(track->headerArea()) {}
    // Runs on every way out of the caller, early returns included, and after the axes were titled.
    // The display is told only if the header area is now another object.
    ~PdmvLogTrackHeaderWatch()
    {
        if (m_track->display() && m_track->headerArea() != m_header)
            m_track->display()->trackAreasChanged();
    }
    // A copy would report the same header change a second time.
    PdmvLogTrackHeaderWatch(const PdmvLogTrackHeaderWatch &) = delete;
    PdmvLogTrackHeaderWatch &operator=(const PdmvLogTrackHeaderWatch &) = delete;

private:
    const PdmvLogTrack *m_track;
    // Only compared with the present header and never dereferenced, so it doesn't matter whether
    // the old area still exists.
    SgArea *m_header;
};

} // namespace

PdmvLogTrack::PdmvLogTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvLogTrack::PdmvLogTrack");
}

PdmvLogTrack::~PdmvLogTrack()
{
    CALL_STACK_SCOPE("PdmvLogTrack::~PdmvLogTrack");
}

// Counts the entries of the table's "yaxe" array. A missing Lua object, environment or array
// counts as 0, so loops over the axes simply do nothing.
int PdmvLogTrack::numYAxes() const
{
    CALL_STACK_SCOPE("PdmvLogTrack::numYAxes");
    LuaRef *track = luaObject();
    if (!track || !track->env())
        return 0;
    // Puts the stack back on each return below, which is why the values pushed here are never
    // popped by hand.
    LuaStackGuard guard(track->env());
    lua_State *L = track->env()->state();
    track->push();
    if (!lua_istable(L, -1))
        return 0;
    lua_getfield(L, -1, "yaxe");
    return lua_istable(L, -1) ? int(lua_objlen(L, -1)) : 0;
}

SgAxe *PdmvLogTrack::yAxe(int i) const
{
    CALL_STACK_SCOPE("PdmvLogTrack::yAxe");
    LuaRef *track = luaObject();
    if (!track || !track->env() || i < 0)
        return nullptr;
    LuaStackGuard guard(track->env());
    lua_State *L = track->env()->state();
    track->push();
    if (!lua_istable(L, -1))
        return nullptr;
    lua_getfield(L, -1, "yaxe");
    if (!lua_istable(L, -1))
        return nullptr;
    // Lua arrays start at 1: value axe 0 is yaxe[1], value axe 2 is yaxe[3].
    lua_rawgeti(L, -1, i + 1);
    return pdmvToolkit<SgAxe>(L, -1, "SgAxe");
}

int PdmvLogTrack::yAxeIndex(SgAxe *axe) const
{
    CALL_STACK_SCOPE("PdmvLogTrack::yAxeIndex");
    if (!axe)
        return -1;
    const int n = numYAxes();
    for (int i = 0; i < n; ++i) {
        if (yAxe(i) == axe)
            return i;
    }
    return -1;
}

// Gives the axe number that the script's axe commands use: 0 for the index axe, then 1 for the
// first value axe, 2 for the second. A null axe, or one the track doesn't have, gives 0 too.
int PdmvLogTrack::axeIndex(SgAxe *axe)
{
    CALL_STACK_SCOPE("PdmvLogTrack::axeIndex");
    if (axe && axe == xAxe())
        return 0;
    const int i = yAxeIndex(axe);
    return i >= 0 ? i + 1 : 0;
}

// The order matters: value axes in turn, and within each its series in turn. Every position sent
// to the script is an index into this list plus one. With two series on the first axe and one on
// the second, the latter's series has index 2 and is sent as 3.
QList<SgSeries *> PdmvLogTrack::logSeries() const
{
    CALL_STACK_SCOPE("PdmvLogTrack::logSeries");
    QList<SgSeries *> out;
    const int n = numYAxes();
    for (int i = 0; i < n; ++i) {
        if (SgAxe *axe = yAxe(i)) {
            for (SgSeries *series : axe->series())
                out << series;
        }
    }
    return out;
}

// -1 for null and for a series that is on none of the value axes; callers use it to drop commands
// for foreign series.
int PdmvLogTrack::seriesIndex(SgSeries *series) const
{
    CALL_STACK_SCOPE("PdmvLogTrack::seriesIndex");
    return series ? int(logSeries().indexOf(series)) : -1;
}

QList<PdmvCurveDim> PdmvLogTrack::curveList() const
{
    CALL_STACK_SCOPE("PdmvLogTrack::curveList");
    QList<PdmvCurveDim> out;
    for (SgSeries *series : logSeries()) {
        auto *source = dynamic_cast<PdmvLogDataSrc *>(series->data());
        // Series fed by another kind of source have no curve to list.
        if (!source)
            continue;
        const PdmvCurveDim log{source->curve(), source->dimension()};
        // A curve dimension drawn by several series is listed once, at the place of its first
        // series. An index into this list is therefore not a log position.
        if (!out.contains(log))
            out << log;
    }
    return out;
}

// Finds the first series that draws this dimension of the curve. The index counts all series,
// those with other kinds of source included, so it agrees with seriesIndex and can be sent to the
// script. A null curve matches nothing.
int PdmvLogTrack::logPosition(const PdmSharedCurve &curve, int dimension) const
{
    CALL_STACK_SCOPE("PdmvLogTrack::logPosition");
    const QList<SgSeries *> series = logSeries();
    for (int i = 0; i < series.size(); ++i) {
        auto *source = dynamic_cast<PdmvLogDataSrc *>(series.at(i)->data());
        if (source && curve && source->curve() == curve && source->dimension() == dimension)
            return i;
    }
    return -1;
}

SgPlotArea *PdmvLogTrack::plotArea() const
{
    CALL_STACK_SCOPE("PdmvLogTrack::plotArea");
    return static_cast<SgPlotArea *>(fieldObject(nullptr, "plotArea", "SgPlotArea"));
}

// The flag is set to false whatever the grid, so a caller can use it without initialising it; only
// vGrid can answer true.
SgGrid *PdmvLogTrack::hGrid(bool *onRegularAxe) const
{
    CALL_STACK_SCOPE("PdmvLogTrack::hGrid");
    if (onRegularAxe)
        *onRegularAxe = false;
    return static_cast<SgGrid *>(fieldObject(nullptr, "hGrid", "SgGrid"));
}

SgGrid *PdmvLogTrack::vGrid(bool *onRegularAxe) const
{
    CALL_STACK_SCOPE("PdmvLogTrack::vGrid");
    auto *grid = static_cast<SgGrid *>(fieldObject(nullptr, "vGrid", "SgGrid"));
    if (onRegularAxe) {
        SgPlotArea *area = plotArea();
        *onRegularAxe = grid && area && grid->axe() && grid->axe() == area->yRegularAxe();
    }
    return grid;
}

// Builds the source of one curve dimension, with the index in the display's working unit. The
// caller owns the result until a series takes it, and must pass it to releaseUnused after the
// script call. Null means the curve was refused, with the reason in error if one was asked for.
PdmvLogDataSrc *PdmvLogTrack::makeSource(const PdmSharedCurve &curve, int dimension, QString *error) const
{
    CALL_STACK_SCOPE("PdmvLogTrack::makeSource");
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    PdmvStyleManager *styles = display() ? display()->styleManager() : nullptr;
    if (styles && !styles->isIndexCompatible(index)) {
        if (error)
            *error = tr("Unidade de índice incompatível com o display");
        return nullptr;
    }
    const Unit unitX = styles ? styles->indexWorkUnit() : Unit();
    PdmvLogDataSrc *source = PdmvLogDataSrc::create(curve, dimension, display() ? display()->host() : nullptr,
                                                    unitX, Unit(), PdmDepthVisualizationMode(1, false), error);
    // The display hears of the curve only once a source exists, so refused curves aren't reported
    // as shown.
    if (source && display())
        display()->curveShown(curve);
    return source;
}

// Deletes the sources that ended up in no series. It looks at what the axes really hold and not at
// the script's answer, because a call that failed halfway may already have attached some of them.
// Pointers in the list may dangle afterwards.
void PdmvLogTrack::releaseUnused(const QList<PdmvLogDataSrc *> &sources) const
{
    CALL_STACK_SCOPE("PdmvLogTrack::releaseUnused");
    QList<SgSeries *> taken = logSeries();
    // The index axe is searched as well: a source used only by a series there would otherwise be
    // deleted while still in use.
    if (SgAxe *axe = xAxe()) {
        for (SgSeries *series : axe->series())
            taken << series;
    }
    for (PdmvLogDataSrc *source : sources) {
        const bool used = std::any_of(taken.begin(), taken.end(), [source](SgSeries *series) {
            return series->data() == static_cast<SgPointDataSrc *>(source);
        });
        if (!used)
            delete source;
    }
}

void PdmvLogTrack::titleValueAxes(int from)
{
    CALL_STACK_SCOPE("PdmvLogTrack::titleValueAxes");
    // The value axes the script appended carry the names of their logs and the unit their
    // values are drawn in ("RES (2) (ohm.m)"), as the style manager titles them.
    const int n = numYAxes();
    // Starting at the count taken before the script call leaves the older axes' titles alone: with
    // 2 axes before and 3 now, only index 2 is titled.
    for (int i = std::max(from, 0); i < n; ++i) {
        SgAxe *axe = yAxe(i);
        if (!axe || axe->series().empty())
            continue;
        // The first series names the whole axe, even if the axe holds more.
        if (auto *source = dynamic_cast<PdmvLogDataSrc *>(axe->series().front()->data())) {
            QString title = QString::fromStdString(source->name());
            const QString symbol = static_cast<const PdmvDataSrcInterface *>(source)->unitY().symbol();
            if (!symbol.isEmpty())
                title += QStringLiteral(" (%1)").arg(symbol);
            setLogAxeTitle(axe, title);
        }
    }
}

// Titles the index axe only when it holds exactly the logs just added, which means it had none
// before. Adding one log to a track with two makes 3 series against 1 expected, so a title already
// there is kept.
void PdmvLogTrack::titleIndexAxis(int logsExpected)
{
    CALL_STACK_SCOPE("PdmvLogTrack::titleIndexAxis");
    SgAxe *axe = xAxe();
    if (axe && int(axe->series().size()) == logsExpected)
        setLogAxeTitle(axe, tr("Indice"));
}

// Adds one curve dimension and returns whether the script took it. The steps depend on their
// order: count the axes, call the script, free the source if refused, then title and format what
// was appended.
bool PdmvLogTrack::addLog(const PdmSharedCurve &curve, int dimension, QString *error)
{
    CALL_STACK_SCOPE("PdmvLogTrack::addLog");
    const PdmvLogTrackHeaderWatch header(this);
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (!env)
        return false;
    PdmvLogDataSrc *source = makeSource(curve, dimension, error);
    if (!source)
        return false;
    // Read before the call, since afterwards the new axes can't be told from the old ones.
    const int axesBefore = numYAxes();
    bool ok = false;
    QString text;
    {
        LuaStackGuard guard(env);
        lua_State *L = env->state();
        QString message;
        if (!luaObject()->prepareMethodCall("addLog", &message)) {
            qDebug().noquote() << message;
        } else {
            pdmvLogTrackPushSource(L, source);
            lua_pushinteger(L, dimension);
            const QByteArray id = curve->id().toString().toUtf8();
            lua_pushstring(L, id.constData());
            const QByteArray tag = pdmvLogTrackTag(curve).toUtf8();
            // A curve without a semantic sends an empty string, not nil.
            lua_pushstring(L, tag.constData());
            // Five arguments: the track itself, put there by prepareMethodCall, and the four
            // pushed above. The two results are the success flag at -2 and the message at -1.
            if (!luaProtectedCall(env, 5, 2, &message)) {
                qDebug().noquote() << message;
            } else {
                ok = lua_toboolean(L, -2) != 0;
                // Copied into a QString here because the Lua string is only certain to live while
                // it is on the stack.
                if (!ok)
                    text = lua_isstring(L, -1) ? QString::fromUtf8(lua_tostring(L, -1)) : QString();
            }
        }
    }
    if (!ok) {
        // Runs after the block above has ended, so the pushed values are off the Lua stack before
        // the source may be deleted.
        releaseUnused({source});
        if (!text.isEmpty() && error)
            *error = text;
        return false;
    }
    titleIndexAxis(1);
    titleValueAxes(axesBefore);
    const int digits = pdmvLogTrackDigits(curve);
    // The last value axe is taken as that of the new log. With no value axes this asks for index
    // -1, which yAxe answers with null.
    SgAxe *valueAxe = yAxe(numYAxes() - 1);
    if (digits >= 0 && valueAxe) {
        // Only the "%1" is replaced and the first percent sign stays: 2 digits give "%2v".
        const QString format = QStringLiteral("%%1v").arg(digits);
        setLogAxeFormat(valueAxe, format);
        setLogAxeTipFormat(valueAxe, format);
    }
    return true;
}

// Adds all dimensions of the curves in a single script call and returns how many logs the script
// took, which may be fewer than were offered.
int PdmvLogTrack::addLogs(const QList<PdmSharedCurve> &curves, QString *error)
{
    CALL_STACK_SCOPE("PdmvLogTrack::addLogs");
    const PdmvLogTrackHeaderWatch header(this);
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (curves.isEmpty() || !env)
        return 0;
    // Three parallel lists: entry k of each describes the same log. They grow together, and only
    // when a source was made, so a refused dimension leaves no gap.
    QList<PdmvLogDataSrc *> sources;
    QList<int> dimensions;
    QList<PdmSharedCurve> owners;
    for (const PdmSharedCurve &curve : curves) {
        auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
        // A curve with several dimensions gives one log for each; a plain curve gives one, with
        // dimension 0.
        const int count = multiple ? multiple->dimensions() : 1;
        for (int d = 0; d < count; ++d) {
            // Refused curves are skipped without a message.
            if (PdmvLogDataSrc *source = makeSource(curve, d, nullptr)) {
                sources << source;
                dimensions << d;
                owners << curve;
            }
        }
    }
    if (sources.isEmpty())
        return 0;
    const int axesBefore = numYAxes();
    int taken = 0;
    bool called = false;
    QString text;
    {
        LuaStackGuard guard(env);
        lua_State *L = env->state();
        QString message;
        if (!luaObject()->prepareMethodCall("addLogs", &message)) {
            qDebug().noquote() << message;
        } else {
            lua_newtable(L);
            lua_newtable(L);
            lua_newtable(L);
            lua_newtable(L);
            // The table made last is on top, so the script receives sources, dimensions, tags and
            // ids in that order. The absolute indices stay valid while values are pushed in the
            // loop, which negative ones would not.
            const int ids = lua_gettop(L), tags = ids - 1, dims = ids - 2, srcs = ids - 3;
            for (int k = 0; k < sources.size(); ++k) {
                pdmvLogTrackPushSource(L, sources.at(k));
                lua_rawseti(L, srcs, k + 1);
                lua_pushinteger(L, dimensions.at(k));
                lua_rawseti(L, dims, k + 1);
                const QByteArray tag = pdmvLogTrackTag(owners.at(k)).toUtf8();
                lua_pushstring(L, tag.constData());
                lua_rawseti(L, tags, k + 1);
                lua_pushnumber(L, double(owners.at(k)->id().value()));
                lua_rawseti(L, ids, k + 1);
            }
            if (!luaProtectedCall(env, 5, 2, &message)) {
                qDebug().noquote() << message;
            } else {
                called = true;
                taken = int(lua_tointeger(L, -2));
                text = lua_isstring(L, -1) ? QString::fromUtf8(lua_tostring(L, -1)) : QString();
            }
        }
    }
    // Also done when the call failed, as nothing else frees the sources. From here on only the
    // size of the list may be used, not its pointers.
    releaseUnused(sources);
    if (!called)
        return 0;
    // The message is passed on only if some log was left out; when all were taken, error stays
    // untouched.
    if (taken != sources.size() && error)
        *error = text;
    titleIndexAxis(taken);
    titleValueAxes(axesBefore);
    return taken;
}

// Calls a script method that takes a log's position first, then the extra arguments, and returns
// its boolean answer. False also covers a log the track doesn't have, in which case the script
// isn't called, and a call that failed.
bool PdmvLogTrack::logCommand(const char *method, const PdmSharedCurve &curve, int dimension, const QVariantList &more)
{
    CALL_STACK_SCOPE("PdmvLogTrack::logCommand");
    const int position = logPosition(curve, dimension);
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (position < 0 || !env)
        return false;
    LuaStackGuard guard(env);
    QVariantList args{position + 1};
    args << more;
    QString message;
    if (!luaObject()->callMethodWith(method, args, 1, &message)) {
        qDebug().noquote() << message;
        return false;
    }
    // The answer is still on the Lua stack, so it has to be read before the guard goes out of
    // scope.
    return lua_toboolean(env->state(), -1) != 0;
}

bool PdmvLogTrack::removeLog(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmvLogTrack::removeLog");
    const PdmvLogTrackHeaderWatch header(this);
    return logCommand("removeLog", curve, dimension, {});
}

bool PdmvLogTrack::moveLog(const PdmSharedCurve &curve, int dimension, int to)
{
    CALL_STACK_SCOPE("PdmvLogTrack::moveLog");
    // The target goes unchanged, as for the display's moveTrack.
    return logCommand("moveLog", curve, dimension, {to});
}

void PdmvLogTrack::clearData()
{
    CALL_STACK_SCOPE("PdmvLogTrack::clearData");
    const PdmvLogTrackHeaderWatch header(this);
    command("clearLogs", {});
}

// Replaces the track's logs by the well's curves that match the tags in the table's "data" field.
// Everything that can fail before the replacement (no tags, no matching curve, data that won't
// load) returns with the present logs still in place.
void PdmvLogTrack::addData(PdmSharedWell well)
{
    CALL_STACK_SCOPE("PdmvLogTrack::addData");
    LuaRef *track = luaObject();
    if (!well || !track || !track->env())
        return;
    QStringList tags;
    bool multi = false;
    {
        LuaStackGuard guard(track->env());
        lua_State *L = track->env()->state();
        track->push();
        if (!lua_istable(L, -1))
            return;
        lua_getfield(L, -1, "data");
        if (!lua_istable(L, -1))
            return;
        // The flag is a named key of the same table whose array part lists the tags.
        lua_getfield(L, -1, "multi");
        multi = lua_toboolean(L, -1) != 0;
        lua_pop(L, 1);
        const int n = int(lua_objlen(L, -1));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, -1, i);
            if (lua_isstring(L, -1))
                tags << QString::fromUtf8(lua_tostring(L, -1));
            // Brings the "data" table back to the top for the next lua_rawgeti.
            lua_pop(L, 1);
        }
    }
    // The well's own curves tell the semantic of each tag: a catalogue has one per tag.
    QList<PdmSharedCurve> wellCurves;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        if (const PdmSharedCurveGroup group = handle.data())
            wellCurves << group->curveList();
    }
    QList<PdmSharedCurve> curves;
    for (const QString &wanted : std::as_const(tags)) {
        // Both sides are trimmed and lowered, so " GR " in the table finds a semantic tagged "gr".
        const QString tag = wanted.trimmed().toLower();
        PdmSharedSemantic semantic;
        for (const PdmSharedCurve &curve : std::as_const(wellCurves)) {
            const PdmSharedSemantic candidate = curve->semantic();
            if (candidate && candidate->tag().trimmed().toLower() == tag) {
                // The first curve with the tag decides the semantic; the search that follows then
                // goes by semantic and no longer by text.
                semantic = candidate;
                break;
            }
        }
        if (semantic)
            well->findCurvesBySemantic(semantic, &curves, !multi);
    }
    if (curves.isEmpty())
        return;
    // All curves and their indexes are loaded before anything is cleared. One failure gives up the
    // whole change, so the track is never left emptied by a well that can't be read.
    for (const PdmSharedCurve &curve : std::as_const(curves)) {
        QString error;
        const PdmSharedCurveGroup group = curve->group();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (!curve->loadData(&error) || (index && !index->loadData(&error)))
            return;
    }
    clearData();
    QString dropped;
    addLogs(curves, &dropped);
}

// For script methods that take a log's position first and whose answer isn't needed. A series
// outside the track is ignored.
void PdmvLogTrack::positionCommand(const char *method, SgSeries *series, const QVariantList &more)
{
    CALL_STACK_SCOPE("PdmvLogTrack::positionCommand");
    const int position = seriesIndex(series);
    if (position < 0)
        return;
    QVariantList args{position + 1};
    args << more;
    command(method, args);
}

// Shared by the log and grid pen methods: the first argument is a 1-based log position for the
// former and the vertical flag for the latter. It is sent unchecked, so callers must validate a
// position themselves.
void PdmvLogTrack::penCommand(const char *method, const QVariant &first, SgPen *pen, bool flag)
{
    CALL_STACK_SCOPE("PdmvLogTrack::penCommand");
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    QString message;
    if (!luaObject()->prepareMethodCall(method, &message)) {
        qDebug().noquote() << message;
        return;
    }
    env->pushVariant(first);
    pdmvPushToolkit(env->state(), pen, "SgPen");
    lua_pushboolean(env->state(), flag);
    // Four arguments: the track, the first value, the pen and the flag.
    if (!luaProtectedCall(env, 4, 0, &message))
        qDebug().noquote() << message;
}

void PdmvLogTrack::setLogDisplayType(SgSeries *series, int plotType)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setLogDisplayType");
    positionCommand("setLogDisplayType", series, {plotType});
}

void PdmvLogTrack::setLogLineStyle(SgSeries *series, SgPen *pen, bool flag)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setLogLineStyle");
    const int position = seriesIndex(series);
    if (position >= 0)
        penCommand("setLogLineStyle", position + 1, pen, flag);
}

void PdmvLogTrack::setLogMarkerStyle(SgSeries *series, SgPen *pen, SgBrush *brush, int markType, double size,
                                     int n, bool flag)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setLogMarkerStyle");
    const int position = seriesIndex(series);
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (position < 0 || !env)
        return;
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    QString message;
    if (!luaObject()->prepareMethodCall("setLogMarkerStyle", &message)) {
        qDebug().noquote() << message;
        return;
    }
    lua_pushinteger(L, position + 1);
    pdmvPushToolkit(L, pen, "SgPen");
    pdmvPushToolkit(L, brush, "SgBrush");
    lua_pushinteger(L, markType);
    lua_pushnumber(L, size);
    lua_pushinteger(L, n);
    lua_pushboolean(L, flag);
    // Eight arguments: the track and the seven pushed above. Their order is the script method's
    // parameter order, so a new one needs its push and this count changed together.
    if (!luaProtectedCall(env, 8, 0, &message))
        qDebug().noquote() << message;
}

void PdmvLogTrack::setLogInterpMode(SgSeries *series, bool on)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setLogInterpMode");
    positionCommand("setLogInterpMode", series, {on});
}

void PdmvLogTrack::setLogClassifyMode(SgSeries *series, bool on)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setLogClassifyMode");
    positionCommand("setLogClassifyMode", series, {on});
}

void PdmvLogTrack::setLogClassifyFilter(SgSeries *series, const QString &filter)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setLogClassifyFilter");
    positionCommand("setLogClassifyFilter", series, {filter});
}

// Turns the fill description into a Lua table for the script. Keys that don't apply are left out,
// so the script reads them as nil.
void PdmvLogTrack::setLogFillStyle(SgSeries *series, const PdmvFillInfo &fill, bool flag)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setLogFillStyle");
    const int position = seriesIndex(series);
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (position < 0 || !env)
        return;
    // Stays -1 unless the fill goes to another curve of this track, and then no "fillCurIndex" is
    // written.
    int curPosition = -1;
    if (fill.mode == SgLineSeriesFillObject::FILL_CUR && fill.cur) {
        curPosition = seriesIndex(fill.cur);
        // Filled against a series of another track: nothing the script could draw.
        if (curPosition < 0)
            return;
    }
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    QString message;
    if (!luaObject()->prepareMethodCall("setLogFillStyle", &message)) {
        qDebug().noquote() << message;
        return;
    }
    lua_pushinteger(L, position + 1);
    lua_newtable(L);
    pdmvLogTrackSetNumber(L, "fillMode", fill.mode);
    if (fill.mode == 3)
        pdmvLogTrackSetNumber(L, "fillAxe", fill.userAxe);
    if (curPosition >= 0)
        pdmvLogTrackSetNumber(L, "fillCurIndex", curPosition + 1);
    // A range of 0 to 0 counts as no range and is not sent. Either end differing from 0 is enough
    // to send both: 0 to 50 goes as rangeFirst 0 and rangeLast 50.
    if (fill.rangeMin != 0 || fill.rangeMax != 0) {
        pdmvLogTrackSetNumber(L, "rangeFirst", fill.rangeMin);
        pdmvLogTrackSetNumber(L, "rangeLast", fill.rangeMax);
    }
    pdmvLogTrackSetNumber(L, "rangeFilter", fill.filter);
    // Without a filter no comparison values are sent. The second value is added only for the
    // between filter, and the curve to compare only if there is one.
    if (fill.filter != SgLineSeriesFillObject::FILTER_ALL) {
        pdmvLogTrackSetNumber(L, "rangeVal1", fill.filterValue1);
        if (fill.filter == SgLineSeriesFillObject::FILTER_BETWEEN)
            pdmvLogTrackSetNumber(L, "rangeVal2", fill.filterValue2);
        if (fill.filterCurve) {
            pdmvLogTrackSetText(L, "rangeCurId", fill.filterCurve->id().toString());
            pdmvLogTrackSetNumber(L, "rangeCurDim", fill.filterDim);
        }
    }
    pdmvLogTrackSetNumber(L, "styleMode", fill.styleMode);
    // The brush is pushed above the table, then stored in it by the next line, which leaves the
    // table on top again.
    pdmvPushToolkit(L, fill.brush, "SgBrush");
    lua_setfield(L, -2, "styleBrush");
    if (fill.styleMode == PdmvFillInfo::ColorScaleStyle) {
        pdmvLogTrackSetNumber(L, "styleGradient", fill.gradientIndex);
        pdmvLogTrackSetNumber(L, "styleMin", fill.stylerMin);
        pdmvLogTrackSetNumber(L, "styleMax", fill.stylerMax);
        if (fill.stylerCurve) {
            pdmvLogTrackSetText(L, "styleCurId", fill.stylerCurve->id().toString());
            pdmvLogTrackSetNumber(L, "styleCurDim", fill.stylerDim);
        }
    }
    lua_pushboolean(L, flag);
    if (!luaProtectedCall(env, 4, 0, &message))
        qDebug().noquote() << message;
}

// The axe goes by its number from axeIndex: 0 for the index axe, 1 and up for the value axes.
void PdmvLogTrack::setLogAxeBackup(SgAxe *axe, bool hasBackup, double left, double right)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setLogAxeBackup");
    command("setLogAxeBackup", {axeIndex(axe), hasBackup, left, right});
}

void PdmvLogTrack::setGridVisible(bool vertical, bool visible)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setGridVisible");
    command("setGridVisible", {vertical, visible});
}

void PdmvLogTrack::setGridMajorLineStyle(bool vertical, SgPen *pen, bool flag)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setGridMajorLineStyle");
    penCommand("setGridMajorLineStyle", vertical, pen, flag);
}

void PdmvLogTrack::setGridMinorLineStyle(bool vertical, SgPen *pen, bool flag)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setGridMinorLineStyle");
    penCommand("setGridMinorLineStyle", vertical, pen, flag);
}

void PdmvLogTrack::setGridStep(bool vertical, double majorStep, double minorStep)
{
    CALL_STACK_SCOPE("PdmvLogTrack::setGridStep");
    command("setGridStep", {vertical, majorStep, minorStep});
}

// Finds the smallest box around the polygon's points. Returns false for a null polygon, a missing
// or disabled source, or no readable point, and then leaves the outputs untouched. Each output
// pointer may be null if that limit isn't wanted.
bool pdmvPolygonBounds(SgPolygon *polygon, double *xMin, double *xMax, double *yMin, double *yMax)
{
    CALL_STACK_SCOPE("pdmvPolygonBounds");
    SgPointDataSrc *source = polygon ? polygon->data() : nullptr;
    int first = 0, last = -1;
    if (!source || !source->enabled() || !source->currentDomainLimits(&first, &last))
        return false;
    bool any = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // The limits may come in either order, and both ends are included: first 7 and last 3 visits
    // points 3 to 7.
    for (int i = std::min(first, last); i <= std::max(first, last); ++i) {
        double x = 0, y = 0;
        if (!source->values(i, &x, &y))
            continue;
        // The first readable point sets all four limits. Starting from 0 would pull the box to the
        // origin: x values of 5 and 9 must give 5 to 9, not 0 to 9.
        if (!any) {
            x0 = x1 = x;
            y0 = y1 = y;
            any = true;
        } else {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (!any)
        return false;
    if (xMin)
        *xMin = x0;
    if (xMax)
        *xMax = x1;
    if (yMin)
        *yMin = y0;
    if (yMax)
        *yMax = y1;
    return true;
}
