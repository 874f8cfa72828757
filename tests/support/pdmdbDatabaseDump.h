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

#include <algorithm>
#include <vector>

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
            const int count = columns.count();
            // Each row's fields "name=value" in text order: the order of their "name=" texts,
            // as the names in a table are unique identifiers. Sorted once per table, not per row.
            QStringList keys;
            std::vector<int> order(static_cast<size_t>(count));
            std::vector<bool> keptOnWell(static_cast<size_t>(count));
            int wellColumn = -1;
            for (int i = 0; i < count; ++i) {
                const QString field = columns.fieldName(i);
                keys << field + QLatin1Char('=');
                order[size_t(i)] = i;
                keptOnWell[size_t(i)] = field == QLatin1String("idWell") || field == QLatin1String("idSection")
                                        || field == QLatin1String("vorder");
                if (table == QLatin1String("SectionVertex") && field == QLatin1String("idWell") && wellColumn < 0)
                    wellColumn = i;
            }
            std::sort(order.begin(), order.end(), [&keys](int a, int b) { return keys.at(a) < keys.at(b); });
            QStringList rows;
            while (q.next()) {
                // A vertex on a well shows the well's name and position once the well is
                // read; what the row keeps of them is a cache.
                const bool onWell = wellColumn >= 0 && !q.value(wellColumn).isNull();
                QString row;
                bool first = true;
                for (const int i : order) {
                    if (onWell && !keptOnWell[size_t(i)])
                        continue;
                    if (!first)
                        row += QLatin1Char(' ');
                    first = false;
                    row += keys.at(i);
                    const QVariant v = q.value(i);
                    if (v.isNull())
                        row += QLatin1String("NULL");
                    else if (v.typeId() == QMetaType::Double)
                        row += QString::number(v.toDouble(), 'g', 17);
                    else
                        row += v.toString();
                }
                rows << row;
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
