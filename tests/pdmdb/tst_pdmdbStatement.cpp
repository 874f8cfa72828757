/*
 * Runs the statement helpers against a table in an in-memory SQLite database and reads back what
 * was stored. The table is made once and shared by the tests, which keep apart by using different
 * id ranges. Its NOT NULL id column is the means of making an insert fail on purpose. Where both
 * ways of running a statement are tested, a data column selects pdmdbExec or pdmdbExecKept, so the
 * same expectations hold for the two.
 */
#include "pdmdbKeptQuery.h"
#include "pdmdbStatement.h"

#include <QMetaType>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// The shared statement helpers: the typed NULL of an absent id, and one prepared statement run
// with its values and its message on failure, freshly prepared or kept prepared on the
// connection.
class TstPdmdbStatement : public QObject
{
    Q_OBJECT

private slots:
    // Opens the connection used by the whole run. An in-memory SQLite database lives as long as
    // its connection, so closing it between tests would lose the table.
    void initTestCase();
    void cleanupTestCase();
    void ids_data();
    void ids();
    void exec_data();
    void exec();
    void keptAcrossSchemaChanges();
    void notRunAfterAFailure_data();
    void notRunAfterAFailure();

private:
    QSqlDatabase m_connection;
};

void TstPdmdbStatement::initTestCase()
{
    m_connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                             QStringLiteral("tstPdmdbStatement"));
    m_connection.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(m_connection.open());
    QSqlQuery query(m_connection);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE T (id INTEGER NOT NULL, ref INTEGER)")));
}

// The order matters: QSqlDatabase::removeDatabase() expects that no query or handle still uses the
// connection. The kept statements are therefore forgotten and the member handle is emptied before
// the name is removed.
void TstPdmdbStatement::cleanupTestCase()
{
    m_connection.close();
    PdmDbKeptQuery::forget(QStringLiteral("tstPdmdbStatement"));
    m_connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("tstPdmdbStatement"));
}

void TstPdmdbStatement::ids_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<bool>("optionalIsNull");

    QTest::newRow("null id") << quint32(0) << true;
    QTest::newRow("id") << quint32(7) << false;
}

// Contrasts the two conversions for the same number: 0 becomes a plain value 0 through pdmdbId()
// but a NULL through pdmdbOptionalId(), while 7 is 7 through both.
void TstPdmdbStatement::ids()
{
    QFETCH(quint32, id);
    QFETCH(bool, optionalIsNull);

    const QVariant plain = pdmdbId(PdmId(id));
    QCOMPARE(plain.metaType(), QMetaType::fromType<quint32>());
    QVERIFY(!plain.isNull());
    QCOMPARE(plain.toUInt(), id);

    // A NULL keeps its type: what reads the bound value back sees a quint32.
    const QVariant optional = pdmdbOptionalId(PdmId(id));
    QCOMPARE(optional.metaType(), QMetaType::fromType<quint32>());
    QCOMPARE(optional.isNull(), optionalIsNull);
    if (!optionalIsNull)
        QCOMPARE(optional.toUInt(), id);
}

void TstPdmdbStatement::exec_data()
{
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<quint32>("ref");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");

    const QString insert = QStringLiteral("INSERT INTO T (id, ref) VALUES (:id, :ref)");
    // This table is never created, so SQLite cannot prepare the statement. It tests a failure that
    // does not come from the bound values.
    const QString missing = QStringLiteral("INSERT INTO Missing (id) VALUES (:id)");
    for (const bool kept : {false, true}) {
        // Shifts the kept rows to ids 101 and 102, away from 1 and 2, since both sets go into the
        // same table and exec() looks its row up by id.
        const quint32 base = kept ? 100 : 0;
        const char *how = kept ? "kept, " : "";
        // The sum is unsigned and the reference is cast because QTest wants values of exactly the
        // column's type, here quint32. The expected text is id, space, reference: "1 5" or, kept,
        // "101 5".
        QTest::addRow("%sinsert", how) << kept << insert << base + 1 << quint32(5) << true
                                       << QStringLiteral("%1 5").arg(base + 1);
        // Reference 0 is the null id, so the row must read "2 NULL" and not "2 0".
        QTest::addRow("%snull reference", how) << kept << insert << base + 2 << quint32(0) << true
                                               << QStringLiteral("%1 NULL").arg(base + 2);
        QTest::addRow("%sbad statement", how) << kept << missing << base + 3 << quint32(0) << false
                                              << QString();
    }
}

void TstPdmdbStatement::exec()
{
    QFETCH(bool, kept);
    QFETCH(QString, sql);
    QFETCH(quint32, id);
    QFETCH(quint32, ref);
    QFETCH(bool, ok);
    QFETCH(QString, stored);

    QString error;
    // Picking the function by a conditional works because both have the same signature; a change
    // to one must be made to the other.
    const bool done = (kept ? pdmdbExecKept : pdmdbExec)(
        m_connection, sql,
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(PdmId(id)));
            query.bindValue(QStringLiteral(":ref"), pdmdbOptionalId(PdmId(ref)));
        },
        QStringLiteral("Erro de teste:\n%1"), error);
    QCOMPARE(done, ok);
    if (!ok) {
        // The message is the given text filled with the driver's reason.
        QVERIFY(error.startsWith(QStringLiteral("Erro de teste:\n")));
        QVERIFY(error.size() > QStringLiteral("Erro de teste:\n").size());
        // A failed statement stored nothing, so there is no row to read back.
        return;
    }
    QVERIFY(error.isEmpty());
    QSqlQuery query(m_connection);
    QVERIFY(query.exec(QStringLiteral("SELECT id, ref FROM T WHERE id = %1").arg(id)));
    QVERIFY(query.next());
    const QString row = query.value(0).toString() + QLatin1Char(' ')
                        + (query.value(1).isNull() ? QStringLiteral("NULL")
                                                   : query.value(1).toString());
    QCOMPARE(row, stored);
}

// In a watched write, a statement after a failed one does not run: its message gives the
// failure that stopped it, not an empty reason.
void TstPdmdbStatement::notRunAfterAFailure_data()
{
    QTest::addColumn<bool>("kept");
    QTest::newRow("prepared") << false;
    QTest::newRow("kept") << true;
}

void TstPdmdbStatement::notRunAfterAFailure()
{
    QFETCH(bool, kept);
    const auto exec = kept ? pdmdbExecKept : pdmdbExec;
    const QString insert = QStringLiteral("INSERT INTO T (id, ref) VALUES (:id, :ref)");
    QVERIFY(m_connection.transaction());
    {
        // Watches the connection from here on. The guard below is declared later and so runs first
        // at the end of the block, while the watch still exists.
        PdmDbWriteWatch watch(m_connection);
        const auto end = qScopeGuard([&] { watch.rollback(m_connection); });
        QString first;
        // Both ids are null and are bound as NULL, which the id column refuses. This is the
        // failure that the watch has to remember.
        QVERIFY(!exec(
            m_connection, insert,
            [](QSqlQuery &query) {
                query.bindValue(QStringLiteral(":id"), pdmdbOptionalId(PdmId()));
                query.bindValue(QStringLiteral(":ref"), pdmdbOptionalId(PdmId()));
            },
            QStringLiteral("Primeiro:\n%1"), first));
        QVERIFY2(first.contains(QStringLiteral("NOT NULL")), qPrintable(first));
        QString next;
        // Id 900 with a NULL reference is a valid row, so this insert would succeed if it ran. Its
        // refusal can come only from the earlier failure.
        QVERIFY(!exec(
            m_connection, insert,
            [](QSqlQuery &query) {
                query.bindValue(QStringLiteral(":id"), pdmdbId(PdmId(900)));
                query.bindValue(QStringLiteral(":ref"), pdmdbOptionalId(PdmId()));
            },
            QStringLiteral("Seguinte:\n%1"), next));
        // The heading is that of the second call, while the reason is still the NOT NULL error of
        // the first.
        QVERIFY2(next.startsWith(QStringLiteral("Seguinte:\n")) && next.contains(QStringLiteral("NOT NULL")),
                 qPrintable(next));
    }
    QSqlQuery query(m_connection);
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM T WHERE id = 900")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

void TstPdmdbStatement::keptAcrossSchemaChanges()
{
    // A kept statement runs again after tables are created between its runs (a full save makes
    // one per curve group) and after a failed run, with only the values of its latest run.
    const QString insert = QStringLiteral("INSERT INTO T (id, ref) VALUES (:id, :ref)");
    // Id 0 stands for a plain NULL here, which gives the caller a way to make the run fail.
    auto run = [&](quint32 id, const QVariant &ref, QString &error) {
        return pdmdbExecKept(
            m_connection, insert,
            [&](QSqlQuery &query) {
                query.bindValue(QStringLiteral(":id"), id ? pdmdbId(PdmId(id)) : QVariant());
                query.bindValue(QStringLiteral(":ref"), ref);
            },
            QStringLiteral("Erro de teste:\n%1"), error);
    };
    QSqlQuery schema(m_connection);
    QString error;
    QVERIFY(run(201, QVariant(7u), error));
    // Each new table changes the schema, after which SQLite has to compile a prepared statement
    // again. The rounds store 202 with 8, 203 with 9 and 204 with 10.
    for (int t = 0; t < 3; ++t) {
        QVERIFY(schema.exec(QStringLiteral("CREATE TABLE Kept%1 (line integer PRIMARY KEY NOT NULL)").arg(t)));
        QVERIFY2(run(202 + t, QVariant(8u + t), error), qPrintable(error));
    }
    // id NULL breaks NOT NULL: refused with the message, and the next run is whole again.
    QVERIFY(!run(0, QVariant(9u), error));
    QVERIFY(error.startsWith(QStringLiteral("Erro de teste:\n")));
    // Emptied so that the check after the next run does not see the text left by the refused one.
    error.clear();
    // The refused run had bound 9 as reference. This one binds NULL, so a value left over from
    // before would show as "210 9".
    QVERIFY(run(210, pdmdbOptionalId(PdmId()), error));
    QVERIFY(error.isEmpty());

    QSqlQuery query(m_connection);
    // The limit leaves out ids 1, 2, 101 and 102, which exec() put into the same table.
    QVERIFY(query.exec(QStringLiteral("SELECT id, ref FROM T WHERE id >= 200 ORDER BY id")));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char(' ')
                    + (query.value(1).isNull() ? QStringLiteral("NULL") : query.value(1).toString());
    QCOMPARE(rows, (QStringList{"201 7", "202 8", "203 9", "204 10", "210 NULL"}));
}

QTEST_GUILESS_MAIN(TstPdmdbStatement)
#include "tst_pdmdbStatement.moc"
