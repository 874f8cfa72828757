#ifndef SQLITEPROJECTDAO_H
#define SQLITEPROJECTDAO_H

#include "zornaappExport.h"

#include "pdmdbSQLite.h"
#include "projectDAO.h"
#include "platformOwnedPtr.h"

#include <QMap>
#include <QString>

#include <memory>

class PdmDbIntegrityCheck;
class Project;
class ProjectLockFile;
class SQLiteProjectDAOProgress;

// The project database that asks its storage for the schema upgrade scripts.
class ZORNAAPP_EXPORT PdmDbSQLiteWrapper : public PdmDbSQLite
{
    Q_OBJECT

public:
    PdmDbSQLiteWrapper(ProjectDAO *dao, const QString &fileName, PdmDataManager *dataManager);
    ~PdmDbSQLiteWrapper() override;
    int updateScriptList(const QString &storedVersion, QStringList &scripts, QString &error) override;

private:
    ProjectDAO *dao;
};

// A project's model in one SQLite file inside a storage folder that also holds the project's
// other files.
class ZORNAAPP_EXPORT SQLiteProjectDAO : public ProjectDAO
{
    Q_OBJECT

public:
    explicit SQLiteProjectDAO(Project *project);
    ~SQLiteProjectDAO() override;

    QString dbType() const override;
    bool setDbParameters(const QMap<QString, QString> &parameters, QString *error) override;
    const QMap<QString, QString> &parameters() const override;
    QMap<QString, QString> &versionAttributes() override;
    bool create(QString *error) override;
    bool load(bool *unchanged, QString *error) override;
    bool save(QString *error) override;
    bool createAndSave(ProjectDAO *current, QString *error) override;
    QString dataDir() const override;
    void copyPersistenceState(ProjectDAO *other) override;
    void setProgressBar(QtBusyProgressBar *bar) override;
    bool removeCreatedStorage(QString *error) override;
    bool undoCreateAndSave(ProjectDAO *current, QString *error) override;
    bool lockStorage(QString *error) override;
    QString createAndSaveCompleted() override;
    QString readOnlyReason() const override;
    bool nothingToWrite() const override;
    void yieldToChangeDate() override;

    // Deletes what create made: the database and, with removeFolder, the storage folder.
    bool removeNew(bool removeFolder, QString *error);

    QString databaseFileName() const;
    bool lazy() const;
    PdmDbSQLiteWrapper *database() const;
    // The copy of the file as it was before it was first converted, empty when none was made.
    QString backupFileName() const;
    // Called once the user agreed to convert the file: keeps a copy of it next to it.
    bool backupBeforeUpdate(QString *error);

    // The factory that the project manager registers under "SQLite".
    static ProjectDAO *factory(Project *project);

    // The lock file beside the database's real file, held while this storage serves it.
    QString lockFileName() const;
    // Beside the database while a save as writes it: its leftovers after a kill are its own.
    QString saveAsMarkerFileName() const;
    // Whether a save as into this database file was cut off and left its marker: not when the
    // project file names the database and the database holds a project (a save as that completed).
    static bool saveAsWasCutOff(const QString &databaseFile, const QString &projectFile);

    // What SQLite's check of the file's pages, run after the open, found (waiting for it when it
    // still runs), told in the program's words; empty when the file is sound or was not checked.
    QString damage();

private:
    bool createDatabaseFile(bool madeDir, QString *error);
    void integrityChecked();
    // SQLite's page check of the file, beside the open project.
    void startCheck();
    // A new project whose first save never came: asked, it starts again as a new project.
    bool startAgain(bool *unchanged, QString *error);
    // A save done that the disk erred on while confirming it: told, the save stays done.
    void tellConfirmFailure();
    // Takes the database's lock (again a success when held); false with who holds it, or with
    // the lock file to remove when it cannot be read. A place that takes no file (read-only,
    // full disk) takes no lock: the project opens to be read.
    // forOpen: taken to open the project (else to write a new one or a save as there).
    bool lockDatabase(QString *error, bool forOpen = true);
    void unlockDatabase();
    // False, with the system's reason, when the marker this storage made stays.
    bool removeSaveAsMarker(QString *failure = nullptr);

    Project *project;
    QString dbFileName;
    QString dbDir;
    bool lazyMode = true;
    bool createdDir = false;
    // A converted model is written whole at its first save.
    bool m_fullSaveNeeded = false;
    QMap<QString, QString> m_parameters;
    PdmDbSQLiteWrapper *db = nullptr;
    SQLiteProjectDAOProgress *m_progress = nullptr;
    QString m_backupFileName;
    QMap<QString, QString> m_emptyVersions;
    OwnedPtr<ProjectLockFile> m_lock;
    // Opened without a lock: the place takes no file (read-only, or the disk is full).
    bool m_lockUnavailable = false;
    bool m_lockDiskFull = false;
    bool m_madeSaveAsMarker = false;
    OwnedPtr<PdmDbIntegrityCheck> m_check;
    // The page check stopped for a save of the change date only: started again after it.
    bool m_checkAgain = false;
    // The damage was shown (by the check's end or by a refused save): once is enough.
    bool m_damageTold = false;
};

#endif
