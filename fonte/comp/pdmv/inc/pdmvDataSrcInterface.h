#ifndef PDMVDATASRCINTERFACE_H
#define PDMVDATASRCINTERFACE_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

// What every model-backed data source of the displays shares: the curve shown, the work unit of
// the index axis (x), the work unit of the values (y) and the vertical datum of the depths.
//
// The toolkit's point sources also have unitX() and unitY() (the symbols, as std::string): a
// virtual of the same signature here would clash with them in a class with both bases, so the
// three readers are plain. Callers name the base they mean.
class PDMV_EXPORT PdmvDataSrcInterface
{
public:
    // Null curve, empty units, measured data not verticalised.
    PdmvDataSrcInterface();
    // An empty x takes the unit of the curve group's numeric or interval index; an empty y the
    // unit of the curve (of the dimension for a multi-dimensional curve).
    PdmvDataSrcInterface(const PdmSharedCurve &curve, const Unit &unitX, const Unit &unitY,
                         const PdmDepthVisualizationMode &mode, int dimension);
    virtual ~PdmvDataSrcInterface();
    PdmvDataSrcInterface(const PdmvDataSrcInterface &) = delete;
    PdmvDataSrcInterface &operator=(const PdmvDataSrcInterface &) = delete;

    PdmSharedCurve curve() const;

    const Unit &unitX() const { return m_unitX; }
    const Unit &unitY() const { return m_unitY; }
    const PdmDepthVisualizationMode &workDatum() const { return m_workDatum; }

    // Nothing for a unit equal to the current one; otherwise stored, then workUnitsChanged.
    virtual void setUnitX(const Unit &unit);
    virtual void setUnitY(const Unit &unit);
    // Nothing when kind and verticalised flag are the current ones; else workDatumChanged.
    virtual void setWorkDatum(const PdmDepthVisualizationMode &mode);

protected:
    virtual void workUnitsChanged() = 0;
    virtual void workDatumChanged() = 0;

    PdmSharedCurve m_curve;
    Unit m_unitX;
    Unit m_unitY;
    PdmDepthVisualizationMode m_workDatum;
};

#endif
