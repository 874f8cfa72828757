#ifndef PROJECT_H
#define PROJECT_H

#include "projectExport.h"

#include "pdm.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

class BmiInstance;
class GeoData;
class LithologyManager;
class PdmDataManager;
class PdmfmAppFolders;
class PdmfmFileManager;
class PdmfmImageManager;
class PdmMarkerManager;
class PdmSyncManager;
class ProjectManager;

// The open project as the application sees it: the model's root, the services that work on
// one project, its identity (kept in the root's origin), its access protection and whether the
// password was given since it was opened.
class PROJECT_EXPORT Project : public QObject
{
    Q_OBJECT

public:
    Project(PdmfmAppFolders *appFolders, ProjectManager *projectManager);
    ~Project() override;

    // Called by the storage once the root was created or loaded: completes the components and
    // gives a new project its global attribute group and origin.
    void setProject(const PdmSharedProject &project);
    PdmSharedProject pdmProject() const;

    ProjectManager *projectManager() const;
    PdmDataManager *dataManager() const;
    PdmfmFileManager *fileManager() const;
    LithologyManager *lithologyManager() const;
    GeoData *geoData() const;
    PdmfmImageManager *imageManager() const;
    PdmMarkerManager *markerManager() const;
    PdmSyncManager *syncManager() const;
    PdmfmAppFolders *appFolders() const;
    BmiInstance *bmiInstance() const;

    QString name() const;
    QString description() const;
    void setGlobalParameters(const QString &name, const QString &description);

    QString creationAuthor() const;
    QDateTime creationDate() const;
    QString changeAuthor() const;
    QDateTime changeDate() const;
    // With alsoChange, the change data too, without marking a clean origin modified.
    void setCreationParameters(const QString &user, const QDateTime &date, bool alsoChange);
    void setChangeParameters(const QString &author, const QDateTime &date);

    PdmSharedAttributeGroup createAttributeGroup();
    // Warns with the findings when the model's identities are not consistent; lines of shown
    // (findings already told) are not told again.
    void validate(bool cleanCopy, const QString &shown = QString());
    // The check before a save: new objects nothing in the project reaches are taken out of the
    // model (no save writes them), then one warning tells the findings and that repair. Returns
    // the findings told, for the check after the save.
    QString validateForSave();
    bool checkOrigin(QString &message);
    bool checkAttributeGroup(QString &message);

    // The stored password digest; empty means no password.
    QByteArray accessibility() const;
    void setAccessibility(const QByteArray &digest);
    bool readOnlyWithoutPassword() const;
    void setReadOnlyWithoutPassword(bool readOnly);
    bool hasPassword() const;
    // True once the password was given for this open project; never stored.
    bool isUnlocked() const;
    void setUnlocked(bool unlocked);

signals:
    void projectStateChanged();

private:
    void createOrigin();

    ProjectManager *m_projectManager;
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    PdmfmFileManager *m_fileManager = nullptr;
    LithologyManager *m_lithologyManager;
    GeoData *m_geoData;
    PdmfmImageManager *m_imageManager;
    PdmMarkerManager *m_markerManager;
    PdmSyncManager *m_syncManager = nullptr;
    PdmfmAppFolders *m_appFolders;
    BmiInstance *m_bmiInstance = nullptr;
    bool m_unlocked = false;
};

// The root attribute holding the password digest.
PROJECT_EXPORT QString accessibilityKey();
// The root attribute allowing read-only opening without the password.
PROJECT_EXPORT QString readOnlyKey();

#endif
