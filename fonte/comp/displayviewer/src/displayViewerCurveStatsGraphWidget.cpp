#include "displayViewerCurveStatsGraphWidget.h"

#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsStyleDlg.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmvCanvas.h"
#include "pdmvChartTipTasks.h"
#include "pdmvCurveStatsActionsController.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvDisplayConfigAction.h"
#include "pdmvDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvSaveImage.h"
#include "pdmvStatsBinSizeDlg.h"
#include "pdmvSavedTaskZoom.h"
#include "pdmvStatsDisplay.h"
#include "pdmvTaskManagerBase.h"
#include "pdmxuLabelTemplates.h"
#include "sgGraphic.h"
#include "sgPainter.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

// One statistics row: its chart and host, or the label saying why it has none; its title
// templates and the switches of its chart.
struct DisplayViewerCurveStatsGraphWidget::Chart
{
    PdmvCanvas *canvas = nullptr;
    std::unique_ptr<PdmvGraphic> graphic;
    std::unique_ptr<PdmvDisplay> display;
    QLabel *error = nullptr;
    QWidget *page = nullptr;
    QStringList titles;
    QStringList shown;
    bool normalized = false;
    bool showStats = true;

    QWidget *widget() const { return display ? static_cast<QWidget *>(canvas) : error; }

    ~Chart()
    {
        // The chart before its host, the host before its canvas.
        display.reset();
        graphic.reset();
        delete canvas;
        delete error;
    }
};

// The standard tools acting on the current chart, whose image "Salvar Imagem..." saves.
class DisplayViewerCurveStatsGraphWidget::Tools : public PdmvCurveStatsActionsController
{
public:
    explicit Tools(DisplayViewerCurveStatsGraphWidget *viewer)
        : PdmvCurveStatsActionsController(viewer), m_viewer(viewer)
    {
    }

    void toolsSnapshot() override
    {
        PdmvGraphic *host = m_viewer->currentHost();
        if (!host)
            return;
        pdmvSaveImage dialog(host, m_viewer);
        dialog.exec();
    }

private:
    DisplayViewerCurveStatsGraphWidget *m_viewer;
};

namespace {

// Saved numbers of a chart are read as flags only; anything else keeps the default.
bool curveStatsGraphFlag(const QVariantMap &state, const QString &key, bool fallback)
{
    const QVariant value = state.value(key);
    return value.isValid() && value.canConvert<bool>() ? value.toBool() : fallback;
}

} // namespace

DisplayViewerCurveStatsGraphWidget::DisplayViewerCurveStatsGraphWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmMarkerManager *markerManager,
    LithologyManagerBase *lithologyManager, const QList<PdmSharedCurve> &curves, const QVariantMap &state,
    QWidget *parent)
    : DisplayViewerCurveStatsBase(project, dataManager, markerManager, curves, state, {}, parent),
      m_lithologyManager(lithologyManager)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsGraphWidget::DisplayViewerCurveStatsGraphWidget");
    m_tools = new Tools(this);
    m_labelEvaluator =
        std::make_unique<PdmxuLabelTemplateEvaluator>(statsData()->listener(), markerManager, defaultTemplates());
    addViewerActions();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < statsData()->count(); ++i)
        insertCurveDisplay(i);
    if (m_tabMode)
        m_tabWidget->setCurrentIndex(0);
    setCurrent(m_charts.empty() ? -1 : 0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    restoreStateAttributes(state);
    setCurrent(m_currentIndex);
    updateWidgetName();
}

DisplayViewerCurveStatsGraphWidget::~DisplayViewerCurveStatsGraphWidget()
{
    m_charts.clear();
}

QStringList DisplayViewerCurveStatsGraphWidget::defaultTemplates()
{
    return {QStringLiteral("%well%"), tr("{Intervalo: }") + QStringLiteral("%interval%"), tr("Frequência"),
            QStringLiteral("%cd_group%{:}%name% {(}%unit%{)}")};
}

void DisplayViewerCurveStatsGraphWidget::addViewerActions()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsGraphWidget::addViewerActions");
    toolBar()->removeAction(configureAction());
    menu()->removeAction(configureAction());
    m_tools->createMainActions({5, 6, 9}, false, true);
    const QMap<int, QAction *> tools = m_tools->mainActions();
    for (auto it = tools.constBegin(); it != tools.constEnd(); ++it)
        addViewerAction(it.value());
    addViewerSeparator();
    addViewerAction(configureAction());
    m_styleAction = createDisplayConfigAction(this, SLOT(configStyle()));
    addViewerAction(m_styleAction);
    m_binSizeAction = new QAction(QIcon(QStringLiteral(":/Pdmv/globals/images/statBinSize.png")),
                                  tr("Configurar largura das barras..."), this);
    connect(m_binSizeAction, &QAction::triggered, this, &DisplayViewerCurveStatsGraphWidget::configBinSize);
    addViewerAction(m_binSizeAction);
    m_statsViewAction =
        new QAction(QIcon(QStringLiteral(":/Pdmv/globals/images/statHeader.png")), tr("Visualizar estatísticas"), this);
    m_statsViewAction->setCheckable(true);
    m_statsViewAction->setChecked(true);
    connect(m_statsViewAction, &QAction::triggered, this, &DisplayViewerCurveStatsGraphWidget::configStatsView);
    addViewerAction(m_statsViewAction);
    m_normalizedAction = new QAction(QIcon(QStringLiteral(":/Pdmv/globals/images/distnormal.png")),
                                     tr("Visualizar distribuição normalizada"), this);
    m_normalizedAction->setCheckable(true);
    connect(m_normalizedAction, &QAction::triggered, this, &DisplayViewerCurveStatsGraphWidget::setNormalizedHistogram);
    addViewerAction(m_normalizedAction);
    updateActionsEnabled();
}

PdmvDisplay *DisplayViewerCurveStatsGraphWidget::chart(int i) const
{
    return i >= 0 && i < chartCount() ? m_charts.at(i)->display.get() : nullptr;
}

QWidget *DisplayViewerCurveStatsGraphWidget::chartWidget(int i) const
{
    return i >= 0 && i < chartCount() ? m_charts.at(i)->widget() : nullptr;
}

PdmvGraphic *DisplayViewerCurveStatsGraphWidget::currentHost() const
{
    return m_currentIndex >= 0 && m_currentIndex < chartCount() && m_charts.at(m_currentIndex)->display
               ? m_charts.at(m_currentIndex)->graphic.get()
               : nullptr;
}

bool DisplayViewerCurveStatsGraphWidget::isNormalized(int i) const
{
    return i >= 0 && i < chartCount() && m_charts.at(i)->normalized;
}

bool DisplayViewerCurveStatsGraphWidget::isStatisticsShown(int i) const
{
    return i >= 0 && i < chartCount() && m_charts.at(i)->showStats;
}

// A chart for statistics row `row`, or, when the display script gives none, one critical box and
// an error label that keeps the row's place.
std::unique_ptr<DisplayViewerCurveStatsGraphWidget::Chart> DisplayViewerCurveStatsGraphWidget::createCurveDisplay(int row)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsGraphWidget::createCurveDisplay");
    auto entry = std::make_unique<Chart>();
    entry->titles = QStringList(4, QStringLiteral("%default%"));
    entry->canvas = new PdmvCanvas(this);
    entry->graphic = std::make_unique<PdmvGraphic>(entry->canvas);
    showDrawLimitsOf(entry->graphic.get());
    QString error;
    const DisplayViewerCurveStatsBaseData::Statistics statistics = statsData()->statistics(row);
    PdmvDisplay *made = entry->graphic->createStatsDisplay(
        [statistics](PdmvGraphic *host, LuaRef *table) { return new PdmvStatsDisplay(host, table, statistics); },
        &error);
    if (!made) {
        entry->graphic.reset();
        delete entry->canvas;
        entry->canvas = nullptr;
        const QString label = statsData()->statisticsLabel(statsData()->statistics(row), false);
        // Names and the script's message are data: never read as markup.
        QMessageBox box(QMessageBox::Critical, tr("Erro carregando template para curva %1").arg(label), error,
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        entry->error = new QLabel(error, this);
        entry->error->setTextFormat(Qt::PlainText);
        entry->error->setAlignment(Qt::AlignCenter);
        entry->error->setWordWrap(true);
        return entry;
    }
    entry->display.reset(made);
    // The switch starts as the script left the statistics panel.
    if (auto *histogram = qobject_cast<PdmvStatsDisplay *>(made))
        entry->showStats = histogram->statsVisible();
    SgGraphic *graphic = entry->graphic->graphic();
    if (m_lithologyManager && graphic && graphic->painter())
        graphic->painter()->setPatternTable(m_lithologyManager->patternTable());
    if (auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(graphic ? graphic->taskManager() : nullptr)) {
        // Over a bar: its range and height.
        tasks->setTask(1, new PdmvTaskStatsNone(graphic, graphic->painter(), statistics));
        if (auto *histogram = qobject_cast<PdmvStatsDisplay *>(made)) {
            // The view opens on the percentiles; full extent and panning go over every bin.
            if (histogram->hAxeController())
                tasks->setTask(3, new PdmvSavedTaskZoom(entry->graphic.get(), histogram->hAxeController()));
            connect(tasks, &PdmvTaskManagerBase::zoomAction, histogram, &PdmvStatsDisplay::axeLimitsChanged);
        }
        connect(tasks, &PdmvTaskManagerBase::zoomAction, this, &DisplayViewerWidget::displayChanged);
        connect(tasks, &PdmvTaskManagerBase::stackStateChanged, m_tools,
                &PdmvDefaultActionsController::stackZoomChanged);
        connect(tasks, &PdmvTaskManagerBase::positionChanged, this, &DisplayViewerWidget::setCurrentPositionProperty);
    }
    return entry;
}

void DisplayViewerCurveStatsGraphWidget::insertCurveDisplay(int i)
{
    m_charts.insert(m_charts.begin() + i, createCurveDisplay(i));
    m_tools->insertGraphic(i, m_charts.at(i)->graphic.get());
    applyTitles(i, false);
    addDisplayToLayout(i);
}

// The first chart fills the viewer; from the second on every chart has its tab. The chart
// shown so far goes into the tab of its own position, whichever position the new one takes.
void DisplayViewerCurveStatsGraphWidget::addDisplayToLayout(int i)
{
    if (m_tabMode) {
        addDisplayToTabBar(i);
        return;
    }
    if (chartCount() == 1) {
        m_layout->addWidget(m_charts.front()->widget());
        m_charts.front()->widget()->show();
        setCurrent(0);
        return;
    }
    enableTabBar(true);
}

void DisplayViewerCurveStatsGraphWidget::addDisplayToTabBar(int i)
{
    Chart *entry = m_charts.at(i).get();
    entry->page = new QWidget;
    auto *layout = new QVBoxLayout(entry->page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(entry->widget());
    entry->widget()->show();
    m_tabWidget->insertTab(i, entry->page, statsData()->statisticsLabel(statsData()->statistics(i), false));
}

void DisplayViewerCurveStatsGraphWidget::enableTabBar(bool on)
{
    if (on == m_tabMode)
        return;
    if (on) {
        if (!m_tabWidget) {
            m_tabWidget = new QTabWidget(this);
            m_tabWidget->setObjectName(QStringLiteral("statsTabs"));
            connect(m_tabWidget, &QTabWidget::currentChanged, this,
                    &DisplayViewerCurveStatsGraphWidget::currentTabChanged);
        }
        const QSignalBlocker block(m_tabWidget);
        for (const auto &entry : m_charts)
            m_layout->removeWidget(entry->widget());
        m_tabMode = true;
        for (int k = 0; k < chartCount(); ++k)
            addDisplayToTabBar(k);
        m_layout->addWidget(m_tabWidget);
        m_tabWidget->show();
        m_tabWidget->setCurrentIndex(std::max(0, m_currentIndex));
        return;
    }
    m_layout->removeWidget(m_tabWidget);
    m_tabWidget->hide();
    m_tabMode = false;
    if (!m_charts.empty()) {
        Chart *entry = m_charts.front().get();
        entry->widget()->setParent(this);
        m_layout->addWidget(entry->widget());
        entry->widget()->show();
        setCurrent(0);
    }
}

void DisplayViewerCurveStatsGraphWidget::removeCurve(int i)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsGraphWidget::removeCurve");
    OwnedPtr<Chart> entry = std::move(m_charts.at(i));
    m_charts.erase(m_charts.begin() + i);
    m_tools->removeGraphic(i);
    if (m_tabMode) {
        const QSignalBlocker block(m_tabWidget);
        const int current = m_tabWidget->currentIndex();
        m_tabWidget->removeTab(i);
        int next = current;
        if (current == i)
            next = i > 0 ? i - 1 : 0;
        else if (current > i)
            next = current - 1;
        m_tabWidget->setCurrentIndex(next);
        m_currentIndex = next;
    } else {
        m_layout->removeWidget(entry->widget());
        m_currentIndex = -1;
    }
    QWidget *page = entry->page;
    entry.reset();
    delete page;
    if (m_tabMode && chartCount() == 1) {
        Chart *last = m_charts.front().get();
        QWidget *lastPage = last->page;
        last->widget()->setParent(this);
        {
            const QSignalBlocker block(m_tabWidget);
            m_tabWidget->removeTab(0);
        }
        last->page = nullptr;
        delete lastPage;
        enableTabBar(false);
    }
    setCurrent(m_currentIndex);
}

void DisplayViewerCurveStatsGraphWidget::moveCurveDisplay(int from, int to)
{
    if (from == to)
        return;
    if (m_tabMode) {
        const QSignalBlocker block(m_tabWidget);
        m_tabWidget->tabBar()->moveTab(from, to);
    }
    OwnedPtr<Chart> entry = std::move(m_charts.at(from));
    m_charts.erase(m_charts.begin() + from);
    m_charts.insert(m_charts.begin() + to, std::move(entry));
    m_tools->moveGraphic(from, to);
}

void DisplayViewerCurveStatsGraphWidget::refreshDataStructure(const QList<int> &changeVector,
                                                              const QList<int> &removedItems, int)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsGraphWidget::refreshDataStructure");
    const int previous = m_currentIndex;
    QList<int> vector = changeVector;
    QList<int> removed = removedItems;
    // From the last to the first whatever order they came in.
    std::sort(removed.begin(), removed.end());
    for (int r = int(removed.size()) - 1; r >= 0; --r) {
        const int p = removed.at(r);
        if (p < 0 || p >= chartCount())
            continue;
        removeCurve(p);
        for (int &entry : vector)
            if (entry > p)
                --entry;
    }
    for (int i = 0; i < vector.size(); ++i) {
        const int c = vector.at(i);
        if (c == -1) {
            insertCurveDisplay(i);
            for (int j = i + 1; j < vector.size(); ++j)
                if (vector.at(j) >= i)
                    ++vector[j];
        } else if (c != i && c >= 0 && c < chartCount()) {
            moveCurveDisplay(c, i);
            for (int j = i + 1; j < vector.size(); ++j)
                if (vector.at(j) >= i && vector.at(j) < c)
                    ++vector[j];
        }
    }
    refreshHeaderNames();
    if (m_tabMode) {
        const int current = previous >= 0 && previous < m_tabWidget->count() ? previous : 0;
        m_tabWidget->setCurrentIndex(current);
        setCurrent(current);
    } else {
        setCurrent(m_charts.empty() ? -1 : 0);
    }
}

void DisplayViewerCurveStatsGraphWidget::refreshData(const QList<int> &changedItems, int)
{
    for (int i : changedItems)
        if (i >= 0 && i < chartCount()) {
            applyTitles(i, true);
            if (PdmvStatsDisplay *display = statsChart(i))
                display->reset();
        }
}

PdmvStatsDisplay *DisplayViewerCurveStatsGraphWidget::statsChart(int i) const
{
    return qobject_cast<PdmvStatsDisplay *>(chart(i));
}

void DisplayViewerCurveStatsGraphWidget::refreshHeaderNames()
{
    for (int i = 0; i < chartCount(); ++i)
        applyTitles(i, true);
}

void DisplayViewerCurveStatsGraphWidget::refreshMarkerLayerNames()
{
    refreshHeaderNames();
}

QString DisplayViewerCurveStatsGraphWidget::titleText(int i, TitleKind kind, bool expand) const
{
    if (i < 0 || i >= chartCount())
        return QString();
    QString text = m_charts.at(i)->titles.value(kind);
    if (!expand)
        return text;
    int defaultIndex = kind;
    if (kind == VAxisTitle) {
        // The vertical axis follows the normalised switch.
        text.replace(QStringLiteral("%default%"),
                     m_charts.at(i)->normalized ? tr("Frequência normalizada") : tr("Frequência"), Qt::CaseInsensitive);
        defaultIndex = -1;
    }
    return m_labelEvaluator->expandLabel(text, i, defaultIndex, Unit());
}

void DisplayViewerCurveStatsGraphWidget::setTitleTemplate(int i, TitleKind kind, const QString &text)
{
    if (i < 0 || i >= chartCount())
        return;
    m_charts.at(i)->titles[kind] = text;
    applyTitles(i, false);
}

QStringList DisplayViewerCurveStatsGraphWidget::shownTitles(int i) const
{
    return i >= 0 && i < chartCount() ? m_charts.at(i)->shown : QStringList();
}

void DisplayViewerCurveStatsGraphWidget::applyTitles(int i, bool withTabText)
{
    Chart *entry = m_charts.at(i).get();
    entry->shown = {titleText(i, Title, true), titleText(i, Subtitle, true), titleText(i, VAxisTitle, true),
                    titleText(i, HAxisTitle, true)};
    if (PdmvStatsDisplay *display = statsChart(i)) {
        display->setTitle(entry->shown.at(0));
        display->setSubtitle(entry->shown.at(1));
        display->setVAxeTitle(entry->shown.at(2));
        display->setHAxeTitle(entry->shown.at(3));
        display->resetTitles();
    }
    if (withTabText && m_tabMode && i < m_tabWidget->count())
        m_tabWidget->setTabText(i, statsData()->statisticsLabel(statsData()->statistics(i), false));
}

void DisplayViewerCurveStatsGraphWidget::setCurrent(int i)
{
    m_currentIndex = i >= 0 && i < chartCount() ? i : -1;
    // The tool in use carries over to the chart now shown.
    m_tools->setCurrentIndex(m_currentIndex);
    if (m_currentIndex < 0)
        return;
    m_normalizedAction->setChecked(m_charts.at(m_currentIndex)->normalized);
    m_statsViewAction->setChecked(m_charts.at(m_currentIndex)->showStats);
}

void DisplayViewerCurveStatsGraphWidget::currentTabChanged(int index)
{
    setCurrent(index);
}

void DisplayViewerCurveStatsGraphWidget::setNormalizedHistogram(bool checked)
{
    if (m_currentIndex < 0)
        return;
    m_charts.at(m_currentIndex)->normalized = checked;
    if (PdmvStatsDisplay *display = statsChart(m_currentIndex))
        display->setNormalizedHistogram(checked);
    applyTitles(m_currentIndex, true);
    emit displayChanged();
}

void DisplayViewerCurveStatsGraphWidget::configStyle()
{
    if (!statsChart(m_currentIndex))
        return;
    DisplayViewerCurveStatsStyleDlg dialog(this, m_lithologyManager, m_currentIndex);
    connect(&dialog, &PdmvDisplayConfigDlg::displayChanged, this, &DisplayViewerWidget::displayChanged);
    dialog.exec();
}

void DisplayViewerCurveStatsGraphWidget::configBinSize()
{
    PdmvStatsDisplay *display = statsChart(m_currentIndex);
    if (!display)
        return;
    PdmvStatsBinSizeDlg dialog(display, this);
    connect(&dialog, &PdmvStatsBinSizeDlg::displayChanged, this, &DisplayViewerWidget::displayChanged);
    dialog.exec();
}

void DisplayViewerCurveStatsGraphWidget::configStatsView(bool checked)
{
    if (m_currentIndex < 0)
        return;
    m_charts.at(m_currentIndex)->showStats = checked;
    if (PdmvStatsDisplay *display = statsChart(m_currentIndex))
        display->setShowStats(checked);
    emit displayChanged();
}

QStringList DisplayViewerCurveStatsGraphWidget::statePrefixes() const
{
    QStringList prefixes;
    QHash<QString, int> seen;
    for (int i = 0; i < chartCount() && i < statsData()->count(); ++i) {
        const PdmSharedCurve curve = statsData()->statistics(i)->curve();
        const QString id = curve ? curve->id().toString() : QString();
        prefixes << QStringLiteral("Histo%1_%2_").arg(id).arg(++seen[id]);
    }
    return prefixes;
}

void DisplayViewerCurveStatsGraphWidget::saveStateAttributes(QVariantMap &state)
{
    DisplayViewerCurveStatsBase::saveStateAttributes(state);
    const QStringList prefixes = statePrefixes();
    for (int i = 0; i < prefixes.size(); ++i) {
        const Chart *entry = m_charts.at(i).get();
        if (const PdmvStatsDisplay *display = statsChart(i))
            display->saveState(prefixes.at(i), state);
        state.insert(prefixes.at(i) + QStringLiteral("Normalized"), entry->normalized);
        state.insert(prefixes.at(i) + QStringLiteral("ShowStats"), entry->showStats);
        for (int j = 0; j < 4; ++j)
            state.insert(prefixes.at(i) + QStringLiteral("Title%1").arg(j), entry->titles.value(j));
    }
}

void DisplayViewerCurveStatsGraphWidget::restoreStateAttributes(const QVariantMap &state)
{
    if (state.isEmpty())
        return;
    const QStringList prefixes = statePrefixes();
    for (int i = 0; i < prefixes.size(); ++i) {
        Chart *entry = m_charts.at(i).get();
        const QString &p = prefixes.at(i);
        entry->normalized = curveStatsGraphFlag(state, p + QStringLiteral("Normalized"), false);
        // Without a saved switch the panel stays as the script made it.
        if (state.contains(p + QStringLiteral("ShowStats")))
            entry->showStats = curveStatsGraphFlag(state, p + QStringLiteral("ShowStats"), true);
        if (state.contains(p + QStringLiteral("Title0")))
            for (int j = 0; j < 4; ++j)
                entry->titles[j] = state.value(p + QStringLiteral("Title%1").arg(j)).toString();
        if (PdmvStatsDisplay *display = statsChart(i)) {
            display->restoreState(p, state);
            display->setNormalizedHistogram(entry->normalized);
            display->setShowStats(entry->showStats);
        }
        applyTitles(i, true);
        if (PdmvStatsDisplay *display = statsChart(i))
            display->reset();
    }
}

void DisplayViewerCurveStatsGraphWidget::updateWidgetName()
{
    updateTitleProperties(QStringLiteral("DisplayViewerCurveStatsGraphWidget"), tr("Visualizador gráfico de estatísticas"),
                          tr("Histograma das curvas:"));
}

void DisplayViewerCurveStatsGraphWidget::updateWidgetStatus()
{
}
