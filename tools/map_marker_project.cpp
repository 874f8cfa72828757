// Writes a project for the map roads: 25 wells in SIRGAS 2000 / UTM 23S, each with the marker
// "Topo" at z = 0.002 x + 0.001 y, ready for "Criar Mapa...".
//   map_marker_project <folder>   (writes <folder>/campo.zrn)
#include "geoData.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "toolNewProject.h"
#include "unit.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("usage: map_marker_project <folder>\n");
        return 2;
    }
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    QString file;
    if (!toolNewProject(&manager, QString::fromLocal8Bit(argv[1]), &file, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    Project *project = manager.project();
    PdmDataManager *dm = project->dataManager();
    const PdmSharedProject root = project->pdmProject();
    const QString utm = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    root->setProjection(utm);
    PdmMarkerManager *markers = project->markerManager();
    bool created = false;
    const PdmSharedMarker topo = markers->createMarker("Topo", "Estratigrafia", {}, QString(), &created, true);
    for (int i = 0; i < 25; ++i) {
        const double x = 480000 + 1700.0 * (i % 5) + 310.0 * ((i * 7) % 3);
        const double y = 7450000 + 2100.0 * (i / 5) + 270.0 * ((i * 5) % 4);
        const PdmSharedWell well =
            dm->createShared(new PdmWell(QStringLiteral("P-%1").arg(i + 1, 2, 10, QLatin1Char('0'))));
        well->setProjection(utm);
        well->setPos(x, y);
        root->addWell(PdmWellHandle(well));
        markers->setWellDepth(topo->key(), well, 0.002 * x + 0.001 * y - 8000, Unit(QStringLiteral("m")),
                              PdmDepthVisualizationMode::SeaLevel);
    }
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    manager.closeProject(true);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
