/*
 * Draws the layers and markers of a multi-well display as polygons in an overlay, both across each
 * well's own tracks and in the gap between a well and its right-hand neighbour. Depths are read
 * per well in the current work unit and datum, aligned by the display, and given to polygons that
 * live in plot areas bound to the track areas' guidelines. The shape table, indexed by kind and
 * then by layer or marker key, is the shared state: drawing adds to it, and updates move, remake
 * or remove its entries. Setup must run in order: wells, areas, polygons, then type filters,
 * because each step uses the result of the one before. After that, manager, style and datum
 * signals drive the update slots, which end by redrawing the overlay.
 */
#include "pdmvLayerDrawManager.h"

#include "callStack.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmWellDatumWatcher.h"
#include "pdmvDialogOpeners.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvLayerPlotArea.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
// Indexed by ShapeKind when a polygon is named, so the order here must follow the values of that
// enum.
const char *const kPdmvLdKindNames[4] = {"OverWellLayer", "OverWellMarker", "BetweenWellLayer", "BetweenWellMarker"};

// Depths closer than this are the same depth: a vertex is not moved for less.
bool pdmvLdAlmostEqual(double a, double b)
{
    // The relative test does the work at real depths: near 3000 the tolerance is 3000 * 1e-8 =
    // 0.00003. The absolute test covers values around zero, where the relative tolerance shrinks
    // to nothing.
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= std::max(std::fabs(a), std::fabs(b)) * 1e-8;
}

// Accepts a string list or one string joined with semicolons, the form settings() writes. "A;;B"
// gives A and B, and a missing key arrives as an invalid variant and gives an empty list.
QStringList pdmvLdTypesOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList();
    return value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// One shared type is enough. An object without types, or an empty visible list, gives false, which
// hides the shape.
bool pdmvLdAnyTypeIn(const QStringList &types, const QStringList &visible)
{
    for (const QString &type : types) {
        if (visible.contains(type, Qt::CaseSensitive))
            return true;
    }
    return false;
}

SgPolygonDataSrc *pdmvLdSource(SgPolygon *polygon)
{
    return polygon ? polygon->polygonSource() : nullptr;
}
} // namespace

// Without a display the object only holds its settings: it builds no areas and connects no
// signals. With one, the whole overlay is built here and the signals are connected for later
// changes.
PdmvLayerDrawManager::PdmvLayerDrawManager(PdmLayerManager *layerManager, PdmvStyleManager *styleManager,
                                           const QSharedPointer<PdmvMultiWellDisplay> &display, QObject *parent,
                                           const QVariantMap &settings)
    : QObject(parent), m_layerManager(layerManager), m_styleManager(styleManager), m_display(display)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::PdmvLayerDrawManager");
    m_layerOverVisibleTypes = pdmvLdTypesOf(settings.value(QStringLiteral("layerOverVisibleTypes")));
    m_layerBetweenVisibleTypes = pdmvLdTypesOf(settings.value(QStringLiteral("layerBetweenVisibleTypes")));
    m_markerOverVisibleTypes = pdmvLdTypesOf(settings.value(QStringLiteral("markerOverVisibleTypes")));
    m_markerBetweenVisibleTypes = pdmvLdTypesOf(settings.value(QStringLiteral("markerBetweenVisibleTypes")));
    // A missing key leaves the member's initial transparency in place, whereas a missing type list
    // above empties its filter.
    if (settings.contains(QStringLiteral("layerTransparency")))
        m_layerTransparency = qBound(0, settings.value(QStringLiteral("layerTransparency")).toInt(), 255);
    // The work unit and datum must be known before drawPolygons, since every depth is read in
    // them.
    refreshWorkIndex();
    if (!display)
        return;
    m_graphic = display->host();
    // prepareDrawingArea needs the overlay to hold its areas. With no overlay manager there are no
    // areas, and so no shapes.
    if (PdmvDisplayOverlayManager *overlays = display->overlayManager()) {
        m_overlay = new PdmvDisplayOverlay(display.data(), display->masterAxe(), nullptr, true);
        overlays->addOverlay(m_overlay);
    }
    // The well list comes first because prepareDrawingArea makes one slot per well and one per gap
    // between wells.
    prepareWellList();
    prepareDrawingArea();
    if (m_layerManager) {
        // Removal and creation share one slot: it asks the manager whether the key still exists
        // and then either clears or completes the shapes.
        connect(m_layerManager, &PdmMarkerManagerBase::mmbObjectRemoved, this,
                &PdmvLayerDrawManager::updateLayerList);
        connect(m_layerManager, &PdmMarkerManagerBase::mmbObjectCreated, this,
                &PdmvLayerDrawManager::updateLayerList);
        connect(m_layerManager, &PdmMarkerManagerBase::mmbObjectDepthChanged, this,
                &PdmvLayerDrawManager::updateLayerDepth);
        connect(m_layerManager, &PdmMarkerManagerBase::mmbObjectStyleChanged, this,
                &PdmvLayerDrawManager::updateLayerStyle);
    }
    if (PdmMarkerManager *markers = markerManager()) {
        connect(markers, &PdmMarkerManagerBase::mmbObjectRemoved, this, &PdmvLayerDrawManager::updateMarkerList);
        connect(markers, &PdmMarkerManagerBase::mmbObjectCreated, this, &PdmvLayerDrawManager::updateMarkerList);
        connect(markers, &PdmMarkerManagerBase::mmbObjectDepthChanged, this,
                &PdmvLayerDrawManager::updateMarkerDepth);
        connect(markers, &PdmMarkerManagerBase::mmbObjectStyleChanged, this,
                &PdmvLayerDrawManager::updateMarkerStyle);
    }
    drawPolygons();
    // Freshly drawn shapes have not been matched against the visible types yet; this pass sets
    // their visibility.
    adjustFilters();
    if (m_styleManager) {
        connect(m_styleManager, &PdmvStyleManager::indexWorkUnitChanged, this,
                &PdmvLayerDrawManager::updateIndexStyle, Qt::UniqueConnection);
        connect(m_styleManager, &PdmvStyleManager::indexWorkDatumChanged, this,
                &PdmvLayerDrawManager::updateIndexStyle, Qt::UniqueConnection);
    }
    // A new datum alignment moves the shown depths even when no layer or marker has changed, so
    // every shape is read again.
    connect(display.data(), &PdmvMultiWellDisplay::datumUpdated, this, &PdmvLayerDrawManager::updateIndexStyle);
}

PdmvLayerDrawManager::~PdmvLayerDrawManager()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::~PdmvLayerDrawManager");
    // The overlay, the areas and their shapes go before the axes the areas draw on, so that
    // nothing left in the graphic keeps a freed axis.
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    // The display is held weakly and may already be gone; then there is no overlay manager left to
    // take the overlay from.
    if (display && m_overlay) {
        if (PdmvDisplayOverlayManager *overlays = display->overlayManager())
            overlays->removeOverlay(m_overlay, false);
        m_overlay = nullptr;
        if (m_graphic)
            m_graphic->refresh(true);
    }
    // The polygons belong to the areas, so the table only drops its pointers here, before the
    // areas are deleted.
    for (int k = 0; k < 4; ++k)
        m_shapes[k].clear();
    for (const QList<QPointer<PdmvLayerPlotArea>> *areas : {&m_overWellAreas, &m_betweenWellAreas}) {
        // The guarded pointer reads null if the area was already deleted, and deleting null does
        // nothing.
        for (const QPointer<PdmvLayerPlotArea> &area : *areas)
            delete area.data();
    }
    m_overWellAreas.clear();
    m_betweenWellAreas.clear();
    // The shapes whose pen or brush the painter may still hold are gone by now, so it has to let
    // go of them.
    forgetPainterStyle();
    qDeleteAll(m_createdAxes);
    m_createdAxes.clear();
}

// The result can be fed back to readSettings or to the constructor. An empty filter list is left
// out, which reads back as an empty list; the transparency is always written.
QVariantMap PdmvLayerDrawManager::settings() const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::settings");
    QVariantMap map;
    const QPair<const char *, const QStringList *> lists[4] = {
        {"layerOverVisibleTypes", &m_layerOverVisibleTypes},
        {"layerBetweenVisibleTypes", &m_layerBetweenVisibleTypes},
        {"markerOverVisibleTypes", &m_markerOverVisibleTypes},
        {"markerBetweenVisibleTypes", &m_markerBetweenVisibleTypes}};
    for (const auto &list : lists) {
        if (!list.second->isEmpty())
            map.insert(QString::fromLatin1(list.first), list.second->join(QLatin1Char(';')));
    }
    map.insert(QStringLiteral("layerTransparency"), m_layerTransparency);
    return map;
}

// Type lists missing from the state become empty, hiding the shapes they govern, while a missing
// transparency keeps the current one.
void PdmvLayerDrawManager::readSettings(const QVariantMap &state)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::readSettings");
    m_layerOverVisibleTypes = pdmvLdTypesOf(state.value(QStringLiteral("layerOverVisibleTypes")));
    m_layerBetweenVisibleTypes = pdmvLdTypesOf(state.value(QStringLiteral("layerBetweenVisibleTypes")));
    m_markerOverVisibleTypes = pdmvLdTypesOf(state.value(QStringLiteral("markerOverVisibleTypes")));
    m_markerBetweenVisibleTypes = pdmvLdTypesOf(state.value(QStringLiteral("markerBetweenVisibleTypes")));
    const int transparency = state.contains(QStringLiteral("layerTransparency"))
                                 ? qBound(0, state.value(QStringLiteral("layerTransparency")).toInt(), 255)
                                 : m_layerTransparency;
    // Through the setter, so the fills take the alpha; it also redraws.
    adjustFilters();
    // Holds back statusChanged while the setter runs, so restoring a state is not announced as a
    // change. The blocker lasts to the end of the method.
    const QSignalBlocker blocker(this);
    setLayerTransparency(transparency);
}

// Maps well index to polygon for one key; for a gap the index is that of the left well. The
// pointers hold only until a later update removes the shape, because the area deletes it then.
QMap<int, SgPolygon *> PdmvLayerDrawManager::polygons(ShapeKind kind, const QString &key) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::polygons");
    QMap<int, SgPolygon *> result;
    for (const Shape &shape : m_shapes[kind].value(key))
        result.insert(shape.well, shape.polygon);
    return result;
}

QList<SgPolygon *> PdmvLayerDrawManager::allPolygons(ShapeKind kind) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::allPolygons");
    QList<SgPolygon *> result;
    for (const QList<Shape> &shapes : m_shapes[kind]) {
        for (const Shape &shape : shapes)
            result << shape.polygon;
    }
    return result;
}

// Null for an index out of range, for a well without a tracks area and for an area that has been
// deleted.
SgPlotArea *PdmvLayerDrawManager::overWellArea(int well) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::overWellArea");
    return m_overWellAreas.value(well).data();
}

SgPlotArea *PdmvLayerDrawManager::betweenWellArea(int well) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::betweenWellArea");
    return m_betweenWellAreas.value(well).data();
}

// Reads the number after the last underscore, so underscores inside a key do no harm:
// "OverWellLayer_a_b_2" gives 2. Polygon names carry the zero-based well index, but area names
// count from one, so "overWell_1" gives 1 for the area at position 0. No underscore, no number or
// a negative one gives -1.
int PdmvLayerDrawManager::wellIndexFromName(const QString &name)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::wellIndexFromName");
    const int at = name.lastIndexOf(QLatin1Char('_'));
    if (at < 0)
        return -1;
    bool ok = false;
    const int index = name.mid(at + 1).toInt(&ok);
    return ok && index >= 0 ? index : -1;
}

void PdmvLayerDrawManager::showConfigDialog()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::showConfigDialog");
    // Does nothing when no opener is registered. The filter lists go by address and the
    // transparency by value, so a new transparency can only take effect here through
    // setLayerTransparency. The parent widget is null if this object's parent is not a widget.
    if (const auto &open = pdmvDialogOpeners().layerDrawing)
        open(this, m_layerManager, &m_layerOverVisibleTypes, &m_layerBetweenVisibleTypes, &m_markerOverVisibleTypes,
             &m_markerBetweenVisibleTypes, m_layerTransparency, qobject_cast<QWidget *>(parent()));
}

void PdmvLayerDrawManager::setFilter(const QString &type, bool layer, bool over, bool checked)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::setFilter");
    // The two flags pick one of four lists: layer true and over false, for instance, edits the
    // types of layers shown between wells.
    QStringList &list = layer ? (over ? m_layerOverVisibleTypes : m_layerBetweenVisibleTypes)
                              : (over ? m_markerOverVisibleTypes : m_markerBetweenVisibleTypes);
    // One copy at most: an unticked type must not stay visible through a second copy.
    if (checked) {
        if (!list.contains(type, Qt::CaseSensitive))
            list.append(type);
    } else {
        list.removeAll(type);
    }
    // Visibility is recomputed from the lists for all shapes, so it does not matter which list
    // changed.
    adjustFilters();
    emit statusChanged();
}

void PdmvLayerDrawManager::setLayerTransparency(int value)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::setLayerTransparency");
    // Clamping has to come before the cast to an 8-bit alpha: 300 becomes 255 here, whereas the
    // bare cast would wrap it to 44.
    m_layerTransparency = qBound(0, value, 255);
    // Existing brushes are changed in place; shapes made later get the same value from applyFill.
    for (const ShapeMap &map : m_shapes) {
        for (const QList<Shape> &shapes : map) {
            for (const Shape &shape : shapes) {
                if (SgBrush *brush = shape.polygon->style()->brush())
                    brush->setAlpha(static_cast<unsigned char>(m_layerTransparency));
            }
        }
    }
    redrawOverlay();
    emit statusChanged();
}

// The update slots call this before they read depths, so a changed unit or datum is picked up
// there. Without a style manager the previous values stay.
void PdmvLayerDrawManager::refreshWorkIndex()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::refreshWorkIndex");
    if (!m_styleManager)
        return;
    m_workUnit = m_styleManager->indexWorkUnit();
    m_workDatum = m_styleManager->indexWorkDatum();
}

PdmMarkerManager *PdmvLayerDrawManager::markerManager() const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::markerManager");
    return m_layerManager ? m_layerManager->markerManager() : nullptr;
}

// Rebuilds the wells, their datum watchers and the cached layer and marker lists. The position of
// a well in m_wells is the well index used throughout.
void PdmvLayerDrawManager::prepareWellList()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::prepareWellList");
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    m_wells = display ? display->wellList() : QList<PdmSharedWell>();
    // Deleting the old watchers also ends their connections, so a well dropped from the list no
    // longer triggers updates.
    qDeleteAll(m_datumWatchers);
    m_datumWatchers.clear();
    for (const PdmSharedWell &well : std::as_const(m_wells)) {
        auto *watcher = new PdmWellDatumWatcher(this);
        watcher->setWell(well);
        connect(watcher, &PdmWellDatumWatcher::changed, this, &PdmvLayerDrawManager::updateIndexStyle);
        m_datumWatchers.append(watcher);
    }
    // The list is not tied to one of the wells; whether a layer has depths in a given well is
    // found out when its shape is drawn.
    m_layers = m_layerManager ? m_layerManager->layersInWell(PdmSharedWell()) : QList<PdmSharedLayer>();
    PdmMarkerManager *markers = markerManager();
    m_markers = markers ? markers->markersInWell(PdmSharedWell()) : QList<PdmSharedMarker>();
}

// Finds the track areas of the display and lays one plot area over each and one into each gap,
// pinned to their guidelines. It leaves early without a display, graphic or overlay, and then the
// drawing methods find no area and make nothing.
void PdmvLayerDrawManager::prepareDrawingArea()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::prepareDrawingArea");
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    SgGraphic *graphic = m_graphic ? m_graphic->graphic() : nullptr;
    if (!display || !graphic || !m_overlay)
        return;
    // Tracks are matched to wells by position only: the first area found belongs to well 0, the
    // next to well 1. The inherits test is what permits the static_cast.
    for (SgArea *area : graphic->areas()) {
        if (area->name().find("wellTracks") != std::string::npos && area->inherits("SgPlotArea"))
            m_wellTrackAreas << static_cast<SgPlotArea *>(area);
    }
    SgAxe *master = display->masterAxe();
    auto makeArea = [&](const QString &name, SgGuideline *left, SgGuideline *right, SgArea *tracks) {
        // This axis runs from 0 at the area's left edge to 1 at its right edge, so shapes are
        // given in fractions of the width and follow when the guidelines move. Depth uses the
        // display's master axis.
        auto *axe = new SgAxe(name.toStdString(), SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
        axe->setLimits(0.0, 1.0, true);
        // Remembered because this class deletes the axes itself, after the areas that draw on
        // them.
        m_createdAxes << axe;
        auto *area = new PdmvLayerPlotArea(nullptr, name.toStdString(), left, right, tracks->bottom(), tracks->top(),
                                           master, axe);
        // Gap areas take their bottom and top from the left well's tracks, as only the sides come
        // from two different wells.
        m_overlay->addArea(area);
        return area;
    };
    // A well without a tracks area of its own gets no area: its shapes are not drawn.
    for (int i = 0; i < m_wells.size(); ++i) {
        SgPlotArea *tracks = m_wellTrackAreas.value(i);
        SgPlotArea *next = m_wellTrackAreas.value(i + 1);
        PdmvLayerPlotArea *over =
            tracks ? makeArea(QStringLiteral("overWell_%1").arg(i + 1), tracks->left(), tracks->right(), tracks)
                   : nullptr;
        if (over)
            over->setSparesDepthTracks(true);
        // A null is stored too, so that list position and well index stay equal.
        m_overWellAreas << over;
        // There is one gap fewer than wells: three wells give betweenWell_1 and betweenWell_2, at
        // positions 0 and 1. A gap needs tracks on both sides.
        if (i + 1 < m_wells.size())
            m_betweenWellAreas << (tracks && next ? makeArea(QStringLiteral("betweenWell_%1").arg(i + 1),
                                                             tracks->right(), next->left(), tracks)
                                                  : nullptr);
    }
    m_graphic->relayout();
}

// Meant for an empty shape table: it does not look for existing shapes, so a second run would add
// duplicates. completeLayer and completeMarker are the ones that skip what is already there.
void PdmvLayerDrawManager::drawPolygons()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::drawPolygons");
    for (int i = 0; i < m_wells.size(); ++i) {
        for (const PdmSharedLayer &layer : m_layers) {
            drawOverLayerPolygons(i, layer);
            // For the last well there is no gap area, so the between methods return null and
            // nothing is added.
            drawBetweenLayerPolygons(i, layer);
        }
        for (const PdmSharedMarker &marker : m_markers) {
            drawOverMarkerPolygons(i, marker);
            drawBetweenMarkerPolygons(i, marker);
        }
    }
}

// Goes through the cached layer and marker lists and sets visibility only; shapes are neither made
// nor removed, so ticking a type again shows the same polygon.
void PdmvLayerDrawManager::adjustFilters()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::adjustFilters");
    for (const PdmSharedLayer &layer : m_layers) {
        if (!layer)
            continue;
        for (const Shape &shape : m_shapes[OverWellLayer].value(layer->key()))
            applyLayerFilter(shape.polygon, layer, true);
        for (const Shape &shape : m_shapes[BetweenWellLayer].value(layer->key()))
            applyLayerFilter(shape.polygon, layer, false);
    }
    for (const PdmSharedMarker &marker : m_markers) {
        if (!marker)
            continue;
        for (const Shape &shape : m_shapes[OverWellMarker].value(marker->key()))
            applyMarkerFilter(shape.polygon, marker, true);
        for (const Shape &shape : m_shapes[BetweenWellMarker].value(marker->key()))
            applyMarkerFilter(shape.polygon, marker, false);
    }
    redrawOverlay();
}

void PdmvLayerDrawManager::redrawOverlay()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::redrawOverlay");
    if (m_overlay && m_display)
        m_overlay->refresh();
}

PdmvLayerPlotArea *PdmvLayerDrawManager::areaOf(ShapeKind kind, int wellIndex) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::areaOf");
    const bool over = kind == OverWellLayer || kind == OverWellMarker;
    return (over ? m_overWellAreas : m_betweenWellAreas).value(wellIndex).data();
}

// Makes one shape, puts it into the area and records it in the shape table. The caller must pass a
// non-null area and as many positions as depths. Names look like "OverWellLayer_K_0", with the
// kind, the key and the zero-based well index.
SgPolygon *PdmvLayerDrawManager::createPolygon(ShapeKind kind, int wellIndex, const QString &key,
                                               const PdmSharedSgStyle &style, bool open,
                                               const std::vector<double> &depths,
                                               const std::vector<double> &positions, PdmvLayerPlotArea *area)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::createPolygon");
    const std::string name =
        QStringLiteral("%1_%2_%3").arg(QLatin1String(kPdmvLdKindNames[kind]), key).arg(wellIndex).toStdString();
    auto *source = new SgPolygonDataSrc(name + "DataSrc", depths, "", positions, "");
    source->setOpen(open);
    auto *polygon = new SgPolygon(name, source, true, false);
    // A closed shape is all fill and no outline; an open one is all line and no fill. A layer of
    // zero thickness would have no surface to fill, so it is drawn with the pen of its style.
    if (!open) {
        applyFill(polygon, style);
        polygon->style()->pen()->setLineStyle(LS_NOLINE);
    } else if (style && style->pen()) {
        polygon->style()->pen()->update(*style->pen(), true);
    }
    if (open)
        polygon->style()->brush()->setFillStyle(FS_NOFILL);
    // The area's own axis is the first in its list, the 0 to 1 axis from prepareDrawingArea.
    // removeShape looks it up the same way.
    SgAxe *own = area->axes().empty() ? nullptr : area->axes().front();
    // An entry of the area on its two axes, as addSeries makes, without joining the axes' series
    // lists: the master axis would otherwise carry every shape (its limits and its linear
    // look-ups included).
    if (SgAxe *master = area->xAxe())
        polygon->setDirection(master->direction());
    area->addObject(polygon, true, false, area->xAxe(), own, false, true);
    // Without this entry no later depth, style, filter or removal update would find the polygon.
    m_shapes[kind][key].append(Shape{polygon, wellIndex});
    return polygon;
}

void PdmvLayerDrawManager::applyFill(SgPolygon *polygon, const PdmSharedSgStyle &style) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::applyFill");
    SgBrush *brush = polygon->style()->brush();
    // The alpha is set after the style's brush has been taken over, so the common transparency
    // wins over the one in the style. Without a style brush only the alpha changes.
    if (style && style->brush())
        brush->update(*style->brush(), true);
    brush->setAlpha(static_cast<unsigned char>(m_layerTransparency));
}

// Deletes the polygon but leaves the shape table alone: callers first take the entry out with
// take(), so no freed pointer stays behind in it.
void PdmvLayerDrawManager::removeShape(ShapeKind kind, const Shape &shape)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::removeShape");
    // If the area is gone, its shapes went with it and there is nothing left to take out.
    PdmvLayerPlotArea *area = areaOf(kind, shape.well);
    if (!area)
        return;
    SgAxe *own = area->axes().empty() ? nullptr : area->axes().front();
    // The area owns the shape: taking it out deletes it.
    area->removeObject(shape.polygon, own);
    forgetPainterStyle();
}

void PdmvLayerDrawManager::forgetPainterStyle()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::forgetPainterStyle");
    // The painter keeps the last pen and brush it drew with: they may be a deleted shape's.
    SgGraphic *graphic = m_graphic ? m_graphic->graphic() : nullptr;
    if (graphic && graphic->painter())
        graphic->painter()->setStyle(nullptr);
}

void PdmvLayerDrawManager::removeAllShapes(ShapeKind kind, const QString &key)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::removeAllShapes");
    // The entry leaves the table before its polygons are deleted, and an unknown key simply gives
    // an empty list.
    const QList<Shape> shapes = m_shapes[kind].take(key);
    for (const Shape &shape : shapes)
        removeShape(kind, shape);
}

// Returns null, and draws nothing, when the well has no area, when a depth cannot be read or when
// top lies below bottom.
SgPolygon *PdmvLayerDrawManager::drawOverLayerPolygons(int wellIndex, const PdmSharedLayer &layer)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::drawOverLayerPolygons");
    PdmvLayerPlotArea *area = m_overWellAreas.value(wellIndex).data();
    double top = 0, bottom = 0;
    if (!layer || !area || !layerDepths(layer, wellIndex, &top, &bottom) || top > bottom)
        return nullptr;
    // Corners run top left, bottom left, bottom right, top right. A layer from 1200 to 1250 gives
    // depths 1200, 1250, 1250, 1200 at positions 0, 0, 1, 1. updateLayerDepth moves corners by
    // these indexes, so the order must not change. Equal top and bottom give an open line.
    return createPolygon(OverWellLayer, wellIndex, layer->key(), layer->style(), top == bottom,
                         {top, bottom, bottom, top}, {0, 0, 1, 1}, area);
}

SgPolygon *PdmvLayerDrawManager::drawOverMarkerPolygons(int wellIndex, const PdmSharedMarker &marker)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::drawOverMarkerPolygons");
    PdmvLayerPlotArea *area = m_overWellAreas.value(wellIndex).data();
    double depth = 0;
    if (!marker || !area || !markerDepth(marker, wellIndex, &depth))
        return nullptr;
    // A marker has no thickness, so it is always an open line of two points: depth 1830 runs from
    // position 0 to 1 at 1830.
    return createPolygon(OverWellMarker, wellIndex, marker->key(), marker->style(), true, {depth, depth}, {0, 1},
                         area);
}

// Joins the layer's interval in this well to that in the next; both must be readable and not
// inverted. Beyond the last well the depth lookup gets a null well and fails.
SgPolygon *PdmvLayerDrawManager::drawBetweenLayerPolygons(int wellIndex, const PdmSharedLayer &layer)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::drawBetweenLayerPolygons");
    PdmvLayerPlotArea *area = m_betweenWellAreas.value(wellIndex).data();
    double t1 = 0, b1 = 0, t2 = 0, b2 = 0;
    if (!layer || !area || !layerDepths(layer, wellIndex, &t1, &b1) || !layerDepths(layer, wellIndex + 1, &t2, &b2)
        || t1 > b1 || t2 > b2)
        return nullptr;
    // Only zero thickness at both wells makes a line. With 1200 to 1200 on the left and 1210 to
    // 1230 on the right the shape is a filled wedge.
    return createPolygon(BetweenWellLayer, wellIndex, layer->key(), layer->style(), t1 == b1 && t2 == b2,
                         {t1, b1, b2, t2}, {0, 0, 1, 1}, area);
}

SgPolygon *PdmvLayerDrawManager::drawBetweenMarkerPolygons(int wellIndex, const PdmSharedMarker &marker)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::drawBetweenMarkerPolygons");
    PdmvLayerPlotArea *area = m_betweenWellAreas.value(wellIndex).data();
    double d1 = 0, d2 = 0;
    if (!marker || !area || !markerDepth(marker, wellIndex, &d1) || !markerDepth(marker, wellIndex + 1, &d2))
        return nullptr;
    // Point 0 is the left well's depth and point 1 the right well's, so the line slopes when they
    // differ; updateMarkerDepth relies on that order.
    return createPolygon(BetweenWellMarker, wellIndex, marker->key(), marker->style(), true, {d1, d2}, {0, 1},
                         area);
}

double PdmvLayerDrawManager::alignedDepth(int wellIndex, double depth) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::alignedDepth");
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    // Once the display is gone the depth comes back without alignment.
    return display ? display->datumAlignedDepth(depth, wellIndex) : depth;
}

// Reads the interval in the datum chosen for this well, converts it to the shown depth and then
// aligns it; both ends go through the same steps, so they stay comparable. The outputs may be used
// only when the result is true.
bool PdmvLayerDrawManager::layerDepths(const PdmSharedLayer &layer, int wellIndex, double *top, double *bottom) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::layerDepths");
    const PdmSharedWell well = m_wells.value(wellIndex);
    // Each well shown as measured has its logs' own datum.
    const PdmMeasuredDepth at = measuredDepthDatum(well, m_workDatum, m_workUnit);
    if (!layer || !well || !layer->topDepth(well, top, m_workUnit, at.datum)
        || !layer->bottomDepth(well, bottom, m_workUnit, at.datum))
        return false;
    *top = alignedDepth(wellIndex, at.shown(*top));
    *bottom = alignedDepth(wellIndex, at.shown(*bottom));
    return true;
}

bool PdmvLayerDrawManager::markerDepth(const PdmSharedMarker &marker, int wellIndex, double *depth) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::markerDepth");
    const PdmSharedWell well = m_wells.value(wellIndex);
    const PdmMeasuredDepth at = measuredDepthDatum(well, m_workDatum, m_workUnit);
    if (!marker || !well || !marker->depth(well, depth, m_workUnit, at.datum))
        return false;
    *depth = alignedDepth(wellIndex, at.shown(*depth));
    return true;
}

// Tells whether the marker exists in the well at all, as opposed to markerDepth, which can also
// fail because the current datum cannot be served. updateMarkerDepth treats the two cases
// differently.
bool PdmvLayerDrawManager::markerHasDepth(const PdmSharedMarker &marker, int wellIndex) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::markerHasDepth");
    const PdmSharedWell well = m_wells.value(wellIndex);
    double depth = 0;
    // Asked in the stored reference, which every well with the marker can answer.
    return marker && well
           && marker->depth(well, &depth, Unit(QStringLiteral("m")),
                            PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false));
}

// Takes a null polygon, so the result of a draw method can be passed straight in even when nothing
// was drawn.
void PdmvLayerDrawManager::applyLayerFilter(SgPolygon *polygon, const PdmSharedLayer &layer, bool over) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::applyLayerFilter");
    if (polygon && layer)
        polygon->setVisible(
            pdmvLdAnyTypeIn(layer->types(), over ? m_layerOverVisibleTypes : m_layerBetweenVisibleTypes));
}

void PdmvLayerDrawManager::applyMarkerFilter(SgPolygon *polygon, const PdmSharedMarker &marker, bool over) const
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::applyMarkerFilter");
    if (polygon && marker)
        polygon->setVisible(
            pdmvLdAnyTypeIn(marker->types(), over ? m_markerOverVisibleTypes : m_markerBetweenVisibleTypes));
}

// Fills in only the missing shapes and leaves existing ones where they are, so a depth change has
// to go through updateLayerDepth. Wells where the layer has no depth stay empty and are tried
// again on the next call.
void PdmvLayerDrawManager::completeLayer(const PdmSharedLayer &layer)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::completeLayer");
    const QMap<int, SgPolygon *> over = polygons(OverWellLayer, layer->key());
    const QMap<int, SgPolygon *> between = polygons(BetweenWellLayer, layer->key());
    for (int i = 0; i < m_wells.size(); ++i) {
        // Only the new shape needs the filter; the others already carry their visibility.
        if (!over.contains(i))
            applyLayerFilter(drawOverLayerPolygons(i, layer), layer, true);
        if (!between.contains(i))
            applyLayerFilter(drawBetweenLayerPolygons(i, layer), layer, false);
    }
}

void PdmvLayerDrawManager::completeMarker(const PdmSharedMarker &marker)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::completeMarker");
    const QMap<int, SgPolygon *> over = polygons(OverWellMarker, marker->key());
    const QMap<int, SgPolygon *> between = polygons(BetweenWellMarker, marker->key());
    for (int i = 0; i < m_wells.size(); ++i) {
        if (!over.contains(i))
            applyMarkerFilter(drawOverMarkerPolygons(i, marker), marker, true);
        if (!between.contains(i))
            applyMarkerFilter(drawBetweenMarkerPolygons(i, marker), marker, false);
    }
}

// Answers any change of unit, datum or alignment by running the depth update for each layer and
// marker. Those calls refresh the work unit and datum themselves.
void PdmvLayerDrawManager::updateIndexStyle()
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateIndexStyle");
    // The loop runs over a copy, so replacing the member list meanwhile would not disturb it.
    const QList<PdmSharedLayer> layers = m_layers;
    for (const PdmSharedLayer &layer : layers) {
        if (layer)
            updateLayerDepth(layer->key());
    }
    const QList<PdmSharedMarker> markers = m_markers;
    for (const PdmSharedMarker &marker : markers) {
        if (marker)
            updateMarkerDepth(marker->key());
    }
}

// Re-pins the areas that touch one well after its tracks have changed guidelines. For well 1 these
// are its own area, gap 1 to its right and gap 0 to its left.
void PdmvLayerDrawManager::updateGuideline(int wellIndex)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateGuideline");
    SgPlotArea *tracks = m_wellTrackAreas.value(wellIndex);
    if (wellIndex < 0 || wellIndex >= m_wells.size() || !tracks)
        return;
    if (PdmvLayerPlotArea *over = m_overWellAreas.value(wellIndex).data()) {
        over->setLeft(tracks->left());
        over->setRight(tracks->right());
    }
    SgPlotArea *next = m_wellTrackAreas.value(wellIndex + 1);
    if (PdmvLayerPlotArea *gap = m_betweenWellAreas.value(wellIndex).data(); gap && next) {
        gap->setLeft(tracks->right());
        gap->setRight(next->left());
    }
    SgPlotArea *previous = wellIndex > 0 ? m_wellTrackAreas.value(wellIndex - 1) : nullptr;
    // For well 0 the index is -1, for which value() returns a null pointer, so the left gap is
    // skipped.
    if (PdmvLayerPlotArea *gap = m_betweenWellAreas.value(wellIndex - 1).data(); gap && previous) {
        gap->setLeft(previous->right());
        gap->setRight(tracks->left());
    }
}

// Moves one or two vertices to new depths and leaves their horizontal position alone. A negative b
// means that there is no second vertex.
void PdmvLayerDrawManager::moveVertices(SgPolygon *polygon, int a, double depthA, int b, double depthB)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::moveVertices");
    SgPolygonDataSrc *source = pdmvLdSource(polygon);
    double depth = 0, position = 0;
    // movePoint takes an offset, not a target: a vertex at 1200 that belongs at 1210 is moved by
    // 10.
    if (source && source->values(a, &depth, &position) && !pdmvLdAlmostEqual(depth, depthA))
        source->movePoint(a, depthA - depth, 0);
    if (source && b >= 0 && source->values(b, &depth, &position) && !pdmvLdAlmostEqual(depth, depthB))
        source->movePoint(b, depthB - depth, 0);
}

// Moves the shapes that can stay, removes those that no longer fit and lets completeLayer draw
// what is then missing. An unknown layer is left to updateLayerList, which handles removal.
void PdmvLayerDrawManager::updateLayerDepth(const QString &layerId)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateLayerDepth");
    const PdmSharedLayer layer = m_layerManager ? m_layerManager->layer(layerId) : PdmSharedLayer();
    if (!layer)
        return;
    refreshWorkIndex();
    // The layer's interval in every well, read once for all its shapes.
    QVector<bool> defined(m_wells.size());
    QVector<double> tops(m_wells.size()), bottoms(m_wells.size());
    // An inverted interval counts as undefined, the same rule as in the draw methods. The
    // comparison runs only after both depths were read.
    for (int i = 0; i < m_wells.size(); ++i)
        defined[i] = layerDepths(layer, i, &tops[i], &bottoms[i]) && tops.at(i) <= bottoms.at(i);
    for (const ShapeKind kind : {OverWellLayer, BetweenWellLayer}) {
        const bool over = kind == OverWellLayer;
        // The shapes are taken out of the table and only the kept ones go back, so completeLayer
        // sees the removed ones as missing.
        const QList<Shape> shapes = m_shapes[kind].take(layerId);
        QList<Shape> kept;
        for (const Shape &shape : shapes) {
            // Over a well both sides are the same well, which lets one loop serve both kinds.
            const int left = shape.well, right = over ? shape.well : shape.well + 1;
            if (!defined.value(left) || !defined.value(right)) {
                removeShape(kind, shape);
                continue;
            }
            // A shape that turns from fill to line or back is made again, as a new one would be.
            const bool open = tops.at(left) == bottoms.at(left) && tops.at(right) == bottoms.at(right);
            // A layer that shrinks from 1200 to 1250 down to 1230 to 1230 changes from fill to
            // line: its polygon is removed here and completeLayer makes the open one, with pen
            // instead of brush.
            if (open != pdmvLdSource(shape.polygon)->isOpen()) {
                removeShape(kind, shape);
                continue;
            }
            // Vertices 0 and 1 are the left top and bottom, 3 and 2 the right top and bottom, as
            // laid down when the shape was drawn.
            moveVertices(shape.polygon, 0, tops.at(left), 1, bottoms.at(left));
            moveVertices(shape.polygon, 3, tops.at(right), 2, bottoms.at(right));
            kept << shape;
        }
        if (!kept.isEmpty())
            m_shapes[kind].insert(layerId, kept);
    }
    // Must follow the insertion above, or the kept shapes would look missing and be drawn twice.
    completeLayer(layer);
    redrawOverlay();
}

// Like updateLayerDepth, but without the switch between fill and line, since markers are always
// lines.
void PdmvLayerDrawManager::updateMarkerDepth(const QString &markerId)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateMarkerDepth");
    PdmMarkerManager *markers = markerManager();
    const PdmSharedMarker marker = markers ? markers->marker(markerId) : PdmSharedMarker();
    if (!marker)
        return;
    refreshWorkIndex();
    // Two answers per well: has says that the marker exists there, read that its depth is
    // available in the current datum. The first decides whether a shape stays, the second whether
    // its end can be moved.
    QVector<bool> has(m_wells.size()), read(m_wells.size());
    QVector<double> depths(m_wells.size());
    for (int i = 0; i < m_wells.size(); ++i) {
        has[i] = markerHasDepth(marker, i);
        read[i] = has.at(i) && markerDepth(marker, i, &depths[i]);
    }
    for (const ShapeKind kind : {OverWellMarker, BetweenWellMarker}) {
        const bool over = kind == OverWellMarker;
        const QList<Shape> shapes = m_shapes[kind].take(markerId);
        QList<Shape> kept;
        for (const Shape &shape : shapes) {
            const int left = shape.well, right = over ? shape.well : shape.well + 1;
            if (!has.value(left) || !has.value(right)) {
                removeShape(kind, shape);
                continue;
            }
            // An end that cannot be read keeps its last position rather than costing the shape;
            // the other end still moves.
            if (read.at(left))
                moveVertices(shape.polygon, 0, depths.at(left), -1, 0);
            if (read.at(right))
                moveVertices(shape.polygon, 1, depths.at(right), -1, 0);
            kept << shape;
        }
        if (!kept.isEmpty())
            m_shapes[kind].insert(markerId, kept);
    }
    completeMarker(marker);
    redrawOverlay();
}

// Handles both a new and a removed layer. Shapes that already exist are not moved here.
void PdmvLayerDrawManager::updateLayerList(const QString &layerId)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateLayerList");
    refreshWorkIndex();
    const PdmSharedLayer layer = m_layerManager ? m_layerManager->layer(layerId) : PdmSharedLayer();
    // By the time of a removal the manager no longer knows the key, so the shapes are found by the
    // key alone.
    if (layer) {
        completeLayer(layer);
    } else {
        removeAllShapes(OverWellLayer, layerId);
        removeAllShapes(BetweenWellLayer, layerId);
    }
    redrawOverlay();
    // The cached list feeds adjustFilters and updateIndexStyle; without this a new layer would
    // miss later filter and datum changes.
    m_layers = m_layerManager ? m_layerManager->layersInWell(PdmSharedWell()) : QList<PdmSharedLayer>();
}

void PdmvLayerDrawManager::updateMarkerList(const QString &markerId)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateMarkerList");
    refreshWorkIndex();
    PdmMarkerManager *markers = markerManager();
    // An empty key stands for every marker: only the shapes they lack are drawn.
    const QList<PdmSharedMarker> handled =
        markerId.isEmpty() ? m_markers : QList<PdmSharedMarker>{markers ? markers->marker(markerId) : PdmSharedMarker()};
    // A null marker under a given key means that it was removed, so its shapes go. With an empty
    // key null entries are just skipped, as there is no key to clear.
    for (const PdmSharedMarker &marker : handled) {
        if (marker) {
            completeMarker(marker);
        } else if (!markerId.isEmpty()) {
            removeAllShapes(OverWellMarker, markerId);
            removeAllShapes(BetweenWellMarker, markerId);
        }
    }
    redrawOverlay();
    m_markers = markers ? markers->markersInWell(PdmSharedWell()) : QList<PdmSharedMarker>();
}

void PdmvLayerDrawManager::updateLayerStyle(const QString &layerId)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateLayerStyle");
    const PdmSharedLayer layer = m_layerManager ? m_layerManager->layer(layerId) : PdmSharedLayer();
    const PdmSharedSgStyle style = layer ? layer->style() : PdmSharedSgStyle();
    if (!style || !style->brush())
        return;
    for (const ShapeKind kind : {OverWellLayer, BetweenWellLayer}) {
        for (const Shape &shape : m_shapes[kind].value(layerId)) {
            // A layer drawn as a line has no fill to change. For the others applyFill also puts
            // the common transparency back on top of the new brush.
            if (!pdmvLdSource(shape.polygon)->isOpen())
                applyFill(shape.polygon, style);
        }
    }
    redrawOverlay();
}

// Marker shapes are always lines, so only the pen of the style matters, and a style without one
// changes nothing.
void PdmvLayerDrawManager::updateMarkerStyle(const QString &markerId)
{
    CALL_STACK_SCOPE("PdmvLayerDrawManager::updateMarkerStyle");
    PdmMarkerManager *markers = markerManager();
    const PdmSharedMarker marker = markers ? markers->marker(markerId) : PdmSharedMarker();
    const PdmSharedSgStyle style = marker ? marker->style() : PdmSharedSgStyle();
    if (!style || !style->pen())
        return;
    for (const ShapeKind kind : {OverWellMarker, BetweenWellMarker}) {
        for (const Shape &shape : m_shapes[kind].value(markerId))
            shape.polygon->style()->pen()->update(*style->pen(), true);
    }
    redrawOverlay();
}
