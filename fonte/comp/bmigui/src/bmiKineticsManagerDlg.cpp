/*
 * Lists the kinetics models of a project in a table and lets the user view, create, remove, sort,
 * filter, copy, import and export them. Row r of the table stands for entry r of m_models, and the
 * slots rely on that match: sorting reorders both, while the filter only hides rows. Creation,
 * removal and import go through undo commands whose actionDone signal calls loadTable, so the
 * table is rebuilt from the project instead of being patched by hand.
 */
#include "bmiKineticsManagerDlg.h"

#include "bmiClipboardInterface.h"
#include "bmiKineticsCommands.h"
#include "bmiKineticsCreation.h"
#include "bmiKineticsEditorDlg.h"
#include "displayOrgClipboard.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "qtCopyPaste.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableWidgetItem>

#include <algorithm>

namespace {

// Columns 0 to 6 use their own number as the index for descField; column 7 has no such field and
// shows the number of components. A change to this layout must keep the titles, fillRow and these
// constants in step.
constexpr int kColumnCount = 8;
constexpr int kDescriptionColumn = 6;
constexpr int kComponentsColumn = 7;

QString tipText(const QString &text)
{
    // The cell texts are the user's: escaped so that they show as typed, never as markup.
    return QStringLiteral("<html><div style=\"width: 300px;\">%1</div></html>").arg(text.toHtmlEscaped());
}

} // namespace

BmiKineticsManagerDlg::BmiKineticsManagerDlg(const PdmSharedProject &project, PdmDataManager *dataManager,
                                             DisplayOrgClipboardManager *clipboard, QWidget *parent)
    : QDialog(parent), m_project(project), m_dataManager(dataManager), m_clipboard(clipboard)
{
    setupUi(this);

    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setColumnCount(kColumnCount);
    // Takes the titles of fields 0 to 6, seven in all; the components title added next makes the
    // eight that kColumnCount expects.
    QStringList titles = BmiKinetics::descFieldTitles().mid(0, kDescriptionColumn + 1);
    titles << tr("Componentes");
    tableWidget->setHorizontalHeaderLabels(titles);
    tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableWidget->horizontalHeader()->setSectionsClickable(true);
    // No sort yet: the first click on any column sorts it ascending.
    tableWidget->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    loadTable();
    if (tableWidget->rowCount() > 0)
        tableWidget->selectRow(0);
    viewBtn->setEnabled(!m_models.isEmpty());
    // The selection signal is connected further down, so the row selected above has not set the
    // buttons yet.
    tableSelectionChanged();

    QHeaderView *header = tableWidget->horizontalHeader();
    header->setStretchLastSection(true);
    header->resizeSections(QHeaderView::ResizeToContents);
    // The description stays in the table although its column is hidden: the filter searches it and
    // the tool tip of column 0 shows it.
    tableWidget->setColumnHidden(kDescriptionColumn, true);
    tableWidget->setColumnWidth(kComponentsColumn, 100);

    auto *bar = new QMenuBar(this);
    QMenu *fileMenu = bar->addMenu(tr("Arquivo"));
    QAction *importAct =
        fileMenu->addAction(QIcon(QStringLiteral(":/kinetics/basinModelingInterface_icons/kineticsOpenFile.png")),
                            tr("Importar"));
    QAction *exportAct =
        fileMenu->addAction(QIcon(QStringLiteral(":/kinetics/basinModelingInterface_icons/kineticsSaveFile.png")),
                            tr("Exportar"));
    m_copyAction = fileMenu->addAction(QIcon(QStringLiteral(":/kinetics/basinModelingInterface_icons/kineticsCopy.png")),
                                       tr("Copiar dados sobre cinética(s)"));
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    layout()->setMenuBar(bar);
    connect(importAct, &QAction::triggered, this, &BmiKineticsManagerDlg::importFromLua);
    connect(exportAct, &QAction::triggered, this, &BmiKineticsManagerDlg::exportToLua);
    // With a clipboard manager the copy action is handed over to it; copyRows is connected only
    // when there is none.
    if (m_clipboard)
        m_clipboard->setActions(nullptr, m_copyAction, nullptr);
    else
        connect(m_copyAction, &QAction::triggered, this, &BmiKineticsManagerDlg::copyRows);

    connect(tableWidget->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BmiKineticsManagerDlg::tableSelectionChanged);
    connect(tableWidget, &QTableWidget::cellDoubleClicked, this, &BmiKineticsManagerDlg::viewKinetics);
    connect(viewBtn, &QPushButton::clicked, this, &BmiKineticsManagerDlg::viewKinetics);
    connect(header, &QHeaderView::sectionClicked, this, &BmiKineticsManagerDlg::sortColumn);
    connect(addBtn, &QPushButton::clicked, this, &BmiKineticsManagerDlg::createKinetics);
    connect(removeBtn, &QPushButton::clicked, this, &BmiKineticsManagerDlg::deleteKinetics);
    connect(closeBtn, &QPushButton::clicked, this, &BmiKineticsManagerDlg::accept);
    connect(filtroEdit, &QLineEdit::textChanged, this, &BmiKineticsManagerDlg::applyTableFilter);
}

void BmiKineticsManagerDlg::copyRows()
{
    QtCopyPaste(this).doCopy(tableWidget, false);
}

// Rebuilds all cells of one row from the model. It serves both the full load and the refresh of a
// single row after the editor closes. The table takes ownership of the new items and deletes those
// they replace.
void BmiKineticsManagerDlg::fillRow(int row, const BmiKineticsModelPtr &model)
{
    // Keeps the table from sending its cell change signals while the row is being filled.
    const QSignalBlocker blocker(tableWidget);
    const QString description = model->descField(BmiKinetics::Description).toString();
    for (int c = 0; c < kColumnCount; ++c) {
        const QString text = c == kComponentsColumn ? QString::number(model->components().size())
                                                    : model->descField(c).toString();
        auto *item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (c == 0)
            item->setToolTip(tipText(description.isEmpty() ? tr("Sem descrição.") : description));
        else if (c != kComponentsColumn)
            item->setToolTip(tipText(text));
        tableWidget->setItem(row, c, item);
    }
}

// Reads the models again and refills the table, then restores the sort and the filter. It must run
// after each change to the project's list of models, since the other slots index m_models by table
// row.
void BmiKineticsManagerDlg::loadTable()
{
    const int before = m_models.size();
    m_models = BmiKinetics::allKinetics(m_project);
    tableWidget->setRowCount(m_models.size());
    for (int r = 0; r < m_models.size(); ++r)
        fillRow(r, m_models.at(r));
    // Scrolls down only if the list has grown: going from 3 to 4 models scrolls, going from 4 to 3
    // leaves the view where it is.
    if (m_models.size() > before)
        tableWidget->scrollToBottom();
    // The rows were just filled in the order of allKinetics, so the last chosen sort has to be
    // applied again; sortColumn also brings m_models into that order.
    if (m_sortColumn >= 0)
        sortColumn(m_sortColumn);
    // The hidden state belongs to the row position and not to its content, so it is worked out
    // anew for the refilled rows.
    applyTableFilter();
}

void BmiKineticsManagerDlg::tableSelectionChanged()
{
    const int selected = tableWidget->selectionModel()->selectedRows().size();
    removeBtn->setEnabled(selected > 0);
    viewBtn->setEnabled(selected == 1);
}

// Serves the button and the double click alike; the clicked cell is ignored and the first selected
// row is opened.
void BmiKineticsManagerDlg::viewKinetics()
{
    const QModelIndexList rows = tableWidget->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = rows.first().row();
    if (row < 0 || row >= m_models.size())
        return;
    // Keeps its own copy of the pointer, so the row is refilled from the model that was opened
    // even if m_models is reloaded while the editor runs.
    const BmiKineticsModelPtr model = m_models.at(row);
    BmiClipboardScope scope(m_clipboard);
    auto *editor = new BmiKineticsEditorDlg(model, m_project, m_dataManager, m_clipboard, this);
    BmiClipboardInterface target(editor);
    scope.exec(editor, &target);
    // The editor may have renamed the model or changed its components.
    if (row < tableWidget->rowCount())
        fillRow(row, model);
    applyTableFilter();
    // The editor is a child of this dialog; without the delete, each viewing would leave one more
    // editor alive until the dialog is destroyed.
    delete editor;
}

void BmiKineticsManagerDlg::createKinetics()
{
    static const QString base = tr("Nova cinética");
    const QStringList names = BmiKinetics::kineticsNames(m_project.staticCast<PdmBaseObject>());
    QString candidate = base;
    // Tries the plain name first, then numbered ones. If "Nova cinética" and "Nova cinética 1" are
    // taken, i = 1 gives a taken name and i = 2 gives "Nova cinética 2", which ends the loop.
    for (int i = 1; names.contains(candidate); ++i)
        candidate = QStringLiteral("%1 %2").arg(base).arg(i);
    auto *command = new BmiCommandKineticsAddDel(false, candidate, m_dataManager, m_project);
    // Connected before the push, so that a signal sent while the command first runs already
    // reaches loadTable.
    connect(command, &CommandBase::actionDone, this, &BmiKineticsManagerDlg::loadTable);
    bmiKineticsPushCreation(command, this);
}

void BmiKineticsManagerDlg::deleteKinetics()
{
    QList<int> rows;
    for (const QModelIndex &index : tableWidget->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    // No is the default button, so pressing Enter at once removes nothing.
    if (QMessageBox::question(this, tr("Remoção de cinética"),
                              tr("Tem certeza que deseja remover as cinéticas selecionadas?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::No)
        return;
    std::sort(rows.begin(), rows.end());
    // Groups the removals as children of one command, so that a single undo step covers the whole
    // selection.
    auto *parent = new CommandBase(tr("Remoção de cinéticas"));
    // Goes from the last row to the first: rows 1 and 4 give the removal of 4, then of 1. The
    // names are read before the push, while m_models still matches the selected rows.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int row = rows.at(i);
        if (row >= 0 && row < m_models.size())
            new BmiCommandKineticsAddDel(true, m_models.at(row)->name(), m_dataManager, m_project, parent);
    }
    // Connected on the group only, so the table does not reload for each removed model.
    connect(parent, &CommandBase::actionDone, this, &BmiKineticsManagerDlg::loadTable);
    PdmuUndoManager::instance()->pushCommand(parent);
    tableWidget->clearSelection();
}

// Sorts the table by one column and then puts m_models into the same order. It is called for a
// header click and again by loadTable, which passes the remembered column.
void BmiKineticsManagerDlg::sortColumn(int col)
{
    QHeaderView *header = tableWidget->horizontalHeader();
    // The header turns the order when its section is clicked; a reload keeps the order shown.
    const Qt::SortOrder order = header->sortIndicatorSection() == col ? header->sortIndicatorOrder()
                                                                       : Qt::AscendingOrder;
    tableWidget->sortItems(col, order);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(col, order);
    // sortItems moves only table items, so the models are looked up again by the name in column 0.
    // If the table now reads B, A while m_models holds A, B, the new list becomes B, A.
    QList<BmiKineticsModelPtr> sorted;
    for (int r = 0; r < tableWidget->rowCount(); ++r) {
        const QTableWidgetItem *item = tableWidget->item(r, 0);
        const QString name = item ? item->text() : QString();
        for (const BmiKineticsModelPtr &model : std::as_const(m_models))
            if (model->name() == name) {
                sorted << model;
                break;
            }
    }
    m_models = sorted;
    m_sortColumn = col;
    applyTableFilter();
}

void BmiKineticsManagerDlg::importFromLua()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Abrir arquivo de cinéticas"), QDir::homePath(),
                                     tr("Arquivos de cinéticas (*.lua);;Todos os arquivos (*.*)"));
    if (fileName.isEmpty())
        return;
    // One undo step: undone, the project is back at the state it was saved in, and it counts as
    // changed until the step is redone or saved.
    auto *step = new CommandBase(tr("Importação de cinéticas"));
    QString error;
    // The import adds its commands as children of step. On failure, deleting step deletes them
    // too, and nothing has reached the undo stack.
    if (!BmiKinetics::importFile(m_dataManager, m_project, fileName, &error,
                                 BmiKinetics::Models | BmiKinetics::Templates, step)) {
        delete step;
        QMessageBox::warning(this, tr("Erro..."), error.trimmed());
        loadTable();
        return;
    }
    // An import that gave no commands is dropped, so that no empty step appears in the undo list.
    if (step->childCount() == 0) {
        delete step;
        loadTable();
        return;
    }
    connect(step, &CommandBase::actionDone, this, &BmiKineticsManagerDlg::loadTable);
    PdmuUndoManager *manager = PdmuUndoManager::instance();
    manager->pushCommand(step);
    // A model whose group could not be made: the whole import is taken back, as without a step.
    for (int i = 0; i < step->childCount(); ++i) {
        const auto *add = dynamic_cast<const BmiCommandKineticsAddDel *>(step->child(i));
        // Only add commands that report themselves inert count as failed; other kinds of command
        // in the step are passed over.
        if (!add || !add->isInert())
            continue;
        // The text is built before the step is taken off the stack, because add belongs to step
        // and may be deleted with it.
        const QString text =
            QCoreApplication::translate("BmiKinetics", "Importação das cinéticas do arquivo %1:\nError ao criar o grupo de "
                                                       "cinética (%2)")
                .arg(QFileInfo(fileName).fileName(), add->errorText().trimmed());
        PdmuUndoStack *stack = manager->undoStack();
        // index() is the position of the next command to redo, so the last one done is just below
        // it: index 5 means command 4. It is undone only if it is still this step, and then
        // removed so that it cannot be redone.
        const int at = stack->index() - 1;
        if (at >= 0 && stack->command(at) == step) {
            stack->undo();
            stack->removeCommands({at});
        }
        // One failed model takes back the whole import, so the loop ends here; step must not be
        // used after its removal.
        QMessageBox::warning(this, tr("Erro..."), text);
        break;
    }
    loadTable();
}

void BmiKineticsManagerDlg::exportToLua()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Exportar arquivo de cinéticas"), QDir::homePath(),
                                                          tr("Arquivos de cinéticas (*.lua)"));
    if (fileName.isEmpty())
        return;
    QString error;
    if (!BmiKinetics::exportFile(m_project, fileName, &error))
        QMessageBox::warning(this, tr("Erro exportando biblioteca de cinéticas..."), error.trimmed());
    loadTable();
}

// Shows the rows in which at least one cell contains the filter text, in upper or lower case; an
// empty filter shows all rows. Hidden rows stay in the table, so row numbers still match m_models.
void BmiKineticsManagerDlg::applyTableFilter()
{
    const QString filter = filtroEdit->text();
    for (int r = 0; r < tableWidget->rowCount(); ++r) {
        bool shown = filter.isEmpty();
        // Stops at the first match. The hidden description and the component count are searched as
        // well, so "3" also finds a model with 3 components.
        for (int c = 0; c < kColumnCount && !shown; ++c) {
            const QTableWidgetItem *item = tableWidget->item(r, c);
            shown = item && item->text().contains(filter, Qt::CaseInsensitive);
        }
        tableWidget->setRowHidden(r, !shown);
    }
}
