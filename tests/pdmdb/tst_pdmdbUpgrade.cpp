/*
 * Takes new database files back to schema 1.02, lets the database class upgrade them, and compares
 * the outcome with a newly created file. A subclass replaces the question of which scripts to run,
 * so a test can supply the answer, the list and the message, and see whether it was asked. Tests
 * follow one path: make the file, open it, load the stored version, then check it, which is where
 * the upgrade happens. Files that must stay untouched are compared by hash, taken with the
 * connection closed.
 */
#include "pdmDataManager.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

namespace {

// The order is part of the contract: each script starts from the version that the one before it
// reaches. Other tests pick steps by position, so index 1 has to remain the step from 1.03 to
// 1.04.
const QStringList &upgradeScripts()
{
    static const QStringList scripts = {
        QStringLiteral(":/scripts/dbUpdateScripts/sqlite_1.02_to_1.03.sql"),
        QStringLiteral(":/scripts/dbUpdateScripts/sqlite_1.03_to_1.04.sql"),
        QStringLiteral(":/scripts/dbUpdateScripts/sqlite_1.04_to_1.05.sql")};
    return scripts;
}

// The object-attribute group trigger of schema 1.02, before there were zones.
const char *const groupTriggerOf102 =
    "CREATE TRIGGER OnObjectAttributeGroupDelete AFTER DELETE ON ObjectAttributeGroup "
    "FOR EACH ROW BEGIN "
    "DELETE FROM SemanticObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "DELETE FROM AttributeObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "DELETE FROM AttributeGroupObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "DELETE FROM CurveObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "DELETE FROM IndexObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "DELETE FROM CurveGroupObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "DELETE FROM WellObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "DELETE FROM SectionObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "DELETE FROM ProjectObjectAttribute WHERE idObject = OLD.idGroupObject; "
    "END";


// SQLite's file change counter: one step per committed write transaction.
quint32 changeCounter(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened, or is too short to hold the counter, gives 0.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The counter takes bytes 24 to 27 of the SQLite header, so 28 bytes are enough.
    const QByteArray header = file.read(28);
    if (header.size() < 28)
        return 0;
    quint32 value = 0;
    // The number is stored with its highest byte first: bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
    // The cast to quint8 keeps a byte above 127 from being taken as negative where char is signed.
    for (int i = 24; i < 28; ++i)
        value = (value << 8) | quint8(header.at(i));
    return value;
}

// A CREATE statement made comparable: white space collapsed and, for a table, its column
// and constraint definitions sorted (an added column lands at the end of the list).
QString canonicalSql(const QString &sql)
{
    QString text = sql.simplified();
    // Triggers and indexes are compared in their written order. An automatic index has no SQL at
    // all and comes back as an empty text.
    if (!text.startsWith(QLatin1String("CREATE TABLE")))
        return text;
    // From the first opening to the last closing parenthesis lies the whole definition list,
    // including parentheses nested in it. For example "CREATE TABLE T(b int, a int, UNIQUE (a,
    // b))" becomes "CREATE TABLE T (UNIQUE (a, b), a int, b int)", as capitals sort before small
    // letters.
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return text;
    QStringList items;
    int depth = 0;
    QString item;
    for (const QChar c : text.mid(open + 1, close - open - 1)) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        // A comma ends a definition only outside nested parentheses. In "UNIQUE (a, b)" the depth
        // is 1 at the comma, so the constraint stays in one piece.
        if (c == QLatin1Char(',') && depth == 0) {
            items << item.trimmed();
            item.clear();
        } else {
            item += c;
        }
    }
    // No comma follows the last definition, so it is added after the loop.
    items << item.trimmed();
    items.sort();
    // Trimming the head and writing the parenthesis anew makes "T(" and "T (" equal. What follows
    // the last parenthesis is not part of the result.
    return text.left(open).trimmed() + QStringLiteral(" (") + items.join(QStringLiteral(", "))
           + QLatin1Char(')');
}

// A database whose schema-upgrade answer the test sets, and which records the question.
class UpgradeDb : public PdmDbSQLite
{
public:
    UpgradeDb(const QString &fileName, PdmDataManager *manager) : PdmDbSQLite(fileName, manager) {}

    // Counts the call and keeps the version it was asked about, then hands out what the test has
    // set. The message is written whatever the answer is, so a test can also see whether it
    // remains after a success.
    int updateScriptList(const QString &storedVersion, QStringList &list, QString &error) override
    {
        ++calls;
        askedVersion = storedVersion;
        list = scripts;
        error = message;
        return answer;
    }

    // Answers as the tests use them: 0 refuses the file, 1 accepts it as it is, 2 has the listed
    // scripts run. The default is the normal upgrade.
    int answer = 2;
    QStringList scripts = upgradeScripts();
    QString message;
    int calls = 0;
    // Starts as a text that is no version, because an empty string is a real question: it is what
    // a file without a stored version leads to.
    QString askedVersion = QStringLiteral("<not asked>");
};

} // namespace

class tst_PdmDbUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void upgradeFrom102();
    void failedUpgradeLeavesFile_data();
    void failedUpgradeLeavesFile();
    void currentFileNotTouched();
    void providerAnswers_data();
    void providerAnswers();
    void missingSchemaVersion();

private:
    enum Fixture { Current, Schema102, Schema102WithVertexName };
    QString makeFile(const QString &name, Fixture fixture);
    static QStringList rows(QSqlDatabase &connection, const QString &sql);
    static QMap<QString, QString> schemaOf(QSqlDatabase &connection);

    QTemporaryDir *m_dir = nullptr;
    PdmDataManager *m_manager = nullptr;
};

// QtTest calls this before each test function and each data row. Every row thus gets an empty
// directory and a new manager, and can use the name old.zdb again.
void tst_PdmDbUpgrade::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_manager = new PdmDataManager;
}

void tst_PdmDbUpgrade::cleanup()
{
    delete m_manager;
    m_manager = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Returns one string per row with the fields joined by a bar. A failed query returns its error as
// a single row, so the comparison in the test fails and shows the reason.
QStringList tst_PdmDbUpgrade::rows(QSqlDatabase &connection, const QString &sql)
{
    QStringList result;
    QSqlQuery query(connection);
    if (!query.exec(sql))
        return {QStringLiteral("error: ") + query.lastError().text()};
    while (query.next()) {
        QStringList fields;
        // A NULL and an empty text both come out as an empty field, which is why queries that care
        // ask for IS NULL or typeof().
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        result << fields.join(QLatin1Char('|'));
    }
    return result;
}

// Maps the name of each schema object to its type, its table and its comparable SQL. A failed
// query gives an empty map.
QMap<QString, QString> tst_PdmDbUpgrade::schemaOf(QSqlDatabase &connection)
{
    QMap<QString, QString> schema;
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master")))
        return schema;
    while (query.next()) {
        // For the group trigger the key is OnObjectAttributeGroupDelete and the value starts with
        // "trigger ObjectAttributeGroup CREATE TRIGGER".
        schema.insert(query.value(1).toString(),
                      query.value(0).toString() + QLatin1Char(' ') + query.value(2).toString()
                          + QLatin1Char(' ') + canonicalSql(query.value(3).toString()));
    }
    return schema;
}

// A new file, or one taken back to schema 1.02 by undoing the three upgrade steps, with a
// few rows that the upgrade must keep. The connection is closed on return.
QString tst_PdmDbUpgrade::makeFile(const QString &name, Fixture fixture)
{
    const QString path = m_dir->filePath(name);
    PdmDbSQLite db(path, m_manager);
    // Set before the file is created so that it is stored with it; upgradeFrom102() expects the
    // same 1.28 after the upgrade.
    db.versionMap().insert(QStringLiteral("MODEL_VERSION"), QStringLiteral("1.28"));
    QString error;
    if (!db.createDatabase(error)) {
        // QVERIFY cannot be used in a function that returns a value. Failures are logged and give
        // an empty path, which the callers test for.
        qWarning("%s", qPrintable(error));
        return QString();
    }
    QSqlDatabase connection = db.getConnection(error);
    QStringList statements;
    if (fixture != Current) {
        // SQLite has no statement that alters a trigger, so the current one is dropped and then
        // created again with its 1.02 text.
        statements << QStringLiteral("DROP TABLE ZoneObjectAttribute")
                   << QStringLiteral("DROP TABLE Zone")
                   << QStringLiteral("DROP TRIGGER OnObjectAttributeGroupDelete")
                   << QString::fromLatin1(groupTriggerOf102)
                   << QStringLiteral("ALTER TABLE SectionVertex DROP COLUMN projection");
        // With Schema102WithVertexName the column stays although the file claims to be 1.02. The
        // step from 1.03 to 1.04 then stops on a duplicate column.
        if (fixture == Schema102)
            statements << QStringLiteral("ALTER TABLE SectionVertex DROP COLUMN name");
        // The version is what the check goes by; without this line the file would still pass for a
        // current one and no script would be asked for.
        statements << QStringLiteral("UPDATE Version SET value = '1.02' WHERE name = 'SCHEMA_VERSION'");
    }
    // Owners come before what refers to them: project 1, well 100, section 500 with one vertex,
    // and group 600 on the well. The value '007' is text on purpose, as a conversion to a number
    // would turn it into 7.
    statements << QStringLiteral("INSERT INTO Project (id, name) VALUES (1, 'Campo')")
               << QStringLiteral("INSERT INTO Well (id, name) VALUES (100, 'W-1')")
               << QStringLiteral("INSERT INTO ProjectWell VALUES (1, 100)")
               << QStringLiteral("INSERT INTO Section (id, name, idProject) VALUES (500, 'S-1', 1)")
               << QStringLiteral("INSERT INTO SectionVertex (idSection, vorder, x, y, idWell) "
                                 "VALUES (500, 0, 1.5, 2.5, 100)")
               << QStringLiteral("INSERT INTO ObjectAttributeGroup VALUES (600, 100, 'grp', "
                                 "'WellObjectAttribute')")
               << QStringLiteral("INSERT INTO WellObjectAttribute VALUES (600, 'x', '007')");
    for (const QString &statement : statements) {
        QSqlQuery query(connection);
        if (!query.exec(statement)) {
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            return QString();
        }
    }
    // The local handle is let go before closing, since Qt expects no copy of a connection to be in
    // use when it is removed.
    connection = QSqlDatabase();
    db.closeConnection();
    return path;
}

// Upgrades a 1.02 file, then checks in turn the version, the number of transactions, the schema
// against a new file, the old rows, and the tables and triggers that the upgrade brought.
void tst_PdmDbUpgrade::upgradeFrom102()
{
    const QString path = makeFile(QStringLiteral("old.zdb"), Schema102);
    QVERIFY(!path.isEmpty());
    // Read after makeFile() has closed the file, so the writes that prepared it are already
    // counted.
    const quint32 counterBefore = changeCounter(path);
    {
        UpgradeDb db(path, m_manager);
        QString error;
        QSqlDatabase connection = db.getConnection(error);
        QVERIFY2(connection.isOpen(), qPrintable(error));
        // Guards the test itself: if the table were already there, the upgrade would not be
        // starting from the old schema.
        QVERIFY2(rows(connection, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                                 "'Zone'")) == QStringList{"0"},
                 "the fixture is not a 1.02 file");
        // Has to come before the check, which compares the version loaded here with the expected
        // one.
        QVERIFY(db.loadSchemaVersion(connection, error));
        QVERIFY2(db.checkSchemaVersion(connection, error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QCOMPARE(db.calls, 1);
        QCOMPARE(db.askedVersion, QStringLiteral("1.02"));
        // The map must follow the upgrade in memory too, not just in the file, while the model
        // version stays as it was.
        QCOMPARE(db.versionMap().value(QStringLiteral("SCHEMA_VERSION")), QStringLiteral("1.05"));
        QCOMPARE(db.versionMap().value(QStringLiteral("MODEL_VERSION")), QStringLiteral("1.28"));
        connection = QSqlDatabase();
    }
    // All three steps went to the file in a single transaction.
    QCOMPARE(changeCounter(path), counterBefore + 1);
    // A journal left beside the file would be the sign of a transaction that did not end.
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));

    // The reference is a file made by createDatabase(), so a change to the creation script without
    // a matching upgrade script fails here.
    const QString freshPath = makeFile(QStringLiteral("new.zdb"), Current);
    QVERIFY(!freshPath.isEmpty());
    PdmDbSQLite fresh(freshPath, m_manager);
    PdmDbSQLite upgraded(path, m_manager);
    QString error;
    QSqlDatabase freshConnection = fresh.getConnection(error);
    QSqlDatabase connection = upgraded.getConnection(error);
    QVERIFY2(connection.isOpen(), qPrintable(error));

    const QMap<QString, QString> expected = schemaOf(freshConnection);
    const QMap<QString, QString> found = schemaOf(connection);
    // The names are compared first, which shows missing and extra objects; the loop can then go
    // through the expected ones alone.
    QCOMPARE(found.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(found.value(it.key()), it.value());
    // The two checks report differently: integrity_check returns one row "ok", while
    // foreign_key_check returns a row per violation and so none when the references hold.
    QCOMPARE(rows(connection, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    QCOMPARE(rows(connection, QStringLiteral("PRAGMA foreign_key_check")), QStringList());

    // The rows written under 1.02 are still there, and the new parts work.
    QCOMPARE(rows(connection, QStringLiteral("SELECT idSection, vorder, x, y, name IS NULL, "
                                             "projection IS NULL, idWell FROM SectionVertex")),
             QStringList{"500|0|1.5|2.5|1|1|100"});
    // The type is asked for as well, because it tells the text '007' from a number.
    QCOMPARE(rows(connection, QStringLiteral("SELECT typeof(value), value FROM WellObjectAttribute")),
             QStringList{"text|007"});
    // The statements build on one another: zone 130 on well 100, group 620 on that zone, then one
    // attribute on the group and one on the zone itself. The last statement uses the two new
    // vertex columns.
    for (const char *statement :
         {"INSERT INTO Zone (id, name, idWell) VALUES (130, 'Top', 100)",
          "INSERT INTO ObjectAttributeGroup VALUES (620, 130, 'zg', 'ZoneObjectAttribute')",
          "INSERT INTO ZoneObjectAttribute VALUES (620, 'zz', 1)",
          "INSERT INTO ZoneObjectAttribute VALUES (130, 'z', 1)",
          "UPDATE SectionVertex SET name = 'a', projection = 'EPSG:4326'"}) {
        QSqlQuery query(connection);
        QVERIFY2(query.exec(QString::fromLatin1(statement)), qPrintable(query.lastError().text()));
    }
    QSqlQuery duplicateZone(connection);
    // Same well and same name as zone 130 under another id, so the refusal comes from the name
    // having to be unique within a well.
    QVERIFY(!duplicateZone.exec(QStringLiteral("INSERT INTO Zone (id, name, idWell) VALUES (131, "
                                               "'Top', 100)")));
    QSqlQuery deleteZone(connection);
    // One delete must clear both attributes, that of zone 130 and that of its group 620, and the
    // group as well. Group 600 belongs to the well and remains.
    QVERIFY(deleteZone.exec(QStringLiteral("DELETE FROM Zone WHERE id = 130")));
    QCOMPARE(rows(connection, QStringLiteral("SELECT count(*) FROM ZoneObjectAttribute")),
             QStringList{"0"});
    QCOMPARE(rows(connection, QStringLiteral("SELECT idGroupObject FROM ObjectAttributeGroup")),
             QStringList{"600"});
    freshConnection = QSqlDatabase();
    connection = QSqlDatabase();
}

// The upgrade runs in one transaction: when a later script fails, the earlier ones are
// undone too and the file keeps every byte.
void tst_PdmDbUpgrade::failedUpgradeLeavesFile_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<QString>("detail");

    // The second script is the one expected to fail in the first row, and the error text has to
    // name it.
    const QString vertexScript = upgradeScripts().at(1);
    // The first script runs to its end before the second stops at its first statement, so there is
    // a complete step to undo.
    QTest::newRow("step that cannot apply")
        << int(Schema102WithVertexName) << upgradeScripts()
        << QStringLiteral("Erro executando cláusula 1 do script %1:\n").arg(vertexScript)
               + QStringLiteral("duplicate column name");
    const QString broken = QStringLiteral(ZORNA_TEST_DATA "/pdmdb/brokenUpgrade.sql");
    // The broken script takes the second place between two good ones and fails at its second
    // statement, so the failure comes in the middle of a script.
    QTest::newRow("broken script")
        << int(Schema102) << QStringList{upgradeScripts().at(0), broken, upgradeScripts().at(2)}
        << QStringLiteral("Erro executando cláusula 2 do script %1:\n").arg(broken)
               + QStringLiteral("no such table");
}

void tst_PdmDbUpgrade::failedUpgradeLeavesFile()
{
    QFETCH(int, fixture);
    QFETCH(QStringList, scripts);
    QFETCH(QString, detail);

    const QString path = makeFile(QStringLiteral("old.zdb"), Fixture(fixture));
    QVERIFY(!path.isEmpty());
    // The empty check matters: if neither hash could be computed, the comparison at the end would
    // hold without proving anything.
    const QByteArray before = fileHash(path);
    QVERIFY(!before.isEmpty());
    {
        UpgradeDb db(path, m_manager);
        db.scripts = scripts;
        QString error;
        QSqlDatabase connection = db.getConnection(error);
        QVERIFY2(connection.isOpen(), qPrintable(error));
        QVERIFY(db.loadSchemaVersion(connection, error));
        QVERIFY(!db.checkSchemaVersion(connection, error));
        // Both rows fail in the second of three scripts, so they share this first line and differ
        // in the detail below it.
        const QString prefix =
            QStringLiteral("Erro atualizando a base de dados ao executar script 2 de 3:\n");
        // Only the start is compared, as SQLite goes on to name the column or table concerned.
        QVERIFY2(error.startsWith(prefix + detail), qPrintable(error));
        // Nothing of the first script is left, not even inside this connection.
        QCOMPARE(rows(connection, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name "
                                                 "IN ('Zone', 'ZoneObjectAttribute', 'Scratch')")),
                 QStringList{"0"});
        connection = QSqlDatabase();
    }
    // Compared after the connection is closed, so anything written while closing would be noticed
    // as well.
    QCOMPARE(fileHash(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

// The answer is set to 0, which would refuse the file. The check still succeeds with no call
// counted, so a file of the expected version never gets as far as the question.
void tst_PdmDbUpgrade::currentFileNotTouched()
{
    const QString path = makeFile(QStringLiteral("current.zdb"), Current);
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileHash(path);
    {
        UpgradeDb db(path, m_manager);
        db.answer = 0;
        QString error;
        QSqlDatabase connection = db.getConnection(error);
        QVERIFY2(connection.isOpen(), qPrintable(error));
        QVERIFY(db.loadSchemaVersion(connection, error));
        QVERIFY2(db.checkSchemaVersion(connection, error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QCOMPARE(db.calls, 0);
        connection = QSqlDatabase();
    }
    QCOMPARE(fileHash(path), before);
}

void tst_PdmDbUpgrade::providerAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("unchanged");

    // The scripts are offered but the answer is 0: they must not run, and the text given by the
    // subclass ends the message after an empty line.
    QTest::newRow("refused") << 0 << upgradeScripts() << false
                             << QStringLiteral("Versão da base de dados incompatível.\nVersão "
                                               "esperada: 1.05\nVersão obtida: 1.02\n\nrecusado")
                             << true;
    // The file is accepted while still at 1.02. The expected error is empty although the subclass
    // wrote "recusado" into it, so that text must not reach the caller.
    QTest::newRow("usable as it is") << 1 << upgradeScripts() << true << QString() << true;
    // Answer 2 with nothing to run counts as 0 scripts executed. The version is still 1.02, so the
    // file is refused.
    QTest::newRow("empty list")
        << 2 << QStringList() << false
        << QStringLiteral("Versão da base de dados incompatível apesar da execução com sucesso\n"
                          "de 0 script(s) de atualização da base de dados.\nVersão esperada: "
                          "1.05\nVersão obtida da base: 1.02\nVersão obtida da base após "
                          "scripts: 1.02")
        << true;
    // The first two scripts lead from 1.02 to 1.04, one step short of 1.05. Running without an
    // error is not enough: the version is compared again afterwards. The hash is not compared in
    // this row.
    QTest::newRow("list stops short")
        << 2 << upgradeScripts().mid(0, 2) << false
        << QStringLiteral("Versão da base de dados incompatível apesar da execução com sucesso\n"
                          "de 2 script(s) de atualização da base de dados.\nVersão esperada: "
                          "1.05\nVersão obtida da base: 1.02\nVersão obtida da base após "
                          "scripts: 1.04")
        << false;
}

void tst_PdmDbUpgrade::providerAnswers()
{
    QFETCH(int, answer);
    QFETCH(QStringList, scripts);
    QFETCH(bool, usable);
    QFETCH(QString, error);
    QFETCH(bool, unchanged);

    const QString path = makeFile(QStringLiteral("old.zdb"), Schema102);
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileHash(path);
    {
        UpgradeDb db(path, m_manager);
        db.answer = answer;
        db.scripts = scripts;
        db.message = QStringLiteral("recusado");
        QString message;
        QSqlDatabase connection = db.getConnection(message);
        QVERIFY2(connection.isOpen(), qPrintable(message));
        QVERIFY(db.loadSchemaVersion(connection, message));
        QCOMPARE(db.checkSchemaVersion(connection, message), usable);
        // The whole text is compared, both versions and the number of scripts included, so a
        // change of wording in the database class has to be repeated in the rows above.
        QCOMPARE(message, error);
        QCOMPARE(db.calls, 1);
        connection = QSqlDatabase();
    }
    if (unchanged)
        QCOMPARE(fileHash(path), before);
}

// A file without a stored version still loads with success, and the gap comes up in the check. The
// subclass is then asked with an empty version, although the tables themselves are current.
void tst_PdmDbUpgrade::missingSchemaVersion()
{
    const QString path = makeFile(QStringLiteral("noversion.zdb"), Current);
    QVERIFY(!path.isEmpty());
    UpgradeDb db(path, m_manager);
    db.answer = 0;
    db.message = QStringLiteral("sem versão");
    QString error;
    QSqlDatabase connection = db.getConnection(error);
    QVERIFY2(connection.isOpen(), qPrintable(error));
    QSqlQuery remove(connection);
    // Deleted through the same connection and before loading, so that the load already finds no
    // version.
    QVERIFY(remove.exec(QStringLiteral("DELETE FROM Version WHERE name = 'SCHEMA_VERSION'")));
    QVERIFY(db.loadSchemaVersion(connection, error));
    QVERIFY(!db.checkSchemaVersion(connection, error));
    QCOMPARE(db.calls, 1);
    // Empty, not the "<not asked>" it started with: the question was put, without a version to
    // give.
    QCOMPARE(db.askedVersion, QString());
    QCOMPARE(error, QStringLiteral("Versão da base de dados incompatível.\nVersão esperada: "
                                   "1.05\nVersão obtida: \n\nsem versão"));
    // The query uses the connection, so it is let go before the handle.
    remove = QSqlQuery();
    connection = QSqlDatabase();
}

// The tests need no window, so a core application is enough for Qt to load its SQL driver.
QTEST_GUILESS_MAIN(tst_PdmDbUpgrade)
#include "tst_pdmdbUpgrade.moc"
