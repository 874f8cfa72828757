/*
 * Derives a guideline's position and extent from member guidelines, keeping the extreme value as
 * judged by the derived class's beyond. Members enter through addMember alone, which checks them,
 * watches them and adjusts the level, and leave through observedDestroyed.
 */
#include "sgMinMaxGuideline.h"

#include "callStack.h"

#include <algorithm>

SgMinMaxGuideline::SgMinMaxGuideline(SgGraphic *graphic, SgGuideline *first, SgGuideline *second)
    : SgGuideline(graphic, first ? first->direction() : 0, 0, false)
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::SgMinMaxGuideline");
    if (first) {
        // No cycle check is needed here, since nothing can depend on an object still being
        // constructed.
        addMember(first, false);
        if (second)
            addMember(second, false);
    }
    // The derived constructor registers: the graphic asks for the extent, which needs it.
}

SgMinMaxGuideline::~SgMinMaxGuideline() = default;

bool SgMinMaxGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::inherits");
    return sameClassName(name, "SgMinMaxGuideline") || SgGuideline::inherits(name);
}

SgStyle *SgMinMaxGuideline::style()
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::style");
    // The static sits in the base class, so instances of the derived classes share this one style
    // pointer.
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 192, 192, 192, 2);
}

int SgMinMaxGuideline::extentUnit() const
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::extentUnit");
    return 1;
}

bool SgMinMaxGuideline::addGuideline(SgGuideline *member)
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::addGuideline");
    return addMember(member, true);
}

bool SgMinMaxGuideline::addMember(SgGuideline *member, bool checkCycle)
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::addMember");
    // A duplicate would be watched twice, and a cycle would make the position depend on itself.
    if (!member || member == this || member->direction() != direction()
        || std::find(m_members.begin(), m_members.end(), member) != m_members.end()
        || (checkCycle && member->dependsOn(this)))
        return false;
    m_members.push_back(member);
    watch(member);
    // Keeps the level strictly above each member's: a member at level 3 lifts this one to 4, while
    // a lower member changes nothing.
    if (member->level() >= level())
        initLevel(member->level() + 1);
    return true;
}

void SgMinMaxGuideline::references(std::vector<SgGuideline *> &out) const
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::references");
    out.insert(out.end(), m_members.begin(), m_members.end());
}

void SgMinMaxGuideline::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::observedDestroyed");
    m_members.erase(std::remove_if(m_members.begin(), m_members.end(),
                                   [subject](SgGuideline *g) { return static_cast<SgObserver *>(g) == subject; }),
                    m_members.end());
}

void SgMinMaxGuideline::updatePos(int, double)
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::updatePos");
    // Without members the last position stays.
    if (m_members.empty())
        return;
    // Starting from the bound also limits the result: for the maximum, members at -0.2 and -0.1
    // give 0.
    double p = positionBound();
    for (const SgGuideline *g : m_members)
        if (beyond(g->pos(), p))
            p = g->pos();
    m_pos = p;
}

double SgMinMaxGuideline::extent() const
{
    CALL_STACK_SCOPE("SgMinMaxGuideline::extent");
    // Over the members' extents only: a position bound is no length.
    if (m_members.empty())
        return 0.0;
    // Starts from a real member: with extents 5 and 8, a minimum started at the position bound 1
    // would wrongly stay at 1 instead of 5.
    double e = m_members.front()->measuredExtent();
    for (size_t i = 1; i < m_members.size(); ++i) {
        const double m = m_members[i]->measuredExtent();
        if (beyond(m, e))
            e = m;
    }
    return e;
}
