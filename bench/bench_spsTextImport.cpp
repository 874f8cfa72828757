// A generated 50 MB delimited file (10 numeric columns and 1 text column) through loadFileText,
// readFile and convertContentFields, against a floor that reads the same file and converts the
// same numbers with std::from_chars in one pass; the peak memory of the reader over the file.
#include "benchMemory.h"
#include "benchTiming.h"
#include "spsTextFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

QByteArray makeFile(qint64 bytes)
{
    QByteArray text = "DEPT;GR;RHOB;NPHI;DT;RT;SP;CALI;PEF;DRHO;NOME\n";
    text.reserve(bytes + 256);
    for (qint64 row = 0; text.size() < bytes; ++row) {
        char line[256];
        const int n = std::snprintf(line, sizeof line,
                                    "%.4f;%.3f;%.4f;%.4f;%.2f;%.3f;%.2f;%.3f;%.3f;%.4f;camada_%lld\n",
                                    1000.0 + row * 0.1524, 40.0 + double(row % 97), 2.2 + double(row % 13) * 0.01,
                                    0.15 + double(row % 7) * 0.01, 90.0 + double(row % 31), 1.0 + double(row % 53) * 0.1,
                                    -20.0 + double(row % 11), 8.5 + double(row % 5) * 0.1, 2.0 + double(row % 3) * 0.5,
                                    0.01 * double(row % 9), static_cast<long long>(row % 1000));
        text.append(line, n);
    }
    return text;
}

// One pass over the file: each ';'-separated numeric field through from_chars.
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeFile(50 * 1000 * 1000)) < 0)
            return 1;
    }
    const double mb = double(QFile(path).size()) / 1e6;
    const int rounds = 3;
    BenchBestTimes reader, plain, load, read, convert;
    int rows = 0;
    long peakKb = 0;
    long startKb = 0;
    for (int round = 0; round < rounds; ++round) {
        benchResetPeak();
        startKb = benchStatusKb("VmRSS:");
        reader.take([&] {
            SpsTextFileReader r;
            bool loaded = false;
            load.take([&] { loaded = r.loadFileText(path); });
            if (!loaded)
                return;
            r.setCharSeparated(true);
            r.addCharSeparator(QLatin1Char(';'));
            r.setNamesInFirstLine(true);
            read.take([&] { r.readFile(); });
            for (int c = 0; c < 10; ++c)
                r.setFieldType(c, SpsFieldNumber);
            r.setFieldIndex(0, true);
            convert.take([&] { rows = r.convertContentFields().rowCount(); });
        });
        peakKb = std::max(peakKb, benchStatusKb("VmHWM:") - startKb);
        plain.take([&] { floorPass(path); });
    }
    std::printf("%.1f MB, %d rows x 11 columns: reader %.0f ms (%.0f MB/s), floor %.0f ms, ratio %.2f; peak above "
                "start %.0f MB = %.2fx the file\n",
                mb, rows, reader.wallNs / 1e6, mb / (reader.wallNs / 1e9), plain.wallNs / 1e6,
                double(reader.wallNs) / double(plain.wallNs), peakKb / 1024.0, peakKb / 1024.0 * 1.048576 / mb);
    std::printf("  of which load %.0f ms, read %.0f ms, convert %.0f ms\n", load.wallNs / 1e6, read.wallNs / 1e6,
                convert.wallNs / 1e6);
    return 0;
}
