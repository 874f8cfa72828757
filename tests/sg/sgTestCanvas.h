#ifndef SGTESTCANVAS_H
#define SGTESTCANVAS_H

#include "sgPainter.h"
#include "sgTransformation.h"

#include <QImage>
#include <QWidget>

#include <memory>

// A white 96 dpi canvas of w × h pixels whose transformation maps the given world window onto
// all of it, pushed on the painter.
struct SgTestCanvas
{
    SgTestCanvas(int w, int h, double x1, double x2, double y1, double y2)
    {
        widget.resize(w, h);
        painter = std::make_unique<SgPainter>(&widget);
        painter->setResolution(96, 96);
        painter->begin();
        painter->screenImage()->fill(Qt::white);
        transformation.setDeviceRect(0, w - 1, 0, h - 1);
        transformation.setWorldWindow(x1, x2, y1, y2);
        painter->pushTransformation(&transformation);
    }
    ~SgTestCanvas() { painter->popTransformation(); }
    const QImage &image() const { return *painter->screenImage(); }
    // The colour at device point (x, y), y upwards.
    QColor at(int x, int y) const { return image().pixelColor(x, image().height() - 1 - y); }

    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    SgTransformation transformation;
};

#endif
