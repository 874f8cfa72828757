#ifndef PDMVMARKERTRACK_H
#define PDMVMARKERTRACK_H

#include "pdmvTrack.h"

// The wrapper of a marker track; what only this kind does comes with its data.
class PDMV_EXPORT PdmvMarkerTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvMarkerTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvMarkerTrack() override;
};

#endif
