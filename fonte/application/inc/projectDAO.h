#ifndef PROJECTDAO_H
#define PROJECTDAO_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class LuaEnv;
class PdmDataManager;
class QtBusyProgressBar;

// The version texts of this program as databases record them.
namespace ProjectVersion {
ZORNAAPP_EXPORT QString schemaVersion();          // "1.05"
ZORNAAPP_EXPORT QString modelVersion();           // "1.28"
ZORNAAPP_EXPORT QString defaultModelVersion();    // assumed when a database records none
ZORNAAPP_EXPORT QString family();                 // application family and name written into databases
ZORNAAPP_EXPORT QString softwareVersion();        // "1.1.3 - 07/10/2016"
ZORNAAPP_EXPORT QString softwareRevision();       // "5783 - 07 Oct 2016 - 12:29:40"
// Compares "major.minor" texts by their integer parts: -1, 0 or 1; false in *ok when a text
// is not two groups of digits.
ZORNAAPP_EXPORT int compare(const QString &a, const QString &b, bool *ok);
}

// The storage of one open project's model: its version attributes, the checks that decide
// whether this program may open a database, the one question before an old database is
// converted, and the update scripts of the schema and of the model.
class ZORNAAPP_EXPORT ProjectDAO : public QObject
{
    Q_OBJECT

public:
    ProjectDAO();
    ~ProjectDAO() override;

    virtual QString dbType() const = 0;
    virtual bool setDbParameters(const QMap<QString, QString> &parameters, QString *error) = 0;
    virtual const QMap<QString, QString> &parameters() const = 0;
    virtual QMap<QString, QString> &versionAttributes() = 0;
    virtual bool create(QString *error) = 0;
    // *unchanged is false when an update changed the loaded model, which must then be saved.
    virtual bool load(bool *unchanged, QString *error) = 0;
    virtual bool save(QString *error) = 0;
    // Save as: a new storage holding the whole model that current stores.
    virtual bool createAndSave(ProjectDAO *current, QString *error) = 0;
    virtual QString dataDir() const = 0;
    virtual void copyPersistenceState(ProjectDAO *other) = 0;
    // Deletes what a successful create or createAndSave made (a failed one cleans up itself).
    virtual bool removeCreatedStorage(QString *error);
    // Takes back a successful createAndSave from current: current serves the model again and
    // this storage goes.
    virtual bool undoCreateAndSave(ProjectDAO *current, QString *error);
    // Before a save as writes anything into the new storage's place: false (error says who
    // holds it) when another open project holds that place.
    virtual bool lockStorage(QString *error);
    // A save as is complete once its project file is in place: what marked it as under way goes.
    // A step that failed is told in the returned text; the save as stays done.
    virtual QString createAndSaveCompleted();
    // Why the open storage cannot be written (a read-only folder or file); empty when it can.
    virtual QString readOnlyReason() const;
    // True while a save would write only the change date (the model unchanged since the open or
    // the last save) and would have to wait for the storage first: such a save writes nothing.
    virtual bool nothingToWrite() const { return false; }
    // Asked before a save that writes only the change author and date while the storage's own
    // check still runs: the check gives way to it and runs again after it.
    virtual void yieldToChangeDate() {}
    // Opened only to be read (the source of an import): no write lock is taken and nothing is
    // saved; the storage's own read locking keeps a writer elsewhere consistent.
    void setForReading(bool forReading) { m_forReading = forReading; }
    bool isForReading() const { return m_forReading; }
    // The load found a new project never saved and, as the user asked, made it anew: it is set
    // up as a new project.
    bool startedAgain() const { return m_startedAgain; }
    // The project file that names this storage.
    void setProjectFile(const QString &file) { m_projectFile = file; }
    QString projectFile() const { return m_projectFile; }

    virtual void setProgressBar(QtBusyProgressBar *bar);
    virtual void fillVersionAttributesMap(bool creation, QMap<QString, QString> *map);
    virtual void fillMissingVersionAttributes(QMap<QString, QString> *map);
    virtual bool checkModelFamily(const QMap<QString, QString> &map, QString *error);
    // 0: refused (error says why); 1: older, must be updated; 2: up to date.
    virtual int checkSchemaVersion(const QMap<QString, QString> &map, QString *error);
    virtual int checkModelVersion(const QMap<QString, QString> &map, QString *error);
    virtual bool userWantsToUpdateProject(const QMap<QString, QString> &map, bool mentionNoDataLoss,
                                          QString *error);
    virtual bool isOlderVersion(const QString &stored, const QString &current,
                                const QMap<QString, QString> &map, QString *error);
    // 0: refused; 1: the schema is current after all; 2: scripts holds the SQL scripts to run.
    virtual int getUpdateSchemaScripts(const QMap<QString, QString> &map, QStringList *scripts,
                                       QString *error);
    virtual bool updateProjectModel(QMap<QString, QString> *map, PdmSharedProject project,
                                    PdmDataManager *dataManager, QString *error);
    virtual bool fillUpdateScriptList(bool model, const QString &fromVersion, QStringList *scripts,
                                      QString *error);
    virtual void setupScriptEnvironment(LuaEnv *environment, const QString &scriptPath,
                                        const QMap<QString, QString> &map);

    // Texts the model update scripts reported through warnUser.
    QStringList warnings() const;
    // -1 not asked yet, 0 answered No, 1 answered Yes.
    int updateAnswer() const;

protected:
    QtBusyProgressBar *progressBar = nullptr;
    int m_updateAnswer = -1;
    QStringList m_warnings;
    bool m_forReading = false;
    QString m_projectFile;
    bool m_startedAgain = false;

private:
    int checkVersion(const QString &key, const QString &current, const QMap<QString, QString> &map,
                     QString *error);
    QStringList versionArguments(const QMap<QString, QString> &map) const;
    static void appendWarning(void *dao, const QString &text);
};

#endif
