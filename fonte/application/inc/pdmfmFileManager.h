#ifndef PDMFMFILEMANAGER_H
#define PDMFMFILEMANAGER_H

#include "pdm.h"

#include <QString>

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

    // Read directly by the dialogs of the project files.
    PdmfmAppFolders *appFolders;
    QString projectDir;

private:
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
};

#endif
