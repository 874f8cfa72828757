#ifndef SAVEDVIEWSMANAGER_H
#define SAVEDVIEWSMANAGER_H

#include "zornaappExport.h"

#include "savedViewsData.h"

#include <functional>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class DisplayOrgManager;
class DisplayOrgPage;
class PdmBaseObject;
class Project;

// The saved views of the open project (page layouts with thumbnails and groups, kept as
// attributes of the model's root) and the project display state file "projectState.dat".
class ZORNAAPP_EXPORT SavedViewsManager : public QObject
{
    Q_OBJECT

public:
    using WindowStateReader = std::function<QVariantMap()>;
    // False when the geometry or the tree's state could not be restored.
    using WindowStateWriter = std::function<bool(const QVariantMap &)>;

    SavedViewsManager(DisplayOrgManager *organiser, bool stateEnabled, bool clearState, QWidget *mainWindow);

    void setWindowState(const WindowStateReader &reader, const WindowStateWriter &writer);
    bool setProject(Project *project, QString &errorMessage);
    bool restoreProjectState(QString &errorMessage);
    bool stateEnabled() const;
    bool clearState() const;
    // Empty without a project.
    QString stateFile() const;
    // What saveProjectState does, without the message box; true when nothing had to be written.
    bool writeProjectState(QString *errorMessage);

    const QMap<QString, SavedViewsData> &savedViews() const;
    const QStringList &groupList() const;
    // Only for registered names.
    SavedViewsData &savedViewData(const QString &name);
    QPixmap savedViewImage(const SavedViewsData &data) const;
    DisplayOrgPage *openPage(const QString &name) const;
    QString thumbnailFolder() const;
    // The stored indexes that did not load; written back with the index list.
    QStringList unloadedIndexes() const;

    bool restoreSavedView(const QString &name, QString &errorMessage);
    void refreshSavedView(const QString &name);
    void removeSavedView(const QString &name);
    void copySavedView(const QString &name);
    void clearSavedViewGroup(const QString &name);
    bool saveNewView(SavedViewsData data, DisplayOrgPage *page, QString &errorMessage);
    bool copyView(const QString &sourceName, SavedViewsData &data, QString &errorMessage);
    void changeSavedViewData(const QString &oldName, SavedViewsData data);
    void applyGroupChanges(const QStringList &added, const QStringList &removed);

    // The thumbnail file that follows the given one ("state7_2.png" after "state7_1.png").
    static QString nextThumbnailName(const QString &folder, int index, const QString &currentFile);

signals:
    void newSavedViewAdded(const QString &viewName, const SavedViewsData &data);
    void updateSavedView(const QString &viewName);
    void savedViewDataChanged(const QString &oldViewName, const QString &oldViewGroup, const SavedViewsData &data);
    void savedViewRemoved(const QString &oldViewName, const QString &oldViewGroup);
    void savedViewChanged(const QString &viewName);
    void savedViewUpdated(const QString &viewName);
    void savedGroupRemoved(const QString &groupName);
    void savedGroupAdded(const QString &groupName);

public slots:
    void savePageRequested(DisplayOrgPage *page);
    void saveProjectState();

private slots:
    void removeSavedDisplayView(const QString &name);
    void updateSavedPageManager(const QString &oldName, const QString &newName, DisplayOrgPage *page);
    void displayDataChanged(const QString &displayName);

private:
    bool loadSavedViews(QString &errorMessage);
    bool loadSavedViewControl(int index, QString &errorMessage);
    QString loadSavedViewState(SavedViewsData &data) const;
    // The layout read from the project when it is not in memory yet; false with the message.
    bool ensureState(SavedViewsData &data, QString &errorMessage) const;
    void updateViewFromPage(DisplayOrgPage *page);
    void storeNewView(const SavedViewsData &data);
    void storeIndexList();
    void storeGroupList();
    void storeUpdatedView(const SavedViewsData &data);
    bool storeControl(const SavedViewsData &data);
    void storeState(const SavedViewsData &data);
    bool restoreMainWindowState(const QVariantMap &state, QString &errorMessage);
    void renameOpenPage(const QString &oldName, const QString &newName);
    int nextIndex() const;
    // Writes the picture and registers it; the tag, empty with a message on failure.
    QString writeThumbnail(const QPixmap &pixmap, const QString &path, QString &errorMessage,
                           bool &written) const;
    QSharedPointer<PdmBaseObject> viewGroup(const QString &prefix, int index, QString *loadError = nullptr) const;
    QString projectFolder() const;

    QPointer<Project> m_project;
    DisplayOrgManager *m_organiser;
    QMap<QString, SavedViewsData> m_savedViews;
    QStringList m_groupList;
    QMap<QString, QPointer<DisplayOrgPage>> m_openPages;
    QWidget *m_mainWindow;
    bool m_stateEnabled;
    bool m_clearState;
    QStringList m_unloadedIndexes;
    WindowStateReader m_readWindow;
    WindowStateWriter m_writeWindow;
};

#endif
