/*
 * Holds one undoable zoom step of the map: the scale and area before and after it, next to a
 * canvas state captured at the same two moments. The zoom task calls recordBefore, makes its
 * change and calls recordAfter; undo and redo then hand the matching record back to the task
 * before the canvas state acts.
 */
#include "pdmvGeoZoomState.h"

#include "callStack.h"
#include "pdmvScrollCanvas.h"


PdmvGeoZoomState::PdmvGeoZoomState(PdmvGeoTaskZoom *task, PdmvScrollCanvas *canvas)
    : m_task(task), m_canvas(canvas), m_canvasState(new PdmvZoomState)
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::PdmvGeoZoomState");
}

PdmvGeoZoomState::~PdmvGeoZoomState()
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::~PdmvGeoZoomState");
}

// The scale is cut to a whole number, so undoing to 750.75 brings back 750. A null area leaves the
// record's default area in place.
PdmvGeoZoomState::Record PdmvGeoZoomState::take(double scale, const PdmvGeoZoomArea *area)
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::take");
    Record record;
    record.scale = int(scale);
    if (area)
        record.area = *area;
    return record;
}

// The first capture stands; a repeated call must not overwrite the starting point with a later
// state.
void PdmvGeoZoomState::recordBefore(double scale, const PdmvGeoZoomArea *area)
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::recordBefore");
    if (m_before)
        return;
    m_before = take(scale, area);
    m_canvasState->captureBefore(m_canvas);
}

void PdmvGeoZoomState::recordAfter(double scale, const PdmvGeoZoomArea *area)
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::recordAfter");
    if (m_after)
        return;
    m_after = take(scale, area);
    m_canvasState->captureAfter(m_canvas);
}

void PdmvGeoZoomState::apply(const Record &record)
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::apply");
    if (!m_task)
        return;
    const PdmvGeoZoomArea &a = record.area;
    // Limits without width or height mean that there is no area to restore, so the task's own one
    // is cleared.
    if (a.minX == a.maxX || a.minY == a.maxY)
        m_task->clearZoomArea();
    else
        m_task->setZoomArea(a.minX, a.maxX, a.minY, a.maxY);
    m_task->restoreScale(record.scale);
}

void PdmvGeoZoomState::redo()
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::redo");
    if (m_after)
        apply(*m_after);
    m_canvasState->redo();
}

void PdmvGeoZoomState::undo()
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::undo");
    if (m_before)
        apply(*m_before);
    m_canvasState->undo();
}

// A step lacking either record counts as unchanged, and the task then deletes it instead of
// pushing it.
bool PdmvGeoZoomState::changed()
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::changed");
    if (!m_before || !m_after)
        return false;
    if (!(*m_before == *m_after))
        return true;
    // A step that only scrolled the canvas still counts.
    return m_canvasState->changed();
}

const void *PdmvGeoZoomState::subject() const
{
    CALL_STACK_SCOPE("PdmvGeoZoomState::subject");
    return m_canvas;
}
