/*
 * Derives one depth order for the objects of a type from the order in which they occur in the
 * project's wells. The manager supplies lists of object keys, each non-empty list enters a
 * PdmOrderGraph as a sequence, and the graph gives the final order.
 */
#include "pdmMarkerDepthOrderCalculator.h"

#include "callStack.h"
#include "pdmMarkerManagerBase.h"
#include "pdmOrderGraph.h"
#include "pdmProject.h"
#include "pdmWell.h"

PdmMarkerDepthOrderCalculator::PdmMarkerDepthOrderCalculator(const PdmSharedProject &project,
                                                             PdmMarkerManagerBase *manager)
    : m_project(project), m_manager(manager)
{
    CALL_STACK_SCOPE("PdmMarkerDepthOrderCalculator::PdmMarkerDepthOrderCalculator");
}

PdmMarkerDepthOrderCalculator::~PdmMarkerDepthOrderCalculator()
{
    CALL_STACK_SCOPE("PdmMarkerDepthOrderCalculator::~PdmMarkerDepthOrderCalculator");
}

QMap<QString, int> PdmMarkerDepthOrderCalculator::computeOrder(const QString &type,
                                                               QMap<QString, QSet<QString>> *conflicts) const
{
    CALL_STACK_SCOPE("PdmMarkerDepthOrderCalculator::computeOrder");
    QMap<QString, QSet<QString>> local;
    // The graph needs a map to report conflicts in, so a local one stands in when the caller
    // passes none. The caller's map is cleared even when the call then ends early with an empty
    // order.
    QMap<QString, QSet<QString>> &found = conflicts ? *conflicts : local;
    found.clear();
    if (!m_manager || !m_project || !m_manager->isKnownType(type))
        return QMap<QString, int>();
    PdmOrderGraph graph;
    const QStringList types{type};
    QList<PdmSharedWell> wells;
    for (const PdmWellHandle &handle : m_project->wells()) {
        // A handle that yields no well is left out.
        if (const PdmSharedWell well = handle.data())
            wells.append(well);
    }
    for (const QStringList &keys : m_manager->objectKeysInWells(types, wells)) {
        if (!keys.isEmpty())
            graph.addSequence(keys, found);
    }
    return graph.order();
}
