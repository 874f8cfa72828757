// LAS reader throughput: a generated LAS 2.0 file of 200,000 rows x 25 curves through readFile,
// the section parser, readData and buildCurves, against a floor loop that converts the same
// numbers with std::from_chars; peak memory against the file and the decoded doubles.
#include "benchMemory.h"
#include "lasBenchText.h"
#include "lasFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kBenchRows = 200000;
constexpr int kBenchCurves = 25;

// The floor: every number of the data section converted with std::from_chars.
double benchFloor(const QByteArray &text, double *sum)
{
    const char *p = text.constData() + text.indexOf("~A\n") + 3;
    const char *end = text.constData() + text.size();
    double total = 0;
    while (p < end) {
        while (p < end && (*p == ' ' || *p == '\n'))
            ++p;
        const char *b = p;
        while (p < end && *p != ' ' && *p != '\n')
            ++p;
        double value = 0;
        if (b < p && std::from_chars(b, p, value).ec == std::errc())
            total += value;
    }
    *sum = total;
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.las"));
    const QByteArray text = lasBenchText(kBenchRows, kBenchCurves);
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return 1;
    }
    const double megabytes = text.size() / 1e6;
    std::printf("bench_lasRead: file %.1f MB, %d rows x %d curves\n", megabytes, kBenchRows,
                kBenchCurves);

    double floorBest = 1e9;
    double sum = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        benchFloor(text, &sum);
        floorBest = qMin(floorBest, timer.nsecsElapsed() / 1e6);
    }
    const long baseKb = benchStatusKb("VmRSS:");
    double best = 1e9;
    long peakKb = 0;
    double parts[4] = {0, 0, 0, 0};
    for (int run = 0; run < 3; ++run) {
        benchResetPeak();
        QElapsedTimer timer;
        timer.start();
        LasFile file(path);
        if (!file.readFile())
            return 1;
        const double read = timer.nsecsElapsed() / 1e6;
        file.parse(false, false, nullptr);
        const double parse = timer.nsecsElapsed() / 1e6;
        file.readData();
        const double data = timer.nsecsElapsed() / 1e6;
        file.buildCurves();
        const double total = timer.nsecsElapsed() / 1e6;
        peakKb = qMax(peakKb, benchStatusKb("VmHWM:"));
        if (file.groups().value(QStringLiteral("Log")).rowCount() != kBenchRows)
            return 2;
        if (total < best) {
            best = total;
            parts[0] = read;
            parts[1] = parse - read;
            parts[2] = data - parse;
            parts[3] = total - data;
        }
    }
    const double doublesMb = double(kBenchRows) * kBenchCurves * sizeof(double) / 1e6;
    const double peakMb = (peakKb - baseKb) * 1024 / 1e6;
    std::printf("bench_lasRead: floor from_chars over the same numbers %.0f ms\n", floorBest);
    std::printf("bench_lasRead: readFile+parse+readData+buildCurves %.0f ms = %.0f MB/s, %.2fx the floor\n",
                best, megabytes / (best / 1000), best / floorBest);
    std::printf("bench_lasRead: readFile %.0f ms, parse %.0f ms, readData %.0f ms, buildCurves %.0f ms\n",
                parts[0], parts[1], parts[2], parts[3]);
    std::printf("bench_lasRead: peak memory above the start %.0f MB; limit 2 x file + doubles = %.0f MB\n",
                peakMb, 2 * megabytes + doublesMb);
    return 0;
}
