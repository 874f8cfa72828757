/*
 * Draws a track of paired samples, with x from 0 to 1 and y taken from the axis. setData wraps the
 * source in a new symbol series and discards the old one; draw then paints background, series and
 * frame in that order, inside a mask clip. The area owns the series, and ownership of the data is
 * handed on through it.
 */
#include "sglIhcArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTransformation.h"
#include "sglIhcSymbolSeries.h"
#include "sglInternalDataSrc.h"
#include "sglMaskClip.h"

SglIhcArea::SglIhcArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                       SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SgPointDataSrc *data, bool ownsData)
    : SgArea(graphic, name, left, right, bottom, top), m_axe(axe), m_ownsData(ownsData)
{
    CALL_STACK_SCOPE("SglIhcArea::SglIhcArea");
    if (SgPen *pen = style()->pen())
        pen->setLineStyle(LS_CONTINUOUS);
    // setData reads m_axe and m_ownsData, so it can run only once both are set.
    setData(data);
}

SglIhcArea::~SglIhcArea()
{
    CALL_STACK_SCOPE("SglIhcArea::~SglIhcArea");
    delete m_series;
}

const char *SglIhcArea::className() const
{
    CALL_STACK_SCOPE("SglIhcArea::className");
    return "SglIhcArea";
}

bool SglIhcArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglIhcArea::inherits");
    return sameClassName(name, "SglIhcArea") || SgArea::inherits(name);
}

void SglIhcArea::setData(SgPointDataSrc *data)
{
    CALL_STACK_SCOPE("SglIhcArea::setData");
    // The same owned source again must survive the old series.
    if (m_series && data == m_data)
        m_series->forwardingSource()->releaseSource();
    delete m_series;
    m_series = nullptr;
    m_data = data;
    // With no data there is no series, and draw still paints the background and frame.
    if (!data)
        return;
    m_series = new SglIhcSymbolSeries("IhcSeries", data, m_ownsData);
    if (m_axe)
        m_series->setDirection(m_axe->direction());
    if (SgMarkStyle *mark = m_series->markerStyle())
        mark->setSize(5.0, MM);
}

void SglIhcArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglIhcArea::draw");
    if (!painter || !visible())
        return;
    double a = 0, b = 1;
    if (m_axe)
        m_axe->limits(&a, &b);
    SgTransformation *t = transformation();
    t->setWorldWindow(0, 1, a, b, false, m_axe && m_axe->log());
    painter->pushTransformation(t);
    double top = b, fillTop = b;
    {
        // The clip lives only in this block, so it ends while the transformation is still pushed.
        SglMaskClip maskClip(painter, this, a);
        if (maskClip.active()) {
            int unused = 0, endY = 0;
            painter->toPixels(0, b, &unused, &endY);
            // The frame is pulled back only if the axis end lies past the mask: with the mask at
            // device y 500, an end at 620 moves to it and one at 430 stays. The fill goes to the
            // mask in both cases.
            if (endY > maskClip.maskDeviceY())
                top = maskClip.maskWorldY();
            fillTop = maskClip.maskWorldY();
        }
        painter->setStyle(style());
        painter->fillRect(0, 1, a, fillTop);
        if (m_series)
            m_series->draw(painter);
        painter->setStyle(style());
        drawFrame(painter, 0, 1, a, top);
    }
    painter->popTransformation();
}
