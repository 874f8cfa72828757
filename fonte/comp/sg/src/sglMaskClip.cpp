/*
 * Pushes a device clip onto the painter in the constructor and pops it in the destructor, so the
 * object must end before the transformation or any clip pushed ahead of it is popped.
 */
#include "sglMaskClip.h"

#include "callStack.h"
#include "sgArea.h"
#include "sgAreaMask.h"
#include "sgPainter.h"

SglMaskClip::SglMaskClip(SgPainter *painter, SgArea *area, double fromWorldY) : m_painter(painter)
{
    CALL_STACK_SCOPE("SglMaskClip::SglMaskClip");
    if (!painter || !area || !area->mask())
        return;
    m_maskY = area->mask()->deviceY;
    int x0 = 0, x1 = 0, y0 = 0, unused = 0;
    painter->toPixels(0, fromWorldY, &x0, &y0);
    painter->toPixels(1, fromWorldY, &x1, &unused);
    m_clip.mode = SgClipRecord::DeviceClip;
    m_clip.x1 = x0 - 20;
    m_clip.x2 = x1 + 20;
    m_clip.y1 = y0;
    m_clip.y2 = m_maskY;
    painter->pushClip(&m_clip);
    // Set only after the push, so an early return leaves the destructor nothing to pop.
    m_pushed = true;
}

SglMaskClip::~SglMaskClip()
{
    CALL_STACK_SCOPE("SglMaskClip::~SglMaskClip");
    if (m_pushed)
        m_painter->popClip();
}

double SglMaskClip::maskWorldY() const
{
    CALL_STACK_SCOPE("SglMaskClip::maskWorldY");
    double x = 0, y = 0;
    if (m_painter)
        m_painter->fromPixels(0, m_maskY, &x, &y);
    return y;
}
