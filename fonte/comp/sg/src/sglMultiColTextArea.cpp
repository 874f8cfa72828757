/*
 * Draws the header over a multi-column area: the base class draws the box with the global title,
 * then each column's title goes into a strip as wide as the column below. The widths are asked
 * from the area at every draw, so the strips follow its sizes without any notice. The titles are
 * kept here, one per column with the skipped ones counted, and stay in step through the area's add
 * and remove notices. Callers use public indexes, which position() shifts.
 */
#include "sglMultiColTextArea.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgTextBox.h"
#include "sgTransformation.h"
#include "sglMultiColArea.h"

SglMultiColTextArea::SglMultiColTextArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                         SgGuideline *right, SgGuideline *bottom, SgGuideline *top,
                                         const std::string &text, SglMultiColArea *area)
    : SgTextArea(graphic, name, left, right, bottom, top, text, 0), m_area(area),
      // No line and no fill rather than no pen and brush: a style without a brush leaves the
      // painter believing the font's pen is still set after filling the box.
      m_columnStyle(new SgPen(SgColor::black, LS_NOLINE), new SgBrush(FS_NOFILL, SgColor::white),
                    new SgFont("Arial", 12, SgColor::black, TS_PLAIN))
{
    CALL_STACK_SCOPE("SglMultiColTextArea::SglMultiColTextArea");
    m_columnStyle.font()->setAlignment(CENTER);
    // Counts the skipped columns too, because the notices and the widths count them.
    const int n = area ? area->totalColumns() : 0;
    m_titles.assign(n, std::string());
    m_verticalTitles.assign(n, false);
    setTextBoxLimitSize(m_globalTitleHeight);
    if (area) {
        observe(area, EV_CHILD_ADDED);
        observe(area, EV_CHILD_REMOVED);
    }
}

// The observer base leaves the area's lists, so a later column change never reaches us.
SglMultiColTextArea::~SglMultiColTextArea()
{
    CALL_STACK_SCOPE("SglMultiColTextArea::~SglMultiColTextArea");
}

const char *SglMultiColTextArea::className() const
{
    CALL_STACK_SCOPE("SglMultiColTextArea::className");
    return "SglMultiColTextArea";
}

bool SglMultiColTextArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglMultiColTextArea::inherits");
    return sameClassName(name, "SglMultiColTextArea") || SgTextArea::inherits(name);
}

// The value is the position among all columns, so it is used directly and must not go through
// position(). A column inserted at 1 moves the titles from 1 on one place right, and their
// vertical flags with them.
void SglMultiColTextArea::observedChanged(SgObserver *subject, int kind, int value)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::observedChanged");
    if (subject != m_area || value < 0) {
        SgTextArea::observedChanged(subject, kind, value);
        return;
    }
    // A position equal to the size is allowed here, as it appends; a removal needs an existing
    // entry.
    if (kind == EV_CHILD_ADDED && value <= int(m_titles.size())) {
        m_titles.insert(m_titles.begin() + value, std::string());
        m_verticalTitles.insert(m_verticalTitles.begin() + value, false);
    } else if (kind == EV_CHILD_REMOVED && value < int(m_titles.size())) {
        m_titles.erase(m_titles.begin() + value);
        m_verticalTitles.erase(m_verticalTitles.begin() + value);
    }
}

void SglMultiColTextArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::observedDestroyed");
    // Forgetting the area stops draw() from asking a dead object for widths; the titles themselves
    // stay.
    if (subject == m_area)
        m_area = nullptr;
    SgTextArea::observedDestroyed(subject);
}

// Once the area is gone nothing is added, so an index then counts from the first stored title.
int SglMultiColTextArea::position(int index) const
{
    CALL_STACK_SCOPE("SglMultiColTextArea::position");
    return index + (m_area ? m_area->skipCount() : 0);
}

SgFont *SglMultiColTextArea::columnFont() const
{
    CALL_STACK_SCOPE("SglMultiColTextArea::columnFont");
    return m_columnStyle.font();
}

void SglMultiColTextArea::setColumTextFont(const SgFont &font)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::setColumTextFont");
    m_columnStyle.font()->update(font, true);
}

// Returns true only when one of the two sizes changed, and nothing is redrawn here.
bool SglMultiColTextArea::setColumnTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::setColumnTextSize");
    if (desired == m_columnDesired && minimum == m_columnMinimum)
        return false;
    m_columnDesired = desired;
    m_columnMinimum = minimum;
    return true;
}

void SglMultiColTextArea::setColumnTitle(int index, const std::string &title)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::setColumnTitle");
    m_titles[position(index)] = title;
}

std::string SglMultiColTextArea::columnTitle(int index) const
{
    CALL_STACK_SCOPE("SglMultiColTextArea::columnTitle");
    return m_titles[position(index)];
}

void SglMultiColTextArea::setColumnVerticalTitle(int index, bool on)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::setColumnVerticalTitle");
    m_verticalTitles[position(index)] = on;
}

bool SglMultiColTextArea::columnVerticalTitle(int index) const
{
    CALL_STACK_SCOPE("SglMultiColTextArea::columnVerticalTitle");
    return m_verticalTitles[position(index)];
}

void SglMultiColTextArea::setShowColumnTitles(bool on)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::setShowColumnTitles");
    m_showColumnTitles = on;
    setTextBoxLimitEnabled(on);
    // Each of the two show setters applies both flags to the text box, so the box matches them
    // whichever was called last.
    setTextBoxTitleEnabled(m_showGlobalTitle);
}

void SglMultiColTextArea::setShowGlobalTitle(bool on)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::setShowGlobalTitle");
    m_showGlobalTitle = on;
    setTextBoxTitleEnabled(on);
    setTextBoxLimitEnabled(m_showColumnTitles);
}

void SglMultiColTextArea::setGlobalTitleHeight(double height)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::setGlobalTitleHeight");
    if (height == m_globalTitleHeight)
        return;
    m_globalTitleHeight = height;
    setTextBoxLimitSize(height);
}

void SglMultiColTextArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglMultiColTextArea::draw");
    if (!painter || !visible())
        return;
    SgTextArea::draw(painter);
    if (!m_showColumnTitles || !m_area)
        return;
    SgTransformation *own = transformation();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    own->deviceRect(&x1, &x2, &y1, &y2);
    // The widths are worked out for this header's own device width, so the strips line up with the
    // columns when both areas span the same pixels.
    const std::vector<int> widths = m_area->columnWidths(painter, own->deviceWidth());
    // The title height is a fraction of the header. At 0.25 the column titles get world y 0 to
    // 0.75 and the global title the part above; without a global title they get the full height.
    const double yTop = m_showGlobalTitle ? 1 - m_globalTitleHeight : 1;
    int x = x1;
    for (int i = 0; i < int(widths.size()); ++i) {
        const int w = widths[i];
        if (w <= 0)
            continue;
        // One transformation per column: the painter keys its clip state by transformation.
        SgTransformation t;
        t.setWorldWindow(0, 1, 0, 1);
        t.setDeviceRect(x, x + w - 1, y1, y2);
        painter->pushTransformation(&t);
        // A column with no stored title still gets an empty box, so a width list longer than the
        // titles is no problem.
        SgTextBox box(i < int(m_titles.size()) ? m_titles[i] : std::string(), 1, yTop, &m_columnStyle);
        box.setTextSize(m_columnDesired, m_columnMinimum);
        // All columns share one font, so the angle is set each time; otherwise a title after a
        // vertical one would be turned as well.
        m_columnStyle.font()->setAngle(i < int(m_verticalTitles.size()) && m_verticalTitles[i] ? 90 : 0);
        box.draw(painter, 0, 0);
        painter->popTransformation();
        x += w;
    }
    // The boundaries need world x 0 to 1 across the whole header, not one strip, so a fresh
    // transformation covers the full rectangle. They stop at yTop and leave the global title
    // undivided.
    SgTransformation t;
    t.setWorldWindow(0, 1, 0, 1);
    t.setDeviceRect(x1, x2, y1, y2);
    painter->pushTransformation(&t);
    painter->setStyle(style());
    SglMultiColArea::drawBoundaries(painter, widths, x1, y1, 0, yTop);
    if (m_showGlobalTitle)
        painter->drawWorldLine(0, yTop, 1, yTop);
    painter->popTransformation();
}
