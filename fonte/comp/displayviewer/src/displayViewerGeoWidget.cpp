/*
 * Draws one map page: wells, section lines and GIS layers in a single geographic display, with
 * legend panels beside it. Each section or GIS layer is known by a text tag. m_shownTags says
 * which tags are switched on, while m_sectionLayers, m_geoSeries and m_mapImages hold what has
 * been built for them. Ticks, saved state and given sections all pass through
 * changeGeoDataVisibility, which builds or drops the layer, and signals from the project, the
 * wells, the sections and the GIS list rebuild the parts they touch. Wells and free section
 * vertices share one series, refilled as a whole by updateWellSymbols. Every route ends in the
 * zoom, which keeps or refits the view, and in redraw.
 */
#include "displayViewerGeoWidget.h"

#include "callStack.h"
#include "displayViewerGeoPanelWidget.h"
#include "displayViewerMapPanelWidget.h"
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "lithologyManagerBase.h"
#include "mapImage.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmuWellSymbol.h"
#include "pdmvCanvas.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvGeoConfigDlg.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGeoGraphicScale.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvGraphic.h"
#include "pdmvScaleComboBox.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskGeoTip.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvTaskSection.h"
#include "pdmvWellGeoSeries.h"
#include "qtCachedIcon.h"
#include "sgPointDataSrc.h"
#include "qtOptionalMessageBox.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgReadStyleText.h"
#include "sgSeries.h"
#include "sgStyle.h"
#include "sgStyleEditionWgt.h"
#include "sgStyleText.h"
#include "sgVectorDataSrc.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The missing value of the map's data sources.
constexpr double kGeoMissing = -99999.0;

// Leaves one missing entry, not an empty vector: the same content the sources are created with, so
// a source without points keeps the form it started in.
void geoResetToMissing(std::vector<double> *v)
{
    v->assign(1, kGeoMissing);
}

// A well never given a position: neither projection nor coordinates.
bool geoWellUnplaced(const PdmWell &well)
{
    // All three tests are needed: a well at 0, 0 that has a projection counts as placed, and so
    // does one with coordinates but no projection.
    return well.projection().isEmpty() && well.x() == 0 && well.y() == 0;
}
} // namespace

// The order matters. The display comes first because everything else hangs on it; actions and
// panels come before the state, which moves legend rows and takes levels from them; the layers
// come last, with the zoom held back until they are in.
DisplayViewerGeoWidget::DisplayViewerGeoWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                               GeoData *geoData, LithologyManagerBase *lithologyManager,
                                               const QList<PdmSharedWell> &wells,
                                               const QList<PdmSharedSection> &sections, const QVariantMap &state,
                                               QtBusyProgressBar *busyBar, QItemSelectionModel *treeSelection,
                                               bool followAllWells, QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags), m_project(project), m_dataManager(dataManager), m_geoData(geoData),
      m_lithologyManager(lithologyManager), m_wells(wells), m_treeSelection(treeSelection),
      m_followAllWells(followAllWells)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::DisplayViewerGeoWidget");
    Q_UNUSED(busyBar);
    setToolBar(new QToolBar(tr("Visualizador de dados geográficos"), this));
    toolBar()->setObjectName(QStringLiteral("geoViewerDisplayToolBar"));
    if (menu())
        menu()->setObjectName(QStringLiteral("geoViewerDisplayMenu"));
    setClassNameProperty(QStringLiteral("DisplayViewerGeoWidget"));
    setSoloProperty(tr("Mapa"));
    setSharedProperty(tr("Mapa"));
    setTipProperty(tr("Mapa de posicionamento dos poços"));
    buildDisplay();
    // Without a map the viewer stays empty: no tasks, layers or connections that need one.
    if (!m_display)
        return;
    createActions();
    createPanels(sections);
    if (m_project) {
        // A page over a fixed set of wells does not take in new ones, but removals are followed in
        // both cases, since a removed well must leave either kind of page.
        if (m_followAllWells)
            connect(m_project.data(), &PdmProject::wellAdded, this, &DisplayViewerGeoWidget::wellAdded);
        connect(m_project.data(), &PdmProject::wellRemoved, this, &DisplayViewerGeoWidget::wellRemoved);
        connect(m_project.data(), &PdmProject::sectionRemoved, this, &DisplayViewerGeoWidget::removeSection);
        // Lines and wells are drawn in the project's projection.
        connect(m_project.data(), &PdmProject::projectionChanged, this, [this] {
            for (const QString &tag : m_sectionLayers.keys())
                updateSectionLayer(tag);
            rebuildWells();
        });
    }
    // Switched off until the layers are in. It is switched on again before projectionChanged when
    // there is no saved state, so that the map is fitted there, and after it otherwise.
    if (m_zoom)
        m_zoom->setUpdatesEnabled(false);
    if (m_geoData) {
        GeoData *geo = m_geoData.data();
        connect(geo, &GeoData::geoDataRemoved, this, &DisplayViewerGeoWidget::geoDataRemoved);
        connect(geo, &GeoData::mapObjectReloaded, this, &DisplayViewerGeoWidget::invalidateMapImage);
        connect(geo, &GeoData::geoProjectionChanged, this, &DisplayViewerGeoWidget::geoProjectionChanged);
        connect(geo, qOverload<const QString &, const QString &>(&GeoData::geoStyleChanged), this,
                &DisplayViewerGeoWidget::geoStyleChanged);
        connect(geo, &GeoData::viewerVisibleGeoDataListRequested, this,
                &DisplayViewerGeoWidget::viewerVisibleGeoDataListRequested);
        connect(geo, &GeoData::removeViewerVisibleGeoDataRequested, this,
                &DisplayViewerGeoWidget::removeViewerVisibleGeoDataRequested);
        connect(geo, &GeoData::addViewerVisibleGeoDataRequested, this,
                &DisplayViewerGeoWidget::addViewerVisibleGeoDataRequested);
        // The shape series draw the list's data sources, which go with it: the layers leave
        // before the sources do.
        connect(geo, &GeoData::geoDataListClosing, this, [this] {
            for (const QString &tag : m_geoSeries.keys() + m_mapImages.keys()) {
                m_shownTags.remove(tag);
                m_layerOrder.removeAll(tag);
                hideGeoLayer(tag);
            }
        });
    }
    if (m_treeSelection)
        connect(m_treeSelection.data(), &QItemSelectionModel::selectionChanged, this,
                &DisplayViewerGeoWidget::selectionChanged);
    // The layers come in without asking the zoom for the extent each time.
    m_mapUpdatesSuppressed = true;
    // The wells go in before the state is read. While updates are suppressed neither rebuildWells
    // nor notifyMapUpdated asks for a fit; projectionChanged below asks once for the whole map.
    rebuildWells();
    // Sections passed by the caller are shown on top of the saved ones. One present in both is not
    // built twice, because changeGeoDataVisibility returns at once for a tag already shown.
    setStateAttributes(state);
    for (const PdmSharedSection &section : sections)
        if (section)
            changeGeoDataVisibility(sectionTag(section->id()), true);
    m_mapUpdatesSuppressed = false;
    // A saved view keeps its scale and canvas: the zoom skips this first update then.
    if (m_zoom && state.isEmpty())
        m_zoom->setUpdatesEnabled(true);
    // Called directly once, then connected. Qt runs slots in the order of connection, so on a
    // later change the lambda above has already moved lines and wells to the new projection when
    // the axes and the zoom are updated here.
    projectionChanged();
    if (m_project)
        connect(m_project.data(), &PdmProject::projectionChanged, this, &DisplayViewerGeoWidget::projectionChanged);
    if (m_zoom)
        m_zoom->setUpdatesEnabled(true);
    // Connected last, so that the canvas sizes set while restoring the state do not reach the zoom
    // through adjustScrollBar.
    connect(m_canvas, &PdmvScrollCanvas::virtualCanvasExtended, this, &DisplayViewerGeoWidget::adjustScrollBar);
    // changeGeoDataVisibility ticks no row when a layer is shown, as setGeoDataVisible does for a
    // single tag, so the rows of the layers shown above are ticked here in one go.
    m_geoPanel->setCheckStates(m_shownTags);
    redraw();
}

// Takes the page apart in the reverse order of its dependencies. Members that other methods test
// for null are nulled on the way, so that a method reached during the teardown takes its early
// return or its branch without a panel.
DisplayViewerGeoWidget::~DisplayViewerGeoWidget()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::~DisplayViewerGeoWidget");
    // The legends ask the viewer what it shows: they go while it is whole.
    delete m_mapPanel;
    m_mapPanel = nullptr;
    delete m_geoPanel;
    m_geoPanel = nullptr;
    // The layers leave the display before it goes, the display before its host, the host before
    // its canvas. The zoom's scale polygon leaves the axes first.
    m_mapUpdatesSuppressed = true;
    if (m_zoom)
        m_zoom->detachMap();
    // An unfinished drawing is dropped with the page; the well series goes before the task.
    if (m_sectionTask) {
        // The section task was given a raw pointer to the well series, which is destroyed below,
        // so the task has to let go of it here.
        m_sectionTask->cancel();
        m_sectionTask->setWellSeries(nullptr);
    }
    // Sections leave while the well series and its source still exist, because hideSection refills
    // the well symbols. The loop runs over a copy of the keys, as hideSection takes entries out of
    // the map.
    for (const QString &tag : m_sectionLayers.keys())
        hideSection(tag);
    for (const QString &tag : m_geoSeries.keys() + m_mapImages.keys())
        hideGeoLayer(tag);
    if (m_display && m_wellSeries)
        m_display->removeSeries(m_wellSeries.get());
    // The series reads from the source and goes first. With the source gone, updateWellSymbols
    // returns at once.
    m_wellSeries.reset();
    m_wellSource.reset();
    m_display.reset();
    m_graphic.reset();
}

// Builds the canvas, the splitters, the geographic display, the well series and the map's tasks.
// On failure m_display stays empty, the reason is shown and kept as the display warning, and the
// constructor stops; the other methods therefore test m_display or what is built after it.
void DisplayViewerGeoWidget::buildDisplay()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::buildDisplay");
    m_canvas = new PdmvScrollCanvas(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *mainSplitter = new QSplitter(Qt::Horizontal, this);
    mainSplitter->addWidget(m_canvas);
    m_sideSplitter = new QSplitter(Qt::Vertical, mainSplitter);
    mainSplitter->addWidget(m_sideSplitter);
    mainSplitter->setStretchFactor(0, 90);
    mainSplitter->setStretchFactor(1, 10);
    mainSplitter->setCollapsible(0, false);
    // The panels come with the map.
    m_sideSplitter->hide();
    layout->addWidget(mainSplitter);
    m_graphic = std::make_unique<PdmvGraphic>(m_canvas);
    showDrawLimitsOf(m_graphic.get());
    QString error;
    PdmvDisplay *made = m_graphic->createGeoDisplay(
        [](PdmvGraphic *host, LuaRef *table) -> PdmvDisplay * { return new PdmvGeoDisplay(host, table, nullptr); },
        &error);
    // Three outcomes: a valid geographic display is kept; an invalid one is deleted and gets its
    // own message; a null pointer or another kind of display is deleted, which does nothing for
    // null, and the message from createGeoDisplay stands.
    auto *display = qobject_cast<PdmvGeoDisplay *>(made);
    if (display && !display->isValid()) {
        error = tr("Chamada a GeoDisplay não retornou display válido!");
        delete display;
        display = nullptr;
    } else if (!display) {
        delete made;
    }
    if (!display) {
        setDisplayWarningProperty(error);
        // The script's message may quote data: shown as plain text.
        QMessageBox box(QMessageBox::Critical, tr("Erro carregando template..."), error, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    m_display.reset(display);
    SgPainter *painter = m_graphic->graphic() ? m_graphic->graphic()->painter() : nullptr;
    if (painter && m_lithologyManager)
        painter->setPatternTable(m_lithologyManager->patternTable());
    m_display->graphicScale()->setProject(m_project.data());
    m_controller = new PdmvDefaultActionsController(m_graphic.get(), this);

    // The pointers are kept because updateWellSymbols refills these same vectors in place and then
    // tells the source that its data changed.
    m_wellX = new std::vector<double>(1, kGeoMissing);
    m_wellY = new std::vector<double>(1, kGeoMissing);
    m_wellZ = new std::vector<double>(1, kGeoMissing);
    m_wellSource = std::make_unique<SgVectorDataSrc>("wellDataSrc", m_wellX, "m", m_wellY, "m", m_wellZ, "", true,
                                                     true, true, true, kGeoMissing, false);
    m_wellSeries = std::make_unique<PdmvWellGeoSeries>("wellSymbolSeries", m_wellSource.get());
    if (SgMarkStyle *mark = m_wellSeries->markerStyle())
        mark->setSize(5, MM);
    m_wellSeries->labelsShown = true;
    // Layer levels come from levelOf and are 0 or negative, so level 1 keeps the wells above every
    // section line and GIS layer, wherever the legend rows are moved.
    m_wellSeries->setLevel(1);
    m_display->addSeries(m_wellSeries.get());
    if (auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(m_graphic->graphic()->taskManager())) {
        // The map's tip names wells and sections; it is the default task.
        auto *tip = new PdmvTaskGeoTip(m_graphic->graphic(), m_graphic->graphic()->painter());
        // The number is the key of the task: createActions starts this one with setInteraction(1),
        // as startSectionTask starts the section task with its Kind.
        tasks->setTask(1, tip);
        connect(this, &DisplayViewerGeoWidget::tipModeChanged, tip, &PdmvTaskGeoTip::tipModeChanged);
        tip->setMapTextReader([](SgObject *object, double x, double y, std::string *text) {
            const auto *image = dynamic_cast<MapImage *>(object);
            if (!image)
                return false;
            *text = mapImageTipText(image, x, y).toStdString();
            return true;
        });
        // The map is kept at a true scale 1:N on a scrolling canvas.
        auto *zoom = new PdmvGeoTaskZoom(m_project.data(), m_graphic.get(), painter, m_display->vAxe(),
                                         m_display->hAxe());
        tasks->setTask(3, zoom);
        m_zoom = zoom;
        connect(zoom, &PdmvGeoTaskZoom::warningMessage, this, &DisplayViewerGeoWidget::warningMessageTask);
        connect(zoom, &PdmvGeoTaskZoom::enableResizeRequested, this, &DisplayViewerGeoWidget::enableResize);
        // This task works on the page's own well series, so it must not outlive the series without
        // being told; the destructor clears the pointer.
        auto *section = new PdmvTaskSection(m_graphic->graphic(), painter, m_project, m_dataManager,
                                            m_wellSeries.get(), this);
        tasks->setTask(PdmvTaskSection::Kind, section);
        m_sectionTask = section;
        connect(tasks, &PdmvTaskManagerBase::positionChanged, this,
                &DisplayViewerGeoWidget::setCurrentPositionProperty);
        connect(tasks, &PdmvTaskManagerBase::zoomAction, this, &DisplayViewerWidget::displayChanged);
        // The map's one plot area takes part in every task (the zoom, pan and section included).
        connect(tasks, &PdmvTaskManagerBase::interactionChanged, this, [this] {
            if (m_display && m_display->plotArea())
                m_display->plotArea()->setInteraction(true);
        });
    }
}

// Fills the tool bar once the display and its tasks exist. It also ties the scale box and the zoom
// together in both directions.
void DisplayViewerGeoWidget::createActions()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::createActions");
    if (!m_controller)
        return;
    // Point identifier, locator, the zoom button (in, out, full view), pan, previous and next
    // view, image saving.
    m_controller->createMainActions({3, 6, 9}, true, true);
    // The tip is the map's default task, started once its action exists.
    if (auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(m_graphic->graphic()->taskManager()))
        tasks->setInteraction(1);
    // A QMap is walked in ascending key order, so the buttons appear by the number of their
    // action, not by the order in which they were made.
    const QMap<int, QAction *> actions = m_controller->mainActions();
    for (auto it = actions.constBegin(); it != actions.constEnd(); ++it)
        addViewerAction(it.value());
    addViewerSeparator();
    m_sectionAction = new QAction(qtCachedIcon(QStringLiteral(":/globalData/icons/globalDataCreateSection.png")),
                                  tr("Criar seção via mapa..."), this);
    m_sectionAction->setCheckable(true);
    // In the same group as the controller's buttons, so the group's rule on which of them may be
    // checked together covers this one too.
    if (m_controller->actionGroup())
        m_controller->actionGroup()->addAction(m_sectionAction);
    connect(m_sectionAction, &QAction::triggered, this, &DisplayViewerGeoWidget::startSectionTask,
            Qt::UniqueConnection);
    addViewerAction(m_sectionAction);
    m_configAction = new QAction(qtCachedIcon(QStringLiteral(":/Pdmv/sections/images/logConfiguration.png")),
                                 tr("Configurações..."), this);
    connect(m_configAction, &QAction::triggered, this, &DisplayViewerGeoWidget::configRequested);
    addViewerAction(m_configAction);
    // The numbers are the N of a scale 1:N; 24000 stands for 1:24000.
    m_scaleBox = new PdmvScaleComboBox(toolBar(), {1000, 10000, 24000, 100000, 250000, 500000, 750000, 1000000,
                                                   3000000, 10000000});
    // The action is kept because Qt shows or hides a widget placed in a tool bar through its
    // action, as projectionChanged does, not through the widget itself.
    m_scaleAction = toolBar()->addWidget(m_scaleBox->comboBox());
    connect(m_scaleBox, &PdmvScaleComboBox::scaleChanged, this, &DisplayViewerGeoWidget::comboScaleChanged);
    // The way back: a scale reached through the zoom is written into the box, while a scale picked
    // in the box goes to the zoom through comboScaleChanged.
    if (m_zoom)
        connect(m_zoom.data(), &PdmvGeoTaskZoom::scaleChanged, m_scaleBox,
                qOverload<int>(&PdmvScaleComboBox::setCurrentScale));
}

// Only switches the map to the section task; the drawing itself belongs to PdmvTaskSection.
// Without a graphic or a task manager the click does nothing.
void DisplayViewerGeoWidget::startSectionTask()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::startSectionTask");
    if (m_graphic && m_graphic->graphic() && m_graphic->graphic()->taskManager())
        m_graphic->graphic()->taskManager()->setInteraction(PdmvTaskSection::Kind);
}

void DisplayViewerGeoWidget::comboScaleChanged(int scale)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::comboScaleChanged");
    if (m_zoom)
        m_zoom->setScale(scale);
    emit displayChanged();
}

// Runs once at the end of construction and again on each change of the project's projection. It
// decides whether the scale box has a meaning for the projection, resets the axes and lets the
// zoom work out the view anew.
void DisplayViewerGeoWidget::projectionChanged()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::projectionChanged");
    if (!m_display)
        return;
    const QString projection = m_project ? m_project->projection() : QString();
    if (m_scaleAction)
        m_scaleAction->setVisible(
            PdmvGeoTaskZoom::scaleReported(projection, m_zoom ? m_zoom->geographic() : false));
    // The true scale sets both axes itself: no isometry, no offsets.
    m_display->plotArea()->setIsometricAxes(false);
    for (SgAxe *axe : {m_display->hAxe(), m_display->vAxe()})
        axe->setAdjustMode(SgAxe::BEGIN_OFFSET + SgAxe::END_OFFSET, 0, 0);
    if (m_zoom)
        m_zoom->mapUpdated();
}

// The arguments say which side changed, but the zoom treats the view as a whole. The zoom itself
// turns m_resizeTracking on and off through enableResize; while it is off, a change of the canvas
// size does not come back to it.
void DisplayViewerGeoWidget::adjustScrollBar(bool width, bool height)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    if (m_resizeTracking && m_zoom)
        m_zoom->viewResized();
}

// Fits the map once, at the first show. restoreCanvasState clears the flag beforehand when a saved
// view has been put back.
void DisplayViewerGeoWidget::showEvent(QShowEvent *event)
{
    DisplayViewerWidget::showEvent(event);
    if (!m_fitOnFirstShow)
        return;
    m_fitOnFirstShow = false;
    // After the layout has given the canvas its size.
    QTimer::singleShot(0, this, [this] {
        // By the time the timer fires the view may no longer be a fit, and then it is left alone.
        // With this widget as context, Qt drops the call if the page is destroyed first.
        if (m_zoom && m_zoom->fitted())
            m_zoom->mapUpdated();
    });
}

void DisplayViewerGeoWidget::enableResize(bool enable)
{
    m_resizeTracking = enable;
}

// True when a tag is switched on or the well series reports a range of values. The range itself is
// not used.
bool DisplayViewerGeoWidget::showsContent() const
{
    double low = 0, high = 0;
    const bool wells = m_wellSeries && m_wellSeries->data() && m_wellSeries->data()->domain(&low, &high);
    return !m_shownTags.isEmpty() || wells;
}

// Called after a layer enters or leaves the display. showGeoLayer calls it before
// changeGeoDataVisibility records the tag, so the first layer on a map without wells still finds
// no content and is fitted. When a layer is rebuilt its tag stays recorded, so a map on screen
// keeps its view.
void DisplayViewerGeoWidget::notifyMapUpdated()
{
    if (m_mapUpdatesSuppressed || !m_zoom)
        return;
    // The zoom and scroll position the user sees survive a layer shown or hidden; a map that
    // showed nothing else (no layer, no well), or a fitted one not yet on screen, is fitted to
    // what it shows now.
    const bool onScreen = isVisible() && !m_fitOnFirstShow;
    if (!showsContent() || (!onScreen && m_zoom->fitted()))
        m_zoom->fitToContent();
    else
        m_zoom->layersChanged();
}

// The map panel is built over the data panel and reads it, which is why the destructor deletes the
// map panel first.
void DisplayViewerGeoWidget::createPanels(const QList<PdmSharedSection> &sections)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::createPanels");
    m_geoPanel = new DisplayViewerGeoPanelWidget(m_geoData.data(), m_project, m_lithologyManager, sections, this);
    m_mapPanel = new DisplayViewerMapPanelWidget(m_geoData.data(), m_geoPanel, this);
    m_sideSplitter->addWidget(m_geoPanel);
    m_sideSplitter->addWidget(m_mapPanel);
    m_sideSplitter->setStretchFactor(0, 40);
    m_sideSplitter->setStretchFactor(1, 60);
    m_sideSplitter->setCollapsible(0, false);
    m_mapPanel->hide();
    m_sideSplitter->show();
    // Two slots on one signal, and their order counts: setGeoDataVisible must have shown the layer
    // before showLegendOfTickedMap looks for its tag in m_shownTags.
    connect(m_geoPanel, qOverload<const QString &, bool>(&DisplayViewerGeoPanelWidget::geoDataVisibilityChanged), this,
            &DisplayViewerGeoWidget::setGeoDataVisible);
    connect(m_geoPanel, qOverload<const QString &, bool>(&DisplayViewerGeoPanelWidget::geoDataVisibilityChanged), this,
            &DisplayViewerGeoWidget::showLegendOfTickedMap);
    connect(m_geoPanel, &DisplayViewerGeoPanelWidget::sectionItemStyleChanged, this,
            &DisplayViewerGeoWidget::geoStyleChanged);
    // A layer's level is its row, so moving a row changes the levels of its neighbours too; they
    // are all computed again.
    connect(m_geoPanel, &DisplayViewerGeoPanelWidget::geoDataRowChanged, this,
            [this] { updateAllGeoDataLevel(true); });
    connect(m_geoPanel->mapLegendButton(), &QPushButton::toggled, this, &DisplayViewerGeoWidget::mapLegendMode);
}

// Follows the legend button. The same switch tells the map's tip its mode: 1 with the legend open,
// 0 with it closed.
void DisplayViewerGeoWidget::mapLegendMode(bool checked)
{
    if (m_mapPanel)
        m_mapPanel->setVisible(checked);
    emit tipModeChanged(checked ? 1 : 0);
}

void DisplayViewerGeoWidget::showLegendOfTickedMap(const QString &tag, bool visible)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::showLegendOfTickedMap");
    // An interpolated map is read through its colours: ticking it shows what they stand for. A
    // tick box does not select its row, so the row is selected here.
    if (!visible || !m_geoPanel || !m_shownTags.contains(tag) || geoDataTypeOf(tag) != 1)
        return;
    // Goes by the loader already in the cache. Without one, without a colour scale or without a
    // row for the tag, there is no legend to open and the selection stays as it is.
    const GeoDataMapLoaderPtr loader = m_geoData ? m_geoData->cachedMapLoader(tag) : GeoDataMapLoaderPtr();
    QListWidgetItem *item = m_geoPanel->itemOfTag(tag);
    if (!loader || !loader->colorScale() || !item)
        return;
    // An item that is already the single selected one is left alone, which spares the panels a
    // needless clearing and reselecting.
    if (m_geoPanel->list()->selectedItems() != QList<QListWidgetItem *>{item}) {
        m_geoPanel->list()->clearSelection();
        item->setSelected(true);
    }
    // If the button is already checked, Qt emits no toggled signal and the panel simply stays
    // open; otherwise mapLegendMode opens it.
    m_geoPanel->mapLegendButton()->setChecked(true);
}

QList<PdmSharedGroupIndexRef> DisplayViewerGeoWidget::selectedGeoData() const
{
    return m_geoPanel ? m_geoPanel->selectedGeoData() : QList<PdmSharedGroupIndexRef>();
}

QList<PdmSharedSection> DisplayViewerGeoWidget::selectedSections() const
{
    return m_geoPanel ? m_geoPanel->selectedSections() : QList<PdmSharedSection>();
}

// Just the first action of the list reaches the panel; an empty list takes the action away.
void DisplayViewerGeoWidget::setPanelContextAction(const QList<QAction *> &actions)
{
    if (m_geoPanel)
        m_geoPanel->setContextAction(actions.isEmpty() ? nullptr : actions.first());
}

// The dialog is given the compass rose and the graphic scale themselves, so an accepted dialog
// needs no copying back here, just a new picture and the notice that the page changed.
void DisplayViewerGeoWidget::configRequested()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::configRequested");
    if (!m_display)
        return;
    PdmvGeoConfigDlg dialog(m_display->compassRose(), m_display->graphicScale(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    redraw();
    emit displayChanged();
}

// A page that follows the project's wells answers an empty list, so an empty result does not mean
// that nothing is drawn. m_shownWells holds the wells on the map.
QList<PdmSharedWell> DisplayViewerGeoWidget::displayedWells() const
{
    return m_followAllWells ? QList<PdmSharedWell>() : m_wells;
}

// Tags whose section the project no longer knows are skipped. Sorting by id gives a fixed order,
// so the free vertices enter the well series the same way on every refill, whatever the order of
// the tags.
QList<PdmSharedSection> DisplayViewerGeoWidget::shownSections() const
{
    QList<PdmSharedSection> list;
    for (const QString &tag : m_shownTags)
        if (isSectionTag(tag) && m_project)
            if (const PdmSharedSection section = m_project->sectionById(sectionIdOfTag(tag)))
                list << section;
    std::sort(list.begin(), list.end(),
              [](const PdmSharedSection &a, const PdmSharedSection &b) { return a->id() < b->id(); });
    return list;
}

// Builds the key shared by m_shownTags, the layer maps and the legend. An id written as 12 gives
// "section - 12", which isSectionTag and sectionIdOfTag take apart again, so the three must change
// together.
QString DisplayViewerGeoWidget::sectionTag(PdmId id)
{
    return QStringLiteral("section - %1").arg(id.toString());
}

bool DisplayViewerGeoWidget::isSectionTag(const QString &tag)
{
    // The first seven letters alone decide whether a tag is handled as a section or as GIS data,
    // in every branch of this class.
    return tag.left(7) == QLatin1String("section");
}

PdmId DisplayViewerGeoWidget::sectionIdOfTag(const QString &tag)
{
    // "section - 12" splits into "section " and " 12", and the trimmed second field is the id.
    // Just that field is read, so the round trip with sectionTag relies on id texts without a
    // hyphen. A tag with no second field gives a default id.
    const QStringList fields = tag.split(QLatin1Char('-'));
    return fields.size() > 1 ? PdmId::fromString(fields.at(1).trimmed()) : PdmId();
}

// Saved ids carry their kind, because a section and a GIS item may have the same number: section 7
// becomes "s:7" and GIS item 7 becomes "g:7". GIS data the list does not know is written with its
// tag after "g:", so that it is not lost from the state.
QString DisplayViewerGeoWidget::savedTagId(const QString &tag) const
{
    if (isSectionTag(tag))
        return QStringLiteral("s:") + sectionIdOfTag(tag).toString();
    const int row = m_geoData ? m_geoData->getPosInGeoDataGroupByTag(tag) : -1;
    return QStringLiteral("g:") + (row < 0 ? tag : QString::number(m_geoData->getIdAt(row)));
}

namespace {
// The tag of the GIS data of that id; empty when the list has none.
QString geoTagOfId(GeoData *geo, const QString &text)
{
    // Text that is not a whole number, such as a tag saved in place of an id, gives an empty
    // result; tagOfSavedId then tries it as a tag.
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!geo || !ok)
        return QString();
    for (int row = 0; row < geo->groupRefs().size(); ++row)
        if (geo->getIdAt(row) == id)
            return geo->getTagAt(row);
    return QString();
}

// A list written as text joined with ";" (or, by earlier versions, as a list).
QStringList geoSavedList(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    return value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// A finite number of the state; false for a missing key or anything else.
bool geoStateNumber(const QVariantMap &state, const char *key, double *value)
{
    const QVariant v = state.value(QLatin1String(key));
    bool ok = false;
    *value = v.isValid() && v.canConvert<double>() ? v.toDouble(&ok) : 0.0;
    // Text such as "nan" or "inf" converts without an error, so finiteness is tested apart from
    // the conversion.
    return ok && std::isfinite(*value);
}
} // namespace

// The reverse of savedTagId. "s:12" becomes "section - 12" if the project has that section, and
// "g:7" becomes the tag of the GIS row with id 7. An empty result means that the item is not
// there, which setStateAttributes counts as missing.
QString DisplayViewerGeoWidget::tagOfSavedId(const QString &id) const
{
    GeoData *geo = m_geoData.data();
    // Confirms that a text is a tag of the GIS list; an unknown tag becomes empty and so counts as
    // not found.
    auto knownGeoTag = [geo](const QString &tag) {
        return geo && !tag.isEmpty() && geo->getPosInGeoDataGroupByTag(tag) >= 0 ? tag : QString();
    };
    if (id.startsWith(QLatin1String("s:"))) {
        const PdmId sid = PdmId::fromString(id.mid(2));
        return m_project && !sid.isNull() && m_project->sectionById(sid) ? sectionTag(sid) : QString();
    }
    if (id.startsWith(QLatin1String("g:"))) {
        const QString rest = id.mid(2);
        const QString byId = geoTagOfId(geo, rest);
        if (!byId.isEmpty())
            return byId;
        // Written as the tag itself; without a GIS data list the tag stands as it is.
        return geo ? knownGeoTag(rest) : rest;
    }
    // Ids saved before the kind prefix: a section wins, as they were read then.
    const PdmId plain = PdmId::fromString(id);
    if (m_project && !plain.isNull() && m_project->sectionById(plain))
        return sectionTag(plain);
    const QString byId = geoTagOfId(geo, id);
    if (!byId.isEmpty())
        return byId;
    return geo ? knownGeoTag(id) : id;
}

// Writes the view, the layer order, the visible layers and the ornaments under the keys that
// setStateAttributes and restoreCanvasState read. Without a display the state is empty, and an
// empty state is ignored on reading.
QVariantMap DisplayViewerGeoWidget::saveStateAttributes() const
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::saveStateAttributes");
    QVariantMap state;
    if (!m_display)
        return state;
    // A canvas with both virtual sizes at zero has no view worth keeping. Its keys are then left
    // out as a group, and restoreCanvasState, finding them absent, leaves the canvas as it is.
    if (m_canvas && (m_canvas->virtualHeight() != 0 || m_canvas->virtualWidth() != 0)) {
        state.insert(QStringLiteral("virtualCanvasHeight"), m_canvas->virtualHeight());
        state.insert(QStringLiteral("virtualCanvasWidth"), m_canvas->virtualWidth());
        state.insert(QStringLiteral("verticalOffset"), m_canvas->verticalPosition());
        state.insert(QStringLiteral("horizontalOffset"), m_canvas->horizontalPosition());
        // Without a zoom the scale is written as 0, which the reader rejects because it demands a
        // scale above zero.
        state.insert(QStringLiteral("mapScale"), m_zoom ? m_zoom->scale() : 0);
        state.insert(QStringLiteral("mapExtent"), m_zoom ? m_zoom->fitted() : true);
    }
    if (const PdmvGeoZoomArea *area = m_zoom ? m_zoom->zoomAreaBounds() : nullptr) {
        state.insert(QStringLiteral("xMin_scaleSerie"), area->minX);
        state.insert(QStringLiteral("xMax_scaleSerie"), area->maxX);
        state.insert(QStringLiteral("yMin_scaleSerie"), area->minY);
        state.insert(QStringLiteral("yMax_scaleSerie"), area->maxY);
    }
    // The legend's rows as they stand (moved by the user, joined by data added while open): the
    // order drawn.
    QStringList order;
    for (const QString &tag : m_geoPanel ? m_geoPanel->tags() : m_layerOrder)
        order << savedTagId(tag);
    state.insert(QStringLiteral("panelOrderIDList"), order.join(QLatin1Char(';')));
    QStringList ids;
    for (const QString &tag : m_shownTags)
        ids << savedTagId(tag);
    // Sorted, so that an unchanged page saves the same text.
    ids.sort();
    state.insert(QStringLiteral("visibleGeoDataIDList"), ids.join(QLatin1Char(';')));
    PdmvCompassRoseImage *rose = m_display->compassRose();
    state.insert(QStringLiteral("compassRosePosition"), rose->position());
    state.insert(QStringLiteral("compassRoseFactor"), rose->factor());
    state.insert(QStringLiteral("compassRoseImageId"), rose->imageKey());
    state.insert(QStringLiteral("graphicScalePosition"), m_display->graphicScale()->position());
    return state;
}

// Applies a saved state piece by piece. A key that is absent or out of range leaves the present
// value in place, so one bad entry does not cost the rest of the state.
void DisplayViewerGeoWidget::setStateAttributes(const QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::setStateAttributes");
    if (!m_display || state.isEmpty())
        return;
    QStringList order;
    for (const QString &id : geoSavedList(state.value(QStringLiteral("panelOrderIDList")))) {
        const QString tag = tagOfSavedId(id);
        if (!tag.isEmpty())
            order << tag;
    }
    // The order is set before the layers are shown, so each one takes its final level as it is
    // built. Ids that no longer resolve were dropped above.
    if (!order.isEmpty())
        setLayerOrder(order);
    const QStringList visible = geoSavedList(state.value(QStringLiteral("visibleGeoDataIDList")));
    int missing = 0;
    // Just ids that resolve to no tag are counted for the warning. A known layer that cannot be
    // built is refused by changeGeoDataVisibility and not counted here.
    for (const QString &id : visible) {
        const QString tag = tagOfSavedId(id);
        if (tag.isEmpty())
            ++missing;
        else
            changeGeoDataVisibility(tag, true);
    }
    if (missing > 0)
        QtOptionalMessageBox::warning(this, QStringLiteral("DISPLAYVIEWERMAPWIDGET_SETMAPCONFIGURATION"), tr("Aviso"),
                                      tr("Dados geográficos (quantidade: %1) não foram encontrados no estado atual "
                                         "do projeto e não serão exibidos.")
                                          .arg(missing));
    restoreCanvasState(state);
    PdmvCompassRoseImage *rose = m_display->compassRose();
    bool ok = false;
    // toInt clears ok for an absent key, so an older state without the entry keeps the default
    // position instead of moving the rose to 0.
    const int position = state.value(QStringLiteral("compassRosePosition")).toInt(&ok);
    if (ok && position >= 0 && position <= 4)
        rose->setPosition(position);
    // The accepted range is 25 to 300, ends included; a saved 20 is ignored, not raised to 25.
    const int factor = state.value(QStringLiteral("compassRoseFactor")).toInt(&ok);
    if (ok && factor >= 25 && factor <= 300)
        rose->setFactor(factor);
    const int key = state.value(QStringLiteral("compassRoseImageId")).toInt(&ok);
    if (ok && key != rose->imageKey())
        rose->setImage(key);
    const int scalePosition = state.value(QStringLiteral("graphicScalePosition")).toInt(&ok);
    if (ok && scalePosition >= 0 && scalePosition <= 4)
        m_display->graphicScale()->setPosition(scalePosition);
}

// Restores two independent groups: the canvas with its scale, and the limits of the zoomed area.
// Either may be valid without the other.
void DisplayViewerGeoWidget::restoreCanvasState(const QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::restoreCanvasState");
    if (!m_zoom || !m_canvas)
        return;
    double height = 0, width = 0, vertical = 0, horizontal = 0, scale = 0;
    // A canvas beyond this many pixels is no saved view but damaged data.
    constexpr double kMaxCanvas = 1 << 24;
    // All five numbers must be present and in range or none is applied, since a size without its
    // scale would give a mixed view. The pixel limit is 16,777,216 for each side, and the scale
    // must also fit an int.
    const bool canvas = geoStateNumber(state, "virtualCanvasHeight", &height)
        && geoStateNumber(state, "virtualCanvasWidth", &width) && geoStateNumber(state, "verticalOffset", &vertical)
        && geoStateNumber(state, "horizontalOffset", &horizontal) && geoStateNumber(state, "mapScale", &scale)
        && height >= 0 && height <= kMaxCanvas && width >= 0 && width <= kMaxCanvas && scale > 0
        && scale < double(INT_MAX);
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // Restored as the doubles they were: whole numbers would move a geographic map by degrees.
    const bool polygon = geoStateNumber(state, "xMin_scaleSerie", &xMin)
        && geoStateNumber(state, "xMax_scaleSerie", &xMax) && geoStateNumber(state, "yMin_scaleSerie", &yMin)
        && geoStateNumber(state, "yMax_scaleSerie", &yMax) && xMin < xMax && yMin < yMax;
    if (canvas) {
        // The sizes go first, because the scroll positions are fractions from 0 to 1 of them. A
        // saved position of 1.2 is pulled back to 1, and the two restore calls then apply the
        // stored positions.
        m_canvas->setVirtualHeight(int(height));
        m_canvas->setVirtualWidth(int(width));
        m_canvas->setVerticalPosition(qBound(0.0, vertical, 1.0));
        m_canvas->setHorizontalPosition(qBound(0.0, horizontal, 1.0));
        m_canvas->restoreHorizontalPosition();
        m_canvas->restoreVerticalPosition();
        m_zoom->restoreScale(scale);
        m_zoom->setFitted(state.value(QStringLiteral("mapExtent"), true).toBool());
        // The saved view stands; the first show does not fit the map again.
        m_fitOnFirstShow = false;
    }
    if (polygon)
        m_zoom->setScaleLimits(xMin, xMax, yMin, yMax);
}

void DisplayViewerGeoWidget::redraw()
{
    // The map changed: a bare update would only copy the canvas's last picture to the screen.
    if (m_graphic && m_graphic->canvas())
        m_graphic->refresh(true);
}

// The entry point for a tick in the legend: changes the layer, then sets the tick from m_shownTags
// and not from the request, because a layer that cannot be shown must end up unticked.
void DisplayViewerGeoWidget::setGeoDataVisible(const QString &tag, bool visible)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::setGeoDataVisible");
    changeGeoDataVisibility(tag, visible);
    if (m_geoPanel)
        m_geoPanel->setItemChecked(tag, m_shownTags.contains(tag));
    redraw();
    emit displayChanged();
}

// The result depends on the request. For showing, true means that the tag is now shown, even if it
// already was; for hiding, false means that it was not shown. It neither redraws for certain nor
// tells the page that it changed, which is left to the caller.
bool DisplayViewerGeoWidget::changeGeoDataVisibility(const QString &tag, bool visible)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::changeGeoDataVisibility");
    if (!m_display)
        return false;
    if (visible) {
        if (m_shownTags.contains(tag))
            return true;
        const bool shown = isSectionTag(tag) ? showSection(tag) : showGeoLayer(tag);
        if (!shown) {
            // showSection records the tag itself before it builds the line, so a failure has to
            // take it out again here.
            m_shownTags.remove(tag);
            if (m_geoPanel)
                m_geoPanel->setItemChecked(tag, false);
            return false;
        }
        m_shownTags.insert(tag);
        return true;
    }
    // The tag goes before the layer does: hideSection refills the well symbols from the sections
    // in m_shownTags, and the free vertices of this one must no longer be among them.
    if (!m_shownTags.remove(tag))
        return false;
    if (isSectionTag(tag))
        hideSection(tag);
    else
        hideGeoLayer(tag);
    return true;
}

// Turns a position into a drawing level by negating it: row 0 gives 0 and row 3 gives -3. A
// missing row, reported as a negative number, is raised to 0 first.
int DisplayViewerGeoWidget::levelOf(const QString &tag)
{
    // A legend row above another draws over it; a tag without a row takes the top's level.
    if (m_geoPanel)
        return -std::max(0, m_geoPanel->rowOfTag(tag));
    // Without a panel the stored order stands in for the rows, and asking for the level of an
    // unknown tag appends it, at the bottom.
    if (!m_layerOrder.contains(tag))
        m_layerOrder << tag;
    return -int(m_layerOrder.indexOf(tag));
}

// Gives -1 for a tag the list does not have, a value that showGeoLayer refuses like every type it
// does not draw.
int DisplayViewerGeoWidget::geoDataTypeOf(const QString &tag) const
{
    const int row = m_geoData ? m_geoData->getPosInGeoDataGroupByTag(tag) : -1;
    return row < 0 ? -1 : m_geoData->getDataTypeAt(row);
}

// Topmost first. With a panel the result holds the shown tags in row order; without one it is the
// stored order as it stands.
QStringList DisplayViewerGeoWidget::layerOrder() const
{
    if (!m_geoPanel)
        return m_layerOrder;
    QStringList order;
    for (const QString &tag : m_geoPanel->tags())
        if (m_shownTags.contains(tag))
            order << tag;
    return order;
}

// Puts the given tags on top and drops repeats. With A, B, C stored and C, A, C given, the result
// is C, A, B. The panel's rows are moved to match, because levelOf goes by the rows when there is
// a panel.
void DisplayViewerGeoWidget::setLayerOrder(const QStringList &tags)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::setLayerOrder");
    QStringList order;
    for (const QString &tag : tags)
        if (!order.contains(tag))
            order << tag;
    // Layers the list leaves out keep their relative order below the others.
    for (const QString &tag : m_layerOrder)
        if (!order.contains(tag))
            order << tag;
    m_layerOrder = order;
    if (m_geoPanel)
        m_geoPanel->moveTagsToTop(order);
    updateAllGeoDataLevel(true);
}

// Sets the level of every built layer again after an order change. One GIS tag may own several
// series, which all share its level.
void DisplayViewerGeoWidget::updateAllGeoDataLevel(bool updateCanvas)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::updateAllGeoDataLevel");
    for (auto it = m_geoSeries.constBegin(); it != m_geoSeries.constEnd(); ++it) {
        const int level = levelOf(it.key());
        for (SgSeries *series : it.value())
            series->setLevel(level);
    }
    for (auto it = m_mapImages.constBegin(); it != m_mapImages.constEnd(); ++it)
        it.value()->setLevel(levelOf(it.key()));
    // A section layer enters the map before its series is made, hence the test.
    for (auto it = m_sectionLayers.constBegin(); it != m_sectionLayers.constEnd(); ++it)
        if (it.value()->series)
            it.value()->series->setLevel(levelOf(it.key()));
    if (updateCanvas)
        redraw();
    emit displayChanged();
}

// Type 0 is drawn as a list of series and type 1 as one map image. A tag that already has a layer
// is refused, so nothing is added to the display twice. m_shownTags is left to the caller, which
// is why a layer can be taken down and built again without losing its tick.
bool DisplayViewerGeoWidget::showGeoLayer(const QString &tag)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::showGeoLayer");
    if (!m_display || !m_geoData || m_geoSeries.contains(tag) || m_mapImages.contains(tag))
        return false;
    switch (geoDataTypeOf(tag)) {
    case 0: {
        // The GIS data list has told the user when the data cannot be read.
        const QList<SgSeries *> series = m_geoData->getSeries(tag);
        if (series.isEmpty())
            return false;
        const int level = levelOf(tag);
        for (SgSeries *one : series) {
            one->setLevel(level);
            m_display->addSeries(one);
        }
        // From here on the series belong to this page: hideGeoLayer deletes them.
        m_geoSeries.insert(tag, series);
        break;
    }
    case 1: {
        MapImage *image = m_geoData->getMapImg(tag);
        if (!image)
            return false;
        image->setLevel(levelOf(tag));
        m_mapImages.insert(tag, image);
        m_display->addMapImage(image);
        break;
    }
    default:
        return false;
    }
    notifyMapUpdated();
    redraw();
    return true;
}

// Takes the layer out of the maps, out of the display and then deletes it, in that order, so that
// the display holds no pointer to a deleted object. A tag without a layer passes through without
// harm. m_shownTags is not touched.
void DisplayViewerGeoWidget::hideGeoLayer(const QString &tag)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::hideGeoLayer");
    for (SgSeries *series : m_geoSeries.take(tag)) {
        if (m_display)
            m_display->removeSeries(series);
        delete series;
    }
    if (MapImage *image = m_mapImages.take(tag)) {
        if (m_display)
            m_display->removeMapImage(image);
        delete image;
    }
    notifyMapUpdated();
    redraw();
}

void DisplayViewerGeoWidget::geoDataRemoved(const PdmSharedGroupIndexRef &ref)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::geoDataRemoved");
    if (!ref || !m_geoData)
        return;
    // Emitted while the row still answers its tag.
    const int row = m_geoData->groupRefs().indexOf(ref);
    const QString tag = row < 0 ? QString() : m_geoData->getTagAt(row);
    if (tag.isEmpty())
        return;
    // The tag leaves the stored order even if its layer is not shown, so that it does not come
    // back through setLayerOrder.
    m_layerOrder.removeAll(tag);
    if (m_shownTags.remove(tag))
        hideGeoLayer(tag);
    emit displayChanged();
}

void DisplayViewerGeoWidget::invalidateMapImage(const QString &tag)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::invalidateMapImage");
    if (!m_mapImages.contains(tag))
        return;
    // The shown image keeps the old loader: it is replaced by one over the reloaded map.
    rebuildGeoLayer(tag);
}

// Shown again, so that the layer is built anew from the GIS data list.
void DisplayViewerGeoWidget::rebuildGeoLayer(const QString &tag)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::rebuildGeoLayer");
    // A tag without a layer has nothing to renew: it will be built from the current data when it
    // is next shown.
    if (!m_geoSeries.contains(tag) && !m_mapImages.contains(tag))
        return;
    // The tag stays in m_shownTags between the two calls. Just a failed rebuild removes it and
    // unticks its row.
    hideGeoLayer(tag);
    if (!showGeoLayer(tag)) {
        m_shownTags.remove(tag);
        if (m_geoPanel)
            m_geoPanel->setItemChecked(tag, false);
    }
    redraw();
    emit displayChanged();
}

void DisplayViewerGeoWidget::geoProjectionChanged(const QString &tag, bool cached)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::geoProjectionChanged");
    // Cached: the list has moved the sources the layers draw; else they are taken again.
    if (!cached) {
        rebuildGeoLayer(tag);
        return;
    }
    if (m_geoSeries.contains(tag) || m_mapImages.contains(tag)) {
        redraw();
        emit displayChanged();
    }
}

// Serves both the GIS list and the section rows of the legend, which is why the tag's kind is
// looked at first. The style is read back from where it is stored, so the text passed along is not
// needed.
void DisplayViewerGeoWidget::geoStyleChanged(const QString &tag, const QString &newStyle)
{
    Q_UNUSED(newStyle);
    // A shown section's line takes its stored style again.
    if (isSectionTag(tag)) {
        if (m_sectionLayers.contains(tag)) {
            updateSectionLayer(tag);
            redraw();
            emit displayChanged();
        }
        return;
    }
    // The list builds the layer with its stored style, which newStyle now is.
    rebuildGeoLayer(tag);
}

// First of three steps around a reload. The list asks which shown maps need it, then has each of
// them taken down and later put back through the two slots below.
void DisplayViewerGeoWidget::viewerVisibleGeoDataListRequested()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::viewerVisibleGeoDataListRequested");
    if (!m_geoData)
        return;
    // Just map images are reported; layers made of series take no part in this exchange.
    for (const QString &tag : m_mapImages.keys())
        if (m_shownTags.contains(tag) && m_geoData->needsReload(tag))
            m_geoData->appendViewerVisibleTag(tag);
}

void DisplayViewerGeoWidget::removeViewerVisibleGeoDataRequested(const QString &tag)
{
    // The tag stays shown: the layer comes back after the reload.
    if (m_shownTags.contains(tag))
        hideGeoLayer(tag);
}

void DisplayViewerGeoWidget::addViewerVisibleGeoDataRequested(const QString &tag)
{
    // The tag kept in m_shownTags marks the layers to bring back. If the layer is still there,
    // showGeoLayer refuses and nothing is doubled.
    if (m_shownTags.contains(tag))
        showGeoLayer(tag);
}

// Connects to the section, builds its line and adds it to the display. False means that the line
// already exists or that the project has no such section.
bool DisplayViewerGeoWidget::showSection(const QString &tag)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::showSection");
    if (m_sectionLayers.contains(tag))
        return false;
    const PdmSharedSection section = m_project ? m_project->sectionById(sectionIdOfTag(tag)) : PdmSharedSection();
    if (!section)
        return false;
    PdmSection *sender = section.data();
    // hideSection does not disconnect, so a section hidden and shown again would be connected
    // twice without UniqueConnection. Signals from a hidden section still arrive, and
    // rebuildSectionDataSrc drops them because there is no layer.
    connect(sender, &PdmSection::vertexListChangesBegin, this, &DisplayViewerGeoWidget::ignoreVertexChanges,
            Qt::UniqueConnection);
    connect(sender, &PdmSection::vertexListChangesEnd, this, &DisplayViewerGeoWidget::monitoreVertexChanges,
            Qt::UniqueConnection);
    for (auto signal : {&PdmSection::vertexAdded, &PdmSection::vertexRemoved, &PdmSection::vertexChanged})
        connect(sender, signal, this, &DisplayViewerGeoWidget::rebuildSectionDataSrc, Qt::UniqueConnection);
    // Before the line is built, so that its free vertices join the well symbols.
    m_shownTags.insert(tag);
    updateSectionLayer(tag);
    SectionLayer *layer = m_sectionLayers.value(tag);
    if (!layer)
        return false;
    layer->series->setLevel(levelOf(tag));
    m_display->addSeries(layer->series.get());
    notifyMapUpdated();
    redraw();
    return true;
}

// The display lets go of the series first; then the series is destroyed before the style and the
// source it was built with.
void DisplayViewerGeoWidget::hideSection(const QString &tag)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::hideSection");
    SectionLayer *layer = m_sectionLayers.take(tag);
    if (!layer)
        return;
    if (m_display)
        m_display->removeSeries(layer->series.get());
    layer->series.reset();
    layer->style.reset();
    layer->source.reset();
    delete layer;
    // Redraws the crosses without this section's free vertices. changeGeoDataVisibility and
    // removeSection have already taken the tag out of m_shownTags, which is what shownSections
    // goes by.
    updateWellSymbols();
    notifyMapUpdated();
}

// Creates the section's layer on first use and refills it afterwards. It does not add the series
// to the display, which showSection does once, so it can be called again for any change of
// vertices, style or projection.
void DisplayViewerGeoWidget::updateSectionLayer(const QString &tag)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::updateSectionLayer");
    const PdmSharedSection section = m_project ? m_project->sectionById(sectionIdOfTag(tag)) : PdmSharedSection();
    if (!section)
        return;
    SectionLayer *layer = m_sectionLayers.value(tag);
    if (!layer) {
        layer = new SectionLayer;
        layer->x = new std::vector<double>(1, kGeoMissing);
        layer->y = new std::vector<double>(1, kGeoMissing);
        const std::string name = section->name().toStdString();
        layer->source = std::make_unique<SgVectorDataSrc>(name + " - Section Data Source", layer->x, "m", layer->y,
                                                          "m", true, true, true, kGeoMissing, false);
        m_sectionLayers.insert(tag, layer);
    }
    const PdmSectionVertexList vertices = section->vertices();
    if (!vertices.isEmpty()) {
        layer->x->clear();
        layer->y->clear();
    } else if (layer->x->size() > 1) {
        geoResetToMissing(layer->x);
        geoResetToMissing(layer->y);
    }
    // The section's free vertices are drawn by the well series, so a changed vertex list has to
    // refresh that one as well.
    updateWellSymbols();
    const OGRSpatialReference target = spatialReferenceFromWkt(m_project->projection());
    for (const PdmSectionVertex &vertex : vertices) {
        double x = vertex.x, y = vertex.y;
        QString projection = vertex.projection;
        // A vertex tied to a well takes its position and projection from the well; its own
        // coordinates count just for a free vertex. Each vertex is converted from its own
        // projection, as one section may mix several.
        if (const PdmSharedWell well = vertex.well.data()) {
            x = well->x();
            y = well->y();
            projection = well->projection();
            if (geoWellUnplaced(*well)) {
                // Left off as its well symbol is, not drawn to the origin.
                layer->x->push_back(kGeoMissing);
                layer->y->push_back(kGeoMissing);
                continue;
            }
        }
        transformPoint(&x, &y, spatialReferenceFromWkt(projection), target);
        layer->x->push_back(x);
        layer->y->push_back(y);
    }
    layer->source->setEnabled(layer->x->size() == layer->y->size());
    layer->source->dataChanged();
    if (!layer->series) {
        layer->series = std::make_unique<SgLineSeries>(section->name().toStdString() + " - Section Line Serie",
                                                       layer->source.get());
    }
    // Three cases: a readable text is used as it is; an empty one brings the default, which is
    // also stored below; an unreadable one brings the default on screen without overwriting the
    // text. When storing the default calls this method again, the text is no longer empty, so
    // nothing is stored a second time.
    const QString styleKey = QStringLiteral("style");
    const QString styleText = section->objectAttribute(styleKey).toString();
    std::unique_ptr<SgStyle> style(styleText.isEmpty() ? nullptr : sgReadStyleText(styleText));
    // A section without a style gets the editor's default, kept in the section so that its legend
    // row, its line and the style dialog agree. A text that fails to read is left as it is.
    QString defaultText;
    if (!style) {
        style.reset(SgStyleEditionWgt::newDefaultStyle(false, false));
        if (styleText.isEmpty())
            defaultText = sgStyleToLua(style.get(), 255);
    }
    // The series gets the new style before the next line destroys the old one.
    layer->series->changeStyle(style.get());
    layer->style = std::move(style);
    // Last: the legend answers the new attribute by restyling this layer again.
    if (!defaultText.isEmpty())
        section->addObjectAttribute(styleKey, defaultText);
}

// Renews the line of the section that sent the signal. sender answers just while a signal is being
// handled, so this has to be reached from a section's signal, directly or through
// monitoreVertexChanges.
void DisplayViewerGeoWidget::rebuildSectionDataSrc()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::rebuildSectionDataSrc");
    if (m_vertexChangesIgnored)
        return;
    auto *section = qobject_cast<PdmSection *>(sender());
    if (!section)
        return;
    const QString tag = sectionTag(section->id());
    if (m_sectionLayers.contains(tag)) {
        updateSectionLayer(tag);
        redraw();
    }
}

// Opens a bulk edit: replacing ten vertices then costs one rebuild at the end instead of one for
// each signal. The flag is a plain switch for the whole page, not a count for each section.
void DisplayViewerGeoWidget::ignoreVertexChanges()
{
    m_vertexChangesIgnored = true;
}

void DisplayViewerGeoWidget::monitoreVertexChanges()
{
    // Cleared before the call, which would otherwise return at once. The sender is still the
    // section whose edit ended.
    m_vertexChangesIgnored = false;
    rebuildSectionDataSrc();
}

// Builds the tag from the section handed over, without asking the project for it. The tag goes
// before hideSection runs, so that the free vertices leave the map with the line.
void DisplayViewerGeoWidget::removeSection(const PdmSectionHandle &section)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::removeSection");
    const PdmSharedSection shared = section.data();
    if (!shared)
        return;
    const QString tag = sectionTag(shared->id());
    m_shownTags.remove(tag);
    m_layerOrder.removeAll(tag);
    hideSection(tag);
    redraw();
    emit displayChanged();
}

// Runs for added, removed, renamed, moved or reclassified wells and for a new projection. It
// starts again from m_wells, which undoes the reordering that selectionChanged made in
// m_shownWells.
void DisplayViewerGeoWidget::rebuildWells()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::rebuildWells");
    if (!m_display)
        return;
    m_shownWells = m_wells;
    for (const PdmSharedWell &well : m_shownWells) {
        if (!well)
            continue;
        PdmWell *w = well.data();
        // This slot runs many times over the same wells, and UniqueConnection keeps one connection
        // of each kind, so a single change does not set off several rebuilds.
        connect(w, &PdmWell::nameChanged, this, &DisplayViewerGeoWidget::rebuildWells, Qt::UniqueConnection);
        connect(w, &PdmWell::positionChanged, this, &DisplayViewerGeoWidget::rebuildWells, Qt::UniqueConnection);
        connect(w, &PdmWell::projectionChanged, this, &DisplayViewerGeoWidget::rebuildWells, Qt::UniqueConnection);
        connect(w, &PdmWell::reclassificationChanged, this, &DisplayViewerGeoWidget::rebuildWells,
                Qt::UniqueConnection);
    }
    // Has to be read before the symbols are refilled, or the first well could not be told from the
    // later ones.
    const bool hadContent = showsContent();
    updateWellSymbols();
    // The first wells of an empty map (a new project's) give it its extent and scale, and so do
    // the wells after them while the view is still that fit: an import adds its wells one by one
    // and places each one after adding it.
    if (showsContent() && m_zoom && !m_mapUpdatesSuppressed) {
        // On an empty map the first well fits the view and sets m_fitsNewWells; the second is
        // fitted as well, as long as the view is still a fit. Once the user has zoomed, the next
        // well clears the flag, and later wells leave the view alone until the map is empty again.
        if (!hadContent || (m_fitsNewWells && m_zoom->fitted())) {
            m_zoom->fitToContent();
            m_fitsNewWells = true;
        } else {
            m_fitsNewWells = false;
        }
    }
    // Puts the selection back on the freshly copied list and refills the symbols in that final
    // order.
    selectionChanged();
}

// Refills positions, symbols and labels together, one entry in each for every point. With three
// wells, one of them unplaced, and two free vertices there are five points, the vertices at 3 and
// 4. Wells come first, so vertices do not shift the indexes that selectedPoints uses.
void DisplayViewerGeoWidget::updateWellSymbols()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::updateWellSymbols");
    if (!m_wellSource)
        return;
    m_wellX->clear();
    m_wellY->clear();
    m_wellZ->clear();
    QStringList labels;
    const OGRSpatialReference target =
        spatialReferenceFromWkt(m_project ? m_project->projection() : QString());
    int unplaced = 0;
    QStringList unplacedNames;
    for (const PdmSharedWell &well : m_shownWells) {
        if (!well)
            continue;
        double x = well->x(), y = well->y();
        if (geoWellUnplaced(*well)) {
            unplacedNames << well->name();
            // Never given a position: not drawn at the origin, yet its point keeps the index that
            // names and selection go by.
            x = kGeoMissing;
            y = kGeoMissing;
            ++unplaced;
        } else {
            transformPoint(&x, &y, spatialReferenceFromWkt(well->projection()), target);
        }
        m_wellX->push_back(x);
        m_wellY->push_back(y);
        // The third value picks the symbol: the index for the well's reclassification, or -1 for a
        // free vertex.
        m_wellZ->push_back(PdmuWellSymbol::symbolIndex(well->reclassification()));
        labels << well->name();
    }
    // The free vertices of the shown sections, as crosses with their names.
    for (const PdmSharedSection &section : shownSections()) {
        for (const PdmSectionVertex &vertex : section->vertices()) {
            if (vertex.well.data())
                continue;
            double x = vertex.x, y = vertex.y;
            transformPoint(&x, &y, spatialReferenceFromWkt(vertex.projection), target);
            m_wellX->push_back(x);
            m_wellY->push_back(y);
            m_wellZ->push_back(-1);
            labels << vertex.name;
        }
    }
    const bool placed = !m_wellX->empty();
    // With neither wells nor free vertices each vector goes back to its single missing entry, and
    // the source is switched off.
    if (!placed) {
        geoResetToMissing(m_wellX);
        geoResetToMissing(m_wellY);
        geoResetToMissing(m_wellZ);
    }
    m_wellSource->setEnabled(placed);
    m_wellSeries->names = labels;
    m_wellSource->dataChanged();
    // The status text carries just the number, so it is published again when the number changes.
    // The label below shows names, which can change while the number stays, so it is refreshed
    // each time.
    if (unplaced != m_unplacedWells) {
        m_unplacedWells = unplaced;
        publishWarnings();
    }
    showUnplacedWells(unplacedNames);
    redraw();
}

// A well already in the list is not added again, but the symbols are rebuilt all the same.
void DisplayViewerGeoWidget::wellAdded(const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::wellAdded");
    if (const PdmSharedWell shared = well.data()) {
        if (!m_wells.contains(shared))
            m_wells << shared;
        rebuildWells();
    }
}

void DisplayViewerGeoWidget::wellRemoved(const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::wellRemoved");
    const PdmSharedWell shared = well.data();
    // An empty handle and a well that is not on this page both give -1 and leave the map
    // untouched.
    const int at = shared ? int(m_wells.indexOf(shared)) : -1;
    if (at < 0)
        return;
    m_wells.removeAt(at);
    rebuildWells();
}

// Marks the wells selected in the tree and moves them to the end of the well points. With A, B, C,
// D drawn and A and C selected, the positions are 2 and 0, the list becomes B, D, C, A, and the
// selected points are 3 and 2.
void DisplayViewerGeoWidget::selectionChanged()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::selectionChanged");
    if (!m_wellSeries)
        return;
    QList<int> positions;
    if (m_treeSelection) {
        // Tree items are matched to wells by their displayed text, so rows of another kind simply
        // find no well. The search stops at the first well of that name.
        for (const QModelIndex &index : m_treeSelection->selectedIndexes()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            for (int i = 0; i < m_shownWells.size(); ++i) {
                if (m_shownWells.at(i) && m_shownWells.at(i)->name() == text) {
                    if (!positions.contains(i))
                        positions << i;
                    break;
                }
            }
        }
    }
    // Descending order, because each takeAt shifts the entries behind it; the smaller positions
    // still to come stay valid.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    QList<PdmSharedWell> moved;
    for (int at : positions)
        moved << m_shownWells.takeAt(at);
    m_shownWells << moved;
    QList<int> selected;
    for (int i = 0; i < moved.size(); ++i)
        selected << int(m_shownWells.size()) - 1 - i;
    // Set before the refill, which also redraws, so that the new order and the new marks appear
    // together.
    m_wellSeries->selectedPoints = selected;
    updateWellSymbols();
    emit displayChanged();
}

// Keeps a small note in the corner of the canvas while there are wells without a position. The
// label is made when first needed, then reused and hidden when the list is empty.
void DisplayViewerGeoWidget::showUnplacedWells(const QStringList &names)
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::showUnplacedWells");
    if (!m_canvas)
        return;
    if (names.isEmpty()) {
        if (m_unplacedLabel)
            m_unplacedLabel->hide();
        return;
    }
    if (!m_unplacedLabel) {
        m_unplacedLabel = new QLabel(m_canvas);
        m_unplacedLabel->setObjectName(QStringLiteral("unplacedWellsLbl"));
        // The label lies over the map, so mouse events have to pass through it to the canvas
        // beneath.
        m_unplacedLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_unplacedLabel->setStyleSheet(QStringLiteral(
            "QLabel { background: rgba(255, 255, 225, 230); color: black; border: 1px solid gray; padding: 3px; }"));
    }
    // A few names, then how many more: the corner of the map, not a list over it.
    constexpr int shownNames = 5;
    // Seven names give the first five followed by a count of 2; up to five are listed in full.
    QString list = QStringList(names.mid(0, shownNames)).join(QStringLiteral(", "));
    if (names.size() > shownNames)
        list = tr("%1 e mais %2").arg(list).arg(names.size() - shownNames);
    m_unplacedLabel->setText(tr("Fora do mapa, sem coordenadas: %1.").arg(list));
    // No layout manages the label, so its size has to follow the new text by hand.
    m_unplacedLabel->adjustSize();
    m_unplacedLabel->move(8, 8);
    m_unplacedLabel->show();
    m_unplacedLabel->raise();
}

void DisplayViewerGeoWidget::warningMessageTask(const QString &text)
{
    // Kept apart from the count of unplaced wells, so that either part can change without losing
    // the other. An empty text clears the zoom's part.
    m_zoomWarning = text;
    publishWarnings();
}

// Joins the zoom's message and the count of unplaced wells, each on its own line when both exist.
// With neither, the property is set to an empty text, which takes an old warning away.
void DisplayViewerGeoWidget::publishWarnings()
{
    CALL_STACK_SCOPE("DisplayViewerGeoWidget::publishWarnings");
    QString text = m_zoomWarning;
    if (m_unplacedWells > 0) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += tr("%1 poço(s) sem coordenadas fora do mapa.").arg(m_unplacedWells);
    }
    setDisplayWarningProperty(text);
    emit updateDisplayStatus(this);
}
