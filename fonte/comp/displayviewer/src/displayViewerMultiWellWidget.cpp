#include "displayViewerMultiWellWidget.h"
#include "displayViewerMultiWellDataSelectedEventHandler.h"
#include "displayViewerMultiWellEventHandler.h"

#include "callStack.h"
#include "displayViewerLayerPanelTableWidget.h"
#include "displayViewerLayerPanelWidget.h"
#include "displayViewerMarkerBasePanelTableModel.h"
#include "displayViewerMarkerPanelTableWidget.h"
#include "displayViewerMarkerPanelWidget.h"
#include "maskArea.h"
#include "pdmDataManager.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuUndoCommand.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmInit.h"
#include "lithologyPrompts.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "pdmvTaskTop.h"
#include "sgPlotArea.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmProject.h"
#include "pdmWorkObject.h"
#include "pdmfmImageManager.h"
#include "pdmvCanvas.h"
#include "pdmvDatumComboButton.h"
#include "pdmvDatumEditDlg.h"
#include "pdmvMultiWellPositionDlg.h"
#include "pdmvDatumOverlay.h"
#include "pdmvGraphic.h"
#include "pdmvLayerDrawManager.h"
#include "pdmvConfigLayerTypes.h"
#include "pdmvLogColumnConfigurationDlg.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellActionsController.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTemplateWriter.h"
#include "pdmvScaleComboBox.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvTrackColumnsConfigurationDlg.h"
#include "pdmvWellTaskManager.h"
#include "pdmvWellTaskZoom.h"
#include "pdmvTaskLitoTop.h"
#include "sglLitoArea.h"
#include "lithologyManager.h"
#include "displayViewerLitoPanelWidget.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgBrush.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "unit.h"

#include <QAction>
#include <cmath>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
DisplayViewerMultiWellWidget::MessageSink &dvMultiWellSink()
{
    static DisplayViewerMultiWellWidget::MessageSink sink;
    return sink;
}

DisplayViewerMultiWellWidget::DialogRunner &dvMultiWellRunner()
{
    static DisplayViewerMultiWellWidget::DialogRunner runner;
    return runner;
}

int dvMultiWellRun(QDialog *dialog)
{
    CALL_STACK_SCOPE("dvMultiWellRun");
    if (dvMultiWellRunner())
        return dvMultiWellRunner()(dialog);
    return dialog->exec();
}

void dvMultiWellWarn(QWidget *parent, const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("dvMultiWellWarn");
    if (dvMultiWellSink())
        dvMultiWellSink()(parent, title, text);
    else
        QMessageBox::warning(parent, title, text);
}

// A failure always says something.
QString dvMultiWellErrorText(const QString &error)
{
    CALL_STACK_SCOPE("dvMultiWellErrorText");
    return error.isEmpty() ? DisplayViewerMultiWellWidget::tr("Nenhum dado visualizável encontrado") : error;
}

// One row of the viewer's action table.
struct DvMultiWellActionRow
{
    int id;
    const char *icon;
    const char *text;
    const char *slot;
};

const DvMultiWellActionRow kDvMultiWellActions[] = {
    {0, ":/Pdmv/sections/images/logTracksColunmsConfiguration.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Gerenciar colunas..."), SLOT(logTrackColunmConfigurationAction())},
    {1, ":/Pdmv/sections/images/logColunmConfiguration.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Gerenciar perfis..."), SLOT(editLogs())},
    {2, ":/Pdmv/sections/images/logConfiguration.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Configurar perfis..."), SLOT(logConfigurationAction())},
    {4, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir"), SLOT(addTrack())},
    {3, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir profundidade"), SLOT(addDepthTrack())},
    {5, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir perfil"), SLOT(addLogTrack())},
    {6, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir litologia"), SLOT(addLithoTrack())},
    {7, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir IHC"), SLOT(addIhcTrack())},
    {8, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir marcadores"), SLOT(addMarkerTrack())},
    {9, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir imagem"), SLOT(addImageTrack())},
    {10, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir bioestratigrafia"), SLOT(addBioStratTrack())},
    {11, ":/Pdmv/globals/images/add.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Inserir camadas"), SLOT(addLayerTrack())},
    {12, ":/Pdmv/globals/images/remove.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Remover"), SLOT(removeTrack())},
    {13, ":/Pdmv/globals/images/Back.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Mover para esquerda"), SLOT(moveLeft())},
    {14, ":/Pdmv/globals/images/Forward.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Mover para direita"), SLOT(moveRight())},
    {15, ":/Pdmv/sections/images/sectionPositioning.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Definir posição dos poços..."), SLOT(wellPositioningConfiguration())},
    {16, ":/Pdmv/sections/images/mergePolygons.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Estilo de topos de formação"), nullptr},
    {17, ":/Pdmv/sections/images/alignDatum.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Definir Datum"), SLOT(toolsDatum())},
    {18, ":/Pdmv/sections/images/alignDatum.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Definir Datum"), SLOT(toolsAlignDatum())},
    {19, ":/Pdmv/sections/images/alignDatum.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Editar Datum"), SLOT(toolsEditDatum())},
    {20, ":/Pdmv/sections/images/clearDatum.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Limpar Datum"), SLOT(clearDatum())},
    {21, ":/Pdmv/sections/images/mergePolygons.png", QT_TRANSLATE_NOOP("DisplayViewerMultiWellWidget", "Correlação das Camadas..."), SLOT(layersDrawConfig())},
};

bool dvMultiWellIsDepth(const PdmvMultiWellDisplay::SharedTrack &track)
{
    return track && track->type() == 0;
}
} // namespace

DisplayViewerMultiWellWidget::DisplayViewerMultiWellWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmfmImageManager *imageManager,
    PdmMarkerManager *markerManager, LithologyManager *lithologyManager, const QString &templatePath,
    const QList<PdmSharedWell> &wells, const QList<PdmSharedSection> &sections, const QList<PdmSharedCurve> &curves,
    const WellEntries &markers, const WellEntries &layers, const QVariantMap &state, int displayOption,
    QWidget *parent, Qt::WindowFlags flags, QtBusyProgressBar *busyBar)
    : DisplayViewerWidget(parent, flags), m_dataManager(dataManager), m_imageManager(imageManager),
      m_markerManager(markerManager), m_lithologyManager(lithologyManager), m_project(project)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::DisplayViewerMultiWellWidget");
    setClassNameProperty(QStringLiteral("DisplayViewerMultiWellWidget"));
    m_canvas = new PdmvScrollCanvas(this);
    m_graphic = new PdmvGraphic(m_canvas);
    showDrawLimitsOf(m_graphic);
    // The display's fills show their progress on the window's bar.
    m_graphic->setBusyProgress(busyBar);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_hSplitter = new QSplitter(Qt::Horizontal);
    m_vSplitter = new QSplitter(Qt::Vertical);
    m_layout->addWidget(m_vSplitter);
    m_vSplitter->addWidget(m_hSplitter);
    m_hSplitter->addWidget(m_canvas);
    m_controller = new PdmvMultiWellActionsController(m_graphic, this);
    connect(m_controller, &PdmvDefaultActionsController::markerActTriggered, this,
            &DisplayViewerMultiWellWidget::markerActTriggered);
    connect(m_controller, &PdmvDefaultActionsController::layerActTriggered, this,
            &DisplayViewerMultiWellWidget::layerActTriggered);
    connect(m_controller, &PdmvDefaultActionsController::lithoActTriggered, this,
            &DisplayViewerMultiWellWidget::lithoActTriggered);
    m_eventHandler = new DisplayViewerMultiWellEventHandler(this);
    // Depths selected on another display of the page, and points it selected or shows: red and
    // blue bands.
    m_eventHandler->setSelectionHandler(QStringLiteral("DepthSelected"),
                                        std::make_unique<DisplayViewerMultiWellDepthSelectedEventHandler>(dataManager));
    m_eventHandler->setSelectionHandler(QStringLiteral("DataSelected"),
                                        std::make_unique<DisplayViewerMultiWellDataSelectedEventHandler>(
                                            dataManager, 1, std::unique_ptr<SgStyle>()));
    {
        auto *brush = new SgBrush(FS_SOLID, SgColor(0, 0, 255));
        brush->setAlpha(50);
        m_eventHandler->setSelectionHandler(
            QStringLiteral("VisibleData"),
            std::make_unique<DisplayViewerMultiWellDataSelectedEventHandler>(
                dataManager, 0,
                std::make_unique<SgStyle>(new SgPen(SgColor(0, 0, 255), LS_CONTINUOUS, 0.1, MM), brush, nullptr)));
    }
    connect(m_eventHandler, &DisplayViewerMultiWellEventHandler::displayChanged, this,
            &DisplayViewerWidget::displayChanged, Qt::UniqueConnection);
    setToolBar(new QToolBar(tr("Visualizador de múltiplos poços")));
    toolBar()->setObjectName(QStringLiteral("wellViewerDisplayToolBar"));
    menu()->setObjectName(QStringLiteral("wellViewerDisplayMenu"));
    createDisplay(state, templatePath, wells, sections, curves, markers, layers, displayOption);
    if (m_display) {
        m_controller->setDisplay(m_display.data());
        createLayerDrawManager();
        connectTaskManager();
        createToolBarAndMenu();
        enableMenusAndToolBar();
        PdmvStyleManager *styles = m_display->styleManager();
        if (styles && !styles->indexStyles().isEmpty()) {
            connect(styles->indexStyles().first(), &PdmvStyleIndexStyle::styleChanged, this,
                    qOverload<PdmStyle::Style>(&DisplayViewerMultiWellWidget::updateWidgetStatus));
        }
        PdmDepthVisualizationMode datum;
        for (const PdmSharedWell &well : m_wells) {
            if (datum.datum() != PdmDepthVisualizationMode::MeasuredData)
                break;
            PdmDepthVisualizationMode own;
            if (well && well->workDatum(&own))
                datum = own;
        }
        if (m_hasStateDatum)
            datum = m_stateDatum;
        setCurrentDatumProperty(datum);
        if (m_datumButton)
            m_datumButton->setDatumMode(datum);
        connectWells();
        updateViewerProperties();
    }
    if (PdmProject *root = m_project.data())
        connect(root, &PdmProject::wellRemoved, this, &DisplayViewerMultiWellWidget::wellRemoved);
    if (m_imageManager) {
        connect(m_imageManager, &PdmfmImageManager::imageRemoved, this, &DisplayViewerMultiWellWidget::imageRemoved);
        // An image moved to another well leaves this one's tracks.
        connect(m_imageManager, &PdmfmImageManager::imageWellChanged, this, &DisplayViewerMultiWellWidget::imageRemoved);
        connect(m_imageManager, &PdmfmImageManager::imagePropertiesChanged, this,
                &DisplayViewerMultiWellWidget::updateImageProperties);
    }
    if (m_display) {
        m_display->readState(state);
        m_display->restoreViewState(state);
        if (m_layerDrawManager)
            m_layerDrawManager->readSettings(state);
        if (m_fixedHeaderAct)
            m_fixedHeaderAct->setChecked(m_display->fixedHeader());
    }
}

DisplayViewerMultiWellWidget::~DisplayViewerMultiWellWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::~DisplayViewerMultiWellWidget");
    if (m_taskManager)
        disconnect(m_taskManager, nullptr, this, nullptr);
    if (PdmvTaskTop *top = m_taskManager ? m_taskManager->topTask() : nullptr)
        disconnect(top, nullptr, this, nullptr);
    closeDepthPanels();
    delete m_layerDrawManager;
    m_layerDrawManager = nullptr;
    // The display refers into the graphic's Lua state: it goes first.
    m_display.reset();
    delete m_graphic;
    m_graphic = nullptr;
}

void DisplayViewerMultiWellWidget::setMessageSink(const MessageSink &sink)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::setMessageSink");
    dvMultiWellSink() = sink;
}

void DisplayViewerMultiWellWidget::setDialogRunner(const DialogRunner &runner)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::setDialogRunner");
    dvMultiWellRunner() = runner;
}

QList<int> DisplayViewerMultiWellWidget::scaleList(int current)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::scaleList");
    // The usual well-log scales beside the two close-ups.
    QList<int> scales{10, 100, 200, 500, 1000, 2000, 5000};
    if (current != 0 && !scales.contains(current))
        scales << current;
    std::sort(scales.begin(), scales.end());
    return scales;
}

bool DisplayViewerMultiWellWidget::createDisplay(const QVariantMap &state, const QString &templatePath,
                                                 const QList<PdmSharedWell> &wells,
                                                 const QList<PdmSharedSection> &sections,
                                                 const QList<PdmSharedCurve> &curves, const WellEntries &markers,
                                                 const WellEntries &layers, int displayOption)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::createDisplay");
    if (!m_graphic || (wells.isEmpty() && curves.isEmpty() && markers.isEmpty() && layers.isEmpty()))
        return true;
    m_state = state;
    m_templatePath = templatePath;
    m_wells = wells;
    m_sections = sections;
    m_curves = curves;
    if (!m_display) {
        QString error;
        m_hasStateDatum = state.contains(QStringLiteral("datum"));
        m_display = m_graphic->createMultiWellDisplay(wells, sections, curves, markers, layers, state,
                                                      QStringLiteral("MultiWellDisplay"), m_project, m_dataManager,
                                                      m_markerManager, templatePath, m_imageManager, &m_stateDatum,
                                                      &error);
        if (!m_display) {
            toolBar()->setEnabled(false);
            // A question the user cancelled needs no message.
            if (!m_graphic->creationCancelled())
                dvMultiWellWarn(this, tr("Erro carregando display..."), dvMultiWellErrorText(error));
            return false;
        }
    }
    // The wells the display shows (a removed one is no longer among them).
    m_wells = m_display->wellList();
    if (displayOption != 0)
        m_display->setDisplayOption(displayOption);
    if (m_graphic->canvas())
        m_graphic->canvas()->applyPaletteColors(QPalette::Active, false);
    for (int i = 0; i < m_wells.size(); ++i)
        m_display->addWellLabel(i);
    m_display->finishWellLayout();
    connect(m_display.data(), &PdmvMultiWellDisplay::actionAdded, m_display.data(),
            &PdmvMultiWellDisplay::resetTemporaryTemplateStr);
    m_display->setTemplateText(m_graphic->templateText());
    m_eventHandler->setDisplay(m_display);
    if (m_graphic->canvas())
        m_graphic->canvas()->update();
    return true;
}

void DisplayViewerMultiWellWidget::remoteDisplayEventHandler(const QString &eventName, const QVariantMap &eventData,
                                                             int sender)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::remoteDisplayEventHandler");
    m_eventHandler->remoteDisplayEvent(eventName, eventData, sender);
}

void DisplayViewerMultiWellWidget::remoteDisplayDisconnectedHandler(int sender)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::remoteDisplayDisconnectedHandler");
    m_eventHandler->remoteDisplayDisconnected(sender);
}

void DisplayViewerMultiWellWidget::createLayerDrawManager()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::createLayerDrawManager");
    m_layerDrawManager = new PdmvLayerDrawManager(m_markerManager ? m_markerManager->layerManager() : nullptr,
                                                  m_display ? m_display->styleManager() : nullptr, m_display, this);
    connect(m_layerDrawManager, &PdmvLayerDrawManager::statusChanged, this, &DisplayViewerWidget::displayChanged);
    if (!m_wells.isEmpty()) {
        connect(m_display.data(), &PdmvMultiWellDisplay::datumUpdated, m_layerDrawManager,
                &PdmvLayerDrawManager::updateIndexStyle);
        connect(m_display.data(), &PdmvMultiWellDisplay::wellTrackGeometryChanged, m_layerDrawManager,
                &PdmvLayerDrawManager::updateGuideline);
    }
}

void DisplayViewerMultiWellWidget::layersDrawConfig()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::layersDrawConfig");
    if (m_layerDrawManager)
        m_layerDrawManager->showConfigDialog();
}

void DisplayViewerMultiWellWidget::connectTaskManager()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::connectTaskManager");
    SgGraphic *graphic = m_graphic ? m_graphic->graphic() : nullptr;
    m_taskManager = graphic ? dynamic_cast<PdmvWellTaskManager *>(graphic->taskManager()) : nullptr;
    m_controller->setTaskManager(m_taskManager);
    if (!m_taskManager)
        return;
    connect(m_taskManager, &PdmvWellTaskManager::mousePositionChanged, this,
            &DisplayViewerMultiWellWidget::setWellCurrentPositionProperty);
    if (PdmvTaskTop *top = m_taskManager->topTask()) {
        connect(top, &PdmvTaskTop::beginMarkerEdition, this, &DisplayViewerMultiWellWidget::editMarker);
        connect(top, &PdmvTaskTop::beginLayerEdition, this, &DisplayViewerMultiWellWidget::editLayer);
        connect(top, &PdmvTaskTop::endTopEdition, this, &DisplayViewerMultiWellWidget::hideTopEdition);
        connect(top, &PdmvTaskTop::topClicked, this, &DisplayViewerMultiWellWidget::topClicked);
    }
    if (auto *lito = dynamic_cast<PdmvTaskLitoTop *>(m_taskManager->taskFor(22))) {
        connect(lito, &PdmvTaskLitoTop::topClickedLito, this,
                [this](double depth, SgPlotArea *area, SglLitoArea *litoArea) { litoClicked(depth, area, litoArea); });
        connect(lito, &PdmvTaskTop::endTopEdition, this, &DisplayViewerMultiWellWidget::hideTopEdition,
                Qt::UniqueConnection);
    }
    m_trackTask = m_taskManager->trackTask();
    if (m_trackTask) {
        m_trackTask->setMultiWellDisplay(m_display);
        connect(m_trackTask, &PdmvTaskWellDisplay::trackSelected, this, &DisplayViewerMultiWellWidget::trackSelected);
        connect(m_trackTask, &PdmvTaskWellDisplay::insertTrack, this, &DisplayViewerMultiWellWidget::insertTrack);
        connect(m_trackTask, &PdmvTaskWellDisplay::removeTrack, this,
                qOverload<int, int>(&DisplayViewerMultiWellWidget::removeTrack));
        connect(m_trackTask, &PdmvTaskWellDisplay::moveTrack, this, &DisplayViewerMultiWellWidget::moveTrack);
        connect(m_trackTask, &PdmvTaskWellDisplay::editLogs, this,
                qOverload<int, int>(&DisplayViewerMultiWellWidget::editLogs));
        connect(m_trackTask, &PdmvTaskWellDisplay::confLogs, this,
                [this](int, int) { logConfigurationAction(); });
        // "Configurar tipos..." of a marker or layer column.
        connect(m_trackTask, &PdmvTaskWellDisplay::filterMarkerTypeSignal, this,
                [this](int column, int well, const QString &) { configureColumnTypes(column, well); });
        connect(m_trackTask, &PdmvTaskWellDisplay::filterLayerTypeSignal, this,
                [this](int column, int well, const QString &) { configureColumnTypes(column, well); });
        connect(m_trackTask, &PdmvTaskWellDisplay::setImageSignal, this, [this](int column, int well) {
            if (m_display && m_display->updateTrackImages(well, column))
                emit displayChanged();
        });
    }
    m_display->setImageManager(m_imageManager);
    connect(m_display.data(), &PdmvMultiWellDisplay::datumUpdated, this, &DisplayViewerMultiWellWidget::datumUpdated);
    datumUpdated(m_display->datumDepths(), m_display->baseWell());
    m_taskManager->setInteraction(1);
}

QAction *DisplayViewerMultiWellWidget::makeAction(int id)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::makeAction");
    for (const DvMultiWellActionRow &row : kDvMultiWellActions) {
        if (row.id != id)
            continue;
        auto *action = new QAction(QIcon(QString::fromLatin1(row.icon)), tr(row.text), this);
        // The dialogs of the rows without a slot come with the display configuration dialogs.
        if (row.slot)
            connect(action, SIGNAL(triggered()), this, row.slot);
        m_actions.insert(id, action);
        return action;
    }
    return nullptr;
}

void DisplayViewerMultiWellWidget::createToolBarAndMenu()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::createToolBarAndMenu");
    if (m_toolBarBuilt)
        return;
    m_toolBarBuilt = true;
    QToolBar *bar = toolBar();
    QMenu *viewerMenu = menu();
    m_controller->createMainActions({4, 6, 9}, true, false);
    m_controller->createExtraActions({23, 21, 22});
    for (QAction *action : m_controller->mainActions()) {
        bar->addAction(action);
        viewerMenu->addAction(action);
    }
    bar->addSeparator();
    viewerMenu->addSeparator();
    auto *zoom = m_taskManager ? dynamic_cast<PdmvWellTaskZoom *>(m_taskManager->taskFor(3)) : nullptr;
    const int current = zoom ? zoom->currentScale() : 0;
    m_scaleBox = new PdmvScaleComboBox(bar, scaleList(current));
    if (current != 0)
        m_scaleBox->setCurrentScale(current);
    connect(m_scaleBox, &PdmvScaleComboBox::scaleChanged, this, &DisplayViewerMultiWellWidget::comboScaleChanged);
    if (zoom)
        connect(zoom, &PdmvWellTaskZoom::scaleChanged, m_scaleBox, qOverload<int>(&PdmvScaleComboBox::setCurrentScale));
    for (QAction *action : m_controller->extraActions()) {
        bar->addAction(action);
        viewerMenu->addAction(action);
    }
    bar->addSeparator();
    viewerMenu->addSeparator();
    for (const int id : {0, 1, 2}) {
        QAction *action = makeAction(id);
        bar->addAction(action);
        viewerMenu->addAction(action);
    }
    QAction *insert = makeAction(InsertAct);
    bar->addAction(insert);
    auto *insertMenu = new QMenu(bar);
    for (const int id : {3, 5, 6, 7, 8, 9, 10, 11})
        insertMenu->addAction(makeAction(id));
    insert->setMenu(insertMenu);
    viewerMenu->addAction(insert);
    for (const int id : {12, 13, 14, 15, 21}) {
        QAction *action = makeAction(id);
        bar->addAction(action);
        viewerMenu->addAction(action);
    }
    QAction *datum = makeAction(DatumAct);
    bar->addAction(datum);
    auto *datumMenu = new QMenu(bar);
    for (const int id : {18, 19, 20})
        datumMenu->addAction(makeAction(id));
    datum->setMenu(datumMenu);
    viewerMenu->addAction(datum);
    const bool several = m_wells.size() > 1;
    m_actions.value(DatumAct)->setEnabled(several);
    m_actions.value(WellPositionsAct)->setEnabled(several);
    for (const int id : {1, 4, 12, 13, 14})
        m_actions.value(id)->setEnabled(false);
    m_datumButton = new PdmvDatumComboButton(bar);
    connect(m_datumButton, &PdmvDatumComboButton::datumChanged, this, &DisplayViewerMultiWellWidget::changeWorkDatum,
            Qt::UniqueConnection);
    m_fixedHeaderAct = new QAction(QIcon(QStringLiteral(":/Pdmv/globals/images/header.png")), tr("Cabeçalho fixo"), this);
    m_fixedHeaderAct->setToolTip(tr("Cabeçalho fixo"));
    m_fixedHeaderAct->setCheckable(true);
    m_fixedHeaderAct->setChecked(m_display && m_display->fixedHeader());
    connect(m_fixedHeaderAct, &QAction::triggered, this, &DisplayViewerMultiWellWidget::fixedHeaderTrackRequested);
    bar->addAction(m_fixedHeaderAct);
    viewerMenu->addAction(m_fixedHeaderAct);
    viewerMenu->addAction(m_datumButton);
    bar->addAction(m_datumButton);
    bar->addWidget(m_scaleBox->comboBox());
}

void DisplayViewerMultiWellWidget::enableMenusAndToolBar()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::enableMenusAndToolBar");
    const bool on = m_display && !m_display->wellList().isEmpty();
    toolBar()->setEnabled(on);
    menu()->setEnabled(on);
}

void DisplayViewerMultiWellWidget::setExternalActions(const QList<QAction *> &actions)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::setExternalActions");
    if (actions.isEmpty())
        return;
    QAction *first = actions.first();
    QAction *front = toolBar()->actions().value(0);
    toolBar()->insertAction(front, first);
    menu()->insertAction(menu()->actions().value(0), first);
    if (actions.size() > 1)
        m_propertiesAction = actions.at(1);
}

void DisplayViewerMultiWellWidget::saveStateAttributes(QVariantMap &state) const
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::saveStateAttributes");
    if (m_display && m_layerDrawManager)
    {
        m_display->saveState(state, m_layerDrawManager->settings(), -1);
        m_display->saveCanvasState(state);
    }
}

QList<PdmSharedCurve> DisplayViewerMultiWellWidget::curves(int well) const
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::curves");
    QList<PdmSharedCurve> out;
    if (!m_display)
        return out;
    for (const PdmvMultiWellDisplay::SharedTrack &track : m_display->trackListByType(well, 1)) {
        if (auto *log = qobject_cast<PdmvLogTrack *>(track.data())) {
            for (const PdmvCurveDim &dim : log->curveList()) {
                if (dim.curve && !out.contains(dim.curve))
                    out.append(dim.curve);
            }
        }
    }
    return out;
}

QList<QSharedPointer<PdmvTrack>> DisplayViewerMultiWellWidget::correspondingTracks(int well, int column, int kind) const
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::correspondingTracks");
    QList<QSharedPointer<PdmvTrack>> out;
    if (!m_display)
        return out;
    const PdmvMultiWellDisplay::SharedTrack t = m_display->track(well, column);
    int rank = 0;
    for (int c = 0; t && c < column; ++c) {
        const PdmvMultiWellDisplay::SharedTrack before = m_display->track(well, c);
        if (before && before->type() == kind)
            ++rank;
    }
    for (int w = 0; w < m_display->numWells(); ++w) {
        if (w == well) {
            out << t;
            continue;
        }
        const QList<PdmvMultiWellDisplay::SharedTrack> ofKind = m_display->trackListByType(w, kind);
        out << (ofKind.isEmpty() ? PdmvMultiWellDisplay::SharedTrack()
                                 : rank < ofKind.size() ? ofKind.at(rank) : ofKind.first());
    }
    return out;
}

void DisplayViewerMultiWellWidget::connectWells()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::connectWells");
    for (const PdmSharedWell &well : m_wells) {
        if (!well)
            continue;
        connect(well.data(), &PdmWell::curveGroupRemoved, this, &DisplayViewerMultiWellWidget::curveGroupDestroyed,
                Qt::UniqueConnection);
        connect(well.data(), &PdmWell::datumChanged, this,
                qOverload<>(&DisplayViewerMultiWellWidget::updateWidgetStatus), Qt::UniqueConnection);
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
            auto status = qOverload<>(&DisplayViewerMultiWellWidget::updateWidgetStatus);
            if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
                connect(numeric, &PdmNumericIndex::unitChanged, this, status, Qt::UniqueConnection);
                connect(numeric, &PdmNumericIndex::measureDatumChanged, this, status, Qt::UniqueConnection);
            } else if (auto *intervals = qobject_cast<PdmIntervalIndex *>(index.data())) {
                connect(intervals, &PdmIntervalIndex::unitChanged, this, status, Qt::UniqueConnection);
                connect(intervals, &PdmIntervalIndex::measureDatumChanged, this, status, Qt::UniqueConnection);
            }
        }
    }
}

void DisplayViewerMultiWellWidget::reloadDisplay(const QVariantMap &state, const QString &templatePath,
                                                 const QList<PdmSharedWell> &wells,
                                                 const QList<PdmSharedSection> &sections,
                                                 const QList<PdmSharedCurve> &curves, const WellEntries &markers,
                                                 const WellEntries &layers)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::reloadDisplay");
    if (!m_graphic || (wells.isEmpty() && curves.isEmpty() && markers.isEmpty() && layers.isEmpty()))
        return;
    // The new display is built aside: when it fails, the one shown stays with all its tools.
    QString error;
    PdmDepthVisualizationMode stateDatum = m_stateDatum;
    const QSharedPointer<PdmvMultiWellDisplay> fresh = m_graphic->createMultiWellDisplay(
        wells, sections, curves, markers, layers, state, QStringLiteral("MultiWellDisplay"), m_project,
        m_dataManager, m_markerManager, templatePath, m_imageManager, &stateDatum, &error);
    if (!fresh) {
        if (!m_graphic->creationCancelled())
            dvMultiWellWarn(this, tr("Erro carregando display..."), dvMultiWellErrorText(error));
        return;
    }
    m_hasStateDatum = state.contains(QStringLiteral("datum"));
    m_stateDatum = stateDatum;
    if (m_display)
        disconnect(m_display.data(), nullptr, this, nullptr);
    if (m_trackTask)
        disconnect(m_trackTask, nullptr, this, nullptr);
    if (m_taskManager)
        disconnect(m_taskManager, nullptr, this, nullptr);
    if (PdmvTaskTop *top = m_taskManager ? m_taskManager->topTask() : nullptr)
        disconnect(top, nullptr, this, nullptr);
    closeDepthPanels();
    m_trackTask = nullptr;
    m_taskManager = nullptr;
    delete m_layerDrawManager;
    m_layerDrawManager = nullptr;
    m_controller->setTaskManager(nullptr);
    m_controller->setDisplay(nullptr);
    // The old display goes first, then its session (Lua references, state, graphic).
    m_display = fresh;
    m_selectedColumn = -2;
    m_selectedWell = -1;
    if (createDisplay(state, templatePath, wells, sections, curves, markers, layers, 0) && m_display) {
        m_controller->setDisplay(m_display.data());
        createLayerDrawManager();
        m_layerDrawManager->readSettings(state);
        connectTaskManager();
        m_display->readState(state);
        m_display->restoreViewState(state);
        updateViewerProperties();
        updateWidgetStatus(PdmStyle::Style(28));
        if (m_hasStateDatum) {
            setCurrentDatumProperty(m_stateDatum);
            if (m_datumButton)
                m_datumButton->setDatumMode(m_stateDatum);
        }
        connectWells();
    }
    enableMenusAndToolBar();
}

void DisplayViewerMultiWellWidget::reloadDisplay(const QVariantMap &state, const QString &templatePath,
                                                 const QList<PdmSharedWell> &wells,
                                                 const QList<PdmSharedSection> &sections,
                                                 const QList<PdmSharedCurve> &curves, const WellEntries &markers)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::reloadDisplay");
    reloadDisplay(state, templatePath, wells, sections, curves, markers, WellEntries());
}

void DisplayViewerMultiWellWidget::reloadDisplay(const QVariantMap &state, const QString &templatePath,
                                                 const QList<PdmSharedWell> &wells,
                                                 const QList<PdmSharedSection> &sections,
                                                 const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::reloadDisplay");
    reloadDisplay(state, templatePath, wells, sections, curves, WellEntries(), WellEntries());
}

bool DisplayViewerMultiWellWidget::replaceSingleWell(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::replaceSingleWell");
    if (!well || !m_display || m_wells.size() != 1 || m_wells.first() == well)
        return false;
    QString layout = m_display->templateText();
    if (layout.isEmpty())
        layout = m_templatePath;
    const QSharedPointer<PdmvMultiWellDisplay> before = m_display;
    reloadDisplay(QVariantMap(), layout, {well}, {}, {});
    if (m_display == before)
        return false;
    emit displayChanged();
    return true;
}

void DisplayViewerMultiWellWidget::wellRemoved(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::wellRemoved");
    const PdmSharedWell removed = handle.data();
    int index = -1;
    for (int i = 0; i < m_wells.size(); ++i) {
        if (m_wells.at(i) == removed || (m_wells.at(i) && m_wells.at(i)->id() == handle.id()))
            index = i;
    }
    if (index < 0 || !m_display)
        return;
    QVariantMap state;
    m_display->saveState(state, m_layerDrawManager ? m_layerDrawManager->settings() : QVariantMap(), index);
    QList<PdmSharedWell> wells = m_wells;
    wells.removeAt(index);
    reloadDisplay(state, m_templatePath, wells, m_sections, m_curves);
    emit displayChanged();
}

void DisplayViewerMultiWellWidget::updateViewerProperties()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::updateViewerProperties");
    setClassNameProperty(QStringLiteral("DisplayViewerMultiWellWidget"));
    QStringList names;
    for (const PdmSharedWell &well : m_wells)
        names << (well ? well->name() : QString());
    const QString shown = names.size() == 1 ? names.first() : tr("%1 poços").arg(names.size());
    setSoloProperty(shown);
    setSharedProperty(shown);
    setTipProperty(tr("Vizualizador multipoços: %1.").arg(names.join(QStringLiteral(", "))));
    emit updateDisplayName(this);
}

void DisplayViewerMultiWellWidget::updateWidgetStatus()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::updateWidgetStatus");
    updateWidgetStatus(PdmStyle::Style(28));
}

void DisplayViewerMultiWellWidget::updateWidgetStatus(PdmStyle::Style attribute)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::updateWidgetStatus");
    if (int(attribute) < 27 || int(attribute) > 29)
        return;
    QString errors;
    QString warnings;
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    if (styles && styles->hasIndexStyle()) {
        const PdmDepthVisualizationMode datum = styles->indexWorkDatum();
        for (const PdmSharedWell &well : m_wells) {
            if (well)
                errors += checkDatumStatus(well, datum);
        }
        for (PdmvStyleIndexStyle *style : styles->indexStyles()) {
            const PdmSharedWorkIndex view = style ? PdmWorkIndex::create(style->object()) : PdmSharedWorkIndex();
            if (!view)
                continue;
            warnings += checkUnitStatus(view);
            warnings += checkDatumStatus(view, datum);
        }
    }
    setDisplayErrorProperty(errors);
    setDisplayWarningProperty(warnings);
    if (styles && styles->hasIndexStyle() && m_depthTable && m_depthTable->panelModel()) {
        const PdmDepthVisualizationMode datum = styles->indexWorkDatum();
        m_depthTable->panelModel()->setWorkUnit(styles->indexWorkUnit(), datum.datum(), datum.isVertical());
    }
    emit updateDisplayStatus(this);
}

void DisplayViewerMultiWellWidget::enterEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::enterEventSlot");
    updateWidgetStatus(PdmStyle::Style(28));
}

void DisplayViewerMultiWellWidget::changeWorkDatum(PdmDepthVisualizationMode datum)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::changeWorkDatum");
    if (PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr) {
        for (PdmvStyleIndexStyle *style : styles->indexStyles()) {
            if (!style)
                continue;
            style->setWorkDatum(datum);
        }
    }
    setCurrentDatumProperty(datum);
    updateWidgetStatus(PdmStyle::Style(28));
    emit displayChanged();
}

void DisplayViewerMultiWellWidget::setWellCurrentPositionProperty(double x, std::vector<double> y,
                                                                  std::vector<QString> curvesName)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::setWellCurrentPositionProperty");
    QString text;
    // The interface's numbers (the decimal comma in Portuguese), without thousands' separators.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The layer areas over and between the wells are named by their wells, not by their own names.
    static const QRegularExpression layerArea(QStringLiteral("^(overWell|betweenWell)_(\\d+)$"));
    const QList<PdmSharedWell> wells = m_display ? m_display->wellList() : QList<PdmSharedWell>();
    const auto wellName = [&wells](int number) {
        const PdmSharedWell well = wells.value(number - 1);
        return well ? well->name() : QString();
    };
    if (!y.empty()) {
        text = tr("Profundidade = %1").arg(locale.toString(x, 'f', 2));
        for (size_t i = 0; i < y.size() && i < curvesName.size(); ++i) {
            QString name = curvesName[i];
            const QRegularExpressionMatch layer = layerArea.match(name);
            if (layer.hasMatch()) {
                const int number = layer.captured(2).toInt();
                name = layer.captured(1) == QLatin1String("overWell")
                           ? wellName(number)
                           : QStringLiteral("%1 / %2").arg(wellName(number), wellName(number + 1));
            }
            if (!name.isEmpty())
                text += QStringLiteral(" %1 = %2").arg(name, locale.toString(y[i], 'f', 2));
        }
    }
    setProperty("currentPosition", text);
    emit updateDisplayStatus(this);
}

void DisplayViewerMultiWellWidget::curveGroupDestroyed(const PdmCurveGroupHandle &handle)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::curveGroupDestroyed");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    const PdmSharedCurveGroup group = handle.isLoaded() ? handle.data() : PdmSharedCurveGroup();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!styles || !index)
        return;
    for (const PdmvStyleManager::BindingKey &key : styles->indexStyles().keys()) {
        if (key.first == index->id().value())
            styles->removeIndexStyle(index, key.second);
    }
}

void DisplayViewerMultiWellWidget::imageRemoved(const QString &key)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::imageRemoved");
    if (!m_display || !m_display->removeImage(key))
        return;
    m_graphic->relayout();
    emit displayChanged();
}

void DisplayViewerMultiWellWidget::updateImageProperties(const QString &key)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::updateImageProperties");
    if (!m_display || !m_display->styleManager() || !m_display->refreshImage(key))
        return;
    m_graphic->relayout();
    emit displayChanged();
}

void DisplayViewerMultiWellWidget::trackSelected(int column, int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::trackSelected");
    m_selectedColumn = column;
    m_selectedWell = well;
    if (!m_display || m_actions.isEmpty())
        return;
    const QList<PdmvMultiWellDisplay::SharedTrack> tracks = m_display->trackListByTemplate(well, QString());
    const PdmvMultiWellDisplay::SharedTrack t = column >= 0 ? tracks.value(column) : PdmvMultiWellDisplay::SharedTrack();
    const bool hasDepth = std::any_of(tracks.cbegin(), tracks.cend(), dvMultiWellIsDepth);
    const int count = int(tracks.size());
    const bool noWell = well < 0;
    m_actions.value(InsertAct)->setEnabled(
        !(noWell || (column == 0 && dvMultiWellIsDepth(t)) || (column < 0 && count > 0 && dvMultiWellIsDepth(tracks.last()))));
    m_actions.value(MoveLeftAct)->setEnabled(column > 0);
    m_actions.value(MoveRightAct)->setEnabled(column >= 0 && column < count - 1);
    bool remove = true;
    if (column < 0)
        remove = false;
    else if ((hasDepth && !dvMultiWellIsDepth(t)) || count <= 1)
        remove = !dvMultiWellIsDepth(t) && count > 2;
    m_actions.value(RemoveAct)->setEnabled(remove);
    // A depth track needs a well to go to.
    m_actions.value(InsertDepthAct)->setEnabled(!noWell && !hasDepth);
    m_actions.value(ManageLogsAct)->setEnabled(!noWell && t && t->type() == 1);
}

void DisplayViewerMultiWellWidget::addTrack()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addTrack");
    if (QAction *insert = m_actions.value(InsertAct); insert && insert->menu())
        insert->menu()->popup(QCursor::pos());
}

void DisplayViewerMultiWellWidget::toolsDatum()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::toolsDatum");
    if (QAction *datum = m_actions.value(DatumAct); datum && datum->menu())
        datum->menu()->popup(QCursor::pos());
}

void DisplayViewerMultiWellWidget::insertKind(const QString &type)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::insertKind");
    if (!m_display)
        return;
    const int column = m_selectedColumn < 0 ? m_display->numTracks(m_selectedWell) : m_selectedColumn;
    insertTrack(column, type, m_selectedWell);
}

void DisplayViewerMultiWellWidget::addDepthTrack()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addDepthTrack");
    if (!m_display)
        return;
    if (m_selectedColumn == 0)
        insertTrack(0, QStringLiteral("LeftDepthTrack"), m_selectedWell);
    else if (m_selectedColumn < 0)
        insertTrack(m_display->numTracks(m_selectedWell), QStringLiteral("RightDepthTrack"), m_selectedWell);
    else
        insertTrack(m_selectedColumn, QStringLiteral("DepthTrack"), m_selectedWell);
    if (m_display->styleManager())
        m_display->styleManager()->updateDepthTrackTitles();
}

void DisplayViewerMultiWellWidget::addLogTrack()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addLogTrack");
    insertKind(QStringLiteral("LogTrack"));
}

void DisplayViewerMultiWellWidget::addLithoTrack()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addLithoTrack");
    insertKind(QStringLiteral("LitoTrack"));
}

void DisplayViewerMultiWellWidget::addIhcTrack()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addIhcTrack");
    insertKind(QStringLiteral("IhcTrack"));
}

void DisplayViewerMultiWellWidget::addImageTrack()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addImageTrack");
    insertKind(QStringLiteral("ImageTrack"));
}

void DisplayViewerMultiWellWidget::addBioStratTrack()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addBioStratTrack");
    insertKind(QStringLiteral("BioStratTrack"));
}

void DisplayViewerMultiWellWidget::insertForWell(const QString &type, int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::insertForWell");
    if (!m_display)
        return;
    const int target = well < 0 ? m_selectedWell : well;
    const int column =
        target == m_selectedWell && m_selectedColumn >= 0 ? m_selectedColumn : m_display->numTracks(target);
    insertTrack(column, type, target);
}

void DisplayViewerMultiWellWidget::addMarkerTrack(int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addMarkerTrack");
    insertForWell(QStringLiteral("MarkerTrack"), well);
}

void DisplayViewerMultiWellWidget::addLayerTrack(int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addLayerTrack");
    insertForWell(QStringLiteral("LayerTrack"), well);
}

void DisplayViewerMultiWellWidget::addLitoTrack(int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::addLitoTrack");
    insertForWell(QStringLiteral("LitoTrack"), well);
}

void DisplayViewerMultiWellWidget::trackChanged(bool geometry)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::trackChanged");
    if (m_graphic)
        m_graphic->relayout();
    if (geometry)
        emit geometryAltered();
    emit displayChanged();
}

void DisplayViewerMultiWellWidget::insertTrack(int column, const QString &type, int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::insertTrack");
    if (!m_display || !m_display->addTrack(well, type, column))
        return;
    const int at = qBound(0, column, m_display->numTracks(well) - 1);
    const PdmvMultiWellDisplay::SharedTrack track = m_display->track(well, at);
    if (track)
        track->addData(m_display->well(well));
    if (m_trackTask)
        m_trackTask->selectTrack(at, well);
    trackChanged(true);
    m_eventHandler->trackInserted(track ? track->type() : -1);
}

void DisplayViewerMultiWellWidget::removeTrack()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::removeTrack");
    removeTrack(m_selectedColumn, m_selectedWell);
}

void DisplayViewerMultiWellWidget::removeTrack(int column, int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::removeTrack");
    if (!m_display || column < 0 || column >= m_display->numTracks(well))
        return;
    m_display->removeTrack(well, column);
    const int left = m_display->numTracks(well);
    if (m_trackTask && left > 0)
        m_trackTask->selectTrack(column < left ? column : left - 1, well);
    trackSelected(left > 0 ? qMin(column, left - 1) : -2, well);
    trackChanged(true);
    m_eventHandler->tracksChanged();
}

void DisplayViewerMultiWellWidget::moveTrack(int column, int offset, int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::moveTrack");
    if (!m_display || !m_display->moveTrack(well, column, offset))
        return;
    // The first depth track takes the name of its place.
    const int count = m_display->numTracks(well);
    for (int i = 0; i < count; ++i) {
        const PdmvMultiWellDisplay::SharedTrack track = m_display->track(well, i);
        if (!dvMultiWellIsDepth(track))
            continue;
        const QString wanted = i == 0 ? QStringLiteral("LeftDepthTrack")
                               : i == count - 1 ? QStringLiteral("RightDepthTrack")
                                                : QStringLiteral("DepthTrack");
        if (track->templateName() != wanted) {
            m_display->removeTrack(well, i);
            m_display->addTrack(well, wanted, i);
            if (m_display->styleManager())
                m_display->styleManager()->updateDepthTrackTitles();
        }
        break;
    }
    const int target = qBound(0, column + offset, count - 1);
    if (m_trackTask)
        m_trackTask->selectTrack(target, well);
    trackSelected(target, well);
    trackChanged(false);
    m_eventHandler->tracksChanged();
}

void DisplayViewerMultiWellWidget::moveLeft()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::moveLeft");
    moveTrack(m_selectedColumn, -1, m_selectedWell);
}

void DisplayViewerMultiWellWidget::moveRight()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::moveRight");
    moveTrack(m_selectedColumn, 1, m_selectedWell);
}

void DisplayViewerMultiWellWidget::editLogs()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::editLogs");
    editLogs(m_selectedColumn, m_selectedWell);
}

void DisplayViewerMultiWellWidget::editLogs(int column, int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::editLogs");
    if (!m_display)
        return;
    const PdmvMultiWellDisplay::SharedTrack track = m_display->track(well, column);
    if (!track || track->type() != 1) {
        dvMultiWellWarn(this, tr("Gerenciador de perfis"), tr("Selecione um perfil para que possa ser gerenciado."));
        return;
    }
    const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>();
    if (!log)
        return;
    m_display->setSelectedWell(well);
    m_display->setSelectedTrack(column);
    PdmvLogColumnConfigurationDlg dialog(m_display, log, false, this);
    connect(&dialog, &PdmvLogColumnConfigurationDlg::graphChanged, this, &DisplayViewerWidget::displayChanged);
    dvMultiWellRun(&dialog);
    if (m_graphic)
        m_graphic->relayout();
}

void DisplayViewerMultiWellWidget::configureColumnTypes(int column, int well)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::configureColumnTypes");
    if (!m_display)
        return;
    const PdmvMultiWellDisplay::SharedTrack chosen = m_display->track(well, column);
    const int kind = chosen ? chosen->type() : -1;
    if (kind != PdmvTrack::MarkerType && kind != PdmvTrack::LayerType)
        return;
    // Every other well's column of the kind at the same ordinal, its first one when it has fewer.
    int ordinal = 0;
    const QList<PdmvMultiWellDisplay::SharedTrack> all = m_display->trackListByTemplate(well, QString());
    for (int i = 0; i < column && i < all.size(); ++i)
        ordinal += all.at(i) && all.at(i)->type() == kind ? 1 : 0;
    QList<QSharedPointer<PdmvTrack>> tracks;
    for (int w = 0; w < m_display->wellList().size(); ++w) {
        const QList<PdmvMultiWellDisplay::SharedTrack> ofKind = m_display->trackListByType(w, kind);
        tracks << (w == well ? chosen : ofKind.value(ordinal, ofKind.value(0)));
    }
    QStringList types;
    if (m_markerManager)
        types = kind == PdmvTrack::LayerType
                    ? (m_markerManager->layerManager() ? m_markerManager->layerManager()->allTypes() : QStringList())
                    : m_markerManager->allTypes();
    PdmvConfigLayerTypes dialog(m_graphic, m_display->wellList(), well, tracks, types, this);
    connect(&dialog, &PdmvConfigLayerTypes::statusChanged, this, &DisplayViewerWidget::displayChanged);
    dvMultiWellRun(&dialog);
}

void DisplayViewerMultiWellWidget::dialogChangedDisplay()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::dialogChangedDisplay");
    if (m_graphic)
        m_graphic->relayout();
    emit displayChanged();
}

void DisplayViewerMultiWellWidget::logTrackColunmConfigurationAction()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::logTrackColunmConfigurationAction");
    if (!m_display || !m_display->well(m_selectedWell))
        return;
    // The dialog opens on the display's current well and track: the viewer's selection.
    m_display->setSelectedWell(m_selectedWell);
    m_display->setSelectedTrack(m_selectedColumn);
    PdmvTrackColumnsConfigurationDlg dialog(m_display, this);
    connect(&dialog, &PdmvTrackColumnsConfigurationDlg::statusChanged, this,
            &DisplayViewerMultiWellWidget::dialogChangedDisplay);
    dvMultiWellRun(&dialog);
}

void DisplayViewerMultiWellWidget::logConfigurationAction()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::logConfigurationAction");
    // A display without wells has nothing to configure.
    if (!m_display || m_display->wellList().isEmpty())
        return;
    QStringList layerTypes;
    if (PdmLayerManager *layers = m_markerManager ? m_markerManager->layerManager() : nullptr)
        layerTypes = layers->allTypes();
    PdmvLogConfigDlg dialog(m_display, m_display->well(m_selectedWell), m_lithologyManager, m_selectedColumn,
                            layerTypes, this);
    // "Aplicar" tells the viewer at once; what else the dialog writes ("Aplicar a todos", a well
    // change answered "Sim") is told when it closes, whatever button closes it.
    bool untold = false;
    connect(&dialog, &PdmvLogConfigDlg::displayWritten, this, [&untold] { untold = true; });
    connect(&dialog, &PdmvLogConfigDlg::applySelected, this, [this, &untold] {
        untold = false;
        dialogChangedDisplay();
    });
    // "Ok" writes the pending edits without "Aplicar": the viewer is told as well.
    if (dvMultiWellRun(&dialog) == QDialog::Accepted || untold)
        dialogChangedDisplay();
}

void DisplayViewerMultiWellWidget::toolsAlignDatum()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::toolsAlignDatum");
    if (m_taskManager)
        m_taskManager->setInteraction(32);
}

void DisplayViewerMultiWellWidget::toolsEditDatum()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::toolsEditDatum");
    if (!m_display)
        return;
    PdmvDatumEditDlg dialog(m_display, m_markerManager, this);
    if (dvMultiWellRun(&dialog) == QDialog::Accepted)
        emit displayChanged();
}

void DisplayViewerMultiWellWidget::wellPositioningConfiguration()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::wellPositioningConfiguration");
    if (!m_display)
        return;
    // The dialog writes the positions into the display itself.
    PdmvMultiWellPositionDlg dialog(m_display.data(), this);
    dvMultiWellRun(&dialog);
}

void DisplayViewerMultiWellWidget::adjustDatum(const QList<SgAxe *> &axes, const QList<double> &depths)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::adjustDatum");
    if (!m_display || axes.size() != depths.size() || axes.size() < 2)
        return;
    const int wells = m_display->numWells();
    QList<SgAxe *> wellAxes;
    int base = -1;
    for (int w = 0; w < wells; ++w) {
        const PdmvMultiWellDisplay::SharedTrack first = m_display->track(w, 0);
        SgAxe *axe = first ? first->xAxe() : nullptr;
        wellAxes << axe;
        if (base < 0 && axe && axes.contains(axe))
            base = w;
    }
    // No well's axis among the given ones: nothing to align to.
    if (base < 0)
        return;
    const double baseDepth = depths.at(axes.indexOf(wellAxes.at(base)));
    QList<double> datum;
    for (SgAxe *axe : wellAxes) {
        const int at = axe ? int(axes.indexOf(axe)) : -1;
        datum << (at >= 0 ? depths.at(at) : baseDepth);
    }
    m_display->setVerticalDatum(datum, base);
    m_display->setDatumMarker(QString());
    if (m_taskManager)
        m_taskManager->setInteraction(1);
    emit displayChanged();
}

void DisplayViewerMultiWellWidget::clearDatum()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::clearDatum");
    if (!m_display)
        return;
    m_display->clearVerticalDatum();
    m_display->setDatumMarker(QString());
    if (PdmvDatumOverlay *overlay = m_display->datumOverlay()) {
        overlay->setShown(false);
        overlay->setVisible(false);
    }
    emit displayChanged();
}

void DisplayViewerMultiWellWidget::datumUpdated(const QList<double> &depths, int baseWell)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::datumUpdated");
    PdmvDatumOverlay *overlay = m_display ? m_display->datumOverlay() : nullptr;
    if (!overlay)
        return;
    if (!depths.isEmpty() && baseWell >= 0 && baseWell < depths.size())
        overlay->setDatum(depths.at(baseWell));
    overlay->setShown(!depths.isEmpty());
    overlay->setVisible(!depths.isEmpty());
    if (m_graphic)
        m_graphic->refresh(true);
}

void DisplayViewerMultiWellWidget::comboScaleChanged(int scale)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::comboScaleChanged");
    auto *zoom = m_taskManager ? dynamic_cast<PdmvWellTaskZoom *>(m_taskManager->taskFor(3)) : nullptr;
    if (zoom)
        zoom->zoomToScale(scale);
}

void DisplayViewerMultiWellWidget::fixedHeaderTrackRequested()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::fixedHeaderTrackRequested");
    if (!m_display || !m_fixedHeaderAct)
        return;
    // The highlight of a selected header stays over it while the tracks scroll.
    m_display->setFixedHeader(m_fixedHeaderAct->isChecked(), m_trackTask ? m_trackTask->selectionMask() : nullptr);
    if (m_graphic)
        m_graphic->relayout();
    emit displayChanged();
}

DisplayViewerMarkerBaseObjectWidget *DisplayViewerMultiWellWidget::depthPanel() const
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::depthPanel");
    return m_depthPanel;
}

DisplayViewerMarkerBasePanelTableWidget *DisplayViewerMultiWellWidget::depthTable() const
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::depthTable");
    return m_depthTable;
}

PdmSharedMarkerBaseObject DisplayViewerMultiWellWidget::selectedMarkerObject() const
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::selectedMarkerObject");
    return m_depthPanel ? m_depthPanel->currentObject() : PdmSharedMarkerBaseObject();
}

bool DisplayViewerMultiWellWidget::hasLengthIndex()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::hasLengthIndex");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    if (styles && styles->hasIndexStyle() && styles->indexWorkUnit().canConvertTo(Unit(QStringLiteral("m"))))
        return true;
    dvMultiWellWarn(this, tr("Atenção"), tr("Índice incompatível,\nnão é uma unidade de distância."));
    return false;
}

bool DisplayViewerMultiWellWidget::canOpenDepthPanel(int mode)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::canOpenDepthPanel");
    if (!m_display || !m_taskManager || m_controller->taskManager() != m_taskManager)
        return false;
    // Pressing the tool of the running edition ends it.
    if (mode != m_taskManager->currentMode() && hasLengthIndex())
        return true;
    m_taskManager->setInteraction(1);
    return false;
}

void DisplayViewerMultiWellWidget::markerActTriggered()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::markerActTriggered");
    if (!canOpenDepthPanel(23))
        return;
    if (!qobject_cast<DisplayViewerMarkerPanelWidget *>(m_depthPanel.data()))
        ensureMarkerTracks();
    m_taskManager->setInteraction(23);
}

void DisplayViewerMultiWellWidget::layerActTriggered()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::layerActTriggered");
    if (!canOpenDepthPanel(21))
        return;
    if (!qobject_cast<DisplayViewerLayerPanelWidget *>(m_depthPanel.data())) {
        ensureMarkerTracks();
        ensureLayerTracks();
    }
    m_taskManager->setInteraction(21);
}

DisplayViewerLitoPanelWidget *DisplayViewerMultiWellWidget::litoPanel() const
{
    return m_litoPanel.data();
}

namespace {

// The wells of the display still in the project that have no curve of the lithology semantic.
QList<PdmSharedWell> dvWellsWithoutLithology(const PdmvMultiWellDisplay *display, const PdmProject *project,
                                             const PdmSharedSemantic &semantic)
{
    QList<PdmSharedWell> missing;
    for (int i = 0; display && semantic && i < display->numWells(); ++i) {
        const PdmSharedWell well = display->well(i);
        if (!well || (project && !project->wellById(well->id())))
            continue;
        QList<PdmSharedCurve> curves;
        well->findCurvesBySemantic(semantic, &curves, true);
        if (curves.isEmpty())
            missing << well;
    }
    return missing;
}

} // namespace

bool DisplayViewerMultiWellWidget::allWellsHaveLithologyCurves() const
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::allWellsHaveLithologyCurves");
    PdmSemanticManager *semantics = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic semantic = semantics ? semantics->semanticByTag(lithologyInternalCodeTag()) : PdmSharedSemantic();
    return dvWellsWithoutLithology(m_display.data(), m_project.data(), semantic).isEmpty();
}

int DisplayViewerMultiWellWidget::createAutomaticLithologies()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::createAutomaticLithologies");
    PdmSemanticManager *semantics = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic semantic = semantics ? semantics->semanticByTag(lithologyInternalCodeTag()) : PdmSharedSemantic();
    if (!m_display || !semantic)
        return 0;
    const QList<PdmSharedWell> missing = dvWellsWithoutLithology(m_display.data(), m_project.data(), semantic);
    if (missing.isEmpty())
        return 0;
    const PdmSharedSemantic depth = semantics->semanticByTag(QStringLiteral("depth"));
    auto *parent = new PdmuUndoCommand(tr("Criação de litologias automáticas"), nullptr, this);
    for (const PdmSharedWell &well : missing) {
        // "Litologia", else the first of "Litologia_1", "Litologia_2"... the well does not hold.
        QStringList names;
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            if (const PdmSharedCurveGroup existing = well->curveGroup(handle.id()))
                names << existing->name();
        }
        const QString base = tr("Litologia");
        QString name = base;
        for (int n = 1; names.contains(name); ++n)
            name = QStringLiteral("%1_%2").arg(base).arg(n);
        const PdmSharedCurveGroup group = m_dataManager->createShared(new PdmCurveGroup(name));
        auto *index = new PdmIntervalIndex(QStringLiteral("Profundidade"), m_dataManager);
        const PdmSharedIndex shared = m_dataManager->createShared<PdmIndex>(index);
        shared->loadData(nullptr);
        index->setUnit(Unit(QStringLiteral("m")));
        if (depth)
            shared->setSemantic(depth);
        group->setIndex(shared, group);
        auto *curve = new PdmNumericCurve(tr("Litologia"), m_dataManager);
        const PdmSharedCurve sharedCurve = m_dataManager->createShared<PdmCurve>(curve);
        sharedCurve->loadData(nullptr);
        curve->setNaValue(true, -99999);
        sharedCurve->setSemantic(semantic);
        group->addCurve(sharedCurve, group);
        PdmuOriginControl::makeOriginCommand(m_dataManager, group, 3, PdmuOriginControl::LithologyMapping, parent);
        new PdmuAddCurveGroupCommand(m_dataManager, well, group, parent);
    }
    PdmuUndoManager::instance()->pushCommand(parent);
    return int(missing.size());
}

void DisplayViewerMultiWellWidget::lithoActTriggered()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::lithoActTriggered");
    if (!canOpenDepthPanel(22))
        return;
    if (!allWellsHaveLithologyCurves()) {
        if (LithologyPrompts::instance()->optionalQuestion(
                this, QStringLiteral("DISPLAYVIEWERHASLITOLOGIWELL"), tr("Aviso"),
                tr("Um ou mais poços não possuem curvas de litologia, deseja criar?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
            m_taskManager->setInteraction(1);
            return;
        }
        createAutomaticLithologies();
    }
    ensureTracks(2);
    if (!m_litoPanel) {
        closeDepthPanels();
        // The lithologies the displayed wells already use start the list.
        QSet<int> ids;
        bool sharedGroups = false;
        PdmSemanticManager *semantics = m_dataManager ? m_dataManager->semanticManager() : nullptr;
        const PdmSharedSemantic semantic =
            semantics ? semantics->semanticByTag(lithologyInternalCodeTag()) : PdmSharedSemantic();
        for (int i = 0; semantic && i < m_display->numWells(); ++i) {
            const PdmSharedWell well = m_display->well(i);
            QList<PdmSharedCurve> curves;
            if (well)
                well->findCurvesBySemantic(semantic, &curves, false);
            for (const PdmSharedCurve &curve : curves) {
                const PdmSharedCurveGroup group = curve->group();
                if (group && group->curveNames().size() > 1)
                    sharedGroups = true;
                auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
                for (int k = 0; numeric && curve->loadData(nullptr) && k < numeric->size(); ++k) {
                    const double value = numeric->value(k);
                    // Codes that name no lithology are skipped, never cast blindly.
                    if (numeric->isValid(k) && std::isfinite(value) && value != numeric->naValue() && value >= 0 &&
                        value <= 2147483647.0)
                        ids.insert(int(value));
                }
            }
        }
        // The panel's edits add and remove rows of the whole group.
        if (sharedGroups)
            LithologyPrompts::instance()->optionalQuestion(
                this, QStringLiteral("DISPLAYVIEWERHASMORETHANONECURVELITOGROUP"), tr("Aviso"),
                tr("Um ou mais grupos de litologia tem mais de uma curva, as alterações feitas nos indices serão "
                   "aplicadas para todas elas."),
                QMessageBox::Ok, QMessageBox::Ok);
        m_litoPanel = new DisplayViewerLitoPanelWidget(ids, m_lithologyManager, semantics, m_display.data(), this);
        m_hSplitter->addWidget(m_litoPanel);
        m_hSplitter->setChildrenCollapsible(false);
        m_hSplitter->setStretchFactor(m_hSplitter->indexOf(m_canvas), 1);
        m_hSplitter->setSizes({400, 200});
    }
    m_taskManager->setInteraction(22);
}

void DisplayViewerMultiWellWidget::litoClicked(double depth, SgPlotArea *area, SglLitoArea *lito)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::litoClicked");
    if (!m_litoPanel || !area || !m_display)
        return;
    // The track areas are named "wellTracks" and the well's 1-based position.
    bool ok = false;
    const int position = QString::fromStdString(area->name()).mid(10).toInt(&ok) - 1;
    const PdmSharedWell well = ok ? m_display->well(position) : PdmSharedWell();
    if (well)
        m_litoPanel->depthPicked(depth, well, area, lito);
}

void DisplayViewerMultiWellWidget::ensureTracks(int type)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::ensureTracks");
    if (!m_display)
        return;
    for (int i = 0; i < m_display->numWells(); ++i) {
        const PdmSharedWell well = m_display->well(i);
        if (!well || !m_project || !m_project->wellById(well->id()))
            continue;
        if (!m_display->trackListByType(i, type).isEmpty())
            continue;
        if (type == 6)
            addMarkerTrack(i);
        else if (type == 2)
            addLitoTrack(i);
        else
            addLayerTrack(i);
    }
}

void DisplayViewerMultiWellWidget::ensureMarkerTracks()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::ensureMarkerTracks");
    ensureTracks(6);
}

void DisplayViewerMultiWellWidget::ensureLayerTracks()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::ensureLayerTracks");
    ensureTracks(9);
}

void DisplayViewerMultiWellWidget::editMarker()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::editMarker");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    if (!styles || !m_markerManager)
        return;
    const PdmDepthVisualizationMode datum = styles->indexWorkDatum();
    PdmSemanticManager *semantics = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic depth = semantics ? semantics->semanticByTag(QStringLiteral("depth")) : PdmSharedSemantic();
    auto *table = new DisplayViewerMarkerPanelTableWidget(m_markerManager, m_wells, styles->indexWorkUnit(),
                                                          datum.datum(), datum.isVertical(), depth, this);
    auto *panel = new DisplayViewerMarkerPanelWidget(m_markerManager, m_propertiesAction, this);
    showDepthPanels(panel, table);
}

void DisplayViewerMultiWellWidget::editLayer()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::editLayer");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    PdmLayerManager *layers = m_markerManager ? m_markerManager->layerManager() : nullptr;
    if (!styles || !layers)
        return;
    const PdmDepthVisualizationMode datum = styles->indexWorkDatum();
    PdmSemanticManager *semantics = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    const PdmSharedSemantic depth = semantics ? semantics->semanticByTag(QStringLiteral("depth")) : PdmSharedSemantic();
    auto *table = new DisplayViewerLayerPanelTableWidget(layers, m_wells, styles->indexWorkUnit(), datum.datum(),
                                                         datum.isVertical(), depth, this);
    auto *panel = new DisplayViewerLayerPanelWidget(layers, m_lithologyManager, m_propertiesAction, this);
    showDepthPanels(panel, table);
}

void DisplayViewerMultiWellWidget::closeDepthPanels()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::closeDepthPanels");
    delete m_litoPanel.data();
    delete m_depthPanel.data();
    delete m_depthTable.data();
}

void DisplayViewerMultiWellWidget::showDepthPanels(DisplayViewerMarkerBaseObjectWidget *panel,
                                                   DisplayViewerMarkerBasePanelTableWidget *table)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::showDepthPanels");
    closeDepthPanels();
    m_depthPanel = panel;
    m_depthTable = table;
    if (!panel || !table)
        return;
    connect(panel, &DisplayViewerMarkerBaseObjectWidget::objectSelected, table,
            &DisplayViewerMarkerBasePanelTableWidget::setObject);
    panel->initialize();
    m_hSplitter->addWidget(panel);
    m_vSplitter->addWidget(table);
    m_hSplitter->setChildrenCollapsible(false);
    m_hSplitter->setStretchFactor(m_hSplitter->indexOf(m_canvas), 1);
    m_hSplitter->setStretchFactor(m_hSplitter->indexOf(panel), 0);
    m_hSplitter->setSizes({400, 200});
}

void DisplayViewerMultiWellWidget::hideTopEdition()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::hideTopEdition");
    closeDepthPanels();
    QCoreApplication::processEvents();
}

void DisplayViewerMultiWellWidget::topClicked(double depth, SgPlotArea *area)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::topClicked");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    if (!styles || !m_depthPanel || !area)
        return;
    // The track areas are named "wellTracks" and the well's 1-based position.
    bool ok = false;
    const int position = QString::fromStdString(area->name()).mid(10).toInt(&ok) - 1;
    const PdmSharedWell well = ok ? m_display->well(position) : PdmSharedWell();
    if (!well)
        return;
    const PdmSharedMarker marker = m_depthPanel->selectedMarker();
    if (!marker) {
        dvMultiWellWarn(this, tr("Edição de marcador"), tr("Nenhum marcador selecionado no painel lateral."));
        return;
    }
    const PdmMeasuredDepth at = measuredDepthDatum(well, styles->indexWorkDatum(), styles->indexWorkUnit());
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::setWellDepth(
        m_markerManager, marker->key(), well, at.toSet(depth), styles->indexWorkUnit(), at.datum, nullptr, this));
}

QWidget *DisplayViewerMultiWellWidget::templateViewerWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::templateViewerWidget");
    return this;
}

bool DisplayViewerMultiWellWidget::saveTemplate(const QString &name, const QString &path, const QString &description,
                                                const QString &thumbnailTag, const QSet<QString> &groups)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellWidget::saveTemplate");
    if (!m_display)
        return false;
    const int base = m_display->selectTemplateBaseWell();
    return m_display->saveTemplate(base, name, path, description, thumbnailTag,
                                   PdmvTemplateWriter::chosenGroups(PdmvMultiWellDisplay::displayGroups(), groups));
}
