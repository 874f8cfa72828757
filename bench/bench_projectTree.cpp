// The project tree over a large SQLite project (2,000 wells x 10 groups x 30 curves, opened
// lazily): building the model, the first expansion of "Poços" against the floor of loading the
// same wells through their handles and reading their names (the rows the expansion shows), the
// rows' texts compared with those names; and the first expansion of one well (its groups counted).
//   bench_projectTree [wells=2000] [groups=10] [curves=30]
#include "benchOutputC.h"

#include "benchTiming.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmdbSQLite.h"
#include "project.h"
#include "projectTreeModel.h"
#include "unitManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>
#include <memory>

namespace {
// Processor time used by the whole process, all its threads together, in milliseconds. Only the
// difference of two readings is meaningful; 2 s and 500,000 ns read as 2000.5.
double benchTreeCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// saveMs and saveCpuMs receive the save alone (without building the objects).
bool benchTreeSave(const QString &file, int wells, int groups, int curves, QString &error,
                   double &saveMs, double &saveCpuMs)
{
    // Declared first so that it is destroyed last: the project's objects are made through it and
    // the database object keeps to its address.
    PdmDataManager dm;
    // Building 620,000 objects with change relaying on costs minutes: every relayed change asks
    // QObject::sender(), which walks the data manager's list of senders.
    dm.setLoading(true);
    PdmSharedProject project = dm.createShared(new PdmProject());
    project->setName(QStringLiteral("bench"));
    // Four samples per curve keep the values few, so the save's cost lies in the number of
    // objects. The same vector serves as index and as curve values.
    const QVector<double> depths = {1000.0, 1000.5, 1001.0, 1001.5};
    for (int w = 0; w < wells; ++w) {
        // Padded to four digits, so well 7 is W-0007 and names sort as text in number order up to
        // 9999.
        PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W-%1").arg(w, 4, 10, QLatin1Char('0'))));
        for (int g = 0; g < groups; ++g) {
            PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("G%1").arg(g)));
            auto index = dm.createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
            index->setUnit(Unit(QStringLiteral("m")));
            index->setData(PdmNumericDataHandle(dm.createShared(new PdmNumericData(depths, false, 0.0))));
            group->setIndex(index, group);
            for (int c = 0; c < curves; ++c) {
                auto curve = dm.createShared(new PdmNumericCurve(QStringLiteral("C%1").arg(c)));
                curve->setData(PdmNumericDataHandle(dm.createShared(new PdmNumericData(depths, false, 0.0))));
                group->addCurve(curve, group);
            }
            well->addCurveGroup(PdmCurveGroupHandle(group), well);
        }
        project->addWell(PdmWellHandle(well));
    }
    dm.setLoading(false);
    PdmDbSQLite db(file, &dm);
    db.versionMap().insert(QStringLiteral("MODEL_VERSION"), QStringLiteral("1.28"));
    if (!db.createDatabase(error))
        return false;
    db.setProject(project);
    // The processor clock is read outside the wall timer. A wall time well above the processor
    // time means the save mostly waited, for example on the disk. Both results are filled even
    // when the save fails; an earlier return leaves the caller's values.
    const double cpu = benchTreeCpuMs();
    QElapsedTimer timer;
    timer.start();
    const bool saved = db.save(true, error);
    saveMs = double(timer.nsecsElapsed()) / 1e6;
    saveCpuMs = benchTreeCpuMs() - cpu;
    return saved;
}

// A lazily opened project with its own data manager.
struct BenchTreeProject {
    // Must stay above db: members are destroyed in reverse order, and db was given a pointer to
    // this project's data manager.
    std::unique_ptr<Project> project;
    std::unique_ptr<PdmDbSQLite> db;
};

// The project comes first because the database loads into its data manager. On failure the project
// is left without its root, so the caller must not go on with it.
bool benchTreeOpen(const QString &file, BenchTreeProject &open, QString &error)
{
    open.project = std::make_unique<Project>(nullptr, nullptr);
    open.db = std::make_unique<PdmDbSQLite>(file, open.project->dataManager());
    PdmSharedProject root = open.db->loadDatabase(true, error);
    if (!root)
        return false;
    open.project->setProject(root);
    return true;
}

// Asks the handles through isLoaded() and not through data(), the call with which the floor
// fetches the wells.
int benchTreeLoadedWells(const PdmSharedProject &root)
{
    int loaded = 0;
    for (const PdmWellHandle &handle : root->wells())
        loaded += handle.isLoaded() ? 1 : 0;
    return loaded;
}

double benchTreeMs(qint64 ns)
{
    return double(ns) / 1e6;
}
}

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, which picks the platform then. A platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int wells = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int groups = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    const int curves = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 30;
    QTextStream out(stdout);
    QString error;
    // Comes before the project is made, since benchTreeSave gives every index a Unit.
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        out << error << "\n";
        return 1;
    }
    QTemporaryDir dir;
    // ZORNA_BENCH_TREE_FILE keeps the generated project for later runs (its making is slow).
    const QString kept = qEnvironmentVariable("ZORNA_BENCH_TREE_FILE");
    const QString file = kept.isEmpty() ? dir.filePath(QStringLiteral("tree.zdb")) : kept;
    QElapsedTimer timer;
    timer.start();
    double saveMs = -1.0, saveCpuMs = -1.0;
    // A kept file that exists is used as it is, and both save times then print as -1. Run it with
    // the counts it was made with: the printed sizes and the check on groups come from the
    // arguments, not from the file.
    if (!(QFileInfo::exists(file) && !kept.isEmpty())
        && !benchTreeSave(file, wells, groups, curves, error, saveMs, saveCpuMs)) {
        out << error << "\n";
        return 1;
    }
    out << "project: " << wells << " wells x " << groups << " groups x " << curves << " curves, made and saved in "
        << timer.elapsed() << " ms; the full save alone " << qRound(saveMs) << " ms (cpu " << qRound(saveCpuMs)
        << " ms; floor: bench_sqliteBaseline groups " << wells << " " << groups << " " << curves << ")\n";
    const int rounds = 3;
    // -1 marks a time not yet taken; afterwards the smallest round stays, so 12, 9 and 11 give 9.
    // The load counts are those of the last round.
    qint64 build = -1, floor = -1, expand = -1, well = -1;
    int loadsAtBuild = -1, loadsAtExpand = -1;
    BenchOutputCheck check;
    for (int round = 0; round < rounds; ++round) {
        BenchTreeProject open;
        if (!benchTreeOpen(file, open, error)) {
            out << error << "\n";
            return 1;
        }
        // The floor: the same wells loaded through their handles, and their names.
        QElapsedTimer t;
        t.start();
        QStringList names;
        // Fetches every well of this project, and the names collected here are also what the
        // tree's rows are compared with.
        for (const PdmWellHandle &handle : open.project->pdmProject()->wells())
            names << handle.data()->name();
        const qint64 f = t.nsecsElapsed();
        floor = floor < 0 ? f : qMin(floor, f);

        // A second, untouched opening of the same file: in the first one the floor has already
        // loaded the wells, and the expansion would find them ready.
        BenchTreeProject fresh;
        if (!benchTreeOpen(file, fresh, error)) {
            out << error << "\n";
            return 1;
        }
        t.start();
        auto model = std::make_unique<ProjectTreeModel>(fresh.project.get(), nullptr, nullptr, nullptr, false);
        const qint64 b = t.nsecsElapsed();
        build = build < 0 ? b : qMin(build, b);
        loadsAtBuild = benchTreeLoadedWells(fresh.project->pdmProject());
        const QModelIndex folder = model->index(0, 0);
        // Asked before the clock starts, so its cost stays out of the expansion; wells it loads
        // would appear in the second count, not the first.
        model->hasChildren(folder);
        t.start();
        // Only the first call on a new model measures an expansion, which is why each round builds
        // its own.
        const int rows = model->rowCount(folder);
        const qint64 e = t.nsecsElapsed();
        expand = expand < 0 ? e : qMin(expand, e);
        loadsAtExpand = benchTreeLoadedWells(fresh.project->pdmProject());
        // The texts are read after the clock has stopped and the loads are counted, so neither
        // figure includes them.
        QStringList shown;
        for (int row = 0; row < rows; ++row)
            shown << model->index(row, 0, folder).data(Qt::DisplayRole).toString();
        // Drops a row on request, to show that the comparison below does fail on a wrong output.
        if (benchBreakOutput() && !shown.isEmpty())
            shown.removeLast();
        // Both lists are sorted, so the tree's row order is not checked, but a missing, extra or
        // repeated name is.
        shown.sort();
        names.sort();
        check.expect(shown == names, "\"Poços\" shows %d rows for %d wells (first \"%s\", \"%s\")", int(shown.size()),
                     int(names.size()), qPrintable(shown.value(0)), qPrintable(names.value(0)));
        // A well from the middle of the folder: row 1000 of 2000.
        const QModelIndex first = model->index(rows / 2, 0, folder);
        t.start();
        const int wellRows = model->rowCount(first);
        const qint64 w = t.nsecsElapsed();
        // At least, not exactly: a well may show other rows beside its groups. With 10 groups, 9
        // rows fail and 12 pass.
        check.expect(wellRows >= groups, "one well shows %d rows for %d groups", wellRows, groups);
        well = well < 0 ? w : qMin(well, w);
        model.reset();
    }
    out << "model built: " << benchTreeMs(build) << " ms, wells loaded " << loadsAtBuild << "\n";
    // The ratio is taken on the nanoseconds, with the floor held to at least 1 so that it never
    // divides by zero; 30 ms over 20 ms prints 1.5.
    out << "first expansion of \"Poços\": " << benchTreeMs(expand) << " ms, wells loaded " << loadsAtExpand
        << "; floor (the wells through their handles, and their names): " << benchTreeMs(floor) << " ms; ratio "
        << double(expand) / double(qMax<qint64>(floor, 1)) << "\n";
    out << "first expansion of one well (" << groups << " groups): " << benchTreeMs(well) << " ms\n";
    out << "marker update: measured by bench_projectTreeMarkers\n";
    // The stream has its own buffer, emptied here so that the figures come out before whatever the
    // report writes.
    out.flush();
    check.report();
    return check.exitCode();
}
