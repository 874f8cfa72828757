#ifndef PDMVIHCTRACK_H
#define PDMVIHCTRACK_H

#include "pdmvTrack.h"

class SgColor;
class SgPen;
class SglIhcArea;

// The wrapper of an IHC track: the well's hydrocarbon indications (type, origin and sample
// text curves of one interval group) handed to the script as one point source.
class PDMV_EXPORT PdmvIhcTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvIhcTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvIhcTrack() override;

    // The first "IhcType" text curve of the well with the "IhcOrigin" and "IhcSample" text
    // curves of its own interval group; nothing shown when any is missing.
    void addData(PdmSharedWell well) override;
    void clearData() override;
    bool setIhc(const PdmSharedTextCurve &type, const PdmSharedTextCurve &origin, const PdmSharedTextCurve &sample,
                QString &error);
    void setIhcDrawMode(int mode);
    void setIhcLineStyle(SgPen *pen, bool flag);
    void setIhcMarkerStyle(SgColor *color, int type, double size);
    // The script's "plotArea" when it is an IHC area; null otherwise.
    SglIhcArea *ihcArea() const;
    // Clears the track when it shows the curve; whether it did.
    bool removeCurve(const PdmSharedCurve &curve);
};

#endif
