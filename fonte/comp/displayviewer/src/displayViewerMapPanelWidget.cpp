#include "displayViewerMapPanelWidget.h"

#include "callStack.h"
#include "displayViewerGeoPanelWidget.h"
#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "sgColor.h"
#include "sgColorScale.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidgetItem>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
constexpr int kMapPanelRowHeight = 20;

QTableWidgetItem *mapPanelCell(const QString &text, Qt::Alignment horizontal)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(horizontal | Qt::AlignVCenter);
    cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}
} // namespace

DisplayViewerMapPanelWidget::DisplayViewerMapPanelWidget(GeoData *geoData, DisplayViewerGeoPanelWidget *geoPanel,
                                                         QWidget *viewer, Qt::WindowFlags flags)
    : QWidget(viewer, flags), m_geoData(geoData), m_geoPanel(geoPanel)
{
    CALL_STACK_SCOPE("DisplayViewerMapPanelWidget::DisplayViewerMapPanelWidget");
    setObjectName(QStringLiteral("DisplayViewerMapPanelWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(tr("Legenda de mapa:"), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("_mapLegendTxt"));
    QFont italic = m_text->font();
    italic.setItalic(true);
    m_text->setFont(italic);
    m_text->setMinimumHeight(3 * QFontMetrics(italic).lineSpacing());
    QSizePolicy textPolicy = m_text->sizePolicy();
    textPolicy.setVerticalStretch(1);
    m_text->setSizePolicy(textPolicy);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("_mapLegendTbl"));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    QSizePolicy tablePolicy = m_table->sizePolicy();
    tablePolicy.setVerticalStretch(10);
    m_table->setSizePolicy(tablePolicy);
    m_table->setColumnCount(4);
    const int widths[4] = {20, 60, 20, 60};
    const QHeaderView::ResizeMode modes[4] = {QHeaderView::Fixed, QHeaderView::ResizeToContents,
                                              QHeaderView::Fixed, QHeaderView::ResizeToContents};
    for (int c = 0; c < 4; ++c) {
        m_table->setColumnWidth(c, widths[c]);
        m_table->horizontalHeader()->setSectionResizeMode(c, modes[c]);
    }
    m_table->verticalHeader()->setDefaultSectionSize(kMapPanelRowHeight);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    layout->addWidget(m_label);
    layout->addWidget(m_text);
    layout->addWidget(m_table);
    updateLegend();
    if (m_geoPanel) {
        connect(m_geoPanel.data(), &DisplayViewerGeoPanelWidget::geoDataSelectionChanged, this,
                &DisplayViewerMapPanelWidget::selectionChanged);
        connect(m_geoPanel.data(), qOverload<const QString &>(&DisplayViewerGeoPanelWidget::geoDataVisibilityChanged),
                this, &DisplayViewerMapPanelWidget::geoDataChanged);
    }
    if (m_geoData) {
        connect(m_geoData.data(), qOverload<const QString &>(&GeoData::geoStyleChanged), this,
                &DisplayViewerMapPanelWidget::geoDataChanged);
        connect(m_geoData.data(), qOverload<const QString &>(&GeoData::geoNameChanged), this,
                &DisplayViewerMapPanelWidget::geoDataChanged);
    }
}

DisplayViewerMapPanelWidget::~DisplayViewerMapPanelWidget() = default;

void DisplayViewerMapPanelWidget::selectionChanged(const QStringList &tags)
{
    m_selection = tags;
    updateLegend();
}

void DisplayViewerMapPanelWidget::geoDataChanged(const QString &tag)
{
    if (m_selection.contains(tag, Qt::CaseSensitive))
        updateLegend();
}

void DisplayViewerMapPanelWidget::updateLegend()
{
    CALL_STACK_SCOPE("DisplayViewerMapPanelWidget::updateLegend");
    m_table->hide();
    if (m_selection.size() != 1) {
        m_text->setPlainText(tr("Selecionar um dado geográfico."));
        return;
    }
    const QString tag = m_selection.first();
    QListWidgetItem *item = m_geoPanel ? m_geoPanel->itemOfTag(tag) : nullptr;
    if (DisplayViewerGeoWidget::isSectionTag(tag)) {
        m_text->setPlainText(tr("O dado geográfico '%1' não é do tipo mapa.").arg(item ? item->text() : QString()));
        return;
    }
    const int row = m_geoData ? m_geoData->getPosInGeoDataGroupByTag(tag) : -1;
    const QString name = row < 0 ? QString() : m_geoData->getNameAt(row);
    if (row < 0 || m_geoData->getDataTypeAt(row) != 1) {
        m_text->setPlainText(tr("O dado geográfico '%1' não é do tipo mapa.").arg(name));
        return;
    }
    if (!item || item->checkState() != Qt::Checked) {
        m_text->setPlainText(tr("O mapa '%1' não está visivel.").arg(name));
        return;
    }
    const GeoDataMapLoaderPtr loader = m_geoData->cachedMapLoader(tag);
    SgColorScale *scale = loader ? loader->colorScale() : nullptr;
    if (!scale) {
        m_text->setPlainText(tr("O mapa '%1' não possue dados de escala.").arg(name));
        return;
    }
    m_text->setPlainText(tr("Nome:\t%1\nUnidade:\t%2").arg(name, m_geoData->getUnitAt(row)));
    fillLegendTable(*loader);
    m_table->show();
}

void DisplayViewerMapPanelWidget::fillLegendTable(const GeoDataMapLoader &loader)
{
    CALL_STACK_SCOPE("DisplayViewerMapPanelWidget::fillLegendTable");
    SgColorScale *scale = loader.colorScale();
    const int classes = scale->numDivs();
    m_table->clearContents();
    m_table->setRowCount(classes);
    for (int i = 0; i < classes; ++i) {
        auto *swatch = mapPanelCell(QString(), Qt::AlignHCenter);
        const SgColor c = scale->colorOfDivision(i);
        swatch->setBackground(QColor(c.r(), c.g(), c.b()));
        m_table->setItem(i, 0, swatch);
        m_table->setItem(i, 1, mapPanelCell(loader.colorScaleText(i), Qt::AlignRight));
        m_table->setItem(i, 2, mapPanelCell(tr("a"), Qt::AlignHCenter));
        m_table->setItem(i, 3, mapPanelCell(loader.colorScaleText(i + 1), Qt::AlignLeft));
        m_table->setRowHeight(i, kMapPanelRowHeight);
    }
}
