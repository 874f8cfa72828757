/*
 * Shows the statistics of the chosen curves as a boxplot drawn by a templated chart on its own
 * canvas. The statistics data is the source: resetChart() copies its entries into m_statistics and
 * hands that list to the chart, and the refresh methods end there. The constructor settles the
 * entries first, by layer for a single curve or by compatible units for several, and only then
 * builds the chart and the toolbar. If the template fails to load there is no chart, so code that
 * needs it tests boxplot() or m_display first.
 */
#include "displayViewerBoxplotWidget.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmuTexts.h"
#include "pdmvBoxPlotDisplayConfigDlg.h"
#include "pdmvBoxplotDisplay.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvDisplayConfigAction.h"
#include "pdmvCanvas.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvTaskManagerBase.h"
#include "pdmxuLabelTemplates.h"
#include "qtOptionalMessageBox.h"
#include "sgGraphic.h"
#include "sgPainter.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

// The order of the steps matters: the label evaluator and the final set of statistics must exist
// before createChart(), which passes both to the chart, and the toolbar takes its tools from the
// finished chart.
DisplayViewerBoxplotWidget::DisplayViewerBoxplotWidget(const PdmSharedProject &project, PdmMarkerManager *markerManager,
                                                       PdmDataManager *dataManager,
                                                       LithologyManagerBase *lithologyManager,
                                                       const QList<PdmSharedCurve> &curves, const QVariantMap &state,
                                                       QWidget *parent)
    : DisplayViewerCurveStatsBase(project, dataManager, markerManager, curves, state, {}, parent),
      m_dataManager(dataManager), m_lithologyManager(lithologyManager)
{
    CALL_STACK_SCOPE("DisplayViewerBoxplotWidget::DisplayViewerBoxplotWidget");
    setDialogFlags(true, true);
    m_labels = std::make_unique<PdmxuLabelTemplateEvaluator>(statsData()->listener(), markerManager, QStringList());
    const QList<PdmSharedCurve> list = curList();
    // An empty state means a newly opened viewer, the only case in which splitByLayers() may
    // replace the intervals.
    const bool fresh = state.isEmpty();
    if (list.size() == 1) {
        const PdmSharedCurveGroup group = list.first()->group();
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (index && index->kind() != PdmIndex::SequentialKind)
            splitByLayers(fresh);
    } else if (!list.isEmpty() && dropIncompatibleUnits()) {
        const QString text = tr("As unidades das curvas escolhidas não são compativeis. Somente as curvas compativeis "
                                "irão aparecer.");
        // The box informs once, while the property set next keeps the same text as the widget's
        // warning until updateWidgetStatus() clears it.
        QtOptionalMessageBox::warning(this, QStringLiteral("DISPLAYVIEWERBOXPLOTWIDGETCONSTRUTOR"), tr("Aviso"), text);
        setDisplayWarningProperty(text);
    }
    // There is no chart yet, so this call only fills m_statistics, the list whose address
    // createChart() gives to the chart.
    resetChart();
    createChart(state);
    setToolBarAndMenu();
    updateWidgetName();
}

DisplayViewerBoxplotWidget::~DisplayViewerBoxplotWidget()
{
    // The chart before its host, the host before its canvas.
    m_display.reset();
    m_graphic.reset();
}

// Null when createChart() failed or has not run yet, because qobject_cast passes a null pointer
// through; callers must test the result.
PdmvBoxplotDisplay *DisplayViewerBoxplotWidget::boxplot() const
{
    return qobject_cast<PdmvBoxplotDisplay *>(m_display.get());
}

QStringList DisplayViewerBoxplotWidget::boxLabelTemplates()
{
    return {QStringLiteral("%c_well%{\n}%cd_group%{\n}%curve%{\n}%interval%")};
}

// The layer depths are asked in the unit of the curve's index (the unit the statistics keep
// their limits in) and the well's working datum; new entries take the data's default units.
void DisplayViewerBoxplotWidget::splitByLayers(bool fresh)
{
    CALL_STACK_SCOPE("DisplayViewerBoxplotWidget::splitByLayers");
    DisplayViewerCurveStatsBaseData *data = statsData();
    PdmMarkerManager *markers = markerManager();
    PdmLayerManager *layers = markers ? markers->layerManager() : nullptr;
    // With a restored state the entries keep the limits they came with. Without layers or
    // statistics there is nothing to split, and the entries stay as they are.
    if (!fresh || !layers || layers->allTypes().isEmpty() || data->count() == 0)
        return;
    const PdmSharedCurve curve = data->statistics(0)->curve();
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    if (!well)
        return;
    const Unit unit = PdmuIndexUnit(group->index());
    PdmDepthVisualizationMode datum;
    well->workDatum(&datum);
    // Shown as measured, the layers are placed at the well's logs.
    const PdmMeasuredDepth at = measuredDepthDatum(well, datum, unit);
    QList<double> tops, bottoms;
    QStringList keys;
    for (const PdmSharedLayer &layer : layers->layersInWell(well)) {
        double top = 0.0, bottom = 0.0;
        // A layer lacking either limit in this well is skipped as a whole, before anything is
        // added, so that position i in tops, bottoms and keys refers to the same layer.
        if (!layer->topDepth(well, &top, unit, at.datum) || !layer->bottomDepth(well, &bottom, unit, at.datum))
            continue;
        tops << at.shown(top);
        bottoms << at.shown(bottom);
        keys << layer->key();
    }
    if (keys.isEmpty())
        return;
    // Taken before entries are appended, so the loops go over the original ones and not over those
    // being added. The originals take the first layer and each further layer adds n entries: 2
    // originals and 3 layers give 2 + 2 * 2 = 6, ordered by layer.
    const int n = data->count();
    // The whole split is one update of the data, so no return may be put between here and
    // endUpdate().
    data->beginUpdate();
    for (int k = 0; k < n; ++k)
        data->setInterval(k, PdmxuCurveStatistics::LayerLimit, tops.first(), keys.first(),
                          PdmxuCurveStatistics::LayerLimit, bottoms.first(), keys.first());
    for (int i = 1; i < keys.size(); ++i)
        for (int k = 0; k < n; ++k)
            data->appendStatistics(curve, data->statistics(k)->dimension(), PdmxuCurveStatistics::LayerLimit, tops.at(i),
                                   keys.at(i), PdmxuCurveStatistics::LayerLimit, bottoms.at(i), keys.at(i),
                                   data->defaultIndexDisplayUnit(curve),
                                   data->defaultCurveDisplayUnit(curve, data->statistics(k)->dimension()), false);
    data->endUpdate();
}

// Returns true if something was removed. The first known unit is the reference, and entries with
// an unknown unit are kept. For the units unknown, m, ft and s the reference becomes m, ft
// converts to it, and only the entry at position 3 is removed.
bool DisplayViewerBoxplotWidget::dropIncompatibleUnits()
{
    CALL_STACK_SCOPE("DisplayViewerBoxplotWidget::dropIncompatibleUnits");
    DisplayViewerCurveStatsBaseData *data = statsData();
    Unit reference;
    bool incompatible = false;
    // Stops at the first conflict. By then the reference is final, since it is only replaced while
    // it is still unknown.
    for (int i = 0; i < data->count() && !incompatible; ++i) {
        const Unit unit(data->statistics(i)->unitName());
        if (i == 0 || !reference.isKnown())
            reference = unit;
        else if (unit.isKnown() && !unit.canConvertTo(reference))
            incompatible = true;
    }
    if (!incompatible)
        return false;
    // Positions are collected first and removed in one call, because removing inside the loop
    // would shift the entries after each removed one.
    QList<int> removed;
    for (int i = 0; i < data->count(); ++i) {
        const Unit unit(data->statistics(i)->unitName());
        if (unit.isKnown() && reference.isKnown() && !unit.canConvertTo(reference))
            removed << i;
    }
    data->removeStatistics(removed);
    return true;
}

// Builds canvas, host and chart in that order, each needing the one before. A given state is
// applied to the finished chart, and the statistics and labels are then handed to it again.
void DisplayViewerBoxplotWidget::createChart(const QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerBoxplotWidget::createChart");
    m_canvas = new PdmvCanvas(this);
    m_graphic = std::make_unique<PdmvGraphic>(m_canvas);
    showDrawLimitsOf(m_graphic.get());
    QString error;
    PdmMarkerManager *markers = markerManager();
    PdmLayerManager *layers = markers ? markers->layerManager() : nullptr;
    PdmxuLabelTemplateEvaluator *labels = m_labels.get();
    // The host calls this lambda to make the chart. It passes the address of the member
    // m_statistics, so the list has to stay a member that outlives the chart; the same evaluator
    // serves for both label arguments.
    PdmvDisplay *made = m_graphic->createBoxplotDisplay(
        [this, labels, layers](PdmvGraphic *host, LuaRef *table) {
            return new PdmvBoxplotDisplay(host, table, &m_statistics, nullptr, labels, labels, layers);
        },
        {}, &error);
    // The host goes before the canvas it was built on. Both pointers end up null and m_display
    // stays empty, so the widget lives on without a chart: later refreshes and state saving do
    // nothing to it.
    if (!made) {
        m_graphic.reset();
        delete m_canvas;
        m_canvas = nullptr;
        // The script's message may quote data: shown as plain text.
        QMessageBox box(QMessageBox::Critical, tr("Erro carregando template para Boxplot"), error, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    m_display.reset(made);
    if (PdmvBoxplotDisplay *chart = boxplot()) {
        chart->initTasks();
        if (!state.isEmpty()) {
            chart->restoreState(state);
            chart->reset(&m_statistics, m_labels.get());
        }
    }
    // The cast gives null for a missing task manager as well as for one of another type, and then
    // zoom and position are simply not followed.
    if (auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(m_graphic->graphic() ? m_graphic->graphic()->taskManager()
                                                                                : nullptr)) {
        connect(tasks, &PdmvTaskManagerBase::zoomAction, this, &DisplayViewerWidget::displayChanged);
        connect(tasks, &PdmvTaskManagerBase::positionChanged, this,
                &DisplayViewerBoxplotWidget::setCurrentPositionProperty);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_canvas);
    // Without a lithology manager the painter keeps the pattern table it has.
    if (m_lithologyManager && m_graphic->graphic() && m_graphic->graphic()->painter())
        m_graphic->graphic()->painter()->setPatternTable(m_lithologyManager->patternTable());
}

// The chart's tools, then "Configurar dados..." and "Configurar gráfico...".
void DisplayViewerBoxplotWidget::setToolBarAndMenu()
{
    CALL_STACK_SCOPE("DisplayViewerBoxplotWidget::setToolBarAndMenu");
    // The configure action is taken out here and added again below, so that it comes after the
    // chart's tools instead of before them.
    toolBar()->removeAction(configureAction());
    menu()->removeAction(configureAction());
    if (PdmvBoxplotDisplay *chart = boxplot())
        if (PdmvDefaultActionsController *tools = chart->actionsController()) {
            // QMap iterates in ascending key order, so the keys decide the order of the buttons.
            const QMap<int, QAction *> actions = tools->mainActions();
            for (auto it = actions.constBegin(); it != actions.constEnd(); ++it)
                addViewerAction(it.value());
        }
    addViewerSeparator();
    addViewerAction(configureAction());
    m_chartConfigAction = createDisplayConfigAction(this, SLOT(openDisplayConfigDlg()));
    addViewerAction(m_chartConfigAction);
    updateActionsEnabled();
}

void DisplayViewerBoxplotWidget::openDisplayConfigDlg()
{
    CALL_STACK_SCOPE("DisplayViewerBoxplotWidget::openDisplayConfigDlg");
    PdmvBoxplotDisplay *chart = boxplot();
    if (!chart)
        return;
    pdmvBoxPlotDisplayConfigDlg dialog(chart, chart->horizontalMarkers(), statsData()->listener(), this);
    // Changes are passed on as they are made, while exec() is still running, and not only once the
    // dialog closes.
    connect(&dialog, &PdmvDisplayConfigDlg::displayChanged, this, &DisplayViewerWidget::displayChanged);
    dialog.exec();
}

// Without a chart nothing is written at all, not even the attributes of the base class, and the
// map stays as the caller gave it.
void DisplayViewerBoxplotWidget::saveStateAttributes(QVariantMap &state)
{
    if (!m_display)
        return;
    DisplayViewerCurveStatsBase::saveStateAttributes(state);
    if (PdmvBoxplotDisplay *chart = boxplot())
        chart->saveState(state);
}

// Rebuilds m_statistics in the order of the data and, if the chart exists, resets it with the list
// and the labels. Any change to the data's entries has to be followed by this call, or the chart
// goes on with the former list.
void DisplayViewerBoxplotWidget::resetChart()
{
    m_statistics.clear();
    for (int i = 0; i < statsData()->count(); ++i)
        m_statistics << statsData()->statistics(i);
    if (PdmvBoxplotDisplay *chart = boxplot())
        chart->reset(&m_statistics, m_labels.get());
}

// Which entries changed is ignored, as the chart is reset as a whole. The unit check comes before
// resetChart() so that the entries it removes do not reach the chart.
void DisplayViewerBoxplotWidget::refreshData(const QList<int> &, int)
{
    CALL_STACK_SCOPE("DisplayViewerBoxplotWidget::refreshData");
    if (!m_display)
        return;
    if (dropIncompatibleUnits()) {
        setDisplayWarningProperty(tr("As unidades das curvas escolhidas não são compativeis para o grafico boxplot "
                                     "aberto. Somente as curvas compativeis irão aparecer."));
        emit updateDisplayStatus(this);
    }
    resetChart();
}

void DisplayViewerBoxplotWidget::refreshDataStructure(const QList<int> &, const QList<int> &, int)
{
    resetChart();
}

// Labels are built from names, so a renamed header needs the same full reset as new data.
void DisplayViewerBoxplotWidget::refreshHeaderNames()
{
    resetChart();
}

void DisplayViewerBoxplotWidget::refreshMarkerLayerNames()
{
    resetChart();
}

void DisplayViewerBoxplotWidget::refreshLayerStyle()
{
    resetChart();
}

void DisplayViewerBoxplotWidget::updateWidgetName()
{
    updateTitleProperties(QStringLiteral("DisplayViewerBoxplotWidget"), tr("Visualizador gráfico de Boxplot"),
                          tr("Boxplot das curvas:"));
}

void DisplayViewerBoxplotWidget::updateWidgetStatus()
{
    setDisplayErrorProperty(QString());
    setDisplayWarningProperty(QString());
    emit updateDisplayStatus(this);
}

// A warning set by the constructor or by refreshData() lasts until this slot runs, since
// updateWidgetStatus() empties both the error and the warning.
void DisplayViewerBoxplotWidget::enterEventSlot()
{
    updateWidgetStatus();
}

// Only y is formatted; the values just tell whether there is a position to show, and an empty list
// clears the text. The first statistic's curve supplies the semantic and its default unit, and
// without a curve the number is formatted with neither.
void DisplayViewerBoxplotWidget::setCurrentPositionProperty(double y, std::vector<double> values)
{
    QString text;
    if (!values.empty()) {
        QString value;
        if (m_statistics.isEmpty() || !m_statistics.first()->curve()) {
            value = PdmStyleUtils::formatValue(y, Unit(), PdmSharedSemantic());
        } else {
            const PdmSharedSemantic semantic = m_statistics.first()->curve()->semantic();
            value = PdmStyleUtils::formatValue(y, semantic ? semantic->defaultUnit() : Unit(), semantic);
        }
        text = tr("y = %1").arg(value);
    }
    setProperty("currentPosition", text);
    emit updateDisplayStatus(this);
}
