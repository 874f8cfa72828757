#ifndef PDMFMFILEMANAGER_H
#define PDMFMFILEMANAGER_H

#include "pdmfmExport.h"

#include "pdm.h"
#include "pdmGeoDataList.h"
#include "pdmfmFileEntry.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class PdmDataManager;
class PdmfmAppFolders;

// The registry of the files that belong to a project: each has a tag ("ft0001", never reused),
// a kind, a location (project folder, user folder, system folder or linked anywhere) and a path
// relative to that location's folder (a linked file keeps its full path). The registry is the
// project curve group "FileManagerData" (curves "Tag", "Path", "Type", "Loc"), saved and loaded
// with the project; its rows are changed directly, not through undo commands.
//
// Files copied into the project folder since the last save are deleted again when the project
// is closed without saving; files removed from the registry are deleted only at the next save.
// Nothing outside the project folder is ever deleted: a registry row whose path leaves its
// location's folder ("../x", an absolute path) is refused at load.
//
// Paths are compared as the file system does: cleaned, canonical where the file exists,
// case-sensitive, folder names whole.
class PDMFM_EXPORT PdmfmFileManager : public PdmFileRegistry
{
    Q_DECLARE_TR_FUNCTIONS(PdmfmFileManager)

public:
    struct FileData
    {
        QString type;
        int location = 0;
        QString path;
    };

    // Shows the warning of failed deletions (identifier, title, text); the application installs
    // a message box. Without one the text is only kept (lastDeleteMessage).
    typedef std::function<void(const QString &, const QString &, const QString &)> WarningSink;
    static void setWarningSink(const WarningSink &sink);

    PdmfmFileManager(const PdmSharedProject &project, PdmDataManager *dataManager, PdmfmAppFolders *appFolders);
    // Deletes the copies made since the last save (the project is closed without saving).
    ~PdmfmFileManager() override;

    PdmSharedProject project() const;
    PdmDataManager *dataManager() const;
    PdmSharedCurveGroup registryGroup() const;

    // Takes the folder as the project folder; a new project gets a new registry with the
    // default well templates, an opened one reads "FileManagerData" (creating it when absent).
    bool setupComponent(bool newProject, const QString &dbDir, QString &message);

    // Records a file as it is, without any check; the tag of the new entry.
    QString addFile(const QString &type, int location, const QString &relativePath);
    // Locations: bit set (0 any); types: empty means every kind. Tags in tag order.
    QStringList files(int locations, const QStringList &types) const;
    QStringList missingFiles() const;
    // False for an unknown tag.
    bool fileData(const QString &tag, FileData &data) const;
    const PdmfmFileEntry *entry(const QString &tag) const;
    QString locationFolder(int location) const;

    QString filePath(const QString &tag) const override;
    // copiedIn: the file was copied into the project folder for this registration, so that it
    // goes again when the project is closed without saving.
    QString registerFile(const QString &path, const QString &fileType, QString *error,
                         bool copiedIn = false) override;
    // A project-folder file copied in since the last save goes at once with deleteNow; any other
    // goes at the next save. Files elsewhere are never deleted.
    bool removeFile(const QString &tag, bool deleteNow) override;
    // True when the entry now points at the new path ("Path" and "Loc" written).
    bool relocateFile(const QString &tag, const QString &newPath, QString &error);
    // The entry's location only ("Loc" is written by relocateFile).
    bool setFileLocation(const QString &tag, int location);

    // The stored path of a full path and its location: project folder, user folder, system
    // folder, else linked (the full path).
    QString splitPath(const QString &path, int &location) const;
    bool isRegistered(int location, const QString &storedPath) const;
    // Where a copy of the source goes in the kind's folder of the location (created when missing).
    QString destinationPath(const QString &source, const QString &kind, int location, const QString &projectFolder,
                            QString &message) const;
    // mode 0: refuse an existing name, 1: keep it, other: the first free "name_NN.suffix".
    static QString uniqueFileName(const QString &path, int mode, QString &message);
    // Deletes files of the project folder (relative paths count from it); a path outside it is
    // refused and reported like a failed deletion.
    bool deleteFiles(const QStringList &paths, QString &message) const;

    // Copies pairs through the background copy (one job per pair); the destinations copied.
    QStringList copyFiles(const QStringList &sources, const QStringList &destinations, bool &cancelled,
                          QString &message, bool stopOnError, int conflictPolicy);
    // Copies a file into the kind's folder of the location and registers the copy; the tag,
    // empty on failure (no copy and no row left behind).
    QString importFile(const QString &source, int location, const QString &kind, int mode, bool &cancelled,
                       QString &message);
    // Copies the files into the project folder and moves their entries there; on failure the
    // entries stay as they were and created lists the files made so far.
    bool copyToProject(const QStringList &tags, QStringList &created, bool &cancelled, QString &error);

    // Save under a new folder, step one: copies the project files (and the linked and user
    // files when asked) into the new folder and points the moved entries there; saved keeps
    // the entries as they were for undoSaveAs. On failure no entry has changed and created
    // lists what was written.
    bool copyForSaveAs(const QString &newDir, bool includeLinked, bool includeUser, QStringList &created,
                       QList<PdmfmFileEntry> &saved, bool &folderCreated, bool &cancelled, QString &message);
    // Puts the entries of a failed save under a new folder back, and removes the folders that
    // save made inside a folder that was there before, once the caller removed its files.
    void undoSaveAs(const QList<PdmfmFileEntry> &saved);
    // After a successful save: deletes the files removed since the last save (after a save
    // under a new folder, what the old folder gained since its last save, so that it stays as
    // it was saved) and, with savedAs, takes the new folder as the project folder.
    void commitSave(bool savedAs, const QString &newDir);

    // The three lists of the deferred deletes (project-relative paths).
    QStringList copiedSinceSave() const;
    QStringList addedSinceSave() const;
    QStringList removedSinceSave() const;
    // The deletion failures of the last save or close; empty when none.
    QString lastDeleteMessage() const;

    // The path cleaned and made absolute, resolved through links where it exists.
    static QString canonicalPath(const QString &path);
    // Whether path lies inside folder (whole folder names, case-sensitive).
    static bool isInsideFolder(const QString &path, const QString &folder);
    // The path relative to folder when inside it, else an empty text.
    static QString relativeToFolder(const QString &path, const QString &folder);

    // Read directly by the dialogs of the project files.
    PdmfmAppFolders *appFolders;
    QString projectDir;

private:
    bool createRegistryGroup(QString &message);
    bool loadRegistryGroup(QString &message);
    bool takeCurves(QString &message);
    void registerDefaultWellTemplates();
    QString newTag();
    QString appendEntry(const QString &kind, int location, const QString &storedPath);
    void writeEntry(const PdmfmFileEntry &entry);
    void releaseEntries();
    QString fullPath(const PdmfmFileEntry &entry) const;
    QString findTag(const QString &canonical, const QString &except) const;
    void reportDeleteFailures(const QString &message);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    PdmSharedTextCurve m_tagCurve;
    PdmSharedTextCurve m_pathCurve;
    PdmSharedTextCurve m_typeCurve;
    PdmSharedNumericCurve m_locCurve;
    QMap<QString, PdmfmFileEntry> m_entries;
    QStringList m_copiedSinceSave;
    QStringList m_addedSinceSave;
    QStringList m_removedSinceSave;
    QString m_lastDeleteMessage;
    // The folders under the target of a save as that were there before it (target empty: none).
    QString m_saveAsTarget;
    QSet<QString> m_saveAsFoldersBefore;
    int m_lastTag = 0;
};

#endif
