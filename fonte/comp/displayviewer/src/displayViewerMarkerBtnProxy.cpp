/*
 * Marker rows are greyed out and given an explanatory tooltip when the marker has no depth in the
 * current well. Other roles, and the top-level rows, keep the answers of PdmMarkerTreeProxy. The
 * same test is exposed as AvailableRole, so a view can refuse a row on the same grounds that it is
 * drawn grey.
 */
#include "displayViewerMarkerBtnProxy.h"

#include "callStack.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "unit.h"

#include <QBrush>
#include <QColor>

DisplayViewerMarkerBtnProxy::DisplayViewerMarkerBtnProxy(PdmMarkerManager *manager, QObject *parent)
    : PdmMarkerTreeProxy(manager, parent)
    , m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnProxy::DisplayViewerMarkerBtnProxy");
}

DisplayViewerMarkerBtnProxy::~DisplayViewerMarkerBtnProxy() = default;

PdmSharedWell DisplayViewerMarkerBtnProxy::well() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnProxy::well");
    return m_well;
}

void DisplayViewerMarkerBtnProxy::setWell(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnProxy::setWell");
    // Only the pointer is stored; availability is worked out again on each data() call, so there
    // is no cached result to reset.
    m_well = well;
}

bool DisplayViewerMarkerBtnProxy::isAvailable(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnProxy::isAvailable");
    // Without a well there is nothing to test against, so every row counts as available.
    if (!m_well)
        return true;
    const QString key = PdmMarkerTreeProxy::data(index, Qt::UserRole + 1).toString();
    if (key.isEmpty() || !m_manager)
        return false;
    // An object that is not a PdmMarker casts to null and ends up unavailable.
    const PdmSharedMarker marker = m_manager->object(key).objectCast<PdmMarker>();
    return marker && marker->depth(m_well, nullptr, Unit(), PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false));
}

QVariant DisplayViewerMarkerBtnProxy::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBtnProxy::data");
    // Type rows sit at the top level; marker rows below them.
    if (!index.isValid() || !index.parent().isValid())
        return PdmMarkerTreeProxy::data(index, role);
    if (role != AvailableRole && role != Qt::ForegroundRole && role != Qt::ToolTipRole)
        return PdmMarkerTreeProxy::data(index, role);
    // Runs after the role filter so that requests for text or icons don't pay for the marker
    // lookup.
    const bool available = isAvailable(index);
    if (role == AvailableRole)
        return available;
    if (available)
        return PdmMarkerTreeProxy::data(index, role);
    if (role == Qt::ForegroundRole)
        return QBrush(QColor(Qt::lightGray));
    // Only the tooltip role gets here, and m_well is not null because isAvailable() returns true
    // without a well.
    return tr("Marcador não tem profundidade definida no poço \"%1\"").arg(m_well->name());
}
