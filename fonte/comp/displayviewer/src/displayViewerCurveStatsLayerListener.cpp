#include "displayViewerCurveStatsLayerListener.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmuTexts.h"

DisplayViewerCurveStatsLayerListener::DisplayViewerCurveStatsLayerListener(
    PdmMarkerManager *markerManager, PdmSharedCurve curve, PdmDepthVisualizationMode depthMode,
    Unit indexDisplayUnit, Unit curveDisplayUnit, int dimension, bool wholeCurve)
    : PdmxuCurveStatistics(curve, depthMode, indexDisplayUnit, curveDisplayUnit, dimension, nullptr, wholeCurve),
      m_markerManager(markerManager)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::DisplayViewerCurveStatsLayerListener");
    if (!m_markerManager)
        return;
    connect(m_markerManager.data(), &PdmMarkerManagerBase::mmbObjectRemoved, this,
            &DisplayViewerCurveStatsLayerListener::markerRemoved);
    connect(m_markerManager.data(), &PdmMarkerManagerBase::mmbObjectNameChanged, this,
            &DisplayViewerCurveStatsLayerListener::markerNameChanged);
    connect(m_markerManager.data(), &PdmMarkerManagerBase::mmbObjectDepthChanged, this,
            &DisplayViewerCurveStatsLayerListener::markerDepthChanged);
    if (PdmLayerManager *layers = m_markerManager->layerManager()) {
        connect(layers, &PdmMarkerManagerBase::mmbObjectRemoved, this,
                &DisplayViewerCurveStatsLayerListener::layerRemoved);
        connect(layers, &PdmMarkerManagerBase::mmbObjectNameChanged, this,
                &DisplayViewerCurveStatsLayerListener::layerNameChanged);
        connect(layers, &PdmMarkerManagerBase::mmbObjectStyleChanged, this,
                &DisplayViewerCurveStatsLayerListener::layerStyleChanged);
        connect(layers, &PdmMarkerManagerBase::mmbObjectUpdated, this,
                &DisplayViewerCurveStatsLayerListener::layerUpdated);
    }
}

DisplayViewerCurveStatsLayerListener::~DisplayViewerCurveStatsLayerListener()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::~DisplayViewerCurveStatsLayerListener");
}

bool DisplayViewerCurveStatsLayerListener::setInterval(LimitType topType, double topValue, const QString &topName,
                                                       LimitType bottomType, double bottomValue,
                                                       const QString &bottomName, bool update)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::setInterval");
    m_layer.reset();
    m_topMarker.reset();
    m_bottomMarker.reset();
    if (m_markerManager) {
        if (topType == LayerLimit) {
            PdmLayerManager *layers = m_markerManager->layerManager();
            m_layer = layers ? layers->layer(topName) : PdmSharedLayer();
            if (m_layer) {
                m_topMarker = m_layer->topMarker();
                m_bottomMarker = m_layer->bottomMarker();
            }
        } else {
            if (topType == MarkerLimit)
                m_topMarker = m_markerManager->marker(topName);
            if (bottomType == MarkerLimit)
                m_bottomMarker = m_markerManager->marker(bottomName);
        }
    }
    return PdmxuCurveStatistics::setInterval(topType, topValue, topName, bottomType, bottomValue, bottomName,
                                             update);
}

bool DisplayViewerCurveStatsLayerListener::isTopMarker(const QString &key) const
{
    return m_topMarker && m_topMarker->key() == key;
}

bool DisplayViewerCurveStatsLayerListener::isBottomMarker(const QString &key) const
{
    return m_bottomMarker && m_bottomMarker->key() == key;
}

bool DisplayViewerCurveStatsLayerListener::isLayer(const QString &key) const
{
    return m_layer && m_layer->key() == key;
}

void DisplayViewerCurveStatsLayerListener::updateMarkerDepths(const PdmSharedMarker &changed)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::updateMarkerDepths");
    const PdmSharedCurveGroup group = curveGroup();
    const Unit unit = PdmuIndexUnit(group ? group->index() : PdmSharedIndex());
    const PdmSharedWell statisticsWell = well();
    double top = topValue();
    double bottom = bottomValue();
    // Without a layer a side that is not a marker keeps its value.
    bool topDefined = !m_layer;
    bool bottomDefined = !m_layer;
    if (m_topMarker) {
        double depth = 0.0;
        topDefined = m_topMarker->depth(statisticsWell, &depth, unit, depthMode());
        if (topDefined)
            top = depth;
    }
    if (m_bottomMarker) {
        double depth = 0.0;
        bottomDefined = m_bottomMarker->depth(statisticsWell, &depth, unit, depthMode());
        if (bottomDefined)
            bottom = depth;
    }
    if (topDefined && bottomDefined) {
        if (bottom < top) {
            if (changed && m_topMarker && changed->key() == m_topMarker->key())
                top = bottom;
            else
                bottom = top;
        }
    } else if (topDefined) {
        bottom = top;
    } else if (bottomDefined) {
        top = bottom;
    } else {
        top = 0.0;
        bottom = 0.0;
    }
    setInterval(topType(), top, topName(), bottomType(), bottom, bottomName(), true);
}

void DisplayViewerCurveStatsLayerListener::markerNameChanged(const QString &key)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::markerNameChanged");
    if (isTopMarker(key) || isBottomMarker(key))
        emit nameChanged();
}

void DisplayViewerCurveStatsLayerListener::layerNameChanged(const QString &key)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::layerNameChanged");
    if (isLayer(key))
        emit nameChanged();
}

void DisplayViewerCurveStatsLayerListener::layerStyleChanged(const QString &key)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::layerStyleChanged");
    if (isLayer(key))
        emit styleChanged();
}

void DisplayViewerCurveStatsLayerListener::markerDepthChanged(const QString &key, const QString &wellId)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::markerDepthChanged");
    if (!isTopMarker(key) && !isBottomMarker(key))
        return;
    const PdmSharedWell statisticsWell = well();
    if (!wellId.isEmpty() && (!statisticsWell || PdmId::fromString(wellId) != statisticsWell->id()))
        return;
    updateMarkerDepths(isTopMarker(key) ? m_topMarker : m_bottomMarker);
}

void DisplayViewerCurveStatsLayerListener::layerUpdated(const QString &key)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::layerUpdated");
    if (!isLayer(key))
        return;
    const PdmSharedMarker top = m_layer->topMarker();
    const PdmSharedMarker bottom = m_layer->bottomMarker();
    auto keyOf = [](const PdmSharedMarker &marker) { return marker ? marker->key() : QString(); };
    bool replaced = false;
    PdmSharedMarker last;
    if (keyOf(top) != keyOf(m_topMarker) || bool(top) != bool(m_topMarker)) {
        m_topMarker = top;
        last = top;
        replaced = true;
    }
    if (keyOf(bottom) != keyOf(m_bottomMarker) || bool(bottom) != bool(m_bottomMarker)) {
        m_bottomMarker = bottom;
        last = bottom;
        replaced = true;
    }
    if (!replaced)
        return;
    // setInterval resolves the layer's markers again; the depths follow the current ones.
    updateMarkerDepths(last);
}

void DisplayViewerCurveStatsLayerListener::layerRemoved(const QString &key)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::layerRemoved");
    if (!isLayer(key))
        return;
    m_layer.reset();
    setInterval(CurveLimit, 0.0, QString(), CurveLimit, 0.0, QString(), true);
}

void DisplayViewerCurveStatsLayerListener::markerRemoved(const QString &key)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerListener::markerRemoved");
    const bool top = isTopMarker(key);
    if (!top && !isBottomMarker(key))
        return;
    if (m_layer) {
        layerUpdated(m_layer->key());
        return;
    }
    // The removed side keeps its depth as a value of the user's.
    LimitType topKind = topType();
    QString topKey = topName();
    LimitType bottomKind = bottomType();
    QString bottomKey = bottomName();
    if (top) {
        topKind = UserLimit;
        topKey.clear();
        m_topMarker.reset();
    } else {
        bottomKind = UserLimit;
        bottomKey.clear();
        m_bottomMarker.reset();
    }
    setInterval(topKind, topValue(), topKey, bottomKind, bottomValue(), bottomKey, true);
}
