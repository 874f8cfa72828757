#include "pdmLuaRecorder.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmVector.h"
#include "pdmuDeleteCommands.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {
const char pdmLuaRecorderKey = 0;
}

PdmLuaRecorder::PdmLuaRecorder()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::PdmLuaRecorder");
}

PdmLuaRecorder::~PdmLuaRecorder()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::~PdmLuaRecorder");
}

PdmLuaRecorder *PdmLuaRecorder::of(lua_State *L)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::of");
    lua_pushlightuserdata(L, const_cast<char *>(&pdmLuaRecorderKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    PdmLuaRecorder *recorder = static_cast<PdmLuaRecorder *>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return recorder;
}

quint64 PdmLuaRecorder::s_attachStamp = 0;

void PdmLuaRecorder::attach(lua_State *L, PdmLuaRecorder *recorder)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::attach");
    ++s_attachStamp;
    lua_pushlightuserdata(L, const_cast<char *>(&pdmLuaRecorderKey));
    if (recorder)
        lua_pushlightuserdata(L, recorder);
    else
        lua_pushnil(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void PdmLuaRecorder::add(Action undo, Action redo, qint64 bytes)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::add");
    beforeChange();
    m_steps.push_back(Step{std::move(undo), std::move(redo)});
    m_bytes += bytes;
    ++m_changes;
}

void PdmLuaRecorder::addBookkeeping(Action undo, Action redo)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::addBookkeeping");
    beforeChange();
    m_steps.push_back(Step{std::move(undo), std::move(redo)});
    m_bytes += 64;
}

void PdmLuaRecorder::addCreation(const QSharedPointer<PdmBaseObject> &object, PdmDataManager *dm)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::addCreation");
    auto kept = std::make_shared<bool>(true);
    m_creations.push_back(Creation{object, kept});
    addBookkeeping(
        [object, dm]() {
            if (dm->isRegistered(object->id()))
                dm->removeObject(object);
        },
        [object, dm, kept]() {
            if (*kept && !dm->isRegistered(object->id()))
                dm->resurrectObject(object, false);
        });
}

void PdmLuaRecorder::noteMoved(const QSharedPointer<PdmBaseObject> &object)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::noteMoved");
    if (object)
        m_moved.push_back(object);
}

bool PdmLuaRecorder::wasMoved(PdmId id) const
{
    CALL_STACK_SCOPE("PdmLuaRecorder::wasMoved");
    return std::any_of(m_moved.cbegin(), m_moved.cend(),
                       [id](const PdmSharedBaseObject &object) { return object->id() == id; });
}

void PdmLuaRecorder::noteRecordedJoin(PdmId id)
{
    m_recordedJoins.insert(id);
}

bool PdmLuaRecorder::joinRecorded(PdmId id) const
{
    return m_recordedJoins.contains(id);
}

void PdmLuaRecorder::noteRowsRecorded(const void *object)
{
    m_rowsRecorded.insert(object);
}

bool PdmLuaRecorder::rowsRecorded(const void *object) const
{
    return m_rowsRecorded.contains(object);
}

bool PdmLuaRecorder::hasCreations() const
{
    CALL_STACK_SCOPE("PdmLuaRecorder::hasCreations");
    return !m_creations.empty();
}

namespace {

template <class H>
QList<PdmId> pdmLuaHandleIds(const QList<H> &handles)
{
    QList<PdmId> ids;
    ids.reserve(handles.size());
    for (const H &handle : handles)
        ids.append(handle.id());
    return ids;
}

// Puts the list back in order when it holds the same objects in another order.
template <class H, class Remove, class Add>
void pdmLuaReorder(const QList<H> &now, const QList<PdmId> &order, const Remove &remove, const Add &add)
{
    const QList<PdmId> ids = pdmLuaHandleIds(now);
    if (ids == order)
        return;
    QList<PdmId> sortedNow = ids;
    QList<PdmId> sortedOrder = order;
    std::sort(sortedNow.begin(), sortedNow.end());
    std::sort(sortedOrder.begin(), sortedOrder.end());
    if (sortedNow != sortedOrder)
        return;
    QHash<PdmId, H> byId;
    for (const H &handle : now)
        byId.insert(handle.id(), handle);
    for (const H &handle : now)
        remove(handle);
    for (PdmId id : order)
        add(byId.value(id));
}

} // namespace

void PdmLuaRecorder::dropUnattachedCreations(PdmDataManager *dm, const QSet<PdmId> &unreachable)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::dropUnattachedCreations");
    // Objects of the model the run moved into an object it made leave the registry with it:
    // the steps that moved them give them back to their old owners, and this one their
    // registration (before those steps on undo, after them on redo).
    QList<PdmSharedBaseObject> carried;
    for (const PdmSharedBaseObject &object : m_moved) {
        // Or already out: moved into a made owner that left the registry during the run.
        const bool out = unreachable.contains(object->id()) || !dm->isRegistered(object->id());
        if (out && !carried.contains(object))
            carried.append(object);
    }
    // Read whole before they go: a save in between deletes their rows.
    for (const PdmSharedBaseObject &object : std::as_const(carried)) {
        if (const PdmSharedCurveGroup group = pdmCast<PdmCurveGroup>(object))
            pdmuLoadSubtree(group);
        else if (const PdmSharedCurve curve = pdmCast<PdmCurve>(object))
            pdmuLoadSubtree(curve);
        else if (const PdmSharedWell well = pdmCast<PdmWell>(object))
            pdmuLoadSubtree(well);
    }
    for (const Creation &creation : m_creations) {
        const PdmId id = creation.object->id();
        if (unreachable.contains(id) && dm->isRegistered(id))
            dm->removeObject(creation.object);
        if (!dm->isRegistered(id))
            *creation.kept = false;
    }
    // The order of a made well's lists at the end of the run comes back after every redo: the
    // steps replay what involved the model, so what the script made and moved within the well
    // would come back in another order.
    for (const Creation &creation : m_creations) {
        const PdmSharedWell well = pdmCast<PdmWell>(creation.object);
        if (!well || !*creation.kept)
            continue;
        const QList<PdmId> attributeGroups = pdmLuaHandleIds(well->attributeGroups());
        const QList<PdmId> curveGroups = pdmLuaHandleIds(well->curveGroups());
        const QList<PdmId> zones = pdmLuaHandleIds(well->zones());
        m_finalStates.push_back([well, attributeGroups, curveGroups, zones]() {
            pdmLuaReorder(well->attributeGroups(), attributeGroups,
                          [&](const PdmAttributeGroupHandle &h) { well->removeAttributeGroup(h); },
                          [&](const PdmAttributeGroupHandle &h) { well->addAttributeGroup(h); });
            pdmLuaReorder(well->curveGroups(), curveGroups,
                          [&](const PdmCurveGroupHandle &h) { well->removeCurveGroup(h); },
                          [&](const PdmCurveGroupHandle &h) { well->addCurveGroup(h, well); });
            pdmLuaReorder(well->zones(), zones, [&](const PdmZoneHandle &h) { well->removeZone(h); },
                          [&](const PdmZoneHandle &h) { well->addZone(h, well); });
        });
    }
    // Those in an owner that had already left the registry (a well the run removed) go now,
    // with what the read above registered below them (a lazy curve's attribute groups, a group's
    // curves): an object out of the registry still had them to read.
    for (const PdmSharedBaseObject &object : std::as_const(carried))
        dm->removeObject(object);
    if (carried.isEmpty())
        return;
    // Their registration comes back on undo once every step has put them back where they were:
    // a group then registers what it held before the run, not what it held at its end. The
    // script's own objects stay out.
    QList<PdmSharedBaseObject> stored;
    for (const PdmSharedBaseObject &object : std::as_const(carried)) {
        if (std::none_of(m_creations.cbegin(), m_creations.cend(),
                         [&](const Creation &creation) { return creation.object == object; }))
            stored.append(object);
    }
    m_lastUndos.push_back([stored, dm]() {
        for (const PdmSharedBaseObject &object : stored) {
            if (!dm->isRegistered(object->id()))
                dm->resurrectObject(object, false);
        }
    });
    addBookkeeping(
        nullptr,
        [carried, dm]() {
            for (const PdmSharedBaseObject &object : carried)
                dm->removeObject(object);
        });
}

void PdmLuaRecorder::noteDetached(const QSharedPointer<PdmBaseObject> &object, Action load)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::noteDetached");
    for (const Detached &detached : m_detached) {
        if (detached.object == object)
            return;
    }
    m_detached.push_back(Detached{object, std::move(load)});
}

void PdmLuaRecorder::noteRemovedOwner(const QSharedPointer<PdmBaseObject> &owner)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::noteRemovedOwner");
    if (owner && std::find(m_removedOwners.begin(), m_removedOwners.end(), owner) == m_removedOwners.end())
        m_removedOwners.push_back(owner);
}

void PdmLuaRecorder::dropUnreachableDetached(PdmDataManager *dm, const QSet<PdmId> &unreachable)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::dropUnreachableDetached");
    for (const Detached &detached : m_detached) {
        const QSharedPointer<PdmBaseObject> object = detached.object;
        if (!unreachable.contains(object->id()) || !dm->isRegistered(object->id()))
            continue;
        // An undo after a save puts back what the save deleted.
        if (detached.load)
            detached.load();
        dm->removeObject(object);
        add(
            [object, dm]() {
                if (!dm->isRegistered(object->id()))
                    dm->resurrectObject(object, false);
            },
            [object, dm]() {
                if (dm->isRegistered(object->id()))
                    dm->removeObject(object);
            });
    }
}

template <class V>
void PdmLuaRecorder::openSegment(V *vector, const QSharedPointer<PdmBaseObject> &owner, bool bookkeeping)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::openSegment");
    if (!vector || m_openSegments.contains(vector) || m_keptFinal.contains(vector))
        return;
    struct Segment
    {
        QSharedPointer<PdmBaseObject> owner;
        V *vector;
        std::unique_ptr<V> before;
        std::unique_ptr<V> after;
    };
    auto segment = std::make_shared<Segment>();
    segment->owner = owner;
    segment->vector = vector;
    const auto close = [segment]() { segment->after.reset(new V(*segment->vector)); };
    const auto restore = [segment]() {
        if (segment->after)
            *segment->vector = *segment->after;
    };
    m_lastOpened = vector;
    if (bookkeeping) {
        // Nothing to take back: the object leaves the model with the steps that put it there.
        m_keptFinal.insert(vector, close);
        m_finalStates.push_back(restore);
        m_bytes += 64;
        return;
    }
    segment->before.reset(new V(*vector));
    m_steps.push_back(Step{[segment]() { *segment->vector = *segment->before; }, restore});
    m_bytes += qint64(vector->size()) * qint64(sizeof(typename std::decay<decltype(vector->data().constFirst())>::type)) + vector->size() / 8 + 64;
    ++m_changes;
    m_openSegments.insert(vector, close);
}

bool PdmLuaRecorder::isOpenSegment(const void *vector) const
{
    // Once per value written to a vector other than the last one opened: no call-stack scope.
    return m_openSegments.contains(vector) || m_keptFinal.contains(vector);
}

void PdmLuaRecorder::noteVectorWrite(PdmNumericVector *vector, const QSharedPointer<PdmBaseObject> &owner, bool bookkeeping)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::noteVectorWrite");
    openSegment(vector, owner, bookkeeping);
}

void PdmLuaRecorder::noteVectorWrite(PdmVector<QString> *vector, const QSharedPointer<PdmBaseObject> &owner, bool bookkeeping)
{
    CALL_STACK_SCOPE("PdmLuaRecorder::noteVectorWrite");
    openSegment(vector, owner, bookkeeping);
}

void PdmLuaRecorder::beforeChange()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::beforeChange");
    if (m_openSegments.isEmpty())
        return;
    const QHash<const void *, Action> open = m_openSegments;
    m_openSegments.clear();
    m_lastOpened = nullptr;
    for (const Action &close : open)
        close();
}

void PdmLuaRecorder::finish()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::finish");
    beforeChange();
    if (m_runEnded)
        return;
    m_runEnded = true;
    const QHash<const void *, Action> kept = m_keptFinal;
    m_keptFinal.clear();
    m_lastOpened = nullptr;
    for (const Action &close : kept)
        close();
}

bool PdmLuaRecorder::isEmpty() const
{
    CALL_STACK_SCOPE("PdmLuaRecorder::isEmpty");
    return m_changes == 0;
}

int PdmLuaRecorder::count() const
{
    CALL_STACK_SCOPE("PdmLuaRecorder::count");
    return int(m_steps.size());
}

qint64 PdmLuaRecorder::bytes() const
{
    CALL_STACK_SCOPE("PdmLuaRecorder::bytes");
    return m_bytes;
}

void PdmLuaRecorder::undo()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::undo");
    finish();
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        if (it->undo)
            it->undo();
    }
    for (const Action &last : m_lastUndos)
        last();
}

void PdmLuaRecorder::redo()
{
    CALL_STACK_SCOPE("PdmLuaRecorder::redo");
    finish();
    for (Step &step : m_steps) {
        if (step.redo)
            step.redo();
    }
    for (const Action &restore : m_finalStates)
        restore();
}
