/*
 * Lays several data columns side by side in one area over a shared vertical axis. Drawing and hit
 * testing both push the area's world window, split the device width with the same width
 * calculation and pop the window again, so a click finds the column that was drawn there. For each
 * column with data in the visible range, the draw loop narrows the source to that range and hands
 * it to drawColumn under a transformation of its own. Public indexes leave out the leading skipped
 * columns, while change notices, widths and hit results count them.
 */
#include "sglMultiColArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgClipRecord.h"
#include "sgFont.h"
#include "sgFontCache.h"
#include "sgFontCacheEntry.h"
#include "sgGuideline.h"
#include "sgPainter.h"
#include "sgTransformation.h"
#include "sglDataSrc.h"

#include <algorithm>
#include <cmath>

#include <QString>

SglMultiColArea::SglMultiColArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                 SgGuideline *right, SgGuideline *bottom, SgGuideline *top, SgAxe *axe,
                                 SglDataSrc *data, bool ownsData)
    : SgArea(graphic, name, left, right, bottom, top), m_axe(axe), m_ownsData(ownsData)
{
    CALL_STACK_SCOPE("SglMultiColArea::SglMultiColArea");
    // Sizes, data and filters are parallel arrays with one entry per column, skipped ones
    // included. Every insertion or removal must touch all three at the same position.
    m_sizes.push_back(0);
    m_data.push_back(data);
    m_filters.push_back(data ? data->filter() : std::string());
}

SglMultiColArea::~SglMultiColArea()
{
    CALL_STACK_SCOPE("SglMultiColArea::~SglMultiColArea");
    // With ownership on, each entry is deleted, so one source must not stand in two columns.
    if (m_ownsData)
        for (SglDataSrc *d : m_data)
            delete d;
}

const char *SglMultiColArea::className() const
{
    CALL_STACK_SCOPE("SglMultiColArea::className");
    return "SglMultiColArea";
}

bool SglMultiColArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglMultiColArea::inherits");
    return sameClassName(name, "SglMultiColArea") || SgArea::inherits(name);
}

// The notice carries the position among all columns, but the return value is the public index.
// With 2 skipped columns and 3 entries before the call, observers get 3 and the caller gets 1.
int SglMultiColArea::addColumn(SglDataSrc *data)
{
    CALL_STACK_SCOPE("SglMultiColArea::addColumn");
    m_sizes.push_back(0);
    m_data.push_back(data);
    m_filters.emplace_back();
    const int position = int(m_sizes.size()) - 1;
    notifyChange(EV_CHILD_ADDED, position);
    return position - m_skipCount;
}

// An index equal to numColumns() appends; a larger one would run past the end of the arrays.
void SglMultiColArea::insertColumn(int index, SglDataSrc *data)
{
    CALL_STACK_SCOPE("SglMultiColArea::insertColumn");
    const int p = index + m_skipCount;
    m_sizes.insert(m_sizes.begin() + p, 0.0);
    m_data.insert(m_data.begin() + p, data);
    m_filters.insert(m_filters.begin() + p, std::string());
    notifyChange(EV_CHILD_ADDED, p);
}

void SglMultiColArea::removeColumn(int index)
{
    CALL_STACK_SCOPE("SglMultiColArea::removeColumn");
    const int p = index + m_skipCount;
    if (m_ownsData)
        delete m_data[p];
    m_sizes.erase(m_sizes.begin() + p);
    m_data.erase(m_data.begin() + p);
    m_filters.erase(m_filters.begin() + p);
    // Sent after all three arrays have shrunk, so an observer that asks for the columns sees the
    // new layout.
    notifyChange(EV_CHILD_REMOVED, p);
}

void SglMultiColArea::setColumnData(int index, SglDataSrc *data)
{
    CALL_STACK_SCOPE("SglMultiColArea::setColumnData");
    const int p = index + m_skipCount;
    // Returning here also keeps an owned source from being deleted when it is set again on its own
    // column.
    if (m_data[p] == data)
        return;
    if (m_ownsData)
        delete m_data[p];
    m_data[p] = data;
    m_filters[p] = data ? data->filter() : std::string();
}

void SglMultiColArea::setData(SglDataSrc *data)
{
    CALL_STACK_SCOPE("SglMultiColArea::setData");
    setColumnData(0, data);
}

// One number holds both the size and its kind: 0 is automatic, a positive value is a fraction of
// the width left by fixed columns, and a negative value is a fixed width in millimetres. A fixed
// 15 is stored as -15, and columnSize() turns it back.
void SglMultiColArea::setColumnSize(int index, double size, bool fixed)
{
    CALL_STACK_SCOPE("SglMultiColArea::setColumnSize");
    m_sizes[index + m_skipCount] = fixed && size != 0 ? -size : size;
}

void SglMultiColArea::setColumnFilter(int index, const std::string &filter)
{
    CALL_STACK_SCOPE("SglMultiColArea::setColumnFilter");
    const int p = index + m_skipCount;
    if (m_filters[p] == filter)
        return;
    // The filter is remembered even when the column has no source; it is passed on only to a
    // source that is there now.
    m_filters[p] = filter;
    if (m_data[p])
        m_data[p]->setFilter(filter);
}

SglDataSrc *SglMultiColArea::columnData(int index) const
{
    CALL_STACK_SCOPE("SglMultiColArea::columnData");
    return m_data[index + m_skipCount];
}

double SglMultiColArea::columnSize(int index, bool *fixed) const
{
    CALL_STACK_SCOPE("SglMultiColArea::columnSize");
    const double s = m_sizes[index + m_skipCount];
    if (fixed)
        *fixed = s < 0;
    return std::abs(s);
}

std::string SglMultiColArea::columnFilter(int index) const
{
    CALL_STACK_SCOPE("SglMultiColArea::columnFilter");
    return m_filters[index + m_skipCount];
}

int SglMultiColArea::numColumns() const
{
    CALL_STACK_SCOPE("SglMultiColArea::numColumns");
    return int(m_sizes.size()) - m_skipCount;
}

// Fixed columns take their pixels first, then the others divide the rest. With a total of 200, a
// fixed column of 50 px and sizes 0.5, 0 and 0, the rest is 150 and each automatic share is 0.25.
// The widths come out as 50, 75, 38 and 37, the last one cut so that the sum stays at 200.
std::vector<int> SglMultiColArea::columnWidths(SgPainter *painter, int totalWidth) const
{
    CALL_STACK_SCOPE("SglMultiColArea::columnWidths");
    const int n = int(m_sizes.size());
    std::vector<int> widths(n, 0);
    int used = 0, automatic = 0;
    double fractions = 0;
    for (int i = 0; i < n; ++i) {
        const double s = m_sizes[i];
        if (s == 0) {
            ++automatic;
        } else if (s < 0) {
            int w = painter ? painter->mmToPixelsX(-s) : 0;
            // Fixed columns that ask for too much are cut from the left on: the one that crosses
            // the total gets what remains, and later ones get 0.
            if (used + w > totalWidth)
                w = totalWidth - used;
            widths[i] = w;
            used += w;
        } else {
            fractions += s;
        }
    }
    if (used == totalWidth)
        return widths;
    // Automatic columns share what the fractions leave over. Once the fractions reach 1 their
    // share is 0 and they get no width.
    const double share = automatic > 0 && fractions < 1 ? (1 - fractions) / automatic : 0;
    const int rest = totalWidth - used;
    int largest = -1;
    double largestF = 0;
    for (int i = 0; i < n; ++i) {
        const double s = m_sizes[i];
        if (s < 0)
            continue;
        const double f = s == 0 ? share : s;
        int w = int(f * rest + 0.5);
        if (used + w > totalWidth)
            w = totalWidth - used;
        widths[i] = w;
        used += w;
        if (f > largestF) {
            largestF = f;
            largest = i;
        }
    }
    // Pixels lost to rounding, or left because the fractions add up to less than 1, go to the
    // column with the largest fraction, the first one on a tie. A lone column of 0.3 therefore
    // fills the whole rest.
    if (used < totalWidth && largest >= 0)
        widths[largest] += totalWidth - used;
    return widths;
}

void SglMultiColArea::axeLimits(double *lo, double *hi) const
{
    CALL_STACK_SCOPE("SglMultiColArea::axeLimits");
    *lo = 0;
    *hi = 1;
    if (m_axe)
        m_axe->limits(lo, hi);
}

// The transformation is pushed even when the result is false, so every caller must pop it on both
// paths. World x runs from 0 to 1 and world y over the axis limits, or 0 to 1 without an axis.
bool SglMultiColArea::pushWorld(SgPainter *painter, double *ya, double *yb)
{
    CALL_STACK_SCOPE("SglMultiColArea::pushWorld");
    double a = 0, b = 1;
    axeLimits(&a, &b);
    SgTransformation *t = transformation();
    t->setWorldWindow(0, 1, a, b, false, m_axe && m_axe->log());
    painter->pushTransformation(t);
    return t->visibleWorldWindow(painter, nullptr, nullptr, ya, yb);
}

void SglMultiColArea::drawBoundaries(SgPainter *painter, const std::vector<int> &widths, int left, int bottom,
                                     double ya, double yb)
{
    CALL_STACK_SCOPE("SglMultiColArea::drawBoundaries");
    int edge = left;
    for (int i = 0; i + 1 < int(widths.size()); ++i) {
        edge += widths[i];
        double wx = 0, wy = 0;
        // The line goes on the last pixel of the column, not the first of the next. From left 10
        // with widths 50 and 75, it stands at pixel 59.
        painter->fromPixels(edge - 1, bottom, &wx, &wy);
        painter->drawWorldLine(wx, ya, wx, yb);
    }
}

void SglMultiColArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglMultiColArea::draw");
    if (!painter || !visible())
        return;
    double ya = 0, yb = 0;
    if (pushWorld(painter, &ya, &yb)) {
        SgTransformation *t = transformation();
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        t->deviceRect(&x1, &x2, &y1, &y2);
        // Under a fixed header the columns stop at its limit, as plot areas do.
        SgClipRecord limit;
        if (limitGuideline()) {
            limit.mode = SgClipRecord::DeviceClip;
            limit.x1 = std::min(x1, x2);
            limit.x2 = std::max(x1, x2);
            limit.y1 = 0;
            // The limit row is the header's bottom line (as for plot areas): the columns stop
            // under it, or what they hold at that depth would cover it at some offsets.
            limit.y2 = limitGuideline()->pixelPos() - 1;
            painter->pushClip(&limit);
        }
        painter->setStyle(style());
        painter->fillRect(0, 1, ya, yb);
        const std::vector<int> widths = columnWidths(painter, t->deviceWidth());
        SgTransformation column(*t);
        // The copy keeps the world window of the area but clips to one column's rectangle, so
        // drawColumn can use world x 0 to 1 for its own column.
        column.setClip(true);
        int x = x1;
        for (int i = 0; i < int(widths.size()); ++i) {
            const int w = widths[i];
            if (w <= 0)
                continue;
            column.setDeviceRect(x, x + w - 1, y1, y2);
            x += w;
            SglDataSrc *d = m_data[i];
            if (!d)
                continue;
            // The visible limits may come in either order, but the source is given the lower one
            // first.
            d->setCurrentDomain(std::min(ya, yb), std::max(ya, yb));
            int first = 0, last = -1;
            if (!d->currentDomainLimits(&first, &last))
                continue;
            painter->pushTransformation(&column);
            drawColumn(i, painter, d, first, last, ya, yb);
            painter->popTransformation();
        }
        // The columns set styles of their own while drawing, so the area's style is put back for
        // the boundaries and border.
        painter->setStyle(style());
        drawBoundaries(painter, widths, x1, y1, ya, yb);
        double a = 0, b = 1;
        axeLimits(&a, &b);
        if (clipBorder()) {
            painter->drawRect(0, 1, a, b);
        } else {
            SgClipRecord none;
            none.mode = SgClipRecord::NoClip;
            painter->pushClip(&none);
            painter->drawRect(0, 1, a, b);
            painter->popClip();
        }
        // The limit clip ends one row below the guideline, so it has to be popped before the line
        // on that row can show.
        if (limitGuideline()) {
            painter->popClip();
            // The border along the limit, where the header hides the rest of the area.
            const int row = limitGuideline()->pixelPos();
            if (row > std::min(y1, y2) && row < std::max(y1, y2)) {
                double wx = 0, wy = 0;
                painter->fromPixels(x1, row, &wx, &wy);
                painter->drawWorldLine(0, wy, 1, wy);
            }
        }
    }
    painter->popTransformation();
}

// Gives the position among all columns, skipped ones included, or -1 when none is hit. Columns
// without width are passed over, as in draw().
int SglMultiColArea::columnAt(SgPainter *painter, int x)
{
    CALL_STACK_SCOPE("SglMultiColArea::columnAt");
    if (!painter)
        return -1;
    double ya = 0, yb = 0;
    int found = -1;
    if (pushWorld(painter, &ya, &yb)) {
        SgTransformation *t = transformation();
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        t->deviceRect(&x1, &x2, &y1, &y2);
        const std::vector<int> widths = columnWidths(painter, t->deviceWidth());
        int left = x1;
        for (int i = 0; i < int(widths.size()) && found < 0; ++i) {
            if (widths[i] <= 0)
                continue;
            if (x >= x1 && x <= left + widths[i])
                found = i;
            left += widths[i];
        }
    }
    painter->popTransformation();
    return found;
}

std::string SglMultiColArea::elidedName(SgPainter *painter, SgFont *font, const std::string &text, int width)
{
    CALL_STACK_SCOPE("SglMultiColArea::elidedName");
    const auto widthOf = [&](const std::string &t) {
        int w = 0, h = 0;
        sgFontCache()->entry(t, font->family(), font->style(), painter->dpiY())->measure(painter, t, font->size(), &w, &h);
        return w;
    };
    if (widthOf(text) <= width)
        return text;
    const QString whole = QString::fromStdString(text);
    const QString dots(QChar(0x2026));
    // Bisects on the number of characters kept: a prefix of that length plus the dots is known to
    // fit at the lower bound and taken as too wide at the upper. For 10 characters of which 6 fit,
    // the tries are 5, 7 and 6. If not even one fits, the dots are returned alone, whatever their
    // width.
    int fits = 0, over = int(whole.size());
    while (over - fits > 1) {
        const int mid = (fits + over) / 2;
        if (widthOf((whole.left(mid) + dots).toStdString()) <= width)
            fits = mid;
        else
            over = mid;
    }
    // A surrogate pair is not cut in two.
    if (fits > 0 && whole.at(fits - 1).isHighSurrogate())
        --fits;
    return (whole.left(fits).trimmed() + dots).toStdString();
}
