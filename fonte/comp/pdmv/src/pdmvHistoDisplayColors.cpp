/*
 * Turns a position between 0 and 1 into a blended colour, and builds on that the value ranges and
 * colours for filled bands and for isolines. Both table builders choose positions and leave the
 * colour to one shared blend, so the three colour members and the linear or trigonometric choice
 * affect them alike.
 */
#include "pdmvHistoDisplayColors.h"

#include "pdmvHistoDisplayContour.h"

#include <algorithm>
#include <cmath>

namespace {

// Drops the fraction before clamping, so 127.5 gives 127 and 300 gives 255.
int pdmvHistoChannel(double value)
{
    return std::clamp(int(std::trunc(value)), 0, 255);
}

QColor pdmvHistoBlend(const QColor &a, const QColor &b, double wa, double wb)
{
    return QColor(pdmvHistoChannel(a.red() * wa + b.red() * wb),
                  pdmvHistoChannel(a.green() * wa + b.green() * wb),
                  pdmvHistoChannel(a.blue() * wa + b.blue() * wb));
}

} // namespace

QColor PdmvHistoDisplayColors::colorAt(double x) const
{
    const bool hasMid = midColor.isValid();
    if (!trigonometric) {
        if (!hasMid)
            return pdmvHistoBlend(minColor, maxColor, 1.0 - x, x);
        // Each half is stretched to its own 0 to 1 range: x = 0.75 gives t = 0.5, half midColor
        // and half maxColor.
        if (x < 0.5) {
            const double t = 2.0 * x;
            return pdmvHistoBlend(minColor, midColor, 1.0 - t, t);
        }
        const double t = 2.0 * (x - 0.5);
        return pdmvHistoBlend(midColor, maxColor, 1.0 - t, t);
    }
    // Squared cosine and sine weights add up to 1, as the linear ones do, but change slowly near
    // each end colour. At x = 0.5 the angle is a quarter of pi, where the second half starts with
    // midColor at full weight.
    const double a = x * M_PI / 2.0;
    if (!hasMid)
        return pdmvHistoBlend(minColor, maxColor, std::cos(a) * std::cos(a),
                              std::sin(a) * std::sin(a));
    if (a < M_PI / 4.0) {
        const double b = 2.0 * a;
        return pdmvHistoBlend(minColor, midColor, std::cos(b) * std::cos(b),
                              std::sin(b) * std::sin(b));
    }
    const double b = 2.0 * (a - M_PI / 4.0);
    return pdmvHistoBlend(midColor, maxColor, std::cos(b) * std::cos(b),
                          std::sin(b) * std::sin(b));
}

QList<PdmvHistoDisplayColors::Band> PdmvHistoDisplayColors::bands(double minValue,
                                                                  double maxValue,
                                                                  int bandCount,
                                                                  bool hasData) const
{
    // This return also keeps bandCount - 1, the divisor used for the colours below, from being
    // zero.
    if (!hasData || bandCount <= 1 || PdmvHistoDisplayContour::fuzzyEqual(minValue, maxValue))
        return {{minValue, maxValue, minColor}};
    const double step = std::fabs(maxValue - minValue) / bandCount;
    QList<Band> result;
    for (int i = 0; i < bandCount; ++i) {
        const double lower = minValue + i * step;
        // The last band takes maxValue itself, so rounding in the steps cannot leave a gap at the
        // top.
        const double upper = i + 1 == bandCount ? maxValue : minValue + (i + 1) * step;
        // Dividing by bandCount - 1 gives the first band minColor and the last maxColor; five
        // bands sit at 0, 0.25, 0.5, 0.75 and 1.
        result.append({lower, upper, colorAt(double(i) / (bandCount - 1))});
    }
    return result;
}

QMap<double, QColor> PdmvHistoDisplayColors::regularIsovalues(double minValue, double maxValue,
                                                              int lineCount) const
{
    QMap<double, QColor> result;
    // Lines fall strictly inside the range: four lines over 0 to 10 give 2, 4, 6 and 8.
    const double step = std::fabs(maxValue - minValue) / (lineCount + 1);
    for (int i = 1; i <= lineCount; ++i)
        result.insert(minValue + i * step, colorAt(double(i) / (lineCount + 1)));
    return result;
}
