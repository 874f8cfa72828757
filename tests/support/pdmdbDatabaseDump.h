#ifndef PDMDBDATABASEDUMP_H
#define PDMDBDATABASEDUMP_H

#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"

#include <QHash>
#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

// Every row of every table but Version, columns by name, so that two files with the same
// content compare equal whatever order their columns were added in.
inline QStringList databaseDumpOf(QSqlDatabase &c)
{
    QStringList out;
    {
        // One read for the whole dump: a read of its own per table (a lock taken and the
        // journal looked for each time) was a third of a dump at -O0.
        c.transaction();
        QStringList tables = c.tables(QSql::Tables);
        tables.sort();
        for (const QString &table : std::as_const(tables)) {
            if (table == QLatin1String("Version"))
                continue;
            QSqlQuery q(c);
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
                out << table + QStringLiteral(": ") + q.lastError().text();
                continue;
            }
            // The names once per table: a record per row was most of a dump at -O0.
            const QSqlRecord columns = q.record();
            QStringList names;
            for (int i = 0; i < columns.count(); ++i)
                names << columns.fieldName(i);
            const int wellColumn = table == QLatin1String("SectionVertex")
                                       ? int(names.indexOf(QStringLiteral("idWell")))
                                       : -1;
            QStringList rows;
            while (q.next()) {
                // A vertex on a well shows the well's name and position once the well is
                // read; what the row keeps of them is a cache.
                const bool onWell = wellColumn >= 0 && !q.value(wellColumn).isNull();
                QStringList fields;
                for (int i = 0; i < names.size(); ++i) {
                    const QString &field = names.at(i);
                    if (onWell && field != QLatin1String("idWell")
                        && field != QLatin1String("idSection") && field != QLatin1String("vorder"))
                        continue;
                    const QVariant v = q.value(i);
                    QString text;
                    if (v.isNull())
                        text = QStringLiteral("NULL");
                    else if (v.typeId() == QMetaType::Double)
                        text = QString::number(v.toDouble(), 'g', 17);
                    else
                        text = v.toString();
                    fields << field + QLatin1Char('=') + text;
                }
                fields.sort();
                rows << fields.join(QLatin1Char(' '));
            }
            rows.sort();
            out << QStringLiteral("[%1] %2 rows").arg(table).arg(rows.size());
            out << rows;
        }
        c.rollback();
    }
    return out;
}

inline QStringList databaseDumpRead(const QString &file)
{
    QStringList out;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                   QStringLiteral("dump"));
        c.setDatabaseName(file);
        if (!c.open())
            return {QStringLiteral("<cannot open>")};
        out = databaseDumpOf(c);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dump"));
    return out;
}

// The dump through the connection of a reader that has not read yet, before its read: the file
// as a new connection reads it, without a connection of its own (each new connection reads the
// whole schema).
inline QStringList databaseDumpThrough(PdmDbSQLite &reader)
{
    QString error;
    QSqlDatabase c = reader.getConnection(error);
    if (!c.isValid())
        return {QStringLiteral("<cannot open>")};
    return databaseDumpOf(c);
}

// Whether databaseDump keeps its dumps by the digest of the file's bytes, for a test that dumps
// the same bytes again and again (a file a failed save left as it was): a file dumps as its
// bytes. Not for a file with a journal beside it.
inline bool &databaseDumpKeeps()
{
    static bool keeps = false;
    return keeps;
}

inline QStringList databaseDump(const QString &file)
{
    static QHash<QByteArray, QStringList> kept;
    QByteArray digest;
    if (databaseDumpKeeps()) {
        digest = settledFileHash(file);
        const auto known = kept.constFind(digest);
        if (!digest.isEmpty() && known != kept.cend())
            return *known;
    }
    const QStringList out = databaseDumpRead(file);
    if (!digest.isEmpty() && !out.startsWith(QStringLiteral("<cannot open>"))) {
        if (kept.size() >= 256)
            kept.clear();
        kept.insert(digest, out);
    }
    return out;
}

#endif
