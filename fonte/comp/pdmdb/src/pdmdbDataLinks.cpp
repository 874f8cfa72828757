/*
 * Keeps the CurveIndexData rows of an owner in step with the data objects it refers to, and runs
 * the keyed reads and deletes this takes. The SQL, the key placeholder and the messages come from
 * the caller, for link rows through a PdmDbLinkOwner, so nothing here depends on the owner's kind.
 * An update selects the stored ids, inserts the missing links, calls back for the kind's rows and
 * then deletes the stale links. A failure returns false with a translated message in error; steps
 * already done are not undone here.
 */
#include "pdmdbDataLinks.h"

#include "pdmdbKeptQuery.h"
#include "pdmdbStatement.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QVariant>

#include <optional>

// The query must be the one that failed, since the driver's text is taken from it. The message is
// looked up in context at run time, so callers mark their literals with QT_TRANSLATE_NOOP under
// that same context.
QString pdmdbOwnerError(const char *context, const char *message, const QSqlQuery &query)
{
    CALL_STACK_SCOPE("pdmdbOwnerError");
    return QCoreApplication::translate(context, message).arg(pdmdbErrorText(query));
}

namespace {

// Prepares the read and runs it with the id bound to key; false with the message on failure.
bool pdmdbRunKeyed(QSqlQuery &query, const QString &sql, const QString &key, PdmId id, const char *context,
                   const char *message, QString &error)
{
    CALL_STACK_SCOPE("pdmdbRunKeyed");
    // Has to be set before the statement runs. The driver then need not cache the rows, and the
    // caller can only step forward through them.
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        query.bindValue(key, pdmdbId(id));
        ok = pdmdbRun(query);
    }
    if (!ok)
        error = pdmdbOwnerError(context, message, query);
    return ok;
}

} // namespace

bool pdmdbReadKeyedRow(PdmDbKeptQuery &kept, const QString &key, PdmId id, const char *context, const char *message,
                       const char *notFound, QString &error)
{
    CALL_STACK_SCOPE("pdmdbReadKeyedRow");
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    if (ok) {
        query.bindValue(key, pdmdbId(id));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = pdmdbOwnerError(context, message, query);
        return false;
    }
    // A statement that ran but gave no row is reported apart from a driver error, with the id in
    // the text. On success the query stays on the row, so the caller reads its values while kept
    // is still alive.
    if (!query.first()) {
        error = QCoreApplication::translate(context, notFound).arg(id.value());
        return false;
    }
    return true;
}

// Adds to ids without clearing it first; an id selected twice ends up in the set once.
bool pdmdbSelectIds(QSqlDatabase &connection, const QString &sql, const QString &key, PdmId id, const char *context,
                    const char *message, QSet<PdmId> &ids, QString &error)
{
    CALL_STACK_SCOPE("pdmdbSelectIds");
    QSqlQuery query(connection);
    if (!pdmdbRunKeyed(query, sql, key, id, context, message, error))
        return false;
    while (query.next())
        ids.insert(PdmId(query.value(0).toUInt()));
    return true;
}

bool pdmdbDeleteIds(QSqlDatabase &connection, const QString &sql, const QList<PdmId> &ids, const char *context,
                    const char *message, QString &error)
{
    CALL_STACK_SCOPE("pdmdbDeleteIds");
    if (ids.isEmpty())
        return true;
    QSqlQuery query(connection);
    bool ok = query.prepare(sql);
    // Prepared once and bound again for each id. The ok in the condition stops at the first
    // failure, which leaves the query's error in place for the message below.
    for (qsizetype i = 0; ok && i < ids.size(); ++i) {
        query.bindValue(QStringLiteral(":idData"), pdmdbId(ids.at(i)));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = pdmdbOwnerError(context, message, query);
        return false;
    }
    return true;
}

bool pdmdbInsertDataLinks(QSqlDatabase &connection, const PdmDbLinkOwner &owner, PdmId ownerId, PdmId groupId,
                          const QList<PdmId> &dataIds, QString &error)
{
    CALL_STACK_SCOPE("pdmdbInsertDataLinks");
    if (dataIds.isEmpty())
        return true;
    // The curves' rows are written once per curve, where preparing costs more than running.
    std::optional<PdmDbKeptQuery> kept;
    std::optional<QSqlQuery> own;
    bool ok = false;
    if (owner.keptInsert) {
        kept.emplace(connection, owner.insertSql);
        ok = kept->prepared();
    } else {
        own.emplace(connection);
        ok = own->prepare(owner.insertSql);
    }
    // Exactly one of the two optionals is filled. Both are declared outside the branches so that
    // this reference stays valid to the end of the function, including the error text.
    QSqlQuery &query = kept ? kept->query() : *own;
    if (ok) {
        // The key and the group are the same for each row, so they are bound once and the loop
        // changes only :idData.
        query.bindValue(owner.key, pdmdbId(ownerId));
        query.bindValue(QStringLiteral(":idCurveGroup"), pdmdbOptionalId(groupId));
        for (const PdmId dataId : dataIds) {
            query.bindValue(QStringLiteral(":idData"), pdmdbId(dataId));
            if (!(ok = pdmdbRun(query)))
                break;
        }
    }
    if (!ok) {
        error = pdmdbOwnerError(owner.context, owner.insertError, query);
        return false;
    }
    return true;
}

bool pdmdbUpdateDataLinks(QSqlDatabase &connection, const PdmDbLinkOwner &owner, PdmId ownerId, PdmId groupId,
                          const QList<PdmId> &current, const std::function<bool()> &updateKindRows, QString &error)
{
    CALL_STACK_SCOPE("pdmdbUpdateDataLinks");
    QSet<PdmId> stored;
    // With no current ids nothing is read: stored stays empty, so no link is inserted or deleted
    // and only updateKindRows has work to do.
    if (!current.isEmpty() && !pdmdbSelectIds(connection, owner.storedSql, owner.key, ownerId, owner.context,
                                              owner.storedError, stored, error))
        return false;
    // With stored {4, 5} and current [5, 7, 7], missing becomes [7], as the second 7 is already
    // listed, and stale further down becomes [4].
    QList<PdmId> missing;
    for (const PdmId id : current)
        if (!stored.contains(id) && !missing.contains(id))
            missing << id;
    if (!pdmdbInsertDataLinks(connection, owner, ownerId, groupId, missing, error))
        return false;

    if (!updateKindRows())
        return false;

    QList<PdmId> stale;
    for (const PdmId id : stored)
        if (!current.contains(id))
            stale << id;
    return pdmdbDeleteIds(connection, QStringLiteral("DELETE FROM CurveIndexData WHERE idData = :idData"), stale,
                          owner.context, owner.removeError, error);
}
