#ifndef FILECOPYTHREAD_H
#define FILECOPYTHREAD_H

#include "pdmfmExport.h"

#include <QString>
#include <QThread>

#include <condition_variable>
#include <mutex>

class PdmfmCopyJob;

// The program's only worker thread: copies the files of one job at a time. The copier hands it
// a job, answers before each file (so a name conflict can be settled while it waits) and hears
// of its progress through queued signals. The job, the flags and both waits are guarded by one
// mutex; nothing else is shared.
class PDMFM_EXPORT FileCopyThread : public QThread
{
    Q_OBJECT

public:
    // Starts at once and waits for a job.
    explicit FileCopyThread(bool rollBackOnFailure, QObject *parent = nullptr);
    ~FileCopyThread() override;

    void setJob(PdmfmCopyJob *job);
    // Ends the current job at its next check; with stop the thread ends too.
    void cancel(bool stop);
    // The answer the worker waits for before each file.
    void resume();

    // Bytes per read and write, and per copy in the kernel; cancel is checked after each block.
    static constexpr qint64 BlockSize = 1 << 20;
    static constexpr qint64 KernelBlockSize = 16 << 20;

    // Takes and releases the mutex: what the worker wrote into its job before it last released
    // the mutex is visible to the caller afterwards (the queued signals alone promise nothing).
    void synchronize();

    // Whether the two paths name one file (canonical paths, or device and inode).
    static bool sameFile(const QString &a, const QString &b);

signals:
    void beginJob();
    void endJob();
    void beginFileCopy(int jobFileIndex);
    void progress(int jobFileIndex, qint64 bytesCopied, qint64 totalBytes);

protected:
    void run() override;

private:
    bool runJob(PdmfmCopyJob *job);
    bool copyFile(PdmfmCopyJob *job, int index, qint64 &bytesDone, qint64 total, QString &error);
    bool cancelled();

    const bool m_rollBack;
    PdmfmCopyJob *m_job = nullptr;
    bool m_stop = false;
    bool m_cancel = false;
    bool m_resumed = false;
    // Standard primitives rather than Qt's: a thread checker sees through them.
    std::mutex m_mutex;
    std::condition_variable m_jobReady;
    std::condition_variable m_resume;
};

#endif
