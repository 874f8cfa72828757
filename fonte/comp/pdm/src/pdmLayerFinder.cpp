#include "pdmLayerFinder.h"
#include "pdmQuery.h"

#include "callStack.h"
#include "pdmLayerManager.h"
#include "pdmMath.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

PdmLayerFinder::PdmLayerFinder(const QString &type, const PdmSharedWell &well,
                               PdmLayerManager *manager)
{
    CALL_STACK_SCOPE("PdmLayerFinder::PdmLayerFinder");
    setup(type.isEmpty() ? QStringList() : QStringList{type}, well, manager);
}

PdmLayerFinder::PdmLayerFinder(const QStringList &types, const PdmSharedWell &well,
                               PdmLayerManager *manager)
{
    CALL_STACK_SCOPE("PdmLayerFinder::PdmLayerFinder");
    setup(types, well, manager);
}

PdmLayerFinder::~PdmLayerFinder()
{
    CALL_STACK_SCOPE("PdmLayerFinder::~PdmLayerFinder");
}

void PdmLayerFinder::setup(const QStringList &types, const PdmSharedWell &well,
                           PdmLayerManager *manager)
{
    CALL_STACK_SCOPE("PdmLayerFinder::setup");
    m_well = well;
    m_layerManager = manager;
    m_layerTypes = types;
    m_metres = Unit(QStringLiteral("m"));
    rebuild();
    if (manager)
        connect(manager, &PdmMarkerManagerBase::mmbObjectUpdated, this, &PdmLayerFinder::markStale);
}

void PdmLayerFinder::setLayerTypes(const QStringList &types)
{
    CALL_STACK_SCOPE("PdmLayerFinder::setLayerTypes");
    if (types == m_layerTypes)
        return;
    m_layerTypes = types;
    updateFinder();
}

QStringList PdmLayerFinder::layerTypes() const
{
    CALL_STACK_SCOPE("PdmLayerFinder::layerTypes");
    return m_layerTypes;
}

int PdmLayerFinder::intervalCount() const
{
    CALL_STACK_SCOPE("PdmLayerFinder::intervalCount");
    if (m_stale)
        rebuild();
    return int(m_tops.size());
}

void PdmLayerFinder::updateFinder()
{
    CALL_STACK_SCOPE("PdmLayerFinder::updateFinder");
    rebuild();
    m_unannounced = false;
    emit finderUpdated();
}

void PdmLayerFinder::markStale()
{
    CALL_STACK_SCOPE("PdmLayerFinder::markStale");
    m_stale = true;
    m_unannounced = true;
    if (m_announcePending)
        return;
    m_announcePending = true;
    QTimer::singleShot(0, this, &PdmLayerFinder::announce);
}

void PdmLayerFinder::announce()
{
    CALL_STACK_SCOPE("PdmLayerFinder::announce");
    m_announcePending = false;
    if (!m_unannounced)
        return;
    if (m_stale)
        rebuild();
    m_unannounced = false;
    emit finderUpdated();
}

void PdmLayerFinder::rebuild() const
{
    CALL_STACK_SCOPE("PdmLayerFinder::rebuild");
    m_stale = false;
    m_tops.clear();
    m_bases.clear();
    m_deepestBases.clear();
    m_tiedToPrevious.clear();
    m_layers.clear();
    if (!m_layerManager || !m_well)
        return;
    struct Interval
    {
        double top;
        double base;
        PdmSharedLayer layer;
    };
    std::vector<Interval> intervals;
    double top = 0.0;
    double base = 0.0;
    // Key order in, a stable sort by top out: of layers sharing a top the last key comes last.
    for (const PdmSharedLayer &layer : m_layerManager->layersOfTypes(m_layerTypes, m_well)) {
        if (!m_layerManager->isDefinedInWell(layer, m_well, &top, &base))
            continue;
        if (std::isfinite(top) && std::isfinite(base) && base > top)
            intervals.push_back({top, base, layer});
    }
    std::stable_sort(intervals.begin(), intervals.end(),
                     [](const Interval &a, const Interval &b) { return a.top < b.top; });
    m_tops.reserve(intervals.size());
    m_bases.reserve(intervals.size());
    m_layers.reserve(int(intervals.size()));
    m_deepestBases.reserve(intervals.size());
    m_tiedToPrevious.reserve(intervals.size());
    for (const Interval &interval : intervals) {
        m_tiedToPrevious.push_back(!m_tops.empty() && isAlmostEqual(interval.top, m_tops.back()) ? 1 : 0);
        m_tops.push_back(interval.top);
        m_bases.push_back(interval.base);
        m_deepestBases.push_back(m_deepestBases.empty() ? interval.base : std::max(m_deepestBases.back(), interval.base));
        m_layers.append(interval.layer);
    }
}

bool PdmLayerFinder::noneReaches(int i, double depth) const
{
    // Twice isAlmostEqual's relative tolerance of the larger magnitude, and its absolute one: no
    // base at or above the deepest can then be almost equal to the depth either.
    const double deepest = m_deepestBases[size_t(i)];
    return depth - deepest > 2e-8 * (std::fabs(depth) + std::fabs(deepest)) + 1e-12;
}

bool PdmLayerFinder::toStored(double depth, const Unit &unit, PdmDepthVisualizationMode datum,
                              double *stored) const
{
    double value = depth;
    if (!unit.isNull() && !(unit == m_metres)) {
        bool ok = false;
        if (!unit.canConvertTo(m_metres))
            return false;
        value = unit.convertTo(depth, m_metres, &ok);
        if (!ok)
            return false;
    }
    if (datum.datum() != PdmDepthVisualizationMode::SeaLevel) {
        if (!m_well)
            return false;
        bool ok = true;
        const double shift = m_well->toDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel),
                                             PdmDepthVisualizationMode(datum.datum()), m_metres, &ok);
        if (!ok)
            return false;
        value += shift;
    }
    // A vertical depth meets the catalogue's measured depths along the well's trajectory.
    if (datum.isVertical() && std::isfinite(value))
        value = catalogueMeasuredDepth(m_well, value);
    if (!std::isfinite(value))
        return false;
    *stored = value;
    return true;
}

int PdmLayerFinder::candidate(double depth) const
{
    const auto upper = std::upper_bound(m_tops.cbegin(), m_tops.cend(), depth);
    int index = int(upper - m_tops.cbegin()) - 1;
    const int count = int(m_tops.size());
    // Tops equal to the depth or to the candidate's top within the tolerance count as reached.
    while (index + 1 < count
           && ((index >= 0 && m_tiedToPrevious[size_t(index + 1)]) || isAlmostEqual(m_tops[index + 1], depth)))
        ++index;
    return index;
}

PdmSharedLayer PdmLayerFinder::layerAt(double depth, const Unit &unit,
                                       PdmDepthVisualizationMode datum) const
{
    // Per sample of a fill or a column, and per pointer move: no call-stack scope.
    if (m_stale)
        rebuild();
    double stored = 0.0;
    if (!toStored(depth, unit, datum, &stored))
        return PdmSharedLayer();
    for (int i = candidate(stored); i >= 0 && !noneReaches(i, stored); --i) {
        const double base = m_bases[i];
        if (base >= stored || isAlmostEqual(base, stored))
            return m_layers.at(i);
    }
    return PdmSharedLayer();
}

QList<PdmSharedLayer> PdmLayerFinder::layersInRange(double shallow, double deep, const Unit &unit,
                                                    PdmDepthVisualizationMode datum,
                                                    bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmLayerFinder::layersInRange");
    QList<PdmSharedLayer> result;
    if (m_stale)
        rebuild();
    double top = 0.0;
    double bottom = 0.0;
    if (!toStored(shallow, unit, datum, &top) || !toStored(deep, unit, datum, &bottom))
        return result;
    // No interval up to i reaches below top once their deepest base is at or above it.
    for (int i = candidate(bottom); i >= 0 && m_deepestBases[size_t(i)] > top; --i) {
        const double base = m_bases[i];
        if (base > top && !isAlmostEqual(base, top)) {
            result.append(m_layers.at(i));
            if (firstOnly)
                break;
        }
    }
    return result;
}

QList<PdmSharedLayer> PdmLayerFinder::layersAt(double depth, const Unit &unit,
                                               PdmDepthVisualizationMode datum, bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmLayerFinder::layersAt");
    return layersInRange(depth, depth, unit, datum, firstOnly);
}
