/*
 * Runs the main window: it builds the display organizer, docks, menus, status bar and document
 * manager, then keeps them in step with the open project. The setup steps run in a fixed order,
 * because later ones use objects that earlier ones create. The project manager's signals drive the
 * rest: opening hands the project to the docks, display kinds and templates, closing takes it away
 * again, and saving clears the undo history. The import slots require a project, offer the command
 * to an optional recorder, and open their dialog only if the recorder does not take it.
 */
#include "mainDlg.h"

#include "bmiClipboardInterface.h"
#include "bmiKineticsManagerDlg.h"
#include "pdmStyleSemanticManagerDlg.h"


#include "applicationImportPrompts.h"
#include "callStack.h"
#include "displayOrg.h"
#include "displayOrgClipboard.h"
#include "aboutDisplayKind.h"
#include "displayCurveStatsGraphInterface.h"
#include "displayViewerBoxplotWidget.h"
#include "displayViewerCurveStatsGraphWidget.h"
#include "displayCurveStatsTableInterface.h"
#include "displayCurveStatsTemplateInterface.h"
#include "displayDupSamplesTableInterface.h"
#include "displayGenericTableInterface.h"
#include "displayTableInterface.h"
#include "displayMultiCrossPlotInterface.h"
#include "displayGeoInterface.h"
#include "displayImageInterface.h"
#include "displayMultiWellInterface.h"
#include "displayWellInterface.h"
#include "displayZoneInterface.h"
#include "displayLayerTreeInterface.h"
#include "displayMarkerTreeInterface.h"
#include "projectTree.h"
#include "applicationDisplayOrgPrompter.h"
#include "displayModelingEventChartInterface.h"
#include "displayModelingGenerationPlotInterface.h"
#include "displayModelingMultiModelReportInterface.h"
#include "displayModelingHistoInterface.h"
#include "displayModelingPlotInterface.h"
#include "displayModelingReportInterface.h"
#include "displayModelingStratiInterface.h"
#include "displayModelingTableInterface.h"
#include "displayModelingTemplateInterface.h"
#include "displayModelingThermalInterface.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "projectDAO.h"
#include "projectPropertiesDlg.h"
#include "docManager.h"
#include "helpAbout.h"
#include "importAGPDlg.h"
#include "importGeo.h"
#include "importFromProjectDlg.h"
#include "importImage.h"
#include "mapCreationDlg.h"
#include "importLASDlg.h"
#include "importDLISDlg.h"
#include "importLISDlg.h"
#include "importTextFileDlg.h"
#include "lithologyClipboardInterface.h"
#include "lithologyManagerDlg.h"
#include "liInputDlg.h"
#include "pdmuAddCommands.h"
#include "wellSelectionDlg.h"
#include "qtItemViewUtils.h"
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include "luaEditorDlg.h"
#include "petroPhysicalAnalysisDlg.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "pdmxuGradientListManager.h"
#include "project.h"
#include "projectDAO.h"
#include "projectManager.h"
#include "bmiInstance.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "pdmMarkerManager.h"
#include "pdmfmImageManager.h"
#include "pdmfmImageWidgetDialogs.h"
#include "pdmvStyleManager.h"
#include "projectTreeDock.h"
#include "qtBusyProgressBar.h"
#include "qtFocusReturn.h"
#include "qtOptionalMessageBox.h"
#include "qtParamAction.h"
#include "qtWindowGeometry.h"
#include "savedViewsDock.h"
#include "savedViewsManager.h"
#include "userConfig.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QSet>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

MainDlg::MainDlg(ProjectManager *projectManager, PdmfmAppFolders *appFolders, const QString &projectFile,
                 bool noAutoLoad, bool loadSavedState, bool clearSavedState, QWidget *parent,
                 Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_appFolders(appFolders), m_projectManager(projectManager)
{
    CALL_STACK_SCOPE("MainDlg::MainDlg");
    setupUi(this);
    QtFocusReturn::install(this);
    // Creates m_displayOrgManager and m_displayTab. The saved views manager and the docks below
    // are constructed with them, so this step cannot move down.
    setupDisplayOrganizer();
    // The state is loaded only if both the caller and the stored setting allow it. A false
    // argument ends the test at once, without reading the setting.
    loadSavedState = loadSavedState && loadProjectStateSetting();
    m_savedViewsManager = new SavedViewsManager(m_displayOrgManager, loadSavedState, clearSavedState, this);
    // The first callback collects the window state and the second applies it, returning whether
    // that worked. Both use m_projectTreeDock, which setupDocks creates further down, so neither
    // may be called before that.
    m_savedViewsManager->setWindowState([this]() { return saveWindowState(); },
                                        [this](const QVariantMap &state) {
                                            // Both are tried, whatever the first gives. A window
                                            // the user maximized keeps its place: the saved
                                            // geometry would shrink it under its frame. One saved on
                                            // a screen of another width is fine as well.
                                            const bool geometry =
                                                isMaximized() || isFullScreen()
                                                || qtRestoreWindowGeometry(this, state.value(QStringLiteral("Geo")).toByteArray());
                                            // The tree sorts the built-in marker types by their
                                            // names in the interface language: a state saved
                                            // under other names describes another order, and is
                                            // left aside rather than misapplied.
                                            const auto names = state.constFind(QStringLiteral("TreeTypeNames"));
                                            // A state without TreeTypeNames counts as matching, so
                                            // its tree is still restored. With different names the
                                            // tree is skipped but reported as a success; only an
                                            // attempted restore that fails makes the result false.
                                            const bool otherNames = names != state.cend()
                                                                    && names.value().toString() != builtInTypeNames();
                                            const bool tree =
                                                otherNames
                                                || restoreTreeState(state.value(QStringLiteral("Tree")).toString());
                                            return geometry && tree;
                                        });
    // Creates the tree dock, whose data actions or progress bar setter are used by the next step,
    // by setupStatusBar and by the run-model entry below.
    setupDocks();
    setDataActionsOfDisplayTypes();
    setupViewMenu();
    setupStatusBar();
    setupDocManager(projectManager);

    // The master base entry is shown only when the application folders give a path for it.
    projectImportFromMasterBaseAct->setVisible(m_appFolders && !m_appFolders->file(QStringLiteral("masterBasePath")).isEmpty());

    connect(projectPropertiesAct, &QAction::triggered, this, &MainDlg::projectProperties);
    connect(projectImportTextFileAct, &QAction::triggered, this, &MainDlg::projectImportTextFile);
    connect(projectImportDLISFileAct, &QAction::triggered, this, &MainDlg::projectImportDLISFile);
    connect(projectImportLISFileAct, &QAction::triggered, this, &MainDlg::projectImportLISFile);
    connect(projectImportLASFileAct, &QAction::triggered, this, &MainDlg::projectImportLASFile);
    connect(projectImportAGPFileAct, &QAction::triggered, this, &MainDlg::projectImportAGPFile);
    connect(projectImportShapeAct, &QAction::triggered, this, &MainDlg::projectImportShapeFile);
    connect(projectImportMapAct, &QAction::triggered, this, &MainDlg::projectImportMapFile);
    connect(projectImportImageAct, &QAction::triggered, this, &MainDlg::projectImportImageFile);
    connect(projectImportFromProjectAct, &QAction::triggered, this, &MainDlg::projectImportFromProject);
    connect(projectImportFromMasterBaseAct, &QAction::triggered, this, &MainDlg::projectImportMasterBase);
    connect(analysisCreateMapAct, &QAction::triggered, this, &MainDlg::analysisCreateMap);
    connect(analysisExecPetrophysicAct, &QAction::triggered, this, &MainDlg::analysisExecPetrophysic);
    connect(analysisExecScriptAct, &QAction::triggered, this, &MainDlg::analysisExecScript);
    connect(toolsSemanticManagerAct, &QAction::triggered, this, &MainDlg::toolsSemanticManager);
    connect(toolsLithologyManagerAct, &QAction::triggered, this, &MainDlg::toolsLithologyManager);
    connect(toolsKineticsManagerAct, &QAction::triggered, this, &MainDlg::toolsKineticsManager);
    connect(interpretLitoImageAct, &QAction::triggered, this, &MainDlg::interpretLitoImage);
    PdmfmImageManager::setDialogs(PdmfmImageWidgetDialogs::instance());
    connect(helpAboutAct, &QAction::triggered, this, &MainDlg::helpAbout);
    connect(helpTutorialAct, &QAction::triggered, this, &MainDlg::helpTutorial);
    connect(helpManualAct, &QAction::triggered, this, &MainDlg::helpManual);
    projectImportGeoDataMenu->addAction(projectImportMapAct);
    // insertAction places an entry before the given one, so the three entries inserted this way
    // stand in call order ahead of the script entry: map, petrophysics, then run model.
    analysisMenu->insertAction(analysisExecScriptAct, analysisCreateMapAct);
    analysisMenu->insertAction(analysisExecScriptAct, analysisExecPetrophysicAct);
    // Leaving through the menu goes through closeEvent like the window's own close button, so it
    // can be refused there too.
    connect(projectExitAct, &QAction::triggered, this, &QWidget::close);

    // The run-model entry looks like the project tree's own command and runs it.
    DataActions *dataActions = m_projectTreeDock->dataActions();
    // The action is asked for by source action, receiver and slot text. analysisExecModeling asks
    // with the same three, so a change here has to be made there as well.
    QtParamActionBase *simulation = dataActions->paramAction(
        dataActions->globalDataExecSimulationAct(), m_projectTreeDock,
        SLOT(executeModelTriggered(QtActionData, bool)));
    m_runModelAct = new QAction(this);
    m_runModelAct->setObjectName(QStringLiteral("analysisExecModelingAct"));
    copyActionProperties(m_runModelAct, simulation);
    connect(m_runModelAct, &QAction::triggered, this, &MainDlg::analysisExecModeling);
    analysisMenu->insertAction(analysisExecScriptAct, m_runModelAct);
    toolsMenu->addAction(toolsKineticsManagerAct);
    toolsMenu->addAction(interpretLitoImageAct);

    // These connections have to be in place before start() below, which may open a project
    // straight away; projectOpened would otherwise miss it and the docks would stay empty.
    connect(m_projectManager, &ProjectManager::projectOpened, this, &MainDlg::projectOpened);
    connect(m_projectManager, &ProjectManager::projectAboutToBeClosed, this, &MainDlg::projectAboutToBeClosed);
    connect(m_projectManager, &ProjectManager::projectSaved, this, &MainDlg::projectSaved);
    connect(m_docManager, &QtDocumentManager::eventFinnished, this, &MainDlg::projectActionFinnished);

    // Also before start(): run afterwards, it would disable the commands of a project that had
    // just been opened.
    setProjectActionsEnabled(false);
    m_docManager->setAutoLoad(!noAutoLoad);
    m_docManager->start(projectFile);
    // With no document loaded the window would be empty, so the about page fills it until a
    // project is opened.
    if (m_docManager->currentFileName().isEmpty())
        addAboutPage();
}

MainDlg::~MainDlg()
{
    CALL_STACK_SCOPE("MainDlg::~MainDlg");
    // Without a parent the editor would outlive the window.
    delete m_scriptEditor;
}

// Adds the page shown while no project is open. projectOpened expects to find it at index 0 and
// removes it there.
void MainDlg::addAboutPage()
{
    CALL_STACK_SCOPE("MainDlg::addAboutPage");
    m_displayTab->addDisplayTab(QStringLiteral("AboutDisplay"), QVariantList(), QStringLiteral("Zorna"), false);
}

// Builds the display manager and registers the display kinds and templates with it. The pending
// placeholders have to be registered before the real kinds, because a real kind takes over the
// class name; in the reverse order the placeholders would cover finished viewers.
void MainDlg::setupDisplayOrganizer()
{
    CALL_STACK_SCOPE("MainDlg::setupDisplayOrganizer");
    m_displayOrgManager = new DisplayOrgManager(this);
    connect(m_displayOrgManager, &DisplayOrgManager::newFloatDialog, this, &MainDlg::setFloatDialogMenu);
    m_displayOrgManager->setupClipboard(editCutAct, editCopyAct, editPasteAct);
    // The manager gets only a raw pointer. The member keeps the prompter alive and must not be
    // reset while the manager is in use.
    m_displayOrgPrompter = std::make_unique<ApplicationDisplayOrgPrompter>();
    m_displayOrgManager->setPrompter(m_displayOrgPrompter.get());
    m_displayTab = new DisplayOrgTab(m_displayOrgManager, centralwidget);
    gridLayout->addWidget(m_displayTab, 0, 0, 1, 1);

    // Kinds whose viewers are not built yet show that they are coming; each real kind takes its
    // class name over when it registers.
    m_pendingKind = std::make_unique<DisplayOrgPendingKind>(m_displayOrgManager->registry());
    for (const QString &className : DisplayOrgPendingKind::classNames())
        m_displayOrgManager->registerType(className, m_pendingKind.get());
    m_pendingTemplate = std::make_unique<DisplayOrgPendingTemplate>();
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        m_displayOrgManager->registerTemplateInterface(className, m_pendingTemplate.get());
    m_aboutKind = std::make_unique<AboutDisplayKind>();
    m_displayOrgManager->registerType(AboutDisplayKind::className(), m_aboutKind.get());
    // Each kind registers itself, taking its class name over from the pending kind.
    m_displayKinds.push_back(std::make_unique<DisplayWellInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayTableInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayGenericTableInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayDupSamplesTableInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayCurveStatsTableInterface>(m_displayOrgManager));
    // The factory is set through a static call before the kind is created, so it is in place once
    // the kind is registered. The lambda captures nothing: what the viewer needs comes from the
    // project passed in.
    DisplayBoxplotInterface::setViewerFactory([](Project *project, const QList<PdmSharedCurve> &curves,
                                                 const QVariantMap &state, QWidget *parent) {
        return new DisplayViewerBoxplotWidget(project->pdmProject(), project->markerManager(), project->dataManager(),
                                              project->lithologyManager(), curves, state, parent);
    });
    m_displayKinds.push_back(std::make_unique<DisplayBoxplotInterface>(m_displayOrgManager));
    DisplayCurveStatsGraphInterface::setViewerFactory([](Project *project, const QList<PdmSharedCurve> &curves,
                                                         const QVariantMap &state, QWidget *parent) {
        // The argument order differs from the box plot above: here the data manager comes before
        // the marker manager.
        return new DisplayViewerCurveStatsGraphWidget(project->pdmProject(), project->dataManager(),
                                                      project->markerManager(), project->lithologyManager(), curves,
                                                      state, parent);
    });
    m_displayKinds.push_back(std::make_unique<DisplayCurveStatsGraphInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayMultiWellInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayGeoInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayImageInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayZoneInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayMarkerTreeInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayLayerTreeInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayMultiCrossPlotCurvePairInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayMultiCrossPlotCurveIndexInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayMultiCrossPlotDupSamplesInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingStratiInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingTableInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingPlotInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingHistoInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingTemperatureInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingVitriniteInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingReportInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingEventChartInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingMultiModelReportInterface>(m_displayOrgManager));
    m_displayKinds.push_back(std::make_unique<DisplayModelingGenerationPlotInterface>(m_displayOrgManager));
    // Templates are kept apart from m_displayKinds: they follow the open project, but get no data
    // actions, tree selection or progress bar.
    m_statsTemplate = std::make_unique<DisplayCurveStatsTemplateInterface>(m_displayOrgManager);
    m_modelingTemplates.push_back(std::make_unique<DisplayModelingBoundaryTemplateInterface>(m_displayOrgManager));
    m_modelingTemplates.push_back(std::make_unique<DisplayModelingAgeTemplateInterface>(m_displayOrgManager));
    m_modelingTemplates.push_back(std::make_unique<DisplayModelingDepthTemplateInterface>(m_displayOrgManager));
    m_modelingTemplates.push_back(std::make_unique<DisplayModelingGenerationTemplateInterface>(m_displayOrgManager));
    m_modelingTemplates.push_back(std::make_unique<DisplayModelingThermalTemplateInterface>(m_displayOrgManager));

    const QString configDir = m_appFolders ? m_appFolders->configDir() : QString();
    const QStringList templates = {configDir + QStringLiteral("/displayTemplates.lua"),
                                   configDir + QStringLiteral("/displayTemplatesBm.lua"),
                                   configDir + QStringLiteral("/displayTemplatesPA.lua")};
    QString message;
    // A failed load is not fatal. The user sees the message and the setup carries on without the
    // default templates.
    if (!m_displayOrgManager->loadTemplates(templates, message)) {
        QtOptionalMessageBox::warning(
            nullptr, QStringLiteral("SETUP_DISPORG_WARNING"), tr("Erro..."),
            tr("Erro carregando configuração de templates de visualizaçao.\nA execução do sistema irá continuar sem os dados default.\n\nMensagem de erro: \n%1")
                .arg(message),
            QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::NoButton);
    }
    // Only fetched here; setupViewMenu places it in the window and distributes its actions over
    // the View menu.
    m_pageToolBar = m_displayOrgManager->tabToolBar(m_displayTab);
    connect(m_displayTab, &DisplayOrgTab::toolBarChanged, this, &MainDlg::viewerToolBarChanged);
    connect(m_displayTab, &DisplayOrgTab::menuChanged, this, &MainDlg::viewerMenuChanged);
    // updateStatusBar has two overloads, by tab index and by page; qOverload picks the page
    // version, as the bare name would be ambiguous.
    connect(m_displayTab, &DisplayOrgTab::statusChanged, this,
            qOverload<DisplayOrgPage *>(&MainDlg::updateStatusBar), Qt::UniqueConnection);
    // The undo stack names the viewer of a command as a plain object.
    connect(PdmuUndoManager::instance(), &PdmuUndoManager::undoIndexChanged, m_displayOrgManager,
            [this](QObject *widget) { m_displayOrgManager->selectDisplay(qobject_cast<QWidget *>(widget)); });
    connect(m_displayOrgManager, &DisplayOrgManager::displayWidgetUpdated, this, &MainDlg::displayAddedToPage);
}

// Creates the three docks and the timer that delays writing the window state. Needs m_displayTab,
// m_displayOrgManager and m_savedViewsManager, so it runs after those are made.
void MainDlg::setupDocks()
{
    CALL_STACK_SCOPE("MainDlg::setupDocks");
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::VerticalTabs);
    m_projectTreeDock = new ProjectTreeDock(m_displayTab, this);
    // Data items dropped on displays come from this tree only.
    m_displayOrgManager->setDataDragSource(m_projectTreeDock->tree());
    m_projectTreeDock->setMinimumWidth(200);
    addDockWidget(Qt::LeftDockWidgetArea, m_projectTreeDock);
    m_displayTypesDock = new DisplayOrgTypesDock(m_displayOrgManager, this);
    // The other two docks are tabbed onto the project tree, and raise() below makes the tree the
    // visible tab. The types dock also starts hidden and is opened through its View menu entry.
    tabifyDockWidget(m_projectTreeDock, m_displayTypesDock);
    m_displayTypesDock->hide();
    m_savedViewsDock = new SavedViewsDock(m_savedViewsManager, this);
    tabifyDockWidget(m_projectTreeDock, m_savedViewsDock);
    m_projectTreeDock->raise();
    viewMenu->addAction(m_projectTreeDock->toggleViewAction());
    viewMenu->addAction(m_displayTypesDock->toggleViewAction());
    viewMenu->addAction(m_savedViewsDock->toggleViewAction());
    m_windowStateTimer = new QTimer(this);
    m_windowStateTimer->setObjectName(QStringLiteral("windowStateTimer"));
    // Each start() sets a running single-shot timer back to the full 1000 ms. Dragging the window
    // for five seconds therefore gives one write, about a second after the last movement, rather
    // than one per event.
    m_windowStateTimer->setSingleShot(true);
    m_windowStateTimer->setInterval(1000);
    connect(m_windowStateTimer, &QTimer::timeout, this, [this]() {
        // The state goes with the saved project: a modified one writes it when it is saved.
        if (m_projectManager->project() && !m_docManager->isModified()) {
            // A scope guard: it lasts to the end of this block and so covers the save on the next
            // line. As an unnamed temporary it would end before the save.
            const PdmvStyleManager::StoreSuspension unchanged;
            m_savedViewsManager->saveProjectState();
        }
    });
    for (QDockWidget *dock : std::initializer_list<QDockWidget *>{m_projectTreeDock, m_displayTypesDock, m_savedViewsDock}) {
        // Moving a dock or floating it changes the window state just as moving the window does, so
        // it restarts the same timer.
        connect(dock, &QDockWidget::dockLocationChanged, m_windowStateTimer, qOverload<>(&QTimer::start));
        connect(dock, &QDockWidget::topLevelChanged, m_windowStateTimer, qOverload<>(&QTimer::start));
    }
}

void MainDlg::resizeEvent(QResizeEvent *event)
{
    CALL_STACK_SCOPE("MainDlg::resizeEvent");
    QMainWindow::resizeEvent(event);
    // The timer is created in setupDocks; an event that arrives earlier finds none and only
    // reaches the base class.
    if (m_windowStateTimer)
        m_windowStateTimer->start();
}

void MainDlg::moveEvent(QMoveEvent *event)
{
    CALL_STACK_SCOPE("MainDlg::moveEvent");
    QMainWindow::moveEvent(event);
    // A move without a resize counts too, because the saved geometry includes the window's
    // position.
    if (m_windowStateTimer)
        m_windowStateTimer->start();
}

// The kinds are built in setupDisplayOrganizer, before the tree dock exists, so they cannot get
// its actions at construction. This second pass hands them over and needs both steps done.
void MainDlg::setDataActionsOfDisplayTypes()
{
    CALL_STACK_SCOPE("MainDlg::setDataActionsOfDisplayTypes");
    for (const auto &kind : m_displayKinds)
        kind->setDataActions(m_projectTreeDock->dataActions());
}

void MainDlg::setupViewMenu()
{
    CALL_STACK_SCOPE("MainDlg::setupViewMenu");
    addToolBar(Qt::RightToolBarArea, m_pageToolBar);
    // Starts hidden; its toggle action, added to the tool bars menu below, brings it up.
    m_pageToolBar->hide();
    viewMenu->addSeparator();
    m_toolBarsMenu = viewMenu->addMenu(tr("Barras de ferramentas"));
    m_toolBarsMenu->addAction(projectToolBar->toggleViewAction());
    m_toolBarsMenu->addAction(editToolBar->toggleViewAction());
    m_toolBarsMenu->addAction(m_pageToolBar->toggleViewAction());
    QMenu *arrange = new QMenu(tr("Organizar página"), viewMenu);
    viewMenu->addSeparator();
    viewMenu->addMenu(arrange);
    const QList<QAction *> pageActions = m_pageToolBar->actions();
    for (int i = 0; i < pageActions.size(); ++i) {
        // The first action of the page tool bar goes straight into the View menu and the others
        // into the submenu. With four actions, one lands in View and three in the submenu, so
        // reordering the tool bar changes which one stands out.
        if (i == 0)
            viewMenu->addAction(pageActions.at(i));
        else
            arrange->addAction(pageActions.at(i));
    }
}

void MainDlg::setupStatusBar()
{
    CALL_STACK_SCOPE("MainDlg::setupStatusBar");
    QLabel *busyText = new QLabel(statusbar);
    QProgressBar *busyBar = new QProgressBar(statusbar);
    // Leaves 14 pixels of the status bar free, but never goes below 8: a bar 30 pixels high gives
    // 16, and one of 18 gives 8 instead of 4.
    busyBar->setMaximumHeight(qMax(8, statusbar->height() - 14));
    // Permanent widgets are not covered by temporary messages, so the texts that updateStatusBar
    // shows leave these fields visible.
    statusbar->addPermanentWidget(busyText, 0);
    statusbar->addPermanentWidget(busyBar, 0);
    m_positionLabel = new QLabel(statusbar);
    m_positionLabel->setObjectName(QStringLiteral("statusPosition"));
    m_verticalRefLabel = new QLabel(statusbar);
    m_verticalRefLabel->setObjectName(QStringLiteral("statusVerticalReference"));
    statusbar->addPermanentWidget(m_positionLabel, 0);
    statusbar->addPermanentWidget(m_verticalRefLabel, 0);
    m_warningIcon = new QLabel(statusbar);
    m_warningIcon->setObjectName(QStringLiteral("statusWarningIcon"));
    m_warningIcon->setPixmap(QPixmap(QStringLiteral(":/status/warningIcon")));
    m_errorIcon = new QLabel(statusbar);
    m_errorIcon->setObjectName(QStringLiteral("statusErrorIcon"));
    m_errorIcon->setPixmap(QPixmap(QStringLiteral(":/status/errorIcon")));
    statusbar->addPermanentWidget(m_warningIcon, 0);
    statusbar->addPermanentWidget(m_errorIcon, 0);
    m_warningIcon->hide();
    m_errorIcon->hide();
    // Shown only while a long operation runs.
    busyText->hide();
    busyBar->hide();
    // One progress object is shared by the project manager, the tree dock and the display kinds.
    // closeEvent reads its count to refuse closing while work is under way.
    m_busyProgressBar = new QtBusyProgressBar(busyBar, busyText, this);
    m_projectManager->setProgressBar(m_busyProgressBar);
    m_projectTreeDock->setBusyProgressBar(m_busyProgressBar);
    for (const auto &kind : m_displayKinds)
        kind->setBusyBar(m_busyProgressBar);
}

void MainDlg::setupDocManager(ProjectManager *projectManager)
{
    CALL_STACK_SCOPE("MainDlg::setupDocManager");
    // The document manager receives these as a plain list, without names, so the order is part of
    // the call and has to be kept.
    const QList<QAction *> actions = {projectNewAct, projectOpenAct, projectSaveAct, projectSaveAsAct,
                                      projectCloseAct};
    m_recentMenu = new QMenu(tr("Projetos recentes"), this);
    m_recentMenu->setObjectName(QStringLiteral("projectRecentMenu"));
    // projectRecentAct only marks the place: the submenu goes in before it, and then the action is
    // removed. Removed first, it could no longer serve as the insertion point.
    projectMenu->insertMenu(projectRecentAct, m_recentMenu);
    projectMenu->removeAction(projectRecentAct);
    // The platform's own keys for the document commands and the manual; where the platform has
    // none (Save As and Help outside KDE and GNOME), the usual ones.
    const auto standard = [](QKeySequence::StandardKey key, const char *usual) {
        const QKeySequence own(key);
        return own.isEmpty() ? QKeySequence(QLatin1String(usual)) : own;
    };
    projectNewAct->setShortcut(QKeySequence::New);
    projectOpenAct->setShortcut(QKeySequence::Open);
    projectSaveAct->setShortcut(QKeySequence::Save);
    projectSaveAsAct->setShortcut(standard(QKeySequence::SaveAs, "Ctrl+Shift+S"));
    projectCloseAct->setShortcut(QKeySequence::Close);
    projectExitAct->setShortcut(QKeySequence::Quit);
    helpManualAct->setShortcut(standard(QKeySequence::HelpContents, "F1"));
    m_docManager = new DocManager(projectManager, this, actions, m_recentMenu, this);
    // Undoing back to the saved state takes the "*" off the title; leaving it again puts it back
    // (the model's objects stay marked changed, so the model does not say so a second time).
    connect(PdmuUndoManager::instance()->undoStack(), &PdmuUndoStack::cleanChanged, m_docManager, [this](bool clean) {
        if (!m_projectManager->project()) {
            m_cleanByUndo = false;
        } else if (clean) {
            // Remembers whether reaching the clean state is what removed the modified mark.
            // Example: a modified document is undone to its clean state, so the flag becomes true
            // and the mark goes; the next step away finds the flag, resets it and marks the
            // document changed. If the document was not modified on reaching clean, the flag is
            // false and leaving that state changes nothing here.
            m_cleanByUndo = m_docManager->isModified();
            m_docManager->setDocumentUnchanged();
        } else if (m_cleanByUndo) {
            m_cleanByUndo = false;
            m_docManager->setDocumentChanged();
        }
    });
    // A saved gradient changes the project without an undo command: no undo step gives the
    // saved file's state back, and the model may already count as changed (after an undo to
    // the saved state), so the document is told here.
    connect(PdmxuGradientListManager::instance(), &PdmxuGradientListManager::gradientAdded, m_docManager, [this]() {
        if (!m_projectManager->project())
            return;
        // Dropping the clean state keeps a later undo or redo from removing the modified mark. It
        // can itself set off the cleanChanged handler above, so the flag and the document are set
        // afterwards, to known values.
        PdmuUndoManager::instance()->undoStack()->resetClean();
        m_cleanByUndo = false;
        m_docManager->setDocumentChanged();
    });
}

// The commands that make sense only with a project open; setProjectActionsEnabled walks this list.
// A project command left out here would stay enabled after the project is closed. The new, open,
// save and close actions are absent because the document manager receives those.
QList<QAction *> MainDlg::projectActions() const
{
    CALL_STACK_SCOPE("MainDlg::projectActions");
    return {projectPropertiesAct,     projectImportTextFileAct,  projectImportDLISFileAct,
            projectImportLISFileAct,  projectImportLASFileAct,   projectImportAGPFileAct,
            projectImportShapeAct,    projectImportMapAct,       projectImportImageAct,
            projectImportFromProjectAct, projectImportFromMasterBaseAct, analysisExecScriptAct,
            analysisCreateMapAct,     analysisExecPetrophysicAct, m_runModelAct,
            toolsSemanticManagerAct,  toolsLithologyManagerAct,  toolsKineticsManagerAct,
            interpretLitoImageAct};
}

void MainDlg::setProjectActionsEnabled(bool enabled)
{
    CALL_STACK_SCOPE("MainDlg::setProjectActionsEnabled");
    for (QAction *action : projectActions()) {
        if (action)
            action->setEnabled(enabled);
    }
    // The tab and the display manager hold actions of their own that are not in projectActions, so
    // they are switched along with it.
    m_displayTab->setActionsEnabled(enabled);
    m_displayOrgManager->setActionsEnabled(enabled);
}

// Collects what the saved views manager stores for the window. The Geo, Tree and TreeTypeNames
// keys are read back by the restore callback in the constructor, so their spelling must agree with
// it.
QVariantMap MainDlg::saveWindowState() const
{
    CALL_STACK_SCOPE("MainDlg::saveWindowState");
    QVariantMap state;
    state.insert(QStringLiteral("Geo"), saveGeometry());
    state.insert(QStringLiteral("State"), saveState(0));
    state.insert(QStringLiteral("Tree"), m_projectTreeDock->treeState());
    // Stored beside the tree so that the restore callback can compare it with the current names
    // and leave the tree alone when they differ.
    state.insert(QStringLiteral("TreeTypeNames"), builtInTypeNames());
    return state;
}

QString MainDlg::builtInTypeNames() const
{
    CALL_STACK_SCOPE("MainDlg::builtInTypeNames");
    Project *project = m_projectManager ? m_projectManager->project() : nullptr;
    PdmMarkerManager *markers = project ? project->markerManager() : nullptr;
    // The names are joined with line breaks into one string that is compared as a whole, so a
    // different order counts as a difference just like a different name. With no project or marker
    // manager the string is empty.
    return markers ? QStringList(markers->declaredTypeKeys().values()).join(QLatin1Char('\n')) : QString();
}

bool MainDlg::restoreTreeState(const QString &state)
{
    CALL_STACK_SCOPE("MainDlg::restoreTreeState");
    return m_projectTreeDock->restoreTreeState(state);
}

bool MainDlg::canCloseProject()
{
    CALL_STACK_SCOPE("MainDlg::canCloseProject");
    return m_displayOrgManager->canCloseAllPages();
}

bool MainDlg::canSaveProject()
{
    CALL_STACK_SCOPE("MainDlg::canSaveProject");
    return m_displayOrgManager->canSaveAllPages();
}

DocManager *MainDlg::docManager() const
{
    CALL_STACK_SCOPE("MainDlg::docManager");
    return m_docManager;
}

DisplayOrgTab *MainDlg::displayTab() const
{
    CALL_STACK_SCOPE("MainDlg::displayTab");
    return m_displayTab;
}

ProjectTreeDock *MainDlg::projectTreeDock() const
{
    CALL_STACK_SCOPE("MainDlg::projectTreeDock");
    return m_projectTreeDock;
}

QtBusyProgressBar *MainDlg::busyProgressBar() const
{
    CALL_STACK_SCOPE("MainDlg::busyProgressBar");
    return m_busyProgressBar;
}

QAction *MainDlg::runModelAction() const
{
    CALL_STACK_SCOPE("MainDlg::runModelAction");
    return m_runModelAct;
}

QMenu *MainDlg::recentMenu() const
{
    CALL_STACK_SCOPE("MainDlg::recentMenu");
    return m_recentMenu;
}

void MainDlg::closeEvent(QCloseEvent *event)
{
    CALL_STACK_SCOPE("MainDlg::closeEvent");
    // A count other than zero means a long operation is still using the progress bar. The close is
    // refused before the document manager is asked, so the project is not closed under that
    // operation.
    if (m_busyProgressBar && m_busyProgressBar->count() != 0) {
        event->ignore();
        return;
    }
    // The document manager decides: if it answers false, the event is ignored and the window stays
    // open with its project.
    if (m_docManager->closeForExit())
        event->accept();
    else
        event->ignore();
}

// Hands the new project to each part of the window and then restores its displays. The order is
// needed: saved views, docks, templates and kinds must know the project before restoreProjectState
// brings back the pages that depend on them.
void MainDlg::projectOpened(Project *prj)
{
    CALL_STACK_SCOPE("MainDlg::projectOpened");
    setProjectActionsEnabled(true);
    // The saved gradients first: restored displays take theirs by list position.
    PdmxuGradientListManager::instance()->setProject(prj ? prj->pdmProject() : PdmSharedProject(),
                                                     prj ? prj->dataManager() : nullptr);
    QString error;
    // A failure here only warns. The project stays open and the remaining parts are still set up.
    if (!m_savedViewsManager->setProject(prj, error)) {
        QtOptionalMessageBox::warning(nullptr, QStringLiteral("LOAD_SAVEDVIEWS_WARNING"), tr("Erro..."),
                                      tr("Erro carregando configuração de visões salvas.\nMensagem de erro: \n%1").arg(error),
                                      QMessageBox::Ok);
    }
    m_projectTreeDock->setProject(prj);
    m_savedViewsDock->setProject(prj);
    m_statsTemplate->setProject(prj);
    for (const auto &pageTemplate : m_modelingTemplates)
        pageTemplate->setProject(prj);
    for (const auto &kind : m_displayKinds) {
        kind->setProject(prj);
        // The kinds share the tree's own selection model, so what is selected in the tree is
        // directly visible to them.
        kind->setProjectSelection(m_projectTreeDock->selectionModel());
    }
    // Whatever stands at index 0 is taken to be the about page. It has to go before the restore:
    // left in place, it would keep the count above zero and the default map page below would not
    // be added.
    if (m_displayTab->count() > 0) {
        // Fetched before the removal, since afterwards index 0 names another page or none.
        QWidget *about = m_displayTab->widget(0);
        m_displayTab->removeTab(0);
        delete about;
    }
    // The string may still hold the saved views message from above, which would otherwise be shown
    // again as a restore error.
    error.clear();
    // The result and the text are judged separately. False with a text shows the error, false
    // without one passes silently, and true with a text means a partial restore. Only the false
    // cases may add the default map page.
    if (!m_savedViewsManager->restoreProjectState(error)) {
        if (!error.isEmpty())
            QMessageBox::warning(this, tr("Erro ao recuperar estado do projeto."), error, QMessageBox::Ok);
        // Pages that came back without the window's state stay as they are, with their own map:
        // the default map page is for a project that got none.
        if (m_displayTab->count() == 0)
            m_displayTab->addDisplayTab(QStringLiteral("GeoDisplay"), QVariantList(), QString(), false);
    } else if (!error.isEmpty()) {
        // Restored, but some pages or displays did not come back as they were saved.
        QMessageBox::warning(this, tr("Erro ao recuperar estado do projeto."), error, QMessageBox::Ok);
    }
    // Runs for the first opened project only. Inserting the same action again would just move it,
    // but insertSeparator creates a new entry each time, so without the flag the Edit menu would
    // gain a separator with each project.
    if (!m_undoActionsAdded) {
        m_undoActionsAdded = true;
        QAction *undo = PdmuUndoManager::instance()->undoAction();
        QAction *redo = PdmuUndoManager::instance()->redoAction();
        editToolBar->addAction(undo);
        editToolBar->addAction(redo);
        editMenu->insertAction(editCutAct, undo);
        editMenu->insertAction(editCutAct, redo);
        editMenu->insertSeparator(editCutAct);
    }
}

// Undoes projectOpened while the project still exists. The state is written first, because
// closeAll removes the displays it describes.
void MainDlg::projectAboutToBeClosed(Project *)
{
    CALL_STACK_SCOPE("MainDlg::projectAboutToBeClosed");
    // The state is written only when the project in memory matches the saved one. With unsaved
    // changes it could describe displays of data that the file does not contain.
    if (!m_docManager->isModified()) {
        // The closing project is not saved again: the styles its displays hold would only be
        // dropped with it.
        const PdmvStyleManager::StoreSuspension unchanged;
        m_savedViewsManager->saveProjectState();
    }
    setProjectActionsEnabled(false);
    // The editor works on the closing project's model.
    delete m_scriptEditor;
    // Hidden while its pages are taken down; projectActionFinnished shows it again when the
    // document action ends.
    m_displayTab->hide();
    // The displays are closed while the kinds and docks still have the project; those are set to
    // null afterwards, so no open viewer has the project taken from under it.
    m_displayOrgManager->closeAll();
    QString error;
    m_savedViewsManager->setProject(nullptr, error);
    m_projectTreeDock->setProject(nullptr);
    m_savedViewsDock->setProject(nullptr);
    m_statsTemplate->setProject(nullptr);
    for (const auto &pageTemplate : m_modelingTemplates)
        pageTemplate->setProject(nullptr);
    for (const auto &kind : m_displayKinds) {
        kind->setProject(nullptr);
        kind->setProjectSelection(nullptr);
    }
    // Cleared after the displays are closed, the reverse of opening, where the gradients come
    // first because displays refer to them by position.
    PdmxuGradientListManager::instance()->setProject(PdmSharedProject(), nullptr);
}

void MainDlg::projectSaved(Project *)
{
    CALL_STACK_SCOPE("MainDlg::projectSaved");
    // The history starts afresh with each save, so undo cannot step back past the saved file.
    PdmuUndoManager::instance()->clear();
    // After a save as the project lives in its new folder, which has no display state yet. A
    // failure was already reported by the write just before the save.
    QString ignored;
    m_savedViewsManager->writeProjectState(&ignored);
}

void MainDlg::projectActionFinnished(QtDocumentManager::ActionTypes)
{
    CALL_STACK_SCOPE("MainDlg::projectActionFinnished");
    // With no project and no pages left, as after a close, the about page comes back. If a project
    // is open, or pages remain, nothing is added.
    if (!m_projectManager->project() && m_displayTab->count() == 0)
        addAboutPage();
    // Turns the tab visible again after projectAboutToBeClosed hid it.
    if (!m_displayTab->isVisible())
        m_displayTab->show();
}

void MainDlg::notAvailable(QAction *action)
{
    CALL_STACK_SCOPE("MainDlg::notAvailable");
    QString name = action ? action->text() : QString();
    // Menu texts that open a dialog end in dots, which would look odd inside the sentence:
    // "Mapa..." is shown as "Mapa". A null action leaves the name empty.
    name.remove(QStringLiteral("..."));
    QMessageBox::information(this, tr("Zorna"), tr("%1: ainda não disponível nesta versão.").arg(name));
}

namespace {

// Fills the fields the commands have in common. Slots add what their own dialog needs, such as a
// data manager or progress bar, before offering the command to the recorder.
MainDlgCommand mainDlgCommand(const QString &target, Project *project, QWidget *parent)
{
    MainDlgCommand command;
    command.target = target;
    command.project = project;
    command.parent = parent;
    return command;
}

} // namespace

// Installs the function that is offered commands before their dialogs open. An empty one turns
// recording off, since commandRecorded tests it before the call.
void MainDlg::setCommandRecorder(const CommandRecorder &recorder)
{
    CALL_STACK_SCOPE("MainDlg::setCommandRecorder");
    m_commandRecorder = recorder;
}

// True means the recorder took the command, and the slot must return without opening its dialog.
// With no recorder the answer is false and the dialogs open as usual.
bool MainDlg::commandRecorded(const MainDlgCommand &command)
{
    CALL_STACK_SCOPE("MainDlg::commandRecorded");
    return m_commandRecorder && m_commandRecorder(command);
}

// For a command without a dialog of its own: if the recorder does not take it, the user is told
// that it is not available.
void MainDlg::commandTarget(QAction *action, const MainDlgCommand &command)
{
    CALL_STACK_SCOPE("MainDlg::commandTarget");
    if (!commandRecorded(command))
        notAvailable(action);
}

QString MainDlg::freeCurveGroupName(const QString &name, const QStringList &taken)
{
    CALL_STACK_SCOPE("MainDlg::freeCurveGroupName");
    const QSet<QString> names(taken.cbegin(), taken.cend());
    QString candidate = name;
    // The suffix is always added to the original name, and the first free one wins. For "GR" with
    // "GR" and "GR_1" taken, i = 1 gives "GR_1", still taken, and i = 2 gives "GR_2". A name that
    // is already free is returned unchanged. The comparison is case sensitive.
    for (int i = 1; names.contains(candidate); ++i)
        candidate = QStringLiteral("%1_%2").arg(name).arg(i);
    return candidate;
}

// Gives the group a name that is free in the well and adds it, through the undo manager if there
// is a data manager and directly otherwise. Returns false and changes nothing when the well or the
// group is null.
bool MainDlg::addInterpretedCurveGroup(const PdmSharedWell &well, const PdmSharedCurveGroup &group,
                                       PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("MainDlg::addInterpretedCurveGroup");
    if (!well || !group)
        return false;
    QStringList names;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        // A handle may yield no group; such a handle contributes no name.
        if (const PdmSharedCurveGroup existing = handle.data())
            names << existing->name();
    }
    // Renamed before it is added, so the collected names do not include its own. Done afterwards,
    // the group's name would look taken and get a needless suffix.
    group->setName(freeCurveGroupName(group->name(), names));
    // With the data manager the addition is one undo entry.
    if (dataManager)
        PdmuUndoManager::instance()->pushCommand(new PdmuAddCurveGroupCommand(dataManager, well, group));
    else
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    return true;
}

// Runs a modal dialog with the shared clipboard manager pointed at it, then puts the earlier
// actions and target back. The target has to live until this returns. With no clipboard manager
// the dialog simply runs.
int MainDlg::execWithClipboard(QDialog *dialog, DisplayOrgClipboardTarget *target,
                               DisplayOrgClipboardManager *clipboard, QAction *dialogCut, QAction *dialogCopy,
                               QAction *dialogPaste)
{
    CALL_STACK_SCOPE("MainDlg::execWithClipboard");
    if (!clipboard)
        return dialog->exec();
    // Read before setActions replaces them. Read later, they would be the dialog's own actions,
    // which must not stay with the manager once the dialog is gone.
    QAction *cut = clipboard->cutAction();
    QAction *copy = clipboard->copyAction();
    QAction *paste = clipboard->pasteAction();
    // The dialog's target goes with the dialog: the displays' target comes back after it.
    DisplayOrgClipboardTarget *previous = clipboard->target();
    // One action is enough to replace all three: a dialog that offers only copy, as in
    // toolsKineticsManager, sets cut and paste to null while it runs. If all three are null, the
    // current actions stay in use.
    if (dialogCut || dialogCopy || dialogPaste)
        clipboard->setActions(dialogCut, dialogCopy, dialogPaste);
    clipboard->setTarget(target);
    clipboard->setEnabledFlag(true);
    // Called after the target and the flag are set, so that the actions are updated for the dialog
    // and not for the displays.
    clipboard->updateActions();
    const int result = dialog->exec();
    // Put back before returning, while the dialog and its target still exist; the callers destroy
    // both soon after.
    clipboard->setActions(cut, copy, paste);
    clipboard->setTarget(previous);
    clipboard->setEnabledFlag(false);
    return result;
}

void MainDlg::projectProperties()
{
    CALL_STACK_SCOPE("MainDlg::projectProperties");
    projectPropertiesRequested();
}

void MainDlg::projectPropertiesRequested()
{
    CALL_STACK_SCOPE("MainDlg::projectPropertiesRequested");
    // Offered to the recorder before the project is tested, unlike the import slots, so it is
    // recorded with no project open too. The project field stays null and the project manager is
    // passed instead.
    MainDlgCommand command = mainDlgCommand(QStringLiteral("ProjectPropertiesDlg"), nullptr, nullptr);
    command.projectManager = m_projectManager;
    if (commandRecorded(command))
        return;
    Project *project = m_projectManager ? m_projectManager->project() : nullptr;
    if (!project)
        return;
    ProjectStorageInfo storage;
    storage.projectFile = m_projectManager->projectFile();
    // Without a DAO only the file path is filled in; the other fields keep their defaults.
    if (ProjectDAO *dao = m_projectManager->projectDAO()) {
        storage.dataDir = dao->dataDir();
        storage.parameters = dao->parameters();
        storage.versionAttributes = dao->versionAttributes();
    }
    ProjectPropertiesDlg dialog(project, storage, this);
    // If the project data cannot be loaded, the dialog is dropped without being shown.
    if (dialog.loadProjectData())
        dialog.exec();
}

void MainDlg::projectImportFromProject()
{
    CALL_STACK_SCOPE("MainDlg::projectImportFromProject");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    if (commandRecorded(mainDlgCommand(QStringLiteral("ImportFromProjectDlg"), prj, this)))
        return;
    // Has to run before the dialog, so that the program's prompts are in place when the import
    // needs to ask something.
    ApplicationImportPrompts::installOnce();
    ImportFromProjectDlg dialog(prj, this);
    dialog.exec();
}

void MainDlg::projectImportMasterBase()
{
    CALL_STACK_SCOPE("MainDlg::projectImportMasterBase");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    // Empty when there are no application folders or no path is set, the same condition under
    // which the constructor hides the menu entry.
    const QString masterBase = m_appFolders ? m_appFolders->file(QStringLiteral("masterBasePath")) : QString();
    MainDlgCommand command = mainDlgCommand(QStringLiteral("ImportFromProjectDlg"), prj, this);
    // The target name is the same as in projectImportFromProject, so this field is how a recorder
    // tells the two commands apart.
    command.fromMasterBase = true;
    command.masterBasePath = masterBase;
    if (commandRecorded(command))
        return;
    ApplicationImportPrompts::installOnce();
    ImportFromProjectDlg dialog(prj, this);
    // The dialog must first accept the master base as its source; if that fails, it is dropped
    // without being shown.
    if (dialog.fromMasterBase(masterBase))
        dialog.exec();
}

void MainDlg::analysisCreateMap()
{
    CALL_STACK_SCOPE("MainDlg::analysisCreateMap");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    if (commandRecorded(mainDlgCommand(QStringLiteral("MapCreationDlg"), prj, nullptr)))
        return;
    MapCreationDlg dialog(prj, nullptr);
    dialog.exec();
}

void MainDlg::analysisExecScript()
{
    CALL_STACK_SCOPE("MainDlg::analysisExecScript");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    // The command carries no parent because the editor is created without one, as a window of its
    // own.
    MainDlgCommand command = mainDlgCommand(QStringLiteral("LuaEditorDlg"), prj, nullptr);
    command.progressBar = m_busyProgressBar;
    if (commandRecorded(command))
        return;
    // One editor per project: later triggers bring back the same text.
    if (!m_scriptEditor)
        m_scriptEditor = new LuaEditorDlg(prj, m_busyProgressBar, nullptr, Qt::WindowFlags());
    // The editor is modeless, so the slot returns while it stays open. raise and activateWindow
    // matter on later triggers, when the window may be hidden behind others.
    m_scriptEditor->show();
    m_scriptEditor->raise();
    m_scriptEditor->activateWindow();
}

LuaEditorDlg *MainDlg::scriptEditor() const
{
    CALL_STACK_SCOPE("MainDlg::scriptEditor");
    return m_scriptEditor;
}

void MainDlg::analysisExecPetrophysic()
{
    CALL_STACK_SCOPE("MainDlg::analysisExecPetrophysic");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    MainDlgCommand command = mainDlgCommand(QStringLiteral("PetroPhysicalAnalysisDlg"), prj, nullptr);
    // The dialog below takes the script name from the command, so the recorder sees the same value
    // the dialog would get.
    command.envScript = QStringLiteral("zornaEnvPetrophysics.lua");
    command.progressBar = m_busyProgressBar;
    if (commandRecorded(command))
        return;
    PetroPhysicalAnalysisDlg dialog(prj, command.envScript, m_busyProgressBar, nullptr);
    dialog.exec();
}

void MainDlg::toolsSemanticManager()
{
    CALL_STACK_SCOPE("MainDlg::toolsSemanticManager");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    const ProjectDAO *dao = m_projectManager->projectDAO();
    MainDlgCommand command = mainDlgCommand(QStringLiteral("PdmStyleSemanticManagerDlg"), nullptr, this);
    command.dataManager = prj->dataManager();
    command.dataDir = dao ? dao->dataDir() : QString();
    // The data manager is tested after the recorder, so a command without one is still recorded,
    // but no dialog opens for it.
    if (commandRecorded(command) || !command.dataManager)
        return;
    PdmStyleSemanticManagerDlg dialog(command.dataManager, command.dataDir, this);
    dialog.exec();
}

void MainDlg::toolsLithologyManager()
{
    CALL_STACK_SCOPE("MainDlg::toolsLithologyManager");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    DisplayOrgClipboardManager *clipboard = m_displayTab->manager()->clipboardManager();
    MainDlgCommand command = mainDlgCommand(QStringLiteral("LithologyManagerDlg"), nullptr, this);
    command.lithologyManager = prj->lithologyManager();
    command.clipboardManager = clipboard;
    if (commandRecorded(command))
        return;
    LithologyManagerDlg dialog(prj->lithologyManager(), this);
    // Declared after the dialog and therefore destroyed before it, so it does not outlive the
    // dialog it points to.
    LithologyClipboardInterface target(&dialog);
    // A change of page enables or disables the dialog's cut, copy and paste.
    if (clipboard)
        connect(dialog.optionsList(), &QListWidget::currentRowChanged, clipboard,
                [clipboard]() { clipboard->updateActions(); });
    // The dialog supplies its own three actions, which stand in for the window's ones until it
    // closes.
    execWithClipboard(&dialog, &target, clipboard, dialog.cutAction(), dialog.copyAction(), dialog.pasteAction());
}

void MainDlg::toolsKineticsManager()
{
    CALL_STACK_SCOPE("MainDlg::toolsKineticsManager");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    DisplayOrgClipboardManager *clipboard = m_displayOrgManager->clipboardManager();
    MainDlgCommand command = mainDlgCommand(QStringLiteral("BmiKineticsManagerDlg"), nullptr, this);
    command.pdmProject = prj->pdmProject().data();
    command.dataManager = prj->dataManager();
    command.clipboardManager = clipboard;
    if (commandRecorded(command))
        return;
    // The manager hands the clipboard manager its copy action before the run starts.
    QAction *cut = clipboard ? clipboard->cutAction() : nullptr;
    QAction *copy = clipboard ? clipboard->copyAction() : nullptr;
    QAction *paste = clipboard ? clipboard->pasteAction() : nullptr;
    BmiKineticsManagerDlg dialog(prj->pdmProject(), prj->dataManager(), clipboard, this);
    BmiClipboardInterface target(&dialog);
    // Undoes what the dialog's constructor set, using the actions read before it.
    // execWithClipboard then saves the window's actions as the ones to restore; otherwise it would
    // restore a copy action that goes away with the dialog.
    if (clipboard)
        clipboard->setActions(cut, copy, paste);
    execWithClipboard(&dialog, &target, clipboard, nullptr, dialog.copyAction(), nullptr);
}

// Works in three stages: the interpretation dialog produces a curve group, the user chooses a
// well, and the group is added to that well. Cancelling either dialog leaves the wells as they
// were.
void MainDlg::interpretLitoImage()
{
    CALL_STACK_SCOPE("MainDlg::interpretLitoImage");
    Project *prj = m_projectManager->project();
    if (!prj)
        return;
    PdmDataManager *dataManager = prj->dataManager();
    MainDlgCommand command = mainDlgCommand(QStringLiteral("LiInputDlg"), nullptr, this);
    command.dataManager = dataManager;
    command.imageManager = prj->imageManager();
    command.lithologyManager = prj->lithologyManager();
    command.semanticManager = dataManager ? dataManager->semanticManager() : nullptr;
    if (commandRecorded(command))
        return;
    LiInputDlg dialog(dataManager, prj->imageManager(), prj->lithologyManager(), command.semanticManager, this);
    dialog.setAppFolders(prj->appFolders());
    // Accepting is not enough: a dialog that produced no curve group leaves nothing to place in a
    // well.
    if (dialog.exec() != QDialog::Accepted || !dialog.curveGroup())
        return;
    const PdmSharedCurveGroup group = dialog.curveGroup();
    WellSelectionDlg wells(prj, this);
    PdmSharedWell well;
    // Asks again until there is a well. Accepting a choice that gives no well shows an error and
    // repeats the question; only cancelling leaves without one.
    while (!well) {
        if (wells.exec() != QDialog::Accepted) {
            // The group belongs to no well: it leaves the data manager with the dialog.
            if (dataManager)
                dataManager->removeObjectFromMap(group.staticCast<PdmObject>());
            return;
        }
        well = wells.selectedWell();
        if (!well)
            QMessageBox::critical(this, tr("Erro!"), tr("O poço não foi encontrado."), QMessageBox::Ok);
    }
    // Both the well and the group are set at this point, so the false result for null arguments
    // cannot occur and is not checked.
    addInterpretedCurveGroup(well, group, dataManager);
}

void MainDlg::analysisExecModeling()
{
    CALL_STACK_SCOPE("MainDlg::analysisExecModeling");
    DataActions *dataActions = m_projectTreeDock->dataActions();
    // Fetches the tree's action with the same three arguments as the constructor and triggers it,
    // so a run started from the Analysis menu takes the same path as one started from the tree.
    QtParamActionBase *action = dataActions->paramAction(dataActions->globalDataExecSimulationAct(),
                                                         m_projectTreeDock,
                                                         SLOT(executeModelTriggered(QtActionData, bool)));
    action->activate(QAction::Trigger);
}

void MainDlg::helpAbout()
{
    CALL_STACK_SCOPE("MainDlg::helpAbout");
    showAboutBox();
}

void MainDlg::helpTutorial()
{
    CALL_STACK_SCOPE("MainDlg::helpTutorial");
    openHelpDocument(m_appFolders, QStringLiteral("Tutorial.pdf"), this);
}

void MainDlg::helpManual()
{
    CALL_STACK_SCOPE("MainDlg::helpManual");
    openHelpDocument(m_appFolders, QStringLiteral("Manual_Zorna.pdf"), this);
}

// Swaps the active viewer's tool bar for another; a null tool bar removes the old one and puts
// nothing in its place.
void MainDlg::viewerToolBarChanged(QToolBar *toolbar)
{
    CALL_STACK_SCOPE("MainDlg::viewerToolBarChanged");
    if (m_viewerToolBar) {
        // removeToolBar hides the bar but does not delete it, so the same bar can be handed in
        // again later.
        removeToolBar(m_viewerToolBar);
        // Without this the menu would collect an entry for each bar that has been swapped out.
        m_toolBarsMenu->removeAction(m_viewerToolBar->toggleViewAction());
    }
    if (toolbar) {
        addToolBar(Qt::TopToolBarArea, toolbar);
        // A bar that was swapped out earlier is still hidden, so adding it back is not enough.
        toolbar->show();
        m_toolBarsMenu->addAction(toolbar->toggleViewAction());
    }
    m_viewerToolBar = toolbar;
}

void MainDlg::viewerMenuChanged(QMenu *newMenu)
{
    CALL_STACK_SCOPE("MainDlg::viewerMenuChanged");
    // The action may already have left the menu bar together with its menu. contains only compares
    // pointers, so it does not touch the action before it is known to be there.
    if (m_viewerMenuAction && menubar->actions().contains(m_viewerMenuAction))
        menubar->removeAction(m_viewerMenuAction);
    if (newMenu) {
        // Inserted before the Edit menu, so the menus of different viewers appear in the same
        // place. The returned action is kept because it is what has to be removed at the next
        // change.
        m_viewerMenuAction = menubar->insertMenu(editMenu->menuAction(), newMenu);
        m_viewerMenuAction->setVisible(true);
    } else {
        m_viewerMenuAction = nullptr;
    }
}

void MainDlg::updateStatusBar(int tabIndex)
{
    CALL_STACK_SCOPE("MainDlg::updateStatusBar");
    QWidget *tab = m_displayTab ? m_displayTab->widget(tabIndex) : nullptr;
    // findChild searches at any depth. An index without a tab, or a tab without a page, passes
    // null on, which clears the status bar.
    updateStatusBar(tab ? tab->findChild<DisplayOrgPage *>() : nullptr);
}

// Copies the page's state into the status bar fields. A null page empties the texts, hides both
// icons and removes the message, so nothing from an earlier page stays behind.
void MainDlg::updateStatusBar(DisplayOrgPage *displayPage)
{
    CALL_STACK_SCOPE("MainDlg::updateStatusBar");
    const QString datum = displayPage ? displayPage->currentDatum() : QString();
    m_verticalRefLabel->setText(datum);
    // The prefix is translated in the "ToolTipPrefix" context and not in this class's own, so tr()
    // would not find it.
    m_verticalRefLabel->setToolTip(
        datum.isEmpty() ? QString() : QCoreApplication::translate("ToolTipPrefix", "Referência vertical: ") + datum);
    m_positionLabel->setText(displayPage ? displayPage->currentPosition() : QString());
    // Trimmed so that a text made only of blanks or line breaks does not bring up the icon with an
    // empty tool tip. The error below is treated the same way.
    const QString warning = displayPage ? displayPage->displayWarning().trimmed() : QString();
    m_warningIcon->setToolTip(warning);
    m_warningIcon->setVisible(!warning.isEmpty());
    const QString error = displayPage ? displayPage->displayError().trimmed() : QString();
    m_errorIcon->setToolTip(error);
    m_errorIcon->setVisible(!error.isEmpty());
    const QString message = displayPage ? displayPage->displayMessage() : QString();
    if (message.isEmpty())
        statusbar->clearMessage();
    else
        statusbar->showMessage(message);
}

void MainDlg::setFloatDialogMenu(DisplayOrgFloatDlg *dlg)
{
    CALL_STACK_SCOPE("MainDlg::setFloatDialogMenu");
    if (!dlg)
        return;
    // The window's own Edit menu and edit tool bar reach the same actions.
    dlg->menuBar()->addMenu(editMenu);
    // A tool bar can sit in only one window, so the floating one gets a new bar holding the same
    // action objects; enabling or disabling an action then shows in both. The list is taken as it
    // stands now, so actions added to editToolBar later do not appear here.
    auto *bar = new QToolBar(editToolBar->windowTitle(), dlg);
    bar->setObjectName(QStringLiteral("floatEditToolBar"));
    bar->addActions(editToolBar->actions());
    dlg->addWindowToolBar(bar);
}

void MainDlg::displayAddedToPage(DisplayOrgPage *, DisplayOrgDisplay *)
{
    CALL_STACK_SCOPE("MainDlg::displayAddedToPage");
}

void MainDlg::removeUselessCommands(QObject *destroyedObject)
{
    CALL_STACK_SCOPE("MainDlg::removeUselessCommands");
    PdmuUndoManager::instance()->removeCommands(destroyedObject, -1);
}

// The well-log wizards talk to the user through the program's prompts.
#define MAINDLG_IMPORT_WIZARD(slot, target, Wizard)                                              \
    void MainDlg::slot()                                                                         \
    {                                                                                            \
        CALL_STACK_SCOPE("MainDlg::" #slot);                                                     \
        Project *prj = m_projectManager->project();                                              \
        if (!prj || commandRecorded(mainDlgCommand(QStringLiteral(target), prj, this)))          \
            return;                                                                              \
        ApplicationImportPrompts::installOnce();                                                 \
        Wizard dialog(prj, this);                                                                \
        dialog.exec();                                                                           \
    }

// Each of these lines defines one complete slot. The quoted text is the name the recorder
// receives, and the last argument is the dialog class that runs if the command is not taken. The
// project is tested first, so the recorder is not called when none is open.
MAINDLG_IMPORT_WIZARD(projectImportLASFile, "ImportLASDlg", ImportLASDlg)
MAINDLG_IMPORT_WIZARD(projectImportLISFile, "ImportLISDlg", ImportLISDlg)
MAINDLG_IMPORT_WIZARD(projectImportDLISFile, "ImportDLISDlg", ImportDLISDlg)
MAINDLG_IMPORT_WIZARD(projectImportAGPFile, "ImportAGPDlg", ImportAGPDlg)
// Projeto -> Importar -> Dados geográficos: "Shapefile..." and "Arquivo de mapa...".
MAINDLG_IMPORT_WIZARD(projectImportShapeFile, "ImportShape", ImportShape)
MAINDLG_IMPORT_WIZARD(projectImportMapFile, "ImportMap", ImportMap)
// Projeto -> Importar -> "Imagem...": pictures into the project's images or onto a well.
MAINDLG_IMPORT_WIZARD(projectImportImageFile, "ImportImage", ImportImage)

#undef MAINDLG_IMPORT_WIZARD

// The text wizard only gathers the files; the import runs once it is accepted.
void MainDlg::projectImportTextFile()
{
    CALL_STACK_SCOPE("MainDlg::projectImportTextFile");
    Project *prj = m_projectManager->project();
    if (!prj || commandRecorded(mainDlgCommand(QStringLiteral("ImportTextFileDlg"), prj, this)))
        return;
    ApplicationImportPrompts::installOnce();
    ImportTextFileDlg dialog(prj, this);
    // exec() has returned and the wizard is closed by the time the import runs, but the dialog
    // object, which holds the gathered files, still exists. Cancelling imports nothing.
    if (dialog.exec() == QDialog::Accepted)
        dialog.importWells();
}
