#include "sglMarkerArea.h"

#include "callStack.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgClipRecord.h"
#include "sgGuideline.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"
#include "sglDataSrc.h"

#include <algorithm>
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

void SglMarkerArea::drawColumn(int, SgPainter *painter, SglDataSrc *data, int first, int last, double y1,
                               double y2)
{
    CALL_STACK_SCOPE("SglMarkerArea::drawColumn");
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    SgPalette *palette = data->palette();
    SgTextBox box("", 1, 1, m_textStyle);
    box.setFitDirections(false, true);
    double previous = lo;
    // Each item starts from the area's own pen and font: one the palette leaves alone must not
    // keep the previous item's.
    const SgPen basePen(*m_lineStyle->pen());
    const SgFont baseFont(*m_textStyle->font());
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
        if (m_showNames) {
            SgFont *font = m_textStyle->font();
            font->update(baseFont, true);
            if (palette)
                palette->prepareFont(k, font);
            font->setAlignment(SOUTH);
            if (lo <= v && v <= hi) {
                box.setText(name);
                // One size for every name of the track, never shrunk to the column's width: a
                // name shown only where its height fits, one wider than the column read from
                // its start.
                const int size = std::max(6, font->size());
                box.setTextSize(size, size);
                box.setSize(1, v - previous);
                if (!box.textFits(painter))
                    font->setAlignment(SOUTH_WEST);
                box.draw(painter, 0, previous);
            }
        }
        previous = v;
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
