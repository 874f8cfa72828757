/*
 * Filters the rows of a SemanticTreeModel by the semantic behind each row, found in the model's
 * catalogue by the tag of the item. setFilterData() stores the criteria and shows rows again,
 * while enableFilterAndRefresh() hides them all until the next setFilterData().
 */
#include "semanticTreeProxy.h"

#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "semanticTreeModel.h"

SemanticTreeProxy::SemanticTreeProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    CALL_STACK_SCOPE("SemanticTreeProxy::SemanticTreeProxy");
}

void SemanticTreeProxy::setFilterData(bool compatibleOnly, const QString &unit,
                                      const QVariant &sample)
{
    CALL_STACK_SCOPE("SemanticTreeProxy::setFilterData");
    m_hideAll = false;
    m_compatibleOnly = compatibleOnly;
    m_unit = unit;
    m_sample = sample;
    invalidateFilter();
}

void SemanticTreeProxy::enableFilterAndRefresh()
{
    CALL_STACK_SCOPE("SemanticTreeProxy::enableFilterAndRefresh");
    m_hideAll = true;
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
    if (m_hideAll)
        return false;
    const auto *model = qobject_cast<const SemanticTreeModel *>(sourceModel());
    if (!model || !model->catalogue())
        return false;
    const QString tag = model->index(sourceRow, 0, sourceParent).data(Qt::UserRole).toString();
    const PdmSharedSemantic semantic = model->catalogue()->semanticByTag(tag);
    // A tag the catalogue does not know hides the row, as does a semantic for system use. Unless
    // recursive filtering is turned on, a rejected row also hides its children.
    if (!semantic || semantic->systemUseOnly())
        return false;
    if (!m_compatibleOnly)
        return true;
    // Both must hold: the sample fits the data type and the unit fits the semantic.
    return PdmIsValueOfType(semantic->dataType(), m_sample) && PdmSemanticFitsUnit(semantic, m_unit);
}
