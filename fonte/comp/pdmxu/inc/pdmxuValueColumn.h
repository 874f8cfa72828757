#ifndef PDMXUVALUECOLUMN_H
#define PDMXUVALUECOLUMN_H

#include "pdmxuExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

class PdmNumericVector;

// One numeric column of a curve group: a dimension of a numeric curve, a numeric index, or the
// top (0) or base (1) of an interval index. Reads convert to the column's own work unit and,
// for index columns, its work datum; the shared vectors are never switched or converted.
class PDMXU_EXPORT PdmxuValueColumn
{
public:
    PdmxuValueColumn();
    ~PdmxuValueColumn();

    // False (column left empty) for a curve that is not numeric or whose data cannot be loaded.
    bool setCurve(const PdmSharedCurve &curve, int dimension = 0);
    bool setIndex(const PdmSharedIndex &index, int dimension = 0);
    bool isValid() const;

    PdmSharedCurveGroup curveGroup() const;
    int rowCount() const;
    double storedValue(int row) const;
    // In the work unit and datum; NaN when the datum shift cannot be computed.
    double value(int row) const;
    // A curve's NA value held by the row; never for index columns.
    bool isInvalid(int row) const;
    Unit unit() const;
    Unit workUnit() const;
    // False when the unit does not convert from the stored one (nothing changes).
    bool setWorkUnit(const Unit &unit);
    // Index columns only; curve columns ignore it.
    void setWorkDatum(int datumKind, bool verticalized);
    // 4 for a curve column; the index's work datum (its measure datum until one is set).
    int datumKind() const;
    // Whether the shift from the stored datum to the work datum can be computed.
    bool datumShiftAvailable() const;

private:
    double datumShift(bool *ok) const;

    PdmSharedCurve m_curve;
    PdmSharedIndex m_index;
    const PdmNumericVector *m_vector = nullptr;
    int m_dimension = 0;
    Unit m_unit;
    Unit m_workUnit;
    int m_measureDatum = PdmDepthVisualizationMode::MeasuredData;
    int m_workDatum = -1;
};

#endif
