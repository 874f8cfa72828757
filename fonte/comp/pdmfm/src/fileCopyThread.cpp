#include "fileCopyThread.h"

#include "callStack.h"
#include "pdmfmCopyJob.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <memory>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <cerrno>
#include <unistd.h>
#endif

FileCopyThread::FileCopyThread(bool rollBackOnFailure, QObject *parent) : QThread(parent), m_rollBack(rollBackOnFailure)
{
    CALL_STACK_SCOPE("FileCopyThread::FileCopyThread");
    start(QThread::InheritPriority);
}

FileCopyThread::~FileCopyThread()
{
    CALL_STACK_SCOPE("FileCopyThread::~FileCopyThread");
    cancel(true);
    wait();
}

void FileCopyThread::setJob(PdmfmCopyJob *job)
{
    CALL_STACK_SCOPE("FileCopyThread::setJob");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_job = job;
    m_cancel = false;
    m_jobReady.notify_all();
}

void FileCopyThread::cancel(bool stop)
{
    CALL_STACK_SCOPE("FileCopyThread::cancel");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancel = true;
    if (stop)
        m_stop = true;
    m_jobReady.notify_all();
    m_resume.notify_all();
}

void FileCopyThread::resume()
{
    CALL_STACK_SCOPE("FileCopyThread::resume");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resumed = true;
    m_resume.notify_all();
}

void FileCopyThread::synchronize()
{
    CALL_STACK_SCOPE("FileCopyThread::synchronize");
    std::lock_guard<std::mutex> lock(m_mutex);
}

bool FileCopyThread::cancelled()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cancel || m_stop;
}

bool FileCopyThread::sameFile(const QString &a, const QString &b)
{
    CALL_STACK_SCOPE("FileCopyThread::sameFile");
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (ca.isEmpty() || cb.isEmpty())
        return false;
    if (ca == cb)
        return true;
#ifdef Q_OS_UNIX
    // Hard links and bind mounts give two canonical paths to one file.
    struct stat sa, sb;
    if (::stat(QFile::encodeName(ca).constData(), &sa) == 0 && ::stat(QFile::encodeName(cb).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#endif
    return false;
}

void FileCopyThread::run()
{
    CALL_STACK_SCOPE("FileCopyThread::run");
    for (;;) {
        PdmfmCopyJob *job = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (!m_job) {
                if (m_stop)
                    return;
                m_jobReady.wait(lock);
            }
            job = m_job;
        }
        emit beginJob();
        const bool ok = runJob(job);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!ok && m_stop)
                return;
            m_job = nullptr;
        }
        emit endJob();
    }
}

bool FileCopyThread::runJob(PdmfmCopyJob *job)
{
    CALL_STACK_SCOPE("FileCopyThread::runJob");
    job->started = true;
    job->succeeded = false;
    job->written = QList<bool>(job->sources.size(), false);
    qint64 total = 0;
    for (const QString &source : std::as_const(job->sources))
        total += QFileInfo(source).size();
    qint64 done = 0;
    for (int i = 0; i < job->sources.size(); ++i) {
        QString error;
        if (!copyFile(job, i, done, total, error)) {
            if (job->error.isEmpty())
                job->error = error;
            if (m_rollBack) {
                for (int k = 0; k < i; ++k)
                    if (job->written.at(k))
                        QFile::remove(job->destinations.at(k));
            }
            return false;
        }
        job->lastCopied = i;
    }
    job->succeeded = true;
    return true;
}

bool FileCopyThread::copyFile(PdmfmCopyJob *job, int index, qint64 &bytesDone, qint64 total, QString &error)
{
    CALL_STACK_SCOPE("FileCopyThread::copyFile");
    QString source;
    QString destination;
    bool cancel = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_stop && !m_cancel) {
            // Emitted under the mutex: the answer cannot come before the wait begins.
            m_resumed = false;
            emit beginFileCopy(index);
            while (!m_resumed && !m_stop && !m_cancel)
                m_resume.wait(lock);
        }
        cancel = m_cancel || m_stop;
        // The copier may have changed the destination while the worker waited.
        source = job->sources.at(index);
        destination = job->destinations.at(index);
    }
    if (cancel) {
        error = tr("Operação cancelada.");
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = tr("Erro abrindo arquivo '%1'.").arg(source);
        return false;
    }
    const qint64 size = in.size();
    // A destination that is the source itself (a linked file, a link to it) is already in
    // place: writing it would truncate the only copy.
    if (sameFile(source, destination)) {
        bytesDone += size;
        emit progress(index, bytesDone, total);
        return true;
    }
    // Written beside the destination and renamed over it at the end: a failure or a cancel
    // leaves no partial file (the temporary one goes with this object), and an existing file
    // stays as it was until the copy is whole. No sync to disk, as cp does not.
    const QFileInfo target(destination);
    QTemporaryFile out(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    out.setAutoRemove(true);
    if ((target.exists() && !target.isFile()) || !out.open()) {
        error = tr("Erro criando arquivo '%1'.").arg(destination);
        return false;
    }
#ifdef Q_OS_LINUX
    // The kernel copies between the files without the data passing through this process (as
    // cp does); a file system that cannot falls back to reads and writes.
    bool kernelCopy = true;
#else
    const bool kernelCopy = false;
#endif
    // About twenty reports per file, whatever its size.
    const qint64 chunk = kernelCopy ? KernelBlockSize : BlockSize;
    const qint64 blocks = (size + chunk - 1) / chunk;
    const qint64 step = qMax<qint64>(1, (blocks + 19) / 20);
    std::unique_ptr<char[]> buffer;
    qint64 copied = 0;
    qint64 count = 0;
    for (;;) {
        qint64 got = -1;
#ifdef Q_OS_LINUX
        if (kernelCopy) {
            got = ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr, size_t(KernelBlockSize), 0);
            if (got < 0 && copied == 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                kernelCopy = false;
            } else if (got < 0) {
                error = tr("Erro escrevendo dados no arquivo '%1'.").arg(destination);
                return false;
            }
        }
#endif
        if (!kernelCopy) {
            if (!buffer)
                buffer.reset(new char[BlockSize]);
            got = in.read(buffer.get(), BlockSize);
        }
        if (got <= 0)
            break;
        if (!kernelCopy && out.write(buffer.get(), got) != got) {
            error = tr("Erro escrevendo dados no arquivo '%1'.").arg(destination);
            return false;
        }
        copied += got;
        if (++count % step == 0)
            emit progress(index, bytesDone + copied, total);
        if (cancelled()) {
            error = tr("Operação cancelada pelo usuário.");
            return false;
        }
    }
    if (copied != size) {
        error = tr("Erro lendo dados do arquivo '%1'.").arg(source);
        return false;
    }
    if (!out.flush()) {
        error = tr("Erro escrevendo dados no arquivo '%1'.").arg(destination);
        return false;
    }
    out.setPermissions(in.permissions());
    const QString temporary = out.fileName();
    out.close();
    bool renamed;
#ifdef Q_OS_UNIX
    // Replaces an existing destination in one step.
    renamed = std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(destination).constData()) == 0;
#else
    QFile::remove(destination);
    renamed = QFile::rename(temporary, destination);
#endif
    if (!renamed) {
        error = tr("Erro escrevendo dados no arquivo '%1'.").arg(destination);
        return false;
    }
    out.setAutoRemove(false);
    job->written[index] = true;
    bytesDone += copied;
    emit progress(index, bytesDone, total);
    return true;
}
