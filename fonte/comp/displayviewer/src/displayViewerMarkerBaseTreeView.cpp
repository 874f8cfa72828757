#include "displayViewerMarkerBaseTreeView.h"

#include "callStack.h"
#include "displayViewerMarkerBaseTreeModel.h"
#include "displayViewerPaintWithoutEvents.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QList>
#include <QPersistentModelIndex>

DisplayViewerMarkerBaseTreeView::DisplayViewerMarkerBaseTreeView(QWidget *parent) : QtTreeTableView(parent)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeView::DisplayViewerMarkerBaseTreeView");
}

DisplayViewerMarkerBaseTreeView::~DisplayViewerMarkerBaseTreeView()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeView::~DisplayViewerMarkerBaseTreeView");
}

void DisplayViewerMarkerBaseTreeView::setTreeModel(DisplayViewerMarkerBaseTreeModel *model)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeView::setTreeModel");
    m_treeModel = model;
}

DisplayViewerMarkerBaseTreeModel *DisplayViewerMarkerBaseTreeView::treeModel() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeView::treeModel");
    return m_treeModel;
}

void DisplayViewerMarkerBaseTreeView::keyPressEvent(QKeyEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeView::keyPressEvent");
    if (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace) {
        QtTreeTableView::keyPressEvent(event);
        return;
    }
    // Persistent: the rows may move while the edits run.
    QList<QPersistentModelIndex> cells;
    if (m_treeModel && selectionModel()) {
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            if (isColumnHidden(index.column()) || isRowHidden(index.row(), index.parent()))
                continue;
            const QModelIndex source = m_treeModel->toSource(index);
            if (source.isValid())
                cells.append(QPersistentModelIndex(source));
        }
    }
    if (cells.isEmpty()) {
        event->ignore();
        return;
    }
    m_treeModel->beginObjectsEdition();
    for (const QPersistentModelIndex &cell : cells) {
        if (cell.isValid())
            m_treeModel->setData(cell, QVariant(), Qt::EditRole);
    }
    m_treeModel->endObjectsEdition();
    event->accept();
}

bool DisplayViewerMarkerBaseTreeView::viewportEvent(QEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBaseTreeView::viewportEvent");
    return displayViewerPaintWithoutEvents(event, [&] { return QtTreeTableView::viewportEvent(event); });
}
