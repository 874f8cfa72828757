#ifndef GISPROJECTFIXTURE_H
#define GISPROJECTFIXTURE_H

// A project in a temporary folder with the map file kind ("MapFile" in "GeoData" of the project
// folder "Bacia"), its file registry and its GIS data list set up.

#include "geoData.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "project.h"
#include "platformOwnedPtr.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

struct GisProjectFixture
{
    // prepare runs on the root before the project takes it (wells, projection).
    bool setUp(QString *message, const std::function<void(PdmDataManager *, const PdmSharedProject &)> &prepare = {})
    {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            return false;
        folders = std::make_unique<PdmfmAppFolders>(dir->filePath(QStringLiteral("app")));
        folders->registerFileType(QStringLiteral("MapFile"), QStringLiteral("Arquivo de Mapa"), QStringLiteral("GeoData"),
                                  QString(), PdmfmAppFolders::ProjectLocation, QString());
        project = std::make_unique<Project>(folders.get(), nullptr);
        PdmDataManager *dm = project->dataManager();
        root = dm->createShared(new PdmProject);
        if (prepare)
            prepare(dm, root);
        project->setProject(root);
        return project->fileManager()->setupComponent(true, dir->filePath(QStringLiteral("Bacia")), *message) &&
               project->geoData()->initGeoData(root, dm, project->fileManager(), QString(), message);
    }
    void tearDown()
    {
        project.reset();
        folders.reset();
        dir.reset();
    }
    QString mapFolder() const { return dir->filePath(QStringLiteral("Bacia/GeoData")); }

    OwnedPtr<QTemporaryDir> dir;
    OwnedPtr<PdmfmAppFolders> folders;
    OwnedPtr<Project> project;
    PdmSharedProject root;
};

#endif
