// A Lua handle names one object for its whole life, never an address: an object its owner
// frees (by replacing it or with itself) or a script deletes leaves every handle to it refused,
// and a new object the allocator puts at the same address at once gets a handle of its own.
#include "sgLuaLifetimeRun.h"

#include <sgBrush.h>
#include <sgColorGradient.h>
#include <sgColorScale.h>
#include <sgFont.h>
#include <sgPattern.h>
#include <sgPen.h>

#include <QTest>

#include <clocale>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// AddressSanitizer's quarantine holds freed blocks back: no address is reused at once there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTstAddressesReused = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kTstAddressesReused = false;
#else
constexpr bool kTstAddressesReused = true;
#endif
#else
constexpr bool kTstAddressesReused = true;
#endif

// The allocator hands a freed block to the next request of its size, unless one of the run's own
// (a Lua table grown, a collection step) takes it first, which depends on where the process's
// memory lies: about one run in a hundred. A row whose run saw no reuse is run again afresh.
constexpr int kTstReuseRuns = 8;

class TstSgLuaStaleHandles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setlocale(LC_NUMERIC, "C"); }
    void staleHandleAtAReusedAddressIsRefused_data();
    void staleHandleAtAReusedAddressIsRefused();
    void replacedGradientsAreAllRefused_data();
    void replacedGradientsAreAllRefused();
    void partRemadeAtItsAddressIsANewObject_data();
    void partRemadeAtItsAddressIsANewObject();
};

namespace {
// The owner's part at `at` freed, then new parts made (the spare ones kept meanwhile, so that the
// allocator hands out its next freed block) until one lies at `at`; that one, or the last made,
// becomes the owner's part. True when one took the address.
template<class T>
bool tstRemakeAt(const void *at, const std::function<void()> &free, const std::function<T *()> &make,
                 const std::function<void(T *)> &put)
{
    free();
    std::vector<std::unique_ptr<T>> spare;
    for (int i = 0; i < 64; ++i) {
        std::unique_ptr<T> made(make());
        if (made.get() == at || i == 63) {
            const bool reused = made.get() == at;
            put(made.release());
            return reused;
        }
        spare.push_back(std::move(made));
    }
    return false;
}

quint32 *tstPixels()
{
    return new quint32[4]{0xff000000u, 0xffffffffu, 0xffffffffu, 0xff000000u};
}

enum TstRemade { TstPen, TstFont, TstGradient, TstPattern };

QString tstRunLua(lua_State *L, const QByteArray &code)
{
    if (luaL_loadbuffer(L, code.constData(), size_t(code.size()), "row") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        const QString error = QString::fromUtf8(lua_tostring(L, -1));
        lua_pop(L, 1);
        return error;
    }
    return QString();
}
} // namespace

void TstSgLuaStaleHandles::staleHandleAtAReusedAddressIsRefused_data()
{
    // give: makes `old` and hands it to an owner; free: has the owner (or the script) free it;
    // make: a new object of old's class; use: a call on a handle `x` of that class.
    QTest::addColumn<QByteArray>("give");
    QTest::addColumn<QByteArray>("free");
    QTest::addColumn<QByteArray>("make");
    QTest::addColumn<QByteArray>("use");
    const QByteArray legend = "g = CurrentGraphic lg = SgLegendArea:new(g, 'lg', l, r, b, t, VERTICAL, 5, nil)\n";
    const QByteArray item = "function item(style) local it = SgUserLegendItem:new(style, 'x', true) lg:addItem(it) return it end\n";
    const QByteArray freeLegend = "g:removeArea(lg) lg:delete()";
    const QByteArray gradient = "SgColorGradient:new('n')";
    QTest::newRow("colour scale: the gradient it replaces")
        << QByteArray("cs = SgColorScale:new() old = SgColorGradient:new('old') old:addColor(1, 2, 3) cs:setGradient(old, true)")
        << QByteArray("cs:setGradient(SgColorGradient:new('g2'), true)") << gradient << QByteArray("x:numColors()");
    QTest::newRow("colour scale: its gradient, with the axis that owns the scale")
        << QByteArray("old = SgColorGradient:new('old')\n"
                      "ax = SgAxe:new('z', Y_AXE, VERTICAL, false, 'm', nil, SgColorScale:new(old, true))")
        << QByteArray("ax:delete()") << gradient << QByteArray("x:numColors()");
    QTest::newRow("style: its pen, with the legend item that owns it")
        << legend + item + "old = SgPen:new(red) it = item(SgStyle:new(old, nil, nil))" << freeLegend
        << QByteArray("SgPen:new(black)") << QByteArray("x:width()");
    QTest::newRow("style: its brush, with the legend item that owns it")
        << legend + item + "old = SgBrush:new(white) it = item(SgStyle:new(SgPen:new(red), old, nil))" << freeLegend
        << QByteArray("SgBrush:new(black)") << QByteArray("x:alpha()");
    QTest::newRow("style: its font, with the legend item that owns it")
        << legend + item + "old = SgFont:new('Sans', 10, black) it = item(SgStyle:new(SgPen:new(red), nil, old))" << freeLegend
        << QByteArray("SgFont:new('Sans', 12, red)") << QByteArray("x:size()");
    QTest::newRow("legend item: its style, with the legend")
        << legend + item + "old = SgStyle:new(SgPen:new(red), nil, nil) it = item(old)" << freeLegend
        << QByteArray("SgStyle:new(nil, nil, nil)") << QByteArray("x:pen()");
    QTest::newRow("legend: its item")
        << legend + "old = SgUserLegendItem:new(SgStyle:new(SgPen:new(red)), 'x') lg:addItem(old)" << freeLegend
        << QByteArray("SgUserLegendItem:new(Spare, 'y')") << QByteArray("x:visible()");
    QTest::newRow("plot area: the series it removes")
        << QByteArray("old = SgLineSeries:new('old', points(), true) plot:addSeries(old, ya, true)")
        << QByteArray("plot:removeSeries(old, ya)") << QByteArray("SgLineSeries:new('n', Src, false)") << QByteArray("x:name()");
    QTest::newRow("plot area: the axis it removes")
        << QByteArray("old = SgAxe:new('old', Y_AXE, VERTICAL, false, 'm') plot:addAxe(old)")
        << QByteArray("plot:removeAxe(old)") << QByteArray("SgAxe:new('n', Y_AXE, VERTICAL, false, 'm')") << QByteArray("x:name()");
    QTest::newRow("graphic: an area, with the graphic's hand-back and the script's delete")
        << QByteArray("g = CurrentGraphic old = SgPlotArea:new(g, 'old', l, r, b, t)")
        << QByteArray("g:removeArea(old) old:delete()") << QByteArray("SgPlotArea:new(g, 'n', l, r, b, t)") << QByteArray("x:name()");
    QTest::newRow("script's delete: a gradient") << QByteArray("old = SgColorGradient:new('old')")
                                                 << QByteArray("old:delete()") << gradient << QByteArray("x:numColors()");
}

// The owner frees `old`; one of the next objects of its class made takes its address (the
// allocator's lists of freed blocks give them back first, newest first): the row checks that one did.
void TstSgLuaStaleHandles::staleHandleAtAReusedAddressIsRefused()
{
    QFETCH(QByteArray, give);
    QFETCH(QByteArray, free);
    QFETCH(QByteArray, make);
    QFETCH(QByteArray, use);
    // Made before `old` goes, so that no allocation of theirs takes its address.
    const QByteArray before = "Spare = SgStyle:new(SgPen:new(red)) Src = points('src') Extra = {} Fresh = false\n";
    const QByteArray script = kSgLifetimePrelude + before + give + "\nOldAt = addressOf(old)\n" + free + "\n"
        + "Extra = {} for i = 1, 64 do local n = " + make + "\n"
          "  if addressOf(n) == OldAt then Fresh = n break end Extra[i] = n end\n"
          "FreshAt = addressOf(Fresh)\n"
        + "function use(x) return " + use + " end\n"
          "local ok, e = pcall(use, old)\n"
          "Stale = ok and 'accepted' or tostring(e)\n"
          "Same = rawequal(old, Fresh)\n"
          "if Fresh then local fine, why = pcall(use, Fresh) assert(fine, 'the new object is refused: ' .. tostring(why)) end\n";
    std::unique_ptr<SgLifetimeRun> made;
    lua_State *L = nullptr;
    const auto global = [&L](const char *name) {
        lua_getglobal(L, name);
        const QByteArray text = lua_islightuserdata(L, -1) ? QByteArray::number(quintptr(lua_touserdata(L, -1)), 16)
            : lua_isstring(L, -1)                            ? QByteArray(lua_tostring(L, -1))
                                                             : QByteArray();
        const bool truth = lua_toboolean(L, -1) != 0;
        lua_pop(L, 1);
        return std::make_pair(text, truth);
    };
    for (int attempt = 0; attempt < kTstReuseRuns; ++attempt) {
        if (made) {
            made->graphic.reset();
            QVERIFY2(made->errors.empty(), made->errors.c_str());
        }
        made = std::make_unique<SgLifetimeRun>();
        std::string error;
        QVERIFY2(made->run(script, &error), error.c_str());
        L = made->graphic->luaEnv()->state();
        QVERIFY(!global("OldAt").first.isEmpty());
        if (!global("FreshAt").first.isEmpty() || !kTstAddressesReused)
            break;
    }
    SgLifetimeRun &run = *made;
    if (!kTstAddressesReused && global("FreshAt").first.isEmpty())
        QSKIP("the allocator holds freed blocks back (AddressSanitizer)");
    QCOMPARE(global("FreshAt").first, global("OldAt").first);
    QVERIFY(!global("Same").second);
    QVERIFY2(global("Stale").first.contains("invalid 'self'"), global("Stale").first.constData());
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

void TstSgLuaStaleHandles::replacedGradientsAreAllRefused_data()
{
    // Which of the 2,000 gradients the scale owns (the others stay the script's, kept alive).
    QTest::addColumn<QByteArray>("owned");
    QTest::newRow("every one owned") << QByteArray("true");
    QTest::newRow("owned and not owned in turn") << QByteArray("i % 2 == 0");
}

// One colour scale takes 2,000 new gradients in turn, freeing each owned one it replaces: the
// allocator hands the freed blocks to the next gradients. Every handle of a freed gradient is
// refused, every other one still names its own gradient.
void TstSgLuaStaleHandles::replacedGradientsAreAllRefused()
{
    QFETCH(QByteArray, owned);
    const QByteArray script = "cs = SgColorScale:new() Kept, Owned, At = {}, {}, {}\n"
                              "for i = 1, 2000 do local gr = SgColorGradient:new('g' .. i) gr:addColor(i % 200, 0, 0)\n"
                              "  Kept[i] = gr Owned[i] = " + owned + " At[i] = addressOf(gr) cs:setGradient(gr, Owned[i]) end\n"
                              "Refused, Wrong, Reused, Seen = 0, 0, 0, {}\n"
                              "for i = 1, 1999 do\n"
                              "  if Seen[At[i]] then Reused = Reused + 1 end Seen[At[i]] = true\n"
                              "  local ok, n = pcall(function() return Kept[i]:numColors() end)\n"
                              "  if not ok then Refused = Refused + 1 end\n"
                              "  if ok == Owned[i] then Wrong = Wrong + 1 end\n"
                              "end\n";
    SgLifetimeRun run;
    std::string error;
    QVERIFY2(run.run(kSgLifetimePrelude + script, &error), error.c_str());
    lua_State *L = run.graphic->luaEnv()->state();
    const auto number = [L](const char *name) {
        lua_getglobal(L, name);
        const int value = int(lua_tointeger(L, -1));
        lua_pop(L, 1);
        return value;
    };
    // The allocator did give freed addresses to later gradients.
    QVERIFY2(number("Reused") > 0 || !kTstAddressesReused, qPrintable(QString::number(number("Reused"))));
    QCOMPARE(number("Wrong"), 0);
    QCOMPARE(number("Refused"), owned == "true" ? 1999 : 999);
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

void TstSgLuaStaleHandles::partRemadeAtItsAddressIsANewObject_data()
{
    // make: makes `owner`; get: its getter of the part; use: a call with a handle `x` of the
    // part's class, and the words it is refused in for a freed part; inner: a value of the part,
    // taken from `old` (empty: none).
    QTest::addColumn<int>("remade");
    QTest::addColumn<QByteArray>("make");
    QTest::addColumn<QByteArray>("get");
    QTest::addColumn<QByteArray>("use");
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QByteArray>("inner");
    const QByteArray self = "invalid 'self'";
    QTest::newRow("style: its pen, replaced by the host")
        << int(TstPen) << QByteArray("owner = SgStyle:new(SgPen:new(red), nil, nil)") << QByteArray("owner:pen()")
        << QByteArray("x:width()") << self << QByteArray("old:color()");
    QTest::newRow("style: its font, replaced by the host")
        << int(TstFont) << QByteArray("owner = SgStyle:new(SgPen:new(red), nil, SgFont:new('Sans', 10, black))")
        << QByteArray("owner:font()") << QByteArray("x:size()") << self << QByteArray("old:color()");
    QTest::newRow("colour scale: its gradient, replaced by the host")
        << int(TstGradient) << QByteArray("owner = SgColorScale:new() owner:setGradient(SgColorGradient:new('g'), true)")
        << QByteArray("owner:gradient()") << QByteArray("x:color(0)") << self << QByteArray();
    // A pattern a getter gives is read-only: a brush borrows it.
    QTest::newRow("brush: its pattern, replaced by the host")
        << int(TstPattern) << QByteArray("owner = SgBrush:new(white)") << QByteArray("owner:pattern()")
        << QByteArray("SgBrush:new(x, false):alpha()") << QByteArray("argument #2 is a freed object") << QByteArray();
}

// The toolkit (here the host, as a configuration dialog does) frees an owner's part and gives the
// owner a new one at the same address: the script's handle to the old part, and to what it held,
// is refused, and the getter answers a new handle, which works.
void TstSgLuaStaleHandles::partRemadeAtItsAddressIsANewObject()
{
    QFETCH(int, remade);
    QFETCH(QByteArray, make);
    QFETCH(QByteArray, get);
    QFETCH(QByteArray, use);
    QFETCH(QByteArray, refusal);
    QFETCH(QByteArray, inner);
    std::unique_ptr<SgLifetimeRun> made;
    lua_State *L = nullptr;
    bool reused = false;
    for (int attempt = 0; attempt < kTstReuseRuns && !reused; ++attempt) {
        if (made) {
            made->graphic.reset();
            QVERIFY2(made->errors.empty(), made->errors.c_str());
        }
        made = std::make_unique<SgLifetimeRun>();
        std::string error;
        QVERIFY2(made->run(make, &error), error.c_str());
        L = made->graphic->luaEnv()->state();
        lua_getglobal(L, "owner");
        void *owner = lua_type(L, -1) == LUA_TUSERDATA ? *static_cast<void **>(lua_touserdata(L, -1)) : nullptr;
        lua_pop(L, 1);
        QVERIFY(owner);
        auto *style = static_cast<SgStyle *>(owner);
        auto *scale = static_cast<SgColorScale *>(owner);
        auto *brush = static_cast<SgBrush *>(owner);
        // The part the script reaches through the getter (a pattern: one the host gave the brush).
        if (remade == TstPattern)
            brush->setPattern(new SgPattern("p1", 2, 2, tstPixels(), true), true);
        const QByteArray taken = "old = " + get + (inner.isEmpty() ? QByteArray() : "\nOldInner = " + inner) + "\n";
        QCOMPARE(tstRunLua(L, taken), QString());
        const void *at = remade == TstPen ? static_cast<const void *>(style->pen())
            : remade == TstFont           ? static_cast<const void *>(style->font())
            : remade == TstGradient       ? static_cast<const void *>(scale->gradient())
                                          : static_cast<const void *>(brush->pattern());
        QVERIFY(at);
        switch (remade) {
        case TstPen:
            reused = tstRemakeAt<SgPen>(
                at, [&] { style->replacePen(nullptr); }, [] { return new SgPen(SgColor(0, 0, 255)); },
                [&](SgPen *pen) { style->replacePen(pen); });
            break;
        case TstFont:
            reused = tstRemakeAt<SgFont>(
                at, [&] { style->replaceFont(nullptr); }, [] { return new SgFont("Sans", 14, SgColor(0, 0, 255)); },
                [&](SgFont *font) { style->replaceFont(font); });
            break;
        case TstGradient:
            reused = tstRemakeAt<SgColorGradient>(
                at, [&] { scale->setGradient(SgColorGradient::defaultGradient(), false); },
                [] {
                    auto *gradient = new SgColorGradient("h");
                    gradient->addColor(SgColor(10, 20, 30));
                    return gradient;
                },
                [&](SgColorGradient *gradient) { scale->setGradient(gradient, true); });
            break;
        default:
            reused = tstRemakeAt<SgPattern>(
                at, [&] { brush->setPattern(nullptr, false); }, [] { return new SgPattern("p2", 2, 2, tstPixels(), true); },
                [&](SgPattern *pattern) { brush->setPattern(pattern, true); });
            break;
        }
        if (!kTstAddressesReused)
            break;
    }
    SgLifetimeRun &run = *made;
    if (!reused && !kTstAddressesReused)
        QSKIP("the allocator holds freed blocks back (AddressSanitizer)");
    QVERIFY(reused);
    const QByteArray checks = "function use(x) return " + use + " end\n"
        "Fresh = " + get + "\n"
        "local ok, e = pcall(use, old)\n"
        "Stale = ok and 'accepted' or tostring(e)\n"
        "Same = rawequal(old, Fresh)\n"
        "local fine, why = pcall(use, Fresh)\n"
        "FreshWorks = fine or tostring(why)\n"
        "if OldInner then local kept, what = pcall(function() return OldInner:r() end)\n"
        "  InnerStale = kept and 'accepted' or tostring(what) end\n";
    QCOMPARE(tstRunLua(L, checks), QString());
    const auto text = [L](const char *name) {
        lua_getglobal(L, name);
        const QByteArray value = lua_isboolean(L, -1) ? QByteArray(lua_toboolean(L, -1) ? "true" : "false")
            : lua_isstring(L, -1)                     ? QByteArray(lua_tostring(L, -1))
                                                      : QByteArray();
        lua_pop(L, 1);
        return value;
    };
    QCOMPARE(text("Same"), QByteArray("false"));
    QVERIFY2(text("Stale").contains(refusal), text("Stale").constData());
    QCOMPARE(text("FreshWorks"), QByteArray("true"));
    if (!inner.isEmpty())
        QVERIFY2(text("InnerStale").contains("invalid 'self'"), text("InnerStale").constData());
    run.graphic.reset();
    QVERIFY2(run.errors.empty(), run.errors.c_str());
}

QTEST_MAIN(TstSgLuaStaleHandles)
#include "tst_sgLuaStaleHandles.moc"
