#include "displayViewerMarkerBasePanelTableModel.h"

#include "callStack.h"
#include "qtNumberText.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmWellDatumWatcher.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmMath.h"
#include "pdmStyleFormatScope.h"
#include "pdmStyleUtils.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"

#include <QCoreApplication>

namespace {
// Reads a depth cell's new value: a number as it is, an empty text as no depth.
bool dvPanelReadDepth(const QVariant &value, double *depth)
{
    CALL_STACK_SCOPE("dvPanelReadDepth");
    const int type = value.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int
        || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong) {
        *depth = value.toDouble();
        return std::isfinite(*depth) || *depth == PdmMarkerManager::noDepth();
    }
    const QString text = value.toString();
    if (text.trimmed().isEmpty()) {
        *depth = PdmMarkerManager::noDepth();
        return true;
    }
    return qtReadNumber(text, depth);
}
} // namespace

DisplayViewerMarkerBasePanelTableModel::DisplayViewerMarkerBasePanelTableModel(
    PdmMarkerManager *markers, const QList<PdmSharedWell> &wells, const Unit &workUnit, int datumKind,
    bool verticalised, const PdmSharedSemantic &depthSemantic, QObject *parent)
    : QAbstractTableModel(parent), m_markers(markers), m_wells(wells), m_workUnit(workUnit),
      m_datumKind(datumKind), m_verticalised(verticalised), m_depthSemantic(depthSemantic)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::DisplayViewerMarkerBasePanelTableModel");
    for (const PdmSharedWell &well : m_wells) {
        if (!well)
            continue;
        connect(well.data(), &PdmWell::nameChanged, this, &DisplayViewerMarkerBasePanelTableModel::wellNameChanged);
        // The depths move with the well's datum and with the datum its logs are measured from.
        auto *datum = new PdmWellDatumWatcher(this);
        datum->setWell(well);
        connect(datum, &PdmWellDatumWatcher::changed, this, &DisplayViewerMarkerBasePanelTableModel::emitAllDepthsChanged);
    }
}

DisplayViewerMarkerBasePanelTableModel::~DisplayViewerMarkerBasePanelTableModel()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::~DisplayViewerMarkerBasePanelTableModel");
    delete m_pendingParent;
}

PdmMarkerManager *DisplayViewerMarkerBasePanelTableModel::markerManager() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::markerManager");
    return m_markers;
}

int DisplayViewerMarkerBasePanelTableModel::columnCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::columnCount");
    if (parent.isValid())
        return 0;
    return qMax(0, m_leadingColumns) + int(m_wells.size());
}

PdmSharedWell DisplayViewerMarkerBasePanelTableModel::wellOfColumn(int column) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::wellOfColumn");
    const int at = column - qMax(0, m_leadingColumns);
    return at >= 0 && at < m_wells.size() ? m_wells.at(at) : PdmSharedWell();
}

QVariant DisplayViewerMarkerBasePanelTableModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::data");
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !hasObject())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return displayData(index);
    case Qt::EditRole: {
        const PdmStyleUtils::FormatScope scope(true, PdmStyleUtils::decimalSeparator());
        return displayData(index);
    }
    case Qt::TextAlignmentRole:
        if (index.column() >= qMax(0, m_leadingColumns))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case Qt::UserRole:
        return styleData(index);
    default:
        return QVariant();
    }
}

QVariant DisplayViewerMarkerBasePanelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::headerData");
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    const PdmSharedWell well = wellOfColumn(section);
    return well ? QVariant(well->name()) : QVariant();
}

QString DisplayViewerMarkerBasePanelTableModel::displayData(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::displayData");
    return depthText(rowMarker(index.row()), index.column());
}

QVariant DisplayViewerMarkerBasePanelTableModel::styleData(const QModelIndex &) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::styleData");
    return QVariant();
}

bool DisplayViewerMarkerBasePanelTableModel::markerDepth(const PdmSharedMarker &marker, int column, double *depth) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::markerDepth");
    const PdmSharedWell well = wellOfColumn(column);
    // Shown as measured, the depths are those of the well's logs.
    const PdmMeasuredDepth at = measuredDepthDatum(well, workDatum(), m_workUnit);
    if (!marker || !well || !marker->depth(well, depth, m_workUnit, at.datum))
        return false;
    *depth = at.shown(*depth);
    return *depth != PdmMarkerManager::noDepth();
}

QString DisplayViewerMarkerBasePanelTableModel::depthText(const PdmSharedMarker &marker, int column) const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::depthText");
    double depth = 0;
    if (!markerDepth(marker, column, &depth))
        return QString();
    return PdmStyleUtils::formatValue(depth, m_workUnit, m_depthSemantic);
}

bool DisplayViewerMarkerBasePanelTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::setData");
    if (role != Qt::EditRole || !index.isValid() || !hasObject() || !m_markers)
        return false;
    const PdmSharedMarker marker = rowMarker(index.row());
    const PdmSharedWell well = wellOfColumn(index.column());
    if (!marker || !well)
        return false;
    double depth = 0;
    if (!dvPanelReadDepth(value, &depth)) {
        // A paste into the panel says what it refused itself.
        if (!m_pendingParent)
            emit depthRefused(tr("O valor \"%1\" não é um número.").arg(value.toString().trimmed()));
        return false;
    }
    double current = 0;
    const bool has = markerDepth(marker, index.column(), &current);
    const bool clearing = depth == PdmMarkerManager::noDepth();
    if ((clearing && !has) || (!clearing && has && isAlmostEqual(depth, current)))
        return false;
    const PdmMeasuredDepth at = measuredDepthDatum(well, workDatum(), m_workUnit);
    if (m_pendingParent) {
        new PdmuUpdMarker::setWellDepth(m_markers, marker->key(), well, at.toSet(depth), m_workUnit, at.datum,
                                        m_pendingParent);
        return true;
    }
    m_editing = true;
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::setWellDepth(
        m_markers, marker->key(), well, at.toSet(depth), m_workUnit, at.datum, nullptr, QObject::parent()));
    m_editing = false;
    const QModelIndex row = this->index(index.row(), index.column());
    emit dataChanged(row, row);
    return true;
}

void DisplayViewerMarkerBasePanelTableModel::clearDepths(const QModelIndexList &indexes)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::clearDepths");
    if (!hasObject() || m_pendingParent || !m_markers)
        return;
    QModelIndexList targets;
    double depth = 0;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && (flags(index) & Qt::ItemIsEditable) && wellOfColumn(index.column())
            && markerDepth(rowMarker(index.row()), index.column(), &depth))
            targets << index;
    }
    if (!targets.isEmpty()) {
        m_pendingParent = new PdmuUndoCommand(QCoreApplication::translate("DisplayViewerMarkerBasePanelTableModel",
                                                                          "Alteração da profundidade de marcador(es)"),
                                              nullptr, QObject::parent());
        // One multi-object edition: the views that follow depth changes catch up once, at its end.
        new PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition(m_markers, m_pendingParent);
        m_editing = true;
        for (const QModelIndex &index : targets)
            setData(index, QString(), Qt::EditRole);
        new PdmMarkerUpdBaseObjectCommand::EndObjectsEdition(m_markers, m_pendingParent);
        PdmuUndoCommand *parent = m_pendingParent;
        m_pendingParent = nullptr;
        PdmuUndoManager::instance()->pushCommand(parent);
        m_editing = false;
    }
    emitAllDepthsChanged();
}

void DisplayViewerMarkerBasePanelTableModel::setWorkUnit(const Unit &unit, int datumKind, bool verticalised)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::setWorkUnit");
    m_workUnit = unit;
    m_datumKind = datumKind;
    m_verticalised = verticalised;
    emitAllDepthsChanged();
}

void DisplayViewerMarkerBasePanelTableModel::wellNameChanged()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::wellNameChanged");
    const int columns = columnCount();
    if (columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
}

void DisplayViewerMarkerBasePanelTableModel::emitAllDepthsChanged()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::emitAllDepthsChanged");
    const int first = qMax(0, m_leadingColumns);
    if (rowCount() > 0 && columnCount() > first)
        emit dataChanged(index(0, first), index(rowCount() - 1, columnCount() - 1));
}

void DisplayViewerMarkerBasePanelTableModel::emitAllChanged()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerBasePanelTableModel::emitAllChanged");
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
