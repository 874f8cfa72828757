// The display host: building each display kind through its Lua function in a state of its own,
// what the state offers and refuses, the failures and what they leave, the repaint requests,
// the stored-font conversion, and the display base's guidelines and owned companions.
#include "pdmvLuaTestUtil.h"
#include "pdmvTestDisplay.h"

#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvChangeStack.h"
#include "pdmvDisplay.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleManager.h"
#include "pdmvToolkitLua.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgLuaModule.h"
#include "sgVectorDataSrc.h"
#include "sgtTaskManagerBase.h"

#include <lua.hpp>

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>

#include <memory>
#include "hangGuard.h"
#include "sgLuaMetatableCheck.h"

// QTest data columns store their values in a QVariant, so the enum has to be declared a metatype
// before addColumn and QFETCH can carry a DisplayKind.
Q_DECLARE_METATYPE(PdmvGraphic::DisplayKind)

namespace {
const QString pdmvRecordingDir()
{
    // ZORNA_TEST_DATA expands to a string literal that joins the path after it, so the folder is
    // fixed when the test is compiled.
    return QStringLiteral(ZORNA_TEST_DATA "/pdmv/recording");
}

// Counts the paint events a widget receives.
class PdmvPaintCounter : public QObject
{
public:
    int paints = 0;
    // Returning false lets the event go on to the watched widget, so the canvas still paints while
    // its paints are counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A global of the state as text (nil and non-strings give their type name).
QString pdmvGlobalText(LuaEnv *env, const char *name)
{
    lua_State *L = env->state();
    // A missing global still pushes a nil, so exactly one value is on the stack here and the
    // single pop below balances it in both cases.
    lua_getglobal(L, name);
    // lua_type is compared rather than asking lua_isstring, which also accepts numbers: a global
    // holding 42 gives "number", not "42". The text is copied into the QString before the pop,
    // because Lua guarantees the pointer only while the value stays on the stack.
    const QString text = lua_type(L, -1) == LUA_TSTRING ? QString::fromUtf8(lua_tostring(L, -1))
                                                        : QString::fromLatin1(luaL_typename(L, -1));
    lua_pop(L, 1);
    return text;
}

// Runs a chunk in the display's state under the chunk name "test", which then shows up in Lua's
// error texts. The stack top is put back whether the chunk succeeds or fails, so callers can wrap
// the call in a balance check. A given error string is overwritten in both cases and loses an
// earlier message.
bool pdmvRun(LuaEnv *env, const QString &code, QString *error = nullptr)
{
    QString message;
    const int top = env->top();
    const bool ok = env->doString(code, QStringLiteral("test"), &message);
    env->setTop(top);
    if (error)
        *error = message;
    return ok;
}
// The kind's own building operation, with the strings of pdmvKindArguments; the kinds without
// a last step leave it unused.
PdmvDisplay *pdmvCreateKind(PdmvGraphic *host, PdmvGraphic::DisplayKind kind, const PdmvGraphic::LastStep &lastStep,
                            QString *message)
{
    // These must stay equal to the strings the tests expect in the call log, such as
    // "PlotDisplay(primeiro, segundo)". Being different, they also show two swapped arguments.
    const QString first = QStringLiteral("primeiro");
    const QString second = QStringLiteral("segundo");
    switch (kind) {
    case PdmvGraphic::MultiCrossPlotKind:
        // Its own operation builds the real cross plot (tested with the shipped script).
        return host->buildDisplay(kind, {}, &pdmvMakeTestDisplay, lastStep, message);
    case PdmvGraphic::GeoKind:
        return host->createGeoDisplay(&pdmvMakeTestDisplay, message);
    case PdmvGraphic::HistoKind:
        return host->createHistoDisplay(first, &pdmvMakeTestDisplay, lastStep, message);
    case PdmvGraphic::PlotKind:
        return host->createPlotDisplay(first, second, &pdmvMakeTestDisplay, lastStep, message);
    case PdmvGraphic::StatsKind:
        return host->createStatsDisplay(&pdmvMakeTestDisplay, message);
    case PdmvGraphic::BoxplotKind:
        return host->createBoxplotDisplay(&pdmvMakeTestDisplay, lastStep, message);
    case PdmvGraphic::EventChartKind:
        return host->createEventChartDisplay(first, &pdmvMakeTestDisplay, message);
    }
    // Reached only for a value outside the cases above. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point at a new kind.
    return nullptr;
}
} // namespace

// The tests share two things: the temporary folder and the script folder that PdmvInit sets for
// the process. Otherwise each test builds its own canvas and host. The canvas is declared before
// the host and the display after it, so destruction runs display, host, canvas, and neither of the
// first two outlives what it was built on.
class TstPdmvGraphic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void failedBuildLeavesNothing_data();
    void failedBuildLeavesNothing();
    void stateHasTheDisplayGlobalsAndNoMore();
    void configRequireLoadsOnlyTrackScripts_data();
    void configRequireLoadsOnlyTrackScripts();
    void secondLoadFreesThePreviousState();
    void kindsInstallTheirTasksInOrder_data();
    void kindsInstallTheirTasksInOrder();
    void refusedLastStepReleasesOnlyTheDisplay();
    void kindOperationsCallTheirFunction_data();
    void kindOperationsCallTheirFunction();
    void repaintsAreDeferred();
    void storedFontsBecomeToolkitFonts_data();
    void storedFontsBecomeToolkitFonts();
    void guidelinesAreTypeChecked();
    void showsSavedAnswersWhatTheStateKeeps_data();
    void showsSavedAnswersWhatTheStateKeeps();
    void scrollCanvasDisplayStartsWithoutVirtualSize();
    void companionsAreOwned();
    void attachChangeStack_data();
    void attachChangeStack();
    void attachStyleManagerCallsInit();
    void hostileScriptsEndOnLivingObjects_data();
    void hostileScriptsEndOnLivingObjects();
    void classMetatablesAreOutOfReach();

private:
    // Holds the scripts some tests write themselves, one subfolder per use so that no row reads
    // another row's displayFunctions.lua. QTemporaryDir removes the folder when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TstPdmvGraphic::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// QTest calls this before each test function and again before each data row. Some tests point
// PdmvInit at a folder of their own, so the recording scripts have to be selected again here, or
// the next test would load the scripts left by the previous one.
void TstPdmvGraphic::init()
{
    QString message;
    QVERIFY2(PdmvInit(pdmvRecordingDir(), &message), qPrintable(message));
}

// The loop gives each of the seven kinds the same six failures, 42 rows, and the eight rows after
// it use one kind each because they fail in the shared loading and calling steps. "exact" is false
// where the message carries text around the expected part, such as a position or a limit; those
// rows match a substring.
void TstPdmvGraphic::failedBuildLeavesNothing_data()
{
    QTest::addColumn<PdmvGraphic::DisplayKind>("kind");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("exact");
    const struct {
        PdmvGraphic::DisplayKind kind;
        const char *name;
    } kinds[] = {{PdmvGraphic::MultiCrossPlotKind, "MultiCrossPlotDisplay"}, {PdmvGraphic::GeoKind, "GeoDisplay"},
                 {PdmvGraphic::HistoKind, "HistoDisplay"},                   {PdmvGraphic::PlotKind, "PlotDisplay"},
                 {PdmvGraphic::StatsKind, "StatsDisplay"},                   {PdmvGraphic::BoxplotKind, "BoxplotDisplay"},
                 {PdmvGraphic::EventChartKind, "EventChartDisplay"}};
    for (const auto &k : kinds) {
        const QString name = QString::fromLatin1(k.name);
        const QString invalid = QStringLiteral("Chamada a %1 não retornou display válido!").arg(name);
        QTest::newRow(qPrintable(name + " returns nil"))
            << k.kind << QByteArray("function " + QByteArray(k.name) + "() return nil end") << invalid << true;
        QTest::newRow(qPrintable(name + " returns a number"))
            << k.kind << QByteArray("function " + QByteArray(k.name) + "() return 42 end") << invalid << true;
        // Graphic is a live toolkit object but not a table. The row shows that a valid userdata is
        // refused just like nil or a number: the function's result has to be a table.
        QTest::newRow(qPrintable(name + " returns a userdata"))
            << k.kind << QByteArray("function " + QByteArray(k.name) + "() return Graphic end") << invalid << true;
        QTest::newRow(qPrintable(name + " missing"))
            << k.kind << QByteArray("x = 1") << QStringLiteral("Função %1 não encontrada").arg(name) << true;
        // Here the global exists but holds a table. It gets the same message as a missing one, so
        // the lookup has to test for a function and not merely for a value other than nil.
        QTest::newRow(qPrintable(name + " not a function"))
            << k.kind << QByteArray(QByteArray(k.name) + " = {}") << QStringLiteral("Função %1 não encontrada").arg(name)
            << true;
        QTest::newRow(qPrintable(name + " raises"))
            << k.kind << QByteArray("function " + QByteArray(k.name) + "() error('quebrou') end")
            << QStringLiteral("displayFunctions.lua:1: quebrou") << false;
    }
    // A default-constructed QByteArray is null, and the test body takes that as "write no file".
    // The folder itself is still created, so PdmvInit accepts it and the failure comes from the
    // missing script.
    QTest::newRow("no script") << PdmvGraphic::GeoKind << QByteArray()
                               << QStringLiteral("Script 'displayFunctions.lua' não encontrado!") << true;
    QTest::newRow("syntax error") << PdmvGraphic::GeoKind << QByteArray("x = 1\nfunction GeoDisplay(\n")
                                  << QStringLiteral("displayFunctions.lua:3:") << false;
    QTest::newRow("script raises") << PdmvGraphic::StatsKind << QByteArray("error('no topo')")
                                   << QStringLiteral("displayFunctions.lua:1: no topo") << false;
    // An error value that is neither a string nor a number has no text to show. The host must
    // still give a message, naming the value's type instead: table here, userdata in the next row.
    QTest::newRow("raises a table") << PdmvGraphic::GeoKind << QByteArray("function GeoDisplay() error({}) end")
                                    << QStringLiteral("O script terminou com um erro sem texto (um valor table).") << true;
    QTest::newRow("raises a userdata") << PdmvGraphic::GeoKind << QByteArray("function GeoDisplay() error(Graphic) end")
                                       << QStringLiteral("O script terminou com um erro sem texto (um valor userdata).")
                                       << true;
    // The function never returns, so the build ends only because the state's instruction budget
    // raises an error. The matched text is the start of the limit message, without the figure that
    // follows it.
    QTest::newRow("endless loop") << PdmvGraphic::GeoKind << QByteArray("function GeoDisplay() while true do end end")
                                  << QStringLiteral("limite de") << false;
    // Each entry is a new string of about 1 MiB. Appending i makes the strings differ, since Lua
    // would otherwise share one interned copy and memory would hardly grow. The loop bound of 1e8
    // is far beyond what fits, so the memory limit has to stop it.
    QTest::newRow("memory hog")
        << PdmvGraphic::GeoKind
        << QByteArray("function GeoDisplay() local t, s = {}, string.rep('x', 1048576) for i = 1, 1e8 do t[i] = s .. i end end")
        << QStringLiteral("limite de memória") << false;
    // dofile is nil in this state, so the call itself raises and Lua's message names the global.
    // Nothing is opened, and the row does not depend on the file being there.
    QTest::newRow("loader of the full library set")
        << PdmvGraphic::GeoKind << QByteArray("function GeoDisplay() return dofile('/etc/hostname') end")
        << QStringLiteral("dofile") << false;
}

void TstPdmvGraphic::failedBuildLeavesNothing()
{
    QFETCH(PdmvGraphic::DisplayKind, kind);
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    QFETCH(bool, exact);
    // The row's name becomes the folder name, with underscores for spaces: "GeoDisplay raises"
    // uses GeoDisplay_raises. Row names must therefore stay unique and usable as a file name.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    // Tests for null rather than empty, so a row could still supply an empty script file. The file
    // object lives in this block, and its destructor flushes and closes it before the host reads
    // the script.
    if (!script.isNull()) {
        QFile file(folder + QStringLiteral("/displayFunctions.lua"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script);
    }
    QString message;
    QVERIFY(PdmvInit(folder, &message));
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QElapsedTimer clock;
    clock.start();
    // Calls the generic building directly with an empty last step, so a failure can come only from
    // loading the script, calling the kind's function or checking its result.
    std::unique_ptr<PdmvDisplay> display(
        host.buildDisplay(kind, pdmvKindArguments(kind), &pdmvMakeTestDisplay, {}, &message));
    QVERIFY(!display);
    if (exact)
        QCOMPARE(message, expected);
    else
        QVERIFY2(message.contains(expected), qPrintable(message));
    QVERIFY(clock.elapsed() < kTstHangGuardMs);
    // A failed build has to take back everything it set up: the graphic, the Lua state and the
    // canvas's pointer to the graphic. A canvas left with the old pointer would draw a freed
    // graphic at its next paint.
    QVERIFY(!host.graphic());
    QVERIFY(!host.luaEnv());
    QVERIFY(!canvas.graphic());
    // The same host builds once the scripts are right.
    QVERIFY(PdmvInit(pdmvRecordingDir(), &message));
    display.reset(host.buildDisplay(kind, pdmvKindArguments(kind), &pdmvMakeTestDisplay, {}, &message));
    QVERIFY2(display, qPrintable(message));
    QVERIFY(host.luaEnv());
    QCOMPARE(canvas.graphic(), host.graphic());
}

// Uses loadScript alone, with no display built, so what is found here comes from setting up the
// state and running displayFunctions.lua. The file runs once for its definitions; no display
// function is called.
void TstPdmvGraphic::stateHasTheDisplayGlobalsAndNoMore()
{
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    QVERIFY2(host.loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    LuaEnv *env = host.luaEnv();
    QVERIFY(env);
    // The state holds the canonical path, with symbolic links and ".." resolved, so the expected
    // value goes through the same conversion. Comparing with the raw test path could fail on a
    // tree reached through a link.
    QCOMPARE(pdmvGlobalText(env, "ConfigPath"), QFileInfo(pdmvRecordingDir()).canonicalFilePath());
    PDMV_STACK_BALANCED(env, QCOMPARE(pdmvToolkitGlobal(env, "Graphic", "SgGraphic"), static_cast<void *>(host.graphic())));
    QCOMPARE(pdmvGlobalText(env, "newMultiWellPositionAxe"), QStringLiteral("function"));
    QCOMPARE(pdmvGlobalText(env, "ConfigRequire"), QStringLiteral("function"));
    // These are the standard ways to reach files, the system, the debug interface or more code.
    // pdmvGlobalText returns the type name for a value that is not a string, so "nil" means the
    // global is absent.
    for (const char *name : {"io", "os", "debug", "package", "dofile", "loadfile", "load", "loadstring", "require"})
        QCOMPARE(pdmvGlobalText(env, name), QStringLiteral("nil"));
    QCOMPARE(env->instructionLimit(), PdmvGraphic::kInstructionLimit);
    QCOMPARE(env->memoryLimit(), PdmvGraphic::kMemoryLimit);
    // The budget raises; no event is processed while a display script runs.
    QVERIFY(!env->processEvents());
    // The recording script pulls in tracks/fakeTrack while it loads, which leaves FakeTrack set
    // and the counter at 1. The ConfigRequire rows start from this state.
    QVERIFY(pdmvRun(env, QStringLiteral("assert(FakeTrack.kind == 'fake' and TrackLoads == 1)")));
}

void TstPdmvGraphic::configRequireLoadsOnlyTrackScripts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ok");
    // The track was loaded once with displayFunctions.lua, so asking again must return the same
    // table and leave TrackLoads at 1. A second run of the file would raise the counter to 2 and
    // make the assert fail.
    QTest::newRow("loaded once") << "assert(ConfigRequire('tracks/fakeTrack') == FakeTrack and TrackLoads == 1)" << true;
    // The path leads back into the recording folder, to a script that exists, so the refusal has
    // to come from the form of the name and not from a file that cannot be found.
    QTest::newRow("climbing out") << "ConfigRequire('../recording/displayFunctions')" << false;
    QTest::newRow("absolute path") << "ConfigRequire('/etc/passwd')" << false;
    // Lua's own require turns dots into directory separators and would find this track.
    // ConfigRequire takes the slash form only.
    QTest::newRow("dotted name") << "ConfigRequire('tracks.fakeTrack')" << false;
    QTest::newRow("two levels") << "ConfigRequire('tracks/fakeTrack/x')" << false;
    QTest::newRow("missing script") << "ConfigRequire('tracks/nothing')" << false;
    QTest::newRow("not a name") << "ConfigRequire({})" << false;
}

void TstPdmvGraphic::configRequireLoadsOnlyTrackScripts()
{
    QFETCH(QString, code);
    QFETCH(bool, ok);
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    QVERIFY2(host.loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    // The chunk's success is compared with the row's flag inside the balance check, so a refused
    // name must also leave nothing on the Lua stack.
    PDMV_STACK_BALANCED(host.luaEnv(), QCOMPARE(pdmvRun(host.luaEnv(), code, &message), ok));
    if (!ok)
        QVERIFY(!message.isEmpty());
}

void TstPdmvGraphic::secondLoadFreesThePreviousState()
{
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    QVERIFY(host.loadScript(QStringLiteral("displayFunctions.lua"), &message));
    // Valid only until the next loadScript, which closes this state. After that the test goes
    // through host.luaEnv() again and does not touch this pointer.
    LuaEnv *first = host.luaEnv();
    lua_getglobal(first->state(), "ChangeStack");
    // The reference is made from the value on top of the stack and has to keep it alive by itself,
    // because the stack entry is popped straight after. It outlives the state on purpose, to show
    // that closing the state empties the reference instead of leaving it dangling.
    LuaRef kept(first, -1, true);
    lua_pop(first->state(), 1);
    QVERIFY(kept.env());
    QVERIFY(host.loadScript(QStringLiteral("displayFunctions.lua"), &message));
    // The first state is closed: what pointed into it reads as empty.
    QVERIFY(!kept.env());
    QVERIFY(host.luaEnv());
    QVERIFY(host.graphic());
}

// "locator" says whether the kind gets a task under number 2. "tasksBeforeDisplay" says whether
// the task manager is already on the graphic when the display object is constructed: true for five
// kinds, false for Geo and EventChart, which get theirs afterwards.
void TstPdmvGraphic::kindsInstallTheirTasksInOrder_data()
{
    QTest::addColumn<PdmvGraphic::DisplayKind>("kind");
    QTest::addColumn<bool>("locator");
    QTest::addColumn<bool>("tasksBeforeDisplay");
    QTest::addColumn<QString>("call");
    QTest::newRow("MultiCrossPlot") << PdmvGraphic::MultiCrossPlotKind << true << true << "MultiCrossPlotDisplay()";
    QTest::newRow("Geo") << PdmvGraphic::GeoKind << true << false << "GeoDisplay()";
    QTest::newRow("Histo") << PdmvGraphic::HistoKind << true << true << "HistoDisplay(primeiro)";
    QTest::newRow("Plot") << PdmvGraphic::PlotKind << true << true << "PlotDisplay(primeiro, segundo)";
    QTest::newRow("Stats") << PdmvGraphic::StatsKind << false << true << "StatsDisplay()";
    QTest::newRow("Boxplot") << PdmvGraphic::BoxplotKind << false << true << "BoxplotDisplay()";
    QTest::newRow("EventChart") << PdmvGraphic::EventChartKind << false << false << "EventChartDisplay(primeiro)";
}

void TstPdmvGraphic::kindsInstallTheirTasksInOrder()
{
    QFETCH(PdmvGraphic::DisplayKind, kind);
    QFETCH(bool, locator);
    QFETCH(bool, tasksBeforeDisplay);
    QFETCH(QString, call);
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    bool hadTasks = false;
    bool canvasHadGraphic = false;
    QString message;
    std::unique_ptr<PdmvDisplay> display(host.buildDisplay(
        kind, pdmvKindArguments(kind),
        [&](PdmvGraphic *h, LuaRef *table) {
            // The factory runs in the middle of buildDisplay, the one point where the order of
            // steps can be observed. The values are stored and compared after the build, because
            // QCOMPARE returns from the enclosing function without a value, which would not fit a
            // lambda that returns a display.
            hadTasks = h->graphic()->taskManager() != nullptr;
            canvasHadGraphic = canvas.graphic() == h->graphic();
            return new PdmvTestDisplay(h, table);
        },
        {}, &message));
    QVERIFY2(display, qPrintable(message));
    QCOMPARE(hadTasks, tasksBeforeDisplay);
    QVERIFY(canvasHadGraphic);
    SgtTaskManagerBase *tasks = dynamic_cast<SgtTaskManagerBase *>(host.graphic()->taskManager());
    QVERIFY(tasks);
    QVERIFY(tasks->taskFor(3));
    QVERIFY(tasks->taskFor(1));
    // The comparison works both ways: a kind without the locator must not have this task, so a
    // Stats or Boxplot display that gains one fails here.
    QCOMPARE(tasks->taskFor(2) != nullptr, locator);
    QCOMPARE(pdmvCallLog(host.luaEnv()), QStringList({call}));
    QVERIFY(display->displayTable()->isTable());
    // The part before the parenthesis is the function's name: "PlotDisplay(primeiro, segundo)"
    // gives "PlotDisplay". The recording functions put that name in the table they return, so this
    // shows the display received the table of its own function.
    QCOMPARE(display->displayTable()->getField("kind").toString(), call.section('(', 0, 0));
}

// The last step runs once the display exists, so its refusal is undone less far than an earlier
// failure: the display is deleted and null is returned, but the state and the graphic stay with
// the host. Compare failedBuildLeavesNothing, where those go too.
void TstPdmvGraphic::refusedLastStepReleasesOnlyTheDisplay()
{
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    // A QPointer turns null when its object is deleted, so the test can see that the host freed
    // the display without touching freed memory.
    QPointer<PdmvDisplay> made;
    QString message;
    PdmvDisplay *display = host.buildDisplay(
        PdmvGraphic::HistoKind, pdmvKindArguments(PdmvGraphic::HistoKind),
        [&](PdmvGraphic *h, LuaRef *table) {
            made = new PdmvTestDisplay(h, table);
            return made.data();
        },
        [](PdmvDisplay *, QString *error) {
            *error = QStringLiteral("recusado");
            return false;
        },
        &message);
    QVERIFY(!display);
    QCOMPARE(message, QStringLiteral("recusado"));
    QVERIFY(!made);
    QVERIFY(host.luaEnv());
    QVERIFY(canvas.graphic());
}

// "hasLastStep" must match the operations in pdmvCreateKind that pass lastStep on: the cross plot,
// Histo, Plot and Boxplot. Geo, Stats and EventChart take no such argument.
void TstPdmvGraphic::kindOperationsCallTheirFunction_data()
{
    QTest::addColumn<PdmvGraphic::DisplayKind>("kind");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("hasLastStep");
    QTest::newRow("MultiCrossPlot") << PdmvGraphic::MultiCrossPlotKind << "MultiCrossPlotDisplay()" << true;
    QTest::newRow("Geo") << PdmvGraphic::GeoKind << "GeoDisplay()" << false;
    QTest::newRow("Histo") << PdmvGraphic::HistoKind << "HistoDisplay(primeiro)" << true;
    QTest::newRow("Plot") << PdmvGraphic::PlotKind << "PlotDisplay(primeiro, segundo)" << true;
    QTest::newRow("Stats") << PdmvGraphic::StatsKind << "StatsDisplay()" << false;
    QTest::newRow("Boxplot") << PdmvGraphic::BoxplotKind << "BoxplotDisplay()" << true;
    QTest::newRow("EventChart") << PdmvGraphic::EventChartKind << "EventChartDisplay(primeiro)" << false;
}

void TstPdmvGraphic::kindOperationsCallTheirFunction()
{
    QFETCH(PdmvGraphic::DisplayKind, kind);
    QFETCH(QString, call);
    QFETCH(bool, hasLastStep);
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    std::unique_ptr<PdmvDisplay> display(pdmvCreateKind(&host, kind, {}, &message));
    QVERIFY2(display, qPrintable(message));
    QCOMPARE(pdmvCallLog(host.luaEnv()), QStringList({call}));
    QCOMPARE(display->displayTable()->getField("kind").toString(), call.section('(', 0, 0));
    QCOMPARE(canvas.graphic(), host.graphic());
    // The last step reaches the generic building only for the kinds that have one.
    int steps = 0;
    // The old display is freed in a statement of its own. With only the next line, its argument
    // would be evaluated first, and the host would build the second display while the first one
    // was still alive.
    display.reset();
    display.reset(pdmvCreateKind(
        &host, kind,
        [&steps](PdmvDisplay *, QString *error) {
            ++steps;
            *error = QStringLiteral("recusado");
            return false;
        },
        &message));
    // For Histo the refusing step runs once and no display comes back. For Geo the step is never
    // passed on, so the count stays 0 and the second build succeeds.
    QCOMPARE(steps, hasLastStep ? 1 : 0);
    QCOMPARE(!display, hasLastStep);
    if (hasLastStep)
        QCOMPARE(message, QStringLiteral("recusado"));
}

// Checks that refresh only asks for a paint and that requests made before the event loop runs are
// merged into one. The count is cumulative: 1 after the three refreshes, 2 after the overlay
// update.
void TstPdmvGraphic::repaintsAreDeferred()
{
    PdmvCanvas canvas;
    canvas.resize(200, 120);
    PdmvGraphic host(&canvas);
    QString message;
    std::unique_ptr<PdmvDisplay> display(host.buildDisplay(PdmvGraphic::StatsKind, {}, &pdmvMakeTestDisplay, {}, &message));
    QVERIFY2(display, qPrintable(message));
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    // Showing the window causes paints of its own. They are left to finish before the counter is
    // installed, otherwise they would be counted as the host's.
    QTest::qWait(50);
    PdmvPaintCounter counter;
    canvas.installEventFilter(&counter);
    host.refresh(false);
    host.refresh(false);
    host.refresh(false);
    // No event has been processed since the first refresh, so any paint counted here would have
    // been made directly inside refresh.
    QCOMPARE(counter.paints, 0);
    QTRY_COMPARE(counter.paints, 1);
    // QTRY_COMPARE stops as soon as the count reaches 1. The extra wait gives a second, unmerged
    // paint time to arrive before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(counter.paints, 1);
    QVERIFY(!canvas.fullRepaint());

    PdmvDisplayOverlay overlay(display.get(), nullptr, nullptr, false);
    QSignalSpy changed(&overlay, &PdmvDisplayOverlay::dataChanged);
    // A null overlay is accepted and emits nothing. The real one below emits dataChanged once with
    // itself as the argument, and also leads to one more paint.
    host.overlayUpdated(nullptr);
    QCOMPARE(changed.count(), 0);
    host.overlayUpdated(&overlay);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<PdmvDisplayOverlay *>(), &overlay);
    QTRY_COMPARE(counter.paints, 2);
}

void TstPdmvGraphic::storedFontsBecomeToolkitFonts_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("textStyle");
    QTest::newRow("upright, normal") << int(QFont::Normal) << int(QFont::StyleNormal) << int(TS_PLAIN);
    QTest::newRow("upright, bold") << int(QFont::Bold) << int(QFont::StyleNormal) << int(TS_BOLD);
    QTest::newRow("italic, normal") << int(QFont::Normal) << int(QFont::StyleItalic) << int(TS_ITALIC);
    // Demi-bold already counts as bold and oblique counts as italic, so this pair gives
    // TS_BOLD_ITALIC. The next row shows the other side: a light weight becomes neither bold nor a
    // style of its own.
    QTest::newRow("oblique, demi-bold") << int(QFont::DemiBold) << int(QFont::StyleOblique) << int(TS_BOLD_ITALIC);
    QTest::newRow("italic, light") << int(QFont::Light) << int(QFont::StyleItalic) << int(TS_ITALIC);
}

void TstPdmvGraphic::storedFontsBecomeToolkitFonts()
{
    QFETCH(int, weight);
    QFETCH(int, style);
    QFETCH(int, textStyle);
    // The bytes are written the way Qt streams a QFont and a QColor, the form the conversion
    // reads. The size of 11 points and the family have to come through unchanged, while weight and
    // slant are folded into one toolkit style.
    QFont font(QStringLiteral("Liberation Sans"), 11);
    font.setWeight(QFont::Weight(weight));
    font.setStyle(QFont::Style(style));
    QByteArray fontBytes;
    {
        QDataStream stream(&fontBytes, QIODevice::WriteOnly);
        stream << font;
    }
    QByteArray colorBytes;
    {
        QDataStream stream(&colorBytes, QIODevice::WriteOnly);
        stream << QColor(10, 20, 30);
    }
    std::unique_ptr<SgFont> made(PdmvGraphic::sgFontFromStoredFont(colorBytes, fontBytes, 30.0));
    QVERIFY(made);
    QCOMPARE(made->style(), textStyle);
    QCOMPARE(made->alignment(), int(CENTER));
    QCOMPARE(made->angle(), 30.0);
    QCOMPARE(made->size(), 11);
    QCOMPARE(QString::fromStdString(made->family()), QStringLiteral("Liberation Sans"));
    // Red and blue have different values, 10 and 30, so channels taken in the wrong order would
    // fail the comparison.
    QCOMPARE(int(made->color().r()), 10);
    QCOMPARE(int(made->color().b()), 30);
}

// Each row is the body of a Lua function that works on a fresh axis "a" and must return true. Most
// rows pair a matching value with one that differs, so a ShowsSaved that gave the same answer to
// everything would fail.
void TstPdmvGraphic::showsSavedAnswersWhatTheStateKeeps_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("axis settings") << "a:setShowMinor(true) a:setTextMargin(2) "
                                      "return ShowsSaved(a, 'showMinor', true) "
                                      "and not ShowsSaved(a, 'showMinor', false) "
                                      "and ShowsSaved(a, 'textMargin', 2) and not ShowsSaved(a, 'textMargin', 3)";
    // The two limits are compared in order: 0, 10 matches what was set, while 10, 0 is a different
    // setting even though it covers the same range.
    QTest::newRow("limits as set") << "a:setAutoMode(false) a:setLimits(0, 10) "
                                      "return ShowsSaved(a, 'limits', 0, 10) and not ShowsSaved(a, 'limits', 10, 0)";
    QTest::newRow("automatic limits are not fixed ones")
        << "a:setAutoMode(true) return not ShowsSaved(a, 'limits', 0, 1)";
    QTest::newRow("graphic colour") << "Graphic:style():brush():setFgColor(SgColor(1, 2, 3)) "
                                       "return ShowsSaved(Graphic, 'color', SgColor(1, 2, 3)) "
                                       "and not ShowsSaved(Graphic, 'color', SgColor(1, 2, 4))";
    // The state keeps a pen's colour, line style and width, not its unit.
    QTest::newRow("grid pen without its unit")
        << "local g = SgGrid:new('g', a) g:style():pen():setColor(SgColor(9, 9, 9)) "
           "return ShowsSaved(g, 'pen', SgPen:new(SgColor(9, 9, 9), LS_CONTINUOUS, 0.1, PIXELS)) "
           "and not ShowsSaved(g, 'pen', SgPen:new(SgColor(9, 9, 9), LS_CONTINUOUS, 0.2, MM))";
    // Covers a property the object does not have, a number where a boolean is kept, a nil object,
    // a name that is a table, an unknown name and no arguments at all. Each must return false; an
    // error would end the chunk and fail the row.
    QTest::newRow("wrong kinds answer no")
        << "return not ShowsSaved(a, 'color', white) and not ShowsSaved(a, 'showMinor', 1) "
           "and not ShowsSaved(nil, 'color', white) and not ShowsSaved(a, {}, true) "
           "and not ShowsSaved(a, 'nothing', true) and not ShowsSaved()";
    QTest::newRow("freed object answers no")
        << "a:setShowMinor(true) a:delete() return not ShowsSaved(a, 'showMinor', true)";
}

// Whether an object already shows a saved value, as the display's state keeps it; anything the
// host does not know answers no (the script then applies the value) and nothing raises.
void TstPdmvGraphic::showsSavedAnswersWhatTheStateKeeps()
{
    QFETCH(QString, code);
    // Wrapping the row's code in a function lets it run statements and then return a value.
    // Comparing with true is strict, so a body that returns nothing, or a value that merely counts
    // as true, fails the assert. The axis is a local that the inner function reaches as an
    // upvalue.
    const QString chunk = QStringLiteral("local a = SgAxe:new('eixo', X_AXE, VERTICAL, false) "
                                         "assert((function() %1 end)() == true)").arg(code);
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    const bool ran = host.loadScript(QStringLiteral("displayFunctions.lua"), &message) && host.luaEnv()
                     && pdmvRun(host.luaEnv(), chunk, &message);
    QVERIFY2(ran, qPrintable(message));
}

// The script fills the guide globals with values of different kinds and the display's getters read
// them back. A string, an axis and a global that was never set all give null; only real guidelines
// are returned.
void TstPdmvGraphic::guidelinesAreTypeChecked()
{
    const QString folder = m_dir.filePath(QStringLiteral("guides"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/displayFunctions.lua"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("local g = Graphic\n"
               "LeftMarginGuide = 'texto'\n"
               "RightMarginGuide = DisplayOwns(SgAxe:new('eixo', X_AXE, VERTICAL, false))\n"
               "TopMarginGuide = g:topGuideline()\n"
               "BottomMarginGuide = SgFixedGuideline:new(g, g:bottomGuideline(), 5)\n"
               "function StatsDisplay() return {} end\n");
    // The file object is still in scope while the host loads the script, so without this close the
    // text could still sit in its buffer and the host would read an incomplete file.
    file.close();
    QString message;
    QVERIFY(PdmvInit(folder, &message));
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    std::unique_ptr<PdmvDisplay> display(host.buildDisplay(PdmvGraphic::StatsKind, {}, &pdmvMakeTestDisplay, {}, &message));
    QVERIFY2(display, qPrintable(message));
    LuaEnv *env = host.luaEnv();
    PDMV_STACK_BALANCED(env, QVERIFY(!display->leftMarginGuide()));
    // An axis under a guideline's name is refused, not cast.
    PDMV_STACK_BALANCED(env, QVERIFY(!display->rightMarginGuide()));
    PDMV_STACK_BALANCED(env, QCOMPARE(display->topMarginGuide(), host.graphic()->topGuideline()));
    PDMV_STACK_BALANCED(env, QVERIFY(display->bottomMarginGuide()));
    QCOMPARE(display->bottomMarginGuide()->direction(), 0);
    PDMV_STACK_BALANCED(env, QVERIFY(!display->bottomHeaderGuide()));
}

// The factory sets a virtual height of 900 during the build, yet the size must be 0 by 0 when the
// build returns. So the host resets the scroll canvas after constructing the display, and a size
// set in a display's constructor does not last.
void TstPdmvGraphic::scrollCanvasDisplayStartsWithoutVirtualSize()
{
    PdmvScrollCanvas scroll;
    scroll.resize(300, 200);
    PdmvGraphic host(&scroll);
    QCOMPARE(scroll.verticalScrollBar()->pageStep(), 100);
    // A value the canvas is not expected to report, so the later comparison with 900 also proves
    // that the factory ran.
    int heightBefore = -1;
    QString message;
    std::unique_ptr<PdmvDisplay> display(host.buildDisplay(
        PdmvGraphic::GeoKind, {},
        [&](PdmvGraphic *h, LuaRef *table) {
            scroll.setVirtualHeight(900);
            heightBefore = scroll.virtualHeight();
            return new PdmvTestDisplay(h, table);
        },
        {}, &message));
    QVERIFY2(display, qPrintable(message));
    QCOMPARE(heightBefore, 900);
    QCOMPARE(scroll.virtualWidth(), 0);
    QCOMPARE(scroll.virtualHeight(), 0);
    QCOMPARE(scroll.canvas()->graphic(), host.graphic());
}

// A display owns one change stack and one style manager. Attaching another stack deletes the one
// before it, and deleting the display deletes what it holds at that time. The QPointers show each
// deletion by turning null.
void TstPdmvGraphic::companionsAreOwned()
{
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    std::unique_ptr<PdmvDisplay> display(host.buildDisplay(PdmvGraphic::StatsKind, {}, &pdmvMakeTestDisplay, {}, &message));
    QVERIFY(display);
    QVERIFY(host.attachChangeStack(display.get(), &message));
    QPointer<PdmvChangeStack> first = display->changeStack();
    QVERIFY(host.attachChangeStack(display.get(), &message));
    QVERIFY(!first);
    QPointer<PdmvChangeStack> second = display->changeStack();
    QVERIFY(host.attachStyleManager(display.get(), nullptr, nullptr, &message));
    QPointer<PdmvStyleManager> styles = display->styleManager();
    QVERIFY(styles);
    display.reset();
    QVERIFY(!second);
    QVERIFY(!styles);
}

// "change" is run in the live state after a first attach has worked, so it redefines or removes
// the recorded CurrentChangeStack. An empty "expected" means the second attach has to succeed.
void TstPdmvGraphic::attachChangeStack_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("works") << "" << "";
    QTest::newRow("missing") << "CurrentChangeStack = nil" << "Função CurrentChangeStack não encontrada";
    QTest::newRow("returns nil") << "function CurrentChangeStack() end" << "CurrentChangeStack não retornou objeto válido!";
    QTest::newRow("returns a number") << "function CurrentChangeStack() return 3 end"
                                      << "CurrentChangeStack não retornou objeto válido!";
    // The function is defined by pdmvRun, whose chunk name is "test", so Lua gives the position as
    // [string "test"]:1 and not as a line of displayFunctions.lua.
    QTest::newRow("raises") << "function CurrentChangeStack() error('sem pilha') end" << "[string \"test\"]:1: sem pilha";
}

void TstPdmvGraphic::attachChangeStack()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    std::unique_ptr<PdmvDisplay> display(host.buildDisplay(PdmvGraphic::StatsKind, {}, &pdmvMakeTestDisplay, {}, &message));
    QVERIFY(display);
    LuaEnv *env = host.luaEnv();
    // A stack the display had before stays when a later attach fails.
    QVERIFY(host.attachChangeStack(display.get(), &message));
    QPointer<PdmvChangeStack> before = display->changeStack();
    QVERIFY(before);
    QVERIFY(pdmvRun(env, change));
    // The build and the first attach have already written to the log. Clearing it leaves only the
    // calls of the attach under test.
    pdmvClearCallLog(env);
    bool ok = false;
    // The failure is also written as a debug message. ignoreMessage does more than hide it: QTest
    // fails the test if the announced message never comes, so the call is made only for rows that
    // expect a failure.
    if (!expected.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(expected));
    PDMV_STACK_BALANCED(env, ok = host.attachChangeStack(display.get(), &message));
    if (expected.isEmpty()) {
        QVERIFY(ok);
        // On success the old stack has been deleted and replaced. The log then shows the order,
        // first the stack object fetched from the script, then its state cleared.
        QVERIFY(!before);
        QVERIFY(display->changeStack());
        QCOMPARE(pdmvCallLog(env), QStringList({"CurrentChangeStack()", "clearState(true)"}));
    } else {
        QVERIFY(!ok);
        QCOMPARE(message, expected);
        QCOMPARE(display->changeStack(), before.data());
    }
}

void TstPdmvGraphic::attachStyleManagerCallsInit()
{
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    std::unique_ptr<PdmvDisplay> display(host.buildDisplay(PdmvGraphic::StatsKind, {}, &pdmvMakeTestDisplay, {}, &message));
    QVERIFY(display);
    LuaEnv *env = host.luaEnv();
    pdmvClearCallLog(env);
    bool ok = false;
    // Both optional arguments are null, which is allowed: the script's manager is still fetched
    // and init() called on it. The checks below show how the manager then answers: no index style,
    // no compatible index and an empty unit symbol.
    PDMV_STACK_BALANCED(env, ok = host.attachStyleManager(display.get(), nullptr, nullptr, &message));
    QVERIFY(ok);
    QCOMPARE(pdmvCallLog(env), QStringList({"CurrentStyleManager()", "init()"}));
    QVERIFY(!display->styleManager()->hasIndexStyle());
    QVERIFY(!display->styleManager()->isIndexCompatible(PdmSharedIndex()));
    QCOMPARE(display->styleManager()->indexWorkUnit().symbol(), QString());
    QVERIFY(pdmvRun(env, QStringLiteral("function CurrentStyleManager() return nil end")));
    QTest::ignoreMessage(QtDebugMsg, "CurrentStyleManager não retornou objeto válido!");
    PDMV_STACK_BALANCED(env, ok = host.attachStyleManager(display.get(), nullptr, nullptr, &message));
    QVERIFY(!ok);
    // The failed attach leaves the manager from the first call in place, in the same way that a
    // failed attachChangeStack keeps the earlier stack.
    QVERIFY(display->styleManager());
}

// Hostile display scripts through the well display's own entry: each row builds, the host draws,
// the row frees what the built objects use, and the host draws again and is freed. Refused
// steps say why; nothing reaches a freed object (run it under AddressSanitizer and UBSan).
void TstPdmvGraphic::hostileScriptsEndOnLivingObjects_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("free");
    // What every refusal of the row says (none refused when empty).
    QTest::addColumn<QString>("refusal");
    // Deleting the plot also frees the axes it was built with, which is why rows described as "on
    // a freed axis" use this step while their columns still refer to ya.
    const QString freePlot = QStringLiteral("Graphic:removeArea(plot) plot:delete()");
    QTest::newRow("age column on a freed axis") << "ab = SglAgeBarArea:new(Graphic, 'ab', l, r, b, hb, ya)" << freePlot << QString();
    QTest::newRow("lithology column on a freed axis")
        << "lito = SglLitoArea:new(Graphic, 'lito', l, r, b, hb, ya, nil, nil, true)" << freePlot << QString();
    QTest::newRow("marker and class columns on a freed axis")
        << "mk = SglMarkerArea:new(Graphic, 'mk', l, r, b, hb, ya) cl = SglClassArea:new(Graphic, 'cl', l, r, b, hb, ya)"
        << freePlot << QString();
    QTest::newRow("hydrocarbon and layers columns on a freed axis")
        << "ihc = SglIhcArea:new(Graphic, 'ihc', l, r, b, hb, ya, nil, true)\n"
           "lay = SglLayersArea:new(Graphic, 'lay', l, r, b, hb, ya, nil, nil, true)"
        << freePlot << QString();
    QTest::newRow("axis marker of a second plot on the first plot's axis")
        << "p2 = SgPlotArea:new(Graphic, 'p2', l, r, b, hb) m = SgAxeMarker:new('m', p2, ya, 3)" << freePlot << QString();
    // The final true makes the scale own its gradient, so setting g2 frees g1 while the script
    // still holds the name. Using g1 afterwards has to raise an error instead of reading the freed
    // object.
    QTest::newRow("gradient an owning scale replaced")
        << "cs = SgColorScale:new() g1 = SgColorGradient:new('g1') cs:setGradient(g1, true)"
        << "cs:setGradient(SgColorGradient:new('g2'), true) refused(function() return g1:numColors() end)"
        << QStringLiteral("invalid 'self'");
    QTest::newRow("legend item of a freed legend")
        << "lg = SgLegendArea:new(Graphic, 'lg', l, r, b, hb, VERTICAL, 5, nil)\n"
           "it = SgUserLegendItem:new(SgStyle:new(SgPen:new(red)), 'x') lg:addItem(it)"
        << "Graphic:removeArea(lg) lg:delete() refused(function() return it:visible() end)" << QStringLiteral("invalid 'self'");
    // The legend item only refers to the axis. Once the plot has freed xa, the item must answer
    // nil, which the assert in the free step checks.
    QTest::newRow("reference object of a legend item, freed")
        << "it = SgUserLegendItem:new(SgStyle:new(SgPen:new(red)), 'x') it:setReferenceObject(xa)"
        << freePlot + QStringLiteral(" assert(it:referenceObject() == nil)") << QString();
    // The two calls are refused with different texts, so the expected refusals are joined with
    // '|', the separator the test body splits on.
    QTest::newRow("area style given to a legend item and a layers column")
        << "lay = SglLayersArea:new(Graphic, 'lay', l, r, b, hb, ya, nil, nil, true)\n"
           "refused(function() SgUserLegendItem:new(plot:style(), 'x') end)\n"
           "refused(function() lay:addStyle(1, plot:style()) end)"
        << freePlot << QStringLiteral("already belongs to another object.|belongs to another object, which frees it");
    // The display's own globals take only what the script may hand to an owner: a value a getter
    // returned, one given to an owner, and one taken already are refused (else freed twice).
    const QString taken = QStringLiteral("already belongs to another object.");
    // A pattern for the DisplayOwns rows: the expression under test replaces %1, and refused()
    // checks that the call raises and records its message.
    const QString ownsStyle = QStringLiteral("refused(function() DisplayOwns(%1) end)");
    QTest::newRow("DisplayOwns: a plot's style") << ownsStyle.arg(QLatin1String("plot:style()")) << freePlot << taken;
    QTest::newRow("DisplayOwns: the graphic's style") << ownsStyle.arg(QLatin1String("Graphic:style()")) << freePlot << taken;
    QTest::newRow("DisplayOwns: an axis' style") << ownsStyle.arg(QLatin1String("xa:axeStyle()")) << freePlot << taken;
    QTest::newRow("DisplayOwns: a text box's style")
        << "ta = SgTextArea:new(Graphic, 'ta', l, r, b, hb, 'T') " + ownsStyle.arg(QLatin1String("ta:textBox():style()"))
        << "Graphic:removeArea(ta) ta:delete()" << taken;
    QTest::newRow("DisplayOwns: a style given to a layers column")
        << "lay = SglLayersArea:new(Graphic, 'lay', l, r, b, hb, ya, nil, nil, true) st = SgStyle:new(SgPen:new(red))\n"
           "lay:addStyle(1, st) " + ownsStyle.arg(QLatin1String("st"))
        << "Graphic:removeArea(lay) lay:delete()" << taken;
    QTest::newRow("DisplayOwns: a legend item's own style")
        << "st = SgStyle:new(SgPen:new(red)) it = SgUserLegendItem:new(st, 'x', true) " + ownsStyle.arg(QLatin1String("st"))
        << freePlot << taken;
    QTest::newRow("DisplayOwns: twice") << "st = DisplayOwns(SgStyle:new(SgPen:new(red))) " + ownsStyle.arg(QLatin1String("st"))
                                        << freePlot << taken;
    // The same rule from the other side: the display already owns ax, so a plot that would take
    // ownership of its axes must be refused. Accepting it would leave the axis with two owners.
    QTest::newRow("DisplayOwns: an axis then given to a plot")
        << QStringLiteral("ax = DisplayOwns(SgAxe:new('ax', X_AXE, HORIZONTAL, false, 'm'))\n"
                          "ay = SgAxe:new('ay', Y_AXE, VERTICAL, false, 'm')\n"
                          "refused(function() SgPlotArea:new(Graphic, 'p2', l, r, b, hb, ax, ay, true) end)")
        << freePlot << taken;
    QTest::newRow("DisplayOwns: a series' interpolator")
        << QStringLiteral("s = SgLineSeries:new('s', vectorSource(), true) plot:addSeries(s, ya, true)\n"
                          "src = vectorSource() s:addInterpolator(src)\n"
                          "refused(function() DisplayOwns(src) end)")
        << freePlot << taken;
    // is:data() returns the source the series works with and already owns, so neither the display
    // nor a second series may take it. Both calls have to give the same refusal.
    QTest::newRow("DisplayOwns: a hydrocarbon symbol series' own wrapped source")
        << QStringLiteral("is = SglIhcSymbolSeries:new('is', vectorSource(), true) plot:addSeries(is, ya, true)\n"
                          "refused(function() DisplayOwns(is:data()) end)\n"
                          "refused(function() SgLineSeries:new('x', is:data(), true) end)")
        << freePlot << taken;
    QTest::newRow("DisplayOwns: a plot's axis")
        << QStringLiteral("refused(function() DisplayOwns(xa) end)") << freePlot << taken;
    QTest::newRow("newMultiWellPositionAxe: another axis' scale")
        << QStringLiteral("refused(function() newMultiWellPositionAxe('w', X_AXE, HORIZONTAL, false, 'm', nil, ya:scale()) end)")
        << freePlot << taken;
    // A gradient one keeper lets go while another object holds it leaves the stack as it was.
    QTest::newRow("gradient let go while a pie area holds it")
        << QStringLiteral("gr = SgColorGradient('g1') gr:addColor(1, 2, 3) cs = SgColorScale(nil, false) cs:setGradient(gr, false)\n"
                          "pa = SgPieArea:new(Graphic, 'pie', l, r, b, hb) pa:setColorSequence(gr)\n"
                          "cs:setGradient(SgColorGradient('g2'), false)")
        << freePlot << QString();
    // The permitted case beside the refusals: objects the script made itself are given to the
    // display once, then used by a plot or taken off the graphic. Nothing is refused, and the
    // later draws and the destruction of the host run over them.
    QTest::newRow("DisplayKeepsSpareArea and DisplayOwns: the script's own")
        << QStringLiteral("st = DisplayOwns(SgStyle:new(SgPen:new(red))) plot:changeStyle(st)\n"
                          "ax = DisplayOwns(SgAxe:new('ax', X_AXE, HORIZONTAL, false, 'm'))\n"
                          "p2 = SgPlotArea:new(Graphic, 'p2', l, r, b, hb) DisplayKeepsSpareArea(p2) Graphic:removeArea(p2)")
        << freePlot << QString();
}

void TstPdmvGraphic::hostileScriptsEndOnLivingObjects()
{
    QFETCH(QString, build);
    QFETCH(QString, free);
    QFETCH(QString, refusal);
    // The prelude, the row's build and its free step share their objects through globals; locals
    // would end with the first chunk. refused(f) calls f protected, fails the chunk if f is
    // accepted, and otherwise appends the error text to Refused for the checks at the end.
    const QString prelude = QStringLiteral(
        "l, r, b, t = Graphic:leftGuideline(), Graphic:rightGuideline(), Graphic:bottomGuideline(), Graphic:topGuideline()\n"
        "xa = SgAxe:new('xa', X_AXE, HORIZONTAL, false, 'm') ya = SgAxe:new('ya', Y_AXE, VERTICAL, false, 'm')\n"
        "xa:setAutoMode(false) xa:setLimits(0, 19) ya:setAutoMode(false) ya:setLimits(0, 10)\n"
        "hb = SgAxeGuideline:new(Graphic, t, -5, -20, 1, 4)\n"
        "plot = SgPlotArea:new(Graphic, 'plot', SgFixedGuideline:new(Graphic, l, 4), SgFixedGuideline:new(Graphic, r, -4),\n"
        "                      SgFixedGuideline:new(Graphic, b, 4), hb, xa, ya, true)\n"
        "Refused = {}\n"
        "function refused(f) local ok, e = pcall(f) assert(not ok, 'accepted') Refused[#Refused + 1] = tostring(e) end\n");
    // Canvas and host are held by pointer so that the test can destroy them itself at the end,
    // inside the row.
    auto canvas = std::make_unique<PdmvCanvas>();
    canvas->resize(320, 240);
    auto host = std::make_unique<PdmvGraphic>(canvas.get());
    QString message;
    QVERIFY2(host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    LuaEnv *env = host->luaEnv();
    // vectorSource(): a source of three samples that the script hands to an owner.
    const lua_CFunction vectorSource = [](lua_State *L) {
        const double xs[] = {0, 1, 2}, ys[] = {3, 4, 5};
        auto *source = new SgVectorDataSrc("v", 3, xs, "m", ys, "m", false, 0, true);
        sgLuaFreshObject(L, source);
        pdmvPushToolkit(L, source, "SgVectorDataSrc");
        return 1;
    };
    lua_pushcfunction(env->state(), vectorSource);
    lua_setglobal(env->state(), "vectorSource");
    QVERIFY2(pdmvRun(env, prelude + build, &message), qPrintable(message));
    // Laying out and drawing before the free step makes the objects use each other. The same two
    // calls after it go over what is left, and a pointer to a freed object would be followed
    // there.
    host->graphic()->resize();
    host->graphic()->redraw();
    QVERIFY2(pdmvRun(env, free, &message), qPrintable(message));
    host->graphic()->resize();
    host->graphic()->redraw();
    QStringList refusals;
    lua_State *L = env->state();
    lua_getglobal(L, "Refused");
    // The table test keeps lua_objlen away from a value without a length if a row replaced
    // Refused. Lua lists start at 1, and popping each entry puts the table back at index -1 for
    // the next turn.
    for (int i = 1; lua_istable(L, -1) && i <= int(lua_objlen(L, -1)); ++i) {
        lua_rawgeti(L, -1, i);
        refusals << QString::fromUtf8(lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    // Either both are empty or neither is. This has to come before the loop: splitting an empty
    // refusal gives one empty string, which every text contains, so an unexpected refusal would
    // pass there.
    QCOMPARE(refusals.isEmpty(), refusal.isEmpty());
    for (const QString &text : std::as_const(refusals)) {
        bool known = false;
        for (const QString &e : refusal.split(QLatin1Char('|')))
            known = known || text.contains(e);
        QVERIFY2(known, qPrintable(text));
    }
    // The host goes first, while the canvas it was built on still exists. Doing it here keeps
    // destruction inside the row, so a memory checker reports a double free against the script
    // that caused it. env and L are invalid from this point.
    host.reset();
    canvas.reset();
}

// The display entry's state after its modules and globals are set up: see sgLuaMetatableCheck.h.
void TstPdmvGraphic::classMetatablesAreOutOfReach()
{
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString message;
    QVERIFY2(host.loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    LuaEnv *env = host.luaEnv();
    // getmetatable gives the text 'toolkit' because a metatable's __metatable field is returned in
    // place of the metatable itself. The last assert checks that the finaliser and tolua_ubox
    // cannot be read through an object or its class either. Probe and Other are globals because
    // the check below looks them up by name.
    QVERIFY2(pdmvRun(env, QStringLiteral("Probe, Other = SgColor(1, 2, 3), SgPen(black)\n"
                                         "assert(getmetatable(Probe) == 'toolkit' and getmetatable(Graphic) == 'toolkit')\n"
                                         "assert(Graphic.__gc == nil and SgGraphic.__gc == nil and Graphic.tolua_ubox == nil)"),
                     &message),
             qPrintable(message));
    const SgLuaMetatableCheck check = sgLuaCheckMetatables(env->state(), "Probe", "Other");
    // The minimum counts guard against a walk that finds nothing: with no metatables visited, the
    // list of failures would be empty and the next line would pass without having checked
    // anything.
    QVERIFY(check.metatables > 100 && check.proxies > 50);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join(QLatin1Char('\n'))));
}

// Supplies main() with the application object that the canvas widgets need. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TstPdmvGraphic)
#include "tst_pdmvGraphic.moc"
