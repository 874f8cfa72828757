#include "pdmLuaRestore.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmZone.h"

namespace {

// The object back in the registry and in its owner's list at position (-1: at the end). The
// owners only append: the handles that stood after the position are taken out and appended
// again behind the restored one.
template <class H, class List, class Remove, class Add>
void pdmLuaRestoreAt(const QSharedPointer<typename H::Kind> &object, int position, PdmDataManager *dm,
                     const List &list, const Remove &remove, const Add &add)
{
    pdmLuaReturnToRegistry(object, dm);
    add(H(object));
    if (position < 0)
        return;
    const QList<H> handles = list();
    QList<H> after;
    for (int i = position; i < int(handles.size()); ++i) {
        if (handles.at(i).id() != object->id())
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
    pdmLuaRestoreAt<PdmWellHandle>(well, position, dm, [&]() { return project->wells(); },
                                   [&](const PdmWellHandle &h) { project->removeWell(h); },
                                   [&](const PdmWellHandle &h) { project->addWell(h); });
}

void pdmLuaRestoreProjectCurveGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group, int position,
                                    PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreProjectCurveGroup");
    pdmLuaRestoreAt<PdmCurveGroupHandle>(group, position, dm, [&]() { return project->curveGroups(); },
                                         [&](const PdmCurveGroupHandle &h) { project->removeCurveGroup(h); },
                                         [&](const PdmCurveGroupHandle &h) { project->addCurveGroup(h); });
}

void pdmLuaRestoreWellCurveGroup(const PdmSharedWell &well, const PdmSharedCurveGroup &group, int position,
                                 PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreWellCurveGroup");
    pdmLuaRestoreAt<PdmCurveGroupHandle>(group, position, dm, [&]() { return well->curveGroups(); },
                                         [&](const PdmCurveGroupHandle &h) { well->removeCurveGroup(h); },
                                         [&](const PdmCurveGroupHandle &h) { well->addCurveGroup(h, well); });
}

void pdmLuaRestoreAttributeGroup(const PdmSharedWell &well, const PdmSharedAttributeGroup &group, int position,
                                 PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreAttributeGroup");
    pdmLuaRestoreAt<PdmAttributeGroupHandle>(group, position, dm, [&]() { return well->attributeGroups(); },
                                             [&](const PdmAttributeGroupHandle &h) { well->removeAttributeGroup(h); },
                                             [&](const PdmAttributeGroupHandle &h) { well->addAttributeGroup(h); });
}

void pdmLuaRestoreZone(const PdmSharedWell &well, const PdmSharedZone &zone, int position, PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreZone");
    pdmLuaRestoreAt<PdmZoneHandle>(zone, position, dm, [&]() { return well->zones(); },
                                   [&](const PdmZoneHandle &h) { well->removeZone(h); },
                                   [&](const PdmZoneHandle &h) { well->addZone(h, well); });
}
