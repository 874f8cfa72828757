// Lazy open of a large project, then incremental saves.
//   bench_pdmdbIncrementalSave [wells=100] [curves=10] [samples=20000]
// The file is written first; the measures run in a fresh process of this program
// ("open <file>"), so that the memory the writing used does not hide the open's own.
#include "pdmdbBenchProject.h"

#include "pdmdbSQLite.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Resident set now, in kB.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The line looks like "VmRSS:   123456 kB": mid(6) cuts the label, trimmed() the padding,
        // and the first word left is the number. 0 is returned if the file cannot be opened or has
        // no such line.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Runs in the child process, and its result becomes the child's exit code. The three timings
// depend on their order: open, save after an edit, then save again with nothing edited between.
int measure(const QString &file, QTextStream &out)
{
    QString error;
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    const long before = residentKb();
    QElapsedTimer timer;
    timer.start();
    const PdmSharedProject project = db.loadDatabase(true, error);
    if (!project) {
        out << error << "\n";
        return 1;
    }
    const qint64 openMs = timer.elapsed();
    int dataObjects = 0;
    // The registry holds weak references. One whose object is gone gives a null pointer, which the
    // cast passes on as null, so it counts as 0.
    for (auto it = dm.registry().constBegin(); it != dm.registry().constEnd(); ++it)
        dataObjects += qobject_cast<PdmData *>(it.value().toStrongRef().data()) ? 1 : 0;
    out << "lazy open: " << openMs << " ms, memory growth " << (residentKb() - before) / 1024.0
        << " MB, " << dm.registry().size() << " objects registered, " << dataObjects
        << " data objects\n";

    const QList<PdmWellHandle> wells = project->wells();
    const PdmSharedWell well = wells.first().data();
    const QList<PdmCurveGroupHandle> groups = well ? well->curveGroups() : QList<PdmCurveGroupHandle>();
    const PdmSharedCurveGroup group = groups.isEmpty() ? PdmSharedCurveGroup() : groups.first().data();
    // A null well, an empty group list or a missing curve all end as a null pointer here, so the
    // one test below covers every case.
    const PdmSharedCurve curve = group ? group->curve(QStringLiteral("C0")) : PdmSharedCurve();
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    // The values are loaded before the timer restarts, so reading them is not counted in the save.
    if (!numeric || !numeric->loadData(&error)) {
        out << "curve load failed: " << error << "\n";
        return 1;
    }
    // Changes every second sample: index 0 becomes 1.0, index 2 becomes 3.0, and 20000 samples
    // give 10000 replacements.
    for (int i = 0; i < numeric->size(); i += 2)
        numeric->replace(i, 1.0 + i);
    timer.start();
    if (!db.save(false, error)) {
        out << error << "\n";
        return 1;
    }
    out << "incremental save after changing one curve: " << timer.elapsed() << " ms\n";
    timer.start();
    if (!db.save(false, error)) {
        out << error << "\n";
        return 1;
    }
    out << "save with no change: " << timer.elapsed() << " ms\n";
    return 0;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR),
                                      QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        out << error << "\n";
        return 1;
    }
    // Comes after the unit setup because the child is a new process that shares none of the
    // parent's state and needs its own.
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String("open"))
        return measure(QString::fromLocal8Bit(argv[2]), out);

    const int wells = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int curves = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    const int samples = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 20000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.zdb"));
    {
        // The block closes the parent's database object and frees the model before the child opens
        // the file.
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm, wells, curves, samples);
        PdmDbSQLite db(file, &dm);
        db.versionMap().insert(QStringLiteral("MODEL_VERSION"), QStringLiteral("1.28"));
        db.setProject(project);
        if (!db.createDatabase(error) || !db.save(true, error)) {
            out << error << "\n";
            return 1;
        }
    }
    out << "model: " << wells << " wells x " << curves << " curves x " << samples
        << " samples\n";
    // The child writes straight to the same output, so text still buffered here would appear after
    // the child's lines.
    out.flush();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("open"), file});
    // -1 removes the default limit of 30 seconds, which a large model could exceed. The wait also
    // keeps dir alive, whose destructor deletes the file the child is using.
    child.waitForFinished(-1);
    return child.exitCode();
}
