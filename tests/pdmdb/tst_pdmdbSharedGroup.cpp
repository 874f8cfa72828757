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
        const QString file = m_dir.filePath(QStringLiteral("%1%2.zdb").arg(path).arg(hold));
        QVERIFY(QFile::copy(m_file, file));
        QString error;
        {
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
            QVERIFY(!dm.object(groupId));

            PdmSharedAttributeGroup viaZone;
            if (path == QLatin1String("script")) {
                LuaEnv env(0x13f);
                {
                    LuaStackGuard guard(&env);
                    QVERIFY2(PdmLuaSetupEnvironment(&env, project, &dm, PDML_WRITE_ALL, QString(),
                                                    PDML_NO_UNDO, &error),
                             qPrintable(error));
                }
                QVERIFY2(env.doString(QStringLiteral("local g = project:well(1):zone(1):attributeGroup() "
                                                     "g:attribute('rw'):setValue(0.07) "
                                                     "g = nil collectgarbage() collectgarbage()"),
                                      QStringLiteral("t"), &error),
                         qPrintable(error));
            } else {
                viaZone = zone->attributeGroup().data();
                QVERIFY2(viaZone, qPrintable(zone->attributeGroup().loadError()));
                viaZone->attribute(QStringLiteral("rw"))->setValue(0.07);
                if (!hold)
                    viaZone.reset();
            }

            const QList<PdmAttributeGroupHandle> groups = well->attributeGroups();
            const qsizetype at = pdmHandleIndex(groups, groupId);
            QVERIFY(at >= 0);
            const PdmSharedAttributeGroup viaWell = groups.at(at).data();
            QVERIFY(viaWell);
            if (hold)
                QCOMPARE(viaWell.data(), viaZone.data());
            QCOMPARE(viaWell.data(), zone->attributeGroup().data().data());
            QCOMPARE(viaWell->attribute(QStringLiteral("rw"))->value().toDouble(), 0.07);
            QVERIFY2(db.save(false, error), qPrintable(error));
        }
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        const PdmSharedProject project = db.loadDatabase(false, error);
        QVERIFY2(project, qPrintable(error));
        const PdmSharedZone zone = project->wells().constFirst().data()->zones().constFirst().data();
        QCOMPARE(zone->attributeGroup().data()->attribute(QStringLiteral("rw"))->value().toDouble(), 0.07);
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
};

QTEST_MAIN(TestPdmDbSharedGroup)
#include "tst_pdmdbSharedGroup.moc"
