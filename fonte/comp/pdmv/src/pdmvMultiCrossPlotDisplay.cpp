/*
 * Draws a cross plot: sets of curves become items, each made of a data source, a point series and
 * two listeners, placed on toolkit areas and axes that the display's table supplies. create()
 * builds the display in two steps; curves then enter through addCurves() or restoreState(), and
 * both hand them to addData(). Listener and manager signals come back to slots that revalidate,
 * recolour or drop items. Changes to data, units, datum or template end in
 * refreshAfterDataChange(), which brings the selection, template, pictures, axes, titles and
 * regression line into step before one redraw. Work units, datum and style maps are shared by the
 * items, so they have to be set before an item is added.
 */
#include "pdmvMultiCrossPlotDisplay.h"

#include "pdmvAxeController.h"
#include "pdmvAxeMarkerList.h"
#include "pdmvCrossPlotPointSeries.h"
#include "pdmvCurveDupSamplesDataSrc.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvCurveIndexDataSrc.h"
#include "pdmvCurvePairDataSrc.h"
#include "pdmvGraphic.h"
#include "pdmvChartState.h"
#include "pdmvCrossPlotImageSource.h"
#include "pdmvImageManagerSource.h"
#include "pdmvLinearRegression.h"
#include "pdmvMultiCrossPlotSelectionManager.h"
#include "pdmvSavedTaskZoom.h"
#include "pdmvStateList.h"
#include "pdmvToolkitLua.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmLayerManager.h"
#include "pdmfmImageListListener.h"
#include "pdmfmImageManager.h"
#include "pdmGroupIndexRef.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "pdmSemantic.h"
#include "pdmWorkObject.h"
#include "pdmxuCurveListListener.h"
#include "pdmxuLabelTemplates.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgImage.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPointSeries.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgTextArea.h"
#include "sgTransformation.h"
#include "sgStyleText.h"
#include "sgVectorDataSrc.h"

#include <QAction>
#include <QHash>
#include <QSignalBlocker>
#include <QMetaMethod>
#include <QMetaObject>

#include <climits>
#include <limits>
#include <cmath>

namespace {

// Items of every cross plot of the program are numbered by one counter, and so are pictures.
int pdmvCrossPlotItemCounter = 0;
// Both numbers move on only after a success: the item counter once a source validates, the picture
// counter once the picture is on the plot. A refused pair therefore leaves CrossPlotData_N free
// for the next attempt.
int pdmvCrossPlotImageCounter = 0;

// Tells whether two axis limits are the same after unit conversions have rounded them. With 2500
// the tolerance is 2.5e-5: 2500.00001 counts as equal, 2500.0001 does not. The absolute test of
// 1e-12 covers limits near zero, where a relative tolerance shrinks to nothing. A NaN on either
// side compares as different, so a picture with such a limit is placed anew.
bool pdmvSameLimit(double a, double b)
{
    return std::fabs(a - b) < 1e-12 || std::fabs(a - b) <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

// Null curves give an empty name. addData() writes its error texts before it checks the curves, so
// a null may come in here.
QString pdmvCurveName(const PdmSharedConstWorkCurve &curve)
{
    return curve ? curve->name() : QString();
}

// Empties a listener with one removal call over the whole list of positions, so no index shifts
// halfway. Where the listener stays connected to the display, the caller blocks its signals first;
// otherwise the removal would be taken for the loss of the item's curves.
void pdmvClearListener(PdmxuCurveListListener *listener)
{
    if (!listener || listener->count() == 0)
        return;
    QList<int> positions;
    for (int i = 0; i < listener->count(); ++i)
        positions.append(i);
    listener->removeObjects(positions);
}

// The identity that stands for no object in saved maps.
constexpr quint32 kPdmvNoObjectId = 0xFFFFFFFFu;

// Turns a style map into texts keyed by object identity, the form saveState() stores. The entry
// with a null key, which serves items without a single well or semantic, goes under
// kPdmvNoObjectId so that it survives the round trip. A null style becomes an empty text.
template <class Key>
QMap<PdmId, QString> pdmvStyleMapTexts(const QList<QPair<Key, PdmSharedSgStyle>> &map)
{
    QMap<PdmId, QString> out;
    for (const auto &entry : map)
        out.insert(entry.first ? entry.first->id() : PdmId(kPdmvNoObjectId),
                   entry.second ? sgStyleToLua(entry.second.data(), 255) : QString());
    return out;
}

// Entries whose text gives no style, or whose object is gone, are dropped.
template <class Key>
QList<QPair<Key, PdmSharedSgStyle>> pdmvStyleMapOf(const QMap<PdmId, QString> &texts,
                                                   const std::function<Key(PdmId)> &resolve)
{
    QList<QPair<Key, PdmSharedSgStyle>> out;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // The text is parsed before the key is resolved, so an entry without a usable style costs
        // no object lookup.
        const PdmSharedSgStyle style(sgStyleFromLua(it.value()));
        if (!style)
            continue;
        // Two kinds of null key are told apart here. The saved identity kPdmvNoObjectId means "no
        // object" and is kept with a null key; any other identity that resolves to null belongs to
        // an object that is gone, and its entry is left out.
        const Key key = quint32(it.key()) == kPdmvNoObjectId ? Key() : resolve(it.key());
        if (quint32(it.key()) != kPdmvNoObjectId && !key)
            continue;
        out.append(qMakePair(key, style));
    }
    return out;
}

}

// One plotted data set. The series is built on a raw pointer to the source, so the source is
// declared first: members are destroyed in reverse order and the series goes before what it reads.
// The listeners are held by QPointer and not owned by this struct; the display's destructor
// deletes them, and removeItem() hands them to deleteLater().
struct PdmvMultiCrossPlotDisplay::Item
{
    std::unique_ptr<PdmvMultiCrossPlotDataSrc> source;
    std::unique_ptr<SgPointSeries> series;
    QPointer<PdmxuCurveListListener> listener;
    // Holds the item's lithology curve while its points are coloured by it.
    QPointer<PdmxuCurveListListener> lithoListener;
    // The item's own marks (a pen) and fill (a brush), used while styled per item.
    PdmSharedSgStyle ownGeometry;
    // Null stands for no fill of its own: applyFillStyle() then paints the marks white.
    PdmSharedSgStyle ownFill;
    // Set when the source no longer validates. The item stays in m_items until removeLostItems()
    // takes it out, and slots that meet it in between ignore it.
    bool lost = false;
};

// Building takes two steps because a constructor cannot report failure: readObjects() may find an
// object missing in the table, and then the half-built display is deleted, the reason goes to
// error and null is returned. createActions() comes last, as it connects an action to the
// selection manager that readObjects() makes.
PdmvMultiCrossPlotDisplay *PdmvMultiCrossPlotDisplay::create(int crossPlotType, PdmvGraphic *host, LuaRef *table,
                                                             PdmDataManager *dataManager,
                                                             PdmLayerManager *layerManager,
                                                             LithologyManagerBase *lithologyManager,
                                                             const PdmSharedProject &project, QString *error)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::create");
    auto *display = new PdmvMultiCrossPlotDisplay(crossPlotType, host, table, dataManager, layerManager,
                                                  lithologyManager, project);
    QString message;
    if (!display->readObjects(&message)) {
        delete display;
        if (error)
            *error = message + QLatin1Char('\n') + tr("Chamada a MultiCrossPlotDisplay não retornou display válido!");
        return nullptr;
    }
    display->createActions();
    return display;
}

// Sets up what does not depend on the table: the regression line and the links to the layer and
// lithology managers. Either manager may be null, and colouring then simply has no such source to
// follow. The toolkit objects are not known yet, so nothing is placed on the plot here.
PdmvMultiCrossPlotDisplay::PdmvMultiCrossPlotDisplay(int crossPlotType, PdmvGraphic *host, LuaRef *table,
                                                     PdmDataManager *dataManager, PdmLayerManager *layerManager,
                                                     LithologyManagerBase *lithologyManager,
                                                     const PdmSharedProject &project)
    : PdmvDisplay(host, table, nullptr), m_crossPlotType(crossPlotType), m_project(project),
      m_dataManager(dataManager), m_layerManager(layerManager), m_lithologyManager(lithologyManager)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::PdmvMultiCrossPlotDisplay");
    // The source receives the addresses of m_regressionX and m_regressionY.
    // updateLinearRegression() changes the contents of those vectors in place and then calls
    // dataChanged(); the vectors must stay members for as long as the source lives.
    m_regressionSource = std::make_unique<SgVectorDataSrc>("linearRegressionDS", &m_regressionX, "", &m_regressionY,
                                                           "", false, false, false, 0.0, false);
    m_linearRegression = std::make_unique<SgLineSeries>("linearRegression", m_regressionSource.get(), false);
    // Drawn over the points.
    m_linearRegression->setLevel(INT_MAX);
    // Colours by layer or lithology follow the catalogues.
    if (layerManager) {
        // The loop works because these three signals share one pointer type, which the braced list
        // needs. They all lead to layersChanged(), which recomputes colours of the items filled by
        // layer and leaves the rest alone.
        for (auto signal : {&PdmLayerManager::mmbObjectCreated, &PdmLayerManager::mmbObjectRemoved,
                            &PdmLayerManager::mmbObjectStyleChanged})
            connect(layerManager, signal, this, &PdmvMultiCrossPlotDisplay::layersChanged);
        connect(layerManager, &PdmLayerManager::mmbObjectDepthChanged, this, &PdmvMultiCrossPlotDisplay::layersChanged);
        connect(layerManager, &PdmLayerManager::mmbObjectTypeAdded, this, &PdmvMultiCrossPlotDisplay::layersChanged);
        connect(layerManager, &PdmLayerManager::mmbObjectTypeRemoved, this, &PdmvMultiCrossPlotDisplay::layersChanged);
    }
    if (lithologyManager) {
        // A change of lithologies alters the fill values, while a change of patterns alters only
        // how the painter draws them. That is why the two signals go to different slots.
        connect(lithologyManager, &LithologyManagerBase::lithologiesChanged, this,
                &PdmvMultiCrossPlotDisplay::lithologiesChanged);
        connect(lithologyManager, &LithologyManagerBase::patternsUpdated, this,
                &PdmvMultiCrossPlotDisplay::lithoPatternChanged);
        // The painter must not keep the table of a manager that is gone.
        connect(lithologyManager, &QObject::destroyed, this, [this] { setPainterPatterns(nullptr); });
        setPainterPatterns(lithologyManager->patternTable());
    }
}

// Takes everything the display owns out of the graphic before the smart pointers free it. Member
// destruction runs after this body, so a series, polygon or picture still registered in an area at
// that point would leave the area with a dangling pointer.
PdmvMultiCrossPlotDisplay::~PdmvMultiCrossPlotDisplay()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::~PdmvMultiCrossPlotDisplay");
    // The axis controllers belong to the display and die with it, so the zoom task is cut loose
    // from them first.
    if (m_savedZoom)
        m_savedZoom->setControllers(nullptr, nullptr);
    // The graphic may outlive the display: it keeps nothing of the display's.
    for (const OwnedPtr<Item> &item : m_items) {
        if (m_plotArea)
            m_plotArea->removeSeries(item->series.get(), m_vAxe);
        // Deleting a QPointer's null data does nothing, so a listener that has already gone needs
        // no test.
        delete item->listener.data();
        delete item->lithoListener.data();
    }
    m_items.clear();
    if (m_selectionArea && m_selectionMarks)
        m_selectionArea->removeSeries(m_selectionMarks.get(), m_vAxe);
    for (const OwnedPtr<SgPolygon> &polygon : m_selectionPolygons)
        if (m_selectionArea)
            m_selectionArea->removeSeries(polygon.get(), m_vAxe);
    // The line is in the plot area only while the flag is on; setLinearRegressionVisible() adds
    // and removes it together with the flag.
    if (m_plotArea && m_linearRegressionVisible)
        m_plotArea->removeSeries(m_linearRegression.get(), m_vAxe);
    if (m_plotArea && m_templateImage)
        m_plotArea->removeObject(m_templateImage.get());
    for (const auto &image : m_backgroundImages)
        if (m_plotArea)
            m_plotArea->removeObject(image.second.get());
    // Clears the painter's pattern table if it is still the one this display gave, and leaves a
    // table set by someone else in place.
    setPainterPatterns(nullptr);
    if (m_hAxeArea)
        m_hAxeArea->setAxeController(nullptr);
    if (m_vAxeArea)
        m_vAxeArea->setAxeController(nullptr);
}

// Fetches the toolkit objects from the display's table, checks them, and then builds what depends
// on them: axis controllers, selection manager, selection marks and marker lists. The first object
// that is missing or wrongly named ends the reading with false and a message. Later methods use
// these pointers without testing them, so no display may go on after a false.
bool PdmvMultiCrossPlotDisplay::readObjects(QString *error)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::readObjects");
    LuaRef *table = displayTable();
    // Each row ties a table field to a member through an untyped pointer. The compiler cannot
    // check the match: the class named in the second column has to be the one the member points
    // to, and the member has to be a plain pointer, or the write through void** corrupts it.
    const struct {
        const char *field;
        const char *type;
        void **target;
    } objects[] = {{"plotArea", "SgPlotArea", reinterpret_cast<void **>(&m_plotArea)},
                   {"selectionArea", "SgPlotArea", reinterpret_cast<void **>(&m_selectionArea)},
                   {"vAxe", "SgAxe", reinterpret_cast<void **>(&m_vAxe)},
                   {"hAxe", "SgAxe", reinterpret_cast<void **>(&m_hAxe)},
                   {"titleArea", "SgTextArea", reinterpret_cast<void **>(&m_titleArea)},
                   {"subtitleArea", "SgTextArea", reinterpret_cast<void **>(&m_subtitleArea)},
                   {"hAxeTitleArea", "SgTextArea", reinterpret_cast<void **>(&m_hAxeTitleArea)},
                   {"vAxeTitleArea", "SgTextArea", reinterpret_cast<void **>(&m_vAxeTitleArea)},
                   {"linearTitleArea", "SgTextArea", reinterpret_cast<void **>(&m_linearTitleArea)},
                   {"gridX", "SgGrid", reinterpret_cast<void **>(&m_gridX)},
                   {"gridY", "SgGrid", reinterpret_cast<void **>(&m_gridY)},
                   {"hAxeArea", "SgAxeArea", reinterpret_cast<void **>(&m_hAxeArea)},
                   {"vAxeArea", "SgAxeArea", reinterpret_cast<void **>(&m_vAxeArea)}};
    for (const auto &object : objects) {
        *object.target = table ? pdmvToolkitField(*table, nullptr, object.field, object.type) : nullptr;
        if (!*object.target) {
            if (error)
                *error = tr("O display não forneceu o objeto '%1' (%2).")
                             .arg(QString::fromLatin1(object.field), QString::fromLatin1(object.type));
            return false;
        }
    }
    // The selection tasks find the two areas by these names.
    const struct {
        // Two areas are of the same class, so the type check above cannot tell them apart; the
        // names do. A table that gives the areas in the wrong fields fails here and not later in a
        // selection task.
        SgPlotArea *area;
        const char *field;
        const char *name;
    } names[] = {{m_plotArea, "plotArea", "generalPlotAreaOverlay"}, {m_selectionArea, "selectionArea", "selectionArea"}};
    for (const auto &entry : names) {
        if (entry.area->name() != entry.name) {
            if (error)
                *error = tr("O objeto '%1' do display deve se chamar '%2'.")
                             .arg(QString::fromLatin1(entry.field), QString::fromLatin1(entry.name));
            return false;
        }
    }
    // The controllers wrap the axes just read. Automatic mode is set and applied before the axis
    // areas receive the controllers, so the areas start from limits that are already in force.
    m_xAxeController = std::make_unique<PdmvAxeController>(m_hAxe, m_workUnitX);
    m_yAxeController = std::make_unique<PdmvAxeController>(m_vAxe, m_workUnitY);
    m_xAxeController->setAutoMode(true);
    m_yAxeController->setAutoMode(true);
    m_xAxeController->apply();
    m_yAxeController->apply();
    m_hAxeArea->setAxeController(m_xAxeController.get());
    m_vAxeArea->setAxeController(m_yAxeController.get());
    m_linearTitleArea->setTextSize(10, 6);
    // The manager gets two callbacks in place of a copy of the items. Whatever it asks for is
    // answered from the current m_items and the current axis limits, so it needs no notice when an
    // item is added or the plot is zoomed.
    m_selectionManager = std::make_unique<PdmvMultiCrossPlotSelectionManager>(
        [this] { return dataSources(); }, [this](double x, double y) { return toPixels(x, y); });
    // Selected points: solid circles with outline, 4 mm, red at a quarter of full opacity.
    m_selectionMarksSource = std::make_unique<SgVectorDataSrc>("SelectorTaskDS", &m_selectedX, "", &m_selectedY, "",
                                                               false, false, false, 0.0, false);
    // The marks read m_selectedX and m_selectedY by address, as the regression line reads its
    // vectors. drawSelection() refills them and calls dataChanged().
    m_selectionMarks = std::make_unique<SgPointSeries>("SelectorTask", m_selectionMarksSource.get(), false);
    // What the user selects never moves the axes.
    m_selectionMarks->setExcludedFromLimits(true);
    if (SgMarkStyle *mark = m_selectionMarks->markerStyle()) {
        mark->setType(MS_SOLID_CIRCLE | MS_CIRCLE);
        mark->setSize(4.0, MM);
        if (mark->brush()) {
            mark->brush()->setFgColor(SgColor(255, 0, 0));
            mark->brush()->setAlpha(64);
        }
    }
    // The marks live in the selection area, apart from the items' series in the plot area.
    m_selectionArea->addSeries(m_selectionMarks.get(), m_vAxe, false);
    connect(m_selectionManager.get(), &PdmvMultiCrossPlotSelectionManager::selectionChanged, this,
            &PdmvMultiCrossPlotDisplay::drawSelection);
    // The lists take the axes crosswise: a horizontal marker is placed by a value of the vertical
    // axis, and a vertical marker by one of the horizontal axis. swapAxes() depends on this
    // crossing when it saves the lists under the names of the X and Y axes.
    m_hAxeMarkerList = std::make_unique<PdmvAxeMarkerList>(tr("Marcadores Horizontais"), m_plotArea, m_vAxe, nullptr, -1);
    m_vAxeMarkerList = std::make_unique<PdmvAxeMarkerList>(tr("Marcadores Verticais"), m_plotArea, m_hAxe, nullptr, -1);
    for (SgGrid *grid : {m_gridX, m_gridY})
        m_hAxeMarkerList->drawUnderMarkers(grid);
    // Depth grows downwards.
    if (m_crossPlotType == CurveIndex && m_vAxe->autoMode())
        m_vAxe->setInv(true);
    // Fills the title areas while there are no items yet, without a redraw.
    setTitleTexts();
    return true;
}

// Builds the menu actions through a controller. The dynamic_cast gives null when the graphic has a
// task manager of another class, and the controller is given that null too.
void PdmvMultiCrossPlotDisplay::createActions()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::createActions");
    m_actionsController = new PdmvDefaultActionsController(host(), this);
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    m_actionsController->setTaskManager(graphic ? dynamic_cast<PdmvTaskManagerBase *>(graphic->taskManager()) : nullptr);
    m_actionsController->createMainActions({3, 6, 9}, true, true);
    m_actionsController->createExtraActions({25, 16, 38});
    // Action 38 empties the selection. The selection manager is the context object of the
    // connection, so the connection ends with the manager and the lambda cannot run after it.
    if (QAction *clear = m_actionsController->extraActions().value(38))
        connect(clear, &QAction::triggered, m_selectionManager.get(), [this] { m_selectionManager->clearSelection(); });
}

// Gives an empty list until createActions() has made the controller.
QList<QAction *> PdmvMultiCrossPlotDisplay::zoomActions() const
{
    return m_actionsController ? m_actionsController->mainActions().values() : QList<QAction *>();
}

QList<QAction *> PdmvMultiCrossPlotDisplay::extraActions() const
{
    return m_actionsController ? m_actionsController->extraActions().values() : QList<QAction *>();
}

// Walks through four shapes, each with outline and solid flags so that both pen and brush show.
// The double modulo keeps the index in 0 to 3 for negative numbers as well: n = 5 gives 1, a
// square, and n = -1 gives 3, a diamond.
int PdmvMultiCrossPlotDisplay::defaultMarkType(int n)
{
    static const int types[4] = {MS_CIRCLE | MS_SOLID_CIRCLE, MS_SQUARE | MS_SOLID_SQUARE,
                                 MS_TRIANGLE | MS_SOLID_TRIANGLE, MS_DIAMOND | MS_SOLID_DIAMOND};
    return types[((n % 4) + 4) % 4];
}

// The diamond, index 3 of defaultMarkType(), is drawn at 2.5 where the other shapes take 2.0. The
// index is folded in the same way, so size and shape stay together.
double PdmvMultiCrossPlotDisplay::defaultMarkSize(int n)
{
    return ((n % 4) + 4) % 4 == 3 ? 2.5 : 2.0;
}

// Ten outline colours against four shapes: the pair of shape and outline repeats after 20 items,
// the least common multiple of the two cycles.
QColor PdmvMultiCrossPlotDisplay::defaultGeometryColor(int n)
{
    static const QColor colors[10] = {QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(0, 0, 0),
                                      QColor(255, 0, 255), QColor(0, 128, 0),   QColor(128, 0, 128),
                                      QColor(128, 128, 0), QColor(128, 0, 0),   QColor(0, 0, 128),
                                      QColor(128, 128, 128)};
    return colors[((n % 10) + 10) % 10];
}

// Nine fill colours, a length that shares no factor with the 20-step cycle of shape and outline.
// For equal numbers the full look of shape, outline and fill repeats only after 180.
QColor PdmvMultiCrossPlotDisplay::defaultFillColor(int n)
{
    static const QColor colors[9] = {QColor(0, 255, 255), QColor(128, 0, 0), QColor(192, 192, 192),
                                     QColor(128, 0, 128), QColor(0, 255, 0), QColor(255, 0, 255),
                                     QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)};
    return colors[((n % 9) + 9) % 9];
}

// Carries a pen but no brush, because geometry and fill are chosen and stored separately.
// applyGeometryStyle() ignores a style without a pen, so the pen is what makes this one usable.
PdmSharedSgStyle PdmvMultiCrossPlotDisplay::defaultGeometryStyle(int n)
{
    const QColor color = defaultGeometryColor(n);
    return PdmSharedSgStyle(new SgMarkStyle(defaultMarkType(n), defaultMarkSize(n), MM,
                                            new SgPen(SgColor(uchar(color.red()), uchar(color.green()),
                                                              uchar(color.blue())))));
}

// The counterpart of the geometry default: a brush alone, with neither pen nor mark type.
PdmSharedSgStyle PdmvMultiCrossPlotDisplay::defaultFillStyle(int n)
{
    const QColor color = defaultFillColor(n);
    return PdmSharedSgStyle(
        new SgStyle(nullptr, new SgBrush(SgColor(uchar(color.red()), uchar(color.green()), uchar(color.blue()))),
                    nullptr));
}

// Writes a style into the series' own mark. The pen object of the mark is updated in place and not
// replaced, so one shared style can serve many items. A style that is null or has no pen changes
// nothing. Shape and size come along only when the style is a mark style; a plain style gives just
// the pen.
void PdmvMultiCrossPlotDisplay::applyGeometryStyle(Item *item, const PdmSharedSgStyle &style)
{
    SgMarkStyle *mark = item->series->markerStyle();
    if (!mark || !style || !style->pen())
        return;
    if (mark->pen())
        mark->pen()->update(*style->pen(), true);
    if (const auto *own = dynamic_cast<const SgMarkStyle *>(style.data())) {
        mark->setType(own->type());
        mark->setSize(own->size(), own->sizeUnit());
    }
}

// Sets both halves of an item's fill: the brush of the mark and the kind of values the source
// computes for colouring. The order matters: brush first, then the source's fill, then the
// listener that follows the lithology curve, and refreshColouring() last because it reads what the
// source came up with.
void PdmvMultiCrossPlotDisplay::applyFillStyle(Item *item, const PdmSharedSgStyle &style,
                                               const PdmSharedConstWorkCurve &lithologyCurve)
{
    SgMarkStyle *mark = item->series->markerStyle();
    if (mark && mark->brush())
        mark->brush()->update(style && style->brush() ? *style->brush() : SgBrush(SgColor::white), true);
    // Fill types 0, 1 and 2 give a single colour through the brush, so the source computes no
    // values. Types 3 and 4 colour point by point, by layer and by lithology.
    const int kind = m_fillStyleType == 3   ? PdmvMultiCrossPlotDataSrc::LayerFill
                     : m_fillStyleType == 4 ? PdmvMultiCrossPlotDataSrc::LithologyFill
                                            : PdmvMultiCrossPlotDataSrc::NoFill;
    if (item->source->setFill(kind, m_layerTypeFilter, lithologyCurve) && item->lithoListener) {
        // The listener is refilled to follow the curve the source now uses. Without the blocker,
        // emptying it would reach lithoCurveChanged(), which would see a count of zero and set the
        // fill again without a curve, in the middle of this call.
        const QSignalBlocker blocker(item->lithoListener.data());
        pdmvClearListener(item->lithoListener.data());
        if (kind == PdmvMultiCrossPlotDataSrc::LithologyFill && item->source->fillCurve())
            item->lithoListener->appendObject(item->source->fillCurve()->curve(),
                                              std::max(0, item->source->fillCurve()->currentVector()));
    }
    refreshColouring(item);
}

namespace {

// The entry of the item's key: its only well (semantic), or of two the one of the axis.
template <class Key>
PdmSharedSgStyle pdmvSharedStyleOf(QList<QPair<Key, PdmSharedSgStyle>> *map, const QList<Key> &keys, int axis,
                                   const std::function<PdmSharedSgStyle()> &make)
{
    // A pair from wells A and B takes A's style when axis is 0 and B's when it is 1. An item with
    // no well, or with more than two, gets the null key, so those items share one style among
    // themselves.
    const Key key = keys.size() == 1 ? keys.first() : keys.size() == 2 ? keys.at(axis == 1 ? 1 : 0) : Key();
    for (const auto &entry : *map)
        if (entry.first == key)
            return entry.second;
    // The style is made the first time a key is asked for and kept in the map, so later items of
    // the same well or semantic look the same. The order in which keys first appear decides their
    // default colours.
    const PdmSharedSgStyle style = make();
    map->append(qMakePair(key, style));
    return style;
}

}

// Finds the style an item shares with the others of its class: by well for type 1, by semantic for
// the other class type. The geometry flag picks between the outline and the fill maps. The counter
// moves only when a new style has to be made; addData() advances the same counters for each item
// it adds.
PdmSharedSgStyle PdmvMultiCrossPlotDisplay::sharedStyle(const Item *item, int type, int axis, bool geometry,
                                                        int *counter)
{
    const auto make = [geometry, counter] {
        const int n = (*counter)++;
        return geometry ? defaultGeometryStyle(n) : defaultFillStyle(n);
    };
    if (type == 1)
        return pdmvSharedStyleOf(geometry ? &m_geoStyleWellMap : &m_fillStyleWellMap, item->source->wells(), axis, make);
    return pdmvSharedStyleOf(geometry ? &m_geoStyleSemanticMap : &m_fillStyleSemanticMap, item->source->semantics(),
                             axis, make);
}

// Lists the curves of a well that hold lithology codes. Text curves are left out, since colouring
// by lithology reads numeric codes. A null well, no data manager or no semantic for the code tag
// gives an empty list.
QList<PdmSharedCurve> PdmvMultiCrossPlotDisplay::lithologyCurvesOfWell(const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::lithologyCurvesOfWell");
    QList<PdmSharedCurve> out;
    const PdmSharedSemantic semantic = m_dataManager && m_dataManager->semanticManager()
                                           ? m_dataManager->semanticManager()->semanticByTag(lithologyInternalCodeTag())
                                           : PdmSharedSemantic();
    if (!well || !semantic)
        return out;
    QList<PdmSharedCurve> curves;
    well->findCurvesBySemantic(semantic, &curves, false);
    for (const PdmSharedCurve &curve : curves)
        if (!qobject_cast<PdmTextCurve *>(curve.data()))
            out.append(curve);
    return out;
}

// Applies the styles that come from an item's class and not from the item itself. A type of 0 is
// left alone here, as the callers apply the item's own style for it beforehand. Geometry and fill
// are decided separately, so outlines may follow the well while the fill follows the lithology.
void PdmvMultiCrossPlotDisplay::applyClassStyles(Item *item)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::applyClassStyles");
    if (m_geometryStyleType == 1 || m_geometryStyleType == 2)
        applyGeometryStyle(item, sharedStyle(item, m_geometryStyleType, m_geoStyleAxis, true, &m_geometryStyleCounter));
    if (m_fillStyleType == 1 || m_fillStyleType == 2) {
        applyFillStyle(item, sharedStyle(item, m_fillStyleType, m_fillStyleAxis, false, &m_fillStyleCounter),
                       PdmSharedConstWorkCurve());
    } else if (m_fillStyleType == 3) {
        applyFillStyle(item, PdmSharedSgStyle(), PdmSharedConstWorkCurve());
    } else if (m_fillStyleType == 4) {
        PdmSharedConstWorkCurve lithologyCurve;
        // Colouring by lithology needs one well. A pair from two wells, or data without a well,
        // goes on with a null curve.
        const QList<PdmSharedWell> wells = item->source->wells();
        const PdmSharedWell well = wells.size() == 1 ? wells.first() : PdmSharedWell();
        if (well) {
            // The curve chosen for a well is looked up, and on the first request the well's first
            // lithology curve is taken and remembered. A null is remembered too: it stands for a
            // well without a chosen curve and is not searched again, which lets the user's choice
            // of no curve persist.
            auto it = std::find_if(m_wellToLithoCurveMap.begin(), m_wellToLithoCurveMap.end(),
                                   [&well](const auto &entry) { return entry.first == well; });
            if (it == m_wellToLithoCurveMap.end())
                it = m_wellToLithoCurveMap.insert(m_wellToLithoCurveMap.end(),
                                                  qMakePair(well, lithologyCurvesOfWell(well).value(0)));
            // A curve deleted since it was chosen is no choice any more.
            else if (it->second && !lithologyCurvesOfWell(well).contains(it->second))
                it->second.reset();
            // The map can also be filled from outside through setSeriesStyleConfig(), so the curve
            // is tested once more for being a text curve before a work curve is made of it.
            if (it->second && !qobject_cast<PdmTextCurve *>(it->second.data()))
                lithologyCurve = PdmConstWorkCurve::create(it->second);
        }
        applyFillStyle(item, PdmSharedSgStyle(), lithologyCurve);
    }
}

// Chooses how the series paints its marks after the source's fill values may have changed. With
// values, the colour comes from them point by point. Without values the brush paints, and for a
// layer or lithology fill it is turned white, so that a mark does not show some earlier colour as
// if it were a layer or a rock.
void PdmvMultiCrossPlotDisplay::refreshColouring(Item *item)
{
    if (item->source->hasFillValues()) {
        item->series->setZMode(SgPointSeries::Z_COLOR);
        return;
    }
    item->series->setZMode(SgPointSeries::Z_NOREP);
    SgMarkStyle *mark = item->series->markerStyle();
    if (item->source->fillType() != PdmvMultiCrossPlotDataSrc::NoFill && mark && mark->brush())
        mark->brush()->setFgColor(SgColor::white);
}

// Each item's own styles apply while its type is 0; the class styles after them.
void PdmvMultiCrossPlotDisplay::restyleItems()
{
    for (const OwnedPtr<Item> &item : m_items) {
        if (m_geometryStyleType == 0)
            applyGeometryStyle(item.get(), item->ownGeometry);
        if (m_fillStyleType == 0)
            applyFillStyle(item.get(), item->ownFill, PdmSharedConstWorkCurve());
        applyClassStyles(item.get());
    }
}

// Changes only the style types, axes and layer filter; the style maps and the items' own styles
// stay as they are, so returning to a former type brings back its look. The redraw is asked for
// before the signal goes out.
void PdmvMultiCrossPlotDisplay::setPointStyling(int geometryStyleType, int fillStyleType, int geoStyleAxis,
                                                int fillStyleAxis, const QSet<QString> &layerTypeFilter)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setPointStyling");
    m_geometryStyleType = geometryStyleType;
    m_fillStyleType = fillStyleType;
    m_geoStyleAxis = geoStyleAxis;
    m_fillStyleAxis = fillStyleAxis;
    m_layerTypeFilter = layerTypeFilter;
    restyleItems();
    if (host())
        host()->refresh(true);
    emit seriesStyleConfigChanged();
}

// Takes a whole style configuration at once, replacing the shared maps and the chosen lithology
// curves. The maps have to be stored before restyleItems() runs, because it looks the class styles
// up in them and would make new defaults for the missing ones.
void PdmvMultiCrossPlotDisplay::setSeriesStyleConfig(
    const ItemStyleMap &itemGeometryStyles, const WellStyleMap &geoStyleWellMap,
    const SemanticStyleMap &geoStyleSemanticMap, const ItemStyleMap &itemFillStyles,
    const WellStyleMap &fillStyleWellMap, const SemanticStyleMap &fillStyleSemanticMap,
    const QSet<QString> &layerTypeFilter, const WellLithoCurveMap &wellToLithoCurveMap, int geometryStyleType,
    int fillStyleType, int geoStyleAxis, int fillStyleAxis)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setSeriesStyleConfig");
    m_geometryStyleType = geometryStyleType;
    m_fillStyleType = fillStyleType;
    m_geoStyleAxis = geoStyleAxis;
    m_fillStyleAxis = fillStyleAxis;
    m_geoStyleWellMap = geoStyleWellMap;
    m_geoStyleSemanticMap = geoStyleSemanticMap;
    m_fillStyleWellMap = fillStyleWellMap;
    m_fillStyleSemanticMap = fillStyleSemanticMap;
    m_layerTypeFilter = layerTypeFilter;
    m_wellToLithoCurveMap = wellToLithoCurveMap;
    // The page's per-item styles become the items' own (kept while another type is chosen).
    for (const OwnedPtr<Item> &item : m_items) {
        // Geometry and fill treat an absent entry differently. An item missing from the geometry
        // map keeps the outline it had, since it needs one; an item missing from the fill map gets
        // a null fill, which is drawn white.
        if (m_geometryStyleType == 0 && itemGeometryStyles.contains(item->source.get()))
            item->ownGeometry = itemGeometryStyles.value(item->source.get());
        if (m_fillStyleType == 0)
            item->ownFill = itemFillStyles.value(item->source.get());
    }
    restyleItems();
    emit seriesStyleConfigChanged();
    if (host())
        host()->refresh(true);
}

// A linear search by address. It gives null for a source that is not or no longer in the plot, and
// the callers rely on that instead of checking first.
PdmvMultiCrossPlotDisplay::Item *PdmvMultiCrossPlotDisplay::itemOfSource(const PdmvMultiCrossPlotDataSrc *source) const
{
    for (const OwnedPtr<Item> &item : m_items)
        if (item->source.get() == source)
            return item.get();
    return nullptr;
}

PdmSharedSgStyle PdmvMultiCrossPlotDisplay::itemGeometryStyle(const PdmvMultiCrossPlotDataSrc *source) const
{
    const Item *item = itemOfSource(source);
    return item ? item->ownGeometry : PdmSharedSgStyle();
}

PdmSharedSgStyle PdmvMultiCrossPlotDisplay::itemFillStyle(const PdmvMultiCrossPlotDataSrc *source) const
{
    const Item *item = itemOfSource(source);
    return item ? item->ownFill : PdmSharedSgStyle();
}

// Recomputes the colours of items filled by lithology. refreshColouring() has to follow
// updateFillValues(), as the values may have come into being or vanished. The redraw is asked for
// once, and only if some item was touched.
void PdmvMultiCrossPlotDisplay::lithologiesChanged()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::lithologiesChanged");
    bool changed = false;
    for (const OwnedPtr<Item> &item : m_items) {
        if (item->source->fillType() == PdmvMultiCrossPlotDataSrc::LithologyFill) {
            item->source->updateFillValues();
            refreshColouring(item.get());
            changed = true;
        }
    }
    if (changed && host())
        host()->refresh(true);
}

// The same round for items filled by layer; it serves six signals of the layer manager.
void PdmvMultiCrossPlotDisplay::layersChanged()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::layersChanged");
    bool changed = false;
    for (const OwnedPtr<Item> &item : m_items) {
        if (item->source->fillType() == PdmvMultiCrossPlotDataSrc::LayerFill) {
            item->source->updateFillValues();
            refreshColouring(item.get());
            changed = true;
        }
    }
    if (changed && host())
        host()->refresh(true);
}

// Forms the X and Y pairs from a flat list of curves. Curves are paired within a well: with two or
// three, the first two are taken; from four on, curves of the same group are matched first and the
// remainder paired across groups. Curves left without a partner are dropped, and addCurves()
// notices this by comparing the counts.
PdmvMultiCrossPlotDisplay::CurvePairs PdmvMultiCrossPlotDisplay::pairCurves(const QList<PdmSharedConstWorkCurve> &curves)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::pairCurves");
    CurvePairs pairs;
    if (curves.size() < 2)
        return pairs;
    // Exactly two curves are a pair as given, even from different wells. This is the one way to
    // cross two wells, because the grouping below pairs inside a well.
    if (curves.size() == 2) {
        pairs.append(qMakePair(curves.at(0), curves.at(1)));
        return pairs;
    }
    // Wells and groups in the order they first come: a fixed order, stable from run to run.
    QList<PdmSharedWell> wells;
    QList<QList<PdmSharedConstWorkCurve>> byWell;
    // A list with a search replaces a hash so that the order of the wells is the order of arrival.
    // Curves without a well share the null entry and are grouped together.
    for (const PdmSharedConstWorkCurve &curve : curves) {
        const PdmSharedWell well = curve ? curve->well() : PdmSharedWell();
        int at = int(wells.indexOf(well));
        if (at < 0) {
            wells.append(well);
            byWell.append(QList<PdmSharedConstWorkCurve>());
            at = int(wells.size()) - 1;
        }
        byWell[at].append(curve);
    }
    for (const QList<PdmSharedConstWorkCurve> &list : byWell) {
        if (list.size() < 2)
            continue;
        if (list.size() < 4) {
            pairs.append(qMakePair(list.at(0), list.at(1)));
            continue;
        }
        QList<PdmSharedCurveGroup> groups;
        QList<PdmSharedConstWorkCurve> waiting;
        // One curve per group waits for a partner. For a1, a2, a3 of one group, b1 and c1 of two
        // others: a2 meets a1 and gives (a1, a2), which clears the group, so a3 waits anew. Then
        // b1 and c1 wait as well.
        for (const PdmSharedConstWorkCurve &curve : list) {
            const PdmSharedCurveGroup group = curve->group();
            const int at = int(groups.indexOf(group));
            if (at >= 0) {
                pairs.append(qMakePair(waiting.at(at), curve));
                groups.removeAt(at);
                waiting.removeAt(at);
            } else {
                groups.append(group);
                waiting.append(curve);
            }
        }
        // Those still waiting are paired two by two, with the later one on X. With a3, b1, c1
        // waiting, the pair is (b1, a3) and c1 finds no partner, as i + 1 must stay below the
        // size.
        for (int i = 0; i + 1 < waiting.size(); i += 2)
            pairs.append(qMakePair(waiting.at(i + 1), waiting.at(i)));
    }
    return pairs;
}

// Adds curves to the plot and sets up the axes from them when the plot is empty. A curve that
// cannot be added does not stop the others: its reason goes to messages and the result becomes
// false. addData() does not refresh, so one refresh at the end serves the whole batch.
bool PdmvMultiCrossPlotDisplay::addCurves(const QList<PdmSharedConstWorkCurve> &curves, QStringList *messages,
                                          bool autoOrient)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::addCurves");
    const Unit oldX = m_workUnitX, oldY = m_workUnitY;
    const PdmDepthVisualizationMode oldDatum = m_workDatum;
    const size_t oldCount = m_items.size();
    bool result = true;
    // The datum comes from the well of the data being added while the plot is still empty and no
    // datum has been fixed. Only the datum is taken; the vertical flag stays as the display had
    // it. If the first pair is refused, the plot is still empty and the next pair's well decides.
    const auto takeDatum = [this](const PdmSharedConstWorkCurve &curve) {
        PdmDepthVisualizationMode mode;
        const PdmSharedWell well = curve ? curve->well() : PdmSharedWell();
        if (!m_workDatumFixed && m_items.empty() && well && well->workDatum(&mode))
            m_workDatum = PdmDepthVisualizationMode(mode.datum(), m_workDatum.isVertical());
    };
    const auto add = [&](const QList<PdmSharedConstWorkCurve> &list) {
        QString error;
        if (addData(list, &error))
            return true;
        result = false;
        if (messages)
            messages->append(error);
        return false;
    };
    if (m_crossPlotType == CurvePair) {
        CurvePairs pairs = pairCurves(curves);
        // Three curves of one well give one pair, and 2 x 1 differs from 3: the message is written
        // and the result is false, yet the pair itself is still added below.
        if (2 * pairs.size() != curves.size()) {
            result = false;
            if (messages)
                messages->append(tr("Ao menos uma curva foi ignorada e não será exibida. Isso ocorre quando se tenta "
                                    "adicionar ao gráfico um número ímpar de curvas para um mesmo poço."));
        }
        // The axes take their units from the first pair in which both curves have one. If no pair
        // does, the last pair's units stand, even if empty. This has to happen before addData(),
        // which builds the sources with the work units.
        if (m_items.empty() && !pairs.isEmpty()) {
            // The units the curves are shown in (their styles'), from the first pair that has both.
            Unit x = PdmvMultiCrossPlotDataSrc::displayUnit(pairs.last().first);
            Unit y = PdmvMultiCrossPlotDataSrc::displayUnit(pairs.last().second);
            for (const auto &pair : pairs) {
                const Unit first = PdmvMultiCrossPlotDataSrc::displayUnit(pair.first);
                const Unit second = PdmvMultiCrossPlotDataSrc::displayUnit(pair.second);
                if (!first.symbol().isEmpty() && !second.symbol().isEmpty()) {
                    x = first;
                    y = second;
                    break;
                }
            }
            setWorkUnits(x, y, nullptr, true);
            emit axesWorkUnitChanged();
        }
        // The semantics each axis already shows, gathered from the items present. They are what a
        // new pair is oriented against.
        QList<PdmSharedSemantic> horizontal, vertical;
        for (const OwnedPtr<Item> &item : m_items) {
            const QList<PdmSharedConstWorkCurve> own = item->source->curves();
            if (own.size() == 2 && own.at(0)->semantic() && !horizontal.contains(own.at(0)->semantic()))
                horizontal.append(own.at(0)->semantic());
            if (own.size() == 2 && own.at(1)->semantic() && !vertical.contains(own.at(1)->semantic()))
                vertical.append(own.at(1)->semantic());
        }
        // A curve without a semantic fits anywhere, and so does any curve on an axis that shows
        // none yet. Once an axis mixes two semantics, a curve that has a semantic no longer fits
        // it.
        const auto fits = [](const PdmSharedSemantic &semantic, const QList<PdmSharedSemantic> &set) {
            return !semantic || set.isEmpty() || (set.size() == 1 && set.first() == semantic);
        };
        for (auto pair : pairs) {
            takeDatum(pair.first);
            if (autoOrient) {
                // Units decide first, then the semantic on X, then the one on Y. With A on X and B
                // on Y, the pair (B, A) is swapped because B does not fit X and A does. The pair
                // (B, C) is swapped by the last test: neither fits X, C does not fit Y, but B
                // does, so C goes to X.
                bool swap = false;
                if (!pair.first->dataUnit().canConvertTo(m_workUnitX) && pair.second->dataUnit().canConvertTo(m_workUnitX))
                    swap = true;
                else if (!fits(pair.first->semantic(), horizontal) && fits(pair.second->semantic(), horizontal))
                    swap = true;
                else if (!fits(pair.second->semantic(), vertical))
                    swap = fits(pair.first->semantic(), vertical);
                if (swap)
                    std::swap(pair.first, pair.second);
            }
            // The sets grow with each pair that was added, so later pairs of the same call are
            // oriented to match the earlier ones. A refused pair leaves no trace in them.
            if (add({pair.first, pair.second})) {
                if (pair.first->semantic() && !horizontal.contains(pair.first->semantic()))
                    horizontal.append(pair.first->semantic());
                if (pair.second->semantic() && !vertical.contains(pair.second->semantic()))
                    vertical.append(pair.second->semantic());
            }
        }
    } else {
        if (m_items.empty() && !curves.isEmpty()) {
            PdmSharedConstWorkCurve chosen = curves.last();
            Unit x, y;
            // Finds the units a single curve would give the two axes. With duplicate samples both
            // axes show the same curve and so share its unit. Otherwise one axis takes the unit of
            // the group's numeric index, the horizontal one when m_indexAxis is 0.
            const auto unitsOf = [this](const PdmSharedConstWorkCurve &curve, Unit *xUnit, Unit *yUnit) {
                const PdmSharedCurveGroup group = curve->group();
                const PdmSharedNumericIndex index =
                    group ? pdmCast<PdmNumericIndex>(group->index()) : PdmSharedNumericIndex();
                const Unit indexUnit = index ? PdmvMultiCrossPlotDataSrc::displayUnit(index) : Unit();
                const Unit curveUnit = PdmvMultiCrossPlotDataSrc::displayUnit(curve);
                if (m_crossPlotType == DupSamples) {
                    *xUnit = *yUnit = curveUnit;
                } else {
                    *xUnit = m_indexAxis == 0 ? indexUnit : curveUnit;
                    *yUnit = m_indexAxis == 0 ? curveUnit : indexUnit;
                }
            };
            for (const PdmSharedConstWorkCurve &curve : curves) {
                unitsOf(curve, &x, &y);
                if (!x.symbol().isEmpty() && !y.symbol().isEmpty()) {
                    chosen = curve;
                    break;
                }
            }
            // The loop overwrites x and y with each curve it tries, so the units are read again
            // for the curve finally chosen: the first with both units known, or the last of the
            // list.
            unitsOf(chosen, &x, &y);
            setWorkUnits(x, y, nullptr, true);
            emit axesWorkUnitChanged();
        }
        for (const PdmSharedConstWorkCurve &curve : curves) {
            takeDatum(curve);
            add({curve});
        }
    }
    // From now on the datum no longer follows the curves, even if this call added none. A later
    // first item keeps whatever datum is in force.
    m_workDatumFixed = true;
    // The refresh clears the zoom history and the selection, so it runs only when the number of
    // items, the datum or a work unit is different from before the call.
    if (m_items.size() != oldCount || m_workDatum.datum() != oldDatum.datum() ||
        m_workDatum.isVertical() != oldDatum.isVertical() || m_workUnitX != oldX || m_workUnitY != oldY)
        refreshAfterDataChange();
    return result;
}

// Builds one item: source, series, listeners and styles, in that order. A false means nothing was
// added and error holds the reason. The source takes the work units and datum as they stand, so
// they must be right beforehand. No refresh is made here; the caller does it after its last item.
bool PdmvMultiCrossPlotDisplay::addData(const QList<PdmSharedConstWorkCurve> &curves, QString *error,
                                        const PdmSharedSgStyle &style)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::addData");
    if (error)
        error->clear();
    const QString description =
        curves.size() == 2 ? tr("O par de curvas '%1' x '%2' não foi adicionado ao gráfico:")
                                 .arg(pdmvCurveName(curves.at(0)), pdmvCurveName(curves.at(1)))
                           : tr("A curva '%1' não foi adicionada ao gráfico.").arg(pdmvCurveName(curves.value(0)));
    // The same curves may be in the plot only once, so a repeated drop is refused before anything
    // is built.
    for (const OwnedPtr<Item> &item : m_items) {
        if (item->source->hasSameCurves(curves)) {
            if (error)
                *error = description + tr("\nEstes dados já estão presentes no gráfico.");
            return false;
        }
    }
    const int number = pdmvCrossPlotItemCounter;
    const QString name = QStringLiteral("CrossPlotData_%1").arg(number);
    std::unique_ptr<PdmvMultiCrossPlotDataSrc> source;
    // The number of curves must match the plot type: two for a pair, one for a curve against its
    // index or for duplicate samples. A wrong count or a null curve leaves source empty and gives
    // the message of incompatible curves.
    const bool allThere = std::all_of(curves.cbegin(), curves.cend(), [](const auto &c) { return bool(c); });
    if (allThere && m_crossPlotType == CurvePair && curves.size() == 2)
        source = std::make_unique<PdmvCurvePairDataSrc>(curves.at(0), curves.at(1), name, m_workUnitX, m_workUnitY,
                                                        m_workDatum, m_layerManager.data(),
                                                        m_lithologyManager.data(), m_dataManager);
    else if (allThere && m_crossPlotType == CurveIndex && curves.size() == 1)
        source = std::make_unique<PdmvCurveIndexDataSrc>(curves.at(0), m_indexAxis, name, m_workUnitX, m_workUnitY,
                                                         m_workDatum, m_layerManager.data(),
                                                         m_lithologyManager.data(), m_dataManager);
    else if (allThere && m_crossPlotType == DupSamples && curves.size() == 1)
        source = std::make_unique<PdmvCurveDupSamplesDataSrc>(curves.at(0), name, m_workUnitX, m_workDatum,
                                                              m_layerManager.data(), m_lithologyManager.data(),
                                                              m_dataManager);
    if (!source) {
        if (error)
            *error = tr("Falha ao adicionar dados ao gráfico. Curvas incompatíveis com a configuração atual.");
        return false;
    }
    QString message;
    // The source judges whether its curves can be shown in the current units. This comes before
    // the series and the listeners exist, so a refusal needs no clean-up.
    if (!source->validate(&message)) {
        if (error)
            *error = description + QLatin1Char('\n') + message;
        return false;
    }
    auto item = std::make_unique<Item>();
    // The series keeps the raw address of the source. Moving the unique_ptr into the item
    // afterwards moves the ownership and not the object, so the address stays good.
    item->series = std::make_unique<PdmvCrossPlotPointSeries>(
        QStringLiteral("CrossPlotSerie_%1").arg(number).toStdString(), source.get());
    item->series->setZIsColor(true);
    item->series->setKeepPenColor(true);
    ++pdmvCrossPlotItemCounter;
    item->source = std::move(source);
    // The listener is filled before it is connected, so filling it cannot call the slots. The item
    // is not yet in m_items either, and itemOfListener() would not find it.
    auto *listener = new PdmxuCurveListListener(m_project, m_dataManager, 23);
    for (const PdmSharedConstWorkCurve &curve : curves)
        listener->appendObject(curve->curve(), curve->currentVector());
    item->listener = listener;
    // Everything that can make the data invalid leads to one slot, which works out the item from
    // sender() and the cause from the signal index. A new name changes no data and goes to the
    // titles alone.
    connect(listener, &PdmxuCurveListListener::dataUpdated, this, &PdmvMultiCrossPlotDisplay::validateDataSrcSlot);
    connect(listener, &PdmxuCurveListListener::objectRemoved, this, &PdmvMultiCrossPlotDisplay::validateDataSrcSlot);
    connect(listener, &PdmxuCurveListListener::curveNaValueChanged, this,
            &PdmvMultiCrossPlotDisplay::validateDataSrcSlot);
    connect(listener, &PdmxuCurveListListener::curveUnitChanged, this, &PdmvMultiCrossPlotDisplay::validateDataSrcSlot);
    connect(listener, &PdmxuCurveListListener::indexDataUpdated, this, &PdmvMultiCrossPlotDisplay::validateDataSrcSlot);
    connect(listener, &PdmxuCurveListListener::groupIndexChanged, this,
            &PdmvMultiCrossPlotDisplay::validateDataSrcSlot);
    connect(listener, &PdmxuCurveListListener::indexUnitChanged, this, &PdmvMultiCrossPlotDisplay::validateDataSrcSlot);
    connect(listener, &PdmxuCurveListListener::datumChanged, this, &PdmvMultiCrossPlotDisplay::validateDataSrcSlot);
    connect(listener, &PdmxuCurveListListener::nameChanged, this, &PdmvMultiCrossPlotDisplay::updateTitles);
    connect(listener, &PdmxuCurveListListener::nameChanged, this, &PdmvMultiCrossPlotDisplay::nameUpdated);
    // Starts empty; applyFillStyle() puts the lithology curve in when the fill asks for one. It
    // must exist before the styles are applied below. It has no link for names, as the titles do
    // not show the lithology curve.
    auto *lithoListener = new PdmxuCurveListListener(m_project, m_dataManager, 22);
    item->lithoListener = lithoListener;
    connect(lithoListener, &PdmxuCurveListListener::dataUpdated, this, &PdmvMultiCrossPlotDisplay::lithoCurveChanged);
    connect(lithoListener, &PdmxuCurveListListener::objectRemoved, this, &PdmvMultiCrossPlotDisplay::lithoCurveChanged);
    connect(lithoListener, &PdmxuCurveListListener::curveNaValueChanged, this,
            &PdmvMultiCrossPlotDisplay::lithoCurveChanged);
    connect(lithoListener, &PdmxuCurveListListener::indexDataUpdated, this,
            &PdmvMultiCrossPlotDisplay::lithoCurveChanged);
    connect(lithoListener, &PdmxuCurveListListener::groupIndexChanged, this,
            &PdmvMultiCrossPlotDisplay::lithoCurveChanged);
    connect(lithoListener, &PdmxuCurveListListener::indexUnitChanged, this,
            &PdmvMultiCrossPlotDisplay::lithoCurveChanged);
    connect(lithoListener, &PdmxuCurveListListener::datumChanged, this, &PdmvMultiCrossPlotDisplay::lithoCurveChanged);
    // A given style may bring a pen, a brush or both, and each half is taken on its own. A missing
    // pen is replaced by the next default outline, whereas a missing brush stays null and is drawn
    // white.
    item->ownGeometry = style && style->pen() ? style : defaultGeometryStyle(m_geometryStyleCounter);
    item->ownFill = style && style->brush() ? style : PdmSharedSgStyle();
    if (m_geometryStyleType == 0)
        applyGeometryStyle(item.get(), item->ownGeometry);
    if (m_fillStyleType == 0)
        applyFillStyle(item.get(), item->ownFill, PdmSharedConstWorkCurve());
    applyClassStyles(item.get());
    // Both counters advance for the item whatever styles it ended up with, so the next item gets
    // the next default.
    ++m_geometryStyleCounter;
    ++m_fillStyleCounter;
    m_plotArea->addSeries(item->series.get(), m_vAxe, false);
    // The address is taken before the item moves into the list. The signal goes out once the item
    // is in m_items, so a receiver can already ask the display for its series and styles.
    PdmvMultiCrossPlotDataSrc *added = item->source.get();
    m_items.push_back(std::move(item));
    emit dataSrcAdded(added);
    return true;
}

// Maps data values to device pixels from the axis limits. On a linear axis from 0 to 200 the value
// 50 lies at 0.25 of the width. On a logarithmic one from 1 to 1000 the value 10 lies at (1 - 0) /
// (3 - 0), a third. A value or limit that has no logarithm gives NaN, and limits without extent
// put the point at the start.
QPointF PdmvMultiCrossPlotDisplay::toPixels(double x, double y) const
{
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    m_plotArea->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const auto fraction = [](SgAxe *axe, double value) {
        double low = 0, high = 0;
        axe->limits(&low, &high);
        if (axe->log()) {
            if (!(value > 0 && low > 0 && high > 0))
                return std::numeric_limits<double>::quiet_NaN();
            value = std::log10(value);
            low = std::log10(low);
            high = std::log10(high);
        }
        return high == low ? 0.0 : (value - low) / (high - low);
    };
    return QPointF(x1 + fraction(m_hAxe, x) * (x2 - x1), y1 + fraction(m_vAxe, y) * (y2 - y1));
}

// Looks among the main listeners and not the lithology ones, whose slot does its own search. The
// result is -1 once the item has left the list.
int PdmvMultiCrossPlotDisplay::itemOfListener(const QObject *listener) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->listener == listener)
            return int(i);
    return -1;
}

// Runs while the listener emits: an item that has to go is only marked, and leaves once the
// listener has returned (deleting it here would free it under its own signal).
void PdmvMultiCrossPlotDisplay::validateDataSrcSlot()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::validateDataSrcSlot");
    const int at = itemOfListener(sender());
    if (at < 0)
        return;
    Item *item = m_items[size_t(at)].get();
    if (item->lost)
        return;
    // A pair needs both curves, the other plots one. The listener loses a curve when it is
    // deleted, so a lower count is enough to give the item up without asking the source.
    const int needed = m_crossPlotType == CurvePair ? 2 : 1;
    QString error;
    bool keep = item->listener && item->listener->count() >= needed;
    // The signal index is known only while the slot is called by the listener, which is why this
    // slot cannot be called by hand with the same effect. The two unit signals are told apart
    // because each may allow the axes to follow.
    const int signal = senderSignalIndex();
    const bool curveUnit = signal == QMetaMethod::fromSignal(&PdmxuObjectListListenerBase::curveUnitChanged).methodIndex();
    const bool indexUnit = signal == QMetaMethod::fromSignal(&PdmxuObjectListListenerBase::indexUnitChanged).methodIndex();
    // The only item takes the axes along when its curve (or, against its index, the index)
    // comes to a unit they cannot show: the plot would otherwise empty itself.
    bool unitsChanged = false;
    if (keep && m_items.size() == 1 && (curveUnit || (indexUnit && m_crossPlotType == CurveIndex))) {
        const PdmSharedConstWorkNumericObject x = item->source->xVector();
        const PdmSharedConstWorkNumericObject y = item->source->yVector();
        // A unit can be shown if it has the same symbol as the axis or converts to it. The symbols
        // are compared first so that units without conversion still match themselves.
        const auto shows = [](const PdmSharedConstWorkNumericObject &view, const Unit &unit) {
            return view->dataUnit().symbol() == unit.symbol() || view->dataUnit().canConvertTo(unit);
        };
        if (x && y && (!shows(x, m_workUnitX) || !shows(y, m_workUnitY))) {
            const Unit xUnit = PdmvMultiCrossPlotDataSrc::displayUnit(x);
            const Unit yUnit = PdmvMultiCrossPlotDataSrc::displayUnit(y);
            // The units are set on the source and stored directly. setWorkUnits() would also
            // revalidate the items and might remove this one while its listener is still emitting,
            // and a template could refuse the change.
            item->source->setUnits(xUnit, yUnit);
            storeUnits(xUnit, yUnit);
            unitsChanged = true;
        }
    }
    if (keep)
        keep = item->source->validate(&error);
    if (!keep) {
        item->lost = true;
        // Several items may be lost in a row, or one event may bring several signals; the flag
        // queues a single removal for them. The call goes by name, so removeLostItems() has to
        // remain invokable through the meta-object.
        if (!m_removalQueued) {
            m_removalQueued = true;
            QMetaObject::invokeMethod(this, "removeLostItems", Qt::QueuedConnection);
        }
        return;
    }
    // The source renews its data before the refresh, which reads limits, titles and visible points
    // from it. The signals follow last, so receivers find the display already up to date.
    item->source->dataChanged();
    refreshAfterDataChange();
    if (unitsChanged)
        emit axesWorkUnitChanged();
    if (signal == QMetaMethod::fromSignal(&PdmxuObjectListListenerBase::datumChanged).methodIndex())
        emit datumParamChanged();
    else if (indexUnit)
        emit idxUnitChanged();
}

// Runs from the event loop after a listener's signal, or directly from revalidateItems(). The flag
// is cleared first, so a loss during the removal can queue a new round. Going backwards keeps the
// positions still to be visited valid after an erase.
void PdmvMultiCrossPlotDisplay::removeLostItems()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::removeLostItems");
    m_removalQueued = false;
    bool removed = false;
    for (int i = int(m_items.size()) - 1; i >= 0; --i) {
        if (m_items[size_t(i)]->lost) {
            removeItem(i, false);
            removed = true;
        }
    }
    if (removed)
        refreshAfterDataChange();
}

// Takes an item out in a fixed order: off the list, listeners silenced, selection cleaned,
// receivers warned, series off the plot, and then series and source freed. A position out of range
// does nothing. With refresh false the caller must refresh once it has removed its last item.
void PdmvMultiCrossPlotDisplay::removeItem(int position, bool refresh)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::removeItem");
    if (position < 0 || position >= int(m_items.size()))
        return;
    // The item leaves the list before any signal goes out, so a receiver that asks for
    // dataSources() no longer finds it.
    OwnedPtr<Item> item = std::move(m_items[size_t(position)]);
    m_items.erase(m_items.begin() + position);
    // The listeners are disconnected at once but freed later, since one of them may still have a
    // signal on the stack.
    for (PdmxuCurveListListener *listener : {item->listener.data(), item->lithoListener.data()}) {
        if (listener) {
            listener->disconnect(this);
            listener->deleteLater();
        }
    }
    if (m_selectionManager)
        m_selectionManager->forgetSource(item->source.get());
    // The source is still alive during this signal, so receivers can drop what they hold of it. By
    // dataSrcRemoved() it is freed, and that signal carries no pointer.
    emit dataSrcAboutToBeRemoved(item->source.get());
    m_plotArea->removeSeries(item->series.get(), m_vAxe);
    item->series.reset();
    item->source.reset();
    emit dataSrcRemoved();
    if (refresh)
        refreshAfterDataChange();
}

// Applies one change, of units, datum or axes, to every source and asks each whether it still
// holds. Those that do announce their new data; the others are marked and removed together after
// the loop, because removing inside it would invalidate the iteration. A removal brings its own
// refresh, even if the caller means to skip one.
void PdmvMultiCrossPlotDisplay::revalidateItems(const std::function<void(PdmvMultiCrossPlotDataSrc *)> &change)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::revalidateItems");
    for (const OwnedPtr<Item> &item : m_items) {
        change(item->source.get());
        QString error;
        if (item->source->validate(&error))
            item->source->dataChanged();
        else
            item->lost = true;
    }
    if (std::any_of(m_items.cbegin(), m_items.cend(), [](const auto &item) { return item->lost; }))
        removeLostItems();
}

// Removes several items with one refresh. m_batchRemoval is on while their signals go out, which
// marks them as parts of one batch. The position is searched anew for each source because the
// earlier removals have shifted the list; a source not in the plot is passed over.
void PdmvMultiCrossPlotDisplay::removeDataSrcs(const QList<PdmvMultiCrossPlotDataSrc *> &sources)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::removeDataSrcs");
    if (sources.isEmpty())
        return;
    m_batchRemoval = true;
    for (PdmvMultiCrossPlotDataSrc *source : sources) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i]->source.get() == source) {
                removeItem(int(i), false);
                break;
            }
        }
    }
    m_batchRemoval = false;
    refreshAfterDataChange();
}

// dataSources() returns a list of its own, so the removals do not disturb the list being walked.
void PdmvMultiCrossPlotDisplay::removeAllDataSrcs()
{
    removeDataSrcs(dataSources());
}

// The pointers are borrowed: the display keeps the ownership, and each is valid until its item is
// removed.
QList<PdmvMultiCrossPlotDataSrc *> PdmvMultiCrossPlotDisplay::dataSources() const
{
    QList<PdmvMultiCrossPlotDataSrc *> out;
    for (const OwnedPtr<Item> &item : m_items)
        out.append(item->source.get());
    return out;
}

SgPointSeries *PdmvMultiCrossPlotDisplay::series(const PdmvMultiCrossPlotDataSrc *source) const
{
    const Item *item = itemOfSource(source);
    return item ? item->series.get() : nullptr;
}

// Changes the units of both axes. Items that do not validate in the new units leave the plot. The
// result is false only when the applied template locks an axis to its own unit, and then nothing
// has changed. With skipRefresh the caller takes on the final refresh.
bool PdmvMultiCrossPlotDisplay::setWorkUnits(const Unit &x, const Unit &y, QString *errorText, bool skipRefresh)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setWorkUnits");
    if (errorText)
        errorText->clear();
    // A template whose limits may not be converted keeps its axis in its own unit.
    const auto locked = [](const PdmvCrossPlotTemplateAxis &axis, const Unit &unit) {
        // A template axis locks only if it may not be converted, has a unit, and that unit differs
        // from the requested one. Asking again for the template's own unit is accepted.
        return !axis.convertible && !axis.unit.symbol().isEmpty() && axis.unit.symbol() != unit.symbol();
    };
    if (m_currentTemplate.id != -1 && (locked(m_currentTemplate.xAxis, x) || locked(m_currentTemplate.yAxis, y))) {
        if (errorText)
            *errorText = tr("O template aplicado não permite modificar a unidade de trabalho para este eixo do gráfico.");
        return false;
    }
    storeUnits(x, y);
    revalidateItems([&x, &y](PdmvMultiCrossPlotDataSrc *source) { source->setUnits(x, y); });
    if (!skipRefresh)
        refreshAfterDataChange();
    return true;
}

// Keeps the three holders of the units in step: the members, the axis controllers and, by clearing
// it, the zoom history, whose limits were recorded in the former units. It does not touch the
// sources; setWorkUnits() and the slots see to those.
void PdmvMultiCrossPlotDisplay::storeUnits(const Unit &x, const Unit &y)
{
    m_workUnitX = x;
    m_workUnitY = y;
    if (m_xAxeController)
        m_xAxeController->setUnit(x);
    if (m_yAxeController)
        m_yAxeController->setUnit(y);
    if (m_savedZoom)
        m_savedZoom->clearZoomHistory();
}

// Changes the depth reference of all items. Setting the mode already in force does nothing, which
// spares the selection and the zoom history. Items that cannot be shown in the new mode are
// removed.
void PdmvMultiCrossPlotDisplay::setWorkDatum(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setWorkDatum");
    if (mode.datum() == m_workDatum.datum() && mode.isVertical() == m_workDatum.isVertical())
        return;
    m_workDatum = mode;
    revalidateItems([&mode](PdmvMultiCrossPlotDataSrc *source) { source->setWorkDatum(mode); });
    // The fill values depend on depth and may have appeared or vanished with the new datum, so the
    // colour mode of each remaining item is chosen again. Receivers hear of it only when the fill
    // is by layer or by lithology.
    for (const OwnedPtr<Item> &item : m_items)
        refreshColouring(item.get());
    if (m_fillStyleType == 3 || m_fillStyleType == 4)
        emit dataSrcZVectorUpdated();
    refreshAfterDataChange();
}

// Puts other curves into an existing item, which keeps its place and its own styles. Giving the
// curves it already has is a success without any work. On failure the listener and the display's
// units are left untouched.
bool PdmvMultiCrossPlotDisplay::replaceCurves(PdmvMultiCrossPlotDataSrc *source,
                                              const QList<PdmSharedConstWorkCurve> &curves, QString *error)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::replaceCurves");
    if (error)
        error->clear();
    Item *item = itemOfSource(source);
    if (item && source->hasSameCurves(curves))
        return true;
    if (!item || !item->listener) {
        if (error)
            *error = tr("O dado selecionado para edição não pertence ao gráfico.");
        return false;
    }
    if (!std::all_of(curves.cbegin(), curves.cend(), [](const auto &curve) { return bool(curve); })) {
        if (error)
            *error = tr("Falha ao adicionar dados ao gráfico. Curvas incompatíveis com a configuração atual.");
        return false;
    }
    // The source is told whether it is the only item. After the exchange its units may differ from
    // the work units, and then the display follows the source, below.
    if (!source->replaceData(curves, m_items.size() == 1, error))
        return false;
    {
        // Emptying the listener with its signals on would reach validateDataSrcSlot() with a count
        // of 0, below the one or two curves needed, and the item would be marked as lost in the
        // middle of its own edit.
        const QSignalBlocker blocker(item->listener.data());
        pdmvClearListener(item->listener.data());
        for (const PdmSharedConstWorkCurve &curve : curves)
            item->listener->appendObject(curve->curve(), std::max(0, curve->currentVector()));
    }
    if (source->xUnit() != m_workUnitX || source->yUnit() != m_workUnitY) {
        storeUnits(source->xUnit(), source->yUnit());
        emit axesWorkUnitChanged();
    }
    // The new curves may belong to another well or semantic, so the class styles are looked up
    // again.
    applyClassStyles(item);
    emit dataSrcReplacedCurves(source);
    refreshAfterDataChange();
    return true;
}

// Chooses, from dropped wells and curve groups, the curves that match what the axes already show.
// It only collects them; nothing is added to the plot here. An empty plot shows nothing to match,
// so the result is empty.
QList<PdmSharedConstWorkCurve>
PdmvMultiCrossPlotDisplay::addCurvesOfDroppedItems(const QList<PdmSharedWell> &wells,
                                                   const QList<PdmSharedCurveGroup> &curveGroups) const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::addCurvesOfDroppedItems");
    QList<PdmSharedConstWorkCurve> out;
    if (m_items.empty())
        return out;
    // The semantic and curve name an axis shows: of the first item whose data has a semantic,
    // else no semantic and the last item's name.
    const auto shown = [this](bool horizontal, PdmSharedSemantic *semantic, QString *name) {
        for (const OwnedPtr<Item> &item : m_items) {
            const PdmSharedConstWorkNumericObject view = horizontal ? item->source->xVector() : item->source->yVector();
            if (view)
                *name = view->name();
            if (view && view->semantic()) {
                *semantic = view->semantic();
                return;
            }
        }
    };
    PdmSharedSemantic xSemantic, ySemantic;
    QString xName, yName;
    shown(true, &xSemantic, &xName);
    shown(false, &ySemantic, &yName);
    QList<QList<PdmSharedCurve>> candidates;
    QList<PdmSharedCurveGroup> groupsOfWells;
    // Each well gives one candidate list with the curves of all its groups, and each loose group
    // gives a list of its own. A group dropped together with its well is skipped, or its curves
    // would be offered twice.
    for (const PdmSharedWell &well : wells) {
        if (!well)
            continue;
        QList<PdmSharedCurve> list;
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            if (!group)
                continue;
            groupsOfWells.append(group);
            list.append(group->curveList());
        }
        candidates.append(list);
    }
    for (const PdmSharedCurveGroup &group : curveGroups)
        if (group && !groupsOfWells.contains(group))
            candidates.append(group->curveList());
    // Three passes from strict to loose: same semantic and name, then same semantic, then same
    // name. For an axis showing semantic S under the name N, a curve of S called M is taken before
    // a curve named N of another semantic. Without a semantic only the name counts. The first
    // match in list order wins.
    const auto pick = [](const QList<PdmSharedCurve> &list, const PdmSharedSemantic &semantic, const QString &name) {
        const auto first = [&list](const std::function<bool(const PdmSharedCurve &)> &match) {
            for (const PdmSharedCurve &curve : list)
                if (curve && match(curve))
                    return curve;
            return PdmSharedCurve();
        };
        PdmSharedCurve found;
        if (semantic)
            found = first([&](const PdmSharedCurve &c) { return c->semantic() == semantic && c->name() == name; });
        if (!found && semantic)
            found = first([&](const PdmSharedCurve &c) { return c->semantic() == semantic; });
        if (!found)
            found = first([&](const PdmSharedCurve &c) { return c->name() == name; });
        return found;
    };
    // Text curves and curves outside an indexed group of a well are never added.
    const auto append = [&out](const PdmSharedCurve &curve) {
        if (!curve || qobject_cast<PdmTextCurve *>(curve.data()))
            return;
        const PdmSharedCurveGroup group = curve->group();
        if (!group || !group->index() || !group->well())
            return;
        out.append(PdmConstWorkCurve::create(curve, 0));
    };
    for (const QList<PdmSharedCurve> &list : candidates) {
        const PdmSharedCurve x = pick(list, xSemantic, xName);
        const PdmSharedCurve y = pick(list, ySemantic, yName);
        if (m_crossPlotType == CurvePair) {
            append(x);
            // One curve may be the best match for both axes; it is then handed over once.
            if (y != x)
                append(y);
        } else if (m_crossPlotType == CurveIndex) {
            // With the index on the vertical axis the curve lies on X, and the other way round.
            append(m_indexAxis == 1 ? x : y);
        } else {
            append(x);
        }
    }
    return out;
}

// Follows the lithology curve that colours an item. The item is found through the sender, and one
// already marked as lost is left to its pending removal.
void PdmvMultiCrossPlotDisplay::lithoCurveChanged()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::lithoCurveChanged");
    const QObject *listener = sender();
    Item *item = nullptr;
    for (const OwnedPtr<Item> &candidate : m_items)
        if (candidate->lithoListener == listener)
            item = candidate.get();
    if (!item || item->lost)
        return;
    if (item->lithoListener->count() == 0) {
        // The listener holds nothing more to clear: no change to it under its own signal.
        item->source->setFill(PdmvMultiCrossPlotDataSrc::LithologyFill, m_layerTypeFilter, PdmSharedConstWorkCurve());
        refreshColouring(item);
        emit lithoCurveRemoved();
    } else {
        item->source->updateFillValues();
        refreshColouring(item);
        const int signal = senderSignalIndex();
        // These signals are found by their text. indexOfSignal() matches the normalised signature,
        // so a changed parameter list in the listener would make the comparison fail without a
        // compile error.
        if (signal == item->lithoListener->metaObject()->indexOfSignal("datumChanged()"))
            emit datumParamChanged();
        else if (signal == item->lithoListener->metaObject()->indexOfSignal("indexUnitChanged(PdmIndex*,bool)"))
            emit idxUnitChanged();
    }
    emit dataSrcZVectorUpdated();
    if (host())
        host()->refresh(true);
}

// Hands a pattern table to the graphic's painter and remembers which one. A new table replaces
// whatever is there, while null takes back only the table this display gave: in a graphic where
// someone else has set another since, that one stays.
void PdmvMultiCrossPlotDisplay::setPainterPatterns(std::map<std::string, SgPattern *> *table)
{
    SgPainter *painter = host() && host()->graphic() ? host()->graphic()->painter() : nullptr;
    // Only the table this display gave is taken back.
    if (painter && (table || painter->patternTable() == m_patternTable))
        painter->setPatternTable(table);
    m_patternTable = table;
}

void PdmvMultiCrossPlotDisplay::lithoPatternChanged()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::lithoPatternChanged");
    // The manager may offer another table after an update, so it is asked for again even when
    // nothing needs a redraw.
    if (m_lithologyManager)
        setPainterPatterns(m_lithologyManager->patternTable());
    // A redraw pays off only if some visible series really fills with a pattern, given either
    // directly or by its tag.
    const bool drawsPattern = std::any_of(m_items.cbegin(), m_items.cend(), [](const OwnedPtr<Item> &item) {
        const SgMarkStyle *mark = item->series->markerStyle();
        const SgBrush *brush = mark ? mark->brush() : nullptr;
        return item->series->visible() && brush && brush->fillStyle() == FS_PATTERN &&
               (brush->pattern() || !brush->patternTag().empty());
    });
    if (drawsPattern && host())
        host()->refresh(true);
}

// Rebuilds the marks and polygons of the selection whenever the manager announces a change. The
// points are kept by number in the manager and turned into coordinates here, so they are drawn in
// the units and on the axes of the moment.
void PdmvMultiCrossPlotDisplay::drawSelection()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::drawSelection");
    m_selectedX.clear();
    m_selectedY.clear();
    const QHash<PdmvMultiCrossPlotDataSrc *, std::vector<int>> &selection = m_selectionManager->points();
    size_t count = 0;
    for (const std::vector<int> &points : selection)
        count += points.size();
    m_selectedX.reserve(count);
    m_selectedY.reserve(count);
    for (auto it = selection.cbegin(); it != selection.cend(); ++it) {
        for (const int point : it.value()) {
            double x = 0, y = 0;
            // A point without a value on one of the axes is left out of the marks, though it stays
            // in the selection. The two vectors are filled together and keep the same length.
            if (it.key()->values(point, &x, &y)) {
                m_selectedX.push_back(x);
                m_selectedY.push_back(y);
            }
        }
    }
    m_selectionMarksSource->dataChanged();
    // The old polygons leave the area before clear() frees them.
    for (const OwnedPtr<SgPolygon> &polygon : m_selectionPolygons)
        m_selectionArea->removeSeries(polygon.get(), m_vAxe);
    m_selectionPolygons.clear();
    for (const auto &region : m_selectionManager->regions()) {
        auto *vertices = new SgPolygonDataSrc("selectionDataSrc", std::vector<double>(region.first.cbegin(), region.first.cend()), "",
                                              std::vector<double>(region.second.cbegin(), region.second.cend()), "");
        auto polygon = std::make_unique<SgPolygon>("selectionPolygon", vertices, true, false);
        // As with the marks, a region drawn beyond the data must not widen automatic limits.
        polygon->setExcludedFromLimits(true);
        if (SgBrush *brush = polygon->style()->brush()) {
            brush->setFgColor(SgColor(255, 0, 0));
            brush->setAlpha(64);
        }
        m_selectionArea->addSeries(polygon.get(), m_vAxe, false);
        m_selectionPolygons.push_back(std::move(polygon));
    }
    if (host())
        host()->refresh(true);
}

// The pointers hold until the next drawSelection(), which replaces the polygons with new ones.
QList<SgPolygon *> PdmvMultiCrossPlotDisplay::selectionPolygons() const
{
    QList<SgPolygon *> out;
    for (const OwnedPtr<SgPolygon> &polygon : m_selectionPolygons)
        out.append(polygon.get());
    return out;
}

// Shows or hides the fitted line together with its text. The flag is set first because
// updateLinearRegression() does nothing while it is off; the line is then computed before it is
// placed. No redraw is asked for here. Setting the present state again returns at once, so the
// series is not added twice.
void PdmvMultiCrossPlotDisplay::setLinearRegressionVisible(bool on)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setLinearRegressionVisible");
    if (on == m_linearRegressionVisible)
        return;
    m_linearRegressionVisible = on;
    if (on) {
        updateLinearRegression();
        m_plotArea->addSeries(m_linearRegression.get(), m_vAxe, false);
    } else {
        m_linearTitleArea->setText(std::string());
        m_plotArea->removeSeries(m_linearRegression.get(), m_vAxe);
    }
}

// Fits one line through the points of all items together. The fit is told which axes are
// logarithmic, so it has to be redone when a scale changes and not only when the data do.
void PdmvMultiCrossPlotDisplay::updateLinearRegression()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::updateLinearRegression");
    if (!m_linearRegressionVisible)
        return;
    PdmvLinearRegression fit(m_hAxe->log(), m_vAxe->log());
    for (const OwnedPtr<Item> &item : m_items) {
        const PdmvMultiCrossPlotDataSrc *source = item->source.get();
        // The limits are inclusive, so 0 and -1 describe an empty range. An item that has none to
        // offer contributes no points.
        int first = 0, last = -1;
        if (source->currentDomainLimits(&first, &last))
            fit.addPoints(first, last, [source](int i, double *x, double *y) { return source->values(i, x, y); });
    }
    // Without a line (too few points, all X equal) the line hides and the text is empty.
    fit.fit();
    // Two end points are enough for a straight line. Assigning to the vectors keeps the vector
    // objects whose addresses the data source holds.
    m_regressionX = {fit.x0(), fit.x1()};
    m_regressionY = {fit.y0(), fit.y1()};
    m_linearTitleArea->setText(fit.text().toStdString());
    m_regressionSource->dataChanged();
    m_linearRegression->setVisible(fit.valid());
}

// Collects the curves on show into up to three listeners: all of them, those of X and those of Y.
// Each listener is emptied first, and a null one is skipped. An item lacking a curve on one of the
// axes is left out of all three, so the X and Y lists stay matched.
void PdmvMultiCrossPlotDisplay::shownObjects(PdmxuCurveListListener *all, PdmxuCurveListListener *xObjects,
                                             PdmxuCurveListListener *yObjects) const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::shownObjects");
    for (PdmxuCurveListListener *listener : {all, xObjects, yObjects})
        pdmvClearListener(listener);
    // An index is no curve, so its cast gives null; the plot against an index relies on this to
    // find which side holds the curve. The vector number is raised to 0 when the view has none
    // selected.
    const auto curveOf = [](const PdmSharedConstWorkNumericObject &view) {
        return qMakePair(view ? pdmCast<PdmCurve>(view->object()) : PdmSharedCurve(),
                         view ? std::max(0, view->currentVector()) : 0);
    };
    for (const OwnedPtr<Item> &item : m_items) {
        QPair<PdmSharedCurve, int> x = curveOf(item->source->xVector());
        QPair<PdmSharedCurve, int> y = curveOf(item->source->yVector());
        // The curve against its index stands for both axes.
        if (m_crossPlotType == CurveIndex)
            x = y = x.first ? x : y;
        if (!x.first || !y.first)
            continue;
        if (all) {
            all->appendObject(x.first, x.second);
            // Curve and dimension are compared together: two dimensions of one multiple curve are
            // both listed, whereas the same dimension on both axes is listed once.
            if (y != x)
                all->appendObject(y.first, y.second);
        }
        if (xObjects)
            xObjects->appendObject(x.first, x.second);
        if (yObjects)
            yObjects->appendObject(y.first, y.second);
    }
}

// Writes the main title, the subtitle and both axis titles from their masks. The listeners are
// temporary and unconnected; they only carry the curves to the label templates. It asks for no
// redraw, so refreshAfterDataChange() can call it among its other steps.
void PdmvMultiCrossPlotDisplay::setTitleTexts()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setTitleTexts");
    PdmxuCurveListListener all(m_project, m_dataManager, 0), xObjects(m_project, m_dataManager, 0),
        yObjects(m_project, m_dataManager, 0);
    shownObjects(&all, &xObjects, &yObjects);
    // With curves present the main title defaults to the well. An empty plot shows the name of the
    // applied template, or nothing without one.
    const QString mainDefault = all.count() > 0               ? QStringLiteral("%well%")
                                : m_currentTemplate.id != -1 ? m_currentTemplate.name
                                                             : QString();
    m_titleArea->setText(listLabel(true, &all, m_mainTitleMask, mainDefault, m_titleSeparator).toStdString());
    m_subtitleArea->setText(listLabel(true, &all, m_subTitleMask, QString(), m_titleSeparator).toStdString());
    const auto axisTitle = [this](bool horizontal, PdmxuCurveListListener *listener) {
        // In a plot against the index, one axis has no curve of its own: its title is made from
        // the indexes of the listed curves. m_indexAxis 0 makes that the horizontal axis, 1 the
        // vertical.
        const bool indexAxis = m_crossPlotType == CurveIndex && m_indexAxis == (horizontal ? 0 : 1);
        QString defaultText;
        if (listener->count() > 0) {
            // One semantic shared by the axis's curves (or by their indexes) names the axis.
            QList<PdmSharedSemantic> semantics;
            if (indexAxis) {
                // A missing semantic counts as an entry of its own. Two curves of S give one entry
                // and the title uses the semantic; one of S and one without give two entries, and
                // the title falls back to the names.
                for (const PdmSharedIndex &index : listener->indexes())
                    if (!semantics.contains(index ? index->semantic() : PdmSharedSemantic()))
                        semantics.append(index ? index->semantic() : PdmSharedSemantic());
            } else {
                for (int i = 0; i < listener->count(); ++i) {
                    const PdmSharedCurve curve = listener->object(i);
                    if (!semantics.contains(curve ? curve->semantic() : PdmSharedSemantic()))
                        semantics.append(curve ? curve->semantic() : PdmSharedSemantic());
                }
            }
            defaultText = semantics.size() == 1 && semantics.first() ? QStringLiteral("%semantic%")
                                                                     : QStringLiteral("%name%");
        } else {
            // Without curves the axis is named after the template's semantic if one is applied, so
            // an empty plot prepared by a template already tells what belongs on it.
            const PdmSharedSemantic semantic =
                m_currentTemplate.id == -1 ? PdmSharedSemantic()
                : horizontal               ? m_currentTemplate.xAxis.semantic
                                           : m_currentTemplate.yAxis.semantic;
            defaultText = semantic ? semantic->name() : QString();
        }
        defaultText += QStringLiteral("{ (}%unit%{)}");
        // Without a name before it the unit's opening blank would lead the title.
        return listLabel(!indexAxis, listener, horizontal ? m_xAxeTitleMask : m_yAxeTitleMask, defaultText,
                         m_titleSeparator, horizontal ? m_workUnitX : m_workUnitY)
            .trimmed();
    };
    m_hAxeTitleArea->setText(axisTitle(true, &xObjects).toStdString());
    m_vAxeTitleArea->setText(axisTitle(false, &yObjects).toStdString());
}

// For changes that touch nothing but texts: it rewrites the titles and redraws, and leaves
// selection, zoom history and axes alone.
void PdmvMultiCrossPlotDisplay::updateTitles()
{
    setTitleTexts();
    if (host())
        host()->refresh(true);
}

void PdmvMultiCrossPlotDisplay::setMainTitleMask(const QString &mask)
{
    if (mask == m_mainTitleMask)
        return;
    m_mainTitleMask = mask;
    updateTitles();
}

void PdmvMultiCrossPlotDisplay::setSubTitleMask(const QString &mask)
{
    if (mask == m_subTitleMask)
        return;
    m_subTitleMask = mask;
    updateTitles();
}

// The reference picks the stored mask once, so the comparison and the assignment work on the same
// axis. An unchanged mask causes no redraw.
void PdmvMultiCrossPlotDisplay::setAxisTitleMask(bool horizontal, const QString &mask)
{
    QString &stored = horizontal ? m_xAxeTitleMask : m_yAxeTitleMask;
    if (mask == stored)
        return;
    stored = mask;
    updateTitles();
}

// Either list may be null if the caller does not want it. The entries are appended to what the
// lists already hold.
void PdmvMultiCrossPlotDisplay::titleKeywords(QStringList *keywords, QStringList *helpTexts) const
{
    PdmxuCurveListListener all(m_project, m_dataManager, 0);
    shownObjects(&all, nullptr, nullptr);
    if (keywords)
        keywords->append(curveTitleKeywords(&all));
    if (helpTexts)
        helpTexts->append(curveTitleKeywordHelp(&all));
}

// Places a picture behind the points. Everything that can fail, the lookup, the limits and the
// loading of the file, is done before the plot is touched, so a false leaves it as it was. The
// redraw is left to the caller, which may be adding several.
bool PdmvMultiCrossPlotDisplay::addBackgroundImage(const QString &imageId, QString *error)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::addBackgroundImage");
    if (error)
        error->clear();
    if (!m_imageSource || !m_imageSource->hasImage(imageId)) {
        if (error)
            *error = tr("Falha ao adicionar imagem: não foi possível encontrar imagem selecionada.");
        return false;
    }
    const QString name = m_imageSource->imageName(imageId);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = tr("Falha ao adicionar imagem '%1': %2.").arg(name, reason);
        return false;
    };
    if (m_backgroundImages.count(imageId))
        return fail(tr("esta imagem já está sendo exibida pelo gráfico"));
    double top = 0, bottom = 0, left = 0, right = 0;
    QString reason;
    // The vertical position depends on the Y unit and on the datum, the horizontal one on the X
    // unit. This is why these have to be set before pictures are restored, and why
    // refreshBackgroundImages() runs after a change of any of them.
    if (!m_imageSource->imageLimits(imageId, m_workUnitY, m_workDatum, &top, &bottom, &reason) ||
        !m_imageSource->imageHorizontalLimits(imageId, m_workUnitX, &left, &right, &reason))
        return fail(reason);
    auto image = std::make_unique<SgImage>(QStringLiteral("backgroundImage_%1").arg(pdmvCrossPlotImageCounter).toStdString());
    const QString path = m_imageSource->imagePath(imageId);
    if (!image->loadImage(path.toStdString()))
        return fail(tr("não foi possível carregar arquivo '%1'").arg(path));
    // Behind everything of the plot but a template's picture.
    image->setLevel(INT_MIN + 2);
    image->setPos(left, right, bottom, top);
    const PdmvStateImageSource::Cuts cuts = m_imageSource->imageCuts(imageId);
    image->setCutImagePosition(cuts.top, cuts.bottom, cuts.left, cuts.right);
    bool verticalLog = false, horizontalLog = false;
    m_imageSource->imageLogStatus(imageId, &verticalLog, &horizontalLog);
    image->setAxeLogStatus(verticalLog, horizontalLog);
    // The plot area receives a plain pointer while the map below takes the ownership. Moving the
    // unique_ptr into the map does not move the picture, so the area's pointer stays good.
    m_plotArea->addObject(image.get(), false, false, m_hAxe, m_vAxe, false, false);
    ++pdmvCrossPlotImageCounter;
    m_backgroundImages[imageId] = std::move(image);
    if (m_imageListener)
        m_imageListener->addImage(imageId);
    emit backgroundImageAdded(imageId);
    return true;
}

// Changes where pictures come from. The links to the former manager, its listener and its source
// go first. With null the pictures on show stay for the moment, but the next
// refreshBackgroundImages() removes them, as nothing can give their limits any more.
void PdmvMultiCrossPlotDisplay::setImageManager(PdmfmImageManager *manager)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setImageManager");
    if (m_imageManager)
        m_imageManager->disconnect(this);
    delete m_imageListener;
    m_imageManager = manager;
    m_imageSource.reset();
    if (!manager)
        return;
    m_imageSource = std::make_shared<PdmvCrossPlotImageManagerSource<PdmfmImageManager>>(manager);
    m_imageListener = new PdmfmImageListListener(manager, this);
    // Pictures already on show are entered in the new listener, so that their removal or change
    // under this manager is noticed as well.
    for (const QString &id : backgroundImageIds())
        m_imageListener->addImage(id);
    // A picture deleted in the manager leaves the plot at once. removeBackgroundImage() does not
    // redraw by itself, so it is asked for here.
    connect(m_imageListener, &PdmfmImageListListener::illImageRemoved, this, [this](const QString &imageId) {
        removeBackgroundImage(imageId);
        if (host())
            host()->refresh(true);
    });
    // A changed or moved picture, or a new datum of its well, places it anew.
    const auto replace = [this] {
        if (refreshBackgroundImages(backgroundImageIds()) && host())
            host()->refresh(true);
    };
    connect(m_imageListener, &PdmfmImageListListener::illImagePropertiesChanged, this, replace);
    connect(m_imageListener, &PdmfmImageListListener::illImageWellChanged, this, replace);
    connect(m_imageListener, &PdmfmImageListListener::illWellDatumChanged, this, replace);
    // A change of the manager's list gets the same treatment: each picture is placed again, and
    // one that no longer has limits is removed.
    connect(manager, &PdmfmImageManager::imageListChanged, this, [this] {
        if (refreshBackgroundImages(backgroundImageIds()) && host())
            host()->refresh(true);
    });
    // The source reads the manager: it goes with it.
    connect(manager, &QObject::destroyed, this, [this] { m_imageSource.reset(); });
}

// The plot area lets go of the picture before the erase frees it. An identity not on show is
// ignored and gives no signal. The caller sees to the redraw.
void PdmvMultiCrossPlotDisplay::removeBackgroundImage(const QString &imageId)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::removeBackgroundImage");
    const auto it = m_backgroundImages.find(imageId);
    if (it == m_backgroundImages.end())
        return;
    m_plotArea->removeObject(it->second.get());
    m_backgroundImages.erase(it);
    if (m_imageListener)
        m_imageListener->removeImage(imageId);
    emit backgroundImageRemoved(imageId);
}

// Brings the pictures on show to the wanted set by differences. From {a, b} to {b, c}, a is
// removed, c is added and b is not reloaded. Failures are gathered in errors and do not stop the
// others.
void PdmvMultiCrossPlotDisplay::setBackgroundImages(const QSet<QString> &imageIds, QStringList *errors)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::setBackgroundImages");
    if (errors)
        errors->clear();
    const QSet<QString> current = backgroundImageIds();
    if (current == imageIds)
        return;
    for (const QString &id : current)
        if (!imageIds.contains(id))
            removeBackgroundImage(id);
    // A QSet has no fixed order. Sorting makes the order of adding, and with it the numbering of
    // the pictures and the order of the messages, the same from run to run.
    QStringList sorted(imageIds.cbegin(), imageIds.cend());
    sorted.sort();
    for (const QString &id : sorted) {
        QString error;
        if (!current.contains(id) && !addBackgroundImage(id, &error) && errors)
            errors->append(error);
    }
    // The set really on show is compared, not the wanted one. If {a} was to become {a, c} and c
    // failed, nothing has changed and no redraw is needed.
    if (backgroundImageIds() != current && host())
        host()->refresh(true);
}

// Places the pictures anew after a change of units, datum or of the pictures themselves, and tells
// whether anything moved or went. The set must be a copy, as backgroundImageIds() gives, because
// pictures may be erased from the map during the loop.
bool PdmvMultiCrossPlotDisplay::refreshBackgroundImages(const QSet<QString> &imageIds)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::refreshBackgroundImages");
    bool changed = false;
    for (const QString &id : imageIds) {
        const auto it = m_backgroundImages.find(id);
        if (it == m_backgroundImages.end())
            continue;
        double top = 0, bottom = 0, left = 0, right = 0;
        if (!m_imageSource || !m_imageSource->imageLimits(id, m_workUnitY, m_workDatum, &top, &bottom, nullptr) ||
            !m_imageSource->imageHorizontalLimits(id, m_workUnitX, &left, &right, nullptr)) {
            // A picture that can no longer be placed, for instance because its limits have no
            // meaning in the present unit, is removed. The iterator is dead after this, hence the
            // jump to the next identity.
            removeBackgroundImage(id);
            changed = true;
            continue;
        }
        SgImage *image = it->second.get();
        // The limits are compared with a tolerance because they come out of conversions. Without
        // it, rounding alone would report a change and cause a redraw each time.
        if (!pdmvSameLimit(top, image->ytop()) || !pdmvSameLimit(bottom, image->ybottom()) ||
            !pdmvSameLimit(left, image->xleft()) || !pdmvSameLimit(right, image->xright())) {
            image->setPos(left, right, bottom, top);
            changed = true;
        }
        // The cuts are compared exactly, for they are taken over as given and not converted.
        const PdmvStateImageSource::Cuts cuts = m_imageSource->imageCuts(id);
        if (cuts.top != image->ytopCut() || cuts.bottom != image->ybottomCut() || cuts.left != image->xleftCut() ||
            cuts.right != image->xrightCut()) {
            image->setCutImagePosition(cuts.top, cuts.bottom, cuts.left, cuts.right);
            changed = true;
        }
    }
    return changed;
}

QSet<QString> PdmvMultiCrossPlotDisplay::backgroundImageIds() const
{
    QSet<QString> ids;
    for (const auto &image : m_backgroundImages)
        ids.insert(image.first);
    return ids;
}

// Null if the picture is not on show. The map keeps the ownership, so the pointer is good until
// the picture is removed.
SgImage *PdmvMultiCrossPlotDisplay::backgroundImage(const QString &imageId) const
{
    const auto it = m_backgroundImages.find(imageId);
    return it == m_backgroundImages.end() ? nullptr : it->second.get();
}

// Runs after the axis limits have changed, by zooming or by new data. It reports the points inside
// the present limits, grouped by source, and makes the pictures drop their scaled copies.
void PdmvMultiCrossPlotDisplay::zoomDoneSlot()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::zoomDoneSlot");
    // Pictures are scaled again at the next draw.
    if (m_templateImage)
        m_templateImage->removeImageFromCache();
    for (const auto &image : m_backgroundImages)
        image.second->removeImageFromCache();
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_hAxe->limits(&x0, &x1);
    m_vAxe->limits(&y0, &y1);
    // An inverted axis may give its limits in descending order. They are sorted so that the test
    // below works for both directions.
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    QHash<PdmvMultiCrossPlotDataSrc *, std::vector<int>> visible;
    for (const OwnedPtr<Item> &item : m_items) {
        PdmvMultiCrossPlotDataSrc *source = item->source.get();
        int first = 0, last = -1;
        if (!source->currentDomainLimits(&first, &last))
            continue;
        // The entry is made before any point is tested, so a source with data but nothing in view
        // is reported with an empty list. A source without a domain is not reported at all.
        std::vector<int> &points = visible[source];
        for (int i = first; i <= last; ++i) {
            double x = 0, y = 0;
            // A comparison with NaN is false, so points with such a value count as not visible.
            if (source->values(i, &x, &y) && x >= x0 && x <= x1 && y >= y0 && y <= y1)
                points.push_back(i);
        }
    }
    emit zoomDone(PdmvMultiCrossPlotSelectionManager::record(visible));
}

// Exchanges the two axes with everything that belongs to them: template, fonts, grids, markers,
// limits, units, title masks, style axes and data. Duplicate samples show the same curve on both
// axes, so nothing is exchanged there. The template goes first, because it is tied to the old
// orientation, and the refresh comes last.
void PdmvMultiCrossPlotDisplay::swapAxes()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::swapAxes");
    if (m_crossPlotType == DupSamples)
        return;
    removeTemplate();
    const bool hLog = m_hAxe->log(), vLog = m_vAxe->log();
    // The line is taken off while a logarithmic scale is moving from one axis to the other, since
    // its points were computed for the old scales. Its former visibility is put back once both
    // flags are set.
    const bool regression = m_linearRegressionVisible;
    if (hLog || vLog)
        setLinearRegressionVisible(false);
    // What belongs to an axis goes to the other: title fonts (each area keeps its text angle),
    // grids and marker lists, through their state writers and crosswise readers.
    QVariantMap exchange;
    // Both sides are written to the map before either is read, so neither overwrites the other.
    // The text areas and grids stay where they are; only their settings cross over.
    saveSgAreaState(m_hAxeTitleArea, QStringLiteral("XAxisFont_"), exchange);
    saveSgAreaState(m_vAxeTitleArea, QStringLiteral("YAxisFont_"), exchange);
    saveGridState(m_gridX, QStringLiteral("XAxisGrid_"), exchange);
    saveGridState(m_gridY, QStringLiteral("YAxisGrid_"), exchange);
    // The vertical markers go under X because they stand at values of the horizontal axis. Read
    // back crosswise, a vertical marker at 50 becomes a horizontal one at 50 of the vertical axis.
    m_vAxeMarkerList->saveState(QStringLiteral("XAxisMarker_"), exchange);
    m_hAxeMarkerList->saveState(QStringLiteral("YAxisMarker_"), exchange);
    const double hAngle = m_hAxeTitleArea->angle(), vAngle = m_vAxeTitleArea->angle();
    restoreSgAreaState(m_hAxeTitleArea, QStringLiteral("YAxisFont_"), exchange);
    restoreSgAreaState(m_vAxeTitleArea, QStringLiteral("XAxisFont_"), exchange);
    m_hAxeTitleArea->setAngle(hAngle);
    m_vAxeTitleArea->setAngle(vAngle);
    restoreGridState(m_gridX, QStringLiteral("YAxisGrid_"), exchange);
    restoreGridState(m_gridY, QStringLiteral("XAxisGrid_"), exchange);
    // Cleared first, so that the lists hold just the exchanged markers and not the old ones
    // besides.
    m_hAxeMarkerList->clear();
    m_vAxeMarkerList->clear();
    m_vAxeMarkerList->restoreState(QStringLiteral("YAxisMarker_"), exchange);
    m_hAxeMarkerList->restoreState(QStringLiteral("XAxisMarker_"), exchange);
    // The axis controllers' whole state (mode, limits or inversion, scale steps, minor marks,
    // unit) likewise. The log flags are set once the sources have exchanged their axes: a log
    // scale refuses the other axis's non-positive values.
    saveSgAxeState(m_xAxeController.get(), QStringLiteral("XAxis_"), false, exchange);
    saveSgAxeState(m_yAxeController.get(), QStringLiteral("YAxis_"), false, exchange);
    exchange.remove(QStringLiteral("XAxis_log"));
    exchange.remove(QStringLiteral("YAxis_log"));
    restoreSgAxeState(m_xAxeController.get(), QStringLiteral("YAxis_"), exchange);
    restoreSgAxeState(m_yAxeController.get(), QStringLiteral("XAxis_"), exchange);
    std::swap(m_workUnitX, m_workUnitY);
    m_xAxeController->setUnits(m_workUnitX);
    m_yAxeController->setUnits(m_workUnitY);
    // The index moves to the other axis along with the data. refreshAfterDataChange() reads this
    // to decide which axis grows away from the origin.
    if (m_crossPlotType == CurveIndex)
        m_indexAxis = m_indexAxis == 0 ? 1 : 0;
    std::swap(m_xAxeTitleMask, m_yAxeTitleMask);
    // A pair of two wells or semantics keeps the style of the same curve, now on the other axis.
    m_geoStyleAxis = m_geoStyleAxis == 0 ? 1 : 0;
    m_fillStyleAxis = m_fillStyleAxis == 0 ? 1 : 0;
    revalidateItems([](PdmvMultiCrossPlotDataSrc *source) { source->swapAxes(); });
    // The flags cross over: the horizontal axis takes the vertical one's scale. The controllers
    // are applied afterwards, so their limits are worked out on the final scales.
    m_hAxe->setLog(vLog);
    m_vAxe->setLog(hLog);
    m_xAxeController->apply();
    m_yAxeController->apply();
    if (hLog || vLog)
        setLinearRegressionVisible(regression);
    refreshAfterDataChange();
    emit axesSwapped();
}

// Tests whether a template suits the data on show, in this order: kind of plot, semantics, units,
// logarithmic scales. It changes nothing in the display. The output swapped tells that the
// template fits only with the axes exchanged, and is set only together with a true result.
// Identity -1 stands for no template and suits anything; an empty plot is bound only by the kind.
bool PdmvMultiCrossPlotDisplay::isTemplateCompatible(const PdmvCrossPlotTemplate &chart, bool *swapped,
                                                     QString *error) const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::isTemplateCompatible");
    if (swapped)
        *swapped = false;
    if (error)
        error->clear();
    if (chart.id == -1)
        return true;
    if (chart.dataKind != m_crossPlotType) {
        if (error)
            *error = chart.dataKind == CurvePair
                         ? tr("Este template é compatível apenas com gráficos que exibem dados formados a partir de "
                              "pares de curvas.")
                     : chart.dataKind == CurveIndex
                         ? tr("Este template é compatível apenas com gráficos que exibem dados formados a partir de "
                              "curvas e índices.")
                         : tr("Este template é compatível apenas com gráficos que exibem dados formados a partir de "
                              "amostras duplicatas.");
        return false;
    }
    if (m_items.empty())
        return true;
    // One pass gathers, for each axis, the distinct semantics and whether any item reaches zero or
    // below. domain() serves X and range() serves Y.
    QList<PdmSharedSemantic> horizontal, vertical;
    bool xNonPositive = false, yNonPositive = false;
    for (const OwnedPtr<Item> &item : m_items) {
        const PdmSharedConstWorkNumericObject x = item->source->xVector();
        const PdmSharedConstWorkNumericObject y = item->source->yVector();
        if (x && x->semantic() && !horizontal.contains(x->semantic()))
            horizontal.append(x->semantic());
        if (y && y->semantic() && !vertical.contains(y->semantic()))
            vertical.append(y->semantic());
        double low = 0, high = 0;
        if (item->source->domain(&low, &high) && low <= 0)
            xNonPositive = true;
        if (item->source->range(&low, &high) && low <= 0)
            yNonPositive = true;
    }
    const auto fits = [](const PdmSharedSemantic &semantic, const QList<PdmSharedSemantic> &set) {
        return !semantic || set.isEmpty() || (set.size() == 1 && set.first() == semantic);
    };
    bool exchanged = false;
    // The straight fit is tried first and wins when both would do. For a template with A on X and
    // B on Y and data showing B on X and A on Y, the straight fit fails and the crossed one holds,
    // so the axes are to be exchanged.
    if (!fits(chart.xAxis.semantic, horizontal) || !fits(chart.yAxis.semantic, vertical)) {
        if (fits(chart.yAxis.semantic, horizontal) && fits(chart.xAxis.semantic, vertical)) {
            exchanged = true;
        } else {
            if (error)
                *error = tr("Este template não é compatível com as semânticas associadas aos dados exibidos pelo "
                            "gráfico.");
            return false;
        }
    }
    // From here on the template's X axis is compared with the display axis it would land on, which
    // after an exchange is the present Y.
    const Unit first = exchanged ? m_workUnitY : m_workUnitX;
    const Unit second = exchanged ? m_workUnitX : m_workUnitY;
    // The template's unit has to convert to the display's, since its limits are what gets
    // converted. A template axis without a unit is a plain number and suits any.
    const auto converts = [](const Unit &from, const Unit &to) {
        return from.symbol().isEmpty() || from.symbol() == to.symbol() || from.canConvertTo(to);
    };
    if (!converts(chart.xAxis.unit, first) || !converts(chart.yAxis.unit, second)) {
        if (error)
            *error = tr("Este template não é compatível com as unidades dos dados exibidos pelo gráfico.");
        return false;
    }
    // The same crossing for the data: a logarithmic X of the template is checked against the
    // values now on Y if the axes are to be exchanged. Zero is refused too, as it has no
    // logarithm.
    const bool xData = exchanged ? yNonPositive : xNonPositive;
    const bool yData = exchanged ? xNonPositive : yNonPositive;
    if ((chart.xAxis.logScale && xData) || (chart.yAxis.logScale && yData)) {
        if (error)
            *error = tr("Este template não é compatível com os dados exibidos pelo gráfico. Escala logarítmica é "
                        "exigida, mas valores menores ou iguais a zero estão sendo exibidos.");
        return false;
    }
    if (swapped)
        *swapped = exchanged;
    return true;
}

// Puts a template on the plot: picture, scales, limits and units, with the axes exchanged first if
// that is how it fits. Compatibility is checked and the picture loaded before anything changes, so
// a false leaves the plot as it was. A template with identity -1 takes the plot back to linear,
// automatic axes. Applying the present one again does nothing.
bool PdmvMultiCrossPlotDisplay::applyTemplate(const PdmvCrossPlotTemplate &chart, QString *error)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::applyTemplate");
    if (chart.id == m_currentTemplate.id)
        return true;
    bool swapped = false;
    if (!isTemplateCompatible(chart, &swapped, error))
        return false;
    std::unique_ptr<SgImage> image;
    if (chart.id != -1 && !chart.imagePath.isEmpty()) {
        image = std::make_unique<SgImage>("templateImage");
        if (!image->loadImage(chart.imagePath.toStdString())) {
            if (error)
                *error = tr("Não foi possível carregar a imagem associada ao template.");
            return false;
        }
        // Below every other object of the plot.
        image->setLevel(INT_MIN + 1);
        // The picture spans exactly the template's limits, so its own scales fall on those of the
        // axes. The first limit is the left or lower edge and the second the right or upper one.
        image->setPos(chart.xAxis.first, chart.xAxis.second, chart.yAxis.first, chart.yAxis.second);
        image->setAxeLogStatus(chart.yAxis.logScale, chart.xAxis.logScale);
    }
    // The former template goes before the exchange. Its lock on units would otherwise still be in
    // force when the new units are set below.
    removeTemplate();
    if (swapped)
        swapAxes();
    if (chart.id == -1) {
        m_hAxe->setLog(false);
        m_vAxe->setLog(false);
        m_xAxeController->setAutoMode(true);
        m_yAxeController->setAutoMode(true);
    } else {
        if (image) {
            m_templateImage = std::move(image);
            m_plotArea->addObject(m_templateImage.get(), false, false, m_hAxe, m_vAxe, false, false);
        }
        m_hAxe->setLog(chart.xAxis.logScale);
        m_vAxe->setLog(chart.yAxis.logScale);
        // An axis without unit (a plain number) keeps the display's unit.
        const Unit xUnit = chart.xAxis.unit.symbol().isEmpty() ? m_workUnitX : chart.xAxis.unit;
        const Unit yUnit = chart.yAxis.unit.symbol().isEmpty() ? m_workUnitY : chart.yAxis.unit;
        m_xAxeController->setAutoMode(false);
        m_yAxeController->setAutoMode(false);
        m_xAxeController->setLimits(chart.xAxis.first, chart.xAxis.second, xUnit);
        m_yAxeController->setLimits(chart.yAxis.first, chart.yAxis.second, yUnit);
        // The units are set while no template is recorded: the new one is stored on the next line.
        // In the other order its own lock could refuse a unit that differs from the one asked for.
        // The refresh is skipped here because one follows at the end.
        setWorkUnits(xUnit, yUnit, nullptr, true);
        m_currentTemplate = chart;
        emit templateApplied();
    }
    refreshAfterDataChange();
    return true;
}

// Forgets the template and frees its picture. The axes keep the limits and scales the template
// gave them; applyTemplate() and the callers change those if they need to. The signal goes out
// only if a template was applied.
void PdmvMultiCrossPlotDisplay::removeTemplate()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::removeTemplate");
    if (m_currentTemplate.id == -1)
        return;
    m_currentTemplate = PdmvCrossPlotTemplate();
    if (m_templateImage) {
        m_plotArea->removeObject(m_templateImage.get());
        m_templateImage.reset();
    }
    emit templateRemoved();
}

// Checks after each data change that the applied template still holds. True means something
// visible changed: the template was dropped or its picture moved. False means the plot may stay as
// drawn.
bool PdmvMultiCrossPlotDisplay::recheckTemplate()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::recheckTemplate");
    if (m_currentTemplate.id == -1)
        return false;
    bool swapped = false;
    // A reference into m_currentTemplate, which removeTemplate() resets. It may not be read after
    // that call, so both branches that remove the template return at once.
    const PdmvCrossPlotTemplate &chart = m_currentTemplate;
    // A fit with exchanged axes is not good enough here, because the template is already lying on
    // the plot in its own orientation. A scale changed by hand also ends it, as the picture would
    // no longer match the axis.
    if (!isTemplateCompatible(chart, &swapped, nullptr) || swapped || m_hAxe->log() != chart.xAxis.logScale ||
        m_vAxe->log() != chart.yAxis.logScale) {
        removeTemplate();
        return true;
    }
    bool ok[4] = {false, false, false, false};
    // The limits are asked for in the present work units, which may have changed since the
    // template was applied. One that cannot be converted ends the template.
    const double left = chart.axisLimit(true, true, m_workUnitX, &ok[0]);
    const double right = chart.axisLimit(true, false, m_workUnitX, &ok[1]);
    const double bottom = chart.axisLimit(false, true, m_workUnitY, &ok[2]);
    const double top = chart.axisLimit(false, false, m_workUnitY, &ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3]) {
        removeTemplate();
        return true;
    }
    if (!m_templateImage)
        return false;
    if (pdmvSameLimit(left, m_templateImage->xleft()) && pdmvSameLimit(right, m_templateImage->xright()) &&
        pdmvSameLimit(bottom, m_templateImage->ybottom()) && pdmvSameLimit(top, m_templateImage->ytop()))
        return false;
    // The picture follows the converted limits, so it keeps covering the same values on an axis
    // now labelled in another unit.
    m_templateImage->setPos(left, right, bottom, top);
    return true;
}

// The common end of each change to data, units, datum or template. The order counts: the selection
// and zoom history refer to the old data and go first; template and pictures are checked; then the
// axes get their limits, because zoomDoneSlot() reads them to find the visible points; the redraw
// comes last and just once.
void PdmvMultiCrossPlotDisplay::refreshAfterDataChange()
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::refreshAfterDataChange");
    // Point numbers may stand for other samples now: the selection goes, unannounced.
    if (m_selectionManager && (!m_selectionManager->points().isEmpty() || !m_selectionManager->regions().isEmpty()))
        m_selectionManager->clearSelection(false);
    if (m_savedZoom)
        m_savedZoom->clearZoomHistory();
    recheckTemplate();
    refreshBackgroundImages(backgroundImageIds());
    // Automatic axes are fitted again to the data. An axis with fixed limits, from a template or
    // the user, is left where it is.
    if (m_xAxeController && m_xAxeController->autoMode())
        m_xAxeController->apply();
    if (m_yAxeController && m_yAxeController->autoMode())
        m_yAxeController->apply();
    // Depth grows away from the origin on whichever axis the index is (a swap moves it).
    SgAxe *indexAxe = m_indexAxis == 0 ? m_hAxe : m_vAxe;
    // The inversion is set again after apply(), and only for automatic axes, so that fixed limits
    // keep the direction they were given.
    if (m_crossPlotType == CurveIndex && indexAxe->autoMode())
        indexAxe->setInv(true);
    setTitleTexts();
    zoomDoneSlot();
    updateLinearRegression();
    if (host())
        host()->refresh(true);
}

// Makes a work curve for one dimension of a curve, or null if it cannot be plotted: no curve, a
// text curve, no group or well, or a dimension that does not exist. Dimension 0 is good for any
// numeric curve. A higher one needs a multiple curve: with three dimensions, 1 and 2 are accepted
// and 3 is not.
PdmSharedConstWorkCurve PdmvMultiCrossPlotDisplay::dimensionWorkCurve(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::dimensionWorkCurve");
    if (!curve || dimension < 0 || qobject_cast<PdmTextCurve *>(curve.data()))
        return PdmSharedConstWorkCurve();
    const PdmSharedCurveGroup group = curve->group();
    if (!group || !group->well())
        return PdmSharedConstWorkCurve();
    auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
    if (dimension > 0 && (!multiple || dimension >= multiple->dimensions()))
        return PdmSharedConstWorkCurve();
    return PdmConstWorkCurve::create(curve, dimension);
}

// Rebuilds the shared style maps and chosen lithology curves from a saved state. Identities become
// objects again, and entries whose object is gone are dropped. It has to run before the items are
// restored, since addData() looks class styles up in these maps and would make defaults for the
// missing ones.
void PdmvMultiCrossPlotDisplay::restoreStyleMaps(const QVariantMap &state)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::restoreStyleMaps");
    PdmDataManager *dm = m_dataManager;
    // The full std::function type is spelled out because pdmvStyleMapOf() deduces its key type
    // from it; a bare lambda would not match the template parameter.
    const std::function<PdmSharedWell(PdmId)> well = [dm](PdmId id) {
        return dm ? dm->typedObject<PdmWell>(id) : PdmSharedWell();
    };
    const std::function<PdmSharedSemantic(PdmId)> semantic = [dm](PdmId id) {
        PdmSharedSemantic found = dm ? dm->semantic(id) : PdmSharedSemantic();
        // Catalogue semantics need not be registered objects.
        if (!found && dm && dm->semanticManager() && !id.isNull())
            for (const PdmSharedSemantic &candidate : dm->semanticManager()->semanticMap())
                if (candidate && candidate->id() == id)
                    found = candidate;
        return found;
    };
    m_geoStyleWellMap = pdmvStyleMapOf(stateIdTextMapValue(state, QStringLiteral("geoStyleWellMap")), well);
    m_geoStyleSemanticMap = pdmvStyleMapOf(stateIdTextMapValue(state, QStringLiteral("geoStyleSemanticMap")), semantic);
    m_fillStyleWellMap = pdmvStyleMapOf(stateIdTextMapValue(state, QStringLiteral("fillStyleWellMap")), well);
    m_fillStyleSemanticMap =
        pdmvStyleMapOf(stateIdTextMapValue(state, QStringLiteral("fillStyleSemanticMap")), semantic);
    m_wellToLithoCurveMap.clear();
    const QMap<PdmId, PdmId> lithologyCurves = stateIdMapValue(state, QStringLiteral("wellToLithoCurveMap"));
    for (auto it = lithologyCurves.cbegin(); it != lithologyCurves.cend(); ++it) {
        const PdmSharedWell owner = well(it.key());
        if (!owner)
            continue;
        PdmSharedCurve curve;
        // Kept only while it is still one of the well's lithology curves.
        for (const PdmSharedCurve &candidate : lithologyCurvesOfWell(owner))
            if (candidate->id() == it.value())
                curve = candidate;
        // The well is recorded even when its curve was not found. The null then stands for "no
        // curve chosen", and applyClassStyles() does not replace it with the first curve of the
        // well.
        m_wellToLithoCurveMap.append(qMakePair(owner, curve));
    }
}

// Saving and restoring both take the name prefixes from here, so the two cannot drift apart.
// Changing a name would make states saved before lose the fonts of that area.
QList<QPair<QString, SgTextArea *>> PdmvMultiCrossPlotDisplay::stateTextAreas() const
{
    return {{QStringLiteral("mainTitleArea"), m_titleArea},
            {QStringLiteral("subTitleArea"), m_subtitleArea},
            {QStringLiteral("xAxeTitleArea"), m_hAxeTitleArea},
            {QStringLiteral("yAxeTitleArea"), m_vAxeTitleArea},
            {QStringLiteral("linearTitleArea"), m_linearTitleArea}};
}

// Writes the whole display into a map. The lists of curves and of item styles run in parallel: the
// i-th entry of each belongs to the i-th item, and restoreState() counts on it. Objects are stored
// by identity and not by content, so the curves themselves have to be supplied again on restoring.
QVariantMap PdmvMultiCrossPlotDisplay::saveState() const
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::saveState");
    QVariantMap state;
    QList<QPair<PdmId, int>> first, second;
    QStringList styles;
    const auto entry = [](const PdmSharedConstWorkNumericObject &view) {
        const PdmSharedObject object = view ? view->object() : PdmSharedObject();
        return qMakePair(object ? object->id() : PdmId(), view ? std::max(0, view->currentVector()) : 0);
    };
    for (const OwnedPtr<Item> &item : m_items) {
        const PdmvMultiCrossPlotDataSrc *source = item->source.get();
        if (m_crossPlotType == CurvePair) {
            first << entry(source->xVector());
            second << entry(source->yVector());
        } else if (m_crossPlotType == CurveIndex) {
            // In a plot against the index just the curve is stored, as the index can be reached
            // through its group. With m_indexAxis 1 the curve is on X, otherwise on Y.
            first << entry(m_indexAxis == 1 ? source->xVector() : source->yVector());
        } else {
            first << entry(source->xVector());
        }
        // Item styles are stored only while outline or fill is chosen per item. With both taken
        // from classes the list stays empty, and the restored items get default styles of their
        // own behind the class styles.
        if (m_geometryStyleType == 0 || m_fillStyleType == 0)
            styles << sgStyleToLua(item->series->markerStyle(), 255);
    }
    setStateCurveListValue(state, QStringLiteral("dataSrcFirstCurveList"), first);
    setStateCurveListValue(state, QStringLiteral("dataSrcSecondCurveList"), second);
    setStateListValue(state, QStringLiteral("dataSrcStyleStrList"), styles);
    state.insert(QStringLiteral("indexAxis"), m_indexAxis);
    state.insert(QStringLiteral("geometryStyleType"), m_geometryStyleType);
    state.insert(QStringLiteral("fillStyleType"), m_fillStyleType);
    state.insert(QStringLiteral("geoStyleAxis"), m_geoStyleAxis);
    state.insert(QStringLiteral("fillStyleAxis"), m_fillStyleAxis);
    // The same bytes as a streamed set of texts.
    setStateListValue(state, QStringLiteral("layerTypeFilter"), QStringList(m_layerTypeFilter.cbegin(), m_layerTypeFilter.cend()));
    setStateIdTextMapValue(state, QStringLiteral("geoStyleWellMap"), pdmvStyleMapTexts(m_geoStyleWellMap));
    setStateIdTextMapValue(state, QStringLiteral("geoStyleSemanticMap"), pdmvStyleMapTexts(m_geoStyleSemanticMap));
    setStateIdTextMapValue(state, QStringLiteral("fillStyleWellMap"), pdmvStyleMapTexts(m_fillStyleWellMap));
    setStateIdTextMapValue(state, QStringLiteral("fillStyleSemanticMap"), pdmvStyleMapTexts(m_fillStyleSemanticMap));
    QMap<PdmId, PdmId> lithologyCurves;
    // A well without a chosen curve is stored with the no-object identity, which keeps it apart
    // from a well that was never looked up. Entries without a well cannot be found again and are
    // left out.
    for (const auto &entry : m_wellToLithoCurveMap)
        if (entry.first && quint32(entry.first->id()) != kPdmvNoObjectId)
            lithologyCurves.insert(entry.first->id(), entry.second ? entry.second->id() : PdmId(kPdmvNoObjectId));
    setStateIdMapValue(state, QStringLiteral("wellToLithoCurveMap"), lithologyCurves);
    state.insert(QStringLiteral("isLinearRegressionVisible"), m_linearRegressionVisible);
    state.insert(QStringLiteral("linearRegressionStyle"), sgStyleToLua(m_linearRegression->style(), 255));
    state.insert(QStringLiteral("mainTitleMask"), m_mainTitleMask);
    state.insert(QStringLiteral("subTitleMask"), m_subTitleMask);
    state.insert(QStringLiteral("xAxeTitleMask"), m_xAxeTitleMask);
    state.insert(QStringLiteral("yAxeTitleMask"), m_yAxeTitleMask);
    state.insert(QStringLiteral("workUnitX"), m_workUnitX.symbol());
    state.insert(QStringLiteral("workUnitY"), m_workUnitY.symbol());
    saveDepthVisualizationMode(state, QStringLiteral("workDatum"), m_workDatum);
    saveSgAxeState(m_xAxeController.get(), QStringLiteral("xAxeController"), false, state);
    saveSgAxeState(m_yAxeController.get(), QStringLiteral("yAxeController"), false, state);
    const QList<QPair<QString, SgTextArea *>> areas = stateTextAreas();
    for (const auto &area : areas)
        saveSgAreaState(area.second, area.first, state);
    saveGridState(m_gridX, QStringLiteral("xGrid"), state);
    saveGridState(m_gridY, QStringLiteral("yGrid"), state);
    m_hAxeMarkerList->saveState(QStringLiteral("hAxeMarkerList"), state);
    m_vAxeMarkerList->saveState(QStringLiteral("vAxeMarkerList"), state);
    const QSet<QString> images = backgroundImageIds();
    // The same bytes as a streamed set of texts.
    setStateListValue(state, QStringLiteral("backgroundImages"), QStringList(images.cbegin(), images.cend()));
    // Only the identity of the template is kept; restoreState() takes its contents from the
    // built-in list.
    state.insert(QStringLiteral("templateType"), m_currentTemplate.id);
    return state;
}

// Builds the display from a saved state in the order of dependence: style types, masks, units and
// datum first, then pictures and style maps, then the items that need them, then template and
// regression, and last the axes. The objects hold the curves named in the state. Items whose
// curves are missing are skipped without a message.
void PdmvMultiCrossPlotDisplay::restoreState(const QList<PdmSharedObject> &objects, const QVariantMap &saved)
{
    CALL_STACK_SCOPE("PdmvMultiCrossPlotDisplay::restoreState");
    QVariantMap state = saved;
    m_workDatumFixed = true;
    const QList<QPair<PdmId, int>> first = stateCurveListValue(state, QStringLiteral("dataSrcFirstCurveList"));
    const QList<QPair<PdmId, int>> second = stateCurveListValue(state, QStringLiteral("dataSrcSecondCurveList"));
    // The two lists must match the plot type: equally long for pairs, the second empty otherwise.
    // A state that breaks this is given up before the style, unit, picture and item settings are
    // read.
    if ((m_crossPlotType == CurvePair && first.size() != second.size()) ||
        (m_crossPlotType != CurvePair && !second.isEmpty()))
        return;
    QHash<quint32, PdmSharedCurve> curves;
    for (const PdmSharedObject &object : objects)
        if (const PdmSharedCurve curve = pdmCast<PdmCurve>(object))
            curves.insert(quint32(curve->id()), curve);
    // Values out of range are brought into it: a geometry type of 7 becomes 2 and a fill type of 9
    // becomes 4. Any index axis other than 0 counts as 1, which is also the default, the index on
    // the vertical axis.
    m_indexAxis = state.value(QStringLiteral("indexAxis"), 1).toInt() == 0 ? 0 : 1;
    m_geometryStyleType = qBound(0, state.value(QStringLiteral("geometryStyleType")).toInt(), 2);
    m_fillStyleType = qBound(0, state.value(QStringLiteral("fillStyleType")).toInt(), 4);
    m_geoStyleAxis = state.value(QStringLiteral("geoStyleAxis")).toInt() == 1 ? 1 : 0;
    m_fillStyleAxis = state.value(QStringLiteral("fillStyleAxis")).toInt() == 1 ? 1 : 0;
    const QStringList filter = stateListValue(state, QStringLiteral("layerTypeFilter"));
    m_layerTypeFilter = QSet<QString>(filter.cbegin(), filter.cend());
    // A state without the masks (an older one) keeps the default titles.
    const QString defaultMask = QStringLiteral("%default%");
    m_mainTitleMask = state.value(QStringLiteral("mainTitleMask"), defaultMask).toString();
    m_subTitleMask = state.value(QStringLiteral("subTitleMask"), defaultMask).toString();
    m_xAxeTitleMask = state.value(QStringLiteral("xAxeTitleMask"), defaultMask).toString();
    m_yAxeTitleMask = state.value(QStringLiteral("yAxeTitleMask"), defaultMask).toString();
    // The units are stored directly and not through setWorkUnits(), since the items that would
    // need revalidating are added only further down, with these units.
    m_workUnitX = Unit(state.value(QStringLiteral("workUnitX")).toString());
    m_workUnitY = Unit(state.value(QStringLiteral("workUnitY")).toString());
    m_xAxeController->setUnits(m_workUnitX);
    m_yAxeController->setUnits(m_workUnitY);
    m_workDatum = loadDepthVisualizationMode(state, QStringLiteral("workDatum"));
    const QList<QPair<QString, SgTextArea *>> areas = stateTextAreas();
    for (const auto &area : areas)
        restoreSgAreaState(area.second, area.first, state);
    restoreGridState(m_gridX, QStringLiteral("xGrid"), state);
    restoreGridState(m_gridY, QStringLiteral("yGrid"), state);
    m_hAxeMarkerList->restoreState(QStringLiteral("hAxeMarkerList"), state);
    m_vAxeMarkerList->restoreState(QStringLiteral("vAxeMarkerList"), state);
    // Pictures need the units and datum set above to find their place. One that cannot be loaded
    // any more is left out quietly.
    for (const QString &id : stateListValue(state, QStringLiteral("backgroundImages"))) {
        QString ignored;
        addBackgroundImage(id, &ignored);
    }
    restoreStyleMaps(state);
    // Each style text is read by the sandboxed style reader; the i-th belongs to the i-th saved item.
    const QStringList styles = stateListValue(state, QStringLiteral("dataSrcStyleStrList"));
    // If the counts differ, no style can be matched to its item, and the items get default styles.
    // This is also the normal case for a state saved with class styles only.
    const bool stylesMatch = styles.size() == first.size();
    for (int i = 0; i < first.size(); ++i) {
        // A curve that is not among the objects gives null and its item is skipped. The loop
        // counts the saved entries and not the added items, so the styles after a gap still reach
        // the right ones.
        QList<PdmSharedConstWorkCurve> list{dimensionWorkCurve(curves.value(quint32(first.at(i).first)), first.at(i).second)};
        if (m_crossPlotType == CurvePair)
            list << dimensionWorkCurve(curves.value(quint32(second.at(i).first)), second.at(i).second);
        if (std::any_of(list.cbegin(), list.cend(), [](const auto &curve) { return !curve; }))
            continue;
        PdmSharedSgStyle style;
        if (stylesMatch) {
            style = PdmSharedSgStyle(sgStyleFromLua(styles.at(i)));
            // A text may describe another kind of style, without shape and size; such a style is
            // discarded and the default is used.
            if (!dynamic_cast<const SgMarkStyle *>(style.data()))
                style.reset();
        }
        QString ignored;
        addData(list, &ignored, style);
    }
    // A state without a template key (older or partial) applies none.
    const int templateId = state.value(QStringLiteral("templateType"), -1).toInt();
    // The identity serves directly as the position in the list of built-in templates, so it is
    // held to 0 to 7 before the access.
    if (templateId >= 0 && templateId <= 7) {
        const auto templates =
            PdmvCrossPlotTemplate::builtInTemplates(m_dataManager ? m_dataManager->semanticManager() : nullptr);
        QString ignored;
        applyTemplate(*templates.at(templateId), &ignored);
    }
    // The items are in place by now, so the line is fitted to them at once if it is to be shown.
    setLinearRegressionVisible(state.value(QStringLiteral("isLinearRegressionVisible")).toBool());
    restoreSgStyle(m_linearRegression->style(), 1, QStringLiteral("linearRegressionStyle"), state);
    // The saved axis modes and limits are the last word.
    restoreSgAxeState(m_xAxeController.get(), QStringLiteral("xAxeController"), state);
    restoreSgAxeState(m_yAxeController.get(), QStringLiteral("yAxeController"), state);
    // Reading the controller states may bring in units of their own. The work units are set once
    // more, so that axes, sources and titles agree before the refresh.
    m_xAxeController->setUnit(m_workUnitX);
    m_yAxeController->setUnit(m_workUnitY);
    refreshAfterDataChange();
    // A zoom is the axes' own limits over automatic controllers, which the refresh has just
    // applied: the saved limits are set again, as the page showed them.
    bool zoomed = false;
    for (const auto &axis : {std::make_pair(m_xAxeController.get(), QStringLiteral("xAxeController")),
                             std::make_pair(m_yAxeController.get(), QStringLiteral("yAxeController"))}) {
        SgAxe *axe = axis.first ? axis.first->axe() : nullptr;
        const QString first = axis.second + QStringLiteral("firstAxe"), last = axis.second + QStringLiteral("lastAxe");
        bool firstOk = false, lastOk = false;
        const double from = state.value(first).toDouble(&firstOk), to = state.value(last).toDouble(&lastOk);
        // Limits are put back only on automatic axes, because a fixed axis got its limits from its
        // controller's state. Both values must be present, finite and different, as an axis
        // without extent cannot be drawn.
        if (axe && axis.first->autoMode() && firstOk && lastOk && std::isfinite(from) && std::isfinite(to) && from != to) {
            axe->setLimits(from, to);
            zoomed = true;
        }
    }
    // The refresh above worked out the visible points for the automatic limits. They are found
    // again for the restored zoom, with a redraw of their own.
    if (zoomed) {
        zoomDoneSlot();
        updateLinearRegression();
        if (host())
            host()->refresh(true);
    }
}
