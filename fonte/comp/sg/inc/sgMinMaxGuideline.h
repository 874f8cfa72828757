#ifndef SGMINMAXGUIDELINE_H
#define SGMINMAXGUIDELINE_H

#include "sgExport.h"
#include "sgGuideline.h"

#include <vector>

// Base of the guidelines that lie at the lowest or highest of a set of member guidelines.
class SG_EXPORT SgMinMaxGuideline : public SgGuideline
{
public:
    ~SgMinMaxGuideline() override;

    bool inherits(const char *name) const override;
    SgStyle *style() override;
    int extentUnit() const override;
    void updatePos(int pixels, double millimetres) override;
    double extent() const override;
    void references(std::vector<SgGuideline *> &out) const override;
    void observedDestroyed(SgObserver *subject) override;
    // Appends a member and raises the level above it. Refuses (false) a null member, one of
    // another direction, one already listed and one that is computed from this guideline.
    virtual bool addGuideline(SgGuideline *member);

    const std::vector<SgGuideline *> &members() const { return m_members; }

protected:
    // A null first member is refused: the guideline then has no members and keeps position 0.
    SgMinMaxGuideline(SgGraphic *graphic, SgGuideline *first, SgGuideline *second);
    // True when a lies beyond b in the guideline's sense (below for the minimum).
    virtual bool beyond(double a, double b) const = 0;
    // The position bound the result never passes (1 for the minimum, 0 for the maximum).
    virtual double positionBound() const = 0;

    std::vector<SgGuideline *> m_members;

private:
    // addGuideline's work; a guideline being made is computed into no other one, and its first
    // members need no walk of what they are computed from (the whole row of a correlation's wells).
    bool addMember(SgGuideline *member, bool checkCycle);
};

#endif
