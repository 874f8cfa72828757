/*
 * Presents the top and base markers of one layer as a table of two rows, with a style and a name
 * column ahead of the columns that the base class supplies. setObject chooses the layer, and the
 * cells read its markers through rowMarker when asked. A style edit is checked and pushed as an
 * undo command. Signals from the layer and marker managers, matched by key against the current
 * layer, tell the views which cells to read again.
 */
#include "displayViewerLayerPanelTableModel.h"

#include "callStack.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuUndoManager.h"
#include "sgStyle.h"
#include "sgStyleText.h"

#include <memory>

namespace {
enum DvLayerPanelColumn { DvLayerStyleColumn = 0, DvLayerNameColumn = 1 };
}

// The base class works on markers, so it gets the layer manager's marker manager, or null when
// there is no manager. Without a manager no signal is connected here.
DisplayViewerLayerPanelTableModel::DisplayViewerLayerPanelTableModel(PdmLayerManager *manager,
                                                                     const QList<PdmSharedWell> &wells,
                                                                     const Unit &workUnit, int datumKind,
                                                                     bool verticalised,
                                                                     const PdmSharedSemantic &depthSemantic,
                                                                     QObject *parent)
    : DisplayViewerMarkerBasePanelTableModel(manager ? manager->markerManager() : nullptr, wells, workUnit, datumKind,
                                             verticalised, depthSemantic, parent),
      m_layers(manager)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::DisplayViewerLayerPanelTableModel");
    // Must agree with DvLayerPanelColumn: columns 0 and 1 are answered here, and the rest go to
    // the base class.
    setLeadingColumns(2);
    if (!manager)
        return;
    // This signal comes from the layer manager, while the three below come from the marker
    // manager. The second argument is dropped because all cells are refreshed.
    connect(manager, &PdmMarkerManagerBase::mmbObjectDepthChanged, this,
            [this](const QString &layerId, const QString &) { layerDepthChanged(layerId); });
    if (PdmMarkerManager *markers = manager->markerManager()) {
        connect(markers, &PdmMarkerManagerBase::mmbObjectResurrected, this,
                &DisplayViewerLayerPanelTableModel::markerResurrected);
        connect(markers, &PdmMarkerManagerBase::mmbObjectNameChanged, this,
                &DisplayViewerLayerPanelTableModel::markerNameChanged);
        connect(markers, &PdmMarkerManagerBase::mmbObjectStyleChanged, this,
                &DisplayViewerLayerPanelTableModel::markerStyleChanged);
    }
}

DisplayViewerLayerPanelTableModel::~DisplayViewerLayerPanelTableModel()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::~DisplayViewerLayerPanelTableModel");
}

int DisplayViewerLayerPanelTableModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::rowCount");
    // The two rows exist even without a layer; their cells are then empty. A valid parent has no
    // rows, as a table has no children.
    return parent.isValid() ? 0 : 2;
}

QVariant DisplayViewerLayerPanelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::headerData");
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical) {
        if (section == 0)
            return tr("Topo");
        if (section == 1)
            return tr("Base");
        return QVariant();
    }
    if (section == DvLayerStyleColumn)
        return tr("Estilo");
    if (section == DvLayerNameColumn)
        return tr("Marcador");
    return DisplayViewerMarkerBasePanelTableModel::headerData(section, orientation, role);
}

// The name is read only in this table. The other columns can be edited only while the row has a
// valid marker, so a layer without a base marker has a locked second row.
Qt::ItemFlags DisplayViewerLayerPanelTableModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::flags");
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags out = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() != DvLayerNameColumn && rowMarker(index.row()))
        out |= Qt::ItemIsEditable;
    return out;
}

// Gives the key even when rowMarker would return null for a removed marker. The signal handlers
// compare keys for that reason: a marker that comes back can still be matched to its row.
QString DisplayViewerLayerPanelTableModel::rowMarkerKey(int row) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::rowMarkerKey");
    if (!m_layer)
        return QString();
    return row == 0 ? m_layer->topMarkerKey() : row == 1 ? m_layer->bottomMarkerKey() : QString();
}

PdmSharedMarker DisplayViewerLayerPanelTableModel::rowMarker(int row) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::rowMarker");
    if (!m_layer)
        return PdmSharedMarker();
    const PdmSharedMarker marker = row == 0 ? m_layer->topMarker() : row == 1 ? m_layer->bottomMarker() : PdmSharedMarker();
    // A removed marker stays linked by key until it comes back: it shows nothing meanwhile.
    return marker && marker->isValid() ? marker : PdmSharedMarker();
}

QString DisplayViewerLayerPanelTableModel::displayData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::displayData");
    // The style column has no text; its content is handed out by styleData.
    if (index.column() == DvLayerStyleColumn)
        return QString();
    if (index.column() == DvLayerNameColumn) {
        const PdmSharedMarker marker = rowMarker(index.row());
        return marker ? marker->name() : QString();
    }
    return DisplayViewerMarkerBasePanelTableModel::displayData(index);
}

QVariant DisplayViewerLayerPanelTableModel::styleData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::styleData");
    if (index.column() != DvLayerStyleColumn)
        return QVariant();
    const PdmSharedMarker marker = rowMarker(index.row());
    return marker ? QVariant(marker->styleText()) : QVariant();
}

// Handles the style column and leaves the others to the base class. True means that a command was
// pushed. No dataChanged is emitted here: markerStyleChanged does that when the manager reports
// the new style.
bool DisplayViewerLayerPanelTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::setData");
    if (index.column() != DvLayerStyleColumn)
        return DisplayViewerMarkerBasePanelTableModel::setData(index, value, role);
    if (role != Qt::EditRole || !index.isValid() || !m_layer)
        return false;
    const PdmSharedMarker marker = rowMarker(index.row());
    if (!marker)
        return false;
    const QString text = value.toString();
    // An unchanged text is refused too, so closing the editor without a change adds no undo step.
    // The length is checked before the text is parsed.
    if (text.isEmpty() || text == marker->styleText() || text.size() > MaxStyleTextLength)
        return false;
    // Only a text that the sandboxed style reader turns into a style is stored.
    const std::unique_ptr<SgStyle> style(sgStyleFromLua(text));
    // The parsed style serves only as a check and is freed on return; the command stores the text.
    if (!style)
        return false;
    // QObject::parent() is spelled out because the item model's own parent(index) hides it.
    PdmuUndoManager::instance()->pushCommand(new PdmMarkerUpdBaseObjectCommand::SetStyle(
        marker->manager(), marker->key(), text, nullptr, QObject::parent()));
    return true;
}

// An object that is null or not a layer clears m_layer, which empties the table. The change sits
// between the reset calls because every cell may differ afterwards, and views must drop their old
// indexes.
void DisplayViewerLayerPanelTableModel::setObject(const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::setObject");
    beginResetModel();
    m_layer = object.dynamicCast<PdmLayer>();
    endResetModel();
}

bool DisplayViewerLayerPanelTableModel::hasObject() const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::hasObject");
    return !m_layer.isNull();
}

void DisplayViewerLayerPanelTableModel::layerDepthChanged(const QString &layerId)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::layerDepthChanged");
    // Skipped while a cell is being edited, and for layers other than the one on show.
    if (isEditing() || !m_layer || m_layer->key() != layerId)
        return;
    emitAllChanged();
}

// The whole row is announced, since a returning marker fills all its cells again.
void DisplayViewerLayerPanelTableModel::markerResurrected(const QString &markerId)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::markerResurrected");
    if (!m_layer)
        return;
    // The loop does not stop at the first match, because one marker may be both top and base.
    for (int row = 0; row < 2; ++row) {
        if (rowMarkerKey(row) == markerId)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

// Announces a single cell per matching row. If markerId is the key of the base marker only and
// column is 1, just the cell at row 1, column 1 is read again.
void DisplayViewerLayerPanelTableModel::markerCellChanged(const QString &markerId, int column)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::markerCellChanged");
    if (!m_layer)
        return;
    for (int row = 0; row < 2; ++row) {
        if (rowMarkerKey(row) == markerId)
            emit dataChanged(index(row, column), index(row, column));
    }
}

void DisplayViewerLayerPanelTableModel::markerNameChanged(const QString &markerId)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::markerNameChanged");
    markerCellChanged(markerId, DvLayerNameColumn);
}

void DisplayViewerLayerPanelTableModel::markerStyleChanged(const QString &markerId)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableModel::markerStyleChanged");
    markerCellChanged(markerId, DvLayerStyleColumn);
}
