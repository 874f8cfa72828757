/*
 * Draws a column of layers: a line at each boundary and a title between neighbouring boundaries.
 * The point source gives each boundary's position as x and its style key as y, and the item source
 * gives the titles. draw narrows the point source to the visible range and passes the resulting
 * indices to drawLayers, which walks them once for lines and once for titles. The sources are
 * deleted only if the area owns them, but styles given to addStyle always become its own.
 */
#include "sglLayersArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgItemDataSrc.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"
#include "sglMaskClip.h"

#include <algorithm>

SglLayersArea::SglLayersArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                             SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SgPointDataSrc *data,
                             SgItemDataSrc *itemData, bool ownsData)
    : SgArea(graphic, name, left, right, bottom, top), m_axe(axe), m_data(data), m_itemData(itemData),
      m_ownsData(ownsData)
{
    CALL_STACK_SCOPE("SglLayersArea::SglLayersArea");
    SgStyle *s = style();
    if (s->pen())
        s->pen()->setLineStyle(LS_CONTINUOUS);
    // The opaque white back lets a title cover what lies behind its text.
    if (SgFont *f = s->font()) {
        f->setAlignment(CENTER);
        f->setBackColor(SgColor::white);
        f->setTransparent(false);
    }
    setTextSize(12, 7);
}

SglLayersArea::~SglLayersArea()
{
    CALL_STACK_SCOPE("SglLayersArea::~SglLayersArea");
    // The styles are the area's: nobody else holds them once they are given.
    for (auto &entry : m_styles)
        delete entry.second;
    if (m_ownsData) {
        delete m_data;
        delete m_itemData;
    }
}

const char *SglLayersArea::className() const
{
    CALL_STACK_SCOPE("SglLayersArea::className");
    return "SglLayersArea";
}

bool SglLayersArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglLayersArea::inherits");
    return sameClassName(name, "SglLayersArea") || SgArea::inherits(name);
}

void SglLayersArea::setMargin(double margin, int unit)
{
    CALL_STACK_SCOPE("SglLayersArea::setMargin");
    m_margin = margin;
    m_marginUnit = unit;
}

void SglLayersArea::addStyle(int key, SgStyle *style)
{
    CALL_STACK_SCOPE("SglLayersArea::addStyle");
    auto it = m_styles.find(key);
    if (it != m_styles.end()) {
        // Giving the same style again must not delete it, or the map would keep a dead pointer.
        if (it->second == style)
            return;
        delete it->second;
        it->second = style;
    } else {
        // A style may stand under one key only, since the destructor deletes the entry of each
        // key.
        m_styles[key] = style;
    }
}

SgStyle *SglLayersArea::styleFor(int key) const
{
    CALL_STACK_SCOPE("SglLayersArea::styleFor");
    const auto it = m_styles.find(key);
    return it == m_styles.end() ? nullptr : it->second;
}

void SglLayersArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglLayersArea::draw");
    if (!painter || !visible())
        return;
    double a = 0, b = 1;
    if (m_axe)
        m_axe->limits(&a, &b);
    SgTransformation *t = transformation();
    t->setWorldWindow(0, 1, a, b, false, m_axe && m_axe->log());
    painter->pushTransformation(t);
    double ya = 0, yb = 0;
    // If no part of the area is visible, only the push and pop of the transformation take place.
    if (t->visibleWorldWindow(painter, nullptr, nullptr, &ya, &yb)) {
        painter->setStyle(style());
        painter->fillRect(0, 1, ya, yb);
        // Sets which samples currentDomainLimits reports below, so it must come first.
        if (m_data)
            m_data->setCurrentDomain(std::min(ya, yb), std::max(ya, yb));
        {
            // The clip covers the layers alone and ends before the frame is drawn.
            SglMaskClip maskClip(painter, this, ya);
            int first = 0, last = -1;
            if (m_data && m_data->currentDomainLimits(&first, &last))
                drawLayers(painter, first, last, ya, yb);
        }
        painter->setStyle(style());
        drawFrame(painter, 0, 1, ya, yb);
    }
    painter->popTransformation();
}

void SglLayersArea::drawLayers(SgPainter *painter, int first, int last, double y1, double y2)
{
    CALL_STACK_SCOPE("SglLayersArea::drawLayers");
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    for (int i = first; i <= last; ++i) {
        // A source whose script was stopped answers nothing more: the drawing ends with it.
        if (m_data->exhausted())
            break;
        double x = 0, key = 0;
        // A boundary exactly on the edge of the view gets no line. The break below needs
        // boundaries in ascending order.
        if (!m_data->values(i, &x, &key) || x <= lo)
            continue;
        if (x >= hi)
            break;
        // The key is cut to a whole number, so 3.7 uses style 3. Without a style for it, the
        // area's own is used.
        SgStyle *s = styleFor(int(key));
        painter->setStyle(s ? s : style());
        painter->drawWorldLine(0, x, 1, x);
    }
    const int count = m_itemData ? m_itemData->numItems() : 0;
    SgStyle *s = style();
    s->setIgnoreChanges(true);
    SgTextBox box("", 1, 1, s);
    box.setMargin(m_margin, m_marginUnit);
    box.setTextSize(desiredTextSize(), minimumTextSize());
    SgBrush *brush = s->brush();
    SgPen *pen = s->pen();
    // Fill and line are saved and switched off, so the title boxes add text without painting over
    // the boundary lines.
    const int fillStyle = brush ? brush->fillStyle() : FS_NOFILL;
    const int lineStyle = pen ? pen->lineStyle() : LS_NOLINE;
    if (brush)
        brush->setFillStyle(FS_NOFILL);
    if (pen)
        pen->setLineStyle(LS_NOLINE);
    double previous = 0, unused = 0;
    // previous holds the start of the next layer; if the first boundary cannot be read, the layer
    // starts at the visible edge.
    if (!m_data->values(first, &previous, &unused))
        previous = lo;
    for (int k = first + 1; k <= last && !m_data->exhausted(); ++k) {
        double x = 0, key = 0;
        // An unreadable boundary leaves previous alone, so the next layer reaches back to the last
        // good one.
        if (!m_data->values(k, &x, &key))
            continue;
        if (x <= lo) {
            previous = x;
            continue;
        }
        if (previous >= hi)
            break;
        // In a view of 100..200, boundaries 80, 120, 180 and 250 at indices 0 to 3 give boxes
        // 100..120, 120..180 and 180..200, with titles 0, 1 and 2.
        const double from = std::max(previous, lo), to = std::min(x, hi);
        // Titles of the item source for its items 1..count; a domain below 1 has none.
        box.setText(k >= 1 && k <= count ? m_itemData->title(k - 1) : std::string());
        box.setSize(1, to - from);
        box.draw(painter, 0, from);
        previous = x;
    }
    // The style must be whole again before it reacts to changes.
    if (brush)
        brush->setFillStyle(fillStyle);
    if (pen)
        pen->setLineStyle(lineStyle);
    s->setIgnoreChanges(false);
}
