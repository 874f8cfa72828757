#ifndef PDMDBDATALINKS_H
#define PDMDBDATALINKS_H

// What the curve and index DAOs share: the CurveIndexData rows that tie a curve or an index to
// its data objects, the reads and deletes keyed by one id, and the end of a load.

#include "callStack.h"
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbObjectDAO.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

class PdmDbKeptQuery;

// An owner of link rows: the column that names it and its statements and messages (the
// messages translated in context, each with one %1 for the driver's text).
struct PdmDbLinkOwner
{
    const char *context;
    QString key;       // the owner's placeholder, ":idCurve" or ":idIndex"
    QString insertSql; // one link row: :idData, the key and :idCurveGroup
    QString storedSql; // the data ids of the owner's link rows
    bool keptInsert;   // the insert kept prepared on the connection
    const char *insertError;
    const char *storedError;
    const char *removeError;
};

// The owner's message, translated, filled with the driver's text.
QString pdmdbOwnerError(const char *context, const char *message, const QSqlQuery &query);

// Runs a single-row read keyed by key, kept prepared on its connection (a load reads one per
// object), the query left on its row; false with the message on failure, or with the
// not-found message (its %1 the id) when no row came.
bool pdmdbReadKeyedRow(PdmDbKeptQuery &kept, const QString &key, PdmId id, const char *context, const char *message,
                       const char *notFound, QString &error);

// The ids of the first column a statement selects for the id bound to key.
bool pdmdbSelectIds(QSqlDatabase &connection, const QString &sql, const QString &key, PdmId id, const char *context,
                    const char *message, QSet<PdmId> &ids, QString &error);

// Runs the statement once for each id, bound to ":idData".
bool pdmdbDeleteIds(QSqlDatabase &connection, const QString &sql, const QList<PdmId> &ids, const char *context,
                    const char *message, QString &error);

// One link row per data object, all under the group.
bool pdmdbInsertDataLinks(QSqlDatabase &connection, const PdmDbLinkOwner &owner, PdmId ownerId, PdmId groupId,
                          const QList<PdmId> &dataIds, QString &error);

// A stored owner's update around its kind's rows: a data object given to it needs its link row
// before the kind's rows can name it; links of the objects it let go go once nothing names them.
bool pdmdbUpdateDataLinks(QSqlDatabase &connection, const PdmDbLinkOwner &owner, PdmId ownerId, PdmId groupId,
                          const QList<PdmId> &current, const std::function<bool()> &updateKindRows, QString &error);

// The end of a load: the general fields, the origin and free attributes, registration and,
// unless lazyData, the eager data load once the object is registered (the data DAO takes the
// settings of the values from their registered owner). Null on failure, with what the load
// registered taken out again.
template <typename T>
QSharedPointer<T> pdmdbFinishLoad(QSqlDatabase &connection, PdmDb *db, bool lazy, bool lazyData,
                                  std::unique_ptr<T> object, const QString &description, PdmId idSemantic,
                                  PdmId idOrigin, const QString &table, PdmDbLoadRecord &record,
                                  bool (*loadData)(QSqlDatabase &, PdmDb *, const QSharedPointer<T> &, QString &),
                                  QString &error)
{
    CALL_STACK_SCOPE("pdmdbFinishLoad");
    PdmDataManager *dataManager = db->dataManager();
    object->setDescription(description);
    if (!idSemantic.isNull()) {
        if (const PdmSharedSemantic semantic = dataManager->semantic(idSemantic))
            object->setSemantic(semantic, true);
    }
    if (!PdmDbObjectDAO::load(connection, db, lazy, object.get(), idOrigin, table, error)) {
        record.rollback();
        return QSharedPointer<T>();
    }
    object->maskState(0);
    const QSharedPointer<T> shared = dataManager->createShared(object.release());

    if (!lazyData) {
        const bool wasLoading = dataManager->isLoading();
        dataManager->setLoading(true);
        const bool ok = loadData(connection, db, shared, error);
        // The loaded values may answer the object's own fields now; it is as stored all the same.
        shared->maskState(0);
        dataManager->setLoading(wasLoading);
        if (!ok) {
            record.rollback();
            return QSharedPointer<T>();
        }
    }
    return shared;
}

#endif
