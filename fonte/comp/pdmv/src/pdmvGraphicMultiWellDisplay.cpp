#include "pdmvGraphic.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "luaVariant.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmfmImageManager.h"
#include "pdmvCanvas.h"
#include "pdmvDialogOpeners.h"
#include "pdmvDisplaySession.h"
#include "pdmvGraphicHelpers.h"
#include "pdmvImageManagerSource.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellStateReader.h"
#include "pdmvStyleManager.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvToolkitLua.h"
#include "pdmvToolkitPool.h"
#include "pdmvWellDisplayBase.h"
#include "pdmvWellTaskManager.h"
#include "sgLuaModule.h"
#include "sgGraphic.h"
#include "sgVectorDataSrc.h"
#include "unit.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QTimerEvent>
#include <QWindow>

#include <lua.hpp>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {
PdmvGraphic::WellOrderChooser &pdmvMwOrderChooser()
{
    static PdmvGraphic::WellOrderChooser chooser;
    return chooser;
}

// display[k] = well (two tables of one state).
void pdmvMwSetElement(const LuaRef &display, int k, const LuaRef &well)
{
    CALL_STACK_SCOPE("pdmvMwSetElement");
    lua_State *L = display.env()->state();
    display.push();
    well.push();
    lua_rawseti(L, -2, k);
    lua_pop(L, 1);
}

// to[name] = from[name]; from[name] = nil when moved.
void pdmvMwCopyField(const LuaRef &from, const LuaRef &to, const char *name, bool moved)
{
    CALL_STACK_SCOPE("pdmvMwCopyField");
    lua_State *L = from.env()->state();
    to.push();
    from.push();
    lua_getfield(L, -1, name);
    lua_setfield(L, -3, name);
    if (moved) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 2);
}

// "GetWellPosDataSrc": the position data source of the display being built (upvalue 2; the
// host, upvalue 1, is only carried). Never raises.
int pdmvMwGetWellPosDataSrc(lua_State *L)
{
    void *source = lua_touserdata(L, lua_upvalueindex(2));
    if (!source || !pdmvPushToolkit(L, static_cast<SgVectorDataSrc *>(source), "SgVectorDataSrc"))
        lua_pushnil(L);
    else
        // The session's pool deletes it: given to the host, no owner-taking call nor `delete`
        // takes it (a second push finds it given already).
        sgLuaHostTakes(L, -1);
    return 1;
}

// What the well tables of the display table ask for, in halves of a track's budget: two for each
// track (and each well's depth track with plain data), one for each curve of a track.
int pdmvMwBudgetShares(lua_State *L, const LuaRef &display, int wells)
{
    CALL_STACK_SCOPE("pdmvMwBudgetShares");
    const int top = lua_gettop(L);
    display.push();
    lua_getfield(L, -1, "includeDepthTrack");
    const int depth = lua_toboolean(L, -1) ? 1 : 0;
    lua_pop(L, 1);
    qint64 shares = 0;
    for (int k = 1; k <= wells; ++k) {
        lua_rawgeti(L, -1, k);
        if (lua_istable(L, -1)) {
            const int tracks = int(lua_objlen(L, -1));
            shares += 2 * (qint64(tracks) + depth);
            for (int t = 1; t <= tracks; ++t) {
                lua_rawgeti(L, -1, t);
                if (lua_istable(L, -1)) {
                    lua_getfield(L, -1, "curves");
                    if (lua_istable(L, -1))
                        shares += qint64(lua_objlen(L, -1));
                    lua_pop(L, 1);
                }
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    return int(qMin<qint64>(shares, 2 * qint64(PdmvGraphic::kMaxBudgetTracks)));
}

// The function below it called from inside the run: while a run ends on its budget its functions
// still see it (the run's flags are gone once it is over), so the display can say what ended it.
// Upvalue 1: where to say it. The error goes on as it came.
int pdmvMwCallBudgeted(lua_State *L)
{
    auto *overBudget = static_cast<bool *>(lua_touserdata(L, lua_upvalueindex(1)));
    const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
    if (status == 0)
        return lua_gettop(L);
    const LuaEnv *env = LuaEnv::fromState(L);
    if (overBudget && ((env && env->isAborting()) || status == LUA_ERRMEM))
        *overBudget = true;
    return lua_error(L);
}

// The budget's ceiling (0: the default's).
qint64 pdmvMwCeilingInstructions = 0;
size_t pdmvMwCeilingMemory = 0;
// The wait before a run's box (0: the default's).
int pdmvMwProgressAfterMs = 0;

// The machine's memory in bytes (0 when unknown).
size_t pdmvMwMachineMemory()
{
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return size_t(pages) * size_t(pageSize);
#endif
    return 0;
}

// A correlation's build or first load that runs long shows a box with "Cancelar", served from the
// script's count hook (at most every kProgressIntervalMs). While it is up the box alone is served:
// the input reaches it alone (nobody closes the viewer under the build), and the other windows'
// repaints and timers wait for the run's end (drawn from inside the hook, a display's sources
// would run the state again outside its budget), as do deferred deletes (a page deleted under
// its build would close the running state); its Cancel stops the run at once. Queued calls
// cannot be held back: a modal box one of them opens above it is served as the box is, or it
// could never be answered and the run would wait on it for ever.
class PdmvMwRunProgress : public QObject
{
public:
    PdmvMwRunProgress(LuaEnv *env, int wells)
        : m_env(env), m_life(env->life()), m_wells(wells), m_previous(env->runProgress()),
          m_previousData(env->runProgressData())
    {
        m_clock.start();
        env->setRunProgress(&PdmvMwRunProgress::serve, this);
    }
    ~PdmvMwRunProgress() override
    {
        // A failed build dropped its state with its environment.
        if (const std::shared_ptr<LuaEnvLife> life = m_life.lock(); life && life->env == m_env)
            m_env->setRunProgress(m_previous, m_previousData);
        if (m_filtering)
            QCoreApplication::instance()->removeEventFilter(this);
        delete m_box;
        // What waited comes now.
        for (const QPointer<QObject> &object : m_deletes)
            if (object)
                object->deleteLater();
        for (const auto &timer : m_timers)
            if (timer.first)
                QCoreApplication::postEvent(timer.first, new QTimerEvent(timer.second));
        if (m_repaint)
            for (QWidget *top : QApplication::topLevelWidgets())
                top->update();
    }
    PdmvMwRunProgress(const PdmvMwRunProgress &) = delete;
    PdmvMwRunProgress &operator=(const PdmvMwRunProgress &) = delete;
    bool cancelled() const { return m_cancelled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_box || inBox(watched))
            return false;
        const QEvent::Type type = event->type();
        if (pdmvMwIsInput(type))
            return true;
        switch (type) {
        case QEvent::DeferredDelete:
            if (std::find(m_deletes.begin(), m_deletes.end(), watched) == m_deletes.end())
                m_deletes.emplace_back(watched);
            return true;
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::Paint:
        case QEvent::Expose:
        case QEvent::LayoutRequest:
            m_repaint = true;
            return true;
        case QEvent::Timer: {
            // Animations (the box's busy bar among them) go on.
            if (watched->inherits("QUnifiedTimer") || watched->inherits("QAnimationDriver"))
                return false;
            const std::pair<QPointer<QObject>, int> timer(watched, static_cast<QTimerEvent *>(event)->timerId());
            if (std::find(m_timers.begin(), m_timers.end(), timer) == m_timers.end())
                m_timers.push_back(timer);
            return true;
        }
        default:
            return false;
        }
    }

private:
    static bool pdmvMwIsInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
        case QEvent::Close:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
    // The box, its children and window, and the objects they own (its timers); likewise a modal
    // box opened above it.
    bool inBox(QObject *object) const
    {
        QWidget *above = QApplication::activeModalWidget();
        if (above == m_box)
            above = nullptr;
        if (auto *window = qobject_cast<QWindow *>(object))
            return window == m_box->windowHandle() || (above && window == above->windowHandle());
        for (QObject *o = object; o; o = o->parent())
            if (o == m_box || o == above)
                return true;
        return false;
    }
    static void serve(void *data) { static_cast<PdmvMwRunProgress *>(data)->pump(); }
    void pump()
    {
        // No call-stack scope: called from the count hook.
        if (m_cancelled || !qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        const qint64 now = m_clock.elapsed();
        if (now - m_pumpedAt < PdmvGraphic::kProgressIntervalMs)
            return;
        m_pumpedAt = now;
        if (!m_box) {
            if (now < (pdmvMwProgressAfterMs > 0 ? pdmvMwProgressAfterMs : PdmvGraphic::kProgressAfterMs))
                return;
            m_box = new QProgressDialog(PdmvGraphic::tr("Montando a correlação de %1 poços...").arg(m_wells),
                                        PdmvGraphic::tr("Cancelar"), 0, 0, QApplication::activeWindow());
            m_box->setWindowModality(Qt::ApplicationModal);
            m_box->setAutoClose(false);
            m_box->setAutoReset(false);
            m_box->setMinimumDuration(0);
            QObject::connect(m_box, &QProgressDialog::canceled, this, [this]() {
                m_cancelled = true;
                m_env->requestStop();
            });
            QCoreApplication::instance()->installEventFilter(this);
            m_filtering = true;
            m_box->show();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    LuaEnv *m_env;
    std::weak_ptr<LuaEnvLife> m_life;
    int m_wells;
    LuaEnv::RunProgress m_previous;
    void *m_previousData;
    QElapsedTimer m_clock;
    qint64 m_pumpedAt = 0;
    QPointer<QProgressDialog> m_box;
    std::vector<std::pair<QPointer<QObject>, int>> m_timers;
    std::vector<QPointer<QObject>> m_deletes;
    bool m_repaint = false;
    bool m_filtering = false;
    bool m_cancelled = false;
};

// A run of the correlation's script (the function and its arguments on the stack) under the
// display's budget: the state's own and more for each track and curve asked for, up to the
// ceiling; a limit that is off stays off.
bool pdmvMwRunInBudget(LuaEnv *env, int nArgs, int nResults, int shares, bool *overBudget, QString *errorText)
{
    CALL_STACK_SCOPE("pdmvMwRunInBudget");
    lua_State *L = env->state();
    const qint64 instructions = env->instructionLimit();
    const size_t memory = env->memoryLimit();
    const PdmvGraphic::Budget budget = PdmvGraphic::correlationBudget(instructions, memory, shares);
    env->setInstructionLimit(budget.instructions);
    env->setMemoryLimit(budget.memory);
    lua_pushlightuserdata(L, overBudget);
    lua_pushcclosure(L, &pdmvMwCallBudgeted, 1);
    lua_insert(L, -(nArgs + 2));
    const bool ok = luaProtectedCall(env, nArgs + 1, nResults, errorText);
    env->setInstructionLimit(instructions);
    env->setMemoryLimit(memory);
    return ok;
}

// The well's datum for one curve: the work datum of its index's well, else measured data.
PdmDepthVisualizationMode pdmvMwCurveDatum(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmvMwCurveDatum");
    PdmDepthVisualizationMode datum(PdmDepthVisualizationMode::MeasuredData, false);
    const PdmSharedCurveGroup group = index ? index->group() : PdmSharedCurveGroup();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    PdmDepthVisualizationMode own;
    if (well && well->workDatum(&own))
        datum = own;
    return datum;
}

// The unit of a curve's index when it can be shown (numeric or interval, with values); false
// otherwise.
bool pdmvMwIndexUnit(const PdmSharedIndex &index, Unit *unit)
{
    CALL_STACK_SCOPE("pdmvMwIndexUnit");
    if (!index || index->numValues() <= 0)
        return false;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
        *unit = numeric->unit();
        return true;
    }
    if (auto *intervals = qobject_cast<PdmIntervalIndex *>(index.data())) {
        *unit = intervals->unit();
        return true;
    }
    return false;
}
} // namespace

void PdmvGraphic::setProgressAfter(int ms)
{
    CALL_STACK_SCOPE("PdmvGraphic::setProgressAfter");
    pdmvMwProgressAfterMs = ms;
}

void PdmvGraphic::setBudgetCeiling(qint64 instructions, size_t memory)
{
    CALL_STACK_SCOPE("PdmvGraphic::setBudgetCeiling");
    pdmvMwCeilingInstructions = instructions;
    pdmvMwCeilingMemory = memory;
}

PdmvGraphic::Budget PdmvGraphic::correlationBudget(qint64 instructions, size_t memory, int shares)
{
    CALL_STACK_SCOPE("PdmvGraphic::correlationBudget");
    Budget budget;
    budget.instructions = instructions;
    budget.memory = memory;
    shares = qBound(0, shares, 2 * kMaxBudgetTracks);
    if (instructions > 0) {
        const qint64 asked = instructions + qint64(shares) * (kTrackInstructions / 2);
        const qint64 ceiling =
            qMax(instructions, pdmvMwCeilingInstructions > 0 ? pdmvMwCeilingInstructions : kMaxBudgetInstructions);
        budget.instructions = qMin(asked, ceiling);
        budget.capped = asked > ceiling;
        budget.widthFits = instructions + qint64(shares) * (kTrackInstructions / 10) <= ceiling;
    }
    if (memory > 0) {
        const size_t asked = memory + size_t(shares) * (kTrackMemory / 2);
        size_t ceiling = pdmvMwCeilingMemory > 0 ? pdmvMwCeilingMemory : kMaxBudgetMemory;
        if (const size_t machine = pdmvMwMachineMemory() / 16)
            ceiling = qMin(ceiling, machine);
        ceiling = qMax(memory, ceiling);
        budget.memory = qMin(asked, ceiling);
        budget.capped = budget.capped || asked > ceiling;
        budget.widthFits = budget.widthFits && memory + size_t(shares) * (kTrackMemory / 4) <= ceiling;
    }
    return budget;
}

bool PdmvGraphic::callMultiDisplay(const QVariantList &arguments, int shares, bool *overBudget, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::callMultiDisplay");
    lua_State *L = m_luaEnv->state();
    lua_getglobal(L, "MultiDisplay");
    const bool present = lua_isfunction(L, -1);
    lua_pop(L, 1);
    // Without the function the call tells so in its own words.
    if (!present)
        return m_luaEnv->callFunctionWith(QStringLiteral("MultiDisplay"), arguments, 1, errorText);
    lua_getglobal(L, "MultiDisplay");
    for (const QVariant &argument : arguments)
        m_luaEnv->pushVariant(argument);
    return pdmvMwRunInBudget(m_luaEnv, int(arguments.size()), 1, shares, overBudget, errorText);
}

void PdmvGraphic::setWellOrderChooser(const WellOrderChooser &chooser)
{
    CALL_STACK_SCOPE("PdmvGraphic::setWellOrderChooser");
    pdmvMwOrderChooser() = chooser;
}

bool PdmvGraphic::chooseWellOrder(QList<PdmSharedWell> *wells)
{
    CALL_STACK_SCOPE("PdmvGraphic::chooseWellOrder");
    if (pdmvMwOrderChooser()) {
        pdmvMwOrderChooser()(wells);
        return true;
    }
    // Without the dialog the wells keep the order they came in.
    if (const auto &open = pdmvDialogOpeners().wellOrder)
        return open(wells, QApplication::activeWindow());
    return true;
}

void PdmvGraphic::screenWellCurves(QList<PdmSharedCurve> *own, QList<PdmSharedCurve> *widened, Unit *depthUnit,
                                   PdmDepthVisualizationMode *datum)
{
    CALL_STACK_SCOPE("PdmvGraphic::screenWellCurves");
    const PdmDepthVisualizationMode measured(PdmDepthVisualizationMode::MeasuredData, false);
    for (int i = 0; i < own->size();) {
        const PdmSharedCurve curve = own->at(i);
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        Unit unit;
        bool keep = pdmvMwIndexUnit(index, &unit);
        // Units that do not convert (a time index after a length one) cannot share the axis.
        if (keep && !unit.symbol().isEmpty()) {
            if (depthUnit->symbol().isEmpty())
                *depthUnit = unit;
            else if (!depthUnit->canConvertTo(unit))
                keep = false;
        }
        if (!keep) {
            own->removeAt(i);
            widened->removeAll(curve);
            continue;
        }
        // The first well datum other than the default one holds for the whole display.
        const PdmDepthVisualizationMode curveDatum = pdmvMwCurveDatum(index);
        if (*datum == measured && curveDatum != measured)
            *datum = curveDatum;
        ++i;
    }
}

bool PdmvGraphic::multiWellDataToLua(const LuaRef &well, const QList<PdmSharedCurve> &curves,
                                     const QStringList &markerEntries, const QStringList &layerEntries,
                                     const Unit &depthUnit, const PdmDepthVisualizationMode &datum,
                                     PdmDataManager *dataManager, PdmLayerManager *layerManager,
                                     const PdmSharedWell &shownWell, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::multiWellDataToLua");
    // Results of basin models are never shown as data.
    QList<PdmSharedCurve> shown = curves;
    for (int i = shown.size() - 1; i >= 0; --i) {
        const PdmSharedCurveGroup group = shown.at(i) ? shown.at(i)->group() : PdmSharedCurveGroup();
        if (group && group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid())
            shown.removeAt(i);
    }
    return wellDataToLua(well, shown, depthUnit, datum, dataManager, layerManager, errorText, markerEntries,
                         layerEntries, shownWell);
}

bool PdmvGraphic::readMultiWellState(const QVariantMap &state, const LuaRef &display, MultiWellBuild *build,
                                     const QList<PdmSharedCurve> &curves, PdmDataManager *dataManager,
                                     PdmLayerManager *layerManager, const PdmDepthVisualizationMode &workDatum,
                                     PdmfmImageManager *imageManager, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::readMultiWellState");
    const PdmvImageManagerSource<PdmfmImageManager> images(imageManager);
    PdmvMultiWellStateReader::Input input;
    input.wells = build->wells;
    input.curves = curves;
    input.dataManager = dataManager;
    input.layerManager = layerManager;
    input.images = imageManager ? &images : nullptr;
    input.workDatum = workDatum;
    PdmvMultiWellStateReader::Output out;
    const bool read = PdmvMultiWellStateReader::read(this, state, display, input, &out);
    // Each well table is titled with its well's name, as from plain data.
    lua_State *L = m_luaEnv->state();
    const int top = lua_gettop(L);
    display.push();
    for (int k = 0; k < out.wells.size(); ++k) {
        lua_rawgeti(L, -1, k + 1);
        if (lua_istable(L, -1) && out.wells.at(k)) {
            const QByteArray name = out.wells.at(k)->name().toUtf8();
            lua_pushlstring(L, name.constData(), size_t(name.size()));
            lua_setfield(L, -2, "title");
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    build->wells = out.wells;
    build->tagId = out.tagId;
    build->positions = out.positions;
    build->start = out.startPos;
    build->stop = out.stopPos;
    build->layersOver = out.layerOverVisibleTypes;
    build->layersBetween = out.layerBetweenVisibleTypes;
    build->markersOver = out.markerOverVisibleTypes;
    build->markersBetween = out.markerBetweenVisibleTypes;
    build->transparency = out.layerTransparency;
    if (errorText)
        *errorText = out.message;
    return read;
}

void PdmvGraphic::regularWellPositions(int count, QList<double> *positions, double *start, double *stop)
{
    CALL_STACK_SCOPE("PdmvGraphic::regularWellPositions");
    PdmvMultiWellDisplay::regularPositions(count, positions, start, stop);
}

bool PdmvGraphic::multiWellTables(const QList<PdmSharedWell> &wells, const QHash<PdmWell *, QList<PdmSharedCurve>> &byWell,
                                  QList<PdmSharedCurve> *widened, QMultiMap<PdmSharedWell, QString> *markers,
                                  QMultiMap<PdmSharedWell, QString> *layers, const QString &templatePath,
                                  const LuaRef &display, MultiWellBuild *build, PdmDataManager *dataManager,
                                  PdmLayerManager *layerManager, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::multiWellTables");
    Unit depthUnit;
    PdmDepthVisualizationMode datum(PdmDepthVisualizationMode::MeasuredData, false);
    // The wells shown grow with the well tables (a well left out never skips the next one).
    QList<PdmSharedWell> shown;
    for (const PdmSharedWell &well : wells) {
        LuaStackGuard guard(m_luaEnv);
        const LuaRef table = LuaRef::createTable(m_luaEnv);
        QList<PdmSharedCurve> own;
        if (byWell.contains(well.data())) {
            own = byWell.value(well.data());
        } else if (!markers->contains(well) && !layers->contains(well)) {
            pdmvAppendDefaultWellCurves(well, &own);
            // Nothing chosen: the default curves, and a marker and a layer column showing every type.
            markers->insert(well, QString());
            layers->insert(well, QString());
        }
        const QStringList wellMarkers = markers->values(well);
        const QStringList wellLayers = layers->values(well);
        const bool unitChosen = !depthUnit.symbol().isEmpty();
        screenWellCurves(&own, widened, &depthUnit, &datum);
        // The display's depths are in the unit the first shown index's styles ask for, the one
        // the style manager gives the sources once it is attached: a well in feet seen first
        // would otherwise leave the axis in feet under sources in metres.
        if (!unitChosen && !depthUnit.symbol().isEmpty() && !own.isEmpty()) {
            const PdmSharedCurveGroup group = own.first()->group();
            const Unit styled = pdmvStyledDepthUnit(group ? group->index() : PdmSharedIndex(), depthUnit, dataManager);
            if (!styled.symbol().isEmpty())
                depthUnit = styled;
        }
        if (depthUnit.symbol().isEmpty() && (!markers->isEmpty() || !layers->isEmpty()))
            depthUnit = Unit(QStringLiteral("m"));
        if (own.isEmpty() && markers->isEmpty() && layers->isEmpty())
            continue;
        QString reason;
        bool read = false;
        if (!templatePath.isEmpty()) {
            read = multiWellTemplateToLua(templatePath, table, own, depthUnit, dataManager, &reason);
            // What the reader lent to Lua lives as long as the session.
            for (QObject *object : takeReaderObjects())
                toolkitPool()->adopt(object);
        } else {
            read = multiWellDataToLua(table, own, wellMarkers, wellLayers, depthUnit, datum, dataManager,
                                      layerManager, well, &reason);
        }
        if (!read || table.length() == 0) {
            if (errorText && !reason.isEmpty() && errorText->isEmpty())
                *errorText = reason;
            continue;
        }
        if (!templatePath.isEmpty()) {
            pdmvMwCopyField(table, display, "displayColor", true);
            if (table.getField("masterAxeFormat").isValid())
                display.setField("masterAxeFormat", table.getField("masterAxeFormat").toString());
        }
        table.setField("title", well->name());
        shown << well;
        pdmvMwSetElement(display, int(shown.size()), table);
    }
    build->wells = shown;
    // The unit the sources give the depths in, for the depth axes' text (each well's own index
    // unit may differ).
    if (!depthUnit.symbol().isEmpty())
        display.setField("depthUnit", depthUnit.symbol());
    return !shown.isEmpty();
}

QSharedPointer<PdmvMultiWellDisplay> PdmvGraphic::createMultiWellDisplay(
    const QList<PdmSharedWell> &wells, const QList<PdmSharedSection> &sections, const QList<PdmSharedCurve> &curves,
    const QMultiMap<PdmSharedWell, QString> &markers, const QMultiMap<PdmSharedWell, QString> &layers,
    const QVariantMap &state, const QString &displayType, const PdmSharedProject &project,
    PdmDataManager *dataManager, PdmMarkerManager *markerManager, const QString &templatePath,
    PdmfmImageManager *imageManager, PdmDepthVisualizationMode *datum, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createMultiWellDisplay");
    if (refusedWhileBuilding(errorText))
        return {};
    const QScopedValueRollback<bool> building(m_building, true);
    QString error;
    // The display shown now keeps working until the new one has been finished.
    const std::shared_ptr<PdmvDisplaySession> previous = m_session;
    PdmvCanvasPreDraw *previousPreDraw = m_canvas ? m_canvas->preDraw() : nullptr;
    SgVectorDataSrc *previousPositions = m_wellPosDataSrc;
    m_creationCancelled = false;
    // What an earlier reading left (its sources may be gone) is no template of this display.
    takeTemplateStyles();
    auto fail = [&](const QString &message) {
        m_wellPosDataSrc = previousPositions;
        restoreSession(previous, previousPreDraw);
        if (errorText)
            *errorText = message;
        return QSharedPointer<PdmvMultiWellDisplay>();
    };
    const auto tooWide = [](int wellCount) {
        return tr("A correlação de %1 poços excede o tempo e a memória que uma exibição pode usar: "
                  "escolha menos poços ou menos curvas.")
            .arg(wellCount);
    };
    if (wells.isEmpty() && curves.isEmpty() && markers.isEmpty() && layers.isEmpty())
        return fail(QString());
    if (datum && state.contains(QStringLiteral("datum"))) {
        QDataStream stream(state.value(QStringLiteral("datum")).toByteArray());
        stream.setVersion(QDataStream::Qt_4_8);
        PdmDepthVisualizationMode mode;
        stream >> mode;
        if (stream.status() == QDataStream::Ok)
            *datum = mode;
    }
    // Each well once, in the order given.
    MultiWellBuild build;
    for (const PdmSharedWell &well : wells) {
        if (well && !build.wells.contains(well))
            build.wells << well;
    }
    if (build.wells.isEmpty())
        return fail(tr("Poço não encontrado."));
    if (!loadDisplayScript(QStringLiteral("displayFunctions.lua"), &error))
        return fail(error);
    PdmLayerManager *layerManager = markerManager ? markerManager->layerManager() : nullptr;
    // The curves by well, in the order given.
    QHash<PdmWell *, QList<PdmSharedCurve>> byWell;
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        const PdmSharedWell well = group ? group->well() : PdmSharedWell();
        if (well && !byWell[well.data()].contains(curve))
            byWell[well.data()].append(curve);
    }
    if (sections.isEmpty() && state.isEmpty() && build.wells.size() >= 2 && !chooseWellOrder(&build.wells)) {
        m_creationCancelled = true;
        return fail(QString());
    }
    // The given curves and every curve of the wells' groups, once each.
    QList<PdmSharedCurve> widened;
    for (const PdmSharedCurve &curve : curves) {
        if (curve && !widened.contains(curve))
            widened << curve;
    }
    for (const PdmSharedWell &well : build.wells)
        pdmvAppendWellCurves(well, &widened);
    if (!loadCurveValues(widened, &error))
        return fail(error);
    // The stack guard must be gone before a failure drops the new state.
    QSharedPointer<PdmvMultiWellDisplay> display;
    QString failure;
    int shares = 0;
    // A build or load that runs long shows a box whose Cancel ends it, the page as it was.
    PdmvMwRunProgress progress(m_luaEnv, int(build.wells.size()));
    // A run that ends on its budget is the script's failure, told as a single-well display tells
    // it, unless the shipped script's work at that width would not fit the ceiling.
    const auto overBudgetText = [&](int wellCount, const QString &scriptText) {
        if (!correlationBudget(m_luaEnv->instructionLimit(), m_luaEnv->memoryLimit(), shares).widthFits)
            return tooWide(wellCount);
        return scriptText.isEmpty() ? tooWide(wellCount) : scriptText;
    };
    const bool built = [&]() {
        LuaStackGuard guard(m_luaEnv);
        lua_State *L = m_luaEnv->state();
        const LuaRef table = LuaRef::createTable(m_luaEnv);
        if (!state.isEmpty()) {
            QString reason;
            if (!readMultiWellState(state, table, &build, widened, dataManager, layerManager,
                                    datum ? *datum : PdmDepthVisualizationMode(), imageManager, &reason)
                || build.wells.isEmpty()) {
                failure = reason.isEmpty() ? tr("Nenhum dado visualizável encontrado") : reason;
                return false;
            }
        } else {
            QMultiMap<PdmSharedWell, QString> markerEntries = markers;
            QMultiMap<PdmSharedWell, QString> layerEntries = layers;
            QString reason;
            if (!multiWellTables(build.wells, byWell, &widened, &markerEntries, &layerEntries, templatePath, table,
                                 &build, dataManager, layerManager, &reason)) {
                failure = tr("Nenhum dado visualizável encontrado");
                return false;
            }
            if (templatePath.isEmpty())
                table.setField("includeDepthTrack", true);
            regularWellPositions(int(build.wells.size()), &build.positions, &build.start, &build.stop);
            table.setField("displayPositionType", QStringLiteral("regular"));
        }
        const int n = int(build.wells.size());
        // The position data source lives with the session (its pool deletes it after the state).
        auto *xs = new std::vector<double>();
        for (int i = 0; i < n; ++i)
            xs->push_back(i < build.positions.size() ? build.positions.at(i) : 0.0);
        auto *positionSource = toolkitPool()->adopt(new SgVectorDataSrc(
            "posDataSrc", xs, std::string(), new std::vector<double>(size_t(n), 0.0), std::string(), true, true,
            false, 0.0, true));
        positionSource->dataChanged();
        m_wellPosDataSrc = positionSource;
        lua_pushlightuserdata(L, this);
        lua_pushlightuserdata(L, positionSource);
        lua_pushcclosure(L, &pdmvMwGetWellPosDataSrc, 2);
        lua_setglobal(L, "GetWellPosDataSrc");
        const LuaRef positions = LuaRef::createTable(m_luaEnv);
        for (int i = 0; i < n; ++i)
            positions.setIndex(i + 1, xs->at(size_t(i)));
        // The position unit is never handed on (a state's one included); a null text would be nil.
        const QString noUnit(QLatin1String(""));
        const QVariantList arguments{n, QVariant::fromValue(LuaTable(table)), build.start, build.stop,
                                     QVariant::fromValue(LuaTable(positions)), noUnit};
        bool overBudget = false;
        shares = pdmvMwBudgetShares(L, table, n);
        if (!callMultiDisplay(arguments, shares, &overBudget, &error) || !lua_istable(L, -1)) {
            if (progress.cancelled())
                failure.clear();
            else if (overBudget)
                failure = overBudgetText(n, error);
            else
                failure = error.isEmpty() ? tr("Nenhum dado visualizável encontrado") : error;
            return false;
        }
        LuaRef *object = new LuaRef(m_luaEnv, -1, true);
        relayout();
        giveGraphicToCanvas();
        display.reset(new PdmvMultiWellDisplay(this, object, build.wells, project.data(), dataManager, sections));
        display->setSession(m_session);
        display->setImageManager(imageManager);
        const bool fromTemplate = state.isEmpty() && !templatePath.isEmpty();
        if (fromTemplate && table.getField("masterAxeFormat").isValid())
            build.masterAxeFormat = table.getField("masterAxeFormat").toString();
        return true;
    }();
    if (!built) {
        m_creationCancelled = progress.cancelled();
        return fail(failure);
    }
    int tagId = build.tagId;
    display->setReadsUnnumberedStyles(tagId > 0);
    if (tagId <= 0) {
        const QSharedPointer<PdmIdGenerator> ids = dataManager ? dataManager->idGenerator() : nullptr;
        tagId = ids ? ids->next(QStringLiteral("DISPLAY")) : 0;
    }
    display->setTagId(tagId);
    // The styles of the display's data objects are its own: its tag is unique in the project.
    display->setDisplayNumber(unsigned(qMax(0, tagId)));
    if (!attachChangeStack(display.data(), &error)
        || !attachStyleManager(display.data(), layerManager, imageManager, &error)) {
        display.reset();
        return fail(error);
    }
    display->setDisplayTypeName(displayType);
    display->setLayerOverVisibleTypes(build.layersOver);
    display->setLayerBetweenVisibleTypes(build.layersBetween);
    display->setMarkerOverVisibleTypes(build.markersOver);
    display->setMarkerBetweenVisibleTypes(build.markersBetween);
    display->setLayerTransparency(build.transparency);
    // The tracks were built before the style manager: it now takes their curves, each index once
    // (every attachment updates every index binding, and each update asks for all the tracks of
    // all the wells several times). The tracks stay as they are meanwhile: the manager reads each
    // well's once for all the attachments. What the state or the template gave the axes (their
    // backup axes, the fixed scales) stays: the state of a correlation keeps it with its axes.
    if (PdmvStyleManager *styles = display->styleManager()) {
        QList<PdmvMultiWellDisplay::SharedTrack> logs;
        for (int w = 0; w < display->numWells(); ++w)
            logs << display->trackListByType(w, PdmvTrack::LogType);
        styles->attachShownCurves(logs, true, takeTemplateStyles());
    }
    // Column tracks (markers, layers, lithology...) read their sources from the display, which
    // answers only now that it has its style manager. Their load is the display's too: its cost
    // grows with the tracks as the build's, and a load cut short, by its budget or by the script's
    // own error, would leave wells without data: refused as the build is. A later load (a
    // refresh) is only logged, as a single-well display's is.
    bool loadOverBudget = false;
    bool loadFailed = false;
    QString loadFailure;
    if (LuaRef *object = display->base() ? display->base()->wellDisplay() : nullptr) {
        LuaStackGuard guard(m_luaEnv);
        if (object->prepareMethodCall("loadData", &loadFailure))
            loadFailed = !pdmvMwRunInBudget(m_luaEnv, 1, 0, shares, &loadOverBudget, &loadFailure);
        else
            qDebug().noquote() << loadFailure;
    }
    if (loadFailed) {
        const int n = display->numWells();
        display.reset();
        m_creationCancelled = progress.cancelled();
        if (m_creationCancelled)
            return fail(QString());
        if (loadOverBudget)
            return fail(overBudgetText(n, loadFailure));
        return fail(loadFailure.isEmpty() ? tr("Nenhum dado visualizável encontrado") : loadFailure);
    }
    // Pictures the script showed from a saved state: on the master axis as placed ones are.
    display->addShownImageScaleSeries();
    auto *tasks = new PdmvWellTaskManager(this, display.data());
    m_graphic->setTaskManager(tasks);
    display->setTaskManager(tasks);
    if (tasks->trackTask())
        tasks->trackTask()->setMultiWellDisplay(display);
    if (!build.masterAxeFormat.isEmpty())
        display->setMasterAxeFormat(build.masterAxeFormat);
    if (errorText)
        errorText->clear();
    return display;
}
