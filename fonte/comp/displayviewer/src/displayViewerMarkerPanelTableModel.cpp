/*
 * Presents one marker as a single editable table row and leaves the rest of the table to its base
 * model. setObject swaps the marker inside a model reset, and hasObject, rowMarker and flags all
 * answer from that same m_marker. Depth changes announced by the manager arrive at
 * markerDepthChanged, which refreshes the row only when they concern this marker and no edit is
 * under way.
 */
#include "displayViewerMarkerPanelTableModel.h"

#include "callStack.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"

DisplayViewerMarkerPanelTableModel::DisplayViewerMarkerPanelTableModel(PdmMarkerManager *manager,
                                                                       const QList<PdmSharedWell> &wells,
                                                                       const Unit &workUnit, int datumKind,
                                                                       bool verticalised,
                                                                       const PdmSharedSemantic &depthSemantic,
                                                                       QObject *parent)
    : DisplayViewerMarkerBasePanelTableModel(manager, wells, workUnit, datumKind, verticalised, depthSemantic, parent)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableModel::DisplayViewerMarkerPanelTableModel");
    setLeadingColumns(0);
    // A null manager is accepted; such a model simply gets no depth refresh from this signal.
    if (manager)
        connect(manager, &PdmMarkerManagerBase::mmbObjectDepthChanged, this,
                &DisplayViewerMarkerPanelTableModel::markerDepthChanged);
}

DisplayViewerMarkerPanelTableModel::~DisplayViewerMarkerPanelTableModel()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableModel::~DisplayViewerMarkerPanelTableModel");
}

int DisplayViewerMarkerPanelTableModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableModel::rowCount");
    // Table cells have no children, so a valid parent yields 0. The top level yields 1 even while
    // no marker is set.
    return parent.isValid() ? 0 : 1;
}

Qt::ItemFlags DisplayViewerMarkerPanelTableModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableModel::flags");
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags out = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // With no marker the row can still be selected, but there is nothing an editor could write to.
    if (m_marker)
        out |= Qt::ItemIsEditable;
    return out;
}

void DisplayViewerMarkerPanelTableModel::setObject(const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableModel::setObject");
    beginResetModel();
    // An object that is not a PdmMarker fails the cast and leaves m_marker null, the same state as
    // passing null.
    m_marker = object.dynamicCast<PdmMarker>();
    endResetModel();
}

bool DisplayViewerMarkerPanelTableModel::hasObject() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableModel::hasObject");
    return !m_marker.isNull();
}

PdmSharedMarker DisplayViewerMarkerPanelTableModel::rowMarker(int row) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableModel::rowMarker");
    return row == 0 ? m_marker : PdmSharedMarker();
}

void DisplayViewerMarkerPanelTableModel::markerDepthChanged(const QString &markerId, const QString &)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableModel::markerDepthChanged");
    if (isEditing() || !m_marker || m_marker->key() != markerId)
        return;
    emitAllChanged();
}
