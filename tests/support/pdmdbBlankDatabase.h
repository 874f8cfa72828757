#ifndef PDMDBBLANKDATABASE_H
#define PDMDBBLANKDATABASE_H

#include "pdmDataManager.h"
#include "pdmdbSQLite.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>

// A new database for the tests that write a model whole into a file of its own again and
// again (the reference of a save): its file is a copy of one createDatabase made once per
// program, with this database's versions, in the state createDatabase leaves. Creating the
// schema anew each time was a tenth of those tests at -O0.
class PdmdbBlankDatabase : public PdmDbSQLite
{
public:
    using PdmDbSQLite::PdmDbSQLite;

    bool createFromBlank(QString &error)
    {
        static QTemporaryDir dir;
        static QString blank;
        if (blank.isEmpty()) {
            const QString path = dir.filePath(QStringLiteral("blank.zdb"));
            PdmDataManager dm;
            PdmDbSQLite made(path, &dm);
            if (!made.createDatabase(error))
                return false;
            made.closeConnection();
            blank = path;
        }
        closeConnection();
        QFile::remove(fileName());
        if (!QFile::copy(blank, fileName())) {
            error = QStringLiteral("cópia de %1 para %2").arg(blank, fileName());
            return false;
        }
        QSqlDatabase connection = getConnection(error);
        if (!connection.isValid())
            return false;
        // One transaction, as createDatabase writes its versions: a row a transaction was a
        // journal made and removed for each row.
        {
            PdmDbTransaction transaction(connection, error);
            if (!transaction.started())
                return false;
            QSqlQuery versions(connection);
            if (!versions.exec(QStringLiteral("DELETE FROM Version")))
                return transaction.setFailed(versions.lastError().text());
            if (!addSchemaVersion(connection, error))
                return transaction.setFailed(error);
            transaction.finish();
        }
        if (!error.isEmpty())
            return false;
        setNewDatabase(true);
        return true;
    }
};

#endif
