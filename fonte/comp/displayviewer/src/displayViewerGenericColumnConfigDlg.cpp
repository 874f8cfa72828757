/*
 * Shows one checkable row per table column and turns the user's clicks and moves into signals; the
 * dialog changes no table itself. The second value of each column pair means hidden, so a checked
 * row is a visible column and changeColumnVisibility carries true to hide. List rows stand for
 * column positions, which holds only while whoever receives moveColumn repeats each move.
 */
#include "displayViewerGenericColumnConfigDlg.h"

#include "callStack.h"

#include <QListWidget>

DisplayViewerGenericColumnConfigDlg::DisplayViewerGenericColumnConfigDlg(const QList<QPair<QString, bool>> &columns,
                                                                         QWidget *parent)
    : DisplayViewerColumnConfigDlg(parent)
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::DisplayViewerGenericColumnConfigDlg");
    for (const auto &column : columns) {
        auto *item = new QListWidgetItem(column.first, m_list);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(column.second ? Qt::Unchecked : Qt::Checked);
    }
    // Connected last, so that setting the check states above reaches no handler.
    connectSignals();
}

DisplayViewerGenericColumnConfigDlg::~DisplayViewerGenericColumnConfigDlg()
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::~DisplayViewerGenericColumnConfigDlg");
}

void DisplayViewerGenericColumnConfigDlg::itemClicked(QListWidgetItem *item)
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::itemClicked");
    if (item)
        emit changeColumnVisibility(m_list->row(item), item->checkState() == Qt::Unchecked);
}

void DisplayViewerGenericColumnConfigDlg::moveCurrent(int step)
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::moveCurrent");
    const int row = m_list->currentRow();
    const int target = row + step;
    // With three rows, moving row 2 down gives target 3 and is dropped; without a current row, row
    // is -1 and the move is dropped too.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    m_list->setCurrentItem(item);
    // Sent with the row before the move: row 2 moved up sends (2, -1).
    emit moveColumn(row, step);
}

void DisplayViewerGenericColumnConfigDlg::columnUp()
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::columnUp");
    moveCurrent(-1);
}

void DisplayViewerGenericColumnConfigDlg::columnDown()
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::columnDown");
    moveCurrent(1);
}

void DisplayViewerGenericColumnConfigDlg::setAllChecked(bool checked)
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::setAllChecked");
    const Qt::CheckState target = checked ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        // Rows already in the wanted state send nothing, so receivers hear only real changes.
        if (item->checkState() == target)
            continue;
        item->setCheckState(target);
        emit changeColumnVisibility(row, !checked);
    }
}

void DisplayViewerGenericColumnConfigDlg::columnMarkAll()
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::columnMarkAll");
    setAllChecked(true);
}

void DisplayViewerGenericColumnConfigDlg::columnUnmarkAll()
{
    CALL_STACK_SCOPE("DisplayViewerGenericColumnConfigDlg::columnUnmarkAll");
    setAllChecked(false);
}
