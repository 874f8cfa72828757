#include "pdmdbTestProject.h"

#include "pdmdbChangeTracker.h"
#include "pdmdbSQLite.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

class TestPdmDbChangeTracker : public QObject
{
    Q_OBJECT

public slots:
    void nameSeen(const QString &) { ++m_namesSeen; }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        QVERIFY(m_dir.isValid());
    }

    // Attach (a) and detach (r) events on one child, and what the map keeps.
    void mapRules_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("entry");
        QTest::newRow("attached") << "a" << 1;
        QTest::newRow("detached") << "r" << 2;
        QTest::newRow("attached, detached") << "ar" << 0;
        QTest::newRow("detached, attached") << "ra" << 0;
        QTest::newRow("attached twice") << "aa" << 1;
        QTest::newRow("detached twice") << "rr" << 2;
        QTest::newRow("detached, attached, detached") << "rar" << 2;
    }

    void mapRules()
    {
        QFETCH(QString, events);
        QFETCH(int, entry);
        PdmDbChangeMap map;
        for (QChar event : events) {
            if (event == QLatin1Char('a'))
                PdmDbChangeTrackerObjectAdded(PdmId(7), map);
            else
                PdmDbChangeTrackerObjectRemoved(PdmId(7), map);
        }
        QCOMPARE(map.value(PdmId(7), 0), entry);
        QCOMPARE(map.contains(PdmId(7)), entry != 0);
    }

    // The trackers follow the model's signals: a curve moved between groups is detached in
    // one map and attached in the other; a curve added and removed again leaves nothing.
    void trackersFollowTheModel()
    {
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        PdmDbSQLite db(m_dir.filePath(QStringLiteral("follow.zdb")), &dm);
        const PdmSharedWell well = project->wells().first().data();
        const PdmSharedCurveGroup from = well->curveGroups().at(0).data();
        const PdmSharedCurveGroup to = well->curveGroups().at(1).data();
        auto *fromTracker = dynamic_cast<PdmDbCurveGroupChangeTracker *>(from->persistenceData());
        auto *toTracker = dynamic_cast<PdmDbCurveGroupChangeTracker *>(to->persistenceData());
        QVERIFY(fromTracker && toTracker);
        QVERIFY(fromTracker->curveMap().isEmpty());

        PdmSharedCurve passing =
            dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("x"), &dm));
        QVERIFY(from->addCurve(passing, from));
        QVERIFY(from->removeCurveObject(passing));
        QVERIFY(fromTracker->curveMap().isEmpty());

        const PdmSharedCurve moved = from->curve(QStringLiteral("b"));
        QVERIFY(moved->setName(QStringLiteral("bb")));
        QVERIFY(from->removeCurveObject(moved));
        QVERIFY(to->addCurve(moved, to));
        QCOMPARE(fromTracker->curveMap().value(moved->id()), 2);
        QCOMPARE(toTracker->curveMap().value(moved->id()), 1);

        // The project tracker sees wells come and go.
        auto *projectTracker =
            dynamic_cast<PdmDbProjectChangeTracker *>(project->persistenceData());
        QVERIFY(projectTracker);
        QVERIFY(project->removeWell(PdmWellHandle(well)));
        QCOMPARE(projectTracker->wellMap().value(well->id()), 2);
        project->addWell(PdmWellHandle(well));
        QVERIFY(projectTracker->wellMap().isEmpty());
    }

    // The index of the last save stays the reference however often the index is replaced;
    // a group that had none takes the first one set.
    void indexReplacedTwice()
    {
        PdmDataManager dm;
        PdmDbSQLite db(m_dir.filePath(QStringLiteral("index.zdb")), &dm);
        PdmSharedCurveGroup group = pdmuTstMakeGroup(&dm, PdmuTstNumeric, 2);
        auto *tracker = dynamic_cast<PdmDbCurveGroupChangeTracker *>(group->persistenceData());
        QVERIFY(tracker);
        const PdmId first = group->index()->id();
        QCOMPARE(tracker->storedReferenceId(), first);
        for (int i = 0; i < 2; ++i) {
            PdmSharedIndex index =
                dm.createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("D%1").arg(i), &dm));
            index->loadData(nullptr);
            qobject_cast<PdmNumericIndex *>(index.data())->dataVector()->insert(0, 2, 1.0 + i);
            QVERIFY(group->setIndex(index, group));
        }
        QCOMPARE(tracker->storedReferenceId(), first);
        group->maskState(0);
        QCOMPARE(tracker->storedReferenceId(), group->index()->id());

        PdmSharedCurveGroup bare = dm.createShared(new PdmCurveGroup(QStringLiteral("bare")));
        auto *bareTracker = dynamic_cast<PdmDbCurveGroupChangeTracker *>(bare->persistenceData());
        QVERIFY(bareTracker);
        QVERIFY(bareTracker->storedReferenceId().isNull());
        PdmSharedIndex index =
            dm.createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("D"), &dm));
        index->loadData(nullptr);
        QVERIFY(bare->setIndex(index, bare));
        QCOMPARE(bareTracker->storedReferenceId(), index->id());
    }

    // Which objects carry which persistence data, and the message for the wrong one.
    void validatePersistanceData_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withTracker");
        QTest::addColumn<QString>("message");
        QTest::newRow("origin") << "origin" << false << "";
        QTest::newRow("data") << "data" << false << "";
        QTest::newRow("origin with data")
            << "origin" << true << "Objeto desconhecido %1 contém dados inválidos de persistência";
        QTest::newRow("well") << "well" << true << "";
        QTest::newRow("well without")
            << "well" << false << "Poço %1 contém dados inválidos de persistência";
        QTest::newRow("curve") << "curve" << true << "";
        QTest::newRow("curve without")
            << "curve" << false << "Objeto %1 contém dados inválidos de persistência";
    }

    void validatePersistanceData()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withTracker);
        QFETCH(QString, message);
        PdmDataManager dm;
        PdmDbSQLite db(m_dir.filePath(QStringLiteral("validate.zdb")), &dm);
        PdmSharedBaseObject object;
        if (kind == QLatin1String("origin"))
            object = dm.createShared<PdmBaseObject>(new PdmOrigin());
        else if (kind == QLatin1String("data"))
            object = dm.createShared<PdmBaseObject>(new PdmNumericData(QVector<double>(), false, 0.0));
        else if (kind == QLatin1String("well"))
            object = dm.createShared<PdmBaseObject>(new PdmWell(QStringLiteral("P")));
        else
            object = dm.createShared<PdmBaseObject>(new PdmNumericCurve(QStringLiteral("c"), &dm));
        QCOMPARE(object->persistenceData() != nullptr, kind == "well" || kind == "curve");
        PdmObject other;
        if (!withTracker)
            object->setPersistenceData(nullptr);
        else if (!object->persistenceData())
            object->setPersistenceData(new PdmDbObjectChangeTracker(&other));
        QString error = QStringLiteral("antes");
        const bool accepted = db.changeTrackerCreator()->validatePersistanceData(object, error);
        QCOMPARE(accepted, message.isEmpty());
        QCOMPARE(error, message.isEmpty() ? QStringLiteral("antes")
                                          : message.arg(object->id().value()));
    }

    // Settling after a save: a well removed and saved is deleted, and an undo brings it back
    // new; a failed save leaves every map and the list as they were.
    void settling()
    {
        const QString file = m_dir.filePath(QStringLiteral("settle.zdb"));
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        PdmDbSQLite db(file, &dm);
        QString error;
        QVERIFY2(pdmdbSaveNew(db, project, error), qPrintable(error));

        const PdmSharedWell well = project->wells().first().data();
        QVERIFY(project->removeWell(PdmWellHandle(well), &dm));
        auto *tracker = dynamic_cast<PdmDbProjectChangeTracker *>(project->persistenceData());
        // A section with a clashing name makes the save fail.
        PdmSharedSection twin = dm.createShared(new PdmSection(project, QStringLiteral("A-A'")));
        project->addSection(PdmSectionHandle(twin));
        const PdmDbChangeMap wells = tracker->wellMap();
        QVERIFY(!db.save(false, error));
        QCOMPARE(tracker->wellMap(), wells);
        QVERIFY(!db.deletedIds().contains(well->id()));

        twin->setName(QStringLiteral("B-B'"));
        error.clear();
        QVERIFY2(db.save(false, error), qPrintable(error));
        QVERIFY(tracker->wellMap().isEmpty());
        QVERIFY(db.deletedIds().contains(well->id()));
        dm.resurrectObject(PdmSharedBaseObject(well), false);
        QVERIFY(well->isNew());
    }

    // A zone or curve group read after its attribute group left the well (since the last
    // save) does not take the group back from the file.
    void groupRemovedFromWellBeforeRead()
    {
        const QString file = m_dir.filePath(QStringLiteral("removed-group.zdb"));
        QVERIFY(!writeFixture(file).isNull());
        QString error;
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        const PdmSharedProject project = db.loadDatabase(true, error);
        QVERIFY2(project, qPrintable(error));
        const PdmSharedWell well = project->wellById(project->wells().first().id());
        QVERIFY(well);
        const QList<PdmAttributeGroupHandle> groups = well->attributeGroups();
        QCOMPARE(groups.size(), 1);
        const PdmId removed = groups.first().id();
        QVERIFY(well->removeAttributeGroup(groups.first()));

        const QList<PdmZoneHandle> zones = well->zones();
        const PdmSharedZone zone = zones.first().data();
        QVERIFY2(zone, qPrintable(zones.first().loadError()));
        QVERIFY(zone->attributeGroup().id().isNull());
        const QList<PdmCurveGroupHandle> curveGroups = well->curveGroups();
        const PdmSharedCurveGroup group = curveGroups.first().data();
        QVERIFY2(group, qPrintable(curveGroups.first().loadError()));
        QVERIFY(group->attributeGroup().id().isNull());
        QVERIFY(!removed.isNull());
    }

    // Handles and bridges: a handle reads the file once while its object lives, a handle of a
    // row that is not there reports the DAO's message, a null handle is no failure.
    void handlesAndBridges()
    {
        const QString file = m_dir.filePath(QStringLiteral("bridges.zdb"));
        const PdmId wellId = writeFixture(file);
        QVERIFY(!wellId.isNull());
        QString error;
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        QVERIFY2(db.loadDatabase(true, error), qPrintable(error));
        const PdmWellHandle first(wellId, db.wellBridge());
        const PdmWellHandle second(wellId, db.wellBridge());
        // A connection to the unloaded well waits in the data manager until the well loads.
        QVERIFY(first.connect(SIGNAL(nameChanged(QString)), this, SLOT(nameSeen(QString))));
        QCOMPARE(dm.pendingConnectionCount(wellId), 1);
        const PdmSharedWell well = first.data();
        QVERIFY(well);
        QCOMPARE(dm.pendingConnectionCount(wellId), 0);
        well->setName(QStringLiteral("outro"));
        QCOMPARE(m_namesSeen, 1);
        QCOMPARE(second.data(), well);
        QVERIFY(db.wellBridge()->lastError().isEmpty());

        const PdmWellHandle missing(PdmId(999999), db.wellBridge());
        QVERIFY(!missing.data());
        QCOMPARE(missing.loadError(), QStringLiteral("Poço não encontrado (Id = 999999)."));
        PdmSharedWell out;
        QVERIFY(!PdmDbLoadHandle(missing, out, &error));
        QCOMPARE(error, missing.loadError());

        error.clear();
        QVERIFY(PdmDbLoadHandle(PdmWellHandle(), out, &error));
        QVERIFY(!out);
        QVERIFY(error.isEmpty());
    }

    // A handle asked for an object whose read is under way (an event served during the read)
    // gets no second object under the same id; once the read is over it gets the first.
    void loadDuringLoad()
    {
        const QString file = m_dir.filePath(QStringLiteral("reentrant.zdb"));
        const PdmId wellId = writeFixture(file);
        QVERIFY(!wellId.isNull());
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        QString error;
        QVERIFY2(db.loadDatabase(true, error), qPrintable(error));
        const PdmWellHandle first(wellId, db.wellBridge());
        const PdmWellHandle second(wellId, db.wellBridge());
        PdmSharedWell during;
        QString duringError;
        bool served = false;
        QTimer::singleShot(0, this, [&]() {
            served = true;
            during = second.data();
            duringError = second.loadError();
        });
        const PdmSharedWell well = first.data();
        QVERIFY(well);
        // The read lets pending events run: the timer was served inside it.
        QVERIFY(served);
        QVERIFY(!during);
        QCOMPARE(duringError,
                 QStringLiteral("Pdm: o objeto %1 já está sendo carregado.").arg(wellId.value()));
        QCOMPARE(second.data(), well);
    }

    // A catalogue made before the database counts as added.
    void semanticsBeforeTheDatabase()
    {
        PdmDataManager dm;
        const PdmSharedSemantic semantic =
            dm.addSemantic(new PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"),
                                           false, true, 0, PdmId()));
        QVERIFY(semantic);
        PdmDbSQLite db(m_dir.filePath(QStringLiteral("semantic.zdb")), &dm);
        QCOMPARE(db.semanticManagerTracker()->semanticMap().value(semantic->id()), 1);
    }

private:
    // The fixture project saved whole into file; the id of its well.
    static PdmId writeFixture(const QString &file)
    {
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        PdmDbSQLite db(file, &dm);
        QString error;
        if (!pdmdbSaveNew(db, project, error)) {
            qWarning("%s", qPrintable(error));
            return PdmId();
        }
        return project->wells().first().id();
    }

    QTemporaryDir m_dir;
    int m_namesSeen = 0;
};

QTEST_MAIN(TestPdmDbChangeTracker)
#include "tst_pdmdbChangeTracker.moc"
