#ifndef SGLMASKCLIP_H
#define SGLMASKCLIP_H

#include "sgClipRecord.h"

class SgArea;
class SgPainter;

// While alive, clips drawing of a well-log column to its mask: from 20 px left of world x 0 to
// 20 px right of world x 1, and from the device y of a world y up to the mask's line. Inactive
// when the area has no mask. Made after the area transformation is pushed.
class SglMaskClip
{
public:
    SglMaskClip(SgPainter *painter, SgArea *area, double fromWorldY);
    ~SglMaskClip();
    SglMaskClip(const SglMaskClip &) = delete;
    SglMaskClip &operator=(const SglMaskClip &) = delete;

    bool active() const { return m_pushed; }
    int maskDeviceY() const { return m_maskY; }
    // The world y of the mask's line.
    double maskWorldY() const;

private:
    SgPainter *m_painter; // value: the scope's painter, for its lifetime
    SgClipRecord m_clip;
    int m_maskY = 0;
    bool m_pushed = false;
};

#endif
