// Rules of the semantic catalogue and of the project hierarchy: project, wells, zones, sections
// and attribute groups. Curve groups have their own file.

#include "pdmValidate.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"

namespace {

// A null well gives false, so a zone checked without a well has its loaded group reported as not
// found.
bool pdmValidateProjectWellHasGroup(const PdmSharedWell &well, PdmId id)
{
    CALL_STACK_SCOPE("pdmValidateProjectWellHasGroup");
    return well && pdmHandleIndex(well->attributeGroups(), id) >= 0;
}

} // namespace

// Full mode runs the manager's own consistency check first; its text goes into the report even
// when the check succeeds. If it fails, the single semantics are not visited at all. With
// reachOnly set, that check is skipped and the walk over the map starts at once.
void PdmValidateSemantics(PdmValidationContext &context, QString *report)
{
    CALL_STACK_SCOPE("PdmValidateSemantics");
    const PdmSemanticManager *manager = context.dataManager->semanticManager();
    if (!manager)
        return;
    if (!context.reachOnly) {
        QString text;
        const bool consistent = manager->checkConsistency(&text);
        *report += text;
        if (!consistent)
            return;
    }
    const QMap<QString, PdmSharedSemantic> &semantics = manager->semanticMap();
    for (auto it = semantics.constBegin(); it != semantics.constEnd(); ++it) {
        if (it.value())
            PdmValidateObject<PdmSemantic>(it.value(), "PdmSemantic", report, context);
    }
}

// Works from the top of the hierarchy down, and each step appends its messages to the same report.
// The project is dereferenced without a test, so the caller must pass a non-null one.
void PdmValidateProject(PdmValidationContext &context, PdmSharedProject project, QString *report)
{
    CALL_STACK_SCOPE("PdmValidateProject");
    // The ids must be complete before the sections are checked, because PdmValidateSection looks
    // up the well of each vertex in this set. They come from the handles, so a well whose object
    // cannot be obtained still counts as part of the project.
    for (const PdmWellHandle &well : project->wells())
        context.projectWellIds.insert(well.id());
    PdmValidateObject<PdmProject>(project, "PdmProject", report, context);
    PdmValidateAttributeGroup(report, project->attributeGroup(), context);
    // Curve groups held directly by the project have no parent well, hence the null well.
    for (const PdmCurveGroupHandle &group : project->curveGroups())
        PdmValidateCurveGroup(report, group, context, PdmSharedWell());
    for (const PdmWellHandle &well : project->wells())
        PdmValidateWell(well, context, report);
    for (const PdmSectionHandle &section : project->sections())
        PdmValidateSection(section, context, project, report);
}

// The handle is checked before its object is asked for, so a bad handle is still reported when
// there is no object to go on with. The zones get this well as their expected parent.
void PdmValidateWell(const PdmWellHandle &handle, PdmValidationContext &context, QString *report)
{
    CALL_STACK_SCOPE("PdmValidateWell");
    PdmValidateHandle(handle, report, context);
    const PdmSharedWell well = PdmValidateHeldOrRegistered(handle);
    if (!well)
        return;
    PdmValidateObject<PdmWell>(well, "PdmWell", report, context);
    PdmValidateAttributeGroup(report, well->globalAttributeGroup(), context);
    for (const PdmAttributeGroupHandle &group : well->attributeGroups())
        PdmValidateAttributeGroup(report, group, context);
    for (const PdmCurveGroupHandle &group : well->curveGroups())
        PdmValidateCurveGroup(report, group, context, well);
    for (const PdmZoneHandle &zone : well->zones())
        PdmValidateZone(zone, context, well, report);

    // The names live in the context, so they are compared across all wells checked with it. The
    // first holder of a name passes and each later one adds a message: three wells named "A" give
    // two messages. The comparison is case-sensitive.
    const QString name = well->name();
    if (context.wellNames.contains(name))
        *report += PdmObject::tr("Poços com nomes duplicados encontrados (%1)\n").arg(name);
    else
        context.wellNames.insert(name);
}

// Checks a zone against the well that lists it. A null well skips the parent test but not the
// group test below.
void PdmValidateZone(const PdmZoneHandle &handle, PdmValidationContext &context,
                     PdmSharedWell well, QString *report)
{
    CALL_STACK_SCOPE("PdmValidateZone");
    PdmValidateHandle(handle, report, context);
    const PdmSharedZone zone = PdmValidateHeldOrRegistered(handle);
    if (!zone)
        return;
    PdmValidateObject<PdmZone>(zone, "PdmZone", report, context);
    if (well && zone->well() != well)
        *report += PdmObject::tr("Zona %1 associada com poço distinto de seu pai.\n")
                       .arg(PdmValidateIdText(zone->id()));
    // Only a group that loadedObject() returns is compared with the well; otherwise the zone's
    // group is passed over without a message. The id is recorded as referenced even when the well
    // does not list the group.
    const PdmAttributeGroupHandle groupHandle = zone->attributeGroup();
    if (const PdmSharedAttributeGroup group = groupHandle.loadedObject()) {
        if (!pdmValidateProjectWellHasGroup(well, group->id()))
            *report += PdmObject::tr("Grupo de atributos %1 associado à zona %2 não encontrado no poço.\n")
                           .arg(PdmValidateIdText(group->id()), PdmValidateIdText(zone->id()));
        context.referencedIds.insert(groupHandle.id());
    }
    // Equal limits are accepted: first = last = 1500 passes, while first = 1600 with last = 1500
    // is reported.
    if (zone->first() > zone->last())
        *report += PdmObject::tr("Zona %1 possui limites inválidos: first = %2, last = %3.\n")
                       .arg(PdmValidateIdText(zone->id()), PdmValidateDoubleText(zone->first()),
                            PdmValidateDoubleText(zone->last()));
}

// Each vertex keeps its own copy of the well's coordinates, name and projection. This method
// compares those copies with the well itself, after the section object and its attribute group
// have been checked.
void PdmValidateSection(const PdmSectionHandle &handle, PdmValidationContext &context,
                        PdmSharedProject project, QString *report)
{
    CALL_STACK_SCOPE("PdmValidateSection");
    PdmValidateHandle(handle, report, context);
    const PdmSharedSection section = PdmValidateHeldOrRegistered(handle);
    if (!section)
        return;
    PdmValidateObject<PdmSection>(section, "PdmSection", report, context);
    PdmValidateAttributeGroup(report, section->attributeGroup(), context);
    const QString sectionId = PdmValidateIdText(section->id());
    for (const PdmSectionVertex &vertex : section->vertices()) {
        PdmValidateHandle(vertex.well, report, context);
        // A vertex without a well id is allowed and has nothing to be compared with.
        const PdmId wellId = vertex.well.id();
        if (wellId.isNull())
            continue;
        // Membership is tested by id alone, so it works for wells that are not loaded. A null
        // project makes each vertex with a well id count as foreign.
        if (!project || !context.projectWellIds.contains(wellId))
            *report += PdmObject::tr("Vértice encontrado na seção %1 referenciando poço %2 inexistente no projeto\n")
                           .arg(sectionId, PdmValidateIdText(wellId));
        // The copied data can be compared only with a loaded well; for others the check of this
        // vertex ends here without a message.
        const PdmSharedWell well = vertex.well.loadedObject();
        if (!well)
            continue;
        const QString wellText = PdmValidateIdText(well->id());
        // Exact comparison, with no tolerance: 100.0 against 100.0001 is a conflict. A NaN on
        // either side is one too, since NaN equals nothing.
        if (!(well->x() == vertex.x) || !(well->y() == vertex.y))
            *report += PdmObject::tr("Poço %1 e vértice da seção %2 possuem coordenadas conflitantes (%3, %4) x (%5, %6)\n")
                           .arg(wellText, sectionId, PdmValidateDoubleText(well->x()),
                                PdmValidateDoubleText(well->y()), PdmValidateDoubleText(vertex.x),
                                PdmValidateDoubleText(vertex.y));
        if (vertex.name != well->name())
            *report += PdmObject::tr("Poço %1 e vértice da seção %2 possuem nomes conflitantes (%3 x %4)\n")
                           .arg(wellText, sectionId, well->name(), vertex.name);
        if (vertex.projection != well->projection())
            *report += PdmObject::tr("Poço %1 e vértice da seção %2 possuem projeções conflitantes (%3 x %4)\n")
                           .arg(wellText, sectionId, well->projection(), vertex.projection);
        context.referencedIds.insert(well->id());
    }
}

// Shared by the project, wells and sections for the groups they hold. A handle that yields no
// object ends the check after the handle's own messages.
void PdmValidateAttributeGroup(QString *report, const PdmAttributeGroupHandle &handle,
                               PdmValidationContext &context)
{
    CALL_STACK_SCOPE("PdmValidateAttributeGroup");
    PdmValidateHandle(handle, report, context);
    const PdmSharedAttributeGroup group = PdmValidateHeldOrRegistered(handle);
    if (!group)
        return;
    PdmValidateObject<PdmAttributeGroup>(group, "PdmAttributeGroup", report, context);
    const QString groupId = PdmValidateIdText(group->id());
    QString previous;
    const PdmAttributeGroup::AttributeMap &attributes = group->attributes();
    // Null entries are skipped. The map key has to equal the attribute's own name, case included,
    // so key "Cor" over the name "cor" is reported.
    for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it) {
        const PdmSharedAttribute &attribute = it.value();
        if (!attribute)
            continue;
        const QString name = attribute->name();
        const QString attributeId = PdmValidateIdText(attribute->id());
        if (name.isEmpty())
            *report += PdmObject::tr("Encontrado atributo (%1) com nome nulo.\n").arg(attributeId);
        if (name == previous)
            *report += PdmObject::tr("Grupo %1 possui mais de um atributo com mesmo nome %2.\n")
                           .arg(groupId, name);
        if (it.key() != name)
            *report += PdmObject::tr("Nomes conflitantes entre indice do grupo %1 e atributo %2 (%3 e %4)")
                           .arg(groupId, attributeId, it.key(), name);
        previous = name;
        // The attribute itself is checked even when its name has already been reported.
        PdmValidateObject<PdmAttribute>(attribute, "PdmAttribute", report, context);
    }
}
