// A generated 50 MB delimited file (10 numeric columns and 1 text column) through loadFileText,
// readFile and convertContentFields, against a floor that reads the same file and converts the
// same numbers with std::from_chars in one pass; the peak memory of the reader over the file.
// Then the same file with its texts in quotes, read with the '"' text qualifier (which the text
// wizard always sets), against the floor that also steps over the quoted fields. Both readings
// must give the same values, their numbers the floor's sum, and their text column and row count
// the generated ones (exit 1 otherwise). The minor page faults of a round, reader and floor: the
// first touch of fresh memory, which decides the ratio as much as the work does.
#include "benchCallgrind.h"
#include "benchMemory.h"
#include "benchTiming.h"
#include "spsConvertedContent.h"
#include "spsTextFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Lines up to bytes, or rows of them when rows is given.
QByteArray makeFile(qint64 bytes, bool quoted, qint64 rows = -1)
{
    QByteArray text = "DEPT;GR;RHOB;NPHI;DT;RT;SP;CALI;PEF;DRHO;NOME\n";
    text.reserve(bytes + 256);
    for (qint64 row = 0; rows < 0 ? text.size() < bytes : row < rows; ++row) {
        char line[256];
        const int n = std::snprintf(line, sizeof line,
                                    quoted ? "%.4f;%.3f;%.4f;%.4f;%.2f;%.3f;%.2f;%.3f;%.3f;%.4f;\"camada_%lld\"\n"
                                           : "%.4f;%.3f;%.4f;%.4f;%.2f;%.3f;%.2f;%.3f;%.3f;%.4f;camada_%lld\n",
                                    1000.0 + row * 0.1524, 40.0 + double(row % 97), 2.2 + double(row % 13) * 0.01,
                                    0.15 + double(row % 7) * 0.01, 90.0 + double(row % 31), 1.0 + double(row % 53) * 0.1,
                                    -20.0 + double(row % 11), 8.5 + double(row % 5) * 0.1, 2.0 + double(row % 3) * 0.5,
                                    0.01 * double(row % 9), static_cast<long long>(row % 1000));
        text.append(line, n);
    }
    return text;
}

// One pass over the file: each ';'-separated numeric field through from_chars; with quotes, a
// field that opens with one runs to the next.
template <bool Quotes>
double floorPass(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    std::vector<double> values;
    values.reserve(size_t(bytes.size() / 8));
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    while (p < end && *p != '\n')
        ++p;
    int column = 0;
    while (p < end) {
        const char *field = ++p;
        if (Quotes && p < end && *p == '"') {
            ++p;
            while (p < end && *p != '"')
                ++p;
        }
        while (p < end && *p != ';' && *p != '\n')
            ++p;
        if (column < 10) {
            double v = 0;
            std::from_chars(field, p, v);
            values.push_back(v);
        }
        column = (p < end && *p == '\n') ? 0 : column + 1;
    }
    double sum = 0;
    for (const double v : values)
        sum += v;
    return sum;
}

// The values of a conversion: a digest of every field, and the sum of the numbers row by row
// in the floor's order.
struct Values
{
    int rows = 0;
    quint64 digest = 1469598103934665603ull;
    double sum = 0;
    // Rows whose text column is not the one generated for them, and the first of them.
    int wrongTexts = 0;
    int firstWrongText = -1;
};

Values valuesOf(const SpsConvertedContent &content)
{
    Values v;
    v.rows = content.rowCount();
    const auto mix = [&v](const void *data, size_t size) {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < size; ++i)
            v.digest = (v.digest ^ bytes[i]) * 1099511628211ull;
    };
    const QList<SpsConvertedField> &fields = content.fields();
    for (int r = 0; r < v.rows; ++r) {
        for (const SpsConvertedField &field : fields) {
            if (field.isIndex) {
                const SpsConvertedField::Interval &i = field.intervalValues().at(r);
                mix(&i.first, sizeof i.first);
                mix(&i.second, sizeof i.second);
                v.sum += i.first;
            } else if (field.type == SpsFieldNumber) {
                const double d = field.numberValues().at(r);
                mix(&d, sizeof d);
                v.sum += d;
            } else {
                const QString &t = field.textValues().at(r);
                mix(t.utf16(), size_t(t.size()) * 2);
                if (t != QLatin1String("camada_") + QString::number(r % 1000)) {
                    if (v.wrongTexts++ == 0)
                        v.firstWrongText = r;
                }
            }
        }
    }
    return v;
}

struct CaseFigures
{
    BenchBestTimes reader, plain, load, read, convert;
    // Minor page faults of the last round: load, read, convert; floor.
    long faults[4] = {0, 0, 0, 0};
    Values values;
    double floorSum = 0;
    long peakKb = 0;
    long long readerIr = -1;
    long long floorIr = -1;
};

CaseFigures runCase(const QString &path, QChar qualifier, int rounds)
{
    CaseFigures f;
    for (int round = 0; round < rounds; ++round) {
        benchResetPeak();
        const long startKb = benchStatusKb("VmRSS:");
        // The first round's result, shared, read once the round is over.
        SpsConvertedContent kept;
        const auto readerPass = [&] {
            SpsTextFileReader r;
            bool loaded = false;
            long f0 = benchMinorFaults();
            f.load.take([&] { loaded = r.loadFileText(path); });
            f.faults[0] = benchMinorFaults() - f0;
            if (!loaded)
                return;
            r.setCharSeparated(true);
            r.addCharSeparator(QLatin1Char(';'));
            r.setTextQualifier(qualifier);
            r.setNamesInFirstLine(true);
            f0 = benchMinorFaults();
            f.read.take([&] { r.readFile(); });
            f.faults[1] = benchMinorFaults() - f0;
            for (int c = 0; c < 10; ++c)
                r.setFieldType(c, SpsFieldNumber);
            r.setFieldIndex(0, true);
            f0 = benchMinorFaults();
            f.convert.take([&] {
                const SpsConvertedContent content = r.convertContentFields();
                if (round == 0)
                    kept = content;
            });
            f.faults[2] = benchMinorFaults() - f0;
        };
        const auto floorRound = [&] {
            const long f0 = benchMinorFaults();
            f.plain.take([&] { f.floorSum = qualifier.isNull() ? floorPass<false>(path) : floorPass<true>(path); });
            f.faults[3] = benchMinorFaults() - f0;
        };
        // Under callgrind the first round's instructions, reader and floor.
        if (round == 0) {
            f.readerIr = benchCallgrindCount("reader", [&] { f.reader.take(readerPass); });
            f.values = valuesOf(kept);
            kept = SpsConvertedContent();
        } else {
            f.reader.take(readerPass);
        }
        f.peakKb = std::max(f.peakKb, benchStatusKb("VmHWM:") - startKb);
        if (round == 0)
            f.floorIr = benchCallgrindCount("floor", floorRound);
        else
            floorRound();
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    const QString quotedPath = dir.filePath(QStringLiteral("quoted.csv"));
    // The quoted file holds the same rows, a little longer.
    // A smaller size in MB as the argument, for a run under callgrind.
    const qint64 megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const QByteArray plainText = makeFile(megabytes * 1000 * 1000, false);
    const QByteArray quotedText = makeFile(0, true, plainText.count('\n') - 1);
    for (const bool quoted : {false, true}) {
        QFile file(quoted ? quotedPath : path);
        if (!file.open(QIODevice::WriteOnly) || file.write(quoted ? quotedText : plainText) < 0)
            return 1;
    }
    const int generatedRows = int(plainText.count('\n') - 1);
    const int rounds = 3;
    const CaseFigures plainCase = runCase(path, QChar(), rounds);
    const CaseFigures quotedCase = runCase(quotedPath, QLatin1Char('"'), rounds);
    bool same = true;
    for (const bool quoted : {false, true}) {
        const CaseFigures &f = quoted ? quotedCase : plainCase;
        const double mb = double(QFile(quoted ? quotedPath : path).size()) / 1e6;
        std::printf("%s%.1f MB, %d rows x 11 columns: reader %.0f ms (%.0f MB/s), floor %.0f ms, ratio %.2f; peak above "
                    "start %.0f MB = %.2fx the file\n",
                    quoted ? "with the '\"' qualifier, texts quoted: " : "", mb, f.values.rows, f.reader.wallNs / 1e6,
                    mb / (f.reader.wallNs / 1e9), f.plain.wallNs / 1e6, double(f.reader.wallNs) / double(f.plain.wallNs),
                    f.peakKb / 1024.0, f.peakKb / 1024.0 * 1.048576 / mb);
        std::printf("  of which load %.0f ms, read %.0f ms, convert %.0f ms\n", f.load.wallNs / 1e6, f.read.wallNs / 1e6,
                    f.convert.wallNs / 1e6);
        std::printf("  minor page faults of a round: load %ld, read %ld, convert %ld; floor %ld\n", f.faults[0], f.faults[1],
                    f.faults[2], f.faults[3]);
        if (f.readerIr > 0 && f.floorIr > 0)
            std::printf("  instructions: reader %lld, floor %lld, ratio %.2f\n", f.readerIr, f.floorIr,
                        double(f.readerIr) / double(f.floorIr));
        same = same && f.values.sum == f.floorSum;
        if (f.values.wrongTexts > 0)
            std::printf("  %d texts differ from the generated ones, the first in row %d\n", f.values.wrongTexts,
                        f.values.firstWrongText);
        same = same && f.values.wrongTexts == 0 && f.values.rows == generatedRows;
    }
    same = same && plainCase.values.digest == quotedCase.values.digest && plainCase.values.rows == quotedCase.values.rows;
    std::printf("values digest %016llx, %s\n", (unsigned long long)plainCase.values.digest,
                same ? "the same with and without quotes, numbers as the floor's, texts and rows as generated"
                     : "MISMATCH between the readings, against the floor or against the generated rows");
    return same ? 0 : 1;
}
