/*
 * Groups the areas an overlay draws and keeps them on one common level of the graphic. It watches
 * the areas and up to two axes, so that a destroyed one is forgotten and an area moved to another
 * level leaves the overlay. m_areas holds the current members, while m_observed also keeps those
 * that left but are still being watched. The overlay does not delete its areas.
 */
#include "pdmvDisplayOverlay.h"

#include "callStack.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "sgArea.h"
#include "sgGraphic.h"

PdmvDisplayOverlay::PdmvDisplayOverlay(PdmvDisplay *display, SgObserver *firstAxis, SgObserver *secondAxis,
                                       bool bufferFlag)
    : m_display(display),
      m_graphic(display && display->host() ? display->host()->graphic() : nullptr),
      m_firstAxis(firstAxis),
      m_secondAxis(secondAxis),
      m_bufferFlag(bufferFlag)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::PdmvDisplayOverlay");
    if (m_firstAxis)
        observe(m_firstAxis, EV_LIMITS);
    if (m_secondAxis)
        observe(m_secondAxis, EV_LIMITS);
}

PdmvDisplayOverlay::~PdmvDisplayOverlay()
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::~PdmvDisplayOverlay");
    if (m_firstAxis)
        stopObserving(m_firstAxis, EV_LIMITS);
    if (m_secondAxis)
        stopObserving(m_secondAxis, EV_LIMITS);
    for (SgArea *area : m_observed)
        stopObserving(area, EV_LEVEL);
    m_areas.clear();
}

// An area whose level was changed from outside stops being a member: in an overlay at level 101,
// an area moved to 50 is dropped, but one set to 101 stays. It remains in m_observed, so the
// destructor can still stop watching it. Axis limit events end at the first test.
void PdmvDisplayOverlay::observedEvent(SgObserver *subject, int kind, void *)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::observedEvent");
    if (kind != EV_LEVEL)
        return;
    for (int i = 0; i < m_areas.size(); ++i) {
        if (static_cast<SgObserver *>(m_areas.at(i)) == subject) {
            if (m_areas.at(i)->level() != m_level)
                m_areas.removeAt(i);
            return;
        }
    }
}

// Clears every pointer to the dying object, so the destructor does not call stopObserving() on it.
// The lists are walked backwards so that a removal does not shift entries still to be checked.
void PdmvDisplayOverlay::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::observedDestroyed");
    if (subject == m_firstAxis)
        m_firstAxis = nullptr;
    if (subject == m_secondAxis)
        m_secondAxis = nullptr;
    for (int i = m_observed.size() - 1; i >= 0; --i) {
        if (static_cast<SgObserver *>(m_observed.at(i)) == subject)
            m_observed.removeAt(i);
    }
    for (int i = m_areas.size() - 1; i >= 0; --i) {
        if (static_cast<SgObserver *>(m_areas.at(i)) == subject)
            m_areas.removeAt(i);
    }
}

// Takes a null area without effect. When there is no graphic the area is still tracked, just not
// added to one.
SgArea *PdmvDisplayOverlay::addArea(SgArea *area)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::addArea");
    if (!area)
        return area;
    // Set before observing starts, so this change does not come back as a level event.
    area->setLevel(m_level);
    m_areas.append(area);
    if (!m_observed.contains(area))
        m_observed.append(area);
    observe(area, EV_LEVEL);
    area->setGraphic(m_graphic);
    if (m_graphic)
        m_graphic->addArea(area);
    return area;
}

// Undoes addArea() but leaves the area alive; deleting it is up to its owner.
void PdmvDisplayOverlay::removeArea(SgArea *area)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::removeArea");
    if (!area)
        return;
    m_areas.removeAll(area);
    m_observed.removeAll(area);
    stopObserving(area, EV_LEVEL);
    if (m_graphic)
        m_graphic->removeArea(area);
}

void PdmvDisplayOverlay::setLevel(int level)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::setLevel");
    // Stored before the areas change, so the events they raise match m_level and keep them as
    // members.
    m_level = level;
    // A copy: an area's level event must not drop it while the list is walked.
    const QList<SgArea *> areas = m_areas;
    for (SgArea *area : areas)
        area->setLevel(level);
}

void PdmvDisplayOverlay::setVisible(bool visible)
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::setVisible");
    m_visible = visible;
    for (SgArea *area : m_areas)
        area->setVisible(visible);
}

// Returns the first match in the order of adding, or null; areas that moved to another level are
// no longer found.
SgArea *PdmvDisplayOverlay::findArea(const std::string &name) const
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::findArea");
    for (SgArea *area : m_areas) {
        if (area->name() == name)
            return area;
    }
    return nullptr;
}

void PdmvDisplayOverlay::refresh()
{
    CALL_STACK_SCOPE("PdmvDisplayOverlay::refresh");
    if (m_display && m_display->host())
        m_display->host()->overlayUpdated(this);
}
