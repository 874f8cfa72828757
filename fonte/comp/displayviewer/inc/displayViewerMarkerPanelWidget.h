#ifndef DISPLAYVIEWERMARKERPANELWIDGET_H
#define DISPLAYVIEWERMARKERPANELWIDGET_H

#include "displayViewerMarkerBaseObjectWidget.h"

class PdmMarkerManager;

// The marker side panel: a depth pick sets the current marker's depth.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerPanelWidget : public DisplayViewerMarkerBaseObjectWidget
{
    Q_OBJECT

public:
    DisplayViewerMarkerPanelWidget(PdmMarkerManager *manager, QAction *propertiesAction, QWidget *parent = nullptr,
                                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerMarkerPanelWidget() override;

    PdmSharedMarker selectedMarker() const override;

protected:
    bool createObject(QString &name, QString &type) override;
    void removeCurrentObject() override;

private:
    QPointer<PdmMarkerManager> m_markers;
};

#endif
