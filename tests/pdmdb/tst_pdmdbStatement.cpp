#include "pdmdbStatement.h"

#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// The shared statement helpers: the typed NULL of an absent id, and one prepared statement run
// with its values and its message on failure.
class TstPdmdbStatement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ids_data();
    void ids();
    void exec_data();
    void exec();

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

void TstPdmdbStatement::cleanupTestCase()
{
    m_connection.close();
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
    QTest::addColumn<QString>("sql");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<quint32>("ref");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");

    const QString insert = QStringLiteral("INSERT INTO T (id, ref) VALUES (:id, :ref)");
    QTest::newRow("insert") << insert << quint32(1) << quint32(5) << true
                            << QStringLiteral("1 5");
    QTest::newRow("null reference") << insert << quint32(2) << quint32(0) << true
                                    << QStringLiteral("2 NULL");
    QTest::newRow("bad statement") << QStringLiteral("INSERT INTO Missing (id) VALUES (:id)")
                                   << quint32(3) << quint32(0) << false << QString();
}

void TstPdmdbStatement::exec()
{
    QFETCH(QString, sql);
    QFETCH(quint32, id);
    QFETCH(quint32, ref);
    QFETCH(bool, ok);
    QFETCH(QString, stored);

    QString error;
    const bool done = pdmdbExec(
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

QTEST_GUILESS_MAIN(TstPdmdbStatement)
#include "tst_pdmdbStatement.moc"
