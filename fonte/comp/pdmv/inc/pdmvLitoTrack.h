#ifndef PDMVLITOTRACK_H
#define PDMVLITOTRACK_H

#include "pdmvTrack.h"

// The wrapper of a lithology track; what only this kind does comes with its data.
class PDMV_EXPORT PdmvLitoTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvLitoTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvLitoTrack() override;
};

#endif
