/*
 * Builds one project file, then checks on copies of it that a change made to an attribute group
 * loaded on demand reaches the file. Rows differ in how the group is reached: by C++ handles or by
 * a Lua script, with the caller's reference kept or dropped. Each test opens its copy, changes an
 * attribute, saves, closes, and reads the value again with a new manager. The file made at the
 * start is copied and not opened again, so the rows do not depend on one another.
 */
#include "pdmdbTestProject.h"

#include "luaEnv.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmdbSQLite.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The well and its zone share one attribute group. Opened lazily, the group reached by either
// path is one object, and a change made through the zone survives the incremental save.
class TestPdmDbSharedGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("shared.zdb"));
        PdmDataManager dm;
        PdmDbSQLite db(m_file, &dm);
        QVERIFY2(pdmdbSaveNew(db, buildProject(&dm), error), qPrintable(error));
        pdmLuaLibReset();
    }

    void changeThroughZoneKept_data()
    {
        // Picks who makes the change: "zone" uses the C++ handle, "script" sends Lua code through
        // runScript().
        QTest::addColumn<QString>("path");
        // Whether the caller keeps its own reference to the group while the well is asked.
        QTest::addColumn<bool>("hold");
        QTest::newRow("zone, reference kept") << QStringLiteral("zone") << true;
        QTest::newRow("zone, reference dropped") << QStringLiteral("zone") << false;
        QTest::newRow("script on the zone") << QStringLiteral("script") << false;
    }

    void changeThroughZoneKept()
    {
        QFETCH(QString, path);
        QFETCH(bool, hold);
        // The bool goes into the name as 1 or 0, so the rows work on zone1.zdb, zone0.zdb and
        // script0.zdb. QFile::copy() refuses an existing target, so names must stay distinct.
        const QString file = m_dir.filePath(QStringLiteral("%1%2.zdb").arg(path).arg(hold));
        QVERIFY(QFile::copy(m_file, file));
        QString error;
        {
            // Declared before the database, which holds its address, so the manager is destroyed
            // after it.
            PdmDataManager dm;
            PdmDbSQLite db(file, &dm);
            const PdmSharedProject project = db.loadDatabase(true, error);
            QVERIFY2(project, qPrintable(error));
            const PdmSharedWell well = project->wells().constFirst().data();
            QVERIFY(well);
            const PdmSharedZone zone = well->zones().constFirst().data();
            QVERIFY(zone);
            const PdmId groupId = zone->attributeGroup().id();
            QVERIFY(!groupId.isNull());
            // The group must not be in memory yet. If loading the project had already brought it
            // in, the rest would say nothing about opening it on demand.
            QVERIFY(!dm.object(groupId));

            PdmSharedAttributeGroup viaZone;
            if (path == QLatin1String("script")) {
                // Setting g to nil drops the script's reference. Lua runs a finalizer in one
                // collection and frees the object in a later one, hence two calls.
                QVERIFY2(runScript(project, &dm,
                                   QStringLiteral("local g = project:well(1):zone(1):attributeGroup() "
                                                  "g:attribute('rw'):setValue(0.07) "
                                                  "g = nil collectgarbage() collectgarbage()"),
                                   error),
                         qPrintable(error));
            } else {
                viaZone = zone->attributeGroup().data();
                QVERIFY2(viaZone, qPrintable(zone->attributeGroup().loadError()));
                viaZone->attribute(QStringLiteral("rw"))->setValue(0.07);
                // From here the test has no reference of its own, so the changed value has to be
                // held elsewhere until the save.
                if (!hold)
                    viaZone.reset();
            }

            const QList<PdmAttributeGroupHandle> groups = well->attributeGroups();
            const qsizetype at = pdmHandleIndex(groups, groupId);
            // The index is checked first because QList::at() requires one in range.
            QVERIFY(at >= 0);
            const PdmSharedAttributeGroup viaWell = groups.at(at).data();
            QVERIFY(viaWell);
            // Pointers are compared, not contents: two equal copies would fail. Without hold,
            // viaZone is null and there is nothing to compare.
            if (hold)
                QCOMPARE(viaWell.data(), viaZone.data());
            QCOMPARE(viaWell.data(), zone->attributeGroup().data().data());
            QCOMPARE(viaWell->attribute(QStringLiteral("rw"))->value().toDouble(), 0.07);
            QVERIFY2(db.save(false, error), qPrintable(error));
        }
        // The first manager and database ended with the block above, so the value read here comes
        // from the file.
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        const PdmSharedProject project = db.loadDatabase(false, error);
        QVERIFY2(project, qPrintable(error));
        const PdmSharedZone zone = project->wells().constFirst().data()->zones().constFirst().data();
        QCOMPARE(zone->attributeGroup().data()->attribute(QStringLiteral("rw"))->value().toDouble(), 0.07);
    }

    // A script reaching the well's global group or the project's group through a handle copy:
    // once its proxy is collected the owner still holds the group, so the change is saved.
    void scriptChangeThroughOwnerKept_data()
    {
        // Lua expression that yields the group; it is pasted into the script and also tells the
        // C++ side which owner to ask afterwards.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("well's global group")
            << QStringLiteral("project:well(1):globalAttributeGroup()") << QStringLiteral("campo");
        QTest::newRow("project") << QStringLiteral("project:attributeGroup()")
                                 << QStringLiteral("operador");
    }

    void scriptChangeThroughOwnerKept()
    {
        QFETCH(QString, call);
        QFETCH(QString, attribute);
        // Named after the attribute, giving owner-campo.zdb and owner-operador.zdb. A new row
        // needs an attribute name not used by another row.
        const QString file = m_dir.filePath(QStringLiteral("owner-%1.zdb").arg(attribute));
        QVERIFY(QFile::copy(m_file, file));
        QString error;
        {
            PdmDataManager dm;
            PdmDbSQLite db(file, &dm);
            const PdmSharedProject project = db.loadDatabase(true, error);
            QVERIFY2(project, qPrintable(error));
            // The two-argument arg() fills both places in one pass. For the project row the script
            // starts with: local g = project:attributeGroup()
            // g:attribute('operador'):setValue('novo').
            QVERIFY2(runScript(project, &dm,
                               QStringLiteral("local g = %1 g:attribute('%2'):setValue('novo') "
                                              "g = nil collectgarbage() collectgarbage()")
                                   .arg(call, attribute),
                               error),
                     qPrintable(error));
            QVERIFY2(db.save(false, error), qPrintable(error));
        }
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        const PdmSharedProject project = db.loadDatabase(false, error);
        QVERIFY2(project, qPrintable(error));
        // "project:attributeGroup()" does not begin with "project:well", so that row reads the
        // project's group and the other one the first well's global group.
        const PdmSharedAttributeGroup group =
            call.startsWith(QLatin1String("project:well"))
                ? project->wells().constFirst().data()->globalAttributeGroup().data()
                : project->attributeGroup().data();
        QVERIFY(group);
        QCOMPARE(group->attribute(attribute)->value().toString(), QStringLiteral("novo"));
    }

private:
    // Runs the code as a script with write access and no undo.
    static bool runScript(const PdmSharedProject &project, PdmDataManager *dm, const QString &code,
                          QString &error)
    {
        LuaEnv env(0x13f);
        {
            // The guard's block closes before the script is run, so it covers the setup alone.
            LuaStackGuard guard(&env);
            if (!PdmLuaSetupEnvironment(&env, project, dm, PDML_WRITE_ALL, QString(), PDML_NO_UNDO,
                                        &error))
                return false;
        }
        return env.doString(code, QStringLiteral("t"), &error);
    }

    // The directory is removed with the test object, together with the base file and its copies.
    QTemporaryDir m_dir;
    QString m_file;
};

QTEST_MAIN(TestPdmDbSharedGroup)
#include "tst_pdmdbSharedGroup.moc"
