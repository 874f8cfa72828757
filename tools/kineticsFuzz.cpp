// A seeded mutation loop over the kinetics library reader: each seed file, mutated, is
// imported into a project holding a library (with a parent command, then without); a refused
// file must leave the project as it was.
// Usage: kineticsFuzz [-seed N] [-iterations N] [-seconds S] file...
// Exits 0 after the loop; a crash, a broken rule (abort) or a sanitizer report is the failure.
#include "bmiKinetics.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmuUndoCommand.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Pieces of Lua syntax, field names of the library format, extreme numbers, and expressions that
// would take huge memory or never end if the reader ran them. A new entry needs no other change,
// as the count is taken from the array size.
const char *const kKineticsFuzzTokens[] = {
    "{", "}", ",", "=", "'", "\"", "[[", "]]", "[=[", "]=]", "\\", "\n", ";", "name", "components", "data",
    "proportion", "freqFact", "compFreqFact", "color", "kinectics", "kineticsTemplates", "-99999", "1e308",
    "0/0", "nil", "true", "false", "0", "-1", "'red'", "#", "{ 1, 2, 3 },", "{ 1 },", "string.rep('x', 1e9)",
    "while true do end", "setmetatable", "\xC3\xA7", "\x00", "\x1b"};

// Applies 1 to 6 random edits, each on the result of the one before. All choices come from the
// generator passed in, so the same input and generator state give the same output.
QByteArray kineticsFuzzMutate(const QByteArray &input, std::mt19937 &random)
{
    QByteArray out = input;
    const int steps = 1 + int(random() % 6);
    for (int i = 0; i < steps; ++i) {
        const qsizetype size = out.size();
        // Empty data is a normal case, since a truncation at 0 leaves nothing. The position is
        // then 0, which avoids a modulo by zero, and the edits that need a byte are skipped.
        const qsizetype at = size ? qsizetype(random() % size) : 0;
        switch (random() % 5) {
        case 0:
            if (size)
                out[at] = char(random() & 0xFF);
            break;
        case 1:
            if (size)
                out.remove(at, qsizetype(random() % qMin<qsizetype>(24, size - at) + 1));
            break;
        case 2: {
            const char *token = kKineticsFuzzTokens[random() % (sizeof(kKineticsFuzzTokens) / sizeof(*kKineticsFuzzTokens))];
            // The NUL token has string length 0, so its length is given as 1; otherwise nothing
            // would be inserted.
            out.insert(at, QByteArray(token, token[0] ? qsizetype(qstrlen(token)) : 1));
            break;
        }
        case 3: {
            // A copy of a piece elsewhere: repeated entries, rows and components.
            const qsizetype from = size ? qsizetype(random() % size) : 0;
            // The piece has 0 to 199 bytes, and mid() shortens it at the end of the data.
            out.insert(at, out.mid(from, qsizetype(random() % 200)));
            break;
        }
        default:
            out.truncate(at);
            break;
        }
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files;
    unsigned seed = 1;
    long iterations = 2000;
    double seconds = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option counts only when a value follows it. As the last argument it is taken for a
        // file name.
        if (args.at(i) == QLatin1String("-seed") && i + 1 < args.size())
            seed = args.at(++i).toUInt();
        else if (args.at(i) == QLatin1String("-iterations") && i + 1 < args.size())
            iterations = args.at(++i).toLong();
        else if (args.at(i) == QLatin1String("-seconds") && i + 1 < args.size())
            seconds = args.at(++i).toDouble();
        else
            files << args.at(i);
    }
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QList<QByteArray> seeds;
    for (const QString &name : files) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            seeds << file.readAll();
    }
    // Files that cannot be opened were passed over, so this also catches a list in which none was
    // readable. Exit code 2 marks a failed preparation.
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "no seed file\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.lua"));
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        file.write(seeds.first());
    }
    // The first readable file, unmutated, fills the library that each later import is tried
    // against, so the order of the arguments matters.
    BmiKinetics::importFile(&dm, project, path, &error);
    std::mt19937 random(seed);
    QElapsedTimer timer;
    timer.start();
    long accepted = 0, n = 0;
    // Without -seconds the iteration count ends the loop. With it the time decides alone:
    // -iterations 2000 -seconds 10 goes on past 2000 inputs while time is left, and the break
    // below stops it after 10 s even at input 500.
    for (; n < iterations || (seconds > 0 && timer.elapsed() < seconds * 1000); ++n) {
        if (seconds > 0 && timer.elapsed() > seconds * 1000)
            break;
        const QByteArray body = kineticsFuzzMutate(seeds.at(int(random() % seeds.size())), random);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 2;
        file.write(body);
        // Closed here so that the whole input is on disk when importFile opens the path.
        file.close();
        QString before, after;
        BmiKinetics::exportText(project, &before, &error);
        PdmuUndoCommand step(QStringLiteral("fuzz"));
        const bool ok = BmiKinetics::importFile(&dm, project, path, &error, 3, &step);
        // The import is applied and taken back, so the next input meets the same library again. A
        // refused input goes through the same two calls and must leave the exported text equal
        // too.
        step.redo();
        step.undo();
        BmiKinetics::exportText(project, &after, &error);
        if (before != after) {
            std::fprintf(stderr, "iteration %ld: an import and its undo changed the library\n", n);
            // abort() runs no destructors, so the temporary directory is not removed and the input
            // that failed stays there in fuzz.lua.
            std::abort();
        }
        // Adds 1 for an accepted input and 0 for a refused one.
        accepted += ok;
    }
    std::printf("%ld inputs, %ld accepted, %.1f s\n", n, accepted, timer.elapsed() / 1000.0);
    return 0;
}
