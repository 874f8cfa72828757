#include "projectTreeDock.h"

#include "callStack.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "project.h"

#include <QAction>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeWidget>

DataActions::DataActions(ProjectTreeDock *dock) : QObject(dock)
{
    CALL_STACK_SCOPE("DataActions::DataActions");
    m_execSimulationAct = new QAction(tr("Executar modelagem..."), this);
    m_execSimulationAct->setObjectName(QStringLiteral("globalDataExecSimulationAct"));
    m_execSimulationAct->setToolTip(tr("Executar a simulação do modelo de bacia selecionado"));
}

QtParamActionBase *DataActions::paramAction(QAction *source, ProjectTreeDock *owner, const char *slot)
{
    CALL_STACK_SCOPE("DataActions::paramAction");
    const QPair<QAction *, QString> key(source, QStringLiteral("ProjectTreeDock"));
    QtParamActionBase *action = m_paramActions.value(key);
    if (!action) {
        action = new QtParamAction<ProjectTreeDock>(source, owner, this);
        m_paramActions.insert(key, action);
        connect(action, SIGNAL(triggered(QtActionData, bool)), this, slot);
    }
    return action;
}

QAction *DataActions::globalDataExecSimulationAct() const
{
    CALL_STACK_SCOPE("DataActions::globalDataExecSimulationAct");
    return m_execSimulationAct;
}

void DataActions::executeModelTriggered(const QtActionData &, bool)
{
    CALL_STACK_SCOPE("DataActions::executeModelTriggered");
    QMessageBox::information(nullptr, tr("Executar modelagem"),
                             tr("A modelagem de bacias ainda não está disponível."));
}

ProjectTreeDock::ProjectTreeDock(QWidget *, QWidget *parent) : QDockWidget(tr("Projeto"), parent)
{
    CALL_STACK_SCOPE("ProjectTreeDock::ProjectTreeDock");
    setObjectName(QStringLiteral("projectTreeDock"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("projectTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWidget(m_tree);
    m_dataActions = new DataActions(this);
}

void ProjectTreeDock::setProject(Project *project)
{
    CALL_STACK_SCOPE("ProjectTreeDock::setProject");
    if (m_pdmProject)
        disconnect(m_pdmProject.data(), nullptr, this, nullptr);
    disconnectWells();
    m_project = project;
    m_pdmProject = project ? project->pdmProject().data() : nullptr;
    m_tree->clear();
    m_root = nullptr;
    m_wellsFolder = nullptr;
    if (!project)
        return;
    m_root = new QTreeWidgetItem(m_tree, QStringList(project->name()));
    m_wellsFolder = new QTreeWidgetItem(m_root);
    m_root->setExpanded(true);
    QTreeWidgetItem *note = new QTreeWidgetItem(m_root, QStringList(tr("(demais dados: árvore do projeto ainda não disponível)")));
    note->setDisabled(true);
    if (m_pdmProject) {
        // Scripts, undo and redo change the model through these signals: the tree follows at once.
        connect(m_pdmProject.data(), &PdmProject::wellAdded, this, &ProjectTreeDock::refreshWells);
        connect(m_pdmProject.data(), &PdmProject::wellRemoved, this, &ProjectTreeDock::refreshWells);
        connect(m_pdmProject.data(), &PdmBaseObject::objectChanged, this, &ProjectTreeDock::refreshName);
    }
    refreshWells();
}

void ProjectTreeDock::refreshName()
{
    CALL_STACK_SCOPE("ProjectTreeDock::refreshName");
    if (m_root && m_project)
        m_root->setText(0, m_project->name());
}

void ProjectTreeDock::disconnectWells()
{
    CALL_STACK_SCOPE("ProjectTreeDock::disconnectWells");
    for (const QPointer<PdmWell> &well : std::as_const(m_connectedWells)) {
        if (well)
            disconnect(well.data(), nullptr, this, nullptr);
    }
    m_connectedWells.clear();
}

void ProjectTreeDock::refreshWells()
{
    CALL_STACK_SCOPE("ProjectTreeDock::refreshWells");
    if (!m_wellsFolder)
        return;
    disconnectWells();
    const bool wasExpanded = m_wellsFolder->isExpanded();
    qDeleteAll(m_wellsFolder->takeChildren());
    const QList<PdmWellHandle> wellHandles = m_pdmProject ? m_pdmProject->wells() : QList<PdmWellHandle>();
    m_wellsFolder->setText(0, tr("Poços (%1)").arg(wellHandles.size()));
    for (const auto &handle : wellHandles) {
        const PdmSharedWell well = handle.data();
        if (!well)
            continue;
        new QTreeWidgetItem(m_wellsFolder, QStringList(well->name()));
        connect(well.data(), &PdmWell::nameChanged, this, &ProjectTreeDock::refreshWells);
        m_connectedWells.append(QPointer<PdmWell>(well.data()));
    }
    m_wellsFolder->setExpanded(wasExpanded);
}

Project *ProjectTreeDock::project() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::project");
    return m_project;
}

void ProjectTreeDock::setBusyProgressBar(QtBusyProgressBar *bar)
{
    CALL_STACK_SCOPE("ProjectTreeDock::setBusyProgressBar");
    m_busy = bar;
}

DataActions *ProjectTreeDock::dataActions() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::dataActions");
    return m_dataActions;
}

QItemSelectionModel *ProjectTreeDock::selectionModel() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::selectionModel");
    return m_tree->selectionModel();
}

QTreeWidget *ProjectTreeDock::treeWidget() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::treeWidget");
    return m_tree;
}

QtActionData ProjectTreeDock::getActionData(QtParamActionBase *)
{
    CALL_STACK_SCOPE("ProjectTreeDock::getActionData");
    QtActionData data;
    if (!m_project)
        return data;
    data.source = this;
    for (QTreeWidgetItem *item : m_tree->selectedItems())
        data.parameters.append(item->text(0));
    return data;
}

QString ProjectTreeDock::treeState() const
{
    CALL_STACK_SCOPE("ProjectTreeDock::treeState");
    return QString();
}

bool ProjectTreeDock::restoreTreeState(const QString &)
{
    CALL_STACK_SCOPE("ProjectTreeDock::restoreTreeState");
    return true;
}
