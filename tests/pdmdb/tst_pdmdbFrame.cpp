/*
 * Runs the SQLite layer against real files in one temporary directory, from opening a connection
 * up to clearing a whole database. Slots share the directory and, except for the last one, the
 * data manager, but their file names differ, so no slot reads rows another has written. A test
 * usually takes its connection from getConnection, acts through the class under test, then counts
 * rows with plain SQL to see what reached the file. Error texts are compared word for word or by
 * their opening words, so rewording a message in the library breaks tests here.
 */
#include "pdmDataManager.h"
#include "pdmdbKeptQuery.h"
#include "pdmdbSQLite.h"
#include "pdmdbVersionDAO.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A database whose schema comes from a script of the test's own.
class ScriptedSchemaDb : public PdmDbSQLite
{
public:
    // The script argument is the path of a file, not SQL text; it is only read when the schema is
    // created.
    ScriptedSchemaDb(const QString &file, PdmDataManager *dm, const QString &script)
        : PdmDbSQLite(file, dm), m_script(script)
    {
    }
    // createDatabase reaches this through the virtual call, so a test can make schema creation
    // fail at a statement of its choice.
    bool createSchema(QSqlDatabase &connection, QString &error) override
    {
        return execScript(connection, m_script, error);
    }

private:
    QString m_script;
};

int countRows(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Views are not listed, and sorting makes the result independent of the order the driver reports.
QStringList userTables(QSqlDatabase &db)
{
    QStringList tables = db.tables(QSql::Tables);
    tables.sort();
    return tables;
}

}

// Qt Test runs the private slots in the order they are declared; a slot ending in _data is not a
// test but supplies the rows for the slot of the same name.
class TestPdmDbFrame : public QObject
{
    Q_OBJECT

private:
    // Returns the path, which is what execScript takes. The local QFile closes as the method
    // returns, so the text is on file before a caller reads it; a script of the same name is
    // overwritten.
    QString writeScript(const QString &name, const QByteArray &text)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }

    // The directory goes with its contents when the test object is destroyed; the databases are
    // locals of the slots and are closed by then.
    QTemporaryDir m_dir;
    PdmDataManager m_dm;

private slots:
    // Connection numbers go on counting across objects, so the expected names are worked out from
    // the first number seen and not written as constants.
    void connectionNames()
    {
        QString error;
        // Declared outside the block because the name is needed after the database object that
        // owned it is gone.
        QString first;
        {
            PdmDbSQLite db(m_dir.filePath("names1.zdb"), &m_dm);
            // Building the object opens nothing: a name exists only after the first getConnection.
            QVERIFY(db.connectionName().isEmpty());
            QSqlDatabase c = db.getConnection(error);
            QVERIFY2(c.isOpen(), qPrintable(error));
            first = db.connectionName();
            QVERIFY(first.startsWith("PdmDbSQLite_"));
            // A second call reuses the connection.
            QSqlDatabase again = db.getConnection(error);
            QCOMPARE(again.connectionName(), first);
            // SQLite leaves foreign keys off for a new connection unless told otherwise, so 1
            // shows that getConnection switched them on.
            QCOMPARE(countRows(again, "PRAGMA foreign_keys"), 1);
        }
        // The handles c and again were declared after db and so are destroyed before it; a handle
        // still alive would make Qt warn when the connection is removed.
        QVERIFY(!QSqlDatabase::contains(first));
        // The prefix "PdmDbSQLite_" is 12 characters long, so "PdmDbSQLite_5" gives 5.
        const int n = first.mid(12).toInt();
        PdmDbSQLite second(m_dir.filePath("names2.zdb"), &m_dm);
        QVERIFY(second.getConnection(error).isOpen());
        QCOMPARE(second.connectionName(), QString("PdmDbSQLite_%1").arg(n + 1));

        // A file that cannot be opened: the message, no name kept, the next try a new number.
        PdmDbSQLite bad(m_dir.path(), &m_dm);
        // The path is that of the directory itself, which SQLite cannot open as a database file.
        QVERIFY(!bad.getConnection(error).isValid());
        QVERIFY2(error.startsWith("Erro obtendo conexão com a base de dados: "), qPrintable(error));
        QVERIFY(bad.connectionName().isEmpty());
        PdmDbSQLite next(m_dir.filePath("names3.zdb"), &m_dm);
        QVERIFY(next.getConnection(error).isOpen());
        // The failed attempt used up a number too: with n = 1, second is 2, bad took 3 and next is
        // 4.
        QCOMPARE(next.connectionName(), QString("PdmDbSQLite_%1").arg(n + 3));
    }

    // The error column is the start of the expected message, with %1 standing for the script path.
    // The rows column is the count in table t afterwards, -1 where t was never created.
    void execScript_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("rows");

        // Empty pieces between semicolons are skipped instead of being sent to the driver, and the
        // last one may hold only a line break.
        QTest::newRow("trailing and double semicolons")
            << QByteArray("CREATE TABLE t (a integer);;\nINSERT INTO t VALUES (1);\n;") << true
            << QString() << 1;
        // The semicolons inside the body must not end the CREATE TRIGGER statement, so pieces are
        // joined up to END. The DELETE empties t, and the last INSERT adds exactly one row because
        // count(*) without GROUP BY gives one, hence 1.
        QTest::newRow("trigger over several pieces")
            << QByteArray("CREATE TABLE t (a integer);\nCREATE TABLE log (a integer);\n"
                          "CREATE TRIGGER tr AFTER DELETE ON t BEGIN\n"
                          "  INSERT INTO log VALUES (old.a);\n  INSERT INTO log VALUES (old.a);\n"
                          "END;\nINSERT INTO t VALUES (5);\nDELETE FROM t;\n"
                          "INSERT INTO t SELECT count(*) FROM log;")
            << true << QString() << 1;
        // The count is -1 although CREATE TABLE comes first: the whole script is split and checked
        // before its first statement runs.
        QTest::newRow("trigger without END runs nothing")
            << QByteArray("CREATE TABLE t (a integer);\n"
                          "CREATE TRIGGER tr AFTER DELETE ON t BEGIN\n DELETE FROM t;")
            << false << QString("Erro interpretando script %1: END não encontrado") << -1;
        // Numbering skips empty pieces: CREATE is 1, the first INSERT is 2 and the one into
        // nowhere is 3. What ran before the failure stays and nothing after it runs, so t holds
        // one row and not two. execScript opens no transaction of its own; undoing is up to the
        // caller.
        QTest::newRow("third non-empty statement fails")
            << QByteArray(";CREATE TABLE t (a integer);;INSERT INTO t VALUES (1);"
                          "INSERT INTO nowhere VALUES (1);INSERT INTO t VALUES (2);")
            << false << QString("Erro executando cláusula 3 do script %1:\n") << 1;
        // A script without any bytes counts as a failure, with the same message as a file that
        // cannot be read.
        QTest::newRow("empty file") << QByteArray() << false
                                    << QString("Erro obtendo dados do script %1") << -1;
    }

    void execScript()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(int, rows);

        // The tag names both the script and the database, so rows never share a file.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        const QString path = writeScript(tag + ".sql", script);
        PdmDbSQLite db(m_dir.filePath(tag + ".zdb"), &m_dm);
        QString message;
        QSqlDatabase c = db.getConnection(message);
        QCOMPARE(db.execScript(c, path, message), ok);
        // Only the start is compared, since the driver's own text may follow the last line break
        // of the message.
        if (!ok)
            QVERIFY2(message.startsWith(error.arg(path)), qPrintable(message));
        // Counted for failing rows as well, to pin down how much of a script took effect before it
        // stopped.
        QCOMPARE(countRows(c, "SELECT count(*) FROM t"), rows);
    }

    void unreadableScript()
    {
        PdmDbSQLite db(m_dir.filePath("unreadable.zdb"), &m_dm);
        QString message;
        QSqlDatabase c = db.getConnection(message);
        const QString missing = m_dir.filePath("missing.sql");
        QVERIFY(!db.execScript(c, missing, message));
        QCOMPARE(message, QString("Erro obtendo dados do script %1").arg(missing));
    }

    // The transaction keeps a reference to the caller's string and writes its verdict there, so
    // each block declares the string before the transaction and reads it afterwards.
    void transactionVerdict()
    {
        PdmDbSQLite db(m_dir.filePath("transaction.zdb"), &m_dm);
        QString error;
        QSqlDatabase c = db.getConnection(error);
        QSqlQuery q(c);
        QVERIFY(q.exec("CREATE TABLE p (id integer PRIMARY KEY)"));
        // Deferring moves the foreign key check from the INSERT to the COMMIT, which gives a way
        // to make a commit fail on demand.
        QVERIFY(q.exec("CREATE TABLE c (id integer, pid integer REFERENCES p(id) "
                       "DEFERRABLE INITIALLY DEFERRED)"));

        {
            QString e;
            PdmDbTransaction t(c, e);
            // setFailed returns false, so a caller can record the failure and return in one
            // statement. An empty text is replaced by a general message, so a failure never leaves
            // the string empty.
            QVERIFY(!t.setFailed(QString()));
            QCOMPARE(e, QString("Erro desconhecido durante execução de transação"));
            // The first failure is the one kept; later ones, often mere consequences of it, do not
            // overwrite it.
            t.setFailed("second");
            QCOMPARE(e, QString("Erro desconhecido durante execução de transação"));
            t.finish();
        }
        {
            // A deferred reference fails only at the commit: the row goes with the rollback.
            QString e;
            PdmDbTransaction t(c, e);
            QVERIFY(t.started());
            // No row 99 exists in p, yet the INSERT succeeds because the check is still to come.
            QVERIFY(QSqlQuery(c).exec("INSERT INTO c VALUES (1, 99)"));
            t.finish();
            QVERIFY2(e.startsWith("Erro comitando transação:\n"), qPrintable(e));
            // SQLite keeps the transaction open when a COMMIT fails on a deferred key, so finish
            // has to roll back itself for this count to be 0.
            QCOMPARE(countRows(c, "SELECT count(*) FROM c"), 0);
        }
        {
            // Leaving the scope unfinished rolls back.
            QString e;
            PdmDbTransaction t(c, e);
            QVERIFY(QSqlQuery(c).exec("INSERT INTO p VALUES (1)"));
        }
        // Without finish nothing is committed, so an early return in the middle of a write leaves
        // no half-written rows.
        QCOMPARE(countRows(c, "SELECT count(*) FROM p"), 0);
        {
            QString outer;
            PdmDbTransaction t(c, outer);
            QString inner;
            // SQLite refuses a BEGIN inside a transaction, so the second object never starts and
            // reports that in its own string only.
            PdmDbTransaction nested(c, inner);
            QVERIFY(!nested.started());
            QCOMPARE(inner, QString("Erro inicializando transação"));
            // Finishing an object that never started must not end the outer transaction; the
            // INSERT and the clean outer verdict below depend on it.
            nested.finish();
            QVERIFY(QSqlQuery(c).exec("INSERT INTO p VALUES (2)"));
            t.finish();
            QVERIFY(outer.isEmpty());
        }
        // The single row is id 2; id 1 went with the rollback above.
        QCOMPARE(countRows(c, "SELECT count(*) FROM p"), 1);
    }

    // Covers how read scopes and write transactions share the one transaction a SQLite connection
    // can have.
    void readScope()
    {
        PdmDbSQLite db(m_dir.filePath("readScope.zdb"), &m_dm);
        QString error;
        QSqlDatabase c = db.getConnection(error);
        QVERIFY(QSqlQuery(c).exec("CREATE TABLE p (id integer PRIMARY KEY)"));
        {
            // Loads nest: only the outermost scope holds the transaction.
            PdmDbReadScope outer(c);
            QVERIFY(outer.active());
            PdmDbReadScope inner(c);
            QVERIFY(!inner.active());
            // A save started while a load reads (events served during the load) still begins,
            // and what it writes is committed by its own verdict.
            QString e;
            PdmDbTransaction t(c, e);
            QVERIFY2(t.started(), qPrintable(e));
            // Starting the write ended the read transaction, and outer knows it: its destructor,
            // which runs after t is finished, must not end a transaction it no longer holds.
            QVERIFY(!outer.active());
            QVERIFY(QSqlQuery(c).exec("INSERT INTO p VALUES (1)"));
            t.finish();
            QVERIFY2(e.isEmpty(), qPrintable(e));
        }
        QCOMPARE(countRows(c, "SELECT count(*) FROM p"), 1);
        {
            // Inside a write transaction a load adds nothing and ends nothing.
            QString e;
            PdmDbTransaction t(c, e);
            {
                PdmDbReadScope read(c);
                QVERIFY(!read.active());
            }
            // The scope has closed by now, so this row reaches the file only if the destructor
            // left the write transaction open.
            QVERIFY(QSqlQuery(c).exec("INSERT INTO p VALUES (2)"));
            t.finish();
            QVERIFY2(e.isEmpty(), qPrintable(e));
        }
        QCOMPARE(countRows(c, "SELECT count(*) FROM p"), 2);
        // Left by every scope: the next statement runs in autocommit again.
        QVERIFY(QSqlQuery(c).exec("BEGIN"));
        // BEGIN would have failed with a transaction still open; this closes the one opened just
        // for that check.
        QVERIFY(QSqlQuery(c).exec("ROLLBACK"));
    }

    void keptQueries()
    {
        PdmDbSQLite db(m_dir.filePath("kept.zdb"), &m_dm);
        QString error;
        // The same text goes to each kept query below, so the tests meet the statement that was
        // kept and not a new one.
        const QString sql = QStringLiteral("SELECT id FROM p WHERE id >= :id ORDER BY id");
        // Returns the first id not below from, or -1 when the statement fails or finds nothing. It
        // leaves the query standing on that row, so the statement is still being read when the
        // lambda returns.
        auto firstFrom = [&](int from, PdmDbKeptQuery &kept) {
            kept.query().bindValue(":id", from);
            return kept.query().exec() && kept.query().next() ? kept.query().value(0).toInt() : -1;
        };
        {
            // The handle lives in this block so that it is gone before closeConnection; Qt warns
            // about a connection removed while a handle still refers to it.
            QSqlDatabase c = db.getConnection(error);
            QVERIFY(QSqlQuery(c).exec("CREATE TABLE p (id integer PRIMARY KEY)"));
            QVERIFY(QSqlQuery(c).exec("INSERT INTO p VALUES (1), (2)"));
            {
                PdmDbKeptQuery outer(c, sql);
                QVERIFY(outer.prepared());
                QCOMPARE(firstFrom(1, outer), 1);
                // A load inside a load: the statement the outer one still reads is not shared.
                PdmDbKeptQuery inner(c, sql);
                QVERIFY(inner.prepared());
                QCOMPARE(firstFrom(2, inner), 2);
                // The outer query stood on id 1. Had the inner one shared its statement, it would
                // now stand on id 2 and next would find no further row.
                QVERIFY(outer.query().next());
                QCOMPARE(outer.query().value(0).toInt(), 2);
            }
            {
                // Reset when its scope ended: it holds no lock, so the table can be dropped.
                PdmDbKeptQuery again(c, sql);
                QCOMPARE(firstFrom(2, again), 2);
            }
            // SQLite refuses to drop a table while a SELECT on it is unfinished, and firstFrom
            // stopped before the last step.
            QVERIFY(QSqlQuery(c).exec("DROP TABLE p"));
            {
                // A kept statement whose table went fails when it runs, with the driver's text.
                PdmDbKeptQuery broken(c, sql);
                broken.query().bindValue(":id", 0);
                // The failure may come when preparing or when executing, so both are accepted, but
                // either way the error must be readable from the query.
                QVERIFY(!broken.prepared() || !broken.query().exec());
                QVERIFY(broken.query().lastError().isValid());
            }
        }
        // Closing forgets the kept statements (no "still in use" warning); a new connection
        // prepares anew.
        QTest::failOnWarning(QRegularExpression("still in use"));
        db.closeConnection();
        QSqlDatabase reopened = db.getConnection(error);
        QVERIFY(QSqlQuery(reopened).exec("CREATE TABLE p (id integer PRIMARY KEY)"));
        PdmDbKeptQuery fresh(reopened, sql);
        QVERIFY(fresh.prepared());
        // The new table has no rows, so -1 here means nothing was found; the prepare was checked
        // just before.
        QCOMPARE(firstFrom(0, fresh), -1);
    }

    // The version map is filled before createDatabase, which writes its entries as rows of Version
    // together with the schema version.
    void createDatabaseWritesVersions()
    {
        PdmDbSQLite db(m_dir.filePath("new.zdb"), &m_dm);
        db.versionMap().insert("MODEL_VERSION", APPLICATION_MODEL_VERSION);
        db.versionMap().insert("MODEL_FAMILY", "Zorna");
        db.versionMap().insert("SCHEMA_VERSION", "0.99"); // the constant wins
        db.versionMap().insert("CREATION_USER", "geo");
        QString error;
        QVERIFY2(db.createDatabase(error), qPrintable(error));
        QVERIFY(db.isNewDatabase());
        QSqlDatabase c = db.getConnection(error);
        QMap<QString, QString> stored;
        QSqlQuery q(c);
        QVERIFY(q.exec("SELECT name, value FROM Version"));
        while (q.next())
            stored.insert(q.value(0).toString(), q.value(1).toString());
        // Literals, not the constants: a change of schema or model version has to be repeated
        // here. Comparing whole maps also catches a row too many.
        QMap<QString, QString> expected{{"SCHEMA_VERSION", "1.05"},
                                        {"MODEL_VERSION", "1.28"},
                                        {"MODEL_FAMILY", "Zorna"},
                                        {"CREATION_USER", "geo"}};
        QCOMPARE(stored, expected);
        // A second creation on the same file fails and changes nothing.
        PdmDbSQLite again(m_dir.filePath("new.zdb"), &m_dm);
        // The file already has its tables, so the creation fails; the four rows are counted
        // through the first object's connection, which is still open.
        QVERIFY(!again.createDatabase(error));
        QVERIFY(!again.isNewDatabase());
        QCOMPARE(countRows(c, "SELECT count(*) FROM Version"), 4);
    }

    // Tables a and b are created before the third statement fails. execScript alone would leave
    // them, so an empty table list shows that createDatabase rolls the whole schema back.
    void failedSchemaLeavesEmptyFile()
    {
        const QString script = writeScript(
            "broken.sql", "CREATE TABLE a (x integer);\nCREATE TABLE b (y integer);\nBROKEN;");
        ScriptedSchemaDb db(m_dir.filePath("broken.zdb"), &m_dm, script);
        QString error;
        QVERIFY(!db.createDatabase(error));
        QVERIFY2(error.startsWith(QString("Erro executando cláusula 3 do script %1:\n").arg(script)),
                 qPrintable(error));
        QVERIFY(!db.isNewDatabase());
        QSqlDatabase c = db.getConnection(error);
        QVERIFY(userTables(c).isEmpty());
    }

    void maxIdsAndProjectId()
    {
        PdmDbSQLite db(m_dir.filePath("ids.zdb"), &m_dm);
        QString error;
        QVERIFY2(db.createDatabase(error), qPrintable(error));
        QSqlDatabase c = db.getConnection(error);

        // A file without a project is an error, and the default id goes with the message.
        QCOMPARE(db.loadProjectId(c, error), PdmId());
        QCOMPARE(error, QString("Erro obtendo identificador do projeto"));
        error.clear();
        // Here the same default id is no error: a file without ids simply has no maximum. A caller
        // can tell the two apart only by the error text, which is why it is cleared first.
        QCOMPARE(db.loadMaxIds(c, error), PdmId());
        QVERIFY(error.isEmpty());

        QSqlQuery q(c);
        QVERIFY(q.exec("INSERT INTO Project (id, name) VALUES (3, 'P')"));
        QCOMPARE(db.loadProjectId(c, error), PdmId(3));
        QCOMPARE(db.loadMaxIds(c, error), PdmId(3));
        QVERIFY(q.exec("INSERT INTO ObjectAttributeGroup (idGroupObject, idObject, name, "
                       "tableName) VALUES (40, 3, 'g', 'ProjectObjectAttribute')"));
        // The maximum is taken over several tables, and id columns are not all called id: 40 in
        // idGroupObject beats the project's 3.
        QCOMPARE(db.loadMaxIds(c, error), PdmId(40));
        QVERIFY(q.exec("PRAGMA foreign_keys = OFF"));
        // No curve group 1 exists, hence the foreign keys switched off. The id 4000000000 exceeds
        // the signed 32-bit limit of 2147483647 but fits an unsigned one, so a read through int
        // would lose it.
        QVERIFY(q.exec("INSERT INTO CurveIndexData (idData, idCurveGroup) VALUES (4000000000, 1)"));
        QCOMPARE(db.loadMaxIds(c, error), PdmId(4000000000u));
        QVERIFY(error.isEmpty());

        QVERIFY(q.exec("DROP TABLE Zone"));
        // One missing table spoils the whole answer: the default id comes back with an error, not
        // the maximum of the tables that are left.
        QCOMPARE(db.loadMaxIds(c, error), PdmId());
        QCOMPARE(error, QString("Erro obtendo o maior identificador"));
        QVERIFY(q.exec("PRAGMA foreign_keys = ON"));
    }

    // Clearing works on the caller's open transaction, so the deletions take effect only with
    // finish.
    void clearDatabase()
    {
        PdmDbSQLite db(m_dir.filePath("clear.zdb"), &m_dm);
        QString error;
        QVERIFY2(db.createDatabase(error), qPrintable(error));
        QSqlDatabase c = db.getConnection(error);
        QSqlQuery q(c);
        // Rows that refer to each other: an origin used by an attribute of a project group.
        QVERIFY(q.exec("INSERT INTO Origin (id, srcType, creationUser, creationDate, modified) "
                       "VALUES (1, 0, 'u', '2026-01-01T00:00:00.000', 0)"));
        QVERIFY(q.exec("INSERT INTO AttributeGroup (id, name, idOrigin) VALUES (2, 'g', 1)"));
        QVERIFY(q.exec("INSERT INTO Attribute (id, name, idOrigin, idAttributeGroup) "
                       "VALUES (3, 'a', 1, 2)"));
        QVERIFY(q.exec("INSERT INTO Project (id, name, idOrigin, idAttributeGroup) "
                       "VALUES (4, 'P', 1, 2)"));
        // A table named GroupData plus a number belongs to the stored groups and is dropped, not
        // just emptied.
        QVERIFY(q.exec("CREATE TABLE GroupData7 (line integer PRIMARY KEY NOT NULL, d8 numeric)"));
        // This name starts the same way but is not followed by a plain number; pasted unquoted
        // into a DROP it would take Version with it.
        QVERIFY(q.exec("CREATE TABLE \"GroupData1; DROP TABLE Version\" (x integer)"));
        QVERIFY(q.exec("CREATE TABLE Other (x integer)"));
        QVERIFY(q.exec("INSERT INTO Other VALUES (1)"));

        PdmDbTransaction t(c, error);
        QVERIFY2(db.clearDatabase(c, error), qPrintable(error));
        t.finish();
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QStringList tables = userTables(c);
        QVERIFY(!tables.contains("GroupData7"));
        // Names we do not know are left alone, and never reach a statement.
        QVERIFY(tables.contains("GroupData1; DROP TABLE Version"));
        QCOMPARE(countRows(c, "SELECT count(*) FROM Other"), 1);
        // The version row survives, so a cleared file still says which schema it has.
        QCOMPARE(countRows(c, "SELECT count(*) FROM Version"), 1);
        for (const char *table : {"Origin", "AttributeGroup", "Attribute", "Project"})
            QCOMPARE(countRows(c, QString("SELECT count(*) FROM %1").arg(table)), 0);
    }

    void versionDao()
    {
        PdmDbSQLite db(m_dir.filePath("version.zdb"), &m_dm);
        QString error;
        QVERIFY2(db.createDatabase(error), qPrintable(error));
        QSqlDatabase c = db.getConnection(error);
        QSqlQuery q(c);
        QVERIFY(q.exec("INSERT INTO Version (name, value) VALUES ('EXTRA', 'x')"));

        // An empty map writes nothing.
        QMap<QString, QString> empty;
        QVERIFY(PdmDbVersionDAO::update(c, empty, error));
        // One row comes from createDatabase, which had an empty version map and wrote only the
        // schema version, and the other is EXTRA.
        QCOMPARE(countRows(c, "SELECT count(*) FROM Version"), 2);

        QMap<QString, QString> map{{"SCHEMA_VERSION", "1.05"}, {"LASTUPDATE_USER", "me"}};
        // LASTUPDATE_USER has no row yet, so update must add missing names as well as overwrite
        // existing ones.
        QVERIFY(PdmDbVersionDAO::update(c, map, error));
        // keyValues adds to what the map holds and leaves keys the file lacks.
        QMap<QString, QString> read{{"KEPT", "k"}};
        QVERIFY(PdmDbVersionDAO::keyValues(c, read, error));
        QMap<QString, QString> expected{
            {"SCHEMA_VERSION", "1.05"}, {"LASTUPDATE_USER", "me"}, {"EXTRA", "x"}, {"KEPT", "k"}};
        QCOMPARE(read, expected);

        QVERIFY(q.exec("DROP TABLE Version"));
        // With the table gone each of the three calls must fail with its own opening text,
        // replacing what the previous call left in error.
        QVERIFY(!PdmDbVersionDAO::keyValues(c, read, error));
        QVERIFY(error.startsWith("Erro carregando valores da tabela de versões:\n"));
        QVERIFY(!PdmDbVersionDAO::update(c, map, error));
        QVERIFY(error.startsWith("Erro atualizando entrada da tabela de versões:\n"));
        QVERIFY(!PdmDbVersionDAO::create(c, "1.05", map, error));
        QVERIFY(error.startsWith("Erro criando entrada da tabela de versões:\n"));
    }

    // The data manager has one place for the list of deleted ids, and this follows which database
    // fills it. A manager of its own is used, so the place starts free.
    void servicesOfTheDataManager()
    {
        PdmDataManager dm;
        {
            PdmDbSQLite first(m_dir.filePath("s1.zdb"), &dm);
            // The first database takes the free place when it is built. The cast turns the list
            // into the base type the manager holds, so that two pointers of the same type are
            // compared.
            QCOMPARE(dm.deletedIds(), static_cast<PdmDeletedIds *>(first.deletedIdList()));
            first.deletedIdList()->insert(PdmId(7));
            {
                PdmDbSQLite second(m_dir.filePath("s2.zdb"), &dm);
                // The first keeps its place until the second takes over.
                QCOMPARE(dm.deletedIds(), static_cast<PdmDeletedIds *>(first.deletedIdList()));
                // Copied before the switch, so the manager never shows a list without the ids
                // already deleted; id 7 was only ever inserted into the first.
                second.copyDeletedIds(first);
                second.installPersistenceServices();
                QCOMPARE(dm.deletedIds(), static_cast<PdmDeletedIds *>(second.deletedIdList()));
                QVERIFY(dm.deletedIds()->contains(PdmId(7)));
            }
            // Gone with the second; the first no longer holds the place.
            QVERIFY(!dm.deletedIds());
        }
        // The place was already empty, and destroying the first database leaves it so.
        QVERIFY(!dm.deletedIds());
    }
};

// Starts a QCoreApplication only; nothing here needs a display.
QTEST_GUILESS_MAIN(TestPdmDbFrame)
#include "tst_pdmdbFrame.moc"
