/*
 * Gives Lua scripts a project's wells, curve groups, attribute group and semantics, and lets them
 * add or remove wells and groups. Methods read their arguments from PdmLuaCall, push results on
 * the Lua stack and return how many they pushed; 0 covers both an empty answer and a failed call,
 * which c.failed() tells apart. Objects reach the script as new proxies around the project's
 * handles. Changes go through shared templates that check the argument and write access first,
 * then hand over closures for doing, undoing and redoing the step. Those closures can outlive the
 * Lua call, so they hold shared pointers instead of the proxy.
 */
#include "pdmLuaProject.h"

#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmLuaAttribute.h"
#include "pdmLuaAttributeGroup.h"
#include "pdmLuaCurveGroup.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaRestore.h"
#include "pdmLuaWell.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"

#include <QObject>

namespace {

// The address of this constant is what identifies the class, through typeKey(); its value plays no
// part.
const char pdmLuaProjectKey = 0;

// The null pair ends the table: registration is given no length, so new entries go above it.
const PdmLuaMethod<PdmLuaProject> pdmLuaProjectRead[] = {
    {"name", &PdmLuaProject::name},
    {"numWells", &PdmLuaProject::numWells},
    {"wellByIndex", &PdmLuaProject::wellByIndex},
    {"wellByName", &PdmLuaProject::wellByName},
    {"numCurveGroups", &PdmLuaProject::numCurveGroups},
    {"curveGroupByIndex", &PdmLuaProject::curveGroupByIndex},
    {"curveGroupByName", &PdmLuaProject::curveGroupByName},
    {"attributeGroup", &PdmLuaProject::attributeGroup},
    {"dm", &PdmLuaProject::dm},
    {"semanticObj", &PdmLuaProject::semanticObj},
    {"semanticObjMap", &PdmLuaProject::semanticObjMap},
    {nullptr, nullptr}};

// Kept apart from the read table so that registration can treat the two differently according to
// the rights it is given.
const PdmLuaMethod<PdmLuaProject> pdmLuaProjectWrite[] = {
    {"addWell", &PdmLuaProject::addWell},
    {"addCurveGroup", &PdmLuaProject::addCurveGroup},
    {"setAttributeGroup", &PdmLuaProject::setAttributeGroup},
    {"removeWell", &PdmLuaProject::removeWell},
    {"removeCurveGroup", &PdmLuaProject::removeCurveGroup},
    {"nextTagId", &PdmLuaProject::nextTagId},
    {nullptr, nullptr}};

// addWell and addCurveGroup: the object of argument 2 joins the project's list once; the step
// takes it out again. from(object) tells where it came from when another owner still lists it.
template <class LuaClass, class Model, class Add, class From>
int pdmLuaProjectAdd(PdmLuaCall &c, const PdmSharedProject &project, PdmId projectId, PdmDataManager *dm,
                     const QString &message, QList<PdmHandle<Model>> (PdmProject::*list)() const, const Add &add,
                     bool (PdmProject::*remove)(const PdmHandle<Model> &, PdmDataManager *),
                     void (*restore)(const PdmSharedProject &, const QSharedPointer<Model> &, int, PdmDataManager *),
                     const From &from)
{
    // The cast yields null for a proxy of another class as well as for a null pointer, so both end
    // in the caller's message.
    LuaClass *item = dynamic_cast<LuaClass *>(luaToProxyObject(c.L, 2));
    if (!item)
        return c.fail(message);
    // Both checks come before any change, so a refused object leaves the project's list and the
    // recorder as they were.
    if (!c.checkWriteAccess(item->id()) || !c.checkSameObjectKind(projectId, item->id()))
        return 0;
    // The Lua object's own handle: what it loads stays with the object the script holds.
    const PdmHandle<Model> &handle = item->handle();
    // Adding a listed object again does nothing and records nothing. A second step would be
    // harmful: undoing it would take out the object that the first call put there.
    if (pdmHandleIndex(((*project).*list)(), handle.id()) >= 0)
        return 0;
    if (!pdmLuaTakeJoinName(c))
        return 0;
    // The closures below share ownership of the object, which keeps it alive for undo and redo
    // after the script has let go of its proxy.
    const QSharedPointer<Model> object = handle.data();
    // Worked out before the join and reused by the steps below. When it is null,
    // pdmLuaReturnToRegistry leaves the registry alone.
    PdmDataManager *outside = pdmLuaOutOfRegistry(dm, object);
    // The actions are, in order: join, leave without a manager, leave with the manager found
    // above, and join again. The last one passes position -1, which means the end of the list,
    // where the first join also put the object. Captures are by value because the locals are gone
    // when a recorded step runs.
    pdmLuaJoinOwner(
        c, projectId, handle.id(), from(object),
        [add, handle, object, outside]() {
            add(handle);
            pdmLuaReturnToRegistry(object, outside);
            return true;
        },
        [project, handle, remove]() { ((*project).*remove)(handle, nullptr); },
        [project, handle, outside, remove]() { ((*project).*remove)(handle, outside); },
        [project, object, outside, restore]() { restore(project, object, -1, outside); });
    // The count is 0 whether or not the join took place, so a caller that has more to do must look
    // at c.failed() and at the project's list, as addCurveGroup does.
    return 0;
}

// removeWell and removeCurveGroup.
template <class LuaClass, class Model>
int pdmLuaProjectRemove(PdmLuaCall &c, const PdmSharedProject &project, PdmDataManager *dm, const QString &message,
                        QList<PdmHandle<Model>> (PdmProject::*list)() const,
                        bool (PdmProject::*remove)(const PdmHandle<Model> &, PdmDataManager *),
                        void (*restore)(const PdmSharedProject &, const QSharedPointer<Model> &, int, PdmDataManager *))
{
    LuaClass *item = dynamic_cast<LuaClass *>(luaToProxyObject(c.L, 2));
    if (!item)
        return c.fail(message);
    if (!c.checkWriteAccess(item->id()))
        return 0;
    // The recorder may be null when changes are not being recorded. The restore function takes a
    // list position, so an object can go back to a place other than the end.
    return pdmLuaRemoveListed(c, project, item->handle(), dm, c.recorder(), list, remove, restore);
}

} // namespace

// The project is held by shared pointer but the manager by plain pointer: it must outlive this
// object and also the recorded steps that captured it.
PdmLuaProject::PdmLuaProject(const PdmSharedProject &project, PdmDataManager *dataManager)
    : m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmLuaProject::PdmLuaProject");
}

PdmLuaProject::~PdmLuaProject()
{
    CALL_STACK_SCOPE("PdmLuaProject::~PdmLuaProject");
}

const void *PdmLuaProject::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaProject::typeKey");
    return &pdmLuaProjectKey;
}

void PdmLuaProject::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaProject::registerMethods");
    pdmLuaRegisterClass<PdmLuaProject>(L, metatableIndex, rights, pdmLuaProjectRead, pdmLuaProjectWrite);
}

PdmSharedBaseObject PdmLuaProject::object() const
{
    CALL_STACK_SCOPE("PdmLuaProject::object");
    return m_project;
}

PdmId PdmLuaProject::id() const
{
    CALL_STACK_SCOPE("PdmLuaProject::id");
    // A null project gives an empty id here. The methods that read wells, groups or the name
    // dereference m_project directly and need a real project.
    return m_project ? m_project->id() : PdmId();
}

int PdmLuaProject::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::name");
    c.pushString(m_project->name());
    return 1;
}

int PdmLuaProject::numWells(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::numWells");
    lua_pushinteger(c.L, lua_Integer(m_project->wells().size()));
    return 1;
}

int PdmLuaProject::wellByIndex(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::wellByIndex");
    int i = 0;
    if (!c.checkInteger(2, &i))
        return 0;
    // The list is read without detaching it: the Lua object's handle is then copied from the
    // project's own entry, which follows the load the script makes.
    const QList<PdmWellHandle> wells = m_project->wells();
    // Lua counts from 1: with three wells, 1 to 3 are valid and 3 reads at(2), while 0 and 4 give
    // nil.
    if (i < 1 || i > int(wells.size())) {
        lua_pushnil(c.L);
        return 1;
    }
    c.pushProxy(new PdmLuaWell(wells.at(i - 1)));
    return 1;
}

int PdmLuaProject::wellByName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::wellByName");
    QString wellName;
    if (!c.checkString(2, &wellName))
        return 0;
    QString error;
    // Three outcomes: a well is pushed, no well with an empty error means the name was not found
    // and gives no result, and no well with an error text fails the call.
    const PdmSharedWell well = m_project->wellByName(wellName, &error);
    if (well) {
        c.pushProxy(new PdmLuaWell(PdmWellHandle(well)));
        return 1;
    }
    if (error.isEmpty())
        return 0;
    return c.fail(QObject::tr("Erro carregando poço: %1").arg(error));
}

int PdmLuaProject::numCurveGroups(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::numCurveGroups");
    lua_pushinteger(c.L, lua_Integer(m_project->curveGroups().size()));
    return 1;
}

int PdmLuaProject::curveGroupByIndex(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::curveGroupByIndex");
    int i = 0;
    if (!c.checkInteger(2, &i))
        return 0;
    const QList<PdmCurveGroupHandle> groups = m_project->curveGroups();
    // An index out of range gives no result at all, where wellByIndex pushes an explicit nil.
    if (i < 1 || i > int(groups.size()))
        return 0;
    c.pushProxy(new PdmLuaCurveGroup(groups.at(i - 1)));
    return 1;
}

int PdmLuaProject::curveGroupByName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::curveGroupByName");
    QString groupName;
    if (!c.checkString(2, &groupName))
        return 0;
    const QList<PdmCurveGroupHandle> groups = m_project->curveGroups();
    // Groups are loaded one by one in list order until a name matches, so with duplicate names the
    // first one wins. A group that fails to load before the match ends the search with an error,
    // even if a later group has the name.
    for (const PdmCurveGroupHandle &handle : groups) {
        QString error;
        PdmSharedCurveGroup group;
        if (!PdmDbLoadHandle(handle, group, &error))
            return c.fail(QObject::tr("Erro carregando grupo: %1").arg(error));
        if (group && group->name() == groupName) {
            c.pushProxy(new PdmLuaCurveGroup(handle));
            return 1;
        }
    }
    return 0;
}

int PdmLuaProject::attributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::attributeGroup");
    return pdmLuaPushOwnedAttributeGroup(c, m_project->attributeGroup());
}

int PdmLuaProject::dm(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::dm");
    // Light userdata is a bare pointer: Lua neither owns nor collects it, so it is valid for as
    // long as the manager lives.
    lua_pushlightuserdata(c.L, m_dataManager);
    return 1;
}

int PdmLuaProject::semanticObj(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::semanticObj");
    QString tag;
    if (!c.checkString(2, &tag))
        return 0;
    // The tag is normalised before the lookup: " GR " is searched as "gr".
    const PdmSharedSemantic semantic = m_dataManager->semanticManager()->semanticByTag(tag.trimmed().toLower());
    if (!semantic)
        return 0;
    c.pushProxy(new PdmLuaSemantic(semantic));
    return 1;
}

int PdmLuaProject::semanticObjMap(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::semanticObjMap");
    pdmLuaPushMap(c, m_dataManager->semanticManager()->semanticMap(),
                  [&c](const PdmSharedSemantic &semantic) { c.pushProxy(new PdmLuaSemantic(semantic)); });
    return 1;
}

int PdmLuaProject::addWell(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::addWell");
    // The closures capture this copy and not the proxy, which Lua may collect long before an undo
    // runs.
    const PdmSharedProject project = m_project;
    // The empty PdmLuaMove says that a well has no earlier owner to leave.
    return pdmLuaProjectAdd<PdmLuaWell, PdmWell>(
        c, project, id(), m_dataManager, QObject::tr("addWell() chamada com Poço inválido"), &PdmProject::wells,
        [project](const PdmWellHandle &handle) { project->addWell(handle); }, &PdmProject::removeWell,
        &pdmLuaRestoreWell, [](const PdmSharedWell &) { return PdmLuaMove(); });
}

int PdmLuaProject::addCurveGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::addCurveGroup");
    const PdmSharedProject project = m_project;
    pdmLuaProjectAdd<PdmLuaCurveGroup, PdmCurveGroup>(
        c, project, id(), m_dataManager, QObject::tr("addCurveGroup() chamada com grupo inválido"),
        &PdmProject::curveGroups, [project](const PdmCurveGroupHandle &handle) { project->addCurveGroup(handle); },
        &PdmProject::removeCurveGroup, &pdmLuaRestoreProjectCurveGroup, [](const PdmSharedCurveGroup &group) {
            // A well's group leaves the well: the project's groups belong to no well.
            PdmLuaMove move;
            // Position stays -1 when the group names no well, or names one that no longer lists
            // it; there is then nothing to leave and the empty move is returned.
            const PdmSharedWell well = group ? group->well() : PdmSharedWell();
            const int position = well ? int(pdmHandleIndex(well->curveGroups(), group->id())) : -1;
            if (position < 0)
                return move;
            move.leave = [well, group]() {
                well->removeCurveGroup(PdmCurveGroupHandle(group));
                group->setWell(PdmSharedWell());
            };
            // Undo puts the group back at its old place: one that was at position 1 of three
            // returns between the other two. The null manager leaves its registration untouched.
            move.back = [well, group, position]() { pdmLuaRestoreWellCurveGroup(well, group, position, nullptr); };
            move.object = group;
            return move;
        });
    // The project's groups have no attribute group: one of the well it left stays there.
    auto *group = dynamic_cast<PdmLuaCurveGroup *>(luaToProxyObject(c.L, 2));
    // The template's result does not tell success from refusal, so the outcome is read from the
    // call state and the list. A group that was already in the project passes this test too and
    // gets the cleanup below.
    if (c.failed() || !group || pdmHandleIndex(project->curveGroups(), group->id()) < 0)
        return 0;
    const PdmSharedCurveGroup object = group->handle().data();
    // A group taken out of its well earlier in the run still names that well; so may the
    // script's own group after a redo of that step.
    const PdmSharedWell oldWell = object ? object->well() : PdmSharedWell();
    // Recorded after the join's own step, so undo, which runs backwards, gives the group its well
    // again before the join is taken back. Without a recorder the link is still cleared, with no
    // way back.
    if (oldWell) {
        object->setWell(PdmSharedWell());
        if (PdmLuaRecorder *recorder = c.recorder())
            recorder->add([object, oldWell]() { object->setWell(oldWell); },
                          [object]() { object->setWell(PdmSharedWell()); });
    }
    pdmLuaDropAttributeGroup(c, object);
    return 0;
}

int PdmLuaProject::setAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::setAttributeGroup");
    // Shared with the closures for the same reason as in addWell: they must not depend on the
    // proxy.
    const auto owner = m_project;
    return pdmLuaSetAttributeGroupOf(
        c, id(), QObject::tr("setAttributeGroup() chamada com grupo inválido"), [owner]() { return owner->attributeGroup(); },
        [owner](const PdmAttributeGroupHandle &h) { owner->setAttributeGroup(h); }, true);
}

int PdmLuaProject::removeWell(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::removeWell");
    // The sections drop the vertices on a well that leaves the project: a step before the
    // removal's own gives them back once the well is back (undo runs last step first).
    auto *luaWell = dynamic_cast<PdmLuaWell *>(luaToProxyObject(c.L, 2));
    PdmLuaRecorder *recorder = c.recorder();
    // Vertices are saved for a well that is listed and writable, and when a recorder exists;
    // without one the removal goes ahead with nothing saved.
    if (luaWell && recorder && pdmHandleIndex(m_project->wells(), luaWell->id()) >= 0
        && c.checkWriteAccess(luaWell->id())) {
        // Holds a copy of the full vertex list of each section that uses the well.
        QList<QPair<PdmSharedSection, PdmSectionVertexList>> touched;
        // Read through the project's own handles: a section follows the project's wells (and
        // drops their vertices) once loaded, and the file loses the vertices of a deleted well.
        const QList<PdmSectionHandle> sections = m_project->sections();
        for (const PdmSectionHandle &handle : sections) {
            const PdmSharedSection section = handle.data();
            // A section that could not be obtained counts as having no vertices and is skipped.
            const PdmSectionVertexList vertices = section ? section->vertices() : PdmSectionVertexList();
            for (const PdmSectionVertex &vertex : vertices) {
                if (vertex.well.id() == luaWell->id()) {
                    // One match is enough because the whole list is saved: for vertices A, B, A
                    // and well B removed, undo sets A, B, A again in that order.
                    touched.append({section, vertices});
                    break;
                }
            }
        }
        // The vertices name the well by the object it is back as: a handle not loaded would leave a
        // pending connection on a well that is there.
        const PdmWellHandle well(luaWell->handle().data());
        // Changes the saved copies, not the sections: vertices on this well get the loaded handle,
        // those on other wells keep theirs.
        for (auto &entry : touched) {
            for (PdmSectionVertex &vertex : entry.second) {
                if (vertex.well.id() == well.id())
                    vertex.well = well;
            }
        }
        // Bookkeeping steps do not count as changes, so the recorder still reports itself empty if
        // the removal then does nothing. The redo is null because redoing the removal makes the
        // sections drop the vertices again, and the recorder skips empty actions.
        if (!touched.isEmpty() && well.isLoaded())
            recorder->addBookkeeping(
                [touched]() {
                    for (const auto &entry : touched)
                        entry.first->setVertexList(entry.second);
                },
                nullptr);
    }
    // The access check above may already have failed the call; stopping here keeps the removal
    // from running after it.
    if (c.failed())
        return 0;
    // Taken before the removal and compared with the list afterwards: listed before and absent
    // after means that this call took the well out, and the recorder is told of it as a removed
    // owner.
    const bool listed = luaWell && pdmHandleIndex(m_project->wells(), luaWell->id()) >= 0;
    // An argument that is not a well also gets this far, and receives its error message here.
    pdmLuaProjectRemove<PdmLuaWell, PdmWell>(c, m_project, m_dataManager,
                                             QObject::tr("removeWell() chamada com Poço inválido"),
                                             &PdmProject::wells, &PdmProject::removeWell, &pdmLuaRestoreWell);
    // Its attribute groups name no well: one that joins another well later moves out of it.
    if (listed && recorder && !c.failed() && pdmHandleIndex(m_project->wells(), luaWell->id()) < 0)
        recorder->noteRemovedOwner(luaWell->handle().data());
    return 0;
}

int PdmLuaProject::removeCurveGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::removeCurveGroup");
    // A catalogue's group stays in the project.
    if (auto *item = dynamic_cast<PdmLuaCurveGroup *>(luaToProxyObject(c.L, 2))) {
        const PdmSharedCurveGroup group = item->handle().data();
        // The text serves as both flag and message: empty lets the removal go on, anything else is
        // shown to the script as the reason. A wrong argument skips this block and fails in the
        // template below.
        const QString refused = group ? group->catalogueRefusal() : QString();
        if (!refused.isEmpty())
            return c.fail(refused);
    }
    return pdmLuaProjectRemove<PdmLuaCurveGroup, PdmCurveGroup>(
        c, m_project, m_dataManager, QObject::tr("removeCurveGroup() chamada com grupo inválido"),
        &PdmProject::curveGroups, &PdmProject::removeCurveGroup, &pdmLuaRestoreProjectCurveGroup);
}

int PdmLuaProject::nextTagId(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::nextTagId");
    QString tag;
    if (!c.checkString(2, &tag))
        return 0;
    // Rejected before the generator is asked, so a bad call uses up no id.
    if (tag.isEmpty())
        return c.fail(QObject::tr("nextTagId() chamada com a tag inválida"));
    // The id reaches the script as text, for example "12" and not the number 12. No undo step is
    // recorded here, so ids handed out are not taken back by this method.
    c.pushString(QString::number(m_dataManager->idGenerator()->next(tag)));
    return 1;
}
