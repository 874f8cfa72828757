// Cost of the count hook that keeps the window alive while a script runs: a tight Lua loop
// with no hook, with the hook counting instructions, and with the hook processing events.
// Usage: bench_pdmLuaHook [iterations]
#include "luaEnv.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double benchPdmLuaHookRun(LuaEnv &env, long long n)
{
    const QString code = QStringLiteral("local x = 0 for i = 1, %1 do x = x + i end return x").arg(n);
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        LuaStackGuard guard(&env);
        QString error;
        const auto t0 = std::chrono::steady_clock::now();
        if (!env.doString(code, QStringLiteral("bench"), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return -1.0;
        }
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long long n = argc > 1 ? std::atoll(argv[1]) : 100000000LL;

    LuaEnv bare(LuaEnv::LibBase);
    lua_sethook(bare.state(), nullptr, 0, 0);
    const double none = benchPdmLuaHookRun(bare, n);

    LuaEnv counted(LuaEnv::LibBase);
    const double counting = benchPdmLuaHookRun(counted, n);

    LuaEnv responsive(LuaEnv::LibBase);
    responsive.setProcessEvents(true);
    const double events = benchPdmLuaHookRun(responsive, n);

    std::printf("tight loop of %lld iterations (best of 5)\n", n);
    std::printf("  no hook:                         %8.1f ms\n", none);
    std::printf("  count hook every 5000 (budget):  %8.1f ms  (%+.1f %%)\n", counting, 100.0 * (counting / none - 1.0));
    std::printf("  count hook processing events:    %8.1f ms  (%+.1f %%)\n", events, 100.0 * (events / none - 1.0));
    return 0;
}
