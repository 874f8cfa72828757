#ifndef SGTZOOMLIMITS_H
#define SGTZOOMLIMITS_H

#include "sgExport.h"

#include <vector>

class SgAxe;
class SgPlotArea;

// The limits of a plot area's x axis and of the root of each y axis's synchronisation chain,
// with their automatic flags: one side of a recorded zoom step.
class SG_EXPORT SgtZoomLimits
{
public:
    struct Entry
    {
        SgAxe *axe = nullptr;
        double min = 0, max = 0;
        bool automatic = false;
    };

    static SgtZoomLimits capture(SgPlotArea *area);
    // The axis an axis follows, and so on to one that follows none.
    static SgAxe *rootAxe(SgAxe *axe);
    void apply() const;

    Entry x;
    std::vector<Entry> entries;

private:
    static Entry entryOf(SgAxe *axe);
    static void applyEntry(const Entry &e);
};

#endif
