#include "pdmProject.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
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

void PdmProject::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmProject::setName");
    if (name == m_name)
        return;
    m_name = name;
    setChanged(NameBit);
}

QString PdmProject::description() const
{
    CALL_STACK_SCOPE("PdmProject::description");
    return m_description;
}

void PdmProject::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmProject::setDescription");
    if (description == m_description)
        return;
    m_description = description;
    setChanged(DescriptionBit);
}

const PdmAttributeGroupHandle &PdmProject::attributeGroup() const
{
    CALL_STACK_SCOPE("PdmProject::attributeGroup");
    return m_attributeGroup;
}

void PdmProject::setAttributeGroup(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmProject::setAttributeGroup");
    if (group.id() == m_attributeGroup.id())
        return;
    // Assignment copies id, bridge and object and destroys the old tracker.
    m_attributeGroup = group;
    setChanged(AttributeGroupBit);
}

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

void PdmProject::addWell(const PdmWellHandle &well, int position)
{
    CALL_STACK_SCOPE("PdmProject::addWell");
    if (pdmHandleIndex(m_wells, well.id()) >= 0)
        return;
    if (position >= 0 && position < m_wells.size())
        m_wells.insert(position, well);
    else
        m_wells.append(well);
    setChanged(WellsBit);
    emit wellAdded(well);
}

void PdmProject::addSection(const PdmSectionHandle &section)
{
    CALL_STACK_SCOPE("PdmProject::addSection");
    if (pdmHandleIndex(m_sections, section.id()) >= 0)
        return;
    m_sections.append(section);
    setChanged(SectionsBit);
    emit sectionAdded(section);
}

void PdmProject::addCurveGroup(const PdmCurveGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmProject::addCurveGroup");
    if (pdmHandleIndex(m_curveGroups, group.id()) >= 0)
        return;
    m_curveGroups.append(group);
    setChanged(CurveGroupsBit);
    emit curveGroupAdded(group);
}

bool PdmProject::removeWell(const PdmWellHandle &well, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmProject::removeWell");
    const qsizetype position = pdmHandleIndex(m_wells, well.id());
    if (position < 0)
        return false;
    PdmWellHandle copy(well);
    // The listed handle may hold the well when the given one does not.
    const PdmSharedWell object =
        copy.isLoaded() ? copy.loadedObject() : m_wells.at(position).loadedObject();
    m_wells.removeAt(position);
    setChanged(WellsBit);
    emit wellRemoved(copy);
    if (dataManager && object)
        PdmWellRemoveFromRegistry(dataManager, object);
    return true;
}

bool PdmProject::removeSection(const PdmSectionHandle &section, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmProject::removeSection");
    const qsizetype position = pdmHandleIndex(m_sections, section.id());
    if (position < 0)
        return false;
    PdmSectionHandle copy(section);
    const PdmSharedSection object =
        copy.isLoaded() ? copy.loadedObject() : m_sections.at(position).loadedObject();
    m_sections.removeAt(position);
    setChanged(SectionsBit);
    emit sectionRemoved(copy);
    if (dataManager && object)
        PdmSectionRemoveFromRegistry(dataManager, object);
    return true;
}

bool PdmProject::removeCurveGroup(const PdmCurveGroupHandle &group, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmProject::removeCurveGroup");
    const qsizetype position = pdmHandleIndex(m_curveGroups, group.id());
    if (position < 0)
        return false;
    PdmCurveGroupHandle copy(group);
    const PdmSharedCurveGroup object =
        copy.isLoaded() ? copy.loadedObject() : m_curveGroups.at(position).loadedObject();
    m_curveGroups.removeAt(position);
    setChanged(CurveGroupsBit);
    emit curveGroupRemoved(copy);
    if (dataManager && object)
        PdmCurveGroupRemoveFromRegistry(dataManager, object);
    return true;
}

QString PdmProject::projection() const
{
    CALL_STACK_SCOPE("PdmProject::projection");
    return objectAttribute(PdmProjectProjectionKey()).toString();
}

void PdmProject::setProjection(const QString &projection)
{
    CALL_STACK_SCOPE("PdmProject::setProjection");
    if (projection == this->projection())
        return;
    addObjectAttribute(PdmProjectProjectionKey(), projection);
    emit projectionChanged();
}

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

PdmSharedWell PdmProject::wellById(PdmId id) const
{
    CALL_STACK_SCOPE("PdmProject::wellById");
    const qsizetype position = pdmHandleIndex(m_wells, id);
    if (position < 0)
        return PdmSharedWell();
    return m_wells.at(position).data();
}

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

void PdmRegisterProjectMetaTypes()
{
    CALL_STACK_SCOPE("PdmRegisterProjectMetaTypes");
    qRegisterMetaType<PdmSharedProject>("PdmSharedProject");
    qRegisterMetaType<PdmSectionHandle>("PdmSectionHandle");
}
