#ifndef SGCOUNTGUIDELINE_H
#define SGCOUNTGUIDELINE_H

#include "sgExport.h"
#include "sgGuideline.h"

// Common part of the axis and legend guidelines: an offset from a reference that goes from a
// minimum offset at a minimum count to a maximum offset at a maximum count of stacked items.
class SG_EXPORT SgCountGuideline : public SgGuideline
{
public:
    void updatePos(int pixels, double millimetres) override;
    double extent() const override;
    void references(std::vector<SgGuideline *> &out) const override;
    void observedDestroyed(SgObserver *subject) override;
    using SgGuideline::setPos;
    virtual void setPos(double minOffset, double maxOffset, int minCount, int maxCount, int unit);

    int largestCount() const { return m_largestCount; }
    // The current offset d, in the guideline's unit.
    double currentOffset() const;
    SgGuideline *reference() const { return m_reference; }
    double minOffset() const { return m_minOffset; }
    int maxCount() const { return m_maxCount; }

protected:
    SgCountGuideline(SgGraphic *graphic, SgGuideline *reference, double minOffset, double maxOffset,
                     int minCount, int maxCount, int unit);
    // Stores a new largest count; the graphic's minimum size follows a change.
    void setLargestCount(int count);

    SgGuideline *m_reference;
    double m_minOffset, m_maxOffset;
    int m_minCount, m_maxCount;
    int m_largestCount = 0;
    int m_extraCount = 0;
    int m_unit;
};

#endif
