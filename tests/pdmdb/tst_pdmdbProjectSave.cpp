/*
 * Saves whole projects through PdmDbSQLite and loads them back, judging both by the lists
 * storedState() gives for a project and its data manager. The usual path is buildProject(),
 * createDatabase(), setProject() and save(), then loadDatabase() with a second data manager, so
 * that nothing left in memory can stand in for what the file lacks. Other tests break the save or
 * damage the file and check what stays behind: the file's bytes, the change marks, the registry.
 * The tests share one temporary directory and keep apart by file name.
 */
#include "pdmdbTestProject.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmdbSQLite.h"
#include "unitManager.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TestPdmDbProjectSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        QVERIFY(m_dir.isValid());
    }

    void fullSaveAndEagerLoad()
    {
        const QString file = m_dir.filePath("roundtrip.zdb");
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        const QStringList before = storedState(&dm, project);
        {
            // The block ends this database object before the file is opened again, while dm lives
            // on because its id generator is compared at the end.
            PdmDbSQLite db(file, &dm);
            db.versionMap() = creationKeys();
            QString error;
            QVERIFY2(db.createDatabase(error), qPrintable(error));
            db.setProject(project);
            // On a database just created, save(false) writes the whole project too, as the
            // comparison after loading shows.
            QVERIFY2(db.save(false, error), qPrintable(error));
            QVERIFY(!db.isNewDatabase());
            QVERIFY(!dm.isModified());
            QCOMPARE(project->state(), 0u);

            QSqlDatabase c = db.getConnection(error);
            QSqlQuery q(c);
            QVERIFY(q.exec("PRAGMA foreign_key_check"));
            QVERIFY(!q.next());
            // The shared origin and its father are written once each.
            QVERIFY(q.exec("SELECT count(*) FROM Origin"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 2);
        }

        PdmDataManager loaded;
        PdmDbSQLite db(file, &loaded);
        QString error;
        PdmSharedProject read = db.loadDatabase(false, error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(storedState(&loaded, read), before);
        // New ids go on after the largest one in the file.
        QCOMPARE(loaded.idGenerator()->current(), dm.idGenerator()->current());
        QCOMPARE(db.versionMap().value("CREATION_USER"), QString("geo"));
    }

    void olderFileGainsGroupIndexOnSave()
    {
        // A file written before the group's index on CurveIndexData gets it with its next save.
        const QString file = m_dir.filePath("olderIndexes.zdb");
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        PdmDbSQLite db(file, &dm);
        db.versionMap() = creationKeys();
        QString error;
        QVERIFY2(db.createDatabase(error), qPrintable(error));
        db.setProject(project);
        QSqlDatabase c = db.getConnection(error);
        QSqlQuery q(c);
        // Without this index the file stands for the older kind; it is dropped before the first
        // save, which has to put it back.
        QVERIFY(q.exec("DROP INDEX CurveIndexData_Index02"));
        auto indexCount = [&q]() {
            q.exec("SELECT count(*) FROM sqlite_master WHERE name = 'CurveIndexData_Index02'");
            // A query that gives no row counts as -1, so a failure cannot pass for the expected 0.
            const int n = q.next() ? q.value(0).toInt() : -1;
            q.finish(); // an open statement would lock the tables the next save drops
            return n;
        };
        QCOMPARE(indexCount(), 0);
        QVERIFY2(db.save(false, error), qPrintable(error));
        QCOMPARE(indexCount(), 1);
        // A full save drops tables, and SQLite drops a table's indexes along with it, so the index
        // has to be made again, not just left in place.
        QVERIFY2(db.save(true, error), qPrintable(error));
        QCOMPARE(indexCount(), 1);
    }

    void failedSaveLeavesFileAndMarks()
    {
        const QString file = m_dir.filePath("atomic.zdb");
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        PdmDbSQLite db(file, &dm);
        db.versionMap() = creationKeys();
        QString error;
        QVERIFY2(db.createDatabase(error), qPrintable(error));
        db.setProject(project);
        QVERIFY2(db.save(false, error), qPrintable(error));

        // Two sections with one name: the last step of the pass fails.
        PdmSharedSection twin = dm.createShared(new PdmSection(project, QStringLiteral("A-A'")));
        project->addSection(PdmSectionHandle(twin));
        QVERIFY(dm.isModified());
        // Closing the connection before each hash lets SQLite finish with the file, so the two
        // hashes compare its state at rest.
        db.closeConnection();
        const QByteArray hash = fileHash(file);
        QVERIFY(!db.save(false, error));
        QVERIFY(!error.isEmpty());
        db.closeConnection();
        QCOMPARE(fileHash(file), hash);
        // After a failed save the project still counts as modified and the new section as new;
        // without these marks the next save could skip what was never written.
        QVERIFY(dm.isModified());
        QVERIFY(twin->isNew());

        twin->setName(QStringLiteral("B-B'"));
        error.clear();
        QVERIFY2(db.save(false, error), qPrintable(error));
        PdmDataManager loaded;
        PdmDbSQLite reader(file, &loaded);
        PdmSharedProject read = reader.loadDatabase(false, error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(storedState(&loaded, read), storedState(&dm, project));
    }

    void lazyProjectSavedOverItsOwnFile()
    {
        const QString file = m_dir.filePath("own.zdb");
        // Taken from the objects first built and kept outside the blocks, because each block's
        // data manager and project end with it.
        QStringList before;
        {
            PdmDataManager dm;
            PdmSharedProject project = buildProject(&dm);
            before = storedState(&dm, project);
            PdmDbSQLite db(file, &dm);
            db.versionMap() = creationKeys();
            QString error;
            QVERIFY2(db.createDatabase(error), qPrintable(error));
            db.setProject(project);
            QVERIFY2(db.save(true, error), qPrintable(error));
        }
        {
            // Nothing is in memory but the project: the full save must read everything before
            // it empties the tables it reads from.
            PdmDataManager dm;
            PdmDbSQLite db(file, &dm);
            QString error;
            // Loaded lazily, so the children are still handles into the file that the save is
            // about to rewrite.
            PdmSharedProject project = db.loadDatabase(true, error);
            QVERIFY2(project, qPrintable(error));
            QVERIFY2(db.save(true, error), qPrintable(error));
        }
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        QString error;
        PdmSharedProject project = db.loadDatabase(false, error);
        QVERIFY2(project, qPrintable(error));
        QCOMPARE(storedState(&dm, project), before);
    }

    // A project's load reads in one transaction: outside one, SQLite takes and drops the
    // file's lock and looks for a journal for every statement. Every object the load
    // registers finds the connection inside a transaction; afterwards it holds none.
    void loadReadsInOneTransaction_data()
    {
        QTest::addColumn<bool>("lazy");
        QTest::newRow("eager") << false;
        QTest::newRow("lazy") << true;
    }

    void loadReadsInOneTransaction()
    {
        QFETCH(bool, lazy);
        const QString file = m_dir.filePath(QStringLiteral("oneRead%1.zdb").arg(++m_files));
        QString error;
        {
            PdmDataManager dm;
            PdmDbSQLite db(file, &dm);
            QVERIFY2(pdmdbSaveNew(db, buildProject(&dm), error), qPrintable(error));
        }
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        // The connection is fetched before the load so that the probe shares the one the load
        // uses: a transaction belongs to a connection, and a BEGIN on another would say nothing
        // about it.
        QSqlDatabase c = db.getConnection(error);
        QVERIFY2(c.isValid(), qPrintable(error));
        // BEGIN fails inside a transaction; one that begins is rolled back at once.
        const auto inTransaction = [&c]() {
            QSqlQuery probe(c);
            if (!probe.exec(QStringLiteral("BEGIN")))
                return true;
            probe.exec(QStringLiteral("ROLLBACK"));
            return false;
        };
        int inside = 0;
        int outside = 0;
        // The signal reaches the lambda directly, as sender and receiver are in one thread, so the
        // probe runs at the moment of registration and not after the load.
        const QMetaObject::Connection watch =
            connect(&dm, &PdmDataManager::objectAdded, this,
                    [&](PdmId) { ++(inTransaction() ? inside : outside); });
        const PdmSharedProject project = db.loadDatabase(lazy, error);
        disconnect(watch);
        QVERIFY2(project, qPrintable(error));
        // Guards against an empty pass: with no object registered, outside would be 0 as well.
        QVERIFY(inside > 0);
        QCOMPARE(outside, 0);
        QVERIFY(!inTransaction());
    }

    // The registry's entries are weak and one may outlast its object, so each is turned into a
    // strong pointer first; a dead one gives null, which the cast passes on as null.
    void loadFailures()
    {
        const QString file = m_dir.filePath("broken.zdb");
        {
            PdmDataManager dm;
            PdmSharedProject project = buildProject(&dm);
            PdmDbSQLite db(file, &dm);
            QString error;
            QVERIFY2(pdmdbSaveNew(db, project, error), qPrintable(error));
            QSqlDatabase c = db.getConnection(error);
            QVERIFY(QSqlQuery(c).exec("DROP TABLE TagIdSeries"));
        }
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        QString error;
        QVERIFY(!db.loadDatabase(false, error));
        QVERIFY(!error.isEmpty());
        // No project stays registered.
        for (auto it = dm.registry().constBegin(); it != dm.registry().constEnd(); ++it)
            QVERIFY(!qobject_cast<PdmProject *>(it.value().toStrongRef().data()));
    }

    // Damaged files, eager and lazy: the load fails with the step's message and the registry
    // holds what it held before (here: one object registered beforehand).
    void loadFailureLeavesRegistry_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("lazy");
        QTest::addColumn<QString>("message");
        const QList<QStringList> cases = {
            {"tag-id series", "DROP TABLE TagIdSeries", "TagIdSeries"},
            {"schema version", "UPDATE Version SET value = '0.9' WHERE name = 'SCHEMA_VERSION'",
             "Versão da base de dados incompatível"},
            {"project row", "DELETE FROM Project", "Erro obtendo identificador do projeto"},
            {"curve rows", "DROP TABLE NumericCurve", "NumericCurve"},
        };
        for (const QStringList &c : cases) {
            QTest::newRow(qPrintable(c.at(0) + QStringLiteral(", eager"))) << c.at(1) << false
                                                                           << c.at(2);
            // The curve case runs eagerly only: a lazy load does not read the curves, so it would
            // not fail here. Four cases thus give seven rows, four eager and three lazy.
            if (c.at(0) != QLatin1String("curve rows"))
                QTest::newRow(qPrintable(c.at(0) + QStringLiteral(", lazy")))
                    << c.at(1) << true << c.at(2);
        }
    }

    void loadFailureLeavesRegistry()
    {
        QFETCH(QString, damage);
        QFETCH(bool, lazy);
        QFETCH(QString, message);
        // The counter gives each data row a file of its own, since they share m_dir.
        const QString file = m_dir.filePath(QStringLiteral("damaged%1.zdb").arg(++m_files));
        {
            PdmDataManager dm;
            PdmSharedProject project = buildProject(&dm);
            PdmDbSQLite db(file, &dm);
            QString error;
            QVERIFY2(pdmdbSaveNew(db, project, error), qPrintable(error));
            QSqlDatabase c = db.getConnection(error);
            // Some damage, such as deleting the project row, leaves other rows with broken
            // references, which enforced foreign keys would refuse.
            QVERIFY(QSqlQuery(c).exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
            QSqlQuery q(c);
            QVERIFY2(q.exec(damage), qPrintable(q.lastError().text()));
        }
        PdmDataManager dm;
        // An id the file does not use: a fresh generator would hand out the file's own ids.
        const PdmSharedWell bystander =
            dm.createShared(new PdmWell(QStringLiteral("antes"), PdmId(900000)));
        // bystander keeps the well alive, as the registry holds only weak references; the list is
        // therefore just id 900000.
        const QList<PdmId> before = dm.registry().keys();
        PdmDbSQLite db(file, &dm);
        QString error;
        QVERIFY(!db.loadDatabase(lazy, error));
        QVERIFY2(error.contains(message), qPrintable(error));
        // Entries whose object is gone are passed over, so the test demands that no object
        // survives the failed load, not that its key is erased.
        QList<PdmId> live;
        for (auto it = dm.registry().constBegin(); it != dm.registry().constEnd(); ++it) {
            if (!it.value().isNull())
                live << it.key();
        }
        QCOMPARE(live, before);
    }

private:
    int m_files = 0;
    // QTemporaryDir deletes the directory with its files when the test object ends.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPdmDbProjectSave)
#include "tst_pdmdbProjectSave.moc"
