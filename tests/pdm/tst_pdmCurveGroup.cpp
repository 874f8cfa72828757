/*
 * Checks PdmCurveGroup, which ties one index and a set of named curves into columns sharing a row
 * count, by comparing signal sequences, vector contents, line ids and registry state with exact
 * expectations. A new PdmDataManager surrounds each test; makeGroup builds a group whose cell
 * values reveal the column and row they came from, and TstGroupLog turns the group's signals into
 * strings that can be compared as a list. The free helpers reach through the concrete curve and
 * index types to the loaded vectors, so the data must be loaded before they are called. Tests
 * about stored values put TstCarrierBridge behind the data handles, which loads or fails depending
 * on the id.
 */
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmVector.h"
#include "pdmWell.h"

#include <QMetaType>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// Numeric carriers "stored" under ids; every other id fails to load with "no row <id>".
class TstCarrierBridge : public PdmDataManagerDaoBridge<PdmNumericData>
{
public:
    // The manager is borrowed, not owned. Handles are given the bridge's address, so the tests
    // declare the bridge before the group and it is destroyed after the group's local pointer.
    explicit TstCarrierBridge(PdmDataManager *dataManager) : m_dataManager(dataManager) {}

    PdmSharedNumericData load(const PdmNumericDataHandle &handle) override
    {
        // Counts calls, including those answered from the registry and those that fail. That is
        // why loadData() expects 4 for one index and three curves, although one of the curves
        // cannot be loaded.
        ++loadCount;
        m_lastError.clear();
        // A carrier already registered under this id is handed out again, so two handles with the
        // same id end up with one object instead of two copies of the values.
        if (const PdmSharedNumericData loaded = m_dataManager->typedObject<PdmNumericData>(handle.id()))
            return loaded;
        if (!stored.contains(handle.id())) {
            // This text has to reach the caller of the group unchanged: a handle on id 501 gives
            // "no row 501", and the tests compare the whole string.
            m_lastError = QStringLiteral("no row %1").arg(handle.id().toString());
            return PdmSharedNumericData();
        }
        PdmSharedNumericData data = m_dataManager->createShared(
            new PdmNumericData(stored.value(handle.id()), true, PdmDefaultNaValue, handle.id()));
        // Leaves no state bit set, so that a carrier just read does not look like a changed one.
        data->maskState(0);
        return data;
    }
    QString lastError() const override { return m_lastError; }
    PdmDataManager *dataManager() const override { return m_dataManager; }

    // The values by carrier id. A test makes a load fail by leaving the id out, so no separate
    // failure switch is needed.
    QHash<PdmId, QVector<double>> stored;
    int loadCount = 0;

private:
    PdmDataManager *m_dataManager;
    QString m_lastError;
};

// Passed as int through the QTest data columns and cast back before makeGroup() is called.
enum TstIndexKind { TstNumeric, TstSequential, TstInterval };

// The row count as every column sees it: the index first, then each loaded vector.
QList<qsizetype> tstRowCounts(const PdmSharedCurveGroup &group)
{
    QList<qsizetype> counts;
    const PdmSharedIndex index = group->index();
    // The index's own count goes in beside its vector sizes, so a count that lags behind the
    // vector shows up as well. For a group from makeGroup() the list has 6 entries with a numeric
    // index, 5 with a sequential one, which has no vector here, and 7 with an interval index.
    counts << index->numValues();
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        counts << numeric->dataVector()->size();
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        counts << interval->topVector()->size() << interval->baseVector()->size();
    // The curves must be loaded by now, because loadedObject() is dereferenced directly.
    for (const PdmSharedCurve &curve : group->curves()) {
        if (auto *n = qobject_cast<PdmNumericCurve *>(curve.data()))
            counts << n->dataHandle().loadedObject()->vector()->size();
        if (auto *t = qobject_cast<PdmTextCurve *>(curve.data()))
            counts << t->dataHandle().loadedObject()->vector()->size();
        // One entry per dimension, so that a single dimension of the wrong length is noticed; "c"
        // contributes two.
        if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
            for (int d = 0; d < m->dimensions(); ++d)
                counts << m->dataHandle(d).loadedObject()->vector()->size();
        }
    }
    return counts;
}

// The dimension matters only for a multiple curve and is ignored for a plain numeric one. A text
// curve gives null. The pointer is borrowed from the curve's carrier, so the curve has to stay
// alive while it is used.
PdmNumericVector *tstVector(const PdmSharedCurve &curve, int dimension = 0)
{
    if (auto *n = qobject_cast<PdmNumericCurve *>(curve.data()))
        return n->dataHandle().loadedObject()->vector();
    if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
        return m->dataHandle(dimension).loadedObject()->vector();
    return nullptr;
}

// Gives null for a curve that is not a text curve; a text curve must be loaded.
PdmVector<QString> *tstTextVector(const PdmSharedCurve &curve)
{
    auto *t = qobject_cast<PdmTextCurve *>(curve.data());
    return t ? t->dataHandle().loadedObject()->vector() : nullptr;
}

} // namespace

// Every group signal, in emission order, with the names of the curves involved.
class TstGroupLog : public QObject
{
    Q_OBJECT

public:
    explicit TstGroupLog(PdmCurveGroup *group)
    {
        // The log is the context object of these connections, so they end with the log even when
        // the group lives on. The slots run at the moment of emission, which makes the order of
        // the entries the order of the signals.
        connect(group, &PdmCurveGroup::nameChanged, this,
                [this](const QString &old) { entries << QStringLiteral("nameChanged(%1)").arg(old); });
        connect(group, &PdmCurveGroup::groupIndexChanged, this,
                [this](PdmSharedIndex, PdmSharedIndex) { entries << QStringLiteral("groupIndexChanged"); });
        connect(group, &PdmCurveGroup::internalGroupIndexChanged, this,
                [this](PdmSharedIndex, PdmSharedIndex) {
                    entries << QStringLiteral("internalGroupIndexChanged");
                });
        connect(group, &PdmCurveGroup::indexChanged, this,
                [this](PdmSharedIndex) { entries << QStringLiteral("indexChanged"); });
        connect(group, &PdmCurveGroup::indexDataChanged, this,
                [this](PdmSharedIndex) { entries << QStringLiteral("indexDataChanged"); });
        // The name is read when the signal arrives, not when the log was connected. After a rename
        // from "b" to "z" the entry therefore reads curveChanged(z).
        connect(group, &PdmCurveGroup::curveChanged, this, [this](PdmSharedCurve c) {
            entries << QStringLiteral("curveChanged(%1)").arg(c->name());
        });
        // A multiple curve reports each of its dimensions separately, so a change to both
        // dimensions of "c" leaves this entry twice.
        connect(group, &PdmCurveGroup::curveDataChanged, this, [this](PdmSharedCurve c) {
            entries << QStringLiteral("curveDataChanged(%1)").arg(c->name());
        });
        connect(group, &PdmCurveGroup::curveNameChanged, this, [this](PdmSharedCurve c, QString old) {
            // New name first, then the old one: curveNameChanged(z,b) is a rename from "b" to "z".
            entries << QStringLiteral("curveNameChanged(%1,%2)").arg(c->name(), old);
        });
        connect(group, &PdmCurveGroup::curveAdded, this, [this](PdmSharedCurve c) {
            entries << QStringLiteral("curveAdded(%1)").arg(c->name());
        });
        connect(group, &PdmCurveGroup::curveRemoved, this, [this](PdmSharedCurve c) {
            entries << QStringLiteral("curveRemoved(%1)").arg(c->name());
        });
        connect(group, &PdmCurveGroup::beforeUpdateBlock, this,
                [this] { entries << QStringLiteral("beforeUpdateBlock"); });
        connect(group, &PdmCurveGroup::afterUpdateBlock, this,
                [this] { entries << QStringLiteral("afterUpdateBlock"); });
        connect(group, &PdmCurveGroup::wellChanged, this,
                [this](PdmSharedWell) { entries << QStringLiteral("wellChanged"); });
        // This is the group's own change of state. A change inside a curve or the index arrives
        // through the relayed signals above and adds no objectChanged here.
        connect(group, &PdmBaseObject::objectChanged, this,
                [this] { entries << QStringLiteral("objectChanged"); });
    }

    // Without the index's own property changes (its limits follow every row change).
    QStringList withoutIndexChanged() const
    {
        // Works on a copy, so the full log stays available. Entries are compared as whole strings,
        // which keeps indexDataChanged in the list.
        QStringList list = entries;
        list.removeAll(QStringLiteral("indexChanged"));
        return list;
    }

    // Open to the tests, which clear it between steps so that an expected list covers one step
    // only.
    QStringList entries;
};

// QTest calls the private slots in the order of their declaration, with init() and cleanup()
// around each test function and each of its data rows. A slot ending in _data only supplies rows
// to the slot of the same name. A new test therefore needs a slot here as well as its body.
class tst_PdmCurveGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void properties();
    void setIndex();
    void setIndexLoadFailure();
    void addCurve();
    void renameCurve();
    void removeCurve();
    void lookups();
    void loadData();

    void nestedBlockSignalOrder();
    void forcedEndUpdate();
    void blockWithoutIndexOrCurves();

    void lineIdScenario();
    void setLineIds();
    void lineTrackingNeedsIndex();

    void rowsAcrossColumns_data();
    void rowsAcrossColumns();
    void newRowValues();
    void sequentialIndexSignalsOnce();
    void rowsWithoutIndex();
    void rowsOfUnequalVectors_data();
    void rowsOfUnequalVectors();
    void lengthChangeRefusal();
    void rowsLoadStoredValues();
    void rowsLoadFailureChangesNothing();

    void curveLeavesDuringBlock();
    void curveJoinsDuringBlock();
    void indexReplacedDuringBlock();
    void groupDiesDuringBlock();

    void rowReference();
    void rowReferenceRemovedLine();
    void rowReferenceLifetime();

    void registry();

private:
    // A group of the given index kind with rows 0..rows-1 and curves "b" (numeric, NA
    // -99999), "a" (text, NA "n/a") and "c" (multiple, dimension 0 with NA -1, dimension 1
    // without), added in that order.
    PdmSharedCurveGroup makeGroup(TstIndexKind kind, int rows);

    // The groups, curves and indexes of a test are built with this raw pointer. They are locals of
    // the test function and so are released before cleanup() deletes the manager.
    std::unique_ptr<PdmDataManager> m_dm;
};

void tst_PdmCurveGroup::init()
{
    // A new manager means an empty registry, so fixed ids such as 601 cannot meet an object left
    // over from the test before.
    m_dm.reset(new PdmDataManager());
}

void tst_PdmCurveGroup::cleanup()
{
    m_dm.reset();
}

// Gives a null group when the index or a curve is refused. The group comes back with state bits
// set by the building itself, so a test that checks state() or expects none has to call
// maskState(0) first.
PdmSharedCurveGroup tst_PdmCurveGroup::makeGroup(TstIndexKind kind, int rows)
{
    PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(QStringLiteral("run1")));
    PdmSharedIndex index;
    switch (kind) {
    case TstNumeric:
        index = m_dm->createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
        break;
    case TstSequential:
        index = m_dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
        break;
    case TstInterval:
        index = m_dm->createShared<PdmIndex>(new PdmIntervalIndex(QStringLiteral("INT"), m_dm.get()));
        break;
    }
    // The vectors of the index are used without a null check further down, so its values have to
    // be loaded here; for a new index that means an empty vector. The null argument drops the
    // error text.
    index->loadData(nullptr);
    if (!group->setIndex(index, group))
        return PdmSharedCurveGroup();

    PdmSharedCurve b = m_dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("b"), m_dm.get()));
    // The NA value is set before rows exist because addRows() looks at it: a curve with one fills
    // new rows with it, a curve without one takes the value passed in.
    qobject_cast<PdmNumericCurve *>(b.data())->setNaValue(true, PdmDefaultNaValue);
    PdmSharedCurve a = m_dm->createShared<PdmCurve>(new PdmTextCurve(QStringLiteral("a"), m_dm.get()));
    qobject_cast<PdmTextCurve *>(a.data())->setNaValue(true, QStringLiteral("n/a"));
    PdmSharedCurve c = m_dm->createShared<PdmCurve>(
        new PdmMultipleNumericCurve(2, QStringLiteral("c"), m_dm.get()));
    qobject_cast<PdmMultipleNumericCurve *>(c.data())->setNaValue(0, true, -1.0);
    // Deliberately not in alphabetical order, so that a list reading a, b, c shows the order of
    // the group and not the order of adding.
    for (const PdmSharedCurve &curve : {b, a, c}) {
        curve->loadData(nullptr);
        if (!group->addCurve(curve, group))
            return PdmSharedCurveGroup();
    }
    // The rows are added through the group, which lengthens all columns together. The loop that
    // follows only replaces values and leaves the lengths alone.
    if (rows > 0)
        group->addRows(0, rows, 0.0, QString());
    // Rows numbered like their position, so that moves are visible.
    for (int row = 0; row < rows; ++row) {
        // A sequential index matches neither cast and is left out: it has no vector to write to,
        // and its values are the positions 0, 1, 2 and so on already.
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
            numeric->dataVector()->replace(row, double(row));
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
            interval->topVector()->replace(row, double(row));
            interval->baseVector()->replace(row, row + 0.5);
        }
        // The offsets tell the columns apart. Row 5 holds 105 in "b", "5" in "a", and 205 and 305
        // in the two dimensions of "c", so one value says which row and column it came from.
        tstVector(b)->replace(row, 100.0 + row);
        tstTextVector(a)->replace(row, QString::number(row));
        tstVector(c, 0)->replace(row, 200.0 + row);
        tstVector(c, 1)->replace(row, 300.0 + row);
    }
    return group;
}

void tst_PdmCurveGroup::properties()
{
    // Built without the data manager and with an id of its own choosing: the plain properties need
    // no registry.
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("run1"), PdmId(7)));
    QCOMPARE(group->name(), QStringLiteral("run1"));
    QCOMPARE(group->id(), PdmId(7));
    QVERIFY(!group->index());
    QVERIFY(!group->indexObject());
    QCOMPARE(group->curveCount(), 0);
    QVERIFY(!group->lineTracking());
    QCOMPARE(group->nextLineId(), 0);
    QCOMPARE(group->updateDepth(), 0);

    TstGroupLog log(group.data());
    group->setName(QStringLiteral("run1"));
    // Setting the name it already has is no change, so neither a signal nor objectChanged comes
    // out.
    QVERIFY(log.entries.isEmpty());
    // The old name comes out before the state bit is set.
    group->setName(QStringLiteral("run2"));
    QCOMPARE(log.entries, QStringList({"nameChanged(run1)", "objectChanged"}));
    // Compared for equality instead of testing the bit, which also shows that a rename sets no
    // other bit and that a new group starts with none.
    QCOMPARE(group->state(), quint32(PdmCurveGroup::NameBit));

    // The attribute group: identity decides, no signal.
    log.entries.clear();
    group->setAttributeGroup(PdmAttributeGroupHandle(PdmId(40), nullptr));
    QCOMPARE(group->attributeGroup().id(), PdmId(40));
    QCOMPARE(log.entries, QStringList({"objectChanged"}));
    QVERIFY(group->state() & PdmCurveGroup::AttributeGroupBit);
    log.entries.clear();
    // A second handle object built from the same id counts as the same attribute group, so nothing
    // is reported.
    group->setAttributeGroup(PdmAttributeGroupHandle(PdmId(40), nullptr));
    QVERIFY(log.entries.isEmpty());

    // The well: held weakly; the bit comes before the signal, which carries the old well.
    log.entries.clear();
    PdmSharedWell well(new PdmWell(QStringLiteral("W1"), PdmId(3)));
    // The log records only that the signal came; the spy is needed to look at its argument.
    QSignalSpy wellSpy(group.data(), &PdmCurveGroup::wellChanged);
    group->setWell(well);
    QCOMPARE(log.entries, QStringList({"objectChanged", "wellChanged"}));
    // Null because there was no well before this one. A listener that wants the new well asks the
    // group.
    QVERIFY(wellSpy.at(0).at(0).value<PdmSharedWell>().isNull());
    QVERIFY(group->state() & PdmCurveGroup::WellBit);
    QCOMPARE(group->well(), well);
    group->setWell(well);
    QCOMPARE(wellSpy.count(), 1);
    // This drops the last strong reference, and the group must then answer null instead of a
    // dangling well.
    well.reset();
    QVERIFY(!group->well());
}

void tst_PdmCurveGroup::setIndex()
{
    PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(QStringLiteral("g")));
    PdmSharedIndex first(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    PdmSharedIndex second(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));

    // Both spies exist before the first setIndex(), so entry 0 is the first assignment and entry 1
    // the replacement. The silent call in between adds none, which makes the count 2.
    QSignalSpy spy(group.data(), &PdmCurveGroup::groupIndexChanged);
    QSignalSpy internalSpy(group.data(), &PdmCurveGroup::internalGroupIndexChanged);
    // The group is handed its own shared pointer because the index's back link is made from it.
    // The call with an empty pointer at the end of this test shows what happens otherwise.
    QVERIFY(group->setIndex(first, group));
    QCOMPARE(first->group(), group);
    QCOMPARE(group->index(), first);
    QCOMPARE(group->indexObject(), first.data());
    QVERIFY(group->state() & PdmCurveGroup::IndexBit);

    // The same index: true and silent.
    group->maskState(0);
    TstGroupLog log(group.data());
    QVERIFY(group->setIndex(first, group));
    QVERIFY(log.entries.isEmpty());

    // A new index: the internal signal first, both with (new, old).
    QVERIFY(group->setIndex(second, group));
    QCOMPARE(group->indexObject(), second.data());
    // objectChanged comes from setting IndexBit, before either index signal. A listener to
    // internalGroupIndexChanged is done before the listeners to groupIndexChanged start.
    QCOMPARE(log.entries,
             QStringList({"objectChanged", "internalGroupIndexChanged", "groupIndexChanged"}));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<PdmSharedIndex>(), second);
    QCOMPARE(spy.at(1).at(1).value<PdmSharedIndex>(), first);
    QCOMPARE(internalSpy.at(1).at(0).value<PdmSharedIndex>(), second);
    QCOMPARE(internalSpy.at(1).at(1).value<PdmSharedIndex>(), first);

    // The old index is no longer relayed; its group link is left alone.
    log.entries.clear();
    // Both kinds of change are tried on the old index, a property and its values, since the group
    // relays them as two different signals.
    first->setName(QStringLiteral("OLD"));
    auto *oldNumeric = qobject_cast<PdmNumericIndex *>(first.data());
    oldNumeric->loadData(nullptr);
    oldNumeric->dataVector()->append(1.0);
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(first->group(), group);

    // The new one is: its properties and its data.
    second->setName(QStringLiteral("N"));
    qobject_cast<PdmSequentialIndex *>(second.data())->setNumPoints(4);
    QVERIFY(log.entries.contains("indexChanged"));
    QVERIFY(log.entries.contains("indexDataChanged"));

    // Without self the index keeps its group link.
    PdmSharedIndex third(new PdmSequentialIndex(QStringLiteral("R3"), PdmId()));
    // The index is still accepted and the result is true; only the link is left out, and since
    // this index had none it stays null.
    QVERIFY(group->setIndex(third, PdmSharedCurveGroup()));
    QVERIFY(!third->group());
}

void tst_PdmCurveGroup::setIndexLoadFailure()
{
    TstCarrierBridge bridge(m_dm.get());
    PdmSharedCurveGroup owner = m_dm->createShared(new PdmCurveGroup(QStringLiteral("owner")));
    PdmSharedCurveGroup other = m_dm->createShared(new PdmCurveGroup(QStringLiteral("other")));
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(500));
    // Id 501 was never put into the bridge, so the first attempt to read the values fails.
    numeric->setData(PdmNumericDataHandle(PdmId(501), &bridge));
    PdmSharedIndex index(numeric);
    // Succeeds although the values cannot be read: the index comes from no other group, so nothing
    // has to be loaded.
    QVERIFY(owner->setIndex(index, owner));

    // Moving between live groups loads the values, which fails here.
    TstGroupLog log(other.data());
    QString error;
    QVERIFY(!other->setIndex(index, other, &error));
    QCOMPARE(error, QStringLiteral("no row 501"));
    // The load comes before the first change, so a failure leaves both sides as they were: the new
    // group has no index and has sent nothing, and the index still belongs to its old group.
    QVERIFY(!other->index());
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(index->group(), owner);
}

void tst_PdmCurveGroup::addCurve()
{
    // No rows, so that the empty curve "D" added later has the same length as the others.
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 0);
    QVERIFY(group);
    QCOMPARE(group->curveNames(), QStringList({"a", "b", "c"}));
    QCOMPARE(group->curve("a")->group(), group);
    // Clears the bits left by makeGroup(), so that the check for state 0 shows that the refused
    // calls set none.
    group->maskState(0);

    TstGroupLog log(group.data());
    // The curve already filed under its name: true and silent.
    QVERIFY(group->addCurve(group->curve("b"), group));
    // Another curve of that name: false and silent.
    PdmSharedCurve twin(new PdmNumericCurve(QStringLiteral("b"), m_dm.get()));
    // Filed by name, so a second "b" cannot be held beside the first, and it does not replace it
    // either. The refused curve gets no group link.
    QVERIFY(!group->addCurve(twin, group));
    QVERIFY(!twin->group());
    QVERIFY(!group->addCurve(PdmSharedCurve(), group));
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(group->state(), 0u);

    PdmSharedCurve d(new PdmNumericCurve(QStringLiteral("D"), m_dm.get()));
    QVERIFY(group->addCurve(d, group));
    QCOMPARE(log.entries, QStringList({"objectChanged", "curveAdded(D)"}));
    QCOMPARE(group->state(), quint32(PdmCurveGroup::CurvesBit));
    // Ordered by UTF-16 code unit: upper case first.
    QCOMPARE(group->curveNames(), QStringList({"D", "a", "b", "c"}));

    // The group relays the new curve's changes.
    log.entries.clear();
    // One property and one value are changed, and each has to arrive exactly once and under its
    // own signal.
    d->setDescription(QStringLiteral("x"));
    tstVector(d)->append(1.0);
    QCOMPARE(log.entries, QStringList({"curveChanged(D)", "curveDataChanged(D)"}));
}

void tst_PdmCurveGroup::renameCurve()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 0);
    const PdmSharedCurve b = group->curve("b");
    TstGroupLog log(group.data());

    // The rename goes through the curve, not the group. The group has to move its entry, or
    // curve("b") would go on finding a curve that is now called "z".
    QVERIFY(b->setName(QStringLiteral("z")));
    QCOMPARE(group->curve("z"), b);
    QVERIFY(!group->curve("b"));
    QCOMPARE(group->curveNames(), QStringList({"a", "c", "z"}));
    // Re-filed before the curve's objectChanged, so curveChanged finds it under the new name.
    QCOMPARE(log.entries, QStringList({"curveNameChanged(z,b)", "curveChanged(z)"}));

    // The name of another curve of the group is refused: nothing changes.
    log.entries.clear();
    QVERIFY(!b->setName(QStringLiteral("a")));
    QCOMPARE(b->name(), QStringLiteral("z"));
    // The type tells that "a" is still the text curve and was not overwritten by the numeric one
    // that asked for its name.
    QCOMPARE(group->curve("a")->type(), int(PdmCurve::TextCurveType));
    QCOMPARE(group->curveCount(), 3);
    QVERIFY(log.entries.isEmpty());

    // A curve that left the group is free to take any name and is no longer followed.
    QVERIFY(group->removeCurve(QStringLiteral("z")));
    log.entries.clear();
    QVERIFY(b->setName(QStringLiteral("a")));
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(group->curve("a")->type(), int(PdmCurve::TextCurveType));
}

void tst_PdmCurveGroup::removeCurve()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 2);
    // This reference keeps the curve alive after it leaves, so its registration, its link and its
    // later silence can still be checked.
    const PdmSharedCurve b = group->curve("b");
    const PdmId bId = b->id();
    const PdmId carrierId = qobject_cast<PdmNumericCurve *>(b.data())->dataHandle().id();
    QVERIFY(m_dm->isRegistered(bId));
    group->maskState(0);
    TstGroupLog log(group.data());

    QVERIFY(!group->removeCurve(QStringLiteral("nothing")));
    // removeCurveObject takes only this very object.
    PdmSharedCurve twin(new PdmNumericCurve(QStringLiteral("b"), m_dm.get()));
    QVERIFY(!group->removeCurveObject(twin));
    QVERIFY(log.entries.isEmpty());

    QVERIFY(group->removeCurveObject(b));
    QCOMPARE(log.entries, QStringList({"objectChanged", "curveRemoved(b)"}));
    QCOMPARE(group->state(), quint32(PdmCurveGroup::CurvesBit));
    QVERIFY(!group->curve("b"));
    // Without a data manager the registry keeps the curve; its group link stays.
    QVERIFY(m_dm->isRegistered(bId));
    QCOMPARE(b->group(), group);

    log.entries.clear();
    // Values and a property again: neither relay may survive the removal.
    tstVector(b)->append(5.0);
    b->setDescription(QStringLiteral("gone"));
    QVERIFY(log.entries.isEmpty());

    // With one, the curve and its carrier leave the registry.
    const PdmSharedCurve c = group->curve("c");
    const PdmId cId = c->id();
    QVERIFY(group->removeCurve(QStringLiteral("c"), m_dm.get()));
    QVERIFY(!m_dm->isRegistered(cId));
    QVERIFY(group->removeCurve(QStringLiteral("a")));
    // The carrier of "b" is still registered, because "b" left without a data manager and taking
    // "c" out of the registry did not reach it.
    QVERIFY(m_dm->isRegistered(carrierId));
    QCOMPARE(group->curveCount(), 0);
}

void tst_PdmCurveGroup::lookups()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 0);
    const PdmSharedCurve c = group->curve("c");
    QCOMPARE(group->curveById(c->id()), c);
    QVERIFY(!group->curveById(PdmId(999999)));
    // The lookup is case-sensitive: "C" does not find "c".
    QVERIFY(!group->curve("C"));

    PdmSharedSemantic gr(new PdmSemantic("GR", 2, "gr", false, false, 0, PdmId()));
    // Built from the same arguments as the one above, to tell comparison by object from comparison
    // by content.
    PdmSharedSemantic other(new PdmSemantic("GR", 2, "gr", false, false, 0, PdmId()));
    // Set on "c" before "a", so the result a, c comes from the name order and not from the order
    // of assignment.
    group->curve("c")->setSemantic(gr);
    group->curve("a")->setSemantic(gr);
    QList<PdmSharedCurve> found;
    group->findCurvesBySemantic(gr, &found, false);
    QCOMPARE(found, QList<PdmSharedCurve>({group->curve("a"), group->curve("c")}));
    // Results are appended to what the list holds, and true stops at the first match: a and c from
    // the call before plus one more a gives 3.
    group->findCurvesBySemantic(gr, &found, true);
    QCOMPARE(found.size(), 3);
    QCOMPARE(found.last(), group->curve("a"));
    // The same object only, not an equal one.
    found.clear();
    group->findCurvesBySemantic(other, &found, false);
    QVERIFY(found.isEmpty());
    // A null list is accepted; the check is simply that the call returns.
    group->findCurvesBySemantic(gr, nullptr, false);
}

void tst_PdmCurveGroup::loadData()
{
    TstCarrierBridge bridge(m_dm.get());
    bridge.stored.insert(PdmId(601), {1.0, 2.0});
    bridge.stored.insert(PdmId(611), {10.0, 20.0});
    bridge.stored.insert(PdmId(631), {100.0, 200.0});
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("g"), PdmId(600)));

    // Curves alone are not loaded: a group without an index has nothing to load.
    auto *first = new PdmNumericCurve(QStringLiteral("a"), PdmId(610));
    first->setData(PdmNumericDataHandle(PdmId(611), &bridge));
    auto *broken = new PdmNumericCurve(QStringLiteral("b"), PdmId(620));
    // Id 621 is missing from the bridge, and "b" sits between two good curves so that loading has
    // to go on past a failure.
    broken->setData(PdmNumericDataHandle(PdmId(621), &bridge));
    auto *last = new PdmNumericCurve(QStringLiteral("c"), PdmId(630));
    last->setData(PdmNumericDataHandle(PdmId(631), &bridge));
    QVERIFY(group->addCurve(PdmSharedCurve(first), group));
    QVERIFY(group->addCurve(PdmSharedCurve(broken), group));
    QVERIFY(group->addCurve(PdmSharedCurve(last), group));
    QVERIFY(group->loadData());
    // Success with nothing read, although one of the curves could not have been loaded.
    QCOMPARE(bridge.loadCount, 0);

    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(600));
    numeric->setData(PdmNumericDataHandle(PdmId(601), &bridge));
    QVERIFY(group->setIndex(PdmSharedIndex(numeric), group));
    QString error;
    // One failing column makes the whole result false, even though the other columns are loaded
    // and stay so.
    QVERIFY(!group->loadData(&error));
    QCOMPARE(error, QStringLiteral("no row 621"));
    QCOMPARE(numeric->dataVector()->size(), 2);
    QVERIFY(first->isDataLoaded());
    // The failing "b" does not keep "c" from loading; the first error is the one reported.
    QVERIFY(last->isDataLoaded());
    // One attempt for each of the ids 601, 611, 621 and 631.
    QCOMPARE(bridge.loadCount, 4);
}

void tst_PdmCurveGroup::nestedBlockSignalOrder()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 3);
    TstGroupLog log(group.data());
    // This signal belongs to the index and is not among those the log connects to, so it has its
    // own spy.
    QSignalSpy internalIndex(group->index().data(), &PdmIndex::internalIndexDataChanged);
    {
        PdmCurveGroupUpdateBlock outer(group);
        {
            PdmCurveGroupUpdateBlock inner(group.data());
            // The index starts as 0, 1, 2. This gives 5, 0, 1, 2; the next call inserts two rows
            // at position 4, just past the end, giving 5, 0, 1, 2, 6, 6; the appended 7 makes
            // seven rows.
            group->addRows(0, 1, 5.0, QStringLiteral("t"));
            group->addRows(4, 2, 6.0, QStringLiteral("t"));
            QCOMPARE(group->updateDepth(), 2);
        }
        group->appendRows(1, 7.0, QStringLiteral("t"));
        QCOMPARE(group->updateDepth(), 1);
        // Nothing data-related inside the block.
        QCOMPARE(log.entries, QStringList({"beforeUpdateBlock"}));
        QCOMPARE(internalIndex.count(), 0);
    }
    QCOMPARE(group->updateDepth(), 0);
    // Then the index (its limits moved, then its data), the curves in name order, and the end.
    QCOMPARE(log.entries,
             QStringList({"beforeUpdateBlock", "indexChanged", "indexDataChanged",
                          "curveDataChanged(a)", "curveDataChanged(b)", "curveDataChanged(c)",
                          "curveDataChanged(c)", "afterUpdateBlock"}));
    QCOMPARE(internalIndex.count(), 1);
    QCOMPARE(tstRowCounts(group), QList<qsizetype>({7, 7, 7, 7, 7, 7}));
    QCOMPARE(qobject_cast<PdmNumericIndex *>(group->index().data())->dataVector()->data(),
             QVector<double>({5, 0, 1, 2, 6, 6, 7}));

    // The internal index signal comes before the public one.
    QStringList order;
    connect(group->index().data(), &PdmIndex::internalIndexDataChanged, this,
            [&order] { order << QStringLiteral("internal"); });
    connect(group.data(), &PdmCurveGroup::indexDataChanged, this,
            [&order] { order << QStringLiteral("group"); });
    // A row operation outside a block opens and closes one of its own, so this one call brings out
    // both signals.
    group->removeRows(0, 1);
    QCOMPARE(order, QStringList({"internal", "group"}));
}

void tst_PdmCurveGroup::forcedEndUpdate()
{
    PdmSharedCurveGroup group = makeGroup(TstInterval, 2);
    TstGroupLog log(group.data());
    // Ending a block that was never begun is harmless: the depth stays 0 and no afterUpdateBlock
    // is sent.
    QCOMPARE(group->endUpdate(), 0);
    QVERIFY(log.entries.isEmpty());

    group->beginUpdate();
    group->beginUpdate();
    group->beginUpdate();
    QCOMPARE(log.entries, QStringList({"beforeUpdateBlock"}));
    // The return value is the depth that remains, here 3 - 1.
    QCOMPARE(group->endUpdate(), 2);
    // A change is needed while the block is open, so that the forced end has something to report.
    group->addRows(1, 1, 9.0, QString());
    // Only the outermost block touches the vectors.
    QCOMPARE(tstVector(group->curve("b"))->updateDepth(), 1);
    // With true the remaining two levels end at once. The held-back changes and one
    // afterUpdateBlock come out just as with a normal end.
    QCOMPARE(group->endUpdate(true), 0);
    QCOMPARE(group->updateDepth(), 0);
    QCOMPARE(tstVector(group->curve("b"))->updateDepth(), 0);
    QCOMPARE(qobject_cast<PdmIntervalIndex *>(group->index().data())->topVector()->updateDepth(), 0);
    QCOMPARE(log.entries.count("afterUpdateBlock"), 1);
    QCOMPARE(log.entries.last(), QStringLiteral("afterUpdateBlock"));
    // The tops and the bases each report.
    QCOMPARE(log.entries.count("indexDataChanged"), 2);

    log.entries.clear();
    // A further end after the forced one finds depth 0 and does nothing, so a caller whose begin
    // was already ended this way does not disturb the group.
    QCOMPARE(group->endUpdate(), 0);
    QVERIFY(log.entries.isEmpty());
}

void tst_PdmCurveGroup::blockWithoutIndexOrCurves()
{
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("empty")));
    TstGroupLog log(group.data());
    {
        PdmCurveGroupUpdateBlock block(group);
        // The cast selects the raw-pointer constructor. A block on a null group does nothing, so
        // callers need no check of their own.
        PdmCurveGroupUpdateBlock none(static_cast<PdmCurveGroup *>(nullptr));
    }
    QCOMPARE(log.entries, QStringList({"beforeUpdateBlock", "afterUpdateBlock"}));
}

void tst_PdmCurveGroup::lineIdScenario()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 3);
    // Switching on numbers the rows already there from 0, and the counter goes on after them.
    group->setLineTracking(true);
    QVERIFY(group->lineTracking());
    QCOMPARE(group->lineIds(), QVector<int>({0, 1, 2}));
    QCOMPARE(group->nextLineId(), 3);

    // The two new rows take the next ids, 3 and 4, wherever they are inserted. The line that was
    // in row 1 keeps its id and is now found in row 3.
    group->addRows(1, 2, 0.5, QString());
    QCOMPARE(group->lineIds(), QVector<int>({0, 3, 4, 1, 2}));
    QCOMPARE(group->nextLineId(), 5);
    QCOMPARE(group->rowOfLine(1), 3);
    QCOMPARE(group->rowOfLine(9), -1);

    group->removeRows(0, 2);
    QCOMPARE(group->lineIds(), QVector<int>({4, 1, 2}));
    QCOMPARE(group->lineId(0), 4);
    // Positions below 0 and past the last row both answer -1, the same value rowOfLine() gives for
    // an unknown id.
    QCOMPARE(group->lineId(-1), -1);
    QCOMPARE(group->lineId(3), -1);
    QCOMPARE(tstRowCounts(group).first(), 3);

    group->clearRows();
    QVERIFY(group->lineIds().isEmpty());
    // Emptying the group does not reset the counter. Otherwise a reference to an old line could
    // find a new row with the same id.
    QCOMPARE(group->nextLineId(), 5);
    QCOMPARE(group->rowOfLine(4), -1);

    // Ids are never reused while the group lives, and switching off forgets them.
    group->appendRows(2, 1.0, QString());
    QCOMPARE(group->lineIds(), QVector<int>({5, 6}));
    group->setLineTracking(false);
    QVERIFY(group->lineIds().isEmpty());
    // With tracking off this row takes no id and the counter stays at 7. Switching on again then
    // numbers all three rows, from 7 to 9.
    group->addRows(0, 1, 1.0, QString());
    QVERIFY(group->lineIds().isEmpty());
    group->setLineTracking(true);
    QCOMPARE(group->lineIds(), QVector<int>({7, 8, 9}));
}

void tst_PdmCurveGroup::setLineIds()
{
    PdmSharedCurveGroup group = makeGroup(TstSequential, 2);
    QCOMPARE(group->setLineIds({}), 0);
    QCOMPARE(group->nextLineId(), 0);
    // The tracking flag is not touched.
    QCOMPARE(group->setLineIds({7, 3}), 8);
    QCOMPARE(group->nextLineId(), 8);
    QVERIFY(!group->lineTracking());
    QCOMPARE(group->lineIds(), QVector<int>({7, 3}));
    // Never lowered.
    QCOMPARE(group->setLineIds({1}), 2);
    QCOMPARE(group->nextLineId(), 8);
    QCOMPARE(group->setLineIds({}), 0);
    QCOMPARE(group->nextLineId(), 8);
}

void tst_PdmCurveGroup::lineTrackingNeedsIndex()
{
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("g")));
    group->setLineTracking(true);
    // Without an index the request is ignored, and no error is reported.
    QVERIFY(!group->lineTracking());
    QCOMPARE(group->lineId(0), -1);
}

void tst_PdmCurveGroup::rowsAcrossColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("numeric") << int(TstNumeric);
    QTest::newRow("sequential") << int(TstSequential);
    QTest::newRow("interval") << int(TstInterval);
}

void tst_PdmCurveGroup::rowsAcrossColumns()
{
    QFETCH(int, kind);
    PdmSharedCurveGroup group = makeGroup(TstIndexKind(kind), 0);
    // Taken from the empty group, so the expected lists follow the index kind: 6, 5 or 7 entries,
    // each of which must equal the row count.
    const int columns = int(tstRowCounts(group).size());
    auto counts = [columns](qsizetype n) { return QList<qsizetype>(columns, n); };
    QSignalSpy indexData(group.data(), &PdmCurveGroup::indexDataChanged);
    QSignalSpy blocks(group.data(), &PdmCurveGroup::afterUpdateBlock);
    // The interval index reports once for its tops and once for its bases.
    const int perOperation = kind == TstInterval ? 2 : 1;

    // The counts run 0 + 3 = 3, then 5 after two more, 6 after the append, 2 after four are
    // removed, and 0 after clearing.
    QVERIFY(group->addRows(0, 3, 1.0, QString()));
    QCOMPARE(tstRowCounts(group), counts(3));
    QCOMPARE(indexData.count(), perOperation);
    QVERIFY(group->addRows(1, 2, 2.0, QString()));
    QCOMPARE(tstRowCounts(group), counts(5));
    QVERIFY(group->appendRows(1, 3.0, QString()));
    QCOMPARE(tstRowCounts(group), counts(6));
    QVERIFY(group->removeRows(0, 4));
    QCOMPARE(tstRowCounts(group), counts(2));
    QCOMPARE(indexData.count(), 4 * perOperation);
    QVERIFY(group->clearRows());
    QCOMPARE(tstRowCounts(group), counts(0));
    QCOMPARE(indexData.count(), 5 * perOperation);
    // Each of the five operations is one block of its own, however many columns it touches.
    QCOMPARE(blocks.count(), 5);
    QCOMPARE(group->index()->numValues(), 0);
}

void tst_PdmCurveGroup::newRowValues()
{
    PdmSharedCurveGroup group = makeGroup(TstInterval, 2);
    // A text curve and a numeric curve without NA take the given value and text.
    PdmSharedCurve plain(new PdmNumericCurve(QStringLiteral("p"), m_dm.get()));
    PdmSharedCurve words(new PdmTextCurve(QStringLiteral("w"), m_dm.get()));
    for (const PdmSharedCurve &curve : {plain, words}) {
        curve->loadData(nullptr);
        QVERIFY(group->addCurve(curve, group));
    }
    // addCurve() has accepted these empty curves into a group of two rows. They have to be filled
    // up to two values here, because addRows() refuses columns of unequal length.
    tstVector(plain)->append(1.0);
    tstVector(plain)->append(2.0);
    tstTextVector(words)->append("x");
    tstTextVector(words)->append("y");

    QVERIFY(group->addRows(1, 2, 42.0, QStringLiteral("new")));
    auto *interval = qobject_cast<PdmIntervalIndex *>(group->index().data());
    // The index takes the given value for its tops and its bases alike, so the new intervals have
    // no thickness until the caller sets them.
    QCOMPARE(interval->topVector()->data(), QVector<double>({0, 42, 42, 1}));
    QCOMPARE(interval->baseVector()->data(), QVector<double>({0.5, 42, 42, 1.5}));
    // The curve's NA value wins over the 42 that was passed. "c" shows that this is decided for
    // each dimension: -1 in the first, 42 in the second.
    QCOMPARE(tstVector(group->curve("b"))->data(), QVector<double>({100, -99999, -99999, 101}));
    QCOMPARE(tstTextVector(group->curve("a"))->data(), QVector<QString>({"0", "n/a", "n/a", "1"}));
    QCOMPARE(tstVector(group->curve("c"), 0)->data(), QVector<double>({200, -1, -1, 201}));
    QCOMPARE(tstVector(group->curve("c"), 1)->data(), QVector<double>({300, 42, 42, 301}));
    QCOMPARE(tstVector(plain)->data(), QVector<double>({1, 42, 42, 2}));
    QCOMPARE(tstTextVector(words)->data(), QVector<QString>({"x", "new", "new", "y"}));

    // Removes the old row 0 and the first of the new rows, so every column keeps one new row and
    // the old row 1.
    QVERIFY(group->removeRows(0, 2));
    QCOMPARE(interval->topVector()->data(), QVector<double>({42, 1}));
    QCOMPARE(tstVector(group->curve("c"), 1)->data(), QVector<double>({42, 301}));
    QCOMPARE(tstTextVector(words)->data(), QVector<QString>({"new", "y"}));
}

void tst_PdmCurveGroup::sequentialIndexSignalsOnce()
{
    PdmSharedCurveGroup group = makeGroup(TstSequential, 4);
    auto *sequential = qobject_cast<PdmSequentialIndex *>(group->index().data());
    QSignalSpy indexData(group.data(), &PdmCurveGroup::indexDataChanged);
    TstGroupLog log(group.data());

    group->beginUpdate();
    // This index has no vector whose signals could be held back, so the group uses the index's own
    // blocking flag for the length of the block.
    QVERIFY(sequential->isUpdateBlocked());
    group->addRows(0, 3, 0.0, QString());
    group->removeRows(0, 1);
    // The count is up to date inside the block, 4 + 3 - 1 = 6. Only the signal waits.
    QCOMPARE(sequential->numValues(), 6);
    QCOMPARE(indexData.count(), 0);
    group->endUpdate();
    QVERIFY(!sequential->isUpdateBlocked());
    QCOMPARE(indexData.count(), 1);
    // The values are numbered by position again after the insertion and the removal, without a
    // gap.
    QCOMPARE(sequential->data(), QVector<double>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(log.withoutIndexChanged(),
             QStringList({"beforeUpdateBlock", "indexDataChanged", "curveDataChanged(a)",
                          "curveDataChanged(b)", "curveDataChanged(c)", "curveDataChanged(c)",
                          "afterUpdateBlock"}));

    // A flag set by someone else (a change guard) is left to them.
    {
        // The guard has raised the flag before the group's block starts. The group has to notice
        // that and leave the flag raised at the end; clearing it would let the signal out while
        // the guard is still active.
        PdmIndexChangeGuard guard(group->index());
        group->addRows(0, 1, 0.0, QString());
        QVERIFY(sequential->isUpdateBlocked());
        QCOMPARE(indexData.count(), 1);
    }
    // The one held-back change comes out when the guard goes out of scope.
    QCOMPARE(indexData.count(), 2);
    QCOMPARE(sequential->numValues(), 7);
}

void tst_PdmCurveGroup::rowsWithoutIndex()
{
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("g")));
    PdmSharedCurve curve(new PdmNumericCurve(QStringLiteral("a"), m_dm.get()));
    curve->loadData(nullptr);
    QVERIFY(group->addCurve(curve, group));
    TstGroupLog log(group.data());
    QVERIFY(!group->addRows(0, 2, 1.0, QString()));
    QVERIFY(!group->appendRows(2, 1.0, QString()));
    QVERIFY(!group->removeRows(0, 1));
    QVERIFY(!group->clearRows());
    QCOMPARE(tstVector(curve)->size(), 0);
    // Not even beforeUpdateBlock is sent: the missing index is found before a block is opened.
    QVERIFY(log.entries.isEmpty());
}

// A group whose vectors got different lengths outside its row operations: the row operations
// refuse it with the difference named instead of reaching past the shorter vectors.
void tst_PdmCurveGroup::rowsOfUnequalVectors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("named");
    for (int kind : {TstNumeric, TstSequential, TstInterval}) {
        const QString k = kind == TstNumeric ? "numeric" : kind == TstSequential ? "sequential" : "interval";
        for (const char *changed : {"b", "a", "c"}) {
            // With three rows to start from, the changed vector has four values or two, so a
            // difference in either direction has to be caught.
            for (int delta : {1, -1})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 %3").arg(k, changed, delta > 0 ? "longer" : "shorter")))
                    << kind << QString::fromLatin1(changed) << delta << QString::fromLatin1(changed);
        }
        // The sequential index is left out since it has no vector that could be changed by itself.
        // The last column is the index name that the message has to contain.
        if (kind != TstSequential)
            QTest::newRow(qPrintable(k + ", index longer")) << kind << QStringLiteral("index") << 1
                                                            << QString(kind == TstNumeric ? "DEPT" : "INT");
    }
}

void tst_PdmCurveGroup::rowsOfUnequalVectors()
{
    QFETCH(int, kind);
    QFETCH(QString, changed);
    QFETCH(int, delta);
    QFETCH(QString, named);
    PdmSharedCurveGroup group = makeGroup(TstIndexKind(kind), 3);
    QVERIFY(group->rowMismatch().isEmpty());
    if (changed == QLatin1String("index")) {
        auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data());
        // One of the two pointers is null. For the interval index only the tops are lengthened, so
        // the bases still match the row count.
        auto *interval = qobject_cast<PdmIntervalIndex *>(group->index().data());
        (numeric ? numeric->dataVector() : interval->topVector())->append(9.0);
    } else if (changed == QLatin1String("a")) {
        PdmVector<QString> *vector = tstTextVector(group->curve(changed));
        delta > 0 ? vector->append(QStringLiteral("x")) : vector->remove(0, 1);
    } else {
        // For "c" only dimension 1 is changed while dimension 0 still fits, so a check of the
        // first dimension alone would miss it.
        PdmNumericVector *vector = tstVector(group->curve(changed), changed == QLatin1String("c") ? 1 : 0);
        delta > 0 ? vector->append(9.0) : vector->remove(0, 1);
    }
    // Recorded after the change, so the comparison below shows that the refused calls moved
    // nothing, not even the columns of the right length.
    const QList<qsizetype> counts = tstRowCounts(group);
    const QString mismatch = group->rowMismatch();
    QVERIFY2(mismatch.contains(QStringLiteral("run1")) && mismatch.contains(named), qPrintable(mismatch));
    QString error;
    // Row 3 is the end of a column of three rows but lies past the end of a vector with two
    // values, which is why the lengths are compared before anything is inserted.
    QVERIFY(!group->addRows(3, 2, 0.0, QString(), &error));
    QCOMPARE(error, mismatch);
    QVERIFY(!group->appendRows(1, 0.0, QString()));
    QVERIFY(!group->removeRows(1, 2, &error));
    QCOMPARE(error, mismatch);
    QCOMPARE(tstRowCounts(group), counts);
    // Emptying every column makes the group whole again.
    QVERIFY(group->clearRows());
    QVERIFY(group->rowMismatch().isEmpty());
}

// A curve or index changes its number of values alone only where that keeps its group whole.
void tst_PdmCurveGroup::lengthChangeRefusal()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 2);
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        // An empty result means that the change is allowed; otherwise the text names the column
        // and its group.
        const QString refusal = PdmCurveGroup::lengthChangeRefusal(group->curve(name).data());
        QVERIFY2(refusal.contains(name) && refusal.contains(QStringLiteral("run1")), qPrintable(refusal));
    }
    QVERIFY(PdmCurveGroup::lengthChangeRefusal(group->index().data()).contains(QStringLiteral("DEPT")));
    // A curve that left its group, a curve of no group, and the only column of a group without
    // an index or line ids.
    const PdmSharedCurve left = group->curve(QStringLiteral("b"));
    QVERIFY(group->removeCurve(QStringLiteral("b")));
    // The removed curve still has its group link, so the answer has to come from the group's
    // actual members.
    QVERIFY(PdmCurveGroup::lengthChangeRefusal(left.data()).isEmpty());
    PdmSharedCurve free(new PdmNumericCurve(QStringLiteral("f"), m_dm.get()));
    QVERIFY(PdmCurveGroup::lengthChangeRefusal(free.data()).isEmpty());
    PdmSharedCurveGroup single(new PdmCurveGroup(QStringLiteral("g")));
    free->loadData(nullptr);
    QVERIFY(single->addCurve(free, single));
    QVERIFY(PdmCurveGroup::lengthChangeRefusal(free.data()).isEmpty());
    // An index alone in its group, until the group keeps line ids or gets a curve.
    PdmSharedCurveGroup indexed(new PdmCurveGroup(QStringLiteral("h")));
    PdmSharedIndex index(new PdmNumericIndex(QStringLiteral("I"), m_dm.get()));
    index->loadData(nullptr);
    QVERIFY(indexed->setIndex(index, indexed));
    QVERIFY(PdmCurveGroup::lengthChangeRefusal(index.data()).isEmpty());
    // The line ids count like a further column, one per row, so lengthening the index alone would
    // leave rows without an id.
    indexed->setLineTracking(true);
    QVERIFY(!PdmCurveGroup::lengthChangeRefusal(index.data()).isEmpty());
    // Switched off again so that the refusals that follow can only come from the new curve.
    indexed->setLineTracking(false);
    PdmSharedCurve joined(new PdmNumericCurve(QStringLiteral("j"), m_dm.get()));
    joined->loadData(nullptr);
    QVERIFY(indexed->addCurve(joined, indexed));
    QVERIFY(!PdmCurveGroup::lengthChangeRefusal(index.data()).isEmpty());
    QVERIFY(!PdmCurveGroup::lengthChangeRefusal(joined.data()).isEmpty());
}

void tst_PdmCurveGroup::rowsLoadStoredValues()
{
    TstCarrierBridge bridge(m_dm.get());
    bridge.stored.insert(PdmId(701), {1.0, 2.0});
    bridge.stored.insert(PdmId(711), {10.0, 20.0});
    PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(QStringLiteral("g"), PdmId(700)));
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(702));
    numeric->setData(PdmNumericDataHandle(PdmId(701), &bridge));
    // Matches the two stored values, which have not been read yet.
    numeric->setLimits(1.0, 2.0, 2);
    auto *stored = new PdmNumericCurve(QStringLiteral("GR"), PdmId(710));
    stored->setData(PdmNumericDataHandle(PdmId(711), &bridge));
    QVERIFY(group->setIndex(PdmSharedIndex(numeric), group));
    QVERIFY(group->addCurve(PdmSharedCurve(stored), group));
    // Joining a group loads nothing; the vector does not exist until a row operation asks for it.
    QVERIFY(!numeric->dataVector());

    // The values still in storage are read first, so every column gets the new row, and the
    // ones read inside the caller's block join it.
    QSignalSpy curveData(group.data(), &PdmCurveGroup::curveDataChanged);
    // The block opens while there is no vector to hold back. addRows() then loads them and has to
    // bring them into the open block, or their signals would come out right away.
    group->beginUpdate();
    QVERIFY(group->addRows(1, 1, 1.5, QString()));
    QCOMPARE(curveData.count(), 0);
    group->endUpdate();
    QCOMPARE(curveData.count(), 1);
    QCOMPARE(numeric->dataVector()->data(), QVector<double>({1.0, 1.5, 2.0}));
    // This curve has no NA value set on it, so the new row takes 1.5 like the index does.
    QCOMPARE(stored->dataHandle().loadedObject()->vector()->data(),
             QVector<double>({10.0, 1.5, 20.0}));
    // A vector that joined late is released as well, so the depth is back at 0.
    QCOMPARE(numeric->dataVector()->updateDepth(), 0);
}

void tst_PdmCurveGroup::rowsLoadFailureChangesNothing()
{
    TstCarrierBridge bridge(m_dm.get());
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 2);
    group->setLineTracking(true);
    auto *broken = new PdmNumericCurve(QStringLiteral("broken"), PdmId(810));
    broken->setData(PdmNumericDataHandle(PdmId(811), &bridge));
    // Accepted, because adding does not read the values; the failure shows only when a row
    // operation needs them.
    QVERIFY(group->addCurve(PdmSharedCurve(broken), group));

    TstGroupLog log(group.data());
    QString error;
    // All columns are loaded before the first one is changed, so one that cannot be read stops the
    // operation while the group is still whole.
    QVERIFY(!group->addRows(0, 1, 0.0, QString(), &error));
    QCOMPARE(error, QStringLiteral("no row 811"));
    error.clear();
    QVERIFY(!group->removeRows(0, 1, &error));
    QCOMPARE(error, QStringLiteral("no row 811"));
    // Clearing loads the columns too and so fails in the same way, although it would throw the
    // values away.
    QVERIFY(!group->clearRows());
    QCOMPARE(group->index()->numValues(), 2);
    QCOMPARE(tstVector(group->curve("b"))->size(), 2);
    QCOMPARE(group->lineIds(), QVector<int>({0, 1}));
    // No ids were used up by the refused insertion either.
    QCOMPARE(group->nextLineId(), 2);
    QVERIFY(log.entries.isEmpty());
}

void tst_PdmCurveGroup::curveLeavesDuringBlock()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 2);
    const PdmSharedCurve b = group->curve("b");
    TstGroupLog log(group.data());
    // Connected to the curve itself, because after the removal the group no longer passes its
    // signals on.
    QSignalSpy bData(b.data(), &PdmCurve::curveDataChanged);

    group->beginUpdate();
    group->addRows(0, 1, 0.0, QString());
    QCOMPARE(tstVector(b)->updateDepth(), 1);
    QCOMPARE(bData.count(), 0);
    QVERIFY(group->removeCurve(QStringLiteral("b")));
    // It left the block: its held-back change comes out now, to its own listeners only.
    QCOMPARE(tstVector(b)->updateDepth(), 0);
    QCOMPARE(bData.count(), 1);
    // The group stops relaying before it ends the curve's block. The other way round, the
    // held-back change would reach the group's listeners for a curve that is leaving.
    QVERIFY(!log.entries.contains("curveDataChanged(b)"));
    tstVector(b)->append(1.0);
    QCOMPARE(bData.count(), 2);

    group->endUpdate();
    // "b" is missing from the final reports: the group's end no longer touches it.
    QCOMPARE(log.withoutIndexChanged(),
             QStringList({"beforeUpdateBlock", "objectChanged", "curveRemoved(b)",
                          "indexDataChanged", "curveDataChanged(a)", "curveDataChanged(c)",
                          "curveDataChanged(c)", "afterUpdateBlock"}));
    // Nothing is closed twice: a later block of the curve's own still works.
    tstVector(b)->beginUpdate();
    group->beginUpdate();
    group->endUpdate();
    QCOMPARE(tstVector(b)->updateDepth(), 1);
    tstVector(b)->endUpdate();

    // Added back (undo) it reports normally.
    QVERIFY(group->addCurve(b, group));
    log.entries.clear();
    tstVector(b)->append(2.0);
    QCOMPARE(log.entries, QStringList({"curveDataChanged(b)"}));
}

void tst_PdmCurveGroup::curveJoinsDuringBlock()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 2);
    PdmSharedCurve late(new PdmMultipleNumericCurve(2, QStringLiteral("d"), m_dm.get()));
    late->loadData(nullptr);
    // Two values in each dimension, to match the rows the group already has.
    tstVector(late, 0)->insert(0, 2, 0.0);
    tstVector(late, 1)->insert(0, 2, 0.0);
    TstGroupLog log(group.data());

    group->beginUpdate();
    QVERIFY(group->addCurve(late, group));
    // A curve that joins an open block is put into it at once, with each of its dimensions, so
    // what follows is held back for it too.
    QCOMPARE(tstVector(late, 0)->updateDepth(), 1);
    QCOMPARE(tstVector(late, 1)->updateDepth(), 1);
    group->addRows(2, 1, 0.0, QString());
    QVERIFY(!log.entries.contains("curveDataChanged(d)"));
    group->endUpdate();
    QCOMPARE(tstVector(late, 0)->updateDepth(), 0);
    QCOMPARE(tstVector(late, 1)->updateDepth(), 0);
    // Every column has three rows, the late curve included, which shows that the row operation
    // reached it.
    QCOMPARE(tstRowCounts(group), QList<qsizetype>(tstRowCounts(group).size(), 3));
    // Both dimensions report, after the curves before it in name order.
    const QStringList expected({"beforeUpdateBlock", "objectChanged", "curveAdded(d)",
                                "indexDataChanged", "curveDataChanged(a)",
                                "curveDataChanged(b)", "curveDataChanged(c)",
                                "curveDataChanged(c)", "curveDataChanged(d)",
                                "curveDataChanged(d)", "afterUpdateBlock"});
    QCOMPARE(log.withoutIndexChanged(), expected);
}

void tst_PdmCurveGroup::indexReplacedDuringBlock()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 2);
    // Keeps the old index alive after its replacement, since the raw vector pointer is used to the
    // end of the test.
    const PdmSharedIndex old = group->index();
    PdmNumericVector *oldVector = qobject_cast<PdmNumericIndex *>(old.data())->dataVector();
    auto *fresh = new PdmNumericIndex(QStringLiteral("NEW"), m_dm.get());
    fresh->loadData(nullptr);
    fresh->dataVector()->insert(0, 2, 1.0);
    PdmSharedIndex replacement(fresh);

    group->beginUpdate();
    // Each swap must end the block on the index that leaves and open one on the index that comes.
    // An old vector left at depth 1 would hold its signals back for good.
    QCOMPARE(oldVector->updateDepth(), 1);
    QVERIFY(group->setIndex(replacement, group));
    QCOMPARE(oldVector->updateDepth(), 0);
    QCOMPARE(fresh->dataVector()->updateDepth(), 1);
    group->endUpdate();
    QCOMPARE(fresh->dataVector()->updateDepth(), 0);

    // A sequential index that leaves inside a block gets its flag back.
    PdmSharedIndex rows(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    qobject_cast<PdmSequentialIndex *>(rows.data())->setNumPoints(2);
    QVERIFY(group->setIndex(rows, group));
    group->beginUpdate();
    QVERIFY(qobject_cast<PdmSequentialIndex *>(rows.data())->isUpdateBlocked());
    // The first index returns into an open block, and its vector goes to depth 1 again.
    QVERIFY(group->setIndex(old, group));
    QVERIFY(!qobject_cast<PdmSequentialIndex *>(rows.data())->isUpdateBlocked());
    QCOMPARE(oldVector->updateDepth(), 1);
    group->endUpdate();
    QCOMPARE(oldVector->updateDepth(), 0);
}

void tst_PdmCurveGroup::groupDiesDuringBlock()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 2);
    // The curve and the index outlive the group through these two references, so their vectors can
    // be checked after it is gone.
    const PdmSharedCurve b = group->curve("b");
    const PdmSharedIndex index = group->index();
    PdmNumericVector *indexVector = qobject_cast<PdmNumericIndex *>(index.data())->dataVector();
    group->beginUpdate();
    group->beginUpdate();
    // The group goes away at depth 2 without an endUpdate(), so its destruction has to release the
    // vectors, or the survivors would stay silent.
    group.reset();
    QCOMPARE(tstVector(b)->updateDepth(), 0);
    QCOMPARE(indexVector->updateDepth(), 0);
}

void tst_PdmCurveGroup::rowReference()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 8);
    // Read beforehand, because the counter carries on from whatever used temporary ids earlier. It
    // counts down by one for each id taken.
    const quint32 expectedId = PdmTemporaryIdCounter();
    PdmSharedGroupIndexRef ref(new PdmGroupIndexRef(group, 5));
    QCOMPARE(ref->id(), PdmId(expectedId));
    QVERIFY(ref->id().isTemporary());
    QCOMPARE(PdmTemporaryIdCounter(), PdmId(expectedId - 1));
    // Creating a reference switches line tracking on. The rows are numbered 0 to 7, so row 5 gets
    // line id 5, and it is the line that the reference follows.
    QVERIFY(group->lineTracking());
    QCOMPARE(ref->group(), group);
    QCOMPARE(ref->row(), 5);
    QCOMPARE(ref->line(), 5);

    group->addRows(0, 2, 0.0, QString());
    QCOMPARE(ref->row(), 7);
    group->addRows(8, 3, 0.0, QString());
    QCOMPARE(ref->row(), 7);
    group->removeRows(1, 3);
    QCOMPARE(ref->row(), 4);
    // The row still holds its values.
    QCOMPARE(tstVector(group->curve("b"))->value(ref->row()), 105.0);

    // Inside a block the reference follows once, at the end.
    {
        PdmCurveGroupUpdateBlock block(group);
        group->addRows(0, 1, 0.0, QString());
        group->addRows(0, 1, 0.0, QString());
        // Still the row from before the block, although two rows have been put in front. Code that
        // reads a reference inside a block has to expect this.
        QCOMPARE(ref->row(), 4);
    }
    QCOMPARE(ref->row(), 6);
}

void tst_PdmCurveGroup::rowReferenceRemovedLine()
{
    PdmSharedCurveGroup group = makeGroup(TstSequential, 4);
    PdmGroupIndexRef ref(group, 2);
    group->removeRows(1, 2);
    QCOMPARE(ref.row(), -1);
    // There is a row 2 again, but its line id is new, so a lost reference does not attach itself
    // to another row.
    group->addRows(0, 3, 0.0, QString());
    QCOMPARE(ref.row(), -1);
    group->clearRows();
    QCOMPARE(ref.row(), -1);
}

void tst_PdmCurveGroup::rowReferenceLifetime()
{
    PdmSharedCurveGroup group = makeGroup(TstNumeric, 2);
    // Watches the group without keeping it alive.
    QWeakPointer<PdmCurveGroup> weak = group;
    {
        PdmSharedGroupIndexRef ref(new PdmGroupIndexRef(group, 1));
        group.reset();
        // The reference keeps its group alive.
        QVERIFY(weak.toStrongRef());
        QCOMPARE(ref->group()->lineIds(), QVector<int>({0, 1}));
        // Takes the group over before the reference goes out of scope and releases it.
        group = ref->group();
    }
    // Line tracking stays on when the last reference goes.
    QVERIFY(group->lineTracking());

    // A group without an index: nothing to follow, nothing breaks.
    PdmSharedCurveGroup bare(new PdmCurveGroup(QStringLiteral("bare")));
    // Tracking cannot be switched on here, so there is no line and the row stays the 0 it was
    // given.
    PdmGroupIndexRef ref(bare, 0);
    QCOMPARE(ref.line(), -1);
    QCOMPARE(ref.row(), 0);
}

void tst_PdmCurveGroup::registry()
{
    PdmSharedCurveGroup group = makeGroup(TstInterval, 2);
    const PdmId groupId = group->id();
    const PdmId indexId = group->index()->id();
    auto *interval = qobject_cast<PdmIntervalIndex *>(group->index().data());
    const PdmId topsId = interval->topsHandle().id();
    const PdmId curveId = group->curve("c")->id();
    const PdmId dimensionId =
        qobject_cast<PdmMultipleNumericCurve *>(group->curve("c").data())->dataHandle(1).id();
    // One id from each level: the group, its index, a carrier of the index, a curve, and a carrier
    // of one of the curve's dimensions.
    const QList<PdmId> ids({groupId, indexId, topsId, curveId, dimensionId});
    for (PdmId id : ids)
        QVERIFY(m_dm->isRegistered(id));

    // The group is still held here, so the ids vanish because they are unregistered and not
    // because the objects are deleted. That leaves something to bring back.
    QVERIFY(PdmCurveGroupRemoveFromRegistry(m_dm.get(), group));
    for (PdmId id : ids)
        QVERIFY2(!m_dm->isRegistered(id), qPrintable(id.toString()));

    PdmCurveGroupResurrectInRegistry(m_dm.get(), group, false);
    for (PdmId id : ids)
        QVERIFY2(m_dm->isRegistered(id), qPrintable(id.toString()));
    // The old id leads to this very object again, not to a copy.
    QCOMPARE(m_dm->typedObject<PdmCurveGroup>(groupId), group);
    QVERIFY(!PdmCurveGroupRemoveFromRegistry(nullptr, group));

    PdmRegisterCurveGroupMetaType();
    // Looking the type up by name only works once it has been registered, so the call above has to
    // come first.
    QVERIFY(QMetaType::fromName("PdmSharedCurveGroup").isValid());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the classes with Q_OBJECT are defined in this source file.
QTEST_GUILESS_MAIN(tst_PdmCurveGroup)

#include "tst_pdmCurveGroup.moc"
