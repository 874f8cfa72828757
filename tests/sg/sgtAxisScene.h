#ifndef SGTAXISSCENE_H
#define SGTAXISSCENE_H

#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgRelativeGuideline.h"
#include "sgTransformation.h"

#include <QImage>
#include <QWidget>

#include <cstring>
#include <memory>

// A 96 dpi graphic of 300 × 200 pixels: a plot area (x 0..10, y 0..100) over the right 80 % and
// the upper 80 %, the y axis drawn in an axis area at its left, the x axis in one below it.
struct SgtAxisScene
{
    SgtAxisScene()
    {
        widget.resize(300, 200);
        graphic = std::make_unique<SgGraphic>("g", &widget);
        graphic->painter()->setResolution(96, 96);
        SgGraphic *g = graphic.get();
        auto *left = new SgRelativeGuideline(g, g->leftGuideline(), g->rightGuideline(), 0.2);
        auto *bottom = new SgRelativeGuideline(g, g->bottomGuideline(), g->topGuideline(), 0.2);
        x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
        y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
        x->setLimits(0, 10);
        y->setLimits(0, 100);
        plot = new SgPlotArea(g, "plot", left, g->rightGuideline(), bottom, g->topGuideline(), x, y, true);
        plot->setInteraction(true);
        yArea = new SgAxeArea(g, "yArea", g->leftGuideline(), left, bottom, g->topGuideline(), y);
        xArea = new SgAxeArea(g, "xArea", left, g->rightGuideline(), g->bottomGuideline(), bottom, x);
        graphic->setMinimumSize(1, 1, 0);
        graphic->resize();
        graphic->redraw();
        graphic->painter()->begin();
    }
    const QImage &image() const { return *graphic->painter()->screenImage(); }
    QImage copy() const { return image().copy(); }
    bool same(const QImage &other) const
    {
        const QImage &a = image();
        return a.size() == other.size() && a.format() == other.format()
            && std::memcmp(a.constBits(), other.constBits(), size_t(a.sizeInBytes())) == 0;
    }
    SgPainter *painter() const { return graphic->painter(); }
    // A widget point (rows downwards) inside the plot at the given axis values.
    void widgetPoint(double wx, double wy, int *px, int *py) const
    {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        *px = x1 + int((wx / 10.0) * (x2 - x1) + 0.5);
        const int dy = y1 + int((wy / 100.0) * (y2 - y1) + 0.5);
        *py = graphic->painter()->deviceTop() - dy;
    }

    QWidget widget;
    std::unique_ptr<SgGraphic> graphic;
    SgAxe *x = nullptr;
    SgAxe *y = nullptr;
    SgPlotArea *plot = nullptr;
    SgAxeArea *yArea = nullptr;
    SgAxeArea *xArea = nullptr;
};

#endif
