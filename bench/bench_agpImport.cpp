// AGP reports: a generated 20 MB report (attributes, casings and objectives) through
// AgpImporter::parse, against a floor that splits the same lines and converts the same numbers
// in one pass; and a 100 KB report parsed and built into curve groups under a command.
#include "benchTiming.h"

#include "agpCurveGroupBuilder.h"
#include "agpImporter.h"
#include "pdmDataManager.h"
#include "pdmuUndoCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <charconv>
#include <cstdio>
#include <memory>

namespace {

QByteArray makeReport(qint64 bytes)
{
    const QByteArray dash(80, '-');
    QByteArray text = "POCO 1-BEN-0001-BA                               RELATORIO DE POCO\n"
                      "POCO    : 1-BEN-0001-BA                 SONDA   : SC-12\n"
                      "CAMPO   : CAMPO DE TESTE                BACIA   : RECONCAVO\n";
    text += dash + "\nREVESTIMENTOS\n" + dash + "\n";
    char line[160];
    const qint64 half = bytes / 2;
    for (int row = 0; text.size() < half; ++row) {
        const double depth = 100.0 + row * 0.5;
        const int n = std::snprintf(line, sizeof line, "%-20s%8.1f(%7.1f)%9s   %s\n", row % 2 ? "SUPERFICIE" : "CONDUTOR",
                                    depth, depth - 20.0, row % 3 ? "20" : "13 3/8", row % 2 ? "BOM" : "REGULAR");
        text.append(line, n);
    }
    text += dash + "\nOBJETIVOS E RESULTADOS\n" + dash + "\n";
    for (int row = 1; text.size() < bytes; ++row) {
        const int n = std::snprintf(line, sizeof line, "%5d    %-6d  FM.TESTE  PRINCIPAL  ATINGIDO\n", row % 100000,
                                    100 + row % 900);
        text.append(line, n);
    }
    return text;
}

// The same report split into non-blank lines, and every number of a casing or objective line
// read with from_chars.
double floorPass(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines.append(line.toString());
    }
    double sum = 0;
    for (const QString &line : lines) {
        const QByteArray bytes = line.toLatin1();
        const char *p = bytes.constData();
        const char *end = p + bytes.size();
        while (p < end) {
            while (p < end && !(*p >= '0' && *p <= '9'))
                ++p;
            double v = 0;
            const auto r = std::from_chars(p, end, v);
            if (r.ptr == p)
                break;
            sum += v;
            p = r.ptr;
        }
    }
    return sum;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.agp"));
    const QString small = dir.filePath(QStringLiteral("small.agp"));
    if (!writeFile(big, makeReport(20 * 1000 * 1000)) || !writeFile(small, makeReport(100 * 1000)))
        return 1;
    BenchBestTimes parse, plain, built;
    int rows = 0;
    for (int round = 0; round < 3; ++round) {
        parse.take([&] {
            AgpImporter importer;
            QString errors;
            QString warnings;
            std::unique_ptr<AgpData> data(importer.parse(big, errors, warnings));
            rows = data ? int(data->revestimentos.depth.size() + data->objetivos.sequence.size()) : 0;
        });
        plain.take([&] { floorPass(big); });
    }
    for (int round = 0; round < 5; ++round) {
        built.take([&] {
            AgpImporter importer;
            QString errors;
            QString warnings;
            std::unique_ptr<AgpData> data(importer.parse(small, errors, warnings));
            std::unique_ptr<PdmDataManager> dm(new PdmDataManager);
            PdmuUndoCommand command(QStringLiteral("bench"));
            AgpCurveGroupBuilder builder;
            builder.init(&command, dm.get());
            builder.run(data.get(), QStringLiteral("small.agp"), warnings, errors);
        });
    }
    std::printf("20 MB report, %d data lines: parse %.0f ms, floor %.0f ms, ratio %.2f (goal 4)\n", rows,
                parse.wallNs / 1e6, plain.wallNs / 1e6, double(parse.wallNs) / double(plain.wallNs));
    std::printf("100 KB report parsed and built into its groups: %.1f ms (goal 50 ms)\n", built.wallNs / 1e6);
    return 0;
}
