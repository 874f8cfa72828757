#ifndef PROJECTMANAGER_H
#define PROJECTMANAGER_H

#include "zornaappExport.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class PdmfmAppFolders;
class Project;
class ProjectDAO;
class QtBusyProgressBar;

// Creates, opens, saves, saves under another name and closes the one open project, and
// announces each step. A project is a project file of Lua text naming a storage type and its
// parameters; the storage object registered for the type does the database work.
class ZORNAAPP_EXPORT ProjectManager : public QObject
{
    Q_OBJECT

public:
    typedef std::function<ProjectDAO *(Project *)> DAOFactory;

    explicit ProjectManager(PdmfmAppFolders *appFolders);
    ~ProjectManager() override;

    void registerDAOFactory(const QString &typeName, const DAOFactory &factory);
    void setProgressBar(QtBusyProgressBar *bar);

    // Both expect that no project is open.
    bool newProject(const QString &projectFile, const QMap<QString, QString> &parameters, QString &message);
    bool openProject(const QString &projectFile, QString &message);
    // The projects this manager opens are only read (an import's source): they take no write
    // lock, so that a window writing them is not refused, and are never saved.
    void setOpenForReading(bool forReading) { m_forReading = forReading; }
    bool saveProject(QString &message);
    bool saveProjectAs(const QString &projectFile, const QMap<QString, QString> &parameters, QString &message);
    void closeProject(bool clearUndo);

    // The file is replaced only once its whole text was written.
    bool createProjectFile(const QString &file, const QMap<QString, QString> &parameters, QString &message);
    bool loadProjectFile(const QString &file, QMap<QString, QString> &parameters, QString &message);
    ProjectDAO *instanceProjectDAO(Project *project, const QString &projectFile,
                                   QMap<QString, QString> &parameters, QString &message);
    bool setupProjectComponents(Project *project, ProjectDAO *dao, bool newProject, QString &message);
    bool removeProjectFile(const QString &file, QString &message);
    bool removeFiles(const QString &folder, const QStringList &files, bool removeFolder, QString &message);
    bool askSaveAsOptions(bool &includeLinked, bool &includeUser, QString &message);

    Project *project() const;
    ProjectDAO *projectDAO() const;
    // True while projectAboutToBeSaved of a save as runs: the open folder is not the target.
    bool isSavingAs() const;
    QString projectFile() const;
    PdmfmAppFolders *appFolders() const;

    // The project file's text for the parameters ("projectBasePath" is never written).
    static QString projectFileText(const QMap<QString, QString> &parameters);
    // Two spellings of one path give one text (symbolic links resolved where the path exists).
    static QString canonicalPath(const QString &path);

signals:
    void projectOpened(Project *prj);
    void projectAboutToBeSaved(Project *prj);
    void projectSaved(Project *prj);
    void projectAboutToBeClosed(Project *prj);
    void projectClosed();
    void projectStateChanged();

private:
    void discard(Project *project, ProjectDAO *dao);

    PdmfmAppFolders *m_appFolders;
    Project *m_project = nullptr;
    ProjectDAO *m_projectDAO = nullptr;
    QString m_projectFile;
    // After an open whose components changed the model: the user's first change, which the
    // model does not tell again.
    QMetaObject::Connection m_firstChangeWatch;
    QtBusyProgressBar *m_progressBar = nullptr;
    bool m_savingAs = false;
    bool m_forReading = false;
    QMap<QString, DAOFactory> m_factories;
};

#endif
