// LAS reader throughput: a generated LAS 2.0 file of 200,000 rows x 25 curves through readFile,
// the section parser, readData and buildCurves, against a floor loop that converts the same
// numbers with std::from_chars; peak memory against the file and the decoded doubles.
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

long benchStatusKb(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0)
            return std::stol(line.substr(length + 1));
    }
    return -1;
}

void benchResetPeak()
{
    std::FILE *f = std::fopen("/proc/self/clear_refs", "w");
    if (f) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

QByteArray benchLasText()
{
    QByteArray text;
    text.reserve(qsizetype(kBenchRows) * kBenchCurves * 11 + 4096);
    text += "~VERSION INFORMATION\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
            " WRAP. NO : One line per depth step\n~WELL INFORMATION\n"
            " STRT.M 1000.0 : START\n STOP.M 3000.0 : STOP\n STEP.M 0.01 : STEP\n"
            " NULL. -999.25 : NULL VALUE\n WELL. BENCH-1 : WELL\n~CURVE INFORMATION\n"
            " DEPT.M : DEPTH\n";
    for (int c = 1; c < kBenchCurves; ++c)
        text += " C" + QByteArray::number(c) + ".OHMM : curve\n";
    text += "~A\n";
    char cell[64];
    for (int row = 0; row < kBenchRows; ++row) {
        int n = std::snprintf(cell, sizeof cell, "%.3f", 1000.0 + row * 0.01);
        text.append(cell, n);
        for (int c = 1; c < kBenchCurves; ++c) {
            const double value = (row % 997) * 0.731 + c * 13.25;
            n = std::snprintf(cell, sizeof cell, " %9.4f", value);
            text.append(cell, n);
        }
        text += '\n';
    }
    return text;
}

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
    const QByteArray text = benchLasText();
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
