// The display scripts shipped in config/: they run in a display's state, leave the guidelines,
// build a well display whose tracks the program wraps by kind, keep a change history that groups
// and undoes, and lay out a depth track that renders as its golden shows.
#include "goldenImage.h"
#include "pdmvLuaTestUtil.h"
#include "pdmvTestDisplay.h"

#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvChangeStack.h"
#include "pdmvDepthTrack.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrackFactory.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// QTest calls init before and cleanup after every test and every data row, so each one starts from
// a new Lua state with a single depth track and may change globals freely.
class TstPdmvDisplayScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void guidelinesAndAreasAreThere();
    void tracksAreWrappedByKind();
    void addMoveAndRemoveTracks_data();
    void addMoveAndRemoveTracks();
    void historyGroupsAndUndoes();
    void depthTrackRenders();

private:
    // Calls a method of the well display object; results stay on the stack.
    bool callDisplay(const char *method, const QVariantList &args, int results);
    // Gives -1 when the call fails, which cannot be taken for a display with no tracks.
    int numTracks();

    // Members are destroyed in reverse order, display, host, canvas, which is also the order in
    // cleanup. Keep the declarations in this order.
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    std::unique_ptr<PdmvDisplay> m_display;
    // Borrowed from the host and valid only between init and cleanup; it is not reset when the
    // host goes.
    LuaEnv *m_env = nullptr;
};

void TstPdmvDisplayScripts::initTestCase()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvDisplayScripts::init()
{
    m_canvas.reset(new PdmvCanvas);
    // The rendering test expects an image of exactly this size, so a change here needs a new
    // golden.
    m_canvas->resize(300, 400);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    QString message;
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    m_env = m_host->luaEnv();
    // A fixed resolution keeps the layout in pixels the same whatever screen the test runs on.
    m_host->graphic()->painter()->setResolution(96, 96);
    // The script below leaves its result on the Lua stack; the guard takes it off again at the end
    // of init.
    LuaStackGuard guard(m_env);
    QVERIFY2(m_env->doString(QStringLiteral("return SingleDisplay({title = 'Poço 1', top = 1000, bottom = 1100})"),
                             QStringLiteral("test"), &message),
             qPrintable(message));
    QVERIFY(lua_istable(m_env->state(), -1));
    m_canvas->setGraphic(m_host->graphic());
    // The reference is made while the table is still on top of the stack. It is what keeps the
    // display object reachable once the guard has dropped the value.
    m_display.reset(new PdmvTestDisplay(m_host.get(), new LuaRef(m_env, -1, true)));
}

// The display goes first because it holds a reference into the Lua state of the host, and the
// canvas last because the host was built on it.
void TstPdmvDisplayScripts::cleanup()
{
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
}

// Calls the method on the Lua table of the display. A Lua error becomes a warning and false, so
// the test fails at its own line. With results above 0 the caller needs a stack guard around the
// call and the reading of the values.
bool TstPdmvDisplayScripts::callDisplay(const char *method, const QVariantList &args, int results)
{
    QString message;
    const bool ok = m_display->displayTable()->callMethodWith(method, args, results, &message);
    if (!ok)
        qWarning("%s", qPrintable(message));
    return ok;
}

int TstPdmvDisplayScripts::numTracks()
{
    LuaStackGuard guard(m_env);
    return callDisplay("numTracks", {}, 1) ? int(lua_tointeger(m_env->state(), -1)) : -1;
}

void TstPdmvDisplayScripts::guidelinesAndAreasAreThere()
{
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_display->leftMarginGuide()));
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_display->rightMarginGuide()));
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_display->topMarginGuide()));
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_display->bottomMarginGuide()));
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_display->bottomHeaderGuide()));
    SgGraphic *g = m_host->graphic();
    // The cast gives null both for a missing area and for one of another class, so the check
    // covers name and kind together.
    QVERIFY(dynamic_cast<SgPlotArea *>(g->findArea("wellTracks1")));
    QVERIFY(g->findArea("Header"));
    QVERIFY(g->findArea("Subtitle"));
    QVERIFY(g->findArea("Display"));
    // The program makes this one; the scripts never do.
    QVERIFY(!g->findArea("generalPlotAreaOverlay"));
    SgAxe *xaxe = nullptr;
    // With a null second argument the field is read from the display table itself; further down,
    // "header" names a table inside it to read from.
    PDMV_STACK_BALANCED(m_env, xaxe = static_cast<SgAxe *>(pdmvToolkitField(*m_display->displayTable(), nullptr, "xaxe", "SgAxe")));
    QVERIFY(xaxe);
    PDMV_STACK_BALANCED(m_env, QVERIFY(pdmvToolkitField(*m_display->displayTable(), "header", "area", "SgArea")));
}

void TstPdmvDisplayScripts::tracksAreWrappedByKind()
{
    QCOMPARE(numTracks(), 1);
    // The track is a local, so it is gone before cleanup frees the display and the Lua state it
    // refers to. It stands outside the block because it is used after the guard has cleared the
    // stack.
    std::unique_ptr<PdmvTrack> track;
    {
        LuaStackGuard guard(m_env);
        // Tracks count from 1 in the scripts. Two values come back: the track table at -2 and its
        // kind as a string on top at -1.
        QVERIFY(callDisplay("track", {1}, 2));
        lua_State *L = m_env->state();
        QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("depth"));
        // The reference to the table must be taken inside this block, before the guard drops both
        // values.
        track.reset(PdmvTrackFactory::create(QStringLiteral("depth"), m_display.get(), new LuaRef(m_env, -2, true)));
    }
    // The factory returns the base type; the cast proves that the kind "depth" selected the right
    // class, which the static_cast further down relies on.
    QVERIFY(qobject_cast<PdmvDepthTrack *>(track.get()));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->type(), int(PdmvTrack::DepthType)));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->id(), QStringLiteral("TRACK1")));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->name(), QStringLiteral("Prof.")));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->headerType(), int(PdmvTrack::TextHeader)));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->headerArea()->name(), std::string("Header")));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->subtitleArea()->name(), std::string("Subtitle")));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->plotArea()->name(), std::string("Display")));
    SgAxe *xaxe = static_cast<SgAxe *>(pdmvToolkitField(*m_display->displayTable(), nullptr, "xaxe", "SgAxe"));
    // The track has to hand out the very axis object of the display, not a second wrapper or a
    // copy.
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->xAxe(), xaxe));
    PDMV_STACK_BALANCED(m_env, QCOMPARE(track->axeIndex(xaxe), 0));
    double desired = 0, minimum = 0, maximum = 0;
    PDMV_STACK_BALANCED(m_env, track->widthLimits(&desired, &minimum, &maximum));
    // These three widths explain the sizes in the other tests: a request of 500 ends at 40, and
    // the automatic width is 18.
    QCOMPARE(desired, 18.0);
    QCOMPARE(minimum, 10.0);
    QCOMPARE(maximum, 40.0);
    PdmvDepthTrack *depth = static_cast<PdmvDepthTrack *>(track.get());
    PDMV_STACK_BALANCED(m_env, depth->setHeaderTitle(QStringLiteral("(ft)")));
    // The header title and the name are kept apart: after the title was set to "(ft)" the name is
    // still the old one.
    QCOMPARE(track->name(), QStringLiteral("Prof."));
    QCOMPARE(QString::fromStdString(static_cast<SgArea *>(track->headerArea())->name()), QStringLiteral("Header"));
    PDMV_STACK_BALANCED(m_env, track->setLogAxeManualLimits(xaxe, 1200, 1300));
    PDMV_STACK_BALANCED(m_env, track->setLogAxeShowMinor(xaxe, true));
    // A depth track refuses a log scale on this axis and says so by returning false.
    PDMV_STACK_BALANCED(m_env, QVERIFY(!track->setLogAxeLogMode(xaxe, true)));
    PDMV_STACK_BALANCED(m_env, track->adjustAxeGrid());
}

// The code runs with the display in the global D and checks itself through assert. The column
// tracks counts all tracks, while kinds lists only those of type depth.
void TstPdmvDisplayScripts::addMoveAndRemoveTracks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("a second depth track") << "assert(D:addTrack('RightDepthTrack', 2))" << 2
                                          << QStringList({"depth", "depth"});
    QTest::newRow("unknown kind") << "assert(not D:addTrack('Nothing', 1))" << 1 << QStringList({"depth"});
    // The kind is listed but its script does not exist. The entry is taken out before the assert,
    // so a failing assert does not leave it in the table.
    QTest::newRow("kind without its script")
        << "TrackKinds.Gone = {script = 'tracks/gone', key = 'gone'} local ok = D:addTrack('Gone', 1)"
           " TrackKinds.Gone = nil assert(not ok)"
        << 1 << QStringList({"depth"});
    // These tracks raise the count to 2, but the depth filter still finds one, so the list of
    // kinds stays at a single entry.
    for (const char *kind : {"MarkerTrack", "LayerTrack", "BioStratTrack", "IhcTrack", "LitoTrack"})
        QTest::newRow(kind) << QStringLiteral("assert(D:addTrack('%1', 1))").arg(QLatin1String(kind)) << 2
                            << QStringList({"depth"});
    // The track to move counts from 1 and its new place from 0: moveTrack(2, 0) brings the second
    // track to the front, where track(1) then finds it.
    QTest::newRow("move to the front") << "D:addTrack('DepthTrack', 2) assert(D:moveTrack(2, 0))"
                                          " assert(D:track(1)._oid == 2)"
                                       << 2 << QStringList({"depth", "depth"});
    // With one track the only valid place is 0, so place 1 is refused and nothing moves.
    QTest::newRow("move out of range") << "assert(not D:moveTrack(1, 1))" << 1 << QStringList({"depth"});
    QTest::newRow("remove") << "assert(D:removeTrack(1))" << 0 << QStringList();
    // The width is held between 10 and 40: 500 becomes 40, and 12 is kept as it is.
    QTest::newRow("sizes within the limits")
        << "D:setTrackSize(1, 500) assert(D:trackSize(1) == 40) D:setTrackSize(1, 12) assert(D:trackSize(1) == 12)"
        << 1 << QStringList({"depth"});
    // Setting -1 returns to the desired width of 18 and turns the automatic width on; any accepted
    // explicit width turns it off again.
    QTest::newRow("-1 is the automatic width")
        << "D:setTrackSize(1, 30) assert(not D:trackAutoSize(1)) D:setTrackSize(1, -1)"
           " assert(D:trackSize(1) == 18) assert(D:trackAutoSize(1))"
           " D:setTrackSize(1, 25) assert(D:trackSize(1) == 25) assert(not D:trackAutoSize(1))"
        << 1 << QStringList({"depth"});
    // In Lua 0/0 is NaN, which fails every comparison, so a plain test for sizes at or below 0
    // would let it through. All three requests must leave 30 in place.
    QTest::newRow("no width at or below 0 but -1")
        << "D:setTrackSize(1, 30) D:setTrackSize(1, 0) assert(D:trackSize(1) == 30)"
           " D:setTrackSize(1, -2) assert(D:trackSize(1) == 30) D:setTrackSize(1, 0/0) assert(D:trackSize(1) == 30)"
           " assert(not D:trackAutoSize(1))"
        << 1 << QStringList({"depth"});
}

void TstPdmvDisplayScripts::addMoveAndRemoveTracks()
{
    QFETCH(QString, code);
    QFETCH(int, tracks);
    QFETCH(QStringList, kinds);
    m_display->displayTable()->push();
    // Setting the global pops the table that was just pushed, so the stack is level again before
    // its height is recorded.
    lua_setglobal(m_env->state(), "D");
    QString message;
    const int top = m_env->top();
    QVERIFY2(m_env->doString(code, QStringLiteral("test"), &message), qPrintable(message));
    // Whatever the snippet left behind is dropped, so that the calls below start from a known
    // height.
    m_env->setTop(top);
    QCOMPARE(numTracks(), tracks);
    LuaStackGuard guard(m_env);
    // Two values come back and the one on top is read: a list with the kind of each track that
    // matched.
    QVERIFY(callDisplay("trackList", {QStringLiteral("type"), QStringLiteral("depth")}, 2));
    lua_State *L = m_env->state();
    QStringList got;
    for (int i = 1; i <= int(lua_objlen(L, -1)); ++i) {
        lua_rawgeti(L, -1, i);
        got << QString::fromUtf8(lua_tostring(L, -1));
        // Each string is popped before the next round; otherwise -1 would no longer be the list.
        lua_pop(L, 1);
    }
    // The comparison includes order and length, so a track of another kind slipping through the
    // filter would show.
    QCOMPARE(got, kinds);
}

void TstPdmvDisplayScripts::historyGroupsAndUndoes()
{
    QString message;
    QVERIFY(m_host->attachChangeStack(m_display.get(), &message));
    // The stack is asked for only after it has been attached to the display.
    PdmvChangeStack *stack = m_display->changeStack();
    QSignalSpy added(stack, &PdmvChangeStack::actionAdded);
    // The changes between beginGroup and endGroup make one entry, announced once. The width goes
    // from 18 to 30 and then 35, and a single undo takes it back to 18.
    PDMV_STACK_BALANCED(m_env, stack->beginGroup(QStringLiteral("Nova coluna adicionada")));
    PDMV_STACK_BALANCED(m_env, QVERIFY(stack->insideGroup()));
    {
        LuaStackGuard guard(m_env);
        QVERIFY(callDisplay("setTrackSize", {1, 30}, 0));
        QVERIFY(callDisplay("setTrackSize", {1, 35}, 0));
    }
    PDMV_STACK_BALANCED(m_env, stack->endGroup());
    PDMV_STACK_BALANCED(m_env, QVERIFY(!stack->insideGroup()));
    QCOMPARE(added.count(), 1);
    {
        LuaStackGuard guard(m_env);
        QVERIFY(callDisplay("setTrackSize", {1, 20}, 0));
    }
    QCOMPARE(added.count(), 2);
    // Index 1 is the second signal, the resize made outside the group; its first argument is the
    // text of the entry.
    QCOMPARE(added.at(1).at(0).toString(), QStringLiteral("Largura de trilha alterada"));
    // The widths so far are 18, 35 and 20. Two undos give 35 and 18, a third is refused, and a
    // redo gives 35. Asking for 500 then sets 40, and -1 gives the automatic 18; undoing that must
    // bring back both the 40 and the fact that it was set by hand.
    const int top = m_env->top();
    m_display->displayTable()->push();
    lua_setglobal(m_env->state(), "D");
    // Two entries: the group, then the last resize; undoing both goes back to the first size.
    QVERIFY2(m_env->doString(QStringLiteral("assert(History:count() == 2)"
                                            " assert(History:undo() and D:trackSize(1) == 35)"
                                            " assert(History:undo() and D:trackSize(1) == 18)"
                                            " assert(not History:undo())"
                                            " assert(History:redo() and D:trackSize(1) == 35)"
                                            // Redo gives the width that was set, not the one asked.
                                            " D:setTrackSize(1, 500)"
                                            " assert(History:undo() and History:redo() and D:trackSize(1) == 40)"
                                            " D:setTrackSize(1, -1)"
                                            " assert(History:undo() and not D:trackAutoSize(1) and D:trackSize(1) == 40)"
                                            " assert(History:redo() and D:trackAutoSize(1) and D:trackSize(1) == 18)"),
                             QStringLiteral("test"), &message),
             qPrintable(message));
    m_env->setTop(top);
    // The style manager is attached without its two optional objects, and must still leave a
    // global whose ready field is true.
    PDMV_STACK_BALANCED(m_env, QVERIFY(m_host->attachStyleManager(m_display.get(), nullptr, nullptr, &message)));
    QVERIFY(m_env->doString(QStringLiteral("assert(StyleManager.ready)"), QStringLiteral("test"), &message));
    m_env->setTop(top);
}

void TstPdmvDisplayScripts::depthTrackRenders()
{
    m_display->displayTable()->push();
    lua_setglobal(m_env->state(), "D");
    QString message;
    const int top = m_env->top();
    // The second track gets 25 so that the two columns differ in width and a mix-up would show in
    // the picture.
    QVERIFY2(m_env->doString(QStringLiteral("D:addTrack('DepthTrack', 2) D:setTrackSize(2, 25)"), QStringLiteral("test"),
                             &message),
             qPrintable(message));
    m_env->setTop(top);
    m_canvas->show();
    // Without waiting, the canvas might not have its final size or anything to paint on when the
    // layout is made.
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    // The script changed the tracks after the display was built, so the layout is made anew before
    // painting.
    m_host->relayout();
    // Unlike update, repaint paints before it returns, so the image read next already holds the
    // new layout.
    m_canvas->repaint();
    const QImage image = m_host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    // Checked before the golden, so that a wrong canvas size fails with the two sizes and not as a
    // difference of pixels.
    QCOMPARE(image.size(), QSize(300, 400));
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/depthTracks.png"), &message, 24,
                                          0.01),
             qPrintable(message));
}

QTEST_MAIN(TstPdmvDisplayScripts)
#include "tst_pdmvDisplayScripts.moc"
