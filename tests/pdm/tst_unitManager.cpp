/*
 * Takes UnitManager through its whole life: init on files that must load or must fail with a given
 * message, lookups after a good start, and reset followed by a second init. Init deals with the
 * XML unit database first and with the Lua file of categories second, and the failure cases follow
 * that order. Each test creates its own managers, so no state passes between tests except the
 * global list of debug lines, which its one user clears first. Most files come from a fixture
 * folder, with the shipped database reached by a relative path. The Portuguese messages are
 * compared word for word, so rewording one in the manager means rewording it here.
 */
#include "luaEnv.h"
#include "unit.h"
#include "unitManager.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both folders come from macros that the build must define as string literals; the second is
// joined with "/units" at compile time.
const QString kConfigDir = QStringLiteral(ZORNA_CONFIG_DIR);
const QString kFixtureDir = QStringLiteral(ZORNA_TEST_DATA "/units");
// Failures in the Lua stage begin with this text. Those found by the check mode have the same
// sentence without the leading "Pdm: ", which is why their rows below spell it out.
const QString kConfigPrefix = QStringLiteral("Pdm: Erro carregando arquivo de configuração de unidades:\n\n");

// The shipped unit database seen from a fixture folder, so that fixtures need no copy of it.
QString udunitsFrom(const QString &dir)
{
    // init puts the configuration folder in front of the database name, as its error messages
    // show, so the name has to be given relative to that folder.
    return QDir(dir).relativeFilePath(kConfigDir + QStringLiteral("/udunits2.xml"));
}

// Lookup by name, because Lua's traversal order decides the numbers. The result 0 means not found
// and belongs to no category.
int categoryByName(const UnitManager &manager, const QString &name)
{
    for (int c = 1; c <= manager.numCategories(); ++c) {
        if (manager.categoryName(c) == name)
            return c;
    }
    return 0;
}

// Global because a Qt message handler is a plain function and has no parameter through which a
// test could pass its own list.
QStringList g_debugLines;

// Keeps debug messages and drops the rest, so a warning issued in between cannot shift the line
// positions that verboseListing counts on.
void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        g_debugLines << text;
}

} // namespace

// The unit database: start-up failures, categories and the lookup rules.
class TestUnitManager : public QObject
{
    Q_OBJECT

private slots:
    void initFailures_data();
    void initFailures();
    void unreadableDatabase();
    void sameSiBaseNamesBothCategories();
    void bytecodeRefused();
    void mixedDimensionsOnlyFailVerbose();

    void categoriesByName();
    void categoryZero();
    void unlistedUnitGetsCategory();
    void aliasGivesListedUnit();
    void firstRequestDecides();
    void verboseListing();
    void resetEmpties();
};

// One row for each kind of failure, with the complete message expected. An empty expected text
// marks the row whose message is checked in parts.
void TestUnitManager::initFailures_data()
{
    QTest::addColumn<QString>("configDir");
    QTest::addColumn<QString>("udunitsFile");
    QTest::addColumn<QString>("unitsFile");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QString>("expected");

    // Rows whose fault lies in the Lua file get the good database, so that init comes as far as
    // reading that file.
    const QString xml = udunitsFrom(kFixtureDir);
    // Relies on the fixture folder having no udunits2.xml; a copy placed there would break this
    // row.
    QTest::newRow("no unit database")
        << kFixtureDir << "udunits2.xml" << "small.lua" << false
        << QStringLiteral("Pdm: Erro abrindo base de dados de unidades [%1/udunits2.xml]").arg(kFixtureDir);
    QTest::newRow("malformed unit database")
        << kFixtureDir << "brokenUdunits.xml" << "small.lua" << false
        << QStringLiteral("Pdm: Erro processando base de dados de unidades [%1/brokenUdunits.xml]").arg(kFixtureDir);
    QTest::newRow("no unit file")
        << kFixtureDir << xml << "missing.lua" << false
        << QString(); // message checked by prefix below: Lua's own text
    QTest::newRow("no categories")
        << kFixtureDir << xml << "noCategories.lua" << false
        << kConfigPrefix + QStringLiteral("Tabela de categorias (categories) não encontrada!");
    QTest::newRow("categories not a table")
        << kFixtureDir << xml << "categoriesNotTable.lua" << false
        << kConfigPrefix + QStringLiteral("Tabela de categorias (categories) não encontrada!");
    QTest::newRow("entry not a table")
        << kFixtureDir << xml << "entryNotTable.lua" << false
        << kConfigPrefix + QStringLiteral("Entrada inválida na tabela de categorias [Comprimento].");
    QTest::newRow("empty category")
        << kFixtureDir << xml << "emptyCategory.lua" << false
        << kConfigPrefix + QStringLiteral("Categoria Vazia não possui unidades!");
    // The first unit is the one the rest of the category is measured against, so an unknown one is
    // refused even without the check mode.
    QTest::newRow("unknown first unit")
        << kFixtureDir << xml << "unknownFirstSymbol.lua" << false
        << kConfigPrefix + QStringLiteral("Categoria Estranha possui unidades desconhecidas (xyzzy)!");
    QTest::newRow("verbose: unknown later unit")
        << kFixtureDir << xml << "unknownLaterSymbol.lua" << true
        << QStringLiteral("Erro carregando arquivo de configuração de unidades:\n\n"
                          "Categoria Comprimento possui unidades desconhecidas (xyzzy)!");
    QTest::newRow("verbose: mixed dimensions")
        << kFixtureDir << xml << "mixedDimensions.lua" << true
        << QStringLiteral("Erro carregando arquivo de configuração de unidades:\n\n"
                          "Categoria Comprimento possui unidades com grandezas diferentes (s)!");
}

// A new manager for each row, so a failed init leaves nothing behind for the next one.
void TestUnitManager::initFailures()
{
    QFETCH(QString, configDir);
    QFETCH(QString, udunitsFile);
    QFETCH(QString, unitsFile);
    QFETCH(bool, verbose);
    QFETCH(QString, expected);

    UnitManager manager;
    QString error;
    QVERIFY(!manager.init(configDir, udunitsFile, unitsFile, verbose, &error));
    // Lua's own wording is not fixed here. The start must match, something must follow it, and the
    // name of the file must appear, which is enough to tell which file was at fault.
    if (expected.isEmpty()) {
        QVERIFY2(error.startsWith(kConfigPrefix), qPrintable(error));
        QVERIFY2(error.size() > kConfigPrefix.size(), qPrintable(error));
        QVERIFY2(error.contains(unitsFile), qPrintable(error));
    } else {
        QCOMPARE(error, expected);
    }
}

void TestUnitManager::unreadableDatabase()
{
    // A path that cannot be read as a file (a folder) is neither missing nor malformed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder under the database's name exists but cannot be read as a file. Taking read
    // permission from a real file would not do for a user with full rights, who could still open
    // it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("udunits2.xml")));
    UnitManager manager;
    QString error;
    // The folder holds no pdmUnits.lua either. That the message speaks of the database shows which
    // of the two is handled first.
    QVERIFY(!manager.init(dir.path(), QStringLiteral("udunits2.xml"), QStringLiteral("pdmUnits.lua"), false, &error));
    QCOMPARE(error, QStringLiteral("Pdm: Erro desconhecido processando base de dados de unidades [%1/udunits2.xml]")
                        .arg(dir.path()));

    // Lua errors carry Lua's message after the fixed text.
    UnitManager syntax;
    QVERIFY(!syntax.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("luaSyntaxError.lua"), false, &error));
    // After the fixed text comes the path of the script and a colon, which is how Lua reports the
    // place of a syntax error.
    QVERIFY2(error.startsWith(kConfigPrefix + kFixtureDir + QStringLiteral("/luaSyntaxError.lua:")), qPrintable(error));
    UnitManager runtime;
    QVERIFY(!runtime.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("luaRuntimeError.lua"), false, &error));
    QVERIFY2(error.startsWith(kConfigPrefix), qPrintable(error));
    // An error raised by a running script may have its position put in front, so only the end of
    // the message is compared.
    QVERIFY2(error.endsWith(QStringLiteral("falha proposital")), qPrintable(error));
}

// Two categories with one SI base would leave categoryOfSiBase without a single answer, so init
// has to refuse the second, whichever that is.
void TestUnitManager::sameSiBaseNamesBothCategories()
{
    UnitManager manager;
    QString error;
    QVERIFY(!manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("sameSiBase.lua"), false, &error));
    // Which of the two comes first is Lua's traversal order: the message names the later one first.
    QCOMPARE(manager.numCategories(), 2);
    // A failed init leaves the categories read so far in place, the clashing one included. Their
    // order is taken from the manager to build the expected message.
    const QString earlier = manager.categoryName(1);
    const QString later = manager.categoryName(2);
    QVERIFY(QStringList({earlier, later}).contains(QStringLiteral("Metros")));
    QVERIFY(QStringList({earlier, later}).contains(QStringLiteral("Pés")));
    QCOMPARE(error, kConfigPrefix + QStringLiteral("Categoria %1 possui mesma unidade SI base que a categoria %2!")
                                        .arg(later, earlier));
}

// Turns a valid category table into a precompiled Lua chunk and offers that as the configuration
// file. As the content would be acceptable, the refusal has to come from the form.
void TestUnitManager::bytecodeRefused()
{
    // A precompiled chunk that would define valid categories.
    QByteArray bytecode;
    {
        LuaEnv compiler(LuaEnv::LibAll);
        QString error;
        // loadstring compiles the inner text without running it, string.dump turns the result into
        // binary form, and the return leaves it on top of the Lua stack.
        QVERIFY2(compiler.doString(QStringLiteral("return string.dump(loadstring('categories = { L = { \"m\" } }'))"),
                                   QStringLiteral("dump"), &error),
                 qPrintable(error));
        size_t length = 0;
        // The length is needed because the binary form contains zero bytes. The bytes are then
        // copied, since Lua owns the string and may free it once it is off the stack.
        const char *data = lua_tolstring(compiler.state(), -1, &length);
        bytecode = QByteArray(data, int(length));
        compiler.setTop(0);
    }
    // Precompiled chunks start with the escape character. Without this check a dump gone wrong
    // could leave other text, which init would refuse for a different reason while the test still
    // passed.
    QVERIFY(bytecode.startsWith('\033'));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("pdmUnits.lua")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytecode);
    // Flushes the written bytes to disk before init opens the file.
    file.close();

    UnitManager manager;
    QString error;
    QVERIFY(!manager.init(dir.path(), udunitsFrom(dir.path()), QStringLiteral("pdmUnits.lua"), false, &error));
    QVERIFY2(error.startsWith(kConfigPrefix), qPrintable(error));
    QCOMPARE(manager.numCategories(), 0);
}

// Loads the file of the last failure row, this time without the check mode.
void TestUnitManager::mixedDimensionsOnlyFailVerbose()
{
    UnitManager manager;
    QString error;
    QVERIFY2(manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("mixedDimensions.lua"), false, &error),
             qPrintable(error));
    QCOMPARE(manager.numCategories(), 1);
    QCOMPARE(manager.categorySymbols(1), QStringList({"m", "ft", "s"}));
    // The odd unit keeps its own dimension.
    QCOMPARE(manager.getUnit(QStringLiteral("s"), true).category(), 0);
    QCOMPARE(manager.getUnit(QStringLiteral("ft"), true).category(), 1);
}

void TestUnitManager::categoriesByName()
{
    UnitManager manager;
    QString error;
    QVERIFY2(manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("small.lua"), false, &error),
             qPrintable(error));
    QCOMPARE(manager.numCategories(), 3);

    // The symbols are given in the order of the file. That order carries meaning, since of two
    // equal units, such as g/cm3 and g/cc, the first is the one an alias leads to.
    const struct {
        const char *name;
        const char *siBase;
        QStringList symbols;
    } expected[] = {
        {"Comprimento", "m", {"m", "ft", "km"}},
        {"Densidade", "m-3.kg", {"g/cm3", "kg/m3", "g/cc"}},
        {"Tempo", "s", {"s", "ms"}},
    };
    for (const auto &e : expected) {
        const int c = categoryByName(manager, QString::fromUtf8(e.name));
        QVERIFY2(c != 0, e.name);
        QCOMPARE(manager.categorySymbols(c), e.symbols);
        // The first density is g/cm3, defined as 1000 m-3.kg, but the base drops the factor and is
        // m-3.kg.
        QCOMPARE(manager.categorySiBase(c), QString::fromLatin1(e.siBase));
        QCOMPARE(manager.categoryOfSiBase(QString::fromLatin1(e.siBase)), c);
        for (const QString &symbol : e.symbols)
            QCOMPARE(manager.getUnit(symbol, false).category(), c);
    }
    // A sound expression, but small.lua has no category for masses.
    QCOMPARE(manager.categoryOfSiBase(QStringLiteral("kg")), 0);
}

// 0 is what a unit without a category reports, so callers may well ask for its name or symbols.
// The answers must be empty, before init as well as after.
void TestUnitManager::categoryZero()
{
    UnitManager manager;
    QCOMPARE(manager.numCategories(), 0);
    QCOMPARE(manager.categoryName(0), QString());
    QCOMPARE(manager.categorySymbols(0), QStringList());
    QString error;
    QVERIFY2(manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("small.lua"), false, &error),
             qPrintable(error));
    QCOMPARE(manager.categoryName(0), QString());
    QCOMPARE(manager.categorySymbols(0), QStringList());
    QCOMPARE(manager.categorySiBase(0), QString());
}

void TestUnitManager::unlistedUnitGetsCategory()
{
    UnitManager manager;
    QString error;
    QVERIFY2(manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("small.lua"), false, &error),
             qPrintable(error));
    const int length = categoryByName(manager, QStringLiteral("Comprimento"));
    // None of these equals m, ft or km, so each keeps the symbol it was asked for even with true
    // as second argument.
    for (const char *symbol : {"dm", "in", "mi", "nautical_mile", "hm"}) {
        const Unit &u = manager.getUnit(QString::fromLatin1(symbol), true);
        QVERIFY2(u.isKnown(), symbol);
        QCOMPARE(u.category(), length);
        QCOMPARE(u.symbol(), QString::fromLatin1(symbol));
    }
    // A known unit of no category.
    QCOMPARE(manager.getUnit(QStringLiteral("A"), true).category(), 0);
    QVERIFY(manager.getUnit(QStringLiteral("A"), true).isKnown());
}

void TestUnitManager::aliasGivesListedUnit()
{
    UnitManager manager;
    QString error;
    QVERIFY2(manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("small.lua"), false, &error),
             qPrintable(error));
    const Unit &foot = manager.getUnit(QStringLiteral("foot"), true);
    QCOMPARE(foot.symbol(), QStringLiteral("ft"));
    // Compares addresses, not values: the alias has to lead to the very object that is held for
    // ft, not to an equal copy.
    QVERIFY(&foot == &manager.getUnit(QStringLiteral("ft"), true));
    // Synonyms listed later come back as the first listed one.
    QCOMPARE(manager.getUnit(QStringLiteral("g/cc"), true).symbol(), QStringLiteral("g/cm3"));
    // The text equals the definition of kg/m3. It does not match g/cm3, which is 1000 times as
    // much, though that one is listed first.
    QCOMPARE(manager.getUnit(QStringLiteral("m-3.kg"), true).symbol(), QStringLiteral("kg/m3"));
    // Without an equal listed unit the symbol stays.
    QCOMPARE(manager.getUnit(QStringLiteral("dam"), true).symbol(), QStringLiteral("dam"));
    QCOMPARE(manager.getUnit(QStringLiteral("dam"), true).definition(), QStringLiteral("10 m"));
    // An expression equal to a listed unit is that unit.
    QCOMPARE(manager.getUnit(QStringLiteral("km/1000"), true).symbol(), QStringLiteral("m"));
}

// The answer to a text is stored at the first request, and the flag of later requests no longer
// counts: feet, first asked for with false, stays feet even with true.
void TestUnitManager::firstRequestDecides()
{
    UnitManager manager;
    QString error;
    QVERIFY2(manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("small.lua"), false, &error),
             qPrintable(error));
    QCOMPARE(manager.getUnit(QStringLiteral("feet"), false).symbol(), QStringLiteral("feet"));
    QCOMPARE(manager.getUnit(QStringLiteral("feet"), true).symbol(), QStringLiteral("feet"));
    // The blanks go before the answer is stored. The next request, for foot without blanks, finds
    // ft although it passes false.
    QCOMPARE(manager.getUnit(QStringLiteral(" foot "), true).symbol(), QStringLiteral("ft"));
    QCOMPARE(manager.getUnit(QStringLiteral("foot"), false).symbol(), QStringLiteral("ft"));
    // The returned reference stays valid while the cache grows.
    const Unit &m = manager.getUnit(QStringLiteral("m"), true);
    // Adds 200 different texts, "2 m" to "201 m", none of them equal to m. If growing moved the
    // stored units, the reference taken above would dangle.
    for (int i = 0; i < 200; ++i)
        manager.getUnit(QStringLiteral("%1 m").arg(i + 2), true);
    QCOMPARE(m.symbol(), QStringLiteral("m"));
    QCOMPARE(m.definition(), QStringLiteral("m"));
}

// Checks the listing that the check mode writes as debug output: a heading, the categories with
// their symbols, and then the SI base of each category.
void TestUnitManager::verboseListing()
{
    UnitManager manager;
    QString error;
    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    const bool ok = manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("small.lua"), true, &error);
    // Back to the old handler before anything is checked, since a failed check leaves the function
    // at once.
    qInstallMessageHandler(previous);
    QVERIFY2(ok, qPrintable(error));

    const int length = categoryByName(manager, QStringLiteral("Comprimento"));
    const int density = categoryByName(manager, QStringLiteral("Densidade"));
    // at() must not be called beyond the end of the list, so output that is too short has to stop
    // the test here.
    QVERIFY(g_debugLines.size() >= 4);
    QCOMPARE(g_debugLines.at(0), QStringLiteral("Lista de categorias:"));
    QCOMPARE(g_debugLines.at(1), QStringLiteral("--------------------"));
    const int listed = int(g_debugLines.indexOf(QStringLiteral("Categoria %1: Comprimento").arg(length)));
    // indexOf gives -1 for a missing line, and the heading takes up 0 and 1, so a category found
    // in its right place lies above 1.
    QVERIFY(listed > 1);
    QCOMPARE(g_debugLines.mid(listed + 1, 3), QStringList({"    m", "    ft", "    km"}));

    // What follows this heading is compared up to the end of the output, so one more debug message
    // after the mapping would fail the test.
    const int mapping = int(g_debugLines.indexOf(QStringLiteral("Mapeamento de categorias:")));
    QVERIFY(mapping > listed);
    QCOMPARE(g_debugLines.at(mapping + 1), QStringLiteral("--------------------"));
    // In the order of the SI base expressions: "m" < "m-3.kg" < "s".
    QCOMPARE(g_debugLines.mid(mapping + 2),
             QStringList({QStringLiteral("Categoria %1: Comprimento, Unidade SI base: m").arg(length),
                          QStringLiteral("Categoria %1: Densidade, Unidade SI base: m-3.kg").arg(density),
                          QStringLiteral("Categoria %1: Tempo, Unidade SI base: s")
                              .arg(categoryByName(manager, QStringLiteral("Tempo")))}));
}

void TestUnitManager::resetEmpties()
{
    UnitManager manager;
    QVERIFY(!manager.isInitialised());
    QString error;
    QVERIFY2(manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("small.lua"), false, &error),
             qPrintable(error));
    QVERIFY(manager.isInitialised());
    // A copy and not a reference, because reset empties the manager that the reference would point
    // into.
    const Unit kept = manager.getUnit(QStringLiteral("ft"), true);
    manager.reset();
    QVERIFY(!manager.isInitialised());
    QCOMPARE(manager.numCategories(), 0);
    QCOMPARE(manager.categoryOfSiBase(QStringLiteral("m")), 0);
    // The ft looked up before must leave the cache with the database; otherwise it would still
    // come back as known.
    QVERIFY(!manager.getUnit(QStringLiteral("ft"), true).isKnown());
    // A unit made before keeps working.
    QVERIFY(kept.isKnown());
    QCOMPARE(kept.definition(), QStringLiteral("0.3048 m"));
    // And the database can be read again.
    QVERIFY2(manager.init(kFixtureDir, udunitsFrom(kFixtureDir), QStringLiteral("small.lua"), false, &error),
             qPrintable(error));
    QCOMPARE(manager.numCategories(), 3);
    // The unknown ft handed out after reset must not stand in the way once the database has been
    // read again.
    QVERIFY(manager.getUnit(QStringLiteral("ft"), true).isKnown());
}

QTEST_GUILESS_MAIN(TestUnitManager)
#include "tst_unitManager.moc"
