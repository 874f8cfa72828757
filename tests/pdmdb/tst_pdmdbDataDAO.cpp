/*
 * Checks PdmDbDataDAO, which keeps the data vectors of a curve group in an SQLite table named
 * GroupData plus the group id, with a line column and one d<id> column per vector. Each test runs
 * on a fresh database file: init() creates it with a data manager and the index and group rows
 * that the foreign keys need, and cleanup() takes it down again. A test builds vectors in memory,
 * passes them to the DAO over the shared connection, and then looks at the tables with plain SQL
 * or loads the vectors back and compares. The link, curve and index rows that tie a vector to its
 * owner are written by SQL helpers, while the owner objects are registered in the manager, since
 * loading a single vector needs both. Failure tests compare the Portuguese messages word for word
 * or by prefix, so changing a message in the DAO means changing it here.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmdb.h"
#include "pdmdbDataDAO.h"
#include "pdmdbSQLite.h"
#include "unit.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

typedef QVector<double> Doubles;
typedef QVector<QString> Texts;
typedef QList<int> Lines;

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// The same bits, or both NaN.
bool sameDouble(double a, double b)
{
    // NaN is handled apart because its bits may differ: a NaN stored as NULL comes back as a newly
    // made one, and only its being NaN matters.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // Comparing bytes tells -0.0 from 0.0, which == would treat as equal, and allows no rounding
    // at all.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Needed because QVector's own comparison uses ==, under which a vector holding NaN does not equal
// its exact copy.
bool sameDoubles(const Doubles &a, const Doubles &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameDouble(a.at(i), b.at(i)))
            return false;
    return true;
}

// The object is built without the data manager and so is not registered there. A later lookup by
// id therefore finds only what a load has put in, even while this object is still alive.
PdmSharedData numeric(PdmId id, const Doubles &values)
{
    return PdmSharedData(new PdmNumericData(values, false, PdmDefaultNaValue, id));
}

// Same rule as numeric(): the result is not registered. The values go in through the vector after
// construction, because the constructor is given none.
PdmSharedData text(PdmId id, const Texts &values)
{
    auto *data = new PdmTextData(false, QString(), id);
    data->vector()->setData(values);
    return PdmSharedData(data);
}

// Gives n values rising by one from the offset: ramp(3, 100) is 100, 101, 102, and n = 0 gives an
// empty vector. Distinct offsets let a test tell from a cell's value which column and line it came
// from.
Doubles ramp(int n, double offset)
{
    Doubles values;
    for (int i = 0; i < n; ++i)
        values.append(offset + i);
    return values;
}

// The caller must already know that the data is numeric: for another kind qobject_cast gives null,
// and the result is used at once. The pointer belongs to the data object and lives no longer than
// it.
PdmNumericVector *numericVector(const PdmSharedData &data)
{
    return qobject_cast<PdmNumericData *>(data.data())->vector();
}

// The text counterpart of numericVector(), with the same precondition on the kind.
PdmVector<QString> *textVector(const PdmSharedData &data)
{
    return qobject_cast<PdmTextData *>(data.data())->vector();
}

// Counts the passes of the event loop: each delivery posts the next event, and Qt delivers
// an event posted during a pass only in the next one.
class EventCounter : public QObject
{
public:
    int count = 0;
    // postEvent() takes ownership of the event, so it must be on the heap. At most one event is
    // pending at a time, which is what makes one delivery equal one pass.
    void start() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    // Takes back the event that the last delivery left in the queue, so that later event
    // processing no longer changes the count.
    void stop() { QCoreApplication::removePostedEvents(this); }

protected:
    void customEvent(QEvent *) override
    {
        // QObject passes events of type User here. Counting and then posting again keeps the chain
        // going until stop().
        ++count;
        start();
    }
};

// These ids are also written as literals in seedGroup(), linkCurve(), linkIndex() and the many
// statements that name GroupData2, so changing them here alone breaks the tests.
const PdmId groupId(2);
const PdmId indexId(1);

} // namespace

// Qt Test runs the private slots in order, feeding each test the rows of the slot with the same
// name plus _data. init() and cleanup() run around every row, not just every function, so no row
// sees tables or objects of another.
class tst_PdmDbDataDAO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createTable_data();
    void createTable();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void addedColumnsReadAsMissing();
    void storedClassesReadAsQueries_data();
    void storedClassesReadAsQueries();
    void updateGroupData_data();
    void updateGroupData();
    void rebuild_data();
    void rebuild();
    void removeTable();
    void invalidMarks_data();
    void invalidMarks();
    void marksAndAttributesInsert();
    void marksAndAttributesUpdate_data();
    void marksAndAttributesUpdate();
    void loadConfiguresFromOwner_data();
    void loadConfiguresFromOwner();
    void loadFailures_data();
    void loadFailures();
    void typedLoads_data();
    void typedLoads();
    void bridgeLoad();
    void writeFailures_data();
    void writeFailures();
    void columnLimit();
    void eventProcessing_data();
    void eventProcessing();

private:
    void exec(const QString &sql);
    // Returns the first column of the first row. If the statement fails or gives no row, the
    // result is the error text in angle brackets instead of a value.
    QVariant scalar(const QString &sql);
    QStringList strings(const QString &sql);
    Lines lines(const QString &table);
    QString dump(const QString &table);
    // IndexBase 1 and CurveGroup 2, so that link rows can be written with the keys on.
    void seedGroup();
    void linkCurve(PdmId data, PdmId curve, int curveType);
    void linkIndex(PdmId data, PdmId index);
    int liveObjects() const;

    // The four members are declared so that implicit destruction would follow the same order as
    // cleanup(): connection, database, manager, directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmDbSQLite> m_db;
    QSqlDatabase m_connection;
};

void tst_PdmDbDataDAO::initTestCase()
{
    // When this check fails, Qt Test skips the test functions altogether instead of letting them
    // run without units.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmDbDataDAO::init()
{
    // The switch is global, not part of the database object, so it is put back to a known value
    // before each row.
    PdmDbSetProcessEventsAllowed(true);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dm.reset(new PdmDataManager);
    // The database object is given a raw pointer to the manager, so the manager has to be created
    // first and outlive it.
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dm.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
    // Must come after the connection is open, since it writes through m_connection.
    seedGroup();
}

void tst_PdmDbDataDAO::cleanup()
{
    // Repeated here because a failing check leaves eventProcessing() early, with the switch
    // possibly still off.
    PdmDbSetProcessEventsAllowed(true);
    // The copy of the connection is dropped first, then the database object, then the manager it
    // points to. The directory goes last, because its destruction deletes the database file.
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dm.reset();
    m_dir.reset();
}

void tst_PdmDbDataDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    // On failure this marks the running test as failed, but QVERIFY2 returns only from this
    // helper, so the calling test carries on with its next statement.
    QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
}

QVariant tst_PdmDbDataDAO::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

QStringList tst_PdmDbDataDAO::strings(const QString &sql)
{
    QStringList result;
    QSqlQuery query(m_connection);
    // An error is returned as a list of one bracketed text, so a comparison with the expected list
    // fails and shows the SQL message.
    if (!query.exec(sql))
        return QStringList{QStringLiteral("<%1>").arg(query.lastError().text())};
    while (query.next())
        result << query.value(0).toString();
    return result;
}

// The line numbers are read through strings(), as text. If the SELECT fails, the bracketed error
// turns into 0 and the result is {0}, which differs from the empty list of a table without rows.
Lines tst_PdmDbDataDAO::lines(const QString &table)
{
    Lines result;
    for (const QString &line : strings(QStringLiteral("SELECT line FROM %1 ORDER BY line").arg(table)))
        result << line.toInt();
    return result;
}

QString tst_PdmDbDataDAO::dump(const QString &table)
{
    QSqlQuery query(m_connection);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY line").arg(table)))
        return query.lastError().text();
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n'));
}

void tst_PdmDbDataDAO::seedGroup()
{
    // The index goes in before the group, because the group row refers to it through idIndex.
    exec(QStringLiteral("INSERT INTO IndexBase (id, name, type, numValues) VALUES (1, 'i', 0, 0)"));
    exec(QStringLiteral("INSERT INTO CurveGroup (id, name, idIndex) VALUES (2, 'g', 1)"));
}

// The curve type must match the stored vector and the owner object. The tests pass 0 for a numeric
// curve, 1 for a text curve and 3 for a multiple numeric one.
void tst_PdmDbDataDAO::linkCurve(PdmId data, PdmId curve, int curveType)
{
    // OR IGNORE lets a second vector be linked to a curve that already has its row. arg() replaces
    // both uses of %1, so curve 20 gets the id 20 and the name 'c20'.
    exec(QStringLiteral("INSERT OR IGNORE INTO Curve (id, name, type, idCurveGroup) VALUES (%1, 'c%1', %2, 2)")
             .arg(curve.value())
             .arg(curveType));
    // idIndex is left out and stays NULL; linkIndex() does the reverse. A link row thus names
    // either a curve or an index as the owner.
    exec(QStringLiteral("INSERT INTO CurveIndexData (idData, idCurve, idCurveGroup) VALUES (%1, %2, 2)")
             .arg(data.value())
             .arg(curve.value()));
}

// Unlike linkCurve(), this does not create the owner's row. The index must already be in
// IndexBase, either the one from seedGroup() or one inserted by the test.
void tst_PdmDbDataDAO::linkIndex(PdmId data, PdmId index)
{
    exec(QStringLiteral("INSERT INTO CurveIndexData (idData, idIndex, idCurveGroup) VALUES (%1, %2, 2)")
             .arg(data.value())
             .arg(index.value()));
}

// The registry holds weak pointers, and entries of destroyed objects may still be in it, so only
// those that still point to an object are counted.
int tst_PdmDbDataDAO::liveObjects() const
{
    int count = 0;
    for (const QWeakPointer<PdmBaseObject> &entry : m_dm->registry())
        if (!entry.isNull())
            ++count;
    return count;
}

void tst_PdmDbDataDAO::createTable_data()
{
    QTest::addColumn<QList<PdmSharedData>>("data");
    QTest::addColumn<QStringList>("columns");
    // The ids 305, 40 and 7 are neither ascending nor grouped by kind, so the expected columns
    // come out right only if the table follows the list. Each expected string reads name, type,
    // not-null flag and primary key flag.
    QTest::newRow("index and curves in list order")
        << QList<PdmSharedData>{numeric(PdmId(305), {1}), text(PdmId(40), {"a"}), numeric(PdmId(7), {2})}
        << QStringList{"line integer 1 1", "d305 numeric 0 0", "d40 text 0 0", "d7 numeric 0 0"};
    // A sequential index and no curves.
    QTest::newRow("no data") << QList<PdmSharedData>() << QStringList{"line integer 1 1"};
}

void tst_PdmDbDataDAO::createTable()
{
    QFETCH(QList<PdmSharedData>, data);
    QFETCH(QStringList, columns);
    QString error;
    QVERIFY2(PdmDbDataDAO::createGroupDataTable(m_connection, PdmId(17), data, error), qPrintable(error));
    // notnull is a keyword in SQLite and has to be quoted to be read as a column name. Sorting by
    // cid gives the columns in table order.
    QCOMPARE(strings(QStringLiteral("SELECT name || ' ' || lower(type) || ' ' || \"notnull\" || ' ' || pk "
                                    "FROM pragma_table_info('GroupData17') ORDER BY cid")),
             columns);
    // Creating the table must not write rows, even though the vectors passed in hold values.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM GroupData17")).toInt(), 0);
}

void tst_PdmDbDataDAO::valuesRoundTrip_data()
{
    QTest::addColumn<Doubles>("numbers");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<int>("nullCells");
    // The smallest positive subnormal number, which becomes 0 if any step loses precision or
    // flushes small values.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double big = std::numeric_limits<double>::max();
    QTest::newRow("plain") << Doubles{1.5, -2.25, 1e-300} << Texts{"GR", "", "areia"} << 0;
    // Values that look like missing-value marks are ordinary data to the table: they are stored as
    // they stand, and no cell becomes NULL.
    QTest::newRow("NA kept as numbers and texts")
        << Doubles{-99999.0, 3.0, -99999.0} << Texts{"-999", "N/A", "-999"} << 0;
    // SQLite has no NaN: it goes as NULL and comes back as NaN, not as 0.
    QTest::newRow("NaN") << Doubles{notANumber, 0.0, notANumber} << Texts{"x", "y", "z"} << 2;
    // 0.1 + 0.2 is not the double nearest to 0.3, so a conversion through a shortened decimal text
    // would show. The quotes, the SQL fragment and "%1" would break or change if texts were pasted
    // into the statement or passed through QString::arg().
    QTest::newRow("extremes") << Doubles{infinity, -infinity, tiny, big, -big, 0.1 + 0.2}
                              << Texts{"ção", "a\nb", "'; DROP TABLE Curve; --", "\"", "%1", "  "}
                              << 0;
    // Integral doubles go as INTEGER in a numeric column: still exact.
    QTest::newRow("integral") << Doubles{1e15, -3.0, 9007199254740992.0} << Texts{"1", "2", "3"} << 0;
    // A null QString must be stored as an empty text, not as NULL, which is why the expected count
    // of NULL cells stays 0. On reading, a null and an empty QString compare equal.
    QTest::newRow("null text") << Doubles{1.0} << Texts{QString()} << 0;
    QTest::newRow("no rows") << Doubles() << Texts() << 0;
}

// Writes one numeric and one text vector, checks the raw cells by SQL, and loads both back. No
// link row or curve exists here: loadList() is told each column's kind and does not need the
// owner, unlike loadAux().
void tst_PdmDbDataDAO::valuesRoundTrip()
{
    QFETCH(Doubles, numbers);
    QFETCH(Texts, texts);
    QFETCH(int, nullCells);
    const QList<PdmSharedData> data{numeric(PdmId(10), numbers), text(PdmId(11), texts)};
    QString error;
    QVERIFY2(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, data, error), qPrintable(error));
    QVERIFY2(PdmDbDataDAO::insertGroupData(m_connection, groupId, data, error), qPrintable(error));
    QCOMPARE(lines(QStringLiteral("GroupData2")).size(), int(numbers.size()));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM GroupData2 WHERE d10 IS NULL")).toInt(), nullCells);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM GroupData2 WHERE d11 IS NULL")).toInt(), 0);

    QList<PdmSharedData> loaded;
    // The columns are asked for in the reverse of their table order. The second argument is the
    // kind, 1 for text and 0 for numeric.
    const PdmDbDataColumnList columns{PdmDbDataColumn(PdmId(11), 1), PdmDbDataColumn(PdmId(10), 0)};
    QVERIFY2(PdmDbDataDAO::loadList(m_connection, m_db.get(), columns, groupId, loaded, error),
             qPrintable(error));
    QCOMPARE(loaded.size(), 2);
    // Column order, not table order.
    QCOMPARE(loaded.at(0)->id(), PdmId(11));
    QCOMPARE(loaded.at(1)->id(), PdmId(10));
    QCOMPARE(textVector(loaded.at(0))->data(), texts);
    QVERIFY(sameDoubles(numericVector(loaded.at(1))->data(), numbers));
    // A loaded object must count as unchanged, must be the very one registered in the manager, and
    // has no NA value switched on, as there is no curve to take one from.
    for (const PdmSharedData &d : loaded) {
        QCOMPARE(d->state(), 0u);
        QCOMPARE(m_dm->object(d->id()), PdmSharedBaseObject(d));
        QVERIFY(!(d->dataType() == 0 ? numericVector(d)->hasNa() : textVector(d)->hasNa()));
    }
}

void tst_PdmDbDataDAO::addedColumnsReadAsMissing()
{
    const QList<PdmSharedData> first{numeric(PdmId(10), {1, 2, 3})};
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, first, error));
    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, first, error));
    // Only the ids and kinds matter for adding columns, so the vectors are empty even though the
    // table already has three rows.
    const QList<PdmSharedData> added{numeric(PdmId(12), {}), text(PdmId(13), {})};
    QVERIFY2(PdmDbDataDAO::addColsToGroupDataTable(m_connection, groupId, added, error), qPrintable(error));
    QCOMPARE(strings(QStringLiteral("SELECT name || ' ' || lower(type) FROM pragma_table_info('GroupData2') ORDER BY cid")),
             (QStringList{"line integer", "d10 numeric", "d12 numeric", "d13 text"}));
    QList<PdmSharedData> loaded;
    QVERIFY(PdmDbDataDAO::loadList(m_connection, m_db.get(),
                                   {PdmDbDataColumn(PdmId(12), 0), PdmDbDataColumn(PdmId(13), 1)},
                                   groupId, loaded, error));
    // The three existing rows hold NULL in the new columns, so each vector still has one entry per
    // row: NaN for the numeric one and an empty text for the other.
    QVERIFY(sameDoubles(numericVector(loaded.at(0))->data(), Doubles{notANumber, notANumber, notANumber}));
    QCOMPARE(textVector(loaded.at(1))->data(), (Texts{"", "", ""}));
}

void tst_PdmDbDataDAO::storedClassesReadAsQueries_data()
{
    QTest::addColumn<bool>("asText");
    QTest::newRow("as numbers") << false;
    QTest::newRow("as texts") << true;
}

// Cells of every storage class, in a numeric and a text column (a damaged or foreign file), read
// as a query's variants read them: NULL as NaN or an empty text, a text in a numeric column as
// the variant converts it, a number in a text column as the variant writes it.
void tst_PdmDbDataDAO::storedClassesReadAsQueries()
{
    // The requested kind is applied to both columns, whatever type they were declared with, so the
    // rows also cover a numeric column read as text and a text column read as numbers.
    QFETCH(bool, asText);
    const QList<PdmSharedData> columns{numeric(PdmId(10), {}), text(PdmId(11), {})};
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, columns, error));
    // Column affinity acts before storage: the number 7 becomes a text in d11 and '1e3' a number
    // in d10, while 'abc' stays a text and the X'' values stay blobs. 9007199254740993 is 2^53 + 1
    // and fits an INTEGER, but not a double, where it rounds to 9007199254740992.
    exec(QStringLiteral("INSERT INTO GroupData2 VALUES (0, 1.5, 'a'), (1, 0.1 + 0.2, 'b'), (2, 7, 7), "
                        "(3, NULL, NULL), (4, 'abc', X'41C3A7'), (5, ' 12 ', '12'), (6, X'3132', 'ção'), "
                        "(7, '1e3', 1e300), (8, -0.0, ''), (9, 9007199254740993, -4)"));
    QSqlQuery query(m_connection);
    QVERIFY(query.exec(QStringLiteral("SELECT d10, d11 FROM GroupData2 ORDER BY line")));
    // Index 0 collects column d10 and index 1 column d11. The expected values are taken from the
    // query itself rather than written out, so the test demands agreement with QVariant's
    // conversions whatever these give.
    Doubles numbers[2];
    Texts texts[2];
    while (query.next()) {
        for (int j = 0; j < 2; ++j) {
            const QVariant v = query.value(j);
            numbers[j] << (v.isNull() ? notANumber : v.toDouble());
            texts[j] << v.toString();
        }
    }
    // Guards the access to row 8 below and shows that the reference query returned every inserted
    // row.
    QCOMPARE(numbers[0].size(), 10);
    for (int j = 0; j < 2; ++j) {
        const PdmId id(10 + j);
        QList<PdmSharedData> loaded;
        QVERIFY2(PdmDbDataDAO::loadList(m_connection, m_db.get(), {PdmDbDataColumn(id, asText ? 1 : 0)}, groupId,
                                        loaded, error),
                 qPrintable(error));
        QCOMPARE(loaded.size(), 1);
        if (asText) {
            QCOMPARE(textVector(loaded.at(0))->data(), texts[j]);
        } else {
            const Doubles got = numericVector(loaded.at(0))->data();
            QVERIFY(sameDoubles(got, numbers[j]));
            // Bit for bit: a negative zero stays one.
            QCOMPARE(std::signbit(got.at(8)), std::signbit(numbers[j].at(8)));
        }
    }
}

// The last column, rewritten, says how many lines from 0 on must get a new d10. When rows are
// neither added nor removed it is the smaller of the two lengths: 10 table rows with 12 values
// give 10, and with 8 values give 8.
void tst_PdmDbDataDAO::updateGroupData_data()
{
    QTest::addColumn<int>("tableRows");
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<Lines>("expectedLines");
    QTest::addColumn<int>("rewritten");
    QTest::newRow("longer data") << 10 << 12 << true << Lines{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 12;
    QTest::newRow("shorter data") << 10 << 8 << true << Lines{0, 1, 2, 3, 4, 5, 6, 7} << 8;
    QTest::newRow("empty table") << 0 << 5 << true << Lines{0, 1, 2, 3, 4} << 5;
    // Adjusting to a vector without values empties the table, which also removes the cells of the
    // other columns.
    QTest::newRow("no values") << 10 << 0 << true << Lines() << 0;
    QTest::newRow("same length") << 10 << 10 << true << Lines{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 10;
    // Without the adjustment the table is taken to have the data's rows: nothing inserted or
    // deleted.
    QTest::newRow("no adjust, longer data") << 10 << 12 << false << Lines{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 10;
    QTest::newRow("no adjust, shorter data") << 10 << 8 << false << Lines{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 8;
}

void tst_PdmDbDataDAO::updateGroupData()
{
    QFETCH(int, tableRows);
    QFETCH(int, dataRows);
    QFETCH(bool, adjust);
    QFETCH(Lines, expectedLines);
    QFETCH(int, rewritten);
    // d10 is rewritten; d11, a column of the same group that is not, keeps its values.
    const QList<PdmSharedData> stored{numeric(PdmId(10), ramp(tableRows, 0)),
                                      numeric(PdmId(11), ramp(tableRows, 100))};
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, stored, error));
    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, stored, error));

    const QList<PdmSharedData> changed{numeric(PdmId(10), ramp(dataRows, 1000))};
    QVERIFY2(PdmDbDataDAO::updateGroupData(m_connection, groupId, changed, adjust, error), qPrintable(error));
    QCOMPARE(lines(QStringLiteral("GroupData2")), expectedLines);
    QSqlQuery query(m_connection);
    QVERIFY(query.exec(QStringLiteral("SELECT line, d10, d11 FROM GroupData2 ORDER BY line")));
    while (query.next()) {
        const int line = query.value(0).toInt();
        const double expected10 = line < rewritten ? 1000.0 + line : double(line);
        QCOMPARE(query.value(1).toDouble(), expected10);
        if (line < tableRows)
            QCOMPARE(query.value(2).toDouble(), 100.0 + line);
        else
            QVERIFY(query.value(2).isNull());
    }
}

void tst_PdmDbDataDAO::rebuild_data()
{
    QTest::addColumn<bool>("carry");
    QTest::newRow("columns carried over") << true;
    QTest::newRow("nothing carried over") << false;
}

// Follows a change of the table's columns through both routes. With columns to carry over, the
// rows survive and the recreated column starts as NULL; with none, the new table starts empty.
// That decides how the values must be written afterwards.
void tst_PdmDbDataDAO::rebuild()
{
    QFETCH(bool, carry);
    const Texts names{"a", "b", "c", "d"};
    const QList<PdmSharedData> stored{numeric(PdmId(10), {1, 2, 3, 4}), numeric(PdmId(11), {5, notANumber, 7, 8}),
                                      text(PdmId(12), names)};
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, stored, error));
    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, stored, error));

    // d10 is recreated, d11 dropped, d12 kept when carrying.
    const QList<PdmSharedData> recreate{numeric(PdmId(10), {9, 9.5, 10, 10.5})};
    const PdmDbDataColumnList carryOver =
        carry ? PdmDbDataColumnList{PdmDbDataColumn(PdmId(12), 1)} : PdmDbDataColumnList();
    QVERIFY2(PdmDbDataDAO::updateGroupDataTable(m_connection, groupId, recreate, carryOver, error),
             qPrintable(error));
    // Also shows that no helper table with the same name prefix is left behind by the rebuild.
    QCOMPARE(strings(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE 'GroupData%'")),
             QStringList{"GroupData2"});
    // Recreated columns come first and carried ones after them. d11 is in neither list and so
    // disappears.
    QCOMPARE(strings(QStringLiteral("SELECT name || ' ' || lower(type) FROM pragma_table_info('GroupData2') ORDER BY cid")),
             (carry ? QStringList{"line integer", "d10 numeric", "d12 text"}
                    : QStringList{"line integer", "d10 numeric"}));
    if (carry) {
        QCOMPARE(dump(QStringLiteral("GroupData2")),
                 QStringLiteral("0|NULL|a\n1|NULL|b\n2|NULL|c\n3|NULL|d"));
        // The four lines already exist, so an update without adjustment is enough. Inserting here
        // would collide with the line numbers that were carried over.
        QVERIFY(PdmDbDataDAO::updateGroupData(m_connection, groupId, recreate, false, error));
    } else {
        QCOMPARE(lines(QStringLiteral("GroupData2")), Lines());
        // The table has no lines, so an update without adjustment would find nothing to change.
        // The values must be inserted.
        QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, recreate, error));
    }
    QList<PdmSharedData> loaded;
    PdmDbDataColumnList columns{PdmDbDataColumn(PdmId(10), 0)};
    // Only the carried route still has d12, so it is loaded only there, and it lands at position
    // 1.
    columns += carryOver;
    QVERIFY2(PdmDbDataDAO::loadList(m_connection, m_db.get(), columns, groupId, loaded, error),
             qPrintable(error));
    QVERIFY(sameDoubles(numericVector(loaded.at(0))->data(), Doubles{9, 9.5, 10, 10.5}));
    if (carry)
        QCOMPARE(textVector(loaded.at(1))->data(), names);
}

void tst_PdmDbDataDAO::removeTable()
{
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, {numeric(PdmId(10), {1})}, error));
    QVERIFY2(PdmDbDataDAO::removeGroupDataTable(m_connection, groupId, error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'GroupData2'")).toInt(), 0);
    // Nothing left to drop is not a failure.
    QVERIFY2(PdmDbDataDAO::removeGroupDataTable(m_connection, groupId, error), qPrintable(error));
}

void tst_PdmDbDataDAO::invalidMarks_data()
{
    QTest::addColumn<bool>("isText");
    QTest::addColumn<Lines>("invalid");
    QTest::newRow("none") << false << Lines();
    QTest::newRow("3 and 7") << false << Lines{3, 7};
    QTest::newRow("text 3 and 7") << true << Lines{3, 7};
    QTest::newRow("first and last") << false << Lines{0, 9};
}

// Takes invalid marks through the InvalidCurveData table and back. The marks are stored apart from
// the values, one row per invalid line, so a vector without marks leaves the table empty.
void tst_PdmDbDataDAO::invalidMarks()
{
    QFETCH(bool, isText);
    QFETCH(Lines, invalid);
    const PdmId id(30);
    // The link row must exist before the marks are inserted, because the foreign key refuses marks
    // for an unlinked vector; writeFailures() covers that case.
    linkCurve(id, PdmId(20), isText ? 1 : 0);
    PdmSharedData data = isText ? text(id, Texts(10, QStringLiteral("x"))) : numeric(id, ramp(10, 0));
    for (int line : invalid)
        isText ? textVector(data)->setValid(line, false) : numericVector(data)->setValid(line, false);
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, {data}, error));
    QVERIFY2(PdmDbDataDAO::insertInvDataAux(m_connection, data, error), qPrintable(error));
    QStringList expected;
    // For data id 30 and marks 3 and 7 this builds "30 3" and "30 7", the form the query below
    // produces.
    for (int line : invalid)
        expected << QStringLiteral("30 %1").arg(line);
    QCOMPARE(strings(QStringLiteral("SELECT idData || ' ' || line FROM InvalidCurveData ORDER BY line")), expected);

    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, {data}, error));
    QList<PdmSharedData> loaded;
    QVERIFY(PdmDbDataDAO::loadList(m_connection, m_db.get(), {PdmDbDataColumn(id, isText ? 1 : 0)},
                                   groupId, loaded, error));
    const PdmSharedData back = loaded.at(0);
    // Every line is tested, not just the marked ones, so a mark too many fails as well as a
    // missing one.
    Lines marks;
    for (int i = 0; i < 10; ++i)
        if (!(isText ? textVector(back)->isValid(i) : numericVector(back)->isValid(i)))
            marks << i;
    QCOMPARE(marks, invalid);
    // Putting the marks back during a load must not leave the object flagged as changed.
    QCOMPARE(back->state(), 0u);
}

// Covers the combined insert, which writes both the marks and the object attributes of each vector
// in the list, followed by a load that must restore the attributes.
void tst_PdmDbDataDAO::marksAndAttributesInsert()
{
    const PdmId id(30);
    linkCurve(id, PdmId(20), 0);
    PdmSharedData data = numeric(id, ramp(5, 0));
    numericVector(data)->setValid(2, false);
    // One text and one number, so that more than one type of attribute value has to survive the
    // trip.
    data->addObjectAttribute(QStringLiteral("fonte"), QStringLiteral("LAS"));
    data->addObjectAttribute(QStringLiteral("passo"), 0.5);
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, {data}, error));
    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, {data}, error));
    QVERIFY2(PdmDbDataDAO::insertInvDataAndAttributes(m_connection, {data}, error), qPrintable(error));
    QCOMPARE(strings(QStringLiteral("SELECT line FROM InvalidCurveData")), QStringList{"2"});

    QList<PdmSharedData> loaded;
    QVERIFY2(PdmDbDataDAO::loadList(m_connection, m_db.get(), {PdmDbDataColumn(id, 0)}, groupId, loaded, error),
             qPrintable(error));
    QCOMPARE(loaded.at(0)->objectAttributes(), data->objectAttributes());
    QCOMPARE(loaded.at(0)->state(), 0u);
}

void tst_PdmDbDataDAO::marksAndAttributesUpdate_data()
{
    QTest::addColumn<bool>("changeMarks");
    QTest::addColumn<bool>("changeAttributes");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("marks only") << true << false << QStringList{"5"} << "old";
    QTest::newRow("attributes only") << false << true << QStringList{"3", "7"} << "new";
    QTest::newRow("both") << true << true << QStringList{"5"} << "new";
    // Memory differs, but no bit says so: nothing is written.
    QTest::newRow("neither") << false << false << QStringList{"3", "7"} << "old";
}

// The update must go by the state bits, not by comparing memory with the database. Marks 3 and 7
// and the value "old" are stored first, then both are changed in memory, and the bits left set
// decide which of the two changes reaches the tables.
void tst_PdmDbDataDAO::marksAndAttributesUpdate()
{
    QFETCH(bool, changeMarks);
    QFETCH(bool, changeAttributes);
    QFETCH(QStringList, marks);
    QFETCH(QString, attribute);
    const PdmId id(30);
    linkCurve(id, PdmId(20), 0);
    PdmSharedData data = numeric(id, ramp(10, 0));
    numericVector(data)->setValid(3, false);
    numericVector(data)->setValid(7, false);
    data->addObjectAttribute(QStringLiteral("a"), QStringLiteral("old"));
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, {data}, error));
    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, {data}, error));
    QVERIFY(PdmDbDataDAO::insertInvDataAndAttributes(m_connection, {data}, error));
    // A copy of the value table from before the update, to show at the end that writing marks and
    // attributes leaves the values alone.
    const QString table = dump(QStringLiteral("GroupData2"));
    // Clears the state after the first save, so that the bits seen later come from the changes
    // below.
    data->maskState(0);

    numericVector(data)->setValid(3, true);
    numericVector(data)->setValid(7, true);
    numericVector(data)->setValid(5, false);
    data->addObjectAttribute(QStringLiteral("a"), QStringLiteral("new"));
    // After this only the bits chosen by the row are set, although both marks and attributes were
    // changed. This has to come after the setters, as they may set bits themselves.
    data->maskState((changeMarks ? PdmData::VectorInvalidDataChangedBit : 0u)
                    | (changeAttributes ? quint32(PdmBaseObject::ObjectAttributesChangedBit) : 0u));
    QVERIFY2(PdmDbDataDAO::updateInvDataAndAttributes(m_connection, {data}, error), qPrintable(error));
    QCOMPARE(strings(QStringLiteral("SELECT line FROM InvalidCurveData WHERE idData = 30 ORDER BY line")), marks);
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM DataObjectAttribute WHERE idObject = 30")).toString(),
             attribute);
    QCOMPARE(dump(QStringLiteral("GroupData2")), table);
}

void tst_PdmDbDataDAO::loadConfiguresFromOwner_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<QString>("unit");
    QTest::newRow("numeric curve") << "numeric" << true << "m";
    QTest::newRow("numeric curve without NA") << "numeric no NA" << false << "ft";
    QTest::newRow("text curve") << "text" << true << "";
    QTest::newRow("multiple curve dimension 1") << "multiple" << true << "ft";
    QTest::newRow("numeric index") << "index" << false << "m";
    QTest::newRow("interval index bases") << "interval" << false << "ft";
}

// loadAux() gets only a data id. The link row leads it to the owner's id, the owner is looked up
// in the manager, and the NA value and unit of the loaded vector come from that object. Each
// branch therefore prepares both the registered object and the matching rows.
void tst_PdmDbDataDAO::loadConfiguresFromOwner()
{
    QFETCH(QString, owner);
    QFETCH(bool, hasNa);
    QFETCH(QString, unit);
    const PdmId dataId(30);
    const PdmId ownerId(20);
    const bool isText = owner == QLatin1String("text");
    // The first value equals the owner's NA value, which shows below that the load keeps the
    // number as stored and does not replace it.
    QList<PdmSharedData> rows{isText ? text(dataId, {"N/A", "x"}) : numeric(dataId, {-999.25, 4})};
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, rows, error));
    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, rows, error));

    // Keeps the owner alive for the rest of the test. The registry has weak pointers only, so
    // without this reference the load might not find it.
    PdmSharedBaseObject ownerObject;
    // The prefix takes in both "numeric" and "numeric no NA"; the two rows differ only in hasNa
    // and unit.
    if (owner.startsWith(QLatin1String("numeric"))) {
        auto *curve = new PdmNumericCurve(QStringLiteral("GR"), ownerId);
        curve->setNaValue(hasNa, -999.25);
        curve->setUnit(Unit(unit));
        ownerObject = m_dm->createShared(curve);
        linkCurve(dataId, ownerId, 0);
    } else if (isText) {
        auto *curve = new PdmTextCurve(QStringLiteral("LITO"), ownerId);
        curve->setNaValue(true, QStringLiteral("N/A"));
        ownerObject = m_dm->createShared(curve);
        linkCurve(dataId, ownerId, 1);
    } else if (owner == QLatin1String("multiple")) {
        auto *curve = new PdmMultipleNumericCurve(2, QStringLiteral("T2"), ownerId);
        // Dimension 0 points to data 29 and has unit m and no NA value; dimension 1 points to data
        // 30. Loading 30 must find its dimension by the handle's id: taking the first one would
        // give m instead of ft.
        curve->setData(0, PdmNumericDataHandle(PdmId(29), nullptr));
        curve->setData(1, PdmNumericDataHandle(dataId, nullptr));
        curve->setNaValue(0, false, 1.0);
        curve->setNaValue(1, true, -999.25);
        curve->setUnit(0, Unit(QStringLiteral("m")));
        curve->setUnit(1, Unit(unit));
        ownerObject = m_dm->createShared(curve);
        linkCurve(dataId, ownerId, 3);
    } else if (owner == QLatin1String("index")) {
        auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), ownerId);
        index->setUnit(Unit(unit));
        ownerObject = m_dm->createShared(index);
        // Unlike a curve, the index has to be inserted before linkIndex(), which does not create
        // it.
        exec(QStringLiteral("INSERT INTO IndexBase (id, name, type, numValues) VALUES (20, 'DEPT', 0, 2)"));
        linkIndex(dataId, ownerId);
    } else {
        auto *index = new PdmIntervalIndex(QStringLiteral("INT"), ownerId);
        index->setUnit(Unit(unit));
        ownerObject = m_dm->createShared(index);
        exec(QStringLiteral("INSERT INTO IndexBase (id, name, type, numValues) VALUES (20, 'INT', 2, 2)"));
        linkIndex(dataId, ownerId);
    }
    // Clears the owner's changes from the setup, and the manager's flag is read next. The load
    // must then leave that flag as it was, although it configures the new vector.
    ownerObject->maskState(0);
    const bool wasModified = m_dm->isModified();

    const PdmSharedData data = PdmDbDataDAO::loadAux(m_connection, m_db.get(), dataId, error);
    QVERIFY2(data, qPrintable(error));
    QCOMPARE(data->state(), 0u);
    QCOMPARE(m_dm->object(dataId), PdmSharedBaseObject(data));
    QCOMPARE(m_dm->isModified(), wasModified);
    QVERIFY(!m_dm->isLoading());
    if (isText) {
        // Expected as fixed values, because the text branch always switches the NA value on.
        QCOMPARE(textVector(data)->hasNa(), true);
        QCOMPARE(textVector(data)->naValue(), QStringLiteral("N/A"));
        QCOMPARE(textVector(data)->isNa(0), true);
    } else {
        PdmNumericVector *vector = numericVector(data);
        QCOMPARE(vector->hasNa(), hasNa);
        if (hasNa)
            QCOMPARE(vector->naValue(), -999.25);
        QCOMPARE(vector->unit().symbol(), unit);
        QCOMPARE(vector->data(), (Doubles{-999.25, 4}));
    }
}

// Where exact is false the DAO adds the database's own error text, whose wording is not fixed
// here, so only the start of the message is compared.
void tst_PdmDbDataDAO::loadFailures_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("exact");
    QTest::newRow("no link row") << "no link" << "Curva/indice associado ao dado não encontrado (Id = 30)." << true;
    QTest::newRow("curve not loaded") << "curve not loaded" << "Curva associada ao dado 30 não foi carregada.\n" << true;
    QTest::newRow("index not loaded") << "index not loaded" << "Índice associado ao dado 30 não foi carregado.\n" << true;
    QTest::newRow("no dimension holds the data")
        << "no dimension" << "Objeto de dados não encontrado na curva associada a este!\n" << true;
    QTest::newRow("no group table") << "no table" << "Erro carregando dados:\n" << false;
    QTest::newRow("no marks table") << "no marks" << "Erro carregando dados de informações inválidas:\n" << false;
    QTest::newRow("no link table") << "no link table" << "Erro buscando curva/indice associado ao dado:\n" << false;
    QTest::newRow("no attribute table") << "no attributes" << "Erro carregando atributos de objeto:\n" << false;
}

// Each situation removes one thing that loadAux() depends on, while the others stay in place, so
// that the error comes from the intended step. Besides the message, a failed load must leave no
// trace in the manager.
void tst_PdmDbDataDAO::loadFailures()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    QFETCH(bool, exact);
    const PdmId dataId(30);
    const PdmId curveId(20);
    QString error;
    const QList<PdmSharedData> rows{numeric(dataId, {1, 2})};
    if (situation != QLatin1String("no table")) {
        QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, rows, error));
        QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, rows, error));
    }
    // Index 1 has its row from seedGroup(), but no object for it is ever registered, so the link
    // is found and the owner is not.
    if (situation == QLatin1String("index not loaded"))
        linkIndex(dataId, indexId);
    else if (situation != QLatin1String("no link"))
        linkCurve(dataId, curveId, situation == QLatin1String("no dimension") ? 3 : 0);
    // Declared outside the branches to keep the curve alive until the load, since the manager
    // refers to it weakly.
    PdmSharedCurve curve;
    if (situation == QLatin1String("no dimension")) {
        auto *multiple = new PdmMultipleNumericCurve(1, QStringLiteral("T"), curveId);
        // The only dimension points to data 31, so the search for data 30 finds the curve but no
        // matching dimension.
        multiple->setData(0, PdmNumericDataHandle(PdmId(31), nullptr));
        curve = m_dm->createShared<PdmCurve>(multiple);
    } else if (situation != QLatin1String("curve not loaded")) {
        curve = m_dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("GR"), curveId));
    }
    // With the keys on, SQLite deletes a table's rows before dropping it and checks the references
    // to them, so dropping a table that others refer to could fail.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    if (situation == QLatin1String("no marks"))
        exec(QStringLiteral("DROP TABLE InvalidCurveData"));
    else if (situation == QLatin1String("no link table"))
        exec(QStringLiteral("DROP TABLE CurveIndexData"));
    else if (situation == QLatin1String("no attributes"))
        exec(QStringLiteral("DROP TABLE DataObjectAttribute"));

    // Counted after the owner is registered, so any difference later is an object left over from
    // the load.
    const int before = liveObjects();
    // A text from an earlier call must be replaced, not added to; both comparisons below would
    // fail if it were still in front.
    error = QStringLiteral("earlier");
    QVERIFY(!PdmDbDataDAO::loadAux(m_connection, m_db.get(), dataId, error));
    if (exact)
        QCOMPARE(error, message);
    else
        QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
    QCOMPARE(liveObjects(), before);
    QVERIFY(!m_dm->object(dataId));
    QVERIFY(!m_dm->isLoading());
}

void tst_PdmDbDataDAO::typedLoads_data()
{
    QTest::addColumn<bool>("storedText");
    QTest::addColumn<bool>("askText");
    QTest::newRow("numeric as numeric") << false << false;
    QTest::newRow("text as text") << true << true;
    QTest::newRow("text as numeric") << true << false;
    QTest::newRow("numeric as text") << false << true;
}

// A typed load must return nothing when the stored vector is of the other kind. The owner always
// matches what is stored, so only the requested kind decides between success and failure.
void tst_PdmDbDataDAO::typedLoads()
{
    QFETCH(bool, storedText);
    QFETCH(bool, askText);
    const PdmId dataId(30);
    const PdmId curveId(20);
    const QList<PdmSharedData> rows{storedText ? text(dataId, {"a"}) : numeric(dataId, {1})};
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, rows, error));
    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, rows, error));
    linkCurve(dataId, curveId, storedText ? 1 : 0);
    // Held only to keep the owner alive in the manager while the typed load looks it up.
    const PdmSharedCurve curve = storedText
        ? m_dm->createShared<PdmCurve>(new PdmTextCurve(QStringLiteral("L"), curveId))
        : m_dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("GR"), curveId));

    PdmSharedData data;
    if (askText)
        data = PdmDbTextDataDAO::load(m_connection, m_db.get(), true, dataId, error);
    else
        data = PdmDbNumericDataDAO::load(m_connection, m_db.get(), false, dataId, error);
    QCOMPARE(bool(data), storedText == askText);
    // The other kind is not left registered.
    QCOMPARE(bool(m_dm->object(dataId)), storedText == askText);
}

// Goes through the route of a handle: it knows just an id and a bridge, and data() fetches the
// vector through the bridge from the open database. The link row and the registered curve are
// needed as in a direct loadAux().
void tst_PdmDbDataDAO::bridgeLoad()
{
    const PdmId dataId(30);
    const PdmId curveId(20);
    const QList<PdmSharedData> rows{numeric(dataId, {1, 2, 3})};
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, rows, error));
    QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, rows, error));
    linkCurve(dataId, curveId, 0);
    const PdmSharedCurve curve =
        m_dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("GR"), curveId));

    PdmDbBridge<PdmNumericData, PdmDbNumericDataDAO> bridge(m_db.get());
    PdmNumericDataHandle handle(dataId, &bridge);
    const QSharedPointer<PdmNumericData> data = handle.data();
    QVERIFY2(data, qPrintable(bridge.lastError()));
    QCOMPARE(data->vector()->data(), (Doubles{1, 2, 3}));
    // A second handle finds the registered object.
    PdmNumericDataHandle other(dataId, &bridge);
    // Compares pointers, so the second handle must share the same object, not hold an equal copy.
    QCOMPARE(other.data(), data);
}

// Each operation names a branch in writeFailures(), and the prefix identifies the step that must
// fail. The rebuild rows thus also fix the order of the steps: a missing table is noticed at the
// rename when columns are carried, and at the drop when none are.
void tst_PdmDbDataDAO::writeFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("create existing") << "create" << "Erro criando tabela referente a grupo de curvas:\n";
    QTest::newRow("add existing column") << "add" << "Erro inserindo coluna na tabela referente a grupo de curvas:\n";
    QTest::newRow("insert without table") << "insert" << "Erro inserindo linha de dados:\n";
    QTest::newRow("insert into taken line") << "insert twice" << "Erro inserindo linha de dados:\n";
    QTest::newRow("insert short column") << "insert short" << "Erro inserindo linha de dados:\n";
    QTest::newRow("size without table") << "update adjust" << "Erro obtendo tamanho da tabela de dados:\n";
    QTest::newRow("update without table") << "update" << "Erro atualizando linha de dados:\n";
    QTest::newRow("rename without table") << "rebuild carry" << "Erro renomeando tabela de dados:\n";
    QTest::newRow("drop without table") << "rebuild" << "Erro removendo (1) tabela temporaria de dados:\n";
    QTest::newRow("carry a missing column") << "rebuild missing" << "Erro copiando dados da tabela temporaria:\n";
    QTest::newRow("recreate and carry one id") << "rebuild twice" << "Erro criando tabela referente a grupo de curvas:\n";
    QTest::newRow("mark without link row") << "marks" << "Erro inserindo pontos inválidos de curva:\n";
    QTest::newRow("marks without table") << "update marks" << "Erro removendo indicações de dados inválidos:\n";
    QTest::newRow("attributes without link row") << "attributes" << "Erro inserindo atributo de objeto:\n";
}

void tst_PdmDbDataDAO::writeFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, prefix);
    const PdmId other(99);
    PdmSharedData data = numeric(PdmId(10), {1, 2, 3});
    numericVector(data)->setValid(1, false);
    QList<PdmSharedData> list{data};
    QString error;
    // Only these operations need the table in place. The others either fail because it is missing
    // or do not touch it.
    const bool withTable = operation == QLatin1String("create") || operation == QLatin1String("add")
        || operation == QLatin1String("insert twice") || operation == QLatin1String("insert short")
        || operation == QLatin1String("rebuild missing") || operation == QLatin1String("rebuild twice");
    if (withTable)
        QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, list, error));

    error = QStringLiteral("earlier");
    // Starts as true, so an operation name that matches no branch ends in a failed test instead of
    // passing unnoticed.
    bool ok = true;
    if (operation == QLatin1String("create")) {
        ok = PdmDbDataDAO::createGroupDataTable(m_connection, groupId, list, error);
    } else if (operation == QLatin1String("add")) {
        ok = PdmDbDataDAO::addColsToGroupDataTable(m_connection, groupId, list, error);
    } else if (operation == QLatin1String("insert")) {
        ok = PdmDbDataDAO::insertGroupData(m_connection, groupId, list, error);
    } else if (operation == QLatin1String("insert twice")) {
        QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, list, error));
        ok = PdmDbDataDAO::insertGroupDataAux(m_connection, groupId, list, 2, error);
    } else if (operation == QLatin1String("insert short")) {
        exec(QStringLiteral("ALTER TABLE GroupData2 ADD COLUMN d11 numeric"));
        ok = PdmDbDataDAO::insertGroupData(m_connection, groupId, {data, numeric(PdmId(11), {1})}, error);
        QCOMPARE(lines(QStringLiteral("GroupData2")), Lines());
    } else if (operation == QLatin1String("update adjust")) {
        ok = PdmDbDataDAO::updateGroupData(m_connection, groupId, list, true, error);
    } else if (operation == QLatin1String("update")) {
        ok = PdmDbDataDAO::updateGroupData(m_connection, groupId, list, false, error);
    } else if (operation == QLatin1String("rebuild carry")) {
        ok = PdmDbDataDAO::updateGroupDataTable(m_connection, groupId, list,
                                                {PdmDbDataColumn(other, 0)}, error);
    } else if (operation == QLatin1String("rebuild")) {
        ok = PdmDbDataDAO::updateGroupDataTable(m_connection, groupId, list, {}, error);
    } else if (operation == QLatin1String("rebuild missing")) {
        // The table exists but has no d99, so the rebuild gets as far as the copy before it fails.
        ok = PdmDbDataDAO::updateGroupDataTable(m_connection, groupId, {}, {PdmDbDataColumn(other, 0)}, error);
    } else if (operation == QLatin1String("rebuild twice")) {
        // Id 10 is both recreated and carried over, which would put two columns named d10 in the
        // new table, so creating it fails.
        ok = PdmDbDataDAO::updateGroupDataTable(m_connection, groupId, list,
                                                {PdmDbDataColumn(PdmId(10), 0)}, error);
    } else if (operation == QLatin1String("marks")) {
        ok = PdmDbDataDAO::insertInvDataAux(m_connection, data, error);
    } else if (operation == QLatin1String("update marks")) {
        exec(QStringLiteral("DROP TABLE InvalidCurveData"));
        // Without this bit the update would skip the marks and never reach the dropped table.
        data->maskState(PdmData::VectorInvalidDataChangedBit);
        ok = PdmDbDataDAO::updateInvDataAndAttributes(m_connection, list, error);
    } else if (operation == QLatin1String("attributes")) {
        // Removes the mark set at the start. With no link row the mark would be refused as well,
        // and the error would then be about marks instead of attributes.
        numericVector(data)->setValid(1, true);
        data->addObjectAttribute(QStringLiteral("a"), 1);
        ok = PdmDbDataDAO::insertInvDataAndAttributes(m_connection, list, error);
    }
    QVERIFY(!ok);
    // The message replaces what was there and carries the reason after the prefix.
    QVERIFY2(error.startsWith(prefix) && error.size() > prefix.size(), qPrintable(error));
}

void tst_PdmDbDataDAO::columnLimit()
{
    // SQLite allows 2000 columns per table, the line included.
    PdmDbDataColumnList columns;
    // Ids 1000 to 2999 give 2000 data columns, which with the line column makes 2001, one over the
    // limit.
    for (quint32 id = 1000; id < 1000 + 2000; ++id)
        columns.append(PdmDbDataColumn(PdmId(id), 0));
    QString error;
    QVERIFY(!PdmDbDataDAO::createGroupDataTableAux(m_connection, groupId, columns, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro criando tabela referente a grupo de curvas:\n"))
                 && error.contains(QStringLiteral("too many columns")),
             qPrintable(error));

    // Now 1999 data columns and the line make exactly 2000, which must work. It also shows that
    // the failed attempt left no table of that name behind. Adding d5000 then goes over the limit
    // again.
    columns.removeLast();
    QVERIFY2(PdmDbDataDAO::createGroupDataTableAux(m_connection, groupId, columns, error), qPrintable(error));
    QVERIFY(!PdmDbDataDAO::addColsToGroupDataTable(m_connection, groupId, {numeric(PdmId(5000), {})}, error));
    QVERIFY2(error.startsWith(QStringLiteral("Erro inserindo coluna na tabela referente a grupo de curvas:\n"))
                 && error.contains(QStringLiteral("too many columns")),
             qPrintable(error));
}

// The number of passes follows from 2500 rows and one pass per 1000 rows, plus one at the start.
// Changing that interval in the DAO, or the row at which it counts, changes these figures.
void tst_PdmDbDataDAO::eventProcessing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("passes");
    // At the start, then after rows 1, 1001 and 2001.
    QTest::newRow("insert 2500") << "insert" << true << 4;
    // At the start, then after rows 1000 and 2000.
    QTest::newRow("load 2500") << "load" << true << 3;
    // At the start, then after lines 0, 1000 and 2000.
    QTest::newRow("update 2500") << "update" << true << 4;
    QTest::newRow("insert, switched off") << "insert" << false << 0;
    QTest::newRow("load, switched off") << "load" << false << 0;
}

void tst_PdmDbDataDAO::eventProcessing()
{
    QFETCH(QString, operation);
    QFETCH(bool, allowed);
    QFETCH(int, passes);
    const QList<PdmSharedData> list{numeric(PdmId(10), ramp(2500, 0))};
    // As in a save: one transaction, not one commit per row.
    QVERIFY(m_connection.transaction());
    QString error;
    QVERIFY(PdmDbDataDAO::createGroupDataTable(m_connection, groupId, list, error));
    // An insert needs the table empty; load and update need the rows already there.
    if (operation != QLatin1String("insert"))
        QVERIFY(PdmDbDataDAO::insertGroupData(m_connection, groupId, list, error));

    // The switch and the counter are set only after the preparation, so passes made while filling
    // the table are not counted.
    PdmDbSetProcessEventsAllowed(allowed);
    // With the switch off, the first event stays in the queue and the count stays 0, because
    // nothing else here runs the event loop.
    EventCounter counter;
    counter.start();
    bool ok = false;
    if (operation == QLatin1String("insert")) {
        ok = PdmDbDataDAO::insertGroupData(m_connection, groupId, list, error);
    } else if (operation == QLatin1String("update")) {
        ok = PdmDbDataDAO::updateGroupData(m_connection, groupId, list, false, error);
    } else {
        QList<PdmSharedData> loaded;
        ok = PdmDbDataDAO::loadList(m_connection, m_db.get(), {PdmDbDataColumn(PdmId(10), 0)},
                                    groupId, loaded, error);
    }
    counter.stop();
    // The rollback comes before the result is checked, so the transaction is closed even when the
    // operation has failed.
    QVERIFY(m_connection.rollback());
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(counter.count, passes);
}

// Creates an application object without a GUI, which posting and delivering events requires. The
// moc file is included because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_PdmDbDataDAO)
#include "tst_pdmdbDataDAO.moc"
