// Speed of a scripted curve: "A*2+B" over a 1,000,000-row group (sandboxed state, the expression
// compiled once into a loop over blocks of the input values), against the same loop in plain Lua
// over two Lua tables (the floor of any per-row Lua evaluation). The two alternate, best of five,
// in wall and in processor time (the floor's own table building makes it noisy on a loaded
// machine).
#include "benchCallgrind.h"
#include "benchTiming.h"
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
#include <sys/resource.h>

namespace {

const int benchScriptedCurveRows = 1000000;
const int benchScriptedCurveRounds = 5;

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

    LuaEnv plain(LuaEnv::LibAll);
    QString message;
    if (!plain.doString(QStringLiteral("n = %1 A = {} B = {} for i = 1, n do A[i] = 0.5 * (i - 1) "
                                       "B[i] = i - 1 end")
                            .arg(benchScriptedCurveRows),
                        QString(), &message)) {
        std::fprintf(stderr, "plain Lua: %s\n", qPrintable(message));
        return 1;
    }

    double check = 0.0;
    const auto scriptedRound = [&]() {
        const QSharedPointer<PdmScriptedNumericCurve> curve(
            new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId(31)));
        curve->setScript(QStringLiteral("A*2+B"));
        curve->setSymbols(symbols);
        group->addCurve(curve, group);
        QString failure;
        const bool ok = curve->loadData(&failure) && failure.isEmpty()
                        && curve->size() == benchScriptedCurveRows;
        if (!ok)
            std::fprintf(stderr, "scripted curve: %s\n", qPrintable(failure));
        check = curve->value(benchScriptedCurveRows - 1);
        group->removeCurve(QStringLiteral("S"));
        return ok;
    };
    const auto plainRound = [&]() {
        return plain.doString(QStringLiteral("local out = {} for i = 1, n do out[i] = A[i] * 2 + B[i] "
                                             "end result = out"),
                              QString(), &message);
    };
    BenchBestTimes scripted;
    BenchBestTimes baseline;
    // Page faults of a round, fewest of the rounds: fresh memory is what a loaded machine makes dear.
    long scriptedFaults = -1;
    long baselineFaults = -1;
    const auto faults = []() {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        return long(u.ru_minflt + u.ru_majflt);
    };
    for (int round = 0; round < benchScriptedCurveRounds; ++round) {
        bool ok = false;
        long f0 = faults();
        scripted.take([&]() { ok = scriptedRound(); });
        long f = faults() - f0;
        scriptedFaults = scriptedFaults < 0 ? f : qMin(scriptedFaults, f);
        f0 = faults();
        if (ok)
            baseline.take([&]() { ok = plainRound(); });
        f = faults() - f0;
        baselineFaults = baselineFaults < 0 ? f : qMin(baselineFaults, f);
        if (!ok) {
            std::fprintf(stderr, "round %d failed: %s\n", round, qPrintable(message));
            return 1;
        }
    }

    std::printf("scripted curve A*2+B, %d rows: %.1f ms, cpu %.1f ms (last value %g)\n", benchScriptedCurveRows,
                scripted.wallNs / 1e6, scripted.cpuNs / 1e6, check);
    std::printf("plain Lua loop over two tables, %d rows: %.1f ms, cpu %.1f ms\n", benchScriptedCurveRows,
                baseline.wallNs / 1e6, baseline.cpuNs / 1e6);
    // Under callgrind: one round of each alone, for their instructions (and, with a cache
    // simulation, their misses in the dumps).
    if (benchUnderCallgrind()) {
        const long long scriptedIr = benchCallgrindCount("scripted round", [&]() { scriptedRound(); });
        const long long plainIr = benchCallgrindCount("plain round", [&]() { plainRound(); });
        std::printf("instructions of one round: scripted %lld, plain loop %lld\n", scriptedIr, plainIr);
    }
    std::printf("page faults of a round (fewest): scripted %ld, plain loop %ld\n", scriptedFaults, baselineFaults);
    std::printf("scripted curve A*2+B over %d rows: ratio to the plain Lua loop %.2f wall, %.2f cpu "
                "(alternating, best of %d)\n",
                benchScriptedCurveRows, double(scripted.wallNs) / double(qMax<qint64>(1, baseline.wallNs)),
                double(scripted.cpuNs) / double(qMax<qint64>(1, baseline.cpuNs)), benchScriptedCurveRounds);
    UnitManager::instance().reset();
    return 0;
}
