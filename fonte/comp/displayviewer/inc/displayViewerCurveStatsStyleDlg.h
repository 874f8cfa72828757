#ifndef DISPLAYVIEWERCURVESTATSSTYLEDLG_H
#define DISPLAYVIEWERCURVESTATSSTYLEDLG_H

#include "displayviewerExport.h"

#include "pdmvDisplayConfigDlg.h"
#include "pdmvSgDisplaySet.h"

#include <QPointer>

class DisplayViewerCurveStatsGraphWidget;
class LithologyManagerBase;
class PdmvStatsDisplay;
class SgStyleEditionWgt;

// One histogram of the viewer as the chart configuration dialog sees it: the titles and axis
// titles are the viewer's templates of that chart (axis 0 the vertical one), the fonts those of
// the chart's title areas, the grids the script's.
class DISPLAYVIEWER_EXPORT StatsDisplaySet : public PdmvSgDisplaySet
{
public:
    StatsDisplaySet(PdmvStatsDisplay *display, DisplayViewerCurveStatsGraphWidget *viewer, int index);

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
    SgTextArea *axisArea(int axis) const;
    int titleKind(int axis) const;

    QPointer<PdmvStatsDisplay> m_display;
    QPointer<DisplayViewerCurveStatsGraphWidget> m_viewer;
    int m_index;
};

// "Configurar gráfico..." of the histogram viewer on one of its charts: the generic pages, the
// "Estilo" of the bars and the markers page of the chart's three lists.
class DISPLAYVIEWER_EXPORT DisplayViewerCurveStatsStyleDlg : public PdmvDisplayConfigDlg
{
    Q_OBJECT

public:
    DisplayViewerCurveStatsStyleDlg(DisplayViewerCurveStatsGraphWidget *viewer, LithologyManagerBase *lithologyManager,
                                    int index, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerCurveStatsStyleDlg() override;

    SgStyleEditionWgt *styleEditor() const { return m_styleEditor; }

public slots:
    void applyOwnSettings() override;

private:
    SgStyleEditionWgt *m_styleEditor = nullptr;
};

#endif
