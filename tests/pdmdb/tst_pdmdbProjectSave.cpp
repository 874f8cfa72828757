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
            PdmDbSQLite db(file, &dm);
            db.versionMap() = creationKeys();
            QString error;
            QVERIFY2(db.createDatabase(error), qPrintable(error));
            db.setProject(project);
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
        db.closeConnection();
        const QByteArray hash = fileHash(file);
        QVERIFY(!db.save(false, error));
        QVERIFY(!error.isEmpty());
        db.closeConnection();
        QCOMPARE(fileHash(file), hash);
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

    void loadFailures()
    {
        const QString file = m_dir.filePath("broken.zdb");
        {
            PdmDataManager dm;
            PdmSharedProject project = buildProject(&dm);
            PdmDbSQLite db(file, &dm);
            db.versionMap() = creationKeys();
            QString error;
            QVERIFY2(db.createDatabase(error), qPrintable(error));
            db.setProject(project);
            QVERIFY2(db.save(false, error), qPrintable(error));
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

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPdmDbProjectSave)
#include "tst_pdmdbProjectSave.moc"
