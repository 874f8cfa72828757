/*
 * Supplies a column with a well's layers, or with the intervals where layers overlap, as rows of
 * top, base and text. The constructor and the manager's and datum's signals ask for a new reading,
 * and readRows() fills the rows in depth order. In layer mode m_layers runs parallel to the rows,
 * and both the styler and passesFilter() depend on that match. setFilter() chooses the mode
 * through two reserved tags and keeps the remaining names as layer types.
 */
#include "pdmvLayerDataSrc.h"

#include "callStack.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmWellDatumWatcher.h"
#include "pdmvCatalogueRows.h"
#include "pdmvLayerStyler.h"

#include <QMap>

#include <cmath>

namespace {
const QString &pdmvInterOverlapTag()
{
    static const QString tag = QStringLiteral("__INTER_TYPE_OVERLAP__");
    return tag;
}

const QString &pdmvIntraOverlapTag()
{
    static const QString tag = QStringLiteral("__INTRA_TYPE_OVERLAP__");
    return tag;
}

// A unit without a symbol falls back to metres, so the depth queries are given a real unit.
Unit pdmvLayerWorkUnit(const Unit &unit)
{
    return unit.symbol().isEmpty() ? Unit(QStringLiteral("m")) : unit;
}
} // namespace

PdmvLayerDataSrc::PdmvLayerDataSrc(PdmLayerManager *manager, const PdmSharedWell &well, PdmvGraphic *graphic,
                                   const Unit &unitX, const Unit &unitY, const PdmDepthVisualizationMode &mode)
    : PdmvClassDataSrcBase(graphic, QSharedPointer<SgPalette>(), PdmSharedCurve(), unitX, unitY, mode),
      m_manager(manager), m_well(well)
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::PdmvLayerDataSrc");
    // The styler is given the address of m_layers, so it follows later readings without being set
    // again, but must not be used once this source is gone.
    setStyler(QSharedPointer<SgPalette>(new PdmvLayerStyler(&m_layers)));
    reload();
    if (manager) {
        connect(manager, &PdmMarkerManagerBase::mmbObjectListUpdated, this, &PdmvLayerDataSrc::updateLayerData);
        connect(manager, &PdmMarkerManagerBase::mmbObjectUpdated, this, &PdmvLayerDataSrc::updateLayerData);
        connect(manager, &PdmMarkerManagerBase::beginMultipleObjectsEdition, this, &PdmvLayerDataSrc::beginUpdate);
        connect(manager, &PdmMarkerManagerBase::endMultipleObjectsEdition, this, &PdmvLayerDataSrc::endUpdate);
    }
    // The depths move with the well's datum and with the datum its logs are measured from.
    auto *datum = new PdmWellDatumWatcher(this);
    datum->setWell(well);
    connect(datum, &PdmWellDatumWatcher::changed, this, &PdmvLayerDataSrc::updateLayerData);
}

PdmvLayerDataSrc::~PdmvLayerDataSrc()
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::~PdmvLayerDataSrc");
}

const char *PdmvLayerDataSrc::className() const
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::className");
    return "PdmvLayerDataSrc";
}

PdmvLayerStyler *PdmvLayerDataSrc::layerStyler() const
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::layerStyler");
    return static_cast<PdmvLayerStyler *>(styler().data());
}

PdmvLayerDataSrc *PdmvLayerDataSrc::clone() const
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::clone");
    // Built through the constructor so that the copy has its own layer list and a styler pointing
    // at it; sharing the styler would tie its colours to this source's rows.
    return new PdmvLayerDataSrc(m_manager, m_well, graphic(), unitX(), unitY(), workDatum());
}

void PdmvLayerDataSrc::updateLayerData()
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::updateLayerData");
    dataUpdated();
}

void PdmvLayerDataSrc::readRows(std::vector<Row> *rows)
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::readRows");
    if (!m_manager || !m_well) {
        m_layers.clear();
        return;
    }
    if (m_inter || m_intra) {
        readOverlaps(rows);
        return;
    }
    const Unit unit = pdmvLayerWorkUnit(unitX());
    // Shown as measured, the layers meet the logs, which are shown as stored.
    const PdmMeasuredDepth at = measuredDepthDatum(m_well, workDatum(), unit);
    std::vector<double> tops, bases;
    const QList<PdmSharedLayer> found = m_manager->wellEnds(m_well, unit, at.datum, &tops, &bases);
    for (size_t i = 0; i < tops.size(); ++i) {
        tops[i] = at.shown(tops[i]);
        bases[i] = at.shown(bases[i]);
    }
    // The catalogue lists layers by key: the column needs them by depth, and the styler reads
    // the list by row.
    const std::vector<int> order = PdmvCatalogueRows::depthOrder(tops, bases);
    m_layers.clear();
    m_layers.reserve(qsizetype(order.size()));
    rows->resize(order.size());
    // Row and layer are added in the same pass to keep them matched: with an order of 2, 0, 1, row
    // 0 and m_layers[0] both come from found[2].
    for (size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        Row &r = (*rows)[i];
        r.top = tops[size_t(k)];
        r.base = bases[size_t(k)];
        r.text = PdmvCatalogueRows::visibleName(found.at(k)).toStdString();
        m_layers.append(found.at(k));
    }
}

void PdmvLayerDataSrc::readOverlaps(std::vector<Row> *rows)
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::readOverlaps");
    QList<QPair<double, double>> sameType, any;
    m_manager->overlapIntervals(m_types, m_well, sameType, any);
    // When both tags are in the filter, the inter-type list wins.
    const QList<QPair<double, double>> &shown = m_inter ? any : sameType;
    // The overlaps come below sea level in m; every bound is the depth of a layer's marker, so
    // the markers' own work depths convert them exactly.
    const Unit metres(QStringLiteral("m"));
    const Unit unit = pdmvLayerWorkUnit(unitX());
    const PdmDepthVisualizationMode seaLevel(4, false);
    const PdmMeasuredDepth at = measuredDepthDatum(m_well, workDatum(), unit);
    // Maps a marker's depth below sea level in metres to its depth as shown in the column. A
    // marker is entered only when both depths can be had, and of several at the same sea-level
    // depth the last one read stays.
    QMap<double, double> work;
    for (const PdmSharedLayer &layer : m_manager->layersInWell(m_well)) {
        double s = 0, w = 0;
        if (m_manager->topDepth(layer->key(), m_well, &s, metres, seaLevel)
            && m_manager->topDepth(layer->key(), m_well, &w, unit, at.datum))
            work.insert(s, at.shown(w));
        if (m_manager->bottomDepth(layer->key(), m_well, &s, metres, seaLevel)
            && m_manager->bottomDepth(layer->key(), m_well, &w, unit, at.datum))
            work.insert(s, at.shown(w));
    }
    const auto toWork = [&work](double s) {
        // The search starts a little below s so that rounding cannot hide a key on either side.
        // For s = 1500 and a key of 1500.0000004, it starts at 1499.999999, finds that key and
        // accepts it, the gap being under 1e-6.
        auto it = work.lowerBound(s - 1e-6);
        return it != work.end() && std::fabs(it.key() - s) <= 1e-6 ? it.value() : s;
    };
    std::vector<double> tops, bases;
    for (const auto &interval : shown) {
        tops.push_back(toWork(interval.first));
        bases.push_back(toWork(interval.second));
    }
    const std::vector<int> order = PdmvCatalogueRows::depthOrder(tops, bases);
    rows->resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        (*rows)[i].top = tops[size_t(order[i])];
        (*rows)[i].base = bases[size_t(order[i])];
    }
}

void PdmvLayerDataSrc::setFilter(const QString &text)
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::setFilter");
    if (text == m_filter)
        return;
    QStringList types = PdmvCatalogueRows::filterTypes(text);
    // removeAll() returns how many entries it took out, so one call both detects the tag and keeps
    // it from being taken for a layer type in m_types.
    const bool inter = types.removeAll(pdmvInterOverlapTag()) > 0;
    const bool intra = types.removeAll(pdmvIntraOverlapTag()) > 0;
    m_types = types;
    m_inter = inter;
    m_intra = intra;
    if (PdmvLayerStyler *s = layerStyler())
        s->setFixedColorMode(inter || intra);
    m_filter = text;
    // Comes after the mode and types are set, because readRows() and passesFilter() work from
    // them.
    dataUpdated();
}

// Without types everything passes. In the overlap modes a row is an interval and not a layer, so
// m_layers cannot be looked up by row; there the types have already gone into overlapIntervals().
// Otherwise a row outside the list or with a null layer is refused.
bool PdmvLayerDataSrc::passesFilter(int row) const
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::passesFilter");
    if (m_types.isEmpty() || m_inter || m_intra)
        return true;
    return row >= 0 && row < m_layers.size() && m_layers.at(row) && m_layers.at(row)->hasAnyType(m_types);
}

PdmLayerManager *PdmvLayerDataSrc::layerManager() const
{
    CALL_STACK_SCOPE("PdmvLayerDataSrc::layerManager");
    return m_manager;
}
