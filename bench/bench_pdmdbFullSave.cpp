// Full save of a large project, then its eager and lazy loads.
//   bench_pdmdbFullSave [wells=100] [curves=10] [samples=20000]
#include "pdmdbBenchProject.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmdbSQLite.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// ru_maxrss is counted in kilobytes on Linux, so the division by 1024 gives megabytes, rounded
// down. It is a high-water mark that never falls during the process, so each figure printed also
// covers what earlier steps used.
long peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int wells = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int curves = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    const int samples = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 20000;
    QTextStream out(stdout);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR),
                                      QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        out << error << "\n";
        return 1;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.zdb"));
    QElapsedTimer timer;
    {
        // The block ends the lives of the project, the database object and the manager before the
        // file is opened again. The loads below start from managers of their own and have to take
        // their objects from the file.
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm, wells, curves, samples);
        out << "model: " << wells << " wells x " << curves << " curves x " << samples
            << " samples, peak RSS " << peakRssMb() << " MB\n";
        PdmDbSQLite db(file, &dm);
        db.versionMap().insert(QStringLiteral("MODEL_VERSION"), QStringLiteral("1.28"));
        if (!db.createDatabase(error)) {
            out << error << "\n";
            return 1;
        }
        db.setProject(project);
        // Started after the model is built and the empty database is created, so the time printed
        // is that of save() alone.
        timer.start();
        if (!db.save(true, error)) {
            out << error << "\n";
            return 1;
        }
        out << "full save: " << timer.elapsed() << " ms, file "
            << QFileInfo(file).size() / (1024 * 1024) << " MB\n";
    }
    {
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        // This is the peak left by the build and the save, not the memory in use now. If that peak
        // was 900 MB and the lazy load needs 200 MB, the line below prints 900 -> 900.
        const long before = peakRssMb();
        timer.start();
        PdmSharedProject project = db.loadDatabase(true, error);
        if (!project) {
            out << error << "\n";
            return 1;
        }
        out << "lazy open: " << timer.elapsed() << " ms, " << dm.registry().size()
            << " objects registered\n";
        // first() needs a list that is not empty, so the run must have at least one well, and that
        // well at least one group.
        const PdmSharedWell well = project->wells().first().data();
        timer.start();
        // A null well becomes a null group, so the single test below catches both. The time
        // includes finding the well's group as well as reading its values.
        const PdmSharedCurveGroup group = well ? well->curveGroups().first().data()
                                               : PdmSharedCurveGroup();
        if (!group || !group->loadData(&error)) {
            out << "group load failed: " << error << "\n";
            return 1;
        }
        out << "first group with its values: " << timer.elapsed() << " ms (peak RSS "
            << before << " -> " << peakRssMb() << " MB)\n";
    }
    {
        // A third manager, so that nothing the lazy pass registered can shorten the eager load.
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        timer.start();
        PdmSharedProject project = db.loadDatabase(false, error);
        if (!project) {
            out << error << "\n";
            return 1;
        }
        out << "eager load of the whole project: " << timer.elapsed() << " ms, peak RSS "
            << peakRssMb() << " MB\n";
    }
    return 0;
}
