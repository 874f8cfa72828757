/*
 * Records a zoom of a well canvas as two sides, before and after, and replays either one for undo
 * and redo. Each side pairs a scale and the first two x values of the series, kept here, with the
 * canvas state that m_canvasState captures. Both sides must be recorded before changed() can
 * report a difference.
 */
#include "pdmvWellZoomState.h"

#include "callStack.h"
#include "pdmvWellTaskZoom.h"
#include "sgPointDataSrc.h"
#include "sgPolygon.h"

PdmvWellZoomState::PdmvWellZoomState(PdmvScrollCanvas *canvas, PdmvWellTaskZoom *task)
    : m_canvas(canvas), m_task(task)
{
    CALL_STACK_SCOPE("PdmvWellZoomState::PdmvWellZoomState");
}

PdmvWellZoomState::~PdmvWellZoomState()
{
    CALL_STACK_SCOPE("PdmvWellZoomState::~PdmvWellZoomState");
}

void PdmvWellZoomState::take(Side *side, int scale, SgPolygon *series)
{
    CALL_STACK_SCOPE("PdmvWellZoomState::take");
    side->taken = true;
    side->scale = scale;
    // Equal ends stand for no range: without a series or a source both stay 0, and apply then
    // leaves the map range alone.
    side->first = side->second = 0;
    SgPointDataSrc *source = series ? series->data() : nullptr;
    double y = 0;
    if (source) {
        source->values(0, &side->first, &y);
        source->values(1, &side->second, &y);
    }
}

void PdmvWellZoomState::recordBefore(int scale, SgPolygon *series)
{
    CALL_STACK_SCOPE("PdmvWellZoomState::recordBefore");
    // Only the first call counts, so later calls cannot overwrite the starting state.
    if (m_before.taken)
        return;
    take(&m_before, scale, series);
    m_canvasState.captureBefore(m_canvas);
}

void PdmvWellZoomState::recordAfter(int scale, SgPolygon *series)
{
    CALL_STACK_SCOPE("PdmvWellZoomState::recordAfter");
    if (m_after.taken)
        return;
    take(&m_after, scale, series);
    m_canvasState.captureAfter(m_canvas);
}

void PdmvWellZoomState::apply(const Side &side)
{
    CALL_STACK_SCOPE("PdmvWellZoomState::apply");
    if (m_task) {
        // A side of 0 and 0 skips the range, but its scale is still set.
        if (side.first != side.second)
            m_task->setScaleMapRange(side.first, side.second);
        m_task->setCurrentScale(side.scale);
    }
}

void PdmvWellZoomState::redo()
{
    CALL_STACK_SCOPE("PdmvWellZoomState::redo");
    // The canvas is restored after the task, so the recorded scroll positions are written last.
    apply(m_after);
    m_canvasState.redo();
}

void PdmvWellZoomState::undo()
{
    CALL_STACK_SCOPE("PdmvWellZoomState::undo");
    apply(m_before);
    m_canvasState.undo();
}

bool PdmvWellZoomState::changed()
{
    CALL_STACK_SCOPE("PdmvWellZoomState::changed");
    if (!m_before.taken || !m_after.taken)
        return false;
    return m_canvasState.changed() || m_before.scale != m_after.scale || m_before.first != m_after.first
        || m_before.second != m_after.second;
}

const void *PdmvWellZoomState::subject() const
{
    CALL_STACK_SCOPE("PdmvWellZoomState::subject");
    return m_canvas;
}
