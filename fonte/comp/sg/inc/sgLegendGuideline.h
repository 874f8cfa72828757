#ifndef SGLEGENDGUIDELINE_H
#define SGLEGENDGUIDELINE_H

#include "sgCountGuideline.h"
#include "sgExport.h"

#include <vector>

class SgLegendArea;

// A guideline whose offset grows with the largest number of item columns of its legend areas.
// After the graphic's first layout a change lays the graphic out again.
class SG_EXPORT SgLegendGuideline : public SgCountGuideline
{
public:
    SgLegendGuideline(SgGraphic *graphic, SgGuideline *reference, double minOffset, double maxOffset,
                      int minCount, int maxCount, int unit = 1);

    const char *className() const override;
    bool inherits(const char *name) const override;
    SgStyle *style() override;
    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;

    virtual void addArea(SgLegendArea *area);

private:
    int countColumns() const;

    std::vector<SgLegendArea *> m_areas;
};

#endif
