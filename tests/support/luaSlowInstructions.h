#pragma once

#include "zornaSanitizer.h"

#include <sys/resource.h>

#include <ctime>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtGlobal>

#include <utility>

// Loops of Lua instructions each of which does megabytes of work in one step of the virtual
// machine, uncounted by the count hook: every one must end on its run's budget (a budget of
// 40,000,000 instructions takes each a minute or more when only counted). `prefix` and
// `suffix` wrap each loop (a display function around it, say).
inline QList<std::pair<const char *, QByteArray>> luaSlowInstructionLoops(const QByteArray &prefix = {},
                                                                          const QByteArray &suffix = {})
{
    const QList<std::pair<const char *, QByteArray>> loops = {
        // 2^20 items in the array part, then keys that double from 2^20 + 1 in room the hash part
        // kept: the length search doubles past 2^31 and falls back to a linear walk (ms each).
        {"length of a table built to make its search slow",
         "local t = {} for i = 1, 2^20 do t[i] = true end\n"
         "for i = 1, 17 do t['k' .. i] = true end\n"
         "local j = 2^20 + 1 while j < 2^32 do t[j] = true j = j * 2 end\n"
         "while true do local n = #t end"},
        // Texts made by doubling: a template has no string library.
        {"comparison of two 8 MB texts",
         "local s = 'x' while #s < 8 * 2^20 do s = s .. s end local a, b = s .. 'a', s .. 'b'\n"
         "while true do local less = a < b end"},
        // The text made equals one still alive: Lua finds it and allocates nothing.
        {"concatenation remaking a long text",
         "local s = 'x' while #s < 8 * 2^20 do s = s .. s end local kept = s .. 'y'\n"
         "while true do local u = s .. 'y' end"},
        // Each instruction of the calls and returns copies the 7,900 values (2 us or so).
        {"calls with 7,900 values",
         "local v = {} for i = 1, 7900 do v[i] = i end\n"
         "local function f(...) return ... end\n"
         "local function g(...) while true do f(f(f(...))) end end\n"
         "g(unpack(v))"},
        // A phase of quick instructions stretches the count hook's interval back to its longest
        // just before 990 slow ones (each a length search walking 2^23 items, 8 ms or so): the
        // hook comes only after all of them. The searches on the small table and the few on the
        // large one first set the interval to 1, so that the quick loop (4,027 steps) ends where
        // the stretched interval then covers the whole slow phase, every time round.
        {"length searches after quick instructions",
         "local function slowTable(n) local t = {} for i = 1, n do t[i] = true end\n"
         "for i = 1, 17 do t['k' .. i] = true end\n"
         "local j = n + 1 while j < 2^32 do t[j] = true j = j * 2 end return t end\n"
         "local t, m, n = slowTable(2^23), slowTable(2^17)\n"
         "for i = 1, 1000 do n = #m end for i = 1, 20 do n = #t end\n"
         "while true do for i = 1, 4027 do end\n"
             + QByteArray("n = #t ").repeated(990) + "\nend"},
    };
    QList<std::pair<const char *, QByteArray>> wrapped;
    for (const auto &loop : loops)
        wrapped.append({loop.first, prefix + loop.second + suffix});
    return wrapped;
}

// The thread's CPU time (ns): a run's end is told by it, never by the wall clock (a loaded machine
// stretches the wall time of the same work many times over).
inline qint64 luaThreadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The time a test's own state gives the loops whose setup is quick (tens of milliseconds) in place
// of their budget's worth: their slow instructions are ended by the same clock, in a fraction of
// the time. The least time a run gets (1 s) is tested at its value where the message is. The
// phased loop, whose tables take most of a second to build, keeps its budget's own time.
constexpr qint64 kLuaSlowLoopTimeNs = 300000000LL;
constexpr const char *kLuaSlowLoopSeconds = "0.3";

// How far past its time limit (thread CPU) a run may go before it ends: the slowest single
// instruction of the loops (a few milliseconds) and the watchdog's reaction, with room for a
// machine much slower than the one that measured them.
constexpr qint64 kLuaRunOverrunMarginNs = 2000000000LL;

// Whether the process's resident peak measures what the program holds: under AddressSanitizer
// it also holds the sanitizer's quarantine of freed blocks (256 MB), the redzones around every
// block and their shadow (a loop of a million small axes, 512 MB to the cap, peaks at 1.2 GB
// there), so a peak check there would measure the sanitizer.
#ifdef ZORNA_ASAN_BUILD
constexpr bool kLuaPeakResidentMeasures = false;
#else
constexpr bool kLuaPeakResidentMeasures = true;
#endif

// The process's peak resident memory since the last luaResetPeakResident (or since it began
// where the peak cannot be reset), in bytes.
inline qint64 luaPeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// Starts a new peak (Linux: the high-water mark of the resident set is reset to what is resident).
inline void luaResetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}
