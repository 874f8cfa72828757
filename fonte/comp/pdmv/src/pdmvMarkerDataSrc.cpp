/*
 * Lists a well's markers as depth-sorted rows for a column. readRows asks the manager for the
 * markers and their depths, sorts both together and fills the rows and m_markers in the same
 * order, since the styler and the filter look markers up by row number. Signals from the manager
 * and the datum watcher end in dataUpdated.
 */
#include "pdmvMarkerDataSrc.h"

#include "callStack.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmWellDatumWatcher.h"
#include "pdmvCatalogueRows.h"
#include "pdmvMarkerStyler.h"

PdmvMarkerDataSrc::PdmvMarkerDataSrc(PdmMarkerManager *manager, const PdmSharedWell &well, PdmvGraphic *graphic,
                                     const Unit &unitX, const Unit &unitY, const PdmDepthVisualizationMode &mode)
    : PdmvMarkerDataSrcBase(graphic, QSharedPointer<SgPalette>(), unitX, unitY, mode), m_manager(manager),
      m_well(well)
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrc::PdmvMarkerDataSrc");
    // The styler gets the address of m_markers, not a copy, so it follows each refill by readRows.
    // The base was therefore built with an empty palette.
    setStyler(QSharedPointer<SgPalette>(new PdmvMarkerStyler(&m_markers)));
    reload();
    if (manager) {
        connect(manager, &PdmMarkerManagerBase::mmbObjectListUpdated, this, &PdmvMarkerDataSrc::updateMarkerData);
        connect(manager, &PdmMarkerManagerBase::mmbObjectUpdated, this, &PdmvMarkerDataSrc::updateMarkerData);
        connect(manager, &PdmMarkerManagerBase::beginMultipleObjectsEdition, this, &PdmvMarkerDataSrc::beginUpdate);
        connect(manager, &PdmMarkerManagerBase::endMultipleObjectsEdition, this, &PdmvMarkerDataSrc::endUpdate);
    }
    // The depths move with the well's datum and with the datum its logs are measured from.
    auto *datum = new PdmWellDatumWatcher(this);
    datum->setWell(well);
    connect(datum, &PdmWellDatumWatcher::changed, this, &PdmvMarkerDataSrc::updateMarkerData);
}

PdmvMarkerDataSrc::~PdmvMarkerDataSrc()
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrc::~PdmvMarkerDataSrc");
}

const char *PdmvMarkerDataSrc::className() const
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrc::className");
    return "PdmvMarkerDataSrc";
}

PdmvMarkerDataSrc *PdmvMarkerDataSrc::clone() const
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrc::clone");
    auto *copy = new PdmvMarkerDataSrc(m_manager, m_well, graphic(), unitX(), unitY(), workDatum());
    // The filter isn't a constructor argument. With an empty filter this call returns at once, as
    // the text equals the copy's own.
    copy->setFilter(m_filter);
    return copy;
}

void PdmvMarkerDataSrc::updateMarkerData()
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrc::updateMarkerData");
    dataUpdated();
}

void PdmvMarkerDataSrc::readRows(std::vector<Row> *rows)
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrc::readRows");
    // Cleared before the early return, so that without a manager or a well the styler finds no
    // markers left from the last read.
    m_markers.clear();
    if (!m_manager || !m_well)
        return;
    const Unit unit = unitX().symbol().isEmpty() ? Unit(QStringLiteral("m")) : unitX();
    // Shown as measured, the tops meet the logs, which are shown as stored.
    const PdmMeasuredDepth at = measuredDepthDatum(m_well, workDatum(), unit);
    std::vector<double> depths;
    const QList<PdmSharedMarker> found = m_manager->wellDepths(m_well, unit, at.datum, &depths);
    for (double &depth : depths)
        depth = at.shown(depth);
    // The catalogue lists markers by key: the column needs them by depth, and the styler reads
    // the list by row.
    const std::vector<int> order = PdmvCatalogueRows::depthOrder(depths, depths);
    rows->resize(order.size());
    m_markers.reserve(qsizetype(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        (*rows)[i].top = (*rows)[i].base = depths[size_t(k)];
        (*rows)[i].text = PdmvCatalogueRows::visibleName(found.at(k)).toStdString();
        m_markers.append(found.at(k));
    }
}

void PdmvMarkerDataSrc::setFilter(const QString &text)
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrc::setFilter");
    if (text == m_filter)
        return;
    // The types are set before dataUpdated, so that passesFilter already answers for the new text
    // when the data is read again.
    m_types = PdmvCatalogueRows::filterTypes(text);
    m_filter = text;
    dataUpdated();
}

// An empty type list lets every row through without looking at it. Otherwise the row must exist
// and its marker must have one of the types.
bool PdmvMarkerDataSrc::passesFilter(int row) const
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrc::passesFilter");
    if (m_types.isEmpty())
        return true;
    return row >= 0 && row < m_markers.size() && m_markers.at(row) && m_markers.at(row)->hasAnyType(m_types);
}
