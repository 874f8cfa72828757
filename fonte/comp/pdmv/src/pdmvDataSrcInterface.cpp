#include "pdmvDataSrcInterface.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvShownUnit.h"

PdmvDataSrcInterface::PdmvDataSrcInterface()
{
    CALL_STACK_SCOPE("PdmvDataSrcInterface::PdmvDataSrcInterface");
}

PdmvDataSrcInterface::PdmvDataSrcInterface(const PdmSharedCurve &curve, const Unit &unitX,
                                           const Unit &unitY, const PdmDepthVisualizationMode &mode,
                                           int dimension)
    : m_curve(curve), m_unitX(unitX), m_unitY(pdmvShownUnit(unitY)), m_workDatum(mode)
{
    CALL_STACK_SCOPE("PdmvDataSrcInterface::PdmvDataSrcInterface");
    if (!m_curve)
        return;
    if (m_unitX.symbol().isEmpty()) {
        const PdmSharedCurveGroup group = m_curve->group();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
            m_unitX = numeric->unit();
        else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
            m_unitX = interval->unit();
    }
    if (m_unitY.symbol().isEmpty()) {
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(m_curve.data()))
            m_unitY = numeric->unit();
        else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(m_curve.data()))
            m_unitY = scripted->unit();
        else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(m_curve.data())) {
            if (dimension >= 0 && dimension < multiple->dimensions())
                m_unitY = multiple->unit(dimension);
        }
        m_unitY = pdmvShownUnit(m_unitY);
    }
}

PdmvDataSrcInterface::~PdmvDataSrcInterface()
{
    CALL_STACK_SCOPE("PdmvDataSrcInterface::~PdmvDataSrcInterface");
}

PdmSharedCurve PdmvDataSrcInterface::curve() const
{
    CALL_STACK_SCOPE("PdmvDataSrcInterface::curve");
    return m_curve;
}

void PdmvDataSrcInterface::setUnitX(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmvDataSrcInterface::setUnitX");
    if (unit == m_unitX)
        return;
    m_unitX = unit;
    workUnitsChanged();
}

void PdmvDataSrcInterface::setUnitY(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmvDataSrcInterface::setUnitY");
    const Unit shown = pdmvShownUnit(unit);
    if (shown == m_unitY)
        return;
    m_unitY = shown;
    workUnitsChanged();
}

void PdmvDataSrcInterface::setWorkDatum(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("PdmvDataSrcInterface::setWorkDatum");
    if (mode == m_workDatum)
        return;
    m_workDatum = mode;
    workDatumChanged();
}
