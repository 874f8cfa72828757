#include <QTest>

#include <QMetaType>
#include <QStringList>

#include "luaEnv.h"
#include "luaProxy.h"

namespace {

int liveCounted = 0;

// A value whose copies are counted, to see when Lua frees the proxy holding it.
struct Counted
{
    Counted() { ++liveCounted; }
    Counted(const Counted &) { ++liveCounted; }
    ~Counted() { --liveCounted; }
};

int liveTestProxies = 0;

class TestProxy : public LuaProxy::Base
{
public:
    TestProxy() { ++liveTestProxies; }
    ~TestProxy() override { --liveTestProxies; }
    const void *typeKey() const override { return &s_key; }
    void setupMetatable(lua_State *L, int metatableIndex) override
    {
        lua_pushcfunction(L, gc);
        lua_setfield(L, metatableIndex, "__gc");
    }
    static int gc(lua_State *L)
    {
        delete static_cast<TestProxy *>(LuaProxy::release(L, 1));
        return 0;
    }
    static const char s_key;
};
const char TestProxy::s_key = 0;

} // namespace

class TstLuaVariant : public QObject
{
    Q_OBJECT

private slots:
    void metaTypes();
    void pushRules_data();
    void pushRules();
    void readRules_data();
    void readRules();
    void roundTrips_data();
    void roundTrips();
    void stackModes();
    void tableSurvivesUnwinding();
    void functionsAndTablesAreDistinct();
    void lightUserdata();
    void byteArrays();
    void proxiesHaveOneOwner();
    void gcCalledByHandIsHarmless();
    void valuesOfAnotherEnvironment();
};

void TstLuaVariant::metaTypes()
{
    LuaEnv env(1);
    for (const char *name : {"LuaTable", "LuaFunction", "LuaLightUserdata", "ToluaUserdata", "LuaRef"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
    QVERIFY(QMetaType::fromName("LuaTable") != QMetaType::fromName("LuaFunction"));
    QCOMPARE(QMetaType::fromName("LuaTable"), QMetaType::fromType<LuaTable>());
}

void TstLuaVariant::pushRules_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("luaType");
    QTest::addColumn<QString>("asText"); // tostring() of the pushed value

    QTest::newRow("invalid") << QVariant() << LUA_TNIL << "nil";
    QTest::newRow("null string") << QVariant(QString()) << LUA_TNIL << "nil";
    QTest::newRow("empty string") << QVariant(QStringLiteral("")) << LUA_TSTRING << "";
    QTest::newRow("utf8 string") << QVariant(QStringLiteral("ação ü")) << LUA_TSTRING << "ação ü";
    QTest::newRow("string ends at zero") << QVariant(QString::fromUtf8("ab\0cd", 5)) << LUA_TSTRING << "ab";
    QTest::newRow("bool") << QVariant(true) << LUA_TBOOLEAN << "true";
    QTest::newRow("int") << QVariant(3) << LUA_TNUMBER << "3";
    QTest::newRow("uint") << QVariant(4u) << LUA_TNUMBER << "4";
    QTest::newRow("longlong") << QVariant(qlonglong(1) << 40) << LUA_TNUMBER << "1099511627776";
    QTest::newRow("ulonglong") << QVariant(qulonglong(7)) << LUA_TNUMBER << "7";
    QTest::newRow("float") << QVariant(0.5f) << LUA_TNUMBER << "0.5";
    QTest::newRow("double") << QVariant(-2.25) << LUA_TNUMBER << "-2.25";
    QTest::newRow("char") << QVariant::fromValue(char(65)) << LUA_TNUMBER << "65";
    // A text that looks like a number stays a text; no variant converts by guessing.
    QTest::newRow("numeric text") << QVariant(QStringLiteral("12")) << LUA_TSTRING << "12";
    QTest::newRow("string list") << QVariant(QStringList{"a"}) << LUA_TNIL << "nil";
    QTest::newRow("variant map") << QVariant(QVariantMap{{"a", 1}}) << LUA_TNIL << "nil";
    QTest::newRow("null byte array") << QVariant(QByteArray()) << LUA_TNIL << "nil";
    QTest::newRow("unknown pointer") << QVariant::fromValue(static_cast<void *>(&liveCounted)) << LUA_TNIL << "nil";
}

void TstLuaVariant::pushRules()
{
    QFETCH(QVariant, value);
    QFETCH(int, luaType);
    QFETCH(QString, asText);
    LuaEnv env(1);
    env.pushVariant(value);
    QCOMPARE(env.top(), 1); // always exactly one value
    QCOMPARE(lua_type(env.state(), 1), luaType);
    lua_getglobal(env.state(), "tostring");
    lua_pushvalue(env.state(), 1);
    lua_call(env.state(), 1, 1);
    QCOMPARE(QString::fromUtf8(lua_tostring(env.state(), -1)), asText);
}

void TstLuaVariant::readRules_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("nil") << "nil" << int(QMetaType::UnknownType) << QVariant();
    QTest::newRow("true") << "true" << int(QMetaType::Bool) << QVariant(true);
    QTest::newRow("false") << "false" << int(QMetaType::Bool) << QVariant(false);
    QTest::newRow("integer number is double") << "3" << int(QMetaType::Double) << QVariant(3.0);
    QTest::newRow("fraction") << "0.1" << int(QMetaType::Double) << QVariant(0.1);
    QTest::newRow("string") << "'poço'" << int(QMetaType::QString) << QVariant(QStringLiteral("poço"));
    QTest::newRow("zero byte truncates") << "'ab\\0cd'" << int(QMetaType::QString) << QVariant(QStringLiteral("ab"));
    QTest::newRow("empty string") << "''" << int(QMetaType::QString) << QVariant(QStringLiteral(""));
    QTest::newRow("thread") << "coroutine.create(function() end)" << int(QMetaType::UnknownType) << QVariant();
    QTest::newRow("foreign userdata") << "io.stdout" << int(QMetaType::UnknownType) << QVariant();
}

void TstLuaVariant::readRules()
{
    QFETCH(QString, expression);
    QFETCH(int, typeId);
    QFETCH(QVariant, expected);
    LuaEnv env(4095);
    QString error;
    QVERIFY(env.doString(QStringLiteral("return ") + expression, QString(), &error));
    QCOMPARE(env.top(), 1);
    const QVariant v = env.toVariant(LuaEnv::PopValue);
    QCOMPARE(env.top(), 0);
    QCOMPARE(v.typeId(), typeId);
    QCOMPARE(v, expected);
}

void TstLuaVariant::roundTrips_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("bool") << QVariant(false) << QVariant(false);
    QTest::newRow("int becomes double") << QVariant(3) << QVariant(3.0);
    QTest::newRow("double") << QVariant(1.0 / 3.0) << QVariant(1.0 / 3.0);
    QTest::newRow("huge") << QVariant(1e308) << QVariant(1e308);
    QTest::newRow("utf8") << QVariant(QStringLiteral("ä€𝄞")) << QVariant(QStringLiteral("ä€𝄞"));
    QTest::newRow("null string becomes nil") << QVariant(QString()) << QVariant();
    QTest::newRow("bytes") << QVariant(QByteArray("a\0b\xff", 4)) << QVariant(QByteArray("a\0b\xff", 4));
}

void TstLuaVariant::roundTrips()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    LuaEnv env(1);
    env.setGlobal("v", value);
    QCOMPARE(env.top(), 0);
    const QVariant back = env.getGlobal("v");
    QCOMPARE(back.typeId(), expected.typeId());
    QCOMPARE(back, expected);
    QCOMPARE(env.top(), 0);
}

void TstLuaVariant::stackModes()
{
    LuaEnv env(1);
    lua_State *L = env.state();
    // Mode 0 pops everything.
    lua_newtable(L);
    QVariant t = env.toVariant(LuaEnv::PopValue);
    QCOMPARE(env.top(), 0);
    QVERIFY(luaVariantToRef(t).isRegistryRef());
    // Mode 1 leaves every value; the reference names the slot.
    lua_pushnumber(L, 1);
    QCOMPARE(env.toVariant(LuaEnv::KeepValue).toDouble(), 1.0);
    QCOMPARE(env.top(), 1);
    lua_newtable(L);
    t = env.toVariant(LuaEnv::KeepValue);
    QCOMPARE(env.top(), 2);
    QCOMPARE(luaVariantToRef(t).stackIndex(), 2);
    QVERIFY(!luaVariantToRef(t).isRegistryRef());
    // Mode 2 leaves tables and functions, pops the rest.
    lua_pushnumber(L, 2);
    QCOMPARE(env.toVariant(LuaEnv::KeepTables).toDouble(), 2.0);
    QCOMPARE(env.top(), 2);
    lua_getglobal(L, "print");
    const QVariant f = env.toVariant(LuaEnv::KeepTables);
    QCOMPARE(env.top(), 3);
    QVERIFY(luaVariantIsFunction(f));
    QCOMPARE(luaVariantToRef(f).stackIndex(), 3);
    // The pointer form of the call.
    lua_pushboolean(L, 1);
    QVariant out;
    env.toVariant(&out, LuaEnv::PopValue);
    QCOMPARE(out, QVariant(true));
    QCOMPARE(env.top(), 3);
    // An empty stack gives an invalid variant and pops nothing.
    env.setTop(0);
    QVERIFY(!env.toVariant(LuaEnv::PopValue).isValid());
    QCOMPARE(env.top(), 0);
}

void TstLuaVariant::tableSurvivesUnwinding()
{
    LuaEnv env(1);
    QVariant table;
    {
        LuaStackGuard guard(&env);
        QString error;
        QVERIFY(env.doString(QStringLiteral("return {answer = 42}"), QString(), &error));
        table = env.toVariant(LuaEnv::PopValue);
    }
    QCOMPARE(env.top(), 0);
    lua_gc(env.state(), LUA_GCCOLLECT, 0);
    env.setGlobal("again", table);
    QCOMPARE(env.getGlobal("again").value<LuaRef>().getField("answer").toDouble(), 42.0);
    env.pushVariant(table);
    QVERIFY(lua_istable(env.state(), -1));
}

void TstLuaVariant::functionsAndTablesAreDistinct()
{
    LuaEnv env(1);
    const QVariant table = QVariant::fromValue(LuaTable(LuaRef::createTable(&env)));
    const QVariant function = env.getGlobal("print");
    QVERIFY(table.canConvert<LuaTable>());
    QVERIFY(!function.canConvert<LuaTable>());
    QVERIFY(function.canConvert<LuaFunction>());
    QVERIFY(!table.canConvert<LuaFunction>());
    QVERIFY(luaVariantIsTable(table) && !luaVariantIsFunction(table));
    QVERIFY(luaVariantIsFunction(function) && !luaVariantIsTable(function));
    // Either converts to the plain reference.
    QVERIFY(table.value<LuaRef>().isTable());
    QVERIFY(qvariant_cast<LuaRef>(function).isFunction());
    QVERIFY(!luaVariantToRef(QVariant(1)).isValid());
    env.setGlobal("fn", function);
    QString error;
    QVERIFY(env.doString(QStringLiteral("assert(fn == print)"), QString(), &error));
}

void TstLuaVariant::lightUserdata()
{
    LuaEnv env(1);
    int target = 0;
    env.setGlobal("p", QVariant::fromValue(LuaLightUserdata(&env, static_cast<void *>(&target))));
    lua_getglobal(env.state(), "p");
    QCOMPARE(lua_type(env.state(), -1), LUA_TLIGHTUSERDATA);
    QCOMPARE(lua_touserdata(env.state(), -1), static_cast<void *>(&target));
    const LuaLightUserdata fromIndex(&env, -1);
    QCOMPARE(fromIndex.pointer(), static_cast<void *>(&target));
    QCOMPARE(fromIndex.env(), &env);
    const QVariant v = env.toVariant(LuaEnv::PopValue);
    QVERIFY(v.canConvert<LuaLightUserdata>());
    QCOMPARE(v.value<LuaLightUserdata>().pointer(), static_cast<void *>(&target));
    lua_pushnumber(env.state(), 1);
    QVERIFY(!LuaLightUserdata(&env, -1).pointer()); // not a light userdata
    env.setTop(0);
    fromIndex.push();
    QCOMPARE(lua_touserdata(env.state(), -1), static_cast<void *>(&target));
    const LuaLightUserdata empty;
    QVERIFY(!empty.env() && !empty.pointer());
}

void TstLuaVariant::byteArrays()
{
    liveCounted = 0;
    {
        LuaEnv env(1);
        const QByteArray data("bytes\0with zero", 15);
        env.setGlobal("b", data);
        QCOMPARE(env.getGlobal("b").toByteArray(), data);
        env.setGlobal("b", QVariant());
        lua_gc(env.state(), LUA_GCCOLLECT, 0);
        // A counted payload shows that the proxy is deleted when Lua collects it.
        LuaProxy::push(env.state(), new LuaSimpleProxy<Counted>(Counted()));
        QCOMPARE(liveCounted, 1);
        lua_pop(env.state(), 1);
        lua_gc(env.state(), LUA_GCCOLLECT, 0);
        QCOMPARE(liveCounted, 0);
        LuaProxy::push(env.state(), new LuaSimpleProxy<Counted>(Counted()));
        QCOMPARE(liveCounted, 1);
    }
    QCOMPARE(liveCounted, 0); // freed when the state closes
}

void TstLuaVariant::proxiesHaveOneOwner()
{
    liveTestProxies = 0;
    {
        LuaEnv env(1);
        TestProxy *proxy = new TestProxy;
        env.setGlobal("obj", proxyToVariant(proxy));
        const QVariant borrowed = env.getGlobal("obj");
        QCOMPARE(borrowed.typeId(), int(QMetaType::VoidStar));
        QCOMPARE(borrowed.value<void *>(), static_cast<void *>(static_cast<LuaProxy::Base *>(proxy)));
        // Pushed back, a proxy read from Lua is the same userdata, not a second owner.
        env.setGlobal("same", borrowed);
        env.setGlobal("again", proxyToVariant(proxy));
        QString error;
        QVERIFY(env.doString(QStringLiteral("assert(rawequal(obj, same)) assert(rawequal(obj, again))"), QString(), &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(LuaProxy::isProxy(env.state(), (lua_getglobal(env.state(), "obj"), -1)));
        env.setTop(0);
        env.setGlobal("obj", QVariant());
        env.setGlobal("same", QVariant());
        env.setGlobal("again", QVariant());
        lua_gc(env.state(), LUA_GCCOLLECT, 0);
        QCOMPARE(liveTestProxies, 0);
        // Once collected, the stale pointer is no longer pushed.
        env.pushVariant(borrowed);
        QVERIFY(lua_isnil(env.state(), -1));
        env.setTop(0);
        env.setGlobal("kept", proxyToVariant(new TestProxy));
        QCOMPARE(liveTestProxies, 1);
    }
    QCOMPARE(liveTestProxies, 0);
}

void TstLuaVariant::gcCalledByHandIsHarmless()
{
    liveCounted = 0;
    LuaEnv env(4095);
    LuaProxy::push(env.state(), new LuaSimpleProxy<Counted>(Counted()));
    lua_setglobal(env.state(), "u");
    QString error;
    QVERIFY(env.doString(QStringLiteral("local gc = getmetatable(u).__gc gc(u) gc(u)"), QString(), &error));
    QCOMPARE(liveCounted, 0);
    QVERIFY(!luaToProxyObject(env.state(), (lua_getglobal(env.state(), "u"), -1)));
    QVERIFY(!env.getGlobal("u").isValid());
    env.setTop(0);
    // The wrong kind of object for a "__gc".
    LuaProxy::push(env.state(), new LuaSimpleProxy<QByteArray>(QByteArray("x")));
    lua_setglobal(env.state(), "bytes");
    QVERIFY(!env.doString(QStringLiteral("getmetatable(u).__gc(bytes)"), QString(), &error));
    QCOMPARE(error, QStringLiteral("[string \"\"]:1: LuaSimpleProxy garbage collector called on incorrect object type."));
    QCOMPARE(env.getGlobal("bytes").toByteArray(), QByteArray("x"));
}

void TstLuaVariant::valuesOfAnotherEnvironment()
{
    LuaEnv a(1);
    LuaEnv b(1);
    const QVariant table = QVariant::fromValue(LuaTable(LuaRef(&a, (lua_newtable(a.state()), -1), true)));
    a.setTop(0);
    b.pushVariant(table);
    QCOMPARE(b.top(), 1);
    QVERIFY(lua_isnil(b.state(), 1));
    QCOMPARE(a.top(), 0);
}

QTEST_GUILESS_MAIN(TstLuaVariant)
#include "tst_luaVariant.moc"
