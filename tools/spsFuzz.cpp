// A seeded mutation loop over the delimited-text reader: every input from the seed files,
// mutated, is read from a file under a random configuration and goes through the proposals, the
// check and the conversion; the converted columns must agree in length.
// Usage: spsFuzz [-seed N] [-iterations N] [-seconds S] file...
// Exits 0 after the loop; a crash, a broken rule (abort) or a sanitizer report is the failure.
#include "spsTextFileReader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

const char *const kSpsFuzzTokens[] = {
    ";", ";;", ",", "\t", " ", "  ", "\"", "\"\"", "\n", "\r\n", "\r", "-", "--", "(", ")", "[m]", "(m)",
    "1,234.5", "1.234,5", "-5-10", "07/10/16", "31/02/2016 25:61:00", "inf", "nan", "1e309", "+", "e",
    "\xEF\xBB\xBF", "\xFF\xFE", "\xC3\xA7", "\xE7", "\x93", "\x00", "DEPTH", "PROF", "9 5/8"};

QByteArray spsFuzzMutate(const QByteArray &input, std::mt19937 &random)
{
    QByteArray out = input;
    const int steps = 1 + int(random() % 8);
    for (int i = 0; i < steps; ++i) {
        const qsizetype size = out.size();
        const qsizetype at = size ? qsizetype(random() % size) : 0;
        switch (random() % 6) {
        case 0:
            if (size)
                out[at] = char(random() & 0xFF);
            break;
        case 1:
            if (size)
                out.remove(at, qsizetype(random() % qMin<qsizetype>(32, size - at) + 1));
            break;
        case 2: {
            const char *token = kSpsFuzzTokens[random() % (sizeof(kSpsFuzzTokens) / sizeof(*kSpsFuzzTokens))];
            out.insert(at, QByteArray(token, token[0] ? qsizetype(qstrlen(token)) : 1));
            break;
        }
        case 3:
            out.truncate(at);
            break;
        case 4:
            if (size)
                out[at] = char(out[at] ^ (1 << (random() % 8)));
            break;
        default: {
            const qsizetype end = out.indexOf('\n', at);
            if (end > at && out.size() < (1 << 18))
                out.insert(end + 1, out.mid(at, end - at + 1).repeated(int(random() % 40)));
            break;
        }
        }
        if (out.size() > (1 << 19))
            out.truncate(1 << 19);
    }
    return out;
}

QChar spsFuzzChar(std::mt19937 &random, const char *choices)
{
    const size_t n = qstrlen(choices);
    const size_t pick = random() % (n + 1);
    return pick == n ? QChar() : QChar(QLatin1Char(choices[pick]));
}

void spsFuzzRun(const QString &path, std::mt19937 &random)
{
    SpsTextFileReader reader;
    if (!reader.loadFileText(path))
        return;
    reader.setFirstLine(int(random() % 4) - 1);
    reader.setLastLine(random() % 3 ? -1 : int(random() % 40));
    if (random() % 2) {
        reader.suggestCharSeparators();
        reader.setCharSeparated(true);
        if (random() % 3 == 0)
            reader.addCharSeparator(spsFuzzChar(random, ";, \t-"));
        reader.setMergeSeparators(random() % 2);
        reader.setTextQualifier(spsFuzzChar(random, "\"'"));
    } else {
        for (int i = int(random() % 6); i > 0; --i)
            reader.addColumnBreak(int(random() % 40) - 2);
    }
    reader.setNamesInFirstLine(random() % 2);
    reader.setUnitLocation(int(random() % 3));
    reader.setUnitDelimiters(spsFuzzChar(random, "(["), spsFuzzChar(random, ")]"));
    reader.setIndexSeparator(spsFuzzChar(random, "-/;"));
    reader.setSwapIntervalEnds(random() % 2);
    reader.setIndexNames({QStringLiteral("depth"), QStringLiteral("prof"), QStringLiteral("coluna_0")});
    reader.readFile();
    const int columns = int(reader.fieldMetadata().size());
    for (int r = 0; r < reader.rowCount(); ++r) {
        if (reader.row(r).size() > columns)
            std::abort();
        if (random() % 5 == 0)
            reader.setRowRemoved(r, true);
    }
    reader.suggestColumnType();
    reader.suggestIndex();
    for (int c = 0; c < columns; ++c) {
        if (random() % 6 == 0)
            reader.setFieldIgnored(c, true);
        if (random() % 8 == 0)
            reader.setFieldType(c, int(random() % 3));
    }
    QString error;
    QString warning;
    reader.validateFieldMetadata(&error, &warning);
    const SpsConvertedContent content = reader.convertContentFields();
    if (content.status() == SpsConvertedContent::Error) {
        if (!content.fields().isEmpty() && content.message().isEmpty())
            std::abort();
        return;
    }
    const int rows = content.rowCount();
    for (const SpsConvertedField &field : content.fields()) {
        const qsizetype n = field.textValues().size() + field.numberValues().size() +
                            field.dateTimeValues().size() + field.intervalValues().size();
        if (n != rows)
            std::abort();
    }
    if (content.indexOrder() == SpsConvertedContent::Unordered && content.sortOrder().size() != rows)
        std::abort();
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
        seeds << QByteArray("DEPTH (m);GR;NOME\n100;45,5;folhelho\n101;46;arenito\n102;;\n");
        seeds << QByteArray("PROF\tTOPO\tDATA\n100-200\t1.234,5\t07/10/16\n200-300\t2\t08/10/16 10:00:00\n");
        seeds << QByteArray("\"A\",\"B \"\"x\"\"\"\n1,\"2,5\"\n3,4\n");
        seeds << QByteArray("DEPTH   GR     RHOB\n m     gAPI   g/cc\n1000.0  45.1   2.31\n1000.5  47.9   2.29\n");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.txt"));
    std::mt19937 random(seed);
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0;
    for (; done < iterations && timer.elapsed() < qint64(seconds * 1000); ++done) {
        const QByteArray &base = seeds.at(int(random() % seeds.size()));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 1;
            file.write(spsFuzzMutate(base, random));
        }
        spsFuzzRun(path, random);
    }
    std::printf("spsFuzz: %lld inputs in %.1f s (seed %u, %d seed files)\n", done, timer.elapsed() / 1000.0, seed,
                int(seeds.size()));
    return 0;
}
