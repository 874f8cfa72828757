// A second program on a project file that another one holds open, as a second window of the
// application meets it: the open for writing asks for the project's lock (which the holder
// must keep: the open is refused and says by whom), then the file is opened only to be read, as
// the application opens a project to import from it (no lock, one saved state kept for the
// whole read), read whole, validated as a freshly opened copy, and printed.
//
// Usage: pdmdb_secondReader <database file>. Standard output, a line each:
//   "lock <outcome>: <message>"   what the open for writing met (held, taken, unreadable,
//                                  unavailable, failed);
//   "finding <line>"              what the validation of the read model found;
//   "line <line>"                 the model as the file keeps it (the script fuzz's lines,
//                                  sorted);
//   "changed <reason>"            another program saved the file during the read: the lines
//                                  are of no one state;
//   "error <message>"             the file did not open (exit code 1).

#include "pdmdbTestProject.h"

#include "pdmValidate.h"
#include "pdmdbSQLite.h"
#include "projectLockFile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char *lockOutcomeName(ProjectLockFile::Outcome outcome)
{
    switch (outcome) {
    case ProjectLockFile::Locked:
        return "taken";
    case ProjectLockFile::Held:
        return "held";
    case ProjectLockFile::Unreadable:
        return "unreadable";
    case ProjectLockFile::Unavailable:
        return "unavailable";
    case ProjectLockFile::Failed:
        break;
    }
    return "failed";
}

// One line of text on one output line.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String(" | "));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        out << "error usage: pdmdb_secondReader <database file>\n";
        return 2;
    }
    const QString file = args.at(1);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        out << "error " << oneLine(error) << '\n';
        return 1;
    }
    {
        // Let go at once when it was taken: this program only reads.
        ProjectLockFile lock(file);
        const ProjectLockFile::Outcome outcome = lock.tryLock(true);
        out << "lock " << lockOutcomeName(outcome) << ": " << oneLine(lock.message()) << '\n';
    }
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    db.setKeepsOpenState(true);
    const PdmSharedProject project = db.loadDatabase(false, error);
    if (!project) {
        out << "error " << oneLine(error) << '\n';
        return 1;
    }
    QString report;
    PdmValidate(&dm, project, true, &report);
    for (const QString &finding : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << "finding " << finding << '\n';
    QStringList lines = storedState(&dm, project, false);
    for (QString &line : lines)
        line = oneLine(line.trimmed());
    lines.sort();
    for (const QString &line : std::as_const(lines))
        out << "line " << oneLine(line) << '\n';
    QString reason;
    if (db.openStateChanged(&reason))
        out << "changed " << oneLine(reason) << '\n';
    return 0;
}
