#ifndef PDMDBSTATEMENT_H
#define PDMDBSTATEMENT_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QString>
#include <QVariant>

#include <functional>

class QSqlDatabase;
class QSqlQuery;

// An id bound to a statement: its value as quint32.
PDMDB_EXPORT QVariant pdmdbId(PdmId id);

// An id, or a NULL typed quint32 when the id is null: the foreign keys would refuse 0, and the
// NULL keeps the type that the readers expect.
PDMDB_EXPORT QVariant pdmdbOptionalId(PdmId id);

// Prepares sql on the connection, lets bind set its values and runs it once. On failure error
// becomes errorText (translated, with one %1) filled with the driver's message. The SQL is
// always our own text: values reach it only through bind.
PDMDB_EXPORT bool pdmdbExec(QSqlDatabase &connection, const QString &sql,
                            const std::function<void(QSqlQuery &)> &bind,
                            const QString &errorText, QString &error);

// The same with the statement kept prepared on the connection (PdmDbKeptQuery): for the rows
// written once per curve, where preparing costs more than running. bind must set every
// placeholder, since a kept statement keeps the values of its last run.
PDMDB_EXPORT bool pdmdbExecKept(QSqlDatabase &connection, const QString &sql,
                                const std::function<void(QSqlQuery &)> &bind,
                                const QString &errorText, QString &error);

// Whether the file holds a row of id in table (one of our own table names, never outside text),
// run as a kept statement; false, with errorText filled as above, when the query fails.
PDMDB_EXPORT bool pdmdbRowExists(QSqlDatabase &connection, const QString &table, PdmId id,
                                 bool &exists, const QString &errorText, QString &error);

#endif
