#ifndef PDMVSTYLERECORD_H
#define PDMVSTYLERECORD_H

#include <QSharedPointer>
#include <QString>

class PdmvFillInfo;
class PdmvTrack;
class SgBrush;
class SgPen;
class SgSeries;

// How one curve of a well's log tracks (or the symbols of an IHC track) is drawn while the log configuration dialog edits it.
// Storing replaces the pens and the brush, so copies may share them.
struct StyleRecord
{
    enum Kind { LineSeries, PointSeries, IhcSeries };
    enum Change : unsigned {
        PlotTypeChanged = 0x1,
        LinePenChanged = 0x2,
        MarkerChanged = 0x4,
        FillChanged = 0x8,
        InterpolateChanged = 0x10,
        ClassifyChanged = 0x20,
        FilterChanged = 0x40
    };

    SgSeries *series = nullptr;
    QSharedPointer<PdmvTrack> track;
    int column = 0;
    Kind kind = LineSeries;
    QString name;
    int plotType = 0;
    QSharedPointer<SgPen> linePen;
    QSharedPointer<SgPen> markPen;
    QSharedPointer<SgBrush> markBrush;
    int markStyle = 0;
    int markSize = 1;
    // The fill of a line series; null for the other kinds.
    QSharedPointer<PdmvFillInfo> fillInfo;
    bool interpolate = false;
    bool classify = false;
    QString filter;
    unsigned changes = 0;
};

#endif
