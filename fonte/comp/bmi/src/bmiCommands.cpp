/*
 * Undoable changes to a project's models: creating, removing and renaming 1-D and Multi-1D models,
 * writing simulation results, choosing the members of a Multi-1D model and tying a model to a
 * well. The commands keep the project, a model name and the states before or after, and look the
 * model up by name whenever a step runs. Some do their first step in the constructor and the
 * others in the first doRedo, so the firstTime flag decides what that call still has to do.
 * Because names are the keys, undo and redo have to follow the order of the stack.
 */
#include "bmiCommands.h"

#include "bmiLithology.h"
#include "bmiModel.h"
#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmProject.h"
#include "pdmWell.h"

#include <QCoreApplication>

// The step is carried out during construction, so the model is already present or gone before the
// command is pushed. The shared pointers in m_tables keep the tables alive while they are out of
// the project.
BmiCommandAddDelModel::BmiCommandAddDelModel(bool remove, PdmDataManager *dataManager,
                                             LithologyManagerBase *lithologyManager,
                                             const PdmSharedProject &project, const QString &modelName,
                                             const QList<PdmSharedCurveGroup> &tables, PdmuUndoCommand *parent,
                                             QObject *widget)
    : PdmuUndoCommand(remove ? QCoreApplication::translate("BmiMain", "Remoção de Modelo no Projeto") : QCoreApplication::translate("BmiMain", "Criação de Modelo no Projeto"),
                      parent, widget),
      m_remove(remove), m_dataManager(dataManager), m_lithologyManager(lithologyManager), m_project(project),
      m_modelName(modelName), m_tables(tables)
{
    CALL_STACK_SCOPE("BmiCommandAddDelModel::BmiCommandAddDelModel");
    if (m_remove)
        removeStep();
    else
        addStep(true);
}

BmiCommandAddDelModel::~BmiCommandAddDelModel() = default;

void BmiCommandAddDelModel::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("BmiCommandAddDelModel::doRedo");
    // The constructor has done this step; running it again on the push would register or remove
    // the model a second time.
    if (firstTime)
        return;
    if (m_remove)
        removeStep();
    else
        addStep(false);
}

// Undoing a creation runs the full removeStep, which records attributes, well and memberships, so
// a later redo through addStep(false) can put them back.
void BmiCommandAddDelModel::undo()
{
    CALL_STACK_SCOPE("BmiCommandAddDelModel::undo");
    if (m_remove)
        addStep(false);
    else
        removeStep();
}

// Finds the two tables through the model's name, so it has to run while the model is registered
// and its tables are in the project: last in addStep, first in removeStep. A model may lack either
// table, and that half is then skipped.
void BmiCommandAddDelModel::registerLithologies(bool add)
{
    if (!m_lithologyManager)
        return;
    // Errors of the catalogue are not the user's concern here.
    QString ignored;
    const PdmSharedCurveGroup patterns = bmiModelGroup(m_project, m_modelName, BmiPatterns);
    const PdmSharedCurveGroup lithologies = bmiModelGroup(m_project, m_modelName, BmiLithologies);
    if (patterns)
        bmiRegisterModelPatterns(m_lithologyManager, patterns, add, ignored);
    if (lithologies)
        bmiRegisterModelLithologies(m_lithologyManager, lithologies, add, ignored);
}

// Registration comes first, because the later steps look the model up by name. If it is refused,
// no table is added and no list is changed.
void BmiCommandAddDelModel::addStep(bool firstTime)
{
    CALL_STACK_SCOPE("BmiCommandAddDelModel::addStep");
    if (!bmiRegisterModel(m_project, m_modelName, m_tables, m_dataManager))
        return;
    // Only a model that comes back has a saved state. Its attributes are written after
    // registration, so the saved values win over any that registration set under the same keys.
    if (!firstTime) {
        const QSharedPointer<PdmBaseObject> group = bmiModelAttributeGroup(m_project, m_modelName);
        for (auto it = m_savedAttributes.cbegin(); group && it != m_savedAttributes.cend(); ++it)
            group->addObjectAttribute(it.key(), it.value());
        // The name returns only to the Multi-1D models that listed it when removeStep ran, which
        // are the ones kept in m_multiModels.
        for (const QString &multi : m_multiModels) {
            QStringList members = bmiModelNamesOf(m_project, multi);
            members.append(m_modelName);
            bmiSetModelNamesOf(m_project, multi, members);
        }
    }
    for (const PdmSharedCurveGroup &table : m_tables) {
        // A returning table was given up through removeCurveGroup together with the data manager,
        // so the manager revives it before the project lists it again. A table of a first creation
        // has not been through that.
        if (!firstTime && m_dataManager)
            m_dataManager->resurrectObject(PdmSharedBaseObject(table), false);
        m_project->addCurveGroup(PdmCurveGroupHandle(table));
    }
    // Set by removeStep, so on a first creation there is no well to tie.
    if (m_well)
        bmiSetModelWell(m_project, m_modelName, m_well);
    // Comes after the tables are added, since the pattern and lithology groups are looked up
    // through the model.
    registerLithologies(true);
}

// Takes the model apart in the reverse sense of addStep. Well, attributes and memberships must be
// read before bmiUnregisterModel, because they are found by the model's name, and addStep(false)
// has no other source for them.
void BmiCommandAddDelModel::removeStep()
{
    CALL_STACK_SCOPE("BmiCommandAddDelModel::removeStep");
    // Checked first: a model that cannot be unregistered keeps its tables and lists.
    if (!bmiModelNames(m_project).contains(m_modelName) || !bmiModelAttributeGroup(m_project, m_modelName))
        return;
    registerLithologies(false);
    for (const PdmSharedCurveGroup &table : m_tables)
        m_project->removeCurveGroup(PdmCurveGroupHandle(table), m_dataManager);
    m_well = bmiModelWell(m_project, m_modelName);
    const QSharedPointer<PdmBaseObject> group = bmiModelAttributeGroup(m_project, m_modelName);
    // Held by value, so what happens to the group afterwards does not reach the saved attributes.
    m_savedAttributes = group ? group->objectAttributes() : QMap<QString, QVariant>();
    // The step runs again on each redo of a removal, and a name left from an earlier run would put
    // the model into a list it had since left.
    m_multiModels.clear();
    for (const QString &multi : bmiMultiModelNames(m_project)) {
        QStringList members = bmiModelNamesOf(m_project, multi);
        // removeOne is true only when the name was in the list, so Multi-1D models without this
        // model are neither rewritten nor remembered.
        if (members.removeOne(m_modelName)) {
            m_multiModels.insert(multi);
            bmiSetModelNamesOf(m_project, multi, members);
        }
    }
    bmiUnregisterModel(m_project, m_modelName, m_tables, m_dataManager);
}

// The old values are read during construction, so the command has to be created while the previous
// results are still on the model. If the model is not found they become false, false and an empty
// report.
CommandModelingReportWrite::CommandModelingReportWrite(const PdmSharedProject &project, const QString &modelName,
                                                       bool executed, bool generationProcessed, const QString &report,
                                                       PdmuUndoCommand *parent, QObject *widget, int tag)
    : PdmuUndoCommand(tr("Escritura do relatório de simulação"), parent, widget, tag), m_project(project),
      m_modelName(modelName), m_newExecuted(executed), m_newGenerationProcessed(generationProcessed),
      m_newReport(report)
{
    CALL_STACK_SCOPE("CommandModelingReportWrite::CommandModelingReportWrite");
    const QSharedPointer<PdmBaseObject> model = bmiModelAttributeGroup(m_project, m_modelName);
    m_oldExecuted = model && model->objectAttribute(QStringLiteral("ModelSimulationExecuted")).toBool();
    m_oldGenerationProcessed =
        model && model->objectAttribute(QStringLiteral("ModelGenerationEventProcessed")).toBool();
    m_oldReport = model ? model->objectAttribute(QStringLiteral("ModelSimulationReport")).toString() : QString();
}

CommandModelingReportWrite::~CommandModelingReportWrite() = default;

// Serves both directions. The two flags and the report are written together, so the text and the
// state it describes stay in step; if the model no longer exists nothing is written.
void CommandModelingReportWrite::write(bool executed, bool generationProcessed, const QString &report)
{
    const QSharedPointer<PdmBaseObject> model = bmiModelAttributeGroup(m_project, m_modelName);
    if (!model)
        return;
    model->addObjectAttribute(QStringLiteral("ModelSimulationExecuted"), executed);
    model->addObjectAttribute(QStringLiteral("ModelGenerationEventProcessed"), generationProcessed);
    model->addObjectAttribute(QStringLiteral("ModelSimulationReport"), report);
}

// The first call does real work too: the constructor only recorded the old values.
void CommandModelingReportWrite::doRedo(bool)
{
    CALL_STACK_SCOPE("CommandModelingReportWrite::doRedo");
    write(m_newExecuted, m_newGenerationProcessed, m_newReport);
}

void CommandModelingReportWrite::undo()
{
    CALL_STACK_SCOPE("CommandModelingReportWrite::undo");
    write(m_oldExecuted, m_oldGenerationProcessed, m_oldReport);
}

// Only stores its arguments. Unlike BmiCommandAddDelModel, the first step waits for doRedo.
BmiCommandAddDelMultiModel::BmiCommandAddDelMultiModel(bool remove, PdmDataManager *dataManager,
                                                       const PdmSharedProject &project, const QString &name,
                                                       const QList<PdmSharedCurveGroup> &tables,
                                                       PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(remove ? QCoreApplication::translate("BmiMain", "Remoção de Modelo Multi-1D") : QCoreApplication::translate("BmiMain", "Criação de Modelo Multi-1D"),
                      parent, widget),
      m_remove(remove), m_dataManager(dataManager), m_project(project), m_name(name), m_tables(tables)
{
}

BmiCommandAddDelMultiModel::~BmiCommandAddDelMultiModel() = default;

// firstTime is passed on because the first run differs: a first add has nothing to restore, and a
// first remove takes the copy of the attributes.
void BmiCommandAddDelMultiModel::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("BmiCommandAddDelMultiModel::doRedo");
    if (m_remove)
        remove(firstTime);
    else
        add(firstTime);
}

void BmiCommandAddDelMultiModel::undo()
{
    CALL_STACK_SCOPE("BmiCommandAddDelMultiModel::undo");
    if (m_remove)
        add(false);
    else
        remove(false);
}

// A refused registration leaves the project without the tables. Otherwise attributes are restored
// before the tables are added, as in the 1-D command, but there is no well, catalogue or
// membership to handle.
void BmiCommandAddDelMultiModel::add(bool firstTime)
{
    if (!bmiRegisterMultiModel(m_project, m_name, m_tables, m_dataManager))
        return;
    if (!firstTime) {
        const QSharedPointer<PdmBaseObject> group = bmiMultiModelAttributeGroup(m_project, m_name);
        for (auto it = m_savedAttributes.cbegin(); group && it != m_savedAttributes.cend(); ++it)
            group->addObjectAttribute(it.key(), it.value());
    }
    for (const PdmSharedCurveGroup &table : m_tables) {
        if (!firstTime && m_dataManager)
            m_dataManager->resurrectObject(PdmSharedBaseObject(table), false);
        m_project->addCurveGroup(PdmCurveGroupHandle(table));
    }
}

void BmiCommandAddDelMultiModel::remove(bool firstTime)
{
    for (const PdmSharedCurveGroup &table : m_tables)
        m_project->removeCurveGroup(PdmCurveGroupHandle(table), m_dataManager);
    // In a removal command this copy is what undo writes back. It is taken before unregistering,
    // while the attribute group can still be found by name.
    if (firstTime) {
        const QSharedPointer<PdmBaseObject> group = bmiMultiModelAttributeGroup(m_project, m_name);
        m_savedAttributes = group ? group->objectAttributes() : QMap<QString, QVariant>();
    }
    bmiUnregisterMultiModel(m_project, m_name, m_tables, m_dataManager);
}

// Applies the new selection at once. m_before is read in the initializer list, ahead of the write
// in the body, so it holds the earlier selection.
BmiCommandSelectMultiModels::BmiCommandSelectMultiModels(const PdmSharedProject &project, const QString &multiName,
                                                         const QStringList &names, PdmuUndoCommand *parent,
                                                         QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("BmiMain", "Seleção dos modelos do modelo Multi-1D"), parent, widget), m_project(project),
      m_multiName(multiName), m_before(bmiModelNamesOf(project, multiName)), m_after(names)
{
    bmiSetModelNamesOf(m_project, m_multiName, m_after);
}

BmiCommandSelectMultiModels::~BmiCommandSelectMultiModels() = default;

void BmiCommandSelectMultiModels::doRedo(bool firstTime)
{
    if (!firstTime)
        bmiSetModelNamesOf(m_project, m_multiName, m_after);
}

void BmiCommandSelectMultiModels::undo()
{
    bmiSetModelNamesOf(m_project, m_multiName, m_before);
}

// Keeps ids instead of wells and resolves them on each apply; nothing is changed until doRedo.
BmiCommandAssociateWellModel::BmiCommandAssociateWellModel(const PdmSharedProject &project, const QString &modelName,
                                                           PdmId before, PdmId after, PdmuUndoCommand *parent,
                                                           QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("BmiMain", "Associação de Modelo no Poço"), parent, widget), m_project(project),
      m_modelName(modelName), m_before(before), m_after(after)
{
}

BmiCommandAssociateWellModel::~BmiCommandAssociateWellModel() = default;

// A null id means no well and is handed on as an empty well without a lookup, so undoing a first
// association goes back to no well.
void BmiCommandAssociateWellModel::apply(PdmId wellId)
{
    bmiSetModelWell(m_project, m_modelName, wellId.isNull() ? PdmSharedWell() : m_project->wellById(wellId));
}

void BmiCommandAssociateWellModel::doRedo(bool)
{
    apply(m_after);
}

void BmiCommandAssociateWellModel::undo()
{
    apply(m_before);
}

BmiCommandRenameModel::BmiCommandRenameModel(const PdmSharedProject &project, const QString &oldName,
                                             const QString &newName, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("BmiMain", "Renomeação de Modelo"), parent, widget), m_project(project), m_oldName(oldName),
      m_newName(newName)
{
}

BmiCommandRenameModel::~BmiCommandRenameModel() = default;

// doRedo and undo reach the project through this method alone. BmiCommandRenameMultiModel supplies
// its own version and inherits the rest.
bool BmiCommandRenameModel::rename(const QString &from, const QString &to)
{
    return bmiRenameModel(m_project, from, to);
}

void BmiCommandRenameModel::doRedo(bool)
{
    rename(m_oldName, m_newName);
}

// The same rename with the names swapped, so it needs the model to carry m_newName at that moment.
void BmiCommandRenameModel::undo()
{
    rename(m_newName, m_oldName);
}

BmiCommandRenameMultiModel::BmiCommandRenameMultiModel(const PdmSharedProject &project, const QString &oldName,
                                                       const QString &newName, PdmuUndoCommand *parent,
                                                       QObject *widget)
    : BmiCommandRenameModel(project, oldName, newName, parent, widget)
{
}

BmiCommandRenameMultiModel::~BmiCommandRenameMultiModel() = default;

bool BmiCommandRenameMultiModel::rename(const QString &from, const QString &to)
{
    return bmiRenameMultiModel(m_project, from, to);
}
