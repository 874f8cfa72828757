/*
 * Stores and reads the attribute groups of an object, each split into a control row in
 * ObjectAttributeGroup and the attributes themselves, which PdmDbObjectAttributesDAO keeps in the
 * table that row names. Writing goes from the control row to the attributes; loading reads the row
 * first to learn which table to read. Inserting, updating and loading pass the table name through
 * knownTableName, and a null answer ends the call with an error. Failures come back as false or a
 * null pointer, with a translated text in the error argument. Groups read into memory are
 * registered with the data manager, so a failed loadGroups takes them out again.
 */
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbKeptQuery.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmdb.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbStatement.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

// Binds the four columns of a group's row (insert and updateObject).
void pdmdbBaseObjectDAOBind(QSqlQuery &query, const PdmSharedBaseObject &group,
                            const QString &name, PdmId idObject, const QString &table)
{
    CALL_STACK_SCOPE("pdmdbBaseObjectDAOBind");
    // The INSERT and the UPDATE use the same four placeholder names, so one binder serves both,
    // although this id is a new value in the first and the WHERE key in the second.
    query.bindValue(QStringLiteral(":idGroupObject"), QVariant(group->id().value()));
    query.bindValue(QStringLiteral(":idObject"), QVariant(idObject.value()));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":tableName"), table);
}

// One control row copied out of the result set, so that loadGroups can end its query before it
// starts loading attributes.
struct PdmDbBaseObjectDAOGroupRow
{
    PdmId id;
    QString name;
    QString tableName;
};

} // namespace

// Writes the control row and then the attributes, stopping at the first failure. No transaction is
// opened or rolled back here: when the attribute insert fails, the control row has already been
// executed on this connection.
bool PdmDbBaseObjectDAO::insert(QSqlDatabase &connection, const PdmSharedBaseObject &group,
                                const QString &name, PdmId idObject, const QString &tableName,
                                QString &error)
{
    CALL_STACK_SCOPE("PdmDbBaseObjectDAO::insert");
    // A row naming another table could never be read back.
    const QString table = PdmDbObjectAttributesDAO::knownTableName(tableName);
    if (table.isNull()) {
        error = QCoreApplication::translate(
                    "PdmDbBaseObjectDAO",
                    "Erro inserindo dados de controle do grupo de atributos de objeto:\n%1")
                    .arg(PdmDbObjectAttributesDAO::unknownTableText(tableName));
        return false;
    }
    if (!pdmdbExecKept(
            connection,
            QStringLiteral("INSERT INTO ObjectAttributeGroup (idGroupObject, idObject, name, "
                           "tableName) VALUES (:idGroupObject, :idObject, :name, :tableName)"),
            [&](QSqlQuery &query) { pdmdbBaseObjectDAOBind(query, group, name, idObject, table); },
            QCoreApplication::translate(
                "PdmDbBaseObjectDAO",
                "Erro inserindo dados de controle do grupo de atributos de objeto:\n%1"),
            error))
        return false;
    // Passes on the checked table name, the same value that was bound into the control row, so the
    // row and the attributes agree on the table.
    return PdmDbObjectAttributesDAO::insert(connection, group, table, error);
}

// Rewrites the control row alone, found by the group's id; owner, name and table name are all
// replaced, changed or not. Attribute rows are not touched, so a new table name here does not move
// them.
bool PdmDbBaseObjectDAO::updateObject(QSqlDatabase &connection, const PdmSharedBaseObject &group,
                                      const QString &name, PdmId idObject,
                                      const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("PdmDbBaseObjectDAO::updateObject");
    const QString table = PdmDbObjectAttributesDAO::knownTableName(tableName);
    if (table.isNull()) {
        error = QCoreApplication::translate(
                    "PdmDbBaseObjectDAO",
                    "Erro atualizando dados de controle do grupo de atributos de objeto:\n%1")
                    .arg(PdmDbObjectAttributesDAO::unknownTableText(tableName));
        return false;
    }
    return pdmdbExec(
        connection,
        QStringLiteral("UPDATE ObjectAttributeGroup SET idObject = :idObject, name = :name, "
                       "tableName = :tableName WHERE idGroupObject = :idGroupObject"),
        [&](QSqlQuery &query) { pdmdbBaseObjectDAOBind(query, group, name, idObject, table); },
        QCoreApplication::translate(
            "PdmDbBaseObjectDAO",
            "Erro atualizando dados de controle do grupo de atributos de objeto:\n%1"),
        error);
}

// Rewrites the control row on each call, but the attributes only when the group's state says they
// changed. The control row goes first, so an unknown table name fails in updateObject before any
// attribute is written.
bool PdmDbBaseObjectDAO::update(QSqlDatabase &connection, const PdmSharedBaseObject &group,
                                const QString &name, PdmId idObject, const QString &tableName,
                                QString &error)
{
    CALL_STACK_SCOPE("PdmDbBaseObjectDAO::update");
    if (!updateObject(connection, group, name, idObject, tableName, error))
        return false;
    // The state is a bit mask: other bits may be set as well, and only this one decides whether
    // the attribute table is written.
    if (group->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, group, tableName, error);
    return true;
}

// Deletes the control row by group id. The statement names no attribute table, which is why
// tableName goes unused.
bool PdmDbBaseObjectDAO::remove(QSqlDatabase &connection, PdmId id, const QString &tableName,
                                QString &error)
{
    CALL_STACK_SCOPE("PdmDbBaseObjectDAO::remove");
    Q_UNUSED(tableName)
    QSqlQuery query(connection);
    bool ok =
        query.prepare(QStringLiteral("DELETE FROM ObjectAttributeGroup WHERE idGroupObject = :id"));
    // Binding and running are skipped when prepare fails, so the error text below is taken from
    // the query while it still holds the first failure.
    if (ok) {
        query.bindValue(QStringLiteral(":id"), QVariant(id.value()));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbBaseObjectDAO",
                                            "Erro removendo grupo de atributos de objeto:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Loads one group by id in two steps: the control row gives the table, then the attributes are
// read from it. The lazy flag changes nothing here, since the attributes are read in full either
// way. A missing row is an error with its own text, distinct from a failed query.
PdmSharedBaseObject PdmDbBaseObjectDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                             PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbBaseObjectDAO::load");
    Q_UNUSED(lazy)
    QString table;
    {
        // The enclosing block ends this query's lifetime before the attribute load runs its own
        // statements; only the table name leaves it.
        PdmDbKeptQuery kept(connection,
                            QStringLiteral("SELECT tableName FROM ObjectAttributeGroup WHERE idGroupObject = :id"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":id"), QVariant(id.value()));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate(
                        "PdmDbBaseObjectDAO",
                        "Erro carregando dados de controle do grupo de atributos de objeto:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedBaseObject();
        }
        if (!query.next()) {
            error = QCoreApplication::translate(
                        "PdmDbBaseObjectDAO",
                        "Grupo de atributos de objeto não encontrado (Id = %1).")
                        .arg(id.value());
            return PdmSharedBaseObject();
        }
        const QString stored = query.value(0).toString();
        // The name comes from the file: only one of the fixed tables may be read.
        table = PdmDbObjectAttributesDAO::knownTableName(stored);
        if (table.isNull()) {
            error = QCoreApplication::translate(
                        "PdmDbBaseObjectDAO",
                        "Erro carregando dados de controle do grupo de atributos de objeto:\n%1")
                        .arg(PdmDbObjectAttributesDAO::unknownTableText(stored));
            return PdmSharedBaseObject();
        }
    }
    // Owned here until the load succeeds, so each early return frees the half-filled group, which
    // the data manager has not yet seen.
    std::unique_ptr<PdmBaseObject> group(new PdmBaseObject(id));
    if (!PdmDbObjectAttributesDAO::load(connection, group.get(), table, error))
        return PdmSharedBaseObject();
    // Filling the group must not leave it looking edited, or the next update() could find
    // ObjectAttributesChangedBit set and write back what was just read.
    group->maskState(0);
    // Ownership passes to the shared pointer made by the data manager; release() keeps the
    // unique_ptr from deleting the group as well.
    return db->dataManager()->createShared(group.release());
}

// Attaches the groups of one owner, as unloaded handles when lazy or fully read otherwise. An
// owner without groups gives an empty list and returns true. On failure the groups already loaded
// are taken out of the data manager, but their handles stay in the owner.
bool PdmDbBaseObjectDAO::loadGroups(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                    PdmObject *owner, QString &error)
{
    CALL_STACK_SCOPE("PdmDbBaseObjectDAO::loadGroups");
    QList<PdmDbBaseObjectDAOGroupRow> rows;
    {
        PdmDbKeptQuery kept(connection, QStringLiteral(
            "SELECT idGroupObject, name, tableName FROM ObjectAttributeGroup "
            "WHERE idObject = :id"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":id"), QVariant(owner->id().value()));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate(
                        "PdmDbBaseObjectDAO",
                        "Erro carregando dados dos grupos de atributos de objeto:\n%1")
                        .arg(pdmdbErrorText(query));
            return false;
        }
        // The rows are copied first because the loop below runs further queries on the same
        // connection, one for each group when not lazy.
        while (query.next()) {
            rows.append({PdmId(query.value(0).toUInt()), query.value(1).toString(),
                         query.value(2).toString()});
        }
    }

    PdmDataManager *dataManager = db->dataManager();
    for (const PdmDbBaseObjectDAOGroupRow &row : rows) {
        // The name comes from the file: only one of the fixed tables may be read, now or
        // when a lazy handle loads.
        const QString table = PdmDbObjectAttributesDAO::knownTableName(row.tableName);
        if (table.isNull()) {
            error = QCoreApplication::translate(
                        "PdmDbBaseObjectDAO",
                        "Erro carregando dados dos grupos de atributos de objeto:\n%1")
                        .arg(PdmDbObjectAttributesDAO::unknownTableText(row.tableName));
            cleanupOnError(owner, dataManager);
            return false;
        }
        if (lazy) {
            // The handle holds just the id and the bridge through which it can load later, so no
            // attribute is read and nothing is registered for this row.
            owner->addObjectAttributeGroup(row.name,
                                           PdmBaseObjectHandle(row.id, db->baseObjectBridge()));
            continue;
        }
        // Registered and handed to the owner before its attributes are read, so that
        // cleanupOnError can find it through the owner if the load fails.
        const PdmSharedBaseObject group = dataManager->createShared(new PdmBaseObject(row.id));
        // A refused group is skipped, not treated as an error, and the remaining rows are still
        // loaded.
        if (!owner->addObjectAttributeGroup(row.name, PdmBaseObjectHandle(group))) {
            // Not held by the owner, so the clean-up would not find it.
            dataManager->removeObjectFromMap(row.id);
            continue;
        }
        // The previous flag is saved and put back, not just cleared, so a caller that is itself
        // loading stays in that mode. It is restored before the result is tested, so a failure
        // leaves it right too.
        const bool wasLoading = dataManager->isLoading();
        dataManager->setLoading(true);
        const bool ok = PdmDbObjectAttributesDAO::load(connection, group.data(), table, error);
        dataManager->setLoading(wasLoading);
        if (!ok) {
            cleanupOnError(owner, dataManager);
            return false;
        }
        group->maskState(0);
    }
    return true;
}

// Unregisters the loaded groups the owner holds. It goes by what the owner holds now, not by what
// one call added, so a group loaded earlier is dropped as well.
void PdmDbBaseObjectDAO::cleanupOnError(PdmObject *owner, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmDbBaseObjectDAO::cleanupOnError");
    if (!owner || !dataManager)
        return;
    const QMap<QString, PdmBaseObjectHandle> groups = owner->objectAttributeGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        // An unloaded handle has no object in memory to unregister, so it is passed over.
        if (it.value().isLoaded())
            dataManager->removeObjectFromMap(it.value().id());
    }
}
