/*
 * Shared base for editable tables that show one curve group: an item model holding cell texts by
 * column, a view where Return moves down, a widget joining them to menus, clipboard and a status
 * box, and an undo command. User edits become undo commands; when one with children runs, its
 * actionDone signal reaches the widget's state slot. showTableState then validates the table, may
 * write it to the group, and shows the outcome in colour. Clipboard edits are bracketed by
 * beginTableEdition and endTableEdition, so they reach the undo manager as one command. A group
 * that has a master locks the table, and removing the group itself tears the viewer down.
 */
#include "displayViewerModelingTableBase.h"

#include "bmiModel.h"
#include "bmiSynchronizeInputDlg.h"
#include "pdmCurveGroup.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "qtCopyPaste.h"
#include "unitMenu.h"
#include "qtItemViewUtils.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>

// Builds the status box page. State 0 is green text for a good table, 1 blue for an incomplete
// one, 2 red for an invalid one.
QString bmiTableStatusHtml(QStringList lines, int state)
{
    static const QColor texts[] = {QColor(0, 128, 0), QColor(0, 0, 255), QColor(255, 0, 0)};
    static const QColor backgrounds[] = {QColor(144, 238, 144), QColor(176, 224, 230), QColor(255, 218, 185)};
    // Both colour arrays are indexed by state, so an outside value is pulled into range: 5 becomes
    // 2 and shows red.
    state = std::clamp(state, 0, 2);
    // Messages carry layer names: escaped before they go into rich text.
    for (QString &line : lines)
        line = line.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // The three values go in through one arg call, which replaces all markers in a single pass.
    // With chained calls, a message containing "%1" would be taken for a marker and overwritten.
    return QStringLiteral("<html><head></style></head><body style=\"background-color:%1; color:%2;\"><p>%3</p></body></html>")
        .arg(backgrounds[state].name(), texts[state].name(), lines.join(QStringLiteral("<br>")));
}

// Stays in the same column and stops at the end: with 4 rows, row 2 moves to 3, while row 3 stays
// because 3 + 1 is not below 4. With no current cell nothing happens.
static void bmiTableMoveDown(QTableView *view)
{
    const QModelIndex current = view->currentIndex();
    if (current.isValid() && current.row() + 1 < view->model()->rowCount())
        view->setCurrentIndex(view->model()->index(current.row() + 1, current.column()));
}

// Returns true when the key was Return or the keypad Enter and has been used up, even if the
// current cell was already in the last row. On false the caller must pass the event on, as
// keyPressEvent below does.
bool bmiTableMoveDownOnReturn(QTableView *view, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    event->accept();
    // Return in a cell's editor: the delegate commits and closes it in a queued call; moving
    // now would close it first, and the delegate's commit would then name an editor gone.
    if (view->indexWidget(view->currentIndex()))
        QMetaObject::invokeMethod(view, [view] { bmiTableMoveDown(view); }, Qt::QueuedConnection);
    else
        bmiTableMoveDown(view);
    return true;
}

DisplayViewerModelingTableCommand::DisplayViewerModelingTableCommand(const QString &text, PdmuUndoCommand *parent,
                                                                     QObject *widget, int tag)
    : PdmuUndoCommand(text, parent, widget, tag)
{
}

void DisplayViewerModelingTableCommand::undo()
{
    QUndoCommand::undo();
    // A command without children changed no cell, so listeners are not told to refresh. The
    // children are undone first, so a slot sees the restored values.
    if (childCount() > 0)
        emit actionDone();
}

void DisplayViewerModelingTableCommand::redo()
{
    PdmuUndoCommand::redo();
    if (childCount() > 0)
        emit actionDone();
}

// Connects by name and only if the widget's class has that slot; otherwise nothing is connected
// and no warning appears. The string must come from SLOT(), since its first character is skipped
// for the lookup.
void DisplayViewerModelingTableCommand::connectWidgetSlot(QObject *widget, const char *slot)
{
    // SLOT() puts a code character before the signature.
    if (widget && widget->metaObject()->indexOfSlot(slot + 1) >= 0)
        connect(this, SIGNAL(actionDone()), widget, slot);
}

// ---------------------------------------------------------------------------------------------

DisplayViewerModelingTableBaseModel::DisplayViewerModelingTableBaseModel(PdmDataManager *dataManager,
                                                                         const PdmSharedCurveGroup &group,
                                                                         QWidget *parent)
    : QAbstractTableModel(parent), m_dataManager(dataManager), m_group(group), m_parentWidget(parent)
{
}

DisplayViewerModelingTableBaseModel::~DisplayViewerModelingTableBaseModel()
{
    // An edition begun but never ended still belongs to the model. Deleting null is harmless when
    // none is open.
    delete m_edition;
}

int DisplayViewerModelingTableBaseModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_rowCount;
}

int DisplayViewerModelingTableBaseModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

// Headers can't be edited through the model; every request is refused.
bool DisplayViewerModelingTableBaseModel::setHeaderData(int, Qt::Orientation, const QVariant &, int)
{
    return false;
}

// Does nothing by default; a derived model overrides it if it has cells to refresh.
void DisplayViewerModelingTableBaseModel::callUpdateCells(const QList<QModelIndex> &)
{
}

// The reset makes views ask for the flags again, but it also clears their selection and current
// cell.
void DisplayViewerModelingTableBaseModel::setReadOnly(bool locked)
{
    beginResetModel();
    m_enabled = !locked;
    endResetModel();
}

// Closes the edition opened by beginTableEdition. One with children goes to the undo manager as a
// single step; an empty one is deleted, so a cancelled paste leaves no blank undo entry. Calling
// it with none open is harmless.
void DisplayViewerModelingTableBaseModel::endTableEdition()
{
    PdmuUndoCommand *edition = m_edition;
    // Cleared before the push, so code reached from pushCommand finds no edition open and can't
    // add to this one.
    m_edition = nullptr;
    if (!edition)
        return;
    if (edition->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(edition);
    else
        delete edition;
}

Unit DisplayViewerModelingTableBaseModel::columnUnit(int column) const
{
    // A column with no stored unit yields a default Unit.
    return m_units.value(column);
}

QString DisplayViewerModelingTableBaseModel::cell(int row, int column) const
{
    // An unknown column or a row out of range gives an empty string, so callers can't tell a
    // missing cell from a blank one.
    return m_cells.value(column).value(row);
}

// Writes only to cells that exist and never grows a column: with 3 rows stored, row 3 is ignored.
// No signal is sent, so views learn of the change only through signalCell or signalLayout.
void DisplayViewerModelingTableBaseModel::setCell(int row, int column, const QString &text)
{
    auto it = m_cells.find(column);
    if (it != m_cells.end() && row >= 0 && row < it->size())
        (*it)[row] = text;
}

QMap<int, QStringList> DisplayViewerModelingTableBaseModel::cells() const
{
    return m_cells;
}

void DisplayViewerModelingTableBaseModel::setCells(const QMap<int, QStringList> &cells)
{
    // Replaces all the texts at once without touching the row count or telling the views; the
    // caller must keep both in step.
    m_cells = cells;
}

void DisplayViewerModelingTableBaseModel::signalLayout()
{
    // The rows stay where they are: only their texts changed.
    emit layoutAboutToBeChanged();
    // No persistent index is remapped between the two signals, so this must not be used after rows
    // were added, removed or reordered.
    emit layoutChanged();
}

void DisplayViewerModelingTableBaseModel::signalCell(int row, int column)
{
    emit dataChanged(index(row, column), index(row, column));
}

QWidget *DisplayViewerModelingTableBaseModel::parentWidget() const
{
    return m_parentWidget.data();
}

// Returns false in every case, so an edit can end with "return refuseEdit(...)". During a paste
// the message is held back, otherwise a block of refused cells could raise one warning each.
bool DisplayViewerModelingTableBaseModel::refuseEdit(const QString &message)
{
    if (!m_pasting && !message.isEmpty())
        emit editRefused(message);
    return false;
}

// ---------------------------------------------------------------------------------------------

DisplayViewerModelingTableBaseView::DisplayViewerModelingTableBaseView(QAbstractItemModel *model, QWidget *parent)
    : QTableView(parent)
{
    setModel(model);
}

void DisplayViewerModelingTableBaseView::keyPressEvent(QKeyEvent *event)
{
    if (!bmiTableMoveDownOnReturn(this, event))
        QTableView::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------

DisplayViewerModelingTableBaseWidget::DisplayViewerModelingTableBaseWidget(QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags)
{
}

DisplayViewerModelingTableBaseWidget::~DisplayViewerModelingTableBaseWidget()
{
    // No command of this table may outlive it on the stack.
    PdmuUndoManager::instance()->removeCommands(this, -1);
}

bool DisplayViewerModelingTableBaseWidget::canCut() const
{
    // The first cell's flags stand for the whole table when deciding whether it can be changed.
    return m_group && m_model && (m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEnabled);
}

bool DisplayViewerModelingTableBaseWidget::canCopy() const
{
    // Copying changes nothing, so unlike cut and paste it stays available on a locked table.
    return m_group && m_model;
}

bool DisplayViewerModelingTableBaseWidget::canPaste() const
{
    return canCut();
}

QString DisplayViewerModelingTableBaseWidget::statusHtml() const
{
    // Read from the property set by showTableState, because QTextEdit's toHtml returns markup it
    // generates itself, not the text it was given.
    return m_statusBox ? m_statusBox->property("zornaStatusHtml").toString() : QString();
}

QString DisplayViewerModelingTableBaseWidget::statusTitle() const
{
    return m_statusTitle ? m_statusTitle->text() : QString();
}

QList<QAction *> DisplayViewerModelingTableBaseWidget::viewerActions() const
{
    return m_actions;
}

void DisplayViewerModelingTableBaseWidget::setUpToolBar(const QString &menuName, const QString &title,
                                                        const QString &barName)
{
    menu()->setObjectName(menuName);
    auto *bar = new QToolBar(title, this);
    bar->setObjectName(barName);
    setToolBar(bar);
}

// The icon argument is a bare file name without folder or extension. The action is also kept in
// m_actions, which viewerActions returns in order of creation.
QAction *DisplayViewerModelingTableBaseWidget::addTableAction(const QString &text, const char *icon)
{
    auto *action = new QAction(QIcon(QStringLiteral(":/StratiTable/displayViewer_icons/%1.png").arg(QLatin1String(icon))),
                               text, this);
    addViewerAction(action);
    m_actions.append(action);
    return action;
}

// Needs m_view to exist already, since both context menus hook onto it.
void DisplayViewerModelingTableBaseWidget::setUpMenus()
{
    m_unitSubMenu = new QMenu(tr("Unidade"), this);
    m_unitMenu = new UnitMenu(m_unitSubMenu, Unit(), Unit(), Unit());
    connect(m_unitMenu, &UnitMenu::unitChanged, this, &DisplayViewerModelingTableBaseWidget::changeUnit);
    m_view->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &DisplayViewerModelingTableBaseWidget::popupUnit);

    m_contextMenu = new QMenu(this);
    m_changeValueAction = m_contextMenu->addAction(
        QIcon(QStringLiteral(":/StratiTable/displayViewer_icons/displayViewerStratiTableSetMultiValues.png")),
        tr("Alterar o valor"));
    // The cell is read when the action fires, not when it is connected, so it is the one last
    // stored by showContextMenu.
    connect(m_changeValueAction, &QAction::triggered, this, [this] { setValueAndCopyToSelection(m_contextCell); });
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &DisplayViewerModelingTableBaseWidget::showContextMenu);
}

void DisplayViewerModelingTableBaseWidget::setUpStatus(const QString &title)
{
    m_statusTitle = new QLabel(title, this);
    // Titles are plain text: names never become markup.
    m_statusTitle->setTextFormat(Qt::PlainText);
    QFont bold = m_statusTitle->font();
    bold.setWeight(QFont::Bold);
    m_statusTitle->setFont(bold);
    m_statusTitle->setAlignment(Qt::AlignCenter);
    m_statusBox = new QTextEdit(this);
    m_statusBox->setReadOnly(true);
    // Room for three text lines plus the frame and a small margin: with a line spacing of 15 and a
    // frame of 1, 45 + 2 + 8 = 55 pixels.
    m_statusBox->setFixedHeight(3 * m_statusBox->fontMetrics().lineSpacing() + 2 * m_statusBox->frameWidth() + 8);
    m_statusBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_statusBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void DisplayViewerModelingTableBaseWidget::push(PdmuUndoCommand *command)
{
    // Connected before the push, so an actionDone sent while the command is being pushed is
    // already heard. The unique connection keeps the state slot from running twice if the same
    // link was made before.
    connect(command, SIGNAL(actionDone()), this, stateSlot(), Qt::UniqueConnection);
    PdmuUndoManager::instance()->pushCommand(command);
}

// Recomputes the lock from the project each time instead of remembering it, so it can be called
// after any change that may give the group a master or take it away.
void DisplayViewerModelingTableBaseWidget::applyReadOnlyRule()
{
    if (!m_model)
        return;
    const bool locked = bmiHasMaster(m_project, m_group.data());
    m_model->setReadOnly(locked);
    if (toolBar())
        toolBar()->setEnabled(!locked);
    if (m_view) {
        m_view->horizontalHeader()->setEnabled(!locked);
        m_view->verticalHeader()->setEnabled(!locked);
    }
}

void DisplayViewerModelingTableBaseWidget::updateStatusTitle()
{
    if (!m_group || !m_statusTitle)
        return;
    QString title = bmiModelName(m_group.data());
    const QString sync = bmiSynchronizationText(m_project, {m_group});
    // The synchronization text is added only if there is one, as in "Name (text)".
    if (!sync.isEmpty())
        title += QStringLiteral(" (%1)").arg(sync);
    m_statusTitle->setText(title);
}

// Checks run from worst to mildest. An invalid table is never written; an incomplete or
// inconsistent one is written when asked, but shown in blue with the reason.
void DisplayViewerModelingTableBaseWidget::showTableState(bool write, const QString &incomplete)
{
    if (!m_model || !m_statusBox)
        return;
    QString message;
    QStringList lines;
    int state = 0;
    if (m_model->validateTable(message, true)) {
        if (write) {
            // m_follow is false while pdmWrite runs and true again afterwards. An early return
            // added between these lines would leave it off.
            m_follow = false;
            m_model->pdmWrite();
            m_follow = true;
        }
        // The consistency check runs only on a complete table, so its message can't replace the
        // one saying what is missing.
        if (m_model->checkCompleteness(message, true) && m_model->checkConsistency(message, true)) {
            lines << tr("Tabela completa!");
        } else {
            lines << incomplete << message;
            state = 1;
        }
    } else {
        lines << tr("Tabela inválida para o salvamento...") << message;
        state = 2;
    }
    const QString html = bmiTableStatusHtml(lines, state);
    m_statusBox->setProperty("zornaStatusHtml", html);
    m_statusBox->setHtml(html);
}

void DisplayViewerModelingTableBaseWidget::copyHandler()
{
    if (!m_model || !m_view)
        return;
    QtCopyPaste(m_model).doCopy(m_view, false);
}

// Call once for each model, after m_model is set: a lambda connection can't be made unique, so a
// second call would show every refusal twice.
void DisplayViewerModelingTableBaseWidget::tellRefusals()
{
    if (!m_model)
        return;
    connect(m_model, &DisplayViewerModelingTableBaseModel::editRefused, this, [this](const QString &message) {
        showAfterEdit(this, [this, message]() { warnRefused(message); });
    });
}

void DisplayViewerModelingTableBaseWidget::warnRefused(const QString &message)
{
    QMessageBox::warning(this, tr("Aviso..."), message, QMessageBox::Ok);
}

void DisplayViewerModelingTableBaseWidget::cutHandler()
{
    if (!m_model || !m_view)
        return;
    // Opened before the cells are cleared so that the whole cut is undone in one step. If no cell
    // is current, the edition stays empty and endTableEdition discards it.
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

// Pastes at the current cell. A table without rows has no cell to select, so it first gets as many
// rows as the clipboard needs. Every way out must call endTableEdition, or the edition would stay
// open for later edits.
void DisplayViewerModelingTableBaseWidget::pasteHandler()
{
    if (!m_model || !m_view)
        return;
    m_model->beginTableEdition();
    QModelIndex current = m_view->selectionModel()->currentIndex();
    QString message;
    if (!current.isValid()) {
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
        // One clipboard line is one row; a layer table also needs its base row.
        if (hasBaseRow())
            rows = std::max(2, rows + 1);
        m_model->canAddRows(this, current, rows, message);
        current = m_model->index(0, 0);
        m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    }
    if (m_model->canPasteData(this, current, message, false, hasBaseRow()))
        QtCopyPaste(m_model).doPaste(m_view);
    else
        QMessageBox::warning(this, tr("Aviso..."), message, QMessageBox::Ok);
    m_model->endTableEdition();
}

void DisplayViewerModelingTableBaseWidget::showContextMenu(const QPoint &position)
{
    if (!m_model || !m_view)
        return;
    const QModelIndex at = m_view->indexAt(position);
    // Stored as "row:column", for example "3:1", for the change-value action. A click outside the
    // cells gives "-1:-1".
    m_contextCell = QStringLiteral("%1:%2").arg(at.row()).arg(at.column());
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // One value can be given to many cells only within one column: cells 0:2 and 3:2 allow it, 0:2
    // and 0:3 disable the action. The first selected cell decides whether the column is editable.
    bool oneColumn = true;
    for (const QModelIndex &index : selected)
        oneColumn = oneColumn && index.column() == selected.first().column();
    m_changeValueAction->setEnabled(oneColumn && (m_model->flags(selected.first()) & Qt::ItemIsEditable));
    m_contextMenu->popup(m_view->viewport()->mapToGlobal(position));
}

void DisplayViewerModelingTableBaseWidget::popupUnit(const QPoint &position)
{
    if (!m_model || !m_view)
        return;
    const int column = m_view->horizontalHeader()->logicalIndexAt(position);
    if (column < 0)
        return;
    QItemSelectionModel *selection = m_view->selectionModel();
    if (!selection->isColumnSelected(column, QModelIndex()))
        m_view->selectColumn(column);
    else
        selection->select(m_model->index(0, column), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    QSet<int> columns;
    for (const QModelIndex &index : selection->selectedIndexes())
        columns.insert(index.column());
    if (columns.size() != 1 || !prepareUnitMenu(column))
        return;
    // The unitChanged signal carries only the unit, so changeUnit takes the column from here.
    m_unitColumn = column;
    if (!m_unitMenu->isEmpty())
        m_unitSubMenu->popup(QCursor::pos());
}

void DisplayViewerModelingTableBaseWidget::changeUnit(const Unit &unit)
{
    if (!m_model || m_unitColumn < 0)
        return;
    const Unit current = m_model->columnUnit(m_unitColumn);
    // Choosing the unit already in use, or one with the same symbol, must not create an undo step.
    if (current == unit || current.symbol() == unit.symbol())
        return;
    push(unitCommand(m_unitColumn, current, unit));
    m_view->horizontalHeader()->viewport()->update();
}

void DisplayViewerModelingTableBaseWidget::groupAttributeChanged(const QString &name)
{
    // This attribute names the group's master, on which both the title text and the lock depend;
    // other attributes are ignored.
    if (m_group && name == QLatin1String("Modeling::MasterId")) {
        updateStatusTitle();
        applyReadOnlyRule();
    }
}

void DisplayViewerModelingTableBaseWidget::syncedContextChanged(PdmSharedCurveGroup group)
{
    if (!m_group || group != m_group)
        return;
    const QStringList messages = m_syncManager ? m_syncManager->groupSyncWarnings(m_group, false) : QStringList();
    // Set before the signal, so whoever handles it reads the new text. With no warnings the
    // property becomes an empty string, which clears an earlier one.
    setProperty("displayWarning", messages.join(QLatin1Char('\n')));
    emit updateDisplayStatus(this);
}

// Losing the shown group ends the viewer. Losing another one may remove this group's master, so
// the lock is worked out again.
void DisplayViewerModelingTableBaseWidget::groupRemovedFromProject(const PdmCurveGroupHandle &group)
{
    if (m_group) {
        if (group.data() == m_group)
            invalidateViewer();
        else
            applyReadOnlyRule();
    }
    updateDisplayNames();
    // After invalidateViewer the group is cleared and this call returns at once.
    updateStatusTitle();
}

void DisplayViewerModelingTableBaseWidget::groupAddedToProject(const PdmCurveGroupHandle &)
{
    // The added group may be this one's master, which would lock the table.
    if (m_group)
        applyReadOnlyRule();
}

// Leaves the widget alive but empty. Clearing the group turns off cut, copy and paste, and the
// deleted children are set to null because the other methods test those pointers before use.
void DisplayViewerModelingTableBaseWidget::invalidateViewer()
{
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
