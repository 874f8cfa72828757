/*
 * Lets the user reorder, show and hide the columns of a curve group's table through a checkable
 * list. The list widget and the caller's column list stay in step: row i of one is entry i of the
 * other, with the index rows first and locked. Moves and checks write to the caller's list in
 * place and emit signals for the view to follow. A curve with several dimensions takes one row per
 * dimension, and its rows move as one block.
 */
#include "displayViewerTableColumnsDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

#include <QListWidget>

DisplayViewerTableColumnsDlg::DisplayViewerTableColumnsDlg(QWidget *parent, const PdmSharedCurveGroup &group,
                                                           const QList<PdmSharedCurve> &shownCurves,
                                                           ColumnList *columns)
    : DisplayViewerColumnConfigDlg(parent), m_group(group), m_shownCurves(shownCurves), m_columns(columns)
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::DisplayViewerTableColumnsDlg");
    inittableColumns();
    connectSignals();
}

DisplayViewerTableColumnsDlg::~DisplayViewerTableColumnsDlg()
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::~DisplayViewerTableColumnsDlg");
}

int DisplayViewerTableColumnsDlg::lastFixedRow() const
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::lastFixedRow");
    return m_lastFixedRow;
}

QString DisplayViewerTableColumnsDlg::curveNameOf(const QString &entry)
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::curveNameOf");
    // Entries of a multi-dimension curve carry a suffix with the dimension number, so
    // "ACUST_zornacontrol_2" gives "ACUST". Names without the marker come back whole.
    const int at = int(entry.indexOf(QStringLiteral("_zornacontrol_")));
    return at < 0 ? entry : entry.left(at);
}

void DisplayViewerTableColumnsDlg::initVisilbleColumns()
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::initVisilbleColumns");
    if (!m_group || !m_columns)
        return;
    if (const PdmSharedIndex index = m_group->index()) {
        if (index->kind() == PdmIndex::NumericKind) {
            m_columns->append(qMakePair(index->name(), true));
        } else if (index->kind() == PdmIndex::IntervalKind) {
            m_columns->append(qMakePair(QStringLiteral("%1 - Inicial").arg(index->name()), true));
            m_columns->append(qMakePair(QStringLiteral("%1 - Final").arg(index->name()), true));
        }
    }
    for (auto it = m_group->curves().cbegin(); it != m_group->curves().cend(); ++it) {
        // An empty list of shown curves means no restriction: each curve starts visible.
        const bool visible = m_shownCurves.isEmpty() || m_shownCurves.contains(it.value());
        if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(it.value().data())) {
            for (int d = 0; d < m->dimensions(); ++d)
                m_columns->append(qMakePair(QStringLiteral("%1_zornacontrol_%2").arg(it.key()).arg(d), visible));
        } else {
            m_columns->append(qMakePair(it.key(), visible));
        }
    }
}

void DisplayViewerTableColumnsDlg::inittableColumns()
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::inittableColumns");
    m_list->clear();
    m_lastFixedRow = -1;
    if (!m_group || !m_columns)
        return;
    // A filled list is kept as it stands, order and checks included; defaults are built only for
    // an empty one.
    if (m_columns->isEmpty())
        initVisilbleColumns();
    int first = 0;
    if (const PdmSharedIndex index = m_group->index()) {
        QStringList fixed;
        if (index->kind() == PdmIndex::NumericKind)
            fixed << index->name();
        else if (index->kind() == PdmIndex::IntervalKind)
            fixed << QStringLiteral("%1 - Inicial").arg(index->name()) << QStringLiteral("%1 - Final").arg(index->name());
        for (const QString &text : fixed) {
            auto *item = new QListWidgetItem(text, m_list);
            item->setFlags(Qt::NoItemFlags);
        }
        // Last locked row: 0 for a numeric index, 1 for an interval index with its two columns, -1
        // for other kinds, which lock nothing.
        m_lastFixedRow = int(fixed.size()) - 1;
        first = int(fixed.size());
    }
    for (int i = first; i < m_columns->size(); ++i) {
        auto *item = new QListWidgetItem(curveNameOf(m_columns->at(i).first), m_list);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(m_columns->at(i).second ? Qt::Checked : Qt::Unchecked);
    }
}

void DisplayViewerTableColumnsDlg::itemClicked(QListWidgetItem *item)
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::itemClicked");
    if (!item || item->flags() == Qt::NoItemFlags)
        return;
    const int row = m_list->row(item);
    const bool visible = item->checkState() == Qt::Checked;
    emit changeColumnVisibility(row, !visible);
    emit statusChanged();
    if (row < m_columns->size())
        (*m_columns)[row].second = visible;
}

int DisplayViewerTableColumnsDlg::blockSize(int row) const
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::blockSize");
    QListWidgetItem *item = m_list->item(row);
    if (!item || !m_group)
        return 1;
    // Looks the curve up by the row's text, which lacks the dimension suffix, so each row of a
    // three-dimension curve answers 3.
    auto *m = qobject_cast<PdmMultipleNumericCurve *>(m_group->curve(item->text()).data());
    return m ? m->dimensions() : 1;
}

void DisplayViewerTableColumnsDlg::moveRow(int from, int to)
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::moveRow");
    // Moves one entry in the list widget and in the column list, which must change together for
    // rows to keep matching. takeItem hands the item over to the caller until insertItem gives it
    // back, and to counts positions after the removal.
    QListWidgetItem *item = m_list->takeItem(from);
    m_list->insertItem(to, item);
    if (from < m_columns->size() && to < m_columns->size())
        m_columns->move(from, to);
    m_list->setCurrentItem(item);
    // The second argument is a signed offset: a move from row 4 to row 1 sends -3.
    emit moveColumn(from, to - from);
}

void DisplayViewerTableColumnsDlg::columnUp()
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::columnUp");
    QListWidgetItem *current = m_list->currentItem();
    const int b = m_list->currentRow();
    const int fixed = m_lastFixedRow;
    if (!current || b == fixed || b - 1 <= fixed)
        return;
    const QString name = current->text();
    const int n = blockSize(b);
    if (n > 1) {
        // Finds the block's first row by its shared name. With a locked row 0, a single row 1 and
        // a three-row block on 2 to 4, s is 2 and m is 1, so the moves are 2 to 1, 3 to 2, 4 to 3.
        // Going from the top down keeps the order inside the block.
        int s = fixed + 1;
        while (s < m_list->count() && m_list->item(s)->text() != name)
            ++s;
        if (s - 1 <= fixed)
            return;
        const int m = blockSize(s - 1);
        for (int k = 0; k < n; ++k)
            moveRow(s + k, s + k - m);
        return;
    }
    // A single row must jump the whole block above: from row 4 over a three-row block it lands on
    // row 1.
    moveRow(b, b - blockSize(b - 1));
}

void DisplayViewerTableColumnsDlg::columnDown()
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::columnDown");
    QListWidgetItem *current = m_list->currentItem();
    const int b = m_list->currentRow();
    const int count = m_list->count();
    if (!current || b == m_lastFixedRow || b <= m_lastFixedRow || b + 1 >= count)
        return;
    const QString name = current->text();
    const int n = blockSize(b);
    if (n > 1) {
        // Mirror of columnUp: the block is found by its last row and moved bottom first. A block
        // on rows 1 to 3 above a single row 4 gives 3 to 4, 2 to 3, 1 to 2.
        int e = count - 1;
        while (e > m_lastFixedRow && m_list->item(e)->text() != name)
            --e;
        if (e >= count - 1)
            return;
        const int m = blockSize(e + 1);
        for (int k = 0; k < n; ++k)
            moveRow(e - k, e - k + m);
        return;
    }
    moveRow(b, b + blockSize(b + 1));
}

void DisplayViewerTableColumnsDlg::setAll(bool visible)
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::setAll");
    const Qt::CheckState target = visible ? Qt::Checked : Qt::Unchecked;
    for (int row = m_lastFixedRow + 1; row < m_list->count(); ++row) {
        if (row < m_columns->size())
            (*m_columns)[row].second = visible;
        QListWidgetItem *item = m_list->item(row);
        if (item->checkState() != target) {
            item->setCheckState(target);
            emit changeColumnVisibility(row, !visible);
            emit statusChanged();
        }
    }
}

void DisplayViewerTableColumnsDlg::columnMarkAll()
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::columnMarkAll");
    setAll(true);
}

void DisplayViewerTableColumnsDlg::columnUnmarkAll()
{
    CALL_STACK_SCOPE("DisplayViewerTableColumnsDlg::columnUnmarkAll");
    setAll(false);
}
