#include "pdmvMultiWellDisplay.h"

#include "callStack.h"
#include "pdmvTrack.h"

PdmvMultiWellDisplay::PdmvMultiWellDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context)
    : PdmvDisplay(host, displayTable, context)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::PdmvMultiWellDisplay");
}

PdmvMultiWellDisplay::~PdmvMultiWellDisplay()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::~PdmvMultiWellDisplay");
}

int PdmvMultiWellDisplay::numWells() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::numWells");
    return 0;
}

QList<QSharedPointer<PdmvTrack>> PdmvMultiWellDisplay::trackListByTemplate(int, const QString &)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackListByTemplate");
    return {};
}

SgArea *PdmvMultiWellDisplay::wellHeaderArea(int) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::wellHeaderArea");
    return nullptr;
}

void PdmvMultiWellDisplay::setSelectedTrack(int)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setSelectedTrack");
}

void PdmvMultiWellDisplay::setSelectedWell(int)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setSelectedWell");
}

PdmvDisplayOverlayManager *PdmvMultiWellDisplay::overlayManager() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::overlayManager");
    return nullptr;
}
