#ifndef PDMDBDATADAO_H
#define PDMDBDATADAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

class PdmDb;

// One column of a group data table: the data object's id and its data type code
// (0 numeric, any other text).
typedef QPair<PdmId, qint32> PdmDbDataColumn;
typedef QList<PdmDbDataColumn> PdmDbDataColumnList;

// The values of the indexes and curves of a curve group, in one table per group
// ("GroupData<group id>": a "line" column, the 0-based row, and one "d<data id>" column per
// data object), with the invalid marks in InvalidCurveData and the free attributes in
// DataObjectAttribute. Table and column names are built only from ids; every value is bound.
// A NaN is stored as NULL and a NULL in a numeric column reads back as NaN.
// Data objects passed together belong to one group and have the same number of values.
class PDMDB_EXPORT PdmDbDataDAO
{
public:
    static bool createGroupDataTable(QSqlDatabase &connection, PdmId groupId,
                                     const QList<PdmSharedData> &data, QString &error);
    static bool createGroupDataTableAux(QSqlDatabase &connection, PdmId groupId,
                                        const PdmDbDataColumnList &columns, QString &error);
    // The data ids of the columns the group's table holds (none without a table).
    static bool storedColumns(QSqlDatabase &connection, PdmId groupId, QSet<PdmId> &ids,
                              QString &error);
    // One ALTER TABLE per column; columns added before a failure stay.
    static bool addColsToGroupDataTable(QSqlDatabase &connection, PdmId groupId,
                                        const QList<PdmSharedData> &data, QString &error);
    // Rebuilds the table with the columns of recreate (empty) first, then the carried-over
    // columns with their values. The two lists must not share an id.
    static bool updateGroupDataTable(QSqlDatabase &connection, PdmId groupId,
                                     const QList<PdmSharedData> &recreate,
                                     const PdmDbDataColumnList &carryOver, QString &error);
    static bool removeGroupDataTable(QSqlDatabase &connection, PdmId groupId, QString &error);

    static bool insertGroupData(QSqlDatabase &connection, PdmId groupId,
                                const QList<PdmSharedData> &data, QString &error);
    // Rows firstLine to n-1, n the number of values of the first object.
    static bool insertGroupDataAux(QSqlDatabase &connection, PdmId groupId,
                                   const QList<PdmSharedData> &data, int firstLine,
                                   QString &error);
    // Rewrites the columns of data line by line. With adjustRowCount the table is then cut or
    // extended to the data's row count; without, it is taken to have that count already.
    static bool updateGroupData(QSqlDatabase &connection, PdmId groupId,
                                const QList<PdmSharedData> &data, bool adjustRowCount,
                                QString &error);

    // Marks and free attributes of data objects stored for the first time.
    static bool insertInvDataAndAttributes(QSqlDatabase &connection,
                                           const QList<PdmSharedData> &data, QString &error);
    // Rewrites the marks of the objects whose marks changed and the attributes of those whose
    // attributes changed; values are not touched.
    static bool updateInvDataAndAttributes(QSqlDatabase &connection,
                                           const QList<PdmSharedData> &data, QString &error);
    static bool insertInvDataAux(QSqlDatabase &connection, const PdmSharedData &data,
                                 QString &error);

    // Reads the columns of one table in one pass and appends the registered objects to
    // output, in column order. On failure nothing is registered.
    static bool loadList(QSqlDatabase &connection, PdmDb *db, const PdmDbDataColumnList &columns,
                         PdmId groupId, QList<PdmSharedData> &output, QString &error);
    // One data object by id, configured from its owner, which must be loaded.
    static PdmSharedData loadAux(QSqlDatabase &connection, PdmDb *db, PdmId dataId,
                                 QString &error);
    static PdmSharedData loadCurveAux(QSqlDatabase &connection, PdmDb *db, PdmId dataId,
                                      PdmId curveId, PdmId groupId, QString &error);
    static PdmSharedData loadIndexAux(QSqlDatabase &connection, PdmDb *db, PdmId dataId,
                                      PdmId indexId, PdmId groupId, QString &error);
};

// The typed loads of the data bridges.
class PDMDB_EXPORT PdmDbNumericDataDAO
{
public:
    // Null also when the id names text data.
    static QSharedPointer<PdmNumericData> load(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                               PdmId id, QString &error);
};

class PDMDB_EXPORT PdmDbTextDataDAO
{
public:
    // Null also when the id names numeric data.
    static QSharedPointer<PdmTextData> load(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                            PdmId id, QString &error);
};

#endif
