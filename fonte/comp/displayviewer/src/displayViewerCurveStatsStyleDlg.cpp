#include "displayViewerCurveStatsStyleDlg.h"

#include "displayViewerCurveStatsGraphWidget.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvStatsDisplay.h"
#include "pdmxuLabelTemplates.h"
#include "sgArea.h"
#include "sgAxeArea.h"
#include "sgFont.h"
#include "sgHistSeries.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgStyleEditionWgt.h"
#include "sgTextArea.h"

#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

typedef DisplayViewerCurveStatsGraphWidget StatsViewer;

QList<SgArea *> statsSetAreas(PdmvStatsDisplay *display)
{
    QList<SgArea *> areas;
    if (display)
        for (SgArea *area : display->areas())
            if (area)
                areas << area;
    return areas;
}

} // namespace

StatsDisplaySet::StatsDisplaySet(PdmvStatsDisplay *display, DisplayViewerCurveStatsGraphWidget *viewer, int index)
    : PdmvSgDisplaySet(display ? display->host() : nullptr, statsSetAreas(display)), m_display(display),
      m_viewer(viewer), m_index(index)
{
}

QString StatsDisplaySet::title()
{
    return m_viewer ? m_viewer->titleText(m_index, StatsViewer::Title, false) : QString();
}

void StatsDisplaySet::setTitle(const QString &text)
{
    if (m_viewer)
        m_viewer->setTitleTemplate(m_index, StatsViewer::Title, text);
}

QString StatsDisplaySet::subtitle()
{
    return m_viewer ? m_viewer->titleText(m_index, StatsViewer::Subtitle, false) : QString();
}

void StatsDisplaySet::setSubtitle(const QString &text)
{
    if (m_viewer)
        m_viewer->setTitleTemplate(m_index, StatsViewer::Subtitle, text);
}

int StatsDisplaySet::titleKind(int axis) const
{
    return axis == 0 ? StatsViewer::VAxisTitle : StatsViewer::HAxisTitle;
}

SgTextArea *StatsDisplaySet::axisArea(int axis) const
{
    return m_display ? m_display->axeTitleArea(axis != 0) : nullptr;
}

QString StatsDisplaySet::axisTitle(int axis)
{
    return m_viewer ? m_viewer->titleText(m_index, StatsViewer::TitleKind(titleKind(axis)), false) : QString();
}

QString StatsDisplaySet::axisTitleText(int axis)
{
    return m_viewer ? m_viewer->titleText(m_index, StatsViewer::TitleKind(titleKind(axis)), true) : QString();
}

void StatsDisplaySet::setAxisTitle(int axis, const QString &text)
{
    if (m_viewer)
        m_viewer->setTitleTemplate(m_index, StatsViewer::TitleKind(titleKind(axis)), text);
}

SgFont *StatsDisplaySet::axisTitleFont(int axis)
{
    SgTextArea *area = axisArea(axis);
    return area && area->style() ? area->style()->font() : nullptr;
}

int StatsDisplaySet::axisDesiredTextSize(int axis)
{
    SgTextArea *area = axisArea(axis);
    return area ? area->desiredTextSize() : 0;
}

int StatsDisplaySet::axisMinimumTextSize(int axis)
{
    SgTextArea *area = axisArea(axis);
    return area ? area->minimumTextSize() : 0;
}

void StatsDisplaySet::setAxisTitleFont(int axis, SgFont *font)
{
    SgTextArea *area = axisArea(axis);
    if (area && area->style())
        area->style()->replaceFont(font);
    else
        delete font;
}

void StatsDisplaySet::setAxisTextSize(int axis, int desired, int minimum)
{
    if (SgTextArea *area = axisArea(axis))
        area->setTextSize(desired, minimum);
}

SgGrid *StatsDisplaySet::horizontalGrid()
{
    return m_display ? m_display->gridX() : nullptr;
}

SgGrid *StatsDisplaySet::verticalGrid()
{
    return m_display ? m_display->gridY() : nullptr;
}

DisplayViewerCurveStatsStyleDlg::DisplayViewerCurveStatsStyleDlg(DisplayViewerCurveStatsGraphWidget *viewer,
                                                                 LithologyManagerBase *lithologyManager, int index,
                                                                 QWidget *parent, Qt::WindowFlags flags)
    : PdmvDisplayConfigDlg(parent, flags)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsStyleDlg::DisplayViewerCurveStatsStyleDlg");
    PdmvStatsDisplay *display = viewer ? viewer->statsChart(index) : nullptr;
    PdmxuLabelTemplateEvaluator *labels = viewer ? viewer->labelEvaluator() : nullptr;
    setup({new StatsDisplaySet(display, viewer, index)}, labels ? labels->keywords() : QStringList(),
          labels ? labels->keywordHelp() : QStringList(), true, true, false, true);
    if (!display)
        return;
    m_styleEditor = new SgStyleEditionWgt(display->series() ? display->series()->style() : nullptr, false, true, true,
                                          false, nullptr, lithologyManager ? lithologyManager->patternTable() : nullptr,
                                          this);
    if (configWidget())
        connect(m_styleEditor, &SgStyleEditionWgt::styleChanged, configWidget(), &PdmvDisplayConfigWgt::dataChanged);
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_styleEditor);
    layout->addItem(new QSpacerItem(0, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    addTab(page, tr("Estilo"));
    addMarkersTab({display->horizontalMarkers(), display->verticalMarkers(), display->statisticsMarkers()},
                  lithologyManager, true);
    if (configWidget())
        connect(configWidget(), &PdmvDisplayConfigWgt::axeLimitsChanged, display, &PdmvStatsDisplay::axeLimitsChanged);
}

DisplayViewerCurveStatsStyleDlg::~DisplayViewerCurveStatsStyleDlg() = default;

void DisplayViewerCurveStatsStyleDlg::applyOwnSettings()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsStyleDlg::applyOwnSettings");
    if (!m_styleEditor)
        return;
    m_styleEditor->updatePenFromInterface();
    m_styleEditor->updateBrushFromInterface();
}
