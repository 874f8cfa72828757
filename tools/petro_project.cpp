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
    if (!petroTstAddZonedWell(manager.project(), &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    manager.closeProject(true);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
