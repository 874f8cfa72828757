#include "displayViewerMultiCrossPlotPanelWidget.h"

#include "displayViewerMultiCrossPlotAddSeriesDlg.h"
#include "displayViewerMultiCrossPlotLegendTableModel.h"
#include "displayViewerMultiCrossPlotSeriesTableModel.h"

#include "callStack.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "sgStyleEditionDelegate.h"
#include "unitMenu.h"

#include <QCursor>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

DisplayViewerMultiCrossPlotPanelWidget::DisplayViewerMultiCrossPlotPanelWidget(const PdmSharedProject &project,
                                                                               PdmDataManager *dataManager,
                                                                               PdmvMultiCrossPlotDisplay *display,
                                                                               QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_project(project), m_dataManager(dataManager), m_display(display)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotPanelWidget::DisplayViewerMultiCrossPlotPanelWidget");
    setObjectName(QStringLiteral("DisplayViewerMultiCrossPlotPanelWidget"));
    resize(309, 490);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleLbl = new QLabel(tr("Dados exibidos pelo gráfico:"), this);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    layout->addWidget(m_titleLbl);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    layout->addLayout(grid);
    m_seriesTable = new QTableView(this);
    m_seriesTable->setObjectName(QStringLiteral("seriesTable"));
    m_seriesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_seriesTable->horizontalHeader()->setStretchLastSection(true);
    grid->addWidget(m_seriesTable, 0, 0, 6, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    const auto button = [this, grid](const char *name, const QString &tip, const QString &icon, int row) {
        auto *made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setToolTip(tip);
        made->setIcon(QIcon(icon));
        grid->addWidget(made, row, 1);
        return made;
    };
    m_addSeriesBtn = button("addSeriesBtn", tr("Adicionar dados ao gráfico"),
                            QStringLiteral(":/MultiCrossPlot/displayViewer_icons/displayViewerAddSeries.png"), 1);
    m_editSeriesBtn = button("editSeriesBtn", tr("Substituir dados do gráfico"),
                             QStringLiteral(":/MultiCrossPlot/displayViewer_icons/displayViewerEditSeries.png"), 2);
    m_removeSeriesBtn = button("removeSeriesBtn", tr("Remover dados do gráfico"),
                               QStringLiteral(":/MultiCrossPlot/displayViewer_icons/displayViewerRemoveSeries.png"), 3);
    m_showCurveGroupNameBtn =
        button("showCurveGroupNameBtn",
               tr("<html><head/><body><p>Exibir/ocultar, na tabela, o nome dos grupos de curvas</p></body></html>"),
               QString(), 4);
    m_showCurveGroupNameBtn->setText(QStringLiteral("/.../"));
    m_showCurveGroupNameBtn->setMaximumWidth(30);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
    m_legendLbl = new QLabel(QStringLiteral("TextLabel"), this);
    m_legendLbl->setObjectName(QStringLiteral("legendLbl"));
    grid->addWidget(m_legendLbl, 6, 0);
    m_legendTable = new QTableView(this);
    m_legendTable->setObjectName(QStringLiteral("legendTable"));
    m_legendTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_legendTable->setShowGrid(false);
    for (QHeaderView *header : {m_legendTable->horizontalHeader(), m_legendTable->verticalHeader()}) {
        header->hide();
        header->setDefaultSectionSize(25);
        header->setMinimumSectionSize(25);
    }
    m_legendTable->horizontalHeader()->setStretchLastSection(true);
    grid->addWidget(m_legendTable, 7, 0);
    setTabOrder(m_seriesTable, m_addSeriesBtn);
    setTabOrder(m_addSeriesBtn, m_editSeriesBtn);
    setTabOrder(m_editSeriesBtn, m_removeSeriesBtn);
    setTabOrder(m_removeSeriesBtn, m_showCurveGroupNameBtn);

    m_seriesModel = new DisplayViewerMultiCrossPlotSeriesTableModel(display, this);
    m_seriesTable->setModel(m_seriesModel);
    m_seriesTable->setItemDelegateForColumn(0, new SgStyleEditionDelegate(m_seriesTable, true, true, false, false,
                                                                          false, Qt::UserRole));
    m_seriesTable->horizontalHeader()->resizeSection(0, 50);
    m_showCurveGroupNameBtn->setCheckable(true);
    m_showCurveGroupNameBtn->setChecked(false);
    m_seriesModel->showCurveGroupName(false);
    m_headerMenu = new QMenu(tr("Coluna"), this);
    m_unitSubMenu = new QMenu(tr("Unidade"), m_headerMenu);
    m_headerMenu->addMenu(m_unitSubMenu);
    m_unitMenu = new UnitMenu(m_unitSubMenu, Unit(), Unit(), Unit());
    m_unitMenu->setParent(this);
    m_seriesTable->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    m_legendModel = new DisplayViewerMultiCrossPlotLegendTableModel(display, this);
    auto *proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(m_legendModel);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy->setDynamicSortFilter(true);
    proxy->sort(1, Qt::AscendingOrder);
    m_legendTable->setModel(proxy);
    checkLegendVisibility();
    if (display)
        connect(display, &PdmvMultiCrossPlotDisplay::seriesStyleConfigChanged, this,
                &DisplayViewerMultiCrossPlotPanelWidget::checkLegendVisibility);
    connect(m_addSeriesBtn, &QPushButton::clicked, this, &DisplayViewerMultiCrossPlotPanelWidget::openAddSeriesDlg);
    connect(m_editSeriesBtn, &QPushButton::clicked, this, &DisplayViewerMultiCrossPlotPanelWidget::openEditSeriesDlg);
    connect(m_removeSeriesBtn, &QPushButton::clicked, this, &DisplayViewerMultiCrossPlotPanelWidget::removeSeries);
    connect(m_seriesTable, &QTableView::doubleClicked, this, &DisplayViewerMultiCrossPlotPanelWidget::openEditSeriesDlg);
    connect(m_seriesTable->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &DisplayViewerMultiCrossPlotPanelWidget::openHeaderMenu);
    connect(m_unitMenu, &UnitMenu::unitChanged, this, &DisplayViewerMultiCrossPlotPanelWidget::changeWorkUnit);
    connect(m_showCurveGroupNameBtn, &QPushButton::toggled, m_seriesModel,
            &DisplayViewerMultiCrossPlotSeriesTableModel::showCurveGroupName);
}

QList<PdmvMultiCrossPlotDataSrc *> DisplayViewerMultiCrossPlotPanelWidget::selectedSeries() const
{
    QList<PdmvMultiCrossPlotDataSrc *> sources;
    QItemSelectionModel *selection = m_seriesTable->selectionModel();
    if (!selection)
        return sources;
    for (const QModelIndex &index : selection->selectedRows(0))
        if (PdmvMultiCrossPlotDataSrc *source = m_seriesModel->dataSourceAt(index.row()))
            sources << source;
    return sources;
}

void DisplayViewerMultiCrossPlotPanelWidget::openAddSeriesDlg()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotPanelWidget::openAddSeriesDlg");
    DisplayViewerMultiCrossPlotAddSeriesDlg dialog(m_project, m_dataManager, m_display, this);
    dialog.exec();
}

void DisplayViewerMultiCrossPlotPanelWidget::openEditSeriesDlg()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotPanelWidget::openEditSeriesDlg");
    const QList<PdmvMultiCrossPlotDataSrc *> sources = selectedSeries();
    if (sources.size() != 1) {
        QMessageBox::warning(this, tr("Aviso"), tr("Para substituir dados do gráfico, selecione exatamente 1 linha da tabela."));
        return;
    }
    DisplayViewerMultiCrossPlotAddSeriesDlg dialog(m_project, m_dataManager, m_display, this);
    dialog.setDataSource(sources.first());
    dialog.exec();
}

void DisplayViewerMultiCrossPlotPanelWidget::removeSeries()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotPanelWidget::removeSeries");
    const QList<PdmvMultiCrossPlotDataSrc *> sources = selectedSeries();
    if (sources.isEmpty()) {
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Nenhum dado selecionado.\nSelecione na tabela os dados que deseja remover do gráfico."));
        return;
    }
    if (m_display)
        m_display->removeDataSrcs(sources);
}

bool DisplayViewerMultiCrossPlotPanelWidget::prepareHeaderMenu(int column)
{
    if (!m_display || (column != 1 && column != 2))
        return false;
    const Unit unit = column == 1 ? m_display->workUnitX() : m_display->workUnitY();
    m_headerColumn = column;
    m_unitMenu->setUnits(unit, Unit(), Unit());
    m_unitSubMenu->setEnabled(!m_unitMenu->isEmpty());
    return true;
}

void DisplayViewerMultiCrossPlotPanelWidget::openHeaderMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotPanelWidget::openHeaderMenu");
    if (prepareHeaderMenu(m_seriesTable->horizontalHeader()->logicalIndexAt(pos)))
        m_headerMenu->popup(QCursor::pos());
}

void DisplayViewerMultiCrossPlotPanelWidget::changeWorkUnit(const Unit &workUnit)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotPanelWidget::changeWorkUnit");
    if (!m_display || (m_headerColumn != 1 && m_headerColumn != 2))
        return;
    // Duplicated samples show one curve on both axes.
    const bool both = m_display->crossPlotType() == PdmvMultiCrossPlotDisplay::DupSamples;
    Unit x = m_display->workUnitX(), y = m_display->workUnitY();
    if (m_headerColumn == 1 || both)
        x = workUnit;
    if (m_headerColumn == 2 || both)
        y = workUnit;
    QString error;
    if (!m_display->setWorkUnits(x, y, &error, false))
        QMessageBox::warning(this, tr("Aviso"), error);
    else
        emit m_display->axesWorkUnitChanged();
}

void DisplayViewerMultiCrossPlotPanelWidget::checkLegendVisibility()
{
    const QString title = m_legendModel->title();
    m_legendLbl->setText(title);
    m_legendLbl->setVisible(!title.isEmpty());
    m_legendTable->setVisible(!title.isEmpty());
}
