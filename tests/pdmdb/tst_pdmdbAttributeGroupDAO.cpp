/*
 * Runs the attribute group DAO against a real SQLite project file and checks both the rows it
 * writes and the objects it reads back. Each test, and each data row of a test, gets its own
 * temporary directory, data manager and database from init(), which cleanup() takes down in
 * reverse. Writing is checked with raw SQL over the shared connection, so a mistake in the DAO's
 * reading cannot hide one in its writing. Loading is checked lazily and eagerly against one common
 * fixture, together with what ends up in the data manager's registry. Failure tests damage the
 * stored data or drop the table, then compare the message returned.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbAttributeDAO.h"
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbOriginDAO.h"
#include "pdmdbSQLite.h"
#include "unit.h"
#include "unitManager.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// These ids also stand as plain numbers inside the SQL text and the expected strings, for example
// "h|50|100" for origin 50 and well 100. Changing a constant here means changing those literals
// too.
const PdmId groupId(1);
const PdmId originId(50);
const PdmId wellId(100);
const PdmId otherWellId(101);
// Passed to the base object DAO to say which kind of owner a nested object belongs to: the group
// for this one, an attribute for the next.
const QString groupTable = QStringLiteral("AttributeGroupObjectAttribute");
const QString attributeTable = QStringLiteral("AttributeObjectAttribute");

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data. The helpers are declared outside the slots section, so they are not run as tests.
class tst_PdmDbAttributeGroupDAO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Called before every test function and again before every data row, with cleanup() after
    // each, so rows never see each other's data.
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void update();
    void updateWellOnly();
    void removeTakesDependents();
    void load_data();
    void load();
    void emptyGroup();
    void loadFailures_data();
    void loadFailures();
    void bridge();
    void statementFailures_data();
    void statementFailures();

private:
    // Gives the first column of the first row. A failed or empty query gives the driver's error
    // text in angle brackets instead, so a string comparison that fails also shows the reason.
    QVariant scalar(const QString &sql);
    // QVERIFY2 returns only from the function it stands in. A failing statement marks the running
    // test as failed, but the caller carries on with its next line.
    void exec(const QString &sql);
    PdmSharedAttributeGroup group(PdmId id, const QString &name, bool withOrigin);
    // Group 1 "g" (origin, free attribute, one object-attribute group) with attributes 10 "a"
    // (origin, object-attribute group) and 11 "b".
    void writeFixture();

    // The order of these members matters: the database is built with a raw pointer to the data
    // manager and a path inside the directory, so it has to go before both of them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmDbSQLite> m_db;
    PdmSharedSemantic m_semantic;
    // A copy of the connection handle owned by the fixture, used for the raw SQL and handed to the
    // DAO calls, so both work on the same connection.
    QSqlDatabase m_connection;
};

void tst_PdmDbAttributeGroupDAO::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmDbAttributeGroupDAO::init()
{
    PdmDbSetProcessEventsAllowed(true);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dm.reset(new PdmDataManager);
    // The database receives the data manager as a raw pointer and does not share the unique_ptr,
    // hence the data manager is created first and released later.
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dm.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));

    // Groups in the tests name these wells in idWell. The second one serves to show that a group
    // of well 100 is not listed for well 101, and as the target when a group changes wells.
    exec(QStringLiteral("INSERT INTO Well (id, name) VALUES (100, 'W1'), (101, 'W2')"));
    const PdmSharedOrigin origin(new PdmOrigin(originId, 1, QStringLiteral("ana"),
                                               QDateTime(QDate(2020, 1, 2), QTime(3, 4)), false));
    // Stored in the file so that handles made from id 50 alone have a row to load.
    QVERIFY2(PdmDbOriginDAO::insert(m_connection, origin, error), qPrintable(error));
    exec(QStringLiteral("INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, "
                        "createdByUser, associationType, referenceCount) "
                        "VALUES (60, 'porosity', 'Porosidade', 0, 0, 0, 0, 3)"));
    // The object in memory mirrors the row just inserted: same id 60, same tag, same reference
    // count of 3. The failure tests compare that count after a load has been abandoned.
    PdmSemantic *semantic = new PdmSemantic(QStringLiteral("Porosidade"), 0, QStringLiteral("porosity"),
                                            false, false, 0, PdmId(60));
    semantic->setReferenceCount(3);
    m_semantic = m_dm->createShared(semantic);
    // Masking with 0 leaves no state bit set, so the semantic does not enter the test looking
    // changed.
    m_semantic->maskState(0);
}

void tst_PdmDbAttributeGroupDAO::cleanup()
{
    // Qt expects no copies of a QSqlDatabase to remain when its connection is removed, so this
    // copy is given up before the database object is destroyed. The directory goes last, once
    // nothing uses the file in it.
    m_connection = QSqlDatabase();
    m_semantic.reset();
    m_db.reset();
    m_dm.reset();
    m_dir.reset();
}

QVariant tst_PdmDbAttributeGroupDAO::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    // After exec() a query stands before its first row, so next() is needed before a value can be
    // read. It also tells an empty result from a filled one.
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

void tst_PdmDbAttributeGroupDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

// Builds a group in memory without writing it. The origin is given as an id plus a bridge, so no
// origin object has to be loaded for it; without withOrigin the group keeps its default handle.
PdmSharedAttributeGroup tst_PdmDbAttributeGroupDAO::group(PdmId id, const QString &name,
                                                          bool withOrigin)
{
    PdmSharedAttributeGroup g(new PdmAttributeGroup(name, id));
    if (withOrigin)
        g->setOrigin(PdmOriginHandle(originId, m_db->originBridge()));
    return g;
}

// Owners are written before what hangs on them: group 1 first, then its nested object 20 and its
// attributes 10 and 11, and last nested object 21, which belongs to attribute 10. Both nested
// objects are called "bag" but have different ids and owners.
void tst_PdmDbAttributeGroupDAO::writeFixture()
{
    const PdmSharedAttributeGroup g = group(groupId, QStringLiteral("g"), true);
    // A text that looks like a number: read back as 7 it would lose its zeros, and load() would
    // notice.
    g->addObjectAttribute(QStringLiteral("k"), QStringLiteral("007"));
    QString error;
    QVERIFY2(PdmDbAttributeGroupDAO::insert(m_connection, g, wellId, error), qPrintable(error));
    PdmSharedBaseObject bag(new PdmBaseObject(PdmId(20)));
    bag->addObjectAttribute(QStringLiteral("x"), 1);
    QVERIFY2(PdmDbBaseObjectDAO::insert(m_connection, bag, QStringLiteral("bag"), groupId, groupTable, error),
             qPrintable(error));

    const PdmSharedAttribute a(new PdmAttribute(QStringLiteral("a"), 1.25, Unit(QStringLiteral("m")), PdmId(10)));
    a->setOrigin(PdmOriginHandle(originId, m_db->originBridge()));
    // Text again, next to the real number 1.25 of the other attribute, so that load() can tell
    // whether the stored type survives. This one has neither unit symbol nor origin.
    const PdmSharedAttribute b(new PdmAttribute(QStringLiteral("b"), QStringLiteral("12"), Unit(), PdmId(11)));
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, a, groupId, error), qPrintable(error));
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, b, groupId, error), qPrintable(error));
    PdmSharedBaseObject attributeBag(new PdmBaseObject(PdmId(21)));
    attributeBag->addObjectAttribute(QStringLiteral("y"), 2);
    QVERIFY2(PdmDbBaseObjectDAO::insert(m_connection, attributeBag, QStringLiteral("bag"), PdmId(10),
                                        attributeTable, error),
             qPrintable(error));
}

// Well 0 stands for no well: PdmId(0) is a null id and has to reach the table as NULL, not as 0.
void tst_PdmDbAttributeGroupDAO::rows_data()
{
    QTest::addColumn<quint32>("well");
    QTest::addColumn<bool>("withOrigin");
    QTest::newRow("project group") << 0u << false;
    QTest::newRow("well group") << 100u << true;
}

void tst_PdmDbAttributeGroupDAO::rows()
{
    QFETCH(quint32, well);
    QFETCH(bool, withOrigin);
    const PdmSharedAttributeGroup g = group(groupId, QStringLiteral("Petrofísica"), withOrigin);
    g->addObjectAttribute(QStringLiteral("k"), 3);
    QString error;
    QVERIFY2(PdmDbAttributeGroupDAO::insert(m_connection, g, PdmId(well), error), qPrintable(error));
    // In SQL, joining text with NULL gives NULL, so ifnull() turns missing ids into the word NULL
    // first. The project group reads "Petrofísica|NULL|NULL" and the well group
    // "Petrofísica|50|100".
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || ifnull(idOrigin, 'NULL') || '|' || ifnull(idWell, 'NULL') "
                                   "FROM AttributeGroup"))
                 .toString(),
             QStringLiteral("Petrofísica|%1|%2")
                 .arg(withOrigin ? QStringLiteral("50") : QStringLiteral("NULL"),
                      well ? QString::number(well) : QStringLiteral("NULL")));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM AttributeGroupObjectAttribute WHERE idObject = 1")).toInt(), 3);

    // The list is appended to; a group without well is nobody's.
    for (PdmId listed : {wellId, otherWellId, PdmId()}) {
        // Id 7 is already in the list and must survive. For the group stored under well 100,
        // asking for 100 gives {7, 1}, while asking for 101 or for a null id gives {7}. For the
        // project group all three give {7}.
        PdmIdList ids{PdmId(7)};
        QVERIFY2(PdmDbAttributeGroupDAO::loadWellGroupList(m_connection, listed, ids, error), qPrintable(error));
        QCOMPARE(ids, (well && listed == wellId) ? (PdmIdList{PdmId(7), groupId}) : PdmIdList{PdmId(7)});
    }

    m_dm->removeObjectFromMap(originId);
    const PdmSharedAttributeGroup loaded = PdmDbAttributeGroupDAO::load(m_connection, m_db.get(), true, groupId, error);
    QVERIFY2(loaded, qPrintable(error));
    QCOMPARE(loaded->name(), QStringLiteral("Petrofísica"));
    QCOMPARE(loaded->origin().id(), withOrigin ? originId : PdmId());
    // A stored origin comes back as a handle with a bridge, able to load later; a NULL origin
    // comes back with a null id and no bridge.
    QCOMPARE(loaded->origin().bridge() != nullptr, withOrigin);
}

void tst_PdmDbAttributeGroupDAO::update()
{
    const PdmSharedAttributeGroup g = group(groupId, QStringLiteral("g"), false);
    g->addObjectAttribute(QStringLiteral("k"), 1);
    QString error;
    QVERIFY2(PdmDbAttributeGroupDAO::insert(m_connection, g, PdmId(), error), qPrintable(error));
    // A marker set behind the object's back. The object still holds 1, so an update that rewrote
    // its free attributes would turn the 99 into 1.
    exec(QStringLiteral("UPDATE AttributeGroupObjectAttribute SET value = 99"));

    // Clears the change marks left by building the group, so that only what is set from here on
    // counts as changed.
    g->maskState(0);
    g->setName(QStringLiteral("h"));
    g->setOrigin(PdmOriginHandle(originId, m_db->originBridge()));
    QVERIFY2(PdmDbAttributeGroupDAO::update(m_connection, g, wellId, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || idOrigin || '|' || idWell FROM AttributeGroup")).toString(),
             QStringLiteral("h|50|100"));
    // Free attributes not marked changed stay as stored.
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM AttributeGroupObjectAttribute")).toInt(), 99);

    // Setting "k" again marks the free attributes as changed, so this time the update must write
    // them and 99 becomes 2.
    g->addObjectAttribute(QStringLiteral("k"), 2);
    g->setOrigin(PdmOriginHandle());
    QVERIFY2(PdmDbAttributeGroupDAO::update(m_connection, g, PdmId(), error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM AttributeGroupObjectAttribute")).toInt(), 2);
    // Each IS NULL test yields 1 or 0, so a sum of 2 means that both the origin and the well were
    // cleared.
    QCOMPARE(scalar(QStringLiteral("SELECT (idOrigin IS NULL) + (idWell IS NULL) FROM AttributeGroup")).toInt(), 2);
}

void tst_PdmDbAttributeGroupDAO::updateWellOnly()
{
    QString error;
    QVERIFY2(PdmDbAttributeGroupDAO::insert(m_connection, group(groupId, QStringLiteral("g"), true), wellId, error),
             qPrintable(error));
    // Same id as the stored group but another name and no origin. Had updateWell() written more
    // than the well, the row would no longer read "g|50|101".
    const PdmSharedAttributeGroup renamed = group(groupId, QStringLiteral("other"), false);
    QVERIFY2(PdmDbAttributeGroupDAO::updateWell(m_connection, renamed, otherWellId, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || idOrigin || '|' || idWell FROM AttributeGroup")).toString(),
             QStringLiteral("g|50|101"));
    QVERIFY2(PdmDbAttributeGroupDAO::updateWell(m_connection, renamed, PdmId(), error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT idWell IS NULL FROM AttributeGroup")).toBool(), true);
}

void tst_PdmDbAttributeGroupDAO::removeTakesDependents()
{
    writeFixture();
    // A zone that refers to the group. It must outlive the removal, with its reference set to NULL
    // rather than left pointing at a missing row.
    exec(QStringLiteral("INSERT INTO Zone (id, name, idAttributeGroup, idWell) VALUES (300, 'z', 1, 100)"));
    QString error;
    QVERIFY2(PdmDbAttributeGroupDAO::remove(m_connection, groupId, error), qPrintable(error));
    // The fixture puts data under both the group and one of its attributes, so zero rows here show
    // that the removal reaches the second level as well.
    for (const QString &table : {QStringLiteral("AttributeGroup"), QStringLiteral("Attribute"),
                                 QStringLiteral("ObjectAttributeGroup"), groupTable, attributeTable})
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT idAttributeGroup IS NULL FROM Zone")).toBool(), true);
}

void tst_PdmDbAttributeGroupDAO::load_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::newRow("lazy") << true;
    QTest::newRow("eager") << false;
}

void tst_PdmDbAttributeGroupDAO::load()
{
    QFETCH(bool, lazy);
    writeFixture();
    // Counted after the fixture is written, so the later comparison sees only what the load adds.
    // Lazy adds ids 1, 10 and 11; eager also adds 20, 21 and 50, the origin counting once although
    // two objects refer to it.
    const int registered = m_dm->registry().size();
    QString error;
    const PdmSharedAttributeGroup g = PdmDbAttributeGroupDAO::load(m_connection, m_db.get(), lazy, groupId, error);
    QVERIFY2(g, qPrintable(error));
    QCOMPARE(g->id(), groupId);
    QCOMPARE(g->name(), QStringLiteral("g"));
    QCOMPARE(g->objectAttribute(QStringLiteral("k")), QVariant(QStringLiteral("007")));
    QCOMPARE(g->attributeNames(), (QStringList{"a", "b"}));
    // Filling an object while reading it must not leave it marked as changed.
    QCOMPARE(g->state(), 0u);
    QCOMPARE(m_dm->object(groupId), g.staticCast<PdmBaseObject>());

    const PdmSharedAttribute a = g->attribute(QStringLiteral("a"));
    const PdmSharedAttribute b = g->attribute(QStringLiteral("b"));
    QCOMPARE(a->value(), QVariant(1.25));
    QCOMPARE(a->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(b->value(), QVariant(QStringLiteral("12")));
    for (const PdmSharedAttribute &attribute : {a, b}) {
        QCOMPARE(attribute->state(), 0u);
        QCOMPARE(m_dm->object(attribute->id()), attribute.staticCast<PdmBaseObject>());
    }

    // The origin is one object for the group and its attribute.
    QCOMPARE(g->origin().isLoaded(), !lazy);
    QCOMPARE(a->origin().isLoaded(), !lazy);
    // Compares the loaded objects, not just the ids: two separate copies of origin 50 would fail
    // here.
    if (!lazy)
        QCOMPARE(g->origin().loadedObject(), a->origin().loadedObject());
    // The casts give both pointers one common type, which the braced list needs, so that group and
    // attribute go through the same checks.
    for (PdmObject *owner : {static_cast<PdmObject *>(g.data()), static_cast<PdmObject *>(a.data())}) {
        const PdmBaseObjectHandle bag = owner->objectAttributeGroups().value(QStringLiteral("bag"));
        // value() returns a default handle for an unknown name, so this check catches a missing
        // "bag" before the handle is looked at further.
        QVERIFY(!bag.id().isNull());
        QCOMPARE(bag.isLoaded(), !lazy);
        if (lazy)
            QCOMPARE(bag.bridge(), m_db->baseObjectBridge());
    }
    // Group and attributes; eagerly also both bags and the origin.
    QCOMPARE(m_dm->registry().size(), registered + (lazy ? 3 : 6));
    QVERIFY(!m_dm->isModified());
}

// Having no attributes and no origin is a valid state: even the eager load returns a registered
// group and reports no failure.
void tst_PdmDbAttributeGroupDAO::emptyGroup()
{
    QString error;
    QVERIFY2(PdmDbAttributeGroupDAO::insert(m_connection, group(groupId, QStringLiteral("g"), false), PdmId(), error),
             qPrintable(error));
    const PdmSharedAttributeGroup g = PdmDbAttributeGroupDAO::load(m_connection, m_db.get(), false, groupId, error);
    QVERIFY2(g, qPrintable(error));
    QCOMPARE(g->attributeCount(), 0);
    QVERIFY(!g->origin().bridge() && g->origin().id().isNull());
    QCOMPARE(m_dm->object(groupId), g.staticCast<PdmBaseObject>());
}

void tst_PdmDbAttributeGroupDAO::loadFailures_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<quint32>("id");
    // True where the damage lies in something a lazy load does not read, so only the eager load is
    // expected to fail.
    QTest::addColumn<bool>("lazyLoads");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no row") << QString() << 99u << false
                            << QStringLiteral("Grupo de atributos não encontrado (Id = 99).");
    // Possible only in a file without the unique index.
    QTest::newRow("duplicate names")
        << QStringLiteral("DROP INDEX Attribute_Index01; UPDATE Attribute SET idSemantic = 60; "
                          "INSERT INTO Attribute (id, name, value, idAttributeGroup) VALUES (12, 'b', 3, 1)")
        << 1u << false << QStringLiteral("Erro: Grupo de atributos (Id=1) possui atributos duplicados (b)\n");
    QTest::newRow("attribute id 0")
        << QStringLiteral("INSERT INTO Attribute (id, name, value, idAttributeGroup) VALUES (0, 'zz', 3, 1)") << 1u
        << false << QStringLiteral("Identificador inválido ao carregar atributo");
    QTest::newRow("unreadable free attribute of the group")
        << QStringLiteral("UPDATE AttributeGroupObjectAttribute SET value = X'5A6F726E6156617269616E7401FF'") << 1u
        << false << QStringLiteral("Erro carregando atributos de objeto:\nValor ilegível no atributo \"k\".");
    // Origin 77 has no row, so foreign key checks are switched off first or SQLite would refuse
    // the update. A lazy load merely keeps the id in a handle; the eager one tries to read the
    // origin and fails.
    QTest::newRow("origin row missing")
        << QStringLiteral("PRAGMA foreign_keys = OFF; UPDATE AttributeGroup SET idOrigin = 77") << 1u << true
        << QStringLiteral("Origem não encontrada (Id = 77).");
}

// Each kind of damage is tried eagerly and then lazily. An abandoned load must return null,
// replace the message and leave no trace in memory: no extra registry entries and an unchanged
// reference count on the semantic.
void tst_PdmDbAttributeGroupDAO::loadFailures()
{
    QFETCH(QString, breakage);
    QFETCH(quint32, id);
    QFETCH(bool, lazyLoads);
    QFETCH(QString, expected);
    writeFixture();
    if (!breakage.isEmpty()) {
        // Qt's SQLite driver runs one statement per exec() call, so the text is cut at each
        // semicolon followed by a space. The duplicate names row, for example, gives three
        // statements. That pair of characters must therefore not occur inside a statement.
        for (const QString &statement : breakage.split(QStringLiteral("; ")))
            exec(statement);
    }
    // Origins are shared and stay registered once loaded; have it in memory from the start.
    QString originError;
    const PdmSharedOrigin origin = PdmDbOriginDAO::load(m_connection, m_db.get(), true, originId, originError);
    QVERIFY2(origin, qPrintable(originError));
    for (bool lazy : {false, true}) {
        const int registered = m_dm->registry().size();
        // The old text must be gone afterwards; an appended message would fail the exact
        // comparison.
        QString error = QStringLiteral("old");
        const PdmSharedAttributeGroup g = PdmDbAttributeGroupDAO::load(m_connection, m_db.get(), lazy, PdmId(id), error);
        if (lazy && lazyLoads) {
            QVERIFY2(g, qPrintable(error));
            continue;
        }
        QVERIFY(!g);
        QCOMPARE(error, expected);
        QCOMPARE(m_dm->registry().size(), registered);
        // The ids a half-finished load could leave behind: the group, its attributes (12 exists
        // only in the duplicate names row) and the two nested objects.
        for (quint32 any : {1u, 10u, 11u, 12u, 20u, 21u})
            QVERIFY2(!m_dm->isRegistered(PdmId(any)), qPrintable(QString::number(any)));
        // The stored rows still count on the semantic.
        QCOMPARE(m_semantic->referenceCount(), 3);
    }
}

void tst_PdmDbAttributeGroupDAO::bridge()
{
    writeFixture();
    const PdmAttributeGroupHandle first(groupId, m_db->attributeGroupBridge());
    // The first data() call makes the handle load the group through its bridge.
    const PdmSharedAttributeGroup g = first.data();
    QVERIFY2(g, qPrintable(first.loadError()));
    QCOMPARE(g->attributeCount(), 2);
    // Loaded through the bridge: lazily, the bags stay behind handles.
    QVERIFY(!g->objectAttributeGroups().value(QStringLiteral("bag")).isLoaded());
    // A separate handle with the same id must give the very same object, not a second copy of the
    // group.
    const PdmAttributeGroupHandle second(groupId, m_db->attributeGroupBridge());
    QCOMPARE(second.data(), g);

    // A handle to a row that does not exist gives null and keeps the DAO's message for
    // loadError().
    const PdmAttributeGroupHandle missing(PdmId(98), m_db->attributeGroupBridge());
    QVERIFY(!missing.data());
    QCOMPARE(missing.loadError(), QStringLiteral("Grupo de atributos não encontrado (Id = 98)."));
}

void tst_PdmDbAttributeGroupDAO::statementFailures_data()
{
    // The text selects the branch in statementFailures(). Any name not listed there ends in the
    // last branch, the load, so a new operation needs a branch of its own.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("insert") << "insert" << "Erro inserindo grupo de atributos:\n";
    QTest::newRow("update") << "update" << "Erro atualizando grupo de atributos:\n";
    QTest::newRow("updateWell") << "updateWell" << "Erro atualizando poço associado a grupo de atributos:\n";
    QTest::newRow("remove") << "remove" << "Erro removendo grupo de atributos:\n";
    QTest::newRow("loadWellGroupList") << "loadWellGroupList"
                                       << "Erro carregando identificadores dos grupos de atributos de um poço:\n";
    QTest::newRow("load") << "load" << "Erro carregando dados de grupo de atributos:\n";
}

void tst_PdmDbAttributeGroupDAO::statementFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, prefix);
    // Without its table every operation fails in SQLite itself, which shows that the driver's
    // reason is passed on behind the DAO's own heading.
    exec(QStringLiteral("DROP TABLE AttributeGroup"));
    const PdmSharedAttributeGroup g = group(groupId, QStringLiteral("g"), false);
    QString error = QStringLiteral("old");
    // Starts as true, so a branch that did not store its result would fail the check below.
    bool ok = true;
    PdmIdList ids;
    if (operation == QLatin1String("insert"))
        ok = PdmDbAttributeGroupDAO::insert(m_connection, g, wellId, error);
    else if (operation == QLatin1String("update"))
        ok = PdmDbAttributeGroupDAO::update(m_connection, g, wellId, error);
    else if (operation == QLatin1String("updateWell"))
        ok = PdmDbAttributeGroupDAO::updateWell(m_connection, g, wellId, error);
    else if (operation == QLatin1String("remove"))
        ok = PdmDbAttributeGroupDAO::remove(m_connection, groupId, error);
    else if (operation == QLatin1String("loadWellGroupList"))
        ok = PdmDbAttributeGroupDAO::loadWellGroupList(m_connection, wellId, ids, error);
    else
        ok = !PdmDbAttributeGroupDAO::load(m_connection, m_db.get(), true, groupId, error).isNull();
    QVERIFY(!ok);
    // Starting with the prefix also proves that "old" was replaced, not extended.
    QVERIFY2(error.startsWith(prefix) && error.contains(QLatin1String("no such table")), qPrintable(error));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PdmDbAttributeGroupDAO)
#include "tst_pdmdbAttributeGroupDAO.moc"
