#ifndef PDMVMARKERTRACK_H
#define PDMVMARKERTRACK_H

#include "pdmvTrack.h"

class SglDataSrc;
class SglMarkerArea;

// The wrapper of a marker track: the well's markers from the catalogue, handed to the script.
class PDMV_EXPORT PdmvMarkerTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvMarkerTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvMarkerTrack() override;

    // Clears, then shows the well's markers.
    void addData(PdmSharedWell well) override;
    void clearData() override;
    // A marker source of the well to the script's "setMarkerData"; its first answer.
    bool setMarkerData(const PdmSharedWell &well);
    void markerDataAdded(SglDataSrc *source);
    void markerDataRemoved(SglDataSrc *source);
    // The script's "plotArea" when it is a marker area; null otherwise.
    SglMarkerArea *markerArea() const;
};

#endif
