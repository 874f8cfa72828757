// The petrophysical analysis through pdmMain: 20 wells of 20,000 samples (GR, RT, RHOB, DT, SP
// and two zones each), each run recorded for undo as the dialog records it, against a plain Lua
// loop of the same equations over plain tables whose 14 outputs are put into curves of a fresh
// group (the floor of any per-sample Lua analysis);
// then the undo and redo of one run, and the instructions and memory of one run (what the
// analysis sandbox's limits are sized from). The last well's 14 output curves are compared value
// for value with the plain loop's tables.
#include "benchOutputC.h"
#include "benchTiming.h"
#include "petroFixture.h"

#include "pdmData.h"
#include "pdmuUndoManager.h"

#include <QApplication>
#include <QElapsedTimer>

#include <clocale>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <cstdio>

namespace {

// The wells of the timed runs; a profile of one well passes 1 as the first argument.
int benchPetroWells = 20;
const int benchPetroSamples = 20000;

// The same equations as the analysis (archie, both zones computing everything, estimates and
// porosities left out where they are not values) over Lua arrays; the rows between the zones stay
// without a value.
const char benchPetroPlainLoop[] = R"(
local n = ...
local GR, SP, RT, RHOB, DT, Z = {}, {}, {}, {}, {}, {}
for i = 1, n do
    local k = i - 1
    GR[i] = 30 + (k % 10) * 10; SP[i] = -80 + (k % 8) * 10; RT[i] = 2 + (k % 7) * 3
    RHOB[i] = 2.2 + (k % 5) * 0.1; DT[i] = 60 + (k % 6) * 10; Z[i] = 1000 + 0.5 * k
end
local NA = -999
local function finite(x) if x == x and x ~= math.huge and x ~= -math.huge then return x end return NA end
local function clip(x) if x < 0 then return 0 elseif x > 1 then return 1 end return x end
local out = {}
for _, name in ipairs({"VSHGR","VSHSP","VSHRT","VSH","PHID","PHIDE","PHIS","PHISHR","PHISE","PHIE","RW","SW","PAYFLAG","NETPAY"}) do
    local t = {} for i = 1, n do t[i] = NA end out[name] = t
end
local p = {a=1, m=2, GRMA=20, GRSH=120, SPMA=-80, SPSH=0, RMA=50, RSH=2, DTMA=55.5, DTSH=100, DTF=189,
           RHOMA=2.65, RHOSH=2.45, RHOF=1, RW=0.05, TRW=25, TF=80, VSHMAX=0.5, PHIMIN=0.08, SWMAX=0.6}
-- The rows of a zone from its top and base depths.
local function rows(top, base)
    return math.ceil((top - 1000) / 0.5 - 1e-9) + 1, math.floor((base - 1000) / 0.5 + 1e-9) + 1
end
local middle = 1000 + 0.25 * (n - 1)
local a1, b1 = rows(1000, middle)
local a2, b2 = rows(middle + 0.5, Z[n])
local k = math.max(p.DTSH / 100, 1)
local phidsh = (p.RHOSH - p.RHOMA) / (p.RHOF - p.RHOMA)
local phissh = (p.DTSH - p.DTMA) / (p.DTF - p.DTMA) / k
local qa, qb = 1 / p.DTMA, 1 / p.DTF - 2 / p.DTMA
local bottom = Z[n]
for _, range in ipairs({{a1, b1}, {a2, b2}}) do
    local sum = 0
    for i = range[1], range[2] do
        local v1 = finite((GR[i] - p.GRMA) / (p.GRSH - p.GRMA))
        local v2 = finite((SP[i] - p.SPMA) / (p.SPSH - p.SPMA))
        local v3 = finite((p.RSH / RT[i] * (p.RMA - RT[i]) / (p.RMA - p.RSH)) ^ 0.5)
        out.VSHGR[i], out.VSHSP[i], out.VSHRT[i] = v1, v2, v3
        local low = math.huge
        for _, e in ipairs({v1, v2, v3}) do if e ~= NA and e < low then low = e end end
        local vsh = low == math.huge and NA or clip(low)
        out.VSH[i] = vsh
        local phid = finite((RHOB[i] - p.RHOMA) / (p.RHOF - p.RHOMA))
        local phide = vsh == NA and NA or phid - phidsh * vsh
        local phis = (DT[i] - p.DTMA) / (p.DTF - p.DTMA) / k
        local phishr, phise = NA, NA
        if vsh ~= NA then
            local dtc = DT[i] - vsh * (p.DTSH - p.DTMA)
            local qc = 1 / p.DTMA - 1 / dtc
            phishr = finite((-qb - math.sqrt(qb * qb - 4 * qa * qc)) / (2 * qa))
            phise = phis - phissh * vsh
        end
        out.PHID[i], out.PHIDE[i], out.PHIS[i], out.PHISHR[i], out.PHISE[i] = phid, phide, phis, phishr, phise
        local total, count = 0, 0
        for _, e in ipairs({phise, phide, phishr}) do if e ~= NA then total = total + e; count = count + 1 end end
        local phie = count > 0 and total / count or NA
        out.PHIE[i] = phie
        local t = 25 + (p.TF - 25) * Z[i] / bottom
        local rw = p.RW * (p.TRW + 21.5) / (t + 21.5)
        out.RW[i] = rw
        local sw = NA
        if phie ~= NA and rw > 0 and RT[i] > 0 and phie > 0 then
            sw = finite(math.sqrt(p.a * rw / (RT[i] * phie ^ p.m)))
        end
        if sw ~= NA then sw = clip(sw) end
        out.SW[i] = sw
        local flag = NA
        if vsh ~= NA and phie ~= NA and sw ~= NA then
            flag = (vsh <= p.VSHMAX and phie >= p.PHIMIN and sw <= p.SWMAX) and 1 or 0
        end
        out.PAYFLAG[i] = flag
        if flag == 1 then if i > range[1] then sum = sum + Z[i] - Z[i - 1] end else sum = 0 end
        out.NETPAY[i] = flag == NA and NA or sum
    end
end
return out
)";

// The plain loop over this run's samples.
QString benchPetroFloorText()
{
    return QString::fromLatin1(benchPetroPlainLoop)
        .replace(QStringLiteral("local n = ..."), QStringLiteral("local n = %1").arg(benchPetroSamples));
}

const char *const benchPetroOutputs[] = {"VSHGR", "VSHSP", "VSHRT", "VSH",  "PHID",    "PHIDE",  "PHIS",
                                         "PHISHR", "PHISE", "PHIE", "RW",  "SW", "PAYFLAG", "NETPAY"};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        benchPetroWells = qMax(1, atoi(argv[1]));
    std::setlocale(LC_NUMERIC, "C");
    pdmLuaLibReset();
    PetroTstWell w(benchPetroSamples);
    if (!w.ready) {
        std::fprintf(stderr, "fixture: %s\n", qPrintable(w.error));
        return 1;
    }
    const double bottom = 1000.0 + 0.5 * (benchPetroSamples - 1);
    const double middle = 1000.0 + 0.25 * (benchPetroSamples - 1);
    QList<PdmSharedWell> wells;
    QList<QMap<QString, PdmSharedCurve>> inputs;
    for (int i = 0; i < benchPetroWells; ++i) {
        if (i > 0)
            w.addWell(QStringLiteral("W%1").arg(i + 1), benchPetroSamples, 1000.0, 0.5, QStringLiteral("m"));
        w.addZone(QStringLiteral("A"), 1000.0, middle, petroTstParams());
        w.addZone(QStringLiteral("B"), middle + 0.5, bottom, petroTstParams());
        wells << w.well;
        inputs << w.inputs();
    }

    // All wells, each run recorded as one undo command.
    PdmuUndoManager::instance()->clear();
    QElapsedTimer timer;
    timer.start();
    qint64 slowest = 0;
    qint64 commandNs = 0;
    for (int i = 0; i < benchPetroWells; ++i) {
        w.well = wells.at(i);
        QElapsedTimer one;
        one.start();
        auto *record = new PdmLuaUndoPetroAnalysis(w.project, w.dm, petroEnvironmentScript(), PDML_WRITE_ALL,
                                                   QStringLiteral("pdmMain()"), w.well, inputs.at(i), {"A", "B"});
        PetroTstRun run(w, {"A", "B"}, inputs.at(i), record);
        if (!run.ok) {
            std::fprintf(stderr, "run %d: %s\n", i, qPrintable(run.error));
            return 1;
        }
        QElapsedTimer command;
        command.start();
        runScriptAsUndoCommand(&run.env, run.ok, nullptr, QStringLiteral("x"), nullptr, QString(), record);
        commandNs += command.nsecsElapsed();
        slowest = qMax(slowest, one.elapsed());
    }
    const qint64 allMs = timer.elapsed();

    // The last well's outputs against the plain loop's, value for value.
    BenchOutputCheck check;
    {
        LuaEnv plain(LuaEnv::LibBase | LuaEnv::LibMath | LuaEnv::LibTable);
        QString error;
        LuaStackGuard guard(&plain);
        lua_State *L = plain.state();
        check.expect(plain.doString(benchPetroFloorText(), QStringLiteral("floor"), &error)
                         && lua_istable(L, -1),
                     "the plain loop: %s", qPrintable(error));
        const PdmSharedCurveGroup result = w.result();
        check.expect(result != nullptr, "no result group");
        for (const char *name : benchPetroOutputs) {
            const auto curve = pdmCast<PdmNumericCurve>(result ? result->curve(QLatin1String(name)) : PdmSharedCurve());
            if (!check.expect(curve && curve->loadData() && int(curve->size()) == benchPetroSamples, "no curve %s",
                              name) || !lua_istable(L, -1))
                continue;
            lua_getfield(L, -1, name);
            int at = -1;
            double got = 0, want = 0;
            for (int i = 0; i < benchPetroSamples && at < 0; ++i) {
                lua_rawgeti(L, -1, i + 1);
                want = lua_tonumber(L, -1);
                lua_pop(L, 1);
                got = curve->value(i);
                if (i == benchPetroSamples / 2 && std::strcmp(name, "SW") == 0)
                    got = benchSpoilt(got);
                if (!(std::fabs(got - want) < 1e-9))
                    at = i;
            }
            lua_pop(L, 1);
            check.expect(at < 0, "%s[%d]: %.17g, the plain loop's %.17g", name, at, got, want);
        }
    }

    // The floor: the same equations in plain Lua over plain tables, for one well, and the 14 output
    // tables put into curves of a fresh group.
    const qint64 plainNs = benchBestOf(3, [&w] {
        LuaEnv plain(LuaEnv::LibBase | LuaEnv::LibMath | LuaEnv::LibTable);
        QString error;
        LuaStackGuard guard(&plain);
        if (!plain.doString(benchPetroFloorText(), QStringLiteral("floor"), &error)) {
            std::fprintf(stderr, "floor: %s\n", qPrintable(error));
            return;
        }
        lua_State *L = plain.state();
        const PdmSharedCurveGroup group = w.dm->createShared(new PdmCurveGroup(QStringLiteral("PLAIN")));
        for (const char *name : benchPetroOutputs) {
            lua_getfield(L, -1, name);
            QVector<double> values(benchPetroSamples);
            for (int i = 0; i < benchPetroSamples; ++i) {
                lua_rawgeti(L, -1, i + 1);
                values[i] = lua_tonumber(L, -1);
                lua_pop(L, 1);
            }
            lua_pop(L, 1);
            auto *curve = new PdmNumericCurve(QLatin1String(name), PdmId());
            curve->setData(PdmNumericDataHandle(w.dm->createShared(new PdmNumericData(values, true, -999.0))));
            group->addCurve(w.dm->createShared<PdmCurve>(curve), group);
        }
    });

    // The set-up of one environment (the data-model library and the analysis scripts).
    const qint64 prepareNs = benchBestOf(5, [&w] {
        SandboxedLuaEnv env;
        QString error;
        petroPrepareEnvironment(&env, w.project, w.dm, PDML_WRITE_ALL, PDML_UNDO_RECORD, &error);
    });

    // Undo and redo of the last run.
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QElapsedTimer undoTimer;
    undoTimer.start();
    stack->undo();
    const qint64 undoUs = undoTimer.nsecsElapsed() / 1000;
    undoTimer.restart();
    stack->redo();
    const qint64 redoUs = undoTimer.nsecsElapsed() / 1000;

    // Instructions of one run (the smallest budget that lets it end) and the memory it holds.
    w.well = wells.first();
    qint64 low = 1000000, high = 4000000000LL;
    while (high - low > high / 50) {
        const qint64 limit = (low + high) / 2;
        PetroTstRun probe(w, {"A", "B"}, inputs.first(), nullptr,
                          [limit](LuaEnv *env) { env->setInstructionLimit(limit); });
        (probe.ok ? high : low) = limit;
    }
    PetroTstRun memory(w, {"A", "B"}, inputs.first());

    std::printf("petrophysical analysis, %d wells x %d samples, 5 inputs, 2 zones each\n", benchPetroWells,
                benchPetroSamples);
    std::printf("  all runs through pdmMain (recorded): %lld ms (slowest well %lld ms)\n", (long long)allMs,
                (long long)slowest);
    std::printf("  of which environment set-up %.1f ms per run, undo commands %.1f ms in all\n", prepareNs / 1e6,
                commandNs / 1e6);
    std::printf("  plain Lua loop and its 14 outputs into curves, one well: %.1f ms; ratio per well %.1f\n",
                plainNs / 1e6,
                (double(allMs) / benchPetroWells) / (plainNs / 1e6));
    std::printf("  undo of one run: %lld us, redo: %lld us\n", (long long)undoUs, (long long)redoUs);
    std::printf("  one run: about %lld instructions (%lld per sample), %.1f MB held after the run\n",
                (long long)high, (long long)(high / benchPetroSamples), memory.env.memoryUsed() / 1048576.0);
    check.report();
    return check.exitCode();
}
