/*
 * Writes to an existing database only what has changed since the last save, guided by the state
 * bits of the objects and by change trackers that record added and removed children. saveUpdates
 * first reads whatever is about to lose its rows, then gives moved children placeholder names and
 * new parents, and then walks semantics and project, writing parents before children. Deletions
 * that could take along rows still needed are collected in member lists during the walk and
 * carried out near its end, before unused origins go. The methods stop at the first failure and
 * leave the message in error. They neither start nor end a transaction, so undoing a partial
 * update is up to the caller.
 */
#include "pdmdb.h"

#include "pdmdbAttributeDAO.h"
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbChangeTracker.h"
#include "pdmdbCurveDAO.h"
#include "pdmdbCurveGroupDAO.h"
#include "pdmdbDataDAO.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbOriginDAO.h"
#include "pdmdbProjectDAO.h"
#include "pdmdbSectionDAO.h"
#include "pdmdbSemanticDAO.h"
#include "pdmdbWellDAO.h"
#include "pdmdbZoneDAO.h"

#include "callStack.h"
#include "pdmdbStatement.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace {

// Mask for the state bit that makes a stored object's name be set aside. It is applied to
// attributes, curves, curve groups, wells, zones and sections; semantics use PdmSemantic::TagBit,
// since their unique column is the tag.
constexpr quint32 pdmdbSaveUpdatesNameBit = 0x10;

// Gives null for a null object, for one without persistence data and for a tracker of another
// kind. Callers then fall back on the empty map and treat the object as having no recorded child
// changes.
template <class Tracker>
const Tracker *pdmdbSaveUpdatesTracker(const PdmBaseObject *object)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesTracker");
    return object ? dynamic_cast<const Tracker *>(object->persistenceData()) : nullptr;
}

// The map is static so that callers can bind a reference to either a tracker's map or this one; a
// temporary would not outlive the expression.
const PdmDbChangeMap &pdmdbSaveUpdatesEmptyMap()
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesEmptyMap");
    static const PdmDbChangeMap empty;
    return empty;
}

// Any set bit counts, so one change leads to an update of the object's row. The object must not be
// null.
bool pdmdbSaveUpdatesChanged(const PdmBaseObject *object)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesChanged");
    return object->state() != 0;
}

// Changed, or moved in with a placeholder name that only the full update rewrites.
bool pdmdbSaveUpdatesRewrite(const PdmBaseObject *object, const QSet<PdmId> &movedIn)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesRewrite");
    return object->state() != 0 || movedIn.contains(object->id());
}

// The handle's object from the registry only; null when it is not in memory.
template <class T>
QSharedPointer<T> pdmdbSaveUpdatesResolve(const PdmHandle<T> &handle)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesResolve");
    if (handle.id().isNull())
        return QSharedPointer<T>();
    // The outcome is read from loadedObject. Callers skip a null result as unchanged: an object
    // that is not in memory cannot have been edited since it was stored.
    handle.load();
    return handle.loadedObject();
}

// Ids of the objects in memory, not new, with a bit of mask set.
template <class T>
PdmIdList pdmdbSaveUpdatesRenamed(const QList<PdmHandle<T>> &handles, quint32 mask)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesRenamed");
    PdmIdList ids;
    for (const PdmHandle<T> &handle : handles) {
        // New objects are left out because they have no row yet whose old name could stand in the
        // way.
        const QSharedPointer<T> object = pdmdbSaveUpdatesResolve(handle);
        if (object && !object->isNew() && (object->state() & mask))
            ids << object->id();
    }
    return ids;
}

// The same selection for maps that hold the objects themselves, as semantics, attributes and
// curves are held; nothing has to be resolved here.
template <class K, class T>
PdmIdList pdmdbSaveUpdatesRenamed(const QMap<K, QSharedPointer<T>> &objects, quint32 mask)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesRenamed");
    PdmIdList ids;
    for (const QSharedPointer<T> &object : objects) {
        if (object && !object->isNew() && (object->state() & mask))
            ids << object->id();
    }
    return ids;
}

// The data handles of an index or a curve, in column order.
struct PdmDbSaveUpdatesColumn
{
    // Exactly one of the two pointers is set, and the methods rely on it: with numeric null they
    // dereference text. The handles are borrowed from the index or curve, which must outlive the
    // column.
    const PdmNumericDataHandle *numeric = nullptr;
    const PdmTextDataHandle *text = nullptr;

    PdmId id() const { return numeric ? numeric->id() : text->id(); }
    qint32 typeCode() const { return numeric ? PdmData::NumericDataType : PdmData::TextDataType; }
    // Held: in the handle (or the registry), or nothing to hold.
    bool held(PdmSharedData &data) const
    {
        // Three outcomes: an object gives true with data set, a null id gives true with data null,
        // and an id without an object gives false, meaning that the values are still only in the
        // file.
        if (numeric) {
            numeric->load();
            data = numeric->loadedObject();
            return data || numeric->id().isNull();
        }
        text->load();
        data = text->loadedObject();
        return data || text->id().isNull();
    }
    // Reads the values from the database. It is called after held has returned false, so the id is
    // not null and a null result means that the load failed, with the reason in error.
    PdmSharedData loadNow(QString &error) const
    {
        PdmSharedData data;
        if (numeric) {
            QSharedPointer<PdmNumericData> loaded;
            if (PdmDbLoadHandle(*numeric, loaded, &error))
                data = loaded;
        } else {
            QSharedPointer<PdmTextData> loaded;
            if (PdmDbLoadHandle(*text, loaded, &error))
                data = loaded;
        }
        return data;
    }
};

// Lists the columns in the order in which saveFullCurveData stores them, so both kinds of save
// describe the same table.
QList<PdmDbSaveUpdatesColumn> pdmdbSaveUpdatesIndexColumns(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesIndexColumns");
    QList<PdmDbSaveUpdatesColumn> columns;
    if (const auto numeric = index.dynamicCast<PdmNumericIndex>()) {
        columns.append({&numeric->dataHandle(), nullptr});
    } else if (const auto interval = index.dynamicCast<PdmIntervalIndex>()) {
        columns.append({&interval->topsHandle(), nullptr});
        // Bases are optional. An empty bases column would be counted in the total of
        // saveCurveDataUpdates while pdmdbSaveUpdatesClassify puts it in no list, and the
        // comparisons with that total would no longer hold.
        if (!interval->basesHandle().id().isNull())
            columns.append({&interval->basesHandle(), nullptr});
    }
    return columns;
}

// Follows the same branches as saveFullCurveData, with the specific curve types ahead of
// PdmNumericCurve. A multiple curve of 3 dimensions gives 3 columns and a scripted one gives none.
QList<PdmDbSaveUpdatesColumn> pdmdbSaveUpdatesCurveColumns(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesCurveColumns");
    QList<PdmDbSaveUpdatesColumn> columns;
    if (const auto multiple = curve.dynamicCast<PdmMultipleNumericCurve>()) {
        for (int d = 0; d < multiple->dimensions(); ++d)
            columns.append({&multiple->dataHandle(d), nullptr});
    } else if (curve.dynamicCast<PdmScriptedNumericCurve>()) {
        // Computed: no column.
    } else if (const auto numeric = curve.dynamicCast<PdmNumericCurve>()) {
        columns.append({&numeric->dataHandle(), nullptr});
    } else if (const auto text = curve.dynamicCast<PdmTextCurve>()) {
        columns.append({nullptr, &text->dataHandle()});
    }
    return columns;
}

// A stored curve or index given a new data object must rewrite its rows to name it.
bool pdmdbSaveUpdatesHasNewData(const QList<PdmDbSaveUpdatesColumn> &columns)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesHasNewData");
    for (const PdmDbSaveUpdatesColumn &column : columns) {
        PdmSharedData data;
        // A column that is not held cannot be new, because new data exists only in memory; it is
        // passed over without being loaded.
        if (column.held(data) && data && data->isNew())
            return true;
    }
    return false;
}

// Two independent sortings of the same data. The new, changed and kept lists say how the values
// reach the group's table, while the mark lists say how invalid-data marks and attributes are
// written. One object may be in a list of each sorting.
struct PdmDbSaveUpdatesDataLists
{
    QList<PdmSharedData> newColumns;
    QList<PdmSharedData> changedColumns;
    // Kept columns are described by id and type alone, as their values may not be in memory.
    PdmDbDataColumnList keptColumns;
    QList<PdmSharedData> markInserts;
    QList<PdmSharedData> markUpdates;
};

// forceNew is for stored data whose column is missing from this group's table, as when its curve
// joins from another group. Such data goes to newColumns but not to markInserts, because its marks
// are already stored under its own id.
void pdmdbSaveUpdatesClassify(const PdmDbSaveUpdatesColumn &column, bool forceNew,
                              PdmDbSaveUpdatesDataLists &lists)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesClassify");
    PdmSharedData data;
    // Unloaded values cannot be written, so the column is kept even under forceNew. For a new
    // group saveCurveDataUpdates turns this into an error.
    if (!column.held(data)) {
        lists.keptColumns.append(PdmDbDataColumn(column.id(), column.typeCode()));
        return;
    }
    // A handle with a null id has no column to write or to keep.
    if (!data)
        return;
    // Marks are sorted apart from the values: stored data with only its attributes changed goes to
    // markUpdates here and to keptColumns below, so its values are not written again.
    if (data->isNew())
        lists.markInserts.append(data);
    else if (data->state() & (PdmBaseObject::ObjectAttributesChangedBit
                              | PdmData::VectorInvalidDataChangedBit))
        lists.markUpdates.append(data);
    if (data->isNew() || forceNew)
        lists.newColumns.append(data);
    else if (data->state() & PdmData::VectorDataChangedBit)
        lists.changedColumns.append(data);
    else
        lists.keptColumns.append(PdmDbDataColumn(data->id(), data->dataType()));
}

}

// Tells a child that left the model from one that merely changed parents. Both are recorded as
// removed by the old parent, but a moved child is still in the data manager and its row must stay.
// A null id is never live.
bool PdmDb::isLive(PdmId id) const
{
    CALL_STACK_SCOPE("PdmDb::isLive");
    return !id.isNull() && m_dataManager->object(id);
}

namespace {

// A stored child moved in from another parent, and the parent it joins.
struct PdmDbSaveUpdatesParent
{
    // The child's table and the column in it that holds the parent's id.
    QString table;
    QString column;
    // The column of the other kind of parent (a curve group of a well or of the project).
    QString otherColumn;
    // Both ids belong to stored rows: saveUpdates makes an entry only when parent and child are
    // not new.
    PdmId parent;
    PdmId child;
};

// Moves one row to its new parent. A curve group has two possible parent columns, so the other one
// is emptied in the same statement; otherwise the row would name a well and the project at once.
bool pdmdbSaveUpdatesSetParent(QSqlDatabase &connection, const PdmDbSaveUpdatesParent &move, QString &error)
{
    CALL_STACK_SCOPE("pdmdbSaveUpdatesSetParent");
    // Table and column names come from this file only; the values are bound.
    const QString other = move.otherColumn.isEmpty() ? QString() : QStringLiteral(", %1 = NULL").arg(move.otherColumn);
    QSqlQuery query(connection);
    // For a curve group moved from the project to a well this becomes UPDATE CurveGroup SET idWell
    // = :parent, idProject = NULL WHERE id = :id. For a curve, %3 is empty and only idCurveGroup
    // is set.
    bool ok = query.prepare(QStringLiteral("UPDATE %1 SET %2 = :parent%3 WHERE id = :id").arg(move.table, move.column, other));
    if (ok) {
        query.bindValue(QStringLiteral(":parent"), QVariant(move.parent.value()));
        query.bindValue(QStringLiteral(":id"), QVariant(move.child.value()));
        ok = pdmdbRun(query);
    }
    if (!ok)
        error = QCoreApplication::translate("PdmDb", "Erro atualizando a base de dados:\n%1").arg(pdmdbErrorText(query));
    return ok;
}

} // namespace

// The order of the phases is the point of this method: read what is about to go, set names aside,
// reattach moved rows, and only then write and delete. A deletion or a renaming done earlier could
// destroy values not yet read or collide with a name still in use.
bool PdmDb::saveUpdates(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveUpdates");
    if (!m_project) {
        error = tr("Erro salvando base de dados: nenhum projeto associado.");
        return false;
    }
    m_dataManager->reattachHeldForSave(m_project);
    // Before any row goes: what a removed child or a curve moved between groups still keeps
    // only in the file is read into memory while the file still has it.
    const QSet<QObject *> trackers = m_trackerCreator->trackers();
    // Iterates over a local copy of the set, taken once and used again by the second loop, so both
    // loops see the same trackers whatever the loads below register.
    for (QObject *object : trackers) {
        const auto *tracker = qobject_cast<const PdmDbObjectChangeTracker *>(object);
        if (!tracker)
            continue;
        for (const PdmDbChangeMap *map : tracker->changeMaps()) {
            // A removed child that is still live has only moved, and its content stays in the file
            // under the new parent; only children that left the model are read here.
            for (auto it = map->constBegin(); it != map->constEnd(); ++it) {
                if (it.value() == PdmDbChildRemoved && !isLive(it.key())
                    && !loadRemovedChild(connection, tracker, it.key(), error))
                    return false;
            }
        }
        // The stored reference is the object the owner's row still names, such as a replaced index
        // or attribute group. It needs the same treatment as a removed child, but is not listed in
        // the change maps.
        if (tracker->hasStoredReference() && !isLive(tracker->storedReferenceId())
            && !loadRemovedChild(connection, tracker, tracker->storedReferenceId(), error))
            return false;
        if (const auto *groupTracker = qobject_cast<const PdmDbCurveGroupChangeTracker *>(object)) {
            const PdmSharedCurveGroup group = m_dataManager->typedObject<PdmCurveGroup>(
                groupTracker->ownerId());
            const PdmDbChangeMap &curves = groupTracker->curveMap();
            QList<PdmSharedCurve> joined;
            for (auto it = curves.constBegin(); group && it != curves.constEnd(); ++it) {
                // The values of a curve that joined are still in the table of its former group.
                // They have to be in memory before that group is rebuilt or dropped.
                if (it.value() == PdmDbChildAdded)
                    joined.append(group->curveById(it.key()));
            }
            // A new group (one brought back after its rows went) is written whole: a stored
            // curve that came into it brings its values from where the file keeps them.
            if (group && group->isNew())
                joined = group->curves().values();
            for (const PdmSharedCurve &curve : std::as_const(joined)) {
                if (!curve)
                    continue;
                for (const PdmDbSaveUpdatesColumn &column : pdmdbSaveUpdatesCurveColumns(curve)) {
                    PdmSharedData data;
                    // The load goes through a pointer to the curve's own handle, not a copy, so
                    // the values are there when saveCurveDataUpdates asks for them later.
                    if (!column.held(data) && !column.loadNow(error))
                        return false;
                }
            }
        }
    }

    // A child moved in from another parent may still hold its name there, where a new child
    // may want it: it gets a placeholder first, and its full update writes the name again.
    // Its row then joins the new parent at once (a stored one): a parent removed in this save
    // would otherwise take it along when its row goes.
    m_movedIn.clear();
    m_removedCurveGroups.clear();
    m_cascadedRows.clear();
    m_removedAttributeGroups.clear();
    QMap<QString, PdmIdList> placeholders;
    QList<PdmDbSaveUpdatesParent> parents;
    for (QObject *object : trackers) {
        const auto *tracker = qobject_cast<const PdmDbObjectChangeTracker *>(object);
        if (!tracker)
            continue;
        // One change map of a tracker together with the table of the children it lists and the
        // parent columns in that table.
        struct Moves
        {
            const PdmDbChangeMap *map;
            QString table;
            QString column;
            QString otherColumn;
        };
        QList<Moves> maps;
        if (const auto *g = qobject_cast<const PdmDbCurveGroupChangeTracker *>(object))
            maps.append({&g->curveMap(), QStringLiteral("Curve"), QStringLiteral("idCurveGroup"), QString()});
        // A well has two kinds of named children and contributes two entries. Its attribute groups
        // are not here: saveWellUpdates attaches those itself.
        if (const auto *w = qobject_cast<const PdmDbWellChangeTracker *>(object)) {
            maps.append({&w->curveGroupMap(), QStringLiteral("CurveGroup"), QStringLiteral("idWell"),
                         QStringLiteral("idProject")});
            maps.append({&w->zoneMap(), QStringLiteral("Zone"), QStringLiteral("idWell"), QString()});
        }
        if (const auto *p = qobject_cast<const PdmDbProjectChangeTracker *>(object))
            maps.append({&p->curveGroupMap(), QStringLiteral("CurveGroup"), QStringLiteral("idProject"),
                         QStringLiteral("idWell")});
        if (const auto *a = qobject_cast<const PdmDbAttributeGroupChangeTracker *>(object))
            maps.append({&a->attributeMap(), QStringLiteral("Attribute"), QStringLiteral("idAttributeGroup"), QString()});
        const PdmSharedBaseObject owner = m_dataManager->object(tracker->ownerId());
        for (const Moves &entry : std::as_const(maps)) {
            for (auto it = entry.map->constBegin(); it != entry.map->constEnd(); ++it) {
                const PdmSharedBaseObject child = m_dataManager->object(it.key());
                // Added and not new means that the child has a row elsewhere. The test on
                // m_movedIn keeps a child listed by more than one map from being handled twice.
                if (it.value() == PdmDbChildAdded && child && !child->isNew()
                    && !m_movedIn.contains(it.key())) {
                    m_movedIn.insert(it.key());
                    placeholders[entry.table].append(it.key());
                    // A new owner has no row to point at yet. Its children get the placeholder now
                    // and join it when the owner is saved, which is why the save methods treat the
                    // children of a new owner as added.
                    if (owner && !owner->isNew())
                        parents.append({entry.table, entry.column, entry.otherColumn, owner->id(), it.key()});
                }
            }
        }
        // A new owner (brought back after a save deleted its row) may hold stored children that
        // no change map names: their rows still stand, with their names, under another owner.
        if (owner && owner->isNew()) {
            // Records the name only. No parent move is added, because the owner's own row does not
            // exist at this moment.
            const auto movedIn = [&](const QString &table, PdmId id) {
                const PdmSharedBaseObject child = m_dataManager->object(id);
                if (child && !child->isNew() && !m_movedIn.contains(id)) {
                    m_movedIn.insert(id);
                    placeholders[table].append(id);
                }
            };
            if (const PdmSharedWell well = pdmCast<PdmWell>(owner)) {
                for (const PdmZoneHandle &zone : well->zones())
                    movedIn(QStringLiteral("Zone"), zone.id());
                for (const PdmCurveGroupHandle &group : well->curveGroups())
                    movedIn(QStringLiteral("CurveGroup"), group.id());
            } else if (const PdmSharedCurveGroup group = pdmCast<PdmCurveGroup>(owner)) {
                for (const PdmSharedCurve &curve : group->curves())
                    movedIn(QStringLiteral("Curve"), curve->id());
            } else if (const PdmSharedAttributeGroup group = pdmCast<PdmAttributeGroup>(owner)) {
                for (const PdmSharedAttribute &attribute : group->attributes())
                    movedIn(QStringLiteral("Attribute"), attribute->id());
            }
        }
    }
    // The names are grouped by table, so one batch serves each table. This has to come before the
    // parent moves: a row moved with its real name could meet a namesake under the new parent.
    for (auto it = placeholders.constBegin(); it != placeholders.constEnd(); ++it) {
        if (!clearUniqueValues(connection, it.value(), it.key(), QStringLiteral("id"),
                               QStringLiteral("name"), error))
            return false;
    }
    for (const PdmDbSaveUpdatesParent &parent : std::as_const(parents)) {
        if (!pdmdbSaveUpdatesSetParent(connection, parent, error))
            return false;
    }

    // The loads above used this set too; it starts empty so that saveOriginUpdates looks at each
    // origin afresh.
    m_savedOrigins.clear();
    // Unused origins are removed last, since only after all other rows are written and deleted is
    // it settled which origins are still referred to.
    return saveSemanticListUpdates(connection, error)
           && saveProjectUpdates(connection, m_project, error)
           && removeUnusedOrigins(connection, error);
}

// Uses the saveFull methods in their loading mode to walk the removed child and pull its content
// into memory. The rows can then be deleted while the object stays complete for an undo. Nothing
// is written here.
bool PdmDb::loadRemovedChild(QSqlDatabase &connection, const PdmDbObjectChangeTracker *tracker,
                             PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::loadRemovedChild");
    // With no object remembered for this id there is nothing to fill in, and that counts as
    // success.
    const PdmSharedBaseObject object = tracker->removedObject(id);
    if (!object)
        return true;
    // What a removed well still lists but another well of the project holds now stays
    // registered.
    QList<PdmSharedBaseObject> elsewhere;
    if (const PdmSharedWell well = pdmCast<PdmWell>(object)) {
        const QList<PdmWellHandle> wells = m_project->wells();
        for (const PdmAttributeGroupHandle &group : well->attributeGroups()) {
            // A group qualifies if it is loaded, registered, and listed by a different loaded
            // well. Only the wells in memory are consulted, so the check causes no reads.
            const bool held = group.isLoaded() && m_dataManager->isRegistered(group.id())
                              && std::any_of(wells.cbegin(), wells.cend(), [&](const PdmWellHandle &other) {
                                     return other.isLoaded() && other.id() != well->id()
                                            && pdmHandleIndex(other.loadedObject()->attributeGroups(), group.id()) >= 0;
                                 });
            if (held)
                elsewhere.append(group.loadedObject());
        }
    }
    // From here to the reset below there must be no early return: the flag would stay on and later
    // saves would skip their inserts. Failures are carried in ok instead.
    m_loadOnlyPass = true;
    m_savedOrigins.clear();
    bool ok = true;
    // The parent ids passed in these calls are null because in loading mode no row is inserted and
    // the ids are not used.
    if (const PdmSharedWell well = pdmCast<PdmWell>(object)) {
        ok = saveFullWell(connection, PdmWellHandle(well), PdmId(), error);
    } else if (const PdmSharedCurveGroup group = pdmCast<PdmCurveGroup>(object)) {
        ok = saveFullCurveGroup(connection, PdmCurveGroupHandle(group), PdmId(), PdmId(), error);
    } else if (const PdmSharedSection section = pdmCast<PdmSection>(object)) {
        ok = saveFullSection(connection, PdmSectionHandle(section), PdmId(), error);
    } else if (const PdmSharedZone zone = pdmCast<PdmZone>(object)) {
        ok = saveFullZone(connection, PdmZoneHandle(zone), PdmId(), error);
    } else if (const PdmSharedAttributeGroup attributes = pdmCast<PdmAttributeGroup>(object)) {
        ok = saveFullAttributeGroup(connection, PdmAttributeGroupHandle(attributes), PdmId(),
                                    error);
    } else if (const PdmSharedObject modelObject = pdmCast<PdmObject>(object)) {
        // Curves, indexes, attributes and other plain objects have no saveFull method that takes
        // them alone, so their origin, attribute groups and columns are loaded one by one. The
        // table name is empty as there is nothing to insert.
        ok = saveFullOrigin(connection, modelObject->origin(), error)
             && saveFullObjectAttributeGroup(connection, modelObject, QString(), error);
        QList<PdmDbSaveUpdatesColumn> columns;
        if (const PdmSharedCurve curve = pdmCast<PdmCurve>(object))
            columns = pdmdbSaveUpdatesCurveColumns(curve);
        else if (const PdmSharedIndex index = pdmCast<PdmIndex>(object))
            columns = pdmdbSaveUpdatesIndexColumns(index);
        // A column's values are read for the owner the registry holds (a lazy group's index
        // replaced by another is out of it): it is there while they load, and leaves below.
        // Not a change of the model: the save's watch of changes does not see it.
        const bool back = !columns.isEmpty() && !m_dataManager->isRegistered(object->id());
        // The object is put back only if it has columns and is not registered, and the same flag
        // decides about taking it out again. An object that was registered from the start is left
        // as it is until the removal below.
        if (back) {
            m_registryOnly = true;
            m_dataManager->resurrectObject(object, false);
        }
        for (int i = 0; ok && i < columns.size(); ++i) {
            PdmSharedData data;
            // Columns already in memory are not read again. The loop ends at the first failed
            // load, and the cleanup below still runs.
            ok = columns.at(i).held(data) || columns.at(i).loadNow(error);
        }
        if (back) {
            m_dataManager->removeObject(object);
            m_registryOnly = false;
        }
    }
    m_loadOnlyPass = false;
    m_savedOrigins.clear();
    // What the loads registered goes out of the registry again with the removed child; the
    // child's own handles now hold it, for an undo to bring back.
    m_dataManager->removeObject(object);
    // Taking the child out of the registry may take along groups it still lists. Those another
    // well holds are put back if they are gone, so that isLive keeps answering true for them.
    for (const PdmSharedBaseObject &live : std::as_const(elsewhere)) {
        if (live && !m_dataManager->isRegistered(live->id()))
            m_dataManager->resurrectObject(live, false);
    }
    m_keptForSave.clear();
    return ok;
}

// Removes rows first, which frees their tags, then sets aside the tags about to change, and only
// then walks the trees.
bool PdmDb::saveSemanticListUpdates(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveSemanticListUpdates");
    PdmSemanticManager *manager = m_dataManager->semanticManager();
    const PdmDbChangeMap &semantics = m_semanticTracker->semanticMap();
    for (auto it = semantics.constBegin(); it != semantics.constEnd(); ++it) {
        if (it.value() == PdmDbChildRemoved && !PdmDbSemanticDAO::remove(connection, it.key(), error))
            return false;
    }
    // Needed when tags trade places. If A goes from x to y while B goes from y to x, updating A
    // first would collide with B's stored y; with both rows on placeholders the order no longer
    // matters.
    if (!clearUniqueValues(connection,
                           pdmdbSaveUpdatesRenamed(manager->semanticMap(), PdmSemantic::TagBit),
                           QStringLiteral("Semantic"), QStringLiteral("id"),
                           QStringLiteral("tag"), error))
        return false;
    const QList<PdmSharedSemantic> topLevel = manager->context()->topLevel;
    for (const PdmSharedSemantic &semantic : topLevel) {
        if (!saveSemanticUpdates(connection, semantic, error))
            return false;
    }
    return true;
}

// The children are visited even if this semantic is unchanged, because a change in a child does
// not have to show in the state of its parent. A new parent is inserted before its children.
bool PdmDb::saveSemanticUpdates(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                                QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveSemanticUpdates");
    if (pdmdbSaveUpdatesChanged(semantic.data())) {
        const bool ok = semantic->isNew() ? PdmDbSemanticDAO::insert(connection, semantic, error)
                                          : PdmDbSemanticDAO::update(connection, semantic, error);
        if (!ok)
            return false;
    }
    if (!saveObjectAttributeGroupUpdates(connection, semantic,
                                         QStringLiteral("SemanticObjectAttribute"), error))
        return false;
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children) {
        if (!saveSemanticUpdates(connection, child, error))
            return false;
    }
    return true;
}

// Saves an origin after its father and at most once per save. An origin that is not in memory is
// passed over as unchanged.
bool PdmDb::saveOriginUpdates(QSqlDatabase &connection, const PdmHandle<PdmOrigin> &handle,
                              QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveOriginUpdates");
    const PdmSharedOrigin origin = pdmdbSaveUpdatesResolve(handle);
    if (!origin || m_savedOrigins.contains(origin->id()))
        return true;
    // Marked before the father is followed, so a chain that loops ends.
    m_savedOrigins.insert(origin->id());
    if (!saveOriginUpdates(connection, origin->father(), error))
        return false;
    // originExists answers false both when the row is absent and when the query fails. Only the
    // message tells them apart, so error has to be empty before the call.
    error.clear();
    const bool exists = PdmDbOriginDAO::originExists(connection, origin, error);
    if (!error.isEmpty())
        return false;
    // The file decides here, not isNew: removeUnusedOrigins can delete the row of an origin that
    // stays in memory, and using that origin again calls for an insert even though the object
    // itself has not changed.
    if (!exists)
        return PdmDbOriginDAO::insert(connection, origin, error);
    return !pdmdbSaveUpdatesChanged(origin.data()) || PdmDbOriginDAO::update(connection, origin, error);
}

// Brings the attribute groups of one object up to date: rows of groups that left the model go
// first, then the present ones are inserted, updated or just given their new owner.
bool PdmDb::saveObjectAttributeGroupUpdates(QSqlDatabase &connection,
                                            const QSharedPointer<PdmObject> &object,
                                            const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveObjectAttributeGroupUpdates");
    const auto *tracker = pdmdbSaveUpdatesTracker<PdmDbObjectChangeTracker>(object.data());
    const PdmDbChangeMap &changes =
        tracker ? tracker->objectAttributeGroupMap() : pdmdbSaveUpdatesEmptyMap();
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        // A group that is still live has moved to another object, and its row is kept for that
        // owner.
        if (it.value() == PdmDbChildRemoved && !isLive(it.key())
            && !PdmDbBaseObjectDAO::remove(connection, it.key(), tableName, error))
            return false;
    }
    const QMap<QString, PdmBaseObjectHandle> &groups = object->objectAttributeGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        const PdmSharedBaseObject group = pdmdbSaveUpdatesResolve(it.value());
        if (!group)
            continue;
        bool ok = true;
        if (pdmdbSaveUpdatesChanged(group.data())) {
            ok = group->isNew() ? PdmDbBaseObjectDAO::insert(connection, group, it.key(),
                                                             object->id(), tableName, error)
                                : PdmDbBaseObjectDAO::update(connection, group, it.key(),
                                                             object->id(), tableName, error);
        } else if (changes.value(group->id()) == PdmDbChildAdded) {
            // The content is unchanged and only the owner differs, so the update is limited to the
            // link with this object.
            ok = PdmDbBaseObjectDAO::updateObject(connection, group, it.key(), object->id(),
                                                  tableName, error);
        }
        if (!ok)
            return false;
    }
    return true;
}

// attached tells that the owner has just taken this group. It matters only when the group itself
// is unchanged, since an insert or a full update writes the well id anyway. wellId is null for the
// group of a project or section and for a well's global one.
bool PdmDb::saveAttributeGroupUpdates(QSqlDatabase &connection,
                                      const PdmAttributeGroupHandle &handle, const PdmId &wellId,
                                      bool attached, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveAttributeGroupUpdates");
    const PdmSharedAttributeGroup group = pdmdbSaveUpdatesResolve(handle);
    if (!group)
        return true;
    if (!saveOriginUpdates(connection, group->origin(), error))
        return false;
    bool ok = true;
    if (pdmdbSaveUpdatesChanged(group.data())) {
        ok = group->isNew() ? PdmDbAttributeGroupDAO::insert(connection, group, wellId, error)
                            : PdmDbAttributeGroupDAO::update(connection, group, wellId, error);
    } else if (attached) {
        ok = PdmDbAttributeGroupDAO::updateWell(connection, group, wellId, error);
    }
    if (!ok
        || !saveObjectAttributeGroupUpdates(connection, group,
                                            QStringLiteral("AttributeGroupObjectAttribute"),
                                            error))
        return false;
    const auto *tracker = pdmdbSaveUpdatesTracker<PdmDbAttributeGroupChangeTracker>(group.data());
    const PdmDbChangeMap &changes = tracker ? tracker->attributeMap() : pdmdbSaveUpdatesEmptyMap();
    // Removed attributes go before the others are written, so that one of those can take a freed
    // name.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        if (it.value() == PdmDbChildRemoved && !isLive(it.key())
            && !PdmDbAttributeDAO::remove(connection, it.key(), error))
            return false;
    }
    const PdmAttributeGroup::AttributeMap attributes = group->attributes();
    // Sets aside the names of renamed attributes, so that two of them can trade names; the loop
    // below writes the final ones.
    if (!clearUniqueValues(connection,
                           pdmdbSaveUpdatesRenamed(attributes, pdmdbSaveUpdatesNameBit),
                           QStringLiteral("Attribute"), QStringLiteral("id"),
                           QStringLiteral("name"), error))
        return false;
    for (const PdmSharedAttribute &attribute : attributes) {
        if (!saveOriginUpdates(connection, attribute->origin(), error))
            return false;
        const bool rewrite = pdmdbSaveUpdatesRewrite(attribute.data(), m_movedIn);
        // The group holds one attribute of a name: another row of the name under it is stale (an
        // undo brought a removed attribute back new where a stored namesake had moved in, whose
        // row goes to its own group later in this save).
        if ((rewrite || changes.value(attribute->id()) == PdmDbChildAdded || group->isNew())
            && !PdmDbAttributeDAO::freeName(connection, attribute, group->id(), error))
            return false;
        if (rewrite) {
            ok = attribute->isNew()
                     ? PdmDbAttributeDAO::insert(connection, attribute, group->id(), error)
                     : PdmDbAttributeDAO::update(connection, attribute, group->id(), error);
        } else if (changes.value(attribute->id()) == PdmDbChildAdded || group->isNew()) {
            // A stored attribute of a new group keeps a row under another group (one an undo
            // took it back from): it joins this one before that one's row goes.
            ok = PdmDbAttributeDAO::updateGroup(connection, attribute, group->id(), error);
        }
        if (!ok
            || !saveObjectAttributeGroupUpdates(connection, attribute,
                                                QStringLiteral("AttributeObjectAttribute"),
                                                error))
            return false;
    }
    return true;
}

// The project's row is only updated, never inserted, so it must already be in the file. Curve
// groups, wells and sections follow it, and the collected deletions close the method.
bool PdmDb::saveProjectUpdates(QSqlDatabase &connection, const PdmSharedProject &project,
                               QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveProjectUpdates");
    const auto *tracker = pdmdbSaveUpdatesTracker<PdmDbProjectChangeTracker>(project.data());
    const PdmDbChangeMap &wells = tracker ? tracker->wellMap() : pdmdbSaveUpdatesEmptyMap();
    const PdmDbChangeMap &sections = tracker ? tracker->sectionMap() : pdmdbSaveUpdatesEmptyMap();
    const PdmDbChangeMap &groups = tracker ? tracker->curveGroupMap() : pdmdbSaveUpdatesEmptyMap();

    if (!saveOriginUpdates(connection, project->origin(), error))
        return false;
    const bool attributeChanged = project->state() & PdmProject::AttributeGroupBit;
    if (!saveAttributeGroupUpdates(connection, project->attributeGroup(), PdmId(),
                                   attributeChanged, error))
        return false;
    if (pdmdbSaveUpdatesChanged(project.data())
        && !PdmDbProjectDAO::update(connection, project, error))
        return false;
    if (!saveObjectAttributeGroupUpdates(connection, project,
                                         QStringLiteral("ProjectObjectAttribute"), error))
        return false;
    // Comes after the project's update, when its row already names the present group. Here the old
    // one is only noted for later removal.
    deferReplacedAttributeGroup(tracker, attributeChanged, project->attributeGroup().id());
    if (!saveCurveGroupListUpdates(connection, groups, project->curveGroups(), PdmId(),
                                      project->id(), error))
        return false;

    // A well that leaves the file takes the rows of its zones and groups with it (they cascade):
    // it goes once the other wells are saved, so that what moved from it to them is written
    // there first. Its name is set aside before, for a well that takes it.
    PdmIdList deletedWells;
    for (auto it = wells.constBegin(); it != wells.constEnd(); ++it) {
        if (it.value() != PdmDbChildRemoved)
            continue;
        // A well that left the model has its row deleted further down. One that is still live
        // loses just its link to this project.
        if (!isLive(it.key()))
            deletedWells.append(it.key());
        else if (!PdmDbWellDAO::removeWellFromProject(connection, it.key(), project->id(), error))
            return false;
    }
    if (!clearUniqueValues(connection, deletedWells, QStringLiteral("Well"), QStringLiteral("id"),
                           QStringLiteral("name"), error))
        return false;
    // Remembered for the end of the method: only the deletion of a well calls for a search for
    // leftover data tables.
    const bool wellDeleted = !deletedWells.isEmpty();
    const QList<PdmWellHandle> wellHandles = project->wells();
    if (!clearUniqueValues(connection, pdmdbSaveUpdatesRenamed(wellHandles, pdmdbSaveUpdatesNameBit),
                           QStringLiteral("Well"), QStringLiteral("id"), QStringLiteral("name"),
                           error))
        return false;
    // The added flag makes saveWellUpdates write the link to the project. The well's own row is
    // written or not according to its state.
    for (const PdmWellHandle &well : wellHandles) {
        if (!saveWellUpdates(connection, well, project->id(),
                             wells.value(well.id()) == PdmDbChildAdded, error))
            return false;
    }
    for (PdmId id : std::as_const(deletedWells)) {
        // The row's deletion takes the global group it refers to, unless that group lives on
        // under another owner (the well had replaced it, and another took it).
        PdmId global;
        // The global group's id is read from the file, as the deletion acts on what is stored
        // there. If the stored slot is empty the id stays null, which is not live, and the
        // reference is not cleared.
        if (!PdmDbWellDAO::storedGlobalAttributeGroup(connection, id, global, error)
            || (isLive(global) && !PdmDbWellDAO::clearGlobalAttributeGroup(connection, id, error)))
            return false;
        const QString what = QCoreApplication::translate("PdmDbWellDAO", "Erro removendo poço:\n%1");
        // Finds the rows that will cascade: curve groups, zones and attribute groups directly,
        // curves and attributes through their groups. This has to run before the deletion, when
        // the rows can still be selected. Children that moved to another stored parent already
        // point there and are not found.
        for (const char *select :
             {"SELECT id FROM CurveGroup WHERE idWell = :id", "SELECT id FROM Zone WHERE idWell = :id",
              "SELECT id FROM AttributeGroup WHERE idWell = :id",
              "SELECT c.id FROM Curve c JOIN CurveGroup g ON c.idCurveGroup = g.id WHERE g.idWell = :id",
              "SELECT a.id FROM Attribute a JOIN AttributeGroup g ON a.idAttributeGroup = g.id WHERE g.idWell = :id"}) {
            if (!cascadedRows(connection, QLatin1String(select), id, what, error))
                return false;
        }
        if (!PdmDbWellDAO::remove(connection, id, error))
            return false;
    }

    // Removed sections go before the renames and inserts, so their names are free for those that
    // remain.
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        if (it.value() == PdmDbChildRemoved
            && !PdmDbSectionDAO::remove(connection, it.key(), error))
            return false;
    }
    const QList<PdmSectionHandle> sectionHandles = project->sections();
    if (!clearUniqueValues(connection,
                           pdmdbSaveUpdatesRenamed(sectionHandles, pdmdbSaveUpdatesNameBit),
                           QStringLiteral("Section"), QStringLiteral("id"),
                           QStringLiteral("name"), error))
        return false;
    for (const PdmSectionHandle &section : sectionHandles) {
        if (!saveSectionUpdates(connection, section, project->id(),
                                sections.value(section.id()) == PdmDbChildAdded, error))
            return false;
    }
    // All groups have been written by now, so the deferred ones can go. Deleting a well's rows
    // removes its curve groups but not their separate data tables; those are looked for last and
    // only when a well was deleted.
    return removeDeferredGroups(connection, error) && (!wellDeleted || dropOrphanGroupDataTables(connection, error));
}

// The ids of rows out of the model that the deletion of row id takes along (the query selects
// them by :id): an undo may bring one back, and it must know its row is gone, so they become
// deleted ids once the save succeeds.
bool PdmDb::cascadedRows(QSqlDatabase &connection, const QString &select, PdmId id, const QString &what,
                         QString &error)
{
    CALL_STACK_SCOPE("PdmDb::cascadedRows");
    QSqlQuery query(connection);
    bool ok = query.prepare(select);
    if (ok) {
        query.bindValue(QStringLiteral(":id"), QVariant(id.value()));
        ok = query.exec();
    }
    if (!ok) {
        error = what.arg(pdmdbErrorText(query));
        return false;
    }
    while (query.next()) {
        const PdmId child(query.value(0).toUInt());
        // A live row belongs to an object that is still in the model, so its id must not be
        // reported as deleted.
        if (!isLive(child))
            m_cascadedRows << child;
    }
    return true;
}

// Carries out the removals collected during the walk. By this time what moved out of these groups
// has been written under its new owner, so the cascade no longer reaches it.
bool PdmDb::removeDeferredGroups(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::removeDeferredGroups");
    const auto cascaded = [&](const QString &table, const QString &column, PdmId id, const QString &what) {
        return cascadedRows(connection, QStringLiteral("SELECT id FROM %1 WHERE %2 = :id").arg(table, column), id, what,
                            error);
    };
    // The curve ids are selected while the rows exist, then the group's row goes, and finally the
    // table with its values, which is not tied to the row and has to be dropped by itself.
    for (PdmId id : std::as_const(m_removedCurveGroups)) {
        if (!cascaded(QStringLiteral("Curve"), QStringLiteral("idCurveGroup"), id, tr("Erro removendo grupo de curvas:\n%1"))
            || !PdmDbCurveGroupDAO::remove(connection, id, error)
            || !PdmDbDataDAO::removeGroupDataTable(connection, id, error))
            return false;
    }
    for (PdmId id : std::as_const(m_removedAttributeGroups)) {
        if (!cascaded(QStringLiteral("Attribute"), QStringLiteral("idAttributeGroup"), id,
                      tr("Erro removendo grupo de atributos:\n%1"))
            || !PdmDbAttributeGroupDAO::remove(connection, id, error))
            return false;
    }
    return true;
}

// Notes the attribute group an owner's row used to name, provided that the owner really changed
// its reference. A project, a well and a section call it after writing their own row.
void PdmDb::deferReplacedAttributeGroup(const PdmDbObjectChangeTracker *tracker, bool changed, PdmId current)
{
    CALL_STACK_SCOPE("PdmDb::deferReplacedAttributeGroup");
    // Removed at the end of the save (the owner's row no longer refers to it then), and only
    // when nothing holds it.
    if (!changed || !tracker)
        return;
    const PdmId old = tracker->storedReferenceId();
    // Null means that there was none before, and an id equal to current means that the reference
    // is back where it was. The last test prevents a second entry when the group was already
    // collected through a well's list.
    if (!old.isNull() && old != current && !isLive(old) && !m_removedAttributeGroups.contains(old))
        m_removedAttributeGroups << old;
}

// Shared by the project and the wells; the caller passes the id of its own kind and leaves the
// other null. ownerNew makes each group count as added, since no change map lists what a new owner
// brought with it.
bool PdmDb::saveCurveGroupListUpdates(QSqlDatabase &connection, const PdmDbChangeMap &changes,
                                      const QList<PdmCurveGroupHandle> &groups,
                                      const PdmId &wellId, const PdmId &projectId,
                                      QString &error, bool ownerNew)
{
    CALL_STACK_SCOPE("PdmDb::saveCurveGroupListUpdates");
    // A removed group's row stays until every group is written (see m_removedCurveGroups);
    // its name is set aside now, for a group that takes it.
    PdmIdList removed;
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        // An id that is already collected had its name set aside at that time and needs nothing
        // more.
        if (it.value() == PdmDbChildRemoved && !isLive(it.key()) && !m_removedCurveGroups.contains(it.key()))
            removed << it.key();
    }
    m_removedCurveGroups << removed;
    if (!clearUniqueValues(connection, removed, QStringLiteral("CurveGroup"), QStringLiteral("id"),
                           QStringLiteral("name"), error)
        || !clearUniqueValues(connection, pdmdbSaveUpdatesRenamed(groups, pdmdbSaveUpdatesNameBit),
                              QStringLiteral("CurveGroup"), QStringLiteral("id"), QStringLiteral("name"), error))
        return false;
    for (const PdmCurveGroupHandle &group : groups) {
        if (!saveCurveGroupUpdates(connection, group, wellId, projectId,
                                   changes.value(group.id()) == PdmDbChildAdded || ownerNew, error))
            return false;
    }
    return true;
}

// Works in the order the references demand: origin and global group, the well's row, its link to
// the project, then its groups and zones. A well that is not in memory is left untouched in the
// file.
bool PdmDb::saveWellUpdates(QSqlDatabase &connection, const PdmWellHandle &handle,
                            const PdmId &projectId, bool added, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveWellUpdates");
    const PdmSharedWell well = pdmdbSaveUpdatesResolve(handle);
    if (!well)
        return true;
    const auto *tracker = pdmdbSaveUpdatesTracker<PdmDbWellChangeTracker>(well.data());
    const PdmDbChangeMap &attributeGroups =
        tracker ? tracker->attributeGroupMap() : pdmdbSaveUpdatesEmptyMap();
    const PdmDbChangeMap &groups = tracker ? tracker->curveGroupMap() : pdmdbSaveUpdatesEmptyMap();
    const PdmDbChangeMap &zones = tracker ? tracker->zoneMap() : pdmdbSaveUpdatesEmptyMap();

    if (!saveOriginUpdates(connection, well->origin(), error))
        return false;
    // The bit separates a replaced global group from one that was merely edited; both the
    // attaching and the later removal of the old group depend on it.
    const bool globalChanged = well->state() & PdmWell::GlobalAttributeGroupBit;
    if (!saveAttributeGroupUpdates(connection, well->globalAttributeGroup(), PdmId(),
                                   globalChanged, error))
        return false;
    // An existing well's update is followed by followWell, and both must succeed. A new well is
    // only inserted.
    if (pdmdbSaveUpdatesChanged(well.data())) {
        const bool ok = well->isNew() ? PdmDbWellDAO::insert(connection, well, error)
                                      : PdmDbWellDAO::update(connection, well, error)
                                            && PdmDbSectionDAO::followWell(connection, well, error);
        if (!ok)
            return false;
    }
    // Waits for the row above, since a new well has to exist before the link can name it.
    if (added && !PdmDbWellDAO::addWellToProject(connection, well->id(), projectId, error))
        return false;
    if (!saveObjectAttributeGroupUpdates(connection, well, QStringLiteral("WellObjectAttribute"),
                                         error))
        return false;
    deferReplacedAttributeGroup(tracker, globalChanged, well->globalAttributeGroup().id());
    // What a new well holds that has rows of its own sits under another well in the file (one an
    // undo took it back from, whose row this save may delete): it joins this one first.
    for (const PdmAttributeGroupHandle &group : well->attributeGroups()) {
        if (!saveAttributeGroupUpdates(connection, group, well->id(),
                                       attributeGroups.value(group.id()) == PdmDbChildAdded || well->isNew(),
                                       error))
            return false;
    }
    // Attribute groups are not deleted here. Another well, saved later in the same pass, may be
    // taking attributes out of them, and the deletion would carry off those rows.
    for (auto it = attributeGroups.constBegin(); it != attributeGroups.constEnd(); ++it) {
        if (it.value() == PdmDbChildRemoved && !isLive(it.key()) && !m_removedAttributeGroups.contains(it.key()))
            m_removedAttributeGroups << it.key();
    }
    if (!saveCurveGroupListUpdates(connection, groups, well->curveGroups(), well->id(), PdmId(),
                                   error, well->isNew()))
        return false;
    // Zones have no rows of their own kind below them to rescue, so a removed zone is deleted on
    // the spot and its name is free for the zones that follow.
    for (auto it = zones.constBegin(); it != zones.constEnd(); ++it) {
        if (it.value() == PdmDbChildRemoved && !isLive(it.key())
            && !PdmDbZoneDAO::remove(connection, it.key(), error))
            return false;
    }
    const QList<PdmZoneHandle> zoneHandles = well->zones();
    if (!clearUniqueValues(connection, pdmdbSaveUpdatesRenamed(zoneHandles, pdmdbSaveUpdatesNameBit),
                           QStringLiteral("Zone"), QStringLiteral("id"), QStringLiteral("name"),
                           error))
        return false;
    for (const PdmZoneHandle &zone : zoneHandles) {
        if (!saveZoneUpdates(connection, zone, well->id(),
                             zones.value(zone.id()) == PdmDbChildAdded || well->isNew(), error))
            return false;
    }
    return true;
}

// Saves the attribute group before the section's row that names it. If the section is unchanged
// but has joined the project, only its link to the project is written.
bool PdmDb::saveSectionUpdates(QSqlDatabase &connection, const PdmSectionHandle &handle,
                               const PdmId &projectId, bool added, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveSectionUpdates");
    const PdmSharedSection section = pdmdbSaveUpdatesResolve(handle);
    if (!section)
        return true;
    if (!saveOriginUpdates(connection, section->origin(), error))
        return false;
    const bool attributeChanged = section->state() & PdmSection::AttributeGroupBit;
    if (!saveAttributeGroupUpdates(connection, section->attributeGroup(), PdmId(),
                                   attributeChanged, error))
        return false;
    bool ok = true;
    if (pdmdbSaveUpdatesChanged(section.data())) {
        ok = section->isNew() ? PdmDbSectionDAO::insert(connection, section, projectId, error)
                              : PdmDbSectionDAO::update(connection, section, projectId, error);
    } else if (added) {
        ok = PdmDbSectionDAO::updateProject(connection, section, projectId, error);
    }
    if (!ok
        || !saveObjectAttributeGroupUpdates(connection, section,
                                            QStringLiteral("SectionObjectAttribute"), error))
        return false;
    // Placed after the row is written, so that the group replaced is no longer named by this
    // section when it is finally deleted.
    deferReplacedAttributeGroup(pdmdbSaveUpdatesTracker<PdmDbSectionChangeTracker>(section.data()), attributeChanged,
                                section->attributeGroup().id());
    return true;
}

// A zone that moved in gets a full update even if its state is clean, because its stored name is a
// placeholder by now. Otherwise an added zone just changes its owner.
bool PdmDb::saveZoneUpdates(QSqlDatabase &connection, const PdmZoneHandle &handle,
                            const PdmId &wellId, bool added, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveZoneUpdates");
    const PdmSharedZone zone = pdmdbSaveUpdatesResolve(handle);
    if (!zone)
        return true;
    if (!saveOriginUpdates(connection, zone->origin(), error))
        return false;
    bool ok = true;
    if (pdmdbSaveUpdatesRewrite(zone.data(), m_movedIn)) {
        ok = zone->isNew() ? PdmDbZoneDAO::insert(connection, zone, wellId, error)
                           : PdmDbZoneDAO::update(connection, zone, wellId, error);
    } else if (added) {
        ok = PdmDbZoneDAO::updateOwner(connection, zone, wellId, error);
    }
    return ok
           && saveObjectAttributeGroupUpdates(connection, zone,
                                              QStringLiteral("ZoneObjectAttribute"), error);
}

// Writes the index, the group, the curves and then the values. One of wellId and projectId is
// null, depending on the kind of owner.
bool PdmDb::saveCurveGroupUpdates(QSqlDatabase &connection, const PdmCurveGroupHandle &handle,
                                  const PdmId &wellId, const PdmId &projectId, bool added,
                                  QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveCurveGroupUpdates");
    const PdmSharedCurveGroup group = pdmdbSaveUpdatesResolve(handle);
    if (!group)
        return true;
    const PdmSharedIndex index = group->index();
    // The data table is built around the index, so a group without one cannot be stored and the
    // save fails with the group's id in the message.
    if (!index) {
        error = tr("Grupo de curvas não está associado a nenhum indice (Id = %1).")
                    .arg(group->id().value());
        return false;
    }
    if (!saveOriginUpdates(connection, group->origin(), error)
        || !saveOriginUpdates(connection, index->origin(), error))
        return false;
    const bool indexChanged = group->state() & PdmCurveGroup::IndexBit;
    // The index row names its data objects. An index with a clean state is therefore rewritten as
    // well when it was given a new data object, or the row would keep pointing at the old one.
    if (pdmdbSaveUpdatesChanged(index.data())
        || pdmdbSaveUpdatesHasNewData(pdmdbSaveUpdatesIndexColumns(index))) {
        const bool ok = index->isNew() ? PdmDbIndexDAO::insert(connection, index, error)
                                       : PdmDbIndexDAO::update(connection, index, error);
        if (!ok)
            return false;
    }
    if (!saveObjectAttributeGroupUpdates(connection, index, QStringLiteral("IndexObjectAttribute"),
                                         error))
        return false;
    bool ok = true;
    if (pdmdbSaveUpdatesRewrite(group.data(), m_movedIn)) {
        ok = group->isNew()
                 ? PdmDbCurveGroupDAO::insert(connection, group, wellId, projectId, error)
                 : PdmDbCurveGroupDAO::update(connection, group, wellId, projectId, error);
    } else if (added) {
        ok = PdmDbCurveGroupDAO::updateOwner(connection, group, wellId, projectId, error);
    }
    if (!ok
        || !saveObjectAttributeGroupUpdates(connection, group,
                                            QStringLiteral("CurveGroupObjectAttribute"), error))
        return false;
    const auto *tracker = pdmdbSaveUpdatesTracker<PdmDbCurveGroupChangeTracker>(group.data());
    // The old index goes only after the group's row has been written with the new one, and not if
    // it is still live, for then it is in use elsewhere.
    if (indexChanged && tracker) {
        const PdmId old = tracker->storedReferenceId();
        if (!old.isNull() && old != index->id() && !isLive(old)
            && !PdmDbIndexDAO::remove(connection, old, error))
            return false;
    }
    const PdmDbChangeMap &changes = tracker ? tracker->curveMap() : pdmdbSaveUpdatesEmptyMap();
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        if (it.value() == PdmDbChildRemoved && !isLive(it.key())
            && !PdmDbCurveDAO::remove(connection, it.key(), error))
            return false;
    }
    const PdmCurveGroup::CurveMap curves = group->curves();
    // Curves renamed in this save give up their names together, after the removed curves have
    // gone. The loop below rewrites each, because the rename left a bit in its state.
    if (!clearUniqueValues(connection, pdmdbSaveUpdatesRenamed(curves, pdmdbSaveUpdatesNameBit),
                           QStringLiteral("Curve"), QStringLiteral("id"), QStringLiteral("name"),
                           error))
        return false;
    for (const PdmSharedCurve &curve : curves) {
        if (!saveOriginUpdates(connection, curve->origin(), error))
            return false;
        // A stored curve of a new group joins it (see saveAttributeGroupUpdates).
        if (pdmdbSaveUpdatesRewrite(curve.data(), m_movedIn) || group->isNew()
            || pdmdbSaveUpdatesHasNewData(pdmdbSaveUpdatesCurveColumns(curve))) {
            // The update also rewrites the group id, which is how a curve that moved in is
            // confirmed under this group with its real name.
            ok = curve->isNew() ? PdmDbCurveDAO::insert(connection, curve, group->id(), error)
                                : PdmDbCurveDAO::update(connection, curve, group->id(), error);
            if (!ok)
                return false;
        }
        if (!saveObjectAttributeGroupUpdates(connection, curve,
                                             QStringLiteral("CurveObjectAttribute"), error))
            return false;
    }
    // Runs even if no row changed, since a change in the values shows in the data objects and not
    // necessarily in the curve.
    return saveCurveDataUpdates(connection, group, error);
}

// Sorts the columns into new, changed and kept, and picks the cheapest write that gives the right
// table: none, an update in place, added columns, a rebuild or a whole new table. Take an index
// column and 3 curves of one column each, so total is 4, for the examples below.
bool PdmDb::saveCurveDataUpdates(QSqlDatabase &connection, const PdmSharedCurveGroup &group,
                                 QString &error)
{
    CALL_STACK_SCOPE("PdmDb::saveCurveDataUpdates");
    // Vectors of different lengths would be stored with rows cut off or made up.
    error = group->rowMismatch();
    if (!error.isEmpty())
        return false;
    const auto *tracker = pdmdbSaveUpdatesTracker<PdmDbCurveGroupChangeTracker>(group.data());
    const PdmDbChangeMap &changes = tracker ? tracker->curveMap() : pdmdbSaveUpdatesEmptyMap();
    const PdmSharedIndex index = group->index();
    PdmDbSaveUpdatesDataLists lists;

    // Compares the index stored in the file with the present one. A replaced index has its columns
    // under other ids, so they are all treated as new to this table.
    const bool indexReplaced = tracker && index && tracker->storedReferenceId() != index->id();
    const QList<PdmDbSaveUpdatesColumn> indexColumns = pdmdbSaveUpdatesIndexColumns(index);
    // A stored index or curve that was given a new data object leaves the old object's column
    // behind: the table is rebuilt without it.
    bool dataReplaced = !group->isNew() && index && !index->isNew() && !indexReplaced
                        && pdmdbSaveUpdatesHasNewData(indexColumns);
    // A new group's table is made with every column, stored data or not.
    for (const PdmDbSaveUpdatesColumn &column : indexColumns)
        pdmdbSaveUpdatesClassify(column, indexReplaced || group->isNew(), lists);
    // Counts the columns the table should have. The choices below compare the sizes of the lists
    // with it.
    int total = indexColumns.size();

    const PdmCurveGroup::CurveMap curves = group->curves();
    for (const PdmSharedCurve &curve : curves) {
        // An attached curve has no column in this table yet, so even unchanged stored data has to
        // be written into it.
        const bool attached = changes.value(curve->id()) == PdmDbChildAdded;
        const QList<PdmDbSaveUpdatesColumn> columns = pdmdbSaveUpdatesCurveColumns(curve);
        for (const PdmDbSaveUpdatesColumn &column : columns)
            pdmdbSaveUpdatesClassify(column, attached || group->isNew(), lists);
        dataReplaced = dataReplaced
                       || (!group->isNew() && !curve->isNew() && !attached
                           && pdmdbSaveUpdatesHasNewData(columns));
        total += columns.size();
    }
    // Being live makes no difference here, unlike in the deletion of rows: a curve that moved to
    // another group leaves its column behind in this table just the same.
    const bool curvesRemoved = std::any_of(changes.constBegin(), changes.constEnd(),
                                           [](int value) { return value == PdmDbChildRemoved; });
    // In each of these cases the table has a column that no longer belongs, which adding or
    // updating columns cannot take away.
    const bool rebuild = indexReplaced || curvesRemoved || dataReplaced;
    const PdmId groupId = group->id();
    const QList<PdmSharedData> written = lists.changedColumns + lists.newColumns;
    // True when no column is left as it was, so the written columns make up the whole table.
    const bool all = written.size() == total;

    bool ok = true;
    if (group->isNew() && !lists.keptColumns.isEmpty()) {
        // The values of a new group can only come from memory: writing it without them would
        // store a group that silently lost its columns.
        error = tr("Pdm: o grupo de curvas %1 (Id = %2) é novo, mas %3 coluna(s) de dados "
                   "não estão carregadas; nada foi salvo.")
                    .arg(group->name())
                    .arg(group->id().value())
                    .arg(lists.keptColumns.size());
        return false;
    }
    // A new group has no table yet. The check above made sure that no column is missing from
    // newColumns for want of being loaded.
    if (group->isNew()) {
        ok = PdmDbDataDAO::createGroupDataTable(connection, groupId, lists.newColumns, error)
             && PdmDbDataDAO::insertGroupData(connection, groupId, lists.newColumns, error);
    } else if (lists.keptColumns.size() == total && !rebuild) {
        // Nothing to write.
    } else if (lists.newColumns.isEmpty() && !rebuild) {
        // Only existing columns have new values. With 1 of the 4 changed the lists are 1 changed
        // and 3 kept, and the flag is false; with all 4 changed it is true.
        ok = PdmDbDataDAO::updateGroupData(connection, groupId, lists.changedColumns,
                                           lists.changedColumns.size() == total, error);
    } else if (!rebuild) {
        // A curve an undo brought back new into the group a save had written it in (that save's
        // state redone) finds its column there: it is written over, not added again.
        QSet<PdmId> stored;
        // Reached when a column is new and none has to go, as when the fourth curve joins: 1 new
        // and 4 kept out of 5. The table is asked which columns it has before any is added.
        ok = PdmDbDataDAO::storedColumns(connection, groupId, stored, error);
        QList<PdmSharedData> added;
        for (const PdmSharedData &data : std::as_const(lists.newColumns)) {
            if (!stored.contains(data->id()))
                added << data;
        }
        // Only missing columns are added, but all written ones get their values, including those
        // already found in the table.
        ok = ok && PdmDbDataDAO::addColsToGroupDataTable(connection, groupId, added, error)
             && PdmDbDataDAO::updateGroupData(connection, groupId, written, all, error);
    } else {
        // Rebuilds the table with just the written and the kept columns. If one of the 3 curves
        // was removed, total is 3 with 3 kept and nothing written, and the rebuild alone finishes
        // the work.
        ok = PdmDbDataDAO::updateGroupDataTable(connection, groupId, written, lists.keptColumns,
                                                error);
        if (ok && !written.isEmpty()) {
            // With nothing kept, the rebuilt table has no rows carried over, so rows are inserted.
            // With kept columns the rows are already there and the written values are filled in.
            ok = lists.keptColumns.isEmpty()
                     ? PdmDbDataDAO::insertGroupData(connection, groupId, written, error)
                     : PdmDbDataDAO::updateGroupData(connection, groupId, written, all, error);
        }
    }
    // Marks and attributes follow the values and do not depend on the branch taken above, so an
    // edit of the marks alone is stored even if the table is not touched.
    if (ok && !lists.markInserts.isEmpty())
        ok = PdmDbDataDAO::insertInvDataAndAttributes(connection, lists.markInserts, error);
    if (ok && !lists.markUpdates.isEmpty())
        ok = PdmDbDataDAO::updateInvDataAndAttributes(connection, lists.markUpdates, error);
    return ok;
}

// First half of a renaming in two steps. To swap the names of curves 12 and 15, the rows first
// become __PdmDb__12__ and __PdmDb__15__, and the later updates write the real names without a
// collision. Each id passed must have its row rewritten or deleted further on in the same save, or
// the placeholder would remain.
bool PdmDb::clearUniqueValues(QSqlDatabase &connection, const PdmIdList &ids,
                              const QString &table, const QString &idColumn,
                              const QString &uniqueColumn, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::clearUniqueValues");
    // An empty list is the usual case when nothing was renamed; it succeeds without preparing a
    // statement.
    if (ids.isEmpty())
        return true;
    QVariantList names;
    QVariantList boundIds;
    for (PdmId id : ids) {
        // The id makes the placeholder unique within its table, which the column requires.
        names << QStringLiteral("__PdmDb__%1__").arg(id.value());
        boundIds << QVariant(id.value());
    }
    // Table and column names come from this file only; the values are bound.
    QSqlQuery query(connection);
    bool ok = query.prepare(QStringLiteral("UPDATE %1 SET %2 = :name WHERE %3 = :id")
                                .arg(table, uniqueColumn, idColumn));
    if (ok) {
        // Both lists have the same length and order, so the batch pairs the first name with the
        // first id and so on.
        query.bindValue(QStringLiteral(":name"), names);
        query.bindValue(QStringLiteral(":id"), boundIds);
        ok = pdmdbRunBatch(query);
    }
    if (!ok) {
        error = tr("Erro atualizando valores UNIQUE para tabela %1, coluna %2:\n%3")
                    .arg(table, uniqueColumn, pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Drops data tables whose curve group no longer has a row, as happens when a deleted well takes
// its groups along. It must run after those deletions, as it compares the tables with the group
// rows left.
bool PdmDb::dropOrphanGroupDataTables(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::dropOrphanGroupDataTables");
    PdmIdList groups;
    // Asked with null ids for both well and project, so that the list covers the groups whatever
    // their owner. A failure here stops the method before any table is dropped.
    if (!PdmDbCurveGroupDAO::loadGroupList(connection, PdmId(), PdmId(), groups, error))
        return false;
    const QSet<PdmId> known(groups.constBegin(), groups.constEnd());
    const QStringList tables = connection.tables(QSql::Tables);
    for (const QString &table : tables) {
        if (!table.startsWith(QLatin1String("GroupData")))
            continue;
        bool number = false;
        // The prefix GroupData has 9 characters, so GroupData42 gives 42. A name whose remainder
        // is not a number fails the conversion and the table is left alone.
        const PdmId id = table.mid(9).toUInt(&number);
        if (number && !known.contains(id)
            && !PdmDbDataDAO::removeGroupDataTable(connection, id, error))
            return false;
    }
    return true;
}

// The call requires a list of ids, but the caller only needs to know whether the removal
// succeeded, so the list is discarded.
bool PdmDb::removeUnusedOrigins(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::removeUnusedOrigins");
    QVariantList ids;
    return PdmDbOriginDAO::removeUnused(connection, ids, error);
}
