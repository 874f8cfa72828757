/*
 * Shows the curves of one group as a plot on a canvas and keeps that plot tied to the well and
 * project that hold the group. The base widget builds the display first, then the task
 * connections, the actions, the removal signals and the saved state, since the later steps work on
 * the display. When the group or its well is removed, the widget drops the display and stays as an
 * empty, disabled view. The shared variant adds links between the task managers of several plots,
 * so that choosing a tool in one selects it in the others.
 */
#include "displayViewerModelingPlotWidget.h"
#include "displayViewerModelingCommon.h"

#include "callStack.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvDisplayConfigAction.h"
#include "pdmvGraphic.h"
#include "pdmvPlotDisplay.h"
#include "pdmvTaskManagerBase.h"
#include "sgGraphic.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

DisplayViewerModelingPlotWidget::DisplayViewerModelingPlotWidget(const PdmSharedProject &project,
                                                                 PdmDataManager *dataManager, const QString &title,
                                                                 const QString &modelName,
                                                                 const PdmSharedCurveGroup &group,
                                                                 const QStringList &curveNames,
                                                                 const QVariantMap &state, QWidget *parent,
                                                                 Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags),
      m_project(project),
      m_dataManager(dataManager),
      m_title(title),
      m_modelName(modelName),
      m_group(group),
      m_curveNames(curveNames)
{
    CALL_STACK_SCOPE("DisplayViewerModelingPlotWidget::DisplayViewerModelingPlotWidget");
    m_canvas = new PdmvCanvas(this);
    m_graphic = std::make_unique<PdmvGraphic>(m_canvas);
    showDrawLimitsOf(m_graphic.get());
    // Ignored makes layouts disregard the size hint, so the plot takes whatever space is given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_canvas);
    // Without a model name or a display the widget stays blank: the constructor stops before the
    // toolbar, actions, removal signals and title are set up. Code using the widget must therefore
    // expect a null display.
    if (m_modelName.isEmpty() || !createDisplay()) {
        m_display.reset();
        m_canvas->setGraphic(nullptr);
        return;
    }
    installTasks();
    menu()->setObjectName(QStringLiteral("plotDisplayMenu"));
    setToolBar(new QToolBar(tr("Visualizador gráfico de modelagem"), this));
    toolBar()->setObjectName(QStringLiteral("plotDisplayToolBar"));
    addViewerActions();
    followModel();
    readState(state, QString());
    refreshTitle();
}

DisplayViewerModelingPlotWidget::~DisplayViewerModelingPlotWidget()
{
    // Dropped here, before the member destructors run, so m_graphic, which created the display, is
    // still alive.
    m_display.reset();
}

bool DisplayViewerModelingPlotWidget::createDisplay()
{
    CALL_STACK_SCOPE("DisplayViewerModelingPlotWidget::createDisplay");
    // Refuses to build a second display over an existing one; that case returns false without a
    // message.
    if (!m_graphic || m_display)
        return false;
    QString error;
    PdmvPlotDisplay *made = m_graphic->createPlotDisplay(m_group, m_curveNames, m_title, m_dataManager, &error);
    if (!made) {
        dvModelingShowCritical(tr("Erro carregando display..."), error);
        return false;
    }
    m_display.reset(made);
    connect(made, &PdmvPlotDisplay::displayChanged, this, &DisplayViewerWidget::displayChanged);
    return true;
}

void DisplayViewerModelingPlotWidget::installTasks()
{
    SgGraphic *graphic = m_graphic->graphic();
    // The cast gives null for a missing graphic, a missing manager or a manager of another type.
    // The plot then works without zoom and position tracking.
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(graphic ? graphic->taskManager() : nullptr);
    if (!tasks)
        return;
    // A zoom marks the saved state as changed.
    connect(tasks, &PdmvTaskManagerBase::zoomAction, this, &DisplayViewerWidget::displayChanged);
    // Runs within the base constructor, before a shared plot links itself to its peers, so this
    // initial mode is not passed on to them.
    tasks->setInteraction(1);
    connect(tasks, &PdmvTaskManagerBase::zoomAction, m_display.data(), &PdmvPlotDisplay::axeLimitsChanged);
    connect(tasks, &PdmvTaskManagerBase::positionChanged, this, &DisplayViewerWidget::setCurrentPositionProperty);
}

void DisplayViewerModelingPlotWidget::addViewerActions()
{
    m_tools = new PdmvDefaultActionsController(m_graphic.get(), this);
    // A null entry in the action list marks the place of a separator.
    for (QAction *action : dvModelingChartActions(m_tools, m_display.data())) {
        if (action)
            addViewerAction(action);
        else
            addViewerSeparator();
    }
}

void DisplayViewerModelingPlotWidget::followModel()
{
    // A group inside a well is watched through that well, and the well through the project. A
    // group without a well is watched through the project directly.
    const PdmSharedWell well = m_group ? m_group->well() : PdmSharedWell();
    if (well) {
        connect(well.data(), &PdmWell::curveGroupRemoved, this, &DisplayViewerModelingPlotWidget::groupRemovedFromWell);
        if (m_project)
            connect(m_project.data(), &PdmProject::wellRemoved, this,
                    &DisplayViewerModelingPlotWidget::wellRemovedFromProject);
    } else if (m_project) {
        connect(m_project.data(), &PdmProject::curveGroupRemoved, this,
                &DisplayViewerModelingPlotWidget::groupRemovedFromProject);
    }
}

void DisplayViewerModelingPlotWidget::refreshTitle()
{
    const PdmSharedWell well = m_group ? m_group->well() : PdmSharedWell();
    setClassNameProperty(QStringLiteral("DisplayViewerModelingPlotWidget"));
    setSoloProperty(m_modelName);
    setSharedProperty(m_modelName);
    // Both values go into one arg() call, so a "%2" inside a well name is not taken for a
    // placeholder. Well "A" and model "M" give "Idade. Poço: A. Modelo: M".
    setTipProperty(tr("Idade. Poço: %1. Modelo: %2").arg(well ? well->name() : QString(), m_modelName));
    emit updateDisplayName(this);
}

void DisplayViewerModelingPlotWidget::groupRemovedFromWell(const PdmCurveGroupHandle &group)
{
    // The signal also arrives for other groups, so ids are compared. Once reset() has cleared
    // m_group, later removals no longer match.
    if (m_group && m_group->id() == group.id())
        reset();
    refreshTitle();
}

void DisplayViewerModelingPlotWidget::groupRemovedFromProject(const PdmCurveGroupHandle &group)
{
    groupRemovedFromWell(group);
}

void DisplayViewerModelingPlotWidget::wellRemovedFromProject(const PdmWellHandle &well)
{
    // Holding the well in a local pointer keeps it valid while reset() lets go of the group.
    const PdmSharedWell own = m_group ? m_group->well() : PdmSharedWell();
    if (own && own->id() == well.id())
        reset();
    refreshTitle();
}

// Empties the widget but keeps it alive, along with its graphic and tools. The null display is
// what tells the other methods to stop: state is neither saved nor restored, and a shared plot no
// longer reports a task manager. Callers refresh the title afterwards, which then shows empty
// names.
void DisplayViewerModelingPlotWidget::reset()
{
    m_modelName.clear();
    m_group.reset();
    m_display.reset();
    m_canvas->setGraphic(nullptr);
    if (toolBar())
        toolBar()->setEnabled(false);
    menu()->setEnabled(false);
}

void DisplayViewerModelingPlotWidget::writeState(QVariantMap &state, const QString &prefix) const
{
    // With no display the map is left untouched, without any keys for this plot.
    if (m_display)
        m_display->saveState(state, prefix);
}

void DisplayViewerModelingPlotWidget::readState(const QVariantMap &state, const QString &prefix)
{
    // An empty map means nothing was saved, so the display keeps its initial settings.
    if (m_display && !state.isEmpty())
        m_display->restoreState(state, prefix);
}

// Passes an empty state to the base, so a shared plot starts without restored settings.
DisplayViewerModelingSharedPlotWidget::DisplayViewerModelingSharedPlotWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, const QString &title, const QString &modelName,
    const PdmSharedCurveGroup &group, const QStringList &curveNames,
    const QList<DisplayViewerModelingSharedPlotWidget *> &peers, QWidget *parent)
    : DisplayViewerModelingPlotWidget(project, dataManager, title, modelName, group, curveNames, QVariantMap(),
                                      parent)
{
    CALL_STACK_SCOPE("DisplayViewerModelingSharedPlotWidget::DisplayViewerModelingSharedPlotWidget");
    // The base constructor may have left no display; such a plot joins no peers.
    PdmvTaskManagerBase *own = display() ? taskManager() : nullptr;
    if (!own)
        return;
    for (DisplayViewerModelingSharedPlotWidget *peer : peers) {
        PdmvTaskManagerBase *other = peer ? peer->taskManager() : nullptr;
        if (!other)
            continue;
        // Links each pair both ways: a mode change here reaches the peer, and one there reaches
        // this plot. A third plot given two usable peers makes four connections.
        connect(own, &PdmvTaskManagerBase::interactionChanged, peer, &DisplayViewerModelingSharedPlotWidget::syncActions);
        connect(other, &PdmvTaskManagerBase::interactionChanged, this,
                &DisplayViewerModelingSharedPlotWidget::syncActions);
        m_peers.append(other);
    }
}

DisplayViewerModelingSharedPlotWidget::~DisplayViewerModelingSharedPlotWidget() = default;

PdmvTaskManagerBase *DisplayViewerModelingSharedPlotWidget::taskManager() const
{
    SgGraphic *sg = graphic() ? graphic()->graphic() : nullptr;
    // Tests the display first because the graphic outlives reset(); an emptied plot must not offer
    // its manager to new peers.
    return display() ? dynamic_cast<PdmvTaskManagerBase *>(sg ? sg->taskManager() : nullptr) : nullptr;
}

// Switches the incoming links only; changes made here still go out to the peers. Calls with true
// must follow one with false, because a repeated connect() would run syncActions() twice per
// signal.
void DisplayViewerModelingSharedPlotWidget::connectPeers(bool on)
{
    for (const QPointer<PdmvTaskManagerBase> &peer : std::as_const(m_peers)) {
        // QPointer turns null when a peer's task manager is destroyed, so closed plots are
        // skipped.
        if (!peer)
            continue;
        if (on)
            connect(peer.data(), &PdmvTaskManagerBase::interactionChanged, this,
                    &DisplayViewerModelingSharedPlotWidget::syncActions);
        else
            disconnect(peer.data(), &PdmvTaskManagerBase::interactionChanged, this,
                       &DisplayViewerModelingSharedPlotWidget::syncActions);
    }
}

void DisplayViewerModelingSharedPlotWidget::syncActions(int mode)
{
    // The change made here must not come back from the peers.
    connectPeers(false);
    // The display is checked before the tools, as the controller remains after reset().
    if (PdmvDefaultActionsController *controller = display() ? tools() : nullptr) {
        // Turns the peer's mode number into the matching tool call; mode 4, for example, calls
        // toolsZoomHor(). Any other number leaves the current tool as it is.
        switch (mode) {
        case 1:
            controller->toolsTip();
            break;
        case 2:
            controller->toolsLocator();
            break;
        case 3:
            controller->toolsZoomIn();
            break;
        case 4:
            controller->toolsZoomHor();
            break;
        case 5:
            controller->toolsZoomVer();
            break;
        default:
            break;
        }
    }
    // Must be reached on every path, even without a display or a known mode; an early return above
    // would leave this plot deaf to its peers.
    connectPeers(true);
}
