// The Lua environment of a scripted graphic: what a template finds in its state, the redirected
// print and "_ALERT", the report texts, area visibility handlers, hostile templates (refused or
// stopped, the graphic usable afterwards) and a template run twice on one graphic.
#include "goldenImage.h"
#include "sgTemplateRun.h"

#include <sgArea.h>
#include <sgColorGradient.h>
#include <sgFixedGuideline.h>
#include <sgItemDataSrc.h>

#include <QTest>

#include <algorithm>
#include <string>

namespace {

// Adds exactly one guideline and nothing else, so hostileTemplatesAreRefused can tell from the
// guideline count that a template ran after a refused one.
const char sgLuaEnvGoodTemplate[] = "local g = CurrentGraphic\n"
                                    "SgFixedGuideline:new(g, g:leftGuideline(), 5)\n";

// A text shorter than the prefix compares unequal and gives false. Position 0 is valid even for an
// empty text, so compare cannot throw here.
bool sgLuaEnvStartsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A chunk compiled by Lua itself and dumped, as luac writes it.
int sgLuaEnvDumpWriter(lua_State *, const void *p, size_t size, void *out)
{
    // lua_dump hands the chunk over in several pieces, so each one is appended. The explicit size
    // matters because bytecode holds zero bytes, at which a plain C string would end.
    static_cast<QByteArray *>(out)->append(static_cast<const char *>(p), int(size));
    // Any result other than 0 makes lua_dump stop and leaves the chunk cut short.
    return 0;
}

// Compiles in a throwaway state and never calls the function, so "x = 1" sets nothing here. Code
// that does not compile gives an empty array.
QByteArray sgLuaEnvPrecompiled(const char *code)
{
    lua_State *L = luaL_newstate();
    QByteArray chunk;
    // A successful load leaves the compiled function on top of the stack, which is where lua_dump
    // takes it from. The bytes are copied into chunk, so they outlive the state closed below.
    if (luaL_loadstring(L, code) == 0)
        lua_dump(L, sgLuaEnvDumpWriter, &chunk);
    lua_close(L);
    return chunk;
}

} // namespace

// Every test builds its own SgTemplateRun, so graphics, prints and errors never carry over between
// tests or data rows. A slot ending in _data fills the table for the slot of the same name, which
// Qt Test then runs once per row. Many checks are asserts inside the Lua code: a failing one makes
// run() return false and its text reaches the test log through error.
class TstSgLuaEnv : public QObject
{
    Q_OBJECT

private slots:
    void printGoesToTheCallback_data();
    void printGoesToTheCallback();
    void alertKeepsItsText();
    void failuresAreReported_data();
    void failuresAreReported();
    void templatesHaveTheirLibrariesOnly();
    void graphicAndGradientGlobals();
    void nativeFunctionsIgnoreSelf();
    void visibilityHandlersRunOncePerChange();
    void hostileTemplatesAreRefused_data();
    void hostileTemplatesAreRefused();
    void quotedNameIsSavedSafely();
    void secondRunKeepsFirstSources();
};

void TstSgLuaEnv::printGoesToTheCallback_data()
{
    // QFETCH finds the columns by these names and types at run time, so a change here must be
    // repeated in the test function.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("printed");
    // Arguments are joined by tabs and closed by one line break; a trailing nil still counts as an
    // argument and is written out.
    QTest::newRow("values") << QByteArray("print('a', 1, nil)") << true << QStringLiteral("a\t1\tnil\n");
    QTest::newRow("nothing") << QByteArray("print()") << true << QStringLiteral("\n");
    QTest::newRow("objects") << QByteArray("print(CurrentGraphic == CurrentGraphic, 2.5)") << true
                             << QStringLiteral("true\t2.5\n");
    // The last column stays empty because the test does not compare it when nothing is recorded.
    QTest::newRow("no callback") << QByteArray("print('a', 1, nil)") << false << QString();
    QTest::newRow("chunk with results") << QByteArray("print('r') return 1, 2, 3") << true << QStringLiteral("r\n");
}

void TstSgLuaEnv::printGoesToTheCallback()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, recorded);
    QFETCH(QString, printed);
    SgTemplateRun run;
    // Has to be set before run(), since the row's print happens during it.
    run.printsRecorded = recorded;
    std::string error;
    QVERIFY2(run.run(code, &error), error.c_str());
    if (recorded) {
        // One print call makes one entry however many values it was given. The size is compared
        // first because a failed QCOMPARE leaves the function, so prints[0] is not read from an
        // empty list.
        QCOMPARE(run.prints.size(), size_t(1));
        QCOMPARE(QString::fromStdString(run.prints[0]), printed);
    } else {
        QVERIFY(run.prints.empty());
    }
    QVERIFY(run.errors.empty());
    // The host's stack must be empty again. The row "chunk with results" returns 1, 2, 3, which
    // would show here as 3 if the run left them behind.
    QCOMPARE(lua_gettop(run.state()), 0);
}

void TstSgLuaEnv::alertKeepsItsText()
{
    SgTemplateRun run;
    std::string error;
    QVERIFY2(run.run("_ALERT('x')", &error), error.c_str());
    // _ALERT writes to the environment's message only; the two checks below make sure it reaches
    // neither the error list nor the recorded prints.
    QCOMPARE(QString::fromStdString(run.graphic->luaEnv()->message), QStringLiteral("x"));
    QVERIFY(run.errors.empty());
    QVERIFY(run.prints.empty());
    // A tostring that gives no string fails the print in the template.
    QVERIFY(!run.run("tostring = function() return {} end print(1)", &error));
    QVERIFY2(error.find("`tostring' must return a string to `print'") != std::string::npos, error.c_str());
}

void TstSgLuaEnv::failuresAreReported_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("luaText");
    QTest::newRow("syntax") << QByteArray("local = 1") << QStringLiteral("expected near '='");
    QTest::newRow("run time") << QByteArray("\nerror('boom')") << QStringLiteral("template.lua:2: boom");
    // The colon call passes the class as argument 1 and CurrentGraphic as argument 2, so the nil
    // is reported as number 3.
    QTest::newRow("argument")
        << QByteArray("SgFixedGuideline:new(CurrentGraphic, nil, 5)")
        << QStringLiteral("template.lua:1: error in function 'new'.\n     argument #3 is 'nil'; 'value' expected.\n");
    QTest::newRow("precompiled") << sgLuaEnvPrecompiled("x = 1") << QStringLiteral("Código Lua pré-compilado recusado: ");
    // Lua's own file loader skips a first line that starts with '#', so looking at the first byte
    // of the file alone would miss the bytecode behind it.
    QTest::newRow("precompiled after #") << QByteArray("#!/usr/bin/lua\n") + sgLuaEnvPrecompiled("x = 1")
                                         << QStringLiteral("Código Lua pré-compilado recusado: ");
}

// Every failure of a template is reported with status 1 and its file, in the error text, the
// environment's message and the error callback alike.
void TstSgLuaEnv::failuresAreReported()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, luaText);
    SgTemplateRun run;
    // The file is written and run in two steps because the expected report starts with its path.
    const QString path = run.write(code);
    std::string error;
    QVERIFY(!run.runFile(path, &error));
    const std::string prefix = "LoadTemplate(" + QFile::encodeName(path).toStdString() + ") - Erro 1 :\n";
    QVERIFY2(sgLuaEnvStartsWith(error, prefix), error.c_str());
    // Cutting off the prefix relies on the check just above: substr throws when its start lies
    // beyond the end of the text.
    const QString lua = QString::fromStdString(error.substr(prefix.size()));
    // Run-time messages begin with a path that differs per run, so they are matched at their end.
    // The precompiled rows give only the beginning of their message and are matched there.
    QVERIFY2(lua.endsWith(luaText) || lua.startsWith(luaText), qPrintable(lua));
    QCOMPARE(run.graphic->luaEnv()->message, error);
    QCOMPARE(run.errors.size(), size_t(1));
    QCOMPARE(run.errors[0], error);
    // Nothing ran: x stays unset.
    lua_getglobal(run.state(), "x");
    QVERIFY(lua_isnil(run.state(), -1));
    lua_pop(run.state(), 1);
}

void TstSgLuaEnv::templatesHaveTheirLibrariesOnly()
{
    SgTemplateRun run;
    std::string error;
    // A missing template is a status-1 report too.
    const std::string missing = QFile::encodeName(run.folder.filePath("none.lua")).toStdString();
    // The file name is never written to the folder, so the run fails on opening it. The call goes
    // straight to the graphic, without the helper.
    QVERIFY(!run.graphic->runScript(missing, error));
    QVERIFY2(sgLuaEnvStartsWith(error, "LoadTemplate(" + missing + ") - Erro 1 :\ncannot open "), error.c_str());
    // Each name is also the assert's message, so a failure names the global that leaked in. The
    // checks that math, coroutine and SgColor are present keep an empty environment from passing.
    const QByteArray code = "for _, name in ipairs({'string', 'table', 'io', 'os', 'package', 'debug', 'dofile',\n"
                            "  'loadfile', 'loadstring', 'load', 'require', 'module', 'getfenv', 'setfenv',\n"
                            "  'collectgarbage', 'newproxy', 'tr'}) do\n"
                            "  assert(_G[name] == nil, name)\n"
                            "end\n"
                            "assert(type(math.sin) == 'function' and type(coroutine.wrap) == 'function')\n"
                            "assert(type(SgColor) == 'table' and SgGraphic.saveChangesToFile == nil)\n"
                            "assert(tolua.takeownership == nil and tolua.setpeer == nil)\n"
                            // Strings have no methods without the string library.
                            "assert(not pcall(function() return ('x'):rep(3) end))\n"
                            "assert(SglMultiColArea == nil)\n";
    QVERIFY2(run.run(code, &error), error.c_str());
}

void TstSgLuaEnv::graphicAndGradientGlobals()
{
    const int gradientColors = SgColorGradient::defaultGradient()->numColors();
    const int sequenceColors = SgColorGradient::defaultSequence()->numColors();
    // The numbers 20 and 12 are repeated inside the Lua code below, so a change of the default
    // colours has to be made in both places.
    QCOMPARE(gradientColors, 20);
    QCOMPARE(sequenceColors, 12);
    SgTemplateRun run;
    std::string error;
    // Colours added by one template stay in its copies: the process-wide lists and the next
    // run are unchanged.
    const QByteArray code = "assert(CurrentGraphic:name() == 'template graphic')\n"
                            "assert(DefaultColorGradient:numColors() == 20, DefaultColorGradient:numColors())\n"
                            "assert(DefaultColorSequence:numColors() == 12)\n"
                            "DefaultColorGradient:addColor(1, 2, 3)\n"
                            "DefaultColorSequence:addColor(1, 2, 3)\n"
                            "assert(DefaultColorGradient:numColors() == 21)\n"
                            "assert(not pcall(function() DefaultColorGradient:delete() end))\n"
                            "assert(not pcall(function() defColorGradient:addColor(1, 2, 3) end))\n";
    QVERIFY2(run.run(code, &error), error.c_str());
    QCOMPARE(SgColorGradient::defaultGradient()->numColors(), gradientColors);
    QCOMPARE(SgColorGradient::defaultSequence()->numColors(), sequenceColors);
    // Runs on the same graphic again: a copy kept from the first run would still count 21 colours.
    QVERIFY2(run.run("assert(DefaultColorGradient:numColors() == 20)", &error), error.c_str());
}

// Scripts may overwrite "_self"; the native functions still find their environment.
void TstSgLuaEnv::nativeFunctionsIgnoreSelf()
{
    SgTemplateRun run;
    std::string error;
    // _self is replaced by a number before print, _ALERT and the source's constructor are used,
    // and is nil by the time the test calls the source's values function from C++.
    const QByteArray code = "assert(type(_self) == 'userdata')\n"
                            "_self = 42\n"
                            "print('still here')\n"
                            "_ALERT('alert')\n"
                            "source = SgLuaItemDataSrc.new{name = 'n', unity = 'u', numpoints = 2,\n"
                            "  range = function() return 0, 1 end, values = function(self, i) return true, i end}\n"
                            "_self = nil\n";
    QVERIFY2(run.run(code, &error), error.c_str());
    QCOMPARE(run.prints, std::vector<std::string>{"still here\n"});
    QCOMPARE(run.graphic->luaEnv()->message, std::string("alert"));
    auto *source = run.global<SgItemDataSrc>("source");
    QVERIFY(source);
    // Starts at a number the source does not return for index 1, so reading 1.0 shows that the Lua
    // function filled it in.
    double value = -1;
    QVERIFY(source->values(1, &value));
    QCOMPARE(value, 1.0);
    // No series took this source, so the test has to delete it. It does so while run, and with it
    // the Lua state its functions live in, still exists.
    delete source;
}

void TstSgLuaEnv::visibilityHandlersRunOncePerChange()
{
    SgTemplateRun run;
    std::string error;
    // The three areas are globals because the test fetches them by name. One logs its changes, one
    // has no handler and one has a handler that raises an error.
    const QByteArray code = "local g = CurrentGraphic\n"
                            "local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()\n"
                            "seen = ''\n"
                            "watched = SgPlotArea:new(g, 'watched', l, r, b, t)\n"
                            "watched.visibilityChanged = function(self, visible)\n"
                            "  seen = seen .. self:name() .. '=' .. tostring(visible) .. ' '\n"
                            "end\n"
                            "plain = SgPlotArea:new(g, 'plain', l, r, b, t)\n"
                            "failing = SgPlotArea:new(g, 'failing', l, r, b, t)\n"
                            "failing.visibilityChanged = function() error('handler broke') end\n";
    QVERIFY2(run.run(code, &error), error.c_str());
    auto *watched = run.global<SgArea>("watched");
    auto *plain = run.global<SgArea>("plain");
    auto *failing = run.global<SgArea>("failing");
    QVERIFY(watched && plain && failing);
    watched->setVisible(false);
    // Repeats the state the area already has, so no handler may run: three calls give only the two
    // entries "watched=false" and "watched=true".
    watched->setVisible(false);
    watched->setVisible(true);
    // A change on an area without a handler must pass silently, which the check for an empty error
    // list below covers.
    plain->setVisible(false);
    lua_State *L = run.state();
    lua_getglobal(L, "seen");
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("watched=false watched=true "));
    lua_pop(L, 1);
    QVERIFY(run.errors.empty());
    // A failing handler is reported and the area is hidden all the same.
    failing->setVisible(false);
    QVERIFY(!failing->visible());
    QCOMPARE(run.errors.size(), size_t(1));
    // A handler's failure is reported under callFunction with status 2, unlike a failing template,
    // which is reported under LoadTemplate with status 1.
    QVERIFY2(sgLuaEnvStartsWith(run.errors[0], "SgLuaEnv::callFunction - Erro 2 :\n"), run.errors[0].c_str());
    QVERIFY2(QString::fromStdString(run.errors[0]).endsWith(QStringLiteral(": handler broke")), run.errors[0].c_str());
    QCOMPARE(lua_gettop(L), 0);
}

void TstSgLuaEnv::hostileTemplatesAreRefused_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("message");
    // Shared start of the rows that need an area the graphic already holds, under the name a.
    const QByteArray area = "local g = CurrentGraphic\n"
                            "local a = SgPlotArea:new(g, 'a', g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), "
                            "g:topGuideline())\n";
    // The library is simply absent, so Lua's own error about a nil global is the refusal. The next
    // three rows rest on the same thing.
    QTest::newRow("os.execute") << QByteArray("os.execute('touch hacked')") << QStringLiteral("attempt to index global 'os'");
    QTest::newRow("io.open") << QByteArray("io.open('/etc/passwd')") << QStringLiteral("attempt to index global 'io'");
    QTest::newRow("dofile") << QByteArray("dofile('/etc/passwd')") << QStringLiteral("attempt to call global 'dofile'");
    QTest::newRow("loadstring") << QByteArray("loadstring('x = 1')()")
                                << QStringLiteral("attempt to call global 'loadstring'");
    QTest::newRow("cast to colour") << area + "tolua.cast(a, 'SgColor'):setR(1)"
                                    << QStringLiteral("tolua.cast: the object is no 'SgColor'");
    // The graphic holds the guideline as soon as it is built, so the script may not delete it even
    // though it made it.
    QTest::newRow("delete held guideline")
        << QByteArray("local g = CurrentGraphic local f = SgFixedGuideline:new(g, g:leftGuideline(), 5) f:delete()")
        << QStringLiteral("belongs to");
    QTest::newRow("delete held area") << area + "a:delete()" << QStringLiteral("belongs to");
    QTest::newRow("endless loop") << QByteArray("while true do end") << QStringLiteral("limite de 20000000 instruções");
    // pcall catches ordinary errors, and the outer loop would start the inner one again. The limit
    // therefore has to end the whole template and not just raise an error that can be caught.
    QTest::newRow("endless loop in pcall") << QByteArray("while true do pcall(function() while true do end end) end")
                                           << QStringLiteral("limite de 20000000 instruções");
    // Lua keeps debug hooks per thread and a coroutine is a thread of its own, so this row checks
    // that the limit holds there too.
    QTest::newRow("coroutine loop") << QByteArray("coroutine.wrap(function() while true do end end)()")
                                    << QStringLiteral("limite de 20000000 instruções");
    // The string doubles on each pass: 26 doublings of one byte make 67108864 bytes, which is 64
    // MB. Memory therefore runs out long before the instruction limit is reached.
    QTest::newRow("growing string") << QByteArray("local s = 'x' while true do s = s .. s end")
                                    << QStringLiteral("limite de memória de 64 MB");
    // Reaches the same limit through many small allocations, so the limit must count the total in
    // use and not just the size of one request.
    QTest::newRow("growing table") << QByteArray("local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end")
                                   << QStringLiteral("limite de memória de 64 MB");
    QTest::newRow("file writer") << QByteArray("CurrentGraphic:saveChangesToFile('../zornaTemplateOut')")
                                 << QStringLiteral("attempt to call method 'saveChangesToFile'");
    // The row above asks for the function through the object and this one through the class table;
    // it must be missing from both.
    QTest::newRow("file writer by class") << QByteArray("SgGraphic.saveChangesToFile(CurrentGraphic, '../x')")
                                          << QStringLiteral("attempt to call field 'saveChangesToFile'");
    // The empty table lacks every field, and the message names the missing one.
    QTest::newRow("bad source table") << QByteArray("SgLuaDataSrc.new{}") << QStringLiteral("Campo nao encontrado: name");
}

void TstSgLuaEnv::hostileTemplatesAreRefused()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, message);
    SgTemplateRun run;
    std::string error;
    QVERIFY(!run.run(code, &error));
    QVERIFY2(sgLuaEnvStartsWith(error, "LoadTemplate("), error.c_str());
    QVERIFY2(QString::fromStdString(error).contains(message), error.c_str());
    // Exactly one report, with the same text that run() returned.
    QCOMPARE(run.errors, std::vector<std::string>{error});
    QVERIFY(!QFile::exists(run.folder.filePath("hacked")));
    // The template's path is relative, so the file is looked for from the working directory of the
    // process here and from the run's folder below.
    QVERIFY(!QFile::exists(QStringLiteral("../zornaTemplateOut")));
    QVERIFY(!QFile::exists(QDir(run.folder.path()).absoluteFilePath(QStringLiteral("../zornaTemplateOut"))));
    // The graphic lays out, draws and runs the next template as before.
    run.draw();
    // Counted after the refused template, which may have added guidelines before it stopped, as
    // the row "delete held guideline" does. The check below is therefore relative.
    const size_t guidelines = run.graphic->guidelines().size();
    QVERIFY2(run.run(sgLuaEnvGoodTemplate, &error), error.c_str());
    QCOMPARE(run.graphic->guidelines().size(), guidelines + 1);
    run.draw();
}

// A name holding a quote and a line break is written back as a Lua string that reads as the
// same name, not as statements of its own.
void TstSgLuaEnv::quotedNameIsSavedSafely()
{
    SgTemplateRun run;
    std::string error;
    // Lua reads the name as say "hi", a line break, then x = 1 --. Written back without escapes,
    // the quote would end the string, x = 1 would become a statement and the dashes would hide the
    // rest. Hiding the area gives the saved text a change to record.
    const QByteArray code = "local g = CurrentGraphic\n"
                            "local a = SgPlotArea:new(g, 'say \"hi\"\\n x = 1 --', g:leftGuideline(), g:rightGuideline(),\n"
                            "  g:bottomGuideline(), g:topGuideline())\n"
                            "a:setVisible(false)\n";
    QVERIFY2(run.run(code, &error), error.c_str());
    const std::string text = run.graphic->saveChangesToString();
    QVERIFY2(text.find("\\\"hi\\\"") != std::string::npos, text.c_str());
    // Replayed in a state of its own, the text only addresses the area by its name.
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    // Every lookup of an unknown global is noted in seen and answered with a stub that has only
    // setVisible, so the text runs without any toolkit. rawget reads x past that metamethod, so
    // the check itself adds no entry to seen.
    const std::string replay = "local seen = {} setmetatable(_G, {__index = function(_, k) seen[#seen + 1] = k\n"
                               "  return {setVisible = function() end} end})\n"
                               + text + "\nreturn seen[1], rawget(_G, 'x'), #seen";
    QVERIFY2(luaL_dostring(L, replay.c_str()) == 0, lua_tostring(L, -1));
    // The three results lie on the stack in order: the first name looked up at -3, x at -2 and the
    // number of lookups at -1.
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -3)), QStringLiteral("say \"hi\"\n x = 1 --"));
    QVERIFY(lua_isnil(L, -2));
    // Exactly one unknown global was looked up; a second would mean that part of the name was read
    // as code.
    QVERIFY2(lua_tointeger(L, -1) == 1, text.c_str());
    lua_close(L);
}

// The series of a first run keep their Lua-table source working after a second run on the same
// graphic: the first environment lives on while its source exists. Both runs draw.
void TstSgLuaEnv::secondRunKeepsFirstSources()
{
    QFile file(QStringLiteral(ZORNA_TEST_DATA "/sg/lua/template_luasrc.lua"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray code = file.readAll();
    std::string error;
    SgTemplateRun run;
    QVERIFY2(run.run(code, &error), error.c_str());
    run.draw();
    QVERIFY2(std::find(run.prints.begin(), run.prints.end(), "limits 1\n") != run.prints.end(), "first run drew");
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(run.image(), QStringLiteral(ZORNA_TEST_DATA "/sg/luasource.png"), &message),
             qPrintable(message));

    QVERIFY2(run.run(code, &error), error.c_str());
    // Emptied so that the lines found below come from the next drawing. Otherwise "limits 1" from
    // the first run would still be in the list and the check would prove nothing.
    run.prints.clear();
    run.draw();
    QVERIFY(std::find(run.prints.begin(), run.prints.end(), "limits 1\n") != run.prints.end());
    QVERIFY(std::find(run.prints.begin(), run.prints.end(), "limits 2\n") != run.prints.end());
    // Has to come before the third run, whose failure is reported as an error.
    QVERIFY(run.errors.empty());
    // Both plots lie on one another: the curve is drawn twice (its antialiased edge darker).
    QVERIFY2(ZornaTest::compareWithGolden(run.image(), QStringLiteral(ZORNA_TEST_DATA "/sg/luasource_twice.png"), &message),
             qPrintable(message));
    // A third run that fails leaves the graphic with both plots drawing.
    QVERIFY(!run.run("error('third')", &error));
    run.prints.clear();
    run.draw();
    QVERIFY(std::find(run.prints.begin(), run.prints.end(), "limits 1\n") != run.prints.end());
    QVERIFY(std::find(run.prints.begin(), run.prints.end(), "limits 2\n") != run.prints.end());
    // Frees the graphic, and the sources its plots use, while the rest of run still exists.
    run.graphic.reset();
}

// Supplies main() and the application object. The .moc file is included after it because a class
// with Q_OBJECT declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TstSgLuaEnv)
#include "tst_sgLuaEnv.moc"
