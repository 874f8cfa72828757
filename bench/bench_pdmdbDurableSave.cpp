// What a save that lasts a power cut costs: the incremental save as the program makes it (its
// commit syncs the folder after the journal's removal, synchronous = EXTRA) against the same
// save with SQLite's default (FULL), on two copies of one project, in turn round after round.
//   bench_pdmdbDurableSave [wells=20] [curves=10] [samples=5000] [rounds=15]
// Run it on the disk (not a tmpfs, where a sync costs nothing): TMPDIR names where the files go.
// Both copies get the same change every round; their curves are compared at the end (exit 1
// when they differ).
#include "benchTiming.h"
#include "pdmdbBenchProject.h"

#include "pdmdbSQLite.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Copy
{
    QString file;
    std::unique_ptr<PdmDataManager> dm;
    std::unique_ptr<PdmDbSQLite> db;
    PdmSharedProject project;
    // What a round changed stays loaded until the save wrote it (the registry holds no object).
    std::vector<PdmSharedWell> wells;
    std::vector<PdmSharedCurveGroup> groups;
    std::vector<PdmSharedCurve> curves;
    std::vector<qint64> ns;
};

bool openCopy(Copy *copy, const QString &synchronous, QString *error)
{
    copy->dm = std::make_unique<PdmDataManager>();
    copy->db = std::make_unique<PdmDbSQLite>(copy->file, copy->dm.get());
    copy->project = copy->db->loadDatabase(true, *error);
    if (!copy->project)
        return false;
    if (synchronous.isEmpty())
        return true;
    QSqlQuery pragma(QSqlDatabase::database(copy->db->connectionName()));
    QSqlQuery mode(QSqlDatabase::database(copy->db->connectionName()));
    // 2: FULL.
    if (!pragma.exec(QStringLiteral("PRAGMA synchronous = ") + synchronous)
        || !mode.exec(QStringLiteral("PRAGMA synchronous")) || !mode.next() || mode.value(0).toInt() != 2) {
        *error = QStringLiteral("PRAGMA synchronous failed");
        return false;
    }
    return true;
}

// The first curve of one well, loaded; kept in the lists given.
PdmNumericCurve *curveOf(const PdmSharedProject &project, int wellIndex, std::vector<PdmSharedWell> *keptWells,
                         std::vector<PdmSharedCurveGroup> *keptGroups, std::vector<PdmSharedCurve> *keptCurves,
                         QString *error)
{
    const QList<PdmWellHandle> wells = project->wells();
    const PdmSharedWell well = wells.value(wellIndex % wells.size()).data();
    const QList<PdmCurveGroupHandle> groups = well ? well->curveGroups() : QList<PdmCurveGroupHandle>();
    const PdmSharedCurveGroup group = groups.isEmpty() ? PdmSharedCurveGroup() : groups.first().data();
    const PdmSharedCurve curve = group ? group->curve(QStringLiteral("C0")) : PdmSharedCurve();
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    if (!numeric || !numeric->loadData(error))
        return nullptr;
    keptWells->push_back(well);
    keptGroups->push_back(group);
    keptCurves->push_back(curve);
    return numeric;
}

// The round's change: one curve of one well rewritten.
bool changeAndSave(Copy *copy, int round, QString *error)
{
    PdmNumericCurve *curve = curveOf(copy->project, round, &copy->wells, &copy->groups, &copy->curves, error);
    if (!curve)
        return false;
    for (qsizetype i = 0; i < curve->size(); i += 3)
        curve->replace(i, 1.0 + round + 0.5 * double(i));
    QElapsedTimer timer;
    timer.start();
    const bool saved = copy->db->save(false, *error);
    copy->ns.push_back(timer.nsecsElapsed());
    return saved;
}

QVector<double> storedCurve(const QString &file, int wellIndex, QString *error)
{
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    const PdmSharedProject project = db.loadDatabase(true, *error);
    if (!project)
        return {};
    std::vector<PdmSharedWell> wells;
    std::vector<PdmSharedCurveGroup> groups;
    std::vector<PdmSharedCurve> curves;
    PdmNumericCurve *curve = curveOf(project, wellIndex, &wells, &groups, &curves, error);
    return curve ? curve->data() : QVector<double>();
}

double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns.empty() ? 0.0 : ns[ns.size() / 2] / 1e6;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        out << error << "\n";
        return 1;
    }
    const int wells = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    const int curves = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    const int samples = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5000;
    const int rounds = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 15;
    QTemporaryDir dir;
    Copy full, extra;
    full.file = dir.filePath(QStringLiteral("full.zdb"));
    extra.file = dir.filePath(QStringLiteral("extra.zdb"));
    {
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm, wells, curves, samples);
        PdmDbSQLite db(full.file, &dm);
        db.versionMap().insert(QStringLiteral("MODEL_VERSION"), QStringLiteral("1.28"));
        db.setProject(project);
        if (!db.createDatabase(error) || !db.save(true, error)) {
            out << error << "\n";
            return 1;
        }
    }
    if (!QFile::copy(full.file, extra.file) || !PdmDbSQLite::syncToDisk(extra.file)) {
        out << "copy failed\n";
        return 1;
    }
    // The product's connection as it is (EXTRA); the floor's set back to SQLite's default.
    if (!openCopy(&full, QStringLiteral("FULL"), &error) || !openCopy(&extra, QString(), &error)) {
        out << error << "\n";
        return 1;
    }
    {
        QSqlQuery mode(QSqlDatabase::database(extra.db->connectionName()));
        if (!mode.exec(QStringLiteral("PRAGMA synchronous")) || !mode.next() || mode.value(0).toInt() != 3) {
            out << "the product's connection is not synchronous = EXTRA\n";
            return 1;
        }
    }
    out << "model: " << wells << " wells x " << curves << " curves x " << samples << " samples, " << rounds
        << " rounds, files in " << dir.path() << "\n";
    for (int round = 0; round < rounds; ++round) {
        Copy *first = round % 2 ? &full : &extra;
        Copy *second = round % 2 ? &extra : &full;
        if (!changeAndSave(first, round, &error) || !changeAndSave(second, round, &error)) {
            out << error << "\n";
            return 1;
        }
    }
    for (Copy *copy : {&full, &extra}) {
        copy->curves.clear();
        copy->groups.clear();
        copy->wells.clear();
        copy->project.reset();
        copy->db.reset();
    }
    for (int w = 0; w < std::min(rounds, wells); ++w) {
        const QVector<double> a = storedCurve(full.file, w, &error);
        const QVector<double> b = storedCurve(extra.file, w, &error);
        if (a.isEmpty() || a != b) {
            out << "the two files differ at well " << w << " " << error << "\n";
            return 1;
        }
    }
    const double fullMs = medianMs(full.ns);
    const double extraMs = medianMs(extra.ns);
    out << "incremental save of one curve, median of " << rounds << ": synchronous = EXTRA (the program) "
        << extraMs << " ms, FULL (SQLite's default, before) " << fullMs << " ms, ratio " << extraMs / fullMs
        << ", cost " << extraMs - fullMs << " ms per save\n";
    return 0;
}
