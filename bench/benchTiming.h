#ifndef BENCHTIMING_H
#define BENCHTIMING_H

#include <QElapsedTimer>

#include "vectorState.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include <sys/resource.h>

// The best of a few rounds in nanoseconds, so that one slow round (page faults, another process)
// does not decide the figure.
template <class Body>
qint64 benchBestOf(int rounds, Body body)
{
    qint64 best = -1;
    for (int round = 0; round < rounds; ++round) {
        // As the program does before each event it delivers.
        clearUpperVectorState();
        QElapsedTimer timer;
        timer.start();
        body();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return best;
}

// Processor time of the calling thread, in nanoseconds.
inline qint64 benchThreadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Minor page faults of the process so far: the first touch of fresh memory, which a floor that
// reuses one warm buffer does not pay.
inline long benchMinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// One round of body: its wall and this thread's processor time.
template <class Body>
inline void benchTimeRound(Body body, qint64 *wallNs, qint64 *cpuNs)
{
    clearUpperVectorState();
    const qint64 cpu = benchThreadCpuNs();
    QElapsedTimer timer;
    timer.start();
    body();
    *wallNs = timer.nsecsElapsed();
    *cpuNs = benchThreadCpuNs() - cpu;
}

// The best wall and processor times of the rounds taken, for benchmarks that alternate a
// measure and its floor on a loaded machine.
struct BenchBestTimes
{
    qint64 wallNs = -1;
    qint64 cpuNs = -1;
    template <class Body>
    void take(Body body)
    {
        qint64 wall = 0;
        qint64 used = 0;
        benchTimeRound(body, &wall, &used);
        if (wallNs < 0 || wall < wallNs)
            wallNs = wall;
        if (cpuNs < 0 || used < cpuNs)
            cpuNs = used;
    }
};

// The part and its floor in turn, round after round, so that a loaded moment weighs on both.
template <class Part, class Floor>
void benchInTurn(int rounds, BenchBestTimes *partTimes, Part part, BenchBestTimes *floorTimes, Floor floor)
{
    for (int round = 0; round < rounds; ++round) {
        partTimes->take(part);
        floorTimes->take(floor);
    }
}

// Every round's wall and processor time, for the median and the best of them: on a machine
// loaded beyond its cores the best of a few rounds hangs on one round's luck, the median of
// rounds alternated with the floor's on the same share of the processor.
struct BenchRoundTimes
{
    std::vector<qint64> wallNs;
    std::vector<qint64> cpuNs;
    std::vector<qint64> faults;
    template <class Body>
    void take(Body body)
    {
        qint64 wall = 0;
        qint64 cpu = 0;
        const long before = benchMinorFaults();
        benchTimeRound(body, &wall, &cpu);
        faults.push_back(benchMinorFaults() - before);
        wallNs.push_back(wall);
        cpuNs.push_back(cpu);
    }
    static qint64 median(std::vector<qint64> v)
    {
        if (v.empty())
            return 1;
        std::sort(v.begin(), v.end());
        const size_t half = v.size() / 2;
        return std::max<qint64>(1, v.size() % 2 ? v[half] : (v[half - 1] + v[half]) / 2);
    }
    static qint64 best(const std::vector<qint64> &v)
    {
        return v.empty() ? 1 : std::max<qint64>(1, *std::min_element(v.begin(), v.end()));
    }
    qint64 medianWall() const { return median(wallNs); }
    qint64 medianCpu() const { return median(cpuNs); }
    qint64 bestWall() const { return best(wallNs); }
    qint64 bestCpu() const { return best(cpuNs); }
    qint64 medianFaults() const
    {
        std::vector<qint64> v = faults;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
};

#endif
