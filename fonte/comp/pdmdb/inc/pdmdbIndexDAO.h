#ifndef PDMDBINDEXDAO_H
#define PDMDBINDEXDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QList>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QString>

class PdmDb;

// Records the ids that a load registers, so that a failed load can take them all out of the
// registry again (data objects, object-attribute groups and origins loaded on the way, the
// objects themselves). Registrations made while processEvents() runs are not the load's.
class PDMDB_EXPORT PdmDbLoadRecord
{
public:
    explicit PdmDbLoadRecord(PdmDataManager *dataManager);
    ~PdmDbLoadRecord();
    PdmDbLoadRecord(const PdmDbLoadRecord &) = delete;
    PdmDbLoadRecord &operator=(const PdmDbLoadRecord &) = delete;

    // PdmDbProcessEvents, without recording what runs meanwhile.
    void processEvents();
    // Takes every recorded id out of the registry, newest first, without marking the model
    // modified and without touching semantic reference counts (the stored counts hold them).
    void rollback();

private:
    PdmDataManager *m_dataManager;
    QList<PdmId> m_ids;
    bool m_paused = false;
    QMetaObject::Connection m_connection;
};

// The index of a curve group: one IndexBase row (kind, name, limits, origin, semantic), a
// NumericIndex or IntervalIndex row with the ids of its data objects, and one CurveIndexData
// row per data object tying it to the index and to the index's curve group. The values are
// the data DAO's; free attributes go to IndexObjectAttribute.
class PDMDB_EXPORT PdmDbIndexDAO
{
public:
    // The index's curve group (group()) must be stored in the same transaction.
    static bool insert(QSqlDatabase &connection, const PdmSharedIndex &index, QString &error);
    // Rewrites the rows; link rows follow a group change (bit 0x80), and a data object the
    // index holds without a link row gets one while links of data it let go are deleted.
    static bool update(QSqlDatabase &connection, const PdmSharedIndex &index, QString &error);
    // The kind's row and the link rows go by cascade, free attributes by trigger.
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    // The registered index, clean, its limits those stored. With lazy the origin and groups
    // stay behind handles; with lazyData the data objects too, else they are loaded and
    // registered. On failure nothing this load registered stays registered.
    static PdmSharedIndex load(QSqlDatabase &connection, PdmDb *db, bool lazy, bool lazyData,
                               PdmId id, QString &error);

    static bool insertNumericIndex(QSqlDatabase &connection, const PdmSharedNumericIndex &index,
                                   QString &error);
    static bool updateNumericIndex(QSqlDatabase &connection, const PdmSharedNumericIndex &index,
                                   QString &error);
    static bool insertIntervalIndex(QSqlDatabase &connection, const PdmSharedIntervalIndex &index,
                                    QString &error);
    static bool updateIntervalIndex(QSqlDatabase &connection, const PdmSharedIntervalIndex &index,
                                    QString &error);
    // One row per data object (begin before end), all under the index's current group.
    static bool insertIndexDataLink(QSqlDatabase &connection, const PdmSharedIndex &index,
                                    QString &error);
    // Moves the index's link rows to its current group.
    static bool updateIndexDataLink(QSqlDatabase &connection, const PdmSharedIndex &index,
                                    QString &error);

    // A new, unregistered index whose data handles hold the stored ids with the numeric-data
    // bridge. An eager data load waits until the index is registered: the data DAO takes the
    // unit of the values from their registered owner.
    static PdmNumericIndex *loadNumericAux(QSqlDatabase &connection, PdmDb *db,
                                           const QString &name, PdmId id, QString &error);
    static PdmIntervalIndex *loadIntervalAux(QSqlDatabase &connection, PdmDb *db,
                                             const QString &name, PdmId id, QString &error);
};

#endif
