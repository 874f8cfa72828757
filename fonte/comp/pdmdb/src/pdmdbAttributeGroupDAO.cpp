/*
 * Writes attribute groups to the AttributeGroup table and rebuilds them from it, with their free
 * attributes in a second table. The write methods cover the group's own row and free attributes,
 * while the attributes that belong to the group are written through PdmDbAttributeDAO. Loading
 * works in a fixed order: row and owner, object data, member attributes, then registration in the
 * data manager. A load that fails after its attributes were registered takes them out of the
 * registry again, so no half-read group stays behind. Errors are returned as false or a null
 * pointer with the message in error.
 */
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbKeptQuery.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmdb.h"
#include "pdmdbAttributeDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbStatement.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

// Names the table that holds the free attributes of groups, separate from the one used for single
// attributes.
const QString &pdmdbAttributeGroupDAOTable()
{
    CALL_STACK_SCOPE("pdmdbAttributeGroupDAOTable");
    static const QString table = QStringLiteral("AttributeGroupObjectAttribute");
    return table;
}

// Runs insert or update with the group's four values; false with the message made from text.
bool pdmdbAttributeGroupDAOWrite(QSqlDatabase &connection, const QString &sql,
                                 const PdmSharedAttributeGroup &group, PdmId idWell,
                                 const char *text, QString &error)
{
    CALL_STACK_SCOPE("pdmdbAttributeGroupDAOWrite");
    // The placeholders are bound by name, so the INSERT and the UPDATE can list them in different
    // orders.
    return pdmdbExecKept(
        connection, sql,
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(group->id()));
            query.bindValue(QStringLiteral(":name"), group->name());
            query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(group->origin().id()));
            // The well is optional: a group can instead be tied to a section, to the project or to
            // a well as its global group, and those links are stored in the owner's row, not here.
            query.bindValue(QStringLiteral(":idWell"), pdmdbOptionalId(idWell));
        },
        QCoreApplication::translate("PdmDbAttributeGroupDAO", text), error);
}

} // namespace

// Adds the group's row first and its free attributes after it. Unlike the attribute insert, it
// does not look for an existing row, so the id must be new to the table.
bool PdmDbAttributeGroupDAO::insert(QSqlDatabase &connection,
                                    const PdmSharedAttributeGroup &group, PdmId idWell,
                                    QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupDAO::insert");
    PdmDbProcessEvents();
    if (!pdmdbAttributeGroupDAOWrite(
            connection,
            QStringLiteral("INSERT INTO AttributeGroup (id, name, idOrigin, idWell) VALUES (:id, "
                           ":name, :idOrigin, :idWell)"),
            group, idWell,
            QT_TRANSLATE_NOOP("PdmDbAttributeGroupDAO", "Erro inserindo grupo de atributos:\n%1"),
            error))
        return false;
    return PdmDbObjectAttributesDAO::insert(connection, group, pdmdbAttributeGroupDAOTable(),
                                            error);
}

bool PdmDbAttributeGroupDAO::update(QSqlDatabase &connection,
                                    const PdmSharedAttributeGroup &group, PdmId idWell,
                                    QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupDAO::update");
    PdmDbProcessEvents();
    if (!pdmdbAttributeGroupDAOWrite(
            connection,
            QStringLiteral("UPDATE AttributeGroup SET name = :name, idOrigin = :idOrigin, idWell "
                           "= :idWell WHERE id = :id"),
            group, idWell,
            QT_TRANSLATE_NOOP("PdmDbAttributeGroupDAO",
                              "Erro atualizando grupo de atributos:\n%1"),
            error))
        return false;
    // The row above is rewritten in any case; the free attributes are rewritten only when the
    // state bit marks them as changed.
    if (group->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, group, pdmdbAttributeGroupDAOTable(),
                                                error);
    return true;
}

// Changes the well link alone, leaving name, origin and free attributes as stored. A null idWell
// is accepted and detaches the group from the well's list.
bool PdmDbAttributeGroupDAO::updateWell(QSqlDatabase &connection,
                                        const PdmSharedAttributeGroup &group, PdmId idWell,
                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupDAO::updateWell");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("UPDATE AttributeGroup SET idWell = :idWell WHERE id = :id"),
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":idWell"), pdmdbOptionalId(idWell));
            query.bindValue(QStringLiteral(":id"), pdmdbId(group->id()));
        },
        QCoreApplication::translate("PdmDbAttributeGroupDAO",
                                    "Erro atualizando poço associado a grupo de atributos:\n%1"),
        error);
}

// Needs just the id, so it also serves groups whose object is already gone.
bool PdmDbAttributeGroupDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupDAO::remove");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM AttributeGroup WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), pdmdbId(id)); },
        QCoreApplication::translate("PdmDbAttributeGroupDAO",
                                    "Erro removendo grupo de atributos:\n%1"),
        error);
}

// Collects ids without building any group; load can then be called for each. It finds the groups
// in the well's list by idWell, and does not follow the separate link from the well to its global
// group.
bool PdmDbAttributeGroupDAO::loadWellGroupList(QSqlDatabase &connection, PdmId idWell,
                                               PdmIdList &ids, QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupDAO::loadWellGroupList");
    PdmDbProcessEvents();
    PdmDbKeptQuery kept(connection,
                        QStringLiteral("SELECT id FROM AttributeGroup WHERE idWell = :idWell ORDER BY id"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    // A statement that failed to prepare is neither bound nor run, which keeps its own error for
    // the message below.
    if (ok) {
        query.bindValue(QStringLiteral(":idWell"), pdmdbId(idWell));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = QCoreApplication::translate(
                    "PdmDbAttributeGroupDAO",
                    "Erro carregando identificadores dos grupos de atributos de um poço:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    // The ids are added in ascending order after whatever the list already holds. A well without
    // groups is not an error: the list stays as it was and the result is true.
    while (query.next())
        ids.append(PdmId(query.value(0).toUInt()));
    return true;
}

// Returns the registered group with its attributes, or null with error set. The group is not
// visible in the data manager until the last line, so each earlier return has to undo just what
// was done up to that point.
PdmSharedAttributeGroup PdmDbAttributeGroupDAO::load(QSqlDatabase &connection, PdmDb *db,
                                                     bool lazy, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeGroupDAO::load");
    PdmDbProcessEvents();
    // These are declared outside the block because they outlive the query. The kept query ends
    // with the block, before the object and attribute loads use the same connection.
    QString name;
    PdmId idOrigin;
    PdmId idOwner;
    {
        // The owner as the file records it: the well of its list, the well it is global to,
        // the section or the project.
        PdmDbKeptQuery kept(connection, QStringLiteral(
            "SELECT name, idOrigin, coalesce(idWell, "
            "(SELECT id FROM Well WHERE idGlobalAttributeGroup = AttributeGroup.id), "
            "(SELECT id FROM Section WHERE idAttributeGroup = AttributeGroup.id), "
            "(SELECT id FROM Project WHERE idAttributeGroup = AttributeGroup.id)) "
            "FROM AttributeGroup WHERE id = :id"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(id));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbAttributeGroupDAO",
                                                "Erro carregando dados de grupo de atributos:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedAttributeGroup();
        }
        // A query that ran but found no row gets its own message with the id, apart from an SQL
        // failure.
        if (!query.next()) {
            error = QCoreApplication::translate("PdmDbAttributeGroupDAO",
                                                "Grupo de atributos não encontrado (Id = %1).")
                        .arg(id.value());
            return PdmSharedAttributeGroup();
        }
        name = query.value(0).toString();
        idOrigin = PdmId(query.value(1).toUInt());
        // The first link that is not NULL wins. With idWell NULL, no well using the group as its
        // global one and section 7 pointing to it, the owner is 7. If no link exists, the NULL
        // reads as 0.
        idOwner = PdmId(query.value(2).toUInt());
    }

    // The unique_ptr destroys the group on every failing return; only release at the end gives it
    // away.
    std::unique_ptr<PdmAttributeGroup> group(new PdmAttributeGroup(name, id));
    // An owner in memory is the one being read; one read later adopts the group then.
    group->setOwnerId(idOwner);
    if (!idOwner.isNull()) {
        if (const PdmSharedBaseObject owner = db->dataManager()->object(idOwner))
            group->setOwner(owner.data());
    }
    // A failure here returns at once, as no member attribute has been read yet. The failing paths
    // after it call cleanupOnError before the group is destroyed.
    if (!PdmDbObjectDAO::load(connection, db, lazy, group.get(), idOrigin,
                              pdmdbAttributeGroupDAOTable(), error))
        return PdmSharedAttributeGroup();

    PdmDataManager *dataManager = db->dataManager();
    // Starts empty, so the clearing that loadList does on failure cannot drop attributes from
    // elsewhere.
    QList<PdmSharedAttribute> attributes;
    // On failure loadList has already unregistered what it loaded, which leaves only the group
    // itself to clean up.
    if (!PdmDbAttributeDAO::loadList(connection, db, lazy, id, attributes, error)) {
        PdmDbBaseObjectDAO::cleanupOnError(group.get(), dataManager);
        return PdmSharedAttributeGroup();
    }
    for (const PdmSharedAttribute &attribute : attributes) {
        // addAttribute refuses an attribute whose name the group already has. With rows "A", "B"
        // and "A", the third is refused and the load fails as a whole; all three leave the
        // registry, including the two already added, since loadList registered them together.
        if (!group->addAttribute(attribute)) {
            error = QCoreApplication::translate(
                        "PdmDbAttributeGroupDAO",
                        "Erro: Grupo de atributos (Id=%1) possui atributos duplicados (%2)\n")
                        .arg(QString::number(id.value()), attribute->name());
            // The semantic counts came from the file and still count these rows: the
            // attributes leave the registry without giving them back.
            for (const PdmSharedAttribute &loaded : attributes)
                dataManager->removeObjectFromMap(loaded.staticCast<PdmObject>());
            PdmDbBaseObjectDAO::cleanupOnError(group.get(), dataManager);
            return PdmSharedAttributeGroup();
        }
    }
    // Comes after setOwner and addAttribute, so any state bit raised while building the group is
    // dropped and it starts out as unchanged.
    group->maskState(0);
    return dataManager->createShared(group.release());
}
