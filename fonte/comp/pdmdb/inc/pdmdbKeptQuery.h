#ifndef PDMDBKEPTQUERY_H
#define PDMDBKEPTQUERY_H

#include "pdmdbExport.h"

#include <QSqlQuery>
#include <QString>

#include <memory>

class QSqlDatabase;
struct PdmDbKeptStatement;

// A read statement of the loads, prepared once per connection and kept while it stays open:
// a project holds one table per curve group, and with thousands of them SQLite's schema
// lookups make preparing cost more than running. Reset when the scope ends, so that it holds
// no lock between uses.
class PDMDB_EXPORT PdmDbKeptQuery
{
public:
    PdmDbKeptQuery(QSqlDatabase &connection, const QString &sql);
    ~PdmDbKeptQuery();
    PdmDbKeptQuery(const PdmDbKeptQuery &) = delete;
    PdmDbKeptQuery &operator=(const PdmDbKeptQuery &) = delete;

    bool prepared() const { return m_prepared; }
    QSqlQuery &query() { return *m_query; }

    // Drops the statements kept for a connection; before it is closed and removed.
    static void forget(const QString &connectionName);

private:
    std::shared_ptr<PdmDbKeptStatement> m_kept;
    std::unique_ptr<QSqlQuery> m_own; // when the kept one is in use by an outer scope
    QSqlQuery *m_query = nullptr;
    bool m_prepared = false;
};

#endif
