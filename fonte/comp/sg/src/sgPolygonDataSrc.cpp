/*
 * Stores a polygon's vertices as two parallel coordinate lists, with the start indices of the
 * rings after the first, and serves them by index. The lists stay equally long, and the starts
 * stay strictly ascending and between 1 and count() - 1; the methods that change vertices preserve
 * both rules. Those methods finish with dataChanged(), which marks the cached limits stale and
 * tells the observers, while domain() and range() recompute the limits on demand. The source
 * offers no z values and ignores any choice of a partial domain.
 */
#include "sgPolygonDataSrc.h"

#include "callStack.h"

#include <algorithm>

SgPolygonDataSrc::SgPolygonDataSrc(const std::string &name, const std::vector<double> &xValues,
                                   const std::string &unitX, const std::vector<double> &yValues,
                                   const std::string &unitY)
    : m_name(name), m_unitX(unitX), m_unitY(unitY)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::SgPolygonDataSrc");
    // Lists of unequal length give the common part only.
    const size_t n = std::min(xValues.size(), yValues.size());
    m_x.assign(xValues.begin(), xValues.begin() + std::ptrdiff_t(n));
    m_y.assign(yValues.begin(), yValues.begin() + std::ptrdiff_t(n));
}

SgPolygonDataSrc::~SgPolygonDataSrc() = default;

std::string SgPolygonDataSrc::name() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::name");
    return m_name;
}

const char *SgPolygonDataSrc::className() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::className");
    return "SgPolygonDataSrc";
}

std::string SgPolygonDataSrc::unitX() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::unitX");
    return m_unitX;
}

std::string SgPolygonDataSrc::unitY() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::unitY");
    return m_unitY;
}

// Refreshes the cache for both axes at once, which is why domain() and range() can share one dirty
// flag. Without vertices all four limits become 0.
void SgPolygonDataSrc::updateLimits() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::updateLimits");
    m_limitsDirty = false;
    if (m_x.empty()) {
        m_xMin = m_xMax = m_yMin = m_yMax = 0;
        return;
    }
    const auto xs = std::minmax_element(m_x.begin(), m_x.end());
    const auto ys = std::minmax_element(m_y.begin(), m_y.end());
    m_xMin = *xs.first;
    m_xMax = *xs.second;
    m_yMin = *ys.first;
    m_yMax = *ys.second;
}

// Either pointer may be null. The limits are written even for an empty polygon, as 0 and 0, and
// only the false result tells that case apart.
bool SgPolygonDataSrc::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::domain");
    if (m_limitsDirty)
        updateLimits();
    if (min)
        *min = m_xMin;
    if (max)
        *max = m_xMax;
    return !m_x.empty();
}

bool SgPolygonDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::range");
    if (m_limitsDirty)
        updateLimits();
    if (min)
        *min = m_yMin;
    if (max)
        *max = m_yMax;
    return !m_y.empty();
}

// An outline runs back and forth in x, so readers cannot count on ascending values.
bool SgPolygonDataSrc::sorted() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::sorted");
    return false;
}

// Both overloads leave the state alone; currentDomainLimits() reports the full vertex range
// regardless.
void SgPolygonDataSrc::setCurrentDomain()
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::setCurrentDomain");
}

void SgPolygonDataSrc::setCurrentDomain(double, double)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::setCurrentDomain");
}

// For an empty polygon last becomes -1 and the result is false.
bool SgPolygonDataSrc::currentDomainLimits(int *first, int *last) const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::currentDomainLimits");
    if (first)
        *first = 0;
    if (last)
        *last = count() - 1;
    return count() > 0;
}

// With an index out of range the outputs keep what the caller had in them.
bool SgPolygonDataSrc::values(int i, double *x, double *y) const
{
    if (i < 0 || i >= count())
        return false;
    if (x)
        *x = m_x[size_t(i)];
    if (y)
        *y = m_y[size_t(i)];
    return true;
}

bool SgPolygonDataSrc::sendsDataEvents() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::sendsDataEvents");
    return true;
}

// The flag is set before the observers are told: one that asks for the limits during the
// notification would otherwise get the old ones.
void SgPolygonDataSrc::dataChanged()
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::dataChanged");
    m_limitsDirty = true;
    notifyObservers(EV_DATA, nullptr);
}

bool SgPolygonDataSrc::enabled() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::enabled");
    return m_enabled;
}

void SgPolygonDataSrc::setEnabled(bool on)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::setEnabled");
    m_enabled = on;
}

bool SgPolygonDataSrc::hasZ() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::hasZ");
    return false;
}

std::string SgPolygonDataSrc::unitZ() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::unitZ");
    return std::string();
}

bool SgPolygonDataSrc::zRange(double *, double *) const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::zRange");
    return false;
}

bool SgPolygonDataSrc::zValue(int, double *) const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::zValue");
    return false;
}

// Announces a range reset instead of a data change, and leaves the cached limits as they are.
void SgPolygonDataSrc::sourceChanged()
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::sourceChanged");
    notifyObservers(EV_RANGE_RESET, nullptr);
}

bool SgPolygonDataSrc::movePoint(int i, double dx, double dy)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::movePoint");
    if (i < 0 || i >= count())
        return false;
    m_x[size_t(i)] += dx;
    m_y[size_t(i)] += dy;
    dataChanged();
    return true;
}

bool SgPolygonDataSrc::removePoint(int i)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::removePoint");
    // Two vertices are the least that removal leaves behind.
    if (count() <= 2 || i < 0 || i >= count())
        return false;
    m_x.erase(m_x.begin() + i);
    m_y.erase(m_y.begin() + i);
    // The later rings begin one vertex earlier; a ring left without a vertex is gone.
    std::vector<int> starts;
    for (int start : m_ringStarts) {
        // Removing vertex 3 from starts {3, 5} gives {3, 4}: the ring at 3 now begins with its
        // former second vertex. With {3, 4} both become 3 and the second is dropped, because that
        // ring had only the removed vertex. A start that falls to 0 or reaches the new count goes
        // the same way.
        start -= start > i ? 1 : 0;
        if (start > 0 && start < count() && (starts.empty() || starts.back() < start))
            starts.push_back(start);
    }
    m_ringStarts.swap(starts);
    dataChanged();
    return true;
}

bool SgPolygonDataSrc::translate(double dx, double dy)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::translate");
    for (double &x : m_x)
        x += dx;
    for (double &y : m_y)
        y += dy;
    dataChanged();
    return true;
}

// An index equal to count() appends to the last ring. With starts {3}, inserting at 3 moves the
// start to 4, so the new vertex ends the first ring.
bool SgPolygonDataSrc::insertPoint(int i, double x, double y)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::insertPoint");
    if (i < 0 || i > count())
        return false;
    m_x.insert(m_x.begin() + i, x);
    m_y.insert(m_y.begin() + i, y);
    // The new vertex joins the ring of the vertex before it (the first ring at 0).
    for (int &start : m_ringStarts)
        start += start >= i ? 1 : 0;
    dataChanged();
    return true;
}

// Extends the last ring; the starts need no change because the count only grows.
bool SgPolygonDataSrc::addPoint(double x, double y)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::addPoint");
    m_x.push_back(x);
    m_y.push_back(y);
    dataChanged();
    return true;
}

// Drops any earlier ring starts, leaving a single ring.
void SgPolygonDataSrc::setValues(const std::vector<double> &xValues, const std::vector<double> &yValues)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::setValues");
    setValues(xValues, yValues, {});
}

void SgPolygonDataSrc::setValues(const std::vector<double> &xValues, const std::vector<double> &yValues,
                                 const std::vector<int> &ringStarts)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::setValues");
    // The longer list is cut to the length of the shorter, as in the constructor.
    const size_t n = std::min(xValues.size(), yValues.size());
    m_x.assign(xValues.begin(), xValues.begin() + std::ptrdiff_t(n));
    m_y.assign(yValues.begin(), yValues.begin() + std::ptrdiff_t(n));
    // Starts out of order or out of the vertices mark no ring.
    m_ringStarts.clear();
    // The starts are checked against the new vertex count, so the coordinates have to be assigned
    // first. With 8 vertices, {4, 2, 9, 4, 6} keeps {4, 6}: 2 and the second 4 do not ascend, and
    // 9 is past the end.
    for (const int start : ringStarts) {
        if (start > 0 && start < count() && (m_ringStarts.empty() || m_ringStarts.back() < start))
            m_ringStarts.push_back(start);
    }
    dataChanged();
}

// The ring number is the count of starts at or below i, found by binary search, which needs the
// ascending order. With starts {4, 7}, vertex 3 is in ring 0, vertex 4 in ring 1 and vertex 8 in
// ring 2.
int SgPolygonDataSrc::ringOf(int i) const
{
    return int(std::upper_bound(m_ringStarts.begin(), m_ringStarts.end(), i) - m_ringStarts.begin());
}

bool SgPolygonDataSrc::isOpen() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::isOpen");
    return m_open;
}

// Stores the flag alone; the limits do not depend on it and no observer is notified.
void SgPolygonDataSrc::setOpen(bool on)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::setOpen");
    m_open = on;
}

bool SgPolygonDataSrc::secondFlag() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::secondFlag");
    return m_secondFlag;
}

void SgPolygonDataSrc::setSecondFlag(bool on)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::setSecondFlag");
    m_secondFlag = on;
}

// True even with no vertices; emptiness shows in the results of domain() and
// currentDomainLimits().
bool SgPolygonDataSrc::hasData() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::hasData");
    return true;
}

bool SgPolygonDataSrc::limitsDirty() const
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::limitsDirty");
    return m_limitsDirty;
}

// Setting it makes the next domain() or range() recompute, without the notification that
// dataChanged() sends.
void SgPolygonDataSrc::setLimitsDirty(bool on)
{
    CALL_STACK_SCOPE("SgPolygonDataSrc::setLimitsDirty");
    m_limitsDirty = on;
}
