// The Sg module's documented API by name: every (class, function) pair of the class tables is
// looked up in an opened module, one row each, so that a missing binding fails by its name.
#include <sgLuaModule.h>

#include <lua.hpp>

#include <QFile>
#include <QSet>
#include <QTest>

#include <clocale>

class TstSgLuaNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void names_data();
    void names();
    void classesWithoutFunctions_data();
    void classesWithoutFunctions();

private:
    lua_State *L = nullptr;
};

void TstSgLuaNames::initTestCase()
{
    setlocale(LC_NUMERIC, "C");
    L = luaL_newstate();
    luaL_openlibs(L);
    openSgLuaModule(L);
}

void TstSgLuaNames::cleanupTestCase()
{
    lua_close(L);
}

void TstSgLuaNames::names_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("function");
    QFile file(QStringLiteral(ZORNA_TEST_DATA "/sg/lua/sgModuleNames.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSet<QByteArray> seen;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        QVERIFY2(fields.size() == 2, line.constData());
        const QByteArray row = fields[0] + ':' + fields[1];
        QVERIFY2(!seen.contains(row), row.constData());
        seen.insert(row);
        QTest::newRow(row.constData()) << fields[0] << fields[1];
    }
    // The file covers every class of the module, its functions on the class itself.
    QVERIFY(seen.size() > 650);
}

void TstSgLuaNames::names()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, function);
    const int top = lua_gettop(L);
    luaL_getmetatable(L, className.constData());
    lua_getglobal(L, className.constData());
    const bool isClass = lua_istable(L, -1) && lua_rawequal(L, -1, -2);
    if (!isClass) {
        lua_settop(L, top);
        // The data-source family is a package part of its own, opened with the module once built.
        static const QSet<QByteArray> sources{"SgDataSrc", "SgPointDataSrc", "SgVectorDataSrc", "SgItemDataSrc",
                                              "SgItemVectorDataSrc", "SgSplineInterpolator"};
        if (sources.contains(className))
            QSKIP("the data-source classes are not in this build of the module");
        QFAIL(qPrintable(QStringLiteral("no class table %1").arg(QString::fromLatin1(className))));
    }
    const int table = lua_gettop(L);
    lua_pushstring(L, function.constData());
    lua_rawget(L, table);
    bool found = lua_isfunction(L, -1);
    if (!found) {
        // A read-only field: its getter sits in the class's ".get" table.
        lua_pushliteral(L, ".get");
        lua_rawget(L, table);
        if (lua_istable(L, -1)) {
            lua_pushstring(L, function.constData());
            lua_rawget(L, -2);
            found = lua_isfunction(L, -1);
        }
    }
    lua_settop(L, top);
    QVERIFY2(found, qPrintable(QStringLiteral("%1 has no function %2")
                                   .arg(QString::fromLatin1(className), QString::fromLatin1(function))));
}

// Classes whose table has no function of its own still have it, under their Lua base.
void TstSgLuaNames::classesWithoutFunctions_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("base");
    QTest::newRow("SgSymbolList") << QByteArray("SgSymbolList") << QByteArray();
    QTest::newRow("SgGuidelineGroup") << QByteArray("SgGuidelineGroup") << QByteArray("SgGuideline");
    QTest::newRow("SgPolygon") << QByteArray("SgPolygon") << QByteArray("SgObject");
}

void TstSgLuaNames::classesWithoutFunctions()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, base);
    const QByteArray check = "local c = " + className + "\n"
                             "assert(type(c) == 'table' and c == debug.getregistry()['" + className + "'])\n"
                             "assert(c.new == nil and c.delete == nil)\n"
                             + (base.isEmpty() ? QByteArray() : "assert(debug.getmetatable(c) == " + base + ")\n");
    if (luaL_loadbuffer(L, check.constData(), size_t(check.size()), className.constData()) || lua_pcall(L, 0, 0, 0)) {
        const QString message = QString::fromUtf8(lua_tostring(L, -1));
        lua_pop(L, 1);
        QFAIL(qPrintable(message));
    }
}

QTEST_MAIN(TstSgLuaNames)
#include "tst_sgLuaNames.moc"
