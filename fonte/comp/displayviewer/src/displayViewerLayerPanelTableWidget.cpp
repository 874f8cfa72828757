/*
 * Sets up the table view for a layer's top and base markers. The constructor creates the model
 * from the arguments it receives, hands it to the base class, and then gives column 0, the style
 * column, its own editor and width. Loading and editing the data is left to the model and the base
 * class.
 */
#include "displayViewerLayerPanelTableWidget.h"

#include "callStack.h"
#include "displayViewerLayerPanelTableModel.h"
#include "sgStyleEditionDelegate.h"

DisplayViewerLayerPanelTableWidget::DisplayViewerLayerPanelTableWidget(PdmLayerManager *manager,
                                                                       const QList<PdmSharedWell> &wells,
                                                                       const Unit &workUnit, int datumKind,
                                                                       bool verticalised,
                                                                       const PdmSharedSemantic &depthSemantic,
                                                                       QWidget *parent)
    : DisplayViewerMarkerBasePanelTableWidget(parent)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableWidget::DisplayViewerLayerPanelTableWidget");
    setPanelModel(new DisplayViewerLayerPanelTableModel(manager, wells, workUnit, datumKind, verticalised,
                                                        depthSemantic, this),
                  90);
    // The top and base markers' styles: the marker options of the style editor.
    setItemDelegateForColumn(0, new SgStyleEditionDelegate(this, true, false, true, false, false, Qt::UserRole, nullptr));
    // Comes after the model is set, since a header without sections ignores a width.
    setColumnWidth(0, 50);
}

DisplayViewerLayerPanelTableWidget::~DisplayViewerLayerPanelTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelTableWidget::~DisplayViewerLayerPanelTableWidget");
}
