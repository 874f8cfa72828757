#ifndef PDMVIMAGETRACK_H
#define PDMVIMAGETRACK_H

#include "pdmvTrack.h"

// The wrapper of an image track; what only this kind does comes with its data.
class PDMV_EXPORT PdmvImageTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvImageTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvImageTrack() override;
};

#endif
