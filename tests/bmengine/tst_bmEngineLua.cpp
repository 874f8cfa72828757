#include <QProcess>
#include <QTest>

#include <clocale>

#include "bmEngine.h"
#include "luaSandbox.h"

namespace {

const QString luaTests = QStringLiteral(ZORNA_TEST_DATA "/../bmengine/lua");
const QString models = QStringLiteral(ZORNA_TEST_DATA "/../bmengine/models");

// Test-only loader of the harness's own files (fixtures from the test folder).
int loadTestFile(lua_State *L)
{
    const char *path = luaL_checkstring(L, 1);
    if (luaL_loadfile(L, path) != 0)
        return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

QStringList printed;

void collectPrint(void *, const QString &text)
{
    printed << text;
}

} // namespace

class TstBmEngineLua : public QObject
{
    Q_OBJECT

private slots:
    void moduleTestsInEngineProfile_data();
    void moduleTestsInEngineProfile();
    void engineStateHasNoEscapes_data();
    void engineStateHasNoEscapes();
    void modelFileReaderRefuses_data();
    void modelFileReaderRefuses();
    void reportNumbersUsePointInAnyLocale();
};

void TstBmEngineLua::moduleTestsInEngineProfile_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(luaTests).entryList({QStringLiteral("test_*.lua")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 9);
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << f;
}

// The same table-driven Lua tests as under lua5.1, in the program's engine state.
void TstBmEngineLua::moduleTestsInEngineProfile()
{
    QFETCH(QString, file);
    SandboxedLuaEnv env;
    QString error;
    QVERIFY2(BmEngine::openEngine(&env, &error), qPrintable(error));
    env.setGlobal("bmtInsideProgram", true);
    env.setGlobal("bmtTestFolder", luaTests);
    env.setGlobalFunction("bmtLoadFile", loadTestFile);
    QVERIFY2(env.doFile(luaTests + QStringLiteral("/bmTestHarness.lua"), QString(), &error), qPrintable(error));
    env.setTop(0);
    {
        BmEngine::NumericLocaleGuard locale;
        QVERIFY2(env.doFile(luaTests + QLatin1Char('/') + file, QString(), &error), qPrintable(error));
    }
    env.setTop(0);
    QVERIFY2(env.callFunction0(QStringLiteral("bmtResult"), 2, &error), qPrintable(error));
    const int failures = int(lua_tonumber(env.state(), -2));
    const int count = int(lua_tonumber(env.state(), -1));
    QCOMPARE(failures, 0);
    QVERIFY(count > 0);
}

void TstBmEngineLua::engineStateHasNoEscapes_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"loadfile", "loadstring", "load", "setfenv", "getfenv", "collectgarbage", "io",
                             "package", "debug", "require", "os.exit", "os.execute", "os.getenv", "os.remove",
                             "os.tmpname", "os.setlocale", "string.dump"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstBmEngineLua::engineStateHasNoEscapes()
{
    QFETCH(QString, name);
    SandboxedLuaEnv env;
    QString error;
    QVERIFY2(BmEngine::openEngine(&env, &error), qPrintable(error));
    const QString code = QStringLiteral("local t = _G for part in string.gmatch('%1', '[^.]+') do "
                                        "t = t and t[part] end return t == nil").arg(name);
    QVERIFY2(env.doString(code, QString(), &error), qPrintable(error));
    QVERIFY(lua_toboolean(env.state(), -1));
    // What the engine and its callers need is there.
    QVERIFY(env.doString(QStringLiteral("return type(bmExec) == 'function' and type(bmKineticTestModel) == 'function'"
                                        " and type(bmMixingMixLithologies) == 'function' and os.date ~= nil"),
                         QString(), &error));
    QVERIFY(lua_toboolean(env.state(), -1));
}

void TstBmEngineLua::modelFileReaderRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QByteArray bytecode("\033Lua\x51");
    QTest::newRow("bytecode") << bytecode << QStringLiteral("pré-compilado recusado");
    QTest::newRow("os.exit") << QByteArray("os.exit(1)") << QStringLiteral("'os'");
    QTest::newRow("io.open") << QByteArray("io.open('/tmp/x', 'w')") << QStringLiteral("'io'");
    QTest::newRow("endless loop") << QByteArray("while true do end") << QStringLiteral("limite");
    QTest::newRow("function value") << QByteArray("Layers = {print}") << QStringLiteral("Layers");
    QTest::newRow("no layers") << QByteArray("Constants = {}") << QStringLiteral("Tabela de camadas");
}

void TstBmEngineLua::modelFileReaderRefuses()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("model.lua"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    SandboxedLuaEnv env;
    QString error;
    QVERIFY2(BmEngine::openEngine(&env, &error), qPrintable(error));
    printed.clear();
    env.redirectPrint(collectPrint, nullptr, QStringLiteral("print"));
    QVERIFY(env.callFunction1(QStringLiteral("bmLoadDataFromModelFile"), path, 2, &error));
    QVERIFY(lua_isnil(env.state(), -2));
    const QString got = QString::fromUtf8(lua_tostring(env.state(), -1));
    QVERIFY2(got.contains(message), qPrintable(got));
}

void TstBmEngineLua::reportNumbersUsePointInAnyLocale()
{
    // A locale with a decimal comma: an installed one, or one made for the test.
    const char *comma = nullptr;
    for (const char *name : {"pt_BR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    }
    QTemporaryDir locales;
    if (!comma) {
        // Only the numbers' category is set, whose decimal comma is the same in every character
        // set of pt_BR: the one-byte set compiles in a quarter of UTF-8's time.
        QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"),
                                                      QStringLiteral("ISO-8859-1"), locales.filePath(QStringLiteral("pt_BR.ISO-8859-1"))});
        qputenv("LOCPATH", locales.path().toLocal8Bit());
        if (std::setlocale(LC_NUMERIC, "pt_BR.ISO-8859-1"))
            comma = "pt_BR.ISO-8859-1";
    }
    if (!comma)
        QSKIP("no locale with a decimal comma can be had");
    const QString run = QStringLiteral("bmRunReport('m', function() return bmLoadDataFromModelFile(%1) end, false)")
                            .arg(QStringLiteral("'") + models + QStringLiteral("/twoLayers.lua'"));
    const auto report = [&run](bool guarded) {
        SandboxedLuaEnv env;
        QString error;
        if (!BmEngine::openEngine(&env, &error))
            return error;
        printed.clear();
        env.redirectPrint(collectPrint, nullptr, QStringLiteral("print"));
        if (guarded) {
            BmEngine::NumericLocaleGuard guard;
            env.doString(run, QString(), &error);
        } else {
            env.doString(run, QString(), &error);
        }
        return printed.join(QString()) + error;
    };
    // Without the guard the user's locale reaches Lua's number formatting.
    const QString unguarded = report(false);
    const QString guarded = report(true);
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY2(unguarded.contains(QStringLiteral("1123,30")), qPrintable(unguarded.left(200)));
    QVERIFY(guarded.contains(QStringLiteral("Diferença geométrica máxima = 0.000 m")));
    QVERIFY(guarded.contains(QStringLiteral("1123.30")));
    QVERIFY(!guarded.contains(QStringLiteral("1123,30")));
}

QTEST_GUILESS_MAIN(TstBmEngineLua)
#include "tst_bmEngineLua.moc"
