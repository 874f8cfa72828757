#include <QTest>

#include "luaEnv.h"

namespace {

// Number of live registry references: the registry's array part counts the ones in use.
int liveRefs(LuaEnv &env)
{
    lua_State *L = env.state();
    int n = 0;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX)) {
        if (lua_type(L, -2) == LUA_TNUMBER && lua_type(L, -1) != LUA_TNUMBER)
            ++n;
        lua_pop(L, 1);
    }
    return n;
}

LuaRef globalRef(LuaEnv &env, const char *name)
{
    return luaVariantToRef(env.getGlobal(name, LuaEnv::PopValue));
}

} // namespace

class TstLuaRef : public QObject
{
    Q_OBJECT

private slots:
    void emptyReference();
    void registryReferenceOutlivesStack();
    void stackReferenceNamesTheSlot();
    void copiesOwnTheirReferences();
    void assignment_data();
    void assignment();
    void fieldsAndElements();
    void setters();
    void toStringList_data();
    void toStringList();
    void metamethodErrorsDoNotEscape();
    void call4();
    void calls();
    void methodCalls();
    void methodNotFound_data();
    void methodNotFound();
    void referenceAfterClose();
    void forEachPair_data();
    void forEachPair();
};

void TstLuaRef::emptyReference()
{
    LuaRef ref;
    QVERIFY(!ref.isValid());
    QVERIFY(!ref.env());
    QCOMPARE(ref.stackIndex(), 0);
    QCOMPARE(ref.registryRef(), LUA_NOREF);
    QVERIFY(!ref.getField("x").isValid());
    QCOMPARE(ref.length(), 0);
    QVERIFY(ref.toStringList().isEmpty());
    QString error;
    QVERIFY(!ref.call4(1, 2, 3, 4, 0, &error));
    QCOMPARE(error, QStringLiteral("Referência Lua inválida."));
    ref.unref();
    LuaRef copy(ref);
    QVERIFY(!copy.isValid());
}

void TstLuaRef::registryReferenceOutlivesStack()
{
    LuaEnv env(1);
    LuaRef ref;
    {
        LuaStackGuard guard(&env);
        lua_newtable(env.state());
        lua_pushliteral(env.state(), "valor");
        lua_setfield(env.state(), -2, "k");
        ref = LuaRef(&env, -1, true);
        QCOMPARE(ref.stackIndex(), 0);
        QVERIFY(ref.isRegistryRef());
    }
    QCOMPARE(env.top(), 0);
    lua_gc(env.state(), LUA_GCCOLLECT, 0);
    QCOMPARE(ref.getField("k").toString(), QStringLiteral("valor"));
    QVERIFY(ref.isTable());
    QCOMPARE(env.top(), 0);
    const int index = ref.pushValue();
    QCOMPARE(index, 1);
    QVERIFY(lua_istable(env.state(), 1));
    env.setTop(0);
}

void TstLuaRef::stackReferenceNamesTheSlot()
{
    LuaEnv env(1);
    lua_pushinteger(env.state(), 1);
    const LuaRef table = LuaRef::createTable(&env);
    QCOMPARE(table.stackIndex(), 2);
    QCOMPARE(env.top(), 2);
    QVERIFY(!table.isRegistryRef());
    table.setField("a", 5);
    lua_pushinteger(env.state(), 7);
    const LuaRef negative(&env, -2, false); // made absolute
    QCOMPARE(negative.stackIndex(), 2);
    QCOMPARE(negative.getField("a").toDouble(), 5.0);
    QCOMPARE(table.pushValue(), 2);
    QCOMPARE(env.top(), 3);
    // The globals pseudo-index stays as it is.
    const LuaRef globals(&env, LUA_GLOBALSINDEX, false);
    QCOMPARE(globals.stackIndex(), LUA_GLOBALSINDEX);
    QVERIFY(globals.getField("print").isValid());
}

void TstLuaRef::copiesOwnTheirReferences()
{
    LuaEnv env(1);
    QString error;
    QVERIFY(env.doString(QStringLiteral("t = {x = 1}"), QString(), &error));
    const int before = liveRefs(env);
    {
        LuaRef *first = new LuaRef(globalRef(env, "t"));
        QCOMPARE(liveRefs(env), before + 1);
        LuaRef second(*first);
        LuaRef third(second);
        QCOMPARE(liveRefs(env), before + 3);
        QVERIFY(second.registryRef() != first->registryRef());
        delete first;
        QCOMPARE(liveRefs(env), before + 2);
        env.setGlobal("t", QVariant());
        lua_gc(env.state(), LUA_GCCOLLECT, 0);
        QCOMPARE(second.getField("x").toDouble(), 1.0);
        QCOMPARE(third.getField("x").toDouble(), 1.0);
    }
    QCOMPARE(liveRefs(env), before);
    // Copies of a variant share or duplicate the reference; none leaks.
    {
        const QVariant v = env.getGlobal("print");
        QVariantList copies;
        for (int i = 0; i < 100; ++i)
            copies << v;
    }
    QCOMPARE(liveRefs(env), before);
}

void TstLuaRef::assignment_data()
{
    QTest::addColumn<bool>("registry");
    QTest::newRow("registry") << true;
    QTest::newRow("stack") << false;
}

void TstLuaRef::assignment()
{
    QFETCH(bool, registry);
    LuaEnv env(1);
    QString error;
    QVERIFY(env.doString(QStringLiteral("a = {v = 'a'} b = {v = 'b'}"), QString(), &error));
    lua_getglobal(env.state(), "a");
    lua_getglobal(env.state(), "b");
    LuaRef ra(&env, 1, registry);
    LuaRef rb(&env, 2, registry);
    const int refs = liveRefs(env);
    LuaRef &alias = ra;
    ra = alias; // self-assignment keeps the reference
    QVERIFY(ra.isValid());
    QCOMPARE(ra.getField("v").toString(), QStringLiteral("a"));
    QCOMPARE(liveRefs(env), refs);
    ra = rb;
    QCOMPARE(ra.getField("v").toString(), QStringLiteral("b"));
    QCOMPARE(rb.getField("v").toString(), QStringLiteral("b"));
    QCOMPARE(liveRefs(env), refs);
    ra = LuaRef();
    QVERIFY(!ra.isValid());
    QCOMPARE(liveRefs(env), registry ? refs - 1 : refs);
}

void TstLuaRef::fieldsAndElements()
{
    LuaEnv env(0x133);
    QString error;
    QVERIFY(env.doString(QStringLiteral("t = {10, 'dois', true, {1}, sub = {x = 1}, f = print, "
                                        "[1.5] = 'meio'} setmetatable(t, {__index = function(_, k) "
                                        "return 'meta ' .. tostring(k) end})"),
                         QString(), &error));
    const LuaRef t = globalRef(env, "t");
    QCOMPARE(t.length(), 4);
    QCOMPARE(t.getIndex(1).toDouble(), 10.0);
    QCOMPARE(t.getIndex(2).toString(), QStringLiteral("dois"));
    QCOMPARE(t.getIndex(3).toBool(), true);
    QVERIFY(luaVariantIsTable(t.getIndex(4)));
    QVERIFY(luaVariantIsTable(t.getField("sub")));
    QVERIFY(luaVariantIsFunction(t.getField("f")));
    // Metamethods apply.
    QCOMPARE(t.getField("missing").toString(), QStringLiteral("meta missing"));
    QCOMPARE(t.getIndex(9).toString(), QStringLiteral("meta 9"));
    QCOMPARE(t.getField(QStringLiteral("sub")).value<LuaRef>().getField("x").toDouble(), 1.0);
    QCOMPARE(env.top(), 0);
    // Mode 2 keeps a table on the stack and the reference names its slot; other values are popped.
    {
        LuaStackGuard guard(&env);
        const QVariant sub = t.getField("sub", LuaEnv::KeepTables);
        QCOMPARE(env.top(), 1);
        QCOMPARE(luaVariantToRef(sub).stackIndex(), 1);
        QCOMPARE(t.getIndex(1, LuaEnv::KeepTables).toDouble(), 10.0);
        QCOMPARE(env.top(), 1);
        QCOMPARE(t.getIndex(1, LuaEnv::KeepValue).toDouble(), 10.0);
        QCOMPARE(env.top(), 2);
    }
    const LuaRef plain = globalRef(env, "print");
    QVERIFY(plain.isFunction());
    // Indexing a function raises inside Lua; the read gives nothing and nothing is left.
    QVERIFY(!plain.getField("x").isValid());
    QCOMPARE(env.top(), 0);
}

void TstLuaRef::setters()
{
    LuaEnv env(1);
    const LuaRef t = LuaRef::createTable(&env);
    t.setField("name", QStringLiteral("Poço 1"));
    t.setField(QStringLiteral("ação"), 2);
    t.setIndex(1, true);
    t.set(QStringLiteral("k"), 3.5);
    t.set(10, QStringLiteral("dez"));
    t.set(QVariant(), 1); // nil key: ignored
    QCOMPARE(env.top(), 1);
    env.setGlobal("t", QVariant::fromValue(LuaTable(t)));
    QString error;
    QVERIFY(env.doString(QStringLiteral("assert(t.name == 'Poço 1') assert(t['ação'] == 2) assert(t[1] == true) "
                                        "assert(t.k == 3.5) assert(t[10] == 'dez')"),
                         QString(), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    t.setField("name", QVariant());
    QVERIFY(!t.getField("name").isValid());
}

void TstLuaRef::toStringList_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("mixed") << "{1, 'a', true}" << QStringList{"1", "a", "true"};
    QTest::newRow("empty") << "{}" << QStringList();
    QTest::newRow("numbers") << "{1.5, -2, 1e20}" << QStringList{"1.5", "-2", "1e+20"};
    QTest::newRow("tables and functions are empty") << "{{}, print, false}" << QStringList{"", "", "false"};
    QTest::newRow("only 1..length") << "{'x', 'y', z = 'no'}" << QStringList{"x", "y"};
    QTest::newRow("utf8") << "{'ação'}" << QStringList{"ação"};
}

void TstLuaRef::toStringList()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    LuaEnv env(1);
    QString error;
    QVERIFY(env.doString(QStringLiteral("t = ") + table, QString(), &error));
    QCOMPARE(globalRef(env, "t").toStringList(), expected);
    QCOMPARE(env.top(), 0);
}

void TstLuaRef::metamethodErrorsDoNotEscape()
{
    LuaEnv env(0x133);
    QString error;
    QVERIFY(env.doString(QStringLiteral("t = setmetatable({}, {__index = function() error('no read') end, "
                                        "__newindex = function() error('no write') end})"),
                         QString(), &error));
    const LuaRef t = globalRef(env, "t");
    // Without protection these would end the process through Lua's panic handler.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reading a field failed: .*no read"));
    QVERIFY(!t.getField("x").isValid());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("writing a field failed: .*no write"));
    t.setField("x", 1);
    QCOMPARE(env.top(), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reading a field failed"));
    QVERIFY(!t.callMethod("m", 0, &error));
    QCOMPARE(error, QStringLiteral("Função m não encontrada"));
    QCOMPARE(env.top(), 0);
}

void TstLuaRef::call4()
{
    LuaEnv env(0x133);
    QString error;
    QVERIFY(env.doString(QStringLiteral("function f(a, b, c, d) return a .. b .. c .. tostring(d), select('#', a, b, c, d) end "
                                        "function g() error('quebrou', 0) end function h() local x = nil; return x.y end"),
                         QString(), &error));
    const LuaRef f = globalRef(env, "f");
    {
        LuaStackGuard guard(&env);
        QVERIFY(f.call4(QStringLiteral("a"), 1, 2.5, true, 2, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(env.top(), 2);
        QCOMPARE(QString::fromUtf8(lua_tostring(env.state(), 1)), QStringLiteral("a12.5true"));
        QCOMPARE(lua_tonumber(env.state(), 2), 4.0);
    }
    {
        LuaStackGuard guard(&env);
        QVERIFY(f.call4(QStringLiteral("a"), 1, 2, QVariant(), -1, &error));
        QCOMPARE(env.top(), 2);
    }
    QVERIFY(!globalRef(env, "g").call4(1, 2, 3, 4, 1, &error));
    QCOMPARE(error, QStringLiteral("quebrou"));
    QCOMPARE(env.top(), 0);
    QVERIFY(!globalRef(env, "h").call4(1, 2, 3, 4, 1, &error));
    QCOMPARE(error, QStringLiteral("[string \"\"]:1: attempt to index local 'x' (a nil value)"));
    QCOMPARE(env.top(), 0);
    // Calling a table that has no __call.
    const LuaRef table = LuaRef::createTable(&env);
    QVERIFY(!table.call4(1, 2, 3, 4, 0, &error));
    QCOMPARE(error, QStringLiteral("attempt to call a table value"));
    QCOMPARE(env.top(), 1);
}

void TstLuaRef::calls()
{
    LuaEnv env(0x133);
    QString error;
    QVERIFY(env.doString(QStringLiteral("function count(...) return select('#', ...), ... end"), QString(), &error));
    const LuaRef f = globalRef(env, "count");
    LuaStackGuard guard(&env);
    QVERIFY(f.call0(1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 0.0);
    QVERIFY(f.call1(1, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 1.0);
    QVERIFY(f.call2(1, 2, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 2.0);
    QVERIFY(f.call3(1, 2, 3, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 3.0);
    QVERIFY(f.call5(1, 2, 3, 4, 5, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), 5.0);
    QVERIFY(f.call6(1, 2, 3, 4, 5, 6, 7, &error));
    QCOMPARE(lua_tonumber(env.state(), -7), 6.0);
    QCOMPARE(lua_tonumber(env.state(), -1), 6.0);
}

void TstLuaRef::methodCalls()
{
    LuaEnv env(0x133);
    QString error;
    QVERIFY(env.doString(QStringLiteral("Class = {} Class.__index = Class "
                                        "function Class:sum(...) local s = self.base for _, v in ipairs({...}) do "
                                        "s = s + v end return s end "
                                        "obj = setmetatable({base = 100}, Class)"),
                         QString(), &error));
    const LuaRef obj = globalRef(env, "obj");
    LuaStackGuard guard(&env);
    const double expected[] = {100, 101, 103, 106, 110, 115, 0, 128};
    QVERIFY(obj.callMethod("sum", 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), expected[0]);
    QVERIFY(obj.callMethod1("sum", 1, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), expected[1]);
    QVERIFY(obj.callMethod2("sum", 1, 2, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), expected[2]);
    QVERIFY(obj.callMethod3("sum", 1, 2, 3, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), expected[3]);
    QVERIFY(obj.callMethod4("sum", 1, 2, 3, 4, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), expected[4]);
    QVERIFY(obj.callMethod5("sum", 1, 2, 3, 4, 5, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), expected[5]);
    QVERIFY(obj.callMethod7("sum", 1, 2, 3, 4, 5, 6, 7, 1, &error));
    QCOMPARE(lua_tonumber(env.state(), -1), expected[7]);
    // prepareMethodCall leaves the function and self.
    const int top = env.top();
    QVERIFY(obj.prepareMethodCall("sum", &error));
    QCOMPARE(env.top(), top + 2);
    QVERIFY(lua_isfunction(env.state(), -2));
    QVERIFY(lua_rawequal(env.state(), -1, obj.pushValue()));
}

void TstLuaRef::methodNotFound_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("message");
    QTest::newRow("number field") << "n" << "Função n não encontrada";
    QTest::newRow("missing") << "nothing" << "Função nothing não encontrada";
    QTest::newRow("raising method") << "boom" << "[string \"\"]:1: método falhou";
}

void TstLuaRef::methodNotFound()
{
    QFETCH(QString, method);
    QFETCH(QString, message);
    LuaEnv env(0x133);
    QString error;
    QVERIFY(env.doString(QStringLiteral("obj = {n = 1, boom = function(self) error('método falhou') end}"), QString(),
                         &error));
    const LuaRef obj = globalRef(env, "obj");
    QVERIFY(!obj.callMethod2(method.toUtf8().constData(), 1, 2, 1, &error));
    QCOMPARE(error, message);
    QCOMPARE(env.top(), 0);
}

void TstLuaRef::referenceAfterClose()
{
    LuaRef outlived;
    {
        LuaEnv env(1);
        outlived = LuaRef::createTable(&env);
        LuaRef reg(&env, -1, true);
        outlived = reg;
    }
    // The environment is gone: every use is a no-op, the destructor releases nothing.
    QVERIFY(!outlived.isValid());
    QVERIFY(!outlived.env());
    QVERIFY(!outlived.getField("x").isValid());
    outlived.setField("x", 1);
    QCOMPARE(outlived.length(), 0);
    QCOMPARE(outlived.pushValue(), 0);
    LuaRef copy = outlived;
    QVERIFY(!copy.isValid());
}

void TstLuaRef::forEachPair_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("stopAfter"); // 0: never stop
    QTest::addColumn<QStringList>("seen"); // "key=value" sorted, tables as "key=table"
    QTest::addColumn<bool>("result");
    QTest::newRow("empty") << "{}" << 0 << QStringList() << true;
    QTest::newRow("kinds of values") << "{ a = 'x', b = 2.5, c = true, d = { 1 } }" << 0
                                     << QStringList{"a=x", "b=2.5", "c=true", "d=table"} << true;
    QTest::newRow("array part") << "{ 'p', 'q' }" << 0 << QStringList{"1=p", "2=q"} << true;
    QTest::newRow("stops early") << "{ 'p', 'q', 'r' }" << 1 << QStringList{"1=p"} << false;
    QTest::newRow("not a table") << "'texto'" << 0 << QStringList() << true;
}

void TstLuaRef::forEachPair()
{
    QFETCH(QString, table);
    QFETCH(int, stopAfter);
    QFETCH(QStringList, seen);
    QFETCH(bool, result);
    LuaEnv env(LuaEnv::LibBase);
    QString error;
    QVERIFY(env.doString(QStringLiteral("t = ") + table, QString(), &error));
    lua_getglobal(env.state(), "t");
    const LuaRef ref(&env, -1);
    lua_pop(env.state(), 1);
    const int top = env.top();
    QStringList visited;
    const bool got = ref.forEachPair([&](const QVariant &key, const QVariant &value) {
        const QString text = luaVariantIsTable(value) ? QStringLiteral("table") : value.toString();
        visited << key.toString() + QLatin1Char('=') + text;
        return stopAfter == 0 || visited.size() < stopAfter;
    });
    QCOMPARE(got, result);
    if (stopAfter == 0)
        visited.sort();
    QCOMPARE(visited, seen);
    QCOMPARE(env.top(), top);
}

QTEST_GUILESS_MAIN(TstLuaRef)
#include "tst_luaRef.moc"
