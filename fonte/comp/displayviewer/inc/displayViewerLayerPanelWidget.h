#ifndef DISPLAYVIEWERLAYERPANELWIDGET_H
#define DISPLAYVIEWERLAYERPANELWIDGET_H

#include "displayViewerMarkerBaseObjectWidget.h"

#include "pdmLayer.h"

class LithologyManager;
class PdmLayerManager;
class PdmMarkerComboBox;

// The layer side panel: besides the layers, the current layer's top and base markers, chosen,
// made new or made automatically from the layer's name; the radio buttons tell which of the two
// a depth pick sets.
class DISPLAYVIEWER_EXPORT DisplayViewerLayerPanelWidget : public DisplayViewerMarkerBaseObjectWidget
{
    Q_OBJECT

public:
    DisplayViewerLayerPanelWidget(PdmLayerManager *manager, LithologyManager *lithology, QAction *propertiesAction,
                                  QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerLayerPanelWidget() override;

    PdmSharedMarker selectedMarker() const override;
    PdmMarkerComboBox *topMarkerBox() const { return m_topBox; }
    PdmMarkerComboBox *bottomMarkerBox() const { return m_bottomBox; }

public slots:
    void newTopMarkerClicked();
    void newBottomMarkerClicked();
    void createAutoMarkersClicked();
    void setCurrentObjTop();
    void objectTopChanged(const QString &objectId);
    void setCurrentObjBottom();
    void objectBottomChanged(const QString &objectId);
    void markerResurrected(const QString &markerId);

protected:
    void connectSignals() override;
    void showObjectProperties() override;
    void clearObjectProperties(bool disable) override;
    bool createObject(QString &name, QString &type) override;
    void removeCurrentObject() override;

private:
    PdmSharedLayer currentLayer() const;
    void newMarkerClicked(bool top);
    void setCurrentObjEnd(bool top);
    void objectEndChanged(const QString &objectId, bool top);

    QPointer<PdmLayerManager> m_layers;
    PdmMarkerComboBox *m_topBox = nullptr;
    PdmMarkerComboBox *m_bottomBox = nullptr;
};

#endif
