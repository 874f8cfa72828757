/*
 * Exercises the lookups of PdmQuery and a few helpers on curves and indexes, with and without a
 * database behind the project. One project file is written once at the start, and the lookup rows
 * each reopen it lazily with their own PdmDataManager, so nothing loaded by one row is seen by the
 * next. The ids noted while saving lead the later lookups to objects in that file, so the save has
 * to come first. The cost of a lookup is measured by counting the handles that became loaded. The
 * remaining tests work on objects built in memory.
 */
#include "pdmdbTestProject.h"

#include "pdmdbQuery.h"
#include "pdmdbSQLite.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmQuery.h"
#include "unitManager.h"

#include <QTemporaryDir>
#include <QtNumeric>
#include <QTest>

#include <cmath>

namespace {

// Counts the loaded handles among the project's curve groups, its wells, and the curve and
// attribute groups of the loaded wells. The count must not load anything itself, or the 0 expected
// right after opening would not hold.
int loadedHandles(const PdmSharedProject &project)
{
    int count = 0;
    const QList<PdmCurveGroupHandle> groups = project->curveGroups();
    for (const PdmCurveGroupHandle &handle : groups)
        count += handle.isLoaded() ? 1 : 0;
    const QList<PdmWellHandle> wells = project->wells();
    for (const PdmWellHandle &handle : wells) {
        count += handle.isLoaded() ? 1 : 0;
        // An unloaded well gives a null object here, so its groups are skipped and add nothing.
        if (const PdmSharedWell well = handle.loadedObject()) {
            const QList<PdmCurveGroupHandle> wellGroups = well->curveGroups();
            for (const PdmCurveGroupHandle &group : wellGroups)
                count += group.isLoaded() ? 1 : 0;
            const QList<PdmAttributeGroupHandle> attributes = well->attributeGroups();
            for (const PdmAttributeGroupHandle &group : attributes)
                count += group.isLoaded() ? 1 : 0;
        }
    }
    return count;
}

// Travels through the data table as a plain int, which spares the enum a metatype declaration.
enum Lookup { ProjectGroup, WellGroup, WellAttributes, CurveOfWellGroup, CurveOfProjectGroup,
              CurveIdOfWell };

}

class TestPdmDbQuery : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if a check fails here, Qt Test skips the test functions, which
    // all but depend on this file and these ids.
    void initTestCase()
    {
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        m_file = m_dir.filePath(QStringLiteral("query.zdb"));
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        PdmDbSQLite db(m_file, &dm);
        // The version keys go in before createDatabase, because that call writes them into the new
        // file.
        db.versionMap() = creationKeys();
        QVERIFY2(db.createDatabase(error), qPrintable(error));
        db.setProject(project);
        QVERIFY2(db.save(false, error), qPrintable(error));
        const PdmSharedWell well = project->wells().first().data();
        m_wellId = well->id();
        // The well's second group is used, so the lookup has to find the curve by its id and not
        // by being in the first group. A curve of the same name is taken from the project's group
        // below.
        m_wellCurveId = well->curveGroups().at(1).data()->curve(QStringLiteral("b"))->id();
        m_projectCurveId =
            project->curveGroups().first().data()->curve(QStringLiteral("b"))->id();
    }

    // Each lookup on a project opened lazily: what it finds, the message it leaves, and how
    // many handles it loaded on the way (the well, when the match lies under it, and the
    // match itself, nothing else).
    void lookups_data()
    {
        QTest::addColumn<int>("lookup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("loaded");
        // The count is 1 because a project group hangs directly on the project and no well has to
        // be loaded to reach it.
        QTest::newRow("project group") << int(ProjectGroup) << "MarkerData" << true << "" << 1;
        QTest::newRow("project group, missing") << int(ProjectGroup) << "Nada" << false << "" << 0;
        // The two loads are the well and the group found in it. The next row differs in letter
        // case only, so no group matches and the count stays at 1, the well alone.
        QTest::newRow("well group") << int(WellGroup) << "tops" << true << "" << 2;
        QTest::newRow("well group, letter case") << int(WellGroup) << "TOPS" << false << "" << 1;
        QTest::newRow("well attribute group") << int(WellAttributes) << "petro" << true << ""
                                              << 2;
        QTest::newRow("curve of a well group") << int(CurveOfWellGroup) << "" << true << "" << 2;
        QTest::newRow("curve of a project group")
            << int(CurveOfProjectGroup) << "" << true << "" << 1;
        // The %1 stays in the row because the id is known only after the file has been written;
        // lookups() fills it in. The one load is the well that the test fetches itself.
        QTest::newRow("id of a well") << int(CurveIdOfWell) << "" << false
                                      << "Objeto de id %1 encontrado, mas não corresponde a uma "
                                         "curva."
                                      << 1;
    }

    void lookups()
    {
        QFETCH(int, lookup);
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(QString, message);
        QFETCH(int, loaded);
        PdmDataManager dm;
        PdmDbSQLite db(m_file, &dm);
        QString error;
        const PdmSharedProject project = db.loadDatabase(true, error);
        QVERIFY2(project, qPrintable(error));
        // The lookups below receive only the manager, so this executor is their way to the
        // database.
        QCOMPARE(dm.queryExecutor(), db.query());
        QCOMPARE(loadedHandles(project), 0);

        // The lookups of a well start from the well itself.
        PdmSharedWell well;
        // The curve lookups get no well from the test: the 2 expected for a curve of a well group
        // must come from findCurve loading the well and the group.
        if (lookup == WellGroup || lookup == WellAttributes || lookup == CurveIdOfWell)
            well = project->wellById(m_wellId);
        error.clear();
        bool answer = false;
        switch (lookup) {
        case ProjectGroup: {
            const PdmSharedCurveGroup group =
                PdmQuery::findProjectCurveGroup(project, &dm, name, &error);
            answer = group && group->name() == name;
            break;
        }
        case WellGroup: {
            const PdmSharedCurveGroup group = PdmQuery::findWellCurveGroup(well, &dm, name, &error);
            answer = group && group->name() == name;
            break;
        }
        case WellAttributes: {
            const PdmSharedAttributeGroup group =
                PdmQuery::findWellAttributeGroup(well, &dm, name, &error);
            answer = group && group->name() == name;
            break;
        }
        case CurveOfWellGroup:
        case CurveOfProjectGroup: {
            const PdmId id = lookup == CurveOfWellGroup ? m_wellCurveId : m_projectCurveId;
            const PdmSharedCurve curve = PdmQuery::findCurve(id, project, &dm, &error);
            answer = curve && curve->id() == id;
            break;
        }
        case CurveIdOfWell:
            answer = !PdmQuery::findCurve(m_wellId, project, &dm, &error).isNull();
            message = message.arg(m_wellId.value());
            break;
        }
        QCOMPARE(answer, found);
        QCOMPARE(error, message);
        // The shared pointers of the switch are out of scope here, so the count relies on the
        // handles keeping what they loaded.
        QCOMPARE(loadedHandles(project), loaded);
    }

    // The supported kinds run from 0 to 3; the rows take both ends and their outer neighbours.
    void executorKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("supported");
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << true;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("4") << 4 << false;
    }

    void executorKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, supported);
        PdmDataManager dm;
        PdmDbSQLite db(m_file, &dm);
        QCOMPARE(db.query()->supportsQuery(kind), supported);
        if (!supported) {
            // The preset text shows that an unsupported kind returns false without touching the
            // message.
            QString error = QStringLiteral("antes");
            QVariantList results;
            QVERIFY(!db.query()->executeQuery(kind, &dm, {}, results, &error));
            QCOMPARE(error, QStringLiteral("antes"));
        }
    }

    // Without an executor the groups are found by walking the loaded model, the first of
    // two equal names wins, and no curve is ever found.
    void withoutExecutor()
    {
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        // The twin is added after the group of the same name, so the identity check below tells
        // which of the two was returned.
        PdmSharedCurveGroup twin = pdmuTstMakeGroup(&dm, PdmuTstSequential, 1);
        twin->setName(QStringLiteral("MarkerData"));
        project->addCurveGroup(PdmCurveGroupHandle(twin));
        // Starts non-empty to show that a successful lookup clears the message.
        QString error = QStringLiteral("x");
        const PdmSharedCurveGroup first =
            PdmQuery::findProjectCurveGroup(project, &dm, QStringLiteral("MarkerData"), &error);
        QVERIFY(first);
        QCOMPARE(first, project->curveGroups().first().loadedObject());
        QVERIFY(error.isEmpty());
        const PdmSharedCurve loaded = first->curve(QStringLiteral("b"));
        // The curve is present in memory, yet its id is not found, since this lookup has no walk
        // over the model to fall back on.
        QVERIFY(!PdmQuery::findCurve(loaded->id(), project, &dm, &error));
    }

    // Offsets of two depth indexes: equal within the tolerance and in the same unit.
    void sameUserOffsets_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<QString>("unitA");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("unitB");
        QTest::addColumn<bool>("same");
        // The offsets differ by 1e-10, which counts as equal; the 0.1 of the "other value" row
        // does not.
        QTest::newRow("within tolerance") << 10.0 << "m" << 10.0000000001 << "m" << true;
        QTest::newRow("other unit") << 10.0 << "m" << 10.0 << "ft" << false;
        QTest::newRow("other value") << 10.0 << "m" << 10.1 << "m" << false;
        QTest::newRow("only one") << 10.0 << "m" << qQNaN() << "" << false;
        QTest::newRow("neither") << qQNaN() << "" << qQNaN() << "" << true;
    }

    void sameUserOffsets()
    {
        QFETCH(double, a);
        QFETCH(QString, unitA);
        QFETCH(double, b);
        QFETCH(QString, unitB);
        QFETCH(bool, same);
        PdmDataManager dm;
        // NaN in a row means that the index gets no user offset at all, which differs from an
        // offset of 0. Two indexes without one count as the same.
        auto make = [&dm](double value, const QString &unit) {
            auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
            if (!std::isnan(value))
                numeric->setUserOffset(value, Unit(unit));
            return dm.createShared<PdmIndex>(numeric);
        };
        QCOMPARE(sameUserOffset(make(a, unitA), make(b, unitB)), same);
    }

    void naValuesAndDatum()
    {
        PdmDataManager dm;
        const PdmSharedCurveGroup group = pdmuTstMakeGroup(&dm, PdmuTstSequential, 2);
        QVERIFY(curveHasNaValue(group->curve(QStringLiteral("b")), 0));
        QVERIFY(curveHasNaValue(group->curve(QStringLiteral("c")), 0));
        QVERIFY(!curveHasNaValue(group->curve(QStringLiteral("c")), 1));
        QVERIFY(!curveHasNaValue(group->curve(QStringLiteral("c")), 2));
        QVERIFY(!curveHasNaValue(PdmSharedCurve(), 0));
        QCOMPARE(indexMeasureDatum(group->index()), 1);
        double value = 5.0;
        Unit unit;
        QVERIFY(!indexUserOffset(group->index(), value, unit));
    }

private:
    // Lives as long as the test object and removes the file with it, so the file outlasts the
    // tests that reopen it.
    QTemporaryDir m_dir;
    QString m_file;
    PdmId m_wellId;
    PdmId m_wellCurveId;
    PdmId m_projectCurveId;
};

QTEST_MAIN(TestPdmDbQuery)
#include "tst_pdmdbQuery.moc"
