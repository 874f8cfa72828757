// Lua-table data sources: the checks of their tables, their answers (on success and when the
// table's function fails), and the Lua functions of the data sources and the spline
// interpolator as a template sees them.
#include "sgTemplateRun.h"

#include <sgItemDataSrc.h>
#include <sgLuaDataSrc.h>
#include <sgLuaItemDataSrc.h>
#include <sgPointDataSrc.h>

#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A point source table with every required field; extra is put inside the constructor.
QByteArray sgLuaSrcPoints(const QByteArray &extra)
{
    // The defaults come first so that a key repeated in extra replaces them, as "values = 'x'"
    // must do for its row to fail. Every default ends in a comma, so extra may be empty. The table
    // stays in the global t, which lets a test read t.current or change the table after the source
    // is made.
    return "t = {name = 'gr', unitx = 'm', unity = 'API',\n"
           "  domain = function(self) return 100, 200 end,\n"
           "  range = function(self) return 0, 150 end,\n"
           "  setCurrentDomain = function(self, min, max) self.current = min and (min .. '-' .. max) or 'all' end,\n"
           "  currentDomainLimits = function(self) return true, 0, 4 end,\n"
           "  values = function(self, i) return true, 100 + 25 * i, 10 * i end,\n"
           + extra + "}\nsource = SgLuaDataSrc.new(t)\n";
}

// An item source table whose numpoints is left out, so extra has to give it; an empty extra makes
// the constructor refuse the table. Sample 1 is the invalid one but still returns a value: i = 1
// gives false and 20, i = 2 gives true and 30.
QByteArray sgLuaSrcItems(const QByteArray &extra)
{
    return "source = SgLuaItemDataSrc.new{name = 'shares', unity = '%',\n"
           "  range = function(self) return 10, 50 end,\n"
           "  values = function(self, i) return i ~= 1, 10 * (i + 1) end,\n"
           + extra + "}\n";
}

bool sgLuaSrcEndsWith(const std::string &text, const std::string &end)
{
    // The length is compared first because size() is unsigned: with a text shorter than end the
    // subtraction would wrap to a huge position and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

// A slot whose name ends in _data fills the table of rows for the slot of the same name, which
// then runs once per row. Each test function builds its own SgTemplateRun, so globals, reported
// errors and a stopped environment don't carry over from one row to the next.
class TstSgLuaDataSrc : public QObject
{
    Q_OBJECT

private slots:
    void tablesAreChecked_data();
    void tablesAreChecked();
    void flagsAreRead_data();
    void flagsAreRead();
    void pointSourceAsksLua();
    void limitsFollowLuaTruth_data();
    void limitsFollowLuaTruth();
    void reversedLimitsComeLowestFirst_data();
    void reversedLimitsComeLowestFirst();
    void itemSourceAsksLua();
    void functionsAreLookedUpEachTime();
    void failingFunctionsGiveFallbacks();
    void runawayFunctionStopsTheEnvironment_data();
    void runawayFunctionStopsTheEnvironment();
    void blocksAnswerAsEachSample_data();
    void blocksAnswerAsEachSample();
    void luaApiOfSources();
};

void TstSgLuaDataSrc::tablesAreChecked_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("number") << QByteArray("SgLuaDataSrc.new(5)") << QStringLiteral("Invalid parameter. Expecting table.");
    QTest::newRow("items from a number") << QByteArray("SgLuaItemDataSrc.new('x')")
                                         << QStringLiteral("Invalid parameter. Expecting table.");
    // Both unitx and values are absent here, and the message has to name unitx: the row pins the
    // order in which fields are checked, not just that they are. print stands in wherever a
    // function is required but never called.
    QTest::newRow("no unitx before no values")
        << QByteArray("SgLuaDataSrc.new{name = 'n', unity = 'u', domain = print, range = print,\n"
                      "  setCurrentDomain = print, currentDomainLimits = print}")
        << QStringLiteral("Campo nao encontrado: unitx");
    // Lua would turn 5 into a text on request, but name must really be a string. The optional
    // unitz is looser: pointSourceAsksLua gives it 7 and reads back "7".
    QTest::newRow("name a number") << QByteArray("SgLuaDataSrc.new{name = 5, unitx = 'm'}")
                                   << QStringLiteral("Campo possui tipo invalido: name");
    QTest::newRow("values a string") << sgLuaSrcPoints("values = 'x'") << QStringLiteral("Campo possui tipo invalido: values");
    // A non-zero hasz makes zrange and zvalue required, in that order. This row stops at the
    // first, the next one supplies zrange and so reaches the second.
    QTest::newRow("z without zrange") << sgLuaSrcPoints("hasz = 1") << QStringLiteral("Campo nao encontrado: zrange");
    QTest::newRow("z without zvalue") << sgLuaSrcPoints("hasz = 1, zrange = print")
                                      << QStringLiteral("Campo nao encontrado: zvalue");
    QTest::newRow("no numpoints") << sgLuaSrcItems("") << QStringLiteral("Campo nao encontrado: numpoints");
    QTest::newRow("numpoints a string") << sgLuaSrcItems("numpoints = '4'")
                                        << QStringLiteral("Campo possui tipo invalido: numpoints");
    // numpoints is cut to a whole number before it is tested, so 0.9 becomes 0 and is refused as a
    // value, not as a type. The same cut turns 4.9 into 4 items in itemSourceAsksLua.
    QTest::newRow("no items") << sgLuaSrcItems("numpoints = 0.9") << QStringLiteral("Campo possui valor invalido: numpoints");
    QTest::newRow("negative items") << sgLuaSrcItems("numpoints = -3")
                                    << QStringLiteral("Campo possui valor invalido: numpoints");
    QTest::newRow("titles without title") << sgLuaSrcItems("numpoints = 3, titles = 1")
                                          << QStringLiteral("Campo nao encontrado: title");
    // An __index function that raises counts as an absent field. Its own text 'no' must not come
    // out; the message names the first field looked up, name.
    QTest::newRow("failing index") << QByteArray("SgLuaDataSrc.new(setmetatable({}, {__index = function() error('no') end}))")
                                   << QStringLiteral("Campo nao encontrado: name");
}

// A refused table is a Lua error at the line of the call; nothing is made.
void TstSgLuaDataSrc::tablesAreChecked()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, message);
    SgTemplateRun run;
    std::string error;
    QVERIFY(!run.run("\n" + code, &error));
    // Only the end of the error is compared, because the text before it holds the position, which
    // depends on the temporary folder.
    QVERIFY2(sgLuaSrcEndsWith(error, ": " + message.toStdString()), error.c_str());
    // The template by its whole path, however long the temporary folder's is.
    const std::string path = QFile::encodeName(run.folder.filePath("template.lua")).toStdString();
    QVERIFY2(error.find(":\n" + path + ":") != std::string::npos, error.c_str());
    // The rows built by the two helpers assign source on the line of the failing call. The error
    // leaves that assignment undone, so the global must still be nil.
    lua_getglobal(run.state(), "source");
    QVERIFY(lua_isnil(run.state(), -1));
    lua_pop(run.state(), 1);
}

void TstSgLuaDataSrc::flagsAreRead_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("hasZ");
    QTest::newRow("defaults") << QByteArray() << true << false;
    QTest::newRow("ordered 0") << QByteArray("ordered = 0") << false << false;
    // Flags go through a whole number: 0.5 becomes 0 and so means false.
    QTest::newRow("ordered 0.5") << QByteArray("ordered = 0.5") << false << false;
    // A boolean isn't taken as a number, so the flag keeps its default. That is why ordered =
    // false leaves the source sorted, and why hasz = true below leaves it without z and asks for
    // neither zrange nor zvalue. The text '0' does convert, and switches ordered off.
    QTest::newRow("ordered false") << QByteArray("ordered = false") << true << false;
    QTest::newRow("ordered '0'") << QByteArray("ordered = '0'") << false << false;
    QTest::newRow("hasz true") << QByteArray("hasz = true") << true << false;
    QTest::newRow("hasz 2") << QByteArray("hasz = 2, zrange = print, zvalue = print") << true << true;
}

void TstSgLuaDataSrc::flagsAreRead()
{
    QFETCH(QByteArray, extra);
    QFETCH(bool, ordered);
    QFETCH(bool, hasZ);
    SgTemplateRun run;
    std::string error;
    QVERIFY2(run.run(sgLuaSrcPoints(extra), &error), error.c_str());
    auto *source = run.global<SgPointDataSrc>("source");
    QVERIFY(source);
    QCOMPARE(source->className(), "SgLuaDataSrc");
    QCOMPARE(source->sorted(), ordered);
    QCOMPARE(source->hasZ(), hasZ);
    // The pointer from run.global is the test's to delete. This is done while run, and with it the
    // Lua state that holds the source's table, still exists.
    delete source;
}

void TstSgLuaDataSrc::pointSourceAsksLua()
{
    SgTemplateRun run;
    std::string error;
    QVERIFY2(run.run(sgLuaSrcPoints("hasz = 1, unitz = 7, zrange = function() return -1, 1 end,\n"
                                    "zvalue = function(self, i) return i < 3, i / 2 end"),
                     &error),
             error.c_str());
    auto *source = run.global<SgPointDataSrc>("source");
    QVERIFY(source);
    QCOMPARE(source->name(), std::string("gr"));
    QCOMPARE(source->unitX(), std::string("m"));
    QCOMPARE(source->unitY(), std::string("API"));
    QCOMPARE(source->unitZ(), std::string("7"));
    QVERIFY(!source->sendsDataEvents());
    double min = 0, max = 0;
    QVERIFY(source->domain(&min, &max));
    QCOMPARE(min, 100.0);
    QCOMPARE(max, 200.0);
    QVERIFY(source->range(&min, &max));
    QCOMPARE(max, 150.0);
    QVERIFY(source->zRange(&min, &max));
    QCOMPARE(min, -1.0);
    int first = -1, last = -1;
    QVERIFY(source->currentDomainLimits(&first, &last));
    QCOMPARE(first, 0);
    QCOMPARE(last, 4);
    double x = 0, y = 0, z = 0;
    // Sample 3 of the helper's table: x = 100 + 25 * 3 = 175 and y = 10 * 3 = 30.
    QVERIFY(source->values(3, &x, &y));
    QCOMPARE(x, 175.0);
    QCOMPARE(y, 30.0);
    // The table's zvalue answers i < 3 and i / 2. Sample 2 gives true and 1; sample 4 gives false,
    // yet its 2 is still written to z.
    QVERIFY(source->zValue(2, &z));
    QCOMPARE(z, 1.0);
    QVERIFY(!source->zValue(4, &z));
    QCOMPARE(z, 2.0);
    // The table's function sees what the toolkit asked.
    lua_State *L = run.state();
    // The Lua function joins its two arguments with '-' when min is given and stores 'all' when
    // min is nil. The call without arguments further down must therefore pass no limits at all,
    // rather than zeros, which would store '0-0'.
    source->setCurrentDomain(120, 180);
    QVERIFY(luaL_dostring(L, "return t.current") == 0);
    // The text is copied into a QString before the pop, since the pointer from lua_tostring is
    // only good while the value stays on the stack.
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("120-180"));
    lua_pop(L, 1);
    source->setCurrentDomain();
    QVERIFY(luaL_dostring(L, "return t.current") == 0);
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("all"));
    lua_pop(L, 1);
    source->setEnabled(false);
    QVERIFY(!source->enabled());
    QVERIFY(run.errors.empty());
    delete source;
    // Every question put to the source has to leave the Lua stack as it found it. A value left
    // behind per call would pile up over thousands of samples.
    QCOMPARE(lua_gettop(L), 0);
}

void TstSgLuaDataSrc::limitsFollowLuaTruth_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("true") << QByteArray("true, 2, 5") << true << 2 << 5;
    // Zero is true in Lua, unlike in C++, so this answer is valid. The limits are cut towards
    // zero: 2.9 becomes 2 and 5.1 becomes 5.
    QTest::newRow("number") << QByteArray("0, 2.9, 5.1") << true << 2 << 5;
    // The answer and the limits are independent: an answer of nil makes the call return false, but
    // 2 and 5 are still handed over.
    QTest::newRow("nil") << QByteArray("nil, 2, 5") << false << 2 << 5;
    // False says "no samples" as nil does: the consumer walks nothing.
    QTest::newRow("false") << QByteArray("false, 2, 5") << false << 2 << 5;
    // A function that returns nothing doesn't count as failing. The absent answer reads as false
    // and the absent limits as 0, whereas a function that raises leaves the caller's limits
    // untouched, as failingFunctionsGiveFallbacks shows.
    QTest::newRow("nothing") << QByteArray("") << false << 0 << 0;
    // A script indexes its tables from 0: the limits stay where there can be samples.
    QTest::newRow("every index") << QByteArray("true, -1e300, 1e300") << true << -1 << (1 << 30);
    // A valid answer may hold no samples. The lower bound is -1 and not 0 so that 0 to -1 survives
    // as an empty walk; raising the -1 to 0 would turn it into one sample.
    QTest::newRow("empty") << QByteArray("true, 0, -1") << true << 0 << -1;
    // Neither NaN nor infinity has an int value, and converting them directly is undefined in C++.
    // NaN has to come out as 0 and infinity as the upper bound, 1 << 30.
    QTest::newRow("NaN and infinities") << QByteArray("true, 0/0, 1/0") << true << 0 << (1 << 30);
}

void TstSgLuaDataSrc::limitsFollowLuaTruth()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, valid);
    QFETCH(int, first);
    QFETCH(int, last);
    SgTemplateRun run;
    std::string error;
    // currentDomainLimits is built around the row's answer, while values answers nil with 1 and 2
    // to show that samples follow the same rule as limits.
    QVERIFY2(run.run("source = SgLuaDataSrc.new{name = 'n', unitx = 'm', unity = 'u', domain = print, range = print,\n"
                     "  setCurrentDomain = print, values = function(self, i) return nil, 1, 2 end,\n"
                     "  currentDomainLimits = function(self) return "
                         + answer + " end}",
                     &error),
             error.c_str());
    auto *source = run.global<SgPointDataSrc>("source");
    int f = 0, l = 0;
    QCOMPARE(source->currentDomainLimits(&f, &l), valid);
    QCOMPARE(f, first);
    QCOMPARE(l, last);
    // An invalid sample still hands over its values.
    double x = 0, y = 0;
    QVERIFY(!source->values(0, &x, &y));
    QCOMPARE(x, 1.0);
    QCOMPARE(y, 2.0);
    delete source;
}

void TstSgLuaDataSrc::reversedLimitsComeLowestFirst_data()
{
    QTest::addColumn<QByteArray>("code");
    // This text picks the method to ask in the test: "items" fetches the source as an item source,
    // the others name a method of a point source.
    QTest::addColumn<QString>("limits");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // A script may give its ends in its rows' order; axes and fills read the lowest first.
    QTest::newRow("domain") << sgLuaSrcPoints("domain = function(self) return 200, 100 end") << "domain" << 100.0 << 200.0;
    QTest::newRow("range") << sgLuaSrcPoints("range = function(self) return 150, -5 end") << "range" << -5.0 << 150.0;
    QTest::newRow("z range") << sgLuaSrcPoints("hasz = 1, zrange = function() return 1, -1 end,\n"
                                               "zvalue = function(self, i) return true, i end")
                             << "zrange" << -1.0 << 1.0;
    QTest::newRow("item range") << sgLuaSrcItems("numpoints = 3, range = function(self) return 50, 10 end") << "items"
                                << 10.0 << 50.0;
    // Ends that are already lowest first must stay as they are, so an unconditional swap would
    // fail here.
    QTest::newRow("in order") << sgLuaSrcPoints("") << "domain" << 100.0 << 200.0;
}

void TstSgLuaDataSrc::reversedLimitsComeLowestFirst()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, limits);
    QFETCH(double, low);
    QFETCH(double, high);
    SgTemplateRun run;
    std::string error;
    QVERIFY2(run.run(code, &error), error.c_str());
    double min = 0, max = 0;
    if (limits == QLatin1String("items")) {
        auto *source = run.global<SgLuaItemDataSrc>("source");
        QVERIFY(source);
        source->range(&min, &max);
    } else {
        auto *source = run.global<SgPointDataSrc>("source");
        QVERIFY(source);
        if (limits == QLatin1String("domain"))
            QVERIFY(source->domain(&min, &max));
        else if (limits == QLatin1String("range"))
            QVERIFY(source->range(&min, &max));
        else
            QVERIFY(source->zRange(&min, &max));
    }
    QCOMPARE(min, low);
    QCOMPARE(max, high);
}

void TstSgLuaDataSrc::itemSourceAsksLua()
{
    SgTemplateRun run;
    std::string error;
    // The title function raises when called. As titles isn't set, title(2) must return an empty
    // text without calling it, and the check that run.errors is empty proves that no such error
    // was reported.
    QVERIFY2(run.run(sgLuaSrcItems("numpoints = 4.9, title = function() error('not asked') end"), &error), error.c_str());
    auto *source = run.global<SgLuaItemDataSrc>("source");
    QVERIFY(source);
    QCOMPARE(source->className(), "SgLuaItemDataSrc");
    QCOMPARE(source->numItems(), 4);
    QCOMPARE(source->unitY(), std::string("%"));
    QVERIFY(!source->hasTitles());
    QCOMPARE(source->title(2), std::string());
    double value = 0;
    // Sample 2 is valid with 10 * (2 + 1) = 30. Sample 1 is the table's invalid one, and its 20 is
    // still written.
    QVERIFY(source->values(2, &value));
    QCOMPARE(value, 30.0);
    QVERIFY(!source->values(1, &value));
    QCOMPARE(value, 20.0);
    double min = 0, max = 0;
    QVERIFY(source->range(&min, &max));
    QCOMPARE(min, 10.0);
    QVERIFY(run.errors.empty());
    delete source;

    // With titles set the function is asked. A string is used as it is, the number 7 becomes "7",
    // and a table has no text, so the title is empty.
    QVERIFY2(run.run(sgLuaSrcItems("numpoints = 3, titles = 1, title = function(self, i)\n"
                                   "  if i == 0 then return 'sand' elseif i == 1 then return 7 else return {} end end"),
                     &error),
             error.c_str());
    source = run.global<SgLuaItemDataSrc>("source");
    QVERIFY(source->hasTitles());
    QCOMPARE(source->title(0), std::string("sand"));
    QCOMPARE(source->title(1), std::string("7"));
    QCOMPARE(source->title(2), std::string());
    delete source;
}

// Functions are looked up at every call; texts and flags are copied once.
void TstSgLuaDataSrc::functionsAreLookedUpEachTime()
{
    SgTemplateRun run;
    std::string error;
    QVERIFY2(run.run("t = {name = 'first', unitx = 'm', unity = 'u', domain = print, setCurrentDomain = print,\n"
                     "  currentDomainLimits = print, values = print, range = function() return 1, 2 end}\n"
                     "source = SgLuaDataSrc.new(t)\n",
                     &error),
             error.c_str());
    auto *source = run.global<SgPointDataSrc>("source");
    double min = 0, max = 0;
    source->range(&min, &max);
    QCOMPARE(max, 2.0);
    // The table is changed behind the source's back. The next range call must find the new
    // function and give 3 and 4, while the name copied at construction stays 'first'.
    QVERIFY(luaL_dostring(run.state(), "t.range = function() return 3, 4 end t.name = 'second'") == 0);
    source->range(&min, &max);
    QCOMPARE(min, 3.0);
    QCOMPARE(max, 4.0);
    QCOMPARE(source->name(), std::string("first"));
    // The source keeps its table when the script lets go of it.
    QVERIFY(luaL_dostring(run.state(), "t = nil") == 0);
    // With t gone the source holds the last reference to the table. A full collection would free
    // it otherwise, and the range call below would have nothing to look in.
    lua_gc(run.state(), LUA_GCCOLLECT, 0);
    source->range(&min, &max);
    QCOMPARE(max, 4.0);
    delete source;
}

void TstSgLuaDataSrc::failingFunctionsGiveFallbacks()
{
    SgTemplateRun run;
    std::string error;
    // values has to be a function when the source is made, or the constructor would refuse the
    // table. The last line of the template then replaces it by 5, so the failure comes at the
    // call, as "attempt to call".
    QVERIFY2(run.run("t = {name = 'n', unitx = 'm', unity = 'u',\n"
                     "  domain = function() error('domain broke') end,\n"
                     "  range = function() error('range broke') end,\n"
                     "  setCurrentDomain = function() error('current broke') end,\n"
                     "  currentDomainLimits = function() error('limits broke') end,\n"
                     "  values = print}\n"
                     "source = SgLuaDataSrc.new(t)\n"
                     "t.values = 5\n",
                     &error),
             error.c_str());
    auto *source = run.global<SgPointDataSrc>("source");
    QVERIFY(source);
    // The start values are ones that no function here returns, so finding them again proves that a
    // failed call writes nothing. The fallback answer differs by method: range still returns true,
    // domain and currentDomainLimits return false.
    double min = -7, max = 7;
    QVERIFY(source->range(&min, &max));
    QCOMPARE(min, -7.0);
    QCOMPARE(max, 7.0);
    QCOMPARE(run.errors.size(), size_t(1));
    // Searching backwards from position 0 can only match at the start, so this checks a prefix.
    // The 2 is Lua's status for a runtime error, and the range function stands on the template's
    // third line.
    QVERIFY2(run.errors[0].rfind("SgLuaEnv::callFunction - Erro 2 :\n", 0) == 0, run.errors[0].c_str());
    QVERIFY2(sgLuaSrcEndsWith(run.errors[0], "template.lua:3: range broke"), run.errors[0].c_str());
    QCOMPARE(run.graphic->luaEnv()->message, run.errors[0]);
    QVERIFY(!source->domain(&min, &max));
    QCOMPARE(min, -7.0);
    int first = 3, last = 4;
    QVERIFY(!source->currentDomainLimits(&first, &last));
    QCOMPARE(first, 3);
    source->setCurrentDomain();
    double x = 9, y = 9;
    QVERIFY(!source->values(0, &x, &y));
    QCOMPARE(x, 9.0);
    // One report for each failed call, in the order of the calls: range, domain,
    // currentDomainLimits, setCurrentDomain, values. The last is therefore at index 4.
    QCOMPARE(run.errors.size(), size_t(5));
    QVERIFY2(QString::fromStdString(run.errors[4]).contains(QStringLiteral("attempt to call")), run.errors[4].c_str());
    QCOMPARE(lua_gettop(run.state()), 0);
    delete source;
}

void TstSgLuaDataSrc::runawayFunctionStopsTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // The instruction limit arrives as an ordinary runtime error, status 2; the memory cap in the
    // next row has Lua's own status for failed allocation, 4.
    QTest::newRow("endless") << QByteArray("while true do end") << 2 << QStringLiteral("limite de 20000000 instruções");
    // The string doubles each round, so 26 rounds would reach 2^26 bytes, which is 64 MB. The
    // memory cap is hit long before the instruction limit could be.
    QTest::newRow("growing") << QByteArray("local s = 'x' while true do s = s .. s end") << 4
                             << QStringLiteral("limite de memória de 64 MB");
}

// A function stopped by the budget or the memory cap is reported once; the environment then
// answers every later question with the fallbacks at once instead of running into the limit
// once per sample.
void TstSgLuaDataSrc::runawayFunctionStopsTheEnvironment()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, text);
    SgTemplateRun run;
    std::string error;
    QVERIFY2(run.run("source = SgLuaDataSrc.new{name = 'n', unitx = '', unity = '', domain = print, range = print,\n"
                     "  setCurrentDomain = print, currentDomainLimits = function() return true, 0, 99 end,\n"
                     "  values = function(self, i) "
                         + body + " end}\n",
                     &error),
             error.c_str());
    auto *source = run.global<SgPointDataSrc>("source");
    QVERIFY(source);
    double x = 0, y = 0;
    QVERIFY(!source->values(0, &x, &y));
    QCOMPARE(run.errors.size(), size_t(1));
    const std::string prefix = "SgLuaEnv::callFunction - Erro " + std::to_string(status) + " :\n";
    QVERIFY2(run.errors[0].rfind(prefix, 0) == 0, run.errors[0].c_str());
    QVERIFY2(QString::fromStdString(run.errors[0]).contains(text), run.errors[0].c_str());
    // These samples would each run into the limit again if the function were still called. They
    // must fail without adding a report.
    for (int i = 1; i < 100; ++i)
        QVERIFY(!source->values(i, &x, &y));
    int first = 0, last = 0;
    // This function is harmless and would answer true, 0, 99. Its false shows that the stop covers
    // the whole environment and not just the function that ran away.
    QVERIFY(!source->currentDomainLimits(&first, &last));
    QCOMPARE(run.errors.size(), size_t(1));
    QCOMPARE(run.graphic->luaEnv()->message, run.errors[0]);
    QCOMPARE(lua_gettop(run.state()), 0);
    delete source;
}

void TstSgLuaDataSrc::blocksAnswerAsEachSample_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::newRow("plain") << QByteArray("function(self, i) return true, 2 * i, i % 3 end") << QByteArray() << 0 << 1
                           << 1000;
    QTest::newRow("truth and conversions")
        << QByteArray("function(self, i) if i % 4 == 0 then return nil, '1.5', nil end\n"
                      "  if i % 4 == 1 then return false, 'x', {} end\n"
                      "  if i % 4 == 2 then return 0, ' 2e1 ', '0x10' end return 'yes', i end")
        << QByteArray() << 3 << 2 << 200;
    // The indexes are 1, 4, 7, 10 and so on. The function raises at 10, 31, 52 and every seventh
    // sample from there, which makes 21 reports among the 150 samples, with good samples in
    // between.
    QTest::newRow("raising at some samples")
        << QByteArray("function(self, i) if i % 7 == 3 then error('bad ' .. i) end return true, i, -i end")
        << QByteArray() << 1 << 3 << 150;
    // Sample 20 replaces the function while it is running and still answers true, 20, 20. Samples
    // 21 to 99 then find a number and fail one by one, giving 79 reports.
    QTest::newRow("replaced by a number")
        << QByteArray("function(self, i) if i == 20 then self.values = 5 end return true, i, i end") << QByteArray()
        << 0 << 1 << 100;
    // Sample 70 still comes from the old function; sample 71 must give -71 and 71. A block that
    // looked the function up once and kept it would give 71 and 71.
    QTest::newRow("replaced by another function")
        << QByteArray("function(self, i) if i == 70 then self.values = function(s, j) return true, -j, j end end\n"
                      "  return true, i, i end")
        << QByteArray() << 0 << 1 << 130;
    // Assigning nil leaves the table without a values field of its own, so the function is found
    // through __index alone. A raw lookup would miss it, both in the constructor's check and at
    // each sample.
    QTest::newRow("found through a metatable")
        << QByteArray("nil")
        << QByteArray("setmetatable(t, {__index = {values = function(self, i) return i % 2 == 0, i, 1 end}})") << 5
        << 1 << 80;
}

// A block of samples gives what values gives sample by sample: the answers, the failures and
// their reports (a failing sample is told once and the next ones are still asked), whether the
// table's function stays, changes or comes through a metamethod.
void TstSgLuaDataSrc::blocksAnswerAsEachSample()
{
    QFETCH(QByteArray, values);
    QFETCH(QByteArray, setup);
    QFETCH(int, first);
    QFETCH(int, step);
    QFETCH(int, count);
    SgTemplateRun run;
    std::string error;
    // make is called twice so that the two sources have separate tables. Some rows overwrite
    // self.values on the way, and with a shared table the first walk would change what the second
    // one finds.
    QVERIFY2(run.run("function make() local t = {name = 'n', unitx = '', unity = '', domain = print, range = print,\n"
                     "  setCurrentDomain = print, currentDomainLimits = print}\n"
                     "  t.values = " + values + "\n" + setup + "\n"
                     "  return SgLuaDataSrc.new(t) end\n"
                     "one, block = make(), make()\n",
                     &error),
             error.c_str());
    auto *one = run.global<SgPointDataSrc>("one");
    auto *block = run.global<SgPointDataSrc>("block");
    QVERIFY(one && block);
    std::vector<double> x(size_t(count), 7), y(size_t(count), 7);
    std::vector<char> valid(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        // A failing sample leaves its outputs alone, so here it ends as 0. The block's arrays
        // start at 7 instead, which means blockValues has to write the 0 itself for the comparison
        // to hold.
        x[size_t(k)] = y[size_t(k)] = 0;
        valid[size_t(k)] = one->values(first + k * step, &x[size_t(k)], &y[size_t(k)]);
    }
    const std::vector<std::string> oneErrors = run.errors;
    // The reports of the single calls are set aside and the list emptied, so that the block's
    // reports can be compared alone, in number, text and order.
    run.errors.clear();
    std::vector<double> bx(size_t(count), 7), by(size_t(count), 7);
    // A plain bool array is used because std::vector<bool> packs its bits and has no bool pointer
    // to hand out.
    std::unique_ptr<bool[]> bvalid(new bool[size_t(count)]);
    // Entry k of the arrays is sample first + k * step, as in the loop above. Failed samples count
    // too: the result is the full count.
    QCOMPARE(block->blockValues(first, step, count, bx.data(), by.data(), bvalid.get()), count);
    for (int k = 0; k < count; ++k) {
        QCOMPARE(bx[size_t(k)], x[size_t(k)]);
        QCOMPARE(by[size_t(k)], y[size_t(k)]);
        QCOMPARE(bvalid[size_t(k)], bool(valid[size_t(k)]));
    }
    QCOMPARE(run.errors, oneErrors);
    QCOMPARE(lua_gettop(run.state()), 0);
    delete one;
    delete block;
}

// The data-source functions as a template calls them.
void TstSgLuaDataSrc::luaApiOfSources()
{
    SgTemplateRun run;
    std::string error;
    // Sample 2.7 is cut to 2, giving 150 and 20. The spline puts 20 steps between neighbouring
    // points, so limits 0 to 2 become 0 to 40 and sample 10 lies at x = 0.5. Through 0, 1, 0 a
    // natural cubic spline has second derivative -3 at the middle point, so y = 0.5 + 3 / 16 =
    // 0.6875. For item sources the index serves as x, hence the domain 0 to 2 for three items.
    const QByteArray code =
        sgLuaSrcPoints("") +
        "assert(source:name() == 'gr' and source:className() == 'SgLuaDataSrc')\n"
        "assert(source:unitX() == 'm' and source:unitY() == 'API' and source:unitZ() == '')\n"
        "local a, b = source:domain(0, 0) assert(a == 100 and b == 200)\n"
        "a, b = source:range(0, 0) assert(a == 0 and b == 150)\n"
        "a, b = source:currentDomainLimits(0, 0) assert(a == 0 and b == 4)\n"
        "local ok, x, y = source:values(2.7, 0, 0) assert(ok and x == 150 and y == 20)\n"
        "assert(source:enabled()) source:setEnabled(false) assert(not source:enabled())\n"
        "assert(not source:hasZ())\n"
        "source:setCurrentDomain() \n"
        "source:setCurrentDomain(1, 2)\n"
        "local fine, message = pcall(function() source:setCurrentDomain(1) end)\n"
        "assert(not fine and message:find(\"argument #3 is '[no object]'; 'number' expected\", 1, true), message)\n"
        "fine, message = pcall(function() source.values(nil, 1, 0, 0) end)\n"
        "assert(not fine and message:find(\"invalid 'self' in function 'values'\", 1, true), message)\n"
        // The spline through the points of another source.
        "points = SgLuaDataSrc.new{name = 'p', unitx = '', unity = '', domain = print, range = print,\n"
        "  setCurrentDomain = function() end, currentDomainLimits = function() return true, 0, 2 end,\n"
        "  values = function(self, i) return true, i, i == 1 and 1 or 0 end}\n"
        "local spline = SgSplineInterpolator:new('spline', points)\n"
        "assert(spline:className() == 'SgSplineInterpolator' and spline:name() == 'spline')\n"
        "a, b = spline:currentDomainLimits(0, 0) assert(a == 0 and b == 40)\n"
        "ok, x, y = spline:values(10, 0, 0) assert(ok and math.abs(x - 0.5) < 1e-9 and math.abs(y - 0.6875) < 1e-9, y)\n"
        "a, b = spline:range(0, 0) assert(math.abs(a) < 1e-9 and math.abs(b - 1) < 1e-9)\n"
        "spline:delete()\n"
        "assert(not pcall(function() return spline:name() end))\n"
        // Item sources: the item form of values, two results; the point form through SgDataSrc.
        "items = SgLuaItemDataSrc.new{name = 'i', unity = '%', numpoints = 3, range = function() return 0, 9 end,\n"
        "  values = function(self, i) return true, 3 * i end}\n"
        "assert(select('#', items:values(2, 0)) == 2)\n"
        "ok, x = items:values(2, 0) assert(ok and x == 6)\n"
        "assert(items:numItems() == 3 and not items:hasTitles() and items:title(0) == '')\n"
        "a, b = items:domain(0, 0) assert(a == 0 and b == 2)\n"
        "a, b = items:currentDomainLimits(0, 0) assert(a == 0 and b == 2)\n"
        "assert(items:unitX() == '' and items:unitY() == '%')\n"
        "ok, x, y = SgDataSrc.values(items, 1, 0, 0) assert(ok and x == 1 and y == 3)\n"
        "fine, message = pcall(function() SgSplineInterpolator:new('s', items) end)\n"
        "assert(not fine and message:find('no point source', 1, true), message)\n"
        "items:delete()\n"
        "assert(not pcall(function() return items:numItems() end))\n";
    // The template checks texts with string methods.
    run.stringLibrary = true;
    QVERIFY2(run.run(code, &error), error.c_str());
    QVERIFY(run.errors.empty());
    // The template has already deleted spline and items with their delete function, so just these
    // two are left to the test. The spline went before points, the source it was built on.
    delete run.global<SgPointDataSrc>("source");
    delete run.global<SgPointDataSrc>("points");
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// after the class; the Q_OBJECT members would be undefined at link time otherwise.
QTEST_MAIN(TstSgLuaDataSrc)
#include "tst_sgLuaDataSrc.moc"
