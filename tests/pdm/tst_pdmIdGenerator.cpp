/*
 * Tests the counters of an id generator: one global counter and any number of counters named by a
 * key. Most cases are data rows with a list of steps, which steps() replays on a fresh generator,
 * comparing the result of each step and, at the end, the list of keys that exist. The last test
 * checks the order of that list and which calls create a key.
 */
#include "pdmIdGenerator.h"

#include <QTest>

// One step on a generator: an operation, its key (empty for the global counter), its
// argument, and what it must give back (-1 for operations without a result).
struct GeneratorStep
{
    QString op;
    QString key;
    // Only set reads the argument; the other operations are written with 0.
    qint64 argument;
    // 64 bits wide, so that -1 and the top of the unsigned 32-bit id range both fit.
    qint64 expected;
};
typedef QList<GeneratorStep> GeneratorSteps;
Q_DECLARE_METATYPE(GeneratorSteps)

class tst_PdmIdGenerator : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void keysInOrderAndUncreatedByCurrent();
};

void tst_PdmIdGenerator::steps_data()
{
    QTest::addColumn<GeneratorSteps>("steps");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("fresh global counter")
        << GeneratorSteps{{"current", "", 0, 0}, {"next", "", 0, 1}, {"next", "", 0, 2},
                          {"current", "", 0, 2}}
        << QStringList();
    QTest::newRow("reset starts again at 1")
        << GeneratorSteps{{"next", "", 0, 1}, {"next", "", 0, 2}, {"reset", "", 0, -1},
                          {"current", "", 0, 0}, {"next", "", 0, 1}}
        << QStringList();
    QTest::newRow("set continues above the value")
        << GeneratorSteps{{"set", "", 41, -1}, {"current", "", 0, 41}, {"next", "", 0, 42}}
        << QStringList();
    // 0xFFFFFFFD would be negative as a 32-bit int. The next id must still be one higher,
    // 0xFFFFFFFE, with no sign trouble or wrap to 0.
    QTest::newRow("set reaches the top of the range")
        << GeneratorSteps{{"set", "", 0xFFFFFFFDll, -1}, {"next", "", 0, 0xFFFFFFFEll}}
        << QStringList();
    QTest::newRow("current of an unknown key creates nothing")
        << GeneratorSteps{{"current", "DISPLAY", 0, 0}} << QStringList();
    QTest::newRow("next of a new key")
        << GeneratorSteps{{"next", "DISPLAY", 0, 1}, {"next", "DISPLAY", 0, 2},
                          {"current", "DISPLAY", 0, 2}}
        << QStringList{"DISPLAY"};
    // reset leaves a counter at 0 even if the key is new, so the key is listed; current on a new
    // key also answers 0 but leaves no key behind.
    QTest::newRow("reset of an unknown key creates it")
        << GeneratorSteps{{"reset", "GradientIndex", 0, -1}, {"current", "GradientIndex", 0, 0},
                          {"next", "GradientIndex", 0, 1}}
        << QStringList{"GradientIndex"};
    QTest::newRow("set of a key")
        << GeneratorSteps{{"set", "SavedViewsIndex", 9, -1}, {"next", "SavedViewsIndex", 0, 10},
                          {"reset", "SavedViewsIndex", 0, -1},
                          {"current", "SavedViewsIndex", 0, 0}}
        << QStringList{"SavedViewsIndex"};
    // Each counter moves alone: after one next on the key the global counter still reads 0, and
    // its own first next gives 1.
    QTest::newRow("keys and the global counter are independent")
        << GeneratorSteps{{"next", "GeoDataID", 0, 1}, {"current", "", 0, 0},
                          {"next", "", 0, 1}, {"current", "GeoDataID", 0, 1}}
        << QStringList{"GeoDataID"};
}

void tst_PdmIdGenerator::steps()
{
    QFETCH(GeneratorSteps, steps);
    QFETCH(QStringList, keys);

    PdmSimpleIdGenerator concrete;
    // The calls go through the base class reference, so the interface itself is what gets tested.
    PdmIdGenerator &generator = concrete;
    for (const GeneratorStep &step : steps) {
        // Names the operation and key in the failure message, since a data row has several steps.
        const QByteArray where = (step.op + QLatin1Char(' ') + step.key).toUtf8();
        // Stays at -1 for reset and set, which matches the -1 their steps expect.
        qint64 got = -1;
        if (step.key.isEmpty()) {
            if (step.op == QLatin1String("next"))
                got = generator.next().value();
            else if (step.op == QLatin1String("current"))
                got = generator.current().value();
            else if (step.op == QLatin1String("reset"))
                generator.reset();
            else if (step.op == QLatin1String("set"))
                generator.set(PdmId(quint32(step.argument)));
        } else {
            // The keyed calls give plain integers, unlike the global ones, whose PdmId has to be
            // unpacked with value().
            if (step.op == QLatin1String("next"))
                got = generator.next(step.key);
            else if (step.op == QLatin1String("current"))
                got = generator.current(step.key);
            else if (step.op == QLatin1String("reset"))
                generator.reset(step.key);
            else if (step.op == QLatin1String("set"))
                generator.set(step.key, int(step.argument));
        }
        QVERIFY2(got == step.expected, where.constData());
    }
    // The global counter has no entry here, however often it was used.
    QCOMPARE(generator.keys(), keys);
}

void tst_PdmIdGenerator::keysInOrderAndUncreatedByCurrent()
{
    PdmSimpleIdGenerator generator;
    // The keys are created out of alphabetical order on purpose of the comparison below, which
    // expects them sorted.
    generator.next(QStringLiteral("MapImportationIndex"));
    generator.set(QStringLiteral("DISPLAY"), 3);
    generator.reset(QStringLiteral("ImportGeoIndex"));
    // Must not add its key to the list, although the call returns a value.
    generator.current(QStringLiteral("MapCreationIndex"));
    QCOMPARE(generator.keys(),
             (QStringList{"DISPLAY", "ImportGeoIndex", "MapImportationIndex"}));
}

QTEST_GUILESS_MAIN(tst_PdmIdGenerator)
#include "tst_pdmIdGenerator.moc"
