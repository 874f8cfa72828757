#include "pdmLuaWell.h"

#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaAttributeGroup.h"
#include "pdmLuaCurve.h"
#include "pdmLuaCurveGroup.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaProject.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaRestore.h"
#include "pdmLuaZone.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmZone.h"

#include <QObject>
#include <type_traits>

namespace {

const char pdmLuaWellKey = 0;

const PdmLuaMethod<PdmLuaWell> pdmLuaWellRead[] = {
    {"name", &PdmLuaWell::name},
    {"coord", &PdmLuaWell::coord},
    {"pseudoWell", &PdmLuaWell::pseudoWell},
    {"reclassification", &PdmLuaWell::reclassification},
    {"numCurveGroups", &PdmLuaWell::numCurveGroups},
    {"curveGroupByIndex", &PdmLuaWell::curveGroupByIndex},
    {"curveGroupByName", &PdmLuaWell::curveGroupByName},
    {"globalAttributeGroup", &PdmLuaWell::globalAttributeGroup},
    {"numAttributeGroups", &PdmLuaWell::numAttributeGroups},
    {"attributeGroupByIndex", &PdmLuaWell::attributeGroupByIndex},
    {"attributeGroupByName", &PdmLuaWell::attributeGroupByName},
    {"numZones", &PdmLuaWell::numZones},
    {"zone", &PdmLuaWell::zone},
    {"curve", &PdmLuaWell::curve},
    {"findCurveByTag", &PdmLuaWell::findCurveByTag},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaWell> pdmLuaWellWrite[] = {
    {"setName", &PdmLuaWell::setName},
    {"setCoord", &PdmLuaWell::setCoord},
    {"setPseudoWell", &PdmLuaWell::setPseudoWell},
    {"setReclassification", &PdmLuaWell::setReclassification},
    {"addCurveGroup", &PdmLuaWell::addCurveGroup},
    {"setGlobalAttributeGroup", &PdmLuaWell::setGlobalAttributeGroup},
    {"addAttributeGroup", &PdmLuaWell::addAttributeGroup},
    {"addZone", &PdmLuaWell::addZone},
    {"removeCurveGroup", &PdmLuaWell::removeCurveGroup},
    {"removeAttributeGroup", &PdmLuaWell::removeAttributeGroup},
    {"removeZone", &PdmLuaWell::removeZone},
    {nullptr, nullptr}};

// The i-th handle (1-based) as a new Lua object; no result outside the list.
template <class LuaClass, class H>
int pdmLuaWellPushAt(PdmLuaCall &c, const QList<H> &handles)
{
    int i = 0;
    if (!c.checkInteger(2, &i))
        return 0;
    if (i < 1 || i > int(handles.size()))
        return 0;
    c.pushProxy(new LuaClass(handles.at(i - 1)));
    return 1;
}

// The first loaded object of that exact name; a load failure ends the search with its error.
template <class LuaClass, class H>
int pdmLuaWellPushByName(PdmLuaCall &c, const QList<H> &handles, const QString &message)
{
    QString wanted;
    PdmDataManager *dm = nullptr;
    if (!c.checkString(2, &wanted) || !c.checkDataManager(3, &dm))
        return 0;
    for (const H &handle : handles) {
        QString error;
        typename H::Kind *raw = nullptr;
        QSharedPointer<typename H::Kind> object;
        if (!PdmDbLoadHandle(handle, object, &error))
            return c.fail(message.arg(error));
        raw = object.data();
        if (raw && raw->name() == wanted) {
            c.pushProxy(new LuaClass(handle));
            return 1;
        }
    }
    return 0;
}

// A project curve group that joins a well leaves the project's list; the step puts it back at
// its position, belonging to no well again.
PdmLuaMove pdmLuaWellFromProject(PdmLuaCall &c, const PdmCurveGroupHandle &handle, const PdmSharedCurveGroup &group)
{
    const PdmSharedProject project = pdmLuaScriptProject(c);
    const int position = project && group ? int(pdmHandleIndex(project->curveGroups(), handle.id())) : -1;
    PdmLuaMove move;
    if (position < 0)
        return move;
    move.leave = [project, handle]() { project->removeCurveGroup(handle); };
    move.object = group;
    move.back = [project, group, position]() {
        pdmLuaRestoreProjectCurveGroup(project, group, position, nullptr);
        group->setWell(PdmSharedWell());
    };
    return move;
}

// addCurveGroup and addZone: the object joins the well, leaving the well it had; the step takes it
// out and gives it that well back (at its position, still registered, when that well listed it).
// elsewhere(c, handle, object) tells where it came from when no well listed it.
template <class LuaClass, class Model, class Add, class Elsewhere>
int pdmLuaWellAttach(PdmLuaCall &c, PdmLuaWell *self, const QString &message,
                     QList<PdmHandle<Model>> (PdmWell::*list)() const, const Add &add,
                     bool (PdmWell::*remove)(const PdmHandle<Model> &, PdmDataManager *),
                     void (*restore)(const PdmSharedWell &, const QSharedPointer<Model> &, int, PdmDataManager *),
                     const Elsewhere &elsewhere)
{
    LuaClass *item = dynamic_cast<LuaClass *>(luaToProxyObject(c.L, 2));
    if (!item)
        return c.fail(message);
    if (!c.checkWriteAccess(item->id()) || !c.checkSameObjectKind(self->id(), item->id()))
        return 0;
    const PdmSharedWell well = self->data();
    // The Lua object's own handle: what it loads stays with the object the script holds.
    const PdmHandle<Model> &handle = item->handle();
    if (pdmHandleIndex(((*well).*list)(), handle.id()) >= 0)
        return 0;
    const QSharedPointer<Model> object = handle.data();
    // A catalogue's group stays in the project.
    if constexpr (std::is_same_v<Model, PdmCurveGroup>) {
        const QString refused = object ? object->catalogueRefusal() : QString();
        if (!refused.isEmpty())
            return c.fail(refused);
    }
    if (!pdmLuaTakeJoinName(c))
        return 0;
    const PdmSharedWell oldWell = object ? object->well() : PdmSharedWell();
    const int oldPosition = oldWell ? int(pdmHandleIndex(((*oldWell).*list)(), handle.id())) : -1;
    PdmLuaMove move;
    if (oldPosition >= 0) {
        move.leave = [oldWell, handle, remove]() { ((*oldWell).*remove)(handle, nullptr); };
        move.object = object;
        move.back = [oldWell, object, oldPosition, restore]() { restore(oldWell, object, oldPosition, nullptr); };
    } else {
        move = elsewhere(c, handle, object);
    }
    PdmDataManager *dm = pdmLuaOutOfRegistry(c.dataManager(), object, well->id());
    // Redo puts it back where it joined: in a well the script made, the objects the script
    // made after it are already listed then.
    const int position = int(((*well).*list)().size());
    pdmLuaJoinOwner(
        c, self->id(), handle.id(), move,
        [well, handle, add, object, dm]() {
            add(well, handle);
            pdmLuaReturnToRegistry(object, dm);
            return true;
        },
        [well, handle, remove]() { ((*well).*remove)(handle, nullptr); },
        [well, handle, object, oldWell, dm, remove]() {
            ((*well).*remove)(handle, dm);
            if (object)
                object->setWell(oldWell);
        },
        [well, object, position, dm, restore]() { restore(well, object, position, dm); });
    // The script's own object in its own well: the well lists it as the run left it, but redo
    // of an earlier step may have given the object another well or taken it out of the registry
    // (with a well removed).
    if (!move.leave && object && !pdmLuaRecorderFor(c, self->id()) && !pdmLuaRecorderFor(c, handle.id()))
        if (PdmLuaRecorder *recorder = c.recorder())
            recorder->addBookkeeping(nullptr, [object, well, dm]() {
                pdmLuaReturnToRegistry(object, dm);
                object->setWell(well);
            });
    // An attribute group the new well does not list stays behind, whether the object moved here
    // in one step or was taken out of its well earlier in the run.
    if (object && pdmHandleIndex(well->attributeGroups(), object->attributeGroup().id()) < 0)
        pdmLuaDropAttributeGroup(c, object);
    return 0;
}

// removeCurveGroup, removeAttributeGroup and removeZone: the object leaves the well (and, with a
// data manager, the registry); the step puts it back at its position.
template <class LuaClass, class Model>
int pdmLuaWellRemove(PdmLuaCall &c, PdmLuaWell *self, const QString &message, bool dmOptional,
                     QList<PdmHandle<Model>> (PdmWell::*list)() const,
                     bool (PdmWell::*remove)(const PdmHandle<Model> &, PdmDataManager *),
                     void (*restore)(const PdmSharedWell &, const QSharedPointer<Model> &, int, PdmDataManager *))
{
    LuaClass *item = dynamic_cast<LuaClass *>(luaToProxyObject(c.L, 2));
    if (!item)
        return c.fail(message);
    PdmDataManager *dm = nullptr;
    if ((!dmOptional || c.top() == 3) && !c.checkDataManager(3, &dm))
        return 0;
    if (!c.checkWriteAccess(item->id()))
        return 0;
    const PdmSharedWell well = self->data();
    const bool listed = pdmHandleIndex(((*well).*list)(), item->id()) >= 0;
    // An object of the project that leaves a well the script made is recorded: its undo must
    // give it back to that well before the well's own undo.
    pdmLuaRemoveListed(c, well, item->handle(), dm, pdmLuaRecorderForRemoval(c, self->id(), item->id()), list,
                       remove, restore);
    // Kept registered for a move: left out at the end of the run, it leaves the registry.
    PdmLuaRecorder *recorder = c.recorder();
    const QSharedPointer<Model> object = listed && !dm && recorder && !c.failed() ? item->handle().data()
                                                                                   : QSharedPointer<Model>();
    if (object && !c.isCreatedByScript(object->id())) {
        // Read now, while its well and that well's groups are still registered: read at the end
        // of the run, after the well left the project, its attribute group would be read again
        // as a second object of the well's group.
        QString error;
        pdmLuaLoadSubtree(object, &error);
        recorder->noteDetached(object, [object]() {
            QString error;
            pdmLuaLoadSubtree(object, &error);
        });
    }
    return 0;
}

} // namespace

PdmLuaWell::PdmLuaWell(const PdmWellHandle &well) : PdmLuaHandle<PdmWell>(well)
{
    CALL_STACK_SCOPE("PdmLuaWell::PdmLuaWell");
}

PdmLuaWell::~PdmLuaWell()
{
    CALL_STACK_SCOPE("PdmLuaWell::~PdmLuaWell");
}

const void *PdmLuaWell::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaWell::typeKey");
    return &pdmLuaWellKey;
}

void PdmLuaWell::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaWell::registerMethods");
    pdmLuaRegisterClass<PdmLuaWell>(L, metatableIndex, rights, pdmLuaWellRead, pdmLuaWellWrite,
                                    &PdmLuaHandle<PdmWell>::handleIndexMetamethod<PdmLuaWell>, "createWell",
                                    &PdmLuaWell::create);
}

int PdmLuaWell::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::name");
    c.pushString(data()->name());
    return 1;
}

int PdmLuaWell::coord(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::coord");
    const PdmSharedWell well = data();
    lua_pushnumber(c.L, well->x());
    lua_pushnumber(c.L, well->y());
    c.pushString(well->projection());
    return 3;
}

int PdmLuaWell::pseudoWell(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::pseudoWell");
    lua_pushboolean(c.L, data()->isPseudoWell());
    return 1;
}

int PdmLuaWell::reclassification(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::reclassification");
    c.pushString(data()->reclassification());
    return 1;
}

int PdmLuaWell::numCurveGroups(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::numCurveGroups");
    lua_pushinteger(c.L, lua_Integer(data()->curveGroups().size()));
    return 1;
}

int PdmLuaWell::curveGroupByIndex(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::curveGroupByIndex");
    return pdmLuaWellPushAt<PdmLuaCurveGroup>(c, data()->curveGroups());
}

int PdmLuaWell::curveGroupByName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::curveGroupByName");
    return pdmLuaWellPushByName<PdmLuaCurveGroup>(c, data()->curveGroups(),
                                                  QObject::tr("Erro carregando grupo de curvas: %1"));
}

int PdmLuaWell::globalAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::globalAttributeGroup");
    const PdmSharedWell owner = data();
    return pdmLuaPushOwnedAttributeGroup(c, owner->globalAttributeGroup());
}

int PdmLuaWell::numAttributeGroups(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::numAttributeGroups");
    lua_pushinteger(c.L, lua_Integer(data()->attributeGroups().size()));
    return 1;
}

int PdmLuaWell::attributeGroupByIndex(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::attributeGroupByIndex");
    return pdmLuaWellPushAt<PdmLuaAttributeGroup>(c, data()->attributeGroups());
}

int PdmLuaWell::attributeGroupByName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::attributeGroupByName");
    return pdmLuaWellPushByName<PdmLuaAttributeGroup>(c, data()->attributeGroups(),
                                                      QObject::tr("Erro carregando grupo de atributos: %1"));
}

int PdmLuaWell::numZones(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::numZones");
    lua_pushinteger(c.L, lua_Integer(data()->zones().size()));
    return 1;
}

int PdmLuaWell::zone(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::zone");
    return pdmLuaWellPushAt<PdmLuaZone>(c, data()->zones());
}

int PdmLuaWell::curve(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::curve");
    QString curveName;
    if (!c.checkString(2, &curveName))
        return 0;
    QList<PdmSharedCurve> curves;
    data()->curve(curveName, &curves, false);
    pdmLuaPushCurveList(c, curves);
    return 1;
}

int PdmLuaWell::findCurveByTag(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::findCurveByTag");
    return pdmLuaPushCurvesByTag(c, data());
}

int PdmLuaWell::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::setName");
    const auto owner = data();
    const PdmSharedProject project = pdmLuaScriptProject(c);
    return pdmLuaSetUniqueName(
        c, id(), [owner]() { return owner->name(); }, [owner](const QString &v) { owner->setName(v); },
        [project]() { return project ? project->wells() : QList<PdmWellHandle>(); },
        QT_TRANSLATE_NOOP("QObject", "Erro alterando o nome do poço %1 para %2."));
}

int PdmLuaWell::setCoord(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::setCoord");
    if (!c.checkWriteAccess(id()))
        return 0;
    double x = 0.0;
    double y = 0.0;
    if (!c.checkNumber(2, &x) || !c.checkNumber(3, &y))
        return 0;
    const bool withProjection = !c.isNoneOrNil(4);
    QString projection;
    if (withProjection && !c.checkString(4, &projection))
        return 0;
    const PdmSharedWell well = data();
    const double oldX = well->x();
    const double oldY = well->y();
    // The projection is a free attribute: an absent one must come back absent.
    const QVariant oldProjection = well->objectAttribute(PdmWell::projectionKey());
    if (!well->setPos(x, y))
        return c.fail(QObject::tr("setCoord() chamada com coordenada inválida: %1")
                          .arg(pdmLuaNumberText(std::isfinite(x) ? y : x)));
    if (withProjection)
        well->setProjection(projection);
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id())) {
        recorder->add(
            [well, oldX, oldY, oldProjection, withProjection]() {
                well->setPos(oldX, oldY);
                if (withProjection && oldProjection.isValid())
                    well->setProjection(oldProjection.toString());
                else if (withProjection) {
                    well->removeObjectAttribute(PdmWell::projectionKey());
                    emit well->projectionChanged(); // the section vertices on the well follow it
                }
            },
            [well, x, y, projection, withProjection]() {
                well->setPos(x, y);
                if (withProjection)
                    well->setProjection(projection);
            });
    }
    return 0;
}

int PdmLuaWell::setPseudoWell(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::setPseudoWell");
    if (!c.checkWriteAccess(id()))
        return 0;
    const bool next = lua_toboolean(c.L, 2);
    const PdmSharedWell well = data();
    const bool old = well->isPseudoWell();
    well->setPseudoWell(next);
    if (PdmLuaRecorder *recorder = old != next ? pdmLuaRecorderFor(c, id()) : nullptr)
        recorder->add([well, old]() { well->setPseudoWell(old); }, [well, next]() { well->setPseudoWell(next); });
    return 0;
}

int PdmLuaWell::setReclassification(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::setReclassification");
    const auto owner = data();
    return pdmLuaSetText(
        c, id(), [owner]() { return owner->reclassification(); }, [owner](const QString &v) { owner->setReclassification(v); });
}

int PdmLuaWell::addCurveGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::addCurveGroup");
    return pdmLuaWellAttach<PdmLuaCurveGroup, PdmCurveGroup>(
        c, this, QObject::tr("addCurveGroup() chamada com grupo inválido"), &PdmWell::curveGroups,
        [](const PdmSharedWell &well, const PdmCurveGroupHandle &handle) { well->addCurveGroup(handle, well); },
        &PdmWell::removeCurveGroup, &pdmLuaRestoreWellCurveGroup, &pdmLuaWellFromProject);
}

int PdmLuaWell::setGlobalAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::setGlobalAttributeGroup");
    const auto owner = data();
    return pdmLuaSetAttributeGroupOf(
        c, id(), QObject::tr("setGlobalAttributeGroup() chamada com grupo inválido"), [owner]() { return owner->globalAttributeGroup(); },
        [owner](const PdmAttributeGroupHandle &h) { owner->setGlobalAttributeGroup(h); }, true);
}

int PdmLuaWell::addAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::addAttributeGroup");
    PdmLuaAttributeGroup *group = dynamic_cast<PdmLuaAttributeGroup *>(luaToProxyObject(c.L, 2));
    if (!group)
        return c.fail(QObject::tr("addAttributeGroup() chamada com grupo inválido"));
    if (!c.checkWriteAccess(group->id()) || !c.checkSameObjectKind(id(), group->id()))
        return 0;
    const PdmSharedWell well = data();
    const PdmAttributeGroupHandle &handle = group->handle();
    if (pdmHandleIndex(well->attributeGroups(), handle.id()) >= 0)
        return 0;
    // The project's group or a well's global one stays where it is.
    if (pdmLuaAttributeGroupHeld(c, handle.id(), false))
        return pdmLuaFailHeldAttributeGroup(c, handle);
    if (!pdmLuaTakeJoinName(c))
        return 0;
    const PdmSharedAttributeGroup object = handle.data();
    // A group that another well of the project lists moves from it (a group names no well). The
    // wells are looked up in the registry: one the script never reached lists nothing it holds.
    PdmDataManager *dm = c.dataManager();
    PdmLuaMove move;
    PdmSharedWell from;
    const PdmSharedProject project = object && dm ? pdmLuaScriptProject(c) : PdmSharedProject();
    const QList<PdmWellHandle> wells = project ? project->wells() : QList<PdmWellHandle>();
    QList<PdmSharedWell> candidates;
    for (const PdmWellHandle &wellHandle : wells)
        candidates.append(dm->object(wellHandle.id()).objectCast<PdmWell>());
    // So do the wells the run removed from the project, which still list their groups.
    if (PdmLuaRecorder *recorder = project ? c.recorder() : nullptr) {
        for (const QSharedPointer<PdmBaseObject> &removed : recorder->removedOwners())
            candidates.append(removed.objectCast<PdmWell>());
    }
    for (const PdmSharedWell &oldWell : std::as_const(candidates)) {
        const int position = oldWell && oldWell != well ? int(pdmHandleIndex(oldWell->attributeGroups(), handle.id())) : -1;
        if (position < 0)
            continue;
        from = oldWell;
        move.leave = [oldWell, handle]() { oldWell->removeAttributeGroup(handle); };
        move.object = object;
        move.back = [oldWell, object, position]() { pdmLuaRestoreAttributeGroup(oldWell, object, position, nullptr); };
        break;
    }
    PdmDataManager *outside = pdmLuaOutOfRegistry(dm, object, well->id());
    if (from)
        pdmLuaLoadGroupUsers(from);
    const int position = int(well->attributeGroups().size());
    pdmLuaJoinOwner(
        c, id(), handle.id(), move,
        [well, handle, object, outside]() {
            well->addAttributeGroup(handle);
            pdmLuaReturnToRegistry(object, outside);
            return true;
        },
        [well, handle]() { well->removeAttributeGroup(handle); },
        [well, handle, outside]() { well->removeAttributeGroup(handle, outside); },
        [well, object, position, outside]() { pdmLuaRestoreAttributeGroup(well, object, position, outside); });
    // What the old well's groups and zones used left with it.
    if (from)
        pdmLuaDropAttributeGroupUsers(c, from, handle.id());
    return 0;
}

int PdmLuaWell::addZone(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::addZone");
    return pdmLuaWellAttach<PdmLuaZone, PdmZone>(
        c, this, QObject::tr("addZone() chamada com zona inválida"), &PdmWell::zones,
        [](const PdmSharedWell &well, const PdmZoneHandle &handle) { well->addZone(handle, well); },
        &PdmWell::removeZone, &pdmLuaRestoreZone,
        [](PdmLuaCall &, const PdmZoneHandle &, const PdmSharedZone &) { return PdmLuaMove(); });
}

int PdmLuaWell::removeCurveGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::removeCurveGroup");
    return pdmLuaWellRemove<PdmLuaCurveGroup, PdmCurveGroup>(c, this, QObject::tr("removeCurveGroup() chamada com grupo inválido"),
                                                             true, &PdmWell::curveGroups, &PdmWell::removeCurveGroup,
                                                             &pdmLuaRestoreWellCurveGroup);
}

int PdmLuaWell::removeAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::removeAttributeGroup");
    const PdmSharedWell well = data();
    auto *group = dynamic_cast<PdmLuaAttributeGroup *>(luaToProxyObject(c.L, 2));
    const bool listed = group && pdmHandleIndex(well->attributeGroups(), group->id()) >= 0;
    const PdmSharedAttributeGroup removed = listed ? group->data() : PdmSharedAttributeGroup();
    if (listed)
        pdmLuaLoadGroupUsers(well);
    pdmLuaWellRemove<PdmLuaAttributeGroup, PdmAttributeGroup>(
        c, this, QObject::tr("removeAttributeGroup() chamada com grupo inválido"), false, &PdmWell::attributeGroups,
        &PdmWell::removeAttributeGroup, &pdmLuaRestoreAttributeGroup);
    // The well's groups and zones that used it would name a group the file no longer has.
    if (listed && !c.failed()) {
        pdmLuaDropAttributeGroupUsers(c, well, group->id());
        // Its attributes may move out of it later in the run.
        if (PdmLuaRecorder *recorder = c.recorder(); recorder && pdmHandleIndex(well->attributeGroups(), removed->id()) < 0)
            recorder->noteRemovedOwner(removed);
    }
    return 0;
}

int PdmLuaWell::removeZone(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaWell::removeZone");
    return pdmLuaWellRemove<PdmLuaZone, PdmZone>(c, this, QObject::tr("removeZone() chamada com zona inválida"), false,
                                                 &PdmWell::zones, &PdmWell::removeZone, &pdmLuaRestoreZone);
}

int PdmLuaWell::create(lua_State *L)
{
    return pdmLuaCreateHandleObject<PdmLuaWell, PdmWell>(L);
}
