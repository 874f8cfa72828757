/*
 * Turns catalogue pictures into toolkit patterns and wraps each with a code, name and background
 * colour. Entries built from a picture own their pattern and are counted while they live; the one
 * default entry borrows the shared invalid pattern and stays out of the count.
 */
#include "pdmvPattern.h"

#include "callStack.h"
#include "sgPattern.h"

namespace {
int &pdmvPatternLive()
{
    static int live = 0;
    return live;
}

SgPattern *pdmvPatternFromImage(const std::string &name, const QImage &picture)
{
    // A null picture yields a null pattern, which prepareBrush answers with a solid fill.
    if (picture.isNull())
        return nullptr;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    auto *pixels = new quint32[size_t(w) * size_t(h)];
    // With h = 4, array row 0 is read from picture row 3 and array row 3 from picture row 0.
    for (int i = 0; i < h; ++i) {
        // Array row i is picture row h - 1 - i: the toolkit counts rows from the bottom.
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - i));
        for (int x = 0; x < w; ++x)
            pixels[size_t(i) * size_t(w) + size_t(x)] = 0xFF000000u | (row[x] & 0xFFFFFFu);
    }
    return new SgPattern(name, w, h, pixels, true);
}
} // namespace

// m_pattern is built from m_name, so the class must declare m_name before m_pattern.
PdmvPattern::PdmvPattern(int code, const QString &name, const QImage &picture, const QColor &color)
    : m_code(code), m_name(name.toStdString()), m_pattern(pdmvPatternFromImage(m_name, picture)), m_ownsPattern(true),
      m_color(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
              static_cast<unsigned char>(color.blue()))
{
    CALL_STACK_SCOPE("PdmvPattern::PdmvPattern");
    ++pdmvPatternLive();
}

PdmvPattern::PdmvPattern() : m_code(-1), m_pattern(invalidPattern()), m_ownsPattern(false), m_color(255, 255, 255)
{
    CALL_STACK_SCOPE("PdmvPattern::PdmvPattern");
}

PdmvPattern::~PdmvPattern()
{
    CALL_STACK_SCOPE("PdmvPattern::~PdmvPattern");
    // The same flag guards the delete and the decrement, since only the picture constructor
    // increments the counter.
    if (m_ownsPattern) {
        delete m_pattern;
        --pdmvPatternLive();
    }
}

PdmvPattern *PdmvPattern::defaultEntry()
{
    CALL_STACK_SCOPE("PdmvPattern::defaultEntry");
    static PdmvPattern *entry = new PdmvPattern;
    return entry;
}

SgPattern *PdmvPattern::invalidPattern()
{
    CALL_STACK_SCOPE("PdmvPattern::invalidPattern");
    // Built once and shared, so callers may recognise it by address. In row y = 2 the grey pixels
    // are x = 2 and x = 5, which draws a diagonal cross.
    static SgPattern *pattern = [] {
        const int size = 8;
        auto *pixels = new quint32[size * size];
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                pixels[y * size + x] = (x == y || x == size - 1 - y) ? 0xFF808080u : 0xFFFFFFFFu;
        }
        return new SgPattern("invalid", size, size, pixels, true);
    }();
    return pattern;
}

int PdmvPattern::liveCount()
{
    CALL_STACK_SCOPE("PdmvPattern::liveCount");
    return pdmvPatternLive();
}
