/*
 * Removes sections, curves, curve groups and wells so that an undo can bring them back. Before
 * each removal the object's stored content is loaded into memory, walking down from a well to its
 * curve groups and from these to their index and curves. The shared template then takes the object
 * from its owner and remembers whether that worked. Undo has the data manager resurrect the object
 * before the owner gets it back. Kinds that need more than this extend the take and put-back
 * steps: curves can be refused, curve groups and wells return to their old position, and wells
 * also regain their section vertices.
 */
#include "pdmuDeleteCommands.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>

#include <algorithm>

namespace {

// Keeps the first failure; later ones are only counted out.
void pdmuDeleteCommandsKeep(bool ok, const QString &message, bool *allOk, QString *error)
{
    if (ok)
        return;
    // allOk also marks that no failure came before, so it is tested here before it is cleared
    // below. The caller may pass a null error.
    if (*allOk && error)
        *error = message;
    *allOk = false;
}

// The object's origin and named attribute groups, through its own handles.
bool pdmuDeleteCommandsLoadNamedGroups(PdmObject *object, QString *error)
{
    CALL_STACK_SCOPE("pdmuDeleteCommandsLoadNamedGroups");
    bool ok = true;
    // The whole chain, each through the handle that names it; a damaged chain that loops ends.
    QSet<PdmId> origins;
    // Stops at a null id, at an id seen before or at an origin that did not load. A chain A, B, A
    // loads A and B and ends when A comes up again.
    for (const PdmHandle<PdmOrigin> *handle = &object->origin(); !handle->id().isNull() && !origins.contains(handle->id());) {
        origins.insert(handle->id());
        QString message;
        PdmSharedOrigin origin;
        // The message is passed by reference, so the helper reads it after the load in the first
        // argument has filled it. The same pattern recurs in the functions below.
        pdmuDeleteCommandsKeep(PdmDbLoadHandle(*handle, origin, &message), message, &ok, error);
        if (!origin)
            break;
        // Points into the origin just loaded, so the next load fills that origin's own father
        // handle and not a copy.
        handle = &origin->father();
    }
    const QStringList names = object->objectAttributeGroupNames();
    for (const QString &name : names) {
        QString message;
        // No group and no message means there was nothing to load under that name, which does not
        // count as a failure.
        const bool loaded = object->objectAttributeGroup(name, &message) || message.isEmpty();
        pdmuDeleteCommandsKeep(loaded, message, &ok, error);
    }
    return ok;
}

// Both out and error may be null. On failure out still receives whatever was loaded, possibly
// nothing, so callers test the pointer as well as the result. On success error is left as it was.
template <class T>
bool pdmuDeleteCommandsLoadHandle(const PdmHandle<T> &handle, QSharedPointer<T> *out,
                                  QString *error)
{
    QSharedPointer<T> loaded;
    QString message;
    const bool ok = PdmDbLoadHandle(handle, loaded, &message);
    if (!ok && error)
        *error = message;
    if (out)
        *out = loaded;
    return ok;
}

bool pdmuDeleteCommandsLoadIndex(const PdmSharedIndex &index, QString *error)
{
    CALL_STACK_SCOPE("pdmuDeleteCommandsLoadIndex");
    bool ok = pdmuDeleteCommandsLoadNamedGroups(index.data(), error);
    // Loading values that are in memory already would reset the index's vector selection.
    bool stored = false;
    // An interval index has two vectors, and one of them missing is enough to load. An index of
    // neither kind has no values loaded here.
    if (const auto numeric = pdmCast<PdmNumericIndex>(index))
        stored = !numeric->dataHandle().isLoaded();
    else if (const auto interval = pdmCast<PdmIntervalIndex>(index))
        stored = !interval->topsHandle().isLoaded() || !interval->basesHandle().isLoaded();
    if (stored) {
        QString message;
        pdmuDeleteCommandsKeep(index->loadData(&message), message, &ok, error);
    }
    return ok;
}

} // namespace

// In all the overloads a null object has nothing to load and counts as success, with error
// untouched.
bool pdmuLoadSubtree(const PdmSharedIndex &index, QString *error)
{
    CALL_STACK_SCOPE("pdmuLoadSubtree");
    return !index || pdmuDeleteCommandsLoadIndex(index, error);
}

bool pdmuLoadSubtree(const PdmSharedAttribute &attribute, QString *error)
{
    CALL_STACK_SCOPE("pdmuLoadSubtree");
    return !attribute || pdmuDeleteCommandsLoadNamedGroups(attribute.data(), error);
}

bool pdmuLoadSubtree(const PdmSharedAttributeGroup &group, QString *error)
{
    CALL_STACK_SCOPE("pdmuLoadSubtree");
    if (!group)
        return true;
    bool ok = pdmuDeleteCommandsLoadNamedGroups(group.data(), error);
    const PdmAttributeGroup::AttributeMap attributes = group->attributes();
    // A failed attribute does not end the loop: the others are still loaded, so that as much as
    // possible is in memory, and the result turns false.
    for (const PdmSharedAttribute &attribute : attributes) {
        QString message;
        pdmuDeleteCommandsKeep(pdmuLoadSubtree(attribute, &message), message, &ok, error);
    }
    return ok;
}

bool pdmuLoadSubtree(const PdmSharedZone &zone, QString *error)
{
    CALL_STACK_SCOPE("pdmuLoadSubtree");
    return !zone || pdmuDeleteCommandsLoadNamedGroups(zone.data(), error);
}

bool pdmuLoadSubtree(const PdmSharedCurve &curve, QString *error)
{
    CALL_STACK_SCOPE("pdmuLoadSubtree");
    if (!curve)
        return true;
    // The origin and attribute groups are loaded for scripted curves too; only the values depend
    // on the type.
    bool ok = pdmuDeleteCommandsLoadNamedGroups(curve.data(), error);
    // A scripted curve stores no values; running its script could only fail here.
    if (curve->type() != PdmCurve::ScriptedNumericCurveType && !curve->isDataLoaded()) {
        QString message;
        pdmuDeleteCommandsKeep(curve->loadData(&message), message, &ok, error);
    }
    return ok;
}

bool pdmuLoadSubtree(const PdmSharedCurveGroup &group, QString *error)
{
    CALL_STACK_SCOPE("pdmuLoadSubtree");
    if (!group)
        return true;
    bool ok = pdmuDeleteCommandsLoadNamedGroups(group.data(), error);
    // One message serves all the steps. It is read only after a step that failed, so text left by
    // an earlier step is not taken for a new failure.
    QString message;
    // The group's own handle, so that the group keeps what it loads.
    PdmSharedAttributeGroup attributes;
    pdmuDeleteCommandsKeep(pdmuDeleteCommandsLoadHandle(group->attributeGroup(), &attributes,
                                                        &message),
                           message, &ok, error);
    // A group without attributes, or whose attributes failed to load, skips this step and goes on
    // with its index and curves.
    if (attributes)
        pdmuDeleteCommandsKeep(pdmuLoadSubtree(attributes, &message), message, &ok, error);
    if (const PdmSharedIndex index = group->index())
        pdmuDeleteCommandsKeep(pdmuDeleteCommandsLoadIndex(index, &message), message, &ok, error);
    const PdmCurveGroup::CurveMap curves = group->curves();
    for (const PdmSharedCurve &curve : curves)
        pdmuDeleteCommandsKeep(pdmuLoadSubtree(curve, &message), message, &ok, error);
    return ok;
}

bool pdmuLoadSubtree(const PdmSharedWell &well, QString *error)
{
    CALL_STACK_SCOPE("pdmuLoadSubtree");
    if (!well)
        return true;
    bool ok = pdmuDeleteCommandsLoadNamedGroups(well.data(), error);
    QString message;
    // The well's own handles, never copies (the list shares the well's elements): what a copy
    // loads dies with it before the removal could take it, and an undo after a save would then
    // find the group's rows gone.
    QList<const PdmAttributeGroupHandle *> handles{&well->globalAttributeGroup()};
    const QList<PdmAttributeGroupHandle> attributeGroups = well->attributeGroups();
    for (const PdmAttributeGroupHandle &handle : attributeGroups)
        handles << &handle;
    // Each group is loaded through its handle first and its own content after, since the second
    // step needs the object the first one yields.
    for (const PdmAttributeGroupHandle *handle : std::as_const(handles)) {
        PdmSharedAttributeGroup group;
        pdmuDeleteCommandsKeep(pdmuDeleteCommandsLoadHandle(*handle, &group, &message), message,
                               &ok, error);
        if (group)
            pdmuDeleteCommandsKeep(pdmuLoadSubtree(group, &message), message, &ok, error);
    }
    // The list is const for the same reason as the one above: looping over a shared non-const
    // QList detaches it, and the loads would go into copies of the handles.
    const QList<PdmZoneHandle> zones = well->zones();
    for (const PdmZoneHandle &handle : zones) {
        PdmSharedZone zone;
        pdmuDeleteCommandsKeep(pdmuDeleteCommandsLoadHandle(handle, &zone, &message), message,
                               &ok, error);
        if (zone)
            pdmuDeleteCommandsKeep(pdmuLoadSubtree(zone, &message), message, &ok, error);
    }
    const QList<PdmCurveGroupHandle> groups = well->curveGroups();
    for (const PdmCurveGroupHandle &handle : groups) {
        // Through the well, so that its own handle holds the group.
        const PdmSharedCurveGroup group = well->curveGroup(handle.id(), &message);
        if (!group) {
            // A handle with a null id names no group and is passed over; any other that yields
            // none is a failure. Either way the remaining groups are still loaded.
            pdmuDeleteCommandsKeep(handle.id().isNull(), message, &ok, error);
            continue;
        }
        pdmuDeleteCommandsKeep(pdmuLoadSubtree(group, &message), message, &ok, error);
    }
    return ok;
}

// Loads only the section's origin and attribute groups. The wells its vertices point to are not
// loaded from here.
bool pdmuLoadSubtree(const PdmSharedSection &section, QString *error)
{
    CALL_STACK_SCOPE("pdmuLoadSubtree");
    if (!section)
        return true;
    return pdmuDeleteCommandsLoadNamedGroups(section.data(), error);
}

// ---- PdmuDelCommand

PdmuDelCommand::PdmuDelCommand(const QString &text, PdmDataManager *dataManager,
                               PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmuDelCommand::PdmuDelCommand");
}

PdmuDelCommand::~PdmuDelCommand()
{
    CALL_STACK_SCOPE("PdmuDelCommand::~PdmuDelCommand");
}

// Tells what the latest removal attempt could not load, and is empty when all was loaded. A load
// error does not stop the removal, so it can be set although the object is gone.
QString PdmuDelCommand::loadError() const
{
    CALL_STACK_SCOPE("PdmuDelCommand::loadError");
    return m_loadError;
}

// ---- PdmuDelObjectCommand

template <class Owner, class Object>
PdmuDelObjectCommand<Owner, Object>::PdmuDelObjectCommand(const QString &text,
                                                          PdmDataManager *dataManager,
                                                          const Owner &owner,
                                                          const Object &object, Take take,
                                                          Put put, PdmuUndoCommand *parent,
                                                          QObject *widget)
    : PdmuDelCommand(text, dataManager, parent, widget),
      m_owner(owner),
      m_object(object),
      m_take(take),
      m_put(put)
{
    CALL_STACK_SCOPE("PdmuDelObjectCommand::PdmuDelObjectCommand");
}

// The order matters: content has to be in memory before the object leaves its owner, or an undo
// after a save could not get it back. The result of the load is not tested, only its message kept.
template <class Owner, class Object>
void PdmuDelObjectCommand<Owner, Object>::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuDelObjectCommand::doRedo");
    // Nothing is removed at construction, so the first redo does the same work as later ones.
    Q_UNUSED(firstTime);
    if (!m_dataManager || !m_owner || !m_object || m_removed)
        return;
    m_loadError.clear();
    pdmuLoadSubtree(m_object, &m_loadError);
    m_removed = take();
}

// Does nothing unless the last redo did remove the object, so a refused removal cannot add it to
// its owner twice. Clearing the flag lets the next redo act again.
template <class Owner, class Object>
void PdmuDelObjectCommand<Owner, Object>::undo()
{
    CALL_STACK_SCOPE("PdmuDelObjectCommand::undo");
    if (!m_dataManager || !m_owner || !m_object || !m_removed)
        return;
    m_dataManager->resurrectObject(PdmSharedBaseObject(m_object), false);
    putBack();
    m_removed = false;
}

// The kinds with something to check or record do so in their own version and call this one for the
// removal itself.
template <class Owner, class Object>
bool PdmuDelObjectCommand<Owner, Object>::take()
{
    CALL_STACK_SCOPE("PdmuDelObjectCommand::take");
    return m_take(m_owner, m_object, m_dataManager);
}

template <class Owner, class Object>
void PdmuDelObjectCommand<Owner, Object>::putBack()
{
    CALL_STACK_SCOPE("PdmuDelObjectCommand::putBack");
    m_put(m_owner, m_object);
}

// The template's members are defined in this source file, so a pair of owner and object used from
// another one needs a line here, or it will not link.
template class PdmuDelObjectCommand<PdmSharedProject, PdmSharedSection>;
template class PdmuDelObjectCommand<PdmSharedCurveGroup, PdmSharedCurve>;
template class PdmuDelObjectCommand<PdmSharedWell, PdmSharedCurveGroup>;
template class PdmuDelObjectCommand<PdmSharedProject, PdmSharedWell>;

// ---- The kinds

PdmuDelSectionCommand::PdmuDelSectionCommand(PdmDataManager *dataManager,
                                             const PdmSharedProject &project,
                                             const PdmSharedSection &section,
                                             PdmuUndoCommand *parent, QObject *widget)
    : PdmuDelObjectCommand(
          QCoreApplication::translate("QObject", "Remoção de Seção"), dataManager, project,
          section,
          [](const PdmSharedProject &p, const PdmSharedSection &s, PdmDataManager *dm) {
              return p->removeSection(PdmSectionHandle(s), dm);
          },
          [](const PdmSharedProject &p, const PdmSharedSection &s) {
              p->addSection(PdmSectionHandle(s));
          },
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuDelSectionCommand::PdmuDelSectionCommand");
}

// The owner is the curve's group. A null curve, or one outside a group, leaves it null, and redo
// and undo then return at once.
PdmuDelCurveCommand::PdmuDelCurveCommand(PdmDataManager *dataManager, const PdmSharedCurve &curve,
                                         PdmuUndoCommand *parent, QObject *widget)
    : PdmuDelObjectCommand(
          QCoreApplication::translate("QObject", "Remoção de Curva"), dataManager,
          curve ? curve->group() : PdmSharedCurveGroup(), curve,
          [](const PdmSharedCurveGroup &g, const PdmSharedCurve &c, PdmDataManager *dm) {
              return g->removeCurveObject(c, dm);
          },
          [](const PdmSharedCurveGroup &g, const PdmSharedCurve &c) { g->addCurve(c, g); },
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuDelCurveCommand::PdmuDelCurveCommand");
    // Asked once, at construction, so that the caller can read the refusal before any redo.
    if (m_owner && m_object)
        m_refusal = m_owner->catalogueRefusal(m_object->name());
}

QString PdmuDelCurveCommand::refusal() const
{
    CALL_STACK_SCOPE("PdmuDelCurveCommand::refusal");
    return m_refusal;
}

// A refusal makes the take fail without touching the group. The command then counts as not
// removed, and its undo does nothing.
bool PdmuDelCurveCommand::take()
{
    CALL_STACK_SCOPE("PdmuDelCurveCommand::take");
    return m_refusal.isEmpty() && PdmuDelObjectCommand::take();
}

PdmuDelCurveGroupCommand::PdmuDelCurveGroupCommand(PdmDataManager *dataManager,
                                                   const PdmSharedCurveGroup &group,
                                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuDelObjectCommand(
          QCoreApplication::translate("QObject", "Remoção de Grupo de Curvas"), dataManager,
          group ? group->well() : PdmSharedWell(), group,
          [](const PdmSharedWell &w, const PdmSharedCurveGroup &g, PdmDataManager *dm) {
              return w->removeCurveGroup(PdmCurveGroupHandle(g), dm);
          },
          [](const PdmSharedWell &w, const PdmSharedCurveGroup &g) {
              w->addCurveGroup(PdmCurveGroupHandle(g), w);
          },
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuDelCurveGroupCommand::PdmuDelCurveGroupCommand");
}

bool PdmuDelCurveGroupCommand::take()
{
    CALL_STACK_SCOPE("PdmuDelCurveGroupCommand::take");
    // Must be read before the removal, after which the group's handle is no longer in the well's
    // list.
    m_position = int(pdmHandleIndex(m_owner->curveGroups(), m_object->id()));
    return PdmuDelObjectCommand::take();
}

// Gives the position along, so the group returns to its old place in the well's list.
void PdmuDelCurveGroupCommand::putBack()
{
    CALL_STACK_SCOPE("PdmuDelCurveGroupCommand::putBack");
    m_owner->addCurveGroup(PdmCurveGroupHandle(m_object), m_owner, m_position);
}

// No put function is passed: putBack of this class handles the well and its vertices itself and
// never calls the template's version.
PdmuDelWellCommand::PdmuDelWellCommand(PdmDataManager *dataManager,
                                       const PdmSharedProject &project, const PdmSharedWell &well,
                                       PdmuUndoCommand *parent, QObject *widget)
    : PdmuDelObjectCommand(
          QCoreApplication::translate("QObject", "Remoção de Poço"), dataManager, project, well,
          [](const PdmSharedProject &p, const PdmSharedWell &w, PdmDataManager *dm) {
              return p->removeWell(PdmWellHandle(w), dm);
          },
          nullptr, parent, widget)
{
    CALL_STACK_SCOPE("PdmuDelWellCommand::PdmuDelWellCommand");
}

// Maps a section's id to the places its vertices of this well had, one entry per vertex. A section
// with vertices W, A, W, where W is this well, gives 0 and 2.
const QMultiMap<PdmId, int> &PdmuDelWellCommand::sectionVertexPositions() const
{
    CALL_STACK_SCOPE("PdmuDelWellCommand::sectionVertexPositions");
    return m_sectionVertexPositions;
}

void PdmuDelWellCommand::recordVertexPositions()
{
    CALL_STACK_SCOPE("PdmuDelWellCommand::recordVertexPositions");
    // Recorded anew at each redo: a position left from an earlier one would put back a vertex
    // that this removal did not take.
    m_sectionVertexPositions.clear();
    const PdmId wellId = m_object->id();
    const QList<PdmSectionHandle> sections = m_owner->sections();
    for (const PdmSectionHandle &handle : sections) {
        // A handle that gives no section is passed over, so nothing is recorded for it.
        const PdmSharedSection section = handle.data();
        if (!section)
            continue;
        // By the well's identity, the rule the section follows when it drops the well's
        // vertices.
        const PdmSectionVertexList vertices = section->vertices();
        for (int i = 0; i < int(vertices.size()); ++i) {
            if (vertices.at(i).well.id() == wellId)
                m_sectionVertexPositions.insert(section->id(), i);
        }
    }
}

// Positions are recorded first, because the removal can drop the vertices and takes the well out
// of the project's list. Afterwards the record is cut down to what really left.
bool PdmuDelWellCommand::take()
{
    CALL_STACK_SCOPE("PdmuDelWellCommand::take");
    recordVertexPositions();
    m_position = -1;
    const QList<PdmWellHandle> wells = m_owner->wells();
    for (int i = 0; i < wells.size(); ++i) {
        if (wells.at(i).id() == m_object->id())
            m_position = i;
    }
    if (!PdmuDelObjectCommand::take()) {
        // The removal did not happen, so no vertex may be reported as taken.
        m_sectionVertexPositions.clear();
        return false;
    }
    // Only the vertices that left with the well come back: a section that kept them (one not
    // following the project) is forgotten.
    const QList<PdmId> ids = m_sectionVertexPositions.uniqueKeys();
    // Loops over a separate list of ids, so entries can be removed from the map on the way.
    for (PdmId id : ids) {
        const PdmSharedSection section = m_owner->sectionById(id);
        // A section that can no longer be found is treated like one that kept its vertices. One
        // remaining vertex of the well is enough to drop all positions of that section.
        bool kept = !section;
        if (section) {
            const PdmSectionVertexList vertices = section->vertices();
            for (const PdmSectionVertex &vertex : vertices)
                kept = kept || vertex.well.id() == m_object->id();
        }
        if (kept)
            m_sectionVertexPositions.remove(id);
    }
    return true;
}

// The well goes back into the project first, then its vertices into the sections.
void PdmuDelWellCommand::putBack()
{
    CALL_STACK_SCOPE("PdmuDelWellCommand::putBack");
    m_owner->addWell(PdmWellHandle(m_object), m_position);
    const PdmWellHandle handle(m_object);
    const QList<PdmId> ids = m_sectionVertexPositions.uniqueKeys();
    for (PdmId id : ids) {
        const PdmSharedSection section = m_owner->sectionById(id);
        if (!section)
            continue;
        // Ascending, so that each vertex lands where it stood in the full list.
        QList<int> positions = m_sectionVertexPositions.values(id);
        // QMultiMap lists the latest value first, hence the sort. For W, A, W, B the section holds
        // A, B: inserting at 0 and then 2 restores the order, while 2 before 0 would give W, A, B,
        // W.
        std::sort(positions.begin(), positions.end());
        for (int position : std::as_const(positions)) {
            // The section may have become shorter meanwhile: position 5 with 3 vertices left
            // becomes 3, which is the end.
            const int at = qBound(0, position, section->vertexCount());
            section->insertVertex(at, handle, nullptr);
        }
    }
}
