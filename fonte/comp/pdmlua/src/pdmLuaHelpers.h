#ifndef PDMLUAHELPERS_H
#define PDMLUAHELPERS_H

// Patterns shared by the native methods of several Lua classes.

#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaAttributeGroup.h"
#include "pdmLuaCurve.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmLuaProject.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaRestore.h"
#include "pdmLuaWell.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuDeleteCommands.h"

#include <QCoreApplication>
#include <QObject>

#include <cmath>
#include <functional>
#include <limits>

// How many object proxies "__gc" has collected so far: a native cache keyed by a userdata's
// address stays good while this has not changed.
// Read at every value written by a script's loop: inline, no call-stack scope.
Q_DECL_HIDDEN extern quint64 pdmLuaObjectGcCount;
inline quint64 pdmLuaObjectCollections()
{
    return pdmLuaObjectGcCount;
}

// False, the refusal recorded, when a change of the object's number of values alone would leave
// the vectors of its group with different lengths.
inline bool pdmLuaMayChangeLength(PdmLuaCall &c, const PdmBaseObject *object)
{
    const QString refusal = PdmCurveGroup::lengthChangeRefusal(object);
    if (refusal.isEmpty())
        return true;
    c.fail(refusal);
    return false;
}

// run() with the busy indicator (when there is one) showing that a script runs.
template <class Run>
bool pdmLuaShowingBusy(PdmLuaBusyIndicator *bar, const Run &run)
{
    if (bar)
        bar->start(QCoreApplication::translate("QObject", "Executando script:"));
    const bool ok = run();
    if (bar)
        bar->stop();
    return ok;
}

// The strategy of values(strategy) at arg: 0 "all" (also when absent), 1 "valid",
// 2 "valid_not_na"; -1 when the call has failed.
inline int pdmLuaValuesStrategy(PdmLuaCall &c, int arg)
{
    QString text;
    if (!c.optString(arg, &text, QStringLiteral("all")))
        return -1;
    if (text == QLatin1String("all"))
        return 0;
    if (text == QLatin1String("valid"))
        return 1;
    if (text == QLatin1String("valid_not_na"))
        return 2;
    c.fail(QObject::tr("Estratégia inválida para chamada a values()"));
    return -1;
}

// The next position (0-based) of values (a vector or an index view) at or after from that the
// strategy accepts; their size when none.
template <class V>
qsizetype pdmLuaValuesNext(const V *values, qsizetype from, int strategy)
{
    qsizetype p = from;
    const qsizetype n = values->size();
    while (p < n && ((strategy >= 1 && !values->isValid(p)) || (strategy == 2 && values->isNa(p))))
        ++p;
    return p;
}

// The recorder for a change of the object with that id; none when the script made the object.
// A number as a message shows it: NaN as "nan", the infinities as "inf" and "-inf", others
// to their last digit.
inline QString pdmLuaNumberText(double value)
{
    return QString::number(value, 'g', 17);
}

inline PdmLuaRecorder *pdmLuaRecorderFor(PdmLuaCall &c, PdmId id)
{
    return c.isCreatedByScript(id) ? nullptr : c.recorder();
}

// The recorder for the removal of an object from its owner: none only when the script made both
// (an object of the model that moved into an owner the script made comes back on undo) and the
// object did not join the owner by a recorded move or join, whose redo would put it back there.
inline PdmLuaRecorder *pdmLuaRecorderForRemoval(PdmLuaCall &c, PdmId ownerId, PdmId objectId)
{
    PdmLuaRecorder *recorder = c.recorder();
    const bool made = c.isCreatedByScript(ownerId) && c.isCreatedByScript(objectId);
    return made && !(recorder && (recorder->wasMoved(objectId) || recorder->joinRecorded(objectId))) ? nullptr
                                                                                                  : recorder;
}

// A new table of the map's values by their keys, each pushed by push(value).
template <class Map, class Push>
void pdmLuaPushMap(PdmLuaCall &c, const Map &map, const Push &push)
{
    lua_newtable(c.L);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        c.pushString(it.key());
        push(it.value());
        lua_rawset(c.L, -3);
    }
}

// A new table 1..n of the list's values, each pushed by push(value).
template <class List, class Push>
void pdmLuaPushList(PdmLuaCall &c, const List &list, const Push &push)
{
    lua_createtable(c.L, int(list.size()), 0);
    for (int i = 0; i < int(list.size()); ++i) {
        push(list.at(i));
        lua_rawseti(c.L, -2, i + 1);
    }
}

// semantic() of attributes, curves and indexes: the tag; nothing without a semantic.
inline int pdmLuaPushSemanticTag(PdmLuaCall &c, const PdmSharedSemantic &semantic)
{
    if (!semantic)
        return 0;
    c.pushString(semantic->tag());
    return 1;
}

// well() of curve groups and zones: the owner's well as a new Lua object; nothing without one.
inline int pdmLuaPushWell(PdmLuaCall &c, const PdmSharedWell &well)
{
    if (!well)
        return 0;
    c.pushProxy(new PdmLuaWell(PdmWellHandle(well)));
    return 1;
}

// The semantic of the (tag, data manager) arguments at 2 and 3: null when they are wrong (the
// call has failed) or the catalogue has no such tag (trimmed and lower-cased).
inline PdmSharedSemantic pdmLuaTagArgs(PdmLuaCall &c)
{
    QString tag;
    PdmDataManager *dm = nullptr;
    if (!c.checkString(2, &tag) || !c.checkDataManager(3, &dm))
        return PdmSharedSemantic();
    return dm->semanticManager()->semanticByTag(tag.trimmed().toLower());
}

// setSemanticByTag of attributes, curves and indexes, once its arguments are read: an empty tag
// removes the semantic, one the catalogue of dm (null: none) lacks changes nothing; else true.
template <class T>
int pdmLuaSetSemanticByTag(PdmLuaCall &c, const QSharedPointer<T> &object, PdmId id, PdmDataManager *dm,
                           const QString &tag)
{
    PdmSharedSemantic next;
    if (!tag.isEmpty()) {
        next = dm ? dm->semanticManager()->semanticByTag(tag.trimmed().toLower()) : PdmSharedSemantic();
        if (!next)
            return 0;
    }
    const PdmSharedSemantic old = object->semantic();
    object->setSemantic(next);
    if (PdmLuaRecorder *recorder = old != next ? pdmLuaRecorderFor(c, id) : nullptr)
        recorder->add([object, old]() { object->setSemantic(old); }, [object, next]() { object->setSemantic(next); });
    lua_pushboolean(c.L, 1);
    return 1;
}

// findCurveByTag(tag, dm) of wells and curve groups: a list of the owner's curves of that
// semantic; nothing for an unknown tag.
template <class Owner>
int pdmLuaPushCurvesByTag(PdmLuaCall &c, const Owner &owner)
{
    const PdmSharedSemantic semantic = pdmLuaTagArgs(c);
    if (!semantic)
        return 0;
    QList<PdmSharedCurve> curves;
    owner->findCurvesBySemantic(semantic, &curves, false);
    pdmLuaPushCurveList(c, curves);
    return 1;
}

// Where an object that joins an owner came from, when another owner still lists it: leave takes
// it out of that list, back puts it back at its position, neither touching the registry. Both
// empty for an object no other owner holds.
struct PdmLuaMove
{
    std::function<void()> leave;
    std::function<void()> back;
    // What moves.
    PdmSharedBaseObject object;
};

// The data manager when the object is loaded and out of its registry (taken out earlier in the
// run): joining an owner brings it back, and the step's undo takes it out again. Null for a
// registered object, which stays registered whatever the step does, and for an owner (ownerId)
// out of the registry: what joins it stays out with it.
inline PdmDataManager *pdmLuaOutOfRegistry(PdmDataManager *dm, const PdmSharedBaseObject &object,
                                           PdmId ownerId = PdmId())
{
    if (!ownerId.isNull() && dm && !dm->isRegistered(ownerId))
        return nullptr;
    return dm && object && object->id().value() != PdmWorkingCopyId && !dm->isRegistered(object->id()) ? dm
                                                                                                     : nullptr;
}

// An object joins an owner (join(), false when it could not). A move leaves the other owner and
// its step, recorded even into an owner the script made, takes it back there with leave()
// (leaving the new owner without the data manager: the object stays registered). Otherwise
// undo and redo are the plain addition's step, recorded unless the script made both owner and
// object: an object of the project that joins an owner the script made (after leaving its old
// owner in a step of its own) must leave it again on undo, or the owner's undo would take it
// out of the registry with it.
template <class Join, class Leave>
bool pdmLuaJoinOwner(PdmLuaCall &c, PdmId ownerId, PdmId objectId, const PdmLuaMove &move, const Join &join,
                     const Leave &leave, const std::function<void()> &undo, const std::function<void()> &redo)
{
    // A registered object that moves is registered again by the step's undo: the undo of a later
    // step may have taken its new owner out of the registry with what that owner held then.
    PdmDataManager *home = move.leave ? c.dataManager() : nullptr;
    const bool registered = home && move.object && home->isRegistered(move.object->id());
    PdmDataManager *dm = c.dataManager();
    const bool wasOut = dm && !dm->isRegistered(objectId);
    if (!join())
        return false;
    if (!move.leave) {
        PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, ownerId);
        if (!recorder)
            recorder = pdmLuaRecorderFor(c, objectId);
        // One the join brought back into the registry (a recorded step had taken it out) comes
        // back on redo too, even between objects the script made.
        if (!recorder && wasOut && dm->isRegistered(objectId)) {
            recorder = c.recorder();
            if (recorder)
                recorder->noteRecordedJoin(objectId);
        }
        if (recorder)
            recorder->add(undo, redo);
        return true;
    }
    move.leave();
    PdmLuaRecorder *recorder = c.recorder();
    if (!recorder)
        return true;
    recorder->noteMoved(move.object);
    recorder->add(
        [move, leave, home, registered]() {
            leave();
            move.back();
            if (registered)
                pdmLuaReturnToRegistry(move.object, home);
        },
        // The plain addition's redo: it puts the object where it joined, before what the
        // script made and added to the owner afterwards.
        [move, redo]() {
            redo();
            move.leave();
        });
    return true;
}

// An object that leaves its well for an owner that does not hold its attribute group (the group
// stays with the old well) loses the reference; the step gives it back.
template <class Model>
void pdmLuaDropAttributeGroup(PdmLuaCall &c, const QSharedPointer<Model> &object)
{
    const PdmAttributeGroupHandle old = object ? object->attributeGroup() : PdmAttributeGroupHandle();
    if (old.id().isNull())
        return;
    object->setAttributeGroup(PdmAttributeGroupHandle());
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, object->id()))
        recorder->add([object, old]() { object->setAttributeGroup(old); },
                      [object]() { object->setAttributeGroup(PdmAttributeGroupHandle()); });
}

// Loads the well's curve groups and zones through its own handles (the lists read without
// detaching them). Done before one of its attribute groups leaves it: a zone or group read
// afterwards would come without that group, and an undo could not give it back.
template <class Well>
void pdmLuaLoadGroupUsers(const Well &well)
{
    const auto groups = well->curveGroups();
    const auto zones = well->zones();
    for (const auto &handle : groups)
        handle.data();
    for (const auto &handle : zones)
        handle.data();
}

// The curve groups and zones of the well that use the attribute group (one that leaves the
// well) lose it; their steps give it back.
template <class Well>
void pdmLuaDropAttributeGroupUsers(PdmLuaCall &c, const Well &well, PdmId groupId)
{
    const auto dropFrom = [&c, groupId](const auto &handles) {
        for (const auto &handle : handles) {
            const auto object = handle.data();
            if (object && object->attributeGroup().id() == groupId)
                pdmLuaDropAttributeGroup(c, object);
        }
    };
    dropFrom(well->curveGroups());
    dropFrom(well->zones());
}

// What an undo needs of an object a script removes: a save in between deletes its rows, so
// everything below it is read before it goes (a well's groups and zones, a group's curves).
inline bool pdmLuaLoadSubtree(const PdmSharedWell &well, QString *error)
{
    return pdmuLoadSubtree(well, error);
}
inline bool pdmLuaLoadSubtree(const PdmSharedCurveGroup &group, QString *error)
{
    return pdmuLoadSubtree(group, error);
}
inline bool pdmLuaLoadSubtree(const PdmSharedAttributeGroup &group, QString *error)
{
    return pdmuLoadSubtree(group, error);
}
inline bool pdmLuaLoadSubtree(const PdmSharedZone &zone, QString *error)
{
    return pdmuLoadSubtree(zone, error);
}
template <class T>
bool pdmLuaLoadSubtree(const QSharedPointer<T> &, QString *)
{
    return true;
}

// The removal of a listed object from its owner (removeWell, removeCurveGroup, removeZone...):
// the object leaves the list (and, with a data manager, the registry); with the run's recorder
// (runRecorder, or null) the step puts it back at its position.
template <class Owner, class Model>
int pdmLuaRemoveListed(PdmLuaCall &c, const QSharedPointer<Owner> &owner, const PdmHandle<Model> &handle,
                       PdmDataManager *dm, PdmLuaRecorder *runRecorder,
                       QList<PdmHandle<Model>> (Owner::*list)() const,
                       bool (Owner::*remove)(const PdmHandle<Model> &, PdmDataManager *),
                       void (*restore)(const QSharedPointer<Owner> &, const QSharedPointer<Model> &, int,
                                       PdmDataManager *))
{
    const int position = int(pdmHandleIndex(((*owner).*list)(), handle.id()));
    PdmLuaRecorder *recorder = position >= 0 ? runRecorder : nullptr;
    const QSharedPointer<Model> object = recorder ? handle.data() : QSharedPointer<Model>();
    QString error;
    if (recorder && (!object || (dm && !pdmLuaLoadSubtree(object, &error))))
        return c.fail(QObject::tr("Erro carregando dados do objeto %1\n%2.")
                          .arg(pdmLuaIdText(handle.id()), object ? error : handle.loadError()));
    if (!((*owner).*remove)(handle, dm) || !recorder)
        return 0;
    recorder->add([owner, object, position, dm, restore]() { restore(owner, object, position, dm); },
                  [owner, object, dm, remove]() { ((*owner).*remove)(PdmHandle<Model>(object), dm); });
    return 0;
}

// The global creators of the handle classes: createWell(name, dm) and its siblings. Under the
// temporary level the object is made outside the registry with the working-copy identity.
template <class LuaClass, class Model>
int pdmLuaCreateHandleObject(lua_State *L)
{
    return pdmLuaProtect(L, 1, [](PdmLuaCall &c) -> int {
        CALL_STACK_SCOPE("pdmLuaCreateHandleObject");
        QString name;
        PdmDataManager *dm = nullptr;
        if (!c.checkString(1, &name) || !c.checkDataManager(2, &dm))
            return 0;
        QSharedPointer<Model> object;
        if (c.rights() == PDML_WRITE_TEMP)
            object = QSharedPointer<Model>(new Model(name, PdmId(PdmWorkingCopyId)));
        else
            object = dm->createShared(new Model(name));
        c.markCreatedObject(object->id());
        c.recordCreation(object);
        c.pushProxy(new LuaClass(PdmHandle<Model>(object)));
        return 1;
    });
}

// The project of the script's global "project"; null when the script replaced it.
inline PdmSharedProject pdmLuaScriptProject(PdmLuaCall &c)
{
    pdmLuaRawGlobal(c.L, "project");
    auto *luaProject = dynamic_cast<PdmLuaProject *>(luaToProxyObject(c.L, -1));
    lua_pop(c.L, 1);
    return luaProject ? luaProject->object().objectCast<PdmProject>() : PdmSharedProject();
}

// Whether the project already holds the attribute group as its own group, as a well's global
// group or, with lists, in a well's list: joining another owner would put it twice in the
// hierarchy. The wells are looked up in the registry: one the script never reached holds
// nothing the script has.
inline bool pdmLuaAttributeGroupHeld(PdmLuaCall &c, PdmId groupId, bool lists)
{
    const PdmSharedProject project = pdmLuaScriptProject(c);
    PdmDataManager *dm = c.dataManager();
    if (!project || !dm || groupId.isNull())
        return false;
    if (project->attributeGroup().id() == groupId)
        return true;
    const QList<PdmWellHandle> wells = project->wells();
    for (const PdmWellHandle &handle : wells) {
        const PdmSharedWell well = dm->object(handle.id()).objectCast<PdmWell>();
        if (well && (well->globalAttributeGroup().id() == groupId
                     || (lists && pdmHandleIndex(well->attributeGroups(), groupId) >= 0)))
            return true;
    }
    return false;
}

// The refusal of an attribute group that another owner holds; 0 for the method to return.
inline int pdmLuaFailHeldAttributeGroup(PdmLuaCall &c, const PdmAttributeGroupHandle &group)
{
    const PdmSharedAttributeGroup object = group.data();
    return c.fail(QObject::tr("O grupo de atributos %1 já pertence a outro objeto do projeto.")
                      .arg(object ? object->name() : pdmLuaIdText(group.id())));
}

// setAttributeGroup(group or nil) of the project, curve groups and zones, and the well's global
// group: get() and set(handle) reach the owner's handle. An owner that owns its group (the
// project, a well's global group) passes owns: the group it replaces leaves the registry with
// its attributes, as a removed one does, and its step gives it back.
template <class Get, class Set>
int pdmLuaSetAttributeGroupOf(PdmLuaCall &c, PdmId ownerId, const QString &message, Get get, Set set,
                              bool owns = false)
{
    PdmLuaAttributeGroup *group = dynamic_cast<PdmLuaAttributeGroup *>(luaToProxyObject(c.L, 2));
    if (!group && !(c.top() >= 2 && lua_isnil(c.L, 2)))
        return c.fail(message);
    if (!c.checkWriteAccess(ownerId))
        return 0;
    if (group && !c.checkSameObjectKind(ownerId, group->id()))
        return 0;
    const PdmAttributeGroupHandle next = group ? group->handle() : PdmAttributeGroupHandle();
    const PdmAttributeGroupHandle old = get();
    if (old.id() == next.id())
        return 0;
    PdmDataManager *dm = owns ? c.dataManager() : nullptr;
    if (dm && group && pdmLuaAttributeGroupHeld(c, next.id(), true))
        return pdmLuaFailHeldAttributeGroup(c, next);
    // A group the run took out of its well comes back into the registry with its new owner.
    const PdmSharedAttributeGroup incoming = dm && group ? next.data() : PdmSharedAttributeGroup();
    PdmDataManager *outside = pdmLuaOutOfRegistry(dm, incoming, ownerId);
    const PdmSharedAttributeGroup replaced = dm ? old.data() : PdmSharedAttributeGroup();
    set(next);
    pdmLuaReturnToRegistry(incoming, outside);
    if (replaced) {
        dm->removeObject(replaced);
        // Its attributes may move out of it later in the run.
        if (PdmLuaRecorder *recorder = c.recorder())
            recorder->noteRemovedOwner(replaced);
    }
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, ownerId))
        recorder->add(
            [set, old, replaced, dm, incoming, outside]() {
                if (outside)
                    outside->removeObject(incoming);
                pdmLuaReturnToRegistry(replaced, dm);
                // A group back as new is held without the file's bridge.
                set(replaced ? PdmAttributeGroupHandle(replaced) : old);
            },
            [set, next, replaced, dm, incoming, outside]() {
                set(next);
                pdmLuaReturnToRegistry(incoming, outside);
                if (replaced)
                    dm->removeObject(replaced);
            });
    return 0;
}

// setAttributeGroup of a curve group or zone of well: the group given at argument 2 must be one
// of the well's (the file and the validation find it there); false when the call has failed.
inline bool pdmLuaAttributeGroupInWell(PdmLuaCall &c, const PdmSharedWell &well)
{
    auto *group = dynamic_cast<PdmLuaAttributeGroup *>(luaToProxyObject(c.L, 2));
    if (!group || !well || pdmHandleIndex(well->attributeGroups(), group->id()) >= 0)
        return true;
    const PdmSharedAttributeGroup object = group->handle().data();
    c.fail(QObject::tr("O grupo de atributos %1 não pertence ao poço %2.")
               .arg(object ? object->name() : pdmLuaIdText(group->id()), well->name()));
    return false;
}

// A plain property: set(next) after reading old; the step sets either back.
template <class T, class Set>
void pdmLuaRecordProperty(PdmLuaCall &c, PdmId ownerId, const T &old, const T &next, Set set)
{
    if (old == next)
        return;
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, ownerId))
        recorder->add([set, old]() { set(old); }, [set, next]() { set(next); });
}

// A text property set from argument 2 (setName, setDescription and the like).
template <class Get, class Set>
int pdmLuaSetText(PdmLuaCall &c, PdmId ownerId, Get get, Set set)
{
    if (!c.checkWriteAccess(ownerId))
        return 0;
    QString next;
    if (!c.checkString(2, &next))
        return 0;
    const QString old = get();
    if (old == next)
        return 0;
    set(next);
    pdmLuaRecordProperty(c, ownerId, old, next, set);
    return 0;
}

// Whether another object of the list (not the one with that id) has the name: a rename to it
// would leave a model the file refuses (names are unique among siblings).
template <class Model>
bool pdmLuaNameTaken(const QList<PdmHandle<Model>> &list, PdmId id, const QString &name)
{
    for (const PdmHandle<Model> &handle : list) {
        if (handle.id() == id)
            continue;
        const QSharedPointer<Model> sibling = handle.data();
        if (sibling && sibling->name() == name)
            return true;
    }
    return false;
}

// setName of wells, curve groups and zones: refused (message, with the old and the new name)
// when a sibling of siblings() has the new name.
template <class Get, class Set, class Siblings>
int pdmLuaSetUniqueName(PdmLuaCall &c, PdmId ownerId, Get get, Set set, const Siblings &siblings, const char *message)
{
    QString next;
    if (c.checkWriteAccess(ownerId) && c.checkString(2, &next) && next != get()
        && pdmLuaNameTaken(siblings(), ownerId, next))
        return c.fail(QObject::tr(message).arg(get(), next));
    if (c.failed())
        return 0;
    return pdmLuaSetText(c, ownerId, get, set);
}

#endif
