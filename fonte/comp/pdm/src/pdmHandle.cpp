/*
 * Supplies the non-template parts behind the object handles. The helpers look up, connect and
 * disconnect objects through a data manager or directly through Qt, and the tracker base turns a
 * load notification into a call of loadHandle.
 */
#include "pdmHandle.h"

#include "pdmDataManager.h"
#include "pdmObject.h"

PdmDataManagerDaoBridgeBase::~PdmDataManagerDaoBridgeBase()
{
    CALL_STACK_SCOPE("PdmDataManagerDaoBridgeBase::~PdmDataManagerDaoBridgeBase");
}

PdmHandleChangeTrackerBase::PdmHandleChangeTrackerBase()
{
    CALL_STACK_SCOPE("PdmHandleChangeTrackerBase::PdmHandleChangeTrackerBase");
}

PdmHandleChangeTrackerBase::~PdmHandleChangeTrackerBase()
{
    CALL_STACK_SCOPE("PdmHandleChangeTrackerBase::~PdmHandleChangeTrackerBase");
}

void PdmHandleChangeTrackerBase::dataLoadedSlot()
{
    CALL_STACK_SCOPE("PdmHandleChangeTrackerBase::dataLoadedSlot");
    loadHandle();
}

namespace PdmHandlePrivate {

// Without a data manager the result is a null pointer, the same type of answer a caller has to
// test for anyway.
QSharedPointer<PdmBaseObject> registeredObject(PdmDataManager *dataManager, PdmId id)
{
    CALL_STACK_SCOPE("PdmHandlePrivate::registeredObject");
    if (!dataManager)
        return QSharedPointer<PdmBaseObject>();
    return dataManager->object(id);
}

// True means that the request was handed to the data manager, not that a connection exists
// already.
bool delayedConnect(PdmDataManager *dataManager, PdmId id, const char *signal,
                    const QObject *receiver, const char *method)
{
    CALL_STACK_SCOPE("PdmHandlePrivate::delayedConnect");
    if (!dataManager || !signal || !receiver || !method)
        return false;
    dataManager->delayedConnect(id, signal, receiver, method);
    return true;
}

void delayedDisconnect(PdmDataManager *dataManager, PdmId id)
{
    CALL_STACK_SCOPE("PdmHandlePrivate::delayedDisconnect");
    if (dataManager)
        dataManager->delayedDisconnect(id);
}

// The signatures are strings, so a mismatch shows up only at run time, as a false result.
bool connectObject(const QObject *sender, const char *signal, const QObject *receiver,
                   const char *method)
{
    CALL_STACK_SCOPE("PdmHandlePrivate::connectObject");
    return bool(QObject::connect(sender, signal, receiver, method, Qt::AutoConnection));
}

// The null signal and method act as wildcards: every connection from sender to receiver goes,
// including those made elsewhere.
bool disconnectObject(const QObject *sender, const QObject *receiver)
{
    CALL_STACK_SCOPE("PdmHandlePrivate::disconnectObject");
    return QObject::disconnect(sender, nullptr, receiver, nullptr);
}

} // namespace PdmHandlePrivate

ZORNA_DEFINE_METATYPE(PdmBaseObjectHandle)
ZORNA_DEFINE_METATYPE(PdmWellHandle)
ZORNA_DEFINE_METATYPE(PdmCurveGroupHandle)
ZORNA_DEFINE_METATYPE(PdmSectionHandle)
ZORNA_DEFINE_METATYPE(PdmZoneHandle)
ZORNA_DEFINE_METATYPE(PdmAttributeGroupHandle)
