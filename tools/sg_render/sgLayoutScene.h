/*
 * Builds one fixed picture without any input: sgLayoutScene() makes a widget and a graphic, chains
 * guidelines across it and creates the areas between them, and SgLayoutScene::render() then lays
 * the graphic out, redraws it and copies the image. The two small area classes draw through the
 * painter they are given, each between a push and a pop of its own transformation. The scene
 * struct owns the widget and the graphic; its raw pointers only give access to the group, area and
 * axes created on that graphic.
 */
#ifndef SGLAYOUTSCENE_H
#define SGLAYOUTSCENE_H

// The layout scene at 96 dpi: a title shrunk to its minimum size and clipped to its box (70 mm),
// a spline through (0, 0),
// (1, 1), (2, 0), and three axis areas in a column group: a linear axis 0..1 on 10 mm, a
// logarithmic axis 2..50 and a regular scale 0..10 in four divisions.

#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeScenes.h"
#include "sgBrush.h"
#include "sgColumnGuidelineGroup.h"
#include "sgFixedGuideline.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgRegularScale.h"
#include "sgSplineInterpolator.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgVectorDataSrc.h"

#include <memory>

// An area that shows one text box over its whole rectangle.
class SgSceneTitleArea : public SgArea
{
public:
    // The box is built from m_style.get(), so m_style has to stay declared before m_box. Members
    // are destroyed in reverse order, which also takes the box away before the style it was given.
    SgSceneTitleArea(SgGraphic *g, SgGuideline *l, SgGuideline *r, SgGuideline *b, SgGuideline *t,
                     const std::string &text, int desired, int minimum)
        : SgArea(g, "title", l, r, b, t),
          m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), new SgBrush(FS_SOLID, SgColor::white),
                              new SgFont("Arial", 12, SgColor::black, TS_PLAIN, WEST))),
          m_box(text, 1, 1, m_style.get())
    {
        m_box.setTextSize(desired, minimum);
    }
    const char *className() const override { return "SgSceneTitleArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void draw(SgPainter *painter) override
    {
        painter->pushTransformation(transformation());
        m_box.draw(painter, 0, 0);
        painter->popTransformation();
    }
    // Reads the font of the style shared with the box, not the sizes passed to the constructor.
    int fontSize() const { return m_style->font()->size(); }

private:
    std::unique_ptr<SgStyle> m_style;
    SgTextBox m_box;
};

// An area that draws the samples of a spline and the points it goes through.
class SgSceneSplineArea : public SgArea
{
public:
    // m_spline receives the address of m_source, so m_source must stay the earlier member.
    SgSceneSplineArea(SgGraphic *g, SgGuideline *l, SgGuideline *r, SgGuideline *b, SgGuideline *t)
        : SgArea(g, "spline", l, r, b, t),
          m_source("points", 3, std::vector<double>{0, 1, 2}.data(), "", std::vector<double>{0, 1, 0}.data(), "",
                   false, 0, true),
          m_spline("spline", &m_source), m_pen(SgColor::dark_blue, LS_CONTINUOUS, 0.4, MM),
          m_frame(SgColor::gray, LS_CONTINUOUS, 0.1, MM),
          m_marks(MS_SOLID_CIRCLE, 2, MM, new SgPen(SgColor::red, LS_CONTINUOUS, 0.1, MM),
                  new SgBrush(FS_SOLID, SgColor::red), nullptr)
    {
    }
    const char *className() const override { return "SgSceneSplineArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void draw(SgPainter *painter) override
    {
        SgTransformation *t = transformation();
        // The data covers x 0 to 2 and y 0 to 1; the extra 0.1 on each side keeps the curve's ends
        // and their marks off the frame, which runs along the window's edge.
        t->setWorldWindow(-0.1, 2.1, -0.1, 1.1);
        painter->pushTransformation(t);
        painter->setPen(&m_frame);
        painter->drawRect(-0.1, 2.1, -0.1, 1.1);
        int first = 0, last = 0;
        // The limits are sample indexes, both included. When there are none the curve is left out,
        // but the frame and the marks are still drawn.
        if (m_spline.currentDomainLimits(&first, &last)) {
            painter->setPen(&m_pen);
            painter->beginPolygon(SgPainter::Polyline);
            for (int i = first; i <= last; ++i) {
                double x = 0, y = 0;
                m_spline.values(i, &x, &y);
                painter->addPoint(x, y);
            }
            painter->endPolygon(true);
        }
        painter->setStyle(&m_marks);
        // The count matches the three points given to m_source in the constructor. Drawn after the
        // curve, the marks lie on top of it.
        for (int i = 0; i < 3; ++i) {
            double x = 0, y = 0;
            m_source.values(i, &x, &y);
            painter->drawMark(x, y, m_marks.type(), m_marks.size(), m_marks.sizeUnit());
        }
        painter->popTransformation();
    }
    SgSplineInterpolator *spline() { return &m_spline; }

private:
    SgVectorDataSrc m_source;
    SgSplineInterpolator m_spline;
    SgPen m_pen;
    SgPen m_frame;
    SgMarkStyle m_marks;
};

// The widget is declared before the graphic built on it, so the graphic is destroyed first.
struct SgLayoutScene
{
    std::unique_ptr<QWidget> widget;
    std::unique_ptr<SgGraphic> graphic;
    SgColumnGuidelineGroup *columns = nullptr;
    SgSceneTitleArea *title = nullptr;
    SgAxe *linear = nullptr, *log = nullptr, *regular = nullptr;

    // The deep copy lets the image outlive the scene, as in sgLayoutScene().render(), where the
    // scene is a temporary.
    QImage render()
    {
        graphic->resize();
        graphic->redraw();
        return graphic->painter()->screenImage()->copy();
    }
};

inline SgLayoutScene sgLayoutScene()
{
    SgLayoutScene s;
    s.widget = std::make_unique<QWidget>();
    // 140 x 90 mm.
    s.widget->resize(529, 340);
    s.graphic = std::make_unique<SgGraphic>("layout", s.widget.get());
    // Must agree with the pixel size above: at another resolution 529 pixels would no longer span
    // 140 mm.
    s.graphic->painter()->setResolution(96, 96);
    s.graphic->setMinimumSize(1, 1, 0);
    SgGraphic *g = s.graphic.get();
    // Offsets are millimetres from the guideline named, positive to the right or upwards. From the
    // bottom of the 90 mm page the title spans 77 to 86, the spline 24 to 73 and the axes 4 to 18.
    SgGuideline *left = new SgFixedGuideline(g, g->leftGuideline(), 5);
    SgGuideline *right = new SgFixedGuideline(g, g->rightGuideline(), -5);
    SgGuideline *titleTop = new SgFixedGuideline(g, g->topGuideline(), -4);
    SgGuideline *titleBottom = new SgFixedGuideline(g, titleTop, -9);
    SgGuideline *titleRight = new SgFixedGuideline(g, left, 70);
    SgGuideline *plotTop = new SgFixedGuideline(g, titleBottom, -4);
    SgGuideline *axesBottom = new SgFixedGuideline(g, g->bottomGuideline(), 4);
    SgGuideline *axesTop = new SgFixedGuideline(g, axesBottom, 14);
    SgGuideline *plotBottom = new SgFixedGuideline(g, axesTop, 6);
    s.title = new SgSceneTitleArea(g, left, titleRight, titleBottom, titleTop,
                                   "Composite log of well 7-XYZ-1: gamma ray, resistivity and porosity", 24, 9);
    new SgSceneSplineArea(g, left, right, plotBottom, plotTop);
    // The linear axis keeps its 10 mm, the gaps their sizes; the two others grow to their
    // maxima and the room left becomes two equal margins.
    s.columns = new SgColumnGuidelineGroup(g, left, right);
    // In numbers: 140 - 5 - 5 = 130 mm are available and the columns take 10 + 15 + 46 + 10 + 46 =
    // 127, which leaves a margin of 1.5 mm on each side.
    s.columns->addColumn(10, 10, 10);
    s.columns->addColumn(15, 10, 15);
    s.columns->addColumn(45, 30, 46);
    s.columns->addColumn(10, 5, 10);
    s.columns->addColumn(45, 30, 46);
    s.linear = new SgAxe("linear", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    s.log = new SgAxe("log", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    // Both limits are positive, as a logarithm needs; neither is a power of ten, so the axis
    // starts and ends inside a decade.
    s.log->setLimits(2, 50);
    s.log->setLog(true);
    s.log->setShowMinor(true);
    // Four divisions of 0 to 10 are 2.5 each.
    s.regular = new SgAxe("regular", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "", nullptr, new SgRegularScale(4));
    s.regular->setLimits(0, 10);
    // Columns 0, 2 and 4 hold the axes, while 1 and 3 are the gaps. A column inserted earlier in
    // the group would shift these indexes.
    new SgAxeArea(g, "linear", s.columns->firstGuideline(0), s.columns->secondGuideline(0), axesBottom, axesTop,
                  s.linear, true);
    new SgAxeArea(g, "log", s.columns->firstGuideline(2), s.columns->secondGuideline(2), axesBottom, axesTop, s.log,
                  true);
    new SgAxeArea(g, "regular", s.columns->firstGuideline(4), s.columns->secondGuideline(4), axesBottom, axesTop,
                  s.regular, true);
    s.linear->setShowMinor(true);
    // Returning the struct moves only the owning pointers; the objects stay where they are on the
    // heap, so the raw pointers in it remain valid.
    return s;
}

#endif
