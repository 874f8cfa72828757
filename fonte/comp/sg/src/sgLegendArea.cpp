/*
 * Draws a legend as a grid of items, one for each shown series of the axes it observes. Items are
 * owned here and kept in m_items, while m_visibleItems holds the visible ones in the same order;
 * m_showHidden picks the list that is laid out. Events from axes and items update both lists, and
 * draw computes the grid anew each time. Setters record change bits, which writeChanges turns into
 * script calls.
 */
#include "sgLegendArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgFont.h"
#include "sgLegendItem.h"
#include "sgLegendItemFactory.h"
#include "sgObject.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgSeries.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>
#include <climits>

SgLegendArea::SgLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                           SgGuideline *bottom, SgGuideline *top, int orientation, int columns, SgAxe *axe)
    : SgArea(graphic, name, left, right, bottom, top), m_orientation(orientation), m_columns(columns)
{
    CALL_STACK_SCOPE("SgLegendArea::SgLegendArea");
    SgStyle *s = style();
    s->pen()->setLineStyle(LS_CONTINUOUS);
    s->font()->setAlignment(WEST);
    setIgnoreChanges(true);
    SgArea::setTextSize(10, 7);
    setIgnoreChanges(false);
    if (axe)
        addAxe(axe);
}

SgLegendArea::~SgLegendArea()
{
    CALL_STACK_SCOPE("SgLegendArea::~SgLegendArea");
    clearItems();
}

const char *SgLegendArea::className() const
{
    CALL_STACK_SCOPE("SgLegendArea::className");
    return "SgLegendArea";
}

bool SgLegendArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgLegendArea::inherits");
    return sameClassName(name, "SgLegendArea") || SgArea::inherits(name);
}

// Counts the columns when the orientation is 1, otherwise the rows. An item limit overrides
// m_columns and rounds up: 7 items with a limit of 3 give (7 + 2) / 3 = 3 groups. A limit of 0 or
// less gives no groups, so nothing is laid out. The sum is 64-bit because the limit may be close
// to INT_MAX.
int SgLegendArea::groupCount() const
{
    CALL_STACK_SCOPE("SgLegendArea::groupCount");
    const int n = int(m_showHidden ? m_items.size() : m_visibleItems.size());
    if (m_itemLimit == NO_ITEM_LIMIT)
        return m_columns;
    if (m_itemLimit <= 0)
        return 0;
    return int((n + (long long)m_itemLimit - 1) / m_itemLimit);
}

int SgLegendArea::numColumns() const
{
    CALL_STACK_SCOPE("SgLegendArea::numColumns");
    return groupCount();
}

// Takes ownership of the item. Null is ignored, and so is an item already present, which would
// otherwise be deleted twice.
void SgLegendArea::addItem(SgLegendItem *item)
{
    CALL_STACK_SCOPE("SgLegendArea::addItem");
    if (!item || std::find(m_items.begin(), m_items.end(), item) != m_items.end())
        return;
    item->setDrawStyle(m_drawStyle);
    m_items.push_back(item);
    const bool shown = item->visible();
    if (shown)
        m_visibleItems.push_back(item);
    m_itemsChanged = true;
    if (shown || m_showHidden)
        notifyObservers(EV_ITEM_ADDED, item);
    observe(item, EV_VISIBLE);
}

// The iterator must point into m_items. The item leaves both lists before observers are told, so
// they see the new state, and is deleted last because the notice still carries its pointer.
void SgLegendArea::takeItem(std::vector<SgLegendItem *>::iterator it)
{
    CALL_STACK_SCOPE("SgLegendArea::takeItem");
    SgLegendItem *item = *it;
    m_items.erase(it);
    const auto v = std::find(m_visibleItems.begin(), m_visibleItems.end(), item);
    const bool wasShown = v != m_visibleItems.end();
    if (wasShown)
        m_visibleItems.erase(v);
    m_itemsChanged = true;
    stopObserving(item, EV_VISIBLE);
    if (wasShown || m_showHidden)
        notifyObservers(EV_ITEM_REMOVED, item);
    delete item;
}

void SgLegendArea::removeItem(SgLegendItem *item)
{
    CALL_STACK_SCOPE("SgLegendArea::removeItem");
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it != m_items.end())
        takeItem(it);
}

void SgLegendArea::clearItems()
{
    CALL_STACK_SCOPE("SgLegendArea::clearItems");
    std::vector<SgLegendItem *> items;
    // Emptying the member lists before deleting keeps pointers to dead items out of them while the
    // destructors run. Unlike takeItem, this sends no removal notices.
    items.swap(m_items);
    m_visibleItems.clear();
    for (SgLegendItem *item : items)
        delete item;
    m_itemsChanged = true;
}

// Creates items for the series the axis already has, then observes it so that later additions and
// removals reach observedEvent.
void SgLegendArea::addAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgLegendArea::addAxe");
    if (!axe)
        return;
    for (SgSeries *s : axe->series())
        if (s->showInLegend())
            addItem(SgLegendItemFactory::instance().create(s));
    observe(axe, EV_SERIES_ADDED);
    observe(axe, EV_SERIES_REMOVED);
}

void SgLegendArea::itemVisibilityChanged(SgLegendItem *item)
{
    CALL_STACK_SCOPE("SgLegendArea::itemVisibilityChanged");
    m_itemsChanged = true;
    if (item->visible()) {
        // Rebuilt from m_items instead of appended to, to keep the order: when B of A, B, C is
        // shown again the result is A, B, C, not A, C, B.
        m_visibleItems.clear();
        for (SgLegendItem *i : m_items)
            if (i->visible())
                m_visibleItems.push_back(i);
        // With hidden items shown, the laid out list stays the same, so observers need no notice.
        if (!m_showHidden)
            notifyObservers(EV_ITEM_ADDED, item);
    } else {
        const auto v = std::find(m_visibleItems.begin(), m_visibleItems.end(), item);
        if (v != m_visibleItems.end())
            m_visibleItems.erase(v);
        if (!m_showHidden)
            notifyObservers(EV_ITEM_REMOVED, item);
    }
}

void SgLegendArea::observedEvent(SgObserver *subject, int kind, void *data)
{
    CALL_STACK_SCOPE("SgLegendArea::observedEvent");
    if (kind == EV_VISIBLE) {
        // The item is cast to SgObserver before comparing, since a pointer to a base may differ
        // from the pointer to the whole object.
        const auto it = std::find_if(m_items.begin(), m_items.end(),
                                     [subject](SgLegendItem *i) { return static_cast<SgObserver *>(i) == subject; });
        if (it != m_items.end())
            itemVisibilityChanged(*it);
        return;
    }
    // For the axis events data carries the series, whereas the visibility event above relies on
    // the subject alone.
    auto *series = static_cast<SgSeries *>(data);
    if (!series)
        return;
    if (kind == EV_SERIES_ADDED) {
        if (series->showInLegend())
            addItem(SgLegendItemFactory::instance().create(series));
    } else if (kind == EV_SERIES_REMOVED) {
        const auto it = std::find_if(m_items.begin(), m_items.end(), [series](SgLegendItem *i) {
            return i->object() == static_cast<SgObject *>(series);
        });
        if (it != m_items.end())
            takeItem(it);
    }
}

bool SgLegendArea::setTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SgLegendArea::setTextSize");
    if (!SgArea::setTextSize(desired, minimum))
        return false;
    // Makes the next layout pass the new sizes on to the items.
    m_textChanged = true;
    return true;
}

void SgLegendArea::setSizeUnit(int unit)
{
    CALL_STACK_SCOPE("SgLegendArea::setSizeUnit");
    if (unit == m_sizeUnit)
        return;
    m_sizeUnit = unit;
    setChanged(CH_SIZE_UNIT);
}

void SgLegendArea::setMargin(double margin)
{
    CALL_STACK_SCOPE("SgLegendArea::setMargin");
    if (margin == m_margin)
        return;
    m_margin = margin;
    setChanged(CH_MARGIN);
}

void SgLegendArea::setSymbolSize(double size)
{
    CALL_STACK_SCOPE("SgLegendArea::setSymbolSize");
    if (size == m_symbolSize)
        return;
    m_symbolSize = size;
    setChanged(CH_SYMBOL_SIZE);
}

void SgLegendArea::setSizeLimits(double minWidth, double maxWidth, double minHeight, double maxHeight)
{
    CALL_STACK_SCOPE("SgLegendArea::setSizeLimits");
    if (minWidth == m_minWidth && maxWidth == m_maxWidth && minHeight == m_minHeight && maxHeight == m_maxHeight)
        return;
    m_minWidth = minWidth;
    m_maxWidth = maxWidth;
    m_minHeight = minHeight;
    m_maxHeight = maxHeight;
    setChanged(CH_SIZE_LIMITS);
}

void SgLegendArea::setItemLimit(int n)
{
    CALL_STACK_SCOPE("SgLegendArea::setItemLimit");
    if (n == m_itemLimit)
        return;
    m_itemLimit = n;
    setChanged(CH_ITEM_LIMIT);
}

void SgLegendArea::setDrawStyle(int style)
{
    CALL_STACK_SCOPE("SgLegendArea::setDrawStyle");
    if (style == m_drawStyle)
        return;
    m_drawStyle = style;
    // Existing items are updated here; those added later get the style in addItem.
    for (SgLegendItem *item : m_items)
        item->setDrawStyle(style);
    setChanged(CH_DRAW_STYLE);
}

void SgLegendArea::setShowHiddenItems(bool on)
{
    CALL_STACK_SCOPE("SgLegendArea::setShowHiddenItems");
    if (on == m_showHidden)
        return;
    m_showHidden = on;
    m_itemsChanged = true;
    setChanged(CH_SHOW_HIDDEN);
}

// One axis of the grid: the cell size in pixels and the pixels left over for the first cells.
static void sgLegendCellSize(int room, int count, int margin, int minSize, int maxSize, int *size, int *extra)
{
    // A script's margin may be any int: the room left is worked out wide, then bounded.
    const long long wide = (long long)room - ((long long)count + 1) * margin;
    // Half the int range leaves room for the + 1 below. The count is at least 1, as layoutItems
    // returns early without groups or items.
    const int w = int(std::clamp<long long>(wide, INT_MIN / 2, INT_MAX / 2));
    // A room of 101 with 3 cells and a margin of 5 leaves 81, so s = 82 / 3 = 27 and the 1 pixel
    // over widens the first cell. A size held at its minimum or maximum has no extra pixels.
    int s = (w + 1) / count;
    *extra = 0;
    if (s < minSize) {
        s = minSize;
    } else if (s > maxSize) {
        s = maxSize;
    } else {
        *extra = (w + 1) % count;
        if (*extra < 0)
            *extra = 0;
    }
    *size = s;
}

// Divides the area into cells and draws one item in each. The caller must have pushed the area's
// transformation and resets the change flags afterwards.
void SgLegendArea::layoutItems(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgLegendArea::layoutItems");
    const std::vector<SgLegendItem *> &list = m_showHidden ? m_items : m_visibleItems;
    const int n = int(list.size());
    const int g = groupCount();
    if (g <= 0 || n == 0)
        return;
    // Items per group, rounded up. With 7 items in 2 groups p is 4: orientation 1 gives 2 columns
    // of 4 rows and puts item 4 at the top of column 1, while the other gives 4 columns and 2 rows
    // and puts it at the left of row 1.
    const int p = int((n + (long long)g - 1) / g);
    const int cols = m_orientation == 1 ? g : p;
    const int rows = m_orientation == 1 ? p : g;
    const bool mm = m_sizeUnit == MM;
    const int marginX = painter->sizeToPixelsX(m_margin, mm), marginY = painter->sizeToPixelsY(m_margin, mm);
    // Every item adds the symbol and the margin for its text: a quarter of the int range each
    // (far beyond any device) keeps the sum an int.
    const int symbol = std::clamp(painter->sizeToPixelsX(m_symbolSize, mm), INT_MIN / 4, INT_MAX / 4);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // A script's counts and sizes may be any int: only the cells that hold an item are laid out,
    // and a margin or cell beyond the area is bounded by it (nothing drawn changes).
    const int areaW = std::max(0, x2 - x1 + 1), areaH = std::max(0, y2 - y1 + 1);
    const int mx = std::clamp(std::clamp(marginX, -areaW, areaW), INT_MIN / 4, INT_MAX / 4),
              my = std::clamp(marginY, -areaH, areaH);
    int cw = 0, ch = 0, extraW = 0, extraH = 0;
    sgLegendCellSize(x2 - x1, cols, mx, painter->sizeToPixelsX(m_minWidth, mm),
                     painter->sizeToPixelsX(m_maxWidth, mm), &cw, &extraW);
    sgLegendCellSize(y2 - y1 + 1, rows, my, painter->sizeToPixelsY(m_minHeight, mm),
                     painter->sizeToPixelsY(m_maxHeight, mm), &ch, &extraH);
    if (cw <= 0 || ch <= 0)
        return;
    // One pixel more than the area still reaches past its edge, so the cap does not alter what is
    // seen.
    cw = std::min(cw, areaW + 1);
    ch = std::min(ch, areaH + 1);
    if (m_textChanged || m_itemsChanged || style()->font()->modified()) {
        // Hidden items get the font too, so they are ready when shown later without another text
        // change.
        for (SgLegendItem *item : m_items)
            item->setTextStyle(style()->font(), desiredTextSize(), minimumTextSize());
    }
    // Left edges of the columns and top edges of the rows (device y upwards).
    const int usedCols = std::min(cols, n), usedRows = std::min(rows, n);
    const size_t nc = size_t(usedCols), nr = size_t(usedRows);
    std::vector<int> colLeft(nc), colWidth(nc), rowTop(nr), rowHeight(nr);
    const auto bounded = [](long long v) { return int(std::clamp<long long>(v, INT_MIN / 4, INT_MAX / 4)); };
    long long x = (long long)x1 + mx;
    for (int c = 0; c < usedCols; ++c) {
        colLeft[size_t(c)] = bounded(x);
        colWidth[size_t(c)] = cw + (c < extraW ? 1 : 0);
        x += colWidth[size_t(c)] + mx;
    }
    // Rows run downwards from y2, so y falls by a row height and a margin each time.
    long long y = (long long)y2 - my;
    for (int r = 0; r < usedRows; ++r) {
        rowTop[size_t(r)] = bounded(y);
        rowHeight[size_t(r)] = ch + (r < extraH ? 1 : 0);
        y -= rowHeight[size_t(r)] + my;
    }
    SgTransformation cell;
    for (int k = 0; k < n; ++k) {
        const int c = m_orientation == 1 ? k / rows : k % cols;
        const int r = m_orientation == 1 ? k % rows : k / cols;
        if (c >= usedCols || r >= usedRows)
            break;
        const int cl = colLeft[size_t(c)], cr = cl + colWidth[size_t(c)] - 1;
        const int ct = rowTop[size_t(r)], cb = ct - rowHeight[size_t(r)] + 1;
        // Placing stops at the area's edge.
        if (cl > x2 || ct < y1) {
            // Orientation 1 fills column by column: a column past the right edge ends the work,
            // but a row below the bottom skips just this item, as the next column starts at the
            // top again. The other orientation swaps these roles.
            if (m_orientation == 1 ? cl > x2 : ct < y1)
                break;
            continue;
        }
        // The cell is cut to the area, and its world window of 0 to 1 lets an item draw without
        // knowing its place in the grid.
        cell.setDeviceRect(std::max(cl, x1), std::min(cr, x2), std::max(cb, y1), std::min(ct, y2));
        cell.setWorldWindow(0, 1, 0, 1);
        painter->pushTransformation(&cell);
        list[size_t(k)]->draw(painter, symbol, mx, m_orientation);
        painter->popTransformation();
    }
}

void SgLegendArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgLegendArea::draw");
    // Returning here leaves the change flags set, so a hidden legend still updates its items' text
    // when it is next drawn.
    if (!painter || !visible())
        return;
    SgTransformation *t = transformation();
    painter->pushTransformation(t);
    painter->setStyle(style());
    painter->fillRect(0, 1, 0, 1);
    layoutItems(painter);
    // Set again because drawing the items may have changed the painter's style. The frame comes
    // after them and so lies on top.
    painter->setStyle(style());
    SgPen *pen = style()->pen();
    if (pen && pen->lineStyle() != LS_NOLINE)
        painter->drawRect(0, 1, 0, 1);
    painter->setStyle(nullptr);
    painter->popTransformation();
    // Cleared only after layoutItems has read them.
    m_textChanged = false;
    m_itemsChanged = false;
    style()->font()->resetModified();
}

void SgLegendArea::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgLegendArea::writeChanges");
    SgArea::writeChanges(out);
    // Each bit set by a setter yields one call with the current value, so several changes to the
    // same property are written once.
    const int bits = changeBits();
    const std::string n = scriptName();
    if (bits & CH_SIZE_UNIT)
        out << n << ":setSizeUnit(" << m_sizeUnit << ")\n";
    if (bits & CH_MARGIN)
        out << n << ":setMargin(" << luaNumber(m_margin) << ")\n";
    if (bits & CH_SYMBOL_SIZE)
        out << n << ":setSymbolSize(" << luaNumber(m_symbolSize) << ")\n";
    if (bits & CH_SIZE_LIMITS)
        out << n << ":setSizeLimits(" << luaNumber(m_minWidth) << ", " << luaNumber(m_maxWidth) << ", "
            << luaNumber(m_minHeight) << ", " << luaNumber(m_maxHeight) << ")\n";
    if (bits & CH_ITEM_LIMIT)
        out << n << ":setItemLimit(" << m_itemLimit << ")\n";
    if (bits & CH_DRAW_STYLE)
        out << n << ":setDrawStyle(" << m_drawStyle << ")\n";
    if (bits & CH_SHOW_HIDDEN)
        out << n << ":setShowHiddenItems(" << luaBool(m_showHidden) << ")\n";
}
