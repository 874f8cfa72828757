#include "pdmxuCurveStatistics.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmStyleUtils.h"
#include "pdmWorkObject.h"
#include "pdmuTexts.h"
#include "pdmxuCurveOperations.h"
#include "pdmxuRelativeDifference.h"
#include "unitConverter.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char *const curveStatisticsNames[PdmxuCurveStatistics::NumStatistics] = {
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Num. pontos total da curva"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Num. pontos no intervalo"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Num. pontos considerados"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Num. pontos NA"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Num. pontos inválidos"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Num. duplicatas"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Num. amostras c/ duplicatas"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Num. amostras outliers"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor mínimo"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor máximo"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Média"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Mediana"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Variância"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Desvio padrão"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Ampl. inter-quartis"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Desvio abs. mediana"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "1o Quartil"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "2o Quartil"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "3o Quartil"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "1o Percentil"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "5o Percentil"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "95o Percentil"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "99o Percentil"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor mínimo (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor máximo (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Média (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Mediana (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Variância (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Desvio padrão (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Ampl. inter-quartis (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Desvio abs. mediana (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "1o Quartil (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "2o Quartil (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "3o Quartil (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "1o Percentil (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "5o Percentil (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "95o Percentil (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "99o Percentil (sem outliers)"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Índice superior"),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Índice inferior"),
};

const char *const curveStatisticsToolTips[PdmxuCurveStatistics::NumStatistics] = {
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Número de pontos total da curva."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Número de pontos no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Número de pontos considerados para cálculos no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Número de pontos NA no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Número de pontos inválidos no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Número de pontos que são duplicatas no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Número de amostras (profundidades) que possuem duplicatas no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Número de pontos considerados como outliers  no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor mínimo da curva no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor máximo da curva no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Média dos valores da curva no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Mediana dos valores da curva no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Variância dos valores da curva no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Desvio padrão dos valores da curva no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Amplitude inter-quartis (Q3 - Q1) dos valores da curva no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Desvio absoluto da mediana dos valores da curva no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor do 1o Quartil no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor do 2o Quartil no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor do 3o Quartil no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor do 1o Percentil no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor do 5o Percentil no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor do 95o Percentil no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor do 99o Percentil no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor mínimo da curva no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor máximo da curva no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Média dos valores da curva no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Mediana dos valores da curva no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Variância dos valores da curva no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Desvio padrão dos valores da curva no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Amplitude inter-quartis (Q3 - Q1) dos valores da curva no intervalo "
                                              "especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Desvio absoluto da mediana dos valores da curva no intervalo "
                                              "especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor do 1o Quartil no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor do 2o Quartil no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor do 3o Quartil no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor do 1o Percentil no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor do 5o Percentil no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor do 95o Percentil no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics",
                      "Valor do 99o Percentil no intervalo especificado, desconsiderando outliers."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor da primeira entrada do índice no intervalo especificado."),
    QT_TRANSLATE_NOOP("PdmxuCurveStatistics", "Valor da última entrada do índice no intervalo especificado."),
};

bool statsIsSpread(int statistic)
{
    switch (statistic) {
    case PdmxuCurveStatistics::StdDeviation:
    case PdmxuCurveStatistics::InterQuartileRange:
    case PdmxuCurveStatistics::MedianAbsDeviation:
    case PdmxuCurveStatistics::StdDeviationNoOutliers:
    case PdmxuCurveStatistics::InterQuartileRangeNoOutliers:
    case PdmxuCurveStatistics::MedianAbsDeviationNoOutliers:
        return true;
    default:
        return false;
    }
}

bool statsSameIndexValue(double a, double b)
{
    const double difference = std::fabs(a - b);
    return difference < 1e-12 || difference <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

const PdmNumericVector *statsNumericIndexVector(const PdmSharedIndex &index)
{
    auto *numeric = qobject_cast<PdmNumericIndex *>(index.data());
    return numeric ? numeric->dataVector() : nullptr;
}

// An interval holds a depth when its top and its base do.
bool statsHasInterval(const PdmNumericVector *tops, const PdmNumericVector *bases, int row)
{
    return PdmxuCurveOperations::hasDepth(*tops, row) && PdmxuCurveOperations::hasDepth(*bases, row);
}

void statsIntervalVectors(const PdmSharedIndex &index, const PdmNumericVector **tops, const PdmNumericVector **bases)
{
    auto *interval = qobject_cast<PdmIntervalIndex *>(index.data());
    *tops = interval ? interval->topVector() : nullptr;
    *bases = interval ? interval->baseVector() : nullptr;
}

} // namespace

Unit pdmxuCurveUnit(const PdmCurve *curve, int dimension)
{
    if (const auto *numeric = qobject_cast<const PdmNumericCurve *>(curve))
        return numeric->unit();
    if (const auto *scripted = qobject_cast<const PdmScriptedNumericCurve *>(curve))
        return scripted->unit();
    if (const auto *multiple = qobject_cast<const PdmMultipleNumericCurve *>(curve))
        return dimension >= 0 && dimension < multiple->dimensions() ? multiple->unit(dimension) : Unit();
    return Unit();
}

double PdmxuDuplicateGroup::maxDifference() const
{
    return PdmxuRelativeDifference(minimum, maximum);
}

PdmxuCurveStatistics::PdmxuCurveStatistics(PdmSharedCurve curve, PdmDepthVisualizationMode depthMode,
                                           Unit indexDisplayUnit, Unit curveDisplayUnit, int dimension,
                                           QObject *parent, bool wholeCurve)
    : QObject(parent),
      m_results(NumStatistics, 0.0),
      m_vectorStatistics(&m_samples)
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::PdmxuCurveStatistics");
    if (!curve || !curve->loadData())
        return;
    const PdmSharedCurveGroup group = curve->group();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!index || !index->loadData())
        return;
    const int type = curve->type();
    if (type == PdmCurve::MultipleNumericCurveType) {
        auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
        if (!multiple || dimension < 0 || dimension >= multiple->dimensions())
            return;
    } else if (type == PdmCurve::NumericCurveType || type == PdmCurve::ScriptedNumericCurveType) {
        dimension = 0;
    } else {
        return;
    }
    m_curve = curve;
    m_index = index;
    m_dimension = dimension;
    if (!curveVector()) {
        m_curve.reset();
        m_index.reset();
        return;
    }
    m_depthMode = depthMode;
    m_indexDisplayUnit = indexDisplayUnit;
    m_curveDisplayUnit = curveDisplayUnit;
    if (wholeCurve)
        setInterval(CurveLimit, 0.0, QString(), CurveLimit, 0.0, QString(), true);
    connect(m_curve.data(), &PdmCurve::curveDataChanged, this, &PdmxuCurveStatistics::update);
    connect(group.data(), &PdmCurveGroup::groupIndexChanged, this, &PdmxuCurveStatistics::groupIndexWasChanged);
    connectIndex();
}

PdmxuCurveStatistics::~PdmxuCurveStatistics()
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::~PdmxuCurveStatistics");
}

void PdmxuCurveStatistics::connectIndex()
{
    disconnect(m_indexConnection);
    if (m_index)
        m_indexConnection =
            connect(m_index.data(), &PdmIndex::indexDataChanged, this, &PdmxuCurveStatistics::indexUpdated);
}

PdmSharedCurve PdmxuCurveStatistics::curve() const
{
    return m_index ? m_curve : PdmSharedCurve();
}

PdmSharedCurveGroup PdmxuCurveStatistics::curveGroup() const
{
    return m_curve && m_index ? m_curve->group() : PdmSharedCurveGroup();
}

PdmSharedWell PdmxuCurveStatistics::well() const
{
    const PdmSharedCurveGroup group = curveGroup();
    return group ? group->well() : PdmSharedWell();
}

const PdmNumericVector *PdmxuCurveStatistics::curveVector() const
{
    if (!m_curve)
        return nullptr;
    switch (m_curve->type()) {
    case PdmCurve::NumericCurveType: {
        auto *numeric = static_cast<PdmNumericCurve *>(m_curve.data());
        const PdmSharedNumericData data = numeric->dataHandle().data();
        return data ? data->vector() : nullptr;
    }
    case PdmCurve::ScriptedNumericCurveType:
        return static_cast<PdmScriptedNumericCurve *>(m_curve.data())->computedVector();
    case PdmCurve::MultipleNumericCurveType: {
        auto *multiple = static_cast<PdmMultipleNumericCurve *>(m_curve.data());
        if (m_dimension >= multiple->dimensions())
            return nullptr;
        const PdmSharedNumericData data = multiple->dataHandle(m_dimension).data();
        return data ? data->vector() : nullptr;
    }
    default:
        return nullptr;
    }
}

Unit PdmxuCurveStatistics::curveUnit() const
{
    return pdmxuCurveUnit(m_curve.data(), m_dimension);
}

bool PdmxuCurveStatistics::curveHasNa() const
{
    const PdmNumericVector *vector = curveVector();
    return vector && vector->hasNa();
}

double PdmxuCurveStatistics::curveNaValue() const
{
    const PdmNumericVector *vector = curveVector();
    return vector && vector->hasNa() ? vector->naValue() : 0.0;
}

double PdmxuCurveStatistics::missingValue() const
{
    return curveHasNa() ? curveNaValue() : std::numeric_limits<double>::quiet_NaN();
}

bool PdmxuCurveStatistics::isMissing(double value) const
{
    return std::isnan(value) || (curveHasNa() && value == curveNaValue());
}

bool PdmxuCurveStatistics::hasStatistics() const
{
    return m_firstRow != -1 && m_results[NumConsideredPoints] >= 1.0;
}

void PdmxuCurveStatistics::setOutlierMode(OutlierMode mode, double parameter)
{
    m_outlierMode = mode;
    m_outlierParameter = parameter;
}

bool PdmxuCurveStatistics::setInterval(LimitType topType, double topValue, const QString &topName,
                                       LimitType bottomType, double bottomValue, const QString &bottomName,
                                       bool update)
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::setInterval");
    if (!m_index)
        return false;
    if (topType == CurveLimit)
        topValue = m_index->firstValue();
    if (bottomType == CurveLimit)
        bottomValue = m_index->lastValue();
    if (m_index->kind() == PdmIndex::SequentialKind) {
        if (topType == MarkerLimit || topType == LayerLimit || bottomType == MarkerLimit || bottomType == LayerLimit)
            return false;
        if ((topType == UserLimit && std::trunc(topValue) != topValue) ||
            (bottomType == UserLimit && std::trunc(bottomValue) != bottomValue))
            return false;
    }
    if (std::isnan(topValue) || std::isnan(bottomValue) || topValue > bottomValue)
        return false;
    m_topType = topType;
    m_topValue = topValue;
    m_topName = topName;
    m_bottomType = bottomType;
    m_bottomValue = bottomValue;
    m_bottomName = bottomName;
    updateSampleRange();
    if (update)
        this->update();
    return true;
}

void PdmxuCurveStatistics::updateSampleRange()
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::updateSampleRange");
    m_firstRow = -1;
    m_lastRow = -1;
    if (!m_index)
        return;
    const int kind = m_index->kind();
    const PdmNumericVector *numeric = statsNumericIndexVector(m_index);
    const PdmNumericVector *tops = nullptr;
    const PdmNumericVector *bases = nullptr;
    statsIntervalVectors(m_index, &tops, &bases);
    int n = m_index->numValues();
    if (kind == PdmIndex::NumericKind)
        n = numeric ? int(numeric->size()) : 0;
    else if (kind == PdmIndex::IntervalKind)
        n = tops && bases ? int(std::min(tops->size(), bases->size())) : 0;
    if (n <= 0)
        return;
    int first = -1;
    int last = -1;
    if (m_topType == CurveLimit && m_bottomType == CurveLimit) {
        first = 0;
        last = n - 1;
    } else if (kind == PdmIndex::NumericKind) {
        // The whole run of a duplicated depth at either limit belongs to the interval. The
        // rows are taken in their stored order, which may run either way (an index stored
        // upward holds the interval's rows from the bottom limit to the top one); rows without
        // a depth bound nothing, wherever they are.
        const double top = m_topValue;
        const double bottom = m_bottomValue;
        const auto inside = [&](int row) {
            if (!PdmxuCurveOperations::hasDepth(*numeric, row))
                return false;
            const double v = numeric->value(row);
            return (v >= top || statsSameIndexValue(v, top)) && (v <= bottom || statsSameIndexValue(v, bottom));
        };
        for (int row = 0; row < n && first == -1; ++row) {
            if (inside(row))
                first = row;
        }
        for (int row = n - 1; row >= 0 && last == -1; --row) {
            if (inside(row))
                last = row;
        }
    } else if (kind == PdmIndex::SequentialKind) {
        first = m_topValue > 0.0 ? (m_topValue >= n ? n : int(m_topValue)) : 0;
        last = m_bottomValue < n ? (m_bottomValue < 0.0 ? -1 : int(m_bottomValue)) : n - 1;
    } else if (kind == PdmIndex::IntervalKind) {
        // An interval whose top or base is no depth bounds nothing.
        for (int row = 0; row < n; ++row) {
            if (statsHasInterval(tops, bases, row) && bases->value(row) > m_topValue) {
                first = row;
                break;
            }
        }
        for (int row = n - 1; row >= 0; --row) {
            if (statsHasInterval(tops, bases, row) && tops->value(row) < m_bottomValue) {
                last = row;
                break;
            }
        }
    }
    if (first == -1 || last == -1 || last < first)
        return;
    m_firstRow = first;
    m_lastRow = last;
}

bool PdmxuCurveStatistics::setDimension(int dimension)
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::setDimension");
    auto *multiple = m_index ? qobject_cast<PdmMultipleNumericCurve *>(m_curve.data()) : nullptr;
    if (!multiple || dimension < 0 || dimension >= multiple->dimensions())
        return false;
    m_dimension = dimension;
    return true;
}

void PdmxuCurveStatistics::update()
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::update");
    ++m_calculationCount;
    if (m_index && curveVector()) {
        findDuplicateGroups();
        collectSamples();
        computeStatistics();
    } else {
        m_samples.clear();
        std::fill(m_results.begin(), m_results.end(), 0.0);
        m_duplicateGroups.clear();
        m_vectorStatistics.compute(m_outlierMode, m_outlierParameter);
    }
    emit dataUpdated();
}

void PdmxuCurveStatistics::indexUpdated()
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::indexUpdated");
    if (setInterval(m_topType, m_topValue, m_topName, m_bottomType, m_bottomValue, m_bottomName, true))
        return;
    // Limits the new values refuse are kept as they are; the statistics still follow the data.
    updateSampleRange();
    update();
}

void PdmxuCurveStatistics::groupIndexWasChanged()
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::groupIndexWasChanged");
    const PdmSharedCurveGroup group = m_curve ? m_curve->group() : PdmSharedCurveGroup();
    PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (index && !index->loadData())
        index.reset();
    m_index = index;
    connectIndex();
    indexUpdated();
    if (!m_index)
        update();
}

PdmxuDuplicateGroup PdmxuCurveStatistics::makeGroup(const QList<int> &members, const QList<bool> &flags) const
{
    const PdmNumericVector *vector = curveVector();
    PdmxuDuplicateGroup group;
    group.members = members;
    group.treatment = m_duplicateTreatment;
    std::vector<double> considered;
    for (int i = 0; i < members.size(); ++i) {
        const int row = members[i];
        if (!flags.isEmpty() && (!flags[i] || !vector->isValid(row)))
            continue;
        if (vector->isNa(row))
            continue;
        if (group.firstConsideredRow == -1) {
            group.firstConsideredRow = row;
            group.firstValue = vector->value(row);
        }
        considered.push_back(vector->value(row));
    }
    if (!considered.empty()) {
        double sum = 0.0;
        for (double value : considered)
            sum += value;
        group.mean = sum / double(considered.size());
        std::sort(considered.begin(), considered.end());
        const size_t count = considered.size();
        group.minimum = considered.front();
        group.maximum = considered.back();
        group.median = count % 2 ? considered[count / 2] : (considered[count / 2 - 1] + considered[count / 2]) * 0.5;
    }
    switch (m_duplicateTreatment) {
    case FirstValue:
        group.mergedValue = group.firstValue;
        break;
    case MinimumValue:
        group.mergedValue = group.minimum;
        break;
    case MaximumValue:
        group.mergedValue = group.maximum;
        break;
    case MedianValue:
        group.mergedValue = group.median;
        break;
    default:
        group.mergedValue = group.mean;
        break;
    }
    return group;
}

void PdmxuCurveStatistics::findDuplicateGroups()
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::findDuplicateGroups");
    const QList<PdmxuDuplicateGroup> previous = m_duplicateGroups;
    m_duplicateGroups.clear();
    const int kind = m_index->kind();
    if (m_firstRow == -1 || kind == PdmIndex::SequentialKind)
        return;
    const PdmNumericVector *vector = curveVector();
    const PdmNumericVector *numeric = statsNumericIndexVector(m_index);
    const PdmNumericVector *tops = nullptr;
    const PdmNumericVector *bases = nullptr;
    statsIntervalVectors(m_index, &tops, &bases);
    const bool interval = kind == PdmIndex::IntervalKind;
    if ((interval && (!tops || !bases)) || (!interval && !numeric))
        return;
    const PdmNumericVector *validity = interval ? bases : numeric;
    int last = std::min<qsizetype>(m_lastRow, vector->size() - 1);
    last = int(std::min<qsizetype>(last, validity->size() - 1));
    if (interval)
        last = int(std::min<qsizetype>(last, tops->size() - 1));

    // UserValue keeps a value given from outside while the run keeps its members.
    QHash<int, int> previousByFirstRow;
    if (m_duplicateTreatment == UserValue) {
        for (int i = 0; i < previous.size(); ++i)
            if (!previous[i].members.isEmpty())
                previousByFirstRow.insert(previous[i].members.first(), i);
    }
    QList<int> members;
    QList<bool> flags;
    auto closeRun = [&] {
        if (members.isEmpty())
            return;
        PdmxuDuplicateGroup group = makeGroup(members, flags);
        if (m_duplicateTreatment == UserValue) {
            const auto found = previousByFirstRow.constFind(members.first());
            if (found != previousByFirstRow.constEnd()) {
                const PdmxuDuplicateGroup &old = previous[*found];
                if (old.members == members && old.treatment == UserValue && old.mergedValue != old.mean)
                    group.mergedValue = old.mergedValue;
            }
        }
        m_duplicateGroups.append(group);
        members.clear();
        flags.clear();
    };
    const double largest = std::numeric_limits<double>::max();
    double previousTop = largest;
    double previousKey = largest;
    int previousRow = -1;
    for (int row = m_firstRow; row <= last; ++row) {
        double key;
        double top = 0.0;
        if (interval) {
            top = tops->value(row);
            key = bases->value(row);
            if (!statsHasInterval(tops, bases, row) || !(key > m_topValue && top < m_bottomValue))
                continue;
        } else {
            // A row without a depth is no sample at a depth: it takes no part.
            if (!PdmxuCurveOperations::hasDepth(*numeric, row))
                continue;
            key = numeric->value(row);
        }
        if (previousRow >= 0 && key == previousKey && (!interval || top == previousTop)) {
            if (members.isEmpty()) {
                members.append(previousRow);
                if (!m_useInvalid)
                    flags.append(validity->isValid(previousRow));
            }
            members.append(row);
            if (!m_useInvalid)
                flags.append(validity->isValid(row));
        } else {
            closeRun();
        }
        previousKey = key;
        previousTop = top;
        previousRow = row;
    }
    closeRun();
}

void PdmxuCurveStatistics::collectSamples()
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::collectSamples");
    const PdmNumericVector *vector = curveVector();
    m_samples.clear();
    std::fill(m_results.begin(), m_results.end(), 0.0);
    m_results[NumTotalPoints] = double(vector->size());
    if (m_firstRow == -1)
        return;
    const int kind = m_index->kind();
    const bool interval = kind == PdmIndex::IntervalKind;
    const PdmNumericVector *numeric = statsNumericIndexVector(m_index);
    const PdmNumericVector *tops = nullptr;
    const PdmNumericVector *bases = nullptr;
    statsIntervalVectors(m_index, &tops, &bases);
    const PdmNumericVector *validity = interval ? bases : numeric;
    if ((interval && !tops) || (kind == PdmIndex::NumericKind && !numeric))
        return;
    int last = int(std::min<qsizetype>(m_lastRow, vector->size() - 1));
    if (validity)
        last = int(std::min<qsizetype>(last, validity->size() - 1));
    if (interval)
        last = int(std::min<qsizetype>(last, tops->size() - 1));

    // Per row of the interval: 1 a representative (its group's merged value), 2 left out.
    const int span = std::max(0, last - m_firstRow + 1);
    std::vector<signed char> role;
    std::vector<double> merged;
    double duplicates = 0.0;
    for (const PdmxuDuplicateGroup &group : m_duplicateGroups)
        duplicates += group.members.size() - 1;
    m_results[NumDuplicatedSamples] = m_duplicateGroups.size();
    m_results[NumDuplicates] = duplicates;
    if (m_duplicateTreatment != NoTreatment && !m_duplicateGroups.isEmpty()) {
        role.assign(size_t(span), 0);
        merged.assign(size_t(span), 0.0);
        for (const PdmxuDuplicateGroup &group : m_duplicateGroups) {
            for (int row : group.members) {
                if (row < m_firstRow || row > last)
                    continue;
                if (row == group.firstConsideredRow) {
                    role[size_t(row - m_firstRow)] = 1;
                    merged[size_t(row - m_firstRow)] = group.mergedValue;
                } else {
                    role[size_t(row - m_firstRow)] = 2;
                }
            }
        }
    }
    m_samples.reserve(size_t(span));
    const bool checkInvalid = !m_useInvalid;
    double smallestTop = std::numeric_limits<double>::max();
    double largestBase = -std::numeric_limits<double>::max();
    double intervalPoints = 0.0;
    double invalidPoints = 0.0;
    double naPoints = 0.0;
    for (int row = m_firstRow; row <= last; ++row) {
        if (interval) {
            const double top = tops->value(row);
            const double base = bases->value(row);
            if (!statsHasInterval(tops, bases, row) || !(base > m_topValue && top < m_bottomValue))
                continue;
            smallestTop = std::min(smallestTop, top);
            largestBase = std::max(largestBase, base);
        } else if (numeric) {
            if (!PdmxuCurveOperations::hasDepth(*numeric, row))
                continue;
            smallestTop = std::min(smallestTop, numeric->value(row));
            largestBase = std::max(largestBase, numeric->value(row));
        }
        ++intervalPoints;
        bool considered = true;
        if (checkInvalid && ((validity && !validity->isValid(row)) || !vector->isValid(row))) {
            ++invalidPoints;
            considered = false;
        }
        if (vector->isNa(row)) {
            ++naPoints;
            considered = false;
        }
        if (!considered)
            continue;
        double value = vector->value(row);
        if (!role.empty()) {
            const signed char r = role[size_t(row - m_firstRow)];
            if (r == 2)
                continue;
            if (r == 1)
                value = merged[size_t(row - m_firstRow)];
        }
        m_samples.push_back(value);
    }
    m_results[NumIntervalPoints] = intervalPoints;
    m_results[NumInvalidPoints] = invalidPoints;
    m_results[NumNaPoints] = naPoints;
    m_results[NumConsideredPoints] = double(m_samples.size());
    if (kind == PdmIndex::NumericKind || interval) {
        // The shallowest and the deepest depth counted, whichever way the index is stored.
        if (intervalPoints > 0) {
            m_results[IndexTop] = smallestTop;
            m_results[IndexBottom] = largestBase;
        }
    } else {
        m_results[IndexTop] = m_firstRow;
        m_results[IndexBottom] = m_lastRow;
    }
}

void PdmxuCurveStatistics::computeStatistics()
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::computeStatistics");
    m_vectorStatistics.compute(m_outlierMode, m_outlierParameter);
    if (!hasStatistics()) {
        // No considered value: no statistic, never a zero that looks like a result.
        const double missing = missingValue();
        for (int s = MinValue; s <= Percentile99NoOutliers; ++s)
            m_results[size_t(s)] = missing;
        m_results[NumOutliers] = 0.0;
        return;
    }
    const PdmxuVectorStatistics::Summary *summaries[2] = {&m_vectorStatistics.summary(),
                                                          &m_vectorStatistics.summaryNoOutliers()};
    for (int part = 0; part < 2; ++part) {
        const PdmxuVectorStatistics::Summary &s = *summaries[part];
        double *r = m_results.data() + (part == 0 ? MinValue : MinValueNoOutliers);
        r[0] = s.minimum;
        r[1] = s.maximum;
        r[2] = s.mean;
        r[3] = s.median;
        r[4] = s.variance;
        r[5] = std::sqrt(s.variance);
        r[6] = s.quartile3 - s.quartile1;
        r[7] = s.medianAbsDeviation;
        r[8] = s.quartile1;
        r[9] = s.quartile2;
        r[10] = s.quartile3;
        r[11] = s.percentile1;
        r[12] = s.percentile5;
        r[13] = s.percentile95;
        r[14] = s.percentile99;
    }
    const int n = int(m_samples.size());
    m_results[NumOutliers] = n - (m_vectorStatistics.lastKept() - m_vectorStatistics.firstKept() + 1);
}

void PdmxuCurveStatistics::setIndexUnit(const Unit &unit, bool update)
{
    m_indexDisplayUnit = unit;
    if (update)
        this->update();
}

void PdmxuCurveStatistics::setCurveUnit(const Unit &unit, bool update)
{
    m_curveDisplayUnit = unit;
    if (update)
        this->update();
}

bool PdmxuCurveStatistics::curveConverter(UnitConverter *converter) const
{
    const Unit unit = curveUnit();
    if (m_curveDisplayUnit.isNull() || m_curveDisplayUnit.symbol().isEmpty() || !unit.canConvertTo(m_curveDisplayUnit))
        return false;
    *converter = UnitConverter(unit, m_curveDisplayUnit);
    return converter->isValid();
}

PdmxuCurveStatistics::ValueKind PdmxuCurveStatistics::valueKind(Statistic statistic)
{
    if (statistic >= NumTotalPoints && statistic <= NumOutliers)
        return CountKind;
    if (statistic == Variance || statistic == VarianceNoOutliers)
        return SquaredCurveValueKind;
    if (statistic == IndexTop || statistic == IndexBottom)
        return IndexValueKind;
    return CurveValueKind;
}

double PdmxuCurveStatistics::value(Statistic statistic, bool convert) const
{
    return value(statistic, convert, nullptr);
}

double PdmxuCurveStatistics::value(Statistic statistic, bool convert, QString *unitText, bool *isCurveValue,
                                   bool *isIndexValue) const
{
    QString text;
    bool curveValue = false;
    bool indexValue = false;
    double result = 0.0;
    if (statistic >= 0 && statistic < NumStatistics) {
        const double raw = m_results[size_t(statistic)];
        result = raw;
        switch (valueKind(statistic)) {
        case CountKind:
            break;
        case CurveValueKind: {
            curveValue = true;
            UnitConverter converter;
            if (convert && curveConverter(&converter)) {
                text = m_curveDisplayUnit.symbol();
                // A spread is a difference of two values: an offset between the units
                // (degC and degF) must not enter it.
                if (!isMissing(raw))
                    result = statsIsSpread(statistic) ? converter.convert(raw) - converter.convert(0.0)
                                                      : converter.convert(raw);
            } else {
                text = curveUnit().symbol();
            }
            break;
        }
        case SquaredCurveValueKind: {
            curveValue = true;
            const double deviation =
                value(statistic == Variance ? StdDeviation : StdDeviationNoOutliers, convert, &text);
            if (!text.isEmpty())
                text = QStringLiteral("(") + text + QStringLiteral(")^2");
            result = isMissing(deviation) ? deviation : deviation * deviation;
            break;
        }
        case IndexValueKind: {
            indexValue = true;
            if (!m_index || m_index->kind() == PdmIndex::SequentialKind)
                break;
            const PdmSharedWorkIndex view = PdmWorkIndex::create(m_index);
            if (!view || !view->load()) {
                result = 0.0;
                break;
            }
            Unit unit = PdmuIndexUnit(m_index);
            if (convert && !m_indexDisplayUnit.symbol().isEmpty() && unit.canConvertTo(m_indexDisplayUnit))
                unit = m_indexDisplayUnit;
            view->setWorkUnit(unit);
            view->setWorkDatum(m_depthMode);
            text = unit.symbol();
            result = view->toWork(raw);
            break;
        }
        }
    }
    if (unitText)
        *unitText = text;
    if (isCurveValue)
        *isCurveValue = curveValue;
    if (isIndexValue)
        *isIndexValue = indexValue;
    return result;
}

QString PdmxuCurveStatistics::valueText(Statistic statistic, bool convert, bool naAsEmpty) const
{
    QString unit;
    bool curveValue = false;
    bool indexValue = false;
    const double v = value(statistic, convert, &unit, &curveValue, &indexValue);
    const QString suffix = unit.isEmpty() ? QString() : QStringLiteral(" ") + unit;
    if (curveValue) {
        if (naAsEmpty && isMissing(v))
            return QString();
        return PdmStyleUtils::formatCurveValue(v, Unit(), m_curve, m_dimension) + suffix;
    }
    if (indexValue && m_index && m_index->kind() != PdmIndex::SequentialKind) {
        // Without a row in the interval there is no index value to show.
        if (naAsEmpty && m_firstRow == -1)
            return QString();
        return PdmStyleUtils::formatIndexValue(v, Unit(), m_index) + suffix;
    }
    if (indexValue && naAsEmpty && m_firstRow == -1)
        return QString();
    return QString::number(v, 'g', 6);
}

QString PdmxuCurveStatistics::statisticName(Statistic statistic)
{
    if (statistic < 0 || statistic >= NumStatistics)
        return QString();
    return QCoreApplication::translate("PdmxuCurveStatistics", curveStatisticsNames[statistic]);
}

QString PdmxuCurveStatistics::statisticToolTip(Statistic statistic)
{
    if (statistic < 0 || statistic >= NumStatistics)
        return QString();
    return QCoreApplication::translate("PdmxuCurveStatistics", curveStatisticsToolTips[statistic]);
}

QString PdmxuCurveStatistics::unitName() const
{
    // Asked for every label: no converter is built to name a unit.
    const Unit unit = curveUnit();
    const QString display = m_curveDisplayUnit.symbol();
    if (!display.isEmpty() && (m_curveDisplayUnit == unit || unit.canConvertTo(m_curveDisplayUnit)))
        return display;
    return unit.symbol();
}

QString PdmxuCurveStatistics::depthUnitName() const
{
    if (!m_index || m_index->kind() == PdmIndex::SequentialKind)
        return QString();
    const Unit unit = PdmuIndexUnit(m_index);
    if (!m_indexDisplayUnit.symbol().isEmpty() && unit.canConvertTo(m_indexDisplayUnit))
        return m_indexDisplayUnit.symbol();
    return unit.symbol();
}

void PdmxuCurveStatistics::histogramParameters(bool fromMinimum, double &start, double &binWidth, int &numBins,
                                               bool withoutOutliers) const
{
    m_vectorStatistics.histogramParameters(fromMinimum, start, binWidth, numBins, withoutOutliers);
}

void PdmxuCurveStatistics::convertValues(std::vector<double> &values) const
{
    // A converter of this object's own: the curve's data keeps its work unit.
    UnitConverter converter;
    if (!curveConverter(&converter))
        return;
    const bool hasNa = curveHasNa();
    const double na = curveNaValue();
    for (double &value : values)
        if (!(hasNa && value == na))
            value = converter.convert(value);
}

void PdmxuCurveStatistics::histogram(double start, double binWidth, int numBins, bool convert,
                                     std::vector<double> &binStarts, std::vector<int> &counts,
                                     bool withoutOutliers) const
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::histogram");
    // No considered value: no bars, not a row of zero counts.
    if (!hasStatistics()) {
        binStarts.clear();
        counts.clear();
        return;
    }
    m_vectorStatistics.histogram(start, binWidth, numBins, binStarts, counts, withoutOutliers);
    if (convert && !binStarts.empty())
        convertValues(binStarts);
}

void PdmxuCurveStatistics::boxplot(bool convert, std::vector<double> &box, std::vector<double> &mild,
                                   std::vector<double> &extreme, bool withoutOutliers) const
{
    CALL_STACK_SCOPE("PdmxuCurveStatistics::boxplot");
    m_vectorStatistics.boxplot(box, mild, extreme, withoutOutliers);
    if (convert && !box.empty()) {
        convertValues(box);
        convertValues(mild);
        convertValues(extreme);
    }
}
