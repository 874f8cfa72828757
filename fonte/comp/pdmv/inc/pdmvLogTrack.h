#ifndef PDMVLOGTRACK_H
#define PDMVLOGTRACK_H

#include "pdmvTrack.h"

// The wrapper of a log track; what only this kind does comes with its data.
class PDMV_EXPORT PdmvLogTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvLogTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvLogTrack() override;
};

#endif
