#include "pdmvCurveDupSamplesDataSrc.h"

#include "callStack.h"
#include "pdmIndex.h"
#include "pdmuDuplicatedSamples.h"
#include "pdmWorkObject.h"

#include <QCoreApplication>

PdmvCurveDupSamplesDataSrc::PdmvCurveDupSamplesDataSrc(const PdmSharedConstWorkCurve &curve, const QString &name,
                                                       const Unit &unit, const PdmDepthVisualizationMode &datum,
                                                       PdmLayerManager *layerManager,
                                                       LithologyManagerBase *lithologyManager,
                                                       PdmDataManager *dataManager)
    : PdmvMultiCrossPlotDataSrc(name, unit, unit, datum, layerManager, lithologyManager, dataManager), m_curve(curve)
{
    CALL_STACK_SCOPE("PdmvCurveDupSamplesDataSrc::PdmvCurveDupSamplesDataSrc");
}

PdmvCurveDupSamplesDataSrc::~PdmvCurveDupSamplesDataSrc()
{
    CALL_STACK_SCOPE("PdmvCurveDupSamplesDataSrc::~PdmvCurveDupSamplesDataSrc");
}

const char *PdmvCurveDupSamplesDataSrc::className() const
{
    return "PdmvCurveDupSamplesDataSrc";
}

bool PdmvCurveDupSamplesDataSrc::currentDomainLimits(int *first, int *last) const
{
    const int count = enabled() ? int(m_runs.size()) : 0;
    return pointRange(count, first, last);
}

bool PdmvCurveDupSamplesDataSrc::computeValues(int i, double *x, double *y) const
{
    int rowX = 0, rowY = 0;
    const bool valid = pointRows(i, &rowX, &rowY);
    return pointValues(valid, m_curve.data(), rowX, m_curve.data(), rowY, x, y);
}

PdmSharedConstWorkNumericObject PdmvCurveDupSamplesDataSrc::xVector() const
{
    return m_curve;
}

PdmSharedConstWorkNumericObject PdmvCurveDupSamplesDataSrc::yVector() const
{
    return m_curve;
}

QList<PdmSharedConstWorkCurve> PdmvCurveDupSamplesDataSrc::curves() const
{
    return {m_curve};
}

Unit PdmvCurveDupSamplesDataSrc::indexUnit() const
{
    return m_index ? m_index->workUnit() : Unit();
}

double PdmvCurveDupSamplesDataSrc::indexValue(int point) const
{
    return m_index && point >= 0 && point < m_runs.size() ? m_index->value(m_runs.at(point).first) : 0.0;
}

bool PdmvCurveDupSamplesDataSrc::pointRows(int point, int *rowX, int *rowY) const
{
    if (point < 0 || point >= m_runs.size())
        return false;
    const QPair<int, int> run = m_runs.at(point);
    int found = 0;
    int rows[2] = {-1, -1};
    for (int row = run.first; row <= run.first + run.second && found < 2; ++row) {
        if (!usable(m_curve.data(), row) || !m_rowFlags.value(row))
            continue;
        rows[found++] = row;
    }
    if (rowX)
        *rowX = rows[0];
    if (rowY)
        *rowY = rows[1];
    return found == 2;
}

bool PdmvCurveDupSamplesDataSrc::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmvCurveDupSamplesDataSrc::loadData");
    if (error)
        error->clear();
    m_index.clear();
    m_runs.clear();
    m_rowFlags.clear();
    if (m_xUnit.symbol() != m_yUnit.symbol()) {
        if (error)
            *error = QCoreApplication::translate(
                "PdmvMultiCrossPlotDataSrc",
                "Para exibir duplicatas, os dois eixos do gráfico devem ter a mesma unidade.");
        return false;
    }
    if (!checkUnit(m_curve, m_xUnit, error))
        return false;
    const PdmSharedNumericIndex numeric = numericIndexOf(
        m_curve,
        QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "O índice referente à curva deve ser do tipo Numérico."),
        error);
    if (!numeric)
        return false;
    const PdmSharedWorkNumericIndex index = PdmWorkNumericIndex::create(numeric);
    QString message;
    if (!m_curve->load(&message) || !index->load(&message)) {
        if (error)
            *error = loadFailure(message);
        return false;
    }
    m_curve->setWorkUnit(m_xUnit);
    index->setWorkUnit(index->dataUnit());
    index->setWorkDatum(m_datum, false);
    findDuplicatedSamples(numeric, m_runs, m_rowFlags, nullptr);
    m_index = index;
    return true;
}

void PdmvCurveDupSamplesDataSrc::swapAxes()
{
}

bool PdmvCurveDupSamplesDataSrc::setCurves(const QList<PdmSharedConstWorkCurve> &list, bool adaptUnits,
                                           QString *error)
{
    CALL_STACK_SCOPE("PdmvCurveDupSamplesDataSrc::setCurves");
    if (list.size() != 1 || !list.first()) {
        if (error)
            *error = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc",
                                                 "Uma única curva deve ser selecionada para substituir estes dados.");
        return false;
    }
    if (adaptUnits && !list.first()->dataUnit().canConvertTo(m_xUnit))
        m_xUnit = m_yUnit = displayUnit(list.first());
    m_curve = list.first();
    return true;
}
