#ifndef PDMVAXECONTROLLER_H
#define PDMVAXECONTROLLER_H

#include "pdmvExport.h"
#include "sgAxeController.h"
#include "unit.h"

// An axis controller whose values are in a unit (the cross plot's axes): the chart settings keep
// the unit's symbol with the axis.
class PDMV_EXPORT PdmvAxeController : public SgAxeController
{
public:
    explicit PdmvAxeController(SgAxe *axe, const Unit &unit = Unit());
    ~PdmvAxeController() override;

    Unit unit() const { return m_unit; }
    virtual void setUnit(const Unit &unit);

private:
    Unit m_unit;
};

#endif
