#ifndef LIPARAMETERS_H
#define LIPARAMETERS_H

#include <QRgb>

// The settings of the legend segmentation and of the track classification.
struct LiParameters
{
    // Fraction of the dominant colour's grey level at which profiles are binarised; below 0.01 none.
    double threshold = 0.0;
    bool laplaceFilter = false;
    // Largest profile windows, used truncated to integers.
    double legendWindowWidth = 40.0;
    double legendWindowHeight = 40.0;
    double trackWindowWidth = 80.0;
    double trackWindowHeight = 80.0;
    // Acceptance: best distance below maxDistance, the margin to the second at least
    // minDifference and, unless the best is at most minDifference, margin / best >= minRatio.
    double maxDistance = 0.025;
    double minRatio = 0.2;
    double minDifference = 0.001;
    QRgb separatorColour = 0xFF000000u;

    // The interpreter's settings: the defaults with windows of 150 (legend) and 300 (track).
    static LiParameters interpreter()
    {
        LiParameters p;
        p.legendWindowWidth = 150;
        p.legendWindowHeight = 150;
        p.trackWindowWidth = 300;
        p.trackWindowHeight = 300;
        return p;
    }
};

#endif
