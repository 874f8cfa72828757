/*
 * Hooks one plot display into the shared configuration dialog through a display set, and lays out
 * its titles again after the base class has applied the settings.
 */
#include "pdmvPlotDisplayConfigDlg.h"

#include "pdmvPlotDisplay.h"

// A null display gives a null host and no areas.
PlotDisplaySet::PlotDisplaySet(PdmvPlotDisplay *display)
    : PdmvSgDisplaySet(display ? display->host() : nullptr, display ? display->displayAreas() : QList<SgArea *>())
{
}

PlotDisplayConfigDlg::PlotDisplayConfigDlg(PdmvPlotDisplay *display, QWidget *parent, Qt::WindowFlags flags)
    : PdmvDisplayConfigDlg(parent, flags), m_display(display)
{
    setup({new PlotDisplaySet(display)}, {}, {}, true, true, true, true);
}

PlotDisplayConfigDlg::~PlotDisplayConfigDlg() = default;

void PlotDisplayConfigDlg::applyOwnSettings()
{
    PdmvDisplayConfigDlg::applyOwnSettings();
    if (m_display)
        m_display->layoutTitles();
}
