#ifndef PROJECTTREEDOCK_H
#define PROJECTTREEDOCK_H

#include "zornaappExport.h"

#include "dataActions.h"
#include "qtParamAction.h"

#include <QDockWidget>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class DisplayOrgTab;
class Project;
class ProjectTree;
class ProjectTreeContextMenus;
class ProjectTreeItem;
class QAction;
class QItemSelectionModel;
class QToolButton;
class QtBusyProgressBar;

// "Projeto": the project tree, its context menu and the actions on the selected data items.
class ZORNAAPP_EXPORT ProjectTreeDock : public QDockWidget
{
    Q_OBJECT

public:
    ProjectTreeDock(DisplayOrgTab *displayTab, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setProject(Project *project);
    Project *project() const;
    void setBusyProgressBar(QtBusyProgressBar *bar);
    DataActions *dataActions() const;
    ProjectTreeContextMenus *contextMenus() const;
    ProjectTree *tree() const;
    QItemSelectionModel *selectionModel() const;
    // The form's action of that object name; null for any other name.
    QAction *formAction(const QString &objectName) const;
    QList<QAction *> formActions() const;
    // The action data of a parameter action: [display kind,] kind mask, ids.
    QtActionData getActionData(QtParamActionBase *action);
    QList<ProjectTreeItem *> selectedItems() const;
    QString treeState() const;
    // Restores with database event processing off; false when the text no longer fits.
    bool restoreTreeState(const QString &state);

public slots:
    void showContextMenu(const QPoint &pos);
    // Triggers the context menu's entry of that code for the selection when it is enabled there.
    bool triggerSelectionAction(int code);
    void execDefaultAction(const QModelIndex &index);

private:
    void createFormActions();
    void setupContextMenuActions();

    ProjectTree *m_tree;
    DisplayOrgTab *m_displayTab;
    DataActions *m_dataActions;
    ProjectTreeContextMenus *m_contextMenus = nullptr;
    QPointer<Project> m_project;
    QHash<QString, QAction *> m_formActions;
    QList<QAction *> m_formActionOrder;
};

#endif
