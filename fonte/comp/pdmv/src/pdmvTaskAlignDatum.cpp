#include "pdmvTaskAlignDatum.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "sgAxe.h"
#include "sgColor.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"

#include <algorithm>

PdmvTaskAlignDatum::PdmvTaskAlignDatum(PdmvGraphic *host, SgPainter *painter)
    : QObject(nullptr)
    , m_lineStyle(new SgStyle(new SgPen(SgColor(255, 255, 255), LS_CONTINUOUS, 2.0, PIXELS), nullptr, nullptr))
    , m_host(host)
    , m_painter(painter)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::PdmvTaskAlignDatum");
}

PdmvTaskAlignDatum::~PdmvTaskAlignDatum()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::~PdmvTaskAlignDatum");
    delete m_lineStyle;
}

bool PdmvTaskAlignDatum::handlesMode(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::handlesMode");
    return mode == 32;
}

void PdmvTaskAlignDatum::start(int)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::start");
    m_finished = false;
}

void PdmvTaskAlignDatum::stop()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::stop");
    removeLines();
    clearPicks();
    m_finished = true;
}

void PdmvTaskAlignDatum::reset()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::reset");
    removeLines();
    clearPicks();
}

void PdmvTaskAlignDatum::dropLostAreas()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::dropLostAreas");
    SgGraphic *graphic = m_host ? m_host->graphic() : nullptr;
    auto present = [graphic](SgPlotArea *area) {
        if (!graphic)
            return false;
        const std::list<SgArea *> &areas = graphic->areas();
        return std::find(areas.begin(), areas.end(), static_cast<SgArea *>(area)) != areas.end();
    };
    for (int i = m_picks.size() - 1; i >= 0; --i) {
        if (!present(m_picks.at(i).first))
            m_picks.removeAt(i);
    }
    if (m_currentArea && !present(m_currentArea))
        m_currentArea = nullptr;
}

bool PdmvTaskAlignDatum::pickTest(int x, int y)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::pickTest");
    SgGraphic *graphic = m_host ? m_host->graphic() : nullptr;
    SgArea *area = graphic ? graphic->areaAt(x, y) : nullptr;
    if (!area || !area->inherits("SgPlotArea"))
        return false;
    auto *plot = static_cast<SgPlotArea *>(area);
    if (!plot->xAxe())
        return false;
    if (m_drawn)
        drawLines();
    m_currentArea = plot;
    double wx = 0, wy = 0;
    m_painter->pushTransformation(plot->transformation());
    m_painter->fromPixels(x, y, &wx, &wy);
    m_painter->popTransformation();
    m_currentValue = plot->xAxe()->direction() == SgAxe::HORIZONTAL ? wx : wy;
    return true;
}

void PdmvTaskAlignDatum::drawLine(SgPlotArea *area, double value)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::drawLine");
    if (!area->xAxe())
        return;
    m_painter->pushTransformation(area->transformation());
    if (area->xAxe()->direction() == SgAxe::HORIZONTAL)
        m_painter->drawWorldLine(value, 0, value, 1.0);
    else
        m_painter->drawWorldLine(0, value, 1.0, value);
    m_painter->popTransformation();
}

void PdmvTaskAlignDatum::drawLines()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::drawLines");
    if (!m_painter)
        return;
    dropLostAreas();
    m_painter->setStyle(m_lineStyle);
    m_painter->setXorMode(true);
    for (const auto &pick : m_picks)
        drawLine(pick.first, pick.second);
    if (m_currentArea)
        drawLine(m_currentArea, m_currentValue);
    m_painter->setXorMode(false);
    m_drawn = !m_drawn;
}

void PdmvTaskAlignDatum::removeLines()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::removeLines");
    if (m_drawn)
        drawLines();
}

void PdmvTaskAlignDatum::clearPicks()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::clearPicks");
    m_picks.clear();
    m_currentArea = nullptr;
    m_currentValue = 0;
}

void PdmvTaskAlignDatum::mouseDoubleClickEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::mouseDoubleClickEvent");
}

void PdmvTaskAlignDatum::mouseMoveEvent(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::mouseMoveEvent");
    if (pickTest(x, y))
        drawLines();
}

void PdmvTaskAlignDatum::mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::mouseButtonEvent");
    if (!pressed || (button != 0 && button != 2))
        return;
    if (!pickTest(x, y))
        return;
    bool replaced = false;
    for (auto &pick : m_picks) {
        if (pick.first == m_currentArea) {
            pick.second = m_currentValue;
            replaced = true;
        }
    }
    if (!replaced)
        m_picks.append(qMakePair(m_currentArea, m_currentValue));
    m_currentArea = nullptr;
    m_currentValue = 0;
    if (button == 2) {
        finish();
        return;
    }
    drawLines();
}

void PdmvTaskAlignDatum::finish()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::finish");
    dropLostAreas();
    // Click order; of two picks on one axis the later click counts.
    QList<SgAxe *> axes;
    QList<double> values;
    for (const auto &pick : m_picks) {
        SgAxe *axe = pick.first->xAxe();
        double min = 0, max = 0;
        axe->limits(&min, &max);
        const double value = min + (max - min) * pick.second;
        const int at = axes.indexOf(axe);
        if (at < 0) {
            axes.append(axe);
            values.append(value);
        } else {
            values[at] = value;
        }
    }
    if (m_drawn)
        drawLines();
    m_picks.clear();
    m_currentArea = nullptr;
    m_currentValue = 0;
    m_finished = true;
    emit adjustDatum(axes, values);
}

void PdmvTaskAlignDatum::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::wheelEvent");
}

void PdmvTaskAlignDatum::keyPressEvent(int key, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::keyPressEvent");
    if (key != Sg::KEY_ESCAPE)
        return;
    removeLines();
    clearPicks();
}

void PdmvTaskAlignDatum::draw(bool)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::draw");
    // Called on a freshly drawn graphic: whatever was drawn before is gone.
    m_drawn = false;
    if (!m_picks.isEmpty() || m_currentArea)
        drawLines();
}

void PdmvTaskAlignDatum::resized()
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::resized");
}

void PdmvTaskAlignDatum::observedEvent(SgObserver *, int, void *)
{
    CALL_STACK_SCOPE("PdmvTaskAlignDatum::observedEvent");
}
