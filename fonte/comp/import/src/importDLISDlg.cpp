/*
 * Drives the import of DLIS files, from choosing paths to running the import and showing its
 * messages. The dialog owns the opened files, while the table and tree models only point at them,
 * so the models are detached before files are destroyed. One file is decoded on leaving the first
 * page and browsed by frame; several files are decoded only when the user finishes. Both routes
 * then share the same null value, confirmation, runner and undo step. A single progress dialog
 * serves decoding, which can be cancelled, and importing, which cannot.
 */
#include "importDLISDlg.h"

#include "qtNumberText.h"

#include "callStack.h"
#include "dlisFile.h"
#include "dlisImportRunner.h"
#include "dlisTreeModel.h"
#include "importPrompts.h"
#include "importTableModel.h"
#include "importUtils.h"
#include "importTextFileFirstPage.h"
#include "pdmDataManager.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtListSelectionDlg.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeView>

ImportDLISDlg::ImportDLISDlg(Project *project, QWidget *parent, Qt::WindowFlags flags)
    : ImportBaseDlg(tr("Importação de arquivos DLIS"), project, parent, flags)
{
    CALL_STACK_SCOPE("ImportDLISDlg::ImportDLISDlg");
    // The tree takes the place of the base dialog's curve group list.
    curveGroupLst->hide();
    multOnlyMainCurveGroupChk->hide();
    m_treeModel = new DlisTreeModel(this);
    // Must precede the connect below: setModel() gives the view a new selection model, and a
    // connection to the earlier one would receive nothing.
    curveGroupTree->setModel(m_treeModel);
    curveGroupTree->header()->hide();
    nullValueLed = addNullValueField(overwriteAttrsChk->parentWidget(), QStringLiteral("nullValueLed"));
    multNullValueLed =
        addNullValueField(multOverwriteAttrsChk->parentWidget(), QStringLiteral("multNullValueLed"));

    m_progress = new QProgressDialog(QString(), QString(), 0, 100, this, Qt::WindowTitleHint);
    m_progress->setWindowTitle(tr("Por favor, aguarde"));
    m_progress->setWindowModality(Qt::WindowModal);
    // Without these two settings the dialog would hide or reset itself on reaching 100, although
    // another file or step may follow. Only stopProgress() ends it.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    auto *label = new QLabel(m_progress);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_progress->setLabel(label);
    // Kept out of sight until startProgress() shows it.
    m_progress->close();

    connect(curveGroupTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ImportDLISDlg::currentCurveGroupChanged);
    acceptTypedPaths();
}

// The files are members and die before QObject deletes the child tree model, so the models have to
// let go of their file pointers here.
ImportDLISDlg::~ImportDLISDlg()
{
    CALL_STACK_SCOPE("ImportDLISDlg::~ImportDLISDlg");
    tableModel()->setImportFile(nullptr);
    m_treeModel->setDlisFile(nullptr);
}

// Builds a labelled field, preset to -999.25 in the current locale's notation (with a decimal
// comma in Brazilian Portuguese), and appends its row to the group's box layout. The group is the
// parent of both widgets and so deletes them.
QLineEdit *ImportDLISDlg::addNullValueField(QWidget *group, const QString &name)
{
    CALL_STACK_SCOPE("ImportDLISDlg::addNullValueField");
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Valor nulo:"), group);
    auto *field = new QLineEdit(QLocale().toString(-999.25), group);
    field->setObjectName(name);
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field, 1);
    if (auto *layout = qobject_cast<QBoxLayout *>(group->layout()))
        layout->addLayout(row);
    return field;
}

int ImportDLISDlg::getFilesCount() const
{
    CALL_STACK_SCOPE("ImportDLISDlg::getFilesCount");
    return int(m_files.size());
}

// With several files this is the first one. The dialog keeps ownership, and the pointer dies when
// setChosenPaths() accepts a new list.
ImportFileBase *ImportDLISDlg::getCurrentFile() const
{
    CALL_STACK_SCOPE("ImportDLISDlg::getCurrentFile");
    return m_files.empty() ? nullptr : m_files.front().get();
}

bool ImportDLISDlg::getCurrentCurveGroup(QString *name) const
{
    CALL_STACK_SCOPE("ImportDLISDlg::getCurrentCurveGroup");
    return m_treeModel->getFrameName(curveGroupTree->currentIndex(), name);
}

DlisTreeModel *ImportDLISDlg::treeModel() const
{
    CALL_STACK_SCOPE("ImportDLISDlg::treeModel");
    return m_treeModel;
}

QProgressDialog *ImportDLISDlg::progressDialog() const
{
    CALL_STACK_SCOPE("ImportDLISDlg::progressDialog");
    return m_progress;
}

// Serves as the decoder's callback; returning false asks it to stop. Small forward steps are not
// drawn: after 0.50, a call with 0.505 is skipped and one with 0.52 shows 52. A fraction that goes
// backwards is always taken, since it means a new pass has begun.
bool ImportDLISDlg::updateDlisProgress(double fraction)
{
    CALL_STACK_SCOPE("ImportDLISDlg::updateDlisProgress");
    if (!(fraction > m_lastFraction && fraction - m_lastFraction < 0.01)) {
        m_lastFraction = fraction;
        if (!m_progress->isHidden())
            m_progress->setValue(int(fraction * 100));
    }
    // Lets a click on "Cancelar" arrive while the library decodes.
    QCoreApplication::processEvents();
    return !(m_cancellable && m_progress->wasCanceled());
}

// Order matters: reset() forgets an earlier cancellation, which would otherwise stop the new
// decoding at its first callback. A null button text removes the cancel button.
void ImportDLISDlg::startProgress(const QString &label, bool cancellable)
{
    CALL_STACK_SCOPE("ImportDLISDlg::startProgress");
    m_cancellable = cancellable;
    m_progress->reset();
    m_progress->setCancelButtonText(cancellable ? tr("Cancelar") : QString());
    m_progress->setLabelText(label);
    // Lies more than 0.01 below any real fraction, so the first report is never skipped.
    m_lastFraction = -1.0;
    m_progress->setValue(0);
    m_progress->show();
}

void ImportDLISDlg::stopProgress()
{
    CALL_STACK_SCOPE("ImportDLISDlg::stopProgress");
    m_progress->hide();
    // A value set since the start (a new step's 0) arms the dialog's timer to show it.
    m_progress->reset();
}

void ImportDLISDlg::openFileRequested()
{
    CALL_STACK_SCOPE("ImportDLISDlg::openFileRequested");
    setChosenPaths(ImportPrompts::current()->openFiles(this, tr("Abrir arquivo"), importFolder(),
                                                       tr("Arquivo DLIS (*.dlis)")));
}

// Replaces the whole set of files with those at the given paths. An empty list, as from a
// dismissed file dialog, keeps the current set.
void ImportDLISDlg::setChosenPaths(const QStringList &paths)
{
    CALL_STACK_SCOPE("ImportDLISDlg::setChosenPaths");
    if (paths.isEmpty())
        return;
    // Both models hold raw pointers into m_files, so they are detached before it is cleared.
    tableModel()->setImportFile(nullptr);
    m_treeModel->setDlisFile(nullptr);
    m_files.clear();
    const QString config =
        project() && project()->appFolders() ? project()->appFolders()->configDir() : QString();
    {
        QProgressDialog opening(tr("Por favor, aguarde."), QString(), 0, int(paths.size()), this,
                                Qt::WindowTitleHint);
        opening.setWindowTitle(tr("\nAbrindo arquivo(s)."));
        opening.setWindowModality(Qt::WindowModal);
        opening.setValue(0);
        for (int i = 0; i < paths.size(); ++i) {
            m_files.push_back(std::make_unique<DlisFile>(config, paths.at(i)));
            opening.setValue(i + 1);
        }
    }
    QStringList failed;
    // Runs backwards so that erasing an entry does not shift those still to be visited; prepending
    // then restores the chosen order in the message.
    for (int i = int(m_files.size()) - 1; i >= 0; --i) {
        const DlisFile &file = *m_files[size_t(i)];
        // A file cut inside a record lists no well: told now, not missing from the table.
        const QString reason = file.state() == 2 ? file.openError()
                               : file.wells().empty()
                                   ? tr("nenhum poço pôde ser lido: o arquivo pode estar cortado ou danificado")
                                   : QString();
        if (file.state() == 2 || file.wells().empty()) {
            failed.prepend(reason.isEmpty() ? file.fileName() : QStringLiteral("%1 (%2)").arg(file.fileName(), reason));
            m_files.erase(m_files.begin() + i);
        }
    }
    // The three lists run in parallel, one entry per well: a file with two wells adds two rows,
    // both with the same path as key.
    QList<QPair<QString, QString>> rows;
    QStringList keys;
    QStringList proposals;
    QStringList names;
    for (const auto &file : m_files) {
        names << file->fileName();
        for (const DlisWell &well : file->wells()) {
            rows << qMakePair(file->fileName(), well.name());
            keys << file->path();
            // The ORIGIN's well name; the file's base name only when it has none.
            proposals << (well.name().trimmed().isEmpty() ? QFileInfo(file->path()).completeBaseName()
                                                          : QString());
        }
    }
    firstPage()->setFileWells(rows, keys, proposals);
    if (!failed.isEmpty())
        warn(tr("Erro"), tr("Falha ao abrir arquivo(s):\n%1.").arg(failed.join(QStringLiteral(", "))));
    const bool any = !m_files.empty();
    firstPage()->setWidgetsEnabled(any);
    nextBtn->setEnabled(any);
    showChosenPathsText(!any ? QString()
                             : m_files.size() == 1 ? m_files.front()->path() : names.join(QStringLiteral("; ")));
}

// Lists the files that were kept, so paths that failed to open do not appear.
QStringList ImportDLISDlg::currentPaths() const
{
    QStringList paths;
    for (const auto &file : m_files)
        paths << file->path();
    return paths;
}

void ImportDLISDlg::chooseTypedPaths(const QStringList &paths)
{
    CALL_STACK_SCOPE("ImportDLISDlg::chooseTypedPaths");
    setChosenPaths(paths);
}

// Acts only on the first page. It hands the wells' destination names to the files, then goes to
// page 2 for several files, or decodes a single file and goes to page 1.
void ImportDLISDlg::nextPageRequested()
{
    CALL_STACK_SCOPE("ImportDLISDlg::nextPageRequested");
    if (importFilePageStack->currentIndex() != 0 || m_files.empty())
        return;
    QTableWidget *table = firstPage()->wellTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *fileItem = table->item(row, 0);
        const QTableWidgetItem *wellItem = table->item(row, 1);
        const QString destination = wellItem ? wellItem->text().trimmed() : QString();
        if (!fileItem || destination.isEmpty()) {
            warn(tr("Erro..."), tr("É necessário definir um poço para cada arquivo selecionado."));
            return;
        }
        // The cell text is the destination the user may have edited; the item data holds the name
        // found in the file, which setUserWellName() needs to identify the well.
        const QString found = wellItem->data(Qt::UserRole).toString();
        for (const auto &file : m_files) {
            // The destination is set every time, so a name put back after a rename holds.
            if (file->path() == fileItem->data(Qt::UserRole).toString())
                file->setUserWellName(found, destination);
        }
    }
    // Several files are not decoded yet; prepareSeveralFiles() does it after the user has set the
    // options.
    if (m_files.size() > 1) {
        showNextPage(2);
        return;
    }
    DlisFile *file = m_files.front().get();
    startProgress(tr("\nAnalisando arquivo"), true);
    bool cancelled = false;
    const bool decoded =
        file->createHandle([this](double fraction) { return updateDlisProgress(fraction); },
                           &cancelled);
    if (!decoded) {
        stopProgress();
        // A cancellation was the user's own choice, so only a real failure is reported. Either way
        // the first page stays open.
        if (!cancelled)
            warn(tr("Erro..."), file->fullMessage());
        return;
    }
    file->readStructure(true, true, catalogue());
    stopProgress();
    m_treeModel->setDlisFile(file);
    // Comes before the height is measured, because indexBelow() walks only rows that are visible,
    // and children of a collapsed node are not.
    curveGroupTree->expandAll();
    // As high as its files and frames, up to a few: the room left goes to the curves and the
    // semantics.
    int treeHeight = 2 * curveGroupTree->frameWidth();
    for (QModelIndex row = m_treeModel->index(0, 0); row.isValid(); row = curveGroupTree->indexBelow(row))
        treeHeight += curveGroupTree->sizeHintForIndex(row).height();
    // The height lies between one line of text and 90 pixels. With a frame of 1 and rows of 17,
    // three rows give 53, while ten rows would need 172 and are held to 90.
    curveGroupTree->setMaximumHeight(
        qBound(2 * curveGroupTree->frameWidth() + curveGroupTree->fontMetrics().height(), treeHeight, 90));
    // The table needs its file before a frame is selected, since setCurrentIndex() below triggers
    // currentCurveGroupChanged(), which sets the curve group on it.
    tableModel()->setImportFile(file);
    clearSemanticSelection();
    const QModelIndex first = m_treeModel->firstFrame();
    if (first.isValid())
        curveGroupTree->setCurrentIndex(first);
    else
        warnNoCurveGroup();
    showNextPage(1);
}

void ImportDLISDlg::previousPageRequested()
{
    CALL_STACK_SCOPE("ImportDLISDlg::previousPageRequested");
    // The files stay open, so moving forward again needs no new choice of paths; only the models
    // are detached.
    tableModel()->setImportFile(nullptr);
    m_treeModel->setDlisFile(nullptr);
    showFirstPage();
}

// Keeps the curve table in step with the tree. When selectFrame() refuses the index, the table
// gets an empty group name and the semantic selection is cleared, so nothing from the previous
// frame stays on show.
void ImportDLISDlg::currentCurveGroupChanged(const QModelIndex &current, const QModelIndex &)
{
    CALL_STACK_SCOPE("ImportDLISDlg::currentCurveGroupChanged");
    QString name;
    if (m_treeModel->selectFrame(current, &name)) {
        tableModel()->setCurveGroup(name);
        selectFirstCurve();
    } else {
        tableModel()->setCurveGroup(QString());
        clearSemanticSelection();
    }
}

// Reads the null value from the field of the page in use. An empty field is valid: it returns true
// with hasValue false and leaves value untouched. False means unreadable text, already reported to
// the user.
bool ImportDLISDlg::nullValue(bool *hasValue, double *value)
{
    CALL_STACK_SCOPE("ImportDLISDlg::nullValue");
    const QLineEdit *field = importFilePageStack->currentIndex() == 1 ? nullValueLed : multNullValueLed;
    const QString text = field->text().trimmed();
    *hasValue = !text.isEmpty();
    if (!*hasValue)
        return true;
    // One reading whatever the locale: "1.000" is one, never a thousand.
    const bool ok = qtReadNumber(text, value);
    if (!ok)
        warn(tr("Erro..."), tr("O valor nulo \"%1\" não é um número.").arg(text));
    return ok;
}

// Decodes every file and applies the page's options to it. Returns false when the user cancels,
// which leads back to the first page, or when the curve filter leaves nothing to import.
bool ImportDLISDlg::prepareSeveralFiles()
{
    CALL_STACK_SCOPE("ImportDLISDlg::prepareSeveralFiles");
    const bool autoSemantics = multAssociateSemanticChk->isChecked();
    // Default units come from the semantics, so that option counts only together with automatic
    // association.
    const bool defaultUnits = autoSemantics && multAssociateUnitChk->isChecked();
    const QStringList names = curveNameFilters();
    const QString label = tr("\nAnalisando arquivo %2/%1");
    for (size_t i = 0; i < m_files.size(); ++i) {
        DlisFile *file = m_files[i].get();
        // The lowest marker is filled first, so the total goes to %1 and the position to %2: the
        // second of three files reads "2/3".
        startProgress(label.arg(m_files.size()).arg(i + 1), true);
        bool cancelled = false;
        if (file->createHandle([this](double fraction) { return updateDlisProgress(fraction); },
                               &cancelled)) {
            // The structure is read first because the filter works on its curves.
            file->readStructure(autoSemantics, defaultUnits, catalogue());
            file->filterCurves(names);
            file->loadAllAttributes();
        } else if (cancelled) {
            stopProgress();
            showFirstPage();
            return false;
        }
    }
    stopProgress();
    // Only a filter can trigger this warning; one file with a well left is enough to go on.
    if (!names.isEmpty()) {
        bool any = false;
        for (const auto &file : m_files)
            any = any || file->hasWellToImport();
        if (!any) {
            warn(tr("Atenção"), tr("Após aplicação do filtro definido para curvas, não há nada para "
                                   "ser importado."));
            return false;
        }
    }
    return true;
}

// Checks the null value before any decoding, so a typing mistake does not cost a long wait. Each
// early return without accept() leaves the dialog open for another try.
void ImportDLISDlg::finishSlot()
{
    CALL_STACK_SCOPE("ImportDLISDlg::finishSlot");
    const int page = importFilePageStack->currentIndex();
    if (page == 0 || m_files.empty())
        return;
    bool hasNull = false;
    double null = 0.0;
    if (!nullValue(&hasNull, &null))
        return;
    const ImportOptions options = pageOptions();
    if (page == 1)
        m_files.front()->loadAllAttributes();
    else if (!prepareSeveralFiles())
        return;
    if (!project()) {
        accept();
        return;
    }
    // Pairs each file name with its destination well, as edited in the table, for the question
    // about importing again.
    QList<QPair<QString, QString>> fileWells;
    const QTableWidget *table = firstPage()->wellTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *fileItem = table->item(row, 0);
        const QTableWidgetItem *wellItem = table->item(row, 1);
        if (fileItem && wellItem)
            fileWells << qMakePair(fileItem->text(), wellItem->text().trimmed());
    }
    if (!ImportUtils::confirmImportAgain(this, project()->pdmProject(), fileWells))
        return;
    DlisImportRunner runner(project()->dataManager(), project()->pdmProject(),
                            project()->lithologyManager());
    runner.setNullValue(hasNull, null);
    // Not cancellable, so updateDlisProgress() returns true throughout the import.
    startProgress(QString(), false);
    runner.setStatusSink([this](const QString &text) {
        m_progress->setLabelText(text);
        // Each new status starts a new count from zero; going back to -1 lets its first fraction
        // be drawn.
        m_lastFraction = -1.0;
        m_progress->setValue(0);
    });
    QList<DlisFile *> files;
    for (const auto &file : m_files) {
        file->setProgress([this](double fraction) { return updateDlisProgress(fraction); });
        files << file.get();
    }
    PdmuUndoCommand *macro = runner.run(files, options);
    stopProgress();
    // Puts the whole import on the undo stack as one command; a null macro adds nothing.
    if (macro)
        PdmuUndoManager::instance()->pushCommand(macro);
    if (runner.outOfMemory())
        warn(tr("Erro crítico"), tr("Não há mais memória disponível.\nÉ altamente recomendável "
                                    "salvar o projeto e fechar o aplicativo."));
    if (runner.problemCount() > 0) {
        QList<QPair<int, QString>> lines;
        for (const DlisImportRunner::LogLine &line : runner.log())
            lines << qMakePair(line.kind, line.text);
        showResult(lines, runner.problemCount());
    }
    // The table lets go of its file before the dialog closes.
    tableModel()->setImportFile(nullptr);
    accept();
}

// Shows the runner's messages, each in the style of its kind; a kind without its own case is
// printed in plain black.
void ImportDLISDlg::showResult(const QList<QPair<int, QString>> &lines, int problems)
{
    CALL_STACK_SCOPE("ImportDLISDlg::showResult");
    QtLogDlg log(tr("Resultado da importação"), this,
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    log.setObjectName(QStringLiteral("dlisResultLog"));
    for (const auto &line : lines) {
        // File, well and channel names come from the file: shown as text, never as markup.
        QStringList parts = line.second.toHtmlEscaped().split(QLatin1Char('\n'));
        // Works on text that is already escaped: the other order would escape the non-breaking
        // spaces too and show their code. A line starting with two spaces gets two non-breaking
        // ones, while spaces further in are left alone.
        for (QString &part : parts) {
            // Keep the indentation of the well, file and frame lines.
            int spaces = 0;
            while (spaces < part.size() && part.at(spaces) == QLatin1Char(' '))
                ++spaces;
            part.replace(0, spaces, QStringLiteral("&nbsp;").repeated(spaces));
        }
        const QString html = parts.join(QStringLiteral("<br>"));
        switch (line.first) {
        case DlisImportRunner::Info:
            log.appendInfo(html);
            break;
        case DlisImportRunner::Warning:
            log.appendWarning(html);
            break;
        case DlisImportRunner::Error:
            log.appendError(html);
            break;
        default:
            log.appendMessage(html, Qt::black);
            break;
        }
    }
    log.setDescription(problems == 1 ? tr("Foi emitida 1 mensagem de aviso/erro durante a importação.")
                                     : tr("Foram emitidas %1 mensagens de aviso/erro durante a importação.").arg(problems));
    ImportPrompts::current()->exec(&log);
}
