/*
 * Draws a text tip over another chart area. setTip stores the text and turns a device position
 * into fractions of that area's rectangle, and draw later paints the tip while this area is
 * visible. The tip and its transformation are built by the constructor and owned here.
 */
#include "tipArea.h"

#include "callStack.h"
#include "sgPainter.h"
#include "sgTip.h"
#include "sgTransformation.h"

#include <cstring>

TipArea::TipArea(SgGraphic *graphic, SgGuideline *left, SgGuideline *right, SgGuideline *bottom, SgGuideline *top)
    : SgArea(graphic, "tip", left, right, bottom, top)
{
    CALL_STACK_SCOPE("TipArea::TipArea");
    createTip();
}

TipArea::~TipArea()
{
    CALL_STACK_SCOPE("TipArea::~TipArea");
    delete m_tipTransformation;
    delete m_tip;
}

void TipArea::createTip()
{
    CALL_STACK_SCOPE("TipArea::createTip");
    m_tip = new SgTip("TipTask", 100.0, 7.0, MM, true);
    m_tip->setFixedSize(false);
    m_tip->setAutoAlign(true);
    m_tip->setMargin(1.0, MM);
    m_tip->setTextSize(10, 6);
    m_tipTransformation = new SgTransformation();
    // The world window is the unit square, so positions given to the tip are fractions of the
    // device rectangle.
    m_tipTransformation->setWorldWindow(0, 1, 0, 1);
    m_tip->setTransformation(m_tipTransformation);
}

const char *TipArea::className() const
{
    CALL_STACK_SCOPE("TipArea::className");
    return "TipArea";
}

bool TipArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("TipArea::inherits");
    return std::strcmp(name, "TipArea") == 0 || SgArea::inherits(name);
}

void TipArea::setTip(SgArea *over, int x, int y, const std::string &text)
{
    CALL_STACK_SCOPE("TipArea::setTip");
    // Repeating the current text returns early, so the tip keeps its position until the text
    // changes.
    if (text == m_text || !over)
        return;
    m_text = text;
    m_tip->setValue(text);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    over->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    m_tipTransformation->setDeviceRect(x1, x2, y1, y2);
    const double w = x2 - x1, h = y2 - y1;
    // With x1 = 100, x2 = 300 and x = 150 the fraction is 0.25; a rectangle of no width or height
    // gives 0 instead of dividing by zero.
    m_tip->setPos(w != 0 ? (x - x1) / w : 0.0, h != 0 ? (y - y1) / h : 0.0, false, false);
}

void TipArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("TipArea::draw");
    if (painter && visible())
        m_tip->draw(painter);
}
