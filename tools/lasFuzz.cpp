// A seeded mutation loop over the LAS reader: every input from the seed files, mutated, goes
// through decode, parse, data reading, curve building and the importable-file operations.
// Usage: lasFuzz [-seed N] [-iterations N] [-seconds S] file...
// Exits 0 after the loop; a crash or a sanitizer report is the failure.
#include "lasFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <random>

namespace {

const char *const kLasFuzzTokens[] = {
    "~A", "~V", "~W", "~C", "~P", "~Ascii", "~Log_Definition", "~Log_Data | Log_Definition",
    "~Core_Definition", "~Core_Data | Core_Definition", "~Core[2]_Parameter", "VERS. 1.2 :",
    "VERS. 2.0 :", "VERS. 3.0 :", "WRAP. YES :", "WRAP. NO :", "DLM. COMMA :", "DLM. TAB :",
    "NULL. -9999 :", "NULL. nan :", "CORT.M :", "CORB.M :", "{F}", "{S}", "{E}", "{AF}", "{DD/MM/YY}",
    "{hh:mm}", "| DEPT", "\"", "\",\"", ",", "\t", " ", ":", ".", "[", "]", "\r\n", "\r", "\n",
    "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "\xC3\xA7", "\xE7", "\x93", "\xC2\xA0", "\x00", "inf",
    "-nan", "1e309", "+5", "1.5E+02", "99999999999999999999", "#"};

QByteArray lasFuzzMutate(const QByteArray &input, std::mt19937 &random)
{
    QByteArray out = input;
    const int steps = 1 + int(random() % 8);
    for (int i = 0; i < steps; ++i) {
        const qsizetype size = out.size();
        const qsizetype at = size ? qsizetype(random() % size) : 0;
        switch (random() % 7) {
        case 0:
            if (size)
                out[at] = char(random() & 0xFF);
            break;
        case 1:
            if (size)
                out.remove(at, qsizetype(random() % qMin<qsizetype>(64, size - at) + 1));
            break;
        case 2: {
            const char *token = kLasFuzzTokens[random() % (sizeof(kLasFuzzTokens) / sizeof(*kLasFuzzTokens))];
            out.insert(at, QByteArray(token, token[0] ? qsizetype(qstrlen(token)) : 1));
            break;
        }
        case 3:
            if (size) {
                const qsizetype length = qsizetype(random() % qMin<qsizetype>(256, size - at) + 1);
                out.insert(qsizetype(random() % (size + 1)), out.mid(at, length));
            }
            break;
        case 4:
            out.truncate(at);
            break;
        case 5:
            if (size)
                out[at] = char(out[at] ^ (1 << (random() % 8)));
            break;
        default: {
            // Repeat a line: many rows, wrap runs.
            const qsizetype end = out.indexOf('\n', at);
            if (end > at && out.size() < (1 << 20))
                out.insert(end + 1, out.mid(at, end - at + 1).repeated(int(random() % 50)));
            break;
        }
        }
        if (out.size() > (1 << 21))
            out.truncate(1 << 21);
    }
    return out;
}

void lasFuzzRun(const QByteArray &input, std::mt19937 &random)
{
    LasFile file(QStringLiteral("/fuzz/input.las"));
    file.setContent(input);
    file.parse(false, false, nullptr);
    const QStringList names = file.groups().keys();
    if (random() % 3 == 0)
        file.filterCurves(random() % 2, {QStringLiteral("GR"), QStringLiteral("RHOB")});
    for (const QString &name : names) {
        const int count = file.getCurvesCount(name);
        for (int i = -1; i <= count; ++i) {
            file.getCurveName(name, i);
            file.getCurveType(name, i);
            if (random() % 4 == 0)
                file.setDiscardCurve(name, i, true);
        }
        if (count > 0 && random() % 4 == 0)
            file.setCurveName(QStringLiteral("RT[3]"), name, int(random() % count));
    }
    file.readData();
    file.buildCurves();
    for (const LasGroupData &group : file.groups()) {
        int rows = 0;
        if (group.state() != 2 && !group.validateColumns(&rows))
            std::abort();
        group.rowValues(0);
    }
    file.needsReport();
    file.fullMessage();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quint32 seed = 1;
    qint64 iterations = 20000;
    double seconds = 120;
    QList<QByteArray> seeds;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("-seed") && i + 1 < args.size())
            seed = args.at(++i).toUInt();
        else if (args.at(i) == QLatin1String("-iterations") && i + 1 < args.size())
            iterations = args.at(++i).toLongLong();
        else if (args.at(i) == QLatin1String("-seconds") && i + 1 < args.size())
            seconds = args.at(++i).toDouble();
        else {
            QFile file(args.at(i));
            if (file.open(QIODevice::ReadOnly))
                seeds << file.readAll();
        }
    }
    if (seeds.isEmpty()) {
        seeds << QByteArray("~V\nVERS. 2.0 : v\n~C\nDEPT.M : d\n~A\n1\n");
        // Tabs, commas in LAS 2.0, a DLM in ~Parameter, UTF-16 without a byte-order mark.
        seeds << QByteArray("~V\nVERS. 2.0 : v\n~C\nDEPT.M : d\nGR.G : g\n~A\n1\t2\n2 \t3\n");
        seeds << QByteArray("~V\nVERS. 2.0 : v\n~C\nDEPT.M : d\nGR.G : g\n~A\n1,2\n2, 3\n");
        seeds << QByteArray("~V\nVERS. 3.0 : v\n~Parameter\nDLM . COMMA : d\n~Log_Definition\nDEPT.M : d\n"
                            "~Log_Data | Log_Definition\n1\n");
        const QString text = QStringLiteral("~V\nVERS. 2.0 : v\n~C\nDEPT.M : d\n~A\n1\n2\n");
        seeds << QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    std::mt19937 random(seed);
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0;
    for (; done < iterations && timer.elapsed() < qint64(seconds * 1000); ++done) {
        const QByteArray &base = seeds.at(int(random() % seeds.size()));
        lasFuzzRun(lasFuzzMutate(base, random), random);
    }
    std::printf("lasFuzz: %lld inputs in %.1f s (seed %u, %d seed files)\n", done,
                timer.elapsed() / 1000.0, seed, int(seeds.size()));
    return 0;
}
