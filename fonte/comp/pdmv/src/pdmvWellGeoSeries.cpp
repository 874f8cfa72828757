/*
 * Paints well symbols together with name labels that keep clear of the symbols and of one another.
 * A draw first reserves a pixel box per visible symbol, then tries a few places around each such
 * symbol for its name, and last paints the points with the names that found room. Reserved boxes
 * sit in one list, and a grid of square cells holds indices into it, so a collision test looks
 * only at boxes nearby. List, grid and label anchors are rebuilt by each draw, so they hold only
 * for the painter and view of that draw.
 */
#include "pdmvWellGeoSeries.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgSymbolList.h"

#include <utility>

namespace {
// Pixels per side of a cell of the box index.
constexpr int kWellCell = 32;

// Both cells as their 32-bit patterns: a signed cell (a box left of or below the canvas)
// shifted left is undefined.
long long wellCellKey(int cx, int cy)
{
    // The x cell fills the high half and the y cell the low half, so different cells get different
    // keys: (1, 2) gives 0x100000002. Without the unsigned cast a y cell of -1 would be
    // sign-extended over the x half.
    return static_cast<long long>((static_cast<unsigned long long>(static_cast<unsigned int>(cx)) << 32)
                                  | static_cast<unsigned int>(cy));
}

// Rounded down, for any int (the negation of INT_MIN overflows).
int wellCellOf(int v)
{
    // Plain division rounds towards zero and would merge the cells on both sides of the origin.
    // Here 31 gives 0, -1 and -32 give -1, and -33 gives -2.
    return v >= 0 ? v / kWellCell : -1 - (-(v + 1)) / kWellCell;
}

// Labels are measured and painted with this one font. If the two uses differed, the reserved box
// would no longer match the text. South-west makes the anchor the corner from which the box grows
// right and up.
SgFont wellLabelFont(const SgColor &color)
{
    return SgFont("Arial", 8, color, TS_PLAIN, SOUTH_WEST);
}
} // namespace

PdmvWellGeoSeries::PdmvWellGeoSeries(const std::string &name, SgPointDataSrc *data, int /*plotType*/)
    : SglWellSymbolSeries(name, data)
{
    CALL_STACK_SCOPE("PdmvWellGeoSeries::PdmvWellGeoSeries");
}

PdmvWellGeoSeries::~PdmvWellGeoSeries() = default;

const char *PdmvWellGeoSeries::className() const
{
    return "PdmvWellGeoSeries";
}

bool PdmvWellGeoSeries::inherits(const char *name) const
{
    return sameClassName(name, "PdmvWellGeoSeries") || SgPointSeries::inherits(name);
}

bool PdmvWellGeoSeries::overlap(const Box &a, const Box &b)
{
    // Edges are inclusive: a box ending at x 10 collides with one starting at 10, but not with one
    // starting at 11.
    return b.right >= a.left && a.right >= b.left && b.top >= a.bottom && a.top >= b.bottom;
}

bool PdmvWellGeoSeries::isFree(const Box &box) const
{
    // occupy() lists a box in each cell it touches, so looking through the candidate's own cells
    // is enough. A large box may be tested more than once, which does not change the answer.
    for (int cx = wellCellOf(box.left); cx <= wellCellOf(box.right); ++cx)
        for (int cy = wellCellOf(box.bottom); cy <= wellCellOf(box.top); ++cy) {
            const auto found = m_cells.find(wellCellKey(cx, cy));
            if (found == m_cells.end())
                continue;
            for (int i : found->second)
                if (overlap(m_boxes[size_t(i)], box))
                    return false;
        }
    return true;
}

void PdmvWellGeoSeries::occupy(const Box &box)
{
    // Taken before the push, so it is the position the new box will have.
    const int index = int(m_boxes.size());
    m_boxes.push_back(box);
    for (int cx = wellCellOf(box.left); cx <= wellCellOf(box.right); ++cx)
        for (int cy = wellCellOf(box.bottom); cy <= wellCellOf(box.top); ++cy)
            m_cells[wellCellKey(cx, cy)].push_back(index);
}

void PdmvWellGeoSeries::symbolPixels(SgPainter *painter, double x, double y, int *sw, int *sh, int *px,
                                     int *py) const
{
    const SgMarkStyle *mark = markerStyle();
    // The extra unit leaves a margin around the mark. Without a mark style the size is 1 mm.
    const double size = (mark ? mark->size() : 0) + 1;
    const bool mm = !mark || mark->sizeUnit() == MM;
    *sw = painter->lengthToPixelsX(size, mm);
    *sh = painter->sizeToPixelsY(size, mm);
    painter->toPixels(x, y, px, py);
}

bool PdmvWellGeoSeries::reserveSymbolBox(SgPainter *painter, double x, double y)
{
    // With no box reserved the well is not queued for a name either, so hidden labels cost no
    // placement work.
    if (!labelsShown || names.isEmpty())
        return false;
    int sw = 0, sh = 0, px = 0, py = 0;
    symbolPixels(painter, x, y, &sw, &sh, &px, &py);
    const Box box{px - sw / 2, px + sw / 2, py - sh / 2, py + sh / 2};
    int W = 0, H = 0;
    painter->deviceSize(&W, &H);
    // A symbol wholly off the canvas takes no room and gets no name; one that is partly visible or
    // touches the edge still does.
    if (box.left > W || box.right < 0 || box.bottom > H || box.top < 0)
        return false;
    occupy(box);
    return true;
}

bool PdmvWellGeoSeries::placeLabel(SgPainter *painter, int index, double x, double y)
{
    // The name list may be shorter than the data; such a well keeps its symbol box but has no
    // label.
    if (index < 0 || index >= names.size())
        return false;
    SgFont font = wellLabelFont(color);
    painter->setFont(&font);
    int tw = 0, th = 0;
    painter->textSize(names.at(index).toStdString(), &tw, &th);
    painter->setFont(nullptr);
    int sw = 0, sh = 0, px = 0, py = 0;
    symbolPixels(painter, x, y, &sw, &sh, &px, &py);
    // Tried in this order: low-y side, high-y side, left, right. For a 10 by 10 symbol at (100,
    // 100) and a 40 by 12 text the anchors are (80, 81), (80, 107), (53, 94) and (107, 94). The
    // gap of 2 keeps the text off the symbol's own box, since touching counts as overlap.
    const QPoint candidates[4] = {{px - tw / 2, py - sh / 2 - th - 2},
                                  {px - tw / 2, py + sh / 2 + 2},
                                  {px - sw / 2 - tw - 2, py - th / 2},
                                  {px + sw / 2 + 2, py - th / 2}};
    for (const QPoint &anchor : candidates) {
        const Box box{anchor.x(), anchor.x() + tw, anchor.y(), anchor.y() + th};
        if (isFree(box)) {
            m_labelAnchors.insert(index, anchor);
            occupy(box);
            return true;
        }
    }
    return false;
}

void PdmvWellGeoSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("PdmvWellGeoSeries::draw");
    // Cleared before the early return, so a draw that stops there leaves no old anchors behind.
    m_boxes.clear();
    m_cells.clear();
    m_labelAnchors.clear();
    SgPointDataSrc *src = data();
    if (!painter || !visible() || !src || !painter->transformation())
        return;
    const bool swapped = direction() == 1;
    src->setCurrentDomain();
    int first = 0, last = -1;
    // Every visible symbol takes its room first, so that no name covers a symbol, whichever
    // well comes first; then the names in the visiting order.
    std::vector<int> named;
    if (src->currentDomainLimits(&first, &last) && src->hasZ()) {
        // Runs from last to first in either direction. The exit test comes after the body, so a
        // single point is visited once.
        for (int i = last;; i += last >= first ? -1 : 1) {
            double x = 0, y = 0, z = 0;
            if (src->values(i, &x, &y) && src->zValue(i, &z)) {
                if (swapped)
                    std::swap(x, y);
                if (reserveSymbolBox(painter, x, y))
                    named.push_back(i);
            }
            if (i == first)
                break;
        }
    }
    for (int i : named) {
        double x = 0, y = 0;
        src->values(i, &x, &y);
        if (swapped)
            std::swap(x, y);
        placeLabel(painter, i, x, y);
    }
    // The points, as the point series visits them.
    int from = 0, to = 0, step = 1;
    SgSymbolList *symbols = symbolList();
    SgMarkStyle *mark = markerStyle();
    if (!symbols || !mark || !visibleItemRange(painter, src, false, &from, &to, &step))
        return;
    // drawPoint() recolours the shared mark for each point, so its colours are kept here and put
    // back after the loop.
    const SgColor penColor = mark->pen() ? mark->pen()->color() : SgColor::black;
    const SgColor brushColor = mark->brush() ? mark->brush()->fgColor() : SgColor::black;
    symbols->setSize(mark->size(), mark->sizeUnit());
    for (int i = from;; i += step) {
        if (src->exhausted())
            break;
        double x = 0, y = 0, z = 0;
        if (src->values(i, &x, &y) && src->zValue(i, &z)) {
            if (swapped)
                std::swap(x, y);
            drawPoint(painter, i, x, y, z);
        }
        // Tested by equality so that a negative step works too; the step has to land exactly on
        // the end index.
        if (i == to)
            break;
    }
    if (mark->pen())
        mark->pen()->setColor(penColor);
    if (mark->brush())
        mark->brush()->setFgColor(brushColor);
    // Hands over the restored mark, as the symbol list was last given the colours of the final
    // point.
    symbols->setStyle(mark);
}

void PdmvWellGeoSeries::drawPoint(SgPainter *painter, int index, double x, double y, double z)
{
    const SgColor red(255, 0, 0);
    SgColor c = color;
    // A selected well turns red, or black when the series itself is red, so that it still stands
    // out.
    if (selectedPoints.contains(index))
        c = color == red ? SgColor(0, 0, 0) : red;
    SgMarkStyle *mark = markerStyle();
    if (mark->pen())
        mark->pen()->setColor(c);
    if (mark->brush())
        mark->brush()->setFgColor(c);
    if (SgSymbolList *symbols = symbolList())
        symbols->setStyle(mark);
    drawSymbol(painter, x, y, z);
    const auto anchor = m_labelAnchors.constFind(index);
    // No anchor means the name found no free place or was not wanted; the symbol is painted all
    // the same.
    if (anchor == m_labelAnchors.constEnd() || index >= names.size())
        return;
    SgFont font = wellLabelFont(c);
    painter->setFont(&font);
    painter->drawText(anchor->x(), anchor->y(), names.at(index).toStdString());
    painter->setFont(nullptr);
}
