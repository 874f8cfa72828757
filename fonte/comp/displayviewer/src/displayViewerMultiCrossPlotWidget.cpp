/*
 * Hosts a multi crossplot in a viewer window and links its display to the toolbar, side panel,
 * dialogs and status texts. The constructor builds canvas, graphic and display, loads the curves
 * or a saved state, and only then connects the signals. From there on most user actions just call
 * the display, whose signals come back to refresh name and status and to report displayChanged. If
 * the display cannot be created, m_display stays null and the methods that use it do nothing or
 * return empty results. Teardown runs in the reverse order: panel, display, graphic.
 */
#include "displayViewerMultiCrossPlotWidget.h"

#include "displayViewerCreateLayerDlg.h"
#include "displayViewerMultiCrossPlotPanelWidget.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "markerCatalogueWidgets.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleSemantic.h"
#include "pdmfmImageManager.h"
#include "pdmvCanvas.h"
#include "pdmvDatumComboButton.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvDisplayConfigAction.h"
#include "pdmvGraphic.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplayConfigDlg.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvMultiCrossPlotSelectionManager.h"
#include "pdmvMultiCrossPlotTemplateDlg.h"
#include "pdmvTaskManagerBase.h"
#include "pdmWorkObject.h"
#include "pdmxuLabelTemplates.h"
#include "sgGraphic.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMessageBox>
#include <QSet>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {
// One dialog callable is shared by all widgets of this class. It starts empty, in which case
// createLayer opens its built-in dialog.
DisplayViewerMultiCrossPlotWidget::LayerDialog &dvCrossPlotLayerDialog()
{
    static DisplayViewerMultiCrossPlotWidget::LayerDialog dialog;
    return dialog;
}

void dvCrossPlotWarn(QWidget *parent, const QStringList &messages)
{
    if (!messages.isEmpty())
        QMessageBox::warning(parent, DisplayViewerMultiCrossPlotWidget::tr("Aviso"), messages.join(QStringLiteral("\n\n")));
}
} // namespace

DisplayViewerMultiCrossPlotWidget::DisplayViewerMultiCrossPlotWidget(
    int crossPlotType, const QList<PdmSharedConstWorkCurve> &curves, const QVariantMap &state,
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmLayerManager *layerManager,
    LithologyManager *lithologyManager, PdmfmImageManager *imageManager, QWidget *parent)
    : DisplayViewerWidget(parent), m_project(project), m_dataManager(dataManager), m_layerManager(layerManager),
      m_lithologyManager(lithologyManager), m_imageManager(imageManager)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::DisplayViewerMultiCrossPlotWidget");
    // The timer is created before the display because buildDisplay configures it, and because the
    // destructor and leaveEventSlot use it without a check, even when no display could be built.
    m_hintTimer = new QTimer(this);
    setClassNameProperty(QStringLiteral("DisplayViewerMultiCrossPlotWidget"));
    // The style page chooses layer types in the catalogue's type dialog.
    PdmvMultiCrossPlotStyleWidget::setTypeChooser(
        [](QWidget *parent, PdmLayerManager *layers, const QSet<QString> &initial, QSet<QString> *chosen) {
            // The lambda captures nothing, so it does not depend on the lifetime of the widget
            // that installed it. A null output set counts as no choice.
            return chosen && MarkerCatalogueWidgets::selectMarkerTypes(parent, layers, initial, *chosen);
        });
    buildDisplay(crossPlotType, curves, state);
    // This also runs when buildDisplay failed; the window is then titled with the plain
    // "Crossplot" text.
    updateWidgetName();
}

DisplayViewerMultiCrossPlotWidget::~DisplayViewerMultiCrossPlotWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::~DisplayViewerMultiCrossPlotWidget");
    m_hintTimer->stop();
    // Signals sent while the parts are being destroyed must not reach slots of a half-destroyed
    // widget, so the task manager and the display are disconnected before their owners go.
    if (m_taskManager)
        disconnect(m_taskManager, nullptr, this, nullptr);
    // The panel observes the display, and the display lives in the graphic's Lua state.
    delete m_sidePanel;
    m_sidePanel = nullptr;
    if (m_display)
        disconnect(m_display, nullptr, this, nullptr);
    delete m_display;
    m_display = nullptr;
    delete m_graphic;
    m_graphic = nullptr;
}

void DisplayViewerMultiCrossPlotWidget::setLayerDialog(const LayerDialog &dialog)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::setLayerDialog");
    dvCrossPlotLayerDialog() = dialog;
}

// Returns false after showing the error and deleting graphic and canvas, leaving both pointers and
// m_display null. Splitter, toolbar and actions are then not created, so code that uses them has
// to test m_display first.
bool DisplayViewerMultiCrossPlotWidget::buildDisplay(int crossPlotType, const QList<PdmSharedConstWorkCurve> &curves,
                                                     const QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::buildDisplay");
    m_canvas = new PdmvCanvas(this);
    m_graphic = new PdmvGraphic(m_canvas);
    showDrawLimitsOf(m_graphic);
    QString error;
    m_display = m_graphic->createMultiCrossPlotDisplay(crossPlotType, m_dataManager, m_layerManager,
                                                       m_lithologyManager, m_project, &error);
    if (!m_display) {
        QMessageBox::critical(this, tr("Erro carregando display..."), error);
        delete m_graphic;
        m_graphic = nullptr;
        delete m_canvas;
        m_canvas = nullptr;
        return false;
    }
    // The project's pictures as backgrounds, restored ones included.
    m_display->setImageManager(m_imageManager);
    // A saved state is restored from the model curves behind the given work curves, with empty
    // entries skipped. Without a state each work curve is added as given, and the display's
    // messages are shown in a single warning. Both happen before the connections below, so the
    // initial load does not count as a change of the display.
    if (!state.isEmpty()) {
        QList<PdmSharedObject> objects;
        for (const PdmSharedConstWorkCurve &curve : curves)
            if (curve && curve->curve())
                objects << curve->curve();
        m_display->restoreState(objects, state);
    } else {
        QStringList messages;
        m_display->addCurves(curves, &messages, true);
        dvCrossPlotWarn(this, messages);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(m_splitter);
    m_splitter->addWidget(m_canvas);
    m_canvas->applyPaletteColors(QPalette::Active, false);
    SgGraphic *graphic = m_graphic->graphic();
    // The cast yields null when the graphic has no task manager or one of another type. The
    // crossplot then still works, but without hints, cursor position and zoom notifications from
    // it.
    m_taskManager = graphic ? dynamic_cast<PdmvTaskManagerBase *>(graphic->taskManager()) : nullptr;
    createActions();
    // Each interaction change restarts the 200 ms single shot, so a burst gives one hint update.
    // Changes at 0, 50 and 120 ms lead to a single call of enterEventSlot at about 320 ms.
    m_hintTimer->setSingleShot(true);
    m_hintTimer->setInterval(200);
    connect(m_hintTimer, &QTimer::timeout, this, &DisplayViewerMultiCrossPlotWidget::enterEventSlot);
    PdmvMultiCrossPlotDisplay *display = m_display;
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcAdded, this, &DisplayViewerMultiCrossPlotWidget::updateWidgetName);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcRemoved, this,
            &DisplayViewerMultiCrossPlotWidget::updateWidgetName);
    // The items' names follow their curves' sides.
    connect(display, &PdmvMultiCrossPlotDisplay::axesSwapped, this, &DisplayViewerMultiCrossPlotWidget::updateWidgetName);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcReplacedCurves, this,
            &DisplayViewerMultiCrossPlotWidget::updateWidgetName);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcReplacedCurves, this,
            &DisplayViewerMultiCrossPlotWidget::updateWidgetStatus);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcReplacedCurves, this, &DisplayViewerWidget::displayChanged);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcAdded, this,
            &DisplayViewerMultiCrossPlotWidget::updateWidgetStatus);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcRemoved, this,
            &DisplayViewerMultiCrossPlotWidget::updateWidgetStatus);
    connect(display, &PdmvMultiCrossPlotDisplay::seriesStyleConfigChanged, this,
            &DisplayViewerMultiCrossPlotWidget::updateWidgetStatus);
    // A braced list in a range-for needs elements of one type, so a signal can join this loop only
    // if its signature matches the others; otherwise it needs its own connect call.
    for (auto signal : {&PdmvMultiCrossPlotDisplay::seriesStyleConfigChanged, &PdmvMultiCrossPlotDisplay::dataSrcRemoved, &PdmvMultiCrossPlotDisplay::axesWorkUnitChanged,
                        &PdmvMultiCrossPlotDisplay::axesSwapped, &PdmvMultiCrossPlotDisplay::templateApplied,
                        &PdmvMultiCrossPlotDisplay::templateRemoved})
        connect(display, signal, this, &DisplayViewerWidget::displayChanged);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcAdded, this, &DisplayViewerWidget::displayChanged);
    connect(display, &PdmvMultiCrossPlotDisplay::backgroundImageAdded, this, &DisplayViewerWidget::displayChanged);
    connect(display, &PdmvMultiCrossPlotDisplay::backgroundImageRemoved, this, &DisplayViewerWidget::displayChanged);
    if (m_taskManager) {
        connect(m_taskManager, &PdmvTaskManagerBase::interactionChanged, m_hintTimer, qOverload<>(&QTimer::start));
        connect(m_taskManager, &PdmvTaskManagerBase::zoomAction, this, &DisplayViewerWidget::displayChanged);
        connect(m_taskManager, &PdmvTaskManagerBase::positionChanged, this,
                &DisplayViewerMultiCrossPlotWidget::setCurrentPositionProperty);
    }
    if (PdmvMultiCrossPlotSelectionManager *selection = display->selectionManager())
        connect(selection, &PdmvMultiCrossPlotSelectionManager::dataSelected, this,
                &DisplayViewerMultiCrossPlotWidget::selectionDoneSlot);
    connect(display, &PdmvMultiCrossPlotDisplay::zoomDone, this, &DisplayViewerMultiCrossPlotWidget::zoomDoneSlot,
            Qt::UniqueConnection);
    return true;
}

// The action is also recorded in m_ownActions, where viewerAction finds it by its text. That text
// is the translated one, so a lookup has to use the same translation, and two own actions with
// equal texts would hide the second.
QAction *DisplayViewerMultiCrossPlotWidget::addOwnAction(const QString &text, const QString &icon, QObject *parent,
                                                         bool checkable,
                                                         void (DisplayViewerMultiCrossPlotWidget::*slot)())
{
    auto *action = new QAction(QIcon(icon), text, parent);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, slot);
    addViewerAction(action);
    m_ownActions << action;
    return action;
}

// Needs a valid m_display, and m_taskManager already looked up, since both are used here;
// buildDisplay calls it after setting them.
void DisplayViewerMultiCrossPlotWidget::createActions()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::createActions");
    auto *bar = new QToolBar(tr("Crossplot"));
    bar->setObjectName(QStringLiteral("multiCrossPlotToolBar"));
    setToolBar(bar);
    // The toolkit's navigation tools (tip, zoom, pan, full extent, history, snapshot).
    m_actions = new PdmvDefaultActionsController(m_graphic, this);
    m_actions->setTaskManager(m_taskManager);
    m_actions->createMainActions(QList<int>{3, 4, 5, 6}, false, true);
    const QMap<int, QAction *> navigation = m_actions->mainActions();
    // value() returns null for an id the controller did not create, so such a tool is simply left
    // out. The order of this list is the order in which the actions are added.
    for (int id : {1, 3, 7, 9, 10, 11, 37})
        if (QAction *action = navigation.value(id))
            addViewerAction(action);
    addViewerSeparator();
    // The selection tools: closed polygon, rectangles, and clearing the selections.
    m_actions->createExtraActions(QList<int>{16, 25, 38});
    const QMap<int, QAction *> selection = m_actions->extraActions();
    for (int id : {16, 25}) {
        if (QAction *action = selection.value(id)) {
            // The selection tools join the controller's own action group, so they are managed
            // together with the actions it already holds.
            m_actions->actionGroup()->addAction(action);
            addViewerAction(action);
        }
    }
    if (QAction *clear = selection.value(38)) {
        // Display and selection manager are looked up at the time of the click, not captured when
        // the action is made.
        connect(clear, &QAction::triggered, this, [this]() {
            if (m_display && m_display->selectionManager())
                m_display->selectionManager()->clearSelection();
        });
        addViewerAction(clear);
    }
    addViewerSeparator();
    addViewerAction(createDisplayConfigAction(this, SLOT(openDisplayConfigDlg())));
    addOwnAction(tr("Definir dados exibidos"),
                 QStringLiteral(":/MultiCrossPlot/displayViewer_icons/displayViewerSelectCurvesForAxes.png"), bar, true,
                 &DisplayViewerMultiCrossPlotWidget::showSidePanel);
    QAction *swap = addOwnAction(tr("Trocar eixos"), QStringLiteral(":/Pdmv/globals/images/trade_axes_icon.png"), bar,
                                 false, &DisplayViewerMultiCrossPlotWidget::swapAxes);
    // With DupSamples both axes show samples of the same curve, so there are no two curves to
    // exchange.
    swap->setEnabled(m_display->crossPlotType() != PdmvMultiCrossPlotDisplay::DupSamples);
    addOwnAction(tr("Adicionar imagem de fundo..."), QStringLiteral(":/Pdmv/globals/images/image.png"), bar, false,
                 &DisplayViewerMultiCrossPlotWidget::addImage);
    addOwnAction(tr("Carregar template..."), QStringLiteral(":/Pdmv/globals/images/template_icon.png"), bar, false,
                 &DisplayViewerMultiCrossPlotWidget::openTemplateDlg);
    addOwnAction(tr("Criar camada..."), QStringLiteral(":/Pdmv/sections/images/newLayer.png"), this, false,
                 &DisplayViewerMultiCrossPlotWidget::createLayer);
    m_datumButton = new PdmvDatumComboButton(bar);
    // The button gets the display's datum before its signal is connected, so this first setting
    // does not run changeWorkDatum and is not reported as a change.
    m_datumButton->setDatumMode(m_display->workDatum());
    connect(m_datumButton, &PdmvDatumComboButton::datumChanged, this,
            &DisplayViewerMultiCrossPlotWidget::changeWorkDatum);
    addViewerAction(m_datumButton);
    setCurrentDatumProperty(m_display->workDatum());
    // This has to come after the datum button exists, because updateWidgetStatus returns at once
    // without it.
    updateWidgetStatus();
}

QAction *DisplayViewerMultiCrossPlotWidget::viewerAction(const QString &text) const
{
    for (QAction *action : m_ownActions)
        if (action->text() == text)
            return action;
    return nullptr;
}

// Returns false when there is no display. Messages are left to the caller here, unlike in
// buildDisplay, and name and status follow through the dataSrcAdded connections.
bool DisplayViewerMultiCrossPlotWidget::addData(const QList<PdmSharedConstWorkCurve> &curves, QStringList *messages,
                                                bool exchange)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::addData");
    return m_display && m_display->addCurves(curves, messages, exchange);
}

void DisplayViewerMultiCrossPlotWidget::clearData()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::clearData");
    if (m_display)
        m_display->removeAllDataSrcs();
}

// Emits nothing itself: the "DataSelected" event leaves the widget when the manager's dataSelected
// signal reaches selectionDoneSlot.
void DisplayViewerMultiCrossPlotWidget::publishSelection()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::publishSelection");
    if (m_display && m_display->selectionManager())
        m_display->selectionManager()->selectionDone();
}

// As with the selection, the "VisibleData" event is sent by this widget's own zoomDoneSlot, once
// the display's zoomDone signal arrives there.
void DisplayViewerMultiCrossPlotWidget::publishVisibleData()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::publishVisibleData");
    if (m_display)
        m_display->zoomDoneSlot();
}

namespace {
// The curve of the group named like the shown one, as a work curve of the same dimension.
PdmSharedConstWorkCurve dvCrossPlotMatch(const PdmSharedCurveGroup &group, const PdmSharedConstWorkCurve &shown)
{
    // The match is by curve name alone, and the shown curve's current vector is carried over to
    // the one found. An empty group, an empty shown curve or a missing name all end in an empty
    // work curve, which the caller takes as no match.
    const PdmSharedCurve model = shown ? shown->curve() : PdmSharedCurve();
    const PdmSharedCurve found = group && model ? group->curve(model->name()) : PdmSharedCurve();
    return found ? PdmvMultiCrossPlotDisplay::dimensionWorkCurve(found, shown->currentVector())
                 : PdmSharedConstWorkCurve();
}

// In the well: the group of the shown curve's group name first, then the well's other groups.
PdmSharedConstWorkCurve dvCrossPlotMatch(const PdmSharedWell &well, const PdmSharedConstWorkCurve &shown)
{
    const PdmSharedCurveGroup own = shown ? shown->group() : PdmSharedCurveGroup();
    QList<PdmSharedCurveGroup> groups;
    for (const PdmCurveGroupHandle &handle : well->curveGroups())
        if (const PdmSharedCurveGroup group = handle.data())
            groups << group;
    // Only groups named like the shown curve's group compare as smaller, and the stable sort keeps
    // the well's order otherwise. With the wanted name A, the order C, A, B, A becomes A, A, C, B.
    // Without a group to look for, nothing compares as smaller and the order stays as it was.
    std::stable_sort(groups.begin(), groups.end(), [&own](const auto &a, const auto &b) {
        return own && a->name() == own->name() && b->name() != own->name();
    });
    // The first group with a curve of that name wins, so a curve from another group is used only
    // when the like-named groups lack it.
    for (const PdmSharedCurveGroup &group : groups)
        if (const PdmSharedConstWorkCurve found = dvCrossPlotMatch(group, shown))
            return found;
    return PdmSharedConstWorkCurve();
}

// Finds, for each target and each displayed item, the curves that would show the same thing for
// that target. The target type selects the overload of dvCrossPlotMatch, by well or by group;
// empty targets are skipped.
template <class Target>
DisplayViewerMultiCrossPlotWidget::Items dvCrossPlotMatches(const PdmvMultiCrossPlotDisplay *display,
                                                  const QList<Target> &targets)
{
    DisplayViewerMultiCrossPlotWidget::Items result;
    if (!display)
        return result;
    const QList<PdmvMultiCrossPlotDataSrc *> sources = display->dataSources();
    for (const Target &target : targets) {
        if (!target)
            continue;
        for (PdmvMultiCrossPlotDataSrc *source : sources) {
            QList<PdmSharedConstWorkCurve> list;
            for (const PdmSharedConstWorkCurve &shown : source->curves())
                list << dvCrossPlotMatch(target, shown);
            // An item is offered only if every one of its curves has a counterpart: for an item GR
            // x RHOB, a well with GR alone gives a list with an empty entry and is dropped. Lists
            // that some source already shows are dropped too, as happens when the target is the
            // displayed well itself.
            if (list.contains(PdmSharedConstWorkCurve()) ||
                std::any_of(sources.cbegin(), sources.cend(), [&list](auto *s) { return s->hasSameCurves(list); }))
                continue;
            result.append(list);
        }
    }
    return result;
}
} // namespace

DisplayViewerMultiCrossPlotWidget::Items DisplayViewerMultiCrossPlotWidget::curvesForWells(const QList<PdmSharedWell> &wells) const
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::curvesForWells");
    return dvCrossPlotMatches(m_display, wells);
}

DisplayViewerMultiCrossPlotWidget::Items
DisplayViewerMultiCrossPlotWidget::curvesForGroups(const QList<PdmSharedCurveGroup> &groups) const
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::curvesForGroups");
    return dvCrossPlotMatches(m_display, groups);
}

// Each group appears once, in the order in which the sources first use it, and empty entries are
// never returned. updateWidgetStatus relies on that when it dereferences the groups.
QList<PdmSharedCurveGroup> DisplayViewerMultiCrossPlotWidget::curveGroups() const
{
    QList<PdmSharedCurveGroup> groups;
    if (!m_display)
        return groups;
    for (PdmvMultiCrossPlotDataSrc *source : m_display->dataSources())
        for (const PdmSharedConstWorkCurve &curve : source->curves())
            if (const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup())
                if (!groups.contains(group))
                    groups << group;
    return groups;
}

void DisplayViewerMultiCrossPlotWidget::showSidePanel()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::showSidePanel");
    // The panel's existence is the toggle state, not the action's check mark. Hiding deletes the
    // panel, so each showing builds a new one from the display as it is then.
    if (m_sidePanel) {
        delete m_sidePanel;
        m_sidePanel = nullptr;
        return;
    }
    if (!m_display)
        return;
    m_sidePanel = new DisplayViewerMultiCrossPlotPanelWidget(m_project, m_dataManager, m_display, this);
    m_splitter->addWidget(m_sidePanel);
    m_splitter->setChildrenCollapsible(false);
    // On later resizes the extra width goes to the canvas at index 0, while the panel keeps its
    // own.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    // The splitter treats these sizes as weights when they do not add up to its width: at 1200
    // pixels the canvas gets about 610 and the panel about 590.
    m_splitter->setSizes({305, 295});
}

void DisplayViewerMultiCrossPlotWidget::swapAxes()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::swapAxes");
    if (m_display)
        m_display->swapAxes();
}

void DisplayViewerMultiCrossPlotWidget::openDisplayConfigDlg()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::openDisplayConfigDlg");
    if (!m_display)
        return;
    PdmvMultiCrossPlotDisplayConfigDlg dialog(m_display, this);
    // Changes made in the dialog are forwarded while it is open, since exec() returns only after
    // it closes.
    connect(&dialog, &PdmvDisplayConfigDlg::displayChanged, this, &DisplayViewerWidget::displayChanged);
    dialog.exec();
}

void DisplayViewerMultiCrossPlotWidget::openTemplateDlg()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::openTemplateDlg");
    if (!m_display)
        return;
    PdmvMultiCrossPlotTemplateDlg dialog(m_display, m_dataManager ? m_dataManager->semanticManager() : nullptr, this);
    // No forwarding is needed here: templateApplied and templateRemoved already lead to
    // displayChanged through the connections in buildDisplay.
    dialog.exec();
}

void DisplayViewerMultiCrossPlotWidget::addImage()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::addImage");
    if (!m_display || !m_imageManager)
        return;
    const QSet<QString> current = m_display->backgroundImageIds();
    QStringList ticked(current.cbegin(), current.cend());
    // A QSet has no defined order, so sorting gives the dialog the same list for the same images
    // each time.
    ticked.sort();
    // The project's images in the selection dialog, the shown ones ticked.
    const QStringList ids = m_imageManager->selectImages(PdmSharedWell(), false, ticked, this);
    const QSet<QString> chosen(ids.cbegin(), ids.cend());
    // The comparison is between sets, so the same images returned in another order change nothing.
    // An empty choice while images are shown does differ and is passed on as an empty set.
    if (chosen == current)
        return;
    QStringList messages;
    m_display->setBackgroundImages(chosen, &messages);
    dvCrossPlotWarn(this, messages);
}

// Gives one row per well with the smallest and largest index value of its selected points,
// expressed in the given unit. The optional flag reports that at least one item with selected
// points was left out because its index unit cannot be converted; it is reset first, so a caller
// need not initialise it.
DisplayViewerMultiCrossPlotWidget::WellDepths DisplayViewerMultiCrossPlotWidget::selectionDepths(const Unit &unit,
                                                                                                bool *discarded) const
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::selectionDepths");
    WellDepths depths;
    if (discarded)
        *discarded = false;
    PdmvMultiCrossPlotSelectionManager *selection = m_display ? m_display->selectionManager() : nullptr;
    if (!selection)
        return depths;
    // In the display's order, so that the rows are stable. The point vectors, not sets: building
    // a set of 10^6 ints costs more than the walk itself.
    const QHash<PdmvMultiCrossPlotDataSrc *, std::vector<int>> &selected = selection->points();
    for (PdmvMultiCrossPlotDataSrc *source : m_display->dataSources()) {
        const auto found = selected.constFind(source);
        // Items without selected points are passed over before the unit test, so an incompatible
        // index among them does not set the flag.
        if (found == selected.constEnd() || found->empty())
            continue;
        const std::vector<int> &points = *found;
        const Unit indexUnit = source->indexUnit();
        if (!indexUnit.canConvertTo(unit)) {
            if (discarded)
                *discarded = true;
            continue;
        }
        // Starting from the opposite extremes lets the first value replace both. If no value does,
        // top keeps the maximum, which the test after the loop recognises.
        double top = std::numeric_limits<double>::max();
        double base = -std::numeric_limits<double>::max();
        for (int point : points) {
            const double value = source->indexValue(point);
            // The argument order matters: with the running value first, std::min and std::max keep
            // it when the new value is NaN. The values 1500, NaN, 1490 and 1510 give 1490 to 1510.
            top = std::min(top, value);
            base = std::max(base, value);
        }
        // Negative depths make no layer; an item without points gives nothing.
        if (top < 0 || base < 0 || top == std::numeric_limits<double>::max())
            continue;
        // Converting after the walk costs two conversions per item instead of one per point. A
        // range of 1000 to 2000 feet becomes 304.8 to 609.6 metres.
        if (indexUnit.symbol() != unit.symbol()) {
            top = indexUnit.convertTo(top, unit);
            base = indexUnit.convertTo(base, unit);
        }
        // An item may belong to several wells and a well to several items, so ranges are merged
        // into one per well. The ranges 100 to 110 and 200 to 210 become 100 to 210, with the gap
        // included. Wells keep the order in which they first appear.
        for (const PdmSharedWell &well : source->wells()) {
            auto found = std::find_if(depths.begin(), depths.end(), [&well](const auto &row) { return row.first == well; });
            if (found == depths.end())
                depths << qMakePair(well, qMakePair(top, base));
            else
                found->second = qMakePair(std::min(found->second.first, top), std::max(found->second.second, base));
        }
    }
    return depths;
}

void DisplayViewerMultiCrossPlotWidget::createLayer()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::createLayer");
    if (!m_display)
        return;
    PdmSharedSemantic depthSemantic;
    if (PdmSemanticManager *semantics = m_dataManager ? m_dataManager->semanticManager() : nullptr)
        depthSemantic = semantics->semanticByTag(QStringLiteral("depth"));
    // Metres apply unless the depth semantic exists and its style names a work unit. The chosen
    // unit is both the target of the conversion in selectionDepths and the one handed to the
    // dialog.
    Unit unit(QStringLiteral("m"));
    if (depthSemantic) {
        PdmStyleSemantic style(depthSemantic, m_dataManager);
        const QString symbol = style.stringAttribute(PdmStyle::WorkUnit, 0);
        if (!symbol.isEmpty())
            unit = Unit(symbol);
    }
    bool discarded = false;
    const WellDepths depths = selectionDepths(unit, &discarded);
    // The flag separates two causes of an empty result: selected points whose index unit does not
    // fit, or no usable selection at all. The text tells the user which one to correct.
    if (depths.isEmpty()) {
        QString text = tr("Não foi possível criar camada.");
        text += discarded ? tr(" Selecione dados do gráfico associados a um índice com unidade definida (e compatível "
                               "com a semântica de profundidade).")
                          : tr(" Selecione dados do gráfico.");
        QMessageBox::warning(this, tr("Aviso"), text);
        return;
    }
    // Some wells still have a range, so the user is told about the dropped points and the layer
    // dialog opens all the same.
    if (discarded)
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Alguns pontos selecionados foram descartados por não estarem associados a um índice "
                                "com unidade definida (e compatível com a semântica de profundidade)."));
    // The depths are in the display's datum, whatever the button shows.
    const PdmDepthVisualizationMode datum = m_display->workDatum();
    // An installed callable replaces the built-in dialog entirely. It runs after the checks and
    // warnings above, so it always gets at least one well.
    if (dvCrossPlotLayerDialog()) {
        dvCrossPlotLayerDialog()(this, depths, unit, datum, depthSemantic, m_layerManager);
        return;
    }
    DisplayViewerCreateLayerDlg dialog(depths, unit, datum.datum(), datum.isVertical(), depthSemantic, m_layerManager,
                                       this);
    dialog.exec();
}

// Also the slot of the hint timer, so it runs after a mode change as well as on entering the
// widget. The message starts empty, and setting it even then removes a hint that no longer
// applies.
void DisplayViewerMultiCrossPlotWidget::enterEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::enterEventSlot");
    if (!m_display)
        return;
    QString message;
    if (m_taskManager) {
        const int current = m_taskManager->currentMode();
        bool hasBelow = false;
        // hasBelow tells whether a previous mode exists at all; the returned number counts only
        // when it is true.
        const int below = m_taskManager->previousMode(&hasBelow);
        if (current == 16)
            message = tr("Para fechar o polígono, clique com o botão direito do mouse. Segure tecla Ctrl para criar "
                         "mais de um.");
        else if (current == 25)
            message = tr("Clique, arraste e solte para criar um retângulo. Segure tecla Ctrl para criar mais de um.");
        else if ((current == 3 || current == 7) && hasBelow && below == 16)
            message = tr("Tecle Esc para retomar criação do polígono.");
    }
    setProperty("displayMessage", message);
    emit updateDisplayStatus(this);
}

void DisplayViewerMultiCrossPlotWidget::leaveEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::leaveEventSlot");
    // A hint still waiting in the timer would otherwise appear after the mouse has left the
    // widget.
    m_hintTimer->stop();
    DisplayViewerWidget::leaveEventSlot();
}

void DisplayViewerMultiCrossPlotWidget::setCurrentPositionProperty(double x, std::vector<double> y)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::setCurrentPositionProperty");
    QString text;
    // Only the first y value is shown. An empty vector leaves the text empty, which clears the
    // last position from the status.
    if (m_display && !y.empty()) {
        QString xText, yText;
        m_display->positionText(x, y.front(), &xText, &yText);
        // Both texts go into one arg() call, so a percent sign with a digit inside the first is
        // not taken as a place for the second.
        text = tr("x = %1 y = %2").arg(xText, yText);
    }
    setProperty("currentPosition", text);
    emit updateDisplayStatus(this);
}

// Builds the window's names from what the display holds now, so it can be called after any change
// of sources or axes, and also without a display. A single well gives its own name, three wells
// give "3 poços", and the tip lists the items.
void DisplayViewerMultiCrossPlotWidget::updateWidgetName()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::updateWidgetName");
    const QString base = tr("Crossplot");
    const QString kind = m_display ? QStringLiteral(" (%1)").arg(m_display->crossPlotTypeName()) : QString();
    const QString title = base + kind;
    QStringList labels;
    QList<PdmSharedWell> wells;
    if (m_display) {
        for (PdmvMultiCrossPlotDataSrc *source : m_display->dataSources()) {
            QStringList names;
            for (const PdmSharedConstWorkCurve &curve : source->curves())
                if (curve)
                    names << curveLabel(curve->object(), curve->currentVector(), true, false, true, false);
            // Two curves named GR and RHOB give the label "GR x RHOB". Empty curves add no name.
            labels << names.join(QStringLiteral(" x "));
            for (const PdmSharedWell &well : source->wells())
                if (well && !wells.contains(well))
                    wells << well;
        }
    }
    // Without wells the names fall back to the generic text, and the collected labels are not
    // used.
    if (wells.isEmpty()) {
        setSoloProperty(base);
        setSharedProperty(base);
        setTipProperty(title);
    } else {
        const QString wellText = wells.size() == 1 ? wells.first()->name() : tr("%1 poços").arg(wells.size());
        setSoloProperty(wellText);
        setSharedProperty(wellText);
        // Sorting makes the tip independent of the order in which the items were added.
        std::sort(labels.begin(), labels.end());
        setTipProperty(tr("%1: %2.").arg(title, labels.join(QStringLiteral(", "))));
    }
    emit updateDisplayName(this);
}

void DisplayViewerMultiCrossPlotWidget::updateWidgetStatus()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::updateWidgetStatus");
    // The button is missing until createActions makes it, so earlier calls end here.
    if (!m_datumButton || !m_display)
        return;
    const PdmDepthVisualizationMode datum = m_datumButton->datumMode();
    QString errors, warnings;
    QList<PdmSharedWell> seen;
    // Units and datum of the index are checked for each group and reported as warnings, while the
    // well's datum is checked once per well and reported as an error. Two groups of one well thus
    // give two index checks and one well check. Texts left empty clear earlier ones.
    for (const PdmSharedCurveGroup &group : curveGroups()) {
        if (const PdmSharedIndex index = group->index()) {
            const PdmSharedWorkIndex work = PdmWorkIndex::create(index);
            warnings += checkUnitStatus(work);
            warnings += checkDatumStatus(work, datum);
        }
        const PdmSharedWell well = group->well();
        if (well && !seen.contains(well)) {
            seen << well;
            errors += checkDatumStatus(well, datum);
        }
    }
    setDisplayErrorProperty(errors);
    setDisplayWarningProperty(warnings);
    emit updateDisplayStatus(this);
}

// The display takes the datum first, then the property and the status texts follow. displayChanged
// is emitted by hand because buildDisplay connects no signal of the display for a datum change.
void DisplayViewerMultiCrossPlotWidget::changeWorkDatum(PdmDepthVisualizationMode newDatum)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotWidget::changeWorkDatum");
    if (!m_display)
        return;
    m_display->setWorkDatum(newDatum);
    setCurrentDatumProperty(newDatum);
    updateWidgetStatus();
    emit displayChanged();
}

// Passes the selection on unchanged under a fixed event name, which listeners of displayEvent use
// to tell it from "VisibleData".
void DisplayViewerMultiCrossPlotWidget::selectionDoneSlot(const QVariantMap &selectedData)
{
    emit displayEvent(QStringLiteral("DataSelected"), selectedData);
}

void DisplayViewerMultiCrossPlotWidget::zoomDoneSlot(const QVariantMap &selectedData)
{
    emit displayEvent(QStringLiteral("VisibleData"), selectedData);
}
