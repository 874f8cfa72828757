/*
 * Shows the lithology tree and turns a drag within the view into a move of rows. The drop collects
 * the selected lithologies and hands them to the model through LithologyTreeModelInterface, so the
 * model changes its own rows and no drag data is decoded. Drags from any other source are ignored.
 */
#include "lithologyTree.h"

#include "callStack.h"
#include "lithologyTreeModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>

LithologyTree::LithologyTree(QWidget *parent) : QtTreeTableView(parent)
{
    CALL_STACK_SCOPE("LithologyTree::LithologyTree");
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragEnabled(true);
    setIndentation(10);
}

void LithologyTree::setModel(QAbstractItemModel *model)
{
    CALL_STACK_SCOPE("LithologyTree::setModel");
    // Null for a model without this interface; a drop then moves nothing.
    m_interface = dynamic_cast<LithologyTreeModelInterface *>(model);
    if (model)
        connect(model, &QAbstractItemModel::layoutChanged, this, &QAbstractItemView::doItemsLayout);
    QtTreeTableView::setModel(model);
}

void LithologyTree::dragEnterEvent(QDragEnterEvent *event)
{
    CALL_STACK_SCOPE("LithologyTree::dragEnterEvent");
    const QModelIndex under = indexAt(event->position().toPoint());
    // A drag may enter over empty space or a name cell, not over another column.
    if (event->source() != this || (under.isValid() && under.column() != 0)) {
        event->ignore();
        return;
    }
    QtTreeTableView::dragEnterEvent(event);
}

void LithologyTree::dropEvent(QDropEvent *event)
{
    CALL_STACK_SCOPE("LithologyTree::dropEvent");
    if (event->source() != this) {
        event->ignore();
        return;
    }
    moveSelectionOnto(indexAt(event->position().toPoint()), event->dropAction());
    // The model never takes the drag's data: the move above is the whole drop.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void LithologyTree::moveSelectionOnto(const QModelIndex &target, Qt::DropAction action)
{
    CALL_STACK_SCOPE("LithologyTree::moveSelectionOnto");
    // Cells are selected singly, so a row can have several indexes in the selection; its name cell
    // alone stands for it, and a row selected without that cell isn't moved.
    QList<QModelIndex> rows;
    if (selectionModel()) {
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            if (index.column() == 0)
                rows.append(index);
        }
    }
    if (m_interface && action == Qt::MoveAction && !rows.isEmpty() && target.isValid() && target.column() == 0)
        m_interface->moveLithologies(rows, target);
}
