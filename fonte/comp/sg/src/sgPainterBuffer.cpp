/*
 * Keeps an offscreen image that is sized, cleared, given a resolution and then drawn onto a
 * painter or written to a file. prepare has to come first: until it has made the image,
 * setResolution and drawTo do nothing and save returns false. A change of size makes a new image,
 * so the resolution must then be set again.
 */
#include "sgPainterBuffer.h"

#include <callStack.h>
#include <platformSaveFile.h>

#include <QFileInfo>
#include <QPainter>

SgPainterBuffer::SgPainterBuffer(bool transparent) : m_transparent(transparent)
{
}

SgPainterBuffer::~SgPainterBuffer() = default;

void SgPainterBuffer::prepare(int width, int height, bool clear)
{
    CALL_STACK_SCOPE("SgPainterBuffer::prepare");
    width = qMax(1, width);
    height = qMax(1, height);
    // An image of the right size is reused, and with clear false its old pixels stay.
    if (m_image.isNull() || m_image.width() != width || m_image.height() != height)
        m_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (clear)
        this->clear();
    m_opaque = !m_transparent;
}

void SgPainterBuffer::clear()
{
    CALL_STACK_SCOPE("SgPainterBuffer::clear");
    m_image.fill(m_transparent ? Qt::transparent : Qt::white);
}

void SgPainterBuffer::setResolution(int dpiX, int dpiY)
{
    CALL_STACK_SCOPE("SgPainterBuffer::setResolution");
    if (m_image.isNull())
        return;
    // Dots per inch become dots per metre: 96 / 0.0254 rounds to 3780. Zero or less leaves that
    // axis as it was.
    if (dpiX > 0)
        m_image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    if (dpiY > 0)
        m_image.setDotsPerMeterY(qRound(dpiY / 0.0254));
}

void SgPainterBuffer::drawTo(QPainter *painter, int x, int y) const
{
    CALL_STACK_SCOPE("SgPainterBuffer::drawTo");
    if (painter && !m_image.isNull())
        painter->drawImage(QPoint(x, y), m_image);
}

bool SgPainterBuffer::save(const QString &fileName, QString *message) const
{
    CALL_STACK_SCOPE("SgPainterBuffer::save");
    if (m_image.isNull())
        return false;
    // Written whole or not at all; the format is the name's suffix, as QImage::save takes it.
    const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    return platformWriteFile(fileName, [this, &format](QIODevice *out) { return m_image.save(out, format.constData(), -1); },
                             message);
}
