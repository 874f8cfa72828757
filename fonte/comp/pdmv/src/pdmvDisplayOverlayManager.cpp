/*
 * Gives each overlay its own level and layer buffer, so that a change in one overlay makes only
 * its buffer stale. Buffer 0 belongs to the display itself, and the overlay at index i uses buffer
 * i + 1; adding and removing must keep the two lists in step. The canvas is given a pointer to the
 * buffer list, not a copy.
 */
#include "pdmvDisplayOverlayManager.h"

#include "callStack.h"
#include "pdmvCanvas.h"
#include "pdmvDisplay.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvGraphic.h"
#include "sgArea.h"
#include "sgLayerBuffer.h"

namespace {
PdmvCanvas *pdmvOverlayCanvas(PdmvDisplay *display)
{
    return display && display->host() ? display->host()->canvas() : nullptr;
}
} // namespace

PdmvDisplayOverlayManager::PdmvDisplayOverlayManager(PdmvDisplay *display) : m_display(display)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlayManager::PdmvDisplayOverlayManager");
    // The display's own layer is opaque; the overlays' are transparent.
    m_layerBuffers.append(new SgLayerBuffer(-100, 100, false));
    if (PdmvCanvas *canvas = pdmvOverlayCanvas(m_display))
        canvas->setLayerBuffers(&m_layerBuffers);
}

PdmvDisplayOverlayManager::~PdmvDisplayOverlayManager()
{
    CALL_STACK_SCOPE("PdmvDisplayOverlayManager::~PdmvDisplayOverlayManager");
    // The canvas must let go of the list before the buffers are deleted, but only if it still uses
    // this one.
    PdmvCanvas *canvas = pdmvOverlayCanvas(m_display);
    if (canvas && canvas->layerBuffers() == &m_layerBuffers)
        canvas->setLayerBuffers(nullptr);
    qDeleteAll(m_overlays);
    m_overlays.clear();
    qDeleteAll(m_layerBuffers);
    m_layerBuffers.clear();
}

// Takes ownership; null and repeated overlays are ignored.
void PdmvDisplayOverlayManager::addOverlay(PdmvDisplayOverlay *overlay)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlayManager::addOverlay");
    if (!overlay || m_overlays.contains(overlay))
        return;
    // Starts just above the last buffer: the first overlay gets 101, the second 102. If 101 is
    // then removed, the next one gets 103, so levels in use are not handed out twice.
    const int level = m_layerBuffers.last()->lastLevel() + 1;
    overlay->setLevel(level);
    m_overlays.append(overlay);
    m_layerBuffers.append(new SgLayerBuffer(level, level, true));
    connect(overlay, &PdmvDisplayOverlay::dataChanged, this, &PdmvDisplayOverlayManager::overlayChanged);
}

// With keep, the overlay passes back to the caller, disconnected but with its areas still in
// place. Otherwise it is deleted.
void PdmvDisplayOverlayManager::removeOverlay(PdmvDisplayOverlay *overlay, bool keep)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlayManager::removeOverlay");
    const int p = m_overlays.indexOf(overlay);
    if (p < 0)
        return;
    m_overlays.removeAt(p);
    delete m_layerBuffers.takeAt(p + 1);
    if (keep) {
        disconnect(overlay, nullptr, this, nullptr);
        return;
    }
    // Left in the graphic, they would be drawn by the next overlay that takes this level.
    const QList<SgArea *> areas = overlay->areas();
    for (SgArea *area : areas)
        overlay->removeArea(area);
    delete overlay;
}

void PdmvDisplayOverlayManager::displayChanged()
{
    CALL_STACK_SCOPE("PdmvDisplayOverlayManager::displayChanged");
    if (SgLayerBuffer *buffer = baseBuffer())
        buffer->setStale();
}

// An overlay not in the list is ignored.
void PdmvDisplayOverlayManager::overlayChanged(PdmvDisplayOverlay *overlay)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlayManager::overlayChanged");
    const int p = m_overlays.indexOf(overlay);
    if (p >= 0)
        m_layerBuffers.at(p + 1)->setStale();
}
