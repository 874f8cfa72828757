/*
 * Writes object attributes and attribute groups to a fresh SQLite file and reads them back,
 * checking values, types, error messages and the data manager's registry. A test builds an object
 * in memory, hands it to a DAO together with the name of an attribute table, then looks at the
 * rows with plain SQL or loads them into a second object. The temporary directory, the data
 * manager, the database and the connection are shared by the tests and rebuilt around each one, so
 * a test may drop or rename tables freely. Groups are loaded eagerly or through handles that read
 * on first use, and a failed load must leave nothing registered.
 */
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbSQLite.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <limits>
#include <memory>

namespace {
// Most tests write to the well table. The zone table serves the failure tests, which drop it.
const QString wellTable = QStringLiteral("WellObjectAttribute");
const QString zoneTable = QStringLiteral("ZoneObjectAttribute");
}

// Qt Test finds the tests through the private slots: initTestCase runs once, init and cleanup run
// around each test function and each of its data rows, and a slot ending in _data supplies the
// rows for the slot of the same name.
class tst_PdmDbObjectAttributes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void nanStaysNaN();
    void fromStoredValue_data();
    void fromStoredValue();
    void namesDifferingInCase();
    void updateReplacesOnlyOwnRows();
    void noStatementWithoutAttributes();
    void statementFailures_data();
    void statementFailures();
    void unknownTableRefused_data();
    void unknownTableRefused();
    void valuesWithoutStreamFormRefused_data();
    void valuesWithoutStreamFormRefused();
    void blobs();

    void groupsEager();
    void groupsLazy();
    void groupsFailureLeavesNothingRegistered_data();
    void groupsFailureLeavesNothingRegistered();
    void groupBridgeLoad_data();
    void groupBridgeLoad();
    void groupUpdateAndRemove();
    void objectLoadWithoutOrigin();

private:
    // Gives the first column of the first row. When the statement fails or finds no row, the
    // result is the driver's text in angle brackets, so that a failed comparison shows the reason.
    QVariant scalar(const QString &sql);
    void exec(const QString &sql);
    void writeGroup(PdmId owner, PdmId id, const QString &name, const QVariantMap &attributes);

    // The order of these members matters: they are destroyed from the last to the first, the same
    // order that cleanup follows. The database is built with a plain pointer to the data manager,
    // so the manager must outlive it, and the directory that holds the file goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dataManager;
    std::unique_ptr<PdmDbSQLite> m_db;
    QSqlDatabase m_connection;
};

void tst_PdmDbObjectAttributes::initTestCase()
{
    // What the program's start does, so that a stored id reads back by its type name.
    PdmRegisterIdMetaType();
}

// Runs before each data row too, so ids such as 10 can be used again in every row without meeting
// rows of an earlier one.
void tst_PdmDbObjectAttributes::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dataManager.reset(new PdmDataManager);
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dataManager.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    // The tables must exist before a test uses the connection, so it is taken after
    // createDatabase.
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
}

void tst_PdmDbObjectAttributes::cleanup()
{
    // QSqlDatabase is a shared handle to a connection. Assigning an empty one gives up the test's
    // share before the database object and then the file's directory go away.
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dataManager.reset();
    m_dir.reset();
}

QVariant tst_PdmDbObjectAttributes::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

// A failing QVERIFY2 returns from this helper, not from the test that called it. The failure is
// recorded, but the test's next lines still run.
void tst_PdmDbObjectAttributes::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

// Writes a group as a row with its name and owner, plus its attributes in the well table. The
// owner is just an id here: no object is written for it. The group is a local object that the test
// does not register, so a later load has to read the file.
void tst_PdmDbObjectAttributes::writeGroup(PdmId owner, PdmId id, const QString &name,
                                           const QVariantMap &attributes)
{
    PdmSharedBaseObject group(new PdmBaseObject(id));
    for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it)
        group->addObjectAttribute(it.key(), it.value());
    QString error;
    QVERIFY2(PdmDbBaseObjectDAO::insert(m_connection, group, name, owner, wellTable, error),
             qPrintable(error));
}

void tst_PdmDbObjectAttributes::roundTrip_data()
{
    // The expected value has its own column because a null text comes back as an empty one. The
    // storage class is what SQLite's typeof reports for the cell, which tells a native cell from
    // an encoded blob.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("storageClass");

    const QDateTime local(QDate(2011, 3, 14), QTime(9, 26, 53, 123));
    const QDateTime utc(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    const double inf = std::numeric_limits<double>::infinity();
    const QVariantMap map{{QStringLiteral("x"), 1.5}, {QStringLiteral("y"), QStringLiteral("z")}};

    // Texts made of digits stay texts.
    QTest::newRow("digits") << QVariant(QStringLiteral("007")) << QVariant(QStringLiteral("007")) << "text";
    // Numeric affinity on the column would turn "12.50" into 12.5 and "1e3" into 1000, so these
    // rows fail if the value column ever gets such a type.
    QTest::newRow("decimal text") << QVariant(QStringLiteral("12.50")) << QVariant(QStringLiteral("12.50")) << "text";
    QTest::newRow("exponent text") << QVariant(QStringLiteral("1e3")) << QVariant(QStringLiteral("1e3")) << "text";
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << QVariant(QStringLiteral("")) << "text";
    // A null text is not written as NULL, which would read back as no value.
    QTest::newRow("null text") << QVariant(QString()) << QVariant(QStringLiteral("")) << "text";
    QTest::newRow("int") << QVariant(42) << QVariant(42) << "integer";
    QTest::newRow("negative int") << QVariant(-7) << QVariant(-7) << "integer";
    QTest::newRow("double") << QVariant(2.5) << QVariant(2.5) << "real";
    // Must stay real: as an integer cell, 3.0 would read back as the int 3.
    QTest::newRow("integral double") << QVariant(3.0) << QVariant(3.0) << "real";
    QTest::newRow("infinity") << QVariant(-inf) << QVariant(-inf) << "real";
    QTest::newRow("no value") << QVariant() << QVariant() << "null";
    // SQLite has no boolean storage class. Stored as the integer 1, true would come back as an
    // int, so booleans go into a blob that keeps their type.
    QTest::newRow("true") << QVariant(true) << QVariant(true) << "blob";
    QTest::newRow("false") << QVariant(false) << QVariant(false) << "blob";
    QTest::newRow("long long") << QVariant(qlonglong(1) << 40) << QVariant(qlonglong(1) << 40) << "blob";
    // The value fits an int, but its type is what counts: an integer cell holding 5 reads back as
    // int, so a long long takes the blob form whatever its size.
    QTest::newRow("small long long") << QVariant(qlonglong(5)) << QVariant(qlonglong(5)) << "blob";
    // 4000000000 lies above the largest int, 2147483647, and needs the unsigned type to come back
    // unchanged.
    QTest::newRow("uint") << QVariant(4000000000u) << QVariant(4000000000u) << "blob";
    QTest::newRow("date with ms") << QVariant(local) << QVariant(local) << "blob";
    QTest::newRow("utc date") << QVariant(utc) << QVariant(utc) << "blob";
    QTest::newRow("date only") << QVariant(QDate(2020, 2, 29)) << QVariant(QDate(2020, 2, 29)) << "blob";
    // The semicolon inside the second element shows that the list is not joined with a separator:
    // two elements go in and two must come out.
    QTest::newRow("string list") << QVariant(QStringList{"a", "b;c"}) << QVariant(QStringList{"a", "b;c"}) << "blob";
    QTest::newRow("map") << QVariant(map) << QVariant(map) << "blob";
    // The elements keep their own types: the int 1, the text "2" and an element without a value.
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("2"), QVariant()})
                          << QVariant(QVariantList{1, QStringLiteral("2"), QVariant()}) << "blob";
    // Depends on the type registration in initTestCase.
    QTest::newRow("id") << QVariant::fromValue(PdmId(77)) << QVariant::fromValue(PdmId(77)) << "blob";
    // The length 5 is given because the data starts with a zero byte, at which a QByteArray built
    // from the bare literal would end.
    QTest::newRow("bytes") << QVariant(QByteArray("\0\1raw", 5)) << QVariant(QByteArray("\0\1raw", 5)) << "blob";
}

// Sends one value through insert and load. The cell's storage class is checked in between, so a
// value that survives in the wrong form fails as well.
void tst_PdmDbObjectAttributes::roundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(QString, storageClass);

    PdmSharedBaseObject object(new PdmBaseObject(PdmId(10)));
    object->addObjectAttribute(QStringLiteral("v"), value);
    QString error;
    QVERIFY2(PdmDbObjectAttributesDAO::insert(m_connection, object, wellTable, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT typeof(value) FROM WellObjectAttribute WHERE idObject = 10")).toString(),
             storageClass);

    // A second object with the same id, so that what it holds can come from nowhere but the file.
    PdmBaseObject loaded(PdmId(10));
    QVERIFY2(PdmDbObjectAttributesDAO::load(m_connection, &loaded, wellTable, error), qPrintable(error));
    QCOMPARE(loaded.objectAttributes().keys(), QStringList{QStringLiteral("v")});
    const QVariant back = loaded.objectAttribute(QStringLiteral("v"));
    // The types are compared first because QVariant treats numbers of different types as equal: an
    // int 5 equals a long long 5, and the comparison of values alone would let a changed type
    // pass.
    QCOMPARE(back.typeId(), expected.typeId());
    QCOMPARE(back, expected);
    // Two QDateTime values are equal when they name the same instant, even if one is in UTC and
    // the other in local time. The time specification therefore needs its own check.
    if (expected.typeId() == QMetaType::QDateTime) {
        QCOMPARE(back.toDateTime().time().msec(), expected.toDateTime().time().msec());
        QCOMPARE(back.toDateTime().timeSpec(), expected.toDateTime().timeSpec());
    }
    // The load marks the attributes as changed; the calling load clears the state.
    QVERIFY(loaded.state() & PdmBaseObject::ObjectAttributesChangedBit);
}

// SQLite turns a NaN bound as a real into NULL, and NULL already stands for an attribute without a
// value. Both go into one object here, so the load has to tell them apart.
void tst_PdmDbObjectAttributes::nanStaysNaN()
{
    PdmSharedBaseObject object(new PdmBaseObject(PdmId(10)));
    object->addObjectAttribute(QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN());
    object->addObjectAttribute(QStringLiteral("none"), QVariant());
    QString error;
    QVERIFY2(PdmDbObjectAttributesDAO::insert(m_connection, object, wellTable, error), qPrintable(error));

    PdmBaseObject loaded(PdmId(10));
    QVERIFY2(PdmDbObjectAttributesDAO::load(m_connection, &loaded, wellTable, error), qPrintable(error));
    const QVariant nan = loaded.objectAttribute(QStringLiteral("nan"));
    // NaN is not equal to itself, so the type is checked first and the value then with std::isnan.
    QCOMPARE(nan.typeId(), int(QMetaType::Double));
    QVERIFY(std::isnan(nan.toDouble()));
    // NULL stays what it was: no value, not NaN and not 0.
    QVERIFY(loaded.hasObjectAttribute(QStringLiteral("none")));
    QVERIFY(!loaded.objectAttribute(QStringLiteral("none")).isValid());
}

void tst_PdmDbObjectAttributes::fromStoredValue_data()
{
    // Cells of files whose value columns had numeric affinity, as the driver gives them.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    // The driver hands over integers as 64-bit numbers. Those within the range of int become int,
    // so 7 arrives as a long long and leaves as an int.
    QTest::newRow("integer") << QVariant(qlonglong(7)) << QVariant(7);
    // 2 to the power of 33 is 8589934592, beyond the range of int, so the value stays a long long.
    QTest::newRow("large integer") << QVariant(qlonglong(1) << 33) << QVariant(qlonglong(1) << 33);
    // The lower bound itself, -2147483648, still counts as an int.
    QTest::newRow("int minimum") << QVariant(qlonglong(std::numeric_limits<int>::min()))
                                 << QVariant(std::numeric_limits<int>::min());
    // A null variant that carries a type, here QString, is still valid to QVariant. It has to
    // become a variant without type, which is how an attribute without a value is held.
    QTest::newRow("NULL") << QVariant(QMetaType::fromType<QString>()) << QVariant();
    QTest::newRow("real") << QVariant(12.5) << QVariant(12.5);
    QTest::newRow("text") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("a"));
    // Two bytes without the tag of an encoded value are handed back as they are.
    QTest::newRow("plain blob") << QVariant(QByteArray("\1\2", 2)) << QVariant(QByteArray("\1\2", 2));
}

void tst_PdmDbObjectAttributes::fromStoredValue()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    // Starts with a text so that a conversion that returns true without setting the result is
    // noticed, above all in the NULL row, where the result must be made invalid.
    QVariant value(QStringLiteral("unchanged"));
    QString reason;
    QVERIFY(PdmDbObjectAttributesDAO::fromStoredValue(QStringLiteral("n"), stored, value, reason));
    QCOMPARE(value.typeId(), expected.typeId());
    QCOMPARE(value, expected);
    QVERIFY(reason.isEmpty());
}

// Attribute names are distinct by case both in the object's map and in the table. A key that
// ignored case would refuse the second row or merge the three into one.
void tst_PdmDbObjectAttributes::namesDifferingInCase()
{
    PdmSharedBaseObject object(new PdmBaseObject(PdmId(10)));
    object->addObjectAttribute(QStringLiteral("Datum"), 1);
    object->addObjectAttribute(QStringLiteral("datum"), 2);
    object->addObjectAttribute(QStringLiteral("DATUM"), QStringLiteral("3"));
    QString error;
    QVERIFY2(PdmDbObjectAttributesDAO::insert(m_connection, object, wellTable, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM WellObjectAttribute")).toInt(), 3);

    PdmBaseObject loaded(PdmId(10));
    QVERIFY2(PdmDbObjectAttributesDAO::load(m_connection, &loaded, wellTable, error), qPrintable(error));
    QCOMPARE(loaded.objectAttributes(), object->objectAttributes());
}

// An update removes the object's old rows and inserts the current attributes. Starting from a=1
// and b=2, dropping a and adding c=3 must leave "b=2,c=3", while the row of object 11, which also
// has an attribute named a, stays at 9.
void tst_PdmDbObjectAttributes::updateReplacesOnlyOwnRows()
{
    PdmSharedBaseObject object(new PdmBaseObject(PdmId(10)));
    PdmSharedBaseObject other(new PdmBaseObject(PdmId(11)));
    object->addObjectAttribute(QStringLiteral("a"), 1);
    object->addObjectAttribute(QStringLiteral("b"), 2);
    other->addObjectAttribute(QStringLiteral("a"), 9);
    QString error;
    QVERIFY(PdmDbObjectAttributesDAO::insert(m_connection, object, wellTable, error));
    QVERIFY(PdmDbObjectAttributesDAO::insert(m_connection, other, wellTable, error));

    object->removeObjectAttribute(QStringLiteral("a"));
    object->addObjectAttribute(QStringLiteral("c"), 3);
    QVERIFY2(PdmDbObjectAttributesDAO::update(m_connection, object, wellTable, error), qPrintable(error));
    // group_concat follows the order in which rows reach it, so the inner query sorts them by name
    // to give a fixed text.
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(name || '=' || value, ',') FROM "
                                   "(SELECT name, value FROM WellObjectAttribute WHERE idObject = 10 ORDER BY name)"))
                 .toString(),
             QStringLiteral("b=2,c=3"));

    // Everything removed: the rows go and none is written.
    object->clearObjectAttributes();
    QVERIFY2(PdmDbObjectAttributesDAO::update(m_connection, object, wellTable, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM WellObjectAttribute WHERE idObject = 10")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM WellObjectAttribute WHERE idObject = 11")).toInt(), 9);
}

// An insert without attributes succeeds before it touches the connection, and it leaves the
// caller's error text alone. The second half adds one attribute to show that the same connection
// does fail once a statement is needed.
void tst_PdmDbObjectAttributes::noStatementWithoutAttributes()
{
    // A connection on which every statement would fail, and complain.
    QSqlDatabase closed;
    // The pattern matches a message with at least one character, so a single driver warning during
    // the first insert fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    PdmSharedBaseObject object(new PdmBaseObject(PdmId(10)));
    QString error = QStringLiteral("earlier");
    QVERIFY(PdmDbObjectAttributesDAO::insert(closed, object, wellTable, error));
    QCOMPARE(error, QStringLiteral("earlier"));

    object->addObjectAttribute(QStringLiteral("a"), 1);
    // Exempts the one warning that is now expected. The test also fails if this message does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::prepare: database not open");
    QVERIFY(!PdmDbObjectAttributesDAO::insert(closed, object, wellTable, error));
    QVERIFY(error.startsWith(QStringLiteral("Erro inserindo atributo de objeto:\n")));
}

void tst_PdmDbObjectAttributes::statementFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("load") << "load" << "Erro carregando atributos de objeto:\n";
    QTest::newRow("insert") << "insert" << "Erro inserindo atributo de objeto:\n";
    // An update reports the removal of the old rows because that is its first statement and so the
    // first to fail.
    QTest::newRow("update") << "update" << "Erro removendo atributos antigos de objeto:\n";
}

void tst_PdmDbObjectAttributes::statementFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, prefix);
    // The name still belongs to the accepted attribute tables, so the call gets past the name
    // check and fails in the driver. The table is back for the next data row, since init builds a
    // new file.
    exec(QStringLiteral("DROP TABLE ZoneObjectAttribute"));
    PdmSharedBaseObject object(new PdmBaseObject(PdmId(10)));
    object->addObjectAttribute(QStringLiteral("a"), 1);
    // Text left over from an earlier call must be replaced, not added to.
    QString error = QStringLiteral("earlier");
    bool ok = true;
    if (operation == QLatin1String("load"))
        ok = PdmDbObjectAttributesDAO::load(m_connection, object.data(), zoneTable, error);
    else if (operation == QLatin1String("insert"))
        ok = PdmDbObjectAttributesDAO::insert(m_connection, object, zoneTable, error);
    else
        ok = PdmDbObjectAttributesDAO::update(m_connection, object, zoneTable, error);
    QVERIFY(!ok);
    // The message replaces what was there and ends with the driver's text.
    QVERIFY2(error.startsWith(prefix), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("ZoneObjectAttribute")), qPrintable(error));
}

// A table name cannot be bound as a parameter of a statement, so the DAO accepts only names it
// knows. The rows cover load, insert and update because each has its own error prefix.
void tst_PdmDbObjectAttributes::unknownTableRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("prefix");
    // A name that continues with further SQL. It has to be refused as a whole, and the table
    // Origin must still be there afterwards.
    const QString injected = QStringLiteral("Origin; DROP TABLE Origin; --");
    QTest::newRow("load injected") << "load" << injected << "Erro carregando atributos de objeto:\n";
    // SQLite ignores case in table names and would find this table. The check compares exactly and
    // refuses it.
    QTest::newRow("load other case") << "load" << "wellobjectattribute" << "Erro carregando atributos de objeto:\n";
    // An existing table that does not hold attributes is refused like an unknown one.
    QTest::newRow("load other table") << "load" << "Origin" << "Erro carregando atributos de objeto:\n";
    QTest::newRow("insert injected") << "insert" << injected << "Erro inserindo atributo de objeto:\n";
    QTest::newRow("update injected") << "update" << injected << "Erro removendo atributos antigos de objeto:\n";
}

void tst_PdmDbObjectAttributes::unknownTableRefused()
{
    QFETCH(QString, operation);
    QFETCH(QString, table);
    QFETCH(QString, prefix);
    PdmSharedBaseObject object(new PdmBaseObject(PdmId(10)));
    object->addObjectAttribute(QStringLiteral("a"), 1);
    QString error;
    bool ok = true;
    if (operation == QLatin1String("load"))
        ok = PdmDbObjectAttributesDAO::load(m_connection, object.data(), table, error);
    else if (operation == QLatin1String("insert"))
        ok = PdmDbObjectAttributesDAO::insert(m_connection, object, table, error);
    else
        ok = PdmDbObjectAttributesDAO::update(m_connection, object, table, error);
    QVERIFY(!ok);
    // The whole message is compared: a text from the driver in its place would mean that the name
    // had reached a statement.
    QCOMPARE(error, prefix + QStringLiteral("Tabela de atributos de objeto desconhecida: \"%1\"").arg(table));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Origin'")).toInt(), 1);
}

void tst_PdmDbObjectAttributes::valuesWithoutStreamFormRefused_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("typeName");
    // Converted to QObject* first, because QVariant::fromValue(this) would record the type of the
    // test class and change the type name in the message.
    QObject *pointer = this;
    QTest::newRow("object pointer") << QVariant::fromValue(pointer) << "QObject*";
    // The pointer sits inside the list, but the message names the type of the attribute's own
    // value, which is the list.
    QTest::newRow("inside a list") << QVariant(QVariantList{1, QVariant::fromValue(pointer)}) << "QVariantList";
}

void tst_PdmDbObjectAttributes::valuesWithoutStreamFormRefused()
{
    QFETCH(QVariant, value);
    QFETCH(QString, typeName);
    PdmSharedBaseObject object(new PdmBaseObject(PdmId(10)));
    object->addObjectAttribute(QStringLiteral("p"), value);
    QString error;
    QVERIFY(!PdmDbObjectAttributesDAO::insert(m_connection, object, wellTable, error));
    QCOMPARE(error, QStringLiteral("Erro inserindo atributo de objeto:\nO atributo \"p\" tem um valor "
                                   "do tipo %1, que não pode ser gravado.")
                        .arg(typeName));
    // The refused value leaves no row behind, not even one with an empty cell.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM WellObjectAttribute")).toInt(), 0);
}

void tst_PdmDbObjectAttributes::blobs()
{
    // A blob without the tag is an old plain byte array; a tagged blob that does not decode
    // is a load error, not a silent value.
    exec(QStringLiteral("INSERT INTO WellObjectAttribute VALUES (10, 'plain', X'0102')"));
    PdmBaseObject plain(PdmId(10));
    QString error;
    QVERIFY2(PdmDbObjectAttributesDAO::load(m_connection, &plain, wellTable, error), qPrintable(error));
    QCOMPARE(plain.objectAttribute(QStringLiteral("plain")), QVariant(QByteArray("\1\2", 2)));

    const QByteArray tag("ZornaVariant\x01");
    // The two bytes FF FF follow the tag and do not form a value that can be decoded. In the
    // pattern, %1 ends at the F because a place marker consists of digits only.
    exec(QStringLiteral("INSERT INTO WellObjectAttribute VALUES (11, 'broken', X'%1FFFF')")
             .arg(QString::fromLatin1(tag.toHex())));
    PdmBaseObject broken(PdmId(11));
    QVERIFY(!PdmDbObjectAttributesDAO::load(m_connection, &broken, wellTable, error));
    QCOMPARE(error, QStringLiteral("Erro carregando atributos de objeto:\nValor ilegível no atributo \"broken\"."));
}

// With lazy loading off, loadGroups reads the groups of one owner with their attributes and
// registers them. Owner 30 has a group named g1 too, which must not show up under owner 20.
void tst_PdmDbObjectAttributes::groupsEager()
{
    writeGroup(PdmId(20), PdmId(21), QStringLiteral("g1"), {{QStringLiteral("a"), 1}});
    writeGroup(PdmId(20), PdmId(22), QStringLiteral("g2"), {{QStringLiteral("b"), QStringLiteral("007")}});
    writeGroup(PdmId(30), PdmId(31), QStringLiteral("g1"), {{QStringLiteral("c"), 3}});

    PdmObject owner(PdmId(20));
    QString error;
    QVERIFY2(PdmDbBaseObjectDAO::loadGroups(m_connection, m_db.get(), false, &owner, error), qPrintable(error));
    QCOMPARE(owner.objectAttributeGroupNames(), (QStringList{"g1", "g2"}));
    const PdmBaseObjectHandle g1 = owner.objectAttributeGroups().value(QStringLiteral("g1"));
    const PdmBaseObjectHandle g2 = owner.objectAttributeGroups().value(QStringLiteral("g2"));
    QVERIFY(g1.isLoaded() && g2.isLoaded());
    QCOMPARE(g1.id(), PdmId(21));
    // The handle and the registry must share one object. Two copies with the same id would drift
    // apart as soon as one was changed.
    QCOMPARE(m_dataManager->object(PdmId(21)), g1.loadedObject());
    QCOMPARE(m_dataManager->object(PdmId(22)), g2.loadedObject());
    QCOMPARE(g1.loadedObject()->objectAttribute(QStringLiteral("a")), QVariant(1));
    QCOMPARE(g2.loadedObject()->objectAttribute(QStringLiteral("b")), QVariant(QStringLiteral("007")));
    // Reading the attributes sets the changed bit, so zero here means that the group's load
    // cleared it afterwards.
    QCOMPARE(g1.loadedObject()->state(), 0u);
    QCOMPARE(g2.loadedObject()->state(), 0u);
    // Reading the groups' attributes marked nothing modified.
    QVERIFY(!m_dataManager->isModified());
    QVERIFY(!m_dataManager->isLoading());
}

// With lazy loading on, loadGroups fills the owner with names and ids alone. A group's attributes
// are read when it is first asked for.
void tst_PdmDbObjectAttributes::groupsLazy()
{
    writeGroup(PdmId(20), PdmId(21), QStringLiteral("g1"), {{QStringLiteral("a"), 1.5}});
    writeGroup(PdmId(20), PdmId(22), QStringLiteral("g2"), {});

    PdmObject owner(PdmId(20));
    QString error;
    // Lazy: no attribute table is read, so its absence does not matter yet.
    exec(QStringLiteral("ALTER TABLE WellObjectAttribute RENAME TO WellObjectAttributeAway"));
    QVERIFY2(PdmDbBaseObjectDAO::loadGroups(m_connection, m_db.get(), true, &owner, error), qPrintable(error));
    exec(QStringLiteral("ALTER TABLE WellObjectAttributeAway RENAME TO WellObjectAttribute"));
    QCOMPARE(owner.objectAttributeGroupNames(), (QStringList{"g1", "g2"}));
    for (const PdmBaseObjectHandle &handle : owner.objectAttributeGroups()) {
        QVERIFY(!handle.isLoaded());
        // The bridge is what the handle uses later to fetch its object, so an unloaded handle must
        // carry the one of this database.
        QCOMPARE(handle.bridge(), m_db->baseObjectBridge());
        QVERIFY(!m_dataManager->isRegistered(handle.id()));
    }

    // This request loads the group through the bridge. The attribute table has its old name again
    // by now, which the load needs.
    const PdmSharedBaseObject g1 = owner.objectAttributeGroup(QStringLiteral("g1"), &error);
    QVERIFY2(g1, qPrintable(error));
    QCOMPARE(g1->id(), PdmId(21));
    QCOMPARE(g1->objectAttribute(QStringLiteral("a")), QVariant(1.5));
    QCOMPARE(g1->state(), 0u);
    QCOMPARE(m_dataManager->object(PdmId(21)), g1);
}

// Both rows damage group 23, the last by name, while 21 and 22 stay readable. A load that stops
// there must not keep the two good ones registered.
void tst_PdmDbObjectAttributes::groupsFailureLeavesNothingRegistered_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("expected");
    // The name of a group's attribute table is itself read from the file, so it goes through the
    // same check as a name passed by a caller.
    const QString table = QStringLiteral("WellObjectAttribute WHERE 0 UNION SELECT name, value FROM OriginObjectAttribute");
    QTest::newRow("table name from the file")
        << QStringLiteral("UPDATE ObjectAttributeGroup SET tableName = '%1' WHERE idGroupObject = 23").arg(table)
        << QStringLiteral("Erro carregando dados dos grupos de atributos de objeto:\n"
                          "Tabela de atributos de objeto desconhecida: \"%1\"").arg(table);
    QTest::newRow("unreadable value")
        << QStringLiteral("UPDATE WellObjectAttribute SET value = X'5A6F726E6156617269616E7401FF' WHERE idObject = 23")
        << QStringLiteral("Erro carregando atributos de objeto:\nValor ilegível no atributo \"c\".");
}

void tst_PdmDbObjectAttributes::groupsFailureLeavesNothingRegistered()
{
    QFETCH(QString, breakage);
    QFETCH(QString, expected);
    writeGroup(PdmId(20), PdmId(21), QStringLiteral("g1"), {{QStringLiteral("a"), 1}});
    writeGroup(PdmId(20), PdmId(22), QStringLiteral("g2"), {{QStringLiteral("b"), 2}});
    writeGroup(PdmId(20), PdmId(23), QStringLiteral("g3"), {{QStringLiteral("c"), 3}});
    exec(breakage);

    // Both modes run on the same damaged file. The eager pass comes first, and its closing check
    // that nothing is registered also gives the lazy pass a clean start.
    for (bool lazy : {false, true}) {
        PdmObject owner(PdmId(20));
        QString error;
        const bool ok = PdmDbBaseObjectDAO::loadGroups(m_connection, m_db.get(), lazy, &owner, error);
        // The text X' occurs only in the row that damages a value. A bad table name is refused in
        // both modes, because loadGroups already checks it when it reads the group's row.
        if (lazy && breakage.contains(QLatin1String("X'"))) {
            // The value is read only when the handle loads.
            QVERIFY2(ok, qPrintable(error));
            QVERIFY(!owner.objectAttributeGroup(QStringLiteral("g3"), &error));
            QCOMPARE(error, expected);
        } else {
            QVERIFY(!ok);
            QCOMPARE(error, expected);
        }
        for (quint32 id : {21u, 22u, 23u})
            QVERIFY2(!m_dataManager->isRegistered(PdmId(id)), qPrintable(QString::number(id)));
    }
}

// An empty expected text marks the row that must succeed.
void tst_PdmDbObjectAttributes::groupBridgeLoad_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stored") << 21u << QString();
    QTest::newRow("no row") << 99u << QStringLiteral("Grupo de atributos de objeto não encontrado (Id = 99).");
    QTest::newRow("table name from the file")
        << 22u << QStringLiteral("Erro carregando dados de controle do grupo de atributos de objeto:\n"
                                 "Tabela de atributos de objeto desconhecida: \"Semantic\"");
}

void tst_PdmDbObjectAttributes::groupBridgeLoad()
{
    QFETCH(quint32, id);
    QFETCH(QString, expected);
    writeGroup(PdmId(20), PdmId(21), QStringLiteral("g1"), {{QStringLiteral("a"), true}});
    writeGroup(PdmId(20), PdmId(22), QStringLiteral("g2"), {{QStringLiteral("b"), 2}});
    // Done for every data row, so loading group 21 also shows that damage to a neighbouring group
    // does not matter.
    exec(QStringLiteral("UPDATE ObjectAttributeGroup SET tableName = 'Semantic' WHERE idGroupObject = 22"));

    QString error;
    // Loads a single group by its id, without its owner.
    const PdmSharedBaseObject group = PdmDbBaseObjectDAO::load(m_connection, m_db.get(), true, PdmId(id), error);
    QCOMPARE(error, expected);
    if (expected.isEmpty()) {
        QVERIFY(group);
        QCOMPARE(group->objectAttributes(), (QMap<QString, QVariant>{{QStringLiteral("a"), true}}));
        QCOMPARE(group->state(), 0u);
        QCOMPARE(m_dataManager->object(PdmId(id)), group);
    } else {
        QVERIFY(!group);
        // Nothing else was loaded in this test, so the whole registry can be checked instead of
        // one id.
        QVERIFY(m_dataManager->registry().isEmpty());
    }
}

// Follows one group through a plain update, an update with changed attributes, several refusals
// and its removal. The object built here has the id of the stored group but a different value, 2
// against 1 in the file, so it shows whether the attributes were written.
void tst_PdmDbObjectAttributes::groupUpdateAndRemove()
{
    writeGroup(PdmId(20), PdmId(21), QStringLiteral("g1"), {{QStringLiteral("a"), 1}});
    PdmSharedBaseObject group(new PdmBaseObject(PdmId(21)));
    group->addObjectAttribute(QStringLiteral("a"), 2);
    // Masking the state with 0 clears all its bits, among them the one that addObjectAttribute has
    // just set.
    group->maskState(0);
    QString error;
    // Attributes not marked changed: only the row is rewritten.
    QVERIFY2(PdmDbBaseObjectDAO::update(m_connection, group, QStringLiteral("renamed"), PdmId(30), wellTable, error),
             qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT idObject || ':' || name FROM ObjectAttributeGroup")).toString(),
             QStringLiteral("30:renamed"));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM WellObjectAttribute WHERE idObject = 21")).toInt(), 1);

    // Setting the attribute again marks the attributes as changed, so this time the update
    // replaces the stored 1 with 3.
    group->addObjectAttribute(QStringLiteral("a"), 3);
    QVERIFY2(PdmDbBaseObjectDAO::update(m_connection, group, QStringLiteral("renamed"), PdmId(30), wellTable, error),
             qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM WellObjectAttribute WHERE idObject = 21")).toInt(), 3);

    // Refused before anything is written.
    QVERIFY(!PdmDbBaseObjectDAO::updateObject(m_connection, group, QStringLiteral("x"), PdmId(30), QStringLiteral("Well"), error));
    QCOMPARE(error, QStringLiteral("Erro atualizando dados de controle do grupo de atributos de objeto:\n"
                                   "Tabela de atributos de objeto desconhecida: \"Well\""));
    PdmSharedBaseObject other(new PdmBaseObject(PdmId(40)));
    QVERIFY(!PdmDbBaseObjectDAO::insert(m_connection, other, QStringLiteral("x"), PdmId(30), QString(), error));
    QCOMPARE(error, QStringLiteral("Erro inserindo dados de controle do grupo de atributos de objeto:\n"
                                   "Tabela de atributos de objeto desconhecida: \"\""));
    // Still the one row of group 21: the refused insert of group 40 added none.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM ObjectAttributeGroup")).toInt(), 1);

    // A second group of the same name under one owner is refused by the file.
    PdmSharedBaseObject twin(new PdmBaseObject(PdmId(41)));
    QVERIFY(!PdmDbBaseObjectDAO::insert(m_connection, twin, QStringLiteral("renamed"), PdmId(30), wellTable, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro inserindo dados de controle do grupo de atributos de objeto:\n")),
             qPrintable(error));

    // Takes the group's row and its attribute rows away. The counts run over the whole tables, so
    // they also show that the refused groups 40 and 41 left no row.
    QVERIFY2(PdmDbBaseObjectDAO::remove(m_connection, PdmId(21), QString(), error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM ObjectAttributeGroup")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM WellObjectAttribute")).toInt(), 0);
}

// An object can be loaded without an origin by passing an empty id. Its own attributes and its
// groups are still read.
void tst_PdmDbObjectAttributes::objectLoadWithoutOrigin()
{
    // Attribute rows are tied to an object by id alone, so rows written through a PdmBaseObject
    // with id 20 are found by the PdmObject with the same id.
    PdmSharedBaseObject attributes(new PdmBaseObject(PdmId(20)));
    attributes->addObjectAttribute(QStringLiteral("k"), QStringLiteral("v"));
    QString error;
    QVERIFY(PdmDbObjectAttributesDAO::insert(m_connection, attributes, wellTable, error));
    writeGroup(PdmId(20), PdmId(21), QStringLiteral("g"), {{QStringLiteral("a"), 1}});

    PdmObject object(PdmId(20));
    QVERIFY2(PdmDbObjectDAO::load(m_connection, m_db.get(), false, &object, PdmId(), wellTable, error),
             qPrintable(error));
    QCOMPARE(object.objectAttribute(QStringLiteral("k")), QVariant(QStringLiteral("v")));
    QVERIFY(object.objectAttributeGroups().value(QStringLiteral("g")).isLoaded());
    // An empty id together with no bridge means that there is nothing to load, unlike an origin
    // that has merely not been read yet.
    QCOMPARE(object.origin().id(), PdmId());
    QVERIFY(!object.origin().bridge());
}

// The test needs an event loop object but no window system, so it runs on QCoreApplication. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_PdmDbObjectAttributes)
#include "tst_pdmdbObjectAttributes.moc"
