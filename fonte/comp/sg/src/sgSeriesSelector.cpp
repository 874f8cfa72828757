/*
 * Draws marks on the selected points of a series, or on all its visible points. The selection is a
 * list of item indices plus a whole-series flag, and draw limits both to the items in the visible
 * window. The series is observed, not owned: once it is destroyed the pointer is cleared and draw
 * does nothing.
 */
#include "sgSeriesSelector.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"

#include <algorithm>

SgSeriesSelector::SgSeriesSelector(const std::string &name, SgSeries *series)
    : SgObject(name, true, 0),
      m_markStyle(new SgMarkStyle(MS_SQUARE | MS_SOLID_SQUARE, 3.0, MM,
                                  new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM),
                                  new SgBrush(FS_SOLID, SgColor::white), nullptr)),
      m_series(series)
{
    CALL_STACK_SCOPE("SgSeriesSelector::SgSeriesSelector");
    // The starting level is not to be recorded as a change; the earlier ignore state is put back
    // afterwards.
    const bool ignoring = ignoresChanges();
    setIgnoreChanges(true);
    setLevel(99999);
    setIgnoreChanges(ignoring);
    // Only for the destruction link.
    if (series)
        observe(series, EV_LEVEL);
}

SgSeriesSelector::~SgSeriesSelector()
{
    CALL_STACK_SCOPE("SgSeriesSelector::~SgSeriesSelector");
    delete m_markStyle;
}

const char *SgSeriesSelector::className() const
{
    CALL_STACK_SCOPE("SgSeriesSelector::className");
    return "SgSeriesSelector";
}

bool SgSeriesSelector::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgSeriesSelector::inherits");
    return sameClassName(name, "SgSeriesSelector") || sgObjectInherits(name);
}

SgStyle *SgSeriesSelector::style()
{
    CALL_STACK_SCOPE("SgSeriesSelector::style");
    return m_markStyle;
}

SgMarkStyle *SgSeriesSelector::markStyle() const
{
    CALL_STACK_SCOPE("SgSeriesSelector::markStyle");
    return m_markStyle;
}

void SgSeriesSelector::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgSeriesSelector::observedDestroyed");
    // Only addresses are compared, since the subject is being destroyed. The cast gives the
    // series' observer address, which may differ from the address of the series itself.
    if (subject == static_cast<SgObserver *>(m_series))
        m_series = nullptr;
}

void SgSeriesSelector::addPoint(int index)
{
    CALL_STACK_SCOPE("SgSeriesSelector::addPoint");
    // A point is listed once, so it isn't marked twice; in XOR mode a second mark would wipe out
    // the first.
    if (std::find(m_points.begin(), m_points.end(), index) == m_points.end())
        m_points.push_back(index);
    // Picking a point ends whole-series selection. removePoint and clearPointList leave the flag
    // alone, so emptying the list does not select the whole series.
    m_selectWholeSeries = false;
}

void SgSeriesSelector::removePoint(int index)
{
    CALL_STACK_SCOPE("SgSeriesSelector::removePoint");
    m_points.remove(index);
}

void SgSeriesSelector::clearPointList()
{
    CALL_STACK_SCOPE("SgSeriesSelector::clearPointList");
    m_points.clear();
}

SgSeries *SgSeriesSelector::series() const
{
    CALL_STACK_SCOPE("SgSeriesSelector::series");
    return m_series;
}

const std::list<int> &SgSeriesSelector::pointList() const
{
    CALL_STACK_SCOPE("SgSeriesSelector::pointList");
    return m_points;
}

bool SgSeriesSelector::xorMode() const
{
    CALL_STACK_SCOPE("SgSeriesSelector::xorMode");
    return m_xorMode;
}

void SgSeriesSelector::setXorMode(bool on)
{
    CALL_STACK_SCOPE("SgSeriesSelector::setXorMode");
    m_xorMode = on;
}

void SgSeriesSelector::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgSeriesSelector::draw");
    if (!visible() || !painter || !m_series)
        return;
    // The indices belong to the raw points, so the interpolator's samples must not be used here.
    SgPointDataSrc *source = m_series->rawData();
    int first = 0, last = 0, step = 1;
    if (!source || !m_series->visibleItemRange(painter, source, false, &first, &last, &step))
        return;
    painter->setStyle(m_markStyle);
    if (m_xorMode)
        painter->setXorMode(true);
    const bool horizontal = m_series->direction() == 0;
    const int type = m_markStyle->type();
    const double size = m_markStyle->size();
    const int unit = m_markStyle->sizeUnit();
    // The walk may run downwards. For items 7 to 3, step is -1, while the list test below needs
    // low = 3 and high = 7.
    const int low = std::min(first, last), high = std::max(first, last);
    auto mark = [&](int i) {
        double x = 0, y = 0;
        if (!source->values(i, &x, &y))
            return;
        // The source gives position first and value second; a series that isn't horizontal has
        // them swapped on the page.
        if (horizontal)
            painter->drawMark(x, y, type, size, unit);
        else
            painter->drawMark(y, x, type, size, unit);
    };
    if (m_selectWholeSeries) {
        // The end test comes after the mark because last is included, and it works for either sign
        // of step.
        for (int i = first;; i += step) {
            mark(i);
            // A stopped script's source answers nothing more: the walk ends there.
            if (i == last || source->exhausted())
                break;
        }
    } else {
        for (int i : m_points)
            if (i >= low && i <= high)
                mark(i);
    }
    // XOR is switched off again so that later drawing with this painter isn't affected.
    if (m_xorMode)
        painter->setXorMode(false);
}
