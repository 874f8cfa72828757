#include "pdmdbReadScope.h"

#include "callStack.h"
#include "pdmdbStatement.h"

#include <QHash>
#include <QSqlDatabase>

#include <sqlite3.h>

namespace {

// The scope open on each native connection: loads nest, only the outermost begins.
QHash<sqlite3 *, PdmDbReadScope *> &pdmdbReadScopes()
{
    static QHash<sqlite3 *, PdmDbReadScope *> scopes;
    return scopes;
}

void pdmdbReadScopeCommit(sqlite3 *handle)
{
    // A load only reads; should a statement have written, commit keeps it.
    if (!sqlite3_get_autocommit(handle)
        && sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace

PdmDbReadScope::PdmDbReadScope(QSqlDatabase &connection)
{
    CALL_STACK_SCOPE("PdmDbReadScope::PdmDbReadScope");
    sqlite3 *native = pdmdbNativeHandle(connection.driver());
    if (!native || !sqlite3_get_autocommit(native) || pdmdbReadScopes().contains(native))
        return;
    // Deferred: the shared lock is taken by the first read and kept until the end.
    if (sqlite3_exec(native, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
        m_handle = native;
        pdmdbReadScopes().insert(native, this);
    }
}

PdmDbReadScope::~PdmDbReadScope()
{
    CALL_STACK_SCOPE("PdmDbReadScope::~PdmDbReadScope");
    if (!m_handle)
        return;
    pdmdbReadScopes().remove(m_handle);
    pdmdbReadScopeCommit(m_handle);
}

void PdmDbReadScope::endOpenScope(QSqlDatabase &connection)
{
    CALL_STACK_SCOPE("PdmDbReadScope::endOpenScope");
    sqlite3 *native = pdmdbNativeHandle(connection.driver());
    PdmDbReadScope *scope = native ? pdmdbReadScopes().take(native) : nullptr;
    if (!scope)
        return;
    pdmdbReadScopeCommit(native);
    scope->m_handle = nullptr;
}
