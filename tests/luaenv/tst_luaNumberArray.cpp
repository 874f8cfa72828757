#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

#include "luaEnv.h"
#include "luaNumberArray.h"

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The same bits, or both NaN (Lua's 0/0 has the sign of the processor's default NaN).
bool sameValue(double a, double b)
{
    return sameBits(a, b) || (std::isnan(a) && std::isnan(b));
}

// Values whose bits a round trip must keep: signed zero, NaN, infinities, the smallest subnormal.
const double tstNumberArrayValues[] = {1.5,
                                       -0.0,
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::denorm_min(),
                                       -999.25,
                                       1e308};
const int tstNumberArrayCount = int(sizeof(tstNumberArrayValues) / sizeof(tstNumberArrayValues[0]));

} // namespace

class TstLuaNumberArray : public QObject
{
    Q_OBJECT

private slots:
    void firstUseBelowTheTop();
    void readsWhatLuaWrote();
    void luaReadsWhatWasWritten();
    void noSlots_data();
    void noSlots();
    void disabled();
};

// The first call checks the layout on a table of its own, pushed above the one asked for: an
// index relative to the top still names the caller's table.
void TstLuaNumberArray::firstUseBelowTheTop()
{
    LuaEnv env(0);
    lua_State *L = env.state();
    lua_createtable(L, 2, 0);
    lua_pushnumber(L, 4.0);
    lua_rawseti(L, -2, 1);
    lua_createtable(L, 0, 0);
    lua_pushinteger(L, 3);
    const int top = lua_gettop(L);
    const LuaNumberSlot *cells = luaNumberSlots(L, -3, 2);
    QCOMPARE(lua_gettop(L), top);
    QVERIFY(cells);
    QVERIFY(cells[0].isNumber());
    QCOMPARE(cells[0].number, 4.0);
    QCOMPARE(cells[1].type, LUA_TNIL);
    QVERIFY(!luaNumberSlots(L, -2, 1));
}

void TstLuaNumberArray::readsWhatLuaWrote()
{
    LuaEnv env(LuaEnv::LibAll);
    QString message;
    QVERIFY2(env.doString(QStringLiteral("return { 1.5, -0.0, math.huge - math.huge, math.huge, -math.huge, 2^-1074, -999.25, 1e308, nil, 'x', true }"),
                          QString(), &message),
             qPrintable(message));
    lua_State *L = env.state();
    const LuaNumberSlot *cells = luaNumberSlots(L, -1, tstNumberArrayCount + 3);
    QVERIFY(cells);
    for (int i = 0; i < tstNumberArrayCount; ++i) {
        QVERIFY2(cells[i].isNumber(), qPrintable(QString::number(i)));
        QVERIFY2(sameValue(cells[i].number, tstNumberArrayValues[i]), qPrintable(QString::number(i)));
    }
    QCOMPARE(cells[tstNumberArrayCount].type, LUA_TNIL);
    QCOMPARE(cells[tstNumberArrayCount + 1].type, LUA_TSTRING);
    QCOMPARE(cells[tstNumberArrayCount + 2].type, LUA_TBOOLEAN);
}

// Written through the slots, the values are what Lua reads: through the API, in Lua code
// (length, nil, arithmetic) and after a full garbage collection.
void TstLuaNumberArray::luaReadsWhatWasWritten()
{
    LuaEnv env(LuaEnv::LibAll);
    QString message;
    QVERIFY2(env.doString(QStringLiteral("t = { 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j' }"), QString(),
                          &message),
             qPrintable(message));
    lua_State *L = env.state();
    lua_getglobal(L, "t");
    LuaNumberSlot *cells = luaNumberSlots(L, -1, tstNumberArrayCount + 2);
    QVERIFY(cells);
    for (int i = 0; i < tstNumberArrayCount; ++i)
        cells[i].setNumber(tstNumberArrayValues[i]);
    cells[tstNumberArrayCount].setNil();
    cells[tstNumberArrayCount + 1].setNumber(2.0);
    lua_pop(L, 1);
    lua_gc(L, LUA_GCCOLLECT, 0);
    QVERIFY2(env.doString(QStringLiteral("local n = 0 for i = 1, 10 do if t[i] == nil then n = n + 1 end end "
                                         "return t[1] * 2 + t[10], n, t[3] ~= t[3], t[4] == 1/0, 1/t[2] == -1/0, "
                                         "t[9] == nil, type(t[10])"),
                          QString(), &message),
             qPrintable(message));
    QCOMPARE(lua_tonumber(L, -7), 5.0);
    QCOMPARE(lua_tonumber(L, -6), 1.0);
    for (int at = -5; at <= -2; ++at)
        QVERIFY2(lua_toboolean(L, at), qPrintable(QString::number(at)));
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("number"));
    lua_settop(L, 0);
    lua_getglobal(L, "t");
    for (int i = 0; i < tstNumberArrayCount; ++i) {
        lua_rawgeti(L, -1, i + 1);
        QCOMPARE(lua_type(L, -1), LUA_TNUMBER);
        QVERIFY2(sameBits(lua_tonumber(L, -1), tstNumberArrayValues[i]), qPrintable(QString::number(i)));
        lua_pop(L, 1);
    }
}

// Nothing but a table whose array part holds the slots asked for: the caller then goes through
// the API.
void TstLuaNumberArray::noSlots_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("count");
    QTest::newRow("number") << QStringLiteral("42") << 1;
    QTest::newRow("string") << QStringLiteral("'abc'") << 1;
    QTest::newRow("nil") << QStringLiteral("nil") << 1;
    QTest::newRow("function") << QStringLiteral("print") << 1;
    QTest::newRow("empty table") << QStringLiteral("{}") << 1;
    QTest::newRow("array part too small") << QStringLiteral("{ 1, 2 }") << 3;
    QTest::newRow("keys in the hash part") << QStringLiteral("{ [1000] = 1, x = 2 }") << 1;
    QTest::newRow("negative count") << QStringLiteral("{ 1, 2 }") << -1;
}

void TstLuaNumberArray::noSlots()
{
    QFETCH(QString, value);
    QFETCH(int, count);
    LuaEnv env(LuaEnv::LibAll);
    QString message;
    QVERIFY2(env.doString(QStringLiteral("return ") + value, QString(), &message), qPrintable(message));
    lua_State *L = env.state();
    const int top = lua_gettop(L);
    QVERIFY(!luaNumberSlots(L, -1, count));
    QCOMPARE(lua_gettop(L), top);
}

// Turned off, as where the layout does not hold, a table that has the slots gives none; on
// again, it gives them.
void TstLuaNumberArray::disabled()
{
    LuaEnv env(LuaEnv::LibAll);
    QString message;
    QVERIFY2(env.doString(QStringLiteral("return { 1, 2, 3 }"), QString(), &message), qPrintable(message));
    lua_State *L = env.state();
    luaNumberSlotsSetEnabled(false);
    const LuaNumberSlot *off = luaNumberSlots(L, -1, 3);
    luaNumberSlotsSetEnabled(true);
    QVERIFY(!off);
    const LuaNumberSlot *on = luaNumberSlots(L, -1, 3);
    QVERIFY(on);
    QCOMPARE(on[2].number, 3.0);
}

QTEST_GUILESS_MAIN(TstLuaNumberArray)
#include "tst_luaNumberArray.moc"
