#ifndef SGPATTERN_H
#define SGPATTERN_H

#include "sgExport.h"
#include "sgLuaSeen.h"

#include <QString>
#include <QtGlobal>

#include <string>

// A fill pattern image: width × height pixels 0xAARRGGBB, row 0 the bottom row. Its texture is
// cached under a serial that is renewed whenever the pixels change, never under an address.
class SG_EXPORT SgPattern
{
public:
    // With ownsPixels the pattern frees the array (allocated with new[]).
    SgPattern(const std::string &name, int width, int height, quint32 *pixels, bool ownsPixels);
    // Duplicates the pixels when other owns them and shares them otherwise.
    SgPattern(const SgPattern &other);
    SgPattern &operator=(const SgPattern &other) = delete;
    ~SgPattern();

    const std::string &name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const quint32 *pixels() const { return m_pixels; }
    bool ownsPixels() const { return m_ownsPixels; }
    // Replaces the pixels (and their ownership) and renews the serial.
    void setPixels(int width, int height, quint32 *pixels, bool ownsPixels);
    // Tells the pattern that its shared pixels were changed in place.
    void pixelsChanged();
    quint64 serial() const { return m_serial; }
    // The key of its texture in the pixmap cache.
    QString cacheKey() const;

    // Set when a Lua state gets a handle to the pattern.
    SgLuaSeen luaSeen;

    bool operator==(const SgPattern &other) const;
    bool operator!=(const SgPattern &other) const { return !(*this == other); }

private:
    void release();

    std::string m_name;
    int m_width;
    int m_height;
    quint32 *m_pixels;
    bool m_ownsPixels;
    quint64 m_serial;
};

#endif
