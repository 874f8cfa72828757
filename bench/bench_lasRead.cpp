// LAS reader throughput: a generated LAS 2.0 file of 200,000 rows x 25 curves through readFile,
// the section parser, readData and buildCurves, against a floor loop that reads the same file
// and converts the same numbers with std::from_chars into one array of doubles per curve; the
// two alternate round by round, and every value the reader builds is compared with the floor's
// (exit 1 on a difference); peak memory against the file and the decoded doubles. Then the
// parse in pieces on several threads against the one-thread parse, in turn, on the same file
// with 1 % of its cells null and on its wrapped form: every group's columns, state and message
// and the file's messages compared (exit 1 on a difference); wall and processor time of each.
// Last, on the same two files, the data read from the file and converted as it is read against
// the reader of the whole text (both in pieces), in turn, compared the same way, with the peak of
// each above its start.
#include "benchMemory.h"
#include "benchTiming.h"
#include "lasBenchText.h"
#include "lasFile.h"
#include "lasPieces.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <ctime>

namespace {

// 200,000 rows (49.8 MB) unless the first argument gives another number.
int benchRows = 200000;
constexpr int kBenchCurves = 25;
constexpr int kBenchRounds = 5;

// The floor: the file read, and every number of its data section converted with
// std::from_chars into its curve's array, row after row.
bool benchFloor(const QString &path, std::vector<LasValues> *columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    const qsizetype at = text.indexOf("~A\n");
    if (at < 0)
        return false;
    columns->assign(kBenchCurves, LasValues());
    for (LasValues &c : *columns)
        c.reserve(benchRows);
    const char *p = text.constData() + at + 3;
    const char *end = text.constData() + text.size();
    int column = 0;
    while (p < end) {
        while (p < end && *p == ' ')
            ++p;
        if (p < end && *p == '\n') {
            ++p;
            column = 0;
            continue;
        }
        const char *b = p;
        while (p < end && *p != ' ' && *p != '\n')
            ++p;
        double value = 0;
        if (b < p && column < kBenchCurves && std::from_chars(b, p, value).ec == std::errc())
            (*columns)[size_t(column++)].push_back(value);
    }
    return true;
}

// The conversion alone, over the text in memory into a sum (no file read, no arrays): shown
// beside the floor, as the part of the work no reader can avoid.
double benchConvertOnly(const QByteArray &text)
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
    return total;
}

// The whole process's processor time, every thread's, in nanoseconds.
qint64 benchProcessCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double benchLoad()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// The read and parse of a file as the wizard does them.
void benchParse(LasFile *file)
{
    file->readFile();
    file->parse(false, false, nullptr);
    file->readData();
    file->buildCurves();
}

// Everything the parse built, compared: the file's messages, and each group's state, message
// and columns (numbers bit for bit).
bool benchSameParse(const LasFile &a, const LasFile &b)
{
    if (a.state() != b.state() || a.message() != b.message() || a.dataMessages() != b.dataMessages()
        || a.groups().keys() != b.groups().keys())
        return false;
    for (auto it = a.groups().constBegin(); it != a.groups().constEnd(); ++it) {
        const LasGroupData &x = it.value();
        const LasGroupData y = b.groups().value(it.key());
        if (x.state() != y.state() || x.message() != y.message() || x.rowsRead() != y.rowsRead()
            || x.columns().size() != y.columns().size())
            return false;
        for (int c = 0; c < x.columns().size(); ++c) {
            const LasCurveData &p = x.columns().at(c);
            const LasCurveData &q = y.columns().at(c);
            if (p.isIndex != q.isIndex || p.numericValues.size() != q.numericValues.size()
                || std::memcmp(p.numericValues.data(), q.numericValues.data(), p.numericValues.size() * sizeof(double))
                || p.textValues != q.textValues || p.dateTimeValues != q.dateTimeValues)
                return false;
        }
    }
    return true;
}

// Two roads of the reader over the same file, in turn (which goes first alternates round by
// round): choose(false) or choose(true) before each parse, restore() after each round; false when
// what they built differs. Wall and processor time of each, and its peak above its start (after
// the first round partly held by the allocator).
struct BenchRoads
{
    const char *first;  // road(false)
    const char *second; // road(true)
    std::function<void(bool)> choose;
    std::function<void()> restore;
};

bool benchInTurn(const QString &path, const char *what, qint64 bytes, const BenchRoads &roads)
{
    BenchRoundTimes wall[2];
    std::vector<qint64> cpu[2];
    long peak[2] = {0, 0};
    bool same = true;
    const double loadBefore = benchLoad();
    for (int round = 0; round < kBenchRounds; ++round) {
        LasFile files[2] = {LasFile(path), LasFile(path)};
        for (int turn = 0; turn < 2; ++turn) {
            const int road = (turn + round) % 2;
            roads.choose(road == 1);
            const long baseKb = benchStatusKb("VmRSS:");
            benchResetPeak();
            const qint64 cpuBefore = benchProcessCpuNs();
            wall[road].take([&] { benchParse(&files[road]); });
            cpu[road].push_back(benchProcessCpuNs() - cpuBefore);
            peak[road] = qMax(peak[road], benchStatusKb("VmHWM:") - baseKb);
            files[road].releaseText();
        }
        roads.restore();
        const bool equal = benchSameParse(files[0], files[1])
                           && files[0].groups().value(QStringLiteral("Log")).rowCount() == benchRows;
        if (!equal)
            std::printf("bench_lasRead: %s: round %d: %s DIFFERS from %s\n", what, round + 1, roads.second, roads.first);
        same = same && equal;
    }
    const double ms[2] = {wall[0].medianWall() / 1e6, wall[1].medianWall() / 1e6};
    std::printf("bench_lasRead: %s (%.1f MB): %s %.0f ms wall, %.0f ms processor, peak %.0f MB; %s %.0f ms wall, "
                "%.0f ms processor, peak %.0f MB (medians of %d rounds, in turn; up to %d threads): first / second "
                "%.2f wall, second / first processor %.2f; load %.1f before, %.1f after; columns, states and messages "
                "%s\n",
                what, bytes / 1e6, roads.first, ms[0], BenchRoundTimes::median(cpu[0]) / 1e6, peak[0] * 1024 / 1e6,
                roads.second, ms[1], BenchRoundTimes::median(cpu[1]) / 1e6, peak[1] * 1024 / 1e6, kBenchRounds,
                QThread::idealThreadCount(), ms[0] / ms[1],
                double(BenchRoundTimes::median(cpu[1])) / double(BenchRoundTimes::median(cpu[0])), loadBefore,
                benchLoad(), same ? "equal" : "DIFFER");
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::atoi(argv[1]) > 0)
        benchRows = std::atoi(argv[1]);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.las"));
    const QByteArray text = lasBenchText(benchRows, kBenchCurves);
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return 1;
    }
    const double megabytes = text.size() / 1e6;
    std::printf("bench_lasRead: file %.1f MB, %d rows x %d curves\n", megabytes, benchRows,
                kBenchCurves);

    const long baseKb = benchStatusKb("VmRSS:");
    long peakKb = 0;
    BenchRoundTimes floorTimes, readerTimes, convertTimes;
    double convertSum = 0;
    std::vector<LasValues> floorColumns;
    qint64 bestReader = -1;
    double parts[4] = {0, 0, 0, 0};
    bool same = true;
    for (int round = 0; round < kBenchRounds; ++round) {
        benchResetPeak();
        LasFile file(path);
        double at[4] = {0, 0, 0, 0};
        readerTimes.take([&] {
            QElapsedTimer timer;
            timer.start();
            same = file.readFile() && same;
            at[0] = timer.nsecsElapsed() / 1e6;
            file.parse(false, false, nullptr);
            at[1] = timer.nsecsElapsed() / 1e6;
            file.readData();
            at[2] = timer.nsecsElapsed() / 1e6;
            file.buildCurves();
            at[3] = timer.nsecsElapsed() / 1e6;
        });
        const qint64 wall = readerTimes.wallNs.back();
        peakKb = qMax(peakKb, benchStatusKb("VmHWM:"));
        if (bestReader < 0 || wall < bestReader) {
            bestReader = wall;
            parts[0] = at[0];
            parts[1] = at[1] - at[0];
            parts[2] = at[2] - at[1];
            parts[3] = at[3] - at[2];
        }
        // The floor after the reader, so that the reader's peak is its own.
        floorTimes.take([&] { same = benchFloor(path, &floorColumns) && same; });
        convertTimes.take([&] { convertSum = benchConvertOnly(text); });
        // Every value the reader built against the floor's, bit for bit.
        const LasGroupData group = file.groups().value(QStringLiteral("Log"));
        bool equal = group.rowCount() == benchRows && group.columns().size() == kBenchCurves &&
                     floorColumns.size() == size_t(kBenchCurves);
        for (int c = 0; equal && c < kBenchCurves; ++c) {
            const LasValues &got = group.columns().at(c).numericValues;
            const LasValues &want = floorColumns[size_t(c)];
            equal = got.size() == want.size() && std::memcmp(got.data(), want.data(), got.size() * sizeof(double)) == 0;
        }
        if (!equal)
            std::printf("bench_lasRead: round %d: the reader's values DIFFER from the floor's\n", round + 1);
        same = same && equal;
        floorColumns = {};
    }
    const double floorMedian = floorTimes.medianWall() / 1e6, readerMedian = readerTimes.medianWall() / 1e6;
    const double floorBest = floorTimes.bestWall() / 1e6, best = bestReader / 1e6;
    const double doublesMb = double(benchRows) * kBenchCurves * sizeof(double) / 1e6;
    const double peakMb = (peakKb - baseKb) * 1024 / 1e6;
    std::printf("bench_lasRead: floor (file read, from_chars into one array per curve) %.0f ms median, %.0f ms best\n",
                floorMedian, floorBest);
    std::printf("bench_lasRead: readFile+parse+readData+buildCurves %.0f ms median = %.0f MB/s, %.2fx the floor "
                "(best %.0f ms, %.2fx; %d rounds each, alternated)\n",
                readerMedian, megabytes / (readerMedian / 1000), readerMedian / floorMedian, best, best / floorBest,
                kBenchRounds);
    std::printf("bench_lasRead: the conversion alone (text in memory, into a sum) %.0f ms median: the reader %.2fx "
                "(sum %.6g)\n",
                convertTimes.medianWall() / 1e6, double(readerTimes.medianWall()) / double(convertTimes.medianWall()),
                convertSum);
    std::printf("bench_lasRead: best round: readFile %.0f ms, parse %.0f ms, readData %.0f ms, buildCurves %.0f ms\n",
                parts[0], parts[1], parts[2], parts[3]);
    std::printf("bench_lasRead: peak memory above the start %.0f MB; limit 2 x file + doubles = %.0f MB\n",
                peakMb, 2 * megabytes + doublesMb);
    std::printf("bench_lasRead: values against the floor's: %s\n", same ? "equal" : "DIFFER");

    // In pieces against one thread: 1 % of the cells null, then the same wrapped.
    for (const bool wrapped : {false, true}) {
        const QString piecesPath = dir.filePath(wrapped ? QStringLiteral("wrapped.las") : QStringLiteral("nulls.las"));
        const QByteArray piecesText = lasBenchText(benchRows, kBenchCurves, 100, wrapped);
        QFile out(piecesPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(piecesText) != piecesText.size())
            return 1;
        out.close();
        const char *what = wrapped ? "wrapped, 1 % null" : "1 % null";
        // In pieces whatever the file's size (to find the size below which one thread is faster).
        const BenchRoads pieces{"one thread", "in pieces",
                                [](bool parallel) {
                                    LasPieces::setLimits(parallel ? 1 : std::numeric_limits<qsizetype>::max(), 0);
                                },
                                [] { LasPieces::setLimits(0, 0); }};
        same = benchInTurn(piecesPath, what, piecesText.size(), pieces) && same;
        const BenchRoads deferred{"whole text held", "read from the file as converted",
                                  [](bool fromFile) {
                                      LasFile::setDeferredMinimum(fromFile ? 1 : std::numeric_limits<qsizetype>::max());
                                  },
                                  [] { LasFile::setDeferredMinimum(0); }};
        same = benchInTurn(piecesPath, what, piecesText.size(), deferred) && same;
    }
    return same ? 0 : 1;
}
