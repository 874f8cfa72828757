/*
 * Stores the values of a curve group as one SQLite table per group, with a line number as key and
 * one column per data object, and reads them back. Marks of invalid points go to the
 * InvalidCurveData table and object attributes to another one. Bulk inserts and reads use the
 * SQLite handle directly when the driver provides it and fall back to QSqlQuery otherwise, so both
 * routes have to treat NaN, NULL and text alike. A load builds its objects unregistered, applies
 * the marks and attributes, and hands them to the data manager once they have all succeeded.
 * Single objects are loaded through the same list function after their owning curve or index has
 * been looked up.
 */
#include "pdmdbDataDAO.h"
#include "pdmdbKeptQuery.h"

#include "callStack.h"
#include "pdmdbStatement.h"
#include "pdmCurve.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmdb.h"
#include "pdmdbObjectAttributesDAO.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QMetaType>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <limits>

#include <sqlite3.h>
#include <memory>
#include <vector>

namespace {

// Shared by the insert, update and load of data attributes, so the three address the same table.
const QString &pdmdbDataDAOAttributeTable()
{
    CALL_STACK_SCOPE("pdmdbDataDAOAttributeTable");
    static const QString table = QStringLiteral("DataObjectAttribute");
    return table;
}

// Identifiers are made from ids only, never from text that came from elsewhere.
QString pdmdbDataDAOTable(PdmId groupId)
{
    CALL_STACK_SCOPE("pdmdbDataDAOTable");
    // Group 12 gives GroupData12. Table names cannot be bound as parameters, so the name is put
    // into the SQL text.
    return QStringLiteral("GroupData") + QString::number(groupId.value());
}

// Data object 345 gives d345. storedColumns parses the id back out of this form, so the two must
// change together.
QString pdmdbDataDAOColumnName(PdmId dataId)
{
    CALL_STACK_SCOPE("pdmdbDataDAOColumnName");
    return QStringLiteral("d") + QString::number(dataId.value());
}

// Whatever is not the numeric type counts as text, including a type value unknown here.
bool pdmdbDataDAOIsText(qint32 dataType)
{
    CALL_STACK_SCOPE("pdmdbDataDAOIsText");
    return dataType != PdmData::NumericDataType;
}

QString pdmdbDataDAOColumnType(qint32 dataType)
{
    CALL_STACK_SCOPE("pdmdbDataDAOColumnType");
    // In SQLite the declared type sets the affinity of the column. A numeric column may store 5.0
    // as the integer 5, which is why the native read accepts integers there as well.
    return pdmdbDataDAOIsText(dataType) ? QStringLiteral("text") : QStringLiteral("numeric");
}

// Keeps the order of the list and reduces each object to its id and type, which is what the table
// layout depends on.
PdmDbDataColumnList pdmdbDataDAODescriptors(const QList<PdmSharedData> &data)
{
    CALL_STACK_SCOPE("pdmdbDataDAODescriptors");
    PdmDbDataColumnList columns;
    columns.reserve(data.size());
    for (const PdmSharedData &d : data)
        columns.append(PdmDbDataColumn(d->id(), d->dataType()));
    return columns;
}

// The values of one data object as a write binds them. The lists are shared copies, so a
// change of the model while events are processed cannot pull them away from under the loop.
struct PdmDbDataDAOValues
{
    // Says which of the two lists is in use; the other one stays empty.
    bool text = false;
    QVector<double> numbers;
    QVector<QString> texts;

    qsizetype size() const { return text ? texts.size() : numbers.size(); }
    // The index must be below size(), as there is no range check here. Both special cases concern
    // NULL: a null string must not become one, and a NaN must.
    QVariant at(qsizetype i) const
    {
        if (text) {
            const QString &s = texts.at(i);
            // A null text would go as NULL.
            return s.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(s);
        }
        const double v = numbers.at(i);
        // SQLite has no NaN: it is stored as NULL, which reads back as NaN.
        return std::isnan(v) ? QVariant(QMetaType::fromType<double>()) : QVariant(v);
    }
};

// Goes by the declared type first and the class second. If they disagree the lists stay empty, and
// pdmdbDataDAOCollect then reports the object as too short for any write that has rows.
PdmDbDataDAOValues pdmdbDataDAOValuesOf(const PdmSharedData &data)
{
    CALL_STACK_SCOPE("pdmdbDataDAOValuesOf");
    PdmDbDataDAOValues values;
    if (pdmdbDataDAOIsText(data->dataType())) {
        values.text = true;
        if (const auto *t = qobject_cast<const PdmTextData *>(data.data()))
            values.texts = t->vector()->data();
    } else if (const auto *n = qobject_cast<const PdmNumericData *>(data.data())) {
        values.numbers = n->vector()->data();
    }
    return values;
}

// Goes by the class of the object; one that is neither numeric nor text counts as having no
// values.
qsizetype pdmdbDataDAOSize(const PdmSharedData &data)
{
    CALL_STACK_SCOPE("pdmdbDataDAOSize");
    if (const auto *n = qobject_cast<const PdmNumericData *>(data.data()))
        return n->vector()->size();
    if (const auto *t = qobject_cast<const PdmTextData *>(data.data()))
        return t->vector()->size();
    return 0;
}

// The values of every object of a write; false with the reason when one has fewer values
// than the rows to write (they would be read past their end).
bool pdmdbDataDAOCollect(const QList<PdmSharedData> &data, qsizetype rows,
                         std::vector<PdmDbDataDAOValues> &values, QString &reason)
{
    CALL_STACK_SCOPE("pdmdbDataDAOCollect");
    // Extra values are accepted and left unwritten: with 100 rows, an object of 120 values passes
    // and loses its last 20, while one of 80 is refused. The callers take the row count from the
    // first object of the list.
    values.clear();
    values.reserve(size_t(data.size()));
    for (const PdmSharedData &d : data) {
        values.push_back(pdmdbDataDAOValuesOf(d));
        if (values.back().size() < rows) {
            reason = QCoreApplication::translate("PdmDbDataDAO", "O dado %1 tem %2 valores, menos que as %3 linhas do grupo.")
                         .arg(d->id().value())
                         .arg(values.back().size())
                         .arg(rows);
            return false;
        }
    }
    return true;
}

// The rows firstLine..rows-1 with one prepared statement: the same values and NULLs as the
// query path, without a variant per value.
bool pdmdbDataDAONativeInsert(sqlite3 *handle, const QString &statement,
                              const std::vector<PdmDbDataDAOValues> &values, qsizetype firstLine,
                              qsizetype rows, QString &error)
{
    CALL_STACK_SCOPE("pdmdbDataDAONativeInsert");
    // Starts as null so that the finalize at the end is harmless when the prepare fails.
    sqlite3_stmt *prepared = nullptr;
    const QByteArray sql = statement.toUtf8();
    // Asked before anything is prepared, so this return has nothing to finalize. The refusal is
    // reported with the text SQLite has for an aborted statement.
    if (!pdmdbNativeMayRun(handle)) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro inserindo linha de dados:\n%1")
                    .arg(QString::fromUtf8(sqlite3_errstr(SQLITE_ABORT)));
        return false;
    }
    int rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &prepared, nullptr);
    // One buffer per column, kept outside the loops. SQLITE_STATIC tells SQLite not to copy the
    // text, so the bytes must stay valid until the step has run.
    QVector<QByteArray> utf8(int(values.size()));
    // A failed prepare is handled by the loop condition: no line is written and control falls
    // through to the error text below.
    for (qsizetype line = firstLine; rc == SQLITE_OK && line < rows; ++line) {
        sqlite3_bind_int64(prepared, 1, line);
        for (size_t j = 0; j < values.size(); ++j) {
            const PdmDbDataDAOValues &column = values[j];
            // SQLite counts parameters from 1 and the first is the line number, so column 0 is
            // bound at position 2.
            const int position = int(j) + 2;
            if (column.text) {
                // A null string becomes an empty byte array whose data pointer is not null, so it
                // is stored as empty text and not as NULL, the same as PdmDbDataDAOValues::at
                // gives.
                utf8[int(j)] = column.texts.at(line).toUtf8();
                sqlite3_bind_text(prepared, position, utf8.at(int(j)).constData(),
                                  int(utf8.at(int(j)).size()), SQLITE_STATIC);
            } else {
                const double v = column.numbers.at(line);
                // Bindings survive a reset, so a NaN has to be bound as NULL explicitly; skipping
                // it would repeat the value of the previous line.
                if (std::isnan(v))
                    sqlite3_bind_null(prepared, position);
                else
                    sqlite3_bind_double(prepared, position, v);
            }
        }
        rc = sqlite3_step(prepared);
        // A finished row is reset for the next one, which turns the code back into SQLITE_OK.
        // Anything else is kept and ends the loop.
        rc = (rc == SQLITE_DONE) ? sqlite3_reset(prepared) : rc;
        if (rc == SQLITE_OK && (line - firstLine) % 1000 == 0)
            PdmDbProcessEvents();
    }
    pdmdbNativeRan(handle, rc);
    // The message belongs to the connection and may change with later calls, so it is read before
    // the statement is finalized.
    if (rc != SQLITE_OK) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro inserindo linha de dados:\n%1")
                    .arg(QString::fromUtf8(sqlite3_errmsg(handle)));
    }
    sqlite3_finalize(prepared);
    return rc == SQLITE_OK;
}

// The rows of a group's columns read with one prepared statement: the same values as the
// query path reads (its variants' conversions for what is no number in a numeric column),
// without a variant per value. False with SQLite's message.
bool pdmdbDataDAONativeSelect(sqlite3 *handle, const QString &statement, const std::vector<bool> &isText,
                              std::vector<QVector<double>> &numbers, std::vector<QVector<QString>> &texts,
                              QString &message)
{
    CALL_STACK_SCOPE("pdmdbDataDAONativeSelect");
    sqlite3_stmt *prepared = nullptr;
    const QByteArray sql = statement.toUtf8();
    int rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &prepared, nullptr);
    const int count = int(isText.size());
    // Starting value for a numeric cell, so a NULL needs no branch of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Numbers gathered in plain vectors (an append in line), handed over once at the end.
    std::vector<std::vector<double>> gathered(static_cast<size_t>(count));
    qsizetype rows = 0;
    // Stepped just when the prepare succeeded; otherwise the code is not SQLITE_ROW, the loop is
    // skipped and the error branch is reached.
    if (rc == SQLITE_OK)
        rc = sqlite3_step(prepared);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(prepared)) {
        for (int j = 0; j < count; ++j) {
            // The type is asked for before the value is fetched, because SQLite leaves it
            // undefined once a column call has converted the value.
            const int type = sqlite3_column_type(prepared, j);
            if (isText[size_t(j)]) {
                // A number as its variant writes it (SQLite's own text has 15 digits).
                if (type == SQLITE_NULL) {
                    // Reads back as a null string, distinct from the empty text that the writers
                    // store.
                    texts[size_t(j)].append(QString());
                } else if (type == SQLITE_FLOAT) {
                    texts[size_t(j)].append(QVariant(sqlite3_column_double(prepared, j)).toString());
                } else if (type == SQLITE_INTEGER) {
                    texts[size_t(j)].append(QString::number(sqlite3_column_int64(prepared, j)));
                } else if (type == SQLITE_BLOB) {
                    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(prepared, j));
                    // The pointer was fetched first and the length is asked for after it, the
                    // order SQLite prescribes so that the length matches the representation
                    // returned.
                    texts[size_t(j)].append(QString::fromUtf8(bytes, sqlite3_column_bytes(prepared, j)));
                } else {
                    const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(prepared, j));
                    // The length comes in bytes and the string wants 16-bit units, so 10 bytes
                    // make 5 units.
                    texts[size_t(j)].append(
                        QString::fromUtf16(text, qsizetype(sqlite3_column_bytes16(prepared, j)) / 2));
                }
                continue;
            }
            double value = nan;
            if (type == SQLITE_FLOAT) {
                value = sqlite3_column_double(prepared, j);
            } else if (type == SQLITE_INTEGER) {
                // Whole numbers arrive as integers because of the numeric affinity of the column.
                value = double(sqlite3_column_int64(prepared, j));
            } else if (type == SQLITE_TEXT) {
                // As the query path converts its text variant.
                const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(prepared, j));
                // Text that is not a number converts to 0, not to NaN, because that is what
                // QVariant returns for a failed conversion.
                value = QVariant(QString::fromUtf16(text, qsizetype(sqlite3_column_bytes16(prepared, j)) / 2))
                            .toDouble();
            } else if (type == SQLITE_BLOB) {
                const auto *bytes = static_cast<const char *>(sqlite3_column_blob(prepared, j));
                value = QVariant(QByteArray(bytes, sqlite3_column_bytes(prepared, j))).toDouble();
            }
            // NULL is what a NaN was stored as.
            gathered[size_t(j)].push_back(value);
        }
        if (++rows % 1000 == 0)
            PdmDbProcessEvents();
    }
    // Text columns were appended straight to their output, so just the numeric ones are copied
    // here.
    for (int j = 0; j < count; ++j) {
        if (!isText[size_t(j)])
            numbers[size_t(j)] = QVector<double>(gathered[size_t(j)].cbegin(), gathered[size_t(j)].cend());
    }
    // The loop also ends on an error, so SQLITE_DONE is what tells a complete read from one that
    // was cut short. The rows gathered until then are still in the lists, and the caller must
    // discard them on false.
    const bool ok = rc == SQLITE_DONE;
    if (!ok)
        message = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(prepared);
    return ok;
}

// A failed prepare skips the execution, and the error remains in the query for the caller to
// report.
bool pdmdbDataDAORun(QSqlQuery &query, const QString &sql)
{
    CALL_STACK_SCOPE("pdmdbDataDAORun");
    return query.prepare(sql) && pdmdbRun(query);
}

// Restores the data manager's ignore-child-changes flag as it was, also on an early return.
class PdmDbDataDAOLoadingScope
{
public:
    // Remembers the flag before raising it, so an inner scope within a larger load does not lower
    // it too early.
    explicit PdmDbDataDAOLoadingScope(PdmDataManager *dataManager)
        : m_dataManager(dataManager), m_wasLoading(dataManager->isLoading())
    {
        CALL_STACK_SCOPE("PdmDbDataDAOLoadingScope::PdmDbDataDAOLoadingScope");
        m_dataManager->setLoading(true);
    }
    ~PdmDbDataDAOLoadingScope()
    {
        CALL_STACK_SCOPE("PdmDbDataDAOLoadingScope::~PdmDbDataDAOLoadingScope");
        m_dataManager->setLoading(m_wasLoading);
    }
    // Two owners of the same saved value would restore it twice.
    PdmDbDataDAOLoadingScope(const PdmDbDataDAOLoadingScope &) = delete;
    PdmDbDataDAOLoadingScope &operator=(const PdmDbDataDAOLoadingScope &) = delete;

private:
    PdmDataManager *m_dataManager;
    bool m_wasLoading;
};

// Loads one column and registers it; null with the message on failure.
PdmSharedData pdmdbDataDAOLoadOne(QSqlDatabase &connection, PdmDb *db, PdmId dataId,
                                  qint32 dataType, PdmId groupId, QString &error)
{
    CALL_STACK_SCOPE("pdmdbDataDAOLoadOne");
    // Goes through the list loader with a single column, so marks, attributes and registration
    // follow the same steps as a group load.
    QList<PdmSharedData> loaded;
    if (!PdmDbDataDAO::loadList(connection, db, PdmDbDataColumnList{PdmDbDataColumn(dataId, dataType)},
                                groupId, loaded, error)
        || loaded.isEmpty())
        return PdmSharedData();
    return loaded.first();
}

} // namespace

// Creates the columns alone. The values are written afterwards by insertGroupData.
bool PdmDbDataDAO::createGroupDataTable(QSqlDatabase &connection, PdmId groupId,
                                        const QList<PdmSharedData> &data, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::createGroupDataTable");
    PdmDbProcessEvents();
    return createGroupDataTableAux(connection, groupId, pdmdbDataDAODescriptors(data), error);
}

bool PdmDbDataDAO::createGroupDataTableAux(QSqlDatabase &connection, PdmId groupId,
                                           const PdmDbDataColumnList &columns, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::createGroupDataTableAux");
    // Group 7 with numeric object 12 and text object 13 gives GroupData7 (line integer PRIMARY KEY
    // NOT NULL, d12 numeric, d13 text). An integer primary key is the row id in SQLite, so finding
    // rows by line needs no extra index. An id listed twice makes the statement fail on the
    // duplicate column.
    QString sql = QStringLiteral("CREATE TABLE %1 (line integer PRIMARY KEY NOT NULL")
                      .arg(pdmdbDataDAOTable(groupId));
    for (const PdmDbDataColumn &column : columns)
        sql += QStringLiteral(", %1 %2")
                   .arg(pdmdbDataDAOColumnName(column.first), pdmdbDataDAOColumnType(column.second));
    sql += QLatin1Char(')');
    QSqlQuery query(connection);
    if (!pdmdbDataDAORun(query, sql)) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro criando tabela referente a grupo de curvas:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Reports which data objects have a column in the table of the group. Ids are added to the set
// without clearing it. For a table that does not exist SQLite returns no rows and no error, so the
// answer is true with nothing added.
bool PdmDbDataDAO::storedColumns(QSqlDatabase &connection, PdmId groupId, QSet<PdmId> &ids,
                                 QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::storedColumns");
    QSqlQuery query(connection);
    if (!pdmdbDataDAORun(query, QStringLiteral("PRAGMA table_info(%1)").arg(pdmdbDataDAOTable(groupId)))) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro inserindo coluna na tabela referente a grupo de curvas:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    while (query.next()) {
        // Field 1 of a table_info row is the column name.
        const QString name = query.value(1).toString();
        bool ok = false;
        // Undoes pdmdbDataDAOColumnName: d345 gives 345. The key column line fails both tests, as
        // it does not begin with d and the rest is no number.
        const quint32 id = name.mid(1).toUInt(&ok);
        if (name.startsWith(QLatin1Char('d')) && ok)
            ids.insert(PdmId(id));
    }
    return true;
}

// Adds one column per object, with one statement each. Rows already in the table hold NULL in the
// new columns until updateGroupData fills them. Columns added before a failure are not taken back
// here.
bool PdmDbDataDAO::addColsToGroupDataTable(QSqlDatabase &connection, PdmId groupId,
                                           const QList<PdmSharedData> &data, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::addColsToGroupDataTable");
    PdmDbProcessEvents();
    QSqlQuery query(connection);
    for (const PdmSharedData &d : data) {
        const QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                .arg(pdmdbDataDAOTable(groupId), pdmdbDataDAOColumnName(d->id()),
                                     pdmdbDataDAOColumnType(d->dataType()));
        if (!pdmdbDataDAORun(query, sql)) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro inserindo coluna na tabela referente a grupo de curvas:\n%1")
                        .arg(pdmdbErrorText(query));
            return false;
        }
    }
    return true;
}

// Rebuilds the table with the columns of recreate and carryOver; stored columns in neither list
// disappear. The carried ones keep their values by a copy through a renamed table. The recreated
// ones come out as NULL and must be written by a later call. The steps are not wrapped in a
// transaction here, so a failure between them leaves the work half done for the caller to undo.
bool PdmDbDataDAO::updateGroupDataTable(QSqlDatabase &connection, PdmId groupId,
                                        const QList<PdmSharedData> &recreate,
                                        const PdmDbDataColumnList &carryOver, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::updateGroupDataTable");
    PdmDbProcessEvents();
    const QString table = pdmdbDataDAOTable(groupId);
    // The old table steps aside under this name, because the new one has to be created under the
    // original name.
    const QString temporary = table + QStringLiteral("_temp");
    QSqlQuery query(connection);
    if (!carryOver.isEmpty()) {
        if (!pdmdbDataDAORun(query, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, temporary))) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro renomeando tabela de dados:\n%1").arg(pdmdbErrorText(query));
            return false;
        }
    } else if (!pdmdbDataDAORun(query, QStringLiteral("DROP TABLE %1").arg(table))) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro removendo (1) tabela temporaria de dados:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }

    // The order of the columns does not matter for the copy below, which names them on both sides.
    PdmDbDataColumnList columns = pdmdbDataDAODescriptors(recreate);
    columns += carryOver;
    if (!createGroupDataTableAux(connection, groupId, columns, error))
        return false;
    // The new table has no rows in this case, so the values need inserts and not updates.
    if (carryOver.isEmpty())
        return true;

    // The line number is copied too, so the carried values stay on their rows. With d12 carried in
    // group 7 this runs INSERT INTO GroupData7 (line, d12) SELECT line, d12 FROM GroupData7_temp
    // ORDER BY line.
    QString list = QStringLiteral("line");
    for (const PdmDbDataColumn &column : carryOver)
        list += QStringLiteral(", ") + pdmdbDataDAOColumnName(column.first);
    if (!pdmdbDataDAORun(query, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY line")
                                    .arg(table, list, list, temporary))) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro copiando dados da tabela temporaria:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    // Dropped just after the copy has succeeded, since until then it holds the sole copy of the
    // carried values. Left behind, it would make the next rename fail on a name already in use.
    if (!pdmdbDataDAORun(query, QStringLiteral("DROP TABLE %1").arg(temporary))) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro removendo (2) tabela temporaria de dados:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// IF EXISTS lets this succeed for a group that has no table.
bool PdmDbDataDAO::removeGroupDataTable(QSqlDatabase &connection, PdmId groupId, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::removeGroupDataTable");
    PdmDbProcessEvents();
    QSqlQuery query(connection);
    if (!pdmdbDataDAORun(query, QStringLiteral("DROP TABLE IF EXISTS %1").arg(pdmdbDataDAOTable(groupId)))) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro removendo tabela referente a grupo de curvas:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

bool PdmDbDataDAO::insertGroupData(QSqlDatabase &connection, PdmId groupId,
                                   const QList<PdmSharedData> &data, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::insertGroupData");
    return insertGroupDataAux(connection, groupId, data, 0, error);
}

// Writes the lines from firstLine up to the size of the first object, so updateGroupData can
// append the missing tail. The objects supply their values from the same position as the line
// number: firstLine 100 starts with element 100.
bool PdmDbDataDAO::insertGroupDataAux(QSqlDatabase &connection, PdmId groupId,
                                      const QList<PdmSharedData> &data, int firstLine,
                                      QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::insertGroupDataAux");
    PdmDbProcessEvents();
    if (data.isEmpty())
        return true;
    // The first object sets the row count for the whole group. If it is empty nothing is written
    // and the call succeeds, whatever the others hold.
    const qsizetype rows = pdmdbDataDAOSize(data.first());
    if (rows == 0)
        return true;
    std::vector<PdmDbDataDAOValues> values;
    QString reason;
    if (!pdmdbDataDAOCollect(data, rows, values, reason)) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro inserindo linha de dados:\n%1").arg(reason);
        return false;
    }

    // Columns and marks grow together, beginning with the line number. Objects 12 and 13 give
    // "line, d12, d13" and "?, ?, ?", and the values are bound in that order.
    QString columns = QStringLiteral("line");
    QString marks = QStringLiteral("?");
    for (const PdmSharedData &d : data) {
        columns += QStringLiteral(", ") + pdmdbDataDAOColumnName(d->id());
        marks += QStringLiteral(", ?");
    }
    const QString statement = QStringLiteral("Insert INTO %1 (%2) VALUES (%3)")
                                  .arg(pdmdbDataDAOTable(groupId), columns, marks);
    // The bulk of a save: bound straight through SQLite when the driver gives its handle.
    if (sqlite3 *handle = pdmdbNativeHandle(connection.driver()))
        return pdmdbDataDAONativeInsert(handle, statement, values, firstLine, rows, error);

    // Fallback for a driver without a native handle. Positions count from 0 here, so the line is 0
    // and column j is j + 1.
    QSqlQuery query(connection);
    // If the prepare fails the loop does not run, and the error branch after it reports the cause.
    bool ok = query.prepare(statement);
    const int count = int(values.size());
    for (qsizetype line = firstLine; ok && line < rows; ++line) {
        query.bindValue(0, QVariant(int(line)));
        for (int j = 0; j < count; ++j)
            query.bindValue(j + 1, values[size_t(j)].at(line));
        ok = pdmdbRun(query);
        if (ok && (line - firstLine) % 1000 == 0)
            PdmDbProcessEvents();
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro inserindo linha de dados:\n%1").arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Overwrites the columns of the given objects line by line. With adjustRowCount it also brings the
// table to the length of the first object; without it the table is taken to have that length
// already.
bool PdmDbDataDAO::updateGroupData(QSqlDatabase &connection, PdmId groupId,
                                   const QList<PdmSharedData> &data, bool adjustRowCount,
                                   QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::updateGroupData");
    PdmDbProcessEvents();
    if (data.isEmpty())
        return true;
    const qsizetype rows = pdmdbDataDAOSize(data.first());
    // With no values this is -1, so the update loop does not run, and an adjusting call goes on to
    // delete the stored rows.
    const qsizetype last = rows - 1;
    std::vector<PdmDbDataDAOValues> values;
    QString reason;
    if (!pdmdbDataDAOCollect(data, rows, values, reason)) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro atualizando linha de dados:\n%1").arg(reason);
        return false;
    }
    const QString table = pdmdbDataDAOTable(groupId);
    // Builds "d12 = ?, d13 = ?, " and then cuts the last two characters, the trailing comma and
    // space. The early return for an empty list guarantees there is something to cut.
    QString set;
    for (const PdmSharedData &d : data)
        set += pdmdbDataDAOColumnName(d->id()) + QStringLiteral(" = ?, ");
    set.chop(2);

    QSqlQuery query(connection);
    // Equal to last by default, which makes both length corrections at the end fall away.
    qsizetype tableLast = last;
    if (adjustRowCount) {
        query.setForwardOnly(true);
        // An aggregate without GROUP BY returns one row even for an empty table, so a missing row
        // is an error here.
        if (!pdmdbDataDAORun(query, QStringLiteral("SELECT max(line) FROM %1").arg(table))
            || !query.next()) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro obtendo tamanho da tabela de dados:\n%1")
                        .arg(pdmdbErrorText(query));
            return false;
        }
        const QVariant max = query.value(0);
        tableLast = max.isNull() ? -1 : qsizetype(max.toLongLong());
        // Ends the read before the same query object is prepared again for the update.
        query.finish();
    }

    bool ok = query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE line = ?").arg(table, set));
    const int count = int(values.size());
    const qsizetype end = qMin(tableLast, last);
    for (qsizetype line = 0; ok && line <= end; ++line) {
        for (int j = 0; j < count; ++j)
            query.bindValue(j, values[size_t(j)].at(line));
        // The WHERE parameter follows the SET values, so its position equals their number.
        query.bindValue(count, QVariant(int(line)));
        ok = pdmdbRun(query);
        if (ok && line % 1000 == 0)
            PdmDbProcessEvents();
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro atualizando linha de dados:\n%1").arg(pdmdbErrorText(query));
        return false;
    }

    // The appended rows get values for the given objects alone; other columns of the table are
    // NULL there.
    if (tableLast < last)
        return insertGroupDataAux(connection, groupId, data, int(tableLast + 1), error);
    // Deletes whole rows, so the surplus lines disappear for the other columns of the group too.
    if (tableLast > last) {
        ok = query.prepare(QStringLiteral("DELETE FROM %1 WHERE line > :line").arg(table));
        if (ok) {
            query.bindValue(QStringLiteral(":line"), QVariant(int(last)));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro removendo linhas adicionais da tabela de dados:\n%1")
                        .arg(pdmdbErrorText(query));
            return false;
        }
    }
    return true;
}

// Writes the invalid marks and the attributes object by object and stops at the first failure. It
// expects no earlier marks for these ids, as nothing is deleted first.
bool PdmDbDataDAO::insertInvDataAndAttributes(QSqlDatabase &connection,
                                              const QList<PdmSharedData> &data, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::insertInvDataAndAttributes");
    for (const PdmSharedData &d : data) {
        if (!insertInvDataAux(connection, d, error)
            || !PdmDbObjectAttributesDAO::insert(connection, d, pdmdbDataDAOAttributeTable(), error))
            return false;
    }
    return true;
}

// Looks at two change bits separately, so an object may have its marks rewritten, its attributes,
// both or neither.
bool PdmDbDataDAO::updateInvDataAndAttributes(QSqlDatabase &connection,
                                              const QList<PdmSharedData> &data, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::updateInvDataAndAttributes");
    QSqlQuery query(connection);
    // Prepared at the first object that needs it and reused for the rest. When no marks have
    // changed, the statement is not prepared at all.
    bool prepared = false;
    for (const PdmSharedData &d : data) {
        // The stored marks are replaced as a whole: deleted first and then written from the
        // current mask. If no point is invalid any more, insertInvDataAux returns early and the
        // deletion alone is the result.
        if (d->state() & PdmData::VectorInvalidDataChangedBit) {
            bool ok = prepared
                || (prepared = query.prepare(QStringLiteral(
                        "DELETE FROM InvalidCurveData WHERE idData = :idData")));
            if (ok) {
                query.bindValue(QStringLiteral(":idData"), QVariant(d->id().value()));
                ok = pdmdbRun(query);
            }
            if (!ok) {
                error = QCoreApplication::translate("PdmDbDataDAO", "Erro removendo indicações de dados inválidos:\n%1")
                            .arg(pdmdbErrorText(query));
                return false;
            }
            if (!insertInvDataAux(connection, d, error))
                return false;
        }
        if ((d->state() & PdmBaseObject::ObjectAttributesChangedBit)
            && !PdmDbObjectAttributesDAO::update(connection, d, pdmdbDataDAOAttributeTable(), error))
            return false;
    }
    return true;
}

bool PdmDbDataDAO::insertInvDataAux(QSqlDatabase &connection, const PdmSharedData &data,
                                    QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::insertInvDataAux");
    PdmDbProcessEvents();
    QBitArray mask;
    qsizetype size = 0;
    if (const auto *n = qobject_cast<const PdmNumericData *>(data.data())) {
        if (n->vector()->invalidCount() == 0)
            return true;
        mask = n->vector()->invalidMask();
        size = n->vector()->size();
    } else if (const auto *t = qobject_cast<const PdmTextData *>(data.data())) {
        if (t->vector()->invalidCount() == 0)
            return true;
        mask = t->vector()->invalidMask();
        size = t->vector()->size();
    } else {
        // Other kinds of data have no mask, which counts as success with nothing to write.
        return true;
    }
    // The mask may be shorter than the vector, and testBit must not be asked beyond its end.
    size = qMin(size, qsizetype(mask.size()));

    // Kept: a whole save writes the marks of every curve that has any.
    PdmDbKeptQuery kept(connection,
                        QStringLiteral("INSERT INTO InvalidCurveData (idData, line) VALUES (:idData, :line)"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    // Bound once before the loop. The value stays bound between executions, so just the line
    // changes from row to row.
    if (ok)
        query.bindValue(QStringLiteral(":idData"), QVariant(data->id().value()));
    for (qsizetype i = 0; ok && i < size; ++i) {
        if (!mask.testBit(i))
            continue;
        query.bindValue(QStringLiteral(":line"), QVariant(int(i)));
        ok = pdmdbRun(query);
        if (ok && i % 1000 == 0)
            PdmDbProcessEvents();
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Erro inserindo pontos inválidos de curva:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Appends one registered object per column, in the order of the columns, which callers rely on to
// match data with owners. Values are read first, then objects are built, then marks and attributes
// are applied, and registration comes last. An empty column list succeeds without touching the
// table.
bool PdmDbDataDAO::loadList(QSqlDatabase &connection, PdmDb *db, const PdmDbDataColumnList &columns,
                            PdmId groupId, QList<PdmSharedData> &output, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::loadList");
    PdmDbProcessEvents();
    if (columns.isEmpty())
        return true;

    // Columns are selected by name in the requested order, so result position j belongs to
    // columns.at(j) whatever the layout of the table. The chop removes the last comma and space.
    QString select = QStringLiteral("SELECT ");
    for (const PdmDbDataColumn &column : columns)
        select += pdmdbDataDAOColumnName(column.first) + QStringLiteral(", ");
    select.chop(2);
    // The line number is used for sorting but not returned. Values are appended by arrival, so a
    // value lands at its own line as long as the stored lines run from 0 without gaps.
    select += QStringLiteral(" FROM %1 ORDER BY line").arg(pdmdbDataDAOTable(groupId));

    const int count = int(columns.size());
    const size_t columnCount = size_t(count);
    // One slot per column in each list. The flag tells which of the two buffers is filled; the
    // other stays empty.
    std::vector<bool> isText(columnCount);
    std::vector<QVector<double>> numbers(columnCount);
    std::vector<QVector<QString>> texts(columnCount);
    for (int j = 0; j < count; ++j)
        isText[size_t(j)] = pdmdbDataDAOIsText(columns.at(j).second);

    QSqlQuery query(connection);
    // Rows are read once from first to last, so the driver need not cache them.
    query.setForwardOnly(true);
    // The bulk of a load: read straight through SQLite when the driver gives its handle.
    if (sqlite3 *handle = pdmdbNativeHandle(connection.driver())) {
        QString message;
        if (!pdmdbDataDAONativeSelect(handle, select, isText, numbers, texts, message)) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro carregando dados:\n%1").arg(message);
            return false;
        }
    } else {
        if (!pdmdbDataDAORun(query, select)) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro carregando dados:\n%1").arg(pdmdbErrorText(query));
            return false;
        }
        const double nan = std::numeric_limits<double>::quiet_NaN();
        qsizetype rows = 0;
        while (query.next()) {
            for (int j = 0; j < count; ++j) {
                const QVariant v = query.value(j);
                if (isText[size_t(j)])
                    texts[size_t(j)].append(v.toString());
                else
                    // NULL is what a NaN was stored as.
                    numbers[size_t(j)].append(v.isNull() ? nan : v.toDouble());
            }
            if (++rows % 1000 == 0)
                PdmDbProcessEvents();
        }
        // next() returns false both at the end and on an error, so the error has to be asked for;
        // otherwise a broken read would pass as a shorter column.
        if (query.lastError().isValid()) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro carregando dados:\n%1").arg(pdmdbErrorText(query));
            return false;
        }
    }

    // Not registered until every object has loaded, so a failure leaves nothing behind.
    std::vector<std::unique_ptr<PdmData>> objects;
    objects.reserve(size_t(count));
    for (int j = 0; j < count; ++j) {
        const PdmId id = columns.at(j).first;
        if (isText[size_t(j)]) {
            // Created without an NA value. The owner supplies it later, in loadCurveAux or in the
            // group handout.
            auto *t = new PdmTextData(false, QString(), id);
            objects.emplace_back(t);
            // Opens an update that the marks loop closes with endUpdate, so that values and marks
            // arrive as one change. A new path between the two must keep the pair balanced.
            t->vector()->beginUpdate();
            t->vector()->setData(texts[size_t(j)]);
        } else {
            auto *n = new PdmNumericData(numbers[size_t(j)], false, PdmDefaultNaValue, id);
            objects.emplace_back(n);
            n->vector()->beginUpdate();
        }
        // The buffers are released column by column, so the raw values of a wide group are not
        // held twice for longer than needed.
        texts[size_t(j)] = QVector<QString>();
        numbers[size_t(j)] = QVector<double>();
    }

    // One statement for every object's marks, kept on the connection: a lazy project loads its
    // columns one at a time.
    PdmDbKeptQuery keptMarks(connection, QStringLiteral("SELECT line FROM InvalidCurveData WHERE idData = :idData"));
    QSqlQuery &marksQuery = keptMarks.query();
    for (int j = 0; j < count; ++j) {
        PdmData *object = objects[size_t(j)].get();
        // The objects were created above as one of these two classes, so exactly one of the
        // pointers is set and the else branches may use text without a test.
        auto *numeric = qobject_cast<PdmNumericData *>(object);
        auto *text = qobject_cast<PdmTextData *>(object);
        PdmVectorBase *vector = object->vectorBase();
        const qsizetype size = numeric ? numeric->vector()->size() : text->vector()->size();
        bool ok = keptMarks.prepared();
        if (ok) {
            marksQuery.bindValue(QStringLiteral(":idData"), QVariant(object->id().value()));
            ok = pdmdbRun(marksQuery);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro carregando dados de informações inválidas:\n%1")
                        .arg(pdmdbErrorText(marksQuery));
            // The update is closed on the failing path as well, before the object is destroyed
            // with the list.
            vector->endUpdate(true);
            return false;
        }
        qsizetype marks = 0;
        while (marksQuery.next()) {
            const qsizetype line = marksQuery.value(0).toLongLong();
            // A mark past the values (a damaged file) has nothing to mark.
            if (line >= 0 && line < size) {
                if (numeric)
                    numeric->vector()->setValid(line, false);
                else
                    text->vector()->setValid(line, false);
            }
            if (++marks % 1000 == 0)
                PdmDbProcessEvents();
        }
        // Closed after the last mark, and ahead of the attributes, which are not part of the
        // vector.
        vector->endUpdate(true);
        if (!PdmDbObjectAttributesDAO::load(connection, object, pdmdbDataDAOAttributeTable(), error))
            return false;
    }

    // No failure is possible from the code's view after this point. Each object has its state
    // cleared and is then released to the data manager, which owns it from there on.
    PdmDataManager *dataManager = db->dataManager();
    for (std::unique_ptr<PdmData> &object : objects) {
        object->maskState(0);
        output.append(dataManager->createShared(object.release()));
    }
    return true;
}

// Loads one data object from its id alone, as a lazy handle needs. CurveIndexData tells which
// curve or index owns it and which group table holds its column.
PdmSharedData PdmDbDataDAO::loadAux(QSqlDatabase &connection, PdmDb *db, PdmId dataId,
                                    QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::loadAux");
    PdmId curveId;
    PdmId indexId;
    PdmId groupId;
    {
        PdmDbKeptQuery kept(connection, QStringLiteral(
            "SELECT idCurve, idIndex, idCurveGroup FROM CurveIndexData WHERE idData = :idData"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":idData"), QVariant(dataId.value()));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Erro buscando curva/indice associado ao dado:\n%1")
                        .arg(pdmdbErrorText(query));
            return PdmSharedData();
        }
        // An id without an owner cannot be loaded, because neither its table nor its type would be
        // known.
        if (!query.next()) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Curva/indice associado ao dado não encontrado (Id = %1).")
                        .arg(dataId.value());
            return PdmSharedData();
        }
        // A NULL reference reads as 0. That is how a row belonging to an index is told from one
        // belonging to a curve in the test below.
        curveId = PdmId(query.value(0).toUInt());
        indexId = PdmId(query.value(1).toUInt());
        groupId = PdmId(query.value(2).toUInt());
    }
    if (!curveId.isNull())
        return loadCurveAux(connection, db, dataId, curveId, groupId, error);
    return loadIndexAux(connection, db, dataId, indexId, groupId, error);
}

// The curve must already be in the data manager; it is not loaded from here. It supplies the type
// of the column and the settings that the table does not store.
PdmSharedData PdmDbDataDAO::loadCurveAux(QSqlDatabase &connection, PdmDb *db, PdmId dataId,
                                         PdmId curveId, PdmId groupId, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::loadCurveAux");
    PdmDataManager *dataManager = db->dataManager();
    const PdmSharedCurve curve = dataManager->typedObject<PdmCurve>(curveId);
    if (!curve) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Curva associada ao dado %1 não foi carregada.\n").arg(dataId.value());
        return PdmSharedData();
    }
    // The dimension is known before anything is read, so this failure registers nothing.
    int dimension = -1;
    auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
    if (multiple) {
        // A negative result means that the curve has no dimension with this data id.
        dimension = multiple->dimensionOfData(dataId);
        if (dimension < 0) {
            error = QCoreApplication::translate("PdmDbDataDAO", "Objeto de dados não encontrado na curva associada a este!\n");
            return PdmSharedData();
        }
    }
    // The curve decides how the column is read. Multiple curves fall under the numeric type.
    const qint32 dataType = curve->type() == PdmCurve::TextCurveType ? PdmData::TextDataType
                                                                     : PdmData::NumericDataType;
    const PdmSharedData data = pdmdbDataDAOLoadOne(connection, db, dataId, dataType, groupId, error);
    if (!data)
        return PdmSharedData();

    // Raised after the load and kept to the end of the method, so setting owner, NA value and unit
    // is not treated as an edit.
    PdmDbDataDAOLoadingScope loading(dataManager);
    data->setOwner(curve.data());
    auto *numeric = qobject_cast<PdmNumericData *>(data.data());
    auto *text = qobject_cast<PdmTextData *>(data.data());
    if (auto *n = qobject_cast<PdmNumericCurve *>(curve.data())) {
        if (numeric) {
            // The NA value and the unit are kept by the curve, not in the value table, so they are
            // copied onto the vector here.
            numeric->vector()->setNaValue(n->hasNa(), n->naValue());
            numeric->vector()->setUnit(n->unit());
        }
    } else if (auto *t = qobject_cast<PdmTextCurve *>(curve.data())) {
        if (text)
            text->vector()->setNaValue(t->hasNa(), t->naValue());
    } else if (multiple && numeric) {
        // The dimension found earlier picks the right settings, since they can differ from one
        // dimension to the next.
        numeric->vector()->setNaValue(multiple->hasNa(dimension), multiple->naValue(dimension));
        numeric->vector()->setUnit(multiple->unit(dimension));
    }
    // Comes after the setters above, so that what they mark as changed does not lead to a needless
    // write at the next save.
    data->maskState(0);
    return data;
}

// Counterpart of loadCurveAux for an index. The values are read as numeric and no NA value is set.
// The index has to be in memory already, otherwise the call fails before reading the table.
PdmSharedData PdmDbDataDAO::loadIndexAux(QSqlDatabase &connection, PdmDb *db, PdmId dataId,
                                         PdmId indexId, PdmId groupId, QString &error)
{
    CALL_STACK_SCOPE("PdmDbDataDAO::loadIndexAux");
    PdmDataManager *dataManager = db->dataManager();
    const PdmSharedIndex index = dataManager->typedObject<PdmIndex>(indexId);
    if (!index) {
        error = QCoreApplication::translate("PdmDbDataDAO", "Índice associado ao dado %1 não foi carregado.\n").arg(dataId.value());
        return PdmSharedData();
    }
    const PdmSharedData data =
        pdmdbDataDAOLoadOne(connection, db, dataId, PdmData::NumericDataType, groupId, error);
    if (!data)
        return PdmSharedData();

    PdmDbDataDAOLoadingScope loading(dataManager);
    data->setOwner(index.data());
    // Both index kinds pass on their unit. An interval has one unit for tops and bases, so it does
    // not matter which of the two is being loaded.
    if (auto *numeric = qobject_cast<PdmNumericData *>(data.data())) {
        if (auto *n = qobject_cast<PdmNumericIndex *>(index.data()))
            numeric->vector()->setUnit(n->unit());
        else if (auto *i = qobject_cast<PdmIntervalIndex *>(index.data()))
            numeric->vector()->setUnit(i->unit());
    }
    data->maskState(0);
    return data;
}

QSharedPointer<PdmNumericData> PdmDbNumericDataDAO::load(QSqlDatabase &connection, PdmDb *db,
                                                         bool lazy, PdmId id, QString &error)
{
    // The kind of data is known only after loading, since the owner determines it. On a mismatch
    // the object has already been registered and must be taken out again before null is returned.
    CALL_STACK_SCOPE("PdmDbNumericDataDAO::load");
    Q_UNUSED(lazy);
    const PdmSharedData data = PdmDbDataDAO::loadAux(connection, db, id, error);
    const QSharedPointer<PdmNumericData> numeric = pdmCast<PdmNumericData>(data);
    // Text data asked for as numbers: not kept registered.
    if (data && !numeric)
        db->dataManager()->removeObjectFromMap(id);
    return numeric;
}

QSharedPointer<PdmTextData> PdmDbTextDataDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                                   PdmId id, QString &error)
{
    // Mirrors the numeric variant: numbers requested as text are unregistered and null is
    // returned.
    CALL_STACK_SCOPE("PdmDbTextDataDAO::load");
    Q_UNUSED(lazy);
    const PdmSharedData data = PdmDbDataDAO::loadAux(connection, db, id, error);
    const QSharedPointer<PdmTextData> text = pdmCast<PdmTextData>(data);
    if (data && !text)
        db->dataManager()->removeObjectFromMap(id);
    return text;
}
