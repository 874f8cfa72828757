/*
 * Shows one curve group as an editable table with a status box telling whether its data can be
 * saved. Edits made here become commands that go through push; each finished command calls
 * updateTableState, which validates the table, writes it to the group if valid and refreshes the
 * box. Changes made to the group elsewhere arrive at pdmDataChanged, which reloads the model
 * unless m_follow marks them as this widget's own write. When the group or its well leaves the
 * project, invalidateViewer removes the view and labels, which is why methods test their pointers
 * first.
 */
#include "displayViewerModelingTableWidget.h"

#include "bmiModel.h"
#include "bmiSynchronizeInputDlg.h"
#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingStratiTableWidget.h"
#include "displayViewerModelingTableModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSyncManager.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "qtCopyPaste.h"
#include "unit.h"
#include "unitMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Passed with each top-level command created here; child commands are created without it.
const int kModelingViewerTag = 2;

// Uses the parser of the stratigraphic table model, so sorting and multiple edits here accept the
// same number formats as that table.
bool readCellNumber(const QString &text, double *value)
{
    return DisplayViewerModelingStratiTableModel::readNumber(text, value);
}

} // namespace

DisplayViewerModelingTableView::DisplayViewerModelingTableView(DisplayViewerModelingTableModel *model, QWidget *parent)
    : QTableView(parent)
{
    setModel(model);
}

void DisplayViewerModelingTableView::keyPressEvent(QKeyEvent *event)
{
    // The helper gets the key first, and only what it declines reaches the normal table handling.
    if (!bmiTableMoveDownOnReturn(this, event))
        QTableView::keyPressEvent(event);
}

DisplayViewerModelingTableWidget::DisplayViewerModelingTableWidget(const PdmSharedProject &project,
                                                                   PdmDataManager *dataManager,
                                                                   PdmSyncManager *syncManager, const QString &title,
                                                                   const PdmSharedCurveGroup &group, QWidget *parent,
                                                                   Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags)
{
    // Without a group nothing below is built, so the model and view do not exist and later calls
    // return early.
    if (!group)
        return;
    m_project = project;
    m_dataManager = dataManager;
    m_syncManager = syncManager;
    m_group = group;
    m_model = new DisplayViewerModelingTableModel(dataManager, group, this);
    m_view = new DisplayViewerModelingTableView(m_model, this);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);

    menu()->setObjectName(QStringLiteral("tableDisplayMenu"));
    auto *bar = new QToolBar(tr("Visualizador tabular de modelagem"), this);
    bar->setObjectName(QStringLiteral("tableDisplayToolBar"));
    setToolBar(bar);
    // Each action is registered twice: with the viewer base, and in m_actions, the list
    // viewerActions returns. Separators are not part of that list.
    const auto addAction = [this](const QString &text, const char *icon, void (DisplayViewerModelingTableWidget::*slot)()) {
        auto *action = new QAction(QIcon(QStringLiteral(":/StratiTable/displayViewer_icons/%1.png").arg(QLatin1String(icon))),
                                   text, this);
        connect(action, &QAction::triggered, this, slot);
        addViewerAction(action);
        m_actions.append(action);
    };
    addAction(tr("Adicionar Linha"), "displayViewerStratiTableRowAdd", &DisplayViewerModelingTableWidget::addEntry);
    addAction(tr("Remover Linha"), "displayViewerStratiTableRowRemove", &DisplayViewerModelingTableWidget::removeEntry);
    addViewerSeparator();
    addAction(tr("Classificar Tabela (ordem crecente)"), "displayViewerStratiTableSortAscending",
              &DisplayViewerModelingTableWidget::sortTable);

    m_unitSubMenu = new QMenu(tr("Unidade"), this);
    // The units are empty at first because they depend on the clicked column; popupUnit fills them
    // in before each display.
    m_unitMenu = new UnitMenu(m_unitSubMenu, Unit(), Unit(), Unit());
    connect(m_unitMenu, &UnitMenu::unitChanged, this, &DisplayViewerModelingTableWidget::changeUnit);
    m_view->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &DisplayViewerModelingTableWidget::popupUnit);

    m_contextMenu = new QMenu(this);
    m_changeValueAction = m_contextMenu->addAction(
        QIcon(QStringLiteral(":/StratiTable/displayViewer_icons/displayViewerStratiTableSetMultiValues.png")),
        tr("Alterar o valor"));
    // The slot ignores the cell text it is given and works on the selection as it stands when the
    // action fires.
    connect(m_changeValueAction, &QAction::triggered, this, [this] { setValueAndCopyToSelection(m_contextCell); });
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &DisplayViewerModelingTableWidget::showContextMenu);
    // Called only now because it locks the model, the toolbar and the view's headers, which must
    // all exist.
    applyReadOnlyRule();

    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QString name = modelName();
    const PdmSharedWell well = m_group->well();
    m_statusTitle = new QLabel(well ? tr("%1 - %2::%3").arg(title, well->name(), name) : tr("%1 - %2").arg(title, name),
                               this);
    // Titles are plain text: names never become markup.
    m_statusTitle->setTextFormat(Qt::PlainText);
    QFont bold = m_statusTitle->font();
    bold.setWeight(QFont::Bold);
    m_statusTitle->setFont(bold);
    m_statusTitle->setAlignment(Qt::AlignCenter);
    m_statusTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    m_statusBox = new QTextEdit(this);
    m_statusBox->setReadOnly(true);
    // Room for three text lines, the frame on both edges and 8 extra pixels: with a line spacing
    // of 16 and a frame width of 1 this gives 48 + 2 + 8 = 58.
    m_statusBox->setFixedHeight(3 * m_statusBox->fontMetrics().lineSpacing() + 2 * m_statusBox->frameWidth() + 8);
    m_statusBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_statusBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_statusTitle);
    layout->addWidget(m_statusBox);
    layout->addWidget(m_view);
    // Only checks and reports: opening the viewer must not write to the group.
    updateTableState(false);

    // Called by hand once, so warnings that already exist show up without waiting for the next
    // signal.
    syncedContextChanged(m_group);
    if (m_project) {
        connect(m_project.data(), &PdmProject::curveGroupRemoved, this,
                &DisplayViewerModelingTableWidget::groupRemovedFromProject);
        connect(m_project.data(), &PdmProject::curveGroupAdded, this,
                &DisplayViewerModelingTableWidget::groupAddedToProject);
    }
    connect(m_group.data(), &PdmCurveGroup::indexDataChanged, this, &DisplayViewerModelingTableWidget::pdmDataChanged);
    connect(m_group.data(), &PdmCurveGroup::curveDataChanged, this, &DisplayViewerModelingTableWidget::pdmDataChanged);
    // The signal also carries the attribute's value, which the slot does not take, so the lambda
    // drops it.
    connect(m_group.data(), &PdmObject::objectAttributeAdded, this,
            [this](const QString &attribute, const QVariant &) { groupAttrChanged(attribute); });
    connect(m_group.data(), &PdmObject::objectAttributeRemoved, this, &DisplayViewerModelingTableWidget::groupAttrChanged);
    if (m_syncManager)
        connect(m_syncManager.data(), qOverload<PdmSharedCurveGroup>(&PdmSyncManager::syncedContextChanged), this,
                &DisplayViewerModelingTableWidget::syncedContextChanged);
    // The order matters: the tip is taken from the label while it still holds the text composed
    // above, and only then does updateStatusTitle replace that text.
    updateDisplayNames();
    updateStatusTitle();
}

DisplayViewerModelingTableWidget::~DisplayViewerModelingTableWidget()
{
    // No command of this table may outlive it on the stack.
    PdmuUndoManager::instance()->removeCommands(this, -1);
}

bool DisplayViewerModelingTableWidget::canCut() const
{
    // The first cell stands for the whole table: if it is not enabled, neither cut nor paste is
    // offered. canCopy does not ask this, so a table that refuses changes can still be copied.
    return m_group && m_model && (m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEnabled);
}

bool DisplayViewerModelingTableWidget::canCopy() const
{
    return m_group && m_model;
}

bool DisplayViewerModelingTableWidget::canPaste() const
{
    return canCut();
}

DisplayViewerModelingTableModel *DisplayViewerModelingTableWidget::tableModel() const
{
    return m_model;
}

DisplayViewerModelingTableView *DisplayViewerModelingTableWidget::tableView() const
{
    return m_view;
}

QString DisplayViewerModelingTableWidget::statusHtml() const
{
    // Returns the HTML exactly as it was built. It is kept in a property because QTextEdit::toHtml
    // would return its own regenerated markup instead.
    return m_statusBox ? m_statusBox->property("zornaStatusHtml").toString() : QString();
}

QString DisplayViewerModelingTableWidget::statusTitle() const
{
    return m_statusTitle ? m_statusTitle->text() : QString();
}

QList<QAction *> DisplayViewerModelingTableWidget::viewerActions() const
{
    return m_actions;
}

UnitMenu *DisplayViewerModelingTableWidget::unitMenu() const
{
    return m_unitMenu;
}

QString DisplayViewerModelingTableWidget::modelName() const
{
    return m_group ? m_group->objectAttribute(QStringLiteral("Modeling::ModelName")).toString() : QString();
}

void DisplayViewerModelingTableWidget::push(TableCommand *command)
{
    // Connected before the push, so that a signal sent while the command is being pushed is not
    // missed. The string-based form selects the updateTableState overload without arguments, and
    // UniqueConnection keeps a command from being connected twice.
    connect(command, SIGNAL(actionDone()), this, SLOT(updateTableState()), Qt::UniqueConnection);
    PdmuUndoManager::instance()->pushCommand(command);
}

void DisplayViewerModelingTableWidget::applyReadOnlyRule()
{
    if (!m_model)
        return;
    // A group that has a master is locked here: the model becomes read-only, and disabling the
    // toolbar and headers also blocks the row, sort and unit actions. The rule runs again whenever
    // groups come or go or the master attribute changes.
    const bool locked = bmiHasMaster(m_project, m_group.data());
    m_model->setReadOnly(locked);
    if (toolBar())
        toolBar()->setEnabled(!locked);
    if (m_view) {
        m_view->horizontalHeader()->setEnabled(!locked);
        m_view->verticalHeader()->setEnabled(!locked);
    }
}

void DisplayViewerModelingTableWidget::updateDisplayNames()
{
    setClassNameProperty(QStringLiteral("DisplayViewerModelingTableWidget"));
    // A missing title label marks an invalidated viewer, whose name and tip become empty. The
    // signal is sent in that case too, so listeners can update.
    const QString name = m_statusTitle ? modelName() : QString();
    setSoloProperty(name);
    setSharedProperty(name);
    setTipProperty(m_statusTitle ? m_statusTitle->text() : QString());
    emit updateDisplayName(this);
}

void DisplayViewerModelingTableWidget::updateStatusTitle()
{
    if (!m_group || !m_statusTitle)
        return;
    QString title = bmiModelName(m_group.data());
    const QString sync = bmiSynchronizationText(m_project, {m_group});
    // The synchronisation text follows the model name in parentheses, and is left out when there
    // is none.
    if (!sync.isEmpty())
        title += QStringLiteral(" (%1)").arg(sync);
    m_statusTitle->setText(title);
}

// Ends in one of three states: 0 for a complete table, 1 for a valid one that is incomplete or
// inconsistent, 2 for an invalid one. Only validity decides on writing, so a table in state 1 is
// still saved to the group, while one in state 2 leaves the group as it was.
void DisplayViewerModelingTableWidget::updateTableState(bool write)
{
    if (!m_model || !m_statusBox)
        return;
    QString message;
    QStringList lines;
    int state = 0;
    if (m_model->validateTable(message, true)) {
        if (write) {
            // Writing makes the group emit its data signals. With m_follow off, pdmDataChanged
            // ignores them; otherwise it would reload the model in the middle of its own write.
            m_follow = false;
            m_model->pdmWrite();
            m_follow = true;
        }
        // Consistency is checked only once completeness has passed, so the message comes from the
        // first check that failed.
        if (m_model->checkCompleteness(message, true) && m_model->checkConsistency(message, true)) {
            lines << tr("Tabela completa!");
        } else {
            lines << tr("Tabela partialmente incompleta/inconsistente.") << message;
            state = 1;
        }
    } else {
        lines << tr("Tabela invalida para o salvamento...") << message;
        state = 2;
    }
    const QString html = bmiTableStatusHtml(lines, state);
    m_statusBox->setProperty("zornaStatusHtml", html);
    m_statusBox->setHtml(html);
}

void DisplayViewerModelingTableWidget::updateTableState()
{
    // This overload is the slot for finished commands: the table has changed, so writing is on.
    updateTableState(true);
}

void DisplayViewerModelingTableWidget::addEntry()
{
    if (!m_model || !m_view)
        return;
    // selectedRows lists only rows selected across all columns. One such row gives the insertion
    // position; with none, a table of 5 rows gets the new row at position 5, its end. Several
    // selected rows leave the position ambiguous, and nothing is added.
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    if (rows.size() > 1)
        return;
    const int at = rows.size() == 1 ? rows.first().row() : m_model->rowCount();
    push(new TableAddRemRowCommand(false, m_model, at, 1, nullptr, this, kModelingViewerTag));
}

void DisplayViewerModelingTableWidget::removeEntry()
{
    if (!m_model || !m_view || m_model->rowCount() == 0)
        return;
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows(0))
        rows << index.row();
    // Rows are removed from the bottom up so the remaining numbers stay valid. For rows 1 and 3,
    // removing 1 first would move the old row 3 to position 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    auto *parent = new TableCommand(tr("Remoção de linhas na tabela de modelagem"), nullptr, this, kModelingViewerTag);
    for (int row : rows)
        new TableAddRemRowCommand(true, m_model, row, 1, parent);
    // The parent is empty when no full row was selected, and is then dropped without reaching the
    // undo stack.
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
}

void DisplayViewerModelingTableWidget::sortTable()
{
    if (!m_model || m_model->rowCount() <= 1)
        return;
    QList<std::pair<double, int>> keys;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        double value = 0;
        // A cell that cannot be read as a number gets the key -99999.0, which places it ahead of
        // every larger value.
        keys.append({readCellNumber(m_model->cell(r, 0), &value) ? value : -99999.0, r});
    }
    QList<std::pair<double, int>> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    bool ordered = true;
    // Compares keys, not row numbers, so equal values count as ordered. Keys 5, 5, 10 need no
    // command, while 10, 5, 20 differ from 5, 10, 20 at the first row and do. This sorted list
    // serves only the test; the command receives just the model.
    for (int r = 0; r < keys.size() && ordered; ++r)
        ordered = sorted.at(r).first == keys.at(r).first;
    if (!ordered)
        push(new TableSortCommand(m_model, nullptr, this, kModelingViewerTag));
}

void DisplayViewerModelingTableWidget::copyHandler()
{
    if (!m_model || !m_view)
        return;
    // The second argument is false for a copy and true for a cut, as in cutHandler.
    QtCopyPaste(m_model).doCopy(m_view, false);
}

void DisplayViewerModelingTableWidget::cutHandler()
{
    if (!m_model || !m_view)
        return;
    // Begin and end must stay paired, so the missing-selection case is a branch that also reaches
    // the end call, not an early return.
    m_model->beginTableEdition();
    if (m_view->selectionModel()->currentIndex().isValid()) {
        QtCopyPaste(m_model).doCopy(m_view, true);
    } else {
        QMessageBox::warning(this, tr("Aviso..."),
                             tr("Não é possível recortar os dados da tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula"),
                             QMessageBox::Ok);
    }
    m_model->endTableEdition();
}

void DisplayViewerModelingTableWidget::pasteHandler()
{
    if (!m_model || !m_view)
        return;
    // Every path out of this method from here on must call endTableEdition, including the two
    // early returns below.
    m_model->beginTableEdition();
    QModelIndex current = m_view->selectionModel()->currentIndex();
    QString message;
    if (!current.isValid()) {
        // With rows present the user has to choose where to paste. An empty table has no cell to
        // choose, so rows are first created to fit the clipboard text.
        if (m_model->rowCount() > 0) {
            QMessageBox::warning(this, tr("Aviso..."),
                                 tr("Não é possível colar os dados na tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula"),
                                 QMessageBox::Ok);
            m_model->endTableEdition();
            return;
        }
        const QString text = QApplication::clipboard()->text();
        if (text.isEmpty()) {
            m_model->endTableEdition();
            return;
        }
        int rows = 0;
        int columns = 0;
        QtBaseModel::getNeededSpace(rows, columns, text);
        // One clipboard line is one row here: the table has no base row.
        m_model->canAddRows(this, current, rows, message);
        // The first cell becomes current because the paste below needs a starting cell, which an
        // empty table could not provide.
        current = m_model->index(0, 0);
        m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    }
    // The check fills in the message, which is then shown as the reason for a refusal.
    if (m_model->canPasteData(this, current, message, false, false))
        QtCopyPaste(m_model).doPaste(m_view);
    else
        QMessageBox::warning(this, tr("Aviso..."), message, QMessageBox::Ok);
    m_model->endTableEdition();
}

void DisplayViewerModelingTableWidget::keyPressEvent(QKeyEvent *event)
{
    // Only Delete and Backspace clear cells here; other keys, or a viewer without a table, go to
    // the base class.
    if (!m_model || !m_view || (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace)) {
        DisplayViewerWidget::keyPressEvent(event);
        return;
    }
    auto *parent = new TableCommand(tr("Remoção de valor nas celulas da tabela de modelagem"), nullptr, this, kModelingViewerTag);
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        // Cells that are already empty get no command, so clearing a blank selection leaves no
        // undo step.
        if (!m_model->cell(index.row(), index.column()).isEmpty())
            new TableEditCommand(m_model, index, QString(), Qt::EditRole, parent);
    }
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
    // Accepted even if nothing was cleared, so the key does not travel on to a parent widget.
    event->accept();
}

void DisplayViewerModelingTableWidget::showContextMenu(const QPoint &position)
{
    if (!m_model || !m_view)
        return;
    const QModelIndex at = m_view->indexAt(position);
    // Kept as "row:column", for example "2:1". A click outside the cells gives "-1:-1", and the
    // menu still opens if there is a selection.
    m_contextCell = QStringLiteral("%1:%2").arg(at.row()).arg(at.column());
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    bool oneColumn = true;
    for (const QModelIndex &index : selected)
        oneColumn = oneColumn && index.column() == selected.first().column();
    // One value is offered only for cells of a single column, and the first selected cell decides
    // for all of them whether editing is possible.
    m_changeValueAction->setEnabled(oneColumn && (m_model->flags(selected.first()) & Qt::ItemIsEditable));
    // For a scrolling view the requested position is relative to the viewport, so mapping it
    // through the view itself would shift the menu by the size of the headers.
    m_contextMenu->popup(m_view->viewport()->mapToGlobal(position));
}

void DisplayViewerModelingTableWidget::setValueAndCopyToSelection(const QString &)
{
    if (!m_model || !m_view)
        return;
    bool ok = false;
    const QString newText =
        QInputDialog::getText(this, tr("Alterar valor"), tr("Novo valor:"), QLineEdit::Normal, QString(), &ok);
    // The flag separates cancelling from confirming an empty text, which clears the selected
    // cells.
    if (!ok)
        return;
    auto *parent = new TableCommand(tr("Edição multipla de valor nas celulas da tabela genérica"), nullptr, this,
                                    kModelingViewerTag);
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        const QString oldText = index.data(Qt::DisplayRole).toString();
        // Cells whose value would not change are skipped. If the text is not a number, every cell
        // is skipped and no command is pushed. A kept value of 1.2345 displayed as 1.23 still gets
        // an edit when 1.23 is typed, because the two numbers differ.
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
        new TableEditCommand(m_model, index, newText, Qt::EditRole, parent);
    }
    if (parent->childCount() > 0)
        push(parent);
    else
        delete parent;
}

void DisplayViewerModelingTableWidget::popupUnit(const QPoint &position)
{
    if (!m_model || !m_view)
        return;
    const int column = m_view->horizontalHeader()->logicalIndexAt(position);
    if (column < 0)
        return;
    QItemSelectionModel *selection = m_view->selectionModel();
    // Clicking an unselected column selects it alone, while clicking a selected one keeps the
    // other selected cells. If those lie in other columns, the test below finds more than one
    // column and shows no menu. A table without rows has no selected cells, so it shows none
    // either.
    if (!selection->isColumnSelected(column, QModelIndex()))
        m_view->selectColumn(column);
    else
        selection->select(m_model->index(0, column), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    QSet<int> columns;
    for (const QModelIndex &index : selection->selectedIndexes())
        columns.insert(index.column());
    if (columns.size() != 1 || (column != 0 && column != 1))
        return;
    Unit storage;
    PdmSharedSemantic semantic;
    // Column 0 takes its unit from the index and column 1 from the curve. If the object is not
    // numeric the cast gives null and no menu appears.
    if (column == 0) {
        auto *index = qobject_cast<PdmNumericIndex *>(m_model->tableIndex().data());
        if (!index)
            return;
        storage = index->unit();
        semantic = index->semantic();
    } else {
        auto *curve = qobject_cast<PdmNumericCurve *>(m_model->tableCurve().data());
        if (!curve)
            return;
        storage = curve->unit();
        semantic = curve->semantic();
    }
    m_unitMenu->setUnits(storage, semantic ? semantic->defaultUnit() : Unit(), m_model->columnUnit(column));
    // unitChanged carries only the unit, so the column is remembered here for changeUnit.
    m_unitColumn = column;
    if (!m_unitMenu->isEmpty())
        m_unitSubMenu->popup(QCursor::pos());
}

void DisplayViewerModelingTableWidget::changeUnit(const Unit &unit)
{
    if (!m_model || m_unitColumn < 0)
        return;
    const Unit current = m_model->columnUnit(m_unitColumn);
    // Units with the same symbol count as equal, so choosing the current one again adds no undo
    // step.
    if (current == unit || current.symbol() == unit.symbol())
        return;
    push(new TableUnitCommand(m_model, m_unitColumn, current, unit, nullptr, this, kModelingViewerTag));
    m_view->horizontalHeader()->viewport()->update();
}

void DisplayViewerModelingTableWidget::pdmDataChanged()
{
    if (!m_group || !m_follow || !m_model)
        return;
    // Called by name, so loadData must remain known to Qt's meta-object system. The direct
    // connection makes the reload finish before the state is checked.
    QMetaObject::invokeMethod(m_model, "loadData", Qt::DirectConnection);
    // The data has just come from the group, so it is checked but not written back.
    updateTableState(false);
}

void DisplayViewerModelingTableWidget::groupAttrChanged(const QString &name)
{
    // The title's synchronisation text and the lock both depend on the master, so this attribute
    // refreshes both; others are ignored.
    if (m_group && name == QLatin1String("Modeling::MasterId")) {
        updateStatusTitle();
        applyReadOnlyRule();
    }
}

void DisplayViewerModelingTableWidget::syncedContextChanged(PdmSharedCurveGroup group)
{
    // The signal is sent for other groups as well; those are ignored.
    if (!m_group || group != m_group)
        return;
    // With no manager or no warnings the joined text is empty, which clears an earlier warning.
    // Several warnings are put on separate lines.
    const QStringList messages = m_syncManager ? m_syncManager->groupSyncWarnings(m_group, false) : QStringList();
    setProperty("displayWarning", messages.join(QLatin1Char('\n')));
    emit updateDisplayStatus(this);
}

void DisplayViewerModelingTableWidget::groupRemovedFromProject(const PdmCurveGroupHandle &group)
{
    if (m_group) {
        // The removal of another group may take away this group's master, so the lock is worked
        // out again.
        if (group.data() == m_group)
            invalidateViewer();
        else
            applyReadOnlyRule();
    }
    // After an invalidation this clears the displayed names, while updateStatusTitle returns at
    // once because the group is gone.
    updateDisplayNames();
    updateStatusTitle();
}

void DisplayViewerModelingTableWidget::groupAddedToProject(const PdmCurveGroupHandle &)
{
    // The added group may be this group's master, so the lock is checked again.
    if (m_group)
        applyReadOnlyRule();
}

void DisplayViewerModelingTableWidget::wellRemovedFromProject(const PdmWellHandle &well)
{
    // A group is shown in the context of its well, so losing the well ends the viewer just as
    // losing the group does.
    if (m_group && m_group->well() && well.data() == m_group->well())
        invalidateViewer();
    updateDisplayNames();
    updateStatusTitle();
}

void DisplayViewerModelingTableWidget::invalidateViewer()
{
    // The undo commands go first because they refer to this table. Each deleted widget's pointer
    // is then set to null, which is what the tests in the other methods rely on. The model is not
    // deleted here and lives on as a child of this widget.
    PdmuUndoManager::instance()->removeCommands(this, -1);
    m_group.clear();
    delete m_view;
    m_view = nullptr;
    delete m_statusBox;
    m_statusBox = nullptr;
    delete m_statusTitle;
    m_statusTitle = nullptr;
    if (toolBar())
        toolBar()->setEnabled(false);
    menu()->setEnabled(false);
}
