#ifndef SAVEDVIEWSMANAGER_H
#define SAVEDVIEWSMANAGER_H

#include "displayorgExport.h"

#include <functional>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class DisplayOrgManager;

// Keeps the project's display state (pages and the window's layout) in "projectState.dat" of
// the project's folder between sessions.
class DISPLAYORG_EXPORT SavedViewsManager : public QObject
{
    Q_OBJECT

public:
    using WindowStateReader = std::function<QVariantMap()>;
    using WindowStateWriter = std::function<void(const QVariantMap &)>;

    SavedViewsManager(DisplayOrgManager *manager, bool loadSavedState, bool clearSavedState,
                      QObject *parent = nullptr);

    // The window whose layout goes into the state and comes back from it.
    void setWindowState(const WindowStateReader &reader, const WindowStateWriter &writer);
    // project: null when none; stateFolder: where the project keeps its state file.
    bool setProject(QObject *project, const QString &stateFolder, QString &error);
    bool setProject(QObject *project, QString &error);
    // False without a text when loading of saved state is off or there is nothing to restore.
    bool restoreProjectState(QString &error);
    bool loadSavedState() const;
    bool clearSavedState() const;
    QString stateFile() const;

public slots:
    void saveProjectState();

private:
    DisplayOrgManager *m_manager;
    QPointer<QObject> m_project;
    QString m_stateFolder;
    bool m_loadSavedState;
    bool m_clearSavedState;
    WindowStateReader m_readWindow;
    WindowStateWriter m_writeWindow;
};

#endif
