#ifndef BENCHCALLGRIND_H
#define BENCHCALLGRIND_H

// Instruction counts of parts of a benchmark, repeatable on a loaded machine where the clock is
// not. Run the benchmark under callgrind with its default output file, from a scratch folder:
//     valgrind --tool=callgrind build/bin/bench_<name> [arguments]
// Each counted part is dumped on its own (callgrind.out.<pid>.<n>, named after the part, there
// for callgrind_annotate; the dump before it, "<part> (before)", holds what ran since the last
// part) and its total read back from that dump. Outside valgrind the part
// just runs and the count is -1.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <string>

#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_CALLGRIND_AVAILABLE 1
#else
#define BENCH_CALLGRIND_AVAILABLE 0
#endif

inline bool benchUnderCallgrind()
{
#if BENCH_CALLGRIND_AVAILABLE
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

// The number of the next dump, shared by every instance of the template below.
inline int benchCallgrindNextDump()
{
    static int dumps = 0;
    return ++dumps;
}

// The instructions body executes, or -1 when not under callgrind (body still runs).
template <class Body>
long long benchCallgrindCount(const char *name, Body body)
{
#if BENCH_CALLGRIND_AVAILABLE
    if (!benchUnderCallgrind()) {
        body();
        return -1;
    }
    // ZERO_STATS zeroes the calling thread's counters only: a dump first writes and zeroes every
    // thread's, so that what other threads did before (Qt's thread pool converting an image for
    // a benchmark's own checks) is not counted in the part. That dump is the part's "before".
    CALLGRIND_DUMP_STATS_AT((std::string(name) + " (before)").c_str());
    benchCallgrindNextDump();
    CALLGRIND_ZERO_STATS;
    body();
    CALLGRIND_DUMP_STATS_AT(name);
    QFile dump(QStringLiteral("callgrind.out.%1.%2").arg(qint64(getpid())).arg(benchCallgrindNextDump()));
    if (!dump.open(QIODevice::ReadOnly))
        return -1;
    while (!dump.atEnd()) {
        const QByteArray line = dump.readLine();
        if (line.startsWith("summary:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
#else
    (void)name;
    body();
    return -1;
#endif
}

// Under callgrind, the instructions of one more run of the part and of its floor, printed as
// "instructions of <what>: <part>, floor <floor>, ratio <r>"; outside it both just run again.
template <class Part, class Floor>
void benchCallgrindRatio(const char *what, Part part, Floor floor)
{
    const std::string name(what);
    const long long partCount = benchCallgrindCount(name.c_str(), part);
    const long long floorCount = benchCallgrindCount((name + " floor").c_str(), floor);
    if (partCount >= 0)
        std::printf("instructions of %s: %lld, floor %lld, ratio %.2f\n", what, partCount, floorCount,
                    double(partCount) / double(floorCount > 0 ? floorCount : 1));
}

#endif
