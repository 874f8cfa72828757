/*
 * A layer holds no markers or depths of its own here: it passes its key() to the layer manager,
 * which answers or applies the change. Without a manager, getters return empty values, setters do
 * nothing and the depth queries return false.
 */
#include "pdmLayer.h"

#include "callStack.h"
#include "pdmLayerManager.h"

// The manager goes both to the base class and to m_layerManager, through which the calls below are
// made. It may be null, which is why they test it first.
PdmLayer::PdmLayer(PdmLayerManager *manager, const QString &key)
    : PdmMarkerBaseObject(manager, key), m_layerManager(manager)
{
    CALL_STACK_SCOPE("PdmLayer::PdmLayer");
}

PdmLayer::~PdmLayer()
{
    CALL_STACK_SCOPE("PdmLayer::~PdmLayer");
}

PdmLayerManager *PdmLayer::layerManager() const
{
    CALL_STACK_SCOPE("PdmLayer::layerManager");
    return m_layerManager;
}

QString PdmLayer::topMarkerKey() const
{
    CALL_STACK_SCOPE("PdmLayer::topMarkerKey");
    return m_layerManager ? m_layerManager->topMarkerKey(key()) : QString();
}

QString PdmLayer::bottomMarkerKey() const
{
    CALL_STACK_SCOPE("PdmLayer::bottomMarkerKey");
    return m_layerManager ? m_layerManager->bottomMarkerKey(key()) : QString();
}

// Without a manager the marker key is dropped silently; the caller gets no sign of it.
void PdmLayer::setTopMarker(const QString &markerKey)
{
    CALL_STACK_SCOPE("PdmLayer::setTopMarker");
    if (m_layerManager)
        m_layerManager->setTopMarker(key(), markerKey);
}

void PdmLayer::setBottomMarker(const QString &markerKey)
{
    CALL_STACK_SCOPE("PdmLayer::setBottomMarker");
    if (m_layerManager)
        m_layerManager->setBottomMarker(key(), markerKey);
}

PdmSharedMarker PdmLayer::topMarker() const
{
    CALL_STACK_SCOPE("PdmLayer::topMarker");
    return m_layerManager ? m_layerManager->topMarker(key()) : PdmSharedMarker();
}

PdmSharedMarker PdmLayer::bottomMarker() const
{
    CALL_STACK_SCOPE("PdmLayer::bottomMarker");
    return m_layerManager ? m_layerManager->bottomMarker(key()) : PdmSharedMarker();
}

// Go by the returned bool, not by the depth: without a manager *depth becomes the largest finite
// double, which still passes std::isfinite.
bool PdmLayer::topDepth(const PdmSharedWell &well, double *depth, Unit unit,
                        PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmLayer::topDepth");
    if (!m_layerManager) {
        // A null depth is accepted on this path; otherwise the pointer goes to the manager
        // unchecked.
        if (depth)
            *depth = 1.7976931348623157e308;
        return false;
    }
    return m_layerManager->topDepth(key(), well, depth, unit, mode);
}

bool PdmLayer::bottomDepth(const PdmSharedWell &well, double *depth, Unit unit,
                           PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmLayer::bottomDepth");
    if (!m_layerManager) {
        if (depth)
            *depth = 1.7976931348623157e308;
        return false;
    }
    return m_layerManager->bottomDepth(key(), well, depth, unit, mode);
}

QList<PdmSharedWell> PdmLayer::wells() const
{
    CALL_STACK_SCOPE("PdmLayer::wells");
    return m_layerManager ? m_layerManager->wellsOfLayer(key()) : QList<PdmSharedWell>();
}
