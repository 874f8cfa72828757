#include "pdmvFixedHeader.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvRasterGuideLine.h"
#include "pdmvScrollCanvas.h"
#include "pdmvWellTaskZoom.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgtTaskManagerBase.h"

#include <QSet>

namespace {

bool pdmvFixedHeaderIsRow(const SgArea *area)
{
    return area->name() == "Header" || area->name() == "Subtitle";
}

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
        else if (area->name() != "Header")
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
    for (SgArea *area : graphic->areas()) {
        if (raster.contains(area->top()))
            area->setTop(unwrap(area->top()));
        if (raster.contains(area->bottom()))
            area->setBottom(unwrap(area->bottom()));
        if (area->name() != "Header")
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
