/*
 * A guideline tied to a group: it takes the group's direction, starts one level above it and names
 * it as its reference until the group is destroyed.
 */
#include "sgGroupedGuideline.h"

#include "callStack.h"
#include "sgGuidelineGroup.h"

SgGroupedGuideline::SgGroupedGuideline(SgGraphic *graphic, SgGuidelineGroup *group)
    : SgGuideline(graphic, group ? group->direction() : 0, 0, false), m_group(group)
{
    CALL_STACK_SCOPE("SgGroupedGuideline::SgGroupedGuideline");
    if (group)
        initLevel(group->level() + 1);
    watch(group);
    // The base constructor was told not to register, so addGuideline receives an object whose
    // group, level and watch are already set, and virtual calls on it reach this class.
    registerWithGraphic();
}

const char *SgGroupedGuideline::className() const
{
    CALL_STACK_SCOPE("SgGroupedGuideline::className");
    static const char kName[] = "SgGroupedGuideline";
    return kName;
}

bool SgGroupedGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgGroupedGuideline::inherits");
    return sameClassName(name, "SgGroupedGuideline") || SgGuideline::inherits(name);
}

SgStyle *SgGroupedGuideline::style()
{
    CALL_STACK_SCOPE("SgGroupedGuideline::style");
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 0, 255, 255, 1);
}

void SgGroupedGuideline::references(std::vector<SgGuideline *> &out) const
{
    CALL_STACK_SCOPE("SgGroupedGuideline::references");
    // This entry is null once the group has gone; dependsOn skips null entries.
    out.push_back(m_group);
}

void SgGroupedGuideline::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgGroupedGuideline::observedDestroyed");
    if (subject == static_cast<SgObserver *>(m_group))
        m_group = nullptr;
}
