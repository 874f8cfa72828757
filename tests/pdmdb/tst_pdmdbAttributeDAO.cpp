/*
 * Runs the static functions of PdmDbAttributeDAO on a new SQLite project file and compares what
 * they did with raw SQL read over the same connection. Qt Test calls init and cleanup around every
 * test function and every data row, so a test may drop a table or break rows without touching the
 * next. init stores the groups, the origin and the semantic that attribute rows point to, and puts
 * the semantic in the data manager too. The tests then write attributes with insert or update, or
 * plant rows by SQL, and read them back with loadList, lazily, eagerly or both.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbAttributeDAO.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbOriginDAO.h"
#include "pdmdbSQLite.h"
#include "unit.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Counts passes of event processing. The handler posts the next event itself, and Qt leaves an
// event posted during a pass for the next one, so one pass adds one to the count.
class AttributeEventCounter : public QObject
{
public:
    int count = 0;
    void start() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    // Takes back the event still queued, since the handler always leaves one behind; otherwise
    // later event processing would go on counting.
    void stop() { QCoreApplication::removePostedEvents(this); }

protected:
    void customEvent(QEvent *) override
    {
        ++count;
        start();
    }
};

// The SQL in init spells these ids out as 1, 2, 50 and 60, and the expected texts of some tests do
// as well, so a change here must be made there too.
const PdmId groupId(1);
const PdmId otherGroupId(2);
const PdmId originId(50);
const PdmId semanticId(60);
// Must equal the referenceCount that init writes in the Semantic row, so that memory and file
// start out agreeing.
const int semanticCount = 3;
// A tagged value whose stream does not decode.
const QString brokenBlob = QStringLiteral("X'5A6F726E6156617269616E7401FF'");

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot whose name ends in _data
// fills the table for the slot of the same name without the ending.
class tst_PdmDbAttributeDAO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void missingSemanticDropped();
    void update();
    void updateGroupOnly();
    void removeTakesDependents();
    void uniqueNamePerGroup();
    void unwritableValue();
    void loadFailures_data();
    void loadFailures();
    void statementFailures_data();
    void statementFailures();
    void eventProcessing_data();
    void eventProcessing();

private:
    QVariant scalar(const QString &sql);
    void exec(const QString &sql);
    PdmSharedAttribute attribute(PdmId id, const QString &name, const QVariant &value);
    PdmSharedSemantic semantic() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmDbSQLite> m_db;
    // Kept for the whole test and released in cleanup before the manager that created it.
    PdmSharedSemantic m_semantic;
    // A copy of the connection handle owned through m_db; it has to be dropped before m_db goes.
    QSqlDatabase m_connection;
};

void tst_PdmDbAttributeDAO::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    // When this fails Qt Test runs none of the test functions. They build units from symbols such
    // as "ft" and "m", so the units are set up first.
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmDbAttributeDAO::init()
{
    // The switch is global to the program and eventProcessing turns it off, so it is put back here
    // for whichever test runs next.
    PdmDbSetProcessEventsAllowed(true);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dm.reset(new PdmDataManager);
    // The database object receives a bare pointer to the manager, so the manager is created first
    // and cleanup destroys it last of the two.
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dm.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));

    // Attribute rows name a group, an origin and a semantic by id, so these parent rows must exist
    // before any test inserts an attribute.
    exec(QStringLiteral("INSERT INTO AttributeGroup (id, name) VALUES (1, 'g1'), (2, 'g2')"));
    const PdmSharedOrigin origin(new PdmOrigin(originId, 1, QStringLiteral("ana"),
                                               QDateTime(QDate(2020, 1, 2), QTime(3, 4)), false));
    QVERIFY2(PdmDbOriginDAO::insert(m_connection, origin, error), qPrintable(error));
    exec(QStringLiteral("INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, "
                        "createdByUser, associationType, referenceCount) "
                        "VALUES (60, 'porosity', 'Porosidade', 0, 0, 0, 0, 3)"));
    // The catalogue is in memory before any project, with the stored count.
    PdmSemantic *loaded = new PdmSemantic(QStringLiteral("Porosidade"), 0, QStringLiteral("porosity"),
                                          false, false, 0, semanticId);
    // The count is set by hand to the stored 3, since this object is built here and not read from
    // the file.
    loaded->setReferenceCount(semanticCount);
    m_semantic = m_dm->createShared(loaded);
    // Clears the change flags left by the setup, so the semantic looks like one just loaded.
    m_semantic->maskState(0);
}

// Undoes init in reverse order: first the connection copy, then the objects that use the manager,
// then the manager. The directory goes last, when nothing holds the database file open any more.
void tst_PdmDbAttributeDAO::cleanup()
{
    m_connection = QSqlDatabase();
    m_semantic.reset();
    m_db.reset();
    m_dm.reset();
    m_dir.reset();
}

// Returns the first column of the first row. A statement that fails or finds no row gives the
// driver's error text in angle brackets, so a text comparison that fails shows the SQL error as
// the actual value.
QVariant tst_PdmDbAttributeDAO::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

// A failing QVERIFY2 leaves only this helper: the test is marked as failed, but the calling
// function continues with its next statement.
void tst_PdmDbAttributeDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

// Builds the attribute directly, without the manager, so its id is not in the registry.
// loadFailures relies on this when it expects ids 10 and 11 to be unregistered after a failed
// load.
PdmSharedAttribute tst_PdmDbAttributeDAO::attribute(PdmId id, const QString &name,
                                                    const QVariant &value)
{
    return PdmSharedAttribute(new PdmAttribute(name, value, Unit(QStringLiteral("ft")), id));
}

// Asks the manager by id, so the tests compare with the object the manager hands out.
PdmSharedSemantic tst_PdmDbAttributeDAO::semantic() const
{
    return m_dm->semantic(semanticId);
}

// The storage column is what SQLite's typeof must report for the stored value; the two flags vary
// which of the optional references are set.
void tst_PdmDbAttributeDAO::roundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("storage");
    QTest::addColumn<bool>("withOrigin");
    QTest::addColumn<bool>("withSemantic");

    QTest::newRow("integer") << QVariant(12) << "integer" << true << true;
    QTest::newRow("double") << QVariant(3.5) << "real" << false << true;
    // Digit texts stay texts: the column keeps the bound storage class.
    QTest::newRow("text 3.5") << QVariant(QStringLiteral("3.5")) << "text" << true << false;
    // Stored as a number this would come back as 7 and lose its zeros.
    QTest::newRow("text 007") << QVariant(QStringLiteral("007")) << "text" << false << false;
    QTest::newRow("word") << QVariant(QStringLiteral("arenito")) << "text" << false << false;
    // Together with the next row this keeps empty text and no value apart: the first is stored as
    // text, the second as NULL.
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "text" << false << false;
    QTest::newRow("null") << QVariant() << "null" << false << false;
    // An SQLite integer cannot tell true from 1. The blob form keeps the type, which roundTrip
    // checks through typeId; the 64-bit and date rows below are stored that way too.
    QTest::newRow("bool") << QVariant(true) << "blob" << false << false;
    QTest::newRow("64-bit") << QVariant(qlonglong(1) << 40) << "blob" << false << false;
    QTest::newRow("date") << QVariant(QDateTime(QDate(2011, 3, 14), QTime(9, 26, 53, 123), Qt::UTC))
                          << "blob" << false << false;
}

// Writes one attribute, checks the row in the file, then loads it twice, lazily and eagerly, and
// compares every part with what was written.
void tst_PdmDbAttributeDAO::roundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QString, storage);
    QFETCH(bool, withOrigin);
    QFETCH(bool, withSemantic);

    const PdmSharedAttribute written = attribute(PdmId(10), QStringLiteral("Phi"), value);
    written->setDescription(QStringLiteral("porosidade média"));
    if (withOrigin)
        written->setOrigin(PdmOriginHandle(originId, m_db->originBridge()));
    if (withSemantic)
        written->setSemantic(semantic());
    written->addObjectAttribute(QStringLiteral("k"), 7);
    QString error;
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, written, groupId, error), qPrintable(error));
    // In SQL a single NULL makes the whole concatenation NULL, so this also proves that none of
    // these columns is NULL. The value enters only through typeof, which returns the word null for
    // the null row and so keeps the text whole.
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || typeof(value) || '|' || unit || '|' || description "
                                   "|| '|' || idAttributeGroup FROM Attribute WHERE id = 10"))
                 .toString(),
             QStringLiteral("Phi|%1|ft|porosidade média|1").arg(storage));
    // No WHERE is needed here or in the next check, as the table holds a single attribute.
    QCOMPARE(scalar(QStringLiteral("SELECT idOrigin IS NULL FROM Attribute")).toBool(), !withOrigin);
    QCOMPARE(scalar(QStringLiteral("SELECT idSemantic IS NULL FROM Attribute")).toBool(), !withSemantic);
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM AttributeObjectAttribute WHERE idObject = 10")).toInt(), 7);
    // The group holds a reference of its own from here on; the count is the stored one.
    const int count = semantic()->referenceCount();

    for (bool lazy : {true, false}) {
        // The first pass leaves the attribute registered, and an eager load registers the origin
        // as well. Both ids are freed so that each pass has to build its objects from the file.
        m_dm->removeObjectFromMap(PdmId(10));
        m_dm->removeObjectFromMap(originId);
        // Taken after the removals, so the later size check counts just what this load adds.
        const int registered = m_dm->registry().size();
        QList<PdmSharedAttribute> list;
        QVERIFY2(PdmDbAttributeDAO::loadList(m_connection, m_db.get(), lazy, groupId, list, error),
                 qPrintable(error));
        QCOMPARE(list.size(), 1);
        const PdmSharedAttribute loaded = list.first();
        QCOMPARE(loaded->id(), PdmId(10));
        QCOMPARE(loaded->name(), QStringLiteral("Phi"));
        QCOMPARE(loaded->value(), value);
        // Variants holding numbers of different types can compare equal, so the type is checked on
        // its own.
        QCOMPARE(loaded->value().typeId(), value.typeId());
        if (value.typeId() == QMetaType::QDateTime)
            QCOMPARE(loaded->value().toDateTime().time().msec(), 123);
        QCOMPARE(loaded->unit().symbol(), QStringLiteral("ft"));
        QCOMPARE(loaded->description(), QStringLiteral("porosidade média"));
        // Compares shared pointers: the attribute must refer to the manager's own semantic, or to
        // none.
        QCOMPARE(loaded->semantic(), withSemantic ? semantic() : PdmSharedSemantic());
        QCOMPARE(loaded->objectAttribute(QStringLiteral("k")), QVariant(7));
        QCOMPARE(loaded->origin().id(), withOrigin ? originId : PdmId());
        // A lazy load gives a handle that knows the origin's id but has not read it; it carries
        // the bridge checked below. An eager load must have read the origin already.
        QCOMPARE(loaded->origin().isLoaded(), withOrigin && !lazy);
        if (withOrigin && lazy)
            QCOMPARE(loaded->origin().bridge(), m_db->originBridge());
        // A freshly loaded attribute carries no change flag, even though loading had to fill in
        // its fields.
        QCOMPARE(loaded->state(), 0u);
        QCOMPARE(m_dm->object(PdmId(10)), loaded.staticCast<PdmBaseObject>());
        // With an origin, an eager load adds two objects, the attribute and the origin; a lazy
        // load adds only the attribute.
        QCOMPARE(m_dm->registry().size(), registered + 1 + ((withOrigin && !lazy) ? 1 : 0));
        // The stored count already includes this row, so loading must not raise it.
        QCOMPARE(semantic()->referenceCount(), count);
    }
}

// Semantic 61 is in the file, which satisfies the reference, but the manager was never given it.
// The attribute must load without a semantic, and without an error.
void tst_PdmDbAttributeDAO::missingSemanticDropped()
{
    exec(QStringLiteral("INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, createdByUser, "
                        "associationType, referenceCount) VALUES (61, 't', 'n', 0, 0, 0, 0, 1)"));
    exec(QStringLiteral("INSERT INTO Attribute (id, name, value, idAttributeGroup, idSemantic) "
                        "VALUES (10, 'a', 1, 1, 61)"));
    QList<PdmSharedAttribute> list;
    QString error;
    QVERIFY2(PdmDbAttributeDAO::loadList(m_connection, m_db.get(), false, groupId, list, error),
             qPrintable(error));
    QCOMPARE(list.size(), 1);
    QVERIFY(!list.first()->semantic());
    QVERIFY(error.isEmpty());
}

// Covers both halves of update: the attribute's own columns are rewritten each time, its free
// attributes only when their change flag is set.
void tst_PdmDbAttributeDAO::update()
{
    const PdmSharedAttribute a = attribute(PdmId(10), QStringLiteral("a"), 1);
    a->addObjectAttribute(QStringLiteral("k"), 1);
    QString error;
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, a, groupId, error), qPrintable(error));
    // A mark on the stored free attribute shows whether update rewrote it.
    exec(QStringLiteral("UPDATE AttributeObjectAttribute SET value = 99 WHERE idObject = 10"));

    // Drops the flag raised by adding the free attribute above, so the setters that follow are the
    // only changes; the check before update confirms that none of them raises it again.
    a->maskState(0);
    a->setName(QStringLiteral("b"));
    a->setValue(QStringLiteral("007"));
    a->setUnit(Unit(QStringLiteral("m")));
    a->setDescription(QStringLiteral("d"));
    a->setOrigin(PdmOriginHandle(originId, m_db->originBridge()));
    a->setSemantic(semantic());
    QVERIFY(!(a->state() & PdmBaseObject::ObjectAttributesChangedBit));
    QVERIFY2(PdmDbAttributeDAO::update(m_connection, a, otherGroupId, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || value || '|' || typeof(value) || '|' || unit || '|' || "
                                   "description || '|' || idOrigin || '|' || idAttributeGroup || '|' || "
                                   "idSemantic FROM Attribute"))
                 .toString(),
             QStringLiteral("b|007|text|m|d|50|2|60"));
    // The planted 99 survives, so update left the free attributes alone. A rewrite would have put
    // back the 1 held in memory.
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM AttributeObjectAttribute WHERE idObject = 10")).toInt(), 99);

    // Raises the flag, so this time update replaces the 99 with 2.
    a->addObjectAttribute(QStringLiteral("k"), 2);
    a->setOrigin(PdmOriginHandle());
    a->setSemantic(PdmSharedSemantic());
    QVERIFY2(PdmDbAttributeDAO::update(m_connection, a, otherGroupId, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM AttributeObjectAttribute WHERE idObject = 10")).toInt(), 2);
    // Each IS NULL test yields 1, so 2 means that clearing both references stored NULL in both
    // columns.
    QCOMPARE(scalar(QStringLiteral("SELECT (idOrigin IS NULL) + (idSemantic IS NULL) FROM Attribute")).toInt(), 2);
}

// Passes an object with the same id but another name, value and description; only the group may
// reach the file.
void tst_PdmDbAttributeDAO::updateGroupOnly()
{
    const PdmSharedAttribute a = attribute(PdmId(10), QStringLiteral("a"), 1);
    QString error;
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, a, groupId, error), qPrintable(error));
    const PdmSharedAttribute changed = attribute(PdmId(10), QStringLiteral("other"), 5);
    changed->setDescription(QStringLiteral("x"));
    QVERIFY2(PdmDbAttributeDAO::updateGroup(m_connection, changed, otherGroupId, error), qPrintable(error));
    // The description was never set and is stored as NULL; ifnull turns it into a word so that it
    // does not blank the whole text.
    QCOMPARE(scalar(QStringLiteral("SELECT name || '|' || value || '|' || ifnull(description, 'NULL') || '|' || "
                                   "idAttributeGroup FROM Attribute"))
                 .toString(),
             QStringLiteral("a|1|NULL|2"));
}

// Attribute 10 has a free attribute and a bag of its own, and both must go with it. Attribute 11
// is there to show that removal stops at the given id.
void tst_PdmDbAttributeDAO::removeTakesDependents()
{
    const PdmSharedAttribute a = attribute(PdmId(10), QStringLiteral("a"), 1);
    a->addObjectAttribute(QStringLiteral("k"), 1);
    const PdmSharedAttribute b = attribute(PdmId(11), QStringLiteral("b"), 2);
    b->addObjectAttribute(QStringLiteral("k"), 2);
    QString error;
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, a, groupId, error), qPrintable(error));
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, b, groupId, error), qPrintable(error));
    PdmSharedBaseObject bag(new PdmBaseObject(PdmId(20)));
    bag->addObjectAttribute(QStringLiteral("x"), 1);
    QVERIFY2(PdmDbBaseObjectDAO::insert(m_connection, bag, QStringLiteral("bag"), PdmId(10),
                                        QStringLiteral("AttributeObjectAttribute"), error),
             qPrintable(error));

    QVERIFY2(PdmDbAttributeDAO::remove(m_connection, PdmId(10), error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(id) FROM Attribute")).toString(), QStringLiteral("11"));
    // Any row left over from attribute 10 or from its bag would appear in this list beside 11.
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(idObject) FROM AttributeObjectAttribute")).toString(),
             QStringLiteral("11"));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM ObjectAttributeGroup")).toInt(), 0);
}

// The same name is accepted in two groups and refused twice within one: on inserting id 12 in the
// first group, and on moving id 11 there, where id 10 already has the name.
void tst_PdmDbAttributeDAO::uniqueNamePerGroup()
{
    QString error;
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, attribute(PdmId(10), QStringLiteral("a"), 1), groupId, error),
             qPrintable(error));
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, attribute(PdmId(11), QStringLiteral("a"), 1), otherGroupId,
                                       error),
             qPrintable(error));
    QVERIFY(!PdmDbAttributeDAO::insert(m_connection, attribute(PdmId(12), QStringLiteral("a"), 1), groupId, error));
    // The message joins the operation's own heading with SQLite's text, of which only the word
    // UNIQUE is relied on.
    QVERIFY2(error.startsWith(QStringLiteral("Erro inserindo atributo:\n")) && error.contains(QLatin1String("UNIQUE")),
             qPrintable(error));
    QVERIFY(!PdmDbAttributeDAO::update(m_connection, attribute(PdmId(11), QStringLiteral("a"), 1), groupId, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro atualizando atributo:\n")) && error.contains(QLatin1String("UNIQUE")),
             qPrintable(error));
}

// A QObject pointer has no stored form. The insert must fail with a message naming the attribute
// and the type, and leave no row behind.
void tst_PdmDbAttributeDAO::unwritableValue()
{
    QObject *pointer = this;
    QString error;
    QVERIFY(!PdmDbAttributeDAO::insert(m_connection, attribute(PdmId(10), QStringLiteral("p"),
                                                                QVariant::fromValue(pointer)),
                                       groupId, error));
    QCOMPARE(error, QStringLiteral("Erro inserindo atributo:\nO atributo \"p\" tem um valor do tipo QObject*, "
                                   "que não pode ser gravado."));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Attribute")).toInt(), 0);
}

// Each breakage is SQL run after two good attributes are stored. lazyLoads marks a fault that only
// an eager load meets.
void tst_PdmDbAttributeDAO::loadFailures_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<bool>("lazyLoads");
    QTest::addColumn<QString>("expected");

    // Rows come in name order (the unique index): the broken one is read last.
    QTest::newRow("id 0") << QStringLiteral("INSERT INTO Attribute (id, name, value, idAttributeGroup) "
                                            "VALUES (0, 'zz', 3, 1)")
                          << false << QStringLiteral("Identificador inválido ao carregar atributo");
    QTest::newRow("unreadable value")
        << QStringLiteral("INSERT INTO Attribute (id, name, value, idAttributeGroup) VALUES (12, 'zz', %1, 1)")
               .arg(brokenBlob)
        << false << QStringLiteral("Erro carregando dados de atributos:\nValor ilegível no atributo \"zz\".");
    QTest::newRow("unreadable free attribute")
        << QStringLiteral("INSERT INTO AttributeObjectAttribute VALUES (11, 'q', %1)").arg(brokenBlob) << false
        << QStringLiteral("Erro carregando atributos de objeto:\nValor ilegível no atributo \"q\".");
    // Foreign keys are turned off first so that the update can point to an origin that does not
    // exist. A lazy load does not read the origin and so succeeds.
    QTest::newRow("origin row missing")
        << QStringLiteral("PRAGMA foreign_keys = OFF; UPDATE Attribute SET idOrigin = 77 WHERE id = 11") << true
        << QStringLiteral("Origem não encontrada (Id = 77).");
}

// A load that fails partway must leave no trace: an empty list, the registry as it was and the
// semantic's count unchanged, although good rows were read before the broken one.
void tst_PdmDbAttributeDAO::loadFailures()
{
    QFETCH(QString, breakage);
    QFETCH(bool, lazyLoads);
    QFETCH(QString, expected);

    const PdmSharedAttribute a = attribute(PdmId(10), QStringLiteral("a"), 1);
    // Both good attributes use the semantic, so a failed load that discards them has a count it
    // could wrongly lower.
    a->setSemantic(semantic());
    const PdmSharedAttribute b = attribute(PdmId(11), QStringLiteral("b"), 2);
    b->setSemantic(semantic());
    QString error;
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, a, groupId, error), qPrintable(error));
    QVERIFY2(PdmDbAttributeDAO::insert(m_connection, b, groupId, error), qPrintable(error));
    // The bag gives attribute 10 a dependent object with id 20, which must not stay registered
    // either.
    PdmSharedBaseObject bag(new PdmBaseObject(PdmId(20)));
    bag->addObjectAttribute(QStringLiteral("x"), 1);
    QVERIFY2(PdmDbBaseObjectDAO::insert(m_connection, bag, QStringLiteral("bag"), PdmId(10),
                                        QStringLiteral("AttributeObjectAttribute"), error),
             qPrintable(error));
    // The SQLite driver runs one statement per call, so a breakage of several is split at "; ".
    for (const QString &statement : breakage.split(QStringLiteral("; ")))
        exec(statement);
    const int count = semantic()->referenceCount();

    // The lazy pass comes last because it may succeed and register its objects, which would upset
    // the checks of an eager pass after it.
    for (bool lazy : {false, true}) {
        const int registered = m_dm->registry().size();
        QList<PdmSharedAttribute> list;
        // Leftover text shows whether the load really replaces the message: a failure must give
        // exactly the expected one.
        error = QStringLiteral("old");
        const bool ok = PdmDbAttributeDAO::loadList(m_connection, m_db.get(), lazy, groupId, list, error);
        if (lazy && lazyLoads) {
            QVERIFY2(ok, qPrintable(error));
            continue;
        }
        QVERIFY(!ok);
        QCOMPARE(error, expected);
        QVERIFY(list.isEmpty());
        QCOMPARE(m_dm->registry().size(), registered);
        // Checks the ids as well as the size, since an equal size alone could hide one object
        // swapped for another.
        for (quint32 id : {10u, 11u, 12u, 20u})
            QVERIFY2(!m_dm->isRegistered(PdmId(id)), qPrintable(QString::number(id)));
        // A failed load does not give back counts that the stored rows still hold.
        QCOMPARE(semantic()->referenceCount(), count);
    }
}

void tst_PdmDbAttributeDAO::statementFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("insert") << "insert" << "Erro inserindo atributo:\n";
    QTest::newRow("update") << "update" << "Erro atualizando atributo:\n";
    QTest::newRow("updateGroup") << "updateGroup" << "Erro atualizando grupo do atributo:\n";
    QTest::newRow("remove") << "remove" << "Erro removendo atributo:\n";
    QTest::newRow("loadList") << "loadList" << "Erro carregando dados de atributos:\n";
}

// With the Attribute table gone every operation fails in SQLite itself, so each must return false
// and put its own heading before the driver's text.
void tst_PdmDbAttributeDAO::statementFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, prefix);
    exec(QStringLiteral("DROP TABLE Attribute"));
    const PdmSharedAttribute a = attribute(PdmId(10), QStringLiteral("a"), 1);
    QList<PdmSharedAttribute> list;
    QString error = QStringLiteral("old");
    bool ok = true;
    if (operation == QLatin1String("insert"))
        ok = PdmDbAttributeDAO::insert(m_connection, a, groupId, error);
    else if (operation == QLatin1String("update"))
        ok = PdmDbAttributeDAO::update(m_connection, a, groupId, error);
    else if (operation == QLatin1String("updateGroup"))
        ok = PdmDbAttributeDAO::updateGroup(m_connection, a, groupId, error);
    else if (operation == QLatin1String("remove"))
        ok = PdmDbAttributeDAO::remove(m_connection, PdmId(10), error);
    else
        ok = PdmDbAttributeDAO::loadList(m_connection, m_db.get(), true, groupId, list, error);
    QVERIFY(!ok);
    QVERIFY2(error.startsWith(prefix) && error.contains(QLatin1String("no such table")), qPrintable(error));
}

void tst_PdmDbAttributeDAO::eventProcessing_data()
{
    QTest::addColumn<bool>("allowed");
    // For 250 attributes the last 50 do not reach another multiple of 100, so the count stays at
    // three.
    QTest::addColumn<int>("passes");
    // At the start, then after the 100th and the 200th attribute.
    QTest::newRow("on") << true << 3;
    QTest::newRow("off") << false << 0;
}

void tst_PdmDbAttributeDAO::eventProcessing()
{
    QFETCH(bool, allowed);
    QFETCH(int, passes);
    // One transaction spares a commit for each of the 250 inserts. The load uses the same
    // connection, so it sees the rows before any commit.
    QVERIFY(m_connection.transaction());
    QSqlQuery query(m_connection);
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO Attribute (id, name, value, idAttributeGroup) "
                                         "VALUES (?, ?, 0, 1)")));
    for (int i = 0; i < 250; ++i) {
        query.addBindValue(100 + i);
        // Padding to three digits, as in a007, makes name order match insertion order.
        query.addBindValue(QStringLiteral("a%1").arg(i, 3, 10, QLatin1Char('0')));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    // Set only now, just before the load being measured.
    PdmDbSetProcessEventsAllowed(allowed);
    AttributeEventCounter counter;
    counter.start();
    QList<PdmSharedAttribute> list;
    QString error;
    const bool ok = PdmDbAttributeDAO::loadList(m_connection, m_db.get(), true, groupId, list, error);
    counter.stop();
    // Comes before the check of the load's result, because a failing check returns at once and
    // would leave the transaction open for cleanup.
    QVERIFY(m_connection.rollback());
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(list.size(), 250);
    QCOMPARE(counter.count, passes);
}

// Creates a QCoreApplication, which the posted events need, without requiring a display. The moc
// file is included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_PdmDbAttributeDAO)
#include "tst_pdmdbAttributeDAO.moc"
