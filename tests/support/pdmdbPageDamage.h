#ifndef PDMDBPAGEDAMAGE_H
#define PDMDBPAGEDAMAGE_H

// Damage to a project database that SQLite's page check finds and reading the rows does not:
// the first leaf page of a table changed in place.
#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// SQLite's page check of a file: "ok" or what it found.
inline QString pdmdbPageQuickCheck(const QString &file)
{
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pdmdbPageCheck"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("PRAGMA quick_check")) && query.next())
            result = query.value(0).toString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pdmdbPageCheck"));
    return result;
}

// Damages the leaf page of the table (read lazily, after the open) in a way that reading its
// rows does not notice: the first two cells swapped ("order": rowids out of order), the first
// cell's size made to run off the page ("size"), or the first cell's offset pointed past the
// cell area (any other kind).
inline bool pdmdbPageDamage(const QString &file, const QString &kind, const QString &table = QStringLiteral("Well"))
{
    int root = 0;
    int pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pdmdbPageDamage"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
            query.addBindValue(table);
            if (query.exec() && query.next())
                root = query.value(0).toInt();
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                pageSize = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pdmdbPageDamage"));
    if (root < 2 || pageSize <= 0)
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(root - 1) * pageSize))
        return false;
    QByteArray page = f.read(pageSize);
    // A table leaf with at least two cells; the cell pointers follow its 8-byte header.
    const int cells = (uchar(page[3]) << 8) | uchar(page[4]);
    if (page.size() != pageSize || uchar(page[0]) != 0x0d || cells < 2)
        return false;
    if (kind == QLatin1String("order")) {
        const QByteArray first = page.mid(8, 2);
        page.replace(8, 2, page.mid(10, 2));
        page.replace(10, 2, first);
    } else if (kind == QLatin1String("size")) {
        const int offset = (uchar(page[8]) << 8) | uchar(page[9]);
        page[offset] = char(0x7f);
    } else {
        page[8] = char((pageSize - 2) >> 8);
        page[9] = char((pageSize - 2) & 0xff);
    }
    return f.seek(qint64(root - 1) * pageSize) && f.write(page) == pageSize;
}

// Overwrites the root page of the table (the file's first page when table is empty) with zeros
// or with garbage: damage that SQLite reports as such (SQLITE_CORRUPT, or SQLITE_NOTADB for the
// first page) as soon as the page is read.
inline bool pdmdbPageOverwrite(const QString &file, const QString &table, bool zeros)
{
    int root = 1;
    int pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pdmdbPageOverwrite"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (!table.isEmpty()) {
                query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
                query.addBindValue(table);
                root = query.exec() && query.next() ? query.value(0).toInt() : 0;
            }
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                pageSize = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pdmdbPageOverwrite"));
    if (root < 1 || pageSize <= 0)
        return false;
    QByteArray page(pageSize, '\0');
    for (int i = 0; !zeros && i < pageSize; ++i)
        page[i] = char((i * 7919 + 13) % 251);
    QFile f(file);
    return f.open(QIODevice::ReadWrite) && f.seek(qint64(root - 1) * pageSize) && f.write(page) == pageSize;
}

#endif
