/*
 * Keeps one prepared statement per connection name and SQL text, so that repeated loads and saves
 * skip the prepare. A scope takes the kept statement when it is free, and otherwise prepares one
 * of its own that dies with the scope. The destructor gives a kept statement back, and forget()
 * drops those of a whole connection.
 */
#include "pdmdbKeptQuery.h"

#include "callStack.h"

#include <QHash>
#include <QSqlDatabase>

struct PdmDbKeptStatement
{
    std::unique_ptr<QSqlQuery> query;
    bool inUse = false;
};

namespace {

// Connection name, then the statement's text.
QHash<QString, QHash<QString, std::shared_ptr<PdmDbKeptStatement>>> &pdmdbKeptQueries()
{
    static QHash<QString, QHash<QString, std::shared_ptr<PdmDbKeptStatement>>> kept;
    return kept;
}

} // namespace

PdmDbKeptQuery::PdmDbKeptQuery(QSqlDatabase &connection, const QString &sql)
{
    CALL_STACK_SCOPE("PdmDbKeptQuery::PdmDbKeptQuery");
    auto &ofConnection = pdmdbKeptQueries()[connection.connectionName()];
    std::shared_ptr<PdmDbKeptStatement> &kept = ofConnection[sql];
    if (kept && !kept->inUse) {
        kept->inUse = true;
        m_kept = kept;
        m_query = kept->query.get();
        m_prepared = true;
        return;
    }
    // New, or in use by an outer scope (a load inside a load): prepared here.
    auto query = std::make_unique<QSqlQuery>(connection);
    query->setForwardOnly(true);
    m_prepared = query->prepare(sql);
    if (m_prepared && !kept) {
        kept = std::make_shared<PdmDbKeptStatement>();
        kept->query = std::move(query);
        kept->inUse = true;
        m_kept = kept;
        m_query = kept->query.get();
        return;
    }
    // Takes back the empty entry that operator[] made. The failed query stays in m_own, so the
    // caller can still read its error.
    if (!kept)
        ofConnection.remove(sql);
    m_own = std::move(query);
    m_query = m_own.get();
}

PdmDbKeptQuery::~PdmDbKeptQuery()
{
    CALL_STACK_SCOPE("PdmDbKeptQuery::~PdmDbKeptQuery");
    m_query->finish();
    if (m_kept)
        m_kept->inUse = false;
}

void PdmDbKeptQuery::forget(const QString &connectionName)
{
    CALL_STACK_SCOPE("PdmDbKeptQuery::forget");
    // A scope still open holds its own share, so its statement lives until that scope ends.
    pdmdbKeptQueries().remove(connectionName);
}
