#ifndef IMPORTCURVECHOICE_H
#define IMPORTCURVECHOICE_H

#include "importExport.h"

#include "pdm.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QListWidgetItem;

// The lists shared by the marker and layer imports from curve data: the curve-group combo, the
// depth and name lists of one group, and the checks of the user's choice. Entries carry the
// index or curve id (Qt::UserRole) and, for dimensions and interval ends, a number
// (Qt::UserRole + 1).
typedef QMap<PdmId, PdmSharedCurveGroup> ImportCurveGroupMap;

// The id of the entry that stands for no curve: all 32 bits set.
IMPORT_EXPORT PdmId noCurveId();

// Appends the well's groups in its order, leaving out basin-model groups; fills the map too.
IMPORT_EXPORT void fillCurveGroupCombo(QComboBox *combo, ImportCurveGroupMap &groups,
                                       const PdmSharedWell &well);
// Clears every list, then offers depth series in units convertible to metres and text curves.
IMPORT_EXPORT void fillCurveChoiceLists(const QList<QListWidget *> &depthLists,
                                        const QList<QListWidget *> &nameLists,
                                        const PdmSharedCurveGroup &group);
IMPORT_EXPORT void addNoCurveItems(const QList<QListWidget *> &lists);
// The chosen text curve; null for no entry, the no-curve entry or a curve of another kind.
IMPORT_EXPORT PdmSharedTextCurve curveFromItem(const QListWidgetItem *item,
                                               const PdmSharedCurveGroup &group);
IMPORT_EXPORT PdmId itemCurveId(const QListWidgetItem *item);
IMPORT_EXPORT int itemDimension(const QListWidgetItem *item);
// False with the first failing rule's message in error.
IMPORT_EXPORT bool checkCurveChoices(const QList<QListWidget *> &depthLists, QListWidget *nameList,
                                     QComboBox *groupCombo, QComboBox *typeCombo, QString &error);
IMPORT_EXPORT void fillTypeCombo(QComboBox *combo, const QStringList &types,
                                 const QString &defaultType);
// Keeps the chosen entry visible when the list loses the focus.
IMPORT_EXPORT void setSelectionColour(QListWidget *list);

#endif // IMPORTCURVECHOICE_H
