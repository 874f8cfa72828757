/*
 * Keeps an ordered list of guidelines that belong together and hands them out by index. The list
 * holds plain pointers, so the group observes each member it takes in, and a member destroyed
 * elsewhere is dropped from the list in observedDestroyed. Deleting through the group destroys the
 * member as well, while destroying the group only empties the list.
 */
#include "sgGuidelineGroup.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgGroupedGuideline.h"

#include <algorithm>

SgGuidelineGroup::SgGuidelineGroup(SgGraphic *graphic, int direction)
    : SgGuidelineGroup(graphic, direction, true)
{
}

SgGuidelineGroup::SgGuidelineGroup(SgGraphic *graphic, int direction, bool registerNow)
    : SgGuideline(graphic, direction, 0, registerNow)
{
    CALL_STACK_SCOPE("SgGuidelineGroup::SgGuidelineGroup");
}

SgGuidelineGroup::~SgGuidelineGroup()
{
    CALL_STACK_SCOPE("SgGuidelineGroup::~SgGuidelineGroup");
    // The members stay in the graphic and forget the group through their own link.
    m_members.clear();
}

const char *SgGuidelineGroup::className() const
{
    CALL_STACK_SCOPE("SgGuidelineGroup::className");
    static const char kName[] = "SgGuidelineGroup";
    return kName;
}

bool SgGuidelineGroup::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgGuidelineGroup::inherits");
    return sameClassName(name, "SgGuidelineGroup") || SgGuideline::inherits(name);
}

SgStyle *SgGuidelineGroup::style()
{
    CALL_STACK_SCOPE("SgGuidelineGroup::style");
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 0, 0, 0, 0);
}

SgGroupedGuideline *SgGuidelineGroup::member(int index) const
{
    CALL_STACK_SCOPE("SgGuidelineGroup::member");
    // An index outside the list, negative ones included, gives null rather than an error.
    return index >= 0 && index < int(m_members.size()) ? m_members[size_t(index)] : nullptr;
}

// The index must lie between 0 and the current count; the count itself appends.
void SgGuidelineGroup::insertMember(int index, SgGroupedGuideline *member)
{
    CALL_STACK_SCOPE("SgGuidelineGroup::insertMember");
    m_members.insert(m_members.begin() + index, member);
    // Only for the destruction link: a member's levels do not move the group.
    observe(member, EV_LEVEL);
}

void SgGuidelineGroup::deleteMember(int index)
{
    CALL_STACK_SCOPE("SgGuidelineGroup::deleteMember");
    SgGroupedGuideline *m = m_members[size_t(index)];
    // The member leaves the list and is no longer observed before it is deleted, so its
    // destruction finds nothing here to remove.
    m_members.erase(m_members.begin() + index);
    stopObserving(m, EV_LEVEL);
    if (m_graphic)
        m_graphic->removeGuideline(m);
    m->clearGraphic();
    delete m;
}

void SgGuidelineGroup::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgGuidelineGroup::observedDestroyed");
    m_members.erase(std::remove_if(m_members.begin(), m_members.end(),
                                   [subject](SgGroupedGuideline *g) {
                                       // Only addresses are compared, both as SgObserver: the
                                       // subject is being destroyed, so it is not cast down to the
                                       // member type.
                                       return static_cast<SgObserver *>(g) == subject;
                                   }),
                    m_members.end());
}
