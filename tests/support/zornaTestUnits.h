#ifndef ZORNATESTUNITS_H
#define ZORNATESTUNITS_H

// The shipped unit database, as the program reads it, for tests of the model and above.

#include "unitManager.h"

#include <QString>

inline bool zornaTestInitUnits(QString *error)
{
    return UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                        QStringLiteral("pdmUnits.lua"), false, error);
}

#endif
