#ifndef BENCHSGTRACKS_H
#define BENCHSGTRACKS_H

// Pieces shared by the well-log benchmarks: the curve of a track, the graphic that holds the
// tracks and the ten-class colour scale of their fills.
#include "sgColor.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgGraphic.h"
#include "sgPainter.h"

#include <QWidget>

#include <cmath>
#include <memory>

// Sample i of the curve of track `track`: a slow swing with two faster ripples.
inline double benchSgTrackValue(int track, int i)
{
    return 75 + 50 * std::sin(i * 0.0011 + track) + 15 * std::sin(i * 0.37 + 2 * track) + 5 * std::sin(i * 2.3);
}

// A graphic of 1600 x 1000 pixels at 96 dpi on the widget.
inline std::unique_ptr<SgGraphic> benchSgGraphic(QWidget *widget)
{
    widget->resize(1600, 1000);
    auto graphic = std::make_unique<SgGraphic>("bench", widget);
    graphic->painter()->setResolution(96, 96);
    graphic->setMinimumSize(1, 1, 0);
    return graphic;
}

// Ten colour classes over the values 0..150.
inline SgColorScale *benchSgTenClassScale()
{
    auto *gradient = new SgColorGradient("ten");
    for (int k = 0; k < 10; ++k)
        gradient->addColor(SgColor(25 * k, 255 - 25 * k, 128));
    auto *scale = new SgColorScale(gradient, true);
    scale->setNumDivs(10);
    scale->setLimits(0, 150);
    return scale;
}

#endif
