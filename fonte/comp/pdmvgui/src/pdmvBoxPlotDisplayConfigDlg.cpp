/*
 * Adapts a box plot to the shared display configuration dialog, which reads and changes titles,
 * fonts and grids through a display set. Titles travel as templates, with their keywords still in
 * place, and only axisTitleText expands them. Axis 0 is the value axis, with a title area of its
 * own; axis 1 has no title here. A null display is accepted and gives empty results.
 */
#include "pdmvBoxPlotDisplayConfigDlg.h"

#include "pdmvBoxplotDisplay.h"
#include "pdmvGraphic.h"

#include "callStack.h"
#include "pdmxuLabelTemplates.h"
#include "sgArea.h"
#include "sgAxeArea.h"
#include "sgFont.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTextArea.h"

namespace {

// A free function because the base class needs the areas before m_display is set. Areas the plot
// does not have are left out, so the result holds no null pointers.
QList<SgArea *> boxplotSetAreas(PdmvBoxplotDisplay *display)
{
    if (!display)
        return {};
    QList<SgArea *> areas;
    for (SgArea *area : {static_cast<SgArea *>(display->titleArea()), static_cast<SgArea *>(display->subtitleArea()),
                         static_cast<SgArea *>(display->plotArea()), static_cast<SgArea *>(display->vAxeArea())})
        if (area)
            areas << area;
    return areas;
}

} // namespace

BoxPlotDisplaySet::BoxPlotDisplaySet(PdmvBoxplotDisplay *display)
    : PdmvSgDisplaySet(display ? display->host() : nullptr, boxplotSetAreas(display)), m_display(display)
{
}

QString BoxPlotDisplaySet::title()
{
    return m_display ? m_display->titleTemplates().value(PdmvBoxplotDisplay::Title) : QString();
}

void BoxPlotDisplaySet::setTitle(const QString &text)
{
    if (m_display)
        m_display->setTitleTemplate(PdmvBoxplotDisplay::Title, text);
}

QString BoxPlotDisplaySet::subtitle()
{
    return m_display ? m_display->titleTemplates().value(PdmvBoxplotDisplay::Subtitle) : QString();
}

void BoxPlotDisplaySet::setSubtitle(const QString &text)
{
    if (m_display)
        m_display->setTitleTemplate(PdmvBoxplotDisplay::Subtitle, text);
}

// Null for any axis but 0, which is how the font and size methods below turn into no-ops or return
// 0 elsewhere.
SgTextArea *BoxPlotDisplaySet::ownAxisArea(int axis) const
{
    return axis == 0 && m_display ? m_display->valueAxisTitleArea() : nullptr;
}

QString BoxPlotDisplaySet::axisTitle(int axis)
{
    if (axis == 1 || !m_display)
        return QString();
    return m_display->titleTemplates().value(PdmvBoxplotDisplay::ValueAxisTitle);
}

// Gives the title as it reads on the chart, unlike axisTitle, which returns the template.
QString BoxPlotDisplaySet::axisTitleText(int axis)
{
    if (axis == 1 || !m_display)
        return QString();
    QString text = m_display->titleTemplates().value(PdmvBoxplotDisplay::ValueAxisTitle);
    // The default title of this axis is its unit: "Valor (%default%)" becomes "Valor (%unit%)",
    // which the evaluator fills in from commonUnit. Without an evaluator the keyword stays in the
    // text.
    text.replace(QStringLiteral("%default%"), QStringLiteral("%unit%"), Qt::CaseInsensitive);
    PdmxuLabelTemplateEvaluator *titles = m_display->titleEvaluator();
    return titles ? titles->expandLabel(text, 0, -1, m_display->commonUnit()) : text;
}

void BoxPlotDisplaySet::setAxisTitle(int axis, const QString &text)
{
    if (axis == 1 || !m_display || !ownAxisArea(axis))
        return;
    m_display->setTitleTemplate(PdmvBoxplotDisplay::ValueAxisTitle, text);
}

SgFont *BoxPlotDisplaySet::axisTitleFont(int axis)
{
    // The value axis takes its font from its own text area; this one falls back on the base class.
    if (axis == 1)
        return PdmvSgDisplaySet::axisTitleFont(axis);
    SgTextArea *area = ownAxisArea(axis);
    return area && area->style() ? area->style()->font() : nullptr;
}

int BoxPlotDisplaySet::axisDesiredTextSize(int axis)
{
    SgTextArea *area = axis == 1 ? nullptr : ownAxisArea(axis);
    return area ? area->desiredTextSize() : 0;
}

int BoxPlotDisplaySet::axisMinimumTextSize(int axis)
{
    SgTextArea *area = axis == 1 ? nullptr : ownAxisArea(axis);
    return area ? area->minimumTextSize() : 0;
}

// Takes over the font in every case: it goes to the area's style, or is deleted when there is
// none, so the caller must not use or free it afterwards.
void BoxPlotDisplaySet::setAxisTitleFont(int axis, SgFont *font)
{
    SgTextArea *area = axis == 1 ? nullptr : ownAxisArea(axis);
    if (area && area->style())
        area->style()->replaceFont(font);
    else
        delete font;
}

void BoxPlotDisplaySet::setAxisTextSize(int axis, int desired, int minimum)
{
    if (SgTextArea *area = axis == 1 ? nullptr : ownAxisArea(axis))
        area->setTextSize(desired, minimum);
}

SgGrid *BoxPlotDisplaySet::horizontalGrid()
{
    return m_display ? m_display->gridX() : nullptr;
}

SgGrid *BoxPlotDisplaySet::verticalGrid()
{
    return m_display ? m_display->gridY() : nullptr;
}

pdmvBoxPlotDisplayConfigDlg::pdmvBoxPlotDisplayConfigDlg(PdmvBoxplotDisplay *display, PdmvAxeMarkerList *markers,
                                                         PdmxuObjectListListenerBase *titleListener, QWidget *parent,
                                                         Qt::WindowFlags flags)
    : PdmvDisplayConfigDlg(parent, flags), m_display(display)
{
    CALL_STACK_SCOPE("pdmvBoxPlotDisplayConfigDlg::pdmvBoxPlotDisplayConfigDlg");
    setup({new BoxPlotDisplaySet(display)}, curveTitleKeywords(titleListener), curveTitleKeywordHelp(titleListener),
          false, true, true, true);
    // Without a marker list the tab gets an empty list, not one holding a null pointer.
    addMarkersTab(markers ? QList<PdmvAxeMarkerList *>{markers} : QList<PdmvAxeMarkerList *>(), nullptr, false);
}

pdmvBoxPlotDisplayConfigDlg::~pdmvBoxPlotDisplayConfigDlg() = default;
