/*
 * Sets up the panel table for one marker: it builds the matching model from the constructor's
 * arguments and hands it to the base widget, which supplies the remaining behaviour.
 */
#include "displayViewerMarkerPanelTableWidget.h"

#include "callStack.h"
#include "displayViewerMarkerPanelTableModel.h"

DisplayViewerMarkerPanelTableWidget::DisplayViewerMarkerPanelTableWidget(PdmMarkerManager *manager,
                                                                         const QList<PdmSharedWell> &wells,
                                                                         const Unit &workUnit, int datumKind,
                                                                         bool verticalised,
                                                                         const PdmSharedSemantic &depthSemantic,
                                                                         QWidget *parent)
    : DisplayViewerMarkerBasePanelTableWidget(parent)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableWidget::DisplayViewerMarkerPanelTableWidget");
    // This widget is the model's QObject parent, so the model is destroyed along with it and the
    // destructor has nothing to delete.
    setPanelModel(new DisplayViewerMarkerPanelTableModel(manager, wells, workUnit, datumKind, verticalised,
                                                         depthSemantic, this),
                  65);
}

DisplayViewerMarkerPanelTableWidget::~DisplayViewerMarkerPanelTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelTableWidget::~DisplayViewerMarkerPanelTableWidget");
}
