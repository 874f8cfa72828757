#ifndef PDMVBIOSTRATTRACK_H
#define PDMVBIOSTRATTRACK_H

#include "pdmvTrack.h"

// The wrapper of a biostratigraphy track; what only this kind does comes with its data.
class PDMV_EXPORT PdmvBioStratTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvBioStratTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvBioStratTrack() override;
};

#endif
