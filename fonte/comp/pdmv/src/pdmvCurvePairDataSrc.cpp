#include "pdmvCurvePairDataSrc.h"

#include "pdmvIndexMatch.h"

#include "callStack.h"
#include "pdmIndex.h"

#include <QCoreApplication>

#include <vector>

PdmvCurvePairDataSrc::PdmvCurvePairDataSrc(const PdmSharedConstWorkCurve &xCurve,
                                           const PdmSharedConstWorkCurve &yCurve, const QString &name,
                                           const Unit &xUnit, const Unit &yUnit,
                                           const PdmDepthVisualizationMode &datum, PdmLayerManager *layerManager,
                                           LithologyManagerBase *lithologyManager, PdmDataManager *dataManager)
    : PdmvMultiCrossPlotDataSrc(name, xUnit, yUnit, datum, layerManager, lithologyManager, dataManager),
      m_xCurve(xCurve), m_yCurve(yCurve)
{
    CALL_STACK_SCOPE("PdmvCurvePairDataSrc::PdmvCurvePairDataSrc");
}

PdmvCurvePairDataSrc::~PdmvCurvePairDataSrc()
{
    CALL_STACK_SCOPE("PdmvCurvePairDataSrc::~PdmvCurvePairDataSrc");
}

const char *PdmvCurvePairDataSrc::className() const
{
    return "PdmvCurvePairDataSrc";
}

bool PdmvCurvePairDataSrc::currentDomainLimits(int *first, int *last) const
{
    const int count = !enabled() || !m_xIndex ? 0 : sharesIndex() ? m_xIndex->numValues() : int(m_rowPairs.size());
    return pointRange(count, first, last);
}

bool PdmvCurvePairDataSrc::computeValues(int i, double *x, double *y) const
{
    int rowX = 0, rowY = 0;
    const bool valid = pointRows(i, &rowX, &rowY);
    return pointValues(valid, m_xCurve.data(), rowX, m_yCurve.data(), rowY, x, y);
}

PdmSharedConstWorkNumericObject PdmvCurvePairDataSrc::xVector() const
{
    return m_xCurve;
}

PdmSharedConstWorkNumericObject PdmvCurvePairDataSrc::yVector() const
{
    return m_yCurve;
}

QList<PdmSharedConstWorkCurve> PdmvCurvePairDataSrc::curves() const
{
    return {m_xCurve, m_yCurve};
}

Unit PdmvCurvePairDataSrc::indexUnit() const
{
    return m_xIndex ? m_xIndex->workUnit() : Unit();
}

double PdmvCurvePairDataSrc::indexValue(int point) const
{
    int rowX = point;
    if (!sharesIndex())
        rowX = point >= 0 && point < m_rowPairs.size() ? m_rowPairs.at(point).first : -1;
    return m_xIndex && rowX >= 0 ? m_xIndex->value(rowX) : 0.0;
}

bool PdmvCurvePairDataSrc::pointRows(int point, int *rowX, int *rowY) const
{
    if (!m_xIndex || !m_yIndex || point < 0)
        return false;
    int x = point, y = point;
    if (!sharesIndex()) {
        if (point >= m_rowPairs.size())
            return false;
        x = m_rowPairs.at(point).first;
        y = m_rowPairs.at(point).second;
    }
    if (rowX)
        *rowX = x;
    if (rowY)
        *rowY = y;
    return usable(m_xCurve.data(), x) && usable(m_yCurve.data(), y) && usable(m_xIndex.data(), x) &&
           (sharesIndex() || usable(m_yIndex.data(), y));
}

bool PdmvCurvePairDataSrc::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmvCurvePairDataSrc::loadData");
    if (error)
        error->clear();
    m_rowPairs.clear();
    m_xIndex.clear();
    m_yIndex.clear();
    if (!checkUnit(m_xCurve, m_xUnit, error) || !checkUnit(m_yCurve, m_yUnit, error))
        return false;
    const QString notNumeric =
        QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "Os índices referentes às curvas devem ser do tipo Numérico.");
    const PdmSharedNumericIndex xNumeric = numericIndexOf(m_xCurve, notNumeric, error);
    const PdmSharedNumericIndex yNumeric = xNumeric ? numericIndexOf(m_yCurve, notNumeric, error) : xNumeric;
    if (!xNumeric || !yNumeric)
        return false;
    PdmSharedWorkNumericIndex xIndex = PdmWorkNumericIndex::create(xNumeric);
    PdmSharedWorkNumericIndex yIndex = yNumeric == xNumeric ? xIndex : PdmWorkNumericIndex::create(yNumeric);
    QString message;
    if (!m_xCurve->load(&message) || !m_yCurve->load(&message) || !xIndex->load(&message) ||
        !yIndex->load(&message)) {
        if (error)
            *error = loadFailure(message);
        return false;
    }
    m_xCurve->setWorkUnit(m_xUnit);
    m_yCurve->setWorkUnit(m_yUnit);
    xIndex->setWorkDatum(m_datum, false);
    if (yIndex != xIndex)
        yIndex->setWorkDatum(m_datum, false);
    if (yIndex == xIndex) {
        xIndex->setWorkUnit(xIndex->dataUnit());
        m_xIndex = m_yIndex = xIndex;
        return true;
    }
    const Unit indexUnit = xIndex->dataUnit();
    if (yIndex->dataUnit().symbol() != indexUnit.symbol() && !yIndex->dataUnit().canConvertTo(indexUnit)) {
        if (error)
            *error = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc",
                                                 "Os índices referentes às curvas não possuem unidades compatíveis.");
        return false;
    }
    xIndex->setWorkUnit(indexUnit);
    yIndex->setWorkUnit(indexUnit);
    std::vector<double> xDepths(size_t(xIndex->numValues())), yDepths(size_t(yIndex->numValues()));
    for (size_t row = 0; row < xDepths.size(); ++row)
        xDepths[row] = xIndex->value(int(row));
    for (size_t row = 0; row < yDepths.size(); ++row)
        yDepths[row] = yIndex->value(int(row));
    m_rowPairs = pdmvMatchIndexRows(xDepths, yDepths);
    m_xIndex = xIndex;
    m_yIndex = yIndex;
    return true;
}

void PdmvCurvePairDataSrc::swapAxes()
{
    CALL_STACK_SCOPE("PdmvCurvePairDataSrc::swapAxes");
    PdmvMultiCrossPlotDataSrc::swapAxes();
    std::swap(m_xCurve, m_yCurve);
    std::swap(m_xIndex, m_yIndex);
    for (QPair<int, int> &pair : m_rowPairs)
        std::swap(pair.first, pair.second);
}

bool PdmvCurvePairDataSrc::setCurves(const QList<PdmSharedConstWorkCurve> &list, bool adaptUnits, QString *error)
{
    CALL_STACK_SCOPE("PdmvCurvePairDataSrc::setCurves");
    if (list.size() != 2 || !list.at(0) || !list.at(1)) {
        if (error)
            *error = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc",
                                                 "Duas curvas devem ser selecionadas para substituir estes dados.");
        return false;
    }
    if (adaptUnits && (!list.at(0)->dataUnit().canConvertTo(m_xUnit) || !list.at(1)->dataUnit().canConvertTo(m_yUnit))) {
        m_xUnit = displayUnit(list.at(0));
        m_yUnit = displayUnit(list.at(1));
    }
    m_xCurve = list.at(0);
    m_yCurve = list.at(1);
    return true;
}
