#include "pdmLuaRestore.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmZone.h"

namespace {

// The owners only append: the handles that stood after the position are taken out and
// appended again behind the restored one.
template <class H, class List, class Remove, class Add>
void pdmLuaRestoreOrder(const List &list, PdmId id, int position, Remove remove, Add add)
{
    if (position < 0)
        return;
    const QList<H> handles = list();
    QList<H> after;
    for (int i = position; i < int(handles.size()); ++i) {
        if (handles.at(i).id() != id)
            after.append(handles.at(i));
    }
    for (const H &h : std::as_const(after))
        remove(h);
    for (const H &h : std::as_const(after))
        add(h);
}

} // namespace

void pdmLuaReturnToRegistry(const PdmSharedBaseObject &object, PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaReturnToRegistry");
    if (!dm || !object || object->id().value() == PdmWorkingCopyId || dm->isRegistered(object->id()))
        return;
    dm->resurrectObject(object, false);
}

void pdmLuaRestoreWell(const PdmSharedProject &project, const PdmSharedWell &well, int position, PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreWell");
    pdmLuaReturnToRegistry(well, dm);
    project->addWell(PdmWellHandle(well));
    pdmLuaRestoreOrder<PdmWellHandle>([&]() { return project->wells(); }, well->id(), position,
                                      [&](const PdmWellHandle &h) { project->removeWell(h); },
                                      [&](const PdmWellHandle &h) { project->addWell(h); });
}

void pdmLuaRestoreProjectCurveGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group, int position,
                                    PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreProjectCurveGroup");
    pdmLuaReturnToRegistry(group, dm);
    project->addCurveGroup(PdmCurveGroupHandle(group));
    pdmLuaRestoreOrder<PdmCurveGroupHandle>([&]() { return project->curveGroups(); }, group->id(), position,
                                            [&](const PdmCurveGroupHandle &h) { project->removeCurveGroup(h); },
                                            [&](const PdmCurveGroupHandle &h) { project->addCurveGroup(h); });
}

void pdmLuaRestoreWellCurveGroup(const PdmSharedWell &well, const PdmSharedCurveGroup &group, int position,
                                 PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreWellCurveGroup");
    pdmLuaReturnToRegistry(group, dm);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    pdmLuaRestoreOrder<PdmCurveGroupHandle>([&]() { return well->curveGroups(); }, group->id(), position,
                                            [&](const PdmCurveGroupHandle &h) { well->removeCurveGroup(h); },
                                            [&](const PdmCurveGroupHandle &h) { well->addCurveGroup(h, well); });
}

void pdmLuaRestoreAttributeGroup(const PdmSharedWell &well, const PdmSharedAttributeGroup &group, int position,
                                 PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreAttributeGroup");
    pdmLuaReturnToRegistry(group, dm);
    well->addAttributeGroup(PdmAttributeGroupHandle(group));
    pdmLuaRestoreOrder<PdmAttributeGroupHandle>([&]() { return well->attributeGroups(); }, group->id(), position,
                                                [&](const PdmAttributeGroupHandle &h) { well->removeAttributeGroup(h); },
                                                [&](const PdmAttributeGroupHandle &h) { well->addAttributeGroup(h); });
}

void pdmLuaRestoreZone(const PdmSharedWell &well, const PdmSharedZone &zone, int position, PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreZone");
    pdmLuaReturnToRegistry(zone, dm);
    well->addZone(PdmZoneHandle(zone), well);
    pdmLuaRestoreOrder<PdmZoneHandle>([&]() { return well->zones(); }, zone->id(), position,
                                      [&](const PdmZoneHandle &h) { well->removeZone(h); },
                                      [&](const PdmZoneHandle &h) { well->addZone(h, well); });
}
