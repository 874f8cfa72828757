// The project's files as a hostile world leaves them: a second window on the same project, a
// damaged or truncated database, paths that name no regular file, a database removed or
// replaced while the project is open, a save as cut off midway, a folder that cannot be written.
#include <QTest>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "applicationBody.h"
#include "docManager.h"
#include "hangGuard.h"
#include "modalAnswerer.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmdbPageDamage.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectLockFile.h"
#include "projectManager.h"
#include "projectStoreFixture.h"
#include "projectWarning.h"
#include "settingsSandbox.h"
#include "sqliteProjectDAO.h"

namespace {

QByteArray tstSfHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QMap<QString, QString> tstSfParameters(const QString &base)
{
    return {{QStringLiteral("dbType"), QStringLiteral("SQLite")},
            {QStringLiteral("dbDir"), QStringLiteral("./") + base},
            {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(base)}};
}

// A well logged upward in depth from 2500 m, four curves with -999.25 nulls and a lithology
// code curve, so that the last pages of the file hold curve rows.
void tstSfAddWell(Project *project, const QString &name)
{
    PdmDataManager *dm = project->dataManager();
    PdmSharedWell well = dm->createShared(new PdmWell(name));
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("corrida1")));
    const int samples = 3000;
    QVector<double> depths;
    for (int i = 0; i < samples; ++i)
        depths << 2500.0 + 0.2 * i;
    auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
    index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(depths, false, 0.0))));
    group->setIndex(index, group);
    const QStringList names = {QStringLiteral("GR"), QStringLiteral("RHOB"), QStringLiteral("NPHI"),
                               QStringLiteral("LITO")};
    for (int c = 0; c < names.size(); ++c) {
        QVector<double> values;
        for (int i = 0; i < samples; ++i)
            values << (i % 37 == 0 ? -999.25 : c == 3 ? double(1 + i / 300 % 4) : 10.0 * c + 0.01 * i);
        auto curve = dm->createShared(new PdmNumericCurve(names.at(c)));
        curve->setNaValue(true, -999.25);
        curve->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(values, true, -999.25))));
        group->addCurve(curve, group);
    }
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    project->pdmProject()->addWell(PdmWellHandle(well));
}

// A process id that no process has: a child that ended and was reaped.
qint64 tstSfDeadPid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// What a program that held the lock and was killed leaves behind: its lock file, naming a
// process that is gone.
bool tstSfWriteLock(const QString &lockFile, qint64 pid, const QString &host)
{
    QFile file(lockFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                            + host.toUtf8() + '\n';
    return file.write(text) == text.size();
}

// Opens the FIFO for writing now and then until stopped, so that a reader blocked on it gets
// an end of file: a test whose open blocked then ends and says so.
class TstSfFifoRelease
{
public:
    explicit TstSfFifoRelease(const QString &fifo) : m_path(QFile::encodeName(fifo))
    {
        m_thread = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_for(lock, std::chrono::milliseconds(kTstHangGuardMs), [this] { return m_stop; }))
                return;
            while (!m_stop) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_released = true;
                    ::close(fd);
                }
                m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; });
            }
        });
    }
    ~TstSfFifoRelease()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool released() const { return m_released; }

private:
    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

// Makes a folder or file unwritable, for root too (an immutable file refuses even root);
// false when this machine cannot.
bool tstSfSetWritable(const QString &path, bool writable)
{
    if (geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"), {writable ? QStringLiteral("-i") : QStringLiteral("+i"), path}) == 0;
    const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return QFile::setPermissions(path, writable ? all : all & ~QFileDevice::WriteOwner);
}

// Every file under a folder, relative to it, sorted.
QStringList tstSfFilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Copies a folder tree (the disk as a killed program left it) to another place.
bool tstSfCopyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(path, target))
            return false;
    }
    return true;
}

// The storage of a save as stopped as a kill would stop it: the disk is photographed at that
// point (before or after the new database is written) and the save as then fails and cleans up;
// the test puts the photograph back, as a killed program would have left it.
class TstSfStoppedSaveAsDAO : public SQLiteProjectDAO
{
public:
    TstSfStoppedSaveAsDAO(Project *project, bool afterDatabase, QString snapshot)
        : SQLiteProjectDAO(project), m_after(afterDatabase), m_snapshot(std::move(snapshot))
    {
    }
    bool createAndSave(ProjectDAO *current, QString *error) override
    {
        if (!m_after) {
            tstSfCopyTree(dataDir(), m_snapshot);
            *error = QStringLiteral("stopped");
            return false;
        }
        if (!SQLiteProjectDAO::createAndSave(current, error))
            return false;
        tstSfCopyTree(dataDir(), m_snapshot);
        QString ignored;
        undoCreateAndSave(current, &ignored);
        *error = QStringLiteral("stopped");
        return false;
    }

private:
    bool m_after;
    QString m_snapshot;
};

// The main window's document manager, its save under a new name called as its menu does.
class TstSfDocManager : public DocManager
{
public:
    explicit TstSfDocManager(ProjectManager *manager) : DocManager(manager, nullptr, {}, nullptr) {}
    bool saveAs(const QString &file, QString &message) { return doSave(file, true, message); }
};

}

class TstProjectStoreFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondOpenIsRefused_data();
    void secondOpenIsRefused();
    void lockFollowsTheProject();
    void lockJudgesTheFile_data();
    void lockJudgesTheFile();
    void lockOfNewFilesNamesThem();
    void lockTextsSayWhatTheLockSays_data();
    void lockTextsSayWhatTheLockSays();
    void lockBeingWrittenIsWaitedFor_data();
    void lockBeingWrittenIsWaitedFor();
    void newProjectNeverSaved_data();
    void newProjectNeverSaved();
    void damagedDatabaseIsRefused_data();
    void damagedDatabaseIsRefused();
    void writerKilledMidTransactionOpensAsBefore();
    void pathsMustNameRegularFiles_data();
    void pathsMustNameRegularFiles();
    void saveTellsTheDatabaseIsGone_data();
    void saveTellsTheDatabaseIsGone();
    void stoppedSaveAsCanBeRetried_data();
    void stoppedSaveAsCanBeRetried();
    void readOnlyStorageToldAtOpen_data();
    void readOnlyStorageToldAtOpen();
    void fullDiskOpensToBeRead();

private:
    std::unique_ptr<ProjectManager> makeManager();
    // A saved, closed project with one logged well at dir/name.zrn.
    QString makeProject(const QString &name);
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    TestSettingsSandbox m_sandbox;
    PdmfmAppFolders m_folders;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_warnings;
    QStringList m_unwritable;
    QStringList m_mounts;
};

void TstProjectStoreFaults::initTestCase()
{
    installWarningSinks();
    QVERIFY(m_sandbox.holdsStore());
}

void TstProjectStoreFaults::init()
{
    QSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_warnings.clear();
    projectSetWarningSink([this](const QString &title, const QString &text) { m_warnings << title + '|' + text; });
}

void TstProjectStoreFaults::cleanup()
{
    for (const QString &p : std::as_const(m_unwritable))
        tstSfSetWritable(p, true);
    m_unwritable.clear();
    for (const QString &p : std::as_const(m_mounts))
        QProcess::execute(QStringLiteral("umount"), {p});
    m_mounts.clear();
    installWarningSinks();
}

std::unique_ptr<ProjectManager> TstProjectStoreFaults::makeManager()
{
    auto manager = std::make_unique<ProjectManager>(&m_folders);
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    return manager;
}

QString TstProjectStoreFaults::makeProject(const QString &name)
{
    const QString file = path(name + QStringLiteral(".zrn"));
    const auto at = [this, name](const QString &place) {
        auto manager = makeManager();
        QString message;
        if (!manager->newProject(place, tstSfParameters(name), message)) {
            qWarning("%s", qPrintable(message));
            return QString();
        }
        tstSfAddWell(manager->project(), QStringLiteral("7-ABC-1-RJS"));
        if (!manager->saveProject(message)) {
            qWarning("%s", qPrintable(message));
            return QString();
        }
        manager->closeProject(true);
        return place;
    };
    return projectStoreMadeOnce(QStringLiteral("TstProjectStoreFaults::makeProject ") + name, file, at);
}

// A project open in one window is not opened for writing in another: the second is refused
// and told who holds it. A lock left by a program that died is taken over; one held on another
// machine cannot be judged from here and is respected.
void TstProjectStoreFaults::secondOpenIsRefused_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("opens");
    QTest::newRow("open in another window") << "window" << false;
    QTest::newRow("lock of a program that was killed") << "dead" << true;
    QTest::newRow("lock held on another machine") << "machine" << false;
}

void TstProjectStoreFaults::secondOpenIsRefused()
{
    QFETCH(QString, holder);
    QFETCH(bool, opens);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    auto first = makeManager();
    QString message;
    if (holder == QLatin1String("window"))
        QVERIFY2(first->openProject(file, message), qPrintable(message));
    else if (holder == QLatin1String("dead"))
        QVERIFY(tstSfWriteLock(db + QStringLiteral(".lock"), tstSfDeadPid(), QSysInfo::machineHostName()));
    else
        QVERIFY(tstSfWriteLock(db + QStringLiteral(".lock"), 4242, QStringLiteral("estacao-07.campo")));
    const QByteArray before = tstSfHash(db);

    auto second = makeManager();
    QString got;
    const bool opened = second->openProject(file, got);
    QCOMPARE(opened, opens);
    if (opens) {
        QVERIFY(second->project());
        second->closeProject(true);
        return;
    }
    QVERIFY(!second->project());
    QVERIFY2(got.contains(QDir::toNativeSeparators(db)), qPrintable(got));
    const QString machine = holder == QLatin1String("window") ? QSysInfo::machineHostName() : QStringLiteral("estacao-07.campo");
    QVERIFY2(got.contains(machine), qPrintable(got));
    // Only a lock of another machine is for the user to judge: the message says which file.
    QCOMPARE(got.contains(QDir::toNativeSeparators(db + QStringLiteral(".lock"))), holder == QLatin1String("machine"));
    QCOMPARE(tstSfHash(db), before);
    if (first->project()) {
        // The first window works on: its save is its own.
        tstSfAddWell(first->project(), QStringLiteral("9-NEW-2-RJS"));
        QVERIFY2(first->saveProject(message), qPrintable(message));
        first->closeProject(true);
        QVERIFY2(second->openProject(file, got), qPrintable(got));
        QCOMPARE(second->project()->pdmProject()->wells().size(), 2);
        second->closeProject(true);
    }
}

// The lock goes with the open project: a save as takes the new files' lock and frees the old
// one; a save as onto a project that another window has open is refused before anything is
// written; a close frees the lock.
void TstProjectStoreFaults::lockFollowsTheProject()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    const QString other = makeProject(QStringLiteral("Outro"));
    QVERIFY(!file.isEmpty() && !other.isEmpty());
    auto first = makeManager();
    auto second = makeManager();
    QString message;
    QVERIFY2(first->openProject(file, message), qPrintable(message));
    QVERIFY2(first->saveProjectAs(path(QStringLiteral("Copia.zrn")), tstSfParameters(QStringLiteral("Copia")), message),
             qPrintable(message));
    QVERIFY2(second->openProject(file, message), qPrintable(message));
    QVERIFY(!second->saveProjectAs(path(QStringLiteral("Copia.zrn")), tstSfParameters(QStringLiteral("Copia")), message));
    QVERIFY2(message.contains(QSysInfo::machineHostName()), qPrintable(message));
    // Told as a save that was not made, not as an open.
    QVERIFY2(message.contains(QStringLiteral("não foi gravado nela")) && !message.contains(QStringLiteral("não será aberta")),
             qPrintable(message));
    second->closeProject(true);
    QVERIFY(!second->openProject(path(QStringLiteral("Copia.zrn")), message));

    // Onto the files of a project open elsewhere: refused, its files untouched.
    QVERIFY2(second->openProject(other, message), qPrintable(message));
    const QByteArray otherDb = tstSfHash(path(QStringLiteral("Outro/Outro.zdb")));
    const QStringList otherFiles = tstSfFilesUnder(path(QStringLiteral("Outro")));
    QMap<QString, QString> onto = tstSfParameters(QStringLiteral("Outro"));
    QVERIFY(!first->saveProjectAs(path(QStringLiteral("Outro2.zrn")), onto, message));
    QVERIFY2(message.contains(QSysInfo::machineHostName()), qPrintable(message));
    QCOMPARE(tstSfHash(path(QStringLiteral("Outro/Outro.zdb"))), otherDb);
    QCOMPARE(tstSfFilesUnder(path(QStringLiteral("Outro"))), otherFiles);
    QVERIFY(!QFile::exists(path(QStringLiteral("Outro2.zrn"))));
    // A new project over that database is refused too, before the question that would delete it.
    {
        auto third = makeManager();
        ModalAnswerer boxes;
        boxes.push(QMessageBox::Yes);
        QVERIFY(!third->newProject(path(QStringLiteral("Outro3.zrn")), onto, message));
        QVERIFY2(message.contains(QSysInfo::machineHostName()), qPrintable(message));
        QCOMPARE(boxes.titles, QStringList());
        QCOMPARE(tstSfHash(path(QStringLiteral("Outro/Outro.zdb"))), otherDb);
    }

    first->closeProject(true);
    second->closeProject(true);
    QVERIFY2(second->openProject(path(QStringLiteral("Copia.zrn")), message), qPrintable(message));
    second->closeProject(true);
    // Nothing of the locks is left once every project is closed.
    QCOMPARE(tstSfFilesUnder(path(QStringLiteral("Copia"))).filter(QStringLiteral(".lock")), QStringList());
    QCOMPARE(tstSfFilesUnder(path(QStringLiteral("Bacia"))).filter(QStringLiteral(".lock")), QStringList());
}

// A lock is judged by what it says of the file it guards. One that cannot be read (empty, as a
// power cut leaves it) is taken over and said when no window of this machine holds the file's own
// lock; one that is no file is named to be removed; where nothing can be written, the project
// opens to be read; the lock
// of a copied folder is not the copy's; the database renamed or reached through a symbolic link
// is the same locked file.
void TstProjectStoreFaults::lockJudgesTheFile_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("empty lock") << "empty" << false << "taken over";
    QTest::newRow("lock of garbage") << "garbage" << false << "taken over";
    QTest::newRow("folder in place of the lock") << "folder" << false << "remove";
    QTest::newRow("lock of garbage, read-only folder") << "garbage" << true << "read-only";
    QTest::newRow("lock of a killed program, read-only folder") << "dead" << true << "read-only";
    QTest::newRow("copy of the folder of an open project") << "copy" << false << "opens";
    QTest::newRow("database renamed while open") << "renamed" << false << "held";
    QTest::newRow("database through a symbolic link") << "link" << false << "held";
}

void TstProjectStoreFaults::lockJudgesTheFile()
{
    QFETCH(QString, lock);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, outcome);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString lockFile = path(QStringLiteral("Bacia/Bacia.zdb.lock"));
    QFile project(file);
    QVERIFY(project.open(QIODevice::ReadOnly));
    const QString projectText = QString::fromUtf8(project.readAll());
    project.close();
    // A project file of the same project naming another database file.
    const auto projectNaming = [&](const QString &name, const QString &folder, const QString &database) {
        QString text = projectText;
        text.replace(QStringLiteral("./Bacia/Bacia.zdb"), QStringLiteral("./%1/%2").arg(folder, database));
        text.replace(QStringLiteral("\"./Bacia\""), QStringLiteral("\"./%1\"").arg(folder));
        QFile out(path(name));
        return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) > 0;
    };
    auto first = makeManager();
    QString message;
    QString opened = file;
    if (lock == QLatin1String("empty") || lock == QLatin1String("garbage")) {
        QFile out(lockFile);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (lock == QLatin1String("garbage"))
            out.write("\x01\x7f lixo\n\n");
    } else if (lock == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lockFile));
    } else if (lock == QLatin1String("dead")) {
        QVERIFY(tstSfWriteLock(lockFile, tstSfDeadPid(), QSysInfo::machineHostName()));
    } else {
        QVERIFY2(first->openProject(file, message), qPrintable(message));
        if (lock == QLatin1String("copy")) {
            // A backup of the folder taken while the project was open carries its live lock.
            QVERIFY(tstSfCopyTree(path(QStringLiteral("Bacia")), path(QStringLiteral("Copia/Bacia"))));
            QVERIFY(QFile::copy(file, path(QStringLiteral("Copia/Bacia.zrn"))));
            QVERIFY(QFile::exists(path(QStringLiteral("Copia/Bacia/Bacia.zdb.lock"))));
            opened = path(QStringLiteral("Copia/Bacia.zrn"));
        } else if (lock == QLatin1String("renamed")) {
            QVERIFY(QFile::rename(path(QStringLiteral("Bacia/Bacia.zdb")), path(QStringLiteral("Bacia/Renomeada.zdb"))));
            QVERIFY(projectNaming(QStringLiteral("Renomeada.zrn"), QStringLiteral("Bacia"), QStringLiteral("Renomeada.zdb")));
            opened = path(QStringLiteral("Renomeada.zrn"));
        } else {
            QVERIFY(QDir().mkdir(path(QStringLiteral("Atalho"))));
            QVERIFY(QFile::link(path(QStringLiteral("Bacia/Bacia.zdb")), path(QStringLiteral("Atalho/Atalho.zdb"))));
            QVERIFY(projectNaming(QStringLiteral("Atalho.zrn"), QStringLiteral("Atalho"), QStringLiteral("Atalho.zdb")));
            opened = path(QStringLiteral("Atalho.zrn"));
        }
    }
    if (readOnlyFolder) {
        if (!tstSfSetWritable(path(QStringLiteral("Bacia")), false))
            QSKIP("this machine cannot make a folder unwritable");
        m_unwritable << path(QStringLiteral("Bacia"));
    }

    auto second = makeManager();
    QString got;
    const bool opens = second->openProject(opened, got);
    if (outcome == QLatin1String("taken over")) {
        QVERIFY2(opens, qPrintable(got));
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(QDir::toNativeSeparators(lockFile)), qPrintable(m_warnings.first()));
        // The lock is this window's now.
        auto third = makeManager();
        QVERIFY(!third->openProject(opened, got));
        QVERIFY2(got.contains(QSysInfo::machineHostName()), qPrintable(got));
    } else if (outcome == QLatin1String("remove")) {
        QVERIFY(!opens);
        QVERIFY2(got.contains(QDir::toNativeSeparators(lockFile)) && got.contains(QStringLiteral("remova")), qPrintable(got));
    } else if (outcome == QLatin1String("read-only")) {
        QVERIFY2(opens, qPrintable(got));
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(QStringLiteral("somente leitura")), qPrintable(m_warnings.first()));
    } else if (outcome == QLatin1String("opens")) {
        QVERIFY2(opens, qPrintable(got));
    } else {
        QVERIFY(!opens);
        QVERIFY2(got.contains(QSysInfo::machineHostName()), qPrintable(got));
    }
    second->closeProject(true);
    first->closeProject(true);
}

// A lock taken before its database existed (a new project, a save as) names the file once it is
// written, so that the file renamed while open is still found locked.
void TstProjectStoreFaults::lockOfNewFilesNamesThem()
{
    auto first = makeManager();
    QString message;
    QVERIFY2(first->newProject(path(QStringLiteral("Nova.zrn")), tstSfParameters(QStringLiteral("Nova")), message),
             qPrintable(message));
    QVERIFY2(first->saveProjectAs(path(QStringLiteral("Copia.zrn")), tstSfParameters(QStringLiteral("Copia")), message),
             qPrintable(message));
    const QString db = path(QStringLiteral("Copia/Copia.zdb"));
    QFile lock(db + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QVERIFY2(lock.readAll().contains("file " + ProjectLockFile::identityOf(db) + '\n'), "the lock names no file");
    lock.close();
    QVERIFY(QFile::rename(db, path(QStringLiteral("Copia/Renomeada.zdb"))));
    QMap<QString, QString> renamed = tstSfParameters(QStringLiteral("Copia"));
    renamed.insert(QStringLiteral("dbFileName"), QStringLiteral("./Copia/Renomeada.zdb"));
    QVERIFY(first->createProjectFile(path(QStringLiteral("Renomeada.zrn")), renamed, message));
    auto second = makeManager();
    QVERIFY(!second->openProject(path(QStringLiteral("Renomeada.zrn")), message));
    QVERIFY2(message.contains(QSysInfo::machineHostName()), qPrintable(message));
    first->closeProject(true);
}

// The refusal says what the lock says and leaves out what it does not: a lock naming only its
// process, a lock written with CRLF line ends (by another system's program or editor).
void TstProjectStoreFaults::lockTextsSayWhatTheLockSays_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("only a process") << "pid";
    QTest::newRow("CRLF line ends") << "crlf";
}

void TstProjectStoreFaults::lockTextsSayWhatTheLockSays()
{
    QFETCH(QString, form);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    // A process that runs, holding nothing of its own.
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(holder.waitForStarted());
    const QByteArray pid = QByteArray::number(holder.processId());
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QByteArray text = pid + '\n';
    if (form == QLatin1String("crlf"))
        text = pid + "\r\nZorna\r\n" + host + "\r\n" + QSysInfo::machineUniqueId() + "\r\n" + QSysInfo::bootUniqueId()
               + "\r\nfile " + ProjectLockFile::identityOf(db) + "\r\n";
    QFile lock(db + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write(text) == text.size());
    lock.close();
    auto manager = makeManager();
    QString got;
    const bool opened = manager->openProject(file, got);
    holder.kill();
    holder.waitForFinished();
    QVERIFY2(!opened, "a lock of a running process was taken over");
    qInfo("%s", qPrintable(got));
    QVERIFY2(!got.contains(QLatin1Char('\r')), qPrintable(got));
    if (form == QLatin1String("pid")) {
        QVERIFY2(!got.contains(QStringLiteral("computador")) && got.contains(QStringLiteral("(processo %1)").arg(pid)),
                 qPrintable(got));
    } else {
        QVERIFY2(got.contains(QStringLiteral("no computador %1 (Zorna, processo %2)").arg(QString::fromUtf8(host), pid)),
                 qPrintable(got));
    }
}

// Two windows opening the same project by the same path at once: the one that loses meets the
// file's lock taken while the winner's lock file is still being written, and is told who holds
// the project, not that it was reached by another path; a holder's lock file that stays
// unreadable is named.
void TstProjectStoreFaults::lockBeingWrittenIsWaitedFor_data()
{
    QTest::addColumn<bool>("written");
    QTest::newRow("written meanwhile") << true;
    QTest::newRow("left unreadable") << false;
}

void TstProjectStoreFaults::lockBeingWrittenIsWaitedFor()
{
    QFETCH(bool, written);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    auto first = makeManager();
    QString message;
    QVERIFY2(first->openProject(file, message), qPrintable(message));
    const QString lockFile = path(QStringLiteral("Bacia/Bacia.zdb.lock"));
    QFile lock(lockFile);
    QVERIFY(lock.open(QIODevice::ReadWrite));
    const QByteArray contents = lock.readAll();
    QVERIFY(!contents.isEmpty());
    // The winner's lock file as it is between its creation and its write.
    QVERIFY(lock.resize(0));
    lock.close();
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QFile out(lockFile);
        if (written && out.open(QIODevice::WriteOnly | QIODevice::Append))
            out.write(contents);
    });
    auto second = makeManager();
    QString got;
    const bool opened = second->openProject(file, got);
    writer.join();
    QVERIFY(!opened);
    qInfo("%s", qPrintable(got));
    QVERIFY2(!got.contains(QStringLiteral("outro caminho")), qPrintable(got));
    if (written)
        QVERIFY2(got.contains(QSysInfo::machineHostName()), qPrintable(got));
    else
        QVERIFY2(got.contains(QDir::toNativeSeparators(lockFile)), qPrintable(got));
    first->closeProject(true);
}

// A new project killed or cut before its first save (its project file and a database of the
// schema alone) opens with the word that it was never saved and, when the user says so, starts
// again as a new project, which saves and opens; otherwise it is left as it is.
void TstProjectStoreFaults::newProjectNeverSaved_data()
{
    QTest::addColumn<bool>("again");
    QTest::newRow("started again") << true;
    QTest::newRow("left as it is") << false;
}

void TstProjectStoreFaults::newProjectNeverSaved()
{
    QFETCH(bool, again);
    const QString file = path(QStringLiteral("Nova.zrn"));
    QString message;
    {
        auto made = makeManager();
        QVERIFY2(made->newProject(file, tstSfParameters(QStringLiteral("Nova")), message), qPrintable(message));
        // Closed without its first save, as a kill leaves it.
        made->closeProject(true);
    }
    const QByteArray before = tstSfHash(path(QStringLiteral("Nova/Nova.zdb")));
    auto manager = makeManager();
    bool opened = false;
    QStringList asked;
    {
        ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
        boxes.push(again ? QMessageBox::Yes : QMessageBox::No);
        opened = manager->openProject(file, message);
        asked = boxes.texts.filter(QStringLiteral("nunca foi salvo"));
    }
    QVERIFY2(asked.size() == 1, qPrintable(message));
    qInfo("%s", qPrintable(asked.first()));
    if (!again) {
        QVERIFY(!opened);
        QVERIFY2(message.contains(QStringLiteral("nunca foi salvo")), qPrintable(message));
        QCOMPARE(tstSfHash(path(QStringLiteral("Nova/Nova.zdb"))), before);
        return;
    }
    QVERIFY2(opened, qPrintable(message));
    tstSfAddWell(manager->project(), QStringLiteral("7-ABC-1-RJS"));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    manager->closeProject(true);
    auto reader = makeManager();
    QVERIFY2(reader->openProject(file, message), qPrintable(message));
    QCOMPARE(reader->project()->pdmProject()->wells().size(), 1);
    reader->closeProject(true);
}

// A database that SQLite's reading would take with rows missing or as empty rows is refused at
// open, and left as it was.
void TstProjectStoreFaults::damagedDatabaseIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut short by 754 bytes") << "cut754";
    QTest::newRow("cut short by one page") << "cutPage";
    QTest::newRow("cut to half") << "half";
    QTest::newRow("header overwritten") << "header";
    // Pages SQLite reports as damaged when the open reads them, before the page check.
    QTest::newRow("zeroed page of the zones") << "zeros:Zone";
    QTest::newRow("garbage page of the semantics") << "garbage:Semantic";
}

void TstProjectStoreFaults::damagedDatabaseIsRefused()
{
    QFETCH(QString, damage);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    if (damage.contains(QLatin1Char(':'))) {
        QVERIFY(pdmdbPageOverwrite(db, damage.section(QLatin1Char(':'), 1), damage.startsWith(QStringLiteral("zeros"))));
    } else {
        QFile f(db);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        QVERIFY(size > 64 * 1024);
        if (damage == QLatin1String("cut754"))
            QVERIFY(f.resize(size - 754));
        else if (damage == QLatin1String("cutPage"))
            QVERIFY(f.resize(size - 4096));
        else if (damage == QLatin1String("half"))
            QVERIFY(f.resize(size / 2));
        else
            QVERIFY(f.write(QByteArray(100, '\x5a')) == 100);
    }
    const QByteArray before = tstSfHash(db);
    auto manager = makeManager();
    QString got;
    const bool opened = manager->openProject(file, got);
    QVERIFY2(!opened, "a damaged database was opened");
    QVERIFY(!manager->project());
    QVERIFY2(got.contains(QStringLiteral("danificad")), qPrintable(got));
    QVERIFY2(got.contains(QDir::toNativeSeparators(db)), qPrintable(got));
    // SQLite's report on a line of its own.
    QVERIFY2(got.contains(QRegularExpression(QStringLiteral("\\n[^\\n]*(malformed|not a database|Page |Tree |bytes)"))),
             qPrintable(got));
    QCOMPARE(tstSfHash(db), before);
}

// A program killed inside a write transaction leaves the file half written beside its journal:
// the open rolls it back and the project reads as it was; the check for damage does not take it
// for a cut file. Killed for real: the sqlite3 shell, stopped while its transaction is open.
void TstProjectStoreFaults::writerKilledMidTransactionOpensAsBefore()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    const QByteArray before = tstSfHash(db);
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {db});
    if (!shell.waitForStarted())
        QSKIP("no sqlite3 shell on this machine");
    // A cache of one page spills the transaction's pages into the file before any commit.
    shell.write("PRAGMA cache_size = 1;\nBEGIN;\nDELETE FROM Well;\nCREATE TABLE tstSfJunk(x);\n"
                "INSERT INTO tstSfJunk SELECT randomblob(3000) FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM c WHERE i < 300) SELECT i FROM c);\n.print ready\n");
    QElapsedTimer waited;
    waited.start();
    while (!shell.readAllStandardOutput().contains("ready") && waited.elapsed() < kTstHangGuardMs)
        shell.waitForReadyRead(100);
    shell.kill();
    QVERIFY(shell.waitForFinished());
    QVERIFY2(QFile::exists(db + QStringLiteral("-journal")), "the killed shell left no journal");
    QVERIFY2(tstSfHash(db) != before, "the killed shell wrote nothing into the file");

    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 1);
    manager->closeProject(true);
    QVERIFY(!QFile::exists(db + QStringLiteral("-journal")));
}

// The project file and the database must be regular files and the data folder a folder: a
// FIFO would block the open for ever, a folder or a device is no project.
void TstProjectStoreFaults::pathsMustNameRegularFiles_data()
{
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("kind");
    QTest::newRow("database is a FIFO") << "Bacia/Bacia.zdb" << "fifo";
    QTest::newRow("database is a folder") << "Bacia/Bacia.zdb" << "folder";
    QTest::newRow("database is a link to a FIFO") << "Bacia/Bacia.zdb" << "linkToFifo";
    QTest::newRow("project file is a FIFO") << "Bacia.zrn" << "fifo";
    QTest::newRow("data folder is a regular file") << "Bacia" << "file";
}

void TstProjectStoreFaults::pathsMustNameRegularFiles()
{
    QFETCH(QString, replaced);
    QFETCH(QString, kind);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString target = path(replaced);
    QVERIFY(QFileInfo(target).isDir() ? QDir(target).removeRecursively() : QFile::remove(target));
    QString fifo = target;
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == QLatin1String("linkToFifo")) {
        fifo = path(QStringLiteral("elsewhere.fifo"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, target));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    auto manager = makeManager();
    QString got;
    bool opened = false;
    bool released = false;
    {
        TstSfFifoRelease release(fifo);
        opened = manager->openProject(file, got);
        released = release.released();
    }
    QVERIFY2(!released, "the open blocked on a FIFO");
    QVERIFY(!opened);
    QVERIFY(!manager->project());
    QVERIFY2(got.contains(QDir::toNativeSeparators(target)), qPrintable(got));
}

// A database removed, replaced or moved away while its project is open: the save says that the
// file is no longer the one that was opened, and writes nothing anywhere.
void TstProjectStoreFaults::saveTellsTheDatabaseIsGone_data()
{
    QTest::addColumn<QString>("fate");
    QTest::newRow("removed") << "removed";
    QTest::newRow("replaced by another project's database") << "replaced";
    QTest::newRow("moved away") << "moved";
}

void TstProjectStoreFaults::saveTellsTheDatabaseIsGone()
{
    QFETCH(QString, fate);
    const QString file = makeProject(QStringLiteral("Bacia"));
    const QString other = makeProject(QStringLiteral("Outro"));
    QVERIFY(!file.isEmpty() && !other.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    tstSfAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"));
    if (fate == QLatin1String("removed")) {
        QVERIFY(QFile::remove(db));
    } else if (fate == QLatin1String("replaced")) {
        QVERIFY(QFile::remove(db));
        QVERIFY(QFile::copy(path(QStringLiteral("Outro/Outro.zdb")), db));
    } else {
        QVERIFY(QFile::rename(db, path(QStringLiteral("Bacia.zdb.moved"))));
    }
    const QByteArray before = tstSfHash(db);
    QVERIFY(!manager->saveProject(message));
    QVERIFY2(!message.contains(QStringLiteral("readonly")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(db)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("removid")) || message.contains(QStringLiteral("substituíd")),
             qPrintable(message));
    QCOMPARE(tstSfHash(db), before);
    // The change is still the project's to save elsewhere.
    QVERIFY(manager->project()->dataManager()->isModified());
    manager->closeProject(true);
}

// A save as cut off (as by a kill) before or after its database was written leaves the new
// folder behind: a retry under the same name goes through and leaves nothing of the first try.
void TstProjectStoreFaults::stoppedSaveAsCanBeRetried_data()
{
    QTest::addColumn<bool>("afterDatabase");
    QTest::newRow("stopped before the database") << false;
    QTest::newRow("stopped after the database, before the project file") << true;
}

void TstProjectStoreFaults::stoppedSaveAsCanBeRetried()
{
    QFETCH(bool, afterDatabase);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString snapshot = path(QStringLiteral("snapshot"));
    const QString copy = path(QStringLiteral("Copia.zrn"));
    const QString copyDir = path(QStringLiteral("Copia"));
    auto manager = makeManager();
    manager->registerDAOFactory(QStringLiteral("SQLite"), [afterDatabase, snapshot](Project *project) {
        return new TstSfStoppedSaveAsDAO(project, afterDatabase, snapshot);
    });
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    tstSfAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"));
    QVERIFY(!manager->saveProjectAs(copy, tstSfParameters(QStringLiteral("Copia")), message));
    QCOMPARE(message, QStringLiteral("stopped"));
    // What the killed program left: the new folder as it was at that moment, its lock naming a
    // process that is gone, and no project file.
    QVERIFY(!QFile::exists(copy));
    QDir(copyDir).removeRecursively();
    QVERIFY(tstSfCopyTree(snapshot, copyDir));
    QVERIFY(QDir(snapshot).removeRecursively());
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("Copia/Copia.zdb"))), afterDatabase);
    if (QFile::exists(path(QStringLiteral("Copia/Copia.zdb.lock"))))
        QVERIFY(tstSfWriteLock(path(QStringLiteral("Copia/Copia.zdb.lock")), tstSfDeadPid(), QSysInfo::machineHostName()));

    // The retry as the main window makes it: once the new database was begun, the folder is
    // known as the cut-off save as's own and taken without the question on a folder not empty.
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    {
        TstSfDocManager documents(manager.get());
        ModalAnswerer boxes;
        boxes.push(QMessageBox::Yes);
        QVERIFY2(documents.saveAs(copy, message), qPrintable(message));
        if (afterDatabase)
            QCOMPARE(boxes.titles, QStringList());
    }
    manager->closeProject(true);
    QVERIFY2(manager->openProject(copy, message), qPrintable(message));
    QStringList wells;
    for (const PdmWellHandle &well : manager->project()->pdmProject()->wells())
        wells << well.data()->name();
    QCOMPARE(wells, QStringList({QStringLiteral("7-ABC-1-RJS"), QStringLiteral("9-NEW-2-RJS")}));
    manager->closeProject(true);
    // The new folder holds what a save as that was never stopped leaves.
    QStringList files = tstSfFilesUnder(copyDir);
    QCOMPARE(files, QStringList({QStringLiteral("Copia.zdb")}));
}

// A project whose folder or database cannot be written is told so at open, not at the first
// save; it still opens, to be read or saved elsewhere.
void TstProjectStoreFaults::readOnlyStorageToldAtOpen_data()
{
    QTest::addColumn<QString>("unwritable");
    QTest::newRow("data folder") << "Bacia";
    QTest::newRow("database file") << "Bacia/Bacia.zdb";
}

void TstProjectStoreFaults::readOnlyStorageToldAtOpen()
{
    QFETCH(QString, unwritable);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    if (!tstSfSetWritable(path(unwritable), false))
        QSKIP("this machine cannot make a file unwritable");
    m_unwritable << path(unwritable);
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().contains(QDir::toNativeSeparators(path(unwritable))), qPrintable(m_warnings.first()));
    QVERIFY2(m_warnings.first().contains(QStringLiteral("somente leitura")), qPrintable(m_warnings.first()));
    // The save says it too, in the user's words.
    tstSfAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"));
    QVERIFY(!manager->saveProject(message));
    QVERIFY2(message.contains(QStringLiteral("somente leitura")) && !message.contains(QStringLiteral("Unable to")),
             qPrintable(message));
    manager->closeProject(true);
}

// A project on a disk with no byte free opens to be read (its lock cannot be written), says the
// disk is full, and can be saved elsewhere.
void TstProjectStoreFaults::fullDiskOpensToBeRead()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    // A small disk of its own, filled up once the project is on it.
    const QString disk = path(QStringLiteral("Disco"));
    QVERIFY(QDir().mkdir(disk));
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=2m"), QStringLiteral("tmpfs"), disk})
        != 0)
        QSKIP("this machine cannot mount a small disk");
    m_mounts << disk;
    QVERIFY(tstSfCopyTree(path(QStringLiteral("Bacia")), disk + QStringLiteral("/Bacia")));
    QVERIFY(QFile::copy(file, disk + QStringLiteral("/Bacia.zrn")));
    {
        QFile filler(disk + QStringLiteral("/enchimento"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QCOMPARE(QStorageInfo(disk).bytesAvailable(), qint64(0));

    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(disk + QStringLiteral("/Bacia.zrn"), message), qPrintable(message));
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().contains(QStringLiteral("está cheio")), qPrintable(m_warnings.first()));
    QVERIFY(!QFile::exists(disk + QStringLiteral("/Bacia/Bacia.zdb.lock")));
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 1);
    // Saved elsewhere, whole.
    QVERIFY2(manager->saveProjectAs(path(QStringLiteral("Salva.zrn")), tstSfParameters(QStringLiteral("Salva")), message),
             qPrintable(message));
    manager->closeProject(true);
    auto reader = makeManager();
    QVERIFY2(reader->openProject(path(QStringLiteral("Salva.zrn")), message), qPrintable(message));
    QCOMPARE(reader->project()->pdmProject()->wells().size(), 1);
    reader->closeProject(true);
}

QTEST_MAIN(TstProjectStoreFaults)
#include "tst_projectStoreFaults.moc"
