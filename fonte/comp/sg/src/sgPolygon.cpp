/*
 * Draws, edits and hit-tests a closed or open shape whose vertices live in an SgPolygonDataSrc,
 * possibly split into several rings. A single polygon is painted by draw() through drawPolygon(),
 * while drawAll() paints runs of neighbouring polygons of equal look as one painter batch. The
 * editing methods forward to the source, which checks the index and notifies its observers. A hit
 * is sought by the base class first and then in the filled interior. Where direction() is 1, x and
 * y are swapped on the way to the painter and swapped back for the interior test.
 */
#include "sgPolygon.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgClipRecord.h"
#include "sgGuideline.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>
#include <typeinfo>
#include <cmath>
#include <utility>

namespace {
// The fill and the outline in one painter call (the caller checked both are drawn).
constexpr int FilledOutline = SgPainter::NoPolygon + 1;
} // namespace

SgPolygon::SgPolygon(const std::string &name, SgPolygonDataSrc *source, bool ownsSource, bool antialiased)
    : SgLineSeries(name, source, ownsSource), m_antialiased(antialiased)
{
    CALL_STACK_SCOPE("SgPolygon::SgPolygon");
    SgStyle *s = style();
    s->pen()->setLineStyle(LS_CONTINUOUS);
    s->pen()->setWidth(2.0, PIXELS);
    s->brush()->setFillStyle(FS_SOLID);
    s->brush()->setFgColor(SgColor::blue);
    markerStyle()->setType(MS_SQUARE);
    markerStyle()->setSize(2.0, PIXELS);
    // The class's defaults are not changes.
    s->clearChanges();
    markerStyle()->clearChanges();
}

SgPolygon::~SgPolygon()
{
    CALL_STACK_SCOPE("SgPolygon::~SgPolygon");
}

const char *SgPolygon::className() const
{
    CALL_STACK_SCOPE("SgPolygon::className");
    return "SgPolygon";
}

bool SgPolygon::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgPolygon::inherits");
    return sameClassName(name, "SgPolygon") || SgLineSeries::inherits(name);
}

// The unchecked cast relies on the raw data being the SgPolygonDataSrc handed to the constructor.
// It can yield null, so the callers test the result.
SgPolygonDataSrc *SgPolygon::polygonSource() const
{
    CALL_STACK_SCOPE("SgPolygon::polygonSource");
    return static_cast<SgPolygonDataSrc *>(rawData());
}

// An index equal to the vertex count appends; a larger or negative one is refused with false.
bool SgPolygon::insertVertex(int index, double x, double y)
{
    CALL_STACK_SCOPE("SgPolygon::insertVertex");
    return polygonSource() && polygonSource()->insertPoint(index, x, y);
}

bool SgPolygon::translate(double dx, double dy)
{
    CALL_STACK_SCOPE("SgPolygon::translate");
    return polygonSource() && polygonSource()->translate(dx, dy);
}

// The source also refuses when only two vertices are left.
bool SgPolygon::removeVertex(int index)
{
    CALL_STACK_SCOPE("SgPolygon::removeVertex");
    return polygonSource() && polygonSource()->removePoint(index);
}

// dx and dy are offsets in data units, not the new position.
bool SgPolygon::moveVertex(int index, double dx, double dy)
{
    CALL_STACK_SCOPE("SgPolygon::moveVertex");
    return polygonSource() && polygonSource()->movePoint(index, dx, dy);
}

// The source's hasData() is true even for empty lists, so this does not promise that there is a
// vertex.
bool SgPolygon::isDrawable() const
{
    CALL_STACK_SCOPE("SgPolygon::isDrawable");
    return visible() && polygonSource() && polygonSource()->hasData();
}

void SgPolygon::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPolygon::draw");
    if (!painter || !painter->transformation() || !isDrawable())
        return;
    int first = 0, last = 0, step = 1;
    if (!visibleItemRange(painter, polygonSource(), false, &first, &last, &step))
        return;
    SgTransformation *t = painter->transformation();
    SgClipRecord limit;
    const bool limited = t->limitGuideline() != nullptr;
    // The clip spans world x 0 to 1 with 20 pixels to spare on each side; min and max cover an
    // axis that runs right to left. If 0 and 1 fall on pixels 100 and 500 and the limit row is 50,
    // the clip is x 80 to 520 and y 0 to 49.
    if (limited) {
        int left = 0, right = 0, y = 0;
        painter->toPixels(0, 0, &left, &y);
        painter->toPixels(1, 0, &right, &y);
        limit.mode = SgClipRecord::DeviceClip;
        limit.x1 = std::min(left, right) - 20;
        limit.x2 = std::max(left, right) + 20;
        limit.y1 = 0;
        limit.y2 = t->limitGuidelineRow() - 1; // the limit row is the frame above
        painter->pushClip(&limit);
    }
    const bool open = polygonSource()->isOpen();
    const SgBrush *brush = style()->brush();
    const SgPen *pen = style()->pen();
    if (!open && brush && brush->fillStyle() != FS_NOFILL && pen && pen->lineStyle() != LS_NOLINE) {
        // Both in one painter call: Qt's state changes cost more than a small polygon's pixels.
        drawPolygon(painter, first, last, step, FilledOutline);
    } else {
        // The fill goes first so that the outline lies on top of it. An open shape is never
        // filled, and drawPolygon() itself skips an outline whose pen draws no line.
        if (!open && brush && brush->fillStyle() != FS_NOFILL)
            drawPolygon(painter, first, last, step, SgPainter::Filled);
        drawPolygon(painter, first, last, step, open ? SgPainter::Polyline : SgPainter::ClosedOutline);
    }
    // Balances the pushClip() above, so no return may be put between the two.
    if (limited)
        painter->popClip();
}

namespace {
// A polygon the run may draw: exactly of this class (a subclass may draw otherwise), closed,
// visible, filled and outlined.
SgPolygon *plainPolygon(SgSeries *series)
{
    // The null test must come first: typeid of a dereferenced null pointer throws.
    if (!series || typeid(*series) != typeid(SgPolygon))
        return nullptr;
    auto *polygon = static_cast<SgPolygon *>(series);
    const SgStyle *s = polygon->style();
    if (!polygon->isDrawable() || polygon->polygonSource()->isOpen() || !s->pen() || !s->brush()
        || s->pen()->lineStyle() == LS_NOLINE || s->brush()->fillStyle() == FS_NOFILL)
        return nullptr;
    return polygon;
}

// The painter gets style and antialiasing once per run, and drawAll() reads the direction once, so
// a difference in any of these has to end the run.
bool sameLook(SgPolygon *a, SgPolygon *b)
{
    return a->antialiased() == b->antialiased() && a->direction() == b->direction()
        && *a->style()->pen() == *b->style()->pen() && *a->style()->brush() == *b->style()->brush();
}
} // namespace

// Series are taken strictly in list order, batched or not, so later ones still paint over earlier
// ones. Null entries are skipped.
void SgPolygon::drawAll(SgPainter *painter, const QList<SgSeries *> &series)
{
    CALL_STACK_SCOPE("SgPolygon::drawAll");
    if (!painter || !painter->transformation())
        return;
    // A limit guideline clips each polygon on its own; a hidden window draws nothing (as each would).
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const bool plain = !painter->transformation()->limitGuideline();
    const bool shown = painter->transformation()->visibleWorldWindow(painter, &x1, &x2, &y1, &y2);
    for (qsizetype i = 0; i < series.size();) {
        SgPolygon *first = plain ? plainPolygon(series[i]) : nullptr;
        // A series that cannot be batched, or whose batch the painter declines, is drawn on its
        // own.
        if (!first || !painter->beginFilledOutlines(first->style(), first->antialiased())) {
            if (series[i])
                series[i]->draw(painter);
            ++i;
            continue;
        }
        const bool vertical = first->direction() == 1;
        // The step expression advances i, so a polygon skipped with continue still moves the run
        // on. Each candidate is compared with the first of the run, and i ends on the first series
        // outside it: with looks A, A, B the run covers indices 0 and 1, and the outer loop
        // resumes at 2.
        for (SgPolygon *one = first; one && (one == first || sameLook(first, one));
             one = ++i < series.size() ? plainPolygon(series[i]) : nullptr) {
            if (!shown)
                continue;
            SgPolygonDataSrc *source = one->polygonSource();
            double a = 0, b = 0, c = 0, d = 0;
            source->domain(&a, &b);
            source->range(&c, &d);
            // Skips a polygon whose bounding box misses the target. The box is passed as its low
            // corner, then its high corner, with x and y exchanged for a vertical series just as
            // the vertices are below.
            if (vertical ? !painter->filledOutlineReachesTarget(c, a, d, b)
                         : !painter->filledOutlineReachesTarget(a, c, b, d))
                continue;
            painter->beginPolygon(SgPainter::Filled);
            const int n = source->count();
            const std::vector<int> &rings = source->ringStarts();
            size_t nextRing = 0;
            for (int k = 0; k < n; ++k) {
                // The starts ascend and leave out the first ring at 0, so one cursor is enough.
                // With starts {4}, nextRing() is called just before vertex 4.
                if (nextRing < rings.size() && k == rings[nextRing]) {
                    painter->nextRing();
                    ++nextRing;
                }
                double x = 0, y = 0;
                if (source->values(k, &x, &y))
                    vertical ? painter->addPoint(y, x) : painter->addPoint(x, y);
            }
            // Finishes this polygon but keeps the batch open; endFilledOutlines() closes it once
            // after the run.
            painter->nextFilledOutline();
        }
        painter->endFilledOutlines();
    }
}

void SgPolygon::drawPolygon(SgPainter *painter, int first, int last, int step, int kind)
{
    CALL_STACK_SCOPE("SgPolygon::drawPolygon");
    SgStyle *s = style();
    // FilledOutline falls under the pen test here; draw() has already checked the brush for it.
    if (kind == SgPainter::Filled ? (!s->brush() || s->brush()->fillStyle() == FS_NOFILL)
                                  : (!s->pen() || s->pen()->lineStyle() == LS_NOLINE))
        return;
    SgPolygonDataSrc *source = polygonSource();
    // A zero step would keep the loop below on one vertex for ever.
    if (!source || step == 0)
        return;
    painter->setStyle(s);
    painter->beginPolygon(kind == FilledOutline ? SgPainter::Filled : kind);
    const bool vertical = direction() == 1;
    const bool rings = !source->ringStarts().empty();
    int ring = rings ? source->ringOf(first) : 0;
    // The loop ends only when i equals last, so last must lie a whole number of steps from first:
    // from 0 by 2 it may be 6 but not 5. A negative step works as well.
    for (int i = first;; i += step) {
        // A source whose script was stopped answers nothing more: the drawing ends with it.
        if (source->exhausted())
            break;
        // Ring numbers are compared rather than start indices, because a step above 1 can jump
        // over a start. With starts {4} and step 3 the vertices are 0, 3, 6, and the new ring is
        // noticed at 6.
        if (rings && source->ringOf(i) != ring) {
            ring = source->ringOf(i);
            painter->nextRing();
        }
        double x = 0, y = 0;
        if (source->values(i, &x, &y)) {
            if (vertical)
                painter->addPoint(y, x);
            else
                painter->addPoint(x, y);
        }
        if (i == last)
            break;
    }
    if (kind == FilledOutline)
        painter->endFilledOutline(m_antialiased);
    else
        painter->endPolygon(m_antialiased);
}

// Takes x and y in the source's own order, so a caller with a vertical series swaps them
// beforehand. Fewer than three vertices enclose nothing.
bool SgPolygon::containsValue(double x, double y) const
{
    CALL_STACK_SCOPE("SgPolygon::containsValue");
    SgPolygonDataSrc *source = polygonSource();
    const int n = source ? source->count() : 0;
    if (n < 3)
        return false;
    // Even-odd over every ring, each closed on itself: a point in a hole is outside.
    bool inside = false;
    const std::vector<int> &rings = source->ringStarts();
    // There is one more ring than there are starts. Starts {4} with 7 vertices give the rings 0 to
    // 3 and 4 to 6.
    for (size_t r = 0; r <= rings.size(); ++r) {
        const int begin = r == 0 ? 0 : rings[r - 1];
        const int end = r < rings.size() ? rings[r] : n;
        double px = 0, py = 0;
        // Starting from the ring's last vertex makes the first edge tested the closing one.
        source->values(end - 1, &px, &py);
        for (int i = begin; i < end; ++i) {
            double xi = 0, yi = 0;
            source->values(i, &xi, &yi);
            // One end must be strictly below y and the other at or above it. A vertex shared by
            // two edges is thus not counted twice where the outline passes through y, and
            // horizontal edges drop out, which keeps the divisor below from being zero.
            if ((yi < y && y <= py) || (py < y && y <= yi)) {
                // The x where the edge crosses the height y. For the edge (0,0) to (4,4) and y = 2
                // it is 2, so a point at x = 3 has this crossing on its left and toggles the
                // state.
                const double ex = xi + (y - yi) * (px - xi) / (py - yi);
                if (ex < x)
                    inside = !inside;
            }
            px = xi;
            py = yi;
        }
    }
    return inside;
}

bool SgPolygon::hitTest(SgPainter *painter, int x, int y, int tolerance, bool searchLine, int *index,
                        std::vector<int> *indices, bool *onMark, bool forceMarks)
{
    CALL_STACK_SCOPE("SgPolygon::hitTest");
    if (SgLineSeries::hitTest(painter, x, y, tolerance, searchLine, index, indices, onMark, forceMarks))
        return true;
    // Only a closed, filled shape can be hit in its interior. Such a hit belongs to no vertex, so
    // nothing is written to index or indices from here on.
    if (!painter || !visible() || !polygonSource() || polygonSource()->isOpen())
        return false;
    const SgBrush *brush = style()->brush();
    if (!brush || brush->fillStyle() == FS_NOFILL)
        return false;
    double wx = 0, wy = 0;
    painter->fromPixels(x, y, &wx, &wy);
    // Undoes the exchange made when drawing, since containsValue() expects source coordinates.
    if (direction() == 1)
        std::swap(wx, wy);
    return containsValue(wx, wy);
}

// Shapes with several rings go entirely to ringsHit(). Otherwise the base class looks first, and
// this method adds the edge from the last vertex back to the first, which a closed shape with a
// visible pen has.
bool SgPolygon::lineHit(SgPainter *painter, int x, int y, int tolerance, int *index)
{
    CALL_STACK_SCOPE("SgPolygon::lineHit");
    SgPolygonDataSrc *source = polygonSource();
    if (source && !source->ringStarts().empty())
        return ringsHit(painter, x, y, tolerance, index);
    if (SgLineSeries::lineHit(painter, x, y, tolerance, index))
        return true;
    if (!source || source->isOpen() || source->count() < 2 || !style()->pen() ||
        style()->pen()->lineStyle() == LS_NOLINE)
        return false;
    double x0 = 0, y0 = 0, xn = 0, yn = 0;
    source->values(0, &x0, &y0);
    source->values(source->count() - 1, &xn, &yn);
    int a = 0, b = 0, c = 0, d = 0;
    if (!devicePoint(painter, xn, yn, &a, &b) || !devicePoint(painter, x0, y0, &c, &d))
        return false;
    // The closing edge counts only when it is a real diagonal edge on the device.
    if (a == c || b == d)
        return false;
    // Squares are compared to avoid a root; a tolerance of 5 accepts squared distances below 25.
    // The closing edge is reported as vertex 0.
    if (segmentDistance2(x, y, a, b, c, d) < double(tolerance) * tolerance) {
        if (index)
            *index = 0;
        return true;
    }
    return false;
}

bool SgPolygon::ringsHit(SgPainter *painter, int x, int y, int tolerance, int *index)
{
    CALL_STACK_SCOPE("SgPolygon::ringsHit");
    SgPolygonDataSrc *source = polygonSource();
    if (!passDrawn(SgPainter::Polyline))
        return false;
    // The edges of each ring, closed on itself (an open shape's rings are not): no edge joins
    // one ring to the next.
    const std::vector<int> &rings = source->ringStarts();
    const int n = source->count();
    const double tol2 = double(tolerance) * tolerance;
    for (size_t r = 0; r <= rings.size(); ++r) {
        const int begin = r == 0 ? 0 : rings[r - 1];
        const int end = r < rings.size() ? rings[r] : n;
        // A ring of 4 vertices has 4 edges when closed and 3 when open. For the closing edge j
        // wraps round to begin.
        const int edges = source->isOpen() ? end - begin - 1 : end - begin;
        for (int k = 0; k < edges; ++k) {
            const int i = begin + k, j = i + 1 < end ? i + 1 : begin;
            double xi = 0, yi = 0, xj = 0, yj = 0;
            int a = 0, b = 0, c = 0, d = 0;
            // An edge with an unreadable or unmappable end is passed over, and the search goes on
            // with the next.
            if (!source->values(i, &xi, &yi) || !source->values(j, &xj, &yj) || !devicePoint(painter, xi, yi, &a, &b)
                || !devicePoint(painter, xj, yj, &c, &d))
                continue;
            if (segmentDistance2(x, y, a, b, c, d) < tol2) {
                // The edge is named by its first vertex, so a ring's closing edge gives the ring's
                // last index.
                if (index)
                    *index = i;
                return true;
            }
        }
    }
    return false;
}
