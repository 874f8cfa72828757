#ifndef PDMDBSQLITE_H
#define PDMDBSQLITE_H

#include "pdmdbExport.h"

#include "pdmdb.h"

#include <QString>

// The project database in one SQLite file, through Qt's "QSQLITE" driver. Each object has a
// connection of its own, named "PdmDbSQLite_<n>" with a number never reused in the process.
class PDMDB_EXPORT PdmDbSQLite : public PdmDb
{
    Q_OBJECT

public:
    PdmDbSQLite(const QString &fileName, PdmDataManager *dataManager);
    ~PdmDbSQLite() override;

    QString fileName() const;
    // Empty until the first successful getConnection.
    QString connectionName() const;

    QSqlDatabase getConnection(QString &error) override;
    bool createSchema(QSqlDatabase &connection, QString &error) override;
    bool clearDatabase(QSqlDatabase &connection, QString &error) override;
    PdmId loadProjectId(QSqlDatabase &connection, QString &error) override;
    PdmId loadMaxIds(QSqlDatabase &connection, QString &error) override;
    // A file shorter than its header's page count (cut short: rows would read back empty), or
    // one SQLite finds malformed or not a database, is refused as damaged.
    bool checkStoredFile(QSqlDatabase &connection, QString &error) override;
    // The connection's file must still be the one at fileName: not removed, moved or replaced.
    bool checkFileInPlace(QSqlDatabase &connection, QString &error) override;

    // Closes and forgets the connection (the file can then be copied or removed); the next
    // getConnection makes a new one.
    void closeConnection();
    // Copies the database this object has open, as its connection reads it, into target, which
    // must not exist: the file while its path still names the open one, else (the file was
    // replaced or removed on disk) the connection's pages. A failure removes target.
    bool copyOpenDatabase(const QString &target, QString &error);
    // Makes this object's file a copy of source's file with an empty Version table, to be saved
    // next with source's change marks: a save into a new file without rewriting what is
    // stored. This file must not exist; a failure removes it.
    bool copyDatabaseFrom(PdmDbSQLite &source, QString &error);

    // The tables of the schema, in creation order; a name read from a file must be one of
    // them (or a group data table) before it goes into a statement.
    static const QStringList &schemaTableNames();
    // "GroupData" followed by decimal digits only.
    static bool isGroupDataTableName(const QString &name);
    // An identifier in double quotes, inner quotes doubled.
    static QString quotedIdentifier(const QString &name);
    // The open's refusal of a damaged file, SQLite's report on a line of its own.
    static QString damagedOpenText(const QString &fileName, const QString &report);
    // Puts a file's data, or a folder's entries, on the disk (fsync); false when it cannot.
    static bool syncToDisk(const QString &path);

private:
    // A new connection's file back in the rollback journal when another program left it in WAL
    // mode; false with why when it cannot be.
    bool takeOwnJournal(QSqlDatabase &connection, QString &error);

    QString m_fileName;
    QString m_connectionName;
};

#endif
