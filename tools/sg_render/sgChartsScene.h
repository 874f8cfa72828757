#ifndef SGCHARTSSCENE_H
#define SGCHARTSSCENE_H

// The charts scene at 96 dpi, 640 × 480: a pie of 25/25/50 % in the default sequence (red,
// green, blue) with its legend ("Sand: 25.0%" ...), two rings in one pie area with their ring
// legend, and a half rose of twelve directions over its grid of 19 rays labelled E, N, W and
// the angles from north; a text area holds the title.

#include "sgColorGradient.h"
#include "sgFixedGuideline.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgItemVectorDataSrc.h"
#include "sgPainter.h"
#include "sgPieArea.h"
#include "sgPieLegendArea.h"
#include "sgPieSeries.h"
#include "sgRingLegendArea.h"
#include "sgRoseGrid.h"
#include "sgRoseSeries.h"
#include "sgTextArea.h"

#include <QImage>
#include <QWidget>

#include <memory>

struct SgChartsScene
{
    std::unique_ptr<QWidget> widget;
    std::unique_ptr<SgGraphic> graphic;
    SgPieArea *pieArea = nullptr;
    SgPieSeries *pie = nullptr;
    SgPieLegendArea *pieLegend = nullptr;
    SgPieArea *ringArea = nullptr;
    SgRingLegendArea *ringLegend = nullptr;
    SgPieArea *roseArea = nullptr;
    SgRoseSeries *rose = nullptr;

    QImage render()
    {
        graphic->resize();
        graphic->redraw();
        return graphic->painter()->screenImage()->copy();
    }
};

inline SgChartsScene sgChartsScene()
{
    SgChartsScene s;
    s.widget = std::make_unique<QWidget>();
    s.widget->resize(640, 480);
    s.graphic = std::make_unique<SgGraphic>("charts", s.widget.get());
    s.graphic->painter()->setResolution(96, 96);
    s.graphic->setMinimumSize(1, 1, 0);
    SgGraphic *g = s.graphic.get();

    // Millimetres: the graphic is 169 × 127 mm.
    SgGuideline *titleTop = new SgFixedGuideline(g, g->topGuideline(), -2);
    SgGuideline *titleBottom = new SgFixedGuideline(g, titleTop, -9);
    SgGuideline *rowTop = new SgFixedGuideline(g, titleBottom, -2);
    SgGuideline *rowBottom = new SgFixedGuideline(g, rowTop, -48);
    SgGuideline *lowTop = new SgFixedGuideline(g, rowBottom, -2);
    SgGuideline *bottom = new SgFixedGuideline(g, g->bottomGuideline(), 3);
    SgGuideline *legendBottom = new SgFixedGuideline(g, rowTop, -20);
    SgGuideline *left = new SgFixedGuideline(g, g->leftGuideline(), 3);
    SgGuideline *pieRight = new SgFixedGuideline(g, left, 55);
    SgGuideline *legendLeft = new SgFixedGuideline(g, pieRight, 2);
    SgGuideline *legendRight = new SgFixedGuideline(g, legendLeft, 38);
    SgGuideline *ringLeft = new SgFixedGuideline(g, legendRight, 4);
    SgGuideline *right = new SgFixedGuideline(g, g->rightGuideline(), -3);
    SgGuideline *roseLeft = new SgFixedGuideline(g, left, 70);

    auto *title = new SgTextArea(g, "title", left, right, titleBottom, titleTop,
                                 "Pizza, anéis e rosa de direções");
    title->setTextSize(14, 8);

    // A pie of percentages, drawn in the default sequence.
    s.pieArea = new SgPieArea(g, "pieArea", left, pieRight, rowBottom, rowTop);
    s.pie = new SgPieSeries("pie", new SgItemVectorDataSrc("lithology", {25, 25, 50}, {"Sand", "Shale", "Lime"}), true,
                            true);
    s.pieArea->addSeries(s.pie);
    s.pieArea->setRadius(0.45, 0);
    s.pieLegend = new SgPieLegendArea(g, "pieLegend", legendLeft, legendRight, legendBottom, rowTop, 1, 1, s.pie, false,
                                      "%s: %.1f%%");
    s.pieLegend->setSymbolSize(6);

    // Two rings: the first innermost.
    s.ringArea = new SgPieArea(g, "ringArea", ringLeft, right, rowBottom, rowTop);
    s.ringArea->addSeries(new SgPieSeries("Poço A", new SgItemVectorDataSrc("a", {3, 1, 2, 2}), false, true));
    s.ringArea->addSeries(new SgPieSeries("Poço B", new SgItemVectorDataSrc("b", {1, 1, 1, 3}), false, true));
    s.ringArea->setStartAngle(90);
    s.ringLegend = new SgRingLegendArea(g, "ringLegend", left, roseLeft, bottom, lowTop, s.ringArea, true);
    s.ringLegend->setRadius(0.47, 0.15);

    // A half rose of twelve directions, 15 degrees each, over its polar grid.
    s.roseArea = new SgPieArea(g, "roseArea", roseLeft, right, bottom, lowTop);
    s.rose = new SgRoseSeries("rose", new SgItemVectorDataSrc("azimuths", {2, 4, 7, 9, 6, 3, 1, 2, 5, 8, 4, 2}), true);
    s.roseArea->addSeries(s.rose);
    s.roseArea->setRadius(0.45, 0);
    auto *grid = new SgRoseGrid("roseGrid", s.roseArea);
    // Small enough for two digits within the labels' 10 degrees.
    grid->font()->setSize(7);
    s.roseArea->addFreeObject(grid, true, true);
    return s;
}

#endif
