#include "pdmdbDatabaseDump.h"
#include "pdmdbTestProject.h"
#include "testShard.h"

#include "pdmdbSQLite.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmuAddCommands.h"
#include "pdmuDeleteCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A VFS over the default one that fails exactly one write (of the database or its journal):
// the armed-th xWrite after arming returns the chosen code and writes nothing; the writes after
// it succeed, as after a transient I/O error or space freed meanwhile.
struct FaultVfs
{
    static sqlite3_vfs *real;
    static sqlite3_vfs vfs;
    static sqlite3_io_methods methods;
    static int writes;  // counted since arming
    static int failAt;  // 0: none
    static int code;
    static bool counting;

    struct File
    {
        sqlite3_file base;
        sqlite3_file *inner; // the real file, allocated right after this one
    };

    static sqlite3_file *inner(sqlite3_file *f) { return reinterpret_cast<File *>(f)->inner; }

    static void install()
    {
        if (real)
            return;
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "zorna-fault";
        vfs.szOsFile = int(sizeof(File)) + real->szOsFile;
        vfs.xOpen = &open;
        std::memset(&methods, 0, sizeof(methods));
        methods.iVersion = 1;
        methods.xClose = [](sqlite3_file *f) {
            const int rc = inner(f)->pMethods ? inner(f)->pMethods->xClose(inner(f)) : SQLITE_OK;
            f->pMethods = nullptr;
            return rc;
        };
        methods.xRead = [](sqlite3_file *f, void *b, int n, sqlite3_int64 o) {
            return inner(f)->pMethods->xRead(inner(f), b, n, o);
        };
        methods.xWrite = [](sqlite3_file *f, const void *b, int n, sqlite3_int64 o) {
            if (counting && ++writes == failAt)
                return code;
            return inner(f)->pMethods->xWrite(inner(f), b, n, o);
        };
        methods.xTruncate = [](sqlite3_file *f, sqlite3_int64 s) {
            return inner(f)->pMethods->xTruncate(inner(f), s);
        };
        methods.xSync = [](sqlite3_file *f, int fl) { return inner(f)->pMethods->xSync(inner(f), fl); };
        methods.xFileSize = [](sqlite3_file *f, sqlite3_int64 *s) {
            return inner(f)->pMethods->xFileSize(inner(f), s);
        };
        methods.xLock = [](sqlite3_file *f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
        methods.xUnlock = [](sqlite3_file *f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file *f, int *r) {
            return inner(f)->pMethods->xCheckReservedLock(inner(f), r);
        };
        methods.xFileControl = [](sqlite3_file *f, int op, void *a) {
            return inner(f)->pMethods->xFileControl(inner(f), op, a);
        };
        methods.xSectorSize = [](sqlite3_file *f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file *f) {
            return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
        };
        // The default for every connection, Qt's driver's included.
        sqlite3_vfs_register(&vfs, 1);
    }

    static int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *out)
    {
        File *file = reinterpret_cast<File *>(f);
        file->inner = reinterpret_cast<sqlite3_file *>(file + 1);
        std::memset(file->inner, 0, size_t(real->szOsFile));
        const int rc = real->xOpen(real, name, file->inner, flags, out);
        f->pMethods = rc == SQLITE_OK && file->inner->pMethods ? &methods : nullptr;
        return rc;
    }

    static void arm(int at, int failure)
    {
        writes = 0;
        failAt = at;
        code = failure;
        counting = true;
    }
    static void disarm() { counting = false; }
};

sqlite3_vfs *FaultVfs::real = nullptr;
sqlite3_vfs FaultVfs::vfs;
sqlite3_io_methods FaultVfs::methods;
int FaultVfs::writes = 0;
int FaultVfs::failAt = 0;
int FaultVfs::code = SQLITE_FULL;
bool FaultVfs::counting = false;

struct Session
{
    QString file;
    std::unique_ptr<PdmDataManager> dm;
    std::unique_ptr<PdmDbSQLite> source; // a save as reads what is not loaded from it
    std::unique_ptr<PdmDbSQLite> db;
    PdmSharedProject project;
    QUndoStack stack;
};

enum Kind { Incremental, SaveAs };

// A copy of a file just created, in the state createDatabase leaves.
struct NewDatabase : PdmDbSQLite
{
    using PdmDbSQLite::PdmDbSQLite;
    void markNew() { setNewDatabase(true); }
};

} // namespace

class TestPdmDbFailedWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FaultVfs::install();
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        // The same bytes dumped again and again: dumped once (see databaseDump).
        databaseDumpKeeps() = true;
        QVERIFY(m_dir.isValid());
        m_fixture = m_dir.filePath(QStringLiteral("fixture.zdb"));
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        for (const char *name : {"9-XYZ-2", "3-QRS-3"}) {
            PdmSharedWell well = dm.createShared(new PdmWell(QString::fromLatin1(name)));
            PdmSharedCurveGroup group = pdmuTstMakeGroup(&dm, PdmuTstNumeric, 5);
            group->setName(QStringLiteral("run2"));
            group->setLineTracking(false);
            dropIndexNa(group);
            well->addCurveGroup(PdmCurveGroupHandle(group), well);
            project->addWell(PdmWellHandle(well));
        }
        QVERIFY2(pdmdbSaveNew(*std::make_unique<PdmDbSQLite>(m_fixture, &dm), project, error),
                 qPrintable(error));
        m_emptyTarget = m_dir.filePath(QStringLiteral("empty.zdb"));
        PdmDataManager emptyDm;
        PdmDbSQLite empty(m_emptyTarget, &emptyDm);
        empty.versionMap() = creationKeys();
        QVERIFY2(empty.createDatabase(error), qPrintable(error));
        empty.closeConnection();
    }

    // Exactly one write of the save fails, for every write the save makes, with a full disk
    // and with an I/O error: the file is the old one or the complete new one, the save that
    // failed says so, the model keeps its changes, and the next save writes all of them.
    void oneFailedWrite_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("save, full disk") << int(Incremental) << SQLITE_FULL;
        QTest::newRow("save, I/O error") << int(Incremental) << SQLITE_IOERR_WRITE;
        QTest::newRow("save as, full disk") << int(SaveAs) << SQLITE_FULL;
        QTest::newRow("save as, I/O error") << int(SaveAs) << SQLITE_IOERR_WRITE;
    }

    void oneFailedWrite()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        // A clean run: how many writes the save makes and what it leaves.
        int total = 0;
        QStringList expected;
        {
            Session s;
            prepare(s, Kind(kind));
            if (QTest::currentTestFailed())
                return;
            QString error;
            FaultVfs::arm(0, code);
            const bool saved = s.db->save(kind == SaveAs, error);
            total = FaultVfs::writes;
            FaultVfs::disarm();
            QVERIFY2(saved, qPrintable(error));
            s.db->closeConnection();
            expected = databaseDump(s.file);
        }
        QVERIFY(total > 0);
        const QString diskWords = code == SQLITE_FULL ? QStringLiteral("disco cheio")
                                                      : QStringLiteral("erro de E/S");
        QStringList table;
        QStringList wrong;
        const ZornaTestShard shard = zornaTestShard();
        for (int k = 1; k <= total; ++k) {
            if (!shard.takes(k - 1))
                continue;
            Session s;
            prepare(s, Kind(kind));
            if (QTest::currentTestFailed())
                return;
            s.db->closeConnection();
            const QByteArray oldHash = fileHash(s.file);
            QString error;
            FaultVfs::arm(k, code);
            const bool saved = s.db->save(kind == SaveAs, error);
            FaultVfs::disarm();
            s.db->closeConnection();
            const bool journalLeft = QFileInfo::exists(s.file + QStringLiteral("-journal"));
            QString state;
            if (!journalLeft && fileHash(s.file) == oldHash)
                state = QStringLiteral("old");
            else if (databaseDump(s.file) == expected)
                state = QStringLiteral("new");
            else
                state = QStringLiteral("mixed");
            const QString said = saved ? QStringLiteral("saved") : error.simplified();
            table << QStringLiteral("%1 | %2 | %3").arg(k).arg(state, said);
            // A save that failed left the old file, said why in the system's words and kept
            // every change for the next save; one that succeeded wrote everything.
            bool right = saved ? state == QLatin1String("new")
                               : state == QLatin1String("old") && error.contains(diskWords)
                                     && s.dm->isModified();
            QString again;
            const bool againOk = s.db->save(kind == SaveAs, again);
            if (!againOk) {
                right = false;
                table.last() += QStringLiteral(" | next save: ") + again.simplified();
            } else {
                s.db->closeConnection();
                if (databaseDump(s.file) != expected) {
                    right = false;
                    table.last() += QStringLiteral(" | next save incomplete");
                }
            }
            if (!right)
                wrong << table.last();
        }
        qInfo().noquote() << QStringLiteral("k | file | save said (%1 writes%2)").arg(total).arg(shard.describe());
        for (const QString &row : std::as_const(table))
            qInfo().noquote() << row;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // SQLite keeps no memory statistics under the store (they took a process-wide lock around
    // every allocation): with a project read, the count is still nothing.
    void noMemoryStatistics()
    {
        PdmDataManager dm;
        PdmDbSQLite db(m_fixture, &dm);
        QString error;
        QVERIFY2(db.loadDatabase(false, error), qPrintable(error));
        QCOMPARE(sqlite3_memory_used(), sqlite3_int64(0));
    }

    // A copy of the open database (a save as's first step, the backup before a conversion) that
    // SQLite's writing refuses says why in the system's words, SQLite's own text after them,
    // and leaves no file at the target. The file is copied, then its Version rows cleared through
    // SQLite; a file replaced on disk is copied page by page from the connection.
    void copyFailureIsToldInWords_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        const QString full = QStringLiteral("disco cheio.\nSQLite: database or disk is full");
        const QString io = QStringLiteral("erro de E/S.\nSQLite: disk I/O error");
        QTest::newRow("file copy, full disk") << false << SQLITE_FULL << full;
        QTest::newRow("file copy, I/O error") << false << SQLITE_IOERR_WRITE << io;
        QTest::newRow("page copy, full disk") << true << SQLITE_FULL << full;
        QTest::newRow("page copy, I/O error") << true << SQLITE_IOERR_WRITE << io;
    }

    void copyFailureIsToldInWords()
    {
        QFETCH(bool, replaced);
        QFETCH(int, code);
        QFETCH(QString, words);
        const QString file = m_dir.filePath(QStringLiteral("copySource.zdb"));
        const QString target = m_dir.filePath(QStringLiteral("copyTarget.zdb"));
        QFile::remove(file);
        QFile::remove(target);
        QVERIFY(QFile::copy(m_fixture, file));
        PdmDataManager dm;
        PdmDbSQLite source(file, &dm);
        QString error;
        QVERIFY2(source.getConnection(error).isValid(), qPrintable(error));
        if (replaced) {
            const QString other = m_dir.filePath(QStringLiteral("copyOther.zdb"));
            QFile::remove(other);
            QVERIFY(QFile::copy(m_fixture, other));
            QVERIFY(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
        }
        PdmDataManager targetDm;
        PdmDbSQLite copy(target, &targetDm);
        FaultVfs::arm(1, code);
        const bool copied = copy.copyDatabaseFrom(source, error);
        FaultVfs::disarm();
        QVERIFY(!copied);
        QCOMPARE(error, QStringLiteral("Erro copiando base de dados para %1:\n%2").arg(target, words));
        QVERIFY(!QFile::exists(target));
    }

private:
    // An open copy of the fixture with a rename, a removal, a new well with its curves and a
    // value changed; for a save as, a new database for the same model.
    // Its checks return from here only: callers stop when the test failed.
    void prepare(Session &s, Kind kind)
    {
        s.file = m_dir.filePath(QStringLiteral("copy%1.zdb").arg(++m_files));
        QVERIFY(QFile::copy(m_fixture, s.file));
        s.dm.reset(new PdmDataManager);
        s.db.reset(new PdmDbSQLite(s.file, s.dm.get()));
        QString error;
        s.project = s.db->loadDatabase(true, error);
        QVERIFY2(s.project, qPrintable(error));
        const QList<PdmWellHandle> wells = s.project->wells();
        QCOMPARE(wells.size(), 3);
        const PdmSharedWell first = wells.at(0).data();
        first->setName(QStringLiteral("renomeado"));
        s.stack.push(new PdmuDelWellCommand(s.dm.get(), s.project, wells.at(1).data()));
        PdmSharedWell added = s.dm->createShared(new PdmWell(QStringLiteral("novo")));
        PdmSharedCurveGroup group = pdmuTstMakeGroup(s.dm.get(), PdmuTstNumeric, 4);
        group->setLineTracking(false);
        dropIndexNa(group);
        added->addCurveGroup(PdmCurveGroupHandle(group), added);
        s.stack.push(new PdmuAddWellCommand(s.dm.get(), s.project, added));
        const PdmSharedWell third = wells.at(2).data();
        const PdmSharedCurveGroup stored = third->curveGroups().first().data();
        QVERIFY(stored && stored->loadData());
        for (const PdmSharedCurve &curve : stored->curves()) {
            if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
                QVERIFY(numeric->loadData(nullptr));
                numeric->replace(0, 42.5);
                break;
            }
        }
        QVERIFY(s.dm->isModified());
        if (kind == SaveAs) {
            // A copy of one new schema made once: the same file as a new one each time.
            const QString target = m_dir.filePath(QStringLiteral("as%1.zdb").arg(++m_files));
            QVERIFY(QFile::copy(m_emptyTarget, target));
            auto next = std::make_unique<NewDatabase>(target, s.dm.get());
            next->versionMap() = creationKeys();
            next->markNew();
            next->setProject(s.project);
            next->copyDeletedIds(*s.db);
            next->copyChangeTrackers(*s.db);
            next->copySemanticManagerTracker(*s.db);
            s.source = std::move(s.db);
            s.db = std::move(next);
            s.file = target;
        }
    }

    QTemporaryDir m_dir;
    QString m_fixture;
    QString m_emptyTarget;
    int m_files = 0;
};

QTEST_MAIN(TestPdmDbFailedWrite)
#include "tst_pdmdbFailedWrite.moc"
