#ifndef PDMVHISTODISPLAYCOLORS_H
#define PDMVHISTODISPLAYCOLORS_H

#include "pdmvExport.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>

// The colour scale shared by the isobands and isolines of one burial-history overlay: minimum,
// optional intermediate (an invalid colour for none) and maximum colour, linear or
// trigonometric interpolation.
struct PDMV_EXPORT PdmvHistoDisplayColors
{
    QColor minColor = QColor(0, 0, 255);
    QColor midColor = QColor(0, 255, 0);
    QColor maxColor = QColor(255, 0, 0);
    bool trigonometric = false;

    struct Band
    {
        double lower = 0.0;
        double upper = 0.0;
        QColor color;
    };

    // x in [0, 1]; every channel truncated toward zero.
    QColor colorAt(double x) const;
    // bandCount bands over [minValue, maxValue], the last ending at maxValue exactly; one band
    // in minColor with no data, one band or an empty range.
    QList<Band> bands(double minValue, double maxValue, int bandCount, bool hasData) const;
    // lineCount values strictly between minValue and maxValue, evenly spaced.
    QMap<double, QColor> regularIsovalues(double minValue, double maxValue, int lineCount) const;
};

#endif
