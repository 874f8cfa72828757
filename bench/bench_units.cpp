// Speed of the unit database: cached unit lookups and bulk conversion.
#include "unit.h"
#include "unitConverter.h"
#include "unitManager.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <vector>

// Loads the unit database, then times cached lookups, ft to m conversion one value per call, the
// same conversion over the whole array, and a degF to degC conversion. The load comes first
// because the units below are looked up by symbol; if it fails, the message is printed and the
// program returns 1 with nothing timed. Each figure comes from a single pass, and the three loops
// print their count or sum, so their work has a visible use.
int main()
{
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }

    const QString symbol = QStringLiteral("m");
    const int lookups = 1000000;
    int known = Unit(symbol, true).isKnown() ? 1 : 0; // the first lookup parses; the rest hit the cache
    QElapsedTimer timer;
    timer.start();
    // The count starts at 1 for a known symbol, so when each lookup yields a nonzero category the
    // line prints 1000001 known for 1000000 lookups.
    for (int i = 0; i < lookups; ++i)
        known += Unit(symbol, true).category() != 0 ? 1 : 0;
    const qint64 lookupNs = timer.nsecsElapsed();
    std::printf("cached Unit(\"m\") lookup: %.1f ns per lookup (%d lookups, %d known)\n",
                double(lookupNs) / lookups, lookups, known);

    const int count = 1000000;
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = 1000.0 + 0.1524 * i;
    const UnitConverter converter(Unit(QStringLiteral("ft"), true), Unit(QStringLiteral("m"), true));
    double sum = 0.0;
    timer.restart();
    for (int i = 0; i < count; ++i)
        sum += converter.convert(values[i]);
    const qint64 loopNs = timer.nsecsElapsed();
    std::printf("UnitConverter::convert ft->m, one value per call: %.2f ms for %d values (%.2f ns each, sum %.6g)\n",
                loopNs / 1e6, count, double(loopNs) / count, sum);

    timer.restart();
    // Converts in place: the feet are overwritten with metres, 1000.0 becoming 304.8. It must
    // therefore follow the loop above, which reads feet.
    converter.convert(values.data(), qsizetype(values.size()));
    const qint64 arrayNs = timer.nsecsElapsed();
    std::printf("UnitConverter::convert ft->m, whole array: %.2f ms for %d values (%.2f ns each)\n",
                arrayNs / 1e6, count, double(arrayNs) / count);

    const UnitConverter offset(Unit(QStringLiteral("degF"), true), Unit(QStringLiteral("degC"), true));
    timer.restart();
    // Cleared so that the ft sum is not carried over. The inputs are now the metre results read as
    // degF, so the first, 304.8, gives about 151.56.
    sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += offset.convert(values[i]);
    const qint64 offsetNs = timer.nsecsElapsed();
    std::printf("UnitConverter::convert degF->degC, one value per call: %.2f ms for %d values (sum %.6g)\n",
                offsetNs / 1e6, count, sum);
    return 0;
}
