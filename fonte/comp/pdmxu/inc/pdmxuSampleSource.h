#ifndef PDMXUSAMPLESOURCE_H
#define PDMXUSAMPLESOURCE_H

#include "pdmxuExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"
#include "unitConverter.h"

class PdmNumericVector;

// The samples of one numeric column of a curve group: a dimension of a numeric curve, a numeric index, or the
// top (0) or base (1) of an interval index. Reads convert to the column's own work unit and,
// for index columns, its work datum; the shared vectors are never switched or converted.
class PDMXU_EXPORT PdmxuSampleSource
{
public:
    PdmxuSampleSource();
    ~PdmxuSampleSource();

    // False (column left empty) for a curve that is not numeric or whose data cannot be loaded.
    bool setCurve(const PdmSharedCurve &curve, int dimension = 0);
    bool setIndex(const PdmSharedIndex &index, int dimension = 0);
    bool isValid() const;

    PdmSharedCurveGroup group() const;
    int rowCount() const;
    // The stored value, without unit or datum conversion.
    double rawValue(int row) const;
    // In the work unit and datum (a curve's NA value unchanged); NaN when the datum shift
    // cannot be computed.
    double workValue(int row) const;
    // A curve's NA value held by the row; for an index column, a row without a depth.
    bool isNa(int row) const;
    Unit unit() const;
    Unit workUnit() const;
    // False when the unit does not convert from the stored one (nothing changes).
    bool setWorkUnit(const Unit &unit);
    // Index columns: the work datum, false (and kept) when the shift to it cannot be computed;
    // a curve column answers true and ignores it.
    bool setWorkDatum(const PdmDepthVisualizationMode &mode);
    // The index's measure datum; 4 (sea level) for a curve column.
    int measureDatum() const;

private:
    double datumShift(bool *ok) const;

    PdmSharedCurve m_curve;
    PdmSharedIndex m_index;
    const PdmNumericVector *m_vector = nullptr;
    int m_dimension = 0;
    Unit m_unit;
    Unit m_workUnit;
    UnitConverter m_converter;
    int m_measureDatum = PdmDepthVisualizationMode::MeasuredData;
    int m_workDatum = -1;
};

#endif
