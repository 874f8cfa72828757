#ifndef PDMVSGDISPLAYSET_H
#define PDMVSGDISPLAYSET_H

#include "pdmvguiExport.h"

#include <QList>
#include <QString>

class PdmvGraphic;
class SgArea;
class SgAxe;
class SgAxeArea;
class SgColor;
class SgFont;
class SgGrid;
class SgPlotArea;
class SgStyle;
class SgTextArea;

// The presentation settings of one chart drawn with the toolkit, reached without knowing the
// chart kind: title and subtitle, background colours, axis titles and grids. The areas are
// sorted from the display's list: the last plot area, the first text area as the title and the
// last later one as the subtitle, and the axis areas in the display's order. Nothing redraws;
// fonts handed to the setters belong to the display from then on (the one replaced is freed).
class PDMVGUI_EXPORT PdmvSgDisplaySet
{
public:
    PdmvSgDisplaySet(PdmvGraphic *graphic, const QList<SgArea *> &areas);
    virtual ~PdmvSgDisplaySet();

    virtual QString title();
    virtual SgFont *titleFont();
    virtual int titleDesiredTextSize();
    virtual int titleMinimumTextSize();
    virtual void setTitle(const QString &text);
    virtual void setTitleFont(SgFont *font);
    virtual void setTitleTextSize(int desired, int minimum);
    virtual QString subtitle();
    virtual SgFont *subtitleFont();
    virtual int subtitleDesiredTextSize();
    virtual int subtitleMinimumTextSize();
    virtual void setSubtitle(const QString &text);
    virtual void setSubtitleFont(SgFont *font);
    virtual void setSubtitleTextSize(int desired, int minimum);
    virtual const SgColor *graphBackgroundColor();
    virtual void setGraphBackgroundColor(const SgColor &color);
    virtual const SgColor *plotBackgroundColor();
    virtual void setPlotBackgroundColor(const SgColor &color);
    virtual QString axisTitle(int axis);
    virtual QString axisTitleText(int axis);
    virtual SgFont *axisTitleFont(int axis);
    virtual int axisDesiredTextSize(int axis);
    virtual int axisMinimumTextSize(int axis);
    virtual void setAxisTitle(int axis, const QString &text);
    virtual void setAxisTitleFont(int axis, SgFont *font);
    virtual void setAxisTextSize(int axis, int desired, int minimum);
    virtual SgGrid *horizontalGrid();
    virtual SgGrid *verticalGrid();

    PdmvGraphic *graphic;
    SgPlotArea *plotArea = nullptr;
    SgTextArea *titleArea = nullptr;
    SgTextArea *subtitleArea = nullptr;
    QList<SgAxeArea *> axeAreas;

protected:
    SgAxeArea *axeArea(int axis) const;
    // The first axis of an axis area, or null.
    SgAxe *firstAxe(int axis) const;
};

#endif
