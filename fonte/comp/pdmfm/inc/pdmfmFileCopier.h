#ifndef PDMFMFILECOPIER_H
#define PDMFMFILECOPIER_H

#include "pdmfmExport.h"

#include "pdmfmCopyJob.h"
#include "pdmfmCopyView.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class FileCopyThread;
class PdmfmFileManager;

// Runs copy jobs on the worker thread and settles on the GUI thread what the worker cannot:
// name conflicts, the registration of the copies, the warnings, and the undo of a cancelled
// operation. Its view (a dialog in the application) shows the progress it announces.
class PDMFM_EXPORT PdmfmFileCopier : public QObject
{
    Q_OBJECT

public:
    enum ConflictPolicy { OverwriteConflict = 0, AskOnConflict = 1, FailOnConflict = 2, RenameOnConflict = 3 };

    typedef std::function<PdmfmCopyView *()> ViewFactory;
    // The view every later copier gets; an empty factory gives the headless run.
    static void setViewFactory(const ViewFactory &factory);

    explicit PdmfmFileCopier(QObject *parent = nullptr);
    ~PdmfmFileCopier() override;

    void setConflictPolicy(int policy);
    int conflictPolicy() const;
    void setFileManager(PdmfmFileManager *manager);
    void setProjectDir(const QString &folder);
    void setRegisterFiles(bool on);
    void setCleanupOnCancel(bool on);
    void setStopOnError(bool on);
    void setTitleText(const QString &text);
    QString titleText() const;
    void setWindowTitle(const QString &text);
    QString windowTitle() const;
    // How long a view waits before it shows itself (ms).
    void setDelay(int ms);
    int delay() const;

    int addJob(const QString &source, const QString &destination, const QString &kind = QString());
    int addJob(const QStringList &sources, const QStringList &destinations, const QString &kind = QString());
    // Destinations in the kind's folder of the location; -1 with the message when one has none.
    int addJobForKind(const QStringList &sources, int location, const QString &kind, QString &message);
    int jobCount() const;
    const PdmfmCopyJob &job(int index) const;

    // Runs every job; the number that succeeded.
    int execCopy(bool &cancelled);
    // Registers the destinations without copying; the number of jobs that succeeded.
    int registerOnly();

    bool isFinished() const;
    int currentJobIndex() const;
    int completed() const;
    // Warnings of a headless run, in order.
    QStringList warnings() const;

    // Progress of a byte count as a value in 0..range, whatever the sizes (past 2 GiB too).
    static int scaled(qint64 done, qint64 total, int range);
    // The existing file that counts as an earlier copy of the destination; empty when none.
    static QString relatedFile(const QString &destination);

public slots:
    // The user's cancel: ends the worker and, with clean-up, undoes what the jobs did.
    void cancelRequested();

signals:
    void jobAboutToBegin(PdmfmFileCopier *copier, int jobId);
    void jobCompleted(PdmfmFileCopier *copier, int jobId);
    void fileBegun(const QString &source);
    void progressChanged(qint64 bytesCopied, qint64 totalBytes);
    void jobsDone(int done, int count);
    void finished(bool accepted);

private slots:
    void copyJobBegin();
    void copyJobEnd();
    void copyFileBegin(int jobFileIndex);
    void copyProgress(int jobFileIndex, qint64 bytesCopied, qint64 totalBytes);

private:
    bool startNextJob();
    void resolveConflict(int index);
    void registerJobs();
    void abort();
    void finish(bool accepted);
    void warn(const QString &title, const QString &text);

    QList<PdmfmCopyJob> m_jobs;
    int m_policy = FailOnConflict;
    PdmfmFileManager *m_fileManager = nullptr;
    QString m_projectDir;
    bool m_register = false;
    bool m_rollBack = true;
    bool m_cleanup = false;
    bool m_stopOnError = false;
    QString m_title;
    QString m_windowTitle;
    int m_delay = 1000;
    FileCopyThread *m_worker = nullptr;
    int m_current = -1;
    bool m_cancelled = false;
    bool m_finished = false;
    int m_completed = 0;
    QStringList m_warnings;
    OwnedPtr<PdmfmCopyView> m_view;
};

#endif
