/*
 * Keeps the project, data manager and application folders together for code that works with files,
 * and answers both file queries with empty lists.
 */
#include "pdmfmFileManager.h"

#include "callStack.h"
#include "pdmProject.h"

// The pointers are stored as given and the destructor body deletes neither.
PdmfmFileManager::PdmfmFileManager(const PdmSharedProject &project, PdmDataManager *dataManager,
                                   PdmfmAppFolders *folders)
    : appFolders(folders), m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmfmFileManager::PdmfmFileManager");
}

PdmfmFileManager::~PdmfmFileManager()
{
    CALL_STACK_SCOPE("PdmfmFileManager::~PdmfmFileManager");
}

PdmSharedProject PdmfmFileManager::project() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::project");
    return m_project;
}

PdmDataManager *PdmfmFileManager::dataManager() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::dataManager");
    return m_dataManager;
}

QStringList PdmfmFileManager::missingFiles() const
{
    CALL_STACK_SCOPE("PdmfmFileManager::missingFiles");
    return QStringList();
}

// The location has no influence: the result is empty for every value, as in missingFiles().
QStringList PdmfmFileManager::files(const QString &location) const
{
    CALL_STACK_SCOPE("PdmfmFileManager::files");
    Q_UNUSED(location)
    return QStringList();
}
