/*
 * Sorts the marker tree and hides types the user has filtered out. Type rows are filtered by name,
 * and m_useFilter tells whether the chosen set differs from the manager's types. The order follows
 * the sort role: the display text, or Qt::UserRole, under which the model returns depth ranks.
 */
#include "pdmMarkerTreeProxy.h"

#include "callStack.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerTreeModel.h"

PdmMarkerTreeProxy::PdmMarkerTreeProxy(PdmMarkerManagerBase *manager, QObject *parent)
    : QSortFilterProxyModel(parent), m_manager(manager)
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::PdmMarkerTreeProxy");
    m_types = managerTypes();
    // A proxy has no sort column until sort() is called and would keep the source order; dynamic
    // sorting then keeps column 0 sorted as rows change.
    sort(0, Qt::AscendingOrder);
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

PdmMarkerTreeProxy::~PdmMarkerTreeProxy()
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::~PdmMarkerTreeProxy");
}

QSet<QString> PdmMarkerTreeProxy::managerTypes() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::managerTypes");
    const QStringList types = m_manager ? m_manager->allTypes() : QStringList();
    return QSet<QString>(types.cbegin(), types.cend());
}

// Returns whether the filter changed. Choosing all the manager's types turns the filter off: with
// types A and B, {A} hides B, while {A, B} filters nothing, and a type C created later shows too.
bool PdmMarkerTreeProxy::setTypeFilter(const QSet<QString> &types)
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::setTypeFilter");
    const QSet<QString> previous = m_types;
    m_types = types;
    const bool wasUsed = m_useFilter;
    m_useFilter = types != managerTypes();
    if (!wasUsed && !m_useFilter)
        return false;
    if (previous == m_types && wasUsed == m_useFilter)
        return false;
    invalidateFilter();
    if (wasUsed != m_useFilter)
        emit useFilterChanged();
    return true;
}

QSet<QString> PdmMarkerTreeProxy::typeFilter() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::typeFilter");
    // With the filter off, m_types may be older than the manager's list, so the current types are
    // returned.
    return m_useFilter ? m_types : managerTypes();
}

bool PdmMarkerTreeProxy::useFilter() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::useFilter");
    return m_useFilter;
}

bool PdmMarkerTreeProxy::setDepthOrdering(bool on)
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::setDepthOrdering");
    const int role = on ? Qt::UserRole : Qt::DisplayRole;
    if (sortRole() == role)
        return false;
    // The model is switched before the proxy is invalidated, so that rows redrawn afterwards
    // already get the conflict colour and tooltip.
    if (auto *model = qobject_cast<PdmMarkerTreeModel *>(sourceModel()))
        model->setDepthOrdering(on);
    setSortRole(role);
    invalidate();
    return true;
}

bool PdmMarkerTreeProxy::depthOrdering() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::depthOrdering");
    return sortRole() != Qt::DisplayRole;
}

void PdmMarkerTreeProxy::resort()
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::resort");
    sort(0, Qt::AscendingOrder);
}

QModelIndex PdmMarkerTreeProxy::firstObjectIndex() const
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::firstObjectIndex");
    for (int row = 0; row < rowCount(); ++row) {
        // Type rows without visible objects are skipped; if none has an object, the result is
        // invalid.
        const QModelIndex type = index(row, 0);
        if (rowCount(type) > 0)
            return index(0, 0, type);
    }
    return QModelIndex();
}

bool PdmMarkerTreeProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    CALL_STACK_SCOPE("PdmMarkerTreeProxy::filterAcceptsRow");
    // A valid parent means an object row. It passes here because a hidden type already hides its
    // children.
    if (!m_useFilter || sourceParent.isValid())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return m_types.contains(index.data(Qt::DisplayRole).toString());
}
