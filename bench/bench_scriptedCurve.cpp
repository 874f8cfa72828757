// Speed of a scripted curve: "A*2+B" over a 1,000,000-row group (sandboxed state, the expression
// compiled once into a loop over blocks of the input values), against the same loop in plain Lua
// over two Lua tables held in locals, writing into a result table made at its full size
// (lua_createtable, as the curve's results are made at theirs): the floor of any per-row Lua
// evaluation. The two alternate round by round and are measured alike, in wall and in processor
// time; the ratio is that of the medians of each side's rounds (the best of each beside it). On a
// machine loaded beyond its cores a round of 100 ms seldom runs alone: its wall time is two or
// three times its processor time, and only now and then not, so the best of a few rounds is
// hostage to one round's luck on either side, while the median of many is the same share of the
// processor for both. The curve's values are compared with the row-by-row evaluation's and the
// plain loop's (exit 1 on a difference).
#include "benchCallgrind.h"
#include "benchTiming.h"
#include "luaEnv.h"
#include <lua.hpp>
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "unitManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <sys/resource.h>

namespace {

const int benchScriptedCurveRows = 1000000;
const int benchScriptedCurveRounds = 11;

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

// newArray(n): a table whose array part holds n slots, which plain Lua 5.1 cannot make.
int benchScriptedCurveNewArray(lua_State *L)
{
    lua_createtable(L, int(luaL_checkinteger(L, 1)), 0);
    return 1;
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
    lua_register(plain.state(), "newArray", &benchScriptedCurveNewArray);
    const QString plainLoop = QStringLiteral("local a, b = A, B local out = newArray(n) "
                                             "for i = 1, n do out[i] = a[i] * 2 + b[i] end result = out");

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
    // The values of a scripted curve, bit for bit, for the digests compared after the rounds.
    const auto scriptedValues = [&](const QString &script) {
        const QSharedPointer<PdmScriptedNumericCurve> curve(
            new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId(31)));
        curve->setScript(script);
        curve->setSymbols(symbols);
        group->addCurve(curve, group);
        QString failure;
        QByteArray bytes;
        if (curve->loadData(&failure) && failure.isEmpty()) {
            for (int i = 0; i < curve->size(); ++i) {
                const double value = curve->value(i);
                bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
            }
        }
        group->removeCurve(QStringLiteral("S"));
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
    };
    const auto plainRound = [&]() {
        return plain.doString(plainLoop, QString(), &message);
    };
    BenchRoundTimes scripted;
    BenchRoundTimes baseline;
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

    // The block loop against the row-by-row evaluation (a trailing comment keeps the expression
    // on that way) and against the plain loop's results.
    const QByteArray blockDigest = scriptedValues(QStringLiteral("A*2+B"));
    const QByteArray rowDigest = scriptedValues(QStringLiteral("A*2+B --"));
    QByteArray plainBytes;
    if (plain.doString(plainLoop, QString(), &message)) {
        lua_State *L = plain.state();
        lua_getglobal(L, "result");
        for (int i = 1; i <= benchScriptedCurveRows; ++i) {
            lua_rawgeti(L, -1, i);
            const double value = lua_tonumber(L, -1);
            plainBytes.append(reinterpret_cast<const char *>(&value), sizeof value);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    const QByteArray plainDigest = QCryptographicHash::hash(plainBytes, QCryptographicHash::Sha256).toHex().left(16);
    std::printf("digests: block loop %s, row by row %s, plain loop %s\n", blockDigest.constData(),
                rowDigest.constData(), plainDigest.constData());
    if (blockDigest != rowDigest || blockDigest != plainDigest) {
        std::fprintf(stderr, "the block loop's values differ from the row-by-row evaluation's\n");
        return 1;
    }

    using Rounds = BenchRoundTimes;
    std::printf("scripted curve A*2+B, %d rows: %.1f ms, cpu %.1f ms median; best %.1f ms, cpu %.1f ms "
                "(last value %g)\n",
                benchScriptedCurveRows, Rounds::median(scripted.wallNs) / 1e6, Rounds::median(scripted.cpuNs) / 1e6,
                Rounds::best(scripted.wallNs) / 1e6, Rounds::best(scripted.cpuNs) / 1e6, check);
    std::printf("plain Lua loop over two local tables into a presized one, %d rows: %.1f ms, cpu %.1f ms median; best %.1f ms, cpu %.1f ms\n",
                benchScriptedCurveRows, Rounds::median(baseline.wallNs) / 1e6, Rounds::median(baseline.cpuNs) / 1e6,
                Rounds::best(baseline.wallNs) / 1e6, Rounds::best(baseline.cpuNs) / 1e6);
    // Under callgrind: one round of each alone, for their instructions (and, with a cache
    // simulation, their misses in the dumps).
    if (benchUnderCallgrind()) {
        const long long scriptedIr = benchCallgrindCount("scripted round", [&]() { scriptedRound(); });
        const long long plainIr = benchCallgrindCount("plain round", [&]() { plainRound(); });
        std::printf("instructions of one round: scripted %lld, plain loop %lld\n", scriptedIr, plainIr);
    }
    std::printf("page faults of a round (fewest): scripted %ld, plain loop %ld\n", scriptedFaults, baselineFaults);
    std::printf("scripted curve A*2+B over %d rows: ratio to the plain Lua loop %.2f wall, %.2f cpu "
                "(alternating, median of %d rounds each)\n",
                benchScriptedCurveRows,
                double(Rounds::median(scripted.wallNs)) / double(Rounds::median(baseline.wallNs)),
                double(Rounds::median(scripted.cpuNs)) / double(Rounds::median(baseline.cpuNs)),
                benchScriptedCurveRounds);
    std::printf("scripted curve A*2+B over %d rows: ratio of the best rounds %.2f wall, %.2f cpu (best of %d)\n",
                benchScriptedCurveRows, double(Rounds::best(scripted.wallNs)) / double(Rounds::best(baseline.wallNs)),
                double(Rounds::best(scripted.cpuNs)) / double(Rounds::best(baseline.cpuNs)), benchScriptedCurveRounds);
    UnitManager::instance().reset();
    return 0;
}
