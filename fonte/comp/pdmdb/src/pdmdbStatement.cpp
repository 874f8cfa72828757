/*
 * Runs the SQL of a write so that its first failure decides the fate of the whole transaction. A
 * PdmDbWriteWatch registers itself under the native SQLite handle while it lives; the run helpers
 * find it through the query's driver, refuse to execute once it has failed, and note a new failure
 * in it. Its commit and rollback hooks notice a transaction that SQLite ended by itself, so that
 * later statements cannot commit on their own. On a connection without a watch the helpers just
 * execute. The other functions turn result codes into messages and wrap the prepare, bind and run
 * sequence for the DAOs.
 */
#include "pdmdbStatement.h"

#include "callStack.h"
#include "pdmdbKeptQuery.h"

#include <QDir>
#include <QHash>
#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// Keyed by SQLite's own handle, so that code holding a QSqlQuery and code holding a bare sqlite3
// pointer reach the same watch. A handle has one entry: a second watch on it would replace the
// first.
QHash<sqlite3 *, PdmDbWriteWatch *> &pdmdbWriteWatches()
{
    static QHash<sqlite3 *, PdmDbWriteWatch *> watches;
    return watches;
}

// The watch of the connection a query runs on.
PdmDbWriteWatch *pdmdbWatchOf(const QSqlQuery &query)
{
    return PdmDbWriteWatch::of(pdmdbNativeHandle(query.driver()));
}

// An error without a native code has an empty code text, which toInt() reads as 0; note() records
// that as SQLITE_ERROR.
void pdmdbKeepFailure(PdmDbWriteWatch *watch, const QSqlError &failure)
{
    if (watch)
        watch->note(failure.nativeErrorCode().toInt(), failure.text());
}

} // namespace

// Gives null without a driver or when its handle is of another type. The type name is checked
// before the cast because constData() is untyped; it points at the stored pointer, hence the extra
// dereference.
sqlite3 *pdmdbNativeHandle(const QSqlDriver *driver)
{
    CALL_STACK_SCOPE("pdmdbNativeHandle");
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

namespace {

// The one way a statement of a write runs: not at all once the write failed, and a failure
// kept for the transaction's verdict.
template<typename Run>
bool pdmdbRunWatched(QSqlQuery &query, Run run)
{
    PdmDbWriteWatch *watch = pdmdbWatchOf(query);
    // The refused statement does not touch the query, which therefore has no new error to show;
    // pdmdbErrorText then takes the text from the watch.
    if (watch && watch->failed())
        return false;
    const bool ok = run();
    if (!ok)
        pdmdbKeepFailure(watch, query.lastError());
    return ok;
}

} // namespace

// The query's own error comes first, and the watch is asked only if that is empty. With three
// statements of which the second hits a full disk, the second reports its own error and the third,
// not run, reports the one kept from the second.
QString pdmdbErrorText(const QSqlQuery &query)
{
    CALL_STACK_SCOPE("pdmdbErrorText");
    const QString reason = query.lastError().text();
    const PdmDbWriteWatch *watch = reason.isEmpty() ? pdmdbWatchOf(query) : nullptr;
    if (!watch || !watch->failed())
        return reason;
    // Not run after an earlier failure of the write: the query has no error of its own.
    const QString kept = watch->failureText();
    // The kept text is empty when SQLite ended the transaction without a failure being noted; the
    // system message then explains the interruption.
    return kept.isEmpty() ? watch->systemMessage() : kept;
}

bool pdmdbRun(QSqlQuery &query)
{
    CALL_STACK_SCOPE("pdmdbRun");
    return pdmdbRunWatched(query, [&query] { return query.exec(); });
}

// Each placeholder must be bound to a list, and the lists must have equal length. A failure in the
// batch is noted once, as for a single statement.
bool pdmdbRunBatch(QSqlQuery &query)
{
    CALL_STACK_SCOPE("pdmdbRunBatch");
    return pdmdbRunWatched(query, [&query] { return query.execBatch(); });
}

bool pdmdbRunText(QSqlQuery &query, const QString &sql)
{
    CALL_STACK_SCOPE("pdmdbRunText");
    return pdmdbRunWatched(query, [&query, &sql] { return query.exec(sql); });
}

// For code that calls SQLite directly: ask here before a step and pass the result to
// pdmdbNativeRan afterwards, so that such steps obey the same rule as the queries.
bool pdmdbNativeMayRun(sqlite3 *handle)
{
    CALL_STACK_SCOPE("pdmdbNativeMayRun");
    const PdmDbWriteWatch *watch = PdmDbWriteWatch::of(handle);
    return !watch || !watch->failed();
}

// SQLITE_OK, SQLITE_DONE and SQLITE_ROW are the success results. Call this straight after the
// step, because sqlite3_errmsg describes the latest call on the handle.
void pdmdbNativeRan(sqlite3 *handle, int rc)
{
    CALL_STACK_SCOPE("pdmdbNativeRan");
    PdmDbWriteWatch *watch = PdmDbWriteWatch::of(handle);
    if (watch && rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        watch->note(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
}

// ---------------------------------------------------------------------------------------------

PdmDbWriteWatch::PdmDbWriteWatch(QSqlDatabase &connection)
    : m_handle(pdmdbNativeHandle(connection.driver()))
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::PdmDbWriteWatch");
    // Without a native handle the watch stays passive: it has no hooks and no map entry, and
    // commit relies on the driver alone.
    if (!m_handle)
        return;
    pdmdbWriteWatches().insert(m_handle, this);
    // SQLite keeps one hook of each kind per connection, so these displace earlier ones. They
    // receive the bare this pointer, so the watch must stay at its address until the destructor
    // takes them out.
    sqlite3_commit_hook(m_handle, &PdmDbWriteWatch::commitHook, this);
    sqlite3_rollback_hook(m_handle, &PdmDbWriteWatch::rollbackHook, this);
}

PdmDbWriteWatch::~PdmDbWriteWatch()
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::~PdmDbWriteWatch");
    if (!m_handle)
        return;
    // The hooks go first, since a later commit or rollback would otherwise call into a destroyed
    // object.
    sqlite3_commit_hook(m_handle, nullptr, nullptr);
    sqlite3_rollback_hook(m_handle, nullptr, nullptr);
    pdmdbWriteWatches().remove(m_handle);
}

PdmDbWriteWatch *PdmDbWriteWatch::of(sqlite3 *handle)
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::of");
    return handle ? pdmdbWriteWatches().value(handle) : nullptr;
}

int PdmDbWriteWatch::commitHook(void *watch)
{
    // Non-zero turns the commit into a rollback: a statement run after SQLite ended the
    // transaction would otherwise commit alone.
    return static_cast<PdmDbWriteWatch *>(watch)->m_committing ? 0 : 1;
}

// SQLite also calls this when it rolls back by itself, as it may after a full disk or an I/O
// error. A rollback requested through rollback() has m_ending set and is not counted as a loss.
void PdmDbWriteWatch::rollbackHook(void *watch)
{
    auto *self = static_cast<PdmDbWriteWatch *>(watch);
    if (!self->m_ending)
        self->m_lost = true;
}

// Autocommit being on means that no transaction is open. The transaction must therefore have begun
// before statements run under the watch, and after a successful commit() the watch reports a loss
// again, so later statements need it gone.
bool PdmDbWriteWatch::lost() const
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::lost");
    // Once the watch ends the transaction itself, only what SQLite did before counts.
    return m_lost || (!m_ending && m_handle && sqlite3_get_autocommit(m_handle));
}

bool PdmDbWriteWatch::failed() const
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::failed");
    return m_code != SQLITE_OK || lost();
}

void PdmDbWriteWatch::note(int code, const QString &text)
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::note");
    // The first failure wins: after SQLITE_FULL, a later SQLITE_BUSY changes neither code nor
    // text, so the message names the cause and not a consequence.
    if (m_code != SQLITE_OK)
        return;
    // A driver's failure without a native code (a statement that did not prepare) still counts.
    m_code = code != SQLITE_OK ? code : SQLITE_ERROR;
    m_text = text;
}

// Commits only while no failure is noted and the transaction is still open. On false, error holds
// the reason; the caller still has to call rollback().
bool PdmDbWriteWatch::commit(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::commit");
    if (!m_handle) {
        if (connection.commit())
            return true;
        error = connection.lastError().text();
        return false;
    }
    if (failed()) {
        error = m_text.isEmpty() ? systemMessage() : m_text;
        return false;
    }
    // The commit hook lets a commit through only while this flag is set, so it encloses the
    // driver's call and nothing else.
    m_committing = true;
    const bool ok = connection.commit();
    m_committing = false;
    // The driver's success is not enough: autocommit must be on again, which shows that the
    // transaction has ended.
    if (ok && sqlite3_get_autocommit(m_handle))
        return true;
    // SQLite reports the folder's sync only from the journal's removal, the last step of a
    // commit: with the transaction ended and no journal left to roll it back, the file holds it.
    if (!ok && sqlite3_extended_errcode(m_handle) == SQLITE_IOERR_DIR_FSYNC && sqlite3_get_autocommit(m_handle)) {
        // sqlite3_filename_journal accepts only a name pointer supplied by SQLite itself, so this
        // one is passed on directly and not copied through a QString first.
        const char *file = sqlite3_db_filename(m_handle, "main");
        const char *journal = file ? sqlite3_filename_journal(file) : nullptr;
        if (journal && *journal && !QFileInfo::exists(QString::fromUtf8(journal))) {
            // Counts as a commit with a reservation: the result is true, error is left alone, and
            // the message is kept in m_confirmFailure.
            m_confirmFailure = pdmdbResultText(SQLITE_IOERR_DIR_FSYNC, connection.lastError().text());
            return true;
        }
    }
    // The driver's commit error carries no code: SQLite's last one is the commit's.
    note(ok ? SQLITE_ERROR : sqlite3_extended_errcode(m_handle), connection.lastError().text());
    error = m_text;
    return false;
}

void PdmDbWriteWatch::rollback(QSqlDatabase &connection)
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::rollback");
    // Set before the driver's call, so that the rollback hook can tell this rollback from one made
    // by SQLite.
    m_ending = true;
    // If SQLite has already ended the transaction, a ROLLBACK would itself be an error and is left
    // out.
    if (!m_handle || !sqlite3_get_autocommit(m_handle))
        connection.rollback();
}

QString PdmDbWriteWatch::systemMessage() const
{
    CALL_STACK_SCOPE("PdmDbWriteWatch::systemMessage");
    QString cause;
    // The low byte is the primary code, the bits above it the detail. SQLITE_IOERR_DIR_FSYNC is
    // 1290, and 1290 & 0xff is 10, SQLITE_IOERR.
    switch (m_code & 0xff) {
    case SQLITE_CANTOPEN:
        // Within a write: the journal beside the database.
        cause = tr("o diário da gravação não pôde ser criado no diretório da base de dados (somente leitura ou "
                   "inacessível)");
        break;
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
        cause = pdmdbResultCause(m_code);
        break;
    default:
        if (lost())
            cause = tr("a gravação foi interrompida pelo sistema");
        break;
    }
    // No known cause gives an empty text, so the caller can tell that there is nothing to add to
    // the raw error.
    if (cause.isEmpty())
        return QString();
    const QString file = m_handle ? QString::fromUtf8(sqlite3_db_filename(m_handle, "main")) : QString();
    return tr("Pdm: erro gravando a base de dados %1: %2.\nNada foi gravado e o projeto continua como "
              "estava; resolva a causa e salve novamente.")
        .arg(QDir::toNativeSeparators(file), cause);
}

// Accepts primary and extended codes. Codes outside the list, such as SQLITE_CONSTRAINT, give an
// empty string, which pdmdbResultText takes as a sign to show the detail alone.
QString pdmdbResultCause(int code)
{
    CALL_STACK_SCOPE("pdmdbResultCause");
    switch (code & 0xff) {
    case SQLITE_FULL:
        return QCoreApplication::translate("PdmDbWriteWatch", "disco cheio");
    case SQLITE_IOERR:
        return QCoreApplication::translate("PdmDbWriteWatch", "erro de E/S");
    case SQLITE_NOMEM:
        return QCoreApplication::translate("PdmDbWriteWatch", "memória insuficiente");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("PdmDbWriteWatch", "a base de dados está em uso por outro programa");
    case SQLITE_READONLY:
        return QCoreApplication::translate("PdmDbWriteWatch", "a base de dados é somente leitura");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QCoreApplication::translate("PdmDbWriteWatch", "permissão negada");
    case SQLITE_CANTOPEN:
        return QCoreApplication::translate("PdmDbWriteWatch", "o arquivo não pôde ser aberto ou criado");
    case SQLITE_CORRUPT:
        return QCoreApplication::translate("PdmDbWriteWatch", "a base de dados está danificada");
    case SQLITE_NOTADB:
        return QCoreApplication::translate("PdmDbWriteWatch", "o arquivo não é uma base de dados");
    case SQLITE_INTERRUPT:
        return QCoreApplication::translate("PdmDbWriteWatch", "a operação foi interrompida");
    default:
        return QString();
    }
}

QString pdmdbResultText(int code, const QString &detail)
{
    CALL_STACK_SCOPE("pdmdbResultText");
    const QString cause = pdmdbResultCause(code);
    if (cause.isEmpty())
        return detail;
    // For SQLITE_FULL with the detail "database or disk is full" the result is "disco cheio.", a
    // line break, and "SQLite: database or disk is full".
    return cause + QStringLiteral(".\nSQLite: ") + detail;
}

QVariant pdmdbId(PdmId id)
{
    CALL_STACK_SCOPE("pdmdbId");
    return QVariant(id.value());
}

// A null id becomes a typed QVariant without a value, which the driver binds as NULL; a foreign
// key column then holds no reference instead of a number.
QVariant pdmdbOptionalId(PdmId id)
{
    CALL_STACK_SCOPE("pdmdbOptionalId");
    return id.isNull() ? QVariant(QMetaType::fromType<quint32>()) : QVariant(id.value());
}

namespace {

// Common end of the exec helpers. With ok false neither bind nor run happens and the error comes
// from the failed prepare. errorText must contain %1, where the reason goes.
bool pdmdbRunPrepared(QSqlQuery &query, bool ok, const std::function<void(QSqlQuery &)> &bind,
                      const QString &errorText, QString &error)
{
    CALL_STACK_SCOPE("pdmdbRunPrepared");
    if (ok) {
        if (bind)
            bind(query);
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = errorText.arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

} // namespace

bool pdmdbExec(QSqlDatabase &connection, const QString &sql,
               const std::function<void(QSqlQuery &)> &bind, const QString &errorText,
               QString &error)
{
    CALL_STACK_SCOPE("pdmdbExec");
    QSqlQuery query(connection);
    const bool ok = query.prepare(sql);
    return pdmdbRunPrepared(query, ok, bind, errorText, error);
}

// Same contract as pdmdbExec, but through a PdmDbKeptQuery, for SQL that is repeated many times.
// bind should set every placeholder, so that no row depends on values of the one before.
bool pdmdbExecKept(QSqlDatabase &connection, const QString &sql,
                   const std::function<void(QSqlQuery &)> &bind, const QString &errorText,
                   QString &error)
{
    CALL_STACK_SCOPE("pdmdbExecKept");
    PdmDbKeptQuery kept(connection, sql);
    return pdmdbRunPrepared(kept.query(), kept.prepared(), bind, errorText, error);
}

// The return value tells whether the query ran, and exists tells whether the row is there; exists
// is not written on failure. The table name is joined into the SQL because a name cannot be bound,
// so it must come from the code.
bool pdmdbRowExists(QSqlDatabase &connection, const QString &table, PdmId id, bool &exists,
                    const QString &errorText, QString &error)
{
    CALL_STACK_SCOPE("pdmdbRowExists");
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE id = :id"));
    QSqlQuery &query = kept.query();
    if (!pdmdbRunPrepared(query, kept.prepared(),
                          [id](QSqlQuery &q) { q.bindValue(QStringLiteral(":id"), pdmdbId(id)); }, errorText, error))
        return false;
    exists = query.next();
    // Resets the statement after its single row, so that it does not keep a read open on the
    // connection.
    query.finish();
    return true;
}
