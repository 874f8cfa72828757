/*
 * Lays a rectangle between four guidelines and gives it a style, a frame, text sizes and a place
 * in a graphic. updateTransformation turns the guidelines' device positions into the device
 * rectangle, transformation() first catches up with moves of the graphic's origin, and
 * deviceRectChanged passes a changed rectangle on to the graphic. The guidelines are watched but
 * not owned, so a destroyed one leaves a null pointer behind. The constructor enters the area in
 * its graphic and the destructor takes it out again.
 */
#include "sgArea.h"

#include "callStack.h"
#include "sgClipRecord.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgLuaEnv.h"
#include "sgPainter.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTransformation.h"

namespace {
// Each call builds a separate style that the caller has to own. With no line and no fill, an area
// has neither frame nor background until its style is changed.
SgStyle *sgAreaDefaultStyle()
{
    return new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), new SgBrush(FS_NOFILL, SgColor::white),
                       new SgFont("Arial", 12, SgColor::black, TS_PLAIN, CENTER, 0));
}
} // namespace

SgArea::SgArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
               SgGuideline *bottom, SgGuideline *top)
    : SgObject(name, true, 0), m_left(left), m_right(right), m_bottom(bottom), m_top(top),
      m_transformation(new SgTransformation()),
      m_style(sgAreaDefaultStyle()),
      m_graphic(graphic)
{
    CALL_STACK_SCOPE("SgArea::SgArea");
    m_transformation->setWatcher(this);
    // A side may be null here; watchGuideline skips it.
    for (SgGuideline *g : {left, right, bottom, top})
        watchGuideline(g);
    // Comes last, so that the graphic receives an area whose sides, transformation and style are
    // already set.
    if (graphic)
        graphic->addArea(this);
}

void SgArea::watchGuideline(SgGuideline *g)
{
    CALL_STACK_SCOPE("SgArea::watchGuideline");
    // Only for the destruction link.
    if (g)
        observe(g, EV_LEVEL);
}

void SgArea::setLeft(SgGuideline *g)
{
    CALL_STACK_SCOPE("SgArea::setLeft");
    // Null is accepted: updateTransformation then leaves the device rectangle as it was, since it
    // needs all four sides.
    m_left = g;
    watchGuideline(g);
}

void SgArea::setRight(SgGuideline *g)
{
    CALL_STACK_SCOPE("SgArea::setRight");
    m_right = g;
    watchGuideline(g);
}

void SgArea::setBottom(SgGuideline *g)
{
    CALL_STACK_SCOPE("SgArea::setBottom");
    m_bottom = g;
    watchGuideline(g);
}

void SgArea::setTop(SgGuideline *g)
{
    CALL_STACK_SCOPE("SgArea::setTop");
    m_top = g;
    watchGuideline(g);
}

void SgArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgArea::observedDestroyed");
    // The walk goes on after a match because one guideline may serve as more than one side, and
    // each such pointer has to be cleared.
    for (SgGuideline **g : {&m_left, &m_right, &m_bottom, &m_top})
        if (static_cast<SgObserver *>(*g) == subject)
            *g = nullptr;
}

SgArea::~SgArea()
{
    CALL_STACK_SCOPE("SgArea::~SgArea");
    // An area deleted on its own leaves its graphic, which would otherwise draw freed memory.
    if (m_graphic)
        m_graphic->detachArea(this);
    delete m_transformation;
    if (m_ownsStyle)
        delete m_style;
}

bool SgArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgArea::inherits");
    return sameClassName(name, "SgArea") || sgObjectInherits(name);
}

void SgArea::setVisible(bool on)
{
    CALL_STACK_SCOPE("SgArea::setVisible");
    if (on == visible())
        return;
    SgObject::setVisible(on);
    // Told after the base class has stored the new state, and only for a real change.
    if (m_graphic && m_graphic->luaEnv())
        m_graphic->luaEnv()->visibilityChanged(this, on);
}

SgStyle *SgArea::style()
{
    CALL_STACK_SCOPE("SgArea::style");
    return m_style;
}

void SgArea::changeStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SgArea::changeStyle");
    // A style equal to the current one must not be deleted, as it is stored again just below.
    if (m_ownsStyle && style != m_style)
        delete m_style;
    // A style passed in stays the caller's; null brings back a fresh default that the area owns
    // and deletes.
    m_ownsStyle = !style;
    m_style = style ? style : sgAreaDefaultStyle();
}

void SgArea::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgArea::writeChanges");
    SgObject::writeChanges(out);
    if (changeBits() & CH_TEXT_SIZE)
        out << scriptName() << ":setTextSize(" << m_desiredTextSize << ", " << m_minimumTextSize << ")\n";
}

void SgArea::updateTransformation(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgArea::updateTransformation");
    if (!painter || !m_left || !m_right || !m_bottom || !m_top)
        return;
    m_transformation->setDeviceRect(m_left->devicePosition(painter, 1), m_right->devicePosition(painter, 1),
                                    m_bottom->devicePosition(painter, 0), m_top->devicePosition(painter, 0));
}

bool SgArea::processEvent(int, int, double *, SgPainter *)
{
    CALL_STACK_SCOPE("SgArea::processEvent");
    return false;
}

SgTransformation *SgArea::transformation()
{
    // A field read asked per hit test: no call-stack scope. The origin moved since the area
    // was laid out (a scroll): it follows it first.
    if (m_graphic && m_originFollowed != m_graphic->originMoves())
        m_graphic->followOrigin(this);
    return m_transformation;
}

void SgArea::deviceRectChanged()
{
    // Asked per area at every layout: no call-stack scope.
    if (m_graphic)
        m_graphic->areaMoved(this);
}

bool SgArea::hasInteraction() const
{
    CALL_STACK_SCOPE("SgArea::hasInteraction");
    return m_interaction;
}

bool SgArea::setTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SgArea::setTextSize");
    // False tells the caller that nothing changed and nothing was marked for writeChanges.
    if (desired == m_desiredTextSize && minimum == m_minimumTextSize)
        return false;
    m_desiredTextSize = desired;
    m_minimumTextSize = minimum;
    setChanged(CH_TEXT_SIZE);
    return true;
}

void SgArea::drawFrame(SgPainter *painter, double x1, double x2, double y1, double y2)
{
    CALL_STACK_SCOPE("SgArea::drawFrame");
    if (!painter)
        return;
    if (m_clipBorder) {
        painter->drawRect(x1, x2, y1, y2);
        return;
    }
    // Without border clipping the frame is drawn under a NoClip record. The record lives on the
    // stack and is passed by address, so it is popped before it goes out of scope.
    SgClipRecord none;
    none.mode = SgClipRecord::NoClip;
    painter->pushClip(&none);
    painter->drawRect(x1, x2, y1, y2);
    painter->popClip();
}
