// The single-well display over the recording fake: the master-axis machinery it sets up, the
// well-display object calls it makes, "GetDataSrc" for the track scripts, how it follows removed
// curves, curve groups and its well and the well's new name, and the template file written only
// whole.
#include "madeFrees.h"
#include "pdmvLuaTestUtil.h"
#include "pdmvTestAttach.h"
#include "pdmvSyntheticWell.h"

#include "luaRef.h"
#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvLuaOwnedGlobal.h"
#include "pdmvMasterAxeLimitsCalculator.h"
#include "pdmvToolkitLua.h"
#include "pdmvWellDisplay.h"
#include "sgArea.h"
#include "sgColor.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgLineSeries.h"
#include "sgPainter.h"
#include "sgPlotArea.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

// An axis that keeps the length it was given.
class TstLengthAxe : public SgAxe
{
public:
    TstLengthAxe() : SgAxe("master", 0, 1, true) {}
    // Keeps both arguments before passing them on to SgAxe, so a test can compare the length the
    // calculator worked out while the axis still behaves as an ordinary one.
    void setWidth(int pixels, double millimetres) override
    {
        this->pixels = pixels;
        this->millimetres = millimetres;
        SgAxe::setWidth(pixels, millimetres);
    }
    // No real length is negative, so a value still at -1 shows that setWidth was not called. The
    // missing-guideline case puts it back to -1 for that purpose.
    int pixels = -1;
    double millimetres = -1.0;
};


// The well display object gets what the real scripts give it: the master axis, the header area
// and a log track, which draws series through tstAttach and records its removals.
const char *const kSetUp = R"(
  WellDisplayObject.xaxe = SgAxe:new("xaxe", X_AXE, VERTICAL, true, "m")
  WellDisplayObject.xaxe:setAutoMode(false)
  WellDisplayObject.xaxe:setLimits(1000, 2000)
  SgPlotArea:new(Graphic, "wellTracks1", LeftMarginGuide, RightMarginGuide, BottomMarginGuide, BottomHeaderGuide,
                 WellDisplayObject.xaxe, SgAxe:new("wellPosition", Y_AXE, HORIZONTAL, false), true)
  local header = SgTextArea:new(Graphic, "Cabecalho", LeftMarginGuide, RightMarginGuide, BottomHeaderGuide,
                                TopMarginGuide, "")
  WellDisplayObject.display = {header = {area = header}}
  function MakeLog(name, oid)
    local t = {name = name, _oid = oid, type = "log", yaxe = {}}
    t.xaxe = SgAxe:new("index", X_AXE, VERTICAL, false)
    function t:addLog(source, dim, id, tag)
      local axe = SgAxe:new("value", Y_AXE, HORIZONTAL, false)
      self.yaxe[#self.yaxe + 1] = axe
      tstAttach(source, axe, self.xaxe)
      return true, ""
    end
    function t:setLogAxeTitle(i, title) end
    function t:setLogAxeFormat(i, format) end
    function t:setLogAxeTipFormat(i, format) end
    function t:removeLog(pos)
      CallLog[#CallLog + 1] = {"removeLog", self.name, pos}
      for k = pos, #self.yaxe do
        self.yaxe[k] = self.yaxe[k + 1]
      end
      return true
    end
    return t
  end
  LogTrack = MakeLog("perfis", 7)
  SecondLogTrack = MakeLog("densidade", 8)
  Answers.trackList = function() return {LogTrack}, {"log"} end
  Answers.track = function() return LogTrack, "log" end
  Answers.numTracks = {1}
)";

} // namespace

// Each test gets a fresh canvas, script state, well and project from init(), but makes its display
// itself through makeDisplay(), so that it can change the script's answers or the well's groups
// first. The usual pattern is then to clear the call log, act on the display or the data model,
// and compare what the script recorded. Displays are locals of the tests, so they are gone before
// cleanup() takes the graphic down.
class TstPdmvWellDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void extendedLimits_data();
    void extendedLimits();
    void preDrawGivesTheMasterItsLength();
    void machineryIsSetUp();
    void operationsGoToTheSingleWellForm_data();
    void operationsGoToTheSingleWellForm();
    void headerArea();
    void dataSources_data();
    void dataSources();
    void noWellNoSourcesNoConnections();
    void noWellLithologyColumn_data();
    void noWellLithologyColumn();
    void oneConnectionPerCurveGroup();
    void removedCurvesLeaveTheirTracks_data();
    void removedCurvesLeaveTheirTracks();
    void curveLeavesEveryLogTrack();
    void removedGroupAndWell();
    void wellNames();
    void displayGroups();
    void saveTemplate_data();
    void saveTemplate();
    void functionsLeaveWithTheDisplay();

private:
    bool run(const QString &code, QString *error = nullptr);
    int pushResults(int count);
    std::unique_ptr<PdmvWellDisplay> makeDisplay(const PdmSharedWell &well, const QList<PdmSharedCurve> &curves);
    // Entries read as "name(arguments)" in the order of the calls, with Lua's numbering from 1, so
    // an expected index is usually one more than the C++ one.
    QStringList log() const { return pdmvCallLog(m_env); }
    // The log with only the entries of these names.
    QStringList logOf(const QStringList &names) const;

    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    std::unique_ptr<PdmvLuaOwnedGlobal> m_attach;
    // Borrowed from m_host and dangling once that is reset. Tests that reset the host early must
    // not use run(), log() or makeDisplay() afterwards.
    LuaEnv *m_env = nullptr;
    PdmvTstWell m_well;
    // Held apart from m_well because init() adds this curve to the group itself. Tests reach it by
    // its name LITO_TXT among the group's curves.
    PdmSharedTextCurve m_text;
    std::unique_ptr<PdmProject> m_project;
};

void TstPdmvWellDisplay::initTestCase()
{
    // Runs once for the whole class and points the library at the recording scripts. The path is
    // built by literal concatenation, so the macro has to expand to a string literal.
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/recording"), &message), qPrintable(message));
}

void TstPdmvWellDisplay::init()
{
    PdmvTstWellOptions options;
    options.rows = 30;
    options.top = 1000.0;
    options.step = 10.0;
    m_well = pdmvTstMakeWell(options);
    m_text = pdmvTstShared(&m_well, new PdmTextCurve(QStringLiteral("LITO_TXT")));
    // In the group like the other curves, so that a test can look it up by name and see how a
    // curve that no log track can show is treated.
    m_well.group->addCurve(m_text, m_well.group);
    // The project has to hold the well before a display is made, since the removal tests take the
    // well out of it and put it back.
    m_project.reset(new PdmProject);
    m_project->addWell(PdmWellHandle(m_well.well));

    m_canvas.reset(new PdmvCanvas);
    m_canvas->resize(300, 400);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    QString message;
    // This comes before kSetUp, which builds on globals it does not make itself, such as
    // WellDisplayObject, Graphic, the margin guides, CallLog and Answers.
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    m_env = m_host->luaEnv();
    m_canvas->setGraphic(m_host->graphic());
    // The script's addLog looks tstAttach up when it is called, so the function has to be
    // registered before a test adds its first log. It lives in the state that m_host owns, so
    // cleanup() resets it before the host.
    m_attach.reset(new PdmvLuaOwnedGlobal(m_env, "tstAttach", &tstAttach, this));
    QVERIFY2(run(QString::fromLatin1(kSetUp), &message), qPrintable(message));
    // Drops what loading and setting up recorded. Making a display records calls of its own, so
    // tests that compare the log clear it again after makeDisplay().
    pdmvClearCallLog(m_env);
}

// Qt Test calls this after failing tests too, so it copes with a test that stopped half-way or has
// already reset the host and canvas itself: resetting an empty pointer does nothing.
void TstPdmvWellDisplay::cleanup()
{
    // The order below matters. The series go first, while the axes and sources they were attached
    // to still exist in the script state, then the registered function, then the host with its
    // state, then the canvas the host was built on.
    sgMadeStop();
    for (SgLineSeries *series : tstAttached)
        delete series;
    tstAttached.clear();
    m_attach.reset();
    m_host.reset();
    m_canvas.reset();
    m_project.reset();
    m_text.reset();
    // Assigning an empty well lets go of the shared objects, after the project that also refers to
    // the well has gone.
    m_well = PdmvTstWell();
    // The writer is static and would outlast the test. The one saveTemplate() installs captures a
    // local variable by reference, so leaving it in place would give later tests a dangling
    // reference, and would give the "no writer" row a writer.
    PdmvWellDisplay::setTemplateWriter(PdmvWellDisplay::TemplateWriter());
}

// Runs a chunk and puts the stack back to its former height, so values the chunk returns are lost.
// Code that needs a result stores it in a global, such as Results, or calls doString directly
// under a guard.
bool TstPdmvWellDisplay::run(const QString &code, QString *error)
{
    QString message;
    const int top = lua_gettop(m_env->state());
    const bool ok = m_env->doString(code, QStringLiteral("test"), &message);
    lua_settop(m_env->state(), top);
    // Written on success as well as on failure, so a caller's string never keeps the message of an
    // earlier run.
    if (error)
        *error = message;
    return ok;
}

std::unique_ptr<PdmvWellDisplay> TstPdmvWellDisplay::makeDisplay(const PdmSharedWell &well,
                                                                 const QList<PdmSharedCurve> &curves)
{
    // Takes WellDisplayObject off the stack again on return, after the LuaRef has been made from
    // it at index -1.
    LuaStackGuard guard(m_env);
    lua_getglobal(m_env->state(), "WellDisplayObject");
    std::unique_ptr<PdmvWellDisplay> display;
    // Measured with the table already pushed, so the construction must neither consume it nor
    // leave anything above it. A difference is reported through qFail because QVERIFY2 would
    // return without a value, which this function cannot do.
    const int top = lua_gettop(m_env->state());
    display.reset(new PdmvWellDisplay(m_host.get(), new LuaRef(m_env, -1, true), well, curves, m_project.get(),
                                      m_well.dm.get()));
    if (lua_gettop(m_env->state()) != top)
        QTest::qFail("the construction left the Lua stack changed", __FILE__, __LINE__);
    return display;
}

// Pushes the first count values of the global Results (made by pack(...)); their number.
int TstPdmvWellDisplay::pushResults(int count)
{
    // Leaves the Results table and the values above it on the stack, so the caller needs a
    // LuaStackGuard around the call. With a count of 2 the first value is at -2 and the second at
    // -1.
    lua_State *L = m_env->state();
    lua_getglobal(L, "Results");
    // The count comes from the field n, not from the length operator, because the values may be
    // nil and a table's length does not count those reliably.
    lua_getfield(L, -1, "n");
    const int n = int(lua_tointeger(L, -1));
    lua_pop(L, 1);
    // Every push moves the table one place further down, so at step i it sits at -i: at -1 for the
    // first value, at -2 for the second.
    for (int i = 1; i <= count; ++i)
        lua_rawgeti(L, -i, i);
    return n;
}

QStringList TstPdmvWellDisplay::logOf(const QStringList &names) const
{
    QStringList entries;
    // Compares the text before the first bracket, so "removeLog(perfis, 2)" is found under
    // "removeLog". The order of the calls is kept.
    for (const QString &entry : log()) {
        if (names.contains(entry.section(QLatin1Char('('), 0, 0)))
            entries << entry;
    }
    return entries;
}

void TstPdmvWellDisplay::extendedLimits_data()
{
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("l2");
    // Holds four guideline positions: the two ends of the extended axis, then the two ends of the
    // master's band. In the first row the master covers 0.7 of the height for 1000 units, so the
    // further 0.15 up to 0.95 adds about 214.29 and the axis ends near 2214.29. In the second, 0.4
    // stands for 100 units, so 0.2 below gives -50 and 0.4 above gives 200.
    QTest::addColumn<QVector<double>>("positions");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("ok");
    // g1 = g3: the extended axis starts where the master does and goes on over the header.
    QTest::newRow("single-well guidelines") << 1000.0 << 2000.0 << QVector<double>{0.1, 0.95, 0.1, 0.8} << 1000.0
                                            << 2000.0 + 1000.0 * 0.15 / 0.7 << true;
    // A band below the master's too: both ends move by the same map.
    QTest::newRow("band on both sides") << 0.0 << 100.0 << QVector<double>{0.0, 1.0, 0.2, 0.6} << -50.0 << 200.0
                                        << true;
    // Depth increasing downwards (limits reversed) keeps the map's direction.
    QTest::newRow("reversed limits") << 2000.0 << 1000.0 << QVector<double>{0.1, 0.95, 0.1, 0.8} << 2000.0
                                     << 1000.0 - 1000.0 * 0.15 / 0.7 << true;
    // Both ends of the master's band are at 0.5, so there is no scale to continue and the division
    // would be by zero. The function reports false, and the two limits in this row are not
    // compared.
    QTest::newRow("no span") << 1000.0 << 2000.0 << QVector<double>{0.1, 0.9, 0.5, 0.5} << 0.0 << 0.0 << false;
}

void TstPdmvWellDisplay::extendedLimits()
{
    QFETCH(double, l1);
    QFETCH(double, l2);
    QFETCH(QVector<double>, positions);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, ok);
    // Start at zero and are read only when the calculation succeeds.
    double a = 0.0, b = 0.0;
    QCOMPARE(PdmvMasterAxeLimitsCalculator::extendedLimits(l1, l2, positions[0], positions[1], positions[2],
                                                           positions[3], &a, &b),
             ok);
    if (!ok)
        return;
    QVERIFY2(qAbs(a - first) < 1e-9, qPrintable(QString::number(a, 'g', 17)));
    QVERIFY2(qAbs(b - second) < 1e-9, qPrintable(QString::number(b, 'g', 17)));
    // The map from values to positions is the master's over its own band.
    const double slope = (positions[3] - positions[2]) / (l2 - l1);
    // Checks the property behind the expected numbers: a value lies at the same height on both
    // axes. In the first row 0.7 / 1000 and 0.85 / 1214.29 are both 0.0007 per unit, which is why
    // the tolerance is much tighter than the one for the limits.
    QVERIFY(qAbs((positions[1] - positions[0]) / (b - a) - slope) < 1e-12);
}

void TstPdmvWellDisplay::preDrawGivesTheMasterItsLength()
{
    SgGraphic *graphic = m_host->graphic();
    // A fixed resolution for the painter, since the test compares a length in millimetres as well
    // as one in pixels.
    graphic->painter()->setResolution(100, 100);
    TstLengthAxe master;
    master.setAutoMode(false);
    master.setLimits(1000.0, 2000.0);
    SgAxe extended("extended", 0, 1, true);
    // Three guidelines serve four places: g1 is the lower end of both axes, g2 the upper end of
    // the extended one and g4 the upper end of the master's band.
    SgGuideline g1(nullptr, 0, 0.1), g2(nullptr, 0, 0.95), g4(nullptr, 0, 0.8);
    PdmvMasterAxeLimitsCalculator calculator(&master, &extended, &g1, &g2, &g1, &g4);
    calculator.preDraw(graphic);
    double a = 0.0, b = 0.0;
    extended.limits(&a, &b);
    QCOMPARE(a, 1000.0);
    QVERIFY(qAbs(b - (2000.0 + 1000.0 * 0.15 / 0.7)) < 1e-9);
    int w = 0, h = 0;
    graphic->painter()->deviceSize(&w, &h);
    double wMm = 0.0, hMm = 0.0;
    graphic->painter()->deviceSizeMm(&wMm, &hMm);
    // With a height of zero the comparisons below would hold for a length that was never worked
    // out.
    QVERIFY(h > 0);
    // The band from 0.1 to 0.8 takes 0.7 of the height, cut down to whole pixels: 405 pixels would
    // give 283. The millimetres are not rounded, so they are compared with a tolerance.
    QCOMPARE(master.pixels, int(0.7 * h));
    QVERIFY(qAbs(master.millimetres - 0.7 * hMm) < 1e-9);

    // A missing guideline leaves both axes as they were.
    master.pixels = -1;
    // Known limits that differ from the 1000 to 2214.29 left by the first calculator, so that an
    // update by the second one would show.
    extended.setLimits(0.0, 1.0, true);
    PdmvMasterAxeLimitsCalculator partial(&master, &extended, &g1, nullptr, &g1, &g4);
    partial.preDraw(graphic);
    extended.limits(&a, &b);
    QCOMPARE(a, 0.0);
    QCOMPARE(b, 1.0);
    QCOMPARE(master.pixels, -1);
}

void TstPdmvWellDisplay::machineryIsSetUp()
{
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {m_well.gr});
    QVERIFY(display->masterAxe());
    {
        // Calls doString directly because run() would drop the returned axis. The guard removes it
        // from the stack once the pointers have been compared.
        LuaStackGuard guard(m_env);
        QVERIFY(m_env->doString(QStringLiteral("return WellDisplayObject.xaxe"), QStringLiteral("test"), nullptr));
        QCOMPARE(display->masterAxe(), pdmvToolkit<SgAxe>(m_env->state(), -1, "SgAxe"));
    }
    QCOMPARE(QString::fromStdString(display->extendedMasterAxe()->name()), QStringLiteral("extendedMasterAxe"));
    QCOMPARE(QString::fromStdString(display->extendedHMasterAxe()->name()), QStringLiteral("extendedHMasterAxe"));
    double a = 0.0, b = 0.0;
    display->extendedHMasterAxe()->limits(&a, &b);
    // The horizontal axis gets fixed limits from the display; the calculator's work checked below
    // concerns the extended master axis.
    QCOMPARE(a, -2.0);
    QCOMPARE(b, 2.0);
    SgPlotArea *overlay = display->generalPlotAreaOverlay();
    QVERIFY(overlay);
    // Found by name in the graphic as well, so the overlay is not merely held by the display but
    // is part of what is drawn.
    QCOMPARE(m_host->graphic()->findArea("generalPlotAreaOverlay"), static_cast<SgArea *>(overlay));
    QVERIFY(overlay->hasInteraction());
    // The canvas holds a pointer to an object of the display. That is why the end of this test
    // checks that the pointer is taken away again.
    QCOMPARE(m_canvas->preDraw(), static_cast<PdmvCanvasPreDraw *>(display->calculator()));
    QVERIFY(display->overlayManager());

    // Drawing runs the calculator: the extended axis continues the master over the header.
    m_canvas->grab();
    // grab() paints the widget without showing it, which is enough to run the calculator. The
    // upper limit is only required to pass 2000, because its exact value depends on the guidelines
    // the script placed.
    display->extendedMasterAxe()->limits(&a, &b);
    QCOMPARE(a, 1000.0);
    QVERIFY2(b > 2000.0, qPrintable(QString::number(b)));

    // Gone with the display: the canvas keeps no way back to it.
    display.reset();
    // The calculator went with the display, so a pointer left in the canvas would be used by the
    // next painting. The second grab() paints once more to exercise that.
    QVERIFY(!m_canvas->preDraw());
    m_canvas->grab();
}

void TstPdmvWellDisplay::operationsGoToTheSingleWellForm_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QStringList>("expected");
    // A change of the tracks then reads them all, to draw their areas in the tracks' order.
    QTest::newRow("addTrack") << 0 << QStringList({"addTrack(log, 3)", "trackList(, )"});
    QTest::newRow("removeTrack") << 1 << QStringList({"removeTrack(2)", "trackList(, )"});
    // Called with 0 and 2: the source becomes 1 in Lua's numbering, while the destination arrives
    // as 2.
    QTest::newRow("moveTrack") << 2 << QStringList({"moveTrack(1, 2)", "trackList(, )"});
    QTest::newRow("numTracks") << 3 << QStringList({"numTracks()"});
    // The display asks for the number of tracks before it fetches one; kSetUp answers 1, so index
    // 0 is within range and track 1 is asked for.
    QTest::newRow("track") << 4 << QStringList({"numTracks()", "track(1)"});
    QTest::newRow("trackListByTemplate") << 5 << QStringList({"trackList(templateName, modelo)"});
    // The C++ side passes the number 1 and the script receives the type's name.
    QTest::newRow("trackListByType") << 6 << QStringList({"trackList(type, log)"});
    QTest::newRow("trackSize") << 7 << QStringList({"trackSize(3)"});
    QTest::newRow("setTrackSize") << 8 << QStringList({"setTrackSize(1, 40)"});
    // The recorder writes an object argument as its type name, so this row shows that a colour
    // arrives as an object but not which colour it is.
    QTest::newRow("setDisplayColor") << 9 << QStringList({"setDisplayColor(userdata)"});
    QTest::newRow("setHeaderColor") << 10 << QStringList({"setHeaderColor(userdata)"});
    QTest::newRow("setShowWellName") << 11 << QStringList({"setShowWellName(false)"});
    QTest::newRow("setTitle") << 12 << QStringList({"setTitle(Meu título)"});
    // After loading the data the display sets the title again from the well's name, here the one
    // the synthetic well was made with.
    QTest::newRow("reloadData") << 13 << QStringList({"loadData()", "setTitle(SYNTH-1)"});
}

void TstPdmvWellDisplay::operationsGoToTheSingleWellForm()
{
    QFETCH(int, operation);
    QFETCH(QStringList, expected);
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {m_well.gr});
    // Removes the calls made while the display was constructed, because the comparison at the end
    // is with the whole log: a call too many fails as well as one missing.
    pdmvClearCallLog(m_env);
    SgColor color(1, 2, 3);
    PdmvWellDisplay *d = display.get();
    // Every operation runs inside the stack check, so one that leaves a value behind, or takes one
    // too many, fails even when its call was recorded correctly.
    switch (operation) {
    case 0: PDMV_STACK_BALANCED(m_env, d->addTrack(QStringLiteral("log"), 2)); break;
    case 1: PDMV_STACK_BALANCED(m_env, d->removeTrack(1)); break;
    case 2: PDMV_STACK_BALANCED(m_env, d->moveTrack(0, 2)); break;
    case 3: PDMV_STACK_BALANCED(m_env, QCOMPARE(d->numTracks(), 1)); break;
    case 4: PDMV_STACK_BALANCED(m_env, QVERIFY(qobject_cast<PdmvLogTrack *>(d->track(0).data()))); break;
    case 5: PDMV_STACK_BALANCED(m_env, QCOMPARE(d->trackListByTemplate(QStringLiteral("modelo")).size(), 1)); break;
    case 6: PDMV_STACK_BALANCED(m_env, d->trackListByType(1)); break;
    case 7: PDMV_STACK_BALANCED(m_env, d->trackSize(2)); break;
    case 8: PDMV_STACK_BALANCED(m_env, d->setTrackSize(0, 40.0)); break;
    case 9: PDMV_STACK_BALANCED(m_env, d->setDisplayColor(&color)); break;
    case 10: PDMV_STACK_BALANCED(m_env, d->setHeaderColor(&color)); break;
    case 11: PDMV_STACK_BALANCED(m_env, d->setShowWellName(false)); break;
    case 12: PDMV_STACK_BALANCED(m_env, d->setTitle(QStringLiteral("Meu título"))); break;
    case 13: PDMV_STACK_BALANCED(m_env, d->reloadData()); break;
    default: QFAIL("no such operation");
    }
    QCOMPARE(log(), expected);
}

void TstPdmvWellDisplay::headerArea()
{
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {});
    SgArea *area = nullptr;
    PDMV_STACK_BALANCED(m_env, area = display->headerArea());
    QVERIFY(area);
    QCOMPARE(QString::fromStdString(area->name()), QStringLiteral("Cabecalho"));
    // Anything else in the place of the area, or a missing level, gives none.
    for (const char *code : {"WellDisplayObject.display.header.area = Graphic", "WellDisplayObject.display.header = 3",
                             "WellDisplayObject.display = nil"}) {
        // The three chunks build on one another and their order matters: the area can be replaced
        // only while header is a table, and header only while display is one. After the first, the
        // area is an object of the wrong class, not a missing one.
        QVERIFY(run(QString::fromLatin1(code)));
        PDMV_STACK_BALANCED(m_env, area = display->headerArea());
        QVERIFY2(!area, code);
    }
}

void TstPdmvWellDisplay::dataSources_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("dimension");
    // The second value GetDataSrc returns, 0 for a plain numeric curve and 3 for a
    // multi-dimensional one. A -1 here marks the rows in which nil is expected.
    QTest::addColumn<int>("kind");
    QTest::newRow("numeric curve") << "GetDataSrc(Id, 0)" << "GR" << 0 << 0;
    QTest::newRow("dimension ignored for a numeric curve") << "GetDataSrc(Id, 2)" << "GR" << 0 << 0;
    // The dimension arrives as a Lua number and is cut to a whole one, so 2.7 selects dimension 2.
    QTest::newRow("multi-dimensional, truncated") << "GetDataSrc(Id, 2.7)" << "RES" << 2 << 3;
    QTest::newRow("multi-dimensional, no dimension") << "GetDataSrc(Id)" << "RES" << 0 << 3;
    // Dimensions count from 0 and 2 is accepted above, so 3 is the first one past the end of RES.
    QTest::newRow("dimension outside the curve") << "GetDataSrc(Id, 3)" << "RES" << -1 << -1;
    QTest::newRow("negative dimension") << "GetDataSrc(Id, -1)" << "RES" << -1 << -1;
    // The identity is found in the well for this row and the next, yet neither a text curve nor a
    // scripted one gives a source.
    QTest::newRow("text curve") << "GetDataSrc(Id, 0)" << "LITO_TXT" << -1 << -1;
    QTest::newRow("scripted curve") << "GetDataSrc(Id, 0)" << "VSH" << -1 << -1;
    QTest::newRow("unknown identity") << "GetDataSrc('999999', 0)" << "" << -1 << -1;
    QTest::newRow("not an identity") << "GetDataSrc('GR', 0)" << "" << -1 << -1;
    QTest::newRow("not a text") << "GetDataSrc({}, 0)" << "" << -1 << -1;
    QTest::newRow("nothing") << "GetDataSrc()" << "" << -1 << -1;
    // Column kinds whose curves this well lacks (their sources are tested with the column tracks).
    QTest::newRow("lithology") << "GetDataSrc('lito', 0)" << "" << -1 << -1;
    QTest::newRow("ihc") << "GetDataSrc('ihc', 0)" << "" << -1 << -1;
    QTest::newRow("biostratigraphy") << "GetDataSrc('biostrat', 0)" << "" << -1 << -1;
}

void TstPdmvWellDisplay::dataSources()
{
    QFETCH(QString, call);
    QFETCH(QString, curve);
    QFETCH(int, dimension);
    QFETCH(int, kind);
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {});
    const PdmSharedCurve target = curve.isEmpty() ? PdmSharedCurve() : m_well.group->curves().value(curve);
    // Without this, a misspelt or missing curve would leave Id unset, and a row expecting nil
    // would pass for the wrong reason.
    QVERIFY(curve.isEmpty() || target);
    QString error;
    if (target)
        QVERIFY(run(QStringLiteral("Id = '%1'").arg(target->id().toString()), &error));
    const int top = lua_gettop(m_env->state());
    // The helper packs all returned values with their number, which tells a single nil from no
    // value at all. Results is a global, because run() clears the stack.
    QVERIFY2(run(QStringLiteral("local function pack(...) return {n = select('#', ...), ...} end Results = pack(%1)").arg(call), &error), qPrintable(error));
    QCOMPARE(lua_gettop(m_env->state()), top);
    SgDataSrc *source = nullptr;
    {
        // The guard ends before the state it guards.
        LuaStackGuard guard(m_env);
        lua_State *L = m_env->state();
        // Two values are always pushed. When GetDataSrc returned one, the second is a nil read
        // from the table, so n has to be checked too.
        const int n = pushResults(2);
        if (kind < 0) {
            // Never an error: one nil.
            QCOMPARE(n, 1);
            QVERIFY(lua_isnil(L, -2));
            return;
        }
        QCOMPARE(n, 2);
        QCOMPARE(int(lua_tointeger(L, -1)), kind);
        source = pdmvToolkit<SgDataSrc>(L, -2, "SgDataSrc");
        auto *logSource = dynamic_cast<PdmvLogDataSrc *>(source);
        QVERIFY(logSource);
        QCOMPARE(logSource->curve(), target);
        QCOMPARE(logSource->dimension(), dimension);
        // The source refers to the host graphic, not to the display, which goes first in the
        // teardown below.
        QCOMPARE(logSource->graphic(), m_host.get());
    }
    // The script's, handed to no owner: freed once, as its state closes (followed at the address
    // of the whole object, whose first base is not the source).
    sgMadeFollow({dynamic_cast<void *>(source)});
    // Taken down step by step: the display, the registered function, then the host, whose state
    // frees the source. Going on to the canvas and finding the count still at 1 shows that nothing
    // frees it a second time.
    display.reset();
    m_attach.reset();
    m_host.reset();
    QCOMPARE(sgMadeFrees(0), 1);
    m_canvas.reset();
    QCOMPARE(sgMadeFrees(0), 1);
}

void TstPdmvWellDisplay::noWellLithologyColumn_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("interval");
    // Whether the column's group belongs to a well. Together with the kind of index it decides if
    // the display accepts the column; the call decides if it is then handed out.
    QTest::addColumn<bool>("inWell");
    QTest::addColumn<bool>("shown");
    QTest::newRow("asked by kind") << "GetDataSrc('lito', 0)" << true << false << true;
    // The fourth argument names one particular column. The matching identity gives the same source
    // as asking by kind alone, and the next row shows that another identity gives nil.
    QTest::newRow("asked by its identity") << "GetDataSrc('lito', 0, nil, Id)" << true << false << true;
    QTest::newRow("another identity") << "GetDataSrc('lito', 0, nil, '999999')" << true << false << false;
    QTest::newRow("a column of a well") << "GetDataSrc('lito', 0)" << true << true << false;
    QTest::newRow("codes on a point index") << "GetDataSrc('lito', 0)" << false << false << false;
    // Asking by identity, which a display with a well answers for its curves, gives nothing here
    // even though the column is among the display's curves.
    QTest::newRow("as a log") << "GetDataSrc(Id, 0)" << true << false << false;
    QTest::newRow("markers") << "GetDataSrc('marker', 0)" << true << false << false;
}

// A display of no well shows in its lithology tracks a column in no well among its curves, and
// nothing else.
void TstPdmvWellDisplay::noWellLithologyColumn()
{
    QFETCH(QString, call);
    QFETCH(bool, interval);
    QFETCH(bool, inWell);
    QFETCH(bool, shown);
    PdmDataManager *dm = m_well.dm.get();
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("perfil")));
    // The raw pointer is kept beside the shared one so that the interval's own vectors can be
    // filled further down. The casts give both branches the common base type that the conditional
    // operator needs.
    PdmIndex *raw = interval ? static_cast<PdmIndex *>(new PdmIntervalIndex(QStringLiteral("Depth"), dm))
                             : static_cast<PdmIndex *>(new PdmNumericIndex(QStringLiteral("Depth"), dm));
    const PdmSharedIndex index = dm->createShared<PdmIndex>(raw);
    index->loadData(nullptr);
    group->setIndex(index, group);
    const PdmSharedCurve codes = pdmvTstShared(&m_well, new PdmNumericCurve(QStringLiteral("Litho"), dm));
    codes->loadData(nullptr);
    codes->setSemantic(pdmvTstSemantic(&m_well, QStringLiteral("lithologyinternalcode")));
    group->addCurve(codes, group);
    // Adds two rows first, so that the top and base vectors set next, 100 to 400 and 400 to 900,
    // match the length of the code curve.
    group->addRows(0, 2, 0.0, QString());
    if (auto *intervals = qobject_cast<PdmIntervalIndex *>(raw)) {
        intervals->topVector()->setData({100, 400});
        intervals->baseVector()->setData({400, 900});
    }
    // Set from both sides, the group knowing its well and the well its group, before the display
    // is made and looks through its curves.
    if (inWell) {
        group->setWell(m_well.well);
        m_well.well->addCurveGroup(PdmCurveGroupHandle(group), m_well.well);
    }
    // The first curve handed over belongs to a well and is no lithology column, so the display has
    // to pick the right one out of the list.
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(PdmSharedWell(), {m_well.gr, codes});
    // The column is found regardless of the call in the row. In rows such as "markers" it is
    // therefore known to the display, and nil comes from the question asked.
    QCOMPARE(bool(display->wellLessLithologyCurve()), interval && !inWell);
    QString error;
    QVERIFY(run(QStringLiteral("Id = '%1'").arg(codes->id().toString()), &error));
    QVERIFY2(run(QStringLiteral("local function pack(...) return {n = select('#', ...), ...} end Results = pack(%1)")
                     .arg(call),
                 &error),
             qPrintable(error));
    void *made = nullptr;
    {
        LuaStackGuard guard(m_env);
        lua_State *L = m_env->state();
        const int n = pushResults(1);
        if (!shown) {
            QCOMPARE(n, 1);
            QVERIFY(lua_isnil(L, -1));
            return;
        }
        QCOMPARE(n, 2);
        auto *lito = dynamic_cast<PdmvLitoDataSrc *>(pdmvToolkit<SgDataSrc>(L, -1, "SgDataSrc"));
        QVERIFY(lito);
        QCOMPARE(lito->curve(), codes);
        // The address of the whole object, as in dataSources(), taken while the state still holds
        // the source, since the pointer is followed after the guard has ended.
        made = dynamic_cast<void *>(lito);
    }
    // The script's, handed to no owner: freed once, as its state closes.
    sgMadeFollow({made});
    display.reset();
    m_attach.reset();
    m_host.reset();
    QCOMPARE(sgMadeFrees(0), 1);
}

void TstPdmvWellDisplay::noWellNoSourcesNoConnections()
{
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(PdmSharedWell(), {});
    QString error;
    // A real identity, so the nil below comes from the display having no well and not from an
    // unknown curve.
    QVERIFY(run(QStringLiteral("Id = '%1'").arg(m_well.gr->id().toString())));
    for (const char *call : {"GetDataSrc(Id, 0)", "GetDataSrc('lito', 0)", "GetDataSrc('marker', 0)"}) {
        // Here the check runs inside Lua: count() puts the number of results in front of them, so
        // the assertion demands exactly one nil.
        QVERIFY2(run(QStringLiteral("local function count(...) return select('#', ...), ... end "
                                    "local n, source = count(%1) assert(n == 1 and source == nil)")
                         .arg(QLatin1String(call)),
                     &error),
                 qPrintable(error));
    }
    pdmvClearCallLog(m_env);
    PDMV_STACK_BALANCED(m_env, display->reloadData());
    // With no well there is no name to show, so reloading sets an empty title instead of leaving
    // the old one.
    QCOMPARE(log(), QStringList({"loadData()", "setTitle()"}));
    // The well, its groups and the project are not followed.
    pdmvClearCallLog(m_env);
    m_well.well->setName(QStringLiteral("OUTRO"));
    m_project->removeWell(PdmWellHandle(m_well.well));
    m_well.group->removeCurveObject(m_well.gr);
    QCOMPARE(log(), QStringList());
}

void TstPdmvWellDisplay::oneConnectionPerCurveGroup()
{
    const PdmSharedCurveGroup second = pdmvTstShared(&m_well, new PdmCurveGroup(QStringLiteral("RUN2")));
    second->setWell(m_well.well);
    m_well.well->addCurveGroup(PdmCurveGroupHandle(second), m_well.well);
    const PdmSharedNumericCurve other = pdmvTstShared(&m_well, new PdmNumericCurve(QStringLiteral("DT")));
    second->addCurve(other, second);
    // Three curves of the first group, one of the second and an empty handle. The groups are
    // listed once, in the order in which their first curve appears, and the empty handle is passed
    // over.
    std::unique_ptr<PdmvWellDisplay> display =
        makeDisplay(m_well.well, {m_well.gr, m_well.rhob, other, m_well.nphi, PdmSharedCurve()});
    QCOMPARE(display->followedGroups(), QList<PdmSharedCurveGroup>({m_well.group, second}));
    pdmvClearCallLog(m_env);
    m_well.group->removeCurveObject(m_well.gr);
    // One reading of the tracks for one removed curve. A connection made per curve would read them
    // three times here, as GR, RHOB and NPHI share the group.
    QCOMPARE(logOf({"trackList"}), QStringList({"trackList(, )"}));
    pdmvClearCallLog(m_env);
    second->removeCurveObject(other);
    QCOMPARE(logOf({"trackList"}), QStringList({"trackList(, )"}));
}

void TstPdmvWellDisplay::removedCurvesLeaveTheirTracks_data()
{
    // Entries are "name:dimension", added to the track from left to right, so an entry's place in
    // the list is its position in the track.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("numeric, shown") << QStringList({"RHOB:0", "GR:0"}) << "GR" << QStringList({"removeLog(perfis, 2)"});
    QTest::newRow("numeric, not shown") << QStringList({"RHOB:0"}) << "GR" << QStringList();
    // Every dimension is offered; the shown ones leave, from where each then is.
    QTest::newRow("multi-dimensional") << QStringList({"RES:0", "GR:0", "RES:2"}) << "RES"
                                       << QStringList({"removeLog(perfis, 1)", "removeLog(perfis, 2)"});
    QTest::newRow("text curve") << QStringList({"GR:0"}) << "LITO_TXT" << QStringList();
}

void TstPdmvWellDisplay::removedCurvesLeaveTheirTracks()
{
    QFETCH(QStringList, shown);
    QFETCH(QString, removed);
    QFETCH(QStringList, expected);
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {m_well.gr});
    PdmvWellDisplay::SharedTrack track;
    PDMV_STACK_BALANCED(m_env, track = display->track(0));
    auto *logTrack = qobject_cast<PdmvLogTrack *>(track.data());
    QVERIFY(logTrack);
    for (const QString &entry : shown) {
        const PdmSharedCurve curve = m_well.group->curves().value(entry.section(QLatin1Char(':'), 0, 0));
        QString error;
        bool added = false;
        // Goes through the script's addLog, which attaches a series to the source, and curveList()
        // then reads the shown curves back.
        PDMV_STACK_BALANCED(m_env, added = logTrack->addLog(curve, entry.section(QLatin1Char(':'), 1).toInt(), &error));
        QVERIFY2(added, qPrintable(error));
    }
    QCOMPARE(logTrack->curveList().size(), shown.size());
    const PdmSharedCurve curve = m_well.group->curves().value(removed);
    QVERIFY(curve);
    pdmvClearCallLog(m_env);
    const int top = lua_gettop(m_env->state());
    m_well.group->removeCurveObject(curve);
    // The removal reaches the display through the data model, not through a call on the display,
    // so the stack is checked by hand around it.
    QCOMPARE(lua_gettop(m_env->state()), top);
    // For RES:0, GR:0, RES:2 the first removal is at position 1. That moves RES:2 from 3 to 2, so
    // the second call must say 2: positions gathered beforehand would take the wrong log.
    QCOMPARE(logOf({"removeLog"}), expected);
    // Curves that were not removed stay: with RES gone from three entries, GR alone is left.
    QCOMPARE(logTrack->curveList().size(), shown.size() - expected.size());
    // Text curves are for the kinds that show them: the log tracks are not asked.
    QCOMPARE(logOf({"trackList"}).isEmpty(), curve->type() == PdmCurve::TextCurveType);
}

void TstPdmvWellDisplay::curveLeavesEveryLogTrack()
{
    // Replaces the single-track answer from kSetUp before the display is made, so that reading the
    // tracks yields both.
    QVERIFY(run(QStringLiteral("Answers.trackList = function() return {LogTrack, SecondLogTrack}, {'log', 'log'} end")));
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {m_well.gr});
    const QList<PdmvWellDisplay::SharedTrack> tracks = display->trackListByTemplate(QString());
    QCOMPARE(tracks.size(), 2);
    QString error;
    for (const PdmvWellDisplay::SharedTrack &track : tracks) {
        auto *logTrack = qobject_cast<PdmvLogTrack *>(track.data());
        QVERIFY(logTrack);
        // RHOB goes in first, so GR stands at position 2 in both tracks and a curve that should
        // stay is there to be counted afterwards.
        QVERIFY2(logTrack->addLog(m_well.rhob, 0, &error), qPrintable(error));
        QVERIFY2(logTrack->addLog(m_well.gr, 0, &error), qPrintable(error));
    }
    pdmvClearCallLog(m_env);
    m_well.group->removeCurveObject(m_well.gr);
    QCOMPARE(logOf({"removeLog"}), QStringList({"removeLog(perfis, 2)", "removeLog(densidade, 2)"}));
    for (const PdmvWellDisplay::SharedTrack &track : tracks)
        QCOMPARE(qobject_cast<PdmvLogTrack *>(track.data())->curveList().size(), 1);
}

void TstPdmvWellDisplay::removedGroupAndWell()
{
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {m_well.gr});
    PdmvWellDisplay::SharedTrack track = display->track(0);
    auto *logTrack = qobject_cast<PdmvLogTrack *>(track.data());
    QVERIFY(logTrack);
    QString error;
    QVERIFY2(logTrack->addLog(m_well.gr, 0, &error), qPrintable(error));
    QVERIFY2(logTrack->addLog(m_well.nphi, 0, &error), qPrintable(error));
    // Keeps curves and dimensions in their order, to be compared with what the track shows once
    // the well has come back.
    const QList<PdmvCurveDim> shown = logTrack->curveList();

    // Another well's removal changes nothing.
    PdmvTstWell other = pdmvTstMakeWell(PdmvTstWellOptions{5, 0.0, 1.0, false, false});
    m_project->addWell(PdmWellHandle(other.well));
    pdmvClearCallLog(m_env);
    QVERIFY(m_project->removeWell(PdmWellHandle(other.well)));
    QCOMPARE(log(), QStringList());

    // The well's own removal empties the tracks of all its groups' curves and names the display.
    int top = lua_gettop(m_env->state());
    QVERIFY(m_project->removeWell(PdmWellHandle(m_well.well)));
    QCOMPARE(lua_gettop(m_env->state()), top);
    // One new title in all, however many curves leave with the well.
    QCOMPARE(logOf({"removeLog", "setTitle"}).filter(QStringLiteral("setTitle")), QStringList({"setTitle(Vazio)"}));
    QCOMPARE(logOf({"removeLog"}).size(), 2);
    QVERIFY(logTrack->curveList().isEmpty());

    // The well back in the project (as an undo puts it) gives the display its logs and its name
    // back, once; another well coming in changes nothing.
    m_project->addWell(PdmWellHandle(other.well));
    // The display must recognise its own well: another one entering the project while the tracks
    // are empty restores nothing.
    QVERIFY(logTrack->curveList().isEmpty());
    pdmvClearCallLog(m_env);
    m_project->addWell(PdmWellHandle(m_well.well));
    // The logs return in the same order and dimensions as before. The renewed removal and return
    // of the other well below shows that they are not added a second time.
    QCOMPARE(logTrack->curveList(), shown);
    QCOMPARE(logOf({"setTitle"}), QStringList({QStringLiteral("setTitle(%1)").arg(m_well.well->name())}));
    QVERIFY(m_project->removeWell(PdmWellHandle(other.well)));
    m_project->addWell(PdmWellHandle(other.well));
    QCOMPARE(logTrack->curveList(), shown);
    // The recording script keeps its tracks for the next display.
    for (const PdmvCurveDim &log : shown)
        QVERIFY(logTrack->removeLog(log.curve, log.dimension));

    // A removed group of the well: each of its curves.
    display.reset();
    // The track lives in the script state and not in the display, so it had to be emptied above
    // for RHOB to stand at position 1 here.
    std::unique_ptr<PdmvWellDisplay> again = makeDisplay(m_well.well, {m_well.rhob});
    track = again->track(0);
    logTrack = qobject_cast<PdmvLogTrack *>(track.data());
    QVERIFY(logTrack);
    QVERIFY2(logTrack->addLog(m_well.rhob, 0, &error), qPrintable(error));
    pdmvClearCallLog(m_env);
    top = lua_gettop(m_env->state());
    QVERIFY(m_well.well->removeCurveGroup(PdmCurveGroupHandle(m_well.group)));
    QCOMPARE(lua_gettop(m_env->state()), top);
    // Looking for setTitle too shows that losing a group, unlike losing the well, leaves the title
    // alone.
    QCOMPARE(logOf({"removeLog", "setTitle"}), QStringList({"removeLog(perfis, 1)"}));
    QVERIFY(logTrack->curveList().isEmpty());
}

void TstPdmvWellDisplay::wellNames()
{
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {});
    pdmvClearCallLog(m_env);
    int top = lua_gettop(m_env->state());
    m_well.well->setName(QStringLiteral("SYNTH-2"));
    QCOMPARE(lua_gettop(m_env->state()), top);
    // As long as no title was set through setTitle(), a rename reaches the script straight away.
    QCOMPARE(logOf({"setTitle"}), QStringList({"setTitle(SYNTH-2)"}));

    // A title of the user's stays.
    display->setTitle(QStringLiteral("Escolhido"));
    pdmvClearCallLog(m_env);
    m_well.well->setName(QStringLiteral("SYNTH-3"));
    // The whole log is compared, so a rename after a chosen title must not cause any recorded call
    // at all.
    QCOMPARE(log(), QStringList());
    // Reloading gives the well's name back, though renames are still not followed.
    display->reloadData();
    // Picks out the title because reloading also records loadData. The name is the current one,
    // SYNTH-3, although that rename itself was ignored.
    QCOMPARE(logOf({"setTitle"}), QStringList({"setTitle(SYNTH-3)"}));
    pdmvClearCallLog(m_env);
    m_well.well->setName(QStringLiteral("SYNTH-4"));
    QCOMPARE(log(), QStringList());
}

void TstPdmvWellDisplay::displayGroups()
{
    const QMap<QString, QString> groups = PdmvWellDisplay::displayGroups();
    // QMap returns its keys sorted, so the order here says nothing about the order of insertion.
    // The keys stay as they are; the values are the texts shown.
    QCOMPARE(groups.keys(), QStringList({"geochemistry", "petrophysical", "stratigraphy"}));
    QCOMPARE(groups.value(QStringLiteral("geochemistry")), QStringLiteral("Geoquímica"));
    QCOMPARE(groups.value(QStringLiteral("petrophysical")), QStringLiteral("Petrofísica"));
    QCOMPARE(groups.value(QStringLiteral("stratigraphy")), QStringLiteral("Estratigrafia"));
}

void TstPdmvWellDisplay::saveTemplate_data()
{
    // 0 installs no writer, 1 writes everything, 2 returns false after the first line, and 3
    // returns true but leaves the stream in an error state.
    QTest::addColumn<int>("writer");
    QTest::addColumn<bool>("inMissingFolder");
    QTest::addColumn<bool>("result");
    // What the file holds afterwards. Every failure must leave the previous text untouched, and an
    // empty string means that no file may exist.
    QTest::addColumn<QString>("contents");
    const QString previous = QStringLiteral("modelo anterior\n");
    QTest::newRow("written") << 1 << false << true << QStringLiteral("modelo Perfis\ngrupos 1\n");
    QTest::newRow("writer fails part-way") << 2 << false << false << previous;
    QTest::newRow("stream fails") << 3 << false << false << previous;
    QTest::newRow("no writer") << 0 << false << false << previous;
    QTest::newRow("folder missing") << 1 << true << false << QString();
}

void TstPdmvWellDisplay::saveTemplate()
{
    QFETCH(int, writer);
    QFETCH(bool, inMissingFolder);
    QFETCH(bool, result);
    QFETCH(QString, contents);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "nada" is not created, so the save has to fail there without making it.
    const QString fileName = inMissingFolder ? dir.filePath(QStringLiteral("nada/modelo.tpl"))
                                             : dir.filePath(QStringLiteral("modelo.tpl"));
    // An older template is put in place first, so a save that truncated the target before it was
    // sure of the result would be noticed. The file closes at the end of this block, before the
    // save.
    if (!inMissingFolder) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("modelo anterior\n");
    }
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {});
    PdmvWellDisplay *seen = nullptr;
    if (writer) {
        // The captured variable is local to this test, so the writer must not be called after it;
        // cleanup() removes it.
        PdmvWellDisplay::setTemplateWriter([&seen, writer](PdmvWellDisplay *d, QTextStream &out, const QString &name,
                                                           const QString &, const QString &,
                                                           const QHash<QString, bool> &groups) {
            seen = d;
            // Written before either failure, so in those rows there is already partial output that
            // must not reach the target file.
            out << "modelo " << name << "\n";
            if (writer == 2)
                return false;
            // The writer still reports success in this case, so the failed status of the stream is
            // the one sign saveTemplate() has.
            if (writer == 3)
                out.setStatus(QTextStream::WriteFailed);
            out << "grupos " << groups.size() << "\n";
            return true;
        });
    }
    QHash<QString, bool> groups;
    groups.insert(QStringLiteral("petrophysical"), true);
    QCOMPARE(display->saveTemplate(QStringLiteral("Perfis"), fileName, QStringLiteral("descrição"),
                                   QStringLiteral("img"), groups),
             result);
    // The writer is handed the display being saved. For the missing folder it is left open whether
    // the writer runs at all.
    if (writer && !inMissingFolder)
        QCOMPARE(seen, display.get());
    QFile file(fileName);
    if (contents.isEmpty()) {
        QVERIFY(!file.exists());
    } else {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), contents);
    }
    // No temporary file is left beside it.
    if (!inMissingFolder)
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"modelo.tpl"}));
}

void TstPdmvWellDisplay::functionsLeaveWithTheDisplay()
{
    std::unique_ptr<PdmvWellDisplay> display = makeDisplay(m_well.well, {m_well.gr});
    QVERIFY(run(QStringLiteral("assert(type(GetDataSrc) == 'function')")));
    // Keeps a second reference to the function, so it outlives the removal of the global and can
    // still be called without a display.
    QVERIFY(run(QStringLiteral("Kept = GetDataSrc")));
    display.reset();
    QString error;
    QVERIFY2(run(QStringLiteral("assert(GetDataSrc == nil)"), &error), qPrintable(error));
    // A copy the scripts kept answers nil.
    QVERIFY2(run(QStringLiteral("assert(Kept('lito', 0) == nil)"), &error), qPrintable(error));
    // This well still has the curve, so nil comes from the display being gone. The call has to
    // notice that before using anything of it.
    QVERIFY2(run(QStringLiteral("Id = '%1' assert(Kept(Id, 0) == nil)").arg(m_well.gr->id().toString()), &error),
             qPrintable(error));
}

QTEST_MAIN(TstPdmvWellDisplay)
#include "tst_pdmvWellDisplay.moc"
