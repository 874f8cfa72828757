/*
 * Tests the three index kinds of a curve group: numeric with one value vector, interval with a top
 * and a base vector, and sequential, which counts its own rows. Vector values live in carriers
 * reached through handles; a handle either holds its carrier already or fetches it by id through a
 * bridge, which CarrierBridge plays here from a table in memory. A change in a carrier's vector
 * travels to the index, which refreshes its cached limits and then emits its signals;
 * IndexSignalLog records that order. init makes a new data manager and bridge for each test, and
 * makeInterval and storedNumeric give the tests a loaded and an unloaded index to start from.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmVector.h"
#include "unit.h"
#include "unitManager.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <memory>
#include <numeric>

// "Stored" data carriers: the bridge reads the values of the ids in stored and counts loads.
class CarrierBridge : public PdmDataManagerDaoBridge<PdmNumericData>
{
public:
    // Keeps a plain pointer, so the manager has to outlive the bridge.
    explicit CarrierBridge(PdmDataManager *dataManager) : m_dataManager(dataManager) {}

    // Looks for the carrier in the manager first and only then in stored, so two handles with the
    // same id end up sharing one carrier. An unknown id gives a null pointer and a text in
    // lastError.
    QSharedPointer<PdmNumericData> load(const PdmHandle<PdmNumericData> &handle) override
    {
        // Counts each call, also those answered from the registry and those that fail. The tests
        // use it to prove that something did or did not ask for data.
        ++loadCount;
        m_lastError.clear();
        if (QSharedPointer<PdmNumericData> loaded =
                m_dataManager->typedObject<PdmNumericData>(handle.id()))
            return loaded;
        if (!stored.contains(handle.id())) {
            m_lastError = QStringLiteral("no row %1").arg(handle.id().toString());
            return QSharedPointer<PdmNumericData>();
        }
        // createShared with the stored id registers the carrier, which is what connections waiting
        // for that id in the manager depend on.
        QSharedPointer<PdmNumericData> carrier = m_dataManager->createShared(
            new PdmNumericData(stored.value(handle.id()), true, PdmDefaultNaValue, handle.id()));
        // A carrier read from storage must not look modified, so the state bits are cleared.
        carrier->maskState(0);
        return carrier;
    }

    QString lastError() const override { return m_lastError; }
    PdmDataManager *dataManager() const override { return m_dataManager; }

    // Read only at load time, so a test can add the values after making the index, or leave them
    // out to provoke a failure.
    QHash<PdmId, QVector<double>> stored;
    int loadCount = 0;

private:
    PdmDataManager *m_dataManager;
    QString m_lastError;
};

// Records the order of an index's signals across kinds.
class IndexSignalLog
{
public:
    // The lambdas capture this and are connected without a context object, so the log must still
    // exist whenever the index emits. Separate QSignalSpy objects count signals but cannot show
    // their order across kinds, which one common list does.
    explicit IndexSignalLog(PdmIndex *index)
    {
        QObject::connect(index, &PdmIndex::internalIndexDataChanged, [this] { log << "internal"; });
        QObject::connect(index, &PdmIndex::indexDataChanged, [this] { log << "public"; });
        QObject::connect(index, &PdmBaseObject::objectChanged, [this] { log << "object"; });
        QObject::connect(index, &PdmIndex::nameChanged,
                         [this](const QString &old) { log << "name:" + old; });
    }
    // Grows with each signal; the tests clear it before the step they want to look at.
    QStringList log;
};

class tst_PdmIndex : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before everything else, and init and cleanup around each test
    // function and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void vectorInterfaces();

    void numericFind_data();
    void numericFind();
    void numericFindInRunOfEqualValues();
    void intervalFind_data();
    void intervalFind();
    void findInRange_data();
    void findInRange();
    void findInRangeAgainstBruteForce();
    void findInRangeValidOnly();

    void limitsFollowData();
    void setLimitsReportsOnce();
    void settersAndSignalOrder();
    void unitReachesLoadedVector();

    void lazyLoad();
    void lazyLoadFailure_data();
    void lazyLoadFailure();
    void lazyIntervalLoad();
    void delayedConnectionNotDoubled();
    void setDataReplacesCarrier();

    void sequentialIndex();
    void changeGuard();
    void changeGuardInsideGroupBlock();

    void semanticReferences();
    void semanticFromStorageAndWorkingCopy();
    void measureDatumAndUserOffset();
    void groupLink();

    void intervalWorkUnit();
    void registrySteps();

private:
    PdmSharedIntervalIndex makeInterval(const QVector<double> &tops, const QVector<double> &bases);
    // An index as the storage layer makes it: an unloaded data handle and cached limits.
    PdmSharedNumericIndex storedNumeric(PdmId dataId);

    // Declared before the bridge, so it is also destroyed after it.
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<CarrierBridge> m_bridge;
};

void tst_PdmIndex::initTestCase()
{
    QString error;
    // A failure here keeps Qt Test from running the other functions, which would otherwise fail
    // one by one on missing units.
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmIndex::init()
{
    // The counter comes first, then the manager, then the bridge, which takes the manager's
    // pointer.
    PdmResetTemporaryIdCounter();
    m_dm.reset(new PdmDataManager);
    m_bridge.reset(new CarrierBridge(m_dm.get()));
}

void tst_PdmIndex::cleanup()
{
    // Reverse order of init, because the bridge points to the manager.
    m_bridge.reset();
    m_dm.reset();
}

PdmSharedIntervalIndex tst_PdmIndex::makeInterval(const QVector<double> &tops,
                                                  const QVector<double> &bases)
{
    // The manager is passed for the two carriers; the index itself is not registered with it.
    PdmSharedIntervalIndex index(new PdmIntervalIndex(QStringLiteral("zones"), m_dm.get()));
    // The two vectors are set one after the other and may differ in length, which one data row of
    // intervalFind relies on.
    index->topVector()->setData(tops);
    index->baseVector()->setData(bases);
    return index;
}

PdmSharedNumericIndex tst_PdmIndex::storedNumeric(PdmId dataId)
{
    PdmSharedNumericIndex index(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(40)));
    // The limits are always 100, 300 and 3 rows, whatever the bridge holds under dataId. Tests
    // that load other values should not count on the limits they had before.
    index->setLimits(100.0, 300.0, 3);
    // The handle carries just an id and the bridge; nothing is read here.
    index->setData(PdmNumericDataHandle(dataId, m_bridge.get()));
    // The setters above mark the index as changed. Clearing the bits makes it look as it does when
    // read from storage.
    index->maskState(0);
    return index;
}

void tst_PdmIndex::construction()
{
    PdmNumericIndex numeric(QStringLiteral("DEPT"), m_dm.get());
    QCOMPARE(numeric.kind(), qint32(PdmIndex::NumericKind));
    // The index is made directly and not through createShared, so it has no id yet, although its
    // carrier is registered and has one.
    QVERIFY(numeric.id().isNull());
    QVERIFY(numeric.isNew());
    const PdmSharedNumericData carrier = numeric.dataHandle().loadedObject();
    QVERIFY(carrier);
    QVERIFY(m_dm->isRegistered(carrier->id()));
    // Index values carry no NA, as the database stores them; -99999 stays the NA value.
    QVERIFY(!carrier->vector()->hasNa());
    QCOMPARE(carrier->vector()->naValue(), -99999.0);
    // Loaded from the start: the slot points at the carrier's vector.
    QCOMPARE(numeric.vectorCount(), 1);
    QCOMPARE(numeric.currentVectorIndex(), 0);
    QCOMPARE(numeric.numValues(), 0);
    QCOMPARE(numeric.spacing(), 0.0);

    PdmIntervalIndex interval(QStringLiteral("ZONAS"), m_dm.get());
    QCOMPARE(interval.kind(), qint32(PdmIndex::IntervalKind));
    const PdmSharedNumericData tops = interval.topsHandle().loadedObject();
    const PdmSharedNumericData bases = interval.basesHandle().loadedObject();
    // Tops and bases must be two separate carriers, or writing the one would change the other.
    QVERIFY(tops && bases && tops != bases);
    // Tops are made first.
    QVERIFY(tops->id() < bases->id());
    QCOMPARE(interval.vectorCount(), 2);
    QCOMPARE(interval.currentVectorIndex(), 0);

    // The storage layer's constructors start unloaded.
    PdmNumericIndex stored(QStringLiteral("DEPT"), PdmId(7));
    // With an id instead of a manager no carrier is made: no vector is selected, hence -1, and the
    // size is 0.
    QCOMPARE(stored.id(), PdmId(7));
    QCOMPARE(stored.currentVectorIndex(), -1);
    QCOMPARE(stored.size(), qsizetype(0));
    PdmSequentialIndex sequential(QStringLiteral("N"), PdmId(8));
    QCOMPARE(sequential.kind(), qint32(PdmIndex::SequentialKind));
    // A sequential index has a vector of its own, so slot 0 is selected without any load.
    QCOMPARE(sequential.currentVectorIndex(), 0);
    QVERIFY(!sequential.hasNa());
}

void tst_PdmIndex::vectorInterfaces()
{
    PdmNumericIndex numeric(QStringLiteral("DEPT"), m_dm.get());
    PdmIntervalIndex interval(QStringLiteral("ZONAS"), m_dm.get());
    PdmSequentialIndex sequential(QStringLiteral("N"), PdmId(8));
    QObject *objects[] = {&numeric, &interval, &sequential};
    // Which objects offer the writable interface. The sequential index answers only to the const
    // one, since its values follow from its row count.
    const bool numericAnswer[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        // Both casts are checked with opposite expectations, so each index must offer exactly one
        // of the two interfaces.
        QCOMPARE(qobject_cast<PdmNumericVectorInterface *>(objects[i]) != nullptr,
                 numericAnswer[i]);
        QCOMPARE(qobject_cast<PdmConstNumericVectorInterface *>(objects[i]) != nullptr,
                 !numericAnswer[i]);
    }

    // Writes through the interface reach the carrier, and the index follows.
    PdmNumericVectorInterface *face = qobject_cast<PdmNumericVectorInterface *>(&numeric);
    // The write goes through the interface, the check through the index: size, carrier vector and
    // cached last value must all have followed.
    face->setData(QVector<double>{1.0, 2.0, 4.0});
    QCOMPARE(numeric.numValues(), 3);
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    QCOMPARE(numeric.dataVector()->data(), (QVector<double>{1.0, 2.0, 4.0}));
    QCOMPARE(numeric.lastValue(), 4.0);

    sequential.setNumPoints(3);
    const PdmConstNumericVectorInterface *constFace =
        qobject_cast<PdmConstNumericVectorInterface *>(&sequential);
    QCOMPARE(constFace->size(), qsizetype(3));
    QCOMPARE(constFace->value(2), 2.0);
}

void tst_PdmIndex::numericFind_data()
{
    // All rows search the values 10, 20, 30. The column invalid lists rows flagged as not valid,
    // and expected is a row number or -1 for no hit.
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("validOnly");
    QTest::addColumn<int>("expected");

    const QList<int> none;
    // The value is off by 1e-10 and still counts as equal to 20.
    QTest::newRow("exact almost equal") << none << 20.0000000001 << int(PdmIndex::FindExact) << false << 1;
    QTest::newRow("exact miss") << none << 25.0 << int(PdmIndex::FindExact) << false << -1;
    QTest::newRow("next") << none << 25.0 << int(PdmIndex::FindNext) << false << 2;
    QTest::newRow("previous") << none << 25.0 << int(PdmIndex::FindPrevious) << false << 1;
    // 25 is 5 away from both 20 and 30; the tie goes to the lower row.
    QTest::newRow("nearest tie to lower") << none << 25.0 << int(PdmIndex::FindNearest) << false << 1;
    QTest::newRow("nearest") << none << 26.0 << int(PdmIndex::FindNearest) << false << 2;
    // Previous finds nothing before the first value, but nearest does find the first row for the
    // same 5.0.
    QTest::newRow("previous below all") << none << 5.0 << int(PdmIndex::FindPrevious) << false << -1;
    QTest::newRow("nearest below all") << none << 5.0 << int(PdmIndex::FindNearest) << false << 0;
    QTest::newRow("next above all") << none << 35.0 << int(PdmIndex::FindNext) << false << -1;
    QTest::newRow("nearest above all") << none << 35.0 << int(PdmIndex::FindNearest) << false << 2;
    QTest::newRow("exact on first") << none << 10.0 << int(PdmIndex::FindExact) << true << 0;
    QTest::newRow("exact on last") << none << 30.0 << int(PdmIndex::FindExact) << false << 2;
    // A mode outside the enumeration behaves like an exact search: 20 is found and 25 is not.
    QTest::newRow("unknown mode") << none << 20.0 << 7 << false << 1;
    QTest::newRow("unknown mode miss") << none << 25.0 << 7 << false << -1;

    const QList<int> middle{1};
    QTest::newRow("invalid exact") << middle << 20.0 << int(PdmIndex::FindExact) << true << -1;
    // 20 itself sits in the invalid row, so next goes on to row 2 and previous back to row 0.
    QTest::newRow("invalid next") << middle << 20.0 << int(PdmIndex::FindNext) << true << 2;
    QTest::newRow("invalid previous") << middle << 20.0 << int(PdmIndex::FindPrevious) << true << 0;
    QTest::newRow("invalid ignored") << middle << 20.0 << int(PdmIndex::FindExact) << false << 1;
    // With row 1 out, 21 is 11 away from 10 and 9 away from 30, so row 2 wins.
    QTest::newRow("invalid nearest skips") << middle << 21.0 << int(PdmIndex::FindNearest) << true << 2;
    // With row 1 out, 20 lies 10 away from each neighbour, and the tie again goes to the lower
    // row.
    QTest::newRow("invalid nearest tie") << middle << 20.0 << int(PdmIndex::FindNearest) << true << 0;

    const QList<int> all{0, 1, 2};
    // Walks the modes by number, so FindExact to FindNearest must stay consecutive. With no valid
    // row each mode must end with -1, for a value among the rows and for one before them.
    for (int mode = PdmIndex::FindExact; mode <= PdmIndex::FindNearest; ++mode) {
        QTest::addRow("all invalid, mode %d", mode) << all << 20.0 << mode << true << -1;
        QTest::addRow("all invalid, below, mode %d", mode) << all << 5.0 << mode << true << -1;
    }
    QTest::newRow("all invalid, not asked") << all << 20.0 << int(PdmIndex::FindExact) << false << 1;
}

void tst_PdmIndex::numericFind()
{
    QFETCH(QList<int>, invalid);
    QFETCH(double, value);
    QFETCH(int, mode);
    QFETCH(bool, validOnly);
    QFETCH(int, expected);

    PdmNumericIndex index(QStringLiteral("DEPT"), m_dm.get());
    // The flags are set after the data, because they belong to rows that must exist first.
    index.setData(QVector<double>{10.0, 20.0, 30.0});
    for (int row : invalid)
        index.setValid(row, false);
    QCOMPARE(index.find(value, mode, validOnly), expected);
}

void tst_PdmIndex::numericFindInRunOfEqualValues()
{
    // Equal depths (a repeated sample) and values just off them: the first row of the run.
    PdmNumericIndex index(QStringLiteral("DEPT"), m_dm.get());
    // Row 0 holds 10, followed by 100 times 20. The loop cuts a shorter or the full run out of it
    // and puts 30 behind.
    QVector<double> values{10.0};
    values.append(QVector<double>(100, 20.0));
    // One short and one long run, so the answer must not depend on how far the search has to step
    // back to the start of the run. With 3 equal values the run covers rows 1 to 3 and the 30 sits
    // in row 4.
    for (int shortRun : {3, 100}) {
        index.setData(values.mid(0, 1 + shortRun) + QVector<double>{30.0});
        const QByteArray run = QByteArray::number(shortRun);
        QVERIFY2(index.find(20.0, PdmIndex::FindExact) == 1, run.constData());
        QVERIFY2(index.find(20.0 + 1e-11, PdmIndex::FindExact) == 1, run.constData());
        QVERIFY2(index.find(20.0 - 1e-11, PdmIndex::FindExact) == 1, run.constData());
        // An almost equal row answers every mode.
        QVERIFY2(index.find(20.0 + 1e-11, PdmIndex::FindPrevious) == 1, run.constData());
        // From below, next lands on the first row of the run. From above, previous lands on its
        // last row, which has the number shortRun.
        QVERIFY2(index.find(19.0, PdmIndex::FindNext) == 1, run.constData());
        QVERIFY2(index.find(21.0, PdmIndex::FindPrevious) == shortRun, run.constData());
        // The row after the run, holding 30.
        QVERIFY2(index.find(21.0, PdmIndex::FindNext) == shortRun + 1, run.constData());
    }
}

void tst_PdmIndex::intervalFind_data()
{
    // noneMode says what to do when no interval holds the value, matchChoice which ones to keep
    // when several do. The column invalidTops flags rows in the top vector only.
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<QVector<double>>("bases");
    QTest::addColumn<QList<int>>("invalidTops");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("noneMode");
    QTest::addColumn<int>("matchChoice");
    QTest::addColumn<bool>("validOnly");
    QTest::addColumn<QList<int>>("expected");

    // Three touching intervals: 10 is the base of row 0 and also the top of row 1.
    const QVector<double> t3{0, 10, 20}, b3{10, 20, 30};
    const QList<int> none;
    const int exact = PdmIndex::FindExact, nearest = PdmIndex::FindNearest;
    const int all = PdmIndex::AllMatches;
    // Both ends belong to an interval, so 10 lies in rows 0 and 1.
    QTest::newRow("shared end, all") << t3 << b3 << none << 10.0 << exact << all << false << QList<int>{0, 1};
    QTest::newRow("shared end, first") << t3 << b3 << none << 10.0 << exact << int(PdmIndex::FirstMatch) << false << QList<int>{0};
    QTest::newRow("shared end, last") << t3 << b3 << none << 10.0 << exact << int(PdmIndex::LastMatch) << false << QList<int>{1};
    // A choice outside the enumeration keeps all matches.
    QTest::newRow("shared end, unknown choice") << t3 << b3 << none << 10.0 << exact << 9 << false << QList<int>{0, 1};
    QTest::newRow("inside one") << t3 << b3 << none << 15.0 << exact << all << false << QList<int>{1};
    // Below means deeper here: 35 is larger than the last base, 30. Nearest and previous fall back
    // to the last row, while exact and next give an empty list.
    QTest::newRow("below all, nearest") << t3 << b3 << none << 35.0 << nearest << all << false << QList<int>{2};
    QTest::newRow("below all, exact") << t3 << b3 << none << 35.0 << exact << all << false << QList<int>();
    QTest::newRow("below all, next") << t3 << b3 << none << 35.0 << int(PdmIndex::FindNext) << all << false << QList<int>();
    QTest::newRow("below all, previous") << t3 << b3 << none << 35.0 << int(PdmIndex::FindPrevious) << all << false << QList<int>{2};
    QTest::newRow("above all, previous") << t3 << b3 << none << -5.0 << int(PdmIndex::FindPrevious) << all << false << QList<int>();
    QTest::newRow("above all, nearest") << t3 << b3 << none << -5.0 << nearest << all << false << QList<int>{0};

    // Two intervals, 0 to 10 and 20 to 30, with a gap between them.
    const QVector<double> tGap{0, 20}, bGap{10, 30};
    // The distance counts to the closest end: 14 is 4 from the base at 10 and 6 from the top at
    // 20.
    QTest::newRow("gap nearest to base") << tGap << bGap << none << 14.0 << nearest << all << false << QList<int>{0};
    // 15 is 5 from either end, and the earlier row is taken.
    QTest::newRow("gap nearest tie") << tGap << bGap << none << 15.0 << nearest << all << false << QList<int>{0};
    QTest::newRow("gap nearest to top") << tGap << bGap << none << 16.0 << nearest << all << false << QList<int>{1};
    QTest::newRow("gap next") << tGap << bGap << none << 14.0 << int(PdmIndex::FindNext) << all << false << QList<int>{1};
    QTest::newRow("gap previous") << tGap << bGap << none << 14.0 << int(PdmIndex::FindPrevious) << all << false << QList<int>{0};
    // Unlike the unknown mode of a numeric search, which still finds equal values, this one has no
    // containing interval to return, so the list stays empty.
    QTest::newRow("gap unknown mode") << tGap << bGap << none << 14.0 << 4 << all << false << QList<int>();

    // [0,30] holds [5,10] and [8,20]: thickness decides.
    const QVector<double> tNest{0, 5, 8}, bNest{30, 10, 20};
    // The value 9 lies in all three rows, which are 30, 5 and 12 thick.
    QTest::newRow("thickest") << tNest << bNest << none << 9.0 << exact << int(PdmIndex::ThickestMatch) << false << QList<int>{0};
    QTest::newRow("thinnest") << tNest << bNest << none << 9.0 << exact << int(PdmIndex::ThinnestMatch) << false << QList<int>{1};
    const QVector<double> tTie{0, 10}, bTie{20, 30};
    // Both intervals are 20 thick; on a tie the earlier row is kept for thickest and for thinnest.
    QTest::newRow("thickest tie to earliest") << tTie << bTie << none << 15.0 << exact << int(PdmIndex::ThickestMatch) << false << QList<int>{0};
    QTest::newRow("thinnest tie to earliest") << tTie << bTie << none << 15.0 << exact << int(PdmIndex::ThinnestMatch) << false << QList<int>{0};

    QTest::newRow("invalid top skipped") << t3 << b3 << QList<int>{0} << 10.0 << exact << all << true << QList<int>{1};
    QTest::newRow("invalid top counted") << t3 << b3 << QList<int>{0} << 10.0 << exact << all << false << QList<int>{0, 1};
    // The only interval after 14 is invalid, so there is nothing left for next.
    QTest::newRow("invalid next skips") << tGap << bGap << QList<int>{1} << 14.0 << int(PdmIndex::FindNext) << all << true << QList<int>();
    // 16 would be nearest to row 1, 4 away; with that row invalid, row 0 is taken although it is 6
    // away.
    QTest::newRow("invalid nearest skips") << tGap << bGap << QList<int>{1} << 16.0 << nearest << all << true << QList<int>{0};
    // Like the numeric case, this counts through the modes by number. 15 lies inside row 1, yet
    // without valid tops nothing may match.
    for (int mode = exact; mode <= nearest; ++mode)
        QTest::addRow("all invalid, mode %d", mode) << t3 << b3 << QList<int>{0, 1, 2} << 15.0 << mode << all << true << QList<int>();
    QTest::newRow("empty") << QVector<double>() << QVector<double>() << none << 1.0 << nearest << all << false << QList<int>();
    // A base vector shorter than the tops: the rows without a base are never read.
    QTest::newRow("short bases") << t3 << QVector<double>{10} << none << 25.0 << nearest << all << false << QList<int>{0};
}

void tst_PdmIndex::intervalFind()
{
    QFETCH(QVector<double>, tops);
    QFETCH(QVector<double>, bases);
    QFETCH(QList<int>, invalidTops);
    QFETCH(double, value);
    QFETCH(int, noneMode);
    QFETCH(int, matchChoice);
    QFETCH(bool, validOnly);
    QFETCH(QList<int>, expected);

    const PdmSharedIntervalIndex index = makeInterval(tops, bases);
    // Flags only the tops; the base flags are left as they are.
    for (int row : invalidTops)
        index->topVector()->setValid(row, false);
    QCOMPARE(index->find(value, noneMode, matchChoice, validOnly), expected);
}

void tst_PdmIndex::findInRange_data()
{
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<QVector<double>>("bases");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QList<int>>("expected");

    // Five touching intervals, each 10 thick. For the range 15 to 35, row 1 reaches in across its
    // upper end, row 2 lies inside, and row 3 sticks out at the lower end.
    const QVector<double> t5{0, 10, 20, 30, 40}, b5{10, 20, 30, 40, 50};
    QTest::newRow("containing") << t5 << b5 << 15.0 << 35.0 << int(PdmIndex::Containing) << QList<int>();
    QTest::newRow("crossing top") << t5 << b5 << 15.0 << 35.0 << int(PdmIndex::CrossingTop) << QList<int>{1};
    QTest::newRow("crossing base") << t5 << b5 << 15.0 << 35.0 << int(PdmIndex::CrossingBase) << QList<int>{3};
    // CrossingEnds is the union of the two crossing relations, without the interval that lies
    // inside.
    QTest::newRow("crossing ends") << t5 << b5 << 15.0 << 35.0 << int(PdmIndex::CrossingEnds) << QList<int>{1, 3};
    QTest::newRow("inside") << t5 << b5 << 15.0 << 35.0 << int(PdmIndex::Inside) << QList<int>{2};
    QTest::newRow("overlapping") << t5 << b5 << 15.0 << 35.0 << int(PdmIndex::Overlapping) << QList<int>{1, 2, 3};
    // A range equal to row 1 counts as containing and as inside, because both comparisons include
    // the ends. The crossing relations are strict and give nothing.
    QTest::newRow("exact interval, containing") << t5 << b5 << 10.0 << 20.0 << int(PdmIndex::Containing) << QList<int>{1};
    QTest::newRow("exact interval, inside") << t5 << b5 << 10.0 << 20.0 << int(PdmIndex::Inside) << QList<int>{1};
    QTest::newRow("exact interval, crossing top") << t5 << b5 << 10.0 << 20.0 << int(PdmIndex::CrossingTop) << QList<int>();
    QTest::newRow("exact interval, crossing base") << t5 << b5 << 10.0 << 20.0 << int(PdmIndex::CrossingBase) << QList<int>();
    // Found by three passes, listed once.
    QTest::newRow("exact interval, overlapping once") << t5 << b5 << 10.0 << 20.0 << int(PdmIndex::Overlapping) << QList<int>{1};
    // The ends are 1e-10 off row 1. The comparisons must treat them as equal and still list the
    // row once, without adding rows 0 and 2, which only touch the range.
    QTest::newRow("almost exact, overlapping once") << t5 << b5 << 10.0000000001 << 19.9999999999 << int(PdmIndex::Overlapping) << QList<int>{1};
    // Rows 0 and 4 reach over the ends at 5 and 45, so only the three between them are inside.
    QTest::newRow("inside several") << t5 << b5 << 5.0 << 45.0 << int(PdmIndex::Inside) << QList<int>{1, 2, 3};
    QTest::newRow("whole index") << t5 << b5 << -10.0 << 60.0 << int(PdmIndex::Overlapping) << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("beyond the index") << t5 << b5 << 60.0 << 70.0 << int(PdmIndex::Overlapping) << QList<int>();
    // Numbers outside the enumeration, above or below it, match no relation and give an empty
    // list.
    QTest::newRow("unknown relation") << t5 << b5 << 15.0 << 35.0 << 6 << QList<int>();
    QTest::newRow("negative relation") << t5 << b5 << 15.0 << 35.0 << -1 << QList<int>();

    // [12,18] lies wholly inside [8,22]; it is found although [5,25] contains both ends.
    const QVector<double> tNest{0, 5, 12}, bNest{10, 25, 18};
    QTest::newRow("nested, inside") << tNest << bNest << 8.0 << 22.0 << int(PdmIndex::Inside) << QList<int>{2};
    // Three different relations contribute one row each, and the result is still in row order.
    QTest::newRow("nested, overlapping") << tNest << bNest << 8.0 << 22.0 << int(PdmIndex::Overlapping) << QList<int>{0, 1, 2};
    QTest::newRow("nested, containing") << tNest << bNest << 8.0 << 22.0 << int(PdmIndex::Containing) << QList<int>{1};

    QTest::newRow("empty") << QVector<double>() << QVector<double>() << 0.0 << 10.0 << int(PdmIndex::Overlapping) << QList<int>();
}

void tst_PdmIndex::findInRange()
{
    QFETCH(QVector<double>, tops);
    QFETCH(QVector<double>, bases);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, relation);
    QFETCH(QList<int>, expected);

    const PdmSharedIntervalIndex index = makeInterval(tops, bases);
    // Passed with validOnly off, so these cases depend on the values alone.
    QCOMPARE(index->findInRange(a, b, relation, false), expected);
    // The order of the range ends does not matter.
    QCOMPARE(index->findInRange(b, a, relation, false), expected);
}

void tst_PdmIndex::findInRangeAgainstBruteForce()
{
    // Ascending tops, overlapping and nested intervals, integer values (no tolerance cases).
    QRandomGenerator random(20240611);
    // The generator has a fixed seed, so each run sees the same intervals and ranges and a failure
    // can be repeated.
    QVector<double> tops, bases;
    int top = 0;
    for (int i = 0; i < 300; ++i) {
        // Steps of 0 to 3 let tops repeat. The thickness below is 0 to 24, so empty intervals and
        // bases out of order occur as well.
        top += int(random.bounded(4));
        tops.append(top);
        bases.append(top + int(random.bounded(25)));
    }
    const PdmSharedIntervalIndex index = makeInterval(tops, bases);

    for (int round = 0; round < 400; ++round) {
        // Starts between -20 and 459, so some ranges begin before the first top. The width is 0 to
        // 59, which includes ranges that are a single point.
        const double lo = random.bounded(480) - 20;
        const double hi = lo + random.bounded(60);
        // Built by going through the rows in ascending order, so the search must return its rows
        // in that order too.
        QList<int> containing, crossingTop, crossingBase, inside, overlapping;
        for (int r = 0; r < tops.size(); ++r) {
            const double t = tops[r], b = bases[r];
            // The plain definitions of the relations. Containing and inside include the ends, the
            // crossings do not: an interval 10 to 20 and a range 20 to 30 share a point but meet
            // none of the four.
            const bool c = t <= lo && b >= hi;
            const bool ct = t < lo && b > lo && b < hi;
            const bool cb = t > lo && t < hi && b > hi;
            const bool in = t >= lo && t <= hi && b >= lo && b <= hi;
            if (c)
                containing << r;
            if (ct)
                crossingTop << r;
            if (cb)
                crossingBase << r;
            if (in)
                inside << r;
            // Overlapping is any of the four relations, with the row added once even if several
            // hold.
            if (c || ct || cb || in)
                overlapping << r;
        }
        // Puts the range into the failure message, since 400 ranges run through the same checks.
        const QByteArray where = QByteArray::number(lo) + " " + QByteArray::number(hi);
        QVERIFY2(index->findInRange(lo, hi, PdmIndex::Containing) == containing, where.constData());
        QVERIFY2(index->findInRange(lo, hi, PdmIndex::CrossingTop) == crossingTop, where.constData());
        QVERIFY2(index->findInRange(lo, hi, PdmIndex::CrossingBase) == crossingBase, where.constData());
        QVERIFY2(index->findInRange(lo, hi, PdmIndex::Inside) == inside, where.constData());
        QVERIFY2(index->findInRange(lo, hi, PdmIndex::Overlapping) == overlapping, where.constData());
    }
}

void tst_PdmIndex::findInRangeValidOnly()
{
    // The range 15 to 35 used below crosses rows 1 and 3 and holds row 2 inside.
    const PdmSharedIntervalIndex index =
        makeInterval({0, 10, 20, 30, 40}, {10, 20, 30, 40, 50});
    // The inside pass reads both vectors' flags; the other passes only the tops'.
    index->baseVector()->setValid(2, false);
    // Row 2 is lost through its base flag alone; its top is still valid.
    QCOMPARE(index->findInRange(15, 35, PdmIndex::Inside, true), QList<int>());
    QCOMPARE(index->findInRange(15, 35, PdmIndex::Inside, false), QList<int>{2});
    QCOMPARE(index->findInRange(15, 35, PdmIndex::Overlapping, true), (QList<int>{1, 3}));
    index->topVector()->setValid(1, false);
    // With the top of row 1 invalid as well, only row 3 is left of the two crossing rows.
    QCOMPARE(index->findInRange(15, 35, PdmIndex::CrossingEnds, true), QList<int>{3});

    for (int row = 0; row < 5; ++row)
        index->topVector()->setValid(row, false);
    // Goes through the relations by number, from Overlapping as the lowest to Containing as the
    // highest.
    for (int relation = PdmIndex::Overlapping; relation <= PdmIndex::Containing; ++relation) {
        QVERIFY(index->findInRange(15, 35, relation, true).isEmpty());
        // This range covers the whole index, so an empty result can only come from the flags.
        QVERIFY(index->findInRange(-5, 60, relation, true).isEmpty());
    }
}

void tst_PdmIndex::limitsFollowData()
{
    PdmNumericIndex index(QStringLiteral("DEPT"), m_dm.get());
    // New indexes carry no NA; switch it on to follow the NA rules as well.
    index.setNaValue(true, -99999.0);
    // The third value is the NA value: it is passed over for the first and last value but still
    // counted as a row.
    index.setData(QVector<double>{100.0, 200.0, -99999.0});
    QCOMPARE(index.firstValue(), 100.0);
    QCOMPARE(index.lastValue(), 200.0);
    QCOMPARE(index.numValues(), 3);
    // With row 1 invalid and row 2 NA, row 0 supplies both limits.
    index.setValid(1, false);
    QCOMPARE(index.lastValue(), 100.0);
    // Without a usable value: the NA value.
    index.setValid(0, false);
    QCOMPARE(index.firstValue(), -99999.0);
    QCOMPARE(index.lastValue(), -99999.0);
    // With NA switched off, -99999 in row 2 is an ordinary value and the only valid one left, so
    // it becomes the limit. The number is the same as before but comes from the data now.
    index.setNaValue(false, 0.0);
    QCOMPARE(index.firstValue(), -99999.0);
    // No row is usable any more, so the limits fall back to the NA value, which was just set to 0.
    index.setValid(2, false);
    QCOMPARE(index.firstValue(), 0.0);
    QCOMPARE(index.lastValue(), 0.0);

    // The first value comes from the tops and the last from the bases. Rows are counted once, not
    // per vector.
    const PdmSharedIntervalIndex interval = makeInterval({10, 20}, {15, 40});
    QCOMPARE(interval->firstValue(), 10.0);
    QCOMPARE(interval->lastValue(), 40.0);
    QCOMPARE(interval->numValues(), 2);
}

void tst_PdmIndex::setLimitsReportsOnce()
{
    PdmSequentialIndex index(QStringLiteral("N"), PdmId(5));
    QSignalSpy changed(&index, &PdmBaseObject::objectChanged);
    // A new index already has these limits, so setting them must neither signal nor mark a change.
    index.setLimits(0.0, 0.0, 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(index.state(), 0u);
    // Three fields change in one call, yet there is one signal.
    index.setLimits(1.0, 2.0, 3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(index.state(), quint32(PdmIndex::LimitsBit));
    QCOMPARE(index.firstValue(), 1.0);
    QCOMPARE(index.lastValue(), 2.0);
    QCOMPARE(index.numValues(), 3);
    index.setLimits(1.0, 2.0, 3);
    QCOMPARE(changed.count(), 1);
    // A change of the row count alone is enough to report.
    index.setLimits(1.0, 2.0, 4);
    QCOMPARE(changed.count(), 2);
}

void tst_PdmIndex::settersAndSignalOrder()
{
    PdmSharedNumericIndex index(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    // Clears what the construction marked, so the state checks below see only the bits of each
    // step.
    index->maskState(0);
    IndexSignalLog signalLog(index.data());
    QSignalSpy internal(index.data(), &PdmIndex::internalIndexDataChanged);
    QSignalSpy publicData(index.data(), &PdmIndex::indexDataChanged);

    // A change of the values refreshes the limits (state), then the internal signal, then the
    // public one.
    index->append(5.0);
    QCOMPARE(signalLog.log, (QStringList{"object", "internal", "public"}));
    QCOMPARE(internal.count(), 1);
    QCOMPARE(publicData.count(), 1);
    QCOMPARE(index->state(), quint32(PdmIndex::LimitsBit));

    // Unchanged limits: no state change, but both data signals.
    signalLog.log.clear();
    // Writes the value that is already there. The data signals come anyway, so a receiver cannot
    // take them as proof of a different value.
    index->replace(0, 5.0);
    QCOMPARE(signalLog.log, (QStringList{"internal", "public"}));

    // A rename emits the old name before the state change.
    signalLog.log.clear();
    index->setName(QStringLiteral("MD"));
    QCOMPARE(signalLog.log, (QStringList{"name:DEPT", "object"}));
    QVERIFY(index->state() & PdmIndex::NameBit);
    signalLog.log.clear();
    // The same name again is ignored completely: no signal and no state change.
    index->setName(QStringLiteral("MD"));
    QVERIFY(signalLog.log.isEmpty());

    index->maskState(0);
    index->setDescription(QStringLiteral("profundidade"));
    QCOMPARE(index->state(), quint32(PdmIndex::DescriptionBit));
    // State bits add up until they are masked, so the description bit from the step before is
    // still set.
    index->setSpacing(0.1524);
    QCOMPARE(index->state(), quint32(PdmIndex::DescriptionBit | PdmIndex::SpacingBit));
    index->maskState(0);
    // Setting equal values must leave the cleared state alone.
    index->setSpacing(0.1524);
    index->setDescription(QStringLiteral("profundidade"));
    QCOMPARE(index->state(), 0u);

    QSignalSpy unitSpy(index.data(), &PdmNumericIndex::unitChanged);
    index->setUnit(Unit(QStringLiteral("m")));
    QCOMPARE(unitSpy.count(), 1);
    QCOMPARE(index->state(), quint32(PdmIndex::NumericUnitBit));
    // Same symbol: no change, whatever the unit object.
    index->setUnit(Unit(QStringLiteral(" m ")));
    QCOMPARE(unitSpy.count(), 1);

    const PdmSharedIntervalIndex interval = makeInterval({0}, {1});
    interval->maskState(0);
    // An interval index marks its unit under IntervalUnitBit, not under the bit of the numeric
    // index.
    interval->setUnit(Unit(QStringLiteral("ft")));
    QCOMPARE(interval->state(), quint32(PdmIndex::IntervalUnitBit));
}

void tst_PdmIndex::unitReachesLoadedVector()
{
    PdmNumericIndex index(QStringLiteral("DEPT"), m_dm.get());
    // The vector is already loaded, so the unit is passed on at once.
    index.setUnit(Unit(QStringLiteral("ft")));
    QCOMPARE(index.dataVector()->unit().symbol(), QStringLiteral("ft"));

    // Set while unloaded: the vector read later takes the index's unit.
    const PdmSharedNumericIndex stored = storedNumeric(PdmId(900));
    // Stored after the index was made, which is early enough because nothing has been read yet.
    m_bridge->stored.insert(PdmId(900), {100, 200, 300});
    stored->setUnit(Unit(QStringLiteral("m")));
    QVERIFY(stored->loadData());
    QCOMPARE(stored->dataVector()->unit().symbol(), QStringLiteral("m"));
    QVERIFY(stored->setWorkUnit(Unit(QStringLiteral("ft"))));
    // 100 m divided by 0.3048 m per foot gives 328.0839895 ft.
    QVERIFY(qAbs(stored->workValue(0) - 328.0839895) < 1e-6);

    const PdmSharedIntervalIndex interval = makeInterval({0}, {1});
    interval->setUnit(Unit(QStringLiteral("m")));
    // One call on the index has to reach both vectors, or tops and bases would be in different
    // units.
    QCOMPARE(interval->topVector()->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(interval->baseVector()->unit().symbol(), QStringLiteral("m"));
}

void tst_PdmIndex::lazyLoad()
{
    m_bridge->stored.insert(PdmId(900), {100, 200, 300});
    const PdmSharedNumericIndex index = storedNumeric(PdmId(900));
    // The cached limits answer without loading anything.
    QCOMPARE(index->firstValue(), 100.0);
    QCOMPARE(index->lastValue(), 300.0);
    QCOMPARE(index->numValues(), 3);
    QCOMPARE(m_bridge->loadCount, 0);
    QCOMPARE(index->state(), 0u);
    // No vector exists before the load, so callers have to expect null here.
    QVERIFY(!index->dataVector());
    QCOMPARE(index->currentVectorIndex(), -1);

    QString error;
    QVERIFY(index->loadData(&error));
    QCOMPARE(m_bridge->loadCount, 1);
    QCOMPARE(index->currentVectorIndex(), 0);
    QCOMPARE(index->size(), qsizetype(3));
    // A second call succeeds without asking the bridge again.
    QVERIFY(index->loadData(&error));
    QCOMPARE(m_bridge->loadCount, 1);

    // A search loads on its own.
    const PdmSharedNumericIndex other = storedNumeric(PdmId(900));
    // The first index still holds carrier 900, so the bridge answers from the registry this time;
    // the call is counted all the same.
    m_bridge->loadCount = 0;
    // 210 is 10 away from 200 in row 1 and 90 away from 300.
    QCOMPARE(other->find(210.0, PdmIndex::FindNearest), 1);
    QCOMPARE(m_bridge->loadCount, 1);
}

void tst_PdmIndex::lazyLoadFailure_data()
{
    QTest::addColumn<quint32>("dataId");
    QTest::addColumn<QString>("message");
    // Two ways to fail: an id the bridge does not know, whose message comes from the bridge, and
    // id 0, where the index reports by its own name that it has no data.
    QTest::newRow("row missing") << 901u << QStringLiteral("no row 901");
    QTest::newRow("no carrier") << 0u << QStringLiteral("Pdm: O índice DEPT não possui dados.");
}

void tst_PdmIndex::lazyLoadFailure()
{
    QFETCH(quint32, dataId);
    QFETCH(QString, message);

    const PdmSharedNumericIndex index = storedNumeric(PdmId(dataId));
    QString error;
    QVERIFY(!index->loadData(&error));
    QCOMPARE(error, message);
    QVERIFY(!index->dataVector());
    QCOMPARE(index->currentVectorIndex(), -1);
    // Still the cached limits; searches find nothing.
    QCOMPARE(index->numValues(), 3);
    // A value equal to the cached first limit is still not found, as the search works on loaded
    // values and not on the limits.
    QCOMPARE(index->find(100.0, PdmIndex::FindExact), -1);
    // The error pointer is optional, also when the load fails.
    QVERIFY(index->loadData(nullptr) == false);
}

void tst_PdmIndex::lazyIntervalLoad()
{
    PdmSharedIntervalIndex index(new PdmIntervalIndex(QStringLiteral("ZONAS"), PdmId(41)));
    index->setLimits(0.0, 30.0, 2);
    // Two handles with separate ids, so one can load while the other fails.
    index->setData(PdmNumericDataHandle(PdmId(910), m_bridge.get()),
                   PdmNumericDataHandle(PdmId(911), m_bridge.get()));
    QCOMPARE(index->firstValue(), 0.0);
    QCOMPARE(m_bridge->loadCount, 0);

    // The tops load, the bases do not.
    m_bridge->stored.insert(PdmId(910), {0, 20});
    QString error;
    // One missing vector makes the whole load fail, with the bridge's message about the bases.
    QVERIFY(!index->loadData(&error));
    QCOMPARE(error, QStringLiteral("no row 911"));
    // The tops that did load are kept.
    QVERIFY(index->topVector());
    QVERIFY(!index->baseVector());
    // 5 lies after the first top, but without bases no interval is complete and the searches must
    // return nothing.
    QVERIFY(index->find(5.0, PdmIndex::FindExact, PdmIndex::AllMatches).isEmpty());
    QVERIFY(index->findInRange(0.0, 30.0, PdmIndex::Overlapping).isEmpty());

    // The failure is not remembered: once the bases can be read, the same index loads.
    m_bridge->stored.insert(PdmId(911), {10, 30});
    QVERIFY(index->loadData(&error));
    QCOMPARE(index->currentVectorIndex(), 0);
    QCOMPARE(index->vectorCount(), 2);
    // With bases 10 and 30 the second interval runs from 20 to 30 and holds 25.
    QCOMPARE(index->find(25.0, PdmIndex::FindExact, PdmIndex::AllMatches), QList<int>{1});
    QCOMPARE(index->lastValue(), 30.0);
}

void tst_PdmIndex::delayedConnectionNotDoubled()
{
    m_bridge->stored.insert(PdmId(900), {100, 200, 300});
    const PdmSharedNumericIndex index = storedNumeric(PdmId(900));
    // Not loaded: the connection waits in the data manager.
    QCOMPARE(m_dm->pendingConnectionCount(PdmId(900)), 1);
    // Loading registers the carrier, which uses up the waiting connection.
    QVERIFY(index->loadData());
    QCOMPARE(m_dm->pendingConnectionCount(PdmId(900)), 0);

    QSignalSpy publicData(index.data(), &PdmIndex::indexDataChanged);
    // If the load had made a second connection beside the delayed one, this single append would be
    // reported twice.
    index->append(400.0);
    QCOMPARE(publicData.count(), 1);
    QCOMPARE(index->lastValue(), 400.0);
    QCOMPARE(index->numValues(), 4);

    // A carrier already registered before the index asks for it is followed too.
    const PdmSharedNumericIndex second = storedNumeric(PdmId(900));
    QVERIFY(second->loadData());
    QSignalSpy secondData(second.data(), &PdmIndex::indexDataChanged);
    second->append(500.0);
    QCOMPARE(secondData.count(), 1);
}

void tst_PdmIndex::setDataReplacesCarrier()
{
    PdmSharedNumericIndex index(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    // A QPointer does not keep the carrier alive and turns null when it is deleted, so it shows
    // that the index held the last strong pointer.
    QPointer<PdmNumericData> oldCarrier = index->dataHandle().loadedObject().data();
    PdmSharedNumericData replacement(new PdmNumericData(QVector<double>{1.0, 2.0}, true, PdmDefaultNaValue));
    // Built from a living carrier, so this handle is loaded from the start and needs no bridge.
    index->setData(PdmNumericDataHandle(replacement));
    // The old carrier is gone with its handle; the slot points at the new vector.
    QVERIFY(oldCarrier.isNull());
    QCOMPARE(index->size(), qsizetype(2));
    QCOMPARE(index->numValues(), 2);
    QCOMPARE(index->lastValue(), 2.0);

    // A carrier the index no longer holds does not reach it.
    PdmSharedNumericData kept(new PdmNumericData(QVector<double>{5.0}, true, PdmDefaultNaValue));
    PdmSharedNumericIndex other(new PdmNumericIndex(QStringLiteral("X"), PdmId(50)));
    // Here kept stays alive through the local pointer, so only a proper disconnect stops its
    // changes from reaching the index.
    other->setData(PdmNumericDataHandle(kept));
    other->setData(PdmNumericDataHandle(replacement));
    QSignalSpy data(other.data(), &PdmIndex::indexDataChanged);
    // Must go unnoticed, while the same kind of change in the carrier now held is reported once.
    kept->vector()->append(6.0);
    QCOMPARE(data.count(), 0);
    replacement->vector()->append(3.0);
    QCOMPARE(data.count(), 1);
}

void tst_PdmIndex::sequentialIndex()
{
    PdmSequentialIndex index(QStringLiteral("N"), PdmId(5));
    QSignalSpy internal(&index, &PdmIndex::internalIndexDataChanged);
    QSignalSpy publicData(&index, &PdmIndex::indexDataChanged);

    index.setNumPoints(3);
    QCOMPARE(index.data(), (QVector<double>{0.0, 1.0, 2.0}));
    QCOMPARE(index.firstValue(), 0.0);
    QCOMPARE(index.lastValue(), 2.0);
    QCOMPARE(index.numValues(), 3);
    QCOMPARE(internal.count(), 1);
    QCOMPARE(publicData.count(), 1);

    // Shrinking to nothing is a change like any other, and the limits return to 0.
    index.setNumPoints(0);
    QCOMPARE(index.size(), qsizetype(0));
    QCOMPARE(index.firstValue(), 0.0);
    QCOMPARE(index.lastValue(), 0.0);
    QCOMPARE(index.numValues(), 0);
    QCOMPARE(publicData.count(), 2);
    // An equal count is ignored, without a data signal.
    index.setNumPoints(0);
    QCOMPARE(publicData.count(), 2);

    // Stored count: the vector is filled on load.
    PdmSequentialIndex stored(QStringLiteral("N"), PdmId(6));
    // The count in the limits is all that is needed: 4 rows become 0 to 3 when loadData runs.
    // Until then the size is 0.
    stored.setLimits(0.0, 3.0, 4);
    QCOMPARE(stored.size(), qsizetype(0));
    QVERIFY(stored.loadData(nullptr));
    QCOMPARE(stored.data(), (QVector<double>{0.0, 1.0, 2.0, 3.0}));

    // While blocked the change waits.
    index.setUpdateBlocked(true);
    // Two changes during the block, to 2 and then to 5 rows, must come out as a single report.
    index.setNumPoints(2);
    index.setNumPoints(5);
    QCOMPARE(publicData.count(), 2);
    QVERIFY(index.isChangePending());
    // Reports the pending change and lifts the block as well. The counters go from 2 to 3.
    index.flushPendingChange();
    QCOMPARE(internal.count(), 3);
    QCOMPARE(publicData.count(), 3);
    QVERIFY(!index.isUpdateBlocked());
    QVERIFY(!index.isChangePending());
    // With nothing pending, another flush is silent.
    index.flushPendingChange();
    QCOMPARE(publicData.count(), 3);

    // Counts moved a few rows at a time, some while a copy holds the old values: always 0 to
    // n - 1 with the vector's limits.
    QVector<double> held;
    // Starting from 5 rows, the list grows, shrinks, repeats a count and passes through 0.
    for (int n : {6, 7, 4, 4, 9, 1, 0, 2}) {
        // Takes a copy before the count changes. Qt containers share their data, so the index has
        // to detach before writing, or the copy would change too.
        if (n == 4 || n == 1)
            held = index.data();
        index.setNumPoints(n);
        QVector<double> expected(n);
        std::iota(expected.begin(), expected.end(), 0.0);
        QCOMPARE(index.data(), expected);
        // Limits are compared only when there are rows to have them.
        if (n > 0) {
            QCOMPARE(index.min(), 0.0);
            QCOMPARE(index.max(), double(n - 1));
        }
    }
    // The copy taken at 9 rows is untouched by the later counts.
    QCOMPARE(held, (QVector<double>{0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}));
}

void tst_PdmIndex::changeGuard()
{
    const PdmSharedNumericIndex numeric(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    QSignalSpy numericData(numeric.data(), &PdmIndex::indexDataChanged);
    {
        // The guard holds back the signals for as long as it exists; the inner braces decide when
        // it ends and the report goes out.
        PdmIndexChangeGuard guard(numeric);
        for (int i = 0; i < 10; ++i)
            numeric->append(double(i));
        QCOMPARE(numericData.count(), 0);
    }
    // Ten appends become one signal, and the limits already cover all ten values when it is
    // checked.
    QCOMPARE(numericData.count(), 1);
    QCOMPARE(numeric->numValues(), 10);
    QCOMPARE(numeric->lastValue(), 9.0);
    // The guard must close what it opened, or later changes would stay silent.
    QCOMPARE(numeric->dataVector()->updateDepth(), 0);

    const PdmSharedIntervalIndex interval = makeInterval({}, {});
    QSignalSpy intervalData(interval.data(), &PdmIndex::indexDataChanged);
    {
        PdmIndexChangeGuard guard(interval);
        // append writes to the selected vector, so the slot has to be switched between tops and
        // bases.
        interval->setCurrentVectorIndex(PdmIntervalIndex::TopSlot);
        interval->append(0.0);
        interval->append(10.0);
        interval->setCurrentVectorIndex(PdmIntervalIndex::BaseSlot);
        interval->append(10.0);
        interval->append(20.0);
        QCOMPARE(intervalData.count(), 0);
    }
    // One report per vector, tops first; the base vector stays selected.
    QCOMPARE(intervalData.count(), 2);
    QCOMPARE(interval->currentVectorIndex(), int(PdmIntervalIndex::BaseSlot));
    // 20 is the last base, so the limits were refreshed from both vectors after the guard ended.
    QCOMPARE(interval->lastValue(), 20.0);
    QCOMPARE(interval->topVector()->updateDepth(), 0);
    QCOMPARE(interval->baseVector()->updateDepth(), 0);

    PdmSharedSequentialIndex sequential(new PdmSequentialIndex(QStringLiteral("N"), PdmId(5)));
    QSignalSpy sequentialData(sequential.data(), &PdmIndex::indexDataChanged);
    {
        PdmIndexChangeGuard guard(sequential);
        // The same guard works on an index without a carrier, where it uses the block flag instead
        // of a vector's update depth.
        sequential->setNumPoints(4);
        sequential->setNumPoints(6);
        QCOMPARE(sequentialData.count(), 0);
    }
    QCOMPARE(sequentialData.count(), 1);
    QVERIFY(!sequential->isUpdateBlocked());

    // An index whose data is not loaded: nothing is opened and nothing closed.
    m_bridge->stored.insert(PdmId(900), {1, 2});
    const PdmSharedNumericIndex unloaded = storedNumeric(PdmId(900));
    {
        PdmIndexChangeGuard guard(unloaded);
        // The vector appears only after the guard was made, and the test opens a block on it by
        // itself. If the guard closed whatever it finds at the end, it would close this one.
        QVERIFY(unloaded->loadData());
        unloaded->dataVector()->beginUpdate();
    }
    // The block opened by someone else stays open.
    QCOMPARE(unloaded->dataVector()->updateDepth(), 1);
}

void tst_PdmIndex::changeGuardInsideGroupBlock()
{
    PdmSharedSequentialIndex sequential(new PdmSequentialIndex(QStringLiteral("N"), PdmId(5)));
    QSignalSpy data(sequential.data(), &PdmIndex::indexDataChanged);
    // The index is blocked before the guard comes, as a group with its own block would leave it.
    sequential->setUpdateBlocked(true);
    {
        PdmIndexChangeGuard guard(sequential);
        sequential->setNumPoints(3);
    }
    // The outer block still holds the change.
    QCOMPARE(data.count(), 0);
    QVERIFY(sequential->isUpdateBlocked());
    // The outer block ends here, and the change made inside the guard is finally reported.
    sequential->flushPendingChange();
    QCOMPARE(data.count(), 1);

    const PdmSharedNumericIndex numeric(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    QSignalSpy numericData(numeric.data(), &PdmIndex::indexDataChanged);
    // Blocks on a vector nest by depth: the guard's own level closes first and the signal waits
    // for the outer endUpdate.
    numeric->beginUpdate();
    {
        PdmIndexChangeGuard guard(numeric);
        numeric->append(1.0);
    }
    QCOMPARE(numericData.count(), 0);
    numeric->endUpdate();
    QCOMPARE(numericData.count(), 1);
}

void tst_PdmIndex::semanticReferences()
{
    // Made with an id and without a manager; the test only watches how often it is referenced.
    const PdmSharedSemantic depth(new PdmSemantic(QStringLiteral("Profundidade"), 2,
                                                  QStringLiteral("depth"), false, false, 0,
                                                  PdmId(500)));
    const PdmSharedSemantic vertical(new PdmSemantic(QStringLiteral("Cota"), 2,
                                                     QStringLiteral("verticaldepth"), false,
                                                     false, 0, PdmId(501)));
    PdmNumericIndex index(QStringLiteral("DEPT"), PdmId(40));
    QSignalSpy changed(&index, &PdmIndex::semanticChanged);

    index.setSemantic(depth);
    QCOMPARE(depth->referenceCount(), 1);
    QVERIFY(index.holdsSemanticReference());
    QVERIFY(!index.isVerticalDepth());
    QCOMPARE(changed.count(), 1);
    // The signal carries the semantic that was replaced, which is null the first time.
    QVERIFY(changed.at(0).at(0).value<PdmSharedSemantic>().isNull());
    QCOMPARE(index.state(), quint32(PdmIndex::SemanticBit));

    // Setting the same semantic must not count it twice.
    index.setSemantic(depth);
    QCOMPARE(depth->referenceCount(), 1);
    QCOMPARE(changed.count(), 1);

    index.setSemantic(vertical);
    // The reference moves: the old semantic drops to 0 as the new one rises to 1.
    QCOMPARE(depth->referenceCount(), 0);
    QCOMPARE(vertical->referenceCount(), 1);
    QVERIFY(index.isVerticalDepth());
    QCOMPARE(changed.at(1).at(0).value<PdmSharedSemantic>(), depth);

    // Out of the registry and back.
    index.releaseSemanticReference();
    // The second release has no effect, because the index remembers whether it holds a reference.
    // The same goes for the second retain below.
    index.releaseSemanticReference();
    QCOMPARE(vertical->referenceCount(), 0);
    QVERIFY(!index.holdsSemanticReference());
    index.retainSemanticReference();
    index.retainSemanticReference();
    QCOMPARE(vertical->referenceCount(), 1);

    // A count released with the registry is not taken back a second time.
    index.releaseSemanticReference();
    // The index has given up its reference already, so replacing the semantic must leave the old
    // count at 0 and not take it to -1.
    index.setSemantic(depth);
    QCOMPARE(vertical->referenceCount(), 0);
    QCOMPARE(depth->referenceCount(), 1);

    index.setSemantic(PdmSharedSemantic());
    QCOMPARE(depth->referenceCount(), 0);
    QVERIFY(!index.holdsSemanticReference());
    // With no semantic set there is nothing to retain, and the former one must not be counted.
    index.retainSemanticReference();
    QCOMPARE(depth->referenceCount(), 0);
}

void tst_PdmIndex::semanticFromStorageAndWorkingCopy()
{
    const PdmSharedSemantic depth(new PdmSemantic(QStringLiteral("Profundidade"), 2,
                                                  QStringLiteral("depth"), false, false, 0,
                                                  PdmId(500)));
    // A stored count already includes the stored index.
    depth->setReferenceCount(1);
    PdmNumericIndex stored(QStringLiteral("DEPT"), PdmId(40));
    // With true the count is left as it is, but the index takes on the reference that it stands
    // for. That is why the release below brings it to 0.
    stored.setSemantic(depth, true);
    QCOMPARE(depth->referenceCount(), 1);
    QVERIFY(stored.holdsSemanticReference());
    stored.releaseSemanticReference();
    QCOMPARE(depth->referenceCount(), 0);

    // An index with the working copy id keeps its semantic without counting as a user of it, so
    // neither setting, retaining nor clearing moves the count.
    PdmNumericIndex copy(QStringLiteral("DEPT"), PdmId(PdmWorkingCopyId));
    copy.setSemantic(depth);
    QCOMPARE(depth->referenceCount(), 0);
    QVERIFY(!copy.holdsSemanticReference());
    QCOMPARE(copy.semantic(), depth);
    copy.retainSemanticReference();
    QCOMPARE(depth->referenceCount(), 0);
    copy.setSemantic(PdmSharedSemantic());
    QCOMPARE(depth->referenceCount(), 0);
}

void tst_PdmIndex::measureDatumAndUserOffset()
{
    PdmNumericIndex index(QStringLiteral("DEPT"), PdmId(40));
    QSignalSpy datum(&index, &PdmNumericIndex::measureDatumChanged);
    // Without the attribute the datum reads as 1, yet hasMeasureDatum is false. The comparison in
    // setMeasureDatum uses 0 instead, so the two defaults differ.
    QCOMPARE(index.measureDatum(), 1);
    QVERIFY(!index.hasMeasureDatum());
    // An absent attribute reads as 0 for the comparison.
    QVERIFY(!index.setMeasureDatum(0));
    QCOMPARE(datum.count(), 0);

    QVERIFY(index.setMeasureDatum(PdmIndex::MeanSeaLevelDatum));
    QCOMPARE(datum.count(), 1);
    QCOMPARE(index.measureDatum(), 4);
    QVERIFY(index.hasMeasureDatum());
    QCOMPARE(index.objectAttribute(QStringLiteral("datumVertical")).toInt(), 4);
    // The same datum again returns false and is silent; passing true as the second argument forces
    // the change and the signal.
    QVERIFY(!index.setMeasureDatum(PdmIndex::MeanSeaLevelDatum));
    QCOMPARE(datum.count(), 1);
    QVERIFY(index.setMeasureDatum(PdmIndex::MeanSeaLevelDatum, true));
    QCOMPARE(datum.count(), 2);

    // Both start with other values, to show that a failed read overwrites them with 0 and an empty
    // unit.
    double offset = -1.0;
    Unit unit(QStringLiteral("m"));
    QVERIFY(!index.userOffset(&offset, &unit));
    QCOMPARE(offset, 0.0);
    QVERIFY(unit.symbol().isEmpty());
    QVERIFY(!index.hasUserOffset());

    QVERIFY(index.setUserOffset(12.5, Unit(QStringLiteral("ft"))));
    // A new offset is announced through the datum signal; there is no separate one.
    QCOMPARE(datum.count(), 3);
    QVERIFY(index.hasUserOffset());
    QVERIFY(index.userOffset(&offset, &unit));
    QCOMPARE(offset, 12.5);
    QCOMPARE(unit.symbol(), QStringLiteral("ft"));
    QCOMPARE(index.objectAttribute(QStringLiteral("userOffset")).toDouble(), 12.5);
    QCOMPARE(index.objectAttribute(QStringLiteral("userOffsetUnit")).toString(), QStringLiteral("ft"));
    // Both output pointers may be null when only the answer is wanted.
    QVERIFY(index.userOffset(nullptr, nullptr));
    // Unchanged: false, but the signal comes all the same.
    QVERIFY(!index.setUserOffset(12.5, Unit(QStringLiteral("ft"))));
    QCOMPARE(datum.count(), 4);
    // The number is the same and only the unit differs, which is enough to count as a change.
    QVERIFY(index.setUserOffset(12.5, Unit(QStringLiteral("m"))));

    // Only the offset, no unit: not a user offset.
    PdmIntervalIndex interval(QStringLiteral("ZONAS"), PdmId(41));
    QSignalSpy intervalDatum(&interval, &PdmIntervalIndex::measureDatumChanged);
    interval.addObjectAttribute(QStringLiteral("userOffset"), 3.0);
    // An offset is recognised only when value and unit are both present.
    QVERIFY(!interval.userOffset(&offset, &unit));
    QVERIFY(interval.setMeasureDatum(PdmIndex::RotaryTableDatum));
    QCOMPARE(intervalDatum.count(), 1);
    QCOMPARE(interval.measureDatum(), 8);
}

void tst_PdmIndex::groupLink()
{
    m_bridge->stored.insert(PdmId(900), {100, 200, 300});
    const PdmSharedNumericIndex index = storedNumeric(PdmId(900));
    PdmSharedCurveGroup first(new PdmCurveGroup(QStringLiteral("corrida 1"), PdmId(60)));
    PdmSharedCurveGroup second(new PdmCurveGroup(QStringLiteral("corrida 2"), PdmId(61)));
    QSignalSpy changed(index.data(), &PdmIndex::groupChanged);

    // Joining a first group does not load.
    QVERIFY(index->setGroup(first));
    QCOMPARE(index->group(), first);
    QCOMPARE(m_bridge->loadCount, 0);
    QCOMPARE(changed.count(), 1);
    QVERIFY(changed.at(0).at(0).value<PdmSharedCurveGroup>().isNull());
    QCOMPARE(index->state(), quint32(PdmIndex::GroupBit));

    // The group it already has: true, but no signal.
    QVERIFY(index->setGroup(first));
    QCOMPARE(changed.count(), 1);

    // Moving between live groups loads first.
    QVERIFY(index->setGroup(second));
    QCOMPARE(m_bridge->loadCount, 1);
    QVERIFY(index->dataVector());
    QCOMPARE(changed.at(1).at(0).value<PdmSharedCurveGroup>(), first);

    // A failing load leaves the index where it was.
    const PdmSharedNumericIndex failing = storedNumeric(PdmId(901));
    QVERIFY(failing->setGroup(first));
    QSignalSpy failingChanged(failing.data(), &PdmIndex::groupChanged);
    // Joining the first group set a state bit; it is cleared so that the failed move can be shown
    // to mark nothing.
    failing->maskState(0);
    QString error;
    QVERIFY(!failing->setGroup(second, &error));
    QCOMPARE(error, QStringLiteral("no row 901"));
    QCOMPARE(failing->group(), first);
    QCOMPARE(failingChanged.count(), 0);
    QCOMPARE(failing->state(), 0u);
    // Leaving for no group needs no values.
    QVERIFY(failing->setGroup(PdmSharedCurveGroup()));
    QVERIFY(failing->group().isNull());

    // The link is weak: a group that is gone is no longer the index's.
    const QWeakPointer<PdmCurveGroup> watch = second;
    second.reset();
    QVERIFY(watch.isNull());
    QVERIFY(index->group().isNull());
    const PdmSharedNumericIndex third = storedNumeric(PdmId(901));
    // Succeeds although 901 cannot be loaded, since a first group needs no values.
    QVERIFY(third->setGroup(first));
}

void tst_PdmIndex::intervalWorkUnit()
{
    const PdmSharedIntervalIndex index = makeInterval({0, 10}, {10, 20});
    index->setUnit(Unit(QStringLiteral("m")));
    QVERIFY(index->setWorkUnit(Unit(QStringLiteral("ft"))));
    QCOMPARE(index->topVector()->workUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(index->baseVector()->workUnit().symbol(), QStringLiteral("ft"));
    // Asking for the work unit already in use is a success, not a failure.
    QVERIFY(index->setWorkUnit(Unit(QStringLiteral("ft"))));
    // Seconds cannot be converted from metres, so the call is refused.
    QVERIFY(!index->setWorkUnit(Unit(QStringLiteral("s"))));

    // Neither loaded, or only the bases: false.
    PdmIntervalIndex unloaded(QStringLiteral("Z"), PdmId(41));
    QVERIFY(!unloaded.setWorkUnit(Unit(QStringLiteral("ft"))));
    PdmSharedNumericData bases(new PdmNumericData(QVector<double>{1.0}, true, PdmDefaultNaValue));
    bases->vector()->setUnit(Unit(QStringLiteral("m")));
    PdmIntervalIndex halfLoaded(QStringLiteral("Z"), PdmId(42));
    // The tops have an id with nothing stored under it, the bases come loaded.
    halfLoaded.setData(PdmNumericDataHandle(PdmId(920), m_bridge.get()), PdmNumericDataHandle(bases));
    // Returns false for the missing tops, and yet the bases have taken the work unit. A false
    // result therefore does not mean that nothing changed.
    QVERIFY(!halfLoaded.setWorkUnit(Unit(QStringLiteral("ft"))));
    QCOMPARE(bases->vector()->workUnit().symbol(), QStringLiteral("ft"));
}

void tst_PdmIndex::registrySteps()
{
    const PdmSharedSemantic depth(new PdmSemantic(QStringLiteral("Profundidade"), 2,
                                                  QStringLiteral("depth"), false, false, 0,
                                                  PdmId(500)));
    const PdmSharedNumericIndex numeric =
        m_dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    numeric->setSemantic(depth);
    // The id is kept to ask for the carrier after the index has left the registry.
    const PdmId carrierId = numeric->dataHandle().id();
    QVERIFY(m_dm->isRegistered(carrierId));
    // Removal takes out the index together with its carrier and gives back the semantic reference.
    // The index object itself lives on through the shared pointer.
    QVERIFY(PdmIndexRemoveFromRegistry(m_dm.get(), numeric));
    QVERIFY(!m_dm->isRegistered(numeric->id()));
    QVERIFY(!m_dm->isRegistered(carrierId));
    QCOMPARE(depth->referenceCount(), 0);
    // Brings back all three: index, carrier and reference.
    PdmIndexResurrectInRegistry(m_dm.get(), numeric, false);
    QVERIFY(m_dm->isRegistered(numeric->id()));
    QVERIFY(m_dm->isRegistered(carrierId));
    QCOMPARE(depth->referenceCount(), 1);

    const PdmSharedIntervalIndex interval =
        m_dm->createShared(new PdmIntervalIndex(QStringLiteral("ZONAS"), m_dm.get()));
    // Both carrier ids are needed, since an interval index must take its two carriers along in
    // each direction.
    const PdmId tops = interval->topsHandle().id();
    const PdmId bases = interval->basesHandle().id();
    QVERIFY(PdmIndexRemoveFromRegistry(m_dm.get(), interval));
    QVERIFY(!m_dm->isRegistered(tops) && !m_dm->isRegistered(bases));
    QVERIFY(!m_dm->isRegistered(interval->id()));
    // Called with true this time, after which the index reports itself as new.
    PdmIndexResurrectInRegistry(m_dm.get(), interval, true);
    QVERIFY(m_dm->isRegistered(tops) && m_dm->isRegistered(bases));
    QVERIFY(interval->isNew());

    // A sequential index has no carrier, so only the index entry and the semantic reference are
    // involved.
    const PdmSharedSequentialIndex sequential =
        m_dm->createShared(new PdmSequentialIndex(QStringLiteral("N"), PdmId(70)));
    sequential->setSemantic(depth);
    // One reference from the numeric index brought back above, one from this index.
    QCOMPARE(depth->referenceCount(), 2);
    QVERIFY(PdmIndexRemoveFromRegistry(m_dm.get(), sequential));
    QCOMPARE(depth->referenceCount(), 1);
    QVERIFY(!m_dm->isRegistered(PdmId(70)));
    PdmIndexResurrectInRegistry(m_dm.get(), sequential, false);
    QVERIFY(m_dm->isRegistered(PdmId(70)));
    QCOMPARE(depth->referenceCount(), 2);

    // An unloaded carrier is not loaded for the removal.
    m_bridge->stored.insert(PdmId(900), {1});
    const PdmSharedNumericIndex stored = storedNumeric(PdmId(900));
    // storedNumeric does not register its index, so this is done here by hand.
    m_dm->addObjectToMap(stored);
    QVERIFY(PdmIndexRemoveFromRegistry(m_dm.get(), stored));
    QVERIFY(!m_dm->isRegistered(stored->id()));
    // Registering or removing works by id, without reading the values in either direction.
    QCOMPARE(m_bridge->loadCount, 0);
    PdmIndexResurrectInRegistry(m_dm.get(), stored, false);
    QVERIFY(m_dm->isRegistered(stored->id()));
    QCOMPARE(m_bridge->loadCount, 0);

    // A missing manager or a null index is answered with false.
    QVERIFY(!PdmIndexRemoveFromRegistry(nullptr, numeric));
    QVERIFY(!PdmIndexRemoveFromRegistry(m_dm.get(), PdmSharedIndex()));
}

// Runs on a QCoreApplication, which is enough for signals and units without a GUI.
QTEST_GUILESS_MAIN(tst_PdmIndex)
#include "tst_pdmIndex.moc"
