#include "displayViewerCurveStatsTableWidget.h"

#include "curveStatsTableModel.h"
#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerDepthMode.h"
#include "displayViewerExportTableAction.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWorkObject.h"
#include "pdmvDatumComboButton.h"
#include "pdmxuCurveStatistics.h"
#include "qtCopyPaste.h"
#include "unitMenu.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

DisplayViewerCurveStatsTableWidget::DisplayViewerCurveStatsTableWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmMarkerManager *markerManager,
    const QList<PdmSharedCurve> &curves, const QVariantMap &state,
    const QList<DisplayViewerCurveStatsBase *> &connectedViewers, QWidget *parent)
    : DisplayViewerCurveStatsBase(project, dataManager, markerManager, curves, state, connectedViewers, parent)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::DisplayViewerCurveStatsTableWidget");
    m_view = new QTableView(this);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_model = new CurveStatsTableModel(statsData(), this);
    m_view->setModel(m_model);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    adjustTitleRows();
    adjustTableSize();
    refreshOutlierBlocks();
    connect(m_model, &CurveStatsTableModel::blockVisibilityChanged, this,
            &DisplayViewerCurveStatsTableWidget::changeBlockVisibility);
    addViewerActions();
    m_view->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &DisplayViewerCurveStatsTableWidget::showHeaderMenu);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connectStatusSources(curves);
    restoreStateAttributes(state);
    updateWidgetName();
}

DisplayViewerCurveStatsTableWidget::~DisplayViewerCurveStatsTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::~DisplayViewerCurveStatsTableWidget");
    // The model reads the data object, which the base deletes.
    m_view->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
}

void DisplayViewerCurveStatsTableWidget::addViewerActions()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::addViewerActions");
    m_transposeAction = new QAction(QIcon(QStringLiteral(":/Pdmv/globals/images/transporTabela.png")),
                                    tr("Transpor tabela"), this);
    connect(m_transposeAction, &QAction::triggered, this, &DisplayViewerCurveStatsTableWidget::transposeTable);
    addViewerAction(m_transposeAction);
    addViewerAction(createExportAction(m_view, this));
    m_datumButton = new PdmvDatumComboButton(toolBar());
    connect(m_datumButton, &PdmvDatumComboButton::datumChanged, this,
            &DisplayViewerCurveStatsTableWidget::changeWorkDatum, Qt::UniqueConnection);
    addViewerAction(m_datumButton);
    DisplayViewerCurveStatsBaseData *data = statsData();
    if (data->count() > 0) {
        auto wellDatum = [](const DisplayViewerCurveStatsBaseData::Statistics &statistics) {
            PdmDepthVisualizationMode mode(PdmDepthVisualizationMode::MeasuredData, false);
            const PdmSharedWell well = statistics->well();
            PdmDepthVisualizationMode own;
            if (well && well->workDatum(&own))
                mode.setDatum(own.datum());
            return mode;
        };
        PdmDepthVisualizationMode mode = wellDatum(data->statistics(0));
        for (int i = 1; i < data->count(); ++i)
            if (wellDatum(data->statistics(i)) != mode) {
                mode = PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false);
                break;
            }
        m_datumButton->setDatumMode(mode);
    }
    updateActionsEnabled();
}

void DisplayViewerCurveStatsTableWidget::connectStatusSources(const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::connectStatusSources");
    QSet<QObject *> sources;
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        if (!group)
            continue;
        if (const PdmSharedWell well = group->well()) {
            if (!sources.contains(well.data())) {
                sources.insert(well.data());
                connect(well.data(), &PdmWell::datumChanged, this, &DisplayViewerCurveStatsTableWidget::updateWidgetStatus);
                connect(well.data(), &PdmWell::datumChanged, this,
                        &DisplayViewerCurveStatsTableWidget::updateIndexDisplayData);
            }
        }
        const PdmSharedIndex index = group->index();
        if (!index || sources.contains(index.data()) || (index->kind() != 0 && index->kind() != 2))
            continue;
        sources.insert(index.data());
        // Numeric and interval indexes each declare their own signal.
        connect(index.data(), SIGNAL(measureDatumChanged()), this, SLOT(updateWidgetStatus()));
        connect(index.data(), SIGNAL(measureDatumChanged()), this, SLOT(updateIndexDisplayData()));
    }
}

void DisplayViewerCurveStatsTableWidget::copyHandler()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::copyHandler");
    QtCopyPaste copier(m_model);
    copier.doCopy(m_view, false);
}

void DisplayViewerCurveStatsTableWidget::transposeTable()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::transposeTable");
    m_model->transposeTable();
    if (m_model->isTransposed()) {
        for (int r = 0; r < m_model->rowCount(); ++r)
            m_view->setRowHidden(r, false);
        for (int row : m_model->titleRows())
            m_view->setColumnHidden(row, true);
        // A hidden block stays hidden, as it is when the page is reopened transposed.
        for (int block = 0; block < CurveStatsTableModel::NumBlocks; ++block)
            if (!m_model->isBlockVisible(block))
                changeBlockVisibility(block, false);
    } else {
        for (int c = 0; c < m_model->columnCount(); ++c)
            m_view->setColumnHidden(c, false);
        for (int block = 0; block < CurveStatsTableModel::NumBlocks; ++block)
            changeBlockVisibility(block, m_model->isBlockVisible(block));
    }
    adjustTitleRows();
    adjustTableSize();
    refreshOutlierBlocks();
    emit displayChanged();
}

void DisplayViewerCurveStatsTableWidget::changeBlockVisibility(int block, bool visible)
{
    for (int row : m_model->rowsOfBlock(block)) {
        if (m_model->isTransposed())
            m_view->setColumnHidden(row, !visible);
        else
            m_view->setRowHidden(row, !visible);
    }
}

void DisplayViewerCurveStatsTableWidget::refreshOutlierBlocks()
{
    DisplayViewerCurveStatsBaseData *data = statsData();
    if (data->count() == 0)
        return;
    const bool off = data->statistics(0)->outlierMode() == PdmxuCurveStatistics::NoOutlierDetection;
    for (int block : {5, 6}) {
        if (m_model->isTransposed()) {
            changeBlockVisibility(block, !off);
        } else {
            m_view->setRowHidden(m_model->titleRowOfBlock(block), off);
            changeBlockVisibility(block, !off && m_model->isBlockVisible(block));
        }
    }
}

void DisplayViewerCurveStatsTableWidget::adjustTitleRows()
{
    m_view->clearSpans();
    if (m_model->isTransposed() || m_model->columnCount() < 2)
        return;
    for (int row : m_model->titleRows())
        m_view->setSpan(row, 0, 1, m_model->columnCount());
}

void DisplayViewerCurveStatsTableWidget::adjustTableSize()
{
    QHeaderView *vertical = m_view->verticalHeader();
    if (m_model->isTransposed()) {
        vertical->setMinimumSize(0, 0);
        vertical->setMaximumWidth(1000);
        m_view->resizeRowsToContents();
        m_view->resizeColumnsToContents();
        return;
    }
    if (m_rowHeight == 0) {
        // Block titles span the table: they must not widen the first column.
        m_model->setMeasuring(true);
        m_view->resizeColumnsToContents();
        m_model->setMeasuring(false);
        m_view->resizeRowToContents(0);
        m_rowHeight = qMax(1, m_view->rowHeight(0));
        m_headerWidth = vertical->sizeHint().width();
    } else {
        m_view->resizeColumnsToContents();
    }
    vertical->setMinimumSectionSize(1);
    vertical->setDefaultSectionSize(m_rowHeight);
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_view->setRowHeight(r, m_rowHeight);
    vertical->setFixedWidth(m_headerWidth);
}

void DisplayViewerCurveStatsTableWidget::refreshData(const QList<int> &changedItems, int listChangedOps)
{
    refreshOutlierBlocks();
    syncDatumButton();
    if (listChangedOps & (DisplayViewerCurveStatsBaseData::InsertedOperation | DisplayViewerCurveStatsBaseData::MovedOperation))
        return;
    for (int pos : changedItems)
        m_model->refreshColumn(pos);
}

void DisplayViewerCurveStatsTableWidget::syncDatumButton()
{
    // Another viewer sharing the objects may have changed their datum: the button shows it
    // without recalculating again.
    DisplayViewerCurveStatsBaseData *data = statsData();
    if (data->count() == 0)
        return;
    const PdmDepthVisualizationMode mode = data->statistics(0)->depthMode();
    if (mode == m_datumButton->datumMode())
        return;
    const QSignalBlocker blocker(m_datumButton);
    m_datumButton->setDatumMode(mode);
    setWorkDatumValue(mode);
    setCurrentDatumProperty(mode);
}

void DisplayViewerCurveStatsTableWidget::refreshDataStructure(const QList<int> &, const QList<int> &removedItems,
                                                              int ops)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::refreshDataStructure");
    if (ops == DisplayViewerCurveStatsBaseData::RemovedOperation && removedItems.size() == 1)
        m_model->removeColumn(removedItems.first());
    else
        m_model->resetModel();
    if (ops & DisplayViewerCurveStatsBaseData::InsertedOperation)
        adjustTitleRows();
    adjustTableSize();
}

void DisplayViewerCurveStatsTableWidget::refreshHeaderNames()
{
    m_model->refreshHeaders();
    adjustTableSize();
}

void DisplayViewerCurveStatsTableWidget::refreshMarkerLayerNames()
{
    m_model->refreshIntervalCells();
}

void DisplayViewerCurveStatsTableWidget::refreshLayerStyle()
{
    m_model->refreshIntervalCells();
}

void DisplayViewerCurveStatsTableWidget::refreshFormatStyle(int pos)
{
    m_model->refreshColumn(pos);
}

void DisplayViewerCurveStatsTableWidget::updateIndexDisplayData()
{
    m_model->refreshRowsOfCode(PdmxuCurveStatistics::IndexTop);
    m_model->refreshRowsOfCode(PdmxuCurveStatistics::IndexBottom);
}

void DisplayViewerCurveStatsTableWidget::updateWidgetName()
{
    updateTitleProperties(QStringLiteral("DisplayViewerCurveStatsTableWidget"), tr("Visualizador tabular de estatísticas"),
                          tr("Estatísticas das curvas:"));
}

void DisplayViewerCurveStatsTableWidget::showHeaderMenu(QPoint pos)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::showHeaderMenu");
    if (m_model->isTransposed())
        return;
    const int column = m_view->horizontalHeader()->logicalIndexAt(pos);
    DisplayViewerCurveStatsBaseData *data = statsData();
    if (column < 0 || column >= data->count())
        return;
    const DisplayViewerCurveStatsBaseData::Statistics statistics = data->statistics(column);
    const PdmSharedCurve curve = statistics->curve();
    const Unit storage = curve ? pdmxuCurveUnit(curve.data(), statistics->dimension()) : Unit();
    if (storage.isNull())
        return;
    const Unit current = statistics->curveDisplayUnit().isNull() ? storage : statistics->curveDisplayUnit();
    QMenu menu(tr("Coluna"), this);
    QMenu *units = menu.addMenu(tr("Unidade"));
    UnitMenu chooser(units, storage, storage, current);
    if (chooser.isEmpty())
        return;
    // The statistics may go while the menu runs: the choice finds them again by position.
    QPointer<PdmxuCurveStatistics> target(statistics.data());
    connect(&chooser, &UnitMenu::unitChanged, this, [this, target](const Unit &unit) {
        DisplayViewerCurveStatsBaseData *d = statsData();
        for (int i = 0; target && i < d->count(); ++i)
            if (d->statistics(i).data() == target)
                d->setDisplayUnits(i, target->indexDisplayUnit(), unit);
    });
    menu.exec(QCursor::pos());
}

void DisplayViewerCurveStatsTableWidget::changeWorkDatum(PdmDepthVisualizationMode workDatum)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::changeWorkDatum");
    setWorkDatumValue(workDatum);
    statsData()->setDepthMode(workDatum);
    setCurrentDatumProperty(workDatum);
    updateWidgetStatus();
}

void DisplayViewerCurveStatsTableWidget::updateWidgetStatus()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::updateWidgetStatus");
    QString errors;
    QString warnings;
    QSet<PdmCurveGroup *> seen;
    DisplayViewerCurveStatsBaseData *data = statsData();
    for (int i = 0; i < data->count(); ++i) {
        const PdmSharedCurveGroup group = data->statistics(i)->curveGroup();
        if (!group || seen.contains(group.data()))
            continue;
        seen.insert(group.data());
        if (const PdmSharedWell well = group->well())
            errors += checkDatumStatus(well, workDatum(), false);
        group->loadData();
        if (const PdmSharedWorkIndex work = PdmWorkIndex::create(group->index())) {
            warnings += checkUnitStatus(work);
            warnings += checkDatumStatus(work, workDatum());
        }
    }
    setDisplayErrorProperty(errors);
    setDisplayWarningProperty(warnings);
    emit updateDisplayStatus(this);
}

void DisplayViewerCurveStatsTableWidget::saveStateAttributes(QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::saveStateAttributes");
    DisplayViewerCurveStatsBase::saveStateAttributes(state);
    saveDepthVisualizationMode(state, workDatumKey(), m_datumButton->datumMode());
    state.insert(QStringLiteral("transposed"), m_model->isTransposed());
    for (int i = 0; i < CurveStatsTableModel::NumBlocks; ++i)
        state.insert(QStringLiteral("visible%1").arg(i), m_model->isBlockVisible(i));
}

void DisplayViewerCurveStatsTableWidget::restoreStateAttributes(const QVariantMap &state)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsTableWidget::restoreStateAttributes");
    if (state.isEmpty())
        return;
    m_datumButton->setDatumMode(loadDepthVisualizationMode(state, workDatumKey()));
    if (state.value(QStringLiteral("transposed")).toBool())
        transposeTable();
    // A missing flag means visible, and the interval block has no check box to show it again.
    for (int i = 1; i < CurveStatsTableModel::NumBlocks; ++i)
        m_model->setBlockVisible(i, state.value(QStringLiteral("visible%1").arg(i), true).toBool());
}
