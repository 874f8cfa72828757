/*
 * Supplies the tip text of a well map point by taking the point's index as the well's index in the
 * display and returning that well's name.
 */
#include "wellMapTipTask.h"

#include "callStack.h"
#include "pdmWell.h"
#include "pdmvMultiWellDisplay.h"

WellMapTipTask::WellMapTipTask(SgGraphic *graphic, SgPainter *painter, PdmvMultiWellDisplay *display)
    : SgtTipTask(graphic, painter), m_display(display)
{
    CALL_STACK_SCOPE("WellMapTipTask::WellMapTipTask");
}

WellMapTipTask::~WellMapTipTask()
{
    CALL_STACK_SCOPE("WellMapTipTask::~WellMapTipTask");
}

std::string WellMapTipTask::pointText(SgPointDataSrc *, int index, double, double)
{
    CALL_STACK_SCOPE("WellMapTipTask::pointText");
    // No display, an index out of range or a null well gives an empty text.
    if (!m_display || index < 0 || index >= m_display->numWells())
        return std::string();
    const PdmSharedWell well = m_display->well(index);
    return well ? well->name().toStdString() : std::string();
}
