/*
 * Moves the name and value pairs of a PdmIdGenerator to and from the TagIdSeries table. Saving
 * empties the table and writes the generator's present keys in one batch, so series it no longer
 * has disappear.
 */
#include "pdmdbTagIdSeriesDAO.h"

#include "callStack.h"
#include "pdmdbStatement.h"
#include "pdmIdGenerator.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

bool PdmDbTagIdSeriesDAO::load(QSqlDatabase &connection,
                               const QSharedPointer<PdmIdGenerator> &generator, QString &error)
{
    CALL_STACK_SCOPE("PdmDbTagIdSeriesDAO::load");
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name, value FROM TagIdSeries"))) {
        error = QCoreApplication::translate("PdmDbTagIdSeriesDAO", "Erro carregando TagIds:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    // Sets the stored series one by one and does not clear the generator, so keys it already held
    // and the table lacks remain.
    while (query.next())
        generator->set(query.value(0).toString(), int(query.value(1).toUInt()));
    return true;
}

bool PdmDbTagIdSeriesDAO::replace(QSqlDatabase &connection,
                                  const QSharedPointer<PdmIdGenerator> &generator,
                                  QString &error)
{
    CALL_STACK_SCOPE("PdmDbTagIdSeriesDAO::replace");
    QSqlQuery query(connection);
    // A failure after this point leaves the table emptied unless the caller rolls back.
    if (!pdmdbRunText(query, QStringLiteral("DELETE FROM TagIdSeries"))) {
        error = QCoreApplication::translate("PdmDbTagIdSeriesDAO", "Erro removendo TagIds:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    const QStringList keys = generator->keys();
    // A generator without keys leaves the table empty, which is a valid result.
    if (keys.isEmpty())
        return true;

    QVariantList names;
    QVariantList values;
    // Builds parallel lists for the batch: keys P and Z at 4 and 9 give names P, Z and values 4,
    // 9.
    for (const QString &key : keys) {
        names.append(key);
        values.append(generator->current(key));
    }
    bool ok = query.prepare(
        QStringLiteral("INSERT INTO TagIdSeries (name, value) VALUES (:name, :value)"));
    if (ok) {
        query.bindValue(QStringLiteral(":name"), names);
        query.bindValue(QStringLiteral(":value"), values);
        ok = pdmdbRunBatch(query);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbTagIdSeriesDAO", "Erro criando TagIds:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}
