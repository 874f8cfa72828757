// The Sg Lua module: the case tables of tests/data/sg/lua/sgLuaCases.lua (script -> results or
// error text), the opening of the module, collection of Lua-owned objects, and the replay of the
// change texts that pens, brushes, fonts, styles and objects write about themselves.
#include <sgBrush.h>
#include <sgColor.h>
#include <sgFont.h>
#include <sgGraphic.h>
#include <sgLineSeries.h>
#include <sgLuaModule.h>
#include <sgMarkStyle.h>
#include <sgObject.h>
#include <sgPalette.h>
#include <sgPainter.h>
#include <sgPattern.h>
#include <sgPen.h>
#include <sgSeriesSelector.h>
#include <sgStyle.h>
#include <sgVectorDataSrc.h>

#include "sgLuaPlotsFixture.h"

#include <luaSandbox.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QLocale>
#include <QScopeGuard>
#include <QWidget>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>
#include <vector>

// Frees counted while a test watches the collector (operator delete of the whole program).
static std::atomic<long> sgLuaCasesDeletes{0};

// Replaces the global operator for the whole program. It must release with std::free because the
// operator new below allocates with std::malloc. Null is not counted, since deleting it frees
// nothing.
void operator delete(void *p) noexcept
{
    if (p)
        ++sgLuaCasesDeletes;
    std::free(p);
}

// The compiler may pick the sized form where it knows the type, so it has to count in the same way
// or the totals in collection() would depend on that choice.
void operator delete(void *p, std::size_t) noexcept
{
    if (p)
        ++sgLuaCasesDeletes;
    std::free(p);
}

// malloc(0) may return null, which would look like a failed allocation, so a request for zero
// bytes asks for one.
void *operator new(std::size_t size)
{
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

namespace {

// The smallest concrete object the tests can hand to Lua: it draws nothing, and inherits() answers
// only for SgObject, not for its own class name. Its style has a pen but neither brush nor font,
// so tests may change only the pen.
class TestObject : public SgObject
{
public:
    explicit TestObject(const std::string &name = "obj")
        : SgObject(name, true, 0), m_style(new SgPen(SgColor::black), nullptr, nullptr)
    {
    }
    const char *className() const override { return "TestObject"; }
    bool inherits(const char *name) const override { return sameClassName(name, "SgObject"); }
    void draw(SgPainter *) override {}
    SgStyle *style() override { return &m_style; }

private:
    SgStyle m_style;
};

class TestPalette : public SgPalette
{
public:
    std::string name() const override { return std::string(5000, 'p'); }
    std::string itemName(int item) const override { return "item " + std::to_string(item); }
    // A null pen is refused with false; otherwise the item number is ignored and each pen gets the
    // same width, so a script can tell from the width that the override ran.
    bool preparePen(int, SgPen *pen) override
    {
        if (!pen)
            return false;
        pen->setWidth(3, MM);
        return true;
    }
    bool colorMode() const override { return true; }
    bool hasFixedColor() const override { return true; }
    SgColor fixedColor() const override { return m_fixed; }
    // The colour is stored so that a script can set it and read it back through fixedColor().
    void setFixedColor(const SgColor &color) override { m_fixed = color; }

private:
    SgColor m_fixed = SgColor::white;
};

// The eight entries match the 4 by 2 size passed to the pattern in cases(). Static storage keeps
// them valid for as long as any pattern points at them.
quint32 sgLuaCasesPixels[8] = {0xff000000, 0xffffffff, 0xff000000, 0xffffffff,
                               0xffffffff, 0xff000000, 0xffffffff, 0xff000000};

// Converts through Lua's own tostring, so nil, booleans and objects with a __tostring handler give
// text too. The index must be absolute: the function is pushed before the value is copied, so -1
// would name tostring itself. The stack is left at the height it had.
QString sgLuaCasesText(lua_State *L, int index)
{
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, index);
    lua_call(L, 1, 1);
    // The text is copied out before the pop, because Lua may collect the string once it is off the
    // stack.
    const QString text = QString::fromUtf8(lua_tostring(L, -1));
    lua_pop(L, 1);
    return text;
}

// A state with the module open.
lua_State *sgLuaCasesState()
{
    // The caller closes the state. cases() takes the stack height as the number of results, so
    // nothing may be left on the stack here.
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    openSgLuaModule(L);
    return L;
}

// The prefix is the Lua expression the written statements start from, so a replay needs a global
// of that name.
std::string sgLuaCasesWritten(const SgStyle &style, const std::string &prefix)
{
    std::ostringstream out;
    style.writeChanges(prefix, out);
    return out.str();
}

// The chunk is called only if it loaded. Load and run errors both leave their message on top,
// which is copied and popped, so the stack is level either way. On success the message is not
// touched and may still hold an older text.
bool sgLuaCasesRun(lua_State *L, const std::string &code, QString *message)
{
    if (luaL_loadbuffer(L, code.data(), code.size(), "replay") || lua_pcall(L, 0, 0, 0)) {
        *message = QString::fromUtf8(lua_tostring(L, -1));
        lua_pop(L, 1);
        return false;
    }
    return true;
}

} // namespace

class TstSgLuaCases : public QObject
{
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void opening();
    void selectorHeldByItsArea();
    void collection();
    void profiles();
    void replayOfChangeTexts_data();
    void replayOfChangeTexts();
    void replayOfObjectChanges_data();
    void replayOfObjectChanges();
};

// Each case file returns an array of tables, and each table becomes one test row. Results are
// turned into text here, so cases() compares strings and never needs values from this state.
void TstSgLuaCases::cases_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("needs");

    // The tables are read in a plain state without the Sg module, so the files may hold scripts
    // only as strings and cannot use toolkit names at load time.
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    for (const char *name : {"sgLuaCases.lua", "sgLuaLayoutCases.lua", "sgLuaSelectorCases.lua", "sgLuaPlotsCases.lua"}) {
    const QByteArray file = QByteArray(ZORNA_TEST_DATA) + "/sg/lua/" + name;
    if (luaL_dofile(L, file.constData()) != 0)
        QFAIL(lua_tostring(L, -1));
    // The position of the returned table is kept as an absolute index, which stays right while the
    // fields of a row pile up above it.
    const int cases = lua_gettop(L);
    const int count = int(lua_objlen(L, cases));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, cases, i);
        const int c = lua_gettop(L);
        lua_getfield(L, c, "name");
        const QByteArray name = lua_tostring(L, -1);
        lua_getfield(L, c, "script");
        const QByteArray script = lua_tostring(L, -1);
        lua_getfield(L, c, "error");
        // A missing error becomes a null string, not an empty one; cases() uses that difference to
        // decide whether the script must succeed.
        const QString error = lua_isnil(L, -1) ? QString() : QString::fromUtf8(lua_tostring(L, -1));
        lua_getfield(L, c, "needs");
        const QString needs = lua_isnil(L, -1) ? QString() : QString::fromUtf8(lua_tostring(L, -1));
        lua_getfield(L, c, "results");
        QStringList results;
        if (lua_istable(L, -1)) {
            // table.maxn counts up to the highest index even across nil holes, where the length
            // operator may stop early. For {nil, 5} it gives 2, and the row expects "nil" and "5".
            lua_getglobal(L, "table");
            lua_getfield(L, -1, "maxn");
            lua_pushvalue(L, -3);
            lua_call(L, 1, 1);
            const int n = int(lua_tointeger(L, -1));
            // Drops the count and the table library, which puts the results table back on top for
            // the reads at -1 below.
            lua_pop(L, 2);
            for (int k = 1; k <= n; ++k) {
                lua_rawgeti(L, -1, k);
                results << sgLuaCasesText(L, lua_gettop(L));
                lua_pop(L, 1);
            }
        }
        QTest::newRow(name.constData()) << script << results << error << needs;
        // Removes all that this row pushed in one step, leaving only the array of cases.
        lua_settop(L, cases);
    }
    lua_settop(L, 0);
    }
    lua_close(L);
}

// Builds the toolkit objects, exposes those the case needs as globals, runs the script and
// compares either its error or its results. Locals are destroyed in reverse order, so the order of
// these declarations decides what outlives what.
void TstSgLuaCases::cases()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, results);
    QFETCH(QString, error);
    QFETCH(QString, needs);

    // The plot cases' sources; they outlive the graphic and its series.
    SgLuaPlotSources plotSources;
    TestObject object;
    TestPalette palette;
    SgPattern pattern("hachura \"fina\"", 4, 2, sgLuaCasesPixels, false);
    // A graphic on a 400 x 300 pixel canvas at 96 dpi; it outlives the state.
    QWidget canvas;
    canvas.resize(400, 300);
    SgGraphic graphic("cases", &canvas);
    // A fixed resolution keeps lengths independent of the screen the test runs on: 25.4 mm is 96
    // pixels.
    graphic.painter()->setResolution(96, 96);
    // A line series of three samples; it too outlives the state.
    SgLineSeries series("GR", new SgVectorDataSrc("GR", 3, std::vector<double>{1, 2, 3}.data(), "m",
                                                 std::vector<double>{10, 20, 30}.data(), "gAPI", false, 0, true),
                        true);
    lua_State *L = sgLuaCasesState();
    // tolua_pushusertype does not give Lua ownership, so the collector leaves these stack objects
    // alone. An unlisted or empty need adds no global.
    if (needs == QLatin1String("plots")) {
        tolua_pushusertype(L, &graphic, "SgGraphic");
        lua_setglobal(L, "Graphic");
        plotSources.push(L);
    } else if (needs == QLatin1String("series")) {
        tolua_pushusertype(L, &graphic, "SgGraphic");
        lua_setglobal(L, "Graphic");
        // The type name given here, not the C++ type, decides which methods the script finds, so
        // the line series is seen as a plain SgSeries.
        tolua_pushusertype(L, &series, "SgSeries");
        lua_setglobal(L, "Series");
    } else if (needs == QLatin1String("graphic")) {
        tolua_pushusertype(L, &graphic, "SgGraphic");
        lua_setglobal(L, "Graphic");
    } else if (needs == QLatin1String("object")) {
        tolua_pushusertype(L, &object, "SgObject");
        lua_setglobal(L, "obj");
    } else if (needs == QLatin1String("palette")) {
        tolua_pushusertype(L, &palette, "SgPalette");
        lua_setglobal(L, "palette");
    } else if (needs == QLatin1String("pattern")) {
        tolua_pushusertype(L, &pattern, "SgPattern");
        lua_setglobal(L, "pattern");
    }
    // The interface language of the case (shown numbers take its separator).
    const QLocale shownBefore;
    QLocale::setDefault(needs == QLatin1String("portuguese") ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                             : shownBefore);
    // Failed checks return from the function at once. The guard puts the default locale back on
    // those paths too, so one case cannot change the number format of the next.
    const auto restoreLocale = qScopeGuard([&shownBefore]() { QLocale::setDefault(shownBefore); });

    // A syntax error fails the test even when the case expects an error; only errors raised while
    // running are compared.
    QVERIFY2(luaL_loadbuffer(L, script.constData(), size_t(script.size()), "case") == 0, lua_tostring(L, -1));
    // All return values are kept. The stack is expected to be empty before the chunk is loaded, so
    // its height after the call is the number of results.
    const int failed = lua_pcall(L, 0, LUA_MULTRET, 0);
    if (!error.isNull()) {
        QVERIFY2(failed, "the script ran without the expected error");
        // The message as stored after Lua's "chunk:line: " prefix.
        QString message = QString::fromUtf8(lua_tostring(L, -1));
        // The pattern is tied to the chunk name "case" given above and to the start of the text:
        // [string "case"]:1: bad value becomes bad value. A message without a position stays as it
        // is.
        message.remove(QRegularExpression(QStringLiteral("^\\[string \"case\"\\]:\\d+: ")));
        QCOMPARE(message, error);
    } else {
        QVERIFY2(!failed, lua_tostring(L, -1));
        const int n = lua_gettop(L);
        QStringList actual;
        // Both lists are padded with "nil" to the same length, because a Lua table cannot store
        // trailing nils. A script returning 1, nil therefore matches the expected results {1}.
        for (int k = 1; k <= qMax(n, int(results.size())); ++k)
            actual << (k <= n ? sgLuaCasesText(L, k) : QStringLiteral("nil"));
        while (results.size() < actual.size())
            results << QStringLiteral("nil");
        QCOMPARE(actual, results);
    }
    // Objects the script made go before the toolkit objects they may point at.
    lua_close(L);
}

void TstSgLuaCases::selectorHeldByItsArea()
{
    // A collected selector made for an area and an axis stays with the area, which deletes it.
    struct Watch : SgObserver
    {
        void observedDestroyed(SgObserver *subject) override
        {
            gone = true;
            SgObserver::observedDestroyed(subject);
        }
        bool gone = false;
    };
    QWidget canvas;
    canvas.resize(200, 100);
    // Held by pointer so that the test can destroy the graphic halfway, while the canvas, the
    // series and the observer are still alive.
    auto graphic = std::make_unique<SgGraphic>("held", &canvas);
    SgLineSeries series("GR", new SgVectorDataSrc("GR", 2, std::vector<double>{1, 2}.data(), "m",
                                                 std::vector<double>{10, 20}.data(), "gAPI", false, 0, true),
                        true);
    Watch watch;
    lua_State *L = sgLuaCasesState();
    tolua_pushusertype(L, graphic.get(), "SgGraphic");
    lua_setglobal(L, "Graphic");
    tolua_pushusertype(L, &series, "SgSeries");
    lua_setglobal(L, "Series");
    // The selector is made with the call form, which would normally leave it to the collector,
    // while the axes and the area use new. The literals join into one line of Lua, so each needs
    // its trailing space.
    QVERIFY2(luaL_dostring(L, "local g = Graphic "
                              "local x, y = SgAxe:new('x', X_AXE, HORIZONTAL, false), SgAxe:new('y', Y_AXE, VERTICAL, false) "
                              "local p = SgPlotArea:new(g, 'p', g:leftGuideline(), g:rightGuideline(), "
                              "g:bottomGuideline(), g:topGuideline(), x, y, true) "
                              "return SgSeriesSelector('sel', Series, p, y)")
                 == 0,
             lua_tostring(L, -1));
    auto *selector = static_cast<SgSeriesSelector *>(tolua_tousertype(L, -1, nullptr));
    QVERIFY(selector);
    watch.observe(selector, EV_LEVEL);
    // The returned value is the last reference to the selector. Without clearing it the collection
    // below would have nothing to collect, and the check would pass for the wrong reason.
    lua_settop(L, 0);
    lua_gc(L, LUA_GCCOLLECT, 0);
    QVERIFY(!watch.gone);
    // Closing a state finalises every object still in it, the last point at which Lua could delete
    // the selector.
    lua_close(L);
    QVERIFY(!watch.gone);
    graphic.reset();
    QVERIFY(watch.gone);
}

void TstSgLuaCases::opening()
{
    // The state is built by hand instead of with sgLuaCasesState(), since the globals need their
    // own metatable before the module is opened.
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    // A metatable the globals had before keeps its new-index handler.
    QVERIFY(luaL_dostring(L, "seen = {} setmetatable(_G, {__newindex = function(t, k, v) seen[#seen + 1] = k "
                             "rawset(t, k, v) end})")
            == 0);
    // One value is on the stack before the module opens and one must be there afterwards, with a
    // return value of 1, so opening must not change the height.
    lua_pushinteger(L, 42);
    QCOMPARE(openSgLuaModule(L), 1);
    QCOMPARE(lua_gettop(L), 1);
    // Assigning fresh, a global that did not exist, has to reach the handler installed earlier,
    // which appends the name to seen; the last entry is therefore "fresh".
    QVERIFY2(luaL_dostring(L, "keep = SgPen(red) fresh = 1 return LS_DASHED, keep:color():r(), seen[#seen]") == 0,
             lua_tostring(L, -1));
    QCOMPARE(lua_tointeger(L, -3), 2);
    QCOMPARE(lua_tointeger(L, -2), 255);
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("fresh"));
    lua_settop(L, 1);

    // Opening again registers the same names; earlier objects stay usable.
    QCOMPARE(openSgLuaModule(L), 1);
    QCOMPARE(lua_gettop(L), 1);
    // The pen made before the second opening must still have the global SgPen table as its
    // metatable. Had reopening built a new class table, rawequal would give false and old objects
    // would be cut off from the registered class.
    QVERIFY2(luaL_dostring(L, "return keep:color():r(), SgColor(4, 5, 6):b(), white:g(), "
                              "rawequal(debug.getmetatable(keep), SgPen), tolua.type(keep)")
                 == 0,
             lua_tostring(L, -1));
    QCOMPARE(lua_tointeger(L, -5), 255);
    QCOMPARE(lua_tointeger(L, -4), 6);
    QCOMPARE(lua_tointeger(L, -3), 255);
    QVERIFY(lua_toboolean(L, -2));
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("SgPen"));
    lua_close(L);
}

// Checks who frees what by counting calls of the replaced operator delete. Lua's standard
// allocator uses realloc and free directly, so the state's own memory does not disturb the counts.
void TstSgLuaCases::collection()
{
    lua_State *L = sgLuaCasesState();
    // The frees made by running the script and then a full collection.
    auto frees = [L](const char *script) {
        // -1 can never equal an expected count, so a script that fails also fails its comparison.
        if (luaL_dostring(L, script) != 0)
            return -1L;
        // Counting starts once the script has run, so only what the collector frees is included.
        const long before = sgLuaCasesDeletes;
        lua_gc(L, LUA_GCCOLLECT, 0);
        return sgLuaCasesDeletes - before;
    };
    // Both pens are still reachable through globals, so nothing may be freed yet.
    QCOMPARE(frees("held = SgPen:new(red) kept = SgPen(red)"), 0L);
    // A pen made with new and dropped is not freed by the collector.
    QCOMPARE(frees("local leak = SgPen:new(blue) held = nil"), 0L);
    // One made with the call form is freed at the next collection, once.
    QCOMPARE(frees("kept = nil"), 1L);
    // Another collection with nothing new to drop shows that the pen freed before is not freed a
    // second time.
    QCOMPARE(frees(""), 0L);
    // The colour of a change statement (SgColor:new) is collected: colours are always copied.
    QCOMPARE(frees("local pen = SgPen(black) pen:setColor(SgColor:new(1, 2, 3)) keepPen = pen"), 1L);
    // A Lua-owned pen handed to a style is freed by the style only (pen and style: two frees).
    QCOMPARE(frees("local p = SgPen(red) style = SgStyle:new(p)"), 0L);
    // Counted by hand because these frees happen while the script runs, which the helper leaves
    // out.
    const long before = sgLuaCasesDeletes;
    QVERIFY(luaL_dostring(L, "style:delete()") == 0);
    QCOMPARE(sgLuaCasesDeletes - before, 2L);
    // The style is already gone, so collecting what is left of it in Lua must not delete it or its
    // pen again.
    QCOMPARE(frees("style = nil"), 0L);
    lua_close(L);
}

// The sandbox profiles get the module from sg: the template profile without the unsafe parts of
// tolua and without saveChangesToFile, the style profile with Lua-owned values and no delete.
void TstSgLuaCases::profiles()
{
    // The objects are declared before the environments and so outlive them, which matters because
    // Lua holds only plain pointers to them.
    TestObject object;
    TestObject constObject("constObj");
    SandboxedLuaEnv templ(LuaSandboxProfile::Template);
    tolua_pushusertype(templ.state(), &object, "SgObject");
    lua_setglobal(templ.state(), "obj");
    // Const is part of the type name in tolua, so this object counts as a different type from obj
    // and must not be cast to the plain one.
    tolua_pushusertype(templ.state(), &constObject, "const SgObject");
    lua_setglobal(templ.state(), "constObj");
    QString error;
    QVERIFY2(templ.doString(QStringLiteral("return tolua.takeownership, tolua.releaseownership, tolua.setpeer, "
                                           "tolua.getpeer, tolua.inherit, tolua.type(tolua.cast(obj, 'SgObject')), "
                                           "tolua.type(tolua.cast(SgMarkStyle(1, 2), 'SgStyle')), "
                                           "tolua.type(tolua.cast(constObj, 'const SgObject')), LS_DASHED"),
                            QString(), &error),
             qPrintable(error));
    // Nils in a return list keep their places, so nine values are expected although the first five
    // are nil.
    QCOMPARE(templ.top(), 9);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(lua_isnil(templ.state(), i));
    QCOMPARE(QString::fromUtf8(lua_tostring(templ.state(), 6)), QStringLiteral("SgObject"));
    // An upcast keeps the userdata's more derived type.
    QCOMPARE(QString::fromUtf8(lua_tostring(templ.state(), 7)), QStringLiteral("SgMarkStyle"));
    QCOMPARE(QString::fromUtf8(lua_tostring(templ.state(), 8)), QStringLiteral("const SgObject"));
    templ.setTop(0);
    // The refused casts include one to a more derived class, one that drops const, one to an
    // unrelated class, one to an unknown name and one of a plain number.
    const struct {
        const char *script;
        const char *message;
    } refused[] = {{"tolua.cast(SgStyle(nil), 'SgMarkStyle')", "the object is no 'SgMarkStyle'"},
                   {"tolua.cast(white, 'SgColor')", "the object is no 'SgColor'"},
                   {"tolua.cast(obj, 'SgPen')", "the object is no 'SgPen'"},
                   {"tolua.cast(constObj, 'SgObject')", "the object is no 'SgObject'"},
                   {"tolua.cast(obj, 'NoSuchClass')", "the object is no 'NoSuchClass'"},
                   {"tolua.cast(1, 'SgPen')", "argument #1 is not a toolkit object"}};
    for (const auto &entry : refused) {
        QVERIFY(!templ.doString(QString::fromLatin1(entry.script), QString(), &error));
        // Only part of the text is compared, which allows for a chunk name and position in front
        // of the message.
        QVERIFY2(error.contains(QLatin1String(entry.message)), qPrintable(error));
    }

    lua_State *L = sgLuaCasesState();
    // Puts something under the name first, so the nil found afterwards proves that opening the
    // profile removed it, whether or not the module had registered it.
    QVERIFY(luaL_dostring(L, "SgPen.saveChangesToFile = print") == 0);
    sgLuaOpenTemplateProfile(L);
    QVERIFY(luaL_dostring(L, "return SgPen.saveChangesToFile == nil") == 0);
    QVERIFY(lua_toboolean(L, -1));
    lua_close(L);

    SandboxedLuaEnv style(LuaSandboxProfile::Style);
    QVERIFY2(style.doString(QStringLiteral("return tolua, SgPen.delete, SgStyle.delete, SgColor.delete, "
                                           "rawequal(SgPen.new, SgPen.new_local), SgStyle:new(nil) ~= nil"),
                            QString(), &error),
             qPrintable(error));
    QCOMPARE(style.top(), 6);
    // The tolua table and the three delete methods must be absent. The next two values show that
    // new is the collected form of construction and still produces a style.
    for (int i = 1; i <= 4; ++i)
        QVERIFY(lua_isnil(style.state(), i));
    QVERIFY(lua_toboolean(style.state(), 5));
    QVERIFY(lua_toboolean(style.state(), 6));
}

// The kind selects both the C++ factory and the Lua constructor text in the test.
void TstSgLuaCases::replayOfChangeTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("style") << 0;
    QTest::newRow("mark style") << 1;
}

// A style changed in C++ writes its change text; the same text replayed by Lua on a fresh style
// made as the first was must give that style, which then writes the same text.
void TstSgLuaCases::replayOfChangeTexts()
{
    QFETCH(int, kind);
    // These starting values and those in the Lua constructor below must stay the same. The text is
    // replayed on top of them, so any property it does not mention would otherwise differ between
    // the two styles.
    auto make = [kind]() -> SgStyle * {
        SgPen *pen = new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM);
        SgBrush *brush = new SgBrush(SgColor::white);
        SgFont *font = new SgFont("Helvetica", 12, SgColor::black);
        if (kind == 1)
            return new SgMarkStyle(MS_CIRCLE, 2, MM, pen, brush, font);
        return new SgStyle(pen, brush, font);
    };
    const char *constructor = kind == 1 ? "s = SgMarkStyle:new(MS_CIRCLE, 2, MM, SgPen:new(black, LS_CONTINUOUS, 0.1, "
                                          "MM), SgBrush:new(white), SgFont:new('Helvetica', 12, black))"
                                        : "s = SgStyle:new(SgPen:new(black, LS_CONTINUOUS, 0.1, MM), "
                                          "SgBrush:new(white), SgFont:new('Helvetica', 12, black))";
    std::unique_ptr<SgStyle> source(make());
    source->pen()->setColor(SgColor(10, 20, 30));
    source->pen()->setLineStyle(LS_DASH_DOT);
    // Needs nine significant digits. The default stream precision of six would write 7.45679e+06,
    // and the replayed width would be off by almost one pixel.
    source->pen()->setWidth(7456789.12, PIXELS);
    source->pen()->setBeginStyle(BS_ARROW_50);
    source->pen()->setBeginStyleWidth(2.345678, PIXELS);
    source->pen()->setEndStyle(BS_DIAMOND);
    // The sum is 0.30000000000000004 as a double and comes back exactly only if 17 digits are
    // written.
    source->pen()->setEndStyleWidth(0.1 + 0.2, MM);
    source->brush()->setFgColor(SgColor(1, 2, 3));
    source->brush()->setBgColor(SgColor(250, 251, 252));
    source->brush()->setTransparent(false);
    source->brush()->setFillStyle(FS_BDIAGONAL);
    source->brush()->setAlpha(7);
    // The quotes, the line break and the closing brackets would each end some form of Lua string
    // early if written unescaped, and the dashes would turn the rest of the line into a comment.
    source->brush()->setPatternTag("areia \"grossa\"\n]] --");
    source->font()->setFamily("Times \"New\" Roman");
    source->font()->setSize(17);
    source->font()->setStyle(TS_BOLD_ITALIC);
    source->font()->setColor(SgColor(200, 100, 0));
    source->font()->setAlignment(SOUTH_WEST);
    source->font()->setAngle(-12.345678901234567);
    source->font()->setBackColor(SgColor(9, 8, 7));
    source->font()->setTransparent(false);
    source->font()->setAutoColor(true);
    if (kind == 1) {
        // The cast is valid only for kind 1, where the factory made an SgMarkStyle.
        static_cast<SgMarkStyle *>(source.get())->setType(MS_SOLID_DIAMOND | MS_X);
        static_cast<SgMarkStyle *>(source.get())->setSize(2345.678, PIXELS);
    }
    const std::string text = sgLuaCasesWritten(*source, "s");
    // Confirms that the width is written in full as a plain decimal before the replay relies on
    // it.
    QVERIFY(text.find("7456789.12") != std::string::npos);

    lua_State *L = sgLuaCasesState();
    QString message;
    QVERIFY2(sgLuaCasesRun(L, constructor, &message), qPrintable(message));
    QVERIFY2(sgLuaCasesRun(L, text, &message), qPrintable(message + "\n" + QString::fromStdString(text)));
    lua_getglobal(L, "s");
    // The pointer still belongs to the Lua side and is valid only until s:delete() below.
    SgStyle *replayed = static_cast<SgStyle *>(tolua_tousertype(L, -1, nullptr));
    QVERIFY(replayed);
    QCOMPARE(sgLuaCasesWritten(*replayed, "s"), text);
    // Equal texts cannot reveal a property that is never written, so the style and its three parts
    // are also compared as objects.
    QVERIFY(replayed->equals(*source));
    QVERIFY(*replayed->pen() == *source->pen());
    QVERIFY(*replayed->brush() == *source->brush());
    QVERIFY(*replayed->font() == *source->font());
    // The style was made with new, which the collector does not free, so it is deleted explicitly
    // before the state closes.
    QVERIFY(sgLuaCasesRun(L, "s:delete()", &message));
    lua_close(L);
}

// The first name is a valid Lua identifier. The second has spaces, quotes and an accented letter,
// so the change text cannot refer to it as a bare variable.
void TstSgLuaCases::replayOfObjectChanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Lua name") << "track1";
    QTest::newRow("other name") << "Poço \"A\" 1";
}

// An object's change text (visibility, level, name extension, its style) replayed on a fresh
// object of the same name gives the same text.
void TstSgLuaCases::replayOfObjectChanges()
{
    QFETCH(QString, name);
    const std::string objectName = name.toStdString();
    TestObject source(objectName);
    source.setVisible(false);
    source.setLevel(5);
    source.setNameExt("ext \"aspas\"\n]] --");
    source.style()->pen()->setWidth(7456789.12, PIXELS);
    std::ostringstream out;
    source.writeChanges(out);
    const std::string text = out.str();
    // Hiding is written as setVisible(nil), so the replay also shows that nil is accepted as
    // false.
    QVERIFY(text.find(":setVisible(nil)") != std::string::npos);

    TestObject target(objectName);
    lua_State *L = sgLuaCasesState();
    tolua_pushusertype(L, &target, "SgObject");
    // Any string can be a key of the globals table, so the second name works here although no
    // script could write it as a plain variable.
    lua_setglobal(L, objectName.c_str());
    QString message;
    QVERIFY2(sgLuaCasesRun(L, text, &message), qPrintable(message + "\n" + QString::fromStdString(text)));
    std::ostringstream again;
    target.writeChanges(again);
    QCOMPARE(again.str(), text);
    QCOMPARE(target.nameExt(), source.nameExt());
    // QCOMPARE on doubles allows a relative difference of about one part in 10^12, so a width
    // rounded to six digits would still fail.
    QCOMPARE(target.style()->pen()->width(), 7456789.12);
    lua_close(L);
}

// This main creates a QApplication when the widgets module is in use, and the tests that build a
// QWidget canvas cannot run without one.
QTEST_MAIN(TstSgLuaCases)
#include "tst_sgLuaCases.moc"
