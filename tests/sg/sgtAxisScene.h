#ifndef SGTAXISSCENE_H
#define SGTAXISSCENE_H

#include "sgTransformation.h"
#include "sgtCrossPlotFixture.h"

#include <QImage>
#include <QWidget>

#include <cstring>

// The widget comes first, so that the graphic is made on it.
struct SgtAxisSceneWidget
{
    QWidget widget;
};

// A 96 dpi graphic of 300 × 200 pixels: a plot area (x 0..10, y 0..100) over the right 80 % and
// the upper 80 %, the y axis drawn in an axis area at its left, the x axis in one below it.
struct SgtAxisScene : SgtAxisSceneWidget, SgtCrossPlotFixture
{
    SgtAxisScene() : SgtCrossPlotFixture((widget.resize(300, 200), &widget), 0, 0.2)
    {
        x->setLimits(0, 10);
        y->setLimits(0, 100);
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
};

#endif
