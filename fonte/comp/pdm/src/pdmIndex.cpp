/*
 * Holds the reference values of rows as one of three kinds of index: a stored vector, a generated
 * 0, 1, 2... sequence, or pairs of tops and bases. The numeric and interval kinds read carriers
 * behind handles, load them on demand in ensureLoaded and use cached limits while a carrier is not
 * in memory. A carrier's objectChanged leads to indexDataWasChanged, which refreshes the limits
 * and then signals. Searches compare within a tolerance and expect ascending values or tops. The
 * guard brackets edits in an update block, and the registry steps take an index out of the data
 * manager and put it back.
 */
#include "pdmIndex.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmMath.h"
#include "pdmPropertyUpdate.h"

#include <QBitArray>
#include <QVariant>
#include <QVector>

#include <algorithm>

// The comparisons of the searches: "definitely" means beyond the tolerance of isAlmostEqual.
static inline bool pdmIndexDefinitelyBelow(double x, double reference)
{
    return x < reference && !isAlmostEqual(x, reference);
}

// Not the negation of pdmIndexDefinitelyBelow: for almost equal values both return false. The
// searches rely on this and write "not below" where a value on the boundary has to count as a hit.
static inline bool pdmIndexDefinitelyAbove(double x, double reference)
{
    return x > reference && !isAlmostEqual(x, reference);
}

// Ascending, each row once.
static QList<int> pdmIndexSortedRows(QVector<int> rows)
{
    // std::unique removes only neighbouring duplicates, so the sort must come first: 2, 0, 2
    // becomes 0, 2, 2 and then 0, 2. The vector is a by-value parameter, so the caller's rows keep
    // their order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return QList<int>(rows.cbegin(), rows.cend());
}

// ---------------------------------------------------------------------------------------------
// PdmIndex

PdmIndex::PdmIndex(qint32 kind, const QString &name, PdmId id)
    : PdmObject(id), m_kind(kind), m_name(name)
{
    CALL_STACK_SCOPE("PdmIndex::PdmIndex");
}

PdmIndex::~PdmIndex()
{
    CALL_STACK_SCOPE("PdmIndex::~PdmIndex");
}

QString PdmIndex::datumVerticalKey()
{
    CALL_STACK_SCOPE("PdmIndex::datumVerticalKey");
    return QStringLiteral("datumVertical");
}

QString PdmIndex::userOffsetKey()
{
    CALL_STACK_SCOPE("PdmIndex::userOffsetKey");
    return QStringLiteral("userOffset");
}

QString PdmIndex::userOffsetUnitKey()
{
    CALL_STACK_SCOPE("PdmIndex::userOffsetUnitKey");
    return QStringLiteral("userOffsetUnit");
}

qint32 PdmIndex::kind() const
{
    CALL_STACK_SCOPE("PdmIndex::kind");
    return m_kind;
}

QString PdmIndex::name() const
{
    CALL_STACK_SCOPE("PdmIndex::name");
    return m_name;
}

void PdmIndex::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmIndex::setName");
    // Before the state change: holders that key the index by name follow this signal.
    pdmRename(this, m_name, name, NameBit, [this](const QString &oldName) { emit nameChanged(oldName); });
}

QString PdmIndex::description() const
{
    CALL_STACK_SCOPE("PdmIndex::description");
    return m_description;
}

void PdmIndex::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmIndex::setDescription");
    pdmAssignProperty(this, m_description, description, DescriptionBit);
}

PdmSharedSemantic PdmIndex::semantic() const
{
    CALL_STACK_SCOPE("PdmIndex::semantic");
    return m_semantic;
}

void PdmIndex::setSemantic(const PdmSharedSemantic &semantic, bool fromStorage)
{
    CALL_STACK_SCOPE("PdmIndex::setSemantic");
    if (semantic == m_semantic)
        return;
    pdmAdvanceAttributeGeneration();
    // A working copy or an object of the session (a temporary id) is no use of its semantic.
    if (id().isPersistent()) {
        // With fromStorage the count of the semantic is left alone and only the flag below records
        // that this index holds a reference. A change made in the session moves the count from the
        // old semantic to the new one.
        if (!fromStorage) {
            // Only a count this index holds is given back: one released when the index left
            // the registry must not be taken from the semantic a second time.
            if (m_semantic && m_holdsSemanticReference)
                m_semantic->decrementReferenceCount();
            if (semantic)
                semantic->incrementReferenceCount();
        }
        // Setting a null semantic clears the flag, so a later release has nothing to give back.
        m_holdsSemanticReference = !semantic.isNull();
    }
    // The old semantic is kept for the signal: receivers get it as the argument, while semantic()
    // already returns the new one.
    const PdmSharedSemantic oldSemantic = m_semantic;
    m_semantic = semantic;
    emit semanticChanged(oldSemantic);
    setChanged(SemanticBit);
}

bool PdmIndex::holdsSemanticReference() const
{
    CALL_STACK_SCOPE("PdmIndex::holdsSemanticReference");
    return m_holdsSemanticReference;
}

// Gives the counted reference back at most once, however often it is called. The semantic itself
// stays set, which lets retainSemanticReference count it again when the index returns to the
// registry.
void PdmIndex::releaseSemanticReference()
{
    CALL_STACK_SCOPE("PdmIndex::releaseSemanticReference");
    if (!m_holdsSemanticReference)
        return;
    if (m_semantic)
        m_semantic->decrementReferenceCount();
    m_holdsSemanticReference = false;
}

void PdmIndex::retainSemanticReference()
{
    CALL_STACK_SCOPE("PdmIndex::retainSemanticReference");
    // A working copy or an object of the session never counts.
    if (m_holdsSemanticReference || !m_semantic || !id().isPersistent())
        return;
    m_semantic->incrementReferenceCount();
    m_holdsSemanticReference = true;
}

// An index without a semantic is never a vertical depth.
bool PdmIndex::isVerticalDepth() const
{
    CALL_STACK_SCOPE("PdmIndex::isVerticalDepth");
    return m_semantic && m_semantic->tag() == verticalDepthTag();
}

// The group is held weakly, so an index does not keep its group alive. The result is null once the
// group is gone, and callers must test it.
PdmSharedCurveGroup PdmIndex::group() const
{
    CALL_STACK_SCOPE("PdmIndex::group");
    return m_group.toStrongRef();
}

// Moving straight from one group to another loads the data first and fails, with the old group
// still set, if that load fails. Setting a first group or clearing the group needs no load.
bool PdmIndex::setGroup(const PdmSharedCurveGroup &group, QString *error)
{
    CALL_STACK_SCOPE("PdmIndex::setGroup");
    const PdmSharedCurveGroup oldGroup = m_group.toStrongRef();
    if (group == oldGroup)
        return true;
    // The values change owner: they must be in memory before the old group lets them go.
    if (oldGroup && group && !loadData(error))
        return false;
    m_group = group;
    setChanged(GroupBit);
    emit groupChanged(oldGroup);
    return true;
}

double PdmIndex::firstValue() const
{
    CALL_STACK_SCOPE("PdmIndex::firstValue");
    return m_firstValue;
}

double PdmIndex::lastValue() const
{
    CALL_STACK_SCOPE("PdmIndex::lastValue");
    return m_lastValue;
}

int PdmIndex::numValues() const
{
    CALL_STACK_SCOPE("PdmIndex::numValues");
    return m_numValues;
}

// The comparison is exact, without the tolerance of the searches, so even a tiny change is stored.
// Equal limits leave the object unmarked, which lets the setData and indexDataWasChanged methods
// call this freely.
void PdmIndex::setLimits(double first, double last, int num)
{
    CALL_STACK_SCOPE("PdmIndex::setLimits");
    if (first == m_firstValue && last == m_lastValue && num == m_numValues)
        return;
    m_firstValue = first;
    m_lastValue = last;
    m_numValues = num;
    setChanged(LimitsBit);
}

// Reads the stored field directly. The numeric and interval versions of firstValue fall back on it
// while their carrier is not in memory; cachedLastValue and cachedNumValues serve the same
// purpose.
double PdmIndex::cachedFirstValue() const
{
    CALL_STACK_SCOPE("PdmIndex::cachedFirstValue");
    return m_firstValue;
}

double PdmIndex::cachedLastValue() const
{
    CALL_STACK_SCOPE("PdmIndex::cachedLastValue");
    return m_lastValue;
}

int PdmIndex::cachedNumValues() const
{
    CALL_STACK_SCOPE("PdmIndex::cachedNumValues");
    return m_numValues;
}

int PdmIndex::measureDatum() const
{
    CALL_STACK_SCOPE("PdmIndex::measureDatum");
    const QVariant value = objectAttribute(datumVerticalKey());
    return value.isValid() ? value.toInt() : int(NoDatum);
}

bool PdmIndex::hasMeasureDatum() const
{
    CALL_STACK_SCOPE("PdmIndex::hasMeasureDatum");
    return hasObjectAttribute(datumVerticalKey());
}

// Both pointers are optional. Without a complete offset the outputs are still written, as 0.0 and
// a default unit, so a caller that ignores the result does not read uninitialised values.
bool PdmIndex::userOffset(double *offset, Unit *unit) const
{
    CALL_STACK_SCOPE("PdmIndex::userOffset");
    if (!hasUserOffset()) {
        if (offset)
            *offset = 0.0;
        if (unit)
            *unit = Unit();
        return false;
    }
    if (offset)
        *offset = objectAttribute(userOffsetKey()).toDouble();
    if (unit)
        *unit = Unit(objectAttribute(userOffsetUnitKey()).toString());
    return true;
}

// An offset counts only together with its unit; one attribute without the other is treated as no
// offset at all.
bool PdmIndex::hasUserOffset() const
{
    CALL_STACK_SCOPE("PdmIndex::hasUserOffset");
    return hasObjectAttribute(userOffsetKey()) && hasObjectAttribute(userOffsetUnitKey());
}

// Without force a kind equal to the stored one is not written, and the false result keeps the
// setMeasureDatum methods from emitting measureDatumChanged.
bool PdmIndex::storeMeasureDatum(int kind, bool force)
{
    CALL_STACK_SCOPE("PdmIndex::storeMeasureDatum");
    if (!force && objectAttribute(datumVerticalKey()).toInt() == kind)
        return false;
    addObjectAttribute(datumVerticalKey(), QVariant(kind));
    return true;
}

bool PdmIndex::storeUserOffset(double offset, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmIndex::storeUserOffset");
    // Both results are taken before they are combined. Calling the second function inside the ||
    // would skip storing the unit whenever the offset had changed.
    const bool offsetChanged = addObjectAttribute(userOffsetKey(), QVariant(offset));
    const bool unitChanged = addObjectAttribute(userOffsetUnitKey(), QVariant(unit.symbol()));
    return offsetChanged || unitChanged;
}

// Returns the given row or the first valid one after it, or -1 if there is none. A row outside the
// vector gives -1 as well, so find can pass a position one past the end.
qsizetype PdmIndex::nextValidRow(const PdmNumericVector *vector, qsizetype row)
{
    CALL_STACK_SCOPE("PdmIndex::nextValidRow");
    const qsizetype size = vector->size();
    if (row < 0 || row >= size)
        return -1;
    // With no invalid entries the start row is already the answer, which saves the scan.
    if (vector->invalidCount() == 0)
        return row;
    for (qsizetype i = row; i < size; ++i) {
        if (vector->isValid(i))
            return i;
    }
    return -1;
}

// The mirror of nextValidRow, with one difference: a row past the end is moved to the last row
// instead of being refused. For a vector of 5 rows, row 9 starts the scan at row 4; a negative row
// gives -1.
qsizetype PdmIndex::previousValidRow(const PdmNumericVector *vector, qsizetype row)
{
    CALL_STACK_SCOPE("PdmIndex::previousValidRow");
    const qsizetype size = vector->size();
    if (row >= size)
        row = size - 1;
    if (row < 0)
        return -1;
    if (vector->invalidCount() == 0)
        return row;
    for (qsizetype i = row; i >= 0; --i) {
        if (vector->isValid(i))
            return i;
    }
    return -1;
}

// A minimum above the maximum means that no usable value was seen. The result is then the vector's
// NA value if it has one, else 0.0, so the start values never get into the index limits.
double PdmIndex::vectorMinimum(const PdmNumericVector *vector)
{
    CALL_STACK_SCOPE("PdmIndex::vectorMinimum");
    // Without a usable value the vector's limits stay at their start values.
    if (vector->min() <= vector->max())
        return vector->min();
    return vector->hasNa() ? vector->naValue() : 0.0;
}

double PdmIndex::vectorMaximum(const PdmNumericVector *vector)
{
    CALL_STACK_SCOPE("PdmIndex::vectorMaximum");
    if (vector->min() <= vector->max())
        return vector->max();
    return vector->hasNa() ? vector->naValue() : 0.0;
}

// ---------------------------------------------------------------------------------------------
// PdmNumericIndex

PdmNumericIndex::PdmNumericIndex(const QString &name, PdmId id)
    : PdmIndex(NumericKind, name, id)
{
    CALL_STACK_SCOPE("PdmNumericIndex::PdmNumericIndex");
}

PdmNumericIndex::PdmNumericIndex(const QString &name, PdmDataManager *dm)
    : PdmIndex(NumericKind, name, PdmId())
{
    CALL_STACK_SCOPE("PdmNumericIndex::PdmNumericIndex");
    // The new carrier has a null id and starts without rows. The data manager wraps it if there is
    // one; otherwise a plain shared pointer takes ownership, so the index also works without a
    // manager.
    PdmNumericData *carrier = new PdmNumericData(false, PdmDefaultNaValue, PdmId());
    setData(PdmNumericDataHandle(dm ? dm->createShared(carrier) : PdmSharedNumericData(carrier)));
}

PdmNumericIndex::~PdmNumericIndex()
{
    CALL_STACK_SCOPE("PdmNumericIndex::~PdmNumericIndex");
}

// Exchanges the carrier in a fixed order: disconnect the old one while m_data still refers to it,
// take the new handle, empty the slot, then connect. Disconnecting after the assignment would
// reach the new carrier and leave the old one still triggering this index.
void PdmNumericIndex::setData(const PdmNumericDataHandle &handle)
{
    CALL_STACK_SCOPE("PdmNumericIndex::setData");
    // The old carrier's changes are no longer this index's.
    if (const PdmSharedNumericData old = m_data.loadedObject())
        disconnect(old.data(), SIGNAL(objectChanged()), this, SLOT(indexDataWasChanged()));
    // Copying takes identity, bridge and object; the old handle's tracker goes.
    m_data = handle;
    // The slot must never point into a carrier the index no longer holds.
    m_vectors.clear();
    setCurrentVectorIndex(-1);
    // A loaded carrier is connected directly and its vector goes into the slot at once. For one
    // not yet in memory the connection is requested through the handle, and nothing is loaded
    // here.
    if (const PdmSharedNumericData carrier = m_data.loadedObject()) {
        connectCarrier(carrier);
        ensureLoaded(nullptr);
    } else {
        m_data.connect(SIGNAL(objectChanged()), this, SLOT(indexDataWasChanged()));
    }
    // While the carrier is not loaded the three getters return the cached limits, so this call
    // then changes nothing.
    setLimits(firstValue(), lastValue(), numValues());
}

const PdmNumericDataHandle &PdmNumericIndex::dataHandle() const
{
    CALL_STACK_SCOPE("PdmNumericIndex::dataHandle");
    return m_data;
}

// Returns null while the carrier is not in memory and never triggers a load. The getters depend on
// that to choose between the live vector and the cached limits.
PdmNumericVector *PdmNumericIndex::dataVector() const
{
    CALL_STACK_SCOPE("PdmNumericIndex::dataVector");
    const PdmSharedNumericData carrier = m_data.loadedObject();
    return carrier ? carrier->vector() : nullptr;
}

Unit PdmNumericIndex::unit() const
{
    CALL_STACK_SCOPE("PdmNumericIndex::unit");
    return m_unit;
}

void PdmNumericIndex::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmNumericIndex::setUnit");
    // Copies of one unit share their handle and therefore their symbol.
    if (unit.symbol() == m_unit.symbol())
        return;
    m_unit = unit;
    // Only a loaded vector can take the unit now. One that is loaded later gets it in
    // ensureLoaded, when its vector enters the slot.
    if (PdmNumericVector *vector = dataVector())
        vector->setUnit(unit);
    emit unitChanged();
    setChanged(NumericUnitBit);
}

double PdmNumericIndex::spacing() const
{
    CALL_STACK_SCOPE("PdmNumericIndex::spacing");
    return m_spacing;
}

void PdmNumericIndex::setSpacing(double spacing)
{
    CALL_STACK_SCOPE("PdmNumericIndex::setSpacing");
    pdmAssignProperty(this, m_spacing, spacing, SpacingBit);
}

double PdmNumericIndex::firstValue() const
{
    CALL_STACK_SCOPE("PdmNumericIndex::firstValue");
    const PdmNumericVector *vector = dataVector();
    return vector ? vectorMinimum(vector) : cachedFirstValue();
}

double PdmNumericIndex::lastValue() const
{
    CALL_STACK_SCOPE("PdmNumericIndex::lastValue");
    const PdmNumericVector *vector = dataVector();
    return vector ? vectorMaximum(vector) : cachedLastValue();
}

int PdmNumericIndex::numValues() const
{
    CALL_STACK_SCOPE("PdmNumericIndex::numValues");
    const PdmNumericVector *vector = dataVector();
    return vector ? int(vector->size()) : cachedNumValues();
}

// Unlike ensureLoaded, this also selects slot 0 when the data was already in memory, so
// currentVector is defined after a successful call.
bool PdmNumericIndex::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmNumericIndex::loadData");
    if (!ensureLoaded(error))
        return false;
    setCurrentVectorIndex(0);
    return true;
}

// Brings the carrier into memory if needed and makes the slot agree with it. Repeated calls are
// cheap, because the slot is rewritten only if it holds a different vector. It is const so that
// searches can load on demand, hence the const_cast for the slot.
bool PdmNumericIndex::ensureLoaded(QString *error) const
{
    CALL_STACK_SCOPE("PdmNumericIndex::ensureLoaded");
    PdmNumericIndex *self = const_cast<PdmNumericIndex *>(this);
    PdmSharedNumericData carrier = m_data.loadedObject();
    if (!carrier) {
        // An index without a carrier has no vector to read: that is no success.
        if (m_data.id().isNull()) {
            if (error)
                *error = tr("Pdm: O índice %1 não possui dados.").arg(name());
            return false;
        }
        if (!PdmDbLoadHandle(m_data, carrier, error))
            return false;
        connectCarrier(carrier);
    }
    PdmNumericVector *vector = carrier->vector();
    // The comparison also catches a carrier that was loaded through the handle without passing
    // through here. The unit is aligned before the vector enters the slot, so no reader of the
    // slot sees the stored unit where it differs.
    if (self->vectorAt(0) != vector) {
        // The index's unit is the stored one; a carrier read later must not contradict it.
        if (!m_unit.symbol().isEmpty() && vector->unit().symbol() != m_unit.symbol())
            vector->setUnit(m_unit);
        self->m_vectors = QList<PdmNumericVector *>{vector};
        self->setCurrentVectorIndex(0);
    }
    return true;
}

void PdmNumericIndex::connectCarrier(const PdmSharedNumericData &carrier) const
{
    CALL_STACK_SCOPE("PdmNumericIndex::connectCarrier");
    carrier->setOwner(const_cast<PdmNumericIndex *>(this));
    // By signature, like the data manager's delayed connections, so that a connection it has
    // just made is recognised and not doubled.
    QObject::connect(carrier.data(), SIGNAL(objectChanged()), this, SLOT(indexDataWasChanged()),
                     Qt::UniqueConnection);
}

// Finds the row of a value in ascending data; mode decides what to return when no row matches
// within the tolerance. With values 10, 20, 30 and value 24 the search stops at p = 2: FindExact
// gives -1, FindNext 2, FindPrevious 1, and FindNearest 1, because 24 - 20 = 4 is less than 30 -
// 24 = 6. A value of 25 is a tie and also gives row 1.
int PdmNumericIndex::find(double value, int mode, bool validOnly) const
{
    CALL_STACK_SCOPE("PdmNumericIndex::find");
    // The slot is filled exactly while the carrier is loaded: no handle lookup per search.
    const PdmNumericVector *vector = m_vectors.isEmpty() ? nullptr : m_vectors.first();
    if (!vector) {
        if (!ensureLoaded(nullptr))
            return -1;
        vector = m_vectors.first();
    }
    const qsizetype n = vector->size();
    // An empty vector, or one with only invalid rows when valid ones are asked for, has no answer
    // in any mode.
    if (n == 0 || (validOnly && vector->invalidCount() == n))
        return -1;
    const double *values = vector->data().constData();

    // The first row not definitely below the value: a plain binary search, then back over the
    // rows just below that are almost equal to it (rarely more than one).
    qsizetype p = std::lower_bound(values, values + n, value) - values;
    for (int step = 0; p > 0 && !pdmIndexDefinitelyBelow(values[p - 1], value); ++step) {
        // After 16 steps back the run is taken to be long and the rest is found by bisection. The
        // partition is well defined because in ascending data the definitely lower values all come
        // before the almost equal ones.
        if (step == 16) {
            // A long run of equal values: search the run's start instead of walking it.
            p = std::partition_point(values, values + p, [value](double x) {
                    return pdmIndexDefinitelyBelow(x, value);
                }) - values;
            break;
        }
        --p;
    }
    // The walk back has put p on the first almost equal row, so with duplicates the lowest row is
    // returned.
    if (p < n && isAlmostEqual(value, values[p])) {
        if (!validOnly || vector->isValid(p))
            return int(p);
        // The matching row is invalid and does not count. Stepping past it makes p the start for
        // the following rows and p - 1 the start for the preceding ones, which is the split the
        // modes below work with.
        ++p;
    }

    switch (mode) {
    case FindExact:
        return -1;
    case FindNext:
        if (validOnly)
            return int(nextValidRow(vector, p));
        return p < n ? int(p) : -1;
    case FindPrevious:
        // With p = 0 nothing lies before the value, and p - 1 is then the -1 that means no row.
        if (!validOnly)
            return int(p - 1);
        return p - 1 < 0 ? -1 : int(previousValidRow(vector, p - 1));
    case FindNearest: {
        qsizetype previous;
        qsizetype next;
        if (validOnly) {
            previous = p > 0 ? previousValidRow(vector, p - 1) : -1;
            next = nextValidRow(vector, p);
        } else {
            previous = p - 1;
            next = p < n ? p : -1;
        }
        // If one side has no candidate, the other is returned even when it is -1 too, so the
        // distances below are computed only from two real rows.
        if (previous < 0)
            return int(next);
        if (next < 0)
            return int(previous);
        // A tie goes to the lower row.
        return (value - values[previous]) > (values[next] - value) ? int(next) : int(previous);
    }
    default:
        return -1;
    }
}

bool PdmNumericIndex::setMeasureDatum(int kind, bool force)
{
    CALL_STACK_SCOPE("PdmNumericIndex::setMeasureDatum");
    if (!storeMeasureDatum(kind, force))
        return false;
    emit measureDatumChanged();
    return true;
}

bool PdmNumericIndex::setUserOffset(double offset, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmNumericIndex::setUserOffset");
    const bool changed = storeUserOffset(offset, unit);
    emit measureDatumChanged();
    return changed;
}

// Slot for objectChanged of the carrier. The limits are refreshed first, so that receivers of
// either signal find the cached values up to date, and the internal signal goes out before the
// public one.
void PdmNumericIndex::indexDataWasChanged()
{
    CALL_STACK_SCOPE("PdmNumericIndex::indexDataWasChanged");
    setLimits(firstValue(), lastValue(), numValues());
    emit internalIndexDataChanged();
    emit indexDataChanged();
}

// ---------------------------------------------------------------------------------------------
// PdmSequentialIndex

PdmSequentialIndex::PdmSequentialIndex(const QString &name, PdmId id)
    : PdmIndex(SequentialKind, name, id), m_vector(false, PdmDefaultNaValue)
{
    CALL_STACK_SCOPE("PdmSequentialIndex::PdmSequentialIndex");
    // The slot points at the index's own member vector, so it stays valid for the life of the
    // index and no carrier or handle is involved.
    setVectors(QList<PdmNumericVector *>{&m_vector});
}

PdmSequentialIndex::~PdmSequentialIndex()
{
    CALL_STACK_SCOPE("PdmSequentialIndex::~PdmSequentialIndex");
}

// Rebuilds the own vector to match numValues, which must therefore be set beforehand. Going from 5
// rows to 7 keeps 0 to 4, writes 5 and 6 and sets the limits to 0 and 6. There is no storage
// access, so it always succeeds.
bool PdmSequentialIndex::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmSequentialIndex::loadData");
    Q_UNUSED(error);
    const int n = std::max(0, numValues());
    // The own vector only ever holds 0, 1, 2...: a count changed by a few rows keeps the values
    // it has and writes only the new tail, so a catalogue that adds or drops one row at a time
    // does not refill (and rescan) its whole index.
    QVector<double> values = m_vector.takeDataForRewrite(m_vector.size());
    const int kept = std::min(n, int(values.size()));
    // Growth reserves at least twice the old capacity, so adding rows one by one does not
    // reallocate each time: with room for 100 values, a count of 101 reserves 200.
    if (values.capacity() < n)
        values.reserve(std::max<qsizetype>(n, 2 * values.capacity()));
    values.resize(n);
    for (int i = kept; i < n; ++i)
        values[i] = double(i);
    // One assignment: a single data signal of the own vector instead of one per row.
    if (n == 0)
        m_vector.setData(values);
    else
        m_vector.setDataAndLimits(values, QBitArray(), 0.0, double(n - 1));
    return true;
}

// A negative count is treated as 0, and an unchanged count does nothing. The limits must be set
// before loadData, which reads its row count from them.
void PdmSequentialIndex::setNumPoints(int n)
{
    CALL_STACK_SCOPE("PdmSequentialIndex::setNumPoints");
    n = std::max(0, n);
    if (n == numValues())
        return;
    setLimits(0.0, n <= 0 ? 0.0 : double(n - 1), n);
    loadData(nullptr);
    // The vector and limits are already current under a block; only the two signals are held back,
    // and the flag remembers that they are owed.
    if (m_updateBlocked) {
        m_changePending = true;
        return;
    }
    emit internalIndexDataChanged();
    emit indexDataChanged();
}

bool PdmSequentialIndex::isUpdateBlocked() const
{
    CALL_STACK_SCOPE("PdmSequentialIndex::isUpdateBlocked");
    return m_updateBlocked;
}

// Only sets the flag. Lifting a block this way sends nothing that is pending; flushPendingChange
// is the call that does.
void PdmSequentialIndex::setUpdateBlocked(bool blocked)
{
    CALL_STACK_SCOPE("PdmSequentialIndex::setUpdateBlocked");
    m_updateBlocked = blocked;
}

bool PdmSequentialIndex::isChangePending() const
{
    CALL_STACK_SCOPE("PdmSequentialIndex::isChangePending");
    return m_changePending;
}

// Ends the block and sends one pair of signals for however many changes were held back:
// setNumPoints(3) and then setNumPoints(4) under a block are announced once. Both flags are
// cleared before the signals, so a receiver that changes the count again is not caught in the old
// block.
void PdmSequentialIndex::flushPendingChange()
{
    CALL_STACK_SCOPE("PdmSequentialIndex::flushPendingChange");
    m_updateBlocked = false;
    const bool pending = m_changePending;
    m_changePending = false;
    if (!pending)
        return;
    emit internalIndexDataChanged();
    emit indexDataChanged();
}

// ---------------------------------------------------------------------------------------------
// PdmIntervalIndex

PdmIntervalIndex::PdmIntervalIndex(const QString &name, PdmId id)
    : PdmIndex(IntervalKind, name, id)
{
    CALL_STACK_SCOPE("PdmIntervalIndex::PdmIntervalIndex");
}

PdmIntervalIndex::PdmIntervalIndex(const QString &name, PdmDataManager *dm)
    : PdmIndex(IntervalKind, name, PdmId())
{
    CALL_STACK_SCOPE("PdmIntervalIndex::PdmIntervalIndex");
    // Tops and bases get a carrier each, both with a null id. As in the numeric index, each is
    // wrapped by the data manager or, without one, owned by a plain shared pointer.
    PdmNumericData *tops = new PdmNumericData(false, PdmDefaultNaValue, PdmId());
    const PdmSharedNumericData sharedTops = dm ? dm->createShared(tops) : PdmSharedNumericData(tops);
    PdmNumericData *bases = new PdmNumericData(false, PdmDefaultNaValue, PdmId());
    const PdmSharedNumericData sharedBases =
        dm ? dm->createShared(bases) : PdmSharedNumericData(bases);
    setData(PdmNumericDataHandle(sharedTops), PdmNumericDataHandle(sharedBases));
}

PdmIntervalIndex::~PdmIntervalIndex()
{
    CALL_STACK_SCOPE("PdmIntervalIndex::~PdmIntervalIndex");
}

// Replaces both carriers together. The old ones are disconnected while the members still refer to
// them, and the selection is reset so that fillSlots starts afresh. Nothing is loaded here.
void PdmIntervalIndex::setData(const PdmNumericDataHandle &tops, const PdmNumericDataHandle &bases)
{
    CALL_STACK_SCOPE("PdmIntervalIndex::setData");
    if (const PdmSharedNumericData old = m_tops.loadedObject())
        disconnect(old.data(), SIGNAL(objectChanged()), this, SLOT(indexDataWasChanged()));
    if (const PdmSharedNumericData old = m_bases.loadedObject())
        disconnect(old.data(), SIGNAL(objectChanged()), this, SLOT(indexDataWasChanged()));
    m_tops = tops;
    m_bases = bases;
    m_vectors.clear();
    setCurrentVectorIndex(-1);
    // The loop runs over pointers so that connect acts on the two member handles themselves and
    // not on temporary copies.
    for (const PdmNumericDataHandle *handle : {&m_tops, &m_bases}) {
        if (const PdmSharedNumericData carrier = handle->loadedObject())
            connectCarrier(carrier);
        else
            handle->connect(SIGNAL(objectChanged()), this, SLOT(indexDataWasChanged()));
    }
    fillSlots(false);
    setLimits(firstValue(), lastValue(), numValues());
}

const PdmNumericDataHandle &PdmIntervalIndex::topsHandle() const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::topsHandle");
    return m_tops;
}

const PdmNumericDataHandle &PdmIntervalIndex::basesHandle() const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::basesHandle");
    return m_bases;
}

PdmNumericVector *PdmIntervalIndex::topVector() const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::topVector");
    const PdmSharedNumericData carrier = m_tops.loadedObject();
    return carrier ? carrier->vector() : nullptr;
}

PdmNumericVector *PdmIntervalIndex::baseVector() const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::baseVector");
    const PdmSharedNumericData carrier = m_bases.loadedObject();
    return carrier ? carrier->vector() : nullptr;
}

Unit PdmIntervalIndex::unit() const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::unit");
    return m_unit;
}

// Tops and bases share one unit, so both loaded vectors are changed before the signal goes out. A
// vector loaded later is aligned in fillSlots.
void PdmIntervalIndex::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmIntervalIndex::setUnit");
    if (unit.symbol() == m_unit.symbol())
        return;
    m_unit = unit;
    if (PdmNumericVector *tops = topVector())
        tops->setUnit(unit);
    if (PdmNumericVector *bases = baseVector())
        bases->setUnit(unit);
    emit unitChanged();
    setChanged(IntervalUnitBit);
}

// The range of the index runs from the smallest top to the largest base, so this reads the tops
// and lastValue the bases. Tops 10, 20 with bases 15, 30 give 10 and 30.
double PdmIntervalIndex::firstValue() const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::firstValue");
    const PdmNumericVector *tops = topVector();
    return tops ? vectorMinimum(tops) : cachedFirstValue();
}

double PdmIntervalIndex::lastValue() const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::lastValue");
    const PdmNumericVector *bases = baseVector();
    return bases ? vectorMaximum(bases) : cachedLastValue();
}

// The tops decide the count if they are loaded, then the bases, then the cached number. The
// searches use the smaller of the two sizes instead, since they need both ends of a row.
int PdmIntervalIndex::numValues() const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::numValues");
    if (const PdmNumericVector *tops = topVector())
        return int(tops->size());
    if (const PdmNumericVector *bases = baseVector())
        return int(bases->size());
    return cachedNumValues();
}

bool PdmIntervalIndex::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmIntervalIndex::loadData");
    if (!ensureLoaded(error))
        return false;
    fillSlots(true);
    return true;
}

// Succeeds only if both carriers are in memory afterwards. With both already loaded it merely
// repairs slots that no longer match, which keeps the call cheap for every search.
bool PdmIntervalIndex::ensureLoaded(QString *error) const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::ensureLoaded");
    if (m_tops.isLoaded() && m_bases.isLoaded()) {
        if (vectorAt(TopSlot) != topVector() || vectorAt(BaseSlot) != baseVector())
            fillSlots(false);
        return true;
    }
    bool ok = true;
    // Tops first; both carriers are needed for any interval.
    for (const PdmNumericDataHandle *handle : {&m_tops, &m_bases}) {
        if (handle->isLoaded())
            continue;
        if (handle->id().isNull()) {
            if (error)
                *error = tr("Pdm: O índice %1 não possui dados.").arg(name());
            ok = false;
            break;
        }
        PdmSharedNumericData carrier;
        if (!PdmDbLoadHandle(*handle, carrier, error)) {
            ok = false;
            break;
        }
        connectCarrier(carrier);
    }
    // Runs after a failure too, so a carrier that did load is placed in its slot although the
    // result is false.
    fillSlots(false);
    return ok;
}

void PdmIntervalIndex::connectCarrier(const PdmSharedNumericData &carrier) const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::connectCarrier");
    carrier->setOwner(const_cast<PdmIntervalIndex *>(this));
    QObject::connect(carrier.data(), SIGNAL(objectChanged()), this, SLOT(indexDataWasChanged()),
                     Qt::UniqueConnection);
}

// Makes the two slots match the loaded carriers. With only one loaded, the other slot holds a null
// pointer, so users of a slot must test it. With select the top slot becomes current; otherwise
// the existing selection is kept unless there was none.
void PdmIntervalIndex::fillSlots(bool select) const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::fillSlots");
    PdmIntervalIndex *self = const_cast<PdmIntervalIndex *>(this);
    PdmNumericVector *tops = topVector();
    PdmNumericVector *bases = baseVector();
    const bool hasUnit = !m_unit.symbol().isEmpty();
    for (PdmNumericVector *vector : {tops, bases}) {
        // Only a vector that is new to its slot takes over the index's unit; one already there is
        // left as it is. The test reads the old slots, so it must run before m_vectors is replaced
        // below.
        if (vector && vector != vectorAt(vector == tops ? TopSlot : BaseSlot) && hasUnit
            && vector->unit().symbol() != m_unit.symbol())
            vector->setUnit(m_unit);
    }
    const int position = currentVectorIndex();
    if (!tops && !bases) {
        self->m_vectors.clear();
        self->setCurrentVectorIndex(-1);
        return;
    }
    self->m_vectors = QList<PdmNumericVector *>{tops, bases};
    self->setCurrentVectorIndex(select || position < 0 ? int(TopSlot) : position);
}

// Returns the rows whose interval contains the value, ends included within the tolerance. noneMode
// applies only when no interval matches, and matchChoice only when several do. With intervals
// 0-10, 10-20 and 30-40, value 10 matches rows 0 and 1, and FirstMatch keeps row 0. Value 26
// matches none, and FindNearest gives row 2, because 26 - 20 = 6 is more than 30 - 26 = 4.
QList<int> PdmIntervalIndex::find(double value, int noneMode, int matchChoice,
                                  bool validOnly) const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::find");
    if (!ensureLoaded(nullptr))
        return QList<int>();
    const PdmNumericVector *topVec = topVector();
    const PdmNumericVector *baseVec = baseVector();
    // Rows without a base are outside every interval (the validation reports the mismatch).
    const qsizetype n = std::min(topVec->size(), baseVec->size());
    if (n == 0 || (validOnly && topVec->invalidCount() >= topVec->size()))
        return QList<int>();
    const double *tops = topVec->data().constData();
    const double *bases = baseVec->data().constData();

    QList<int> rows;
    qsizetype t = 0;
    // The scan can stop at the first top above the value because tops ascend. It cannot bisect for
    // the match, since bases need not ascend and an early, thick interval may still reach the
    // value. Afterwards t is the first row that starts beyond the value, the split point for
    // noneMode.
    for (; t < n && !pdmIndexDefinitelyAbove(tops[t], value); ++t) {
        if (validOnly && !topVec->isValid(t))
            continue;
        if (!pdmIndexDefinitelyBelow(bases[t], value))
            rows.append(int(t));
    }

    if (rows.isEmpty()) {
        qsizetype r = -1;
        switch (noneMode) {
        case FindExact:
            break;
        case FindNext:
            r = validOnly ? nextValidRow(topVec, t) : t;
            break;
        case FindPrevious:
            r = t - 1;
            if (validOnly && t - 1 >= 0)
                r = previousValidRow(topVec, t - 1);
            break;
        case FindNearest: {
            qsizetype previous;
            qsizetype next;
            if (validOnly) {
                previous = t > 0 ? previousValidRow(topVec, t - 1) : -1;
                next = t < n ? nextValidRow(topVec, t) : -1;
            } else {
                previous = t - 1;
                next = t < n ? t : -1;
            }
            // nextValidRow searches the whole top vector, which can be longer than the bases.
            // Without this check the distance below would be chosen against a row that has no
            // base.
            if (next >= n)
                next = -1;
            if (previous < 0)
                r = next;
            else if (next < 0)
                r = previous;
            else
                // The gap runs from the previous interval's base to the next one's top.
                r = (value - bases[previous]) > (tops[next] - value) ? next : previous;
            break;
        }
        default:
            break;
        }
        // Filters out both the -1 for no row and a row beyond the shorter vector, so the returned
        // list has either one usable row or none.
        if (r >= 0 && r < n)
            rows.append(int(r));
        return rows;
    }

    if (rows.size() < 2)
        return rows;
    switch (matchChoice) {
    case FirstMatch:
        return QList<int>{rows.first()};
    case LastMatch:
        return QList<int>{rows.last()};
    // The comparisons are strict, so of several equally thick intervals the first one is kept.
    case ThickestMatch:
    case ThinnestMatch: {
        int best = rows.first();
        double bestThickness = bases[best] - tops[best];
        for (int row : rows) {
            const double thickness = bases[row] - tops[row];
            if (matchChoice == ThickestMatch ? thickness > bestThickness
                                             : thickness < bestThickness) {
                best = row;
                bestThickness = thickness;
            }
        }
        return QList<int>{best};
    }
    default:
        return rows;
    }
}

// Lists the rows whose interval has the given relation to the range between a and b, which may
// come in either order. With intervals 10-20, 14-18 and 20-30 and the range 12 to 25, CrossingTop
// gives row 0, CrossingBase row 2, CrossingEnds both, and Overlapping all three, row 1 coming from
// the last pass.
QList<int> PdmIntervalIndex::findInRange(double a, double b, int relation, bool validOnly) const
{
    CALL_STACK_SCOPE("PdmIntervalIndex::findInRange");
    if (relation < Overlapping || relation > Containing || !ensureLoaded(nullptr))
        return QList<int>();
    const PdmNumericVector *topVec = topVector();
    const PdmNumericVector *baseVec = baseVector();
    const qsizetype n = std::min(topVec->size(), baseVec->size());
    if (n == 0)
        return QList<int>();
    const double *tops = topVec->data().constData();
    const double *bases = baseVec->data().constData();

    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // Rows that contain each end of the range. The first three passes work only on these two
    // lists, since an interval that contains the range or crosses one of its ends must contain
    // that end.
    const QList<int> low = find(lo, FindExact, AllMatches, validOnly);
    const QList<int> high = find(hi, FindExact, AllMatches, validOnly);
    // Every pass may meet a row that an earlier one listed: rows are made unique at the end.
    QVector<int> result;

    // Intervals that contain the whole range.
    if (relation == Containing || relation == Overlapping) {
        // An interval around the whole range has to contain both ends, so one empty list settles
        // the answer.
        if (relation == Containing && (low.isEmpty() || high.isEmpty()))
            return QList<int>();
        for (int row : low) {
            if (high.contains(row))
                result.append(row);
        }
        if (relation == Containing)
            return pdmIndexSortedRows(result);
    }

    // Intervals that start above the range and end inside it.
    if (relation == CrossingTop || relation == CrossingEnds || relation == Overlapping) {
        if (relation == CrossingTop && low.isEmpty() && high.isEmpty())
            return QList<int>();
        // The strict comparisons leave out an interval that starts on lo or merely touches it with
        // its base; an interval that starts on lo and ends inside is picked up by the last pass.
        for (int row : low) {
            if (pdmIndexDefinitelyBelow(tops[row], lo) && pdmIndexDefinitelyAbove(bases[row], lo)
                && pdmIndexDefinitelyBelow(bases[row], hi))
                result.append(row);
        }
        if (relation == CrossingTop)
            return pdmIndexSortedRows(result);
    }

    // Intervals that start inside the range and end below it.
    if (relation == CrossingBase || relation == CrossingEnds || relation == Overlapping) {
        if (relation == CrossingBase && low.isEmpty() && high.isEmpty())
            return QList<int>();
        for (int row : high) {
            if (pdmIndexDefinitelyAbove(bases[row], hi) && pdmIndexDefinitelyAbove(tops[row], lo)
                && pdmIndexDefinitelyBelow(tops[row], hi))
                result.append(row);
        }
        if (relation == CrossingBase || relation == CrossingEnds)
            return pdmIndexSortedRows(result);
    }

    // Intervals wholly inside the range. Every row whose top lies in the range is tested, so an
    // interval nested in one that contains both ends is found too.
    for (qsizetype r = 0; r < n && !pdmIndexDefinitelyAbove(tops[r], hi); ++r) {
        if (pdmIndexDefinitelyBelow(tops[r], lo))
            continue;
        if (validOnly && (!topVec->isValid(r) || !baseVec->isValid(r)))
            continue;
        if (!pdmIndexDefinitelyBelow(bases[r], lo) && !pdmIndexDefinitelyAbove(bases[r], hi))
            result.append(int(r));
    }
    return pdmIndexSortedRows(result);
}

bool PdmIntervalIndex::setMeasureDatum(int kind, bool force)
{
    CALL_STACK_SCOPE("PdmIntervalIndex::setMeasureDatum");
    if (!storeMeasureDatum(kind, force))
        return false;
    emit measureDatumChanged();
    return true;
}

bool PdmIntervalIndex::setUserOffset(double offset, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmIntervalIndex::setUserOffset");
    const bool changed = storeUserOffset(offset, unit);
    emit measureDatumChanged();
    return changed;
}

// Both vectors are tried even if the tops refuse, so after a false result one of them may already
// have the new work unit. Without loaded tops the result is false, unless the unit is already the
// current one.
bool PdmIntervalIndex::setWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmIntervalIndex::setWorkUnit");
    if (unit == workUnit())
        return true;
    PdmNumericVector *tops = topVector();
    PdmNumericVector *bases = baseVector();
    bool ok = tops != nullptr;
    if (tops && !tops->setWorkUnit(unit))
        ok = false;
    if (bases && !bases->setWorkUnit(unit))
        ok = false;
    return ok;
}

void PdmIntervalIndex::indexDataWasChanged()
{
    CALL_STACK_SCOPE("PdmIntervalIndex::indexDataWasChanged");
    setLimits(firstValue(), lastValue(), numValues());
    emit internalIndexDataChanged();
    emit indexDataChanged();
}

// ---------------------------------------------------------------------------------------------
// PdmIndexChangeGuard

PdmIndexChangeGuard::PdmIndexChangeGuard(const PdmSharedIndex &index) : m_index(index)
{
    CALL_STACK_SCOPE("PdmIndexChangeGuard::PdmIndexChangeGuard");
    if (!m_index)
        return;
    switch (m_index->kind()) {
    case PdmIndex::NumericKind:
        if (PdmNumericIndex *numeric = qobject_cast<PdmNumericIndex *>(m_index.data())) {
            if (PdmNumericVector *vector = numeric->currentVector()) {
                vector->beginUpdate();
                m_first = vector;
            }
        }
        break;
    case PdmIndex::SequentialKind:
        if (PdmSequentialIndex *sequential = qobject_cast<PdmSequentialIndex *>(m_index.data())) {
            // A group's block already holds the change back; it is the group's to release.
            if (!sequential->isUpdateBlocked()) {
                sequential->setUpdateBlocked(true);
                m_blockedSequential = true;
            }
        }
        break;
    case PdmIndex::IntervalKind:
        if (PdmIntervalIndex *interval = qobject_cast<PdmIntervalIndex *>(m_index.data())) {
            // currentVector follows the selection, so each slot is selected before its vector is
            // fetched. This moves the caller's selection, which ends on the base slot.
            interval->setCurrentVectorIndex(PdmIntervalIndex::TopSlot);
            if (PdmNumericVector *vector = interval->currentVector()) {
                vector->beginUpdate();
                m_first = vector;
            }
            interval->setCurrentVectorIndex(PdmIntervalIndex::BaseSlot);
            if (PdmNumericVector *vector = interval->currentVector()) {
                vector->beginUpdate();
                m_second = vector;
            }
        }
        break;
    default:
        break;
    }
}

PdmIndexChangeGuard::~PdmIndexChangeGuard()
{
    CALL_STACK_SCOPE("PdmIndexChangeGuard::~PdmIndexChangeGuard");
    if (!m_index)
        return;
    switch (m_index->kind()) {
    case PdmIndex::NumericKind:
        if (m_first)
            m_first->endUpdate(false);
        break;
    case PdmIndex::SequentialKind:
        // flushPendingChange both lifts the block and sends the signals if the count changed
        // meanwhile; without a change it is silent.
        if (m_blockedSequential) {
            if (PdmSequentialIndex *sequential = qobject_cast<PdmSequentialIndex *>(m_index.data()))
                sequential->flushPendingChange();
        }
        break;
    case PdmIndex::IntervalKind:
        if (PdmIntervalIndex *interval = qobject_cast<PdmIntervalIndex *>(m_index.data())) {
            // Only the blocks this guard opened; the base vector stays selected afterwards.
            interval->setCurrentVectorIndex(PdmIntervalIndex::TopSlot);
            if (m_first)
                m_first->endUpdate(false);
            interval->setCurrentVectorIndex(PdmIntervalIndex::BaseSlot);
            if (m_second)
                m_second->endUpdate(false);
        }
        break;
    default:
        break;
    }
    // Released last, because the remembered vectors belong to data that the index refers to and
    // endUpdate needs them alive.
    m_index.reset();
}

// ---------------------------------------------------------------------------------------------
// Registry steps for undo

bool PdmIndexRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmIndexRemoveFromRegistry");
    if (!dataManager || !index)
        return false;
    switch (index->kind()) {
    case PdmIndex::NumericKind: {
        const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index);
        if (!numeric)
            return false;
        if (const PdmSharedNumericData carrier = numeric->dataHandle().loadedObject())
            dataManager->removeObject(PdmSharedBaseObject(carrier));
        break;
    }
    case PdmIndex::SequentialKind:
        if (!pdmCast<PdmSequentialIndex>(index))
            return false;
        break;
    case PdmIndex::IntervalKind: {
        const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index);
        if (!interval)
            return false;
        if (const PdmSharedNumericData tops = interval->topsHandle().loadedObject())
            dataManager->removeObject(PdmSharedBaseObject(tops));
        if (const PdmSharedNumericData bases = interval->basesHandle().loadedObject())
            dataManager->removeObject(PdmSharedBaseObject(bases));
        break;
    }
    default:
        return false;
    }
    // Gives the semantic's count back while the index is out of the registry. The index keeps the
    // semantic itself, so PdmIndexResurrectInRegistry can count it again.
    index->releaseSemanticReference();
    return dataManager->removeObjectFromMap(PdmSharedObject(index));
}

// The counterpart of PdmIndexRemoveFromRegistry: the loaded carriers return first, then the
// semantic reference, then the index. A null argument, an unknown kind or a failed cast ends it
// before anything is put back.
void PdmIndexResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedIndex &index,
                                 bool asNew)
{
    CALL_STACK_SCOPE("PdmIndexResurrectInRegistry");
    if (!dataManager || !index)
        return;
    // A caller's asNew is kept; otherwise an index whose row was deleted is treated as new as
    // well. This is settled first because the carriers must come back in the same way as the
    // index.
    if (!asNew)
        asNew = dataManager->rowDeleted(*index);
    switch (index->kind()) {
    case PdmIndex::NumericKind: {
        const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index);
        if (!numeric)
            return;
        if (const PdmSharedNumericData carrier = numeric->dataHandle().loadedObject())
            dataManager->resurrectObject(PdmSharedBaseObject(carrier), asNew);
        // Objects that return as new also drop the handle's bridge, after the carrier has been put
        // back. A carrier that was not loaded is not resurrected, but its handle still forgets the
        // bridge.
        if (asNew)
            numeric->dataHandle().forgetBridge();
        break;
    }
    case PdmIndex::SequentialKind:
        if (!pdmCast<PdmSequentialIndex>(index))
            return;
        break;
    case PdmIndex::IntervalKind: {
        const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index);
        if (!interval)
            return;
        if (const PdmSharedNumericData tops = interval->topsHandle().loadedObject())
            dataManager->resurrectObject(PdmSharedBaseObject(tops), asNew);
        if (const PdmSharedNumericData bases = interval->basesHandle().loadedObject())
            dataManager->resurrectObject(PdmSharedBaseObject(bases), asNew);
        if (asNew) {
            interval->topsHandle().forgetBridge();
            interval->basesHandle().forgetBridge();
        }
        break;
    }
    default:
        return;
    }
    // Does nothing if the reference is still held, so a resurrect without a preceding removal does
    // not count the semantic twice.
    index->retainSemanticReference();
    dataManager->returnObjectToMap(PdmSharedObject(index), asNew);
}
