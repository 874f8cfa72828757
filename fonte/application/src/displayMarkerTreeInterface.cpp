/*
 * Supplies the marker variant of the marker tree display. It hands its own type constants to the
 * base class, which gathers the wells and types and calls createViewer for the widget.
 */
#include "displayMarkerTreeInterface.h"

#include "displayViewerMarkerTreeWidget.h"
#include "project.h"

#include "callStack.h"

DisplayMarkerTreeInterface::DisplayMarkerTreeInterface(DisplayOrgManager *owner)
    : DisplayMarkerBaseTreeInterface(owner, QStringLiteral("DisplayViewerMarkerTreeWidget"), 10, 0x10000,
                                     QStringLiteral("TreeDisplayMarker"))
{
    CALL_STACK_SCOPE("DisplayMarkerTreeInterface::DisplayMarkerTreeInterface");
}

DisplayViewerMarkerBaseTreeWidget *DisplayMarkerTreeInterface::createViewer(const PdmSharedSemantic &depthSemantic,
                                                                            const QSet<PdmSharedWell> &wells,
                                                                            const QSet<QString> &types,
                                                                            QWidget *parent)
{
    CALL_STACK_SCOPE("DisplayMarkerTreeInterface::createViewer");
    Project *open = project();
    // The base class has already made this check when it calls from createInstance; repeating it
    // keeps the method usable from elsewhere, with null as the answer.
    if (!open || !open->markerManager())
        return nullptr;
    return new DisplayViewerMarkerTreeWidget(open->markerManager(), depthSemantic, wells, types, parent);
}
