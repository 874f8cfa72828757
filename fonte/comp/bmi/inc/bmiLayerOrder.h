#ifndef BMILAYERORDER_H
#define BMILAYERORDER_H

#include "bmiExport.h"

#include "pdm.h"

#include <QMap>
#include <QSet>
#include <QString>

// One order of the layers of all member models of a Multi-1D model: each model's layers by
// the age their deposition began, merged so that a layer comes after every layer that precedes
// it in any model. Pairs the models order both ways go to conflicts (cleared first), both ways.
BMI_EXPORT QMap<QString, int> bmiMultiModelLayerOrder(const PdmSharedProject &project, const QString &multiModelName,
                                                      QMap<QString, QSet<QString>> &conflicts);

#endif
