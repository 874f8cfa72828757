#include "pdmvFixedHeader.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvRasterGuideLine.h"
#include "pdmvScrollCanvas.h"
#include "pdmvWellTaskZoom.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgDefs.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgtTaskManagerBase.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

// A single well's title row stays over its headers too: scrolled away, it left an empty strip
// above them (a correlation's well titles are header rows already).
bool pdmvFixedHeaderIsRow(const SgArea *area)
{
    return area->name() == "Header" || area->name() == "Subtitle" || area->name() == "Title";
}

// The rows drawn whole in the fixed block: they take no clip guide.
bool pdmvFixedHeaderIsUnclipped(const SgArea *area)
{
    return area->name() == "Header" || area->name() == "Title";
}

// The strip left of a fixed column, painted as the graphic's background, so that the tracks that
// scroll sideways do not show beside the column.
class PdmvFixedColumnMargin : public SgArea
{
public:
    PdmvFixedColumnMargin(SgGuideline *left, SgGuideline *right, SgGuideline *bottom, SgGuideline *top)
        : SgArea(nullptr, "FixedColumnMargin", left, right, bottom, top),
          m_fill(new SgPen(SgColor::white, LS_NOLINE, 0.0), new SgBrush(FS_SOLID, SgColor::white), nullptr)
    {
    }
    const char *className() const override { return "PdmvFixedColumnMargin"; }
    bool inherits(const char *name) const override
    {
        return std::strcmp(name, "PdmvFixedColumnMargin") == 0 || SgArea::inherits(name);
    }
    SgStyle *style() override { return &m_fill; }
    void draw(SgPainter *painter) override
    {
        if (!painter || !visible() || !graphic())
            return;
        // The background's fill without its outline, which belongs to the canvas's edges.
        if (const SgStyle *background = graphic()->style(); background && background->brush())
            m_fill.brush()->update(*background->brush(), true);
        painter->setStyle(&m_fill);
        painter->pushTransformation(transformation());
        painter->drawFilledRect(0, 1, 1, 0);
        painter->popTransformation();
        // The canvas's edges, which the fill covered where they pass the strip.
        painter->setStyle(graphic()->style());
        painter->pushTransformation(graphic()->transformation());
        painter->drawRect(0, 1, 0, 1);
        painter->popTransformation();
        painter->setStyle(nullptr);
    }

private:
    SgStyle m_fill;
};

PdmvWellTaskZoom *pdmvFixedHeaderZoomTask(PdmvGraphic *host)
{
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    auto *manager = graphic ? dynamic_cast<SgtTaskManagerBase *>(graphic->taskManager()) : nullptr;
    return manager ? dynamic_cast<PdmvWellTaskZoom *>(manager->taskFor(3)) : nullptr;
}

} // namespace

void PdmvFixedHeader::wrap(SgArea *area, SgArea *selectionArea, int level)
{
    CALL_STACK_SCOPE("PdmvFixedHeader::wrap");
    SgGraphic *graphic = m_host->graphic();
    PdmvScrollCanvas *scroll = m_host->scrollCanvas();
    SgGuideline *oldBottom = area->bottom();
    auto *top = new PdmvRasterGuideLine(scroll, graphic, area->top());
    auto *bottom = new PdmvRasterGuideLine(scroll, graphic, oldBottom);
    if (level > 0) {
        top->setLevel(level);
        bottom->setLevel(level);
    }
    m_rasterGuides << top << bottom;
    area->setTop(top);
    area->setBottom(bottom);
    if (selectionArea && selectionArea->bottom() == oldBottom) {
        selectionArea->setTop(top);
        selectionArea->setBottom(bottom);
    }
    // Guide positions grow upwards: the topmost guide has the largest position. The rows of a
    // track added later (level 0) are not laid out yet and keep the block's bounds.
    if (level == 0)
        return;
    if (!m_guide || top->pos() > m_guide->pos())
        m_guide = top;
    if (!m_lowest || bottom->pos() < m_lowest->pos())
        m_lowest = bottom;
}

void PdmvFixedHeader::fix(SgArea *selectionArea)
{
    CALL_STACK_SCOPE("PdmvFixedHeader::fix");
    SgGraphic *graphic = m_host ? m_host->graphic() : nullptr;
    if (!graphic || !m_host->scrollCanvas() || m_guide)
        return;
    // The block's bounds are picked by the rows' places, which only a layout gives: the rows of
    // a track added since the last one are still at 0, and the lowest would be a header's
    // bottom, where the plots then stopped a row short of their top edge.
    graphic->resize();
    // The list of areas is copied: a new guide may reorder it.
    const std::list<SgArea *> areas = graphic->areas();
    for (SgArea *area : areas) {
        if (pdmvFixedHeaderIsRow(area))
            wrap(area, selectionArea, 99999);
    }
    if (!m_guide)
        return;
    // The rows clip at the top of the fixed block; everything else at its bottom, so that
    // nothing scrolled under the block shows through it.
    for (SgArea *area : graphic->areas()) {
        if (area->name() == "Subtitle")
            area->setLimitGuideline(m_guide);
        else if (!pdmvFixedHeaderIsUnclipped(area))
            area->setLimitGuideline(m_lowest);
    }
    if (PdmvWellTaskZoom *zoom = pdmvFixedHeaderZoomTask(m_host))
        zoom->setGuideLines(m_lowest, m_guide);
}

void PdmvFixedHeader::unfix()
{
    CALL_STACK_SCOPE("PdmvFixedHeader::unfix");
    SgGraphic *graphic = m_host ? m_host->graphic() : nullptr;
    if (!graphic || !m_host->scrollCanvas())
        return;
    m_guide = nullptr;
    m_lowest = nullptr;
    // Every area that took a raster guide (the header rows, and the selection mask that followed
    // them) gets the wrapped guide back, so that no area keeps a deleted guide.
    auto unwrap = [](SgGuideline *g) -> SgGuideline * {
        return g && g->inherits("PdmvRasterGuideLine") ? static_cast<PdmvRasterGuideLine *>(g)->master() : g;
    };
    const QSet<SgGuideline *> raster(m_rasterGuides.cbegin(), m_rasterGuides.cend());
    if (m_margin) {
        graphic->removeArea(m_margin);
        delete m_margin;
        m_margin = nullptr;
    }
    // The fixed column's areas go back to their levels first: that reorders the area list.
    for (const QPair<SgArea *, int> &entry : std::as_const(m_columnAreas)) {
        const bool listed = std::find(graphic->areas().begin(), graphic->areas().end(), entry.first) != graphic->areas().end();
        if (listed)
            entry.first->setLevel(entry.second);
    }
    m_columnAreas.clear();
    for (SgArea *area : graphic->areas()) {
        if (raster.contains(area->left()))
            area->setLeft(unwrap(area->left()));
        if (raster.contains(area->right()))
            area->setRight(unwrap(area->right()));
        if (raster.contains(area->top()))
            area->setTop(unwrap(area->top()));
        if (raster.contains(area->bottom()))
            area->setBottom(unwrap(area->bottom()));
        if (!pdmvFixedHeaderIsUnclipped(area))
            area->setLimitGuideline(nullptr);
    }
    for (SgGuideline *g : std::as_const(m_rasterGuides)) {
        graphic->removeGuideline(g);
        delete g;
    }
    m_rasterGuides.clear();
    if (PdmvWellTaskZoom *zoom = pdmvFixedHeaderZoomTask(m_host))
        zoom->setGuideLines(nullptr, nullptr);
}

void PdmvFixedHeader::fixColumn(const QList<SgArea *> &areas)
{
    CALL_STACK_SCOPE("PdmvFixedHeader::fixColumn");
    SgGraphic *graphic = m_host ? m_host->graphic() : nullptr;
    if (!m_guide || !graphic || !m_host->scrollCanvas() || !m_columnAreas.isEmpty())
        return;
    PdmvScrollCanvas *scroll = m_host->scrollCanvas();
    // One pair of column guides per pair of edges: the header rows and the plot share them.
    QHash<SgGuideline *, SgGuideline *> columns;
    auto column = [&](SgGuideline *master) -> SgGuideline * {
        if (!master)
            return nullptr;
        SgGuideline *&guide = columns[master];
        if (!guide) {
            auto *raster = new PdmvRasterGuideLine(scroll, graphic, master, 1);
            raster->setLevel(99999);
            m_rasterGuides << raster;
            guide = raster;
        }
        return guide;
    };
    SgGuideline *edge = nullptr;
    for (SgArea *area : areas) {
        if (!area || std::find(graphic->areas().begin(), graphic->areas().end(), area) == graphic->areas().end())
            continue;
        area->setLeft(column(area->left()));
        area->setRight(column(area->right()));
        if (!edge)
            edge = area->left();
        m_columnAreas.append(qMakePair(area, area->level()));
    }
    if (!edge)
        return;
    m_margin = new PdmvFixedColumnMargin(column(graphic->leftGuideline()), edge, graphic->bottomGuideline(),
                                         graphic->topGuideline());
    m_margin->setLevel(1);
    graphic->addArea(m_margin);
    // Drawn after the tracks at level 0, still inside the display's own layer (up to 100).
    for (const QPair<SgArea *, int> &entry : std::as_const(m_columnAreas))
        entry.first->setLevel(std::max(entry.second, 1));
}

void PdmvFixedHeader::addTrackRows(SgArea *header, SgArea *subtitle, SgArea *plot)
{
    CALL_STACK_SCOPE("PdmvFixedHeader::addTrackRows");
    if (!m_guide || !m_host || !m_host->graphic() || !m_host->scrollCanvas() || !header || !subtitle || !plot)
        return;
    // No level of their own: the new rows come after the fixed ones.
    wrap(header, nullptr, 0);
    wrap(subtitle, nullptr, 0);
    plot->setLimitGuideline(m_lowest);
}
