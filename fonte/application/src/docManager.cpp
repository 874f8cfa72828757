/*
 * Supplies the project-specific part of document handling: names, filters and folders, the
 * questions before closing or saving, and the actual new, open, save and close work, which goes to
 * the project manager. Creating a project takes two steps that share a dialog: newDocument() fills
 * it in with the user, and doNew() reads it and deletes it. A flag is raised between the two so
 * that the open project, already asked about, is closed without a second question. A project's
 * database lies in a data folder whose path is stored relative to the project file where possible.
 */
#include "docManager.h"

#include "callStack.h"
#include "mainDlg.h"
#include "newProjectDlg.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "sqliteProjectDAO.h"
#include "qtOptionalMessageBox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
// Shared by the whole process and not stored, so numbering starts again at 1 with each run.
int docManagerNewCounter = 1;
}

DocManager::DocManager(ProjectManager *projectManager, MainDlg *window, const QList<QAction *> &actions,
                       QMenu *recentMenu, QObject *parent)
    : QtDocumentManager(window, actions, recentMenu, parent), projectManager(projectManager), m_mainWindow(window)
{
    CALL_STACK_SCOPE("DocManager::DocManager");
    // Changes of the project's state reach the base class's changed mark through this connection,
    // with no polling.
    connect(projectManager, &ProjectManager::projectStateChanged, this, &QtDocumentManager::setDocumentChanged);
}

DocManager::~DocManager()
{
    CALL_STACK_SCOPE("DocManager::~DocManager");
    delete newProjectDialog;
}

// Non-null from the creation of the dialog in newDocument() until it is cancelled or doNew() has
// read it. If newProject() fails in doNew(), the dialog stays until the next newDocument() or the
// destructor.
NewProjectDlg *DocManager::pendingDialog() const
{
    CALL_STACK_SCOPE("DocManager::pendingDialog");
    return newProjectDialog;
}

QString DocManager::documentTypeName(bool capitalized)
{
    CALL_STACK_SCOPE("DocManager::documentTypeName");
    return capitalized ? tr("Projeto") : tr("projeto");
}

QString DocManager::defaultDocumentName()
{
    CALL_STACK_SCOPE("DocManager::defaultDocumentName");
    // Each call uses up a number, even if the dialog is then cancelled: the first gives
    // Projeto1.zrn, the second Projeto2.zrn.
    return tr("Projeto%1.zrn").arg(docManagerNewCounter++);
}

QString DocManager::fileFilter(bool)
{
    CALL_STACK_SCOPE("DocManager::fileFilter");
    return tr("Projeto Zorna (*.zrn)");
}

QString DocManager::defaultFileFilter(bool)
{
    CALL_STACK_SCOPE("DocManager::defaultFileFilter");
    return tr("Projeto Zorna (*.zrn)");
}

QString DocManager::defaultOpenDir()
{
    CALL_STACK_SCOPE("DocManager::defaultOpenDir");
    PdmfmAppFolders *folders = projectManager->appFolders();
    // Without application folders the path is empty; the save folder follows the same rule.
    return folders ? folders->path(QStringLiteral("defaultProjectPath")) : QString();
}

QString DocManager::defaultSaveDir()
{
    CALL_STACK_SCOPE("DocManager::defaultSaveDir");
    return defaultOpenDir();
}

QString DocManager::defaultSuffix()
{
    CALL_STACK_SCOPE("DocManager::defaultSuffix");
    return QStringLiteral("zrn");
}

bool DocManager::canCloseDocument()
{
    CALL_STACK_SCOPE("DocManager::canCloseDocument");
    // Set only while newDocument() runs the base class step, after the main window has already
    // agreed to the close.
    if (m_closeAnswered)
        return true;
    return !m_mainWindow || m_mainWindow->canCloseProject();
}

bool DocManager::skipSaveQuestion(const QString &)
{
    CALL_STACK_SCOPE("DocManager::skipSaveQuestion");
    return m_closeAnswered;
}

bool DocManager::canSaveDocument()
{
    CALL_STACK_SCOPE("DocManager::canSaveDocument");
    return !m_mainWindow || m_mainWindow->canSaveProject();
}

bool DocManager::isReadOnlyProjectFile(const QString &fileName)
{
    CALL_STACK_SCOPE("DocManager::isReadOnlyProjectFile");
    Project *project = projectManager->project();
    if (!project)
        return false;
    // The file's name without its last suffix is compared with the project's name; the folder
    // plays no part. For "A.b.zrn" the compared name is "A.b".
    return QFileInfo(fileName).completeBaseName() == project->name() && project->readOnlyWithoutPassword();
}

void DocManager::newDocument()
{
    CALL_STACK_SCOPE("DocManager::newDocument");
    // Both questions come before the dialog, so a refusal ends the command before anything is
    // typed or closed.
    if (projectManager->project()) {
        if (!canCloseDocument())
            return;
        if (!saveCurrent(true, false))
            return;
    }
    // Removes a dialog left by an earlier attempt that failed; deleting null does nothing.
    delete newProjectDialog;
    newProjectDialog = new NewProjectDlg(projectManager->appFolders(), defaultSaveDir(), defaultDocumentName());
    if (newProjectDialog->exec() != QDialog::Accepted) {
        delete newProjectDialog;
        // Cleared so that pendingDialog() and doNew() do not see a deleted dialog.
        newProjectDialog = nullptr;
        updateState(true);
        return;
    }
    // The open project was asked about before the dialog: its close does not ask again.
    m_closeAnswered = projectManager->project() != nullptr;
    QtDocumentManager::newDocument();
    // Reset at once, otherwise later closes would skip their questions too.
    m_closeAnswered = false;
}

// For the project file /w/Field.zrn, the data folder /w/Field gives dbDir "./Field" and dbFileName
// "./Field/Field.zdb"; the folder /w itself gives "." and "./Field.zdb"; /data/x is kept as it is.
QMap<QString, QString> DocManager::newProjectParameters(const QString &projectFile, const QString &dataDir)
{
    CALL_STACK_SCOPE("DocManager::newProjectParameters");
    const QFileInfo info(projectFile);
    const QString base = info.completeBaseName();
    const QString folder = QDir::cleanPath(info.path());
    QString dir = dataDir;
    // Relative only inside the project file's folder, whole names compared: a sibling whose name
    // merely begins with that folder's name stays absolute. Letter case counts where the file
    // system's names do.
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    // Both paths are cleaned before they are compared, so a trailing slash or a ".." part does not
    // hide that they match.
    dir = QDir::cleanPath(dir);
    if (dir.compare(folder, sensitivity) == 0)
        dir = QStringLiteral(".");
    else if (dir.startsWith(folder + QLatin1Char('/'), sensitivity))
        dir = QLatin1Char('.') + dir.mid(folder.size());
    QMap<QString, QString> parameters;
    parameters.insert(QStringLiteral("dbType"), QStringLiteral("SQLite"));
    parameters.insert(QStringLiteral("dbDir"), dir);
    parameters.insert(QStringLiteral("dbFileName"), dir + QLatin1Char('/') + base + QStringLiteral(".zdb"));
    return parameters;
}

// For /w/Copy.zrn this gives "./Copy" and "./Copy/Copy.zdb". doSave() builds the same places as
// absolute paths for its folder check, so the two must change together.
QMap<QString, QString> DocManager::saveAsParameters(const QString &projectFile)
{
    CALL_STACK_SCOPE("DocManager::saveAsParameters");
    const QString base = QFileInfo(projectFile).completeBaseName();
    QMap<QString, QString> parameters;
    parameters.insert(QStringLiteral("dbType"), QStringLiteral("SQLite"));
    parameters.insert(QStringLiteral("dbDir"), QStringLiteral("./") + base);
    parameters.insert(QStringLiteral("dbFileName"), QStringLiteral("./") + base + QLatin1Char('/') + base + QStringLiteral(".zdb"));
    return parameters;
}

bool DocManager::doNew(QString &fileName, QString &errorMessage)
{
    CALL_STACK_SCOPE("DocManager::doNew");
    // The dialog is the only source of the new project's settings, so without one there is nothing
    // to create.
    if (!newProjectDialog) {
        errorMessage = tr("Nenhum projeto novo foi descrito.");
        return false;
    }
    WaitCursor wait;
    const QString projectFile = newProjectDialog->projectFile();
    const QMap<QString, QString> parameters = newProjectParameters(projectFile, newProjectDialog->dataDir());
    if (!projectManager->newProject(projectFile, parameters, errorMessage))
        return false;
    fileName = projectFile;
    Project *project = projectManager->project();
    const QDateTime now = QDateTime::currentDateTime();
    project->setGlobalParameters(newProjectDialog->projectName(), newProjectDialog->description());
    project->setCreationParameters(newProjectDialog->author(), now, true);
    const PdmSharedProject root = project->pdmProject();
    if (root) {
        root->setProjection(newProjectDialog->projection());
        root->setDefaultHemisphere(newProjectDialog->isNorthHemisphere());
    }
    project->setAccessibility(newProjectDialog->accessibility());
    project->setReadOnlyWithoutPassword(newProjectDialog->readOnlyWithoutPassword());
    // Deleted only after its last value has been read; from here on the settings live in the
    // project alone.
    delete newProjectDialog;
    newProjectDialog = nullptr;
    // The access and read-only settings are already in place, so the project is unlocked just for
    // its first save and the flag is cleared after it.
    project->setUnlocked(true);
    if (projectManager->saveProject(errorMessage)) {
        project->setUnlocked(false);
        return true;
    }
    // A project that could not be saved is not left open; errorMessage keeps the text from the
    // save.
    projectManager->closeProject(true);
    return false;
}

bool DocManager::doOpen(const QString &fileName, QString &errorMessage)
{
    CALL_STACK_SCOPE("DocManager::doOpen");
    WaitCursor wait;
    return projectManager->openProject(fileName, errorMessage);
}

bool DocManager::doSave(const QString &fileName, bool asNewFile, QString &errorMessage)
{
    CALL_STACK_SCOPE("DocManager::doSave");
    // A plain save goes to the open project's own file, so fileName is not used.
    if (!asNewFile) {
        WaitCursor wait;
        return projectManager->saveProject(errorMessage);
    }
    const QFileInfo info(fileName);
    // For /w/Copy.zrn this is /w/Copy, the folder that will hold Copy.zdb.
    const QString dataDir = info.path() + QLatin1Char('/') + info.completeBaseName();
    // A folder left by a save as under this name that was cut off holds that save as's own
    // files: the retry takes it over without asking.
    const bool cutOff =
        SQLiteProjectDAO::saveAsWasCutOff(dataDir + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".zdb"),
                                          fileName);
    if (!cutOff && !checkDataDir(dataDir, m_mainWindow)) {
        // Refusing the folder is not an error, so the caller gets false with an empty message.
        errorMessage.clear();
        return false;
    }
    // Created after the folder check, so the wait cursor is not up while that check may be asking
    // the user.
    WaitCursor wait;
    return projectManager->saveProjectAs(fileName, saveAsParameters(fileName), errorMessage);
}

// Asks nothing itself; the questions belong to canCloseDocument() and the save step before it.
void DocManager::doClose()
{
    CALL_STACK_SCOPE("DocManager::doClose");
    WaitCursor wait;
    projectManager->closeProject(true);
}
