/*
 * Gives a test class that inherits it a fresh project database in a temporary directory. openFile
 * builds the directory, data manager, database and SQL connection in that order, and closeFile
 * drops them in reverse. In between, exec and column run SQL on that connection, while liveObjects
 * reads the data manager's registry.
 */
#ifndef PDMDBTESTFILE_H
#define PDMDBTESTFILE_H

#include "pdmDataManager.h"
#include "pdmdbSQLite.h"
#include "unitManager.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A new project file per test function, with its data manager and an open connection.
class PdmDbTestFile
{
protected:
    static void initUnits()
    {
        UnitManager &units = UnitManager::instance();
        QString error;
        if (!units.isInitialised())
            units.init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                       QStringLiteral("pdmUnits.lua"), false, &error);
    }

    void openFile()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_dataManager.reset(new PdmDataManager);
        m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dataManager.get()));
        QString error;
        QVERIFY2(m_db->createDatabase(error), qPrintable(error));
        m_connection = m_db->getConnection(error);
        QVERIFY2(m_connection.isOpen(), qPrintable(error));
        exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    void closeFile()
    {
        // The connection copy goes before the database that handed it out, the database before the
        // data manager it was given, and the directory last, since its destructor deletes the
        // file.
        m_connection = QSqlDatabase();
        m_db.reset();
        m_dataManager.reset();
        m_dir.reset();
    }

    void exec(const QString &sql)
    {
        QSqlQuery query(m_connection);
        QVERIFY2(query.exec(sql), qPrintable(sql + QLatin1String(": ") + query.lastError().text()));
    }

    // The first column of every row, NULL written as "NULL".
    QStringList column(const QString &sql)
    {
        QStringList values;
        QSqlQuery query(m_connection);
        // A failed query yields one entry with the error text in angle brackets, so a comparison
        // shows the reason; a result without rows yields an empty list.
        if (!query.exec(sql))
            return {QStringLiteral("<%1>").arg(query.lastError().text())};
        while (query.next())
            values << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
        return values;
    }

    int liveObjects() const
    {
        int count = 0;
        const PdmDataManager::Registry &registry = m_dataManager->registry();
        // Entries whose pointer is null are left out, so the count can be below the registry's
        // size.
        for (auto it = registry.constBegin(); it != registry.constEnd(); ++it)
            count += it.value().isNull() ? 0 : 1;
        return count;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dataManager;
    std::unique_ptr<PdmDbSQLite> m_db;
    QSqlDatabase m_connection;
};

#endif
