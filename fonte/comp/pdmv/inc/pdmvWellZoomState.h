#ifndef PDMVWELLZOOMSTATE_H
#define PDMVWELLZOOMSTATE_H

#include "pdmvExport.h"
#include "pdmvZoomState.h"

class PdmvScrollCanvas;
class PdmvWellTaskZoom;
class SgPolygon;

// One step of a well display's zoom history: the scale and the scale-map range before and after,
// with the scroll canvas's state. Going back or forth gives the zoom task its range and scale.
class PDMV_EXPORT PdmvWellZoomState : public SgtZoomState
{
public:
    PdmvWellZoomState(PdmvScrollCanvas *canvas, PdmvWellTaskZoom *task);
    ~PdmvWellZoomState() override;

    // Each is taken once.
    void recordBefore(int scale, SgPolygon *series);
    void recordAfter(int scale, SgPolygon *series);
    void redo() override;
    void undo() override;
    bool changed() override;
    const void *subject() const override;

    struct Side
    {
        bool taken = false;
        int scale = 0;
        double first = 0;
        double second = 0;
    };
    const Side &before() const { return m_before; }
    const Side &after() const { return m_after; }

private:
    static void take(Side *side, int scale, SgPolygon *series);
    void apply(const Side &side);

    PdmvScrollCanvas *m_canvas;
    PdmvWellTaskZoom *m_task;
    PdmvZoomState m_canvasState;
    Side m_before;
    Side m_after;
};

#endif
