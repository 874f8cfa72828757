// Hostile display scripts, second pass: values a getter returned used after their owner went,
// data-source functions that free what the toolkit is drawing with them, and picture cuts far
// beyond the picture. Each row runs as a template on an offscreen graphic and must leave the
// program healthy (run it under AddressSanitizer and UBSan to see freed memory or overflows).
#include "sgLuaLifetimeRun.h"
#include "sgLuaMetatableCheck.h"

#include <sgArea.h>
#include <sgColorScale.h>
#include <sgColorGradient.h>
#include <sgErrorBar.h>
#include <sgGraphic.h>
#include <sgLuaModule.h>
#include <sgPlotArea.h>
#include <sgReadOnly.h>
#include <sgStyle.h>
#include <sgVectorDataSrc.h>
#include <sglLitoLineSeriesFillObjectStyler.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QByteArrayList>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// refused(f): f must fail; its message is kept in Refused for the test to read.
const char kSgHostileHelpers[] = R"(
Refused = {}
function refused(f)
  local ok, e = pcall(f)
  assert(not ok, 'accepted')
  Refused[#Refused + 1] = tostring(e)
end
-- A source like points() whose function `field` first runs `action` (once, refused or not).
Acted = 0
function hostileSource(field, action)
  local t = { name = 'h', unitx = 'm', unity = 'm',
    domain = function() return 0, 19 end, range = function() return 0, 10 end,
    setCurrentDomain = function() end,
    currentDomainLimits = function() return true, 0, 19 end,
    values = function(self, i) return true, xs[i], ys[i] end }
  local plain = t[field]
  t[field] = function(...)
    if Acted == 0 then Acted = 1 refused(action) end
    return plain(...)
  end
  return SgLuaDataSrc.new(t)
end
)";

QStringList sgHostileRefusals(SgLifetimeRun &run)
{
    QStringList texts;
    lua_State *L = run.graphic->luaEnv() ? run.graphic->luaEnv()->state() : nullptr;
    if (!L)
        return texts;
    lua_getglobal(L, "Refused");
    if (lua_istable(L, -1)) {
        for (int i = 1; i <= int(lua_objlen(L, -1)); ++i) {
            lua_rawgeti(L, -1, i);
            texts << QString::fromUtf8(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    return texts;
}

// Runs code in the row's state, after the template (the state lives on with its sources).
bool sgHostileDo(SgLifetimeRun &run, const char *code, QString *error)
{
    lua_State *L = run.graphic->luaEnv()->state();
    if (luaL_loadstring(L, code) == 0 && lua_pcall(L, 0, 0, 0) == 0)
        return true;
    *error = QString::fromUtf8(lua_tostring(L, -1));
    lua_pop(L, 1);
    return false;
}

double sgHostileGlobal(SgLifetimeRun &run, const char *name)
{
    lua_State *L = run.graphic->luaEnv()->state();
    lua_getglobal(L, name);
    const double value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

} // namespace

class TstSgLuaHostileCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setlocale(LC_NUMERIC, "C"); }
    void getterResultsGoWithTheirOwner_data();
    void getterResultsGoWithTheirOwner();
    void sourceFunctionsCannotFreeWhatIsDrawn_data();
    void sourceFunctionsCannotFreeWhatIsDrawn();
    void pictureCutsBeyondThePicture_data();
    void pictureCutsBeyondThePicture();
    void valuesOfGraphicsTheHostFreedLeaveNoTrace();
    void visibilityHandlersCannotFreeWhatIsDrawn_data();
    void visibilityHandlersCannotFreeWhatIsDrawn();
    void freshHostObjectAtAFreedValuesAddress();
    void newValuesAtTheAddressesOfGivenOnes_data();
    void newValuesAtTheAddressesOfGivenOnes();
    void everyPathEndsOnLivingObjects_data();
    void everyPathEndsOnLivingObjects();
    void readersAndChangers();
    void classMetatablesAreOutOfReach();
    void errorValuesThatAreNoText_data();
    void errorValuesThatAreNoText();
    void statesCloseWithTheirGraphic_data();
    void statesCloseWithTheirGraphic();
    void scaleChangedByAScriptMovesTheHitTests();
    void holdersThatDoNotOwnObserve();
    void luaErrorsCloseTheWindowsTheyJumpOver_data();
    void luaErrorsCloseTheWindowsTheyJumpOver();
    void handOversAreRecordedWholeUnderTheCap_data();
    void handOversAreRecordedWholeUnderTheCap();
};

void TstSgLuaHostileCalls::getterResultsGoWithTheirOwner_data()
{
    QTest::addColumn<QByteArray>("script");
    // What every refusal of the row says (none refused when empty).
    QTest::addColumn<QString>("refusal");
    const QString self = QStringLiteral("invalid 'self'");
    const QString freedArgument = QStringLiteral("is a freed object");

    // The owner deleted by the script.
    QTest::newRow("scale of an axis, axis deleted")
        << QByteArray("a = SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm') sc = a:scale() assert(sc:numMajorMarks() >= 0)\n"
                      "a:delete() refused(function() return sc:numMajorMarks() end)")
        << self;
    QTest::newRow("style of a series, series deleted")
        << QByteArray("s = SgLineSeries:new('s', points(), true) st = s:style() s:delete()\n"
                      "refused(function() return st:pen() end)")
        << self;
    QTest::newRow("colour scale of a point series, series deleted")
        << QByteArray("ps = SgPointSeries:new('p', points(), true) ps:setColorScale(SgColorScale:new(), true)\n"
                      "cs = ps:colorScale() ps:delete() refused(function() return cs:color(0.5) end)")
        << self;
    // The owner freed by its own owner.
    QTest::newRow("style of an axis, area freed")
        << QByteArray("st = xa:axeStyle() CurrentGraphic:removeArea(plot) plot:delete() refused(function() return st:pen() end)")
        << self;
    QTest::newRow("text box of a text area, area freed")
        << QByteArray("ta = SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, 'T') tb = ta:textBox() draw()\n"
                      "CurrentGraphic:removeArea(ta) ta:delete() refused(function() return tb:style() end)")
        << self;
    QTest::newRow("marker style of a series its area removed")
        << QByteArray("s = series('s') ms = s:markerStyle() plot:removeSeries(s, ya) refused(function() return ms:type() end)")
        << self;
    QTest::newRow("pen of an axis style, axis removed")
        << QByteArray("p = ya:majorStyle():pen() plot:removeAxe(ya) refused(function() return p:color() end)") << self;
    QTest::newRow("colour of the pen of an area style, area freed")
        << QByteArray("c = plot:style():pen():color() CurrentGraphic:removeArea(plot) plot:delete()\n"
                      "refused(function() return c:r() end)")
        << self;
    QTest::newRow("title style of a header, header freed")
        << QByteArray("h = SglLogAxeArea:new(CurrentGraphic, 'h', l, r, SgFixedGuideline:new(CurrentGraphic, t, -20), hb, xa)\n"
                      "st = h:titleStyle() draw() CurrentGraphic:removeArea(h) h:delete() refused(function() return st:font() end)")
        << self;
    // The owner lives on but replaced the value (and freed it).
    QTest::newRow("own style of an area, replaced")
        << QByteArray("st = plot:style() plot:changeStyle(SgStyle:new(SgPen:new(red))) refused(function() return st:pen() end)\n"
                      "assert(plot:style():pen():color():r() == 255)")
        << self;
    QTest::newRow("colour scale of a point series, replaced")
        << QByteArray("ps = SgPointSeries:new('p', points(), true) plot:addSeries(ps, ya, true)\n"
                      "ps:setColorScale(SgColorScale:new(), true) cs = ps:colorScale() ps:setColorScale(SgColorScale:new(), true)\n"
                      "refused(function() return cs:color(0.5) end) draw()")
        << self;
    QTest::newRow("styles of an axis, given up for another axis' styles")
        << QByteArray("st = xa:axeStyle() xa:setStyleSyncAxe(ya, true) refused(function() return st:pen() end)\n"
                      "assert(rawequal(xa:axeStyle(), ya:axeStyle())) draw()")
        << self;
    // Axes that share styles: whoever gives them up, the others draw with living ones.
    const QByteArray za = "za = SgAxe:new('za', Y_AXE, VERTICAL, false, 'm') plot:addAxe(za)\n";
    QTest::newRow("shared styles: the source shares another axis' styles")
        << za + "xa:setStyleSyncAxe(ya, true) ya:setStyleSyncAxe(za, true) draw()\n"
                "assert(rawequal(xa:axeStyle(), za:axeStyle())) plot:removeAxe(za) draw()"
        << QString();
    QTest::newRow("shared styles: followed elsewhere without them, then the source freed")
        << za + "xa:setStyleSyncAxe(ya, true) xa:setStyleSyncAxe(za, false) plot:removeAxe(ya) draw()" << QString();
    QTest::newRow("shared styles: in a circle")
        << za + "xa:setStyleSyncAxe(ya, true) ya:setStyleSyncAxe(za, true) za:setStyleSyncAxe(xa, true) draw()\n"
                "plot:removeAxe(ya) draw() plot:removeAxe(za) draw()"
        << QString();
    // A freed value or object handed to another object.
    QTest::newRow("style of a freed axis handed to an area")
        << QByteArray("st = xa:axeStyle() ta = SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, 'T')\n"
                      "CurrentGraphic:removeArea(plot) plot:delete() refused(function() ta:changeStyle(st) end) draw()")
        << freedArgument;
    QTest::newRow("axis freed with its area handed to another area")
        << QByteArray("s = SgLineSeries:new('s', points(), true) CurrentGraphic:removeArea(plot) plot:delete()\n"
                      "p2 = SgPlotArea:new(CurrentGraphic, 'p2', l, r, b, t) refused(function() p2:addSeries(s, ya) end)\n"
                      "s:delete() draw()")
        << freedArgument;
    // A value another object owns is not kept by a second one, which would draw with it after
    // its owner freed it.
    const QString kept = QStringLiteral("belongs to another object, which frees it");
    QTest::newRow("style of an axis given to a text area")
        << QByteArray("ta = SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, 'T') refused(function() ta:changeStyle(xa:axeStyle()) end)\n"
                      "CurrentGraphic:removeArea(plot) plot:delete() draw()")
        << kept;
    QTest::newRow("style of an area given to a series and a text box")
        << QByteArray("s = series('s') refused(function() s:changeStyle(plot:style()) end)\n"
                      "refused(function() SgTextBox:new('x', 30, 10, plot:style()) end)\n"
                      "tb = SgTextBox:new('x', 30, 10, nil) refused(function() tb:setStyle(plot:style()) end)\n"
                      "plot:changeStyle(SgStyle:new(SgPen:new(red))) draw() tb:draw(PAINTER, 50, 50)")
        << kept;
    QTest::newRow("marker style of a series given to another series")
        << QByteArray("s1 = series('s1') s2 = series('s2') refused(function() s2:changeMarkerStyle(s1:markerStyle()) end)\n"
                      "plot:removeSeries(s1, ya) draw()")
        << kept;
    // While the owner keeps them, the values read and stay the same; the script's own values
    // stay its own after the object that used them went.
    QTest::newRow("values of living owners")
        << QByteArray("st = xa:axeStyle() assert(rawequal(st, xa:axeStyle())) assert(st:pen():width() > 0)\n"
                      "assert(xa:scale():numMajorMarks() >= 0) ta = SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, 'T')\n"
                      "assert(rawequal(ta:textBox(), ta:textBox())) collect() draw() assert(plot:style():pen():width() > 0)")
        << QString();
    QTest::newRow("the script's style, after the area that used it")
        << QByteArray("st = SgStyle:new(SgPen:new(red)) ta = SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, 'T')\n"
                      "ta:changeStyle(st) assert(rawequal(ta:style(), st)) draw() CurrentGraphic:removeArea(ta) ta:delete()\n"
                      "collect() assert(st:pen():color():r() == 255) st:delete()")
        << QString();
}

void TstSgLuaHostileCalls::getterResultsGoWithTheirOwner()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, refusal);
    SgLifetimeRun run;
    std::string error;
    QVERIFY2(run.run(kSgLifetimePrelude + QByteArray(kSgHostileHelpers) + script, &error), error.c_str());
    const QStringList refusals = sgHostileRefusals(run);
    QCOMPARE(refusals.isEmpty(), refusal.isEmpty());
    for (const QString &text : refusals)
        QVERIFY2(text.contains(refusal), qPrintable(text));
    run.collect();
    run.draw();
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

void TstSgLuaHostileCalls::sourceFunctionsCannotFreeWhatIsDrawn_data()
{
    QTest::addColumn<QByteArray>("script");
    const QByteArray line = "s = SgLineSeries:new('s', hostileSource(";
    QTest::newRow("values: the area removed and freed")
        << line + "'values', function() CurrentGraphic:removeArea(plot) plot:delete() end), true)\n"
                  "plot:addSeries(s, ya, true)";
    QTest::newRow("values: the series removed")
        << line + "'values', function() plot:removeSeries(s, ya) end), true) plot:addSeries(s, ya, true)";
    QTest::newRow("values: the axis removed")
        << line + "'values', function() plot:removeAxe(ya) end), true) plot:addSeries(s, ya, true)";
    QTest::newRow("values: the series deleted")
        << line + "'values', function() s:delete() end), true) plot:addSeries(s, ya, false)";
    QTest::newRow("values: the series' style replaced")
        << line + "'values', function() s:changeStyle(SgStyle:new(SgPen:new(red))) end), true)\n"
                  "plot:addSeries(s, ya, true)";
    QTest::newRow("values: another series added")
        << line + "'values', function() plot:addSeries(SgLineSeries:new('x', points(), true), ya, true) end), true)\n"
                  "plot:addSeries(s, ya, true)";
    QTest::newRow("values: the graphic resized and drawn again")
        << line + "'values', function() CurrentGraphic:resize() CurrentGraphic:redraw() end), true)\n"
                  "plot:addSeries(s, ya, true)";
    QTest::newRow("current domain: the series removed")
        << line + "'currentDomainLimits', function() plot:removeSeries(s, ya) end), true) plot:addSeries(s, ya, true)";
    QTest::newRow("domain of an automatic axis: the series removed")
        << "xa:setAutoMode(true)\n" + line
               + "'domain', function() plot:removeSeries(s, ya) end), true) plot:addSeries(s, ya, true)";
    QTest::newRow("range of an automatic axis: the area removed and freed")
        << "ya:setAutoMode(true)\n" + line
               + "'range', function() CurrentGraphic:removeArea(plot) plot:delete() end), true) plot:addSeries(s, ya, true)";
    QTest::newRow("histogram values: the series removed")
        << QByteArray("s = SgHistSeries:new('h', hostileSource('values', function() plot:removeSeries(s, ya) end), 0, true)\n"
                      "plot:addSeries(s, ya, true)");
    QTest::newRow("marks of a point series: the area removed and freed")
        << QByteArray("s = SgPointSeries:new('p', hostileSource('values', function() CurrentGraphic:removeArea(plot)"
                      " plot:delete() end), true)\n"
                      "plot:addSeries(s, ya, true)");
    // Calls that look like readers and change what the drawing walks.
    QTest::newRow("values: a fixed scale's marks")
        << QByteArray("src = points('f') fs = SgFixedScale:new(src, false)\n"
                      "s = SgLineSeries:new('s', hostileSource('values', function() return fs:numMajorMarks() end), true)\n"
                      "plot:addSeries(s, ya, true)");
    QTest::newRow("values: an axis' automatic limits")
        << line + "'values', function() return ya:autoLimits(0, 0) end), true) plot:addSeries(s, ya, true)";
    QTest::newRow("values: the graphic's change text")
        << line + "'values', function() return CurrentGraphic:saveChangesToString() end), true) plot:addSeries(s, ya, true)";
}

// The host's next repaint runs the source's functions; what they try is refused with a message
// and the drawing ends on living objects. Once the functions have returned, the script may do
// the same.
void TstSgLuaHostileCalls::sourceFunctionsCannotFreeWhatIsDrawn()
{
    QFETCH(QByteArray, script);
    SgLifetimeRun run;
    std::string error;
    QVERIFY2(run.run(kSgLifetimePrelude + QByteArray(kSgHostileHelpers) + script, &error), error.c_str());
    run.draw();
    QCOMPARE(sgHostileGlobal(run, "Acted"), 1.0);
    const QStringList refusals = sgHostileRefusals(run);
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(QLatin1String("a drawing, a layout or a script's source or handler is running")), qPrintable(refusals.first()));
    QVERIFY2(run.errors.empty(), run.errors.c_str());
    run.draw();
    run.collect();
    QString message;
    QVERIFY2(sgHostileDo(run, "CurrentGraphic:removeArea(plot) plot:delete() collect()", &message), qPrintable(message));
    run.draw();
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

void TstSgLuaHostileCalls::pictureCutsBeyondThePicture_data()
{
    // The picture is 480 x 360; cuts are (top, bottom, left, right) in its rows and columns.
    QTest::addColumn<QByteArray>("cut");
    // A script line that draws the same.
    QTest::addColumn<QByteArray>("same");
    QTest::newRow("left far before the picture")
        << QByteArray("picture:setCutImagePosition(0, 360, -2147483600, 480)") << QByteArray("");
    QTest::newRow("rows far beyond both edges")
        << QByteArray("picture:setCutImagePosition(-2147483648, 2147483647, 0, 480)") << QByteArray("");
    QTest::newRow("part of the columns, left far before")
        << QByteArray("picture:setCutImagePosition(100, 200, -2147483000, 240)")
        << QByteArray("picture:setCutImagePosition(100, 200, 0, 240)");
    QTest::newRow("top at the largest row, bottom before the picture")
        << QByteArray("picture:setCutImagePosition(2147483647, -5, 0, 480)") << QByteArray("picture:setVisible(false)");
    QTest::newRow("right at the largest column, left before the picture")
        << QByteArray("picture:setCutImagePosition(0, 360, -5, 2147483647)") << QByteArray("");
    QTest::newRow("right far before the left")
        << QByteArray("picture:setCutImagePosition(0, 360, 2147483647, -2147483648)") << QByteArray("picture:setVisible(false)");
}

// A cut beyond the picture draws what the cut holds of the picture.
void TstSgLuaHostileCalls::pictureCutsBeyondThePicture()
{
    QFETCH(QByteArray, cut);
    QFETCH(QByteArray, same);
    const QByteArray picture = "picture = SgImage:new('pic') assert(picture:loadImage('" ZORNA_TEST_DATA "/sg/marks.png'))\n"
                               "picture:setPos(0, 19, 0, 10) plot:addXYObject(picture, ya)\n";
    // The cut, the same picture drawn otherwise, and no picture.
    const QByteArray lines[3] = {cut, same, "picture:setVisible(false)"};
    QImage images[3];
    for (int i = 0; i < 3; ++i) {
        SgLifetimeRun run;
        std::string error;
        QVERIFY2(run.run(kSgLifetimePrelude + picture + lines[i], &error), error.c_str());
        run.draw();
        images[i] = run.graphic->painter()->screenImage()->copy().convertToFormat(QImage::Format_RGB32);
        run.graphic.reset();
        QVERIFY2(run.errors.empty(), run.errors.c_str());
    }
    QCOMPARE(images[0].size(), QSize(320, 240));
    QVERIFY(images[0] == images[1]);
    // The picture is there unless the cut holds none of it.
    QCOMPARE(images[0] == images[2], same == lines[2]);
}

// A state that outlives the graphics it builds (the host frees each, the script knows nothing of
// it): the next build gets objects at the addresses of the freed ones, and its values and new
// objects are its own, not the freed ones' parts.
void TstSgLuaHostileCalls::valuesOfGraphicsTheHostFreedLeaveNoTrace()
{
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    openSgLuaModule(L);
    const char *build = R"(
local g = Graphic
local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
local title = SgTextArea:new(g, "title", l, r, SgFixedGuideline:new(g, t, -10), t, "T")
title:changeStyle(SgStyle:new(SgPen:new(black, LS_NOLINE), SgBrush:new(FS_SOLID, white), SgFont:new("Arial", 9, black)))
local x = SgAxe:new("x", X_AXE, HORIZONTAL, false, "m")
local y = SgAxe:new("y", Y_AXE, VERTICAL, false, "m")
x:majorStyle():pen():setColor(dark_green)
x:axeStyle():pen():setColor(dark_green)
y:minorStyle():pen():setWidth(0.3)
SgPlotArea:new(g, "p", l, r, b, SgFixedGuideline:new(g, t, -10), x, y, true)
)";
    QWidget canvas;
    canvas.resize(320, 240);
    for (int i = 0; i < 30; ++i) {
        SgGraphic graphic("host", &canvas);
        tolua_pushusertype(L, &graphic, "SgGraphic");
        lua_setglobal(L, "Graphic");
        const bool ok = luaL_loadstring(L, build) == 0 && lua_pcall(L, 0, 0, 0) == 0;
        QVERIFY2(ok, lua_tostring(L, -1));
        if (i % 3 == 0)
            lua_gc(L, LUA_GCCOLLECT, 0);
        graphic.resize();
        graphic.redraw();
    }
    lua_close(L);
}

void TstSgLuaHostileCalls::visibilityHandlersCannotFreeWhatIsDrawn_data()
{
    QTest::addColumn<QByteArray>("action");
    // The area hidden by the script (else by the host).
    QTest::addColumn<bool>("byScript");
    QTest::newRow("the area removed and freed") << QByteArray("CurrentGraphic:removeArea(self) self:delete()") << false;
    QTest::newRow("the area removed and freed, hidden by the script")
        << QByteArray("CurrentGraphic:removeArea(self) self:delete()") << true;
    QTest::newRow("its series removed") << QByteArray("self:removeSeries(s, ya)") << false;
    QTest::newRow("its axis removed") << QByteArray("self:removeAxe(ya)") << false;
    QTest::newRow("its style replaced") << QByteArray("self:changeStyle(SgStyle:new(SgPen:new(red)))") << false;
    QTest::newRow("the graphic drawn again") << QByteArray("CurrentGraphic:resize() CurrentGraphic:redraw()") << true;
}

// An area's visibilityChanged handler runs inside the area's own change: what it tries is
// refused with a message, as from a source's function, and the area is hidden all the same.
// Once the handler has returned, the script may do the same.
void TstSgLuaHostileCalls::visibilityHandlersCannotFreeWhatIsDrawn()
{
    QFETCH(QByteArray, action);
    QFETCH(bool, byScript);
    SgLifetimeRun run;
    std::string error;
    const QByteArray handler = "s = series('s')\n"
                               "plot.visibilityChanged = function(self, visible)\n"
                               "  if Acted == 0 then Acted = 1 refused(function() "
                               + action + " end) end\nend\n";
    QVERIFY2(run.run(kSgLifetimePrelude + QByteArray(kSgHostileHelpers) + handler, &error), error.c_str());
    run.draw();
    lua_State *L = run.graphic->luaEnv()->state();
    lua_getglobal(L, "plot");
    auto *plot = static_cast<SgArea *>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    QVERIFY(plot);
    QString message;
    if (byScript)
        QVERIFY2(sgHostileDo(run, "plot:setVisible(false)", &message), qPrintable(message));
    else
        plot->setVisible(false);
    QCOMPARE(sgHostileGlobal(run, "Acted"), 1.0);
    const QStringList refusals = sgHostileRefusals(run);
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(QLatin1String("a drawing, a layout or a script's source or handler is running")), qPrintable(refusals.first()));
    QVERIFY(!plot->visible());
    QVERIFY2(run.errors.empty(), run.errors.c_str());
    plot->setVisible(true);
    run.draw();
    QVERIFY2(sgHostileDo(run, "CurrentGraphic:removeArea(plot) plot:delete() collect()", &message), qPrintable(message));
    run.draw();
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

// A value a getter returned goes with its owner, which the host freed; a new object the host
// makes at its address and hands to the script is that new object, not the freed value.
void TstSgLuaHostileCalls::freshHostObjectAtAFreedValuesAddress()
{
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    openSgLuaModule(L);
    QWidget canvas;
    canvas.resize(320, 240);
    auto graphic = std::make_unique<SgGraphic>("host", &canvas);
    tolua_pushusertype(L, graphic.get(), "SgGraphic");
    lua_setglobal(L, "Graphic");
    const char *build = "local g = Graphic\n"
                        "plot = SgPlotArea:new(g, 'p', g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), "
                        "g:topGuideline())\n"
                        "old = plot:style() assert(old:pen())\n";
    QVERIFY2(luaL_loadstring(L, build) == 0 && lua_pcall(L, 0, 0, 0) == 0, lua_tostring(L, -1));
    lua_getglobal(L, "old");
    const void *freedAddress = tolua_tousertype(L, -1, nullptr);
    lua_pop(L, 1);
    QVERIFY(freedAddress);
    // The area and its style go with the graphic, out of the script's sight.
    graphic.reset();
    std::vector<std::unique_ptr<SgStyle>> made;
    SgStyle *fresh = nullptr;
    for (int i = 0; i < 256 && !fresh; ++i) {
        made.emplace_back(new SgStyle(SgStyle::PenPart | SgStyle::BrushPart | SgStyle::FontPart));
        if (made.back().get() == freedAddress)
            fresh = made.back().get();
    }
    if (!fresh) {
        lua_close(L);
        QSKIP("the allocator gave no new style the freed one's address");
    }
    sgLuaFreshObject(L, fresh);
    tolua_pushusertype(L, fresh, "SgStyle");
    lua_setglobal(L, "fresh");
    const char *use = "assert(fresh:pen() and fresh:brush())\n"
                      "local ok, e = pcall(function() return old:pen() end)\n"
                      "assert(not ok and tostring(e):find(\"invalid 'self'\", 1, true), tostring(e))\n"
                      "assert(fresh:font())\n";
    const bool ok = luaL_loadstring(L, use) == 0 && lua_pcall(L, 0, 0, 0) == 0;
    const QString text = ok ? QString() : QString::fromUtf8(lua_tostring(L, -1));
    lua_close(L);
    QVERIFY2(ok, qPrintable(text));
}

// A state that outlives the graphics it builds: a value the script gave to an owner in a graphic
// the host freed leaves no mark at its address. A new value the script makes there is the
// script's to give. The allocator is led to that address: blocks of the value's size are taken
// until the freed one comes back, and it alone is freed again before the script makes the value.
void TstSgLuaHostileCalls::newValuesAtTheAddressesOfGivenOnes_data()
{
    // build: makes `old` and gives it to an owner in Graphic; make: a new value of old's class
    // (of `size` bytes); give: hands the new value `v` to a new owner.
    QTest::addColumn<QByteArray>("build");
    QTest::addColumn<size_t>("size");
    QTest::addColumn<QByteArray>("make");
    QTest::addColumn<QByteArray>("give");
    const QByteArray guidelines = "local g = Graphic\n"
                                  "local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), "
                                  "g:topGuideline()\n";
    QTest::newRow("gradient of a colour scale an axis owns")
        << guidelines + "old = SgColorGradient:new('old') old:addColor(1, 2, 3)\n"
                        "local x = SgAxe:new('x', X_AXE, HORIZONTAL, false, 'm', nil, SgColorScale:new(old, true))\n"
                        "local y = SgAxe:new('y', Y_AXE, VERTICAL, false, 'm')\n"
                        "SgPlotArea:new(g, 'p', l, r, b, t, x, y, true)\n"
        << sizeof(SgColorGradient) << QByteArray("SgColorGradient('n')") << QByteArray("SgColorScale(v, true)");
    QTest::newRow("style of a legend item a legend area owns")
        << guidelines + "old = SgStyle:new(SgPen:new(black, LS_NOLINE))\n"
                        "SgLegendArea:new(g, 'lg', l, r, b, t, VERTICAL, 1, nil):addItem(SgUserLegendItem:new(old, 'x', true))\n"
        << sizeof(SgStyle) << QByteArray("SgStyle(nil)") << QByteArray("SgUserLegendItem(v, 'y', true)");
    // Points: a source the series owns; Spare: one the host keeps.
    QTest::newRow("lithology styler of a fill a plot area owns")
        << guidelines + "local x = SgAxe:new('x', X_AXE, HORIZONTAL, false, 'm')\n"
                        "local y = SgAxe:new('y', Y_AXE, VERTICAL, false, 'm')\n"
                        "local plot = SgPlotArea:new(g, 'p', l, r, b, t, x, y, true)\n"
                        "local s = SgLineSeries:new('s', Points, true)\n"
                        "local fill = SgLineSeriesFillObject:new('f', s)\n"
                        "old = SglLitoLineSeriesFillObjectStyler:new(nil)\n"
                        "fill:setStylerObject(old, true)\n"
                        "plot:addXYObject(fill, y, false) plot:addSeries(s, y, true)\n"
                        "spare = SgLineSeries('spare', Spare, false)\n"
        << sizeof(SglLitoLineSeriesFillObjectStyler) << QByteArray("SglLitoLineSeriesFillObjectStyler(nil)")
        << QByteArray("SgLineSeriesFillObject('f2', spare):setStylerObject(v, true)");
}

void TstSgLuaHostileCalls::newValuesAtTheAddressesOfGivenOnes()
{
    QFETCH(QByteArray, build);
    QFETCH(size_t, size);
    QFETCH(QByteArray, make);
    QFETCH(QByteArray, give);
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    openSgLuaModule(L);
    openSglLuaModule(L);
    QWidget canvas;
    canvas.resize(320, 240);
    auto graphic = std::make_unique<SgGraphic>("host", &canvas);
    tolua_pushusertype(L, graphic.get(), "SgGraphic");
    lua_setglobal(L, "Graphic");
    const double xs[] = {0, 1, 2}, ys[] = {1, 2, 3};
    auto spare = std::make_unique<SgVectorDataSrc>("spare", 3, xs, "m", ys, "m", false, 0, true);
    // Lua's until a series takes it.
    tolua_pushusertype(L, new SgVectorDataSrc("points", 3, xs, "m", ys, "m", false, 0, true), "SgPointDataSrc");
    tolua_register_gc(L, lua_gettop(L));
    lua_setglobal(L, "Points");
    tolua_pushusertype(L, spare.get(), "SgPointDataSrc");
    lua_setglobal(L, "Spare");
    const QByteArray probe = build + "function make() return " + make + " end\nfunction give(v) " + give + " end\n";
    QVERIFY2(luaL_loadstring(L, probe.constData()) == 0 && lua_pcall(L, 0, 0, 0) == 0, lua_tostring(L, -1));
    lua_getglobal(L, "old");
    const void *freedAddress = tolua_tousertype(L, -1, nullptr);
    lua_pop(L, 1);
    QVERIFY(freedAddress);
    lua_getglobal(L, "make");
    // The owner and the value go with the graphic, out of the script's sight; `old` stays.
    graphic.reset();
    std::vector<void *> blocks;
    void *freed = nullptr;
    for (int i = 0; i < 100000 && !freed; ++i) {
        blocks.push_back(std::malloc(size));
        if (blocks.back() == freedAddress) {
            freed = blocks.back();
            blocks.pop_back();
        }
    }
    std::free(freed);
    QString failure;
    bool found = false;
    if (lua_pcall(L, 0, 1, 0) != 0) {
        failure = QString::fromUtf8(lua_tostring(L, -1));
    } else if ((found = tolua_tousertype(L, -1, nullptr) == freedAddress)) {
        lua_getglobal(L, "give");
        lua_insert(L, -2);
        if (lua_pcall(L, 1, 0, 0) != 0)
            failure = QString::fromUtf8(lua_tostring(L, -1));
        else
            lua_pushnil(L);
    }
    lua_pop(L, 1);
    for (void *block : blocks)
        std::free(block);
    lua_close(L);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    if (!found)
        QSKIP("the allocator gave no new value the freed one's address");
}

// The paths of the third pass, one row each: what a script tries inside a drawing is refused
// (the state is read-only, whatever runs: a source's function, its table's metamethods, a
// handler), and what a toolkit object kept of another that went reads as gone. After the row the
// host repaints twice and frees the graphic.
void TstSgLuaHostileCalls::everyPathEndsOnLivingObjects_data()
{
    QTest::addColumn<QByteArray>("script");
    // What every refusal of the row says (none refused when empty).
    QTest::addColumn<QString>("refusal");
    const QString readOnly = QStringLiteral("a drawing, a layout or a script's source or handler is running");
    const QString self = QStringLiteral("invalid 'self'");
    const QString notGiven = QStringLiteral("already belongs to another object.");
    const QString kept = QStringLiteral("belongs to another object, which frees it");
    // A gradient let go by one keeper while another object holds it: the stack stays as it was
    // (both the pie area's and the pie series' colour sequence).
    const QByteArray kept2 = "gr = SgColorGradient('g1') gr:addColor(1, 2, 3) cs = SgColorScale(nil, false)\n"
                             "cs:setGradient(gr, false)\n";
    QTest::newRow("gradient let go while a pie area holds it")
        << kept2 + "pa = SgPieArea:new(g, 'pie', l, r, b, t) pa:setColorSequence(gr)\n"
                   "cs:setGradient(SgColorGradient('g2'), false) assert(select('#', gr:numColors()) == 1) collect()"
        << QString();
    QTest::newRow("gradient let go while a pie series holds it")
        << kept2 + "items = SgLuaItemDataSrc.new{name = 'i', unity = '%', numpoints = 3,\n"
                   "  range = function() return 0, 10 end, values = function(self, i) return true, i + 1 end}\n"
                   "ps = SgPieSeries:new('ps', items, false, true) ps:setColorSequence(gr)\n"
                   "cs:setGradient(SgColorGradient('g2'), false) assert(select('#', gr:numColors()) == 1) collect()"
        << QString();
    // A source whose table answers through an index metamethod that first runs `action`.
    const QByteArray meta = "base = { name = 'm', unitx = 'm', unity = 'm', domain = function() return 0, 19 end,\n"
                            "  range = function() return 0, 10 end, setCurrentDomain = function() end,\n"
                            "  currentDomainLimits = function() return true, 0, 19 end,\n"
                            "  values = function(self, i) return true, xs[i], ys[i] end }\n"
                            "Armed = false\n"
                            "function metaSource(action) return SgLuaDataSrc.new(setmetatable({}, { __index = function(t, k)\n"
                            "  if Armed then action() end return base[k] end })) end\n";
    const QByteArray once = "function once(f) return function() if Acted == 0 then Acted = 1 refused(f) end end end\n";
    const QByteArray column = "function freeFirstPlot() draw() g:removeArea(plot) plot:delete() draw() end\n";
    // A series over a source the script keeps: its data() is the source's own userdata, of the
    // source's class, whenever the collector runs. Over a source the script let go, data() gives,
    // once the collector has freed that userdata (when, the collector's pace decides), a new one
    // of its declared class, SgDataSrc: the rows that need the source's class keep the source.
    const QByteArray keptSeries = "Kept = {}\n"
                                  "function keptSeries(name) local src = points(name) Kept[name] = src\n"
                                  "  local s = SgLineSeries:new(name, src, true) plot:addSeries(s, ya, true) return s end\n";
    const QByteArray prelude = "g = CurrentGraphic\n" + meta + once + column + keptSeries;

    // The window opens before any script code runs inside a drawing.
    QTest::newRow("index metamethod frees the area being drawn")
        << prelude + "s = SgLineSeries:new('s', metaSource(once(function() g:removeArea(plot) plot:delete() end)), true)\n"
                     "plot:addSeries(s, ya, true) Armed = true"
        << readOnly;
    QTest::newRow("index metamethod asks the host to draw again")
        << prelude + "s = SgLineSeries:new('s', metaSource(function() Acted = Acted + 1 draw() end), true)\n"
                     "plot:addSeries(s, ya, true) Armed = true"
        << QString();
    QTest::newRow("index metamethod redraws through the graphic")
        << prelude + "s = SgLineSeries:new('s', metaSource(once(function() g:resize() g:redraw() end)), true)\n"
                     "plot:addSeries(s, ya, true) Armed = true"
        << readOnly;
    // Calls the old list of refusals left out.
    QTest::newRow("source function sets the level of the area being drawn")
        << prelude + "s = SgLineSeries:new('s', hostileSource('values', function() plot:setLevel(5) end), true)\n"
                     "plot:addSeries(s, ya, true)"
        << readOnly;
    QTest::newRow("hydrocarbon column's own source replaces its data")
        << prelude + "ihc = SglIhcArea:new(g, 'ihc', l, r, b, hb, ya, hostileSource('values', function()\n"
                     "  ihc:setData(points()) end), true)"
        << readOnly;
    QTest::newRow("lithology column's own source replaces its formations")
        << prelude + "lito = SglLitoArea:new(g, 'lito', l, r, b, hb, ya, hostileSource('currentDomainLimits', function()\n"
                     "  lito:setFormationData(nil) lito:setData(points()) end), nil, true)"
        << readOnly;
    // Columns, markers, legends and legend items that used an object its owner freed.
    QTest::newRow("age column on a freed axis")
        << prelude + "ab = SglAgeBarArea:new(g, 'ab', l, r, b, hb, ya) freeFirstPlot()" << QString();
    QTest::newRow("lithology column on a freed axis")
        << prelude + "lito = SglLitoArea:new(g, 'lito', l, r, b, hb, ya, points(), nil, true) freeFirstPlot()" << QString();
    QTest::newRow("marker and class columns on a freed axis")
        << prelude + "mk = SglMarkerArea:new(g, 'mk', l, r, b, hb, ya) cl = SglClassArea:new(g, 'cl', l, r, b, hb, ya)\n"
                     "freeFirstPlot()"
        << QString();
    QTest::newRow("hydrocarbon column on a freed axis")
        << prelude + "ihc = SglIhcArea:new(g, 'ihc', l, r, b, hb, ya, points(), true) freeFirstPlot()" << QString();
    QTest::newRow("layers column on a freed axis")
        << prelude + "lay = SglLayersArea:new(g, 'lay', l, r, b, hb, ya, points(), nil, true) freeFirstPlot()" << QString();
    QTest::newRow("axis marker of a second plot on the first plot's axis")
        << prelude + "p2 = SgPlotArea:new(g, 'p2', l, r, b, hb) m = SgAxeMarker:new('m', p2, ya, 3) freeFirstPlot()" << QString();
    QTest::newRow("ring legend of a freed pie area")
        << prelude + "items = SgLuaItemDataSrc.new{ name = 'i', unity = 'm', numpoints = 3, range = function() return 0, 3 end,\n"
                     "  values = function(self, i) return true, i + 1 end }\n"
                     "pie = SgPieArea:new(g, 'pie', l, r, b, hb) pie:addSeries(SgPieSeries:new('ps', items, false, true))\n"
                     "ring = SgRingLegendArea:new(g, 'ring', l, r, b, hb, pie) draw() g:removeArea(pie) pie:delete() draw()"
        << QString();
    QTest::newRow("pie series the area did not own, freed by the script")
        << prelude + "items = SgLuaItemDataSrc.new{ name = 'i', unity = 'm', numpoints = 3, range = function() return 0, 3 end,\n"
                     "  values = function(self, i) return true, i + 1 end }\n"
                     "pie = SgPieArea:new(g, 'pie', l, r, b, hb) ps = SgPieSeries:new('ps', items, false, true)\n"
                     "pie:addSeries(ps, false) draw() ps:delete() draw()"
        << QString();
    QTest::newRow("reference object of a user legend item, freed")
        << prelude + "s = series('s') it = SgUserLegendItem:new(SgStyle:new(SgPen:new(red)), 'x') it:setReferenceObject(s)\n"
                     "plot:removeSeries(s, ya) assert(it:referenceObject() == nil) it = nil collect()"
        << QString();
    // Values handed to an owner go with it.
    QTest::newRow("gradient an owning scale replaced")
        << prelude + "cs = SgColorScale:new() g1 = SgColorGradient:new('g1') g2 = SgColorGradient:new('g2')\n"
                     "cs:setGradient(g1, true) cs:setGradient(g2, true) refused(function() return g1:numColors() end)\n"
                     "refused(function() cs:setGradient(g2, true) end)"
        << self + QStringLiteral("|") + kept;
    QTest::newRow("legend item of a freed legend")
        << prelude + "lg1 = SgLegendArea:new(g, 'lg1', l, r, b, hb, VERTICAL, 5, nil)\n"
                     "it = SgUserLegendItem:new(SgStyle:new(SgPen:new(red)), 'x') lg1:addItem(it) draw()\n"
                     "g:removeArea(lg1) lg1:delete() refused(function() return it:visible() end)"
        << self;
    // A getter's value is never given, and where it is only used it is observed.
    QTest::newRow("series' data given to a second owner")
        << prelude + "s1 = series('s1') refused(function() SgLineSeries:new('s2', s1:data(), true) end)\n"
                     "refused(function() plot:addSeries(s1, ya, true) end)"
        << notGiven;
    QTest::newRow("series' data used by a second series, first freed")
        << prelude + "s1 = series('s1') s2 = SgLineSeries:new('s2', s1:data(), false) plot:addSeries(s2, ya, true)\n"
                     "draw() plot:removeSeries(s1, ya) draw()"
        << QString();
    QTest::newRow("series' data used by a fixed scale, series freed")
        << prelude + "s1 = series('s1') za = SgAxe:new('za', Y_AXE, VERTICAL, false, 'm', nil, SgFixedScale:new(s1:data(), false))\n"
                     "plot:addAxe(za) draw() plot:removeSeries(s1, ya) draw()"
        << QString();
    QTest::newRow("series' data used by an error bar, series freed")
        << prelude + "s1 = series('s1') eb = SgErrorBar:new('eb', s1, s1:data(), nil, false) plot:addXYObject(eb, ya)\n"
                     "draw() plot:removeSeries(s1, ya) draw()"
        << QString();
    QTest::newRow("series' data used by lithology and hydrocarbon columns, series freed")
        << prelude + "s1 = keptSeries('s1') lito = SglLitoArea:new(g, 'lito', l, r, b, hb, ya, s1:data(), nil, false)\n"
                     "ihc = SglIhcArea:new(g, 'ihc', l, r, b, hb, ya, s1:data(), false) draw() plot:removeSeries(s1, ya) draw()"
        << QString();
    QTest::newRow("area style given to a user legend item and a layers column")
        << prelude + "refused(function() SgUserLegendItem:new(plot:style(), 'x') end)\n"
                     "refused(function() SgUserLegendItem:new(plot:style(), 'x', true) end)\n"
                     "lay = SglLayersArea:new(g, 'lay', l, r, b, hb, ya, points(), nil, true)\n"
                     "refused(function() lay:addStyle(1, plot:style()) end)\n"
                     "st = SgStyle:new(SgPen:new(red)) lay:addStyle(1, st) refused(function() lay:addStyle(2, st) end)\n"
                     "freeFirstPlot()"
        << kept + QStringLiteral("|") + notGiven;
    // A holder that keeps a pointer without observing it takes no value another owner holds, and
    // no owner takes a value lent so: either would leave the holder with a freed pointer.
    const QByteArray scaled = prelude + "p1 = SgPointSeries:new('p1', points(), true) plot:addSeries(p1, ya, true)\n"
                                        "p1:setColorScale(SgColorScale:new(), true)\n"
                                        "p2 = SgPointSeries:new('p2', points(), true) plot:addSeries(p2, ya, true)\n";
    QTest::newRow("colour scale another series owns, kept by a series and a colour styler")
        << scaled + "refused(function() p2:setColorScale(p1:colorScale(), false) end)\n"
                    "refused(function() SgLineSeriesFillObjectColorStyler:new(p1:colorScale(), false) end)\n"
                    "draw() plot:removeSeries(p1, ya) draw()"
        << kept;
    QTest::newRow("styler another fill owns, kept by a second fill")
        << prelude + "s1 = series('s1') f1 = SgLineSeriesFillObject:new('f1', s1) f2 = SgLineSeriesFillObject:new('f2', s1)\n"
                     "st = SgLineSeriesFillObjectColorStyler:new(SgColorScale:new(), true) f1:setStylerObject(st, true)\n"
                     "refused(function() f2:setStylerObject(st, false) end) f1 = nil collect()"
        << kept;
    QTest::newRow("colour scale lent to a series, given to an axis")
        << scaled + "cs = SgColorScale:new() p2:setColorScale(cs, false)\n"
                    "refused(function() SgAxe:new('za', Y_AXE, VERTICAL, false, 'm', nil, cs) end)\n"
                    "refused(function() SgLineSeriesFillObjectColorStyler:new(cs, true) end) draw()"
        << notGiven;
    // Owning keeps without a row of the owner-taking calls give their value once as well.
    QTest::newRow("gradient a series' colour scale owns, given to another scale")
        << scaled + "gr = SgColorGradient('g1') gr:addColor(1, 2, 3) p1:setZColorTable(gr, true)\n"
                    "refused(function() SgColorScale:new(gr, true) end)\n"
                    "refused(function() p2:setColorScale(SgColorScale:new(), true) p2:setZColorTable(gr, true) end)\n"
                    "refused(function() SgColorScale:new():setGradient(gr, false) end) draw()"
        << notGiven + QStringLiteral("|") + kept;
    QTest::newRow("interpolator a series owns, given to a second series")
        << prelude + "s1 = series('s1') src = points('i') s1:addInterpolator(src)\n"
                     "refused(function() SgLineSeries:new('s3', src, true) end) draw()"
        << notGiven;
    QTest::newRow("series an axis owns, and a plot's series given to an axis")
        << prelude + "s1 = series('s1') refused(function() SgAxe:new('za', Y_AXE, VERTICAL, false, 'm', s1, nil, true) end)\n"
                     "s3 = SgLineSeries:new('s3', points(), true) za = SgAxe:new('zb', Y_AXE, VERTICAL, false, 'm', s3, nil, true)\n"
                     "refused(function() plot:addSeries(s3, ya, true) end) draw()"
        << notGiven;
    QTest::newRow("a plot's axis given to a track header, a series' data to a column's setter")
        << prelude + "s1 = keptSeries('s1') refused(function() SglLogAxeArea:new(g, 'h', l, r, b, hb, xa, true) end)\n"
                     "ihc = SglIhcArea:new(g, 'ihc', l, r, b, hb, ya, points(), true)\n"
                     "refused(function() ihc:setData(s1:data()) end) freeFirstPlot()"
        << notGiven;
    QTest::newRow("a series' data to a column's setter, its userdata collected")
        << prelude + "s1 = series('s1') collect()\n"
                     "ihc = SglIhcArea:new(g, 'ihc', l, r, b, hb, ya, points(), true)\n"
                     "refused(function() ihc:setData(s1:data()) end) freeFirstPlot()"
        << QStringLiteral("'SgPointDataSrc' expected");
    // A log axis header's margins and spacing in pixels no int holds (the fuzz's extreme numbers).
    QTest::newRow("log axis header with margins and spacing no int holds")
        << prelude + "h = SglLogAxeArea:new(g, 'h', l, r, SgFixedGuideline:new(g, t, -20), hb, xa)\n"
                     "h:setHorizontalMargin(2^31 - 1) h:setVerticalMargin(-2^31, 2^31 - 1) h:setSpacing(1e300) draw()\n"
                     "h:setHorizontalMargin(-1e308) h:setVerticalMargin(0/0, 1/0) h:setSpacing(-2^31) draw()"
        << QString();
    // Class metatables and their events: out of reach, through an object, a class or getmetatable.
    QTest::newRow("class metatables and their events out of reach")
        << QByteArray("c = SgColor(1, 2, 3) p = SgPen(black)\n"
                      "for _, v in ipairs{c, p, SgColor, SgPen, SgObject} do assert(getmetatable(v) == 'toolkit') end\n"
                      "for _, k in ipairs{'__gc', '.collector', '__index', '__newindex', '__call', '__eq', '.call',\n"
                      "                   '.get', 'tolua_ubox'} do\n"
                      "  assert(c[k] == nil and p[k] == nil and SgColor[k] == nil and rawget(SgColor, k) == nil, k) end\n"
                      "refused(function() setmetatable(c, {}) end) refused(function() setmetatable(SgColor, {}) end)\n"
                      "assert(c:r() == 1 and SgColor:new(4, 5, 6):g() == 5 and SgColor.new(SgColor, 7, 8, 9):b() == 9)\n"
                      "collect()")
        << QStringLiteral("bad argument|protected metatable");
    // A collector a script put in a class would run inside Lua's collector, where no hook counts.
    QTest::newRow("class tables read-only")
        << QByteArray("refused(function() SgColor.new = print end)\n"
                      "refused(function() SgColor.__gc = function() while true do end end end)\n"
                      "refused(function() SgPen['.collector'] = SgColor.new end)\n"
                      "rawset(SgColor, '__gc', function() while true do end end) rawset(SgColor, 'r', 1)\n"
                      "for i = 1, 20 do SgColor(i, 2, 3) SgPen(black) end collect()\n"
                      "assert(SgPen(black):width() >= 0)")
        << QStringLiteral("read-only");
    // Every owning or child-adding call, given its receiver, then (held by plots) those plots,
    // each with the call's other arguments right: an object holding itself is drawn, and freed,
    // inside itself. A new call needs its receiver's maker and its arguments here.
    const QByteArray receivers =
        "Y2 = SgAxe:new('y2', Y_AXE, VERTICAL, false, 'm')\n"
        "Receivers = {\n"
        "  SgPlotArea = function() return SgPlotArea:new(g, 'o', l, r, b, hb, SgAxe:new('x2', X_AXE, HORIZONTAL, false, 'm'),\n"
        "                                  Y2, false) end,\n"
        "  SgPieArea = function() return SgPieArea:new(g, 'pie', l, r, b, t) end,\n"
        "  SgColorScale = function() return SgColorScale:new() end,\n"
        "  SgPointSeries = function() return SgPointSeries:new('p', points(), true) end,\n"
        "  SgLineSeries = function() return series('s') end,\n"
        "  SgLineSeriesFillObject = function() return SgLineSeriesFillObject:new('f', series('s')) end,\n"
        "  SgLegendArea = function() return SgLegendArea:new(g, 'lg', l, r, b, t, VERTICAL, 1, nil) end,\n"
        "  SglLayersArea = function() return SglLayersArea:new(g, 'lay', l, r, b, hb, ya, points(), nil, true) end }\n"
        "local function owned(x, own) return x, own end\n"
        "Args = {\n"
        "  ['SgPlotArea:addSeries'] = function(x, own) return x, Y2, own end,\n"
        "  ['SgPlotArea:addXObject'] = function(x, own) return x, own, false end,\n"
        "  ['SgPlotArea:addYObject'] = function(x, own) return x, Y2, own end,\n"
        "  ['SgPlotArea:addXYObject'] = function(x) return x, Y2, true end,\n"
        "  ['SgPlotArea:addFreeObject'] = function(x, own) return x, false, own end,\n"
        "  ['SgPlotArea:addRegularAxes'] = function(x, own) return x, x, own end,\n"
        "  ['SgPieArea:addSeries'] = owned, ['SgColorScale:setGradient'] = owned,\n"
        "  ['SgPointSeries:setColorScale'] = owned, ['SgLineSeries:setPalette'] = owned,\n"
        "  ['SgLineSeriesFillObject:setStylerObject'] = owned, ['SgLegendArea:addItem'] = owned,\n"
        "  ['SglLayersArea:addStyle'] = function(x) return 1, x end }\n";
    // A plot holds objects only (tolua++ keeps registry.tolua_super[class metatable][base] = true).
    lua_State *types = luaL_newstate();
    openSgLuaModule(types);
    openSglLuaModule(types);
    const auto isObject = [types](const QByteArray &className) {
        lua_getfield(types, LUA_REGISTRYINDEX, "tolua_super");
        luaL_getmetatable(types, className.constData());
        lua_rawget(types, -2);
        const bool object = lua_istable(types, -1) && (lua_getfield(types, -1, "SgObject"), lua_toboolean(types, -1));
        lua_settop(types, 0);
        return object;
    };
    const QString cycle = QStringLiteral("no object holds itself");
    int objects = 0;
    for (const std::string &call : sgLuaOwningCalls()) {
        const QByteArray name = QByteArray::fromStdString(call);
        const QList<QByteArray> parts = name.split(':');
        const QByteArray head = receivers + "o = Receivers." + parts[0] + "() f = o." + parts[1] + " args = Args['" + name
                                + "']\n";
        // Not an object, the receiver is no argument of its own calls: their types refuse it.
        const bool object = isObject(parts[0]);
        QTest::newRow((name + " given its receiver").constData())
            << head + "for _, own in ipairs{false, true} do refused(function() f(o, args(o, own)) end) end"
            << (object ? cycle : QStringLiteral("expected"));
        if (!object)
            continue;
        ++objects;
        QTest::newRow((name + " given its receiver's plots").constData())
            << head + "outer = SgPlotArea:new(g, 'outer', l, r, b, hb, xa, ya, false)\n"
                      "outer:addFreeObject(plot, false, false) plot:addFreeObject(o, false, false)\n"
                      "for _, own in ipairs{false, true} do\n"
                      "  refused(function() f(o, args(plot, own)) end) refused(function() f(o, args(outer, own)) end) end"
            << cycle;
    }
    qInfo("owning or child-adding calls tried: %d, %d of them also given their receiver's plots",
          int(sgLuaOwningCalls().size()), objects);
    lua_close(types);
}

void TstSgLuaHostileCalls::everyPathEndsOnLivingObjects()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, refusal);
    SgLifetimeRun run;
    std::string error;
    QVERIFY2(run.run(kSgLifetimePrelude + QByteArray(kSgHostileHelpers) + script, &error), error.c_str());
    run.draw();
    run.draw();
    const QStringList refusals = sgHostileRefusals(run);
    QCOMPARE(refusals.isEmpty(), refusal.isEmpty());
    const QStringList expected = refusal.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &text : refusals) {
        bool known = false;
        for (const QString &e : expected)
            known = known || text.contains(e);
        QVERIFY2(known, qPrintable(text));
    }
    run.collect();
    run.draw();
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

// Every function of the two modules is a reader or a changer; the readers are the list's and
// none of them changes what a drawing walks.
void TstSgLuaHostileCalls::readersAndChangers()
{
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    openSgLuaModule(L);
    openSglLuaModule(L);
    int readers = 0, changers = 0;
    QStringList readNames;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            const QByteArray name = lua_tostring(L, -2);
            luaL_getmetatable(L, name.constData());
            const bool isClass = lua_rawequal(L, -1, -2) != 0;
            lua_pop(L, 1);
            if (isClass) {
                lua_pushnil(L);
                while (lua_next(L, -2)) {
                    if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1)) {
                        const QByteArray function = lua_tostring(L, -2);
                        if (!function.startsWith("__")) {
                            if (sgLuaOnlyReads(name.constData(), function.constData())) {
                                ++readers;
                                readNames << QString::fromLatin1(name + ':' + function);
                            } else {
                                ++changers;
                            }
                        }
                    }
                    lua_pop(L, 1);
                }
            }
        }
        lua_pop(L, 1);
    }
    lua_close(L);
    qInfo("bound functions: %d readers, %d changers", readers, changers);
    QVERIFY(readers > 100 && changers > 100);
    for (const char *changer : {"SgGraphic:redraw", "SgGraphic:resize", "SgTextBox:draw", "SgObject:setLevel",
                                "SglIhcArea:setData", "SgArea:changeStyle", "SgPlotArea:delete", "SgAxe:setLimits",
                                // Calls that look like readers and change state.
                                "SgAxe:autoLimits", "SgAxeArea:titleStyle", "SgScale:numMajorMarks",
                                "SgScale:majorMark", "SgScale:formatValue", "SgGraphic:saveChangesToString",
                                "SglLogAxeArea:limitsStyle"})
        QVERIFY2(!readNames.contains(QLatin1String(changer)), changer);
    for (const char *reader : {"SgAxe:limits", "SgObject:name", "SgSeries:data", "SgColor:r", "SgColor:new"})
        QVERIFY2(readNames.contains(QLatin1String(reader)), reader);
}

// The template entry's state after both modules are open: see sgLuaMetatableCheck.h.
void TstSgLuaHostileCalls::classMetatablesAreOutOfReach()
{
    SgLifetimeRun run;
    std::string error;
    QVERIFY2(run.run("Probe, Other = SgColor(1, 2, 3), SgPen(black)", &error), error.c_str());
    const SgLuaMetatableCheck check = sgLuaCheckMetatables(run.graphic->luaEnv()->state(), "Probe", "Other");
    QVERIFY(check.metatables > 100 && check.proxies > 50);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join(QLatin1Char('\n'))));
    run.collect();
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

// A template whose error value is no text is refused with a message that tells its type.
void TstSgLuaHostileCalls::errorValuesThatAreNoText_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("kind");
    QTest::newRow("table") << QByteArray("error({})") << QStringLiteral("table");
    QTest::newRow("object") << QByteArray("error(SgColor(1, 2, 3))") << QStringLiteral("userdata");
    QTest::newRow("nil") << QByteArray("error()") << QStringLiteral("nil");
}

void TstSgLuaHostileCalls::errorValuesThatAreNoText()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, kind);
    SgLifetimeRun run;
    std::string error;
    QVERIFY(!run.run(script, &error));
    QVERIFY2(QString::fromStdString(error).contains(
                 QStringLiteral("O script terminou com um erro sem texto (um valor %1).").arg(kind)),
             error.c_str());
}

// A Lua source holds its environment, which holds the state the source lives in: the state of
// each of the graphic's runs is closed with the graphic, or the state and all it holds were
// never freed (a megabyte per fuzz script, which ran the machine out of memory). What a script
// made with new and neither handed over nor deleted is the script's: it stays, its state closed.
void TstSgLuaHostileCalls::statesCloseWithTheirGraphic_data()
{
    QTest::addColumn<QByteArrayList>("runs");
    const QByteArray source = "SgLuaDataSrc.new{ name = 'k', unitx = 'm', unity = 'm',\n"
                              "  domain = function() return 0, 19 end, range = function() return 0, 10 end,\n"
                              "  setCurrentDomain = function() end, currentDomainLimits = function() return true, 0, 19 end,\n"
                              "  values = function(self, i) return true, i, i end }";
    QTest::newRow("source in a global") << QByteArrayList{"kept = " + source};
    QTest::newRow("item source in a global")
        << QByteArrayList{"kept = SgLuaItemDataSrc.new{ name = 'i', unity = 'm', numpoints = 3,\n"
                          "  range = function() return 0, 6 end, values = function(self, i) return true, i + 1 end }"};
    QTest::newRow("series over a source, not added") << QByteArrayList{"kept = SgLineSeries:new('s', " + source + ", true)"};
    QTest::newRow("source drawn and kept")
        << QByteArrayList{kSgLifetimePrelude + QByteArray("kept = points() series('s') draw()")};
    QTest::newRow("sources of two runs") << QByteArrayList{"kept = " + source, "again = " + source};
}

void TstSgLuaHostileCalls::statesCloseWithTheirGraphic()
{
    QFETCH(QByteArrayList, runs);
    SgLifetimeRun run;
    std::vector<std::weak_ptr<SgLuaEnv>> envs;
    for (const QByteArray &code : runs) {
        std::string error;
        QVERIFY2(run.run(code, &error), error.c_str());
        envs.push_back(run.graphic->luaEnv()->weak_from_this());
    }
    run.draw();
    run.graphic.reset();
    for (const std::weak_ptr<SgLuaEnv> &env : envs) {
        const std::shared_ptr<SgLuaEnv> left = env.lock();
        QVERIFY(!left || (left->closing() && !left->state()));
    }
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

// A holder that deletes a value only when it owns it observes the value it does not own: another
// series' data source, freed with that series, is forgotten before the next drawing.
void TstSgLuaHostileCalls::holdersThatDoNotOwnObserve()
{
    SgLifetimeRun run;
    std::string error;
    QVERIFY2(run.run(kSgLifetimePrelude + QByteArray("s = series('s') s2 = series('s2')\n"
                                                     "eb = SgErrorBar:new('eb', s, s2:data(), s2:data(), false)\n"
                                                     "plot:addXYObject(eb, ya) draw() plot:removeSeries(s2, ya)"),
                     &error),
             error.c_str());
    lua_State *L = run.graphic->luaEnv()->state();
    lua_getglobal(L, "eb");
    auto *bar = static_cast<SgErrorBar *>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    QVERIFY(bar);
    QVERIFY(!bar->errors());
    QVERIFY(!bar->secondErrors());
    run.draw();
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

void TstSgLuaHostileCalls::luaErrorsCloseTheWindowsTheyJumpOver_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("visibility handler")
        << QByteArray("plot.visibilityChanged = function(self, visible) Acted = Acted + 1 end\n"
                      "capMemory(MARGIN) plot:setVisible(false)");
    QTest::newRow("numeric titles of a pie drawn")
        << QByteArray("items = SgLuaItemDataSrc.new{name = 'i', unity = '%', numpoints = 3, titles = true,\n"
                      "  title = function(self, i) return i * 1.5 end,\n"
                      "  range = function() return 0, 10 end, values = function(self, i) return true, i + 1 end}\n"
                      "ps = SgPieSeries:new('ps', items, false, true)\n"
                      "pa = SgPieArea:new(CurrentGraphic, 'pie', l, r, b, hb) pa:addSeries(ps, true)\n"
                      "lg = SgPieLegendArea:new(CurrentGraphic, 'lg', l, r, b, hb, VERTICAL, 3, ps, true)\n"
                      "CurrentGraphic:removeArea(plot) plot:delete() capMemory(MARGIN) draw()");
}

// A Lua error (a longjmp) that leaves C++ frames skips their destructors: when the memory cap
// is reached anywhere inside a window the toolkit opened (a handler's lookup, a drawing), the
// window is closed all the same and the toolkit accepts changes and draws again. Every margin
// from just under to well above what the step needs.
void TstSgLuaHostileCalls::luaErrorsCloseTheWindowsTheyJumpOver()
{
    QFETCH(QByteArray, script);
    for (int margin = -24; margin <= 1600; margin += margin < 64 ? 1 : 8) {
        SgLifetimeRun run;
        std::string error;
        QByteArray row = script;
        row.replace("MARGIN", QByteArray::number(margin));
        run.run(kSgLifetimePrelude + QByteArray(kSgHostileHelpers) + row, &error);
        QVERIFY2(!SgReadOnlyScope::active(), qPrintable(QStringLiteral("margin %1: %2").arg(margin).arg(QString::fromStdString(error))));
        QVERIFY2(run.run(kSgLifetimePrelude + QByteArray("plot:setVisible(true) draw()"), &error), error.c_str());
    }
}

namespace {

// The parts that objects Lua's collector frees would free with themselves and that the collector
// frees as well (a style's pen, brush and font, an owning colour scale's gradient): each would be
// freed twice when the state closes. Told by class and part.
QStringList tstLuaOwnedParts(lua_State *L)
{
    QStringList twice;
    std::vector<std::pair<void *, const void *>> owned;
    lua_getfield(L, LUA_REGISTRYINDEX, "tolua_gc");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return twice;
    }
    const int gc = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, gc)) {
        owned.emplace_back(lua_touserdata(L, -2), lua_topointer(L, -1));
        lua_pop(L, 1);
    }
    const auto luaOwns = [&](const void *part) {
        lua_pushlightuserdata(L, const_cast<void *>(part));
        lua_rawget(L, gc);
        const bool found = part && !lua_isnil(L, -1);
        lua_pop(L, 1);
        return found;
    };
    const auto classOf = [&](const char *name) {
        luaL_getmetatable(L, name);
        const void *metatable = lua_topointer(L, -1);
        lua_pop(L, 1);
        return metatable;
    };
    const void *style = classOf("SgStyle");
    const void *markStyle = classOf("SgMarkStyle");
    const void *colorScale = classOf("SgColorScale");
    for (const auto &[object, metatable] : owned) {
        if (metatable == style || metatable == markStyle) {
            const auto *s = static_cast<const SgStyle *>(object);
            if (luaOwns(s->pen()))
                twice << QStringLiteral("the pen of a style");
            if (luaOwns(s->brush()))
                twice << QStringLiteral("the brush of a style");
            if (luaOwns(s->font()))
                twice << QStringLiteral("the font of a style");
        } else if (metatable == colorScale) {
            const auto *scale = static_cast<const SgColorScale *>(object);
            if (scale->ownsGradient() && luaOwns(scale->gradient()))
                twice << QStringLiteral("the gradient of a colour scale");
        }
    }
    lua_pop(L, 1);
    return twice;
}

} // namespace

void TstSgLuaHostileCalls::handOversAreRecordedWholeUnderTheCap_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("call");
    const QByteArray parts = "pen, brush, font = SgPen(red), SgBrush(FS_SOLID, white), SgFont('Arial', 9, black)";
    const QByteArray style = "st = SgStyle(SgPen(red))";
    // The fuzz's style: every part made by Lua, the style too (seed 3810470 of the graphic entry).
    QTest::newRow("style taking a pen, a brush and a font") << parts << QByteArray("st = SgStyle(pen, brush, font)");
    QTest::newRow("style made with new") << parts << QByteArray("st = SgStyle:new(pen, brush, font)");
    QTest::newRow("mark style") << parts << QByteArray("st = SgMarkStyle(MS_CIRCLE, 2, 1, pen, brush, font)");
    QTest::newRow("colour scale taking a gradient")
        << QByteArray("gr = SgColorGradient('g') gr:addColor(1, 2, 3)") << QByteArray("cs = SgColorScale(gr, true)");
    QTest::newRow("colour scale's gradient replaced by an owned one")
        << QByteArray("cs = SgColorScale() gr = SgColorGradient('g') gr:addColor(1, 2, 3)")
        << QByteArray("cs:setGradient(gr, true)");
    QTest::newRow("point series taking a colour scale")
        << QByteArray("p = SgPointSeries('p', points(), true) plot:addSeries(p, ya, true) cs = SgColorScale()")
        << QByteArray("p:setColorScale(cs, true)");
    QTest::newRow("series taking its source") << QByteArray("src = points()") << QByteArray("s = SgLineSeries('s', src, true)");
    QTest::newRow("plot taking a series")
        << QByteArray("s = SgLineSeries('s', points(), true)") << QByteArray("plot:addSeries(s, ya, true)");
    QTest::newRow("axis taking a scale")
        << QByteArray("sc = SgNumericScale()") << QByteArray("za = SgAxe('za', Y_AXE, VERTICAL, false, 'm', nil, sc)");
    QTest::newRow("error bar taking two sources")
        << QByteArray("s = series('s') e1, e2 = points('e1'), points('e2')")
        << QByteArray("eb = SgErrorBar('eb', s, e1, e2, true)");
    QTest::newRow("plot taking its axes")
        << QByteArray("xb, yb = SgAxe('xb', X_AXE, HORIZONTAL, false, 'm'), SgAxe('yb', Y_AXE, VERTICAL, false, 'm')")
        << QByteArray("p2 = SgPlotArea(CurrentGraphic, 'p2', l, r, b, hb, xb, yb, true)");
    QTest::newRow("plot taking regular axes")
        << QByteArray("xb, yb = SgAxe('xb', X_AXE, HORIZONTAL, false, 'm'), SgAxe('yb', Y_AXE, VERTICAL, false, 'm')")
        << QByteArray("plot:addRegularAxes(xb, yb, true)");
    QTest::newRow("layers column taking its sources")
        << QByteArray("d1, d2 = points('d1'), SgLuaItemDataSrc.new{ name = 'i', unity = 'm', numpoints = 3,\n"
                      "  range = function() return 0, 6 end, values = function(self, i) return true, i + 1 end }")
        << QByteArray("lay = SglLayersArea(CurrentGraphic, 'lay', l, r, b, hb, ya, d1, d2, true)");
    QTest::newRow("legend area taking an item")
        << QByteArray("lg = SgLegendArea:new(CurrentGraphic, 'lg', l, r, b, hb, VERTICAL, 5, nil)\n"
                      "it = SgUserLegendItem(SgStyle(SgPen(red)), 'x')")
        << QByteArray("lg:addItem(it)");
    QTest::newRow("legend item taking its style") << style << QByteArray("it = SgUserLegendItem(st, 'x', true)");
    QTest::newRow("layers column taking a style")
        << style + "\nlay = SglLayersArea:new(CurrentGraphic, 'lay', l, r, b, hb, ya, points(), nil, true)"
        << QByteArray("lay:addStyle(1, st)");
    // Holders that keep a value without owning it.
    QTest::newRow("area keeping a style") << style << QByteArray("plot:changeStyle(st)");
    QTest::newRow("text box keeping a style") << style + " box = SgTextBox('t', 20, 8, nil)" << QByteArray("box:setStyle(st)");
    QTest::newRow("colour scale keeping a gradient")
        << QByteArray("cs = SgColorScale() gr = SgColorGradient('g') gr:addColor(1, 2, 3)")
        << QByteArray("cs:setGradient(gr, false)");
}

// The cap (or the budget: both refuse an allocation) may be reached at any allocation of an
// owner-taking call: before the owner takes the value nothing changed; once it took it, the whole
// hand-over is recorded, Lua's collection given up with the rest, or the value is freed by its
// owner and again by Lua's collector when the state closes. Margins from under what the call needs
// to above it; the graphic is drawn and freed after each (AddressSanitizer sees a second free
// there), and the values Lua would collect are checked for parts of each other before.
void TstSgLuaHostileCalls::handOversAreRecordedWholeUnderTheCap()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, call);
    int recorded = 0;
    // Every eighth byte (what a hand-over records takes more: a table's slot or a new table),
    // then room for the whole call.
    std::vector<int> margins;
    for (int margin = -24; margin <= 320; margin += 8)
        margins.push_back(margin);
    margins.push_back(1 << 20);
    for (int margin : margins) {
        SgLifetimeRun run;
        std::string error;
        const QByteArray row = before + "\ncapMemory(" + QByteArray::number(margin) + ") " + call
                               + "\ncapMemory(1e9) collect() draw()";
        recorded += run.run(kSgLifetimePrelude + row, &error) ? 1 : 0;
        const QStringList twice = tstLuaOwnedParts(run.graphic->luaEnv()->state());
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("margin %1: %2").arg(margin).arg(twice.join(QStringLiteral(", ")))));
        run.draw();
        run.graphic.reset();
    }
    // The last margin leaves the call room to end.
    QVERIFY(recorded > 0);
}

namespace {

// What plot's findSeriesAt answers at every third pixel of the graphic.
QStringList tstPlotHits(SgLifetimeRun &run)
{
    lua_State *L = run.graphic->luaEnv()->state();
    lua_getglobal(L, "plot");
    auto *area = static_cast<SgPlotArea *>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    QStringList out;
    if (!area)
        return out;
    for (int y = 0; y < 240; y += 3) {
        for (int x = 0; x < 320; x += 3) {
            int index = -1;
            if (area->findSeriesAt(run.graphic->painter(), x, y, 3, true, &index, nullptr, nullptr))
                out << QStringLiteral("%1,%2#%3").arg(x).arg(y).arg(index);
        }
    }
    return out;
}

bool tstRunChunk(SgLifetimeRun &run, const char *chunk, std::string *error)
{
    lua_State *L = run.graphic->luaEnv()->state();
    if (luaL_dostring(L, chunk) == 0)
        return true;
    *error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
    lua_pop(L, 1);
    return false;
}

} // namespace

// A script that reaches an axis' scale and puts it on log between two pointer moves: the hit
// tests after it answer as a graphic that never answered before the change.
void TstSgLuaHostileCalls::scaleChangedByAScriptMovesTheHitTests()
{
    const QByteArray script = kSgLifetimePrelude
                              + QByteArray("for i = 0, 19 do ys[i] = 1 + (i * 7) % 9 end\n"
                                           "ya:setLimits(1, 10) series('s')\n");
    const char change[] = "assert(ya:scale():setLog(true))";
    SgLifetimeRun live, fresh;
    std::string error;
    QVERIFY2(live.run(script, &error), error.c_str());
    QVERIFY2(fresh.run(script, &error), error.c_str());
    live.draw();
    fresh.draw();
    const QStringList before = tstPlotHits(live);
    QVERIFY(!before.isEmpty());
    QVERIFY2(tstRunChunk(live, change, &error), error.c_str());
    QVERIFY2(tstRunChunk(fresh, change, &error), error.c_str());
    live.draw();
    fresh.draw();
    const QStringList after = tstPlotHits(fresh);
    QVERIFY(!after.isEmpty());
    QVERIFY(after != before);
    QCOMPARE(tstPlotHits(live), after);
    QVERIFY2(live.errors.empty() && fresh.errors.empty(), (live.errors + fresh.errors).c_str());
}

QTEST_MAIN(TstSgLuaHostileCalls)
#include "tst_sgLuaHostileCalls.moc"
