#ifndef PDMFMFILEMANAGER_H
#define PDMFMFILEMANAGER_H

#include "pdmfmExport.h"

#include "pdm.h"
#include "pdmGeoDataList.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

class PdmDataManager;
class PdmfmAppFolders;

// The registry of the files that belong to a project: each has a tag, a kind, a location
// (project folder, user folder, system folder or linked anywhere) and a path relative to that
// location's folder (a linked file keeps its full path). Paths are compared as the file system
// does: cleaned, canonical where the file exists, case-sensitive, folder names whole.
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

    PdmfmFileManager(const PdmSharedProject &project, PdmDataManager *dataManager, PdmfmAppFolders *appFolders);
    ~PdmfmFileManager() override;

    PdmSharedProject project() const;
    PdmDataManager *dataManager() const;
    // The registered files that no longer exist, and those at a location ("linked", "user");
    // none until the registry reads the project's file table.

    // Takes the folder as the project folder; a new project starts with an empty registry.
    bool setupComponent(bool newProject, const QString &dbDir, QString &message);

    // Records a file as it is; the tag of the new entry.
    QString addFile(const QString &type, int location, const QString &relativePath);
    // Locations: bit set (0 any); types: empty means every kind. Tags in tag order.
    QStringList files(int locations, const QStringList &types) const;
    QStringList missingFiles() const;
    // False for an unknown tag.
    bool fileData(const QString &tag, FileData &data) const;
    QString locationFolder(int location) const;

    QString filePath(const QString &tag) const override;
    QString registerFile(const QString &path, const QString &fileType, QString *error,
                         bool copy = false) override;
    bool removeFile(const QString &tag, bool deleteFile) override;
    bool relocateFile(const QString &tag, const QString &newPath, QString &error);
    bool setFileLocation(const QString &tag, int location);
    // Copies the files into their kind's folder of the project folder and moves their entries
    // there; on failure the entries stay as they were and created lists the files made so far.
    bool copyToProject(const QStringList &tags, QStringList &created, bool &cancelled, QString &error);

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
    // Location and relative path of a full path: project folder, user folder, else linked.
    bool locate(const QString &path, int &location, QString &relativePath) const;
    QString fullPath(const FileData &data) const;
    QString findTag(const QString &canonical, const QString &except) const;

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QMap<qint64, FileData> m_files;
    qint64 m_nextTag = 1;
};

#endif
