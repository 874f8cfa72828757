#ifndef SGCLIPRECORD_H
#define SGCLIPRECORD_H

#include "sgExport.h"

// The clip of a transformation, shared with the painter's clip stack.
class SG_EXPORT SgClipRecord
{
public:
    enum Mode { NoClip = 0, WorldClip = 1, DeviceClip = 2 };

    int mode = DeviceClip;
    // Device x1, x2, y1, y2 in mode 2 (y upwards), world x1, x2, y1, y2 in mode 1.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int id = -1;
};

#endif
