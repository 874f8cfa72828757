/*
 * Shows a tree model in a combo box's popup with its branches open, and reads or sets the current
 * text. Only entries below a top-level row can be selected by text.
 */
#include "qtTreeComboBox.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

QtTreeComboBox::QtTreeComboBox(QComboBox *combo, QAbstractItemModel *model, bool editable, QObject *parent)
    : QObject(parent)
    , m_combo(combo)
{
    // clear() removes the rows of the model the combo has at that moment, so it must come before
    // setModel or it would empty the caller's model.
    combo->clear();
    combo->setEditable(editable);
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setModel(model);
    QTreeView *view = new QTreeView(combo);
    view->setModel(model);
    view->header()->hide();
    view->expandAll();
    combo->setView(view);
    // setView hands the view its model again; the branches open once more on the combo's model.
    view->expandAll();
}

QString QtTreeComboBox::currentText() const
{
    return m_combo ? m_combo->currentText() : QString();
}

void QtTreeComboBox::setCurrentText(const QString &text)
{
    if (!m_combo)
        return;
    QAbstractItemModel *model = m_combo->model();
    QModelIndexList hits;
    if (model && model->rowCount() > 0)
        hits = model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive
                                                                           | Qt::MatchCaseSensitive);
    // A hit at the top level has no valid parent and is treated like a text that was not found.
    if (!hits.isEmpty() && hits.first().parent().isValid()) {
        const QModelIndex hit = hits.first();
        // setCurrentIndex takes a row below the combo's root index, so the root moves to the hit's
        // parent for the call and then back. The second child of a branch is thus row 1 under that
        // branch.
        m_combo->setRootModelIndex(hit.parent());
        m_combo->setCurrentIndex(hit.row());
        m_combo->setRootModelIndex(QModelIndex());
        return;
    }
    if (m_combo->isEditable()) {
        m_combo->setEditText(text);
    } else {
        m_combo->setCurrentIndex(-1);
    }
}
