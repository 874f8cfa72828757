/*
 * A text area whose right edge can be moved to another guideline so that it spans further columns.
 * It remembers the right and bottom guidelines it was made with, the spanning guideline and an
 * owning area, all as plain pointers. Each is observed when it is set, so that observedDestroyed
 * can clear it before it dangles.
 */
#include "sgTextAreaColspan.h"

#include "callStack.h"
#include "sgGuideline.h"

SgTextAreaColspan::SgTextAreaColspan(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                     SgGuideline *right, SgGuideline *bottom, SgGuideline *top,
                                     const std::string &text, double angle)
    : SgTextArea(graphic, name, left, right, bottom, top, text, angle), m_originalRight(right),
      m_originalBottom(bottom)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::SgTextAreaColspan");
    // Only for the destruction link of the kept guidelines.
    if (right)
        observe(right, EV_LEVEL);
    if (bottom)
        observe(bottom, EV_LEVEL);
}

const char *SgTextAreaColspan::className() const
{
    CALL_STACK_SCOPE("SgTextAreaColspan::className");
    return "SgTextAreaColspan";
}

bool SgTextAreaColspan::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgTextAreaColspan::inherits");
    return sameClassName(name, "SgTextAreaColspan") || SgTextArea::inherits(name);
}

void SgTextAreaColspan::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::observedDestroyed");
    // The kept guidelines are plain pointers: forget the ones that go away.
    if (subject == m_originalRight)
        m_originalRight = nullptr;
    if (subject == m_originalBottom)
        m_originalBottom = nullptr;
    if (subject == m_colspanGuide)
        m_colspanGuide = nullptr;
    if (subject == m_ownerColspan)
        m_ownerColspan = nullptr;
    // The tests above are independent, because one guideline may be held in several of the fields.
    // The base class then checks its own pointers against the same subject.
    SgTextArea::observedDestroyed(subject);
}

void SgTextAreaColspan::setColspanGuide(SgGuideline *guideline)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::setColspanGuide");
    if (!guideline)
        return;
    // Only the current right edge changes; m_originalRight still holds the guideline from
    // construction.
    m_colspanGuide = guideline;
    observe(guideline, EV_LEVEL);
    setRight(guideline);
}

void SgTextAreaColspan::setIgnoreGuideline(SgGuideline *guideline, bool ignore)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::setIgnoreGuideline");
    if (guideline)
        guideline->setIgnore(ignore);
}

// First asks the area's present top guideline to follow the given one. If there is no top or it
// declines, the given guideline becomes the top itself. So false with both arguments present still
// means that the area was changed.
bool SgTextAreaColspan::adjustTopGuideline(SgGuideline *guideline, SgArea *area)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::adjustTopGuideline");
    if (!guideline || !area)
        return false;
    SgGuideline *top = area->top();
    const bool answer = top && top->setTarget(guideline);
    if (!answer)
        area->setTop(guideline);
    return answer;
}

void SgTextAreaColspan::setOwnerColspan(SgTextAreaColspan *owner)
{
    CALL_STACK_SCOPE("SgTextAreaColspan::setOwnerColspan");
    // Setting the same owner again returns here, so it is not observed a second time.
    if (m_ownerColspan == owner)
        return;
    // The old owner is released before the pointer is overwritten, while it can still be named.
    if (m_ownerColspan)
        stopObserving(m_ownerColspan, EV_LEVEL);
    m_ownerColspan = owner;
    if (owner)
        observe(owner, EV_LEVEL);
}
