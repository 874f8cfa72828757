// The project tree's actions on basin models.
#include "dataActions.h"

#include "bmiCommands.h"
#include "bmiModel.h"
#include "bmiRun.h"
#include "bmiSession.h"
#include "callStack.h"
#include "dataActionDialogs.h"
#include "lithologyManager.h"
#include "luaBusyProgress.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTreeItemType.h"

#include <QPointer>

#include <memory>

namespace {

// During a run the model actions wait for its end (a timer could reach them meanwhile): the
// slot is called again afterwards.
template <class Slot>
bool deferDuringRun(DataActions *actions, Slot slot, const QtActionData &data)
{
    if (!bmiRunInProgress())
        return false;
    QPointer<DataActions> guard(actions);
    bmiAfterRun([guard, slot, data] {
        if (guard)
            (guard.data()->*slot)(data, false);
    });
    return true;
}

// The name of a new model; false when cancelled or left empty.
bool askModelName(QString *name)
{
    return DataActionDialogs::instance()->getText(DataActions::tr("Novo modelo"), DataActions::tr("Nome do modelo"),
                                                  QStringList(), name)
           && !name->isEmpty();
}

} // namespace

void DataActions::createModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::createModelTriggered, data))
        return;
    QString name;
    if (!askModelName(&name))
        return;
    QString error;
    const PdmSharedProject project = m_project->pdmProject();
    const QList<PdmSharedCurveGroup> tables =
        bmiCreateModelGroups(project, m_project->dataManager(), m_project->lithologyManager(), name, error);
    if (!tables.isEmpty())
        PdmuUndoManager::instance()->pushCommand(new BmiCommandAddDelModel(
            false, m_project->dataManager(), m_project->lithologyManager(), project, name, tables));
    if (!error.isEmpty())
        DataActionDialogs::instance()->warning(tr("Aviso:"), error);
}

void DataActions::createMultiModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createMultiModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::createMultiModelTriggered, data))
        return;
    QString name;
    if (!askModelName(&name))
        return;
    QString error;
    const PdmSharedProject project = m_project->pdmProject();
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(project, m_project->dataManager(), name, error);
    if (!tables.isEmpty())
        PdmuUndoManager::instance()->pushCommand(
            new BmiCommandAddDelMultiModel(false, m_project->dataManager(), project, name, tables));
    if (!error.isEmpty())
        DataActionDialogs::instance()->warning(tr("Aviso:"), error);
}

void DataActions::executeModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::executeModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::executeModelTriggered, data))
        return;
    if (maskOf(data) != dataItemTypeBit(ModelItemType)) {
        DataActionDialogs::instance()->warning(
            tr("Aviso:"), tr("Por favor selecione na árvore de projeto\no(s) modelo(s) a ser(em) executado(s)."));
        return;
    }
    QStringList names;
    for (const auto &model : objectsOf<BmiMain::SessionModelGroups>(data))
        names.append(model->modelName());
    LuaBusyProgress progress(m_progressBar);
    for (const QString &name : names)
        runBasinModel(m_project->pdmProject(), m_project->dataManager(), m_project->lithologyManager(), name, nullptr,
                      &progress);
}

void DataActions::executeAllModelsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::executeAllModelsTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::executeAllModelsTriggered, data))
        return;
    if (data.parameters.isEmpty()) {
        DataActionDialogs::instance()->warning(tr("Aviso:"), tr("Execução inválida."));
        return;
    }
    LuaBusyProgress progress(m_progressBar);
    for (const QString &name : bmiModelNames(m_project->pdmProject()))
        runBasinModel(m_project->pdmProject(), m_project->dataManager(), m_project->lithologyManager(), name, nullptr,
                      &progress);
}

void DataActions::associateModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::associateModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::associateModelTriggered, data))
        return;
    const PdmSharedProject project = m_project->pdmProject();
    QStringList texts{tr("-- Nenhum --")};
    QList<PdmId> ids{PdmId()};
    for (const PdmWellHandle &handle : project->wells()) {
        if (const PdmSharedWell well = handle.data()) {
            texts.append(well->name());
            ids.append(well->id());
        }
    }
    int chosen = -1;
    if (!DataActionDialogs::instance()->chooseItem(tr("Poço associado"), tr("Selecionar o poço"), texts,
                                                   texts.size() > 1 ? 1 : 0, &chosen))
        return;
    // The first entry of that text (two wells may share a name).
    const PdmId wellId = ids.value(int(texts.indexOf(texts.value(chosen))));
    auto parent = std::make_unique<PdmuUndoCommand>(tr("Associação de modelo global a modelo(s) de poço"));
    for (const auto &model : objectsOf<BmiMain::SessionModelGroups>(data)) {
        const PdmSharedWell current = bmiModelWell(project, model->modelName());
        const PdmId currentId = current ? current->id() : PdmId();
        if (currentId != wellId)
            new BmiCommandAssociateWellModel(project, model->modelName(), currentId, wellId, parent.get());
    }
    if (parent->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(parent.release());
}

void DataActions::synchronizeModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::synchronizeModelTriggered");
    notAvailable(tr("Sincronizar"), data);
}

void DataActions::selectMultiModelsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::selectMultiModelsTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::selectMultiModelsTriggered, data))
        return;
    const QList<QSharedPointer<BmiMulti1D::SessionModelGroups>> multis = objectsOf<BmiMulti1D::SessionModelGroups>(data);
    if (multis.isEmpty())
        return;
    const PdmSharedProject project = m_project->pdmProject();
    const QString multi = multis.first()->modelName();
    const QStringList names = bmiModelNames(project);
    const QStringList members = bmiModelNamesOf(project, multi);
    QList<bool> checked;
    for (const QString &name : names)
        checked.append(members.contains(name));
    const QList<bool> shown = checked;
    if (!DataActionDialogs::instance()->checkItems(tr("Selecionar os modelos"), names, &checked) || checked == shown)
        return;
    QStringList chosen;
    for (int i = 0; i < names.size(); ++i) {
        if (checked.value(i))
            chosen.append(names.at(i));
    }
    auto *parent = new PdmuUndoCommand(tr("Seleção dos modelos do modelo Multi-1D"));
    new BmiCommandSelectMultiModels(project, multi, chosen, parent);
    PdmuUndoManager::instance()->pushCommand(parent);
}

bool DataActions::removeModel(const PdmId &id, const std::function<bool(const QString &)> &ask,
                              const std::function<void(const QString &)> &addName, PdmuUndoCommand *removal)
{
    CALL_STACK_SCOPE("DataActions::removeModel");
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedProject project = m_project->pdmProject();
    const QString question = tr("Deseja realmente remover o modelo '%1'?\nTodos os dados pertencentes ao modelo também serão "
                                "removidos.");
    if (const auto model = dm->typedObject<BmiMain::SessionModelGroups>(id)) {
        const QString name = model->modelName();
        // Checked first: a removal that cannot unregister the model would leave its tables out.
        if (!bmiModelNames(project).contains(name) || !bmiModelAttributeGroup(project, name) || !ask(question.arg(name)))
            return true;
        QList<PdmSharedCurveGroup> tables;
        for (const PdmId table : bmiModelGroupMap(project, name))
            tables.append(project->curveGroup(table));
        new BmiCommandAddDelModel(true, dm, m_project->lithologyManager(), project, name, tables, removal);
        addName(project->name() + QStringLiteral("::") + name);
        return true;
    }
    if (const auto multi = dm->typedObject<BmiMulti1D::SessionModelGroups>(id)) {
        const QString name = multi->modelName();
        if (!bmiMultiModelNames(project).contains(name) || !bmiMultiModelAttributeGroup(project, name)
            || !ask(question.arg(name)))
            return true;
        new BmiCommandAddDelMultiModel(true, dm, project, name, bmiMultiModelGroups(project, name), removal);
        addName(project->name() + QStringLiteral("::") + name);
        return true;
    }
    return false;
}
