#include "pdmuTypeAddition.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerManagerBase.h"

void pdmuApplyTypeAddition(PdmMarkerManagerBase *manager, const QString &name,
                           const QStringList &types, bool *recorded, QStringList *added)
{
    CALL_STACK_SCOPE("pdmuApplyTypeAddition");
    const PdmSharedMarkerBaseObject object = manager ? manager->objectByName(name) : PdmSharedMarkerBaseObject();
    if (!object)
        return;
    if (*recorded) {
        for (const QString &type : *added)
            manager->addType(object->key(), type);
        return;
    }
    *recorded = true;
    for (const QString &type : types) {
        if (object->hasType(type))
            continue;
        if (manager->addType(object->key(), type))
            added->append(type.trimmed());
    }
}

void pdmuUndoTypeAddition(PdmMarkerManagerBase *manager, const QString &name,
                          const QStringList &added)
{
    CALL_STACK_SCOPE("pdmuUndoTypeAddition");
    const PdmSharedMarkerBaseObject object = manager ? manager->objectByName(name) : PdmSharedMarkerBaseObject();
    if (!object)
        return;
    for (const QString &type : added)
        manager->removeType(object->key(), type);
}
