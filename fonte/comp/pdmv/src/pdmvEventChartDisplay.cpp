/*
 * Bars and the event table mirror each other here: rebuildItems turns rows into bars, and
 * commitItems writes the bars back through one undo command and then rebuilds them. initialize
 * loads both tables, then fills an empty event table from the stratigraphy or merges layer changes
 * into a filled one. The merge and the style switch write to the curves directly, without the undo
 * manager, and leave alone the fields whose config bit is set. A bar pointer lives no longer than
 * the next rebuild, and m_hiddenRows must stay in step with m_items, because the two together make
 * up the table.
 */
#include "pdmvEventChartDisplay.h"

#include "lithology.h"
#include "lithologyManagerBase.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmEventChartRow.h"
#include "pdmuEventChartCommand.h"
#include "pdmuUndoManager.h"
#include "pdmvChartState.h"
#include "pdmvEventChartItem.h"
#include "pdmvGraphic.h"
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPointSeries.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgTextArea.h"
#include "sgVectorDataSrc.h"

#include <QSet>

#include <vector>

namespace {
// The static_cast is unchecked, so the type name passed in has to match T. A null table gives
// null, which lets the constructor run without a display table.
template <class T>
T *pdmvEventChartField(LuaRef *table, const char *name, const char *type)
{
    return table ? static_cast<T *>(pdmvToolkitField(*table, nullptr, name, type)) : nullptr;
}

// Null comes back for a null group, a missing curve or a curve of another kind, because
// qobject_cast rejects the wrong class. The caller gets a borrowed pointer and must not delete it.
PdmNumericCurve *pdmvEventNumber(const PdmSharedCurveGroup &group, const char *name)
{
    return group ? qobject_cast<PdmNumericCurve *>(group->curve(QLatin1String(name)).data()) : nullptr;
}

PdmTextCurve *pdmvEventText(const PdmSharedCurveGroup &group, const char *name)
{
    return group ? qobject_cast<PdmTextCurve *>(group->curve(QLatin1String(name)).data()) : nullptr;
}

int pdmvEventRows(const PdmSharedCurveGroup &group)
{
    return group && group->index() ? group->index()->numValues() : 0;
}

// The curves of one table; every accessor answers the null value of a missing curve or row.
struct PdmvEventColumns
{
    // Both factory functions below fill these fields by position, so a new or moved field means
    // changing both brace lists in the same way.
    PdmNumericCurve *id, *element, *ageBegin, *ageEnd, *config, *lithology;
    PdmTextCurve *name, *style, *elementText;

    static double number(PdmNumericCurve *c, int row, double null)
    {
        // The size check matters because a curve can be shorter than the row count taken from the
        // group's index.
        return c && row < c->size() ? c->value(row) : null;
    }
    static QString text(PdmTextCurve *c, int row)
    {
        return c && row < c->size() ? c->value(row) : QString();
    }
};

// Lithology and elementText stay null: the element is a number in this table, while the
// stratigraphy gives it as text that elementIndex translates.
PdmvEventColumns pdmvEventTableColumns(const PdmSharedCurveGroup &g)
{
    return {pdmvEventNumber(g, "Id"),     pdmvEventNumber(g, "Element"), pdmvEventNumber(g, "Age Begin"),
            pdmvEventNumber(g, "Age End"), pdmvEventNumber(g, "Config"), nullptr,
            pdmvEventText(g, "Name"),      pdmvEventText(g, "Style"),    nullptr};
}

PdmvEventColumns pdmvStratigraphyColumns(const PdmSharedCurveGroup &g)
{
    return {pdmvEventNumber(g, "ID"),
            nullptr,
            pdmvEventNumber(g, "Deposition Age Begin"),
            pdmvEventNumber(g, "Deposition Age End"),
            nullptr,
            pdmvEventNumber(g, "Lithology"),
            pdmvEventText(g, "Name"),
            pdmvEventText(g, "Style"),
            pdmvEventText(g, "Element")};
}

// Equal values are not written again, so a merge that finds nothing new makes no replace call
// through this helper. A null curve or a row past its end is skipped.
template <class Curve, class T>
void pdmvEventSet(Curve *curve, int row, const T &value)
{
    if (curve && row < curve->size() && !(curve->value(row) == value))
        curve->replace(row, value);
}

// A deleted bar keeps its row with both ages at 0, so 0 and 0 count as not shown, while begin 5
// and end 0 are a normal bar reaching the present.
bool pdmvShownAges(double begin, double end)
{
    return begin != PdmvEventChartDisplay::kNull && end != PdmvEventChartDisplay::kNull
           && !(begin == 0.0 && end == 0.0);
}
} // namespace

PdmvEventChartDisplay::PdmvEventChartDisplay(PdmvGraphic *host, LuaRef *displayTable, const QVariant &owner,
                                             LithologyManagerBase *lithologyManager,
                                             const PdmSharedCurveGroup &eventTable,
                                             const PdmSharedCurveGroup &stratigraphy)
    : PdmvDisplay(host, displayTable, nullptr),
      m_owner(owner),
      m_lithologyManager(lithologyManager),
      m_events(eventTable),
      m_strati(stratigraphy)
{
    // Each of these may end up null when the display table is missing, hence the null checks
    // before they are used further down.
    m_hAxe = pdmvEventChartField<SgAxe>(displayTable, "hAxe", "SgAxe");
    m_vAxe = pdmvEventChartField<SgAxe>(displayTable, "vAxe", "SgAxe");
    m_hAxeArea = pdmvEventChartField<SgAxeArea>(displayTable, "hAxeArea", "SgAxeArea");
    m_titleArea = pdmvEventChartField<SgTextArea>(displayTable, "titleArea", "SgTextArea");
    m_subtitleArea = pdmvEventChartField<SgTextArea>(displayTable, "subtitleArea", "SgTextArea");
    m_plotArea = pdmvEventChartField<SgPlotArea>(displayTable, "plotArea", "SgPlotArea");
    m_hAxeController = pdmvEventChartField<SgAxeController>(displayTable, "hAxeController", "SgAxeController");
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    // lithologyStyleText names patterns by tag, so the painter is given the pattern table of the
    // same manager.
    if (m_lithologyManager && graphic && graphic->painter())
        graphic->painter()->setPatternTable(m_lithologyManager->patternTable());
    if (m_strati)
        connect(m_strati.data(), &PdmCurveGroup::curveDataChanged, this,
                &PdmvEventChartDisplay::stratiCurveDataChanged);
    // Undo and redo change the event table behind the bars; this connection is what makes the bars
    // follow.
    connect(PdmuUndoManager::instance(), &PdmuUndoManager::undoIndexChanged, this,
            &PdmvEventChartDisplay::userClickedUndoRedo);
}

PdmvEventChartDisplay::~PdmvEventChartDisplay()
{
    clearItems();
    // An empty list makes replaceAgeSeries detach and delete the current series without creating
    // another.
    replaceAgeSeries({});
}

// A null table counts as loaded. An error text left by a load that returned true still makes the
// result false.
bool PdmvEventChartDisplay::loadTables(QString &error) const
{
    error.clear();
    if (m_events && !m_events->loadData(&error))
        return false;
    if (m_strati && !m_strati->loadData(&error))
        return false;
    return error.isEmpty();
}

bool PdmvEventChartDisplay::initialize(QString &error)
{
    if (!loadTables(error))
        return false;
    // This failure leaves error empty, so a caller has to test the result and not just the text.
    if (!m_events || !m_plotArea || !m_vAxe || !m_hAxe)
        return false;
    // An empty event table is filled from all layers through an undo command. A filled one goes
    // through the merge, which respects what the config bits protect.
    if (pdmvEventRows(m_events) == 0)
        createFromStratigraphy();
    else
        stratiCurveDataChanged();
    return true;
}

// The position in the list is the number of the chart band, from 0 to 3: "Rocha Selante" gives 2.
// The match is exact, and other text gives -1, which rebuildItems treats as a row without a bar.
// Reordering the list would change the meaning of element numbers already stored in event tables.
int PdmvEventChartDisplay::elementIndex(const QString &element)
{
    static const QStringList roles = {QStringLiteral("Rocha Geradora"), QStringLiteral("Rocha Reservatório"),
                                      QStringLiteral("Rocha Selante"), QStringLiteral("Rocha Sobreposta")};
    return int(roles.indexOf(element));
}

// The code is cut to an int before the lookup. One that the map lacks still yields a
// pattern-filled style, just without a tag, so the result does not depend on the lithology being
// known.
QString PdmvEventChartDisplay::lithologyStyleText(double lithology) const
{
    SgStyle style(SgStyle::PenPart | SgStyle::BrushPart | SgStyle::FontPart);
    if (m_lithologyManager && m_lithologyManager->lithologyMap().contains(int(lithology)))
        style.brush()->setPatternTag(m_lithologyManager->lithology(int(lithology)).patternName().toStdString());
    style.brush()->setFillStyle(FS_PATTERN);
    return sgStyleToLua(&style, 255);
}

// A layer's own style wins, then its lithology. With neither, the empty text makes
// PdmvEventChartItem build its default look. m_importStyle plays no part here, unlike in the
// updates of existing events.
QString PdmvEventChartDisplay::layerStyleText(const QString &style, double lithology) const
{
    if (!style.isEmpty())
        return style;
    return lithology != kNull ? lithologyStyleText(lithology) : QString();
}

void PdmvEventChartDisplay::clearItems()
{
    // The member list is emptied before the bars are removed, so m_items never holds a pointer to
    // a bar that is already gone. With a plot area the removal is left to it; without one the bar
    // is deleted here.
    const QList<PdmvEventChartItem *> items = m_items;
    m_items.clear();
    for (PdmvEventChartItem *item : items) {
        if (m_plotArea)
            m_plotArea->removeObject(item);
        else
            delete item;
    }
}

// List order is table order: commitItems writes the bars in the sequence in which they were added.
void PdmvEventChartDisplay::addItem(PdmvEventChartItem *item)
{
    m_items.append(item);
    if (m_plotArea)
        m_plotArea->addXYObject(item, m_vAxe);
}

void PdmvEventChartDisplay::replaceAgeSeries(const std::vector<double> &ages)
{
    if (m_ageSeries) {
        // The axe has to let go of the series before the delete, or it would keep a dangling
        // pointer.
        if (m_hAxe)
            m_hAxe->removeCalcSeries(m_ageSeries);
        delete m_ageSeries;
        m_ageSeries = nullptr;
    }
    if (ages.empty() || !m_hAxe)
        return;
    // Both vectors are fresh heap copies, so the series does not depend on the caller's list,
    // which is a local in the methods that build bars.
    auto *source = new SgVectorDataSrc("EventChartDataSrc", new std::vector<double>(ages), std::string(),
                                       new std::vector<double>(ages), std::string(), true, true, false, 0.0,
                                       false);
    m_ageSeries = new SgPointSeries("EventChartSeries", source, true);
    m_hAxe->addCalcSeries(m_ageSeries);
}

void PdmvEventChartDisplay::refreshGraphic()
{
    if (host())
        host()->refresh(false);
}

// Destroys all current bars and reads them anew from the table, so no item pointer may be kept
// across this call. Rows with a negative element get no bar but are remembered in full; otherwise
// the next commit would drop them from the table.
void PdmvEventChartDisplay::rebuildItems()
{
    clearItems();
    const PdmvEventColumns c = pdmvEventTableColumns(m_events);
    std::vector<double> ages;
    const int rows = pdmvEventRows(m_events);
    m_hiddenRows.clear();
    for (int i = 0; i < rows; ++i) {
        const int element = int(PdmvEventColumns::number(c.element, i, kNull));
        const double begin = PdmvEventColumns::number(c.ageBegin, i, kNull);
        const double end = PdmvEventColumns::number(c.ageEnd, i, kNull);
        if (element < 0) {
            // The key is the number of bars made so far, which is the place of the row among them.
            // Elements 0, -1, 2 give one hidden row with key 1, between bar 0 and bar 1.
            m_hiddenRows.append({int(m_items.size()),
                                 PdmEventChartRow(int(PdmvEventColumns::number(c.id, i, kNull)),
                                                  PdmvEventColumns::text(c.name, i), element, begin, end,
                                                  PdmvEventColumns::text(c.style, i),
                                                  int(PdmvEventColumns::number(c.config, i, 0)), false)});
            continue;
        }
        addItem(new PdmvEventChartItem(int(PdmvEventColumns::number(c.id, i, kNull)), PdmvEventColumns::text(c.name, i),
                                       element, begin, end, PdmvEventColumns::text(c.style, i),
                                       int(PdmvEventColumns::number(c.config, i, 0)), true));
        // A deleted row still gets a bar, so that commitItems keeps it, but its zero ages must not
        // reach the axe.
        if (pdmvShownAges(begin, end)) {
            ages.push_back(begin);
            ages.push_back(end);
        }
    }
    replaceAgeSeries(ages);
    refreshGraphic();
}

// Merges bars and hidden rows back into table order and hands over the complete row list. With
// bars A and C and hidden row B at key 1, the loop appends A, then at k = 1 first B and then C.
void PdmvEventChartDisplay::commitItems()
{
    QVector<PdmEventChartRow> rows;
    rows.reserve(m_items.size() + m_hiddenRows.size());
    auto hidden = m_hiddenRows.cbegin();
    for (int k = 0; k < m_items.size(); ++k) {
        for (; hidden != m_hiddenRows.cend() && hidden->first <= k; ++hidden)
            rows.append(hidden->second);
        rows.append(m_items.at(k)->tableRow());
    }
    // Hidden rows that followed the last bar have a key equal to the bar count, so the loop above
    // never reaches them.
    for (; hidden != m_hiddenRows.cend(); ++hidden)
        rows.append(hidden->second);
    PdmuUndoManager::instance()->pushCommand(
        new PdmuUpdEventChartCurveGroupCommand(m_owner, m_events, rows, nullptr, nullptr, true, int(kNull), QString()));
    // The manager signals undo and redo, not its own pushes: the bars are rebuilt from the
    // table here, so the current ones die inside this call.
    rebuildItems();
}

// Starts the event table afresh: the committed list holds nothing but the layers, so earlier
// events and edits are not carried over.
void PdmvEventChartDisplay::createFromStratigraphy()
{
    clearItems();
    // Every layer becomes a bar here, those outside the chart too.
    m_hiddenRows.clear();
    const PdmvEventColumns s = pdmvStratigraphyColumns(m_strati);
    std::vector<double> ages;
    const int rows = pdmvEventRows(m_strati);
    for (int j = 0; j < rows; ++j) {
        const int element = elementIndex(PdmvEventColumns::text(s.elementText, j));
        const double begin = PdmvEventColumns::number(s.ageBegin, j, kNull);
        const double end = PdmvEventColumns::number(s.ageEnd, j, kNull);
        const QString style = layerStyleText(PdmvEventColumns::text(s.style, j),
                                             PdmvEventColumns::number(s.lithology, j, kNull));
        addItem(new PdmvEventChartItem(int(PdmvEventColumns::number(s.id, j, kNull)), PdmvEventColumns::text(s.name, j),
                                       element, begin, end, style, 0, true));
        // Layers with element -1 are bars at this point, so unlike in rebuildItems they must be
        // filtered out of the ages here.
        if (element >= 0 && pdmvShownAges(begin, end)) {
            ages.push_back(begin);
            ages.push_back(end);
        }
    }
    replaceAgeSeries(ages);
    refreshGraphic();
    // The commit ends in rebuildItems, which replaces the bars just made by ones read from the
    // table. Layers with element -1 move to m_hiddenRows there.
    commitItems();
}

// Merges the stratigraphy into the event table in three passes: update the events of known layers,
// append events for new layers, remove orphans. The order matters, since the orphan pass needs the
// layer ids collected by the first pass, and it must not shift rows while the others still use
// their indexes.
bool PdmvEventChartDisplay::stratiCurveDataChanged()
{
    QString error;
    if (!loadTables(error))
        return false;
    const PdmvEventColumns e = pdmvEventTableColumns(m_events);
    const PdmvEventColumns s = pdmvStratigraphyColumns(m_strati);
    // The loops below use these event curves without null checks, so all of them must exist. A
    // null event table gives null columns and stops here too. Of the stratigraphy just the id is
    // required; its other columns are read through the null-tolerant accessors.
    if (!e.id || !e.name || !e.element || !e.ageBegin || !e.ageEnd || !e.style || !e.config || !s.id)
        return false;
    const int layers = pdmvEventRows(m_strati);
    {
        // The inner scope makes the update block end before rebuildItems reads the table.
        PdmCurveGroupUpdateBlock block(m_events);
        int events = pdmvEventRows(m_events);
        QSet<double> layerIds;
        for (int j = 0; j < layers; ++j) {
            const double id = PdmvEventColumns::number(s.id, j, kNull);
            if (id == kNull)
                continue;
            layerIds.insert(id);
            const QString name = PdmvEventColumns::text(s.name, j);
            const int element = elementIndex(PdmvEventColumns::text(s.elementText, j));
            const double begin = PdmvEventColumns::number(s.ageBegin, j, kNull);
            const double end = PdmvEventColumns::number(s.ageEnd, j, kNull);
            const QString ownStyle = PdmvEventColumns::text(s.style, j);
            const double lithology = PdmvEventColumns::number(s.lithology, j, kNull);
            // The search does not stop at the first hit, so several events with the same id are
            // all updated.
            for (int i = 0; i < events; ++i) {
                if (e.id->value(i) != id)
                    continue;
                const int config = int(e.config->value(i));
                if (!(config & PdmvEventChartItem::NameSet))
                    pdmvEventSet(e.name, i, name);
                if (!(config & PdmvEventChartItem::ElementSet))
                    pdmvEventSet(e.element, i, double(element));
                // One bit covers both ages, so they are compared and replaced as a pair.
                if (!(config & PdmvEventChartItem::AgesSet)
                    && (e.ageBegin->value(i) != begin || e.ageEnd->value(i) != end)) {
                    e.ageBegin->replace(i, begin);
                    e.ageEnd->replace(i, end);
                }
                // The layer's own style counts while m_importStyle is on; otherwise the lithology
                // decides. If neither applies, the event keeps the style it has.
                if (!(config & PdmvEventChartItem::StyleSet)) {
                    if (m_importStyle && !ownStyle.isEmpty())
                        pdmvEventSet(e.style, i, ownStyle);
                    else if (lithology != kNull)
                        pdmvEventSet(e.style, i, lithologyStyleText(lithology));
                }
            }
        }
        // New layers: only those above every id the table has seen get an event.
        int maxId = 0;
        QSet<double> eventIds;
        // With event ids 1, 2 and 5, layer 3 gets no event because it is not above 5, while layer
        // 7 does. maxId stays fixed during the appending, so layers 8 and 7 are both accepted in
        // that order. Ids of 0 or less are never appended, since maxId starts at 0.
        for (int i = 0; i < events; ++i) {
            maxId = std::max(maxId, int(e.id->value(i)));
            eventIds.insert(e.id->value(i));
        }
        for (int j = 0; j < layers; ++j) {
            const double id = PdmvEventColumns::number(s.id, j, kNull);
            const int element = elementIndex(PdmvEventColumns::text(s.elementText, j));
            if (id == kNull || eventIds.contains(id) || id <= maxId || element < 0)
                continue;
            // A failed append ends this pass, but the orphan pass still runs.
            if (!m_events->appendRows(1, kNull, QString()))
                break;
            // The old count is the index of the new row: with 4 events the row is 4 and events
            // becomes 5, which the orphan pass relies on.
            const int row = events++;
            // A second layer with the same id is thereby skipped.
            eventIds.insert(id);
            e.id->replace(row, id);
            e.name->replace(row, PdmvEventColumns::text(s.name, j));
            e.element->replace(row, double(element));
            e.ageBegin->replace(row, PdmvEventColumns::number(s.ageBegin, j, kNull));
            e.ageEnd->replace(row, PdmvEventColumns::number(s.ageEnd, j, kNull));
            e.style->replace(row, layerStyleText(PdmvEventColumns::text(s.style, j),
                                                 PdmvEventColumns::number(s.lithology, j, kNull)));
            e.config->replace(row, 0.0);
        }
        // Orphans that the user never touched go; from the last row so the rows keep their places.
        for (int i = events - 1; i >= 0; --i) {
            // A nonzero config protects a row even when its layer is gone.
            if (!layerIds.contains(e.id->value(i)) && int(e.config->value(i)) == 0)
                m_events->removeRows(i, 1);
        }
    }
    rebuildItems();
    return true;
}

// Rewrites the styles of matching events for the current m_importStyle, so the flag must be set
// before the call. The bars are not touched; both callers run rebuildItems afterwards.
void PdmvEventChartDisplay::applyStratigraphyStyles()
{
    const PdmvEventColumns e = pdmvEventTableColumns(m_events);
    const PdmvEventColumns s = pdmvStratigraphyColumns(m_strati);
    if (!e.id || !e.style || !e.config || !s.id)
        return;
    const int events = pdmvEventRows(m_events);
    PdmCurveGroupUpdateBlock block(m_events);
    for (int j = 0; j < pdmvEventRows(m_strati); ++j) {
        const double id = PdmvEventColumns::number(s.id, j, kNull);
        if (id == kNull)
            continue;
        const QString ownStyle = PdmvEventColumns::text(s.style, j);
        const double lithology = PdmvEventColumns::number(s.lithology, j, kNull);
        for (int i = 0; i < events; ++i) {
            if (e.id->value(i) != id || (int(e.config->value(i)) & PdmvEventChartItem::StyleSet))
                continue;
            // With import off, a layer that has its own style and a lithology gets the lithology
            // pattern. With import off and no lithology, the event's style stays as it was.
            if (m_importStyle && !ownStyle.isEmpty())
                e.style->replace(i, ownStyle);
            else if (lithology != kNull)
                e.style->replace(i, lithologyStyleText(lithology));
        }
    }
}

// One unit of y holds eight bands, so y = 0.3 gives 2.4 and thus band 2. Where bars overlap, the
// first in the list is returned.
PdmvEventChartItem *PdmvEventChartDisplay::itemAt(double x, double y) const
{
    const int row = int(y * 8.0);
    for (PdmvEventChartItem *item : m_items) {
        if (item->contains(x, row))
            return item;
    }
    return nullptr;
}

// Expects the bars to have been edited in place already; the commit then replaces them, so the
// caller's item pointers are stale on return.
bool PdmvEventChartDisplay::userChangedData()
{
    commitItems();
    refreshGraphic();
    return true;
}

bool PdmvEventChartDisplay::userCreatedData(PdmvEventChartItem *item)
{
    // On false the item stays with the caller. On success the display takes it over, and the
    // commit replaces it by a bar read from the table, so the pointer must not be used again.
    if (!item || m_items.contains(item))
        return false;
    addItem(item);
    commitItems();
    return true;
}

// Order matters: the flag steers the table update, and the bars are then read from the updated
// table.
bool PdmvEventChartDisplay::userChangedStyle(bool isStyleSelected)
{
    if (isStyleSelected != m_importStyle) {
        m_importStyle = isStyleSelected;
        applyStratigraphyStyles();
        rebuildItems();
    }
    refreshGraphic();
    return true;
}

bool PdmvEventChartDisplay::userDeletedData(PdmvEventChartItem *item)
{
    if (!item || !m_items.contains(item))
        return false;
    // The row is kept with both ages at 0. An age that really changes also sets AgesSet, so a
    // later merge does not bring back the layer's ages and revive the bar.
    item->setAgeBegin(0.0);
    item->setAgeEnd(0.0);
    commitItems();
    rebuildItems();
    return true;
}

bool PdmvEventChartDisplay::userClickedUndoRedo()
{
    rebuildItems();
    return true;
}

void PdmvEventChartDisplay::userClickedReload()
{
    createFromStratigraphy();
}

// Entries can be null when the display table lacks the area, so callers have to check them.
QList<SgArea *> PdmvEventChartDisplay::chartAreas() const
{
    return {m_titleArea, m_subtitleArea, m_plotArea, m_hAxeArea};
}

// Keys are built from the prefix, and restoreState looks up the same names; a key renamed here
// must be renamed there.
void PdmvEventChartDisplay::saveState(const QString &prefix, QVariantMap &state) const
{
    if (m_titleArea)
        state.insert(prefix + QStringLiteral("TitleAreaText"), QString::fromStdString(m_titleArea->text()));
    if (m_subtitleArea)
        state.insert(prefix + QStringLiteral("SubtitleAreaText"), QString::fromStdString(m_subtitleArea->text()));
    if (m_hAxe)
        state.insert(prefix + QStringLiteral("HAxeAreaText"), QString::fromStdString(m_hAxe->nameExt()));
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic && graphic->style())
        state.insert(prefix + QStringLiteral("GraphStyle"), sgStyleToLua(graphic->style(), 255));
    if (m_plotArea && m_plotArea->style())
        state.insert(prefix + QStringLiteral("PlotStyle"), sgStyleToLua(m_plotArea->style(), 255));
    saveSgAxeState(m_hAxeController, prefix + QStringLiteral("XAxe_"), false, state);
    saveSgAreaState(m_hAxeArea, prefix + QStringLiteral("XAxeFont_"), state);
    saveSgAreaState(m_titleArea, prefix + QStringLiteral("TitleFont_"), state);
    saveSgAreaState(m_subtitleArea, prefix + QStringLiteral("SubTitleFont_"), state);
    state.insert(prefix + QStringLiteral("ImportStyleFromStratigraphy"), m_importStyle);
}

void PdmvEventChartDisplay::restoreState(const QString &prefix, const QVariantMap &saved)
{
    // The helpers below work on this copy, so the caller's map stays as it was.
    QVariantMap state = saved;
    // A missing key reads as an empty string, so a state without these texts clears the titles and
    // the axe name.
    const auto text = [&](const char *key) {
        return state.value(prefix + QLatin1String(key)).toString().toStdString();
    };
    if (m_titleArea)
        m_titleArea->setText(text("TitleAreaText"));
    if (m_subtitleArea)
        m_subtitleArea->setText(text("SubtitleAreaText"));
    if (m_hAxe)
        m_hAxe->setNameExt(text("HAxeAreaText"));
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic && graphic->style())
        restoreSgStyle(graphic->style(), 255, prefix + QStringLiteral("GraphStyle"), state);
    if (m_plotArea && m_plotArea->style())
        restoreSgStyle(m_plotArea->style(), 255, prefix + QStringLiteral("PlotStyle"), state);
    // A state without the mode key leaves the horizontal axe as it is.
    if (state.contains(prefix + QStringLiteral("XAxe_mode")))
        restoreSgAxeState(m_hAxeController, prefix + QStringLiteral("XAxe_"), state);
    restoreSgAreaState(m_hAxeArea, prefix + QStringLiteral("XAxeFont_"), state);
    restoreSgAreaState(m_titleArea, prefix + QStringLiteral("TitleFont_"), state);
    restoreSgAreaState(m_subtitleArea, prefix + QStringLiteral("SubTitleFont_"), state);
    const QString importKey = prefix + QStringLiteral("ImportStyleFromStratigraphy");
    // Follows the same sequence as userChangedStyle. A missing key, or a value equal to the
    // current flag, leaves table and bars untouched.
    if (state.contains(importKey) && state.value(importKey).toBool() != m_importStyle) {
        m_importStyle = state.value(importKey).toBool();
        applyStratigraphyStyles();
        rebuildItems();
    }
    refreshGraphic();
}
