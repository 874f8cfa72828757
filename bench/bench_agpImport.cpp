// AGP reports: a generated 20 MB report (attributes and all ten sections) through
// AgpImporter::parse, against a floor that splits the same lines and converts the same numbers
// in one pass; and a 100 KB report parsed and built into curve groups under a command.
#include "benchTiming.h"

#include "agpCurveGroupBuilder.h"
#include "agpImporter.h"
#include "agpRecordCheck.h"
#include "pdmDataManager.h"
#include "pdmuUndoCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A report of all ten sections, each taking an equal share of the bytes; depths rise down
// every section so that every group gets its depth index.
QByteArray makeReport(qint64 bytes)
{
    const QByteArray dash(80, '-');
    QByteArray text = "POCO 1-BEN-0001-BA                               RELATORIO DE POCO\n"
                      "POCO    : 1-BEN-0001-BA                 SONDA   : SC-12\n"
                      "CAMPO   : CAMPO DE TESTE                BACIA   : RECONCAVO\n";
    const qint64 share = bytes / 10;
    char line[200];
    auto section = [&](const char *title, const char *headers, auto row) {
        text += dash + "\n" + title + "\n" + dash + "\n" + headers;
        const qint64 end = text.size() + share;
        for (int r = 0; text.size() < end; ++r)
            text.append(line, row(r));
    };
    section("PERDAS DE CIRCULACAO", "", [&](int r) {
        const double d = 100.0 + r * 0.5;
        return std::snprintf(line, sizeof line, "%-13s %7.1f (%8.1f)   %7.1f (%8.1f)   %.1f\n",
                             r % 2 ? "PARCIAL" : "TOTAL", d, 20.0 - d, d + 0.2, 19.8 - d, 10.0 + r % 50);
    });
    section("REVESTIMENTOS", "", [&](int r) {
        const double d = 100.0 + r * 0.5;
        return std::snprintf(line, sizeof line, "%-20s%8.1f(%7.1f)%9s   %s\n", r % 2 ? "SUPERFICIE" : "CONDUTOR", d,
                             d - 20.0, r % 3 ? "20" : "13 3/8", r % 2 ? "BOM" : "REGULAR");
    });
    section("INDICIOS DE HIDROCARBONETOS", "TIPO ORIG AMOS TOPO BASE\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        return std::snprintf(line, sizeof line,
                             "  O    L    C    %7.1f(%8.1f)   %7.1f(%8.1f)   S   ARENITO    %2d   "
                             "TOTAL/AMARELO/CLARO  I/A   %2d   %d\n",
                             d, 20.0 - d, d + 0.2, 19.8 - d, 10 + r % 80, 1 + r % 30, 1 + r % 9);
    });
    section("INTERVALOS TAMPONEADOS", "", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        return std::snprintf(line, sizeof line, "  %7.1f(%8.1f)  %7.1f(%8.1f)  %s\n", d, 20.0 - d, d + 0.2,
                             19.8 - d, r % 2 ? "CIMENTO" : "TAMPAO MECANICO");
    });
    section("LITOLOGIA - DESCRICAO", "   TOPO  BASE  ROCHA\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        return std::snprintf(line, sizeof line, "  %7.1f(%8.1f)  %7.1f(%8.1f)  %d %-9s  CINZA  CLARO  %-4s  %s\n", d,
                             20.0 - d, d + 0.5, 19.5 - d, 49 + r % 2, r % 2 ? "FOLHELHO" : "ARENITO",
                             r % 3 ? "FINO" : "MEDIO", r % 2 ? "ANGULAR" : "SUBANGULAR");
    });
    section("OBJETIVOS E RESULTADOS", "", [&](int r) {
        return std::snprintf(line, sizeof line, "%5d    %-6d  FM.TESTE  PRINCIPAL  ATINGIDO\n", 1 + r % 100000,
                             100 + r % 900);
    });
    section("PERFIS: DADOS DE REFERENCIA SISMICA", "CORRIDA TIPO\n   (M)\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        return std::snprintf(line, sizeof line, "    %d    2   DESCIDA   %7.1f(%7.1f)   %.1f\n", 1 + r % 9, d,
                             d - 20.0, 500.0 + r * 0.3);
    });
    section("PERFIS: REGISTRO DE DADOS DE TEMPERATURA EXTRAPOLADA", "CORRIDA\n   (C)\n   (M)\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        return std::snprintf(line, sizeof line, "    %d   HORNER   %.1f   %7.1f (%8.1f)   0.0%d\n", 1 + r % 9,
                             60.0 + r % 40, d, 20.0 - d, 1 + r % 9);
    });
    section("TESTEMUNHOS", "TIPO NUM TOPO BASE\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        return std::snprintf(line, sizeof line, "CONVENCIONAL   %d   %7.1f(%7.1f)   %7.1f(%7.1f)   %.1f   1   LITOTECA\n",
                             1 + r % 9, d, d - 20.0, d + 0.2, d - 19.8, 50.0 + r % 50);
    });
    section("UNID.VERTICALIZADAS", "TP QL NOME\n", [&](int r) {
        const double d = 1000.0 + r * 0.5;
        return std::snprintf(line, sizeof line,
                             "  L  B  FM.TESTE  %3d   %7.1f(%8.1f)  DISCORDANCIA  %7.1f(%8.1f)  MISTA  A  GEOLOGO ABC  "
                             "%02d/%02d/%d\n",
                             100 + r % 900, d, 20.0 - d, d + 0.5, 19.5 - d, 1 + r % 28, 1 + r % 12, 1980 + r % 40);
    });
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
    // A smaller size in MB as the argument, for a run under callgrind.
    const qint64 megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (!writeFile(big, makeReport(megabytes * 1000 * 1000)) || !writeFile(small, makeReport(100 * 1000)))
        return 1;
    BenchBestTimes parse, plain, built;
    int rows = 0;
    int groups = 0;
    quint64 digest = 0;
    qsizetype messages = 0;
    QString smallWarnings;
    for (int round = 0; round < 3; ++round) {
        parse.take([&] {
            AgpImporter importer;
            QString errors;
            QString warnings;
            std::unique_ptr<AgpData> data(importer.parse(big, errors, warnings));
            digest = data ? agpRecordDigest(*data) : 0;
            messages = warnings.size();
            rows = data ? int(data->perdas.top.size() + data->revestimentos.depth.size() + data->indicios.top.size() +
                              data->tamponados.top.size() + data->litologia.top.size() +
                              data->objetivos.sequence.size() + data->sismica.meanDepth.size() +
                              data->temperatura.chartDepth.size() + data->testemunhos.top.size() +
                              data->unidades.top.size())
                         : 0;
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
            groups = int(builder.results().size());
            smallWarnings = warnings;
        });
    }
    std::printf("%lld MB report, %d data lines: parse %.0f ms, floor %.0f ms, ratio %.2f (goal 4)\n", (long long)megabytes, rows,
                parse.wallNs / 1e6, plain.wallNs / 1e6, double(parse.wallNs) / double(plain.wallNs));
    std::printf("records digest %016llx, %lld characters of messages\n", (unsigned long long)digest,
                (long long)messages);
    std::printf("100 KB report parsed and built into its %d groups: %.1f ms (goal 50 ms)%s\n", groups,
                built.wallNs / 1e6, smallWarnings.isEmpty() ? "" : ", with warnings");
    return 0;
}
