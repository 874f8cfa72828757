#ifndef PDMVLAYERDRAWMANAGER_H
#define PDMVLAYERDRAWMANAGER_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class PdmLayerManager;
class PdmvMultiWellDisplay;
class QWidget;

// The layers and markers drawn between the wells of a multi-well display: its settings go with
// the display's state, and it redraws when the wells' datum or track geometry changes.
class PDMV_EXPORT PdmvLayerDrawManager : public QObject
{
    Q_OBJECT

public:
    PdmvLayerDrawManager(PdmLayerManager *layerManager, const PdmSharedProject &project,
                         PdmvMultiWellDisplay *display, QWidget *viewer);
    ~PdmvLayerDrawManager() override;

    // "layersDrawEnabled": whether the correlation of the layers is drawn.
    QVariantMap settings() const;
    void readSettings(const QVariantMap &state);
    bool drawsLayers() const { return m_enabled; }
    void setDrawsLayers(bool on);
    // Turns the drawing on or off.
    void configure();

signals:
    void statusChanged();

public slots:
    void updateIndexStyle();
    void updateGuideline(int well);

private:
    PdmLayerManager *m_layerManager;
    PdmSharedProject m_project;
    QPointer<PdmvMultiWellDisplay> m_display;
    QWidget *m_viewer;
    bool m_enabled = true;
};

#endif
