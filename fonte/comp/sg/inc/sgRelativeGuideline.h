#ifndef SGRELATIVEGUIDELINE_H
#define SGRELATIVEGUIDELINE_H

#include "sgExport.h"
#include "sgGuideline.h"

// A guideline at a fraction of the way between two others (0 on the first, 1 on the second).
class SG_EXPORT SgRelativeGuideline : public SgGuideline
{
public:
    SgRelativeGuideline(SgGraphic *graphic, SgGuideline *first, SgGuideline *second, double fraction);

    const char *className() const override;
    bool inherits(const char *name) const override;
    SgStyle *style() override;
    void updatePos(int pixels, double millimetres) override;
    virtual void setOffset(double fraction);
    void references(std::vector<SgGuideline *> &out) const override;
    void observedDestroyed(SgObserver *subject) override;

    double fraction() const { return m_fraction; }

private:
    SgGuideline *m_first;
    SgGuideline *m_second;
    double m_fraction;
};

#endif
