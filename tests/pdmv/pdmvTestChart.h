#ifndef PDMVTESTCHART_H
#define PDMVTESTCHART_H

// A chart-like test display built from the toolkit: a title and a subtitle over a plot area with
// a horizontal x axis (0..100) and a vertical y axis (0..1000), each in an axis area made with an
// axis controller, and the grids of both axes. Its display set gives the grids the chart has.

#include "pdmvSgDisplaySet.h"
#include "pdmvTestRefresh.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgGrid.h"
#include "sgPlotArea.h"
#include "sgRelativeGuideline.h"
#include "sgTextArea.h"

#include <QList>
#include <QString>

#include <memory>

class PdmvTstChartSet : public PdmvSgDisplaySet
{
public:
    PdmvTstChartSet(PdmvGraphic *host, const QList<SgArea *> &areas, SgGrid *horizontal, SgGrid *vertical)
        : PdmvSgDisplaySet(host, areas), m_horizontal(horizontal), m_vertical(vertical)
    {
    }
    SgGrid *horizontalGrid() override { return m_horizontal; }
    SgGrid *verticalGrid() override { return m_vertical; }

private:
    SgGrid *m_horizontal;
    SgGrid *m_vertical;
};

struct PdmvTstChart
{
    PdmvTstHost host;
    SgAxe *x = nullptr;
    SgAxe *y = nullptr;
    std::unique_ptr<SgAxeController> xController;
    std::unique_ptr<SgAxeController> yController;
    SgTextArea *title = nullptr;
    SgTextArea *subtitle = nullptr;
    SgPlotArea *plot = nullptr;
    SgAxeArea *xArea = nullptr;
    SgAxeArea *yArea = nullptr;
    SgGrid *horizontalGrid = nullptr; // lines at the marks of the y axis
    SgGrid *verticalGrid = nullptr;   // lines at the marks of the x axis
    QList<SgArea *> areas;

    // withSubtitle false leaves the subtitle out; the grids listed by the set are chosen by the flags.
    bool build(QString *error, bool withSubtitle = true)
    {
        if (!host.graphic.loadScript(QStringLiteral("displayFunctions.lua"), error))
            return false;
        SgGraphic *g = host.graphic.graphic();
        SgGuideline *left = g->leftGuideline(), *right = g->rightGuideline();
        SgGuideline *bottom = g->bottomGuideline(), *top = g->topGuideline();
        auto *axisLeft = new SgRelativeGuideline(g, left, right, 0.14);
        auto *axisBottom = new SgRelativeGuideline(g, bottom, top, 0.12);
        auto *plotTop = new SgRelativeGuideline(g, bottom, top, 0.80);
        auto *subtitleTop = new SgRelativeGuideline(g, bottom, top, 0.89);
        x = new SgAxe("Distância", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
        y = new SgAxe("Profundidade", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
        x->setLimits(0, 100);
        y->setLimits(0, 1000);
        x->setAutoMode(false);
        y->setAutoMode(false);
        title = new SgTextArea(g, "title", left, right, subtitleTop, top, "Gráfico de teste");
        if (withSubtitle)
            subtitle = new SgTextArea(g, "subtitle", left, right, plotTop, subtitleTop, "Poço 1");
        plot = new SgPlotArea(g, "plot", axisLeft, right, axisBottom, plotTop, x, y, true);
        xController = std::make_unique<SgAxeController>(x);
        yController = std::make_unique<SgAxeController>(y);
        xController->setAutoMode(false);
        yController->setAutoMode(false);
        xArea = new SgAxeArea(g, "xAxis", axisLeft, right, bottom, axisBottom, x);
        yArea = new SgAxeArea(g, "yAxis", left, axisLeft, axisBottom, plotTop, y);
        xArea->setAxeController(xController.get());
        yArea->setAxeController(yController.get());
        horizontalGrid = new SgGrid("hGrid", y, plot);
        verticalGrid = new SgGrid("vGrid", x, plot);
        plot->addYObject(horizontalGrid, y);
        plot->addXObject(verticalGrid);
        areas << title;
        if (subtitle)
            areas << subtitle;
        areas << plot << xArea << yArea;
        g->painter()->setResolution(96, 96);
        host.canvas.setGraphic(g);
        return true;
    }
    // A set over the chart; the caller chooses which grids it gives.
    PdmvTstChartSet *newSet(bool withHorizontal = true, bool withVertical = true)
    {
        return new PdmvTstChartSet(&host.graphic, areas, withHorizontal ? horizontalGrid : nullptr,
                                   withVertical ? verticalGrid : nullptr);
    }
};

#endif
