#ifndef PDMVBIOSTRATTRACK_H
#define PDMVBIOSTRATTRACK_H

#include "pdmvTrack.h"

class SglClassArea;

// The wrapper of a biostratigraphy track: the well's first "biostratigraphy" text curve over
// an interval index, handed to the script as a class source in light grey.
class PDMV_EXPORT PdmvBioStratTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvBioStratTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvBioStratTrack() override;

    void addData(PdmSharedWell well) override;
    // A failure of the script's "clearBioStrat" goes nowhere.
    void clearData() override;
    bool setBioStrat(const PdmSharedCurve &curve, QString &error);
    SglClassArea *classArea() const;
    // Clears the track when it shows the curve; whether it did.
    bool removeCurve(const PdmSharedCurve &curve);
};

#endif
