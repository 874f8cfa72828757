#ifndef PDMDBSTATEMENT_H
#define PDMDBSTATEMENT_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>

class QSqlDatabase;
class QSqlDriver;
class QSqlQuery;
struct sqlite3;

// What a write transaction learns of its statements. SQLite rolls a transaction back by
// itself on a full disk, an I/O error or lack of memory, and every later statement would then
// commit on its own: while the watch is on, no commit but the transaction's own goes through
// (SQLite's commit hook turns any other into a rollback), the first failure of any statement
// run through pdmdbRun (and the functions above) is kept, and after a failure or once the
// transaction is gone no further statement runs.
class PDMDB_EXPORT PdmDbWriteWatch
{
    Q_DECLARE_TR_FUNCTIONS(PdmDbWriteWatch)

public:
    explicit PdmDbWriteWatch(QSqlDatabase &connection);
    ~PdmDbWriteWatch();
    PdmDbWriteWatch(const PdmDbWriteWatch &) = delete;
    PdmDbWriteWatch &operator=(const PdmDbWriteWatch &) = delete;

    // The watch of the connection's open write transaction, if any.
    static PdmDbWriteWatch *of(sqlite3 *handle);

    // A failure was kept, or SQLite ended the transaction.
    bool failed() const;
    // SQLite ended the transaction (or it never began).
    bool lost() const;
    // Keeps the first failure: SQLite's result code and its text.
    void note(int code, const QString &text);
    QString failureText() const { return m_text; }
    // Commits through the connection; false with the reason in error. A commit the disk erred
    // on only after the commit point (the folder's sync once the journal is gone) is done:
    // true, with what the disk said in confirmFailure().
    bool commit(QSqlDatabase &connection, QString &error);
    QString confirmFailure() const { return m_confirmFailure; }
    void rollback(QSqlDatabase &connection);
    // The failure told in the user's words when it is the disk's or the system's (full disk,
    // I/O error, no memory, file busy, transaction ended by SQLite); empty otherwise.
    QString systemMessage() const;

private:
    static int commitHook(void *watch);
    static void rollbackHook(void *watch);

    sqlite3 *m_handle = nullptr;
    bool m_committing = false;
    bool m_ending = false;
    bool m_lost = false;
    int m_code = 0;
    QString m_text;
    QString m_confirmFailure;
};

// A result code of SQLite as its cause in the user's words ("disco cheio", "erro de E/S"); empty
// for a code those words do not fit.
PDMDB_EXPORT QString pdmdbResultCause(int code);
// A failure told by SQLite: that cause as a sentence, then SQLite's own text on a line of its
// own; SQLite's text alone when the code has no words.
PDMDB_EXPORT QString pdmdbResultText(int code, const QString &detail);

// The native connection under a Qt connection or driver; null when it is not SQLite's.
PDMDB_EXPORT sqlite3 *pdmdbNativeHandle(const QSqlDriver *driver);

// The reason a statement failed: the driver's, or for one a failed write did not let run, the
// failure that stopped the write (never an empty text when the write failed).
PDMDB_EXPORT QString pdmdbErrorText(const QSqlQuery &query);

// Runs a prepared query (exec), a batch (execBatch) or a text (exec(sql)) of a write: refused
// while the connection's write transaction has failed, and a failure is kept by its watch.
PDMDB_EXPORT bool pdmdbRun(QSqlQuery &query);
PDMDB_EXPORT bool pdmdbRunBatch(QSqlQuery &query);
PDMDB_EXPORT bool pdmdbRunText(QSqlQuery &query, const QString &sql);
// The same for statements run on the native handle: before, whether it may run; after, its
// result code (kept when it is a failure).
PDMDB_EXPORT bool pdmdbNativeMayRun(sqlite3 *handle);
PDMDB_EXPORT void pdmdbNativeRan(sqlite3 *handle, int rc);

// An id bound to a statement: its value as quint32.
PDMDB_EXPORT QVariant pdmdbId(PdmId id);

// An id, or a NULL typed quint32 when the id is null: the foreign keys would refuse 0, and the
// NULL keeps the type that the readers expect.
PDMDB_EXPORT QVariant pdmdbOptionalId(PdmId id);

// Prepares sql on the connection, lets bind set its values and runs it once. On failure error
// becomes errorText (translated, with one %1) filled with the driver's message. The SQL is
// always our own text: values reach it only through bind.
PDMDB_EXPORT bool pdmdbExec(QSqlDatabase &connection, const QString &sql,
                            const std::function<void(QSqlQuery &)> &bind,
                            const QString &errorText, QString &error);

// The same with the statement kept prepared on the connection (PdmDbKeptQuery): for the rows
// written once per curve, where preparing costs more than running. bind must set every
// placeholder, since a kept statement keeps the values of its last run.
PDMDB_EXPORT bool pdmdbExecKept(QSqlDatabase &connection, const QString &sql,
                                const std::function<void(QSqlQuery &)> &bind,
                                const QString &errorText, QString &error);

// Whether the file holds a row of id in table (one of our own table names, never outside text),
// run as a kept statement; false, with errorText filled as above, when the query fails.
PDMDB_EXPORT bool pdmdbRowExists(QSqlDatabase &connection, const QString &table, PdmId id,
                                 bool &exists, const QString &errorText, QString &error);

#endif
