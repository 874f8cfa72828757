// The well properties dialog built and opened (pages made and added, as the properties action
// does before exec): one well with 200 global attributes; 500 wells with their own attribute
// groups, derived origins, datums that differ and one projection (groups gathered, origins and
// fathers, datum comparison, coordinate editor). Best of a few rounds, wall and processor time.

#include "benchTiming.h"
#include "zornaTestUnits.h"

#include "geoDataCoordEditorWidget.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "wellPropertiesDlg.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// Builds one finished well in the project's data manager and adds it to the project, so
// pdmProject() must be set first. Wells share the projection and the group name; the rest varies
// with i.
PdmSharedWell benchWell(Project *project, int i, int attributes, const QString &projection)
{
    PdmDataManager *dm = project->dataManager();
    PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P-%1").arg(i)));
    well->setPos(500000 + i, 7400000 + i);
    // Land alternates, and the rotary table differs in value and unit: well 0 is on land with 20
    // ft, well 1 is off land with 21 m, well 3 is back to feet with 23 ft.
    well->setIsLand(i % 2 == 0);
    well->setRotaryTable(20 + i % 7, Unit(QString::fromLatin1(i % 3 ? "m" : "ft")));
    well->setGroundElevation(5, Unit(QStringLiteral("m")));
    well->setBathymetry(100 + i, Unit(QStringLiteral("m")));
    well->setProjection(projection);
    const PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(QStringLiteral("Global")));
    // Zero-padded to four digits (attr0007), so that sorting by name gives numeric order.
    for (int a = 0; a < attributes; ++a)
        group->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("attr%1").arg(a, 4, 10, QLatin1Char('0')),
                                                              double(a), Unit(QStringLiteral("m")), PdmId())));
    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(group));
    const PdmSharedOrigin father = dm->createShared(new PdmOrigin());
    const PdmSharedOrigin origin = dm->createShared(new PdmOrigin());
    origin->setSrcType(PdmOrigin::Imported);
    origin->setFather(PdmHandle<PdmOrigin>(father));
    well->setOrigin(PdmHandle<PdmOrigin>(origin));
    project->pdmProject()->addWell(PdmWellHandle(well));
    return well;
}

// The dialog is local to the measured call, so its construction, init() and destruction all count,
// and no round inherits a dialog from the one before. The wells are built by the caller, outside
// the timing.
void benchOpen(const char *what, Project *project, const QList<PdmSharedWell> &wells)
{
    BenchBestTimes best;
    for (int round = 0; round < 5; ++round) {
        best.take([&] {
            WellPropertiesDlg dialog(project, wells);
            if (!dialog.init())
                std::printf("%s: the dialog did not open\n", what);
        });
    }
    std::printf("%s: %.1f ms wall, %.1f ms processor\n", what, best.wallNs / 1e6, best.cpuNs / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the QApplication exists, since the platform plugin is chosen there. It
    // overrides whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }
    PdmfmAppFolders folders;
    // Worked out once, ahead of both cases, so its cost stays out of the figures.
    const QString projection = GeoDataCoordEditorWidget::wktOfEpsg(31984);
    {
        // Each case has its own block: the first project is destroyed before the second is built.
        Project project(&folders, nullptr);
        project.setProject(project.dataManager()->createShared(new PdmProject));
        benchOpen("one well, 200 attributes (goal < 200 ms)", &project, {benchWell(&project, 0, 200, projection)});
    }
    {
        Project project(&folders, nullptr);
        project.setProject(project.dataManager()->createShared(new PdmProject));
        QList<PdmSharedWell> wells;
        for (int i = 0; i < 500; ++i)
            wells.append(benchWell(&project, i, 10, projection));
        benchOpen("500 wells, 10 attributes each (goal < 1 s)", &project, wells);
    }
    // The undo manager is a singleton that outlasts both projects, so it is emptied here while the
    // application still exists.
    PdmuUndoManager::instance()->clear();
    return 0;
}
