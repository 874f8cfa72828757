#ifndef PDMVZOOMSTATE_H
#define PDMVZOOMSTATE_H

#include "pdmvExport.h"
#include "sgtZoomState.h"

class PdmvScrollCanvas;

// The scroll place and virtual size of a scroll canvas before and after one zoom step, so that
// the zoom history goes back and forth on scrolled displays with the exact scroll values.
class PDMV_EXPORT PdmvZoomState : public SgtZoomState
{
public:
    struct Snapshot
    {
        PdmvScrollCanvas *canvas = nullptr;
        int vertical = 0;
        int horizontal = 0;
        double verticalPosition = 0;
        double horizontalPosition = 0;
        double virtualHeight = 0;
        double virtualWidth = 0;
    };

    PdmvZoomState();
    ~PdmvZoomState() override;
    PdmvZoomState(const PdmvZoomState &) = delete;
    PdmvZoomState &operator=(const PdmvZoomState &) = delete;

    // Each snapshot is taken once; a second call changes nothing.
    void captureBefore(PdmvScrollCanvas *canvas);
    void captureAfter(PdmvScrollCanvas *canvas);
    void redo() override;
    void undo() override;
    bool changed() override;
    const void *subject() const override;

    const Snapshot *before() const { return m_before; }
    const Snapshot *after() const { return m_after; }

    static void restore(const Snapshot &snapshot);

private:
    static Snapshot *take(PdmvScrollCanvas *canvas);

    Snapshot *m_before = nullptr;
    Snapshot *m_after = nullptr;
};

#endif
