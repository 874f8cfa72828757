/*
 * Holds the pair of rectangles, device pixels and world window, between which a painter maps,
 * along with the log flags and the clip record. Each change goes through setModified, which drops
 * the cached mapping and raises the revision, while setting the same values again is filtered out
 * first. A watcher hears of device rectangle changes only. visibleWorldWindow uses the painter to
 * cut the world window down to what lies on the device.
 */
#include "sgTransformation.h"

#include "sgArea.h"
#include "sgPainter.h"

#include <callStack.h>

#include <QAtomicInt>

#include <algorithm>
#include <cmath>

namespace {
// Atomic, so objects made on different threads get different ids. It is incremented before use, so
// the first id is 1.
QAtomicInt sgTransformationIds(0);
}

SgTransformation::SgTransformation() : m_clipRecord(new SgClipRecord), m_id(++sgTransformationIds)
{
    m_clipRecord->id = m_id;
}

// A copy is an object of its own: it gets a fresh id and its own clip record, and the other's
// watcher is not taken over. The guideline pointer is shared.
SgTransformation::SgTransformation(const SgTransformation &other)
    : SgChangeControl(other), m_x1(other.m_x1), m_x2(other.m_x2), m_y1(other.m_y1),
      m_y2(other.m_y2), m_logX(other.m_logX), m_logY(other.m_logY), m_wx1(other.m_wx1),
      m_wx2(other.m_wx2), m_wy1(other.m_wy1), m_wy2(other.m_wy2), m_clip(other.m_clip),
      m_clipRecord(new SgClipRecord(*other.m_clipRecord)), m_id(++sgTransformationIds),
      m_limitGuideline(other.m_limitGuideline), m_limitRow(other.m_limitRow)
{
    CALL_STACK_SCOPE("SgTransformation::SgTransformation");
    m_clipRecord->id = m_id;
    m_modified = true;
}

SgTransformation &SgTransformation::operator=(const SgTransformation &other)
{
    CALL_STACK_SCOPE("SgTransformation::operator=");
    if (this == &other)
        return *this;
    // Compared before the members are overwritten, since afterwards the old rectangle is gone.
    const bool moved = m_x1 != other.m_x1 || m_x2 != other.m_x2 || m_y1 != other.m_y1 || m_y2 != other.m_y2;
    SgChangeControl::operator=(other);
    m_x1 = other.m_x1;
    m_x2 = other.m_x2;
    m_y1 = other.m_y1;
    m_y2 = other.m_y2;
    m_logX = other.m_logX;
    m_logY = other.m_logY;
    m_wx1 = other.m_wx1;
    m_wx2 = other.m_wx2;
    m_wy1 = other.m_wy1;
    m_wy2 = other.m_wy2;
    m_clip = other.m_clip;
    *m_clipRecord = *other.m_clipRecord;
    // Copying the whole record also brought the other's id along; this object keeps its own.
    m_clipRecord->id = m_id;
    m_limitGuideline = other.m_limitGuideline;
    m_limitRow = other.m_limitRow;
    setModified();
    if (moved && m_watcher)
        m_watcher->deviceRectChanged();
    return *this;
}

void SgTransformation::setModified()
{
    m_mappingValid = false;
    ++m_revision;
    SgChangeControl::setModified();
}

SgTransformation::~SgTransformation()
{
    CALL_STACK_SCOPE("SgTransformation::~SgTransformation");
    delete m_clipRecord;
}

void SgTransformation::setDeviceRect(int x1, int x2, int y1, int y2)
{
    // The same rectangle again changes nothing: the painter's mapping stays (a hit test sets its
    // transformation up at every event).
    if (x1 == m_x1 && x2 == m_x2 && y1 == m_y1 && y2 == m_y2
        && (m_clipRecord->mode != SgClipRecord::DeviceClip
            || (m_clipRecord->x1 == x1 && m_clipRecord->x2 == x2 && m_clipRecord->y1 == y1
                && m_clipRecord->y2 == y2)))
        return;
    m_x1 = x1;
    m_x2 = x2;
    m_y1 = y1;
    m_y2 = y2;
    // The record's coordinates follow the rectangle only in this mode. That is why the test above
    // compares them too: setClip changes just the mode, so the record can hold other numbers
    // although the rectangle is the same.
    if (m_clipRecord->mode == SgClipRecord::DeviceClip) {
        m_clipRecord->x1 = x1;
        m_clipRecord->x2 = x2;
        m_clipRecord->y1 = y1;
        m_clipRecord->y2 = y2;
    }
    setModified();
    // Called last, so that the watcher already finds the new rectangle and revision.
    if (m_watcher)
        m_watcher->deviceRectChanged();
}

void SgTransformation::copyDeviceRect(const SgTransformation &other)
{
    setDeviceRect(other.m_x1, other.m_x2, other.m_y1, other.m_y2);
}

void SgTransformation::deviceRect(int *x1, int *x2, int *y1, int *y2) const
{
    if (x1)
        *x1 = m_x1;
    if (x2)
        *x2 = m_x2;
    if (y1)
        *y1 = m_y1;
    if (y2)
        *y2 = m_y2;
}

// The limits may be given in descending order and are stored as they come. As with the device
// rectangle, the clip record follows only in its own mode, here WorldClip.
void SgTransformation::setWorldWindow(double x1, double x2, double y1, double y2, bool logX,
                                      bool logY)
{
    if (x1 == m_wx1 && x2 == m_wx2 && y1 == m_wy1 && y2 == m_wy2 && logX == m_logX && logY == m_logY
        && (m_clipRecord->mode != SgClipRecord::WorldClip
            || (m_clipRecord->x1 == x1 && m_clipRecord->x2 == x2 && m_clipRecord->y1 == y1
                && m_clipRecord->y2 == y2)))
        return;
    m_wx1 = x1;
    m_wx2 = x2;
    m_wy1 = y1;
    m_wy2 = y2;
    m_logX = logX;
    m_logY = logY;
    if (m_clipRecord->mode == SgClipRecord::WorldClip) {
        m_clipRecord->x1 = x1;
        m_clipRecord->x2 = x2;
        m_clipRecord->y1 = y1;
        m_clipRecord->y2 = y2;
    }
    setModified();
}

void SgTransformation::worldWindow(double *x1, double *x2, double *y1, double *y2) const
{
    if (x1)
        *x1 = m_wx1;
    if (x2)
        *x2 = m_wx2;
    if (y1)
        *y1 = m_wy1;
    if (y2)
        *y2 = m_wy2;
}

double SgTransformation::worldWidth() const
{
    return std::abs(m_wx2 - m_wx1);
}

double SgTransformation::worldHeight() const
{
    return std::abs(m_wy2 - m_wy1);
}

// Both the flag and the mode are tested, because a record in WorldClip mode has to be switched
// even when the flag already agrees.
void SgTransformation::setClip(bool on)
{
    const SgClipRecord::Mode mode = on ? SgClipRecord::DeviceClip : SgClipRecord::NoClip;
    if (on == m_clip && m_clipRecord->mode == mode)
        return;
    m_clip = on;
    m_clipRecord->mode = mode;
    setModified();
}

// The edges count as inside, and a reversed axis works as well: in a window from 10 to 0, x = 10
// is contained. NaN is never inside.
bool SgTransformation::containsWorld(double x, double y) const
{
    return x >= std::min(m_wx1, m_wx2) && x <= std::max(m_wx1, m_wx2) && y >= std::min(m_wy1, m_wy2)
        && y <= std::max(m_wy1, m_wy2);
}

// The guideline is not owned here. No setModified is needed, as the mapping does not depend on the
// limit; visibleWorldWindow reads it at each call.
void SgTransformation::setLimitGuideline(SgGuideline *guideline, int pixelRow)
{
    CALL_STACK_SCOPE("SgTransformation::setLimitGuideline");
    m_limitGuideline = guideline;
    m_limitRow = pixelRow;
}

bool SgTransformation::visibleWorldWindow(SgPainter *painter, double *x1, double *x2, double *y1,
                                          double *y2)
{
    CALL_STACK_SCOPE("SgTransformation::visibleWorldWindow");
    double wx1 = m_wx1, wx2 = m_wx2, wy1 = m_wy1, wy2 = m_wy2;
    auto give = [&]() {
        if (x1)
            *x1 = wx1;
        if (x2)
            *x2 = wx2;
        if (y1)
            *y1 = wy1;
        if (y2)
            *y2 = wy2;
    };
    // The full window is given out first, so the results are filled on the early returns too,
    // including the false one for a rectangle wholly off the device.
    give();
    int w = 0, h = 0;
    if (painter)
        painter->deviceSize(&w, &h);
    if (m_x1 >= 0 && m_x2 < w && m_y1 >= 0 && m_y2 < h)
        return true;
    if (m_x2 < 0 || m_x1 >= w || m_y2 < 0 || m_y1 >= h)
        return false;
    const bool push = painter->transformation() != this;
    if (push)
        painter->pushTransformation(this);
    double ax, ay, bx, by;
    painter->fromPixels(0, 0, &ax, &ay);
    painter->fromPixels(w - 1, h - 1, &bx, &by);
    // Only the sides that stick out are replaced. If pixels -100 to 900 map linearly to 0 to 1000
    // on a device 800 wide, pixel 0 gives 100 and pixel 799 gives 899.
    if (m_x1 < 0)
        wx1 = ax;
    if (m_x2 >= w)
        wx2 = bx;
    if (m_y1 < 0)
        wy1 = ay;
    if (m_y2 >= h)
        wy2 = by;
    // The limit row overrides wy2 whether or not that side was cut, but only on this path: a
    // rectangle wholly on the device has already returned. gx just takes the unwanted x.
    if (m_limitGuideline) {
        double gx;
        painter->fromPixels(0, m_limitRow, &gx, &wy2);
    }
    if (push)
        painter->popTransformation();
    give();
    return true;
}
