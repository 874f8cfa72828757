/*
 * Checks PdmDbZoneDAO against a temporary SQLite database, writing zones through the DAO and
 * reading the rows back with scalar(), or loading them again as objects. init() builds a new
 * directory, data manager, database and connection for each test and adds the wells, group and
 * origin that zones refer to; cleanup() takes them down in reverse. zone() makes a zone in memory,
 * and writeFixture() stores the full one that the load, update and removal tests start from. Much
 * of the checking concerns what a load adds to the data manager's registry, in lazy and eager mode
 * and after a failure.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmdb.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbOriginDAO.h"
#include "pdmdbSQLite.h"
#include "pdmdbZoneDAO.h"
#include "unit.h"
#include "unitManager.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The ids of the rows that the tests share. init() stores wells 100 and 101, group 1 and origin
// 50, while zone 300 is written by the tests that need it.
const PdmId zoneId(300);
const PdmId groupId(1);
const PdmId originId(50);
const PdmId wellId(100);
const PdmId otherWellId(101);
// Names the table of the zones' free attributes. It is also passed when the object-attribute group
// is stored, to tell which kind of object owner id 300 is.
const QString zoneTable = QStringLiteral("ZoneObjectAttribute");

} // namespace

class tst_PdmDbZoneDAO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void load_data();
    void load();
    void eagerGroupNotInMemory();
    void notFound();
    void update();
    void updateOwnerOnly();
    void removeKeepsGroup();
    void uniqueNamePerWell();
    void bridge();
    void statementFailures_data();
    void statementFailures();

private:
    QVariant scalar(const QString &sql);
    void exec(const QString &sql);
    PdmSharedZone zone(PdmId id, const QString &name, bool withGroupAndOrigin);
    // Zone 300 "Marco" of well 100: limits 2500.5 and 1200.25 ft, group 1, origin, a free
    // attribute and one object-attribute group.
    void writeFixture();

    // Members are destroyed in reverse order of declaration, so even without cleanup() the
    // connection would go first and the directory with the database file last. Keep this order
    // when adding members.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmDbSQLite> m_db;
    QSqlDatabase m_connection;
};

void tst_PdmDbZoneDAO::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmDbZoneDAO::init()
{
    PdmDbSetProcessEventsAllowed(true);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The data manager comes before the database object, which is given a plain pointer to it and
    // does not keep it alive by itself.
    m_dm.reset(new PdmDataManager);
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dm.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));

    // The rows that a zone's idWell, idAttributeGroup and idOrigin point to. Two wells are needed
    // to move a zone from one to the other and to use one name in both.
    exec(QStringLiteral("INSERT INTO Well (id, name) VALUES (100, 'W1'), (101, 'W2')"));
    exec(QStringLiteral("INSERT INTO AttributeGroup (id, name, idWell) VALUES (1, 'g', 100)"));
    // This object is just the source of the row and goes away when init() ends. It is not
    // registered in the data manager, so tests start with an empty registry.
    const PdmSharedOrigin origin(new PdmOrigin(originId, 1, QStringLiteral("ana"),
                                               QDateTime(QDate(2020, 1, 2), QTime(3, 4)), false));
    QVERIFY2(PdmDbOriginDAO::insert(m_connection, origin, error), qPrintable(error));
}

void tst_PdmDbZoneDAO::cleanup()
{
    // QSqlDatabase is a shared handle to the connection, so this copy has to be let go before m_db
    // closes down. m_db then goes before the data manager it points to, and the directory last,
    // since removing it deletes the database file.
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dm.reset();
    m_dir.reset();
}

// Returns the first column of the first row. If the statement fails or gives no row, the result is
// the last error text in angle brackets, so that a text comparison shows the cause. QVERIFY2
// cannot be used here as in exec(), because it returns without a value.
QVariant tst_PdmDbZoneDAO::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

// A failure marks the test as failed but returns from this helper alone; the calling test goes on
// with its next line.
void tst_PdmDbZoneDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

// Builds the zone in memory and stores nothing. The first limit, 2500.5, is greater than the last,
// 1200.25, on purpose, so that sorting the limits anywhere on the way to the database or back
// would show. Without group and origin, both handles stay unset.
PdmSharedZone tst_PdmDbZoneDAO::zone(PdmId id, const QString &name, bool withGroupAndOrigin)
{
    PdmSharedZone z(new PdmZone(name, 2500.5, 1200.25, id));
    z->setUnit(Unit(QStringLiteral("ft")));
    if (withGroupAndOrigin) {
        z->setAttributeGroup(PdmAttributeGroupHandle(groupId, m_db->attributeGroupBridge()));
        z->setOrigin(PdmOriginHandle(originId, m_db->originBridge()));
    }
    return z;
}

void tst_PdmDbZoneDAO::writeFixture()
{
    const PdmSharedZone z = zone(zoneId, QStringLiteral("Marco"), true);
    z->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("#ff0000"));
    QString error;
    QVERIFY2(PdmDbZoneDAO::insert(m_connection, z, wellId, error), qPrintable(error));
    // The bag is stored after the zone because its row names zone 300 as the owner. It is an
    // object of its own, with id 20 and its own attribute x, apart from the zone's free attribute
    // "cor".
    PdmSharedBaseObject bag(new PdmBaseObject(PdmId(20)));
    bag->addObjectAttribute(QStringLiteral("x"), 1);
    QVERIFY2(PdmDbBaseObjectDAO::insert(m_connection, bag, QStringLiteral("bag"), zoneId, zoneTable, error),
             qPrintable(error));
}

void tst_PdmDbZoneDAO::rows_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("no group, origin or well") << false;
    QTest::newRow("group, origin and well") << true;
}

void tst_PdmDbZoneDAO::rows()
{
    QFETCH(bool, full);
    const PdmSharedZone z = zone(zoneId, QStringLiteral("Marco"), full);
    z->addObjectAttribute(QStringLiteral("k"), 4);
    QString error;
    // A null id stands for "no well" and must be stored as NULL in idWell.
    QVERIFY2(PdmDbZoneDAO::insert(m_connection, z, full ? wellId : PdmId(), error), qPrintable(error));
    // Limits as given, in the zone's unit, not reordered.
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || firstLimit || '|' || lastLimit || '|' || unit FROM Zone"))
                 .toString(),
             QStringLiteral("Marco|2500.5|1200.25|ft"));
    // Tells a missing reference from a wrong one: the full zone gives 1|50|100 and the bare one
    // NULL|NULL|NULL.
    QCOMPARE(scalar(QStringLiteral("SELECT ifnull(idAttributeGroup, 'NULL') || '|' || ifnull(idOrigin, 'NULL') || "
                                   "'|' || ifnull(idWell, 'NULL') FROM Zone"))
                 .toString(),
             full ? QStringLiteral("1|50|100") : QStringLiteral("NULL|NULL|NULL"));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM ZoneObjectAttribute WHERE idObject = 300")).toInt(), 4);

    // The list starts with id 7 to show that found ids are appended. For the full zone, well 100
    // gives {7, 300} and well 101 gives {7}; for the zone without a well both leave {7}, which is
    // a success and not an error.
    for (PdmId listed : {wellId, otherWellId}) {
        PdmIdList ids{PdmId(7)};
        QVERIFY2(PdmDbZoneDAO::loadZoneList(m_connection, listed, ids, error), qPrintable(error));
        QCOMPARE(ids, (full && listed == wellId) ? (PdmIdList{PdmId(7), zoneId}) : PdmIdList{PdmId(7)});
    }

    const PdmSharedZone loaded = PdmDbZoneDAO::load(m_connection, m_db.get(), false, zoneId, error);
    if (full) {
        // Eagerly, the zone's group must already be in memory.
        QVERIFY(!loaded);
        // The full zone ends here because its load was refused. The checks below describe the zone
        // without group, origin or well.
        return;
    }
    QVERIFY2(loaded, qPrintable(error));
    QCOMPARE(loaded->first(), 2500.5);
    QCOMPARE(loaded->last(), 1200.25);
    QCOMPARE(loaded->unit().symbol(), QStringLiteral("ft"));
    // With NULL in the column the handle has neither id nor bridge, so it is an unset handle and
    // not one that could still try to load something.
    QVERIFY(loaded->attributeGroup().id().isNull() && !loaded->attributeGroup().bridge());
    QVERIFY(loaded->origin().id().isNull());
    QVERIFY(!loaded->well());
    QCOMPARE(loaded->objectAttribute(QStringLiteral("k")), QVariant(4));
}

void tst_PdmDbZoneDAO::load_data()
{
    // There is no eager row without the group in memory, because that load is meant to fail;
    // eagerGroupNotInMemory() covers it.
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<bool>("wellInMemory");
    QTest::addColumn<bool>("groupInMemory");
    QTest::newRow("lazy, nothing in memory") << true << false << false;
    QTest::newRow("lazy, well and group in memory") << true << true << true;
    QTest::newRow("eager, group in memory") << false << false << true;
    QTest::newRow("eager, well and group in memory") << false << true << true;
}

void tst_PdmDbZoneDAO::load()
{
    QFETCH(bool, lazy);
    QFETCH(bool, wellInMemory);
    QFETCH(bool, groupInMemory);
    writeFixture();
    PdmSharedWell well;
    // createShared() registers the object, which is how the load can find it by id. The local
    // pointer stays null in the other rows, and the comparisons below rely on that.
    if (wellInMemory)
        well = m_dm->createShared(new PdmWell(QStringLiteral("W1"), wellId));
    PdmSharedAttributeGroup group;
    if (groupInMemory)
        group = m_dm->createShared(new PdmAttributeGroup(QStringLiteral("g"), groupId));
    // Taken after the well and the group are registered, so the difference at the end is what the
    // load itself added.
    const int registered = m_dm->registry().size();

    QString error;
    const PdmSharedZone z = PdmDbZoneDAO::load(m_connection, m_db.get(), lazy, zoneId, error);
    QVERIFY2(z, qPrintable(error));
    QCOMPARE(z->id(), zoneId);
    QCOMPARE(z->name(), QStringLiteral("Marco"));
    QCOMPARE(z->first(), 2500.5);
    QCOMPARE(z->last(), 1200.25);
    QCOMPARE(z->unit().symbol(), QStringLiteral("ft"));
    QCOMPARE(z->objectAttribute(QStringLiteral("cor")), QVariant(QStringLiteral("#ff0000")));
    QCOMPARE(z->state(), 0u);
    QCOMPARE(m_dm->object(zoneId), z.staticCast<PdmBaseObject>());
    // A well not in memory is not loaded for the zone.
    QCOMPARE(z->well(), well);

    const PdmAttributeGroupHandle handle = z->attributeGroup();
    QCOMPARE(handle.id(), groupId);
    // Also in lazy mode a group already in memory is attached as an object. If it is absent, the
    // handle keeps the id and the bridge to load it later.
    QCOMPARE(handle.loadedObject(), group);
    if (!groupInMemory)
        QCOMPARE(handle.bridge(), m_db->attributeGroupBridge());
    QCOMPARE(z->origin().id(), originId);
    QCOMPARE(z->origin().isLoaded(), !lazy);
    const PdmBaseObjectHandle bag = z->objectAttributeGroups().value(QStringLiteral("bag"));
    QCOMPARE(bag.id(), PdmId(20));
    QCOMPARE(bag.isLoaded(), !lazy);
    // The zone; eagerly also its bag and origin.
    QCOMPARE(m_dm->registry().size(), registered + (lazy ? 1 : 3));
}

void tst_PdmDbZoneDAO::eagerGroupNotInMemory()
{
    writeFixture();
    // Origins are shared and stay registered once loaded; have it in memory from the start.
    QString originError;
    // Without this step the failed load could itself bring in the origin, and the count below
    // would differ for a reason that has nothing to do with clean-up.
    const PdmSharedOrigin origin = PdmDbOriginDAO::load(m_connection, m_db.get(), true, originId, originError);
    QVERIFY2(origin, qPrintable(originError));
    const int registered = m_dm->registry().size();
    QString error = QStringLiteral("old");
    QVERIFY(!PdmDbZoneDAO::load(m_connection, m_db.get(), false, zoneId, error));
    QCOMPARE(error, QStringLiteral("Grupo de atributos associado a zona não encontrado (lazy=false)."));
    // The failed load must leave the registry as it found it. Neither zone 300 nor its bag 20 may
    // stay behind, or a later lookup would find part of a zone.
    QCOMPARE(m_dm->registry().size(), registered);
    QVERIFY(!m_dm->isRegistered(zoneId));
    QVERIFY(!m_dm->isRegistered(PdmId(20)));
}

void tst_PdmDbZoneDAO::notFound()
{
    QString error = QStringLiteral("old");
    QVERIFY(!PdmDbZoneDAO::load(m_connection, m_db.get(), true, PdmId(42), error));
    QCOMPARE(error, QStringLiteral("Zona não encontrada (Id = 42)."));
    // A missing zone gives an error and leaves no empty object registered under id 42.
    QVERIFY(m_dm->registry().isEmpty());
}

void tst_PdmDbZoneDAO::update()
{
    writeFixture();
    // Puts a value in the database that the zone in memory does not have, so that any rewriting of
    // the attributes can be seen.
    exec(QStringLiteral("UPDATE ZoneObjectAttribute SET value = 99 WHERE idObject = 300"));
    // A new object with the stored zone's id, not a loaded one. The update finds the row by id and
    // overwrites its columns from this object, so the unset group and origin turn 1 and 50 into
    // NULL.
    const PdmSharedZone z = zone(zoneId, QStringLiteral("Topo"), false);
    z->addObjectAttribute(QStringLiteral("cor"), 1);
    z->setLimits(-1.5, 3012.75);
    z->setUnit(Unit(QStringLiteral("m")));
    // Clears the marks set by building the zone. This is what keeps the attribute row at 99 in the
    // first update, although "cor" is 1 in memory.
    z->maskState(0);
    QString error;
    QVERIFY2(PdmDbZoneDAO::update(m_connection, z, otherWellId, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || firstLimit || '|' || lastLimit || '|' || unit || '|' || "
                                   "ifnull(idAttributeGroup, 'NULL') || '|' || ifnull(idOrigin, 'NULL') || '|' || "
                                   "idWell FROM Zone"))
                 .toString(),
             QStringLiteral("Topo|-1.5|3012.75|m|NULL|NULL|101"));
    // Free attributes not marked changed stay as stored.
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM ZoneObjectAttribute WHERE idObject = 300")).toInt(), 99);

    // Setting the value again marks the free attributes as changed, so the second update replaces
    // the stored 99 with 2.
    z->addObjectAttribute(QStringLiteral("cor"), 2);
    QVERIFY2(PdmDbZoneDAO::update(m_connection, z, otherWellId, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM ZoneObjectAttribute WHERE idObject = 300")).toInt(), 2);
}

void tst_PdmDbZoneDAO::updateOwnerOnly()
{
    writeFixture();
    // Differs from the stored zone in name, group and origin. None of these may reach the row: it
    // keeps Marco, 1 and 50, and idWell alone goes from 100 to 101.
    const PdmSharedZone other = zone(zoneId, QStringLiteral("Outra"), false);
    QString error;
    QVERIFY2(PdmDbZoneDAO::updateOwner(m_connection, other, otherWellId, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || idAttributeGroup || '|' || idOrigin || '|' || idWell "
                                   "FROM Zone"))
                 .toString(),
             QStringLiteral("Marco|1|50|101"));
    // A null owner detaches the zone from its well: idWell becomes NULL and the row stays.
    QVERIFY2(PdmDbZoneDAO::updateOwner(m_connection, other, PdmId(), error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT idWell IS NULL FROM Zone")).toBool(), true);
}

void tst_PdmDbZoneDAO::removeKeepsGroup()
{
    writeFixture();
    QString error;
    QVERIFY2(PdmDbZoneDAO::remove(m_connection, zoneId, error), qPrintable(error));
    // The zone's own data goes with it: its row, its free attributes and the link to the bag.
    // Group 1 belongs to well 100 and other objects may use it, so it must remain.
    for (const QString &table : {QStringLiteral("Zone"), QStringLiteral("ObjectAttributeGroup"), zoneTable})
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM AttributeGroup")).toInt(), 1);
}

void tst_PdmDbZoneDAO::uniqueNamePerWell()
{
    writeFixture();
    QString error;
    // Names are unique within a well, not across the database. Id 301 is new, so the refusal can
    // come from the name alone: well 100 already has a Marco.
    QVERIFY(!PdmDbZoneDAO::insert(m_connection, zone(PdmId(301), QStringLiteral("Marco"), false), wellId, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro inserindo zona:\n")) && error.contains(QLatin1String("UNIQUE")),
             qPrintable(error));
    // The refused insert left no row behind, so id 301 can be used again, this time under well
    // 101, where the name is free.
    QVERIFY2(PdmDbZoneDAO::insert(m_connection, zone(PdmId(301), QStringLiteral("Marco"), false), otherWellId, error),
             qPrintable(error));
    // Moving zone 301 into well 100 breaks the same rule, so an update has to report it just as an
    // insert does.
    QVERIFY(!PdmDbZoneDAO::update(m_connection, zone(PdmId(301), QStringLiteral("Marco"), false), wellId, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro atualizando zona:\n")) && error.contains(QLatin1String("UNIQUE")),
             qPrintable(error));
}

void tst_PdmDbZoneDAO::bridge()
{
    writeFixture();
    const PdmZoneHandle first(zoneId, m_db->zoneBridge());
    // The first data() call runs the load; afterwards the zone is registered under its id.
    const PdmSharedZone z = first.data();
    QVERIFY2(z, qPrintable(first.loadError()));
    // Through the bridge the load is lazy: the group stays behind its own bridge.
    QCOMPARE(z->attributeGroup().bridge(), m_db->attributeGroupBridge());
    QVERIFY(!z->attributeGroup().isLoaded());
    const PdmZoneHandle second(zoneId, m_db->zoneBridge());
    // A separate handle with the same id finds the registered zone and gives that same object
    // instead of loading a second one.
    QCOMPARE(second.data(), z);
}

void tst_PdmDbZoneDAO::statementFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("prefix");
    // Each operation has its own prefix, so the text tells which step failed. The line break
    // separates it from the database's message.
    QTest::newRow("insert") << "insert" << "Erro inserindo zona:\n";
    QTest::newRow("update") << "update" << "Erro atualizando zona:\n";
    QTest::newRow("updateOwner") << "updateOwner" << "Erro atualizando poço associado a zona:\n";
    QTest::newRow("remove") << "remove" << "Erro removendo zona:\n";
    QTest::newRow("loadZoneList") << "loadZoneList" << "Erro carregando identificadores de zonas:\n";
    QTest::newRow("load") << "load" << "Erro carregando dados da zona:\n";
}

void tst_PdmDbZoneDAO::statementFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, prefix);
    // The fixture is not written here, so the table is empty and no other row depends on it. Once
    // it is gone, each statement on Zone fails in the same way, whatever the operation.
    exec(QStringLiteral("DROP TABLE Zone"));
    const PdmSharedZone z = zone(zoneId, QStringLiteral("z"), false);
    // The old text has to be replaced, since the check below wants the message to start with the
    // operation's prefix.
    QString error = QStringLiteral("old");
    bool ok = true;
    PdmIdList ids;
    if (operation == QLatin1String("insert"))
        ok = PdmDbZoneDAO::insert(m_connection, z, wellId, error);
    else if (operation == QLatin1String("update"))
        ok = PdmDbZoneDAO::update(m_connection, z, wellId, error);
    else if (operation == QLatin1String("updateOwner"))
        ok = PdmDbZoneDAO::updateOwner(m_connection, z, wellId, error);
    else if (operation == QLatin1String("remove"))
        ok = PdmDbZoneDAO::remove(m_connection, zoneId, error);
    else if (operation == QLatin1String("loadZoneList"))
        ok = PdmDbZoneDAO::loadZoneList(m_connection, wellId, ids, error);
    else
        ok = !PdmDbZoneDAO::load(m_connection, m_db.get(), true, zoneId, error).isNull();
    // The other operations return a success flag, while load() returns the zone. A null zone is
    // turned into false above, so one check covers them all.
    QVERIFY(!ok);
    // "no such table" is SQLite's own wording. Finding it proves that the cause is passed on and
    // not just the prefix.
    QVERIFY2(error.startsWith(prefix) && error.contains(QLatin1String("no such table")), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_PdmDbZoneDAO)
#include "tst_pdmdbZoneDAO.moc"
