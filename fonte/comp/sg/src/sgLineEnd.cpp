/*
 * Draws the decoration at the end of a line: circle, square, diamond, cross bar or arrow head. The
 * shape touches the given point and, except for the bar, extends backwards against the direction
 * of angle a. Corners are computed in doubles and pass through the clamping helpers before
 * becoming integer points. Pen and brush are those already set on the painter.
 */
#include "sgLineEnd.h"

#include "sgDefs.h"

#include <callStack.h>

#include <QPainter>
#include <QPoint>

#include <cmath>

// Far enough off any device and inside what the raster engine's fixed-point arithmetic handles.
static int sgLineEndCoord(double v)
{
    constexpr double limit = 16777216.0;
    if (v >= limit)
        return int(limit);
    // The self-comparison catches NaN. Converting NaN or an out-of-range double to int is
    // undefined in C++, so both are handled before the cast.
    if (v <= -limit || v != v)
        return -int(limit);
    return int(v);
}

static int sgLineEndRound(double v)
{
    return sgLineEndCoord(v + 0.5);
}

void drawSgLineEnd(QPainter &painter, int px, int py, double a, int kind, int size)
{
    CALL_STACK_SCOPE("drawSgLineEnd");
    if (kind == BS_NONE)
        return;
    const int c = size / 2;
    const double cs = std::cos(a), sn = std::sin(a);
    const double x = px, y = py;
    switch (kind) {
    case BS_CIRCLE:
        painter.drawEllipse(QPoint(sgLineEndCoord(x - cs * c), sgLineEndCoord(y - sn * c)), c, c);
        break;
    case BS_SQUARE: {
        // The front edge passes through the point and the side is 2c. With a = 0, c = 3 and the
        // point at (10, 10), the corners are (10, 7), (4, 7), (4, 13) and (10, 13).
        const QPoint pts[4] = {
            QPoint(sgLineEndRound(x + sn * c), sgLineEndRound(y - cs * c)),
            QPoint(sgLineEndRound(x - 2 * c * cs + sn * c), sgLineEndRound(y - 2 * c * sn - cs * c)),
            QPoint(sgLineEndRound(x - 2 * c * cs - sn * c), sgLineEndRound(y - 2 * c * sn + cs * c)),
            QPoint(sgLineEndRound(x - sn * c), sgLineEndRound(y + cs * c))};
        painter.drawPolygon(pts, 4);
        break;
    }
    case BS_DIAMOND: {
        const QPoint pts[4] = {
            QPoint(sgLineEndRound(x), sgLineEndRound(y)),
            QPoint(sgLineEndRound(x - c * cs + c * sn), sgLineEndRound(y - c * sn - c * cs)),
            QPoint(sgLineEndRound(x - 2 * c * cs), sgLineEndRound(y - 2 * c * sn)),
            QPoint(sgLineEndRound(x - c * cs - c * sn), sgLineEndRound(y - c * sn + c * cs))};
        painter.drawPolygon(pts, 4);
        break;
    }
    case BS_LINE:
        painter.drawLine(QPoint(sgLineEndRound(x + sn * c), sgLineEndRound(y - cs * c)),
                         QPoint(sgLineEndRound(x - sn * c), sgLineEndRound(y + cs * c)));
        break;
    case BS_ARROW_60:
    case BS_ARROW_50:
    case BS_ARROW_35:
    case BS_ARROW_20: {
        static const double openings[] = {60, 50, 35, 20};
        // The index relies on the four arrow constants being consecutive, in the order of the
        // table.
        const double theta = openings[kind - BS_ARROW_60] * std::acos(-1.0) / 180.0;
        const double h = size * 0.5;
        // Half the base over the tangent of half the opening: size 10 gives a length of about 8.7
        // at 60 degrees and 28.4 at 20.
        const double len = h / std::tan(theta / 2);
        const QPoint pts[3] = {
            QPoint(sgLineEndRound(x), sgLineEndRound(y)),
            QPoint(sgLineEndRound(x - len * cs + h * sn), sgLineEndRound(y - len * sn - h * cs)),
            QPoint(sgLineEndRound(x - len * cs - h * sn), sgLineEndRound(y - len * sn + h * cs))};
        painter.drawPolygon(pts, 3);
        break;
    }
    default:
        break;
    }
}
