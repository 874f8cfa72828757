/*
 * Shows one marker or layer type as a folder in the project tree, with a row for each accepted
 * object of that type in name order. Rows are built lazily: until the folder is loaded, the marker
 * manager answers whether there is anything to show. Later, itemTypeUpdate compares the rows with
 * the manager's current list and announces the differences to the model, and itemNameChanged moves
 * a renamed row. Both rely on the name order that loadChildren sets up.
 */
#include "projectTreeMarkerTypeItem.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmMarkerBaseObject.h"
#include "pdmWell.h"
#include "pdmMarkerManagerBase.h"
#include "projectTreeMarkerItem.h"
#include "projectTreeModel.h"

#include <QSet>

#include <algorithm>

// Without a data manager or a marker manager the folder still gets its tag but no type reference,
// so pdmObject() then returns null.
ProjectTreeMarkerTypeItem::ProjectTreeMarkerTypeItem(const QString &typeName, PdmMarkerManagerBase *manager,
                                                     PdmDataManager *dataManager, bool layers,
                                                     ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_typeName(typeName), m_manager(manager), m_layers(layers)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::ProjectTreeMarkerTypeItem");
    // The folder's parent is the well item, or the invisible root at project level.
    ProjectTreeItem *owner = parent ? parent->parentItem() : nullptr;
    const PdmSharedWell well = owner ? owner->pdmObject().objectCast<PdmWell>() : PdmSharedWell();
    const bool local = !well.isNull();
    // The tag is what ProjectTreeModel::acceptsItem compares with the filters: a layer folder
    // below a well gets LocalLayerGroup, a marker folder at project level GlobalMarkerGroup.
    if (layers)
        addTag(local ? QStringLiteral("LocalLayerGroup") : QStringLiteral("GlobalLayerGroup"));
    else
        addTag(local ? QStringLiteral("LocalMarkerGroup") : QStringLiteral("GlobalMarkerGroup"));
    if (!dataManager || !m_manager)
        return;
    // The reference carries 2 for layers and 1 for markers, which keeps a layer type and a marker
    // type of the same name apart; at project level its well is null.
    m_typeRef = dataManager->createShared<PdmBaseObject>(new PdmMarkerBaseObjTypeRef(layers ? 2 : 1, typeName, well));
    m_manager->keepTypeRef(m_typeRef);
}

int ProjectTreeMarkerTypeItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::itemType");
    return m_layers ? LayerTypeItemType : MarkerTypeItemType;
}

QString ProjectTreeMarkerTypeItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::text");
    return m_typeName;
}

Qt::ItemFlags ProjectTreeMarkerTypeItem::flags() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::flags");
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (m_model->isCheckable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Before loading, the manager's list decides, so no row has to be built to answer. That answer
// does not look at the model's tag filters; after loading, the base class answers.
bool ProjectTreeMarkerTypeItem::hasChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::hasChildren");
    if (m_childrenLoaded)
        return ProjectTreeItem::hasChildren();
    return m_manager && !m_manager->objectsOfType(m_typeName).isEmpty();
}

bool ProjectTreeMarkerTypeItem::loadChildren()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::loadChildren");
    // m_insertingChild is set while itemTypeUpdate announces a new row. A listener that asks for
    // children at that moment must not fill the folder between the announcement and the insertion.
    if (m_insertingChild || m_childrenLoaded || !m_manager)
        return true;
    QList<PdmSharedMarkerBaseObject> objects = m_manager->objectsOfType(m_typeName);
    // itemTypeUpdate finds insertion places by binary search, so the rows must start out sorted
    // with the same nameLess. Objects that compare equal keep the manager's order.
    std::stable_sort(objects.begin(), objects.end(), &ProjectTreeMarkerItem::nameLess);
    for (const PdmSharedMarkerBaseObject &object : std::as_const(objects))
        appendAcceptedChild(new ProjectTreeMarkerItem(object, m_layers, m_model, this));
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeMarkerTypeItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::pdmObject");
    return m_typeRef;
}

QString ProjectTreeMarkerTypeItem::typeName() const
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::typeName");
    return m_typeName;
}

// Brings the rows in line with the manager in two passes: rows whose object is gone are removed
// from the bottom up, then missing objects are inserted. Rows that stay are not rebuilt, so their
// indexes remain usable by the views.
void ProjectTreeMarkerTypeItem::itemTypeUpdate()
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::itemTypeUpdate");
    // With no rows built there is nothing to compare; loadChildren will read the current list
    // later. The folder itself is still announced, since its answer from hasChildren() may have
    // changed.
    if (!m_childrenLoaded && m_children.isEmpty()) {
        m_model->itemChanged(this);
        return;
    }
    // Without a manager the list is empty, so the rows there are get removed. The list also holds
    // the objects while the sets below compare bare pointers.
    const QList<PdmSharedMarkerBaseObject> objects = m_manager ? m_manager->objectsOfType(m_typeName)
                                                               : QList<PdmSharedMarkerBaseObject>();
    QSet<const PdmMarkerBaseObject *> wanted;
    wanted.reserve(objects.size());
    for (const PdmSharedMarkerBaseObject &object : std::as_const(objects))
        wanted.insert(object.data());
    const int objectKind = m_layers ? LayerItemType : MarkerItemType;
    // The item type is tested before the static_cast; a row of another kind yields null, which
    // stays() treats as a row to remove.
    const auto shownObject = [objectKind](ProjectTreeItem *child) -> const PdmMarkerBaseObject * {
        if (child->itemType() != objectKind)
            return nullptr;
        return static_cast<ProjectTreeMarkerItem *>(child)->object().data();
    };
    // Rows that leave go last first, a run of neighbours in one announcement; of two rows of
    // one object only one stays.
    QSet<const PdmMarkerBaseObject *> shown;
    const auto stays = [&](int r) {
        const PdmMarkerBaseObject *object = shownObject(m_children.at(r));
        return object && wanted.contains(object) && !shown.contains(object);
    };
    int row = int(m_children.size()) - 1;
    // With rows A, B, C, D and B and C gone, D stays, then row is 2 and first runs down to 1, so
    // rows 1 to 2 leave in one announcement and the scan goes on at row 0. Working upwards keeps
    // the numbers of the rows still to be checked valid. Of two rows for one object the lower one
    // is met first and kept.
    while (row >= 0) {
        if (stays(row)) {
            shown.insert(shownObject(m_children.at(row)));
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && !stays(first - 1))
            --first;
        m_model->beginRemoveItems(this, first, row);
        for (int r = row; r >= first; --r)
            removeChild(r);
        m_model->endRemoveItems();
        row = first - 1;
    }
    // New objects come in one by one at their place; the rows kept are in name order, so only
    // the new ones are sorted (most updates bring none to a given type).
    QList<PdmSharedMarkerBaseObject> added;
    for (const PdmSharedMarkerBaseObject &object : objects) {
        if (!shown.contains(object.data()))
            added.append(object);
    }
    std::stable_sort(added.begin(), added.end(), &ProjectTreeMarkerItem::nameLess);
    for (const PdmSharedMarkerBaseObject &object : std::as_const(added)) {
        // The manager's list may name an object twice; shown grows with each insertion below, so
        // the second mention is skipped.
        if (shown.contains(object.data()))
            continue;
        auto *item = new ProjectTreeMarkerItem(object, m_layers, m_model, this);
        // The item is tested before anything is announced, so a refused one can simply be deleted:
        // it is not among the children yet.
        if (!m_model->isTypeVisible(item->itemType()) || !m_model->acceptsItem(item)) {
            delete item;
            continue;
        }
        // Finds the first row whose name is not less than the new one: with rows B and D, a new C
        // goes to row 1. A row of another kind counts as smaller, so the new row goes after it.
        const auto at = std::lower_bound(m_children.constBegin(), m_children.constEnd(), object,
                                         [objectKind](ProjectTreeItem *child, const PdmSharedMarkerBaseObject &o) {
                                             return child->itemType() != objectKind
                                                    || ProjectTreeMarkerItem::nameLess(
                                                        static_cast<ProjectTreeMarkerItem *>(child)->object(), o);
                                         });
        const int atRow = int(at - m_children.constBegin());
        m_insertingChild = true;
        m_model->beginInsertItems(this, atRow, atRow);
        m_insertingChild = false;
        insertChild(atRow, item);
        m_model->endInsertItems();
        shown.insert(object.data());
    }
    m_model->itemChanged(this);
}

// Moves the renamed child to its new place. Children of another kind, children without an object
// and items that are not in this folder are left alone.
void ProjectTreeMarkerTypeItem::itemNameChanged(ProjectTreeItem *child)
{
    CALL_STACK_SCOPE("ProjectTreeMarkerTypeItem::itemNameChanged");
    const int from = int(m_children.indexOf(child));
    if (from < 0)
        return;
    const int objectKind = m_layers ? LayerItemType : MarkerItemType;
    if (child->itemType() != objectKind)
        return;
    const PdmSharedMarkerBaseObject object = static_cast<ProjectTreeMarkerItem *>(child)->object();
    if (!object)
        return;
    // The place among the other children, which stay in name order.
    int to = 0;
    // Counts the other rows with a smaller name, leaving the child itself out, so the result is
    // its row after the move. With A, C, E and A renamed to D, only C is smaller: from is 0 and to
    // is 1, giving C, D, E.
    for (int row = 0; row < m_children.size(); ++row) {
        ProjectTreeItem *other = m_children.at(row);
        if (other == child)
            continue;
        if (other->itemType() == objectKind
            && ProjectTreeMarkerItem::nameLess(static_cast<ProjectTreeMarkerItem *>(other)->object(), object))
            ++to;
    }
    moveChild(from, to);
}
