#ifndef SGPAINTERBUFFER_H
#define SGPAINTERBUFFER_H

#include "sgExport.h"

#include <QImage>
#include <QString>

class QPainter;

// An off-screen raster image that a graphic draws into instead of the screen image and then
// copies onto it. Its resolution can be set so that millimetre sizes come out right on export.
class SG_EXPORT SgPainterBuffer
{
public:
    explicit SgPainterBuffer(bool transparent = false);
    SgPainterBuffer(const SgPainterBuffer &) = delete;
    SgPainterBuffer &operator=(const SgPainterBuffer &) = delete;
    virtual ~SgPainterBuffer();

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent) { m_transparent = transparent; }

    // Makes the image width × height (a new one when the size differs) and, with clear, clears
    // it to transparent or white.
    void prepare(int width, int height, bool clear = true);
    void clear();
    // Opaque everywhere: cleared to white, and the painter draws over it only in source-over and
    // in exclusive-or, which keeps alpha. A copy of it over the whole target is the blend's result.
    bool opaque() const { return m_opaque; }
    // Resolution in dots per inch; -1 keeps the image's own.
    void setResolution(int dpiX, int dpiY);
    void drawTo(QPainter *painter, int x, int y) const;
    // False with why in message (when given): the file and the system's reason.
    bool save(const QString &fileName, QString *message = nullptr) const;
    QImage *image() { return m_image.isNull() ? nullptr : &m_image; }
    const QImage &constImage() const { return m_image; }

private:
    bool m_transparent;
    bool m_opaque = false;
    QImage m_image;
};

#endif
