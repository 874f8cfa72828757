/*
 * Two helpers for property editing: one gathers the global attribute groups and origins of a set
 * of wells, the other makes sure an object has an origin.
 */
#include "propertiesUtils.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmWell.h"

#include <QCoreApplication>

void collectAttributeGroups(PdmDataManager *, const QList<PdmSharedWell> &wells, QList<WellAttrGroupPair> *pairs,
                            QList<PdmSharedAttributeGroup> *groups, QStringList *names,
                            QList<PdmSharedOrigin> *origins)
{
    CALL_STACK_SCOPE("collectAttributeGroups");
    for (const PdmSharedWell &well : wells) {
        if (!well)
            continue;
        const PdmAttributeGroupHandle &handle = well->globalAttributeGroup();
        PdmSharedAttributeGroup group = handle.data();
        // A null id means the well has no global group, so a new one is made and paired with the
        // well for the caller; it is not attached here. An id without data gets no substitute.
        if (!group && handle.id().isNull()) {
            group = PdmSharedAttributeGroup(new PdmAttributeGroup(
                QCoreApplication::translate("WellPropertiesDlg", "Grupo de Atributos Global"), PdmTakeTemporaryId()));
            pairs->append(WellAttrGroupPair(well, group));
        }
        // Wells may share a group: if W1 and W2 share G, G is listed once, under the name of W1,
        // keeping groups and names parallel.
        if (group && !groups->contains(group)) {
            groups->append(group);
            names->append(well->name());
        }
        origins->append(well->origin().data());
    }
}

bool ensureOrigin(PdmDataManager *dataManager, const PdmSharedObject &object)
{
    CALL_STACK_SCOPE("ensureOrigin");
    if (!dataManager || !object)
        return false;
    PdmHandle<PdmOrigin> &handle = object->origin();
    if (handle.data())
        return true;
    // An id without data refers to an origin that exists but cannot be reached; creating another
    // would overwrite that reference.
    if (!handle.id().isNull())
        return false;
    const PdmSharedOrigin origin = dataManager->createShared(new PdmOrigin());
    origin->setSrcType(PdmOrigin::Unknown);
    object->setOrigin(PdmHandle<PdmOrigin>(origin));
    return true;
}
