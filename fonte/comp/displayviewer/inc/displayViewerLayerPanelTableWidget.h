/*
 * Fits the shared depth table view to layers: only construction differs, and the constructor takes
 * the same manager, wells, unit, datum and semantic as DisplayViewerLayerPanelTableModel, with a
 * widget as parent.
 */
#ifndef DISPLAYVIEWERLAYERPANELTABLEWIDGET_H
#define DISPLAYVIEWERLAYERPANELTABLEWIDGET_H

#include "displayViewerMarkerBasePanelTableWidget.h"

#include "unit.h"

#include <QList>

class PdmLayerManager;

class DISPLAYVIEWER_EXPORT DisplayViewerLayerPanelTableWidget : public DisplayViewerMarkerBasePanelTableWidget
{
    Q_OBJECT

public:
    DisplayViewerLayerPanelTableWidget(PdmLayerManager *manager, const QList<PdmSharedWell> &wells, const Unit &workUnit,
                                  int datumKind, bool verticalised, const PdmSharedSemantic &depthSemantic,
                                  QWidget *parent = nullptr);
    ~DisplayViewerLayerPanelTableWidget() override;
};

#endif
