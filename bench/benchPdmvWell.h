#ifndef BENCHPDMVWELL_H
#define BENCHPDMVWELL_H

// The start-up and the well of the well-display benchmarks: units and the display library from
// the configuration folder, and 3000 m at 3 cm (100,000 samples) with the curves the caller's
// value function gives, gAPI with the semantic "gr".
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvInit.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <functional>

inline bool benchPdmvStart()
{
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

inline PdmvTstWell benchPdmvWell(int curveCount, const QString &prefix,
                                 const std::function<double(int curve, double depth)> &value,
                                 QList<PdmSharedCurve> *curves)
{
    PdmvTstWellOptions options;
    options.rows = 100000;
    options.step = 0.03;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    for (int c = 0; c < curveCount; ++c)
        *curves << pdmvTstAddNumeric(&w, prefix + QString::number(c + 1), QStringLiteral("gAPI"), QStringLiteral("gr"),
                                     [c, &value](double d) { return value(c, d); });
    return w;
}

#endif
