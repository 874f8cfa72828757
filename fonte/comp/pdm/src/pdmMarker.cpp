#include "pdmMarker.h"

#include "callStack.h"
#include "pdmMarkerManager.h"

PdmMarker::PdmMarker(PdmMarkerManager *manager, const QString &key)
    : PdmMarkerBaseObject(manager, key), m_markerManager(manager)
{
    CALL_STACK_SCOPE("PdmMarker::PdmMarker");
}

PdmMarker::~PdmMarker()
{
    CALL_STACK_SCOPE("PdmMarker::~PdmMarker");
}

PdmMarkerManager *PdmMarker::markerManager() const
{
    CALL_STACK_SCOPE("PdmMarker::markerManager");
    return m_markerManager;
}

bool PdmMarker::depth(const PdmSharedWell &well, double *value, const Unit &unit,
                      PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmMarker::depth");
    if (value)
        *value = PdmMarkerManager::noDepth();
    return m_markerManager && well && m_markerManager->wellDepth(key(), well, value, unit, mode);
}

bool PdmMarker::depth(const QString &wellId, double *value, const Unit &unit,
                      PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmMarker::depth");
    if (value)
        *value = PdmMarkerManager::noDepth();
    return m_markerManager && m_markerManager->depth(key(), wellId, value, unit, mode);
}

QMap<QString, double> PdmMarker::depths(const Unit &unit, PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmMarker::depths");
    return m_markerManager ? m_markerManager->depths(key(), unit, mode) : QMap<QString, double>();
}

void PdmMarker::setDepths(const QMap<QString, double> &values)
{
    CALL_STACK_SCOPE("PdmMarker::setDepths");
    if (m_markerManager)
        m_markerManager->setDepths(key(), values);
}

QList<PdmSharedWell> PdmMarker::wells() const
{
    CALL_STACK_SCOPE("PdmMarker::wells");
    return m_markerManager ? m_markerManager->wellsOfMarker(key()) : QList<PdmSharedWell>();
}
