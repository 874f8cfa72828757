#ifndef SGFIXEDGUIDELINE_H
#define SGFIXEDGUIDELINE_H

#include "sgExport.h"
#include "sgGuideline.h"

// A guideline at a fixed distance from another one. Its extent is reported in millimetres
// whatever the unit of its offset.
class SG_EXPORT SgFixedGuideline : public SgGuideline
{
public:
    // A null reference is refused: the guideline then stays at position 0 of direction 0.
    SgFixedGuideline(SgGraphic *graphic, SgGuideline *reference, double offset, int unit = 1);

    const char *className() const override;
    bool inherits(const char *name) const override;
    SgStyle *style() override;
    void updatePos(int pixels, double millimetres) override;
    double extent() const override;
    int extentUnit() const override;
    double size() const override;
    bool setSize(double millimetres) override;
    virtual void setOffset(double offset, int unit);
    void references(std::vector<SgGuideline *> &out) const override;
    void observedDestroyed(SgObserver *subject) override;

    SgGuideline *reference() const { return m_reference; }
    double offset() const { return m_offset; }
    int unit() const { return m_unit; }

private:
    SgGuideline *m_reference;
    double m_offset;
    int m_unit;
};

#endif
