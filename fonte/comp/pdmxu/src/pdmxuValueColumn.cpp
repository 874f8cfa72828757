/*
 * Presents a curve dimension or an index as a column of rows whose values are converted to a work
 * unit and, for an index, moved to a work datum each time they are read. A successful setCurve or
 * setIndex has to come first, and each of them puts the work unit and datum back to the column's
 * own. The settings are plain members that value consults on every call, so a change takes effect
 * at the next read. setWorkDatum stores its datum without testing it; datumShiftAvailable tells
 * whether a shift can be had.
 */
#include "pdmxuValueColumn.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"

#include <cmath>
#include <limits>

PdmxuValueColumn::PdmxuValueColumn()
{
    CALL_STACK_SCOPE("PdmxuValueColumn::PdmxuValueColumn");
}

PdmxuValueColumn::~PdmxuValueColumn()
{
    CALL_STACK_SCOPE("PdmxuValueColumn::~PdmxuValueColumn");
}

// Clears the old column first, so that after a false result isValid is false and rowCount is 0.
// For a curve with several dimensions the number must lie in range; a plain numeric curve is
// always stored as dimension 0.
bool PdmxuValueColumn::setCurve(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmxuValueColumn::setCurve");
    m_curve.reset();
    m_index.reset();
    m_vector = nullptr;
    if (!curve || !curve->loadData())
        return false;
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve)) {
        const PdmSharedNumericData data = numeric->dataHandle().data();
        m_vector = data ? data->vector() : nullptr;
        m_unit = numeric->unit();
        m_dimension = 0;
    } else if (const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
        if (dimension < 0 || dimension >= multiple->dimensions())
            return false;
        const PdmSharedNumericData data = multiple->dataHandle(dimension).data();
        m_vector = data ? data->vector() : nullptr;
        m_unit = multiple->unit(dimension);
        m_dimension = dimension;
    }
    // Catches both a curve of another kind, for which neither branch ran, and a curve whose data
    // gave no vector.
    if (!m_vector)
        return false;
    m_curve = curve;
    m_workUnit = m_unit;
    m_measureDatum = PdmDepthVisualizationMode::SeaLevel;
    m_workDatum = -1;
    return true;
}

// Accepts a numeric or an interval index. Only dimension 1 selects the base of an interval; 0, 2
// or -1 all select the top and are recorded as 0.
bool PdmxuValueColumn::setIndex(const PdmSharedIndex &index, int dimension)
{
    CALL_STACK_SCOPE("PdmxuValueColumn::setIndex");
    m_curve.reset();
    m_index.reset();
    m_vector = nullptr;
    if (!index || !index->loadData())
        return false;
    if (const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index)) {
        m_vector = numeric->dataVector();
        m_unit = numeric->unit();
        m_dimension = 0;
    } else if (const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index)) {
        m_vector = dimension == 1 ? interval->baseVector() : interval->topVector();
        m_unit = interval->unit();
        m_dimension = dimension == 1 ? 1 : 0;
    }
    if (!m_vector)
        return false;
    m_index = index;
    m_workUnit = m_unit;
    m_measureDatum = normalizeDatumKind(index->measureDatum());
    // Forgets a datum chosen for the previous column, so the new index starts out in its own
    // measured datum.
    m_workDatum = -1;
    return true;
}

bool PdmxuValueColumn::isValid() const
{
    CALL_STACK_SCOPE("PdmxuValueColumn::isValid");
    return m_vector != nullptr;
}

PdmSharedCurveGroup PdmxuValueColumn::curveGroup() const
{
    CALL_STACK_SCOPE("PdmxuValueColumn::curveGroup");
    if (m_curve)
        return m_curve->group();
    return m_index ? m_index->group() : PdmSharedCurveGroup();
}

int PdmxuValueColumn::rowCount() const
{
    CALL_STACK_SCOPE("PdmxuValueColumn::rowCount");
    return m_vector ? int(m_vector->size()) : 0;
}

// The unconverted number; a row outside the vector gives NaN.
double PdmxuValueColumn::storedValue(int row) const
{
    if (!m_vector || row < 0 || row >= m_vector->size())
        return std::numeric_limits<double>::quiet_NaN();
    return m_vector->value(row);
}

// The well is reached through the index's group, so the shift depends on where the index sits at
// the time of the call. Without a group or well ok turns false, and the 0 returned then is not a
// usable shift.
double PdmxuValueColumn::datumShift(bool *ok) const
{
    *ok = true;
    if (!m_index || m_workDatum < 0 || m_workDatum == m_measureDatum)
        return 0.0;
    const PdmSharedCurveGroup group = m_index->group();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    if (!well) {
        *ok = false;
        return 0.0;
    }
    // A null work unit means unconverted values, so the shift is then requested in the column's
    // own unit to match them.
    return well->toDatum(PdmDepthVisualizationMode(m_workDatum), PdmDepthVisualizationMode(m_measureDatum),
                         m_workUnit.isNull() ? m_unit : m_workUnit, ok);
}

// Runs the same computation as value does and keeps just its success flag. It is true whenever no
// shift is needed, as for a curve.
bool PdmxuValueColumn::datumShiftAvailable() const
{
    CALL_STACK_SCOPE("PdmxuValueColumn::datumShiftAvailable");
    bool ok = true;
    datumShift(&ok);
    return ok;
}

// Does not look at isInvalid, so an NA marker is converted like any number; a caller that must
// tell them apart asks isInvalid for the row.
double PdmxuValueColumn::value(int row) const
{
    double stored = storedValue(row);
    // Skipped when either unit is null, since there is then nothing to convert between.
    if (!(m_workUnit == m_unit) && !m_workUnit.isNull() && !m_unit.isNull())
        stored = m_unit.convertTo(stored, m_workUnit);
    // A datum that cannot be reached gives NaN for the row, not an unshifted value that would look
    // right.
    bool ok = true;
    const double shift = datumShift(&ok);
    if (!ok)
        return std::numeric_limits<double>::quiet_NaN();
    return stored + shift;
}

// Only curve rows can be invalid here: an index row and a row outside the vector both give false.
bool PdmxuValueColumn::isInvalid(int row) const
{
    if (!m_curve || !m_vector || row < 0 || row >= m_vector->size())
        return false;
    return m_vector->isNa(row);
}

Unit PdmxuValueColumn::unit() const
{
    CALL_STACK_SCOPE("PdmxuValueColumn::unit");
    return m_unit;
}

Unit PdmxuValueColumn::workUnit() const
{
    CALL_STACK_SCOPE("PdmxuValueColumn::workUnit");
    return m_workUnit;
}

// A refused unit leaves the current one in place. Nothing is converted here, so the cost falls on
// each later value call.
bool PdmxuValueColumn::setWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmxuValueColumn::setWorkUnit");
    if (!m_unit.isNull() && !unit.isNull() && !m_unit.canConvertTo(unit))
        return false;
    m_workUnit = unit;
    return true;
}

// Does nothing for a curve. For an index the datum is kept even if no well can supply the shift,
// in which case value returns NaN for the rows.
void PdmxuValueColumn::setWorkDatum(int datumKind, bool verticalized)
{
    CALL_STACK_SCOPE("PdmxuValueColumn::setWorkDatum");
    Q_UNUSED(verticalized);
    if (m_index)
        m_workDatum = normalizeDatumKind(datumKind);
}

int PdmxuValueColumn::datumKind() const
{
    CALL_STACK_SCOPE("PdmxuValueColumn::datumKind");
    if (!m_index)
        return PdmDepthVisualizationMode::SeaLevel;
    // The chosen work datum if there is one, otherwise the datum the index was measured in.
    return m_workDatum >= 0 ? m_workDatum : m_measureDatum;
}
