#include "displayViewerCurveStatsBaseData.h"

#include "callStack.h"
#include "displayViewerCurveStatsLayerListener.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmuTexts.h"
#include "pdmxuLabelTemplates.h"

#include <algorithm>
#include <cmath>

namespace {

const int statsListenerFlags = 11;
const QString statsStyleName = QStringLiteral("ObjListDisplay");

QString statsKey(int entry, const char *field)
{
    return QStringLiteral("Obj%1_").arg(entry) + QLatin1String(field);
}

PdmDepthVisualizationMode statsDepthMode(const PdmSharedCurve &curve)
{
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    PdmDepthVisualizationMode mode(PdmDepthVisualizationMode::MeasuredData, false);
    PdmDepthVisualizationMode stored;
    if (well && well->workDatum(&stored))
        mode = PdmDepthVisualizationMode(stored.datum(), false);
    return mode;
}

DisplayViewerCurveStatsLayerListener *statsLayer(const QSharedPointer<PdmxuCurveStatistics> &statistics)
{
    return qobject_cast<DisplayViewerCurveStatsLayerListener *>(statistics.data());
}


} // namespace

DisplayViewerCurveStatsBaseData::DisplayViewerCurveStatsBaseData(
    PdmMarkerManager *markerManager, const QList<PdmSharedCurve> &, const QVariantMap &,
    const QList<DisplayViewerCurveStatsBaseData *> &connected, const PdmSharedProject &project,
    PdmDataManager *dataManager)
    : m_markerManager(markerManager),
      m_dataManager(dataManager),
      m_listener(project, dataManager, statsListenerFlags)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::DisplayViewerCurveStatsBaseData");
    for (DisplayViewerCurveStatsBaseData *other : connected) {
        if (!other || other == this)
            continue;
        for (const Statistics &statistics : other->m_listener.objects())
            m_listener.appendObject(statistics);
        connect(other, &DisplayViewerCurveStatsBaseData::dataAboutToBeDestroyed, this,
                &DisplayViewerCurveStatsBaseData::connectedViewerDeleted);
    }
    connectListener();
}

DisplayViewerCurveStatsBaseData::DisplayViewerCurveStatsBaseData(PdmMarkerManager *markerManager,
                                                                 const QList<PdmSharedCurve> &curves,
                                                                 const QVariantMap &state,
                                                                 const PdmSharedProject &project,
                                                                 PdmDataManager *dataManager)
    : m_markerManager(markerManager),
      m_dataManager(dataManager),
      m_listener(project, dataManager, statsListenerFlags)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::DisplayViewerCurveStatsBaseData");
    if (state.isEmpty())
        createStatistics(curves);
    else
        restoreState(curves, state);
    connectListener();
}

DisplayViewerCurveStatsBaseData::~DisplayViewerCurveStatsBaseData()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::~DisplayViewerCurveStatsBaseData");
    emit dataAboutToBeDestroyed(this);
    m_changed.clear();
}

DisplayViewerCurveStatsBaseData::Statistics DisplayViewerCurveStatsBaseData::makeStatistics(
    const PdmSharedCurve &curve, const Unit &indexDisplayUnit, const Unit &curveDisplayUnit, int dimension,
    bool wholeCurve) const
{
    return Statistics(new DisplayViewerCurveStatsLayerListener(m_markerManager.data(), curve, statsDepthMode(curve),
                                                               indexDisplayUnit, curveDisplayUnit, dimension,
                                                               wholeCurve));
}

void DisplayViewerCurveStatsBaseData::createStatistics(const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::createStatistics");
    for (const PdmSharedCurve &curve : curves) {
        if (!curve || curve->type() == PdmCurve::TextCurveType)
            continue;
        const Unit indexUnit = defaultIndexDisplayUnit(curve);
        auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
        const int dimensions = multiple ? multiple->dimensions() : 1;
        for (int d = 0; d < dimensions; ++d)
            m_listener.appendObject(makeStatistics(curve, indexUnit, defaultCurveDisplayUnit(curve, d), d, true));
    }
}

void DisplayViewerCurveStatsBaseData::restoreState(const QList<PdmSharedCurve> &curves, const QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::restoreState");
    typedef PdmxuCurveStatistics S;
    // A state from a file: a bound on the entries, the first missing entry ends the list, and
    // codes outside their enumerations take their defaults.
    const int n = std::clamp(state.value(QStringLiteral("NumObjects")).toInt(), 0, MaxStateObjects);
    for (int i = 0; i < n; ++i) {
        if (!state.contains(statsKey(i, "id")))
            break;
        const PdmId id = PdmId::fromString(state.value(statsKey(i, "id")).toString());
        const int dim = state.value(statsKey(i, "dim")).toInt();
        PdmSharedCurve curve;
        for (const PdmSharedCurve &c : curves) {
            if (c && !id.isNull() && c->id() == id) {
                curve = c;
                break;
            }
        }
        if (!curve || curve->type() == PdmCurve::TextCurveType || dim < 0)
            continue;
        if (dim != 0) {
            auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
            if (!multiple || multiple->dimensions() <= dim)
                continue;
        }
        const Statistics statistics =
            makeStatistics(curve, Unit(state.value(statsKey(i, "indexUnit")).toString()),
                           Unit(state.value(statsKey(i, "curUnit")).toString()), dim, false);
        int firstType = state.value(statsKey(i, "firstType")).toInt();
        int lastType = state.value(statsKey(i, "lastType")).toInt();
        QString firstName = state.value(statsKey(i, "firstId")).toString();
        QString lastName = state.value(statsKey(i, "lastId")).toString();
        double firstValue = state.value(statsKey(i, "firstVal")).toDouble();
        double lastValue = state.value(statsKey(i, "lastVal")).toDouble();
        auto wholeFirst = [&] {
            firstType = S::CurveLimit;
            firstName.clear();
            firstValue = 0.0;
        };
        auto wholeLast = [&] {
            lastType = S::CurveLimit;
            lastName.clear();
            lastValue = 0.0;
        };
        const auto validType = [](int type) { return type >= S::CurveLimit && type <= S::LayerLimit; };
        if (!validType(firstType) || !validType(lastType) || !std::isfinite(firstValue) ||
            !std::isfinite(lastValue)) {
            wholeFirst();
            wholeLast();
        }
        if (firstType == S::LayerLimit) {
            PdmLayerManager *layers = m_markerManager ? m_markerManager->layerManager() : nullptr;
            if (!layers || !layers->layer(firstName)) {
                wholeFirst();
                wholeLast();
            }
        } else {
            if (firstType == S::MarkerLimit && firstName.isEmpty())
                wholeFirst();
            if (lastType == S::MarkerLimit && lastName.isEmpty())
                wholeLast();
        }
        statistics->setInterval(S::LimitType(firstType), firstValue, firstName, S::LimitType(lastType), lastValue,
                                lastName, false);
        statistics->setUseInvalid(state.value(statsKey(i, "invMode")).toBool());
        const int treatment = state.value(statsKey(i, "dupMode")).toInt();
        statistics->setDuplicateTreatment(treatment >= S::NoTreatment && treatment <= S::UserValue
                                              ? S::DuplicateTreatment(treatment)
                                              : S::NoTreatment);
        const int mode = state.value(statsKey(i, "outMode")).toInt();
        const double limit = state.value(statsKey(i, "outLimit")).toDouble();
        statistics->setOutlierMode(mode >= S::NoOutlierDetection && mode <= S::Iqr ? S::OutlierMode(mode)
                                                                                     : S::NoOutlierDetection,
                                   std::isfinite(limit) && limit > 0.0 ? limit : 0.0);
        statistics->update();
        m_listener.appendObject(statistics);
    }
}

void DisplayViewerCurveStatsBaseData::saveState(QVariantMap &state) const
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::saveState");
    const int n = m_listener.count();
    state.insert(QStringLiteral("NumObjects"), n);
    for (int i = 0; i < n; ++i) {
        const Statistics s = m_listener.object(i);
        const PdmSharedCurve curve = s->curve();
        state.insert(statsKey(i, "id"), curve ? curve->id().toString() : QString());
        state.insert(statsKey(i, "dim"), s->dimension());
        state.insert(statsKey(i, "firstType"), int(s->topType()));
        state.insert(statsKey(i, "firstId"), s->topName());
        state.insert(statsKey(i, "firstVal"), s->topValue());
        state.insert(statsKey(i, "lastType"), int(s->bottomType()));
        state.insert(statsKey(i, "lastId"), s->bottomName());
        state.insert(statsKey(i, "lastVal"), s->bottomValue());
        state.insert(statsKey(i, "curUnit"), s->unitName());
        state.insert(statsKey(i, "indexUnit"), s->depthUnitName());
        state.insert(statsKey(i, "invMode"), s->useInvalid());
        state.insert(statsKey(i, "dupMode"), int(s->duplicateTreatment()));
        state.insert(statsKey(i, "outMode"), int(s->outlierMode()));
        state.insert(statsKey(i, "outLimit"), s->outlierParameter());
    }
}

void DisplayViewerCurveStatsBaseData::connectStatistics(const Statistics &statistics)
{
    if (DisplayViewerCurveStatsLayerListener *layer = statsLayer(statistics)) {
        connect(layer, &DisplayViewerCurveStatsLayerListener::nameChanged, this,
                &DisplayViewerCurveStatsBaseData::markerOrLayerNameChanged, Qt::UniqueConnection);
        connect(layer, &DisplayViewerCurveStatsLayerListener::styleChanged, this,
                &DisplayViewerCurveStatsBaseData::layerStyleChanged, Qt::UniqueConnection);
    }
}

void DisplayViewerCurveStatsBaseData::connectListener()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::connectListener");
    typedef PdmxuObjectListListenerBase L;
    connect(&m_listener, &L::nameChanged, this, &DisplayViewerCurveStatsBaseData::objectNameChanged);
    connect(&m_listener, &L::dataUpdated, this, &DisplayViewerCurveStatsBaseData::curveStatsUpdated);
    connect(&m_listener, &L::objectRemoved, this, &DisplayViewerCurveStatsBaseData::objectRemoved);
    connect(&m_listener, &L::curveUnitChanged, this,
            [this](PdmCurve *cur, int dim, bool) { curveUnitChanged(cur, dim); });
    connect(&m_listener, &L::indexUnitChanged, this, &DisplayViewerCurveStatsBaseData::indexUnitChanged);
    connect(&m_listener, &L::curveStylesChanged, this, &DisplayViewerCurveStatsBaseData::curveStyleChanged);
    connect(&m_listener, &L::indexStylesChanged, this, &DisplayViewerCurveStatsBaseData::indexStyleChanged);
    for (const Statistics &statistics : m_listener.objects())
        connectStatistics(statistics);
}

QList<int> DisplayViewerCurveStatsBaseData::identityVector(int size) const
{
    QList<int> vector;
    vector.reserve(size);
    for (int i = 0; i < size; ++i)
        vector << i;
    return vector;
}

void DisplayViewerCurveStatsBaseData::beginUpdate()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::beginUpdate");
    // Only the outermost batch starts the records: a nested one must not add positions.
    if (m_updateDepth++ > 0)
        return;
    m_pendingOps = 0;
    m_changed.clear();
    m_removedPositions.clear();
    m_pendingChangeVector = identityVector(m_listener.count());
}

void DisplayViewerCurveStatsBaseData::endUpdate()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::endUpdate");
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    // Still counted as in a batch while the changed entries recalculate: they report nothing
    // one by one.
    m_updateDepth = 1;
    QList<int> changedPositions;
    const QHash<PdmxuCurveStatistics *, Statistics> changed = m_changed;
    for (const Statistics &statistics : changed) {
        const int position = positionOf(statistics.data());
        if (position >= 0)
            changedPositions << position;
        statistics->update();
    }
    m_updateDepth = 0;
    // The receivers map positions in order: hash and removal order are no order.
    std::sort(changedPositions.begin(), changedPositions.end());
    QList<int> removed = m_removedPositions;
    std::sort(removed.begin(), removed.end());
    const int ops = m_pendingOps;
    const QList<int> vector = m_pendingChangeVector;
    m_pendingOps = 0;
    m_changed.clear();
    m_removedPositions.clear();
    m_pendingChangeVector.clear();
    if (ops != 0)
        emit dataListChanged(vector, removed, ops);
    if (!changedPositions.isEmpty())
        emit dataChanged(changedPositions, ops);
}

int DisplayViewerCurveStatsBaseData::positionOf(const PdmxuCurveStatistics *statistics) const
{
    for (int i = 0; i < m_listener.count(); ++i)
        if (m_listener.object(i).data() == statistics)
            return i;
    return -1;
}

void DisplayViewerCurveStatsBaseData::changed(const Statistics &statistics)
{
    if (!statistics)
        return;
    if (isInUpdate())
        m_changed.insert(statistics.data(), statistics);
    else
        statistics->update();
}

int DisplayViewerCurveStatsBaseData::appendStatistics(const PdmSharedCurve &curve, int dimension, int firstType,
                                                      double firstValue, const QString &firstName, int lastType,
                                                      double lastValue, const QString &lastName,
                                                      const Unit &indexDisplayUnit, const Unit &curveDisplayUnit,
                                                      bool useInvalid)
{
    const int position = m_listener.count();
    insertStatistics(position, curve, dimension, firstType, firstValue, firstName, lastType, lastValue, lastName,
                     indexDisplayUnit, curveDisplayUnit, useInvalid);
    return position;
}

void DisplayViewerCurveStatsBaseData::insertStatistics(int position, const PdmSharedCurve &curve, int dimension,
                                                       int firstType, double firstValue, const QString &firstName,
                                                       int lastType, double lastValue, const QString &lastName,
                                                       const Unit &indexDisplayUnit, const Unit &curveDisplayUnit,
                                                       bool useInvalid)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::insertStatistics");
    typedef PdmxuCurveStatistics S;
    if (!curve)
        return;
    position = std::clamp(position, 0, m_listener.count());
    const Statistics statistics = makeStatistics(curve, indexDisplayUnit, curveDisplayUnit, dimension, false);
    // The whole curve unless the limits are accepted; one calculation once everything is set.
    statistics->setInterval(S::CurveLimit, 0.0, QString(), S::CurveLimit, 0.0, QString(), false);
    const auto validType = [](int type) { return type >= S::CurveLimit && type <= S::LayerLimit; };
    if (validType(firstType) && validType(lastType))
        statistics->setInterval(S::LimitType(firstType), firstValue, firstName, S::LimitType(lastType), lastValue,
                                lastName, false);
    statistics->setUseInvalid(useInvalid);
    if (m_listener.count() > 0) {
        const Statistics first = m_listener.object(0);
        statistics->setOutlierMode(first->outlierMode(), first->outlierParameter());
        statistics->setDuplicateTreatment(first->duplicateTreatment());
    }
    statistics->update();
    connectStatistics(statistics);
    m_listener.insertObject(position, statistics);
    if (isInUpdate()) {
        m_pendingChangeVector.insert(position, -1);
        m_pendingOps |= InsertedOperation;
    } else {
        QList<int> vector = identityVector(m_listener.count() - 1);
        vector.insert(position, -1);
        emit dataListChanged(vector, {}, InsertedOperation);
    }
}

void DisplayViewerCurveStatsBaseData::removeStatistics(const QList<int> &positions)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::removeStatistics");
    QList<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    sorted.removeIf([this](int p) { return p < 0 || p >= m_listener.count(); });
    m_listener.removeObjects(sorted);
}

void DisplayViewerCurveStatsBaseData::reorderStatistics(const QList<int> &destinations)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::reorderStatistics");
    const int n = m_listener.count();
    if (destinations.isEmpty() || destinations.size() != n)
        return;
    QList<int> seen(n, 0);
    for (int d : destinations) {
        if (d < 0 || d >= n || seen[d]++)
            return;
    }
    QList<int> v = destinations;
    bool swapped = false;
    for (int i = 0; i < n; ++i) {
        while (v[i] != i) {
            const int j = v[i];
            m_listener.swapObjects(i, j);
            std::swap(v[i], v[j]);
            swapped = true;
        }
    }
    if (!swapped)
        return;
    QList<int> w(n, -1);
    for (int j = 0; j < n; ++j)
        w[destinations[j]] = isInUpdate() ? m_pendingChangeVector.value(j, -1) : j;
    if (isInUpdate()) {
        m_pendingChangeVector = w;
        m_pendingOps |= MovedOperation;
    } else {
        emit dataListChanged(w, {}, MovedOperation);
    }
}

void DisplayViewerCurveStatsBaseData::setDimension(int position, int dimension)
{
    const Statistics statistics = m_listener.object(position);
    if (statistics && statistics->setDimension(dimension))
        changed(statistics);
}

void DisplayViewerCurveStatsBaseData::setInterval(int position, int firstType, double firstValue,
                                                  const QString &firstName, int lastType, double lastValue,
                                                  const QString &lastName)
{
    typedef PdmxuCurveStatistics S;
    const Statistics statistics = m_listener.object(position);
    const auto validType = [](int type) { return type >= S::CurveLimit && type <= S::LayerLimit; };
    if (!statistics || !validType(firstType) || !validType(lastType))
        return;
    if (statistics->setInterval(S::LimitType(firstType), firstValue, firstName, S::LimitType(lastType), lastValue,
                                lastName, false))
        changed(statistics);
}

void DisplayViewerCurveStatsBaseData::setDisplayUnits(int position, const Unit &indexDisplayUnit,
                                                      const Unit &curveDisplayUnit)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::setDisplayUnits");
    const Statistics statistics = m_listener.object(position);
    if (!statistics)
        return;
    if (!(statistics->indexDisplayUnit() == indexDisplayUnit)) {
        statistics->setIndexUnit(indexDisplayUnit, false);
        if (DisplayViewerCurveStatsLayerListener *layer = statsLayer(statistics))
            layer->setIndexUnitFlag(false);
        changed(statistics);
    }
    // The style carries the curve's display unit; the listener reports it back as a unit change.
    if (PdmStyleObject<PdmCurve> *style = m_listener.style(position))
        style->setStringAttribute(PdmStyle::WorkUnit, statistics->dimension(), curveDisplayUnit.symbol(),
                                  PdmStyle::ContextLevel);
    if (isInUpdate())
        changed(statistics);
}

void DisplayViewerCurveStatsBaseData::setUseInvalidValues(int position, bool use)
{
    const Statistics statistics = m_listener.object(position);
    if (!statistics)
        return;
    statistics->setUseInvalid(use);
    changed(statistics);
}

void DisplayViewerCurveStatsBaseData::setDuplicateTreatment(int treatment)
{
    typedef PdmxuCurveStatistics S;
    if (treatment < S::NoTreatment || treatment > S::UserValue)
        return;
    for (const Statistics &statistics : m_listener.objects()) {
        statistics->setDuplicateTreatment(S::DuplicateTreatment(treatment));
        changed(statistics);
    }
}

PdmMarkerManager *DisplayViewerCurveStatsBaseData::markerManager() const
{
    return m_markerManager;
}

void DisplayViewerCurveStatsBaseData::setDepthMode(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::setDepthMode");
    beginUpdate();
    for (const Statistics &statistics : m_listener.objects()) {
        // An entry already in that datum keeps its values: opening a viewer computes once.
        if (statistics->depthMode() == mode)
            continue;
        statistics->setDepthMode(mode);
        changed(statistics);
    }
    endUpdate();
}

void DisplayViewerCurveStatsBaseData::setOutlierMode(int mode, double parameter)
{
    typedef PdmxuCurveStatistics S;
    if (mode < S::NoOutlierDetection || mode > S::Iqr || !std::isfinite(parameter) || parameter < 0.0)
        return;
    for (const Statistics &statistics : m_listener.objects()) {
        statistics->setOutlierMode(S::OutlierMode(mode), parameter);
        changed(statistics);
    }
}

Unit DisplayViewerCurveStatsBaseData::defaultIndexDisplayUnit(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::defaultIndexDisplayUnit");
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!index || index->kind() == PdmIndex::SequentialKind)
        return Unit();
    const Unit unit = PdmuIndexUnit(index);
    PdmStyleObject<PdmIndex> style(index, statsStyleName, QString(), m_dataManager, 1, false);
    const Unit work(style.styleText(PdmStyle::WorkUnit));
    return work.isKnown() && unit.canConvertTo(work) ? work : unit;
}

Unit DisplayViewerCurveStatsBaseData::defaultCurveDisplayUnit(const PdmSharedCurve &curve, int dimension) const
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::defaultCurveDisplayUnit");
    const Unit unit = pdmxuCurveUnit(curve.data(), dimension);
    if (!curve)
        return unit;
    auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
    PdmStyleObject<PdmCurve> style(curve, statsStyleName, QString(), m_dataManager,
                                   multiple ? multiple->dimensions() : 1, false);
    const Unit work(style.stringAttribute(PdmStyle::WorkUnit, dimension));
    return work.isKnown() && unit.canConvertTo(work) ? work : unit;
}

QString DisplayViewerCurveStatsBaseData::statisticsLabel(const Statistics &statistics, bool multiLine)
{
    const bool showWell = m_listener.listenedWellCount() != 1;
    const bool showGroup = m_listener.listenedGroupCount() != 1 && !m_listener.sameGroupNames();
    return statisticsCurveLabel(statistics, showWell, showGroup, true, multiLine);
}

void DisplayViewerCurveStatsBaseData::curveStatsUpdated(QObject *obj)
{
    if (isInUpdate())
        return;
    const int position = positionOf(qobject_cast<PdmxuCurveStatistics *>(obj));
    if (position >= 0)
        emit dataChanged({position}, 0);
}

void DisplayViewerCurveStatsBaseData::connectedViewerDeleted(DisplayViewerCurveStatsBaseData *data)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::connectedViewerDeleted");
    if (!data)
        return;
    QList<int> positions;
    for (const Statistics &statistics : data->m_listener.objects()) {
        const int position = positionOf(statistics.data());
        if (position >= 0 && !positions.contains(position))
            positions << position;
    }
    std::sort(positions.begin(), positions.end());
    m_listener.removeObjects(positions);
}

void DisplayViewerCurveStatsBaseData::objectRemoved(QList<int> removedItems)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::objectRemoved");
    if (removedItems.isEmpty())
        return;
    std::sort(removedItems.begin(), removedItems.end());
    QList<int> vector = isInUpdate() ? m_pendingChangeVector
                                     : identityVector(m_listener.count() + int(removedItems.size()));
    for (int k = int(removedItems.size()) - 1; k >= 0; --k) {
        const int position = removedItems.at(k);
        if (position >= 0 && position < vector.size())
            vector.removeAt(position);
        if (isInUpdate())
            m_removedPositions << position;
    }
    if (isInUpdate()) {
        m_pendingChangeVector = vector;
        m_pendingOps |= RemovedOperation;
    } else {
        emit dataListChanged(vector, removedItems, RemovedOperation);
    }
}

void DisplayViewerCurveStatsBaseData::curveUnitChanged(PdmCurve *cur, int dim)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::curveUnitChanged");
    for (int position : m_listener.positionsOfCurve(cur, dim)) {
        PdmStyleObject<PdmCurve> *style = m_listener.style(position);
        const Statistics statistics = m_listener.object(position);
        if (!style || !statistics)
            continue;
        statistics->setCurveUnit(Unit(style->stringAttribute(PdmStyle::WorkUnit, dim)), false);
        changed(statistics);
    }
}

void DisplayViewerCurveStatsBaseData::indexUnitChanged(PdmIndex *idx, bool work)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBaseData::indexUnitChanged");
    typedef PdmxuCurveStatistics S;
    PdmStyleObject<PdmIndex> *style = m_listener.indexStyle(m_listener.positionOfIndex(idx));
    for (int position : m_listener.positionsOfIndex(idx)) {
        const Statistics statistics = m_listener.object(position);
        DisplayViewerCurveStatsLayerListener *layer = statsLayer(statistics);
        if (!statistics)
            continue;
        if (!work)
            statistics->setInterval(S::CurveLimit, 0.0, QString(), S::CurveLimit, 0.0, QString(), false);
        const PdmSharedCurveGroup group = statistics->curveGroup();
        const Unit indexUnit = PdmuIndexUnit(group ? group->index() : PdmSharedIndex());
        const Unit current = statistics->indexDisplayUnit();
        if (layer && !layer->indexUnitFlag() && indexUnit.canConvertTo(current)) {
            statistics->setIndexUnit(current, false);
        } else {
            statistics->setIndexUnit(style ? Unit(style->styleText(PdmStyle::WorkUnit)) : Unit(), false);
            if (layer)
                layer->setIndexUnitFlag(true);
        }
        changed(statistics);
    }
}

void DisplayViewerCurveStatsBaseData::curveStyleChanged(PdmStyleObject<PdmCurve> *styler, int mask, int)
{
    if (!(mask & 1))
        return;
    const int position = m_listener.positionOfStyle(styler);
    if (position >= 0)
        emit formatStyleChanged(position);
}

void DisplayViewerCurveStatsBaseData::indexStyleChanged(PdmStyleObject<PdmIndex> *styler, int mask)
{
    if (!(mask & 1) || !styler)
        return;
    for (int position : m_listener.positionsOfIndex(styler->object().data()))
        emit formatStyleChanged(position);
}
