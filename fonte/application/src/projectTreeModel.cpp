/*
 * Adapts a tree of ProjectTreeItem objects to Qt's item model interface. Each index carries its
 * item as internal pointer, and the hidden root item stands for the invalid index, so most calls
 * are passed on to the item that getItem returns. Visibility flags and tag filters, set at
 * construction, decide which items belong in the tree. Items that change their own rows must
 * bracket the change with the matching begin and end calls here, and use itemChanged when only
 * their content differs. Load errors are collected and shown later from the event loop.
 */
#include "projectTreeModel.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "dataItemListCodec.h"
#include "projectTreeGeoDataRootItem.h"
#include "projectTreeImageRootItem.h"
#include "projectTreeItem.h"
#include "projectTreeMarkerRootItem.h"
#include "projectTreeModelItem.h"
#include "projectTreeSectionRootItem.h"
#include "projectTreeStaticItem.h"
#include "projectTreeStaticSelection.h"
#include "projectTreeWellRootItem.h"
#include "qtItemViewUtils.h"

#include <QMetaObject>
#include <QMimeData>

// A null visibleTypes makes each type visible, and a null typeFilters leaves the filter sets
// empty, which acceptsItem reads as no restriction. Both arrays must hold ProjectTreeItemTypeCount
// entries when given, as they are copied entry by entry.
ProjectTreeModel::ProjectTreeModel(Project *project, const bool *visibleTypes,
                                   const QSet<QString> *typeFilters, QObject *parent, bool checkable)
    : QAbstractItemModel(parent), m_project(project), m_typeFilters(ProjectTreeItemTypeCount),
      m_checkable(checkable)
{
    CALL_STACK_SCOPE("ProjectTreeModel::ProjectTreeModel");
    for (int kind = 0; kind < ProjectTreeItemTypeCount; ++kind) {
        m_visibleTypes[kind] = visibleTypes ? visibleTypes[kind] : true;
        if (typeFilters)
            m_typeFilters[kind] = typeFilters[kind];
    }
    // Must run before the folders are created, because the tests below read the completed flags:
    // asking only for curves also has to produce the well folder.
    if (visibleTypes)
        completeVisibility();
    // The root exists even without a project, so getItem has an item to return for an invalid
    // index and an empty model still works.
    m_rootItem = new ProjectTreeStaticItem(QString(), this, nullptr);
    if (!project)
        return;
    // The order of these blocks is the order of the top-level rows. No insertion is announced,
    // since no view can be attached while the model is being constructed.
    if (m_visibleTypes[WellRootItemType])
        m_rootItem->appendChild(new ProjectTreeWellRootItem(project, this, m_rootItem));
    if (m_visibleTypes[SectionRootItemType])
        m_rootItem->appendChild(new ProjectTreeSectionRootItem(project, this, m_rootItem));
    if (m_visibleTypes[GeoDataRootItemType])
        m_rootItem->appendChild(new ProjectTreeGeoDataRootItem(project, this, m_rootItem));
    if (m_visibleTypes[ImageRootItemType])
        m_rootItem->appendChild(new ProjectTreeImageRootItem(project, this, m_rootItem));
    if (m_visibleTypes[MarkerRootItemType])
        m_rootItem->appendChild(ProjectTreeMarkerRootItem::markerFolder(project, this, m_rootItem));
    if (m_visibleTypes[LayerRootItemType])
        m_rootItem->appendChild(ProjectTreeMarkerRootItem::layerFolder(project, this, m_rootItem));
    if (m_visibleTypes[ModelRootItemType])
        m_rootItem->appendChild(new ProjectTreeModelRootItem(project, this, m_rootItem));
    if (m_visibleTypes[MultiModelRootItemType])
        m_rootItem->appendChild(new ProjectTreeMultiModelRootItem(project, this, m_rootItem));
}

ProjectTreeModel::~ProjectTreeModel()
{
    CALL_STACK_SCOPE("ProjectTreeModel::~ProjectTreeModel");
    delete m_rootItem;
}

// Makes the types above a visible type visible too, since a row can only be reached through its
// parents.
void ProjectTreeModel::completeVisibility()
{
    CALL_STACK_SCOPE("ProjectTreeModel::completeVisibility");
    // One pass is enough because each pair stands before the pairs that lead further up. With only
    // CurveItemType set, the first pair sets CurveGroupItemType, the second WellItemType, and the
    // last WellRootItemType; moving the last pair to the front would break that chain.
    static const int above[][2] = {
        {CurveItemType, CurveGroupItemType},       {CurveGroupItemType, WellItemType},
        {SectionItemType, SectionRootItemType},    {GeoDataItemType, GeoDataRootItemType},
        {ImageItemType, ImageRootItemType},        {MarkerItemType, MarkerTypeItemType},
        {MarkerTypeItemType, MarkerRootItemType},  {LayerItemType, LayerTypeItemType},
        {LayerTypeItemType, LayerRootItemType},    {ZoneItemType, ZoneGroupItemType},
        {ZoneGroupItemType, WellItemType},         {ModelUiItemType, ModelItemType},
        {ModelItemType, ModelRootItemType},        {MultiModelUiItemType, MultiModelItemType},
        {MultiModelItemType, MultiModelRootItemType}, {WellItemType, WellRootItemType}};
    for (const auto &step : above) {
        if (m_visibleTypes[step[0]])
            m_visibleTypes[step[1]] = true;
    }
    m_visibleTypes[StaticItemType] = true;
}

// An invalid index means the root, following Qt's convention for the top level. Callers that must
// not act on the root check isValid() first.
ProjectTreeItem *ProjectTreeModel::getItem(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::getItem");
    if (index.isValid())
        return static_cast<ProjectTreeItem *>(index.internalPointer());
    return m_rootItem;
}

// Gives an invalid index for null, for the root, for an item without a parent and for one whose
// row is negative. The begin calls depend on the root case, because Qt names the top level by an
// invalid parent.
QModelIndex ProjectTreeModel::indexOfItem(ProjectTreeItem *item) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::indexOfItem");
    if (!item || item == m_rootItem || !item->parentItem())
        return QModelIndex();
    const int r = item->row();
    if (r < 0)
        return QModelIndex();
    return createIndex(r, 0, item);
}

QModelIndex ProjectTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::index");
    // hasIndex checks the position against rowCount and columnCount, so child() is only asked for
    // a row within the count.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    ProjectTreeItem *child = getItem(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ProjectTreeModel::parent(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::parent");
    if (!index.isValid())
        return QModelIndex();
    ProjectTreeItem *p = getItem(index)->parentItem();
    // The root has no index of its own; its children must report an invalid parent or views would
    // see an extra level.
    if (!p || p == m_rootItem)
        return QModelIndex();
    return createIndex(p->row(), 0, p);
}

int ProjectTreeModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::rowCount");
    // Only column 0 carries children, which is Qt's convention for trees.
    if (parent.column() > 0)
        return 0;
    return getItem(parent)->childCount();
}

int ProjectTreeModel::columnCount(const QModelIndex &) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::columnCount");
    return 1;
}

// Asks the item instead of using Qt's default, which counts rows. An item that has not loaded its
// children can then answer from its data source.
bool ProjectTreeModel::hasChildren(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::hasChildren");
    if (parent.column() > 0)
        return false;
    return getItem(parent)->hasChildren();
}

// Display and edit text differ on purpose: a model item shows its well in brackets, but only the
// bare name may reach the editor. An invalid QVariant for a null icon, an empty tool tip or a
// model that is not checkable tells the view that there is nothing to draw.
QVariant ProjectTreeModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::data");
    if (!index.isValid())
        return QVariant();
    ProjectTreeItem *item = getItem(index);
    switch (role) {
    case Qt::DisplayRole:
        return item->text();
    case Qt::EditRole:
        return item->name();
    case Qt::DecorationRole: {
        const QIcon icon = item->icon();
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ToolTipRole: {
        const QString tip = item->toolTip();
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::FontRole:
        return item->font();
    case Qt::CheckStateRole:
        return m_checkable ? QVariant(item->checkState()) : QVariant();
    default:
        return QVariant();
    }
}

// Kinds not listed here return an empty text, and setData then refuses the name without a message.
QString ProjectTreeModel::duplicateMessage(int kind)
{
    CALL_STACK_SCOPE("ProjectTreeModel::duplicateMessage");
    switch (kind) {
    case WellItemType: return tr("Já existe outro poço com este mesmo nome.");
    case SectionItemType: return tr("Já existe outra seção com este mesmo nome.");
    case CurveGroupItemType: return tr("Já existe outro grupo de curvas com este mesmo nome para o poço corrente.");
    case CurveItemType: return tr("Já existe outra curva com este mesmo nome no grupo de curvas corrente.");
    case ModelItemType: return tr("Já existe outro modelo com este mesmo nome para o projeto corrente.");
    case MultiModelItemType: return tr("Já existe outro modelo com este mesmo nome para o poço corrente.");
    case ZoneItemType: return tr("Já existe outra zona com este mesmo nome.");
    case ImageItemType: return tr("Já existe outra imagem com este mesmo nome.");
    case GeoDataItemType: return tr("Já existe outro dado geográfico com este mesmo nome.");
    case MarkerTypeItemType: return tr("Já existe outro tipo de marcador com o mesmo nome.");
    case MarkerItemType: return tr("Já existe outro marcador com o mesmo nome.");
    case LayerTypeItemType: return tr("Já existe outro tipo de camada com o mesmo nome.");
    case LayerItemType: return tr("Já existe outra camada com o mesmo nome.");
    default: return QString();
    }
}

// Returns true only when a check state was handed on or a new name accepted. Names are trimmed
// first, so adding blanks at the ends counts as no change and ends quietly.
bool ProjectTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("ProjectTreeModel::setData");
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole) {
        setItemCheckState(index, value.toInt());
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    ProjectTreeItem *item = getItem(index);
    const QString name = value.toString().trimmed();
    if (name == item->name())
        return false;
    if (name.isEmpty()) {
        showAfterEdit(this, []() { DataActionDialogs::instance()->warning(tr("Erro..."), tr("Nome não pode ser vazio!")); });
        return false;
    }
    // Uniqueness is asked of the item, which knows the names it competes with. setName may still
    // refuse afterwards for reasons of its own, and then nothing is announced.
    if (item->isNameUnique(name)) {
        // An item may move (markers keep their name order): take its index again afterwards.
        if (!item->setName(name))
            return false;
        const QModelIndex now = indexOfItem(item);
        if (now.isValid())
            emit dataChanged(now, now);
        return true;
    }
    const QString duplicate = duplicateMessage(item->itemType());
    if (!duplicate.isEmpty())
        showAfterEdit(this, [duplicate]() {
            DataActionDialogs::instance()->warning(tr("Erro..."), tr("Nome inválido!\n%1").arg(duplicate));
        });
    return false;
}

Qt::ItemFlags ProjectTreeModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::flags");
    // Without this test an invalid index would report the flags of the hidden root.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return getItem(index)->flags();
}

Qt::DropActions ProjectTreeModel::supportedDropActions() const
{
    CALL_STACK_SCOPE("ProjectTreeModel::supportedDropActions");
    return Qt::CopyAction | Qt::MoveAction;
}

// The order matters: Qt's mimeData writes its own format under the first entry, and mimeData below
// takes the tree's format from position 1.
QStringList ProjectTreeModel::mimeTypes() const
{
    CALL_STACK_SCOPE("ProjectTreeModel::mimeTypes");
    QStringList types = QAbstractItemModel::mimeTypes();
    types.append(DataItemListCodec::mimeType());
    return types;
}

// Puts the selected items' ids next to Qt's own row data. The caller owns the returned object.
QMimeData *ProjectTreeModel::mimeData(const QModelIndexList &indexes) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::mimeData");
    QMimeData *mime = QAbstractItemModel::mimeData(indexes);
    // Qt returns null when no indexes are given, so there is nothing to add to.
    if (!mime)
        return nullptr;
    const QStringList types = mimeTypes();
    if (types.size() > 1) {
        QVariantList list;
        // The selection helper takes a model that is not const, while this override has to be
        // const; hence the cast.
        ProjectTreeStaticSelection selection(const_cast<ProjectTreeModel *>(this), indexes);
        selection.addSelectedIdsToList(list);
        mime->setData(types.at(1), DataItemListCodec::encode(list));
    }
    return mime;
}

ProjectTreeItem *ProjectTreeModel::rootItem() const
{
    CALL_STACK_SCOPE("ProjectTreeModel::rootItem");
    return m_rootItem;
}

Project *ProjectTreeModel::project() const
{
    CALL_STACK_SCOPE("ProjectTreeModel::project");
    return m_project;
}

// A kind outside the table counts as not visible, so callers need no range check of their own.
bool ProjectTreeModel::isTypeVisible(int kind) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::isTypeVisible");
    return kind >= 0 && kind < ProjectTreeItemTypeCount && m_visibleTypes[kind];
}

bool ProjectTreeModel::isCheckable() const
{
    CALL_STACK_SCOPE("ProjectTreeModel::isCheckable");
    return m_checkable;
}

// One tag in common with the kind's filter is enough, and an empty filter accepts everything. A
// filter of Editable on ModelItemType, for example, keeps the models below the models folder and
// drops those listed below a multi-model, which are tagged NotEditable.
bool ProjectTreeModel::acceptsItem(ProjectTreeItem *item) const
{
    CALL_STACK_SCOPE("ProjectTreeModel::acceptsItem");
    const int kind = item->itemType();
    if (kind < 0 || kind >= ProjectTreeItemTypeCount || m_typeFilters.at(kind).isEmpty())
        return true;
    return m_typeFilters.at(kind).intersects(item->tags());
}

// An item without a valid index is skipped, so items may call this before they have a row.
void ProjectTreeModel::itemChanged(ProjectTreeItem *item)
{
    CALL_STACK_SCOPE("ProjectTreeModel::itemChanged");
    const QModelIndex index = indexOfItem(item);
    if (index.isValid())
        emit dataChanged(index, index);
}

// Call before the children change and endInsertItems after it; Qt updates persistent indexes
// between the two. Both ends of the range are included, so one row has first equal to last.
void ProjectTreeModel::beginInsertItems(ProjectTreeItem *parent, int first, int last)
{
    CALL_STACK_SCOPE("ProjectTreeModel::beginInsertItems");
    beginInsertRows(indexOfItem(parent), first, last);
}

// The rows must still be in place when this is called, and endRemoveItems follows once they are
// gone.
void ProjectTreeModel::beginRemoveItems(ProjectTreeItem *parent, int first, int last)
{
    CALL_STACK_SCOPE("ProjectTreeModel::beginRemoveItems");
    beginRemoveRows(indexOfItem(parent), first, last);
}

// The destination follows beginMoveRows: it is the row to insert before, counted while the moved
// row is still there. Moving row 0 to the end of three rows needs 3, not 2. Qt refuses from and
// from + 1 as no move, and that refusal is not passed back, so callers must not use them.
void ProjectTreeModel::beginMoveItems(ProjectTreeItem *parent, int from, int destination)
{
    CALL_STACK_SCOPE("ProjectTreeModel::beginMoveItems");
    const QModelIndex p = indexOfItem(parent);
    beginMoveRows(p, from, from, p, destination);
}

void ProjectTreeModel::endInsertItems()
{
    CALL_STACK_SCOPE("ProjectTreeModel::endInsertItems");
    endInsertRows();
}

void ProjectTreeModel::endRemoveItems()
{
    CALL_STACK_SCOPE("ProjectTreeModel::endRemoveItems");
    endRemoveRows();
}

void ProjectTreeModel::endMoveItems()
{
    CALL_STACK_SCOPE("ProjectTreeModel::endMoveItems");
    endMoveRows();
}

// Sets the state on the item and its descendants and leaves in last the index of the final direct
// child, or the item's own index if it has none.
void ProjectTreeModel::setCheckStateRecursive(const QModelIndex &index, int state, QModelIndex *last)
{
    CALL_STACK_SCOPE("ProjectTreeModel::setCheckStateRecursive");
    ProjectTreeItem *item = getItem(index);
    *last = index;
    if (item->hasChildren()) {
        const int n = item->childCount();
        for (int i = 0; i < n; ++i) {
            ProjectTreeItem *c = item->child(i);
            const QModelIndex ci = createIndex(c->row(), 0, c);
            if (c->hasChildren()) {
                // The nested result is dropped: last has to stay among the direct children,
                // because dataChanged needs a range under one parent.
                QModelIndex ignored;
                setCheckStateRecursive(ci, state, &ignored);
            } else {
                c->setCheckState(state);
            }
            *last = ci;
        }
    }
    item->setCheckState(state);
}

// Applies a state downwards first, then corrects the ancestors from the nearest one up. Each
// ancestor's children are thus settled before their states are read.
void ProjectTreeModel::setItemCheckState(const QModelIndex &index, int state)
{
    CALL_STACK_SCOPE("ProjectTreeModel::setItemCheckState");
    ProjectTreeItem *item = getItem(index);
    QModelIndex last = index;
    setCheckStateRecursive(index, state, &last);
    // The condition on p->parentItem() ends the walk below the hidden root, which shows no check
    // box.
    for (ProjectTreeItem *p = item->parentItem(); p && p->parentItem(); p = p->parentItem()) {
        // Checking an item makes its ancestors partially checked, even when its siblings are
        // checked as well.
        if (state == Qt::Checked) {
            p->setCheckState(Qt::PartiallyChecked);
            itemChanged(p);
        } else if (state == Qt::Unchecked) {
            // Starts from unchecked and lets one checked or partly checked child turn it into
            // partial. If x and y are checked below A, clearing x leaves A partial because of y;
            // clearing y then leaves A unchecked.
            p->setCheckState(Qt::Unchecked);
            const int n = p->childCount();
            for (int i = 0; i < n; ++i) {
                const int s = p->child(i)->checkState();
                if (s == Qt::Checked || s == Qt::PartiallyChecked) {
                    p->setCheckState(Qt::PartiallyChecked);
                    break;
                }
            }
            itemChanged(p);
        }
    }
    item->setCheckState(state);
    // The changed range must share one parent: the item alone, then its children.
    emit dataChanged(index, index);
    if (last != index && last.parent() == index) {
        // The parameter hides the method of the same name, hence this->.
        emit dataChanged(this->index(0, 0, index), last);
    }
}

// Collects load errors so that no dialog opens in the middle of a load. The first error queues one
// call of showPendingLoadErrors; those that follow before it runs only join the list, and a
// repeated text is kept once.
void ProjectTreeModel::postLoadError(const QString &text)
{
    CALL_STACK_SCOPE("ProjectTreeModel::postLoadError");
    // Must be tested before the text is added: afterwards the list is not empty and the call would
    // not be queued.
    if (m_pendingLoadErrors.isEmpty())
        QMetaObject::invokeMethod(this, "showPendingLoadErrors", Qt::QueuedConnection);
    if (!m_pendingLoadErrors.contains(text))
        m_pendingLoadErrors.append(text);
}

// Called by name through invokeMethod, so it has to stay known to Qt's meta-object system under
// this name.
void ProjectTreeModel::showPendingLoadErrors()
{
    CALL_STACK_SCOPE("ProjectTreeModel::showPendingLoadErrors");
    const QStringList texts = m_pendingLoadErrors;
    // Cleared before the warnings are shown: an error posted while one is open finds an empty list
    // and queues a call of its own.
    m_pendingLoadErrors.clear();
    for (const QString &text : texts)
        DataActionDialogs::instance()->optionalWarning(QStringLiteral("PROJECT_TREE_LOAD_ERROR"),
                                                       tr("Erro carregando dados"), text);
}

// An invalid index clears the mark on the root item.
void ProjectTreeModel::clearLoadFailure(const QModelIndex &index)
{
    CALL_STACK_SCOPE("ProjectTreeModel::clearLoadFailure");
    getItem(index)->clearLoadFailure();
}
