#include "pdmdbStatement.h"

#include "callStack.h"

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

bool pdmdbExec(QSqlDatabase &connection, const QString &sql,
               const std::function<void(QSqlQuery &)> &bind, const QString &errorText,
               QString &error)
{
    CALL_STACK_SCOPE("pdmdbExec");
    QSqlQuery query(connection);
    bool ok = query.prepare(sql);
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
