#ifndef PDMVALIDATE_H
#define PDMVALIDATE_H

#include "pdmExport.h"

// Consistency check of the loaded data model of one open project. Every finding is one line of
// text appended to a report; nothing in the model, the registry or the counters is written and
// nothing is read from storage.

#include "callStack.h"
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QSet>
#include <QSharedPointer>
#include <QString>

// The state of one run, made by PdmValidate and handed to every check.
class PDM_EXPORT PdmValidationContext
{
public:
    explicit PdmValidationContext(PdmDataManager *dataManager, bool clean);

    // The live object registered under id in dataManager's registry; null otherwise. Unlike
    // PdmDataManager::object it never erases a dead entry.
    static PdmSharedBaseObject registeredIn(PdmDataManager *dataManager, PdmId id);
    PdmSharedBaseObject registered(PdmId id) const;

    PdmDataManager *dataManager;
    // The caller's claim that the model holds no unstored change.
    bool clean;
    // Visits to objects whose state word is not 0.
    int modifiedCount = 0;
    // Objects the base check accepted from the hierarchy.
    QSet<PdmId> visitedIds;
    // Objects the hierarchy names without visiting them (attribute groups of curve groups and
    // zones, wells of section vertices).
    QSet<PdmId> referencedIds;
    QSet<QString> wellNames;
    // The ids of the project's list of wells, so that lookups stay linear.
    QSet<PdmId> projectWellIds;
    // Only what the hierarchy reaches is asked for (the unreachable objects): the catalogue's
    // indexes are not compared with its semantics, which are visited all the same.
    bool reachOnly = false;
};

// Runs the whole check; true when the report is empty at the end.
PDM_EXPORT bool PdmValidate(PdmDataManager *dm, PdmSharedProject project, bool clean, QString *report);
// Takes the registered persistent objects that nothing in the project's hierarchy reaches (the
// "ausente na hierarquia" findings) and that were never stored out of the registry, so that no
// save writes them and no later check finds them again; returns how many. A stored one stays
// (it would be loaded a second time). The only check that writes the registry.
PDM_EXPORT int PdmDropUnreachable(PdmDataManager *dm, const PdmSharedProject &project);
// The identities of the registered persistent objects that nothing in the project's hierarchy
// reaches (those of the "ausente na hierarquia" findings). Reads only.
PDM_EXPORT QSet<PdmId> PdmUnreachableIds(PdmDataManager *dm, const PdmSharedProject &project);

// Texts of the numbers that fill the placeholders of the findings.
PDM_EXPORT QString PdmValidateIdText(PdmId id);
PDM_EXPORT QString PdmValidateCountText(qint64 count);
PDM_EXPORT QString PdmValidateDoubleText(double value);

// The part of the base check that does not depend on the kind; sameKind tells whether the
// registered object is of the expected kind.
PDM_EXPORT void PdmValidateBaseObjectChecks(QString *report, const char *kind, PdmValidationContext &context,
                                 const PdmSharedBaseObject &object, bool allowRepeat,
                                 bool (*sameKind)(const PdmBaseObject *));

template <class T>
bool PdmValidateIsKind(const PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmValidateIsKind");
    return dynamic_cast<const T *>(object) != nullptr;
}

// The base check of one object: identity, registry, repeats, state and persistence data.
template <class T>
void PdmValidateBaseObject(QString *report, const char *kind, PdmValidationContext &context,
                           const QSharedPointer<T> &object, bool allowRepeat)
{
    CALL_STACK_SCOPE("PdmValidateBaseObject");
    PdmValidateBaseObjectChecks(report, kind, context, object.template staticCast<PdmBaseObject>(),
                                allowRepeat, &PdmValidateIsKind<T>);
}

// The check of one handle: id, bridge and held object. Never loads.
PDM_EXPORT void PdmValidateHandleChecks(PdmId id, const PdmBaseObject *held, bool hasBridge,
                             PdmDataManager *bridgeDataManager, QString *report,
                             PdmValidationContext &context);

template <class T>
void PdmValidateHandle(const PdmHandle<T> &handle, QString *report, PdmValidationContext &context)
{
    CALL_STACK_SCOPE("PdmValidateHandle");
    const QSharedPointer<T> held = handle.loadedObject();
    PdmDataManagerDaoBridge<T> *bridge = handle.bridge();
    PdmValidateHandleChecks(handle.id(), held.data(), bridge != nullptr,
                            bridge ? bridge->dataManager() : nullptr, report, context);
}

// The handle's object, or else the live one the registry of its bridge's data manager holds (a
// copy of the handle loaded it, or the data manager holds it for the save): never storage, and
// the registry is only read (a dead entry stays for the sweep to report).
template <class T>
QSharedPointer<T> PdmValidateHeldOrRegistered(const PdmHandle<T> &handle)
{
    CALL_STACK_SCOPE("PdmValidateHeldOrRegistered");
    if (QSharedPointer<T> held = handle.loadedObject())
        return held;
    if (handle.id().isNull() || !handle.bridge())
        return QSharedPointer<T>();
    return pdmCast<T>(
        PdmValidationContext::registeredIn(handle.bridge()->dataManager(), handle.id()));
}

// The origin and the chain of its loaded fathers; a chain that returns to an origin already on
// it is reported and ends there.
PDM_EXPORT void PdmValidateOrigin(PdmValidationContext &context, const PdmHandle<PdmOrigin> &origin,
                       QString *report);

// The origin and the loaded named attribute groups of an object.
PDM_EXPORT void PdmValidateObjectParts(const PdmSharedObject &object, QString *report,
                            PdmValidationContext &context);

// The check of one PdmObject: the base check, its origin and its named attribute groups.
template <class T>
void PdmValidateObject(const QSharedPointer<T> &object, const char *kind, QString *report,
                       PdmValidationContext &context)
{
    CALL_STACK_SCOPE("PdmValidateObject");
    PdmValidateBaseObject<T>(report, kind, context, object, false);
    PdmValidateObjectParts(object.template staticCast<PdmObject>(), report, context);
}

// Rules of the project hierarchy.
PDM_EXPORT void PdmValidateSemantics(PdmValidationContext &context, QString *report);
PDM_EXPORT void PdmValidateProject(PdmValidationContext &context, PdmSharedProject project, QString *report);
PDM_EXPORT void PdmValidateWell(const PdmWellHandle &well, PdmValidationContext &context, QString *report);
PDM_EXPORT void PdmValidateZone(const PdmZoneHandle &zone, PdmValidationContext &context, PdmSharedWell well,
                     QString *report);
PDM_EXPORT void PdmValidateSection(const PdmSectionHandle &section, PdmValidationContext &context,
                        PdmSharedProject project, QString *report);
PDM_EXPORT void PdmValidateAttributeGroup(QString *report, const PdmAttributeGroupHandle &group,
                               PdmValidationContext &context);

// Rules of one curve group, its index and its curves; well is the well whose list holds the
// handle, null for a curve group of the project.
PDM_EXPORT void PdmValidateCurveGroup(QString *report, const PdmCurveGroupHandle &group,
                           PdmValidationContext &context, PdmSharedWell well);

#endif
