#include "pdmdbStatement.h"

#include "callStack.h"
#include "pdmdbKeptQuery.h"

#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QVariant pdmdbId(PdmId id)
{
    CALL_STACK_SCOPE("pdmdbId");
    return QVariant(id.value());
}

QVariant pdmdbOptionalId(PdmId id)
{
    CALL_STACK_SCOPE("pdmdbOptionalId");
    return id.isNull() ? QVariant(QMetaType::fromType<quint32>()) : QVariant(id.value());
}

namespace {

bool pdmdbRunPrepared(QSqlQuery &query, bool ok, const std::function<void(QSqlQuery &)> &bind,
                      const QString &errorText, QString &error)
{
    CALL_STACK_SCOPE("pdmdbRunPrepared");
    if (ok) {
        if (bind)
            bind(query);
        ok = query.exec();
    }
    if (!ok) {
        error = errorText.arg(query.lastError().text());
        return false;
    }
    return true;
}

} // namespace

bool pdmdbExec(QSqlDatabase &connection, const QString &sql,
               const std::function<void(QSqlQuery &)> &bind, const QString &errorText,
               QString &error)
{
    CALL_STACK_SCOPE("pdmdbExec");
    QSqlQuery query(connection);
    const bool ok = query.prepare(sql);
    return pdmdbRunPrepared(query, ok, bind, errorText, error);
}

bool pdmdbExecKept(QSqlDatabase &connection, const QString &sql,
                   const std::function<void(QSqlQuery &)> &bind, const QString &errorText,
                   QString &error)
{
    CALL_STACK_SCOPE("pdmdbExecKept");
    PdmDbKeptQuery kept(connection, sql);
    return pdmdbRunPrepared(kept.query(), kept.prepared(), bind, errorText, error);
}

bool pdmdbRowExists(QSqlDatabase &connection, const QString &table, PdmId id, bool &exists,
                    const QString &errorText, QString &error)
{
    CALL_STACK_SCOPE("pdmdbRowExists");
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE id = :id"));
    QSqlQuery &query = kept.query();
    if (!pdmdbRunPrepared(query, kept.prepared(),
                          [id](QSqlQuery &q) { q.bindValue(QStringLiteral(":id"), pdmdbId(id)); }, errorText, error))
        return false;
    exists = query.next();
    query.finish();
    return true;
}
