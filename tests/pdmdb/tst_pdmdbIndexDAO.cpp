/*
 * Checks the insert, update, load and remove operations of PdmDbIndexDAO against a new SQLite file
 * for each test. init creates the schema and the rows an index refers to, makeIndex builds the
 * index with id 20 in group 10, store inserts it, and rows turns query results into text that is
 * compared with literal rows. Some tests alter rows behind the model's back to see which of them
 * an update rewrites. The failure tests damage the file first, then check the message and, for
 * load, that the manager keeps nothing.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbDataDAO.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbSQLite.h"
#include "unit.h"
#include "unitManager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

// Lets the checks build expected vectors in place. Such a literal needs parentheses inside
// QCOMPARE, as the macro would split its arguments at the commas.
typedef QVector<double> Doubles;

namespace {

// Compares unequal to everything, itself included, so the test that uses it checks with
// std::isnan.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The id is chosen by the caller, and the object is made with plain new instead of the manager's
// createShared. A later load through the manager therefore builds objects of its own.
PdmSharedNumericData numericData(PdmId id, const Doubles &values)
{
    return PdmSharedNumericData(new PdmNumericData(values, false, PdmDefaultNaValue, id));
}

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so no row
// sees what another has written.
class tst_PdmDbIndexDAO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertRows_data();
    void insertRows();
    void roundTrip_data();
    void roundTrip();
    void nanLimitsReadBackAsNaN();
    void updateRewritesKindRowAndFollowsGroup();
    void updateRelinksNewData_data();
    void updateRelinksNewData();
    void updateAttributesOnlyWhenChanged();
    void removeCascades();
    void removeRefusedWhileGroupNamesIt();
    void loadFailures_data();
    void loadFailures();
    void writeFailures_data();
    void writeFailures();

private:
    void exec(const QString &sql);
    QStringList rows(const QString &sql);
    int liveObjects() const;
    // Index 20 of the given kind in group 10: data 21 (numeric), 21 and 22 (interval).
    PdmSharedIndex makeIndex(int kind, bool withReferences);
    PdmSharedCurveGroup group(PdmId id);
    void store(const PdmSharedIndex &index);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmDbSQLite> m_db;
    // A copy of the connection that m_db opened. It has to be let go before m_db is destroyed,
    // which cleanup sees to.
    QSqlDatabase m_connection;
    // Keeps the groups made by group() alive until cleanup, since makeIndex returns only the
    // index.
    QList<PdmSharedCurveGroup> m_groups;
    // Has the id of the Semantic row that init inserts, 5, and is registered with the manager, so
    // a loaded index should come back with this very object.
    PdmSharedSemantic m_semantic;
};

// Done once for all tests: makeIndex sets units by symbol, and the loaded ones are compared by
// symbol.
void tst_PdmDbIndexDAO::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

// The directory comes first, then the manager, then the database that needs both. The connection
// is taken after createDatabase, when the tables exist for the inserts below.
void tst_PdmDbIndexDAO::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dm.reset(new PdmDataManager);
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dm.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
    // Groups 10 and 11 hang on index 1; the index under test is 20.
    exec(QStringLiteral("INSERT INTO IndexBase (id, name, type, numValues) VALUES (1, 'seq', 1, 0)"));
    // Both groups name index 1, whose row therefore goes in first. That reference is also what
    // removeRefusedWhileGroupNamesIt relies on.
    exec(QStringLiteral("INSERT INTO CurveGroup (id, name, idIndex) VALUES (10, 'g10', 1), (11, 'g11', 1)"));
    // Rows 5 and 6 are the targets of idSemantic and idOrigin for an index made with references;
    // with foreign keys in force the insert needs them.
    exec(QStringLiteral("INSERT INTO Semantic (id, tag, name, dataType, systemUseOnly, createdByUser, "
                        "associationType, referenceCount) VALUES (5, 'depth', 'Profundidade', 0, 0, 0, 0, 1)"));
    exec(QStringLiteral("INSERT INTO Origin (id, srcType, creationUser, creationDate, modified) "
                        "VALUES (6, 1, 'geo', '2020-01-02T03:04:05.000', 0)"));
    m_semantic = m_dm->createShared(new PdmSemantic(QStringLiteral("Profundidade"), 0,
                                                    QStringLiteral("depth"), false, false, 0, PdmId(5)));
}

// Runs after failed tests too. Objects go first, then the connection copy, then the database and
// its manager, and the directory last, because an open file can keep it from being removed on some
// platforms.
void tst_PdmDbIndexDAO::cleanup()
{
    m_groups.clear();
    m_semantic.reset();
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dm.reset();
    m_dir.reset();
}

// The check returns from exec only: a failed statement marks the test as failed, but the calling
// test carries on.
void tst_PdmDbIndexDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
}

// Gives one string per row with the cells joined by "|", as in "21|NULL|20|10". A stored NULL is
// spelled out and so differs from empty text. A failing query gives its error in angle brackets,
// which makes the comparison fail and shows the cause; no rows give an empty list.
QStringList tst_PdmDbIndexDAO::rows(const QString &sql)
{
    QStringList result;
    QSqlQuery query(m_connection);
    if (!query.exec(sql))
        return QStringList{QStringLiteral("<%1>").arg(query.lastError().text())};
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        result << cells.join(QLatin1Char('|'));
    }
    return result;
}

// The registry holds weak pointers, and entries of destroyed objects can remain as null, so they
// are not counted. The tests use the difference between two calls, not the number itself.
int tst_PdmDbIndexDAO::liveObjects() const
{
    int count = 0;
    for (const QWeakPointer<PdmBaseObject> &entry : m_dm->registry())
        if (!entry.isNull())
            ++count;
    return count;
}

// Builds the group in memory only. Ids 10 and 11 match rows that init has stored, which the link
// rows of the index refer to.
PdmSharedCurveGroup tst_PdmDbIndexDAO::group(PdmId id)
{
    PdmSharedCurveGroup g(new PdmCurveGroup(QStringLiteral("g%1").arg(id.value()), id));
    m_groups << g;
    return g;
}

// Any kind other than numeric and interval gives a sequential index. Nothing is written here:
// store or a direct insert does that. The numbers return in the expected rows, for example 100 to
// 101 over 3 values with spacing 0.5.
PdmSharedIndex tst_PdmDbIndexDAO::makeIndex(int kind, bool withReferences)
{
    PdmSharedIndex index;
    if (kind == PdmIndex::NumericKind) {
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(20));
        numeric->setData(PdmNumericDataHandle(numericData(PdmId(21), {100.0, 100.5, 101.0})));
        numeric->setSpacing(0.5);
        numeric->setUnit(Unit(QStringLiteral("m")));
        // The shared pointer takes ownership only after the setters of the concrete type have been
        // called through the raw one.
        index.reset(numeric);
    } else if (kind == PdmIndex::IntervalKind) {
        auto *interval = new PdmIntervalIndex(QStringLiteral("INTERVALO"), PdmId(20));
        interval->setData(PdmNumericDataHandle(numericData(PdmId(21), {10.0, 20.0})),
                          PdmNumericDataHandle(numericData(PdmId(22), {20.0, 35.0})));
        interval->setUnit(Unit(QStringLiteral("ft")));
        index.reset(interval);
    } else {
        auto *sequential = new PdmSequentialIndex(QStringLiteral("LINHA"), PdmId(20));
        // Four points give the stored limits 0 and 3.
        sequential->setNumPoints(4);
        index.reset(sequential);
    }
    index->setDescription(QStringLiteral("descrição"));
    if (withReferences) {
        index->setSemantic(m_semantic);
        // A handle with an id and no object, so the stored idOrigin can come only from the
        // handle's id.
        index->setOrigin(PdmOriginHandle(PdmId(6), nullptr));
        index->addObjectAttribute(QStringLiteral("datumVertical"), QVariant(8));
    }
    const PdmSharedCurveGroup g = group(PdmId(10));
    // The group is where the link rows get their idCurveGroup of 10 from.
    g->setIndex(index, g);
    return index;
}

// Serves the tests that need a stored index to begin with; like exec, it cannot end the calling
// test.
void tst_PdmDbIndexDAO::store(const PdmSharedIndex &index)
{
    QString error;
    QVERIFY2(PdmDbIndexDAO::insert(m_connection, index, error), qPrintable(error));
}

void tst_PdmDbIndexDAO::insertRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withReferences");
    // The cells are name, description, type, first and last value, number of values, origin and
    // semantic. For the numeric index the values 100, 100.5 and 101 give "0|100|101|3" in the
    // middle. An interval index runs from its first top, 10, to its last base, 35, and counts 2
    // intervals.
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<QStringList>("own");
    // Data, curve, index and group of each link row. The curve is NULL because the data belongs to
    // an index.
    QTest::addColumn<QStringList>("links");
    QTest::newRow("numeric with origin, semantic")
        << int(PdmIndex::NumericKind) << true
        << QStringList{"DEPT|descrição|0|100|101|3|6|5"}
        << QStringList{"N|20|21|0.5|m"} << QStringList{"21|NULL|20|10"};
    QTest::newRow("numeric without references")
        << int(PdmIndex::NumericKind) << false
        << QStringList{"DEPT|descrição|0|100|101|3|NULL|NULL"}
        << QStringList{"N|20|21|0.5|m"} << QStringList{"21|NULL|20|10"};
    // Begin first, both rows with the index and the group, no curve.
    QTest::newRow("interval") << int(PdmIndex::IntervalKind) << false
                              << QStringList{"INTERVALO|descrição|2|10|35|2|NULL|NULL"}
                              << QStringList{"I|20|21|22|ft"}
                              << QStringList{"21|NULL|20|10", "22|NULL|20|10"};
    // Has no data and therefore neither a row of its own kind nor a link. Origin, semantic and
    // limits are in the base row all the same.
    QTest::newRow("sequential: only its base row")
        << int(PdmIndex::SequentialKind) << true
        << QStringList{"LINHA|descrição|1|0|3|4|6|5"} << QStringList() << QStringList();
}

void tst_PdmDbIndexDAO::insertRows()
{
    QFETCH(int, kind);
    QFETCH(bool, withReferences);
    QFETCH(QStringList, base);
    QFETCH(QStringList, own);
    QFETCH(QStringList, links);
    store(makeIndex(kind, withReferences));
    QCOMPARE(rows(QStringLiteral("SELECT name, description, type, firstValue, lastValue, numValues, "
                                 "idOrigin, idSemantic FROM IndexBase WHERE id = 20")),
             base);
    // Reading both tables at once also catches a row written to the wrong one: it would carry the
    // other letter.
    QCOMPARE(rows(QStringLiteral("SELECT 'N', * FROM NumericIndex UNION ALL "
                                 "SELECT 'I', * FROM IntervalIndex")),
             own);
    // Ordered by rowid, which shows the order of insertion: the begin data must precede the end
    // data.
    QCOMPARE(rows(QStringLiteral("SELECT idData, idCurve, idIndex, idCurveGroup FROM CurveIndexData "
                                 "ORDER BY rowid")),
             links);
    QCOMPARE(rows(QStringLiteral("SELECT name, value FROM IndexObjectAttribute WHERE idObject = 20")),
             withReferences ? QStringList{"datumVertical|8"} : QStringList());
}

void tst_PdmDbIndexDAO::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<bool>("lazyData");
    // The values of the type column: 0 numeric, 1 sequential, 2 interval.
    for (int kind : {0, 1, 2}) {
        // The two lowest bits of mode are the two flags: mode 2 means lazy off and lazyData on.
        // With three kinds this makes 12 rows.
        for (int mode = 0; mode < 4; ++mode) {
            const bool lazy = mode & 1;
            const bool lazyData = mode & 2;
            QTest::addRow("kind %d lazy %d lazyData %d", kind, int(lazy), int(lazyData))
                << kind << lazy << lazyData;
        }
    }
}

void tst_PdmDbIndexDAO::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(bool, lazy);
    QFETCH(bool, lazyData);
    // The values go through the data DAO, as the curve-group save writes them.
    const PdmSharedIndex stored = makeIndex(kind, true);
    store(stored);
    // A cast to the wrong kind gives null, so the list ends with one data object, two, or none for
    // a sequential index.
    QList<PdmSharedData> data;
    if (const PdmSharedNumericIndex n = pdmCast<PdmNumericIndex>(stored))
        data << n->dataHandle().loadedObject();
    if (const PdmSharedIntervalIndex i = pdmCast<PdmIntervalIndex>(stored))
        data << i->topsHandle().loadedObject() << i->basesHandle().loadedObject();
    QString error;
    // The group's table is made from the data list and must exist before the values go in. A
    // sequential index needs neither step.
    if (!data.isEmpty()) {
        QVERIFY2(PdmDbDataDAO::createGroupDataTable(m_connection, PdmId(10), data, error), qPrintable(error));
        QVERIFY2(PdmDbDataDAO::insertGroupData(m_connection, PdmId(10), data, error), qPrintable(error));
    }
    const int before = liveObjects();

    // The stored index still exists with the same id, but it was not made through the manager; the
    // objects checked below are those that load creates.
    const PdmSharedIndex index = PdmDbIndexDAO::load(m_connection, m_db.get(), lazy, lazyData, PdmId(20), error);
    QVERIFY2(index, qPrintable(error));
    QCOMPARE(index->kind(), qint32(kind));
    QCOMPARE(index->name(), stored->name());
    QCOMPARE(index->description(), QStringLiteral("descrição"));
    // Compares pointers: load has to use the registered semantic and not make a second one for id
    // 5.
    QCOMPARE(index->semantic(), m_semantic);
    QCOMPARE(index->origin().id(), PdmId(6));
    // The two flags act apart: lazy decides on the origin, lazyData on the values.
    QCOMPARE(index->origin().isLoaded(), !lazy);
    QCOMPARE(index->objectAttribute(QStringLiteral("datumVertical")).toInt(), 8);
    // Filling in the fields while loading must not count as a change, or the next save would write
    // the index again.
    QCOMPARE(index->state(), quint32(0));
    // The limits must be right even when the data is unread, as they are stored in the base row.
    QCOMPARE(index->firstValue(), stored->firstValue());
    QCOMPARE(index->lastValue(), stored->lastValue());
    QCOMPARE(index->numValues(), stored->numValues());
    QCOMPARE(m_dm->typedObject<PdmIndex>(PdmId(20)), index);
    // The index, plus the origin when eager, plus the data objects when eager.
    const int dataCount = int(data.size());
    // An eager interval index adds 4 objects: itself, the origin and two data objects. A fully
    // lazy load adds 1, whatever the kind.
    QCOMPARE(liveObjects(), before + 1 + (lazy ? 0 : 1) + (lazyData ? 0 : dataCount));

    if (const PdmSharedNumericIndex n = pdmCast<PdmNumericIndex>(index)) {
        QCOMPARE(n->spacing(), 0.5);
        QCOMPARE(n->unit().symbol(), QStringLiteral("m"));
        QCOMPARE(n->dataHandle().id(), PdmId(21));
        QCOMPARE(n->dataHandle().isLoaded(), !lazyData);
        // With lazyData this reads the values on demand; otherwise they are there already. Either
        // way the outcome has to be the same.
        QVERIFY2(n->loadData(&error), qPrintable(error));
        QCOMPARE(n->dataVector()->data(), (Doubles{100.0, 100.5, 101.0}));
    } else if (const PdmSharedIntervalIndex i = pdmCast<PdmIntervalIndex>(index)) {
        QCOMPARE(i->unit().symbol(), QStringLiteral("ft"));
        QCOMPARE(i->topsHandle().id(), PdmId(21));
        QCOMPARE(i->basesHandle().id(), PdmId(22));
        QCOMPARE(i->basesHandle().isLoaded(), !lazyData);
        QVERIFY2(i->loadData(&error), qPrintable(error));
        QCOMPARE(i->topVector()->data(), (Doubles{10.0, 20.0}));
        QCOMPARE(i->baseVector()->data(), (Doubles{20.0, 35.0}));
    } else {
        QVERIFY(pdmCast<PdmSequentialIndex>(index));
    }
    // Asked again because reading the values on demand must not mark the index as changed either.
    QCOMPARE(index->state(), quint32(0));
}

void tst_PdmDbIndexDAO::nanLimitsReadBackAsNaN()
{
    // Not loaded: the limits are the cached ones, and SQLite keeps a NaN as NULL.
    auto *raw = new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(20));
    // Only the id is known and no object is there, so the limits cannot be worked out from values
    // and have to come from setLimits.
    raw->setData(PdmNumericDataHandle(PdmId(21), nullptr));
    raw->setLimits(notANumber, notANumber, 0);
    const PdmSharedIndex stored(raw);
    const PdmSharedCurveGroup g = group(PdmId(10));
    g->setIndex(stored, g);
    store(stored);
    QCOMPARE(rows(QStringLiteral("SELECT firstValue, lastValue, numValues FROM IndexBase WHERE id = 20")),
             QStringList{"NULL|NULL|0"});
    QString error;
    // Loaded lazily, since no values are stored for data 21 in this test.
    const PdmSharedIndex index = PdmDbIndexDAO::load(m_connection, m_db.get(), true, true, PdmId(20), error);
    QVERIFY2(index, qPrintable(error));
    QVERIFY(std::isnan(index->firstValue()));
    QVERIFY(std::isnan(index->lastValue()));
    QCOMPARE(index->state(), quint32(0));
}

void tst_PdmDbIndexDAO::updateRewritesKindRowAndFollowsGroup()
{
    const PdmSharedIndex index = makeIndex(PdmIndex::NumericKind, false);
    store(index);
    // Clears all state bits, as if the index had just been saved, so that only the changes made
    // below are marked.
    index->maskState(0);
    // Marks that only a rewrite of the kind's row or a relink would undo.
    exec(QStringLiteral("UPDATE NumericIndex SET spacing = 9, unit = 'x'"));
    exec(QStringLiteral("UPDATE CurveIndexData SET idCurveGroup = 11"));
    // Only the name is changed, yet update also rewrites the row in NumericIndex: spacing 9 and
    // unit x return to 0.5 and m. The link row keeps the altered group 11, which shows that links
    // are left alone while the group is unchanged.
    index->setName(QStringLiteral("PROF"));
    QString error;
    QVERIFY2(PdmDbIndexDAO::update(m_connection, index, error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT name FROM IndexBase WHERE id = 20")), QStringList{"PROF"});
    QCOMPARE(rows(QStringLiteral("SELECT * FROM NumericIndex")), QStringList{"20|21|0.5|m"});
    QCOMPARE(rows(QStringLiteral("SELECT idData, idCurveGroup FROM CurveIndexData")), QStringList{"21|11"});

    // The link is put back to 10 first. The final 11 is then the work of update, prompted by
    // GroupBit, and not a leftover of the alteration above.
    exec(QStringLiteral("UPDATE CurveIndexData SET idCurveGroup = 10"));
    const PdmSharedCurveGroup other = group(PdmId(11));
    QVERIFY(other->setIndex(index, other));
    QVERIFY(index->state() & PdmIndex::GroupBit);
    QVERIFY2(PdmDbIndexDAO::update(m_connection, index, error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT idData, idCurveGroup FROM CurveIndexData")), QStringList{"21|11"});
}

void tst_PdmDbIndexDAO::updateRelinksNewData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("links");
    // New data 31 replaces 21 both in the index's own row and in its link, while spacing and unit
    // stay.
    QTest::newRow("numeric") << int(PdmIndex::NumericKind) << QStringList{"20|31|0.5|m"}
                             << QStringList{"31|20|10"};
    // Only the end data is new: the begin link stays.
    QTest::newRow("interval") << int(PdmIndex::IntervalKind) << QStringList{"20|21|32|ft"}
                              << QStringList{"21|20|10", "32|20|10"};
}

void tst_PdmDbIndexDAO::updateRelinksNewData()
{
    QFETCH(int, kind);
    QFETCH(QStringList, own);
    QFETCH(QStringList, links);
    const PdmSharedIndex index = makeIndex(kind, false);
    store(index);
    index->maskState(0);
    // Gives each data object of the index one marked line, so it can be seen whose marks go when a
    // link is replaced.
    exec(kind == PdmIndex::NumericKind
             ? QStringLiteral("INSERT INTO InvalidCurveData (idData, line) VALUES (21, 0)")
             : QStringLiteral("INSERT INTO InvalidCurveData (idData, line) VALUES (21, 0), (22, 1)"));
    // The new data has another id, and this is what asks for a new link; no changed value of the
    // old data is involved.
    if (const PdmSharedNumericIndex n = pdmCast<PdmNumericIndex>(index))
        n->setData(PdmNumericDataHandle(numericData(PdmId(31), {1.0})));
    // The begin handle is passed back as it was, so only the end data changes, from 22 to 32.
    if (const PdmSharedIntervalIndex i = pdmCast<PdmIntervalIndex>(index))
        i->setData(i->topsHandle(), PdmNumericDataHandle(numericData(PdmId(32), {2.0, 3.0})));
    QString error;
    QVERIFY2(PdmDbIndexDAO::update(m_connection, index, error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT * FROM NumericIndex UNION ALL SELECT * FROM IntervalIndex")), own);
    QCOMPARE(rows(QStringLiteral("SELECT idData, idIndex, idCurveGroup FROM CurveIndexData ORDER BY idData")),
             links);
    // The marks of the data let go went with its link row.
    QCOMPARE(rows(QStringLiteral("SELECT idData FROM InvalidCurveData")),
             kind == PdmIndex::NumericKind ? QStringList() : QStringList{"21"});
    // Exchanging link rows must leave no row that refers to data or an index no longer there.
    QCOMPARE(rows(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
}

void tst_PdmDbIndexDAO::updateAttributesOnlyWhenChanged()
{
    const PdmSharedIndex index = makeIndex(PdmIndex::SequentialKind, true);
    store(index);
    index->maskState(0);
    // Removed behind the model's back: if the first update wrote the attributes without need, they
    // would reappear and the count would not be 0.
    exec(QStringLiteral("DELETE FROM IndexObjectAttribute"));
    QString error;
    QVERIFY2(PdmDbIndexDAO::update(m_connection, index, error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM IndexObjectAttribute")), QStringList{"0"});
    // One added attribute makes update write the whole set: datumVertical returns to the table
    // although only userOffset is new.
    index->addObjectAttribute(QStringLiteral("userOffset"), QVariant(2.5));
    QVERIFY2(PdmDbIndexDAO::update(m_connection, index, error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT name, value FROM IndexObjectAttribute ORDER BY name")),
             (QStringList{"datumVertical|8", "userOffset|2.5"}));
}

void tst_PdmDbIndexDAO::removeCascades()
{
    // No group row names index 20, as groups 10 and 11 stay with index 1 in the file, so the
    // foreign key does not stand in the way of the removal.
    store(makeIndex(PdmIndex::IntervalKind, true));
    exec(QStringLiteral("INSERT INTO InvalidCurveData (idData, line) VALUES (21, 0)"));
    QString error;
    QVERIFY2(PdmDbIndexDAO::remove(m_connection, PdmId(20), error), qPrintable(error));
    // Joins five counts into one string, one digit per table. IndexBase is counted for id 20
    // alone, because index 1 has to remain.
    QCOMPARE(rows(QStringLiteral("SELECT (SELECT count(*) FROM IndexBase WHERE id = 20) || (SELECT count(*) "
                                 "FROM IntervalIndex) || (SELECT count(*) FROM CurveIndexData) || "
                                 "(SELECT count(*) FROM InvalidCurveData) || (SELECT count(*) FROM "
                                 "IndexObjectAttribute)")),
             QStringList{"00000"});
}

void tst_PdmDbIndexDAO::removeRefusedWhileGroupNamesIt()
{
    QString error;
    QVERIFY(!PdmDbIndexDAO::remove(m_connection, PdmId(1), error));
    // The heading is 23 characters long, line break included, so a longer text means that the
    // database's own reason follows it.
    QVERIFY2(error.startsWith(QStringLiteral("Erro removendo índice:\n")) && error.size() > 23, qPrintable(error));
    // A refused removal must leave the index row where it was.
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM IndexBase WHERE id = 1")), QStringList{"1"});
}

void tst_PdmDbIndexDAO::loadFailures_data()
{
    // Statements that bring the file into the bad state, run in order before index 42 is loaded.
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<bool>("lazyData");
    QTest::addColumn<QString>("message");
    // True when the message is fixed. False when it is a heading followed by the database's own
    // text, of which only the beginning can be compared.
    QTest::addColumn<bool>("exact");
    // Takes the type and the origin, in this order. Id 42 is used by nothing else here, so these
    // rows do not meet those of init.
    const QString base = QStringLiteral("INSERT INTO IndexBase (id, name, type, numValues, idOrigin) "
                                        "VALUES (42, 'x', %1, 0, %2)");
    const QString link = QStringLiteral("INSERT INTO CurveIndexData (idData, idIndex, idCurveGroup) "
                                        "VALUES (%1, 42, 10)");
    QTest::newRow("no row") << QStringList() << true << true
                            << QStringLiteral("Índice não encontrado (Id = 42).") << true;
    QTest::newRow("numeric row missing") << QStringList{base.arg(0).arg("NULL")} << true << true
                                         << QStringLiteral("Índice numérico não encontrado (Id = 42).") << true;
    // The row is there, but its data id is 0, which load reports as an index without data. The
    // interval rows do the same for the begin and for the end id.
    QTest::newRow("numeric without data")
        << QStringList{base.arg(0).arg("NULL"), "INSERT INTO NumericIndex VALUES (42, 0, 1, 'm')"} << true
        << true << QStringLiteral("Índice numérico não possui objeto com dados.") << true;
    QTest::newRow("interval row missing") << QStringList{base.arg(2).arg("NULL")} << true << true
                                          << QStringLiteral("Índice intervalado não encontrado (Id = 42).")
                                          << true;
    QTest::newRow("interval without begin")
        << QStringList{base.arg(2).arg("NULL"), "INSERT INTO IntervalIndex VALUES (42, 0, 44, 'm')"} << true
        << true << QStringLiteral("Índice intervalado não possui objeto com dados.") << true;
    QTest::newRow("interval without end")
        << QStringList{base.arg(2).arg("NULL"), "INSERT INTO IntervalIndex VALUES (42, 43, 0, 'm')"} << true
        << true << QStringLiteral("Índice intervalado não possui objeto com dados.") << true;
    // The base row is found and read; the load then stops at a type that is none of 0, 1 and 2.
    QTest::newRow("unknown kind") << QStringList{base.arg(7).arg("NULL")} << true << true
                                  << QStringLiteral("Tipo de índice desconhecido (7) no índice (Id = 42).")
                                  << true;
    QTest::newRow("base statement") << QStringList{"DROP TABLE IndexObjectAttribute", "DROP TABLE IndexBase"}
                                    << true << true
                                    << QStringLiteral("Erro carregando dados gerais do índice:\n") << false;
    // The base row is inserted first, because the load must get past it to reach the statement on
    // the missing table.
    QTest::newRow("numeric statement") << QStringList{base.arg(0).arg("NULL"), "DROP TABLE NumericIndex"}
                                       << true << true
                                       << QStringLiteral("Erro carregando dados de índice numérico:\n") << false;
    QTest::newRow("interval statement") << QStringList{base.arg(2).arg("NULL"), "DROP TABLE IntervalIndex"}
                                        << true << true
                                        << QStringLiteral("Erro carregando dados de índice intervalado:\n")
                                        << false;
    // Eager: the origin and the begin data are loaded, then the end data has no link row.
    QTest::newRow("eager end data missing")
        << QStringList{base.arg(2).arg(6), link.arg(43), "INSERT INTO IntervalIndex VALUES (42, 43, 44, 'm')",
                       "CREATE TABLE GroupData10 (line integer PRIMARY KEY NOT NULL, d43 numeric)",
                       "INSERT INTO GroupData10 VALUES (0, 1.5)"}
        << false << false << QStringLiteral("Curva/indice associado ao dado não encontrado (Id = 44).")
        << true;
    // Needs an eager load: a lazy one keeps the origin as an unread handle. The sequential kind
    // keeps data out of the case.
    QTest::newRow("eager origin missing") << QStringList{base.arg(1).arg(77)} << false << false
                                          << QStringLiteral("Origem não encontrada (Id = 77).") << true;
}

void tst_PdmDbIndexDAO::loadFailures()
{
    QFETCH(QStringList, damage);
    QFETCH(bool, lazy);
    QFETCH(bool, lazyData);
    QFETCH(QString, message);
    QFETCH(bool, exact);
    // A damaged file: the keys would refuse these rows.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (const QString &sql : damage)
        exec(sql);
    // Switching the keys on again does not check rows already stored, so the damage remains while
    // load runs under the usual setting.
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    const int before = liveObjects();
    // Text left from before must be replaced, not added to; the exact comparisons would show a
    // remainder.
    QString error = QStringLiteral("earlier");
    QVERIFY(!PdmDbIndexDAO::load(m_connection, m_db.get(), lazy, lazyData, PdmId(42), error));
    if (exact)
        QCOMPARE(error, message);
    else
        QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
    // Objects created before the failure must be gone again. With missing end data, these are the
    // origin and the begin data that were already loaded.
    QCOMPARE(liveObjects(), before);
    QVERIFY(!m_dm->object(PdmId(42)));
    // A manager left in its loading state after a failure would affect whatever is done with it
    // next.
    QVERIFY(!m_dm->isLoading());
    QVERIFY(!m_dm->isModified());
}

void tst_PdmDbIndexDAO::writeFailures_data()
{
    // True tests insert on an empty place; false stores the index first and then tests update.
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    // Id 20 is already taken, so the very first statement of the insert fails.
    QTest::newRow("base row exists") << true << int(PdmIndex::SequentialKind)
                                     << "INSERT INTO IndexBase (id, name, type, numValues) VALUES (20, 'y', 1, 0)"
                                     << "Erro inserindo índice (dados gerais):\n";
    // Data 21 is already linked to index 1, so the second link row is refused and the message is
    // that of the link step.
    QTest::newRow("data linked elsewhere")
        << true << int(PdmIndex::NumericKind)
        << "INSERT INTO CurveIndexData (idData, idIndex, idCurveGroup) VALUES (21, 1, 10)"
        << "Erro inserindo associação índice x data:\n";
    QTest::newRow("numeric row") << true << int(PdmIndex::NumericKind) << "DROP TABLE NumericIndex"
                                 << "Erro inserindo índice numérico:\n";
    QTest::newRow("interval row") << true << int(PdmIndex::IntervalKind) << "DROP TABLE IntervalIndex"
                                  << "Erro inserindo índice intervalado:\n";
    QTest::newRow("update base") << false << int(PdmIndex::SequentialKind) << "DROP TABLE IndexBase"
                                 << "Erro atualizando índice (dados gerais):\n";
    QTest::newRow("update numeric") << false << int(PdmIndex::NumericKind) << "DROP TABLE NumericIndex"
                                    << "Erro atualizando índice numérico:\n";
    QTest::newRow("update interval") << false << int(PdmIndex::IntervalKind) << "DROP TABLE IntervalIndex"
                                     << "Erro atualizando índice intervalado:\n";
}

void tst_PdmDbIndexDAO::writeFailures()
{
    QFETCH(bool, insert);
    QFETCH(int, kind);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    // Made without origin and semantic, as these cases concern only the index's own tables.
    const PdmSharedIndex index = makeIndex(kind, false);
    // Has to happen before the damage: the index can be stored only while its tables are still
    // there.
    if (!insert)
        store(index);
    // With the keys on, SQLite deletes a table's rows before dropping it and refuses the drop if
    // other rows still refer to them.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    exec(damage);
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    QString error;
    const bool ok = insert ? PdmDbIndexDAO::insert(m_connection, index, error)
                           : PdmDbIndexDAO::update(m_connection, index, error);
    QVERIFY(!ok);
    // The heading alone is not enough: the longer text shows that the database's reason was passed
    // on.
    QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
}

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(tst_PdmDbIndexDAO)
#include "tst_pdmdbIndexDAO.moc"
