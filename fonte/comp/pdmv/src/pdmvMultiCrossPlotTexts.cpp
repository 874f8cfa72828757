#include "pdmvMultiCrossPlotDisplay.h"

#include "pdmvMultiCrossPlotDataSrc.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmLayerManager.h"
#include "pdmStyleUtils.h"

QString PdmvMultiCrossPlotDisplay::crossPlotTypeName() const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::crossPlotTypeName");
    switch (m_crossPlotType) {
    case CurvePair:
        return tr("par de curvas");
    case CurveIndex:
        return tr("curva x índice");
    case DupSamples:
        return tr("duplicatas");
    default:
        return QString();
    }
}

void PdmvMultiCrossPlotDisplay::positionText(double x, double y, QString *xText, QString *yText) const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::positionText");
    // Each axis takes the semantic of the first item that has one on that axis.
    PdmSharedSemantic xSemantic, ySemantic;
    for (PdmvMultiCrossPlotDataSrc *source : dataSources()) {
        if (!xSemantic)
            if (const PdmSharedConstWorkNumericObject vector = source->xVector())
                xSemantic = vector->semantic();
        if (!ySemantic)
            if (const PdmSharedConstWorkNumericObject vector = source->yVector())
                ySemantic = vector->semantic();
        if (xSemantic && ySemantic)
            break;
    }
    if (xText)
        *xText = PdmStyleUtils::formatValue(x, m_workUnitX, xSemantic);
    if (yText)
        *yText = PdmStyleUtils::formatValue(y, m_workUnitY, ySemantic);
}

PdmLayerManager *PdmvMultiCrossPlotDisplay::layerManager() const
{
    return m_layerManager.data();
}

LithologyManagerBase *PdmvMultiCrossPlotDisplay::lithologyManager() const
{
    return m_lithologyManager.data();
}
