/*
 * Lets the user pick one lithology from the catalogue's tree, seen through a proxy that shows
 * names and applies the text filter. The result lives in m_selected, set first by
 * setCurrentLithology and then by a double click on a valid entry. That double click announces the
 * choice and closes the dialog.
 */
#include "lithologyPickerDialog.h"

#include "callStack.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "lithologyTree.h"
#include "lithologyTreeModel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

LithologyPickerDialog::LithologyPickerDialog(QWidget *parent, const QPoint &position,
                                             LithologyManagerBase *catalogue, bool showMixed)
    : QtDialogDelegate(position, parent)
{
    CALL_STACK_SCOPE("LithologyPickerDialog::LithologyPickerDialog");
    m_proxy = new LithologyTreeProxyModel(LithologyTreeProxyModel::NameColumnOnly, this);
    // Without a catalogue the proxy has no source and the tree stays empty.
    if (catalogue)
        m_proxy->setSourceModel(catalogue->treeModel());
    m_proxy->setShowMixedLithology(showMixed);
    auto *layout = new QVBoxLayout(this);
    m_tree = new LithologyTree(this);
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(tr("Filtro"));
    layout->addWidget(m_tree);
    layout->addWidget(m_filter);
    m_tree->setModel(m_proxy);
    m_tree->header()->hide();
    // A double click means a choice here, so it must not also open or close branches.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->expand(m_proxy->topLevelIndex(1));
    m_tree->setDragEnabled(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_filter, &QLineEdit::textChanged, m_proxy, &LithologyTreeProxyModel::setRowFilter);
    setFocusPolicy(Qt::ClickFocus);
    connect(m_tree, &QAbstractItemView::doubleClicked, this, &LithologyPickerDialog::treeDoubleClicked);
}

// Both objects are children of the dialog; deleting them here also takes them off its child list,
// so they are not deleted twice.
LithologyPickerDialog::~LithologyPickerDialog()
{
    CALL_STACK_SCOPE("LithologyPickerDialog::~LithologyPickerDialog");
    // The view goes before the proxy it shows.
    delete m_tree;
    delete m_proxy;
}

void LithologyPickerDialog::setCurrentLithology(int id)
{
    CALL_STACK_SCOPE("LithologyPickerDialog::setCurrentLithology");
    // A reserved id is shown, and later returned, as the mixed entry.
    if (Lithology::isReserved(id))
        id = LithologyTreeModel::kMixedId;
    m_selected = id;
    // The id is already stored, so selectedLithology returns it even if no row is found.
    if (m_proxy->rowCount() == 0)
        return;
    const QModelIndexList found =
        m_proxy->match(m_proxy->index(0, 0), Qt::UserRole, id, 1, Qt::MatchRecursive | Qt::MatchExactly);
    if (found.isEmpty())
        return;
    const QModelIndex row = found.first();
    // Opens the row and every ancestor, as a row under a collapsed branch would stay hidden.
    for (QModelIndex up = row; up.isValid(); up = up.parent())
        m_tree->expand(up);
    QPointer<LithologyTree> tree = m_tree;
    // Focus waits for the next turn of the event loop. The timer dies with the dialog, and the
    // QPointer covers a tree deleted earlier.
    QTimer::singleShot(0, this, [tree]() {
        if (tree)
            tree->setFocus();
    });
    m_tree->setCurrentIndex(row);
    m_tree->scrollTo(row, QAbstractItemView::EnsureVisible);
}

int LithologyPickerDialog::selectedLithology() const
{
    CALL_STACK_SCOPE("LithologyPickerDialog::selectedLithology");
    return m_selected;
}

QModelIndex LithologyPickerDialog::currentSourceIndex() const
{
    CALL_STACK_SCOPE("LithologyPickerDialog::currentSourceIndex");
    return m_proxy->mapToSource(m_tree->currentIndex());
}

void LithologyPickerDialog::treeDoubleClicked(const QModelIndex &index)
{
    CALL_STACK_SCOPE("LithologyPickerDialog::treeDoubleClicked");
    bool ok = false;
    const QVariant value = index.data(Qt::UserRole);
    const int id = value.isValid() ? value.toInt(&ok) : -1;
    // Rows without a numeric id, or with an invalid one, are not a choice.
    if (!ok || !Lithology::isValid(id))
        return;
    // Stored before the signal, since its receiver may read selectedLithology at once.
    m_selected = id;
    m_tree->setCurrentIndex(index);
    emit selectionDone(this);
    accept();
}
