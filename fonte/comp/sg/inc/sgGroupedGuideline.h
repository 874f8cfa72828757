#ifndef SGGROUPEDGUIDELINE_H
#define SGGROUPEDGUIDELINE_H

#include "sgExport.h"
#include "sgGuideline.h"

class SgGuidelineGroup;

// A member of a guideline group: its position is written by the group. Once the group is
// destroyed, group() answers null.
class SG_EXPORT SgGroupedGuideline : public SgGuideline
{
public:
    SgGroupedGuideline(SgGraphic *graphic, SgGuidelineGroup *group);

    const char *className() const override;
    bool inherits(const char *name) const override;
    SgStyle *style() override;
    void references(std::vector<SgGuideline *> &out) const override;
    void observedDestroyed(SgObserver *subject) override;

    SgGuidelineGroup *group() const { return m_group; }

private:
    SgGuidelineGroup *m_group;
};

#endif
