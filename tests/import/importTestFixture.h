#ifndef IMPORTTESTFIXTURE_H
#define IMPORTTESTFIXTURE_H

// The empty project every import test starts from: a data manager with the default semantics
// and a project in it; the wizards' tests hold it in a `Project` with a temporary folder for the
// files they write.

#include "importPrompts.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

inline bool importTestInitProcess(QString *message, ImportPrompts *prompts = nullptr)
{
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, message))
        return false;
    if (prompts)
        ImportPrompts::install(prompts);
    return true;
}

inline void importTestCloseProcess()
{
    ImportPrompts::install(nullptr);
    PdmClose();
}

// A data manager and its empty project.
inline bool importTestNewModel(std::unique_ptr<PdmDataManager> &dm, PdmSharedProject &project, QString *error)
{
    dm.reset(new PdmDataManager());
    if (!dm->semanticManager()->loadDefaultDatabase(false, error))
        return false;
    project = dm->createShared(new PdmProject());
    return true;
}

inline void importTestCloseModel(std::unique_ptr<PdmDataManager> &dm, PdmSharedProject &project)
{
    PdmuUndoManager::instance()->clear();
    project.reset();
    dm.reset();
}

// A fresh temporary folder and a `Project` holding an empty project.
inline bool importTestNewProject(std::unique_ptr<QTemporaryDir> &dir, std::unique_ptr<Project> &project,
                                 PdmfmAppFolders *folders, QString *error)
{
    dir.reset(new QTemporaryDir);
    project.reset(new Project(folders, nullptr));
    PdmDataManager *dm = project->dataManager();
    if (!dm->semanticManager()->loadDefaultDatabase(false, error))
        return false;
    project->setProject(dm->createShared(new PdmProject));
    return true;
}

inline void importTestCloseProject(std::unique_ptr<Project> &project)
{
    PdmuUndoManager::instance()->clear();
    project.reset();
}

// Writes the text to the named file of the folder (sub-folders made); its path.
inline QString importTestWriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

#endif
