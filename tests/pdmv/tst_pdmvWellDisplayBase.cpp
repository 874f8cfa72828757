// The well display base over the recording fake: how each operation reaches the well display
// object (well and positions), what it reads back, the tracks it wraps (an unknown kind stays an
// empty place), failures that only reach the debug output, and the three functions it gives the
// scripts for as long as it lives. A fill a script makes for nobody is freed once as its state
// closes (this program's own operator delete sees the frees).
#include "madeFrees.h"
#include "pdmvLuaTestUtil.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTestDisplay.h"

#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvDepthTrack.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvToolkitLua.h"
#include "pdmvWellDisplayBase.h"
#include "sgColor.h"
#include "sgGraphic.h"

#include "pdmvLineSeriesFillObject.h"
#include "qtBusyProgressBar.h"
#include "sgLineSeriesFillObject.h"

#include "sgLineSeries.h"

#include <QScopeGuard>
#include <QTest>

#include <memory>

// Drives PdmvWellDisplayBase in both directions over a Lua state that records calls: what C++ asks
// of the scripts, and what the scripts may ask of the base. Each test starts from a fresh chain of
// canvas, host, display and base, where each part is built on the ones before it and is torn down
// in the opposite order. A test usually plants replies in the script table Answers through run(),
// calls the base, then compares the value read or the log of calls. The ownership tests cut the
// chain down themselves, since closing the state is what they observe.
class TstPdmvWellDisplayBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void callsReachTheScript_data();
    void callsReachTheScript();
    void resultsAreRead();
    void trackOutsideTheListMakesNoCall();
    void tracksAreWrappedByKind();
    void failuresGiveNeutralValues();
    void scriptFunctions_data();
    void scriptFunctions();
    void sharedIndexesOfCurveSources();
    void functionsLeaveWithTheBase();
    void fillsShareOneBusyBar();
    void fillIsFreedOnce_data();
    void fillIsFreedOnce();
    void toolkitTypesAnswerAsTheirChecks();

private:
    // Returns false when the code raises an error, so a failed Lua assert inside it fails the
    // QVERIFY around the call.
    bool run(const QString &code, QString *error = nullptr);

    // Declared in the order they are built: implicit destruction runs backwards, so the base goes
    // first and the canvas last, as in cleanup().
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    std::unique_ptr<PdmvDisplay> m_display;
    std::unique_ptr<PdmvWellDisplayBase> m_base;
    // Borrowed from m_host and set again by each init(). It must not be used once m_host is reset,
    // because the state closes with the host.
    LuaEnv *m_env = nullptr;
};

void TstPdmvWellDisplayBase::initTestCase()
{
    QString message;
    // The folder given here decides which displayFunctions.lua the bare name in init() finds: the
    // recording one. It is set once, while the state itself is made anew for each test.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/recording"), &message), qPrintable(message));
}

void TstPdmvWellDisplayBase::init()
{
    m_canvas.reset(new PdmvCanvas);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    QString message;
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    m_env = m_host->luaEnv();
    // SingleDisplay leaves its result on the Lua stack, where the LuaRef below reads it at -1. The
    // guard takes it off again when init() ends, so nothing between the call and the LuaRef may
    // change the top of the stack.
    LuaStackGuard guard(m_env);
    QVERIFY(m_env->callFunction0(QStringLiteral("SingleDisplay"), 1, &message));
    m_canvas->setGraphic(m_host->graphic());
    m_display.reset(new PdmvTestDisplay(m_host.get(), new LuaRef(m_env, -1, true)));
    m_base.reset(new PdmvWellDisplayBase(m_display->displayTable(), m_display.get()));
    // Drops whatever building the display and the base has logged, so that a test's log holds its
    // own calls alone.
    pdmvClearCallLog(m_env);
}

void TstPdmvWellDisplayBase::cleanup()
{
    // QTest runs cleanup() after a failed test too, so following ends here even when a test
    // stopped between sgMadeFollow and its last count.
    sgMadeStop();
    // The base goes before the display whose table it uses, and the display before the host that
    // holds the Lua state. fillIsFreedOnce and functionsLeaveWithTheBase have already emptied some
    // of these pointers; resetting an empty one does nothing.
    m_base.reset();
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
}

// Runs a chunk in the test's state and puts the stack top back afterwards, so values the chunk
// returns never pile up under the caller. Globals do stay, which is how one run() leaves a value
// for the next. The message is copied out on success as well as on failure.
bool TstPdmvWellDisplayBase::run(const QString &code, QString *error)
{
    QString message;
    const int top = m_env->top();
    const bool ok = m_env->doString(code, QStringLiteral("test"), &message);
    m_env->setTop(top);
    if (error)
        *error = message;
    return ok;
}

// Well -2 stands for a display of one well and adds no argument to the call. From 0 up the well
// goes first, counted from 1 as Lua does: well 1 gives numTracks(2), well 0 gives removeTrack(1,
// ...). The operation column is the case number in the switch of callsReachTheScript, so the two
// must be kept in step.
void TstPdmvWellDisplayBase::callsReachTheScript_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("well");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("numTracks, single") << 0 << -2 << QStringList({"numTracks()"});
    QTest::newRow("numTracks, second well") << 0 << 1 << QStringList({"numTracks(2)"});
    // Only the first number is shifted to count from 1: moveTrack(well, 0, 3) arrives as (1, 3),
    // with the 3 passed on as given.
    QTest::newRow("moveTrack, single") << 1 << -2 << QStringList({"moveTrack(1, 3)"});
    QTest::newRow("moveTrack, second well") << 1 << 1 << QStringList({"moveTrack(2, 1, 3)"});
    QTest::newRow("addTrack") << 2 << -2 << QStringList({"addTrack(LogTrack, 1)"});
    QTest::newRow("removeTrack, first well") << 3 << 0 << QStringList({"removeTrack(1, 3)"});
    QTest::newRow("trackSize") << 4 << -2 << QStringList({"trackSize(2)"});
    QTest::newRow("setTrackSize") << 5 << -2 << QStringList({"setTrackSize(1, 12.5)"});
    QTest::newRow("trackAutoSize") << 6 << 2 << QStringList({"trackAutoSize(3, 1)"});
    // An empty template name asks for every track and still sends two arguments, both logged as
    // empty. A name given instead is sent behind the key templateName, as the next row shows.
    QTest::newRow("all tracks") << 7 << -2 << QStringList({"trackList(, )"});
    QTest::newRow("tracks of a template") << 8 << -2 << QStringList({"trackList(templateName, modelo)"});
    // The caller passes the number 6; the script gets the key type and the word marker.
    QTest::newRow("marker tracks") << 9 << -2 << QStringList({"trackList(type, marker)"});
    // The title has a letter outside ASCII, so a wrong text encoding on the way to Lua would show
    // in the log.
    QTest::newRow("setTitle, fourth well") << 10 << 3 << QStringList({"setTitle(4, Poço)"});
    QTest::newRow("setShowWellName") << 11 << -2 << QStringList({"setShowWellName(true)"});
    QTest::newRow("loadData") << 12 << -2 << QStringList({"loadData()"});
    // The log shows just that some userdata arrived. Whether the script can read the colour in it
    // is checked in resultsAreRead.
    QTest::newRow("setDisplayColor") << 13 << -2 << QStringList({"setDisplayColor(userdata)"});
    QTest::newRow("setHeaderColor, first well") << 14 << 0 << QStringList({"setHeaderColor(1, userdata)"});
}

// Compares the whole log, so an extra call fails the row as much as a missing one. Each operation
// runs inside PDMV_STACK_BALANCED, because a value left on the Lua stack would not show in the
// log.
void TstPdmvWellDisplayBase::callsReachTheScript()
{
    QFETCH(int, operation);
    QFETCH(int, well);
    QFETCH(QStringList, log);
    SgColor color(10, 20, 30);
    PdmvWellDisplayBase *b = m_base.get();
    switch (operation) {
    case 0: PDMV_STACK_BALANCED(m_env, b->numTracks(well)); break;
    case 1: PDMV_STACK_BALANCED(m_env, b->moveTrack(well, 0, 3)); break;
    case 2: PDMV_STACK_BALANCED(m_env, b->addTrack(well, QStringLiteral("LogTrack"), 0)); break;
    case 3: PDMV_STACK_BALANCED(m_env, b->removeTrack(well, 2)); break;
    case 4: PDMV_STACK_BALANCED(m_env, b->trackSize(well, 1)); break;
    case 5: PDMV_STACK_BALANCED(m_env, b->setTrackSize(well, 0, 12.5)); break;
    case 6: PDMV_STACK_BALANCED(m_env, b->trackAutoSize(well, 0)); break;
    case 7: PDMV_STACK_BALANCED(m_env, b->trackListByTemplate(well, QString())); break;
    case 8: PDMV_STACK_BALANCED(m_env, b->trackListByTemplate(well, QStringLiteral("modelo"))); break;
    case 9: PDMV_STACK_BALANCED(m_env, b->trackListByType(well, 6)); break;
    case 10: PDMV_STACK_BALANCED(m_env, b->setTitle(well, QStringLiteral("Poço"))); break;
    case 11: PDMV_STACK_BALANCED(m_env, b->setShowWellName(well, true)); break;
    case 12: PDMV_STACK_BALANCED(m_env, b->loadData()); break;
    case 13: PDMV_STACK_BALANCED(m_env, b->setDisplayColor(&color)); break;
    case 14: PDMV_STACK_BALANCED(m_env, b->setHeaderColor(well, &color)); break;
    // A row with a number the switch lacks fails here by name, not as a puzzling difference
    // between logs.
    default: QFAIL("no such operation");
    }
    QCOMPARE(pdmvCallLog(m_env), log);
}

void TstPdmvWellDisplayBase::resultsAreRead()
{
    // Each entry of Answers is the list of values the fake returns for that function, or a
    // function run in its place with the call's arguments.
    QVERIFY(run(QStringLiteral("Answers.numTracks = {4} Answers.moveTrack = {true} Answers.addTrack = {false}"
                               " Answers.trackSize = {22.5} Answers.trackAutoSize = {true}")));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(m_base->numTracks(-2), 4));
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_base->moveTrack(-2, 1, 0)));
    PDMV_STACK_BALANCED(m_env, QVERIFY(!m_base->addTrack(-2, QStringLiteral("LitoTrack"), 2)));
    // The fraction matters: a size read as an integer would come back as 22.
    PDMV_STACK_BALANCED(m_env, QCOMPARE(m_base->trackSize(-2, 0), 22.5));
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_base->trackAutoSize(-2, 0)));
    // The colour reaches the script as a toolkit colour the script can read.
    QVERIFY(run(QStringLiteral("Answers.setDisplayColor = function(c) Seen = c:r() + c:g() + c:b() end")));
    SgColor color(1, 2, 3);
    PDMV_STACK_BALANCED(m_env, m_base->setDisplayColor(&color));
    // 1 + 2 + 3 gives 6. Had the script's function not run, Seen would be nil and the assert would
    // fail too.
    QVERIFY(run(QStringLiteral("assert(Seen == 6)")));
}

// With two tracks, position 2 is the first one past the end. Refusing it takes the count, which
// accounts for the single numTracks() in the log; -1 is refused without asking the script
// anything. A usable answer for track is planted so that a call made by mistake would return a
// wrapper and be noticed.
void TstPdmvWellDisplayBase::trackOutsideTheListMakesNoCall()
{
    QVERIFY(run(QStringLiteral("Answers.numTracks = {2} Answers.track = {FakeTracks[1], 'depth'}")));
    PDMV_STACK_BALANCED(m_env, QVERIFY(!m_base->track(-2, 2)));
    PDMV_STACK_BALANCED(m_env, QVERIFY(!m_base->track(-2, -1)));
    QCOMPARE(pdmvCallLog(m_env), QStringList({"numTracks()"}));
}

void TstPdmvWellDisplayBase::tracksAreWrappedByKind()
{
    // The script answers with the track and its kind together: track returns a pair, trackList two
    // lists matched by position. The kind word, not the track table, selects the wrapper class.
    QVERIFY(run(QStringLiteral("Answers.numTracks = {3} Answers.track = {FakeTracks[3], 'log'}"
                               " Answers.trackList = {FakeTracks, {'depth', 'classBetweenLayers', 'log'}}")));
    PdmvWellDisplayBase::SharedTrack track;
    PDMV_STACK_BALANCED(m_env, track = m_base->track(-2, 2));
    QVERIFY(qobject_cast<PdmvLogTrack *>(track.data()));
    QCOMPARE(track->id(), QStringLiteral("TRACK12"));
    QCOMPARE(track->templateName(), QStringLiteral("modelo"));
    // Position 2 passes the check against the count of 3 and then goes out as track(3). The log is
    // read before the list call below, which would add its own entry.
    QCOMPARE(pdmvCallLog(m_env), QStringList({"numTracks()", "track(3)"}));
    QList<PdmvWellDisplayBase::SharedTrack> tracks;
    PDMV_STACK_BALANCED(m_env, tracks = m_base->trackListByTemplate(-2, QString()));
    QCOMPARE(tracks.size(), 3);
    // The first kind in the list is depth, so the wrapper at place 0 has to be the depth class,
    // while the last one is made from the kind log.
    QVERIFY(qobject_cast<PdmvDepthTrack *>(tracks.at(0).data()));
    // A kind nobody registered keeps its place.
    QVERIFY(!tracks.at(1));
    QCOMPARE(tracks.at(2)->name(), QStringLiteral("perfis"));
    // Wrappers are new on every call.
    QVERIFY(tracks.at(2).data() != track.data());
    QVERIFY(run(QStringLiteral("Answers.track = {FakeTracks[2], 'classBetweenLayers'}")));
    // The count of 3 planted at the start still holds, so position 1 is in range and the null
    // result comes from the unknown kind.
    PDMV_STACK_BALANCED(m_env, QVERIFY(!m_base->track(-2, 1)));
}

void TstPdmvWellDisplayBase::failuresGiveNeutralValues()
{
    // ignoreMessage also expects: the test fails if this exact text never arrives. The recording
    // display has no showWellName, so the lookup itself fails and the answer falls back to false.
    QTest::ignoreMessage(QtDebugMsg, "Função showWellName não encontrada");
    PDMV_STACK_BALANCED(m_env, QVERIFY(!m_base->showWellName(-2)));
    QVERIFY(run(QStringLiteral("Answers.numTracks = function() error('sem trilhas') end"
                               " Answers.trackList = function() error('sem lista') end")));
    // Lua puts the chunk name and line in front of an error text, so a pattern searches for the
    // words where the message above could be matched whole.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("sem trilhas")));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(m_base->numTracks(-2), 0));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("sem lista")));
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_base->trackList(-2, QString(), QString()).isEmpty()));
    // Results of the wrong kind read as nothing.
    QVERIFY(run(QStringLiteral("Answers.trackList = {'x', 3}")));
    // Neither a string nor a number can stand for the two lists; the result is an empty list.
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_base->trackList(-2, QString(), QString()).isEmpty()));
    QVERIFY(run(QStringLiteral("Answers.numTracks = {1} Answers.track = {'x', 'depth'}")));
    // The count of 1 lets position 0 through, so the script is really asked and the string in
    // place of a track table is what gives null.
    PDMV_STACK_BALANCED(m_env, QVERIFY(!m_base->track(-2, 0)));
}

// An empty error column means that the code must run to its end, asserts included; otherwise the
// message has to contain the text given.
void TstPdmvWellDisplayBase::scriptFunctions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("error");
    // Numbers outside the list and values that are no number give nil, so a script can test the
    // result without catching an error.
    QTest::newRow("gradient before the list") << "assert(GetGradient(-1) == nil)" << "";
    QTest::newRow("gradient past the list") << "assert(GetGradient(100000) == nil)" << "";
    QTest::newRow("gradient of a text") << "assert(GetGradient('a') == nil)" << "";
    QTest::newRow("shared indexes of nothing") << "assert(CheckSharedIndexes(nil, nil) == false)" << "";
    QTest::newRow("shared indexes of other objects") << "assert(CheckSharedIndexes(Graphic, Graphic) == false)" << "";
    // An axis is a toolkit object but no line series. It is refused with the same text as the
    // plain number two rows down.
    QTest::newRow("fill over an axis") << "CreateLineSeriesFillObject('f', SgAxe:new('a', X_AXE, VERTICAL, false))"
                                       << "Série inválida para createLineSeriesFillObject.";
    // Both arguments are wrong, and the message names the first, so the name is checked before the
    // series.
    QTest::newRow("fill without a name") << "CreateLineSeriesFillObject({}, nil)" << "bad argument #1";
    QTest::newRow("fill over a number") << "CreateLineSeriesFillObject('f', 5)"
                                        << "Série inválida para createLineSeriesFillObject.";
}

void TstPdmvWellDisplayBase::scriptFunctions()
{
    QFETCH(QString, code);
    QFETCH(QString, error);
    QString message;
    const bool ok = run(code, &message);
    QCOMPARE(ok, error.isEmpty());
    if (!ok)
        QVERIFY2(message.contains(error), qPrintable(message));
}

// Two curves of one well share its index and give true. The second well is made by the same call
// with the same defaults but has an index of its own, so the answer there must be false.
void TstPdmvWellDisplayBase::sharedIndexesOfCurveSources()
{
    PdmvTstWell w = pdmvTstMakeWell();
    QString message;
    std::unique_ptr<PdmvLogDataSrc> gr(new PdmvLogDataSrc(w.gr, m_host.get(), Unit(), Unit(), PdmDepthVisualizationMode()));
    std::unique_ptr<PdmvLogDataSrc> rhob(
        new PdmvLogDataSrc(w.rhob, m_host.get(), Unit(), Unit(), PdmDepthVisualizationMode()));
    PdmvTstWell other = pdmvTstMakeWell();
    std::unique_ptr<PdmvLogDataSrc> elsewhere(
        new PdmvLogDataSrc(other.gr, m_host.get(), Unit(), Unit(), PdmDepthVisualizationMode()));
    lua_State *L = m_env->state();
    const struct {
        const char *name;
        PdmvLogDataSrc *source;
    } sources[] = {{"GR", gr.get()}, {"RHOB", rhob.get()}, {"OTHER", elsewhere.get()}};
    for (const auto &s : sources) {
        // The cast comes first because the push takes a bare address along with a class name: the
        // address has to be that of the SgDataSrc part, which is what a script function will read
        // it as.
        QVERIFY(pdmvPushToolkit(L, static_cast<SgDataSrc *>(s.source), "SgDataSrc"));
        lua_setglobal(L, s.name);
    }
    QVERIFY(run(QStringLiteral("assert(CheckSharedIndexes(GR, RHOB) == true)"), &message));
    QVERIFY2(run(QStringLiteral("assert(CheckSharedIndexes(GR, OTHER) == false)"), &message), qPrintable(message));
    QVERIFY(run(QStringLiteral("assert(CheckSharedIndexes(GR, Graphic) == false)")));
    // The script held plain addresses of objects owned here, so the globals are cleared before the
    // sources go out of scope.
    QVERIFY(run(QStringLiteral("GR, RHOB, OTHER = nil, nil, nil")));
}

// Fills made by the scripts of a display without a busy bar share one, made once and kept by the
// display, never one per fill.
void TstPdmvWellDisplayBase::fillsShareOneBusyBar()
{
    // Starts without a bar, so the one found further down can only have come from making the
    // fills.
    QVERIFY(!m_display->busyProgress());
    PdmvTstWell w = pdmvTstMakeWell(PdmvTstWellOptions{20, 0.0, 1.0, false, false});
    SgLineSeries series("s", PdmvLogDataSrc::create(w.gr, 0, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(),
                                                    nullptr),
                        true);
    LuaStackGuard guard(m_env);
    lua_State *L = m_env->state();
    QVERIFY(pdmvPushToolkit(L, &series, "SgLineSeries"));
    lua_setglobal(L, "S");
    // The fills go before the series they fill.
    const auto release = qScopeGuard([this]() { run(QStringLiteral("F1, F2, S = nil, nil, nil collectgarbage()")); });
    QString message;
    QVERIFY2(run(QStringLiteral("F1 = CreateLineSeriesFillObject('a', S) F2 = CreateLineSeriesFillObject('b', S)"),
                 &message),
             qPrintable(message));
    QtBusyProgressBar *bar = m_display->busyProgress();
    QVERIFY(bar);
    // As a QObject child of the display, the bar is deleted with it, not with any of the fills
    // that use it.
    QCOMPARE(bar->parent(), m_display.get());
    QList<PdmvLineSeriesFillObject *> fills;
    for (const char *name : {"F1", "F2"}) {
        lua_getglobal(L, name);
        auto *fill = dynamic_cast<PdmvLineSeriesFillObject *>(
            pdmvToolkit<SgLineSeriesFillObject>(L, -1, "SgLineSeriesFillObject"));
        // The pointer stays good after the pop because the global still refers to the fill.
        lua_pop(L, 1);
        QVERIFY(fill);
        fills << fill;
    }
    QCOMPARE(fills.at(0)->busyController(), bar);
    QCOMPARE(fills.at(1)->busyController(), bar);
}

// The count is taken after the state has closed but while the series still lives. A fill the
// series holds therefore shows 0 there and reaches 1 when the series goes; the other two rows are
// at 1 already and must stay there. For the deleted fill, a second free at closing would give 2.
void TstPdmvWellDisplayBase::fillIsFreedOnce_data()
{
    // What the script does with the fill F it made over the host's series S.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("freesAsTheStateCloses");
    QTest::newRow("made for nobody") << "" << 1;
    QTest::newRow("the series holds it") << "S:setFillObject(F)" << 0;
    QTest::newRow("its script deletes it") << "F:delete()" << 1;
}

// A fill the script made is its own, as what it makes with new: freed once, as its state closes,
// unless the series took it (then with the series).
void TstPdmvWellDisplayBase::fillIsFreedOnce()
{
    QFETCH(QString, script);
    QFETCH(int, freesAsTheStateCloses);
    PdmvTstWell w = pdmvTstMakeWell(PdmvTstWellOptions{20, 0.0, 1.0, false, false});
    auto series = std::make_unique<SgLineSeries>(
        "s", PdmvLogDataSrc::create(w.gr, 0, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(), nullptr), true);
    {
        // This block ends before the host is reset, because the guard restores the stack of a
        // state that must still be open.
        LuaStackGuard guard(m_env);
        lua_State *L = m_env->state();
        QVERIFY(pdmvPushToolkit(L, series.get(), "SgLineSeries"));
        lua_setglobal(L, "S");
        QString message;
        QVERIFY2(run(QStringLiteral("F = CreateLineSeriesFillObject('f', S)"), &message), qPrintable(message));
        lua_getglobal(L, "F");
        auto *fill = dynamic_cast<PdmvLineSeriesFillObject *>(
            pdmvToolkit<SgLineSeriesFillObject>(L, -1, "SgLineSeriesFillObject"));
        QVERIFY(fill);
        // Casting to void gives the address of the whole object, the one operator delete receives,
        // even if the base class pointer lies elsewhere in it. Following starts before the script
        // runs, so a delete inside the script is counted.
        sgMadeFollow({dynamic_cast<void *>(fill)});
        QVERIFY2(run(script, &message), qPrintable(message));
    }
    m_base.reset();
    m_display.reset();
    m_host.reset();
    QCOMPARE(sgMadeFrees(0), freesAsTheStateCloses);
    // The series outlived the state on purpose: a fill it took is freed here, and one freed
    // earlier must not be freed again.
    series.reset();
    QCOMPARE(sgMadeFrees(0), 1);
}

// Removing the global names is not enough, since a script may have stored a function under another
// name. Kept is such a copy: after the base has gone, calling it must raise an error rather than
// reach the destroyed object.
void TstPdmvWellDisplayBase::functionsLeaveWithTheBase()
{
    QVERIFY(run(QStringLiteral("Kept = CheckSharedIndexes assert(GetGradient and CreateLineSeriesFillObject)")));
    m_base.reset();
    QVERIFY(run(QStringLiteral("assert(GetGradient == nil and CheckSharedIndexes == nil"
                               " and CreateLineSeriesFillObject == nil)")));
    QString message;
    QVERIFY(!run(QStringLiteral("Kept(nil, nil)"), &message));
    QVERIFY2(message.contains(QStringLiteral("gone")), qPrintable(message));
}

// Type checks kept by metatable answer as the checks they stand for, twice over (the second time
// from what is kept), for derived, const and unrelated classes and for userdata and tables that are
// no toolkit objects; no check leaves anything on the stack.
void TstPdmvWellDisplayBase::toolkitTypesAnswerAsTheirChecks()
{
    LuaStackGuard guard(m_env);
    lua_State *L = m_env->state();
    // Only the boxes are read, never the objects: any distinct addresses do.
    static char objects[8];
    const char *const pushed[] = {"SgPlotArea", "SgAxe", "const SgPlotArea", "SgGrid", "SgColor"};
    const char *const asked[] = {"SgArea", "SgPlotArea", "SgAxe", "SgGrid", "SgColor", "SgLineSeries"};
    // Taken before the pushes, so it is the absolute index of the first box and stays right as the
    // stack grows.
    const int first = lua_gettop(L) + 1;
    for (int i = 0; i < int(sizeof(pushed) / sizeof(pushed[0])); ++i)
        QVERIFY2(pdmvPushToolkit(L, &objects[i], pushed[i]), pushed[i]);
    // A userdata with a metatable of its own, and a table.
    lua_newuserdata(L, sizeof(void *));
    lua_newtable(L);
    // Takes the new table off the stack as the metatable of the userdata under it, so the two
    // creations above leave one value, not two.
    lua_setmetatable(L, -2);
    lua_newtable(L);
    const int last = lua_gettop(L);
    // Pins the plain check to one known yes and one known no, so the comparison below cannot pass
    // with both sides answering no throughout.
    QVERIFY(pdmvToolkitAt(L, first, "SgArea"));
    QVERIFY(!pdmvToolkitAt(L, first, "SgAxe"));
    // One object serves both rounds. Made inside the loop it would start empty each time, and the
    // answers it keeps would go untested.
    PdmvToolkitTypes types;
    for (int round = 0; round < 2; ++round) {
        for (int index = first; index <= last; ++index) {
            for (const char *type : asked) {
                const QByteArray where = QByteArray::number(index - first) + ' ' + type;
                QVERIFY2(types.at(L, index, type) == pdmvToolkitAt(L, index, type), where.constData());
                // Every check leaves the stack as found.
                QVERIFY2(lua_gettop(L) == last, where.constData());
            }
        }
    }
    // A relative index reads the same object.
    QCOMPARE(types.at(L, first - last - 1, "SgArea"), pdmvToolkitAt(L, first, "SgArea"));
    // Five boxes, the userdata and the table make seven values, so the relative index just used is
    // -7, counted back from the top to the first box. Resolving it must leave the stack alone as
    // well.
    QCOMPARE(lua_gettop(L), last);
}

// The test class is declared in this source file, so its moc output has to be included after it
// for the slots to be found.
QTEST_MAIN(TstPdmvWellDisplayBase)
#include "tst_pdmvWellDisplayBase.moc"
