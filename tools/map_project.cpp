// Writes a project for screenshots of the map: 50 wells of every classification over 10 km in
// SIRGAS 2000 / UTM 23S, the section "Seção A" through four wells and the section "Seção B"
// through two wells and a free vertex, and one picture of the project.
//   map_project <folder>   (writes <folder>/campo.zrn)
#include "geoData.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmImageManager.h"
#include "pdmuWellSymbol.h"
#include "project.h"
#include "projectManager.h"
#include "toolNewProject.h"

#include <QApplication>
#include <QImage>

#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("usage: map_project <folder>\n");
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
    QList<PdmSharedWell> wells;
    for (int i = 0; i < 50; ++i) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("7-ZRN-%1-RJS").arg(i + 1)));
        // A loose grid with some wells close together.
        const double x = 500000 + (i % 8) * 1250 + 300 * std::sin(i * 1.7);
        const double y = 7400000 + (i / 8) * 1500 + 400 * std::cos(i * 2.3);
        well->setPos(x, y);
        well->setProjection(utm);
        well->setReclassification(PdmuWellSymbol::symbolName(i % PdmuWellSymbol::symbolCount()));
        root->addWell(PdmWellHandle(well));
        wells << well;
    }
    auto vertexOf = [&](const PdmSharedWell &well) {
        return PdmSectionVertex(well->x(), well->y(), well->name(), utm, PdmWellHandle(well));
    };
    const PdmSharedSection a = dm->createShared(new PdmSection(root, QStringLiteral("Seção A")));
    a->setVertexList({vertexOf(wells.at(0)), vertexOf(wells.at(9)), vertexOf(wells.at(18)), vertexOf(wells.at(27))});
    root->addSection(PdmSectionHandle(a));
    const PdmSharedSection b = dm->createShared(new PdmSection(root, QStringLiteral("Seção B")));
    b->setVertexList({vertexOf(wells.at(40)), PdmSectionVertex(505000, 7406500, QStringLiteral("Vértice 1"), utm),
                      vertexOf(wells.at(15))});
    root->addSection(PdmSectionHandle(b));
    // A picture of the project (a shaded grid), for an image page.
    QImage picture(640, 400, QImage::Format_RGB32);
    for (int r = 0; r < picture.height(); ++r)
        for (int c = 0; c < picture.width(); ++c)
            picture.setPixel(c, r, qRgb(40 + (c * 200) / picture.width(), 90 + ((r / 40 + c / 40) % 2) * 60,
                                        220 - (r * 180) / picture.height()));
    const QString picturePath = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/../mapa_base.png");
    picture.save(picturePath);
    QString imageError;
    project->imageManager()->importImage(picturePath, PdmfmAppFolders::ProjectLocation, PdmSharedWell(), imageError);
    if (!imageError.isEmpty())
        std::printf("%s\n", qPrintable(imageError));
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    manager.closeProject(true);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
