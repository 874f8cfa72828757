#ifndef SGTCROSSPLOTFIXTURE_H
#define SGTCROSSPLOTFIXTURE_H

// A cross plot for the interaction tools: density against porosity, n points (none for n 0), on a
// graphic made on the given widget at 96 dpi; the plot area (interactive) right of and above the
// given share of the widget, its y axis drawn in an axis area at its left and its x axis in one
// below it.

#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPointSeries.h"
#include "sgRelativeGuideline.h"
#include "sgVectorDataSrc.h"

#include <QWidget>

#include <cmath>
#include <memory>
#include <vector>

struct SgtCrossPlotFixture
{
    SgtCrossPlotFixture(QWidget *widget, int n, double axisShare = 0.12)
    {
        graphic = std::make_unique<SgGraphic>("crossplot", widget);
        graphic->painter()->setResolution(96, 96);
        SgGraphic *g = graphic.get();
        auto *left = new SgRelativeGuideline(g, g->leftGuideline(), g->rightGuideline(), axisShare);
        auto *bottom = new SgRelativeGuideline(g, g->bottomGuideline(), g->topGuideline(), axisShare);
        x = new SgAxe("porosity", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "v/v");
        y = new SgAxe("density", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "g/cm3");
        x->setLimits(0, 0.4);
        y->setLimits(1.9, 2.9);
        plot = new SgPlotArea(g, "plot", left, g->rightGuideline(), bottom, g->topGuideline(), x, y, true);
        plot->setInteraction(true);
        yArea = new SgAxeArea(g, "yArea", g->leftGuideline(), left, bottom, g->topGuideline(), y);
        xArea = new SgAxeArea(g, "xArea", left, g->rightGuideline(), g->bottomGuideline(), bottom, x);
        graphic->setMinimumSize(1, 1, 0);
        if (n <= 0)
            return;
        // A plain generator, so that every run and machine gets the same points.
        std::vector<double> xs(static_cast<size_t>(n)), ys(xs.size());
        unsigned state = 12345u;
        auto next = [&state]() {
            state = state * 1103515245u + 12345u;
            return double((state >> 8) & 0xffff) / 65535.0;
        };
        for (size_t i = 0; i < xs.size(); ++i) {
            const double phi = 0.02 + 0.33 * next();
            xs[i] = phi;
            ys[i] = 2.71 - 1.65 * phi + 0.08 * (next() - 0.5);
        }
        auto *source = new SgVectorDataSrc("Poço 1", int(xs.size()), xs.data(), "v/v", ys.data(), "g/cm3",
                                           false, 0, false);
        plot->addSeries(new SgPointSeries("points", source, true), y, true);
    }

    std::unique_ptr<SgGraphic> graphic;
    SgAxe *x = nullptr;
    SgAxe *y = nullptr;
    SgPlotArea *plot = nullptr;
    SgAxeArea *xArea = nullptr;
    SgAxeArea *yArea = nullptr;
};

#endif
