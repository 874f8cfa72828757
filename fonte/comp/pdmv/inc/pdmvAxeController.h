#ifndef PDMVAXECONTROLLER_H
#define PDMVAXECONTROLLER_H

#include "pdmvExport.h"
#include "sgAxeController.h"
#include "unit.h"

// An axis controller whose values are in a unit (the cross plot's axes): fixed limits keep
// their meaning when the axis changes unit, and the chart settings keep the unit's symbol with
// the axis.
//
// The stored limits are always kept in the unit the axis shows (limitsUnit follows every
// change of unit, converting the stored limits), so the toolkit's two-argument setLimits, which
// the zoom task and the state reader use, stores values that mean what they say.
class PDMV_EXPORT PdmvAxeController : public SgAxeController
{
public:
    explicit PdmvAxeController(SgAxe *axe, const Unit &unit = Unit());
    ~PdmvAxeController() override;

    Unit unit() const { return m_unit; }
    Unit limitsUnit() const { return m_limitsUnit; }
    // The axis's changes to the new unit: fixed limits are converted; a unit the current one
    // cannot convert to switches the controller to automatic limits.
    virtual void setUnit(const Unit &unit);
    // Fixed limits in unit (a template's): the toolkit's setLimits, then both units become unit.
    void setLimits(double first, double last, const Unit &unit);
    using SgAxeController::setLimits;
    // Both units become unit; limits and mode untouched (a saved state names its unit).
    void setUnits(const Unit &unit);
    // In automatic mode the axis's limits; else the stored ones in the axis's unit.
    void limits(double *first, double *last) const;
    // Automatic: the axis computes its limits and they are stored; fixed: the axis takes the
    // stored limits in its unit.
    void apply();

private:
    // value from limitsUnit into unit when the two differ and convert.
    double shown(double value) const;

    Unit m_limitsUnit;
    Unit m_unit;
};

#endif
