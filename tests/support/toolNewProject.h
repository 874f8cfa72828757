/*
 * Registers the SQLite DAO factory with the caller's manager, then has it create the project file
 * in a folder made on demand; the path goes back through file, and message is handed to
 * newProject.
 */
#ifndef TOOLNEWPROJECT_H
#define TOOLNEWPROJECT_H

// A new SQLite project "campo.zrn" in a folder, for the tools that write screenshot projects.

#include "projectManager.h"
#include "sqliteProjectDAO.h"

#include <QDir>
#include <QMap>
#include <QString>

inline bool toolNewProject(ProjectManager *manager, const QString &folder, QString *file, QString *message)
{
    QDir().mkpath(folder);
    *file = QDir(folder).filePath(QStringLiteral("campo.zrn"));
    // Done before newProject, whose dbType value is this same key.
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    const QMap<QString, QString> parameters{{QStringLiteral("dbType"), QStringLiteral("SQLite")},
                                            {QStringLiteral("dbDir"), QStringLiteral("./campo")},
                                            {QStringLiteral("dbFileName"), QStringLiteral("./campo/campo.zdb")}};
    return manager->newProject(*file, parameters, *message);
}

#endif
