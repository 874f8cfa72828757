// A seeded mutation loop over the LAS reader: every input from the seed files, mutated, goes
// through decode, parse, data reading, curve building and the importable-file operations.
// Usage: lasFuzz [-seed N] [-iterations N] [-seconds S] [-deferred] file...
// -deferred: each input is written to a file and read both ways, its data section from the file
// as it is converted (the road of large files, taken here by every size) and from the whole text;
// the two must agree (state, messages, columns bit for bit), else the input is kept in
// /tmp/lasFuzz-differs.las and the loop stops with exit 1.
// Exits 0 after the loop; a crash or a sanitizer report is the failure.
#include "lasFile.h"
#include "lasPieces.h"
#include "lasReadDump.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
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

// Mutations that keep a data section of plain bytes mostly plain: the road from the file's ground.
QByteArray lasFuzzMutatePlain(const QByteArray &input, std::mt19937 &random)
{
    static const char kPlain[] = "0123456789 .-+eE\t\r\n#,~\"x";
    QByteArray out = input;
    const int steps = 1 + int(random() % 6);
    for (int i = 0; i < steps; ++i) {
        const qsizetype size = out.size();
        const qsizetype at = size ? qsizetype(random() % size) : 0;
        const char c = kPlain[random() % (sizeof(kPlain) - 1)];
        switch (random() % 5) {
        case 0:
            if (size)
                out[at] = c;
            break;
        case 1:
            out.insert(at, c);
            break;
        case 2:
            if (size)
                out.remove(at, qsizetype(random() % qMin<qsizetype>(16, size - at) + 1));
            break;
        case 3:
            if (size) {
                const qsizetype length = qsizetype(random() % qMin<qsizetype>(64, size - at) + 1);
                out.insert(qsizetype(random() % (size + 1)), out.mid(at, length));
            }
            break;
        default:
            out.truncate(size - qsizetype(random() % qMin<qsizetype>(size + 1, 40)));
            break;
        }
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

// One road: the file read and parsed as the wizard does it, the same curves left out on both.
QString lasFuzzRoad(const QString &path, bool deferred, qsizetype pieceBytes, quint32 choices, qsizetype *textSize)
{
    LasFile::setDeferredMinimum(deferred ? 1 : std::numeric_limits<qsizetype>::max());
    LasPieces::setLimits(deferred ? 1 : std::numeric_limits<qsizetype>::max(), pieceBytes);
    LasFile file(path);
    file.readFile();
    file.parse(false, false, nullptr);
    if (choices % 5 == 0)
        file.filterCurves(choices % 2, {QStringLiteral("GR"), QStringLiteral("RHOB")});
    const int count = file.getCurvesCount(QStringLiteral("Log"));
    if (count > 0 && (choices >> 4) % 3 == 0)
        file.setDiscardCurve(QStringLiteral("Log"), int((choices >> 8) % quint32(count)), true);
    file.readData();
    file.buildCurves();
    *textSize = file.textBytes().size();
    return lasParseDump(file, false);
}

// False when the two roads differ on the input; fromFile counts the inputs whose data section was
// read from the file (its text then shorter than the whole text).
bool lasFuzzDeferred(const QByteArray &input, const QString &path, std::mt19937 &random, qint64 *fromFile)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(input) != input.size())
        std::abort();
    out.close();
    static const qsizetype kPieces[] = {1, 2, 7, 13, 200, 4096, 0};
    qsizetype pieceBytes = kPieces[random() % (sizeof(kPieces) / sizeof(*kPieces))];
    // A few thousand pieces at most: a byte a piece over a megabyte is slow under the sanitizers.
    if (pieceBytes > 0)
        pieceBytes = std::max<qsizetype>(pieceBytes, input.size() / 4000);
    const quint32 choices = random();
    qsizetype wholeText = 0;
    qsizetype deferredText = 0;
    const QString whole = lasFuzzRoad(path, false, pieceBytes, choices, &wholeText);
    const QString deferred = lasFuzzRoad(path, true, pieceBytes, choices, &deferredText);
    *fromFile += deferredText < wholeText;
    if (whole == deferred)
        return true;
    QFile kept(QStringLiteral("/tmp/lasFuzz-differs.las"));
    if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kept.write(input);
    std::fprintf(stderr, "lasFuzz: the roads differ (pieces of %lld bytes, choices %u)\n--- whole text\n%s\n--- deferred\n%s\n",
                 qlonglong(pieceBytes), choices, qPrintable(whole.left(4000)), qPrintable(deferred.left(4000)));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quint32 seed = 1;
    qint64 iterations = 20000;
    double seconds = 120;
    bool deferred = false;
    QList<QByteArray> seeds;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("-seed") && i + 1 < args.size())
            seed = args.at(++i).toUInt();
        else if (args.at(i) == QLatin1String("-iterations") && i + 1 < args.size())
            iterations = args.at(++i).toLongLong();
        else if (args.at(i) == QLatin1String("-seconds") && i + 1 < args.size())
            seconds = args.at(++i).toDouble();
        else if (args.at(i) == QLatin1String("-deferred"))
            deferred = true;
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
    if (deferred) {
        // Plain data sections of many rows, wrapped and not: the road's own ground.
        QByteArray rows;
        QByteArray wrapped;
        for (int row = 0; row < 400; ++row) {
            rows += QByteArray::number(1000 + row * 0.5) + " " + QByteArray::number(row % 7 ? row * 0.25 : -999.25)
                    + " " + QByteArray::number(row) + (row % 13 ? "\n" : "\n# note\n\n");
            wrapped += QByteArray::number(1000 + row) + "\n" + QByteArray::number(row) + " 2\n";
        }
        const QByteArray curves("~C\nDEPT.M : d\nGR.G : g\nRHOB.G/C3 : r\n");
        seeds << "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\nNULL. -999.25 : n\n" + curves + "~A\n" + rows;
        seeds << "~V\nVERS. 1.2 : v\nWRAP. YES : w\n~W\nSTRT.M 1000 : s\n" + curves + "~A DEPT GR RHOB\n" + wrapped
                     + "~Other\nafter\n";
        seeds << "~V\r\nVERS. 2.0 : v\r\n" + curves + "~A\r\n" + QByteArray(rows).replace("\n", "\r\n");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.las"));
    std::mt19937 random(seed);
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0;
    qint64 fromFile = 0;
    for (; done < iterations && timer.elapsed() < qint64(seconds * 1000); ++done) {
        const QByteArray &base = seeds.at(int(random() % seeds.size()));
        const QByteArray input = deferred && random() % 2 ? lasFuzzMutatePlain(base, random) : lasFuzzMutate(base, random);
        if (!deferred)
            lasFuzzRun(input, random);
        else if (!lasFuzzDeferred(input, path, random, &fromFile))
            return 1;
    }
    std::printf("lasFuzz%s: %lld inputs in %.1f s (seed %u, %d seed files)", deferred ? " -deferred" : "", done,
                timer.elapsed() / 1000.0, seed, int(seeds.size()));
    if (deferred)
        std::printf(", %lld with their data read from the file", fromFile);
    std::printf("\n");
    return 0;
}
