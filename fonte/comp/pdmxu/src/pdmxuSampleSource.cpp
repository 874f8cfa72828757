/*
 * Reads one column of numbers, from a curve dimension or from an index, and hands its rows out
 * either as stored or in a chosen work unit and work datum. setCurve or setIndex must succeed
 * first: they find the vector and reset the work settings to the column's own. setWorkUnit and
 * setWorkDatum then adjust how workValue computes, and the stored vector is not written to. At
 * most one of m_curve and m_index is set, and which one decides how NA rows and datum shifts are
 * handled.
 */
#include "pdmxuSampleSource.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmxuCurveOperations.h"

#include <cmath>
#include <limits>

PdmxuSampleSource::PdmxuSampleSource()
{
    CALL_STACK_SCOPE("PdmxuSampleSource::PdmxuSampleSource");
}

PdmxuSampleSource::~PdmxuSampleSource()
{
    CALL_STACK_SCOPE("PdmxuSampleSource::~PdmxuSampleSource");
}

// Drops the previous column before any check, so a failed call leaves the source invalid instead
// of still reading the old data. The dimension matters just for a curve with several dimensions; a
// plain numeric curve ignores it and uses 0.
bool PdmxuSampleSource::setCurve(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmxuSampleSource::setCurve");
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
        // Has to come before dataHandle and unit are asked for this dimension: with 3 dimensions,
        // 0 to 2 pass and 3 is refused.
        if (dimension < 0 || dimension >= multiple->dimensions())
            return false;
        const PdmSharedNumericData data = multiple->dataHandle(dimension).data();
        m_vector = data ? data->vector() : nullptr;
        m_unit = multiple->unit(dimension);
        m_dimension = dimension;
    }
    if (!m_vector)
        return false;
    // Set only after a vector was found, so a stored curve implies readable data.
    m_curve = curve;
    m_workUnit = m_unit;
    m_converter = UnitConverter();
    m_measureDatum = PdmDepthVisualizationMode::SeaLevel;
    // -1 means that no work datum was chosen, which makes datumShift return 0.
    m_workDatum = -1;
    return true;
}

bool PdmxuSampleSource::setIndex(const PdmSharedIndex &index, int dimension)
{
    CALL_STACK_SCOPE("PdmxuSampleSource::setIndex");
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
        // For an interval index, dimension 1 is the base and any other number is the top, recorded
        // as 0, so no dimension is refused here.
        m_vector = dimension == 1 ? interval->baseVector() : interval->topVector();
        m_unit = interval->unit();
        m_dimension = dimension == 1 ? 1 : 0;
    }
    if (!m_vector)
        return false;
    m_index = index;
    m_workUnit = m_unit;
    m_converter = UnitConverter();
    // Normalized like the work datum, so that datumShift can compare the two directly.
    m_measureDatum = normalizeDatumKind(index->measureDatum());
    m_workDatum = -1;
    return true;
}

bool PdmxuSampleSource::isValid() const
{
    CALL_STACK_SCOPE("PdmxuSampleSource::isValid");
    return m_vector != nullptr;
}

PdmSharedCurveGroup PdmxuSampleSource::group() const
{
    CALL_STACK_SCOPE("PdmxuSampleSource::group");
    if (m_curve)
        return m_curve->group();
    return m_index ? m_index->group() : PdmSharedCurveGroup();
}

int PdmxuSampleSource::rowCount() const
{
    CALL_STACK_SCOPE("PdmxuSampleSource::rowCount");
    return m_vector ? int(m_vector->size()) : 0;
}

// NaN stands for a row outside the vector as well as for a missing vector, so callers need no
// range check of their own.
double PdmxuSampleSource::rawValue(int row) const
{
    if (!m_vector || row < 0 || row >= m_vector->size())
        return std::numeric_limits<double>::quiet_NaN();
    return m_vector->value(row);
}

// Gives the amount to add to a value already in the work unit. Curves, an unset work datum and a
// work datum equal to the measured one need no shift and no well; otherwise an index without a
// group or well sets ok to false.
double PdmxuSampleSource::datumShift(bool *ok) const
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
    return well->toDatum(PdmDepthVisualizationMode(m_workDatum), PdmDepthVisualizationMode(m_measureDatum),
                         m_workUnit.isNull() ? m_unit : m_workUnit, ok);
}

// Converts the unit first and shifts second, because the shift is requested in the work unit. A
// stored 1000 m read in feet becomes 3280.84, and a shift of 82.02 ft then gives 3362.86.
double PdmxuSampleSource::workValue(int row) const
{
    double stored = rawValue(row);
    // An NA row returns its stored marker untouched; converted or shifted, it could pass for a
    // real value.
    if (isNa(row))
        return stored;
    if (m_converter.isValid())
        stored = m_converter.convert(stored);
    bool ok = true;
    const double shift = datumShift(&ok);
    if (!ok)
        return std::numeric_limits<double>::quiet_NaN();
    return stored + shift;
}

// Rows outside the vector are not reported as NA, although rawValue gives NaN for them.
bool PdmxuSampleSource::isNa(int row) const
{
    if (!m_vector || row < 0 || row >= m_vector->size())
        return false;
    // An index row without a depth (its NA, NaN, a no-value marker) has no value either.
    if (!m_curve)
        return !PdmxuCurveOperations::hasDepth(*m_vector, row);
    return m_vector->isNa(row);
}

Unit PdmxuSampleSource::unit() const
{
    CALL_STACK_SCOPE("PdmxuSampleSource::unit");
    return m_unit;
}

Unit PdmxuSampleSource::workUnit() const
{
    CALL_STACK_SCOPE("PdmxuSampleSource::workUnit");
    return m_workUnit;
}

// Refuses a unit that the column's unit cannot convert to and then keeps the previous work unit
// and converter. A null unit on either side is accepted and means that the numbers are passed on
// unconverted.
bool PdmxuSampleSource::setWorkUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmxuSampleSource::setWorkUnit");
    if (!m_unit.isNull() && !unit.isNull() && !m_unit.canConvertTo(unit))
        return false;
    m_workUnit = unit;
    // The source's own converter: the column's vector keeps its work unit.
    const bool convert = !(m_workUnit == m_unit) && !m_workUnit.isNull() && !m_unit.isNull();
    m_converter = convert ? UnitConverter(m_unit, m_workUnit) : UnitConverter();
    return true;
}

// Tries the datum out and takes it back if the shift cannot be computed, so a false result leaves
// workValue as it was. A curve accepts any mode and ignores it.
bool PdmxuSampleSource::setWorkDatum(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("PdmxuSampleSource::setWorkDatum");
    if (!m_index)
        return true;
    const int previous = m_workDatum;
    // Must be stored before the trial call, since datumShift reads the member and takes no datum
    // argument.
    m_workDatum = normalizeDatumKind(mode.datum());
    bool ok = true;
    datumShift(&ok);
    if (!ok)
        m_workDatum = previous;
    return ok;
}

// Returns the index's datum as the index reports it, while the shift works with the normalized
// copy in m_measureDatum.
int PdmxuSampleSource::measureDatum() const
{
    CALL_STACK_SCOPE("PdmxuSampleSource::measureDatum");
    return m_index ? m_index->measureDatum() : int(PdmDepthVisualizationMode::SeaLevel);
}
