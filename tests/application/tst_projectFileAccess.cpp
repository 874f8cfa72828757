// What the program does with a project's database file while the project is open: closing any
// descriptor of a file drops every POSIX lock the process holds on it, SQLite's own included, so
// nothing but SQLite's connections and the lock's one kept descriptor may open the file. Every
// open and close of the file is seen here by taking over the C library's (a definition in the
// test program comes first), with the library that made the call.
#include <QTest>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "applicationImportSource.h"
#include "importFromProject.h"
#include "importProjectSource.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "projectStoreFixture.h"
#include "projectWarning.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct TstFaEvent
{
    bool open;
    bool bySqlite;
    // Other descriptors of the file open at that moment.
    int others;
    std::string step;
};

// The files watched (by device and inode, looked up at each call) and what was done to them.
struct TstFaWatch
{
    std::mutex mutex;
    bool armed = false;
    std::vector<std::string> paths;
    std::string step;
    // Descriptor -> (watched path, opened by SQLite).
    std::map<int, std::pair<std::string, bool>> open;
    std::map<std::string, std::vector<TstFaEvent>> events;
};

TstFaWatch &tstFaWatch()
{
    static TstFaWatch watch;
    return watch;
}

bool tstFaFromSqlite(const void *caller)
{
    Dl_info info;
    return caller && ::dladdr(caller, &info) && info.dli_fname && std::strstr(info.dli_fname, "libsqlite3");
}

void tstFaOpened(int fd, const void *caller)
{
    if (fd < 0)
        return;
    TstFaWatch &watch = tstFaWatch();
    std::lock_guard<std::mutex> lock(watch.mutex);
    if (!watch.armed)
        return;
    struct stat mine;
    if (::fstat(fd, &mine) != 0)
        return;
    for (const std::string &path : watch.paths) {
        struct stat status;
        if (::stat(path.c_str(), &status) != 0 || status.st_dev != mine.st_dev || status.st_ino != mine.st_ino)
            continue;
        int others = 0;
        for (const auto &entry : watch.open)
            others += entry.second.first == path;
        const bool sqlite = tstFaFromSqlite(caller);
        watch.open[fd] = {path, sqlite};
        watch.events[path].push_back({true, sqlite, others, watch.step});
        return;
    }
}

void tstFaClosing(int fd, const void *caller)
{
    TstFaWatch &watch = tstFaWatch();
    std::lock_guard<std::mutex> lock(watch.mutex);
    const auto it = watch.open.find(fd);
    if (it == watch.open.end())
        return;
    const std::string path = it->second.first;
    watch.open.erase(it);
    if (!watch.armed)
        return;
    int others = 0;
    for (const auto &entry : watch.open)
        others += entry.second.first == path;
    watch.events[path].push_back({false, tstFaFromSqlite(caller), others, watch.step});
}

template <typename Fn> Fn tstFaReal(const char *name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

mode_t tstFaMode(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

// The page check's gate: its thread waits here, before its statement runs, until the check is
// asked to stop (sqlite3_interrupt), the test lets it go, or 5 s passed.
struct TstFaGate
{
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;
    bool reached = false;
    bool open = false;
    bool timedOut = false;
    std::thread::id mainThread;
    // What the check's statement returned after the gate (SQLITE_ROW: it ran).
    std::vector<int> results;
};

TstFaGate &tstFaGate()
{
    static TstFaGate gate;
    return gate;
}

} // namespace

extern "C" int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = tstFaMode(flags, args);
    va_end(args);
    static const auto real = tstFaReal<int (*)(const char *, int, ...)>("open");
    const int fd = real(path, flags, mode);
    tstFaOpened(fd, __builtin_return_address(0));
    return fd;
}

extern "C" int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = tstFaMode(flags, args);
    va_end(args);
    static const auto real = tstFaReal<int (*)(const char *, int, ...)>("open64");
    const int fd = real(path, flags, mode);
    tstFaOpened(fd, __builtin_return_address(0));
    return fd;
}

extern "C" int openat(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = tstFaMode(flags, args);
    va_end(args);
    static const auto real = tstFaReal<int (*)(int, const char *, int, ...)>("openat");
    const int fd = real(dir, path, flags, mode);
    tstFaOpened(fd, __builtin_return_address(0));
    return fd;
}

extern "C" int openat64(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = tstFaMode(flags, args);
    va_end(args);
    static const auto real = tstFaReal<int (*)(int, const char *, int, ...)>("openat64");
    const int fd = real(dir, path, flags, mode);
    tstFaOpened(fd, __builtin_return_address(0));
    return fd;
}

extern "C" int __open_2(const char *path, int flags)
{
    static const auto real = tstFaReal<int (*)(const char *, int)>("__open_2");
    const int fd = real(path, flags);
    tstFaOpened(fd, __builtin_return_address(0));
    return fd;
}

extern "C" int __open64_2(const char *path, int flags)
{
    static const auto real = tstFaReal<int (*)(const char *, int)>("__open64_2");
    const int fd = real(path, flags);
    tstFaOpened(fd, __builtin_return_address(0));
    return fd;
}

extern "C" int close(int fd)
{
    static const auto real = tstFaReal<int (*)(int)>("close");
    tstFaClosing(fd, __builtin_return_address(0));
    return real(fd);
}

extern "C" int sqlite3_busy_timeout(sqlite3 *db, int ms)
{
    static const auto real = tstFaReal<int (*)(sqlite3 *, int)>("sqlite3_busy_timeout");
    TstFaGate &gate = tstFaGate();
    std::unique_lock<std::mutex> lock(gate.mutex);
    // The page check's thread sets its wait for writers just before its statement.
    if (gate.armed && !gate.reached && std::this_thread::get_id() != gate.mainThread) {
        gate.reached = true;
        gate.changed.notify_all();
        gate.timedOut = !gate.changed.wait_for(lock, std::chrono::seconds(5), [&gate] { return gate.open; });
    }
    lock.unlock();
    return real(db, ms);
}

extern "C" void sqlite3_interrupt(sqlite3 *db)
{
    static const auto real = tstFaReal<void (*)(sqlite3 *)>("sqlite3_interrupt");
    real(db);
    TstFaGate &gate = tstFaGate();
    std::lock_guard<std::mutex> lock(gate.mutex);
    gate.open = true;
    gate.changed.notify_all();
}

extern "C" int sqlite3_step(sqlite3_stmt *statement)
{
    static const auto real = tstFaReal<int (*)(sqlite3_stmt *)>("sqlite3_step");
    const int rc = real(statement);
    static const auto text = reinterpret_cast<const char *(*)(sqlite3_stmt *)>(::dlsym(RTLD_DEFAULT, "sqlite3_sql"));
    const char *sql = text(statement);
    if (sql && std::strncmp(sql, "PRAGMA quick_check", 18) == 0) {
        TstFaGate &gate = tstFaGate();
        std::lock_guard<std::mutex> lock(gate.mutex);
        if (gate.armed)
            gate.results.push_back(rc);
    }
    return rc;
}

namespace {

void tstFaStep(const char *step)
{
    std::lock_guard<std::mutex> lock(tstFaWatch().mutex);
    tstFaWatch().step = step;
}

void tstFaWatchFile(const QString &path)
{
    std::lock_guard<std::mutex> lock(tstFaWatch().mutex);
    tstFaWatch().paths.push_back(QFile::encodeName(path).toStdString());
    tstFaWatch().armed = true;
}

// What broke the rule, one line each: a descriptor closed outside SQLite while the file was open
// elsewhere here (SQLite's locks went with it), or more than the lock's one descriptor outside
// SQLite open at once.
QStringList tstFaBroken()
{
    TstFaWatch &watch = tstFaWatch();
    std::lock_guard<std::mutex> lock(watch.mutex);
    QStringList broken;
    for (const auto &file : watch.events) {
        int outside = 0;
        for (const TstFaEvent &event : file.second) {
            const QString where = QStringLiteral("%1 (%2): ").arg(QString::fromStdString(event.step),
                                                                   QFileInfo(QString::fromStdString(file.first)).fileName());
            if (event.bySqlite)
                continue;
            outside += event.open ? 1 : -1;
            if (!event.open && event.others > 0)
                broken << where + QStringLiteral("closed outside SQLite while %1 other descriptor(s) were open")
                                      .arg(event.others);
            if (event.open && outside > 1)
                broken << where + QStringLiteral("opened outside SQLite beside the lock's descriptor");
        }
    }
    return broken;
}

void tstFaArmGate()
{
    TstFaGate &gate = tstFaGate();
    std::lock_guard<std::mutex> lock(gate.mutex);
    gate.armed = true;
    gate.reached = false;
    gate.open = false;
    gate.timedOut = false;
    gate.results.clear();
}

void tstFaOpenGate()
{
    TstFaGate &gate = tstFaGate();
    std::lock_guard<std::mutex> lock(gate.mutex);
    gate.open = true;
    gate.changed.notify_all();
}

void tstFaDisarm()
{
    TstFaWatch &watch = tstFaWatch();
    std::lock_guard<std::mutex> lock(watch.mutex);
    watch.armed = false;
    watch.paths.clear();
    watch.events.clear();
    watch.open.clear();
    TstFaGate &gate = tstFaGate();
    std::lock_guard<std::mutex> gateLock(gate.mutex);
    gate.armed = false;
    gate.reached = false;
    gate.open = false;
    gate.timedOut = false;
    gate.results.clear();
}

} // namespace

class TstProjectFileAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlySqliteAndTheLockOpenTheFile();
    void importSourceCheckIsShown();
    void closeStopsThePageCheck();
    void refusedOpensKeepNoDescriptor();
    void saveOfNothingRecordsTheChangeDate();

private:
    QString makeProject(const QString &name, int wells);
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    TestSettingsSandbox m_sandbox;
    PdmfmAppFolders m_folders;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_warnings;
};

void TstProjectFileAccess::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY(m_sandbox.holdsStore());
    applicationRegisterImportSource();
    m_folders.registerFileType(QStringLiteral("Shape"), QStringLiteral("Arquivo shape"), QStringLiteral("shapes"),
                               QString(), PdmfmAppFolders::ProjectLocation, QString());
    tstFaGate().mainThread = std::this_thread::get_id();
}

void TstProjectFileAccess::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_warnings.clear();
    projectSetWarningSink([this](const QString &title, const QString &text) { m_warnings << title + '|' + text; });
}

void TstProjectFileAccess::cleanup()
{
    tstFaDisarm();
}

QString TstProjectFileAccess::makeProject(const QString &name, int wells)
{
    auto manager = projectStoreManager(&m_folders);
    const QString file = path(name + QStringLiteral(".zrn"));
    QString message;
    if (!manager->newProject(file, projectStoreParameters(name), message)) {
        qWarning("%s", qPrintable(message));
        return QString();
    }
    for (int w = 0; w < wells; ++w)
        projectStoreAddWell(manager->project(), QStringLiteral("%1-%2").arg(name).arg(w), 2000, w + 1.0);
    if (!manager->saveProject(message)) {
        qWarning("%s", qPrintable(message));
        return QString();
    }
    manager->closeProject(true);
    return file;
}

// Open, lazy loads beside the page check, a save, a save as with a file of the project copied
// by the copy worker, an import from another project and its save: the database files are opened
// outside SQLite only by their locks, and no descriptor of them is closed outside SQLite while
// SQLite has them open.
void TstProjectFileAccess::onlySqliteAndTheLockOpenTheFile()
{
    const QString file = makeProject(QStringLiteral("Bacia"), 3);
    const QString other = makeProject(QStringLiteral("Outra"), 1);
    QVERIFY(!file.isEmpty() && !other.isEmpty());
    QVERIFY(QDir().mkpath(path(QStringLiteral("Bacia/shapes"))));
    {
        QFile shape(path(QStringLiteral("Bacia/shapes/mapa.shp")));
        QVERIFY(shape.open(QIODevice::WriteOnly));
        shape.write(QByteArray(256 * 1024, 's'));
    }
    tstFaWatchFile(path(QStringLiteral("Bacia/Bacia.zdb")));
    tstFaWatchFile(path(QStringLiteral("Copia/Copia.zdb")));
    tstFaWatchFile(path(QStringLiteral("Outra/Outra.zdb")));
    auto manager = projectStoreManager(&m_folders);
    QString message;
    tstFaStep("open");
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    tstFaStep("lazy loads");
    QVERIFY(!projectStoreContents(manager->project()).startsWith(QStringLiteral("unreadable")));
    tstFaStep("page check");
    auto *dao = qobject_cast<SQLiteProjectDAO *>(manager->projectDAO());
    QVERIFY(dao);
    QCOMPARE(dao->damage(), QString());
    tstFaStep("save");
    projectStoreAddWell(manager->project(), QStringLiteral("novo"));
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    tstFaStep("save as");
    PdmfmFileManager *files = manager->project()->fileManager();
    QVERIFY(files);
    QVERIFY(!files->addFile(QStringLiteral("Shape"), PdmfmAppFolders::ProjectLocation, QStringLiteral("shapes/mapa.shp"))
                 .isEmpty());
    QVERIFY2(manager->saveProjectAs(path(QStringLiteral("Copia.zrn")), projectStoreParameters(QStringLiteral("Copia")),
                                    message),
             qPrintable(message));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("Copia/shapes/mapa.shp"))));
    tstFaStep("import");
    {
        std::unique_ptr<ImportProjectSource> source(
            importOpenProjectSource(manager->project(), other, false, &message));
        QVERIFY2(source, qPrintable(message));
        QAbstractItemModel *tree = source->treeModel();
        tree->setData(tree->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        ImportFromProject import(manager->project(), source->project());
        QString errors;
        QCOMPARE(import.run(ImportFromProject::selection(tree, source->project()->pdmProject()), false, {}, &errors),
                 ImportFromProject::Imported);
        QCOMPARE(errors, QString());
    }
    tstFaStep("save after the import");
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    const QStringList broken = tstFaBroken();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    tstFaStep("close");
    manager->closeProject(true);
    // No false damage, no read-only place (the fixture's curves draw validation notes).
    const QStringList told = m_warnings.filter(QRegularExpression(QStringLiteral("^Aviso\\|")));
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
}

// The page check of a project opened for an import runs before its data is offered: while it
// runs a progress box says so and the program goes on serving its events.
void TstProjectFileAccess::importSourceCheckIsShown()
{
    const QString other = makeProject(QStringLiteral("Outra"), 1);
    QVERIFY(!other.isEmpty());
    auto manager = projectStoreManager(&m_folders);
    QString message;
    QVERIFY2(manager->newProject(path(QStringLiteral("Bacia.zrn")), projectStoreParameters(QStringLiteral("Bacia")),
                                 message),
             qPrintable(message));
    tstFaArmGate();
    QString shown;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QProgressDialog *>(widget);
            if (box && box->isVisible() && shown.isEmpty()) {
                shown = box->labelText();
                tstFaOpenGate();
            }
        }
    });
    poll.start();
    std::unique_ptr<ImportProjectSource> source(importOpenProjectSource(manager->project(), other, false, &message));
    poll.stop();
    QVERIFY2(source, qPrintable(message));
    QVERIFY2(!tstFaGate().timedOut, "no progress box while the page check ran");
    QCOMPARE(shown, QStringLiteral("Verificando a base de dados:\n")
                        + QDir::toNativeSeparators(path(QStringLiteral("Outra/Outra.zdb"))));
    QCOMPARE(tstFaGate().results, std::vector<int>({SQLITE_ROW, SQLITE_DONE}));
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog *>(widget) || !widget->isVisible());
    source.reset();
    manager->closeProject(true);
}

// A project closed right after its open, before the page check's statement ran: the check
// stops there instead of reading the whole file.
void TstProjectFileAccess::closeStopsThePageCheck()
{
    const QString file = makeProject(QStringLiteral("Bacia"), 1);
    QVERIFY(!file.isEmpty());
    auto manager = projectStoreManager(&m_folders);
    QString message;
    tstFaArmGate();
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    {
        std::unique_lock<std::mutex> lock(tstFaGate().mutex);
        QVERIFY(tstFaGate().changed.wait_for(lock, std::chrono::seconds(5), [] { return tstFaGate().reached; }));
    }
    manager->closeProject(true);
    QVERIFY2(!tstFaGate().timedOut, "the close did not ask the check to stop");
    for (const int rc : tstFaGate().results)
        QVERIFY2(rc == SQLITE_INTERRUPT, qPrintable(QStringLiteral("the check ran on after the close (%1)").arg(rc)));
}

namespace {

// The descriptors of this program that name the file.
int tstFaDescriptorsOf(const QString &file)
{
    struct stat target;
    if (::stat(QFile::encodeName(file).constData(), &target) != 0)
        return -1;
    int count = 0;
    const QStringList entries =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        struct stat status;
        if (::fstat(entry.toInt(), &status) == 0 && status.st_dev == target.st_dev && status.st_ino == target.st_ino)
            ++count;
    }
    return count;
}

} // namespace

// Windows refused while another holds the project: each refusal's descriptor of the file is kept
// while SQLite has the file open here (closing it would drop SQLite's locks), but refusals do not
// add up; once the holder closes, none is left.
void TstProjectFileAccess::refusedOpensKeepNoDescriptor()
{
    const QString file = makeProject(QStringLiteral("Bacia"), 1);
    QVERIFY(!file.isEmpty());
    const QString db = path(QStringLiteral("Bacia/Bacia.zdb"));
    auto holder = projectStoreManager(&m_folders);
    QString message;
    QVERIFY2(holder->openProject(file, message), qPrintable(message));
    auto *dao = qobject_cast<SQLiteProjectDAO *>(holder->projectDAO());
    QVERIFY(dao);
    QCOMPARE(dao->damage(), QString());
    const int held = tstFaDescriptorsOf(db);
    for (int n = 0; n < 20; ++n) {
        auto second = projectStoreManager(&m_folders);
        QVERIFY(!second->openProject(file, message));
    }
    const int after = tstFaDescriptorsOf(db);
    QVERIFY2(after <= held + 1, qPrintable(QStringLiteral("%1 descriptors with the holder, %2 after 20 refusals")
                                               .arg(held)
                                               .arg(after)));
    holder->closeProject(true);
    auto next = projectStoreManager(&m_folders);
    QVERIFY2(next->openProject(file, message), qPrintable(message));
    next->closeProject(true);
    QCOMPARE(tstFaDescriptorsOf(db), 0);
}

// A save right after the open, with nothing changed, writes only the change author and date:
// it does not wait for the page check, which still runs, gives way to that write and runs again
// after it; the file holds the new date.
void TstProjectFileAccess::saveOfNothingRecordsTheChangeDate()
{
    const QString file = makeProject(QStringLiteral("Bacia"), 1);
    QVERIFY(!file.isEmpty());
    auto manager = projectStoreManager(&m_folders);
    QString message;
    tstFaArmGate();
    QVERIFY2(manager->openProject(file, message), qPrintable(message));
    const QDateTime opened = manager->project()->changeDate();
    QVERIFY(opened.isValid());
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    {
        std::lock_guard<std::mutex> lock(tstFaGate().mutex);
        QVERIFY2(!tstFaGate().timedOut, "the save waited for the page check");
    }
    const QDateTime saved = manager->project()->changeDate();
    QVERIFY2(saved > opened, qPrintable(saved.toString(Qt::ISODateWithMs) + QStringLiteral(" after ")
                                         + opened.toString(Qt::ISODateWithMs)));
    tstFaOpenGate();
    auto *dao = qobject_cast<SQLiteProjectDAO *>(manager->projectDAO());
    QVERIFY(dao);
    // The check ran again, whole, after the write.
    QCOMPARE(dao->damage(), QString());
    manager->closeProject(true);
    auto reader = projectStoreManager(&m_folders);
    QVERIFY2(reader->openProject(file, message), qPrintable(message));
    QCOMPARE(reader->project()->changeDate(), saved);
    QVERIFY(!reader->project()->changeAuthor().isEmpty());
    reader->closeProject(true);
}

QTEST_MAIN(TstProjectFileAccess)
#include "tst_projectFileAccess.moc"
