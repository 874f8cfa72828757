#include <QTest>

#include <memory>

#include "luaSandbox.h"

namespace {

const QString scriptDir = QStringLiteral(ZORNA_TEST_DATA "/luaenv/scripts");

enum Kind { Mode0, Mode1, Content, Style, Template, Engine };
const char *const kindNames[] = {"mode 0", "mode 1", "content", "style", "template", "engine"};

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
    SandboxedLuaEnv env(0);
    env.setMemoryLimit(32 * 1024 * 1024);
    QString error;
    QVERIFY(!env.doString(QStringLiteral("local s = 'x' while true do s = s .. s end"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Script interrompido: limite de memória de 32 MB excedido."));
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

QTEST_GUILESS_MAIN(TstLuaSandbox)
#include "tst_luaSandbox.moc"
