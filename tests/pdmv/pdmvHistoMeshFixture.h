#ifndef PDMVHISTOMESHFIXTURE_H
#define PDMVHISTOMESHFIXTURE_H

// Depths-by-age maps for the burial-history mesh tests: seeded layer counts that vary from age
// to age, and regular grids.
#include <QList>
#include <QMap>
#include <QRandomGenerator>

using PdmvHistoDepths = QMap<double, QList<double>>;

// ages ascending from 0 by 10; every age has between minRows and maxRows depths, increasing.
inline PdmvHistoDepths pdmvHistoRandomDepths(quint32 seed, int ages, int minRows, int maxRows)
{
    QRandomGenerator random(seed);
    PdmvHistoDepths depths;
    for (int a = 0; a < ages; ++a) {
        const int rows = minRows + int(random.bounded(maxRows - minRows + 1));
        QList<double> column;
        double depth = random.bounded(200.0);
        for (int r = 0; r < rows; ++r) {
            column.append(depth);
            depth += 10.0 + random.bounded(300.0);
        }
        depths.insert(10.0 * a, column);
    }
    return depths;
}

// A regular grid: every age has the same rows, one every 'step' metres from 'top'.
inline PdmvHistoDepths pdmvHistoGridDepths(const QList<double> &ages, int rows, double top,
                                           double step)
{
    PdmvHistoDepths depths;
    for (double age : ages) {
        QList<double> column;
        for (int r = 0; r < rows; ++r)
            column.append(top + step * r);
        depths.insert(age, column);
    }
    return depths;
}

#endif
