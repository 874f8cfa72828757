#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

#include "luaHangGuard.h"
#include "luaSandbox.h"
#include "luaSlowInstructions.h"

namespace {

const QString scriptDir = QStringLiteral(ZORNA_TEST_DATA "/luaenv/scripts");

enum Kind { Mode0, Mode1, Content, Style, Template, Engine, Analysis };
const char *const kindNames[] = {"mode 0", "mode 1", "content", "style", "template", "engine", "analysis"};

std::unique_ptr<SandboxedLuaEnv> makeSandbox(int kind)
{
    switch (kind) {
    case Mode0:
        return std::make_unique<SandboxedLuaEnv>(0);
    case Mode1:
        return std::make_unique<SandboxedLuaEnv>(1);
    case Content:
        return std::make_unique<SandboxedLuaEnv>(LuaSandboxProfile::Content);
    case Style:
        return std::make_unique<SandboxedLuaEnv>(LuaSandboxProfile::Style);
    case Engine:
        return std::make_unique<SandboxedLuaEnv>(LuaSandboxProfile::Engine);
    case Analysis:
        return std::make_unique<SandboxedLuaEnv>(LuaSandboxProfile::Analysis);
    default:
        return std::make_unique<SandboxedLuaEnv>(LuaSandboxProfile::Template);
    }
}

QByteArray bytecodeOf(const char *function)
{
    LuaEnv full(4095);
    QString error;
    full.doString(QStringLiteral("return string.dump(%1)").arg(QLatin1String(function)), QString(), &error);
    size_t len = 0;
    const char *s = lua_tolstring(full.state(), -1, &len);
    return QByteArray(s, int(len));
}

// freshArguments(withTable): a text of 1000 bytes and, when asked, a new table of the numbers 1
// to 1000: the arguments of a call made with extreme integers (made in C, the same values without
// a Lua loop per call; the table only for a call that is given it, no other code can reach it).
int freshArguments(lua_State *L)
{
    static const QByteArray text(1000, 'x');
    const bool withTable = lua_toboolean(L, 1);
    lua_pushlstring(L, text.constData(), size_t(text.size()));
    if (!withTable)
        return 1;
    lua_createtable(L, 1000, 0);
    for (int i = 1; i <= 1000; ++i) {
        lua_pushinteger(L, i);
        lua_rawseti(L, -2, i);
    }
    return 2;
}

int styleConstructor(lua_State *L)
{
    lua_pushliteral(L, "pen");
    return 1;
}

// The Stop button of a run, pressed from inside the script.
int requestStopFromScript(lua_State *L)
{
    LuaEnv::fromState(L)->requestStop();
    return 0;
}

// A failing run of code under a budget of `budget` instructions, ended by the budget and not by
// the hang guard; the run's message in *error.
// Ends on the count's message, or on `expected` when given (a run that its time ended).
bool runEndsOnTheBudget(LuaEnv &env, qint64 budget, const QString &code, QString *error, const QString &expected = {})
{
    env.setInstructionLimit(budget);
    const LuaHangGuard guard([&env] { env.requestStop(); });
    const bool ran = !env.doString(code, QStringLiteral("loop"), error);
    if (guard.fired())
        qWarning("still running after %lld ms: %s", kTstHangGuardMs, qPrintable(*error));
    return ran && !guard.fired()
        && *error == (expected.isEmpty() ? QStringLiteral("Script interrompido: limite de %1 instruções excedido.").arg(budget) : expected);
}

} // namespace

class TstLuaSandbox : public QObject
{
    Q_OBJECT

private slots:
    void forbidden_data();
    void forbidden();
    void allowed_data();
    void allowed();
    void projectFileLines();
    void modeOneDofileStaysInFolders();
    void otherModesArePlainLibrarySets();
    void bytecodeRefused();
    void bytecodeThroughStringMetatableUnreachable();
    void endlessLoopStoppedByDefault();
    void memoryCapOnByDefault();
    void projectFileRunawaysStopped_data();
    void projectFileRunawaysStopped();
    void styleProfileRegistersConstructors();
    void profileOpeners();
    void engineProfileLimitsAndDofile();
    void patternsGiveTheLibrarysResults_data();
    void patternsGiveTheLibrarysResults();
    void patternWorkCountsInTheBudget_data();
    void patternWorkCountsInTheBudget();
    void patternWorkWithoutBudgetCapped();
    void everyExposedFunctionHasACost();
    void libraryWorkCountsInTheBudget_data();
    void libraryWorkCountsInTheBudget();
    void chargedFunctionsGiveTheLibrarysResults();
    void chargedCallsLetEventsThroughAsTheHookDoes();
    void slowInstructionsEndOnTheBudget_data();
    void slowInstructionsEndOnTheBudget();
    void stopFromOutsideComesAtOnce();
    void timeLimitToldInSeconds_data();
    void timeLimitToldInSeconds();
    void walksWithACFunctionChargedPerElement_data();
    void walksWithACFunctionChargedPerElement();
    void integerArgumentsChargedAsTheLibraryReadsThem_data();
    void integerArgumentsChargedAsTheLibraryReadsThem();
    void extremeIntegerArgumentsEndWithinTheLimits_data();
    void extremeIntegerArgumentsEndWithinTheLimits();
    void sortComparisonsChargedAsTheyAreMade();
};

void TstLuaSandbox::forbidden_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");

    // Reaching the process, the files or other code: never, in any sandbox.
    const QStringList everywhere = {
        "os.execute('true')",        "io.popen('true')",          "os.remove('x')",
        "os.rename('a', 'b')",       "os.exit(1)",                "io.open('/etc/passwd')",
        "package.loadlib('a', 'b')", "require('os')",             "debug.getinfo(1)",
        "os.setlocale('pt_BR')",     "os.getenv('HOME')",         "os.tmpname()",
        "loadstring('return 1')",    "load(function() end)",      "loadfile('/etc/passwd')",
        "getfenv(1)",                "setfenv(1, {})",            "dofile('/etc/passwd')",
        "dofile('../outside.lua')",  "string.dump(function() end)",
        "('').dump(function() end)", "module('m')",
    };
    for (int kind = Mode0; kind <= Engine; ++kind) {
        for (const QString &code : everywhere)
            QTest::addRow("%s: %s", kindNames[kind], qPrintable(code)) << kind << code;
    }
    // Metatables: out of reach in data files (no "__gc" by hand, no string metatable).
    const QStringList metatables = {"getmetatable('').__index.x = 1", "setmetatable({}, {})", "rawset(_G, 'x', 1)",
                                    "rawget(_G, 'x')"};
    for (int kind : {Mode0, Mode1, Content, Style}) {
        for (const QString &code : metatables) {
            if ((kind == Mode0 || kind == Mode1) && code.startsWith(QLatin1String("raw")))
                continue;
            QTest::addRow("%s: %s", kindNames[kind], qPrintable(code)) << kind << code;
        }
    }
    for (int kind : {Content, Style, Template, Engine})
        QTest::addRow("%s: collectgarbage", kindNames[kind]) << kind << "collectgarbage('stop')";
    // Of os the engine keeps date, time and clock only.
    QTest::addRow("engine: os.difftime") << int(Engine) << "os.difftime(2, 1)";
    QTest::addRow("%s: newproxy", kindNames[Content]) << int(Content) << "newproxy(true)";
    // Project files open neither table nor math, and lose the coroutines.
    for (int kind : {Mode0, Mode1}) {
        QTest::addRow("%s: table.insert", kindNames[kind]) << kind << "table.insert({}, 1)";
        QTest::addRow("%s: math.floor", kindNames[kind]) << kind << "math.floor(1.5)";
        QTest::addRow("%s: coroutine", kindNames[kind]) << kind << "coroutine.create(function() end)";
    }
}

void TstLuaSandbox::forbidden()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
    QString error;
    QVERIFY2(!env->doString(code, QStringLiteral("probe"), &error), qPrintable(code));
    QVERIFY(!error.isEmpty());
    QCOMPARE(env->top(), 0);
}

void TstLuaSandbox::allowed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");

    const QStringList everywhere = {
        "dbType = 'SQLite'",
        "x = string.format('%5.2f', 1.5) .. string.rep('a', 3) .. ('abc'):upper()",
        "x = tr('Poço') .. tr_dummy('x') .. ('%1'):arg('%s', 'v')",
        "for k, v in pairs({a = 1}) do x = k end for i, v in ipairs({1}) do x = v end",
        "x = tostring(1) .. tonumber('2') .. type(nil) .. select('#', 1, 2)",
        "local ok, m = pcall(error, 'e') assert(not ok)",
        "x = next({}) x = unpack({1, 2})",
        "assert(true, 'msg')",
    };
    for (int kind = Mode0; kind <= Engine; ++kind) {
        for (const QString &code : everywhere)
            QTest::addRow("%s: %s", kindNames[kind], qPrintable(code)) << kind << code;
    }
    for (int kind : {Mode0, Mode1})
        QTest::addRow("%s: os time", kindNames[kind]) << kind << "x = os.time() + os.clock() + os.difftime(2, 1) .. os.date('%Y')";
    QTest::addRow("engine: os date, time, clock") << int(Engine) << "x = os.time() + os.clock() .. os.date('%Y')";
    QTest::addRow("engine: metatables") << int(Engine)
                                        << "local C = {} C.__index = C local o = setmetatable({}, C) "
                                           "assert(getmetatable(o) == C) rawset(o, 'a', 1) assert(rawget(o, 'a') == 1)";
    for (int kind : {Content, Style, Template, Engine}) {
        QTest::addRow("%s: table and math", kindNames[kind])
            << kind << "local t = {} table.insert(t, math.floor(1.5)) x = table.concat(t, ',') .. math.pi";
        QTest::addRow("%s: coroutine", kindNames[kind]) << kind << "local c = coroutine.wrap(function() coroutine.yield(1) end) c()";
    }
    QTest::addRow("template: metatables") << int(Template)
                                          << "local C = {} C.__index = C local o = setmetatable({}, C) "
                                             "assert(getmetatable(o) == C) rawset(o, 'a', 1) assert(rawget(o, 'a') == 1)";
}

void TstLuaSandbox::allowed()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
    QString error;
    QVERIFY2(env->doString(code, QStringLiteral("probe"), &error), qPrintable(error));
}

void TstLuaSandbox::projectFileLines()
{
    SandboxedLuaEnv env(0);
    QString error;
    QVERIFY(env.doString(QStringLiteral("dbType = 'SQLite'\nversion = 3"), QString(), &error));
    QCOMPARE(env.getGlobal("dbType").toString(), QStringLiteral("SQLite"));
    QVERIFY(!env.doString(QStringLiteral("os.remove('x')"), QStringLiteral("projeto.zrn"), &error));
    QCOMPARE(error, QStringLiteral("[string \"projeto.zrn\"]:1: attempt to call field 'remove' (a nil value)"));
    QVERIFY(!env.doString(QStringLiteral("dofile('x')"), QStringLiteral("projeto.zrn"), &error));
    QCOMPARE(error, QStringLiteral("[string \"projeto.zrn\"]:1: attempt to call global 'dofile' (a nil value)"));
    QCOMPARE(SandboxedLuaEnv::clearedNames(0).last(), QStringLiteral("dofile"));
    QVERIFY(!SandboxedLuaEnv::clearedNames(1).contains(QStringLiteral("dofile")));
}

void TstLuaSandbox::modeOneDofileStaysInFolders()
{
    SandboxedLuaEnv env(1);
    env.setScriptFolders({scriptDir});
    QString error;
    QVERIFY2(env.doString(QStringLiteral("a, b = dofile('ok.lua')"), QString(), &error), qPrintable(error));
    QCOMPARE(env.getGlobal("a").toDouble(), 1.0);
    QVERIFY(!env.doString(QStringLiteral("dofile('../outside.lua')"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Erro carregando dados do recurso ../outside.lua:\n"
                                   "Nome de script inválido: [../outside.lua]."));
    QVERIFY(!env.getGlobal("escaped").isValid());
    // Installed again by the caller, as the update tables do: still the safe one.
    env.installResourceDofile();
    QVERIFY(!env.doString(QStringLiteral("dofile('/etc/passwd')"), QString(), &error));
    QVERIFY(error.contains(QStringLiteral("Nome de script inválido")));
}

void TstLuaSandbox::otherModesArePlainLibrarySets()
{
    SandboxedLuaEnv env(2);
    lua_State *L = env.state();
    lua_getglobal(L, "table");
    QVERIFY(lua_istable(L, -1));
    lua_getglobal(L, "print");
    QVERIFY(lua_isnil(L, -1));
    QVERIFY(SandboxedLuaEnv::clearedNames(2).isEmpty());
    QCOMPARE(env.instructionLimit(), qint64(0));
}

void TstLuaSandbox::bytecodeRefused()
{
    const QByteArray bytecode = bytecodeOf("function() x = 1 end");
    QVERIFY(bytecode.startsWith('\033'));
    for (int kind = Mode0; kind <= Engine; ++kind) {
        const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
        QString error;
        QVERIFY(!env->doBuffer(bytecode, QString(), QStringLiteral("chunk"), &error));
        QCOMPARE(error, QStringLiteral("Código Lua pré-compilado recusado: chunk"));
        QVERIFY(!env->getGlobal("x").isValid());
    }
    // Not through the resource dofile either.
    QTemporaryDir dir;
    QFile file(dir.filePath("b.lua"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytecode);
    file.close();
    SandboxedLuaEnv env(1);
    env.setScriptFolders({dir.path()});
    QString error;
    QVERIFY(!env.doString(QStringLiteral("dofile('b.lua')"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Erro carregando dados do recurso b.lua:\nCódigo Lua pré-compilado recusado: b.lua"));
}

void TstLuaSandbox::bytecodeThroughStringMetatableUnreachable()
{
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    QString error;
    // The string metatable is reachable in templates, but its table has no dump.
    QVERIFY(!env.doString(QStringLiteral("return getmetatable('').__index.dump(print)"), QString(), &error));
    QVERIFY(error.contains(QStringLiteral("attempt to call field 'dump' (a nil value)")));
}

void TstLuaSandbox::endlessLoopStoppedByDefault()
{
    for (int kind = Mode0; kind <= Template; ++kind) {
        const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
        QCOMPARE(env->instructionLimit(), kind <= Mode1   ? SandboxedLuaEnv::kFileInstructionLimit
                                          : kind == Style ? SandboxedLuaEnv::kStyleInstructionLimit
                                                          : SandboxedLuaEnv::kDefaultInstructionLimit);
    }
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    QString error;
    QVERIFY(!env.doString(QStringLiteral("while true do end"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de %1 instruções excedido.")
                        .arg(SandboxedLuaEnv::kDefaultInstructionLimit));
    QVERIFY(env.doString(QStringLiteral("x = 1"), QString(), &error));
}

void TstLuaSandbox::memoryCapOnByDefault()
{
    for (int kind = Mode0; kind <= Template; ++kind) {
        const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
        QCOMPARE(env->memoryLimit(), kind <= Mode1   ? SandboxedLuaEnv::kFileMemoryLimit
                                     : kind == Style ? SandboxedLuaEnv::kStyleMemoryLimit
                                                     : SandboxedLuaEnv::kDefaultMemoryLimit);
    }
    // Below the bytes the budget lets a run make (what it makes is charged too).
    SandboxedLuaEnv env(0);
    env.setMemoryLimit(8 * 1024 * 1024);
    QString error;
    QVERIFY(!env.doString(QStringLiteral("local s = 'x' while true do s = s .. s end"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de memória de 8 MB excedido."));
}

void TstLuaSandbox::projectFileRunawaysStopped_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("code");
    const QStringList runaways = {
        "dbType = 'SQLite' while true do end",
        "local i = 0 repeat i = i + 1 until false",
        "local function f() return f() end f()",
        "local t = {} while true do t[#t + 1] = 'x' end",
        "local s = 'x' for i = 1, 40 do s = s .. s end",
        "local ok = pcall(function() while true do end end) dbType = 'escaped'",
        "local s = string.rep('x', 1024 * 1024 * 64)",
    };
    for (int mode : {0, 1}) {
        for (const QString &code : runaways)
            QTest::addRow("mode %d: %s", mode, qPrintable(code)) << mode << code;
    }
}

void TstLuaSandbox::projectFileRunawaysStopped()
{
    QFETCH(int, mode);
    QFETCH(QString, code);
    SandboxedLuaEnv env(mode);
    QString error;
    QVERIFY(!env.doString(code, QStringLiteral("projeto.zrn"), &error));
    QVERIFY2(error.startsWith(QStringLiteral("Script interrompido: limite de ")), qPrintable(error));
    // A protected call inside the file does not swallow the stop.
    QVERIFY(env.getGlobal("dbType").toString() != QStringLiteral("escaped"));
    // The state stays usable for the next file.
    QVERIFY(env.doString(QStringLiteral("dbType = 'SQLite'"), QString(), &error));
}

void TstLuaSandbox::styleProfileRegistersConstructors()
{
    SandboxedLuaEnv env(LuaSandboxProfile::Style);
    env.setGlobalFunction("pen", styleConstructor);
    QString error;
    QVERIFY(env.doString(QStringLiteral("x = pen(1, 'solid', 2)"), QString(), &error));
    QCOMPARE(env.getGlobal("x").toString(), QStringLiteral("pen"));
    QVERIFY(!env.doString(QStringLiteral("io.write('x')"), QString(), &error));
}

// An opener runs on new states of its own profile only, after the dangerous names are gone.
void TstLuaSandbox::profileOpeners()
{
    auto opener = [](lua_State *L) {
        lua_pushboolean(L, 1);
        lua_setglobal(L, "opened");
        lua_getglobal(L, "loadstring");
        lua_setglobal(L, "loaderSeen");
        lua_pushinteger(L, 7); // left on the stack: the environment drops it
    };
    SandboxedLuaEnv::setProfileOpener(LuaSandboxProfile::Style, opener);
    QVERIFY(SandboxedLuaEnv::profileOpener(LuaSandboxProfile::Style) == LuaSandboxOpener(opener));
    SandboxedLuaEnv style(LuaSandboxProfile::Style);
    SandboxedLuaEnv content(LuaSandboxProfile::Content);
    SandboxedLuaEnv::setProfileOpener(LuaSandboxProfile::Style, nullptr);
    SandboxedLuaEnv later(LuaSandboxProfile::Style);
    QCOMPARE(style.top(), 0);
    QCOMPARE(style.getGlobal("opened").toBool(), true);
    QVERIFY(!style.getGlobal("loaderSeen").isValid() || style.getGlobal("loaderSeen").isNull());
    QVERIFY(!content.getGlobal("opened").toBool());
    QVERIFY(!later.getGlobal("opened").toBool());
}

void TstLuaSandbox::engineProfileLimitsAndDofile()
{
    SandboxedLuaEnv env(LuaSandboxProfile::Engine);
    QCOMPARE(env.instructionLimit(), SandboxedLuaEnv::kEngineInstructionLimit);
    QCOMPARE(env.memoryLimit(), SandboxedLuaEnv::kEngineMemoryLimit);
    env.setScriptFolders({scriptDir});
    QString error;
    QVERIFY2(env.doString(QStringLiteral("a, b = dofile('ok.lua')"), QString(), &error), qPrintable(error));
    QCOMPARE(env.getGlobal("a").toDouble(), 1.0);
    QVERIFY(!env.doString(QStringLiteral("dofile('../outside.lua')"), QString(), &error));
    QVERIFY(error.contains(QStringLiteral("Nome de script inválido")));
    // Stop reaches a running engine through the count hook.
    env.setInstructionLimit(0);
    env.setGlobalFunction("pressStop", requestStopFromScript);
    QVERIFY(!env.doString(QStringLiteral("pressStop() while true do end"), QString(), &error));
    QVERIFY(!error.isEmpty());
}

namespace {

// Each result of the expression with its type, or the error it raises.
QString patternResults(LuaEnv *env, const QString &expression)
{
    const QString code = QStringLiteral(
        "local function ser(...) local r = '' for i = 1, select('#', ...) do local v = select(i, ...) "
        "r = r .. type(v) .. ':' .. tostring(v) .. '|' end return r end "
        "local ok, m = pcall(function() return ser(%1) end) return ok and m or ('error: ' .. tostring(m))")
                             .arg(expression);
    QString error;
    if (!env->doString(code, QStringLiteral("probe"), &error))
        return QStringLiteral("run failed: ") + error;
    const QString result = QString::fromUtf8(lua_tostring(env->state(), -1));
    env->setTop(0);
    return result;
}

} // namespace

// The sandboxes' own pattern functions give what Lua's string library gives.
void TstLuaSandbox::patternsGiveTheLibrarysResults_data()
{
    QTest::addColumn<QString>("expression");
    const char *const expressions[] = {
        "string.find('hello world', 'o w')",
        "string.find('hello world', 'o', 6)",
        "string.find('hello', 'l', -2)",
        "string.find('a.b', '.', 1, true)",
        "string.find('a+b', 'a+b')",
        "string.find('abc', '', 10)",
        "string.find('abc', 'b', -10)",
        "string.find('abc', 'c', 0/0)",
        "string.find('a\\0b', '\\0')",
        "string.find('a\\0b', '%z')",
        "string.find('x=1, y=22', '(%a)=(%d+)', 3)",
        "string.find('THE (quick) fox', '%((%a+)%)')",
        "string.find('abc', '^b')",
        "string.find('abc', 'c$')",
        "string.find('a$c', '$c')",
        "('hello'):find('l')",
        "string.match('  trim  ', '^%s*(.-)%s*$')",
        "string.match('2024-01-15', '(%d+)-(%d+)-(%d+)')",
        "string.match('hello', '()ll()')",
        "string.match('f(a(b)c)d', '%b()')",
        "string.match('[[x]]', '%[(%b[])%]')",
        "string.match('abcabc', '(abc)%1')",
        "string.match('-999.25', '^[+-]?%d+%.?%d*$')",
        "string.match('-999,25', '^[+-]?%d+%.?%d*$')",
        "string.match('Poço 1 ÁGUA', '[%w ]+')",
        "string.match('key = value', '^(%w+)%s*=%s*(%w+)$')",
        "string.match('aaab', 'a-b'), string.match('aaab', 'a*'), string.match('aaab', 'a+'), string.match('b', 'a?b')",
        "string.match('abc1', '[^%a]')",
        "string.match('a]b', '[]]'), string.match('2^3', '[%^]'), string.match('x-', '[a-]')",
        "string.match('GR_1 DT', '%u+_%d'), string.match('\\tx', '%c'), string.match('#!', '%p+')",
        "string.match('ff0A', '%x+'), string.match('ab', '%A'), string.match('a b', '%S+%s%S')",
        "string.match(12345, '%d%d')",
        "string.match('hello', '.-$')",
        "string.match('THE fox', '%f[%l]%l+')",
        "string.match('abc', '((a)(b))')",
        "string.gsub('THE (quick) fox', '%f[%a]%a+', 'X')",
        "string.gsub('hello world', '(%w+)', '<%1>')",
        "string.gsub('hello world', '%w+', '%0 %0', 1)",
        "string.gsub('one two', '(%w+) (%w+)', '%2 %1')",
        "string.gsub('$name is $age', '%$(%w+)', {name = 'Ana', age = 3})",
        "string.gsub('abc', '%w', function(c) return c:upper() .. '.' end)",
        "string.gsub('k=v, a=b', '(%w+)=(%w+)', function(k, v) return v .. '=' .. k end)",
        "string.gsub('hello', 'l+', function() return false end)",
        "string.gsub('abc', '', '-')",
        "string.gsub('abc', '^', '>')",
        "string.gsub('abc', '.', 12)",
        "string.gsub('abc', 'b', '%')",
        "string.gsub('a.b', '%.', '%%')",
        "string.gsub('abc', 'x*', '-')",
        "string.gsub('abc', '.', {a = 1, b = true})",
        "string.gsub('abc', '.', true)",
        "string.gsub('hello world', 'o', 'O', -1)",
        "string.find('abc', '[b-')",
        "string.find('abc', '%')",
        "string.find('abc', '%f')",
        "string.find('abc', '%b')",
        "string.gsub('abc', '(', 'x')",
        "string.gsub('abc', '%1', 'x')",
        "string.gsub('abc', 'b)', 'x')",
        "string.gsub('abc', '(b)', '%2')",
        "string.find()",
        "(function() local r = '' for k, v in string.gmatch('key=val, k2=v2', '(%w+)=(%w+)') do "
        "r = r .. k .. '/' .. v .. ';' end return r end)()",
        "(function() local r = '' for p in string.gmatch('abc', '()') do r = r .. p end return r end)()",
        "(function() local r = '' for w in string.gmatch('abc', 'x*') do r = r .. '[' .. w .. ']' end return r end)()",
        "(function() local r = '' for w in ('^a^b'):gmatch('^.') do r = r .. w end return r end)()",
        "string.rep('ab', 3), string.rep('x', 0), string.rep('x', -1), string.rep('', 5)",
    };
    for (const char *expression : expressions)
        QTest::newRow(expression) << QString::fromUtf8(expression);
}

void TstLuaSandbox::patternsGiveTheLibrarysResults()
{
    QFETCH(QString, expression);
    LuaEnv library(LuaEnv::LibAll);
    const QString expected = patternResults(&library, expression);
    QVERIFY2(!expected.startsWith(QLatin1String("run failed")), qPrintable(expected));
    for (int kind : {Mode0, Content, Template, Analysis}) {
        const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
        QCOMPARE(patternResults(env.get(), expression), expected);
    }
}

// Lua's matcher runs inside one C call where the count hook never fires: these ran for minutes
// (or ran out of the C stack) in every sandbox.
void TstLuaSandbox::patternWorkCountsInTheBudget_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    const QStringList runaways = {
        "x = string.find(string.rep('a', 40), string.rep('a-', 40) .. 'b')",
        "x = string.find(string.rep('a', 50000), string.rep('a*', 30) .. 'b')",
        "x = ('a'):rep(40):match(('a-'):rep(40) .. 'b')",
        "for w in string.gmatch(string.rep('a', 40), string.rep('a-', 40) .. 'b') do end",
        "x = string.gsub(string.rep('a', 40), string.rep('a-', 40) .. 'b', '')",
        "x = string.gsub(string.rep('(', 30000), '%b()', '')",
        "x = string.match(string.rep('a', 100000), '(a*)%1b')",
        "x = pcall(string.find, string.rep('a', 40), string.rep('a-', 40) .. 'b') dbType = 'escaped'",
    };
    for (int kind = Mode0; kind <= Analysis; ++kind) {
        for (const QString &code : runaways)
            QTest::addRow("%s: %s", kindNames[kind], qPrintable(code)) << kind << code;
    }
}

void TstLuaSandbox::patternWorkCountsInTheBudget()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
    // Every profile's budget counts the matcher's steps; a small one keeps the test short.
    env->setInstructionLimit(SandboxedLuaEnv::kFileInstructionLimit);
    QString error;
    QVERIFY(!env->doString(code, QStringLiteral("projeto.zrn"), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de %1 instruções excedido.")
                        .arg(SandboxedLuaEnv::kFileInstructionLimit));
    QVERIFY(env->getGlobal("dbType").toString() != QStringLiteral("escaped"));
    QVERIFY2(env->doString(QStringLiteral("x = string.find('abc', 'b+')"), QString(), &error), qPrintable(error));
}

// A state whose budget is off still ends each match, and a pattern of thousands of items ends
// with a message instead of running out of the C stack.
void TstLuaSandbox::patternWorkWithoutBudgetCapped()
{
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    env.setInstructionLimit(0);
    QString error;
    QVERIFY(!env.doString(QStringLiteral("x = string.find(string.rep('a', 40), string.rep('a-', 40) .. 'b')"),
                          QString(), &error));
    QVERIFY2(error.endsWith(QStringLiteral("Padrão de texto complexo demais: limite de passos excedido.")),
             qPrintable(error));
    QVERIFY(!env.doString(QStringLiteral("x = string.find(string.rep('a', 200000), string.rep('a?', 200000))"),
                          QString(), &error));
    QVERIFY2(error.endsWith(QStringLiteral("Padrão de texto complexo demais.")), qPrintable(error));
    QVERIFY(env.doString(QStringLiteral("x = string.find(string.rep('a', 1000), string.rep('a?', 1000))"),
                         QString(), &error));
    QCOMPARE(env.getGlobal("x").toInt(), 1);
    // Lua called outside a run (a plain protected call of the host) has no budget counting: each
    // match is capped on its own.
    SandboxedLuaEnv outside(LuaSandboxProfile::Content);
    lua_State *L = outside.state();
    QCOMPARE(luaL_loadstring(L, "return string.find(string.rep('a', 40), string.rep('a-', 40) .. 'b')"), 0);
    QVERIFY(lua_pcall(L, 0, 1, 0) != 0);
    QVERIFY2(QString::fromUtf8(lua_tostring(L, -1)).endsWith(QStringLiteral("limite de passos excedido.")),
             lua_tostring(L, -1));
    lua_pop(L, 1);
    // Lua's rep loops over the count of an empty text without allocating anything.
    QVERIFY(env.doString(QStringLiteral("x = string.rep('', 2 ^ 50) .. '|'"), QString(), &error));
    QCOMPARE(env.getGlobal("x").toString(), QStringLiteral("|"));
}

// Every C function a sandbox's globals and their tables expose has a cost (whatever a profile
// adds to the libraries later must be given one too); the count of each cost is printed.
void TstLuaSandbox::everyExposedFunctionHasACost()
{
    QMap<QString, int> byCost;
    QSet<QString> seen;
    for (int kind = Mode0; kind <= Analysis; ++kind) {
        const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
        lua_State *L = env->state();
        QStringList missing;
        const auto check = [&](const QString &name) {
            if (!lua_iscfunction(L, -1))
                return;
            const QString cost = SandboxedLuaEnv::costOf(L, -1);
            if (cost.isEmpty())
                missing << name;
            else if (!seen.contains(name)) {
                seen.insert(name);
                ++byCost[cost];
            }
        };
        lua_pushnil(L);
        while (lua_next(L, LUA_GLOBALSINDEX)) {
            const QString name = lua_type(L, -2) == LUA_TSTRING ? QString::fromUtf8(lua_tostring(L, -2)) : QString();
            check(name);
            if (lua_istable(L, -1) && name != QLatin1String("_G")) {
                lua_pushnil(L);
                while (lua_next(L, -2)) {
                    if (lua_type(L, -2) == LUA_TSTRING)
                        check(name + QLatin1Char('.') + QString::fromUtf8(lua_tostring(L, -2)));
                    lua_pop(L, 1);
                }
            }
            lua_pop(L, 1);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kindNames[kind]),
                                                                        missing.join(QStringLiteral(", ")))));
    }
    int charged = 0;
    for (auto it = byCost.cbegin(); it != byCost.cend(); ++it) {
        qInfo("%3d charged by %s", it.value(), qPrintable(it.key()));
        charged += it.key().startsWith(QLatin1String("per call")) ? 0 : it.value();
    }
    qInfo("exposed C functions: %d, charged for their work: %d", int(seen.size()), charged);
    QVERIFY(charged >= 15);
}

// Loops of a few instructions around a library function whose work grows with its arguments:
// each ends within the budget (a small one keeps the test short; the figures in the note are
// the default budget's).
void TstLuaSandbox::libraryWorkCountsInTheBudget_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    const QStringList loops = {
        "local t = {} for i = 1, 1e7 do table.insert(t, 1, i) end",
        "for i = 1, 1e7 do local s = string.rep('x', 1e6) end",
        "local t = {} for i = 1, 7000 do t[i] = i end for i = 1, 1e7 do local a = unpack(t) end",
        "local t = {} for i = 1, 7000 do t[i] = i end for i = 1, 1e7 do local a = select('#', unpack(t)) end",
        "local t = {} for i = 1, 200000 do t[i] = (i * 7919) % 200000 end for i = 1, 1e4 do table.sort(t) end",
        "local t = {} for i = 1, 200000 do t[i] = i end for i = 1, 200000 do table.remove(t, 1) end",
        "local t = {} for i = 1, 100000 do t[i] = 'abcdefgh' end for i = 1, 1e7 do local s = table.concat(t) end",
        "local t = {} for i = 1, 100000 do t[-i] = i end for i = 1, 1e7 do local n = table.maxn(t) end",
        "local s = string.rep('x', 1e6) for i = 1, 1e7 do local u = s:upper() end",
        "local s = string.rep('x', 1e6) for i = 1, 1e7 do local u = s:sub(2) end",
        "local s = string.rep('x', 7000) for i = 1, 1e7 do local u = s:byte(1, -1) end",
        "local s = string.rep('9', 1e6) for i = 1, 1e7 do local u = tonumber(s) end",
        "local s = string.rep('x', 1e6) for i = 1, 1e7 do local u = string.format('%s%s', s, s) end",
        // Work of the virtual machine itself, in one instruction: charged by the bytes it makes.
        "local s = string.rep('x', 1e7) for i = 1, 1e8 do local u = s .. 'y' end",
        "for i = 1, 1e8 do local t = {} t[300000] = 1 for k = 1, 1000 do t[k] = k end end",
    };
    for (int kind : {int(Mode0), int(Style), int(Template), int(Analysis)})
        for (const QString &code : loops)
            // The file modes have no table library.
            if (kind != Mode0 || !code.contains(QLatin1String("table.")))
                QTest::addRow("%s: %s", kindNames[kind], qPrintable(code.left(100))) << kind << code;
}

void TstLuaSandbox::libraryWorkCountsInTheBudget()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
    env->setInstructionLimit(SandboxedLuaEnv::kFileInstructionLimit);
    QString error;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!env->doString(code, QStringLiteral("loop"), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de %1 instruções excedido.")
                        .arg(SandboxedLuaEnv::kFileInstructionLimit));
    qInfo("%lld ms", qint64(timer.elapsed()));
}

// Charged, the functions give what the library gives; a text beyond the memory cap is refused
// before it is made.
void TstLuaSandbox::chargedFunctionsGiveTheLibrarysResults()
{
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    QString error;
    QVERIFY2(env.doString(QStringLiteral(
                              "local t = {3, 1, 2} table.insert(t, 1, 9) table.insert(t, 7) assert(table.remove(t, 1) == 9)\n"
                              "table.sort(t) assert(table.concat(t, ',') == '1,2,3,7' and table.concat(t, '-', 2, 3) == '2-3')\n"
                              "assert(select('#', unpack(t)) == 4 and select(2, unpack(t, 2, 3)) == 3 and table.maxn(t) == 4)\n"
                              "assert(('abc'):rep(3) == 'abcabcabc' and ('abc'):upper() == 'ABC' and ('abc'):sub(-2) == 'bc')\n"
                              "assert(select('#', ('abc'):byte(1, -1)) == 3 and tonumber('42') == 42 and math.max(1, 5, 2) == 5)\n"
                              "assert(string.format('%s=%d', 'a', 3) == 'a=3' and string.char(65, 66) == 'AB')"),
                          QString(), &error),
             qPrintable(error));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!env.doString(QStringLiteral("local s = string.rep('x', 1e12)"), QString(), &error));
    QVERIFY2(error.contains(QStringLiteral("limite")), qPrintable(error));
    env.setInstructionLimit(0);
    QVERIFY(!env.doString(QStringLiteral("local s = string.rep('x', 1e12)"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de memória de %1 MB excedido.")
                        .arg(SandboxedLuaEnv::kDefaultMemoryLimit / (1024 * 1024)));
    qInfo("string.rep('x', 1e12) refused in %lld ms", qint64(timer.elapsed()));
}

// A run that keeps the interface alive lets the events through about every hook interval, not
// at each charged library call: 100,000 calls of string.format let them through 100,000 times.
void TstLuaSandbox::chargedCallsLetEventsThroughAsTheHookDoes()
{
    SandboxedLuaEnv env(LuaSandboxProfile::Engine);
    env.setInstructionLimit(SandboxedLuaEnv::kFileInstructionLimit);
    env.setProcessEvents(true);
    int passes = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&passes] { ++passes; });
    timer.start();
    QString error;
    QVERIFY2(env.doString(QStringLiteral("local n = 0 for i = 1, 100000 do n = n + #string.format('%d', i) end "
                                         "assert(n == 488895)"),
                          QString(), &error),
             qPrintable(error));
    timer.stop();
    // About 700,000 instructions of the machine itself: some 140 hook calls.
    QVERIFY2(passes > 1 && passes < 2000, qPrintable(QString::number(passes)));
}

// One instruction may do megabytes of work (a length search, a comparison, a concatenation, a
// call with thousands of values): the run's measured time ends such a loop on its budget's
// message as the count ends a plain one. The hang guard stops a run the budget did not end.
void TstLuaSandbox::slowInstructionsEndOnTheBudget_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<qint64>("instructions");
    // The state's time in place of the budget's worth (0: the budget's own).
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("seconds");
    // The template's budget (40,000,000 instructions, 2 s) for the phased loop, whose tables take
    // more than half of it to build; the others under the test's short time, which ends them by
    // the same clock (the least time a run gets is told by timeLimitToldInSeconds).
    const auto loops = luaSlowInstructionLoops();
    for (const auto &loop : loops) {
        const bool phased = &loop == &loops.constLast();
        QTest::newRow(loop.first) << loop.second << qint64(phased ? 40000000 : 20000000)
                                  << (phased ? qint64(0) : kLuaSlowLoopTimeNs)
                                  << QString::fromLatin1(phased ? "2" : kLuaSlowLoopSeconds);
    }
    // A coroutine has a count hook of its own: the one brought to the next instruction is the
    // running thread's. The kind of call is what these rows check, not the budget's size (the
    // row above has the template's own): 1.5 s still reaches the slow phase (begun under a second
    // in), whose 990 slow instructions would take many times the overrun margin past it.
    const auto phased = loops.constLast();
    constexpr qint64 kCoroutineTimeNs = 1500000000LL;
    QTest::newRow("in a coroutine.wrap") << "coroutine.wrap(function()\n" + phased.second + "\nend)()"
                                         << qint64(40000000) << kCoroutineTimeNs << QStringLiteral("1.5");
    QTest::newRow("in nested coroutine.resume")
        << "local ok, e = coroutine.resume(coroutine.create(function()\n"
           "assert(coroutine.resume(coroutine.create(function()\n" + phased.second + "\nend))) end)) error(e)"
        << qint64(40000000) << kCoroutineTimeNs << QStringLiteral("1.5");
}

void TstLuaSandbox::slowInstructionsEndOnTheBudget()
{
    QFETCH(QByteArray, code);
    QFETCH(qint64, instructions);
    QFETCH(qint64, time);
    QFETCH(QString, seconds);
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    env.setRunTimeLimitNs(time);
    QString error;
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuStart = luaThreadCpuNs();
    // The message tells what ended the run: its time (50 ns an instruction).
    QVERIFY2(runEndsOnTheBudget(env, instructions, QString::fromUtf8(code), &error,
                                QStringLiteral("Script interrompido: limite de tempo de %1 s excedido.").arg(seconds)),
             qPrintable(error));
    const qint64 cpu = luaThreadCpuNs() - cpuStart;
    QVERIFY(env.runCpuTimeNs() >= env.runTimeLimitNs() || env.runWallTimeNs() >= env.runTimeLimitNs());
    qInfo("%lld ms (CPU %lld ms, limit %lld ms)", qint64(timer.elapsed()), cpu / 1000000, env.runTimeLimitNs() / 1000000);
    // Ended soon after its time, whatever the instructions before the slow ones did to the hook.
    QVERIFY2(cpu <= env.runTimeLimitNs() + kLuaRunOverrunMarginNs, qPrintable(QString::number(cpu / 1000000)));
    // The state runs the next script.
    QVERIFY2(env.doString(QStringLiteral("x = 1"), QString(), &error), qPrintable(error));
}

void TstLuaSandbox::timeLimitToldInSeconds_data()
{
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("the least time a run gets") << qint64(10000000) << QStringLiteral("1");
    // A tenth above the least time a run gets (the loop runs until its time).
    QTest::newRow("a fraction of a second") << qint64(22000000) << QStringLiteral("1.1");
}

// The message of a run its time ended names the time its budget gave it.
void TstLuaSandbox::timeLimitToldInSeconds()
{
    QFETCH(qint64, budget);
    QFETCH(QString, seconds);
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    QString error;
    QVERIFY2(runEndsOnTheBudget(env, budget, QString::fromUtf8(luaSlowInstructionLoops().constFirst().second), &error,
                                QStringLiteral("Script interrompido: limite de tempo de %1 s excedido.").arg(seconds)),
             qPrintable(error));
}

// A stop asked by another thread (a watchdog, a Stop button's) ends a run with no budget at its
// next instruction, not after the hook's interval of slow instructions.
void TstLuaSandbox::stopFromOutsideComesAtOnce()
{
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    env.setInstructionLimit(0);
    const QString code = QString::fromUtf8(luaSlowInstructionLoops().constLast().second);
    QString error;
    const qint64 cpuStart = luaThreadCpuNs();
    bool ran = false;
    {
        const LuaHangGuard guard([&env] { env.requestStop(); });
        std::thread stopper([&env] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            env.requestStop();
        });
        ran = !env.doString(code, QStringLiteral("loop"), &error);
        stopper.join();
        QVERIFY(!guard.fired());
    }
    const qint64 cpu = luaThreadCpuNs() - cpuStart;
    QVERIFY(ran);
    QCOMPARE(error, QStringLiteral("Script interrompido pelo usuário."));
    // The thread's CPU time grows no faster than the wall clock: 1 s up to the stop.
    qInfo("CPU %lld ms", cpu / 1000000);
    QVERIFY2(cpu <= 1000000000LL + kLuaRunOverrunMarginNs, qPrintable(QString::number(cpu / 1000000)));
}

// table.foreach and foreachi with a C function run no Lua instruction between two elements: the
// walk is charged per element, so a loop of them ends on the count after a call or two (not
// after the dozens of calls its time would let through).
void TstLuaSandbox::walksWithACFunctionChargedPerElement_data()
{
    QTest::addColumn<QByteArray>("walk");
    // nothing returns nothing: the walk goes on to the end.
    QTest::newRow("foreach") << QByteArray("table.foreach(t, nothing)");
    QTest::newRow("foreachi") << QByteArray("table.foreachi(t, nothing)");
    QTest::newRow("foreach over keys") << QByteArray("table.foreach(k, nothing)");
}

void TstLuaSandbox::walksWithACFunctionChargedPerElement()
{
    QFETCH(QByteArray, walk);
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    // A C function that does no work of its own (the library's randomseed, which also returns
    // nothing, reseeds the C generator each call, the whole walk's time): the walk's charge alone
    // ends the loop, which without it would run dozens of walks in the run's time.
    lua_register(env.state(), "nothing", [](lua_State *) { return 0; });
    QString error;
    QVERIFY2(env.doString(QStringLiteral("t, k = {}, {} for i = 1, 2^20 do t[i] = i end "
                                         "for i = 1, 2^18 do k[i + 0.5] = i end calls = 0"),
                          QString(), &error),
             qPrintable(error));
    const QString loop = QStringLiteral("while true do calls = calls + 1 %1 end").arg(QString::fromUtf8(walk));
    QVERIFY2(runEndsOnTheBudget(env, 20000000, loop, &error), qPrintable(error));
    const int calls = env.getGlobal("calls").toInt();
    QVERIFY2(calls <= 5, qPrintable(QString::number(calls)));
    // What the walks give is what the library gives.
    QVERIFY2(env.doString(QStringLiteral("local n = 0 table.foreachi({4, 5, 6}, function(i, v) n = n + i * v end) "
                                         "assert(n == 32) assert(table.foreach({a = 7}, function(k, v) return k .. v end) == 'a7')"),
                          QString(), &error),
             qPrintable(error));
}

// Lua 5.1's table functions read their positions with luaL_checkint: lua_tointeger's value cut
// to an int (2^31 wraps to -2^31, 2^32 + 5 to 5; 2^53, NaN and the infinities give 0 here), and
// unpack the same. Each call is charged for the work the library does with the value it reads:
// under a budget below `least` instructions (an element moved, pushed or joined costs one at
// least) it ends on the budget before its work; under `most` it runs (0: not tried).
void TstLuaSandbox::integerArgumentsChargedAsTheLibraryReadsThem_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<qint64>("least");
    QTest::addColumn<qint64>("most");
    constexpr qint64 k2p31 = qint64(1) << 31;
    // t holds 1 to 1000: insert moves max(1001, pos) - pos elements, remove 1000 - pos.
    QTest::newRow("insert at 2^31") << "table.insert(t, 2^31, 0)" << k2p31 + 1001 << qint64(0);
    QTest::newRow("insert at -2^31") << "table.insert(t, -2^31, 0)" << k2p31 + 1001 << qint64(0);
    QTest::newRow("insert at 2^32 + 5") << "table.insert(t, 2^32 + 5, 0)" << qint64(996) << qint64(100000);
    QTest::newRow("insert at 2^53") << "table.insert(t, 2^53, 0)" << qint64(1001) << qint64(100000);
    QTest::newRow("insert at inf") << "table.insert(t, 1/0, 0)" << qint64(1001) << qint64(100000);
    QTest::newRow("insert at NaN") << "table.insert(t, 0/0, 0)" << qint64(1001) << qint64(100000);
    QTest::newRow("remove at 2^32 + 1") << "table.remove(t, 2^32 + 1)" << qint64(999) << qint64(100000);
    QTest::newRow("remove at 1 - 2^32") << "table.remove(t, 1 - 2^32)" << qint64(999) << qint64(100000);
    QTest::newRow("concat from 2^32 + 1") << "table.concat(t, ',', 2^32 + 1, 2^32 + 1000)" << qint64(1000) << qint64(100000);
    QTest::newRow("concat to 2^32 + 1000") << "table.concat(t, ',', 1, 2^32 + 1000)" << qint64(1000) << qint64(100000);
    QTest::newRow("unpack from 2^32 + 1") << "unpack(t, 2^32 + 1, 2^32 + 1000)" << qint64(1000) << qint64(100000);
    QTest::newRow("unpack to 2^32 + 1000") << "unpack(t, 1, 2^32 + 1000)" << qint64(1000) << qint64(100000);
    QTest::newRow("unpack beyond the stack") << "pcall(unpack, t, -2^31, 2^31 - 1)" << qint64(0) << qint64(100000);
    // The library's count overflows there and its pushes run past the stack.
    QTest::newRow("unpack from 2^31") << "assert(not pcall(unpack, t, 2^31, 1))" << qint64(0) << qint64(100000);
    QTest::newRow("byte beyond the stack") << "pcall(string.byte, string.rep('x', 20000), 1, -1)" << qint64(0) << qint64(100000);
}

void TstLuaSandbox::integerArgumentsChargedAsTheLibraryReadsThem()
{
    QFETCH(QString, call);
    QFETCH(qint64, least);
    QFETCH(qint64, most);
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    QString error;
    const QString setup = QStringLiteral("t = {} for i = 1, 1000 do t[i] = i end");
    if (least > 0) {
        env.setInstructionLimit(0);
        QVERIFY2(env.doString(setup, QString(), &error), qPrintable(error));
        const qint64 budget = std::min(least - 1, SandboxedLuaEnv::kDefaultInstructionLimit);
        QVERIFY2(runEndsOnTheBudget(env, budget, call, &error), qPrintable(error));
    }
    if (most > 0) {
        env.setInstructionLimit(0);
        QVERIFY2(env.doString(setup, QString(), &error), qPrintable(error));
        env.setInstructionLimit(most);
        QVERIFY2(env.doString(call, QString(), &error), qPrintable(error));
    }
}

// Every C function a sandbox exposes, given extreme integers (beyond an int, beyond a double's
// exact integers, NaN, infinities, negative sizes) in each of its first four arguments, ends
// within the profile's own limits: done, refused by the function, or ended on a limit.
void TstLuaSandbox::extremeIntegerArgumentsEndWithinTheLimits_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : {int(Mode0), int(Template), int(Engine)})
        QTest::newRow(kindNames[kind]) << kind;
}

void TstLuaSandbox::extremeIntegerArgumentsEndWithinTheLimits()
{
    QFETCH(int, kind);
    const std::unique_ptr<SandboxedLuaEnv> env = makeSandbox(kind);
    lua_State *L = env->state();
    QStringList functions;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        const QString name = lua_type(L, -2) == LUA_TSTRING ? QString::fromUtf8(lua_tostring(L, -2)) : QString();
        if (lua_iscfunction(L, -1))
            functions << name;
        if (lua_istable(L, -1) && name != QLatin1String("_G")) {
            lua_pushnil(L);
            while (lua_next(L, -2)) {
                if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1))
                    functions << name + QLatin1Char('.') + QString::fromUtf8(lua_tostring(L, -2));
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
    // print writes to the test's output (its cost is by bytes); the rest is called.
    functions.removeAll(QStringLiteral("print"));
    QVERIFY(functions.size() > 20);
    // After the list: the helper is none of the functions called.
    lua_register(L, "freshArguments", freshArguments);
    const QStringList extremes = {"2^31", "-2^31", "2^31 - 1", "-2^31 - 1", "2^32 + 5", "2^53", "-2^53",
                                  "0/0", "1/0", "-1/0", "-1", "-1000"};
    // The other arguments: a table of 1000 numbers, a text of 1000 bytes, small counts.
    const QStringList bases = {"t, 1, 1, 1", "s, 1, 1, 1", "t, ',', 1, 1", "s, s, -1, 1"};
    const QString limitMessage = QStringLiteral("Script interrompido: limite de");
    int calls = 0;
    int ended = 0;
    for (const QString &function : std::as_const(functions)) {
        for (const QString &base : bases) {
            for (int position = 0; position < 4; ++position) {
                // Some functions take an exact count of arguments (insert: 2 or 3).
                for (int count = position + 1; count <= 4; ++count) {
                for (const QString &extreme : extremes) {
                    QStringList args = base.split(QStringLiteral(", ")).mid(0, count);
                    args[position] = extreme;
                    const bool table = args.contains(QStringLiteral("t"));
                    const QString code = QStringLiteral("local s, t = freshArguments(%1) pcall(%2, %3)")
                                             .arg(QLatin1String(table ? "true" : "false"), function,
                                                  args.join(QStringLiteral(", ")));
                    QString error;
                    ++calls;
                    if (!env->doString(code, QStringLiteral("call"), &error)) {
                        // Outside pcall only a limit ends a run.
                        QVERIFY2(error.startsWith(limitMessage), qPrintable(code + QStringLiteral(": ") + error));
                        ++ended;
                    }
                }
                }
            }
        }
    }
    qInfo("%s: %d functions, %d calls, %d ended on a limit", kindNames[kind], int(functions.size()), calls, ended);
}

// Lua 5.1's quicksort makes about n^2 / 4 comparisons on some orders, each inside the one C call
// when the default comparison (or a C function) compares: each is charged as it is made. The
// order is made by McIlroy's adversary (a comparator that decides the values as it is asked).
void TstLuaSandbox::sortComparisonsChargedAsTheyAreMade()
{
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    env.setInstructionLimit(0);
    QString error;
    QVERIFY2(env.doString(QStringLiteral(
                              "local n = 2000 local gas, solid, candidate, index = n + 1, 0, nil, {}\n"
                              "killer = {} for i = 1, n do killer[i] = gas index[i] = i end\n"
                              "local function freeze(x) solid = solid + 1 killer[x] = solid end\n"
                              "comparisons = 0\n"
                              "table.sort(index, function(x, y)\n"
                              "  comparisons = comparisons + 1\n"
                              "  if killer[x] == gas and killer[y] == gas then freeze(x == candidate and x or y) end\n"
                              "  if killer[x] == gas then candidate = x elseif killer[y] == gas then candidate = y end\n"
                              "  return killer[x] < killer[y] end)\n"
                              "for i = 1, n do if killer[i] == gas then freeze(i) end end"),
                          QString(), &error),
             qPrintable(error));
    const qint64 comparisons = env.getGlobal("comparisons").toLongLong();
    qInfo("2,000 items, %lld comparisons", comparisons);
    QVERIFY(comparisons > 500000);
    // A comparison costs an instruction at least.
    QVERIFY2(runEndsOnTheBudget(env, comparisons - 1, QStringLiteral("table.sort(killer)"), &error), qPrintable(error));
    // Sorted, it is what the library gives.
    env.setInstructionLimit(0);
    QVERIFY2(env.doString(QStringLiteral("table.sort(killer) for i = 1, #killer do assert(killer[i] == i) end "
                                         "local t = {5, 3, 9, 1} table.sort(t, function(a, b) return a > b end) "
                                         "assert(table.concat(t, ',') == '9,5,3,1')"),
                          QString(), &error),
             qPrintable(error));
}

QTEST_GUILESS_MAIN(TstLuaSandbox)
#include "tst_luaSandbox.moc"
