#ifndef SGOBJECTLEGENDITEM_H
#define SGOBJECTLEGENDITEM_H

#include "sgExport.h"
#include "sgLegendItem.h"

// A legend item that stands for a toolkit object: visible while the object is, and passing
// the object's visibility changes on to its legend.
class SG_EXPORT SgObjectLegendItem : public SgLegendItem
{
public:
    explicit SgObjectLegendItem(SgObject *object);
    ~SgObjectLegendItem() override;

    bool visible() const override;
    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;
};

#endif
