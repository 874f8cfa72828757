#ifndef PDMVDEPTHTRACK_H
#define PDMVDEPTHTRACK_H

#include "pdmvTrack.h"

// The wrapper of a depth track: the index axis of the display, titled with its unit.
class PDMV_EXPORT PdmvDepthTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvDepthTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvDepthTrack() override;

    // "setHeaderTitle"(title) of the track script.
    void setHeaderTitle(const QString &title);
};

#endif
