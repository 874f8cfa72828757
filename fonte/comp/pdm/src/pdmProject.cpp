/*
 * Holds a project's name, description and attribute group, with lists of handles to its wells,
 * sections and curve groups. Setters and list edits go through shared helpers that record a state
 * bit only on a real change, and list edits then emit a signal. The projection and the default
 * hemisphere are kept as object attributes instead of fields. A lookup by id asks one handle for
 * its object, while a lookup by name goes through the list in order until one matches. Leaving the
 * registry starts with the children in memory and ends with the project itself.
 */
#include "pdmProject.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmPropertyUpdate.h"
#include "pdmSection.h"
#include "pdmWell.h"

PdmProject::PdmProject(PdmId id) : PdmObject(id)
{
    CALL_STACK_SCOPE("PdmProject::PdmProject");
}

PdmProject::~PdmProject()
{
    CALL_STACK_SCOPE("PdmProject::~PdmProject");
}

QString PdmProject::name() const
{
    CALL_STACK_SCOPE("PdmProject::name");
    return m_name;
}

// Setting the name already held leaves NameBit unrecorded, as the helper compares before it
// assigns.
void PdmProject::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmProject::setName");
    pdmAssignProperty(this, m_name, name, NameBit);
}

QString PdmProject::description() const
{
    CALL_STACK_SCOPE("PdmProject::description");
    return m_description;
}

void PdmProject::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmProject::setDescription");
    pdmAssignProperty(this, m_description, description, DescriptionBit);
}

// This refers to the field itself, so setAttributeGroup changes what the caller sees; copy the
// handle first if the former group is still needed.
const PdmAttributeGroupHandle &PdmProject::attributeGroup() const
{
    CALL_STACK_SCOPE("PdmProject::attributeGroup");
    return m_attributeGroup;
}

// Groups are compared by id, so a handle with the stored id changes nothing, even when it holds an
// object that the stored one lacks. On a real change a loaded old group leaves this project and a
// loaded new one gets it as owner; a group not in memory is not told.
void PdmProject::setAttributeGroup(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmProject::setAttributeGroup");
    pdmAssignAttributeGroup(this, m_attributeGroup, group, AttributeGroupBit);
}

// The list is returned by value: inserting into it or removing from it does not reach the project.
// Membership changes through addWell and removeWell, so that the bit and the signal follow.
QList<PdmWellHandle> PdmProject::wells() const
{
    CALL_STACK_SCOPE("PdmProject::wells");
    return m_wells;
}

QList<PdmSectionHandle> PdmProject::sections() const
{
    CALL_STACK_SCOPE("PdmProject::sections");
    return m_sections;
}

QList<PdmCurveGroupHandle> PdmProject::curveGroups() const
{
    CALL_STACK_SCOPE("PdmProject::curveGroups");
    return m_curveGroups;
}

// A position inside the list inserts before that entry and any other appends: with three wells, 1
// makes the new one second, while 3 or -1 puts it last. A well whose id is already listed keeps
// its place, with no bit and no signal.
void PdmProject::addWell(const PdmWellHandle &well, int position)
{
    CALL_STACK_SCOPE("PdmProject::addWell");
    if (!pdmInsertHandle(m_wells, well, position))
        return;
    setChanged(WellsBit);
    emit wellAdded(well);
}

void PdmProject::addSection(const PdmSectionHandle &section)
{
    CALL_STACK_SCOPE("PdmProject::addSection");
    if (!pdmInsertHandle(m_sections, section))
        return;
    setChanged(SectionsBit);
    emit sectionAdded(section);
}

void PdmProject::addCurveGroup(const PdmCurveGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmProject::addCurveGroup");
    if (!pdmInsertHandle(m_curveGroups, group))
        return;
    setChanged(CurveGroupsBit);
    emit curveGroupAdded(group);
}

// The well is matched by id and leaves the list before wellRemoved is emitted, so slots see the
// project without it, though the registry still has it at that point. Unregistering comes last and
// needs a data manager and an object held by the given or the listed handle; with a null manager
// only the list changes.
bool PdmProject::removeWell(const PdmWellHandle &well, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmProject::removeWell");
    return pdmRemoveHandle(this, m_wells, well, WellsBit, dataManager,
                           [this](const PdmWellHandle &removed) { emit wellRemoved(removed); },
                           PdmWellRemoveFromRegistry);
}

bool PdmProject::removeSection(const PdmSectionHandle &section, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmProject::removeSection");
    return pdmRemoveHandle(this, m_sections, section, SectionsBit, dataManager,
                           [this](const PdmSectionHandle &removed) { emit sectionRemoved(removed); },
                           PdmSectionRemoveFromRegistry);
}

bool PdmProject::removeCurveGroup(const PdmCurveGroupHandle &group, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmProject::removeCurveGroup");
    return pdmRemoveHandle(this, m_curveGroups, group, CurveGroupsBit, dataManager,
                           [this](const PdmCurveGroupHandle &removed) { emit curveGroupRemoved(removed); },
                           PdmCurveGroupRemoveFromRegistry);
}

QString PdmProject::projection() const
{
    CALL_STACK_SCOPE("PdmProject::projection");
    return objectAttribute(PdmProjectProjectionKey()).toString();
}

// The comparison keeps projectionChanged for real changes. The attribute is written before the
// signal, so a slot that calls projection() reads the new value.
void PdmProject::setProjection(const QString &projection)
{
    CALL_STACK_SCOPE("PdmProject::setProjection");
    if (projection == this->projection())
        return;
    addObjectAttribute(PdmProjectProjectionKey(), projection);
    emit projectionChanged();
}

// An unset hemisphere reads as false, the same as a stored false; only hasObjectAttribute tells
// the two apart.
bool PdmProject::defaultHemisphere() const
{
    CALL_STACK_SCOPE("PdmProject::defaultHemisphere");
    if (!hasObjectAttribute(PdmProjectDefaultHemisphereKey()))
        return false;
    return objectAttribute(PdmProjectDefaultHemisphereKey()).toBool();
}

void PdmProject::setDefaultHemisphere(bool northern)
{
    CALL_STACK_SCOPE("PdmProject::setDefaultHemisphere");
    addObjectAttribute(PdmProjectDefaultHemisphereKey(), northern);
}

// Null can mean that the id is not listed or that the listed handle gave no object; no error text
// separates the two here.
PdmSharedWell PdmProject::wellById(PdmId id) const
{
    CALL_STACK_SCOPE("PdmProject::wellById");
    const qsizetype position = pdmHandleIndex(m_wells, id);
    if (position < 0)
        return PdmSharedWell();
    return m_wells.at(position).data();
}

// The search stops at the first well that does not load, since the wanted name might be that
// one's. The error is written only in that case: a name that no well bears returns null and leaves
// *error as the caller had it.
PdmSharedWell PdmProject::wellByName(const QString &name, QString *error) const
{
    CALL_STACK_SCOPE("PdmProject::wellByName");
    for (const PdmWellHandle &handle : m_wells) {
        const PdmSharedWell well = handle.data();
        if (!well) {
            if (error)
                *error = handle.loadError();
            return PdmSharedWell();
        }
        if (well->name() == name)
            return well;
    }
    return PdmSharedWell();
}

PdmSharedSection PdmProject::sectionById(PdmId id) const
{
    CALL_STACK_SCOPE("PdmProject::sectionById");
    const qsizetype position = pdmHandleIndex(m_sections, id);
    if (position < 0)
        return PdmSharedSection();
    return m_sections.at(position).data();
}

// List order matters when a section fails to load: with A, B and C listed and B failing, A is
// still found, but asking for C returns null with B's error.
PdmSharedSection PdmProject::sectionByName(const QString &name, QString *error) const
{
    CALL_STACK_SCOPE("PdmProject::sectionByName");
    for (const PdmSectionHandle &handle : m_sections) {
        const PdmSharedSection section = handle.data();
        if (!section) {
            if (error)
                *error = handle.loadError();
            return PdmSharedSection();
        }
        if (section->name() == name)
            return section;
    }
    return PdmSharedSection();
}

// The error is set only when the group is listed but gives no object; for an unlisted id *error
// stays untouched.
PdmSharedCurveGroup PdmProject::curveGroupById(PdmId id, QString *error) const
{
    CALL_STACK_SCOPE("PdmProject::curveGroupById");
    const qsizetype position = pdmHandleIndex(m_curveGroups, id);
    if (position < 0)
        return PdmSharedCurveGroup();
    const PdmCurveGroupHandle &handle = m_curveGroups.at(position);
    const PdmSharedCurveGroup group = handle.data();
    if (!group && error)
        *error = handle.loadError();
    return group;
}

PdmSharedCurveGroup PdmProject::curveGroup(PdmId id) const
{
    CALL_STACK_SCOPE("PdmProject::curveGroup");
    return curveGroupById(id, nullptr);
}

void PdmProject::findCurvesBySemantic(const PdmSharedSemantic &semantic,
                                      QList<PdmSharedCurve> *curves, bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmProject::findCurvesBySemantic");
    PdmFindCurvesBySemantic(m_curveGroups, semantic, curves, firstOnly);
}

// Children go before the project because they are reached through its handles. Results of the
// child removals are not looked at: the returned value speaks for the project's own entry alone.
bool PdmProjectRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("PdmProjectRemoveFromRegistry");
    if (!dataManager || !project)
        return false;
    if (const PdmSharedAttributeGroup group = project->m_attributeGroup.loadedObject())
        dataManager->removeObject(group);
    // A well loaded through another handle is taken into the project's handle first (from
    // the registry, never from storage) so that its subtree leaves too.
    for (const PdmWellHandle &handle : std::as_const(project->m_wells)) {
        handle.load();
        if (const PdmSharedWell well = handle.loadedObject())
            PdmWellRemoveFromRegistry(dataManager, well);
    }
    // Sections and curve groups do not get the load() step of the wells: one whose handle holds no
    // object is passed over.
    for (const PdmSectionHandle &handle : std::as_const(project->m_sections)) {
        if (const PdmSharedSection section = handle.loadedObject())
            PdmSectionRemoveFromRegistry(dataManager, section);
    }
    for (const PdmCurveGroupHandle &handle : std::as_const(project->m_curveGroups)) {
        if (const PdmSharedCurveGroup group = handle.loadedObject())
            PdmCurveGroupRemoveFromRegistry(dataManager, group);
    }
    return dataManager->removeObjectFromMap(project.staticCast<PdmObject>());
}

// Registering the types by name lets queued connections and QVariant carry them, so this must run
// before such a connection delivers one.
void PdmRegisterProjectMetaTypes()
{
    CALL_STACK_SCOPE("PdmRegisterProjectMetaTypes");
    qRegisterMetaType<PdmSharedProject>("PdmSharedProject");
    qRegisterMetaType<PdmSectionHandle>("PdmSectionHandle");
}
