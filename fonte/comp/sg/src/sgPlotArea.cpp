/*
 * Manages the objects drawn in a plot area, each as an entry that pairs the object with the axes
 * it is drawn against. Entries are ordered by level: drawing walks them upwards, hit tests walk
 * them downwards so that the topmost object answers first. For both, a transformation is set up
 * from the entry's axes and reused while neighbouring entries share them. Objects and axes are
 * observed, so a level change reorders the entries and a destroyed axe or object is dropped from
 * them. With isometric axes, each draw widens one axe temporarily so that a unit has the same
 * length in both directions.
 */
#include "sgPlotArea.h"

#include "sgImage.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgPainter.h"
#include "sgPolygon.h"
#include "sgSeries.h"
#include "sgTransformation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>

SgPlotArea::SgPlotArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                       SgGuideline *bottom, SgGuideline *top)
    : SgArea(graphic, name, left, right, bottom, top)
{
    CALL_STACK_SCOPE("SgPlotArea::SgPlotArea");
}

// The ownership flag covers the x axe and the axes in m_axes alike. The y axe goes through addAxe,
// after m_xAxe is set, so that series it already holds are attached to the x axe too.
SgPlotArea::SgPlotArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                       SgGuideline *bottom, SgGuideline *top, SgAxe *xAxe, SgAxe *yAxe, bool ownsAxes)
    : SgArea(graphic, name, left, right, bottom, top), m_xAxe(xAxe), m_ownsAxes(ownsAxes)
{
    CALL_STACK_SCOPE("SgPlotArea::SgPlotArea");
    // Axes are watched (through a kind nothing here acts on) so that a destroyed one is forgotten.
    if (m_xAxe)
        observe(m_xAxe, EV_LOG_CHANGED);
    if (yAxe)
        addAxe(yAxe);
}

SgPlotArea::~SgPlotArea()
{
    CALL_STACK_SCOPE("SgPlotArea::~SgPlotArea");
    // The watch on a widened axe ends before anything is deleted; its original limits are not put
    // back here.
    if (m_adjustedAxe)
        stopObserving(m_adjustedAxe, EV_LIMITS);
    m_adjustedAxe = nullptr;
    // Owned objects first (axes that also list them forget them as they go), each once.
    std::vector<SgObject *> owned;
    for (const Entry &e : m_entries) {
        stopObserving(e.object, EV_LEVEL);
        // An object may have several entries, so it is collected once; deleting it per entry would
        // free it twice.
        if (e.owned && std::find(owned.begin(), owned.end(), e.object) == owned.end())
            owned.push_back(e.object);
    }
    // Emptied before the deletes, so that notices of destruction arriving meanwhile find no
    // entries to work through.
    m_entries.clear();
    for (SgObject *o : owned)
        delete o;
    std::vector<SgAxe *> axes;
    // One axe can serve in several roles, for instance as a regular axe and as a plot axe, and
    // must still be deleted once.
    auto collect = [&axes](SgAxe *a) {
        if (a && std::find(axes.begin(), axes.end(), a) == axes.end())
            axes.push_back(a);
    };
    if (m_ownsRegularAxes) {
        collect(m_xRegularAxe);
        collect(m_yRegularAxe);
    }
    if (m_ownsAxes) {
        collect(m_xAxe);
        for (SgAxe *a : m_axes)
            collect(a);
    }
    m_axes.clear();
    m_xAxe = m_xRegularAxe = m_yRegularAxe = nullptr;
    for (SgAxe *a : axes)
        delete a;
}

const char *SgPlotArea::className() const
{
    CALL_STACK_SCOPE("SgPlotArea::className");
    return "SgPlotArea";
}

bool SgPlotArea::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgPlotArea::inherits");
    return sameClassName(name, "SgPlotArea") || SgArea::inherits(name);
}

void SgPlotArea::observedEvent(SgObserver *subject, int kind, void *data)
{
    CALL_STACK_SCOPE("SgPlotArea::observedEvent");
    SgArea::observedEvent(subject, kind, data);
    if (kind == EV_LEVEL) {
        // Take the object's entries out and put them back by the level rule.
        std::list<Entry> moved;
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (static_cast<SgObserver *>(it->object) == subject) {
                moved.push_back(*it);
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
        for (const Entry &e : moved)
            insertEntry(e);
    } else if (kind == EV_LIMITS && m_adjustedAxe && subject == static_cast<SgObserver *>(m_adjustedAxe)) {
        // Notes that somebody else changed the limits of the widened axe, which tells
        // restoreIsometry to leave them alone.
        m_limitsTouched = true;
    }
}

// Removes each reference to the subject: entries of a destroyed object go, whereas a destroyed axe
// is just cleared from the entries and from the members that name it. Pointers are compared and
// not followed, because the subject is being destroyed.
void SgPlotArea::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgPlotArea::observedDestroyed");
    SgArea::observedDestroyed(subject);
    m_entries.remove_if([subject](const Entry &e) { return static_cast<SgObserver *>(e.object) == subject; });
    // Entries of a destroyed axe keep their objects, drawn as if the axe were absent.
    for (Entry &e : m_entries) {
        if (static_cast<SgObserver *>(e.xAxe) == subject)
            e.xAxe = nullptr;
        if (static_cast<SgObserver *>(e.yAxe) == subject)
            e.yAxe = nullptr;
    }
    if (subject == static_cast<SgObserver *>(m_adjustedAxe))
        m_adjustedAxe = nullptr;
    if (subject == static_cast<SgObserver *>(m_xAxe))
        m_xAxe = nullptr;
    if (subject == static_cast<SgObserver *>(m_xRegularAxe))
        m_xRegularAxe = nullptr;
    if (subject == static_cast<SgObserver *>(m_yRegularAxe))
        m_yRegularAxe = nullptr;
    m_axes.erase(std::remove_if(m_axes.begin(), m_axes.end(),
                                [subject](SgAxe *a) { return static_cast<SgObserver *>(a) == subject; }),
                 m_axes.end());
}

// Entries ---------------------------------------------------------------------------------------

void SgPlotArea::insertEntry(const Entry &entry)
{
    CALL_STACK_SCOPE("SgPlotArea::insertEntry");
    const int level = entry.object->level();
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [level](const Entry &e) { return e.object->level() > level; });
    auto added = m_entries.insert(it, entry);
    // Kept in the entry so that findSeriesAt can decide on its cast without asking for the class
    // by name at each event.
    added->series = added->object->inherits("SgSeries");
}

// Each call makes a new entry, also for an object already present, which lets one object be drawn
// against several axes. With owned true the area deletes the object when its entry is erased or
// the area ends. A null object is ignored.
void SgPlotArea::addObject(SgObject *object, bool inSeriesHitTest, bool inTipQuery, SgAxe *xAxe, SgAxe *yAxe,
                           bool isotropic, bool owned)
{
    CALL_STACK_SCOPE("SgPlotArea::addObject");
    if (!object)
        return;
    Entry e;
    e.object = object;
    e.inSeriesHitTest = inSeriesHitTest;
    e.inTipQuery = inTipQuery;
    e.xAxe = xAxe;
    e.yAxe = yAxe;
    e.owned = owned;
    e.isotropic = isotropic;
    insertEntry(e);
    observe(object, EV_LEVEL);
    // An entry may draw on another area's axes: learn of their end (a kind axes never send).
    for (SgAxe *axe : {xAxe, yAxe})
        if (axe)
            observe(axe, EV_FONTS_CLEARED);
}

void SgPlotArea::addXObject(SgObject *object, bool owned, bool tip)
{
    CALL_STACK_SCOPE("SgPlotArea::addXObject");
    addObject(object, false, tip, m_xAxe, nullptr, false, owned);
}

void SgPlotArea::addYObject(SgObject *object, SgAxe *axe, bool owned)
{
    CALL_STACK_SCOPE("SgPlotArea::addYObject");
    addObject(object, false, false, nullptr, axe, false, owned);
}

void SgPlotArea::addXYObject(SgObject *object, SgAxe *axe, bool tip)
{
    CALL_STACK_SCOPE("SgPlotArea::addXYObject");
    addObject(object, false, tip, m_xAxe, axe, false, true);
}

void SgPlotArea::addFreeObject(SgObject *object, bool isotropic, bool owned)
{
    CALL_STACK_SCOPE("SgPlotArea::addFreeObject");
    addObject(object, false, false, nullptr, nullptr, isotropic, owned);
}

void SgPlotArea::setObjectAxes(SgObject *object, SgAxe *xAxe, SgAxe *yAxe)
{
    CALL_STACK_SCOPE("SgPlotArea::setObjectAxes");
    // Changes the first entry found for the object and stops there; further entries keep their
    // axes.
    for (Entry &e : m_entries)
        if (e.object == object) {
            e.xAxe = xAxe;
            e.yAxe = yAxe;
            for (SgAxe *axe : {xAxe, yAxe})
                if (axe)
                    observe(axe, EV_FONTS_CLEARED);
            return;
        }
}

// Removes the entries that satisfy pred and deletes the objects owned through them. The deletes
// wait until the loop is over, because a destroyed object alters m_entries through
// observedDestroyed, which would upset a running iteration.
template<class Pred> void SgPlotArea::eraseEntries(Pred pred)
{
    CALL_STACK_SCOPE("SgPlotArea::eraseEntries");
    std::vector<SgObject *> owned;
    std::vector<SgObject *> removed;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (pred(*it)) {
            if (it->owned && std::find(owned.begin(), owned.end(), it->object) == owned.end())
                owned.push_back(it->object);
            removed.push_back(it->object);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (SgObject *o : removed) {
        // The level watch belongs to the object and not to one entry, so it lasts as long as
        // another entry still refers to the object.
        const bool still = std::any_of(m_entries.begin(), m_entries.end(),
                                       [o](const Entry &e) { return e.object == o; });
        if (!still)
            stopObserving(o, EV_LEVEL);
    }
    // An object deleted here leaves its other entries through observedDestroyed.
    for (SgObject *o : owned)
        delete o;
}

void SgPlotArea::removeObject(SgObject *object, SgAxe *axe)
{
    CALL_STACK_SCOPE("SgPlotArea::removeObject");
    // A null axe removes every entry of the object; otherwise just those with that y axe.
    eraseEntries([object, axe](const Entry &e) { return e.object == object && (!axe || e.yAxe == axe); });
}

void SgPlotArea::removeObjectsOfAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgPlotArea::removeObjectsOfAxe");
    if (!axe)
        return;
    eraseEntries([axe](const Entry &e) { return e.xAxe == axe || e.yAxe == axe; });
}

// Axes and series -----------------------------------------------------------------------------------

void SgPlotArea::addAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgPlotArea::addAxe");
    // An axe is listed once; adding it again does nothing, so its series do not get a second set
    // of entries.
    if (!axe || std::find(m_axes.begin(), m_axes.end(), axe) != m_axes.end())
        return;
    m_axes.push_back(axe);
    observe(axe, EV_LOG_CHANGED);
    for (SgSeries *s : axe->series()) {
        if (m_xAxe)
            m_xAxe->addSeries(s);
        // Series that come with the axe are entered as not owned, so erasing these entries does
        // not delete them.
        addObject(s, true, false, m_xAxe, axe, false, false);
    }
}

void SgPlotArea::addSeries(SgSeries *series, SgAxe *axe, bool owned)
{
    CALL_STACK_SCOPE("SgPlotArea::addSeries");
    if (!series || !axe)
        return;
    // The axe is added before the series is attached to it. In the other order, addAxe would find
    // the new series on an axe not yet listed and make an entry, and the addObject call below
    // would make a second.
    addAxe(axe);
    axe->addSeries(series);
    if (m_xAxe)
        m_xAxe->addSeries(series);
    addObject(series, true, false, m_xAxe, axe, false, owned);
}

// Detaches a series from one y axe, and from the x axe if nothing else needs it there. Ownership
// may lie with an axe or with an entry, so the answers are gathered first and the delete comes
// last, after the final use of the pointer.
void SgPlotArea::removeSeries(SgSeries *series, SgAxe *axe)
{
    CALL_STACK_SCOPE("SgPlotArea::removeSeries");
    if (!series || std::find(m_axes.begin(), m_axes.end(), axe) == m_axes.end())
        return;
    bool axeOwned = axe->removeSeries(series, true);
    if (m_xAxe) {
        // The x axe may be shared with other areas, so the axes that go with it are asked of the
        // graphic, or taken from this area when there is none. The series stays on the x axe while
        // one of them still has it. The axe given was relieved of the series above and so does not
        // count.
        std::vector<SgAxe *> shared;
        if (graphic())
            graphic()->axesOfXAxe(m_xAxe, &shared);
        else
            shared = m_axes;
        const bool held = std::any_of(shared.begin(), shared.end(),
                                      [series](SgAxe *a) { return a->hasSeries(series); });
        if (!held && m_xAxe->removeSeries(series, true))
            axeOwned = true;
    }
    // The entries go without deleting; the series is then deleted once by whoever owned it.
    bool entryOwned = false;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->object == series && it->yAxe == axe) {
            entryOwned = entryOwned || it->owned;
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // The series may also be entered under another y axe, in which case its level must still be
    // watched.
    const bool still = std::any_of(m_entries.begin(), m_entries.end(),
                                   [series](const Entry &e) { return e.object == series; });
    if (!still)
        stopObserving(series, EV_LEVEL);
    if (axeOwned || entryOwned)
        delete series;
}

// Takes the series off the axe, then the remaining entries that use it, then the isometric
// widening, and finally the axe itself. The delete has to be last, since each earlier step still
// reads or changes the axe.
void SgPlotArea::removeAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgPlotArea::removeAxe");
    auto it = std::find(m_axes.begin(), m_axes.end(), axe);
    if (it == m_axes.end())
        return;
    // Each pass takes the first series off the axe, so the loop ends.
    while (!axe->series().empty()) {
        SgSeries *s = axe->series().front();
        removeSeries(s, axe);
        // If removeSeries left the same series in front, it is taken off directly; otherwise the
        // loop would meet it again without end.
        if (!axe->series().empty() && axe->series().front() == s)
            axe->removeSeries(s, true);
    }
    removeObjectsOfAxe(axe);
    if (m_adjustedAxe == axe)
        restoreIsometry();
    m_axes.erase(std::find(m_axes.begin(), m_axes.end(), axe));
    // The x axe is watched under the same event kind, so ending the watch for an axe in both roles
    // would also lose the notice that m_xAxe depends on.
    if (axe != m_xAxe)
        stopObserving(axe, EV_LOG_CHANGED);
    if (m_ownsAxes)
        delete axe;
}

const std::list<SgSeries *> *SgPlotArea::xAxeSeries() const
{
    CALL_STACK_SCOPE("SgPlotArea::xAxeSeries");
    return m_xAxe ? &m_xAxe->series() : nullptr;
}

void SgPlotArea::addRegularAxes(SgAxe *xAxe, SgAxe *yAxe, bool owned)
{
    CALL_STACK_SCOPE("SgPlotArea::addRegularAxes");
    // Owned axes being replaced are deleted unless they are passed in again: swapping the two
    // deletes neither. An axe that served as both is deleted once.
    if (m_ownsRegularAxes) {
        if (m_xRegularAxe != xAxe && m_xRegularAxe != yAxe)
            delete m_xRegularAxe;
        if (m_yRegularAxe != xAxe && m_yRegularAxe != yAxe && m_yRegularAxe != m_xRegularAxe)
            delete m_yRegularAxe;
    }
    m_xRegularAxe = xAxe;
    m_yRegularAxe = yAxe;
    m_ownsRegularAxes = owned;
    // Axes it does not own may go first: learn of their end.
    if (xAxe)
        observe(xAxe, EV_LOG_CHANGED);
    if (yAxe)
        observe(yAxe, EV_LOG_CHANGED);
}

SgAxe *SgPlotArea::xRegularAxe() const
{
    CALL_STACK_SCOPE("SgPlotArea::xRegularAxe");
    return m_xRegularAxe;
}

SgAxe *SgPlotArea::yRegularAxe() const
{
    CALL_STACK_SCOPE("SgPlotArea::yRegularAxe");
    return m_yRegularAxe;
}

// Transformations -------------------------------------------------------------------------------

void SgPlotArea::updateTransformationFromAxes(SgAxe *xAxe, SgAxe *yAxe, SgTransformation *t, bool isotropic)
{
    // An absent axe leaves its direction at 0 to 1, so objects without axes are placed in
    // fractions of the area.
    double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
    bool logX = false, logY = false;
    if (xAxe) {
        xAxe->limits(&x1, &x2);
        logX = xAxe->log();
    }
    if (yAxe) {
        yAxe->limits(&y1, &y2);
        logY = yAxe->log();
    }
    // Up to here the first pair belongs to the x axe whatever its direction. For a vertical x axe,
    // or a lone horizontal y axe, limits and log flags are exchanged to match the screen
    // directions.
    if ((xAxe && xAxe->direction() == SgAxe::VERTICAL) ||
        (!xAxe && yAxe && yAxe->direction() == SgAxe::HORIZONTAL)) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(logX, logY);
    }
    // Extends the longer side evenly on both ends so that a unit measures the same both ways. For
    // 200 by 100 pixels g is 0.5, x runs from -0.5 to 1.5, and a unit takes 100 pixels in each
    // direction; the square from 0 to 1 stays centred.
    if (!xAxe && !yAxe && isotropic) {
        const double w = t->deviceWidth(), h = t->deviceHeight();
        if (h > 0 && w > 0 && h < w) {
            const double g = (w / h - 1) * 0.5;
            x1 = -g;
            x2 = 1 + g;
        } else if (h > 0 && w > 0 && w < h) {
            const double g = (h / w - 1) * 0.5;
            y1 = -g;
            y2 = 1 + g;
        }
    }
    t->setWorldWindow(x1, x2, y1, y2, logX, logY);
}

// Gives t the device rectangle and clip of the area and a world window from the entry's axes.
// Drawing asks for the limit guideline as well; the hit tests and processEvent do without it.
void SgPlotArea::setupEntryTransformation(SgTransformation *t, const Entry &e, bool isotropic,
                                          bool withLimit) const
{
    SgTransformation *own = const_cast<SgPlotArea *>(this)->transformation();
    t->copyDeviceRect(*own);
    t->setClip(own->clip());
    updateTransformationFromAxes(e.xAxe, e.yAxe, t, isotropic);
    if (withLimit && limitGuideline())
        t->setLimitGuideline(limitGuideline(), limitGuideline()->pixelPos());
}

void SgPlotArea::updateTransformation(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPlotArea::updateTransformation");
    SgArea::updateTransformation(painter);
    // A new device rectangle scales every picture again.
    for (const Entry &e : m_entries) {
        // The class test must come before the cast. Just the entries that take part in tip queries
        // are looked at.
        if (e.inTipQuery && e.object && e.object->inherits("SgImage"))
            static_cast<SgImage *>(e.object)->removeImageFromCache();
    }
}

// Returns the height, in the world units currently on the painter, at which the limit guideline
// cuts the area, or 1 without a guideline. The transformation must already be pushed, because
// fromPixels converts through it.
double SgPlotArea::topOfLimit(SgPainter *painter) const
{
    CALL_STACK_SCOPE("SgPlotArea::topOfLimit");
    if (!limitGuideline())
        return 1;
    double x = 0, y = 1;
    painter->fromPixels(0, limitGuideline()->pixelPos(), &x, &y);
    return y;
}

// Drawing ---------------------------------------------------------------------------------------

void SgPlotArea::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPlotArea::draw");
    if (!painter || !visible())
        return;
    SgTransformation *t = transformation();
    painter->setStyle(style());
    t->setWorldWindow(0, 1, 0, 1);
    painter->pushTransformation(t);
    const double top = topOfLimit(painter);
    painter->fillRect(0, 1, 0, top);
    if (m_isometric) {
        // The previous widening is undone first, so each draw measures the axes from their proper
        // limits; otherwise repeated draws would start from ranges already widened.
        restoreIsometry();
        adjustIsometry();
    }
    drawObjects(painter);
    // The style is set again because drawing the objects may have left the painter with another
    // one, or with none.
    painter->setStyle(style());
    if (clipBorder()) {
        painter->drawRect(0, 1, 0, top);
    } else {
        // The border follows the very edge of the area, where a clip could cut off part of the
        // line; clipping is therefore suspended for this one rectangle.
        SgClipRecord none;
        none.mode = SgClipRecord::NoClip;
        painter->pushClip(&none);
        painter->drawRect(0, 1, 0, top);
        painter->popClip();
    }
    painter->popTransformation();
}

void SgPlotArea::drawObjects(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPlotArea::drawObjects");
    std::unique_ptr<SgTransformation> current;
    const Entry *key = nullptr;
    // A level change during a draw would move entries: walk a copy of the order.
    const std::vector<Entry> entries(m_entries.begin(), m_entries.end());
    // Neighbouring polygons under one transformation draw as runs (a map's shapes: one Qt set-up
    // for thousands of polygons alike in look), in order and with the pixels of one at a time.
    QList<SgSeries *> polygons;
    // Has to run before the transformation is popped or another object is drawn. Otherwise the
    // collected polygons would appear under the wrong axes or on top of objects meant to cover
    // them.
    const auto flush = [&] {
        if (!polygons.isEmpty())
            SgPolygon::drawAll(painter, polygons);
        polygons.clear();
    };
    for (const Entry &e : entries) {
        // Neighbours with the same axes and isotropic flag share one transformation. If two
        // entries on one axe are followed by one on another, two are set up instead of three. The
        // key points into the copied vector, which does not change during the loop.
        if (!key || e.xAxe != key->xAxe || e.yAxe != key->yAxe || e.isotropic != key->isotropic) {
            flush();
            if (current)
                painter->popTransformation();
            current = std::make_unique<SgTransformation>();
            setupEntryTransformation(current.get(), e, e.isotropic, true);
            painter->pushTransformation(current.get());
            key = &e;
        }
        // Compares the exact class, so an object of a class derived from SgPolygon goes through
        // its own draw.
        if (e.object && typeid(*e.object) == typeid(SgPolygon)) {
            polygons.append(static_cast<SgPolygon *>(e.object));
            continue;
        }
        flush();
        e.object->draw(painter);
    }
    flush();
    if (current)
        painter->popTransformation();
}

// Isometry ----------------------------------------------------------------------------------------

void SgPlotArea::setIsometricAxes(bool on)
{
    CALL_STACK_SCOPE("SgPlotArea::setIsometricAxes");
    if (on == m_isometric)
        return;
    m_isometric = on;
    setChanged(CH_ISOMETRIC);
    // Switching off puts the original limits back at once; switching on takes effect at the next
    // draw, when the pixel sizes are known.
    if (!on)
        restoreIsometry();
}

bool SgPlotArea::isometricAxes() const
{
    CALL_STACK_SCOPE("SgPlotArea::isometricAxes");
    return m_isometric;
}

// Compares world units per pixel on the x axe and on the first y axe and widens the finer one
// evenly on both sides. With 0 to 10 on both, over 200 and 100 pixels, the scales are 0.05 and
// 0.1, h is 5, and the x axe becomes -5 to 15, which is also 0.1 per pixel.
void SgPlotArea::adjustIsometry()
{
    CALL_STACK_SCOPE("SgPlotArea::adjustIsometry");
    if (!m_xAxe || m_axes.empty())
        return;
    SgAxe *other = m_axes.front();
    // On a logarithmic axe the length of a unit varies along the axe, so no single scale could be
    // matched.
    if (m_xAxe->log() || other->log())
        return;
    SgTransformation *t = transformation();
    const bool xHorizontal = m_xAxe->direction() == SgAxe::HORIZONTAL;
    const int xPixels = xHorizontal ? t->deviceWidth() : t->deviceHeight();
    const int otherPixels = xHorizontal ? t->deviceHeight() : t->deviceWidth();
    if (xPixels <= 0 || otherPixels <= 0)
        return;
    double xMin = 0, xMax = 0, oMin = 0, oMax = 0;
    m_xAxe->limits(&xMin, &xMax);
    other->limits(&oMin, &oMax);
    const double ex = std::abs(xMax - xMin) / xPixels;
    const double ey = std::abs(oMax - oMin) / otherPixels;
    if (std::abs(ex - ey) < 1e-6)
        return;
    SgAxe *axe;
    double lo, hi, h;
    if (ex < ey) {
        axe = m_xAxe;
        lo = xMin;
        hi = xMax;
        h = (ey * xPixels - std::abs(xMax - xMin)) / 2;
    } else {
        axe = other;
        lo = oMin;
        hi = oMax;
        h = (ex * otherPixels - std::abs(oMax - oMin)) / 2;
    }
    if (!std::isfinite(h))
        return;
    // On a reversed axe the sign of h has to turn for the range to grow: 10 to 0 with h of 5
    // becomes 15 to -5.
    if (lo > hi)
        h = -h;
    // Read before setLimits, so that the mode saved is the one the axe had before the widening.
    const bool wasAuto = axe->autoMode();
    axe->setLimits(lo - h, hi + h);
    // Adjusted and observed only after the widening, so that only the user's changes count.
    m_adjustedAxe = axe;
    m_savedMin = lo;
    m_savedMax = hi;
    m_savedAuto = wasAuto;
    m_limitsTouched = false;
    observe(axe, EV_LIMITS);
}

// Undoes the widening made by adjustIsometry. If the limits were changed in the meantime, the
// newer ones stay and the saved ones are forgotten.
void SgPlotArea::restoreIsometry()
{
    CALL_STACK_SCOPE("SgPlotArea::restoreIsometry");
    if (!m_adjustedAxe)
        return;
    SgAxe *axe = m_adjustedAxe;
    // The pointer is cleared and the watch ended before the limits are set, so that the restoring
    // itself is not taken for an outside change.
    m_adjustedAxe = nullptr;
    stopObserving(axe, EV_LIMITS);
    if (m_limitsTouched) {
        m_limitsTouched = false;
        return;
    }
    if (m_savedAuto)
        axe->setAutoMode(true);
    else
        axe->setLimits(m_savedMin, m_savedMax);
}

// Events and hit tests ------------------------------------------------------------------------------

bool SgPlotArea::processEvent(int x, int y, double *xValue, std::vector<double> *yValues, SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPlotArea::processEvent");
    if (!painter || !transformation()->containsDevice(x, y))
        return false;
    for (SgAxe *axe : m_axes) {
        Entry e;
        e.xAxe = m_xAxe;
        e.yAxe = axe;
        SgTransformation t;
        setupEntryTransformation(&t, e, false, false);
        painter->pushQueryTransformation(&t);
        double a = 0, b = 0;
        painter->fromPixels(x, y, &a, &b);
        painter->popQueryTransformation();
        // The conversion returns screen directions; with a vertical x axe the two are exchanged so
        // that a is again the x axe's value.
        if (m_xAxe && m_xAxe->direction() == SgAxe::VERTICAL)
            std::swap(a, b);
        if (xValue)
            *xValue = a;
        if (yValues)
            yValues->push_back(b);
    }
    return true;
}

// The array needs room for one more value than there are y axes: x goes to position 0 and axe i to
// position i + 1. With two axes, three positions are written.
bool SgPlotArea::processEvent(int x, int y, double *values, SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPlotArea::processEvent");
    std::vector<double> ys;
    double xv = 0;
    if (!processEvent(x, y, &xv, &ys, painter))
        return false;
    if (values) {
        values[0] = xv;
        for (size_t i = 0; i < ys.size(); ++i)
            values[i + 1] = ys[i];
    }
    return true;
}

SgTransformation *SgPlotArea::setUpWalkSlot(size_t slot, const Entry &e)
{
    // The first walk, or an input changed: no call-stack scope either (under the walk's caller's).
    if (m_walkSlots.size() <= slot) {
        m_walkSlots.resize(slot + 1);
        m_walkSlots[slot].t = std::make_unique<SgTransformation>();
    }
    WalkSlot &s = m_walkSlots[slot];
    setupEntryTransformation(s.t.get(), e, false, false);
    // Read after the set-up, so that a change its reads set off is not taken as seen.
    s.xAxe = e.xAxe;
    s.yAxe = e.yAxe;
    s.xStamp = e.xAxe ? e.xAxe->windowStamp() : 0;
    s.yStamp = e.yAxe ? e.yAxe->windowStamp() : 0;
    s.areaRevision = transformation()->revision();
    // The revision of the slot's own transformation is kept too, so that a later change made
    // directly to it also invalidates the slot.
    s.revision = s.t->revision();
    s.valid = true;
    return s.t.get();
}

[[gnu::always_inline]] inline SgTransformation *SgPlotArea::walkSlot(size_t slot, const Entry &e,
                                                                     const SgTransformation *area)
{
    // Per axes pair at every event, in line in the walk: the kept set-up when nothing moved.
    // The stamps bring the axes' limits up to date, as the set-up would.
    const unsigned long long xStamp = e.xAxe ? e.xAxe->windowStamp() : 0;
    const unsigned long long yStamp = e.yAxe ? e.yAxe->windowStamp() : 0;
    // A slot is reused if the axes, their stamps, the area's revision and its own revision all
    // match those stored; a difference in one of them leads to a new set-up.
    if (slot < m_walkSlots.size()) {
        const WalkSlot &s = m_walkSlots[slot];
        if (s.valid && s.xAxe == e.xAxe && s.yAxe == e.yAxe && s.xStamp == xStamp && s.yStamp == yStamp
            && s.areaRevision == area->revision() && s.revision == s.t->revision())
            return s.t.get();
    }
    return setUpWalkSlot(slot, e);
}

// Goes through the visible entries from the topmost down and returns the first that passes test,
// or null. The transformation for the entry's axes is on the painter while test runs. With own
// null the kept slots are used; otherwise own is set up afresh for each change of axes.
template<class Test>
[[gnu::always_inline]] inline const SgPlotArea::Entry *
SgPlotArea::walkEntries(SgPainter *painter, SgTransformation *own, SgTransformation *area, Test test)
{
    // Run per event under findSeriesAt's or findObjectsAt's scope: none of its own.
    bool pushed = false;
    size_t slot = 0;
    const Entry *key = nullptr;
    const Entry *found = nullptr;
    for (auto it = m_entries.rbegin(); it != m_entries.rend() && !found; ++it) {
        const Entry &e = *it;
        if (!e.object->visible())
            continue;
        // The isotropic flag is not compared as it is in drawObjects, because these set-ups pass
        // false for it in every case.
        if (!key || e.xAxe != key->xAxe || e.yAxe != key->yAxe) {
            if (pushed)
                painter->popQueryTransformation();
            SgTransformation *current = own;
            if (!own)
                current = walkSlot(slot++, e, area);
            else
                setupEntryTransformation(current, e, false, false);
            painter->pushQueryTransformation(current);
            pushed = true;
            key = &e;
        }
        if (test(e))
            found = &e;
    }
    // Each change of axes popped the one before it, so at most one transformation remains to be
    // removed here.
    if (pushed)
        painter->popQueryTransformation();
    return found;
}

// Chooses between the kept transformations and a local one. A test may itself lead to another
// walk, and that inner walk must not set up the slots again while the outer one still has one of
// them on the painter.
template<class Test>
const SgPlotArea::Entry *SgPlotArea::walkFromTop(SgPainter *painter, SgTransformation *area, Test test)
{
    if (m_walking) {
        // A walk inside a walk: a transformation of its own, the kept ones being in use.
        SgTransformation own;
        return walkEntries(painter, &own, area, test);
    }
    m_walking = true;
    const Entry *found = walkEntries(painter, nullptr, area, test);
    m_walking = false;
    return found;
}

// Returns the topmost visible series hit at a device position, or null. The details of the hit are
// filled in by hitTest, and yAxe is written just when a series is found.
SgSeries *SgPlotArea::findSeriesAt(SgPainter *painter, int x, int y, int tolerance, bool searchLine, int *index,
                                   std::vector<int> *indices, bool *onMark, SgAxe **yAxe, bool forceMarks)
{
    CALL_STACK_SCOPE("SgPlotArea::findSeriesAt");
    SgTransformation *area = transformation();
    if (!painter || !area->containsDevice(x, y))
        return nullptr;
    const Entry *found = walkFromTop(painter, area, [&](const Entry &e) {
        // The series flag is checked before the cast, since an entry marked for the series hit
        // test could hold another kind of object.
        return e.inSeriesHitTest && e.series &&
               static_cast<SgSeries *>(e.object)->hitTest(painter, x, y, tolerance, searchLine, index, indices,
                                                          onMark, forceMarks);
    });
    if (!found)
        return nullptr;
    if (yAxe)
        *yAxe = found->yAxe;
    return static_cast<SgSeries *>(found->object);
}

// Returns the topmost object whose tipQuery accepts the position, looking just at entries added
// for tip queries; cells is filled by that query.
SgObject *SgPlotArea::findObjectsAt(SgPainter *painter, int x, int y, std::vector<int> *cells)
{
    CALL_STACK_SCOPE("SgPlotArea::findObjectsAt");
    SgTransformation *area = transformation();
    if (!painter || !area->containsDevice(x, y))
        return nullptr;
    const Entry *found = walkFromTop(painter, area, [&](const Entry &e) {
        return e.inTipQuery && e.object->tipQuery(painter, x, y, cells);
    });
    return found ? found->object : nullptr;
}

// Changes -----------------------------------------------------------------------------------------

void SgPlotArea::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgPlotArea::writeChanges");
    SgArea::writeChanges(out);
    if (changeBits() & CH_ISOMETRIC)
        out << scriptName() << ":setIsometricAxes(" << luaBool(m_isometric) << ")\n";
    for (const Entry &e : m_entries)
        e.object->writeChanges(out);
    if (m_xRegularAxe)
        m_xRegularAxe->writeChanges(out);
    if (m_yRegularAxe)
        m_yRegularAxe->writeChanges(out);
}

// Covers the same objects and regular axes as writeChanges, so what was written there can be reset
// as a whole.
void SgPlotArea::clearChanges()
{
    CALL_STACK_SCOPE("SgPlotArea::clearChanges");
    SgArea::clearChanges();
    for (const Entry &e : m_entries)
        e.object->clearChanges();
    if (m_xRegularAxe)
        m_xRegularAxe->clearChanges();
    if (m_yRegularAxe)
        m_yRegularAxe->clearChanges();
}
