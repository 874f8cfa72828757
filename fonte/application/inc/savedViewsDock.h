#ifndef SAVEDVIEWSDOCK_H
#define SAVEDVIEWSDOCK_H

#include "zornaappExport.h"

#include "savedViewsData.h"

#include <QDockWidget>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QSet>

#include "ui_savedViewsDock.h"

class Project;
class QMenu;
class QStandardItem;
class QStandardItemModel;
class SavedViewsManager;

// Lists the saved views of the open project by group, shows the selected one's properties and
// opens, updates, removes, copies and edits views and groups through the manager.
class ZORNAAPP_EXPORT SavedViewsDock : public QDockWidget, public Ui::SavedViewsDock
{
    Q_OBJECT

public:
    SavedViewsDock(SavedViewsManager *manager, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SavedViewsDock() override;

    void setProject(Project *project);
    QStandardItemModel *model() const;
    // "Sem grupo": the views without a group in the filter.
    static QString defaultGroupLabel();
    QSet<QString> visibleGroups() const;
    // The properties HTML of a view, every value escaped and each placeholder replaced once.
    QString propertiesHtml(const SavedViewsData &data) const;
    static QString savedViewName(const QStandardItem *item);

private slots:
    void selectedViewChanged(const QModelIndex &current, const QModelIndex &previous);
    void showContextMenu(const QPoint &pos);
    void restoreSavedView(const QModelIndex &index);
    void updateSelectedView(const QString &fileName);
    void savedViewChanged(const QString &displayName);
    void restoreSavedName(const QString &displayName);
    void restoreSavedView();
    void updateSavedView();
    void removeSavedView();
    void editSavedViewProperties();
    void copySavedView();
    void filterVisibleViews();
    void editGroups();
    void viewAdded(const QString &viewName, const SavedViewsData &data);
    void viewChanged(const QString &oldViewName, const QString &oldViewGroup, const SavedViewsData &data);
    void viewRemoved(const QString &name, const QString &group);
    void groupAdded(const QString &groupName);
    void groupRemoved(const QString &groupName);

private:
    void updateActions();
    void fillTree();
    void showProperties(const QString &name);
    QStandardItem *currentItem() const;
    // Empty when no view item is current.
    QString currentViewName() const;
    QStandardItem *makeItem(const QString &text, bool group) const;
    // The item that holds a view of the group: the top level for none, null when the group has no item.
    QStandardItem *parentFor(const QString &group) const;

    QPointer<Project> m_project;
    SavedViewsManager *m_manager;
    QMap<QString, QStandardItem *> m_groupItems;
    QString m_propertiesTemplate;
    QMenu *m_viewMenu;
    QMenu *m_groupMenu;
    QSet<QString> m_visibleGroups;
    QStandardItemModel *m_model = nullptr;
};

#endif
