/*
 * Runs a list of copy jobs one after another on a worker thread and, if asked, registers the
 * copied files with the file manager. execCopy() hands the first job to the worker and lets the
 * view run; the worker's queued signals then drive the rest: copyFileBegin() settles a name
 * conflict and resumes the worker, and copyJobEnd() records the result and starts the next job.
 * Worker and copier share the jobs in m_jobs, so the handlers synchronize before touching them.
 * Both the normal end and abort() stop the worker before finish() announces the result.
 */
#include "pdmfmFileCopier.h"

#include "callStack.h"
#include "fileCopyThread.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace {

PdmfmFileCopier::ViewFactory &pdmfmCopierViewFactory()
{
    // A local static is built on first use, so a factory can be set at any point of start-up. It
    // is shared by all copiers.
    static PdmfmFileCopier::ViewFactory factory;
    return factory;
}

// Runs the event loop until the copier finishes; asks nothing and keeps the warnings.
class PdmfmHeadlessCopyView : public PdmfmCopyView
{
public:
    void run(PdmfmFileCopier *copier) override
    {
        CALL_STACK_SCOPE("PdmfmHeadlessCopyView::run");
        // If the copier has already finished, its signal is past and the loop below would never
        // quit.
        if (copier->isFinished())
            return;
        QEventLoop loop;
        QObject::connect(copier, &PdmfmFileCopier::finished, &loop, &QEventLoop::quit);
        // The worker's queued signals are still delivered; only user input is held back, so the
        // user cannot act on other windows half-way through.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    Answer askOverwrite(const QString &, const QString &) override
    {
        CALL_STACK_SCOPE("PdmfmHeadlessCopyView::askOverwrite");
        // With nobody to ask, an existing file is left alone.
        return No;
    }
    void warning(const QString &, const QString &) override {}
};

}

void PdmfmFileCopier::setViewFactory(const ViewFactory &factory)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setViewFactory");
    pdmfmCopierViewFactory() = factory;
}

PdmfmFileCopier::PdmfmFileCopier(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::PdmfmFileCopier");
    m_title = tr("Copiando arquivos");
    m_windowTitle = tr("Copiando arquivos...");
}

PdmfmFileCopier::~PdmfmFileCopier()
{
    CALL_STACK_SCOPE("PdmfmFileCopier::~PdmfmFileCopier");
    // The worker ends before the jobs it reads go away.
    delete m_worker;
    m_worker = nullptr;
}

void PdmfmFileCopier::setConflictPolicy(int policy)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setConflictPolicy");
    m_policy = policy;
}

int PdmfmFileCopier::conflictPolicy() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::conflictPolicy");
    return m_policy;
}

void PdmfmFileCopier::setFileManager(PdmfmFileManager *manager)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setFileManager");
    m_fileManager = manager;
}

void PdmfmFileCopier::setProjectDir(const QString &folder)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setProjectDir");
    m_projectDir = folder;
}

// Controls two things: resolveConflict() refuses files that are already registered, and the copied
// files are registered once the last job has ended.
void PdmfmFileCopier::setRegisterFiles(bool on)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setRegisterFiles");
    m_register = on;
}

// Despite the name this acts on each abort(), so a stop on error also undoes the work when it is
// on.
void PdmfmFileCopier::setCleanupOnCancel(bool on)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setCleanupOnCancel");
    m_cleanup = on;
}

// When on, the first job that fails to copy or to register ends the whole run.
void PdmfmFileCopier::setStopOnError(bool on)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setStopOnError");
    m_stopOnError = on;
}

void PdmfmFileCopier::setTitleText(const QString &text)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setTitleText");
    m_title = text;
}

QString PdmfmFileCopier::titleText() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::titleText");
    return m_title;
}

void PdmfmFileCopier::setWindowTitle(const QString &text)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setWindowTitle");
    m_windowTitle = text;
}

QString PdmfmFileCopier::windowTitle() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::windowTitle");
    return m_windowTitle;
}

void PdmfmFileCopier::setDelay(int ms)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::setDelay");
    m_delay = ms;
}

int PdmfmFileCopier::delay() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::delay");
    return m_delay;
}

int PdmfmFileCopier::addJob(const QString &source, const QString &destination, const QString &kind)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::addJob");
    return addJob(QStringList(source), QStringList(destination), kind);
}

int PdmfmFileCopier::addJob(const QStringList &sources, const QStringList &destinations, const QString &kind)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::addJob");
    PdmfmCopyJob job;
    job.sources = sources;
    // Three sources with one destination get two empty destinations added, and surplus ones are
    // cut, so an index valid in one list is valid in the other.
    job.destinations = destinations;
    // One destination per source, whatever the caller gave.
    while (job.destinations.size() < job.sources.size())
        job.destinations.append(QString());
    while (job.destinations.size() > job.sources.size())
        job.destinations.removeLast();
    job.kind = kind;
    // The id is the job's position in m_jobs, so it can be passed to job().
    job.id = m_jobs.size();
    m_jobs.append(job);
    return job.id;
}

// Works out a destination for each source, then adds them as one job. If a single one has no
// destination, the result is -1 and no job is added.
int PdmfmFileCopier::addJobForKind(const QStringList &sources, int location, const QString &kind, QString &message)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::addJobForKind");
    QStringList destinations;
    for (const QString &source : sources) {
        // A linked file stays where it is: source and destination are the same, which
        // resolveConflict() takes as no conflict.
        if (location == PdmfmAppFolders::LinkedLocation) {
            destinations.append(source);
            continue;
        }
        const QString destination =
            m_fileManager ? m_fileManager->destinationPath(source, kind, location, m_projectDir, message) : QString();
        if (destination.isEmpty())
            return -1;
        destinations.append(destination);
    }
    return addJob(sources, destinations, kind);
}

int PdmfmFileCopier::jobCount() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::jobCount");
    return m_jobs.size();
}

// The index must be from 0 to jobCount() - 1; it is not checked here.
const PdmfmCopyJob &PdmfmFileCopier::job(int index) const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::job");
    return m_jobs.at(index);
}

bool PdmfmFileCopier::isFinished() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::isFinished");
    return m_finished;
}

int PdmfmFileCopier::currentJobIndex() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::currentJobIndex");
    return m_current;
}

int PdmfmFileCopier::completed() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::completed");
    return m_completed;
}

QStringList PdmfmFileCopier::warnings() const
{
    CALL_STACK_SCOPE("PdmfmFileCopier::warnings");
    return m_warnings;
}

// Maps bytes done to a bar of the given range, rounding down: 50 of 200 on a range of 100 gives
// 25, and 1 of 3 gives 33.
int PdmfmFileCopier::scaled(qint64 done, qint64 total, int range)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::scaled");
    // With no known total there is no ratio: the bar is empty until something is done, then full.
    if (total <= 0 || range <= 0)
        return done > 0 ? range : 0;
    if (done <= 0)
        return 0;
    if (done >= total)
        return range;
    // In floating point: done * range overflows no integer, and a double is exact far
    // beyond any file size.
    return int(double(done) * double(range) / double(total));
}

// Looks beside the destination for a file of the same series. For "pump_02.dat" the text up to the
// last underscore gives the pattern "pump_*", and the first match by name that contains "dat", say
// "pump_01.dat", is returned with its folder.
QString PdmfmFileCopier::relatedFile(const QString &destination)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::relatedFile");
    const QFileInfo info(destination);
    const QString suffix = info.completeSuffix();
    QString name = info.fileName();
    if (!suffix.isEmpty())
        name.remove(suffix);
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    const QString pattern = (underscore >= 0 ? name.left(underscore + 1) : name.right(1)) + QLatin1Char('*');
    const QStringList entries =
        info.dir().entryList(QStringList(pattern), QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.contains(suffix, Qt::CaseSensitive))
            return info.dir().filePath(entry);
    }
    return QString();
}

void PdmfmFileCopier::warn(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::warn");
    // Stored before it is shown, so warnings() has the text even when the view ignores it.
    m_warnings.append(text);
    if (m_view)
        m_view->warning(title, text);
}

// Returns the number of jobs that succeeded, and blocks until the run is over. cancelled is set
// only for a cancel or a view closed early, not for a stop on error.
int PdmfmFileCopier::execCopy(bool &cancelled)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::execCopy");
    cancelled = false;
    // m_worker is kept until the destructor, so a copier runs once; a second call returns 0.
    if (m_jobs.isEmpty() || m_worker)
        return 0;
    const ViewFactory &factory = pdmfmCopierViewFactory();
    // With no factory, or one that returns null, the headless view takes over.
    PdmfmCopyView *view = factory ? factory() : nullptr;
    m_view.reset(view ? view : new PdmfmHeadlessCopyView);
    m_finished = false;
    m_worker = new FileCopyThread(m_rollBack, this);
    // Queued connections make the handlers run in the copier's thread, and only while the view
    // runs an event loop. That is why the first job may be started before run() without missing a
    // signal.
    connect(m_worker, &FileCopyThread::beginJob, this, &PdmfmFileCopier::copyJobBegin, Qt::QueuedConnection);
    connect(m_worker, &FileCopyThread::endJob, this, &PdmfmFileCopier::copyJobEnd, Qt::QueuedConnection);
    connect(m_worker, &FileCopyThread::beginFileCopy, this, &PdmfmFileCopier::copyFileBegin, Qt::QueuedConnection);
    connect(m_worker, &FileCopyThread::progress, this, &PdmfmFileCopier::copyProgress, Qt::QueuedConnection);
    emit jobsDone(0, m_jobs.size());
    startNextJob();
    m_view->run(this);
    // A view that returned early (closed) ends the operation as a cancel would.
    if (!m_finished)
        cancelRequested();
    cancelled = m_cancelled;
    return m_completed;
}

bool PdmfmFileCopier::startNextJob()
{
    CALL_STACK_SCOPE("PdmfmFileCopier::startNextJob");
    ++m_current;
    if (m_current >= m_jobs.size()) {
        // Steps back to the last job, so that currentJobIndex() and abort() still have a valid
        // index after the end.
        m_current = m_jobs.size() - 1;
        return false;
    }
    // The worker gets a pointer into m_jobs, so the list must not grow or shrink while it works.
    m_worker->setJob(&m_jobs[m_current]);
    return true;
}

void PdmfmFileCopier::copyJobBegin()
{
    CALL_STACK_SCOPE("PdmfmFileCopier::copyJobBegin");
    // Signals queued before an abort can still arrive after it; the handlers ignore them once
    // m_finished is set.
    if (m_finished)
        return;
    emit jobAboutToBegin(this, m_current);
    emit progressChanged(0, 0);
}

void PdmfmFileCopier::copyProgress(int jobFileIndex, qint64 bytesCopied, qint64 totalBytes)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::copyProgress");
    Q_UNUSED(jobFileIndex);
    if (!m_finished)
        emit progressChanged(bytesCopied, totalBytes);
}

void PdmfmFileCopier::copyFileBegin(int jobFileIndex)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::copyFileBegin");
    if (m_finished || m_current < 0 || !m_worker)
        return;
    m_worker->synchronize();
    emit fileBegun(m_jobs.at(m_current).sources.value(jobFileIndex));
    resolveConflict(jobFileIndex);
    // Needed even when the conflict cancelled the job, since the worker is waiting here and could
    // not go on to end it.
    m_worker->resume();
}

// Settles one file before it is copied: leaves the destination as it is, gives it a new name, or
// gives up the job with cancel(false). Ending the whole run takes cancel(true), as in abort().
void PdmfmFileCopier::resolveConflict(int index)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::resolveConflict");
    // The worker waits for the answer: the job may be changed here.
    PdmfmCopyJob &job = m_jobs[m_current];
    const QString source = job.sources.at(index);
    const QString destination = job.destinations.at(index);
    // A file that already is its own destination has nothing to conflict with.
    if (FileCopyThread::sameFile(source, destination))
        return;
    // From here on, candidate is the file in the way: the destination itself if it exists,
    // otherwise a related file. With neither, the copy goes ahead.
    QString candidate = destination;
    bool exists = QFileInfo::exists(destination);
    if (!exists) {
        candidate = relatedFile(destination);
        if (candidate.isEmpty())
            return;
    }
    // Comes before the policy, so even OverwriteConflict does not replace a file the project has
    // registered.
    if (m_register && m_fileManager) {
        int location = 0;
        const QString stored = m_fileManager->splitPath(candidate, location);
        if (m_fileManager->isRegistered(location, stored)) {
            warn(tr("Erro..."), tr("Não é possível importar o arquivo '%1', pois o mesmo já se encontra registrado "
                                   "no projeto.")
                                    .arg(QDir::toNativeSeparators(candidate)));
            m_worker->cancel(false);
            return;
        }
    }
    switch (m_policy) {
    case OverwriteConflict:
        // Only the computed destination is ever written: a related file is not this copy's.
        break;
    case AskOnConflict: {
        // A related file alone does not stand in the way of a free destination.
        if (!exists)
            break;
        const PdmfmCopyView::Answer answer = m_view->askOverwrite(
            tr("Erro..."),
            tr("Já existe um arquivo de nome '%1'.\nDeseja sobrescrevê-lo?").arg(QDir::toNativeSeparators(destination)));
        // YesToAll changes the policy itself, so later files and jobs are no longer asked about. A
        // plain Yes lets only this file through.
        if (answer == PdmfmCopyView::No)
            m_worker->cancel(false);
        else if (answer == PdmfmCopyView::YesToAll)
            m_policy = OverwriteConflict;
        break;
    }
    // A related file is enough to fail: "pump_02.dat" may be free, but an existing "pump_01.dat"
    // stops the job.
    case FailOnConflict:
        job.error = tr("Erro copiando arquivo '%1'.\nArquivo '%2' já existe!")
                        .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(candidate));
        m_worker->cancel(false);
        break;
    case RenameOnConflict: {
        const QFileInfo info(candidate);
        const QString base = info.fileName().section(QLatin1Char('.'), 0, 0);
        const QString suffix = info.completeSuffix();
        // The new name is built from the candidate: "pump_01.dat" gives "pump_01_01.dat", then
        // "pump_01_02.dat", up to "_49".
        for (int n = 1; n <= 49; ++n) {
            const QString name = info.dir().filePath(base + QLatin1Char('_') + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))
                                                     + QLatin1Char('.') + suffix);
            if (!QFileInfo::exists(name)) {
                // Written into the job itself, so registration and clean-up later use the new name
                // too.
                job.destinations[index] = name;
                return;
            }
        }
        job.error = tr("Erro copiando arquivo '%1'.\nNão foi possível encontrar um nome único para o arquivo '%2'.")
                        .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(candidate));
        m_worker->cancel(false);
        break;
    }
    default:
        break;
    }
}

void PdmfmFileCopier::copyJobEnd()
{
    CALL_STACK_SCOPE("PdmfmFileCopier::copyJobEnd");
    if (m_finished)
        return;
    // The worker's results in the job are read only after this.
    m_worker->synchronize();
    emit jobCompleted(this, m_current);
    const PdmfmCopyJob &job = m_jobs.at(m_current);
    if (job.succeeded) {
        ++m_completed;
    } else {
        warn(tr("Erro copiando arquivos"), job.error);
        if (m_stopOnError) {
            abort();
            return;
        }
    }
    // Counts the jobs dealt with, failed ones included, whereas m_completed counts successes only.
    emit jobsDone(m_current + 1, m_jobs.size());
    if (startNextJob())
        return;
    // Registration waits for the last job, so a run cancelled while copying has registered nothing
    // yet.
    if (m_register)
        registerJobs();
    // registerJobs() may have aborted on an error, and finished() has then been sent already.
    if (m_finished)
        return;
    m_worker->cancel(true);
    m_worker->wait();
    m_worker->synchronize();
    // True means the run reached its end, not that each job succeeded; execCopy() returns the
    // count of those that did.
    finish(true);
}

// Registers the destinations job by job. A job's first failure ends that job: if the second of
// three files is refused, the third is not tried.
void PdmfmFileCopier::registerJobs()
{
    CALL_STACK_SCOPE("PdmfmFileCopier::registerJobs");
    if (!m_fileManager)
        return;
    for (PdmfmCopyJob &job : m_jobs) {
        // After a copy, only jobs that ran and succeeded are registered. registerOnly() has no
        // worker, so there each job is taken.
        if (m_worker && !(job.started && job.succeeded))
            continue;
        for (const QString &destination : std::as_const(job.destinations)) {
            QString message;
            const QString tag = m_fileManager->registerFile(destination, job.kind, &message, true);
            if (!tag.isEmpty()) {
                job.tags.append(tag);
                continue;
            }
            // Rolling back unregisters the job's earlier files and deletes those it wrote. Without
            // a worker nothing was copied, so the files were there before and must stay.
            if (m_rollBack) {
                for (const QString &done : std::as_const(job.tags))
                    m_fileManager->removeFile(done, true);
                if (m_worker) {
                    for (int k = 0; k < job.destinations.size(); ++k)
                        if (job.written.value(k))
                            QFile::remove(job.destinations.at(k));
                }
            }
            job.tags.clear();
            job.error = tr("Erro cadastrando arquivo '%1'.\n%2").arg(QDir::toNativeSeparators(destination), message);
            job.succeeded = false;
            // The job had been counted as a success beforehand, by copyJobEnd() or registerOnly().
            --m_completed;
            break;
        }
        if (!job.succeeded && m_stopOnError) {
            abort();
            return;
        }
    }
}

// Registers files already in place, without copying. All jobs start as successes and failures are
// taken off: three jobs with one refused give 2.
int PdmfmFileCopier::registerOnly()
{
    CALL_STACK_SCOPE("PdmfmFileCopier::registerOnly");
    if (m_jobs.isEmpty())
        return 0;
    // Points at the last job so that a clean-up in abort() covers the whole list.
    m_current = m_jobs.size() - 1;
    m_completed = m_jobs.size();
    for (PdmfmCopyJob &job : m_jobs)
        job.succeeded = true;
    registerJobs();
    return m_completed;
}

// Also called by execCopy() when the view returns before the end. After the end it does nothing.
void PdmfmFileCopier::cancelRequested()
{
    CALL_STACK_SCOPE("PdmfmFileCopier::cancelRequested");
    if (m_finished)
        return;
    m_cancelled = true;
    abort();
}

void PdmfmFileCopier::abort()
{
    CALL_STACK_SCOPE("PdmfmFileCopier::abort");
    if (m_worker) {
        // The thread must have ended before the clean-up, or it could still be writing a file that
        // is being removed.
        m_worker->cancel(true);
        m_worker->wait();
        m_worker->synchronize();
    }
    if (m_cleanup) {
        const int last = qMin(m_current, int(m_jobs.size()) - 1);
        for (int j = 0; j <= last; ++j) {
            PdmfmCopyJob &job = m_jobs[j];
            // After a copy the limit is the last file copied; with registerOnly() it is the last
            // tag, so three tags give 2 and the loop covers 0 to 2.
            const int upTo = m_worker ? job.lastCopied : int(job.tags.size()) - 1;
            for (int k = 0; k <= upTo; ++k) {
                if (m_fileManager && k < job.tags.size())
                    m_fileManager->removeFile(job.tags.at(k), true);
                // Only files marked as written by the job are deleted; without a worker none are,
                // and only the registration is undone.
                if (m_worker && job.written.value(k))
                    QFile::remove(job.destinations.at(k));
            }
            job.tags.clear();
        }
        // The finished jobs have been undone as well, so none counts any more.
        m_completed = 0;
    }
    finish(false);
}

void PdmfmFileCopier::finish(bool accepted)
{
    CALL_STACK_SCOPE("PdmfmFileCopier::finish");
    if (m_finished)
        return;
    // Set before the signal, so a slot that calls isFinished() or cancelRequested() sees the run
    // as over, and finished() is not sent twice.
    m_finished = true;
    emit finished(accepted);
}
