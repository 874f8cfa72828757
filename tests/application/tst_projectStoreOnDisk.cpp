// What the disk keeps of a project and who may write it: a save that said it was done survives a
// power cut at any moment after; the database file is written by one window however it is
// reached (hard link, another name); a lock of another machine is judged by what it says; a save
// as that failed twice over leaves nothing that blocks its retry.
#include <QTest>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>

#include "applicationBody.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "powerCutDisk.h"
#include "projectStoreFixture.h"
#include "projectLockFile.h"
#include "projectWarning.h"
#include "settingsSandbox.h"
#include "modalAnswerer.h"
#include "shotFolder.h"

#include <QMessageBox>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// The unlink of the test program: fails the next `failures` removals of a path ending with
// tstOdUnlinkSuffix (a journal unless told) with EIO (the later ones go through), as a disk that
// errs now and then.
int tstOdJournalUnlinkFailures = 0;
QByteArray tstOdUnlinkSuffix = "-journal";
QStringList tstOdFailedUnlinks;

// Single failed system calls after a commit point: while armed, the calls under root that change
// what the disk holds or confirm it (unlink, rename, rmdir, fsync, fdatasync, pwrite64, write)
// are counted from the call that commits (commitCall on a path ending with commitPath, itself
// counted; a link puts a file in place as a rename does) on; the failAt-th fails with EIO (0: none, the calls are only listed).
struct TstOdFailedCalls
{
    bool armed = false;
    bool pastCommit = false;
    QString root;
    QByteArray commitCall;
    QString commitPath;
    int failAt = 0;
    QStringList calls;
    QString failed;
};
TstOdFailedCalls tstOdCalls;
thread_local bool tstOdInCall = false;

QString tstOdFdPath(int fd)
{
    char link[4096];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof(link) - 1);
    return n > 0 ? QFile::decodeName(QByteArray(link, int(n))) : QString();
}

// Whether this call fails (errno then EIO).
bool tstOdFailCall(const char *call, const QString &path)
{
    if (!tstOdCalls.armed || tstOdInCall || path.isEmpty())
        return false;
    tstOdInCall = true;
    const QString absolute = QDir::cleanPath(QDir::isRelativePath(path) ? QDir::current().absoluteFilePath(path) : path);
    bool fail = false;
    if (absolute == tstOdCalls.root || absolute.startsWith(tstOdCalls.root + QLatin1Char('/'))) {
        if (!tstOdCalls.pastCommit && tstOdCalls.commitCall == call && absolute.endsWith(tstOdCalls.commitPath))
            tstOdCalls.pastCommit = true;
        if (tstOdCalls.pastCommit) {
            tstOdCalls.calls << QStringLiteral("%1 %2").arg(QLatin1String(call), QDir(tstOdCalls.root).relativeFilePath(absolute));
            fail = tstOdCalls.calls.size() == tstOdCalls.failAt;
            if (fail)
                tstOdCalls.failed = tstOdCalls.calls.last();
        }
    }
    tstOdInCall = false;
    if (fail)
        errno = EIO;
    return fail;
}

int tstOdSyncFailure(int fd)
{
    return tstOdFailCall("fsync", tstOdFdPath(fd)) ? EIO : 0;
}

}

// The pwrite64 of the test program (SQLite's writes): every write into the file named here fails
// with EIO, the rollback's too, as a disk that stopped taking writes there.
QByteArray tstOdFailWritesInto;

extern "C" ssize_t pwrite64(int fd, const void *buffer, size_t size, off64_t offset)
{
    using Write = ssize_t (*)(int, const void *, size_t, off64_t);
    static const Write real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "pwrite64"));
    if (tstOdCalls.armed && tstOdFailCall("write", tstOdFdPath(fd)))
        return -1;
    if (!tstOdFailWritesInto.isEmpty()) {
        char name[4096];
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = ::readlink(proc.constData(), name, sizeof(name) - 1);
        if (n > 0 && QByteArray(name, int(n)) == tstOdFailWritesInto) {
            errno = EIO;
            return -1;
        }
    }
    return real(fd, buffer, size, offset);
}

extern "C" int unlink(const char *path)
{
    using Unlink = int (*)(const char *);
    static const Unlink real = reinterpret_cast<Unlink>(::dlsym(RTLD_NEXT, "unlink"));
    if (tstOdCalls.armed && tstOdFailCall("unlink", QFile::decodeName(path)))
        return -1;
    if (tstOdJournalUnlinkFailures > 0 && QByteArray(path).endsWith(tstOdUnlinkSuffix)) {
        --tstOdJournalUnlinkFailures;
        tstOdFailedUnlinks << QFile::decodeName(path);
        errno = EIO;
        return -1;
    }
    return real(path);
}

extern "C" ssize_t write(int fd, const void *buffer, size_t size)
{
    using Write = ssize_t (*)(int, const void *, size_t);
    static const Write real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    if (tstOdCalls.armed && fd > 2 && tstOdFailCall("write", tstOdFdPath(fd)))
        return -1;
    return real(fd, buffer, size);
}

extern "C" int rename(const char *from, const char *to)
{
    using Rename = int (*)(const char *, const char *);
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    if (tstOdCalls.armed && tstOdFailCall("rename", QFile::decodeName(to)))
        return -1;
    return real(from, to);
}

extern "C" int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    using Rename = int (*)(int, const char *, int, const char *, unsigned int);
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat2"));
    if (tstOdCalls.armed && tstOdFailCall("rename", QFile::decodeName(to)))
        return -1;
    return real(fromDir, from, toDir, to, flags);
}

// Qt puts a file written without a name (O_TMPFILE) in place by a link.
extern "C" int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    using Link = int (*)(int, const char *, int, const char *, int);
    static const Link real = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "linkat"));
    if (tstOdCalls.armed && tstOdFailCall("rename", QFile::decodeName(to)))
        return -1;
    return real(fromDir, from, toDir, to, flags);
}

extern "C" int rmdir(const char *path)
{
    using Remove = int (*)(const char *);
    static const Remove real = reinterpret_cast<Remove>(::dlsym(RTLD_NEXT, "rmdir"));
    if (tstOdCalls.armed && tstOdFailCall("rmdir", QFile::decodeName(path)))
        return -1;
    return real(path);
}

namespace {

// The stored model version of a database file; with a value, sets it first. Empty when the file
// reads as no database.
QString tstOdModelVersion(const QString &file, const QString &set = QString())
{
    QString version;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstOdVersion"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (!set.isEmpty()) {
                query.prepare(QStringLiteral("UPDATE Version SET value = ? WHERE name = 'MODEL_VERSION'"));
                query.addBindValue(set);
                query.exec();
            }
            if (query.exec(QStringLiteral("SELECT value FROM Version WHERE name = 'MODEL_VERSION'")) && query.next())
                version = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstOdVersion"));
    return version;
}

// The name of the first well of a database file; empty when it reads as none.
QString tstOdWellName(const QString &file)
{
    QString name;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstOdWell"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT name FROM Well ORDER BY id")) && query.next())
                name = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstOdWell"));
    return name;
}

// The program run again as another window: "--hold <project file>" opens the project, says
// "ready" (or why not) and keeps it open until its input ends; "--try <project file>" says what
// the open told and exits 0 when it was refused.
int tstOdChild(const QByteArray &mode, const QString &projectFile)
{
    TestSettingsSandbox sandbox;
    PdmfmAppFolders folders;
    installWarningSinks();
    auto manager = projectStoreManager(&folders);
    QString message;
    const bool opened = manager->openProject(projectFile, message);
    std::printf("%s\n", opened ? "ready" : qPrintable(QStringLiteral("refused: ") + message));
    std::fflush(stdout);
    if (mode == "--try")
        return opened ? 1 : 0;
    while (std::getchar() != EOF) {
    }
    manager->closeProject(true);
    return 0;
}

}

class TstProjectStoreOnDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedSurvivesAPowerCut_data();
    void savedSurvivesAPowerCut();
    void conversionKeepsItsBackup_data();
    void conversionKeepsItsBackup();
    void oneWriterPerFile_data();
    void oneWriterPerFile();
    void newFilesAreLockedToo_data();
    void newFilesAreLockedToo();
    void systemLockLeavesSqliteAlone();
    void refusedWindowsLeaveNoDescriptor();
    void lockOfAnotherMachine_data();
    void lockOfAnotherMachine();
    void lockOfAnEndedWindow_data();
    void lockOfAnEndedWindow();
    void failedSaveAsLeavesNoBlock_data();
    void failedSaveAsLeavesNoBlock();
    void completedSaveAsIsNoLeftover();
    void lockSurvivesAPowerCut();
    void failureAfterTheCommitPoint_data();
    void failureAfterTheCommitPoint();

private:
    std::unique_ptr<ProjectManager> makeManager() { return projectStoreManager(&m_folders); }
    // A saved, closed project with one logged well at dir/name.zrn.
    QString makeProject(const QString &name);
    // The same project as makeProject's, copied byte for byte from one made once per program.
    QString copyOfMadeProject(const QString &name);
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // What the project file reads as: its wells' contents, or why it did not open. Opened only
    // to be read, it may be open for writing in a window meanwhile.
    QString contentsOf(const QString &projectFile, bool forReading = false);

    TestSettingsSandbox m_sandbox;
    PdmfmAppFolders m_folders;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_made;
    QStringList m_warnings;
    QStringList m_mounts;
};

void TstProjectStoreOnDisk::initTestCase()
{
    installWarningSinks();
    QVERIFY(m_sandbox.holdsStore());
}

void TstProjectStoreOnDisk::init()
{
    QSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_warnings.clear();
    projectSetWarningSink([this](const QString &title, const QString &text) { m_warnings << title + '|' + text; });
}

void TstProjectStoreOnDisk::cleanup()
{
    PowerCutDisk::instance().disarm();
    for (const QString &mounted : std::as_const(m_mounts))
        QProcess::execute(QStringLiteral("umount"), {mounted});
    m_mounts.clear();
    tstOdJournalUnlinkFailures = 0;
    tstOdUnlinkSuffix = "-journal";
    tstOdCalls = TstOdFailedCalls();
    PowerCutDisk::syncFailure = nullptr;
    installWarningSinks();
}

QString TstProjectStoreOnDisk::makeProject(const QString &name)
{
    return projectStoreMakeProject(&m_folders, path(name + QStringLiteral(".zrn")), name);
}

QString TstProjectStoreOnDisk::copyOfMadeProject(const QString &name)
{
    const QString made = name + QStringLiteral(".zrn");
    if (!m_made || !QFileInfo::exists(m_made->filePath(made))) {
        m_made.reset(new QTemporaryDir);
        if (!m_made->isValid() || projectStoreMakeProject(&m_folders, m_made->filePath(made), name).isEmpty())
            return QString();
    }
    // The project file names its folder relative to itself: the copy is the project made here.
    const QString file = path(made);
    if (!projectStoreCopyFolder(m_made->filePath(name), path(name)) || !QFile::copy(m_made->filePath(made), file))
        return QString();
    return file;
}

QString TstProjectStoreOnDisk::contentsOf(const QString &projectFile, bool forReading)
{
    if (!QFileInfo::exists(projectFile))
        return QStringLiteral("none");
    auto reader = makeManager();
    reader->setOpenForReading(forReading);
    // A new project never saved is not started again by reading it.
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    boxes.push(QMessageBox::No);
    QString message;
    if (!reader->openProject(projectFile, message))
        return QStringLiteral("refused: ") + message;
    const QString contents = projectStoreContents(reader->project());
    reader->closeProject(true);
    return contents;
}

// A power cut keeps only what was synced. Every image of the disk that a cut can leave during a
// save opens as the project before or after it, never a mix; every image left after the save
// said it was done opens as the project after it (the journal's removal on disk included: a
// journal left there would roll the saved file back at the next open). A save as: before it is
// done the new project is not there or complete, after it it is there (its folder and its
// project file on disk), and the old project is as it was throughout.
void TstProjectStoreOnDisk::savedSurvivesAPowerCut_data()
{
    QTest::addColumn<QString>("kind");
    // Left in WAL mode by another SQLite program, a commit still in its -wal: the cut may come
    // while the open brings the file back to the rollback journal, too.
    QTest::addColumn<bool>("wal");
    QTest::newRow("save") << "save" << false;
    QTest::newRow("save as") << "save as" << false;
    QTest::newRow("new project and its first save") << "new" << false;
    QTest::newRow("save, the database in WAL mode before its open") << "save" << true;
    QTest::newRow("save as, the database in WAL mode before its open") << "save as" << true;
}

void TstProjectStoreOnDisk::savedSurvivesAPowerCut()
{
    QFETCH(QString, kind);
    QFETCH(bool, wal);
    const bool saveAs = kind == QLatin1String("save as");
    const bool made = kind == QLatin1String("new");
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    if (wal) {
        QVERIFY(projectStoreLeaveWal(path(QStringLiteral("Bacia/Bacia.zdb")),
                                     QStringLiteral("UPDATE Well SET name = '7-ABC-1-WAL'")));
        QVERIFY(PowerCutDisk::syncTree(m_dir->path()));
        PowerCutDisk::instance().arm(m_dir->path());
    }
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    if (wal)
        QVERIFY(projectStoreContents(manager->project()).startsWith(QStringLiteral("7-ABC-1-WAL,")));
    if (saveAs) {
        // A file of the project's folder, which the save as copies into the new one.
        QFile grid(path(QStringLiteral("Bacia/mapa.grd")));
        QVERIFY(grid.open(QIODevice::WriteOnly) && grid.write(QByteArray(50000, 'g')) == 50000);
        grid.close();
        QVERIFY(!manager->project()->fileManager()->registerFile(grid.fileName(), QStringLiteral("Unknown"), &message, true)
                     .isEmpty());
        QVERIFY2(manager->saveProject(message), qPrintable(message));
    }
    const QString before = made ? QStringLiteral("none") : projectStoreContents(manager->project());
    const auto change = [&] {
        // A stored row changed and a new well with its data.
        manager->project()->pdmProject()->wells().first().data()->setName(QStringLiteral("7-ABC-1A-RJS"));
        projectStoreAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"), 800, 3.0);
    };
    if (made)
        manager->closeProject(true);
    else
        change();
    const QString root = m_dir->path();
    const QString target = root + (saveAs ? QStringLiteral("/Copia.zrn") : made ? QStringLiteral("/Nova.zrn") : QStringLiteral("/Bacia.zrn"));

    if (!wal) {
        QVERIFY(PowerCutDisk::syncTree(root));
        PowerCutDisk::instance().arm(root);
    }
    bool saved = false;
    if (made) {
        saved = manager->newProject(target, projectStoreParameters(QStringLiteral("Nova")), message);
        if (saved) {
            projectStoreAddWell(manager->project(), QStringLiteral("7-ABC-1A-RJS"));
            projectStoreAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"), 800, 3.0);
            saved = manager->saveProject(message);
        }
    } else if (saveAs) {
        saved = manager->saveProjectAs(target, projectStoreParameters(QStringLiteral("Copia")), message);
    } else {
        // A file copied into the project since its last save (as an import copies one in).
        QFile grid(path(QStringLiteral("Bacia/mapa.grd")));
        QVERIFY(grid.open(QIODevice::WriteOnly) && grid.write(QByteArray(50000, 'g')) == 50000);
        grid.close();
        QVERIFY(!manager->project()->fileManager()->registerFile(grid.fileName(), QStringLiteral("Unknown"), &message, true)
                     .isEmpty());
        saved = manager->saveProject(message);
    }
    const PowerCutDisk::Point done = PowerCutDisk::instance().now(QStringLiteral("the save said it was done"));
    PowerCutDisk::instance().disarm();
    QVERIFY2(saved, qPrintable(message));
    const QString after = projectStoreContents(manager->project());
    QVERIFY(before != after);
    manager->closeProject(true);

    QList<PowerCutDisk::Point> points = PowerCutDisk::instance().points();
    QVERIFY2(points.size() > 1, "the save synced nothing");
    points << done;
    QStringList table;
    QStringList wrong;
    // The images opened so far: a point whose files are the same (names and bytes) opens alike.
    QList<std::pair<QMap<QString, QByteArray>, QString>> seen;
    for (int k = 0; k < points.size(); ++k) {
        // The locks stay in the images: each is whole or not there, and is taken over (it names
        // another file, the original's), as after the machine starts again.
        const PowerCutDisk::Point point = points.at(k);
        const auto same = std::find_if(seen.cbegin(), seen.cend(), [&](const auto &s) { return s.first == point.files; });
        QString outcome = same == seen.cend() ? QString() : same->second;
        if (outcome.isEmpty()) {
            const QString image = m_dir->path() + QStringLiteral("/image%1").arg(k);
            QVERIFY(PowerCutDisk::write(point, image));
            const QString old = contentsOf(image + QStringLiteral("/Bacia.zrn"));
            const QString now = contentsOf(image + QLatin1Char('/') + QFileInfo(target).fileName());
            // A new project's file is written before its first save (which the document
            // manager makes right after): until then its database holds no project, and the
            // open says it was never saved.
            const bool unsaved = made && now.startsWith(QStringLiteral("refused: "))
                                 && now.contains(QStringLiteral("nunca foi salvo"));
            outcome = now == after ? QStringLiteral("new") : now == QLatin1String("none") ? QStringLiteral("none")
                      : now == before ? QStringLiteral("old")
                      : unsaved       ? QStringLiteral("new, not saved yet")
                                      : QStringLiteral("mixed: ") + now;
            // With the project's files.
            const QString grid = saveAs ? QStringLiteral("Copia/mapa.grd") : QStringLiteral("Bacia/mapa.grd");
            if (!made && now == after && point.files.value(grid) != QByteArray(50000, 'g'))
                outcome = QStringLiteral("new, its file mapa.grd lost");
            // A save as never touches the project it copies.
            if (saveAs && old != before)
                outcome += QStringLiteral(", the old project reads ") + old;
            seen.append({point.files, outcome});
        }
        const bool last = k == points.size() - 1;
        const QStringList allowed = last ? QStringList{QStringLiteral("new")}
                                    : saveAs ? QStringList{QStringLiteral("none"), QStringLiteral("new")}
                                    : made   ? QStringList{QStringLiteral("none"), QStringLiteral("new, not saved yet"),
                                                       QStringLiteral("new")}
                                             : QStringList{QStringLiteral("old"), QStringLiteral("new")};
        const QString row = QStringLiteral("%1 %2 -> %3").arg(k).arg(point.after, outcome);
        table << row;
        if (!allowed.contains(outcome))
            wrong << row;
    }
    qInfo("%s", qPrintable(QStringLiteral("power cut after the sync of ... -> image opens as\n") + table.join('\n')));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// A project of an older model is converted at its open, after a copy of its file is kept beside
// it, and written whole at its first save. A power cut at any moment leaves the file as it was,
// or converted with the copy complete beside it; after the save said it was done, converted.
void TstProjectStoreOnDisk::conversionKeepsItsBackup_data()
{
    QTest::addColumn<bool>("wal");
    QTest::newRow("rollback journal") << false;
    // A rename committed into the -wal by another program: the copy holds it.
    QTest::newRow("the database in WAL mode before its open") << true;
}

void TstProjectStoreOnDisk::conversionKeepsItsBackup()
{
    QFETCH(bool, wal);
    const QString file = makeProject(QStringLiteral("Velho"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Velho/Velho.zdb"));
    QCOMPARE(tstOdModelVersion(db, QStringLiteral("1.27")), QStringLiteral("1.27"));
    QFile original(db);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    if (wal)
        QVERIFY(projectStoreLeaveWal(db, QStringLiteral("UPDATE Well SET name = '7-ABC-1-WAL'")));
    // The copy is the project as it was: the file's bytes, or (from WAL) every commit in it.
    const auto copyComplete = [&](const PowerCutDisk::Point &point, const QString &image, const QString &backup) {
        if (!wal)
            return point.files.value(backup) == before;
        return point.files.contains(backup) && !point.files.contains(backup + QStringLiteral("-wal"))
               && tstOdModelVersion(image + QLatin1Char('/') + backup) == QLatin1String("1.27")
               && tstOdWellName(image + QLatin1Char('/') + backup) == QLatin1String("7-ABC-1-WAL");
    };

    auto manager = makeManager();
    QString message;
    QVERIFY(PowerCutDisk::syncTree(m_dir->path()));
    PowerCutDisk::instance().arm(m_dir->path());
    bool saved = false;
    {
        ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
        boxes.push(QMessageBox::Yes);
        QVERIFY2(manager->openProject(file, message), qPrintable(message));
        saved = manager->saveProject(message);
    }
    PowerCutDisk::Point done = PowerCutDisk::instance().now(QStringLiteral("the save said it was done"));
    PowerCutDisk::instance().disarm();
    QVERIFY2(saved, qPrintable(message));
    auto *dao = qobject_cast<SQLiteProjectDAO *>(manager->projectDAO());
    QVERIFY(dao && !dao->backupFileName().isEmpty());
    const QString backup = QDir(m_dir->path()).relativeFilePath(dao->backupFileName());
    manager->closeProject(true);

    QList<PowerCutDisk::Point> points = PowerCutDisk::instance().points();
    points << done;
    QStringList table, wrong;
    for (int k = 0; k < points.size(); ++k) {
        const PowerCutDisk::Point &point = points.at(k);
        const QString image = m_dir->path() + QStringLiteral("/image%1").arg(k);
        QVERIFY(PowerCutDisk::write(point, image));
        const QString version = tstOdModelVersion(image + QStringLiteral("/Velho/Velho.zdb"));
        QString outcome = version == QLatin1String("1.27") ? QStringLiteral("old") : QStringLiteral("converted");
        if (version == QLatin1String("1.28"))
            outcome += copyComplete(point, image, backup) ? QStringLiteral(", copy complete") : QStringLiteral(", copy lost");
        else if (version != QLatin1String("1.27"))
            outcome = QStringLiteral("unreadable: ") + version;
        const QString row = QStringLiteral("%1 %2 -> %3").arg(k).arg(point.after, outcome);
        table << row;
        const bool last = k == points.size() - 1;
        if (outcome != QLatin1String("converted, copy complete") && (last || outcome != QLatin1String("old")))
            wrong << row;
    }
    qInfo("%s", qPrintable(QStringLiteral("power cut after the sync of ... -> image\n") + table.join('\n')));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// A hard link in another folder (a snapshot made with cp -al or rsync --link-dest, a copy made
// with ln) is the same file: while one window has the project open for writing, a second one is
// refused through the link, in this program or another, and told why; the first saves on.
void TstProjectStoreOnDisk::oneWriterPerFile_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("bindMount");
    QTest::newRow("this program, both windows") << "here" << "here" << false;
    QTest::newRow("another program holds it") << "child" << "here" << false;
    QTest::newRow("another program tries") << "here" << "child" << false;
    QTest::newRow("the file bind-mounted into another folder") << "here" << "here" << true;
}

void TstProjectStoreOnDisk::oneWriterPerFile()
{
    QFETCH(QString, holder);
    QFETCH(QString, second);
    QFETCH(bool, bindMount);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    QVERIFY(QDir().mkdir(path(QStringLiteral("Instantaneo"))));
    const QString link = path(QStringLiteral("Instantaneo/Bacia.zdb"));
    if (bindMount) {
        // The file alone, mounted over an empty one: no lock file of the folder goes with it.
        QFile target(link);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), path(QStringLiteral("Bacia/Bacia.zdb")), link})
            != 0)
            QSKIP("this machine cannot bind-mount a file");
        m_mounts << link;
    } else {
        QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("Bacia/Bacia.zdb"))).constData(),
                        QFile::encodeName(link).constData()),
                 0);
    }
    QMap<QString, QString> linked = projectStoreParameters(QStringLiteral("Instantaneo"));
    linked.insert(QStringLiteral("dbFileName"), QStringLiteral("./Instantaneo/Bacia.zdb"));
    const QString linkProject = path(QStringLiteral("Instantaneo.zrn"));
    QString message;
    QVERIFY(makeManager()->createProjectFile(linkProject, linked, message));

    const QString program = QCoreApplication::applicationFilePath();
    auto first = makeManager();
    QProcess child;
    if (holder == QLatin1String("here")) {
        QVERIFY2(first->openProject(file, message), qPrintable(message));
    } else {
        child.start(program, {QStringLiteral("--hold"), file});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(60000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    }
    QString got;
    if (second == QLatin1String("here")) {
        auto other = makeManager();
        QVERIFY2(!other->openProject(linkProject, got), "the project was opened for writing through another path to its file");
        QVERIFY(!other->project());
    } else {
        QProcess tries;
        tries.start(program, {QStringLiteral("--try"), linkProject});
        QVERIFY(tries.waitForFinished(60000));
        got = QString::fromUtf8(tries.readAllStandardOutput()).trimmed();
        QVERIFY2(tries.exitCode() == 0, qPrintable(got));
    }
    qInfo("%s", qPrintable(got));
    QVERIFY2(got.contains(QDir::toNativeSeparators(link)) && got.contains(QStringLiteral("outro caminho")),
             qPrintable(got));
    if (holder == second && !bindMount) {
        // The box the document manager shows for it, for a look by eye.
        TestShotFolder shots;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Erro abrindo projeto"),
                        QDir::toNativeSeparators(linkProject) + QLatin1Char('\n') + got, QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.grab().save(shots.filePath(QStringLiteral("projectLockHardLink.png"))));
    }
    if (holder == QLatin1String("here")) {
        projectStoreAddWell(first->project(), QStringLiteral("9-NEW-2-RJS"));
        QVERIFY2(first->saveProject(message), qPrintable(message));
        first->closeProject(true);
    } else {
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(60000));
    }
    // Once the first window let it go, the link opens.
    auto after = makeManager();
    QVERIFY2(after->openProject(linkProject, message), qPrintable(message));
    QCOMPARE(after->project()->pdmProject()->wells().size(), holder == QLatin1String("here") ? 2 : 1);
    after->closeProject(true);
}

// A database the window made (a new project over an old file, a save as) is locked as the file it
// is now, not the one that was at its place: a hard link to it elsewhere is refused.
void TstProjectStoreOnDisk::newFilesAreLockedToo_data()
{
    QTest::addColumn<QString>("made");
    QTest::newRow("new project over an old database") << "new";
    QTest::newRow("save as") << "saveAs";
}

void TstProjectStoreOnDisk::newFilesAreLockedToo()
{
    QFETCH(QString, made);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    auto holder = makeManager();
    QString message;
    QString db;
    if (made == QLatin1String("new")) {
        ModalAnswerer boxes;
        boxes.push(QMessageBox::Yes);
        QVERIFY2(holder->newProject(path(QStringLiteral("Nova.zrn")), projectStoreParameters(QStringLiteral("Bacia")),
                                    message),
                 qPrintable(message));
        QVERIFY2(holder->saveProject(message), qPrintable(message));
        db = path(QStringLiteral("Bacia/Bacia.zdb"));
    } else {
        QVERIFY2(holder->openProject(file, message), qPrintable(message));
        QVERIFY2(holder->saveProjectAs(path(QStringLiteral("Copia.zrn")), projectStoreParameters(QStringLiteral("Copia")),
                                       message),
                 qPrintable(message));
        db = path(QStringLiteral("Copia/Copia.zdb"));
    }
    QVERIFY(QDir().mkdir(path(QStringLiteral("Instantaneo"))));
    QCOMPARE(::link(QFile::encodeName(db).constData(), QFile::encodeName(path(QStringLiteral("Instantaneo/Base.zdb"))).constData()),
             0);
    QMap<QString, QString> linked = projectStoreParameters(QStringLiteral("Instantaneo"));
    linked.insert(QStringLiteral("dbFileName"), QStringLiteral("./Instantaneo/Base.zdb"));
    QVERIFY(holder->createProjectFile(path(QStringLiteral("Instantaneo.zrn")), linked, message));
    auto second = makeManager();
    // By its own name the lock file says who: it names the file that is there now.
    const QString own = made == QLatin1String("new") ? path(QStringLiteral("Nova.zrn")) : path(QStringLiteral("Copia.zrn"));
    QVERIFY2(!second->openProject(own, message), "a database made by a window opened for writing in a second one");
    QVERIFY2(message.contains(QSysInfo::machineHostName()), qPrintable(message));
    QVERIFY2(!second->openProject(path(QStringLiteral("Instantaneo.zrn")), message),
             "a database made by a window opened for writing through a hard link");
    QVERIFY2(message.contains(QStringLiteral("outro caminho")), qPrintable(message));
    holder->closeProject(true);
}

// The system's lock on the database file and SQLite's own locks on it do not meet: another
// program reads the file while a window holds it, the window saves while a reader of this program
// has it open, and a refused second window does not take away the locks SQLite holds here (closing
// a descriptor of the file would drop them all: a reader's read lock lost lets another program
// write under it).
void TstProjectStoreOnDisk::systemLockLeavesSqliteAlone()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    auto holder = makeManager();
    QString message;
    QVERIFY2(holder->openProject(file, message), qPrintable(message));
    const auto shell = [&](const QByteArray &sql, QByteArray *out) {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {db});
        if (!sqlite.waitForStarted())
            return -1;
        sqlite.write(sql);
        sqlite.closeWriteChannel();
        sqlite.waitForFinished(60000);
        *out = sqlite.readAllStandardOutput() + sqlite.readAllStandardError();
        return sqlite.exitCode();
    };
    QByteArray out;
    if (shell("SELECT count(*) FROM Well;\n", &out) < 0)
        QSKIP("no sqlite3 shell on this machine");
    QCOMPARE(out.trimmed(), QByteArray("1"));
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstOdReader"));
        reader.setDatabaseName(db);
        QVERIFY(reader.open());
        projectStoreAddWell(holder->project(), QStringLiteral("9-NEW-2-RJS"));
        QVERIFY2(holder->saveProject(message), qPrintable(message));
        // A read transaction of this program, held while a second window is refused.
        QSqlQuery read(reader);
        QVERIFY(read.exec(QStringLiteral("BEGIN")));
        QVERIFY(read.exec(QStringLiteral("SELECT count(*) FROM Well")) && read.next());
        QCOMPARE(read.value(0).toInt(), 2);
        auto second = makeManager();
        QVERIFY(!second->openProject(file, message));
        QVERIFY(shell(".timeout 0\nUPDATE Well SET name = name || 'x';\n", &out) != 0);
        QVERIFY2(out.contains("locked"), out.constData());
        read.finish();
        QVERIFY(read.exec(QStringLiteral("COMMIT")));
        reader.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstOdReader"));
    QVERIFY2(holder->saveProject(message), qPrintable(message));
    holder->closeProject(true);
    auto after = makeManager();
    QVERIFY2(after->openProject(file, message), qPrintable(message));
    QCOMPARE(after->project()->pdmProject()->wells().size(), 2);
    after->closeProject(true);
}

namespace {

// The descriptors of this program that name the file.
int descriptorsOf(const QString &file)
{
    struct stat target;
    if (::stat(QFile::encodeName(file).constData(), &target) != 0)
        return -1;
    int count = 0;
    const QStringList entries = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        struct stat status;
        if (::fstat(entry.toInt(), &status) == 0 && status.st_dev == target.st_dev && status.st_ino == target.st_ino)
            ++count;
    }
    return count;
}

}

// A window refused while another holds the project keeps its descriptor of the file while the
// file is open elsewhere in the program (closing it would drop SQLite's locks there), and so does
// the holder's lock let go while SQLite still reads the file; once nothing else has the file
// open, none is left, however many were kept: two kept descriptors of one file must not keep each
// other open (one more would leak at each refusal, and every later lock and unlock of the program
// would walk them all).
void TstProjectStoreOnDisk::refusedWindowsLeaveNoDescriptor()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    QCOMPARE(descriptorsOf(db), 0);
    auto holder = makeManager();
    QString message;
    QVERIFY2(holder->openProject(file, message), qPrintable(message));
    for (int n = 0; n < 3; ++n) {
        auto second = makeManager();
        QVERIFY(!second->openProject(file, message));
    }
    {
        // Read here while the holder lets the project go: its lock's descriptor is kept too.
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstOdKeptReader"));
        reader.setDatabaseName(db);
        QVERIFY(reader.open());
        QSqlQuery read(reader);
        QVERIFY(read.exec(QStringLiteral("SELECT count(*) FROM Well")) && read.next());
        holder->closeProject(true);
        read.finish();
        reader.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstOdKeptReader"));
    // The next window's lock and unlock let go of what nothing needs any more.
    auto after = makeManager();
    QVERIFY2(after->openProject(file, message), qPrintable(message));
    after->closeProject(true);
    QCOMPARE(descriptorsOf(db), 0);
}

// A lock in today's form. One of another machine is held for what it says, whatever identity it
// recorded for the file (device numbers are each machine's own: on a shared folder the same file
// has other numbers there); only a lock of this machine is compared with the file, and taken over
// when its program is gone, it was written before this machine last started, or it names another
// file (a copied folder).
void TstProjectStoreOnDisk::lockOfAnotherMachine_data()
{
    QTest::addColumn<bool>("thisMachine");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("process");
    QTest::addColumn<bool>("opens");
    QTest::newRow("another machine, its own numbers for the file") << false << "other" << "running" << false;
    QTest::newRow("another machine, the same numbers") << false << "same" << "running" << false;
    QTest::newRow("another machine, no identity yet") << false << "none" << "running" << false;
    QTest::newRow("another machine, an id that runs here") << false << "other" << "here" << false;
    QTest::newRow("this machine, program gone") << true << "same" << "gone" << true;
    QTest::newRow("this machine, before it last started") << true << "same" << "earlier boot" << true;
    QTest::newRow("this machine, another file (copied folder)") << true << "other" << "here" << true;
    QTest::newRow("this machine, program running") << true << "same" << "another here" << false;
}

void TstProjectStoreOnDisk::lockOfAnotherMachine()
{
    QFETCH(bool, thisMachine);
    QFETCH(QString, identity);
    QFETCH(QString, process);
    QFETCH(bool, opens);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    const QString lockFile = db + QStringLiteral(".lock");
    const QByteArray own = ProjectLockFile::identityOf(db);
    QVERIFY(!own.isEmpty());
    const QByteArray recorded = identity == QLatin1String("same") ? own
                                : identity == QLatin1String("none") ? QByteArray()
                                                                     : QByteArray("2049:") + own.split(':').last() + "7";
    const QString host = thisMachine ? QSysInfo::machineHostName() : QStringLiteral("estacao-07.campo");
    const QByteArray machine = thisMachine ? QSysInfo::machineUniqueId() : QByteArray("5d0c7a1e9b3f4c2aa1b2c3d4e5f60718");
    const QByteArray boot = thisMachine && process != QLatin1String("earlier boot")
                                ? QSysInfo::bootUniqueId()
                                : QByteArray("0b5e7f00-1111-4222-8333-944455556666");
    // Another program of this machine that runs (this one's own lock, with the file's lock free,
    // is a leftover of its own).
    QProcess another;
    if (process == QLatin1String("another here")) {
        another.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(another.waitForStarted());
    }
    const auto stopAnother = qScopeGuard([&another] {
        another.kill();
        another.waitForFinished();
    });
    const qint64 pid = process == QLatin1String("gone")           ? projectStoreDeadPid()
                       : process == QLatin1String("running")      ? 4242
                       : process == QLatin1String("another here") ? another.processId()
                                                                  : qint64(QCoreApplication::applicationPid());
    QVERIFY(projectStoreWriteLock(lockFile, pid, host, machine, boot, recorded));
    const auto hashOf = [](const QString &name) {
        QFile in(name);
        return in.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256)
                                            : QByteArray();
    };
    const QByteArray before = hashOf(db);

    auto manager = makeManager();
    QString got;
    const bool opened = manager->openProject(file, got);
    QCOMPARE(opened, opens);
    if (opened) {
        // Taken over: the lock is this window's now.
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
        manager->closeProject(true);
        return;
    }
    qInfo("%s", qPrintable(got));
    QVERIFY2(got.contains(QDir::toNativeSeparators(db)) && got.contains(host), qPrintable(got));
    // Only a lock of another machine is for the user to judge: the message names the file.
    QCOMPARE(got.contains(QDir::toNativeSeparators(lockFile)), !thisMachine);
    QVERIFY(QFile::exists(lockFile));
    QCOMPARE(hashOf(db), before);
    if (!thisMachine && identity == QLatin1String("other") && process == QLatin1String("running")) {
        // The box the document manager shows for it, for a look by eye.
        TestShotFolder shots;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Erro abrindo projeto"),
                        QDir::toNativeSeparators(file) + QLatin1Char('\n') + got, QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.grab().save(shots.filePath(QStringLiteral("projectLockOtherMachine.png"))));
    }
}

// A window of this machine ended by a signal leaves its lock file: the next open takes it over,
// whether its process was already reaped or is still a zombie its parent has not waited for
// (SIGTERM from a session's end, SIGKILL), and when its process id now names an unrelated
// running process. A window that runs still refuses; an empty lock is taken over and said.
void TstProjectStoreOnDisk::lockOfAnEndedWindow_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("reaped");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("opens");
    QTest::newRow("window running") << 0 << false << "its own" << false;
    QTest::newRow("SIGTERM, reaped") << int(SIGTERM) << true << "its own" << true;
    QTest::newRow("SIGKILL, reaped") << int(SIGKILL) << true << "its own" << true;
    QTest::newRow("SIGTERM, not reaped yet") << int(SIGTERM) << false << "its own" << true;
    QTest::newRow("SIGKILL, not reaped yet") << int(SIGKILL) << false << "its own" << true;
    QTest::newRow("SIGKILL, its id now another program's") << int(SIGKILL) << true << "id reused" << true;
    QTest::newRow("SIGKILL, lock left empty") << int(SIGKILL) << true << "empty" << true;
}

void TstProjectStoreOnDisk::lockOfAnEndedWindow()
{
    QFETCH(int, signal);
    QFETCH(bool, reaped);
    QFETCH(QString, lock);
    QFETCH(bool, opens);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString lockFile = path(QStringLiteral("Bacia/Bacia.zdb.lock"));
    // The window as its own process, started by hand so that this test decides when it is reaped.
    int input[2];
    int output[2];
    QVERIFY(::pipe(input) == 0 && ::pipe(output) == 0);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray project = QFile::encodeName(file);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::close(input[1]);
        ::close(output[0]);
        ::execl(program.constData(), program.constData(), "--hold", project.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    QVERIFY(child > 0);
    ::close(input[0]);
    ::close(output[1]);
    bool waited = false;
    const auto endChild = qScopeGuard([&] {
        ::close(input[1]);
        if (!waited) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    });
    QByteArray said;
    char c = 0;
    while (::read(output[0], &c, 1) == 1 && c != '\n')
        said += c;
    ::close(output[0]);
    QCOMPARE(said, QByteArray("ready"));
    QVERIFY(QFile::exists(lockFile));

    QProcess another;
    const auto stopAnother = qScopeGuard([&another] {
        another.kill();
        another.waitForFinished();
    });
    if (signal != 0) {
        QCOMPARE(::kill(child, signal), 0);
        // Ended; reaped, or left a zombie until after the open.
        siginfo_t info = {};
        QCOMPARE(::waitid(P_PID, id_t(child), &info, WEXITED | (reaped ? 0 : WNOWAIT)), 0);
        QCOMPARE(info.si_status, signal);
        waited = reaped;
        QVERIFY2(QFile::exists(lockFile), "the ended window removed its lock");
        if (lock == QLatin1String("id reused")) {
            // What a later process given the same id would look like: one that runs, started
            // after the window.
            another.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(another.waitForStarted());
            QFile in(lockFile);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QByteArray text = in.readAll();
            in.close();
            text = QByteArray::number(another.processId()) + text.mid(text.indexOf('\n'));
            QFile out(lockFile);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size());
        } else if (lock == QLatin1String("empty")) {
            QFile out(lockFile);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
    }

    auto manager = makeManager();
    QString got;
    const bool opened = manager->openProject(file, got);
    if (!opens) {
        QVERIFY2(!opened, "the project of a running window was opened for writing");
        QVERIFY2(got.contains(QSysInfo::machineHostName()) && got.contains(QString::number(child)), qPrintable(got));
        return;
    }
    QVERIFY2(opened, qPrintable(got));
    // Only what cannot be read is told (the fixture's own data warns of its nulls apart).
    QCOMPARE(m_warnings.filter(QDir::toNativeSeparators(lockFile)).size(), lock == QLatin1String("empty") ? 1 : 0);
    // The lock is this window's now, and refuses the next.
    QFile now(lockFile);
    QVERIFY(now.open(QIODevice::ReadOnly));
    QCOMPARE(now.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
    now.close();
    auto third = makeManager();
    QVERIFY(!third->openProject(file, got));
    manager->closeProject(true);
    QVERIFY(!QFile::exists(lockFile));
}

// A save as that fails, and whose clean-up fails too (the journal of the new database cannot be
// removed), leaves nothing that blocks a later save as onto that name, in this window or another:
// what it left is its own and is taken over. What could not be removed is named.
void TstProjectStoreOnDisk::failedSaveAsLeavesNoBlock_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<bool>("otherWindow");
    QTest::newRow("first unlink of the journal fails, retry here") << 1 << false << false;
    QTest::newRow("first unlink of the journal fails, retry in another window") << 1 << false << true;
    QTest::newRow("every unlink of the journal fails, retry here") << 1000 << false << false;
    QTest::newRow("every unlink of the journal fails, retry in another window") << 1000 << false << true;
    QTest::newRow("writes into the new file fail, its rollback's too") << 0 << true << false;
}

void TstProjectStoreOnDisk::failedSaveAsLeavesNoBlock()
{
    QFETCH(int, failures);
    QFETCH(bool, writes);
    QFETCH(bool, otherWindow);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString copy = path(QStringLiteral("Copia.zrn"));
    const QString copyDb = path(QStringLiteral("Copia/Copia.zdb"));
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    projectStoreAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"));
    tstOdFailedUnlinks.clear();
    tstOdJournalUnlinkFailures = failures;
    if (writes)
        tstOdFailWritesInto = QFile::encodeName(copyDb);
    const bool saved = manager->saveProjectAs(copy, projectStoreParameters(QStringLiteral("Copia")), message);
    tstOdJournalUnlinkFailures = 0;
    tstOdFailWritesInto.clear();
    QVERIFY2(writes || !tstOdFailedUnlinks.isEmpty(), "no journal was removed");
    QVERIFY2(!saved, "the save as went through a failed removal of its journal");
    qInfo("%s", qPrintable(message));
    QVERIFY(!QFile::exists(copy));
    const QString failure = message;
    const QString journal = copyDb + QStringLiteral("-journal");
    const bool journalLeft = QFile::exists(journal);
    // The project stays on its own files, with its change.
    QCOMPARE(manager->project()->pdmProject()->wells().size(), 2);

    std::unique_ptr<ProjectManager> retry;
    ProjectManager *retrying = manager.get();
    if (otherWindow) {
        manager->closeProject(true);
        retry = makeManager();
        QVERIFY2(retry->openProject(file, message), qPrintable(message));
        projectStoreAddWell(retry->project(), QStringLiteral("9-NEW-2-RJS"));
        retrying = retry.get();
    }
    QVERIFY2(retrying->saveProjectAs(copy, projectStoreParameters(QStringLiteral("Copia")), message), qPrintable(message));
    retrying->closeProject(true);
    auto reader = makeManager();
    QVERIFY2(reader->openProject(copy, message), qPrintable(message));
    QCOMPARE(reader->project()->pdmProject()->wells().size(), 2);
    reader->closeProject(true);
    QStringList left = QDir(path(QStringLiteral("Copia"))).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{QStringLiteral("Copia.zdb")});
    // What the failed save as could not remove was named.
    if (journalLeft)
        QVERIFY2(failure.contains(QDir::toNativeSeparators(journal)), qPrintable(failure));
}

// A save as that completed but could not remove its marker says so, and is done. The complete
// project it left is no leftover of a save as cut off: a later save as of another project onto
// that name refuses in words, and the document manager asks about the folder instead of taking
// it over.
void TstProjectStoreOnDisk::completedSaveAsIsNoLeftover()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    const QString other = makeProject(QStringLiteral("Outro"));
    QVERIFY(!file.isEmpty() && !other.isEmpty());
    const QString copy = path(QStringLiteral("Copia.zrn"));
    const QString marker = path(QStringLiteral("Copia/Copia.zdb-saveas"));
    auto manager = makeManager();
    QString message;
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    projectStoreAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"));
    tstOdFailedUnlinks.clear();
    tstOdUnlinkSuffix = ".zdb-saveas";
    tstOdJournalUnlinkFailures = 1;
    const bool saved = manager->saveProjectAs(copy, projectStoreParameters(QStringLiteral("Copia")), message);
    tstOdJournalUnlinkFailures = 0;
    tstOdUnlinkSuffix = "-journal";
    QVERIFY2(saved, qPrintable(message));
    QCOMPARE(tstOdFailedUnlinks, QStringList{marker});
    QVERIFY(QFile::exists(marker));
    const QString complete = projectStoreContents(manager->project());
    manager->closeProject(true);
    QCOMPARE(contentsOf(copy), complete);

    auto second = makeManager();
    QVERIFY2(second->openProject(other, message), qPrintable(message));
    const bool overwritten = second->saveProjectAs(copy, projectStoreParameters(QStringLiteral("Copia")), message);
    second->closeProject(true);
    QCOMPARE(contentsOf(copy), complete);
    QVERIFY2(!overwritten, "the complete project was taken for a save as cut off and overwritten");
    QVERIFY2(message.contains(QStringLiteral("já existe")) && message.contains(QDir::toNativeSeparators(path(QStringLiteral("Copia/Copia.zdb")))),
             qPrintable(message));
    // The document manager asks before it writes into that folder.
    QVERIFY(!SQLiteProjectDAO::saveAsWasCutOff(path(QStringLiteral("Copia/Copia.zdb")), copy));
    // The marker that stayed was named.
    const QStringList told = m_warnings.filter(QDir::toNativeSeparators(marker));
    QCOMPARE(told.size(), 1);
    qInfo("%s", qPrintable(told.first()));
    qInfo("%s", qPrintable(message));
}

// The lock file is whole on the disk before anything makes its name last (the save's syncs of
// the folder): no image a power cut can leave while a project is opened and saved holds an empty
// or cut lock, and every one of them opens, without a file to remove by hand.
void TstProjectStoreOnDisk::lockSurvivesAPowerCut()
{
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    auto manager = makeManager();
    QString message;
    QVERIFY(PowerCutDisk::syncTree(m_dir->path()));
    PowerCutDisk::instance().arm(m_dir->path());
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    projectStoreAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"));
    const bool saved = manager->saveProject(message);
    const PowerCutDisk::Point held = PowerCutDisk::instance().now(QStringLiteral("the project open and saved"));
    PowerCutDisk::instance().disarm();
    QVERIFY2(saved, qPrintable(message));
    manager->closeProject(true);
    QList<PowerCutDisk::Point> points = PowerCutDisk::instance().points();
    points << held;
    const QString lockName = QStringLiteral("Bacia/Bacia.zdb.lock");
    const QByteArray mine = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    QStringList table, wrong;
    for (int k = 0; k < points.size(); ++k) {
        const PowerCutDisk::Point &point = points.at(k);
        QString outcome;
        if (!point.files.contains(lockName)) {
            outcome = QStringLiteral("no lock");
        } else {
            const QByteArray lock = point.files.value(lockName);
            outcome = lock.startsWith(mine) && lock.contains("\nfile ") && lock.endsWith('\n')
                          ? QStringLiteral("whole lock")
                          : QStringLiteral("cut lock of %1 bytes").arg(lock.size());
        }
        const QString image = m_dir->path() + QStringLiteral("/image%1").arg(k);
        QVERIFY(PowerCutDisk::write(point, image));
        const QString reads = contentsOf(image + QStringLiteral("/Bacia.zrn"));
        const bool opens = !reads.startsWith(QStringLiteral("refused: "));
        outcome += opens ? QStringLiteral(", opens") : QStringLiteral(", ") + reads;
        const QString row = QStringLiteral("%1 %2 -> %3").arg(k).arg(point.after, outcome);
        table << row;
        if (outcome.startsWith(QStringLiteral("cut")) || !opens)
            wrong << row;
    }
    qInfo("%s", qPrintable(QStringLiteral("power cut after the sync of ... -> the lock in the image\n") + table.join('\n')));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// Every system call from the commit point of a save on (the journal's removal; for a save as,
// that of the new database's first commit, then the project file put in place, the folders'
// syncs, the marker's removal, the old lock's removal) fails once, in turn. A save that said it was
// done left the new state on disk and the window saves on; one that said nothing was saved left
// the file as before and a retry saves it: never "nothing saved" over a file that holds the
// change, nor "saved" over one that does not.
void TstProjectStoreOnDisk::failureAfterTheCommitPoint_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<bool>("wal");
    QTest::newRow("save") << false << false << false;
    QTest::newRow("save as") << true << false << false;
    QTest::newRow("first save of a converted project") << false << true << false;
    QTest::newRow("save, the database in WAL mode before its open") << false << false << true;
    QTest::newRow("save as, the database in WAL mode before its open") << true << false << true;
}

void TstProjectStoreOnDisk::failureAfterTheCommitPoint()
{
    QFETCH(bool, saveAs);
    QFETCH(bool, converted);
    QFETCH(bool, wal);
    QStringList table, wrong;
    QStringList steps;
    // From the last commit of the database on: the new database's writes before it are a save
    // as's that fails as a whole (tested apart).
    int firstStep = 1;
    int total = 0;
    for (int failAt = 0; failAt == 0 || failAt <= total; failAt = failAt == 0 ? firstStep : failAt + 1) {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_warnings.clear();
        // One save per step: the same project each time, made once.
        const QString file = copyOfMadeProject(QStringLiteral("Bacia"));
        QVERIFY(!file.isEmpty());
        const QString target = saveAs ? path(QStringLiteral("Copia.zrn")) : file;
        const auto parameters = projectStoreParameters(QStringLiteral("Copia"));
        // An older model, converted at the open after a copy of the file is kept beside it.
        if (converted)
            QCOMPARE(tstOdModelVersion(path(QStringLiteral("Bacia/Bacia.zdb")), QStringLiteral("1.27")), QStringLiteral("1.27"));
        if (wal)
            QVERIFY(projectStoreLeaveWal(path(QStringLiteral("Bacia/Bacia.zdb")),
                                         QStringLiteral("UPDATE Well SET name = '7-ABC-1-WAL'")));
        auto manager = makeManager();
        QString message;
        {
            ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
            boxes.push(QMessageBox::Yes);
            QVERIFY2(manager->openProject(file, message), qPrintable(message));
        }
        const QString before = projectStoreContents(manager->project());
        manager->project()->pdmProject()->wells().first().data()->setName(QStringLiteral("7-ABC-1A-RJS"));
        projectStoreAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"), 800, 3.0);
        const QString after = projectStoreContents(manager->project());

        tstOdCalls = TstOdFailedCalls();
        tstOdCalls.root = QDir::cleanPath(m_dir->path());
        tstOdCalls.commitCall = "unlink";
        tstOdCalls.commitPath = saveAs ? QStringLiteral("/Copia.zdb-journal") : QStringLiteral("/Bacia.zdb-journal");
        tstOdCalls.failAt = failAt;
        PowerCutDisk::syncFailure = &tstOdSyncFailure;
        tstOdCalls.armed = true;
        const bool saved = saveAs ? manager->saveProjectAs(target, parameters, message) : manager->saveProject(message);
        tstOdCalls.armed = false;
        PowerCutDisk::syncFailure = nullptr;
        if (failAt == 0) {
            total = int(tstOdCalls.calls.size());
            firstStep = int(tstOdCalls.calls.lastIndexOf(QRegularExpression(QStringLiteral("^unlink .*-journal$")))) + 1;
            steps = tstOdCalls.calls.mid(firstStep - 1);
            QVERIFY2(saved, qPrintable(message));
            QVERIFY2(!steps.isEmpty(), "no call after the commit point");
        }
        QString outcome;
        bool sound = false;
        if (saved) {
            // The window saves on, from the state it was told is saved.
            projectStoreAddWell(manager->project(), QStringLiteral("3-MORE-3-RJS"), 300, 5.0);
            QString again;
            const bool savedAgain = manager->saveProject(again);
            const QString later = projectStoreContents(manager->project());
            manager->closeProject(true);
            const QString reads = contentsOf(target);
            sound = savedAgain && reads == later;
            outcome = !savedAgain ? QStringLiteral("saved, the next save fails: ") + again
                      : sound      ? QStringLiteral("saved")
                                   : QStringLiteral("saved, the file reads ") + reads;
            // The fixture's wells draw the validation's remarks: only what the save told counts.
            const QStringList told = m_warnings.filter(QRegularExpression(QStringLiteral("^Aviso\\|")));
            if (!told.isEmpty())
                outcome += QStringLiteral(", told: ") + told.join(QLatin1Char(' '));
        } else {
            const QString reads = contentsOf(target, true);
            const bool asBefore = reads == (saveAs ? QStringLiteral("none") : before);
            QString again;
            const bool retried = saveAs ? manager->saveProjectAs(target, parameters, again) : manager->saveProject(again);
            manager->closeProject(true);
            const QString finally = contentsOf(target);
            sound = asBefore && retried && finally == after;
            outcome = !asBefore ? QStringLiteral("\"nothing saved\", the file reads ") + reads
                      : !retried ? QStringLiteral("nothing saved, the retry fails: ") + again
                      : sound    ? QStringLiteral("nothing saved, the retry saves")
                                 : QStringLiteral("nothing saved, after the retry the file reads ") + finally;
            outcome += QStringLiteral(" (told: %1)").arg(message.left(160));
        }
        if (saveAs && contentsOf(file) != before) {
            outcome += QStringLiteral(", the old project changed");
            sound = false;
        }
        const QString row = failAt == 0 ? QStringLiteral("no failure -> %1").arg(outcome)
                                        : QStringLiteral("%1 fails -> %2").arg(tstOdCalls.failed, outcome);
        table << row;
        if (!sound)
            wrong << row;
    }
    qInfo("%s", qPrintable(QStringLiteral("calls after the commit point: %1\n").arg(steps.join(QStringLiteral(", ")))
                           + table.join(QLatin1Char('\n'))));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 3 && (qstrcmp(argv[1], "--hold") == 0 || qstrcmp(argv[1], "--try") == 0))
        return tstOdChild(argv[1], QString::fromLocal8Bit(argv[2]));
    TstProjectStoreOnDisk test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectStoreOnDisk.moc"
