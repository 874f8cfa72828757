#include "importTextFileDlg.h"

#include "callStack.h"
#include "importIntoGroupDlg.h"
#include "importPostScript.h"
#include "importPrompts.h"
#include "importTextFileFirstPage.h"
#include "importTextFileRunner.h"
#include "importTextFileSemanticPage.h"
#include "importUtils.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtListSelectionDlg.h"
#include "semanticTreeProxy.h"
#include "unit.h"
#include "unitComboBox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>

namespace {

constexpr int kTextImportFirstPage = 0;
constexpr int kTextImportColumnPage = 4;
constexpr int kTextImportSemanticPage = 5;

PdmSemanticManager *textImportCatalogue(Project *project)
{
    return project && project->dataManager() ? project->dataManager()->semanticManager() : nullptr;
}

QString textImportTypeLabel(int type)
{
    if (type == SpsFieldNumber)
        return ImportTextFileDlg::tr("Número");
    if (type == SpsFieldDateTime)
        return ImportTextFileDlg::tr("Data/Hora");
    return ImportTextFileDlg::tr("Texto");
}

} // namespace

ImportTextFileDlg::ImportTextFileDlg(Project *project, QWidget *parent)
    : SpsImportTextFileDlg(project && project->appFolders()
                               ? project->appFolders()->path(QStringLiteral("defaultImportPath"))
                               : QString(),
                           parent),
      m_project(project), m_firstPage(nullptr), m_semanticPage(nullptr), m_unitEditor(nullptr)
{
    CALL_STACK_SCOPE("ImportTextFileDlg::ImportTextFileDlg");
    if (PdmSemanticManager *catalogue = textImportCatalogue(project)) {
        if (const PdmSharedSemantic depth = catalogue->semanticByTag(QStringLiteral("depth"))) {
            QSet<QString> names;
            for (const QString &mnemonic : depth->mnemOptions())
                names.insert(mnemonic.toLower().trimmed());
            reader.setIndexNames(names);
        }
    }
    filesNameLbl->hide();
    textFileNameLed->hide();
    openTextFileBtn->hide();
    m_unitEditor = new UnitComboBox(unitCmb, this, true, 0);
    m_unitEditor->setText(QString());

    m_firstPage = new ImportTextFileFirstPage(project, true, true, this);
    importTextFilePageStack->insertWidget(kTextImportFirstPage, m_firstPage);
    m_semanticPage = new ImportTextFileSemanticPage(project, this);
    importTextFilePageStack->insertWidget(kTextImportSemanticPage, m_semanticPage);
    currentPage = kTextImportFirstPage;
    importTextFilePageStack->setCurrentIndex(currentPage);
    previousBtn->setEnabled(false);
    // "Próximo >" goes on once there is a file, chosen or typed.
    nextBtn->setEnabled(false);
    finishBtn->hide();
    QLineEdit *field = m_firstPage->fileLineEdit();
    field->setReadOnly(false);
    connect(field, &QLineEdit::editingFinished, this, &ImportTextFileDlg::takeTypedPaths);
    connect(nextBtn, &QAbstractButton::pressed, this, &ImportTextFileDlg::takeTypedPaths);
    connect(field, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (currentPage == kTextImportFirstPage)
            nextBtn->setEnabled(!text.trimmed().isEmpty() || !firstFilePath.isEmpty());
    });

    connect(m_firstPage->openButton(), &QToolButton::clicked, this, &ImportTextFileDlg::zornaOpenTextFileRequested);
    connect(m_semanticPage->semanticTableWidget(), &QTableWidget::currentCellChanged, this,
            &ImportTextFileDlg::reloadSemanticTree);
    connect(m_semanticPage->semanticTreeView()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ImportTextFileDlg::reloadSemanticDetails);
    connect(m_semanticPage->associateButton(), &QPushButton::clicked, this, &ImportTextFileDlg::associateSemantic);
    connect(m_semanticPage->disassociateButton(), &QPushButton::clicked, this,
            &ImportTextFileDlg::disassociateSemantic);
    connect(m_semanticPage->showOnlyCompatibleCheck(), &QCheckBox::stateChanged, this,
            &ImportTextFileDlg::showOnlyCompatible);
}

void ImportTextFileDlg::zornaOpenTextFileRequested()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::zornaOpenTextFileRequested");
    if (openTextFiles(m_firstPage->fileLineEdit()))
        showChosenFiles();
}

void ImportTextFileDlg::takeTypedPaths()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::takeTypedPaths");
    QLineEdit *field = m_firstPage->fileLineEdit();
    const QString typed = field->text().trimmed();
    if (currentPage != kTextImportFirstPage || typed == m_shownPaths.trimmed())
        return;
    const QString base = firstFilePath.isEmpty() ? importDir : QFileInfo(firstFilePath).absolutePath();
    const QStringList paths = ImportUtils::typedPaths(typed, base);
    if (paths.isEmpty() || !loadTextFiles(paths, field)) {
        field->setText(m_shownPaths);
        nextBtn->setEnabled(!firstFilePath.isEmpty());
        return;
    }
    showChosenFiles();
}

void ImportTextFileDlg::showChosenFiles()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::showChosenFiles");
    m_shownPaths = m_firstPage->fileLineEdit()->text();
    nextBtn->setEnabled(true);
    QList<QPair<QString, QString>> fileWells;
    QStringList keys;
    const QStringList paths = QStringList(firstFilePath) + otherFiles;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        const int dot = name.indexOf(QLatin1Char('.'));
        fileWells << qMakePair(name, dot < 0 ? name : name.left(dot));
        keys << path;
    }
    m_firstPage->setFileWells(fileWells, keys);
    m_firstPage->setWidgetsEnabled(true);
}

void ImportTextFileDlg::showCurrentPage()
{
    importTextFilePageStack->setCurrentIndex(currentPage);
    previousBtn->setEnabled(currentPage != kTextImportFirstPage);
    nextBtn->setEnabled(currentPage != kTextImportSemanticPage);
    finishBtn->setVisible(currentPage >= kTextImportColumnPage);
}

void ImportTextFileDlg::nextPageRequested()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::nextPageRequested");
    switch (currentPage) {
    case kTextImportFirstPage: {
        QString error;
        if (firstFilePath.isEmpty()) {
            error = tr("É necessário definir um poço para cada arquivo selecionado.");
        } else if (m_firstPage->checkWellsExist(&error)) {
            QMap<QString, QString> wells;
            if (m_firstPage->fileWellMap(&wells, &error))
                m_wellByFile = wells;
        }
        if (!error.isEmpty()) {
            ImportPrompts::current()->warning(this, tr("Erro..."), error);
            return;
        }
        currentPage = 1;
        break;
    }
    case 1:
        if (!applyFilePage())
            return;
        break;
    case 2:
    case 3:
        if (!enterColumnPage(kTextImportColumnPage))
            return;
        break;
    case kTextImportColumnPage:
        if (!confirmFieldMetadata())
            return;
        currentPage = kTextImportSemanticPage;
        fillSemanticTable();
        break;
    default:
        return;
    }
    showCurrentPage();
}

void ImportTextFileDlg::previousPageRequested()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::previousPageRequested");
    switch (currentPage) {
    case 1:
        currentPage = kTextImportFirstPage;
        break;
    case 2:
    case 3:
        currentPage = 1;
        break;
    case kTextImportColumnPage:
        currentPage = spaceRdb->isChecked() ? 2 : 3;
        reader.readFile();
        break;
    case kTextImportSemanticPage: {
        currentPage = kTextImportColumnPage;
        const QSignalBlocker blocker(finalPreviewTable->selectionModel());
        finalPreviewTable->setCurrentIndex(finalPreviewTable->model()->index(0, 0));
        loadColumnMetadata(0);
        break;
    }
    default:
        return;
    }
    showCurrentPage();
}

void ImportTextFileDlg::fillSemanticTable()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::fillSemanticTable");
    m_semanticPage->semanticProxy()->enableFilterAndRefresh();
    m_semanticPage->semanticDetailsEdit()->clear();
    QTableWidget *table = m_semanticPage->semanticTableWidget();
    {
        const QSignalBlocker blocker(table);
        table->setRowCount(0);
        bool indexShown = false;
        const QList<SpsFieldMetadata> columns = reader.fieldMetadata();
        for (int c = 0; c < columns.size(); ++c) {
            const SpsFieldMetadata &column = columns.at(c);
            if (column.ignored || (column.isIndex && indexShown))
                continue;
            indexShown = indexShown || column.isIndex;
            SpsFieldMetadata typed = column;
            if (typed.isIndex)
                typed.type = SpsFieldNumber;
            const int row = table->rowCount();
            table->insertRow(row);
            auto *name = new QTableWidgetItem(column.name);
            name->setData(Qt::UserRole, c);
            table->setItem(row, 0, name);
            auto *type = new QTableWidgetItem(textImportTypeLabel(typed.type));
            type->setData(Qt::UserRole, typed.type);
            table->setItem(row, 2, type);
            auto *semanticItem = new QTableWidgetItem(QString());
            semanticItem->setData(Qt::UserRole, QString());
            QString unit;
            if (const PdmSharedSemantic semantic = findCompatibleSemantic(typed, &unit)) {
                semanticItem->setText(semantic->displayName());
                semanticItem->setData(Qt::UserRole, semantic->tag());
                if (unit != column.unit)
                    reader.setFieldUnit(c, unit);
            }
            table->setItem(row, 3, semanticItem);
            SpsFieldMetadata now;
            reader.fieldMetadataAt(c, &now);
            table->setItem(row, 1, new QTableWidgetItem(now.unit));
        }
    }
    // Up to five columns whole without scrolling (three and a half of four showed while the
    // catalogue below had room to spare); the catalogue gives the room.
    int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < qMin(table->rowCount(), 5); ++row)
        height += table->rowHeight(row);
    table->setMinimumHeight(height);
    const bool enabled = otherFiles.isEmpty() || sameColumnStructureChk->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_semanticPage->associateButton()),
                       static_cast<QWidget *>(m_semanticPage->disassociateButton()),
                       static_cast<QWidget *>(m_semanticPage->semanticTreeView()),
                       static_cast<QWidget *>(m_semanticPage->semanticDetailsEdit()),
                       static_cast<QWidget *>(m_semanticPage->showOnlyCompatibleCheck()),
                       static_cast<QWidget *>(m_semanticPage->associateUnitCheck())})
        w->setEnabled(enabled);
    m_semanticPage->setAdditionalSettingsVisible(!m_firstPage->importToOldCurveGroup());
    // The first column current, so the catalogue shows its semantics at once.
    if (table->rowCount() > 0) {
        table->setCurrentCell(-1, -1);
        table->setCurrentCell(0, 0);
    }
}

void ImportTextFileDlg::reloadSemanticTree(int currentRow, int, int, int)
{
    CALL_STACK_SCOPE("ImportTextFileDlg::reloadSemanticTree");
    QTableWidget *table = m_semanticPage->semanticTableWidget();
    const QTableWidgetItem *unit = table->item(currentRow, 1);
    const QTableWidgetItem *type = table->item(currentRow, 2);
    if (!unit || !type)
        return;
    if (m_semanticPage->showOnlyCompatibleCheck()->isChecked())
        m_semanticPage->semanticProxy()->setFilterData(
            true, unit->text(), TextFileImportRunner::sampleValueOfType(type->data(Qt::UserRole).toInt()));
    else
        m_semanticPage->semanticProxy()->setFilterData(false, QString(), QVariant(QString()));
}

void ImportTextFileDlg::reloadSemanticDetails(const QModelIndex &current, const QModelIndex &)
{
    CALL_STACK_SCOPE("ImportTextFileDlg::reloadSemanticDetails");
    m_semanticPage->semanticDetailsEdit()->clear();
    if (current.isValid())
        ImportUtils::showSemanticDetails(current.data(Qt::UserRole).toString(), m_semanticPage->semanticDetailsEdit(),
                                         textImportCatalogue(m_project));
}

void ImportTextFileDlg::associateSemantic()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::associateSemantic");
    QTableWidget *table = m_semanticPage->semanticTableWidget();
    const int row = table->currentRow();
    QTableWidgetItem *nameItem = table->item(row, 0);
    QTableWidgetItem *unitItem = table->item(row, 1);
    QTableWidgetItem *semanticItem = table->item(row, 3);
    const QModelIndex tree = m_semanticPage->semanticTreeView()->currentIndex();
    PdmSemanticManager *catalogue = textImportCatalogue(m_project);
    if (!nameItem || !unitItem || !semanticItem || !tree.isValid() || !catalogue)
        return;
    const int position = nameItem->data(Qt::UserRole).toInt();
    SpsFieldMetadata column;
    if (!reader.fieldMetadataAt(position, &column))
        return;
    if (column.isIndex)
        column.type = SpsFieldNumber;
    const QString tag = tree.data(Qt::UserRole).toString();
    const PdmSharedSemantic semantic = catalogue->semanticByTag(tag);
    if (!semantic)
        return;
    if (!PdmIsValueOfType(semantic->dataType(), TextFileImportRunner::sampleValueOfType(column.type))) {
        ImportPrompts::current()->warning(this, tr("Erro"), tr("O tipo da coluna é incompatível com a semântica escolhida."));
        return;
    }
    bool takeDefault = false;
    if (PdmSemanticFitsUnit(semantic, column.unit)) {
        takeDefault = column.unit.isEmpty() && m_semanticPage->associateUnitCheck()->isChecked();
    } else {
        if (!ImportPrompts::current()->question(
                this, QStringLiteral("IMPORTTEXTFILEDLG_ASSOCIATESEMANTIC"), tr("Erro"),
                tr("A unidade da coluna é incompatível com a semântica escolhida.\nDeseja alterar a unidade da "
                   "coluna para a unidade padrão da semântica?")))
            return;
        takeDefault = true;
    }
    semanticItem->setText(tree.data(Qt::DisplayRole).toString());
    semanticItem->setData(Qt::UserRole, tag);
    if (takeDefault) {
        const QString symbol = semantic->defaultUnit().symbol();
        reader.setFieldUnit(position, symbol);
        unitItem->setText(symbol);
    }
}

void ImportTextFileDlg::disassociateSemantic()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::disassociateSemantic");
    QTableWidget *table = m_semanticPage->semanticTableWidget();
    if (QTableWidgetItem *item = table->item(table->currentRow(), 3)) {
        item->setText(QString());
        item->setData(Qt::UserRole, QString());
    }
}

void ImportTextFileDlg::showOnlyCompatible(int)
{
    CALL_STACK_SCOPE("ImportTextFileDlg::showOnlyCompatible");
    const QTableWidget *table = m_semanticPage->semanticTableWidget();
    reloadSemanticTree(table->currentRow(), table->currentColumn(), -1, -1);
}

bool ImportTextFileDlg::checkCompatibility(const SpsFieldMetadata &column, const PdmSharedSemantic &semantic) const
{
    return TextFileImportRunner::checkCompatibility(column, semantic);
}

PdmSharedSemantic ImportTextFileDlg::findCompatibleSemantic(const SpsFieldMetadata &column, QString *unit) const
{
    return TextFileImportRunner::findCompatibleSemantic(textImportCatalogue(m_project), column, unit);
}

TextFileImportOptions ImportTextFileDlg::importOptions() const
{
    CALL_STACK_SCOPE("ImportTextFileDlg::importOptions");
    TextFileImportOptions options;
    options.wellByFile = m_wellByFile;
    options.numberNull = reader.numberNullValue();
    options.textNull = reader.textNullValue();
    options.merge = m_firstPage->importToOldCurveGroup();
    if (currentPage != kTextImportSemanticPage)
        return options;
    if (!options.merge)
        options.lithologyMapping = m_semanticPage->lithologyMappingName();
    options.lithologyMode = m_semanticPage->lithologyMappingMode();
    options.useSemanticTable = otherFiles.isEmpty() || sameColumnStructureChk->isChecked();
    if (options.useSemanticTable) {
        PdmSemanticManager *catalogue = textImportCatalogue(m_project);
        const QTableWidget *table = m_semanticPage->semanticTableWidget();
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *item = table->item(row, 3);
            const QString tag = item ? item->data(Qt::UserRole).toString() : QString();
            options.semantics << (tag.isEmpty() || !catalogue ? PdmSharedSemantic() : catalogue->semanticByTag(tag));
        }
    }
    return options;
}

void ImportTextFileDlg::accept()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::accept");
    if (m_project && m_project->pdmProject() && !m_firstPage->importToOldCurveGroup()) {
        QList<QPair<QString, QString>> fileWells;
        for (auto it = m_wellByFile.cbegin(); it != m_wellByFile.cend(); ++it)
            fileWells << qMakePair(QFileInfo(it.key()).fileName(), it.value());
        if (!ImportUtils::confirmImportAgain(this, m_project->pdmProject(), fileWells))
            return;
    }
    SpsImportTextFileDlg::accept();
}

bool ImportTextFileDlg::importWells()
{
    CALL_STACK_SCOPE("ImportTextFileDlg::importWells");
    if (!m_project || !m_project->dataManager() || !m_project->pdmProject())
        return false;
    TextFileImportOptions options = importOptions();
    auto *macro = new PdmuUndoCommand(tr("Importação de arquivo(s) de texto"));
    TextFileImportRunner runner(m_project->dataManager(), m_project->pdmProject(), m_project->lithologyManager());
    QProgressDialog progress(tr("Importando arquivo(s)..."), tr("Cancelar"), 0, int(contents().size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    options.progress = [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    const QList<PdmSharedCurveGroup> groups = runner.run(contents(), contentPaths(), options, macro);
    progress.close();
    if (runner.cancelled()) {
        // What was built is taken back; nothing reaches the undo stack.
        macro->undo();
        delete macro;
        return false;
    }
    if (!runner.failedFiles().isEmpty())
        ImportPrompts::current()->warning(
            nullptr, tr("Erro..."),
            tr("Não foi possível importar o(s) arquivo(s): %1.\nHouve falha na carga dos dados do poço associado a "
               "cada arquivo.")
                .arg(runner.failedFiles().join(QStringLiteral(", "))));
    for (const QString &report : runner.lithologyReports())
        ImportPrompts::current()->warning(this, QCoreApplication::translate("ImportUtils", "Atenção"), report);
    const QString script = m_firstPage->postImportScript();
    ImportPostScript *post = ImportPostScript::current();
    QString scriptError;
    if (!script.isEmpty() && post && !groups.isEmpty()
        && !post->run(m_project, script, groups, macro, &scriptError))
        ImportPrompts::current()->warning(this, tr("Erro"),
                                          tr("Falha ao executar script de pós-importação:\n%1").arg(scriptError));
    QList<ImportIntoGroupItem> pairs;
    bool createMissing = false;
    if (!runner.mergeItems().isEmpty()
        && runImportIntoGroupDlg(this, m_project->dataManager(), runner.mergeItems(), &pairs, &createMissing)) {
        QList<bool> errors;
        const QStringList lines =
            TextFileImportRunner::combine(pairs, createMissing, m_project->dataManager(), macro, &errors);
        if (!lines.isEmpty()) {
            QtLogDlg log(tr("Log da combinação"), this);
            for (int i = 0; i < lines.size(); ++i) {
                if (errors.value(i))
                    log.appendError(lines.at(i));
                else
                    log.appendWarning(lines.at(i));
            }
            ImportPrompts::current()->exec(&log);
        }
    }
    if (macro->childCount() == 0) {
        delete macro;
        return false;
    }
    PdmuUndoManager::instance()->pushCommand(macro);
    return true;
}
