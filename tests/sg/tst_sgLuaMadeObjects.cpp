// What a script makes with new and never hands to an owner is freed when its state closes, in both
// entries: a template run on a graphic (its state closes with the graphic) and a display's state,
// which closes while its graphic lives on. What an owner holds lives on and still draws; what an
// owner handed back is freed once. The frees are seen by this program's own operator delete.
#include <luaEnv.h>
#include <luaSandbox.h>
#include <sgGraphic.h>
#include <sgItemVectorDataSrc.h>
#include <sgLuaEnv.h>
#include <sgLuaModule.h>
#include <sgPainter.h>
#include <sgVectorDataSrc.h>

#include <lua.hpp>
#include <tolua++.h>

#include "madeFrees.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

// Every row's start: a plot area `plot` in the graphic owning its axes `xa` and `ya`; series(name)
// adds a line series the plot owns. points() and items() make the entry's sources.
const char kSgMadePrelude[] = R"(
local g = CurrentGraphic
l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
xa = SgAxe:new("xa", X_AXE, HORIZONTAL, false, "m")
ya = SgAxe:new("ya", Y_AXE, VERTICAL, false, "m")
xa:setAutoMode(false) xa:setLimits(0, 19)
ya:setAutoMode(false) ya:setLimits(0, 10)
plot = SgPlotArea:new(g, "plot", SgFixedGuideline:new(g, l, 4), SgFixedGuideline:new(g, r, -4),
                      SgFixedGuideline:new(g, b, 4), SgFixedGuideline:new(g, t, -4), xa, ya, true)
function series(name)
  local s = SgLineSeries:new(name, points(), true)
  plot:addSeries(s, ya, true)
  return s
end
)";

// The graphic entry's sources: tables of the script.
const char kSgMadeLuaSources[] = R"(
xs, ys = {}, {}
for i = 0, 19 do xs[i] = i ys[i] = (i * 7) % 10 end
function points()
  return SgLuaDataSrc.new{ name = "p", unitx = "m", unity = "m",
    domain = function() return 0, 19 end, range = function() return 0, 10 end,
    setCurrentDomain = function() end, currentDomainLimits = function() return true, 0, 19 end,
    values = function(self, i) return true, xs[i], ys[i] end }
end
function items()
  return SgLuaItemDataSrc.new{ name = "i", unity = "%", numpoints = 3,
    range = function() return 0, 9 end, values = function(self, i) return true, i + 1 end }
end
)";

// A maker per class with a constructor, making the object for nobody (areas and guidelines
// without a graphic), over objects of the prelude.
const QMap<QString, QByteArray> kSgMakers = {
    {"SgAxe", "SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm')"},
    {"SgAxeArea", "SgAxeArea:new(nil, 'aa', l, r, b, t, SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm'), true)"},
    {"SgAxeController", "SgAxeController:new(SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm'))"},
    {"SgAxeGuideline", "SgAxeGuideline:new(nil, t, -5, -20, 1, 4)"},
    {"SgAxeMarker", "SgAxeMarker:new('m', nil, xa, 3)"},
    {"SgBrush", "SgBrush:new(FS_SOLID, white)"},
    {"SgColor", "SgColor:new(1, 2, 3)"},
    {"SgColorGradient", "SgColorGradient:new('g')"},
    {"SgColorLegendArea", "SgColorLegendArea:new(nil, 'cl', l, r, b, t, VERTICAL, 5, SgColorScale:new(), true)"},
    {"SgColorScale", "SgColorScale:new()"},
    {"SgColumnGuidelineGroup", "SgColumnGuidelineGroup:new(nil, l, r)"},
    {"SgErrorBar", "SgErrorBar:new('e', series('s'), points(), nil, true)"},
    {"SgFixedGuideline", "SgFixedGuideline:new(nil, l, 4)"},
    {"SgFixedScale", "SgFixedScale:new(points(), true)"},
    {"SgFont", "SgFont:new('Sans', 9, black)"},
    {"SgGrid", "SgGrid:new('grid', xa, nil)"},
    {"SgGroupedGuideline", "SgGroupedGuideline:new(nil, SgColumnGuidelineGroup:new(nil, l, r))"},
    {"SgGuideline", "SgGuideline:new(nil, 1, 0.5)"},
    {"SgHistSeries", "SgHistSeries:new('h', points(), 0, true)"},
    {"SgImage", "SgImage:new('pic')"},
    {"SgLayerBuffer", "SgLayerBuffer:new(0, 1, false)"},
    {"SgLegendArea", "SgLegendArea:new(nil, 'lg', l, r, b, t, VERTICAL, 5, nil)"},
    {"SgLegendGuideline", "SgLegendGuideline:new(nil, r, -5, -20, 1, 4)"},
    {"SgLimitedGuideline", "SgLimitedGuideline:new(nil, t, -1, -10, 2, 8)"},
    {"SgLineSeries", "SgLineSeries:new('s', points(), true)"},
    {"SgLineSeriesFillObject", "SgLineSeriesFillObject:new('f', series('s'))"},
    {"SgLineSeriesFillObjectColorStyler", "SgLineSeriesFillObjectColorStyler:new(SgColorScale:new(), true)"},
    {"SgLineSeriesFiller", "SgLineSeriesFiller:new('f', xa, series('s1'), ya, series('s2'), ya)"},
    {"SgMarkStyle", "SgMarkStyle:new(MS_CIRCLE, 2)"},
    {"SgMaxGuideline", "SgMaxGuideline:new(nil, l, r)"},
    {"SgMinGuideline", "SgMinGuideline:new(nil, t, b)"},
    {"SgNumericScale", "SgNumericScale:new()"},
    {"SgPainterBuffer", "SgPainterBuffer:new(false)"},
    {"SgPairSeries", "SgPairSeries:new('p', points(), true)"},
    {"SgPen", "SgPen:new(black)"},
    {"SgPieArea", "SgPieArea:new(nil, 'pie', l, r, b, t)"},
    {"SgPieLegendArea", "SgPieLegendArea:new(nil, 'pl', l, r, b, t, VERTICAL, 5, SgPieSeries:new('ps', items(), false, true), true)"},
    {"SgPieSeries", "SgPieSeries:new('ps', items(), false, true)"},
    {"SgPlotArea", "SgPlotArea:new(nil, 'p2', l, r, b, t)"},
    {"SgPointSeries", "SgPointSeries:new('p', points(), true)"},
    {"SgRegularScale", "SgRegularScale:new(5)"},
    {"SgRelativeGuideline", "SgRelativeGuideline:new(nil, l, r, 0.5)"},
    {"SgRingLegendArea", "SgRingLegendArea:new(nil, 'ring', l, r, b, t, SgPieArea:new(nil, 'pie', l, r, b, t), true)"},
    {"SgRoseGrid", "SgRoseGrid:new('rg', SgPieArea:new(nil, 'pie', l, r, b, t))"},
    {"SgRoseSeries", "SgRoseSeries:new('rs', items(), true)"},
    {"SgSeriesSelector", "SgSeriesSelector:new('sel', series('s'))"},
    {"SgSplineInterpolator", "SgSplineInterpolator:new('sp', points())"},
    {"SgStyle", "SgStyle:new(SgPen:new(black))"},
    {"SgTextArea", "SgTextArea:new(nil, 'ta', l, r, b, t, 'T', 0)"},
    {"SgTextAreaColspan", "SgTextAreaColspan:new(nil, 'tc', l, r, b, t, 'C')"},
    {"SgTextBox", "SgTextBox:new('t', 20, 8, nil)"},
    {"SgTip", "SgTip:new('t', 1, 2, 3, true)"},
    {"SgUserLegendItem", "SgUserLegendItem:new(SgStyle:new(SgPen:new(black)), 'u', true)"},
    {"SglAgeBarArea", "SglAgeBarArea:new(nil, 'ab', l, r, b, t, ya)"},
    {"SglClassArea", "SglClassArea:new(nil, 'cl', l, r, b, t, ya)"},
    {"SglIhcArea", "SglIhcArea:new(nil, 'ihc', l, r, b, t, ya, points(), true)"},
    {"SglIhcSymbolSeries", "SglIhcSymbolSeries:new('is', points(), true)"},
    {"SglLayersArea", "SglLayersArea:new(nil, 'lay', l, r, b, t, ya, points(), nil, true)"},
    {"SglLitoArea", "SglLitoArea:new(nil, 'lito', l, r, b, t, ya, points(), nil, true)"},
    {"SglLitoHistSeries", "SglLitoHistSeries:new('lh', points(), 0, true)"},
    {"SglLitoLegendArea", "SglLitoLegendArea:new(nil, 'll', l, r, b, t, VERTICAL, 5, points())"},
    {"SglLitoLineSeriesFillObjectStyler", "SglLitoLineSeriesFillObjectStyler:new(points())"},
    {"SglLitoLineSeriesFiller", "SglLitoLineSeriesFiller:new('f', xa, series('s1'), ya, series('s2'), ya, 1)"},
    {"SglLogAxeArea", "SglLogAxeArea:new(nil, 'h', l, r, SgFixedGuideline:new(nil, t, -20), SgAxeGuideline:new(nil, t, -5, -20, 1, 4),\n"
                      "  SgAxe:new('a', Y_AXE, VERTICAL, false, 'm'))"},
    {"SglMarkerArea", "SglMarkerArea:new(nil, 'mk', l, r, b, t, ya)"},
    {"SglMultiColTextArea", "SglMultiColTextArea:new(nil, 'mt', l, r, b, t, 'T', SglClassArea:new(nil, 'cc', l, r, b, t, ya))"},
    {"SglWellSymbolSeries", "SglWellSymbolSeries:new('ws', points(), true)"},
};

// The classes of the generated bindings whose class table has a constructor.
QStringList sgMadeClasses(QStringList *missing)
{
    QStringList classes;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../fonte/comp/sg/tolua/");
    static const QRegularExpression maker(QStringLiteral("tolua_function\\(tolua_S,\"new\",tolua_sgl?_(\\w+)_new\\d\\d\\)"));
    for (const QString &name : {QStringLiteral("sg_tolua.cpp"), QStringLiteral("sgl_tolua.cpp")}) {
        QFile file(folder + name);
        if (!file.open(QIODevice::ReadOnly)) {
            missing->append(file.fileName());
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        for (auto it = maker.globalMatch(source); it.hasNext();) {
            const QString cls = it.next().captured(1);
            if (!classes.contains(cls))
                classes.append(cls);
        }
    }
    classes.sort();
    return classes;
}

// The last source the host made for the script.
void *sgMadeHostMade = nullptr;

// capMemory(): the memory cap at what the state holds, so that the next allocation meets it.
int sgMadeCapMemory(lua_State *L)
{
    if (LuaEnv *env = LuaEnv::fromState(L))
        env->setMemoryLimit(std::max<size_t>(1, env->memoryUsed()));
    return 0;
}

// Pushes what the host made for the script, which Lua owns: the object exists, so its push is
// never refused (lost there, it would be nobody's).
void sgMadeHostPush(lua_State *L, void *source, const char *type)
{
    sgMadeHostMade = source;
    LuaEnv::beginUnrefusedAllocations(L);
    sgLuaFreshObject(L, source);
    tolua_pushusertype_and_takeownership(L, source, type);
    LuaEnv::endUnrefusedAllocations(L);
}

// The display entry's sources: the host's, which Lua owns until an owner takes them.
int sgMadeHostPoints(lua_State *L)
{
    double xs[20], ys[20];
    for (int i = 0; i < 20; ++i) {
        xs[i] = i;
        ys[i] = (i * 7) % 10;
    }
    auto *source = new SgVectorDataSrc("v", 20, xs, "m", ys, "m", false, 0, true);
    sgMadeHostPush(L, source, "SgVectorDataSrc");
    return 1;
}

int sgMadeHostItems(lua_State *L)
{
    auto *source = new SgItemVectorDataSrc("i", {1, 2, 3});
    sgMadeHostPush(L, source, "SgItemVectorDataSrc");
    return 1;
}

// A graphic with a script's state in one of the two entries. The graphic entry runs the script as
// a template (the state closes with the graphic); the display entry runs it in a state of the
// template profile with the graphic as a global, as a display's session does, and closes the
// state while the graphic lives on.
struct SgMadeRun
{
    explicit SgMadeRun(bool display) : display(display)
    {
        canvas.resize(320, 240);
        graphic = std::make_unique<SgGraphic>("Graphic", &canvas);
        graphic->painter()->setResolution(96, 96);
    }

    bool run(const QByteArray &code, std::string *error)
    {
        if (!display) {
            QFile file(QDir(folder.path()).filePath(QStringLiteral("row.lua")));
            if (!file.open(QIODevice::WriteOnly) || file.write((hostSources ? QByteArray() : QByteArray(kSgMadeLuaSources)) + code) < 0)
                return false;
            file.close();
            return graphic->runScript(QFile::encodeName(file.fileName()).toStdString(), *error, &SgMadeRun::setup, this);
        }
        state = std::make_unique<SandboxedLuaEnv>(LuaSandboxProfile::Template);
        lua_State *L = state->state();
        tolua_pushusertype(L, graphic.get(), "SgGraphic");
        lua_setglobal(L, "CurrentGraphic");
        setHostSources(L);
        QString text;
        const bool ok = state->doString(QString::fromUtf8(code), QStringLiteral("row"), &text);
        *error = text.toStdString();
        return ok;
    }
    // Replaces the state of the graphic entry by the one of a later run, while the graphic lives.
    bool runAgain(std::string *error)
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("again.lua")));
        if (!file.open(QIODevice::WriteOnly) || file.write("x = 1") < 0)
            return false;
        file.close();
        return graphic->runScript(QFile::encodeName(file.fileName()).toStdString(), *error, &SgMadeRun::setup, this);
    }
    static void setHostSources(lua_State *L)
    {
        lua_pushcfunction(L, &sgMadeHostPoints);
        lua_setglobal(L, "points");
        lua_pushcfunction(L, &sgMadeHostItems);
        lua_setglobal(L, "items");
        lua_pushcfunction(L, &sgMadeCapMemory);
        lua_setglobal(L, "capMemory");
    }
    static void setup(SgLuaEnv *env, void *data)
    {
        openSglLuaModule(env->state());
        sgLuaHideClassTables(env->state());
        if (static_cast<SgMadeRun *>(data)->hostSources)
            setHostSources(env->state());
    }
    lua_State *L() const { return display ? (state ? state->state() : nullptr) : graphic->luaEnv()->state(); }
    // The object of the global's userdata.
    void *global(const char *name) const
    {
        lua_State *L = this->L();
        lua_getglobal(L, name);
        void *const *slot = lua_type(L, -1) == LUA_TUSERDATA ? static_cast<void *const *>(lua_touserdata(L, -1)) : nullptr;
        lua_pop(L, 1);
        return slot ? *slot : nullptr;
    }
    // Runs the prelude and the script, then follows the object of the global `made` (null, with
    // the error, when the run failed or made nothing).
    void *runAndFollow(const QByteArray &script, std::string *error)
    {
        if (!run(kSgMadePrelude + script, error))
            return nullptr;
        void *made = global("made");
        if (!made)
            *error = "the script made no object";
        else
            sgMadeFollow({made});
        return made;
    }
    // Lua's full collection, then more of the script in the same state.
    bool collectAndRun(const QByteArray &code, std::string *error)
    {
        lua_State *L = this->L();
        lua_gc(L, LUA_GCCOLLECT, 0);
        if (luaL_loadbuffer(L, code.constData(), size_t(code.size()), "more") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            *error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "error";
            lua_pop(L, 1);
            return false;
        }
        return true;
    }
    // The display's state closes; the graphic's closes with the graphic.
    void closeState()
    {
        if (display)
            state.reset();
        else
            graphic.reset();
    }
    // The graphic, if it outlived the state, draws without it and goes.
    void drawAndLetGo()
    {
        if (graphic) {
            draw();
            graphic.reset();
        }
    }
    QImage draw()
    {
        graphic->resize();
        graphic->redraw();
        return graphic->painter()->screenImage()->copy();
    }

    bool display;
    // The host's sources in the graphic entry too: no source of the script holds its state.
    bool hostSources = false;
    QTemporaryDir folder;
    QWidget canvas;
    std::unique_ptr<SgGraphic> graphic;
    std::unique_ptr<SandboxedLuaEnv> state;
};
// Each script's row in both entries (columns display and script).
void sgMadeAddRows(const QList<QPair<const char *, QByteArray>> &rows)
{
    for (const auto &row : rows) {
        QTest::addRow("%s, graphic", row.first) << false << row.second;
        QTest::addRow("%s, display", row.first) << true << row.second;
    }
}
// Runs the script, closes its state, draws and lets the graphic go: the object of the global
// `made` is freed once by then (withState: already as the state closes).
void sgMadeFreedOnce(bool display, const QByteArray &script, bool withState)
{
    SgMadeRun run(display);
    std::string error;
    QVERIFY2(run.runAndFollow(script, &error), error.c_str());
    run.closeState();
    if (withState)
        QCOMPARE(sgMadeFrees(0), 1);
    run.drawAndLetGo();
    QCOMPARE(sgMadeFrees(0), 1);
}
} // namespace

class TstSgLuaMadeObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setlocale(LC_NUMERIC, "C"); }
    void cleanup() { sgMadeStop(); }
    void madeForNobodyIsFreedWithItsState_data();
    void madeForNobodyIsFreedWithItsState();
    void handedOverLivesAndDraws_data();
    void handedOverLivesAndDraws();
    void handedBackIsFreedOnce_data();
    void handedBackIsFreedOnce();
    void refusedDeleteLeavesItToTheState_data();
    void refusedDeleteLeavesItToTheState();
    void usedOnlyByEachOtherIsFreedWithItsState_data();
    void usedOnlyByEachOtherIsFreedWithItsState();
    void observingItsLastUserIsToldThenFreed_data();
    void observingItsLastUserIsToldThenFreed();
    void reachedAgainAfterCollectionIsStillTheScripts_data();
    void reachedAgainAfterCollectionIsStillTheScripts();
    void refusedCallsKeepNoCopy_data();
    void refusedCallsKeepNoCopy();
    void hostMadeUnderTheCapIsFreedWithItsState_data();
    void hostMadeUnderTheCapIsFreedWithItsState();
};

void TstSgLuaMadeObjects::madeForNobodyIsFreedWithItsState_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("maker");
    QStringList missing;
    const QStringList classes = sgMadeClasses(&missing);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QStringList unmade;
    for (const QString &cls : classes) {
        if (!kSgMakers.contains(cls)) {
            unmade << cls;
            continue;
        }
        QTest::addRow("%s, graphic", qPrintable(cls)) << false << kSgMakers.value(cls);
        QTest::addRow("%s, display", qPrintable(cls)) << true << kSgMakers.value(cls);
    }
    // Every class with a constructor has its row.
    QVERIFY2(unmade.isEmpty(), qPrintable(unmade.join(QStringLiteral(", "))));
    QVERIFY(classes.size() > 60);
}

// The object the maker made, given to nobody, is freed once as its state closes.
void TstSgLuaMadeObjects::madeForNobodyIsFreedWithItsState()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, maker);
    SgMadeRun run(display);
    std::string error;
    QVERIFY2(run.runAndFollow(QByteArray("made = ") + maker, &error), error.c_str());
    run.closeState();
    QCOMPARE(sgMadeFrees(0), 1);
    run.drawAndLetGo();
    QCOMPARE(sgMadeFrees(0), 1);
}

void TstSgLuaMadeObjects::handedOverLivesAndDraws_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("script");
    const QList<QPair<const char *, QByteArray>> rows = {
        {"series the plot owns", "made = series('s')"},
        // The second plot uses its axes without owning them: they live while it draws with them.
        {"axes a plot uses", "xa2 = SgAxe:new('xa2', X_AXE, HORIZONTAL, false, 'm') xa2:setAutoMode(false) xa2:setLimits(0, 40)\n"
                             "made = SgAxe:new('ya2', Y_AXE, VERTICAL, false, 'm') made:setAutoMode(false) made:setLimits(0, 20)\n"
                             "p2 = SgPlotArea:new(CurrentGraphic, 'p2', l, r, b, t, xa2, made, false)\n"
                             "p2:addSeries(SgLineSeries:new('s2', points(), true), made, true)"},
        // A borrowed source: the series draws with it while it lives.
        {"source a series borrows", "made = points() plot:addSeries(SgLineSeries:new('sb', made, false), ya, true)"},
        // The series' getter gives back what the series borrows, which stays the script's.
        {"source a series borrows, got back from it",
         "made = points() local sb = SgLineSeries:new('sb', made, false) plot:addSeries(sb, ya, true)\n"
         "assert(sb:data() == made)"},
        {"style an area keeps", "made = SgStyle:new(SgPen:new(red, 1, 2)) plot:changeStyle(made) series('s')"},
        // Lent: the holder draws with the value without owning or observing it.
        {"style a user legend item borrows", "lg = SgLegendArea:new(CurrentGraphic, 'lg', l, r, b, t, VERTICAL, 5, nil)\n"
                                             "made = SgStyle:new(SgPen:new(red, 1, 2)) lg:addItem(SgUserLegendItem:new(made, 'u', false))"},
        {"colour scale a series borrows", "s = SgPointSeries:new('ps', points(), true) plot:addSeries(s, ya, true)\n"
                                          "made = SgColorScale:new() s:setColorScale(made, false)"},
        {"gradient a series' scale borrows", "s = SgPointSeries:new('ps', points(), true) plot:addSeries(s, ya, true)\n"
                                             "s:setColorScale(SgColorScale:new(), true)\n"
                                             "made = SgColorGradient:new('g') s:setZColorTable(made, false)"},
        {"limits style a log-axis header borrows",
         "h = SglLogAxeArea:new(CurrentGraphic, 'h', l, r, SgFixedGuideline:new(CurrentGraphic, t, -20),\n"
         "  SgAxeGuideline:new(CurrentGraphic, t, -5, -20, 1, 4), SgAxe:new('a', Y_AXE, VERTICAL, false, 'm'))\n"
         "made = SgStyle:new(SgPen:new(red, 1, 2)) h:changeLimitsStyle(made)"},
        {"styler a fill object borrows", "s = series('s') f = SgLineSeriesFillObject:new('f', s) s:setFillObject(f)\n"
                                         "made = SgLineSeriesFillObjectColorStyler:new(SgColorScale:new(), true)\n"
                                         "f:setStylerObject(made, false)"},
        {"colour scale a fill styler borrows", "s = series('s') f = SgLineSeriesFillObject:new('f', s) s:setFillObject(f)\n"
                                               "made = SgColorScale:new()\n"
                                               "f:setStylerObject(SgLineSeriesFillObjectColorStyler:new(made, false), true)"},
        // The series and its scale go with the state: the pie area draws on with the gradient.
        {"gradient a pie area borrows after a scale",
         "s = SgPointSeries:new('ps', points(), true) s:setColorScale(SgColorScale:new(), true)\n"
         "made = SgColorGradient:new('g') made:addColor(255, 0, 0) made:addColor(0, 0, 255) s:setZColorTable(made, false)\n"
         "pie = SgPieArea:new(CurrentGraphic, 'pie', l, r, b, t) pie:addSeries(SgPieSeries:new('ps', items(), false, true), true)\n"
         "pie:setColorSequence(made)"},
        {"gradient a pie series borrows",
         "pie = SgPieArea:new(CurrentGraphic, 'pie', l, r, b, t) ps = SgPieSeries:new('ps', items(), false, true)\n"
         "pie:addSeries(ps, true) made = SgColorGradient:new('g') made:addColor(255, 0, 0) made:addColor(0, 0, 255)\n"
         "ps:setColorSequence(made)"},
        // Handed over, it stays its owner's when the owner is given it again as borrowed.
        {"colour scale a series owns, set again", "s = SgPointSeries:new('ps', points(), true) plot:addSeries(s, ya, true)\n"
                                                  "made = SgColorScale:new() s:setColorScale(made, true) s:setColorScale(made, false)"},
        {"styler a fill object owns, set again", "s = series('s') f = SgLineSeriesFillObject:new('f', s) s:setFillObject(f)\n"
                                                 "made = SgLineSeriesFillObjectColorStyler:new(SgColorScale:new(), true)\n"
                                                 "f:setStylerObject(made, true) assert(not pcall(f.setStylerObject, f, made, false))"},
        {"fill object a series draws", "s = series('s') made = SgLineSeriesFillObject:new('f', s) s:setFillObject(made)"},
        {"controller an axis area uses",
         "made = SgAxeController:new(ya)\n"
         "aa = SgAxeArea:new(CurrentGraphic, 'aa', l, r, b, SgFixedGuideline:new(CurrentGraphic, b, 20), made, false)"},
        {"area given back to the graphic", "made = SgPlotArea:new(CurrentGraphic, 'pa', l, r, b, t, SgAxe:new('x', X_AXE, HORIZONTAL, false, 'm'),\n"
                                           "  SgAxe:new('y', Y_AXE, VERTICAL, false, 'm'), true)\n"
                                           "CurrentGraphic:removeArea(made) CurrentGraphic:addArea(made)"},
    };
    sgMadeAddRows(rows);
}

// An object handed to an owner, or used by one, outlives the state and the graphic draws as
// before; it goes with the graphic, once.
void TstSgLuaMadeObjects::handedOverLivesAndDraws()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, script);
    SgMadeRun run(display);
    run.hostSources = true;
    std::string error;
    QVERIFY2(run.run(kSgMadePrelude + script, &error), error.c_str());
    void *made = run.global("made");
    QVERIFY(made);
    const QImage before = run.draw();
    sgMadeFollow({made});
    // The display's state closes, or a later run replaces the graphic's, while the graphic lives.
    const int live = LuaEnv::liveStates();
    if (display)
        run.closeState();
    else
        QVERIFY2(run.runAgain(&error), error.c_str());
    QCOMPARE(LuaEnv::liveStates(), display ? live - 1 : live);
    QCOMPARE(sgMadeFrees(0), 0);
    QVERIFY(run.draw() == before);
    run.graphic.reset();
    run.state.reset();
    QCOMPARE(sgMadeFrees(0), 1);
}

void TstSgLuaMadeObjects::handedBackIsFreedOnce_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("script");
    const QList<QPair<const char *, QByteArray>> rows = {
        {"series an axis hands back", "made = SgLineSeries:new('sr', points(), true)\n"
                                      "ax = SgAxe:new('ax', Y_AXE, VERTICAL, false, 'm', made, nil, true)\n"
                                      "assert(ax:removeSeries(made, true))"},
        {"area the graphic hands back", "made = SgPlotArea:new(CurrentGraphic, 'pa', l, r, b, t) CurrentGraphic:removeArea(made)"},
        // A borrower owns nothing of what it borrows, whatever its getter gives.
        {"source a lone series borrows, got back from it",
         "made = points() local sb = SgLineSeries:new('sb', made, false) assert(sb:data() == made)"},
    };
    sgMadeAddRows(rows);
}

// What an owner handed back is the script's again, as what a borrower only uses: freed once as
// its state closes.
void TstSgLuaMadeObjects::handedBackIsFreedOnce()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, script);
    SgMadeRun run(display);
    std::string error;
    QVERIFY2(run.runAndFollow(script, &error), error.c_str());
    run.closeState();
    QCOMPARE(sgMadeFrees(0), 1);
    run.graphic.reset();
    QCOMPARE(sgMadeFrees(0), 1);
}

void TstSgLuaMadeObjects::refusedDeleteLeavesItToTheState_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("script");
    const QList<QPair<const char *, QByteArray>> rows = {
        // Held for the series that borrows it: freed once the series (which the plot owns) is gone.
        {"source a series borrows", "made = points() plot:addSeries(SgLineSeries:new('sb', made, false), ya, true)\n"
                                    "assert(not pcall(made.delete, made))"},
        {"spline a series borrows", "made = SgSplineInterpolator:new('sp', points())\n"
                                    "plot:addSeries(SgLineSeries:new('sb', made, false), ya, true) assert(not pcall(made.delete, made))"},
        // The binding refuses the extra argument before anything is freed.
        {"delete given an argument", "made = SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm') assert(not pcall(made.delete, made, 1))"},
        {"area the graphic holds, then hands back", "made = SgPlotArea:new(CurrentGraphic, 'pa', l, r, b, t)\n"
                                                    "assert(not pcall(made.delete, made)) CurrentGraphic:removeArea(made)"},
    };
    sgMadeAddRows(rows);
}

// A delete the bindings refuse changes nothing: what the script made is still freed, once, when
// its state and its users are gone.
void TstSgLuaMadeObjects::refusedDeleteLeavesItToTheState()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, script);
    sgMadeFreedOnce(display, script, false);
}

void TstSgLuaMadeObjects::usedOnlyByEachOtherIsFreedWithItsState_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("script");
    sgMadeAddRows({
        // The series points at its fill object through a link member, the fill object observes
        // the series.
        {"fill object of a series, both for nobody", "local s = SgLineSeries:new('s', points(), true)\n"
                                                    "made = SgLineSeriesFillObject:new('f', s) s:setFillObject(made)"},
        {"series of its fill object, both for nobody", "made = SgLineSeries:new('s', points(), true)\n"
                                                      "made:setFillObject(SgLineSeriesFillObject:new('f', made))"},
        {"source of a series and its fill object", "made = points() local s = SgLineSeries:new('s', made, false)\n"
                                                  "s:setFillObject(SgLineSeriesFillObject:new('f', s))"},
    });
}

// Objects for nobody that use only each other (through the toolkit's links too) are freed once
// as their state closes (a display's while its graphic lives on).
void TstSgLuaMadeObjects::usedOnlyByEachOtherIsFreedWithItsState()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, script);
    sgMadeFreedOnce(display, script, true);
}

void TstSgLuaMadeObjects::observingItsLastUserIsToldThenFreed_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("script");
    // The plot's axis and the axis for nobody observe each other: the plot's axis is the other's
    // last user, and the other is among those it tells of its end.
    sgMadeAddRows({
        {"axis following the styles of a plot's axis that follows it",
         "made = SgAxe:new('b', Y_AXE, VERTICAL, false, 'm') made:setStyleSyncAxe(xa) xa:setStyleSyncAxe(made)"},
        {"axis following the limits of a plot's axis that follows it",
         "made = SgAxe:new('b', X_AXE, HORIZONTAL, false, 'm') made:setSyncAxe(xa) xa:setSyncAxe(made)"},
    });
}

// An object for nobody that observes its last user outlives its state; the user's end, telling
// its observers, frees it once, and no observer is told after it was freed.
void TstSgLuaMadeObjects::observingItsLastUserIsToldThenFreed()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, script);
    sgMadeFreedOnce(display, script, false);
}

void TstSgLuaMadeObjects::reachedAgainAfterCollectionIsStillTheScripts_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("more");
    const QList<QPair<const char *, QPair<QByteArray, QByteArray>>> rows = {
        {"source a series borrows", {"local src = points() s = SgLineSeries:new('sb', src, false) plot:addSeries(s, ya, true)",
                                     "made = s:data()"}},
        {"spline a series borrows", {"local sp = SgSplineInterpolator:new('sp', points())\n"
                                     "s = SgLineSeries:new('sb', sp, false) plot:addSeries(s, ya, true)",
                                     "made = s:data()"}},
    };
    for (const auto &row : rows) {
        QTest::addRow("%s, graphic", row.first) << false << row.second.first << row.second.second;
        QTest::addRow("%s, display", row.first) << true << row.second.first << row.second.second;
    }
}

// An object the script made keeps nothing of it in its userdata alone: the userdata collected,
// the one a getter makes again for it is the script's as the first was, and the object is freed
// once its state and its users are gone.
void TstSgLuaMadeObjects::reachedAgainAfterCollectionIsStillTheScripts()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, more);
    SgMadeRun run(display);
    std::string error;
    QVERIFY2(run.run(kSgMadePrelude + script, &error), error.c_str());
    QVERIFY2(run.collectAndRun(more, &error), error.c_str());
    void *made = run.global("made");
    QVERIFY(made);
    sgMadeFollow({made});
    run.closeState();
    run.drawAndLetGo();
    QCOMPARE(sgMadeFrees(0), 1);
}

void TstSgLuaMadeObjects::refusedCallsKeepNoCopy_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("script");
    const QList<QPair<const char *, QByteArray>> rows = {
        {"setUnit on a deleted axis", "for i = 1, 20 do assert(not pcall(gone.setUnit, gone, text)) end"},
        {"setNameExt on a deleted axis", "for i = 1, 20 do assert(not pcall(gone.setNameExt, gone, text)) end"},
    };
    sgMadeAddRows(rows);
}

// A call refused for its self (an object already deleted) raises before its text arguments are
// copied into C++: the refusal longjmps past the copy's destructor, which would keep it for good.
void TstSgLuaMadeObjects::refusedCallsKeepNoCopy()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, script);
    SgMadeRun run(display);
    std::string error;
    QVERIFY2(run.runAndFollow("made = SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm')\n"
                              "gone = SgAxe:new('g', X_AXE, HORIZONTAL, false, 'm') gone:delete()\n"
                              "text = 'xxxxx' for i = 1, 13 do text = text .. text end",
                              &error),
             error.c_str());
    const long before = sgMadeLargeLive();
    QVERIFY2(run.collectAndRun(script, &error), error.c_str());
    QCOMPARE(sgMadeLargeLive(), before);
}

void TstSgLuaMadeObjects::hostMadeUnderTheCapIsFreedWithItsState_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("maker");
    sgMadeAddRows({{"host's points", "points()"}, {"host's items", "items()"}});
}

// A source the host made for the script while the memory cap is reached: its push is never
// refused (a refusal there would leave it nobody's), so it is Lua's and goes as its state closes.
void TstSgLuaMadeObjects::hostMadeUnderTheCapIsFreedWithItsState()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, maker);
    SgMadeRun run(display);
    run.hostSources = true;
    sgMadeHostMade = nullptr;
    std::string error;
    // The table after the source meets the cap in any case: the run ends on it.
    QVERIFY(!run.run(QByteArray(kSgMadePrelude) + "capMemory() made = " + maker + " more = {}", &error));
    QVERIFY2(QString::fromStdString(error).contains(QStringLiteral("mem")), error.c_str());
    QVERIFY(sgMadeHostMade);
    sgMadeFollow({sgMadeHostMade});
    run.closeState();
    run.drawAndLetGo();
    QCOMPARE(sgMadeFrees(0), 1);
}

QTEST_MAIN(TstSgLuaMadeObjects)
#include "tst_sgLuaMadeObjects.moc"
