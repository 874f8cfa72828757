#include "liInputConfig.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

LiInputConfig::LiInputConfig(double threshold, bool laplaceFilter, bool showLegend, bool showBinaryImage, int border,
                             int minimumWidth, int minimumHeight, QWidget *parent)
    : QDialog(parent)
{
    Q_UNUSED(threshold)
    Q_UNUSED(laplaceFilter)
    Q_UNUSED(showLegend)
    Q_UNUSED(showBinaryImage)
    setObjectName(QStringLiteral("LiInputConfig"));
    setWindowTitle(tr("Conversão"));
    resize(222, 181);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabConfig"));

    auto *filter = new QWidget;
    filter->setObjectName(QStringLiteral("tabFilterConfig"));
    m_legendChk = new QCheckBox(tr("Mostrar a legenda"), filter);
    m_legendChk->setObjectName(QStringLiteral("legendChk"));
    m_legendChk->setToolTip(tr("Mostrar a legenda original."));
    m_maskChk = new QCheckBox(tr("Mostrar imagem binaria"), filter);
    m_maskChk->setObjectName(QStringLiteral("maskChk"));
    m_maskChk->setToolTip(tr("Mostrar a imagem preto e branco"));
    m_laplaceChk = new QCheckBox(tr("Uso de Filtro de Laplace"), filter);
    m_laplaceChk->setObjectName(QStringLiteral("laplaceChk"));
    auto *thresholdLabel = new QLabel(tr("Threshold de conversão"), filter);
    thresholdLabel->setObjectName(QStringLiteral("label"));
    m_threshold = new QDoubleSpinBox(filter);
    m_threshold->setObjectName(QStringLiteral("threshouldDSpn"));
    m_threshold->setRange(0.0, 1.0);
    m_threshold->setSingleStep(0.1);
    m_threshold->setDecimals(2);
    auto *filterLayout = new QFormLayout(filter);
    filterLayout->addRow(m_legendChk);
    filterLayout->addRow(m_maskChk);
    filterLayout->addRow(m_laplaceChk);
    filterLayout->addRow(thresholdLabel, m_threshold);
    tabs->addTab(filter, tr("Configuação"));

    auto *advanced = new QWidget;
    advanced->setObjectName(QStringLiteral("advancedConfig"));
    auto *minWidthLabel = new QLabel(tr("Largura Mínima"), advanced);
    minWidthLabel->setObjectName(QStringLiteral("minWidth"));
    minWidthLabel->setToolTip(QStringLiteral("Representa o tamanho, em pixeis, da largura da região com cor diferente da cor de fundo que\n será procurada pelo programa para identificar as litologias na imagem de legenda"));
    m_minWidth = new QSpinBox(advanced);
    m_minWidth->setObjectName(QStringLiteral("editMinSearchWidth"));
    m_minWidth->setRange(3, 99);
    auto *minHeightLabel = new QLabel(tr("Altura Mínima"), advanced);
    minHeightLabel->setObjectName(QStringLiteral("minHeight"));
    minHeightLabel->setToolTip(QStringLiteral("Representa o tamanho, em pixeis, da altura da região com cor diferente da cor de fundo que\n será procurada pelo programa para identificar as litologias na imagem de legenda"));
    m_minHeight = new QSpinBox(advanced);
    m_minHeight->setObjectName(QStringLiteral("editMinSearchHeight"));
    m_minHeight->setRange(3, 99);
    auto *borderLabel = new QLabel(tr("Borda Mínima"), advanced);
    borderLabel->setObjectName(QStringLiteral("border"));
    borderLabel->setToolTip(QStringLiteral("Representa o tamanho, em pixeis, da borda que será procurada pelo programa para identificar as litologias na imagem de legenda"));
    m_border = new QSpinBox(advanced);
    m_border->setObjectName(QStringLiteral("editSearchBorder"));
    m_border->setRange(0, 49);
    auto *advancedLayout = new QFormLayout(advanced);
    advancedLayout->addRow(minWidthLabel, m_minWidth);
    advancedLayout->addRow(minHeightLabel, m_minHeight);
    advancedLayout->addRow(borderLabel, m_border);
    tabs->addTab(advanced, tr("Avançada"));
    tabs->setCurrentIndex(0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    setTabOrder(tabs, m_legendChk);
    setTabOrder(m_legendChk, m_maskChk);
    setTabOrder(m_maskChk, m_laplaceChk);
    setTabOrder(m_laplaceChk, m_threshold);
    setTabOrder(m_threshold, m_minWidth);
    setTabOrder(m_minWidth, m_minHeight);
    setTabOrder(m_minHeight, m_border);
    setTabOrder(m_border, buttons);

    m_border->setValue(border);
    m_minWidth->setValue(minimumWidth);
    m_minHeight->setValue(minimumHeight);
    connect(m_border, &QSpinBox::valueChanged, this, &LiInputConfig::searchSizeLimit, Qt::UniqueConnection);
    searchSizeLimit(border);
}

void LiInputConfig::searchSizeLimit(int borderValue)
{
    const int least = 2 * borderValue + 1;
    for (QSpinBox *box : {m_minWidth, m_minHeight}) {
        // Raising the minimum raises a value below it.
        box->setMinimum(least);
    }
}

void LiInputConfig::setValues(double threshold, bool laplaceFilter, bool showLegend, bool showBinaryImage)
{
    m_threshold->setValue(threshold);
    m_laplaceChk->setChecked(laplaceFilter);
    m_legendChk->setChecked(showLegend);
    m_maskChk->setChecked(showBinaryImage);
}

double LiInputConfig::threshold() const
{
    return m_threshold->value();
}

bool LiInputConfig::laplaceFilter() const
{
    return m_laplaceChk->isChecked();
}

bool LiInputConfig::showLegend() const
{
    return m_legendChk->isChecked();
}

bool LiInputConfig::showBinaryImage() const
{
    return m_maskChk->isChecked();
}

int LiInputConfig::minimumWidth() const
{
    return m_minWidth->value();
}

int LiInputConfig::minimumHeight() const
{
    return m_minHeight->value();
}

int LiInputConfig::searchBorder() const
{
    return m_border->value();
}
