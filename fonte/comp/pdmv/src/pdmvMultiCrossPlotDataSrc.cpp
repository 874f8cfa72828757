/*
 * Supplies cross-plot points and a colour for each from a set of curves. validate loads the data,
 * then updateLimits computes the points once and keeps them with their limits, then
 * updateFillValues colours them by layer or by lithology, reading them through values. Changes of
 * unit, datum or axes invalidate the kept points, and values computes on demand while none are
 * kept. replaceData takes new curves through the same steps and puts the old ones back if they
 * don't validate.
 */
#include "pdmvMultiCrossPlotDataSrc.h"

#include "pdmvIntervalLookup.h"

#include "callStack.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmLayerFinder.h"
#include "pdmLayerManager.h"
#include "pdmSemanticManager.h"
#include "pdmStyle.h"
#include "pdmStyleObject.h"
#include "pdmWorkObject.h"
#include "pdmxuLabelTemplates.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgStyle.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

PdmvMultiCrossPlotDataSrc::PdmvMultiCrossPlotDataSrc(const QString &name, const Unit &xUnit, const Unit &yUnit,
                                                     const PdmDepthVisualizationMode &datum,
                                                     PdmLayerManager *layerManager,
                                                     LithologyManagerBase *lithologyManager,
                                                     PdmDataManager *dataManager)
    : m_xUnit(xUnit), m_yUnit(yUnit), m_datum(datum), m_name(name.toStdString()), m_layerManager(layerManager),
      m_lithologyManager(lithologyManager), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::PdmvMultiCrossPlotDataSrc");
}

PdmvMultiCrossPlotDataSrc::~PdmvMultiCrossPlotDataSrc()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::~PdmvMultiCrossPlotDataSrc");
}

std::string PdmvMultiCrossPlotDataSrc::name() const
{
    return m_name;
}

// The text is the unit the data is stored in, not m_xUnit, and is empty without an x vector. The
// member is refreshed on each call, which a const method can do because it is only a kept copy.
std::string PdmvMultiCrossPlotDataSrc::unitX() const
{
    const PdmSharedConstWorkNumericObject x = xVector();
    m_unitXText = x ? x->dataUnit().symbol().toStdString() : std::string();
    return m_unitXText;
}

std::string PdmvMultiCrossPlotDataSrc::unitY() const
{
    const PdmSharedConstWorkNumericObject y = yVector();
    m_unitYText = y ? y->dataUnit().symbol().toStdString() : std::string();
    return m_unitYText;
}

// The limits are written even when the source is disabled: the return value tells whether they are
// to be used.
bool PdmvMultiCrossPlotDataSrc::domain(double *min, double *max) const
{
    if (min)
        *min = m_xMin;
    if (max)
        *max = m_xMax;
    return m_enabled;
}

bool PdmvMultiCrossPlotDataSrc::range(double *min, double *max) const
{
    if (min)
        *min = m_yMin;
    if (max)
        *max = m_yMax;
    return m_enabled;
}

// Points follow the index of the curves, not x, so x may go back and forth from one point to the
// next.
bool PdmvMultiCrossPlotDataSrc::sorted() const
{
    return false;
}

void PdmvMultiCrossPlotDataSrc::setCurrentDomain()
{
}

void PdmvMultiCrossPlotDataSrc::setCurrentDomain(double, double)
{
}

bool PdmvMultiCrossPlotDataSrc::sendsDataEvents() const
{
    return true;
}

void PdmvMultiCrossPlotDataSrc::dataChanged()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::dataChanged");
    notifyObservers(EV_DATA, nullptr);
}

bool PdmvMultiCrossPlotDataSrc::enabled() const
{
    return m_enabled;
}

// Sets the flag without telling observers. validate itself clears it on failure but doesn't set it
// on success, so a source that was switched off stays off.
void PdmvMultiCrossPlotDataSrc::setEnabled(bool on)
{
    m_enabled = on;
}

bool PdmvMultiCrossPlotDataSrc::hasZ() const
{
    return false;
}

std::string PdmvMultiCrossPlotDataSrc::unitZ() const
{
    return std::string();
}

bool PdmvMultiCrossPlotDataSrc::zRange(double *, double *) const
{
    return false;
}

// Hands out the encoded fill colour, although hasZ and zRange report no z. When a fill could not
// be made the list is empty, and every point gets false. A null z just tests whether there is a
// colour.
bool PdmvMultiCrossPlotDataSrc::zValue(int i, double *z) const
{
    if (m_fillType == NoFill || i < 0 || i >= m_fillValues.size())
        return false;
    if (z)
        *z = m_fillValues.at(i);
    return true;
}

void PdmvMultiCrossPlotDataSrc::sourceChanged()
{
    dataChanged();
}

// Five points give 0 to 4. No points give 0 to -1 and false, so a loop from first to last does
// nothing even if the result is ignored.
bool PdmvMultiCrossPlotDataSrc::pointRange(int count, int *first, int *last)
{
    if (first)
        *first = 0;
    if (last)
        *last = count - 1;
    return count > 0;
}

// The caller decides validity beforehand: x and y are not touched when valid is false, so they may
// be null then. Each vector has its own row, since one point need not lie at the same row in both.
bool PdmvMultiCrossPlotDataSrc::pointValues(bool valid, const PdmConstWorkNumericObject *x, int rowX,
                                            const PdmConstWorkNumericObject *y, int rowY, double *xValue,
                                            double *yValue)
{
    if (xValue)
        *xValue = valid ? x->value(rowX) : 0.0;
    if (yValue)
        *yValue = valid ? y->value(rowY) : 0.0;
    return valid;
}

// A null curve, a curve without a group and an index that isn't numeric all end in a null result
// with the caller's text as error. On success the error is left untouched.
PdmSharedNumericIndex PdmvMultiCrossPlotDataSrc::numericIndexOf(const PdmSharedConstWorkCurve &curve,
                                                                const QString &text, QString *error)
{
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    const PdmSharedNumericIndex index = group ? pdmCast<PdmNumericIndex>(group->index()) : PdmSharedNumericIndex();
    if (!index && error)
        *error = text;
    return index;
}

// Lists the distinct wells. A missing curve or well is kept as a null entry: curves in A and A
// give one entry, but A and a curve without a well give two, which is how updateFillValues tells
// that the points don't all belong to one well.
QList<PdmSharedWell> PdmvMultiCrossPlotDataSrc::wells() const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::wells");
    QList<PdmSharedWell> out;
    for (const PdmSharedConstWorkCurve &curve : curves()) {
        const PdmSharedWell well = curve ? curve->well() : PdmSharedWell();
        if (!out.contains(well))
            out.append(well);
    }
    return out;
}

// As in wells, a missing semantic counts as one null entry instead of being skipped.
QList<PdmSharedSemantic> PdmvMultiCrossPlotDataSrc::semantics() const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::semantics");
    QList<PdmSharedSemantic> out;
    for (const PdmSharedConstWorkCurve &curve : curves()) {
        const PdmSharedSemantic semantic = curve ? curve->semantic() : PdmSharedSemantic();
        if (!out.contains(semantic))
            out.append(semantic);
    }
    return out;
}

QString PdmvMultiCrossPlotDataSrc::dataName(bool withWellAndGroup) const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::dataName");
    QStringList labels;
    for (const PdmSharedConstWorkCurve &curve : curves())
        if (curve)
            labels << dataSourceCurveLabel(curve->object(), curve->currentVector(), withWellAndGroup, withWellAndGroup,
                                           true, false);
    return labels.join(QStringLiteral(" x "));
}

// Order matters, and curves are compared by underlying curve and current vector, so two different
// views of the same data are equal. A null entry makes the lists differ, even if both have it at
// the same place.
bool PdmvMultiCrossPlotDataSrc::hasSameCurves(const QList<PdmSharedConstWorkCurve> &list) const
{
    const QList<PdmSharedConstWorkCurve> own = curves();
    if (list.size() != own.size())
        return false;
    for (int i = 0; i < own.size(); ++i) {
        if (!list.at(i) || !own.at(i) || list.at(i)->curve() != own.at(i)->curve() ||
            list.at(i)->currentVector() != own.at(i)->currentVector())
            return false;
    }
    return true;
}

// The limits move with their axes, so domain and range stay right without a new scan. The kept
// points still hold x and y in the old order and have to be invalidated.
void PdmvMultiCrossPlotDataSrc::swapAxes()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::swapAxes");
    std::swap(m_xUnit, m_yUnit);
    std::swap(m_xMin, m_yMin);
    std::swap(m_xMax, m_yMax);
    std::swap(m_unitXText, m_unitYText);
    invalidatePoints();
}

// Returns whether there is at least one valid point to plot. On failure the source is disabled and
// error holds the reason; on success error is emptied, so an old message doesn't stay.
bool PdmvMultiCrossPlotDataSrc::validate(QString *error)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::validate");
    invalidatePoints();
    QString message;
    if (loadData(&message)) {
        // The points are kept first: the fill reads them.
        if (updateLimits()) {
            updateFillValues();
            if (error)
                error->clear();
            return true;
        }
        // Run even without valid points: it first clears the colours and the message, which would
        // otherwise still describe the previous data.
        updateFillValues();
        message = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "Dados não formam pontos válidos.");
    }
    if (error)
        *error = message;
    m_enabled = false;
    return false;
}

// A point hidden by the draw mask is refused before x and y are written; an invalid point gets
// zeros instead. Points beyond the end of the mask are not hidden. Both outputs may be null, which
// the fill methods use to ask just for validity.
bool PdmvMultiCrossPlotDataSrc::values(int i, double *x, double *y) const
{
    if (m_drawMask && i >= 0 && size_t(i) < m_drawMask->size() && (*m_drawMask)[size_t(i)])
        return false;
    if (!m_pointsKept)
        return computeValues(i, x, y);
    const bool valid = i >= 0 && size_t(i) < m_keptValid.size() && m_keptValid[size_t(i)];
    if (x)
        *x = valid ? m_keptX[size_t(i)] : 0.0;
    if (y)
        *y = valid ? m_keptY[size_t(i)] : 0.0;
    return valid;
}

// Scans with computeValues and not with values, so the draw mask has no effect: hiding points
// doesn't move the limits. When there is nothing to scan or no point is valid, the limits stay at
// 0 to 1, which still gives the axes a span.
bool PdmvMultiCrossPlotDataSrc::updateLimits()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::updateLimits");
    m_xMin = m_yMin = 0;
    m_xMax = m_yMax = 1;
    // Points from an earlier run must not be served while the new ones are being built, so the
    // flag goes up again after the loop.
    m_pointsKept = false;
    m_keptX.clear();
    m_keptY.clear();
    m_keptValid.clear();
    int first = 0, last = -1;
    if (!currentDomainLimits(&first, &last) || first > last)
        return false;
    // Kept from point 0, so that a point's number is its place.
    m_keptX.assign(size_t(last) + 1, 0.0);
    m_keptY.assign(size_t(last) + 1, 0.0);
    m_keptValid.assign(size_t(last) + 1, 0);
    // These start values are beyond real data, so the first valid point replaces them. A NaN
    // doesn't: std::min and std::max then return their first argument, the limit found so far.
    const double start = std::numeric_limits<double>::max();
    double xMin = start, xMax = -start, yMin = start, yMax = -start;
    for (int i = first; i <= last; ++i) {
        double x = 0, y = 0;
        if (!computeValues(i, &x, &y))
            continue;
        m_keptX[size_t(i)] = x;
        m_keptY[size_t(i)] = y;
        m_keptValid[size_t(i)] = 1;
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    m_pointsKept = true;
    // A start value left in place means that no usable coordinate was found. The points still
    // count as kept, so values answers from them without computing again.
    if (xMin == start || yMin == start || xMax == -start || yMax == -start)
        return false;
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    return true;
}

namespace {

// Uses the styled unit only when it is known and the data can be converted to it. Data in m styled
// as ft gives ft; a styled time unit, or no style, leaves m. Data without a unit keeps none.
Unit pdmvStyledUnit(const Unit &own, const QString &styled)
{
    if (own.symbol().isEmpty() || styled.isEmpty())
        return own;
    const Unit unit(styled);
    return !unit.symbol().isEmpty() && own.canConvertTo(unit) ? unit : own;
}

} // namespace

Unit PdmvMultiCrossPlotDataSrc::displayUnit(const PdmSharedConstWorkNumericObject &view)
{
    if (!view)
        return Unit();
    const Unit own = view->dataUnit();
    if (own.symbol().isEmpty())
        return own;
    const PdmSharedObject object = view->object();
    QString styled;
    // The unit is styled per vector of a curve. A negative current vector is read as vector 0.
    if (const PdmSharedCurve curve = pdmCast<PdmCurve>(object))
        styled = PdmStyleObject<PdmCurve>::plainAttributeValue(curve.data(), PdmStyle::WorkUnit,
                                                               std::max(0, view->currentVector()))
                     .toString();
    else if (const PdmSharedIndex index = pdmCast<PdmIndex>(object))
        styled = PdmStyleObject<PdmIndex>::plainAttributeValue(index.data(), PdmStyle::WorkUnit, 0).toString();
    return pdmvStyledUnit(own, styled);
}

Unit PdmvMultiCrossPlotDataSrc::displayUnit(const PdmSharedNumericIndex &index)
{
    if (!index)
        return Unit();
    return pdmvStyledUnit(index->unit(),
                          PdmStyleObject<PdmIndex>::plainAttributeValue(index.data(), PdmStyle::WorkUnit, 0).toString());
}

// Packs the colour into one number that a double holds exactly: (255, 128, 0) gives 255 * 65536 +
// 128 * 256 + 0 = 16744448. Each part is cut to its low 8 bits, so 256 would become 0.
double PdmvMultiCrossPlotDataSrc::encodeColor(int red, int green, int blue)
{
    return double(quint32(red & 255) * 65536u + quint32(green & 255) * 256u + quint32(blue & 255));
}

// Black stands for a layer without a style or a brush; backColor overwrites it otherwise.
double PdmvMultiCrossPlotDataSrc::layerColor(const PdmSharedLayer &layer)
{
    const PdmSharedSgStyle style = layer ? layer->style() : PdmSharedSgStyle();
    SgColor color = SgColor::black;
    if (style && style->brush())
        style->brush()->backColor(color);
    return encodeColor(color.r(), color.g(), color.b());
}

// Starts from nothing, so a fill that can't be made leaves no colours behind. The checks common to
// both fills come first: one known well, because layers and lithologies are looked up in it, and
// an index convertible to metres, because the lookup goes by depth. The reason for a refusal goes
// to m_fillMessage.
void PdmvMultiCrossPlotDataSrc::updateFillValues()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::updateFillValues");
    m_fillValues.clear();
    m_layerColors.clear();
    m_lithologyColors.clear();
    m_fillMessage.clear();
    if (m_fillType == NoFill)
        return;
    const QList<PdmSharedWell> sourceWells = wells();
    if (sourceWells.size() != 1 || !sourceWells.first()) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "as curvas deste dado pertencem a poços diferentes.");
        return;
    }
    if (!indexUnit().canConvertTo(Unit(QStringLiteral("m")))) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "a unidade do índice associado às curvas deste dado não está definida em uma "
                                    "grandeza de distância.");
        return;
    }
    int first = 0, last = -1;
    if (!currentDomainLimits(&first, &last)) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "não há dados disponíveis.");
        return;
    }
    if (m_fillType == LayerFill)
        fillByLayer(first, last, sourceWells.first());
    else
        fillByLithology(first, last, sourceWells.first());
}

// Looks up the layer at each point's index value. Invalid and masked points, and depths without a
// layer, still get an entry, so the list has one value for every point from first to last.
void PdmvMultiCrossPlotDataSrc::fillByLayer(int first, int last, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::fillByLayer");
    const PdmLayerFinder finder(QStringList(m_fillLayerTypes.cbegin(), m_fillLayerTypes.cend()), well,
                                m_layerManager.data());
    const Unit unit = indexUnit();
    m_fillValues.reserve(last - first + 1);
    for (int i = first; i <= last; ++i) {
        if (!values(i, nullptr, nullptr)) {
            m_fillValues.append(noClassColor);
            continue;
        }
        const PdmSharedLayer layer = finder.layerAt(indexValue(i), unit, m_datum);
        if (!layer) {
            m_fillValues.append(noClassColor);
            continue;
        }
        // The first type decides the colour, which is remembered per type: if two layers share a
        // type but have different styles, both get the colour of the one met first along the
        // points.
        const QString type = layer->types().value(0);
        auto it = m_layerColors.find(type);
        if (it == m_layerColors.end())
            it = m_layerColors.insert(type, layerColor(layer));
        m_fillValues.append(it.value());
    }
}

// Colours each point by the lithology interval that holds its depth. The checks run from the
// cheapest to the loading of data, and each later one relies on those before it, as the index is
// read from the group and the tops and bases from the index. With no curve chosen it returns
// without a message.
void PdmvMultiCrossPlotDataSrc::fillByLithology(int first, int last, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::fillByLithology");
    if (!m_fillCurve)
        return;
    const PdmSharedSemantic lithologySemantic =
        m_dataManager && m_dataManager->semanticManager()
            ? m_dataManager->semanticManager()->semanticByTag(lithologyInternalCodeTag())
            : PdmSharedSemantic();
    if (!lithologySemantic) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "semântica que define curvas de litologia não foi encontrada no projeto.");
        return;
    }
    if (m_fillCurve->semantic() != lithologySemantic) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "curva selecionada para preenchimento não armazena litologias.");
        return;
    }
    const PdmSharedCurveGroup group = m_fillCurve->group();
    if (!group || group->well() != well) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "curva de litologia selecionada para preenchimento não está contida no mesmo "
                                    "poço das demais curvas deste dado.");
        return;
    }
    const PdmSharedIntervalIndex intervals = pdmCast<PdmIntervalIndex>(group->index());
    if (!intervals) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "índice da curva de litologia selecionada para preenchimento não é intervalado.");
        return;
    }
    if (intervals->numValues() < 1) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "curva de litologia selecionada para preenchimento está vazia.");
        return;
    }
    const Unit unit = indexUnit();
    if (!intervals->unit().canConvertTo(unit)) {
        m_fillMessage = QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "índice da curva de litologia selecionada para preenchimento não possui "
                                    "unidade definida em uma grandeza de distância.");
        return;
    }
    // The interval index is read as two vectors, 0 for the tops and 1 for the bases.
    const PdmSharedWorkIntervalIndex tops = PdmWorkIntervalIndex::create(intervals, 0);
    const PdmSharedWorkIntervalIndex bases = PdmWorkIntervalIndex::create(intervals, 1);
    if (!tops || !bases || !m_fillCurve->load() || !tops->load() || !bases->load()) {
        m_fillMessage =
            QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "falha ao carregar dados da curva de litologia selecionada para preenchimento.");
        return;
    }
    // Tops and bases must be in the unit and datum of the points' index values, or the lookup
    // would compare different depths.
    for (const PdmSharedWorkIntervalIndex &view : {tops, bases}) {
        view->setWorkUnit(unit);
        view->setWorkDatum(m_datum, false);
    }
    const int count = intervals->numValues();
    const size_t intervalCount = static_cast<size_t>(count);
    std::vector<double> topValues(intervalCount), baseValues(intervalCount);
    std::vector<bool> usableIntervals(intervalCount);
    const PdmConstWorkNumericObject *codes = m_fillCurve.data();
    for (int row = 0; row < count; ++row) {
        topValues[size_t(row)] = tops->value(row);
        baseValues[size_t(row)] = bases->value(row);
        // An interval is left out of the search when its code, top or base is missing, so its
        // points get noClassColor instead of a colour from a bad value.
        usableIntervals[size_t(row)] = usable(codes, row) && tops->isValid(row) && bases->isValid(row);
    }
    // Binary search: the points may come in any depth order (an index logged upwards).
    const PdmvIntervalLookup lookup(topValues, baseValues, usableIntervals);
    m_fillValues.resize(last - first + 1);
    double *fill = m_fillValues.data();
    // Neighbouring points mostly lie in one interval: its colour is kept.
    int lastInterval = -1;
    double lastColor = noClassColor;
    for (int i = first; i <= last; ++i) {
        const int at = values(i, nullptr, nullptr) ? lookup.find(indexValue(i)) : -1;
        if (at < 0) {
            fill[i - first] = noClassColor;
            continue;
        }
        // lastInterval survives points that found no interval, so for intervals 4, none, 4 the
        // colour is looked up once.
        if (at != lastInterval) {
            // Codes are stored as numbers and cut towards zero: 57.9 is code 57. The colour is
            // then looked up once per code, as several intervals may share it.
            const int code = int(std::trunc(codes->value(at)));
            auto it = m_lithologyColors.find(code);
            if (it == m_lithologyColors.end()) {
                const QColor color = m_lithologyManager ? m_lithologyManager->lithologyMap().value(code).color()
                                                        : QColor(Qt::white);
                it = m_lithologyColors.insert(code, encodeColor(color.red(), color.green(), color.blue()));
            }
            lastInterval = at;
            lastColor = it.value();
        }
        fill[i - first] = lastColor;
    }
}

// Returns whether the fill changed, and works the colours out again in that case without sending a
// data event. Two lithology curves are the same if curve and vector match, or if both are missing.
bool PdmvMultiCrossPlotDataSrc::setFill(int type, const QSet<QString> &layerTypes,
                                        const PdmSharedConstWorkCurve &lithologyCurve)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::setFill");
    if (type == m_fillType) {
        if (type == NoFill)
            return false;
        if (type == LayerFill && layerTypes == m_fillLayerTypes)
            return false;
        if (type == LithologyFill && ((!lithologyCurve && !m_fillCurve) ||
                                      (lithologyCurve && m_fillCurve && lithologyCurve->curve() == m_fillCurve->curve() &&
                                       lithologyCurve->currentVector() == m_fillCurve->currentVector())))
            return false;
    }
    // An unknown type is stored as NoFill. The settings of the other fill types are dropped, so
    // that the lithology curve isn't held longer than it is used.
    m_fillType = type == LayerFill || type == LithologyFill ? type : NoFill;
    m_fillLayerTypes = m_fillType == LayerFill ? layerTypes : QSet<QString>();
    m_fillCurve = m_fillType == LithologyFill ? lithologyCurve : PdmSharedConstWorkCurve();
    updateFillValues();
    return true;
}

// The old curves, units and fill curve are saved first, because setCurves and validate overwrite
// them. Observers are told only when the new curves are accepted; after a rollback the data is
// what they already had.
bool PdmvMultiCrossPlotDataSrc::replaceData(const QList<PdmSharedConstWorkCurve> &newCurves, bool adaptUnits,
                                            QString *error)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDataSrc::replaceData");
    const QList<PdmSharedConstWorkCurve> oldCurves = curves();
    const Unit oldX = m_xUnit, oldY = m_yUnit;
    const PdmSharedConstWorkCurve oldFill = m_fillCurve;
    invalidatePoints();
    if (!setCurves(newCurves, adaptUnits, error))
        return false;
    // The new curves may lie in another well.
    if (m_fillType == LithologyFill)
        m_fillCurve.clear();
    if (validate(error)) {
        dataChanged();
        return true;
    }
    QString ignored;
    // The rollback writes its messages to ignored, so the caller still reads why the new curves
    // were refused. The units are not adapted here but restored by hand.
    setCurves(oldCurves, false, &ignored);
    m_xUnit = oldX;
    m_yUnit = oldY;
    m_fillCurve = oldFill;
    // The old curves were valid: they are again.
    m_enabled = true;
    // Run again because the kept points, limits and fill colours now belong to the refused curves.
    validate(&ignored);
    return false;
}

// Equal symbols pass without asking for a conversion, so a vector without a unit fits an empty
// unit. A null vector fails, and its name in the message is empty.
bool PdmvMultiCrossPlotDataSrc::checkUnit(const PdmSharedConstWorkNumericObject &vector, const Unit &unit,
                                          QString *error)
{
    if (vector && (vector->dataUnit().symbol() == unit.symbol() || vector->dataUnit().canConvertTo(unit)))
        return true;
    if (error) {
        const QString name = vector ? vector->name() : QString();
        *error = (vector && vector->isIndex() ? QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "Índice %1 não é compatível com a unidade '%2'.")
                                              : QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "Curva %1 não é compatível com a unidade '%2'."))
                     .arg(name, unit.symbol());
    }
    return false;
}

// The kept points are in the old units, so they can't be served any more.
void PdmvMultiCrossPlotDataSrc::setUnits(const Unit &xUnit, const Unit &yUnit)
{
    m_xUnit = xUnit;
    m_yUnit = yUnit;
    invalidatePoints();
}

// The datum also takes part in the layer and lithology lookups, whose colours updateFillValues
// works out again when it next runs.
void PdmvMultiCrossPlotDataSrc::setWorkDatum(const PdmDepthVisualizationMode &datum)
{
    m_datum = datum;
    invalidatePoints();
}

// Holds the types met by the points in the last layer fill, not all those chosen in setFill: a
// chosen type that no point falls in is missing.
QSet<QString> PdmvMultiCrossPlotDataSrc::fillLayerNames() const
{
    const QList<QString> keys = m_layerColors.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// Likewise the codes met by points; it is empty after a refused fill, since updateFillValues
// clears the colours first.
QSet<int> PdmvMultiCrossPlotDataSrc::fillLithologyCodes() const
{
    const QList<int> keys = m_lithologyColors.keys();
    return QSet<int>(keys.cbegin(), keys.cend());
}

// The range is checked before isNa and isValid, so these are never asked about a row the vector
// doesn't have. A null vector is simply not usable.
bool PdmvMultiCrossPlotDataSrc::usable(const PdmConstWorkNumericObject *vector, int row)
{
    return vector && row >= 0 && row < vector->size() && !vector->isNa(row) && vector->isValid(row);
}

QString PdmvMultiCrossPlotDataSrc::loadFailure(const QString &loaderText)
{
    return QCoreApplication::translate("PdmvMultiCrossPlotDataSrc", "Falha ao carregar dados.\n") + loaderText;
}
