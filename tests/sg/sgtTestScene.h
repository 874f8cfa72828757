/*
 * Builds a graphic on a widget, lays it out and draws it once in the constructor, so a test starts
 * from a finished picture. The test can take a copy() before a change and compare with same()
 * after it, or read the axis limits back through xMin() to yMax(). The index given to those is 0
 * for the left or only area and 1 for the right.
 */
#ifndef SGTTESTSCENE_H
#define SGTTESTSCENE_H

#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgRelativeGuideline.h"

#include <QImage>
#include <QWidget>

#include <cstring>
#include <memory>
#include <vector>

// A 96 dpi graphic of w × h pixels with one interactive plot area over all of it, or two side by
// side (the left half and the right half), each with its own x axis (0..10) and y axis (0..100).
struct SgtTestScene
{
    SgtTestScene(int w, int h, int areas = 1, int xDirection = SgAxe::HORIZONTAL)
    {
        widget.resize(w, h);
        graphic = std::make_unique<SgGraphic>("g", &widget);
        graphic->painter()->setResolution(96, 96);
        SgGuideline *split = graphic->rightGuideline();
        // The split lies halfway between the outer guidelines and serves as right edge of the
        // first area and left edge of the second, so the two meet there.
        if (areas == 2)
            split = new SgRelativeGuideline(graphic.get(), graphic->leftGuideline(),
                                            graphic->rightGuideline(), 0.5);
        // The axes stay perpendicular: a vertical x axis gets a horizontal y axis.
        const int yDirection = xDirection == SgAxe::HORIZONTAL ? SgAxe::VERTICAL : SgAxe::HORIZONTAL;
        for (int i = 0; i < areas; ++i) {
            auto *x = new SgAxe("x", SgAxe::X_AXE, xDirection, false);
            auto *y = new SgAxe("y", SgAxe::Y_AXE, yDirection, false);
            x->setLimits(0, 10);
            y->setLimits(0, 100);
            auto *a = new SgPlotArea(graphic.get(), i ? "b" : "a",
                                     i ? split : graphic->leftGuideline(),
                                     i || areas == 1 ? graphic->rightGuideline() : split,
                                     graphic->bottomGuideline(), graphic->topGuideline(), x, y, true);
            a->setInteraction(true);
            plots.push_back(a);
        }
        graphic->setMinimumSize(1, 1, 0);
        graphic->resize();
        graphic->redraw();
        graphic->painter()->begin();
    }
    const QImage &image() const { return *graphic->painter()->screenImage(); }
    // A deep copy, which later drawing cannot change, whereas image() refers to the painter's own
    // picture.
    QImage copy() const { return image().copy(); }
    // Byte for byte, not only equal colours.
    bool same(const QImage &other) const
    {
        const QImage &a = image();
        // Size and format are compared first, so memcmp is not reached for images of different
        // shape.
        return a.size() == other.size() && a.format() == other.format()
            && std::memcmp(a.constBits(), other.constBits(), size_t(a.sizeInBytes())) == 0;
    }
    SgPainter *painter() const { return graphic->painter(); }
    double xMin(int i = 0) const { return limit(plots[i]->xAxe(), false); }
    double xMax(int i = 0) const { return limit(plots[i]->xAxe(), true); }
    double yMin(int i = 0) const { return limit(plots[i]->axes().front(), false); }
    double yMax(int i = 0) const { return limit(plots[i]->axes().front(), true); }
    static double limit(SgAxe *a, bool max)
    {
        double lo = 0, hi = 0;
        a->limits(&lo, &hi);
        return max ? hi : lo;
    }

    // Declared before the graphic and so destroyed after it, since the graphic is made on this
    // widget.
    QWidget widget;
    std::unique_ptr<SgGraphic> graphic;
    std::vector<SgPlotArea *> plots;
};

#endif
