/*
 * Undoable commands that create, remove and edit kinetics models and templates, plus the two
 * helpers that rewrite their curve tables. A creation builds its group and content on the first
 * redo only; after that, undo and redo detach and resurrect the same group object, and a removal
 * runs the same two steps the other way round. The edit commands snapshot the old state in their
 * constructors and later write either the old or the new state through one shared routine. They
 * must therefore be constructed while the state that undo has to bring back is still current. If
 * the group of a new model or template cannot be created, the command turns inert and its later
 * undo and redo leave the project alone.
 */
#include "bmiKineticsCommands.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"

#include <QCoreApplication>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks at the call sites. Those marks let
// the extraction tool see the literals, which it could not find through this variable; with a
// different context the lookup would miss and return the source text.
QString cmdTr(const char *text)
{
    return QCoreApplication::translate("BmiKinetics", text);
}

void setNumber(const PdmSharedCurve &curve, int row, double value)
{
    // qobject_cast yields null for a null curve as well as for one of another type, so a column
    // that is missing or not numeric is skipped without an error.
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        numeric->replace(row, value);
}

void setText(const PdmSharedCurve &curve, int row, const QString &value)
{
    if (auto *text = qobject_cast<PdmTextCurve *>(curve.data()))
        text->replace(row, value);
}

// Starts a table afresh with the given row count; false when the group refuses.
bool resetRows(const PdmSharedCurveGroup &group, int rows)
{
    // Old rows go first, so a shorter list leaves no stale rows behind. If appending then fails,
    // the previous content is already gone.
    if (!group || !group->loadData() || !group->clearRows())
        return false;
    // Zero rows counts as success and leaves the table empty, which is how an empty list or table
    // gets written.
    return rows == 0 || group->appendRows(rows, BmiKinetics::kNa, QString());
}

} // namespace

// Replaces the whole component table of a model or, when the model is null, of a template. If both
// are given the model wins. If both are null the group is null too, resetRows refuses it, and the
// loop that dereferences item is never reached.
void bmiKineticsWriteComponents(const BmiKineticsModelPtr &model, const BmiKineticsTemplatePtr &item,
                                const QList<BmiKineticsCompInfo> &components)
{
    const PdmSharedCurveGroup group = model ? model->group : item ? item->group : PdmSharedCurveGroup();
    if (!resetRows(group, int(components.size())))
        return;
    // Stays in scope until the last row is written, so all the cell writes of the loop fall inside
    // one update block.
    PdmCurveGroupUpdateBlock block(group);
    for (int k = 0; k < components.size(); ++k) {
        const BmiKineticsCompInfo &c = components.at(k);
        if (model) {
            setText(model->compCurve(BmiKinetics::CompName), k, c.name);
            setNumber(model->compCurve(BmiKinetics::CompProportion), k, c.proportion);
            setNumber(model->compCurve(BmiKinetics::CompFreqFactCurve), k, c.freqFact);
            setText(model->compCurve(BmiKinetics::CompColor), k, c.color);
        } else {
            // A template row takes only the name and colour; the proportion and frequency factor
            // in the list are not stored.
            setText(item->curve(BmiKinetics::TemplateCompName), k, c.name);
            setText(item->curve(BmiKinetics::TemplateCompColor), k, c.color);
        }
    }
}

// Replaces all rows of one component's data, one row per table entry in iteration order. A table
// with three entries fills rows 0 to 2, each key going to the energy index and its values to the
// two data curves.
void bmiKineticsWriteTable(const PdmSharedCurveGroup &component, const BmiKineticsDataTable &table)
{
    if (!resetRows(component, int(table.size())))
        return;
    const BmiKineticsComponent record(component);
    PdmCurveGroupUpdateBlock block(component);
    auto *index = qobject_cast<PdmNumericIndex *>(record.energyIndex().data());
    int k = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it, ++k) {
        // Without a numeric index the keys are dropped, but the data columns are still filled.
        if (index)
            index->replace(k, it.key());
        setNumber(record.dataCurve(BmiKinetics::DataProportion), k, it->proportion);
        setNumber(record.dataCurve(BmiKinetics::DataFreqFact), k, it->freqFact);
    }
}

// ---- CommandBase

CommandBase::CommandBase(const QString &text, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_parent(parent)
{
}

// Null for a top-level command. Subclasses test this to decide whether to announce completion
// themselves.
PdmuUndoCommand *CommandBase::parentCommand() const
{
    return m_parent;
}

void CommandBase::undo()
{
    PdmuUndoCommand::undo();
    // A child command stays silent, so a composite is announced by its top-level command and not
    // once per child. The signal comes after the base undo has returned, so receivers see its
    // result.
    if (!m_parent)
        emit actionDone();
}

void CommandBase::redo()
{
    PdmuUndoCommand::redo();
    if (!m_parent)
        emit actionDone();
}

// ---- BmiCommandKineticsAddDel

BmiCommandKineticsAddDel::BmiCommandKineticsAddDel(bool remove, const QString &modelName, PdmDataManager *dataManager,
                                                   const PdmSharedProject &project, PdmuUndoCommand *parent,
                                                   QObject *widget)
    : CommandBase(remove ? cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Remoção de cinética"))
                         : cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Criação de cinética")),
                  parent, widget),
      m_remove(remove),
      m_dataManager(dataManager),
      m_project(project),
      m_modelName(modelName)
{
    // A removal acts on the model that bears the name now, whatever is renamed later.
    if (remove)
        m_group = BmiKinetics::findKineticsGroup(project, modelName);
}

// Call this before the first redo: the stored content is read only while a new model is being
// built, so setting it later has no effect. Without this call a creation adds just the bare group.
void BmiCommandKineticsAddDel::setContent(const BmiKineticsFieldValues &descFields,
                                          const BmiKineticsFieldValues &otherFields,
                                          const QList<BmiKineticsCompInfo> &components,
                                          const BmiKineticsDataTables &tables)
{
    m_hasContent = true;
    m_descFields = descFields;
    m_otherFields = otherFields;
    m_compInfos = components;
    m_tables = tables;
}

// Turns true only when the group of a new model cannot be created. A removal whose name matched no
// model is not inert; its group is null, so its steps simply return early.
bool BmiCommandKineticsAddDel::isInert() const
{
    return m_inert;
}

// Can be filled even though the command is not inert, because creating a component group reports
// into the same string and a failure there does not stop the command.
QString BmiCommandKineticsAddDel::errorText() const
{
    return m_error;
}

// For a removal this is known from construction on; for a creation it is null until the first redo
// has succeeded.
PdmSharedCurveGroup BmiCommandKineticsAddDel::modelGroup() const
{
    return m_group;
}

// Serves the first redo of a creation, its later redos, and the undo of a removal. Only the first
// of these builds anything; the other two resurrect the group that m_group still holds.
void BmiCommandKineticsAddDel::bringIn(bool firstTime)
{
    CALL_STACK_SCOPE("BmiCommandKineticsAddDel::bringIn");
    if (!m_project || !m_dataManager)
        return;
    // Undoing a removal passes firstTime as false, and m_remove guards as well, so an existing
    // model is never rebuilt over.
    const bool build = firstTime && !m_remove;
    if (build) {
        m_group = BmiKinetics::createKineticsGroup(m_dataManager, m_modelName, &m_error);
        if (!m_group) {
            m_inert = true;
            return;
        }
    } else if (m_group) {
        // Reusing the same object instead of creating an equal one keeps pointers held by other
        // commands on the undo stack aimed at the live model.
        m_dataManager->resurrectObject(PdmSharedBaseObject(m_group), false);
    } else {
        return;
    }
    BmiKinetics::addKineticsGroup(m_project, m_group);
    // On the first redo of a creation this list is still empty, so the loop does nothing; the
    // components are then created further down.
    for (const PdmSharedCurveGroup &component : std::as_const(m_components)) {
        m_dataManager->resurrectObject(PdmSharedBaseObject(component), false);
        BmiKinetics::addComponentGroup(m_project, m_group, component);
    }
    if (build && m_hasContent) {
        const BmiKineticsModelPtr model = BmiKineticsModelPtr::create(m_project, m_group);
        // The name is left out because the group was already created under m_modelName.
        for (auto it = m_descFields.cbegin(); it != m_descFields.cend(); ++it)
            if (it.key() != BmiKinetics::Name)
                model->setDescField(it.key(), it.value());
        for (auto it = m_otherFields.cbegin(); it != m_otherFields.cend(); ++it)
            model->setOtherField(it.key(), it.value());
        bmiKineticsWriteComponents(model, BmiKineticsTemplatePtr(), m_compInfos);
        for (const BmiKineticsCompInfo &info : std::as_const(m_compInfos)) {
            // Checked on every pass, after earlier components have been attached, so a name that
            // the model already resolves does not get a second group.
            if (model->component(info.name))
                continue;
            const PdmSharedCurveGroup component =
                BmiKinetics::createComponentGroup(m_dataManager, m_modelName, info.name, &m_error);
            // One failed component is skipped and the remaining ones are still built.
            if (!component)
                continue;
            BmiKinetics::addComponentGroup(m_project, m_group, component);
            // A component without an entry in m_tables gets a default, empty table, and so a group
            // with no rows.
            bmiKineticsWriteTable(component, m_tables.value(info.name));
        }
    }
}

void BmiCommandKineticsAddDel::takeOut()
{
    CALL_STACK_SCOPE("BmiCommandKineticsAddDel::takeOut");
    if (!m_project || !m_group)
        return;
    BmiKinetics::removeKineticsGroup(m_project, m_dataManager, m_group);
    m_components = BmiKinetics::componentGroups(m_project, m_group);
    for (const PdmSharedCurveGroup &component : std::as_const(m_components))
        BmiKinetics::removeComponentGroup(m_project, m_dataManager, m_group, component);
}

void BmiCommandKineticsAddDel::doRedo(bool firstTime)
{
    if (m_inert)
        return;
    if (m_remove)
        takeOut();
    else
        bringIn(firstTime);
    if (!parentCommand())
        emit actionDone();
}

void BmiCommandKineticsAddDel::undo()
{
    if (!m_inert) {
        if (m_remove)
            bringIn(false);
        else
            takeOut();
    }
    if (!parentCommand())
        emit actionDone();
}

// ---- BmiCommandKineticsTemplateAddDel

BmiCommandKineticsTemplateAddDel::BmiCommandKineticsTemplateAddDel(
    bool remove, const QString &templateName, PdmDataManager *dataManager, const PdmSharedProject &project,
    const BmiKineticsFieldValues &fields, const QList<BmiKineticsCompInfo> &components, PdmuUndoCommand *parent,
    QObject *widget)
    : PdmuUndoCommand(remove ? cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Remoção de cinética"))
                             : cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Criação de cinética")),
                      parent, widget, 0),
      m_remove(remove),
      m_dataManager(dataManager),
      m_project(project),
      m_name(templateName),
      m_fields(fields),
      m_components(components)
{
    // The group is resolved once, here, so undo and redo keep to this object even if the template
    // is renamed later. When nothing matches, m_group stays null and both directions do nothing.
    if (remove)
        m_group = BmiKinetics::findTemplateGroup(project, templateName);
}

bool BmiCommandKineticsTemplateAddDel::isInert() const
{
    return m_inert;
}

QString BmiCommandKineticsTemplateAddDel::errorText() const
{
    return m_error;
}

PdmSharedCurveGroup BmiCommandKineticsTemplateAddDel::templateGroup() const
{
    return m_group;
}

// Follows the same scheme as the model command: build on the first redo of a creation, otherwise
// resurrect the group already held. There are no component groups to reattach, since a template
// keeps its components as rows of its own table.
void BmiCommandKineticsTemplateAddDel::bringIn(bool firstTime)
{
    if (!m_project || !m_dataManager)
        return;
    const bool build = firstTime && !m_remove;
    if (build) {
        m_group = BmiKinetics::createTemplateGroup(m_dataManager, m_name, &m_error);
        if (!m_group) {
            m_inert = true;
            return;
        }
    } else if (m_group) {
        m_dataManager->resurrectObject(PdmSharedBaseObject(m_group), false);
    } else {
        return;
    }
    BmiKinetics::addTemplateGroup(m_project, m_group);
    if (build) {
        const BmiKineticsTemplatePtr item = BmiKineticsTemplatePtr::create(m_project, m_group);
        // The check matters because value() on a missing key would give an invalid QVariant, which
        // would then be stored over the name the group was created with.
        if (m_fields.contains(BmiKinetics::TemplateName))
            item->setField(BmiKinetics::TemplateName, m_fields.value(BmiKinetics::TemplateName));
        // The empty model pointer is what directs the helper to the template branch.
        bmiKineticsWriteComponents(BmiKineticsModelPtr(), item, m_components);
    }
}

void BmiCommandKineticsTemplateAddDel::takeOut()
{
    // m_group is kept after the removal, because bringIn needs it to resurrect the template.
    if (m_project && m_group)
        BmiKinetics::removeTemplateGroup(m_project, m_dataManager, m_group);
}

void BmiCommandKineticsTemplateAddDel::doRedo(bool firstTime)
{
    if (m_inert)
        return;
    if (m_remove)
        takeOut();
    else
        bringIn(firstTime);
}

void BmiCommandKineticsTemplateAddDel::undo()
{
    if (m_inert)
        return;
    if (m_remove)
        bringIn(false);
    else
        takeOut();
}

// ---- field commands

BmiKineticsFieldsCommand::BmiKineticsFieldsCommand(const QString &text, int fieldCount,
                                                   const BmiKineticsFieldValues &values, PdmuUndoCommand *parent,
                                                   QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_count(fieldCount), m_new(values)
{
}

// Tries every field even after a failure and keeps the first non-empty message. If fields 0 and 2
// are refused, field 1 is still stored and the text from field 0 is reported.
void BmiKineticsFieldsCommand::apply(const BmiKineticsFieldValues &values)
{
    // Clearing here makes errorText describe the latest redo or undo only.
    m_error.clear();
    // A field that the values lack is stored empty: callers pass every field.
    for (int f = 0; f < m_count; ++f) {
        QString message;
        if (!store(f, values.value(f), &message) && m_error.isEmpty())
            m_error = message;
    }
}

QString BmiKineticsFieldsCommand::errorText() const
{
    return m_error;
}

void BmiKineticsFieldsCommand::doRedo(bool)
{
    apply(m_new);
}

// m_old is filled by the subclass constructors, with one entry for each field index below the
// count, so undo rewrites all the fields and not just the changed ones.
void BmiKineticsFieldsCommand::undo()
{
    apply(m_old);
}

BmiCommandKineticsUpdateDescFields::BmiCommandKineticsUpdateDescFields(const BmiKineticsModelPtr &model,
                                                                       const BmiKineticsFieldValues &values,
                                                                       PdmuUndoCommand *parent, QObject *widget)
    : BmiKineticsFieldsCommand(cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Atualização de descrição de cinética")),
                               BmiKinetics::DescFieldCount, values, parent, widget),
      m_model(model)
{
    // The test on model sits in the loop condition, so a null model leaves m_old empty instead of
    // being dereferenced.
    for (int f = 0; model && f < BmiKinetics::DescFieldCount; ++f)
        m_old.insert(f, model->descField(f));
}

bool BmiCommandKineticsUpdateDescFields::store(int field, const QVariant &value, QString *message)
{
    // A null model counts as success, so no error is reported when there is nothing to write to.
    return !m_model || m_model->setDescField(field, value, message);
}

BmiCommandKineticsUpdateOtherFields::BmiCommandKineticsUpdateOtherFields(const BmiKineticsModelPtr &model,
                                                                         const BmiKineticsFieldValues &values,
                                                                         PdmuUndoCommand *parent, QObject *widget)
    : BmiKineticsFieldsCommand(cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Atualização de descrição de cinética")),
                               BmiKinetics::OtherFieldCount, values, parent, widget),
      m_model(model)
{
    for (int f = 0; model && f < BmiKinetics::OtherFieldCount; ++f)
        m_old.insert(f, model->otherField(f));
}

// Always succeeds, since the setter's outcome is not examined; this command therefore never
// produces an error text.
bool BmiCommandKineticsUpdateOtherFields::store(int field, const QVariant &value, QString *)
{
    if (m_model)
        m_model->setOtherField(field, value);
    return true;
}

BmiCommandKineticsUpdateTemplateFields::BmiCommandKineticsUpdateTemplateFields(const BmiKineticsTemplatePtr &item,
                                                                               const BmiKineticsFieldValues &values,
                                                                               PdmuUndoCommand *parent,
                                                                               QObject *widget)
    : BmiKineticsFieldsCommand(
          cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Atualização de descrição de composição de cinética")),
          BmiKinetics::TemplateFieldCount, values, parent, widget),
      m_template(item)
{
    // Reads the values as they are at construction, not at the first redo. A change made between
    // the two would be lost on undo.
    for (int f = 0; item && f < BmiKinetics::TemplateFieldCount; ++f)
        m_old.insert(f, item->field(f));
}

bool BmiCommandKineticsUpdateTemplateFields::store(int field, const QVariant &value, QString *message)
{
    return !m_template || m_template->setField(field, value, message);
}

// ---- BmiCommandKineticsUpdateComp

BmiCommandKineticsUpdateComp::BmiCommandKineticsUpdateComp(const BmiKineticsModelPtr &model,
                                                           const QList<BmiKineticsCompInfo> &components,
                                                           PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Atualização de componentes de cinética")), parent,
                      widget, 0),
      m_model(model),
      m_old(BmiKinetics::components(model)),
      m_new(components)
{
}

// m_model stays null here, and that alone makes write() address the template.
BmiCommandKineticsUpdateComp::BmiCommandKineticsUpdateComp(const BmiKineticsTemplatePtr &item,
                                                           const QList<BmiKineticsCompInfo> &components,
                                                           PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Atualização de componentes de cinética")), parent,
                      widget, 0),
      m_template(item),
      m_old(BmiKinetics::components(item)),
      m_new(components)
{
}

// Rewrites the full list in both directions, so undo restores row count and order as well as
// values. Only the component table is touched; the data groups of the individual components are
// left as they are.
void BmiCommandKineticsUpdateComp::write(const QList<BmiKineticsCompInfo> &components)
{
    bmiKineticsWriteComponents(m_model, m_template, components);
}

void BmiCommandKineticsUpdateComp::doRedo(bool)
{
    write(m_new);
}

void BmiCommandKineticsUpdateComp::undo()
{
    write(m_old);
}

// ---- BmiCommandKineticsUpdateData

BmiCommandKineticsUpdateData::BmiCommandKineticsUpdateData(PdmDataManager *dataManager,
                                                           const PdmSharedProject &project,
                                                           const BmiKineticsModelPtr &model,
                                                           const BmiKineticsDataTables &tables,
                                                           PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(cmdTr(QT_TRANSLATE_NOOP("BmiKinetics", "Atualização de dados de cinética")), parent, widget, 0),
      m_dataManager(dataManager),
      m_project(project),
      m_model(model),
      m_old(BmiKinetics::dataTables(model)),
      m_new(tables)
{
}

// Moves the model from one set of component tables to the other, and undo runs it with the
// arguments swapped. With from = {A, B} and to = {B, C}, A is detached and kept, B is rewritten
// and C is created. Undo then detaches C, resurrects A and rewrites B with its old data; a further
// redo resurrects C instead of creating it again.
void BmiCommandKineticsUpdateData::apply(const BmiKineticsDataTables &from, const BmiKineticsDataTables &to)
{
    CALL_STACK_SCOPE("BmiCommandKineticsUpdateData::apply");
    if (!m_model || !m_project || !m_dataManager)
        return;
    const PdmSharedCurveGroup modelGroup = m_model->group;
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        if (to.contains(it.key()))
            continue;
        const BmiKineticsComponentPtr component = m_model->component(it.key());
        if (!component)
            continue;
        BmiKinetics::removeComponentGroup(m_project, m_dataManager, modelGroup, component->group);
        // Holding the detached group is what lets the opposite direction bring back the same
        // object.
        m_removed.insert(it.key(), component->group);
    }
    for (auto it = to.cbegin(); it != to.cend(); ++it) {
        PdmSharedCurveGroup group;
        // A name in both sets normally keeps its attached group. If the model no longer finds it,
        // the group stays null and the code below resurrects or creates one.
        if (from.contains(it.key())) {
            if (const BmiKineticsComponentPtr component = m_model->component(it.key()))
                group = component->group;
        }
        if (!group) {
            // take() also drops the entry, so m_removed lists only groups that are currently
            // detached. It returns null for a name never removed by this command, which leads to
            // creation.
            group = m_removed.take(it.key());
            if (group) {
                m_dataManager->resurrectObject(PdmSharedBaseObject(group), false);
            } else {
                QString error;
                group = BmiKinetics::createComponentGroup(m_dataManager, m_model->name(), it.key(), &error);
            }
            if (!group)
                continue;
            // Reached only for resurrected or newly created groups; one found through the model is
            // already attached and must not be added twice.
            BmiKinetics::addComponentGroup(m_project, modelGroup, group);
        }
        // Resurrected groups are rewritten too, so the result depends on the target tables and not
        // on what the group held when it was detached.
        bmiKineticsWriteTable(group, it.value());
    }
}

void BmiCommandKineticsUpdateData::doRedo(bool)
{
    apply(m_old, m_new);
}

void BmiCommandKineticsUpdateData::undo()
{
    apply(m_new, m_old);
}
