/*
 * Loads the shipped unit configuration into one UnitManager and checks what its symbols mean in
 * practice. That manager is filled once in initTestCase and then queried by the tests; a second
 * one is made just to load the same files in check mode. The tests go from coarse to fine: the
 * categories with their SI bases, then the place of each listed symbol, then the size of single
 * symbols against a reference unit, and last the symbols that the standard database would read as
 * another quantity. Names, SI bases and the number of categories are written out here, so a change
 * to those in the configuration needs a matching change in these tables.
 */
#include "unit.h"
#include "unitManager.h"

#include <QTest>

#include <cmath>

namespace {

// Returns 0 when no category has the name, which cannot clash with a real one since numbering
// starts at 1. Tests search by name because the numbers follow the traversal of a Lua table, whose
// order is not fixed.
int unitConfigCategory(const UnitManager &manager, const QString &name)
{
    for (int c = 1; c <= manager.numCategories(); ++c) {
        if (manager.categoryName(c) == name)
            return c;
    }
    return 0;
}

// Message handler that drops what it gets. The check mode prints its whole list of categories as
// debug output, which would bury the test log.
void unitConfigQuiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

// The shipped configuration: the units mean what a geoscientist means by them, and the
// categories are the expected ones, each holding only units of its own quantity.
class TestUnitConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkModeAccepts();
    void categories_data();
    void categories();
    void everyListedSymbolFits();
    void meanings_data();
    void meanings();
    void misreadSymbolsFixed();

private:
    // Shared by the tests, and its cache of units grows as they run. The first request for a text
    // settles which symbol later requests get, so a new test should not rely on the symbol of a
    // text that another one may have asked for with the other flag.
    UnitManager m_manager;
};

// The false leaves the check mode off; that mode is tried separately in checkModeAccepts. If the
// load fails, Qt Test skips the tests that need the manager.
void TestUnitConfig::initTestCase()
{
    QString error;
    QVERIFY2(m_manager.init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                            QStringLiteral("pdmUnits.lua"), false, &error),
             qPrintable(error));
}

// A plain load lets a category with mixed dimensions pass, so the success of initTestCase does not
// vouch for the lists. The check mode does refuse such a category.
void TestUnitConfig::checkModeAccepts()
{
    // The check mode verifies every symbol of every category against its first one.
    UnitManager checked;
    QString error;
    // The silent handler is in place for the init call alone. The old one goes back before the
    // first check, because a failing QVERIFY2 returns at once and would leave later tests without
    // their messages.
    const QtMessageHandler previous = qInstallMessageHandler(unitConfigQuiet);
    const bool ok = checked.init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                 QStringLiteral("pdmUnits.lua"), true, &error);
    qInstallMessageHandler(previous);
    QVERIFY2(ok, qPrintable(error));
    // The check mode may reject a configuration but must not change what is read from it.
    QCOMPARE(checked.numCategories(), m_manager.numCategories());
}

// Each row ties a category name to its SI base and to one symbol that must be listed in it. The
// base is compared as text, so it has to be spelt in the library's own form: m-3.kg and not kg/m3.
void TestUnitConfig::categories_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("siBase");
    QTest::addColumn<QString>("member");

    QTest::newRow("length") << "Comprimento" << "m" << "ft";
    QTest::newRow("time") << "Tempo" << "s" << "Ma";
    QTest::newRow("density") << "Densidade" << "m-3.kg" << "g/cc";
    QTest::newRow("fraction") << "Fração / porosidade" << "1" << "pu";
    QTest::newRow("slowness") << "Vagarosidade" << "m-1.s" << "us/ft";
    QTest::newRow("velocity") << "Velocidade" << "m.s-1" << "ft/s";
    // An ohm is m2.kg.s-3.A-2, and times a metre that gives m3.kg.s-3.A-2. Conductivity in the
    // next row is the inverse, with each exponent negated.
    QTest::newRow("resistivity") << "Resistividade" << "m3.kg.s-3.A-2" << "ohmm";
    QTest::newRow("conductivity") << "Condutividade" << "m-3.kg-1.s3.A2" << "mmho/m";
    QTest::newRow("temperature") << "Temperatura" << "K" << "degF";
    QTest::newRow("pressure") << "Pressão" << "m-1.kg.s-2" << "MPa";
    // gAPI cannot be expressed in SI units, so it is its own base expression. The same goes for
    // b/e further down.
    QTest::newRow("gamma ray") << "Raios gama" << "gAPI" << "API";
    QTest::newRow("angle") << "Ângulo" << "rad" << "deg";
    QTest::newRow("heat flow") << "Fluxo de calor" << "kg.s-3" << "HFU";
    QTest::newRow("thermal conductivity") << "Condutividade térmica" << "m.kg.s-3.K-1" << "W/m/K";
    QTest::newRow("heat production") << "Produção de calor radiogênico" << "m-1.kg.s-3" << "uW/m3";
    QTest::newRow("geothermal gradient") << "Gradiente geotérmico" << "m-1.K" << "degF/100ft";
    QTest::newRow("pressure gradient") << "Gradiente de pressão" << "m-2.kg.s-2" << "psi/ft";
    QTest::newRow("molar concentration") << "Concentração molar" << "m-3.mol" << "mmol/L";
    // A darcy has the dimension of an area, so permeabilities and areas cannot be told apart by
    // their SI base and have to share a category.
    QTest::newRow("permeability and area") << "Permeabilidade / área" << "m2" << "md";
    QTest::newRow("volume") << "Volume" << "m3" << "bbl";
    QTest::newRow("mass") << "Massa" << "kg" << "lb";
    QTest::newRow("flow rate") << "Vazão" << "m3.s-1" << "bbl/d";
    QTest::newRow("count rate") << "Taxa de contagem / frequência" << "s-1" << "cps";
    QTest::newRow("electric potential") << "Potencial elétrico" << "m2.kg.s-3.A-1" << "mV";
    QTest::newRow("electric current") << "Corrente elétrica" << "A" << "mA";
    QTest::newRow("photoelectric factor") << "Fator fotoelétrico" << "b/e" << "b/e";
    QTest::newRow("viscosity") << "Viscosidade" << "m-1.kg.s-1" << "cP";
    QTest::newRow("force") << "Força" << "m.kg.s-2" << "klbf";
    QTest::newRow("magnetic field") << "Campo magnético" << "kg.s-2.A-1" << "nT";
    QTest::newRow("gravity") << "Aceleração da gravidade" << "m.s-2" << "mGal";
    // Density times velocity: m-3.kg times m.s-1 leaves m-2.kg.s-1.
    QTest::newRow("acoustic impedance") << "Impedância acústica" << "m-2.kg.s-1" << "(g/cm3).(km/s)";
    QTest::newRow("compressibility") << "Compressibilidade" << "m.kg-1.s2" << "1/psi";
    QTest::newRow("specific heat") << "Calor específico" << "m2.s-2.K-1" << "J/(kg.K)";
    QTest::newRow("energy") << "Energia" << "m2.kg.s-2" << "J";
}

// Goes round in a circle: name to number, number to SI base, and SI base back to the same number.
// The way back fails if two categories claim one base.
void TestUnitConfig::categories()
{
    QFETCH(QString, name);
    QFETCH(QString, siBase);
    QFETCH(QString, member);
    const int c = unitConfigCategory(m_manager, name);
    QVERIFY2(c != 0, qPrintable(name));
    QCOMPARE(m_manager.categorySiBase(c), siBase);
    QCOMPARE(m_manager.categoryOfSiBase(siBase), c);
    // Being listed and having the category are two things. A unit that is not listed still gets
    // its category from its dimension, so the parsed unit in the next check could not reveal a
    // missing entry.
    QVERIFY(m_manager.categorySymbols(c).contains(member));
    QCOMPARE(m_manager.getUnit(member, false).category(), c);
    // A semantic names its category by the SI base expression: that text is a unit of it.
    QCOMPARE(m_manager.getUnit(siBase, true).category(), c);
}

// Walks through the lists themselves and so reaches symbols that no table row mentions.
void TestUnitConfig::everyListedSymbolFits()
{
    // Equals the number of rows in categories_data. A category added to the configuration fails
    // here until it gets a row there and this count is raised.
    QCOMPARE(m_manager.numCategories(), 34);
    // Spans all the categories, so a symbol is also caught when it stands in two different lists.
    QStringList seen;
    for (int c = 1; c <= m_manager.numCategories(); ++c) {
        const QStringList symbols = m_manager.categorySymbols(c);
        QVERIFY2(!symbols.isEmpty(), qPrintable(m_manager.categoryName(c)));
        for (const QString &symbol : symbols) {
            const Unit &u = m_manager.getUnit(symbol, false);
            // Names the category and the symbol in the failure text; inside two loops the source
            // line alone would not tell which entry is bad.
            const QString where = m_manager.categoryName(c) + QStringLiteral(": ") + symbol;
            QVERIFY2(u.isKnown(), qPrintable(where));
            QVERIFY2(u.category() == c, qPrintable(where));
            // A lookup ignores blanks around a symbol, so a padded entry would still be known and
            // pass the checks above.
            QVERIFY2(symbol == symbol.trimmed(), qPrintable(where));
            QVERIFY2(!seen.contains(symbol), qPrintable(where + QStringLiteral(" listed twice")));
            seen << symbol;
        }
    }
}

// A row reads as "value symbol = expected reference": 1 ft = 0.3048 m. The last column names the
// category the symbol has to fall into.
void TestUnitConfig::meanings_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("category");

    const double pi = 3.14159265358979323846;
    const QString time = QStringLiteral("Tempo");
    const QString fraction = QStringLiteral("Fração / porosidade");
    const QString permeability = QStringLiteral("Permeabilidade / área");

    QTest::newRow("Ma: million years") << "Ma" << "year" << 1.0 << 1e6 << time;
    QTest::newRow("ka") << "ka" << "year" << 1.0 << 1e3 << time;
    QTest::newRow("Ga") << "Ga" << "year" << 1.0 << 1e9 << time;
    QTest::newRow("a: annum") << "a" << "year" << 1.0 << 1.0 << time;
    QTest::newRow("md: millidarcy") << "md" << "darcy" << 1.0 << 1e-3 << permeability;
    QTest::newRow("mD") << "mD" << "darcy" << 1.0 << 1e-3 << permeability;
    QTest::newRow("D") << "D" << "m2" << 1.0 << 9.869233e-13 << permeability;
    QTest::newRow("ha") << "ha" << "m2" << 1.0 << 1e4 << permeability;
    QTest::newRow("pu: percent") << "pu" << "percent" << 1.0 << 1.0 << fraction;
    QTest::newRow("v/v") << "v/v" << "1" << 0.3 << 0.3 << fraction;
    QTest::newRow("fraction") << "fraction" << "%" << 0.3 << 30.0 << fraction;
    QTest::newRow("frac") << "frac" << "1" << 0.3 << 0.3 << fraction;
    QTest::newRow("%") << "%" << "1" << 30.0 << 0.3 << fraction;
    QTest::newRow("permil") << "permil" << "1" << 1.0 << 1e-3 << fraction;
    QTest::newRow("ppk") << "ppk" << "1" << 1.0 << 1e-3 << fraction;
    QTest::newRow("ppm") << "ppm" << "1" << 1.0 << 1e-6 << fraction;
    QTest::newRow("deg: angle") << "deg" << "rad" << 180.0 << pi << "Ângulo";
    QTest::newRow("gAPI") << "gAPI" << "API" << 75.0 << 75.0 << "Raios gama";
    QTest::newRow("GAPI") << "GAPI" << "gAPI" << 75.0 << 75.0 << "Raios gama";
    QTest::newRow("HFU") << "HFU" << "W/m2" << 1.0 << 0.041868 << "Fluxo de calor";
    QTest::newRow("mW/m2") << "mW/m2" << "W/m2" << 1.0 << 1e-3 << "Fluxo de calor";
    QTest::newRow("TCU") << "TCU" << "W/(m.K)" << 1.0 << 0.41868 << "Condutividade térmica";
    QTest::newRow("W/m/K") << "W/m/K" << "W/(m.K)" << 2.5 << 2.5 << "Condutividade térmica";
    QTest::newRow("HGU") << "HGU" << "uW/m3" << 1.0 << 0.41868 << "Produção de calor radiogênico";
    // A microsecond over 0.3048 m, about 3.28084e-6 s/m. The division is left to the code, which
    // avoids a rounded constant.
    QTest::newRow("us/ft") << "us/ft" << "s/m" << 1.0 << 1e-6 / 0.3048 << "Vagarosidade";
    QTest::newRow("us/m") << "us/m" << "s/m" << 1.0 << 1e-6 << "Vagarosidade";
    QTest::newRow("ohm.m") << "ohm.m" << "V.m/A" << 1.0 << 1.0 << "Resistividade";
    QTest::newRow("ohmm") << "ohmm" << "ohm.m" << 20.0 << 20.0 << "Resistividade";
    QTest::newRow("mS/m") << "mS/m" << "S/m" << 1.0 << 1e-3 << "Condutividade";
    QTest::newRow("mmho/m") << "mmho/m" << "mS/m" << 1.0 << 1.0 << "Condutividade";
    QTest::newRow("g/cm3") << "g/cm3" << "kg/m3" << 1.0 << 1000.0 << "Densidade";
    QTest::newRow("g/cc") << "g/cc" << "kg/m3" << 1.0 << 1000.0 << "Densidade";
    // A pound of 0.45359237 kg in a US gallon of 0.003785411784 m3 gives 119.826427 kg/m3.
    QTest::newRow("ppg: mud weight") << "ppg" << "kg/m3" << 1.0 << 119.826427 << "Densidade";
    QTest::newRow("psi") << "psi" << "Pa" << 1.0 << 6894.757293168 << "Pressão";
    QTest::newRow("MPa") << "MPa" << "Pa" << 1.0 << 1e6 << "Pressão";
    QTest::newRow("bar") << "bar" << "Pa" << 1.0 << 1e5 << "Pressão";
    QTest::newRow("degC") << "degC" << "K" << 0.0 << 273.15 << "Temperatura";
    QTest::newRow("degF") << "degF" << "degC" << 212.0 << 100.0 << "Temperatura";
    QTest::newRow("m/s") << "m/s" << "km/h" << 1.0 << 3.6 << "Velocidade";
    QTest::newRow("ft/s") << "ft/s" << "m/s" << 1.0 << 0.3048 << "Velocidade";
    QTest::newRow("cps: counts per second") << "cps" << "1/s" << 1.0 << 1.0 << "Taxa de contagem / frequência";
    QTest::newRow("cpm") << "cpm" << "1/s" << 60.0 << 1.0 << "Taxa de contagem / frequência";
    QTest::newRow("b/e") << "b/e" << "b/e" << 3.0 << 3.0 << "Fator fotoelétrico";
    QTest::newRow("cP") << "cP" << "Pa.s" << 1.0 << 1e-3 << "Viscosidade";
    QTest::newRow("degC/km") << "degC/km" << "K/m" << 1.0 << 1e-3 << "Gradiente geotérmico";
    QTest::newRow("degC/100m") << "degC/100m" << "K/m" << 1.0 << 0.01 << "Gradiente geotérmico";
    // A step of one degF is 5/9 K and 100 ft are 30.48 m, so the result is about 0.0182268 K/m. In
    // a gradient the offset of degF must play no part.
    QTest::newRow("degF/100ft") << "degF/100ft" << "K/m" << 1.0 << (5.0 / 9.0) / 30.48 << "Gradiente geotérmico";
    QTest::newRow("psi/ft") << "psi/ft" << "Pa/m" << 1.0 << 6894.757293168 / 0.3048 << "Gradiente de pressão";
    QTest::newRow("m3/d") << "m3/d" << "m3/s" << 86400.0 << 1.0 << "Vazão";
    // 42 US gallons of 0.003785411784 m3 each.
    QTest::newRow("bbl") << "bbl" << "m3" << 1.0 << 0.158987294928 << "Volume";
    QTest::newRow("mV") << "mV" << "V" << 1000.0 << 1.0 << "Potencial elétrico";
    QTest::newRow("in") << "in" << "m" << 1.0 << 0.0254 << "Comprimento";
    QTest::newRow("ft") << "ft" << "m" << 1.0 << 0.3048 << "Comprimento";
    QTest::newRow("mGal") << "mGal" << "m/s2" << 1.0 << 1e-5 << "Aceleração da gravidade";
    QTest::newRow("1/psi") << "1/psi" << "1/Pa" << 1.0 << 1.0 / 6894.757293168 << "Compressibilidade";
    QTest::newRow("klbf") << "klbf" << "N" << 1.0 << 4448.2216152605 << "Força";
}

// The tolerance is purely relative, one part in a million, so a row must not expect 0: the bound
// would be 0 as well and demand an exact result. The degC row therefore has its zero on the input
// side.
void TestUnitConfig::meanings()
{
    QFETCH(QString, symbol);
    QFETCH(QString, reference);
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(QString, category);

    // Both references can be held at once, because a unit already handed out stays put when the
    // next lookup adds to the cache.
    const Unit &u = m_manager.getUnit(symbol, false);
    const Unit &ref = m_manager.getUnit(reference, false);
    QVERIFY2(u.isKnown(), qPrintable(symbol));
    QVERIFY2(ref.isKnown(), qPrintable(reference));
    const UnitConverter converter = m_manager.getConverter(u, ref);
    // Must come before convert. An invalid converter returns the value unchanged, and a row such
    // as gAPI to API, where 75 stays 75, would then pass by accident.
    QVERIFY2(converter.isValid(), qPrintable(symbol + QStringLiteral(" -> ") + reference));
    const double result = converter.convert(value);
    // About meaning, not the last digits: the database's own constants are rounded.
    QVERIFY2(std::fabs(result - expected) <= 1e-6 * std::fabs(expected),
             qPrintable(QStringLiteral("%1 %2 = %3 %4, expected %5")
                            .arg(value).arg(symbol).arg(result, 0, 'g', 15).arg(reference).arg(expected, 0, 'g', 15)));
    QCOMPARE(m_manager.categoryName(u.category()), category);
}

// Asks only that the wrong reading is gone; the right one for each of these symbols is checked
// with numbers in meanings.
void TestUnitConfig::misreadSymbolsFixed()
{
    // What the standard database alone makes of these texts, none of which a log means.
    const struct {
        const char *symbol;
        const char *wrongPlain;
    } misreads[] = {
        {"Ma", "m2"},          // mega-are
        {"ka", "m2"},          // kilo-are
        {"md", "s"},           // milli-day
        {"pu", "kg"},          // pico-atomic-mass-unit
        {"cps", "s-1.rad"},    // cycles per second
        {"ppk", "m3"},         // pico-peck
        {"b/e", "m2.s-1.A-1"}, // barns per elementary charge
        {"degC/100m", "m.K"},  // (degC/100).m
        {"ha", "s"},           // hecto-annum, once "a" is the annum
    };
    for (const auto &m : misreads) {
        const Unit &u = m_manager.getUnit(QString::fromLatin1(m.symbol), false);
        QVERIFY2(u.isKnown(), m.symbol);
        // Compares plain symbols, which show the dimension but no factor. A symbol of the right
        // dimension and the wrong size would pass here.
        QVERIFY2(u.plainSymbol() != QString::fromLatin1(m.wrongPlain), m.symbol);
    }
    // The units the edits took symbols from keep their names and meanings.
    QCOMPARE(m_manager.getUnit(QStringLiteral("are"), false).definition(), QStringLiteral("100 m2"));
    QCOMPARE(m_manager.getUnit(QStringLiteral("rps"), false).plainSymbol(), QStringLiteral("s-1.rad"));
}

QTEST_GUILESS_MAIN(TestUnitConfig)
#include "tst_unitConfig.moc"
