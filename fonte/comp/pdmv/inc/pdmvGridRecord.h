#ifndef PDMVGRIDRECORD_H
#define PDMVGRIDRECORD_H

#include <QSharedPointer>
#include <QString>

class PdmvTrack;
class SgGrid;
class SgPen;

// The settings of one grid of a well's log tracks while the log configuration dialog edits
// them: the first record of a well is the horizontal grid (written to every log track), the
// others the vertical grid of each log track. Storing replaces the pens, so copies may share.
struct GridRecord
{
    enum Change : unsigned {
        VisibleChanged = 0x1,
        MajorPenChanged = 0x2,
        MinorPenChanged = 0x4,
        DivisionsChanged = 0x8,
        SubdivisionsChanged = 0x10
    };

    SgGrid *grid = nullptr;
    QSharedPointer<PdmvTrack> track;
    int column = 0;
    QString name;
    bool hasDivisions = false;
    bool visible = false;
    QSharedPointer<SgPen> majorPen;
    QSharedPointer<SgPen> minorPen;
    int divisions = 0;
    int subdivisions = 0;
    unsigned changes = 0;
};

#endif
