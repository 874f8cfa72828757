#ifndef PDMDBREADSCOPE_H
#define PDMDBREADSCOPE_H

#include "pdmdbExport.h"

class QSqlDatabase;
struct sqlite3;

// One read transaction over the statements of a load. Outside a transaction SQLite takes and
// drops the file lock for every statement; a well's load runs half a dozen. Inside a
// transaction already open (a save loading what it writes) the scope does nothing.
class PDMDB_EXPORT PdmDbReadScope
{
public:
    explicit PdmDbReadScope(QSqlDatabase &connection);
    ~PdmDbReadScope();
    PdmDbReadScope(const PdmDbReadScope &) = delete;
    PdmDbReadScope &operator=(const PdmDbReadScope &) = delete;

    bool active() const { return m_handle != nullptr; }
    // A write transaction about to begin on the connection (events served during a load can
    // start a save) ends the read scope open there first, so its BEGIN does not fail.
    static void endOpenScope(QSqlDatabase &connection);

private:
    sqlite3 *m_handle = nullptr;
};

#endif
