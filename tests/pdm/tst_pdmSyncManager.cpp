/*
 * Exercises the manager that keeps a curve's data in step with a master curve, also across groups
 * whose index rows differ. init builds a data manager, a project and a sync manager for each test
 * row, and makeGroup with the add helpers fills them with groups and curves. A test then registers
 * pairs with synchronize and compares values, validity marks and index rows, often again after the
 * master or the model has changed. copyMasterData is also tested alone, as a copy without a
 * registration. cleanup releases the three objects in the opposite order.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSyncManager.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "unit.h"
#include "unitConverter.h"
#include "unitManager.h"

#include <QSignalSpy>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace {

typedef QVector<double> TstSyncValues;
typedef QVector<int> TstSyncRows;

// Reaches the vector the curve itself works on, so a write here is a change the manager can
// follow. d chooses the dimension of a multiple curve and is ignored for a single one; other
// curves give nullptr. The data must be loaded first, as loadedObject is dereferenced at once.
PdmNumericVector *tstSyncVector(const PdmSharedCurve &curve, int d = 0)
{
    if (auto *n = qobject_cast<PdmNumericCurve *>(curve.data()))
        return n->dataHandle().loadedObject()->vector();
    if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
        return m->dataHandle(d).loadedObject()->vector();
    return nullptr;
}

// Counterpart of tstSyncVector for text curves, with the same need for loaded data.
PdmVector<QString> *tstSyncTextVector(const PdmSharedCurve &curve)
{
    if (auto *t = qobject_cast<PdmTextCurve *>(curve.data()))
        return t->dataHandle().loadedObject()->vector();
    return nullptr;
}

// Rows come out in ascending order, so expected lists must be sorted too. For a vector of neither
// type below the list is empty, the same as for one without invalid rows.
TstSyncRows tstSyncInvalidRows(const PdmVectorBase *base)
{
    TstSyncRows rows;
    if (auto *n = dynamic_cast<const PdmNumericVector *>(base)) {
        for (int row = 0; row < n->size(); ++row)
            if (!n->isValid(row))
                rows.append(row);
    } else if (auto *t = dynamic_cast<const PdmVector<QString> *>(base)) {
        for (int row = 0; row < t->size(); ++row)
            if (!t->isValid(row))
                rows.append(row);
    }
    return rows;
}

// QCOMPARE and QFAIL return from this function only. A mismatch marks the test as failed, but the
// calling test goes on with its next statement.
void tstSyncCompare(const TstSyncValues &actual, const TstSyncValues &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        // qFuzzyCompare has no useful tolerance when one side is 0, so both are shifted by 1. The
        // tolerance is then about 1e-12 for small values and grows with large ones, which suits
        // results such as 10 / 0.3048. Where the exact bits matter, copyNumericBitExact compares
        // memory instead.
        if (!qFuzzyCompare(1.0 + actual.at(i), 1.0 + expected.at(i)))
            QFAIL(qPrintable(QStringLiteral("row %1: %2 instead of %3")
                                 .arg(i)
                                 .arg(actual.at(i), 0, 'g', 12)
                                 .arg(expected.at(i), 0, 'g', 12)));
    }
}

// Records what the undo layer would be told.
class TstSyncHook : public PdmSyncCommandHook
{
public:
    // Writes one line per change as curve:old master/old options->new master/new options, with -
    // for no master. B moving from A with 12 to C with 13 gives B:A/12->C/13.
    void synchronizationChanged(const PdmSharedCurve &synced, const PdmSharedCurve &oldMaster,
                                int oldOptions, const PdmSharedCurve &newMaster,
                                int newOptions) override
    {
        changes.append(QStringLiteral("%1:%2/%3->%4/%5")
                           .arg(synced->name(), oldMaster ? oldMaster->name() : QStringLiteral("-"))
                           .arg(oldOptions)
                           .arg(newMaster ? newMaster->name() : QStringLiteral("-"))
                           .arg(newOptions));
    }
    // Counted apart from afterSyncStep, so the test can tell that as many steps end as begin.
    void beforeSyncStep(const PdmSharedCurveGroup &, const PdmSharedCurve &) override { ++before; }
    void afterSyncStep(const PdmSharedCurveGroup &, const PdmSharedCurve &) override { ++after; }

    QStringList changes;
    int before = 0;
    int after = 0;
};

} // namespace

// Stands outside the unnamed namespace, because the macro specialises a Qt template and has to be
// used at global scope.
Q_DECLARE_METATYPE(TstSyncValues)
Q_DECLARE_METATYPE(TstSyncRows)

class tst_PdmSyncManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void copyNumeric_data();
    void copyNumeric();
    void copyNumericBitExact_data();
    void copyNumericBitExact();
    void copyText_data();
    void copyText();
    void copyMultiple();
    void refusals_data();
    void refusals();
    void cycleAndChain();
    void queriesAndFlags();
    void align_data();
    void align();
    void manyRuns_data();
    void manyRuns();
    void sequential_data();
    void sequential();
    void intervalByTops();
    void followsMaster();
    void ignoresMasterIndexData();
    void textNaNotFollowed();
    void refreshSignals();
    void warnings_data();
    void warnings();
    void groupWarnings();
    void datumAlignment();
    void desynchronizeOneOfTwo();
    void twoMastersInOneGroup();
    void removeMasterAndUndo();
    void removeSyncedAndUndo();
    void removeWellAndReadd();
    void keptRowsStayStable();
    void commandHook();

private:
    // A group with a numeric index (or a sequential one with unit "seq") holding the rows.
    PdmSharedCurveGroup makeGroup(const QString &name, const TstSyncValues &index,
                                  const QString &unit = QStringLiteral("m"),
                                  int kind = PdmIndex::NumericKind);
    PdmSharedCurve addNumeric(const PdmSharedCurveGroup &group, const QString &name,
                              const QString &unit, bool hasNa, double na,
                              const TstSyncValues &values = TstSyncValues());
    PdmSharedCurve addText(const PdmSharedCurveGroup &group, const QString &name, bool hasNa,
                           const QString &na, const QStringList &values = QStringList());
    PdmSharedCurve addMultiple(const PdmSharedCurveGroup &group, const QString &name, int dims);
    TstSyncValues indexValues(const PdmSharedCurveGroup &group) const;
    PdmSharedWell makeWell(const QString &name, double rotaryTable);
    // What the manager tells of these curves: master, flags and followers of each.
    QStringList snapshot(const QList<PdmSharedCurve> &curves) const;

    // The project and the sync manager are built on this object, so it is created first and
    // released last.
    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
    std::unique_ptr<PdmSyncManager> m_sync;
};

void tst_PdmSyncManager::initTestCase()
{
    // The spies on syncedContextChanged record shared pointers as arguments, so both types are
    // registered before a test runs.
    qRegisterMetaType<PdmSharedCurve>("PdmSharedCurve");
    qRegisterMetaType<PdmSharedCurveGroup>("PdmSharedCurveGroup");
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmSyncManager::cleanupTestCase()
{
    // The unit manager is one instance for the whole process, so it is reset once at the end and
    // not in cleanup, which runs after each data row.
    UnitManager::instance().reset();
}

void tst_PdmSyncManager::init()
{
    // Runs before each data row, so registrations and objects of one row cannot reach the next.
    m_dm.reset(new PdmDataManager());
    m_project = m_dm->createShared(new PdmProject());
    m_sync.reset(new PdmSyncManager(m_project));
}

void tst_PdmSyncManager::cleanup()
{
    // The sync manager was given the project, and the project was registered with the data
    // manager, so each goes before what it relies on.
    m_sync.reset();
    m_project.reset();
    m_dm.reset();
}

// Joins a new index to a new group, and only then adds rows and writes their values, since
// appendRows works through the group. Interval rows get a base 1.0 greater than the top: top 10
// has base 11. For a sequential index only the length of the list counts. A null group is returned
// if the index is refused.
PdmSharedCurveGroup tst_PdmSyncManager::makeGroup(const QString &name, const TstSyncValues &index,
                                                  const QString &unit, int kind)
{
    PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(name));
    PdmSharedIndex shared;
    if (kind == PdmIndex::SequentialKind) {
        shared = m_dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    } else if (kind == PdmIndex::IntervalKind) {
        shared = m_dm->createShared<PdmIndex>(new PdmIntervalIndex(QStringLiteral("INT"), m_dm.get()));
        qobject_cast<PdmIntervalIndex *>(shared.data())->setUnit(Unit(unit));
    } else {
        shared = m_dm->createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
        qobject_cast<PdmNumericIndex *>(shared.data())->setUnit(Unit(unit));
    }
    // Loaded before the group takes it, so that its vectors are in place for appendRows and for
    // the writes below.
    shared->loadData(nullptr);
    if (!group->setIndex(shared, group))
        return PdmSharedCurveGroup();
    // An empty list leaves a group with an index and no rows, the start of the empty cases in
    // align_data.
    if (!index.isEmpty())
        group->appendRows(int(index.size()), 0.0, QString());
    // The rows were appended as 0.0 and now get their depths. For a sequential index neither cast
    // succeeds and nothing is written.
    for (int row = 0; row < index.size(); ++row) {
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(shared.data()))
            numeric->dataVector()->replace(row, index.at(row));
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(shared.data())) {
            interval->topVector()->replace(row, index.at(row));
            interval->baseVector()->replace(row, index.at(row) + 1.0);
        }
    }
    return group;
}

// After joining the group the curve is padded to the length of the index, with its NA value or,
// without one, 0.0. The given values then overwrite the padding from row 0: two values in a group
// of three rows leave the last at NA, and values past the last row are ignored. The group must
// already have its index.
PdmSharedCurve tst_PdmSyncManager::addNumeric(const PdmSharedCurveGroup &group, const QString &name,
                                              const QString &unit, bool hasNa, double na,
                                              const TstSyncValues &values)
{
    auto *curve = new PdmNumericCurve(name, m_dm.get());
    curve->setUnit(Unit(unit));
    curve->setNaValue(hasNa, na);
    PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    PdmNumericVector *vector = tstSyncVector(shared);
    while (vector->size() < group->index()->numValues())
        vector->append(hasNa ? na : 0.0);
    for (int row = 0; row < values.size() && row < vector->size(); ++row)
        vector->replace(row, values.at(row));
    return shared;
}

// Works as addNumeric does, but pads with the given text even when hasNa is false; the padding is
// ordinary text then.
PdmSharedCurve tst_PdmSyncManager::addText(const PdmSharedCurveGroup &group, const QString &name,
                                           bool hasNa, const QString &na, const QStringList &values)
{
    auto *curve = new PdmTextCurve(name, m_dm.get());
    curve->setNaValue(hasNa, na);
    PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    PdmVector<QString> *vector = tstSyncTextVector(shared);
    while (vector->size() < group->index()->numValues())
        vector->append(na);
    for (int row = 0; row < values.size() && row < vector->size(); ++row)
        vector->replace(row, values.at(row));
    return shared;
}

// Each dimension has a vector of its own and is padded with 0.0 by itself. Units, NA values and
// real data are left to the caller.
PdmSharedCurve tst_PdmSyncManager::addMultiple(const PdmSharedCurveGroup &group, const QString &name,
                                               int dims)
{
    PdmSharedCurve shared =
        m_dm->createShared<PdmCurve>(new PdmMultipleNumericCurve(dims, name, m_dm.get()));
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    for (int d = 0; d < dims; ++d) {
        while (tstSyncVector(shared, d)->size() < group->index()->numValues())
            tstSyncVector(shared, d)->append(0.0);
    }
    return shared;
}

// Gives one number per row for each index kind: stored depths in the index's own unit, the tops of
// intervals, or 0, 1, 2 and so on for a sequential index. Validity is not looked at, so rows
// marked invalid are included.
TstSyncValues tst_PdmSyncManager::indexValues(const PdmSharedCurveGroup &group) const
{
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data()))
        return numeric->dataVector()->data();
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(group->index().data()))
        return interval->topVector()->data();
    TstSyncValues rows;
    for (int row = 0; row < group->index()->numValues(); ++row)
        rows.append(row);
    return rows;
}


// Land flag, rotary table and ground elevation are set together so that the datum is complete, as
// datumAlignment checks. The ground lies 5 m below the table: a table at 10 gives a ground
// elevation of 5.
PdmSharedWell tst_PdmSyncManager::makeWell(const QString &name, double rotaryTable)
{
    PdmSharedWell well = m_dm->createShared(new PdmWell(name));
    well->setIsLand(true);
    well->setRotaryTable(rotaryTable, Unit(QStringLiteral("m")));
    well->setGroundElevation(rotaryTable - 5.0, Unit(QStringLiteral("m")));
    return well;
}

// One line per curve, as curve<-master/flags [followers]. A curve following A with flags 12 reads
// B<-A/12 []; a master with two followers reads A<--/0 [B,C], where the second dash means no
// master. Two equal snapshots show that the registrations agree as seen from both ends.
QStringList tst_PdmSyncManager::snapshot(const QList<PdmSharedCurve> &curves) const
{
    QStringList lines;
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedCurve master = m_sync->masterCurve(curve);
        QStringList followers;
        for (const PdmSharedCurve &synced : m_sync->syncedCurvesOf(curve))
            followers.append(synced->name());
        lines.append(QStringLiteral("%1<-%2/%3 [%4]")
                         .arg(curve->name(), master ? master->name() : QStringLiteral("-"))
                         .arg(m_sync->syncFlags(curve))
                         .arg(followers.join(QLatin1Char(','))));
    }
    return lines;
}

void tst_PdmSyncManager::copyNumeric_data()
{
    QTest::addColumn<QString>("masterUnit");
    QTest::addColumn<double>("masterNa");
    QTest::addColumn<QString>("syncedUnit");
    QTest::addColumn<bool>("syncedHasNa");
    QTest::addColumn<double>("syncedNa");
    QTest::addColumn<TstSyncValues>("masterValues");
    QTest::addColumn<TstSyncRows>("invalidRows");
    QTest::addColumn<TstSyncValues>("expected");
    QTest::addColumn<bool>("shared");

    // Row 1 holds the NA value of most of the masters below, rows 0 and 2 ordinary numbers.
    const TstSyncValues values{1.0, -99999.0, 10.0};
    // 1 ft is 0.3048 m and 10 ft are 3.048 m. Row 1 is replaced, not converted: -99999 becomes
    // -999.25. Row 2 is converted although it is invalid, and keeps its mark.
    QTest::newRow("ft master into m curve, NA translated")
        << "ft" << -99999.0 << "m" << true << -999.25 << values << TstSyncRows{2}
        << TstSyncValues{0.3048, -999.25, 3.048} << false;
    QTest::newRow("m master into ft curve")
        << "m" << -99999.0 << "ft" << true << -999.25 << TstSyncValues{0.3048, -99999.0, 3.048}
        << TstSyncRows{} << TstSyncValues{1.0, -999.25, 10.0} << false;
    // No value has to change here, so the synced vector can hold the master's own array. The other
    // rows of this table each have a value to convert or an NA value to replace, or a row to mark
    // as invalid.
    QTest::newRow("same unit and NA: raw copy sharing the storage")
        << "m" << -99999.0 << "m" << true << -99999.0 << values << TstSyncRows{0} << values << true;
    // Equal units are not enough to share the array, as row 1 must hold -1 instead of -99999.
    QTest::newRow("same unit, other NA: translated")
        << "m" << -99999.0 << "m" << true << -1.0 << values << TstSyncRows{1}
        << TstSyncValues{1.0, -1.0, 10.0} << false;
    // Without an NA value the curve cannot show by its content that row 1 is missing, so that row
    // becomes invalid instead. The column lists only the master's invalid row 2; copyNumeric adds
    // row 1 and expects {1, 2}.
    QTest::newRow("synced without NA: converted, master NA invalid")
        << "ft" << -99999.0 << "m" << false << -99999.0 << values << TstSyncRows{2}
        << TstSyncValues{0.3048, -99999.0, 3.048} << false;
    // Seconds do not convert to metres. The numbers 1 and 10 pass through as they are while the NA
    // value is still translated. The copy does not fail; such a pair of units is reported by
    // syncedCurveWarnings.
    QTest::newRow("units that do not convert: copied unconverted")
        << "s" << -99999.0 << "m" << true << -999.25 << values << TstSyncRows{}
        << TstSyncValues{1.0, -999.25, 10.0} << false;
}

// The same copy through the three paths: copyMasterData alone, a synchronised curve of the
// master's own group and one of another group with the same rows.
void tst_PdmSyncManager::copyNumeric()
{
    QFETCH(QString, masterUnit);
    QFETCH(double, masterNa);
    QFETCH(QString, syncedUnit);
    QFETCH(bool, syncedHasNa);
    QFETCH(double, syncedNa);
    QFETCH(TstSyncValues, masterValues);
    QFETCH(TstSyncRows, invalidRows);
    QFETCH(TstSyncValues, expected);
    QFETCH(bool, shared);

    // Both groups have equal rows, so no path adds or drops any and the three results can be held
    // against the same lists.
    const TstSyncValues index{0, 1, 2};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("GR"), masterUnit, true, masterNa, masterValues);
    for (int row : invalidRows)
        tstSyncVector(master)->setValid(row, false);
    PdmSharedCurve copy = addNumeric(sg, QStringLiteral("COPY"), syncedUnit, syncedHasNa, syncedNa);
    PdmSharedCurve own = addNumeric(mg, QStringLiteral("OWN"), syncedUnit, syncedHasNa, syncedNa);
    PdmSharedCurve other = addNumeric(sg, QStringLiteral("OTHER"), syncedUnit, syncedHasNa, syncedNa);

    QString error;
    // This call needs no manager instance and leaves no registration behind, unlike the two
    // synchronize calls after it.
    QVERIFY2(PdmSyncManager::copyMasterData(master, copy, &error), qPrintable(error));
    QVERIFY2(m_sync->synchronize(own, master, 12, &error), qPrintable(error));
    QVERIFY2(m_sync->synchronize(other, master, 12, &error), qPrintable(error));

    // When the curve has no NA value, rows holding the master's are added unless already listed.
    // From {2} this makes {2, 1}, sorted to {1, 2} because tstSyncInvalidRows reports in ascending
    // order.
    TstSyncRows expectedInvalid = invalidRows;
    if (!syncedHasNa) {
        for (int row = 0; row < masterValues.size(); ++row)
            if (masterValues.at(row) == masterNa && !expectedInvalid.contains(row))
                expectedInvalid.append(row);
        std::sort(expectedInvalid.begin(), expectedInvalid.end());
    }
    for (const PdmSharedCurve &curve : {copy, own, other}) {
        const PdmNumericVector *vector = tstSyncVector(curve);
        tstSyncCompare(vector->data(), expected);
        QCOMPARE(tstSyncInvalidRows(vector), expectedInvalid);
        // The curve keeps its own unit and NA setting.
        QCOMPARE(vector->unit().symbol(), Unit(syncedUnit).symbol());
        QCOMPARE(vector->hasNa(), syncedHasNa);
        if (syncedHasNa)
            QCOMPARE(vector->naValue(), syncedNa);
    }
    // isSharedWith tells whether two vectors use one array, which equal contents alone would not
    // show. The curve of the other group is compared by value only.
    QCOMPARE(tstSyncVector(copy)->data().isSharedWith(tstSyncVector(master)->data()), shared);
    QCOMPARE(tstSyncVector(own)->data().isSharedWith(tstSyncVector(master)->data()), shared);
}

// The converting copy gives, bit for bit, what the master's work view gives value by value.
void tst_PdmSyncManager::copyNumericBitExact_data()
{
    QTest::addColumn<QString>("masterUnit");
    QTest::addColumn<QString>("syncedUnit");
    QTest::addColumn<bool>("syncedHasNa");
    QTest::addColumn<double>("syncedNa");
    // Without infinities and markers the limits are ordinary values (-0 before 0 included).
    QTest::addColumn<bool>("finite");
    // Rows of the master: long copies convert and move a part at a time, the last part short.
    QTest::addColumn<int>("rows");
    QTest::newRow("ft into m") << "ft" << "m" << true << -999.25 << false << 36;
    QTest::newRow("m into ft") << "m" << "ft" << true << -999.25 << false << 36;
    // This conversion has an offset as well as a factor, 0 degC being 32 degF, so a zero does not
    // stay zero as it does between ft and m.
    QTest::newRow("degC into degF (offset)") << "degC" << "degF" << true << -999.25 << false << 36;
    QTest::newRow("same unit, other NA") << "m" << "m" << true << -1.0 << false << 36;
    QTest::newRow("ft into m without NA") << "ft" << "m" << false << -99999.0 << false << 36;
    QTest::newRow("units that do not convert") << "s" << "m" << true << -999.25 << false << 36;
    QTest::newRow("no units") << "" << "" << true << -999.25 << false << 36;
    QTest::newRow("finite, ft into m") << "ft" << "m" << true << -999.25 << true << 36;
    QTest::newRow("finite, same unit, other NA") << "m" << "m" << true << -1.0 << true << 36;
    QTest::newRow("finite, degC into degF without NA") << "degC" << "degF" << false << -99999.0 << true << 36;
    // The rows that the test marks invalid start at row 3, so this short copy has none of them.
    QTest::newRow("ft into m, 3 rows") << "ft" << "m" << true << -999.25 << false << 3;
    // The lengths 5,003, 5,001 and 5,002 leave 3, 1 and 2 rows over after whole groups of four,
    // and they all reach past row 5,000, the last one that the test marks invalid.
    QTest::newRow("ft into m, 5,003 rows") << "ft" << "m" << true << -999.25 << false << 5003;
    QTest::newRow("degC into degF, 5,003 rows") << "degC" << "degF" << true << -999.25 << false << 5003;
    QTest::newRow("finite, ft into m, 5,001 rows") << "ft" << "m" << true << -999.25 << true << 5001;
    QTest::newRow("finite, same unit, other NA, 5,002 rows") << "m" << "m" << true << -1.0 << true << 5002;
}

void tst_PdmSyncManager::copyNumericBitExact()
{
    QFETCH(QString, masterUnit);
    QFETCH(QString, syncedUnit);
    QFETCH(bool, syncedHasNa);
    QFETCH(double, syncedNa);
    QFETCH(bool, finite);
    QFETCH(int, rows);
    const double big = std::numeric_limits<double>::max();
    // Each pattern has twelve values that are easy to get wrong: the NA value in row 1, NaN, a
    // negative zero, a sum with rounding in its last bits, the smallest denormal and very large
    // magnitudes. Only the second has infinities and the largest double, which a conversion can
    // overflow.
    const TstSyncValues pattern =
        finite ? TstSyncValues{1.0, -99999.0, qQNaN(), 250.0, -0.0, 0.0, 0.1 + 0.2,
                               std::numeric_limits<double>::denorm_min(), 1e300, -123.456, 42.0, -1.0}
               : TstSyncValues{1.0, -99999.0, qQNaN(), qInf(), -qInf(), big, -big, -0.0, 0.1 + 0.2,
                               std::numeric_limits<double>::denorm_min(), 1e300, -123.456};
    TstSyncValues index;
    TstSyncValues values;
    for (int row = 0; row < rows; ++row) {
        index.append(row);
        // The first twelve rows hold the pattern as it is; later ones are scaled by 1 + row. Row
        // 12 is 1.0 * 13 = 13, and row 13 is -99999 * 14 = -1399986, no longer the NA value. In
        // the pattern with infinities the largest double times 18 overflows to infinity at row 17.
        values.append(pattern.at(row % pattern.size()) * (row < pattern.size() ? 1.0 : 1.0 + row));
    }
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("GR"), masterUnit, true, -99999.0, values);
    // Invalid rows in the first, second and last of a group of four (row 32 holds the largest
    // finite value, row 13 the smallest), and on either side of the long copies' part ends.
    for (int row : {3, 13, 32, 1023, 1024, 2047, 4096, 5000}) {
        // With 36 rows only 3, 13 and 32 apply; with 5,001 or more all eight do.
        if (row < rows)
            tstSyncVector(master)->setValid(row, false);
    }

    // The work view converts one value at a time and serves as the reference for the copy of a
    // whole vector. NA rows do not go through it: they are expected as the synced curve's NA
    // value.
    const PdmSharedWorkCurve view = PdmWorkCurve::create(master, 0);
    QVERIFY(view);
    view->load(nullptr);
    view->setWorkUnit(Unit(syncedUnit));
    const PdmNumericVector *source = tstSyncVector(master);
    TstSyncValues expected;
    TstSyncRows expectedInvalid;
    for (int row = 0; row < source->size(); ++row) {
        const bool na = source->isNa(row);
        expected.append(na ? syncedNa : view->toWork(source->value(row)));
        // A row is expected to be invalid if the master's is, or if it is NA and the synced curve
        // has no NA value to say so.
        if (!source->isValid(row) || (na && !syncedHasNa))
            expectedInvalid.append(row);
    }

    // The limits a full pass gives over the expected values and validity.
    PdmNumericVector reference(expected, syncedHasNa, syncedNa);
    for (int row : expectedInvalid)
        reference.setValid(row, false);
    // Called after the last setValid, so that the limits are worked out from the final marks.
    reference.updateLimits();
    const double expectedMin = reference.min();
    const double expectedMax = reference.max();

    // Three copies: into the curve's empty vector, over its own array (nothing else shares
    // it), and over an array that another holder keeps (as an undo record does), which must
    // stay as it was.
    PdmSharedCurve copy = addNumeric(sg, QStringLiteral("COPY"), syncedUnit, syncedHasNa, syncedNa);
    QString error;
    for (int round = 0; round < 3; ++round) {
        QVector<double> kept;
        if (round == 2) {
            // Filling with 7.0 and keeping a second reference makes the array shared, so the copy
            // must not write into it. The check at the end of the round would find any 7.0
            // overwritten in kept.
            tstSyncVector(copy)->setData(TstSyncValues(values.size(), 7.0));
            kept = tstSyncVector(copy)->data();
        }
        QVERIFY2(PdmSyncManager::copyMasterData(master, copy, &error), qPrintable(error));
        const PdmNumericVector *got = tstSyncVector(copy);
        QCOMPARE(got->size(), source->size());
        for (int row = 0; row < got->size(); ++row) {
            const double value = got->value(row);
            // Compared as bytes, because == takes -0.0 for 0.0 and does not find two NaN equal.
            if (std::memcmp(&value, &expected.at(row), sizeof(double)) != 0)
                QFAIL(qPrintable(QStringLiteral("round %1, row %2: %3 instead of %4")
                                     .arg(round)
                                     .arg(row)
                                     .arg(value, 0, 'g', 17)
                                     .arg(expected.at(row), 0, 'g', 17)));
        }
        QCOMPARE(tstSyncInvalidRows(got), expectedInvalid);
        const double min = got->min();
        const double max = got->max();
        // The limits are compared as bytes too, so a limit of 0.0 in place of -0.0 counts as a
        // difference.
        QVERIFY2(std::memcmp(&min, &expectedMin, sizeof(double)) == 0 && std::memcmp(&max, &expectedMax, sizeof(double)) == 0,
                 qPrintable(QStringLiteral("round %1: limits %2 %3 instead of %4 %5")
                                .arg(round)
                                .arg(min, 0, 'g', 17)
                                .arg(max, 0, 'g', 17)
                                .arg(expectedMin, 0, 'g', 17)
                                .arg(expectedMax, 0, 'g', 17)));
        if (round == 2)
            QCOMPARE(kept, TstSyncValues(values.size(), 7.0));
    }
}

void tst_PdmSyncManager::copyText_data()
{
    QTest::addColumn<bool>("masterHasNa");
    QTest::addColumn<bool>("syncedHasNa");
    QTest::addColumn<QString>("syncedNa");
    QTest::addColumn<QStringList>("expected");

    // The NA text in row 1 is translated, n/a to -, only when both curves have one and the texts
    // differ. In the other three cases it arrives as n/a.
    QTest::newRow("NA texts differ") << true << true << "-" << QStringList{"a", "-", "c"};
    QTest::newRow("same NA text") << true << true << "n/a" << QStringList{"a", "n/a", "c"};
    QTest::newRow("synced without NA text") << true << false << "" << QStringList{"a", "n/a", "c"};
    QTest::newRow("master without NA text") << false << true << "-" << QStringList{"a", "n/a", "c"};
}

void tst_PdmSyncManager::copyText()
{
    QFETCH(bool, masterHasNa);
    QFETCH(bool, syncedHasNa);
    QFETCH(QString, syncedNa);
    QFETCH(QStringList, expected);

    const TstSyncValues index{0, 1, 2};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index);
    PdmSharedCurve master = addText(mg, QStringLiteral("LITO"), masterHasNa, QStringLiteral("n/a"),
                                    {QStringLiteral("a"), QStringLiteral("n/a"), QStringLiteral("c")});
    // Row 2 stays the one invalid row in each case. A text curve without NA text does not get row
    // 1 marked invalid, unlike a numeric curve in copyNumeric.
    tstSyncTextVector(master)->setValid(2, false);
    PdmSharedCurve copy = addText(sg, QStringLiteral("COPY"), syncedHasNa, syncedNa);
    PdmSharedCurve own = addText(mg, QStringLiteral("OWN"), syncedHasNa, syncedNa);
    PdmSharedCurve other = addText(sg, QStringLiteral("OTHER"), syncedHasNa, syncedNa);

    QString error;
    QVERIFY2(PdmSyncManager::copyMasterData(master, copy, &error), qPrintable(error));
    QVERIFY2(m_sync->synchronize(own, master, 12, &error), qPrintable(error));
    QVERIFY2(m_sync->synchronize(other, master, 12, &error), qPrintable(error));
    for (const PdmSharedCurve &curve : {copy, own, other}) {
        const PdmVector<QString> *vector = tstSyncTextVector(curve);
        QCOMPARE(QStringList(vector->data()), expected);
        QCOMPARE(tstSyncInvalidRows(vector), TstSyncRows{2});
        QCOMPARE(vector->hasNa(), syncedHasNa);
    }
}

void tst_PdmSyncManager::copyMultiple()
{
    const TstSyncValues index{0, 1};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index);
    PdmSharedCurve master = addMultiple(mg, QStringLiteral("T2"), 2);
    PdmSharedCurve copy = addMultiple(mg, QStringLiteral("COPY"), 2);
    PdmSharedCurve synced = addMultiple(sg, QStringLiteral("T2"), 2);
    auto *from = qobject_cast<PdmMultipleNumericCurve *>(master.data());
    // Dimension 0 will need a conversion and another NA value, while dimension 1 has the same unit
    // and NA on both sides, so one curve goes through both kinds of copy.
    from->setUnit(0, Unit(QStringLiteral("ft")));
    from->setNaValue(0, true, -99999.0);
    from->setUnit(1, Unit(QStringLiteral("m")));
    from->setNaValue(1, true, -99999.0);
    for (const PdmSharedCurve &curve : {copy, synced}) {
        auto *to = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
        to->setUnit(0, Unit(QStringLiteral("m")));
        to->setNaValue(0, true, -999.25);
        to->setUnit(1, Unit(QStringLiteral("m")));
        to->setNaValue(1, true, -99999.0);
    }
    tstSyncVector(master, 0)->replace(0, 10.0);
    tstSyncVector(master, 0)->replace(1, -99999.0);
    tstSyncVector(master, 1)->replace(0, 5.0);
    tstSyncVector(master, 1)->replace(1, 6.0);
    tstSyncVector(master, 1)->setValid(0, false);

    QString error;
    QVERIFY2(PdmSyncManager::copyMasterData(master, copy, &error), qPrintable(error));
    QVERIFY2(m_sync->synchronize(synced, master, 12, &error), qPrintable(error));
    for (const PdmSharedCurve &curve : {copy, synced}) {
        // In dimension 0, 10 ft become 3.048 m and -99999 becomes -999.25. Dimension 1 arrives
        // unchanged, with row 0 still invalid.
        tstSyncCompare(tstSyncVector(curve, 0)->data(), TstSyncValues{3.048, -999.25});
        QCOMPARE(tstSyncVector(curve, 1)->data(), (TstSyncValues{5.0, 6.0}));
        QCOMPARE(tstSyncInvalidRows(tstSyncVector(curve, 1)), TstSyncRows{0});
    }
    // Sharing is decided for each dimension: dimension 1 uses the master's array although
    // dimension 0 had to be converted.
    QVERIFY(tstSyncVector(copy, 1)->data().isSharedWith(tstSyncVector(master, 1)->data()));
    QCOMPARE(m_sync->syncedCurveWarnings(synced), QStringList());
}

void tst_PdmSyncManager::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // The messages are compared literally, accents included, so a change of wording in the manager
    // has to be made here too.
    QTest::newRow("scripted") << "scripted" << "As curvas cálculadas não podem ser sincronizadas.";
    QTest::newRow("kinds") << "kinds" << "O tipo da curva mestre é diferente do tipo da curva.";
    QTest::newRow("index kinds")
        << "index" << "O tipo do índice da curva mestre é diferente do tipo do índice da curva.";
    QTest::newRow("dimensions") << "dims" << "As curvas não têm o mesmo números de dimensões.";
    QTest::newRow("itself") << "self" << "Um ciclo de sincronização foi detectado.";
    // The bystander already follows A, so making A follow the bystander would close a loop.
    QTest::newRow("back to its follower") << "cycle" << "Um ciclo de sincronização foi detectado.";
    QTest::newRow("no group") << "nogroup" << "A curva não pertence a um grupo com índice.";
    // %1 is the load error of the curve or group.
    QTest::newRow("master load") << "masterload" << "Erro carregando dados da curva mestre (%1).";
    QTest::newRow("synced group load")
        << "syncedload" << "Erro carregando dados do grupo da curva sincronizada (%1).";
    QTest::newRow("desynchronize a free curve") << "desync" << "A curva B não está sincronizada";
}

// Every refusal leaves the registrations as they were, those of the master included.
void tst_PdmSyncManager::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const TstSyncValues index{0, 1};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    // Only the case of different index kinds gets a sequential index here; in the others the two
    // groups match, so the refusal has another cause.
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index, QStringLiteral("m"),
                                       kind == QLatin1String("index") ? int(PdmIndex::SequentialKind)
                                                                      : int(PdmIndex::NumericKind));
    PdmSharedCurveGroup tg = makeGroup(QStringLiteral("T"), index);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve bystander = addNumeric(tg, QStringLiteral("T1"), QStringLiteral("m"), true, -99999.0);
    // Gives the master a follower before the refused call, so that the snapshots can show whether
    // that registration survives.
    QVERIFY(m_sync->synchronize(bystander, master, 9));
    PdmSharedCurve synced;
    if (kind == QLatin1String("scripted")) {
        // The curve is put in a group with a matching index, so that its being scripted is what
        // the refusal must name.
        synced = m_dm->createShared<PdmCurve>(new PdmScriptedNumericCurve(QStringLiteral("calc")));
        sg->addCurve(synced, sg);
    } else if (kind == QLatin1String("kinds")) {
        synced = addText(sg, QStringLiteral("B"), false, QString());
    } else if (kind == QLatin1String("dims")) {
        master = addMultiple(mg, QStringLiteral("D2"), 2);
        // The master is replaced as well, since dimensions can be compared only between two
        // multiple curves: 2 against 3.
        synced = addMultiple(sg, QStringLiteral("D3"), 3);
    } else if (kind == QLatin1String("self")) {
        synced = master;
    } else if (kind == QLatin1String("cycle")) {
        synced = master;
        master = bystander;
    } else if (kind == QLatin1String("nogroup")) {
        // Created but not added to a group, so it has no index rows to bring into line.
        synced = m_dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("loose"), m_dm.get()));
    } else {
        synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    }
    // A carrier that no bridge can read.
    const PdmNumericDataHandle unreadable(PdmId(77), nullptr);
    QString loadError;
    if (kind == QLatin1String("masterload")) {
        // The data is exchanged after the bystander was synchronised, so that earlier call still
        // succeeds. loadError keeps the text that fills %1 in the expected message.
        qobject_cast<PdmNumericCurve *>(master.data())->setData(unreadable);
        QVERIFY(!master->loadData(&loadError));
    }
    if (kind == QLatin1String("syncedload")) {
        // The curve to be synchronised has readable data; it is another curve of its group that
        // has not. Adding and dropping rows touches the group's other curves too, so their data is
        // needed as well.
        PdmSharedCurve broken = addNumeric(sg, QStringLiteral("X"), QStringLiteral("m"), true, -99999.0);
        qobject_cast<PdmNumericCurve *>(broken.data())->setData(unreadable);
        QVERIFY(!broken->loadData(&loadError));
    }
    const QList<PdmSharedCurve> watched{synced, master, bystander};
    // Taken after the set-up of the case, so that a difference from the later snapshot can only
    // come from the refused call.
    const QStringList before = snapshot(watched);
    QString error;
    if (kind == QLatin1String("desync"))
        QVERIFY(!m_sync->desynchronize(synced, &error));
    else
        QVERIFY(!m_sync->synchronize(synced, master, 12, &error));
    // arg is called only where the message has a place marker, as Qt prints a warning when there
    // is none.
    QCOMPARE(error, message.contains(QLatin1String("%1")) ? message.arg(loadError) : message);
    QCOMPARE(snapshot(watched), before);
}

void tst_PdmSyncManager::cycleAndChain()
{
    PdmSharedCurveGroup g1 = makeGroup(QStringLiteral("G1"), {0, 1});
    PdmSharedCurveGroup g2 = makeGroup(QStringLiteral("G2"), {0, 1});
    // This group starts with other depths than the first two, so C also has to take over rows: 5
    // goes and 0 comes.
    PdmSharedCurveGroup g3 = makeGroup(QStringLiteral("G3"), {1, 5});
    PdmSharedCurve a = addNumeric(g1, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve b = addNumeric(g2, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve c = addNumeric(g3, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0);
    QString error;
    QVERIFY(m_sync->synchronize(b, a, 12, &error));
    QVERIFY(m_sync->synchronize(c, b, 12, &error));
    // The order of the arguments matters: C is reached from A by way of B, but A is not reached
    // from C.
    QVERIFY(m_sync->syncChainContains(a, c));
    QVERIFY(!m_sync->syncChainContains(c, a));
    tstSyncCompare(indexValues(g3), {0, 1});
    QCOMPARE(tstSyncVector(c)->data(), (TstSyncValues{1, 2}));
    // The loop would be three curves long. C's own master is B, so the refusal depends on
    // following the chain up to A.
    QVERIFY(!m_sync->synchronize(a, c, 12, &error));
    QCOMPARE(error, QStringLiteral("Um ciclo de sincronização foi detectado."));
    QVERIFY(!m_sync->isSynchronized(a));
    // A change of A reaches C through B: values and rows.
    tstSyncVector(a)->replace(1, 7.0);
    QCOMPARE(tstSyncVector(c)->data(), (TstSyncValues{1, 7}));
    // The row is added with depth 0.0 and then set to 3.0. Only the end state is compared, once
    // the depth 3 and the value 9 have passed through both followers.
    g1->appendRows(1, 0.0, QString());
    qobject_cast<PdmNumericIndex *>(g1->index().data())->dataVector()->replace(2, 3.0);
    tstSyncVector(a)->replace(2, 9.0);
    tstSyncCompare(indexValues(g3), {0, 1, 3});
    QCOMPARE(tstSyncVector(c)->data(), (TstSyncValues{1, 7, 9}));
}

void tst_PdmSyncManager::queriesAndFlags()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {0, 1});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {0, 1});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve other = addNumeric(mg, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0, {3, 4});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);

    QVERIFY(!m_sync->isSynchronized(synced));
    QVERIFY(!m_sync->masterCurve(synced));
    QCOMPARE(m_sync->syncFlags(synced), 0);
    QCOMPARE(m_sync->syncedCurveWarnings(synced),
             QStringList{QStringLiteral("Sincronização de B: A curva não está sincronizada")});
    // A null master desynchronizes, also a curve that is not synchronised.
    QVERIFY(m_sync->synchronize(synced, PdmSharedCurve(), 0));

    // Placed before the first registration, so that the count of 0 further down covers a new
    // master, a change of master and a release.
    QSignalSpy curveSpy(m_sync.get(), qOverload<PdmSharedCurve>(&PdmSyncManager::syncedContextChanged));
    QString error;
    QVERIFY(m_sync->synchronize(synced, master, 14, &error));
    QCOMPARE(m_sync->syncFlags(synced), 14);
    QCOMPARE(m_sync->syncOptions(synced), 14);
    QCOMPARE(m_sync->masterCurve(synced), master);
    QCOMPARE(m_sync->syncedCurvesOf(master), QList<PdmSharedCurve>{synced});
    QCOMPARE(m_sync->syncedGroupsOf(master), QList<PdmSharedCurveGroup>{sg});
    QCOMPARE(tstSyncVector(synced)->data(), (TstSyncValues{1, 2}));
    // The same master with other flags: true, the old flags stay.
    QVERIFY(m_sync->synchronize(synced, master, 1, &error));
    // To give a curve other flags for the same master it has to be desynchronized first, as
    // datumAlignment does.
    QCOMPARE(m_sync->syncFlags(synced), 14);
    // Another master: the flags are the new ones, the old master lets go.
    QVERIFY(m_sync->synchronize(synced, other, &error, 13));
    QCOMPARE(m_sync->syncFlags(synced), 13);
    QCOMPARE(tstSyncVector(synced)->data(), (TstSyncValues{3, 4}));
    // The old master must forget the curve, or its next change would overwrite the values 3 and 4
    // taken from the new one.
    QVERIFY(m_sync->syncedCurvesOf(master).isEmpty());
    tstSyncVector(master)->replace(0, 5.0);
    QCOMPARE(tstSyncVector(synced)->value(0), 3.0);

    // This overload has the error pointer in third place and the flags after it, as in the call
    // with 13 above; here they are left out.
    QVERIFY(m_sync->synchronize(synced, PdmSharedCurve(), &error));
    QVERIFY(!m_sync->isSynchronized(synced));
    QCOMPARE(m_sync->syncFlags(synced), 0);
    // Registrations and their ends emit nothing.
    QCOMPARE(curveSpy.count(), 0);
    // After the release the curve keeps its last copied value, 3, and no longer follows.
    tstSyncVector(other)->replace(0, 5.0);
    QCOMPARE(tstSyncVector(synced)->value(0), 3.0);
}

void tst_PdmSyncManager::align_data()
{
    QTest::addColumn<TstSyncValues>("masterIndex");
    QTest::addColumn<TstSyncValues>("syncedIndex");
    QTest::addColumn<QString>("syncedUnit");
    // With 12, rows that the master does not have are dropped. 13 adds the SyncKeepRows bit, which
    // keeps them and marks them invalid in the index.
    QTest::addColumn<int>("flags");
    QTest::addColumn<TstSyncValues>("expectedIndex");
    QTest::addColumn<TstSyncRows>("invalidIndexRows");
    QTest::addColumn<TstSyncValues>("expectedValues");
    QTest::addColumn<TstSyncValues>("expectedOther");

    // Master values 10, 20, 30 ...; the synced curve starts with 5, 6, 7 ..., the other curve
    // of its group with 50, 60, 70 ...; NA -99999 everywhere.
    const double na = -99999.0;
    const TstSyncValues example{1000, 1001, 1002};
    const TstSyncValues exampleSynced{1000.5, 1001, 1003};
    // Only 1001 matches. 1000.5 and 1003 are dropped, 1000 and 1002 are inserted, and the other
    // curve keeps its 60 in the middle with NA in the two inserted rows.
    QTest::newRow("example") << example << exampleSynced << "m" << 12 << example << TstSyncRows{}
                             << TstSyncValues{10, 20, 30} << TstSyncValues{na, 60, na};
    // The result is the sorted union of both lists. 1000.5 and 1003 stay as rows 1 and 4, marked
    // invalid in the index, with their own values 5 and 7. At 1001 the master's 20 replaces the 6.
    QTest::newRow("example keepRows")
        << example << exampleSynced << "m" << 13 << TstSyncValues{1000, 1000.5, 1001, 1002, 1003}
        << TstSyncRows{1, 4} << TstSyncValues{10, 5, 20, 30, 7} << TstSyncValues{na, 50, 60, na, 70};
    QTest::newRow("empty master") << TstSyncValues{} << exampleSynced << "m" << 12 << TstSyncValues{}
                                  << TstSyncRows{} << TstSyncValues{} << TstSyncValues{};
    // With no master rows at all, the three rows stay with their values and all of them are
    // marked; without SyncKeepRows, in the row above, they all go.
    QTest::newRow("empty master keepRows")
        << TstSyncValues{} << exampleSynced << "m" << 13 << exampleSynced << TstSyncRows{0, 1, 2}
        << TstSyncValues{5, 6, 7} << TstSyncValues{50, 60, 70};
    // Only depth 2 is in both lists. It was the third row of the synced group, so the other curve
    // keeps its 70 there and has NA in the four inserted rows.
    QTest::newRow("runs added and removed")
        << TstSyncValues{1, 2, 3, 4, 8} << TstSyncValues{0, 0.5, 2, 5, 6, 9} << "m" << 12
        << TstSyncValues{1, 2, 3, 4, 8} << TstSyncRows{} << TstSyncValues{10, 20, 30, 40, 50}
        << TstSyncValues{na, 70, na, na, na};
    // Given in m; the test converts the synced side with the unit database.
    QTest::newRow("synced index in ft")
        << TstSyncValues{1, 2} << TstSyncValues{2, 3.048} << "ft" << 12 << TstSyncValues{1, 2}
        << TstSyncRows{} << TstSyncValues{10, 20} << TstSyncValues{na, 50};
    // Each depth matches, so no row is inserted or dropped and the other curve keeps its 50, 60
    // and 70.
    QTest::newRow("already aligned") << example << example << "m" << 12 << example << TstSyncRows{}
                                     << TstSyncValues{10, 20, 30} << TstSyncValues{50, 60, 70};
    QTest::newRow("empty synced group") << example << TstSyncValues{} << "m" << 12 << example
                                        << TstSyncRows{} << TstSyncValues{10, 20, 30}
                                        << TstSyncValues{na, na, na};
    // The two depths differ by 1e-10, too little for tstSyncCompare to tell them apart. What shows
    // that the old row was dropped and a new one inserted is the NA in the other curve, which
    // would have kept its 50 had the rows matched.
    QTest::newRow("values that differ only below display precision do not match")
        << TstSyncValues{1000} << TstSyncValues{1000.0000000001} << "m" << 12 << TstSyncValues{1000}
        << TstSyncRows{} << TstSyncValues{10} << TstSyncValues{na};
}

void tst_PdmSyncManager::align()
{
    QFETCH(TstSyncValues, masterIndex);
    QFETCH(TstSyncValues, syncedIndex);
    QFETCH(QString, syncedUnit);
    QFETCH(int, flags);
    QFETCH(TstSyncValues, expectedIndex);
    QFETCH(TstSyncRows, invalidIndexRows);
    QFETCH(TstSyncValues, expectedValues);
    QFETCH(TstSyncValues, expectedOther);

    if (syncedUnit != QLatin1String("m")) {
        // Both lists go from m to the unit that the synced index stores, so the matching depth of
        // 2 m is about 6.56 ft on either side.
        const UnitConverter toSynced(Unit(QStringLiteral("m")), Unit(syncedUnit));
        for (double &value : syncedIndex)
            value = toSynced.convert(value);
        for (double &value : expectedIndex)
            value = toSynced.convert(value);
    }
    TstSyncValues masterValues;
    TstSyncValues syncedValues;
    TstSyncValues otherValues;
    for (int row = 0; row < masterIndex.size(); ++row)
        masterValues.append(10.0 * (row + 1));
    for (int row = 0; row < syncedIndex.size(); ++row) {
        syncedValues.append(5.0 + row);
        otherValues.append(10.0 * (row + 5));
    }
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), masterIndex);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), syncedIndex, syncedUnit);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0,
                                       masterValues);
    PdmSharedCurve synced =
        addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0, syncedValues);
    PdmSharedCurve other =
        addNumeric(sg, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0, otherValues);
    // Turned on before synchronize, so that the line ids have to follow the rows it inserts and
    // drops.
    sg->setLineTracking(true);

    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, flags, &error), qPrintable(error));
    const PdmNumericVector *index = qobject_cast<PdmNumericIndex *>(sg->index().data())->dataVector();
    tstSyncCompare(indexValues(sg), expectedIndex);
    QCOMPARE(tstSyncInvalidRows(index), invalidIndexRows);
    tstSyncCompare(tstSyncVector(synced)->data(), expectedValues);
    // Rows kept without a counterpart are marked in the index alone; the curve's own values stay
    // valid there.
    QCOMPARE(tstSyncInvalidRows(tstSyncVector(synced)), TstSyncRows{});
    tstSyncCompare(tstSyncVector(other)->data(), expectedOther);
    QCOMPARE(sg->lineIds().size(), expectedIndex.size());

    // Resampling again changes nothing and reports nothing.
    QSignalSpy indexSpy(index, &PdmVectorBase::dataChanged);
    // The spies sit on the vectors themselves: a rewrite with equal values would satisfy the
    // comparisons but would still send dataChanged to the listeners.
    QSignalSpy curveSpy(tstSyncVector(synced), &PdmVectorBase::dataChanged);
    m_sync->resampleSynced(master);
    tstSyncCompare(indexValues(sg), expectedIndex);
    QCOMPARE(tstSyncInvalidRows(index), invalidIndexRows);
    tstSyncCompare(tstSyncVector(synced)->data(), expectedValues);
    QCOMPARE(indexSpy.count(), 0);
    QCOMPARE(curveSpy.count(), 0);
}

void tst_PdmSyncManager::manyRuns_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("rows removed") << 12;
    QTest::newRow("rows kept") << 13;
}

// Master rows at even depths, synchronised rows at odd ones: every step inserts or drops a row.
void tst_PdmSyncManager::manyRuns()
{
    QFETCH(int, flags);
    const bool keepRows = flags & SyncKeepRows;
    // Forty even depths, 0 to 78, and forty odd ones, 1 to 79, have none in common. The result has
    // 80 rows when rows are kept and 40 when they are not.
    const int count = 40;
    TstSyncValues even;
    TstSyncValues odd;
    TstSyncValues masterValues;
    TstSyncValues ownValues;
    QStringList texts;
    for (int k = 0; k < count; ++k) {
        even.append(2.0 * k);
        odd.append(2.0 * k + 1.0);
        masterValues.append(100.0 + k);
        ownValues.append(500.0 + k);
        texts.append(QString::number(k));
    }
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), even);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), odd);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, masterValues);
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -1.0, ownValues);
    PdmSharedCurve other = addNumeric(sg, QStringLiteral("C"), QStringLiteral("m"), true, -2.0, ownValues);
    PdmSharedCurve text = addText(sg, QStringLiteral("T"), true, QStringLiteral("?"), texts);
    // Row 3 is depth 7. With rows kept its mark has to move to row 7, as the depths 0 to 6 now
    // come before it.
    tstSyncVector(other)->setValid(3, false);
    sg->setLineTracking(true);
    // The id of the line at depth 3, taken before the rows move, so that the line can be looked up
    // again at the end.
    const int lineOfOdd3 = sg->lineId(1);
    QVERIFY(m_sync->synchronize(synced, master, flags));

    TstSyncValues index;
    TstSyncRows invalidIndex;
    TstSyncValues values;
    TstSyncValues otherValues;
    TstSyncRows invalidOther;
    QStringList otherTexts;
    for (int k = 0; k < count; ++k) {
        index.append(even.at(k));
        values.append(masterValues.at(k));
        // A row inserted for the master gives each other curve of the group its own NA value: -2
        // for the numeric one, ? for the text.
        otherValues.append(-2.0);
        otherTexts.append(QStringLiteral("?"));
        if (keepRows) {
            // The size before the append is the number of the row about to be added: 1 for k = 0,
            // 3 for k = 1.
            invalidIndex.append(int(index.size()));
            if (k == 3)
                invalidOther.append(int(index.size()));
            index.append(odd.at(k));
            values.append(ownValues.at(k));
            otherValues.append(ownValues.at(k));
            otherTexts.append(texts.at(k));
        }
    }
    QCOMPARE(indexValues(sg), index);
    QCOMPARE(tstSyncInvalidRows(qobject_cast<PdmNumericIndex *>(sg->index().data())->dataVector()),
             invalidIndex);
    QCOMPARE(tstSyncVector(synced)->data(), values);
    QCOMPARE(tstSyncVector(other)->data(), otherValues);
    QCOMPARE(tstSyncInvalidRows(tstSyncVector(other)), invalidOther);
    QCOMPARE(QStringList(tstSyncTextVector(text)->data()), otherTexts);
    QCOMPARE(sg->lineIds().size(), index.size());
    // A set drops duplicates, so equal sizes show that no line id occurs twice after the
    // insertions.
    QCOMPARE(QSet<int>(sg->lineIds().cbegin(), sg->lineIds().cend()).size(), int(index.size()));
    // With rows kept, depth 3 follows 0, 1 and 2 and is in row 3; otherwise its line is gone and
    // the answer is -1.
    QCOMPARE(sg->rowOfLine(lineOfOdd3), keepRows ? 3 : -1);
}

void tst_PdmSyncManager::sequential_data()
{
    // The master has three rows. A sequential index has no depths to match, so rows are cut from
    // the end or added there: five become three, and one becomes three.
    QTest::addColumn<int>("syncedRows");
    QTest::newRow("cut") << 5;
    QTest::newRow("padded") << 1;
    QTest::newRow("same count") << 3;
}

void tst_PdmSyncManager::sequential()
{
    QFETCH(int, syncedRows);
    TstSyncValues rows;
    for (int row = 0; row < syncedRows; ++row)
        rows.append(row);
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {0, 1, 2}, QString(), PdmIndex::SequentialKind);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), rows, QString(), PdmIndex::SequentialKind);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2, 3});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -1.0);
    // The same five values serve each case, as addNumeric writes only as many as the group has
    // rows.
    PdmSharedCurve other = addNumeric(sg, QStringLiteral("C"), QStringLiteral("m"), true, -5.0, {7, 7, 7, 7, 7});
    PdmSharedCurve text = addText(sg, QStringLiteral("T"), true, QStringLiteral("?"),
                                  {QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                                   QStringLiteral("x"), QStringLiteral("x")});
    QVERIFY(m_sync->synchronize(synced, master, 12));
    QCOMPARE(sg->index()->numValues(), 3);
    QCOMPARE(tstSyncVector(synced)->data(), (TstSyncValues{1, 2, 3}));
    TstSyncValues expectedOther;
    QStringList expectedText;
    for (int row = 0; row < 3; ++row) {
        // Rows that were there before keep 7 and x, while added ones take the curve's own NA
        // value, -5 or ?. Starting with one row, rows 1 and 2 are padded.
        expectedOther.append(row < syncedRows ? 7.0 : -5.0);
        expectedText.append(row < syncedRows ? QStringLiteral("x") : QStringLiteral("?"));
    }
    QCOMPARE(tstSyncVector(other)->data(), expectedOther);
    QCOMPARE(QStringList(tstSyncTextVector(text)->data()), expectedText);
}

// Rows are matched by their tops; the bases come from the master row that matched.
void tst_PdmSyncManager::intervalByTops()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {0, 10, 20}, QStringLiteral("m"), PdmIndex::IntervalKind);
    // Top 10 has a counterpart in the master and stays, 25 has none and is dropped, and 0 and 20
    // are inserted.
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {10, 25}, QStringLiteral("m"), PdmIndex::IntervalKind);
    auto *masterIndex = qobject_cast<PdmIntervalIndex *>(mg->index().data());
    auto *index = qobject_cast<PdmIntervalIndex *>(sg->index().data());
    masterIndex->baseVector()->replace(1, 15.0);
    masterIndex->baseVector()->setValid(1, false);
    // A base that the master does not have. The matching row must end up with 15 and its invalid
    // mark, which shows that the base is rewritten in rows that were not inserted too.
    index->baseVector()->replace(0, 99.0);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2, 3});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    // An inserted index row keeps the validity of the insertion; the curve takes the master's.
    masterIndex->topVector()->setValid(0, false);
    tstSyncVector(master)->setValid(0, false);
    QVERIFY(m_sync->synchronize(synced, master, 12));
    QCOMPARE(index->topVector()->data(), (TstSyncValues{0, 10, 20}));
    // 1 and 21 come from the rule in makeGroup that a base is its top plus 1; 15 is the base set
    // by hand above.
    QCOMPARE(index->baseVector()->data(), (TstSyncValues{1, 15, 21}));
    QCOMPARE(tstSyncInvalidRows(index->topVector()), TstSyncRows{});
    QCOMPARE(tstSyncInvalidRows(index->baseVector()), TstSyncRows{1});
    QCOMPARE(tstSyncVector(synced)->data(), (TstSyncValues{1, 2, 3}));
    QCOMPARE(tstSyncInvalidRows(tstSyncVector(synced)), TstSyncRows{0});
}

void tst_PdmSyncManager::followsMaster()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("ft"), true, -999.25);
    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, 12, &error), qPrintable(error));
    tstSyncCompare(tstSyncVector(synced)->data(), {10 / 0.3048, 20 / 0.3048});

    // Master values.
    tstSyncVector(master)->replace(1, -99999.0);
    tstSyncCompare(tstSyncVector(synced)->data(), {10 / 0.3048, -999.25});
    // Master rows.
    mg->appendRows(1, 0.0, QString());
    qobject_cast<PdmNumericIndex *>(mg->index().data())->dataVector()->replace(2, 3.0);
    tstSyncVector(master)->replace(2, 30.0);
    tstSyncCompare(indexValues(sg), {1, 2, 3});
    tstSyncCompare(tstSyncVector(synced)->data(), {10 / 0.3048, -999.25, 30 / 0.3048});
    // Synced curve's unit and NA value.
    qobject_cast<PdmNumericCurve *>(synced.data())->setUnit(Unit(QStringLiteral("m")));
    // A change of the synced curve's own unit starts a new copy too: the first row, about 32.8 in
    // feet, is now 10 in metres.
    tstSyncCompare(tstSyncVector(synced)->data(), {10, -999.25, 30});
    qobject_cast<PdmNumericCurve *>(synced.data())->setNaValue(true, -1.0);
    tstSyncCompare(tstSyncVector(synced)->data(), {10, -1, 30});
    // Master curve's unit: now read as ft.
    qobject_cast<PdmNumericCurve *>(master.data())->setUnit(Unit(QStringLiteral("ft")));
    // The master still stores 10 and 30, now taken as feet: 10 * 0.3048 = 3.048 and 30 * 0.3048 =
    // 9.144. Row 1 is NA and stays at -1.
    tstSyncCompare(tstSyncVector(synced)->data(), {3.048, -1, 9.144});
}

void tst_PdmSyncManager::ignoresMasterIndexData()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    QString error;
    // 14 is 12 with one more bit, 2. With it a change in the master's index does not by itself
    // start a new alignment.
    QVERIFY(m_sync->synchronize(synced, master, 14, &error));
    qobject_cast<PdmNumericIndex *>(mg->index().data())->dataVector()->replace(1, 2.5);
    tstSyncCompare(indexValues(sg), {1, 2});
    // A change of the master's values still brings the rows into line.
    tstSyncVector(master)->replace(0, 11.0);
    // The alignment runs as a whole: the change of a value also brings over the depth 2.5 that was
    // passed by before, and that row has the master's 20.
    tstSyncCompare(indexValues(sg), {1, 2.5});
    tstSyncCompare(tstSyncVector(synced)->data(), {11, 20});
}

void tst_PdmSyncManager::textNaNotFollowed()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve master = addText(mg, QStringLiteral("L"), true, QStringLiteral("n/a"),
                                    {QStringLiteral("a"), QStringLiteral("-")});
    PdmSharedCurve synced = addText(sg, QStringLiteral("L"), true, QStringLiteral("?"));
    QVERIFY(m_sync->synchronize(synced, master, 12));
    // While the master's NA text is n/a, the dash in row 1 is ordinary text and is copied as it
    // is.
    QCOMPARE(QStringList(tstSyncTextVector(synced)->data()), (QStringList{"a", "-"}));
    qobject_cast<PdmTextCurve *>(master.data())->setNaValue(true, QStringLiteral("-"));
    // The new NA text alone starts no copy. For a numeric master a change of the NA value does
    // have an effect, as refreshSignals shows.
    QCOMPARE(QStringList(tstSyncTextVector(synced)->data()), (QStringList{"a", "-"}));
    tstSyncTextVector(master)->replace(0, QStringLiteral("b"));
    // The next change of a value copies row 1 as well, now with the current NA text in force, so
    // its dash turns into the synced curve's question mark.
    QCOMPARE(QStringList(tstSyncTextVector(synced)->data()), (QStringList{"b", "?"}));
}

void tst_PdmSyncManager::refreshSignals()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup s1 = makeGroup(QStringLiteral("S1"), {1, 2});
    PdmSharedCurveGroup s2 = makeGroup(QStringLiteral("S2"), {1, 2});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve b = addNumeric(s1, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve c = addNumeric(s1, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve d = addNumeric(s2, QStringLiteral("D"), QStringLiteral("m"), true, -99999.0);
    for (const PdmSharedCurve &curve : {b, c, d})
        QVERIFY(m_sync->synchronize(curve, master, 12));
    // The signal has one overload for curves and one for groups, so qOverload has to name the one
    // that each spy listens to.
    QSignalSpy curveSpy(m_sync.get(), qOverload<PdmSharedCurve>(&PdmSyncManager::syncedContextChanged));
    QSignalSpy groupSpy(m_sync.get(), qOverload<PdmSharedCurveGroup>(&PdmSyncManager::syncedContextChanged));
    // Data changes resample without a signal.
    tstSyncVector(master)->replace(0, 3.0);
    QCOMPARE(curveSpy.count() + groupSpy.count(), 0);
    // Changing a setting of the master, unlike changing one of its values, is announced for its
    // followers and their groups.
    qobject_cast<PdmNumericCurve *>(master.data())->setNaValue(true, -1.0);
    QSet<PdmCurve *> curves;
    for (const QList<QVariant> &call : curveSpy)
        curves.insert(call.at(0).value<PdmSharedCurve>().data());
    QSet<PdmCurveGroup *> groups;
    for (const QList<QVariant> &call : groupSpy)
        groups.insert(call.at(0).value<PdmSharedCurveGroup>().data());
    // Counts and sets together show that no curve is named twice and that S1, which holds both B
    // and C, is reported once. The order is left open.
    QCOMPARE(curveSpy.count(), 3);
    QCOMPARE(curves, (QSet<PdmCurve *>{b.data(), c.data(), d.data()}));
    QCOMPARE(groupSpy.count(), 2);
    QCOMPARE(groups, (QSet<PdmCurveGroup *>{s1.data(), s2.data()}));
}

void tst_PdmSyncManager::warnings_data()
{
    QTest::addColumn<QString>("syncedIndexUnit");
    QTest::addColumn<QString>("syncedUnit");
    QTest::addColumn<bool>("syncedHasNa");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("firstOnly");
    QTest::addColumn<QStringList>("expected");

    const QString p = QStringLiteral("Sincronização de B: ");
    QTest::newRow("none") << "m" << "m" << true << 12 << false << QStringList{};
    // Flags 0 would bring more warnings, as the next row shows; firstOnly ends the list after the
    // first, which is about the index units.
    QTest::newRow("index units, first only")
        << "s" << "m" << true << 0 << true
        << QStringList{p + "a unidade do índice da curva B não pode ser convertida para unidade do "
                           "índice da curva mestre A."};
    // Also fixes the order: the index unit, well and datum of the master's group, the same two for
    // the synced group, then the curve's unit and its NA value.
    QTest::newRow("all")
        << "s" << "s" << false << 0 << false
        << QStringList{
               p + "a unidade do índice da curva B não pode ser convertida para unidade do índice "
                   "da curva mestre A.",
               p + "o grupo M não tem poço.",
               p + "o datum de referência do grupo M não é especificado.",
               p + "o grupo S não tem poço.",
               p + "o datum de referência do grupo S não é especificado.",
               p + "a unidade da curva sincronizada B não pode ser convertida para a unidade da "
                   "curva mestre A.",
               p + "a curva sincronizada B não possui valor NA."};
    // With 8 the warnings about group S are gone and those about M remain; with 12, in the first
    // row, neither group is reported.
    QTest::newRow("master side only")
        << "m" << "m" << true << 8 << false
        << QStringList{p + "o grupo M não tem poço.",
                       p + "o datum de referência do grupo M não é especificado."};
}

void tst_PdmSyncManager::warnings()
{
    QFETCH(QString, syncedIndexUnit);
    QFETCH(QString, syncedUnit);
    QFETCH(bool, syncedHasNa);
    QFETCH(int, flags);
    QFETCH(bool, firstOnly);
    QFETCH(QStringList, expected);

    // Neither group is given a well, so the warnings about a missing well and datum depend on the
    // flags alone.
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2}, syncedIndexUnit);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), syncedUnit, syncedHasNa, -99999.0);
    QString error;
    // Synchronizing succeeds in each of these cases: units that do not convert or a missing NA
    // value lead to a warning, not to a refusal.
    QVERIFY2(m_sync->synchronize(synced, master, flags, &error), qPrintable(error));
    QCOMPARE(m_sync->syncedCurveWarnings(synced, firstOnly), expected);
}

void tst_PdmSyncManager::groupWarnings()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0);
    // B has nothing to report, so the list has to start with C. D has two problems, its unit and
    // the missing NA value.
    PdmSharedCurve fine = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve noNa = addNumeric(sg, QStringLiteral("C"), QStringLiteral("m"), false, 0.0);
    PdmSharedCurve other = addNumeric(sg, QStringLiteral("D"), QStringLiteral("s"), false, 0.0);
    for (const PdmSharedCurve &curve : {fine, noNa, other})
        QVERIFY(m_sync->synchronize(curve, master, 12));
    const QStringList c{QStringLiteral("Sincronização de C: a curva sincronizada C não possui valor NA.")};
    const QStringList d{
        QStringLiteral("Sincronização de D: a unidade da curva sincronizada D não pode ser "
                       "convertida para a unidade da curva mestre A."),
        QStringLiteral("Sincronização de D: a curva sincronizada D não possui valor NA.")};
    QCOMPARE(m_sync->groupSyncWarnings(sg, false), c + d);
    // firstOnly holds for the group as a whole and not for each curve, so D's warnings are left
    // out.
    QCOMPARE(m_sync->groupSyncWarnings(sg, true), c);
    // M holds just the master, which follows nothing itself, so there is nothing to warn about.
    QCOMPARE(m_sync->groupSyncWarnings(mg, false), QStringList());
}

void tst_PdmSyncManager::datumAlignment()
{
    // Both indexes measured from the rotary table; the wells' tables differ by 10 m, so the
    // same sea-level depths have synced depths 10 m larger.
    PdmSharedWell w1 = makeWell(QStringLiteral("W1"), 10.0);
    // The rotary table is 10 m above sea level in W1 and 20 m here. Depth 100 in W1 lies 90 m
    // below sea level, which is 110 from this table.
    PdmSharedWell w2 = makeWell(QStringLiteral("W2"), 20.0);
    QVERIFY(w1->isDatumComplete());
    PdmSharedSemantic depth = m_dm->createShared(new PdmSemantic(
        QStringLiteral("Profundidade"), 0, QStringLiteral("depth"), false, false, 0, PdmId()));
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {100, 110});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {110, 200});
    w1->addCurveGroup(PdmCurveGroupHandle(mg), w1);
    w2->addCurveGroup(PdmCurveGroupHandle(sg), w2);
    for (const PdmSharedCurveGroup &group : {mg, sg}) {
        // Both indexes are declared as depths measured from the rotary table, which gives the
        // shift between the two wells its meaning.
        group->index()->setSemantic(depth);
        qobject_cast<PdmNumericIndex *>(group->index().data())->setMeasureDatum(PdmIndex::RotaryTableDatum);
    }
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, 0, &error), qPrintable(error));
    QCOMPARE(m_sync->syncedCurveWarnings(synced), QStringList());
    // 110 was there already and is the counterpart of the master's 100. 200 is dropped, and 120 is
    // inserted for the master's 110.
    tstSyncCompare(indexValues(sg), {110, 120});
    tstSyncCompare(tstSyncVector(synced)->data(), {1, 2});
    // The synced well's datum is followed: a rotary table 5 m higher moves the rows.
    w2->setRotaryTable(25.0, Unit(QStringLiteral("m")));
    // The table is now 15 m higher than that of W1, so 100 and 110 become 115 and 125. No call to
    // the manager is needed.
    tstSyncCompare(indexValues(sg), {115, 125});
    // Same depths compared as stored instead.
    QVERIFY(m_sync->desynchronize(synced));
    QVERIFY(m_sync->synchronize(synced, master, 12, &error));
    // With 12 the rotary tables play no part, and the master's 100 and 110 are taken over as they
    // are.
    tstSyncCompare(indexValues(sg), {100, 110});
}

void tst_PdmSyncManager::desynchronizeOneOfTwo()
{
    PdmSharedWell well = makeWell(QStringLiteral("W"), 10.0);
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup s1 = makeGroup(QStringLiteral("S1"), {1, 2});
    PdmSharedCurveGroup s2 = makeGroup(QStringLiteral("S2"), {1, 2});
    for (const PdmSharedCurveGroup &group : {mg, s1, s2})
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve b = addNumeric(s1, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve c = addNumeric(s2, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0);
    QVERIFY(m_sync->synchronize(b, master, 4));
    QVERIFY(m_sync->synchronize(c, master, 4));
    // B and C follow the same master, so releasing B must not end what the manager still needs to
    // hear from that master for C.
    QVERIFY(m_sync->desynchronize(b));
    QCOMPARE(snapshot({master, b, c}),
             (QStringList{QStringLiteral("A<--/0 [C]"), QStringLiteral("B<--/0 []"),
                          QStringLiteral("C<-A/4 []")}));
    // C still follows the master's values, index and unit; B follows nothing any more.
    tstSyncVector(master)->replace(0, 11.0);
    qobject_cast<PdmNumericIndex *>(mg->index().data())->dataVector()->replace(1, 3.0);
    tstSyncCompare(indexValues(s2), {1, 3});
    tstSyncCompare(tstSyncVector(c)->data(), {11, 20});
    // S1 and B keep the state of their last copy, neither cleared nor put back to what they held
    // before.
    tstSyncCompare(indexValues(s1), {1, 2});
    tstSyncCompare(tstSyncVector(b)->data(), {10, 20});
    qobject_cast<PdmNumericCurve *>(master.data())->setUnit(Unit(QStringLiteral("ft")));
    // 11 ft * 0.3048 = 3.3528 m and 20 ft * 0.3048 = 6.096 m, so the change of unit is still
    // followed too.
    tstSyncCompare(tstSyncVector(c)->data(), {3.3528, 6.096});
}

void tst_PdmSyncManager::twoMastersInOneGroup()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup s1 = makeGroup(QStringLiteral("S1"), {1, 2});
    PdmSharedCurveGroup s2 = makeGroup(QStringLiteral("S2"), {1, 2});
    PdmSharedCurve a1 = addNumeric(mg, QStringLiteral("A1"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve a2 = addNumeric(mg, QStringLiteral("A2"), QStringLiteral("m"), true, -99999.0, {3, 4});
    PdmSharedCurve b1 = addNumeric(s1, QStringLiteral("B1"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve b2 = addNumeric(s2, QStringLiteral("B2"), QStringLiteral("m"), true, -99999.0);
    QVERIFY(m_sync->synchronize(b1, a1, 12));
    QVERIFY(m_sync->synchronize(b2, a2, 12));
    // A1 loses its only follower here, but M also holds A2, whose follower depends on the same
    // index. The rows added next must therefore still reach S2.
    QVERIFY(m_sync->desynchronize(b1));
    mg->appendRows(1, 0.0, QString());
    qobject_cast<PdmNumericIndex *>(mg->index().data())->dataVector()->replace(2, 5.0);
    tstSyncCompare(indexValues(s2), {1, 2, 5});
    tstSyncCompare(indexValues(s1), {1, 2});
    // A curve removed from the group is still seen by the group's connection.
    QVERIFY(mg->removeCurveObject(a2));
    // Removing the master ends the registration of its follower, although nothing was done to S2
    // or B2.
    QVERIFY(!m_sync->isSynchronized(b2));
}

void tst_PdmSyncManager::removeMasterAndUndo()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup s1 = makeGroup(QStringLiteral("S1"), {1, 2});
    // S2 has a depth 0 that the master lacks, and lacks depth 2. As flags 13 keep rows, C ends up
    // with three of them, the first holding its NA value.
    PdmSharedCurveGroup s2 = makeGroup(QStringLiteral("S2"), {0, 1});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve b = addNumeric(s1, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve c = addNumeric(s2, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0);
    QVERIFY(m_sync->synchronize(b, master, 12));
    QVERIFY(m_sync->synchronize(c, master, 13));
    QVERIFY(mg->removeCurveObject(master));
    QVERIFY(!m_sync->isSynchronized(b));
    QVERIFY(!m_sync->isSynchronized(c));
    QVERIFY(m_sync->syncedCurvesOf(master).isEmpty());
    // Changed while out of the model, the values arrive with the undo.
    tstSyncVector(master)->replace(0, 15.0);
    tstSyncCompare(tstSyncVector(b)->data(), {10, 20});
    // Adding the same curve object back plays the part of the undo. Both registrations return,
    // each with its own flags, 12 and 13, without a call to synchronize.
    QVERIFY(mg->addCurve(master, mg));
    QCOMPARE(snapshot({master, b, c}),
             (QStringList{QStringLiteral("A<--/0 [B,C]"), QStringLiteral("B<-A/12 []"),
                          QStringLiteral("C<-A/13 []")}));
    tstSyncCompare(tstSyncVector(b)->data(), {15, 20});
    // Row 0 is the kept depth 0, which has no value in the master, so the new copy leaves its NA
    // value alone.
    tstSyncCompare(tstSyncVector(c)->data(), {-99999, 15, 20});
    // And followed again.
    tstSyncVector(master)->replace(1, 25.0);
    tstSyncCompare(tstSyncVector(b)->data(), {15, 25});
}

void tst_PdmSyncManager::removeSyncedAndUndo()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    QVERIFY(m_sync->synchronize(synced, master, 9));
    QVERIFY(sg->removeCurveObject(synced));
    QVERIFY(!m_sync->isSynchronized(synced));
    tstSyncVector(master)->replace(0, 11.0);
    // Here it is the follower that left and returns. Master and flags are restored, and the values
    // are copied again, so the 11 written in between arrives.
    QVERIFY(sg->addCurve(synced, sg));
    QCOMPARE(m_sync->masterCurve(synced), master);
    QCOMPARE(m_sync->syncFlags(synced), 9);
    tstSyncCompare(tstSyncVector(synced)->data(), {11, 20});
}

void tst_PdmSyncManager::removeWellAndReadd()
{
    PdmSharedWell w1 = makeWell(QStringLiteral("W1"), 10.0);
    PdmSharedWell w2 = makeWell(QStringLiteral("W2"), 10.0);
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup s1 = makeGroup(QStringLiteral("S1"), {1, 2});
    PdmSharedCurveGroup s2 = makeGroup(QStringLiteral("S2"), {1, 2});
    w1->addCurveGroup(PdmCurveGroupHandle(mg), w1);
    // W1 holds the groups of the master and of B, while W2 holds only that of C. Removing W1 thus
    // takes away both curves of one pair but only the master of the other.
    w1->addCurveGroup(PdmCurveGroupHandle(s1), w1);
    w2->addCurveGroup(PdmCurveGroupHandle(s2), w2);
    m_project->addWell(PdmWellHandle(w1));
    m_project->addWell(PdmWellHandle(w2));
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve b = addNumeric(s1, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve c = addNumeric(s2, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0);
    QVERIFY(m_sync->synchronize(b, master, 12));
    QVERIFY(m_sync->synchronize(c, master, 14));
    const QStringList before = snapshot({master, b, c});

    QVERIFY(m_project->removeWell(PdmWellHandle(w1)));
    QCOMPARE(snapshot({master, b, c}),
             (QStringList{QStringLiteral("A<--/0 []"), QStringLiteral("B<--/0 []"),
                          QStringLiteral("C<--/0 []")}));
    // Changed while the well is out of the project, so the 11 found after its return shows that
    // the data was copied again and not just the registration restored.
    tstSyncVector(master)->replace(0, 11.0);
    m_project->addWell(PdmWellHandle(w1));
    QCOMPARE(snapshot({master, b, c}), before);
    tstSyncCompare(tstSyncVector(b)->data(), {11, 20});
    tstSyncCompare(tstSyncVector(c)->data(), {11, 20});

    // A group of a well removed and added back.
    QVERIFY(w2->removeCurveGroup(PdmCurveGroupHandle(s2)));
    QVERIFY(!m_sync->isSynchronized(c));
    w2->addCurveGroup(PdmCurveGroupHandle(s2), w2);
    QCOMPARE(snapshot({master, b, c}), before);
}

void tst_PdmSyncManager::keptRowsStayStable()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    // Depths 0 and 9 are not in the master. With flags 13 they keep their values 5 and 8, and
    // their index rows 0 and 3 are marked invalid.
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {0, 1, 2, 9});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced =
        addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0, {5, 6, 7, 8});
    QString error;
    QVERIFY(m_sync->synchronize(synced, master, 13, &error));
    const PdmNumericVector *index = qobject_cast<PdmNumericIndex *>(sg->index().data())->dataVector();
    tstSyncCompare(tstSyncVector(synced)->data(), {5, 10, 20, 8});
    QCOMPARE(tstSyncInvalidRows(index), (TstSyncRows{0, 3}));
    // A later master change keeps the same rows and marks.
    tstSyncVector(master)->replace(0, 11.0);
    // The second pass meets rows that the first one marked invalid. It must neither drop them nor
    // insert further rows beside them.
    tstSyncCompare(indexValues(sg), {0, 1, 2, 9});
    tstSyncCompare(tstSyncVector(synced)->data(), {5, 11, 20, 8});
    QCOMPARE(tstSyncInvalidRows(index), (TstSyncRows{0, 3}));
}

void tst_PdmSyncManager::commandHook()
{
    TstSyncHook hook;
    // The manager is given a pointer to a local object and itself lives on until cleanup, which is
    // why the last line of the test takes the hook out again.
    m_sync->setCommandHook(&hook);
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve a = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve c = addNumeric(mg, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve b = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    QString error;
    QVERIFY(m_sync->synchronize(b, a, 12, &error));
    QVERIFY(m_sync->synchronize(b, c, 13, &error));
    tstSyncVector(c)->replace(0, 3.0);
    QVERIFY(m_sync->synchronize(b, PdmSharedCurve(), &error));
    // Moving from A to C is told as one change that names both masters, not as a release followed
    // by a new registration.
    QCOMPARE(hook.changes, (QStringList{QStringLiteral("B:-/0->A/12"), QStringLiteral("B:A/12->C/13"),
                                        QStringLiteral("B:C/13->-/0")}));
    // Three steps for four operations: the two synchronizations and the change in C bring values
    // to B, while the release copies nothing.
    QCOMPARE(hook.before, 3);
    QCOMPARE(hook.after, 3);
    m_sync->setCommandHook(nullptr);
}

QTEST_GUILESS_MAIN(tst_PdmSyncManager)
#include "tst_pdmSyncManager.moc"
