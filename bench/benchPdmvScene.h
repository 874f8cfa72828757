#ifndef BENCHPDMVSCENE_H
#define BENCHPDMVSCENE_H

// The well display of the interaction benchmarks: 20 curves of 100,000 samples (3000 m at 3 cm),
// ten in each of two log tracks of the given width beside a depth track, in a scroll canvas of
// the given size with the well task manager. False with the reason printed.
#include "benchPdmvWell.h"
#include "pdmvTestWellScene.h"

#include <cmath>

inline bool benchPdmvTwentyCurveScene(PdmvTestWellScene *scene, PdmvTstWell *well, int width, int height,
                                      double trackWidth, bool scrollBars)
{
    QList<PdmSharedCurve> curves;
    *well = benchPdmvWell(20, QStringLiteral("W"),
                          [](int c, double d) { return 50.0 + 40.0 * std::cos(d / (15.0 + 5.0 * c)); }, &curves);
    scene->well = well->well;
    scene->curves = curves;
    scene->scrollBars = scrollBars;
    QString error;
    if (!scene->build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"), QStringLiteral("LogTrack")}, width,
                      height, &error, 0, 3000)
        || !scene->addLogs(1, curves.mid(0, 10), trackWidth, &error)
        || !scene->addLogs(2, curves.mid(10, 10), trackWidth, &error)) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

#endif
