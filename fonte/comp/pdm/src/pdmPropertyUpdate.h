#ifndef PDMPROPERTYUPDATE_H
#define PDMPROPERTYUPDATE_H

// The change steps that the model objects share: a property assigned and its state bit
// recorded only on a real change, and the handle lists they hold. Signals stay with each
// class; the callers say where theirs go.

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QList>
#include <QString>

// field = value and the bit recorded; false, with nothing recorded, when they are equal.
template <class T>
bool pdmAssignProperty(PdmBaseObject *owner, T &field, const T &value, quint32 bit)
{
    CALL_STACK_SCOPE("pdmAssignProperty");
    if (value == field)
        return false;
    field = value;
    owner->setChanged(bit);
    return true;
}

// The same for a handle: equal ids are the same object. Assignment copies id, bridge and
// object and destroys the old tracker.
template <class T>
bool pdmAssignHandle(PdmBaseObject *owner, PdmHandle<T> &field, const PdmHandle<T> &handle, quint32 bit)
{
    CALL_STACK_SCOPE("pdmAssignHandle");
    if (handle.id() == field.id())
        return false;
    field = handle;
    owner->setChanged(bit);
    return true;
}

// An attribute group's handle replaced: the group in memory learns the owner it joins, the
// one it replaces forgets it.
inline bool pdmAssignAttributeGroup(PdmBaseObject *owner, PdmAttributeGroupHandle &field,
                                    const PdmAttributeGroupHandle &group, quint32 bit)
{
    CALL_STACK_SCOPE("pdmAssignAttributeGroup");
    const PdmSharedAttributeGroup old = field.loadedObject();
    if (!pdmAssignHandle(owner, field, group, bit))
        return false;
    if (old)
        old->leaveOwner(owner);
    if (group.isLoaded())
        group.loadedObject()->setOwner(owner);
    return true;
}

// A rename: renamed(old name) runs before the bit is recorded, so that holders keyed by name
// re-file the object before anyone sees it changed.
template <class Renamed>
bool pdmRename(PdmBaseObject *owner, QString &field, const QString &name, quint32 bit, Renamed renamed)
{
    CALL_STACK_SCOPE("pdmRename");
    if (name == field)
        return false;
    const QString oldName = field;
    field = name;
    renamed(oldName);
    owner->setChanged(bit);
    return true;
}

// Inserts the handle at position (appends when out of range); false when the list holds its id.
template <class T>
bool pdmInsertHandle(QList<PdmHandle<T>> &list, const PdmHandle<T> &handle, int position = -1)
{
    CALL_STACK_SCOPE("pdmInsertHandle");
    if (pdmHandleIndex(list, handle.id()) >= 0)
        return false;
    if (position >= 0 && position < list.size())
        list.insert(position, handle);
    else
        list.append(handle);
    return true;
}

// Takes the handle's id out of the list and records the bit; then removed(handle) and, for an
// object in memory and a given data manager, unregister(dataManager, object). False when the
// list does not hold the id.
template <class T, class Removed, class Unregister>
bool pdmRemoveHandle(PdmBaseObject *owner, QList<PdmHandle<T>> &list, const PdmHandle<T> &handle, quint32 bit,
                     PdmDataManager *dataManager, Removed removed, Unregister unregister)
{
    CALL_STACK_SCOPE("pdmRemoveHandle");
    const qsizetype position = pdmHandleIndex(list, handle.id());
    if (position < 0)
        return false;
    PdmHandle<T> copy(handle);
    // The listed handle may hold the object when the given one does not.
    const QSharedPointer<T> object = copy.isLoaded() ? copy.loadedObject() : list.at(position).loadedObject();
    list.removeAt(position);
    owner->setChanged(bit);
    removed(copy);
    if (dataManager && object)
        unregister(dataManager, object);
    return true;
}

#endif
