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
    m_bucketStarts.clear();
    m_sliceAnswers.clear();
    m_bucketScale = 0.0;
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
    // Eight slices a top on average (two tops and bases a slice at most on average), so that
    // most slices hold no top or base: a depth there has its slice's answer.
    const int count = int(m_tops.size());
    const double span = count > 1 ? m_tops.back() - m_tops.front() : 0.0;
    if (count < 2 || !std::isfinite(span) || !(span > 0.0))
        return;
    const int slices = int(std::min<qint64>(8 * qint64(count), 1 << 18));
    m_bucketScale = slices / span;
    if (!std::isfinite(m_bucketScale) || !(m_bucketScale > 0.0)) {
        m_bucketScale = 0.0;
        return;
    }
    m_bucketStarts.assign(size_t(slices) + 1, count);
    for (int i = count - 1; i >= 0; --i)
        m_bucketStarts[size_t(sliceOf(m_tops[size_t(i)]))] = i;
    for (int k = slices - 1; k >= 0; --k)
        m_bucketStarts[size_t(k)] = std::min(m_bucketStarts[size_t(k)], m_bucketStarts[size_t(k) + 1]);
    // Every answer's test (a top above or at the depth, a base below or at it, either almost
    // equal to it, no base up to an interval reaching it) turns only within the tolerance of a
    // top or a base: within 4e-8 of the larger magnitude and 1e-12 (the depth being that near).
    // A slice no such band meets answers alike at all its depths: the search at one of them.
    m_sliceAnswers.assign(size_t(slices), kSliceSearched);
    std::vector<int> open(size_t(slices) + 1, 0);
    for (int i = 0; i < count; ++i) {
        for (double value : {m_tops[size_t(i)], m_bases[size_t(i)]}) {
            const double band = 5e-8 * std::fabs(value) + 2e-12;
            ++open[size_t(sliceOf(value - band))];
            --open[size_t(sliceOf(value + band)) + 1];
        }
    }
    int meeting = 0;
    const double front = m_tops.front();
    for (int k = 0; k < slices; ++k) {
        meeting += open[size_t(k)];
        if (meeting > 0)
            continue;
        const double depth = front + (k + 0.5) / m_bucketScale;
        if (depth >= front && depth < m_tops.back() && sliceOf(depth) == k)
            m_sliceAnswers[size_t(k)] = search(depth);
    }
}

inline int PdmLayerFinder::sliceOf(double depth) const
{
    // Within the tops' range the same expression for a depth and a top: a top of an earlier
    // slice lies above the depth, one of a later slice below it. Beyond it, the end slices.
    const int slices = int(m_bucketStarts.size()) - 1;
    const double front = m_tops.front();
    if (!(depth >= front))
        return 0;
    if (depth >= m_tops.back())
        return slices - 1;
    return std::min(int((depth - front) * m_bucketScale), slices - 1);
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

inline int PdmLayerFinder::topsAtOrAbove(double depth) const
{
    const int count = int(m_tops.size());
    if (m_bucketStarts.empty())
        return int(std::upper_bound(m_tops.cbegin(), m_tops.cend(), depth) - m_tops.cbegin());
    if (!(depth >= m_tops.front()))
        return 0;
    if (depth >= m_tops.back())
        return count;
    const int slice = sliceOf(depth);
    int index = m_bucketStarts[size_t(slice)];
    const int end = m_bucketStarts[size_t(slice) + 1];
    while (index < end && m_tops[size_t(index)] <= depth)
        ++index;
    return index;
}

inline int PdmLayerFinder::candidate(double depth) const
{
    int index = topsAtOrAbove(depth) - 1;
    const int count = int(m_tops.size());
    // Tops equal to the depth or to the candidate's top within the tolerance count as reached.
    // A next top clearly below the depth (beyond twice the tolerance of the larger magnitude
    // and the absolute one) is not almost equal to it: the full test only near it.
    while (index + 1 < count) {
        const double next = m_tops[size_t(index + 1)];
        if (!(index >= 0 && m_tiedToPrevious[size_t(index + 1)])
            && (next - depth > 2e-8 * (std::fabs(next) + std::fabs(depth)) + 1e-12 || !isAlmostEqual(next, depth)))
            break;
        ++index;
    }
    return index;
}

PdmSharedLayer PdmLayerFinder::layerAt(double depth, const Unit &unit,
                                       PdmDepthVisualizationMode datum) const
{
    // Per sample of a fill or a column, and per pointer move: no call-stack scope.
    if (m_stale)
        rebuild();
    double stored = depth;
    // Depths already in m below sea level, as measured: only their finiteness to check.
    const bool asStored = datum.datum() == PdmDepthVisualizationMode::SeaLevel && !datum.isVertical()
                          && (unit.isNull() || unit == m_metres);
    if (asStored ? !std::isfinite(depth) : !toStored(depth, unit, datum, &stored))
        return PdmSharedLayer();
    int found = kSliceSearched;
    if (!m_sliceAnswers.empty() && stored >= m_tops.front() && stored < m_tops.back())
        found = m_sliceAnswers[size_t(sliceOf(stored))];
    if (found == kSliceSearched)
        found = search(stored);
    return found >= 0 ? m_layers.at(found) : PdmSharedLayer();
}

int PdmLayerFinder::search(double stored) const
{
    for (int i = candidate(stored); i >= 0; --i) {
        // A base at or below the depth reaches it (none up to i is then clearly above it).
        const double base = m_bases[size_t(i)];
        if (base >= stored)
            return i;
        if (noneReaches(i, stored))
            break;
        if (isAlmostEqual(base, stored))
            return i;
    }
    return -1;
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
