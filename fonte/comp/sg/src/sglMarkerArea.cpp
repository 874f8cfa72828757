#include "sglMarkerArea.h"

#include "callStack.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgClipRecord.h"
#include "sgGuideline.h"
#include "sgFont.h"
#include "sgFontCache.h"
#include "sgFontCacheEntry.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"
#include "sglDataSrc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>


SglMarkerArea::SglMarkerArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                             SgGuideline *right, SgGuideline *bottom, SgGuideline *top, SgAxe *axe,
                             SglDataSrc *data, bool ownsData)
    : SglMultiColArea(graphic, name, left, right, bottom, top, axe, data, ownsData),
      m_lineStyle(new SgStyle(new SgPen(SgColor::dark_cyan, LS_CONTINUOUS, 0.1, MM), nullptr, nullptr)),
      m_textStyle(new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), new SgBrush(FS_NOFILL, SgColor::white),
                              new SgFont("Arial", 8, SgColor::dark_cyan, TS_ITALIC, SOUTH, 0)))
{
    CALL_STACK_SCOPE("SglMarkerArea::SglMarkerArea");
}

SglMarkerArea::~SglMarkerArea()
{
    CALL_STACK_SCOPE("SglMarkerArea::~SglMarkerArea");
    setLineSource(nullptr);
    delete m_lineStyle;
    delete m_textStyle;
}

const char *SglMarkerArea::className() const
{
    CALL_STACK_SCOPE("SglMarkerArea::className");
    return "SglMarkerArea";
}

bool SglMarkerArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglMarkerArea::inherits");
    return sameClassName(name, "SglMarkerArea") || SglMultiColArea::inherits(name);
}

void SglMarkerArea::setLineSource(SglMarkerArea *columns)
{
    CALL_STACK_SCOPE("SglMarkerArea::setLineSource");
    if (columns == this || columns == m_lineSource)
        return;
    // Any change of the source's columns is a change of these lines.
    if (m_lineSource) {
        stopObserving(m_lineSource, EV_PROPERTY);
        stopObserving(m_lineSource, EV_CHILD_ADDED);
        stopObserving(m_lineSource, EV_CHILD_REMOVED);
    }
    m_lineSource = columns;
    if (m_lineSource) {
        observe(m_lineSource, EV_PROPERTY);
        observe(m_lineSource, EV_CHILD_ADDED);
        observe(m_lineSource, EV_CHILD_REMOVED);
    }
}

void SglMarkerArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SglMarkerArea::observedDestroyed");
    if (subject == m_lineSource)
        m_lineSource = nullptr;
    SglMultiColArea::observedDestroyed(subject);
}

void SglMarkerArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglMarkerArea::draw");
    if (!m_lineSource) {
        SglMultiColArea::draw(painter);
        return;
    }
    if (painter && visible() && !m_noLine)
        drawSourceLines(painter);
}

void SglMarkerArea::drawSourceLines(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglMarkerArea::drawSourceLines");
    double ya = 0, yb = 0;
    if (pushWorld(painter, &ya, &yb)) {
        SgClipRecord limit;
        if (limitGuideline()) {
            int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            transformation()->deviceRect(&x1, &x2, &y1, &y2);
            limit.mode = SgClipRecord::DeviceClip;
            limit.x1 = std::min(x1, x2);
            limit.x2 = std::max(x1, x2);
            limit.y1 = 0;
            limit.y2 = limitGuideline()->pixelPos() - 1;
            painter->pushClip(&limit);
        }
        const double lo = std::min(ya, yb), hi = std::max(ya, yb);
        const std::vector<std::pair<double, double>> spans = lineSpans(painter);
        for (int c = 0; c < m_lineSource->numColumns(); ++c) {
            SglDataSrc *data = m_lineSource->columnData(c);
            if (!data)
                continue;
            data->setCurrentDomain(lo, hi);
            int first = 0, last = -1;
            if (!data->currentDomainLimits(&first, &last))
                continue;
            SgPalette *palette = data->palette();
            const SgPen basePen(*m_lineStyle->pen());
            for (int k = first; k <= last; ++k) {
                double v = 0, unused = 0;
                std::string name;
                if (!data->item(k, &v, &unused, &name))
                    continue;
                m_lineStyle->pen()->update(basePen, true);
                if (palette)
                    palette->preparePen(k, m_lineStyle->pen());
                painter->setStyle(m_lineStyle);
                for (const auto &span : spans)
                    painter->drawWorldLine(span.first, v, span.second, v);
            }
            m_lineStyle->pen()->update(basePen, true);
        }
        if (limitGuideline())
            painter->popClip();
    }
    painter->popTransformation();
}

std::vector<std::pair<double, double>> SglMarkerArea::lineSpans(SgPainter *painter) const
{
    CALL_STACK_SCOPE("SglMarkerArea::lineSpans");
    // The world x (0 to 1) where the lines go: the area less the columns of the graphic's axis
    // areas that show the same depth axis, whose labels a line would cut.
    std::vector<std::pair<double, double>> gaps;
    if (graphic() && axe()) {
        for (SgArea *area : graphic()->areas()) {
            if (area == this || !area->visible() || !area->inherits("SgAxeArea"))
                continue;
            const auto *axes = static_cast<SgAxeArea *>(area);
            bool same = false;
            for (int i = 0; i < axes->numAxes() && !same; ++i)
                same = axes->axe(i) == axe();
            if (!same)
                continue;
            int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
            double a = 0, b = 0, unused = 0;
            painter->fromPixels(std::min(x1, x2), 0, &a, &unused);
            painter->fromPixels(std::max(x1, x2), 0, &b, &unused);
            gaps.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    std::sort(gaps.begin(), gaps.end());
    std::vector<std::pair<double, double>> spans;
    double from = 0;
    for (const auto &gap : gaps) {
        if (gap.first > from)
            spans.emplace_back(from, std::min(gap.first, 1.0));
        from = std::max(from, gap.second);
    }
    if (from < 1)
        spans.emplace_back(from, 1.0);
    return spans;
}

namespace {
// A name of a marker column: its item, the device row of its line, the rows its box takes and
// the row of its box's bottom edge (device rows grow upwards).
struct SglMarkerLabel
{
    int item = 0;
    double value = 0;
    std::string name;
    int line = 0;
    int height = 0;
    int bottom = 0;
    // Set apart with others: its box may stand off its line.
    bool stacked = false;
    bool shown = true;
};

// Moves the boxes of names that would overlap apart: a box stays on its line when it can; a run of
// boxes that would overlap is stacked, centred on where its boxes would stand, within the rows
// low..high. The labels come in the order of their lines from the top of the column down. When a
// run is taller than the column (tops packed at a small scale), the names are not moved: each is
// shown on its line where the room above it, up to the line before, holds it.
void sglSpreadLabels(std::vector<SglMarkerLabel> &labels, int low, int high)
{
    // Downwards from the top: a box wants its top edge at its line less its height.
    struct Run
    {
        size_t first, last;
        double start, height, sum;
    };
    const double top = -double(high), bottom = -double(low);
    std::vector<Run> runs;
    for (size_t i = 0; i < labels.size(); ++i) {
        const double wanted = -double(labels[i].line) - labels[i].height;
        runs.push_back({i, i, wanted, double(labels[i].height), wanted});
        for (;;) {
            Run &run = runs.back();
            // sum: each box's wanted start less its offset in the run; the run starts at their mean.
            const double count = double(run.last - run.first + 1);
            run.start = std::max(top, std::min(run.sum / count, bottom - run.height));
            if (runs.size() < 2)
                break;
            Run &before = runs[runs.size() - 2];
            if (before.start + before.height <= run.start)
                break;
            before.sum += run.sum - count * before.height;
            before.height += run.height;
            before.last = run.last;
            runs.pop_back();
        }
    }
    for (const Run &run : runs) {
        if (run.height <= high - low)
            continue;
        int above = high;
        for (SglMarkerLabel &label : labels) {
            label.bottom = label.line;
            label.shown = above - label.line >= label.height;
            above = label.line;
        }
        return;
    }
    for (const Run &run : runs) {
        double at = run.start;
        for (size_t i = run.first; i <= run.last; ++i) {
            at += labels[i].height;
            labels[i].bottom = -int(std::lround(at));
            labels[i].stacked = run.last > run.first;
        }
    }
}

} // namespace

void SglMarkerArea::drawColumn(int, SgPainter *painter, SglDataSrc *data, int first, int last, double y1,
                               double y2)
{
    CALL_STACK_SCOPE("SglMarkerArea::drawColumn");
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    SgPalette *palette = data->palette();
    // Each item starts from the area's own pen and font: one the palette leaves alone must not
    // keep the previous item's.
    const SgPen basePen(*m_lineStyle->pen());
    const SgFont baseFont(*m_textStyle->font());
    SgFont *font = m_textStyle->font();
    SgTextBox box("", 1, 1, m_textStyle);
    // The boxes are given the room their names need.
    box.setFitDirections(false, false);
    const int marginX = painter->lengthToPixelsX(box.margin(), box.marginUnit() == 1);
    const int marginY = painter->sizeToPixelsY(box.margin(), box.marginUnit() == 1);
    // The name of an item at the font the palette gives it, at one size for every name of the
    // track (never shrunk to the column's width).
    const auto prepareFont = [&](int k) {
        font->update(baseFont, true);
        if (palette)
            palette->prepareFont(k, font);
        font->setAlignment(SOUTH);
        const int size = std::max(6, font->size());
        font->setSize(size);
        box.setTextSize(size, size);
        painter->setFont(font);
    };
    std::vector<SglMarkerLabel> labels;
    for (int k = first; k <= last; ++k) {
        double v = 0, unused = 0;
        std::string name;
        if (!data->item(k, &v, &unused, &name))
            continue;
        if (!m_noLine) {
            m_lineStyle->pen()->update(basePen, true);
            if (palette)
                palette->preparePen(k, m_lineStyle->pen());
            painter->setStyle(m_lineStyle);
            painter->drawWorldLine(0, v, 1, v);
        }
        if (m_showNames && lo <= v && v <= hi && !name.empty()) {
            SglMarkerLabel label;
            label.item = k;
            label.value = v;
            label.name = name;
            int x = 0;
            painter->toPixels(0, v, &x, &label.line);
            prepareFont(k);
            int w = 0, h = 0;
            sgFontCache()->entry(name, font->family(), font->style(), painter->dpiY())->measure(painter, name, font->size(), &w, &h);
            label.height = h + 2 * marginY;
            labels.push_back(label);
        }
    }
    if (!labels.empty()) {
        int xa = 0, xb = 0, ya = 0, yb = 0;
        painter->toPixels(0, lo, &xa, &ya);
        painter->toPixels(1, hi, &xb, &yb);
        const int width = std::abs(xb - xa) + 1;
        std::stable_sort(labels.begin(), labels.end(),
                         [](const SglMarkerLabel &a, const SglMarkerLabel &b) { return a.line > b.line; });
        sglSpreadLabels(labels, std::min(ya, yb), std::max(ya, yb));
        // A name set apart with others, or moved off its line, hangs from its line on a leader, a
        // slanted stroke in the line's pen at the column's left, and starts after it.
        const int leader = painter->mmToPixelsX(2.5);
        for (const SglMarkerLabel &label : labels) {
            if (!label.shown)
                continue;
            const bool moved = label.stacked || label.bottom != label.line;
            const int left = std::min(xa, xb) + (moved ? leader : 0);
            if (moved) {
                m_lineStyle->pen()->update(basePen, true);
                if (palette)
                    palette->preparePen(label.item, m_lineStyle->pen());
                painter->setStyle(m_lineStyle);
                double ax = 0, ay = 0, bx = 0, by = 0;
                painter->fromPixels(std::min(xa, xb) + 1, label.line, &ax, &ay);
                painter->fromPixels(left - 1, label.bottom + label.height / 2, &bx, &by);
                painter->drawWorldLine(ax, ay, bx, by);
            }
            prepareFont(label.item);
            const int room = width - (moved ? leader : 0);
            const std::string shown = elidedName(painter, font, label.name, room - 2 * marginX);
            // A shortened name or one set apart reads from its start.
            if (moved || shown != label.name)
                font->setAlignment(SOUTH_WEST);
            double wx = 0, wLow = 0, wx2 = 0, wHigh = 0;
            painter->fromPixels(left, label.bottom, &wx, &wLow);
            painter->fromPixels(left + room - 1, label.bottom + label.height, &wx2, &wHigh);
            // The box of a name left on its line spans the column and ends on the line exactly.
            if (!moved) {
                wx = 0;
                wx2 = 1;
                wLow = label.value;
            }
            box.setText(shown);
            box.setSize(std::fabs(wx2 - wx), std::fabs(wHigh - wLow));
            box.draw(painter, std::min(wx, wx2), std::min(wLow, wHigh));
        }
    }
    m_lineStyle->pen()->update(basePen, true);
    m_textStyle->font()->update(baseFont, true);
}

std::string SglMarkerArea::nameAt(SgPainter *painter, int x, int y)
{
    CALL_STACK_SCOPE("SglMarkerArea::nameAt");
    const int c = columnAt(painter, x);
    if (c < skipCount())
        return std::string();
    std::string found;
    double ya = 0, yb = 0;
    SglDataSrc *d = columnData(c - skipCount());
    const bool visibleRange = pushWorld(painter, &ya, &yb);
    int first = 0, last = -1;
    if (d && visibleRange && d->currentDomainLimits(&first, &last)) {
        for (int k = first; k <= last; ++k) {
            double v = 0, unused = 0;
            std::string name;
            if (!d->item(k, &v, &unused, &name))
                continue;
            int px = 0, py = 0;
            painter->toPixels(0, v, &px, &py);
            if (std::abs(y - py) <= 5) {
                found = name;
                break;
            }
        }
    }
    painter->popTransformation();
    return found;
}
