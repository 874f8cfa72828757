#ifndef PDMVIHCTRACK_H
#define PDMVIHCTRACK_H

#include "pdmvTrack.h"

// The wrapper of an IHC track; what only this kind does comes with its data.
class PDMV_EXPORT PdmvIhcTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvIhcTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvIhcTrack() override;
};

#endif
