#include "sgGraphic.h"

#include "callStack.h"
#include "platformSaveFile.h"
#include "luaEnv.h"
#include "sgArea.h"
#include "sgDrawBudget.h"
#include "sgGuideline.h"
#include "sgLuaEnv.h"
#include "sgPainter.h"
#include "sgPainterBuffer.h"
#include "sgPlotArea.h"
#include "sgReadOnly.h"
#include "sgLayerBuffer.h"
#include "sgBrush.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTaskManager.h"
#include "sgTransformation.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <climits>
#include <cstdlib>
#include <new>
#include <optional>
#include <cstring>
#include <functional>
#include <iterator>
#include <sstream>
#include <unordered_set>

SgGraphic::SgGraphic(const std::string &name, QWidget *widget)
    : m_painter(new SgPainter(widget)),
      m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM),
                          new SgBrush(FS_SOLID, SgColor(229, 226, 195)),
                          nullptr)),
      m_transformation(new SgTransformation()), m_name(name)
{
    CALL_STACK_SCOPE("SgGraphic::SgGraphic");
    m_left = new SgGuideline(this, 1, 0.0);
    m_right = new SgGuideline(this, 1, 1.0);
    m_bottom = new SgGuideline(this, 0, 0.0);
    m_top = new SgGuideline(this, 0, 1.0);
}

SgGraphic::~SgGraphic()
{
    CALL_STACK_SCOPE("SgGraphic::~SgGraphic");
    m_destroying = true;
    m_paintIndexValid = false;
    m_paintIndex.clear();
    m_paintLoose.clear();
    // The states of the runs stay open until the areas are gone, though an area's end frees the
    // last source that held one: each closes below, when what its script made for nobody may go.
    const auto states = m_luaEnv ? m_luaEnv->chain() : std::vector<std::shared_ptr<SgLuaEnv>>();
    // An area may free others of the list with itself (a plot area the objects it owns): those
    // leave the list as they go (detachArea), so that each is freed once.
    while (!m_areas.empty()) {
        SgArea *a = m_areas.front();
        m_areas.pop_front();
        m_areaAt.erase(a);
        stopObserving(a, EV_LEVEL);
        a->setGraphic(nullptr);
        delete a;
    }
    const std::list<SgGuideline *> guidelines = m_guidelines;
    m_guidelines.clear();
    m_guidelineAt.clear();
    m_levelLast.clear();
    m_listedLevel.clear();
    for (SgGuideline *g : guidelines) {
        g->clearGraphic();
        delete g;
    }
    // The areas are gone: what the state still holds is Lua's (see SgLuaEnv::close).
    if (m_luaEnv)
        m_luaEnv->close();
    m_luaEnv.reset();
    delete m_taskManager;
    delete m_style;
    delete m_transformation;
    delete m_painter;
}

void SgGraphic::insertArea(SgArea *area)
{
    // After the last one of its level or below (the list is in level order), searched from the
    // end: new areas mostly come last.
    auto it = m_areas.end();
    while (it != m_areas.begin() && (*std::prev(it))->level() > area->level())
        --it;
    AreaPlace &place = m_areaAt[area];
    place.at = m_areas.insert(it, area);
    place.placed = ++m_areasPlaced;
    // Laid out where the origin is now: one added between layouts follows the next scroll.
    area->m_originFollowed = m_originMoves;
    if (m_paintIndexValid && place.slot < 0 && !place.loose)
        makeLoose(area, place);
}

namespace {
// How far, in pixels, an area's columns counted from the canvas's edge may be from the paint
// index's and the index still find it.
constexpr std::int64_t kPaintSlack = 2;

// Whether an area's device columns x1 .. x2, the canvas's left edge at gx1, are where the index
// entry has them (a scroll truncates pixels, so a column counted from the edge may be one off).
template <class Entry>
bool sgPaintEntryHolds(const Entry &entry, int x1, int x2, int gx1)
{
    return std::abs(std::int64_t(x1) - gx1 - entry.x1) <= kPaintSlack
        && std::abs(std::int64_t(x2) - gx1 - entry.x2) <= kPaintSlack;
}
} // namespace

void SgGraphic::makeLoose(SgArea *area, AreaPlace &place)
{
    place.loose = true;
    m_paintLoose.push_back(area);
}

void SgGraphic::dropFromPaintIndex(AreaPlace &place)
{
    if (!m_paintIndexValid)
        return;
    if (place.slot >= 0 && size_t(place.slot) < m_paintIndex.size())
        m_paintIndex[size_t(place.slot)].area = nullptr;
    if (place.loose) {
        const auto it = std::find(m_paintLoose.begin(), m_paintLoose.end(), *place.at);
        if (it != m_paintLoose.end()) {
            *it = m_paintLoose.back();
            m_paintLoose.pop_back();
        }
    }
    place.slot = -1;
    place.loose = false;
}

void SgGraphic::setPaintIndexed(bool on)
{
    CALL_STACK_SCOPE("SgGraphic::setPaintIndexed");
    m_paintIndexed = on;
    m_paintIndexValid = false;
    m_paintIndex.clear();
    m_paintReach.clear();
    m_paintLoose.clear();
}

void SgGraphic::areaMoved(SgArea *area)
{
    // A layout follows every area at its end (followLayout).
    if (!m_paintIndexValid || m_layingOut)
        return;
    const auto found = m_areaAt.find(area);
    if (found == m_areaAt.end() || found->second.loose)
        return;
    AreaPlace &place = found->second;
    if (place.slot >= 0) {
        int x1 = 0, x2 = 0, gx1 = 0;
        area->transformation()->deviceRect(&x1, &x2, nullptr, nullptr);
        m_transformation->deviceRect(&gx1, nullptr, nullptr, nullptr);
        if (x1 > x2)
            std::swap(x1, x2);
        // Moved with the canvas, or only up or down: where the index has it.
        if (sgPaintEntryHolds(m_paintIndex[size_t(place.slot)], x1, x2, gx1))
            return;
    }
    makeLoose(area, place);
}

void SgGraphic::followLayout()
{
    CALL_STACK_SCOPE("SgGraphic::followLayout");
    if (!m_paintIndexValid)
        return;
    int gx1 = 0;
    m_transformation->deviceRect(&gx1, nullptr, nullptr, nullptr);
    for (const PaintEntry &entry : m_paintIndex) {
        if (!entry.area)
            continue;
        int x1 = 0, x2 = 0;
        entry.area->transformation()->deviceRect(&x1, &x2, nullptr, nullptr);
        if (x1 > x2)
            std::swap(x1, x2);
        if (sgPaintEntryHolds(entry, x1, x2, gx1))
            continue;
        const auto found = m_areaAt.find(entry.area);
        if (found != m_areaAt.end() && !found->second.loose)
            makeLoose(entry.area, found->second);
    }
}

void SgGraphic::buildPaintIndex()
{
    CALL_STACK_SCOPE("SgGraphic::buildPaintIndex");
    int gx1 = 0;
    m_transformation->deviceRect(&gx1, nullptr, nullptr, nullptr);
    struct Made
    {
        PaintEntry entry;
        AreaPlace *place;
    };
    std::vector<Made> made;
    made.reserve(m_areaAt.size());
    for (auto &[area, place] : m_areaAt) {
        int x1 = 0, x2 = 0;
        SgArea *a = *place.at;
        a->transformation()->deviceRect(&x1, &x2, nullptr, nullptr);
        // Mirrored rectangles too: by their leftmost and rightmost columns.
        if (x1 > x2)
            std::swap(x1, x2);
        made.push_back({{x1 - gx1, x2 - gx1, a}, &place});
    }
    std::sort(made.begin(), made.end(), [](const Made &a, const Made &b) { return a.entry.x1 < b.entry.x1; });
    m_paintIndex.resize(made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        m_paintIndex[i] = made[i].entry;
        made[i].place->slot = std::ptrdiff_t(i);
        made[i].place->loose = false;
    }
    m_paintLoose.clear();
    size_t leaves = 1;
    while (leaves < m_paintIndex.size())
        leaves *= 2;
    m_paintReach.assign(2 * leaves, INT_MIN);
    for (size_t i = 0; i < m_paintIndex.size(); ++i)
        m_paintReach[leaves + i] = m_paintIndex[i].x2;
    for (size_t node = leaves - 1; node >= 1; --node)
        m_paintReach[node] = std::max(m_paintReach[2 * node], m_paintReach[2 * node + 1]);
    m_paintIndexValid = true;
}

void SgGraphic::paintIndexFind(int x1, int x2, std::vector<SgArea *> *found)
{
    // Loose areas past a share of the index: made again, once.
    if (!m_paintIndexValid || m_paintLoose.size() > 64 + m_paintIndex.size() / 8)
        buildPaintIndex();
    int gx1 = 0;
    m_transformation->deviceRect(&gx1, nullptr, nullptr, nullptr);
    // The columns counted from the canvas's left edge, with the slack of the index's columns
    // (each area found is then tested where it is).
    const std::int64_t lo = std::int64_t(x1) - gx1 - kPaintSlack;
    const std::int64_t hi = std::int64_t(x2) - gx1 + kPaintSlack;
    const size_t end = size_t(std::upper_bound(m_paintIndex.begin(), m_paintIndex.end(), hi,
                                               [](std::int64_t x, const PaintEntry &e) { return x < e.x1; })
                              - m_paintIndex.begin());
    found->assign(m_paintLoose.begin(), m_paintLoose.end());
    const size_t leaves = m_paintReach.size() / 2;
    if (end == 0 || leaves == 0)
        return;
    // Down the tree, into the spans that begin before the right edge and reach past the left one.
    struct Span
    {
        size_t node, from, to;
    };
    std::vector<Span> spans{{1, 0, leaves}};
    while (!spans.empty()) {
        const Span span = spans.back();
        spans.pop_back();
        if (span.from >= end || m_paintReach[span.node] < lo)
            continue;
        if (span.node >= leaves) {
            if (SgArea *a = m_paintIndex[span.from].area)
                found->push_back(a);
            continue;
        }
        const size_t middle = (span.from + span.to) / 2;
        spans.push_back({2 * span.node + 1, middle, span.to});
        spans.push_back({2 * span.node, span.from, middle});
    }
}

void SgGraphic::keepInListOrder(std::vector<SgArea *> *areas, const std::function<bool(SgArea *)> &keep) const
{
    std::vector<std::pair<std::pair<int, std::uint64_t>, SgArea *>> kept;
    kept.reserve(areas->size());
    for (SgArea *a : *areas) {
        const auto place = m_areaAt.find(a);
        if (place != m_areaAt.end() && keep(a))
            kept.push_back({{a->level(), place->second.placed}, a});
    }
    // The list's order: by level, then as placed.
    std::sort(kept.begin(), kept.end());
    areas->clear();
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i == 0 || kept[i].second != kept[i - 1].second)
            areas->push_back(kept[i].second);
    }
}

void SgGraphic::paintCandidates(int first, int last, int w, int h, std::vector<SgArea *> *areas)
{
    CALL_STACK_SCOPE("SgGraphic::paintCandidates");
    paintIndexFind(0, w - 1, areas);
    keepInListOrder(areas, [first, last, w, h](SgArea *a) {
        const int level = a->level();
        if (level < first || level > last)
            return false;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        a->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        return x1 <= w - 1 && x2 >= 0 && y1 <= h - 1 && y2 >= 0;
    });
}

void SgGraphic::areasAcross(int x1, int x2, std::vector<SgArea *> *areas)
{
    CALL_STACK_SCOPE("SgGraphic::areasAcross");
    const auto meets = [x1, x2](SgArea *a) {
        int a1 = 0, a2 = 0;
        a->transformation()->deviceRect(&a1, &a2, nullptr, nullptr);
        return std::min(a1, a2) <= x2 && std::max(a1, a2) >= x1;
    };
    if (!m_paintIndexed) {
        areas->clear();
        for (SgArea *a : m_areas)
            if (meets(a))
                areas->push_back(a);
        return;
    }
    paintIndexFind(x1, x2, areas);
    keepInListOrder(areas, meets);
}

void SgGraphic::insertGuideline(SgGuideline *g)
{
    // After the last one of its level or below.
    const int level = g->level();
    const auto above = m_levelLast.upper_bound(level);
    const auto it = above == m_levelLast.begin() ? m_guidelines.begin() : std::next(std::prev(above)->second);
    const auto placed = m_guidelines.insert(it, g);
    m_guidelineAt[g] = placed;
    m_listedLevel[g] = level;
    m_levelLast[level] = placed;
}

void SgGraphic::relistLevels()
{
    m_levelLast.clear();
    for (auto it = m_guidelines.begin(); it != m_guidelines.end(); ++it) {
        const int level = (*it)->level();
        m_listedLevel[*it] = level;
        m_levelLast[level] = it;
    }
}

SgArea *SgGraphic::addArea(SgArea *area)
{
    CALL_STACK_SCOPE("SgGraphic::addArea");
    if (!area || m_areaAt.count(area))
        return area;
    insertArea(area);
    area->setGraphic(this);
    observe(area, EV_LEVEL);
    notifyObservers(EV_AREA_ADDED, area);
    return area;
}

void SgGraphic::removeArea(SgArea *area)
{
    CALL_STACK_SCOPE("SgGraphic::removeArea");
    const auto at = m_areaAt.find(area);
    if (at == m_areaAt.end())
        return;
    dropFromPaintIndex(at->second);
    m_areas.erase(at->second.at);
    m_areaAt.erase(at);
    stopObserving(area, EV_LEVEL);
    area->setGraphic(nullptr);
    notifyObservers(EV_AREA_REMOVED, area);
}

void SgGraphic::detachArea(SgArea *area)
{
    CALL_STACK_SCOPE("SgGraphic::detachArea");
    if (m_destroying) {
        // Freed by another area while the graphic frees its own: out of the list, unannounced.
        const auto at = m_areaAt.find(area);
        if (at != m_areaAt.end()) {
            m_areas.erase(at->second.at);
            m_areaAt.erase(at);
            stopObserving(area, EV_LEVEL);
        }
        return;
    }
    removeArea(area);
}

SgArea *SgGraphic::findArea(const std::string &name) const
{
    CALL_STACK_SCOPE("SgGraphic::findArea");
    for (SgArea *a : m_areas)
        if (a->name() == name)
            return a;
    return nullptr;
}

SgArea *SgGraphic::topAreaAt(int x, int y, bool visibleOnly) const
{
    const auto hit = [x, y, visibleOnly](SgArea *a) {
        return a->hasInteraction() && (!visibleOnly || a->visible()) && a->transformation()->containsDevice(x, y);
    };
    if (!m_paintIndexed) {
        for (auto it = m_areas.rbegin(); it != m_areas.rend(); ++it)
            if (hit(*it))
                return *it;
        return nullptr;
    }
    // The areas of the column, in the list's order, from the index: a hit test after a scroll
    // lays out those, not every area (the index is the graphic's cache, made as a paint makes it).
    std::vector<SgArea *> across;
    const_cast<SgGraphic *>(this)->areasAcross(x, x, &across);
    for (auto it = across.rbegin(); it != across.rend(); ++it)
        if (hit(*it))
            return *it;
    return nullptr;
}

SgArea *SgGraphic::areaAt(int x, int y) const
{
    CALL_STACK_SCOPE("SgGraphic::areaAt");
    return topAreaAt(x, y, false);
}

SgArea *SgGraphic::visibleAreaAt(int x, int y) const
{
    CALL_STACK_SCOPE("SgGraphic::visibleAreaAt");
    return topAreaAt(x, y, true);
}

void SgGraphic::observedEvent(SgObserver *subject, int kind, void *)
{
    CALL_STACK_SCOPE("SgGraphic::observedEvent");
    if (kind != EV_LEVEL)
        return;
    auto it = std::find_if(m_areas.begin(), m_areas.end(),
                           [subject](SgArea *a) { return static_cast<SgObserver *>(a) == subject; });
    if (it != m_areas.end())
        raiseArea(*it);
}

void SgGraphic::raiseArea(SgArea *area)
{
    CALL_STACK_SCOPE("SgGraphic::raiseArea");
    const auto at = m_areaAt.find(area);
    if (at == m_areaAt.end())
        return;
    m_areas.erase(at->second.at);
    insertArea(area);
}

void SgGraphic::restackAreas(const std::vector<std::vector<SgArea *>> &groups)
{
    CALL_STACK_SCOPE("SgGraphic::restackAreas");
    // Each area goes with the first group that names it, in the list's order: one walk of the
    // list for all the groups (a correlation has thousands of each).
    std::unordered_map<const SgArea *, size_t> firstGroup;
    for (size_t g = 0; g < groups.size(); ++g) {
        for (SgArea *a : groups[g])
            firstGroup.emplace(a, g);
    }
    std::vector<std::vector<SgArea *>> byGroup(groups.size());
    std::unordered_set<SgArea *> taken;
    for (SgArea *a : m_areas) {
        const auto found = firstGroup.find(a);
        if (found != firstGroup.end()) {
            byGroup[found->second].push_back(a);
            taken.insert(a);
        }
    }
    std::vector<SgArea *> ordered;
    for (const std::vector<SgArea *> &group : byGroup)
        ordered.insert(ordered.end(), group.begin(), group.end());
    // Level by level: an area of another level keeps its place (what is drawn over the groups
    // stays over them).
    std::vector<SgArea *> moved;
    std::unordered_set<int> levels;
    for (SgArea *a : ordered) {
        if (!levels.insert(a->level()).second)
            continue;
        const int level = a->level();
        bool inside = false;
        std::vector<SgArea *> after;
        for (SgArea *listed : m_areas) {
            if (listed->level() != level)
                continue;
            inside = inside || taken.count(listed) != 0;
            if (inside && !taken.count(listed))
                after.push_back(listed);
        }
        for (SgArea *member : ordered) {
            if (member->level() == level)
                moved.push_back(member);
        }
        moved.insert(moved.end(), after.begin(), after.end());
    }
    for (SgArea *a : moved)
        raiseArea(a);
}

SgGuideline *SgGraphic::addGuideline(SgGuideline *g)
{
    CALL_STACK_SCOPE("SgGraphic::addGuideline");
    if (!g || m_guidelineAt.count(g))
        return g;
    insertGuideline(g);
    if (g->visible())
        ++m_shownGuidelines;
    // Told without asking for its extent (a walk along every guideline it refers to): one
    // whose extent is 0 changes no minimum size, worked out again all the same.
    guidelineExtentChanged(g->direction());
    return g;
}

void SgGraphic::removeGuideline(SgGuideline *g)
{
    CALL_STACK_SCOPE("SgGraphic::removeGuideline");
    const auto at = m_guidelineAt.find(g);
    if (at == m_guidelineAt.end())
        return;
    const auto listed = m_listedLevel.find(g);
    if (listed != m_listedLevel.end()) {
        const auto last = m_levelLast.find(listed->second);
        if (last != m_levelLast.end() && last->second == at->second) {
            const bool sameBefore = at->second != m_guidelines.begin()
                                    && m_listedLevel[*std::prev(at->second)] == listed->second;
            if (sameBefore)
                last->second = std::prev(at->second);
            else
                m_levelLast.erase(last);
        }
        m_listedLevel.erase(listed);
    }
    m_guidelines.erase(at->second);
    m_guidelineAt.erase(at);
    m_originPlaced.erase(std::remove(m_originPlaced.begin(), m_originPlaced.end(), g), m_originPlaced.end());
    if (g->visible())
        --m_shownGuidelines;
    guidelineExtentChanged(g->direction());
}

void SgGraphic::detachGuideline(SgGuideline *g)
{
    CALL_STACK_SCOPE("SgGraphic::detachGuideline");
    if (m_destroying)
        return;
    removeGuideline(g);
    // Its extent can no longer be asked for (it is being destroyed): recompute the size anyway.
    guidelineExtentChanged(g->direction());
}

void SgGraphic::guidelineExtentChanged(int direction)
{
    CALL_STACK_SCOPE("SgGraphic::guidelineExtentChanged");
    m_layoutChanged = true;
    if (direction == 0 && (m_autoBits & 2))
        m_minHeight = -1.0;
    else if (direction == 1 && (m_autoBits & 1))
        m_minWidth = -1.0;
}

void SgGraphic::guidelineShown(const SgGuideline *g, bool shown)
{
    CALL_STACK_SCOPE("SgGraphic::guidelineShown");
    if (m_guidelineAt.count(g))
        m_shownGuidelines += shown ? 1 : -1;
}

void SgGraphic::showGuidelines(bool show)
{
    CALL_STACK_SCOPE("SgGraphic::showGuidelines");
    for (SgGuideline *g : m_guidelines)
        g->setVisible(show);
}

double SgGraphic::guidelineExtent(int direction)
{
    CALL_STACK_SCOPE("SgGraphic::guidelineExtent");
    // Nothing changes an offset while the extents are measured: each is worked out once.
    struct Measure
    {
        SgGraphic *graphic;
        std::uint64_t outer;
        explicit Measure(SgGraphic *g) : graphic(g), outer(g->m_extentMeasure) { g->m_extentMeasure = ++g->m_extentMeasures; }
        ~Measure() { graphic->m_extentMeasure = outer; }
    } measure(this);
    double pos = 0, neg = 0;
    for (SgGuideline *g : m_guidelines) {
        if (g->direction() != direction)
            continue;
        double e = g->measuredExtent();
        const int unit = g->extentUnit();
        if (unit != m_minUnit) {
            if (m_minUnit == 1) // pixels to millimetres
                e = direction == 1 ? m_painter->pixelsToMmX(int(e)) : m_painter->pixelsToMmY(int(e));
            else
                e = direction == 1 ? m_painter->mmToPixelsX(e) : m_painter->mmToPixelsY(e);
        }
        if (e > pos)
            pos = e;
        if (e < neg)
            neg = e;
    }
    return pos - neg + 1;
}

namespace {
// A minimum size as a script may give it (NaN, infinities, 1e308), kept to what a widget can be;
// -1 (computed from the guidelines) stays.
double sgGraphicMinimumSize(double v)
{
    if (v == -1.0)
        return v;
    if (!(v >= 0))
        return 0;
    return std::min(v, double(SgGraphic::kMaxVirtualSize));
}
} // namespace

void SgGraphic::computeMinimumSize()
{
    CALL_STACK_SCOPE("SgGraphic::computeMinimumSize");
    if (m_minWidth == -1.0)
        m_minWidth = sgGraphicMinimumSize(guidelineExtent(1));
    if (m_minHeight == -1.0)
        m_minHeight = sgGraphicMinimumSize(guidelineExtent(0));
}

void SgGraphic::updateMinimumSize(int direction)
{
    CALL_STACK_SCOPE("SgGraphic::updateMinimumSize");
    if (direction == 1 && (m_autoBits & 1) && m_minWidth != -1.0)
        m_minWidth = sgGraphicMinimumSize(guidelineExtent(1));
    else if (direction == 0 && (m_autoBits & 2) && m_minHeight != -1.0)
        m_minHeight = sgGraphicMinimumSize(guidelineExtent(0));
}

void SgGraphic::setMinimumSize(double w, double h, int unit)
{
    CALL_STACK_SCOPE("SgGraphic::setMinimumSize");
    w = sgGraphicMinimumSize(w);
    h = sgGraphicMinimumSize(h);
    m_minWidth = w;
    m_minHeight = h;
    m_minUnit = unit;
    m_autoBits = (w == -1 ? 1u : 0u) | (h == -1 ? 2u : 0u);
}

void SgGraphic::getMinimumSizeMM(double &w, double &h)
{
    CALL_STACK_SCOPE("SgGraphic::getMinimumSizeMM");
    computeMinimumSize();
    if (m_minUnit == 0) {
        w = m_painter->pixelsToMmX(int(m_minWidth));
        h = m_painter->pixelsToMmY(int(m_minHeight));
    } else {
        w = m_minWidth;
        h = m_minHeight;
    }
}

void SgGraphic::getMinimumSizePIXELS(int &w, int &h)
{
    CALL_STACK_SCOPE("SgGraphic::getMinimumSizePIXELS");
    computeMinimumSize();
    if (m_minUnit == 1) {
        w = m_painter->mmToPixelsX(m_minWidth);
        h = m_painter->mmToPixelsY(m_minHeight);
    } else {
        w = int(m_minWidth);
        h = int(m_minHeight);
    }
}

void SgGraphic::setVirtualSize(int w, int h)
{
    CALL_STACK_SCOPE("SgGraphic::setVirtualSize");
    m_virtualWidth = std::clamp(w, 0, kMaxVirtualSize);
    m_virtualHeight = std::clamp(h, 0, kMaxVirtualSize);
}

void SgGraphic::setOrigin(int x, int y, bool fromTop)
{
    CALL_STACK_SCOPE("SgGraphic::setOrigin");
    m_originX = std::clamp(x, -kMaxVirtualSize, kMaxVirtualSize);
    m_originY = std::clamp(y, -kMaxVirtualSize, kMaxVirtualSize);
    m_originFromTop = fromTop;
}

int SgGraphic::originY(bool &fromTop) const
{
    CALL_STACK_SCOPE("SgGraphic::originY");
    fromTop = m_originFromTop;
    return m_originY;
}

void SgGraphic::noteScript(LuaEnv *env)
{
    CALL_STACK_SCOPE("SgGraphic::noteScript");
    if (env && m_scriptLife.lock().get() != env->life().lock().get()) {
        m_scriptLife = env->life();
        m_drawLimitTold = false;
    }
}

bool SgGraphic::firstDrawLimitNotice() const
{
    CALL_STACK_SCOPE("SgGraphic::firstDrawLimitNotice");
    const bool first = !m_drawLimitTold;
    m_drawLimitTold = true;
    return first;
}

void SgGraphic::setDrawLimitSink(DrawLimitSink sink)
{
    CALL_STACK_SCOPE("SgGraphic::setDrawLimitSink");
    m_drawLimitSink = std::move(sink);
}

LuaEnv *SgGraphic::scriptEnv() const
{
    CALL_STACK_SCOPE("SgGraphic::scriptEnv");
    const std::shared_ptr<LuaEnvLife> life = m_scriptLife.lock();
    return life ? life->env : nullptr;
}

void SgGraphic::canvasPlace(int *l, int *o, int *canvasW, int *canvasH)
{
    int w = 0, h = 0;
    m_painter->deviceSize(&w, &h);
    computeMinimumSize();
    int minW = 0, minH = 0;
    getMinimumSizePIXELS(minW, minH);
    const int W = std::max(minW, m_virtualWidth);
    const int H = std::max(minH, m_virtualHeight);
    *l = 0;
    *canvasW = w;
    if (w < W) {
        *l = (W - m_originX < w) ? W - w : m_originX;
        *canvasW = W;
    }
    *o = 0;
    *canvasH = h;
    if (h < H) {
        if (m_originFromTop) {
            *o = std::max(0, H - m_originY - h);
        } else {
            *o = m_originY;
            if (H - *o < h)
                *o = H - h;
        }
        *canvasH = H;
    }
    m_laidOutFor.deviceW = w;
    m_laidOutFor.deviceH = h;
}

void SgGraphic::resize()
{
    CALL_STACK_SCOPE("SgGraphic::resize");
    // A draw or a layout asked from inside one (a script's source or handler) is refused.
    if (SgReadOnlyScope::active())
        return;
    const SgReadOnlyScope readOnly;
    // Every call a layout makes into scripts spends one instruction budget.
    const LuaEnv::BudgetSpan budget;
    // The texts it measures, another.
    const SgDrawBudget drawBudget(this);
    m_painter->begin();
    int l = 0, o = 0, canvasW = 0, canvasH = 0;
    canvasPlace(&l, &o, &canvasW, &canvasH);
    // What changes the layout from here on is for the next one.
    m_layoutChanged = false;
    int oldX1 = 0, oldX2 = 0;
    m_transformation->deviceRect(&oldX1, &oldX2, nullptr, nullptr);
    // Another canvas width moves the areas across it: the paint index is made again.
    if (oldX2 - oldX1 != canvasW - 1)
        m_paintIndexValid = false;
    m_transformation->setDeviceRect(-l, canvasW - l - 1, -o, canvasH - o - 1);
    m_painter->popTransformation();
    m_painter->pushTransformation(m_transformation);
    if (m_relistNeeded) {
        const auto byLevel = [](SgGuideline *a, SgGuideline *b) { return a->level() < b->level(); };
        // Mostly in order still: a stable sort of a sorted list leaves it as it is.
        if (!std::is_sorted(m_guidelines.begin(), m_guidelines.end(), byLevel))
            m_guidelines.sort(byLevel);
        relistLevels();
        m_relistNeeded = false;
    }
    // Areas asked for meanwhile wait for their turn below.
    m_layingOut = true;
    ++m_originMoves;
    int originFollowers = 0;
    const CanvasExtents extents = canvasExtents();
    for (SgGuideline *g : m_guidelines) {
        placeGuideline(g, extents);
        if (g->followsOrigin())
            ++originFollowers;
    }
    m_originFollowers = originFollowers;
    noteOriginFollowers();
    m_guidelinesPlaced += m_guidelines.size();
    for (SgArea *a : m_areas) {
        a->m_originFollowed = m_originMoves;
        a->updateTransformation(m_painter);
    }
    m_layingOut = false;
    m_areasLaidOut += m_areas.size();
    followLayout();
    if (m_taskManager)
        m_taskManager->resized();
    m_laidOutFor.canvasW = canvasW;
    m_laidOutFor.canvasH = canvasH;
    m_laidOutFor.dpiX = m_painter->dpiX();
    m_laidOutFor.dpiY = m_painter->dpiY();
    m_laidOut = true;
}

// The guidelines a move of the origin places again: those that follow it and those computed from
// them, but for one placed when asked (those computed from it read it).
void SgGraphic::noteOriginFollowers()
{
    CALL_STACK_SCOPE("SgGraphic::noteOriginFollowers");
    m_originPlaced.clear();
    m_sidewaysFollowers = false;
    if (m_originFollowers > 0) {
        // Whether each guideline follows the origin or is computed from one that does, worked
        // out once a guideline (a walk with its own stack: chains run thousands long).
        std::unordered_map<const SgGuideline *, bool> follows;
        std::vector<SgGuideline *> refs;
        for (SgGuideline *start : m_guidelines) {
            std::vector<std::pair<SgGuideline *, bool>> stack{{start, false}};
            while (!stack.empty()) {
                auto [g, expanded] = stack.back();
                stack.pop_back();
                if (!expanded) {
                    if (follows.count(g))
                        continue;
                    // Provisional: a cycle of references ends here.
                    follows[g] = g->followsOrigin();
                    if (g->followsOrigin())
                        continue;
                    stack.emplace_back(g, true);
                    refs.clear();
                    g->references(refs);
                    for (SgGuideline *r : refs)
                        if (r && !follows.count(r))
                            stack.emplace_back(r, false);
                    continue;
                }
                refs.clear();
                g->references(refs);
                bool any = false;
                for (SgGuideline *r : refs)
                    if (r && follows[r]) {
                        any = true;
                        break;
                    }
                follows[g] = any;
            }
        }
        // One placed when asked is left to the reads of it (those computed from it read it).
        for (SgGuideline *g : m_guidelines)
            if (follows[g]) {
                if (!g->placedWhenAsked())
                    m_originPlaced.push_back(g);
                m_sidewaysFollowers = m_sidewaysFollowers || (g->followsOrigin() && g->direction() == 1);
            }
    }
}

SgGraphic::CanvasExtents SgGraphic::canvasExtents() const
{
    CanvasExtents e;
    m_painter->transformationSize(&e.w, &e.h);
    m_painter->transformationSizeMm(&e.wMm, &e.hMm);
    return e;
}

void SgGraphic::placeGuideline(SgGuideline *g, const CanvasExtents &e)
{
    if (g->direction() == 1)
        g->updatePos(e.w, e.wMm);
    else
        g->updatePos(e.h, e.hMm);
    g->setPixelPos(g->devicePosition(m_painter, g->direction()));
    g->notePlaced(m_originMoves);
}

void SgGraphic::moveOrigin(int x, int y, bool fromTop)
{
    CALL_STACK_SCOPE("SgGraphic::moveOrigin");
    setOrigin(x, y, fromTop);
    if (SgReadOnlyScope::active())
        return;
    if (!m_laidOut || m_layoutChanged || m_relistNeeded || m_sidewaysFollowers) {
        resize();
        return;
    }
    m_painter->begin();
    const LaidOutFor before = m_laidOutFor;
    int l = 0, o = 0, canvasW = 0, canvasH = 0;
    canvasPlace(&l, &o, &canvasW, &canvasH);
    LaidOutFor now = m_laidOutFor;
    now.canvasW = canvasW;
    now.canvasH = canvasH;
    now.dpiX = m_painter->dpiX();
    now.dpiY = m_painter->dpiY();
    // Another canvas or device: the guidelines are placed again.
    if (!(now == before)) {
        m_laidOutFor = before;
        resize();
        return;
    }
    const SgReadOnlyScope readOnly;
    const LuaEnv::BudgetSpan budget;
    const SgDrawBudget drawBudget(this);
    m_transformation->setDeviceRect(-l, canvasW - l - 1, -o, canvasH - o - 1);
    m_painter->popTransformation();
    m_painter->pushTransformation(m_transformation);
    // The guidelines' places on the canvas stay; each one's device pixel follows when asked for.
    ++m_originMoves;
    if (!m_originPlaced.empty()) {
        // Those that keep their rows on the screen (a fixed header) are placed again, with what is
        // computed from them; the areas on them follow when asked for (their columns stay, so
        // the paint index finds them).
        const CanvasExtents extents = canvasExtents();
        for (SgGuideline *g : m_originPlaced)
            placeGuideline(g, extents);
        m_guidelinesPlaced += m_originPlaced.size();
    }
    if (m_taskManager)
        m_taskManager->resized();
}

int SgGraphic::followOrigin(const SgGuideline *g)
{
    m_painter->pushQueryTransformation(m_transformation);
    const int pixel = g->devicePosition(m_painter, g->direction());
    m_painter->popQueryTransformation();
    return pixel;
}

void SgGraphic::placeAsked(SgGuideline *g)
{
    if (m_destroying || m_layingOut || !m_laidOut)
        return;
    // Noted first: the placement reads the guideline's own pixel.
    g->notePlaced(m_originMoves);
    std::optional<SgReadOnlyScope> readOnly;
    std::optional<LuaEnv::BudgetSpan> budget;
    if (!SgReadOnlyScope::active()) {
        readOnly.emplace();
        budget.emplace();
    }
    m_painter->pushQueryTransformation(m_transformation);
    placeGuideline(g, canvasExtents());
    m_painter->popQueryTransformation();
    ++m_guidelinesPlaced;
}

void SgGraphic::followOrigin(SgArea *area)
{
    area->m_originFollowed = m_originMoves;
    if (m_destroying || m_layingOut || !m_laidOut)
        return;
    // Laid out as a layout lays it out: under the graphic's transformation, read-only, within
    // a budget (a paint or a hit test asks for it, a script may have made it).
    std::optional<SgReadOnlyScope> readOnly;
    std::optional<LuaEnv::BudgetSpan> budget;
    std::optional<SgDrawBudget> drawBudget;
    if (!SgReadOnlyScope::active()) {
        readOnly.emplace();
        budget.emplace();
        drawBudget.emplace(this);
    }
    m_painter->pushQueryTransformation(m_transformation);
    area->updateTransformation(m_painter);
    m_painter->popQueryTransformation();
    ++m_areasLaidOut;
}

void SgGraphic::paintBackground()
{
    CALL_STACK_SCOPE("SgGraphic::paintBackground");
    m_painter->drawFilledRect(0, 1, 0, 1);
}

void SgGraphic::updateGuidelines()
{
    CALL_STACK_SCOPE("SgGraphic::updateGuidelines");
    // Hidden ones draw nothing: a correlation's thousands are not walked while none is shown.
    if (m_shownGuidelines <= 0)
        return;
    for (SgGuideline *g : m_guidelines) {
        if (g->visible())
            g->draw(m_painter);
    }
}

void SgGraphic::drawAreas(int first, int last)
{
    CALL_STACK_SCOPE("SgGraphic::drawAreas");
    // Every call a drawing makes into scripts spends one instruction budget: a script that
    // answers too long stops the drawing, which shows what it has.
    const LuaEnv::BudgetSpan budget;
    int w = 0, h = 0;
    m_painter->deviceSize(&w, &h);
    if (m_paintIndexed) {
        std::vector<SgArea *> shown;
        paintCandidates(first, last, w, h, &shown);
        for (SgArea *a : shown)
            a->draw(m_painter);
        return;
    }
    for (SgArea *a : m_areas) {
        if (a->level() > last)
            break;
        if (a->level() < first)
            continue;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        a->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        if (x1 <= w - 1 && x2 >= 0 && y1 <= h - 1 && y2 >= 0)
            a->draw(m_painter);
    }
}

void SgGraphic::redraw()
{
    CALL_STACK_SCOPE("SgGraphic::redraw");
    // A draw or a layout asked from inside one (a script's source or handler) is refused.
    if (SgReadOnlyScope::active())
        return;
    const SgReadOnlyScope readOnly;
    // What the script made is drawn within a share of its budget.
    const SgDrawBudget drawBudget(this);
    m_painter->begin();
    m_painter->setStyle(m_style);
    paintBackground();
    updateGuidelines();
    drawAreas(INT_MIN, INT_MAX);
    m_painter->flush();
    if (m_taskManager) {
        m_painter->begin();
        m_painter->holdFlush(true);
        m_taskManager->drawTasks();
        m_painter->holdFlush(false);
    }
}

void SgGraphic::drawToLayer(SgLayerBuffer *layer)
{
    CALL_STACK_SCOPE("SgGraphic::drawToLayer");
    if (!layer || SgReadOnlyScope::active())
        return;
    const SgReadOnlyScope readOnly;
    const SgDrawBudget drawBudget(this);
    paintLayer(layer);
}

void SgGraphic::paintLayer(SgLayerBuffer *layer)
{
    m_painter->begin();
    // An opaque layer's background usually writes every pixel of it: then the clear before it
    // would be a whole pass over the image for nothing.
    const bool opaque = !layer->transparent();
    m_painter->beginBuffer(layer, -1, -1, !opaque);
    m_painter->setStyle(m_style);
    if (opaque) {
        if (!m_painter->filledRectCoversTarget(0, 1, 0, 1))
            layer->clear();
        paintBackground();
    }
    updateGuidelines();
    drawAreas(layer->firstLevel(), layer->lastLevel());
    m_painter->endBuffer();
    recordLayerState(layer);
}

void SgGraphic::drawLayer(SgLayerBuffer *layer, bool useCache)
{
    CALL_STACK_SCOPE("SgGraphic::drawLayer");
    if (!layer || SgReadOnlyScope::active())
        return;
    const SgReadOnlyScope readOnly;
    const SgDrawBudget drawBudget(this);
    m_painter->begin();
    if (sameLayerState(layer)) {
        m_painter->drawBuffer(layer);
        return;
    }
    if (useCache) {
        paintLayer(layer);
        m_painter->begin();
        m_painter->drawBuffer(layer);
        return;
    }
    m_painter->begin();
    m_painter->setStyle(m_style);
    if (!layer->transparent())
        paintBackground();
    drawAreas(layer->firstLevel(), layer->lastLevel());
    if (!m_deferredFlush)
        m_painter->flush();
}

void SgGraphic::drawTaskManager()
{
    CALL_STACK_SCOPE("SgGraphic::drawTaskManager");
    // A draw or a layout asked from inside one (a script's source or handler) is refused.
    if (SgReadOnlyScope::active())
        return;
    const SgReadOnlyScope readOnly;
    if (!m_taskManager)
        return;
    const SgDrawBudget drawBudget(this);
    m_painter->begin();
    m_painter->holdFlush(true);
    m_taskManager->drawTasks();
    m_painter->holdFlush(false);
}

void SgGraphic::deferFlush()
{
    CALL_STACK_SCOPE("SgGraphic::deferFlush");
    m_deferredFlush = true;
}

void SgGraphic::endDeferFlush()
{
    CALL_STACK_SCOPE("SgGraphic::endDeferFlush");
    m_painter->flush();
    m_deferredFlush = false;
}

void SgGraphic::forwardInput(const std::function<void(int)> &forward)
{
    CALL_STACK_SCOPE("SgGraphic::forwardInput");
    if (!m_taskManager)
        return;
    m_painter->begin();
    m_painter->holdFlush(true);
    int h = 0;
    m_painter->deviceSize(nullptr, &h);
    // The manager works with row 0 at the bottom.
    forward(h);
    m_painter->holdFlush(false);
}

void SgGraphic::mouseDoubleClickEvent(int x, int y, int button, bool shift, bool control, bool alt)
{
    CALL_STACK_SCOPE("SgGraphic::mouseDoubleClickEvent");
    forwardInput([&](int h) {
        m_taskManager->mouseDoubleClickEvent(x, h - y - 1, button, shift, control, alt);
    });
}

void SgGraphic::mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool control,
                                 bool alt)
{
    CALL_STACK_SCOPE("SgGraphic::mouseButtonEvent");
    forwardInput([&](int h) {
        m_taskManager->mouseButtonEvent(x, h - y - 1, button, pressed, shift, control, alt);
    });
}

void SgGraphic::mouseMoveEvent(int x, int y, bool shift, bool control, bool alt)
{
    CALL_STACK_SCOPE("SgGraphic::mouseMoveEvent");
    forwardInput([&](int h) { m_taskManager->mouseMoveEvent(x, h - y - 1, shift, control, alt); });
}

void SgGraphic::wheelEvent(int x, int y, int delta, bool shift, bool control, bool alt)
{
    CALL_STACK_SCOPE("SgGraphic::wheelEvent");
    forwardInput([&](int h) { m_taskManager->wheelEvent(x, h - y - 1, delta, shift, control, alt); });
}

void SgGraphic::keyPressEvent(int key, bool shift, bool control, bool alt)
{
    CALL_STACK_SCOPE("SgGraphic::keyPressEvent");
    if (!m_taskManager)
        return;
    m_painter->begin();
    m_painter->holdFlush(true);
    m_taskManager->keyPressEvent(key, shift, control, alt);
    m_painter->holdFlush(false);
}

void SgGraphic::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgGraphic::writeChanges");
    for (SgArea *a : m_areas)
        a->writeChanges(out);
    m_style->writeChanges("CurrentGraphic:style()", out);
}

bool SgGraphic::saveChangesToFile(const std::string &fileName, QString *message)
{
    CALL_STACK_SCOPE("SgGraphic::saveChangesToFile");
    std::ostringstream text;
    writeChanges(text);
    const std::string bytes = text.str();
    // Written whole or not at all: a failed write leaves the old file.
    return platformWriteFile(QString::fromStdString(fileName), [&bytes](QIODevice *out) {
        return out->write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    }, message);
}

std::string SgGraphic::saveChangesToString()
{
    CALL_STACK_SCOPE("SgGraphic::saveChangesToString");
    std::ostringstream s;
    writeChanges(s);
    m_changeText = s.str();
    return m_changeText;
}

void SgGraphic::clearChanges()
{
    CALL_STACK_SCOPE("SgGraphic::clearChanges");
    for (SgArea *a : m_areas)
        a->clearChanges();
    m_style->clearChanges();
}

void SgGraphic::setTaskManager(SgTaskManager *manager)
{
    CALL_STACK_SCOPE("SgGraphic::setTaskManager");
    if (manager == m_taskManager)
        return;
    delete m_taskManager;
    m_taskManager = manager;
}

bool SgGraphic::runScript(const std::string &fileName, std::string &error, ScriptSetup setup, void *setupData)
{
    CALL_STACK_SCOPE("SgGraphic::runScript");
    std::shared_ptr<SgLuaEnv> env;
    try {
        env = std::make_shared<SgLuaEnv>();
    } catch (const std::bad_alloc &) {
        error = QCoreApplication::translate("SgGraphic", "Memória insuficiente para executar o modelo %1.")
                    .arg(QString::fromStdString(fileName))
                    .toStdString();
        return false;
    }
    if (setup)
        setup(env.get(), setupData);
    if (m_luaEnv)
        env->follow(m_luaEnv);
    m_luaEnv = env;
    const bool ok = env->loadTemplate(fileName, this);
    if (!ok)
        error = env->message;
    return ok;
}

namespace {
SgLayerBuffer::State sgGraphicLayerState(SgPainter *painter, int vw, int vh, int ox, int oy, bool fromTop)
{
    SgLayerBuffer::State s;
    painter->deviceSize(&s.deviceWidth, &s.deviceHeight);
    s.virtualWidth = vw;
    s.virtualHeight = vh;
    s.originX = ox;
    s.originY = oy;
    s.originFromTop = fromTop;
    return s;
}
} // namespace

bool SgGraphic::sameLayerState(const SgLayerBuffer *layer) const
{
    CALL_STACK_SCOPE("SgGraphic::sameLayerState");
    return layer->isCurrent(sgGraphicLayerState(m_painter, m_virtualWidth, m_virtualHeight, m_originX,
                                                m_originY, m_originFromTop));
}

void SgGraphic::recordLayerState(SgLayerBuffer *layer) const
{
    CALL_STACK_SCOPE("SgGraphic::recordLayerState");
    layer->setDrawn(sgGraphicLayerState(m_painter, m_virtualWidth, m_virtualHeight, m_originX, m_originY,
                                        m_originFromTop));
}

void SgGraphic::axesOfXAxe(SgAxe *xAxe, std::vector<SgAxe *> *axes) const
{
    CALL_STACK_SCOPE("SgGraphic::axesOfXAxe");
    if (!axes)
        return;
    axes->clear();
    for (SgArea *a : m_areas) {
        if (std::strcmp(a->className(), "SgPlotArea") != 0)
            continue;
        const SgPlotArea *plot = static_cast<const SgPlotArea *>(a);
        if (plot->xAxe() == xAxe)
            axes->insert(axes->end(), plot->axes().begin(), plot->axes().end());
    }
}
