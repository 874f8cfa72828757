// Full save of a large project, then its eager and lazy loads.
//   bench_pdmdbFullSave [wells=100] [curves=10] [samples=20000]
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

long peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

PdmSharedProject buildProject(PdmDataManager *dm, int wells, int curves, int samples)
{
    PdmSharedProject project = dm->createShared(new PdmProject());
    project->setName(QStringLiteral("bench"));
    QVector<double> depths(samples);
    for (int i = 0; i < samples; ++i)
        depths[i] = 1000.0 + 0.1524 * i;
    for (int w = 0; w < wells; ++w) {
        PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W-%1").arg(w)));
        PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("run1")));
        auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
        index->setUnit(Unit(QStringLiteral("m")));
        index->setData(PdmNumericDataHandle(
            dm->createShared(new PdmNumericData(depths, false, 0.0))));
        group->setIndex(index, group);
        for (int c = 0; c < curves; ++c) {
            QVector<double> values(samples);
            for (int i = 0; i < samples; ++i)
                values[i] = (i % 97 == 0) ? -99999.0 : 0.001 * (i * (c + 1) % 100000);
            auto curve = dm->createShared(new PdmNumericCurve(QStringLiteral("C%1").arg(c)));
            curve->setNaValue(true, -99999.0);
            curve->setData(PdmNumericDataHandle(
                dm->createShared(new PdmNumericData(values, true, -99999.0))));
            group->addCurve(curve, group);
        }
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        project->addWell(PdmWellHandle(well));
    }
    return project;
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
        const long before = peakRssMb();
        timer.start();
        PdmSharedProject project = db.loadDatabase(true, error);
        if (!project) {
            out << error << "\n";
            return 1;
        }
        out << "lazy open: " << timer.elapsed() << " ms, " << dm.registry().size()
            << " objects registered\n";
        const PdmSharedWell well = project->wells().first().data();
        timer.start();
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
