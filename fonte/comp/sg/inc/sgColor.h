/*
 * A small value type of three 8-bit channels, copied freely and compared channel by channel. It
 * converts to a Qt colour, with the opacity supplied by the caller at that moment.
 */
#ifndef SGCOLOR_H
#define SGCOLOR_H

#include "sgExport.h"

#include <QColor>

// An opaque RGB colour (alpha lives in the brush).
class SG_EXPORT SgColor
{
public:
    // Black by default; constexpr lets constant colours be built at compile time.
    constexpr SgColor() : m_r(0), m_g(0), m_b(0) {}
    constexpr SgColor(unsigned char r, unsigned char g, unsigned char b) : m_r(r), m_g(g), m_b(b) {}

    unsigned char r() const { return m_r; }
    unsigned char g() const { return m_g; }
    unsigned char b() const { return m_b; }
    void setR(unsigned char r) { m_r = r; }
    void setG(unsigned char g) { m_g = g; }
    void setB(unsigned char b) { m_b = b; }
    void set(unsigned char r, unsigned char g, unsigned char b)
    {
        m_r = r;
        m_g = g;
        m_b = b;
    }
    bool operator==(const SgColor &o) const { return m_r == o.m_r && m_g == o.m_g && m_b == o.m_b; }
    bool operator!=(const SgColor &o) const { return !(*this == o); }
    // Keep alpha within 0 to 255: outside it Qt makes the colour invalid. Left out, it gives full
    // opacity.
    QColor toQColor(int alpha = 255) const { return QColor(m_r, m_g, m_b, alpha); }

    // The sixteen named colours.
    static const SgColor white, black, red, dark_red, green, dark_green, blue, dark_blue, yellow,
        dark_yellow, magenta, dark_magenta, cyan, dark_cyan, gray, dark_gray;

private:
    unsigned char m_r, m_g, m_b;
};

#endif
