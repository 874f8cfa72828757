/*
 * Holds two snapshots of a scroll canvas, with its scroll bar values, positions and virtual size,
 * and writes one back on undo or redo. Each snapshot is taken once and owned until destruction. A
 * restore follows a fixed order: size, positions, bars, then positions again.
 */
#include "pdmvZoomState.h"

#include "callStack.h"
#include "pdmvScrollCanvas.h"

#include <QScrollBar>

PdmvZoomState::PdmvZoomState()
{
    CALL_STACK_SCOPE("PdmvZoomState::PdmvZoomState");
}

PdmvZoomState::~PdmvZoomState()
{
    CALL_STACK_SCOPE("PdmvZoomState::~PdmvZoomState");
    delete m_before;
    delete m_after;
}

PdmvZoomState::Snapshot *PdmvZoomState::take(PdmvScrollCanvas *canvas)
{
    CALL_STACK_SCOPE("PdmvZoomState::take");
    // The caller owns the result. For a null canvas it carries just that null, which restore takes
    // as nothing to do.
    auto *s = new Snapshot;
    s->canvas = canvas;
    if (!canvas)
        return s;
    s->vertical = canvas->verticalScrollBar()->value();
    s->horizontal = canvas->horizontalScrollBar()->value();
    s->verticalPosition = canvas->verticalPosition();
    s->horizontalPosition = canvas->horizontalPosition();
    s->virtualHeight = canvas->virtualHeight();
    s->virtualWidth = canvas->virtualWidth();
    return s;
}

void PdmvZoomState::captureBefore(PdmvScrollCanvas *canvas)
{
    CALL_STACK_SCOPE("PdmvZoomState::captureBefore");
    // The first capture wins; a later call neither replaces the snapshot nor leaks it.
    if (!m_before)
        m_before = take(canvas);
}

void PdmvZoomState::captureAfter(PdmvScrollCanvas *canvas)
{
    CALL_STACK_SCOPE("PdmvZoomState::captureAfter");
    if (!m_after)
        m_after = take(canvas);
}

void PdmvZoomState::restore(const Snapshot &s)
{
    CALL_STACK_SCOPE("PdmvZoomState::restore");
    PdmvScrollCanvas *canvas = s.canvas;
    if (!canvas)
        return;
    // The size goes back before the bars because QScrollBar clamps setValue to its current range:
    // a stored 800 against a maximum of 500 would land on 500.
    canvas->setVirtualHeight(int(s.virtualHeight));
    canvas->setVirtualWidth(int(s.virtualWidth));
    canvas->setVerticalPosition(s.verticalPosition);
    canvas->restoreVerticalPosition();
    canvas->setHorizontalPosition(s.horizontalPosition);
    canvas->restoreHorizontalPosition();
    canvas->horizontalScrollBar()->setValue(s.horizontal);
    canvas->verticalScrollBar()->setValue(s.vertical);
    // The bars' signals recomputed the fractions from the values; the stored ones are exact.
    canvas->setVerticalPosition(s.verticalPosition);
    canvas->setHorizontalPosition(s.horizontalPosition);
}

void PdmvZoomState::redo()
{
    CALL_STACK_SCOPE("PdmvZoomState::redo");
    if (m_after)
        restore(*m_after);
}

void PdmvZoomState::undo()
{
    CALL_STACK_SCOPE("PdmvZoomState::undo");
    if (m_before)
        restore(*m_before);
}

bool PdmvZoomState::changed()
{
    CALL_STACK_SCOPE("PdmvZoomState::changed");
    // A missing side, or sides taken from different canvases, counts as unchanged.
    if (!m_before || !m_after || m_before->canvas != m_after->canvas)
        return false;
    const Snapshot &a = *m_before, &b = *m_after;
    return a.vertical != b.vertical || a.horizontal != b.horizontal || a.verticalPosition != b.verticalPosition
        || a.horizontalPosition != b.horizontalPosition || a.virtualHeight != b.virtualHeight
        || a.virtualWidth != b.virtualWidth;
}

const void *PdmvZoomState::subject() const
{
    CALL_STACK_SCOPE("PdmvZoomState::subject");
    // The canvas comes from the before side, so the subject is null until captureBefore has run,
    // even if an after snapshot exists.
    return m_before ? m_before->canvas : nullptr;
}
