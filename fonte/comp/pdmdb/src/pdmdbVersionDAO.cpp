/*
 * Keeps the Version table, a set of name and value texts, in step with a map. Creation writes the
 * schema version and the map in one batch, updating replaces just the names in the map, and
 * reading merges the rows into the caller's map.
 */
#include "pdmdbVersionDAO.h"

#include "callStack.h"
#include "pdmdbStatement.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

bool PdmDbVersionDAO::create(QSqlDatabase &connection, const QString &schemaVersion,
                             const QMap<QString, QString> &versionMap, QString &error)
{
    CALL_STACK_SCOPE("PdmDbVersionDAO::create");
    QVariantList names;
    QVariantList values;
    names << QStringLiteral("SCHEMA_VERSION");
    values << schemaVersion;
    for (auto it = versionMap.constBegin(); it != versionMap.constEnd(); ++it) {
        // The schemaVersion argument wins over an entry of the same name in the map, and the name
        // is inserted once. A map with SCHEMA_VERSION and A gives two rows, not three.
        if (it.key() == QLatin1String("SCHEMA_VERSION"))
            continue;
        names << it.key();
        values << it.value();
    }
    QSqlQuery query(connection);
    query.prepare(QStringLiteral("INSERT INTO Version (name, value) VALUES (:name, :value)"));
    query.bindValue(QStringLiteral(":name"), names);
    query.bindValue(QStringLiteral(":value"), values);
    if (!pdmdbRunBatch(query)) {
        error = QCoreApplication::translate("PdmDbVersionDAO",
                                            "Erro criando entrada da tabela de versões:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Deletes each name and inserts it again, so it works alike for names that exist and names that
// are new. Rows not named in the map stay as they are. SCHEMA_VERSION gets no special treatment
// here, unlike in create.
bool PdmDbVersionDAO::update(QSqlDatabase &connection, const QMap<QString, QString> &versionMap,
                             QString &error)
{
    CALL_STACK_SCOPE("PdmDbVersionDAO::update");
    if (versionMap.isEmpty())
        return true;
    QSqlQuery remove(connection);
    bool removed = remove.prepare(QStringLiteral("DELETE FROM Version WHERE name = :name"));
    QVariantList names;
    QVariantList values;
    // The removed flag is part of the condition: after a failed prepare the body does not run, and
    // after a failed DELETE the loop stops with the error still on the query.
    for (auto it = versionMap.constBegin(); removed && it != versionMap.constEnd(); ++it) {
        remove.bindValue(QStringLiteral(":name"), it.key());
        removed = pdmdbRun(remove);
        names << it.key();
        values << it.value();
    }
    if (!removed) {
        error = QCoreApplication::translate("PdmDbVersionDAO",
                                            "Erro atualizando entrada da tabela de versões:\n%1")
                    .arg(pdmdbErrorText(remove));
        return false;
    }
    // Runs after the deletes have succeeded, so the batch does not meet old rows of the same
    // names.
    QSqlQuery insert(connection);
    insert.prepare(QStringLiteral("INSERT INTO Version (name, value) VALUES (:name, :value)"));
    insert.bindValue(QStringLiteral(":name"), names);
    insert.bindValue(QStringLiteral(":value"), values);
    if (!pdmdbRunBatch(insert)) {
        error = QCoreApplication::translate("PdmDbVersionDAO",
                                            "Erro atualizando entrada da tabela de versões:\n%1")
                    .arg(pdmdbErrorText(insert));
        return false;
    }
    return true;
}

bool PdmDbVersionDAO::keyValues(QSqlDatabase &connection, QMap<QString, QString> &versionMap,
                                QString &error)
{
    CALL_STACK_SCOPE("PdmDbVersionDAO::keyValues");
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name, value FROM Version"))) {
        error = QCoreApplication::translate("PdmDbVersionDAO",
                                            "Erro carregando valores da tabela de versões:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    // The map is not cleared first: a name from the table overwrites the caller's entry, and other
    // entries stay.
    while (query.next())
        versionMap.insert(query.value(0).toString(), query.value(1).toString());
    return true;
}
