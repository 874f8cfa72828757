#ifndef PDMVCHARTSTATE_H
#define PDMVCHARTSTATE_H

#include "pdmvExport.h"

#include <QMap>
#include <QString>
#include <QVariant>

class SgArea;
class SgAxeArea;
class SgAxeController;
class SgGrid;
class SgStyle;

// The settings every chart shares, kept in a display state under the caller's prefix followed by
// a fixed suffix, so that all charts store them alike. Styles travel as Lua text and are read
// back in the toolkit's sandboxed style profile only: display states arrive with projects.
// A missing or unreadable style text leaves the font or pen as it is.
PDMV_EXPORT void saveSgAreaState(SgArea *area, const QString &prefix, QMap<QString, QVariant> &map);
PDMV_EXPORT void restoreSgAreaState(SgArea *area, const QString &prefix, QMap<QString, QVariant> &map);
PDMV_EXPORT void saveSgAxeState(SgAxeController *controller, const QString &prefix, bool skipLimits,
                                QMap<QString, QVariant> &map);
// True when the map held the limit mode for this prefix.
PDMV_EXPORT bool restoreSgAxeState(SgAxeController *controller, const QString &prefix,
                                   QMap<QString, QVariant> &map);
PDMV_EXPORT void saveGridState(SgGrid *grid, const QString &prefix, QMap<QString, QVariant> &map);
PDMV_EXPORT void restoreGridState(SgGrid *grid, const QString &prefix, QMap<QString, QVariant> &map);
PDMV_EXPORT void saveAxeAreaTitle(SgAxeArea *area, const QString &prefix, QMap<QString, QVariant> &map);
PDMV_EXPORT void restoreAxeAreaTitle(SgAxeArea *area, const QString &prefix,
                                     QMap<QString, QVariant> &map);
PDMV_EXPORT void saveAxeAreaState(SgAxeArea *area, const QString &prefix, QMap<QString, QVariant> &map);
PDMV_EXPORT void restoreAxeAreaState(SgAxeArea *area, const QString &prefix,
                                     QMap<QString, QVariant> &map);
// parts: 1 pen, 2 brush, 4 font; the key is used as it is.
PDMV_EXPORT void restoreSgStyle(SgStyle *target, int parts, const QString &key,
                                QMap<QString, QVariant> &map);

#endif
