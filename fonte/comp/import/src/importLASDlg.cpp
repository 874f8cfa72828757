/*
 * Runs the import of LAS files as a paged dialog built on ImportFileListDlg: page 0 takes the
 * files and their wells, page 1 shows a single file, page 2 holds the choices for several. A
 * single file is read and parsed on leaving page 0 and its data follow in finishSlot(); several
 * files are read only in finishSlot(), through readSeveralFiles(). Both paths leave LasFile
 * objects in the base class list, which finishSlot() hands to LasImportRunner with the selected
 * groups, pushing the resulting undo command. The order for a file is readFile(), parse(),
 * filterCurves() if several, readData(), buildCurves(), releaseText().
 */
#include "importLASDlg.h"

#include "callStack.h"
#include "importLASFinishDlg.h"
#include "importPrompts.h"
#include "importTableModel.h"
#include "importTextFileFirstPage.h"
#include "importUtils.h"
#include "lasImportRunner.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>

ImportLASDlg::ImportLASDlg(Project *project, QWidget *parent, Qt::WindowFlags flags)
    : ImportFileListDlg(tr("Importação de arquivos LAS"), project, parent, flags)
{
    CALL_STACK_SCOPE("ImportLASDlg::ImportLASDlg");
}

ImportLASDlg::~ImportLASDlg()
{
    CALL_STACK_SCOPE("ImportLASDlg::~ImportLASDlg");
}

// Acts only on page 0. A failure returns before showNextPage(), so the user stays there, and one
// that comes after the file was added empties the list again.
void ImportLASDlg::nextPageRequested()
{
    CALL_STACK_SCOPE("ImportLASDlg::nextPageRequested");
    if (importFilePageStack->currentIndex() != 0)
        return;
    if (!readFileWells())
        return;
    // Files from an earlier pass go first, so that index 0 below is the file just added.
    clearFiles();
    int next = 2;
    if (chosenPaths().size() == 1) {
        addFile(std::make_unique<LasFile>(chosenPaths().first()));
        LasFile *file = fileAt<LasFile>(0);
        if (!file->readFile()) {
            warn(tr("Erro..."), file->fullMessage());
            clearFiles();
            return;
        }
        // The two flags are the ones readSeveralFiles() takes from its check boxes, semantics and
        // default units; a single file gets both.
        file->parse(true, true, catalogue());
        // A file of another kind gives no well entry and no data section: nothing to offer, not
        // an empty well (a LAS file with a well section alone still offers its well).
        if (file->groups().isEmpty() && file->wellEntries().isEmpty()) {
            warn(tr("Atenção"), tr("Nenhum dado de perfil foi encontrado no arquivo %1: ele não parece ser um "
                                   "arquivo LAS. Nada será importado dele.")
                                    .arg(QFileInfo(chosenPaths().first()).fileName()));
            clearFiles();
            return;
        }
        // Matched by position with groups().keys(): both walk the groups in the same order, so
        // entry i here belongs to key i.
        QList<bool> discarded;
        for (const LasGroupData &group : file->groups())
            discarded << group.isDiscarded();
        showSingleFile(file, file->groups().keys(), discarded);
        next = 1;
    }
    showNextPage(next);
}

// Fills the list from scratch and returns false when it ends up empty. Because it starts with
// clearFiles(), a second "Concluir" after a cancel reads the files anew.
bool ImportLASDlg::readSeveralFiles()
{
    CALL_STACK_SCOPE("ImportLASDlg::readSeveralFiles");
    clearFiles();
    const bool autoSemantics = multAssociateSemanticChk->isChecked();
    // The unit box counts only together with the semantics box: ticked alone, it gives false here.
    const bool defaultUnits = autoSemantics && multAssociateUnitChk->isChecked();
    const bool onlyMain = multOnlyMainCurveGroupChk->isChecked();
    const QStringList names = curveNameFilters();
    const std::unique_ptr<QProgressDialog> progress = analysisProgress(int(chosenPaths().size()));
    for (int i = 0; i < chosenPaths().size(); ++i) {
        auto file = std::make_unique<LasFile>(chosenPaths().at(i));
        if (!file->readFile()) {
            // An unreadable file stays in the list unparsed, so it counts in getFilesCount() and
            // reaches finishSlot() with its error state.
            addFile(std::move(file));
        } else {
            file->parse(autoSemantics, defaultUnits, catalogue());
            file->filterCurves(onlyMain, names);
            // With no filter set the file is kept whatever its groups; with one, it needs an
            // active group left. A file not kept is freed by its unique_ptr at the end of this
            // pass.
            if ((!onlyMain && names.isEmpty()) || file->hasActiveGroup()) {
                file->readData();
                file->buildCurves();
                file->releaseText();
                addFile(std::move(file));
            }
        }
        progress->setValue(i + 1);
    }
    progress->close();
    if (getFilesCount() == 0) {
        warn(tr("Atenção"), tr("Após aplicação do filtro definido para curvas ou grupo de curvas, "
                               "não há nada para ser importado."));
        return false;
    }
    return true;
}

// Each early return leaves the dialog open, and nothing is run on the project before the status
// dialog and confirmImportAgain() have been passed.
void ImportLASDlg::finishSlot()
{
    CALL_STACK_SCOPE("ImportLASDlg::finishSlot");
    const ImportOptions options = pageOptions();
    // The single file's text stays until the import runs: the user may cancel the status
    // dialog and press "Concluir" again, and the data are read again from it.
    const bool single = importFilePageStack->currentIndex() == 1;
    if (single) {
        if (getFilesCount() != 1)
            return;
        fileAt<LasFile>(0)->readData();
        fileAt<LasFile>(0)->buildCurves();
    } else if (!readSeveralFiles()) {
        return;
    }
    // The "this->" is needed: inside its own initializer the local variable already hides the
    // method of the same name.
    const QList<const LasFile *> files = this->files<LasFile>();
    bool remarks = false;
    for (const LasFile *file : files)
        remarks = remarks || file->needsReport();
    // This selection stands when no file needs a report; otherwise the user's choice in the status
    // dialog replaces it.
    QMap<QString, QStringList> selection = LasImportRunner::defaultSelection(files);
    if (remarks) {
        ImportLASFinishDlg status(this);
        QList<LasFile> copies;
        for (const LasFile *file : files) {
            copies << *file;
            // Only the copies drop their text here, since the originals may need it after a
            // cancel.
            copies.last().releaseText();
        }
        status.setFiles(copies);
        if (ImportPrompts::current()->exec(&status) != QDialog::Accepted)
            return;
        selection = status.selectedFiles();
    }
    if (!confirmImportAgain())
        return;
    // The last chance to cancel has passed. Files from the other path released their text in
    // readSeveralFiles().
    if (single)
        fileAt<LasFile>(0)->releaseText();
    if (project()) {
        LasImportRunner runner(project()->dataManager(), project()->pdmProject(),
                               project()->lithologyManager());
        runner.setMarkerManager(project()->markerManager());
        // The files hand their values over to the model (a later "Concluir" reads them again).
        QList<LasFile *> owned;
        for (int i = 0; i < getFilesCount(); ++i)
            owned << fileAt<LasFile>(i);
        // A null command means there is nothing to push; the warnings below are still given, as
        // they come from the runner itself.
        if (PdmuUndoCommand *macro = runner.runTakingValues(owned, fileWells(), selection, options))
            PdmuUndoManager::instance()->pushCommand(macro);
        ImportUtils::warnWellLoadFailures(runner.failedFiles());
        ImportUtils::warnEmptyFiles(runner.emptyFiles());
        ImportUtils::warnDroppedElevations(runner.droppedElevations());
        ImportUtils::warnUnplacedWells(runner.unplacedWells());
        ImportUtils::warnRenamedCurves(runner.renamedCurves());
        if (!runner.markerFailures().isEmpty())
            warn(tr("Atenção"), tr("Os topos de formação a seguir não foram importados como marcadores:\n%1")
                                    .arg(runner.markerFailures().join(QLatin1Char('\n'))));
    }
    // Detaches the table model from the file before the dialog closes, with or without a project.
    tableModel()->setImportFile(nullptr);
    accept();
}

// A name of blanks only counts as missing and gives way to the base class proposal.
QString ImportLASDlg::proposedWellName(const QString &path) const
{
    CALL_STACK_SCOPE("ImportLASDlg::proposedWellName");
    const QString well = LasFile::wellName(path);
    return well.trimmed().isEmpty() ? ImportFileListDlg::proposedWellName(path) : well;
}

QString ImportLASDlg::fileDialogTitle() const
{
    CALL_STACK_SCOPE("ImportLASDlg::fileDialogTitle");
    return tr("Abrir arquivo");
}

QString ImportLASDlg::fileDialogFilter() const
{
    CALL_STACK_SCOPE("ImportLASDlg::fileDialogFilter");
    return tr("Arquivos LAS (*.las)");
}

// Works on the file at index 0, so one must be loaded. Returns the new state as read back from the
// file.
bool ImportLASDlg::toggleGroupDiscarded(const QString &group)
{
    CALL_STACK_SCOPE("ImportLASDlg::toggleGroupDiscarded");
    LasFile *file = fileAt<LasFile>(0);
    file->setGroupDiscarded(group, !file->isGroupDiscarded(group));
    return file->isGroupDiscarded(group);
}
