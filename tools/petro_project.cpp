// Writes a small project for screenshots of the petrophysical analysis: well W1 with the run
// RUN1 (DEPT 1000-1100 m every 0.5 m; GR, RT, RHOB, DT and SP) and the zones "Topo" and "Base"
// with analysis parameters.
//   petro_project <folder>   (writes <folder>/campo.zrn)
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmfmAppFolders.h"
#include "petroFixture.h"
#include "project.h"
#include "projectManager.h"
#include "sqliteProjectDAO.h"
#include "toolNewProject.h"
#include "zoneWellManager.h"
#include "pdmInit.h"

#include <QApplication>
#include <QDir>
#include <QVector>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("usage: petro_project <folder>\n");
        return 2;
    }
    QString message;
    // The units and the semantic catalogue a new project starts from.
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
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W1")));
    project->pdmProject()->addWell(PdmWellHandle(well));
    QMap<QString, PdmSharedNumericCurve> curves;
    petroTstAddRun(dm, well, 201, 1000.0, 0.5, QStringLiteral("m"), &curves);
    ZoneWellManager zones(well, project->pdmProject(), dm);
    zones.createZone(QStringLiteral("Topo"));
    zones.createZone(QStringLiteral("Base"));
    const double limits[2][2] = {{1000.0, 1050.0}, {1050.0, 1100.0}};
    int z = 0;
    for (const PdmZoneHandle &handle : well->zones()) {
        const PdmSharedZone zone = handle.data();
        zone->setLimits(limits[z][0], limits[z][1]);
        ++z;
        const PdmSharedAttributeGroup params = zone->attributeGroup().data();
        const QVariantMap values = petroTstParams();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (const PdmSharedAttribute attribute = params->attribute(it.key())) {
                attribute->setValue(it.value());
                attribute->setUnit(Unit(petroTstParamUnit(it.key())));
            }
        }
    }
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    manager.closeProject(true);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
