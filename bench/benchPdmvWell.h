#ifndef BENCHPDMVWELL_H
#define BENCHPDMVWELL_H

// The start-up and the well of the well-display benchmarks: units and the display library from
// the configuration folder, and 3000 m at 3 cm (100,000 samples) with the curves the caller's
// value function gives, gAPI with the semantic "gr".
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmProject.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

inline bool benchPdmvStart()
{
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
        return false;
    }
    // Displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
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

// count wells "P1".. of 3000 m at 15 cm with their four logs, 10 m deeper each, in the project
// and in list, all answered for by the first well's data manager (as a project's does).
inline std::vector<PdmvTstWell> benchPdmvPanelWells(int count, const PdmSharedProject &root, QList<PdmSharedWell> *list)
{
    PdmvTstWellOptions options;
    options.rows = 20000;
    options.step = 0.15;
    options.scripted = false;
    std::vector<PdmvTstWell> wells(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        options.top = 10.0 * i;
        wells[size_t(i)] = pdmvTstMakeWell(options);
        wells[size_t(i)].well->setName(QStringLiteral("P%1").arg(i + 1));
        *list << wells[size_t(i)].well;
        root->addWell(PdmWellHandle(wells[size_t(i)].well));
    }
    for (int i = 1; i < count; ++i) {
        const PdmvTstWell &w = wells[size_t(i)];
        for (const PdmSharedBaseObject &object :
             QList<PdmSharedBaseObject>{w.well, w.group, w.index, w.gr, w.rhob, w.nphi, w.res})
            wells[0].dm->addObjectToMap(object);
    }
    return wells;
}

#endif
