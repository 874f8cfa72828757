/*
 * Sets what marker data sources have in common: the column is named "Markers" and has an empty
 * curve, because its rows don't come from one, while palette, units and depth mode are passed
 * through from the caller.
 */
#include "pdmvMarkerDataSrcBase.h"

#include "callStack.h"

PdmvMarkerDataSrcBase::PdmvMarkerDataSrcBase(PdmvGraphic *graphic, const QSharedPointer<SgPalette> &styler,
                                             const Unit &unitX, const Unit &unitY,
                                             const PdmDepthVisualizationMode &mode)
    : PdmvColumnDataSrc("Markers", true, graphic, styler, PdmSharedCurve(), unitX, unitY, mode)
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrcBase::PdmvMarkerDataSrcBase");
}

PdmvMarkerDataSrcBase::~PdmvMarkerDataSrcBase()
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrcBase::~PdmvMarkerDataSrcBase");
}

const char *PdmvMarkerDataSrcBase::className() const
{
    CALL_STACK_SCOPE("PdmvMarkerDataSrcBase::className");
    return "PdmvMarkerDataSrcBase";
}
