#ifndef DISPLAYVIEWERMARKERPANELTABLEWIDGET_H
#define DISPLAYVIEWERMARKERPANELTABLEWIDGET_H

#include "displayViewerMarkerBasePanelTableWidget.h"

#include "unit.h"

#include <QList>

class PdmMarkerManager;

class DISPLAYVIEWER_EXPORT DisplayViewerMarkerPanelTableWidget : public DisplayViewerMarkerBasePanelTableWidget
{
    Q_OBJECT

public:
    DisplayViewerMarkerPanelTableWidget(PdmMarkerManager *manager, const QList<PdmSharedWell> &wells, const Unit &workUnit,
                                  int datumKind, bool verticalised, const PdmSharedSemantic &depthSemantic,
                                  QWidget *parent = nullptr);
    ~DisplayViewerMarkerPanelTableWidget() override;
};

#endif
