/*
 * Passes an object's visibility on to a legend item: it observes the object for EV_VISIBLE,
 * repeats the event to its own observers, and answers visible() from the object, or false without
 * one.
 */
#include "sgObjectLegendItem.h"

#include "callStack.h"
#include "sgObject.h"

SgObjectLegendItem::SgObjectLegendItem(SgObject *object) : SgLegendItem(object)
{
    CALL_STACK_SCOPE("SgObjectLegendItem::SgObjectLegendItem");
    if (object)
        observe(object, EV_VISIBLE);
}

SgObjectLegendItem::~SgObjectLegendItem() = default;

bool SgObjectLegendItem::visible() const
{
    CALL_STACK_SCOPE("SgObjectLegendItem::visible");
    return object() && object()->visible();
}

void SgObjectLegendItem::observedEvent(SgObserver *subject, int, void *)
{
    CALL_STACK_SCOPE("SgObjectLegendItem::observedEvent");
    if (subject == object())
        notifyObservers(EV_VISIBLE, nullptr);
}

void SgObjectLegendItem::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgObjectLegendItem::observedDestroyed");
    // The subject is already in its base destructor here, so just its address is compared.
    if (object() && subject == static_cast<SgObserver *>(object()))
        forgetObject();
}
