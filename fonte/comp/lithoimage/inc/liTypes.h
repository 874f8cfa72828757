#ifndef LITYPES_H
#define LITYPES_H

#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRgb>
#include <QSharedPointer>
#include <QVector>

class LiLegendItem;
class LiSegment;

// (pixel 0xAARRGGBB, count), most frequent first.
typedef QList<QPair<QRgb, int>> LiHistogram;
typedef QSharedPointer<QImage> LiSharedImage;
typedef QSharedPointer<LiLegendItem> LiSharedLegendItem;
typedef QSharedPointer<LiSegment> LiSharedSegment;
// Legend items by number, ascending; the holder of the map shares the items.
typedef QMap<int, LiSharedLegendItem> LiLegend;
typedef QList<LiSharedSegment> LiSegmentList;
// One entry per pixel row of a track: a legend number, -1 unclassified, -2 separator.
typedef QVector<int> LiRowClasses;

// One interval of a classified track: its top and base depths and the class of its rows.
struct LiInterval
{
    double top;
    double base;
    int rowClass;
};

#endif
