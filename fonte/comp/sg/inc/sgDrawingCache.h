#ifndef SGDRAWINGCACHE_H
#define SGDRAWINGCACHE_H

#include "sgExport.h"
#include "platformOwnedPtr.h"

#include <QByteArray>
#include <QImage>
#include <QPaintDevice>
#include <QRect>
#include <QRectF>

#include <functional>
#include <memory>
#include <utility>

class QPainter;
class SgPainter;
class SgDrawingRecorderEngine;

// A paint device that keeps what reaches Qt (every primitive with its arguments and the painter
// state it is drawn in) instead of pixels, and the device rectangle all of it can touch. It has
// the size and resolution of the image it stands for, so that texts are measured and laid out
// as they would be there.
class SG_EXPORT SgDrawingRecorder : public QPaintDevice
{
public:
    explicit SgDrawingRecorder(const QImage &like);
    ~SgDrawingRecorder() override;
    SgDrawingRecorder(const SgDrawingRecorder &) = delete;
    SgDrawingRecorder &operator=(const SgDrawingRecorder &) = delete;

    QPaintEngine *paintEngine() const override;
    const QByteArray &record() const;
    // Every pixel the recorded primitives may change lies inside (with a margin for pens,
    // joins and glyph edges); empty when nothing was drawn.
    QRect reach() const;
    // Records the text painter would draw at at (inkBox: its ink at the origin) instead of
    // drawing it; false when painter is not on this device.
    bool recordText(QPainter *painter, const QPoint &at, const QString &text, const QRect &inkBox);
    // What ends the recorded drawing on the painter it was recorded for (its state as the
    // drawing left it); run by end().
    void setEnd(std::function<void()> end) { m_end = std::move(end); }
    void end() const
    {
        if (m_end)
            m_end();
    }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_width, m_height, m_dpiX, m_dpiY, m_physicalDpiX, m_physicalDpiY, m_depth;
    double m_ratio;
    OwnedPtr<SgDrawingRecorderEngine> m_engine;
    std::function<void()> m_end;
};

// The pixels of one drawing kept by the object that draws: while the drawing hands the painter
// the same primitives in the same state, and the pixels under them are the ones it was drawn
// over, they are copied back instead of drawn. Anything that changes the drawing (sizes, scales,
// units, styles, data ranges, resolution) changes what it hands the painter, so nothing needs to
// be told: the next drawing is drawn as it is. A drawing is kept after it was drawn twice the
// same, so that one that changes each time pays no copies.
class SG_EXPORT SgDrawingCache
{
public:
    void draw(SgPainter *painter, const std::function<void()> &draw);
    void clear();
    // Drawings copied back instead of drawn, since the cache was made.
    int hits() const { return m_hits; }

private:
    QByteArray m_record;
    QSize m_targetSize;
    QRect m_rect;
    QImage m_before, m_after;
    int m_hits = 0;
};

#endif
