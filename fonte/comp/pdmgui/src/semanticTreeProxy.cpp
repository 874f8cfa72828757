#include "semanticTreeProxy.h"

#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "semanticTreeModel.h"

SemanticTreeProxy::SemanticTreeProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    CALL_STACK_SCOPE("SemanticTreeProxy::SemanticTreeProxy");
    setRecursiveFilteringEnabled(true);
}

void SemanticTreeProxy::setFilterData(bool compatibleOnly, const QString &unit,
                                      const QVariant &sample)
{
    CALL_STACK_SCOPE("SemanticTreeProxy::setFilterData");
    m_compatibleOnly = compatibleOnly;
    m_unit = unit;
    m_sample = sample;
    invalidateFilter();
}

void SemanticTreeProxy::enableFilterAndRefresh()
{
    CALL_STACK_SCOPE("SemanticTreeProxy::enableFilterAndRefresh");
    setDynamicSortFilter(true);
    invalidateFilter();
}

bool SemanticTreeProxy::compatibleOnly() const
{
    CALL_STACK_SCOPE("SemanticTreeProxy::compatibleOnly");
    return m_compatibleOnly;
}

bool SemanticTreeProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    CALL_STACK_SCOPE("SemanticTreeProxy::filterAcceptsRow");
    if (!m_compatibleOnly)
        return true;
    const auto *model = qobject_cast<const SemanticTreeModel *>(sourceModel());
    if (!model || !model->catalogue())
        return true;
    const QString tag = model->index(sourceRow, 0, sourceParent).data(Qt::UserRole).toString();
    const PdmSharedSemantic semantic = model->catalogue()->semanticByTag(tag);
    return semantic && PdmIsValueOfType(semantic->dataType(), m_sample)
           && PdmSemanticFitsUnit(semantic, m_unit);
}
