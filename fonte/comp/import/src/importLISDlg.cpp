/*
 * Runs the import of LIS files through the pages of ImportFileListDlg: page 0 takes files and
 * wells, page 1 shows a single file and page 2 holds the choices for several. A single LisFile is
 * built on leaving page 0 and kept, so the groups discarded on page 1 are still discarded at the
 * end; several files are read only when the user finishes. finishSlot() then gives the list to
 * LisImportRunner and pushes the undo command it returns.
 */
#include "importLISDlg.h"

#include "callStack.h"
#include "importPrompts.h"
#include "importTableModel.h"
#include "importTextFileFirstPage.h"
#include "importUtils.h"
#include "lisImportRunner.h"
#include "pdmDataManager.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressDialog>
#include <QStackedWidget>
#include <QTreeView>

ImportLISDlg::ImportLISDlg(Project *project, QWidget *parent, Qt::WindowFlags flags)
    : ImportFileListDlg(tr("Importação de arquivo LIS"), project, parent, flags)
{
    CALL_STACK_SCOPE("ImportLISDlg::ImportLISDlg");
    // The LIS path has no filter by main curve group, and readSeveralFiles() never looks at this
    // box.
    multOnlyMainCurveGroupChk->hide();
}

ImportLISDlg::~ImportLISDlg()
{
    CALL_STACK_SCOPE("ImportLISDlg::~ImportLISDlg");
}

// Acts only on page 0, and moves on only when the wells were read and, for a single file, the file
// is valid.
void ImportLISDlg::nextPageRequested()
{
    CALL_STACK_SCOPE("ImportLISDlg::nextPageRequested");
    if (importFilePageStack->currentIndex() != 0)
        return;
    if (!readFileWells())
        return;
    clearFiles();
    int next = 2;
    if (chosenPaths().size() == 1) {
        // The constructor does the reading, so validity is tested right after it. An invalid file
        // is never added, and the list stays empty.
        auto file = std::make_unique<LisFile>(chosenPaths().first(), false, catalogue());
        if (!file->isValid()) {
            warn(tr("Erro..."), tr("Houve problemas com o arquivo \"%1\". Por favor, verifique a "
                                   "integridade do mesmo.")
                                    .arg(file->fileName()));
            return;
        }
        file->associateAutoSemantics(true);
        addFile(std::move(file));
        // The unique_ptr has been moved into the list and is now null, so the file is fetched
        // again from there.
        LisFile *read = fileAt<LisFile>(0);
        // One flag per group name, in the order of groupNames(); showSingleFile() gets both lists
        // side by side.
        QList<bool> discarded;
        for (const QString &group : read->groupNames())
            discarded << read->isGroupDiscarded(group);
        showSingleFile(read, read->groupNames(), discarded);
        next = 1;
    }
    showNextPage(next);
}

// Rebuilds the list from the chosen paths and returns false if no file is left to import.
// Unreadable files are kept out of the list and reported by name once the others are in.
bool ImportLISDlg::readSeveralFiles()
{
    CALL_STACK_SCOPE("ImportLISDlg::readSeveralFiles");
    clearFiles();
    const bool autoSemantics = multAssociateSemanticChk->isChecked();
    const bool defaultUnits = multAssociateUnitChk->isChecked();
    const QStringList names = curveNameFilters();
    QStringList unreadable;
    const std::unique_ptr<QProgressDialog> progress = analysisProgress(int(chosenPaths().size()));
    for (int i = 0; i < chosenPaths().size(); ++i) {
        auto file = std::make_unique<LisFile>(chosenPaths().at(i), false, catalogue());
        if (!file->isValid()) {
            unreadable << file->fileName();
        } else {
            file->filterCurves(names);
            // Checked with or without a name filter, so a file with no active group is dropped
            // even when names is empty.
            if (file->hasActiveGroup()) {
                // The unit choice is only an argument of the semantics step, so it has no effect
                // while the semantics box is clear.
                if (autoSemantics)
                    file->associateAutoSemantics(defaultUnits);
                addFile(std::move(file));
            }
        }
        // Counts skipped files too, so the bar reaches its end.
        progress->setValue(i + 1);
    }
    progress->close();
    if (getFilesCount() == 0) {
        warn(tr("Aviso..."),
             names.isEmpty() ? tr("Não há nada para ser importado nos arquivos selecionados.")
                             : tr("Após aplicação do filtro definido para curvas ou grupo de "
                                  "curvas, não há nada para ser importado."));
        return false;
    }
    if (!unreadable.isEmpty())
        warn(tr("Aviso"), tr("Não foi possível extrair informações do(s) arquivo(s) %1.\n")
                              .arg(unreadable.join(QStringLiteral(", "))));
    return true;
}

// Only page 2 reads files here; page 1 uses the file already loaded. A failed read or a refused
// confirmation returns with the dialog still open.
void ImportLISDlg::finishSlot()
{
    CALL_STACK_SCOPE("ImportLISDlg::finishSlot");
    const ImportOptions options = pageOptions();
    if (importFilePageStack->currentIndex() == 2 && !readSeveralFiles())
        return;
    // The "this->" keeps the local variable from hiding the method in its own initializer.
    const QList<const LisFile *> files = this->files<LisFile>();
    if (!confirmImportAgain())
        return;
    if (project()) {
        const QString config = project()->appFolders() ? project()->appFolders()->configDir() : QString();
        LisImportRunner runner(project()->dataManager(), project()->pdmProject(),
                               project()->lithologyManager(), config);
        // Nothing is pushed for a null command, yet the runner's warnings are shown either way.
        if (PdmuUndoCommand *macro = runner.run(files, fileWells(), options))
            PdmuUndoManager::instance()->pushCommand(macro);
        ImportUtils::warnWellLoadFailures(runner.failedFiles());
        ImportUtils::warnEmptyFiles(runner.emptyFiles());
        ImportUtils::warnDroppedElevations(runner.droppedElevations());
        ImportUtils::warnUnplacedWells(runner.unplacedWells());
        ImportUtils::warnRenamedCurves(runner.renamedCurves());
    }
    // Takes the file away from the table model before the dialog closes.
    tableModel()->setImportFile(nullptr);
    accept();
}

QString ImportLISDlg::proposedWellName(const QString &path) const
{
    CALL_STACK_SCOPE("ImportLISDlg::proposedWellName");
    // The well the file names (constant WN); the file's base name when it names none.
    const QString well = LisFile(path, false, nullptr).wellName();
    return well.isEmpty() ? ImportFileListDlg::proposedWellName(path) : well;
}

QString ImportLISDlg::fileDialogTitle() const
{
    CALL_STACK_SCOPE("ImportLISDlg::fileDialogTitle");
    return tr("Importar LIS");
}

QString ImportLISDlg::fileDialogFilter() const
{
    CALL_STACK_SCOPE("ImportLISDlg::fileDialogFilter");
    return tr("Arquivos LIS (*.lis *.nti);;Arquivos TIF (*.tif);;Todos os arquivos (*.*)");
}

// Needs a file at index 0. The returned value is the state after the change, read back from the
// file.
bool ImportLISDlg::toggleGroupDiscarded(const QString &group)
{
    CALL_STACK_SCOPE("ImportLISDlg::toggleGroupDiscarded");
    LisFile *file = fileAt<LisFile>(0);
    file->setGroupDiscarded(group, !file->isGroupDiscarded(group));
    return file->isGroupDiscarded(group);
}
