// LAS text by its line ends: a generated LAS 2.0 text of 1, 4 and 16 MB (5 curves) with every
// line ended by LF, CR, CRLF or the three in turn, read whole (setContent, parse, readData,
// buildCurves) and from the file as the wizard does (readFile, parse, readData, buildCurves), against a floor loop that splits
// the same text at the same ends and converts each data line's depth with std::from_chars; the
// two alternate round by round, and the depths the reader builds are compared with the floor's
// (exit 1 on a difference). The times per MB show the cost linear in the size, whatever the ends.
// bench_lasLineEnds [largest MB]: 1, 4 or 16 (the default).
#include "benchTiming.h"
#include "lasBenchText.h"
#include "lasFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCurves = 5;
constexpr int kRounds = 3;

QByteArray withEnds(const QByteArray &text, const char *kind)
{
    const QByteArray which(kind);
    if (which == "LF")
        return text;
    const char *const cycle[] = {"\n", "\r", "\r\n"};
    QByteArray out;
    out.reserve(text.size() + text.count('\n'));
    int line = 0;
    for (const char c : text) {
        if (c != '\n') {
            out += c;
            continue;
        }
        out += which == "CR" ? "\r" : which == "CRLF" ? "\r\n" : cycle[line++ % 3];
    }
    return out;
}

// The floor: lines split at LF, CR or CRLF, the first number of each data line converted.
std::vector<double> floorDepths(const QByteArray &text)
{
    std::vector<double> depths;
    const char *p = text.constData();
    const char *end = p + text.size();
    bool data = false;
    while (p < end) {
        const char *b = p;
        while (p < end && *p != '\n' && *p != '\r')
            ++p;
        const char *e = p;
        if (p < end)
            p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
        if (data) {
            double value = 0;
            if (std::from_chars(b, e, value).ec == std::errc())
                depths.push_back(value);
        } else if (e - b >= 2 && b[0] == '~' && b[1] == 'A') {
            data = true;
        }
    }
    return depths;
}

bool readerDepths(LasFile &file, std::vector<double> *depths)
{
    file.parse(false, false, nullptr);
    file.readData();
    file.buildCurves();
    const LasGroupData log = file.groups().value(QStringLiteral("Log"));
    if (log.columns().isEmpty())
        return false;
    const LasValues &values = log.columns().at(0).numericValues;
    depths->assign(values.begin(), values.end());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The largest size, in MB, when the first argument gives one (16 by default).
    const int largest = argc > 1 ? std::max(1, std::atoi(argv[1])) : 16;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.las"));
    LasFile::setDeferredMinimum(1);
    const int rowBytes = int(lasBenchText(1000, kCurves).size() / 1000);
    bool same = true;
    std::printf("%-6s %5s %12s %12s %12s %8s %8s %10s\n", "ends", "MB", "whole ms", "file ms", "floor ms",
                "whole/fl", "file/fl", "file ms/MB");
    for (const char *ends : {"LF", "CR", "CRLF", "mixed"}) {
        for (const int mb : {1, 4, 16}) {
            if (mb > largest)
                continue;
            const QByteArray text = withEnds(lasBenchText(mb * (1 << 20) / rowBytes, kCurves), ends);
            {
                QFile out(path);
                if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
                    return 2;
            }
            qint64 whole = -1, fromFile = -1, floor = -1;
            for (int round = 0; round < kRounds; ++round) {
                std::vector<double> floorValues, wholeValues, fileValues;
                const qint64 f = benchBestOf(1, [&] { floorValues = floorDepths(text); });
                const qint64 w = benchBestOf(1, [&] {
                    LasFile file(path);
                    file.setContent(text);
                    same = readerDepths(file, &wholeValues) && same;
                });
                const qint64 r = benchBestOf(1, [&] {
                    LasFile file(path);
                    same = file.readFile() && readerDepths(file, &fileValues) && same;
                });
                if (wholeValues != floorValues || fileValues != floorValues) {
                    std::printf("%s %d MB: %zu depths whole, %zu from the file, %zu the floor's\n", ends, mb,
                                wholeValues.size(), fileValues.size(), floorValues.size());
                    same = false;
                }
                floor = floor < 0 ? f : std::min(floor, f);
                whole = whole < 0 ? w : std::min(whole, w);
                fromFile = fromFile < 0 ? r : std::min(fromFile, r);
            }
            const double ms = 1e-6;
            std::printf("%-6s %5d %12.1f %12.1f %12.1f %8.2f %8.2f %10.2f\n", ends, mb, whole * ms, fromFile * ms,
                        floor * ms, double(whole) / double(floor), double(fromFile) / double(floor),
                        fromFile * ms / mb);
            std::fflush(stdout);
        }
    }
    if (!same) {
        std::printf("the reader's depths differ from the floor's\n");
        return 1;
    }
    return 0;
}
