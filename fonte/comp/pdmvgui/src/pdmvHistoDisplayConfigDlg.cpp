/*
 * Adapts the display settings dialog to a PdmvHistoDisplay: a display set hands over its areas and
 * its two grids, and an extra tab chooses which of two legends is visible. The radio buttons are
 * read from the display once, at construction, and written back by applyOwnSettings. A null
 * display is accepted throughout and leaves nothing to show or change.
 */
#include "pdmvHistoDisplayConfigDlg.h"

#include "pdmvDisplayConfigWgt.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgLegendArea.h"
#include "sglLitoLegendArea.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

HistoDisplaySet::HistoDisplaySet(PdmvHistoDisplay *display)
    : PdmvSgDisplaySet(display ? display->host() : nullptr, display ? display->configAreas() : QList<SgArea *>()),
      m_display(display)
{
}

SgGrid *HistoDisplaySet::horizontalGrid()
{
    return m_display ? m_display->grid("gridX") : nullptr;
}

SgGrid *HistoDisplaySet::verticalGrid()
{
    return m_display ? m_display->grid("gridY") : nullptr;
}

HistoDisplayConfigDlg::HistoDisplayConfigDlg(PdmvHistoDisplay *display, QWidget *parent, Qt::WindowFlags flags)
    : PdmvDisplayConfigDlg(parent, flags), m_display(display)
{
    setup({new HistoDisplaySet(display)}, QStringList(), QStringList(), false, true, true, true);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    auto *box = new QGroupBox(tr("Legenda principal:"));
    auto *boxLayout = new QHBoxLayout(box);
    m_layers = new QRadioButton(tr("com nome das camadas"));
    m_lithologies = new QRadioButton(tr("com nome das litologias"));
    m_none = new QRadioButton(tr("não mostrar"));
    const bool layers = display && display->layerLegend() && display->layerLegend()->visible();
    const bool lithologies = display && display->lithologyLegend() && display->lithologyLegend()->visible();
    m_layers->setChecked(layers);
    // At most one button starts checked: if both legends are visible the layer one wins, and
    // applying then hides the lithology legend.
    m_lithologies->setChecked(!layers && lithologies);
    m_none->setChecked(!layers && !lithologies);
    // Connected after the initial setChecked calls, so filling the tab does not report a data
    // change.
    for (QRadioButton *radio : {m_layers, m_lithologies, m_none}) {
        boxLayout->addWidget(radio);
        connect(radio, &QRadioButton::toggled, configWidget(), &PdmvDisplayConfigWgt::dataChanged);
    }
    pageLayout->addWidget(box);
    pageLayout->addStretch();
    addTab(page, tr("Legenda"));
    connect(configWidget(), &PdmvDisplayConfigWgt::axeLimitsChanged, this, &HistoDisplayConfigDlg::updateLithologyArea);
}

void HistoDisplayConfigDlg::applyOwnSettings()
{
    if (!m_display)
        return;
    m_display->updateTitleLayout();
    // Each legend follows its own button, so the third choice hides both without being read here.
    if (m_display->layerLegend())
        m_display->layerLegend()->setVisible(m_layers->isChecked());
    if (m_display->lithologyLegend())
        m_display->lithologyLegend()->setVisible(m_lithologies->isChecked());
}

void HistoDisplayConfigDlg::updateLithologyArea(SgAxe *axe)
{
    // Only the age axis moves the column.
    if (!m_display || !axe || axe->direction() != SgAxe::HORIZONTAL)
        return;
    double first = 0.0, second = 0.0;
    axe->limits(&first, &second);
    // The column follows the second limit alone: limits 0 and 90 pass on 90.
    m_display->updateLithologyColumn(second);
}
