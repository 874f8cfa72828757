/*
 * Shows one well as a row of tracks on a scrolling canvas and lets the user add, remove, move and
 * configure them from a tool bar, a menu or the tracks' own signals. The constructor builds
 * canvas, host and display in that order; setupDisplay must follow to add the actions, the datum
 * button and the status texts. Track edits work on the shared m_display, with m_currentColumn as
 * the selected place (negative for none), then lay the host out again and emit displayChanged.
 * Tops are edited through the undo manager, from a press and release pair that shares
 * m_grabbedMarker.
 */
#include "displayViewerWellWidget.h"

#include "callStack.h"
#include "displayViewerMarkerPanelWidget.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmWell.h"
#include "pdmMarkerManagerBase.h"
#include "pdmLayerManager.h"
#include "pdmvCanvas.h"
#include "pdmvCanvasState.h"
#include "pdmvDatumComboButton.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvGraphic.h"
#include "pdmvConfigLayerTypes.h"
#include "pdmvLogColumnConfigurationDlg.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvTrackColumnsConfigurationDlg.h"
#include "pdmvTemplateWriter.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellTaskManager.h"
#include "pdmWorkObject.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "pdmvTaskTop.h"
#include "sgArea.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"

#include <QAction>
#include <QCursor>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QVector>

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One of the viewer's own actions: its id, icon, text and the slot it triggers.
struct ViewerActionInfo
{
    // One of the WellViewerActionId values; the table is searched by it, and the created action is
    // kept in m_actionMap under it.
    int id;
    QString icon;
    QString text;
    // Holds the text made by SLOT(), a string literal, so the bare pointer stays valid for as long
    // as the program runs.
    const char *slot;
};

// Keys of both the action table and m_actionMap. viewerAction takes them as plain ints, so
// changing a number also changes what a caller asking by number gets.
enum WellViewerActionId {
    ManageColumnsAction = 0,
    ManageLogsAction = 1,
    ConfigureLogsAction = 2,
    InsertAction = 3,
    InsertDepthAction = 4,
    InsertLogAction = 5,
    InsertLithoAction = 6,
    InsertIhcAction = 7,
    InsertMarkerAction = 8,
    RemoveAction = 9,
    MoveLeftAction = 10,
    MoveRightAction = 11
};

// Compared with PdmvTrack's type() to tell depth and log tracks from the others; they must keep
// the values that type() returns.
constexpr int wellViewerDepthKind = 0;
constexpr int wellViewerLogKind = 1;
// The standard marker editing tool of the display's actions.
constexpr int wellViewerMarkerToolId = 23;

// A function and not a global table, so that tr() runs when the table is first asked for and not
// while the program is loading, before a translator can be installed.
QVector<ViewerActionInfo> wellViewerActionTable()
{
    return {
        {ManageColumnsAction, QStringLiteral(":/Pdmv/sections/images/logTracksColunmsConfiguration.png"),
         DisplayViewerWellWidget::tr("Gerenciar colunas"), SLOT(logTrackColunmConfigurationAction())},
        {ManageLogsAction, QStringLiteral(":/Pdmv/sections/images/logColunmConfiguration.png"),
         DisplayViewerWellWidget::tr("Gerenciar perfis"), SLOT(editLogs())},
        {ConfigureLogsAction, QStringLiteral(":/Pdmv/sections/images/logConfiguration.png"),
         DisplayViewerWellWidget::tr("Configurar perfis"), SLOT(logConfigurationAction())},
        {InsertAction, QStringLiteral(":/Pdmv/globals/images/add.png"), DisplayViewerWellWidget::tr("Inserir"),
         SLOT(addTrack())},
        {InsertDepthAction, QStringLiteral(":/Pdmv/globals/images/add.png"),
         DisplayViewerWellWidget::tr("Inserir profundidade"), SLOT(addDepthTrack())},
        {InsertLogAction, QStringLiteral(":/Pdmv/globals/images/add.png"), DisplayViewerWellWidget::tr("Inserir perfil"),
         SLOT(addLogTrack())},
        {InsertLithoAction, QStringLiteral(":/Pdmv/globals/images/add.png"),
         DisplayViewerWellWidget::tr("Inserir litologia"), SLOT(addLithoTrack())},
        {InsertIhcAction, QStringLiteral(":/Pdmv/globals/images/add.png"), DisplayViewerWellWidget::tr("Inserir IHC"),
         SLOT(addIhcTrack())},
        {InsertMarkerAction, QStringLiteral(":/Pdmv/globals/images/add.png"),
         DisplayViewerWellWidget::tr("Inserir marcadores"), SLOT(addMarkerTrack())},
        {RemoveAction, QStringLiteral(":/Pdmv/globals/images/remove.png"), DisplayViewerWellWidget::tr("Remover"),
         SLOT(removeTrack())},
        {MoveLeftAction, QStringLiteral(":/Pdmv/globals/images/Back.png"),
         DisplayViewerWellWidget::tr("Mover para esquerda"), SLOT(moveLeft())},
        {MoveRightAction, QStringLiteral(":/Pdmv/globals/images/Forward.png"),
         DisplayViewerWellWidget::tr("Mover para direita"), SLOT(moveRight())},
    };
}

// Gives a pointer into the caller's table, valid only while that table lives unchanged, or null
// for an id it does not hold. The callers keep their tables static for this reason.
const ViewerActionInfo *wellViewerFindAction(const QVector<ViewerActionInfo> &table, int id)
{
    for (const ViewerActionInfo &info : table) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

// The depth track's name for its place among n tracks.
QString wellViewerDepthTrackName(int column, int n)
{
    // With 3 tracks, column 0 gives LeftDepthTrack, column 1 DepthTrack and column 2
    // RightDepthTrack. A lone track is both first and last, so n > 1 is asked for and it gets the
    // plain DepthTrack.
    if (n > 1 && column == 0)
        return QStringLiteral("LeftDepthTrack");
    if (n > 1 && column == n - 1)
        return QStringLiteral("RightDepthTrack");
    return QStringLiteral("DepthTrack");
}

// A track of the given type added at column with the well's data and its header areas taking
// clicks; a type the program has no track for is taken out again and gives none.
PdmvWellDisplay::SharedTrack addWellTrack(PdmvWellDisplay &display, int column, const QString &type)
{
    // The count before adding serves two checks: column may run from 0 to n, where n appends after
    // the last track, and a larger count afterwards shows that a place was taken.
    const int n = display.numTracks();
    if (column < 0 || column > n || !display.addTrack(type, column))
        return {};
    const PdmvWellDisplay::SharedTrack track = display.track(column);
    if (!track) {
        // The display accepted the type but has no track object to give for it. The place it took
        // is removed, so that a failed call leaves the track count as it was.
        if (display.numTracks() > n)
            display.removeTrack(column);
        return {};
    }
    SgArea *header = nullptr;
    // Called only for its output argument, the header area; the returned type is not used. The
    // pointer starts as null because a track may have no header.
    track->headerType(&header);
    if (header)
        header->setInteraction(true);
    if (SgArea *subtitle = track->subtitleArea())
        subtitle->setInteraction(true);
    track->addData(display.well());
    return track;
}

} // namespace

// Builds the whole viewer except its actions, which setupDisplay adds. A failure to create the
// display is not thrown: it leaves m_display null, with the reason in loadError() and in the error
// property, so callers check hasWellDisplay() after constructing.
DisplayViewerWellWidget::DisplayViewerWellWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                                 PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                                                 LithologyManager *lithologyManager, const QString &templateName,
                                                 const PdmSharedWell &well, const QList<PdmSharedCurve> &curves,
                                                 const QVariantMap &state, QtBusyProgressBar *busyBar,
                                                 QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags), m_project(project), m_dataManager(dataManager),
      m_markerManager(markerManager), m_imageManager(imageManager), m_lithologyManager(lithologyManager),
      m_busyBar(busyBar), m_well(well), m_curves(curves), m_canvas(new PdmvScrollCanvas(this)), m_parent(parent)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::DisplayViewerWellWidget");
    // Ignored makes the layout disregard the size hint, so the viewer takes whatever room its
    // window gives it instead of pushing the window larger.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_host = std::make_unique<PdmvGraphic>(m_canvas);
    showDrawLimitsOf(m_host.get());
    // The display's fills show their progress on the window's bar.
    m_host->setBusyProgress(busyBar);
    m_actionsController = new PdmvDefaultActionsController(m_host.get(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The marker tool's side panel goes beside the canvas.
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(m_canvas);
    // Keeps the user from dragging the splitter handle until the canvas or the marker panel
    // vanishes.
    m_splitter->setChildrenCollapsible(false);
    layout->addWidget(m_splitter);
    setToolBar(new QToolBar(tr("Visualizador de poços")));
    // Floating windows save their tool bars' places by name.
    toolBar()->setObjectName(QStringLiteral("wellViewerDisplayToolBar"));
    menu()->setObjectName(QStringLiteral("wellViewerDisplayMenu"));
    setClassNameProperty(QStringLiteral("DisplayViewerWellWidget"));
    m_display = createDisplay(templateName, state, &m_loadError);
    // Leaves before any signal is connected, since connectDisplaySignals reads the display without
    // checking it.
    if (!m_display) {
        // The viewer shows no box: the organiser does not place a viewer without a display.
        toolBar()->setEnabled(false);
        menu()->setEnabled(false);
        setDisplayErrorProperty(m_loadError);
        return;
    }
    connectDisplaySignals();
    // Shown from its plain data, a well with tops shows them.
    if (state.isEmpty() && templateName.isEmpty() && m_markerManager && m_display->well() &&
        !m_markerManager->markersInWell(m_display->well()).isEmpty())
        ensureMarkerTrack();
    // A zoomed display scrolls its tracks under their headers.
    m_display->setFixedHeader(true);
    // Opened again, the display shows the depths at the zoom it was left at.
    if (!state.isEmpty())
        pdmvRestoreCanvasState(m_host.get(), state);
    if (PdmvCanvas *canvas = m_canvas->canvas()) {
        canvas->applyPaletteColors(QPalette::Active, false);
        canvas->repaint();
    }
}

// Makes a viewer with only its tool bar, menu and names: no host and no display. setupDisplay then
// returns false, the track methods do nothing and saveStateAttributes gives an empty map.
DisplayViewerWellWidget::DisplayViewerWellWidget(QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags), m_parent(parent)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::DisplayViewerWellWidget");
    setToolBar(new QToolBar(tr("Visualizador de poços")));
    toolBar()->setObjectName(QStringLiteral("wellViewerDisplayToolBar"));
    menu()->setObjectName(QStringLiteral("wellViewerDisplayMenu"));
    setClassNameProperty(QStringLiteral("DisplayViewerWellWidget"));
}

DisplayViewerWellWidget::~DisplayViewerWellWidget()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::~DisplayViewerWellWidget");
    // The display refers into the host's Lua state: it goes first, then the host, then the
    // canvas it drew on.
    m_display.reset();
    m_host.reset();
    // The canvas is a child widget and would be deleted by the base class anyway, but only after
    // this body. Deleting it here fixes the order, and Qt takes it off its parent's list, so it is
    // not deleted twice.
    delete m_canvas;
    m_canvas = nullptr;
}

// Wires the tasks that read the mouse on the canvas to this viewer. Needs a created display. When
// the graphic has no well task manager nothing is connected, and the viewer shows its tracks
// without reacting to them.
void DisplayViewerWellWidget::connectDisplaySignals()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::connectDisplaySignals");
    SgGraphic *graphic = m_host->graphic();
    auto *tasks = graphic ? dynamic_cast<PdmvWellTaskManager *>(graphic->taskManager()) : nullptr;
    if (!tasks)
        return;
    m_actionsController->setTaskManager(tasks);
    m_trackTask = tasks->trackTask();
    if (m_trackTask) {
        // The lambdas drop the signals' further arguments, which this viewer of a single well does
        // not use. With this as context, Qt ends the connections when the viewer is destroyed.
        connect(m_trackTask, &PdmvTaskWellDisplay::trackSelected, this,
                [this](int column, int) { trackSelected(column); });
        // Editing signals are connected only for a display that has a well; without one, selecting
        // a track is the only track signal handled.
        if (m_display->well()) {
            connect(m_trackTask, &PdmvTaskWellDisplay::insertTrack, this,
                    [this](int column, const QString &type, int) { insertTrack(column, type); });
            connect(m_trackTask, &PdmvTaskWellDisplay::removeTrack, this,
                    [this](int column, int) { removeTrack(column); });
            connect(m_trackTask, &PdmvTaskWellDisplay::moveTrack, this,
                    [this](int column, int offset, int) { moveTrack(column, offset); });
            connect(m_trackTask, &PdmvTaskWellDisplay::editLogs, this, [this](int, int) { editLogs(); });
            connect(m_trackTask, &PdmvTaskWellDisplay::confLogs, this, [this](int, int) { logConfigurationAction(); });
            // "Configurar tipos..." of a marker or layer column, on the display's one well.
            connect(m_trackTask, &PdmvTaskWellDisplay::filterMarkerTypeSignal, this,
                    [this](int column, int, const QString &) { configureColumnTypes(column); });
            connect(m_trackTask, &PdmvTaskWellDisplay::filterLayerTypeSignal, this,
                    [this](int column, int, const QString &) { configureColumnTypes(column); });
        }
    }
    // The marker tool runs the top task in its marker mode; pressing it again ends it.
    connect(m_actionsController, &PdmvDefaultActionsController::markerActTriggered, this, [this, tasks]() {
        if (!m_display || !m_display->well() || !m_markerManager)
            return;
        // The mode works as a switch: in 23 the press goes back to 1, the mode set at start-up
        // below, and in any other mode it goes to 23.
        tasks->setInteraction(tasks->currentMode() == 23 ? 1 : 23);
    });
    // The top task reports editing in two layers: beginning and ending the edition open and close
    // the side panel, while each press and release places or drags a top.
    if (PdmvTaskTop *top = m_display->well() ? tasks->topTask() : nullptr) {
        connect(top, &PdmvTaskTop::beginMarkerEdition, this, &DisplayViewerWellWidget::editMarker);
        connect(top, &PdmvTaskTop::endTopEdition, this, &DisplayViewerWellWidget::hideTopEdition);
        connect(top, &PdmvTaskTop::topPressed, this, &DisplayViewerWellWidget::topPressed);
        connect(top, &PdmvTaskTop::topReleased, this, &DisplayViewerWellWidget::topReleased);
    }
    tasks->setInteraction(1);
    connect(tasks, &PdmvWellTaskManager::mousePositionChanged, this,
            &DisplayViewerWellWidget::setWellCurrentPositionProperty);
}

// Creates the display through the host and takes over the display's curve list in place of the one
// passed in. On failure it returns null, leaves m_curves alone and passes error on for the host to
// fill.
QSharedPointer<PdmvWellDisplay> DisplayViewerWellWidget::createDisplay(const QString &templateName,
                                                                       const QVariantMap &state, QString *error)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::createDisplay");
    // The host takes the tracks from the state, else the template, else the plain data.
    QSharedPointer<PdmvWellDisplay> display =
        m_host->createWellDisplay(m_well, m_curves, state, m_project, m_dataManager, m_markerManager,
                                  m_imageManager, templateName, error);
    if (display)
        m_curves = display->curves();
    return display;
}

QSharedPointer<PdmvWellDisplay> DisplayViewerWellWidget::wellDisplay() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::wellDisplay");
    return m_display;
}

bool DisplayViewerWellWidget::hasWellDisplay() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::hasWellDisplay");
    return !m_display.isNull();
}

// Second step after construction. It returns false when there is no display. Each call creates the
// buttons anew, so it belongs to a viewer's set-up and not to a refresh; updateNames and
// updateStatusTexts are there for that.
bool DisplayViewerWellWidget::setupDisplay()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::setupDisplay");
    if (!m_display)
        return false;
    // While this is set, changeWorkDatum still applies a datum but does not emit displayChanged.
    // Showing the well's own datum on the button therefore does not count as an edit by the user.
    m_settingUp = true;
    setupMenusAndToolBar();
    PdmDepthVisualizationMode datum;
    if (m_well)
        m_well->workDatum(&datum);
    setDatumButtonMode(datum);
    m_settingUp = false;
    updateNames();
    updateStatusTexts();
    PdmvStyleManager *styles = m_display->styleManager();
    if (styles && !styles->indexStyles().isEmpty()) {
        PdmvStyleIndexStyle *first = styles->indexStyles().first();
        // UniqueConnection keeps a repeated connect from calling the slot twice for one change.
        // Only the first index style is watched, as changeWorkDatum gives the same datum to them
        // all.
        connect(first, &PdmStyle::styleChanged, this,
                qOverload<PdmStyle::Style>(&DisplayViewerWellWidget::updateWidgetStatus), Qt::UniqueConnection);
    }
    enableMenusAndToolBar();
    if (m_well) {
        connect(m_well.data(), &PdmWell::nameChanged, this, &DisplayViewerWellWidget::updateNames,
                Qt::UniqueConnection);
        connect(m_well.data(), &PdmWell::datumChanged, this, qOverload<>(&DisplayViewerWellWidget::updateWidgetStatus),
                Qt::UniqueConnection);
        // A change of unit or datum in an index can make the status texts wrong, so each group's
        // index is watched. Groups sharing an index would connect it again, which UniqueConnection
        // refuses. Groups without an index, or with one of another kind, are passed over.
        for (const PdmCurveGroupHandle &handle : m_well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
            if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
                connect(numeric, &PdmNumericIndex::unitChanged, this,
                        qOverload<>(&DisplayViewerWellWidget::updateWidgetStatus), Qt::UniqueConnection);
                connect(numeric, &PdmNumericIndex::measureDatumChanged, this,
                        qOverload<>(&DisplayViewerWellWidget::updateWidgetStatus), Qt::UniqueConnection);
            } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
                connect(interval, &PdmIntervalIndex::unitChanged, this,
                        qOverload<>(&DisplayViewerWellWidget::updateWidgetStatus), Qt::UniqueConnection);
                connect(interval, &PdmIntervalIndex::measureDatumChanged, this,
                        qOverload<>(&DisplayViewerWellWidget::updateWidgetStatus), Qt::UniqueConnection);
            }
        }
    }
    return true;
}

void DisplayViewerWellWidget::setupMenusAndToolBar()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::setupMenusAndToolBar");
    addStandardTools();
    addViewerSeparator();
    setupViewerActions();
}

// Fills tool bar and menu with the same QAction objects, so enabling or hiding one changes both
// places. The order of the calls is the order on screen, and each action must be created by
// addToolBarAction before the menu can take it from m_actionMap.
void DisplayViewerWellWidget::setupViewerActions()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::setupViewerActions");
    QToolBar *bar = toolBar();
    for (int id : {ManageColumnsAction, ManageLogsAction, ConfigureLogsAction})
        addToolBarAction(bar, id);
    for (int id : {ManageColumnsAction, ManageLogsAction, ConfigureLogsAction})
        menu()->addAction(m_actionMap.value(id));
    addToolBarAction(bar, InsertAction);
    auto *insertMenu = new QMenu(bar);
    for (int id : {InsertDepthAction, InsertLogAction, InsertLithoAction, InsertIhcAction})
        addMenuAction(insertMenu, id);
    // The marker tool belongs to the actions controller and may be missing, so it is kept in its
    // own member and not in m_actionMap. enableMenusAndToolBar has to hide it separately for the
    // same reason.
    m_markerTool = takeStandardAction(wellViewerMarkerToolId);
    if (m_markerTool) {
        bar->addAction(m_markerTool);
        menu()->addAction(m_markerTool);
    }
    addMenuAction(insertMenu, InsertMarkerAction);
    // InsertAction must have an entry in the action table: value() would give null for an action
    // never created, and this line uses the result directly.
    m_actionMap.value(InsertAction)->setMenu(insertMenu);
    menu()->addAction(m_actionMap.value(InsertAction));
    for (int id : {RemoveAction, MoveLeftAction, MoveRightAction})
        addToolBarAction(bar, id);
    for (int id : {RemoveAction, MoveLeftAction, MoveRightAction})
        menu()->addAction(m_actionMap.value(id));
    addDatumButton();
}

void DisplayViewerWellWidget::addStandardTools()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addStandardTools");
    if (!m_actionsController)
        return;
    // Vertical zoom, zoom out and full extent; the locator, no pan.
    m_actionsController->createMainActions(QList<int>{4, 6, 9}, true, false);
    const QMap<int, QAction *> actions = m_actionsController->mainActions();
    // QMap is walked in ascending key order, so the tools appear by their ids (4, 6, 9) and not by
    // the time they were created.
    for (QAction *action : actions)
        addViewerAction(action);
}

QAction *DisplayViewerWellWidget::takeStandardAction(int id)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::takeStandardAction");
    return m_actionsController ? m_actionsController->action(id) : nullptr;
}

// Called last in setupViewerActions, so the button stands after the viewer's other actions.
// setupDisplay sets its mode only afterwards, when m_datumButton exists.
void DisplayViewerWellWidget::addDatumButton()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addDatumButton");
    auto *button = new PdmvDatumComboButton(toolBar());
    connect(button, &PdmvDatumComboButton::datumChanged, this, &DisplayViewerWellWidget::changeWorkDatum,
            Qt::UniqueConnection);
    addViewerAction(button);
    m_datumButton = button;
}

void DisplayViewerWellWidget::setDatumButtonMode(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::setDatumButtonMode");
    if (m_datumButton)
        m_datumButton->setDatumMode(mode);
}

void DisplayViewerWellWidget::addToolBarAction(QToolBar *toolBar, int id)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addToolBarAction");
    // Built at the first call and kept for every viewer, so the texts stay in the language that
    // was active then.
    static const QVector<ViewerActionInfo> table = wellViewerActionTable();
    const ViewerActionInfo *info = wellViewerFindAction(table, id);
    if (!info || !toolBar)
        return;
    QAction *action = toolBar->addAction(QIcon(info->icon), info->text);
    // The slot is found by its text at run time. Renaming one of these slots without changing the
    // table still compiles; the connect then fails with only a warning, and the button does
    // nothing.
    connect(action, SIGNAL(triggered()), this, info->slot);
    m_actionMap.insert(id, action);
}

// Same steps as addToolBarAction, for the entries of the insert menu. They share m_actionMap, so
// trackSelected can enable or disable a menu entry by its id just like a button.
void DisplayViewerWellWidget::addMenuAction(QMenu *menu, int id)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addMenuAction");
    static const QVector<ViewerActionInfo> table = wellViewerActionTable();
    const ViewerActionInfo *info = wellViewerFindAction(table, id);
    if (!info || !menu)
        return;
    QAction *action = menu->addAction(QIcon(info->icon), info->text);
    connect(action, SIGNAL(triggered()), this, info->slot);
    m_actionMap.insert(id, action);
}

void DisplayViewerWellWidget::enableMenusAndToolBar()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::enableMenusAndToolBar");
    // A display can exist without a well. The viewer's own actions are then hidden, while the
    // standard zoom tools stay, as they are not in m_actionMap.
    if (!m_display || !m_display->well()) {
        for (QAction *action : std::as_const(m_actionMap))
            action->setVisible(false);
        if (m_datumButton)
            m_datumButton->setVisible(false);
        if (m_markerTool)
            m_markerTool->setVisible(false);
    }
    toolBar()->setEnabled(!m_display.isNull());
    menu()->setEnabled(!m_display.isNull());
}

// Gives null for an unknown id and for every id before setupDisplay has created the actions.
QAction *DisplayViewerWellWidget::viewerAction(int id) const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::viewerAction");
    return m_actionMap.value(id);
}

PdmvDatumComboButton *DisplayViewerWellWidget::datumButton() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::datumButton");
    return m_datumButton;
}

void DisplayViewerWellWidget::updateNames()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::updateNames");
    const QString name = m_well ? m_well->name() : QString();
    setClassNameProperty(QStringLiteral("DisplayViewerWellWidget"));
    setSoloProperty(name);
    setSharedProperty(name);
    setTipProperty(m_well ? tr("Visualizador de perfis: %1.").arg(name) : QString());
    emit updateDisplayName(this);
}

// Rebuilds both texts from nothing, so a problem that has gone disappears from them. The well's
// datum counts as an error, the units and datums of the indexes as warnings. Without a display it
// returns before touching the properties, which keeps the load error set by the constructor.
void DisplayViewerWellWidget::updateStatusTexts()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::updateStatusTexts");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    if (!styles)
        return;
    const PdmDepthVisualizationMode datum = styles->indexWorkDatum();
    QString error;
    if (m_well)
        error += checkDatumStatus(m_well, datum, false);
    QString warning;
    for (PdmvStyleIndexStyle *style : styles->indexStyles()) {
        const PdmSharedWorkIndex index = style ? PdmWorkIndex::create(style->object()) : PdmSharedWorkIndex();
        if (!index)
            continue;
        index->load(nullptr);
        warning += checkUnitStatus(index);
        warning += checkDatumStatus(index, datum);
    }
    setDisplayErrorProperty(error);
    setDisplayWarningProperty(warning);
    emit updateDisplayStatus(this);
}

// Filter in front of updateStatusTexts: only a change of unit, datum or TVD can alter those texts,
// and other style changes would load and check every index for nothing.
void DisplayViewerWellWidget::updateWidgetStatus(PdmStyle::Style style)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::updateWidgetStatus");
    if (style != PdmStyle::WorkUnit && style != PdmStyle::WorkDatum && style != PdmStyle::WorkTvd)
        return;
    updateStatusTexts();
}

void DisplayViewerWellWidget::updateWidgetStatus()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::updateWidgetStatus");
    // The signals connected here carry no style, so WorkDatum is passed simply as a value that the
    // filter lets through.
    updateWidgetStatus(PdmStyle::WorkDatum);
}

void DisplayViewerWellWidget::enterEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::enterEventSlot");
    updateWidgetStatus(PdmStyle::WorkDatum);
}

// Gives the datum to every index style before refreshing, because updateStatusTexts reads it back
// from the style manager and would otherwise check against the former one.
void DisplayViewerWellWidget::changeWorkDatum(PdmDepthVisualizationMode workDatum)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::changeWorkDatum");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    if (styles) {
        for (PdmvStyleIndexStyle *style : styles->indexStyles()) {
            if (style)
                style->setWorkDatum(workDatum);
        }
    }
    setCurrentDatumProperty(workDatum);
    updateStatusTexts();
    if (!m_settingUp)
        emit displayChanged();
}

// Receives the depth x with one value per curve, paired by position. An empty y leaves the text
// empty, which clears the position shown before.
void DisplayViewerWellWidget::setWellCurrentPositionProperty(double x, std::vector<double> y,
                                                             std::vector<QString> curvesName)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::setWellCurrentPositionProperty");
    QString text;
    // The interface's numbers (the decimal comma in Portuguese), without thousands' separators.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (!y.empty()) {
        text = tr("Profundidade = %1").arg(locale.toString(x, 'f', 2));
        // Stops at the shorter list, so a missing name or value cannot be read past the end. With
        // a Portuguese locale, depth 1234.5 and a curve GR at 85.25 give "Profundidade = 1234,50
        // GR = 85,25".
        for (size_t i = 0; i < curvesName.size() && i < y.size(); ++i) {
            if (curvesName[i].isEmpty())
                continue;
            // Both values go in one arg() call, which replaces the places in a single pass, so a
            // curve name that itself contains %2 is shown as written.
            text += QStringLiteral(" %1 = %2").arg(curvesName[i], locale.toString(y[i], 'f', 2));
        }
    }
    setProperty("currentPosition", text);
    emit updateDisplayStatus(this);
}

// Stores the column that the tool bar's actions work on and enables just those that make sense
// there. A negative column means no track is selected.
void DisplayViewerWellWidget::trackSelected(int column)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::trackSelected");
    m_currentColumn = column;
    if (!m_display)
        return;
    const int n = m_display->numTracks();
    bool hasDepth = false;
    for (const PdmvWellDisplay::SharedTrack &track : m_display->trackListByTemplate(QString())) {
        if (track && track->type() == wellViewerDepthKind)
            hasDepth = true;
    }
    const PdmvWellDisplay::SharedTrack selected = column >= 0 ? m_display->track(column) : PdmvWellDisplay::SharedTrack();
    const bool selectedIsDepth = selected && selected->type() == wellViewerDepthKind;
    const PdmvWellDisplay::SharedTrack last = n > 0 ? m_display->track(n - 1) : PdmvWellDisplay::SharedTrack();
    const bool lastIsDepth = last && last->type() == wellViewerDepthKind;
    auto enable = [this](int id, bool on) {
        if (QAction *action = m_actionMap.value(id))
            action->setEnabled(on);
    };
    // New tracks go before the selected one, or at the end when none is selected. Inserting is
    // refused where it would push a depth track off the left or right edge.
    enable(InsertAction, !(column == 0 && selectedIsDepth) && !(column < 0 && n >= 2 && lastIsDepth));
    enable(MoveLeftAction, column > 0);
    enable(MoveRightAction, column >= 0 && column < n - 1);
    // Something other than a lone depth track must remain. With a depth and a log track, n is 2:
    // the log cannot go (2 > 2 fails) but the depth track can (2 > 1). From three tracks on,
    // either may be removed.
    enable(RemoveAction, column >= 0 && ((!hasDepth || selectedIsDepth) ? n > 1 : n > 2));
    // One depth track is allowed, which is also why fixDepthTracks stops at the first it finds.
    enable(InsertDepthAction, !hasDepth);
    enable(ManageLogsAction, selected && selected->type() == wellViewerLogKind);
}

void DisplayViewerWellWidget::addTrack()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addTrack");
    QAction *insert = m_actionMap.value(InsertAction);
    if (insert && insert->menu())
        insert->menu()->popup(QCursor::pos());
}

// Chooses the depth track's template by where it will stand: before the first column it is the
// left one, after the last the right one, and before any other column the plain one.
void DisplayViewerWellWidget::addDepthTrack()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addDepthTrack");
    if (!m_display)
        return;
    const int c = m_currentColumn;
    if (c == 0)
        insertTrack(0, QStringLiteral("LeftDepthTrack"));
    else if (c < 0)
        insertTrack(m_display->numTracks(), QStringLiteral("RightDepthTrack"));
    else
        insertTrack(c, QStringLiteral("DepthTrack"));
    if (m_display->styleManager())
        m_display->styleManager()->updateDepthTrackTitles();
}

// Inserts before the selected track, or after the last when none is selected. With 4 tracks and no
// selection the new one gets column 4.
void DisplayViewerWellWidget::insertTrackAtCurrent(const QString &type)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::insertTrackAtCurrent");
    if (!m_display)
        return;
    insertTrack(m_currentColumn < 0 ? m_display->numTracks() : m_currentColumn, type);
}

void DisplayViewerWellWidget::addLogTrack()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addLogTrack");
    insertTrackAtCurrent(QStringLiteral("LogTrack"));
}

void DisplayViewerWellWidget::addLithoTrack()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addLithoTrack");
    insertTrackAtCurrent(QStringLiteral("LitoTrack"));
}

void DisplayViewerWellWidget::addIhcTrack()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addIhcTrack");
    insertTrackAtCurrent(QStringLiteral("IhcTrack"));
}

void DisplayViewerWellWidget::addMarkerTrack()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::addMarkerTrack");
    insertTrackAtCurrent(QStringLiteral("MarkerTrack"));
}

// Gives the display a marker track if it has none, so it can be called repeatedly. Unlike
// insertTrack it does not ask for the new track to be selected, since the user did not request it.
void DisplayViewerWellWidget::ensureMarkerTrack()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::ensureMarkerTrack");
    // Type index 6: marker tracks.
    if (!m_display || !m_display->well() || !m_display->trackListByType(6).isEmpty())
        return;
    // Next to the depth track, where the names read against the depths: after the last log of
    // a well of many curves they would be screens away.
    int column = 0;
    // Looks for the first depth track and takes the column after it; with none, column stays 0 and
    // the marker track becomes the first.
    for (int i = 0; i < m_display->numTracks(); ++i) {
        const PdmvWellDisplay::SharedTrack track = m_display->track(i);
        if (track && track->type() == wellViewerDepthKind) {
            column = i + 1;
            break;
        }
    }
    if (!addWellTrack(*m_display, column, QStringLiteral("MarkerTrack")))
        return;
    m_host->relayout();
    emit displayChanged();
}

// Common end of every insertion, from the menu, from a track's own signal or from fixDepthTracks.
// When the track cannot be added it returns without a layout or a signal, so displayChanged tells
// of a real change.
void DisplayViewerWellWidget::insertTrack(int column, QString type)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::insertTrack");
    if (!m_display || !addWellTrack(*m_display, column, type))
        return;
    if (m_trackTask)
        m_trackTask->selectTrack(column, -1);
    m_host->relayout();
    emit displayChanged();
}

void DisplayViewerWellWidget::removeTrack()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::removeTrack");
    removeTrack(m_currentColumn, true);
}

void DisplayViewerWellWidget::removeTrack(int column)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::removeTrack");
    removeTrack(column, true);
}

// fixDepthTrack is false only when fixDepthTracks itself is replacing a track. Passing true there
// would start the repair again in the middle of the exchange, with one track missing from the
// count.
void DisplayViewerWellWidget::removeTrack(int column, bool fixDepthTrack)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::removeTrack");
    if (!m_display)
        return;
    m_display->removeTrack(column);
    if (fixDepthTrack)
        fixDepthTracks();
    // Selects the track that moved into the freed place, or the new last one. Of 4 tracks,
    // removing column 1 selects column 1 again, while removing column 3 leaves 3 tracks and
    // selects column 2. Done after the repair, whose own removal and insertion also select tracks.
    if (m_trackTask)
        m_trackTask->selectTrack(column < m_display->numTracks() ? column : column - 1, -1);
    m_host->relayout();
    emit displayChanged();
}

// Replaces the depth track when its place no longer fits its template, for example a DepthTrack
// moved from column 1 to column 0 of 3, which must become a LeftDepthTrack. Callers have already
// checked m_display.
void DisplayViewerWellWidget::fixDepthTracks()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::fixDepthTracks");
    // The copied list holds shared pointers, so the old track and the reference to it stay valid
    // while it is taken out of the display below.
    const QList<PdmvWellDisplay::SharedTrack> tracks = m_display->trackListByTemplate(QString());
    const int n = tracks.size();
    for (int i = 0; i < n; ++i) {
        const PdmvWellDisplay::SharedTrack &track = tracks.at(i);
        if (!track || track->type() != wellViewerDepthKind)
            continue;
        const QString name = wellViewerDepthTrackName(i, n);
        if (track->templateName() != name) {
            // Exchanged at the same column, so the count goes from n to n - 1 and back, and the
            // name worked out for n still holds. Each of the two calls also lays out the host and
            // may emit displayChanged, so one move can signal more than once.
            removeTrack(i, false);
            insertTrack(i, name);
        }
        if (m_display->styleManager())
            m_display->styleManager()->updateDepthTrackTitles();
        return;
    }
}

void DisplayViewerWellWidget::moveLeft()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::moveLeft");
    moveTrack(m_currentColumn, -1);
}

void DisplayViewerWellWidget::moveRight()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::moveRight");
    moveTrack(m_currentColumn, 1);
}

// Moves by offset, -1 for left and 1 for right, and lets the selection follow the track, so
// pressing the button again moves the same one further.
void DisplayViewerWellWidget::moveTrack(int column, int offset)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::moveTrack");
    if (!m_display)
        return;
    m_display->moveTrack(column, column + offset);
    fixDepthTracks();
    const int n = m_display->numTracks();
    const int target = column + offset;
    if (m_trackTask)
        m_trackTask->selectTrack(target, -1);
    // Called directly so that m_currentColumn and the enabled actions match the new place. The
    // bound keeps the column inside the row: with 4 tracks a target of 4 becomes 3, and -1 becomes
    // 0.
    trackSelected(qBound(0, target, qMax(0, n - 1)));
    m_host->relayout();
    emit displayChanged();
}

void DisplayViewerWellWidget::editLogs()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::editLogs");
    if (!m_display)
        return;
    // value() gives a null track for a column outside the list, including -1 for no selection. The
    // cast is null for tracks that are not logs as well, so one check covers both.
    const PdmvWellDisplay::SharedTrack track = m_display->trackListByTemplate(QString()).value(m_currentColumn);
    const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>();
    if (!log)
        return;
    PdmvLogColumnConfigurationDlg dialog(m_display, log, m_parent);
    dialog.exec();
    // The dialog signals its changes only on a multi-well display.
    if (dialog.trackChanged()) {
        m_host->relayout();
        emit displayChanged();
    }
}

// Serves marker and layer columns with the same dialog; the kind decides whether the list of types
// comes from the marker manager or from its layer manager. Without a manager the dialog opens with
// an empty list.
void DisplayViewerWellWidget::configureColumnTypes(int column)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::configureColumnTypes");
    if (!m_display)
        return;
    const PdmvWellDisplay::SharedTrack track = m_display->track(column);
    const int kind = track ? track->type() : -1;
    if (kind != PdmvTrack::MarkerType && kind != PdmvTrack::LayerType)
        return;
    QStringList types;
    if (m_markerManager)
        types = kind == PdmvTrack::LayerType
                    ? (m_markerManager->layerManager() ? m_markerManager->layerManager()->allTypes() : QStringList())
                    : m_markerManager->allTypes();
    PdmvConfigLayerTypes dialog(m_host.get(), {m_display->well()}, 0, {track}, types, m_parent);
    connect(&dialog, &PdmvConfigLayerTypes::statusChanged, this, &DisplayViewerWellWidget::displayChanged);
    dialog.exec();
}

void DisplayViewerWellWidget::logTrackColunmConfigurationAction()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::logTrackColunmConfigurationAction");
    if (!m_display)
        return;
    // Tells the display which track is current before the dialog is built on it.
    m_display->setSelectedTrack(m_currentColumn);
    PdmvTrackColumnsConfigurationDlg dialog(m_display, this);
    connect(&dialog, &PdmvTrackColumnsConfigurationDlg::statusChanged, this, [this]() {
        m_host->relayout();
        emit displayChanged();
    });
    dialog.exec();
}

void DisplayViewerWellWidget::logConfigurationAction()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::logConfigurationAction");
    if (!m_display)
        return;
    QStringList layerTypes;
    if (PdmLayerManager *layers = m_markerManager ? m_markerManager->layerManager() : nullptr)
        layerTypes = layers->allTypes();
    PdmvLogConfigDlg dialog(m_display, m_lithologyManager, m_currentColumn, layerTypes, m_parent);
    auto changed = [this]() {
        m_host->relayout();
        emit displayChanged();
    };
    // Applying updates the tracks while the dialog is still open. The lambda is used again for the
    // accepted dialog, so both ways end in the same layout and signal.
    connect(&dialog, &PdmvLogConfigDlg::applySelected, this, changed);
    // "Ok" writes the pending edits without "Aplicar": the viewer is told as well.
    if (dialog.exec() == QDialog::Accepted)
        changed();
}

void DisplayViewerWellWidget::setExternalActions(const QList<QAction *> &actions)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::setExternalActions");
    for (QAction *action : actions)
        addViewerAction(action);
}

PdmSharedWell DisplayViewerWellWidget::well() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::well");
    return m_well;
}

// Collects the curves from the log tracks as they stand now, left to right, and not from m_curves,
// so tracks edited since opening count. A curve drawn in two tracks is listed once.
QList<PdmSharedCurve> DisplayViewerWellWidget::curves() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::curves");
    QList<PdmSharedCurve> out;
    if (!m_display)
        return out;
    const int tracks = m_display->numTracks();
    for (int t = 0; t < tracks; ++t) {
        const PdmvWellDisplay::SharedTrack track = m_display->track(t);
        if (auto *log = qobject_cast<PdmvLogTrack *>(track.data())) {
            for (const PdmvCurveDim &dim : log->curveList()) {
                if (dim.curve && !out.contains(dim.curve))
                    out.append(dim.curve);
            }
        }
    }
    return out;
}

// Saves the tracks and the canvas's zoom in one map, the one the constructor takes back as state.
// Without a display the map is empty, which the constructor treats as no saved state.
QVariantMap DisplayViewerWellWidget::saveStateAttributes() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::saveStateAttributes");
    QVariantMap state;
    if (m_display) {
        m_display->saveState(state);
        pdmvSaveCanvasState(m_host.get(), state);
    }
    return state;
}

QString DisplayViewerWellWidget::loadError() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::loadError");
    return m_loadError;
}

// Opens the side panel when the marker tool starts. An open panel makes it return at once, so
// there is one panel at most.
void DisplayViewerWellWidget::editMarker()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::editMarker");
    if (!m_markerManager || !m_splitter || m_markerPanel)
        return;
    // The tops the tool places must show where they land.
    ensureMarkerTrack();
    m_markerPanel = new DisplayViewerMarkerPanelWidget(m_markerManager, nullptr, this);
    m_markerPanel->initialize();
    m_splitter->addWidget(m_markerPanel);
    // With factors 1 and 0 the canvas takes the extra width when the window grows and the panel
    // keeps its own.
    m_splitter->setStretchFactor(m_splitter->indexOf(m_canvas), 1);
    m_splitter->setStretchFactor(m_splitter->indexOf(m_markerPanel), 0);
    // QSplitter shares out the real width in proportion to these numbers, so the canvas starts
    // with about two thirds and the panel with one third.
    m_splitter->setSizes({400, 200});
}

void DisplayViewerWellWidget::hideTopEdition()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::hideTopEdition");
    // Forgets a top still held, so that a release arriving after the tool has ended moves nothing.
    m_grabbedMarker.clear();
    delete m_markerPanel.data();
}

DisplayViewerMarkerPanelWidget *DisplayViewerWellWidget::markerPanel() const
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::markerPanel");
    return m_markerPanel;
}

// Places the panel's selected marker at the clicked depth. Reached only from topPressed, when no
// existing top was near enough to be grabbed.
void DisplayViewerWellWidget::topClicked(double depth, SgPlotArea *area)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::topClicked");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    const PdmSharedWell well = m_display ? m_display->well() : PdmSharedWell();
    if (!styles || !well || !area || !m_markerPanel || !m_markerManager)
        return;
    const PdmSharedMarker marker = m_markerPanel->selectedMarker();
    if (!marker) {
        QMessageBox::warning(this, tr("Edição de marcador"), tr("Nenhum marcador selecionado no painel lateral."));
        return;
    }
    // A top the well already has is moved by dragging it, never by a click elsewhere.
    double current = 0;
    // Picked as measured, the depth is the logs': it is set in the datum they are measured from.
    const PdmMeasuredDepth at = measuredDepthDatum(well, styles->indexWorkDatum(), styles->indexWorkUnit());
    // A true result means that the marker already has a depth in this well; the depth itself is
    // not used.
    if (m_markerManager->wellDepth(marker->key(), well, &current, styles->indexWorkUnit(), at.datum))
        return;
    // The converted depth and at.datum come from the same object and must be passed together, as
    // the number only has meaning in that datum. Going through the undo manager makes the new top
    // a step that can be undone.
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::setWellDepth(
        m_markerManager, marker->key(), well, at.toSet(depth), styles->indexWorkUnit(), at.datum, nullptr, this));
}

// Decides between grabbing and placing: a top within tolerance is remembered for topReleased, and
// otherwise the press counts as a click that may place the selected marker.
void DisplayViewerWellWidget::topPressed(double depth, double tolerance, SgPlotArea *area)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::topPressed");
    m_grabbedMarker.clear();
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    const PdmSharedWell well = m_display ? m_display->well() : PdmSharedWell();
    if (!styles || !well || !area || !m_markerPanel || !m_markerManager)
        return;
    // The nearest top within the tolerance; the panel's own marker first when it is as near.
    const PdmSharedMarker selected = m_markerPanel->selectedMarker();
    QString nearest;
    // Infinity lets the first top within tolerance win whatever its distance.
    double best = std::numeric_limits<double>::infinity();
    const PdmMeasuredDepth measured = measuredDepthDatum(well, styles->indexWorkDatum(), styles->indexWorkUnit());
    for (const PdmSharedMarker &marker : m_markerManager->markersInWell(well)) {
        double at = 0;
        if (!marker || !m_markerManager->wellDepth(marker->key(), well, &at, styles->indexWorkUnit(), measured.datum))
            continue;
        // The stored depth is first turned into the one shown, as the pressed depth is read from
        // the display; comparing them unconverted would mix two datums.
        const double distance = std::fabs(measured.shown(at) - depth);
        if (distance > tolerance)
            continue;
        const bool isSelected = selected && selected->key() == marker->key();
        // With a press at 1000 and tops at 999 and 1001, both are 1 away and the one selected in
        // the panel wins, in whichever order they come. With a press at 999.5 the top at 999 is
        // nearer and wins even if the other is selected.
        if (distance < best || (isSelected && distance <= best)) {
            best = distance;
            nearest = marker->key();
        }
    }
    if (!nearest.isEmpty()) {
        m_grabbedMarker = nearest;
        return;
    }
    topClicked(depth, area);
}

// Ends what topPressed began. Only a real drag writes a depth, so a plain click on a top leaves it
// where it was.
void DisplayViewerWellWidget::topReleased(double depth, bool dragged, SgPlotArea *)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::topReleased");
    // The key is copied and the member cleared before the checks, so no early return can leave a
    // top held for the next release.
    const QString key = m_grabbedMarker;
    m_grabbedMarker.clear();
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    const PdmSharedWell well = m_display ? m_display->well() : PdmSharedWell();
    // Only the key was kept since the press, so the marker is looked up again: it may have been
    // deleted in between.
    if (key.isEmpty() || !dragged || !styles || !well || !m_markerManager || !m_markerManager->object(key))
        return;
    const PdmMeasuredDepth at = measuredDepthDatum(well, styles->indexWorkDatum(), styles->indexWorkUnit());
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::setWellDepth(
        m_markerManager, key, well, at.toSet(depth), styles->indexWorkUnit(), at.datum, nullptr, this));
}

QWidget *DisplayViewerWellWidget::templateViewerWidget()
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::templateViewerWidget");
    return this;
}

// Writes nothing and returns false without a display. The caller's groups pass through
// chosenGroups together with the groups that a well display offers.
bool DisplayViewerWellWidget::saveTemplate(const QString &name, const QString &path, const QString &description,
                                           const QString &thumbnailTag, const QSet<QString> &groups)
{
    CALL_STACK_SCOPE("DisplayViewerWellWidget::saveTemplate");
    if (!m_display)
        return false;
    return m_display->saveTemplate(name, path, description, thumbnailTag,
                                   PdmvTemplateWriter::chosenGroups(PdmvWellDisplay::displayGroups(), groups));
}
