/*
 * Stores origins, which form chains through their father ids, and reads them back as shared
 * objects. A load reads the row, then the attributes, then settles the father, and only then hands
 * the origin to the data manager. The father is a registered object, a handle with only its id
 * when lazy, or the result of the same load run on the father. Inserts and updates write the row
 * first and the attributes after it. Origins that nothing refers to can be listed and deleted in
 * one call.
 */
#include "pdmdbOriginDAO.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmdb.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbKeptQuery.h"
#include "pdmdbStatement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

// The name must match an entry of PdmDbObjectAttributesDAO::tableNames(), or the attribute calls
// fail with the unknown table message.
const QString &pdmdbOriginDAOTable()
{
    CALL_STACK_SCOPE("pdmdbOriginDAOTable");
    static const QString table = QStringLiteral("OriginObjectAttribute");
    return table;
}

// Binds the values of an origin's row (statements of insert and update).
void pdmdbOriginDAOBind(QSqlQuery &query, const PdmSharedOrigin &origin)
{
    CALL_STACK_SCOPE("pdmdbOriginDAOBind");
    const PdmId father = origin->father().id();
    // creationUser is NOT NULL: a null text would be bound as NULL.
    const QString user = origin->user();
    query.bindValue(QStringLiteral(":id"), pdmdbId(origin->id()));
    query.bindValue(QStringLiteral(":srcType"), QVariant(origin->srcType()));
    query.bindValue(QStringLiteral(":creationUser"),
                    user.isNull() ? QVariant(QStringLiteral("")) : QVariant(user));
    query.bindValue(QStringLiteral(":creationDate"), QVariant(origin->date()));
    query.bindValue(QStringLiteral(":modified"), QVariant(origin->modified()));
    query.bindValue(QStringLiteral(":idOriginFather"), pdmdbOptionalId(father));
}

// The load of one origin; loading lists the ids whose eager load is under way, so that a
// damaged file whose fathers run in a circle ends with a message instead of endlessly.
PdmSharedOrigin pdmdbOriginDAOLoad(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                   QSet<PdmId> &loading, QString &error)
{
    CALL_STACK_SCOPE("pdmdbOriginDAOLoad");
    PdmId fatherId;
    std::unique_ptr<PdmOrigin> origin;
    {
        // The block ends before the father is loaded, which gives the kept statement back. The
        // load of the father then finds it free and uses it again. Held any longer, it would be in
        // use at each step up the chain, and each father would need a newly prepared query.
        PdmDbKeptQuery kept(connection, QStringLiteral(
            "SELECT srcType, creationUser, creationDate, modified, idOriginFather FROM Origin "
            "WHERE id = :id"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":id"), QVariant(id.value()));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbOriginDAO",
                                                "Erro carregando dados de origem:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedOrigin();
        }
        if (!query.next()) {
            error = QCoreApplication::translate("PdmDbOriginDAO",
                                                "Origem não encontrada (Id = %1).")
                        .arg(id.value());
            return PdmSharedOrigin();
        }
        // From here to release() the unique_ptr owns the origin, so each early return deletes it
        // and nothing half loaded reaches the data manager.
        origin.reset(new PdmOrigin(id, int(query.value(0).toUInt()), query.value(1).toString(),
                                   query.value(2).toDateTime(), query.value(3).toBool()));
        // The columns are read by position, in the order of the SELECT. A NULL father gives 0
        // here.
        fatherId = PdmId(query.value(4).toUInt());
    }

    if (!PdmDbObjectAttributesDAO::load(connection, origin.get(), pdmdbOriginDAOTable(), error))
        return PdmSharedOrigin();

    PdmDataManager *dataManager = db->dataManager();
    if (!fatherId.isNull()) {
        // A father loaded earlier is used again, so two origins with the same father point to one
        // object and the walk up the chain stops here.
        const PdmSharedOrigin registered = dataManager->typedObject<PdmOrigin>(fatherId);
        if (registered) {
            origin->setFather(PdmOriginHandle(registered));
        } else if (lazy) {
            origin->setFather(PdmOriginHandle(fatherId, db->originBridge()));
        } else {
            // With 5 naming 7 as father and 7 naming 5, the load of 5 puts 5 in the set and loads
            // 7, which finds 5 there and stops. The registry cannot catch this, as 5 is registered
            // only after its father is done. An origin that is its own father needs the second
            // test, because its id enters the set only below.
            if (loading.contains(fatherId) || fatherId == id) {
                error = QCoreApplication::translate("PdmDbOriginDAO",
                                                    "Erro carregando dados de origem:\n%1")
                            .arg(QCoreApplication::translate(
                                     "PdmDbOriginDAO", "Ciclo na cadeia de origens (Id = %1).")
                                     .arg(fatherId.value()));
                return PdmSharedOrigin();
            }
            loading.insert(id);
            const PdmSharedOrigin father =
                pdmdbOriginDAOLoad(connection, db, false, fatherId, loading, error);
            // Taken out on success and failure alike, so the set holds just the ids between the
            // first origin and the current one.
            loading.remove(id);
            if (!father)
                return PdmSharedOrigin();
            origin->setFather(PdmOriginHandle(father));
        }
    }
    // Comes after the last setter, so that state set while filling the object from the database
    // does not stay on as a change to be saved.
    origin->maskState(0);
    // Ownership passes to the shared pointer. A father loaded by the recursion got here before its
    // child did.
    return dataManager->createShared(origin.release());
}

} // namespace

bool PdmDbOriginDAO::insert(QSqlDatabase &connection, const PdmSharedOrigin &origin,
                            QString &error)
{
    CALL_STACK_SCOPE("PdmDbOriginDAO::insert");
    if (!pdmdbExecKept(
            connection,
            QStringLiteral("INSERT INTO Origin (id, srcType, creationUser, creationDate, modified, "
                           "idOriginFather) VALUES (:id, :srcType, :creationUser, :creationDate, "
                           ":modified, :idOriginFather)"),
            [&](QSqlQuery &query) { pdmdbOriginDAOBind(query, origin); },
            QCoreApplication::translate("PdmDbOriginDAO", "Erro inserindo origem:\n%1"), error))
        return false;
    // Reached only if the row was written, so a failed row leaves no attributes without an origin.
    return PdmDbObjectAttributesDAO::insert(connection, origin, pdmdbOriginDAOTable(), error);
}

bool PdmDbOriginDAO::update(QSqlDatabase &connection, const PdmSharedOrigin &origin,
                            QString &error)
{
    CALL_STACK_SCOPE("PdmDbOriginDAO::update");
    if (!pdmdbExec(
            connection,
            QStringLiteral("UPDATE Origin SET srcType = :srcType, creationUser = :creationUser, "
                           "creationDate = :creationDate, modified = :modified, idOriginFather = "
                           ":idOriginFather WHERE id = :id"),
            [&](QSqlQuery &query) { pdmdbOriginDAOBind(query, origin); },
            QCoreApplication::translate("PdmDbOriginDAO", "Erro atualizando origem:\n%1"), error))
        return false;
    // The attribute rows are deleted and written anew only when the attributes changed; other
    // changes touch just the Origin row.
    if (origin->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, origin, pdmdbOriginDAOTable(), error);
    return true;
}

// False has two meanings. If the query failed, error is filled; if there is no such row, error
// stays as it came in. A caller that must tell them apart has to pass an empty error and look at
// it afterwards.
bool PdmDbOriginDAO::originExists(QSqlDatabase &connection, const PdmSharedOrigin &origin,
                                  QString &error)
{
    CALL_STACK_SCOPE("PdmDbOriginDAO::originExists");
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT id FROM Origin WHERE id = :id"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    if (ok) {
        query.bindValue(QStringLiteral(":id"), pdmdbId(origin->id()));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbOriginDAO",
                                            "Erro ao verificar existência de origem:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return query.next();
}

// The list ids is both the result and the input of the delete, and it is added to, not cleared. It
// must come in empty, or ids already in it would be deleted too. One call frees one level: if
// unused origin 9 has father 4, only 9 goes now, and 4 can go in a later call. After a failed
// delete, ids still holds the candidates.
bool PdmDbOriginDAO::removeUnused(QSqlDatabase &connection, QVariantList &ids, QString &error)
{
    CALL_STACK_SCOPE("PdmDbOriginDAO::removeUnused");
    {
        QSqlQuery search(connection);
        search.setForwardOnly(true);
        // The IS NOT NULL tests are needed: with a single NULL in the list, NOT IN is never true
        // and no origin would be found. A new table that refers to origins must join this union,
        // or its origins would count as unused.
        if (!search.exec(QStringLiteral(
                "SELECT id FROM Origin WHERE id NOT IN ("
                "  SELECT DISTINCT idOrigin FROM Attribute      WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOrigin FROM AttributeGroup WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOrigin FROM Curve          WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOrigin FROM IndexBase      WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOrigin FROM CurveGroup     WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOrigin FROM Zone           WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOrigin FROM Project        WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOrigin FROM Well           WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOrigin FROM Section        WHERE idOrigin IS NOT NULL UNION"
                "  SELECT DISTINCT idOriginFather FROM Origin   WHERE idOriginFather IS NOT NULL"
                ")"))) {
            error = QCoreApplication::translate(
                        "PdmDbOriginDAO", "Erro obtendo lista de origens sem utilização:\n%1")
                        .arg(pdmdbErrorText(search));
            return false;
        }
        // The ids are collected first and the search closed at the end of the block, so no open
        // SELECT reads Origin while rows are deleted.
        while (search.next())
            ids << QVariant(search.value(0).toUInt());
    }
    if (ids.isEmpty())
        return true;
    QSqlQuery removal(connection);
    bool ok = removal.prepare(QStringLiteral("DELETE FROM Origin WHERE id = :id"));
    if (ok) {
        // The whole list is bound to one placeholder, and the batch runs the DELETE once for each
        // entry.
        removal.bindValue(QStringLiteral(":id"), ids);
        ok = pdmdbRunBatch(removal);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbOriginDAO",
                                            "Erro removendo origens sem utilização:\n%1")
                    .arg(pdmdbErrorText(removal));
        return false;
    }
    return true;
}

PdmSharedOrigin PdmDbOriginDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                     QString &error)
{
    CALL_STACK_SCOPE("PdmDbOriginDAO::load");
    // Each outside call starts with an empty set, since the set describes a single walk up the
    // chain.
    QSet<PdmId> loading;
    return pdmdbOriginDAOLoad(connection, db, lazy, id, loading, error);
}
