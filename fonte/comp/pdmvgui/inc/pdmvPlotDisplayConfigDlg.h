#ifndef PDMVPLOTDISPLAYCONFIGDLG_H
#define PDMVPLOTDISPLAYCONFIGDLG_H

#include "pdmvguiExport.h"
#include "pdmvDisplayConfigDlg.h"
#include "pdmvPlotDisplay.h"
#include "pdmvSgDisplaySet.h"

#include <QPointer>

// The plot as the configuration dialog sees it: title, subtitle, plot area and the two axes.
class PDMVGUI_EXPORT PlotDisplaySet : public PdmvSgDisplaySet
{
public:
    explicit PlotDisplaySet(PdmvPlotDisplay *display);
};

// "Configurar gráfico..." of the x-y plot; after each apply the titles are laid out again, so an
// emptied title frees its room.
class PDMVGUI_EXPORT PlotDisplayConfigDlg : public PdmvDisplayConfigDlg
{
public:
    PlotDisplayConfigDlg(PdmvPlotDisplay *display, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PlotDisplayConfigDlg() override;
    void applyOwnSettings() override;

private:
    QPointer<PdmvPlotDisplay> m_display;
};

#endif
