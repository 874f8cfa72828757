/*
 * Brings the semantic tree of one data manager in line with that of another, matching semantics by
 * tag. merge first removes from the target what the source lacks, then walks the source tree to
 * add and update, and finally writes a report with errors and counts. With a parent command,
 * removals and property changes are expressed as child commands; without one, they are applied
 * directly to the objects. A failure is noted in the error text and makes the result false, but
 * the remaining branches are still processed.
 */
#include "pdmuMergeSemanticManagers.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmuObjectAttributeCommands.h"
#include "pdmuSemanticCommands.h"
#include "unit.h"

#include <QCoreApplication>
#include <QMap>
#include <QVariant>

namespace {

QString pdmuMergeTr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// A line of 92 dashes with its line break, used to frame the sections of the report.
QString pdmuMergeSeparator()
{
    return QString(92, QLatin1Char('-')) + QLatin1Char('\n');
}

PdmSemanticManager *pdmuMergeCatalogue(PdmDataManager *dm)
{
    return dm ? dm->semanticManager() : nullptr;
}

PdmSharedSemantic pdmuMergeByTag(PdmDataManager *dm, const QString &tag)
{
    PdmSemanticManager *catalogue = pdmuMergeCatalogue(dm);
    return catalogue ? catalogue->semanticByTag(tag) : PdmSharedSemantic();
}

// The list is returned by value, so merge can go on iterating over it while semantics are added or
// removed.
QList<PdmSharedSemantic> pdmuMergeTopLevel(PdmDataManager *dm)
{
    PdmSemanticManager *catalogue = pdmuMergeCatalogue(dm);
    return catalogue && catalogue->context() ? catalogue->context()->topLevel
                                             : QList<PdmSharedSemantic>();
}

} // namespace

// workUnitKey names the object attribute whose value is read as a unit and checked against the
// unit category during an update. An empty key turns that check off.
PdmuMergeSemanticManagers::PdmuMergeSemanticManagers(const QString &workUnitKey)
    : m_workUnitKey(workUnitKey)
{
    CALL_STACK_SCOPE("PdmuMergeSemanticManagers::PdmuMergeSemanticManagers");
}

PdmuMergeSemanticManagers::~PdmuMergeSemanticManagers()
{
    CALL_STACK_SCOPE("PdmuMergeSemanticManagers::~PdmuMergeSemanticManagers");
}

bool PdmuMergeSemanticManagers::merge(PdmDataManager *source, PdmDataManager *target,
                                      PdmuUndoCommand *parent, bool add, bool remove,
                                      bool update, QString *report)
{
    CALL_STACK_SCOPE("PdmuMergeSemanticManagers::merge");
    // With no operation requested the merge succeeds at once and the report is left untouched.
    if (!add && !remove && !update)
        return true;
    QString local;
    // A caller may pass no report; the local string stands in so that the code below can write
    // without checks.
    if (!report)
        report = &local;
    const QString d = pdmuMergeSeparator();
    // Text already in the report is kept and framed by separators, with the new section following
    // it.
    if (!report->isEmpty())
        *report = QStringLiteral("%1%2%3\n\n").arg(d, *report, d);

    QString errors;
    int added = 0;
    int removed = 0;
    int updated = 0;
    bool result = true;
    // Removal goes before adding and updating. A target semantic with the same tag but another
    // association type is a candidate for removal, and the second pass would otherwise meet it and
    // report a conflict on update.
    if (remove && source && target) {
        const QList<PdmSharedSemantic> top = pdmuMergeTopLevel(target);
        // The &= operator does not short-circuit, so each top-level semantic is visited even after
        // an earlier one failed.
        for (const PdmSharedSemantic &semantic : top)
            result &= mergeDelSemantic(source, target, parent, semantic, &removed, &errors);
    }
    if ((add || update) && source && target) {
        const QList<PdmSharedSemantic> top = pdmuMergeTopLevel(source);
        for (const PdmSharedSemantic &semantic : top)
            result &= mergeAddUpdSemantic(target, parent, semantic, add, update, &added,
                                          &updated, &errors);
    }
    // The error text and the separator go in through a single arg call, so a tag that happens to
    // contain something like %2 is not expanded again.
    if (!errors.isEmpty()) {
        *report += d;
        *report += pdmuMergeTr("Ao menos um erro foi emitido durante a atualização da árvore de "
                               "semânticas:\n\n%1%2\n\n").arg(errors, d);
    }
    *report += d;
    *report += pdmuMergeTr("Resultado:\n\nSemânticas adicionadas:%1\nSemânticas removidas:%2\n"
                           "Semânticas atualizadas:%3\n%4")
                   .arg(added).arg(removed).arg(updated).arg(d);
    return result;
}

// Removes a target semantic and its descendants where the source has no match. Children are
// handled first, so a parent is looked at after its subtree. A refusal returns false, but removals
// already made below it stand.
bool PdmuMergeSemanticManagers::mergeDelSemantic(PdmDataManager *source, PdmDataManager *target,
                                                 PdmuUndoCommand *parent,
                                                 PdmSharedSemantic semantic, int *removed,
                                                 QString *errors)
{
    CALL_STACK_SCOPE("PdmuMergeSemanticManagers::mergeDelSemantic");
    if (!semantic)
        return true;
    bool result = true;
    // The list is a copy, because removing a child may change the children of this semantic during
    // the loop.
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children)
        result &= mergeDelSemantic(source, target, parent, child, removed, errors);

    // A match needs both the tag and the association type. The same tag on a different type of
    // object does not protect the semantic.
    const PdmSharedSemantic there = pdmuMergeByTag(source, semantic->tag());
    if (there && there->associationType() == semantic->associationType())
        return result;
    // System semantics and those in use by some object are kept and reported instead of removed.
    if (semantic->systemUseOnly()) {
        *errors += pdmuMergeTr("Falha ao remover semântica \"%1\". Semânticas de uso exclusivo do "
                               "sistema não podem ser removidas.\n").arg(semantic->tag());
        return false;
    }
    if (semantic->referenceCount() > 0) {
        *errors += pdmuMergeTr("Falha ao remover semântica \"%1\". Semânticas que já estão "
                               "associadas a algum objeto não podem ser removidas.\n")
                       .arg(semantic->tag());
        return false;
    }
    // In undo mode the command is attached to the parent, otherwise the manager is called
    // directly. The signal and the counter below follow in both modes.
    if (parent)
        new PdmuDelSemanticCommand(target, semantic, parent);
    else
        target->removeSemantic(semantic);
    emit mergeSemanticRemoved(semantic);
    if (removed)
        ++*removed;
    return result;
}

// Handles one source semantic, then its children. The father must come first: a child finds its
// father in the target by tag, and a father just added is there to be found.
bool PdmuMergeSemanticManagers::mergeAddUpdSemantic(PdmDataManager *target,
                                                    PdmuUndoCommand *parent,
                                                    PdmSharedSemantic semantic, bool add,
                                                    bool update, int *added, int *updated,
                                                    QString *errors)
{
    CALL_STACK_SCOPE("PdmuMergeSemanticManagers::mergeAddUpdSemantic");
    if ((!add && !update) || !semantic)
        return true;
    bool result = true;
    const PdmSharedSemantic existing = pdmuMergeByTag(target, semantic->tag());
    // This is the target's own father object, not the source's. It is null for a top-level source
    // semantic and also when the target has no semantic with that tag.
    PdmSharedSemantic father;
    if (semantic->father())
        father = pdmuMergeByTag(target, semantic->father()->tag());

    // A type conflict returns at once, so the whole subtree under this semantic is left out of the
    // merge, not just the semantic itself.
    if (existing && update) {
        if (father && father->associationType() != semantic->associationType()) {
            *errors += pdmuMergeTr("Falha ao editar semântica \"%1\". Semântica pai (\"%2\") "
                                   "presente no gerenciador corrente não se associa a um mesmo "
                                   "tipo de objeto.\n").arg(semantic->tag(), father->tag());
            return false;
        }
        if (existing->associationType() != semantic->associationType()) {
            *errors += pdmuMergeTr("Falha ao editar semântica \"%1\". Semântica temporária se "
                                   "associa a um tipo de objeto diferente.\n")
                           .arg(semantic->tag());
            return false;
        }
        // An update can fail in one property and succeed in others. The signal and the count
        // depend on changed, so such a semantic counts as updated although the result is false.
        bool changed = false;
        result &= updateSemantic(target, parent, semantic, existing, father, errors, &changed);
        if (changed) {
            emit mergeSemanticUpdated(existing);
            if (updated)
                ++*updated;
        }
    } else if (!existing && add) {
        if (father && father->associationType() != semantic->associationType()) {
            *errors += pdmuMergeTr("Falha ao criar semântica \"%1\". Semântica pai (\"%2\") "
                                   "presente no gerenciador corrente não se associa a um mesmo "
                                   "tipo de objeto.\n").arg(semantic->tag(), father->tag());
            return false;
        }
        const PdmSharedSemantic created = addSemantic(target, parent, semantic, father);
        if (created) {
            emit mergeSemanticAdded(created);
            if (added)
                ++*added;
        }
    }

    // Reached as well when the semantic exists and only add was asked, or is absent and only
    // update was asked: its children may still need work.
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children)
        result &= mergeAddUpdSemantic(target, parent, child, add, update, added, updated, errors);
    return result;
}

// Copies to semantic each property in which it differs from source, by command or directly
// depending on parent. Both errors and changed must be valid pointers. changed is only ever set to
// true here, so the caller has to start it at false.
bool PdmuMergeSemanticManagers::updateSemantic(PdmDataManager *target, PdmuUndoCommand *parent,
                                               const PdmSharedSemantic &source,
                                               const PdmSharedSemantic &semantic,
                                               const PdmSharedSemantic &father, QString *errors,
                                               bool *changed)
{
    CALL_STACK_SCOPE("PdmuMergeSemanticManagers::updateSemantic");
    Q_UNUSED(target);
    bool result = true;
    const QString tag = semantic->tag();

    if (semantic->name() != source->name()) {
        if (parent)
            new PdmuUpdSemanticPropertiesCommand::SetName(semantic, source->name(), parent);
        else
            semantic->setName(source->name());
        *changed = true;
    }
    if (semantic->description() != source->description()) {
        if (parent)
            new PdmuUpdSemanticPropertiesCommand::SetDescription(semantic, source->description(),
                                                                 parent);
        else
            semantic->setDescription(source->description());
        *changed = true;
    }
    if (semantic->systemUseOnly() != source->systemUseOnly()) {
        if (parent)
            new PdmuUpdSemanticPropertiesCommand::SetSystemUseOnly(semantic,
                                                                   source->systemUseOnly(), parent);
        else
            semantic->setSystemUseOnly(source->systemUseOnly());
        *changed = true;
    }
    if (semantic->createdByUser() != source->createdByUser()) {
        if (parent)
            new PdmuUpdSemanticPropertiesCommand::SetCreatedByUser(semantic,
                                                                   source->createdByUser(), parent);
        else
            semantic->setCreatedByUser(source->createdByUser());
        *changed = true;
    }
    // The data type is fixed once objects use the semantic. With a reference count of 2 the old
    // type stays, an error is added, and the other properties are still compared.
    if (semantic->dataType() != source->dataType()) {
        if (semantic->referenceCount() != 0) {
            *errors += pdmuMergeTr("Falha ao editar o tipo de dados da semântica \"%1\". Semânticas "
                                   "que já estão associadas a algum objeto não podem ter este "
                                   "campo alterado.\n").arg(tag);
            result = false;
        } else {
            if (parent)
                new PdmuUpdSemanticPropertiesCommand::SetDataType(semantic, source->dataType(),
                                                                  parent);
            else
                semantic->setDataType(source->dataType());
            *changed = true;
        }
    }
    // Comes before the default unit because the check there reads the category from the target
    // semantic. If the category is refused here, the old one remains, and a default unit meant for
    // the new category can be refused in turn.
    if (semantic->unitCategory() != source->unitCategory()) {
        if (semantic->referenceCount() != 0) {
            *errors += pdmuMergeTr("Falha ao editar a grandeza da semântica \"%1\". Semânticas que "
                                   "já estão associadas a algum objeto não podem ter este campo "
                                   "alterado.\n").arg(tag);
            result = false;
        } else {
            if (parent)
                new PdmuUpdSemanticPropertiesCommand::SetUnitCategory(semantic,
                                                                      source->unitCategory(),
                                                                      parent);
            else
                semantic->setUnitCategory(source->unitCategory());
            *changed = true;
        }
    }
    if (semantic->defaultUnit() != source->defaultUnit()) {
        // No unit at all fits every category: it only clears the default.
        const Unit unit = source->defaultUnit();
        if (!unit.isNull() && !PdmUnitFitsCategory(semantic->unitCategory(), unit)) {
            *errors += pdmuMergeTr("Falha ao editar a unidade padrão da semântica \"%1\". A "
                                   "unidade é incompatível com a grandeza da semântica.\n")
                           .arg(tag);
            result = false;
        } else {
            if (parent)
                new PdmuUpdSemanticPropertiesCommand::SetDefaultUnit(semantic, unit, parent);
            else
                semantic->setDefaultUnit(unit);
            *changed = true;
        }
    }
    if (semantic->mnemOptions() != source->mnemOptions()) {
        if (parent)
            new PdmuUpdSemanticPropertiesCommand::SetMnemOptions(semantic, source->mnemOptions(),
                                                                 parent);
        else
            semantic->setMnemOptions(source->mnemOptions());
        *changed = true;
    }
    if (semantic->unitAdjustScript() != source->unitAdjustScript()) {
        if (parent)
            new PdmuUpdSemanticPropertiesCommand::SetUnitAdjustScript(
                semantic, source->unitAdjustScript(), parent);
        else
            semantic->setUnitAdjustScript(source->unitAdjustScript());
        *changed = true;
    }
    // Fathers are compared by identity, which works because father was looked up in the target. A
    // null father differs from an existing one, so the semantic is then given no father.
    if (semantic->father().data() != father.data()) {
        if (parent)
            new PdmuUpdSemanticPropertiesCommand::SetFather(semantic, father, parent);
        else
            semantic->setFather(father, semantic);
        *changed = true;
    }

    // Both maps are copies taken before any change, so the loops can alter the semantic without
    // disturbing their iterators.
    const QMap<QString, QVariant> own = semantic->objectAttributes();
    const QMap<QString, QVariant> wanted = source->objectAttributes();
    // Drops attributes the source lacks; the next loop writes new or differing ones. With own
    // {a:1, b:2} and wanted {b:3, c:4}, a is removed and b and c are written.
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        if (wanted.contains(it.key()))
            continue;
        if (parent)
            new PdmuDelObjectAttributeCommand(semantic, it.key(), parent);
        else
            semantic->removeObjectAttribute(it.key());
        *changed = true;
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const auto mine = own.constFind(it.key());
        if (mine != own.cend() && mine.value() == it.value())
            continue;
        // The work unit is stored as text and must fit the category of the target semantic. A
        // misfit is reported and skipped, which leaves the target's own value, if it has one, as
        // it was.
        if (!m_workUnitKey.isEmpty() && it.key() == m_workUnitKey
            && !PdmUnitFitsCategory(semantic->unitCategory(), Unit(it.value().toString()))) {
            *errors += pdmuMergeTr("Falha ao editar a unidade de visualização da semântica "
                                   "\"%1\". A unidade é incompatível com a grandeza da "
                                   "semântica.\n").arg(tag);
            result = false;
            continue;
        }
        if (parent)
            new PdmuAddObjectAttributeCommand(semantic, it.key(), it.value(), parent);
        else
            semantic->addObjectAttribute(it.key(), it.value());
        *changed = true;
    }
    return result;
}

// Creates a copy of source in the target and returns it, or null if the manager does not accept
// it. The copy has the source's properties but hangs under the target's father. Children are not
// copied here: mergeAddUpdSemantic visits them one by one.
PdmSharedSemantic PdmuMergeSemanticManagers::addSemantic(PdmDataManager *target,
                                                         PdmuUndoCommand *parent,
                                                         const PdmSharedSemantic &source,
                                                         const PdmSharedSemantic &father)
{
    CALL_STACK_SCOPE("PdmuMergeSemanticManagers::addSemantic");
    // Under undo the data manager gives a persistent id; a working copy takes temporary ones.
    const PdmId id = parent ? PdmId() : PdmTakeTemporaryId();
    // The object goes to the manager right away in both modes; from here on only the shared handle
    // it returns is used.
    const PdmSharedSemantic created = target->addSemantic(
        new PdmSemantic(source->name(), source->dataType(), source->tag(),
                        source->systemUseOnly(), source->createdByUser(),
                        source->associationType(), id));
    if (!created)
        return created;
    created->setDescription(source->description());
    // The default unit is set only if the category was accepted, as a unit makes sense only within
    // its category.
    if (created->setUnitCategory(source->unitCategory()))
        created->setDefaultUnit(source->defaultUnit());
    created->setMnemOptions(source->mnemOptions());
    created->setUnitAdjustScript(source->unitAdjustScript());
    // Without a father in the target the call is skipped, and the new semantic keeps the place the
    // manager gave it.
    if (father)
        created->setFather(father, created);
    const QMap<QString, QVariant> attrs = source->objectAttributes();
    for (auto it = attrs.cbegin(); it != attrs.cend(); ++it)
        created->addObjectAttribute(it.key(), it.value());
    // The command is made last, when the semantic already has its properties, father and
    // attributes. Those settings need no commands of their own, since undoing the addition covers
    // them.
    if (parent)
        new PdmuAddSemanticCommand(target, created, parent);
    return created;
}
