/*
 * Keeps an indexed list of axis markers, each a line, a band, or a band open to the axis minimum
 * or maximum, with an optional legend item. Values go in through setMarkerValues, which turns the
 * marker's kind into a position or a band. When an observed axis announces new limits,
 * observedEvent passes the chosen edge of the open-ended bands through the same method, so that
 * their other edge follows the axis. saveState and restoreState carry the list through a variant
 * map, treating the user's markers and those of scripts differently.
 */
#include "pdmvAxeMarkerList.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgLegendArea.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgUserLegendItem.h"

#include <QCoreApplication>

#include <memory>

PdmvAxeMarkerList::PdmvAxeMarkerList(const QString &title, SgPlotArea *area, SgAxe *axe, SgLegendArea *legend,
                                     int level)
    : m_title(title), m_area(area), m_level(level), m_axe(axe), m_legend(legend)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerList::PdmvAxeMarkerList");
    // Registration is two-way: a destroyed axis, area or legend is forgotten.
    if (m_axe)
        observe(m_axe, EV_LIMITS);
}

// Only the legend items are taken out here; the markers stay in the plot area. Use clear or
// removeMarker to take the markers out as well.
PdmvAxeMarkerList::~PdmvAxeMarkerList()
{
    CALL_STACK_SCOPE("PdmvAxeMarkerList::~PdmvAxeMarkerList");
    for (const Entry &entry : m_entries) {
        // The legend area owns its items: removing one deletes it.
        if (m_legend && entry.legendItem)
            m_legend->removeItem(entry.legendItem);
    }
}

void PdmvAxeMarkerList::observedDestroyed(SgObserver *subject)
{
    // With the axis gone, axisLimits yields 0 and 0, and markerValueText falls back to plain
    // number formatting.
    if (subject == m_axe)
        m_axe = nullptr;
}

void PdmvAxeMarkerList::axisLimits(double *min, double *max)
{
    *min = *max = 0;
    if (!m_axe)
        return;
    // Reading the limits may make the axis announce them: that event is ours.
    m_updating = true;
    m_axe->limits(min, max);
    // While the flag is set observedEvent returns at once; otherwise an event raised by this read
    // would lead back through setMarkerValues into axisLimits.
    m_updating = false;
}

void PdmvAxeMarkerList::drawUnderMarkers(SgObject *object) const
{
    // Objects already below the markers keep their level: with markers at 10, an object at 12 or
    // 10 goes to 9 and one at 3 stays.
    if (object && object->level() >= m_level)
        object->setLevel(m_level - 1);
}

int PdmvAxeMarkerList::addMarker(const QString &name, int kind, bool userDefined, bool visible, bool inLegend,
                                 double value1, double value2)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerList::addMarker");
    auto *marker = new SgAxeMarker(name.toStdString(), m_area, m_axe, value1);
    marker->setVisible(visible);
    marker->setLevel(m_level);
    SgUserLegendItem *item = nullptr;
    if (m_legend) {
        item = new SgUserLegendItem(marker->style(), name.toStdString(), false);
        item->setVisible(inLegend);
        m_legend->addItem(item);
    }
    // The entry must be in the list before setMarkerValues is called, which reads the kind by
    // index.
    m_entries.push_back({marker, kind, userDefined, item});
    const int index = int(m_entries.size()) - 1;
    // A line already got value1 from the constructor, and value2 means nothing to it. For the
    // open-ended kinds value1 is the chosen edge: on an axis from 0 to 150, value 60 gives the
    // band 0 to 60 for FromMinimum and 60 to 150 for ToMaximum.
    if (kind != Line)
        setMarkerValues(index, value1, value2);
    return index;
}

int PdmvAxeMarkerList::addExistingMarker(SgAxeMarker *marker, int kind, bool userDefined)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerList::addExistingMarker");
    // A marker on another axis needs that axis observed too, or its limit events would not reach
    // observedEvent.
    if (marker && marker->axe() && marker->axe() != m_axe)
        observe(marker->axe(), EV_LIMITS);
    // A list with a legend shows the script's markers there too, under their shown names in the
    // interface language (the scripts' texts are Portuguese; the list keeps them for the state).
    m_entries.push_back({marker, kind, userDefined, nullptr});
    // The entry goes in first with no legend item, because shownMarkerName looks the marker up by
    // index; the item is filled in afterwards. The marker's values are left as they are.
    const int index = int(m_entries.size()) - 1;
    if (m_legend && marker) {
        auto *item = new SgUserLegendItem(marker->style(), shownMarkerName(index).toStdString(), false);
        item->setVisible(marker->visible());
        m_legend->addItem(item);
        m_entries.back().legendItem = item;
    }
    return index;
}

// Later markers move down by one, so an index held by a caller is stale after this call.
void PdmvAxeMarkerList::removeMarker(int index)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerList::removeMarker");
    if (!valid(index))
        return;
    // A copy, not a reference: the erase below destroys the slot, while the legend item and the
    // marker are still needed after it.
    const Entry entry = m_entries[size_t(index)];
    m_entries.erase(m_entries.begin() + index);
    if (m_legend && entry.legendItem)
        m_legend->removeItem(entry.legendItem);
    if (m_area && entry.marker)
        m_area->removeObject(entry.marker);
}

void PdmvAxeMarkerList::clear()
{
    // Runs from the end so that a removal does not shift the indices still to be visited.
    for (int i = count() - 1; i >= 0; --i)
        removeMarker(i);
}

SgAxeMarker *PdmvAxeMarkerList::marker(int index) const
{
    return valid(index) ? m_entries[size_t(index)].marker : nullptr;
}

QString PdmvAxeMarkerList::markerName(int index) const
{
    const SgAxeMarker *m = marker(index);
    if (!m)
        return QString();
    // The extension is the name given by setMarkerName and hides the marker's own name; while it
    // is empty, name() shows through.
    const std::string &extension = m->nameExt();
    return QString::fromStdString(extension.empty() ? m->name() : extension);
}

QString PdmvAxeMarkerList::scriptName(const QString &name)
{
    // Qt returns the source text itself when no translation is installed, so an unknown name comes
    // back as it was.
    return QCoreApplication::translate("luaContext", name.toUtf8().constData());
}

QString PdmvAxeMarkerList::shownMarkerName(int index) const
{
    return isUserDefined(index) ? markerName(index) : scriptName(markerName(index));
}

void PdmvAxeMarkerList::setMarkerName(int index, const QString &name)
{
    if (!valid(index) || markerName(index) == name)
        return;
    m_entries[size_t(index)].marker->setNameExt(name.toStdString());
}

QStringList PdmvAxeMarkerList::markerNames() const
{
    QStringList names;
    // These are the untranslated names, which restoreState searches for the names that saveState
    // wrote.
    for (int i = 0; i < count(); ++i)
        names << markerName(i);
    return names;
}

bool PdmvAxeMarkerList::isVisible(int index) const
{
    return valid(index) && m_entries[size_t(index)].marker->visible();
}

void PdmvAxeMarkerList::setVisible(int index, bool on)
{
    if (valid(index))
        m_entries[size_t(index)].marker->setVisible(on);
}

bool PdmvAxeMarkerList::isInLegend(int index) const
{
    return valid(index) && m_entries[size_t(index)].legendItem && m_entries[size_t(index)].legendItem->visible();
}

void PdmvAxeMarkerList::setInLegend(int index, bool on)
{
    if (valid(index) && m_entries[size_t(index)].legendItem)
        m_entries[size_t(index)].legendItem->setVisible(on);
}

int PdmvAxeMarkerList::markerType(int index) const
{
    return valid(index) ? m_entries[size_t(index)].kind : -1;
}

void PdmvAxeMarkerList::setMarkerType(int index, int kind)
{
    if (!valid(index))
        return;
    const double first = m_entries[size_t(index)].marker->val();
    // The kind must change before setMarkerValues, which switches on it. The same value goes in
    // twice, so a marker at 40 turned into a Band starts as 40 to 40 until a second value is set.
    m_entries[size_t(index)].kind = kind;
    setMarkerValues(index, first, first);
}

double PdmvAxeMarkerList::markerValue(int index, bool second) const
{
    if (!valid(index))
        return 0;
    const std::vector<double> &values = m_entries[size_t(index)].marker->values();
    if (values.empty())
        return 0;
    // For FromMinimum the chosen value is the upper edge, whichever one is asked for: a band from
    // 0 to 60 gives 60 both times. For ToMaximum the chosen value is the front one, and the back
    // one is the axis limit.
    return second || m_entries[size_t(index)].kind == FromMinimum ? values.back() : values.front();
}

QString PdmvAxeMarkerList::markerValueText(int index, bool second) const
{
    const double value = markerValue(index, second);
    if (m_axe && m_axe->scale())
        return QString::fromStdString(m_axe->scale()->formatNumber(value));
    // Plain formatting keeps six significant digits: 1234567 becomes 1.23457e+06.
    return QString::number(value);
}

// The two open-ended kinds use only first and take their other edge from the axis limits. An index
// out of range or an unknown kind changes nothing.
void PdmvAxeMarkerList::setMarkerValues(int index, double first, double second)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerList::setMarkerValues");
    if (!valid(index))
        return;
    SgAxeMarker *m = m_entries[size_t(index)].marker;
    double min = 0, max = 0;
    switch (m_entries[size_t(index)].kind) {
    case Line:
        m->setVal(first);
        break;
    case Band:
        m->setBand(first, second);
        break;
    case FromMinimum:
        axisLimits(&min, &max);
        // The limits may come in descending order on a reversed axis, so the smaller one is
        // picked: 150 and 0 still start the band at 0. ToMaximum picks the larger in the same way.
        m->setBand(std::min(min, max), first);
        break;
    case ToMaximum:
        axisLimits(&min, &max);
        m->setBand(first, std::max(min, max));
        break;
    default:
        break;
    }
}

void PdmvAxeMarkerList::observedEvent(SgObserver *subject, int kind, void *)
{
    if (m_updating || kind != EV_LIMITS)
        return;
    for (int i = 0; i < count(); ++i) {
        const Entry &entry = m_entries[size_t(i)];
        if (entry.marker->axe() != subject)
            continue;
        // Lines and plain bands have fixed values and need no update. If the list's axis goes from
        // 0..150 to 20..200, a FromMinimum band 0 to 60 becomes 20 to 60, and a ToMaximum band 100
        // to 150 becomes 100 to 200. The trailing 0 is ignored for these kinds.
        if (entry.kind == FromMinimum)
            setMarkerValues(i, markerValue(i, true), 0);
        else if (entry.kind == ToMaximum)
            setMarkerValues(i, markerValue(i, false), 0);
    }
}

void PdmvAxeMarkerList::saveState(const QString &prefix, QVariantMap &map) const
{
    CALL_STACK_SCOPE("PdmvAxeMarkerList::saveState");
    map.insert(prefix + QStringLiteral("NumMarkers"), count());
    for (int i = 0; i < count(); ++i) {
        const Entry &entry = m_entries[size_t(i)];
        // Prefix "gr" and index 2 give keys such as gr_2_Name, while the count is stored under
        // grNumMarkers.
        const QString p = QStringLiteral("%1_%2_").arg(prefix).arg(i);
        map.insert(p + QStringLiteral("Name"), markerName(i));
        // The Type key is written for the user's markers only, and restoreState tells the two
        // sorts apart by its presence. Values of script markers are not saved.
        if (entry.userDefined) {
            map.insert(p + QStringLiteral("Type"), entry.kind);
            if (entry.kind == Band) {
                map.insert(p + QStringLiteral("Value1"), markerValue(i, false));
                map.insert(p + QStringLiteral("Value2"), markerValue(i, true));
            } else {
                // The chosen edge is stored, not the axis limit, so that the band can be rebuilt
                // on whatever limits the axis has at restore time.
                map.insert(p + QStringLiteral("Value"), markerValue(i, entry.kind == FromMinimum));
            }
        }
        map.insert(p + QStringLiteral("Style"), sgStyleToLua(entry.marker->style(), 255));
        map.insert(p + QStringLiteral("Visible"), isVisible(i));
        map.insert(p + QStringLiteral("InLegend"), isInLegend(i));
    }
}

void PdmvAxeMarkerList::restoreState(const QString &prefix, const QVariantMap &map)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerList::restoreState");
    // States written before the count lost its underscore keep theirs under prefix_NumMarkers.
    const QString countKey = prefix + QStringLiteral("NumMarkers");
    const QVariant saved = map.contains(countKey) ? map.value(countKey) : map.value(prefix + QStringLiteral("_NumMarkers"));
    // A count beyond the keys present is cut to them.
    const int n = std::min(saved.toInt(), int(map.size()));
    for (int i = 0; i < n; ++i) {
        const QString p = QStringLiteral("%1_%2_").arg(prefix).arg(i);
        const QString name = map.value(p + QStringLiteral("Name")).toString();
        const bool visible = map.value(p + QStringLiteral("Visible")).toBool();
        const bool inLegend = map.value(p + QStringLiteral("InLegend")).toBool();
        int index = -1;
        // A marker with a Type is created anew and appended, so restoring into a list that already
        // holds the user's markers adds them a second time. One without a Type must already be in
        // the list and only gets its visibility, legend flag and style back.
        if (map.contains(p + QStringLiteral("Type"))) {
            const int kind = map.value(p + QStringLiteral("Type")).toInt();
            // The range test relies on Line being the lowest and ToMaximum the highest kind; a new
            // kind has to keep that order.
            if (kind < Line || kind > ToMaximum)
                continue;
            const double value1 = map.value(p + (kind == Band ? QStringLiteral("Value1") : QStringLiteral("Value"))).toDouble();
            const double value2 = kind == Band ? map.value(p + QStringLiteral("Value2")).toDouble() : 0.0;
            index = addMarker(name, kind, true, visible, inLegend, value1, value2);
        } else {
            // Matched by name, not by saved position; of several markers with the same name the
            // first is taken. A saved marker that is no longer in the list is skipped.
            index = int(markerNames().indexOf(name));
            if (index < 0)
                continue;
            setVisible(index, visible);
            setInLegend(index, inLegend);
        }
        // Read by the sandboxed style reader.
        const std::unique_ptr<SgStyle> style(sgStyleFromLua(map.value(p + QStringLiteral("Style")).toString()));
        // Part by part: a marker's style has no font, and reading one back must not give it one.
        SgStyle *target = marker(index) ? marker(index)->style() : nullptr;
        if (style && target) {
            if (target->pen() && style->pen())
                target->pen()->update(*style->pen(), true);
            if (target->brush() && style->brush())
                target->brush()->update(*style->brush(), true);
            if (target->font() && style->font())
                target->font()->update(*style->font(), true);
        }
    }
}
