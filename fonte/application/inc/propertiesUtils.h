#ifndef PROPERTIESUTILS_H
#define PROPERTIESUTILS_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class PdmDataManager;

// An edited object and the new attribute group made for it while its dialog is open.
typedef QPair<PdmSharedWell, PdmSharedAttributeGroup> WellAttrGroupPair;

// The global attribute groups of the wells: a well without one gets a new, unattached group
// "Grupo de Atributos Global" with a temporary identity (recorded in pairs); groups gives each
// distinct group once, names the name of its first well; origins one entry per well (null when
// it has none). A group that exists but cannot be loaded gives no entry.
ZORNAAPP_EXPORT void collectAttributeGroups(PdmDataManager *dataManager, const QList<PdmSharedWell> &wells,
                                            QList<WellAttrGroupPair> *pairs, QList<PdmSharedAttributeGroup> *groups,
                                            QStringList *names, QList<PdmSharedOrigin> *origins);

// Gives the object a new registered origin of unknown source when it has none. False without a
// data manager or object, or when its origin exists but cannot be loaded.
ZORNAAPP_EXPORT bool ensureOrigin(PdmDataManager *dataManager, const PdmSharedObject &object);

#endif
