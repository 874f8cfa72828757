#ifndef PDMVLAYERTRACK_H
#define PDMVLAYERTRACK_H

#include "pdmvTrack.h"

// The wrapper of a layer track; what only this kind does comes with its data.
class PDMV_EXPORT PdmvLayerTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvLayerTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvLayerTrack() override;
};

#endif
