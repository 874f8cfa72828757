/*
 * Connects a marker track to its Lua counterpart: most calls here are forwarded by name to the Lua
 * object. addData clears the old marker data, then builds a new data source for the well and hands
 * it over through setMarkerData.
 */
#include "pdmvMarkerTrack.h"

#include "callStack.h"
#include "pdmLayerManager.h"
#include "pdmvDisplay.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvStyleManager.h"
#include "sglMarkerArea.h"

PdmvMarkerTrack::PdmvMarkerTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::PdmvMarkerTrack");
}

PdmvMarkerTrack::~PdmvMarkerTrack()
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::~PdmvMarkerTrack");
}

void PdmvMarkerTrack::addData(PdmSharedWell well)
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::addData");
    clearData();
    setMarkerData(well);
}

void PdmvMarkerTrack::clearData()
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::clearData");
    quietCommand("clearMarkerData");
}

bool PdmvMarkerTrack::setMarkerData(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::setMarkerData");
    PdmvStyleManager *styles = display() ? display()->styleManager() : nullptr;
    PdmLayerManager *layers = styles ? styles->layerManager() : nullptr;
    // Without a display, style manager or layer manager the source gets a null manager: its
    // readRows then gives no rows, and the track stays empty instead of failing.
    auto *source = new PdmvMarkerDataSrc(layers ? layers->markerManager() : nullptr, well, host(), indexWorkUnit(),
                                         Unit(), PdmDepthVisualizationMode(1, false));
    // The cast makes the pointer's type match the type name "SglDataSrc" sent along with it.
    return objectCall("setMarkerData", static_cast<SglDataSrc *>(source), "SglDataSrc", nullptr);
}

void PdmvMarkerTrack::markerDataAdded(SglDataSrc *source)
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::markerDataAdded");
    objectCommand("markerDataAdded", source, "SglDataSrc", {});
}

void PdmvMarkerTrack::markerDataRemoved(SglDataSrc *source)
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::markerDataRemoved");
    objectCommand("markerDataRemoved", source, "SglDataSrc", {});
}

SglMarkerArea *PdmvMarkerTrack::markerArea() const
{
    CALL_STACK_SCOPE("PdmvMarkerTrack::markerArea");
    return static_cast<SglMarkerArea *>(fieldObject(nullptr, "plotArea", "SglMarkerArea"));
}
