// Cost of the count hook that keeps the window alive while a script runs: a tight Lua loop
// with no hook (the floor), with the hook counting instructions, and with the hook processing
// events, in turn round after round. Each loop's result is compared with the floor's (exit 1
// when one differs). Usage: bench_pdmLuaHook [iterations]
#include "benchOutputB.h"
#include "luaEnv.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

struct BenchPdmLuaHookRun
{
    double bestMs = 1e30;
    double result = 0.0;
    bool ok = true;
};

// One round of the loop in env: its time kept when best, its result read off the stack.
void benchPdmLuaHookRound(LuaEnv &env, const QString &code, BenchPdmLuaHookRun *run)
{
    LuaStackGuard guard(&env);
    QString error;
    const auto t0 = std::chrono::steady_clock::now();
    if (!env.doString(code, QStringLiteral("bench"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        run->ok = false;
        return;
    }
    const auto t1 = std::chrono::steady_clock::now();
    run->bestMs = std::min(run->bestMs, std::chrono::duration<double, std::milli>(t1 - t0).count());
    run->result = lua_tonumber(env.state(), -1);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long long n = argc > 1 ? std::atoll(argv[1]) : 100000000LL;
    const QString code = QStringLiteral("local x = 0 for i = 1, %1 do x = x + i end return x").arg(n);

    LuaEnv bare(LuaEnv::LibBase);
    lua_sethook(bare.state(), nullptr, 0, 0);
    // Under a budget, as scripts from files run (its count, its clocks and the watchdog that ends
    // it on time); far more than the loop takes.
    LuaEnv counted(LuaEnv::LibBase);
    counted.setInstructionLimit(1000000000000LL);
    LuaEnv responsive(LuaEnv::LibBase);
    responsive.setProcessEvents(true);

    BenchPdmLuaHookRun none;
    BenchPdmLuaHookRun counting;
    BenchPdmLuaHookRun events;
    BenchOutputCheck check;
    for (int round = 0; round < 5; ++round) {
        benchPdmLuaHookRound(bare, code, &none);
        benchPdmLuaHookRound(counted, code, &counting);
        benchPdmLuaHookRound(responsive, code, &events);
        benchTamper(counting.result);
        check.expect(none.ok && counting.ok && events.ok, "every loop ran to its end");
        check.expectEqual(counting.result, none.result, "the loop's sum under the counting hook");
        check.expectEqual(events.result, none.result, "the loop's sum under the hook processing events");
    }

    std::printf("tight loop of %lld iterations (best of 5, in turn)\n", n);
    std::printf("  no hook (floor):                 %8.1f ms\n", none.bestMs);
    std::printf("  count hook every 5000 (budget):  %8.1f ms  ratio %.2f\n", counting.bestMs,
                counting.bestMs / none.bestMs);
    std::printf("  count hook processing events:    %8.1f ms  ratio %.2f\n", events.bestMs,
                events.bestMs / none.bestMs);
    std::printf("outputs compared: %s\n", check.failed() ? "DIFFER" : "same");
    return check.exitCode();
}
