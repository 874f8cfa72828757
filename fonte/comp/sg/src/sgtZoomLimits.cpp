/*
 * Takes a snapshot of the axis limits of a plot area and puts it back on demand. capture() reads
 * the x axis and the synchronisation root of each y axis into entries, and apply() writes them
 * back, x first.
 */
#include "sgtZoomLimits.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgPlotArea.h"

SgAxe *SgtZoomLimits::rootAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgtZoomLimits::rootAxe");
    // Bounded walk: a chain never loops, but a broken one must not hang the GUI.
    for (int i = 0; axe && axe->syncAxe() && i < 1000; ++i)
        axe = axe->syncAxe();
    return axe;
}

SgtZoomLimits::Entry SgtZoomLimits::entryOf(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgtZoomLimits::entryOf");
    Entry e;
    e.axe = axe;
    if (axe) {
        axe->limits(&e.min, &e.max);
        e.automatic = axe->autoMode();
    }
    return e;
}

SgtZoomLimits SgtZoomLimits::capture(SgPlotArea *area)
{
    CALL_STACK_SCOPE("SgtZoomLimits::capture");
    SgtZoomLimits s;
    if (!area)
        return s;
    s.x = entryOf(area->xAxe());
    // Followers of one root give equal entries, so apply() may set that root more than once, to
    // the same values.
    for (SgAxe *y : area->axes())
        s.entries.push_back(entryOf(rootAxe(y)));
    return s;
}

void SgtZoomLimits::applyEntry(const Entry &e)
{
    CALL_STACK_SCOPE("SgtZoomLimits::applyEntry");
    if (!e.axe)
        return;
    // An automatic axis gets its mode back, not the limits it showed at capture.
    if (e.automatic)
        e.axe->setAutoMode(true);
    else
        e.axe->setLimits(e.min, e.max);
}

void SgtZoomLimits::apply() const
{
    CALL_STACK_SCOPE("SgtZoomLimits::apply");
    applyEntry(x);
    for (const Entry &e : entries)
        applyEntry(e);
}
