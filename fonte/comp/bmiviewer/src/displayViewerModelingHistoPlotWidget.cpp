/*
 * Hosts a geohistory chart for one model, built from a layer group and a geohistory group, with a
 * control panel beside it in a splitter. The constructor goes in a fixed order: chart, layout with
 * the panel, tasks, saved state, then toolbar actions, because each step uses what the one before
 * it made. Changes in either group are gathered into one queued rebuild. When a group is removed
 * or a lithology in use disappears, reset empties the viewer but leaves the widget itself in
 * place.
 */
#include "displayViewerModelingHistoPlotWidget.h"
#include "displayViewerModelingCommon.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmvCanvas.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvDisplayConfigAction.h"
#include "pdmvGraphic.h"
#include "pdmvHistoControlWidget.h"
#include "pdmvHistoDisplay.h"
#include "pdmvTaskManagerBase.h"
#include "sgGraphic.h"

#include <QAction>
#include <QIcon>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

DisplayViewerModelingHistoPlotWidget::DisplayViewerModelingHistoPlotWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, LithologyManagerBase *lithologyManager,
    const QString &modelName, const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistoryGroup,
    const QVariantMap &state, QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerWidget(parent, flags),
      m_project(project),
      m_dataManager(dataManager),
      m_lithologyManager(lithologyManager),
      m_modelName(modelName),
      m_layerGroup(layerGroup),
      m_geohistoryGroup(geohistoryGroup)
{
    CALL_STACK_SCOPE("DisplayViewerModelingHistoPlotWidget::DisplayViewerModelingHistoPlotWidget");
    m_canvas = new PdmvCanvas(this);
    m_graphic = std::make_unique<PdmvGraphic>(m_canvas);
    showDrawLimitsOf(m_graphic.get());
    // Connected even if no chart gets made; the slot tests for the chart itself.
    if (m_lithologyManager)
        connect(m_lithologyManager.data(), &LithologyManagerBase::patternsUpdated, this,
                &DisplayViewerModelingHistoPlotWidget::lithologiesRemovedFromProject);
    // Without a chart there is no panel, toolbar or action. The methods that can still be called
    // test m_display for that reason.
    if (m_modelName.isEmpty() || !createDisplay()) {
        m_display.reset();
        m_canvas->setGraphic(nullptr);
        return;
    }
    makeLayout();
    installTasks();
    if (!state.isEmpty()) {
        m_display->restoreState(state);
        // The panel was filled in makeLayout from the chart's first settings, so it has to be read
        // again after the restore.
        updateControlWidget();
    }
    menu()->setObjectName(QStringLiteral("histoPlotDisplayMenu"));
    setToolBar(new QToolBar(tr("Visualizador de geohistória"), this));
    toolBar()->setObjectName(QStringLiteral("histoPlotDisplayToolBar"));
    addViewerActions();
    refreshTitle();
    if (m_project)
        connect(m_project.data(), &PdmProject::curveGroupRemoved, this,
                &DisplayViewerModelingHistoPlotWidget::groupRemovedFromProject);
    // Four signals from each of the two groups lead to the same slot, which merges them. A missing
    // group is skipped.
    for (const PdmSharedCurveGroup &group : {m_layerGroup, m_geohistoryGroup}) {
        if (!group)
            continue;
        connect(group.data(), &PdmCurveGroup::indexDataChanged, this, &DisplayViewerModelingHistoPlotWidget::modelDataChanged);
        connect(group.data(), &PdmCurveGroup::curveDataChanged, this, &DisplayViewerModelingHistoPlotWidget::modelDataChanged);
        connect(group.data(), &PdmCurveGroup::curveAdded, this, &DisplayViewerModelingHistoPlotWidget::modelDataChanged);
        connect(group.data(), &PdmCurveGroup::curveRemoved, this, &DisplayViewerModelingHistoPlotWidget::modelDataChanged);
    }
}

// Merges a burst of changes: five signals in a row queue one call, so the chart is rebuilt once
// when control is back in the event loop.
void DisplayViewerModelingHistoPlotWidget::modelDataChanged()
{
    m_changedSinceRebuild = true;
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild so that a change arriving during it can queue another. If
            // the chart has rebuilt itself in the meantime, graphUpdated has cleared the other
            // flag and nothing is left to do; after reset the groups are null and nothing is done
            // either.
            m_rebuildPending = false;
            if (m_changedSinceRebuild && m_display && m_layerGroup && m_geohistoryGroup)
                m_display->rebuildAll();
        },
        Qt::QueuedConnection);
}

DisplayViewerModelingHistoPlotWidget::~DisplayViewerModelingHistoPlotWidget()
{
    // The panel reads the chart: it goes first, then the chart, then its host.
    delete m_panel;
    m_display.reset();
}

bool DisplayViewerModelingHistoPlotWidget::createDisplay()
{
    CALL_STACK_SCOPE("DisplayViewerModelingHistoPlotWidget::createDisplay");
    // Only one chart is made per widget; a second call is refused.
    if (!m_graphic || m_display)
        return false;
    QString error;
    PdmvHistoDisplay *made = m_graphic->createHistoDisplay(m_modelName, m_layerGroup, m_geohistoryGroup,
                                                           m_lithologyManager.data(), &error);
    if (!made) {
        dvModelingShowCritical(tr("Erro carregando display..."), error);
        return false;
    }
    m_display.reset(made);
    connect(made, &PdmvHistoDisplay::displayChanged, this, &DisplayViewerWidget::displayChanged);
    connect(made, &PdmvHistoDisplay::graphUpdated, this, &DisplayViewerModelingHistoPlotWidget::updateControlWidget);
    // Only a rebuild tells it: the chart read the tables as they are now.
    connect(made, &PdmvHistoDisplay::graphUpdated, this, [this] { m_changedSinceRebuild = false; });
    return true;
}

// Needs m_display, since the panel is built on the chart. It must also run before
// addViewerActions, which takes the panel as parent and looks up actions on it.
void DisplayViewerModelingHistoPlotWidget::makeLayout()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_panel = new PdmvHistoControlWidget(m_display->verticalReference(), m_display.data(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    m_splitter->addWidget(m_canvas);
    m_splitter->addWidget(m_panel);
    // The signal is passed on through the chart, whose own displayChanged is tied to this
    // widget's, so a change in the panel reaches the outside the same way as one in the chart.
    connect(m_panel, &PdmvHistoControlWidget::displayChanged, m_display.data(), &PdmvHistoDisplay::displayChanged);
    connect(m_panel, &PdmvHistoControlWidget::verticalReferenceChanged, m_display.data(),
            &PdmvHistoDisplay::setVerticalReference);
    m_panel->hide();
    m_splitter->setChildrenCollapsible(false);
    // Extra width goes to the canvas; the panel keeps its own when the window grows.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setSizes({400, 200});
}

void DisplayViewerModelingHistoPlotWidget::installTasks()
{
    SgGraphic *graphic = m_graphic->graphic();
    // A graphic without a task manager of this type leaves the chart usable, only without these
    // links.
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(graphic ? graphic->taskManager() : nullptr);
    if (!tasks)
        return;
    connect(tasks, &PdmvTaskManagerBase::zoomAction, m_display.data(), &PdmvHistoDisplay::zoomScaleChanged);
    connect(tasks, &PdmvTaskManagerBase::zoomAction, m_display.data(), &PdmvHistoDisplay::axeLimitsChanged);
    connect(tasks, &PdmvTaskManagerBase::positionChanged, this, &DisplayViewerWidget::setCurrentPositionProperty);
    tasks->setInteraction(1);
}

void DisplayViewerModelingHistoPlotWidget::addViewerActions()
{
    m_tools = new PdmvDefaultActionsController(m_graphic.get(), this);
    // A null entry in the list stands for a separator.
    for (QAction *action : dvModelingChartActions(m_tools, m_display.data())) {
        if (action)
            addViewerAction(action);
        else
            addViewerSeparator();
    }
    // The action is a child of the panel and is deleted with it, which also takes it off the
    // toolbar and menu. It starts unchecked to match the panel that makeLayout has hidden.
    m_panelAction = new QAction(QIcon(QStringLiteral(":/Pdmv/histo/images/histoShowDock.png")), tr("Configuração"),
                                m_panel);
    m_panelAction->setCheckable(true);
    m_panelAction->setChecked(false);
    connect(m_panelAction, &QAction::toggled, m_panel, &QWidget::setVisible);
    addViewerAction(m_panelAction);
    for (const char *name : {"fillAct", "isobandsConfigAct", "isolinesConfigAct"})
        if (QAction *action = m_panel->action(name))
            addViewerAction(action);
}

void DisplayViewerModelingHistoPlotWidget::refreshTitle()
{
    setClassNameProperty(QStringLiteral("DisplayViewerModelingHistoPlotWidget"));
    setSoloProperty(m_modelName);
    setSharedProperty(m_modelName);
    setTipProperty(tr("Geohistória. Modelo: %1").arg(m_modelName));
    emit updateDisplayName(this);
}

void DisplayViewerModelingHistoPlotWidget::updateControlWidget()
{
    // Also called through graphUpdated, so both are tested: reset removes the panel before the
    // chart.
    if (m_panel && m_display)
        m_panel->setData(m_display->verticalReference(), m_display.data());
}

void DisplayViewerModelingHistoPlotWidget::lithologiesRemovedFromProject()
{
    CALL_STACK_SCOPE("DisplayViewerModelingHistoPlotWidget::lithologiesRemovedFromProject");
    if (!m_display || !m_layerGroup || !m_lithologyManager)
        return;
    const auto litho = pdmCast<PdmNumericCurve>(m_layerGroup->curve(QStringLiteral("Litho")));
    if (!litho)
        return;
    const QMap<int, Lithology> &catalogue = m_lithologyManager->lithologyMap();
    // The comparison is made on the code, so an integral absent value is skipped.
    const int absent = int(std::trunc(litho->naValue()));
    for (qsizetype i = 0; i < litho->size(); ++i) {
        // Codes are cut to whole numbers, so 12.7 is looked up as 12. One code missing from the
        // catalogue is enough to empty the viewer, and the loop must end there because reset drops
        // the group.
        const int code = int(std::trunc(litho->value(i)));
        if (code != absent && !catalogue.contains(code)) {
            reset();
            return;
        }
    }
}

void DisplayViewerModelingHistoPlotWidget::groupRemovedFromProject(const PdmCurveGroupHandle &group)
{
    const PdmId id = group.id();
    // Groups are compared by id, and losing either one is enough, as the chart needs both.
    if ((m_layerGroup && m_layerGroup->id() == id) || (m_geohistoryGroup && m_geohistoryGroup->id() == id))
        reset();
}

// Ends the viewer's link to its model for good. The groups are dropped first, so a rebuild still
// waiting in the event queue finds them null and does nothing.
void DisplayViewerModelingHistoPlotWidget::reset()
{
    CALL_STACK_SCOPE("DisplayViewerModelingHistoPlotWidget::reset");
    m_modelName.clear();
    m_layerGroup.reset();
    m_geohistoryGroup.reset();
    // The panel and its actions read the chart: they go before it.
    delete m_panel;
    // Set to null because the destructor deletes the panel again and updateControlWidget tests it.
    // The action was the panel's child, so its pointer is no longer valid either.
    m_panel = nullptr;
    m_panelAction = nullptr;
    m_display.reset();
    m_canvas->setGraphic(nullptr);
    if (toolBar())
        toolBar()->setEnabled(false);
    menu()->setEnabled(false);
    // Runs after the name has been cleared, so the titles lose the model name too.
    refreshTitle();
}

void DisplayViewerModelingHistoPlotWidget::writeState(QVariantMap &state) const
{
    // A viewer without a chart leaves the map untouched.
    if (m_display)
        m_display->saveState(state);
}
