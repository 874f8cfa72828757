#include "pdmdbSQLite.h"

#include "pdmdbKeptQuery.h"
#include "pdmdbReadScope.h"
#include "pdmdbStatement.h"

#include "callStack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// Process-wide: a connection name is never reused while the program runs.
int pdmdbSQLiteConnectionCounter = 1;

// Every connection that writes a project: the commit syncs the folder after the journal's
// removal, so a save that said it was done survives a power cut (with the default, the removal
// may not be on disk and the next open rolls the file back to before the save).
constexpr const char *pdmdbSQLiteDurableCommit = "PRAGMA synchronous = EXTRA";

bool pdmdbSQLiteMakeDurable(sqlite3 *handle)
{
    return sqlite3_exec(handle, pdmdbSQLiteDurableCommit, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite's memory statistics take a process-wide mutex around every allocation and free, a
// twentieth of a save or a load; nothing here reads them or sets a heap limit. Only possible
// before SQLite starts: at the library's load, before any connection (later it is refused, and
// nothing changes).
const bool pdmdbSQLiteNoMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

}

bool PdmDbSQLite::syncToDisk(const QString &path)
{
    CALL_STACK_SCOPE("PdmDbSQLite::syncToDisk");
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

PdmDbSQLite::PdmDbSQLite(const QString &fileName, PdmDataManager *dataManager)
    : PdmDb(dataManager), m_fileName(fileName)
{
    CALL_STACK_SCOPE("PdmDbSQLite::PdmDbSQLite");
}

PdmDbSQLite::~PdmDbSQLite()
{
    CALL_STACK_SCOPE("PdmDbSQLite::~PdmDbSQLite");
    closeConnection();
}

QString PdmDbSQLite::fileName() const
{
    CALL_STACK_SCOPE("PdmDbSQLite::fileName");
    return m_fileName;
}

QString PdmDbSQLite::connectionName() const
{
    CALL_STACK_SCOPE("PdmDbSQLite::connectionName");
    return m_connectionName;
}

void PdmDbSQLite::closeConnection()
{
    CALL_STACK_SCOPE("PdmDbSQLite::closeConnection");
    if (m_connectionName.isEmpty())
        return;
    {
        QSqlDatabase connection = QSqlDatabase::database(m_connectionName, false);
        if (connection.isOpen())
            connection.close();
    }
    PdmDbKeptQuery::forget(m_connectionName);
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

namespace {

// A failure of SQLite told in the user's words, with SQLite's text (the connection's, else the
// code's) after them.
QString pdmdbSQLiteFailure(sqlite3 *handle, int rc)
{
    CALL_STACK_SCOPE("pdmdbSQLiteFailure");
    return pdmdbResultText(rc, QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)));
}

// The connection's main file as it is on disk, read through the connection's own descriptor,
// into a new file synced to disk; false when it could not be (the new file then removed).
bool pdmdbSQLiteCopyOpenFile(sqlite3 *handle, const QString &target)
{
    CALL_STACK_SCOPE("pdmdbSQLiteCopyOpenFile");
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return false;
    const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    QByteArray chunk(4 * 1024 * 1024, Qt::Uninitialized);
    bool ok = true;
    for (sqlite3_int64 offset = 0; ok && offset < size;) {
        const int amount = int(std::min<sqlite3_int64>(chunk.size(), size - offset));
        ok = file->pMethods->xRead(file, chunk.data(), amount, offset) == SQLITE_OK;
        for (int written = 0; ok && written < amount;) {
            const ssize_t n = ::write(out, chunk.constData() + written, size_t(amount - written));
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            written += int(n);
        }
        offset += amount;
    }
    ok = ok && ::fsync(out) == 0;
    ok = ::close(out) == 0 && ok;
    if (!ok)
        QFile::remove(target);
    return ok;
}

// Whether the file's header names WAL as its journal (bytes 18 and 19 both 2), read through the
// connection's own descriptor (closing another one would drop the locks SQLite holds on it).
bool pdmdbSQLiteHeaderSaysWal(sqlite3 *handle)
{
    CALL_STACK_SCOPE("pdmdbSQLiteHeaderSaysWal");
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;
    unsigned char header[20] = {};
    return file->pMethods->xRead(file, header, int(sizeof(header)), 0) == SQLITE_OK && header[18] == 2
           && header[19] == 2;
}

// The database as the connection reads it, page by page, into a new file; the failure's text.
QString pdmdbSQLiteBackupInto(sqlite3 *source, const QString &target)
{
    CALL_STACK_SCOPE("pdmdbSQLiteBackupInto");
    sqlite3 *to = nullptr;
    const QByteArray path = QFile::encodeName(target);
    int rc = sqlite3_open_v2(path.constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    QString failure;
    if (rc == SQLITE_OK && !pdmdbSQLiteMakeDurable(to))
        rc = sqlite3_errcode(to);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(to, "main", source, "main");
        if (!backup) {
            failure = pdmdbSQLiteFailure(to, sqlite3_extended_errcode(to));
        } else {
            rc = sqlite3_backup_step(backup, -1);
            if (rc != SQLITE_DONE)
                failure = pdmdbSQLiteFailure(nullptr, rc);
            sqlite3_backup_finish(backup);
        }
    } else {
        failure = pdmdbSQLiteFailure(to, rc);
    }
    if (sqlite3_close(to) != SQLITE_OK && failure.isEmpty())
        failure = QCoreApplication::translate("PdmDbSQLite", "arquivo não pôde ser fechado");
    return failure;
}

} // namespace

bool PdmDbSQLite::copyOpenDatabase(const QString &target, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::copyOpenDatabase");
    if (QFile::exists(target)) {
        error = tr("Erro copiando base de dados: %1 já existe").arg(target);
        return false;
    }
    QSqlDatabase from = getConnection(error);
    if (!from.isValid())
        return false;
    sqlite3 *sourceHandle = pdmdbNativeHandle(from.driver());
    if (!sourceHandle) {
        error = tr("Erro copiando base de dados: conexão SQLite indisponível");
        return false;
    }
    // Uncommitted pages are only in this connection's cache: neither copy would hold them.
    if (sqlite3_txn_state(sourceHandle, "main") == SQLITE_TXN_WRITE) {
        error = tr("Erro copiando base de dados para %1:\n%2")
                    .arg(target, tr("há uma gravação em andamento"));
        return false;
    }
    QString failure;
    {
        // Under a read transaction no writer can commit meanwhile, and with the rollback journal
        // a committed file is a whole database.
        PdmDbReadScope read(from);
        if (sqlite3_exec(sourceHandle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                         nullptr) != SQLITE_OK) {
            failure = pdmdbSQLiteFailure(sourceHandle, sqlite3_extended_errcode(sourceHandle));
        } else {
            // The file the connection has open, read through SQLite's own descriptor (a file
            // copy is several times faster than SQLite's page by page backup): another
            // descriptor of it, once closed, would drop every lock SQLite holds on the file,
            // this read transaction's included. On disk before anything relies on the copy (a
            // conversion's backup).
            const bool copied = pdmdbSQLiteCopyOpenFile(sourceHandle, target);
            if (!copied) {
                QFile::remove(target);
                failure = pdmdbSQLiteBackupInto(sourceHandle, target);
            }
        }
    }
    if (!failure.isEmpty()) {
        QFile::remove(target);
        error = tr("Erro copiando base de dados para %1:\n%2").arg(target, failure);
        return false;
    }
    return true;
}

bool PdmDbSQLite::copyDatabaseFrom(PdmDbSQLite &source, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::copyDatabaseFrom");
    closeConnection();
    if (!source.copyOpenDatabase(m_fileName, error))
        return false;
    QString failure;
    sqlite3 *target = nullptr;
    const QByteArray path = QFile::encodeName(m_fileName);
    int rc = sqlite3_open_v2(path.constData(), &target, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK && !pdmdbSQLiteMakeDurable(target))
        rc = sqlite3_errcode(target);
    // The new project writes its own Version rows at its save.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(target, "DELETE FROM Version", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        failure = pdmdbSQLiteFailure(target, rc);
    if (sqlite3_close(target) != SQLITE_OK && failure.isEmpty())
        failure = tr("arquivo não pôde ser fechado");
    if (!failure.isEmpty()) {
        QFile::remove(m_fileName);
        error = tr("Erro copiando base de dados para %1:\n%2").arg(m_fileName, failure);
        return false;
    }
    setNewDatabase(false);
    return true;
}

QSqlDatabase PdmDbSQLite::getConnection(QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::getConnection");
    QString failure;
    // A refusal told whole (the file's journal mode), not as a connection's error.
    QString refusal;
    if (!m_connectionName.isEmpty()) {
        QSqlDatabase connection = QSqlDatabase::database(m_connectionName, true);
        if (connection.isOpen())
            return connection;
        failure = connection.lastError().text();
    } else {
        m_connectionName =
            QStringLiteral("PdmDbSQLite_%1").arg(pdmdbSQLiteConnectionCounter++);
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                            m_connectionName);
        connection.setDatabaseName(m_fileName);
        if (!connection.open()) {
            failure = connection.lastError().text();
        } else if (!takeOwnJournal(connection, refusal)) {
            connection.close();
        } else {
            QSqlQuery pragma(connection);
            pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
            pragma.exec(QString::fromLatin1(pdmdbSQLiteDurableCommit));
            // The cascades of the schema are what keeps a save consistent, the synced commit
            // what makes it last: a connection without them must not be used.
            QSqlQuery check(connection);
            QSqlQuery synced(connection);
            const bool keys = check.exec(QStringLiteral("PRAGMA foreign_keys")) && check.next()
                              && check.value(0).toInt() == 1;
            // 3: EXTRA.
            const bool durable = synced.exec(QStringLiteral("PRAGMA synchronous")) && synced.next()
                                 && synced.value(0).toInt() == 3;
            // A file SQLite cannot read takes no setting: the damage check says why, and
            // nothing is written into it.
            const int code = synced.lastError().nativeErrorCode().toInt() & 0xff;
            if (keys && (durable || code == SQLITE_CORRUPT || code == SQLITE_NOTADB))
                return connection;
            failure = keys ? tr("gravação sincronizada não pôde ser ativada")
                           : tr("chaves estrangeiras não puderam ser ativadas");
            connection.close();
        }
    }
    error = refusal.isEmpty() ? tr("Erro obtendo conexão com a base de dados: %1").arg(failure) : refusal;
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
    return QSqlDatabase();
}

bool PdmDbSQLite::takeOwnJournal(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::takeOwnJournal");
    sqlite3 *handle = pdmdbNativeHandle(connection.driver());
    if (!handle)
        return true;
    // Another SQLite program may have left the file in WAL mode: committed pages then live in
    // the -wal beside it, which a copy of the file misses and the commit's folder sync does not
    // cover. Checkpointed and back in the rollback journal before anything reads or copies it.
    const auto journalMode = [handle](const char *sql, int *rc) {
        sqlite3_stmt *statement = nullptr;
        QByteArray mode;
        *rc = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        if (*rc == SQLITE_OK) {
            *rc = sqlite3_step(statement);
            if (*rc == SQLITE_ROW) {
                mode = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))).toLower();
                *rc = SQLITE_OK;
            } else {
                *rc = sqlite3_extended_errcode(handle);
            }
        }
        sqlite3_finalize(statement);
        return mode;
    };
    int rc = SQLITE_OK;
    const QByteArray mode = journalMode("PRAGMA journal_mode", &rc);
    bool wal = mode == "wal";
    if (rc != SQLITE_OK) {
        // A file SQLite cannot read is the damage check's to tell; a WAL file that cannot be
        // read here (no -shm can be made beside it) is this one's.
        const int primary = rc & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
            return true;
        wal = QFileInfo::exists(m_fileName + QStringLiteral("-wal")) || pdmdbSQLiteHeaderSaysWal(handle);
        if (!wal)
            return true;
    }
    QString failure;
    if (rc == SQLITE_OK && wal) {
        const QByteArray now = journalMode("PRAGMA journal_mode = DELETE", &rc);
        // A -wal that could not be removed (a folder that takes no change) would bring the
        // file back into WAL mode at the next open.
        const bool walLeft = QFileInfo::exists(m_fileName + QStringLiteral("-wal"));
        // The -wal's removal on disk: after a power cut it would otherwise come back, and the
        // file with it into WAL mode.
        if (rc == SQLITE_OK && now == "delete" && !walLeft) {
            syncToDisk(QFileInfo(m_fileName).absolutePath());
            return true;
        }
        failure = rc != SQLITE_OK ? pdmdbSQLiteFailure(handle, rc)
                  : walLeft       ? tr("o arquivo %1 não pôde ser removido")
                                  .arg(QDir::toNativeSeparators(m_fileName + QStringLiteral("-wal")))
                                  : tr("o modo de gravação não mudou");
    } else if (wal) {
        failure = pdmdbSQLiteFailure(handle, rc);
    } else {
        return true;
    }
    error = tr("Pdm: a base de dados %1 foi deixada no modo WAL por outro programa SQLite e não pôde voltar ao modo "
               "de gravação deste programa; ela não foi aberta.\n%2\nFeche os outros programas que a usam e abra-a "
               "de uma pasta em que se possa gravar.")
                .arg(QDir::toNativeSeparators(m_fileName), failure);
    return false;
}

bool PdmDbSQLite::createSchema(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::createSchema");
    return execScript(connection, QStringLiteral(":/sqldb/create.sql"), error);
}

const QStringList &PdmDbSQLite::schemaTableNames()
{
    CALL_STACK_SCOPE("PdmDbSQLite::schemaTableNames");
    static const QStringList names = {
        QStringLiteral("Semantic"), QStringLiteral("SemanticMnem"), QStringLiteral("Origin"),
        QStringLiteral("Well"), QStringLiteral("AttributeGroup"), QStringLiteral("Attribute"),
        QStringLiteral("Project"), QStringLiteral("ProjectWell"), QStringLiteral("Section"),
        QStringLiteral("SectionVertex"), QStringLiteral("Zone"), QStringLiteral("IndexBase"),
        QStringLiteral("CurveGroup"), QStringLiteral("Curve"), QStringLiteral("CurveIndexData"),
        QStringLiteral("NumericIndex"), QStringLiteral("IntervalIndex"),
        QStringLiteral("NumericCurve"), QStringLiteral("TextCurve"),
        QStringLiteral("ScriptedCurve"), QStringLiteral("MultipleCurve"),
        QStringLiteral("InvalidCurveData"), QStringLiteral("ObjectAttributeGroup"),
        QStringLiteral("SemanticObjectAttribute"), QStringLiteral("OriginObjectAttribute"),
        QStringLiteral("AttributeObjectAttribute"),
        QStringLiteral("AttributeGroupObjectAttribute"), QStringLiteral("CurveObjectAttribute"),
        QStringLiteral("IndexObjectAttribute"), QStringLiteral("DataObjectAttribute"),
        QStringLiteral("CurveGroupObjectAttribute"), QStringLiteral("ZoneObjectAttribute"),
        QStringLiteral("WellObjectAttribute"), QStringLiteral("SectionObjectAttribute"),
        QStringLiteral("ProjectObjectAttribute"), QStringLiteral("TagIdSeries"),
        QStringLiteral("Version")};
    return names;
}

bool PdmDbSQLite::isGroupDataTableName(const QString &name)
{
    CALL_STACK_SCOPE("PdmDbSQLite::isGroupDataTableName");
    static const QRegularExpression pattern(QStringLiteral("^GroupData[0-9]+$"));
    return pattern.match(name).hasMatch();
}

QString PdmDbSQLite::quotedIdentifier(const QString &name)
{
    CALL_STACK_SCOPE("PdmDbSQLite::quotedIdentifier");
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool PdmDbSQLite::clearDatabase(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::clearDatabase");
    // Rows of one table refer to rows of others: checked once, at the commit, every table is
    // empty and the order in which the driver lists them does not matter.
    QSqlQuery defer(connection);
    defer.exec(QStringLiteral("PRAGMA defer_foreign_keys = ON"));

    const QStringList tables = connection.tables(QSql::Tables);
    const QStringList &known = schemaTableNames();
    for (const QString &table : tables) {
        if (table == QLatin1String("Version"))
            continue;
        // Only our own tables: a name read from the file goes into a statement only when it
        // is one we know.
        QSqlQuery query(connection);
        if (isGroupDataTableName(table)) {
            if (!pdmdbRunText(query, QStringLiteral("DROP TABLE ") + quotedIdentifier(table))) {
                error = tr("Erro removendo tabela %1:\n%2").arg(table, pdmdbErrorText(query));
                return false;
            }
        } else if (known.contains(table)) {
            if (!pdmdbRunText(query, QStringLiteral("DELETE FROM ") + quotedIdentifier(table))) {
                error = tr("Erro removendo dados da tabela %1:\n%2")
                            .arg(table, pdmdbErrorText(query));
                return false;
            }
        }
    }
    return true;
}

PdmId PdmDbSQLite::loadProjectId(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::loadProjectId");
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("SELECT id FROM Project")) || !query.next()) {
        error = tr("Erro obtendo identificador do projeto");
        return PdmId();
    }
    return PdmId(query.value(0).toUInt());
}

PdmId PdmDbSQLite::loadMaxIds(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::loadMaxIds");
    error = tr("Erro obtendo o maior identificador");
    static const char *const columns[][2] = {
        {"id", "Project"},       {"id", "Semantic"},      {"id", "Origin"},
        {"id", "AttributeGroup"}, {"id", "Attribute"},    {"id", "CurveGroup"},
        {"id", "Curve"},         {"id", "IndexBase"},     {"idData", "CurveIndexData"},
        {"id", "Zone"},          {"id", "Well"},          {"id", "Section"},
        {"idGroupObject", "ObjectAttributeGroup"}};
    // One statement for all of them: each open runs it, and preparing thirteen cost more than
    // running them.
    QStringList parts;
    for (const auto &column : columns)
        parts << QStringLiteral("SELECT max(%1) AS m FROM %2").arg(QLatin1String(column[0]), QLatin1String(column[1]));
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    // An empty table gives NULL, which max skips; all of them empty give NULL, which counts as 0.
    if (!query.exec(QStringLiteral("SELECT max(m) FROM (%1)").arg(parts.join(QStringLiteral(" UNION ALL "))))
        || !query.next())
        return PdmId();
    const quint32 maximum = query.value(0).toUInt();
    error.clear();
    return PdmId(maximum);
}

QString PdmDbSQLite::damagedOpenText(const QString &fileName, const QString &report)
{
    CALL_STACK_SCOPE("PdmDbSQLite::damagedOpenText");
    return tr("Pdm: a base de dados %1 está danificada e não foi aberta:\n%2\nRecupere o projeto de uma "
              "cópia de segurança.")
        .arg(QDir::toNativeSeparators(fileName), report);
}

bool PdmDbSQLite::checkStoredFile(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::checkStoredFile");
    const QString file = QDir::toNativeSeparators(m_fileName);
    const auto damaged = [&](const QString &why) {
        error = damagedOpenText(m_fileName, why);
        return false;
    };
    // A first read rolls back what a program killed during a save left in the journal: what is
    // judged next is the file as SQLite reads it.
    {
        QSqlQuery schema(connection);
        if (!schema.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !schema.next()) {
            const QString code = schema.lastError().nativeErrorCode();
            const int primary = code.toInt() & 0xff;
            if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
                return damaged(schema.lastError().databaseText());
            error = tr("Pdm: erro lendo a base de dados %1:\n%2").arg(file, schema.lastError().text());
            return false;
        }
    }
    // SQLite reads a last page cut short as zeros: the rows on it would come back empty. The
    // header's page count says how long the file must be (an older writer's header without a
    // valid count gives the file's own pages, rounded up: a cut shows as well).
    qint64 pageSize = 0;
    qint64 pageCount = 0;
    {
        QSqlQuery pragma(connection);
        if (pragma.exec(QStringLiteral("PRAGMA page_size")) && pragma.next())
            pageSize = pragma.value(0).toLongLong();
        if (pragma.exec(QStringLiteral("PRAGMA page_count")) && pragma.next())
            pageCount = pragma.value(0).toLongLong();
    }
    const qint64 size = QFileInfo(m_fileName).size();
    if (pageSize > 0 && size < pageSize * pageCount)
        return damaged(tr("o arquivo tem %1 bytes e deveria ter %2").arg(size).arg(pageSize * pageCount));
    return true;
}

bool PdmDbSQLite::checkFileInPlace(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLite::checkFileInPlace");
    int moved = 0;
    if (!QFileInfo::exists(m_fileName)) {
        moved = 1;
    } else if (sqlite3 *handle = pdmdbNativeHandle(connection.driver())) {
        if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
            moved = 0;
    }
    if (!moved)
        return true;
    error = tr("Pdm: o arquivo da base de dados %1 foi removido, movido ou substituído depois que o projeto foi "
               "aberto; nada foi salvo.\nUse \"Salvar como\" para gravar o projeto em outro arquivo.")
                .arg(QDir::toNativeSeparators(m_fileName));
    return false;
}
