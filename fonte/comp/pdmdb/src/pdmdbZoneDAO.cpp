/*
 * Stores zones as rows of the Zone table and rebuilds them from it, leaving their attributes to
 * the object DAOs, which get the name of the zone attribute table from here. Insert and update
 * share one binding routine, so both write the same eight values. Loading goes the other way: the
 * row is read first, then the zone is built, tied to its well and attribute group, and handed to
 * the data manager. Failures come back as false or a null zone, with a translated message in the
 * error argument.
 */
#include "pdmdbZoneDAO.h"
#include "pdmdbKeptQuery.h"

#include "pdmdbChangeTracker.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmdb.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbStatement.h"
#include "unit.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

// Insert, update and load must all name the same attribute table, so they take it from here. The
// string is built on the first call and lives until the program ends, which makes returning a
// reference valid.
const QString &pdmdbZoneDAOTable()
{
    CALL_STACK_SCOPE("pdmdbZoneDAOTable");
    static const QString table = QStringLiteral("ZoneObjectAttribute");
    return table;
}

// Runs insert or update with the zone's eight values; false with the message made from text.
bool pdmdbZoneDAOWrite(QSqlDatabase &connection, const QString &sql, const PdmSharedZone &zone,
                       PdmId idWell, const char *text, QString &error)
{
    CALL_STACK_SCOPE("pdmdbZoneDAOWrite");
    // Values are bound by name, not position: the INSERT lists :id first and the UPDATE has it
    // last, yet one lambda serves both. A statement passed in must therefore use these same eight
    // placeholders.
    return pdmdbExecKept(
        connection, sql,
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(zone->id()));
            query.bindValue(QStringLiteral(":name"), zone->name());
            query.bindValue(QStringLiteral(":firstLimit"), QVariant(zone->first()));
            query.bindValue(QStringLiteral(":lastLimit"), QVariant(zone->last()));
            // The unit is kept as its symbol text; load() builds the Unit again from that string.
            query.bindValue(QStringLiteral(":unit"), zone->unit().symbol());
            // Group, origin and well may each be absent, so they pass through pdmdbOptionalId,
            // unlike the zone's own id, which is the key of the row.
            query.bindValue(QStringLiteral(":idAttributeGroup"),
                            pdmdbOptionalId(zone->attributeGroup().id()));
            query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(zone->origin().id()));
            query.bindValue(QStringLiteral(":idWell"), pdmdbOptionalId(idWell));
        },
        QCoreApplication::translate("PdmDbZoneDAO", text), error);
}

// Sets every column except the key. Besides update(), insert() uses it when the zone's row already
// exists.
const QString &pdmdbZoneDAOUpdateSql()
{
    CALL_STACK_SCOPE("pdmdbZoneDAOUpdateSql");
    static const QString sql = QStringLiteral(
        "UPDATE Zone SET name = :name, firstLimit = :firstLimit, lastLimit = :lastLimit, unit = "
        ":unit, idAttributeGroup = :idAttributeGroup, idOrigin = :idOrigin, idWell = :idWell "
        "WHERE id = :id");
    return sql;
}

} // namespace

bool PdmDbZoneDAO::insert(QSqlDatabase &connection, const PdmSharedZone &zone, PdmId idWell,
                          QString &error)
{
    CALL_STACK_SCOPE("PdmDbZoneDAO::insert");
    PdmDbProcessEvents();
    // A zone an undo brought back as new with its well (whose row a save deleted) may have left
    // that well before the deletion: its row lives on under another well, and is rewritten
    // whole under this one.
    bool exists = false;
    // The return value tells whether the query worked and exists carries its answer, so a failed
    // check is not mistaken for a missing row.
    if (!pdmdbRowExists(connection, QStringLiteral("Zone"), zone->id(), exists,
                        QCoreApplication::translate("PdmDbZoneDAO", "Erro inserindo zona:\n%1"), error))
        return false;
    // Attributes are rewritten here without looking at the state bits that update() tests, since
    // the surviving row may hold older ones. The && leaves them alone when the row itself could
    // not be written.
    if (exists)
        return pdmdbZoneDAOWrite(connection, pdmdbZoneDAOUpdateSql(), zone, idWell,
                                 QT_TRANSLATE_NOOP("PdmDbZoneDAO", "Erro atualizando zona:\n%1"), error)
               && PdmDbObjectAttributesDAO::update(connection, zone, pdmdbZoneDAOTable(), error);
    if (!pdmdbZoneDAOWrite(
            connection,
            QStringLiteral("INSERT INTO Zone (id, name, firstLimit, lastLimit, unit, "
                           "idAttributeGroup, idOrigin, idWell) VALUES (:id, :name, :firstLimit, "
                           ":lastLimit, :unit, :idAttributeGroup, :idOrigin, :idWell)"),
            zone, idWell, QT_TRANSLATE_NOOP("PdmDbZoneDAO", "Erro inserindo zona:\n%1"), error))
        return false;
    return PdmDbObjectAttributesDAO::insert(connection, zone, pdmdbZoneDAOTable(), error);
}

// Rewrites the whole Zone row whichever field changed, but touches the attributes only when the
// zone's state has ObjectAttributesChangedBit set.
bool PdmDbZoneDAO::update(QSqlDatabase &connection, const PdmSharedZone &zone, PdmId idWell,
                          QString &error)
{
    CALL_STACK_SCOPE("PdmDbZoneDAO::update");
    PdmDbProcessEvents();
    if (!pdmdbZoneDAOWrite(
            connection,
            pdmdbZoneDAOUpdateSql(),
            zone, idWell, QT_TRANSLATE_NOOP("PdmDbZoneDAO", "Erro atualizando zona:\n%1"), error))
        return false;
    if (zone->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, zone, pdmdbZoneDAOTable(), error);
    return true;
}

// Moves the zone to another well by writing idWell alone; other edits pending in the zone object
// are not stored by this call.
bool PdmDbZoneDAO::updateOwner(QSqlDatabase &connection, const PdmSharedZone &zone,
                               PdmId idWell, QString &error)
{
    CALL_STACK_SCOPE("PdmDbZoneDAO::updateOwner");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("UPDATE Zone SET idWell = :idWell WHERE id = :id"),
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":idWell"), pdmdbOptionalId(idWell));
            query.bindValue(QStringLiteral(":id"), pdmdbId(zone->id()));
        },
        QCoreApplication::translate("PdmDbZoneDAO", "Erro atualizando poço associado a zona:\n%1"),
        error);
}

// Needs just the id, so the zone does not have to be in memory to be deleted.
bool PdmDbZoneDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbZoneDAO::remove");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM Zone WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), pdmdbId(id)); },
        QCoreApplication::translate("PdmDbZoneDAO", "Erro removendo zona:\n%1"), error);
}

// Appends to ids without clearing it, so entries the caller already had stay in front. A well with
// no zones gives true and adds nothing; a failed query leaves the list as it was.
bool PdmDbZoneDAO::loadZoneList(QSqlDatabase &connection, PdmId idWell, PdmIdList &ids,
                                QString &error)
{
    CALL_STACK_SCOPE("PdmDbZoneDAO::loadZoneList");
    PdmDbProcessEvents();
    // In the order the well lists them (appended as made), not by the name of the index.
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT id FROM Zone WHERE idWell = :idWell ORDER BY id"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    if (ok) {
        query.bindValue(QStringLiteral(":idWell"), pdmdbId(idWell));
        ok = pdmdbRun(query);
    }
    // Reached by a failed prepare as well as a failed run. The message is taken from the query, so
    // it has to be built while kept is still in scope.
    if (!ok) {
        error = QCoreApplication::translate("PdmDbZoneDAO",
                                            "Erro carregando identificadores de zonas:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    while (query.next())
        ids.append(PdmId(query.value(0).toUInt()));
    return true;
}

PdmSharedZone PdmDbZoneDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                 QString &error)
{
    CALL_STACK_SCOPE("PdmDbZoneDAO::load");
    PdmDbProcessEvents();
    // These outlive the inner block on purpose: the row is copied into them and the kept query
    // goes out of scope before the object load below uses the connection.
    QString name;
    double firstLimit = 0.0;
    double lastLimit = 0.0;
    QString unit;
    PdmId idAttributeGroup;
    PdmId idOrigin;
    PdmId idWell;
    {
        PdmDbKeptQuery kept(connection, QStringLiteral(
            "SELECT name, firstLimit, lastLimit, unit, idAttributeGroup, idOrigin, idWell FROM "
            "Zone WHERE id = :id"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(id));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbZoneDAO", "Erro carregando dados da zona:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedZone();
        }
        // The statement ran but matched no row, so this gets its own message with the id instead
        // of a database error text.
        if (!query.next()) {
            error = QCoreApplication::translate("PdmDbZoneDAO", "Zona não encontrada (Id = %1).")
                        .arg(id.value());
            return PdmSharedZone();
        }
        name = query.value(0).toString();
        firstLimit = query.value(1).toDouble();
        lastLimit = query.value(2).toDouble();
        unit = query.value(3).toString();
        // A NULL column converts to 0 through toUInt(), so an absent reference does not stop the
        // load.
        idAttributeGroup = PdmId(query.value(4).toUInt());
        idOrigin = PdmId(query.value(5).toUInt());
        idWell = PdmId(query.value(6).toUInt());
    }

    // Owned here until release() at the end, so each early return below destroys the half-built
    // zone.
    std::unique_ptr<PdmZone> zone(new PdmZone(name, id));
    zone->setLimits(firstLimit, lastLimit);
    zone->setUnit(Unit(unit, true));

    PdmDataManager *dataManager = db->dataManager();
    // A well not in memory is not loaded here: its own load hangs the zone on it.
    const PdmSharedWell well = dataManager->typedObject<PdmWell>(idWell);
    if (well)
        zone->setWell(well);

    if (!PdmDbObjectDAO::load(connection, db, lazy, zone.get(), idOrigin, pdmdbZoneDAOTable(),
                              error))
        return PdmSharedZone();

    // Take group id 7. If it is in memory, the zone gets a handle to that object; if not and lazy
    // is true, a handle holding 7 and the bridge; if not and lazy is false, the load fails. A null
    // id, or a group reported as removed from the well, leaves the zone without one. The well
    // pointer passed is null when the well is not in memory.
    if (!idAttributeGroup.isNull()
        && !PdmDbAttributeGroupRemovedFromWell(well.data(), idAttributeGroup)) {
        if (const PdmSharedAttributeGroup group =
                dataManager->typedObject<PdmAttributeGroup>(idAttributeGroup)) {
            zone->setAttributeGroup(PdmAttributeGroupHandle(group));
        } else if (lazy) {
            zone->setAttributeGroup(
                PdmAttributeGroupHandle(idAttributeGroup, db->attributeGroupBridge()));
        } else {
            error = QCoreApplication::translate(
                "PdmDbZoneDAO", "Grupo de atributos associado a zona não encontrado (lazy=false).");
            // Must run before the return, while the zone still exists.
            PdmDbBaseObjectDAO::cleanupOnError(zone.get(), dataManager);
            return PdmSharedZone();
        }
    }
    // Comes after the setters and the attribute load, so that state bits raised while filling the
    // zone do not remain as if the user had edited it.
    zone->maskState(0);
    // release() gives up the local ownership, and from here the zone is held through the shared
    // pointer returned.
    return dataManager->createShared(zone.release());
}
