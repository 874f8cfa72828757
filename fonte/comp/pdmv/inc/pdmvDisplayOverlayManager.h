#ifndef PDMVDISPLAYOVERLAYMANAGER_H
#define PDMVDISPLAYOVERLAYMANAGER_H

#include "pdmvExport.h"

#include <QList>
#include <QObject>

class PdmvDisplay;
class PdmvDisplayOverlay;
class SgLayerBuffer;

// The overlays of one display and the layer buffers its canvas draws: buffer 0 holds the display
// (levels -100 to 100), buffer i + 1 the overlay i, each overlay one level above the last buffer.
// A change marks only its own buffer out of date.
class PDMV_EXPORT PdmvDisplayOverlayManager : public QObject
{
    Q_OBJECT

public:
    explicit PdmvDisplayOverlayManager(PdmvDisplay *display);
    ~PdmvDisplayOverlayManager() override;

    // Takes ownership of the overlay.
    void addOverlay(PdmvDisplayOverlay *overlay);
    // With keep the overlay is handed back (disconnected); otherwise it is deleted and its areas
    // leave the graphic, so a later overlay at the same level draws only its own.
    void removeOverlay(PdmvDisplayOverlay *overlay, bool keep);

    const QList<PdmvDisplayOverlay *> &overlays() const { return m_overlays; }
    QList<SgLayerBuffer *> *layerBuffers() { return &m_layerBuffers; }
    SgLayerBuffer *baseBuffer() const { return m_layerBuffers.value(m_baseIndex); }

public slots:
    void displayChanged();
    void overlayChanged(PdmvDisplayOverlay *overlay);

private:
    PdmvDisplay *m_display;
    QList<PdmvDisplayOverlay *> m_overlays;
    QList<SgLayerBuffer *> m_layerBuffers;
    int m_baseIndex = 0;
};

#endif
