#ifndef PDMVMASTERAXELIMITSCALCULATOR_H
#define PDMVMASTERAXELIMITSCALCULATOR_H

#include "pdmvCanvas.h"
#include "pdmvExport.h"

class SgAxe;
class SgGraphic;
class SgGuideline;

// Run before every drawing: extends the master axis's map from values to positions over a wider
// band (g1 to g2) onto the extended axis, and gives the master axis its length, the height
// between g3 and g4. Any null member skips the calculation.
class PDMV_EXPORT PdmvMasterAxeLimitsCalculator : public PdmvCanvasPreDraw
{
public:
    PdmvMasterAxeLimitsCalculator(SgAxe *master, SgAxe *extended, SgGuideline *g1, SgGuideline *g2, SgGuideline *g3,
                                  SgGuideline *g4);
    void preDraw(SgGraphic *graphic) override;
    ~PdmvMasterAxeLimitsCalculator() override;

    // The extended limits for master limits l1, l2 and the four positions; false when g3 and g4
    // coincide (nothing to extend from).
    static bool extendedLimits(double l1, double l2, double p1, double p2, double p3, double p4, double *first,
                               double *second);

private:
    SgAxe *m_master;
    SgAxe *m_extended;
    SgGuideline *m_g1;
    SgGuideline *m_g2;
    SgGuideline *m_g3;
    SgGuideline *m_g4;
};

#endif
