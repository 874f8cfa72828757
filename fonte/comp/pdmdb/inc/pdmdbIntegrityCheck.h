#ifndef PDMDBINTEGRITYCHECK_H
#define PDMDBINTEGRITYCHECK_H

#include "pdmdbExport.h"

#include <QObject>
#include <QString>

#include <memory>

// SQLite's own check of a database file's pages (PRAGMA quick_check: b-tree cells, rowid order,
// free pages), which the open's cheap checks do not make. It reads every page (about a second
// for 400 MB), so it runs after the open, on a thread of its own with its own read-only
// connection; the file's writers wait for it (a save asks for its result first).
class PDMDB_EXPORT PdmDbIntegrityCheck : public QObject
{
    Q_OBJECT

public:
    explicit PdmDbIntegrityCheck(const QString &fileName, QObject *parent = nullptr);
    // Stops a check still running (SQLite interrupts it) and waits for its thread.
    ~PdmDbIntegrityCheck() override;

    void start();
    bool isFinished() const;
    // Blocks until the check ended.
    void wait();
    // Once finished: what SQLite found, its lines joined; empty when the file is sound or could
    // not be checked (then notChecked says why).
    QString problems() const;
    QString notChecked() const;

signals:
    // Emitted on the object's thread once the check ended.
    void finished();

private:
    struct State;
    static void run(State *state);

    std::shared_ptr<State> m_state;
};

#endif
