/*
 * Runs the part of an import dialog that works from a list of chosen files. Picked and typed paths
 * both end in setChosenPaths(), which keeps them and shows each beside a proposed well name. The
 * reader objects are owned here, and the table model looks at one of them, so it is detached
 * before they go. The wells given to the files are read from the first page by readFileWells(),
 * which has to succeed before confirmImportAgain() can pair files with wells.
 */
#include "importFileListDlg.h"

#include "callStack.h"
#include "importPrompts.h"
#include "importTableModel.h"
#include "importTextFileFirstPage.h"
#include "pdmCurveGroup.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "importUtils.h"
#include "pdmfmAppFolders.h"
#include "pdmuOriginControl.h"
#include "project.h"

#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>

ImportFileListDlg::ImportFileListDlg(const QString &title, Project *project, QWidget *parent,
                                     Qt::WindowFlags flags)
    : ImportBaseDlg(title, project, parent, flags)
{
    CALL_STACK_SCOPE("ImportFileListDlg::ImportFileListDlg");
    curveGroupTree->hide();
    connect(curveGroupLst, &QListWidget::currentTextChanged, this,
            &ImportFileListDlg::currentCurveGroupChanged);
    connect(curveGroupLst, &QListWidget::itemDoubleClicked, this,
            &ImportFileListDlg::curveGroupDoubleClicked);
    // The file field takes typed names too; "Próximo >" goes on once there is a name.
    acceptTypedPaths();
}

ImportFileListDlg::~ImportFileListDlg()
{
    CALL_STACK_SCOPE("ImportFileListDlg::~ImportFileListDlg");
    // The files are destroyed with the members, after this body, so the model must let go of its
    // file first.
    tableModel()->setImportFile(nullptr);
}

int ImportFileListDlg::getFilesCount() const
{
    CALL_STACK_SCOPE("ImportFileListDlg::getFilesCount");
    return int(m_files.size());
}

ImportFileBase *ImportFileListDlg::getCurrentFile() const
{
    CALL_STACK_SCOPE("ImportFileListDlg::getCurrentFile");
    // With several files the first one stands for all of them; null when there is none.
    return m_files.empty() ? nullptr : m_files.front().get();
}

void ImportFileListDlg::clearFiles()
{
    CALL_STACK_SCOPE("ImportFileListDlg::clearFiles");
    // Detach before clearing, or the model would be left with a file that no longer exists.
    tableModel()->setImportFile(nullptr);
    m_files.clear();
}

void ImportFileListDlg::addFile(std::unique_ptr<ImportFileBase> file)
{
    CALL_STACK_SCOPE("ImportFileListDlg::addFile");
    m_files.push_back(std::move(file));
}

bool ImportFileListDlg::getCurrentCurveGroup(QString *name) const
{
    CALL_STACK_SCOPE("ImportFileListDlg::getCurrentCurveGroup");
    return currentListGroup(name);
}

QStringList ImportFileListDlg::chosenPaths() const
{
    CALL_STACK_SCOPE("ImportFileListDlg::chosenPaths");
    return m_paths;
}

QString ImportFileListDlg::proposedWellName(const QString &path) const
{
    CALL_STACK_SCOPE("ImportFileListDlg::proposedWellName");
    return QFileInfo(path).completeBaseName();
}

void ImportFileListDlg::setChosenPaths(const QStringList &paths)
{
    CALL_STACK_SCOPE("ImportFileListDlg::setChosenPaths");
    // An empty list, as from a cancelled file prompt, leaves the earlier choice and its rows
    // untouched.
    if (paths.isEmpty())
        return;
    m_paths = paths;
    QList<QPair<QString, QString>> rows;
    for (const QString &path : paths)
        rows << qMakePair(QFileInfo(path).fileName(), proposedWellName(path));
    setChosenFiles(paths, rows);
}

QStringList ImportFileListDlg::currentPaths() const
{
    return m_paths;
}

void ImportFileListDlg::chooseTypedPaths(const QStringList &paths)
{
    CALL_STACK_SCOPE("ImportFileListDlg::chooseTypedPaths");
    setChosenPaths(paths);
}

void ImportFileListDlg::openFileRequested()
{
    CALL_STACK_SCOPE("ImportFileListDlg::openFileRequested");
    setChosenPaths(ImportPrompts::current()->openFiles(this, fileDialogTitle(), importFolder(), fileDialogFilter()));
}

void ImportFileListDlg::previousPageRequested()
{
    CALL_STACK_SCOPE("ImportFileListDlg::previousPageRequested");
    showFirstPage();
}

void ImportFileListDlg::currentCurveGroupChanged(const QString &name)
{
    CALL_STACK_SCOPE("ImportFileListDlg::currentCurveGroupChanged");
    showCurveGroup(name);
}

void ImportFileListDlg::curveGroupDoubleClicked(QListWidgetItem *item)
{
    CALL_STACK_SCOPE("ImportFileListDlg::curveGroupDoubleClicked");
    // A group is switched on or off only when exactly one file is loaded; with none or several the
    // double click does nothing.
    if (!item || getFilesCount() != 1)
        return;
    item->setIcon(curveGroupIcon(toggleGroupDiscarded(item->text())));
}

bool ImportFileListDlg::readFileWells()
{
    CALL_STACK_SCOPE("ImportFileListDlg::readFileWells");
    QString error;
    if (firstPage()->fileWellMap(&m_fileWells, &error))
        return true;
    warn(tr("Erro..."), error);
    return false;
}

const QMap<QString, QString> &ImportFileListDlg::fileWells() const
{
    CALL_STACK_SCOPE("ImportFileListDlg::fileWells");
    return m_fileWells;
}

bool ImportFileListDlg::confirmImportAgain()
{
    CALL_STACK_SCOPE("ImportFileListDlg::confirmImportAgain");
    // With no project there is nothing to compare against, so the import may go on.
    if (!project())
        return true;
    QList<QPair<QString, QString>> fileWells;
    // The map is keyed by full path, not by file name; a path it lacks gives an empty well name.
    for (const auto &file : m_files)
        fileWells << qMakePair(file->fileName(), m_fileWells.value(file->path()));
    return ImportUtils::confirmImportAgain(this, project()->pdmProject(), fileWells);
}
