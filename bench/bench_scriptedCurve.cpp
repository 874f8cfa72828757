// Speed of a scripted curve: "A*2+B" over a 1,000,000-row group (sandboxed state, the expression
// compiled once into a loop over blocks of the input values), against the same loop in plain Lua
// over two Lua tables (the floor of any per-row Lua evaluation).
#include "luaEnv.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVector>

#include <cstdio>

namespace {

const int benchScriptedCurveRows = 1000000;
const int benchScriptedCurveRounds = 3;

template <class Body>
qint64 benchScriptedCurveBest(Body body)
{
    qint64 best = -1;
    for (int round = 0; round < benchScriptedCurveRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!body())
            return -1;
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return best;
}

PdmSharedCurve benchScriptedCurveInput(const QString &name, PdmId id, double scale)
{
    QVector<double> values(benchScriptedCurveRows);
    for (int i = 0; i < benchScriptedCurveRows; ++i)
        values[i] = scale * i;
    auto *curve = new PdmNumericCurve(name, id);
    curve->setNaValue(true, PdmDefaultNaValue);
    curve->setData(PdmNumericDataHandle(
        PdmSharedNumericData(new PdmNumericData(values, true, PdmDefaultNaValue))));
    curve->loadData(nullptr);
    return PdmSharedCurve(curve);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "units: %s\n", qPrintable(error));
        return 1;
    }

    const PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("run1"), PdmId(100)));
    auto *index = new PdmSequentialIndex(QStringLiteral("ROW"), PdmId(101));
    const PdmSharedIndex sharedIndex(index);
    index->setNumPoints(benchScriptedCurveRows);
    group->setIndex(sharedIndex, group);
    group->addCurve(benchScriptedCurveInput(QStringLiteral("A"), PdmId(11), 0.5), group);
    group->addCurve(benchScriptedCurveInput(QStringLiteral("B"), PdmId(12), 1.0), group);

    PdmScriptSymbolMap symbols;
    PdmScriptSymbol a;
    a.id = PdmId(11);
    PdmScriptSymbol b;
    b.id = PdmId(12);
    symbols.insert(QStringLiteral("A"), a);
    symbols.insert(QStringLiteral("B"), b);

    double check = 0.0;
    const qint64 scripted = benchScriptedCurveBest([&]() {
        const QSharedPointer<PdmScriptedNumericCurve> curve(
            new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId(31)));
        curve->setScript(QStringLiteral("A*2+B"));
        curve->setSymbols(symbols);
        group->addCurve(curve, group);
        QString message;
        const bool ok = curve->loadData(&message) && message.isEmpty()
                        && curve->size() == benchScriptedCurveRows;
        if (!ok)
            std::fprintf(stderr, "scripted curve: %s\n", qPrintable(message));
        check = curve->value(benchScriptedCurveRows - 1);
        group->removeCurve(QStringLiteral("S"));
        return ok;
    });

    LuaEnv plain(LuaEnv::LibAll);
    QString message;
    if (!plain.doString(QStringLiteral("n = %1 A = {} B = {} for i = 1, n do A[i] = 0.5 * (i - 1) "
                                       "B[i] = i - 1 end")
                            .arg(benchScriptedCurveRows),
                        QString(), &message)) {
        std::fprintf(stderr, "plain Lua: %s\n", qPrintable(message));
        return 1;
    }
    const qint64 baseline = benchScriptedCurveBest([&]() {
        return plain.doString(QStringLiteral("local out = {} for i = 1, n do out[i] = A[i] * 2 + B[i] "
                                             "end result = out"),
                              QString(), &message);
    });

    std::printf("scripted curve A*2+B, %d rows: %.1f ms (last value %g)\n", benchScriptedCurveRows,
                scripted / 1e6, check);
    std::printf("plain Lua loop over two tables, %d rows: %.1f ms\n", benchScriptedCurveRows,
                baseline / 1e6);
    if (scripted > 0 && baseline > 0)
        std::printf("scripted curve A*2+B over %d rows: %.1f ms; floor (plain Lua loop over two tables) %.1f ms; "
                    "ratio %.2f\n",
                    benchScriptedCurveRows, scripted / 1e6, baseline / 1e6, double(scripted) / double(baseline));
    UnitManager::instance().reset();
    return 0;
}
