/*
 * Runs PdmDbWellDAO against a SQLite database and checks both sides of it: what the DAO writes is
 * read back with plain SQL, and what plain SQL writes is loaded through the DAO. PdmDbTestFile
 * supplies the shared state (m_connection, m_db, m_dataManager) and the helpers exec(), column()
 * and liveObjects(). init() opens the database and adds the projects and the origin that later
 * rows refer to, so it has to run before a test touches a well. The load and removal tests start
 * from writeFixture(), while the failure tests first damage the database with "sabotage"
 * statements and then expect a prefixed error text.
 */
#include "pdmdbTestFile.h"

#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmdbSQLite.h"
#include "pdmdbWellDAO.h"
#include "unitManager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// QObject has to stay the first base class, because moc requires it. Qt Test finds the tests
// through the private slots: a slot ending in _data feeds the slot of the same name, and init()
// and cleanup() run around each data row, so rows do not see each other's changes.
class tst_PdmDbWellDAO : public QObject, public PdmDbTestFile
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertRows_data();
    void insertRows();
    void update();
    void removeAndMembership();
    void writeFailures_data();
    void writeFailures();
    void load_data();
    void load();
    void lazyHandlesLoadThroughBridges();
    void loadFailures_data();
    void loadFailures();

private:
    void writeFixture();
};

void tst_PdmDbWellDAO::initTestCase()
{
    initUnits();
}

void tst_PdmDbWellDAO::init()
{
    openFile();
    // A failed QVERIFY returns from the function it stands in, here openFile(), and not from
    // init(). Without this check the inserts below would run on a database that did not open and
    // bury the first error under others.
    if (QTest::currentTestFailed())
        return;
    // Projects 1 and 2 let a well be a member of two projects at once, and origin 3 is the row
    // that idOrigin = 3 points to in the tests.
    exec(QStringLiteral("INSERT INTO Project (id, name) VALUES (1, 'P')"));
    exec(QStringLiteral("INSERT INTO Project (id, name) VALUES (2, 'Q')"));
    exec(QStringLiteral("INSERT INTO Origin VALUES (3, 1, 'ana', '2020-01-01T00:00:00', 0, NULL)"));
}

void tst_PdmDbWellDAO::cleanup()
{
    closeFile();
}

// Well 5 of project 1: global group 10 (whose row also names the well), group 11, curve group
// 20 on a sequential index, zone 40 on group 11, a free attribute and an object-attribute group.
void tst_PdmDbWellDAO::writeFixture()
{
    // The order matters because the rows refer to each other in a circle: well 5 names group 10 as
    // its global group, and group 10 names well 5 as its well. Group 10 therefore goes in with a
    // NULL well, then the well, and the UPDATE closes the circle. Index 30 and group 11 likewise
    // come before curve group 20 and zone 40, which use them.
    const QStringList statements = {
        "INSERT INTO AttributeGroup (id, name, idWell) VALUES (10, 'global', NULL)",
        "INSERT INTO Well VALUES (5, 'P-5', 1.5, -2.25, 1, 'reclass', 3, 10)",
        "UPDATE AttributeGroup SET idWell = 5 WHERE id = 10",
        "INSERT INTO AttributeGroup (id, name, idWell) VALUES (11, 'g11', 5)",
        "INSERT INTO ProjectWell VALUES (1, 5)",
        "INSERT INTO IndexBase (id, name, type, numValues) VALUES (30, 'seq', 1, 0)",
        "INSERT INTO CurveGroup (id, name, idIndex, idAttributeGroup, idWell) "
        "VALUES (20, 'G20', 30, 11, 5)",
        "INSERT INTO Zone (id, name, firstLimit, lastLimit, unit, idAttributeGroup, idWell) "
        "VALUES (40, 'Z40', 100, 200, 'm', 11, 5)",
        "INSERT INTO WellObjectAttribute VALUES (5, 'k', 'v')",
        "INSERT INTO ObjectAttributeGroup VALUES (60, 5, 'extra', 'WellObjectAttribute')",
    };
    for (const QString &statement : statements)
        exec(statement);
}

void tst_PdmDbWellDAO::insertRows_data()
{
    // An origin or global of 0 means "leave it unset". The expected text lists name, x, y, pseudo,
    // reclassification, origin and global group, separated by bars.
    QTest::addColumn<quint32>("origin");
    QTest::addColumn<quint32>("global");
    QTest::addColumn<QString>("reclassification");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bare") << 0u << 0u << QString() << "P-1|0.5|-7|0|NULL|NULL|NULL";
    QTest::newRow("origin and global group")
        << 3u << 10u << "seco" << "P-1|0.5|-7|1|seco|3|10";
}

void tst_PdmDbWellDAO::insertRows()
{
    QFETCH(quint32, origin);
    QFETCH(quint32, global);
    QFETCH(QString, reclassification);
    QFETCH(QString, expected);

    // Inserted for both rows, though the bare one does not use it, so that idGlobalAttributeGroup
    // = 10 has a row to point to. It names no well, since well 7 does not exist yet.
    exec(QStringLiteral("INSERT INTO AttributeGroup (id, name) VALUES (10, 'global')"));
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(7)));
    well->setPos(0.5, -7.0);
    // The flag follows the global group instead of having its own column: the bare row expects
    // pseudo 0 and the other one 1.
    well->setPseudoWell(global != 0);
    well->setReclassification(reclassification);
    // The handle carries just an id and a bridge, so the origin object need not be loaded to be
    // stored as idOrigin. When the handle is left unset, the column must come out as NULL rather
    // than 0.
    if (origin)
        well->setOrigin(PdmOriginHandle(PdmId(origin), m_db->originBridge()));
    if (global)
        well->setGlobalAttributeGroup(PdmAttributeGroupHandle(PdmId(global), m_db->attributeGroupBridge()));
    well->addObjectAttribute(QStringLiteral("projection"), QStringLiteral("UTM 23S"));
    QString error;
    QVERIFY2(PdmDbWellDAO::insert(m_connection, well, error), qPrintable(error));
    // In SQLite, joining NULL with || makes the whole result NULL, so each nullable column goes
    // through ifnull. The bare row then reads P-1|0.5|-7|0|NULL|NULL|NULL and shows which columns
    // are empty.
    QCOMPARE(column(QStringLiteral(
                 "SELECT name || '|' || x || '|' || y || '|' || pseudo || '|' || "
                 "ifnull(reclassification, 'NULL') || '|' || ifnull(idOrigin, 'NULL') || '|' || "
                 "ifnull(idGlobalAttributeGroup, 'NULL') FROM Well WHERE id = 7")),
             QStringList{expected});
    QCOMPARE(column(QStringLiteral("SELECT name || '=' || value FROM WellObjectAttribute WHERE "
                                   "idObject = 7")),
             QStringList{QStringLiteral("projection=UTM 23S")});
}

void tst_PdmDbWellDAO::update()
{
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(7)));
    well->addObjectAttribute(QStringLiteral("a"), 1);
    QString error;
    QVERIFY2(PdmDbWellDAO::insert(m_connection, well, error), qPrintable(error));
    // Makes the stored value differ from the 1 held in memory. If the next update rewrote the
    // attributes, the 99 would turn back into 1 and give it away.
    exec(QStringLiteral("UPDATE WellObjectAttribute SET value = 99"));

    // Clears the change marks left by addObjectAttribute() above. The setters that follow change
    // the name, position and origin but not the free attributes, so the update has no reason to
    // touch the attribute rows.
    well->maskState(0);
    well->setName(QStringLiteral("P-1A"));
    well->setPos(3.0, 4.0);
    well->setOrigin(PdmOriginHandle(PdmId(3), m_db->originBridge()));
    QVERIFY2(PdmDbWellDAO::update(m_connection, well, error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name || '|' || x || '|' || y || '|' || idOrigin FROM Well")),
             QStringList{QStringLiteral("P-1A|3|4|3")});
    // The free attributes did not change: their rows stay as they were.
    QCOMPARE(column(QStringLiteral("SELECT value FROM WellObjectAttribute")),
             QStringList{QStringLiteral("99")});

    // Adding b marks the free attributes as changed, and the update then writes the whole set from
    // memory: a goes from 99 back to 1, although a itself was not touched, and b = 2 is added.
    well->addObjectAttribute(QStringLiteral("b"), 2);
    QVERIFY2(PdmDbWellDAO::update(m_connection, well, error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name || '=' || value FROM WellObjectAttribute ORDER BY name")),
             (QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")}));
}

void tst_PdmDbWellDAO::removeAndMembership()
{
    writeFixture();
    // Well 6 starts without a project, so its memberships below come solely from
    // addWellToProject().
    exec(QStringLiteral("INSERT INTO Well (id, name) VALUES (6, 'P-6')"));
    QString error;
    QVERIFY2(PdmDbWellDAO::addWellToProject(m_connection, PdmId(6), PdmId(1), error), qPrintable(error));
    QVERIFY2(PdmDbWellDAO::addWellToProject(m_connection, PdmId(6), PdmId(2), error), qPrintable(error));
    // The list starts with an unrelated id to show that loading appends and does not clear. A
    // caller that wants just the project's wells must pass an empty list.
    PdmIdList ids{PdmId(77)};
    QVERIFY2(PdmDbWellDAO::loadProjectWellList(m_connection, PdmId(1), ids, error), qPrintable(error));
    // Appended after what the list held, in the database's order.
    QCOMPARE(ids, (PdmIdList{PdmId(77), PdmId(5), PdmId(6)}));

    // Ends one membership and nothing else: well 6 stays in project 2, and its row in Well stays
    // too.
    QVERIFY2(PdmDbWellDAO::removeWellFromProject(m_connection, PdmId(6), PdmId(1), error),
             qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT idProject || ':' || idWell FROM ProjectWell ORDER BY 1")),
             (QStringList{QStringLiteral("1:5"), QStringLiteral("2:6")}));
    QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Well WHERE id = 6")), QStringList{"1"});

    ids.clear();
    // There is no project 9. That counts as a project without wells: the call succeeds and leaves
    // the list empty.
    QVERIFY2(PdmDbWellDAO::loadProjectWellList(m_connection, PdmId(9), ids, error), qPrintable(error));
    QVERIFY(ids.isEmpty());

    // The schema takes the rest of the well with its row.
    QVERIFY2(PdmDbWellDAO::remove(m_connection, PdmId(5), error), qPrintable(error));
    // Seven counts are joined into one string, one digit per table. Well and ProjectWell are
    // filtered by id because well 6 and its membership of project 2 are still there. The other
    // tables are counted whole, so group 10, tied to the well in both directions, must be gone as
    // well.
    QCOMPARE(column(QStringLiteral(
                 "SELECT (SELECT count(*) FROM Well WHERE id = 5) || (SELECT count(*) FROM "
                 "AttributeGroup) || (SELECT count(*) FROM CurveGroup) || (SELECT count(*) FROM "
                 "Zone) || (SELECT count(*) FROM ProjectWell WHERE idWell = 5) || (SELECT count(*) "
                 "FROM WellObjectAttribute) || (SELECT count(*) FROM ObjectAttributeGroup)")),
             QStringList{QStringLiteral("0000000")});
}

void tst_PdmDbWellDAO::writeFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("sabotage");
    QTest::addColumn<QString>("message");

    // Well 7 is about to be inserted as P-1, a name that well 8 already holds.
    QTest::newRow("insert") << "insert" << QStringList{"INSERT INTO Well (id, name) VALUES (8, 'P-1')"}
                            << "Erro inserindo poço:\n";
    // Well 7 is stored as P-1 and then renamed to P-1B, which collides with well 8.
    QTest::newRow("update") << "update" << QStringList{"INSERT INTO Well (id, name) VALUES (8, 'P-1B')"}
                            << "Erro atualizando poço:\n";
    // Deleting a row would normally succeed, so a trigger raises an error to make the statement
    // fail.
    QTest::newRow("remove") << "remove"
                            << QStringList{"CREATE TRIGGER Block BEFORE DELETE ON Well BEGIN "
                                           "SELECT RAISE(ABORT, 'blocked'); END"}
                            << "Erro removendo poço:\n";
    // The pair (1, 7) is already stored, so adding it again is a duplicate.
    QTest::newRow("addWellToProject") << "add" << QStringList{"INSERT INTO ProjectWell VALUES (1, 7)"}
                                      << "Erro associando poço a projeto:\n";
    // The membership has to exist first: a row trigger fires for rows that the DELETE matches, and
    // with no match the statement would succeed.
    QTest::newRow("removeWellFromProject")
        << "removeFromProject"
        << QStringList{"INSERT INTO ProjectWell VALUES (1, 7)",
                       "CREATE TRIGGER Block BEFORE DELETE ON ProjectWell BEGIN "
                       "SELECT RAISE(ABORT, 'blocked'); END"}
        << "Erro dessociando poço de projeto:\n";
    QTest::newRow("loadProjectWellList") << "list" << QStringList{"DROP TABLE ProjectWell"}
                                         << "Erro carregando identificadores dos poços do projeto:\n";
}

void tst_PdmDbWellDAO::writeFailures()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, sabotage);
    QFETCH(QString, message);

    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(7)));
    QString error;
    // The other operations need well 7 in the database. For insert it must be absent, so that the
    // failure comes from the name and not from a repeated id.
    if (operation != QLatin1String("insert"))
        QVERIFY2(PdmDbWellDAO::insert(m_connection, well, error), qPrintable(error));
    for (const QString &statement : sabotage)
        exec(statement);
    well->setName(QStringLiteral("P-1B"));
    // Undoes the rename for insert, whose sabotage row holds the name P-1. Under P-1B there would
    // be no collision and the insert would succeed.
    if (operation == QLatin1String("insert"))
        well->setName(QStringLiteral("P-1"));

    // A failing call has to replace earlier text and not append to it. With "old text" left in
    // front, the startsWith() check below would not pass.
    error = QStringLiteral("old text");
    PdmIdList ids;
    bool ok = true;
    if (operation == QLatin1String("insert"))
        ok = PdmDbWellDAO::insert(m_connection, well, error);
    else if (operation == QLatin1String("update"))
        ok = PdmDbWellDAO::update(m_connection, well, error);
    else if (operation == QLatin1String("remove"))
        ok = PdmDbWellDAO::remove(m_connection, PdmId(7), error);
    else if (operation == QLatin1String("add"))
        ok = PdmDbWellDAO::addWellToProject(m_connection, PdmId(7), PdmId(1), error);
    else if (operation == QLatin1String("removeFromProject"))
        ok = PdmDbWellDAO::removeWellFromProject(m_connection, PdmId(7), PdmId(1), error);
    else
        ok = PdmDbWellDAO::loadProjectWellList(m_connection, PdmId(1), ids, error);
    QVERIFY(!ok);
    // The prefix alone is not enough: it ends in a line break, and the cause of the failure must
    // follow it.
    QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
}

void tst_PdmDbWellDAO::load_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::newRow("lazy") << true;
    QTest::newRow("eager") << false;
}

void tst_PdmDbWellDAO::load()
{
    QFETCH(bool, lazy);
    writeFixture();
    QString error;
    const PdmSharedWell well = PdmDbWellDAO::load(m_connection, m_db.get(), lazy, PdmId(5), error);
    QVERIFY2(well, qPrintable(error));
    // The loaded well is registered under its id, so asking the data manager for id 5 gives the
    // same object and not a second copy.
    QCOMPARE(m_dataManager->typedObject<PdmWell>(PdmId(5)), well);
    QCOMPARE(well->name(), QStringLiteral("P-5"));
    QCOMPARE(well->x(), 1.5);
    QCOMPARE(well->y(), -2.25);
    QVERIFY(well->isPseudoWell());
    QCOMPARE(well->reclassification(), QStringLiteral("reclass"));
    QCOMPARE(well->origin().id(), PdmId(3));
    QCOMPARE(well->objectAttribute(QStringLiteral("k")).toString(), QStringLiteral("v"));
    QVERIFY(well->hasObjectAttributeGroup(QStringLiteral("extra")));

    // The global group is attached once, as the global one only.
    QCOMPARE(well->globalAttributeGroup().id(), PdmId(10));
    // Group 10 also has idWell = 5, so a plain search for the well's groups would find two. It
    // must be left out here, which leaves group 11 alone.
    QCOMPARE(well->attributeGroups().size(), 1);
    QCOMPARE(well->attributeGroups().first().id(), PdmId(11));
    QCOMPARE(well->curveGroups().size(), 1);
    QCOMPARE(well->curveGroups().first().id(), PdmId(20));
    QCOMPARE(well->zones().size(), 1);
    QCOMPARE(well->zones().first().id(), PdmId(40));

    // The ids are known in both modes. What differs is the objects behind them: lazily the handles
    // are unloaded and ids 10, 11, 20 and 40 are not registered, eagerly they are loaded and
    // registered.
    QCOMPARE(well->globalAttributeGroup().isLoaded(), !lazy);
    QCOMPARE(well->attributeGroups().first().isLoaded(), !lazy);
    QCOMPARE(well->curveGroups().first().isLoaded(), !lazy);
    QCOMPARE(well->zones().first().isLoaded(), !lazy);
    for (quint32 id : {10u, 11u, 20u, 40u})
        QCOMPARE(m_dataManager->isRegistered(PdmId(id)), !lazy);
    // Filling the well goes through changes of its fields, yet a freshly loaded well must not
    // count as modified, or it would look as if it needed saving.
    QCOMPARE(well->state(), 0u);
    QVERIFY(!m_dataManager->isModified());
    if (lazy)
        return;

    // From here on the children are objects in memory, which holds for the eager load. Each curve
    // group and zone must point back to this very well and be unmodified, also after being linked
    // to it.
    const PdmSharedCurveGroup group = well->curveGroups().first().loadedObject();
    const PdmSharedZone zone = well->zones().first().loadedObject();
    QCOMPARE(group->well(), well);
    QCOMPARE(zone->well(), well);
    QCOMPARE(group->state(), 0u);
    QCOMPARE(zone->state(), 0u);
    QCOMPARE(well->globalAttributeGroup().loadedObject()->state(), 0u);
    QCOMPARE(well->attributeGroups().first().loadedObject()->state(), 0u);
}

// Behind the well's handle, its bridge loads it; its children link themselves when loaded.
void tst_PdmDbWellDAO::lazyHandlesLoadThroughBridges()
{
    writeFixture();
    const PdmWellHandle handle(PdmId(5), m_db->wellBridge());
    // Nothing is read when the handle is built. data() loads the well through the bridge, and
    // loadError() holds the reason if that gives null.
    const PdmSharedWell well = handle.data();
    QVERIFY2(well, qPrintable(handle.loadError()));
    QVERIFY(!well->curveGroups().first().isLoaded());
    // The attribute group is loaded before the curve group and the zone, which both use group 11.
    QVERIFY(well->attributeGroups().first().data());
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    QVERIFY2(group, qPrintable(well->curveGroups().first().loadError()));
    QCOMPARE(group->well(), well);
    const PdmSharedZone zone = well->zones().first().data();
    QVERIFY2(zone, qPrintable(well->zones().first().loadError()));
    QCOMPARE(zone->well(), well);
    // A second handle gets the registered object.
    QCOMPARE(PdmWellHandle(PdmId(5), m_db->wellBridge()).data(), well);
}

void tst_PdmDbWellDAO::loadFailures_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QStringList>("sabotage");
    QTest::addColumn<QString>("message");

    QTest::newRow("no row") << 99u << QStringList() << "Poço não encontrado (Id = 99).";
    // With foreign keys on, SQLite deletes a table's rows before dropping it, which would set off
    // the actions on dependent rows. Turning them off removes this one table and leaves the others
    // as they are.
    QTest::newRow("statement") << 5u << QStringList{"PRAGMA foreign_keys = OFF", "DROP TABLE Well"}
                               << "Erro carregando dados do poço:\n";
    QTest::newRow("zone list") << 5u << QStringList{"PRAGMA foreign_keys = OFF", "DROP TABLE Zone"}
                               << "Erro carregando identificadores de zonas:\n";
    // A curve group after the first one whose index is missing: the groups, zones and
    // attribute groups loaded before it leave the registry again.
    QTest::newRow("second curve group")
        << 5u
        << QStringList{"PRAGMA foreign_keys = OFF",
                       "INSERT INTO CurveGroup (id, name, idIndex, idWell) VALUES (21, 'G21', 31, 5)"}
        << "";
}

void tst_PdmDbWellDAO::loadFailures()
{
    QFETCH(quint32, id);
    QFETCH(QStringList, sabotage);
    QFETCH(QString, message);

    writeFixture();
    for (const QString &statement : sabotage)
        exec(statement);
    // Counted after the sabotage and right before the load, so that a difference afterwards can
    // come from the failed load alone.
    const int before = liveObjects();
    QString error;
    QVERIFY(!PdmDbWellDAO::load(m_connection, m_db.get(), false, PdmId(id), error));
    QVERIFY2(!error.isEmpty() && error.startsWith(message), qPrintable(error));
    // A message ending in a full stop is the complete text and must match exactly. The others end
    // in a line break or are empty, and more text follows them.
    if (message.endsWith(QLatin1Char('.')))
        QCOMPARE(error, message);
    QCOMPARE(liveObjects(), before);
    // The ids cover the well, its groups, curve group, index, zone and object-attribute group. An
    // entry left registered would hand out part of a well whose load failed.
    for (quint32 child : {5u, 10u, 11u, 20u, 30u, 40u, 60u})
        QVERIFY2(!m_dataManager->isRegistered(PdmId(child)), qPrintable(QString::number(child)));
}

QTEST_GUILESS_MAIN(tst_PdmDbWellDAO)
#include "tst_pdmdbWellDAO.moc"
