#include "pdmLuaRestore.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmZone.h"

namespace {

// The object back in the registry and in its owner's list at position (-1: at the end). Inserted
// in place: taking the handles after it out and back in would tell the owner's followers they
// left (a section drops the vertices of a well that leaves the project).
template <class H, class Add>
void pdmLuaRestoreAt(const QSharedPointer<typename H::Kind> &object, int position, PdmDataManager *dm, const Add &add)
{
    pdmLuaReturnToRegistry(object, dm);
    add(H(object), position);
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
    pdmLuaRestoreAt<PdmWellHandle>(well, position, dm,
                                   [&](const PdmWellHandle &h, int at) { project->addWell(h, at); });
}

void pdmLuaRestoreProjectCurveGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group, int position,
                                    PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreProjectCurveGroup");
    // The project only appends its groups: those after the position are taken out and appended
    // again behind the restored one (nothing follows the project's groups as sections do wells).
    pdmLuaRestoreAt<PdmCurveGroupHandle>(group, position, dm, [&](const PdmCurveGroupHandle &h, int at) {
        project->addCurveGroup(h);
        if (at < 0)
            return;
        const QList<PdmCurveGroupHandle> handles = project->curveGroups();
        QList<PdmCurveGroupHandle> after;
        for (int i = at; i < int(handles.size()); ++i) {
            if (handles.at(i).id() != h.id())
                after.append(handles.at(i));
        }
        for (const PdmCurveGroupHandle &each : std::as_const(after))
            project->removeCurveGroup(each);
        for (const PdmCurveGroupHandle &each : std::as_const(after))
            project->addCurveGroup(each);
    });
}

void pdmLuaRestoreWellCurveGroup(const PdmSharedWell &well, const PdmSharedCurveGroup &group, int position,
                                 PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreWellCurveGroup");
    pdmLuaRestoreAt<PdmCurveGroupHandle>(group, position, dm,
                                         [&](const PdmCurveGroupHandle &h, int at) { well->addCurveGroup(h, well, at); });
}

void pdmLuaRestoreAttributeGroup(const PdmSharedWell &well, const PdmSharedAttributeGroup &group, int position,
                                 PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreAttributeGroup");
    pdmLuaRestoreAt<PdmAttributeGroupHandle>(group, position, dm,
                                             [&](const PdmAttributeGroupHandle &h, int at) { well->addAttributeGroup(h, at); });
}

void pdmLuaRestoreZone(const PdmSharedWell &well, const PdmSharedZone &zone, int position, PdmDataManager *dm)
{
    CALL_STACK_SCOPE("pdmLuaRestoreZone");
    pdmLuaRestoreAt<PdmZoneHandle>(zone, position, dm,
                                   [&](const PdmZoneHandle &h, int at) { well->addZone(h, well, at); });
}
