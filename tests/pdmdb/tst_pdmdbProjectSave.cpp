#include "../pdmu/pdmuSnapshot.h"
#include "../pdmu/pdmuTestGroup.h"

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

namespace {

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The snapshot without what lives in memory only: the group's row-id counter, and the NA
// number of a curve that has no NA value (the file keeps no number then).
QStringList storedState(PdmDataManager *dm, const PdmSharedProject &project)
{
    static const QRegularExpression unusedNa(QStringLiteral("hasNa 0 na \\S+"));
    QStringList lines = pdmuSnapshot(dm, project);
    for (QString &line : lines) {
        const int at = line.indexOf(QLatin1String(" nextLineId "));
        if (at >= 0)
            line = line.left(at);
        line.replace(unusedNa, QStringLiteral("hasNa 0"));
    }
    return lines;
}

// Index values carry no NA setting in a file.
void dropIndexNa(const PdmSharedCurveGroup &group)
{
    const PdmSharedIndex index = group->index();
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        numeric->dataVector()->setNaValue(false, 0.0);
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
        interval->topVector()->setNaValue(false, 0.0);
        interval->baseVector()->setNaValue(false, 0.0);
    }
}

// A project with every kind the file keeps: origins shared and chained, attribute groups of
// the project, a well and a zone, a well with two curve groups (all curve kinds, NA values,
// invalid marks), a zone, an object-attribute group, a project-level group and a section.
PdmSharedProject buildProject(PdmDataManager *dm)
{
    PdmSharedOrigin father = dm->createShared(new PdmOrigin());
    father->setUser(QStringLiteral("geo"));
    PdmSharedOrigin origin = dm->createShared(new PdmOrigin());
    origin->setFather(PdmHandle<PdmOrigin>(father));

    PdmSharedProject project = dm->createShared(new PdmProject());
    project->setName(QStringLiteral("Bacia"));
    project->setOrigin(PdmHandle<PdmOrigin>(origin));
    project->addObjectAttribute(QStringLiteral("code"), QStringLiteral("007"));

    PdmSharedAttributeGroup projectGroup = dm->createShared(new PdmAttributeGroup("geral"));
    projectGroup->addAttribute(dm->createShared(
        new PdmAttribute(QStringLiteral("operador"), QStringLiteral("X"), Unit())));
    project->setAttributeGroup(PdmAttributeGroupHandle(projectGroup));

    PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("7-ABC-1")));
    well->setPos(500000.5, 7400000.25);
    well->setOrigin(PdmHandle<PdmOrigin>(origin));
    PdmSharedAttributeGroup global = dm->createShared(new PdmAttributeGroup());
    global->addAttribute(dm->createShared(
        new PdmAttribute(QStringLiteral("campo"), QStringLiteral("Norte"), Unit())));
    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(global));
    PdmSharedAttributeGroup wellGroup = dm->createShared(new PdmAttributeGroup("petro"));
    wellGroup->addAttribute(
        dm->createShared(new PdmAttribute(QStringLiteral("rw"), 0.05, Unit(QStringLiteral("m")))));
    well->addAttributeGroup(PdmAttributeGroupHandle(wellGroup));
    PdmSharedBaseObject options = dm->createShared(new PdmBaseObject());
    options->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("azul"));
    well->addObjectAttributeGroup(QStringLiteral("display"), PdmBaseObjectHandle(options));

    for (PdmuTstIndexKind kind : {PdmuTstNumeric, PdmuTstInterval}) {
        PdmSharedCurveGroup group = pdmuTstMakeGroup(dm, kind, 6);
        group->setName(kind == PdmuTstNumeric ? QStringLiteral("run1") : QStringLiteral("tops"));
        // Stable row ids live in memory only.
        group->setLineTracking(false);
        dropIndexNa(group);
        group->setOrigin(PdmHandle<PdmOrigin>(origin));
        group->setAttributeGroup(PdmAttributeGroupHandle(wellGroup));
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    }
    PdmSharedZone zone = dm->createShared(new PdmZone(QStringLiteral("Res"), 2010.5, 2001.0));
    zone->setAttributeGroup(PdmAttributeGroupHandle(wellGroup));
    well->addZone(PdmZoneHandle(zone), well);
    project->addWell(PdmWellHandle(well));

    PdmSharedCurveGroup markers = pdmuTstMakeGroup(dm, PdmuTstSequential, 3);
    markers->setName(QStringLiteral("MarkerData"));
    markers->setLineTracking(false);
    project->addCurveGroup(PdmCurveGroupHandle(markers));

    PdmSharedSection section = dm->createShared(new PdmSection(project, QStringLiteral("A-A'")));
    section->addVertex(1.0, 2.0, QStringLiteral("v0"), QString());
    section->addVertex(500000.5, 7400000.25, QStringLiteral("7-ABC-1"), QString(),
                       PdmWellHandle(well));
    project->addSection(PdmSectionHandle(section));
    return project;
}

QMap<QString, QString> creationKeys()
{
    return {{"MODEL_VERSION", APPLICATION_MODEL_VERSION},
            {"MODEL_FAMILY", "Zorna"},
            {"CREATION_USER", "geo"}};
}

}

class TestPdmDbProjectSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR),
                                              QStringLiteral("udunits2.xml"),
                                              QStringLiteral("pdmUnits.lua"), false, &error),
                 qPrintable(error));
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
