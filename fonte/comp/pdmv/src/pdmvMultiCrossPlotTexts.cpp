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

void PdmvMultiCrossPlotDisplay::setWorkDatum(const PdmDepthVisualizationMode &datum)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setWorkDatum");
    m_workDatumFixed = true;
    if (datum.datum() == m_workDatum.datum() && datum.isVertical() == m_workDatum.isVertical())
        return;
    m_workDatum = datum;
    revalidateItems([&datum](PdmvMultiCrossPlotDataSrc *source) { source->setWorkDatum(datum); });
    refreshAfterDataChange();
}

bool PdmvMultiCrossPlotDisplay::replaceDataSourceCurves(PdmvMultiCrossPlotDataSrc *source,
                                                        const QList<PdmSharedConstWorkCurve> &curves, QString *error)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::replaceDataSourceCurves");
    if (!source || !dataSources().contains(source)) {
        if (error)
            *error = tr("Falha ao adicionar dados ao gráfico. Curvas incompatíveis com a configuração atual.");
        return false;
    }
    for (PdmvMultiCrossPlotDataSrc *other : dataSources()) {
        if (other != source && other->hasSameCurves(curves)) {
            if (error)
                *error = tr("Estes dados já estão presentes no gráfico.");
            return false;
        }
    }
    if (!source->replaceData(curves, false, error))
        return false;
    source->dataChanged();
    refreshAfterDataChange();
    emit dataSrcReplacedCurves(source);
    return true;
}

PdmLayerManager *PdmvMultiCrossPlotDisplay::layerManager() const
{
    return m_layerManager.data();
}

LithologyManagerBase *PdmvMultiCrossPlotDisplay::lithologyManager() const
{
    return m_lithologyManager.data();
}
