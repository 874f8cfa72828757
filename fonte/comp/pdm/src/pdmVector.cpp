/*
 * Holds a vector of samples with an optional NA value and a validity flag for each sample, and
 * tells listeners when either samples or flags change. The public edits call a raw primitive that
 * changes the state and then report, so the primitives themselves stay silent. The numeric vector
 * redefines these primitives to keep minimum and maximum in step, widening them where that is
 * enough and passing over all samples only when a limit may have gone. Update blocks nest: signals
 * and limit passes owed inside a block are settled when it closes. The interfaces at the end
 * forward to a current vector and mostly give neutral answers when there is none.
 */
#include "pdmVector.h"

#include "callStack.h"
#include "pdmVectorLimits.h"

#include <algorithm>
#include <limits>

namespace {

// Doubles as the "no value" marker: the minimum starts at this value and the maximum at its
// negative. A vector without usable samples therefore has min > max, and the first usable sample
// replaces both.
constexpr double pdmVectorLargest = std::numeric_limits<double>::max();

} // namespace

// ---------------------------------------------------------------------------------------------
// PdmVectorBase

PdmVectorBase::PdmVectorBase(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("PdmVectorBase::PdmVectorBase");
}

PdmVectorBase::~PdmVectorBase()
{
    CALL_STACK_SCOPE("PdmVectorBase::~PdmVectorBase");
}

// Blocks nest, and each call needs its own endUpdate; only the end that brings the depth from 1 to
// 0 settles what is owed.
void PdmVectorBase::beginUpdate()
{
    CALL_STACK_SCOPE("PdmVectorBase::beginUpdate");
    ++m_updateDepth;
}

// With force, the whole nest closes at once: at depth 3 a forced end sets the depth to 0 and sends
// the signals. The two ends still to come then find depth 0 and return without effect.
void PdmVectorBase::endUpdate(bool force)
{
    CALL_STACK_SCOPE("PdmVectorBase::endUpdate");
    if (m_updateDepth == 0)
        return;
    const int before = m_updateDepth--;
    if (before != 1 && !force)
        return;
    // The block is closed before the owed signals go out, so that a slot that edits the vector
    // again is reported normally instead of being folded into flags that are then dropped.
    const quint32 owed = m_pendingFlags;
    m_pendingFlags = 0;
    m_updateDepth = 0;
    // However many edits the block held, at most one signal of each kind goes out, data before
    // validity.
    if (owed & DataPending)
        emit dataChanged();
    if (owed & ValidityPending)
        emit invalidDataChanged();
}

// ---------------------------------------------------------------------------------------------
// PdmVector<T>

template <class T>
PdmVector<T>::PdmVector(bool hasNa, const T &naValue, QObject *parent)
    : PdmVectorBase(parent), m_hasNa(hasNa), m_naValue(naValue)
{
    CALL_STACK_SCOPE("PdmVector::PdmVector");
}

template <class T>
PdmVector<T>::PdmVector(const QVector<T> &values, bool hasNa, const T &naValue, QObject *parent)
    : PdmVectorBase(parent), m_values(values), m_hasNa(hasNa),
      m_naValue(naValue)
{
    CALL_STACK_SCOPE("PdmVector::PdmVector");
}

// Samples, NA and flags are copied, but the base is built afresh from the parent alone. An open
// update block and its owed signals stay with the source.
template <class T>
PdmVector<T>::PdmVector(const PdmVector<T> &other, QObject *parent)
    : PdmVectorBase(parent), m_values(other.m_values), m_hasNa(other.m_hasNa),
      m_naValue(other.m_naValue), m_invalid(other.m_invalid),
      m_invalidCount(other.m_invalidCount)
{
    CALL_STACK_SCOPE("PdmVector::PdmVector");
}

template <class T>
PdmVector<T>::~PdmVector()
{
    CALL_STACK_SCOPE("PdmVector::~PdmVector");
}

template <class T>
PdmVector<T> &PdmVector<T>::operator=(const PdmVector<T> &other)
{
    CALL_STACK_SCOPE("PdmVector::operator=");
    if (this != &other)
        assign(other);
    return *this;
}

// Copies the state without reporting, so that a derived assign can finish its own members first.
// The result says whether either side had invalid samples; it has to be worked out before
// m_invalidCount is overwritten.
template <class T>
bool PdmVector<T>::assignContents(const PdmVector<T> &other)
{
    CALL_STACK_SCOPE("PdmVector::assignContents");
    const bool anyInvalid = m_invalidCount != 0 || other.m_invalidCount != 0;
    m_values = other.m_values;
    m_hasNa = other.m_hasNa;
    m_naValue = other.m_naValue;
    m_invalid = other.m_invalid;
    m_invalidCount = other.m_invalidCount;
    return anyInvalid;
}

template <class T>
void PdmVector<T>::assign(const PdmVector<T> &other)
{
    CALL_STACK_SCOPE("PdmVector::assign");
    const bool anyInvalid = assignContents(other);
    reportData();
    if (anyInvalid)
        reportValidity();
}

// No signal goes out from here, even though the set of samples that count as NA may change.
template <class T>
void PdmVector<T>::setNaValue(bool hasNa, const T &naValue)
{
    CALL_STACK_SCOPE("PdmVector::setNaValue");
    if (hasNa != m_hasNa || !(naValue == m_naValue))
        rawSetNaValue(hasNa, naValue);
}

// The new samples all start valid, since rawSetData drops the flags. Whether there were any must
// therefore be read before that call.
template <class T>
void PdmVector<T>::setData(const QVector<T> &values)
{
    CALL_STACK_SCOPE("PdmVector::setData");
    const bool hadInvalid = m_invalidCount != 0;
    rawSetData(values);
    reportData();
    if (hadInvalid)
        reportValidity();
}

// Validity is not reported: the new sample is valid and no earlier flag changes its place.
template <class T>
void PdmVector<T>::append(const T &value)
{
    rawAppend(value);
    reportData();
}

// Flags behind the insertion point shift with their samples, so validity is reported only if a set
// flag was among them. A count of zero or less changes nothing and sends no signal.
template <class T>
void PdmVector<T>::insert(qsizetype index, qsizetype count, const T &value)
{
    CALL_STACK_SCOPE("PdmVector::insert");
    if (count <= 0)
        return;
    const bool flagsMoved = rawInsert(index, count, value);
    reportData();
    if (flagsMoved)
        reportValidity();
}

template <class T>
void PdmVector<T>::insert(qsizetype index, const T &value)
{
    CALL_STACK_SCOPE("PdmVector::insert");
    insert(index, 1, value);
}

template <class T>
void PdmVector<T>::remove(qsizetype index, qsizetype count)
{
    CALL_STACK_SCOPE("PdmVector::remove");
    if (count <= 0)
        return;
    const bool flagsChanged = rawRemove(index, count);
    reportData();
    if (flagsChanged)
        reportValidity();
}

// The validity flag stays with the position: a new value put over an invalid sample is still
// invalid until setValid is called.
template <class T>
void PdmVector<T>::replace(qsizetype index, const T &value)
{
    rawReplace(index, value);
    reportData();
}

// Here "to" is the final index of the sample: with a b c d, move(0, 2) gives b c a d and move(2,
// 0) gives c a b d. Both indices must exist, as they are not checked. Limits need no update
// because the same samples remain.
template <class T>
void PdmVector<T>::move(qsizetype from, qsizetype to)
{
    CALL_STACK_SCOPE("PdmVector::move");
    if (from == to)
        return;
    T *values = m_values.data();
    if (from < to)
        std::rotate(values + from, values + from + 1, values + to + 1);
    else
        std::rotate(values + to, values + from, values + from + 1);

    // The flags travel with the values; validity is reported only when a flag changed place.
    bool flagsMoved = false;
    if (m_invalidCount != 0) {
        // Saved first, because the shift below overwrites this position.
        const bool moving = m_invalid.testBit(from);
        if (from < to) {
            for (qsizetype i = from; i < to; ++i) {
                const bool next = m_invalid.testBit(i + 1);
                if (next != m_invalid.testBit(i)) {
                    m_invalid.setBit(i, next);
                    flagsMoved = true;
                }
            }
        } else {
            for (qsizetype i = from; i > to; --i) {
                const bool previous = m_invalid.testBit(i - 1);
                if (previous != m_invalid.testBit(i)) {
                    m_invalid.setBit(i, previous);
                    flagsMoved = true;
                }
            }
        }
        // The shift has filled the positions from "from" up to the neighbour of "to", so "to"
        // still holds its old flag here. With flags 1 0 0, move(0, 2) first gives 0 0 0 and this
        // step then gives 0 0 1.
        if (moving != m_invalid.testBit(to)) {
            m_invalid.setBit(to, moving);
            flagsMoved = true;
        }
    }
    reportData();
    if (flagsMoved)
        reportValidity();
}

template <class T>
void PdmVector<T>::setNa(qsizetype index)
{
    // A copy: rawReplace must not read through a reference to a member it may change.
    const T na = m_naValue;
    replace(index, na);
}

// Only validity is reported, since the stored value is untouched and comes back into use when the
// sample is made valid again.
template <class T>
void PdmVector<T>::setValid(qsizetype index, bool valid)
{
    if (isValid(index) == valid)
        return;
    rawSetValid(index, valid);
    reportValidity();
}

template <class T>
void PdmVector<T>::clear()
{
    CALL_STACK_SCOPE("PdmVector::clear");
    if (m_values.isEmpty())
        return;
    // Read before rawClear, which sets the count to zero.
    const bool hadInvalid = m_invalidCount != 0;
    rawClear();
    reportData();
    if (hadInvalid)
        reportValidity();
}

template <class T>
void PdmVector<T>::rawSetNaValue(bool hasNa, const T &naValue)
{
    CALL_STACK_SCOPE("PdmVector::rawSetNaValue");
    m_hasNa = hasNa;
    m_naValue = naValue;
}

// The qualified call runs only the clearing of this class; a derived class brings its own state up
// to date after this returns.
template <class T>
void PdmVector<T>::rawSetData(const QVector<T> &values)
{
    CALL_STACK_SCOPE("PdmVector::rawSetData");
    PdmVector<T>::rawClear();
    m_values = values;
}

// The flag array exists only while some sample is invalid, and then has one bit per sample.
// Growing it adds a cleared bit, so the new sample is valid.
template <class T>
void PdmVector<T>::rawAppend(const T &value)
{
    m_values.append(value);
    if (m_invalidCount != 0)
        m_invalid.resize(m_values.size());
}

// Returns whether a set flag was shifted. With four samples and flag 2 set, inserting two at index
// 1 moves the flag to 4 and clears flags 1 and 2.
template <class T>
bool PdmVector<T>::rawInsert(qsizetype index, qsizetype count, const T &value)
{
    CALL_STACK_SCOPE("PdmVector::rawInsert");
    if (count <= 0)
        return false;
    m_values.insert(index, count, value);
    if (m_invalidCount == 0)
        return false;
    const qsizetype newSize = m_values.size();
    m_invalid.resize(newSize);
    bool flagsMoved = false;
    // Runs from the end backwards so that each bit is read before it is overwritten.
    for (qsizetype i = newSize - 1; i >= index + count; --i) {
        const bool bit = m_invalid.testBit(i - count);
        m_invalid.setBit(i, bit);
        flagsMoved = flagsMoved || bit;
    }
    for (qsizetype i = index; i < index + count; ++i)
        m_invalid.clearBit(i);
    return flagsMoved;
}

// Returns whether a set flag was removed or shifted. With five samples and flags 1 and 4 set,
// removing two at index 1 lowers the count to 1 and moves flag 4 to 2.
template <class T>
bool PdmVector<T>::rawRemove(qsizetype index, qsizetype count)
{
    CALL_STACK_SCOPE("PdmVector::rawRemove");
    if (count <= 0)
        return false;
    if (m_invalidCount == 0) {
        m_values.remove(index, count);
        return false;
    }
    bool flagsChanged = false;
    // Removed flags are counted while the bits still stand at their old positions.
    for (qsizetype i = index; i < index + count; ++i) {
        if (m_invalid.testBit(i)) {
            --m_invalidCount;
            flagsChanged = true;
        }
    }
    m_values.remove(index, count);
    // With the last invalid sample gone, the array is dropped, which restores the rule that no
    // invalid samples means no flag array.
    if (m_invalidCount == 0) {
        m_invalid.clear();
        return flagsChanged;
    }
    const qsizetype oldSize = m_invalid.size();
    // Runs forwards, so each bit is read from a position not yet overwritten; the surplus tail is
    // cut off afterwards.
    for (qsizetype a = index; a < oldSize - count; ++a) {
        const bool bit = m_invalid.testBit(a + count);
        m_invalid.setBit(a, bit);
        flagsChanged = flagsChanged || bit;
    }
    m_invalid.resize(oldSize - count);
    return flagsChanged;
}

template <class T>
void PdmVector<T>::rawReplace(qsizetype index, const T &value)
{
    m_values[index] = value;
}

// Keeps count and array together: the first invalid sample creates the array at full size, and
// making the last one valid frees it. In between, only one bit changes.
template <class T>
void PdmVector<T>::rawSetValid(qsizetype index, bool valid)
{
    // Guarded here as well: a caller of the primitive that skipped the test of setValid would
    // otherwise break the count.
    if (isValid(index) == valid)
        return;
    if (valid) {
        if (--m_invalidCount == 0)
            m_invalid.clear();
        else
            m_invalid.clearBit(index);
    } else {
        if (m_invalidCount++ == 0)
            m_invalid.resize(m_values.size());
        m_invalid.setBit(index);
    }
}

template <class T>
void PdmVector<T>::rawClear()
{
    CALL_STACK_SCOPE("PdmVector::rawClear");
    m_values.clear();
    m_invalid.clear();
    m_invalidCount = 0;
}

template <class T>
void PdmVector<T>::updateHook()
{
    CALL_STACK_SCOPE("PdmVector::updateHook");
}

// The template bodies are in this source file, so another element type can be linked only if it is
// instantiated here too.
template class PdmVector<double>;
template class PdmVector<QString>;

// ---------------------------------------------------------------------------------------------
// PdmNumericVector

PdmNumericVector::PdmNumericVector(bool hasNa, double naValue, QObject *parent)
    : PdmVector<double>(hasNa, naValue, parent), m_min(pdmVectorLargest), m_max(-pdmVectorLargest)
{
    CALL_STACK_SCOPE("PdmNumericVector::PdmNumericVector");
    updateLimits();
}

// The pass over the samples is put off: the limits are marked unknown unless the vector is empty,
// in which case the starting markers are already right.
PdmNumericVector::PdmNumericVector(const QVector<double> &values, bool hasNa, double naValue,
                                   QObject *parent)
    : PdmVector<double>(values, hasNa, naValue, parent), m_min(pdmVectorLargest),
      m_max(-pdmVectorLargest), m_limitsUnknown(!m_values.isEmpty())
{
    CALL_STACK_SCOPE("PdmNumericVector::PdmNumericVector");
}

// The copy gets no parent. Unknown limits are copied as unknown, so copying does not force a pass.
PdmNumericVector::PdmNumericVector(const PdmNumericVector &other)
    : PdmVector<double>(other, nullptr), m_min(other.m_min), m_max(other.m_max),
      m_limitsUnknown(other.m_limitsUnknown), m_unit(other.m_unit), m_workUnit(other.m_workUnit), m_toWork(other.m_toWork),
      m_fromWork(other.m_fromWork)
{
    CALL_STACK_SCOPE("PdmNumericVector::PdmNumericVector");
    // Limits that wait for the end of the source's update block would never be redone here.
    if (other.m_pendingFlags & LimitsStale)
        updateLimits();
}

PdmNumericVector::~PdmNumericVector()
{
    CALL_STACK_SCOPE("PdmNumericVector::~PdmNumericVector");
}

PdmNumericVector &PdmNumericVector::operator=(const PdmNumericVector &other)
{
    CALL_STACK_SCOPE("PdmNumericVector::operator=");
    if (this != &other)
        assign(other);
    return *this;
}

// Accepts a plain vector of doubles as well. Such a source has no units or limits, so this vector
// keeps its own units and updates its limits from the new samples.
void PdmNumericVector::assign(const PdmVector<double> &other)
{
    CALL_STACK_SCOPE("PdmNumericVector::assign");
    // Everything is taken before anything is reported, so that slots see the new limits.
    const bool anyInvalid = assignContents(other);
    const PdmNumericVector *numeric = dynamic_cast<const PdmNumericVector *>(&other);
    if (numeric) {
        m_min = numeric->m_min;
        m_max = numeric->m_max;
        m_limitsUnknown = numeric->m_limitsUnknown;
        m_unit = numeric->m_unit;
        m_workUnit = numeric->m_workUnit;
        m_toWork = numeric->m_toWork;
        m_fromWork = numeric->m_fromWork;
    }
    if (!numeric || (numeric->m_pendingFlags & LimitsStale))
        updateLimits();
    reportData();
    if (anyInvalid)
        reportValidity();
}

// Stale limits must be renewed before the base sends its signals, because slots may read them and
// the base then clears all pending flags.
void PdmNumericVector::endUpdate(bool force)
{
    CALL_STACK_SCOPE("PdmNumericVector::endUpdate");
    if ((m_updateDepth == 1 || force) && (m_pendingFlags & LimitsStale)) {
        const int depth = m_updateDepth;
        // updateLimits only sets a flag while a block is open, so the depth is zero for the length
        // of this call and restored for the base to close.
        m_updateDepth = 0;
        updateLimits();
        m_updateDepth = depth;
    }
    PdmVector<double>::endUpdate(force);
}

// With limits 2 to 9, changing the NA from 5 to -999 needs no pass: samples equal to 5 come back
// but lie inside. Going from -999 to 5 does need one, since samples of -999 now count and those of
// 5 no longer do.
void PdmNumericVector::rawSetNaValue(bool hasNa, const double &naValue)
{
    CALL_STACK_SCOPE("PdmNumericVector::rawSetNaValue");
    // Known limits stay when the values the old NA left out lie within them and the new NA lies
    // outside them (no usable value equals it): no pass over the values. A working copy's index
    // takes the largest double as its NA this way.
    const bool known = !m_limitsUnknown && !(m_pendingFlags & LimitsStale);
    const bool oldInside = !m_hasNa || (m_naValue >= m_min && m_naValue <= m_max);
    const bool newOutside = !hasNa || naValue < m_min || naValue > m_max;
    PdmVector<double>::rawSetNaValue(hasNa, naValue);
    if (!(known && oldInside && newOutside))
        updateLimits();
}

void PdmNumericVector::rawSetData(const QVector<double> &values)
{
    CALL_STACK_SCOPE("PdmNumericVector::rawSetData");
    PdmVector<double>::rawSetData(values);
    updateLimits();
}

// A new sample can only widen the range, so no pass is needed; an NA sample leaves the limits
// alone.
void PdmNumericVector::rawAppend(const double &value)
{
    const double v = value;
    PdmVector<double>::rawAppend(v);
    if (!(m_hasNa && v == m_naValue))
        widenLimits(v);
}

bool PdmNumericVector::rawInsert(qsizetype index, qsizetype count, const double &value)
{
    CALL_STACK_SCOPE("PdmNumericVector::rawInsert");
    // Copied first, because the reference may point into this vector, whose storage the insertion
    // can move.
    const double v = value;
    const bool flagsMoved = PdmVector<double>::rawInsert(index, count, v);
    if (count > 0 && !(m_hasNa && v == m_naValue))
        widenLimits(v);
    return flagsMoved;
}

bool PdmNumericVector::rawRemove(qsizetype index, qsizetype count)
{
    CALL_STACK_SCOPE("PdmNumericVector::rawRemove");
    // Tested before the removal, while values and flags are still in place. Only a removed limit
    // can narrow the range; with samples 1, 5, 9, taking out 5 leaves 1 to 9 as it was.
    bool limitRemoved = false;
    const double *values = m_values.constData();
    for (qsizetype i = index; i < index + count && !limitRemoved; ++i)
        limitRemoved = isValid(i) && isLimit(values[i]);
    const bool flagsChanged = PdmVector<double>::rawRemove(index, count);
    if (limitRemoved)
        updateLimits();
    return flagsChanged;
}

void PdmNumericVector::rawReplace(qsizetype index, const double &value)
{
    const double v = value;
    // Both values are copied before the write, as the old one is needed afterwards to decide
    // whether a limit was lost.
    const double old = m_values.at(index);
    PdmVector<double>::rawReplace(index, v);
    // An invalid sample takes no part in the limits, so changing its value cannot affect them.
    if (!isValid(index))
        return;
    // A limit replaced: the pass over the values waits for the first ask of the limits (a cell
    // edited over and over would pass over the whole vector each time).
    if (isLimit(old))
        m_limitsUnknown = true;
    else if (!(m_hasNa && v == m_naValue))
        widenLimits(v);
}

// The two directions differ in cost: a sample made valid again can only widen the range, while one
// made invalid needs a new pass if it was a limit.
void PdmNumericVector::rawSetValid(qsizetype index, bool valid)
{
    if (isValid(index) == valid)
        return;
    PdmVector<double>::rawSetValid(index, valid);
    const double v = m_values.at(index);
    if (valid) {
        if (!(m_hasNa && v == m_naValue))
            widenLimits(v);
    } else if (isLimit(v)) {
        updateLimits();
    }
}

void PdmNumericVector::rawClear()
{
    CALL_STACK_SCOPE("PdmNumericVector::rawClear");
    PdmVector<double>::rawClear();
    // No samples: the limits are known without a pass, inside a block as well.
    resetLimits();
}

// The samples are not converted; only their unit is changed. The work unit and both converters are
// dropped because they were built from the former unit.
void PdmNumericVector::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmNumericVector::setUnit");
    // Units of one database handle always carry one symbol, so the symbol test covers both.
    if (unit.symbol() == m_unit.symbol())
        return;
    m_unit = unit;
    m_workUnit = Unit();
    m_toWork = UnitConverter();
    m_fromWork = UnitConverter();
}

// Returns whether values can be shown in the unit. A unit that cannot be converted is still
// remembered, so asking for it again returns false without building the converters a second time.
bool PdmNumericVector::setWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmNumericVector::setWorkUnit");
    if (unit != m_workUnit) {
        m_workUnit = unit;
        if (unit == m_unit) {
            m_toWork = UnitConverter();
            m_fromWork = UnitConverter();
            return true;
        }
        m_toWork = UnitConverter(m_unit, unit);
        m_fromWork = UnitConverter(unit, m_unit);
        return m_toWork.isValid();
    }
    return unit == m_unit || m_toWork.isValid();
}

// An NA of -999 in metres stays -999 when working in feet, instead of becoming about -3277.6, so
// it can still be recognised.
double PdmNumericVector::toWorkUnit(double x) const
{
    // NA and the no-value markers keep their meaning in every unit.
    if ((m_hasNa && x == m_naValue) || x == pdmVectorLargest || x == -pdmVectorLargest)
        return x;
    return m_toWork.convert(x);
}

// The NA is compared unconverted because toWorkUnit passes it through unconverted; this lets it
// survive the way there and back.
double PdmNumericVector::fromWorkUnit(double x) const
{
    if ((m_hasNa && x == m_naValue) || x == pdmVectorLargest || x == -pdmVectorLargest)
        return x;
    return m_fromWork.convert(x);
}

Unit PdmNumericVector::unit() const
{
    CALL_STACK_SCOPE("PdmNumericVector::unit");
    return m_unit;
}

// Without a valid conversion the vector's own unit is given, even if setWorkUnit was last called
// with another one.
Unit PdmNumericVector::workUnit() const
{
    CALL_STACK_SCOPE("PdmNumericVector::workUnit");
    return m_toWork.isValid() ? m_toWork.toUnit() : m_unit;
}

// Ascending order, with equal neighbours allowed; NA and invalid samples are skipped. 1, NA, 3, 3
// is sorted and 1, 4, 2 is not. An empty vector, or one with a single usable sample, is sorted.
bool PdmNumericVector::isSorted() const
{
    CALL_STACK_SCOPE("PdmNumericVector::isSorted");
    const double *values = m_values.constData();
    const qsizetype n = m_values.size();
    const bool skipNa = m_hasNa;
    const double na = m_naValue;
    bool havePrevious = false;
    double previous = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const double current = values[i];
        if ((skipNa && current == na) || !isValid(i))
            continue;
        // A step down within the tolerance of isAlmostEqual is accepted, so rounding noise does
        // not make a vector unsorted.
        if (havePrevious && previous > current && !isAlmostEqual(previous, current))
            return false;
        previous = current;
        havePrevious = true;
    }
    return true;
}

void PdmNumericVector::resetLimits()
{
    CALL_STACK_SCOPE("PdmNumericVector::resetLimits");
    m_min = pdmVectorLargest;
    m_max = -pdmVectorLargest;
    m_limitsUnknown = false;
}

// Inside a block only the flag is set, so many edits there share the one pass made by endUpdate.
void PdmNumericVector::updateLimits()
{
    CALL_STACK_SCOPE("PdmNumericVector::updateLimits");
    if (m_updateDepth != 0) {
        m_pendingFlags |= LimitsStale;
        return;
    }
    m_pendingFlags &= ~quint32(LimitsStale);
    passLimits();
}

// Goes straight to passLimits, so it works inside an open block too and leaves the pending flags
// as they are.
void PdmNumericVector::findLimits() const
{
    CALL_STACK_SCOPE("PdmNumericVector::findLimits");
    // What the vector holds does not change: only when its limits are known.
    const_cast<PdmNumericVector *>(this)->passLimits();
}

void PdmNumericVector::passLimits()
{
    CALL_STACK_SCOPE("PdmNumericVector::passLimits");
    m_limitsUnknown = false;
    double lo = pdmVectorLargest;
    double hi = -pdmVectorLargest;
    const double *values = m_values.constData();
    const qsizetype n = m_values.size();
    // The cheapest pass that fits is chosen: all samples, all but the NA, or only the
    // flagged-valid ones. The last reads the flag array, which exists only when the invalid count
    // is not zero.
    if (m_invalidCount == 0 && !m_hasNa) {
        pdmVectorLimitsOfAll(values, n, &lo, &hi);
    } else if (m_invalidCount == 0) {
        pdmVectorLimitsWithout(values, n, m_naValue, &lo, &hi);
    } else {
        pdmVectorLimitsOfValid(values, n, m_hasNa, m_naValue, reinterpret_cast<const unsigned char *>(m_invalid.bits()),
                               m_invalid.size(), &lo, &hi);
    }
    m_min = lo;
    m_max = hi;
}

// Lends out the storage so that it can be refilled without a new allocation. A size other than
// count returns an empty vector and leaves the samples alone. Otherwise m_values is empty from
// here on while flags and limits remain, so the caller has to set new data before the vector is
// used again.
QVector<double> PdmNumericVector::takeDataForRewrite(qsizetype count)
{
    CALL_STACK_SCOPE("PdmNumericVector::takeDataForRewrite");
    QVector<double> values;
    if (m_values.size() != count)
        return values;
    values.swap(m_values);
    // Shared (an undo record keeps it, say): writing into it would copy it first.
    if (!values.isDetached())
        values = QVector<double>();
    return values;
}

// For callers that already know the limits: min and max are stored as given, without a pass. If
// any bit of invalid is set, the array must have one bit per sample, as its size is not checked.
void PdmNumericVector::setDataAndLimits(const QVector<double> &values, const QBitArray &invalid, double min,
                                        double max)
{
    CALL_STACK_SCOPE("PdmNumericVector::setDataAndLimits");
    const bool hadInvalid = m_invalidCount != 0;
    // The base version is called by name, since the numeric one would start the pass this method
    // avoids.
    PdmVector<double>::rawSetData(values);
    const qsizetype count = invalid.count(true);
    // An array without set bits is not kept, in line with the rule that flags are stored only when
    // some sample is invalid.
    if (count != 0) {
        m_invalid = invalid;
        m_invalidCount = count;
    }
    m_min = min;
    m_max = max;
    m_limitsUnknown = false;
    // Stops a block that is still open from computing the limits again at its end.
    m_pendingFlags &= ~quint32(LimitsStale);
    reportData();
    if (hadInvalid || count != 0)
        reportValidity();
}

// ---------------------------------------------------------------------------------------------
// PdmVectorChangeGuard

PdmVectorChangeGuard::PdmVectorChangeGuard(PdmVectorBase *vector) : m_vector(vector)
{
    CALL_STACK_SCOPE("PdmVectorChangeGuard::PdmVectorChangeGuard");
}

PdmVectorChangeGuard::~PdmVectorChangeGuard()
{
    CALL_STACK_SCOPE("PdmVectorChangeGuard::~PdmVectorChangeGuard");
    if (m_vector)
        m_vector->endUpdate(false);
}

// ---------------------------------------------------------------------------------------------
// Numeric interfaces

bool PdmNumericVectorInterface::setWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmNumericVectorInterface::setWorkUnit");
    return m_current && m_current->setWorkUnit(unit);
}

// Needs a current vector, as there is no null test here, unlike in the conversions below.
double PdmNumericVectorInterface::workValue(qsizetype index) const
{
    return m_current->toWorkUnit(m_current->value(index));
}

// Without a vector, min and max return the same markers as an empty one, so min > max covers both
// cases.
double PdmNumericVectorInterface::min() const
{
    return m_current ? m_current->min() : pdmVectorLargest;
}

double PdmNumericVectorInterface::max() const
{
    return m_current ? m_current->max() : -pdmVectorLargest;
}

Unit PdmNumericVectorInterface::unit() const
{
    CALL_STACK_SCOPE("PdmNumericVectorInterface::unit");
    return m_current ? m_current->unit() : Unit();
}

Unit PdmNumericVectorInterface::workUnit() const
{
    CALL_STACK_SCOPE("PdmNumericVectorInterface::workUnit");
    return m_current ? m_current->workUnit() : Unit();
}

// No vector counts as sorted, just as an empty one does.
bool PdmNumericVectorInterface::isSorted() const
{
    CALL_STACK_SCOPE("PdmNumericVectorInterface::isSorted");
    return !m_current || m_current->isSorted();
}

// Without a vector there is no unit to convert from, so the value comes back unchanged.
double PdmNumericVectorInterface::toWorkUnit(double x) const
{
    return m_current ? m_current->toWorkUnit(x) : x;
}

double PdmNumericVectorInterface::fromWorkUnit(double x) const
{
    return m_current ? m_current->fromWorkUnit(x) : x;
}

double PdmConstNumericVectorInterface::min() const
{
    return m_current ? m_current->min() : pdmVectorLargest;
}

double PdmConstNumericVectorInterface::max() const
{
    return m_current ? m_current->max() : -pdmVectorLargest;
}

Unit PdmConstNumericVectorInterface::unit() const
{
    CALL_STACK_SCOPE("PdmConstNumericVectorInterface::unit");
    return m_current ? m_current->unit() : Unit();
}

Unit PdmConstNumericVectorInterface::workUnit() const
{
    CALL_STACK_SCOPE("PdmConstNumericVectorInterface::workUnit");
    return m_current ? m_current->workUnit() : Unit();
}

bool PdmConstNumericVectorInterface::isSorted() const
{
    CALL_STACK_SCOPE("PdmConstNumericVectorInterface::isSorted");
    return !m_current || m_current->isSorted();
}

// As in the non-const interface, a current vector must be set before this is called.
double PdmConstNumericVectorInterface::workValue(qsizetype index) const
{
    return m_current->toWorkUnit(m_current->value(index));
}

double PdmConstNumericVectorInterface::toWorkUnit(double x) const
{
    return m_current ? m_current->toWorkUnit(x) : x;
}
