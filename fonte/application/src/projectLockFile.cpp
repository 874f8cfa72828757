#include "projectLockFile.h"

#include "callStack.h"
#include "pdmdbSQLite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString projectLockNative(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What a lock file says: the first lines as QLockFile writes them, then the file's identity.
struct ProjectLockInfo
{
    qint64 pid = 0;
    QString application;
    QString host;
    QByteArray machine;
    QByteArray boot;
    // When the process started, in the system's clock ticks since boot; empty in older locks.
    QByteArray started;
    QByteArray identity;
};

bool projectLockRead(const QString &file, ProjectLockInfo *info)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = in.read(4096).split('\n');
    // Written with CRLF line ends: the names are the same.
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    bool ok = false;
    info->pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || info->pid <= 0)
        return false;
    info->application = QString::fromUtf8(lines.value(1));
    info->host = QString::fromUtf8(lines.value(2));
    info->machine = lines.value(3);
    info->boot = lines.value(4);
    for (const QByteArray &line : lines) {
        if (line.startsWith("file "))
            info->identity = line.mid(5).trimmed();
        else if (line.startsWith("started "))
            info->started = line.mid(8).trimmed();
    }
    return true;
}

// The state and start time of a process of this machine, from /proc; false where it cannot be read.
bool projectLockProcessStatus(qint64 pid, char *state, QByteArray *started)
{
    QFile in(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = in.read(4096);
    // The program's name, in parentheses, may hold spaces and parentheses of its own.
    const int end = text.lastIndexOf(')');
    if (end < 0)
        return false;
    const QList<QByteArray> fields = text.mid(end + 1).simplified().split(' ');
    // From the state (the third field) on: the start time is the twenty-second.
    if (fields.size() < 20 || fields.at(0).size() != 1)
        return false;
    *state = fields.at(0).at(0);
    *started = fields.at(19);
    return true;
}

QByteArray projectLockOwnStart()
{
    char state = 0;
    QByteArray started;
    return projectLockProcessStatus(QCoreApplication::applicationPid(), &state, &started) ? started : QByteArray();
}

// Whether the process a lock names still runs: not one that ended and waits to be reaped (its
// files, and the file's lock, are already let go), nor another process given its id since, when
// the lock says when its own started.
bool projectLockProcessRuns(qint64 pid, const QByteArray &recordedStart)
{
    char state = 0;
    QByteArray started;
    if (projectLockProcessStatus(pid, &state, &started))
        return state != 'Z' && state != 'X' && (recordedStart.isEmpty() || recordedStart == started);
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool projectLockFolderWritable(const QString &folder)
{
    return QFileInfo(folder).isWritable();
}

bool projectLockDiskFull(const QString &folder, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return true;
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.bytesAvailable() == 0;
}


// The byte of the database file that a writing window locks: the first after the bytes SQLite
// locks (at 1 GiB: its pending, reserved and 510 shared bytes), so that the two locks never
// meet, in the page SQLite keeps free of data there (for pages of 1 KiB and more: where byte
// locks are binding, as on some shared folders, no read of data meets it), within 32 bits for
// NFS's lock manager.
constexpr off_t kProjectLockByte = off_t(0x40000000) + 512;

// Whether another descriptor of this process names the file fd names, apart from those of
// ignored (the descriptors kept here, which hold no lock: counted, two of them would keep each
// other open for ever).
bool projectLockFileOpenElsewhere(int fd, const QList<int> &ignored)
{
    struct stat mine;
    if (::fstat(fd, &mine) != 0)
        return false;
    QDir fds(QStringLiteral("/proc/self/fd"));
    const QStringList entries = fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const int other = entry.toInt(&ok);
        struct stat status;
        if (ok && other != fd && !ignored.contains(other) && ::fstat(other, &status) == 0 && status.st_dev == mine.st_dev
            && status.st_ino == mine.st_ino)
            return true;
    }
    return false;
}

// Closing a descriptor of a file drops every POSIX lock this process holds on it, SQLite's
// included: a descriptor of a file that SQLite (or anything else here) also has open is kept,
// its lock let go, until a later call finds the file no longer open elsewhere.
QList<int> &projectLockKept()
{
    static QList<int> kept;
    return kept;
}

// A kept descriptor of the file the path names, taken out of the kept ones; -1 when none is
// kept. Reused by the next lock of that file, so that refusals do not add up while the file stays
// open elsewhere.
int projectLockTakeKept(const QByteArray &path)
{
    struct stat target;
    if (::stat(path.constData(), &target) != 0)
        return -1;
    QList<int> &kept = projectLockKept();
    for (int i = 0; i < kept.size(); ++i) {
        struct stat status;
        if (::fstat(kept.at(i), &status) == 0 && status.st_dev == target.st_dev && status.st_ino == target.st_ino)
            return kept.takeAt(i);
    }
    return -1;
}

void projectLockCloseSafely(int fd)
{
    QList<int> &kept = projectLockKept();
    if (fd >= 0) {
        struct flock unlock = {};
        unlock.l_type = F_UNLCK;
        unlock.l_whence = SEEK_SET;
        unlock.l_start = kProjectLockByte;
        unlock.l_len = 1;
        ::fcntl(fd, F_OFD_SETLK, &unlock);
        kept.append(fd);
    }
    for (int i = kept.size() - 1; i >= 0; --i) {
        if (!projectLockFileOpenElsewhere(kept.at(i), kept))
            ::close(kept.takeAt(i));
    }
}

// Another window holds the file's lock and no lock file in this folder says who: it was reached
// by another way (a hard link in another folder, a bind mount, another name).
QString projectLockHeldElsewhereText(const QString &database, bool forOpen)
{
    return forOpen ? ProjectLockFile::tr("A base de dados %1 já está aberta para gravação em outra janela, por outro "
                                         "caminho (outro nome, um link ou uma montagem do mesmo arquivo), e não será "
                                         "aberta aqui para gravação.\nFeche o projeto lá antes: duas janelas gravando o "
                                         "mesmo projeto perderiam as alterações uma da outra.")
                         .arg(projectLockNative(database))
                   : ProjectLockFile::tr("A base de dados %1 está aberta para gravação em outra janela, por outro "
                                         "caminho (outro nome, um link ou uma montagem do mesmo arquivo): o projeto não "
                                         "foi gravado nela.\nEscolha outro lugar, ou feche o projeto lá antes.")
                         .arg(projectLockNative(database));
}

// Another window holds the file's lock and its lock file beside it cannot be read.
QString projectLockUnreadableHeldText(const QString &database, const QString &lockFile, bool forOpen)
{
    return forOpen ? ProjectLockFile::tr("A base de dados %1 já está aberta para gravação em outra janela, cujo arquivo de "
                                         "trava %2 não pôde ser lido, e não será aberta aqui para gravação.\nFeche o "
                                         "projeto lá antes: duas janelas gravando o mesmo projeto perderiam as alterações "
                                         "uma da outra.")
                         .arg(projectLockNative(database), projectLockNative(lockFile))
                   : ProjectLockFile::tr("A base de dados %1 está aberta para gravação em outra janela, cujo arquivo de "
                                         "trava %2 não pôde ser lido: o projeto não foi gravado nela.\nEscolha outro "
                                         "lugar, ou feche o projeto lá antes.")
                         .arg(projectLockNative(database), projectLockNative(lockFile));
}

QString projectLockHeldText(const QString &database, const QString &lockFile, const ProjectLockInfo &info,
                            bool forOpen)
{
    QString user = QFileInfo(lockFile).owner();
    if (user.isEmpty())
        user = ProjectLockFile::tr("outro usuário");
    // What the lock does not say is left out, not shown empty.
    const QString who = info.host.isEmpty() ? user : ProjectLockFile::tr("%1 no computador %2").arg(user, info.host);
    const QString process = info.application.isEmpty()
                                ? ProjectLockFile::tr("processo %1").arg(info.pid)
                                : ProjectLockFile::tr("%1, processo %2").arg(info.application).arg(info.pid);
    QString text =
        forOpen ? ProjectLockFile::tr("A base de dados %1 já está aberta por %2 (%3) e não será aberta aqui para "
                                      "gravação.\nFeche o projeto lá antes: duas janelas gravando o mesmo projeto "
                                      "perderiam as alterações uma da outra.")
                      .arg(projectLockNative(database), who, process)
                : ProjectLockFile::tr("A base de dados %1 está aberta ou sendo gravada por %2 (%3): o projeto não foi "
                                      "gravado nela.\nEscolha outro lugar, ou feche o projeto lá antes.")
                      .arg(projectLockNative(database), who, process);
    // A lock of this machine whose program is gone is taken over; one of another machine
    // cannot be judged from here.
    if (!info.host.isEmpty() && info.host != QSysInfo::machineHostName())
        text += ProjectLockFile::tr("\nSe o projeto não está mais aberto em %1 (o programa parou sem fechá-lo), remova o "
                                    "arquivo %2.")
                    .arg(info.host, projectLockNative(lockFile));
    return text;
}

} // namespace

ProjectLockFile::ProjectLockFile(const QString &databaseFile)
{
    CALL_STACK_SCOPE("ProjectLockFile::ProjectLockFile");
    // The real file: a symbolic link and its target take one lock.
    const QString canonical = QFileInfo(databaseFile).canonicalFilePath();
    m_databaseFile = canonical.isEmpty() ? QDir::cleanPath(databaseFile) : canonical;
    m_fileName = m_databaseFile + QStringLiteral(".lock");
}

ProjectLockFile::~ProjectLockFile()
{
    CALL_STACK_SCOPE("ProjectLockFile::~ProjectLockFile");
    unlock();
}

ProjectLockFile::FileLock ProjectLockFile::lockFile()
{
    CALL_STACK_SCOPE("ProjectLockFile::lockFile");
    if (m_fileLock >= 0)
        return FileLocked;
    // A write lock needs the file open for writing: a file that cannot be written is saved
    // nowhere, and the open says so.
    const QByteArray path = QFile::encodeName(m_databaseFile);
    int fd = projectLockTakeKept(path);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return FileNone;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        projectLockCloseSafely(fd);
        return FileNone;
    }
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kProjectLockByte;
    lock.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
        m_fileLock = fd;
        return FileLocked;
    }
    const int failure = errno;
    projectLockCloseSafely(fd);
    // Held by another open of the file, in this program or another; a file system without
    // such locks leaves the lock file to judge.
    return failure == EAGAIN || failure == EACCES ? FileHeld : FileNone;
}

void ProjectLockFile::unlockFile()
{
    CALL_STACK_SCOPE("ProjectLockFile::unlockFile");
    if (m_fileLock < 0)
        return;
    projectLockCloseSafely(m_fileLock);
    m_fileLock = -1;
}

QByteArray ProjectLockFile::identityOf(const QString &file)
{
    CALL_STACK_SCOPE("ProjectLockFile::identityOf");
    struct stat status;
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return QByteArray();
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino));
}

ProjectLockFile::Verdict ProjectLockFile::judge(const QString &lockFile, bool sameName, QString *holder) const
{
    CALL_STACK_SCOPE("ProjectLockFile::judge");
    const QFileInfo file(lockFile);
    if (!file.exists() && !file.isSymLink())
        return Free;
    ProjectLockInfo info;
    if (!file.isFile() || !projectLockRead(lockFile, &info))
        return sameName ? Damaged : Free;
    const bool local = info.host.isEmpty() || info.host == QSysInfo::machineHostName()
                       || (!info.machine.isEmpty() && info.machine == QSysInfo::machineUniqueId());
    // Device numbers are this machine's own: the identity another machine recorded for the
    // file (on a shared folder) says nothing here, and its lock is judged by what it says.
    if (!local) {
        if (!sameName)
            return Free;
        *holder = projectLockHeldText(m_databaseFile, lockFile, info, m_forOpen);
        return Live;
    }
    // A lock naming another file is not this database's (the lock of a copied folder); one
    // naming none (an older program's, or taken before the file existed) is judged by its name.
    if (info.identity.isEmpty() || m_identity.isEmpty()) {
        if (!sameName)
            return Free;
    } else if (info.identity != m_identity) {
        return sameName ? Stale : Free;
    }
    // Written before this machine last started, or by a program that is gone.
    if (!info.boot.isEmpty() && info.boot != QSysInfo::bootUniqueId())
        return Stale;
    if (!projectLockProcessRuns(info.pid, info.started))
        return Stale;
    // This program's own, left by a removal that failed: a window of it that held the file
    // would hold the system's lock, which was free.
    if (sameName && info.pid == QCoreApplication::applicationPid() && m_fileLock >= 0)
        return Stale;
    *holder = projectLockHeldText(m_databaseFile, lockFile, info, m_forOpen);
    return Live;
}

ProjectLockFile::Outcome ProjectLockFile::unavailable(bool diskFull)
{
    m_diskFull = diskFull;
    m_message.clear();
    return Unavailable;
}

ProjectLockFile::Outcome ProjectLockFile::tryLock(bool forOpen)
{
    CALL_STACK_SCOPE("ProjectLockFile::tryLock");
    if (m_locked)
        return Locked;
    m_forOpen = forOpen;
    m_message.clear();
    m_notice.clear();
    m_diskFull = false;
    m_identity = identityOf(m_databaseFile);
    const QString folder = QFileInfo(m_databaseFile).path();
    // The file itself first: however it was reached, one window writes it. A lock file in the
    // folder still says who, when it does.
    const FileLock fileLock = lockFile();
    // Any way out but Locked lets the file's lock go again.
    auto release = qScopeGuard([this] { unlockFile(); });

    // The same file under another name, renamed while a window holds it.
    if (!m_identity.isEmpty()) {
        const QFileInfoList locks = QDir(folder).entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
        for (const QFileInfo &other : locks) {
            if (other.absoluteFilePath() == m_fileName)
                continue;
            QString holder;
            if (judge(other.absoluteFilePath(), false, &holder) == Live) {
                m_message = holder;
                return Held;
            }
        }
    }

    QString holder;
    const Verdict verdict = judge(m_fileName, true, &holder);
    if (verdict == Live) {
        m_message = holder;
        return Held;
    }
    // Held through another path: nothing here is touched. A window that took the file's lock by
    // this same path writes its lock file right after: it is waited for a moment, to be named.
    if (fileLock == FileHeld) {
        for (int tries = 0; tries < 25; ++tries) {
            if (judge(m_fileName, true, &holder) == Live) {
                m_message = holder;
                return Held;
            }
            ::usleep(20000);
        }
        // A lock file here that cannot be read is the holder's by this path all the same.
        m_message = judge(m_fileName, true, &holder) == Damaged ? projectLockUnreadableHeldText(m_databaseFile, m_fileName, forOpen)
                                                                : projectLockHeldElsewhereText(m_databaseFile, forOpen);
        return Held;
    }
    switch (verdict) {
    case Live:
        break;
    case Damaged:
        // The file's own lock was free: no window of this machine has the project open (a lock
        // left empty by a power cut). Taken over, and said.
        if (fileLock == FileLocked && QFileInfo(m_fileName).isFile() && !QFileInfo(m_fileName).isSymLink()
            && QFile::remove(m_fileName)) {
            m_notice = tr("O arquivo de trava %1 da base de dados %2 não pôde ser lido (estava vazio ou danificado, como "
                          "após uma queda de energia) e foi substituído: nenhuma janela deste computador tinha o projeto "
                          "aberto.")
                           .arg(projectLockNative(m_fileName), projectLockNative(m_databaseFile));
            break;
        }
        if (!projectLockFolderWritable(folder))
            return unavailable(false);
        m_message = tr("O arquivo de trava %1 da base de dados %2 não pôde ser lido (está vazio, danificado ou não é um "
                       "arquivo comum): não se sabe se o projeto está aberto em outra janela.\nSe o projeto não está "
                       "aberto em nenhum outro lugar, remova %1 e abra o projeto novamente.")
                        .arg(projectLockNative(m_fileName), projectLockNative(m_databaseFile));
        return Unreadable;
    case Stale:
        if (!QFile::remove(m_fileName)) {
            if (!projectLockFolderWritable(folder))
                return unavailable(false);
            m_message = tr("Erro removendo o arquivo de trava %1, deixado por um programa que já não está aberto.")
                            .arg(projectLockNative(m_fileName));
            return Failed;
        }
        break;
    case Free:
        break;
    }

    m_contents = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                 + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
                 + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
    // Before the file's line, which a later identity replaces with what follows it.
    const QByteArray started = projectLockOwnStart();
    if (!started.isEmpty())
        m_contents += "started " + started + '\n';
    m_contents += "file " + m_identity + '\n';
    const QByteArray path = QFile::encodeName(m_fileName);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int failure = errno;
        if (failure == EEXIST) {
            // Another program took it in the meantime.
            QString taker;
            if (judge(m_fileName, true, &taker) == Live) {
                m_message = taker;
                return Held;
            }
        }
        if (failure == EROFS || failure == EACCES || failure == EPERM || !projectLockFolderWritable(folder))
            return unavailable(false);
        if (projectLockDiskFull(folder, failure))
            return unavailable(true);
        m_message = tr("Erro criando o arquivo de trava %1 do projeto.").arg(projectLockNative(m_fileName));
        return Failed;
    }
    const ssize_t written = ::write(fd, m_contents.constData(), size_t(m_contents.size()));
    int failure = written == ssize_t(m_contents.size()) ? 0 : (written < 0 ? errno : ENOSPC);
    // On disk before anything makes its name last: an empty lock after a power cut says nothing.
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    const bool closed = ::close(fd) == 0;
    if (failure != 0 || !closed) {
        // A lock without its contents could not be judged by anyone: none is left.
        ::unlink(path.constData());
        if (projectLockDiskFull(folder, failure != 0 ? failure : errno))
            return unavailable(true);
        m_message = tr("Erro criando o arquivo de trava %1 do projeto.").arg(projectLockNative(m_fileName));
        return Failed;
    }
    // Its name too: a lock lost by a power cut leaves nothing to judge either.
    PdmDbSQLite::syncToDisk(folder);
    m_locked = true;
    release.dismiss();
    return Locked;
}

void ProjectLockFile::recordIdentity()
{
    CALL_STACK_SCOPE("ProjectLockFile::recordIdentity");
    if (!m_locked)
        return;
    const QByteArray identity = identityOf(m_databaseFile);
    if (identity.isEmpty())
        return;
    // The file made (or made anew, over an old one) since the lock was taken is this window's
    // from now on.
    if (identity != m_identity)
        unlockFile();
    lockFile();
    if (identity == m_identity)
        return;
    const QByteArray contents = m_contents.left(m_contents.lastIndexOf("file ")) + "file " + identity + '\n';
    QFile out(m_fileName);
    // In place: the lock never goes away while it is rewritten.
    if (out.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && out.read(4096) == m_contents && out.seek(0)
        && out.write(contents) == contents.size() && out.resize(contents.size()) && out.flush()
        && ::fsync(out.handle()) == 0) {
        m_identity = identity;
        m_contents = contents;
    }
}

void ProjectLockFile::unlock()
{
    CALL_STACK_SCOPE("ProjectLockFile::unlock");
    unlockFile();
    if (!m_locked)
        return;
    m_locked = false;
    QFile in(m_fileName);
    // Only this lock: a file someone put in its place after removing it stays.
    if (in.open(QIODevice::ReadOnly) && in.read(4096) == m_contents) {
        in.close();
        QFile::remove(m_fileName);
    }
}
