/*
 * Checks how units are parsed, compared and converted, first as single Unit objects and then
 * through the UnitConverter made from two of them. Most tests build units straight from text with
 * no manager in sight, so they lean on the shared database that initTestCase loads before the
 * other slots run. Two tests use a UnitManager of their own instead: one destroys it while its
 * units live on, the other asks it for a unit before init. A slot whose name ends in _data fills a
 * table, and Qt Test then calls the slot of the same name without the suffix once for each row. A
 * conversion that cannot be done is expected to hand back the input value and clear the ok flag.
 */
#include "zornaTestUnits.h"
#include "unit.h"
#include "unitConverter.h"
#include "unitManager.h"

#include <QTest>

#include <cmath>

// Unit and UnitConverter over the shipped unit database.
class TestUnit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void emptyUnit();
    void unknownUnit();
    void trimmedSymbol_data();
    void trimmedSymbol();
    void equality();
    void equalityTable_data();
    void equalityTable();
    void plainSymbol_data();
    void plainSymbol();
    void conversions_data();
    void conversions();
    void converterOfKnownAndUnknown();
    void converterArray();
    void gammaRayConvertsToNothingElse();
    void unitOutlivesItsDatabase();
    void unitsBeforeInit();
};

// Qt Test runs this slot first and skips the test functions when it fails, so a database that does
// not load shows up as one clear error and not as a failure in each row.
void TestUnit::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

// An empty unit comes about in three ways here: default construction, empty text and text of
// blanks. They have to be indistinguishable: unknown, category 0, without symbol or definition,
// and equal to the default one.
void TestUnit::emptyUnit()
{
    const Unit empty;
    QVERIFY(!empty.isKnown());
    QVERIFY(empty.isNull());
    QCOMPARE(empty.category(), 0);
    QCOMPARE(empty.symbol(), QString());
    QCOMPARE(empty.definition(), QString());
    QCOMPARE(empty.plainSymbol(), QString());

    const Unit fromEmptyText(QString(), true);
    const Unit fromBlanks(QStringLiteral("   "), true);
    for (const Unit &u : {fromEmptyText, fromBlanks}) {
        QVERIFY(!u.isKnown());
        QCOMPARE(u.category(), 0);
        QCOMPARE(u.symbol(), QString());
        QCOMPARE(u.definition(), QString());
        QVERIFY(u == empty);
    }
    QVERIFY(empty == Unit());
    // Empty to empty is the identity, not a failure.
    bool ok = false;
    // ok starts as false, so the check below passes only if convertTo really writes true.
    QCOMPARE(empty.convertTo(4.5, Unit(), &ok), 4.5);
    QVERIFY(ok);
    // With one side empty and the other in metres there is no conversion: ok, still true from the
    // call above, must be cleared, and 4.5 comes back as it was.
    QCOMPARE(empty.convertTo(4.5, Unit(QStringLiteral("m")), &ok), 4.5);
    QVERIFY(!ok);
}

// Text the database does not know still makes a unit that can be used. Symbol and definition both
// keep the text, and such units are told apart by it, so xyz converts to another xyz but neither
// to abc_unknown nor to m.
void TestUnit::unknownUnit()
{
    const Unit xyz(QStringLiteral("xyz"), true);
    QVERIFY(!xyz.isKnown());
    QCOMPARE(xyz.category(), 0);
    QCOMPARE(xyz.symbol(), QStringLiteral("xyz"));
    QCOMPARE(xyz.definition(), QStringLiteral("xyz"));

    const Unit again(QStringLiteral("xyz"), true);
    const Unit other(QStringLiteral("abc_unknown"), true);
    const Unit metre(QStringLiteral("m"), true);
    QVERIFY(xyz == again);
    QVERIFY(xyz != other);
    QVERIFY(xyz.canConvertTo(again));
    QVERIFY(!xyz.canConvertTo(other));
    QVERIFY(!xyz.canConvertTo(metre));
    QVERIFY(!metre.canConvertTo(xyz));

    // The same unrecognised unit on both sides converts as the identity and says so.
    bool ok = false;
    QCOMPARE(xyz.convertTo(12.5, again, &ok), 12.5);
    QVERIFY(ok);
    // ok is set to true before each call that has to fail. A false left over from the previous
    // call would pass the check even if convertTo did not write the flag.
    ok = true;
    QCOMPARE(xyz.convertTo(12.5, other, &ok), 12.5);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(xyz.convertTo(12.5, metre, &ok), 12.5);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(metre.convertTo(12.5, xyz, &ok), 12.5);
    QVERIFY(!ok);
    // The converter itself has nothing to call.
    QVERIFY(!xyz.getConverter(again).isValid());
    // An invalid converter hands the value back. The success reported by convertTo for this same
    // pair therefore cannot be read off the converter's validity; the two have to be asked
    // separately.
    QCOMPARE(xyz.getConverter(again).convert(3.0), 3.0);
}

// The last row matters as much as the others: trimming must also happen to text that finds no
// match, or two unknown units would differ by their blanks alone.
void TestUnit::trimmedSymbol_data()
{
    QTest::addColumn<QString>("padded");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks") << QStringLiteral("  m ") << QStringLiteral("m");
    QTest::newRow("tab and newline") << QStringLiteral("\tft\n") << QStringLiteral("ft");
    QTest::newRow("density") << QStringLiteral(" g/cm3") << QStringLiteral("g/cm3");
    QTest::newRow("unknown") << QStringLiteral(" qwerty_unit  ") << QStringLiteral("qwerty_unit");
}

// Builds one unit from the padded text and one from the bare text and requires them to agree. As
// they are the same unit, 2.0 converts to 2.0 with ok set, in the unknown row too.
void TestUnit::trimmedSymbol()
{
    QFETCH(QString, padded);
    QFETCH(QString, trimmed);
    const Unit a(padded, true);
    const Unit b(trimmed, true);
    QCOMPARE(a.symbol(), trimmed);
    QCOMPARE(a.definition(), b.definition());
    QCOMPARE(a.category(), b.category());
    QCOMPARE(a.isKnown(), b.isKnown());
    QVERIFY(a == b);
    bool ok = false;
    QCOMPARE(a.convertTo(2.0, b, &ok), 2.0);
    QVERIFY(ok);
}

void TestUnit::equality()
{
    // Equal definitions make equal units even with different symbols.
    const Unit ft(QStringLiteral("ft"), false);
    const Unit foot(QStringLiteral("foot"), false);
    QCOMPARE(foot.symbol(), QStringLiteral("foot"));
    QCOMPARE(foot.definition(), QStringLiteral("0.3048 m"));
    QVERIFY(ft == foot);
    // Both operators are checked, so that a change to one which leaves the other behind shows up.
    QVERIFY(!(ft != foot));
    QVERIFY(ft != Unit(QStringLiteral("m"), false));
    // Both have K as plain symbol, but degC carries an offset of 273.15. A comparison of plain
    // symbols would wrongly make them equal.
    QVERIFY(Unit(QStringLiteral("degC"), false) != Unit(QStringLiteral("K"), false));
    // Copies share the parsed unit.
    const Unit copy = ft;
    QVERIFY(copy == ft);
    QCOMPARE(copy.symbol(), ft.symbol());
    QCOMPARE(copy.category(), ft.category());
    QVERIFY(copy.isKnown());
}

// Known units are equal when their definitions meet, as for m and meter. Unknown ones are compared
// by their text, case included, so xyz and XYZ differ.
void TestUnit::equalityTable_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("equal");
    QTest::newRow("two names of one unit") << "m" << "meter" << true;
    QTest::newRow("blanks around a symbol") << " m " << "m" << true;
    QTest::newRow("unknown units written alike") << "xyz" << "xyz" << true;
    QTest::newRow("unknown units differ in case") << "xyz" << "XYZ" << false;
    QTest::newRow("two empty units") << "" << "" << true;
    QTest::newRow("known and unknown") << "m" << "xyz" << false;
    QTest::newRow("two known units") << "m" << "ft" << false;
}

// Equality has to be symmetric and != has to be its exact negation, so each row is compared from
// both sides.
void TestUnit::equalityTable()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, equal);
    const Unit a(left, false);
    const Unit b(right, false);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

// A definition reads as an optional factor, the unit in base terms and an optional offset after
// the @. The plain symbol is what is left without factor and offset: "0.555555555555556 K @
// 459.67" gives K. In "0.01 1" the last 1 is the dimensionless unit and must not be dropped as if
// it were another factor.
void TestUnit::plainSymbol_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("plain");
    QTest::newRow("ft") << "ft" << "0.3048 m" << "m";
    QTest::newRow("degC") << "degC" << "K @ 273.15" << "K";
    QTest::newRow("degF") << "degF" << "0.555555555555556 K @ 459.67" << "K";
    QTest::newRow("g/cm3") << "g/cm3" << "1000 m-3.kg" << "m-3.kg";
    QTest::newRow("kg/m3") << "kg/m3" << "m-3.kg" << "m-3.kg";
    QTest::newRow("percent") << "percent" << "0.01 1" << "1";
    QTest::newRow("ppm") << "ppm" << "1e-06 1" << "1";
    // 1e-6 s over 0.3048 m is 3.28083989501312e-06 s/m. Definitions are compared as text, so the
    // number of digits printed is part of what is expected.
    QTest::newRow("us/ft") << "us/ft" << "3.28083989501312e-06 m-1.s" << "m-1.s";
    QTest::newRow("HFU") << "HFU" << "0.041868 kg.s-3" << "kg.s-3";
    // rad and gAPI are base units of their own: the definition is the symbol itself, with nothing
    // to strip.
    QTest::newRow("rad") << "rad" << "rad" << "rad";
    QTest::newRow("gAPI") << "gAPI" << "gAPI" << "gAPI";
    QTest::newRow("unknown") << "not_a_unit" << "not_a_unit" << "not_a_unit";
}

// The plain symbol is obtained in two ways, from the unit and from the static function that sees
// nothing but the definition text. The two must agree, for unknown text as well.
void TestUnit::plainSymbol()
{
    QFETCH(QString, symbol);
    QFETCH(QString, definition);
    QFETCH(QString, plain);
    const Unit u(symbol, false);
    QCOMPARE(u.definition(), definition);
    QCOMPARE(u.plainSymbol(), plain);
    QCOMPARE(Unit::plainSymbolOf(definition), plain);
}

// Where the ok column is false, the expected value repeats the input, because a failed conversion
// returns what it was given.
void TestUnit::conversions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("ok");

    QTest::newRow("ft to m") << "ft" << "m" << 1.0 << 0.3048 << true;
    QTest::newRow("m to ft") << "m" << "ft" << 0.3048 << 1.0 << true;
    QTest::newRow("m to s: other dimension") << "m" << "s" << 7.0 << 7.0 << false;
    // Uses factor and offset on both sides: 100 degC is 373.15 K, and 373.15 * 1.8 - 459.67 gives
    // 212.
    QTest::newRow("degC to degF") << "degC" << "degF" << 100.0 << 212.0 << true;
    QTest::newRow("degC to K") << "degC" << "K" << 0.0 << 273.15 << true;
    QTest::newRow("g/cm3 to kg/m3") << "g/cm3" << "kg/m3" << 2.65 << 2650.0 << true;
    QTest::newRow("us/ft to us/m") << "us/ft" << "us/m" << 100.0 << 328.083989501312 << true;
    QTest::newRow("psi to MPa") << "psi" << "MPa" << 1000.0 << 6.89475729316836 << true;
    QTest::newRow("pu to percent") << "pu" << "percent" << 1.0 << 1.0 << true;
    QTest::newRow("percent to fraction") << "%" << "v/v" << 25.0 << 0.25 << true;
    QTest::newRow("permil to percent") << "permil" << "%" << 10.0 << 1.0 << true;
    QTest::newRow("Ma to a") << "Ma" << "a" << 1.0 << 1.0e6 << true;
    QTest::newRow("md to D") << "md" << "D" << 1000.0 << 1.0 << true;
    // One HFU is 0.041868 W/m2, hence 41.868 mW/m2.
    QTest::newRow("HFU to mW/m2") << "HFU" << "mW/m2" << 1.0 << 41.868 << true;
    QTest::newRow("gAPI to API") << "gAPI" << "API" << 80.0 << 80.0 << true;
    QTest::newRow("gAPI to m") << "gAPI" << "m" << 80.0 << 80.0 << false;
    QTest::newRow("same unknown") << "xyz" << "xyz" << 3.0 << 3.0 << true;
    QTest::newRow("different unknown") << "xyz" << "abc_unknown" << 3.0 << 3.0 << false;
    QTest::newRow("unknown to known") << "xyz" << "m" << 3.0 << 3.0 << false;
    QTest::newRow("known to unknown") << "m" << "xyz" << 3.0 << 3.0 << false;
}

// Sends each row through convertTo with and without the flag, through canConvertTo and through the
// converter, and demands one consistent answer.
void TestUnit::conversions()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(bool, ok);

    const Unit a(from, true);
    const Unit b(to, true);
    // Starts as the opposite of the expected flag, so a convertTo that leaves it unwritten fails
    // in each row.
    bool reported = !ok;
    const double result = a.convertTo(value, b, &reported);
    QCOMPARE(reported, ok);
    // The tolerance is relative above 1 and absolute below it: 2650 may be off by 2.65e-9, 0.3048
    // by 1e-12.
    QVERIFY2(qAbs(result - expected) <= 1e-12 * qMax(1.0, qAbs(expected)),
             qPrintable(QStringLiteral("%1 instead of %2").arg(result, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    QCOMPARE(a.canConvertTo(b), ok);
    // The null ok pointer is allowed.
    QCOMPARE(a.convertTo(value, b), result);

    const UnitConverter converter = a.getConverter(b);
    QCOMPARE(converter.fromUnit().symbol(), a.symbol());
    QCOMPARE(converter.toUnit().symbol(), b.symbol());
    // Only the identity of an unrecognised unit succeeds without a converter.
    QCOMPARE(converter.isValid(), ok && a.isKnown());
    QCOMPARE(converter.convert(value), result);
}

// A converter that cannot convert must still be harmless to call: it passes values through and, if
// made from two units, still names them.
void TestUnit::converterOfKnownAndUnknown()
{
    const UnitConverter none;
    QVERIFY(!none.isValid());
    QCOMPARE(none.convert(-2.5), -2.5);
    QVERIFY(!none.fromUnit().isKnown());
    QVERIFY(!none.toUnit().isKnown());

    const UnitConverter mixed(Unit(QStringLiteral("m"), true), Unit(QStringLiteral("xyz"), true));
    QVERIFY(!mixed.isValid());
    for (double x : {0.0, 1.0, -99999.0, 1e300})
        QCOMPARE(mixed.convert(x), x);
    QCOMPARE(mixed.fromUnit().symbol(), QStringLiteral("m"));
    QCOMPARE(mixed.toUnit().symbol(), QStringLiteral("xyz"));

    // Copies keep the shared converter.
    UnitConverter copy;
    // The source is a temporary, gone at the end of this statement along with its two units, so
    // the checks below rely on what the copies keep.
    copy = UnitConverter(Unit(QStringLiteral("ft"), true), Unit(QStringLiteral("m"), true));
    const UnitConverter second(copy);
    QVERIFY(second.isValid());
    QCOMPARE(second.convert(10.0), 3.048);
}

// convert works in place or from one array into another. Both forms take the number of values, and
// both leave the numbers unchanged when there is no conversion.
void TestUnit::converterArray()
{
    const UnitConverter c(Unit(QStringLiteral("ft"), true), Unit(QStringLiteral("m"), true));
    double values[] = {0.0, 1.0, 10.0, -5.0};
    c.convert(values, 4);
    QCOMPARE(values[0], 0.0);
    QCOMPARE(values[1], 0.3048);
    QCOMPARE(values[2], 3.048);
    QCOMPARE(values[3], -1.524);

    const UnitConverter none(Unit(QStringLiteral("m"), true), Unit(QStringLiteral("s"), true));
    double kept[] = {1.0, 2.0};
    none.convert(kept, 2);
    QCOMPARE(kept[0], 1.0);
    QCOMPARE(kept[1], 2.0);

    // Into another array: the source stays as it was; without a converter the values are copied.
    const double from[] = {0.0, 1.0, 10.0, -5.0};
    // Prefilled with 7.0, a value that is in neither the source nor the expected result, so an
    // element left unwritten is noticed.
    double into[] = {7.0, 7.0, 7.0, 7.0};
    c.convert(from, into, 4);
    QCOMPARE(QList<double>(into, into + 4), QList<double>({0.0, 0.3048, 3.048, -1.524}));
    QCOMPARE(from[2], 10.0);
    double copied[] = {7.0, 7.0, 7.0, 7.0};
    // Three of four values are asked for, so the fourth element keeps its 7.0: the count limits
    // what is written.
    none.convert(from, copied, 3);
    QCOMPARE(QList<double>(copied, copied + 4), QList<double>({0.0, 1.0, 10.0, 7.0}));
}

// gAPI may convert to its synonyms but to nothing in another category. One symbol stands for each
// category here, which is enough as long as a category holds a single dimension.
void TestUnit::gammaRayConvertsToNothingElse()
{
    const Unit gapi(QStringLiteral("gAPI"), true);
    QVERIFY(gapi.isKnown());
    QVERIFY(gapi.category() != 0);
    QVERIFY(gapi.canConvertTo(Unit(QStringLiteral("API"), true)));
    QVERIFY(gapi.canConvertTo(Unit(QStringLiteral("GAPI"), true)));
    // "GAPI" is the gamma-ray unit, not giga-API.
    QCOMPARE(Unit(QStringLiteral("GAPI"), true).convertTo(1.0, gapi), 1.0);
    UnitManager &manager = UnitManager::instance();
    for (int c = 1; c <= manager.numCategories(); ++c) {
        // value(0) gives an empty string for a category without symbols, where at(0) would be out
        // of range.
        const Unit first(manager.categorySymbols(c).value(0), true);
        if (first.category() == gapi.category())
            continue;
        QVERIFY2(!gapi.canConvertTo(first), qPrintable(first.symbol()));
    }
    // A gAPI defined as a mere number would convert to 1, so the dimensionless unit is tried by
    // itself.
    QVERIFY(!gapi.canConvertTo(Unit(QStringLiteral("1"), true)));
}

// The variables are declared outside the block and filled inside it, so the checks run after local
// is destroyed. They are values and not the references getUnit returns, which need not outlive the
// manager.
void TestUnit::unitOutlivesItsDatabase()
{
    Unit ft;
    Unit m;
    UnitConverter converter;
    {
        UnitManager local;
        QString error;
        QVERIFY2(local.init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                            QStringLiteral("pdmUnits.lua"), false, &error),
                 qPrintable(error));
        ft = local.getUnit(QStringLiteral("ft"), false);
        m = local.getUnit(QStringLiteral("m"), false);
        converter = local.getConverter(ft, m);
    }
    // The parsed units keep their unit system alive after the database is gone.
    QVERIFY(ft.isKnown());
    QVERIFY(ft.canConvertTo(m));
    QVERIFY(converter.isValid());
    QCOMPARE(converter.convert(1.0), 0.3048);
}

// Without a database getUnit answers with an unknown unit that keeps the text. That early answer
// must neither block the real one after init nor be freed by it.
void TestUnit::unitsBeforeInit()
{
    UnitManager local;
    const Unit &early = local.getUnit(QStringLiteral("ft"), true);
    QVERIFY(!early.isKnown());
    QCOMPARE(early.definition(), QStringLiteral("ft"));

    QString error;
    QVERIFY2(local.init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                        QStringLiteral("pdmUnits.lua"), false, &error),
             qPrintable(error));
    // A symbol asked for too early is not stuck as unknown once the database is read.
    const Unit &late = local.getUnit(QStringLiteral("ft"), true);
    QVERIFY(late.isKnown());
    QCOMPARE(late.definition(), QStringLiteral("0.3048 m"));
    QVERIFY(late.category() != 0);
    // And the early reference is still valid.
    QCOMPARE(early.symbol(), QStringLiteral("ft"));
}

// Gives the program a main without a GUI, so no display is needed. The moc file is included
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestUnit)
#include "tst_unit.moc"
