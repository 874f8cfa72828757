/*
 * Offers one get and set interface for the titles, fonts, text sizes and background colours of a
 * graph, over the drawing areas that hold them. The constructor sorts a flat list of areas by type
 * into plot, title, subtitle and axis areas, and the later calls work on those stored pointers.
 * The object deletes none of them, so they must stay alive while it is in use. A missing part is
 * no error: getters then give an empty string, 0 or null, and setters do nothing.
 */
#include "pdmvSgDisplaySet.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTextArea.h"

namespace {

// Passes null through at both steps, so callers need not test the area or its style first.
SgFont *pdmvSetAreaFont(SgArea *area)
{
    SgStyle *style = area ? area->style() : nullptr;
    return style ? style->font() : nullptr;
}

void pdmvSetStyleFont(SgStyle *style, SgFont *font)
{
    if (style)
        style->replaceFont(font);
}

SgBrush *pdmvSetBrush(SgStyle *style)
{
    return style ? style->brush() : nullptr;
}

} // namespace

PdmvSgDisplaySet::PdmvSgDisplaySet(PdmvGraphic *graphicHost, const QList<SgArea *> &areas) : graphic(graphicHost)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::PdmvSgDisplaySet");
    for (SgArea *area : areas) {
        // If the list holds several plot areas, the last one is kept.
        if (auto *plot = dynamic_cast<SgPlotArea *>(area)) {
            plotArea = plot;
        } else if (auto *text = dynamic_cast<SgTextArea *>(area)) {
            // List order decides the role. With text areas A, B and C, A becomes the title, B the
            // subtitle, and then C takes the place of B.
            if (!titleArea)
                titleArea = text;
            else
                subtitleArea = text;
        } else if (auto *axes = dynamic_cast<SgAxeArea *>(area)) {
            // The position in this list is the axis number that the axis methods take, so the
            // order of the incoming areas matters here too.
            axeAreas.append(axes);
        }
    }
}

PdmvSgDisplaySet::~PdmvSgDisplaySet()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::~PdmvSgDisplaySet");
}

QString PdmvSgDisplaySet::title()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::title");
    return titleArea ? QString::fromStdString(titleArea->text()) : QString();
}

SgFont *PdmvSgDisplaySet::titleFont()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::titleFont");
    return pdmvSetAreaFont(titleArea);
}

// A missing title area also gives 0, so a caller cannot tell it from a stored size of 0.
int PdmvSgDisplaySet::titleDesiredTextSize()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::titleDesiredTextSize");
    return titleArea ? titleArea->desiredTextSize() : 0;
}

int PdmvSgDisplaySet::titleMinimumTextSize()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::titleMinimumTextSize");
    return titleArea ? titleArea->minimumTextSize() : 0;
}

void PdmvSgDisplaySet::setTitle(const QString &text)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setTitle");
    // The text is stored as UTF-8, which is also how title() reads it back.
    if (titleArea)
        titleArea->setText(text.toStdString());
}

void PdmvSgDisplaySet::setTitleFont(SgFont *font)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setTitleFont");
    if (titleArea)
        pdmvSetStyleFont(titleArea->style(), font);
}

void PdmvSgDisplaySet::setTitleTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setTitleTextSize");
    if (titleArea)
        titleArea->setTextSize(desired, minimum);
}

// An absent subtitle area and an empty subtitle look the same to the caller.
QString PdmvSgDisplaySet::subtitle()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::subtitle");
    return subtitleArea ? QString::fromStdString(subtitleArea->text()) : QString();
}

SgFont *PdmvSgDisplaySet::subtitleFont()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::subtitleFont");
    return pdmvSetAreaFont(subtitleArea);
}

int PdmvSgDisplaySet::subtitleDesiredTextSize()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::subtitleDesiredTextSize");
    return subtitleArea ? subtitleArea->desiredTextSize() : 0;
}

int PdmvSgDisplaySet::subtitleMinimumTextSize()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::subtitleMinimumTextSize");
    return subtitleArea ? subtitleArea->minimumTextSize() : 0;
}

void PdmvSgDisplaySet::setSubtitle(const QString &text)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setSubtitle");
    if (subtitleArea)
        subtitleArea->setText(text.toStdString());
}

void PdmvSgDisplaySet::setSubtitleFont(SgFont *font)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setSubtitleFont");
    if (subtitleArea)
        pdmvSetStyleFont(subtitleArea->style(), font);
}

void PdmvSgDisplaySet::setSubtitleTextSize(int desired, int minimum)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setSubtitleTextSize");
    if (subtitleArea)
        subtitleArea->setTextSize(desired, minimum);
}

const SgColor *PdmvSgDisplaySet::graphBackgroundColor()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::graphBackgroundColor");
    SgGraphic *g = graphic ? graphic->graphic() : nullptr;
    SgBrush *brush = g ? pdmvSetBrush(g->style()) : nullptr;
    // Points at the colour held by the brush, not at a copy, so the pointer must not be kept
    // beyond the life of the brush.
    return brush ? &brush->fgColor() : nullptr;
}

void PdmvSgDisplaySet::setGraphBackgroundColor(const SgColor &color)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setGraphBackgroundColor");
    SgGraphic *g = graphic ? graphic->graphic() : nullptr;
    // Writes the foreground colour of the brush because that is the one graphBackgroundColor()
    // reads.
    if (SgBrush *brush = g ? pdmvSetBrush(g->style()) : nullptr)
        brush->setFgColor(color);
}

const SgColor *PdmvSgDisplaySet::plotBackgroundColor()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::plotBackgroundColor");
    // Taken from the style of the plot area, while the graph background comes from the style of
    // the whole graphic.
    SgBrush *brush = plotArea ? pdmvSetBrush(plotArea->style()) : nullptr;
    return brush ? &brush->fgColor() : nullptr;
}

void PdmvSgDisplaySet::setPlotBackgroundColor(const SgColor &color)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setPlotBackgroundColor");
    if (SgBrush *brush = plotArea ? pdmvSetBrush(plotArea->style()) : nullptr)
        brush->setFgColor(color);
}

SgAxeArea *PdmvSgDisplaySet::axeArea(int axis) const
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::axeArea");
    // Out of range numbers give null instead of failing: with two axis areas, 0 and 1 are valid,
    // while -1 and 2 return null. The other axis methods lean on this check.
    return axis >= 0 && axis < axeAreas.size() ? axeAreas.at(axis) : nullptr;
}

SgAxe *PdmvSgDisplaySet::firstAxe(int axis) const
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::firstAxe");
    SgAxeArea *area = axeArea(axis);
    // Titles are read from and written to the first axis of an area; further axes in the same area
    // are left alone.
    return area && area->numAxes() > 0 ? area->axe(0) : nullptr;
}

QString PdmvSgDisplaySet::axisTitle(int axis)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::axisTitle");
    SgAxe *axe = firstAxe(axis);
    if (!axe)
        return QString();
    // The extended name wins when it is set. With the name "P" and the extended name "Pressure"
    // the title is "Pressure"; with an empty extended name it is "P".
    return QString::fromStdString(axe->nameExt().empty() ? axe->name() : axe->nameExt());
}

QString PdmvSgDisplaySet::axisTitleText(int axis)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::axisTitleText");
    return axisTitle(axis);
}

SgFont *PdmvSgDisplaySet::axisTitleFont(int axis)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::axisTitleFont");
    SgAxeArea *area = axeArea(axis);
    // Axis areas keep a separate style for the title, so this does not use style() as the title
    // and subtitle fonts do.
    SgStyle *style = area ? area->titleStyle() : nullptr;
    return style ? style->font() : nullptr;
}

int PdmvSgDisplaySet::axisDesiredTextSize(int axis)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::axisDesiredTextSize");
    // Sizes belong to the area, so they can be read even when it holds no axis.
    SgAxeArea *area = axeArea(axis);
    return area ? area->desiredTextSize() : 0;
}

int PdmvSgDisplaySet::axisMinimumTextSize(int axis)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::axisMinimumTextSize");
    SgAxeArea *area = axeArea(axis);
    return area ? area->minimumTextSize() : 0;
}

void PdmvSgDisplaySet::setAxisTitle(int axis, const QString &text)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setAxisTitle");
    // The plain name is never overwritten, so setting an empty text brings it back as the title.
    if (SgAxe *axe = firstAxe(axis))
        axe->setNameExt(text.toStdString());
}

void PdmvSgDisplaySet::setAxisTitleFont(int axis, SgFont *font)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setAxisTitleFont");
    if (SgAxeArea *area = axeArea(axis))
        pdmvSetStyleFont(area->titleStyle(), font);
}

void PdmvSgDisplaySet::setAxisTextSize(int axis, int desired, int minimum)
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::setAxisTextSize");
    if (SgAxeArea *area = axeArea(axis))
        area->setTextSize(desired, minimum);
}

SgGrid *PdmvSgDisplaySet::horizontalGrid()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::horizontalGrid");
    // No grid is offered through this class, so a caller has to test for null.
    return nullptr;
}

SgGrid *PdmvSgDisplaySet::verticalGrid()
{
    CALL_STACK_SCOPE("PdmvSgDisplaySet::verticalGrid");
    return nullptr;
}
