#ifndef PDMDBVERSIONDAO_H
#define PDMDBVERSIONDAO_H

#include "pdmdbExport.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// The Version table: one name/value row per version key.
class PDMDB_EXPORT PdmDbVersionDAO
{
public:
    // SCHEMA_VERSION with schemaVersion first, then every other key of the map in key order.
    static bool create(QSqlDatabase &connection, const QString &schemaVersion,
                       const QMap<QString, QString> &versionMap, QString &error);
    // Rewrites the rows of the map's keys; other rows stay.
    static bool update(QSqlDatabase &connection, const QMap<QString, QString> &versionMap,
                       QString &error);
    // Adds the file's rows to the map (a later row wins); the map is not emptied first.
    static bool keyValues(QSqlDatabase &connection, QMap<QString, QString> &versionMap,
                          QString &error);
};

#endif
