// The well-log Lua module: every class and function it publishes compared by name with the opened
// module, its Lua bases and constants, the cases of its classes (constructor forms, columns,
// ownership) as Lua scripts with their results or error texts, the change texts of well-log
// objects replayed byte for byte, and the template profile that opens it after the Sg module.
#include "sglTestColumnSrc.h"
#include "sglTestItemSrc.h"

#include <sgAxeGuideline.h>
#include <sgGraphic.h>
#include <sgLuaModule.h>
#include <sgPainter.h>
#include <sgVectorDataSrc.h>
#include <sglAgeBarArea.h>
#include <sglInit.h>
#include <sglLayersArea.h>
#include <sglLitoArea.h>
#include <sglLogAxeArea.h>
#include <sglMultiColTextArea.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QTest>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sources made for a script; each one says when it was freed (by the test or by an owner).
struct SglLuaAlive
{
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    virtual ~SglLuaAlive() { *alive = false; }
};

struct SglLuaPoints : SgVectorDataSrc, SglLuaAlive
{
    SglLuaPoints()
        : SgVectorDataSrc("points", new std::vector<double>{1000, 1010, 1020}, "m",
                          new std::vector<double>{0, 5, 7}, "", true, true, false, 0, true)
    {
    }
};

struct SglLuaColumn : SglTestColumnSrc, SglLuaAlive
{
    SglLuaColumn() : SglTestColumnSrc({{1000, 1010, "A"}, {1010, 1030, "B"}}) {}
};

// A column source that does not filter (the interface's own filter functions).
struct SglLuaPlainColumn : SglDataSrc, SglLuaAlive
{
    std::string name() const override { return "plain"; }
    const char *className() const override { return "SglLuaPlainColumn"; }
    void setCurrentDomain(double, double) override {}
    bool currentDomainLimits(int *, int *) override { return false; }
    SgPalette *palette() override { return nullptr; }
    bool item(int, double *, double *, std::string *) override { return false; }
};

struct SglLuaItems : SglTestItemSrc, SglLuaAlive
{
    SglLuaItems() : SglTestItemSrc({"Fm 1", "Fm 2"}) {}
};

const char kSglLuaFixtureKey[] = "sgl.test.fixture";

// A graphic on a 400 x 300 canvas and a state with both modules (or the template profile).
// Scripts make sources with points(), column(), plainColumn() and items(); lastId() is the id of
// the last one made, and alive(id) tells whether that source still exists.
struct SglLuaState
{
    explicit SglLuaState(bool templateProfile = false)
    {
        SglInit();
        canvas.resize(400, 300);
        graphic = std::make_unique<SgGraphic>("Graphic", &canvas);
        graphic->painter()->setResolution(96, 96);
        L = luaL_newstate();
        luaL_openlibs(L);
        if (templateProfile) {
            sgLuaOpenTemplateProfile(L);
        } else {
            openSgLuaModule(L);
            openSglLuaModule(L);
        }
        lua_pushlightuserdata(L, this);
        lua_setfield(L, LUA_REGISTRYINDEX, kSglLuaFixtureKey);
        tolua_pushusertype(L, graphic.get(), "SgGraphic");
        lua_setglobal(L, "Graphic");
        lua_register(L, "points", &SglLuaState::makeSource<SglLuaPoints>);
        lua_register(L, "column", &SglLuaState::makeSource<SglLuaColumn>);
        lua_register(L, "plainColumn", &SglLuaState::makeSource<SglLuaPlainColumn>);
        lua_register(L, "items", &SglLuaState::makeSource<SglLuaItems>);
        lua_register(L, "lastId", &SglLuaState::lastId);
        lua_register(L, "alive", &SglLuaState::isAlive);
        lua_register(L, "heightGuideline", &SglLuaState::heightGuideline);
        lua_register(L, "margin", &SglLuaState::margin);
        lua_register(L, "titleCount", &SglLuaState::titleCount);
    }
    ~SglLuaState()
    {
        lua_close(L);
        // The areas go before the sources they read; what an owner freed is gone already.
        graphic.reset();
        for (auto &s : sources)
            if (*s.second)
                delete s.first;
    }

    static SglLuaState *of(lua_State *L)
    {
        lua_getfield(L, LUA_REGISTRYINDEX, kSglLuaFixtureKey);
        auto *state = static_cast<SglLuaState *>(lua_touserdata(L, -1));
        lua_pop(L, 1);
        return state;
    }
    template<class T> static const char *luaType();
    template<class T> static int makeSource(lua_State *L)
    {
        SglLuaState *state = of(L);
        auto *source = new T;
        state->sources.emplace_back(source, source->alive);
        tolua_pushusertype(L, static_cast<SgDataSrc *>(source), luaType<T>());
        return 1;
    }
    static int lastId(lua_State *L)
    {
        lua_pushinteger(L, lua_Integer(of(L)->sources.size()) - 1);
        return 1;
    }
    static int isAlive(lua_State *L)
    {
        SglLuaState *state = of(L);
        const size_t id = size_t(luaL_checkinteger(L, 1));
        lua_pushboolean(L, id < state->sources.size() && *state->sources[id].second);
        return 1;
    }
    static int heightGuideline(lua_State *L)
    {
        auto *header = static_cast<SglLogAxeArea *>(tolua_tousertype(L, 1, nullptr));
        tolua_pushusertype(L, header ? header->heightGuideline() : nullptr, "SgAxeGuideline");
        return 1;
    }
    // The margin and its unit of an age bar, a lithology column or a layers column.
    static int margin(lua_State *L)
    {
        auto *area = static_cast<SgArea *>(tolua_tousertype(L, 1, nullptr));
        if (auto *a = dynamic_cast<SglAgeBarArea *>(area)) {
            lua_pushnumber(L, a->margin());
            lua_pushinteger(L, a->marginUnit());
        } else if (auto *l = dynamic_cast<SglLitoArea *>(area)) {
            lua_pushnumber(L, l->margin());
            lua_pushinteger(L, l->marginUnit());
        } else if (auto *y = dynamic_cast<SglLayersArea *>(area)) {
            lua_pushnumber(L, y->margin());
            lua_pushinteger(L, y->marginUnit());
        } else {
            return luaL_error(L, "margin: no area with a margin");
        }
        return 2;
    }
    static int titleCount(lua_State *L)
    {
        auto *area = static_cast<SglMultiColTextArea *>(tolua_tousertype(L, 1, nullptr));
        lua_pushinteger(L, area ? area->titleCount() : -1);
        return 1;
    }

    // Runs a chunk; its results joined by ", " with tostring, or "!" and the error text.
    QString run(const QByteArray &code)
    {
        const int top = lua_gettop(L);
        if (luaL_loadbuffer(L, code.constData(), size_t(code.size()), "case") || lua_pcall(L, 0, LUA_MULTRET, 0)) {
            const QString message = QStringLiteral("!") + QString::fromUtf8(lua_tostring(L, -1));
            lua_settop(L, top);
            return message;
        }
        QStringList results;
        for (int i = top + 1; i <= lua_gettop(L); ++i) {
            lua_getglobal(L, "tostring");
            lua_pushvalue(L, i);
            lua_call(L, 1, 1);
            results << QString::fromUtf8(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        lua_settop(L, top);
        return results.join(QStringLiteral(", "));
    }

    QWidget canvas;
    std::unique_ptr<SgGraphic> graphic;
    std::vector<std::pair<SgDataSrc *, std::shared_ptr<bool>>> sources;
    lua_State *L = nullptr;
};

template<> const char *SglLuaState::luaType<SglLuaPoints>() { return "SgPointDataSrc"; }
template<> const char *SglLuaState::luaType<SglLuaColumn>() { return "SglDataSrc"; }
template<> const char *SglLuaState::luaType<SglLuaPlainColumn>() { return "SglDataSrc"; }
template<> const char *SglLuaState::luaType<SglLuaItems>() { return "SgItemDataSrc"; }

// Guidelines and a depth axis most cases use.
const char kSglLuaPrelude[] = R"(
local g = Graphic
l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
depth = SgAxe:new("depth", X_AXE, VERTICAL, false, "m")
)";

struct SglLuaClass
{
    const char *name;
    const char *base;
    std::vector<const char *> functions;
};

// Every class of the module with its Lua base and every function its class table holds
// (constructors register new, new_local and the call form).
const std::vector<SglLuaClass> &sglLuaClasses()
{
    static const std::vector<const char *> made = {"new", "new_local", ".call", "delete"};
    auto with = [](std::vector<const char *> own) {
        std::vector<const char *> all = made;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    static const std::vector<SglLuaClass> classes = {
        {"SglDataSrc", "SgDataSrc", {"delete", "palette", "setFilter", "filter"}},
        {"SglAgeBarArea", "SgArea", with({"setMargin"})},
        {"SglLogAxeArea", "SgAxeArea",
         with({"limitsStyle", "changeLimitsStyle", "setLimitsSize", "limitsAbove", "setLimitsAbove", "sizeUnit",
               "setSizeUnit", "horizontalMargin", "setHorizontalMargin", "bottomMargin", "topMargin",
               "setVerticalMargin", "spacing", "setSpacing", "titleAxeSpacing", "setTitleAxeSpacing", "addBackupAxe",
               "backupAxe", "removeBackupAxe", "setHeaderPresentation", "setTitleVertical", "updateFillObject",
               "fillObjectSeries", "height", "setHeight", "setHeightFirst"})},
        {"SglLitoArea", "SgArea",
         with({"setMargin", "setUsePatternBack", "setDrawTexts", "setShowNames", "setNoLine", "setData",
               "setFormationData"})},
        {"SglMultiColArea", "SgArea",
         {"delete", "numColumns", "addColumn", "removeColumn", "columnData", "setColumnData", "data", "setData",
          "columnSize", "setColumnSize", "columnFilter", "setColumnFilter", "skipCount", "setSkipCount"}},
        {"SglMultiColTextArea", "SgTextArea",
         with({"columnFont", "setColumTextFont", "setColumnTextSize", "columnDesiredTextSize", "columnMinimumTextSize",
               "columnTitle", "columnVerticalTitle", "setColumnTitle", "setColumnVerticalTitle", "showColumnTitles",
               "showGlobalTitle", "setShowColumnTitles", "setShowGlobalTitle", "setGlobalTitleHeight"})},
        {"SglMarkerArea", "SglMultiColArea", with({"setShowNames", "setNoLine", "setLineSource"})},
        {"SglClassArea", "SglMultiColArea", with({"setShowNames", "setLineColor", "setVerticalNames", "setNoLine"})},
        {"SglLayersArea", "SgArea", with({"setMargin", "addStyle"})},
        {"SglIhcArea", "SgArea", with({"dataSeries", "data", "setData"})},
        {"SglLitoHistSeries", "SgHistSeries", with({})},
        {"SglLitoLegendArea", "SgLegendArea", with({})},
        {"SglLitoLineSeriesFiller", "SgLineSeriesFiller", with({"setBWMode"})},
        {"SglWellSymbolSeries", "SgPointSeries", with({})},
        {"SglIhcSymbolSeries", "SgPairSeries", with({"drawMode", "setDrawMode"})},
        {"SglLitoLineSeriesFillObjectStyler", "SgLineSeriesFillObjectStyler", with({"data"})},
    };
    return classes;
}

// The functions of a class table (the run time's own entries left out).
QStringList sglLuaFunctionsOf(lua_State *L, const char *name)
{
    QStringList names;
    luaL_getmetatable(L, name);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return names;
    }
    lua_pushnil(L);
    while (lua_next(L, -2)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_isfunction(L, -1)) {
            const QString key = QString::fromUtf8(lua_tostring(L, -2));
            if (!key.startsWith(QLatin1String("__")) && key != QLatin1String(".collector"))
                names << key;
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    names.sort();
    return names;
}

} // namespace

class TstSglLuaModule : public QObject
{
    Q_OBJECT

private slots:
    void classesAndFunctions_data();
    void classesAndFunctions();
    void moduleAsAWhole();
    void openedAlone();
    void cases_data();
    void cases();
    void ownership_data();
    void ownership();
    void changeTextReplays_data();
    void changeTextReplays();
    void templateProfile();
};

void TstSglLuaModule::classesAndFunctions_data()
{
    QTest::addColumn<int>("entry");
    for (size_t i = 0; i < sglLuaClasses().size(); ++i)
        QTest::newRow(sglLuaClasses()[i].name) << int(i);
}

// Each class is a global class table with its Lua base and exactly its functions.
void TstSglLuaModule::classesAndFunctions()
{
    QFETCH(int, entry);
    const SglLuaClass &c = sglLuaClasses()[size_t(entry)];
    SglLuaState state;
    lua_State *L = state.L;
    lua_getglobal(L, c.name);
    luaL_getmetatable(L, c.name);
    QVERIFY2(lua_istable(L, -1) && lua_rawequal(L, -1, -2), "the global is not the class table");
    QVERIFY(lua_getmetatable(L, -1));
    luaL_getmetatable(L, c.base);
    QVERIFY2(lua_rawequal(L, -1, -2), qPrintable(QStringLiteral("Lua base is not %1").arg(QLatin1String(c.base))));
    lua_pop(L, 4);

    const QStringList bound = sglLuaFunctionsOf(L, c.name);
    for (const char *f : c.functions)
        QVERIFY2(bound.contains(QLatin1String(f)), qPrintable(QStringLiteral("%1.%2 is not bound").arg(c.name, f)));
    for (const QString &f : bound) {
        bool listed = false;
        for (const char *g : c.functions)
            listed = listed || f == QLatin1String(g);
        QVERIFY2(listed, qPrintable(QStringLiteral("%1.%2 is bound but not listed").arg(c.name, f)));
    }
}

// The constants, the number of functions and the module's own classes; opening twice changes
// nothing and leaves the stack alone.
void TstSglLuaModule::moduleAsAWhole()
{
    SglLuaState state;
    lua_State *L = state.L;
    QCOMPARE(state.run("return IHC_DATASRC, IHC_CENTERED, IHC_INTERLEAVED"), QStringLiteral("0, 1, 2"));
    int functions = 0;
    for (const SglLuaClass &c : sglLuaClasses())
        functions += int(sglLuaFunctionsOf(L, c.name).size());
    // 144 registrations, of which the second and third constructor of the track header replace
    // the three entries of the one before.
    QCOMPARE(functions, 144 - 6);
    lua_pushinteger(L, 7);
    QCOMPARE(openSglLuaModule(L), 1);
    QCOMPARE(lua_gettop(L), 1);
    lua_pop(L, 1);
    int again = 0;
    for (const SglLuaClass &c : sglLuaClasses())
        again += int(sglLuaFunctionsOf(L, c.name).size());
    QCOMPARE(again, functions);
    QCOMPARE(state.run("return SglMultiColArea.new, SglDataSrc.new, SglDataSrc.new_local"),
             QStringLiteral("nil, nil, nil"));
    QVERIFY(state.run("return SglMultiColArea:new(Graphic)").contains(QLatin1String("attempt to call method 'new'")));
}

// Opened without the Sg module first, the module still opens: its classes exist, with bases that
// have no functions.
void TstSglLuaModule::openedAlone()
{
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    QCOMPARE(openSglLuaModule(L), 1);
    QCOMPARE(lua_gettop(L), 0);
    const char *check = "assert(IHC_CENTERED == 1 and type(SglMarkerArea.new) == 'function') "
                        "local m = SglMarkerArea:new_local(nil, 'm', nil, nil, nil, nil, nil) m:setNoLine(true) "
                        "assert(SgArea == nil and m.setLevel == nil and m:numColumns() == 1)";
    QVERIFY2(luaL_dostring(L, check) == 0, lua_tostring(L, -1));
    lua_close(L);
}

void TstSglLuaModule::cases_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected");
    // The track header's forms: the last registered (five guidelines) is tried first.
    const QByteArray guides = R"(
local ag = SgAxeGuideline:new(Graphic, t, -5, -20, 1, 4)
local ab = SgAxeGuideline:new(Graphic, b, 5, 20, 1, 4)
local ah = SgAxeGuideline:new(Graphic, t, -8, -30, 1, 4)
local f = SgFixedGuideline:new(Graphic, t, -10)
local gr = SgAxe:new("gr", Y_AXE, HORIZONTAL, false)
)";
    QTest::newRow("header: fifth guideline") << guides + "local h = SglLogAxeArea:new(Graphic, 'h', l, r, ab, ag, ah, gr) "
                                                        "return heightGuideline(h) == ah, h:bottom() == ab, h:top() == ag"
                                             << "true, true, true";
    QTest::newRow("header: axis guideline on top") << guides + "local h = SglLogAxeArea:new(Graphic, 'h', l, r, f, ag, gr) "
                                                               "return heightGuideline(h) == ag"
                                                   << "true";
    QTest::newRow("header: axis guideline at the bottom")
        << guides + "local h = SglLogAxeArea:new(Graphic, 'h', l, r, ab, t, gr, true) return heightGuideline(h) == ab"
        << "true";
    QTest::newRow("header: axis guidelines at both") << guides + "local h = SglLogAxeArea(Graphic, 'h', l, r, ab, ag, gr) "
                                                                 "return heightGuideline(h) == ag"
                                                     << "true";
    QTest::newRow("header: plain guidelines")
        << guides + "SglLogAxeArea:new(Graphic, 'h', l, r, f, t, gr)"
        << "!error in function 'new'.\n     argument #6 is 'SgFixedGuideline'; 'const SgAxeGuideline' expected.\n";
    QTest::newRow("header: margins and unit")
        << guides + "local h = SglLogAxeArea:new(Graphic, 'h', l, r, f, t, nil, gr) h:setVerticalMargin(3, 1) "
                    "h:setSizeUnit(1.9) h:setHorizontalMargin(2.5) h:setSpacing(1.25) h:setTitleAxeSpacing(0.5) "
                    "h:setLimitsAbove(nil) "
                    "return h:bottomMargin(), h:topMargin(), h:sizeUnit(), h:horizontalMargin(), h:spacing(), "
                    "h:titleAxeSpacing(), h:limitsAbove()"
        << "3, 1, 1, 2.5, 1.25, 0.5, false";
    QTest::newRow("header: backup axes")
        << guides + "local h = SglLogAxeArea:new(Graphic, 'h', l, r, f, t, nil, gr) "
                    "local b1, b2 = SgAxe:new('b1', Y_AXE, HORIZONTAL, false), SgAxe:new('b2', Y_AXE, HORIZONTAL, false) "
                    "local first, second = h:addBackupAxe(gr, b1), h:addBackupAxe(gr, b2) "
                    "local kept = h:backupAxe(gr) == b1 h:removeBackupAxe(gr) "
                    "return first, second, kept, h:backupAxe(gr), b1:name()"
        << "true, false, true, nil, b1";
    QTest::newRow("header: height") << guides + "local h = SglLogAxeArea:new(Graphic, 'h', l, r, f, t, nil, gr) "
                                                "local before = h:height() "
                                                "local h2 = SglLogAxeArea:new(Graphic, 'h2', l, r, f, t, ag, gr) "
                                                "return h:setHeight(12), h:height() == before, h2:setHeight(12), h2:height()"
                                    << "false, true, true, 12";
    QTest::newRow("header: limits style")
        << guides + "local h = SglLogAxeArea:new(Graphic, 'h', l, r, f, t, nil, gr) local s = h:limitsStyle() "
                    "local mine = SgStyle:new(SgPen:new(red), SgBrush:new(FS_SOLID, blue), SgFont:new('Arial', 8, black)) "
                    "local same, kind = s == h:limitsStyle(), tolua.type(s) "
                    "h:changeLimitsStyle(mine) h:setLimitsSize(9.7) h:setHeaderPresentation(gr, 2.9) "
                    "h:setTitleVertical(gr, true) h:updateFillObject() "
                    "return same, kind, h:limitsStyle() == mine, mine:font():size(), h:fillObjectSeries(), pcall(s.pen, s)"
        << "true, SgStyle, true, 9, 0, false, invalid 'self' in function 'pen'";
    QTest::newRow("header: limits style kept by Lua")
        << guides + "local h = SglLogAxeArea:new(Graphic, 'h', l, r, f, t, nil, gr) "
                    "local mine = SgStyle:new(SgPen:new(red), SgBrush:new(FS_SOLID, blue), SgFont:new('Arial', 8, black)) "
                    "h:changeLimitsStyle(mine) mine:delete()"
        << "!error in function 'delete'.";
    QTest::newRow("header: nil style") << guides + "SglLogAxeArea:new(Graphic, 'h', l, r, f, t, nil, gr):changeLimitsStyle(nil)"
                                       << "!argument #2 is 'nil'; 'value' expected.";

    // Multi-column areas.
    QTest::newRow("columns: skip count")
        << QByteArray("local c1, c2 = column(), column() local m = SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth, c1) "
                      "local n1 = m:numColumns() local i = m:addColumn(c2) local n2 = m:numColumns() m:setSkipCount(1.8) "
                      "return n1, i, n2, m:numColumns(), m:skipCount(), m:data() == c2, m:columnData(0) == c2")
        << "1, 1, 2, 1, 1, true, true";
    QTest::newRow("columns: sizes") << QByteArray("local m = SglClassArea:new(Graphic, 'c', l, r, b, t, depth, column()) "
                                                  "m:setColumnSize(0, 2.5, true) local s1, f1 = m:columnSize(0, false) "
                                                  "m:setColumnSize(0, 2.5, false) local s2, f2 = m:columnSize(0, true) "
                                                  "return s1, f1, s2, f2")
                                    << "2.5, true, 2.5, false";
    QTest::newRow("columns: filter") << QByteArray("local src = column() local m = SglClassArea:new(Graphic, 'c', l, r, b, t, depth, src) "
                                                   "m:setColumnFilter(0, 'Zona A') return m:columnFilter(0), src:filter()")
                                     << "Zona A, Zona A";
    QTest::newRow("columns: source without a filter")
        << QByteArray("local p = plainColumn() p:setFilter('x') return '[' .. p:filter() .. ']', tolua.type(p:palette())")
        << "[], nil";
    // A column source comes from the host, which frees it: Lua's delete is refused.
    QTest::newRow("columns: the host's source") << QByteArray("local p = plainColumn() local id = lastId() "
                                                              "local ok, message = pcall(p.delete, p) return ok, alive(id), message")
                                                << "false, true, error in function 'delete'.\n"
                                                   "     the object belongs to another object and is freed with it.\n";
    QTest::newRow("columns: marker column answers its bases")
        << QByteArray("local m = SglMarkerArea(Graphic, 'marks', l, r, b, t, depth) m:setShowNames(false) m:setNoLine(true) "
                      "m:setTextSize(9, 4) m:setLevel(2) "
                      "return m:numColumns(), m:data(), m:desiredTextSize(), m:name(), m:level(), m:inherits('SgArea')")
        << "1, nil, 9, marks, 2, true";
    // The lines of a marker column across another area; the column deleted by the script, the
    // lines forget it, and a class column is no source of lines.
    QTest::newRow("columns: marker lines of another column")
        << QByteArray("local m = SglMarkerArea:new(nil, 'm', l, r, b, t, depth) "
                      "local lines = SglMarkerArea:new(Graphic, 'lines', l, r, b, t, depth) lines:setLineSource(m) "
                      "m:delete() lines:setLineSource(nil) "
                      "local ok = pcall(lines.setLineSource, lines, SglClassArea:new(Graphic, 'c', l, r, b, t, depth)) "
                      "return ok, lines:numColumns()")
        << "false, 1";
    QTest::newRow("columns: class column") << QByteArray("local c = SglClassArea:new(Graphic, 'c', l, r, b, t, depth, column()) "
                                                         "c:addColumn(column()) c:setVerticalNames(1, true) "
                                                         "c:setLineColor(SgColor(10, 20, 30)) c:setLineColor(red) "
                                                         "c:setShowNames(true) c:setNoLine(nil) c:removeColumn(0) "
                                                         "return c:numColumns()")
                                           << "1";
    QTest::newRow("columns: nil colour") << QByteArray("SglClassArea:new(Graphic, 'c', l, r, b, t, depth):setLineColor(nil)")
                                         << "!argument #2 is 'nil'; 'value' expected.";
    QTest::newRow("columns: index past the end")
        << QByteArray("SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth, column()):columnData(1)")
        << "!error in function 'columnData'.\n     column 1 is outside the 1 shown columns.\n";
    QTest::newRow("columns: negative index")
        << QByteArray("SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth):setColumnSize(-1, 2, true)")
        << "!error in function 'setColumnSize'.\n     column -1 is outside the 1 shown columns.";
    QTest::newRow("columns: huge index") << QByteArray("SglClassArea:new(Graphic, 'c', l, r, b, t, depth):columnFilter(1e300)")
                                         << "!error in function 'columnFilter'.\n     column 1e+300 is outside";
    QTest::newRow("columns: skipped column")
        << QByteArray("local m = SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth) m:setSkipCount(1) "
                      "local n, d = m:numColumns(), m:data() m:removeColumn(0)")
        << "!error in function 'removeColumn'.\n     column 0 is outside the 0 shown columns.";
    QTest::newRow("columns: negative skip count")
        << QByteArray("local m = SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth) m:setSkipCount(-2) "
                      "m:setColumnFilter(1, 'x')")
        << "!error in function 'setColumnFilter'.";
    QTest::newRow("columns: vertical names") << QByteArray("SglClassArea:new(Graphic, 'c', l, r, b, t, depth):setVerticalNames(2, true)")
                                             << "!error in function 'setVerticalNames'.\n     column 2 is outside";
    QTest::newRow("columns: data of no column")
        << QByteArray("local m = SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth) m:setSkipCount(3) m:setData(column())")
        << "!error in function 'setData'.\n     column 0 is outside the 0 shown columns.";
    QTest::newRow("columns: nil self") << QByteArray("SglMultiColArea.numColumns(nil)")
                                       << "!invalid 'self' in function 'numColumns'";
    QTest::newRow("columns: wrong source") << QByteArray("SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth):addColumn(points())")
                                           << "!argument #2 is 'SgPointDataSrc'; 'SglDataSrc' expected.";
    QTest::newRow("columns: extra argument") << QByteArray("SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth):numColumns(1)")
                                             << "!argument #2 is 'number'; '[no object]' expected.";

    // Column titles.
    const QByteArray titled = "local c = SglClassArea:new(Graphic, 'c', l, r, b, t, depth, column()) "
                              "local x = SglMultiColTextArea:new(Graphic, 'x', l, r, t, t, 'Zonas', c) ";
    QTest::newRow("titles: follow the columns")
        << titled + "x:setColumnTitle(0, 'A') local before = titleCount(x) local i = c:addColumn(column()) "
                    "return before, titleCount(x), i, x:columnTitle(0), '[' .. x:columnTitle(1) .. ']', x:text()"
        << "1, 2, 1, A, [], Zonas";
    QTest::newRow("titles: sizes and flags")
        << titled + "local first = x:setColumnTextSize(10, 6) local again = x:setColumnTextSize(10, 6) "
                    "x:setColumnVerticalTitle(0, true) x:setShowColumnTitles(true) x:setShowGlobalTitle(false) "
                    "x:setGlobalTitleHeight(0.4) x:setColumTextFont(SgFont('Arial', 7, red)) "
                    "return first, again, x:columnDesiredTextSize(), x:columnMinimumTextSize(), x:columnVerticalTitle(0), "
                    "x:showColumnTitles(), x:showGlobalTitle(), x:columnFont():size()"
        << "true, false, 10, 6, true, true, false, 7";
    QTest::newRow("titles: index outside") << titled + "x:setColumnTitle(1, 'B')"
                                           << "!error in function 'setColumnTitle'.\n     column 1 is outside the 1 shown columns.";
    QTest::newRow("titles: skipped title") << titled + "c:addColumn(column()) c:setSkipCount(1) x:setColumnTitle(0, 'B') "
                                                       "return x:columnTitle(0), x:columnVerticalTitle(0)"
                                           << "B, false";
    QTest::newRow("titles: without columns")
        << QByteArray("local x = SglMultiColTextArea:new(Graphic, 'x', l, r, t, t, 'T', nil) return titleCount(x), x:columnTitle(0)")
        << "!error in function 'columnTitle'.\n     column 0 is outside the 0 shown columns.";
    QTest::newRow("titles: negative") << titled + "return x:columnVerticalTitle(-1)"
                                      << "!error in function 'columnVerticalTitle'.";

    // Lithology, age, layers and symbols.
    QTest::newRow("lithology: margins")
        << QByteArray("local a = SglLitoArea:new(Graphic, 'a', l, r, b, t, depth) a:setMargin(2) local m1, u1 = margin(a) "
                      "a:setMargin(2, 0) local m2, u2 = margin(a) a:setMargin(2, 0.7) local m3, u3 = margin(a) "
                      "return m1, u1, m2, u2, m3, u3")
        << "2, 1, 2, 0, 2, 0";
    QTest::newRow("age bar and layers: margins")
        << QByteArray("local g = SglAgeBarArea:new(Graphic, 'g', l, r, b, t, depth) g:setMargin(1.5) "
                      "local y = SglLayersArea:new(Graphic, 'y', l, r, b, t, depth, points(), items()) y:setMargin(3, PIXELS) "
                      "local gm, gu = margin(g) local ym, yu = margin(y) return gm, gu, ym, yu")
        << "1.5, 1, 3, 0";
    QTest::newRow("lithology: flags and sources")
        << QByteArray("local a = SglLitoArea(Graphic, 'a', l, r, b, t, depth, points(), items()) a:setUsePatternBack(false) "
                      "a:setDrawTexts(nil) a:setShowNames(true) a:setNoLine(true) a:setData(nil) a:setFormationData(items()) "
                      "return a:name()")
        << "a";
    QTest::newRow("lithology: source without points")
        << QByteArray("SglLitoArea:new(Graphic, 'a', l, r, b, t, depth, items())")
        << "!error in function 'new'.\n     argument #9 is a data source without points.";
    QTest::newRow("lithology: setData without points")
        << QByteArray("SglLitoArea:new(Graphic, 'a', l, r, b, t, depth):setData(items())")
        << "!error in function 'setData'.\n     argument #2 is a data source without points.";
    QTest::newRow("lithology: formations of the wrong kind")
        << QByteArray("SglLitoArea:new(Graphic, 'a', l, r, b, t, depth, nil, points())")
        << "!argument #10 is 'SgPointDataSrc'; 'SgItemDataSrc' expected.";
    QTest::newRow("layers: both sources required")
        << QByteArray("SglLayersArea:new(Graphic, 'y', l, r, b, t, depth, points())")
        << "!argument #10 is '[no object]'; 'SgItemDataSrc' expected.";
    QTest::newRow("ihc: series and draw mode")
        << QByteArray("local p = points() local a = SglIhcArea:new(Graphic, 'i', l, r, b, t, depth, p) "
                      "local s = a:dataSeries() local m1 = s:drawMode() s:setDrawMode(2.9) "
                      "return tolua.type(s), m1, s:drawMode(), a:data() == p")
        << "SglIhcSymbolSeries, 1, 2, true";
    QTest::newRow("ihc: setData nil")
        << QByteArray("local a = SglIhcArea:new(Graphic, 'i', l, r, b, t, depth, points()) local old = a:dataSeries() "
                      "a:setData(nil) return a:dataSeries(), a:data(), pcall(old.drawMode, old)")
        << "nil, nil, false, invalid 'self' in function 'drawMode'";
    QTest::newRow("ihc: no source") << QByteArray("local a = SglIhcArea:new(Graphic, 'i', l, r, b, t, depth) return a:dataSeries(), a:data()")
                                    << "nil, nil";
    QTest::newRow("symbols: series") << QByteArray("local s = SglIhcSymbolSeries:new('s', points()) local w = SglWellSymbolSeries('w', points()) "
                                                   "local h = SglLitoHistSeries:new('h', points(), HIST_MIDDLE) "
                                                   "return s:drawMode(), w:name(), h:name(), w:inherits('SgPointSeries'), "
                                                   "h:inherits('SgSeries')")
                                     << "1, w, h, true, true";
    QTest::newRow("symbols: well symbols need a source") << QByteArray("SglWellSymbolSeries:new('w', nil)")
                                                         << "!error in function 'new'.\n     argument #3 must be a data source, not nil.";
    QTest::newRow("symbols: indications need a source") << QByteArray("SglIhcSymbolSeries('s', nil, true)")
                                                        << "!error in function 'new'.\n     argument #3 must be a data source";
    QTest::newRow("symbols: source missing") << QByteArray("SglIhcSymbolSeries:new_local('s')")
                                             << "!error in function 'new'.\n     argument #3 is '[no object]'; 'SgPointDataSrc' expected.";
    QTest::newRow("legend and filler")
        << QByteArray("local lg = SglLitoLegendArea:new(Graphic, 'lg', l, r, b, t, VERTICAL, 2.7, points()) "
                      "local none = SglLitoLegendArea:new(Graphic, 'none', l, r, b, t, HORIZONTAL, 1, nil) "
                      "local a1 = SgAxe:new('a1', Y_AXE, HORIZONTAL, false) "
                      "local f = SglLitoLineSeriesFiller:new('f', depth, nil, a1, nil, a1, 7.9) f:setBWMode(true) f:setBWMode(false) "
                      "return tolua.type(lg), none:name(), tolua.type(f), f:name()")
        << "SglLitoLegendArea, none, SglLitoLineSeriesFiller, f";
    QTest::newRow("legend: source required") << QByteArray("SglLitoLegendArea:new(Graphic, 'lg', l, r, b, t, VERTICAL, 2)")
                                             << "!argument #10 is '[no object]'; 'SgPointDataSrc' expected.";
    QTest::newRow("styler") << QByteArray("local p = points() local s = SglLitoLineSeriesFillObjectStyler(p) "
                                          "local n = SglLitoLineSeriesFillObjectStyler:new(nil) "
                                          "return s:data() == p, n:data(), tolua.type(s)")
                            << "true, nil, SglLitoLineSeriesFillObjectStyler";
    QTest::newRow("styler: source without points") << QByteArray("SglLitoLineSeriesFillObjectStyler:new(items())")
                                                   << "!error in function 'new'.\n     argument #2 is a data source without points.";
    QTest::newRow("area held by its graphic") << QByteArray("SglAgeBarArea:new(Graphic, 'g', l, r, b, t, depth):delete()")
                                              << "!error in function 'delete'.";
    QTest::newRow("constructor with a dot") << QByteArray("SglAgeBarArea.new(Graphic, 'g', l, r, b, t, depth)")
                                            << "!argument #1 is 'SgGraphic'; 'SglAgeBarArea' expected.";
}

// A script's results or its error text; every case starts from a fresh state.
void TstSglLuaModule::cases()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    SglLuaState state;
    QCOMPARE(state.run(kSglLuaPrelude), QString());
    const QString got = state.run(script);
    if (expected.startsWith(QLatin1Char('!')))
        QVERIFY2(got.startsWith(QLatin1Char('!')) && got.contains(expected.mid(1)), qPrintable(got));
    else
        QCOMPARE(got, expected);
}

void TstSglLuaModule::ownership_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lithology with ownsData") << QByteArray("local p1 = points() local i1 = lastId() local p2 = points() local i2 = lastId() "
                                                           "local a = SglLitoArea:new(Graphic, 'a', l, r, b, t, depth, p1, nil, true) "
                                                           "a:setData(p2) return alive(i1), alive(i2)")
                                             << "false, true";
    QTest::newRow("lithology without") << QByteArray("local p1 = points() local i1 = lastId() local p2 = points() local i2 = lastId() "
                                                     "local a = SglLitoArea:new(Graphic, 'a', l, r, b, t, depth, p1) "
                                                     "a:setData(p2) return alive(i1), alive(i2), tolua.type(p1)")
                                       << "true, true, SgPointDataSrc";
    QTest::newRow("layers: second style replaces the first")
        << QByteArray("local y = SglLayersArea:new(Graphic, 'y', l, r, b, t, depth, points(), items()) "
                      "local s1 = SgStyle:new(SgPen:new(red), SgBrush:new(FS_SOLID, white), SgFont:new('Arial', 8, black)) "
                      "local s2 = SgStyle:new(SgPen:new(blue), SgBrush:new(FS_SOLID, white), SgFont:new('Arial', 8, black)) "
                      "y:addStyle(4.8, s1) y:addStyle(4, s2) local ok, message = pcall(s1.pen, s1) "
                      "return ok, message, pcall(s2.delete, s2)")
        << "false, invalid 'self' in function 'pen', false, error in function 'delete'.\n"
           "     the object belongs to its owner (a graphic, a group or an area).\n";
    QTest::newRow("owning marker column") << QByteArray("local a = column() local ia = lastId() local c = column() local ic = lastId() "
                                                        "local m = SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth, a, true) "
                                                        "m:setColumnData(0, c) local kept = alive(ia) m:removeColumn(0) "
                                                        "return kept, alive(ic), m:numColumns()")
                                          << "false, false, 0";
    QTest::newRow("marker column without") << QByteArray("local a = column() local ia = lastId() local c = column() local ic = lastId() "
                                                         "local m = SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth, a) "
                                                         "m:addColumn(c) m:removeColumn(0) m:setData(nil) return alive(ia), alive(ic)")
                                           << "true, true";
    QTest::newRow("owning ihc column") << QByteArray("local p = points() local ip = lastId() local q = points() local iq = lastId() "
                                                     "local a = SglIhcArea:new(Graphic, 'i', l, r, b, t, depth, p, true) "
                                                     "a:setData(p) local same = alive(ip) a:setData(q) return same, alive(ip), alive(iq)")
                                       << "true, false, true";
    QTest::newRow("owning header drops its backup")
        << QByteArray("local gr = SgAxe:new('gr', Y_AXE, HORIZONTAL, false) local bk = SgAxe:new('bk', Y_AXE, HORIZONTAL, false) "
                      "local h = SglLogAxeArea:new(Graphic, 'h', l, r, b, t, nil, gr, true) h:addBackupAxe(gr, bk) "
                      "local held = pcall(bk.delete, bk) h:removeBackupAxe(gr) return held, pcall(bk.name, bk)")
        << "false, false, invalid 'self' in function 'name'";
    QTest::newRow("series owning its source") << QByteArray("local p = points() local ip = lastId() local s = SglWellSymbolSeries:new('w', p, true) "
                                                            "s:delete() return alive(ip)")
                                              << "false";
    QTest::newRow("collected series leaves its source") << QByteArray("local p = points() local ip = lastId() SglIhcSymbolSeries('s', p) "
                                                                      "collectgarbage() collectgarbage() return alive(ip)")
                                                        << "true";
}

// What the well-log objects free and what they leave to Lua or to the host.
void TstSglLuaModule::ownership()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    SglLuaState state;
    QCOMPARE(state.run(kSglLuaPrelude), QString());
    QCOMPARE(state.run(script), expected);
}

void TstSglLuaModule::changeTextReplays_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QByteArray>("changes");
    QTest::addColumn<QString>("line");
    QTest::newRow("header") << QByteArray("gr = SgAxe:new('gr', Y_AXE, HORIZONTAL, false) "
                                          "header = SglLogAxeArea:new(Graphic, 'header', l, r, b, t, nil, gr, true)")
                            << QByteArray("header:setVisible(false) header:setLevel(3) header:setNameExt('Cabeçalho \"GR\"') "
                                          "header:setTextSize(9, 5) header:setShowTitles(true) header:setShowAxes(false) "
                                          "header:style():pen():setColor(SgColor(12, 34, 56)) "
                                          "header:titleStyle():font():setSize(7) gr:setLimits(0, 7456789.12)")
                            << "gr:setLimits(0, 7456789.12)\n";
    QTest::newRow("columns and titles")
        << QByteArray("classes = SglClassArea:new(Graphic, 'classes', l, r, b, t, depth, column()) "
                      "markers = SglMarkerArea:new(Graphic, 'markers', l, r, b, t, depth) "
                      "_G['títulos 1'] = SglMultiColTextArea:new(Graphic, 'títulos 1', l, r, b, t, 'Zonas', classes)")
        << QByteArray("classes:setLevel(2) classes:style():brush():setFillStyle(FS_SOLID) markers:setVisible(false) "
                      "markers:setTextSize(8, 3) local x = _G['títulos 1'] x:setText('Zonas\\n\"A\"') x:setAngle(90) "
                      "x:setMargin(1.5, PIXELS) x:setVisible(false)")
        << "_G[\"t\xc3\xadtulos 1\"]:setText(";
    QTest::newRow("lithology, age, layers and indications")
        << QByteArray("lito = SglLitoArea:new(Graphic, 'lito', l, r, b, t, depth, points()) "
                      "ages = SglAgeBarArea:new(Graphic, 'ages', l, r, b, t, depth) "
                      "layers = SglLayersArea:new(Graphic, 'layers', l, r, b, t, depth, nil, nil) "
                      "ihc = SglIhcArea:new(Graphic, 'ihc', l, r, b, t, depth, points()) "
                      "legend = SglLitoLegendArea:new(Graphic, 'legend', l, r, b, t, VERTICAL, 2, points())")
        << QByteArray("lito:setLevel(4) lito:style():pen():setWidth(0.75) ages:setNameExt('Idade') ages:setVisible(false) "
                      "layers:style():font():setSize(11) ihc:setLevel(1) legend:setVisible(false)")
        << "ages:setNameExt(\"Idade\")\n";
    QTest::newRow("series in a plot")
        << QByteArray("y = SgAxe:new('y', Y_AXE, HORIZONTAL, false) plot = SgPlotArea:new(Graphic, 'plot', l, r, b, t, depth, y, true) "
                      "wells = SglWellSymbolSeries:new('wells', points(), true) plot:addSeries(wells, y, true) "
                      "ihcs = SglIhcSymbolSeries:new('ihcs', points(), true) plot:addSeries(ihcs, y, true) "
                      "hist = SglLitoHistSeries:new('hist', points(), HIST_BEGIN, true) plot:addSeries(hist, y, true) "
                      "filler = SglLitoLineSeriesFiller:new('filler', depth, nil, y, nil, y, 5) plot:addXYObject(filler, y, false)")
        << QByteArray("wells:setVisible(false) wells:setLevel(2) ihcs:setNameExt('x') ihcs:style():pen():setWidth(0.4) "
                      "hist:setLevel(5) hist:style():brush():setFillStyle(FS_CROSS) filler:setLevel(3) filler:setVisible(false)")
        << "filler:setLevel(3)\n";
}

// A script changes well-log objects; their saved change text, replayed on the same objects built
// afresh, saves the same text again.
void TstSglLuaModule::changeTextReplays()
{
    QFETCH(QByteArray, layout);
    QFETCH(QByteArray, changes);
    QFETCH(QString, line);
    std::string text;
    {
        SglLuaState first;
        QCOMPARE(first.run(kSglLuaPrelude), QString());
        QCOMPARE(first.run(layout), QString());
        first.graphic->clearChanges();
        QCOMPARE(first.run(changes), QString());
        text = first.graphic->saveChangesToString();
        QVERIFY2(QString::fromStdString(text).contains(line), text.c_str());
    }
    SglLuaState second;
    QCOMPARE(second.run(kSglLuaPrelude), QString());
    QCOMPARE(second.run(layout), QString());
    second.graphic->clearChanges();
    QCOMPARE(second.run(QByteArray::fromStdString(text)), QString());
    QCOMPARE(QString::fromStdString(second.graphic->saveChangesToString()), QString::fromStdString(text));
}

// Templates get the well-log classes after the Sg module, without the file writer and with the
// checked cast.
void TstSglLuaModule::templateProfile()
{
    SglLuaState state(true);
    QCOMPARE(state.run(kSglLuaPrelude), QString());
    QCOMPARE(state.run("local m = SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth, column()) "
                       "return IHC_INTERLEAVED, tolua.cast(m, 'SglMultiColArea') == m, "
                       "SglLogAxeArea.saveChangesToFile, tolua.takeownership"),
             QStringLiteral("2, true, nil, nil"));
    QVERIFY(state.run("tolua.cast(SglAgeBarArea:new(Graphic, 'g', l, r, b, t, depth), 'SglMarkerArea')")
                .contains(QLatin1String("is no 'SglMarkerArea'")));
    QVERIFY(state.run("SglMarkerArea:new(Graphic, 'm', l, r, b, t, depth):columnData(4)")
                .contains(QLatin1String("error in function 'columnData'")));
}

QTEST_MAIN(TstSglLuaModule)
#include "tst_sglLuaModule.moc"
