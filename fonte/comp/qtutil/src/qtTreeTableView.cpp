/*
 * Gives a tree view the keyboard movement of a table, centres check boxes with a delegate, and
 * puts check boxes into table cells. The view's keys go through moveCursor, which hands sideways
 * moves to nextVisibleColumn. The cell functions rely on one shared rule: a check box's object
 * name is its "row:column", written by addCellCheckBox and checked or parsed by the others.
 */
#include "qtTreeTableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QStyle>
#include <QTableWidget>

QtTreeTableView::QtTreeTableView(QWidget *parent)
    : QTreeView(parent)
{
    // Adds to the triggers already set, so typing on a cell starts its editor as well.
    setEditTriggers(editTriggers() | QAbstractItemView::AnyKeyPressed);
}

void QtTreeTableView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const QModelIndex next =
            moveCursor(event->key() == Qt::Key_Tab ? MoveRight : MoveLeft, event->modifiers());
        if (next.isValid())
            setCurrentIndex(next);
        // Accepted even when there is no further column, so Tab at the edge stays in the view.
        event->accept();
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The base class handles the key first, and the events it leaves pending are processed
        // before the move, so moveCursor starts from the settled state.
        QTreeView::keyPressEvent(event);
        QApplication::processEvents();
        const QModelIndex next = moveCursor(MoveDown, event->modifiers());
        if (next.isValid())
            setCurrentIndex(next);
        return;
    }
    default:
        QTreeView::keyPressEvent(event);
    }
}

QModelIndex QtTreeTableView::nextVisibleColumn(const QModelIndex &current, int step) const
{
    if (!current.isValid() || !model())
        return QModelIndex();
    const QHeaderView *head = header();
    // Walks in the order seen on screen, since the user may have moved columns. With columns shown
    // as 2, 0, 1 and column 0 hidden, a step right from 2 lands on 1. Past either end the result
    // is invalid; it does not wrap to another row.
    for (int visual = head->visualIndex(current.column()) + step; visual >= 0 && visual < head->count();
         visual += step) {
        const int logical = head->logicalIndex(visual);
        if (!head->isSectionHidden(logical))
            return model()->index(current.row(), logical, current.parent());
    }
    return QModelIndex();
}

QModelIndex QtTreeTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    switch (cursorAction) {
    // Left and right change the column here, where QTreeView would close and open branches.
    case MoveLeft:
    case MovePrevious:
        return nextVisibleColumn(currentIndex(), -1);
    case MoveRight:
    case MoveNext:
        return nextVisibleColumn(currentIndex(), 1);
    default:
        return QTreeView::moveCursor(cursorAction, modifiers);
    }
}

// False makes QWidget pass Tab and Backtab on to keyPressEvent instead of moving the focus to
// another widget.
bool QtTreeTableView::focusNextPrevChild(bool)
{
    return false;
}

QtCenteredCheckBoxItemDelegate::QtCenteredCheckBoxItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void QtCenteredCheckBoxItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QStyleOptionViewItem centred(option);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect cell = option.rect.adjusted(margin, 0, -margin, 0);
    // The item is drawn in a small rectangle in the middle of the cell: a decoration 16 pixels
    // wide gives one of 21.
    const QSize size(option.decorationSize.width() + 5, option.decorationSize.height());
    centred.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size, cell);
    // Otherwise the focus frame would be drawn around the small rectangle and not the cell.
    centred.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, centred, index);
}

namespace {

QString treeTableCellName(int row, int column)
{
    return QStringLiteral("%1:%2").arg(row).arg(column);
}

} // namespace

// The table takes ownership of the holder, whose layout centres the box. The name keeps the
// position given here, so after rows shift cellCheckBox no longer finds the box at its new place.
// The slot must be written with SLOT().
void addCellCheckBox(QTableWidget *table, int row, int column, bool checked, QObject *receiver, const char *slot)
{
    QWidget *holder = new QWidget;
    QHBoxLayout *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    QCheckBox *box = new QCheckBox(holder);
    box->setObjectName(treeTableCellName(row, column));
    // Set before connecting, so the receiver is not called for the initial state.
    box->setChecked(checked);
    layout->addWidget(box);
    if (receiver && slot)
        QObject::connect(box, SIGNAL(toggled(bool)), receiver, slot);
    table->setCellWidget(row, column, holder);
}

QCheckBox *cellCheckBox(QTableWidget *table, int row, int column)
{
    QWidget *holder = table ? table->cellWidget(row, column) : nullptr;
    QLayout *layout = holder ? holder->layout() : nullptr;
    if (!layout || layout->count() != 1)
        return nullptr;
    QCheckBox *box = qobject_cast<QCheckBox *>(layout->itemAt(0)->widget());
    // The name tells these boxes from other cell widgets built the same way.
    if (!box || box->objectName() != treeTableCellName(row, column))
        return nullptr;
    return box;
}

bool isCellCheckBoxChecked(QTableWidget *table, int row, int column)
{
    QCheckBox *box = cellCheckBox(table, row, column);
    // False both for an unticked box and for a cell without one.
    return box && box->isChecked();
}

void setCellCheckBox(QTableWidget *table, int row, int column, bool checked)
{
    // A real change emits toggled, so the receiver given to addCellCheckBox runs as it does for a
    // click.
    if (QCheckBox *box = cellCheckBox(table, row, column))
        box->setChecked(checked);
}

// Accepts the check box itself, such as a slot's sender, or the holder around it. Both results
// stay -1 if no box with a two-part name is found; "3:1" gives row 3, column 1.
void cellOfCheckBox(QWidget *widget, int &row, int &column)
{
    row = -1;
    column = -1;
    QCheckBox *box = qobject_cast<QCheckBox *>(widget);
    if (!box && widget && widget->layout() && widget->layout()->count() == 1)
        box = qobject_cast<QCheckBox *>(widget->layout()->itemAt(0)->widget());
    if (!box)
        return;
    const QStringList parts = box->objectName().split(QLatin1Char(':'));
    if (parts.size() != 2)
        return;
    row = parts.at(0).toInt();
    column = parts.at(1).toInt();
}
