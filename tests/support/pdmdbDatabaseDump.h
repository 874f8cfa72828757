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
        QStringList tables = c.tables(QSql::Tables);
        tables.sort();
        for (const QString &table : std::as_const(tables)) {
            if (table == QLatin1String("Version"))
                continue;
            QSqlQuery q(c);
            if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
                out << table + QStringLiteral(": ") + q.lastError().text();
                continue;
            }
            QStringList rows;
            while (q.next()) {
                const QSqlRecord record = q.record();
                QStringList fields;
                for (int i = 0; i < record.count(); ++i) {
                    const QVariant v = record.value(i);
                    QString text;
                    if (v.isNull())
                        text = QStringLiteral("NULL");
                    else if (v.typeId() == QMetaType::Double)
                        text = QString::number(v.toDouble(), 'g', 17);
                    else
                        text = v.toString();
                    // A vertex on a well shows the well's name and position once the well is
                    // read; what the row keeps of them is a cache.
                    const QString field = record.fieldName(i);
                    if (table == QLatin1String("SectionVertex")
                        && !record.value(QStringLiteral("idWell")).isNull()
                        && field != QLatin1String("idWell") && field != QLatin1String("idSection")
                        && field != QLatin1String("vorder"))
                        continue;
                    fields << field + QLatin1Char('=') + text;
                }
                fields.sort();
                rows << fields.join(QLatin1Char(' '));
            }
            rows.sort();
            out << QStringLiteral("[%1] %2 rows").arg(table).arg(rows.size());
            out << rows;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dump"));
    return out;
}

#endif
