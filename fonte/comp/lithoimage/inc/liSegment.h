#ifndef LISEGMENT_H
#define LISEGMENT_H

#include "lithoimageExport.h"
#include "platformMetaType.h"
#include "liParameters.h"
#include "liTypes.h"

#include <QMetaType>

// Counts of the placement search of one or more segment classifications.
struct LiSearchStats
{
    qint64 placements = 0;
    // Placements given up once their partial sum passed the best so far.
    qint64 pruned = 0;
    // Off: every placement is summed in full (to check that giving up changes nothing).
    bool prune = true;
};

// A run of track rows between separator lines, classified by the legend.
class LITHOIMAGE_EXPORT LiSegment
{
public:
    // The picture must be 32-bit ARGB (or RGB32); the histogram of the rows is computed here.
    LiSegment(const LiSharedImage &image, int firstRow, int lastRow);

    LiSharedImage image;
    int firstRow;
    int lastRow;
    LiHistogram histogram;
    QList<LiSharedLegendItem> candidates;
    int number = -1;
    QList<QPair<double, int>> distances;
    QRgb colour = 0xFF000000u;

    // The legend items whose dominant colour is the segment's, in ascending number.
    void findCandidates(const LiLegend &legend);
    // The legend number, or -1 when no candidate is accepted.
    int classify(const LiParameters &parameters, LiSearchStats *stats = nullptr);
};

ZORNA_DECLARE_METATYPE(LITHOIMAGE_EXPORT, LiSegment *)

#endif
