/*
 * Presents the manager's objects as a two-level tree, type rows with object rows below them. The
 * constructor builds the rows and then follows the manager's signals; their handlers reach
 * insertObject and removeObjectFromType, which announce row changes to the views. Depth order is
 * computed on demand: updateDepthOrder drops a type item's cached order and emits dataChanged, and
 * data() makes the type item compute it again. During a multi-object edition the types touched by
 * depth changes gather in m_editedTypes until editionEnded handles them.
 */
#include "pdmMarkerTreeModel.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerDepthOrderCalculator.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerTreeObjectItem.h"
#include "pdmMarkerTreeRootItem.h"
#include "pdmMarkerTreeTypeItem.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "qtItemViewUtils.h"

#include <QColor>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <limits>

PdmMarkerTreeModel::PdmMarkerTreeModel(PdmMarkerManagerBase *manager, bool editable, QObject *parent)
    : QtTreeModel(parent), m_manager(manager), m_editable(editable), m_iconSize(30, 18)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::PdmMarkerTreeModel");
    auto *root = new PdmMarkerTreeRootItem();
    const PdmSharedProject project = manager ? manager->ownerProject() : PdmSharedProject();
    m_calculator = std::make_unique<PdmMarkerDepthOrderCalculator>(project, manager);
    // These rows go in before the root is handed to the model, so they need no insert signals. A
    // null manager leaves an empty root and connects nothing.
    if (manager) {
        for (const QString &type : manager->allTypes())
            root->addTypeItem(type, manager, this);
    }
    setRootItem(root);
    if (!manager)
        return;
    connect(manager, &PdmMarkerManagerBase::mmbObjectCreated, this, &PdmMarkerTreeModel::objectCreated);
    connect(manager, &PdmMarkerManagerBase::mmbObjectRemoved, this, &PdmMarkerTreeModel::objectRemoved);
    connect(manager, &PdmMarkerManagerBase::mmbObjectTypeAdded, this, &PdmMarkerTreeModel::objectTypeAdded);
    connect(manager, &PdmMarkerManagerBase::mmbObjectTypeRemoved, this, &PdmMarkerTreeModel::objectTypeRemoved);
    connect(manager, &PdmMarkerManagerBase::mmbObjectDepthChanged, this, &PdmMarkerTreeModel::objectDepthChanged);
    // Inside a multi-object edition the depth order is computed once, at its end.
    connect(manager, &PdmMarkerManagerBase::beginMultipleObjectsEdition, this, [this] { m_inEdition = true; });
    connect(manager, &PdmMarkerManagerBase::endMultipleObjectsEdition, this, &PdmMarkerTreeModel::editionEnded);
    if (project)
        connect(project.data(), &PdmProject::wellRemoved, this, &PdmMarkerTreeModel::updateAllDepthOrder);
}

PdmMarkerTreeModel::~PdmMarkerTreeModel()
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::~PdmMarkerTreeModel");
}

QSize PdmMarkerTreeModel::iconSize() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::iconSize");
    return m_iconSize;
}

PdmMarkerManagerBase *PdmMarkerTreeModel::manager() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::manager");
    return m_manager;
}

const PdmMarkerDepthOrderCalculator *PdmMarkerTreeModel::depthOrderCalculator() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::depthOrderCalculator");
    return m_calculator.get();
}

int PdmMarkerTreeModel::nameColumn() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::nameColumn");
    return nameCellColumn;
}

int PdmMarkerTreeModel::styleColumn() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::styleColumn");
    return styleCellColumn;
}

bool PdmMarkerTreeModel::depthOrdering() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::depthOrdering");
    return m_depthOrdering != 0;
}

// The root and a null item both give the invalid index, which is what Qt expects as the parent of
// top-level rows.
QModelIndex PdmMarkerTreeModel::indexOfItem(QtTreeItem *item, int column) const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::indexOfItem");
    if (!item || item == rootItem())
        return QModelIndex();
    return createIndex(item->row(), column, item);
}

QVariant PdmMarkerTreeModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::data");
    if (!index.isValid())
        return QVariant();
    QtTreeItem *item = itemOf(index);
    auto *object = qobject_cast<PdmMarkerTreeObjectItem *>(item);
    // Set just for an object row under a type row. The depth rank and the conflicts belong to the
    // type item, because the same object may stand under several types with a different rank in
    // each.
    auto *type = object ? qobject_cast<PdmMarkerTreeTypeItem *>(object->parentItem()) : nullptr;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->text();
    case Qt::DecorationRole:
        return object ? QVariant(object->icon()) : QVariant();
    case Qt::ToolTipRole:
        if (!m_depthOrdering)
            return QVariant();
        return type ? type->orderConflictText(object->objectKey()) : QString();
    case Qt::ForegroundRole:
        if (m_depthOrdering && type && type->hasOrderConflict(object->objectKey()))
            return QColor(255, 0, 0, 255);
        return QVariant();
    // Sort key for PdmMarkerTreeProxy while depth ordering is on. Object rows give their rank as a
    // number and type rows give their name, so types stay alphabetical. The two kinds are never
    // compared with each other, since a proxy sorts rows among siblings. An object without a rank
    // gets the largest int and goes last.
    case Qt::UserRole:
        if (object)
            return type ? type->depthOrder(object->objectKey()) : std::numeric_limits<int>::max();
        return item->text();
    case Qt::UserRole + 1:
        return object ? object->objectKey() : QString();
    default:
        return QVariant();
    }
}

Qt::ItemFlags PdmMarkerTreeModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::flags");
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Type rows are enabled, so they can be expanded, but they can be neither selected nor
    // renamed.
    if (!qobject_cast<PdmMarkerTreeObjectItem *>(itemOf(index)))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

// Renames an object through an undo command. The value is trimmed first, so " A1 " is checked and
// stored as "A1". No dataChanged is emitted here: it comes from objectItemChanged once the object
// reports its new name. A refused name returns false, and without a message from checkNewName the
// refusal is silent.
bool PdmMarkerTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::setData");
    if (!m_editable || !index.isValid() || role != Qt::EditRole || !m_manager)
        return false;
    auto *object = qobject_cast<PdmMarkerTreeObjectItem *>(itemOf(index));
    if (!object)
        return false;
    QWidget *widget = qobject_cast<QWidget *>(QObject::parent());
    const QString name = value.toString().trimmed();
    QString message;
    if (PdmMarkerManagerBase::checkNewName(m_manager, object->objectKey(), name, &message)) {
        PdmuUndoManager::instance()->pushCommand(
            new PdmMarkerUpdBaseObjectCommand::SetName(m_manager, object->objectKey(), name, nullptr, widget));
        return true;
    }
    if (!message.isEmpty()) {
        // The widget may be destroyed before the callback runs; the QPointer is then null and the
        // message box opens without a parent.
        QPointer<QWidget> owner = widget;
        showAfterEdit(this, [owner, message]() {
            QMessageBox::warning(owner, tr("Erro"), message, QMessageBox::Ok, QMessageBox::NoButton);
        });
    }
    return false;
}

// Switching on computes nothing; the first query for a rank or conflict does. Switching off drops
// the cached order of each type. No dataChanged is sent, because
// PdmMarkerTreeProxy::setDepthOrdering invalidates the proxy right after this call.
void PdmMarkerTreeModel::setDepthOrdering(bool on)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::setDepthOrdering");
    const int wanted = on ? 1 : 0;
    if (wanted == m_depthOrdering)
        return;
    m_depthOrdering = wanted;
    if (on)
        return;
    QtTreeItem *root = rootItem();
    for (int row = 0; root && row < root->childCount(); ++row) {
        if (auto *type = qobject_cast<PdmMarkerTreeTypeItem *>(root->child(row)))
            type->clearDepthOrder();
    }
}

void PdmMarkerTreeModel::updateDepthOrder(PdmMarkerTreeTypeItem *typeItem)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::updateDepthOrder");
    if (!m_depthOrdering || !typeItem)
        return;
    // The cache must be dropped before the signal, since a view or proxy may call data() while
    // handling it and would still read the old ranks. All the children are announced because one
    // object's change can move the ranks and conflicts of its siblings: with three children the
    // range is rows 0 to 2.
    typeItem->clearDepthOrder();
    // An empty type row has no range to repaint.
    if (typeItem->childCount() == 0)
        return;
    emit dataChanged(indexOfItem(typeItem->child(0)), indexOfItem(typeItem->child(typeItem->childCount() - 1)));
}

// Adds the object under each of the given types. The set is a private copy used as a work list:
// names that already have a row are taken out, and what is left needs a new row. With types {A, B}
// and a row for A alone, the object is appended under A and then a row for B is created.
void PdmMarkerTreeModel::insertObject(const PdmSharedMarkerBaseObject &object, QSet<QString> types)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::insertObject");
    QtTreeItem *root = rootItem();
    for (int row = 0; row < root->childCount() && !types.isEmpty(); ++row) {
        auto *type = qobject_cast<PdmMarkerTreeTypeItem *>(root->child(row));
        if (!type || !types.contains(type->text()))
            continue;
        const int n = type->childCount();
        // Qt needs the position before the change. The new item is appended, so its row equals the
        // current child count: with 4 children it is row 4.
        beginInsertRows(indexOfItem(type), n, n);
        type->addObjectItem(object, this);
        endInsertRows();
        updateDepthOrder(type);
        types.remove(type->text());
    }
    // New type rows in name order, so that the rows do not depend on the set's order.
    QStringList rest(types.cbegin(), types.cend());
    rest.sort();
    for (const QString &name : std::as_const(rest)) {
        const int n = root->childCount();
        beginInsertRows(QModelIndex(), n, n);
        // The new type item loads the manager's objects of that type in its constructor, so the
        // object is not added a second time here. The cast relies on the constructor having
        // installed a PdmMarkerTreeRootItem as root.
        static_cast<PdmMarkerTreeRootItem *>(root)->addTypeItem(name, m_manager, this);
        endInsertRows();
    }
}

// Removes the first row with this key and stops there; a key that is not found changes nothing.
// allTypes is the manager's type list as it stands after the change, and it decides whether the
// type row stays.
void PdmMarkerTreeModel::removeObjectFromType(PdmMarkerTreeTypeItem *typeItem, const QString &key,
                                              const QStringList &allTypes)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::removeObjectFromType");
    if (!typeItem)
        return;
    for (int row = 0; row < typeItem->childCount(); ++row) {
        auto *object = qobject_cast<PdmMarkerTreeObjectItem *>(typeItem->child(row));
        if (!object || object->objectKey() != key)
            continue;
        beginRemoveRows(indexOfItem(typeItem), row, row);
        typeItem->removeChild(row);
        endRemoveRows();
        // The object row and the type row are two separate removals, each with its own begin and
        // end call. A type that the manager still lists keeps its row, and the order of the
        // remaining objects is refreshed instead.
        if (!allTypes.contains(typeItem->text())) {
            const int typeRow = typeItem->row();
            beginRemoveRows(QModelIndex(), typeRow, typeRow);
            rootItem()->removeChild(typeRow);
            endRemoveRows();
        } else {
            updateDepthOrder(typeItem);
        }
        return;
    }
}

void PdmMarkerTreeModel::objectItemChanged(PdmMarkerTreeObjectItem *item, int column)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::objectItemChanged");
    const QModelIndex index = indexOfItem(item, column);
    emit dataChanged(index, index);
}

// An object can belong to several types, so its new depth may alter the order in each of them.
// With depth ordering off there is nothing to refresh.
void PdmMarkerTreeModel::objectDepthChanged(const QString &id, const QString &)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::objectDepthChanged");
    if (!m_depthOrdering || !m_manager)
        return;
    const PdmSharedMarkerBaseObject object = m_manager->object(id);
    if (!object)
        return;
    const QStringList list = object->types();
    QSet<QString> types(list.cbegin(), list.cend());
    if (m_inEdition) {
        m_editedTypes.unite(types);
        return;
    }
    updateTypesDepthOrder(types);
}

void PdmMarkerTreeModel::editionEnded()
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::editionEnded");
    m_inEdition = false;
    QSet<QString> types;
    // The swap leaves the member empty for the next edition. Fifty depth changes spread over types
    // A and B end up as two refreshes here. With depth ordering off, the collected names are
    // simply dropped.
    types.swap(m_editedTypes);
    if (m_depthOrdering && !types.isEmpty())
        updateTypesDepthOrder(types);
}

// Takes a copy of the set and crosses off each type as its row is found, so the loop can stop
// early. Names without a row are ignored.
void PdmMarkerTreeModel::updateTypesDepthOrder(QSet<QString> types)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::updateTypesDepthOrder");
    QtTreeItem *root = rootItem();
    for (int row = 0; row < root->childCount() && !types.isEmpty(); ++row) {
        auto *type = qobject_cast<PdmMarkerTreeTypeItem *>(root->child(row));
        if (type && types.remove(type->text()))
            updateDepthOrder(type);
    }
}

// An id the manager does not know is ignored, and an object without types gets no row.
void PdmMarkerTreeModel::objectCreated(const QString &id)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::objectCreated");
    const PdmSharedMarkerBaseObject object = m_manager ? m_manager->object(id) : PdmSharedMarkerBaseObject();
    if (!object)
        return;
    const QStringList list = object->types();
    insertObject(object, QSet<QString>(list.cbegin(), list.cend()));
}

// Searches the rows by key instead of asking the manager for the object, which may already be gone
// from it. Example with rows A and B, where the object was the last one in A: the count drops from
// 2 to 1, row stays 0, and B is examined next.
void PdmMarkerTreeModel::objectRemoved(const QString &id)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::objectRemoved");
    if (!m_manager)
        return;
    const QStringList all = m_manager->allTypes();
    QtTreeItem *root = rootItem();
    int row = 0;
    while (row < root->childCount()) {
        auto *type = qobject_cast<PdmMarkerTreeTypeItem *>(root->child(row));
        const int before = root->childCount();
        removeObjectFromType(type, id, all);
        // When the type row went, the next one has moved into its place.
        if (root->childCount() == before)
            ++row;
    }
}

void PdmMarkerTreeModel::objectTypeAdded(const QString &id, const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::objectTypeAdded");
    const PdmSharedMarkerBaseObject object = m_manager ? m_manager->object(id) : PdmSharedMarkerBaseObject();
    if (object)
        insertObject(object, QSet<QString>{type});
}

void PdmMarkerTreeModel::objectTypeRemoved(const QString &id, const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::objectTypeRemoved");
    if (!m_manager || !m_manager->object(id))
        return;
    const QStringList all = m_manager->allTypes();
    QtTreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        auto *item = qobject_cast<PdmMarkerTreeTypeItem *>(root->child(row));
        if (item && item->text() == type) {
            // At most one type row is concerned, and its removal may shift the rows after it, so
            // the loop ends here.
            removeObjectFromType(item, id, all);
            return;
        }
    }
}

// Connected to the project's wellRemoved signal, since the depth order is computed with the
// project's wells and one fewer can change it. A failed cast passes null, which updateDepthOrder
// ignores.
void PdmMarkerTreeModel::updateAllDepthOrder()
{
    CALL_STACK_SCOPE("PdmMarkerTreeModel::updateAllDepthOrder");
    if (!m_depthOrdering)
        return;
    QtTreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row)
        updateDepthOrder(qobject_cast<PdmMarkerTreeTypeItem *>(root->child(row)));
}
