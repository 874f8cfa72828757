/*
 * Supplies the layer variant of the marker tree display: its type constants and its viewer. The
 * base class reads the wells and types from the data list and then calls createViewer, which adds
 * the layer and lithology managers of the open project.
 */
#include "displayLayerTreeInterface.h"

#include "displayViewerLayerTreeWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmMarkerManager.h"

DisplayLayerTreeInterface::DisplayLayerTreeInterface(DisplayOrgManager *owner)
    : DisplayMarkerBaseTreeInterface(owner, QStringLiteral("DisplayViewerLayerTreeWidget"), 12, 0x20000,
                                     QStringLiteral("TreeDisplayLayer"))
{
    CALL_STACK_SCOPE("DisplayLayerTreeInterface::DisplayLayerTreeInterface");
}

DisplayViewerMarkerBaseTreeWidget *DisplayLayerTreeInterface::createViewer(const PdmSharedSemantic &depthSemantic,
                                                                           const QSet<PdmSharedWell> &wells,
                                                                           const QSet<QString> &types,
                                                                           QWidget *parent)
{
    CALL_STACK_SCOPE("DisplayLayerTreeInterface::createViewer");
    Project *open = project();
    // A null result here also covers the case of no open project, so open can be used without a
    // further check once markers is known to be set.
    PdmMarkerManager *markers = open ? open->markerManager() : nullptr;
    if (!markers || !markers->layerManager())
        return nullptr;
    return new DisplayViewerLayerTreeWidget(markers->layerManager(), open->lithologyManager(), depthSemantic, wells,
                                            types, parent);
}
