#include "pdmvGeoDisplay.h"

#include "callStack.h"
#include "luaEnv.h"
#include "mapImage.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvGeoGraphicScale.h"
#include "pdmvGraphic.h"
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgLuaModule.h"
#include "sgPlotArea.h"
#include "sgPointSeries.h"

#include <climits>

PdmvGeoDisplay::PdmvGeoDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context)
    : PdmvDisplay(host, displayTable, context)
{
    CALL_STACK_SCOPE("PdmvGeoDisplay::PdmvGeoDisplay");
    m_vAxe = pdmvToolkitField<SgAxe>(displayTable, "vAxe", "SgAxe");
    m_hAxe = pdmvToolkitField<SgAxe>(displayTable, "hAxe", "SgAxe");
    m_plotArea = pdmvToolkitField<SgPlotArea>(displayTable, "plotArea", "SgPlotArea");
    if (m_hAxe == m_vAxe)
        m_hAxe = nullptr;
    // The display deletes the axes: the script's table must never have them collected or deleted.
    if (LuaEnv *env = host ? host->luaEnv() : nullptr) {
        for (SgAxe *axe : {m_vAxe, m_hAxe})
            if (axe)
                sgLuaHostOwns(env->state(), axe);
    }
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    if (!isValid() || !graphic)
        return;
    // Guidelines on the plot area's, so that the two areas keep covering it.
    auto *left = new SgFixedGuideline(graphic, m_plotArea->left(), 0);
    auto *right = new SgFixedGuideline(graphic, m_plotArea->right(), 0);
    auto *bottom = new SgFixedGuideline(graphic, m_plotArea->bottom(), 0);
    auto *top = new SgFixedGuideline(graphic, m_plotArea->top(), 0);
    SgAxe *plotX = m_plotArea->xAxe() ? m_plotArea->xAxe() : m_hAxe;
    SgAxe *plotY = m_plotArea->axes().empty() ? m_vAxe : m_plotArea->axes().front();
    m_axeAreaX = new SgAxeArea(graphic, "axeAreaX", left, right, bottom, top, plotX);
    m_axeAreaY = new SgAxeArea(graphic, "axeAreaY", left, right, bottom, top, plotY);
    // The map's tasks work in the plot area, whatever the script set.
    m_plotArea->setInteraction(true);
    // They draw nothing and leave the pointer to the plot area under them (the tip's pick).
    for (SgAxeArea *area : {m_axeAreaX, m_axeAreaY}) {
        area->setShowAxes(false);
        area->setInteraction(false);
    }

    m_compassRose = std::make_unique<PdmvCompassRoseImage>();
    m_compassRose->setLevel(INT_MAX);
    m_plotArea->addObject(m_compassRose.get(), false, true, plotX, m_vAxe, false, false);
    m_graphicScale = std::make_unique<PdmvGeoGraphicScale>("GraphicScaleObject");
    m_graphicScale->setLevel(INT_MAX);
    m_plotArea->addObject(m_graphicScale.get(), false, false, plotX, m_vAxe, false, false);
}

PdmvGeoDisplay::~PdmvGeoDisplay()
{
    CALL_STACK_SCOPE("PdmvGeoDisplay::~PdmvGeoDisplay");
    m_graphicScale.reset();
    m_compassRose.reset();
    delete m_hAxe;
    delete m_vAxe;
}

void PdmvGeoDisplay::addSeries(SgSeries *series)
{
    CALL_STACK_SCOPE("PdmvGeoDisplay::addSeries");
    if (series && m_plotArea && m_vAxe)
        m_plotArea->addSeries(series, m_vAxe, false);
}

void PdmvGeoDisplay::removeSeries(SgSeries *series)
{
    CALL_STACK_SCOPE("PdmvGeoDisplay::removeSeries");
    if (series && m_plotArea && m_vAxe)
        m_plotArea->removeSeries(series, m_vAxe);
}

void PdmvGeoDisplay::addMapImage(MapImage *image)
{
    CALL_STACK_SCOPE("PdmvGeoDisplay::addMapImage");
    if (!image || !m_plotArea || !m_vAxe)
        return;
    m_plotArea->addObject(image, false, true, m_plotArea->xAxe(), m_vAxe, false, false);
    if (SgPointSeries *extent = image->boundingSeries()) {
        m_vAxe->addCalcSeries(extent);
        if (m_hAxe)
            m_hAxe->addCalcSeries(extent);
    }
}

void PdmvGeoDisplay::removeMapImage(MapImage *image)
{
    CALL_STACK_SCOPE("PdmvGeoDisplay::removeMapImage");
    if (!image || !m_plotArea || !m_vAxe)
        return;
    m_plotArea->removeObject(image, m_vAxe);
    if (SgPointSeries *extent = image->boundingSeries()) {
        m_vAxe->removeCalcSeries(extent);
        if (m_hAxe)
            m_hAxe->removeCalcSeries(extent);
    }
}
