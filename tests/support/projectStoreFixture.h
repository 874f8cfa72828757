#ifndef PROJECTSTOREFIXTURE_H
#define PROJECTSTOREFIXTURE_H

// Projects on disk for the store's tests: a project manager with the SQLite storage, a saved
// project of one logged well, and what a well's data reads back as.
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "project.h"
#include "projectManager.h"
#include "sqliteProjectDAO.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

// A folder copied whole, byte for byte, to a new folder: a project made once, for each use.
inline bool projectStoreCopyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !projectStoreCopyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// The application's settings, every key with its value.
inline QByteArray projectStoreSettingsState()
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    QSettings settings;
    for (const QString &key : settings.allKeys())
        out << key << settings.value(key);
    return state;
}

// What make(file) leaves in file's folder (a saved, closed project), made once per program for
// each kind, file name and settings in a folder of its own, then copied into file's folder: the
// project file names its database folder relative to itself, so the copy is the project made
// there. Made in place where a name it writes is taken, and always when making it changes the
// settings (the copy would not). Empty when make fails.
inline QString projectStoreMadeOnce(const QString &kind, const QString &file,
                                    const std::function<QString(const QString &)> &make)
{
    static QTemporaryDir store;
    static QMap<QByteArray, QString> made; // the folder of each project made, by what made it
    static QSet<QByteArray> inPlace;
    const QByteArray settings = projectStoreSettingsState();
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << kind << QFileInfo(file).fileName() << settings;
    }
    if (inPlace.contains(key) || !store.isValid())
        return make(file);
    auto found = made.constFind(key);
    if (found == made.cend()) {
        static int folders = 0; // a make may call this again, for a project of its own
        const QString folder = store.path() + QStringLiteral("/%1").arg(folders++);
        if (!QDir().mkpath(folder) || make(folder + QLatin1Char('/') + QFileInfo(file).fileName()).isEmpty())
            return QString();
        if (projectStoreSettingsState() != settings) {
            // Back to the settings it was made from, then made where it is asked for.
            inPlace.insert(key);
            QSettings restored;
            restored.clear();
            QDataStream in(settings);
            while (!in.atEnd()) {
                QString name;
                QVariant value;
                in >> name >> value;
                restored.setValue(name, value);
            }
            restored.sync();
            QDir(folder).removeRecursively();
            return make(file);
        }
        found = made.insert(key, folder);
    }
    const QString to = QFileInfo(file).path();
    const QFileInfoList entries = QDir(*found).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (QFileInfo::exists(to + QLatin1Char('/') + entry.fileName()))
            return make(file);
    }
    return projectStoreCopyFolder(*found, to) ? file : QString();
}

inline QMap<QString, QString> projectStoreParameters(const QString &base)
{
    return {{QStringLiteral("dbType"), QStringLiteral("SQLite")},
            {QStringLiteral("dbDir"), QStringLiteral("./") + base},
            {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(base)}};
}

inline std::unique_ptr<ProjectManager> projectStoreManager(PdmfmAppFolders *folders)
{
    auto manager = std::make_unique<ProjectManager>(folders);
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    return manager;
}

// A well with one run of `samples` depths and two curves whose values derive from seed.
inline void projectStoreAddWell(Project *project, const QString &name, int samples = 500, double seed = 1.0)
{
    PdmDataManager *dm = project->dataManager();
    PdmSharedWell well = dm->createShared(new PdmWell(name));
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("corrida1")));
    QVector<double> depths;
    for (int i = 0; i < samples; ++i)
        depths << 2500.0 + 0.2 * i;
    auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
    index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(depths, false, 0.0))));
    group->setIndex(index, group);
    for (const QString &curveName : {QStringLiteral("GR"), QStringLiteral("RHOB")}) {
        QVector<double> values;
        for (int i = 0; i < samples; ++i)
            values << seed * (curveName == QLatin1String("GR") ? 1.0 : 0.01) * (i + 1);
        auto curve = dm->createShared(new PdmNumericCurve(curveName));
        curve->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(values, true, -999.25))));
        group->addCurve(curve, group);
    }
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    project->pdmProject()->addWell(PdmWellHandle(well));
}

// A new project saved at file with one well, closed; its file, or empty with why warned.
inline QString projectStoreMakeProjectAt(PdmfmAppFolders *folders, const QString &file, const QString &name)
{
    auto manager = projectStoreManager(folders);
    QString message;
    if (!manager->newProject(file, projectStoreParameters(name), message)) {
        qWarning("%s", qPrintable(message));
        return QString();
    }
    projectStoreAddWell(manager->project(), QStringLiteral("7-ABC-1-RJS"));
    if (!manager->saveProject(message)) {
        qWarning("%s", qPrintable(message));
        return QString();
    }
    manager->closeProject(true);
    return file;
}

// The same, copied from the one made first in this program (see projectStoreMadeOnce).
inline QString projectStoreMakeProject(PdmfmAppFolders *folders, const QString &file, const QString &name)
{
    return projectStoreMadeOnce(QStringLiteral("projectStoreMakeProject ") + name, file,
                                [folders, name](const QString &at) { return projectStoreMakeProjectAt(folders, at, name); });
}

// The project's wells as text: each well's name, then each curve's name, size and sum, sorted;
// empty with why when a curve cannot be read.
inline QString projectStoreContents(Project *project)
{
    QStringList wells;
    for (const PdmWellHandle &handle : project->pdmProject()->wells()) {
        const PdmSharedWell well = handle.data();
        if (!well)
            return QStringLiteral("unreadable well");
        QStringList parts{well->name()};
        for (const PdmCurveGroupHandle &groupHandle : well->curveGroups()) {
            const PdmSharedCurveGroup group = groupHandle.data();
            if (!group)
                return QStringLiteral("unreadable group");
            for (const PdmSharedCurve &curve : group->curves()) {
                auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
                QString error;
                if (!numeric || !numeric->loadData(&error))
                    return QStringLiteral("unreadable curve: ") + error;
                double sum = 0;
                for (const double value : numeric->data())
                    sum += value;
                parts << QStringLiteral("%1 %2 %3").arg(curve->name()).arg(numeric->size()).arg(sum, 0, 'g', 12);
            }
        }
        wells << parts.join(QLatin1Char(','));
    }
    wells.sort();
    return wells.join(QLatin1Char(';'));
}

// A database left in WAL mode as by another SQLite program that stopped before its checkpoint: a
// child process puts the file in WAL mode, commits the statement into the -wal and ends without
// closing the database. False when no commit was left there.
inline bool projectStoreLeaveWal(const QString &file, const QString &statement)
{
    const pid_t child = fork();
    if (child == 0) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("projectStoreWal"));
        db.setDatabaseName(file);
        bool ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next()
             && query.value(0).toString() == QLatin1String("wal");
        ok = ok && query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")) && query.exec(statement);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && QFileInfo(file + QStringLiteral("-wal")).size() > 0;
}

// A process id that no process has: a child that ended and was reaped.
inline qint64 projectStoreDeadPid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// A lock file as today's program writes it: process, program, host, machine, boot, and the
// database file's identity ("device:inode", empty for none).
inline bool projectStoreWriteLock(const QString &lockFile, qint64 pid, const QString &host, const QByteArray &machine,
                                  const QByteArray &boot, const QByteArray &identity)
{
    QFile file(lockFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = QByteArray::number(pid) + '\n' + QByteArrayLiteral("Zorna") + '\n' + host.toUtf8() + '\n'
                            + machine + '\n' + boot + '\n' + "file " + identity + '\n';
    return file.write(text) == text.size();
}

#endif
