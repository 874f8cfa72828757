#include "projectManager.h"

#include "callStack.h"
#include "luaQuote.h"
#include "luaSandbox.h"
#include "luaVariant.h"
#include "pdmDataManager.h"
#include "pdmSemanticManager.h"
#include "pdmdbSQLite.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "platformSaveFile.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "bmiInstance.h"
#include "bmiKinetics.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "pdmMarkerManager.h"
#include "pdmfmImageManager.h"
#include "projectDAO.h"
#include "projectWarning.h"
#include "qtBusyProgressBar.h"
#include "qtOptionalMessageBox.h"
#include "saveAsOptionsDlg.h"
#include "securityDlg.h"
#include "userConfig.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace {

QString projectManagerNative(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Objects read on the way and released again leave dead entries until they are looked up;
// they are no fault of a project that was just read.
void projectManagerDropDeadEntries(PdmDataManager *dm)
{
    QList<PdmId> dead;
    const PdmDataManager::Registry &registry = dm->registry();
    for (auto it = registry.constBegin(); it != registry.constEnd(); ++it)
        if (!it.value().toStrongRef())
            dead.append(it.key());
    for (const PdmId &id : dead)
        dm->object(id);
}

// A project file that is a folder, or lies in or at the data folder, could never be put in
// place once the data folder is written (a name typed without its suffix names both).
bool projectManagerFileBlocked(const QString &projectFile, const QString &dataDir)
{
    const QString file = QDir::cleanPath(QFileInfo(projectFile).absoluteFilePath());
    const QString dir = QDir::cleanPath(QFileInfo(dataDir).absoluteFilePath());
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    return QFileInfo(file).isDir() || file.compare(dir, sensitivity) == 0
        || file.startsWith(dir + QLatin1Char('/'), sensitivity);
}

// A file put in place (renamed, created) lasts a power cut once its folder is synced; so does a
// data folder once the folder above it is. Each folder once.
bool projectManagerSyncFolders(const QStringList &paths)
{
    QStringList folders;
    for (const QString &path : paths) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString &folder : std::as_const(folders)) {
        if (!PdmDbSQLite::syncToDisk(folder))
            return false;
    }
    return true;
}

// The files copied into a data folder (by a save as, or into the project since its last save),
// their data and their names up to the folder itself, on disk before the database names them;
// the first that could not be.
QString projectManagerSyncCopies(const QStringList &files, const QString &dataDir)
{
    const QString top = QDir::cleanPath(QFileInfo(dataDir).absoluteFilePath());
    QStringList folders;
    for (const QString &file : files) {
        // One gone since is named by nothing the save writes.
        if (!QFileInfo::exists(file))
            continue;
        if (!PdmDbSQLite::syncToDisk(file))
            return file;
        for (QString folder = QFileInfo(file).absolutePath(); folder.startsWith(top);
             folder = QFileInfo(folder).absolutePath()) {
            if (!folders.contains(folder))
                folders << folder;
            if (folder == top)
                break;
        }
    }
    for (const QString &folder : std::as_const(folders)) {
        if (!PdmDbSQLite::syncToDisk(folder))
            return folder;
    }
    return QString();
}

}

ProjectManager::ProjectManager(PdmfmAppFolders *appFolders) : m_appFolders(appFolders)
{
    CALL_STACK_SCOPE("ProjectManager::ProjectManager");
}

ProjectManager::~ProjectManager()
{
    CALL_STACK_SCOPE("ProjectManager::~ProjectManager");
}

void ProjectManager::registerDAOFactory(const QString &typeName, const DAOFactory &factory)
{
    CALL_STACK_SCOPE("ProjectManager::registerDAOFactory");
    m_factories.insert(typeName, factory);
}

void ProjectManager::setProgressBar(QtBusyProgressBar *bar)
{
    CALL_STACK_SCOPE("ProjectManager::setProgressBar");
    m_progressBar = bar;
}

Project *ProjectManager::project() const
{
    CALL_STACK_SCOPE("ProjectManager::project");
    return m_project;
}

bool ProjectManager::isSavingAs() const
{
    CALL_STACK_SCOPE("ProjectManager::isSavingAs");
    return m_savingAs;
}

ProjectDAO *ProjectManager::projectDAO() const
{
    CALL_STACK_SCOPE("ProjectManager::projectDAO");
    return m_projectDAO;
}

QString ProjectManager::projectFile() const
{
    CALL_STACK_SCOPE("ProjectManager::projectFile");
    return m_projectFile;
}

PdmfmAppFolders *ProjectManager::appFolders() const
{
    CALL_STACK_SCOPE("ProjectManager::appFolders");
    return m_appFolders;
}

QString ProjectManager::canonicalPath(const QString &path)
{
    CALL_STACK_SCOPE("ProjectManager::canonicalPath");
    return PdmfmFileManager::canonicalPath(path);
}

QString ProjectManager::projectFileText(const QMap<QString, QString> &parameters)
{
    CALL_STACK_SCOPE("ProjectManager::projectFileText");
    // Values are Lua string literals: any name, with quotes, backslashes or line breaks,
    // reads back as it was written.
    QString text = QStringLiteral("-- Zorna project file\n\n");
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
        if (it.key() == QLatin1String("projectBasePath"))
            continue;
        const QString quoted = LuaQuote::string(it.value());
        // The plain form for plain values keeps the file as people know it.
        const bool plain = !it.value().contains(QLatin1Char('\'')) && quoted.size() == it.value().size() + 2;
        text += it.key() + QStringLiteral(" = ")
                + (plain ? QLatin1Char('\'') + it.value() + QLatin1Char('\'') : quoted) + QLatin1Char('\n');
    }
    return text;
}

bool ProjectManager::createProjectFile(const QString &file, const QMap<QString, QString> &parameters,
                                       QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::createProjectFile");
    QSaveFile out(file);
    const QByteArray bytes = projectFileText(parameters).toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !platformCommitSaveFile(out, nullptr)
        || !projectManagerSyncFolders({file})) {
        message = tr("Erro criando arquivo %1").arg(projectManagerNative(file));
        return false;
    }
    return true;
}

bool ProjectManager::loadProjectFile(const QString &file, QMap<QString, QString> &parameters, QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::loadProjectFile");
    // Read as Lua only when it is a regular file: a FIFO or a device would block the open.
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        message = tr("Erro carregando arquivo de projeto:\n%1").arg(
            tr("%1 não é um arquivo comum.").arg(projectManagerNative(file)));
        return false;
    }
    try {
        SandboxedLuaEnv env(0);
        QString error;
        if (!env.doFile(file, QStringLiteral("parameters"), &error)) {
            message = tr("Erro carregando arquivo de projeto:\n%1").arg(error);
            return false;
        }
        const QVariant table = env.getGlobal("parameters");
        if (!luaVariantIsTable(table)) {
            message = tr("Erro obtendo tabela de parâmetros");
            return false;
        }
        luaVariantToRef(table).forEachPair([&parameters](const QVariant &key, const QVariant &value) {
            if (key.isNull() || value.isNull() || luaVariantIsTable(value) || luaVariantIsFunction(value))
                return true;
            if (!key.canConvert<QString>() || !value.canConvert<QString>())
                return true;
            parameters.insert(key.toString(), value.toString());
            return true;
        });
    } catch (const std::bad_alloc &) {
        message = tr("Erro carregando arquivo de projeto:\n%1").arg(LuaEnv::outOfMemoryText());
        return false;
    }
    return true;
}

ProjectDAO *ProjectManager::instanceProjectDAO(Project *project, const QString &projectFile,
                                               QMap<QString, QString> &parameters, QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::instanceProjectDAO");
    const QString type = parameters.value(QStringLiteral("dbType"));
    if (type.isEmpty() || !m_factories.contains(type)) {
        message = tr("Tipo de armazenamento inválido (%1).").arg(type);
        return nullptr;
    }
    if (!parameters.contains(QStringLiteral("projectBasePath")))
        parameters.insert(QStringLiteral("projectBasePath"), QFileInfo(projectFile).absolutePath());
    ProjectDAO *dao = m_factories.value(type)(project);
    if (!dao) {
        message = tr("Erro instanciando objeto de armazenamento do tipo %1.").arg(type);
        return nullptr;
    }
    QString error;
    if (!dao->setDbParameters(parameters, &error)) {
        message = error;
        delete dao;
        return nullptr;
    }
    dao->setProgressBar(m_progressBar);
    dao->setProjectFile(projectFile);
    return dao;
}

void ProjectManager::discard(Project *project, ProjectDAO *dao)
{
    CALL_STACK_SCOPE("ProjectManager::discard");
    delete dao;
    delete project;
}

bool ProjectManager::newProject(const QString &projectFile, const QMap<QString, QString> &parameters,
                                QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::newProject");
    Project *project = new Project(m_appFolders, this);
    QMap<QString, QString> params = parameters;
    ProjectDAO *dao = instanceProjectDAO(project, projectFile, params, message);
    if (!dao) {
        delete project;
        return false;
    }
    if (projectManagerFileBlocked(projectFile, dao->dataDir())) {
        message = tr("Erro criando arquivo %1").arg(projectManagerNative(projectFile));
        discard(project, dao);
        return false;
    }
    // The database first, the project file last: a failure leaves no project file pointing
    // at nothing, and an existing project file is replaced only by a working project.
    QString error;
    if (!dao->create(&error)) {
        message = error;
        discard(project, dao);
        return false;
    }
    // The data folder's entry on disk before the project file names it.
    if (!setupProjectComponents(project, dao, true, message) || !projectManagerSyncFolders({dao->dataDir()})
        || !createProjectFile(projectFile, params, message)) {
        QString removeError;
        if (!dao->removeCreatedStorage(&removeError))
            message += QLatin1Char('\n') + removeError;
        discard(project, dao);
        return false;
    }
    m_project = project;
    m_projectDAO = dao;
    m_projectFile = projectFile;
    connect(project, &Project::projectStateChanged, this, &ProjectManager::projectStateChanged);
    emit projectOpened(project);
    return true;
}

bool ProjectManager::openProject(const QString &projectFile, QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::openProject");
    QMap<QString, QString> params;
    if (!loadProjectFile(projectFile, params, message))
        return false;
    Project *project = new Project(m_appFolders, this);
    ProjectDAO *dao = instanceProjectDAO(project, projectFile, params, message);
    if (!dao) {
        delete project;
        return false;
    }
    dao->setForReading(m_forReading);
    bool unchanged = true;
    QString error;
    if (!dao->load(&unchanged, &error)) {
        message = error;
        discard(project, dao);
        return false;
    }
    projectManagerDropDeadEntries(project->dataManager());
    project->validate(unchanged);
    if (!setupProjectComponents(project, dao, dao->startedAgain(), message)) {
        discard(project, dao);
        return false;
    }
    // What the components bring up to date at an open (the installation's lithology patterns
    // registered in a project written without them) is saved with the next save; an open alone
    // modifies nothing: the document hears of the model from here on.
    connect(project, &Project::projectStateChanged, this, &ProjectManager::projectStateChanged);
    if (!unchanged) {
        // Converted on reading: no undo brings back the file's state.
        PdmuUndoManager::instance()->undoStack()->resetClean();
        emit projectStateChanged();
    } else if (project->dataManager()->isModified()) {
        // The model counts as changed from here and says so no more: the document learns of
        // the user's first change of a stored object here.
        disconnect(m_firstChangeWatch);
        m_firstChangeWatch = connect(project->dataManager(), &PdmDataManager::objectChanged, this, [this](PdmId id) {
            if (!id.isPersistent())
                return;
            disconnect(m_firstChangeWatch);
            emit projectStateChanged();
        });
    }
    if (!project->accessibility().isEmpty()) {
        int result;
        {
            ArrowCursorGuard arrow;
            SecurityDlg dialog(project, false);
            result = dialog.exec();
        }
        if (result != QDialog::Accepted) {
            discard(project, dao);
            return false;
        }
    }
    m_project = project;
    m_projectDAO = dao;
    m_projectFile = projectFile;
    project->validate(false);
    // Told now, not at the first save that cannot be written.
    const QString readOnly = m_forReading ? QString() : dao->readOnlyReason();
    if (!readOnly.isEmpty())
        projectWarn(tr("Aviso"), readOnly);
    emit projectOpened(project);
    return true;
}

bool ProjectManager::saveProject(QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::saveProject");
    if (!m_project || !m_projectDAO)
        return false;
    if (!m_project->accessibility().isEmpty() && !m_project->isUnlocked()) {
        int result;
        {
            ArrowCursorGuard arrow;
            SecurityDlg dialog(m_project, true);
            result = dialog.exec();
        }
        if (result != QDialog::Accepted)
            return false;
    }
    // Removed images leave the model before the save is announced and the database written.
    if (PdmfmImageManager *images = m_project->imageManager())
        images->purgeRemovedImages();
    emit projectAboutToBeSaved(m_project);
    // Nothing changed since the open or the last save: the save writes only the change author
    // and date, without waiting for the page check, which gives way to it.
    if (m_projectDAO->nothingToWrite())
        m_projectDAO->yieldToChangeDate();
    if (!m_project->checkOrigin(message))
        return false;
    m_project->setChangeParameters(defaultUserName(), QDateTime::currentDateTime());
    const QString told = m_project->validateForSave();
    // The files copied into the project since its last save (as cp copies, without a sync).
    if (PdmfmFileManager *files = m_project->fileManager()) {
        const QString dataDir = m_projectDAO->dataDir();
        QStringList added;
        for (const QString &relative : files->addedSinceSave())
            added << QDir::cleanPath(dataDir + QLatin1Char('/') + relative);
        const QString unsynced = projectManagerSyncCopies(added, dataDir);
        if (!unsynced.isEmpty()) {
            message = tr("Erro criando arquivo %1").arg(projectManagerNative(unsynced));
            return false;
        }
    }
    QString error;
    if (!m_projectDAO->save(&error)) {
        message = error;
        return false;
    }
    m_project->validate(true, told);
    // Files removed from the project since the last save go now that the saved model no
    // longer names them.
    if (PdmfmFileManager *files = m_project->fileManager())
        files->commitSave(false, m_projectDAO->dataDir());
    emit projectSaved(m_project);
    return true;
}

bool ProjectManager::saveProjectAs(const QString &projectFile, const QMap<QString, QString> &parameters,
                                   QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::saveProjectAs");
    if (!m_project || !m_projectDAO)
        return false;
    // Onto the open project's own file: a plain save.
    if (canonicalPath(projectFile) == canonicalPath(m_projectFile))
        return saveProject(message);
    bool includeLinked = false, includeUser = false;
    if (!askSaveAsOptions(includeLinked, includeUser, message))
        return false;
    QMap<QString, QString> params = parameters;
    ProjectDAO *dao = instanceProjectDAO(m_project, projectFile, params, message);
    if (!dao)
        return false;
    if (projectManagerFileBlocked(projectFile, dao->dataDir())) {
        message = tr("Erro criando arquivo %1").arg(projectManagerNative(projectFile));
        delete dao;
        return false;
    }
    // The new place is this project's before a file is copied into it: another window may
    // have the project that is there open.
    {
        QString error;
        if (!dao->lockStorage(&error)) {
            message = error;
            delete dao;
            return false;
        }
    }
    // Listeners write their part before anything is written; the display state waits for the
    // new folder (it is written there on projectSaved).
    if (PdmfmImageManager *images = m_project->imageManager())
        images->purgeRemovedImages();
    m_savingAs = true;
    emit projectAboutToBeSaved(m_project);
    m_savingAs = false;
    // The new project file is written only once the new database is complete, and atomically:
    // a failure leaves any file already at that place as it was.
    QSaveFile projectOut(projectFile);
    const QByteArray projectBytes = projectFileText(params).toUtf8();
    if (!projectOut.open(QIODevice::WriteOnly) || projectOut.write(projectBytes) != projectBytes.size()) {
        message = tr("Erro criando arquivo %1").arg(projectManagerNative(projectFile));
        delete dao;
        return false;
    }
    if (!m_project->checkOrigin(message)) {
        delete dao;
        return false;
    }
    m_project->setChangeParameters(defaultUserName(), QDateTime::currentDateTime());
    const QString told = m_project->validateForSave();
    // The project's files first: the new database names them at their new places.
    PdmfmFileManager *files = m_project->fileManager();
    QStringList copied;
    QList<PdmfmFileEntry> moved;
    bool folderCreated = false;
    const QString newDir = dao->dataDir();
    if (files) {
        bool cancelled = false;
        bool copiedAll;
        {
            QtBusyProgressGuard busy(m_progressBar, tr("Salvando arquivos:"));
            copiedAll = files->copyForSaveAs(newDir, includeLinked, includeUser, copied, moved, folderCreated,
                                             cancelled, message);
        }
        // Copied as cp copies (without a sync, for speed): on disk before anything names them.
        const QString unsynced = copiedAll ? projectManagerSyncCopies(copied, newDir) : QString();
        if (!unsynced.isEmpty())
            message = tr("Erro criando arquivo %1").arg(projectManagerNative(unsynced));
        if (!copiedAll || !unsynced.isEmpty()) {
            if (cancelled)
                message = tr("Operação cancelada pelo usuário.");
            removeFiles(newDir, copied, folderCreated, message);
            files->undoSaveAs(moved);
            delete dao;
            return false;
        }
    }
    m_projectDAO->setProgressBar(nullptr);
    QString error;
    bool saved;
    {
        QtBusyProgressGuard busy(m_progressBar, tr("Salvando arquivos:"));
        saved = dao->createAndSave(m_projectDAO, &error);
    }
    // A failure from here on leaves the project on its own files, as before the save.
    const auto takeBack = [&]() {
        removeFiles(newDir, copied, folderCreated, message);
        if (files)
            files->undoSaveAs(moved);
        m_projectDAO->setProgressBar(m_progressBar);
        delete dao;
        return false;
    };
    if (!saved) {
        message = error;
        return takeBack();
    }
    // A project file that cannot be put in place takes the copy back: the project stays on its
    // own files, modified, and no new database is left without its project file. Done only
    // once the new folder and the project file are on disk: a power cut after keeps them.
    const bool folderOnDisk = projectManagerSyncFolders({newDir});
    const bool committed = folderOnDisk && platformCommitSaveFile(projectOut, nullptr);
    if (!committed || !projectManagerSyncFolders({projectFile})) {
        message = tr("Erro criando arquivo %1").arg(projectManagerNative(projectFile));
        if (committed)
            QFile::remove(projectFile);
        QString removeError;
        if (!dao->undoCreateAndSave(m_projectDAO, &removeError))
            message += QLatin1Char('\n') + removeError;
        return takeBack();
    }
    const QString completion = dao->createAndSaveCompleted();
    delete m_projectDAO;
    m_projectDAO = dao;
    m_projectFile = projectFile;
    m_project->validate(true, told);
    // The old folder goes back to its last saved state; the registry now serves the new one.
    if (files)
        files->commitSave(true, newDir);
    emit projectSaved(m_project);
    if (!completion.isEmpty())
        projectWarn(tr("Aviso"), completion);
    return true;
}

void ProjectManager::closeProject(bool clearUndo)
{
    CALL_STACK_SCOPE("ProjectManager::closeProject");
    emit projectAboutToBeClosed(m_project);
    disconnect(m_firstChangeWatch);
    delete m_projectDAO;
    m_projectDAO = nullptr;
    delete m_project;
    m_project = nullptr;
    if (clearUndo)
        PdmuUndoManager::instance()->clear();
    m_projectFile.clear();
    emit projectClosed();
}

bool ProjectManager::setupProjectComponents(Project *project, ProjectDAO *dao, bool newProject, QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::setupProjectComponents");
    if (PdmfmFileManager *files = project->fileManager()) {
        if (!files->setupComponent(newProject, dao->dataDir(), message))
            return false;
    }
    if (newProject && !PdmSemanticManager::defaultCatalogFile().isEmpty()) {
        QString error;
        if (!project->dataManager()->semanticManager()->loadDefaultDatabase(false, &error)) {
            message = error;
            return false;
        }
        if (!error.isEmpty()) {
            ArrowCursorGuard arrow;
            QtOptionalMessageBox::warning(nullptr, QStringLiteral("setupPrjComp_loadDefDb"),
                                          tr("Erro carregando semânticas"), error, QMessageBox::Ok);
        }
    }
    if (LithologyManager *lithology = project->lithologyManager()) {
        QString error;
        // A damaged catalogue is told and the project opens: its wells and logs stay within
        // reach, and the catalogue guards the codes it could not read (no store or removal
        // rewrites them).
        if (!lithology->setupComponent(project->pdmProject(), project->fileManager(), project->appFolders(),
                                       dao->dataDir(), newProject, error)) {
            message = error;
            return false;
        }
        if (!error.isEmpty()) {
            ArrowCursorGuard arrow;
            QtOptionalMessageBox::warning(nullptr, QStringLiteral("setupPrjComp_setupLito"),
                                          tr("Erro configurando litologias."), error, QMessageBox::Ok);
        }
    }
    if (GeoData *geoData = project->geoData()) {
        // The project's folder for map files; the copies of reprojected or coloured maps go to the
        // user's cache folder, a project opened read-only has no place for them.
        const QString maps = project->appFolders() ? project->appFolders()->locationDir(
                                 QStringLiteral("MapFile"), PdmfmAppFolders::ProjectLocation, dao->dataDir(), false)
                                                   : QString();
        if (!geoData->initGeoData(project->pdmProject(), project->dataManager(), project->fileManager(), maps,
                                  &message))
            return false;
    }
    if (PdmfmImageManager *images = project->imageManager()) {
        if (!images->setupComponent(project->pdmProject(), project->dataManager(), project->fileManager(), newProject,
                                    message))
            return false;
    }
    if (PdmMarkerManager *markers = project->markerManager()) {
        // A catalogue group found without one of its columns gets it back empty: the project
        // opens, with the catalogue told.
        QString told;
        if (!markers->setupComponent(project->pdmProject(), project->dataManager(), nullptr, &told)) {
            message = told;
            return false;
        }
        if (!told.isEmpty()) {
            ArrowCursorGuard arrow;
            QtOptionalMessageBox::warning(nullptr, QStringLiteral("setupPrjComp_markerCatalogue"),
                                          tr("Erro configurando o catálogo de marcadores."), told, QMessageBox::Ok);
        }
        // Named in the interface language and stored by the source text; saved states keep the
        // source text beside the name, so that a table saved in one language finds the type again
        // in another. Earlier versions stored the name of the language they ran in: the English
        // names read as the type too.
        struct BuiltInType
        {
            const char *source;
            const char *english;
        };
        static const BuiltInType builtIn[] = {{QT_TR_NOOP("Topos de formação"), "Formation tops"},
                                              {QT_TR_NOOP("Zonas"), "Zones"},
                                              {QT_TR_NOOP("Intrusões magmáticas"), "Magmatic intrusions"}};
        for (const BuiltInType &type : builtIn)
            markers->declareType(tr(type.source), QString::fromUtf8(type.source),
                                 {QString::fromUtf8(type.source), QString::fromLatin1(type.english), tr(type.source)});
    }
    // Last: a new project takes the kinetics library of the configuration folder (a program
    // run without one has nothing to import).
    PdmfmAppFolders *folders = project->appFolders();
    if (folders && !folders->configDir().isEmpty())
        return bmiSetupProjectKinetics(project->pdmProject(), project->dataManager(),
                                       QDir(folders->configDir()).filePath(QStringLiteral("kinetics.lua")), nullptr,
                                       newProject, &message);
    return true;
}

bool ProjectManager::removeProjectFile(const QString &file, QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::removeProjectFile");
    if (!QFile::remove(file)) {
        message = tr("Erro removendo arquivo de projeto %1").arg(projectManagerNative(file));
        return false;
    }
    return true;
}

bool ProjectManager::removeFiles(const QString &folder, const QStringList &files, bool removeFolder,
                                 QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::removeFiles");
    bool ok = true;
    for (const QString &file : files) {
        if (!QFile::remove(file)) {
            if (ok)
                pdmfmAppendLine(message, tr("Erro removendo arquivos\n"));
            ok = false;
        }
    }
    if (!ok || !removeFolder)
        return ok;
    if (m_appFolders && !m_appFolders->removeSubfolders(folder, message))
        return false;
    if (!QDir().rmdir(folder)) {
        pdmfmAppendLine(message, tr("Erro removendo diretório %1").arg(projectManagerNative(folder)));
        return false;
    }
    return true;
}

bool ProjectManager::askSaveAsOptions(bool &includeLinked, bool &includeUser, QString &message)
{
    CALL_STACK_SCOPE("ProjectManager::askSaveAsOptions");
    includeLinked = false;
    includeUser = false;
    PdmfmFileManager *files = m_project ? m_project->fileManager() : nullptr;
    if (!files)
        return true;
    const QStringList missing = files->missingFiles();
    if (!missing.isEmpty()) {
        QMessageBox::StandardButton answer;
        {
            ArrowCursorGuard arrow;
            answer = QMessageBox::question(
                nullptr, tr("Salvar como"),
                tr("O projeto atual possui %1 referência(s) para arquivos ausentes.\nRecomenda-se que a operação "
                   "atual seja cancelada e as referências ausentes corrigidas antes de prosseguir.  Para isto, "
                   "utilize a opção de menu 'Projeto/Propriedades'\n\nDeseja criar uma cópia deste projeto mesmo "
                   "assim?")
                    .arg(missing.size()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        }
        if (answer != QMessageBox::Yes) {
            message = tr("Operação cancelada pelo usuário.");
            return false;
        }
    }
    const bool hasLinked = !files->files(PdmfmAppFolders::LinkedLocation, QStringList()).isEmpty();
    const bool hasUser = !files->files(PdmfmAppFolders::UserLocation, QStringList()).isEmpty();
    if (hasLinked || hasUser) {
        ArrowCursorGuard arrow;
        SaveAsOptionsDlg dialog(hasLinked, hasUser);
        if (dialog.exec() != QDialog::Accepted) {
            message = tr("Operação cancelada pelo usuário.");
            return false;
        }
        includeLinked = dialog.linkedChk->isChecked();
        includeUser = dialog.userChk->isChecked();
    }
    return true;
}
