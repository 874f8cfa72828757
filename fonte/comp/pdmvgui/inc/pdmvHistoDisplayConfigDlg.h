#ifndef PDMVHISTODISPLAYCONFIGDLG_H
#define PDMVHISTODISPLAYCONFIGDLG_H

#include "pdmvguiExport.h"

#include "pdmvDisplayConfigDlg.h"
#include "pdmvSgDisplaySet.h"

#include <QPointer>

class PdmvHistoDisplay;
class QRadioButton;
class SgAxe;

// The burial-history chart as the configuration dialog sees it: its areas, and the script's
// "gridX" and "gridY" as the horizontal and vertical grids.
class PDMVGUI_EXPORT HistoDisplaySet : public PdmvSgDisplaySet
{
public:
    explicit HistoDisplaySet(PdmvHistoDisplay *display);

    SgGrid *horizontalGrid() override;
    SgGrid *verticalGrid() override;

private:
    QPointer<PdmvHistoDisplay> m_display;
};

// "Configurar gráfico..." of the burial-history chart: the common pages and the main legend.
class PDMVGUI_EXPORT HistoDisplayConfigDlg : public PdmvDisplayConfigDlg
{
    Q_OBJECT

public:
    explicit HistoDisplayConfigDlg(PdmvHistoDisplay *display, QWidget *parent = nullptr,
                                   Qt::WindowFlags flags = Qt::WindowFlags());

    QRadioButton *layerLegendRadio() const { return m_layers; }
    QRadioButton *lithologyLegendRadio() const { return m_lithologies; }
    QRadioButton *noLegendRadio() const { return m_none; }

public slots:
    void applyOwnSettings() override;
    void updateLithologyArea(SgAxe *axe);

private:
    QPointer<PdmvHistoDisplay> m_display;
    QRadioButton *m_layers = nullptr;
    QRadioButton *m_lithologies = nullptr;
    QRadioButton *m_none = nullptr;
};

#endif
