#ifndef DISPLAYMODELINGINTERFACE_H
#define DISPLAYMODELINGINTERFACE_H

#include "zornaappExport.h"

#include <QString>
#include <QVariantList>

class PdmDataManager;

// The data list the modelling kinds make of the user's choice of a model: the model at
// position 2 is replaced by the groups the display type shows (ids as the model holds them).
// Lists of other types, or without a model, are answered as they stand.
ZORNAAPP_EXPORT QVariantList displayModelingChosenData(const QVariantList &chosen, const QString &typeName,
                                                       PdmDataManager *dataManager);

#endif
