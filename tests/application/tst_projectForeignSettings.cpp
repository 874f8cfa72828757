// A project database whose own settings another SQLite program changed (the journal mode, the
// page size, the vacuum mode, the text encoding, another program's application id and version):
// each is made the program's own at the open, refused in words, or leaves every road of the
// store whole (open, save, save as, the conversion and its backup, an import from it).
#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "applicationBody.h"
#include "applicationImportSource.h"
#include "importProjectSource.h"
#include "modalAnswerer.h"
#include "pdmfmAppFolders.h"
#include "projectStoreFixture.h"
#include "projectWarning.h"
#include "settingsSandbox.h"
#include "sglInit.h"

#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The well as the other program left it: renamed, with a letter outside ASCII.
const char *const kTstFsRenamed = "7-ABC-1-RJS-Ç";

// Statements run on a database as another program's connection runs them; the error, empty when
// all ran.
QString tstFsRun(const QString &file, const QStringList &statements)
{
    // The return is empty on success, so callers can compare it with an empty QString. At the
    // first statement that fails, the text holds that statement and the driver's error, and the
    // rest are not run.
    QString failure;
    {
        // The inner block ends the life of the handle and the query before removeDatabase is
        // called. Qt warns that a connection is still in use, and the queries stop working, when a
        // copy outlives its removal.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstFsRun"));
        db.setDatabaseName(file);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            QSqlQuery query(db);
            for (const QString &statement : statements) {
                if (!query.exec(statement)) {
                    failure = statement + QStringLiteral(": ") + query.lastError().text();
                    break;
                }
            }
            // Finishing the query releases its statement, so the close is not held up by one still
            // active.
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstFsRun"));
    return failure;
}

// The first value of a query on a file, read only.
QString tstFsPeek(const QString &file, const QString &sql)
{
    // A file that does not open, a query that fails and a result without rows all give an empty
    // string. A caller that compares with a known value therefore sees any of them as a mismatch.
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstFsPeek"));
        db.setDatabaseName(file);
        // Read-only access keeps the check from altering the very setting it looks at.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstFsPeek"));
    return value;
}

// The statement has no WHERE, so every row of Well takes the new name. The name then serves as the
// mark of the foreign commit: wherever it is read back, that commit survived.
QString tstFsRename()
{
    return QStringLiteral("UPDATE Well SET name = '%1'").arg(QString::fromUtf8(kTstFsRenamed));
}

// The same database written again in UTF-16: the encoding is chosen only in an empty file (and
// an attached file must share it), so the rows go over one by one.
QString tstFsToUtf16(const QString &file)
{
    // The copy is built beside the original, so the final rename stays in one folder.
    const QString copy = file + QStringLiteral(".utf16");
    QString failure;
    {
        QSqlDatabase from = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstFsFrom"));
        from.setDatabaseName(file);
        QSqlDatabase to = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstFsTo"));
        to.setDatabaseName(copy);
        if (!from.open() || !to.open())
            return QStringLiteral("the files could not be opened");
        QSqlQuery read(from);
        QSqlQuery write(to);
        QStringList tables, later;
        // The encoding has to be set before the first CREATE, since SQLite fixes it once the
        // database has content. The list leaves out entries without SQL, such as automatic
        // indexes, and the sqlite_ names, which SQLite reserves and makes itself.
        bool ok = write.exec(QStringLiteral("PRAGMA encoding = 'UTF-16le'"))
                  && read.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql NOT NULL "
                                              "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
        // Only tables are created in this pass. Indexes, triggers and views wait in "later": a
        // trigger present during the copy would fire on each INSERT and add or change rows that
        // the original does not have.
        while (ok && read.next()) {
            if (read.value(0).toString() == QLatin1String("table")) {
                ok = write.exec(read.value(2).toString());
                tables << read.value(1).toString();
            } else {
                later << read.value(2).toString();
            }
        }
        // One transaction around all the rows spares a commit, with its sync to disk, for each
        // INSERT.
        ok = ok && to.transaction();
        for (const QString &table : std::as_const(tables)) {
            ok = ok && read.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
            while (ok && read.next()) {
                QStringList marks;
                // One placeholder is made per column, so a table of three columns gets VALUES
                // (?,?,?). Binding the values leaves quotes and binary data intact, which pasting
                // them into the SQL text would not.
                for (int c = 0; c < read.record().count(); ++c)
                    marks << QStringLiteral("?");
                ok = write.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, marks.join(',')));
                for (int c = 0; ok && c < read.record().count(); ++c)
                    write.addBindValue(read.value(c));
                ok = ok && write.exec();
            }
        }
        // With "ok" already false nothing more is run, so the error texts gathered below are still
        // those of the step that failed.
        for (const QString &statement : std::as_const(later))
            ok = ok && write.exec(statement);
        ok = ok && to.commit();
        if (!ok)
            failure = write.lastError().text() + read.lastError().text();
        read.finish();
        write.finish();
        from.close();
        to.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstFsFrom"));
    QSqlDatabase::removeDatabase(QStringLiteral("tstFsTo"));
    if (!failure.isEmpty())
        return failure;
    // QFile::rename does not overwrite an existing file, so the original must be removed first.
    // Both connections are closed and removed by then.
    if (!QFile::remove(file) || !QFile::rename(copy, file))
        return QStringLiteral("the copy could not take the file's place");
    return QString();
}

// Makes a folder unwritable, for root too (an immutable folder refuses even root).
bool tstFsSetWritable(const QString &path, bool writable)
{
    // Root passes over permission bits, so the immutable attribute is used instead. Where chattr
    // is missing or the file system does not support it, the result is false and the caller turns
    // that into a skip.
    if (geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"), {writable ? QStringLiteral("-i") : QStringLiteral("+i"), path}) == 0;
    // For an ordinary user the folder goes between 0700 and 0500. It can still be listed and
    // entered, but no file can be created or removed in it, which is what SQLite needs to do with
    // the -wal and -shm files.
    const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return QFile::setPermissions(path, writable ? all : all & ~QFileDevice::WriteOwner);
}

} // namespace

// Runs every foreign setting through every road, one data row per pair. Each row gets its own
// temporary folder and project; what a setting leaves behind outside the files (a locked folder,
// an open connection) is kept in members so that cleanup can undo it even after a failed check.
class TstProjectForeignSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void foreignSettings_data();
    void foreignSettings();

private:
    // The managers get a pointer to m_folders, so they must not outlive the fixture; the test
    // keeps them in local variables.
    std::unique_ptr<ProjectManager> makeManager() { return projectStoreManager(&m_folders); }
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QString makeProject(const QString &name);
    // What a project file reads as: its wells' contents, or why it did not open.
    QString contentsOf(const QString &projectFile);
    // The setting as another program leaves it, with the rename it commits.
    QString applySetting(const QString &setting, const QString &database);

    TestSettingsSandbox m_sandbox;
    PdmfmAppFolders m_folders;
    // Replaced in init for each row, which deletes the previous folder. Folders locked by a row
    // must be writable again by then.
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_warnings;
    // Folders to unlock in cleanup, added only once locking them has succeeded.
    QStringList m_unwritable;
    // Another program's connection, held open over the test.
    QString m_holder;
};

void TstProjectForeignSettings::initTestCase()
{
    installWarningSinks();
    // This comes before any row because init clears QSettings. When a check fails here, QtTest
    // runs none of the rows, so the clearing does not take place either.
    QVERIFY(m_sandbox.holdsStore());
    SglInit();
    applicationRegisterImportSource();
}

void TstProjectForeignSettings::init()
{
    QSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_warnings.clear();
    projectSetWarningSink([this](const QString &title, const QString &text) { m_warnings << title + '|' + text; });
}

// QtTest calls this after each row, also when it failed or was skipped, and the refused rows call
// it themselves halfway. It must therefore bear a second call: the list and the holder name are
// emptied once dealt with.
void TstProjectForeignSettings::cleanup()
{
    for (const QString &folder : std::as_const(m_unwritable))
        tstFsSetWritable(folder, true);
    m_unwritable.clear();
    if (!m_holder.isEmpty()) {
        // The false keeps Qt from opening the connection again just to close it. The temporary
        // handle is gone at the end of the statement, so the removal on the next line finds no
        // copy in use.
        QSqlDatabase::database(m_holder, false).close();
        QSqlDatabase::removeDatabase(m_holder);
        m_holder.clear();
    }
    // Takes out the sink set in init, whose lambda captures this fixture.
    installWarningSinks();
}

QString TstProjectForeignSettings::makeProject(const QString &name)
{
    return projectStoreMakeProject(&m_folders, path(name + QStringLiteral(".zrn")), name);
}

// Opens the file with a manager of its own, so the answer comes from what is on disk and not from
// the state of a manager under test. Failures come back as "none" or "refused: ..." text, which
// shows up in the failed comparison.
QString TstProjectForeignSettings::contentsOf(const QString &projectFile)
{
    if (!QFileInfo::exists(projectFile))
        return QStringLiteral("none");
    auto reader = makeManager();
    // An older model is converted, as the user would let it.
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    // The answer is queued before the open, because the question is asked from inside openProject
    // and would otherwise wait for a user.
    boxes.push(QMessageBox::Yes);
    QString message;
    if (!reader->openProject(projectFile, message))
        return QStringLiteral("refused: ") + message;
    const QString contents = projectStoreContents(reader->project());
    reader->closeProject(true);
    return contents;
}

// Returns an empty string when the setting is in place, text starting with "skip: " when the
// machine cannot produce it, and any other text for a failure. The database must not be open
// elsewhere when this is called.
QString TstProjectForeignSettings::applySetting(const QString &setting, const QString &database)
{
    // The three WAL rows share this start. The rename is committed first, while the folder can
    // still be written; the row that names neither "read-only" nor "held" stops there, with the
    // commit waiting in the -wal.
    if (setting.startsWith(QStringLiteral("WAL"))) {
        if (!projectStoreLeaveWal(database, tstFsRename()))
            return QStringLiteral("the WAL mode could not be left in the file");
        if (setting.contains(QStringLiteral("read-only"))) {
            const QString folder = QFileInfo(database).path();
            if (!tstFsSetWritable(folder, false))
                return QStringLiteral("skip: this machine cannot make a folder unwritable");
            m_unwritable << folder;
        } else if (setting.contains(QStringLiteral("held"))) {
            // The name is stored before the open, so cleanup removes the connection even when the
            // read fails. The local handle ends with this block, but Qt's registry keeps the
            // connection open under that name.
            m_holder = QStringLiteral("tstFsHolder");
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_holder);
            db.setDatabaseName(database);
            QSqlQuery query(db);
            // SQLite touches the file only at the first statement, so a bare open would hold
            // nothing. After this read the connection keeps its shared lock on the WAL database,
            // and the exclusive lock needed to leave WAL mode cannot be had.
            if (!db.open() || !query.exec(QStringLiteral("SELECT count(*) FROM Well")) || !query.next())
                return QStringLiteral("the other program could not read the file");
        }
        return QString();
    }
    if (setting == QLatin1String("UTF-16 text")) {
        const QString failure = tstFsToUtf16(database);
        if (!failure.isEmpty())
            return failure;
        // Makes sure the rewritten file really has the encoding, since the row would otherwise
        // pass on a UTF-8 file. The rename comes after it, so its non-ASCII letter is stored by
        // way of UTF-16.
        if (tstFsPeek(database, QStringLiteral("PRAGMA encoding")) != QLatin1String("UTF-16le"))
            return QStringLiteral("the file is not in UTF-16");
        return tstFsRun(database, {tstFsRename()});
    }
    QStringList statements;
    // On a database that already has tables, both the page size and a change of auto_vacuum from
    // none take effect only when VACUUM rebuilds the file. 65536 is the largest page SQLite
    // allows.
    if (setting == QLatin1String("page size 1024"))
        statements << QStringLiteral("PRAGMA page_size = 1024") << QStringLiteral("VACUUM");
    else if (setting == QLatin1String("page size 65536"))
        statements << QStringLiteral("PRAGMA page_size = 65536") << QStringLiteral("VACUUM");
    else if (setting == QLatin1String("auto_vacuum full"))
        statements << QStringLiteral("PRAGMA auto_vacuum = FULL") << QStringLiteral("VACUUM");
    else if (setting == QLatin1String("auto_vacuum incremental"))
        statements << QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL") << QStringLiteral("VACUUM");
    else if (setting == QLatin1String("another program's application_id and user_version"))
        statements << QStringLiteral("PRAGMA application_id = 1196444487") << QStringLiteral("PRAGMA user_version = 7");
    else
        return QStringLiteral("unknown setting ") + setting;
    // The rename goes last, so it is a commit made under the new setting.
    statements << tstFsRename();
    return tstFsRun(database, statements);
}

// Each setting through each road. "own": the open makes it the program's (the rollback journal
// back, nothing left in a -wal), and the road keeps every committed change; "refused": the open
// says in words that the file cannot be brought back and nothing is opened or imported;
// "harmless": the setting stays and the road keeps every committed change.
void TstProjectForeignSettings::foreignSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("expected");
    const QStringList roads = {QStringLiteral("save, save as"), QStringLiteral("conversion and its backup"),
                               QStringLiteral("import")};
    // These texts are also the keys that applySetting compares, so a changed wording must be
    // changed there too; an unmatched one fails the row as an unknown setting.
    const QList<QPair<QString, QString>> settings = {
        {QStringLiteral("WAL, a commit left in its -wal"), QStringLiteral("own")},
        {QStringLiteral("WAL, its folder read-only"), QStringLiteral("refused")},
        {QStringLiteral("WAL, held open by another program"), QStringLiteral("refused")},
        {QStringLiteral("page size 1024"), QStringLiteral("harmless")},
        {QStringLiteral("page size 65536"), QStringLiteral("harmless")},
        {QStringLiteral("auto_vacuum full"), QStringLiteral("harmless")},
        {QStringLiteral("auto_vacuum incremental"), QStringLiteral("harmless")},
        {QStringLiteral("UTF-16 text"), QStringLiteral("harmless")},
        {QStringLiteral("another program's application_id and user_version"), QStringLiteral("harmless")}};
    for (const auto &setting : settings) {
        // Nine settings by three roads give 27 rows, named like "UTF-16 text / import".
        for (const QString &road : roads) {
            QTest::newRow(qPrintable(setting.first + QStringLiteral(" / ") + road))
                << setting.first << road << setting.second;
        }
    }
}

void TstProjectForeignSettings::foreignSettings()
{
    QFETCH(QString, setting);
    QFETCH(QString, road);
    QFETCH(QString, expected);
    const QString file = makeProject(QStringLiteral("Bacia"));
    QVERIFY(!file.isEmpty());
    const QString database = path(QStringLiteral("Bacia/Bacia.zdb"));
    const bool conversion = road.startsWith(QStringLiteral("conversion"));
    // The model version is set back before the setting is applied. Done afterwards, closing this
    // connection as the last one would move the -wal into the database and delete it, and the WAL
    // row would have nothing left to prove.
    if (conversion)
        QCOMPARE(tstFsRun(database, {QStringLiteral("UPDATE Version SET value = '1.27' WHERE name = 'MODEL_VERSION'")}),
                 QString());
    const QString applied = applySetting(setting, database);
    // mid(6) drops the six characters of "skip: " and leaves the reason.
    if (applied.startsWith(QStringLiteral("skip: ")))
        QSKIP(qPrintable(applied.mid(6)));
    QVERIFY2(applied.isEmpty(), qPrintable(applied));
    // Taken after the setting and before the road, these are the values a harmless setting must
    // still have at the end, such as 1024 in the row of that page size.
    const QString pageSize = tstFsPeek(database, QStringLiteral("PRAGMA page_size"));
    const QString vacuum = tstFsPeek(database, QStringLiteral("PRAGMA auto_vacuum"));

    QString message;
    // Stays empty unless the project opens, so an empty value stands for a refusal in the checks
    // below.
    QString reads;
    std::unique_ptr<ProjectManager> manager;
    std::unique_ptr<ProjectManager> destination;
    std::unique_ptr<ImportProjectSource> source;
    if (road == QLatin1String("import")) {
        destination = makeManager();
        QVERIFY2(destination->newProject(path(QStringLiteral("Destino.zrn")), projectStoreParameters(QStringLiteral("Destino")),
                                         message),
                 qPrintable(message));
        // A null source means the import was refused, with the reason in message. This road goes
        // as far as opening the source and reading its contents; no well is copied.
        source.reset(importOpenProjectSource(destination->project(), file, false, &message));
        if (source)
            reads = projectStoreContents(source->project());
    } else {
        manager = makeManager();
        ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
        boxes.push(QMessageBox::Yes);
        if (manager->openProject(file, message))
            reads = projectStoreContents(manager->project());
    }

    // The refusal must name the WAL mode and the database's path in the form the user's system
    // shows. "Unable to" is how the SQLite driver's own errors begin, so its absence shows that
    // the user was not handed the raw driver text.
    if (expected == QLatin1String("refused")) {
        QVERIFY2(reads.isEmpty(), qPrintable(QStringLiteral("opened: ") + reads));
        QVERIFY2(message.contains(QStringLiteral("modo WAL")) && message.contains(QDir::toNativeSeparators(database)),
                 qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Unable to")), qPrintable(message));
        if (destination) {
            // The destination was created empty, so a refused source must leave it without wells.
            QCOMPARE(destination->project()->pdmProject()->wells().size(), 0);
            destination->closeProject(true);
        }
        // Once the place can be written and the other program is gone, it opens whole.
        cleanup();
        // The rename was committed to the -wal before the refusal. Finding it now shows that the
        // refused open lost nothing of it.
        const QString later = contentsOf(file);
        QVERIFY2(later.contains(QString::fromUtf8(kTstFsRenamed)), qPrintable(later));
        return;
    }
    // The new name is the other program's last commit, so reading it here shows that the open took
    // in the -wal and decoded the text encoding properly.
    QVERIFY2(reads.contains(QString::fromUtf8(kTstFsRenamed)), qPrintable(QStringLiteral("reads: ") + reads + message));
    // After the road, what became of the setting.
    const auto settingAfter = [&] {
        if (expected == QLatin1String("own")) {
            QCOMPARE(tstFsPeek(database, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
            QVERIFY(!QFileInfo::exists(database + QStringLiteral("-wal")));
        } else {
            QCOMPARE(tstFsPeek(database, QStringLiteral("PRAGMA page_size")), pageSize);
            QCOMPARE(tstFsPeek(database, QStringLiteral("PRAGMA auto_vacuum")), vacuum);
        }
    };

    if (source) {
        // The source has the database under test open, so it is released before the file is
        // examined.
        source.reset();
        destination->closeProject(true);
        settingAfter();
        return;
    }
    if (conversion) {
        QString backup;
        {
            // The backup's name is asked for while the project is open, because the DAO belongs to
            // the manager's open project.
            auto *dao = qobject_cast<SQLiteProjectDAO *>(manager->projectDAO());
            QVERIFY(dao);
            backup = dao->backupFileName();
        }
        QVERIFY(!backup.isEmpty());
        QVERIFY2(manager->saveProject(message), qPrintable(message));
        manager->closeProject(true);
        // The backup opened alone is the project as it was, every commit in it.
        QCOMPARE(tstFsPeek(backup, QStringLiteral("SELECT value FROM Version WHERE name = 'MODEL_VERSION'")),
                 QStringLiteral("1.27"));
        QCOMPARE(tstFsPeek(backup, QStringLiteral("SELECT name FROM Well")), QString::fromUtf8(kTstFsRenamed));
        QCOMPARE(tstFsPeek(backup, QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
        // The saved conversion, opened afresh, must match what was read at the first open.
        QCOMPARE(contentsOf(file), reads);
        settingAfter();
        return;
    }
    // An added well gives the save something new to write, so the comparisons below cover the
    // foreign commit and the program's own change together.
    projectStoreAddWell(manager->project(), QStringLiteral("9-NEW-2-RJS"), 800, 3.0);
    QVERIFY2(manager->saveProject(message), qPrintable(message));
    // Taken between the two saves, this is what both files must hold: the copy, and the original
    // that saving under another name must leave as it was.
    const QString after = projectStoreContents(manager->project());
    QVERIFY2(manager->saveProjectAs(path(QStringLiteral("Copia.zrn")), projectStoreParameters(QStringLiteral("Copia")), message),
             qPrintable(message));
    manager->closeProject(true);
    QCOMPARE(contentsOf(path(QStringLiteral("Copia.zrn"))), after);
    QCOMPARE(contentsOf(file), after);
    settingAfter();
}

QTEST_MAIN(TstProjectForeignSettings)
#include "tst_projectForeignSettings.moc"
