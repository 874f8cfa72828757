#ifndef PDMDBDATABASEDUMP_H
#define PDMDBDATABASEDUMP_H

#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

// Every row of every table but Version, columns by name, so that two files with the same
// content compare equal whatever order their columns were added in.
inline QStringList databaseDump(const QString &file)
{
    QStringList out;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                   QStringLiteral("dump"));
        c.setDatabaseName(file);
        if (!c.open())
            return {QStringLiteral("<cannot open>")};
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
    QSqlDatabase::removeDatabase(QStringLiteral("dump"));
    return out;
}

#endif
