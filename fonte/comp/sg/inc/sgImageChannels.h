#ifndef SGIMAGECHANNELS_H
#define SGIMAGECHANNELS_H

#include "sgExport.h"

#include <QString>
#include <QtGlobal>

#include <string>

// A picture held as four byte arrays (red, green, blue, alpha) of width × height bytes, row 0 the
// bottom row. Its cached pixmaps are keyed by a serial that every load and change renews, so a
// new picture is never drawn from the cache entry of an old one.
class SG_EXPORT SgImageChannels
{
public:
    // Pictures larger than this are refused rather than allocated.
    static constexpr qint64 kMaxPixels = qint64(8192) * 8192;

    SgImageChannels();
    SgImageChannels(const SgImageChannels &) = delete;
    SgImageChannels &operator=(const SgImageChannels &) = delete;
    ~SgImageChannels();

    // Reads an image file. On failure returns false with a message, and the channels are empty
    // (nothing stays allocated).
    bool load(const std::string &fileName, QString *message);
    // Takes four arrays of width × height bytes made with new[].
    void adopt(unsigned char *red, unsigned char *green, unsigned char *blue, unsigned char *alpha,
               int width, int height);
    void clear();
    // Tells the channels that their bytes were changed in place.
    void changed();

    bool isNull() const { return !m_red; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    unsigned char *red() const { return m_red; }
    unsigned char *green() const { return m_green; }
    unsigned char *blue() const { return m_blue; }
    unsigned char *alpha() const { return m_alpha; }
    quint64 serial() const { return m_serial; }

private:
    unsigned char *m_red = nullptr;
    unsigned char *m_green = nullptr;
    unsigned char *m_blue = nullptr;
    unsigned char *m_alpha = nullptr;
    int m_width = 0;
    int m_height = 0;
    quint64 m_serial;
};

#endif
