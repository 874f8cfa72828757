#ifndef UNITTESTSETUP_H
#define UNITTESTSETUP_H

// The shipped unit database for the widget tests, and its categories by name.

#include "unitManager.h"
#include "zornaTestUnits.h"

#include <QString>
#include <QTest>

inline bool setUpUnitDatabase()
{
    UnitManager &manager = UnitManager::instance();
    if (manager.isInitialised())
        return true;
    QString error;
    const bool ok = zornaTestInitUnits(&error);
    if (!ok)
        qWarning("%s", qPrintable(error));
    return ok;
}

// Category numbers follow the Lua table's iteration order, not the file's.
inline int unitCategoryNamed(const QString &name)
{
    const UnitManager &manager = UnitManager::instance();
    for (int c = 1; c <= manager.numCategories(); ++c) {
        if (manager.categoryName(c) == name)
            return c;
    }
    return 0;
}

#endif
