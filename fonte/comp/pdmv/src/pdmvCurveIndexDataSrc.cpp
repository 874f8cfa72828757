#include "pdmvCurveIndexDataSrc.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWorkObject.h"

#include <QCoreApplication>

PdmvCurveIndexDataSrc::PdmvCurveIndexDataSrc(const PdmSharedConstWorkCurve &curve, int indexAxis,
                                             const QString &name, const Unit &xUnit, const Unit &yUnit,
                                             const PdmDepthVisualizationMode &datum, PdmLayerManager *layerManager,
                                             LithologyManagerBase *lithologyManager, PdmDataManager *dataManager)
    : PdmvMultiCrossPlotDataSrc(name, xUnit, yUnit, datum, layerManager, lithologyManager, dataManager),
      m_curve(curve), m_indexAxis(indexAxis == 0 ? 0 : 1)
{
    CALL_STACK_SCOPE("PdmvCurveIndexDataSrc::PdmvCurveIndexDataSrc");
}

PdmvCurveIndexDataSrc::~PdmvCurveIndexDataSrc()
{
    CALL_STACK_SCOPE("PdmvCurveIndexDataSrc::~PdmvCurveIndexDataSrc");
}

const char *PdmvCurveIndexDataSrc::className() const
{
    return "PdmvCurveIndexDataSrc";
}

// No side effect: a source with no values simply has no points.
bool PdmvCurveIndexDataSrc::currentDomainLimits(int *first, int *last) const
{
    const int count = enabled() && m_x && m_y ? int(std::min(m_x->size(), m_y->size())) : 0;
    return pointRange(count, first, last);
}

bool PdmvCurveIndexDataSrc::computeValues(int i, double *x, double *y) const
{
    const bool valid = pointRows(i, nullptr, nullptr);
    return pointValues(valid, m_x.data(), i, m_y.data(), i, x, y);
}

PdmSharedConstWorkNumericObject PdmvCurveIndexDataSrc::xVector() const
{
    return m_x;
}

PdmSharedConstWorkNumericObject PdmvCurveIndexDataSrc::yVector() const
{
    return m_y;
}

QList<PdmSharedConstWorkCurve> PdmvCurveIndexDataSrc::curves() const
{
    return {m_curve};
}

Unit PdmvCurveIndexDataSrc::indexUnit() const
{
    const PdmConstWorkNumericObject *side = indexSide();
    return side ? side->workUnit() : Unit();
}

double PdmvCurveIndexDataSrc::indexValue(int point) const
{
    const PdmConstWorkNumericObject *side = indexSide();
    return side && point >= 0 && point < side->size() ? side->value(point) : 0.0;
}

bool PdmvCurveIndexDataSrc::pointRows(int point, int *rowX, int *rowY) const
{
    if (rowX)
        *rowX = point;
    if (rowY)
        *rowY = point;
    return usable(m_x.data(), point) && usable(m_y.data(), point);
}

bool PdmvCurveIndexDataSrc::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmvCurveIndexDataSrc::loadData");
    if (error)
        error->clear();
    m_x.clear();
    m_y.clear();
    const PdmSharedNumericIndex numeric = numericIndexOf(
        m_curve,
        QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "O índice referente à curva deve ser do tipo Numérico."),
        error);
    if (!numeric)
        return false;
    const PdmSharedConstWorkNumericObject index = PdmWorkNumericIndex::create(numeric);
    const PdmSharedConstWorkNumericObject curve = m_curve;
    const PdmSharedConstWorkNumericObject x = m_indexAxis == 0 ? index : curve;
    const PdmSharedConstWorkNumericObject y = m_indexAxis == 0 ? curve : index;
    if (!checkUnit(x, m_xUnit, error) || !checkUnit(y, m_yUnit, error))
        return false;
    QString message;
    if (!x->load(&message) || !y->load(&message)) {
        if (error)
            *error = loadFailure(message);
        return false;
    }
    x->setWorkUnit(m_xUnit);
    y->setWorkUnit(m_yUnit);
    index->setWorkDatum(m_datum, false);
    m_x = x;
    m_y = y;
    return true;
}

void PdmvCurveIndexDataSrc::swapAxes()
{
    CALL_STACK_SCOPE("PdmvCurveIndexDataSrc::swapAxes");
    PdmvMultiCrossPlotDataSrc::swapAxes();
    std::swap(m_x, m_y);
    m_indexAxis = 1 - m_indexAxis;
}

bool PdmvCurveIndexDataSrc::setCurves(const QList<PdmSharedConstWorkCurve> &list, bool adaptUnits, QString *error)
{
    CALL_STACK_SCOPE("PdmvCurveIndexDataSrc::setCurves");
    if (list.size() != 1 || !list.first()) {
        if (error)
            *error = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc",
                                                 "Uma única curva deve ser selecionada para substituir estes dados.");
        return false;
    }
    if (adaptUnits) {
        const PdmSharedCurveGroup group = list.first()->group();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index);
        // A sequential index has no unit.
        const Unit indexUnit = numeric ? displayUnit(numeric) : Unit();
        const Unit curveUnit = displayUnit(list.first());
        const Unit x = m_indexAxis == 0 ? indexUnit : curveUnit;
        const Unit y = m_indexAxis == 0 ? curveUnit : indexUnit;
        if (!x.canConvertTo(m_xUnit) || !y.canConvertTo(m_yUnit)) {
            m_xUnit = x;
            m_yUnit = y;
        }
    }
    m_curve = list.first();
    return true;
}
