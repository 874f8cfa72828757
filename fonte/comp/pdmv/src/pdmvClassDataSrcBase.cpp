/*
 * Fixes what class columns have in common, the source name "Class" and rows that are intervals,
 * and leaves the reading of rows to derived classes.
 */
#include "pdmvClassDataSrcBase.h"

#include "callStack.h"

// The false passed on means "not points": each row keeps its own base instead of reusing its top.
PdmvClassDataSrcBase::PdmvClassDataSrcBase(PdmvGraphic *graphic, const QSharedPointer<SgPalette> &styler,
                                           const PdmSharedCurve &curve, const Unit &unitX, const Unit &unitY,
                                           const PdmDepthVisualizationMode &mode)
    : PdmvColumnDataSrc("Class", false, graphic, styler, curve, unitX, unitY, mode)
{
    CALL_STACK_SCOPE("PdmvClassDataSrcBase::PdmvClassDataSrcBase");
}

PdmvClassDataSrcBase::~PdmvClassDataSrcBase()
{
    CALL_STACK_SCOPE("PdmvClassDataSrcBase::~PdmvClassDataSrcBase");
}

const char *PdmvClassDataSrcBase::className() const
{
    CALL_STACK_SCOPE("PdmvClassDataSrcBase::className");
    return "PdmvClassDataSrcBase";
}
