#include "pdmWorkObject.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"

#include <limits>

namespace {

// The markers of "no value" that conversions leave alone.
bool pdmWorkObjectIsMarker(double value)
{
    return value == std::numeric_limits<double>::max() ||
           value == -std::numeric_limits<double>::max();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// QObjectDelegate

QObjectDelegate::QObjectDelegate(PdmConstWorkNumericObject *view) : m_view(view)
{
    CALL_STACK_SCOPE("QObjectDelegate::QObjectDelegate");
}

QObjectDelegate::~QObjectDelegate()
{
    CALL_STACK_SCOPE("QObjectDelegate::~QObjectDelegate");
}

void QObjectDelegate::detach()
{
    CALL_STACK_SCOPE("QObjectDelegate::detach");
    m_view = nullptr;
}

void QObjectDelegate::updateOffset()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateOffset");
    if (m_view)
        m_view->updateOffset();
}

bool QObjectDelegate::updateUnit()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateUnit");
    if (!m_view)
        return false;
    const bool ok = m_view->updateUnit();
    m_view->updateOffset();
    return ok;
}

void QObjectDelegate::updateGroup()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateGroup");
    if (m_view)
        m_view->updateGroup();
}

void QObjectDelegate::updateWell()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateWell");
    if (m_view)
        m_view->updateWell(true);
}

void QObjectDelegate::updateSemantic()
{
    CALL_STACK_SCOPE("QObjectDelegate::updateSemantic");
    if (m_view)
        m_view->updateSemantic();
}

// ---------------------------------------------------------------------------------------------
// PdmConstWorkNumericObject

PdmConstWorkNumericObject::PdmConstWorkNumericObject() : m_relay(new QObjectDelegate(this))
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::PdmConstWorkNumericObject");
}

PdmConstWorkNumericObject::~PdmConstWorkNumericObject()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::~PdmConstWorkNumericObject");
    QObject::disconnect(m_groupConnection);
    QObject::disconnect(m_wellConnection);
    m_relay->detach();
}

void PdmConstWorkNumericObject::setViewedObject(const PdmSharedObject &object)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setViewedObject");
    m_object = object;
}

bool PdmConstWorkNumericObject::initialise(QString *error)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::initialise");
    QString message;
    if (!loadData(&message)) {
        if (error)
            *error = message;
        return false;
    }
    connectViewed();
    updateGroup();
    updateSemantic();
    updateUnit();
    updateOffset();
    return true;
}

bool PdmConstWorkNumericObject::load(QString *error)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::load");
    const bool ok = loadData(error);
    updateOffset();
    return ok;
}

void PdmConstWorkNumericObject::updateGroup()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::updateGroup");
    QObject::disconnect(m_groupConnection);
    m_groupConnection = QMetaObject::Connection();
    m_group = viewedGroup();
    updateWell(false);
    if (m_group)
        m_groupConnection = QObject::connect(m_group.data(), &PdmCurveGroup::wellChanged,
                                             m_relay.data(), &QObjectDelegate::updateWell);
    updateOffset();
}

void PdmConstWorkNumericObject::updateWell(bool refresh)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::updateWell");
    QObject::disconnect(m_wellConnection);
    m_wellConnection = QMetaObject::Connection();
    m_well = m_group ? m_group->well() : PdmSharedWell();
    // The offset depends on the well's datum levels: follow them.
    if (m_well)
        m_wellConnection = QObject::connect(m_well.data(), &PdmWell::datumChanged,
                                            m_relay.data(), &QObjectDelegate::updateOffset);
    if (refresh)
        updateOffset();
}

int PdmConstWorkNumericObject::currentVectorNumber() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::currentVectorNumber");
    return currentVectorIndex();
}

int PdmConstWorkNumericObject::vectorCount() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::vectorCount");
    return 1;
}

PdmSharedObject PdmConstWorkNumericObject::object() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::object");
    return m_object;
}

PdmSharedSemantic PdmConstWorkNumericObject::semantic() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::semantic");
    return m_semantic;
}

PdmSharedCurveGroup PdmConstWorkNumericObject::group() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::group");
    return m_group;
}

PdmSharedIndex PdmConstWorkNumericObject::index() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::index");
    return m_group ? m_group->index() : PdmSharedIndex();
}

PdmSharedWell PdmConstWorkNumericObject::well() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::well");
    return m_well;
}

QObjectDelegate *PdmConstWorkNumericObject::relay() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::relay");
    return m_relay.data();
}

bool PdmConstWorkNumericObject::hasValidValues() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::hasValidValues");
    return m_current && m_current->min() != std::numeric_limits<double>::max();
}

bool PdmConstWorkNumericObject::isSorted() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::isSorted");
    return m_current && m_current->isSorted();
}

double PdmConstWorkNumericObject::fallbackValue() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::fallbackValue");
    return m_current && m_current->hasNa() ? m_current->naValue() : 0.0;
}

double PdmConstWorkNumericObject::minimum() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::minimum");
    return hasValidValues() ? m_current->min() : fallbackValue();
}

double PdmConstWorkNumericObject::maximum() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::maximum");
    return hasValidValues() ? m_current->max() : fallbackValue();
}

Unit PdmConstWorkNumericObject::unit() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::unit");
    return m_current ? m_current->unit() : Unit();
}

bool PdmConstWorkNumericObject::canShowVertical() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::canShowVertical");
    return m_well && m_well->geometryType() != PdmWell::NoGeometry;
}

bool PdmConstWorkNumericObject::setWorkDatum(const PdmDepthVisualizationMode &mode, bool force)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setWorkDatum");
    if (!isIndex() || !m_well)
        return false;
    bool failed = false;
    if (mode != m_workDatum || force) {
        m_workDatum = mode;
        if (m_well->isDatumComplete()) {
            updateOffset();
        } else {
            m_datumOffset = 0.0;
            failed = true;
        }
        emit m_relay->workDatumChanged();
    }
    return !failed && !(mode.isVertical() && !canShowVertical());
}

PdmDepthVisualizationMode PdmConstWorkNumericObject::workDatum() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workDatum");
    return m_workDatum;
}

bool PdmConstWorkNumericObject::setWorkUnit(const Unit &target)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setWorkUnit");
    if (target == m_workUnit || target.symbol() == m_workUnit.symbol())
        return unit() == m_workUnit || m_toWork.isValid();
    m_workUnit = target;
    // The offset is kept in the unit the converters produce: build them first.
    const bool ok = updateUnit();
    updateOffset();
    return ok;
}

Unit PdmConstWorkNumericObject::workUnit() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workUnit");
    return m_workUnit;
}

double PdmConstWorkNumericObject::storedValue(int row) const
{
    return m_current && row >= 0 && row < m_current->size() ? m_current->value(row)
                                                            : fallbackValue();
}

double PdmConstWorkNumericObject::workValue(int row) const
{
    return toWork(storedValue(row));
}

double PdmConstWorkNumericObject::workMinimum() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workMinimum");
    return toWork(minimum());
}

double PdmConstWorkNumericObject::workMaximum() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workMaximum");
    return toWork(maximum());
}

double PdmConstWorkNumericObject::workFirstValue() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workFirstValue");
    return toWork(storedValue(0));
}

double PdmConstWorkNumericObject::workLastValue() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::workLastValue");
    return toWork(storedValue(m_current ? int(m_current->size()) - 1 : 0));
}

double PdmConstWorkNumericObject::fromWorkUnit(double value) const
{
    return m_fromWork.isValid() ? m_fromWork.convert(value) : value;
}

double PdmConstWorkNumericObject::toWorkUnit(double value) const
{
    return m_toWork.isValid() ? m_toWork.convert(value) : value;
}

double PdmConstWorkNumericObject::verticalToMeasured(double value, QString *message) const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::verticalToMeasured");
    if (message)
        *message = QStringLiteral("Depth conversion along the well trajectory is not available: "
                                  "the vertical depth is returned unchanged.");
    return value;
}

double PdmConstWorkNumericObject::measuredToVertical(double value, QString *message) const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::measuredToVertical");
    if (message)
        *message = QStringLiteral("Depth conversion along the well trajectory is not available: "
                                  "the measured depth is returned unchanged.");
    return value;
}

bool PdmConstWorkNumericObject::passesUnchanged(double value) const
{
    return pdmWorkObjectIsMarker(value) ||
           (m_current && m_current->hasNa() && value == m_current->naValue());
}

double PdmConstWorkNumericObject::toWork(double value) const
{
    if (passesUnchanged(value))
        return value;
    double x = value;
    if (isIndex() && m_semantic && canShowVertical()) {
        const QString tag = m_semantic->tag();
        if (tag == depthTag() && m_workDatum.isVertical())
            x = measuredToVertical(x, nullptr);
        else if (tag == verticalDepthTag() && !m_workDatum.isVertical())
            x = verticalToMeasured(x, nullptr);
    }
    return toWorkUnit(x) + m_datumOffset;
}

double PdmConstWorkNumericObject::fromWork(double value) const
{
    if (passesUnchanged(value))
        return value;
    double x = fromWorkUnit(value - m_datumOffset);
    if (isIndex() && m_semantic && canShowVertical()) {
        const QString tag = m_semantic->tag();
        if (tag == depthTag() && m_workDatum.isVertical())
            x = verticalToMeasured(x, nullptr);
        else if (tag == verticalDepthTag() && !m_workDatum.isVertical())
            x = measuredToVertical(x, nullptr);
    }
    return x;
}

int PdmConstWorkNumericObject::measureDatum() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::measureDatum");
    const PdmSharedIndex groupIndex = index();
    return groupIndex ? groupIndex->measureDatum() : int(PdmIndex::NoDatum);
}

Unit PdmConstWorkNumericObject::offsetUnit() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::offsetUnit");
    return m_toWork.isValid() ? m_workUnit : unit();
}

void PdmConstWorkNumericObject::updateOffset()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::updateOffset");
    double offset = 0.0;
    // Data shown as measured keeps its stored values: no datum shift, no user correction.
    if (isIndex() && m_workDatum.datum() != PdmDepthVisualizationMode::MeasuredData) {
        const Unit target = offsetUnit();
        if (m_well) {
            bool ok = true;
            offset = m_well->toDatum(m_workDatum, PdmDepthVisualizationMode(measureDatum()),
                                     target, &ok);
            if (!ok)
                offset = 0.0;
        }
        double user = 0.0;
        Unit userUnit;
        if (userOffset(&user, &userUnit) && user != 0.0) {
            bool ok = true;
            if (!userUnit.isNull() && userUnit != target)
                user = userUnit.convertTo(user, target, &ok);
            if (ok)
                offset += user;
        }
    }
    m_datumOffset = offset;
}

bool PdmConstWorkNumericObject::updateUnit()
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::updateUnit");
    m_toWork = UnitConverter();
    m_fromWork = UnitConverter();
    const Unit storage = unit();
    if (m_workUnit.symbol().isEmpty() || m_workUnit == storage)
        return true;
    UnitConverter to(storage, m_workUnit);
    UnitConverter from(m_workUnit, storage);
    // Both or neither: a one-way converter would store values in the wrong unit.
    if (!to.isValid() || !from.isValid())
        return false;
    m_toWork = to;
    m_fromWork = from;
    return true;
}

bool PdmConstWorkNumericObject::isNa(int row) const
{
    Q_UNUSED(row);
    return false;
}

bool PdmConstWorkNumericObject::refersToSame(const PdmConstWorkNumericObject &other) const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::refersToSame");
    const PdmSharedObject mine = object();
    const PdmSharedObject theirs = other.object();
    if (!mine || !theirs)
        return false;
    // New objects all carry id 0: only the object itself tells them apart.
    const bool same = mine == theirs || (!mine->id().isNull() && mine->id() == theirs->id());
    return same && currentVectorNumber() == other.currentVectorNumber();
}

bool PdmConstWorkNumericObject::isIndex() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::isIndex");
    return !pdmCast<PdmIndex>(m_object).isNull();
}

double PdmConstWorkNumericObject::datumOffset() const
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::datumOffset");
    return m_datumOffset;
}

void PdmConstWorkNumericObject::setDatumOffset(double offset)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setDatumOffset");
    m_datumOffset = offset;
}

void PdmConstWorkNumericObject::setCarriers(const QList<PdmSharedNumericData> &carriers)
{
    CALL_STACK_SCOPE("PdmConstWorkNumericObject::setCarriers");
    const int position = currentVectorIndex();
    // The carriers stay alive with the view, so the cursor never points at freed vectors.
    m_carriers = carriers;
    QList<PdmNumericVector *> vectors;
    for (const PdmSharedNumericData &carrier : carriers)
        vectors.append(carrier ? carrier->vector() : nullptr);
    setVectors(vectors);
    if (position > 0 && position < vectors.size())
        setCurrentVectorIndex(position);
}

// ---------------------------------------------------------------------------------------------
// PdmWorkNumericObject

PdmWorkNumericObject::~PdmWorkNumericObject()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::~PdmWorkNumericObject");
}

void PdmWorkNumericObject::beginUpdate()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::beginUpdate");
    if (m_current)
        m_current->beginUpdate();
}

void PdmWorkNumericObject::endUpdate()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::endUpdate");
    if (m_current)
        m_current->endUpdate();
}

void PdmWorkNumericObject::append(double value)
{
    if (m_current)
        m_current->append(value);
}

void PdmWorkNumericObject::insert(int index, int count, double value)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::insert");
    if (m_current)
        m_current->insert(index, count, value);
}

void PdmWorkNumericObject::insert(int index, double value)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::insert");
    if (m_current)
        m_current->insert(index, value);
}

void PdmWorkNumericObject::replace(int index, double value)
{
    if (m_current)
        m_current->replace(index, value);
}

void PdmWorkNumericObject::remove(int index, int count)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::remove");
    if (m_current)
        m_current->remove(index, count);
}

void PdmWorkNumericObject::clear()
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::clear");
    if (m_current)
        m_current->clear();
}

void PdmWorkNumericObject::setValid(int index, bool valid)
{
    if (m_current)
        m_current->setValid(index, valid);
}

void PdmWorkNumericObject::appendWork(double value)
{
    append(fromWork(value));
}

void PdmWorkNumericObject::insertWork(int index, int count, double value)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::insertWork");
    insert(index, count, fromWork(value));
}

void PdmWorkNumericObject::insertWork(int index, double value)
{
    CALL_STACK_SCOPE("PdmWorkNumericObject::insertWork");
    insert(index, fromWork(value));
}

void PdmWorkNumericObject::replaceWork(int index, double value)
{
    replace(index, fromWork(value));
}

// ---------------------------------------------------------------------------------------------
// PdmWorkIndex

PdmSharedWorkIndex PdmWorkIndex::create(const PdmSharedIndex &index, QString *error)
{
    CALL_STACK_SCOPE("PdmWorkIndex::create");
    PdmSharedWorkIndex view;
    if (const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index))
        view.reset(new PdmWorkNumericIndex(numeric));
    else if (const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index))
        view.reset(new PdmWorkIntervalIndex(interval));
    if (!view || !view->initialise(error))
        return PdmSharedWorkIndex();
    return view;
}

PdmWorkIndex::~PdmWorkIndex()
{
    CALL_STACK_SCOPE("PdmWorkIndex::~PdmWorkIndex");
}

void PdmWorkIndex::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmWorkIndex::setName");
    m_index->setName(name);
}

void PdmWorkIndex::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmWorkIndex::setDescription");
    m_index->setDescription(description);
}

void PdmWorkIndex::setSemantic(const PdmSharedSemantic &semantic, bool fromStorage)
{
    CALL_STACK_SCOPE("PdmWorkIndex::setSemantic");
    m_index->setSemantic(semantic, fromStorage);
}

bool PdmWorkIndex::setGroup(const PdmSharedCurveGroup &group, QString *error)
{
    CALL_STACK_SCOPE("PdmWorkIndex::setGroup");
    if (!m_index->setGroup(group, error))
        return false;
    updateGroup();
    return true;
}

int PdmWorkIndex::kind() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::kind");
    return m_index->kind();
}

void PdmWorkIndex::updateSemantic()
{
    CALL_STACK_SCOPE("PdmWorkIndex::updateSemantic");
    m_semantic = m_index->semantic();
    setWorkDatum(m_workDatum, true);
}

QString PdmWorkIndex::name() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::name");
    return m_index->name();
}

QString PdmWorkIndex::description() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::description");
    return m_index->description();
}

PdmSharedIndex PdmWorkIndex::index() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::index");
    return m_index;
}

bool PdmWorkIndex::canShowVertical() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::canShowVertical");
    return PdmConstWorkNumericObject::canShowVertical() || m_index->isVerticalDepth();
}

bool PdmWorkIndex::isIndex() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::isIndex");
    return true;
}

PdmSharedCurveGroup PdmWorkIndex::viewedGroup() const
{
    CALL_STACK_SCOPE("PdmWorkIndex::viewedGroup");
    return m_index->group();
}

// ---------------------------------------------------------------------------------------------
// PdmWorkNumericIndex

PdmWorkNumericIndex::PdmWorkNumericIndex(const PdmSharedNumericIndex &index)
    : m_numericIndex(index)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::PdmWorkNumericIndex");
    m_index = index;
    setViewedObject(index);
}

PdmWorkNumericIndex::~PdmWorkNumericIndex()
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::~PdmWorkNumericIndex");
}

void PdmWorkNumericIndex::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::setUnit");
    m_numericIndex->setUnit(unit);
}

int PdmWorkNumericIndex::numValues() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::numValues");
    return m_numericIndex->numValues();
}

double PdmWorkNumericIndex::firstValue() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::firstValue");
    return m_numericIndex->firstValue();
}

double PdmWorkNumericIndex::lastValue() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::lastValue");
    return m_numericIndex->lastValue();
}

bool PdmWorkNumericIndex::hasMeasureDatum() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::hasMeasureDatum");
    return m_numericIndex->hasMeasureDatum();
}

bool PdmWorkNumericIndex::setMeasureDatum(int kind, bool force)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::setMeasureDatum");
    return m_numericIndex->setMeasureDatum(kind, force);
}

bool PdmWorkNumericIndex::isVerticalDepth() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::isVerticalDepth");
    return m_numericIndex->isVerticalDepth();
}

bool PdmWorkNumericIndex::setUserOffset(double offset, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::setUserOffset");
    return m_numericIndex->setUserOffset(offset, unit);
}

int PdmWorkNumericIndex::currentVectorNumber() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::currentVectorNumber");
    return 0;
}

Unit PdmWorkNumericIndex::unit() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::unit");
    return m_numericIndex->unit();
}

bool PdmWorkNumericIndex::userOffset(double *offset, Unit *unit) const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::userOffset");
    return m_numericIndex->userOffset(offset, unit);
}

int PdmWorkNumericIndex::measureDatum() const
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::measureDatum");
    return m_numericIndex->measureDatum();
}

bool PdmWorkNumericIndex::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::loadData");
    QString message;
    const bool ok = m_numericIndex->loadData(&message);
    if (error)
        *error = message;
    if (!ok || !message.isEmpty())
        return false;
    setCarriers({m_numericIndex->dataHandle().loadedObject()});
    return true;
}

void PdmWorkNumericIndex::connectViewed()
{
    CALL_STACK_SCOPE("PdmWorkNumericIndex::connectViewed");
    if (m_connected)
        return;
    m_connected = true;
    PdmNumericIndex *index = m_numericIndex.data();
    QObjectDelegate *relay = m_relay.data();
    QObject::connect(index, &PdmNumericIndex::measureDatumChanged, relay,
                     &QObjectDelegate::updateOffset, Qt::UniqueConnection);
    QObject::connect(index, &PdmNumericIndex::unitChanged, relay, &QObjectDelegate::updateUnit,
                     Qt::UniqueConnection);
    QObject::connect(index, &PdmIndex::semanticChanged, relay, &QObjectDelegate::updateSemantic,
                     Qt::UniqueConnection);
    QObject::connect(index, &PdmIndex::groupChanged, relay, &QObjectDelegate::updateGroup,
                     Qt::UniqueConnection);
}

// ---------------------------------------------------------------------------------------------
// PdmWorkIntervalIndex

PdmWorkIntervalIndex::PdmWorkIntervalIndex(const PdmSharedIntervalIndex &index)
    : m_intervalIndex(index)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::PdmWorkIntervalIndex");
    m_index = index;
    setViewedObject(index);
}

PdmWorkIntervalIndex::~PdmWorkIntervalIndex()
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::~PdmWorkIntervalIndex");
}

void PdmWorkIntervalIndex::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::setUnit");
    m_intervalIndex->setUnit(unit);
}

int PdmWorkIntervalIndex::numValues() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::numValues");
    return m_intervalIndex->numValues();
}

double PdmWorkIntervalIndex::firstValue() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::firstValue");
    return m_intervalIndex->firstValue();
}

double PdmWorkIntervalIndex::lastValue() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::lastValue");
    return m_intervalIndex->lastValue();
}

bool PdmWorkIntervalIndex::hasMeasureDatum() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::hasMeasureDatum");
    return m_intervalIndex->hasMeasureDatum();
}

bool PdmWorkIntervalIndex::setMeasureDatum(int kind, bool force)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::setMeasureDatum");
    return m_intervalIndex->setMeasureDatum(kind, force);
}

bool PdmWorkIntervalIndex::isVerticalDepth() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::isVerticalDepth");
    return m_intervalIndex->isVerticalDepth();
}

bool PdmWorkIntervalIndex::setUserOffset(double offset, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::setUserOffset");
    return m_intervalIndex->setUserOffset(offset, unit);
}

bool PdmWorkIntervalIndex::selectVector(int i)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::selectVector");
    return setCurrentVectorIndex(i);
}

double PdmWorkIntervalIndex::vectorValue(int i, int row)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::vectorValue");
    selectVector(i);
    return storedValue(row);
}

double PdmWorkIntervalIndex::vectorWorkValue(int i, int row)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::vectorWorkValue");
    selectVector(i);
    return workValue(row);
}

double PdmWorkIntervalIndex::vectorWorkMinimum(int i)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::vectorWorkMinimum");
    selectVector(i);
    return workMinimum();
}

double PdmWorkIntervalIndex::vectorWorkMaximum(int i)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::vectorWorkMaximum");
    selectVector(i);
    return workMaximum();
}

double PdmWorkIntervalIndex::vectorWorkFirstValue(int i)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::vectorWorkFirstValue");
    selectVector(i);
    return workFirstValue();
}

double PdmWorkIntervalIndex::vectorWorkLastValue(int i)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::vectorWorkLastValue");
    selectVector(i);
    return workLastValue();
}

int PdmWorkIntervalIndex::vectorCount() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::vectorCount");
    return 2;
}

Unit PdmWorkIntervalIndex::unit() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::unit");
    return m_intervalIndex->unit();
}

bool PdmWorkIntervalIndex::userOffset(double *offset, Unit *unit) const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::userOffset");
    return m_intervalIndex->userOffset(offset, unit);
}

int PdmWorkIntervalIndex::measureDatum() const
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::measureDatum");
    return m_intervalIndex->measureDatum();
}

bool PdmWorkIntervalIndex::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::loadData");
    QString message;
    const bool ok = m_intervalIndex->loadData(&message);
    if (error)
        *error = message;
    if (!ok || !message.isEmpty())
        return false;
    setCarriers({m_intervalIndex->topsHandle().loadedObject(),
                 m_intervalIndex->basesHandle().loadedObject()});
    return true;
}

void PdmWorkIntervalIndex::connectViewed()
{
    CALL_STACK_SCOPE("PdmWorkIntervalIndex::connectViewed");
    if (m_connected)
        return;
    m_connected = true;
    PdmIntervalIndex *index = m_intervalIndex.data();
    QObjectDelegate *relay = m_relay.data();
    QObject::connect(index, &PdmIntervalIndex::measureDatumChanged, relay,
                     &QObjectDelegate::updateOffset, Qt::UniqueConnection);
    QObject::connect(index, &PdmIntervalIndex::unitChanged, relay, &QObjectDelegate::updateUnit,
                     Qt::UniqueConnection);
    QObject::connect(index, &PdmIndex::semanticChanged, relay, &QObjectDelegate::updateSemantic,
                     Qt::UniqueConnection);
    QObject::connect(index, &PdmIndex::groupChanged, relay, &QObjectDelegate::updateGroup,
                     Qt::UniqueConnection);
}

// ---------------------------------------------------------------------------------------------
// PdmConstWorkCurve

PdmConstWorkCurve::~PdmConstWorkCurve()
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::~PdmConstWorkCurve");
}

PdmSharedCurve PdmConstWorkCurve::curve() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::curve");
    return m_curve;
}

void PdmConstWorkCurve::updateSemantic()
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::updateSemantic");
    m_semantic = m_curve->semantic();
}

QString PdmConstWorkCurve::name() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::name");
    return m_curve->name();
}

QString PdmConstWorkCurve::description() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::description");
    return m_curve->description();
}

bool PdmConstWorkCurve::userOffset(double *offset, Unit *unit) const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::userOffset");
    if (offset)
        *offset = 0.0;
    if (unit)
        *unit = Unit();
    return false;
}

bool PdmConstWorkCurve::isNa(int row) const
{
    return m_current && row >= 0 && row < m_current->size() && m_current->isNa(row);
}

PdmSharedCurveGroup PdmConstWorkCurve::viewedGroup() const
{
    CALL_STACK_SCOPE("PdmConstWorkCurve::viewedGroup");
    return m_curve->group();
}

// ---------------------------------------------------------------------------------------------
// PdmWorkCurve

PdmSharedWorkCurve PdmWorkCurve::create(const PdmSharedCurve &curve, int dimension,
                                        QString *error)
{
    CALL_STACK_SCOPE("PdmWorkCurve::create");
    PdmSharedWorkCurve view;
    if (!curve)
        return view;
    if (curve->type() == PdmCurve::NumericCurveType) {
        if (dimension == 0)
            view.reset(new PdmWorkNumericCurve(pdmCast<PdmNumericCurve>(curve)));
    } else if (curve->type() == PdmCurve::MultipleNumericCurveType) {
        const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        if (multiple && dimension >= 0 && dimension < multiple->dimensions())
            view.reset(new PdmWorkMultipleNumericCurve(multiple, dimension));
    }
    if (!view || !view->initialise(error))
        return PdmSharedWorkCurve();
    return view;
}

PdmWorkCurve::~PdmWorkCurve()
{
    CALL_STACK_SCOPE("PdmWorkCurve::~PdmWorkCurve");
}

void PdmWorkCurve::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmWorkCurve::setName");
    m_curve->setName(name);
}

void PdmWorkCurve::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmWorkCurve::setDescription");
    m_curve->setDescription(description);
}

void PdmWorkCurve::setSemantic(const PdmSharedSemantic &semantic, bool fromStorage)
{
    CALL_STACK_SCOPE("PdmWorkCurve::setSemantic");
    m_curve->setSemantic(semantic, fromStorage);
}

bool PdmWorkCurve::setGroup(const PdmSharedCurveGroup &group, QString *error)
{
    CALL_STACK_SCOPE("PdmWorkCurve::setGroup");
    if (!m_curve->setGroup(group, error))
        return false;
    updateGroup();
    return true;
}

// ---------------------------------------------------------------------------------------------
// PdmWorkNumericCurve

PdmWorkNumericCurve::PdmWorkNumericCurve(const PdmSharedNumericCurve &curve)
    : m_numericCurve(curve)
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::PdmWorkNumericCurve");
    m_curve = curve;
    setViewedObject(curve);
}

PdmWorkNumericCurve::~PdmWorkNumericCurve()
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::~PdmWorkNumericCurve");
}

void PdmWorkNumericCurve::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::setUnit");
    m_numericCurve->setUnit(unit);
}

Unit PdmWorkNumericCurve::unit() const
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::unit");
    return m_numericCurve->unit();
}

bool PdmWorkNumericCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::loadData");
    QString message;
    if (!m_numericCurve->loadData(&message)) {
        if (error)
            *error = message;
        return false;
    }
    setCarriers({m_numericCurve->dataHandle().loadedObject()});
    return true;
}

void PdmWorkNumericCurve::connectViewed()
{
    CALL_STACK_SCOPE("PdmWorkNumericCurve::connectViewed");
    if (m_connected)
        return;
    m_connected = true;
    PdmNumericCurve *curve = m_numericCurve.data();
    QObjectDelegate *relay = m_relay.data();
    QObject::connect(curve, &PdmNumericCurve::unitChanged, relay, &QObjectDelegate::updateUnit,
                     Qt::UniqueConnection);
    QObject::connect(curve, &PdmCurve::semanticChanged, relay, &QObjectDelegate::updateSemantic,
                     Qt::UniqueConnection);
    QObject::connect(curve, &PdmCurve::groupChanged, relay, &QObjectDelegate::updateGroup,
                     Qt::UniqueConnection);
}

// ---------------------------------------------------------------------------------------------
// PdmWorkMultipleNumericCurve

PdmWorkMultipleNumericCurve::PdmWorkMultipleNumericCurve(
    const PdmSharedMultipleNumericCurve &curve, int dimension)
    : m_multipleCurve(curve), m_dimension(dimension)
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::PdmWorkMultipleNumericCurve");
    m_curve = curve;
    setViewedObject(curve);
}

PdmWorkMultipleNumericCurve::~PdmWorkMultipleNumericCurve()
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::~PdmWorkMultipleNumericCurve");
}

int PdmWorkMultipleNumericCurve::dimension() const
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::dimension");
    return m_dimension;
}

void PdmWorkMultipleNumericCurve::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::setUnit");
    m_multipleCurve->setUnit(m_dimension, unit);
}

Unit PdmWorkMultipleNumericCurve::unit() const
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::unit");
    return m_multipleCurve->unit(m_dimension);
}

int PdmWorkMultipleNumericCurve::currentVectorNumber() const
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::currentVectorNumber");
    return m_dimension;
}

bool PdmWorkMultipleNumericCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::loadData");
    // Loading makes dimension 0 current on the curve: put back what its other readers chose.
    const int before = m_multipleCurve->currentDimension();
    QString message;
    const bool ok = m_multipleCurve->loadData(&message);
    if (before >= 0)
        m_multipleCurve->setCurrentDimension(before);
    if (!ok) {
        if (error)
            *error = message;
        return false;
    }
    setCarriers({m_multipleCurve->dataHandle(m_dimension).loadedObject()});
    return true;
}

void PdmWorkMultipleNumericCurve::connectViewed()
{
    CALL_STACK_SCOPE("PdmWorkMultipleNumericCurve::connectViewed");
    if (m_connected)
        return;
    m_connected = true;
    PdmMultipleNumericCurve *curve = m_multipleCurve.data();
    QObjectDelegate *relay = m_relay.data();
    const int dimension = m_dimension;
    QObject::connect(curve, &PdmMultipleNumericCurve::unitChanged, relay, [relay, dimension](int d) {
        if (d == dimension)
            relay->updateUnit();
    });
    QObject::connect(curve, &PdmCurve::semanticChanged, relay, &QObjectDelegate::updateSemantic,
                     Qt::UniqueConnection);
    QObject::connect(curve, &PdmCurve::groupChanged, relay, &QObjectDelegate::updateGroup,
                     Qt::UniqueConnection);
}
