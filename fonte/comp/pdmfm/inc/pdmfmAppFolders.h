#ifndef PDMFMAPPFOLDERS_H
#define PDMFMAPPFOLDERS_H

#include "pdmfmExport.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The application folders (program, configuration, user, help, the dialogs' start folders and
// the library folders, from the user settings with "$HOME", "$USER", "$APPCONFIG" and "$APP"
// expanded) and the registry of the kinds of files a project keeps, each with its sub-folder
// and default location. Created once at start-up.
class PDMFM_EXPORT PdmfmAppFolders
{
    Q_DECLARE_TR_FUNCTIONS(PdmfmAppFolders)

public:
    enum Location { ProjectLocation = 1, UserLocation = 2, SystemLocation = 4, LinkedLocation = 8 };

    // An empty applicationDir means the executable's folder (less a trailing "/debug" or "/release").
    explicit PdmfmAppFolders(const QString &applicationDir = QString());
    ~PdmfmAppFolders();

    // Location: ProjectLocation, UserLocation or LinkedLocation; a non-empty settingsKey whose
    // setting reads "project", "user" or "linked" (any case) overrides it.
    void registerFileType(const QString &name, const QString &description, const QString &subFolder,
                          const QString &settingsKey, int defaultLocation, const QString &iconResourcePath,
                          const QIcon &icon = QIcon());
    QString fileTypeDescription(const QString &type) const;
    QIcon fileTypeIcon(const QString &type) const;
    QString fileTypeSubFolder(const QString &type) const;
    // A type never registered reads as "Unknown" ("Outros", in the project).
    int fileTypeLocation(const QString &type) const;

    bool findConfigDir(const QString &folderName, QString &message);
    // Finds or creates the user folder and, in it, subFolders and the folders of the kinds that
    // have a settings key; the kinds' folders become the project sub-folders.
    bool setupUserDir(const QSet<QString> &subFolders, QString &message);
    void registerPaths(const QStringList &keys);
    void registerFiles(const QStringList &keys);

    QString path(const QString &key) const;
    QString file(const QString &key) const;
    QString libraryPath(const QString &name) const;
    QString helpDir() const;
    QString configDir() const;
    QString applicationDir() const;
    QString userDir() const;
    QString locationDir(const QString &type, int location, const QString &baseFolder, bool create) const;
    // The recorded project sub-folders, sorted.
    QStringList subFolders() const;
    bool createSubfolders(const QString &folder, QString &error) const;
    bool removeSubfolders(const QString &folder, QString &error) const;

    // "$HOME", "$USER", "$APPCONFIG" and "$APP" replaced, the path cleaned.
    QString expand(const QString &text) const;

    // The registered kinds in registration order (read directly by the file dialogs).
    QStringList fileTypes;

private:
    struct FileType
    {
        QString description;
        QString subFolder;
        QString settingsKey;
        int location = ProjectLocation;
        QString iconPath;
        QIcon icon;
    };
    QString userDirSetting() const;

    QString m_applicationDir;
    QString m_configDir;
    QString m_userDir;
    QString m_helpDir;
    QHash<QString, FileType> m_types;
    QHash<QString, QString> m_paths;
    QHash<QString, QString> m_files;
    QSet<QString> m_subFolders;
};

// Adds one more cause to a message on a line of its own (a message of several failures, such as a
// clean-up's after the failure it cleans up).
PDMFM_EXPORT void pdmfmAppendLine(QString &message, const QString &sentence);

#endif
