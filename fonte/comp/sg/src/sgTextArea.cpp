/*
 * Draws a rectangular area between guidelines with a text box inside it. The box holds the text,
 * its margin and its clip flag, while the angle lives in the font of the area's style. Setters
 * change the value and record a change bit, and writeChanges later turns the bits into script
 * statements. draw works in coordinates from 0 to 1 across the area; textBoxExtent, fed by
 * limitFraction, says which part the box takes, and keepInView may then shift it.
 */
#include "sgTextArea.h"

#include "callStack.h"
#include "sgFont.h"
#include "sgGuideline.h"
#include "sgPainter.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>

SgTextArea::SgTextArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                       SgGuideline *bottom, SgGuideline *top, const std::string &text, double angle)
    : SgArea(graphic, name, left, right, bottom, top), m_textBox(new SgTextBox(text, 1, 1, style()))
{
    CALL_STACK_SCOPE("SgTextArea::SgTextArea");
    // An angle of 0 leaves whatever angle the style's font already has.
    if (angle != 0)
        style()->font()->setAngle(angle);
}

SgTextArea::~SgTextArea()
{
    CALL_STACK_SCOPE("SgTextArea::~SgTextArea");
    // The area owns its text box.
    delete m_textBox;
}

const char *SgTextArea::className() const
{
    CALL_STACK_SCOPE("SgTextArea::className");
    return "SgTextArea";
}

bool SgTextArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgTextArea::inherits");
    return sameClassName(name, "SgTextArea") || SgArea::inherits(name);
}

void SgTextArea::changeStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SgTextArea::changeStyle");
    SgArea::changeStyle(style);
    // The box gets the style the base class now reports, not the argument, so that area and box
    // work with the same object.
    m_textBox->setStyle(SgArea::style());
}

const std::string &SgTextArea::text() const
{
    CALL_STACK_SCOPE("SgTextArea::text");
    return m_textBox->text();
}

bool SgTextArea::setText(const std::string &text)
{
    CALL_STACK_SCOPE("SgTextArea::setText");
    // Setting an equal text records no change, so no statement is written for it.
    if (text == m_textBox->text())
        return false;
    const bool answer = m_textBox->setText(text);
    setChanged(CH_TEXT);
    return answer;
}

double SgTextArea::angle()
{
    CALL_STACK_SCOPE("SgTextArea::angle");
    return style()->font()->angle();
}

void SgTextArea::setAngle(double angle)
{
    CALL_STACK_SCOPE("SgTextArea::setAngle");
    SgFont *font = style()->font();
    if (angle == font->angle())
        return;
    // Written as the area's own statement, not again as a font change.
    const bool ignoring = font->ignoreChanges();
    font->setIgnoreChanges(true);
    font->setAngle(angle);
    // The earlier flag is put back instead of false, so a caller that had already silenced the
    // font finds it still silenced.
    font->setIgnoreChanges(ignoring);
    setChanged(CH_ANGLE);
}

double SgTextArea::margin() const
{
    CALL_STACK_SCOPE("SgTextArea::margin");
    return m_textBox->margin();
}

int SgTextArea::marginUnit() const
{
    CALL_STACK_SCOPE("SgTextArea::marginUnit");
    return m_textBox->marginUnit();
}

void SgTextArea::setMargin(double margin, int unit)
{
    CALL_STACK_SCOPE("SgTextArea::setMargin");
    // Value and unit must both match: going from 5 in one unit to 5 in the other is a change.
    if (margin == m_textBox->margin() && unit == m_textBox->marginUnit())
        return;
    m_textBox->setMargin(margin, unit);
    setChanged(CH_MARGIN);
}

bool SgTextArea::clipToMargin() const
{
    CALL_STACK_SCOPE("SgTextArea::clipToMargin");
    return m_textBox->clipToMargin();
}

void SgTextArea::setClipToMargin(bool on)
{
    CALL_STACK_SCOPE("SgTextArea::setClipToMargin");
    if (on == m_textBox->clipToMargin())
        return;
    // setClip takes both flags at once, so the current area flag is handed back unchanged.
    m_textBox->setClip(on, m_textBox->clipToArea());
    setChanged(CH_CLIP_TO_MARGIN);
}

// limitFraction uses this size when there is no limit guideline, or when an area guideline it
// needs is missing.
void SgTextArea::setTextBoxLimitSize(double fraction)
{
    CALL_STACK_SCOPE("SgTextArea::setTextBoxLimitSize");
    if (fraction == m_limitSize)
        return;
    m_limitSize = fraction;
    setChanged(CH_LIMIT_SIZE);
}

// Direction 1 limits the width of the box and 0 its height. With isBottomRight the limit is the
// right or bottom edge of the box; without it, the left or top edge.
void SgTextArea::setTextBoxLimitType(int direction, bool isBottomRight)
{
    CALL_STACK_SCOPE("SgTextArea::setTextBoxLimitType");
    m_limitDirection = direction;
    m_limitBottomRight = isBottomRight;
}

// A null guideline brings the plain limit size back into use.
void SgTextArea::setTextBoxLimitGuideline(SgGuideline *guideline)
{
    CALL_STACK_SCOPE("SgTextArea::setTextBoxLimitGuideline");
    m_limitGuideline = guideline;
    // Only for the destruction link.
    if (guideline)
        observe(guideline, EV_LEVEL);
}

void SgTextArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgTextArea::observedDestroyed");
    if (m_limitGuideline && subject == static_cast<SgObserver *>(m_limitGuideline))
        m_limitGuideline = nullptr;
    SgArea::observedDestroyed(subject);
}

double SgTextArea::height() const
{
    CALL_STACK_SCOPE("SgTextArea::height");
    // A height accepted by setHeight wins; without one the size of the bottom guideline counts, or
    // 0 if there is none.
    if (m_height > 0)
        return m_height;
    return bottom() ? bottom()->size() : 0.0;
}

bool SgTextArea::setHeight(double height)
{
    CALL_STACK_SCOPE("SgTextArea::setHeight");
    // The bottom guideline decides whether the area can take that height.
    if (!(height > 0) || !std::isfinite(height) || !bottom() || !bottom()->setSize(height))
        return false;
    m_height = height;
    return true;
}

bool SgTextArea::setTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SgTextArea::setTextSize");
    if (!SgArea::setTextSize(desired, minimum))
        return false;
    // The box follows only if the base class accepted the sizes, so the two do not drift apart.
    m_textBox->setTextSize(desired, minimum);
    return true;
}

// Gives the share of the area's height or width that the text box takes. With bottom at 0, top at
// 10 and the limit guideline at 4, the bottom-right form gives (10 - 4) / 10 = 0.6 and the other
// 0.4. Across the width the two forms swap: with left at 0 and right at 10 they give 0.4 and 0.6.
double SgTextArea::limitFraction() const
{
    CALL_STACK_SCOPE("SgTextArea::limitFraction");
    if (!m_limitGuideline)
        return m_limitSize;
    const double g = m_limitGuideline->pos();
    if (m_limitDirection == 0) {
        if (!bottom() || !top())
            return m_limitSize;
        const double s = top()->pos() - bottom()->pos();
        // Guidelines that coincide or have crossed leave no room, and the test also keeps the
        // division below from a zero divisor.
        if (s <= 0)
            return 0;
        return m_limitBottomRight ? (top()->pos() - g) / s : (g - bottom()->pos()) / s;
    }
    if (!left() || !right())
        return m_limitSize;
    const double s = right()->pos() - left()->pos();
    if (s <= 0)
        return 0;
    return m_limitBottomRight ? (g - left()->pos()) / s : (right()->pos() - g) / s;
}

void SgTextArea::textBoxExtent(double *width, double *height, double *x, double *y) const
{
    CALL_STACK_SCOPE("SgTextArea::textBoxExtent");
    *width = 1;
    *height = 1;
    *x = 0;
    *y = 0;
    // Without a limit the box covers the whole unit square.
    if (!m_limitEnabled)
        return;
    const double a = limitFraction();
    // The box keeps to one edge of the area. For a share of 0.4 across the width it starts at 0 in
    // the bottom-right form and at 0.6 otherwise.
    if (m_limitDirection == 1) {
        *width = a;
        *x = m_limitBottomRight ? 0 : 1 - a;
    } else {
        *height = a;
        *y = m_limitBottomRight ? 1 - a : 0;
    }
}

void SgTextArea::updateTransformation(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgTextArea::updateTransformation");
    SgArea::updateTransformation(painter);
    // The box may keep its share of the area while its pixel size changes, so it has to be told to
    // fit its text again.
    m_textBox->sizeChanged();
}

void SgTextArea::keepInView(SgPainter *painter, double *width, double *x)
{
    // Per draw: no call-stack scope. An area scrolled partly out of the canvas (a well's header
    // over many tracks) puts its text box in the part in view, so the text stays readable.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    transformation()->deviceRect(&x1, &x2, &y1, &y2);
    int deviceWidth = 0, deviceHeight = 0;
    painter->deviceSize(&deviceWidth, &deviceHeight);
    const int low = std::min(x1, x2), high = std::max(x1, x2);
    // Nothing moves if the area is wholly within the canvas. The test of high against low also
    // keeps span above zero.
    if (deviceWidth <= 0 || high <= low || (low >= 0 && high <= deviceWidth - 1))
        return;
    const double span = double(high - low);
    // The part in view as fractions of the area. An area from pixel -300 to 700 on a canvas 500
    // wide gives 0.3 to 0.799.
    double from = (std::max(low, 0) - low) / span, to = (std::min(high, deviceWidth - 1) - low) / span;
    // Here the area runs from right to left, so the fractions are mirrored: 0.3 to 0.799 becomes
    // 0.201 to 0.7.
    if (x1 > x2) {
        const double mirrored = 1 - to;
        to = 1 - from;
        from = mirrored;
    }
    // Cut down to the range of the box itself; if nothing is left the box stays put. For a box
    // from 0 to 1 and a view from 0.3 to 0.799, the middle moves to 0.5495 and x becomes 0.0495.
    from = std::max(from, *x);
    to = std::min(to, *x + *width);
    if (to <= from)
        return;
    // The box keeps its size (its text keeps its fitted size) and moves its middle to the
    // middle of the part in view.
    *x += (from + to) / 2 - (*x + *width / 2);
}

void SgTextArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgTextArea::draw");
    if (!painter || !visible())
        return;
    SgTransformation *t = transformation();
    // The clip flag belongs to the area's lasting transformation, so it is changed only for this
    // draw and put back at the end.
    const bool clip = t->clip();
    if (!clipBorder())
        t->setClip(false);
    painter->pushTransformation(t);
    double w = 1, h = 1, x = 0, y = 0;
    if (m_titleEnabled) {
        textBoxExtent(&w, &h, &x, &y);
        if (m_keepInView)
            keepInView(painter, &w, &x);
        // A new size marks the layout of the box out of date, so it is set only when it differs.
        if (w != m_textBox->width() || h != m_textBox->height())
            m_textBox->setSize(w, h);
    }
    painter->setStyle(style());
    // The background goes first, as the text is drawn over it.
    painter->drawFilledRect(0, 1, 0, 1);
    if (m_titleEnabled)
        m_textBox->draw(painter, x, y);
    painter->setStyle(nullptr);
    painter->popTransformation();
    t->setClip(clip);
}

// Values are read at the time of writing, so a property changed several times gives one statement
// with its latest value. The statements of the base class come first.
void SgTextArea::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgTextArea::writeChanges");
    SgArea::writeChanges(out);
    const int bits = changeBits();
    const std::string n = scriptName();
    if (bits & CH_TEXT)
        out << n << ":setText(" << luaString(m_textBox->text()) << ")\n";
    if (bits & CH_ANGLE)
        out << n << ":setAngle(" << luaNumber(style()->font()->angle()) << ")\n";
    if (bits & CH_MARGIN)
        out << n << ":setMargin(" << luaNumber(m_textBox->margin()) << ", " << m_textBox->marginUnit() << ")\n";
    if (bits & CH_CLIP_TO_MARGIN)
        out << n << ":setClipToMargin(" << luaBool(m_textBox->clipToMargin()) << ")\n";
    if (bits & CH_LIMIT_SIZE)
        out << n << ":setTextBoxLimitSize(" << luaNumber(m_limitSize) << ")\n";
}
