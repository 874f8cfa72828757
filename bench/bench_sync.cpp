// Speed of curve synchronisation on 1,000,000 rows: the converting copy from a curve in ft
// into one in m (NA translated, a few invalid samples), the raw copy (same unit and NA) and
// a whole synchronisation step with the row alignment. The floors of the two copies that cannot
// share the storage are plain loops doing the same: NA translated, the unit converted by the same
// converter, validity carried; their values and flags are compared with the product's. Each copy
// and its floor run in turn, round after round (was: all rounds of one, then of the other).
#include "benchCallgrind.h"
#include "benchOutputC.h"
#include "benchTiming.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "unit.h"
#include "unitConverter.h"
#include "unitManager.h"

#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <algorithm>

#include <cstdio>

namespace {

// Builds curve groups with a regular depth index, copies a master curve into synced ones and
// prints the times. The copies that have a floor alternate with benchSyncPlainCopy, and
// benchSyncCompare then checks the last results of both; a difference ends the run with exit code
// 1 before the instruction counts and the whole synchronisations. Those come last because they go
// through a PdmSyncManager object, first on groups with equal depths, then on a synced group
// without rows. The units have to be initialised before any curve is made and are reset after both
// blocks have released their data.
const int benchSyncCount = 1000000;
const int benchSyncRounds = 5;

// Runs the body benchSyncRounds times and keeps the shortest time; -1 marks that no round has been
// timed yet. Nothing is restored between rounds, so the body has to be repeatable on its own
// result.
template <class Body>
qint64 benchSyncBest(Body body)
{
    qint64 best = -1;
    for (int round = 0; round < benchSyncRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        body();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    return best;
}

// Reaches the loaded vector behind a curve; the pointer is borrowed and not to be deleted. The
// curve has to be a PdmNumericCurve, as the cast gives null for another type and is not tested,
// and its data has to be loaded, which benchSyncCurve does.
PdmNumericVector *benchSyncVector(const PdmSharedCurve &curve)
{
    return qobject_cast<PdmNumericCurve *>(curve.data())->dataHandle().loadedObject()->vector();
}

// Groups built with the same row count get identical depths, so every row of one has its match in
// the other. With 0 rows the index stays empty.
PdmSharedCurveGroup benchSyncGroup(PdmDataManager *dm, const QString &name, int rows)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    index->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex shared = dm->createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    group->setIndex(shared, group);
    QVector<double> depths(rows);
    // A step of 0.1524 m from 1000: row 10 lies at 1001.524.
    for (int i = 0; i < rows; ++i)
        depths[i] = 1000.0 + 0.1524 * i;
    index->dataVector()->setData(depths);
    return group;
}

// The unit and the NA value are set per curve, and the samples use that same NA, so two curves of
// one length differ only where their NA differs. The caller passes the row count of the group.
PdmSharedCurve benchSyncCurve(PdmDataManager *dm, const PdmSharedCurveGroup &group,
                              const QString &name, const QString &unit, double na, int rows)
{
    auto *curve = new PdmNumericCurve(name, dm);
    curve->setUnit(Unit(unit));
    curve->setNaValue(true, na);
    PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    QVector<double> values(rows);
    for (int i = 0; i < rows; ++i)
        values[i] = i % 100 == 0 ? na : 50.0 + (i % 1000) * 0.1;
    benchSyncVector(shared)->setData(values);
    return shared;
}

// The plain copy: every master value, its NA into the synced NA and its flag carried in one pass,
// then the array converted by one call of the converter and the NA values put back.
void benchSyncPlainCopy(const PdmNumericVector &from, double fromNa, double toNa, const UnitConverter *converter,
                        QVector<double> *values, QVector<bool> *valid)
{
    const QVector<double> &in = from.data();
    const qsizetype n = in.size();
    // The vectors belong to the caller and keep their size between rounds, so after the first
    // round the resizing has nothing left to add.
    values->resize(n);
    valid->resize(n);
    double *out = values->data();
    bool *flags = valid->data();
    for (qsizetype i = 0; i < n; ++i) {
        out[i] = in[i];
        flags[i] = from.isValid(i);
    }
    // A null converter means equal units. The whole array is converted in one call, NA samples
    // included, which turns -99999 ft into about -30479.7 m.
    if (converter)
        converter->convert(out, n);
    for (qsizetype i = 0; i < n; ++i) {
        // The test reads the source, since the converted output no longer holds the original NA
        // number. The comparison is exact, so a NaN used as NA would never match.
        if (in[i] == fromNa)
            out[i] = toNa;
    }
}

// The synced curve's values and flags against the plain copy's.
void benchSyncCompare(BenchOutputCheck *check, const char *what, const PdmSharedCurve &curve,
                      const QVector<double> &values, const QVector<bool> &valid)
{
    const PdmNumericVector *v = benchSyncVector(curve);
    // A copy of the curve's values, so that passing the middle one through benchSpoilt does not
    // touch the curve.
    QVector<double> got = v->data();
    if (!got.isEmpty())
        got[got.size() / 2] = benchSpoilt(got[got.size() / 2]);
    // A negative result means no difference. Vectors of different length count as differing at
    // sample 0 and are not compared element by element.
    long at = got.size() == values.size() ? benchFirstDifference(got, values, long(values.size())) : 0;
    // The arguments are worked out even when the check passes, so the index is tested before each
    // read; at -1 both values are given as 0.0.
    check->expect(at < 0, "%s: value %ld (%.17g against %.17g)", what, at, at >= 0 && at < got.size() ? got[at] : 0.0,
                  at >= 0 && at < values.size() ? values[at] : 0.0);
    // Stops at the first wrong flag, so that a curve with many of them gives one message. The
    // second bound keeps isValid within the curve when it is shorter than expected.
    for (qsizetype i = 0; i < valid.size() && i < got.size(); ++i) {
        if (v->isValid(i) != valid[i]) {
            check->expect(false, "%s: validity of sample %lld", what, static_cast<long long>(i));
            break;
        }
    }
}

} // namespace

int main()
{
    QString error;
    // Needed before the first Unit is used; without the unit definitions ft could not be converted
    // into m.
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    {
        // Declared first in the block and so destroyed last, after the curves, groups and sync
        // manager made with it.
        PdmDataManager dm;
        PdmSharedProject project = dm.createShared(new PdmProject());
        PdmSharedCurveGroup masterGroup = benchSyncGroup(&dm, QStringLiteral("M"), benchSyncCount);
        PdmSharedCurveGroup syncedGroup = benchSyncGroup(&dm, QStringLiteral("S"), benchSyncCount);
        PdmSharedCurve master = benchSyncCurve(&dm, masterGroup, QStringLiteral("DT"),
                                               QStringLiteral("ft"), -99999.0, benchSyncCount);
        // Samples 7, 1007, 2007 and so on, 1,000 in all. None is a multiple of 100, so invalid
        // samples and NA samples never fall together and each is checked apart from the other.
        for (int i = 7; i < benchSyncCount; i += 1000)
            benchSyncVector(master)->setValid(i, false);
        PdmSharedCurve synced = benchSyncCurve(&dm, syncedGroup, QStringLiteral("DT"),
                                               QStringLiteral("m"), -999.25, benchSyncCount);
        PdmSharedCurve same = benchSyncCurve(&dm, syncedGroup, QStringLiteral("DT_FT"),
                                             QStringLiteral("ft"), -99999.0, benchSyncCount);

        // The floors: the same copies as plain loops over the master's vector.
        const PdmNumericVector &masterVector = *benchSyncVector(master);
        // 100 ft become 30.48 m. The same converter serves all the rounds, so building it is not
        // part of the floor's time.
        const UnitConverter toMetres = Unit(QStringLiteral("ft")).getConverter(Unit(QStringLiteral("m")));
        QVector<double> plainSame, plainMetres;
        QVector<bool> validSame, validMetres;
        // Each copy and its floor in turn, round after round, so that a loaded moment weighs on both.
        BenchBestTimes convertTimes, convertFloorTimes;
        // The two NA numbers given to the floor repeat those of master and synced above; changing
        // one there without the other here would make the comparison fail.
        benchInTurn(
            benchSyncRounds, &convertTimes, [&] { PdmSyncManager::copyMasterData(master, synced, &error); },
            &convertFloorTimes,
            [&] { benchSyncPlainCopy(masterVector, -99999.0, -999.25, &toMetres, &plainMetres, &validMetres); });
        const qint64 convertNs = convertTimes.wallNs;
        const qint64 convertFloorNs = convertFloorTimes.wallNs;
        std::printf("copy of %d samples ft -> m, NA translated, validity carried: %.2f ms "
                    "(%.2f ns each)\n",
                    benchSyncCount, convertNs / 1e6, double(convertNs) / benchSyncCount);

        // Timed alone, with no plain loop beside it, because no samples have to be rewritten.
        const qint64 rawNs = benchSyncBest([&] {
            PdmSyncManager::copyMasterData(master, same, &error);
        });
        std::printf("raw copy of %d samples (same unit and NA, shared storage): %.3f ms\n",
                    benchSyncCount, rawNs / 1e6);
        // Same unit, another NA value: a copy through the work view that converts nothing.
        PdmSharedCurve otherNa = benchSyncCurve(&dm, syncedGroup, QStringLiteral("DT_NA"),
                                                QStringLiteral("ft"), -999.25, benchSyncCount);
        BenchBestTimes sameUnitTimes, sameFloorTimes;
        benchInTurn(
            benchSyncRounds, &sameUnitTimes, [&] { PdmSyncManager::copyMasterData(master, otherNa, &error); },
            &sameFloorTimes, [&] { benchSyncPlainCopy(masterVector, -99999.0, -999.25, nullptr, &plainSame, &validSame); });
        const qint64 sameUnitNs = sameUnitTimes.wallNs;
        const qint64 sameFloorNs = sameFloorTimes.wallNs;
        BenchOutputCheck check;
        // Run once the timing is over, on what the last round left in the curves and in the plain
        // vectors, so the checking costs no measured time.
        benchSyncCompare(&check, "same unit", otherNa, plainSame, validSame);
        benchSyncCompare(&check, "ft -> m", synced, plainMetres, validMetres);
        std::printf("synchronised copy of %d samples through work views, same unit (NA translated): %.2f ms; "
                    "floor (plain loop: NA translated, flags carried) %.2f ms; ratio %.2f\n",
                    benchSyncCount, sameUnitNs / 1e6, sameFloorNs / 1e6, double(sameUnitNs) / double(sameFloorNs));
        std::printf("synchronised copy of %d samples through work views, ft -> m: %.2f ms; floor (plain loop: NA "
                    "translated, converted by the same converter, flags carried) %.2f ms; ratio %.2f\n",
                    benchSyncCount, convertNs / 1e6, convertFloorNs / 1e6, double(convertNs) / double(convertFloorNs));
        check.report();
        // Figures for copies with wrong results would mean nothing, so the run stops here.
        if (check.differences > 0)
            return 1;
        // Instruction counts vary far less with the load of the machine than times do. Each floor
        // and each copy is run once more for them, with the same arguments as in the timed rounds.
        if (benchUnderCallgrind()) {
            const long long sameFloorIr = benchCallgrindCount("same unit floor", [&] {
                benchSyncPlainCopy(masterVector, -99999.0, -999.25, nullptr, &plainSame, &validSame);
            });
            const long long sameUnitIr =
                benchCallgrindCount("same unit", [&] { PdmSyncManager::copyMasterData(master, otherNa, &error); });
            const long long convertFloorIr = benchCallgrindCount("ft -> m floor", [&] {
                benchSyncPlainCopy(masterVector, -99999.0, -999.25, &toMetres, &plainMetres, &validMetres);
            });
            const long long convertIr =
                benchCallgrindCount("ft -> m", [&] { PdmSyncManager::copyMasterData(master, synced, &error); });
            std::printf("synchronised copy of %d samples through work views, instructions (callgrind): same unit "
                        "%lld (floor %lld, ratio %.2f), ft -> m %lld (floor %lld, ratio %.2f)\n",
                        benchSyncCount, sameUnitIr, sameFloorIr, double(sameUnitIr) / double(sameFloorIr), convertIr,
                        convertFloorIr, double(convertIr) / double(convertFloorIr));
        }

        PdmSyncManager manager(project);
        QElapsedTimer timer;
        timer.start();
        // Timed once and not as the best of several, since the rows are aligned after the first
        // call; the repeated case is measured just below.
        manager.synchronize(synced, master, &error, SyncMasterOwnDatum | SyncSyncedOwnDatum);
        std::printf("synchronize (alignment of %d matching rows + converting copy): %.2f ms\n",
                    benchSyncCount, timer.nsecsElapsed() / 1e6);

        // Only the master is passed, so this relies on the synchronize call above having tied the
        // synced curve to it in this manager.
        const qint64 stepNs = benchSyncBest([&] { manager.resampleSynced(master); });
        std::printf("synchronisation step again (rows already aligned): %.2f ms\n", stepNs / 1e6);
    }
    {
        // Every master row is new to the synced group: the rows are added in one run.
        PdmDataManager dm;
        PdmSharedProject project = dm.createShared(new PdmProject());
        PdmSharedCurveGroup masterGroup = benchSyncGroup(&dm, QStringLiteral("M"), benchSyncCount);
        // With no rows in the index no master depth can find a match, unlike in the first block,
        // where all of them do.
        PdmSharedCurveGroup syncedGroup = benchSyncGroup(&dm, QStringLiteral("S"), 0);
        PdmSharedCurve master = benchSyncCurve(&dm, masterGroup, QStringLiteral("DT"),
                                               QStringLiteral("ft"), -99999.0, benchSyncCount);
        // Starts without samples, in line with its empty group; the values come from the
        // synchronisation.
        PdmSharedCurve synced = benchSyncCurve(&dm, syncedGroup, QStringLiteral("DT"),
                                               QStringLiteral("m"), -999.25, 0);
        PdmSyncManager manager(project);
        QElapsedTimer timer;
        timer.start();
        // Again a single timing, because the group is no longer empty after the first call.
        manager.synchronize(synced, master, &error, SyncMasterOwnDatum | SyncSyncedOwnDatum);
        std::printf("synchronize into an empty group (%d rows added + copy): %.2f ms\n",
                    benchSyncCount, timer.nsecsElapsed() / 1e6);
    }
    // Placed after both blocks, so the curves, their units and the converter are gone before the
    // unit manager is reset.
    UnitManager::instance().reset();
    return 0;
}
