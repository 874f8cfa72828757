// A seeded mutation loop over the AGP reader: every input from the seed files (by default reports
// holding every section), mutated, is parsed from a file; every record's columns must agree in
// length, and every tenth input is built into curve groups under a command.
// Usage: agpFuzz [-seed N] [-iterations N] [-seconds S] file...
// Exits 0 after the loop; a crash, a broken rule (abort) or a sanitizer report is the failure.
#include "agpCurveGroupBuilder.h"
#include "agpImporter.h"
#include "agpRecordCheck.h"

#include "pdmDataManager.h"
#include "pdmuUndoCommand.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

// Stress-tests the AGP parser by damaging seed texts at random. The main loop picks a seed, passes
// it through agpFuzzMutate, writes the result to one temporary file and hands the path to
// agpFuzzRun, which parses it, checks the columns and folds the records into agpFuzzDigest. One
// generator drives both the choice of seed and the edits, so the same seed number, files and
// iteration count give the same inputs, unless the time limit ends the loop first. The strings
// below are what the insertion step splices in.
const char *const kAgpFuzzTokens[] = {
    "REVESTIMENTOS", "OBJETIVOS E RESULTADOS", "TESTES DE FORMACAO", "litologia  -", "HISTORICO DA RECLASSIFICACAO -",
    "POCO", "SIGLA", "----------------------------------------", "-------------------", "1", "\n1 ---------------\n",
    ":", " : ", "(", ")", "/", "9 5/8", "13 3/0", "1234.5", "  ", "\t", "\n", "\r\n", "\r", "\xC3\xA7", "\xE7", "\x00",
    "\xEF\xBB\xBF", "\xFF\xFE", "\xD7\x90", "INDICIOS DE HIDROCARBONETOS", "UNID.VERTICALIZADAS",
    "LITOLOGIA - *** VALORES VERTICALIZADOS ***", "INTERVALOS TAMPONEADOS", "TESTEMUNHOS",
    "PERFIS: DADOS DE REFERENCIA SISMICA", "PERDAS DE CIRCULACAO", "PERFIS: REGISTRO DE DADOS DE TEMPERATURA EXTRAPOLADA",
    "@@@@@@@@@@", "** NUMERO DE CAMADAS =", "= % M", "TOTAL/AMARELO/CLARO  I/A", "METAMOR.NAO", "MUITO", "MEDIO",
    "DISCORDANCIA", "12/03/1999", "(-", " 0 ", "CALCARIO CRISTAL"};

QByteArray agpFuzzMutate(const QByteArray &input, std::mt19937 &random)
{
    QByteArray out = input;
    // One to eight edits pile up; each works on the result of the one before, so size and position
    // are taken anew every time.
    const int steps = 1 + int(random() % 8);
    for (int i = 0; i < steps; ++i) {
        const qsizetype size = out.size();
        // An empty input gets position 0, since a remainder by zero is undefined; the cases that
        // touch an existing byte test size again.
        const qsizetype at = size ? qsizetype(random() % size) : 0;
        switch (random() % 6) {
        case 0:
            if (size)
                out[at] = char(random() & 0xFF);
            break;
        case 1:
            // Removes at least one byte and stays inside the text: with size 10 and at 7 the limit
            // is 3, so 1 to 3 bytes go.
            if (size)
                out.remove(at, qsizetype(random() % qMin<qsizetype>(32, size - at) + 1));
            break;
        case 2: {
            const char *token = kAgpFuzzTokens[random() % (sizeof(kAgpFuzzTokens) / sizeof(*kAgpFuzzTokens))];
            // The token holding just a zero byte has a string length of 0, so its length is given
            // as 1; otherwise nothing would be inserted.
            out.insert(at, QByteArray(token, token[0] ? qsizetype(qstrlen(token)) : 1));
            break;
        }
        case 3:
            // This can leave the text empty, after which only a token insertion changes it.
            out.truncate(at);
            break;
        case 4:
            if (size)
                out[at] = char(out[at] ^ (1 << (random() % 8)));
            break;
        default: {
            // Copies the rest of the line, newline included, 0 to 39 times behind itself: in
            // "abcd\n" with at 2 the copied piece is "cd\n". The test on end covers both a missing
            // newline (-1) and a position on the newline itself.
            const qsizetype end = out.indexOf('\n', at);
            if (end > at && out.size() < (1 << 18))
                out.insert(end + 1, out.mid(at, end - at + 1).repeated(int(random() % 40)));
            break;
        }
        }
        // Repeating one long line can reach about 10 MB in a single step; the cut to 512 KiB keeps
        // later steps and the parse short.
        if (out.size() > (1 << 19))
            out.truncate(1 << 19);
    }
    return out;
}

void agpFuzzCheck(bool ok)
{
    // Unlike assert, abort also works in a build with NDEBUG.
    if (!ok)
        std::abort();
}

// The digest of every input's records and messages, equal for equal runs.
quint64 agpFuzzDigest = 0;

void agpFuzzRun(const QString &path, bool build)
{
    AgpImporter importer;
    QString errors;
    QString warnings;
    // No data means the parser refused the input, which is an accepted outcome and leaves the
    // digest as it was.
    const std::unique_ptr<AgpData> data(importer.parse(path, errors, warnings));
    if (!data)
        return;
    agpFuzzCheck(agpUnequalColumns(*data).isEmpty());
    // The factor makes the order count: values 2 then 3 give 65, 3 then 2 give 95. Unsigned
    // overflow simply wraps.
    agpFuzzDigest = agpFuzzDigest * 31 + agpRecordDigest(*data) + qHash(warnings);
    if (!build)
        return;
    // Declared before the command and the builder, so it is destroyed after both of them.
    std::unique_ptr<PdmDataManager> dm(new PdmDataManager);
    PdmuUndoCommand command(QStringLiteral("fuzz"));
    AgpCurveGroupBuilder builder;
    builder.init(&command, dm.get());
    builder.run(data.get(), QStringLiteral("fuzz.agp"), warnings, errors);
    builder.attributes();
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
            // A file that can't be opened is skipped; if none opens, the default seeds below are
            // used.
            QFile file(args.at(i));
            if (file.open(QIODevice::ReadOnly))
                seeds << file.readAll();
        }
    }
    if (seeds.isEmpty()) {
        for (const char *name : {"poco_casings_objectives.agp", "poco_all_sections.agp"}) {
            QFile file(QStringLiteral(ZORNA_TEST_DATA "/import/agp/") + QLatin1String(name));
            if (file.open(QIODevice::ReadOnly))
                seeds << file.readAll();
        }
        // This built-in text keeps the list from being empty, which the remainder by seeds.size()
        // in the loop relies on.
        seeds << QByteArray("POCO 1\n----\nREVESTIMENTOS\n----\nCONDUTOR    30.0(  12.0)   30   BOM\n");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.agp"));
    std::mt19937 random(seed);
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0;
    for (; done < iterations && timer.elapsed() < qint64(seconds * 1000); ++done) {
        const QByteArray &base = seeds.at(int(random() % seeds.size()));
        {
            // The inner block closes the file, and so flushes it, before agpFuzzRun opens the same
            // path.
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 1;
            file.write(agpFuzzMutate(base, random));
        }
        agpFuzzRun(path, done % 10 == 0);
    }
    std::printf("agpFuzz: %lld inputs in %.1f s (seed %u, %d seed files), digest %016llx\n", done,
                timer.elapsed() / 1000.0, seed, int(seeds.size()), (unsigned long long)agpFuzzDigest);
    return 0;
}
