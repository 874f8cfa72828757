#ifndef PROJECTLOCKFILE_H
#define PROJECTLOCKFILE_H

#include "zornaappExport.h"

#include <QCoreApplication>
#include <QString>

// The lock of a project database: a file beside the database's real file (symbolic links
// resolved) naming the process that holds it, its machine and the database file's identity
// (device and inode), and when its process started. A lock is judged by what it names: one whose
// program is gone on this machine (ended, even while not yet reaped, or its id since given to a
// process started at another time), one written before this machine last started, or one naming another file (the lock
// of a copied folder) is not held; a lock in the folder that names this very file under another
// name (the database renamed while open) is. The identity is compared only in a lock of this
// machine (device numbers are each machine's own): a lock of another machine is held for what it
// says. What cannot be read is taken over, and told, when the system's lock below shows no window
// of this machine holds the file; otherwise told with the file to remove.
// Beside the file, the lock holds an advisory lock of the system on the database file itself (an
// open file description lock on one byte SQLite never locks), which follows the file however it
// is reached: a hard link in another folder, a bind mount, another name. The lock file says who
// holds it; the system's lock decides on the file systems that have one.
class ZORNAAPP_EXPORT ProjectLockFile
{
    Q_DECLARE_TR_FUNCTIONS(ProjectLockFile)

public:
    enum Outcome {
        Locked,
        // Held by a running program: message says by whom.
        Held,
        // A lock that cannot be read: message names the file to remove.
        Unreadable,
        // The folder takes no lock file (read-only place, full disk): reason says which.
        Unavailable,
        Failed
    };

    explicit ProjectLockFile(const QString &databaseFile);
    ~ProjectLockFile();
    ProjectLockFile(const ProjectLockFile &) = delete;
    ProjectLockFile &operator=(const ProjectLockFile &) = delete;

    // The lock file this database takes.
    QString fileName() const { return m_fileName; }
    // forOpen: the lock is taken to open the project; otherwise to write a new project or a
    // save as into that place (the holder's message says which).
    Outcome tryLock(bool forOpen = true);
    bool isLocked() const { return m_locked; }
    // Removes the lock file when it is still this one's.
    void unlock();
    // A lock taken before its database existed (a new project, a save as) names the file once
    // it is there.
    void recordIdentity();
    // Why tryLock did not lock, in the user's words.
    QString message() const { return m_message; }
    // With Locked: what was taken over to lock (an unreadable lock), to be told; else empty.
    QString notice() const { return m_notice; }
    // With Unavailable: whether the disk is full (else the place is read-only).
    bool diskFull() const { return m_diskFull; }

    // The database file's identity as a lock records it ("device:inode"); empty when the file
    // cannot be read.
    static QByteArray identityOf(const QString &file);

    // Whether the system's lock on the database file is held by this lock.
    bool holdsFileLock() const { return m_fileLock >= 0; }

private:
    enum Verdict { Free, Live, Stale, Damaged };
    enum FileLock { FileLocked, FileHeld, FileNone };
    // Takes the system's lock on the database file; FileNone where the file or its file system
    // takes none (not there yet, read-only, no such locks).
    FileLock lockFile();
    void unlockFile();
    Verdict judge(const QString &lockFile, bool sameName, QString *holder) const;
    Outcome unavailable(bool diskFull);

    QString m_databaseFile;
    QString m_fileName;
    QByteArray m_identity;
    QByteArray m_contents;
    bool m_locked = false;
    bool m_diskFull = false;
    bool m_forOpen = true;
    QString m_message;
    QString m_notice;
    int m_fileLock = -1;
};

#endif
