// Numbers out of range from display scripts: every int argument of the bindings refuses what no
// int holds, and the sizes a script gives are bounded before the toolkit computes with them
// (run it under the ZORNA_ASAN=1 build: UBSan stops at an overflow or an undefined conversion).
#include "sgLuaLifetimeRun.h"

#include <sgGraphic.h>
#include <sgPlotArea.h>

#include <tolua++.h>

#include <QTest>

#include <clocale>
#include <string>
#include <vector>

// Feeds the bindings numbers at and past the ends of int and double, then draws whatever the
// scripts managed to build. Each data function supplies script text, which its test joins to
// kSgLifetimePrelude and runs in an SgLifetimeRun of its own. The refusal test reads the caught
// error back through a Lua global. The size test looks at the errors gathered in the run once the
// graphic is gone, while the budget test passes by coming to an end at all.
class TstSgLuaNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Lua turns text into numbers and back through the C library, which follows LC_NUMERIC. A Qt
    // application on Unix takes over the locale of the environment, so the category goes back to
    // "C" before a script with a literal such as 2.5 is read.
    void initTestCase() { setlocale(LC_NUMERIC, "C"); }
    void intArgumentsRefuseWhatNoIntHolds_data();
    void intArgumentsRefuseWhatNoIntHolds();
    void extremeSizesDraw_data();
    void extremeSizesDraw();
    void boundlessDomainEndsWithTheBudget_data();
    void boundlessDomainEndsWithTheBudget();
};

void TstSgLuaNumbers::intArgumentsRefuseWhatNoIntHolds_data()
{
    // The call is pasted into a function run under pcall. The argument is the position the error
    // must name, counted without the object before the colon: setVirtualSize(100, 2^31) has to
    // report 2.
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("argument");
    // 0/0 is NaN in Lua. It compares false with everything, so a range check written as "below the
    // minimum or above the maximum" would let it through.
    QTest::newRow("level NaN") << QByteArray("plot:setLevel(0/0)") << 1;
    QTest::newRow("level inf") << QByteArray("plot:setLevel(1/0)") << 1;
    QTest::newRow("level -inf") << QByteArray("plot:setLevel(-1/0)") << 1;
    // The exact edge: 2^31 is 2147483648, one above the largest int, and the next row gives
    // -2147483649, one below the smallest. A double holds both without rounding.
    QTest::newRow("level 2^31") << QByteArray("plot:setLevel(2^31)") << 1;
    QTest::newRow("level -2^31 - 1") << QByteArray("plot:setLevel(-2^31 - 1)") << 1;
    QTest::newRow("level 1e308") << QByteArray("plot:setLevel(1e308)") << 1;
    QTest::newRow("colour NaN") << QByteArray("SgColor:new(0/0, 0, 0)") << 1;
    // The bad value comes last here, so the refusal has to name argument 3 after 1 and 2 were
    // accepted.
    QTest::newRow("gradient blue 1e10") << QByteArray("SgColorGradient:new('g'):addColor(1, 2, 1e10)") << 3;
    QTest::newRow("virtual size 2^31") << QByteArray("CurrentGraphic:setVirtualSize(100, 2^31)") << 2;
    QTest::newRow("text size NaN") << QByteArray("SgTextBox:new('x', 20, 8, nil):setTextSize(10, 0/0)") << 2;
}

// Refused with the argument's number; the ends of int and fractions still go through.
void TstSgLuaNumbers::intArgumentsRefuseWhatNoIntHolds()
{
    QFETCH(QByteArray, call);
    QFETCH(int, argument);
    SgLifetimeRun run;
    std::string error;
    // If the binding accepts the value, the assert fails and run() reports 'accepted'. The error
    // text goes into the global message because the locals end with the chunk. The three setLevel
    // calls at the end stand outside the pcall, so refusing either end of int, or 2.5, fails the
    // script as well.
    const QByteArray script = kSgLifetimePrelude + QByteArray("local ok, e = pcall(function() ") + call
                              + QByteArray(" end)\nassert(not ok, 'accepted')\nmessage = tostring(e)\n"
                                           "plot:setLevel(2147483647) plot:setLevel(-2147483648) plot:setLevel(2.5)\n");
    QVERIFY2(run.run(script, &error), error.c_str());
    lua_State *L = run.graphic->luaEnv()->state();
    lua_getglobal(L, "message");
    // The text belongs to Lua and is certain to live only while its value is on the stack, so it
    // is copied into a QString before the pop.
    const QString message = QString::fromUtf8(lua_tostring(L, -1));
    lua_pop(L, 1);
    // The number is searched for rather than expected at the start, because Lua may put the script
    // position before the message. The ending is fixed, which tells a range refusal from a wrong
    // type.
    QVERIFY2(message.contains(QStringLiteral("bad argument #%1 to ").arg(argument))
                 && message.endsWith(QLatin1String("(out of range)")),
             qPrintable(message));
    // The graphic must still draw without a script error after the refused call.
    run.draw();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

void TstSgLuaNumbers::extremeSizesDraw_data()
{
    // The rows use names they do not define, such as plot, ya, points() and PAINTER, so they only
    // work behind the prelude.
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("virtual size at the end of int")
        << QByteArray("CurrentGraphic:setVirtualSize(2147483647, 2147483647)");
    // Origin and size both sit at the ends of int, where a plain int sum leaves the range:
    // 2147483647 + 2147483647 is 4294967294.
    QTest::newRow("origin at the ends of int")
        << QByteArray("CurrentGraphic:setVirtualSize(2147483647, 2147483647) CurrentGraphic:setOrigin(-2147483648, 2147483647, true)");
    QTest::newRow("text box margin 1e308")
        << QByteArray("tb = SgTextBox:new('texto', 20, 8, nil) tb:setMargin(1e308, 1) tb:draw(PAINTER, 10, 10)");
    QTest::newRow("text box margin -1e308 in world units")
        << QByteArray("tb = SgTextBox:new('texto', 20, 8, nil) tb:setMargin(-1e308, 0) tb:draw(PAINTER, 10, 10)");
    // The draw() in the middle makes the first pair of values count before the second replaces it.
    // The second pair is drawn by the draw() that the test appends.
    QTest::newRow("minimum size NaN and 1e308")
        << QByteArray("CurrentGraphic:setMinimumSize(0/0, 1e308, 0) draw() CurrentGraphic:setMinimumSize(-1e308, 1/0, 1)");
    QTest::newRow("tip margin 1e308")
        << QByteArray("tip = SgTip:new('tip', 20, 8) tip:setValue('v') tip:setMargin(1e308) plot:addXYObject(tip, ya)");
    QTest::newRow("tip of 1e308 mm")
        << QByteArray("tip = SgTip:new('tip', 1e308, 1e308) tip:setValue(1e308) plot:addXYObject(tip, ya)");
    // The list mixes indices that fit an int (-2^31 and 0) with others that do not. pcall lets the
    // loop go on after a refusal, so refused and accepted calls are both fine here.
    QTest::newRow("column sizes at 2^31 and 1e308")
        << QByteArray("m = SglMarkerArea:new(CurrentGraphic, 'mc', l, r, b, t, ya)\n"
                      "for _, i in ipairs({2^31, -2^31, 1e308, 0/0, 0}) do pcall(m.setColumnSize, m, i, 1e308, true) end\n"
                      "pcall(m.setColumnSize, m, 0, -1e308, false) pcall(m.columnSize, m, 2^31)");
    QTest::newRow("z size rule of 1e308")
        << QByteArray("p = SgPointSeries:new('p', points(), true) plot:addSeries(p, ya, true)\n"
                      "p:setZSizeRule(1e308, -1e308, 1e308, 1e308) draw() p:setZSizeRule(0, 1, -1e308, 1e308, 0)");
    // zvalue outgrows its own zrange: index 11 gives 1.1e308, above the announced 1e308, and from
    // index 18 on the product 1.8e308 no longer fits a double and becomes infinity.
    QTest::newRow("z sizes of 1e308 drawn")
        << QByteArray("zs = SgLuaDataSrc.new{ name = 'z', unitx = 'm', unity = 'm', hasz = true, unitz = 'm',\n"
                      "  domain = function() return 0, 19 end, range = function() return 0, 10 end,\n"
                      "  setCurrentDomain = function() end, currentDomainLimits = function() return true, 0, 19 end,\n"
                      "  values = function(self, i) return true, xs[i], ys[i] end,\n"
                      "  zrange = function() return 0, 1e308 end, zvalue = function(self, i) return true, i * 1e307 end }\n"
                      "p = SgPointSeries:new('p', zs, true) plot:addSeries(p, ya, true) p:setZMode(Z_SIZE)\n"
                      "p:setZSizeRule(0, 1e308, -1e308, 1e308) draw() p:setZSizeRule(0, 1e308, 1e308, 1e308, 0) draw()\n"
                      "p:setZMode(Z_SIZE_COLOR) p:setZSizeRule(1e308, -1e308, 0, 1e308)");
    // 2^30 is 1073741824, which fits an int, so the range check on arguments does not stop it and
    // the scale itself has to cope with the count.
    QTest::newRow("regular scale of 2^30 divisions")
        << QByteArray("a = SgAxe:new('rg', Y_AXE, VERTICAL, false, 'm', nil, SgRegularScale:new(2^30)) a:setLimits(0, 1e308)\n"
                      "plot:addAxe(a)");
    // The gradient gets a single colour, and the picks include a count of zero and a negative one.
    // A pick that raises an error is swallowed by pcall and the next one follows.
    QTest::newRow("gradient picks at the ends of int")
        << QByteArray("gr = SgColorGradient:new('g') gr:addColor(1, 2, 3)\n"
                      "for _, n in ipairs({0, 1, -2147483648, 2147483647}) do pcall(gr.color, gr, 1, n) pcall(gr.color, gr, n, n) end");
}

// Sizes far beyond any picture draw as the largest the toolkit keeps, without an overflow.
void TstSgLuaNumbers::extremeSizesDraw()
{
    QFETCH(QByteArray, script);
    SgLifetimeRun run;
    std::string error;
    // The appended draw() draws from inside the running script; run.draw() below then draws from
    // C++.
    QVERIFY2(run.run(kSgLifetimePrelude + script + QByteArray("\ndraw()"), &error), error.c_str());
    run.draw();
    // The graphic is destroyed before the errors are checked, so that an error reported during its
    // teardown also fails the row.
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

void TstSgLuaNumbers::boundlessDomainEndsWithTheBudget_data()
{
    QTest::addColumn<QByteArray>("script");
    // The source announces a domain of 0 to 19 but a current domain of -1e300 to 1e300. It has an
    // answer for negative indices too, since Lua's % takes the sign of the divisor: -1 % 20 is 19
    // and -1 % 10 is 9. The closing line break keeps the row's own statement apart from the
    // function.
    const QByteArray source = "function boundless() return SgLuaDataSrc.new{ name = 'b', unitx = 'm', unity = 'm',\n"
                              "  domain = function() return 0, 19 end, range = function() return 0, 10 end,\n"
                              "  setCurrentDomain = function() end,\n"
                              "  currentDomainLimits = function() return true, -1e300, 1e300 end,\n"
                              "  values = function(self, i) return true, i % 20, i % 10 end } end\n";
    QTest::newRow("line series") << source + "plot:addSeries(SgLineSeries:new('s', boundless(), true), ya, true)";
    QTest::newRow("line series, interpolated")
        << source + "s = SgLineSeries:new('s', boundless(), true) s:setInterpolationMode(true) plot:addSeries(s, ya, true)";
    QTest::newRow("point series") << source + "plot:addSeries(SgPointSeries:new('s', boundless(), true), ya, true)";
    QTest::newRow("histogram") << source + "plot:addSeries(SgHistSeries:new('h', boundless(), 0, true), ya, true)";
    QTest::newRow("spline") << source + "plot:addSeries(SgLineSeries:new('s', SgSplineInterpolator:new('sp', boundless()), true), ya, true)";
    // Each call of boundless() makes a new source. The bars and their series need one each,
    // because a source can have only one owner.
    QTest::newRow("error bars")
        << source + "s = SgLineSeries:new('s', boundless(), true) plot:addSeries(s, ya, true)\n"
                    "plot:addXYObject(SgErrorBar:new('eb', s, boundless(), nil, true), ya)";
    QTest::newRow("fill between series")
        << source + "s1 = SgLineSeries:new('a', boundless(), true) s2 = SgLineSeries:new('b', boundless(), true)\n"
                    "plot:addSeries(s1, ya, true) plot:addSeries(s2, ya, true)\n"
                    "plot:addXYObject(SgLineSeriesFiller:new('f', xa, s1, ya, s2, ya), ya, false)";
    QTest::newRow("pair series") << source + "plot:addSeries(SgPairSeries:new('pr', boundless(), true), ya, true)";
    QTest::newRow("layers area") << source + "SglLayersArea:new(g, 'lay', l, r, b, t, ya, boundless(), nil, true)";
    QTest::newRow("lithology area") << source + "SglLitoArea:new(g, 'lito', l, r, b, t, ya, boundless(), nil, true)";
    QTest::newRow("IHC area") << source + "SglIhcArea:new(g, 'ihc', l, r, b, t, ya, boundless(), true)";
    QTest::newRow("fixed scale")
        << source + "a = SgAxe:new('fx', X_AXE, HORIZONTAL, false, 'm', nil, SgFixedScale:new(boundless(), true)) plot:addAxe(a)";
    // Calls that run no instruction of the script, or whose field is read by an index metamethod
    // the budget stopped: each call from the toolkit into the script is charged by itself.
    const QByteArray odd = "function unanswered(field) local t = { name = 'u', unitx = 'm', unity = 'm',\n"
                           "  domain = function() return 0, 19 end, range = function() return 0, 10 end,\n"
                           "  setCurrentDomain = function() end,\n"
                           "  currentDomainLimits = function() return true, -1e300, 1e300 end,\n"
                           "  values = function(self, i) return true, i % 20, i % 10 end }\n"
                           "  local s = SgLuaDataSrc.new(t) t.values = field return s end\n"
                           "function looked() local inner = { name = 'k', unitx = 'm', unity = 'm',\n"
                           "  domain = function() return 0, 19 end, range = function() return 0, 10 end,\n"
                           "  setCurrentDomain = function() end,\n"
                           "  currentDomainLimits = function() return true, -1e300, 1e300 end,\n"
                           "  values = function(self, i) return true, i % 20, i % 10 end }\n"
                           "  return SgLuaDataSrc.new(setmetatable({}, { __index = function(_, k)\n"
                           "    for n = 1, 200 do end return inner[k] end })) end\n";
    // The source's values field set, after it was made, to nil, a number, a text, a table.
    for (const char *field : {"nil", "42", "'values'", "{}"}) {
        // The source is made with a working values function, and only then is the field replaced
        // in its table. Calling nil, a number, a text or a plain table fails before any function
        // is entered, so a count of executed instructions would not move.
        QTest::addRow("line series over a values field set to %s", field)
            << source + odd + "plot:addSeries(SgLineSeries:new('s', unanswered(" + field + "), true), ya, true)";
        // Here the drawing starts inside the running script, not from C++ after the script has
        // returned.
        QTest::addRow("line series over a values field set to %s, drawn by the script", field)
            << source + odd + "plot:addSeries(SgLineSeries:new('s', unanswered(" + field + "), true), ya, true) draw()";
        QTest::addRow("layers area over a values field set to %s", field)
            << source + odd + "SglLayersArea:new(g, 'lay', l, r, b, t, ya, unanswered(" + field + "), nil, true)";
    }
    // The table given to the source stays empty, so an ordinary read of a field goes through
    // __index, which spins 200 turns before it answers from inner.
    QTest::newRow("layers area over fields an index metamethod reads")
        << source + odd + "SglLayersArea:new(g, 'lay', l, r, b, t, ya, looked(), nil, true)";
}

// A source that answers a current domain of every index makes the drawing ask billions of
// samples of it: the budget of the drawing stops the script, and the drawing ends with it.
void TstSgLuaNumbers::boundlessDomainEndsWithTheBudget()
{
    QFETCH(QByteArray, script);
    SgLifetimeRun run;
    // No walk over a range of 2e300 indices could finish, so the limit alone decides how long a
    // row takes.
    run.instructionLimit = 2000000;
    std::string error;
    QVERIFY2(run.run(kSgLifetimePrelude + script, &error), error.c_str());
    // The second drawing starts after the first has used up its budget. run.errors is left
    // unchecked in this test, because a stopped script is the expected outcome.
    run.draw();
    run.draw();
    // A pointer over the drawing asks the series for the sample under it, outside any drawing.
    lua_State *L = run.graphic->luaEnv()->state();
    lua_getglobal(L, "plot");
    // tolua_tousertype does not check the type, so the cast relies on the global plot still being
    // the plot area. The pop is harmless because the global keeps its own reference.
    auto *area = static_cast<SgPlotArea *>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    QVERIFY(area);
    // Seven positions, x = 20, 60 and so on up to 260, at a fixed height. What the calls return is
    // not compared; they only have to come back.
    for (int x = 20; x < 300; x += 40) {
        int index = -1;
        bool onMark = false;
        area->findSeriesAt(run.graphic->painter(), x, 100, 3, true, &index, nullptr, &onMark);
        double xValue = 0;
        std::vector<double> yValues;
        area->processEvent(x, 100, &xValue, &yValues, run.graphic->painter());
    }
    run.graphic.reset();
}

// Q_OBJECT in a .cpp file needs the generated .moc included in that same file, after the class.
QTEST_MAIN(TstSgLuaNumbers)
#include "tst_sgLuaNumbers.moc"
