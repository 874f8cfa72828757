#ifndef SGLIMITEDGUIDELINE_H
#define SGLIMITEDGUIDELINE_H

#include "sgExport.h"
#include "sgGuideline.h"

// A guideline whose offset from its reference moves from a low to a high offset as the
// graphic's extent grows from a low to a high size (all in its unit).
class SG_EXPORT SgLimitedGuideline : public SgGuideline
{
public:
    // A null reference is refused: the guideline then keeps position 0.
    SgLimitedGuideline(SgGraphic *graphic, SgGuideline *reference, double lowOffset, double highOffset,
                       double lowSize, double highSize, int unit = 1);
    // A copy on the other's reference, numbers and unit, added to the other's graphic.
    explicit SgLimitedGuideline(const SgLimitedGuideline *other);

    const char *className() const override;
    bool inherits(const char *name) const override;
    SgStyle *style() override;
    void updatePos(int pixels, double millimetres) override;
    double extent() const override;
    void references(std::vector<SgGuideline *> &out) const override;
    void observedDestroyed(SgObserver *subject) override;
    using SgGuideline::setPos;
    virtual void setPos(double lowOffset, double highOffset, double lowSize, double highSize, int unit);

    // The offset for an extent S in the guideline's unit.
    double offsetFor(double extent) const;
    SgGuideline *reference() const { return m_reference; }
    int unit() const { return m_unit; }

private:
    void init();

    SgGuideline *m_reference;
    double m_lowOffset, m_highOffset, m_lowSize, m_highSize;
    int m_unit;
};

#endif
