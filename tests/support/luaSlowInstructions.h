#pragma once

#include <sys/resource.h>

#include <QByteArray>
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
        {"comparison of two 8 MB texts",
         "local a = string.rep('x', 8 * 2^20) local b = a:sub(1, -2) .. 'y'\n"
         "while true do local less = a < b end"},
        // The text made equals one still alive: Lua finds it and allocates nothing.
        {"concatenation remaking a long text",
         "local s = string.rep('x', 8 * 2^20) local kept = s .. 'y'\n"
         "while true do local u = s .. 'y' end"},
        // Each instruction of the calls and returns copies the 7,900 values (2 us or so).
        {"calls with 7,900 values",
         "local v = {} for i = 1, 7900 do v[i] = i end\n"
         "local function f(...) return ... end\n"
         "local function g(...) while true do f(f(f(...))) end end\n"
         "g(unpack(v))"},
    };
    QList<std::pair<const char *, QByteArray>> wrapped;
    for (const auto &loop : loops)
        wrapped.append({loop.first, prefix + loop.second + suffix});
    return wrapped;
}

// The process's peak resident memory so far, in bytes.
inline qint64 luaPeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}
