/*
 * Shows the modeling table with its toolbar, status title and unit menu, and turns user actions
 * into undo commands. Each action checks the selection, builds one command, or a parent with one
 * child per cell or row, and pushes it only if there is something to undo. Changes in the group's
 * index or curve come back through pdmDataChanged, which reloads the model while the widget
 * follows the group. Without a group the constructor stops early and leaves model and view unset,
 * so most actions test them first.
 */
#include "displayViewerModelingTableWidget.h"

#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingTableModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSyncManager.h"
#include "pdmWell.h"
#include "pdmuUndoCommand.h"
#include "unit.h"
#include "unitMenu.h"

#include <QAction>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const int kModelingViewerTag = 2;

// Uses the same reader as the model, so the widget and the commands agree on which texts are
// numbers.
bool readCellNumber(const QString &text, double *value)
{
    return DisplayViewerModelingStratiTableModel::readNumber(text, value);
}

} // namespace

DisplayViewerModelingTableView::DisplayViewerModelingTableView(DisplayViewerModelingTableModel *model, QWidget *parent)
    : DisplayViewerModelingTableBaseView(model, parent)
{
}

// The model must exist before the view and the actions that use it, and the status title before it
// is placed in the layout. Signals are connected late, once there is a complete table to refresh.
DisplayViewerModelingTableWidget::DisplayViewerModelingTableWidget(const PdmSharedProject &project,
                                                                   PdmDataManager *dataManager,
                                                                   PdmSyncManager *syncManager, const QString &title,
                                                                   const PdmSharedCurveGroup &group, QWidget *parent,
                                                                   Qt::WindowFlags flags)
    : DisplayViewerModelingTableBaseWidget(parent, flags)
{
    // Nothing is created for a null group, neither model, view nor layout.
    if (!group)
        return;
    m_project = project;
    m_dataManager = dataManager;
    m_syncManager = syncManager;
    m_group = group;
    auto *model = new DisplayViewerModelingTableModel(dataManager, group, this);
    m_model = model;
    tellRefusals();
    m_view = new DisplayViewerModelingTableView(model, this);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Single cells can be selected, so a selected cell does not by itself make a selected row;
    // addEntry and removeEntry rely on that difference.
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);

    setUpToolBar(QStringLiteral("tableDisplayMenu"), tr("Visualizador tabular de modelagem"),
                 QStringLiteral("tableDisplayToolBar"));
    connect(addTableAction(tr("Adicionar Linha"), "displayViewerStratiTableRowAdd"), &QAction::triggered, this,
            &DisplayViewerModelingTableWidget::addEntry);
    connect(addTableAction(tr("Remover Linha"), "displayViewerStratiTableRowRemove"), &QAction::triggered, this,
            &DisplayViewerModelingTableWidget::removeEntry);
    addViewerSeparator();
    connect(addTableAction(tr("Classificar Tabela (ordem crecente)"), "displayViewerStratiTableSortAscending"),
            &QAction::triggered, this, &DisplayViewerModelingTableWidget::sortTable);
    setUpMenus();
    applyReadOnlyRule();

    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QString name = modelName();
    const PdmSharedWell well = m_group->well();
    // With a well the title reads as title - well::model, without one as title - model.
    setUpStatus(well ? tr("%1 - %2::%3").arg(title, well->name(), name) : tr("%1 - %2").arg(title, name));
    m_statusTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_statusTitle);
    layout->addWidget(m_statusBox);
    layout->addWidget(m_view);
    updateTableState(false);

    // Run once directly for the initial group; later changes arrive through the sync manager
    // connected below.
    syncedContextChanged(m_group);
    if (m_project) {
        connect(m_project.data(), &PdmProject::curveGroupRemoved, this,
                &DisplayViewerModelingTableWidget::groupRemovedFromProject);
        connect(m_project.data(), &PdmProject::curveGroupAdded, this,
                &DisplayViewerModelingTableWidget::groupAddedToProject);
    }
    // Index and curve report separately, and either one is enough to reload both columns.
    connect(m_group.data(), &PdmCurveGroup::indexDataChanged, this, &DisplayViewerModelingTableWidget::pdmDataChanged);
    connect(m_group.data(), &PdmCurveGroup::curveDataChanged, this, &DisplayViewerModelingTableWidget::pdmDataChanged);
    // The signal also carries the value, which is dropped here because groupAttrChanged needs only
    // the name.
    connect(m_group.data(), &PdmObject::objectAttributeAdded, this,
            [this](const QString &attribute, const QVariant &) { groupAttrChanged(attribute); });
    connect(m_group.data(), &PdmObject::objectAttributeRemoved, this, &DisplayViewerModelingTableWidget::groupAttrChanged);
    if (m_syncManager)
        connect(m_syncManager.data(), qOverload<PdmSharedCurveGroup>(&PdmSyncManager::syncedContextChanged), this,
                &DisplayViewerModelingTableWidget::syncedContextChanged);
    updateDisplayNames();
    updateStatusTitle();
}

DisplayViewerModelingTableWidget::~DisplayViewerModelingTableWidget() = default;

// The static cast holds because the constructor stores no other type in m_model. The result is
// null when the widget was built without a group.
DisplayViewerModelingTableModel *DisplayViewerModelingTableWidget::tableModel() const
{
    return static_cast<DisplayViewerModelingTableModel *>(m_model);
}

DisplayViewerModelingTableView *DisplayViewerModelingTableWidget::tableView() const
{
    return static_cast<DisplayViewerModelingTableView *>(m_view);
}

UnitMenu *DisplayViewerModelingTableWidget::unitMenu() const
{
    return m_unitMenu;
}

// Reads the name from a group attribute each time, so a change there shows up at the next refresh.
// It is empty without a group.
QString DisplayViewerModelingTableWidget::modelName() const
{
    return m_group ? m_group->objectAttribute(QStringLiteral("Modeling::ModelName")).toString() : QString();
}

// A missing status title marks a widget built without a group; its names and tip are then empty,
// and the signal is still emitted.
void DisplayViewerModelingTableWidget::updateDisplayNames()
{
    setClassNameProperty(QStringLiteral("DisplayViewerModelingTableWidget"));
    const QString name = m_statusTitle ? modelName() : QString();
    setSoloProperty(name);
    setSharedProperty(name);
    setTipProperty(m_statusTitle ? m_statusTitle->text() : QString());
    emit updateDisplayName(this);
}

// Called with false after loading from the group, where the cells have just been read from it.
void DisplayViewerModelingTableWidget::updateTableState(bool write)
{
    showTableState(write, tr("Tabela partialmente incompleta/inconsistente."));
}

// The overload without arguments is the one that undo commands reach by name, and it asks for a
// write because the cells have changed.
void DisplayViewerModelingTableWidget::updateTableState()
{
    updateTableState(true);
}

// Inserts above the selected row, or at the end when no row is selected. With several rows
// selected the position would be unclear, so nothing happens.
void DisplayViewerModelingTableWidget::addEntry()
{
    if (!m_model || !m_view)
        return;
    // Qt returns only rows in which every column is selected, so one selected cell counts as no
    // row and the new row goes to the end.
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    if (rows.size() > 1)
        return;
    const int at = rows.size() == 1 ? rows.first().row() : m_model->rowCount();
    push(new TableAddRemRowCommand(false, tableModel(), at, 1, nullptr, this, kModelingViewerTag));
}

// Removes all fully selected rows in one undo step.
void DisplayViewerModelingTableWidget::removeEntry()
{
    if (!m_model || !m_view || m_model->rowCount() == 0)
        return;
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows(0))
        rows << index.row();
    // Removal must go from the bottom up, because each child command deletes its row as soon as it
    // is built. For rows 2 and 5, deleting 2 first would move row 5 to 4 and the wrong row would
    // go next.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    auto *parent = new TableCommand(tr("Remoção de linhas na tabela de modelagem"), nullptr, this, kModelingViewerTag);
    for (int row : rows)
        new TableAddRemRowCommand(true, tableModel(), row, 1, parent);
    // With no children the parent was never handed to the undo stack, so it is deleted here and no
    // empty undo step appears.
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
}

// Pushes a sort only if the index column is out of order, which avoids an undo step that changes
// nothing. Unreadable index cells count as -99999.
void DisplayViewerModelingTableWidget::sortTable()
{
    if (!m_model || m_model->rowCount() <= 1)
        return;
    QList<std::pair<double, int>> keys;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        double value = 0;
        keys.append({readCellNumber(m_model->cell(r, 0), &value) ? value : -99999.0, r});
    }
    QList<std::pair<double, int>> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    bool ordered = true;
    // Only the keys are compared. Keys 1, 2, 2, 3 count as ordered whatever their curve values,
    // while 3, 1, 2 differs from 1, 2, 3 at the first position and leads to a sort.
    for (int r = 0; r < keys.size() && ordered; ++r)
        ordered = sorted.at(r).first == keys.at(r).first;
    if (!ordered)
        push(new TableSortCommand(tableModel(), nullptr, this, kModelingViewerTag));
}

// Delete and Backspace clear the selected cells as one undo step. Other keys, and all keys when
// there is no table, go on to the base class.
void DisplayViewerModelingTableWidget::keyPressEvent(QKeyEvent *event)
{
    if (!m_model || !m_view || (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace)) {
        DisplayViewerWidget::keyPressEvent(event);
        return;
    }
    auto *parent = new TableCommand(tr("Remoção de valor nas células da tabela de modelagem"), nullptr, this, kModelingViewerTag);
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        // Cells that are already empty get no command, so pressing Delete on blanks leaves no undo
        // step.
        if (!m_model->cell(index.row(), index.column()).isEmpty())
            new TableEditCommand(tableModel(), index, QString(), Qt::EditRole, parent);
    }
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
    // Accepted even when nothing was cleared, so the key does not travel on to a parent widget.
    event->accept();
}

// Asks for a value and writes it to all selected cells as one undo step. The argument is ignored;
// the text comes from the dialog.
void DisplayViewerModelingTableWidget::setValueAndCopyToSelection(const QString &)
{
    if (!m_model || !m_view)
        return;
    bool ok = false;
    const QString newText =
        QInputDialog::getText(this, tr("Alterar valor"), tr("Novo valor:"), QLineEdit::Normal, QString(), &ok);
    // Cancelling must be told apart from confirming an empty text, since the latter clears the
    // selected cells.
    if (!ok)
        return;
    double typed = 0;
    // Checked once before the loop, so a bad text gives one warning and not one for each cell.
    if (!newText.isEmpty() && !readCellNumber(newText, &typed)) {
        warnRefused(tr("O valor \"%1\" não é um número.").arg(newText));
        return;
    }
    auto *parent = new TableCommand(tr("Edição múltipla de valor nas células da tabela genérica"), nullptr, this,
                                    kModelingViewerTag);
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        // The rounded display text serves only to tell whether the cell shows anything. A cell
        // kept as 1234.5678 shows 1234.57, and typing 1234.57 must still count as a change.
        const QString oldText = index.data(Qt::DisplayRole).toString();
        if (newText.isEmpty()) {
            if (oldText.isEmpty())
                continue;
        } else {
            double newNumber = 0;
            double oldNumber = 0;
            if (!readCellNumber(newText, &newNumber))
                continue;
            // Compared with the kept value, not its rounded display.
            if (!oldText.isEmpty() && readCellNumber(m_model->cell(index.row(), index.column()), &oldNumber)
                && newNumber == oldNumber)
                continue;
        }
        new TableEditCommand(tableModel(), index, newText, Qt::EditRole, parent);
    }
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
}

// Fills the unit menu with the storage unit, the default unit of the semantic and the unit now
// shown in the column. Returns false, leaving the menu as it was, for other columns or data that
// is not numeric.
bool DisplayViewerModelingTableWidget::prepareUnitMenu(int column)
{
    if (column != 0 && column != 1)
        return false;
    Unit storage;
    PdmSharedSemantic semantic;
    if (column == 0) {
        auto *index = qobject_cast<PdmNumericIndex *>(tableModel()->tableIndex().data());
        if (!index)
            return false;
        storage = index->unit();
        semantic = index->semantic();
    } else {
        auto *curve = qobject_cast<PdmNumericCurve *>(tableModel()->tableCurve().data());
        if (!curve)
            return false;
        storage = curve->unit();
        semantic = curve->semantic();
    }
    // A missing semantic gives an empty unit as the default and does not block the menu.
    m_unitMenu->setUnits(storage, semantic ? semantic->defaultUnit() : Unit(), m_model->columnUnit(column));
    return true;
}

// The returned command has converted nothing yet; the column changes when the command is run.
PdmuUndoCommand *DisplayViewerModelingTableWidget::unitCommand(int column, const Unit &from, const Unit &to)
{
    return new TableUnitCommand(tableModel(), column, from, to, nullptr, this, kModelingViewerTag);
}

const char *DisplayViewerModelingTableWidget::stateSlot() const
{
    return SLOT(updateTableState());
}

bool DisplayViewerModelingTableWidget::hasBaseRow() const
{
    return false;
}

// Reloads the table after the group's data changed, unless m_follow is off. The reload replaces
// every cell text, including edits not yet stored.
void DisplayViewerModelingTableWidget::pdmDataChanged()
{
    if (!m_group || !m_follow || !m_model)
        return;
    // Called by name through the meta-object, which needs no cast from the base model pointer. The
    // direct connection makes it finish before the state is refreshed, so the new cells are the
    // ones judged.
    QMetaObject::invokeMethod(m_model, "loadData", Qt::DirectConnection);
    updateTableState(false);
}

void DisplayViewerModelingTableWidget::groupAttrChanged(const QString &name)
{
    groupAttributeChanged(name);
}

// Invalidates the viewer only if the removed well is the one the group belongs to. Names and title
// are refreshed in either case.
void DisplayViewerModelingTableWidget::wellRemovedFromProject(const PdmWellHandle &well)
{
    if (m_group && m_group->well() && well.data() == m_group->well())
        invalidateViewer();
    updateDisplayNames();
    updateStatusTitle();
}

