/*
 * Writes, lists, deletes and loads the CurveGroup rows that tie an index and a set of curves to a
 * well or project. Writes bind one row and then hand the object attributes to
 * PdmDbObjectAttributesDAO. A load reads the row, builds the group, attaches its well, attribute
 * group, index and curves, and in non-lazy mode fetches the values in one pass through
 * PdmDbDataDAO::loadList. The column builder and the handout walk index and curves in the same
 * order, because values are matched by position alone. Until the group is shared, a failure has to
 * take what was registered so far out of the data manager again.
 */
#include "pdmdbCurveGroupDAO.h"
#include "pdmdbKeptQuery.h"

#include "pdmdbChangeTracker.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmdb.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbCurveDAO.h"
#include "pdmdbDataDAO.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbStatement.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

// The string is built on the first call and returned by reference afterwards. Insert, update and
// load share this one name, so they address the same attribute table.
const QString &pdmdbCurveGroupDAOAttributeTable()
{
    CALL_STACK_SCOPE("pdmdbCurveGroupDAOAttributeTable");
    static const QString table = QStringLiteral("CurveGroupObjectAttribute");
    return table;
}

// The translation context is fixed here, so messages from the free helpers and from the class
// members are looked up under the same context.
QString pdmdbCurveGroupDAOText(const char *text)
{
    CALL_STACK_SCOPE("pdmdbCurveGroupDAOText");
    return QCoreApplication::translate("PdmDbCurveGroupDAO", text);
}

// The seven values of the insert and the update.
void pdmdbCurveGroupDAOBindRow(QSqlQuery &query, const PdmSharedCurveGroup &group, PdmId idWell,
                               PdmId idProject)
{
    CALL_STACK_SCOPE("pdmdbCurveGroupDAOBindRow");
    // The index can be missing on a group being saved. A null id is passed on in that case instead
    // of calling id() on a null pointer.
    const PdmSharedIndex index = group->index();
    // Binding goes by name, not position, because the two statements place :id differently: first
    // in the INSERT, last in the WHERE of the UPDATE.
    query.bindValue(QStringLiteral(":id"), pdmdbId(group->id()));
    query.bindValue(QStringLiteral(":name"), group->name());
    query.bindValue(QStringLiteral(":idIndex"), pdmdbOptionalId(index ? index->id() : PdmId()));
    query.bindValue(QStringLiteral(":idAttributeGroup"),
                    pdmdbOptionalId(group->attributeGroup().id()));
    query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(group->origin().id()));
    query.bindValue(QStringLiteral(":idWell"), pdmdbOptionalId(idWell));
    query.bindValue(QStringLiteral(":idProject"), pdmdbOptionalId(idProject));
}

// Raises the data manager's ignore-child-changes flag and puts it back as it was.
class PdmDbCurveGroupDAOLoadingScope
{
public:
    // The old value is read in the initializer list, before the body raises the flag. Nested
    // scopes therefore work: an inner one that finds the flag already true puts back true, and the
    // outer one still decides when it drops.
    explicit PdmDbCurveGroupDAOLoadingScope(PdmDataManager *dataManager)
        : m_dataManager(dataManager), m_wasLoading(dataManager->isLoading())
    {
        CALL_STACK_SCOPE("PdmDbCurveGroupDAOLoadingScope::PdmDbCurveGroupDAOLoadingScope");
        m_dataManager->setLoading(true);
    }
    ~PdmDbCurveGroupDAOLoadingScope()
    {
        CALL_STACK_SCOPE("PdmDbCurveGroupDAOLoadingScope::~PdmDbCurveGroupDAOLoadingScope");
        // Runs on early returns too, which is why the flag is handled by a scope object and not by
        // paired calls.
        m_dataManager->setLoading(m_wasLoading);
    }
    // A copy would restore the flag a second time, possibly while another scope still needs it
    // raised.
    PdmDbCurveGroupDAOLoadingScope(const PdmDbCurveGroupDAOLoadingScope &) = delete;
    PdmDbCurveGroupDAOLoadingScope &operator=(const PdmDbCurveGroupDAOLoadingScope &) = delete;

private:
    PdmDataManager *m_dataManager;
    bool m_wasLoading;
};

// Handles that hold just an id are skipped, as no object was brought into memory through them.
// After a lazy load this is the usual case.
template <class Data>
void pdmdbCurveGroupDAORemoveCarrier(PdmDataManager *dataManager, const PdmHandle<Data> &handle)
{
    CALL_STACK_SCOPE("pdmdbCurveGroupDAORemoveCarrier");
    if (handle.isLoaded())
        dataManager->removeObjectFromMap(handle.id());
}

// An object of a failed load leaves the registry with its loaded data carriers and its
// object-attribute groups. Its semantic keeps the count: the stored object still refers to it.
void pdmdbCurveGroupDAOUnregister(PdmDataManager *dataManager, const PdmSharedObject &object)
{
    CALL_STACK_SCOPE("pdmdbCurveGroupDAOUnregister");
    // The casts form one chain, so an object is treated as the first kind that matches. An object
    // of none of these kinds has no carriers to drop and goes straight to its own removal at the
    // end.
    if (const auto numericCurve = pdmCast<PdmNumericCurve>(object)) {
        pdmdbCurveGroupDAORemoveCarrier(dataManager, numericCurve->dataHandle());
    } else if (const auto textCurve = pdmCast<PdmTextCurve>(object)) {
        pdmdbCurveGroupDAORemoveCarrier(dataManager, textCurve->dataHandle());
    } else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(object)) {
        // A multiple curve has one data handle per dimension, and some may be loaded while others
        // are not, so they are tested one by one.
        for (int d = 0; d < multiple->dimensions(); ++d)
            pdmdbCurveGroupDAORemoveCarrier(dataManager, multiple->dataHandle(d));
    } else if (const auto numericIndex = pdmCast<PdmNumericIndex>(object)) {
        pdmdbCurveGroupDAORemoveCarrier(dataManager, numericIndex->dataHandle());
    } else if (const auto interval = pdmCast<PdmIntervalIndex>(object)) {
        pdmdbCurveGroupDAORemoveCarrier(dataManager, interval->topsHandle());
        pdmdbCurveGroupDAORemoveCarrier(dataManager, interval->basesHandle());
    } else if (const auto attributeGroup = pdmCast<PdmAttributeGroup>(object)) {
        // The attributes of a group are registered as objects of their own, so removing the group
        // alone would leave them in the registry.
        for (const PdmSharedAttribute &attribute : attributeGroup->attributeList())
            dataManager->removeObjectFromMap(PdmSharedObject(attribute));
    }
    // The object itself goes last, since its handles and attribute list are what the branches
    // above read to find the dependents.
    dataManager->removeObjectFromMap(object);
}

// The data objects of every value of the group, in the order they are handed out again.
PdmDbDataColumnList pdmdbCurveGroupDAOColumns(const PdmSharedIndex &index,
                                              const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("pdmdbCurveGroupDAOColumns");
    // The order built here is a contract with pdmdbCurveGroupDAOHandOut: index first, then the
    // curves in list order, dimensions ascending. An interval index, one numeric curve and a
    // multiple curve of 3 dimensions give 2 + 1 + 3 = 6 columns, at positions 0 to 5. A change to
    // one walk must be made in the other as well.
    const qint32 numeric = PdmData::NumericDataType;
    PdmDbDataColumnList columns;
    if (const auto numericIndex = pdmCast<PdmNumericIndex>(index)) {
        columns.append(PdmDbDataColumn(numericIndex->dataHandle().id(), numeric));
    } else if (const auto interval = pdmCast<PdmIntervalIndex>(index)) {
        // Tops come before bases; the handout takes them in that order, and swapping them here
        // would silently exchange the two limits.
        columns.append(PdmDbDataColumn(interval->topsHandle().id(), numeric));
        columns.append(PdmDbDataColumn(interval->basesHandle().id(), numeric));
    }
    for (const PdmSharedCurve &curve : curves) {
        if (const auto numericCurve = pdmCast<PdmNumericCurve>(curve)) {
            columns.append(PdmDbDataColumn(numericCurve->dataHandle().id(), numeric));
        } else if (const auto textCurve = pdmCast<PdmTextCurve>(curve)) {
            // The type decides which class loadList creates. With the numeric type, the cast in
            // nextText would yield null and the curve would get no data.
            columns.append(PdmDbDataColumn(textCurve->dataHandle().id(), PdmData::TextDataType));
        } else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
            for (int d = 0; d < multiple->dimensions(); ++d)
                columns.append(PdmDbDataColumn(multiple->dataHandle(d).id(), numeric));
        }
    }
    return columns;
}

// Hands the loaded data objects to their owners in column order.
class PdmDbCurveGroupDAODataHandout
{
public:
    // The list is held by reference, not copied, so it must outlive this object. In
    // pdmdbCurveGroupDAOHandOut it is a parameter and does.
    explicit PdmDbCurveGroupDAODataHandout(const QList<PdmSharedData> &data) : m_data(data)
    {
        CALL_STACK_SCOPE("PdmDbCurveGroupDAODataHandout::PdmDbCurveGroupDAODataHandout");
    }

    // Takes the next object and gives it the settings of its curve, which the value table does not
    // hold. A wrong kind yields null, but the position has already moved on, so the following
    // owners still receive their own data.
    PdmSharedNumericData nextNumeric(bool hasNa, double naValue, const Unit &unit)
    {
        CALL_STACK_SCOPE("PdmDbCurveGroupDAODataHandout::nextNumeric");
        const PdmSharedNumericData data = pdmCast<PdmNumericData>(next());
        if (data) {
            data->vector()->setNaValue(hasNa, naValue);
            data->vector()->setUnit(unit);
            // Cleared after the setters, so that change bits raised by setting the NA value and
            // the unit do not make freshly loaded data look modified.
            data->maskState(0);
        }
        return data;
    }

    // Index values get a unit but no NA value, which is the difference from nextNumeric.
    PdmSharedNumericData nextIndexData(const Unit &unit)
    {
        CALL_STACK_SCOPE("PdmDbCurveGroupDAODataHandout::nextIndexData");
        const PdmSharedNumericData data = pdmCast<PdmNumericData>(next());
        if (data) {
            data->vector()->setUnit(unit);
            data->maskState(0);
        }
        return data;
    }

    PdmSharedTextData nextText(bool hasNa, const QString &naValue)
    {
        CALL_STACK_SCOPE("PdmDbCurveGroupDAODataHandout::nextText");
        const PdmSharedTextData data = pdmCast<PdmTextData>(next());
        if (data) {
            data->vector()->setNaValue(hasNa, naValue);
            data->maskState(0);
        }
        return data;
    }

private:
    // Past the end of the list a null pointer comes back and the position stays put, so a short
    // list leaves the remaining owners without data instead of reading out of range.
    PdmSharedData next()
    {
        CALL_STACK_SCOPE("PdmDbCurveGroupDAODataHandout::next");
        return m_position < m_data.size() ? m_data.at(m_position++) : PdmSharedData();
    }

    const QList<PdmSharedData> &m_data;
    qsizetype m_position = 0;
};

// Mirrors the walk of pdmdbCurveGroupDAOColumns branch by branch, taking one object where that
// function appended one column. Owners whose object is null keep the handle they had.
void pdmdbCurveGroupDAOHandOut(const PdmSharedIndex &index, const QList<PdmSharedCurve> &curves,
                               const QList<PdmSharedData> &data)
{
    CALL_STACK_SCOPE("pdmdbCurveGroupDAOHandOut");
    PdmDbCurveGroupDAODataHandout handout(data);
    if (const auto numericIndex = pdmCast<PdmNumericIndex>(index)) {
        if (const auto values = handout.nextIndexData(numericIndex->unit()))
            numericIndex->setData(PdmNumericDataHandle(values));
    } else if (const auto interval = pdmCast<PdmIntervalIndex>(index)) {
        // Both objects are taken before either is tested, so the position moves by two even if one
        // is missing. The interval gets its limits together or not at all.
        const auto tops = handout.nextIndexData(interval->unit());
        const auto bases = handout.nextIndexData(interval->unit());
        if (tops && bases)
            interval->setData(PdmNumericDataHandle(tops), PdmNumericDataHandle(bases));
    }
    for (const PdmSharedCurve &curve : curves) {
        if (const auto numericCurve = pdmCast<PdmNumericCurve>(curve)) {
            if (const auto values = handout.nextNumeric(numericCurve->hasNa(),
                                                        numericCurve->naValue(),
                                                        numericCurve->unit()))
                numericCurve->setData(PdmNumericDataHandle(values));
        } else if (const auto textCurve = pdmCast<PdmTextCurve>(curve)) {
            if (const auto values = handout.nextText(textCurve->hasNa(), textCurve->naValue()))
                textCurve->setData(PdmTextDataHandle(values));
        } else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
            // Hands out one object per dimension, with the NA value and unit of that same
            // dimension d.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                if (const auto values = handout.nextNumeric(multiple->hasNa(d),
                                                            multiple->naValue(d),
                                                            multiple->unit(d)))
                    multiple->setData(d, PdmNumericDataHandle(values));
            }
        }
    }
}

} // namespace

// Writes the row first and the object attributes after it. No transaction is opened here, so when
// the attributes fail the row has already been inserted and undoing it is up to the caller.
bool PdmDbCurveGroupDAO::insert(QSqlDatabase &connection, const PdmSharedCurveGroup &group,
                                PdmId idWell, PdmId idProject, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupDAO::insert");
    PdmDbProcessEvents();
    if (!pdmdbExecKept(
            connection,
            QStringLiteral("INSERT INTO CurveGroup (id, name, idIndex, idAttributeGroup, idOrigin, "
                           "idWell, idProject) VALUES (:id, :name, :idIndex, :idAttributeGroup, "
                           ":idOrigin, :idWell, :idProject)"),
            [&](QSqlQuery &query) { pdmdbCurveGroupDAOBindRow(query, group, idWell, idProject); },
            pdmdbCurveGroupDAOText("Erro inserindo grupo de curvas:\n%1"), error))
        return false;
    return PdmDbObjectAttributesDAO::insert(connection, group, pdmdbCurveGroupDAOAttributeTable(),
                                            error);
}

// Rewrites the complete row whatever has changed, since the state of the group is consulted just
// for the attributes. An id that matches no row is not detected here.
bool PdmDbCurveGroupDAO::update(QSqlDatabase &connection, const PdmSharedCurveGroup &group,
                                PdmId idWell, PdmId idProject, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupDAO::update");
    PdmDbProcessEvents();
    if (!pdmdbExecKept(
            connection,
            QStringLiteral("UPDATE CurveGroup SET name = :name, idIndex = :idIndex, "
                           "idAttributeGroup = :idAttributeGroup, idOrigin = :idOrigin, idWell = "
                           ":idWell, idProject = :idProject WHERE id = :id"),
            [&](QSqlQuery &query) { pdmdbCurveGroupDAOBindRow(query, group, idWell, idProject); },
            pdmdbCurveGroupDAOText("Erro atualizando grupo de curvas:\n%1"), error))
        return false;
    // The attributes live in their own table, so rewriting them is skipped unless their change bit
    // is set.
    if (group->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, group,
                                                pdmdbCurveGroupDAOAttributeTable(), error);
    return true;
}

// Moves a group to another well or project by touching the two owner columns alone. Name, index,
// attribute group and origin stay as stored, even if they differ in memory.
bool PdmDbCurveGroupDAO::updateOwner(QSqlDatabase &connection, const PdmSharedCurveGroup &group,
                                     PdmId idWell, PdmId idProject, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupDAO::updateOwner");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection,
        QStringLiteral(
            "UPDATE CurveGroup SET idWell = :idWell, idProject = :idProject WHERE id = :id"),
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":idWell"), pdmdbOptionalId(idWell));
            query.bindValue(QStringLiteral(":idProject"), pdmdbOptionalId(idProject));
            query.bindValue(QStringLiteral(":id"), pdmdbId(group->id()));
        },
        pdmdbCurveGroupDAOText("Erro atualizando poço/projeto associado ao grupo de curvas:\n%1"),
        error);
}

// Deletes the CurveGroup row by id. The value table of the group is dropped separately, by
// PdmDbDataDAO::removeGroupDataTable.
bool PdmDbCurveGroupDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupDAO::remove");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM CurveGroup WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), pdmdbId(id)); },
        pdmdbCurveGroupDAOText("Erro removendo grupo de curvas:\n%1"), error);
}

// Appends the ids of the groups of one owner to the list without clearing it first. The project
// wins when both ids are given: project 4 with well 9 lists the groups of project 4. With both
// null there is no WHERE clause and the whole table is listed.
bool PdmDbCurveGroupDAO::loadGroupList(QSqlDatabase &connection, PdmId idWell, PdmId idProject,
                                       PdmIdList &ids, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupDAO::loadGroupList");
    PdmDbProcessEvents();
    QString sql = QStringLiteral("SELECT id FROM CurveGroup");
    QString owner;
    PdmId ownerId;
    if (!idProject.isNull()) {
        sql += QStringLiteral(" WHERE idProject = :id");
        owner = pdmdbCurveGroupDAOText(" do projeto");
        ownerId = idProject;
    } else if (!idWell.isNull()) {
        sql += QStringLiteral(" WHERE idWell = :id");
        owner = pdmdbCurveGroupDAOText(" do poço");
        ownerId = idWell;
    }
    // The order the owner lists them in (appended as made): the index on the names would
    // otherwise give them by name.
    sql += QStringLiteral(" ORDER BY id");
    PdmDbKeptQuery kept(connection, sql);
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    if (ok) {
        // Without an owner the statement has no :id placeholder, so there is nothing to bind.
        if (!ownerId.isNull())
            query.bindValue(QStringLiteral(":id"), pdmdbId(ownerId));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        // Both texts go into a single arg call. Chained calls would search the inserted owner text
        // for markers again.
        error = pdmdbCurveGroupDAOText("Erro carregando identificadores dos grupos de curvas%1:\n%2")
                    .arg(owner, pdmdbErrorText(query));
        return false;
    }
    while (query.next())
        ids.append(PdmId(query.value(0).toUInt()));
    return true;
}

// Returns the shared group, or null with the message in error. The row is read and checked before
// anything is created, the parts are attached to a group still owned here, and the shared pointer
// is made at the very end, when nothing can fail any more.
PdmSharedCurveGroup PdmDbCurveGroupDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                             PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupDAO::load");
    PdmDbProcessEvents();
    QString name;
    PdmId idIndex;
    PdmId idAttributeGroup;
    PdmId idOrigin;
    PdmId idWell;
    {
        // The block ends the scope of this query before the nested loaders use the connection, so
        // the five values are copied into locals first.
        PdmDbKeptQuery kept(connection, QStringLiteral("SELECT name, idIndex, idAttributeGroup, idOrigin, idWell "
                                                       "FROM CurveGroup WHERE id = :id"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(id));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = pdmdbCurveGroupDAOText("Erro carregando dados do grupo de curvas:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedCurveGroup();
        }
        // A statement that ran but found no row gets its own message, distinct from the statement
        // failure above.
        if (!query.next()) {
            error = pdmdbCurveGroupDAOText("Grupo de curvas não encontrado (Id = %1).")
                        .arg(id.value());
            return PdmSharedCurveGroup();
        }
        name = query.value(0).toString();
        // A NULL column converts to 0 through toUInt, so a missing reference does not need a
        // separate test here.
        idIndex = PdmId(query.value(1).toUInt());
        idAttributeGroup = PdmId(query.value(2).toUInt());
        idOrigin = PdmId(query.value(3).toUInt());
        idWell = PdmId(query.value(4).toUInt());
    }
    // A group cannot be used without its index. The check comes before any object exists, so a
    // plain return is enough.
    if (idIndex.isNull()) {
        error = pdmdbCurveGroupDAOText(
                    "Grupo de curvas não está associado a nenhum indice (Id = %1).")
                    .arg(id.value());
        return PdmSharedCurveGroup();
    }

    PdmDataManager *dataManager = db->dataManager();
    // Whatever the steps below register (origins included) leaves the registry again when the
    // load fails.
    PdmDbLoadRecord record(dataManager);
    // The group belongs to this pointer until createShared takes it over, so the failing returns
    // delete it.
    std::unique_ptr<PdmCurveGroup> group(new PdmCurveGroup(name, id));
    // Declared ahead of the lambda, which captures them by reference and so sees whatever has been
    // loaded by the time it is called.
    PdmSharedIndex index;
    QList<PdmSharedCurve> curves;
    // Common exit for failures after the base object has loaded. The parts collected so far are
    // unregistered first and the record is rolled back after that. The attribute group is passed
    // as null, so one already in memory for other users is left alone.
    auto fail = [&]() {
        cleanupOnError(dataManager, group.get(), PdmSharedAttributeGroup(), curves, index);
        record.rollback();
        return PdmSharedCurveGroup();
    };

    // A well not in memory links its groups itself when it loads.
    const PdmSharedWell well =
        idWell.isNull() ? PdmSharedWell() : dataManager->typedObject<PdmWell>(idWell);
    // Linked before the attributes and the index are loaded; the same pointer, possibly null, is
    // used below to check the attribute group.
    if (well)
        group->setWell(well);

    // No index or curve has been loaded at this point, so this path rolls back the record without
    // going through the lambda.
    if (!PdmDbObjectDAO::load(connection, db, lazy, group.get(), idOrigin,
                              pdmdbCurveGroupDAOAttributeTable(), error)) {
        record.rollback();
        return PdmSharedCurveGroup();
    }

    // An object already in memory is preferred. Otherwise a lazy load stores a handle with the id
    // and a bridge for fetching it later, while a non-lazy load treats the absence as an error. A
    // group reported as removed from the well is skipped, leaving the curve group without one.
    if (!idAttributeGroup.isNull()
        && !PdmDbAttributeGroupRemovedFromWell(well.data(), idAttributeGroup)) {
        if (const PdmSharedAttributeGroup attributeGroup =
                dataManager->typedObject<PdmAttributeGroup>(idAttributeGroup)) {
            group->setAttributeGroup(PdmAttributeGroupHandle(attributeGroup));
        } else if (lazy) {
            group->setAttributeGroup(
                PdmAttributeGroupHandle(idAttributeGroup, db->attributeGroupBridge()));
        } else {
            error = pdmdbCurveGroupDAOText(
                "Grupo de atributos associado ao grupo de curvas não encontrado (lazy=false).");
            return fail();
        }
    }

    index = PdmDbIndexDAO::load(connection, db, lazy, true, idIndex, error);
    if (!index)
        return fail();
    // The empty group argument stands for the shared pointer that does not exist yet. The back
    // link is set by setGroup at the end.
    group->setIndex(index, PdmSharedCurveGroup());

    // The list is filled in place, so curves that arrived before a failure are visible to the
    // lambda and get unregistered.
    if (!PdmDbCurveDAO::loadList(connection, db, lazy, true, id, curves, error))
        return fail();
    for (const PdmSharedCurve &curve : std::as_const(curves)) {
        // A refused curve means a duplicate in the stored group, and the load is given up instead
        // of dropping one of the two.
        if (!group->addCurve(curve, PdmSharedCurveGroup())) {
            error = pdmdbCurveGroupDAOText("Erro: Grupo de curvas (Id=%1) possui curvas "
                                           "duplicadas (%2)\n")
                        .arg(id.value())
                        .arg(curve->name());
            return fail();
        }
    }

    if (!lazy) {
        // The values of index and curves share one table, so a single SELECT covers them. A lazy
        // load skips this, and the handles keep their data ids.
        QList<PdmSharedData> data;
        if (!PdmDbDataDAO::loadList(connection, db, pdmdbCurveGroupDAOColumns(index, curves), id,
                                    data, error))
            return fail();
        // Raised around the handout, so that giving data to its owners is not taken for an edit of
        // the model.
        PdmDbCurveGroupDAOLoadingScope loading(dataManager);
        pdmdbCurveGroupDAOHandOut(index, curves, data);
    }

    group->maskState(0);
    // Ownership passes to the data manager here, so the unique pointer is empty from this line on
    // and the failure lambda must not be used any more.
    const PdmSharedCurveGroup shared = dataManager->createShared(group.release());
    {
        // The back links need the shared pointer, hence this second pass. The flag is raised again
        // because the scope above ended with its block, and the state is cleared after setGroup so
        // the link does not count as a change.
        PdmDbCurveGroupDAOLoadingScope loading(dataManager);
        for (const PdmSharedCurve &curve : std::as_const(curves)) {
            curve->setGroup(shared);
            curve->maskState(0);
        }
        index->setGroup(shared);
        index->maskState(0);
    }
    return shared;
}

// Tolerates a partial load: the list may be empty and group, attributeGroup and index may be null.
// The result is a null group in every case.
PdmSharedCurveGroup PdmDbCurveGroupDAO::cleanupOnError(PdmDataManager *dataManager,
                                                       PdmCurveGroup *group,
                                                       const PdmSharedAttributeGroup &attributeGroup,
                                                       const QList<PdmSharedCurve> &curves,
                                                       const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmDbCurveGroupDAO::cleanupOnError");
    if (!dataManager)
        return PdmSharedCurveGroup();
    // Taking objects out that were never part of the model must not mark it modified.
    PdmDbCurveGroupDAOLoadingScope loading(dataManager);
    // Curves leave before the group and the index, and their loaded data goes with them.
    for (const PdmSharedCurve &curve : curves)
        pdmdbCurveGroupDAOUnregister(dataManager, curve);
    // The group is a raw pointer because it was not shared yet, so it goes through the base
    // cleanup instead of the helper. In load the unique pointer still owns it.
    if (group)
        PdmDbBaseObjectDAO::cleanupOnError(group, dataManager);
    if (attributeGroup)
        pdmdbCurveGroupDAOUnregister(dataManager, attributeGroup);
    if (index)
        pdmdbCurveGroupDAOUnregister(dataManager, index);
    return PdmSharedCurveGroup();
}
