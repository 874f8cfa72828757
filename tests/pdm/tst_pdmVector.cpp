/*
 * Exercises the pdm vector classes from outside: values, per-sample validity flags, the NA value,
 * running limits, units, change signals and the interfaces that forward to a current vector. The
 * helpers in the anonymous namespace rebuild limits and invalid positions the slow way, so the
 * vector's own bookkeeping has an independent result to be compared with. Table-driven tests take
 * their rows from the matching _data slot, and most build a new vector per row. Edits made between
 * beginUpdate and endUpdate must stay silent until the outermost block closes, then yield at most
 * one signal of each kind. The last test mixes these edits at random and checks them against a
 * plain model after each step.
 */
#include "zornaTestUnits.h"
#include "pdmMath.h"
#include "pdmVector.h"
#include "unit.h"
#include "unitManager.h"

#include <QList>
#include <QRandomGenerator>
#include <QBitArray>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Doubles as the marker for "no limits": a vector with nothing to count reports min as this value
// and max as its negative, so min > max tells an empty range.
const double kLargest = std::numeric_limits<double>::max();
// Several rows need this number to lie below the ordinary samples: with hasNa false, {3, -1, kNa,
// 8} must give kNa itself as the minimum.
const double kNa = PdmDefaultNaValue;

// Asks isValid for each sample instead of reading the mask, so it also works when the mask is
// empty. The result is ascending, so expected lists must be written in ascending order too.
QList<qsizetype> invalidPositions(const PdmVector<double> &v)
{
    QList<qsizetype> out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (!v.isValid(i))
            out.append(i);
    }
    return out;
}

// The mask invariants: count == set bits, empty mask when 0, one bit per value otherwise.
template <class T>
bool maskIsConsistent(const PdmVector<T> &v, QString *why)
{
    const QBitArray &mask = v.invalidMask();
    // With no invalid sample the mask must have been dropped altogether. A mask of the right size
    // with all bits clear counts as a failure here.
    if (v.invalidCount() == 0) {
        if (mask.size() != 0) {
            *why = QStringLiteral("mask of size %1 with count 0").arg(mask.size());
            return false;
        }
        return true;
    }
    if (mask.size() != v.size()) {
        *why = QStringLiteral("mask size %1, values %2").arg(mask.size()).arg(v.size());
        return false;
    }
    // Set bits mean invalid samples, so the stored count has to match the number of true bits, not
    // of false ones.
    if (mask.count(true) != v.invalidCount()) {
        *why = QStringLiteral("count %1, set bits %2").arg(v.invalidCount()).arg(mask.count(true));
        return false;
    }
    return true;
}

// Result of a full scan. The starting values are reversed on purpose, so the first counted value
// replaces both, and a scan that counts nothing returns the same pair as an empty vector.
struct BruteLimits
{
    double min = kLargest;
    double max = -kLargest;
};

// Reference scan in plain index order. The invalid list needs an entry for each value, because
// at(i) is read for every index. NA is matched by exact equality and only while hasNa is true, so
// the NA number is an ordinary sample otherwise.
BruteLimits bruteLimits(const QList<double> &values, const QList<bool> &invalid, bool hasNa,
                        double na)
{
    BruteLimits out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (invalid.at(i) || (hasNa && values.at(i) == na))
            continue;
        // The running limit is the first argument: a comparison with NaN is false, so std::min and
        // std::max then return that first argument and a NaN leaves the limit as it was.
        out.min = std::min(out.min, values.at(i));
        out.max = std::max(out.max, values.at(i));
    }
    return out;
}

// Takes values, flags and NA settings from the vector itself, so it checks only the limits.
// Contents have to be verified separately before its result means anything.
BruteLimits bruteLimits(const PdmNumericVector &v)
{
    QList<bool> invalid;
    for (qsizetype i = 0; i < v.size(); ++i)
        invalid.append(!v.isValid(i));
    return bruteLimits(v.data(), invalid, v.hasNa(), v.naValue());
}

// Applies one row of the operation table.
void applyOperation(PdmNumericVector &v, const QString &op, int a, int b, double value)
{
    // The meaning of a and b depends on the operation: insert and remove read them as position and
    // count, move as source and target, and rows leave unused ones at 0.
    if (op == QLatin1String("append")) {
        v.append(value);
    } else if (op == QLatin1String("insert")) {
        v.insert(a, b, value);
    } else if (op == QLatin1String("insert1")) {
        v.insert(a, value);
    } else if (op == QLatin1String("remove")) {
        v.remove(a, b);
    } else if (op == QLatin1String("replace")) {
        v.replace(a, value);
    } else if (op == QLatin1String("setNa")) {
        v.setNa(a);
    } else if (op == QLatin1String("setValid")) {
        // Here b is a flag: 0 invalidates the sample at a, any other number validates it.
        v.setValid(a, b != 0);
    } else if (op == QLatin1String("move")) {
        v.move(a, b);
    } else if (op == QLatin1String("setData")) {
        v.setData(QVector<double>{1.0, 2.0, 3.0});
    } else if (op == QLatin1String("clear")) {
        v.clear();
    } else if (op == QLatin1String("setNaValue")) {
        // Here b says whether an NA value exists and value is the NA number, so a row with b = 1
        // and value 50.0 makes 50 the NA value.
        v.setNaValue(b != 0, value);
    } else if (op == QLatin1String("assign")) {
        // The source always holds {7, 8}; a nonzero a makes its second sample invalid, which lets
        // the rows tell whether flags travel with an assignment.
        PdmNumericVector source(QVector<double>{7.0, 8.0}, true, kNa);
        if (a != 0)
            source.setValid(1, false);
        v = source;
    } else {
        // QFAIL returns from this helper only. The failure is recorded, but the calling test
        // carries on with its own checks.
        QFAIL(qPrintable(QStringLiteral("unknown operation ") + op));
    }
}

// Records the order of the two signals.
class SignalLog : public QObject
{
public:
    // Appends one letter per signal to a single string, so a test can compare count and order at
    // once: "DV" means one data signal followed by one validity signal. Two separate spies would
    // show the counts but not the order.
    explicit SignalLog(PdmVectorBase *v)
    {
        // Passing this as the context object ends the connection when the log is destroyed, so the
        // lambda cannot write to a dead string if the vector lives longer.
        connect(v, &PdmVectorBase::dataChanged, this, [this] { events += QLatin1Char('D'); });
        connect(v, &PdmVectorBase::invalidDataChanged, this, [this] { events += QLatin1Char('V'); });
    }
    QString events;
};

} // namespace

// Holders that mix in the vector interfaces as indexes and curves do.
class TstNumericHolder : public QObject, public PdmNumericVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmNumericVectorInterface)

public:
    // Leaves the interface without vectors on purpose; setUp registers them later, which lets the
    // tests look at the state before any vector is current.
    TstNumericHolder() : tops(true, kNa), bases(true, kNa) {}
    // The order of the list fixes the indexes: 0 selects tops, 1 selects bases. The pointers refer
    // to members of this object, so they stay good as long as the holder does.
    void setUp() { setVectors({&tops, &bases}); }
    bool select(int position) { return setCurrentVectorIndex(position); }
    // Both vectors stay row-aligned, as the interval index and the multiple curve need.
    void move(qsizetype from, qsizetype to) override
    {
        tops.move(from, to);
        bases.move(from, to);
    }

    // Both are public so that tests can look behind the interface and see which of the two an
    // operation really reached.
    PdmNumericVector tops;
    PdmNumericVector bases;
};

// Unlike the numeric holder, this one registers its vector in the constructor, so appends work as
// soon as it exists.
class TstTextHolder : public QObject, public PdmTextVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmTextVectorInterface)

public:
    // The member is built before the constructor body runs, so setVectors is handed the address of
    // a finished vector.
    TstTextHolder() : text(true, QStringLiteral("-")) { setVectors({&text}); }
    PdmVector<QString> text;
};

// Offers the read-only interface. The tests fill the public member directly and then read through
// the interface, which must show the vector's present contents.
class TstConstHolder : public QObject, public PdmConstNumericVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmConstNumericVectorInterface)

public:
    TstConstHolder() : values(false, kNa) { setVectors({&values}); }
    PdmNumericVector values;
};

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The two have to agree on column names and types, since QFETCH looks
// columns up by name.
class tst_PdmVector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction();
    void tenAppendsInOneBlock();
    void nestedBlocks();
    void unmatchedEndUpdate();
    void forceClosesEveryBlock();
    void changeGuard();
    void editFromSlotAtBlockEnd();

    void operations_data();
    void operations();
    void clearOfEmptyVector();

    void limits_data();
    void limits();
    void limitsIncremental();
    void limitsAfterNaChange_data();
    void limitsAfterNaChange();
    void limitsWaitForBlockEnd();
    void limitsAfterReplacedLimits();
    void copiesAndAssignment();
    void sharing();
    void rewriteInPlace();

    void iteration_data();
    void iteration();
    void isAlmostEqualTable_data();
    void isAlmostEqualTable();
    void isSorted_data();
    void isSorted();

    void workUnit();
    void setUnitClearsWorkUnit();

    void textVector();
    void interfaces();
    void interfaceCastsByName();

    void randomOperations_data();
    void randomOperations();
};

// Runs before the other slots because the unit tests build units from symbols. If it fails, QtTest
// does not run the remaining test functions, so missing units show up here as one error with its
// reason.
void tst_PdmVector::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmVector::construction()
{
    const PdmNumericVector empty(true, kNa);
    QCOMPARE(empty.size(), qsizetype(0));
    QVERIFY(empty.hasNa());
    QCOMPARE(empty.naValue(), kNa);
    QCOMPARE(empty.invalidCount(), qsizetype(0));
    QCOMPARE(empty.invalidMask().size(), qsizetype(0));
    // With nothing to count the limits are the reversed pair, not 0 and 0, which could be mistaken
    // for real data.
    QCOMPARE(empty.min(), kLargest);
    QCOMPARE(empty.max(), -kLargest);
    QCOMPARE(empty.updateDepth(), 0);
    QVERIFY(empty.unit().isNull());
    QVERIFY(empty.workUnit().isNull());

    // NA value kept while hasNa is false, and limits computed at construction.
    const PdmNumericVector filled(QVector<double>{3.0, -1.0, kNa, 8.0}, false, 5.0);
    QVERIFY(!filled.hasNa());
    QCOMPARE(filled.naValue(), 5.0);
    // hasNa is false, so the kNa sample takes part and becomes the minimum. The same values with
    // hasNa true give -1 below.
    QCOMPARE(filled.min(), kNa);
    QCOMPARE(filled.max(), 8.0);
    const PdmNumericVector withNa(QVector<double>{3.0, -1.0, kNa, 8.0}, true, kNa);
    QCOMPARE(withNa.min(), -1.0);
    QCOMPARE(withNa.max(), 8.0);
    // NA and validity are separate properties: the sample at 2 is NA and still valid, and no flag
    // is set at construction.
    for (qsizetype i = 0; i < withNa.size(); ++i)
        QVERIFY(withNa.isValid(i));
    QVERIFY(withNa.isNa(2));
    QVERIFY(!filled.isNa(2));

    // Every vector is a PdmVectorBase in Qt's meta system.
    QCOMPARE(QByteArray(withNa.metaObject()->className()), QByteArray("PdmVectorBase"));
}

// One block must turn any number of appends into a single data signal, and appending must not
// raise a validity signal, since new samples start valid.
void tst_PdmVector::tenAppendsInOneBlock()
{
    PdmNumericVector v(true, kNa);
    QSignalSpy data(&v, &PdmVectorBase::dataChanged);
    QSignalSpy validity(&v, &PdmVectorBase::invalidDataChanged);
    v.beginUpdate();
    for (int i = 0; i < 10; ++i)
        v.append(i);
    QCOMPARE(data.count(), 0);
    v.endUpdate();
    QCOMPARE(data.count(), 1);
    QCOMPARE(validity.count(), 0);
    QCOMPARE(v.size(), qsizetype(10));
    QCOMPARE(v.updateDepth(), 0);

    // Outside a block every append reports at once.
    v.append(10.0);
    v.append(11.0);
    // One signal came from the block and one from each of the two later appends: 1 + 2 = 3.
    QCOMPARE(data.count(), 3);
}

// Only the outermost endUpdate may report. The validity change is made first and the data change
// second, so the expected "DV" shows that the signal order is fixed and does not follow the order
// of the edits.
void tst_PdmVector::nestedBlocks()
{
    PdmNumericVector v(QVector<double>{1.0, 2.0, 3.0}, true, kNa);
    SignalLog log(&v);
    v.beginUpdate();
    v.beginUpdate();
    QCOMPARE(v.updateDepth(), 2);
    v.setValid(1, false);
    v.append(4.0);
    v.endUpdate();
    QCOMPARE(v.updateDepth(), 1);
    // The inner block has closed with both kinds of change pending, yet nothing may go out while
    // the depth is still 1.
    QCOMPARE(log.events, QString());
    // Removing the first sample also shifts the invalid flag from 1 to 0. That is a second
    // validity change in the same block, and still only one V may follow.
    v.remove(0, 1);
    v.endUpdate();
    // Data first, then validity, once each.
    QCOMPARE(log.events, QStringLiteral("DV"));
    QCOMPARE(v.updateDepth(), 0);

    // A block with nothing owed emits nothing.
    v.beginUpdate();
    v.endUpdate();
    QCOMPARE(log.events, QStringLiteral("DV"));
}

// An endUpdate without a block, forced or not, must leave the depth at 0. If it fell to -1, the
// counter would no longer match the blocks opened afterwards.
void tst_PdmVector::unmatchedEndUpdate()
{
    PdmNumericVector v(QVector<double>{1.0}, true, kNa);
    SignalLog log(&v);
    v.endUpdate();
    v.endUpdate(true);
    QCOMPARE(v.updateDepth(), 0);
    QCOMPARE(log.events, QString());
    // Still reports at once afterwards.
    v.append(2.0);
    QCOMPARE(log.events, QStringLiteral("D"));
}

void tst_PdmVector::forceClosesEveryBlock()
{
    PdmNumericVector v(QVector<double>{1.0, 5.0}, true, kNa);
    SignalLog log(&v);
    v.beginUpdate();
    v.beginUpdate();
    v.beginUpdate();
    v.remove(1, 1); // the maximum: limits wait for the block's end
    v.setValid(0, false);
    v.endUpdate(true);
    QCOMPARE(v.updateDepth(), 0);
    QCOMPARE(log.events, QStringLiteral("DV"));
    // The removal left only the sample 1.0 and that one is invalid, so nothing counts and the
    // empty limits come back.
    QCOMPARE(v.min(), kLargest);
    QCOMPARE(v.max(), -kLargest);
    // The blocks are gone: later edits report at once and a stray end does nothing.
    v.endUpdate();
    v.append(3.0);
    QCOMPARE(log.events, QStringLiteral("DVD"));
}

// The guard closes one block when it goes out of scope but does not open one, so each guard here
// is preceded by a beginUpdate of the test's own.
void tst_PdmVector::changeGuard()
{
    PdmNumericVector v(true, kNa);
    QSignalSpy data(&v, &PdmVectorBase::dataChanged);
    v.beginUpdate();
    {
        // The depth is 2 from here on. The guard ends one block at the brace, which leaves 1 and
        // keeps the append unreported.
        v.beginUpdate();
        PdmVectorChangeGuard guard(&v);
        v.append(1.0);
    }
    QCOMPARE(v.updateDepth(), 1);
    QCOMPARE(data.count(), 0);
    {
        // An otherwise empty scope: the guard's end is the only effect, and it closes the outer
        // block, so the append made earlier is reported now.
        PdmVectorChangeGuard guard(&v);
    }
    QCOMPARE(v.updateDepth(), 0);
    QCOMPARE(data.count(), 1);

    // A guard outliving its vector does nothing.
    auto *doomed = new PdmNumericVector(true, kNa);
    doomed->beginUpdate();
    {
        PdmVectorChangeGuard guard(doomed);
        // The vector dies while the guard still refers to it. The guard's destructor runs at the
        // next brace and has to notice this instead of calling into freed memory.
        delete doomed;
    }
}

void tst_PdmVector::editFromSlotAtBlockEnd()
{
    // A slot that edits the vector while the owed signal goes out is reported, not lost.
    PdmNumericVector v(true, kNa);
    int calls = 0;
    connect(&v, &PdmVectorBase::dataChanged, this, [&] {
        // Only the first call edits. Without the condition each append would trigger the slot
        // again and the recursion would never end.
        if (++calls == 1)
            v.append(2.0);
    });
    v.beginUpdate();
    v.append(1.0);
    v.endUpdate();
    // The first call is the signal owed by the block, the second comes from the append made inside
    // the slot. Owed state therefore has to be settled before the signal goes out, or the nested
    // change would be mixed up with it.
    QCOMPARE(calls, 2);
    QCOMPARE(v.size(), qsizetype(2));
    QCOMPARE(v.updateDepth(), 0);
}

void tst_PdmVector::operations_data()
{
    // Each row holds the flags to set up, the operation with its arguments, then the expected
    // values, flags and number of signals. Every row starts from the values 10 to 50.
    QTest::addColumn<QList<int>>("initialInvalid");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<int>("dataSignals");
    QTest::addColumn<int>("validitySignals");

    const QList<int> none;
    // One invalid sample at position 2, not two invalid samples.
    const QList<int> two{2};
    const QList<double> start{10, 20, 30, 40, 50};
    QTest::newRow("append, clean") << none << "append" << 0 << 0 << 60.0 << QList<double>{10, 20, 30, 40, 50, 60} << none << 1 << 0;
    QTest::newRow("append grows the mask clear") << two << "append" << 0 << 0 << 60.0 << QList<double>{10, 20, 30, 40, 50, 60} << two << 1 << 0;
    QTest::newRow("insert into clean: data only") << none << "insert" << 1 << 2 << 15.0 << QList<double>{10, 15, 15, 20, 30, 40, 50} << none << 1 << 0;
    // Two samples go in at 1, so the flag moves from 2 to 2 + 2 = 4. The set of invalid positions
    // has changed, which is why a validity signal is expected as well.
    QTest::newRow("insert before invalid moves its flag") << two << "insert" << 1 << 2 << 15.0 << QList<double>{10, 15, 15, 20, 30, 40, 50} << QList<int>{4} << 1 << 1;
    QTest::newRow("insert right at invalid moves it") << two << "insert" << 2 << 1 << 25.0 << QList<double>{10, 20, 25, 30, 40, 50} << QList<int>{3} << 1 << 1;
    // The insertion point lies behind the flag, so the flagged position stays 2 and only the data
    // signal is due, even though the mask has to grow.
    QTest::newRow("insert after invalid") << two << "insert" << 3 << 1 << 35.0 << QList<double>{10, 20, 30, 35, 40, 50} << two << 1 << 0;
    // Position 5 equals the size and is a permitted insertion point; it behaves like an append.
    QTest::newRow("insert at end") << two << "insert" << 5 << 1 << 60.0 << QList<double>{10, 20, 30, 40, 50, 60} << two << 1 << 0;
    // A count of 0 or below is ignored entirely: no values, no flags, no signal.
    QTest::newRow("insert count 0") << two << "insert" << 1 << 0 << 15.0 << start << two << 0 << 0;
    QTest::newRow("insert count -1") << two << "insert" << 1 << -1 << 15.0 << start << two << 0 << 0;
    QTest::newRow("insert one") << two << "insert1" << 0 << 0 << 5.0 << QList<double>{5, 10, 20, 30, 40, 50} << QList<int>{3} << 1 << 1;
    // The count of invalid samples falls to 0 here, so the mask has to disappear and not just lose
    // its bit.
    QTest::newRow("remove the only invalid empties the mask") << two << "remove" << 2 << 1 << 0.0 << QList<double>{10, 20, 40, 50} << none << 1 << 1;
    QTest::newRow("remove before invalid") << two << "remove" << 0 << 1 << 0.0 << QList<double>{20, 30, 40, 50} << QList<int>{1} << 1 << 1;
    QTest::newRow("remove after invalid") << two << "remove" << 3 << 2 << 0.0 << QList<double>{10, 20, 30} << two << 1 << 0;
    // The flag at 1 goes with its sample and the flag at 3 slides down to 2.
    QTest::newRow("remove one of two invalid") << QList<int>{1, 3} << "remove" << 1 << 1 << 0.0 << QList<double>{10, 30, 40, 50} << two << 1 << 1;
    // Positions 0 to 2 go, taking the flag at 1 with them. The flag at 4 moves to 4 - 3 = 1, so
    // the position list looks partly unchanged although the samples are different.
    QTest::newRow("remove a run over invalid") << QList<int>{1, 4} << "remove" << 0 << 3 << 0.0 << QList<double>{40, 50} << QList<int>{1} << 1 << 1;
    QTest::newRow("remove clean") << none << "remove" << 4 << 1 << 0.0 << QList<double>{10, 20, 30, 40} << none << 1 << 0;
    QTest::newRow("remove count 0") << two << "remove" << 1 << 0 << 0.0 << start << two << 0 << 0;
    // A new value does not make an invalid sample valid; only the data changes.
    QTest::newRow("replace keeps the flag") << two << "replace" << 2 << 0 << 99.0 << QList<double>{10, 20, 99, 40, 50} << two << 1 << 0;
    QTest::newRow("replace max by smaller") << none << "replace" << 4 << 0 << 45.0 << QList<double>{10, 20, 30, 40, 45} << none << 1 << 0;
    QTest::newRow("replace by larger") << none << "replace" << 0 << 0 << 70.0 << QList<double>{70, 20, 30, 40, 50} << none << 1 << 0;
    QTest::newRow("replace by NA") << none << "replace" << 0 << 0 << kNa << QList<double>{kNa, 20, 30, 40, 50} << none << 1 << 0;
    QTest::newRow("setNa") << none << "setNa" << 4 << 0 << 0.0 << QList<double>{10, 20, 30, 40, kNa} << none << 1 << 0;
    QTest::newRow("invalidate sizes the mask") << none << "setValid" << 4 << 0 << 0.0 << start << QList<int>{4} << 0 << 1;
    QTest::newRow("revalidate empties the mask") << two << "setValid" << 2 << 1 << 0.0 << start << none << 0 << 1;
    QTest::newRow("invalidate an invalid sample: silent") << two << "setValid" << 2 << 0 << 0.0 << start << two << 0 << 0;
    QTest::newRow("validate a valid sample: silent") << two << "setValid" << 1 << 1 << 0.0 << start << two << 0 << 0;
    // New data starts out entirely valid, so dropping the old flag is a validity change of its
    // own.
    QTest::newRow("setData over invalid: both, all valid") << two << "setData" << 0 << 0 << 0.0 << QList<double>{1, 2, 3} << none << 1 << 1;
    QTest::newRow("setData clean") << none << "setData" << 0 << 0 << 0.0 << QList<double>{1, 2, 3} << none << 1 << 0;
    QTest::newRow("clear with invalid") << two << "clear" << 0 << 0 << 0.0 << QList<double>{} << none << 1 << 1;
    QTest::newRow("clear clean") << none << "clear" << 0 << 0 << 0.0 << QList<double>{} << none << 1 << 0;
    QTest::newRow("move up takes the flag") << QList<int>{1} << "move" << 1 << 3 << 0.0 << QList<double>{10, 30, 40, 20, 50} << QList<int>{3} << 1 << 1;
    QTest::newRow("move down takes the flag") << QList<int>{3} << "move" << 3 << 0 << 0.0 << QList<double>{40, 10, 20, 30, 50} << QList<int>{0} << 1 << 1;
    // The moved sample is valid, but taking it from 0 to 4 shifts everything between down by one,
    // and the flag at 2 ends up at 1.
    QTest::newRow("move across a flag shifts it") << two << "move" << 0 << 4 << 0.0 << QList<double>{20, 30, 40, 50, 10} << QList<int>{1} << 1 << 1;
    QTest::newRow("move clean") << none << "move" << 0 << 4 << 0.0 << QList<double>{20, 30, 40, 50, 10} << none << 1 << 0;
    // A move from 0 to 2 touches only positions 0 to 2, so the flag at 4 stays and no validity
    // signal is due.
    QTest::newRow("move beside the flags") << QList<int>{4} << "move" << 0 << 2 << 0.0 << QList<double>{20, 30, 10, 40, 50} << QList<int>{4} << 1 << 0;
    // The flags do move with their samples, yet positions 1 to 3 are all invalid before and after.
    // The signal depends on whether the set of positions differs, not on whether flags were
    // handled.
    QTest::newRow("move among invalid samples") << QList<int>{1, 2, 3} << "move" << 1 << 3 << 0.0 << QList<double>{10, 30, 40, 20, 50} << QList<int>{1, 2, 3} << 1 << 0;
    QTest::newRow("move to itself") << two << "move" << 2 << 2 << 0.0 << start << two << 0 << 0;
    // b = 1 and value 50 make the largest sample NA. Values and flags are as before, so both
    // counts are 0, but the limits must drop to a maximum of 40, which the scan in the test
    // checks.
    QTest::newRow("setNaValue reports nothing") << none << "setNaValue" << 0 << 1 << 50.0 << start << none << 0 << 0;
    QTest::newRow("assign clean over clean") << none << "assign" << 0 << 0 << 0.0 << QList<double>{7, 8} << none << 1 << 0;
    QTest::newRow("assign clean over invalid") << two << "assign" << 0 << 0 << 0.0 << QList<double>{7, 8} << none << 1 << 1;
    QTest::newRow("assign invalid over clean") << none << "assign" << 1 << 0 << 0.0 << QList<double>{7, 8} << QList<int>{1} << 1 << 1;
}

// Runs each row four times, with and without a block and with and without the limits read
// beforehand. Values, flags, signals and limits must come out alike in all four.
void tst_PdmVector::operations()
{
    QFETCH(QList<int>, initialInvalid);
    QFETCH(QString, op);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(double, value);
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, invalid);
    QFETCH(int, dataSignals);
    QFETCH(int, validitySignals);

    // Once reporting at once, once inside a block: the block owes at most one of each. Once with
    // the limits asked before the operation (then kept up to date by it), once not (then found at
    // the first ask, after it).
    for (const bool inBlock : {false, true})
    for (const bool askedBefore : {false, true}) {
        PdmNumericVector v(QVector<double>{10, 20, 30, 40, 50}, true, kNa);
        // The flags are set before the spies exist, so the signals they cause are not counted
        // against the operation.
        for (int i : initialInvalid)
            v.setValid(i, false);
        if (askedBefore) {
            const BruteLimits before = bruteLimits(v);
            QCOMPARE(v.min(), before.min);
            QCOMPARE(v.max(), before.max);
        }
        QSignalSpy data(&v, &PdmVectorBase::dataChanged);
        QSignalSpy validity(&v, &PdmVectorBase::invalidDataChanged);
        if (inBlock)
            v.beginUpdate();
        applyOperation(v, op, a, b, value);
        if (inBlock) {
            // Inside the block nothing may have gone out yet. The counts in the row are checked
            // only after endUpdate, and are the same with and without a block.
            QCOMPARE(data.count(), 0);
            QCOMPARE(validity.count(), 0);
            v.endUpdate();
        }
        QCOMPARE(data.count(), dataSignals);
        QCOMPARE(validity.count(), validitySignals);

        QCOMPARE(QList<double>(v.data()), values);
        QList<qsizetype> expectedInvalid;
        for (int i : invalid)
            expectedInvalid.append(i);
        QCOMPARE(invalidPositions(v), expectedInvalid);
        QCOMPARE(v.invalidCount(), qsizetype(invalid.size()));
        QString why;
        QVERIFY2(maskIsConsistent(v, &why), qPrintable(why));
        // Values and flags have just been matched with the row, so a scan over the vector's own
        // contents is a sound reference for its limits.
        const BruteLimits expected = bruteLimits(v);
        QCOMPARE(v.min(), expected.min);
        QCOMPARE(v.max(), expected.max);
    }
}

// Clearing an empty vector changes nothing and must stay silent, in contrast to the clear rows
// above, which start from five values.
void tst_PdmVector::clearOfEmptyVector()
{
    PdmNumericVector v(true, kNa);
    SignalLog log(&v);
    v.clear();
    QCOMPARE(log.events, QString());
}

void tst_PdmVector::limits_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    QTest::newRow("empty") << QList<double>{} << true << QList<int>{} << kLargest << -kLargest;
    QTest::newRow("plain") << QList<double>{3, -2, 7} << true << QList<int>{} << -2.0 << 7.0;
    QTest::newRow("NA ignored") << QList<double>{kNa, 3, kNa} << true << QList<int>{} << 3.0 << 3.0;
    // Without hasNa the NA number is a sample like any other and, being the smaller, becomes the
    // minimum.
    QTest::newRow("NA counts without hasNa") << QList<double>{kNa, 3} << false << QList<int>{} << kNa << 3.0;
    QTest::newRow("invalid ignored") << QList<double>{1, 5, 9} << true << QList<int>{0, 2} << 5.0 << 5.0;
    QTest::newRow("all NA") << QList<double>{kNa, kNa} << true << QList<int>{} << kLargest << -kLargest;
    QTest::newRow("all invalid") << QList<double>{1, 2} << true << QList<int>{0, 1} << kLargest << -kLargest;
    // The two ways to be left out are combined: the first sample is NA, the second invalid, so
    // nothing is left to count.
    QTest::newRow("NA or invalid") << QList<double>{kNa, 2} << true << QList<int>{1} << kLargest << -kLargest;
    // Longer columns: each extreme at every place of a group of four and in the tail.
    QTest::newRow("extremes in the tail") << QList<double>{5, 6, 7, 8, 5, 6, 7, 8, -3, 11} << true << QList<int>{}
                                          << -3.0 << 11.0;
    // The minimum sits at index 2 and the maximum at index 5, inside the first and second group of
    // four, with one value left over as the tail.
    QTest::newRow("extremes inside") << QList<double>{5, 6, -3, 8, 5, 12, 7, 8, 6} << true << QList<int>{} << -3.0
                                     << 12.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN appears first, in the middle and near the end. A scan that started from the first
    // element without checking it would be stuck with NaN, because later comparisons with it are
    // false.
    QTest::newRow("NaN and NA passed over") << QList<double>{nan, kNa, 4, nan, 2, kNa, 9, nan, kNa} << true
                                            << QList<int>{} << 2.0 << 9.0;
    // Of equal zeros the first one's sign, as one pass in order keeps it.
    QTest::newRow("zeros, the first negative") << QList<double>{1, 2, -0.0, 4, 0.0, 6, 7} << true << QList<int>{}
                                               << -0.0 << 7.0;
    // The counterpart for the maximum: 0.0 comes before -0.0, so the maximum must be the positive
    // zero.
    QTest::newRow("zeros, the first positive") << QList<double>{-1, -2, 0.0, -4, -0.0, -6, -7, -2} << true
                                               << QList<int>{} << -7.0 << 0.0;
}

void tst_PdmVector::limits()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, hasNa);
    QFETCH(QList<int>, invalid);
    QFETCH(double, min);
    QFETCH(double, max);

    PdmNumericVector v(values, hasNa, kNa);
    for (int i : invalid)
        v.setValid(i, false);
    QCOMPARE(v.min(), min);
    QCOMPARE(v.max(), max);
    // -0.0 and 0.0 compare equal, so QCOMPARE cannot tell them apart; the sign bit has to be
    // compared on its own.
    QCOMPARE(std::signbit(v.min()), std::signbit(min));
    QCOMPARE(std::signbit(v.max()), std::signbit(max));
    // The same after a full pass and after building the column by appends.
    v.updateLimits();
    QCOMPARE(v.min(), min);
    QCOMPARE(v.max(), max);
    // Appending widens the limits one value at a time, a different way to the same result as the
    // scan over a finished column. The flags are set afterwards, so extremes that turn invalid
    // have to be given up again.
    PdmNumericVector appended(hasNa, kNa);
    for (double x : values)
        appended.append(x);
    for (int i : invalid)
        appended.setValid(i, false);
    QCOMPARE(appended.min(), min);
    QCOMPARE(appended.max(), max);
}

// Follows one vector through a chain of edits, each building on the state the previous one left.
// Changing a step therefore changes the expected numbers of those after it.
void tst_PdmVector::limitsIncremental()
{
    PdmNumericVector v(QVector<double>{1, 4, 9}, true, kNa);
    // A new NA value stops counting its samples; dropping NA brings them back.
    v.setNaValue(true, 9.0);
    // 9 has become the NA value, so only 1 and 4 count.
    QCOMPARE(v.max(), 4.0);
    v.setNaValue(false, 9.0);
    QCOMPARE(v.max(), 9.0);
    v.setNaValue(true, kNa);

    // Invalidating the maximum lowers it; validating it again raises it at once.
    v.setValid(2, false);
    QCOMPARE(v.max(), 4.0);
    v.setValid(2, true);
    QCOMPARE(v.max(), 9.0);
    // An NA sample made valid does not widen.
    v.append(kNa);
    v.setValid(3, false);
    v.setValid(3, true);
    QCOMPARE(v.min(), 1.0);
    QCOMPARE(v.max(), 9.0);
    // Replacing an invalid sample leaves the limits alone.
    v.setValid(0, false);
    QCOMPARE(v.min(), 4.0);
    // The sample at 0 is still invalid, so -100 is stored but not counted. It becomes the minimum
    // only once setValid makes the sample valid below.
    v.replace(0, -100.0);
    QCOMPARE(v.min(), 4.0);
    v.setValid(0, true);
    QCOMPARE(v.min(), -100.0);
    // Duplicated limits survive the removal of one of them.
    v.append(-100.0);
    // Leaves {4, 9, kNa, -100}. The value removed equals the minimum, but a second -100 remains,
    // so equality with a limit alone does not mean that the limit changes.
    v.remove(0, 1);
    QCOMPARE(v.min(), -100.0);
    v.remove(v.size() - 1, 1);
    QCOMPARE(v.min(), 4.0);
}

void tst_PdmVector::limitsAfterNaChange_data()
{
    // Each row gives the values, the NA setting before the change, the NA setting after it, and
    // the limits expected after it.
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("hadNa");
    QTest::addColumn<double>("oldNa");
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<double>("na");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    // 20 does not occur in the values, so making it the NA value changes nothing.
    QTest::newRow("new NA outside, none before") << QList<double>{1, 4, 9} << false << 0.0 << true << 20.0 << 1.0
                                                << 9.0;
    // The maximum itself becomes NA. The next lower value, 4, cannot be derived from the old
    // limits and has to be found among the values.
    QTest::newRow("new NA on the maximum") << QList<double>{1, 4, 9} << false << 0.0 << true << 9.0 << 1.0 << 4.0;
    QTest::newRow("new NA on the minimum") << QList<double>{1, 4, 9} << false << 0.0 << true << 1.0 << 4.0 << 9.0;
    QTest::newRow("new NA inside") << QList<double>{1, 4, 9} << false << 0.0 << true << 4.0 << 1.0 << 9.0;
    // 20 was left out as the old NA value, giving 1 and 9 before the change. With 30 as NA it
    // counts again and the maximum rises to 20.
    QTest::newRow("old NA above comes back") << QList<double>{1, 20, 9} << true << 20.0 << true << 30.0 << 1.0
                                             << 20.0;
    QTest::newRow("old NA below comes back") << QList<double>{-5, 2, 9} << true << -5.0 << true << 30.0 << -5.0
                                             << 9.0;
    QTest::newRow("old NA inside, new outside") << QList<double>{1, 4, 9} << true << 4.0 << true << 30.0 << 1.0
                                                << 9.0;
    QTest::newRow("NA dropped") << QList<double>{1, 20} << true << 20.0 << false << 20.0 << 1.0 << 20.0;
    // At first both samples are NA and the limits are empty. With 7 as NA both fives count, so the
    // limits have to leave their empty state.
    QTest::newRow("all NA, another NA") << QList<double>{5, 5} << true << 5.0 << true << 7.0 << 5.0 << 5.0;
    // The new NA value is the number that also marks an empty minimum. No sample holds it, so the
    // limits must stay 1 and 9.
    QTest::newRow("the largest double") << QList<double>{1, 4, 9} << true << kNa << true << kLargest << 1.0 << 9.0;
}

// The limits after a change of the NA value, whether or not the change needs a pass over the
// values (limits known beforehand).
void tst_PdmVector::limitsAfterNaChange()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, hadNa);
    QFETCH(double, oldNa);
    QFETCH(bool, hasNa);
    QFETCH(double, na);
    QFETCH(double, min);
    QFETCH(double, max);

    PdmNumericVector v(values, hadNa, oldNa);
    // Makes the limits known under the old NA value, so that setNaValue has existing limits to
    // adjust.
    v.updateLimits();
    v.setNaValue(hasNa, na);
    QCOMPARE(v.min(), min);
    QCOMPARE(v.max(), max);
    // A full pass over the values must confirm what the change of the NA value produced.
    v.updateLimits();
    QCOMPARE(v.min(), min);
    QCOMPARE(v.max(), max);
}

void tst_PdmVector::limitsWaitForBlockEnd()
{
    PdmNumericVector v(QVector<double>{1, 5, 3}, true, kNa);
    v.beginUpdate();
    v.beginUpdate();
    // Takes out the maximum 5 and then invalidates the minimum 1, so both limits are lost in one
    // block and only 3 is left to count.
    v.remove(1, 1);
    v.setValid(0, false);
    v.endUpdate();
    // Still inside the outer block: the limits may lag.
    v.endUpdate();
    QCOMPARE(v.min(), 3.0);
    QCOMPARE(v.max(), 3.0);

    // setData inside a block: the pass runs once, at the end.
    QVector<double> big(1000);
    // Fills 0 to 999 * 0.5 = 499.5, and the -7 appended after it in the same block must be part of
    // the limits too.
    for (int i = 0; i < big.size(); ++i)
        big[i] = i * 0.5;
    v.beginUpdate();
    v.setData(big);
    v.append(-7.0);
    v.endUpdate();
    QCOMPARE(v.min(), -7.0);
    QCOMPARE(v.max(), 499.5);
}

// A limit replaced by an inner value (an edited cell): the limits read afterwards are the
// values' own, also after many such edits, inside a block, in a copy, and with an NA value.
void tst_PdmVector::limitsAfterReplacedLimits()
{
    PdmNumericVector v(QVector<double>{-999.25, 2, 8, 5, 8}, true, -999.25);
    QCOMPARE(v.min(), 2.0);
    // Alternates between 4 and 3: i = 0 writes 4 and i = 49 writes 3, so the minimum goes up and
    // down many times and ends at 3.
    for (int i = 0; i < 50; ++i)
        v.replace(1, 3.0 + ((i + 1) % 2));
    QCOMPARE(v.min(), 3.0);
    v.replace(2, 6.0);
    // The other 8 is still there.
    QCOMPARE(v.max(), 8.0);
    // The last 8 goes, leaving {NA, 3, 6, 5, 7} and a maximum of 7.
    v.replace(4, 7.0);
    QCOMPARE(v.max(), 7.0);
    v.beginUpdate();
    // The three edits turn {NA, 3, 6, 5, 7} into {1.5, 6.5, 6, 4, 7}. The old minimum 3 disappears
    // and the NA sample becomes the new minimum within the same block.
    v.replace(3, 4.0);
    v.replace(1, 6.5);
    v.replace(0, 1.5);
    v.endUpdate();
    // Copied before the limits of v have been read again, so the copy must come by correct limits
    // even if the source has not settled its own yet.
    const PdmNumericVector copy(v);
    QCOMPARE(copy.min(), 1.5);
    QCOMPARE(copy.max(), 7.0);
    QCOMPARE(v.min(), 1.5);
    // An NA written over the minimum takes no part.
    v.replace(0, -999.25);
    QCOMPARE(v.min(), 4.0);
    QCOMPARE(v.max(), 7.0);
}

void tst_PdmVector::copiesAndAssignment()
{
    // Shows what goes along with a copy or an assignment: values, flags, limits, NA setting and
    // both units. Parent and open blocks stay with the source.
    PdmNumericVector source(QVector<double>{1, 2, 3, 8}, true, kNa);
    source.setUnit(Unit(QStringLiteral("m")));
    QVERIFY(source.setWorkUnit(Unit(QStringLiteral("ft"))));
    source.setValid(1, false);

    const PdmNumericVector copy(source);
    QCOMPARE(copy.data(), source.data());
    QCOMPARE(copy.invalidCount(), qsizetype(1));
    QVERIFY(!copy.isValid(1));
    QCOMPARE(copy.min(), 1.0);
    QCOMPARE(copy.max(), 8.0);
    QCOMPARE(copy.unit().symbol(), QStringLiteral("m"));
    QCOMPARE(copy.workUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(copy.parent(), nullptr);

    // A copy made while the source's limits wait for its block gets correct limits.
    source.beginUpdate();
    source.remove(3, 1);
    const PdmNumericVector midBlock(source);
    source.endUpdate();
    // The open block belongs to the source only. A copy with depth 1 would hold back its signals
    // with nobody to close the block.
    QCOMPARE(midBlock.updateDepth(), 0);
    QCOMPARE(midBlock.max(), 3.0);
    QCOMPARE(source.max(), 3.0);

    // Assignment: the slots already see the new limits and units.
    PdmNumericVector target(QVector<double>{100, 200}, false, 0.0);
    // These are filled inside the slot, so they show the target as it was while the signal went
    // out, not after the assignment had returned.
    double seenMax = 0.0;
    QString seenUnit;
    connect(&target, &PdmVectorBase::dataChanged, this, [&] {
        seenMax = target.max();
        seenUnit = target.unit().symbol();
    });
    QSignalSpy validity(&target, &PdmVectorBase::invalidDataChanged);
    target = source;
    QCOMPARE(seenMax, 3.0);
    QCOMPARE(seenUnit, QStringLiteral("m"));
    // The target had no invalid sample and takes over the flag at 1, so exactly one validity
    // signal is due.
    QCOMPARE(validity.count(), 1);
    QVERIFY(target.hasNa());
    QCOMPARE(target.naValue(), kNa);
    QVERIFY(!target.isValid(1));

    // Through a base reference the limits come along as well.
    PdmNumericVector other(QVector<double>{-5, 5}, true, kNa);
    // From here on the assignments go through the operator of PdmVector<double>, although the
    // object behind the reference is a PdmNumericVector with limits to keep.
    PdmVector<double> &base = target;
    base = other;
    QCOMPARE(target.min(), -5.0);
    QCOMPARE(target.max(), 5.0);
    QCOMPARE(target.invalidCount(), qsizetype(0));
    // A plain vector assigned to a numeric one: the limits are computed.
    PdmVector<double> plain(QVector<double>{4, kNa, 6}, true, kNa);
    // The source is not a numeric vector, so it brings no limits along. They must come from {4,
    // NA, 6} with NA left out, giving 4 and 6.
    base = plain;
    QCOMPARE(target.min(), 4.0);
    QCOMPARE(target.max(), 6.0);
}

// Vectors share their array with the list they were built from and with their copies. The first
// write has to detach, or the edit of v would show up in both other holders.
void tst_PdmVector::sharing()
{
    QVector<double> values{1, 2, 3};
    PdmNumericVector v(values, true, kNa);
    QVERIFY(v.data().isSharedWith(values));
    const PdmNumericVector copy(v);
    QVERIFY(copy.data().isSharedWith(v.data()));
    v.replace(0, 9.0);
    QCOMPARE(values.at(0), 1.0);
    QCOMPARE(copy.value(0), 1.0);
}

// A rewrite of every value: the vector's own array when nothing else holds it, a new one when
// another holder (an undo record) keeps it; one data signal and one validity signal at the
// block's end, the validity being the given mask.
void tst_PdmVector::rewriteInPlace()
{
    PdmNumericVector v(QVector<double>{1, 2, 3, 4}, true, kNa);
    v.setValid(0, false);
    QSignalSpy data(&v, &PdmVectorBase::dataChanged);
    QSignalSpy validity(&v, &PdmVectorBase::invalidDataChanged);

    v.beginUpdate();
    // A size other than the present one is refused with an empty result, and the vector keeps its
    // four values.
    QVERIFY(v.takeDataForRewrite(3).isEmpty());
    QCOMPARE(v.size(), 4);
    QVector<double> own = v.takeDataForRewrite(4);
    // Remembers the address of the array for the comparison after the block. constData is used
    // because it never detaches, so asking for the address does not itself cause a copy.
    const double *storage = own.constData();
    QCOMPARE(own, (QVector<double>{1, 2, 3, 4}));
    // Writes without copying only because the vector has given up its own hold on the array. With
    // a second holder this line would detach and the address check below would fail.
    own[0] = 5.0;
    QBitArray mask(4);
    mask.setBit(2);
    // The limits come from the caller: bit 2 marks the value 3 as invalid, so the counted values
    // are 5, 2 and 4, with limits 2 and 5.
    v.setDataAndLimits(own, mask, 2.0, 5.0);
    QCOMPARE(data.count(), 0);
    v.endUpdate();
    QCOMPARE(data.count(), 1);
    // The invalid position went from 0 to 2. The number of invalid samples is 1 before and after,
    // so a comparison of counts alone would miss the change.
    QCOMPARE(validity.count(), 1);
    QCOMPARE(v.data().constData(), storage);
    QCOMPARE(v.data(), (QVector<double>{5, 2, 3, 4}));
    QVERIFY(v.isValid(0));
    QVERIFY(!v.isValid(2));
    QCOMPARE(v.invalidCount(), qsizetype(1));
    QCOMPARE(v.min(), 2.0);
    QCOMPARE(v.max(), 5.0);

    // Now the array has further holders, as own is also still in scope. Rewriting it in place
    // would change their values too, so the next request must be refused.
    const QVector<double> kept = v.data();
    v.beginUpdate();
    QVERIFY(v.takeDataForRewrite(4).isEmpty());
    // An empty mask stands for "all valid", in line with the rule that no mask is kept while the
    // invalid count is 0.
    v.setDataAndLimits(QVector<double>{6, 7, 8, 9}, QBitArray(), 6.0, 9.0);
    v.endUpdate();
    QCOMPARE(kept, (QVector<double>{5, 2, 3, 4}));
    QCOMPARE(v.invalidCount(), qsizetype(0));
    QVERIFY(v.invalidMask().isEmpty());
    QCOMPARE(data.count(), 2);
    QCOMPARE(validity.count(), 2);
}

// The last three columns are the positions that each iteration strategy should visit, in order.
void tst_PdmVector::iteration_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<QList<qsizetype>>("all");
    QTest::addColumn<QList<qsizetype>>("valid");
    QTest::addColumn<QList<qsizetype>>("validNotNa");

    typedef QList<qsizetype> P;
    QTest::newRow("empty") << QList<double>{} << true << QList<int>{} << P{} << P{} << P{};
    // All five positions are visited by the first strategy. The second leaves out the invalid 2,
    // and the third also leaves out the NA samples at 1 and 4, which leaves 0 and 3.
    QTest::newRow("mixed") << QList<double>{1, kNa, 3, 4, kNa} << true << QList<int>{2} << P{0, 1, 2, 3, 4} << P{0, 1, 3, 4} << P{0, 3};
    // The first sample is rejected by the strictest strategy, so begin itself must already move on
    // to position 2, not only the increment.
    QTest::newRow("leading rejects") << QList<double>{kNa, 2, 3} << true << QList<int>{1} << P{0, 1, 2} << P{0, 2} << P{2};
    // hasNa is false, so the sample holding the NA number is visited even by the strategy that
    // skips NA.
    QTest::newRow("no NA value") << QList<double>{1, kNa, 3} << false << QList<int>{2} << P{0, 1, 2} << P{0, 1} << P{0, 1};
    QTest::newRow("no invalid") << QList<double>{kNa, 2, kNa} << true << QList<int>{} << P{0, 1, 2} << P{0, 1, 2} << P{1};
    QTest::newRow("all invalid") << QList<double>{1, 2} << true << QList<int>{0, 1} << P{0, 1} << P{} << P{};
}

void tst_PdmVector::iteration()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, hasNa);
    QFETCH(QList<int>, invalid);
    QFETCH(QList<qsizetype>, all);
    QFETCH(QList<qsizetype>, valid);
    QFETCH(QList<qsizetype>, validNotNa);

    PdmNumericVector v(values, hasNa, kNa);
    for (int i : invalid)
        v.setValid(i, false);
    const QList<QPair<PdmVectorBase::IterationStrategy, QList<qsizetype>>> cases{
        {PdmVectorBase::AllValues, all},
        {PdmVectorBase::ValidValues, valid},
        {PdmVectorBase::ValidNotNaValues, validNotNa}};
    for (const auto &c : cases) {
        QList<qsizetype> seen;
        // The loop tests atEnd before it reads, so an empty vector or one with every sample
        // rejected never reaches value().
        for (PdmVectorIterator<double> it = v.begin(c.first); !it.atEnd(); ++it) {
            QCOMPARE(it.value(), v.value(it.position()));
            seen.append(it.position());
        }
        QCOMPARE(seen, c.second);
    }
}

void tst_PdmVector::isAlmostEqualTable_data()
{
    // Rows sit close to the tolerance on both sides, so a changed constant or a < turned into <=
    // makes one of them fail.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("relative");
    QTest::addColumn<bool>("equal");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double defaultRelative = 1e-8;
    QTest::newRow("same") << 1.5 << 1.5 << defaultRelative << true;
    QTest::newRow("absolute tolerance") << 0.0 << 9e-13 << defaultRelative << true;
    QTest::newRow("0 and 1e-13") << 0.0 << 1e-13 << defaultRelative << true;
    // The absolute test is strict: a difference of exactly 1e-12 is not equal, while 9e-13 is. The
    // relative test cannot help next to 0.
    QTest::newRow("0 and 1e-12: not below the absolute tolerance") << 0.0 << 1e-12 << defaultRelative << false;
    QTest::newRow("just outside absolute") << 0.0 << 2e-12 << defaultRelative << false;
    // The difference is 0.001 and the relative tolerance allows about 1e6 * 1e-8 = 0.01. The next
    // row differs by 0.02 and falls outside.
    QTest::newRow("relative tolerance") << 1000000.0 << 999999.999 << defaultRelative << true;
    QTest::newRow("outside relative") << 1000000.0 << 999999.98 << defaultRelative << false;
    // A difference of 1 passes here because the tolerance grows with the numbers: 1e9 * 1e-8 = 10.
    QTest::newRow("1e9 and 1e9+1") << 1e9 << 1e9 + 1 << defaultRelative << true;
    QTest::newRow("1 and 1.00000002") << 1.0 << 1.00000002 << defaultRelative << false;
    QTest::newRow("null value -999") << -999.0 << -999.0000000001 << defaultRelative << true;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << std::numeric_limits<double>::max()
                                    << defaultRelative << true;
    QTest::newRow("signs") << -1.0 << 1.0 << defaultRelative << false;
    // inf - inf is NaN, and a comparison of NaN with a tolerance is false, so equal infinities
    // cannot be recognised by their difference.
    QTest::newRow("infinity") << inf << inf << defaultRelative << true;
    QTest::newRow("infinities of both signs") << inf << -inf << defaultRelative << false;
    // Here the difference and a tolerance scaled by the larger number are both infinite, so a <=
    // between them would wrongly report the two as equal.
    QTest::newRow("infinity and a number") << inf << 5.0 << defaultRelative << false;
    QTest::newRow("NaN") << nan << nan << defaultRelative << false;
    QTest::newRow("NaN and 1") << nan << 1.0 << defaultRelative << false;
    // 0.9 lies within 1 percent of 100, while the 2 in the next row does not.
    QTest::newRow("coarse relative tolerance") << 100.0 << 100.9 << 0.01 << true;
    QTest::newRow("outside coarse relative tolerance") << 100.0 << 102.0 << 0.01 << false;
}

void tst_PdmVector::isAlmostEqualTable()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, relative);
    QFETCH(bool, equal);
    QCOMPARE(isAlmostEqual(a, b, relative), equal);
    // Both argument orders must agree, so the relative tolerance may not depend on which number
    // comes first.
    QCOMPARE(isAlmostEqual(b, a, relative), equal);
    QCOMPARE(isNotAlmostEqual(a, b, relative), !equal);
    // The overloads without a tolerance are checked only for rows that use 1e-8, as this must be
    // their default. Exact comparison works because the literal passes through the table
    // unchanged.
    if (relative == 1e-8) {
        QCOMPARE(isAlmostEqual(a, b), equal);
        QCOMPARE(isNotAlmostEqual(b, a), !equal);
    }
}

void tst_PdmVector::isSorted_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<bool>("sorted");

    QTest::newRow("empty") << QList<double>{} << QList<int>{} << true;
    QTest::newRow("one") << QList<double>{3} << QList<int>{} << true;
    QTest::newRow("ascending") << QList<double>{1, 2, 3} << QList<int>{} << true;
    QTest::newRow("equal neighbours") << QList<double>{1, 1, 2} << QList<int>{} << true;
    // The second value is smaller by 1e-13, which is below the absolute tolerance, so it does not
    // count as a fall.
    QTest::newRow("absolute tolerance") << QList<double>{1.0, 1.0 - 1e-13} << QList<int>{} << true;
    QTest::newRow("relative tolerance") << QList<double>{1000000.0, 999999.999} << QList<int>{} << true;
    QTest::newRow("descending") << QList<double>{1.0, 0.9} << QList<int>{} << false;
    // The 0 in the middle would break the order, but it is invalid and so 1 is compared directly
    // with 2.
    QTest::newRow("invalid between is skipped") << QList<double>{1, 0, 2} << QList<int>{1} << true;
    QTest::newRow("NA between is skipped") << QList<double>{1, kNa, 2} << QList<int>{} << true;
    // Skipping the invalid 9 must not restart the comparison: 2 has to be measured against 3, the
    // last counted value, and is smaller.
    QTest::newRow("invalid does not hide a fall") << QList<double>{3, 9, 2} << QList<int>{1} << false;
    QTest::newRow("late fall") << QList<double>{1, 2, 3, 4, 3.5} << QList<int>{} << false;
}

void tst_PdmVector::isSorted()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, invalid);
    QFETCH(bool, sorted);
    PdmNumericVector v(values, true, kNa);
    for (int i : invalid)
        v.setValid(i, false);
    QCOMPARE(v.isSorted(), sorted);
}

// A work unit changes only how numbers are converted on the way in and out. Storage and limits
// remain in the unit of the vector throughout.
void tst_PdmVector::workUnit()
{
    PdmNumericVector v(QVector<double>{1.0, kNa, 2.0}, true, kNa);
    const Unit m(QStringLiteral("m"));
    const Unit ft(QStringLiteral("ft"));
    v.setUnit(m);
    // No work unit: nothing converts, the work unit reads as the storage unit.
    QCOMPARE(v.workUnit().symbol(), QStringLiteral("m"));
    QCOMPARE(v.toWorkUnit(1.0), 1.0);

    QVERIFY(v.setWorkUnit(ft));
    QVERIFY(v.setWorkUnit(ft)); // unchanged: the same answer
    QCOMPARE(v.workUnit().symbol(), QStringLiteral("ft"));
    // One foot is 0.3048 m, so this length must read as 1. The following checks cover the opposite
    // direction and the round trip.
    QVERIFY(qAbs(v.toWorkUnit(0.3048) - 1.0) < 1e-12);
    QVERIFY(qAbs(v.fromWorkUnit(1.0) - 0.3048) < 1e-12);
    QVERIFY(qAbs(v.fromWorkUnit(v.toWorkUnit(123.456)) - 123.456) < 1e-9);
    // NA and the no-value markers are never converted.
    QCOMPARE(v.toWorkUnit(kNa), kNa);
    QCOMPARE(v.fromWorkUnit(kNa), kNa);
    // The limits of an empty vector are these two numbers. Scaling them would turn the sign for
    // "no limits" into an ordinary but meaningless number.
    QCOMPARE(v.toWorkUnit(kLargest), kLargest);
    QCOMPARE(v.fromWorkUnit(kLargest), kLargest);
    QCOMPARE(v.toWorkUnit(-kLargest), -kLargest);
    // The stored values stay in the storage unit.
    QCOMPARE(v.value(0), 1.0);
    QCOMPARE(v.max(), 2.0);

    // Back to the storage unit: true, no conversion.
    QVERIFY(v.setWorkUnit(m));
    QCOMPARE(v.toWorkUnit(2.0), 2.0);
    QCOMPARE(v.workUnit().symbol(), QStringLiteral("m"));

    // An incompatible unit: false, values unconverted, work unit reads as storage.
    const Unit degC(QStringLiteral("degC"));
    // Asked twice because the repeated call must not take the "unchanged" path and answer true
    // after the first refusal.
    QVERIFY(!v.setWorkUnit(degC));
    QVERIFY(!v.setWorkUnit(degC));
    QCOMPARE(v.toWorkUnit(2.0), 2.0);
    QCOMPARE(v.fromWorkUnit(2.0), 2.0);
    QCOMPARE(v.workUnit().symbol(), QStringLiteral("m"));

    // Without NA the NA number is an ordinary value and converts.
    PdmNumericVector noNa(QVector<double>{1.0}, false, kNa);
    noNa.setUnit(m);
    QVERIFY(noNa.setWorkUnit(ft));
    // The counterpart to the NA check above: with hasNa false the same number is a length in
    // metres and is divided by 0.3048 like any other.
    QVERIFY(qAbs(noNa.toWorkUnit(kNa) - kNa / 0.3048) < 1e-6);
}

void tst_PdmVector::setUnitClearsWorkUnit()
{
    PdmNumericVector v(QVector<double>{3.0}, true, kNa);
    v.setUnit(Unit(QStringLiteral("m")));
    QVERIFY(v.setWorkUnit(Unit(QStringLiteral("ft"))));
    // The same symbol again changes nothing.
    v.setUnit(Unit(QStringLiteral("m")));
    QCOMPARE(v.workUnit().symbol(), QStringLiteral("ft"));
    // Another unit: the work unit and converters are gone, values untouched.
    v.setUnit(Unit(QStringLiteral("ft")));
    QCOMPARE(v.unit().symbol(), QStringLiteral("ft"));
    // With the work unit gone, the getter falls back to the storage unit, which is now ft. The
    // conversion of 3.0 to 3.0 below shows that no factor is left over from before.
    QCOMPARE(v.workUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(v.toWorkUnit(3.0), 3.0);
    QCOMPARE(v.value(0), 3.0);
    // Unknown units of one symbol are the same unit.
    v.setUnit(Unit(QStringLiteral("xyz_unknown")));
    QVERIFY(v.setWorkUnit(Unit(QStringLiteral("xyz_unknown"))));
    // The symbol is unknown, so there is no factor that leads to m and the request must be
    // refused.
    QVERIFY(!v.setWorkUnit(Unit(QStringLiteral("m"))));
}

// Runs the same template with strings, where there are no limits to keep, and follows one invalid
// flag through insert, move, copy and remove.
void tst_PdmVector::textVector()
{
    PdmVector<QString> v(true, QStringLiteral("-"));
    SignalLog log(&v);
    v.beginUpdate();
    v.append(QStringLiteral("a"));
    v.append(QStringLiteral("-"));
    v.append(QStringLiteral("- "));
    v.append(QStringLiteral("d"));
    v.endUpdate();
    QCOMPARE(log.events, QStringLiteral("D"));
    QVERIFY(v.isNa(1));
    QVERIFY(!v.isNa(2)); // NA is exact equality

    v.setValid(3, false);
    // Puts one sample in front, so the flag on "d" moves from 3 to 4.
    v.insert(0, QStringLiteral("z"));
    QVERIFY(!v.isValid(4));
    // Leaves {"d", "z", "a", "-", "- "} with the flag at 0. The walk below skips "d" as invalid
    // and "-" as NA.
    v.move(4, 0);
    QCOMPARE(v.value(0), QStringLiteral("d"));
    QVERIFY(!v.isValid(0));
    QCOMPARE(v.invalidCount(), qsizetype(1));
    QString why;
    QVERIFY2(maskIsConsistent(v, &why), qPrintable(why));

    QStringList walked;
    for (PdmVectorIterator<QString> it = v.begin(PdmVectorBase::ValidNotNaValues); !it.atEnd(); ++it)
        walked << it.value();
    QCOMPARE(walked, (QStringList{QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("- ")}));

    v.setNa(1);
    QCOMPARE(v.value(1), QStringLiteral("-"));
    PdmVector<QString> copy(v);
    QCOMPARE(copy.data(), v.data());
    QVERIFY(!copy.isValid(0));
    // Drops the only invalid sample of v, so its mask is emptied. The copy was taken before and
    // must keep its own flag.
    v.remove(0, 1);
    QCOMPARE(v.invalidCount(), qsizetype(0));
    QCOMPARE(v.invalidMask().size(), qsizetype(0));
    QVERIFY(!copy.isValid(0)); // the copy's mask was shared, not aliased
}

void tst_PdmVector::interfaces()
{
    TstNumericHolder holder;
    // Before set-up there is no current vector: reads are empty, writes do nothing.
    QCOMPARE(holder.currentVectorIndex(), -1);
    QCOMPARE(holder.size(), qsizetype(0));
    QVERIFY(!holder.hasNa());
    QCOMPARE(holder.invalidCount(), qsizetype(0));
    QVERIFY(holder.data().isEmpty());
    QVERIFY(holder.begin().atEnd());
    holder.append(1.0);
    QVERIFY(!holder.setWorkUnit(Unit(QStringLiteral("m"))));
    QCOMPARE(holder.tops.size(), qsizetype(0));

    holder.setUp();
    QCOMPARE(holder.vectorCount(), 2);
    // Registering the vectors makes the first one current, so the following setData goes to tops
    // without a select.
    QCOMPARE(holder.currentVectorIndex(), 0);
    holder.setData(QVector<double>{1, 2, 3});
    QVERIFY(holder.select(1));
    holder.setData(QVector<double>{10, 20, 30});
    holder.setValid(0, false);
    QCOMPARE(holder.tops.invalidCount(), qsizetype(0));
    QCOMPARE(holder.bases.invalidCount(), qsizetype(1));
    // The 10 in bases was invalidated just before, so 20 is the lowest value still counted.
    QCOMPARE(holder.min(), 20.0);
    QCOMPARE(QList<double>(holder.data()), (QList<double>{10, 20, 30}));
    // Only 0 and 1 exist. A refused index does not keep the previous choice but leaves no vector
    // current, so a caller must select again before reading or writing.
    QVERIFY(!holder.select(2));
    QCOMPARE(holder.currentVectorIndex(), -1);
    QVERIFY(holder.select(0));
    QCOMPARE(holder.max(), 3.0);
    QVERIFY(holder.isSorted());

    // The work unit goes to the current vector only.
    holder.tops.setUnit(Unit(QStringLiteral("m")));
    holder.bases.setUnit(Unit(QStringLiteral("m")));
    QVERIFY(holder.setWorkUnit(Unit(QStringLiteral("ft"))));
    QVERIFY(qAbs(holder.workValue(0) - 1.0 / 0.3048) < 1e-9);
    QCOMPARE(holder.bases.workUnit().symbol(), QStringLiteral("m"));

    // move is virtual: through the interface it reaches the holder's override.
    PdmNumericVectorInterface *iface = &holder;
    // Only tops is current, yet bases must change too, flag included: its invalid sample goes from
    // 0 to 2. An implementation acting on the current vector alone would break the row alignment.
    iface->move(0, 2);
    QCOMPARE(QList<double>(holder.tops.data()), (QList<double>{2, 3, 1}));
    QCOMPARE(QList<double>(holder.bases.data()), (QList<double>{20, 30, 10}));
    QVERIFY(!holder.bases.isValid(2));

    TstConstHolder constHolder;
    constHolder.values.setData(QVector<double>{5, 4});
    QCOMPARE(constHolder.size(), qsizetype(2));
    QCOMPARE(constHolder.min(), 4.0);
    QVERIFY(!constHolder.isSorted());
    // No unit was set on this vector, so the work value is the stored value.
    QCOMPARE(constHolder.workValue(1), 4.0);

    TstTextHolder textHolder;
    textHolder.append(QStringLiteral("x"));
    QCOMPARE(textHolder.size(), qsizetype(1));
    QCOMPARE(textHolder.naValue(), QStringLiteral("-"));
}

// The cast from QObject works by identifier string, so two interfaces sharing one identifier, or a
// holder that does not list its interface, would produce wrong or null pointers.
void tst_PdmVector::interfaceCastsByName()
{
    TstNumericHolder numeric;
    TstTextHolder text;
    TstConstHolder constant;
    QObject *objects[] = {&numeric, &text, &constant};
    // Listed in the same order as the objects, so exactly the pairs with o == n may succeed.
    const char *names[] = {"PdmNumericVectorInterface", "PdmTextVectorInterface",
                           "PdmConstNumericVectorInterface"};
    // Each object answers its own identifier only.
    for (int o = 0; o < 3; ++o) {
        for (int n = 0; n < 3; ++n)
            QCOMPARE(objects[o]->qt_metacast(names[n]) != nullptr, o == n);
    }
    // The interface is a second base class and lies at another address than the QObject part.
    // Comparing with static_cast proves that the cast adjusts the pointer and does not just pass
    // on the object's address.
    QCOMPARE(qobject_cast<PdmNumericVectorInterface *>(objects[0]), static_cast<PdmNumericVectorInterface *>(&numeric));
    QCOMPARE(qobject_cast<PdmTextVectorInterface *>(objects[1]), static_cast<PdmTextVectorInterface *>(&text));
    QCOMPARE(qobject_cast<PdmConstNumericVectorInterface *>(objects[2]), static_cast<PdmConstNumericVectorInterface *>(&constant));
    QVERIFY(!qobject_cast<PdmConstNumericVectorInterface *>(objects[0]));
    QVERIFY(!qobject_cast<PdmNumericVectorInterface *>(objects[2]));
    PdmNumericVector plain(true, kNa);
    // A vector itself does not offer the interface; only objects that hold vectors do.
    QVERIFY(!qobject_cast<PdmNumericVectorInterface *>(&plain));
    // The cast lands on the interface part, usable at once.
    qobject_cast<PdmNumericVectorInterface *>(objects[0])->append(1.0);
    QCOMPARE(numeric.size(), qsizetype(0)); // not set up: no current vector
    numeric.setUp();
    qobject_cast<PdmNumericVectorInterface *>(objects[0])->append(1.0);
    QCOMPARE(numeric.tops.size(), qsizetype(1));
}

void tst_PdmVector::randomOperations_data()
{
    // The seeds are fixed, so each row repeats the same sequence of edits on every run and a
    // reported step can be reached again.
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << quint32(1);
    QTest::newRow("seed 20240611") << quint32(20240611);
    QTest::newRow("seed 777") << quint32(777);
}

// Random edits checked after every step against a plain model: values, flags, mask invariants,
// the signals owed and the limits of a brute-force scan.
void tst_PdmVector::randomOperations()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // The vector under test. The variables after it form the model: contents, NA setting, block
    // depth, and which signals an open block still owes.
    PdmNumericVector v(true, kNa);
    QList<double> values;
    QList<bool> invalid;
    bool hasNa = true;
    double na = kNa;
    int depth = 0;
    bool owedData = false;
    bool owedValidity = false;
    int dataCount = 0;
    int validityCount = 0;
    connect(&v, &PdmVectorBase::dataChanged, this, [&] { ++dataCount; });
    connect(&v, &PdmVectorBase::invalidDataChanged, this, [&] { ++validityCount; });

    // Few distinct values, so that limits, NA and duplicates meet often.
    auto randomValue = [&]() -> double {
        const int pick = random.bounded(12);
        if (pick == 0)
            return na;
        return double(random.bounded(8)) - 3.0;
    };
    auto invalidSet = [&]() {
        QList<int> out;
        for (int i = 0; i < invalid.size(); ++i) {
            if (invalid.at(i))
                out.append(i);
        }
        return out;
    };

    const int steps = 4000;
    for (int step = 0; step < steps; ++step) {
        // Kept from before the edit, because whether a validity signal is due is decided by
        // comparing the positions before and after, not by the kind of edit.
        const QList<int> flagsBefore = invalidSet();
        const int dataBefore = dataCount;
        const int validityBefore = validityCount;
        bool reportsData = false;
        const qsizetype n = values.size();
        const int kind = random.bounded(100);
        QString what;
        // An empty vector always gets an append. The other branches can then rely on n >= 1 when
        // they draw a position from 0 to n - 1.
        if (kind < 22 || n == 0) {
            const double x = randomValue();
            v.append(x);
            values.append(x);
            invalid.append(false);
            reportsData = true;
            what = QStringLiteral("append %1").arg(x);
        } else if (kind < 34) {
            // The + 1 lets the position be n itself, which inserts at the end. A count of 0 can
            // also be drawn and must leave the vector alone.
            const int at = random.bounded(int(n) + 1);
            const int count = random.bounded(4);
            const double x = randomValue();
            v.insert(at, count, x);
            for (int i = 0; i < count; ++i) {
                values.insert(at, x);
                invalid.insert(at, false);
            }
            reportsData = count > 0;
            what = QStringLiteral("insert %1 %2 %3").arg(at).arg(count).arg(x);
        } else if (kind < 46) {
            const int at = random.bounded(int(n));
            // Limits the count to 3 and to what is left behind the position: with n = 5 and at = 4
            // the bound is min(3, 1) + 1 = 2, so 0 or 1 is drawn.
            const int count = random.bounded(int(qMin<qsizetype>(3, n - at)) + 1);
            v.remove(at, count);
            values.remove(at, count);
            invalid.remove(at, count);
            reportsData = count > 0;
            what = QStringLiteral("remove %1 %2").arg(at).arg(count);
        } else if (kind < 58) {
            const int at = random.bounded(int(n));
            const double x = randomValue();
            v.replace(at, x);
            values[at] = x;
            reportsData = true;
            what = QStringLiteral("replace %1 %2").arg(at).arg(x);
        } else if (kind < 74) {
            const int at = random.bounded(int(n));
            const bool valid = random.bounded(2) == 0;
            // Often sets a flag to what it already was. reportsData stays false, and the
            // comparison of positions decides later whether a validity signal is expected.
            v.setValid(at, valid);
            invalid[at] = !valid;
            what = QStringLiteral("setValid %1 %2").arg(at).arg(valid);
        } else if (kind < 79) {
            const int at = random.bounded(int(n));
            v.setNa(at);
            // The NA number is written even while hasNa is false; it is then an ordinary sample
            // and counts towards the limits.
            values[at] = na;
            reportsData = true;
            what = QStringLiteral("setNa %1").arg(at);
        } else if (kind < 84) {
            const int from = random.bounded(int(n));
            const int to = random.bounded(int(n));
            v.move(from, to);
            const double x = values.takeAt(from);
            const bool flag = invalid.takeAt(from);
            // The target is the position after the sample has been taken out, and at most n - 1,
            // which is just the end of the shortened list.
            values.insert(to, x);
            invalid.insert(to, flag);
            reportsData = from != to;
            what = QStringLiteral("move %1 %2").arg(from).arg(to);
        } else if (kind < 86) {
            hasNa = random.bounded(3) != 0;
            na = double(random.bounded(8)) - 3.0;
            // Reports nothing, but changes which samples count. Outside a block the limit check at
            // the end of this same step must already agree with the new setting.
            v.setNaValue(hasNa, na);
            what = QStringLiteral("setNaValue %1 %2").arg(hasNa).arg(na);
        } else if (kind < 87) {
            QVector<double> fresh;
            // Zero to nineteen values, so setData with an empty list occurs too, and it still owes
            // a data signal because the vector was not empty.
            const int count = random.bounded(20);
            for (int i = 0; i < count; ++i)
                fresh.append(randomValue());
            v.setData(fresh);
            values = QList<double>(fresh);
            invalid = QList<bool>(count, false);
            reportsData = true;
            what = QStringLiteral("setData %1").arg(count);
        } else if (kind < 88 && random.bounded(4) == 0) {
            v.clear();
            reportsData = n > 0;
            values.clear();
            invalid.clear();
            what = QStringLiteral("clear");
        } else if (kind < 94) {
            v.beginUpdate();
            ++depth;
            what = QStringLiteral("beginUpdate");
        } else {
            const bool force = random.bounded(8) == 0;
            v.endUpdate(force);
            // An endUpdate at depth 0 must do nothing, so the model does not go below 0 either. A
            // forced one closes all the open blocks at once.
            if (depth > 0)
                depth = force ? 0 : depth - 1;
            what = QStringLiteral("endUpdate %1").arg(force);
        }
        const QString where = QStringLiteral("seed %1 step %2: %3").arg(seed).arg(step).arg(what);

        const bool flagsChanged = invalidSet() != flagsBefore;
        // Also true for a stray endUpdate without a block. Nothing is owed then, so the check
        // below expects no signals.
        const bool closed = what.startsWith(QLatin1String("endUpdate")) && depth == 0;
        if (depth > 0 || (what.startsWith(QLatin1String("endUpdate")) && !closed)) {
            owedData = owedData || reportsData;
            // Collected step by step and never taken back: invalidating a sample and validating it
            // again within a block still owes one validity signal, although the flags end as they
            // began.
            owedValidity = owedValidity || flagsChanged;
            QVERIFY2(dataCount == dataBefore && validityCount == validityBefore, qPrintable(where));
        } else if (closed) {
            // At most one signal of each kind, however many edits the block held, and none at all
            // for a block without changes.
            QVERIFY2(dataCount - dataBefore == (owedData ? 1 : 0), qPrintable(where));
            QVERIFY2(validityCount - validityBefore == (owedValidity ? 1 : 0), qPrintable(where));
            owedData = false;
            owedValidity = false;
        } else {
            QVERIFY2(dataCount - dataBefore == (reportsData ? 1 : 0), qPrintable(where));
            QVERIFY2(validityCount - validityBefore == (flagsChanged ? 1 : 0), qPrintable(where));
        }
        QVERIFY2(v.updateDepth() == depth, qPrintable(where));

        // Compared with == on the whole list, which is exact. The values are whole numbers, so no
        // tolerance is needed.
        QVERIFY2(QList<double>(v.data()) == values, qPrintable(where));
        QVERIFY2(v.hasNa() == hasNa && v.naValue() == na, qPrintable(where));
        for (int i = 0; i < invalid.size(); ++i)
            QVERIFY2(v.isValid(i) == !invalid.at(i), qPrintable(where));
        QVERIFY2(v.invalidCount() == invalidSet().size(), qPrintable(where));
        QString why;
        QVERIFY2(maskIsConsistent(v, &why), qPrintable(where + QStringLiteral(": ") + why));
        // Inside a block the limits may lag; they must be exact whenever no block is open.
        if (depth == 0) {
            // The scan runs over the model and not over the vector, so a mistake in the vector's
            // contents cannot hide a mistake in its limits.
            const BruteLimits expected = bruteLimits(values, invalid, hasNa, na);
            QVERIFY2(v.min() == expected.min && v.max() == expected.max,
                     qPrintable(where + QStringLiteral(": limits %1 %2, expected %3 %4")
                                            .arg(v.min()).arg(v.max()).arg(expected.min).arg(expected.max)));
        }
    }
    // The sequence may end with blocks still open. Closing them all brings the limits up to date
    // for the final comparison.
    v.endUpdate(true);
    const BruteLimits expected = bruteLimits(values, invalid, hasNa, na);
    QCOMPARE(v.min(), expected.min);
    QCOMPARE(v.max(), expected.max);
}

// Runs with a QCoreApplication and no GUI, which is enough for signals and needs no display.
QTEST_GUILESS_MAIN(tst_PdmVector)
#include "tst_pdmVector.moc"
