#ifndef PROJECTTREEDOCK_H
#define PROJECTTREEDOCK_H

#include "zornaappExport.h"

#include "qtParamAction.h"

#include <QDockWidget>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class QAction;
class QItemSelectionModel;
class PdmProject;
class PdmWell;
class QTreeWidget;
class QTreeWidgetItem;
class QtBusyProgressBar;
class DataActions;
class Project;
class ProjectTreeDock;

// Performs the data operations that the project tree and the displays request through their
// parametrised actions.
class ZORNAAPP_EXPORT DataActions : public QObject
{
    Q_OBJECT

public:
    explicit DataActions(ProjectTreeDock *dock);

    // The cached parametrised action over source for that owner; made on the first request.
    QtParamActionBase *paramAction(QAction *source, ProjectTreeDock *owner, const char *slot);
    QAction *globalDataExecSimulationAct() const;

public slots:
    void executeModelTriggered(const QtActionData &data, bool checked);

private:
    QAction *m_execSimulationAct;
    QHash<QPair<QAction *, QString>, QtParamActionBase *> m_paramActions;
};

// The project as a tree: for now its name and its wells, following the model's signals (a
// script, an undo or a redo shows at once).
class ZORNAAPP_EXPORT ProjectTreeDock : public QDockWidget
{
    Q_OBJECT

public:
    ProjectTreeDock(QWidget *displayTab, QWidget *parent = nullptr);

    void setProject(Project *project);
    Project *project() const;
    void setBusyProgressBar(QtBusyProgressBar *bar);
    DataActions *dataActions() const;
    QItemSelectionModel *selectionModel() const;
    QTreeWidget *treeWidget() const;
    // The selection as action data: the selected items' texts; no source without a project.
    QtActionData getActionData(QtParamActionBase *action);
    QString treeState() const;
    bool restoreTreeState(const QString &state);

private slots:
    void refreshName();
    void refreshWells();

private:
    void disconnectWells();

    QTreeWidget *m_tree;
    DataActions *m_dataActions;
    QPointer<Project> m_project;
    QPointer<PdmProject> m_pdmProject; // not owned: the tree never keeps a closed project alive
    QTreeWidgetItem *m_root = nullptr;
    QTreeWidgetItem *m_wellsFolder = nullptr;
    QList<QPointer<PdmWell>> m_connectedWells;
    QtBusyProgressBar *m_busy = nullptr;
};

#endif
