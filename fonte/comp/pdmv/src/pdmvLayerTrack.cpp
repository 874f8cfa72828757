/*
 * Shows a well's layers on a track by sending calls by name to the track object, with the data
 * wrapped in a PdmvLayerDataSrc. addData clears and then sets, so a second call replaces the first
 * well's layers.
 */
#include "pdmvLayerTrack.h"

#include "callStack.h"
#include "pdmvDisplay.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvStyleManager.h"
#include "sglClassArea.h"

PdmvLayerTrack::PdmvLayerTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvLayerTrack::PdmvLayerTrack");
}

PdmvLayerTrack::~PdmvLayerTrack()
{
    CALL_STACK_SCOPE("PdmvLayerTrack::~PdmvLayerTrack");
}

void PdmvLayerTrack::addData(PdmSharedWell well)
{
    CALL_STACK_SCOPE("PdmvLayerTrack::addData");
    clearData();
    setLayerData(well);
}

void PdmvLayerTrack::clearData()
{
    CALL_STACK_SCOPE("PdmvLayerTrack::clearData");
    quietCommand("clearLayerData");
}

bool PdmvLayerTrack::setLayerData(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmvLayerTrack::setLayerData");
    PdmvStyleManager *styles = display() ? display()->styleManager() : nullptr;
    // Without a display or a style manager the source is built with a null layer manager.
    auto *source = new PdmvLayerDataSrc(styles ? styles->layerManager() : nullptr, well, host(), indexWorkUnit(),
                                        Unit(), PdmDepthVisualizationMode(1, false));
    // The object travels with the type name given beside it, so the pointer is converted to that
    // same base class first.
    return objectCall("setLayerData", static_cast<SglDataSrc *>(source), "SglDataSrc", nullptr);
}

void PdmvLayerTrack::layerDataAdded(SglDataSrc *source)
{
    CALL_STACK_SCOPE("PdmvLayerTrack::layerDataAdded");
    objectCommand("layerDataAdded", source, "SglDataSrc", {});
}

void PdmvLayerTrack::layerDataRemoved(SglDataSrc *source)
{
    CALL_STACK_SCOPE("PdmvLayerTrack::layerDataRemoved");
    objectCommand("layerDataRemoved", source, "SglDataSrc", {});
}

SglClassArea *PdmvLayerTrack::classArea() const
{
    CALL_STACK_SCOPE("PdmvLayerTrack::classArea");
    // The static cast rests on the class name passed to fieldObject; the two must change together.
    return static_cast<SglClassArea *>(fieldObject(nullptr, "plotArea", "SglClassArea"));
}
