/*
 * Checks that a data manager's registry and the object hierarchy of a project agree, adding a line
 * of text to a report for what does not. pdmValidateRun first walks the semantics and the project,
 * during which the shared PdmValidationContext collects the ids met and the number of modified
 * objects, and then walks the registry and compares it with those sets. That order is required,
 * since an id not yet collected counts as unreachable. PdmValidate returns the verdict, while
 * PdmUnreachableIds and PdmDropUnreachable discard the text and use the list of unreached objects
 * from the same run.
 */
#include "pdmValidate.h"

#include "pdmIdGenerator.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"

#include <QDateTime>
#include <QList>

PdmValidationContext::PdmValidationContext(PdmDataManager *dataManager, bool clean)
    : dataManager(dataManager), clean(clean)
{
    CALL_STACK_SCOPE("PdmValidationContext::PdmValidationContext");
}

// The registry holds weak references, so the result is null in three cases: no manager, an id that
// is not registered, or an entry whose object has already been destroyed.
PdmSharedBaseObject PdmValidationContext::registeredIn(PdmDataManager *dataManager, PdmId id)
{
    CALL_STACK_SCOPE("PdmValidationContext::registeredIn");
    if (!dataManager)
        return PdmSharedBaseObject();
    const PdmDataManager::Registry &registry = dataManager->registry();
    const auto it = registry.constFind(id);
    return it == registry.constEnd() ? PdmSharedBaseObject() : it.value().toStrongRef();
}

PdmSharedBaseObject PdmValidationContext::registered(PdmId id) const
{
    CALL_STACK_SCOPE("PdmValidationContext::registered");
    return registeredIn(dataManager, id);
}

QString PdmValidateIdText(PdmId id)
{
    CALL_STACK_SCOPE("PdmValidateIdText");
    return QString::number(id.value());
}

QString PdmValidateCountText(qint64 count)
{
    CALL_STACK_SCOPE("PdmValidateCountText");
    return QString::number(count);
}

// Six significant digits are for reading only: 1234.5678 prints as 1234.57, so two values reported
// as different may look the same in the text.
QString PdmValidateDoubleText(double value)
{
    CALL_STACK_SCOPE("PdmValidateDoubleText");
    return QString::number(value, 'g', 6);
}

// The first checks each end the function, because an object with a null, working copy, temporary
// or unregistered id cannot be compared with the registry. The later ones add up, so one object
// may produce several lines. sameKind is asked about the registered object, not about the one
// passed in.
void PdmValidateBaseObjectChecks(QString *report, const char *kind, PdmValidationContext &context,
                                 const PdmSharedBaseObject &object, bool allowRepeat,
                                 bool (*sameKind)(const PdmBaseObject *))
{
    CALL_STACK_SCOPE("PdmValidateBaseObject");
    if (!object)
        return;
    const PdmId id = object->id();
    const QString kindText = QString::fromLatin1(kind);
    if (id.isNull()) {
        *report += PdmObject::tr("Objeto com id Nulo encontrado na hierarquia!\n");
        return;
    }
    if (id.value() == PdmWorkingCopyId) {
        *report += PdmObject::tr("Objeto com id Inválido encontrado na hierarquia!\n");
        return;
    }
    if (id.isTemporary()) {
        *report += PdmObject::tr("Objeto com id de seção (%1) encontrado na hierarquia!\n")
                       .arg(PdmValidateIdText(id));
        return;
    }
    // A non-null result also proves that context.dataManager is set, which the access to the
    // persistence creator below relies on.
    const PdmSharedBaseObject registered = context.registered(id);
    if (!registered) {
        *report += PdmObject::tr("Objeto %1 de tipo %2 não encontrado no DM.\n")
                       .arg(PdmValidateIdText(id), kindText);
        return;
    }
    if (!sameKind(registered.data()))
        *report += PdmObject::tr("Objeto %1 possui tipo distinto no DM do tipo esperado (%2).\n")
                       .arg(PdmValidateIdText(id), kindText);
    // Pointers are compared here: two instances with the same id mean that a change to one would
    // not show in the other.
    if (registered.data() != object.data())
        *report += PdmObject::tr("Hierarquia e DM não compartilham o mesmo objeto (%1 de tipo %2).\n")
                       .arg(PdmValidateIdText(id), kindText);
    if (!allowRepeat && context.visitedIds.contains(id))
        *report += PdmObject::tr("Objeto %1 (tipo %2) aparece mais de uma vez na hierarquia.\n")
                       .arg(PdmValidateIdText(id), kindText);
    else
        context.visitedIds.insert(id);
    // With allowRepeat an object may be counted on each visit, so modifiedCount tells whether
    // something is modified rather than how many objects are.
    if (object->state() != 0) {
        ++context.modifiedCount;
        if (context.clean)
            *report += PdmObject::tr("Objeto %1 (tipo %2) aparece como modificado em uma cópia 'limpa'.\n")
                           .arg(PdmValidateIdText(id), kindText);
    }
    // The creator is optional; without one the check of the persistence data is skipped.
    if (PdmPersistanceCreator *creator = context.dataManager->persistanceCreator()) {
        QString error;
        if (!creator->validatePersistanceData(object, error))
            *report += error + QLatin1Char('\n');
    }
}

// Judges a handle by its id, the object it holds and its bridge. A null id allows neither object
// nor bridge. A held object may do without a bridge, but a handle that holds nothing needs one,
// and a bridge has to belong to the data manager being validated. A handle with id 12, no object
// and no bridge therefore gives one line.
void PdmValidateHandleChecks(PdmId id, const PdmBaseObject *held, bool hasBridge,
                             PdmDataManager *bridgeDataManager, QString *report,
                             PdmValidationContext &context)
{
    CALL_STACK_SCOPE("PdmValidateHandle");
    if (id.isNull()) {
        if (held)
            *report += PdmObject::tr("Dados encontrados em handle com id nulo.\n");
        if (hasBridge)
            *report += PdmObject::tr("Bridge encontrado em handle com id nulo.\n");
        return;
    }
    if (held) {
        if (id != held->id())
            *report += PdmObject::tr("Handle e dados referenciados por este possuem Identificadores distintos (%1 e %2).\n")
                           .arg(PdmValidateIdText(id), PdmValidateIdText(held->id()));
        if (!hasBridge)
            return;
        // Reached only for an object that has a bridge as well; the new mark contradicts having
        // been loaded through it.
        if (held->state() & PdmBaseObject::NewObjectBit)
            *report += PdmObject::tr("Objeto %1, carregado via handle, não pode ser marcado como novo.\n")
                           .arg(PdmValidateIdText(id));
    } else if (!hasBridge) {
        *report += PdmObject::tr("Handle para objeto %1, não carregado, não possui um bridge.\n")
                       .arg(PdmValidateIdText(id));
        return;
    }
    if (bridgeDataManager != context.dataManager)
        *report += PdmObject::tr("Bridge para objeto %1 possui DM conflitante.\n")
                       .arg(PdmValidateIdText(id));
}

void PdmValidateOrigin(PdmValidationContext &context, const PdmHandle<PdmOrigin> &origin,
                       QString *report)
{
    CALL_STACK_SCOPE("PdmValidateOrigin");
    // A walk, not a recursion: a chain of loaded fathers may lead back to itself.
    QSet<const PdmOrigin *> chain;
    PdmHandle<PdmOrigin> handle = origin;
    for (;;) {
        // The handle is checked before its object is asked for, so a father that is not loaded
        // still has its handle validated before the walk ends.
        PdmValidateHandle(handle, report, context);
        const PdmSharedOrigin current = handle.loadedObject();
        if (!current)
            return;
        // With A pointing to B and B back to A, the third step finds A in the set, reports it and
        // stops.
        if (chain.contains(current.data())) {
            *report += PdmObject::tr("Origem %1 aparece mais de uma vez em sua própria cadeia de origens.\n")
                           .arg(PdmValidateIdText(current->id()));
            return;
        }
        chain.insert(current.data());
        // Repeats are allowed because many objects may share one origin, and each of them starts
        // this walk again.
        PdmValidateBaseObject<PdmOrigin>(report, "PdmOrigin", context, current, true);
        if (current->user().isEmpty() || current->date().isNull())
            *report += PdmObject::tr("Origem %1 contém dados inválidos.\n")
                           .arg(PdmValidateIdText(current->id()));
        handle = current->father();
    }
}

void PdmValidateObjectParts(const PdmSharedObject &object, QString *report,
                            PdmValidationContext &context)
{
    CALL_STACK_SCOPE("PdmValidateObjectParts");
    PdmValidateOrigin(context, object->origin(), report);
    const QMap<QString, PdmBaseObjectHandle> &groups = object->objectAttributeGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        PdmValidateHandle(it.value(), report, context);
        // Repeats are not allowed here, so an attribute group held by two objects is reported at
        // the second one.
        if (const PdmSharedBaseObject group = it.value().loadedObject())
            PdmValidateBaseObject<PdmBaseObject>(report, "PdmBaseObject", context, group, false);
    }
}

namespace {

// unreached: where the objects the hierarchy does not reach go; then only reachability is asked.
bool pdmValidateRun(PdmDataManager *dm, const PdmSharedProject &project, bool clean, QString *report,
                    QList<PdmSharedBaseObject> *unreached)
{
    CALL_STACK_SCOPE("pdmValidateRun");
    // The report must not be null, and whatever it held before is lost. A null data manager then
    // counts as valid, with an empty report.
    report->clear();
    if (!dm)
        return true;
    PdmValidationContext context(dm, clean);
    context.reachOnly = unreached != nullptr;

    const PdmId persistent = dm->idGenerator()->current();
    const PdmId temporary = PdmTemporaryIdCounter();
    // Temporary ids must lie above the persistent ones. With a persistent counter of 5000, a
    // temporary one of 4000 is an overlap and 5600 is too close, as 600 is below 1000. The
    // subtraction runs only after the overlap test, so the difference is positive.
    if (temporary.value() <= persistent.value())
        *report += PdmObject::tr("Sobreposição entre numeradores de objetos persistentes e temporários (%1 e %2).\n")
                       .arg(PdmValidateIdText(temporary), PdmValidateIdText(persistent));
    else if (temporary.value() - persistent.value() < 1000u)
        *report += PdmObject::tr("Numeradores de objetos persistentes e temporários perigosamente próximos. Salve seu projeto e reinicialize o aplicativo! (%1 e %2).\n")
                       .arg(PdmValidateIdText(temporary), PdmValidateIdText(persistent));

    // Both walks must come before the registry is read, as they fill the sets used to decide what
    // was reached. With a null project, objects known only through a project count as unreached.
    PdmValidateSemantics(context, report);
    if (project)
        PdmValidateProject(context, project, report);

    const PdmDataManager::Registry &registry = dm->registry();
    for (auto it = registry.constBegin(); it != registry.constEnd(); ++it) {
        const PdmSharedBaseObject object = it.value().toStrongRef();
        // An expired entry is normal in a working copy and is reported only when the copy is meant
        // to be clean.
        if (!object) {
            if (clean)
                *report += PdmObject::tr("Referência inválida ao objeto %1 aparece no DM em uma cópia 'limpa'.\n")
                               .arg(PdmValidateIdText(it.key()));
            continue;
        }
        const PdmId id = object->id();
        if (id.value() == PdmWorkingCopyId) {
            *report += PdmObject::tr("Objeto com id Inválido encontrado na hierarquia!\n");
        } else if (id.isTemporary()) {
            // A session object is tested for persistence data only, not for reachability, so it
            // never enters the unreached list.
            if (object->persistenceData())
                *report += PdmObject::tr("Objeto de Sessão (%1) possui dados de persistência!\n")
                               .arg(PdmValidateIdText(id));
        } else {
            // An id counts as reached when it was validated in the hierarchy or merely referred to
            // from it. Origins that were not reached are tolerated and left out of the list.
            const bool reached = context.visitedIds.contains(id) || context.referencedIds.contains(id);
            if (!reached && !qobject_cast<PdmOrigin *>(object.data())) {
                *report += PdmObject::tr("Objeto %1 presente no DM mas ausente na hierarquia de projeto.\n")
                               .arg(PdmValidateIdText(id));
                // The list takes strong pointers, which keep the objects alive until the caller
                // has finished with them.
                if (unreached)
                    unreached->append(object);
            } else if (reached && qobject_cast<PdmWell *>(object.data())
                     && !context.projectWellIds.contains(id))
                *report += PdmObject::tr("Poço %1 existe no DM mas não no projeto\n")
                               .arg(PdmValidateIdText(id));
        }
    }

    if (dm->isLoading())
        *report += PdmObject::tr("DM encontra-se em estado de ignorar modificações.\n");

    // The disagreement is reported in both directions: a modified object under an unmodified
    // manager, and a modified manager without any modified object or semantic.
    const bool modified = context.modifiedCount != 0 || dm->semanticManager()->isModified();
    if (modified != dm->isModified())
        *report += PdmObject::tr("DM e estrutura divergem sobre presença de modificações.\n");

    // A pending connection matters only for an object that is registered and alive, so the
    // registry is walked rather than the pending list; each request gives its line.
    if (dm->pendingConnectionCount() > 0) {
        for (auto it = registry.constBegin(); it != registry.constEnd(); ++it) {
            if (!it.value().toStrongRef())
                continue;
            const int requests = dm->pendingConnectionCount(it.key());
            for (int i = 0; i < requests; ++i)
                *report += PdmObject::tr("Encontrada solicitação de conexão postergada para objeto (%1) existente no DM.\n")
                               .arg(PdmValidateIdText(it.key()));
        }
    }
    return report->isEmpty();
}

} // namespace

// The result is true only if the report stays empty, so the warning about close id counters also
// makes it false.
bool PdmValidate(PdmDataManager *dm, PdmSharedProject project, bool clean, QString *report)
{
    CALL_STACK_SCOPE("PdmValidate");
    return pdmValidateRun(dm, project, clean, report, nullptr);
}

// The set holds no temporary ids, since the run does not test session objects for reachability. A
// null manager gives an empty set.
QSet<PdmId> PdmUnreachableIds(PdmDataManager *dm, const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("PdmUnreachableIds");
    QSet<PdmId> ids;
    if (!dm)
        return ids;
    QString report;
    QList<PdmSharedBaseObject> unreached;
    pdmValidateRun(dm, project, false, &report, &unreached);
    for (const PdmSharedBaseObject &object : std::as_const(unreached))
        ids.insert(object->id());
    return ids;
}

int PdmDropUnreachable(PdmDataManager *dm, const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("PdmDropUnreachable");
    if (!dm)
        return 0;
    QString report;
    QList<PdmSharedBaseObject> unreached;
    // The run finishes before the first removal, because taking entries out of the registry while
    // it is being iterated would invalidate the iterators.
    pdmValidateRun(dm, project, false, &report, &unreached);
    // Out of the registry only: whoever still holds such an object keeps it, and an undo that
    // gives it back to the project registers it again. Only what was never stored: a stored
    // object would be loaded again beside the one still held.
    int dropped = 0;
    for (const PdmSharedBaseObject &object : std::as_const(unreached)) {
        // isNew is tested first, so a stored object is not removed; the count covers only removals
        // that the manager confirms.
        if (object->isNew() && dm->removeObjectFromMap(object->id()))
            ++dropped;
    }
    return dropped;
}
