#ifndef BENCHSGTRACKS_H
#define BENCHSGTRACKS_H

// Pieces shared by the well-log benchmarks: the curve of a track, the graphic that holds the
// tracks and the ten-class colour scale of their fills.
#include "sgColor.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgGraphic.h"
#include "sgPainter.h"

#include <QPolygon>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

// Sample i of the curve of track `track`: a slow swing with two faster ripples.
inline double benchSgTrackValue(int track, int i)
{
    return 75 + 50 * std::sin(i * 0.0011 + track) + 15 * std::sin(i * 0.37 + 2 * track) + 5 * std::sin(i * 2.3);
}

// A graphic of 1600 x 1000 pixels at 96 dpi on the widget.
inline std::unique_ptr<SgGraphic> benchSgGraphic(QWidget *widget)
{
    widget->resize(1600, 1000);
    auto graphic = std::make_unique<SgGraphic>("bench", widget);
    graphic->painter()->setResolution(96, 96);
    graphic->setMinimumSize(1, 1, 0);
    return graphic;
}

// The points of a vertical polyline drawn plainly, sample after sample already in pixels: the
// points of one pixel row lie on one line, so a row's points are kept as its first, leftmost,
// rightmost and last, in their order (a cosmetic antialiased pen blends each segment on its own,
// and a row drawn to and fro would darken where its segments overlap), repeats dropped.
class BenchRowPolyline
{
public:
    void add(int x, int y)
    {
        if (y != m_row || m_n == 0) {
            flush();
            m_row = y;
            m_first = m_low = m_high = m_last = x;
            m_lowAt = m_highAt = 0;
            m_n = 0;
        } else {
            if (x < m_low) {
                m_low = x;
                m_lowAt = m_n;
            }
            if (x > m_high) {
                m_high = x;
                m_highAt = m_n;
            }
            m_last = x;
        }
        ++m_n;
    }
    // The polyline so far, the last row's points included; then empty for the next line.
    QPolygon take()
    {
        flush();
        m_row = INT_MIN;
        QPolygon line;
        line.swap(m_line);
        return line;
    }

private:
    void put(int x)
    {
        if (m_line.isEmpty() || m_line.last() != QPoint(x, m_row))
            m_line << QPoint(x, m_row);
    }
    void flush()
    {
        if (m_n == 0)
            return;
        put(m_first);
        if (m_n > 1) {
            const int s1 = std::min(m_lowAt, m_highAt), s2 = std::max(m_lowAt, m_highAt);
            const bool lowFirst = m_lowAt <= m_highAt;
            if (s1 > 0 && s1 < m_n - 1)
                put(lowFirst ? m_low : m_high);
            if (s2 > 0 && s2 < m_n - 1 && s2 != s1)
                put(lowFirst ? m_high : m_low);
            put(m_last);
        }
        m_n = 0;
    }

    QPolygon m_line;
    int m_row = INT_MIN;
    int m_first = 0, m_low = 0, m_high = 0, m_last = 0, m_lowAt = 0, m_highAt = 0, m_n = 0;
};

// Ten colour classes over the values 0..150.
inline SgColorScale *benchSgTenClassScale()
{
    auto *gradient = new SgColorGradient("ten");
    for (int k = 0; k < 10; ++k)
        gradient->addColor(SgColor(25 * k, 255 - 25 * k, 128));
    auto *scale = new SgColorScale(gradient, true);
    scale->setNumDivs(10);
    scale->setLimits(0, 150);
    return scale;
}

#endif
