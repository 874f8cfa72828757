// Unit spellings of real well-log files are known to the unit database as they are written.
#include "pdmInit.h"
#include "unit.h"

#include <QTest>

// Converts 1.0 of each spelled unit to a reference unit and compares the result with the factor
// expected for it. Qt Test calls initTestCase first, so PdmInit has run before any Unit is built,
// then spellings once for each row added by spellings_data, and PdmClose at the end.
class TestLasUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void spellings_data();
    void spellings();
};

void TestLasUnits::initTestCase()
{
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message),
             qPrintable(message));
}

void TestLasUnits::cleanupTestCase()
{
    PdmClose();
}

void TestLasUnits::spellings_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("reference");
    // How many reference units one of the spelled unit makes: 1 FT is 0.3048 m.
    QTest::addColumn<double>("factor");
    const struct
    {
        const char *spelling;
        const char *reference;
        double factor;
    } rows[] = {
        {"M", "m", 1},           {"FT", "m", 0.3048},      {"GAPI", "gAPI", 1},
        {"API", "gAPI", 1},      {"OHMM", "ohm.m", 1},     {"OHM-M", "ohm.m", 1},
        {"US/F", "us/ft", 1},    {"US/M", "us/m", 1},      {"G/C3", "kg/m3", 1000},
        {"G/CC", "kg/m3", 1000}, {"K/M3", "kg/m3", 1},     {"V/V", "1", 1},
        {"PU", "1", 0.01},       {"DEGC", "K", 1},         {"DEGF", "degC", 1.0 / 1.8},
        {"IN", "m", 0.0254},     {"INCH", "m", 0.0254},    {".1IN", "m", 0.00254},
        {"0.1 in", "m", 0.00254}, {"F/HR", "m/h", 0.3048}, {"M/HR", "m/s", 1 / 3600.0},
        {"MMHO", "S", 1e-3},     {"LB", "kg", 0.45359237}, {"lbs", "kg", 0.45359237},
        {"lbf", "N", 4.4482216152605}, {"TON", "kg", 907.18474}, {"KNM", "N.m", 1000},
        {"L/MN", "m3/s", 1e-3 / 60}, {"BAR", "Pa", 1e5},   {"PPM", "1", 1e-6},
        {"HR", "s", 3600},       {"KREV", "revolution", 1000}, {"CPS", "1/s", 1},
        {"ms", "s", 1e-3},       {"min", "s", 60},
    };
    for (const auto &row : rows)
        QTest::newRow(row.spelling) << QString::fromLatin1(row.spelling)
                                    << QString::fromLatin1(row.reference) << row.factor;
}

void TestLasUnits::spellings()
{
    QFETCH(QString, spelling);
    QFETCH(QString, reference);
    QFETCH(double, factor);
    const Unit unit(spelling);
    QVERIFY2(unit.isKnown(), qPrintable(spelling));
    bool ok = false;
    // ok tells a failed conversion from a real result. The tolerance below is relative, so PPM at
    // 1e-6 and BAR at 1e5 are held to the same precision.
    const double one = unit.convertTo(1.0, Unit(reference), &ok);
    QVERIFY(ok);
    // Temperature scales can differ by an offset too: 1 degC is 274.15 K, so one converted value
    // need not equal the factor. These rows check convertibility only.
    if (spelling.startsWith("DEG"))
        QVERIFY(unit.canConvertTo(Unit(reference)));
    else
        QVERIFY2(qAbs(one - factor) <= 1e-9 * qAbs(factor), qPrintable(QString::number(one, 'g', 17)));
}

QTEST_MAIN(TestLasUnits)
#include "tst_lasUnits.moc"
