/*
 * Lets the user select whole series or single points of a plot with the mouse, then drag, copy or
 * delete them. A press finds the series under the cursor, and its selector is created or updated;
 * the outcome goes to hooks whose bodies here do nothing. Selectors are kept in a map keyed by
 * area, axis and series, and hidden ones stay there for reuse. They are drawn in XOR mode, so a
 * visible selector must be drawn once with its old state before that state changes and once after.
 * Hooks may alter the map, so loops walk copied keys and look entries up again.
 */
#include "sgtSelectorTask.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgSeries.h"
#include "sgSeriesSelector.h"
#include "sgTransformation.h"
#include "sgtTipTask.h"

#include <algorithm>
#include <cstring>
#include <list>

namespace {
const int kSelectorKeyDelete = 0x1000007;
const int kSelectorKeyC = 67;
} // namespace

SgtSelectorTask::SgtSelectorTask(SgGraphic *graphic, SgPainter *painter)
    : m_graphic(graphic), m_painter(painter), m_tip(new SgtTipTask(graphic, painter))
{
    CALL_STACK_SCOPE("SgtSelectorTask::SgtSelectorTask");
    m_tip->setShowSeriesNames(false);
    // Without a graphic nothing is observed, and plotAreaAt() finds no area, so mouse presses end
    // early.
    if (m_graphic)
        observe(m_graphic, EV_AREA_REMOVED);
}

SgtSelectorTask::~SgtSelectorTask()
{
    CALL_STACK_SCOPE("SgtSelectorTask::~SgtSelectorTask");
    // The selectors belong to their areas; the observer links go with this object.
    delete m_tip;
}

// Forgets the entries whose key matches in two passes. They leave the map first, so whatever
// removeObject() sets off finds a map that no longer lists them. removeFromArea is false when the
// area or axis is going away and must not be asked to remove anything.
template<class Pred> void SgtSelectorTask::dropEntries(Pred pred, bool removeFromArea)
{
    CALL_STACK_SCOPE("SgtSelectorTask::dropEntries");
    std::vector<std::pair<Key, SgSeriesSelector *>> dropped;
    for (auto it = m_selectors.begin(); it != m_selectors.end();) {
        if (pred(it->first)) {
            dropped.push_back(*it);
            it = m_selectors.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &entry : dropped) {
        // Observation ends before the area lets go of the selector, so its destruction is not
        // reported back to observedDestroyed().
        stopObserving(entry.second, EV_LEVEL);
        if (removeFromArea)
            entry.first.area->removeObject(entry.second);
    }
    // This must follow the erasing, because an axis counts as used while a key in the map names
    // it.
    releaseAxes();
}

// Stops observing axes that no key names any more. Two selected series on one axis share a single
// observation: dropping the first keeps it, dropping the second ends it.
void SgtSelectorTask::releaseAxes()
{
    CALL_STACK_SCOPE("SgtSelectorTask::releaseAxes");
    for (auto it = m_axes.begin(); it != m_axes.end();) {
        SgAxe *axis = *it;
        const bool used = std::any_of(m_selectors.begin(), m_selectors.end(),
                                      [axis](const auto &e) { return e.first.axis == axis; });
        if (used) {
            ++it;
            continue;
        }
        stopObserving(axis, EV_SERIES_REMOVED);
        it = m_axes.erase(it);
    }
}

void SgtSelectorTask::observedEvent(SgObserver *subject, int kind, void *data)
{
    CALL_STACK_SCOPE("SgtSelectorTask::observedEvent");
    if (kind == EV_SERIES_REMOVED) {
        // The area is alive (it would have taken its selectors with it): they leave it.
        auto *series = static_cast<SgSeries *>(data);
        // Both the axis and the series must match, so a selector for the same series under another
        // axis survives.
        dropEntries([&](const Key &k) { return static_cast<SgObserver *>(k.axis) == subject && k.series == series; },
                    true);
    } else if (kind == EV_AREA_REMOVED && data) {
        // The area may be half destroyed: its selectors are only forgotten.
        auto *area = static_cast<SgArea *>(data);
        dropEntries([&](const Key &k) { return static_cast<SgArea *>(k.area) == area; }, false);
    }
}

// Works out by address whether the graphic, an observed axis or a selector has gone, and cleans up
// for that one case.
void SgtSelectorTask::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgtSelectorTask::observedDestroyed");
    if (subject == static_cast<SgObserver *>(m_graphic)) {
        m_graphic = nullptr;
        return;
    }
    auto axisIt = std::find_if(m_axes.begin(), m_axes.end(),
                               [subject](SgAxe *a) { return static_cast<SgObserver *>(a) == subject; });
    if (axisIt != m_axes.end()) {
        // The axis leaves m_axes before dropEntries() runs; otherwise releaseAxes() would call
        // stopObserving() on an object that is being destroyed.
        m_axes.erase(axisIt);
        dropEntries([subject](const Key &k) { return static_cast<SgObserver *>(k.axis) == subject; }, false);
        return;
    }
    // A selector its area deleted.
    for (auto it = m_selectors.begin(); it != m_selectors.end(); ++it) {
        if (static_cast<SgObserver *>(it->second) == subject) {
            // Erasing invalidates the iterator, so the method returns instead of going on with the
            // loop. The axis may have lost its last selector, hence the call to releaseAxes().
            m_selectors.erase(it);
            releaseAxes();
            return;
        }
    }
}

bool SgtSelectorTask::handlesMode(int mode)
{
    CALL_STACK_SCOPE("SgtSelectorTask::handlesMode");
    return mode == Sg::IM_SELECT;
}

void SgtSelectorTask::start(int)
{
    CALL_STACK_SCOPE("SgtSelectorTask::start");
    // The tip runs alongside the selection, always in its own mode, whatever mode was passed in.
    if (m_tipEnabled)
        m_tip->start(Sg::IM_TIP);
}

void SgtSelectorTask::stop()
{
    CALL_STACK_SCOPE("SgtSelectorTask::stop");
    if (m_tipEnabled)
        m_tip->stop();
}

// Ends a drag and resets the tip but leaves the selection as it is. A last position of -1 means
// there is none.
void SgtSelectorTask::reset()
{
    CALL_STACK_SCOPE("SgtSelectorTask::reset");
    m_dragging = false;
    m_lastX = m_lastY = -1;
    m_tip->reset();
}

void SgtSelectorTask::setTipEnabled(bool on)
{
    CALL_STACK_SCOPE("SgtSelectorTask::setTipEnabled");
    // Returning on an unchanged value keeps the tip from being started or stopped twice in a row.
    if (on == m_tipEnabled)
        return;
    m_tipEnabled = on;
    if (on)
        m_tip->start(Sg::IM_TIP);
    else
        m_tip->stop();
}

void SgtSelectorTask::setTipShowImageNames(bool on)
{
    CALL_STACK_SCOPE("SgtSelectorTask::setTipShowImageNames");
    m_tip->setShowImageNames(on);
}

// Returns null only if the key has no entry. A hidden selector is still returned, so a caller that
// needs a shown one must test visible().
SgSeriesSelector *SgtSelectorTask::selectorFor(SgPlotArea *area, SgAxe *axis, SgSeries *series) const
{
    CALL_STACK_SCOPE("SgtSelectorTask::selectorFor");
    auto it = m_selectors.find(Key{area, axis, series});
    return it == m_selectors.end() ? nullptr : it->second;
}

SgPlotArea *SgtSelectorTask::plotAreaAt(int x, int y) const
{
    CALL_STACK_SCOPE("SgtSelectorTask::plotAreaAt");
    SgArea *a = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
    // The exact class name guards the static_cast below. An area that reports any other name is
    // treated as no plot area.
    if (!a || std::strcmp(a->className(), "SgPlotArea") != 0)
        return nullptr;
    return static_cast<SgPlotArea *>(a);
}

// Returns copies of the keys, so a caller can go on walking them while its hooks add or drop map
// entries.
std::vector<SgtSelectorTask::Key> SgtSelectorTask::visibleKeys() const
{
    CALL_STACK_SCOPE("SgtSelectorTask::visibleKeys");
    std::vector<Key> keys;
    for (const auto &e : m_selectors)
        if (e.second->visible())
            keys.push_back(e.first);
    return keys;
}

void SgtSelectorTask::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                                       bool)
{
    CALL_STACK_SCOPE("SgtSelectorTask::mouseButtonEvent");
    m_dragging = false;
    // A release, or any event of button 1, only ends the drag and leaves the selection alone.
    if (!pressed || button == 1) {
        m_lastX = m_lastY = -1;
        return;
    }
    SgPlotArea *area = plotAreaAt(x, y);
    // A press outside a plot area returns before clearSelection(), so the selection is kept.
    if (!area)
        return;
    // The tip is off while selectors are drawn and is started again at the end, so a new early
    // return in between would leave it stopped.
    if (m_tipEnabled)
        m_tip->stop();
    // The old selection survives only if m_additive is set and shift or ctrl is held.
    if (!(m_additive && (shift || ctrl)))
        clearSelection();
    // An index of -1 stands for no point, and select() then leaves the point list alone.
    int index = -1;
    bool onItem = false;
    SgAxe *axis = nullptr;
    SgSeries *series = area->findSeriesAt(m_painter, x, y, 5, m_seriesMode, &index, nullptr, &onItem, &axis);
    // Turns y into a distance from the device top: with a top of 400, a y of 150 gives 250.
    const int rowFromTop = m_painter->deviceTop() - y;
    if (series && axis) {
        m_lastX = x;
        m_lastY = y;
        // The selection is updated before the hook runs, so pointSelected() sees the new state.
        select(area, axis, series, index, onItem);
        pointSelected(area, axis, series, x, rowFromTop, button, index, onItem);
        m_dragging = true;
    } else {
        nothingSelected(area, nullptr, x, rowFromTop, button);
    }
    // Button 2 selects like button 0 but does not start a drag.
    if (button == 2)
        m_dragging = false;
    if (m_tipEnabled)
        m_tip->start(Sg::IM_TIP);
}

// Adds a series to the selection or toggles one of its points. On return the selector is visible
// unless its last point was just taken out.
void SgtSelectorTask::select(SgPlotArea *area, SgAxe *axis, SgSeries *series, int index, bool onItem)
{
    CALL_STACK_SCOPE("SgtSelectorTask::select");
    const Key key{area, axis, series};
    auto it = m_selectors.find(key);
    SgSeriesSelector *selector = nullptr;
    bool fresh = false;
    if (it == m_selectors.end()) {
        selector = createSelector(series, area, axis);
        if (!selector)
            return;
        m_selectors[key] = selector;
        // Only for the link that tells of the selector's destruction.
        observe(selector, EV_LEVEL);
        // Each axis is observed once, however many of its series are selected; releaseAxes()
        // relies on this.
        if (std::find(m_axes.begin(), m_axes.end(), axis) == m_axes.end()) {
            m_axes.push_back(axis);
            observe(axis, EV_SERIES_REMOVED);
        }
        fresh = true;
    } else {
        selector = it->second;
        // Drawing a visible selector with its old content erases it. The draw at the end shows it
        // again with the new content.
        drawSelector(area, axis, selector);
        if (!selector->visible()) {
            // A hidden selector starts over as a new one would.
            selector->clearPointList();
            selector->setSelectWholeSeries(true);
            fresh = true;
        }
    }
    bool visible = true;
    if (m_pointMode && index != -1 && onItem) {
        // A series already shown as selected whole is not narrowed to one point by a further
        // click; it stays whole.
        if (fresh || !selector->selectWholeSeries()) {
            const std::list<int> &points = selector->pointList();
            // The click toggles the point. With points 3 and 7 selected, clicking 7 leaves 3;
            // clicking 3 then empties the list and the selector is hidden.
            if (std::find(points.begin(), points.end(), index) == points.end()) {
                selector->addPoint(index);
            } else {
                selector->removePoint(index);
                pointRemoved(area, axis, series, index);
                if (selector->pointList().empty())
                    visible = false;
            }
        }
    } else if (m_seriesMode) {
        selector->setSelectWholeSeries(true);
    }
    selector->setVisible(visible);
    drawSelector(area, axis, selector);
}

void SgtSelectorTask::clearSelection()
{
    CALL_STACK_SCOPE("SgtSelectorTask::clearSelection");
    // The counter goes up even if nothing was visible. mouseMoveEvent() compares it to notice that
    // a hook cleared the selection during its walk.
    ++m_clearings;
    bool any = false;
    for (const Key &key : visibleKeys()) {
        if (SgSeriesSelector *selector = hideSelector(key)) {
            any = true;
            selectorCleared(key.area, key.axis, selector);
        }
    }
    // The selectors stay in the map, hidden, for the next click on their series.
    if (any)
        selectionCleared();
}

SgSeriesSelector *SgtSelectorTask::createSelector(SgSeries *series, SgPlotArea *area, SgAxe *axis)
{
    CALL_STACK_SCOPE("SgtSelectorTask::createSelector");
    auto *selector = new SgSeriesSelector("SelectorTask", series);
    // Drawing it twice erases it, so selection changes need no repaint.
    selector->setXorMode(true);
    // It starts hidden, which select() takes care of once the content is set.
    selector->setVisible(false);
    area->addObject(selector, false, false, area->xAxe(), axis, false, true);
    return selector;
}

// Draws one selector in the scale of its own axis. The temporary transformation takes device
// rectangle and clip from the area and is then updated from the area's x axis and the given axis,
// so a series on a second axis is not drawn in the scale of the first.
void SgtSelectorTask::drawSelector(SgPlotArea *area, SgAxe *axis, SgSeriesSelector *selector)
{
    CALL_STACK_SCOPE("SgtSelectorTask::drawSelector");
    if (!area || !selector)
        return;
    SgTransformation t;
    t.copyDeviceRect(*area->transformation());
    t.setClip(area->transformation()->clip());
    SgPlotArea::updateTransformationFromAxes(area->xAxe(), axis, &t, false);
    // The painter is handed the address of a local, so it must be popped before this method
    // returns.
    m_painter->pushTransformation(&t);
    selector->draw(m_painter);
    m_painter->popTransformation();
}

// Turns the mouse step since the last handled move into world units and passes it to moveSeries()
// or movePoint() for everything selected.
void SgtSelectorTask::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("SgtSelectorTask::mouseMoveEvent");
    if (m_tipEnabled)
        m_tip->mouseMoveEvent(x, y, shift, ctrl, alt);
    if (!m_dragging)
        return;
    SgPlotArea *area = plotAreaAt(x, y);
    if (!area)
        return;
    double wx = 0, lastWx = 0;
    std::vector<double> wys, lastWys;
    if (!area->processEvent(x, y, &wx, &wys, m_painter)
        || !area->processEvent(m_lastX, m_lastY, &lastWx, &lastWys, m_painter))
        return;
    const double dx = wx - lastWx;
    // The y step comes from the first value of each list and is 0 if either is empty. Going from
    // 2.0 to 2.5 gives 0.5, which every selected item receives whatever its axis.
    const double dy = wys.empty() || lastWys.empty() ? 0.0 : wys.front() - lastWys.front();
    const unsigned clearings = m_clearings;
    for (const Key &key : visibleKeys()) {
        // A hook called for an earlier key may have dropped this entry, so it is looked up again.
        auto it = m_selectors.find(key);
        if (it == m_selectors.end() || !it->second->series())
            continue;
        SgSeriesSelector *selector = it->second;
        if (selector->selectWholeSeries()) {
            moveSeries(key.area, key.axis, key.series, dx, dy);
        } else {
            // The list is copied because movePoint() may change the selection while the loop runs.
            const std::list<int> points = selector->pointList();
            for (int index : points) {
                movePoint(key.area, key.axis, key.series, index, dx, dy);
                if (m_clearings != clearings)
                    break;
            }
        }
        // A hook cleared the selection: the walk ends there.
        if (m_clearings != clearings)
            return;
    }
    // The position advances only after a full walk. If x goes from 100 to 110 outside any plot
    // area and then to 120 inside, the next step covers 100 to 120.
    m_lastX = x;
    m_lastY = y;
}

void SgtSelectorTask::mouseDoubleClickEvent(int x, int y, int button, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtSelectorTask::mouseDoubleClickEvent");
    if (button != 0)
        return;
    SgPlotArea *area = plotAreaAt(x, y);
    if (!area)
        return;
    clearSelection();
    double wx = 0;
    std::vector<double> wys;
    if (!area->processEvent(x, y, &wx, &wys, m_painter))
        return;
    int index = -1;
    bool onItem = false;
    SgAxe *axis = nullptr;
    SgSeries *series = area->findSeriesAt(m_painter, x, y, 5, m_seriesMode, &index, nullptr, &onItem, &axis);
    if (!series || !axis)
        return;
    // Other kinds of series are reported once and not selected.
    if (!series->inherits("SgLineSeries")) {
        otherSeriesDoubleClicked(area, axis, series);
        return;
    }
    select(area, axis, series, index, onItem);
    // The hook runs once for each y value found at the cursor. The selector is fetched anew every
    // round because the hook may have dropped it.
    for (double value : wys) {
        lineSeriesDoubleClicked(area, axis, series, index, wx, value);
        SgSeriesSelector *selector = selectorFor(area, axis, series);
        if (!selector || index == -1)
            continue;
        drawSelector(area, axis, selector);
        // Whatever select() left behind is reduced to the clicked point, between one draw that
        // erases and one that shows.
        selector->clearPointList();
        selector->addPoint(index);
        selector->setVisible(true);
        drawSelector(area, axis, selector);
    }
}

// Lists the visible entries of one kind, whole series or points, and skips selectors that have no
// series.
std::vector<SgtSelectorTask::Key> SgtSelectorTask::shownKeys(bool wholeSeries) const
{
    CALL_STACK_SCOPE("SgtSelectorTask::shownKeys");
    std::vector<Key> keys;
    for (const auto &e : m_selectors)
        if (e.second->visible() && e.second->selectWholeSeries() == wholeSeries && e.second->series())
            keys.push_back(e.first);
    return keys;
}

// Erases and hides one selector and empties its point list; callers that need the points must copy
// them first. Null means nothing was hidden, which callers use to skip their hook.
SgSeriesSelector *SgtSelectorTask::hideSelector(const Key &key)
{
    CALL_STACK_SCOPE("SgtSelectorTask::hideSelector");
    // A hook may have dropped the entry since the keys were taken.
    auto it = m_selectors.find(key);
    if (it == m_selectors.end() || !it->second->visible())
        return nullptr;
    SgSeriesSelector *selector = it->second;
    // This draw must come before setVisible(false), while the selector still has the state it was
    // last drawn with.
    drawSelector(key.area, key.axis, selector);
    selector->setVisible(false);
    selector->clearPointList();
    return selector;
}

// Only whole series are copied; point selections are just cleared. A series handled in the loop is
// already hidden, so clearSelection() does not report it through selectorCleared().
void SgtSelectorTask::copySelection()
{
    CALL_STACK_SCOPE("SgtSelectorTask::copySelection");
    for (const Key &key : shownKeys(true))
        if (hideSelector(key))
            copySeries(key.area, key.axis, key.series);
    clearSelection();
}

void SgtSelectorTask::deleteSelection()
{
    CALL_STACK_SCOPE("SgtSelectorTask::deleteSelection");
    for (const Key &key : shownKeys(true))
        if (hideSelector(key))
            deleteSeries(key.area, key.axis, key.series);
    // The keys are taken after the first loop, so entries dropped by deleteSeries() are not among
    // them.
    for (const Key &key : shownKeys(false)) {
        SgSeriesSelector *selector = selectorFor(key.area, key.axis, key.series);
        if (!selector)
            continue;
        // hideSelector() empties the list, so the points are copied first.
        const std::list<int> points = selector->pointList();
        hideSelector(key);
        for (int index : points) {
            pointRemoved(key.area, key.axis, key.series, index);
            // A hook may have removed the series and its selector with it.
            if (!selectorFor(key.area, key.axis, key.series))
                break;
        }
        // The hidden selector goes back to whole-series state, as select() also does when it
        // reuses one.
        if (SgSeriesSelector *still = selectorFor(key.area, key.axis, key.series))
            still->setSelectWholeSeries(true);
    }
}

void SgtSelectorTask::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("SgtSelectorTask::wheelEvent");
}

void SgtSelectorTask::keyPressEvent(int key, bool, bool ctrl, bool)
{
    CALL_STACK_SCOPE("SgtSelectorTask::keyPressEvent");
    if (key == kSelectorKeyDelete)
        deleteSelection();
    else if (key == kSelectorKeyC && ctrl)
        copySelection();
}

// Only the tip is drawn here, since the selectors are objects of their areas.
void SgtSelectorTask::draw(bool isTop)
{
    CALL_STACK_SCOPE("SgtSelectorTask::draw");
    if (m_tipEnabled)
        m_tip->draw(isTop);
}

void SgtSelectorTask::resized()
{
    CALL_STACK_SCOPE("SgtSelectorTask::resized");
}

bool SgtSelectorTask::isFinished()
{
    CALL_STACK_SCOPE("SgtSelectorTask::isFinished");
    return false;
}

bool SgtSelectorTask::canStayUnder(int)
{
    CALL_STACK_SCOPE("SgtSelectorTask::canStayUnder");
    return true;
}

void SgtSelectorTask::pointSelected(SgPlotArea *, SgAxe *, SgSeries *, int, int, int, int, bool)
{
    CALL_STACK_SCOPE("SgtSelectorTask::pointSelected");
}

// Called when a press in a plot area finds no series; the axis is then null.
void SgtSelectorTask::nothingSelected(SgPlotArea *, SgAxe *, int, int, int)
{
    CALL_STACK_SCOPE("SgtSelectorTask::nothingSelected");
}

// Called when a click toggles a point off and also for each selected point in deleteSelection(),
// so an override meets both cases.
void SgtSelectorTask::pointRemoved(SgPlotArea *, SgAxe *, SgSeries *, int)
{
    CALL_STACK_SCOPE("SgtSelectorTask::pointRemoved");
}

void SgtSelectorTask::copySeries(SgPlotArea *, SgAxe *, SgSeries *)
{
    CALL_STACK_SCOPE("SgtSelectorTask::copySeries");
}

// The deltas are world units since the last handled move, not since the drag began.
void SgtSelectorTask::moveSeries(SgPlotArea *, SgAxe *, SgSeries *, double, double)
{
    CALL_STACK_SCOPE("SgtSelectorTask::moveSeries");
}

// The selector is already hidden here. If the series leaves its axis, observedEvent() drops the
// entry.
void SgtSelectorTask::deleteSeries(SgPlotArea *, SgAxe *, SgSeries *)
{
    CALL_STACK_SCOPE("SgtSelectorTask::deleteSeries");
}

void SgtSelectorTask::movePoint(SgPlotArea *, SgAxe *, SgSeries *, int, double, double)
{
    CALL_STACK_SCOPE("SgtSelectorTask::movePoint");
}

// The index may be -1, and a single double click can lead to several calls.
void SgtSelectorTask::lineSeriesDoubleClicked(SgPlotArea *, SgAxe *, SgSeries *, int, double, double)
{
    CALL_STACK_SCOPE("SgtSelectorTask::lineSeriesDoubleClicked");
}

// The selector arrives already hidden and with an empty point list.
void SgtSelectorTask::selectorCleared(SgPlotArea *, SgAxe *, SgSeriesSelector *)
{
    CALL_STACK_SCOPE("SgtSelectorTask::selectorCleared");
}

void SgtSelectorTask::otherSeriesDoubleClicked(SgPlotArea *, SgAxe *, SgSeries *)
{
    CALL_STACK_SCOPE("SgtSelectorTask::otherSeriesDoubleClicked");
}

void SgtSelectorTask::selectionCleared()
{
    CALL_STACK_SCOPE("SgtSelectorTask::selectionCleared");
}
