#ifndef PDMVBOXPLOTDISPLAYCONFIGDLG_H
#define PDMVBOXPLOTDISPLAYCONFIGDLG_H

#include "pdmvguiExport.h"

#include "pdmvDisplayConfigDlg.h"
#include "pdmvSgDisplaySet.h"

#include <QPointer>

class PdmvAxeMarkerList;
class PdmvBoxplotDisplay;
class PdmxuObjectListListenerBase;

// The box plot as the chart configuration dialog sees it: the title, subtitle and value-axis
// title are the chart's templates (not their expansions), the value axis's title area is the
// only axis title, the grids are the script's "gridX" and "gridY".
class PDMVGUI_EXPORT BoxPlotDisplaySet : public PdmvSgDisplaySet
{
public:
    explicit BoxPlotDisplaySet(PdmvBoxplotDisplay *display);

    QString title() override;
    void setTitle(const QString &text) override;
    QString subtitle() override;
    void setSubtitle(const QString &text) override;
    QString axisTitle(int axis) override;
    QString axisTitleText(int axis) override;
    void setAxisTitle(int axis, const QString &text) override;
    SgFont *axisTitleFont(int axis) override;
    int axisDesiredTextSize(int axis) override;
    int axisMinimumTextSize(int axis) override;
    void setAxisTitleFont(int axis, SgFont *font) override;
    void setAxisTextSize(int axis, int desired, int minimum) override;
    SgGrid *horizontalGrid() override;
    SgGrid *verticalGrid() override;

private:
    SgTextArea *ownAxisArea(int axis) const;

    QPointer<PdmvBoxplotDisplay> m_display;
};

// "Configurar gráfico..." of the box plot: the generic pages over its display set and the
// markers page of its horizontal markers.
class PDMVGUI_EXPORT pdmvBoxPlotDisplayConfigDlg : public PdmvDisplayConfigDlg
{
    Q_OBJECT

public:
    pdmvBoxPlotDisplayConfigDlg(PdmvBoxplotDisplay *display, PdmvAxeMarkerList *markers,
                                PdmxuObjectListListenerBase *titleListener, QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~pdmvBoxPlotDisplayConfigDlg() override;

private:
    QPointer<PdmvBoxplotDisplay> m_display;
};

#endif
