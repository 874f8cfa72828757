/*
 * Records, between two saves, which children were added to or removed from project objects, and
 * turns those records into the list of deleted ids after a commit. Trackers are attached by
 * PdmDbChangeTrackerCreator and fed by signals of the object they watch; each keeps maps from
 * child id to a net change, and some also keep the id of one referenced object as of the last
 * save. PdmDbDeletedIds then walks the trackers and settles each id, mostly by whether the data
 * manager still has it registered. That must happen before the trackers are cleared, since clear()
 * empties the maps and takes a new reference.
 */
#include "pdmdbChangeTracker.h"

#include "pdmdb.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"

// Keeps the net change against the last save, with 0 standing for no entry. A stored child 7 that
// was removed and comes back loses its entry, as its row is still there; an unknown 7 becomes
// added; a second add in a row changes nothing.
void PdmDbChangeTrackerObjectAdded(PdmId id, PdmDbChangeMap &map)
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerObjectAdded");
    const int entry = map.value(id, 0);
    if (entry == PdmDbChildRemoved)
        map.remove(id);
    else if (entry == 0)
        map.insert(id, PdmDbChildAdded);
}

// Mirror of the add case. A child 7 added and removed between two saves leaves no entry, because
// it never had a row to delete; one without an entry is taken as stored and marked removed.
void PdmDbChangeTrackerObjectRemoved(PdmId id, PdmDbChangeMap &map)
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerObjectRemoved");
    const int entry = map.value(id, 0);
    if (entry == PdmDbChildAdded)
        map.remove(id);
    else if (entry == 0)
        map.insert(id, PdmDbChildRemoved);
}

// True when the group was stored under this well and has been taken out since the last save. A
// null well, a well without a tracker or a group without an entry gives false.
bool PdmDbAttributeGroupRemovedFromWell(const PdmBaseObject *well, PdmId group)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupRemovedFromWell");
    const auto *tracker =
        well ? dynamic_cast<const PdmDbWellChangeTracker *>(well->persistenceData()) : nullptr;
    return tracker && tracker->attributeGroupMap().value(group) == PdmDbChildRemoved;
}

// ---------------------------------------------------------------------------------------------

PdmDbObjectChangeTracker::PdmDbObjectChangeTracker(PdmObject *object) : m_ownerId(object->id())
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::PdmDbObjectChangeTracker");
    // The owner's id is copied into the tracker, so settling can ask the registry about the owner
    // without touching the object, which may be gone by then.
    connect(object, &PdmObject::objectAttributeGroupAdded, this,
            &PdmDbObjectChangeTracker::objectAttributeGroupAdded);
    connect(object, &PdmObject::objectAttributeGroupRemoved, this,
            &PdmDbObjectChangeTracker::objectAttributeGroupRemoved);
}

PdmDbObjectChangeTracker::~PdmDbObjectChangeTracker()
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::~PdmDbObjectChangeTracker");
}

// Starts a new period between saves. Derived trackers empty their own maps and then call this, so
// that the remembered objects go together with the maps that refer to them.
void PdmDbObjectChangeTracker::clear(PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::clear");
    Q_UNUSED(object)
    m_objectAttributeGroups.clear();
    m_removedObjects.clear();
}

const PdmDbChangeMap &PdmDbObjectChangeTracker::objectAttributeGroupMap() const
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::objectAttributeGroupMap");
    return m_objectAttributeGroups;
}

PdmId PdmDbObjectChangeTracker::ownerId() const
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::ownerId");
    return m_ownerId;
}

// Gives the object behind a removed child, or null when it was not remembered or has been freed
// meanwhile. Callers have to cope with null.
PdmSharedBaseObject PdmDbObjectChangeTracker::removedObject(PdmId id) const
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::removedObject");
    return m_removedObjects.value(id).toStrongRef();
}

// Derived trackers append their own maps to this list. It holds pointers to members, valid as long
// as the tracker lives, and it shows later changes to them.
QList<const PdmDbChangeMap *> PdmDbObjectChangeTracker::changeMaps() const
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::changeMaps");
    return {&m_objectAttributeGroups};
}

// Tells settling whether this tracker follows a single referenced object besides its child maps. A
// tracker that overrides this also overrides storedReferenceId and referenceOf; the base answers
// are no reference and a null id.
bool PdmDbObjectChangeTracker::hasStoredReference() const
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::hasStoredReference");
    return false;
}

PdmId PdmDbObjectChangeTracker::storedReferenceId() const
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::storedReferenceId");
    return PdmId();
}

PdmId PdmDbObjectChangeTracker::referenceOf(const PdmBaseObject *owner) const
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::referenceOf");
    Q_UNUSED(owner)
    return PdmId();
}

void PdmDbObjectChangeTracker::objectAttributeGroupAdded(const QString &name,
                                                         const PdmBaseObjectHandle &group)
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::objectAttributeGroupAdded");
    Q_UNUSED(name)
    added(group.id(), m_objectAttributeGroups);
}

void PdmDbObjectChangeTracker::objectAttributeGroupRemoved(const QString &name,
                                                           const PdmBaseObjectHandle &group)
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::objectAttributeGroupRemoved");
    Q_UNUSED(name)
    removed(group.id(), group.loadedObject(), m_objectAttributeGroups);
}

// Common entry for children gained, whichever map they belong to. A null id is ignored, since it
// could not name a row.
void PdmDbObjectChangeTracker::added(PdmId id, PdmDbChangeMap &map)
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::added");
    if (id.isNull())
        return;
    PdmDbChangeTrackerObjectAdded(id, map);
    // The child is back under an owner, so what was remembered for its removal no longer applies,
    // whatever the map now says.
    m_removedObjects.remove(id);
}

// Remembers an object without an entry in a change map, as the curve group needs for its index.
// The reference is weak, so it does not prolong the object's life.
void PdmDbObjectChangeTracker::remember(PdmId id, const PdmSharedBaseObject &object)
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::remember");
    m_removedObjects.insert(id, object.toWeakRef());
}

// Common entry for children lost. The object may be null, as for a handle that was never loaded:
// the removal is still recorded, but there is then nothing to follow downwards when it is settled.
void PdmDbObjectChangeTracker::removed(PdmId id, const PdmSharedBaseObject &object,
                                       PdmDbChangeMap &map)
{
    CALL_STACK_SCOPE("PdmDbObjectChangeTracker::removed");
    if (id.isNull())
        return;
    PdmDbChangeTrackerObjectRemoved(id, map);
    // Tested after the map was updated: a child that was added and removed since the last save has
    // no entry left and needs no memory of its object.
    if (map.value(id) == PdmDbChildRemoved && object)
        m_removedObjects.insert(id, object.toWeakRef());
}

// ---------------------------------------------------------------------------------------------

PdmDbProjectChangeTracker::PdmDbProjectChangeTracker(PdmProject *project)
    : PdmDbObjectChangeTracker(project)
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::PdmDbProjectChangeTracker");
    // Takes the first reference from the project as it stands now. Within a constructor the call
    // runs this class's own clear(), not an override further down.
    clear(project);
    connect(project, &PdmProject::wellAdded, this, &PdmDbProjectChangeTracker::wellAdded);
    connect(project, &PdmProject::wellRemoved, this, &PdmDbProjectChangeTracker::wellRemoved);
    connect(project, &PdmProject::sectionAdded, this, &PdmDbProjectChangeTracker::sectionAdded);
    connect(project, &PdmProject::sectionRemoved, this,
            &PdmDbProjectChangeTracker::sectionRemoved);
    connect(project, &PdmProject::curveGroupAdded, this,
            &PdmDbProjectChangeTracker::curveGroupAdded);
    connect(project, &PdmProject::curveGroupRemoved, this,
            &PdmDbProjectChangeTracker::curveGroupRemoved);
}

void PdmDbProjectChangeTracker::clear(PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::clear");
    // The reference is read anew only from a project. With null or another type the maps are still
    // emptied, but the old reference stays.
    if (qobject_cast<const PdmProject *>(object))
        m_storedReference = referenceOf(object);
    m_wells.clear();
    m_sections.clear();
    m_curveGroups.clear();
    PdmDbObjectChangeTracker::clear(object);
}

QList<const PdmDbChangeMap *> PdmDbProjectChangeTracker::changeMaps() const
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::changeMaps");
    // The base map comes first and the order is fixed, so settling visits the maps in the same
    // order on each run.
    return PdmDbObjectChangeTracker::changeMaps() << &m_wells << &m_sections << &m_curveGroups;
}

bool PdmDbProjectChangeTracker::hasStoredReference() const
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::hasStoredReference");
    return true;
}

// The attribute group's id as of the last clear(). No signal updates it, so comparing it with
// referenceOf() shows whether the project has changed its group since.
PdmId PdmDbProjectChangeTracker::storedReferenceId() const
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::storedReferenceId");
    return m_storedReference;
}

// Reads the reference the project holds at this moment. The id comes from the handle, so the group
// need not be loaded; null or another type gives a null id.
PdmId PdmDbProjectChangeTracker::referenceOf(const PdmBaseObject *owner) const
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::referenceOf");
    const auto *project = qobject_cast<const PdmProject *>(owner);
    return project ? project->attributeGroup().id() : PdmId();
}

const PdmDbChangeMap &PdmDbProjectChangeTracker::wellMap() const
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::wellMap");
    return m_wells;
}

const PdmDbChangeMap &PdmDbProjectChangeTracker::sectionMap() const
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::sectionMap");
    return m_sections;
}

const PdmDbChangeMap &PdmDbProjectChangeTracker::curveGroupMap() const
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::curveGroupMap");
    return m_curveGroups;
}

void PdmDbProjectChangeTracker::wellAdded(const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::wellAdded");
    added(well.id(), m_wells);
}

void PdmDbProjectChangeTracker::wellRemoved(const PdmWellHandle &well)
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::wellRemoved");
    // The handle's loaded object is passed along so that settling can later find what lay below
    // the well; an unloaded well passes null.
    removed(well.id(), well.loadedObject(), m_wells);
}

void PdmDbProjectChangeTracker::sectionAdded(const PdmSectionHandle &section)
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::sectionAdded");
    added(section.id(), m_sections);
}

void PdmDbProjectChangeTracker::sectionRemoved(const PdmSectionHandle &section)
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::sectionRemoved");
    removed(section.id(), section.loadedObject(), m_sections);
}

void PdmDbProjectChangeTracker::curveGroupAdded(const PdmCurveGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::curveGroupAdded");
    added(group.id(), m_curveGroups);
}

void PdmDbProjectChangeTracker::curveGroupRemoved(const PdmCurveGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmDbProjectChangeTracker::curveGroupRemoved");
    removed(group.id(), group.loadedObject(), m_curveGroups);
}

// ---------------------------------------------------------------------------------------------

PdmDbWellChangeTracker::PdmDbWellChangeTracker(PdmWell *well) : PdmDbObjectChangeTracker(well)
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::PdmDbWellChangeTracker");
    // Stores the id of the well's global attribute group as the first reference. Later changes of
    // that group are noticed by comparison, while the well's other groups arrive through the
    // signals connected below.
    clear(well);
    connect(well, &PdmWell::attributeGroupAdded, this,
            &PdmDbWellChangeTracker::attributeGroupAdded);
    connect(well, &PdmWell::attributeGroupRemoved, this,
            &PdmDbWellChangeTracker::attributeGroupRemoved);
    connect(well, &PdmWell::curveGroupAdded, this, &PdmDbWellChangeTracker::curveGroupAdded);
    connect(well, &PdmWell::curveGroupRemoved, this, &PdmDbWellChangeTracker::curveGroupRemoved);
    connect(well, &PdmWell::zoneAdded, this, &PdmDbWellChangeTracker::zoneAdded);
    connect(well, &PdmWell::zoneRemoved, this, &PdmDbWellChangeTracker::zoneRemoved);
}

void PdmDbWellChangeTracker::clear(PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::clear");
    // As in the project tracker, the reference moves forward only when the well itself is passed;
    // otherwise just the maps are emptied.
    if (qobject_cast<const PdmWell *>(object))
        m_storedReference = referenceOf(object);
    m_attributeGroups.clear();
    m_curveGroups.clear();
    m_zones.clear();
    PdmDbObjectChangeTracker::clear(object);
}

QList<const PdmDbChangeMap *> PdmDbWellChangeTracker::changeMaps() const
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::changeMaps");
    return PdmDbObjectChangeTracker::changeMaps() << &m_attributeGroups << &m_curveGroups
                                                  << &m_zones;
}

bool PdmDbWellChangeTracker::hasStoredReference() const
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::hasStoredReference");
    return true;
}

PdmId PdmDbWellChangeTracker::storedReferenceId() const
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::storedReferenceId");
    return m_storedReference;
}

// The global attribute group is a reference of its own, kept apart from m_attributeGroups, which
// is fed by the added and removed signals.
PdmId PdmDbWellChangeTracker::referenceOf(const PdmBaseObject *owner) const
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::referenceOf");
    const auto *well = qobject_cast<const PdmWell *>(owner);
    return well ? well->globalAttributeGroup().id() : PdmId();
}

const PdmDbChangeMap &PdmDbWellChangeTracker::attributeGroupMap() const
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::attributeGroupMap");
    return m_attributeGroups;
}

const PdmDbChangeMap &PdmDbWellChangeTracker::curveGroupMap() const
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::curveGroupMap");
    return m_curveGroups;
}

const PdmDbChangeMap &PdmDbWellChangeTracker::zoneMap() const
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::zoneMap");
    return m_zones;
}

void PdmDbWellChangeTracker::attributeGroupAdded(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::attributeGroupAdded");
    added(group.id(), m_attributeGroups);
}

void PdmDbWellChangeTracker::attributeGroupRemoved(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::attributeGroupRemoved");
    // This entry is also what PdmDbAttributeGroupRemovedFromWell looks up, so it has to stay until
    // the save has been settled.
    removed(group.id(), group.loadedObject(), m_attributeGroups);
}

void PdmDbWellChangeTracker::curveGroupAdded(const PdmCurveGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::curveGroupAdded");
    added(group.id(), m_curveGroups);
}

void PdmDbWellChangeTracker::curveGroupRemoved(const PdmCurveGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::curveGroupRemoved");
    removed(group.id(), group.loadedObject(), m_curveGroups);
}

void PdmDbWellChangeTracker::zoneAdded(const PdmZoneHandle &zone)
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::zoneAdded");
    added(zone.id(), m_zones);
}

void PdmDbWellChangeTracker::zoneRemoved(const PdmZoneHandle &zone)
{
    CALL_STACK_SCOPE("PdmDbWellChangeTracker::zoneRemoved");
    removed(zone.id(), zone.loadedObject(), m_zones);
}

// ---------------------------------------------------------------------------------------------

PdmDbSectionChangeTracker::PdmDbSectionChangeTracker(PdmSection *section)
    : PdmDbObjectChangeTracker(section)
{
    CALL_STACK_SCOPE("PdmDbSectionChangeTracker::PdmDbSectionChangeTracker");
    // A section has no child map of its own and connects no further signal: what it adds to the
    // base tracker is the id of its attribute group.
    clear(section);
}

void PdmDbSectionChangeTracker::clear(PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDbSectionChangeTracker::clear");
    if (qobject_cast<const PdmSection *>(object))
        m_storedReference = referenceOf(object);
    PdmDbObjectChangeTracker::clear(object);
}

bool PdmDbSectionChangeTracker::hasStoredReference() const
{
    CALL_STACK_SCOPE("PdmDbSectionChangeTracker::hasStoredReference");
    return true;
}

// Id of the section's attribute group at the last clear(), which may differ from the one the
// section points at now.
PdmId PdmDbSectionChangeTracker::storedReferenceId() const
{
    CALL_STACK_SCOPE("PdmDbSectionChangeTracker::storedReferenceId");
    return m_storedReference;
}

PdmId PdmDbSectionChangeTracker::referenceOf(const PdmBaseObject *owner) const
{
    CALL_STACK_SCOPE("PdmDbSectionChangeTracker::referenceOf");
    const auto *section = qobject_cast<const PdmSection *>(owner);
    return section ? section->attributeGroup().id() : PdmId();
}

// ---------------------------------------------------------------------------------------------

PdmDbAttributeGroupChangeTracker::PdmDbAttributeGroupChangeTracker(PdmAttributeGroup *group)
    : PdmDbObjectChangeTracker(group)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupChangeTracker::PdmDbAttributeGroupChangeTracker");
    // An attribute group follows no reference, so the base answers stand and there is no starting
    // id to read with clear() here.
    connect(group, &PdmAttributeGroup::attributeAdded, this,
            &PdmDbAttributeGroupChangeTracker::attributeAdded);
    connect(group, &PdmAttributeGroup::attributeRemoved, this,
            &PdmDbAttributeGroupChangeTracker::attributeRemoved);
}

void PdmDbAttributeGroupChangeTracker::clear(PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupChangeTracker::clear");
    m_attributes.clear();
    PdmDbObjectChangeTracker::clear(object);
}

QList<const PdmDbChangeMap *> PdmDbAttributeGroupChangeTracker::changeMaps() const
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupChangeTracker::changeMaps");
    return PdmDbObjectChangeTracker::changeMaps() << &m_attributes;
}

const PdmDbChangeMap &PdmDbAttributeGroupChangeTracker::attributeMap() const
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupChangeTracker::attributeMap");
    return m_attributes;
}

void PdmDbAttributeGroupChangeTracker::attributeAdded(PdmSharedAttribute attribute)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupChangeTracker::attributeAdded");
    // Attributes arrive as shared pointers, not handles, so a null one must be caught before its
    // id is read.
    if (attribute)
        added(attribute->id(), m_attributes);
}

void PdmDbAttributeGroupChangeTracker::attributeRemoved(PdmSharedAttribute attribute)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupChangeTracker::attributeRemoved");
    // The pointer held during the call becomes a weak one in removed(), so the tracker does not
    // keep a deleted attribute alive.
    if (attribute)
        removed(attribute->id(), attribute, m_attributes);
}

// ---------------------------------------------------------------------------------------------

PdmDbCurveGroupChangeTracker::PdmDbCurveGroupChangeTracker(PdmCurveGroup *group)
    : PdmDbObjectChangeTracker(group)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::PdmDbCurveGroupChangeTracker");
    // Reads the current index as the reference before groupIndexChanged is connected, so a later
    // change is judged against the index the group had at the start.
    clear(group);
    connect(group, &PdmCurveGroup::curveAdded, this, &PdmDbCurveGroupChangeTracker::curveAdded);
    connect(group, &PdmCurveGroup::curveRemoved, this,
            &PdmDbCurveGroupChangeTracker::curveRemoved);
    connect(group, &PdmCurveGroup::groupIndexChanged, this,
            [this](PdmSharedIndex index, PdmSharedIndex oldIndex) {
                // The index of the last save may come back by undo: its values must survive.
                if (oldIndex && oldIndex->id() == m_storedReference)
                    remember(oldIndex->id(), oldIndex);
                indexChanged(index);
            });
}

void PdmDbCurveGroupChangeTracker::clear(PdmBaseObject *object)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::clear");
    // Moves the reference to the index the group holds now, which may be null when it has none;
    // indexChanged then takes the next index set.
    if (qobject_cast<const PdmCurveGroup *>(object))
        m_storedReference = referenceOf(object);
    m_curves.clear();
    PdmDbObjectChangeTracker::clear(object);
}

QList<const PdmDbChangeMap *> PdmDbCurveGroupChangeTracker::changeMaps() const
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::changeMaps");
    return PdmDbObjectChangeTracker::changeMaps() << &m_curves;
}

bool PdmDbCurveGroupChangeTracker::hasStoredReference() const
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::hasStoredReference");
    return true;
}

PdmId PdmDbCurveGroupChangeTracker::storedReferenceId() const
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::storedReferenceId");
    return m_storedReference;
}

// The index is held as a shared pointer and may be missing, so both a missing group and a missing
// index end as a null id.
PdmId PdmDbCurveGroupChangeTracker::referenceOf(const PdmBaseObject *owner) const
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::referenceOf");
    const auto *group = qobject_cast<const PdmCurveGroup *>(owner);
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    return index ? index->id() : PdmId();
}

const PdmDbChangeMap &PdmDbCurveGroupChangeTracker::curveMap() const
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::curveMap");
    return m_curves;
}

void PdmDbCurveGroupChangeTracker::curveAdded(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::curveAdded");
    if (curve)
        added(curve->id(), m_curves);
}

void PdmDbCurveGroupChangeTracker::curveRemoved(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::curveRemoved");
    if (curve)
        removed(curve->id(), curve, m_curves);
}

// Fills an empty reference and otherwise changes nothing. With 5 stored, a change to 9 leaves 5,
// so settling can see that the group has left it; with none stored, 9 becomes the reference and a
// later 12 does not replace it.
void PdmDbCurveGroupChangeTracker::indexChanged(PdmSharedIndex index)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupChangeTracker::indexChanged");
    // The index of the last save stays the reference until the next one.
    if (m_storedReference.isNull() && index)
        m_storedReference = index->id();
}

// ---------------------------------------------------------------------------------------------

PdmDbChangeTrackerCreator::PdmDbChangeTrackerCreator()
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerCreator::PdmDbChangeTrackerCreator");
}

PdmDbChangeTrackerCreator::~PdmDbChangeTrackerCreator()
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerCreator::~PdmDbChangeTrackerCreator");
    // Cuts the destroyed connections while m_trackers still exists, so no tracker dying later
    // calls back into this object. The trackers themselves are not deleted here.
    for (QObject *tracker : std::as_const(m_trackers))
        disconnect(tracker, nullptr, this, nullptr);
}

// Attaches the tracker that fits the object's type. An object that already has persistence data
// keeps it, and with it the changes recorded so far; null and types outside PdmObject are left
// without one.
void PdmDbChangeTrackerCreator::addPersistenceData(const QSharedPointer<PdmBaseObject> &object)
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerCreator::addPersistenceData");
    if (!object || object->persistenceData())
        return;
    PdmDbObjectChangeTracker *tracker = nullptr;
    // The specific types are tried before PdmObject, their common base. Tested first, PdmObject
    // would match them all and a well would lose the tracking of its zones and groups.
    if (auto *project = qobject_cast<PdmProject *>(object.data()))
        tracker = new PdmDbProjectChangeTracker(project);
    else if (auto *well = qobject_cast<PdmWell *>(object.data()))
        tracker = new PdmDbWellChangeTracker(well);
    else if (auto *section = qobject_cast<PdmSection *>(object.data()))
        tracker = new PdmDbSectionChangeTracker(section);
    else if (auto *group = qobject_cast<PdmAttributeGroup *>(object.data()))
        tracker = new PdmDbAttributeGroupChangeTracker(group);
    else if (auto *curveGroup = qobject_cast<PdmCurveGroup *>(object.data()))
        tracker = new PdmDbCurveGroupChangeTracker(curveGroup);
    else if (auto *plain = qobject_cast<PdmObject *>(object.data()))
        tracker = new PdmDbObjectChangeTracker(plain);
    if (!tracker)
        return;
    m_trackers.insert(tracker);
    // Keeps the set free of dead pointers: a tracker that is destroyed takes itself out, and
    // settling can walk the set without checking lifetimes.
    connect(tracker, &QObject::destroyed, this, &PdmDbChangeTrackerCreator::removeTrackerFromSet);
    object->setPersistenceData(tracker);
}

// Checks that the attached data is the tracker type the object's kind calls for. A null object
// passes; error is written only when the check fails.
bool PdmDbChangeTrackerCreator::validatePersistanceData(
    const QSharedPointer<PdmBaseObject> &object, QString &error)
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerCreator::validatePersistanceData");
    if (!object)
        return true;
    PdmPersistanceData *data = object->persistenceData();
    const Kind kind = persistanceKind(object.data());
    bool accepted = false;
    switch (kind) {
    case ProjectKind:
        // A dynamic_cast of null gives null, so an object of a known kind without any tracker is
        // rejected just like one with the wrong type.
        accepted = dynamic_cast<PdmDbProjectChangeTracker *>(data);
        break;
    case WellKind:
        accepted = dynamic_cast<PdmDbWellChangeTracker *>(data);
        break;
    case SectionKind:
        accepted = dynamic_cast<PdmDbSectionChangeTracker *>(data);
        break;
    case AttributeGroupKind:
        accepted = dynamic_cast<PdmDbAttributeGroupChangeTracker *>(data);
        break;
    case CurveGroupKind:
        accepted = dynamic_cast<PdmDbCurveGroupChangeTracker *>(data);
        break;
    case ObjectKind:
        // The base type is enough here, so a tracker derived from it is accepted as well.
        accepted = dynamic_cast<PdmDbObjectChangeTracker *>(data);
        break;
    case UnknownKind:
        // A kind that gets no tracker must carry no data at all.
        accepted = !data;
        break;
    }
    if (!accepted)
        error = invalidPersistanceDataText(kind, object->id());
    return accepted;
}

const QSet<QObject *> &PdmDbChangeTrackerCreator::trackers() const
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerCreator::trackers");
    return m_trackers;
}

// Replaces the whole set and makes sure its members report their destruction to this creator.
void PdmDbChangeTrackerCreator::setTrackers(const QSet<QObject *> &trackers)
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerCreator::setTrackers");
    // trackers() returns the member itself, so a caller may hand the same set back; the copy is
    // then skipped, but the connections are still made.
    if (&trackers != &m_trackers)
        m_trackers = trackers;
    // The unique connection lets this run again over trackers already connected, without a second
    // call for each destroyed signal.
    for (QObject *tracker : std::as_const(m_trackers))
        connect(tracker, &QObject::destroyed, this,
                &PdmDbChangeTrackerCreator::removeTrackerFromSet, Qt::UniqueConnection);
}

void PdmDbChangeTrackerCreator::removeTrackerFromSet(QObject *tracker)
{
    CALL_STACK_SCOPE("PdmDbChangeTrackerCreator::removeTrackerFromSet");
    // At the time of destroyed the derived parts of the tracker are gone. Only the address is used
    // here, which is why the set holds plain QObject pointers and no cast is made.
    m_trackers.remove(tracker);
}

// ---------------------------------------------------------------------------------------------

PdmDbSemanticManagerTracker::PdmDbSemanticManagerTracker(PdmSemanticManager *manager)
{
    CALL_STACK_SCOPE("PdmDbSemanticManagerTracker::PdmDbSemanticManagerTracker");
    // Without a manager the tracker stays empty and receives no signals, yet can still be asked
    // for its map or cleared.
    if (!manager)
        return;
    connect(manager, &PdmSemanticManager::semanticAdded, this,
            &PdmDbSemanticManagerTracker::semanticAdded);
    connect(manager, &PdmSemanticManager::semanticRemoved, this,
            &PdmDbSemanticManagerTracker::semanticRemoved);
    // A catalogue made before the database counts as added.
    const QMap<QString, PdmSharedSemantic> &semantics = manager->semanticMap();
    for (const PdmSharedSemantic &semantic : semantics) {
        // Semantics that are not new are left out, so the map starts with those still to be
        // written and not with the whole catalogue.
        if (semantic && semantic->isNew())
            m_semantics.insert(semantic->id(), PdmDbChildAdded);
    }
}

PdmDbSemanticManagerTracker::~PdmDbSemanticManagerTracker()
{
    CALL_STACK_SCOPE("PdmDbSemanticManagerTracker::~PdmDbSemanticManagerTracker");
}

void PdmDbSemanticManagerTracker::clear()
{
    CALL_STACK_SCOPE("PdmDbSemanticManagerTracker::clear");
    m_semantics.clear();
}

const PdmDbChangeMap &PdmDbSemanticManagerTracker::semanticMap() const
{
    CALL_STACK_SCOPE("PdmDbSemanticManagerTracker::semanticMap");
    return m_semantics;
}

// Replaces the recorded changes as a whole. Later signals are netted against the new map: a
// semantic it marks as added and that is then removed drops out.
void PdmDbSemanticManagerTracker::setSemanticMap(const PdmDbChangeMap &map)
{
    CALL_STACK_SCOPE("PdmDbSemanticManagerTracker::setSemanticMap");
    m_semantics = map;
}

void PdmDbSemanticManagerTracker::semanticAdded(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmDbSemanticManagerTracker::semanticAdded");
    if (semantic)
        PdmDbChangeTrackerObjectAdded(semantic->id(), m_semantics);
}

void PdmDbSemanticManagerTracker::semanticRemoved(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmDbSemanticManagerTracker::semanticRemoved");
    if (semantic)
        PdmDbChangeTrackerObjectRemoved(semantic->id(), m_semantics);
}

// ---------------------------------------------------------------------------------------------
// Settling the deleted-id list after a commit.

namespace {

// What a deleted row took with it: the loaded objects below the object that are out of the
// registry (one registered lives on elsewhere, written there). An undo that brings one of them
// back on its own (not with its old owner) must find it deleted too.
void pdmdbChangeTrackerCascade(PdmDbDeletedIds *ids, const PdmSharedBaseObject &object,
                               PdmDataManager *dataManager)
{
    // Example: curve group 8 is deleted with index 20 and curves 21 and 22, and 22 is registered.
    // The caller has listed 8; this adds 20 and 21 and leaves 22 alone.
    CALL_STACK_SCOPE("pdmdbChangeTrackerCascade");
    const auto below = [&](const PdmSharedBaseObject &child) {
        // A null child comes from a handle that is not loaded or an index that is missing. A
        // registered child ends the descent, so nothing below it is listed through this path.
        if (child && !dataManager->object(child->id())) {
            ids->insert(child->id());
            pdmdbChangeTrackerCascade(ids, child, dataManager);
        }
    };
    // The three types with children walked here are tested in turn. Other objects count as leaves
    // and go straight to the note at the end.
    if (const PdmSharedWell well = pdmCast<PdmWell>(object)) {
        below(well->globalAttributeGroup().loadedObject());
        for (const PdmAttributeGroupHandle &handle : well->attributeGroups())
            below(handle.loadedObject());
        for (const PdmCurveGroupHandle &handle : well->curveGroups())
            below(handle.loadedObject());
        for (const PdmZoneHandle &handle : well->zones())
            below(handle.loadedObject());
    } else if (const PdmSharedCurveGroup group = pdmCast<PdmCurveGroup>(object)) {
        below(group->index());
        for (const PdmSharedCurve &curve : group->curves())
            below(curve);
    } else if (const PdmSharedAttributeGroup group = pdmCast<PdmAttributeGroup>(object)) {
        for (const PdmSharedAttribute &attribute : group->attributes())
            below(attribute);
    }
    // Reached for the starting object and for each one descended into, after its children, so the
    // note is made once what lies below it has been listed.
    ids->noteCascade(object->id());
}

// Lets the registry decide: a registered id leaves the deleted list, any other enters it. When the
// removed object is at hand, what went with it is listed too; without it only the id itself is.
void pdmdbChangeTrackerSettle(PdmDbDeletedIds *ids, PdmId id, PdmDataManager *dataManager,
                              const PdmSharedBaseObject &removed = PdmSharedBaseObject())
{
    CALL_STACK_SCOPE("pdmdbChangeTrackerSettle");
    if (id.isNull())
        return;
    if (dataManager->object(id)) {
        ids->remove(id);
    } else {
        ids->insert(id);
        if (removed)
            pdmdbChangeTrackerCascade(ids, removed, dataManager);
    }
}

// The reference a live owner still points at keeps its row, read into memory or not (a lazy
// handle); any other is settled by whether the object is still registered.
void pdmdbChangeTrackerSettleReference(PdmDbDeletedIds *ids, const PdmDbObjectChangeTracker *tracker,
                                       PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("pdmdbChangeTrackerSettleReference");
    const PdmId id = tracker->storedReferenceId();
    if (id.isNull())
        return;
    const PdmSharedBaseObject owner = dataManager->object(tracker->ownerId());
    // Compares the owner's present reference with the stored one. Well 3 stored group 10 and still
    // points at it through an unloaded handle: looking up 10 in the registry alone could list a
    // row that is in use.
    if (owner && tracker->referenceOf(owner.data()) == id) {
        ids->remove(id);
        return;
    }
    // Reached when the owner is gone or points elsewhere. No removed object is passed, so nothing
    // below the old reference is listed from here.
    pdmdbChangeTrackerSettle(ids, id, dataManager);
}

// A removed child that is still registered was moved to another parent: its row stays, so it
// is not taken for deleted, whatever order the trackers are walked in. A child added to an owner
// that left the registry was not written with it: the registry settles it too.
void pdmdbChangeTrackerApply(PdmDbDeletedIds *ids, const PdmDbChangeMap &map,
                             PdmDataManager *dataManager, bool ownerRegistered = true,
                             const PdmDbObjectChangeTracker *tracker = nullptr)
{
    CALL_STACK_SCOPE("pdmdbChangeTrackerApply");
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Written along with its owner, so the child has its row and leaves the list without a
        // look at the registry.
        if (it.value() == PdmDbChildAdded && ownerRegistered)
            ids->remove(it.key());
        else if (it.value() == PdmDbChildAdded || it.value() == PdmDbChildRemoved)
            pdmdbChangeTrackerSettle(ids, it.key(), dataManager,
                                     tracker && it.value() == PdmDbChildRemoved ? tracker->removedObject(it.key())
                                                                                : PdmSharedBaseObject());
    }
}

// The set's own order is undefined; ids decide, so moves between parents settle the same way
// on every run.
QList<PdmDbObjectChangeTracker *> pdmdbChangeTrackerSorted(const PdmDbChangeTrackerCreator *creator)
{
    CALL_STACK_SCOPE("pdmdbChangeTrackerSorted");
    QMap<PdmId, PdmDbObjectChangeTracker *> byOwner;
    for (QObject *object : creator->trackers()) {
        auto *tracker = qobject_cast<PdmDbObjectChangeTracker *>(object);
        if (!tracker)
            continue;
        // The map sorts by owner id and holds one tracker for each, a later one with the same id
        // replacing the earlier.
        byOwner.insert(tracker->ownerId(), tracker);
    }
    return byOwner.values();
}

}

// Brings the deleted list in line with a finished save, in three steps: ids that are registered
// again, then the trackers, then the semantics. Either of the two sources may be null and is then
// skipped. The trackers are read and not cleared, which is left to the caller.
void PdmDbDeletedIds::recordSavedChanges(const PdmDbChangeTrackerCreator *creator,
                                         const PdmDbSemanticManagerTracker *semantics,
                                         PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::recordSavedChanges");
    // A save writes every registered object: one a cascade put here (its owner's row went) and
    // that is back and written has its row again, though no change map names it.
    const QSet<PdmId> before = ids();
    for (PdmId id : before) {
        if (dataManager->object(id))
            remove(id);
    }
    if (creator) {
        for (PdmDbObjectChangeTracker *tracker : pdmdbChangeTrackerSorted(creator)) {
            // The reference is settled before the maps, so where both name the same id, the entry
            // in the map has the last word.
            if (tracker->hasStoredReference())
                pdmdbChangeTrackerSettleReference(this, tracker, dataManager);
            // Decides how the added children of this tracker are read: written with the owner if
            // it is registered, otherwise settled one by one.
            const bool ownerRegistered = dataManager->isRegistered(tracker->ownerId());
            for (const PdmDbChangeMap *map : tracker->changeMaps())
                pdmdbChangeTrackerApply(this, *map, dataManager, ownerRegistered, tracker);
        }
    }
    if (semantics)
        pdmdbChangeTrackerApply(this, semantics->semanticMap(), dataManager);
}

// Settles the stored references alone, by the same rule and in the same order as after a save. The
// change maps are neither read nor emptied, so recorded additions and removals remain for
// recordSavedChanges.
void PdmDbDeletedIds::settleReferencedIds(const PdmDbChangeTrackerCreator *creator,
                                          PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::settleReferencedIds");
    if (!creator)
        return;
    for (PdmDbObjectChangeTracker *tracker : pdmdbChangeTrackerSorted(creator)) {
        if (tracker->hasStoredReference())
            pdmdbChangeTrackerSettleReference(this, tracker, dataManager);
    }
}
