#ifndef SGAXEGUIDELINE_H
#define SGAXEGUIDELINE_H

#include "sgCountGuideline.h"
#include "sgExport.h"

#include <vector>

class SgAxeArea;

// A guideline whose offset grows with the largest number of axes stacked in its axis areas
// (plus extra axes). After the graphic's first layout a change lays the graphic out again.
class SG_EXPORT SgAxeGuideline : public SgCountGuideline
{
public:
    SgAxeGuideline(SgGraphic *graphic, SgGuideline *reference, double minOffset, double maxOffset,
                   int minCount, int maxCount, int unit = 1);
    // A copy on the other's reference, offsets, counts and unit, without areas.
    explicit SgAxeGuideline(const SgAxeGuideline *other);

    const char *className() const override;
    bool inherits(const char *name) const override;
    SgStyle *style() override;
    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;

    virtual void addArea(SgAxeArea *area);
    virtual void removeArea(SgAxeArea *area);
    // Refused (false) when the offset lies beyond the offset limit.
    bool shiftOffsets(double offset);
    void setExtraAxes(int count);

private:
    int countAxes() const;

    std::vector<SgAxeArea *> m_areas;
    double m_offsetLimit;
};

#endif
