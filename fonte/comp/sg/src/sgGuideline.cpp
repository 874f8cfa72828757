/*
 * Holds a line at one world position, upright for direction 1 and level otherwise, together with
 * the defaults that derived guidelines override. A guideline registers with its graphic, tells it
 * about changes of visibility, level and extent, and detaches in its destructor. Pixel positions
 * and measured extents are cached against counters kept by the graphic, so a stale value is
 * renewed when it is next asked for.
 */
#include "sgGuideline.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgFont.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <algorithm>
#include <unordered_set>

SgGuideline::SgGuideline(SgGraphic *graphic, int direction, double pos)
    : SgGuideline(graphic, direction, pos, true)
{
}

SgGuideline::SgGuideline(SgGraphic *graphic, int direction, double pos, bool registerNow)
    : SgObject("GuideLine", false, 0), m_direction(direction), m_pos(pos), m_graphic(graphic)
{
    CALL_STACK_SCOPE("SgGuideline::SgGuideline");
    if (registerNow)
        registerWithGraphic();
}

SgGuideline::~SgGuideline()
{
    CALL_STACK_SCOPE("SgGuideline::~SgGuideline");
    // The derived part is already destroyed here, so virtual calls made on this object during the
    // detach resolve to SgGuideline's own versions.
    if (m_graphic)
        m_graphic->detachGuideline(this);
}

void SgGuideline::initLevel(int level)
{
    CALL_STACK_SCOPE("SgGuideline::initLevel");
    // The previous flag is put back rather than cleared, so a caller that was already ignoring
    // changes stays in that state.
    const bool ignoring = ignoresChanges();
    setIgnoreChanges(true);
    setLevel(level);
    setIgnoreChanges(ignoring);
}

void SgGuideline::registerWithGraphic()
{
    CALL_STACK_SCOPE("SgGuideline::registerWithGraphic");
    if (m_graphic)
        m_graphic->addGuideline(this);
}

void SgGuideline::extentChanged()
{
    CALL_STACK_SCOPE("SgGuideline::extentChanged");
    if (m_graphic)
        m_graphic->guidelineExtentChanged(m_direction);
}

const char *SgGuideline::className() const
{
    CALL_STACK_SCOPE("SgGuideline::className");
    static const char kName[] = "SgGuideline";
    return kName;
}

bool SgGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgGuideline::inherits");
    return sameClassName(name, "SgGuideline") || sgObjectInherits(name);
}

SgStyle *SgGuideline::classStyle(SgStyle **slot, int r, int g, int b, int lineStyle)
{
    CALL_STACK_SCOPE("SgGuideline::classStyle");
    // The slot is a static of the calling style() method, so all guidelines using that method
    // share one style, and the colour and line style count only on the first call.
    if (!*slot)
        // The label font is only used by horizontal guidelines that have a name extension.
        *slot = new SgStyle(new SgPen(SgColor(r, g, b), lineStyle, 0.1, MM), nullptr,
                            new SgFont("Arial", 12, SgColor::black, TS_PLAIN, BASE_LEFT, 0));
    return *slot;
}

SgStyle *SgGuideline::style()
{
    CALL_STACK_SCOPE("SgGuideline::style");
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 0, 0, 0, 1);
}

void SgGuideline::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgGuideline::draw");
    if (!visible() || !painter)
        return;
    // This must come before the drawing below, which reads m_pos.
    if (m_placedWhenAsked)
        placeIfOriginMoved();
    SgStyle *s = style();
    painter->setStyle(s);
    if (m_direction == 1) {
        painter->drawWorldLine(m_pos, 0, m_pos, 1);
        return;
    }
    painter->drawWorldLine(0, m_pos, 1, m_pos);
    if (nameExt().empty())
        return;
    // A name extension "top" with label number 3 is drawn as "top-3"; with number 0 it stays
    // "top".
    std::string text = nameExt();
    if (m_labelNumber > 0)
        text += "-" + std::to_string(m_labelNumber);
    painter->drawTextWorld(0, m_pos, text);
}

void SgGuideline::setVisible(bool on)
{
    CALL_STACK_SCOPE("SgGuideline::setVisible");
    // Visibility is read before and after the base call, so the graphic hears only of a real
    // change and gets the resulting state, not the requested one.
    const bool was = visible();
    SgObject::setVisible(on);
    if (m_graphic && visible() != was)
        m_graphic->guidelineShown(this, visible());
}

void SgGuideline::setLevel(int level)
{
    CALL_STACK_SCOPE("SgGuideline::setLevel");
    const int was = this->level();
    SgObject::setLevel(level);
    if (m_graphic && this->level() != was)
        m_graphic->guidelineLevelChanged();
}

void SgGuideline::setIgnore(bool on)
{
    CALL_STACK_SCOPE("SgGuideline::setIgnore");
    m_ignore = on;
}

void SgGuideline::updatePos(int, double)
{
}

double SgGuideline::extent() const
{
    CALL_STACK_SCOPE("SgGuideline::extent");
    return 0;
}

double SgGuideline::measuredExtent() const
{
    CALL_STACK_SCOPE("SgGuideline::measuredExtent");
    const std::uint64_t measure = m_graphic ? m_graphic->extentMeasure() : 0;
    // A measure of 0 means no measuring pass to cache against, so the extent is worked out afresh
    // on each call.
    if (measure == 0)
        return extent();
    // The stored extent holds for one measure number: two calls under number 7 run extent() once,
    // and the first call under 8 runs it again.
    if (m_extentMeasure != measure) {
        m_measuredExtent = extent();
        m_extentMeasure = measure;
    }
    return m_measuredExtent;
}

int SgGuideline::extentUnit() const
{
    CALL_STACK_SCOPE("SgGuideline::extentUnit");
    return 1;
}

double SgGuideline::size() const
{
    CALL_STACK_SCOPE("SgGuideline::size");
    return 0;
}

bool SgGuideline::setSize(double)
{
    CALL_STACK_SCOPE("SgGuideline::setSize");
    return true;
}

bool SgGuideline::setTarget(SgGuideline *)
{
    CALL_STACK_SCOPE("SgGuideline::setTarget");
    return false;
}

void SgGuideline::references(std::vector<SgGuideline *> &) const
{
}

bool SgGuideline::dependsOn(const SgGuideline *other) const
{
    CALL_STACK_SCOPE("SgGuideline::dependsOn");
    if (!other)
        return false;
    // Iterative walk with a visited list: an existing cycle cannot make it loop.
    std::vector<const SgGuideline *> pending{this};
    // The start is not compared with other, so a guideline depends on itself only if its
    // references lead back to it. If A refers to B and B to C, A.dependsOn(C) takes A, queues B,
    // then finds C among B's references.
    std::unordered_set<const SgGuideline *> seen;
    while (!pending.empty()) {
        const SgGuideline *g = pending.back();
        pending.pop_back();
        if (!seen.insert(g).second)
            continue;
        std::vector<SgGuideline *> refs;
        g->references(refs);
        for (SgGuideline *r : refs) {
            if (r == other)
                return true;
            if (r)
                pending.push_back(r);
        }
    }
    return false;
}

int SgGuideline::pixelPos() const
{
    // Asked per area drawn: no call-stack scope.
    if (m_graphic && m_pixelOrigin != m_graphic->originMoves()) {
        // The count is stored before followOrigin runs, so a nested pixelPos call on this
        // guideline returns the stored pixel instead of recursing.
        m_pixelOrigin = m_graphic->originMoves();
        if (m_graphic->laidOut())
            m_pixelPos = m_graphic->followOrigin(this);
    }
    return m_pixelPos;
}

void SgGuideline::setPixelPos(int p)
{
    m_pixelPos = p;
    // Stamping the current count makes pixelPos return p unchanged until the origin moves again.
    m_pixelOrigin = m_graphic ? m_graphic->originMoves() : 0;
}

void SgGuideline::placeIfOriginMoved() const
{
    // m_placedOrigin is only read here. The cast is needed because the const devicePosition also
    // comes this way, while placeAsked takes a non-const guideline.
    if (m_graphic && m_placedOrigin != m_graphic->originMoves())
        m_graphic->placeAsked(const_cast<SgGuideline *>(this));
}

int SgGuideline::devicePosition(const SgPainter *painter, int axis) const
{
    CALL_STACK_SCOPE("SgGuideline::devicePosition");
    if (m_placedWhenAsked)
        placeIfOriginMoved();
    int px = 0, py = 0;
    // m_pos is passed for both coordinates, as only the one picked by axis is used. Without a
    // painter the result is 0.
    if (painter)
        painter->toPixels(m_pos, m_pos, &px, &py);
    return axis == 1 ? px : py;
}

void SgGuideline::watch(SgGuideline *reference)
{
    CALL_STACK_SCOPE("SgGuideline::watch");
    // A guideline never observes itself, and a null reference is ignored, so callers can pass on
    // an optional one unchecked.
    if (reference && reference != this)
        observe(reference, EV_LEVEL);
}

double SgGuideline::lengthToMm(double length, int unit) const
{
    CALL_STACK_SCOPE("SgGuideline::lengthToMm");
    if (unit != 0)
        return length;
    SgPainter *p = m_graphic ? m_graphic->painter() : nullptr;
    // Unit 0 is a length in pixels, converted with the resolution along the guideline's direction:
    // 192 pixels at 96 dpi give 192 * 25.4 / 96 = 50.8 mm. Without a painter, or with a resolution
    // that is not positive, 96 dpi is used, which also avoids dividing by zero.
    const double dpi = p ? (m_direction == 1 ? p->dpiX() : p->dpiY()) : 96.0;
    return dpi > 0 ? length * 25.4 / dpi : length * 25.4 / 96.0;
}
