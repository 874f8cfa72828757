/*
 * Turns the selection of an item view into tree items in a repeatable order, and tests it against
 * type restrictions. getSelectedItems() is the centre: it sorts the selected indexes and maps them
 * to items through the model, and both check() and addSelectedIdsToList() work from its result.
 * Without a view or a ProjectTreeModel, the item list is empty.
 */
#include "projectTreeSelection.h"

#include "callStack.h"
#include "dataItemTypeSetInfo.h"
#include "pdmObject.h"
#include "projectTreeItem.h"
#include "projectTreeModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QVariant>

#include <algorithm>

namespace {
// Ancestors from the parent upwards, the invisible root excluded.
QModelIndexList selectionAncestors(const QModelIndex &index)
{
    QModelIndexList list;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        list.append(p);
    return list;
}

// Siblings sort by row, and otherwise shallower indexes come first, so a top-level row 9 precedes
// a child of row 0. At equal depth the branch decides: row 5 under top-level row 0 precedes row 1
// under top-level row 2, because the loop climbs to those parents and compares 0 with 2.
bool selectionLess(const QModelIndex &a, const QModelIndex &b)
{
    if (a.parent() == b.parent())
        return a.row() < b.row();
    const QModelIndexList A = selectionAncestors(a);
    const QModelIndexList B = selectionAncestors(b);
    // Beyond this point both lists have the same length, which lets the loop below use one index
    // for both.
    if (A.size() != B.size())
        return A.size() < B.size();
    // Same depth: compare the rows one level below the deepest common ancestor.
    QModelIndex belowA = a;
    QModelIndex belowB = b;
    for (int i = 0; i < A.size(); ++i) {
        if (A.at(i) == B.at(i))
            return belowA.row() < belowB.row();
        belowA = A.at(i);
        belowB = B.at(i);
    }
    return belowA.row() < belowB.row();
}
}

ProjectTreeSelection::ProjectTreeSelection(QAbstractItemView *view) : m_view(view)
{
    CALL_STACK_SCOPE("ProjectTreeSelection::ProjectTreeSelection");
}

ProjectTreeSelection::~ProjectTreeSelection()
{
    CALL_STACK_SCOPE("ProjectTreeSelection::~ProjectTreeSelection");
}

QModelIndexList ProjectTreeSelection::selectedIndexes() const
{
    CALL_STACK_SCOPE("ProjectTreeSelection::selectedIndexes");
    if (!m_view || !m_view->selectionModel())
        return QModelIndexList();
    return m_view->selectionModel()->selectedIndexes();
}

ProjectTreeModel *ProjectTreeSelection::model() const
{
    CALL_STACK_SCOPE("ProjectTreeSelection::model");
    // The cast gives null when the view shows some other model, such as a proxy, and
    // getSelectedItems() then returns an empty list.
    return m_view ? qobject_cast<ProjectTreeModel *>(m_view->model()) : nullptr;
}

bool ProjectTreeSelection::addRestriction(const QString &text)
{
    CALL_STACK_SCOPE("ProjectTreeSelection::addRestriction");
    DataItemTypeRestrictions restriction(text);
    if (restriction.isValid())
        m_restrictions.append(restriction);
    return restriction.isValid();
}

bool ProjectTreeSelection::check() const
{
    CALL_STACK_SCOPE("ProjectTreeSelection::check");
    if (m_restrictions.isEmpty())
        return true;
    const DataItemTypeSetInfo info(getSelectedItems());
    // Restrictions are alternatives: one match is enough, and an empty list accepts any selection.
    for (const DataItemTypeRestrictions &restriction : m_restrictions) {
        if (restriction.check(info))
            return true;
    }
    return false;
}

QModelIndexList ProjectTreeSelection::sortedIndexes(QModelIndexList indexes)
{
    CALL_STACK_SCOPE("ProjectTreeSelection::sortedIndexes");
    std::stable_sort(indexes.begin(), indexes.end(), selectionLess);
    return indexes;
}

QList<ProjectTreeItem *> ProjectTreeSelection::getSelectedItems() const
{
    CALL_STACK_SCOPE("ProjectTreeSelection::getSelectedItems");
    QList<ProjectTreeItem *> items;
    ProjectTreeModel *treeModel = model();
    if (!treeModel)
        return items;
    for (const QModelIndex &index : sortedIndexes(selectedIndexes()))
        items.append(treeModel->getItem(index));
    return items;
}

// Appends a type mask followed by the object ids. The mask is known only after the loop, so it is
// inserted at the old end: with 2 entries and 3 selected items, 2 of them with objects, the ids
// land at 2 and 3, then move to 3 and 4 as the mask takes 2. Items without an object count in the
// mask only, and an empty selection adds a mask of 0.
void ProjectTreeSelection::addSelectedIdsToList(QVariantList &list) const
{
    CALL_STACK_SCOPE("ProjectTreeSelection::addSelectedIdsToList");
    const int position = int(list.size());
    int mask = 0;
    for (ProjectTreeItem *item : getSelectedItems()) {
        mask |= dataItemTypeBit(item->itemType());
        if (const QSharedPointer<PdmBaseObject> object = item->pdmObject())
            list.append(QVariant::fromValue(object->id()));
    }
    list.insert(position, QVariant(mask));
}
