#include "pdmdbIntegrityCheck.h"

#include "callStack.h"

#include <QFile>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sqlite3.h>

struct PdmDbIntegrityCheck::State
{
    QString fileName;
    std::mutex mutex;
    std::condition_variable ended;
    // The thread's connection while it is open, so that the destructor can interrupt it.
    sqlite3 *handle = nullptr;
    // Read by SQLite's progress handler without the mutex.
    std::atomic<bool> stop{false};
    bool done = false;
    QString problems;
    QString notChecked;
    std::thread thread;
};

namespace {

// Lines of SQLite's report kept: the first ones say where; a badly damaged file gives thousands.
const int kPdmdbIntegrityLines = 10;

// Ends the check once it is asked to stop: sqlite3_interrupt alone is lost when no statement
// runs yet (SQLite clears it as the first statement starts).
int pdmdbIntegrityStopped(void *stop)
{
    return static_cast<std::atomic<bool> *>(stop)->load() ? 1 : 0;
}

} // namespace

void PdmDbIntegrityCheck::run(State *state)
{
    CALL_STACK_SCOPE("PdmDbIntegrityCheck::run");
    const QByteArray path = QFile::encodeName(state->fileName);
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr);
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->handle = db;
        if (state->stop && db)
            sqlite3_interrupt(db);
    }
    QStringList lines;
    QString failure;
    if (rc == SQLITE_OK) {
        // A writer commits in a moment; the project's own save waits for this check first.
        sqlite3_busy_timeout(db, 10000);
        // Asked at every step of the few before the check's own: the check itself heeds
        // sqlite3_interrupt.
        sqlite3_progress_handler(db, 1, &pdmdbIntegrityStopped, &state->stop);
        sqlite3_stmt *statement = nullptr;
        const QByteArray sql = "PRAGMA quick_check(" + QByteArray::number(kPdmdbIntegrityLines) + ")";
        rc = sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW)
                lines << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        const int primary = rc & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
            lines << QString::fromUtf8(sqlite3_errmsg(db));
        else if (rc != SQLITE_DONE && lines.isEmpty())
            failure = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        failure = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->handle = nullptr;
    }
    sqlite3_close(db);
    // SQLite's report opens with the database's name; what follows says where.
    QString report = lines.join(QLatin1Char('\n'));
    report.remove(QStringLiteral("*** in database main ***\n"));
    std::lock_guard<std::mutex> lock(state->mutex);
    if (lines != QStringList{QStringLiteral("ok")})
        state->problems = failure.isEmpty() ? report : QString();
    state->notChecked = failure;
    state->done = true;
    state->ended.notify_all();
}

PdmDbIntegrityCheck::PdmDbIntegrityCheck(const QString &fileName, QObject *parent)
    : QObject(parent), m_state(std::make_shared<State>())
{
    CALL_STACK_SCOPE("PdmDbIntegrityCheck::PdmDbIntegrityCheck");
    m_state->fileName = fileName;
}

PdmDbIntegrityCheck::~PdmDbIntegrityCheck()
{
    CALL_STACK_SCOPE("PdmDbIntegrityCheck::~PdmDbIntegrityCheck");
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
        if (m_state->handle)
            sqlite3_interrupt(m_state->handle);
    }
    if (m_state->thread.joinable())
        m_state->thread.join();
}

void PdmDbIntegrityCheck::start()
{
    CALL_STACK_SCOPE("PdmDbIntegrityCheck::start");
    if (m_state->thread.joinable())
        return;
    State *state = m_state.get();
    m_state->thread = std::thread([this, state] {
        run(state);
        // Queued to this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(this, &PdmDbIntegrityCheck::finished, Qt::QueuedConnection);
    });
}

bool PdmDbIntegrityCheck::isFinished() const
{
    CALL_STACK_SCOPE("PdmDbIntegrityCheck::isFinished");
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->done;
}

void PdmDbIntegrityCheck::wait()
{
    CALL_STACK_SCOPE("PdmDbIntegrityCheck::wait");
    std::unique_lock<std::mutex> lock(m_state->mutex);
    if (!m_state->thread.joinable())
        return;
    m_state->ended.wait(lock, [this] { return m_state->done; });
}

QString PdmDbIntegrityCheck::problems() const
{
    CALL_STACK_SCOPE("PdmDbIntegrityCheck::problems");
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->problems;
}

QString PdmDbIntegrityCheck::notChecked() const
{
    CALL_STACK_SCOPE("PdmDbIntegrityCheck::notChecked");
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->notChecked;
}
