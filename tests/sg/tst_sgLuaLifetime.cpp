// Hostile display scripts: objects deleted, collected or removed while others keep them, in
// every order, run as templates on an offscreen graphic. Each row must end with the program
// healthy (run it under AddressSanitizer to see freed memory read): the script's own asserts
// hold, the graphic draws, the objects are collected and the graphic goes away.
#include "sgLuaLifetimeRun.h"
#include "hangGuard.h"

#include <QElapsedTimer>
#include <QTest>

#include <clocale>
#include <string>

class TstSgLuaLifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setlocale(LC_NUMERIC, "C"); }
    void hostileScriptsLeaveTheProgramHealthy_data();
    void hostileScriptsLeaveTheProgramHealthy();
    void runawaySourceStopsTheDraw();
    void partsOfAFreedOwnerHoldNoAddress_data();
    void partsOfAFreedOwnerHoldNoAddress();
};

void TstSgLuaLifetime::hostileScriptsLeaveTheProgramHealthy_data()
{
    QTest::addColumn<QByteArray>("script");
    // After the row: "graphic" destroys the graphic (and with it the state); "rerun" first runs
    // another template on the graphic (the row's state closes while its objects are drawn).
    QTest::addColumn<QString>("end");

    // Fillers keep their two series and three axes.
    const QByteArray filler = "s1 = series('s1') s2 = series('s2')\n"
                              "f = SgLineSeriesFiller:new('f', xa, s1, ya, s2, ya)\n"
                              "plot:addXYObject(f, ya, false)\n";
    QTest::newRow("filler: first series removed") << filler + "plot:removeSeries(s1, ya) draw()" << "graphic";
    QTest::newRow("filler: second series removed") << filler + "draw() plot:removeSeries(s2, ya) draw()" << "rerun";
    QTest::newRow("filler: loose, series removed")
        << QByteArray("s1 = series('s1') s2 = series('s2')\n"
                      "f = SgLineSeriesFiller:new('f', xa, s1, ya, s2, ya)\n"
                      "plot:removeSeries(s1, ya) plot:addXYObject(f, ya, false) draw()")
        << "graphic";
    QTest::newRow("filler: axis removed") << filler + "draw() plot:removeAxe(ya) draw()" << "graphic";
    QTest::newRow("filler: area removed") << filler + "draw() CurrentGraphic:removeArea(plot) draw() plot:delete() draw()" << "graphic";
    QTest::newRow("lithology filler: series removed")
        << QByteArray("s1 = series('s1') s2 = series('s2')\n"
                      "f = SglLitoLineSeriesFiller:new('f', xa, s1, ya, s2, ya, 1)\n"
                      "plot:addXYObject(f, ya, false) plot:removeSeries(s1, ya) draw() f:setBWMode(true) draw()")
        << "graphic";

    // An axis marker handed to its area is the area's, however it was made.
    QTest::newRow("marker: call form, graphic first") << QByteArray("m = SgAxeMarker('m', plot, xa, 5) draw()")
                                                      << "graphic";
    QTest::newRow("marker: new_local, dropped and collected")
        << QByteArray("do local m = SgAxeMarker:new_local('m', plot, ya, 5) end collect() draw()") << "graphic";
    QTest::newRow("marker: call form, area removed, collected")
        << QByteArray("m = SgAxeMarker('m', plot, xa, 5) draw() CurrentGraphic:removeArea(plot) plot:delete() m = nil collect() draw()")
        << "rerun";
    QTest::newRow("marker: call form deleted by the script")
        << QByteArray("m = SgAxeMarker('m', plot, xa, 5) draw() m:delete() collect() draw()") << "graphic";

    // A colour scale keeps the gradient it is given while it uses it.
    QTest::newRow("colour scale: call-form gradient collected")
        << QByteArray("cs = SgColorScale:new(SgColorGradient('g')) collect() local c = cs:color(0.5)") << "graphic";
    QTest::newRow("colour scale: setGradient, then dropped and collected")
        << QByteArray("local gr = SgColorGradient('g') gr:addColor(1, 2, 3) gr:addColor(200, 100, 50)\n"
                      "cs = SgColorScale:new() cs:setGradient(gr) gr = nil collect()\n"
                      "local c = cs:color(0.5)")
        << "graphic";
    QTest::newRow("colour scale: gradient replaced, first one collected")
        << QByteArray("cs = SgColorScale:new(SgColorGradient('a')) cs:setGradient(SgColorGradient('b')) collect()\n"
                      "local c = cs:color(0.5)")
        << "graphic";
    QTest::newRow("colour scale: kept gradient deleted, the default drawn")
        << QByteArray("local gr = SgColorGradient:new('g') gr:addColor(1, 2, 3) cs = SgColorScale:new(gr)\n"
                      "gr:delete() assert(rawequal(cs:gradient(), SgColorScale:new():gradient()))\n"
                      "collect() cs:color(0.5)")
        << "graphic";
    QTest::newRow("colour scale: collected before its gradient")
        << QByteArray("local gr = SgColorGradient('g') do local cs = SgColorScale(gr) end collect()\n"
                      "assert(gr:numColors() == 0) gr = nil collect()")
        << "graphic";

    // A colour legend keeps the scale of a series.
    const QByteArray legend = "ps = SgPointSeries:new('p', points(), true) plot:addSeries(ps, ya, true)\n"
                              "ps:setColorScale(SgColorScale:new(), true)\n"
                              "leg = SgColorLegendArea:new(CurrentGraphic, 'leg', l, SgFixedGuideline:new(CurrentGraphic, l, 30),"
                              " b, SgFixedGuideline:new(CurrentGraphic, b, 40), VERTICAL, 5, ps:colorScale(), false)\n";
    QTest::newRow("colour legend: series removed") << legend + "draw() plot:removeSeries(ps, ya) draw()" << "graphic";
    QTest::newRow("colour legend: area removed") << legend + "draw() CurrentGraphic:removeArea(plot) plot:delete() draw()" << "rerun";
    QTest::newRow("colour legend: scale replaced")
        << legend + "ps:setColorScale(SgColorScale:new(), true) draw()" << "graphic";

    // A spline interpolator keeps its source, whether or not the source sends data events.
    QTest::newRow("spline: Lua-table source deleted")
        << QByteArray("src = points() sp = SgSplineInterpolator:new('sp', src)\n"
                      "s = SgLineSeries:new('s', sp, true) plot:addSeries(s, ya, true) draw() src:delete() draw()")
        << "graphic";
    QTest::newRow("spline: source deleted, interpolator deleted")
        << QByteArray("src = points() sp = SgSplineInterpolator:new('sp', src) src:delete()\n"
                      "local a, b = sp:domain(0, 0) sp:values(3, 0, 0) sp:delete()")
        << "graphic";
    QTest::newRow("spline: interpolator deleted first")
        << QByteArray("src = points() sp = SgSplineInterpolator:new('sp', src) sp:delete() src:delete()") << "graphic";

    // A log-track header keeps its backup axes.
    const QByteArray header = "h = SglLogAxeArea:new(CurrentGraphic, 'h', l, r, SgFixedGuideline:new(CurrentGraphic, t, -20),"
                              " hb, xa)\n"
                              "bk = SgAxe:new('bk', X_AXE, HORIZONTAL, false, 'm') h:addBackupAxe(xa, bk)\n";
    QTest::newRow("header: backup axis deleted") << header + "draw() bk:delete() draw()" << "graphic";
    QTest::newRow("header: backup axis deleted, then asked for")
        << header + "bk:delete() assert(h:backupAxe(xa) == nil) draw()" << "rerun";
    QTest::newRow("header: header removed, backup axis deleted")
        << header + "draw() CurrentGraphic:removeArea(h) bk:delete()" << "graphic";

    // A text box keeps its style.
    const QByteArray font = "SgFont('Arial', 10, black, TS_PLAIN, CENTER)";
    QTest::newRow("text box: call-form style collected")
        << "tb = SgTextBox:new('x', 30, 10, SgStyle(SgPen(black), SgBrush(FS_SOLID, white), " + font
               + ")) collect() tb:draw(PAINTER, 50, 50)"
        << "graphic";
    QTest::newRow("text box: setStyle, style dropped and collected")
        << "tb = SgTextBox:new('x', 30, 10, nil) tb:setStyle(SgStyle(SgPen(black), nil, " + font
               + ")) collect() tb:draw(PAINTER, 50, 50) assert(tb:style():font():size() == 10)"
        << "graphic";
    QTest::newRow("text box: style deleted")
        << QByteArray("local st = SgStyle:new(SgPen:new(black), nil, SgFont:new('Arial', 10, black, TS_PLAIN, CENTER))\n"
                      "tb = SgTextBox:new('x', 30, 10, st) st:delete() assert(tb:style() == nil)\n"
                      "tb:draw(PAINTER, 50, 50) collect() tb:draw(PAINTER, 50, 50)")
        << "graphic";
    QTest::newRow("text box: style replaced, first collected")
        << "tb = SgTextBox:new('x', 30, 10, SgStyle(SgPen(black), nil, " + font + "))\n"
           "tb:setStyle(SgStyle(SgPen(red), nil, " + font + ")) collect() tb:draw(PAINTER, 50, 50)"
        << "graphic";

    QTest::newRow("text box: style of the last drawing collected, then a drawing")
        << "tb = SgTextBox:new('x', 30, 10, SgStyle(SgPen(black), nil, " + font + "))\n"
           "tb:draw(PAINTER, 50, 50) tb:setStyle(nil) collect() draw()"
        << "graphic";

    // The parts a getter returns go with their object.
    QTest::newRow("style part after the style's delete")
        << QByteArray("local s = SgStyle:new(SgPen:new(black), nil, nil) local p = s:pen() s:delete()\n"
                      "assert(not pcall(function() return p:color() end))")
        << "graphic";
    QTest::newRow("pen colour after the pen's delete")
        << QByteArray("local p = SgPen:new(red) local c = p:color() p:delete() assert(not pcall(function() return c:r() end))")
        << "graphic";
    QTest::newRow("part of a collected style keeps it")
        << QByteArray("local p do local s = SgStyle(SgPen(SgColor(1, 2, 3)), nil, nil) p = s:pen() end collect()\n"
                      "assert(p:color():g() == 2) p = nil collect()")
        << "graphic";

    // Objects their owner freed read as freed objects.
    QTest::newRow("marker freed with its axis")
        << QByteArray("m = SgAxeMarker:new('m', plot, ya, 5) plot:removeAxe(ya) draw()\n"
                      "assert(not pcall(function() return m:val() end)) assert(not pcall(function() m:delete() end))")
        << "graphic";
    QTest::newRow("series freed by its area")
        << QByteArray("s = series('s') plot:removeSeries(s, ya) assert(not pcall(function() return s:name() end)) draw()")
        << "graphic";
    QTest::newRow("area freed by the script, its axes with it")
        << QByteArray("CurrentGraphic:removeArea(plot) plot:delete() assert(not pcall(function() return xa:name() end))")
        << "graphic";

    // Styles handed to areas.
    QTest::newRow("area style: call form collected")
        << QByteArray("plot:changeStyle(SgStyle(SgPen(black), SgBrush(FS_SOLID, white), nil)) collect() draw()")
        << "rerun";
    // A script deletes what it made while others keep it: each keeper drops it and draws with its
    // default; keepers that went first have let it go.
    const QByteArray made = "function made(r) return SgStyle:new(SgPen:new(SgColor(r, 0, 0)), SgBrush:new(FS_SOLID, white),"
                            " SgFont:new('Arial', 10, black, TS_PLAIN, CENTER)) end\n";
    QTest::newRow("area style deleted, then drawn")
        << made + "st = made(200) plot:changeStyle(st) draw() st:delete() assert(plot:style():pen():color():r() == 0)\n"
                  "collect() draw()"
        << "graphic";
    QTest::newRow("area style: call form deleted, then collected")
        << QByteArray("local st = SgStyle(SgPen(red), nil, nil) plot:changeStyle(st) collect() draw() st:delete() st = nil\n"
                      "collect() draw()")
        << "rerun";
    QTest::newRow("area style: area freed first, then the style deleted")
        << made + "st = made(200) plot:changeStyle(st) draw() CurrentGraphic:removeArea(plot) plot:delete() collect()\n"
                  "st:delete() collect() draw()"
        << "rerun";
    QTest::newRow("area style kept by two areas, deleted")
        << made + "ta = SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, 'T') ta:changeStyle(made(1)) st = made(200)\n"
                  "ta:changeStyle(st) plot:changeStyle(st) draw() st:delete() collect() draw()\n"
                  "assert(ta:style():pen():color():r() == 0)"
        << "graphic";
    QTest::newRow("title style deleted")
        << made + "h = SglLogAxeArea:new(CurrentGraphic, 'h', l, r, SgFixedGuideline:new(CurrentGraphic, t, -20), hb, xa)\n"
                  "st = made(200) h:changeTitleStyle(st) draw() st:delete() collect() draw()\n"
                  "assert(h:titleStyle():pen():color():r() == 0)"
        << "graphic";
    QTest::newRow("series style and marker style deleted")
        << made + "s = series('s') st = made(200) ms = SgMarkStyle:new(1, 2, 1, SgPen:new(red), nil, nil)\n"
                  "s:changeStyle(st) s:changeMarkerStyle(ms) draw() ms:delete() st:delete() collect() draw()\n"
                  "assert(s:markerStyle():type() == 0 and s:style():pen():color():r() == 0)"
        << "graphic";
    QTest::newRow("series style: series freed first, then the style deleted")
        << made + "s = series('s') st = made(200) s:changeStyle(st) draw() plot:removeSeries(s, ya) collect()\n"
                  "st:delete() draw()"
        << "graphic";
    const QByteArray shown = "gr = SgColorGradient:new('g') gr:addColor(1, 2, 3) gr:addColor(200, 100, 50)\n"
                             "cs = SgColorScale:new(gr) leg = SgColorLegendArea:new(CurrentGraphic, 'leg', l,"
                             " SgFixedGuideline:new(CurrentGraphic, l, 30), b, SgFixedGuideline:new(CurrentGraphic, b, 40),"
                             " VERTICAL, 5, cs, false) draw()\n";
    // Scales have no delete: a shown scale goes by collection once its legend has gone.
    QTest::newRow("shown scale: gradient deleted, then the legend freed and the scale collected")
        << shown + "gr:delete() collect() draw() CurrentGraphic:removeArea(leg) leg:delete() cs = nil collect() draw()"
        << "graphic";
    QTest::newRow("shown scale: dropped, legend freed and the scale collected, then the gradient deleted")
        << shown + "cs = nil collect() draw() CurrentGraphic:removeArea(leg) leg:delete() collect() gr:delete()\n"
                   "collect() draw()"
        << "rerun";
    QTest::newRow("shown scale: dropped and collected while shown, then the gradient deleted")
        << shown + "cs = nil collect() gr:delete() collect() draw()" << "rerun";
    // The host's objects are freed by the host alone.
    QTest::newRow("host's style: the script's delete refused")
        << made + "st = hostOwns(made(200)) plot:changeStyle(st) assert(not pcall(function() st:delete() end))\n"
                  "collect() draw() assert(plot:style():pen():color():r() == 200)"
        << "rerun";

    QTest::newRow("area style: replaced, first collected, area removed")
        << QByteArray("plot:changeStyle(SgStyle(SgPen(black), nil, nil)) plot:changeStyle(SgStyle(SgPen(red), nil, nil))\n"
                      "collect() draw() CurrentGraphic:removeArea(plot) plot:delete() collect() draw()")
        << "graphic";
}

void TstSgLuaLifetime::hostileScriptsLeaveTheProgramHealthy()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, end);
    SgLifetimeRun run;
    std::string error;
    QVERIFY2(run.run(kSgLifetimePrelude + script, &error), error.c_str());
    run.collect();
    run.draw();
    run.collect();
    if (end == QLatin1String("rerun")) {
        QVERIFY2(run.run("x = 1", &error), error.c_str());
        run.collect();
        run.draw();
    }
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

void TstSgLuaLifetime::partsOfAFreedOwnerHoldNoAddress_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("freed");
    QTest::addColumn<QStringList>("alive");
    // What the script made and still owns, deleted after the checks.
    QTest::addColumn<QByteArray>("cleanup");
    const QByteArray style = "s = SgStyle:new(SgPen:new(SgColor(1, 2, 3)), SgBrush:new(FS_SOLID, white), nil)\n"
                             "t = SgStyle:new(SgPen:new(SgColor(4, 5, 6)), nil, nil)\n"
                             "p = s:pen() c = p:color() b = s:brush() q = t:pen()\n";
    QTest::newRow("the style deleted: its pen, brush and the pen's colour")
        << style + "s:delete()" << QStringList{"s", "p", "c", "b"} << QStringList{"t", "q"} << QByteArray("t:delete()");
    QTest::newRow("many owners made and freed before, then one deleted")
        << "for i = 1, 300 do local o = SgStyle:new(SgPen:new(SgColor(i % 200, 0, 0)), nil, nil) local x = o:pen():color()\n"
           "  o:delete() end\n" + style + "t:delete()"
        << QStringList{"t", "q"} << QStringList{"s", "p", "c", "b"} << QByteArray("s:delete()");
}

// A script deletes an object whose parts (values its getters gave, and their parts in turn) it
// still holds: at once, before any later call checks them, their userdata hold no address, so
// that nothing reads the freed memory through them; the parts of other owners keep theirs.
void TstSgLuaLifetime::partsOfAFreedOwnerHoldNoAddress()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, freed);
    QFETCH(QStringList, alive);
    QFETCH(QByteArray, cleanup);
    SgLifetimeRun run;
    std::string error;
    QVERIFY2(run.run(script, &error), error.c_str());
    lua_State *L = run.graphic->luaEnv()->state();
    const auto address = [&](const QString &name) {
        lua_getglobal(L, name.toLatin1().constData());
        void *const *slot = lua_type(L, -1) == LUA_TUSERDATA ? static_cast<void *const *>(lua_touserdata(L, -1)) : nullptr;
        const bool held = slot && *slot;
        lua_pop(L, 1);
        return held;
    };
    for (const QString &name : std::as_const(freed))
        QVERIFY2(!address(name), qPrintable(name));
    for (const QString &name : std::as_const(alive))
        QVERIFY2(address(name), qPrintable(name));
    // In the same state (a new run would close it).
    QVERIFY(luaL_loadstring(L, cleanup.constData()) == 0 && lua_pcall(L, 0, 0, 0) == 0);
    for (const QString &name : std::as_const(alive))
        QVERIFY2(!address(name), qPrintable(name));
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

// An unordered Lua-table source that announces 2^31 samples: the draw spends one budget for all
// its calls (each at least a thousand instructions' worth), stops when it is spent, says so and
// shows what it drew; later draws ask nothing.
void TstSgLuaLifetime::runawaySourceStopsTheDraw()
{
    SgLifetimeRun run;
    // The templates' own budget.
    run.instructionLimit = SandboxedLuaEnv::kDefaultInstructionLimit;
    std::string error;
    const QByteArray script = "s = SgLineSeries:new('s', SgLuaDataSrc.new{ name = 'n', unitx = 'm', unity = 'm',\n"
                              "  ordered = 0, domain = function() return 0, 19 end, range = function() return 0, 10 end,\n"
                              "  setCurrentDomain = function() end,\n"
                              "  currentDomainLimits = function() return true, 0, 2147483647 end,\n"
                              "  values = function(self, i) return true, i % 20, i % 10 end }, true)\n"
                              "plot:addSeries(s, ya, true)\n";
    QVERIFY2(run.run(kSgLifetimePrelude + script, &error), error.c_str());
    QElapsedTimer timer;
    timer.start();
    run.draw();
    const qint64 first = timer.elapsed();
    QVERIFY2(run.errors.find("instruções") != std::string::npos, run.errors.c_str());
    // What was drawn before the stop is on the screen: the series' black pen inside the plot.
    const QImage image = run.graphic->painter()->screenImage()->copy();
    int dark = 0;
    for (int y = 30; y < 220; ++y)
        for (int x = 20; x < 300; ++x)
            dark += qGray(image.pixel(x, y)) < 64;
    QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    timer.restart();
    const size_t reported = run.errors.size();
    run.draw();
    qInfo("first draw %lld ms, the next %lld ms", first, timer.elapsed());
    QVERIFY2(first < kTstHangGuardMs, qPrintable(QString::number(first)));
    QVERIFY2(timer.elapsed() < kTstHangGuardMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(run.errors.size(), reported);
}

QTEST_MAIN(TstSgLuaLifetime)
#include "tst_sgLuaLifetime.moc"
