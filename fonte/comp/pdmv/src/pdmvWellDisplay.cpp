/*
 * Runs the display of one well, whose tracks live in a Lua table. Track calls go on to a
 * PdmvWellDisplayBase with kSingleWell as the well; adding, removing and moving are wrapped so
 * that a fixed header is let go before the tracks change and fixed again once the areas are
 * restacked. Signals of the curve groups, the well and the project take curves off the tracks, and
 * bring back the logs noted when the well was removed. In the other direction scripts call the
 * global GetDataSrc, which finds the display through its owner and pushes a data source.
 */
#include "pdmvWellDisplay.h"
#include "pdmvFillInfo.h"

#include <utility>

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvExtendedAxes.h"
#include "pdmvGraphic.h"
#include "pdmvClassDataSrc.h"
#include "pdmvIhcDataSrc.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLogDataSrc.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvLuaOwnedGlobal.h"
#include "pdmvWellDataSrcLua.h"
#include "pdmvMasterAxeLimitsCalculator.h"
#include "pdmvStyleManager.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrack.h"
#include "pdmvTemplateWriter.h"
#include "pdmvTrackState.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgColor.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "unit.h"

#include <QTextStream>

#include <lua.hpp>

#include <cmath>
#include <functional>

namespace {

// Holds the one writer that all displays share, made on first use. The reference lets
// setTemplateWriter replace it in place for later saves.
PdmvWellDisplay::TemplateWriter &templateWriter()
{
    static PdmvWellDisplay::TemplateWriter writer =
        [](PdmvWellDisplay *display, QTextStream &out, const QString &name, const QString &description,
           const QString &imageTag, const QHash<QString, bool> &groups) {
            PdmvTemplateWriter::writeSingleWell(display, out, {name, description, imageTag, groups});
            return true;
        };
    return writer;
}

} // namespace

// Accepts a null table, a null well and null curves. Without a table there is no GetDataSrc global
// and no master axe; without a well no well or project signal is followed.
PdmvWellDisplay::PdmvWellDisplay(PdmvGraphic *host, LuaRef *wellDisplay, const PdmSharedWell &well,
                                 const QList<PdmSharedCurve> &curves, PdmProject *project,
                                 PdmDataManager *dataManager)
    : PdmvDisplay(host, wellDisplay, nullptr), m_well(well), m_curves(curves), m_project(project),
      m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::PdmvWellDisplay");
    m_base.reset(new PdmvWellDisplayBase(wellDisplay, this));
    LuaEnv *env = wellDisplay ? wellDisplay->env() : nullptr;
    // The global carries this display as its owner, and getDataSrc casts the owner back to exactly
    // this type.
    if (env)
        m_getDataSrc.reset(new PdmvLuaOwnedGlobal(env, "GetDataSrc", &getDataSrc, this));
    // The master axe is read from the table's xaxe field, and the destructor does not delete it;
    // the extended axes are made from it just below.
    if (wellDisplay)
        m_masterAxe = static_cast<SgAxe *>(pdmvToolkitField(*wellDisplay, nullptr, "xaxe", "SgAxe"));

    const PdmvExtendedAxes axes = pdmvMakeExtendedAxes(this, m_masterAxe, &m_calculator);
    m_extendedMasterAxe = axes.extended;
    m_extendedHMasterAxe = axes.extendedH;
    m_generalPlotArea = axes.area;
    m_overlayManager.reset(new PdmvDisplayOverlayManager(this));

    // Each group is followed once, however many of its curves were given: three curves out of two
    // groups leave two entries in m_groups and two connections. A second connection to the same
    // group would run curveRemoved twice for one removal. Null groups are never appended, so
    // curveGroupRemoved can use the entries without a test.
    for (const PdmSharedCurve &curve : m_curves) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        if (group && !m_groups.contains(group)) {
            m_groups.append(group);
            connect(group.data(), &PdmCurveGroup::curveRemoved, this, &PdmvWellDisplay::curveRemoved);
        }
    }
    if (m_well) {
        connect(m_well.data(), &PdmWell::curveGroupRemoved, this, &PdmvWellDisplay::curveGroupRemoved);
        connect(m_well.data(), &PdmWell::nameChanged, this, &PdmvWellDisplay::wellNameChanged);
        // The project matters only to a display with a well, as both slots compare the handle's id
        // with that of m_well.
        if (m_project)
        {
            connect(m_project, &PdmProject::wellRemoved, this, &PdmvWellDisplay::wellRemoved);
            connect(m_project, &PdmProject::wellAdded, this, &PdmvWellDisplay::wellAdded);
        }
    }
}

// The pre-draw hook is compared with m_calculator while the calculator still exists. After the
// reset, get() would be null, the test would fail and the canvas would keep a pointer to a deleted
// object.
PdmvWellDisplay::~PdmvWellDisplay()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::~PdmvWellDisplay");
    // The canvas and the Lua state may outlive the display: neither keeps a way back to it.
    if (host() && host()->canvas() && host()->canvas()->preDraw() == m_calculator.get())
        host()->canvas()->setPreDraw(nullptr);
    m_getDataSrc.reset();
    m_calculator.reset();
    m_overlayManager.reset();
    m_base.reset();
    // The two extended axes are deleted here only when there is no general plot area; with one,
    // this destructor leaves them alone. Deleting a null axe does nothing.
    if (!m_generalPlotArea) {
        delete m_extendedMasterAxe;
        delete m_extendedHMasterAxe;
    }
}

// Writes the tracks under prefixes counted from 1, while the loop and the size calls count from 0:
// with two tracks nTrack is 2 and the prefixes are track1_ and track2_.
void PdmvWellDisplay::saveState(QVariantMap &state)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::saveState");
    state.insert(QStringLiteral("tagId"), uint(tagId()));
    // The empty name filters nothing out, and a track of an unregistered kind keeps an empty place
    // in the list. So i is also the index that trackSize and trackAutoSize expect.
    const QList<SharedTrack> tracks = trackListByTemplate(QString());
    state.insert(QStringLiteral("nTrack"), int(tracks.size()));
    for (int i = 0; i < tracks.size(); ++i) {
        const int well = PdmvWellDisplayBase::kSingleWell;
        pdmvWriteTrackState(state, QStringLiteral("track%1_").arg(i + 1), tracks.at(i).data(), m_base->trackSize(well, i),
                            m_base->trackAutoSize(well, i));
    }
    pdmvMarkGradientPositions(state);
    if (styleManager())
        styleManager()->storeStyles();
}

// Uses m_fixedHeader without a test, so it must exist by now: setFixedHeader makes it first, and
// withHeaderRefixed comes here only when the header was already fixed.
void PdmvWellDisplay::fixHeader()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::fixHeader");
    m_fixedHeader->fix();
    // The depth scale is the one column a sideways scroll must not take away, as the headers
    // are kept when scrolling down; only a leading one, so that no column is drawn over another.
    const SharedTrack first = numTracks() > 0 ? track(0) : SharedTrack();
    if (first && first->type() == PdmvTrack::DepthType)
        m_fixedHeader->fixColumn({first->headerArea(), first->subtitleArea(), first->plotArea()});
}

// Puts the graphic's areas in the order the tracks have in the script now, so it must run after
// the script has changed them. Does nothing without a host or a graphic.
void PdmvWellDisplay::stackAreasByTrack()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::stackAreasByTrack");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (!graphic)
        return;
    // What a fresh page makes after the tracks (the overlay over them) stays after them.
    graphic->restackAreas(PdmvTrack::areaGroups(trackListByTemplate(QString())));
}

// Runs a change to the tracks with the header let go, then fixes it again, and hands on the
// change's result. Whether the header was fixed is read beforehand, since unfix() comes before the
// change. The areas are restacked in either case, but the relayout here is done only for a fixed
// header.
template <typename Change> auto PdmvWellDisplay::withHeaderRefixed(Change change)
{
    const bool fixed = fixedHeader();
    if (fixed)
        m_fixedHeader->unfix();
    auto result = change();
    stackAreasByTrack();
    if (fixed) {
        // Fixing comes after the change and the restacking because fixHeader asks for track 0
        // anew: after a move another track may lead, and it may not be a depth track.
        fixHeader();
        if (host())
            host()->relayout();
    }
    return result;
}

void PdmvWellDisplay::trackAreasChanged()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::trackAreasChanged");
    // A fixed header fixes the new header too, or it scrolled away with the tracks.
    withHeaderRefixed([] { return true; });
}

// Asking for the state the header already has ends at once and costs no layout. So does a display
// without a host, which the header object is built from.
void PdmvWellDisplay::setFixedHeader(bool on)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::setFixedHeader");
    if (fixedHeader() == on || !host())
        return;
    // Made at the first switch to fixed and kept after an unfix, so a later switch uses the same
    // object.
    if (!m_fixedHeader)
        m_fixedHeader = std::make_unique<PdmvFixedHeader>(host());
    if (on)
        fixHeader();
    else
        m_fixedHeader->unfix();
    // The raster guides take their place in a new layout.
    host()->relayout();
}

// pos counts from 0. The result is false when the script refuses or its call fails, and the areas
// are restacked and the header fixed again even then.
bool PdmvWellDisplay::addTrack(const QString &kind, int pos)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::addTrack");
    return withHeaderRefixed([&] { return m_base->addTrack(PdmvWellDisplayBase::kSingleWell, kind, pos); });
}

void PdmvWellDisplay::removeTrack(int i)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::removeTrack");
    // withHeaderRefixed stores what the change returns, which a void call would not allow, so this
    // one returns a true that nobody reads.
    withHeaderRefixed([&] {
        m_base->removeTrack(PdmvWellDisplayBase::kSingleWell, i);
        return true;
    });
}

bool PdmvWellDisplay::moveTrack(int from, int to)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::moveTrack");
    return withHeaderRefixed([&] { return m_base->moveTrack(PdmvWellDisplayBase::kSingleWell, from, to); });
}

int PdmvWellDisplay::numTracks()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::numTracks");
    return m_base->numTracks(PdmvWellDisplayBase::kSingleWell);
}

PdmvWellDisplay::SharedTrack PdmvWellDisplay::track(int i)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::track");
    return m_base->track(PdmvWellDisplayBase::kSingleWell, i);
}

QList<PdmvWellDisplay::SharedTrack> PdmvWellDisplay::trackListByTemplate(const QString &name)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::trackListByTemplate");
    return m_base->trackListByTemplate(PdmvWellDisplayBase::kSingleWell, name);
}

QList<PdmvWellDisplay::SharedTrack> PdmvWellDisplay::trackListByType(int typeIndex)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::trackListByType");
    return m_base->trackListByType(PdmvWellDisplayBase::kSingleWell, typeIndex);
}

double PdmvWellDisplay::trackSize(int i)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::trackSize");
    return m_base->trackSize(PdmvWellDisplayBase::kSingleWell, i);
}

void PdmvWellDisplay::setTrackSize(int i, double size)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::setTrackSize");
    m_base->setTrackSize(PdmvWellDisplayBase::kSingleWell, i, size);
}

void PdmvWellDisplay::setDisplayColor(SgColor *color)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::setDisplayColor");
    m_base->setDisplayColor(color);
}

void PdmvWellDisplay::setHeaderColor(SgColor *color)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::setHeaderColor");
    m_base->setHeaderColor(PdmvWellDisplayBase::kSingleWell, color);
}

bool PdmvWellDisplay::showWellName()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::showWellName");
    return m_base->showWellName(PdmvWellDisplayBase::kSingleWell);
}

void PdmvWellDisplay::setShowWellName(bool show)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::setShowWellName");
    m_base->setShowWellName(PdmvWellDisplayBase::kSingleWell, show);
}

// Changes the title but keeps following the well's name. The slots and reloadData use this one;
// going through setTitle would cut the connection at the first rename.
void PdmvWellDisplay::setShownTitle(const QString &title)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::setShownTitle");
    m_base->setTitle(PdmvWellDisplayBase::kSingleWell, title);
}

// A title set from outside stops the well's renames from replacing it, by dropping the connection
// to nameChanged. Without a well there is no connection to drop.
void PdmvWellDisplay::setTitle(const QString &title)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::setTitle");
    setShownTitle(title);
    if (m_well)
        disconnect(m_well.data(), &PdmWell::nameChanged, this, &PdmvWellDisplay::wellNameChanged);
}

// The title is set after the script has loaded its data, so the well's name stands whatever title
// the loading left. Without a well the title becomes empty.
void PdmvWellDisplay::reloadData()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::reloadData");
    m_base->loadData();
    setShownTitle(m_well ? m_well->name() : QString());
}

// Follows display, header and area down from the display's Lua table and stops at the first step
// that is not a table. The result is then null, as it is without a table or a Lua environment.
SgArea *PdmvWellDisplay::headerArea() const
{
    CALL_STACK_SCOPE("PdmvWellDisplay::headerArea");
    LuaRef *table = displayTable();
    LuaEnv *env = table ? table->env() : nullptr;
    if (!env)
        return nullptr;
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    SgArea *area = nullptr;
    table->push();
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "display");
        if (lua_istable(L, -1)) {
            lua_getfield(L, -1, "header");
            if (lua_istable(L, -1)) {
                lua_getfield(L, -1, "area");
                area = pdmvToolkit<SgArea>(L, -1, "SgArea");
            }
        }
    }
    // Between one and four values are on the stack here, depending on how deep the walk went;
    // going back to the saved top removes them all at once.
    lua_settop(L, top);
    return area;
}

void PdmvWellDisplay::removeCurveGroupCurves(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::removeCurveGroupCurves");
    if (!group)
        return;
    // The walk goes over a local copy of the map, so it is not disturbed if the group's own map
    // changes while the curves are taken off.
    const PdmCurveGroup::CurveMap curves = group->curves();
    for (const PdmSharedCurve &curve : curves)
        curveRemoved(curve);
}

// The keys are fixed names that do not depend on the language; the values are translated texts for
// the user.
QMap<QString, QString> PdmvWellDisplay::displayGroups()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::displayGroups");
    QMap<QString, QString> groups;
    groups.insert(QStringLiteral("geochemistry"), tr("Geoquímica"));
    groups.insert(QStringLiteral("petrophysical"), tr("Petrofísica"));
    groups.insert(QStringLiteral("stratigraphy"), tr("Estratigrafia"));
    return groups;
}

// Takes effect for every display, not just one. An empty function makes saveTemplate return false.
void PdmvWellDisplay::setTemplateWriter(const TemplateWriter &writer)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::setTemplateWriter");
    templateWriter() = writer;
}

bool PdmvWellDisplay::saveTemplate(const QString &templateName, const QString &fileName, const QString &description,
                                   const QString &imageTag, const QHash<QString, bool> &displayGroups)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::saveTemplate");
    // A copy, so that replacing the shared writer during a save does not touch the one running.
    // When it is empty, saveFile is not called at all.
    const TemplateWriter writer = templateWriter();
    return writer && PdmvTemplateWriter::saveFile(fileName, [&](QTextStream &out) {
               return writer(this, out, templateName, description, imageTag, displayGroups);
           });
}

// The curve is taken by value: this shared pointer keeps it alive until the tracks have let go of
// it, even if the sender has dropped its own.
void PdmvWellDisplay::curveRemoved(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::curveRemoved");
    m_base->curveRemoved(PdmvWellDisplayBase::kSingleWell, curve);
}

void PdmvWellDisplay::curveGroupRemoved(const PdmCurveGroupHandle &handle)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::curveGroupRemoved");
    // A group that is not loaded here may still be one the display follows.
    PdmSharedCurveGroup group = handle.loadedObject();
    // Runs only when the handle gave no loaded object, and stops at the first group with the same
    // id. When none matches, group stays null and removeCurveGroupCurves returns at once.
    for (int i = 0; !group && i < m_groups.size(); ++i) {
        if (m_groups.at(i)->id() == handle.id())
            group = m_groups.at(i);
    }
    removeCurveGroupCurves(group);
}

// Notes the logs on show, then takes off the curves of all the well's groups. m_well is kept, so
// that wellAdded can recognise the same id when the well comes back.
void PdmvWellDisplay::wellRemoved(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::wellRemoved");
    if (!m_well || handle.id() != m_well->id())
        return;
    // Logs left from an earlier removal would otherwise be added again together with the new ones.
    m_removedLogs.clear();
    const QList<SharedTrack> tracks = trackListByTemplate(QString());
    for (int i = 0; i < tracks.size(); ++i) {
        if (auto *log = qobject_cast<PdmvLogTrack *>(tracks.at(i).data())) {
            // The log is stored with its track's position: one on the third track is kept with 2.
            // This has to come before the groups are removed, as the track's list no longer holds
            // the curve afterwards.
            for (const PdmvCurveDim &shown : log->curveList())
                m_removedLogs.append(qMakePair(i, shown));
        }
    }
    const QList<PdmCurveGroupHandle> groups = m_well->curveGroups();
    for (const PdmCurveGroupHandle &group : groups)
        curveGroupRemoved(group);
    setShownTitle(tr("Vazio"));
}

void PdmvWellDisplay::wellAdded(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::wellAdded");
    if (!m_well || handle.id() != m_well->id())
        return;
    // Takes the list and leaves the member empty, so a second wellAdded with no removal in between
    // adds no log twice.
    const QList<QPair<int, PdmvCurveDim>> logs = std::exchange(m_removedLogs, {});
    const QList<SharedTrack> tracks = trackListByTemplate(QString());
    for (const QPair<int, PdmvCurveDim> &entry : logs) {
        // A log that cannot come back (its track went meanwhile) stays away.
        QString ignored;
        // value() gives an empty pointer for a position past the end, and qobject_cast gives null
        // for that as well as for a track of another kind. Both cases are passed over.
        if (auto *log = qobject_cast<PdmvLogTrack *>(tracks.value(entry.first).data()))
            log->addLog(entry.second.curve, entry.second.dimension, &ignored);
    }
    setShownTitle(m_well->name());
    if (host())
        host()->relayout();
}

void PdmvWellDisplay::wellNameChanged()
{
    CALL_STACK_SCOPE("PdmvWellDisplay::wellNameChanged");
    if (!m_well)
        return;
    setShownTitle(m_well->name());
    if (host())
        host()->refresh(true);
}

// Finds the lithology curve of a display without a well: a numeric curve on an interval index, in
// a group that has no well, with the semantic tag lithologyinternalcode in any mix of cases. The
// first match in the order of m_curves wins; with no match the result is null.
PdmSharedCurve PdmvWellDisplay::wellLessLithologyCurve() const
{
    for (const PdmSharedCurve &curve : m_curves) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        const PdmSharedSemantic semantic = curve ? curve->semantic() : PdmSharedSemantic();
        if (group && !group->well() && group->index() && group->index()->kind() == PdmIndex::IntervalKind
            && curve->type() == PdmCurve::NumericCurveType && semantic
            && semantic->tag().compare(QLatin1String("lithologyinternalcode"), Qt::CaseInsensitive) == 0)
            return curve;
    }
    return PdmSharedCurve();
}

// Serves GetDataSrc in Lua: argument 1 is the source's name, 2 the dimension and 4 a curve id.
// Returns two values on success and a single nil otherwise, so a script can test the first value.
int PdmvWellDisplay::getDataSrc(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvWellDisplay::getDataSrc");
    auto *self = static_cast<PdmvWellDisplay *>(PdmvLuaOwnedGlobal::owner(L));
    const QString name = lua_isstring(L, 1) ? QString::fromUtf8(lua_tostring(L, 1)) : QString();
    // Without a well only a lithology column the display was given can be shown.
    if (!self || name.isEmpty() || (!self->m_well && name != QLatin1String("lito"))) {
        lua_pushnil(L);
        return 1;
    }
    // The dimension is cut towards zero: 2.9 gives 2 and -0.5 gives 0. A missing argument means 0,
    // while infinity, not-a-number or a size from 1e9 up gives -1. The size is tested before the
    // cast because converting a double that does not fit an int is undefined.
    const double dimValue = lua_isnumber(L, 2) ? lua_tonumber(L, 2) : 0.0;
    const int dim = std::isfinite(dimValue) && std::fabs(dimValue) < 1e9 ? int(std::trunc(dimValue)) : -1;
    // A fourth argument: the lithology curve wanted.
    QString curve = lua_type(L, 4) == LUA_TSTRING ? QString::fromUtf8(lua_tostring(L, 4)) : QString();
    // Without a well the only candidate is the given lithology curve. An id in argument 4 must be
    // that curve's own or the answer is nil; with no id the curve is taken as it is.
    if (!self->m_well) {
        const PdmSharedCurve own = self->wellLessLithologyCurve();
        if (!own || (!curve.isEmpty() && curve != own->id().toString())) {
            lua_pushnil(L);
            return 1;
        }
        curve = own->id().toString();
    }
    // Remembered so that anything a failed push left behind is dropped and nil is the only value
    // added.
    const int top = lua_gettop(L);
    if (!pdmvPushWellDataSrc(L, self, self->m_well, self->m_dataManager, name, dim, curve)) {
        lua_settop(L, top);
        lua_pushnil(L);
        return 1;
    }
    return 2;
}
