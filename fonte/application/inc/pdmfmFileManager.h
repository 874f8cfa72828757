#ifndef PDMFMFILEMANAGER_H
#define PDMFMFILEMANAGER_H

#include "pdm.h"

#include <QString>
#include <QStringList>

class PdmDataManager;
class PdmfmAppFolders;

// The registry of the files that belong to a project (copied in, in the user folder or linked).
// For now it holds what it was built over; the registry itself comes with the project files.
class PdmfmFileManager
{
public:
    PdmfmFileManager(const PdmSharedProject &project, PdmDataManager *dataManager, PdmfmAppFolders *appFolders);
    ~PdmfmFileManager();

    PdmSharedProject project() const;
    PdmDataManager *dataManager() const;
    // The registered files that no longer exist, and those at a location ("linked", "user");
    // none until the registry reads the project's file table.
    QStringList missingFiles() const;
    QStringList files(const QString &location) const;

    // Read directly by the dialogs of the project files.
    PdmfmAppFolders *appFolders;
    QString projectDir;

private:
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
};

#endif
