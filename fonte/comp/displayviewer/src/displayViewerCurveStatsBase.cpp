#include "displayViewerCurveStatsBase.h"

#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmMarkerManager.h"
#include "pdmxuLabelTemplates.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QToolBar>

#include <memory>

DisplayViewerCurveStatsBase::DisplayViewerCurveStatsBase(const PdmSharedProject &project, PdmDataManager *dataManager,
                                                         PdmMarkerManager *markerManager,
                                                         const QList<PdmSharedCurve> &curves, const QVariantMap &state,
                                                         const QList<DisplayViewerCurveStatsBase *> &connectedViewers,
                                                         QWidget *parent)
    : DisplayViewerWidget(parent), m_workDatum(PdmDepthVisualizationMode::MeasuredData, false),
      m_markerManager(markerManager)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::DisplayViewerCurveStatsBase");
    QList<DisplayViewerCurveStatsBaseData *> connected;
    for (DisplayViewerCurveStatsBase *viewer : connectedViewers)
        if (viewer)
            connected << viewer->m_data;
    if (connected.isEmpty())
        m_data = new DisplayViewerCurveStatsBaseData(markerManager, curves, state, project, dataManager);
    else
        m_data = new DisplayViewerCurveStatsBaseData(markerManager, curves, state, connected, project, dataManager);
    createBasicActions();
    updateActionsEnabled();
    connect(m_data, &DisplayViewerCurveStatsBaseData::dataChanged, this, &DisplayViewerCurveStatsBase::dataChanged);
    connect(m_data, &DisplayViewerCurveStatsBaseData::dataListChanged, this,
            &DisplayViewerCurveStatsBase::dataListChanged);
    connect(m_data, &DisplayViewerCurveStatsBaseData::objectNameChanged, this,
            &DisplayViewerCurveStatsBase::refreshHeaderNames);
    connect(m_data, &DisplayViewerCurveStatsBaseData::markerOrLayerNameChanged, this,
            &DisplayViewerCurveStatsBase::refreshMarkerLayerNames);
    connect(m_data, &DisplayViewerCurveStatsBaseData::layerStyleChanged, this,
            &DisplayViewerCurveStatsBase::refreshLayerStyle);
    connect(m_data, &DisplayViewerCurveStatsBaseData::formatStyleChanged, this,
            &DisplayViewerCurveStatsBase::refreshFormatStyle);
}

DisplayViewerCurveStatsBase::~DisplayViewerCurveStatsBase()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::~DisplayViewerCurveStatsBase");
    delete m_data;
    m_data = nullptr;
}

void DisplayViewerCurveStatsBase::createBasicActions()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::createBasicActions");
    auto *bar = new QToolBar(tr("Visualizador de estatísticas"));
    bar->setObjectName(QStringLiteral("statsToolBar"));
    setToolBar(bar);
    menu()->setObjectName(QStringLiteral("statsMenu"));
    m_configureAction = new QAction(QIcon(QStringLiteral(":/Pdmv/globals/images/statsubsample.png")),
                                    tr("Configurar dados..."), this);
    addViewerAction(m_configureAction);
    connect(m_configureAction, &QAction::triggered, this, &DisplayViewerCurveStatsBase::configCurvesDialogRequested);
}

void DisplayViewerCurveStatsBase::configCurvesDialogRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::configCurvesDialogRequested");
    // Owned here for the run only: the dialog writes into the data, whose signals refresh.
    std::unique_ptr<DisplayViewerCurveStatsDlg> dialog(new DisplayViewerCurveStatsDlg(
        m_data, m_markerManager, m_selectDataAction, m_hideOutliers, m_sameUnit, m_workDatum));
    m_dialog = dialog.get();
    connect(dialog.get(), &DisplayViewerCurveStatsDlg::displayChanged, this, &DisplayViewerWidget::displayChanged);
    dialog->exec();
    m_dialog = nullptr;
}

DisplayViewerCurveStatsDlg *DisplayViewerCurveStatsBase::settingsDialog() const
{
    return m_dialog;
}

void DisplayViewerCurveStatsBase::setSelectedCurves(const QList<PdmSharedCurve> &curves)
{
    if (m_dialog)
        m_dialog->setPendingCurves(curves);
}

void DisplayViewerCurveStatsBase::updateActionsEnabled()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::updateActionsEnabled");
    const bool enabled = m_data && m_data->count() > 0;
    QToolBar *bar = toolBar();
    if (!bar)
        return;
    // The actions shown on the bar and those the bar's own widgets hold.
    QSet<QAction *> actions(bar->actions().cbegin(), bar->actions().cend());
    for (QAction *action : bar->findChildren<QAction *>())
        actions.insert(action);
    for (QAction *action : actions)
        if (action != m_configureAction)
            action->setEnabled(enabled);
    m_configureAction->setEnabled(true);
}

PdmMarkerManager *DisplayViewerCurveStatsBase::markerManager() const
{
    return m_markerManager;
}

QList<PdmSharedCurve> DisplayViewerCurveStatsBase::curList() const
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::curList");
    QList<PdmSharedCurve> curves;
    QSet<PdmCurve *> seen;
    for (int i = 0; i < m_data->count(); ++i) {
        const PdmSharedCurve curve = m_data->statistics(i)->curve();
        if (curve && !seen.contains(curve.data())) {
            seen.insert(curve.data());
            curves << curve;
        }
    }
    return curves;
}

void DisplayViewerCurveStatsBase::saveStateAttributes(QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::saveStateAttributes");
    m_data->saveState(state);
}

void DisplayViewerCurveStatsBase::enterEventSlot()
{
    updateWidgetStatus();
}

void DisplayViewerCurveStatsBase::dataChanged(const QList<int> &changedItems, int listChangedOps)
{
    refreshData(changedItems, listChangedOps);
}

void DisplayViewerCurveStatsBase::dataListChanged(const QList<int> &changeVector, const QList<int> &removedItems,
                                                  int ops)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::dataListChanged");
    refreshDataStructure(changeVector, removedItems, ops);
    updateActionsEnabled();
    updateWidgetName();
}

void DisplayViewerCurveStatsBase::updateTitleProperties(const QString &className, const QString &defaultName,
                                                        const QString &tipPrefix)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsBase::updateTitleProperties");
    setClassNameProperty(className);
    if (m_data->count() == 0) {
        setSoloProperty(defaultName);
        setSharedProperty(defaultName);
        setTipProperty(QString());
        emit updateDisplayName(this);
        return;
    }
    QSet<QString> wellNames;
    // Ordered by the labels' UTF-16 code units.
    QMap<QString, int> labels;
    const bool showWell = m_data->listener()->listenedWellCount() != 1;
    for (int i = 0; i < m_data->count(); ++i) {
        const DisplayViewerCurveStatsBaseData::Statistics statistics = m_data->statistics(i);
        const PdmSharedWell well = statistics->well();
        if (well)
            wellNames.insert(well->name());
        ++labels[statisticsCurveLabel(statistics, showWell, false, false, false)];
    }
    QString list;
    for (auto it = labels.constBegin(); it != labels.constEnd(); ++it) {
        list += it.key();
        if (it.value() > 1)
            list += QStringLiteral("(%1)").arg(it.value());
        list += QStringLiteral(", ");
    }
    list.chop(2);
    if (wellNames.size() == 1) {
        const QString name = *wellNames.constBegin();
        setSoloProperty(name);
        setSharedProperty(name);
        setTipProperty(tr("%1 %2.\nPoço: %3.").arg(tipPrefix, list, name));
    } else {
        const QString title = tr("%1 poços").arg(wellNames.size());
        setSoloProperty(title);
        setSharedProperty(title);
        setTipProperty(tr("%1 %2.").arg(tipPrefix, list));
    }
    emit updateDisplayName(this);
}
