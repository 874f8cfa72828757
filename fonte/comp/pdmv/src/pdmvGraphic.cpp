/*
 * Builds a page's display from a Lua script: a script function returns a table, and a maker turns
 * that table into the display object. Loading creates a PdmvDisplaySession that holds the graphic
 * and the sandboxed Lua state. The host keeps raw pointers into that session and shares it with
 * the finished display, so either of them may let go first. The create methods differ in their
 * script arguments, maker and last step, and all go through buildDisplay. The static Lua functions
 * at the end let a script load modules and hand toolkit objects to the session.
 */
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvPlotDisplay.h"
#include "pdmCurveGroup.h"
#include "pdmvAxeController.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvMultiCrossPlotSelectTasks.h"
#include "pdmvSavedTaskZoom.h"
#include "pdmvMultiWellPositionAxe.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "luaSandbox.h"
#include "pdmvCanvas.h"
#include "pdmvChangeStack.h"
#include "pdmvDisplay.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplaySession.h"
#include "pdmvInit.h"
#include "pdmvLuaOwnedGlobal.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStateBlob.h"
#include "pdmvStyleManager.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvToolkitLua.h"
#include "qtBusyProgressBar.h"
#include "sgFont.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgDataSrc.h"
#include "sgGraphic.h"
#include "sgLineSeriesFillObject.h"
#include "sgStyle.h"
#include "sgLuaModule.h"
#include "sgPainter.h"

#include <memory>
#include <QColor>
#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <QScrollBar>

#include <new>

const char *const PdmvGraphic::kIhcOrigin = "ihcorigin";
const char *const PdmvGraphic::kIhcSample = "ihcsample";
const char *const PdmvGraphic::kIhcType = "ihctype";
const char *const PdmvGraphic::kMarkerData = "markerdata";
const char *const PdmvGraphic::kLayerData = "layerdata";

namespace {
// One maker for the whole process, held in a function-local static so that it exists at the first
// call, whatever the order of static initialisation. While it is empty, buildDisplay falls back to
// defaultTaskManager.
PdmvGraphic::TaskManagerMaker &pdmvTaskManagerMaker()
{
    static PdmvGraphic::TaskManagerMaker maker;
    return maker;
}

// Also process-wide and built at first use. An empty hook is skipped by loadDisplayScript.
std::function<void(LuaEnv *)> &pdmvScriptStateHook()
{
    static std::function<void(LuaEnv *)> hook;
    return hook;
}

// Registry key of the table of modules already required in a state.
const char pdmvRequiredKey = 0;

// Reads a track script for ConfigRequire and pushes its chunk, or pushes the message and
// returns false. Every C++ object of the work ends here, before the caller may raise.
bool pdmvLoadConfigModule(lua_State *L, const QString &folder, const char *name)
{
    CALL_STACK_SCOPE("pdmvLoadConfigModule");
    // Letters, digits and underscores with at most one slash between two parts: "gamma" and
    // "tracks/gamma" match, while "../gamma", "a/b/c" and "gamma.lua" do not. The suffix is added
    // below, so a script gives the name without it.
    static const QRegularExpression moduleName(QStringLiteral("^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)?$"));
    const QString text = QString::fromUtf8(name ? name : "");
    // An empty folder is refused too, since the path built from it would start at the root: "" and
    // "gamma" would give "/gamma.lua". A null name became an empty text above and fails the
    // pattern.
    if (folder.isEmpty() || !moduleName.match(text).hasMatch()) {
        lua_pushstring(L, QCoreApplication::translate("Pdmv", "Script '%1' não encontrado!").arg(text).toUtf8().constData());
        return false;
    }
    QFile file(folder + QLatin1Char('/') + text + QStringLiteral(".lua"));
    if (!file.open(QIODevice::ReadOnly)) {
        lua_pushstring(L, QCoreApplication::translate("Pdmv", "Script '%1' não encontrado!").arg(text).toUtf8().constData());
        return false;
    }
    const QByteArray code = file.readAll();
    // Lua 5.1 does not verify bytecode.
    if (code.startsWith(LUA_SIGNATURE)) {
        lua_pushfstring(L, "%s: binary chunk refused", name);
        return false;
    }
    // The leading "@" tells Lua that the chunk name is a file name, so error messages and
    // tracebacks show the path and line in place of a piece of the source.
    const QByteArray chunk = "@" + file.fileName().toUtf8();
    return LuaEnv::loadBuffer(L, code.constData(), size_t(code.size()), chunk.constData()) == 0;
}

// The histogram's and the box plot's script makes the two axis controllers for the chart and
// hands them to no owner (an axis area only uses its controller): the display's session takes
// them from the moment the table is back, so that they are deleted once, after the graphic,
// whether the display is built, refused or closed in any order. Lua no longer collects them and
// a script's `delete` of them is refused.
void pdmvSessionTakesAxeControllers(PdmvDisplaySession *session, LuaEnv *env, const LuaRef &table)
{
    CALL_STACK_SCOPE("pdmvSessionTakesAxeControllers");
    if (!session || !env)
        return;
    // The two naming pairs cover the tables of the different chart kinds. A field that yields no
    // controller is skipped, so a table may carry just one pair.
    for (const char *field : {"hAxeController", "vAxeController", "xAxeController", "yAxeController"}) {
        auto *controller = static_cast<SgAxeController *>(pdmvToolkitField(table, nullptr, field, "SgAxeController"));
        if (!controller)
            continue;
        // Lua gives up the controller before the pool adopts it, so at no moment do both the
        // collector and the pool count it as theirs to delete.
        sgLuaHostOwns(env->state(), controller);
        session->pool()->adopt(controller);
    }
}
} // namespace

PdmvGraphic::PdmvGraphic(PdmvCanvas *canvas) : m_canvas(canvas)
{
    CALL_STACK_SCOPE("PdmvGraphic::PdmvGraphic");
}

// Takes the inner canvas as well, so a host on a scroll canvas has both pointers set. With a null
// argument both stay null, which giveGraphicToCanvas, relayout and refresh allow for.
PdmvGraphic::PdmvGraphic(PdmvScrollCanvas *scrollCanvas)
    : m_canvas(scrollCanvas ? scrollCanvas->canvas() : nullptr), m_scrollCanvas(scrollCanvas)
{
    CALL_STACK_SCOPE("PdmvGraphic::PdmvGraphic");
    if (m_scrollCanvas)
        m_scrollCanvas->verticalScrollBar()->setPageStep(100);
}

PdmvGraphic::~PdmvGraphic()
{
    CALL_STACK_SCOPE("PdmvGraphic::~PdmvGraphic");
    // A display that still shares the session keeps it.
    releaseScript();
    qDeleteAll(m_readerObjects);
}

void PdmvGraphic::setBusyProgress(QtBusyProgressBar *progress)
{
    CALL_STACK_SCOPE("PdmvGraphic::setBusyProgress");
    m_busyProgress = progress;
}

QtBusyProgressBar *PdmvGraphic::busyProgress() const
{
    CALL_STACK_SCOPE("PdmvGraphic::busyProgress");
    return m_busyProgress.data();
}

const PdmvGraphic::KindSpec &PdmvGraphic::kindSpec(DisplayKind kind)
{
    CALL_STACK_SCOPE("PdmvGraphic::kindSpec");
    // Indexed by the number of the DisplayKind, so the rows must stay in the order of that enum
    // and a new kind needs its row at the matching place. Besides the name of the script function,
    // each row holds the flags buildDisplay and failBuild read: whether the tasks come before the
    // display, whether the task manager gets a locator, and whether a failure is logged.
    static const KindSpec specs[] = {
        {"MultiCrossPlotDisplay", true, true, false}, {"GeoDisplay", true, false, true},
        {"HistoDisplay", true, true, true},           {"PlotDisplay", true, true, true},
        {"StatsDisplay", false, true, false},         {"BoxplotDisplay", false, true, false},
        {"EventChartDisplay", false, false, false}};
    return specs[int(kind)];
}

// Drops the host's share of the session along with the raw pointers into it. Calling it with no
// session loaded changes nothing, so failure paths may call it again.
void PdmvGraphic::releaseScript()
{
    CALL_STACK_SCOPE("PdmvGraphic::releaseScript");
    useSession(nullptr);
}

// The one place where the session and the two pointers cached from it change together. The session
// is assigned last because that may destroy the previous one, and by then neither cached pointer
// refers to it any more.
void PdmvGraphic::useSession(const std::shared_ptr<PdmvDisplaySession> &session)
{
    CALL_STACK_SCOPE("PdmvGraphic::useSession");
    m_luaEnv = session ? session->luaEnv() : nullptr;
    m_graphic = session ? session->graphic() : nullptr;
    m_session = session;
}

PdmvToolkitPool *PdmvGraphic::toolkitPool() const
{
    CALL_STACK_SCOPE("PdmvGraphic::toolkitPool");
    return m_session ? m_session->pool() : nullptr;
}

// The scroll canvas is tried first: a host made from one also has m_canvas set, and the graphic
// has to go through the outer widget there.
void PdmvGraphic::giveGraphicToCanvas()
{
    CALL_STACK_SCOPE("PdmvGraphic::giveGraphicToCanvas");
    if (m_scrollCanvas)
        m_scrollCanvas->setGraphic(m_graphic, false);
    else if (m_canvas)
        m_canvas->setGraphic(m_graphic, false);
}

// Needs the session, its graphic and its Lua state in place, and must run before the script, which
// may use these globals while it loads. The stack is put back to its height at entry.
void PdmvGraphic::setUpState(const QString &scriptFolder)
{
    CALL_STACK_SCOPE("PdmvGraphic::setUpState");
    lua_State *L = m_luaEnv->state();
    const int top = lua_gettop(L);
    // ConfigRequire reads the folder from the session, not from the ConfigPath global, so a script
    // that assigns ConfigPath does not change where modules are loaded from.
    m_session->setScriptFolder(scriptFolder);
    lua_pushstring(L, scriptFolder.toUtf8().constData());
    lua_setglobal(L, "ConfigPath");
    pdmvPushToolkit(L, m_graphic, "SgGraphic");
    lua_setglobal(L, "Graphic");
    lua_pushcfunction(L, &newMultiWellPositionAxe);
    lua_setglobal(L, "newMultiWellPositionAxe");
    lua_pushcfunction(L, &showsSaved);
    lua_setglobal(L, "ShowsSaved");
    // These three functions are static and need the session, so each is registered with it as
    // owner and gets it back through PdmvLuaOwnedGlobal::owner. They test that owner for null
    // before using it. The functions pushed above are registered without an owner.
    m_session->addGlobal(new PdmvLuaOwnedGlobal(m_luaEnv, "ConfigRequire", &configRequire, m_session.get()));
    m_session->addGlobal(new PdmvLuaOwnedGlobal(m_luaEnv, "DisplayOwns", &displayOwns, m_session.get()));
    m_session->addGlobal(
        new PdmvLuaOwnedGlobal(m_luaEnv, "DisplayKeepsSpareArea", &displayKeepsSpareArea, m_session.get()));
    lua_settop(L, top);
}

// Replaces whatever script the host had. The old one is released before the file is looked up, so
// even a name that is not found leaves the host without a session. After any false return,
// m_session, m_luaEnv and m_graphic are null.
bool PdmvGraphic::loadDisplayScript(const QString &scriptName, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::loadDisplayScript");
    releaseScript();
    const QString path = pdmvFindConfigFile(scriptName);
    if (path.isEmpty()) {
        if (errorText)
            *errorText = tr("Script '%1' não encontrado!").arg(scriptName);
        return false;
    }
    // The session comes first with just its graphic, because setUpState has to publish that
    // graphic to the script. The state is added further down.
    useSession(std::make_shared<PdmvDisplaySession>(m_canvas, new SgGraphic("display", m_canvas)));
    // Told from inside a paint: the viewer hears of it after the drawing, from the event loop.
    // A session a display shares may outlive this host: then nobody hears.
    m_graphic->setDrawLimitSink([host = QPointer<PdmvGraphic>(this)](const QString &text) {
        // The guarded pointer covers a host that is gone when the limit is reached. Passing the
        // host as context covers the time after that: Qt drops the queued call if the host is
        // destroyed before the event loop delivers it. The text is captured by value because the
        // call runs later.
        if (PdmvGraphic *to = host.data())
            QMetaObject::invokeMethod(to, [to, text]() { emit to->drawLimitReached(text); }, Qt::QueuedConnection);
    });
    // The template profile gets the toolkit modules from sg's opener.
    if (!SandboxedLuaEnv::profileOpener(LuaSandboxProfile::Template))
        SandboxedLuaEnv::setProfileOpener(LuaSandboxProfile::Template, sgLuaOpenTemplateProfile);
    // Held by a unique_ptr until the session takes it, so the early return below frees an
    // environment whose state could not be created.
    auto env = std::make_unique<SandboxedLuaEnv>();
    if (!env->newState(LuaSandboxProfile::Template)) {
        releaseScript();
        if (errorText)
            *errorText = LuaEnv::outOfMemoryText();
        return false;
    }
    m_session->setLuaEnv(env.release());
    // useSession cached this pointer before the session had a state, so it has to be read again
    // here.
    m_luaEnv = m_session->luaEnv();
    // Both limits are set before the hook and the script run, so the script's loading already
    // counts against them.
    m_luaEnv->setInstructionLimit(kInstructionLimit);
    m_luaEnv->setMemoryLimit(kMemoryLimit);
    // A display being built must not see the user close its viewer: the budget raises instead.
    m_luaEnv->setProcessEvents(false);
    // The folder of the script becomes the root for ConfigRequire: for
    // /app/config/displayFunctions.lua it is /app/config. Symbolic links are resolved.
    setUpState(QFileInfo(path).canonicalPath());
    // Runs after the standard globals are set, so the hook can use or replace them, and before the
    // script, which then sees what the hook installed.
    if (pdmvScriptStateHook())
        pdmvScriptStateHook()(m_luaEnv);
    QString error;
    const int top = m_luaEnv->top();
    const bool ok = m_luaEnv->doFile(path, QString(), &error);
    // Drops anything the script's chunk left on the stack, on success and on failure alike.
    m_luaEnv->setTop(top);
    if (!ok) {
        releaseScript();
        if (errorText)
            *errorText = error;
        return false;
    }
    return true;
}

// Returns true when the caller must stop, and then fills the message. Ask before touching the
// session, because loading or releasing a script would pull the state from under the display being
// built.
bool PdmvGraphic::refusedWhileBuilding(QString *errorText) const
{
    CALL_STACK_SCOPE("PdmvGraphic::refusedWhileBuilding");
    if (!m_building)
        return false;
    if (errorText)
        *errorText = tr("Uma exibição já está sendo montada nesta página: aguarde o fim ou cancele.");
    return true;
}

// Ends a build whose script gave no usable result. The text goes to the debug output just for
// kinds whose row asks for it; handing it to the caller is left to the calling method.
void PdmvGraphic::failBuild(const KindSpec &spec, const QString &errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::failBuild");
    if (spec.failureLogged)
        qDebug().noquote() << errorText;
    releaseScript();
}

// Runs the whole build in order: load the script, call the function of the kind, lay out the
// graphic, make the display, share the session, run the last step. Any failure gives null. The
// maker and the last step are called before this returns, so lambdas that capture the caller's
// locals by reference are fine here.
PdmvDisplay *PdmvGraphic::buildDisplay(DisplayKind kind, const QVariantList &luaArgs, const DisplayMaker &makeDisplay,
                                       const LastStep &lastStep, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::buildDisplay");
    if (refusedWhileBuilding(errorText))
        return nullptr;
    const KindSpec &spec = kindSpec(kind);
    QString error;
    if (!loadScript(QStringLiteral("displayFunctions.lua"), &error)) {
        if (errorText)
            *errorText = error;
        return nullptr;
    }
    LuaRef *table = nullptr;
    {
        // The guard restores the Lua stack at the end of this block. The LuaRef is made inside it,
        // while the table is still on top, and is what keeps the table reachable afterwards.
        LuaStackGuard guard(m_luaEnv);
        // The empty branch is deliberate: a failed call has already put its message in error, and
        // the table stays null.
        if (!m_luaEnv->callFunctionWith(QString::fromLatin1(spec.function), luaArgs, 1, &error)) {
        } else if (!lua_istable(m_luaEnv->state(), -1)) {
            error = tr("Chamada a %1 não retornou display válido!").arg(QString::fromLatin1(spec.function));
        } else {
            table = new LuaRef(m_luaEnv, -1, true);
        }
    }
    if (!table) {
        failBuild(spec, error);
        if (errorText)
            *errorText = error;
        return nullptr;
    }
    relayout();
    const TaskManagerMaker &maker = pdmvTaskManagerMaker();
    auto installTasks = [&]() {
        // The registered maker wins over the default. It is looked up at each build, so a change
        // applies from the next display on.
        m_graphic->setTaskManager(maker ? maker(this, spec.withLocator) : defaultTaskManager(this, spec.withLocator));
    };
    auto giveGraphic = [&]() { giveGraphicToCanvas(); };
    PdmvDisplay *display = nullptr;
    // In both orders the canvas has the graphic before the maker runs. What differs is whether the
    // display's constructor already finds a task manager on the graphic or gets one after it has
    // finished.
    if (spec.tasksFirst) {
        installTasks();
        giveGraphic();
        display = makeDisplay(this, table);
    } else {
        giveGraphic();
        display = makeDisplay(this, table);
        installTasks();
    }
    // From here the display holds its own share, so the graphic and the Lua state outlive a
    // releaseScript of the host. It comes before the last step, which may therefore rely on the
    // session.
    if (display)
        display->setSession(m_session);
    if (display && lastStep && !lastStep(display, &error)) {
        if (spec.failureLogged)
            qDebug().noquote() << error;
        // Deleted while the host still holds the session, so the display's destructor runs with
        // the graphic and the Lua state alive.
        delete display;
        if (errorText)
            *errorText = error;
        return nullptr;
    }
    // Null when the maker returned null. errorText is not written in that case, so a maker that
    // can fail has to report its own reason, as the cross plot's does through the error it
    // captures.
    return display;
}

PdmvMultiCrossPlotDisplay *PdmvGraphic::createMultiCrossPlotDisplay(int crossPlotType, PdmDataManager *dataManager,
                                                                    PdmLayerManager *layerManager,
                                                                    LithologyManagerBase *lithologyManager,
                                                                    const PdmSharedProject &project,
                                                                    QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createMultiCrossPlotDisplay");
    // Asked here as well as in buildDisplay because the failure branch below calls failBuild.
    // Without this early return, a refused second request would release the script of the build
    // still running.
    if (refusedWhileBuilding(errorText))
        return nullptr;
    QString error;
    PdmvMultiCrossPlotDisplay *made = nullptr;
    PdmvDisplay *display = buildDisplay(
        MultiCrossPlotKind, {},
        [&](PdmvGraphic *host, LuaRef *table) -> PdmvDisplay * {
            // The typed pointer is kept in made, so no cast is needed later. The reason for a
            // refusal goes into the same error that buildDisplay fills, so the branch below has
            // one text for both.
            made = PdmvMultiCrossPlotDisplay::create(crossPlotType, host, table, dataManager, layerManager,
                                                     lithologyManager, project, &error);
            return made;
        },
        {}, &error);
    if (!display) {
        // A refused table leaves neither the graphic nor the state behind.
        failBuild(kindSpec(MultiCrossPlotKind), error);
        if (errorText)
            *errorText = error;
        return nullptr;
    }
    // Has to wait until buildDisplay is done: the task manager is then on the graphic and the
    // display has its selection manager.
    pdmvInstallCrossPlotSelectTasks(m_graphic, made->selectionManager());
    // The zoom of the cross plot works within its axis controllers' ranges.
    if (auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(m_graphic->taskManager())) {
        // Reached when the manager is a PdmvTaskManagerBase, as the default one is. A registered
        // maker that returns another type leaves the cross plot without this zoom and its signal.
        auto *zoom = new PdmvSavedTaskZoom(this, made->xAxeController(), made->yAxeController());
        tasks->setTask(3, zoom);
        made->setSavedZoom(zoom);
        connect(tasks, &PdmvTaskManagerBase::zoomAction, made, &PdmvMultiCrossPlotDisplay::zoomDoneSlot);
    }
    return made;
}

PdmvDisplay *PdmvGraphic::createGeoDisplay(const DisplayMaker &makeDisplay, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createGeoDisplay");
    return buildDisplay(GeoKind, {}, makeDisplay, {}, errorText);
}

// Wraps the maker in chartMaker, so callers pass a plain one and the session already has the axis
// controllers when it runs.
PdmvDisplay *PdmvGraphic::createHistoDisplay(const QString &first, const DisplayMaker &makeDisplay,
                                             const LastStep &lastStep, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createHistoDisplay");
    return buildDisplay(HistoKind, {first}, chartMaker(makeDisplay), lastStep, errorText);
}

PdmvHistoDisplay *PdmvGraphic::createHistoDisplay(const QString &modelName, const PdmSharedCurveGroup &layerGroup,
                                                  const PdmSharedCurveGroup &geohistory,
                                                  LithologyManagerBase *lithologyManager, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createHistoDisplay");
    // The maker goes in unwrapped because the overload called here adds chartMaker itself.
    // Construction and initialize are separate steps so that a chart whose data fail to load is
    // deleted by buildDisplay and its message reaches the caller.
    PdmvDisplay *made = createHistoDisplay(
        modelName,
        [&](PdmvGraphic *host, LuaRef *table) -> PdmvDisplay * {
            return new PdmvHistoDisplay(layerGroup, geohistory, host, table, nullptr, lithologyManager);
        },
        [](PdmvDisplay *display, QString *error) {
            auto *chart = qobject_cast<PdmvHistoDisplay *>(display);
            return chart && chart->initialize(error);
        },
        errorText);
    // A failed build gives null here too, since qobject_cast passes null through.
    return qobject_cast<PdmvHistoDisplay *>(made);
}

// Unlike the histogram's overload, this one hands the maker on as it is. A caller whose script
// table carries axis controllers for the session to take wraps it in chartMaker first, as the
// overload below does.
PdmvDisplay *PdmvGraphic::createPlotDisplay(const QString &first, const QString &second,
                                            const DisplayMaker &makeDisplay, const LastStep &lastStep,
                                            QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createPlotDisplay");
    return buildDisplay(PlotKind, {first, second}, makeDisplay, lastStep, errorText);
}

PdmvPlotDisplay *PdmvGraphic::createPlotDisplay(const PdmSharedCurveGroup &group, const QStringList &curveNames,
                                                const QString &title, PdmDataManager *owner, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createPlotDisplay");
    // The script function gets the group's name and the title. A null group gives an empty name
    // instead of stopping the build, so it is left to the display's init to accept or refuse it.
    PdmvDisplay *made = createPlotDisplay(
        group ? group->name() : QString(), title,
        chartMaker([&](PdmvGraphic *host, LuaRef *table) -> PdmvDisplay * {
            return new PdmvPlotDisplay(group, curveNames, host, table, owner);
        }),
        [](PdmvDisplay *display, QString *error) {
            auto *plot = qobject_cast<PdmvPlotDisplay *>(display);
            return plot && plot->init(error);
        },
        errorText);
    return qobject_cast<PdmvPlotDisplay *>(made);
}

PdmvGraphic::DisplayMaker PdmvGraphic::chartMaker(const DisplayMaker &makeDisplay)
{
    CALL_STACK_SCOPE("PdmvGraphic::chartMaker");
    // The maker is captured by copy, as the returned function may outlive the argument. The
    // controllers change hands before the maker runs, so they belong to the session even when it
    // returns null. An empty maker counts as one that made nothing.
    return [makeDisplay](PdmvGraphic *host, LuaRef *table) -> PdmvDisplay * {
        if (table)
            pdmvSessionTakesAxeControllers(host->m_session.get(), host->m_luaEnv, *table);
        return makeDisplay ? makeDisplay(host, table) : nullptr;
    };
}

PdmvDisplay *PdmvGraphic::createStatsDisplay(const DisplayMaker &makeDisplay, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createStatsDisplay");
    return buildDisplay(StatsKind, {}, chartMaker(makeDisplay), {}, errorText);
}

PdmvDisplay *PdmvGraphic::createBoxplotDisplay(const DisplayMaker &makeDisplay, const LastStep &lastStep,
                                               QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createBoxplotDisplay");
    return buildDisplay(BoxplotKind, {}, chartMaker(makeDisplay), lastStep, errorText);
}

// Passes the maker on unwrapped and has no last step. The typed overload below needs both
// chartMaker and a last step, so it calls buildDisplay directly.
PdmvDisplay *PdmvGraphic::createEventChartDisplay(const QString &first, const DisplayMaker &makeDisplay,
                                                  QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createEventChartDisplay");
    return buildDisplay(EventChartKind, {first}, makeDisplay, {}, errorText);
}

PdmvEventChartDisplay *PdmvGraphic::createEventChartDisplay(const QString &modelName, const QVariant &owner,
                                                            LithologyManagerBase *lithologyManager,
                                                            const PdmSharedCurveGroup &eventTable,
                                                            const PdmSharedCurveGroup &stratigraphy,
                                                            QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::createEventChartDisplay");
    PdmvDisplay *made = buildDisplay(
        EventChartKind, {modelName},
        chartMaker([&](PdmvGraphic *host, LuaRef *table) -> PdmvDisplay * {
            return new PdmvEventChartDisplay(host, table, owner, lithologyManager, eventTable, stratigraphy);
        }),
        [](PdmvDisplay *display, QString *error) {
            auto *chart = qobject_cast<PdmvEventChartDisplay *>(display);
            QString message;
            if (chart && chart->initialize(message))
                return true;
            // The general sentence comes first and the chart's own message, if there is one,
            // follows on a second line. If the cast failed, message is still empty and the general
            // sentence stands alone.
            if (error)
                *error = message.isEmpty() ? tr("Erro ao carregar dados do display...")
                                           : tr("Erro ao carregar dados do display...") + QLatin1Char('\n') + message;
            return false;
        },
        errorText);
    return qobject_cast<PdmvEventChartDisplay *>(made);
}

// Affects states loaded after the call, in all hosts of the process; those already loaded are
// untouched. An empty function removes the hook.
void PdmvGraphic::setScriptStateHook(const std::function<void(LuaEnv *env)> &hook)
{
    CALL_STACK_SCOPE("PdmvGraphic::setScriptStateHook");
    pdmvScriptStateHook() = hook;
}

void PdmvGraphic::setTaskManagerMaker(const TaskManagerMaker &maker)
{
    CALL_STACK_SCOPE("PdmvGraphic::setTaskManagerMaker");
    pdmvTaskManagerMaker() = maker;
}

SgTaskManager *PdmvGraphic::defaultTaskManager(PdmvGraphic *host, bool withLocator)
{
    CALL_STACK_SCOPE("PdmvGraphic::defaultTaskManager");
    return new PdmvTaskManagerBase(host, withLocator);
}

// Calls a script function without arguments and returns a new reference to the table it gives,
// which the caller must take charge of. Null means that the call failed or gave no table, with the
// reason logged and put in errorText. There must be a loaded state: both callers test m_luaEnv
// first.
LuaRef *PdmvGraphic::scriptObject(const char *function, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::scriptObject");
    LuaRef *object = nullptr;
    QString error;
    {
        LuaStackGuard guard(m_luaEnv);
        if (!m_luaEnv->callFunction0(QString::fromLatin1(function), 1, &error)) {
        } else if (!lua_istable(m_luaEnv->state(), -1)) {
            // A script that returns nothing is a script bug, not a working object.
            error = tr("%1 não retornou objeto válido!").arg(QString::fromLatin1(function));
        } else {
            object = new LuaRef(m_luaEnv, -1, true);
        }
    }
    if (!object) {
        qDebug().noquote() << error;
        if (errorText)
            *errorText = error;
    }
    return object;
}

bool PdmvGraphic::attachChangeStack(PdmvDisplay *display, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::attachChangeStack");
    // With no script loaded or no display this returns false without a message, so a caller cannot
    // count on errorText being filled after every false.
    if (!m_luaEnv || !display)
        return false;
    LuaRef *object = scriptObject("CurrentChangeStack", errorText);
    if (!object)
        return false;
    PdmvChangeStack *stack = new PdmvChangeStack(object);
    display->setChangeStack(stack);
    // Cleared after the display has the stack, so that whatever the script did while the display
    // was being built is not left in it as a change.
    stack->clearState(true);
    return true;
}

bool PdmvGraphic::attachStyleManager(PdmvDisplay *display, PdmLayerManager *layerManager,
                                     PdmfmImageManager *imageManager, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::attachStyleManager");
    if (!m_luaEnv || !display)
        return false;
    LuaRef *object = scriptObject("CurrentStyleManager", errorText);
    if (!object)
        return false;
    display->setStyleManager(new PdmvStyleManager(display, object, layerManager, imageManager));
    return true;
}

// Emits the signal on the overlay's behalf and then repaints without invalidating the layers. A
// null overlay skips the signal but still repaints.
void PdmvGraphic::overlayUpdated(PdmvDisplayOverlay *overlay)
{
    CALL_STACK_SCOPE("PdmvGraphic::overlayUpdated");
    if (overlay)
        emit overlay->dataChanged(overlay);
    refresh(false);
}

void PdmvGraphic::refresh(bool invalidateLayers)
{
    CALL_STACK_SCOPE("PdmvGraphic::refresh");
    if (!m_canvas)
        return;
    // A painter that holds a screen image needs the whole canvas drawn again, so the full repaint
    // is requested before the update.
    if (m_graphic && m_graphic->painter()->screenImage())
        m_canvas->setFullRepaint(true);
    if (invalidateLayers)
        m_canvas->invalidateLayers();
    m_canvas->update();
}

// Works from the inside out: the graphic is resized, then the canvas, then the scroll canvas
// around it. The refresh comes last and invalidates the layers, as they were drawn for the former
// sizes. Each part may be missing.
void PdmvGraphic::relayout()
{
    CALL_STACK_SCOPE("PdmvGraphic::relayout");
    if (m_graphic)
        m_graphic->resize();
    if (m_canvas)
        m_canvas->updateGeometry();
    if (m_scrollCanvas)
        m_scrollCanvas->updateAfterResize();
    refresh(true);
}

// Both byte arrays are QDataStream forms of a QColor and a QFont, so streamVersion must be the
// version they were written with; zero or less keeps the default of the running Qt. Just red,
// green and blue are carried over, so a stored transparency is lost. The caller receives a new
// SgFont.
SgFont *PdmvGraphic::sgFontFromStoredFont(const QByteArray &color, const QByteArray &font, double angle,
                                          int streamVersion)
{
    CALL_STACK_SCOPE("PdmvGraphic::sgFontFromStoredFont");
    QColor c;
    QFont f;
    QDataStream colorStream(color);
    QDataStream fontStream(font);
    if (streamVersion > 0) {
        colorStream.setVersion(streamVersion);
        fontStream.setVersion(streamVersion);
    }
    colorStream >> c;
    fontStream >> f;
    const int style = pdmvStateSgFontStyle(f);
    return new SgFont(f.family().toStdString(), f.pointSize(),
                      SgColor(uchar(c.red()), uchar(c.green()), uchar(c.blue())), style, CENTER, angle);
}

int PdmvGraphic::configRequire(lua_State *L)
{
    // Lua errors may leave this frame by a jump that skips destructors, so no C++ object with one
    // may be live where a call can raise. That is why the file work sits in pdmvLoadConfigModule.
    auto *session = static_cast<PdmvDisplaySession *>(PdmvLuaOwnedGlobal::owner(L));
    if (!session)
        return luaL_error(L, "ConfigRequire: the display is gone");
    const char *name = luaL_checkstring(L, 1);
    // Fixes the positions used below: the name at 1, where it also keeps the C string alive, and
    // the table of modules at 2.
    lua_settop(L, 1);
    // The address of the key variable serves as the registry key, so it cannot clash with a string
    // key set by other code. The table is made at the first call in each state.
    lua_pushlightuserdata(L, const_cast<char *>(&pdmvRequiredKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushlightuserdata(L, const_cast<char *>(&pdmvRequiredKey));
        // rawset consumes the key and one copy of the table; the other copy stays at position 2
        // for the lookup.
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    // 2: the table of loaded modules.
    lua_getfield(L, 2, name);
    if (!lua_isnil(L, -1))
        return 1;
    lua_pop(L, 1);
    // On failure the message is already on top of the stack, which is where lua_error expects it.
    if (!pdmvLoadConfigModule(L, session->scriptFolder(), name))
        return lua_error(L);
    // An unprotected call: an error in the module goes on to the script that required it. Nothing
    // has been recorded by then, so a later request runs the file again.
    lua_call(L, 0, 1);
    // Storing nil would record nothing and the file would run at each request, so a module that
    // returns nothing is recorded as true. A module that returns false is kept as false, since the
    // lookup above tests for nil.
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushboolean(L, 1);
    }
    lua_pushvalue(L, -1);
    lua_setfield(L, 2, name);
    return 1;
}

// DisplayOwns(style, axis, fill object or data source): the display's session deletes the object
// after its graphic, whose areas, series and fills only use the styles, axes, fills and sources
// they are given (an axis or fill deleted before is forgotten). Returns its argument. Only what
// the script may hand to an owner is taken, by the rule of the toolkit's owner-taking calls (not
// a value a getter returned, nor one given, kept or held elsewhere); anything else raises, as
// those calls do. No object with a destructor lives in this frame.
int PdmvGraphic::displayOwns(lua_State *L)
{
    lua_settop(L, 1);
    auto *session = static_cast<PdmvDisplaySession *>(PdmvLuaOwnedGlobal::owner(L));
    if (!session)
        return 1;
    // The types are tried in turn and the search stops at the first match, so at most one of the
    // four pointers is set. If none is, the argument goes back to the script untouched.
    SgStyle *style = pdmvToolkit<SgStyle>(L, 1, "SgStyle");
    SgAxe *axe = style ? nullptr : pdmvToolkit<SgAxe>(L, 1, "SgAxe");
    auto *fill = style || axe ? nullptr : pdmvToolkit<SgLineSeriesFillObject>(L, 1, "SgLineSeriesFillObject");
    SgDataSrc *source = style || axe || fill ? nullptr : pdmvToolkit<SgDataSrc>(L, 1, "SgDataSrc");
    if (!style && !axe && !fill && !source)
        return 1;
    // The session observes the axes and fills it keeps: the script may still delete those.
    if (!sgLuaHostTakes(L, 1, axe || fill))
        return luaL_error(L, "DisplayOwns: argument #1 already belongs to another object.");
    // Styles and data sources go to the pool for good. Axes and fills go through keepObject
    // instead, since the script may delete them before the session does.
    if (style)
        session->pool()->adopt(style);
    else if (axe)
        session->keepObject(axe);
    else if (fill)
        session->keepObject(fill);
    else
        session->pool()->adopt(source);
    return 1;
}

// DisplayKeepsSpareArea(area): an area the script took off the graphic and keeps to put back
// later; the session deletes it when it is still off the graphic at the end. An area that is not
// the script's to hand over raises. Nothing with a destructor lives in this frame.
int PdmvGraphic::displayKeepsSpareArea(lua_State *L)
{
    lua_settop(L, 1);
    auto *session = static_cast<PdmvDisplaySession *>(PdmvLuaOwnedGlobal::owner(L));
    // With the session gone no area is looked up, and the argument is returned as it came, so a
    // late call from a script does no harm to the area.
    SgArea *area = session ? pdmvToolkit<SgArea>(L, 1, "SgArea") : nullptr;
    if (!area)
        return 1;
    if (!sgLuaMayHandOver(L, 1))
        return luaL_error(L, "DisplayKeepsSpareArea: argument #1 already belongs to another object.");
    session->keepSpareArea(area);
    return 1;
}

int PdmvGraphic::newMultiWellPositionAxe(lua_State *L)
{
    return PdmvMultiWellPositionAxe::luaNew(L);
}
