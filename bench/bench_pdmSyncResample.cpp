// Speed of synchronised resampling: a 20,000-row master group into an empty synchronised group
// of 10 curves (the rows are inserted in one run), the same again when every row matches, and a
// master whose rows interleave with the synchronised group's (many short runs).
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "unit.h"
#include "unitManager.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVector>

#include <cstdio>

namespace {

// Times PdmSyncManager on master and synchronised groups built in memory and prints milliseconds
// for each case. A setup object makes both groups in its own data manager; main() couples their
// curves with synchronize(), then sets off further passes through resampleSynced() or by changing
// a master value. Each case has its own block and a fresh setup, because synchronising alters the
// rows of the synchronised group. The unit system has to be up before the first setup and is reset
// after the last one is gone.
const int benchSyncResampleRows = 20000;
const int benchSyncResampleCurves = 10;

// Works only for a PdmNumericCurve whose data is loaded, since it goes through loadedObject();
// benchSyncResampleCurve() calls loadData() before it comes here.
PdmNumericVector *benchSyncResampleVector(const PdmSharedCurve &curve)
{
    return qobject_cast<PdmNumericCurve *>(curve.data())->dataHandle().loadedObject()->vector();
}

// Row i gets the depth first + step * i, in metres. With rows = 0 the index stays empty, and first
// and step have no effect.
PdmSharedCurveGroup benchSyncResampleGroup(PdmDataManager *dm, const QString &name, int rows,
                                           double first, double step)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    index->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex shared = dm->createShared<PdmIndex>(index);
    // Loaded before dataVector() is asked for below, so that there is a vector to fill.
    shared->loadData(nullptr);
    group->setIndex(shared, group);
    QVector<double> depths(rows);
    for (int i = 0; i < rows; ++i)
        depths[i] = first + step * i;
    index->dataVector()->setData(depths);
    return group;
}

// Pass the row count of the group's index as rows, so that the curve has one value per depth.
PdmSharedCurve benchSyncResampleCurve(PdmDataManager *dm, const PdmSharedCurveGroup &group,
                                      const QString &name, const QString &unit, int rows)
{
    auto *curve = new PdmNumericCurve(name, dm);
    curve->setUnit(Unit(unit));
    curve->setNaValue(true, -999.25);
    PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    QVector<double> values(rows);
    // Every hundredth row holds the curve's NA value, 200 of 20,000, so the resampling also meets
    // gaps. The others repeat every 1,000 rows: row 1 gives 50.1, row 999 gives 149.9, row 1001
    // gives 50.1 again.
    for (int i = 0; i < rows; ++i)
        values[i] = i % 100 == 0 ? -999.25 : 50.0 + (i % 1000) * 0.1;
    benchSyncResampleVector(shared)->setData(values);
    return shared;
}

// Ten master curves (ft) and, in the synchronised group, ten curves (m), one per master.
struct BenchSyncResampleSetup
{
    // Declared first, so destroyed last: the shared pointers below are released while their
    // manager still exists.
    PdmDataManager dm;
    PdmSharedProject project;
    PdmSharedCurveGroup masterGroup;
    PdmSharedCurveGroup syncedGroup;
    QList<PdmSharedCurve> masters;
    QList<PdmSharedCurve> synced;

    BenchSyncResampleSetup(int syncedRows, double syncedFirst, double syncedStep)
    {
        project = dm.createShared(new PdmProject());
        // The master's depths run from 1000 m to 1000 + 0.1524 * 19999 = 4047.8476 m.
        masterGroup = benchSyncResampleGroup(&dm, QStringLiteral("M"), benchSyncResampleRows,
                                             1000.0, 0.1524);
        syncedGroup = benchSyncResampleGroup(&dm, QStringLiteral("S"), syncedRows, syncedFirst,
                                             syncedStep);
        for (int c = 0; c < benchSyncResampleCurves; ++c) {
            const QString name = QStringLiteral("C%1").arg(c);
            masters.append(benchSyncResampleCurve(&dm, masterGroup, name, QStringLiteral("ft"),
                                                  benchSyncResampleRows));
            synced.append(benchSyncResampleCurve(&dm, syncedGroup, name, QStringLiteral("m"),
                                                 syncedRows));
        }
    }
};

double benchSyncResampleMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main()
{
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // Used by every synchronize() call here, so the cases differ in their rows and curves and not
    // in datum handling.
    const PdmSyncFlags flags = SyncMasterOwnDatum | SyncSyncedOwnDatum;
    {
        BenchSyncResampleSetup setup(0, 0.0, 0.0);
        PdmSyncManager manager(setup.project);
        QElapsedTimer timer;
        timer.start();
        // The first synchronisation inserts every row; the others find them.
        manager.synchronize(setup.synced.at(0), setup.masters.at(0), flags, &error);
        // The timer keeps running after this reading, so allMs includes firstMs: with 40 ms and
        // 100 ms, the other nine curves took 60 ms.
        const double firstMs = benchSyncResampleMs(timer);
        for (int c = 1; c < benchSyncResampleCurves; ++c)
            manager.synchronize(setup.synced.at(c), setup.masters.at(c), flags, &error);
        const double allMs = benchSyncResampleMs(timer);
        std::printf("%d rows into an empty group: first curve %.2f ms, all %d curves %.2f ms "
                    "(rows now %d)\n",
                    benchSyncResampleRows, firstMs, benchSyncResampleCurves, allMs,
                    setup.syncedGroup->index()->numValues());
        timer.restart();
        for (const PdmSharedCurve &master : setup.masters)
            manager.resampleSynced(master);
        std::printf("resampling all %d masters again (every row matches): %.2f ms\n",
                    benchSyncResampleCurves, benchSyncResampleMs(timer));
    }
    {
        // All ten curves follow one master: one pass writes them all.
        BenchSyncResampleSetup setup(0, 0.0, 0.0);
        PdmSyncManager manager(setup.project);
        // The coupling is done before the timer starts, so its row insertion stays out of the
        // figure.
        for (int c = 0; c < benchSyncResampleCurves; ++c)
            manager.synchronize(setup.synced.at(c), setup.masters.at(0), flags, &error);
        QElapsedTimer timer;
        timer.start();
        // Row 5 holds 50 + 5 * 0.1 = 50.5, so writing 1.0 is a real change. No manager method is
        // called here: the time covers what replace() sets off before it returns.
        benchSyncResampleVector(setup.masters.at(0))->replace(5, 1.0);
        std::printf("one master of %d curves changes a value (%d rows, %d curves rewritten "
                    "by one pass): %.2f ms\n",
                    benchSyncResampleCurves, benchSyncResampleRows, benchSyncResampleCurves,
                    benchSyncResampleMs(timer));
    }
    {
        // Synchronised rows half-way between the master's: every step inserts or removes.
        BenchSyncResampleSetup setup(benchSyncResampleRows, 1000.0762, 0.1524);
        PdmSyncManager manager(setup.project);
        QElapsedTimer timer;
        timer.start();
        // The synchronised depths lie half a step of 0.1524 off the master's: 1000.0762 falls
        // between 1000.0 and 1000.1524, so no row of one group matches a row of the other.
        manager.synchronize(setup.synced.at(0), setup.masters.at(0), flags, &error);
        std::printf("%d rows interleaved with %d rows (alternating insert and remove): %.2f ms\n",
                    benchSyncResampleRows, benchSyncResampleRows, benchSyncResampleMs(timer));
        timer.restart();
        // Curve 1 sits in the group that the call above has just aligned, and follows the same
        // master 0, so this run starts from matching rows. It must stay second.
        manager.synchronize(setup.synced.at(1), setup.masters.at(0), SyncKeepRows | flags, &error);
        std::printf("  the same with keepRows afterwards on the aligned group: %.2f ms\n",
                    benchSyncResampleMs(timer));
    }
    // The setups ended with their blocks, so no curve or index that was given a Unit is left at
    // this point.
    UnitManager::instance().reset();
    return 0;
}
