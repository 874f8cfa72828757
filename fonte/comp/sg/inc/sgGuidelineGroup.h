#ifndef SGGUIDELINEGROUP_H
#define SGGUIDELINEGROUP_H

#include "sgExport.h"
#include "sgGuideline.h"

#include <vector>

class SgGroupedGuideline;

// A guideline that places an ordered set of member guidelines; its own position stays 0. The
// members belong to the graphic; a destroyed member leaves the set.
class SG_EXPORT SgGuidelineGroup : public SgGuideline
{
public:
    SgGuidelineGroup(SgGraphic *graphic, int direction);
    ~SgGuidelineGroup() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    SgStyle *style() override;
    void observedDestroyed(SgObserver *subject) override;

    int numMembers() const { return int(m_members.size()); }
    SgGroupedGuideline *member(int index) const;

protected:
    // For derived groups, which register once their level is set.
    SgGuidelineGroup(SgGraphic *graphic, int direction, bool registerNow);
    void insertMember(int index, SgGroupedGuideline *member);
    // Takes the member out of the set, out of the graphic's list, and deletes it.
    void deleteMember(int index);

    std::vector<SgGroupedGuideline *> m_members;
};

#endif
