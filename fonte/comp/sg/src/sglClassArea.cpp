/*
 * Draws columns of named intervals as filled boxes with centred names and a line at both ends of
 * each interval. drawColumn paints one column between two world y values, while namesAt goes the
 * other way, from a pixel to the names of the intervals under it. Drawing works through one shared
 * style, which is altered item by item. The vertical-name flags run parallel to the base class's
 * columns, skipped ones included, so adding, inserting and removing a column must change both.
 */
#include "sglClassArea.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sglDataSrc.h"

#include <algorithm>
#include <cstdlib>

SglClassArea::SglClassArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                           SgGuideline *right, SgGuideline *bottom, SgGuideline *top, SgAxe *axe,
                           SglDataSrc *data, bool ownsData)
    : SglMultiColArea(graphic, name, left, right, bottom, top, axe, data, ownsData),
      m_classStyle(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.75, MM),
                               new SgBrush(FS_NOFILL, SgColor::white),
                               new SgFont("Arial", 12, SgColor::black, true))),
      m_verticalNames(1, false)
{
    CALL_STACK_SCOPE("SglClassArea::SglClassArea");
    m_classStyle->font()->setAlignment(CENTER);
}

SglClassArea::~SglClassArea()
{
    CALL_STACK_SCOPE("SglClassArea::~SglClassArea");
    delete m_classStyle;
}

const char *SglClassArea::className() const
{
    CALL_STACK_SCOPE("SglClassArea::className");
    return "SglClassArea";
}

bool SglClassArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglClassArea::inherits");
    return sameClassName(name, "SglClassArea") || SglMultiColArea::inherits(name);
}

int SglClassArea::addColumn(SglDataSrc *data)
{
    CALL_STACK_SCOPE("SglClassArea::addColumn");
    m_verticalNames.push_back(false);
    return SglMultiColArea::addColumn(data);
}

void SglClassArea::insertColumn(int index, SglDataSrc *data)
{
    CALL_STACK_SCOPE("SglClassArea::insertColumn");
    // The index counts from the first column after the skipped ones, so with skipCount() at 1,
    // index 2 lands on flag 3. The result must lie within the vector or at its end.
    m_verticalNames.insert(m_verticalNames.begin() + index + skipCount(), false);
    SglMultiColArea::insertColumn(index, data);
}

void SglClassArea::removeColumn(int index)
{
    CALL_STACK_SCOPE("SglClassArea::removeColumn");
    // Here the shifted index must name an existing flag; erasing at the end is not allowed.
    m_verticalNames.erase(m_verticalNames.begin() + index + skipCount());
    SglMultiColArea::removeColumn(index);
}

void SglClassArea::setLineColor(const SgColor &color)
{
    CALL_STACK_SCOPE("SglClassArea::setLineColor");
    m_classStyle->pen()->setColor(color);
}

void SglClassArea::setVerticalNames(int index, bool on)
{
    CALL_STACK_SCOPE("SglClassArea::setVerticalNames");
    m_verticalNames[index + skipCount()] = on;
}

bool SglClassArea::verticalNames(int index) const
{
    CALL_STACK_SCOPE("SglClassArea::verticalNames");
    return m_verticalNames[index + skipCount()];
}

void SglClassArea::drawColumn(int column, SgPainter *painter, SglDataSrc *data, int first, int last,
                              double y1, double y2)
{
    CALL_STACK_SCOPE("SglClassArea::drawColumn");
    // The two y values may come in either order.
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    SgPalette *palette = data->palette();
    SgPen *pen = m_classStyle->pen();
    SgFont *font = m_classStyle->font();
    SgTextBox box("", 1, 1, m_classStyle);
    box.setFitDirections(false, true);
    for (int k = first; k <= last; ++k) {
        double begin = 0, end = 0;
        std::string name;
        // With lo 100 and hi 200, an item 80..100 is skipped and one 90..120 is drawn from 100.
        // The break below at the first item starting at 200 or later relies on items in ascending
        // order.
        if (!data->item(k, &begin, &end, &name) || end <= lo)
            continue;
        if (begin >= hi)
            break;
        // Colours and font follow the item's index, not its name. With no palette the style keeps
        // its unfilled brush.
        if (palette) {
            palette->prepareBrush(k, m_classStyle->brush(), false);
            palette->prepareFont(k, font);
        }
        // Set for each item because the palette has just had the font in hand.
        font->setAlignment(CENTER);
        // The pen is off while the box is drawn, so the box has no outline; the line style must be
        // back before the edge lines below.
        const int lineStyle = pen->lineStyle();
        pen->setLineStyle(LS_NOLINE);
        const double b0 = std::max(lo, begin), b1 = std::min(hi, end);
        box.setTextSizeFromFont(font);
        box.setText(m_showNames ? name : std::string());
        // column already counts the skipped columns, so skipCount() is not added here as it is in
        // verticalNames.
        font->setAngle(m_verticalNames[column] ? 90 : 0);
        // An item with equal begin and end gets no box, but its lines are still drawn.
        if (b1 - b0 > 0) {
            box.setSize(1, b1 - b0);
            // A name across the column too wide for it even at the smallest size is shortened
            // with an ellipsis, read from its start rather than cut at both ends.
            // The fitted size is this name's alone: the next item starts from the font's own.
            const int size = font->size();
            if (m_showNames && !name.empty() && !m_verticalNames[column]) {
                const int fitted = box.adjustFont(painter);
                int pw = 0, ph = 0;
                painter->worldToPixelLength(1, b1 - b0, &pw, &ph);
                // Pixel width less the margin on both sides: 120 pixels with margins of 4 leave
                // 112. The sign is dropped because a reversed mapping can make the length
                // negative.
                const int room = std::abs(pw) - 2 * painter->lengthToPixelsX(box.margin(), box.marginUnit() == 1);
                const std::string shown = elidedName(painter, font, name, room);
                // Desired and minimum size are both pinned to the fitted one, so the box draws the
                // shortened name at the size it was measured for.
                if (shown != name) {
                    box.setTextSize(fitted, fitted);
                    box.setText(shown);
                }
            }
            box.draw(painter, 0, b0);
            if (font->size() != size)
                font->setSize(size);
        }
        pen->setLineStyle(lineStyle);
        if (!m_noLine) {
            // The lines use the true begin and end, not the clipped values, so an interval cut off
            // by the view gets no false edge there.
            painter->setPen(pen);
            painter->drawWorldLine(0, begin, 1, begin);
            painter->drawWorldLine(0, end, 1, end);
        }
    }
}

std::string SglClassArea::namesAt(SgPainter *painter, int x, int y)
{
    CALL_STACK_SCOPE("SglClassArea::namesAt");
    const int c = columnAt(painter, x);
    if (c < skipCount())
        return std::string();
    std::string names;
    double ya = 0, yb = 0;
    SglDataSrc *d = columnData(c - skipCount());
    const bool visibleRange = pushWorld(painter, &ya, &yb);
    // An empty range until the source reports its limits.
    int first = 0, last = -1;
    if (d && visibleRange && d->currentDomainLimits(&first, &last)) {
        double wx = 0, wy = 0;
        painter->fromPixels(x, y, &wx, &wy);
        double lo = 0, hi = 1;
        axeLimits(&lo, &hi);
        if (lo > hi)
            std::swap(lo, hi);
        for (int k = first; k <= last; ++k) {
            double begin = 0, end = 0;
            std::string name;
            if (!d->item(k, &begin, &end, &name) || end <= lo)
                continue;
            if (begin >= hi)
                break;
            // Both ends count, so a point on a shared edge gives both names: at 150, items
            // 100..150 and 150..200 are listed with a comma between them.
            if (begin <= wy && wy <= end) {
                if (!names.empty())
                    names += ", ";
                names += name;
            }
        }
    }
    painter->popTransformation();
    return names;
}
