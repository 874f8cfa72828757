// Validation of a project of wells × 10 curve groups, at two sizes to show the growth:
// - lazy: the curve groups are still in storage (handles behind a counting bridge);
// - loaded: each group holds a numeric index and four numeric curves of 1,000 rows.
// Prints the median of 15 rounds per case and the number of bridge loads during the runs.
#include "fakePersistence.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmValidate.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Builds a project in memory, runs PdmValidate() on it repeatedly and prints the median time with
// the bridge loads those runs caused. benchFill() makes the wells either with stored curve groups
// known only by id or with groups filled in memory; benchRun() then measures the finished project.
// The load counter is read before and after the rounds, so loads made while filling don't count.
constexpr int benchGroupsPerWell = 10;
constexpr int benchCurvesPerGroup = 4;
constexpr int benchRows = 1000;
constexpr int benchRounds = 15;

// Members are destroyed in reverse order: wells and project go first, then the bridge, then the
// data manager that the bridge points to, and last the creator that the manager was given.
struct BenchProject
{
    FakeCreator creator;
    PdmDataManager dm;
    std::unique_ptr<FakeFactoryBridge<PdmCurveGroup>> groups;
    PdmSharedProject project;
    QList<PdmSharedWell> wells;
};

// Expects a fresh BenchProject. The bridge is created in both modes, because benchRun() reads its
// counter even when no lazy group exists.
void benchFill(BenchProject &b, int wellCount, bool loaded)
{
    b.dm.setPersistanceCreator(&b.creator);
    // On a load the bridge makes a nameless group with the requested id, so a loaded lazy group
    // has no index or curves.
    b.groups.reset(new FakeFactoryBridge<PdmCurveGroup>(
        &b.dm, [](PdmId id) { return new PdmCurveGroup(QString(), id); }));
    b.project = b.dm.createShared(new PdmProject());
    // Stored ids of the lazy groups, above everything made here.
    quint32 storedId = 10000000;
    for (int w = 0; w < wellCount; ++w) {
        const PdmSharedWell well = b.dm.createShared(new PdmWell(QStringLiteral("W%1").arg(w)));
        well->setPos(w, 2.0 * w);
        const PdmSharedAttributeGroup attributes =
            b.dm.createShared(new PdmAttributeGroup(QStringLiteral("perfis")));
        for (int a = 0; a < 3; ++a)
            attributes->addAttribute(b.dm.createShared(
                new PdmAttribute(QStringLiteral("A%1").arg(a), QVariant(a), Unit())));
        well->addAttributeGroup(PdmAttributeGroupHandle(attributes));
        well->addZone(PdmZoneHandle(b.dm.createShared(new PdmZone(QStringLiteral("Z"), 1.0, 2.0))),
                      well);
        for (int g = 0; g < benchGroupsPerWell; ++g) {
            if (!loaded) {
                // The bridge has to list the same id that the handle gets, so the counter moves on
                // only in the next statement. With 100 wells the ids run from 10000000 to
                // 10000999.
                b.groups->stored << PdmId(storedId);
                well->addCurveGroup(PdmCurveGroupHandle(PdmId(storedId++), b.groups.get()), well);
                continue;
            }
            const PdmSharedCurveGroup group =
                b.dm.createShared(new PdmCurveGroup(QStringLiteral("run%1").arg(g)));
            const PdmSharedNumericIndex index =
                b.dm.createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
            // The index is created without a data manager, so it gets its data object here, before
            // loadData() and before dataVector() is used.
            index->setData(PdmNumericDataHandle(
                b.dm.createShared(new PdmNumericData(false, PdmDefaultNaValue))));
            index->loadData();
            group->setIndex(index, group);
            for (int c = 0; c < benchCurvesPerGroup; ++c) {
                const PdmSharedCurve curve = b.dm.createShared<PdmCurve>(
                    new PdmNumericCurve(QStringLiteral("C%1").arg(c), &b.dm));
                curve->loadData();
                group->addCurve(curve, group);
            }
            // Comes after the index and all curves have joined, so that the group's rows cover
            // every column; the depths below replace rows that must already exist.
            group->addRows(0, benchRows, 0.0, QString());
            PdmNumericVector *depths = index->dataVector();
            // The 1,000 single replacements, 1000.0 to 1499.5, are bracketed as one update.
            depths->beginUpdate();
            for (int row = 0; row < benchRows; ++row)
                depths->replace(row, 1000.0 + 0.5 * row);
            depths->endUpdate();
            // The same attribute group as the well's, so in the loaded case eleven owners refer to
            // one object.
            group->setAttributeGroup(PdmAttributeGroupHandle(attributes));
            well->addCurveGroup(PdmCurveGroupHandle(group), well);
        }
        b.project->addWell(PdmWellHandle(well));
        b.wells << well;
    }
    // Filling marks objects as modified; clearing this last lets validation start from a project
    // without pending changes.
    b.dm.clearModifications();
}

void benchRun(int wellCount, bool loaded)
{
    BenchProject b;
    benchFill(b, wellCount, loaded);
    // Read after the fill, so the printed difference belongs to the validation rounds alone.
    const int loadsBefore = b.groups->loadCount;
    QVector<double> times;
    QString report;
    bool ok = true;
    for (int round = 0; round < benchRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // PdmValidate() stands left of && on purpose: the other way round, one failed round would
        // skip the call in all later ones and fill the list with near-zero times.
        ok = PdmValidate(&b.dm, b.project, true, &report) && ok;
        times << timer.nsecsElapsed() / 1e6;
    }
    // Sorted for the median: with 15 rounds, index 15 / 2 = 7 is the exact middle, with seven
    // times on either side.
    std::sort(times.begin(), times.end());
    std::printf("validate %d wells x %d %s groups (%lld registered objects): %.2f ms median, "
                "%d bridge loads, report %s\n",
                wellCount, benchGroupsPerWell, loaded ? "loaded" : "lazy",
                static_cast<long long>(b.dm.registry().size()), times.at(times.size() / 2),
                b.groups->loadCount - loadsBefore, ok ? "empty" : qPrintable(report.left(200)));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Each mode runs with 1,000 and then 2,000 curve groups, so a cost that grows linearly shows
    // as about twice the time.
    for (bool loaded : {false, true}) {
        for (int wells : {100, 200})
            benchRun(wells, loaded);
    }
    return 0;
}
