// Push, undo and redo of deleting a well with 50 curve groups (a numeric index and four
// numeric curves of 5000 rows each), 50 zones, two attribute groups and vertices in two
// sections. Prints the median of 30 rounds for each step.
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmuDeleteCommands.h"
#include "pdmuUndoManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

// Sets the number of curve groups and also the number of zones, so changing it scales both.
constexpr int benchGroups = 50;
constexpr int benchRows = 5000;
constexpr int benchCurves = 4;
constexpr int benchRounds = 30;

// Builds the well bottom up: attribute groups first, then curve groups with their index, curves
// and rows, then zones. The caller puts it in a project.
PdmSharedWell benchWell(PdmDataManager *dm)
{
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("BIG")));
    well->setPos(10.0, 20.0);
    for (const QString &name : {QStringLiteral("global"), QStringLiteral("extra")}) {
        const PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(name));
        for (int i = 0; i < 5; ++i)
            group->addAttribute(dm->createShared(
                new PdmAttribute(QStringLiteral("A%1").arg(i), QVariant(i * 1.5), Unit())));
        // Both groups carry the same attributes A0 to A4 with values 0, 1.5, 3, 4.5 and 6; they
        // differ in how the well holds them, one as its global group and the other in its list.
        if (name == QLatin1String("global"))
            well->setGlobalAttributeGroup(PdmAttributeGroupHandle(group));
        else
            well->addAttributeGroup(PdmAttributeGroupHandle(group));
    }
    for (int g = 0; g < benchGroups; ++g) {
        const PdmSharedCurveGroup group =
            dm->createShared(new PdmCurveGroup(QStringLiteral("run%1").arg(g)));
        const PdmSharedIndex index =
            dm->createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("DEPT"), dm));
        index->loadData(nullptr);
        group->setIndex(index, group);
        for (int c = 0; c < benchCurves; ++c) {
            const PdmSharedCurve curve = dm->createShared<PdmCurve>(
                new PdmNumericCurve(QStringLiteral("C%1").arg(c), dm));
            curve->loadData(nullptr);
            group->addCurve(curve, group);
        }
        // Runs once the index and the four curves are attached, so a single call on the group
        // gives it its 5000 rows.
        group->addRows(0, benchRows, 1.0, QString());
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    }
    // Zone z spans 1000 + z to 1000.5 + z, for instance 1049 to 1049.5 for the last, so no two
    // zones overlap.
    for (int z = 0; z < benchGroups; ++z)
        well->addZone(PdmZoneHandle(dm->createShared(
                          new PdmZone(QStringLiteral("Z%1").arg(z), 1000.0 + z, 1000.5 + z))),
                      well);
    return well;
}

// Takes a copy because it sorts, and needs at least one value. With 30 values it returns index 15
// of the sorted list, the upper of the two middle ones.
double benchMedian(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication is built, which picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    const PdmSharedWell well = benchWell(&dm);
    project->addWell(PdmWellHandle(well));
    for (int s = 0; s < 2; ++s) {
        const PdmSharedSection section =
            dm.createShared(new PdmSection(project, QStringLiteral("S%1").arg(s)));
        project->addSection(PdmSectionHandle(section));
        section->addVertex(0.0, 0.0, QStringLiteral("free"), QString());
        section->insertVertex(1, PdmWellHandle(well), nullptr);
    }
    PdmuUndoManager undo;
    QVector<double> push, undos, redos;
    QElapsedTimer timer;
    for (int round = 0; round < benchRounds; ++round) {
        timer.start();
        // The command is built after the timer starts, so its construction counts in the push
        // time.
        undo.pushCommand(new PdmuDelWellCommand(&dm, project, well));
        push << timer.nsecsElapsed() / 1e6;
        timer.start();
        undo.undoStack()->undo();
        undos << timer.nsecsElapsed() / 1e6;
        timer.start();
        undo.undoStack()->redo();
        redos << timer.nsecsElapsed() / 1e6;
        // The redo has deleted the well again. This untimed undo puts it back for the next round's
        // command, and the clear keeps commands from piling up across rounds.
        undo.undoStack()->undo();
        undo.clear();
    }
    std::printf("delete well (%d groups x %d curves x %d rows, %d zones, registry %d): "
                "push %.3f ms, undo %.3f ms, redo %.3f ms (median of %d)\n",
                benchGroups, benchCurves, benchRows, benchGroups, int(dm.registry().size()),
                benchMedian(push), benchMedian(undos), benchMedian(redos), benchRounds);
    return 0;
}
