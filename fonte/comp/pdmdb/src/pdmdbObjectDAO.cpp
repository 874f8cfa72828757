/*
 * Fills in the parts that stored objects have in common: first the attributes, then the groups,
 * then the origin. The origin comes from the data manager if it is registered there, else as a
 * handle with only the id when lazy, else by a full load. A false return means the object is only
 * partly filled and must not be used.
 */
#include "pdmdbObjectDAO.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmOrigin.h"
#include "pdmdb.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbOriginDAO.h"

bool PdmDbObjectDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmObject *object,
                          PdmId idOrigin, const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("PdmDbObjectDAO::load");
    if (!PdmDbObjectAttributesDAO::load(connection, object, tableName, error))
        return false;
    if (!PdmDbBaseObjectDAO::loadGroups(connection, db, lazy, object, error))
        return false;
    // An object without an origin is complete here; its origin handle is not touched.
    if (idOrigin.isNull())
        return true;

    PdmDataManager *dataManager = db->dataManager();
    // One origin object serves every loaded object that names it.
    const PdmSharedOrigin registered = dataManager->typedObject<PdmOrigin>(idOrigin);
    // Asked before lazy is looked at, so a lazy load also shares an origin that is already in
    // memory.
    if (registered) {
        object->setOrigin(PdmOriginHandle(registered));
    } else if (lazy) {
        object->setOrigin(PdmOriginHandle(idOrigin, db->originBridge()));
    } else {
        const PdmSharedOrigin origin = PdmDbOriginDAO::load(connection, db, false, idOrigin, error);
        if (!origin) {
            PdmDbBaseObjectDAO::cleanupOnError(object, dataManager);
            return false;
        }
        object->setOrigin(PdmOriginHandle(origin));
    }
    return true;
}
