/*
 * Draws a stack of axes in one area, with an optional title strip per axe and translucent bands
 * laid over them. The layout step hands the axes their length in pixels and millimetres; drawing
 * then gives the axes and titles their own cells, computed on the fly from the area's device
 * rectangle. The direction of the first axe decides which way titles and bands run for the whole
 * stack. Axes are observed, so one destroyed elsewhere drops out of the list, and the area deletes
 * them itself only when it was told to own them.
 */
#include "sgAxeArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgClipRecord.h"
#include "sgFont.h"
#include "sgGuideline.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <algorithm>

// A null axe is accepted: the area then starts empty and horizontal, and the first addAxe() sets
// the orientation.
SgAxeArea::SgAxeArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                     SgGuideline *bottom, SgGuideline *top, SgAxe *axe, bool ownsAxes)
    : SgArea(graphic, name, left, right, bottom, top), m_ownsAxes(ownsAxes),
      m_orientation(axe ? axe->direction() : SgAxe::HORIZONTAL)
{
    CALL_STACK_SCOPE("SgAxeArea::SgAxeArea");
    auto *bandBrush = new SgBrush(FS_SOLID, SgColor::red);
    bandBrush->setAlpha(50);
    m_bandStyle = new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), bandBrush, nullptr);
    // The default text size must not be recorded as a change, or writeChanges() could report it
    // for an untouched area. The qualified call skips the override, which also deals with the
    // title box.
    setIgnoreChanges(true);
    SgArea::setTextSize(16, 8);
    setIgnoreChanges(false);
    if (axe) {
        m_axes.push_back(axe);
        observe(axe, EV_LIMITS);
    }
}

SgAxeArea::~SgAxeArea()
{
    CALL_STACK_SCOPE("SgAxeArea::~SgAxeArea");
    // Deleting an observed axe can lead back to observedDestroyed(), which edits m_axes. Walking a
    // copy with the member already emptied keeps that callback from disturbing the loop.
    const std::vector<SgAxe *> axes = m_axes;
    m_axes.clear();
    if (m_ownsAxes)
        for (SgAxe *a : axes)
            delete a;
    // The band style is always the area's own.
    delete m_bandStyle;
    // The box was given the title style as a pointer, so it goes before the style does.
    delete m_titleBox;
    if (m_ownsTitleStyle)
        delete m_titleStyle;
}

const char *SgAxeArea::className() const
{
    CALL_STACK_SCOPE("SgAxeArea::className");
    return "SgAxeArea";
}

bool SgAxeArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgAxeArea::inherits");
    return sameClassName(name, "SgAxeArea") || SgArea::inherits(name);
}

int SgAxeArea::axesCount() const
{
    CALL_STACK_SCOPE("SgAxeArea::axesCount");
    return int(m_axes.size());
}

// An index out of range gives null instead of failing.
SgAxe *SgAxeArea::axe(int index) const
{
    CALL_STACK_SCOPE("SgAxeArea::axe");
    return index >= 0 && index < int(m_axes.size()) ? m_axes[size_t(index)] : nullptr;
}

// Axes --------------------------------------------------------------------------------------------

void SgAxeArea::addAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgAxeArea::addAxe");
    // Null and axes already in the list are ignored, so an axe appears once and is deleted at most
    // once by an owning area.
    if (!axe || std::find(m_axes.begin(), m_axes.end(), axe) != m_axes.end())
        return;
    // Only an axe entering an empty list sets the orientation; later ones join the layout that is
    // already chosen.
    if (m_axes.empty())
        m_orientation = axe->direction();
    m_axes.push_back(axe);
    observe(axe, EV_LIMITS);
    notifyObservers(EV_CHILD_ADDED, axe);
}

void SgAxeArea::removeAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgAxeArea::removeAxe");
    auto it = std::find(m_axes.begin(), m_axes.end(), axe);
    // The last axe can't be removed this way. Only its destruction, through observedDestroyed(),
    // empties the list.
    if (m_axes.size() <= 1 || it == m_axes.end())
        return;
    m_axes.erase(it);
    stopObserving(axe, EV_LIMITS);
    // Observers are told while the axe still exists, so they can use the pointer; an owned axe is
    // deleted only afterwards.
    notifyObservers(EV_CHILD_REMOVED, axe);
    if (m_ownsAxes)
        delete axe;
}

void SgAxeArea::moveAxe(SgAxe *axe, int offset)
{
    CALL_STACK_SCOPE("SgAxeArea::moveAxe");
    auto it = std::find(m_axes.begin(), m_axes.end(), axe);
    if (offset == 0 || it == m_axes.end())
        return;
    const int from = int(it - m_axes.begin());
    // The target is the final index, clamped to the list. With 4 axes, moving index 1 by 5 gives
    // 3; after the erase 3 axes are left, so inserting at begin() + 3 appends, which is still
    // valid.
    const int to = std::clamp(from + offset, 0, int(m_axes.size()) - 1);
    m_axes.erase(it);
    m_axes.insert(m_axes.begin() + to, axe);
}

void SgAxeArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgAxeArea::observedDestroyed");
    SgArea::observedDestroyed(subject);
    // The subject arrives as an SgObserver pointer, so each axe is converted to that base before
    // comparing addresses. Nothing is deleted here, since the subject is already going away.
    m_axes.erase(std::remove_if(m_axes.begin(), m_axes.end(),
                                [subject](SgAxe *a) { return static_cast<SgObserver *>(a) == subject; }),
                 m_axes.end());
}

// Titles and bands -------------------------------------------------------------------------------

void SgAxeArea::setShowTitles(bool on)
{
    CALL_STACK_SCOPE("SgAxeArea::setShowTitles");
    if (on == m_showTitles)
        return;
    m_showTitles = on;
    setChanged(CH_SHOW_TITLES);
}

void SgAxeArea::setShowAxes(bool on)
{
    CALL_STACK_SCOPE("SgAxeArea::setShowAxes");
    if (on == m_showAxes)
        return;
    m_showAxes = on;
    setChanged(CH_SHOW_AXES);
}

// Creates the default style on first request and marks it as owned. A style set by
// changeTitleStyle() is returned as it is.
SgStyle *SgAxeArea::titleStyle()
{
    CALL_STACK_SCOPE("SgAxeArea::titleStyle");
    if (!m_titleStyle) {
        m_titleStyle = new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), new SgBrush(FS_NOFILL, SgColor::white),
                                   new SgFont("Arial", 12, SgColor::black, TS_PLAIN, CENTER));
        m_ownsTitleStyle = true;
    }
    return m_titleStyle;
}

void SgAxeArea::changeTitleStyle(SgStyle *style)
{
    CALL_STACK_SCOPE("SgAxeArea::changeTitleStyle");
    if (style == m_titleStyle)
        return;
    if (m_ownsTitleStyle)
        delete m_titleStyle;
    // The caller keeps ownership of the new style. With null, an existing box gets a fresh default
    // from titleStyle(), which turns the ownership flag on again.
    m_titleStyle = style;
    m_ownsTitleStyle = false;
    if (m_titleBox)
        m_titleBox->setStyle(titleStyle());
}

// One box serves the titles of all axes; drawTitle() swaps its text before each use. It is built
// on first drawing, so text sizes set earlier are picked up here.
void SgAxeArea::createTitleBox()
{
    CALL_STACK_SCOPE("SgAxeArea::createTitleBox");
    if (m_titleBox)
        return;
    SgStyle *style = titleStyle();
    m_titleBox = new SgTextBox("", 1, 1, style);
    m_titleBox->setTextSize(desiredTextSize(), minimumTextSize());
    m_titleBox->setMargin(1, PIXELS);
    // Titles beside vertical axes run upwards. The angle is set on the style's own font, so a
    // style supplied by the caller is rotated too.
    if (m_orientation == SgAxe::VERTICAL && style->font()) {
        // A property of the layout, not a change of the user's.
        style->setIgnoreChanges(true);
        style->font()->setAngle(90);
        style->setIgnoreChanges(false);
    }
}

void SgAxeArea::addBand(double from, double to, int id)
{
    CALL_STACK_SCOPE("SgAxeArea::addBand");
    m_bands.push_back(Band{id, from, to});
}

// Ids need not be unique: every band with the id goes. The id -1 is reserved for clearing all
// bands.
void SgAxeArea::removeBand(int id)
{
    CALL_STACK_SCOPE("SgAxeArea::removeBand");
    if (id == -1)
        m_bands.clear();
    else
        m_bands.erase(std::remove_if(m_bands.begin(), m_bands.end(), [id](const Band &b) { return b.id == id; }),
                      m_bands.end());
}

// Layout -----------------------------------------------------------------------------------------

void SgAxeArea::cellOf(SgTransformation *t, int index, bool title)
{
    CALL_STACK_SCOPE("SgAxeArea::cellOf");
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int n = int(m_axes.size());
    // Only a lone axe without titles gets the whole rectangle; otherwise the title share is set
    // aside.
    if (n <= 1 && !m_showTitles) {
        t->setDeviceRect(x1, x2, y1, y2);
        return;
    }
    const int count = std::max(n, 1);
    const int d = y2 - y1 + 1;
    // The pixels left over by the division go one each to the first rows, so the rows tile the
    // area without gaps. For y from 0 to 99 and 3 axes, d is 100 and the remainder 1: the rows are
    // 66 to 99, 33 to 65 and 0 to 32.
    const int top = y2 - index * (d / count) - std::min(index, d % count);
    const int height = d / count + (index < d % count ? 1 : 0);
    const int bottom = top - height + 1;
    const bool vertical = m_orientation == SgAxe::VERTICAL;
    const int c = vertical ? x2 - x1 + 1 : height;
    // The title takes the share m_titleSize of the width for vertical axes, or of the row height
    // for horizontal ones, rounded to whole pixels. With 100 pixels from 0 and a share of 0.2, the
    // title gets 0 to 19 and the axe 20 to 99; swapped, the title gets 80 to 99 and the axe 0 to
    // 79.
    const int tp = int(c * m_titleSize + 0.5);
    const bool swapped = !m_axes.empty() && m_axes.front()->axeInvScale();
    // The title at the near end (left columns or bottom rows), unless the scale is on the other side.
    const int from = vertical ? x1 : bottom, to = vertical ? x2 : top;
    int lo, hi;
    if (!swapped) {
        lo = title ? from : from + tp;
        hi = title ? from + tp - 1 : to;
    } else {
        lo = title ? to - tp + 1 : from;
        hi = title ? to : to - tp;
    }
    if (vertical)
        t->setDeviceRect(lo, hi, bottom, top);
    else
        t->setDeviceRect(x1, x2, lo, hi);
}

void SgAxeArea::updateTransformation(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxeArea::updateTransformation");
    SgArea::updateTransformation(painter);
    if (!painter)
        return;
    SgTransformation *t = transformation();
    // The area's transformation has to be on the painter while its size is asked for, so that the
    // answer is for this area.
    painter->pushTransformation(t);
    int w = 0, h = 0;
    double wmm = 0, hmm = 0;
    painter->transformationSize(&w, &h);
    painter->transformationSizeMm(&wmm, &hmm);
    painter->popTransformation();
    const bool vertical = m_orientation == SgAxe::VERTICAL;
    for (SgAxe *a : m_axes) {
        // Each axe receives the extent along its direction: the height when vertical, the width
        // otherwise.
        a->setWidth(vertical ? h : w, vertical ? hmm : wmm);
        a->setLimitGuideline(limitGuideline());
    }
    if (m_titleBox)
        m_titleBox->sizeChanged();
}

bool SgAxeArea::setTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("SgAxeArea::setTextSize");
    // The box follows only when the base class reports success. A box created later reads the
    // sizes from the area.
    if (!SgArea::setTextSize(desired, minimum))
        return false;
    if (m_titleBox)
        m_titleBox->setTextSize(desired, minimum);
    return true;
}

// Drawing -----------------------------------------------------------------------------------------

void SgAxeArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxeArea::draw");
    if (!painter || !visible())
        return;
    SgTransformation *t = transformation();
    painter->setStyle(style());
    t->setWorldWindow(0, 1, 0, 1);
    painter->pushTransformation(t);
    double top = 1;
    SgGuideline *limit = limitGuideline();
    const int limitRow = limit ? limit->pixelPos() : 0;
    // With a limit guideline the background ends at its pixel row, converted here to the 0 to 1
    // window; without one it fills the full height.
    if (limit) {
        double x = 0;
        painter->fromPixels(0, limitRow, &x, &top);
    }
    if (clipBorder()) {
        painter->drawFilledRect(0, 1, 0, top);
    } else {
        // Clipping is lifted for the background only, so that the border isn't cut at the area's
        // edge.
        SgClipRecord none;
        none.mode = SgClipRecord::NoClip;
        painter->pushClip(&none);
        painter->drawFilledRect(0, 1, 0, top);
        painter->popClip();
    }
    // The loop runs over a copy, so a change to m_axes during drawing doesn't invalidate it.
    const std::vector<SgAxe *> axes = m_axes;
    for (int i = 0; i < int(axes.size()); ++i) {
        SgAxe *a = axes[size_t(i)];
        if (m_showAxes) {
            SgTransformation cell;
            cell.setClip(false);
            cellOf(&cell, i, false);
            cell.setLimitGuideline(limit, limitRow);
            // The painter is given the address of a local cell, so the pop has to come before the
            // end of this block.
            painter->pushTransformation(&cell);
            drawAxe(a, painter);
            painter->popTransformation();
        }
        if (m_showTitles) {
            SgTransformation cell;
            cell.setClip(false);
            cellOf(&cell, i, true);
            cell.setWorldWindow(0, 1, 0, 1);
            cell.setLimitGuideline(limit, limitRow);
            painter->pushTransformation(&cell);
            SgClipRecord below;
            const bool limited = painter->pushLimitClip(&below);
            drawTitle(a, painter);
            // A clip is popped only if pushLimitClip() reported pushing one, and before the
            // transformation, to unwind in reverse order.
            if (limited)
                painter->popClip();
            painter->popTransformation();
        }
    }
    // Drawn last, so the translucent bands lie over the axes and titles.
    drawBands(painter);
    painter->popTransformation();
}

void SgAxeArea::drawAxe(SgAxe *axe, SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxeArea::drawAxe");
    axe->draw(painter);
}

void SgAxeArea::drawTitle(SgAxe *axe, SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxeArea::drawTitle");
    createTitleBox();
    // The extended name wins; the plain name is used when it is empty.
    m_titleBox->setText(axe->nameExt().empty() ? axe->name() : axe->nameExt());
    m_titleBox->draw(painter, 0, 0);
}

void SgAxeArea::drawBands(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgAxeArea::drawBands");
    if (m_axes.empty() || m_bands.empty())
        return;
    SgAxe *first = m_axes.front();
    double lo = 0, hi = 1;
    first->limits(&lo, &hi);
    // Works on a copy, so the area's own 0 to 1 window stays as draw() set it.
    SgTransformation t(*transformation());
    const bool vertical = first->direction() == SgAxe::VERTICAL;
    if (vertical)
        t.setWorldWindow(0, 1, lo, hi, false, first->log());
    else
        t.setWorldWindow(lo, hi, 0, 1, first->log(), false);
    if (limitGuideline())
        t.setLimitGuideline(limitGuideline(), limitGuideline()->pixelPos());
    painter->pushTransformation(&t);
    SgClipRecord below;
    const bool limited = painter->pushLimitClip(&below);
    painter->setStyle(m_bandStyle);
    for (const Band &b : m_bands) {
        if (vertical)
            painter->fillRect(0.1, 0.9, b.from, b.to);
        else
            painter->fillRect(b.from, b.to, 0.1, 0.9);
    }
    if (limited)
        painter->popClip();
    painter->popTransformation();
}

// Changes -----------------------------------------------------------------------------------------

void SgAxeArea::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgAxeArea::writeChanges");
    SgArea::writeChanges(out);
    if (changeBits() & CH_SHOW_TITLES)
        out << scriptName() << ":setShowTitles(" << luaBool(m_showTitles) << ")\n";
    if (changeBits() & CH_SHOW_AXES)
        out << scriptName() << ":setShowAxes(" << luaBool(m_showAxes) << ")\n";
    // Tests the member instead of calling titleStyle(), which would create a style just by
    // writing. The prefix makes the script reach the style through the area.
    if (m_titleStyle)
        m_titleStyle->writeChanges(scriptName() + ":titleStyle()", out);
    for (SgAxe *a : m_axes)
        a->writeChanges(out);
}

// Covers the same objects as writeChanges(): the area, its title style and the axes.
void SgAxeArea::clearChanges()
{
    CALL_STACK_SCOPE("SgAxeArea::clearChanges");
    SgArea::clearChanges();
    if (m_titleStyle)
        m_titleStyle->clearChanges();
    for (SgAxe *a : m_axes)
        a->clearChanges();
}
