/*
 * Holds a named block of pixels, owned or borrowed, with a serial number that names its texture in
 * QPixmapCache. Each change of pixels drops the old texture and takes a new serial, so a texture
 * built from earlier pixels is not found again.
 */
#include "sgPattern.h"

#include <callStack.h>

#include <QAtomicInteger>
#include <QPixmapCache>
#include <QString>

#include <algorithm>

namespace {
QAtomicInteger<quint64> sgPatternSerials(0);
}

static quint64 sgNextPatternSerial()
{
    return ++sgPatternSerials;
}

SgPattern::SgPattern(const std::string &name, int width, int height, quint32 *pixels,
                     bool ownsPixels)
    : m_name(name), m_width(width), m_height(height), m_pixels(pixels), m_ownsPixels(ownsPixels),
      m_serial(sgNextPatternSerial())
{
}

// Owned pixels are duplicated so that each pattern deletes its own; borrowed ones stay shared and
// must outlive both.
SgPattern::SgPattern(const SgPattern &other)
    : m_name(other.m_name), m_width(other.m_width), m_height(other.m_height),
      m_pixels(other.m_pixels), m_ownsPixels(other.m_ownsPixels), m_serial(other.m_serial)
{
    CALL_STACK_SCOPE("SgPattern::SgPattern");
    if (other.m_ownsPixels && other.m_pixels) {
        const size_t n = size_t(std::max(0, m_width)) * size_t(std::max(0, m_height));
        m_pixels = new quint32[n];
        std::copy(other.m_pixels, other.m_pixels + n, m_pixels);
        // Same pixels: the copy may share the cached texture until either changes.
    }
}

SgPattern::~SgPattern()
{
    CALL_STACK_SCOPE("SgPattern::~SgPattern");
    if (luaSeen.seen)
        sgLuaValueGone(this);
    // Copies with the same serial lose this texture too.
    QPixmapCache::remove(cacheKey());
    release();
}

void SgPattern::release()
{
    CALL_STACK_SCOPE("SgPattern::release");
    if (m_ownsPixels)
        delete[] m_pixels;
    m_pixels = nullptr;
}

void SgPattern::setPixels(int width, int height, quint32 *pixels, bool ownsPixels)
{
    CALL_STACK_SCOPE("SgPattern::setPixels");
    // Passing the present buffer again, say with a new size, must not free it.
    if (pixels != m_pixels)
        release();
    m_width = width;
    m_height = height;
    m_pixels = pixels;
    m_ownsPixels = ownsPixels;
    pixelsChanged();
}

// Call this after writing into the pixels directly. The old key is removed first, as it cannot be
// formed once the serial has changed.
void SgPattern::pixelsChanged()
{
    CALL_STACK_SCOPE("SgPattern::pixelsChanged");
    QPixmapCache::remove(cacheKey());
    m_serial = sgNextPatternSerial();
}

// Serial and ownership do not count. Sizes are compared first, so both buffers hold the n pixels
// read below.
bool SgPattern::operator==(const SgPattern &o) const
{
    CALL_STACK_SCOPE("SgPattern::operator==");
    if (m_name != o.m_name || m_width != o.m_width || m_height != o.m_height)
        return false;
    if (m_pixels == o.m_pixels)
        return true;
    if (!m_pixels || !o.m_pixels)
        return false;
    const size_t n = size_t(std::max(0, m_width)) * size_t(std::max(0, m_height));
    return std::equal(m_pixels, m_pixels + n, o.m_pixels);
}

QString SgPattern::cacheKey() const
{
    return QStringLiteral("sgPattern %1").arg(m_serial);
}
