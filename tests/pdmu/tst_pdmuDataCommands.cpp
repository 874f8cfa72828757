/*
 * Runs the commands that set validity flags, replace whole value vectors and edit index data, and
 * checks the group after the push, after undo and after redo. Cases that aim at a row, vector or
 * dimension out of range must leave the group as it was and still undo quietly. Later tests put
 * several commands under one parent and check that pushCommand refuses a step that would leave the
 * index and the curves with different row counts, taking back whatever the constructors had
 * already applied. The units are set up once, while the data and undo managers are made anew for
 * each test.
 */
#include "zornaTestUnits.h"
#include "pdmuTestGroup.h"

#include "pdmuCurveDataValidCommands.h"
#include "pdmuDataCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuUndoManager.h"

#include "pdmData.h"
#include "pdmDataManager.h"
#include "unit.h"
#include "unitManager.h"

#include <QTest>

#include <memory>

namespace {

// A database that has lost the rows of a curve's values.
class TstDataFailingBridge : public PdmDataManagerDaoBridge<PdmNumericData>
{
public:
    explicit TstDataFailingBridge(PdmDataManager *dm) : m_dm(dm) {}
    // A null pointer is how a failed load is reported here, whatever handle is asked for; a curve
    // whose handle goes through this bridge stays without data.
    QSharedPointer<PdmNumericData> load(const PdmHandle<PdmNumericData> &) override
    {
        return QSharedPointer<PdmNumericData>();
    }
    QString lastError() const override { return QStringLiteral("linha ausente"); }
    PdmDataManager *dataManager() const override { return m_dm; }

private:
    PdmDataManager *m_dm;
};

} // namespace

// Validity, whole-vector and index data commands on the small test group (pdmuTestGroup.h):
// rows 0.., row 1 invalid everywhere, row 2 with an invalid top and dimension-1 sample.
class tst_PdmuDataCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void curveValidity_data();
    void curveValidity();
    void wholeVector_data();
    void wholeVector();
    void indexValue_data();
    void indexValue();
    void indexValueOldValueAtPush();
    void indexValidity_data();
    void indexValidity();
    void indexWholeVector_data();
    void indexWholeVector();
    void removalRefusedWhenValuesCannotBeRead();
    void rowCommandThenStaleReplacement_data();
    void rowCommandThenStaleReplacement();

private:
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
};

void tst_PdmuDataCommands::initTestCase()
{
    QString error;
    // Has to succeed before the tests run, since wholeVector builds a Unit from a symbol; a
    // failure in initTestCase makes Qt Test skip the test functions.
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuDataCommands::init()
{
    m_dm.reset(new PdmDataManager());
    m_undo.reset(new PdmuUndoManager());
}

void tst_PdmuDataCommands::cleanup()
{
    // Commands on the stack refer to data of the manager's groups, so they are destroyed first.
    m_undo.reset();
    m_dm.reset();
}

// Tells curveValidity which of the three curve types, and so which command class, a data row is
// about.
enum TstValidCurve { TstValidNumeric, TstValidText, TstValidMultiple };
Q_DECLARE_METATYPE(TstValidCurve)

void tst_PdmuDataCommands::curveValidity_data()
{
    QTest::addColumn<TstValidCurve>("curve");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("changes");
    QTest::newRow("numeric, invalidate") << TstValidNumeric << 3 << 0 << false << true;
    // Row 1 starts out invalid, so the push changes nothing; undo must then leave it invalid
    // instead of flipping it to valid.
    QTest::newRow("numeric, already invalid stays so") << TstValidNumeric << 1 << 0 << false << false;
    QTest::newRow("numeric, validate") << TstValidNumeric << 1 << 0 << true << true;
    QTest::newRow("numeric, beyond the end") << TstValidNumeric << 6 << 0 << false << false;
    QTest::newRow("numeric, negative row") << TstValidNumeric << -1 << 0 << false << false;
    QTest::newRow("text, invalidate") << TstValidText << 0 << 0 << false << true;
    QTest::newRow("multiple, second dimension") << TstValidMultiple << 4 << 1 << false << true;
    // In curve c, row 2 starts out invalid in dimension 1, so the flag changes only if the command
    // works on the dimension it was given.
    QTest::newRow("multiple, validate second dimension") << TstValidMultiple << 2 << 1 << true << true;
    QTest::newRow("multiple, dimension -1") << TstValidMultiple << 4 << -1 << false << false;
    QTest::newRow("multiple, dimension count") << TstValidMultiple << 4 << 2 << false << false;
}

// Builds one command per case and follows it through push, undo and redo. The undo and redo checks
// run for the no-change cases too, where an undo that wrote a flag to the wrong place would show.
void tst_PdmuDataCommands::curveValidity()
{
    QFETCH(TstValidCurve, curve);
    QFETCH(int, row);
    QFETCH(int, dimension);
    QFETCH(bool, valid);
    QFETCH(bool, changes);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 6);
    const QStringList before = pdmuTstSnapshot(group);
    PdmuUndoCommand *cmd = nullptr;
    switch (curve) {
    case TstValidNumeric:
        cmd = new PdmuUpdNumCurveDataValidCommand(
            group->curve(QStringLiteral("b")).objectCast<PdmNumericCurve>(), valid, row);
        break;
    case TstValidText:
        cmd = new PdmuUpdTextCurveDataValidCommand(
            group->curve(QStringLiteral("a")).objectCast<PdmTextCurve>(), valid, row);
        break;
    case TstValidMultiple:
        // The dimension is passed to the command, so the curve's current dimension does not have
        // to be moved; the two checks on currentDimension below hold it to that.
        cmd = new PdmuUpdMultCurveDataValidCommand(
            group->curve(QStringLiteral("c")).objectCast<PdmMultipleNumericCurve>(), valid, row,
            dimension);
        break;
    }
    // Nothing changes before the push, and a multiple curve keeps its current dimension.
    QCOMPARE(pdmuTstSnapshot(group), before);
    QCOMPARE(pdmuTstMultiple(group)->currentDimension(), 0);
    m_undo->pushCommand(cmd);
    const QStringList after = pdmuTstSnapshot(group);
    QCOMPARE(after != before, changes);
    QCOMPARE(pdmuTstMultiple(group)->currentDimension(), 0);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(group), after);
}

void tst_PdmuDataCommands::wholeVector_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("nullCarrier");
    QTest::newRow("numeric carrier") << false << false;
    QTest::newRow("text carrier") << true << false;
    QTest::newRow("null numeric carrier") << false << true;
    QTest::newRow("null text carrier") << true << true;
}

// Replaces the content of a curve's data carrier by a copy of another vector: values, flags, and
// for numbers also unit and NA value. A command built on a null carrier can still be pushed,
// undone and redone, and touches nothing.
void tst_PdmuDataCommands::wholeVector()
{
    QFETCH(bool, text);
    QFETCH(bool, nullCarrier);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 4);
    const QStringList before = pdmuTstSnapshot(group);
    PdmuUndoCommand *cmd = nullptr;
    PdmNumericVector *numericVector = nullptr;
    if (text) {
        PdmSharedTextData data = nullCarrier ? PdmSharedTextData()
                                             : pdmuTstText(group)->dataHandle().data();
        // Four values for the four rows, as a vector of another length would leave the group
        // unequal. One text is null and row 2 is flagged invalid, so the replacement differs in
        // its flags as well as in its values.
        auto *values = new PdmVector<QString>(QVector<QString>{QStringLiteral("x"), QString(),
                                                               QStringLiteral("z"),
                                                               QStringLiteral("w")},
                                              true, QStringLiteral("-"));
        values->setValid(2, false);
        cmd = new PdmuUpdTextDataCommand(data, *values);
        delete values;
    } else {
        PdmSharedNumericData data = nullCarrier ? PdmSharedNumericData()
                                                : pdmuTstNumeric(group)->dataHandle().data();
        numericVector = data ? data->vector() : nullptr;
        auto *values = new PdmNumericVector(QVector<double>{1.5, 2.5, 3.5, 4.5}, true, -1.0);
        values->setUnit(Unit(QStringLiteral("ft")));
        values->setValid(0, false);
        cmd = new PdmuUpdNumDataCommand(data, *values);
        // The command holds its own copy: the caller's vector may go.
        delete values;
    }
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->pushCommand(cmd);
    const QStringList after = pdmuTstSnapshot(group);
    QCOMPARE(after != before, !nullCarrier);
    // The pointer was taken before the push and is read after it: the command changes the content
    // of the vector object and does not put another object in its place.
    if (numericVector) {
        QCOMPARE(numericVector->unit().symbol(), QStringLiteral("ft"));
        QCOMPARE(numericVector->naValue(), -1.0);
    }
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
    if (numericVector)
        QCOMPARE(numericVector->naValue(), PdmDefaultNaValue);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(group), after);
}

void tst_PdmuDataCommands::indexValue_data()
{
    QTest::addColumn<PdmuTstIndexKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("vectorNo");
    QTest::addColumn<bool>("applyNow");
    QTest::addColumn<bool>("changes");
    // vectorNo has no part in the numeric cases; for an interval index 0 means the tops and 1 the
    // bases.
    QTest::newRow("numeric, applied when built") << PdmuTstNumeric << 3 << 0 << true << true;
    QTest::newRow("numeric, at the push") << PdmuTstNumeric << 0 << 0 << false << true;
    QTest::newRow("numeric, beyond the end") << PdmuTstNumeric << 5 << 0 << true << false;
    QTest::newRow("interval tops") << PdmuTstInterval << 3 << 0 << true << true;
    QTest::newRow("interval bases, at the push") << PdmuTstInterval << 4 << 1 << false << true;
    QTest::newRow("interval, vector 2") << PdmuTstInterval << 3 << 2 << true << false;
    QTest::newRow("interval, vector -1") << PdmuTstInterval << 3 << -1 << true << false;
}

// Writes -7.25 into one index row, either in the constructor or at the push. The first comparison
// expects a change before the push only where applyNow is set and the target exists; the second
// expects it after the push whenever the target exists.
void tst_PdmuDataCommands::indexValue()
{
    QFETCH(PdmuTstIndexKind, kind);
    QFETCH(int, row);
    QFETCH(int, vectorNo);
    QFETCH(bool, applyNow);
    QFETCH(bool, changes);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), kind, 5);
    const QStringList before = pdmuTstSnapshot(group);
    PdmuUndoCommand *cmd = nullptr;
    if (kind == PdmuTstNumeric)
        cmd = new PdmuUpdNumIndexDataValueCommand(group->index().objectCast<PdmNumericIndex>(),
                                                  -7.25, row, nullptr, nullptr, applyNow);
    else
        cmd = new PdmuUpdIntIndexDataValueCommand(group->index().objectCast<PdmIntervalIndex>(),
                                                  -7.25, row, vectorNo, nullptr, nullptr,
                                                  applyNow);
    QCOMPARE(pdmuTstSnapshot(group) != before, applyNow && changes);
    QCOMPARE(cmd->text(), QStringLiteral("- Atualização no vetor de dados do índice"));
    m_undo->pushCommand(cmd);
    const QStringList after = pdmuTstSnapshot(group);
    QCOMPARE(after != before, changes);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(group), after);
}

void tst_PdmuDataCommands::indexValueOldValueAtPush()
{
    // Built without applyNow, the old value is the one the row holds at the push.
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 5);
    auto index = group->index().objectCast<PdmNumericIndex>();
    auto *cmd = new PdmuUpdNumIndexDataValueCommand(index, 5.0, 3, nullptr, nullptr, false);
    // The row is changed after the command was built but before it is pushed. Undo must then give
    // 4.0 back, not the value the row held at construction.
    index->dataVector()->replace(3, 4.0);
    m_undo->pushCommand(cmd);
    QCOMPARE(index->dataVector()->value(3), 5.0);
    m_undo->undoStack()->undo();
    QCOMPARE(index->dataVector()->value(3), 4.0);
}

void tst_PdmuDataCommands::indexValidity_data()
{
    QTest::addColumn<PdmuTstIndexKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("changes");
    QTest::newRow("numeric, invalidate") << PdmuTstNumeric << 3 << false << true;
    QTest::newRow("numeric, validate") << PdmuTstNumeric << 1 << true << true;
    QTest::newRow("numeric, beyond the end") << PdmuTstNumeric << 9 << false << false;
    // Row 2 has an invalid top and a valid base: one flag changes and the other does not, yet undo
    // must restore the pair as it was.
    QTest::newRow("interval, top alone invalid: validate both") << PdmuTstInterval << 2 << true << true;
    QTest::newRow("interval, top alone invalid: invalidate both") << PdmuTstInterval << 2 << false << true;
    QTest::newRow("interval, both valid") << PdmuTstInterval << 4 << false << true;
}

void tst_PdmuDataCommands::indexValidity()
{
    QFETCH(PdmuTstIndexKind, kind);
    QFETCH(int, row);
    QFETCH(bool, valid);
    QFETCH(bool, changes);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), kind, 5);
    const QStringList before = pdmuTstSnapshot(group);
    PdmuUndoCommand *cmd = nullptr;
    if (kind == PdmuTstNumeric)
        cmd = new PdmuUpdNumIndexDataValidCommand(group->index().objectCast<PdmNumericIndex>(),
                                                  valid, row);
    else
        cmd = new PdmuUpdIntIndexDataValidCommand(group->index().objectCast<PdmIntervalIndex>(),
                                                  valid, row);
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->pushCommand(cmd);
    const QStringList after = pdmuTstSnapshot(group);
    QCOMPARE(after != before, changes);
    // The cast gives null for a numeric index, so this runs for intervals only. One command sets
    // the flag of top and base alike.
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(group->index().data())) {
        QCOMPARE(interval->topVector()->isValid(row), valid);
        QCOMPARE(interval->baseVector()->isValid(row), valid);
    }
    // Top and base each get their own old flag back.
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(group), after);
}

void tst_PdmuDataCommands::indexWholeVector_data()
{
    QTest::addColumn<PdmuTstIndexKind>("kind");
    QTest::addColumn<bool>("applyNow");
    QTest::addColumn<bool>("trackingOffBeforeUndo");
    // Matters only to the sequential cases: the numeric and interval commands keep the five rows,
    // so nothing else has to change with them.
    QTest::addColumn<bool>("alone");
    // The group's curves keep 5 rows unless the same step gives them 7 too.
    QTest::newRow("sequential, 5 to 7 rows with the curves") << PdmuTstSequential << true << false << false;
    QTest::newRow("sequential, 5 to 7 rows alone: refused") << PdmuTstSequential << true << false << true;
    QTest::newRow("numeric, at the push") << PdmuTstNumeric << false << false << true;
    QTest::newRow("interval") << PdmuTstInterval << true << false << true;
    QTest::newRow("numeric, tracking off before undo") << PdmuTstNumeric << true << true << true;
}

// Replaces the whole index along with its line ids and checks that undo brings back values, ids
// and the id counter. The sequential case changes the row count, so it needs the curves in the
// same step; the other kinds swap five rows for five.
void tst_PdmuDataCommands::indexWholeVector()
{
    QFETCH(PdmuTstIndexKind, kind);
    QFETCH(bool, applyNow);
    QFETCH(bool, trackingOffBeforeUndo);
    QFETCH(bool, alone);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), kind, 5);
    const QStringList before = pdmuTstSnapshot(group);
    const QVector<int> oldIds = group->lineIds();
    const int oldNext = group->nextLineId();
    const QVector<int> newIds{40, 41, 42, 43, 44};
    PdmNumericVector values(QVector<double>{5.0, 6.0, 7.0, 8.0, 9.0}, false, PdmDefaultNaValue);
    values.setValid(2, false);
    PdmNumericVector bases(QVector<double>{5.5, 6.5, 7.5, 8.5, 9.5}, false, PdmDefaultNaValue);
    PdmuUndoCommand *cmd = nullptr;
    switch (kind) {
    case PdmuTstSequential:
        // A parent is made only when the curves go along; alone, cmd stays null here and becomes
        // the index command itself.
        cmd = alone ? nullptr : new PdmuUndoCommand(QStringLiteral("Edição de grupo de curvas"));
        if (!cmd) {
            cmd = new PdmuUpdSeqIndexSizeCommand(group->index().objectCast<PdmSequentialIndex>(), 7,
                                                 {40, 41, 42, 43, 44, 45, 46}, nullptr, applyNow);
        } else {
            // Acts in its constructor because applyNow is true in the sequential cases, which
            // takes the index to 7 rows while the curves still have 5. The data commands that
            // follow wait for the push, so the row counts agree only once the whole step has run.
            new PdmuUpdSeqIndexSizeCommand(group->index().objectCast<PdmSequentialIndex>(), 7,
                                           {40, 41, 42, 43, 44, 45, 46}, cmd, applyNow);
            // Works on a copy: five values plus two make the 7 the index has, and the curve keeps
            // its own values until the push.
            PdmNumericVector numbers(*pdmuTstNumeric(group)->dataHandle().data()->vector());
            numbers.append(7.0);
            numbers.append(8.0);
            new PdmuUpdNumDataCommand(pdmuTstNumeric(group)->dataHandle().data(), numbers, cmd);
            PdmVector<QString> texts(*pdmuTstText(group)->dataHandle().data()->vector());
            texts.append(QStringLiteral("t5"));
            texts.append(QStringLiteral("t6"));
            new PdmuUpdTextDataCommand(pdmuTstText(group)->dataHandle().data(), texts, cmd);
            // Both dimensions have a vector of their own, and leaving one at 5 would make the
            // group unequal.
            for (int d = 0; d < 2; ++d) {
                PdmNumericVector dimension(*pdmuTstMultiple(group)->dataHandle(d).data()->vector());
                dimension.append(9.0);
                dimension.append(10.0);
                new PdmuUpdNumDataCommand(pdmuTstMultiple(group)->dataHandle(d).data(), dimension, cmd);
            }
        }
        break;
    case PdmuTstNumeric:
        cmd = new PdmuUpdNumIndexDataCommand(group->index().objectCast<PdmNumericIndex>(), values,
                                             newIds, nullptr, applyNow);
        break;
    case PdmuTstInterval:
        cmd = new PdmuUpdIntIndexDataCommand(group->index().objectCast<PdmIntervalIndex>(),
                                             values, bases, newIds, nullptr, applyNow);
        break;
    }
    QCOMPARE(pdmuTstSnapshot(group) != before, applyNow);
    QString refusal;
    const bool pushed = m_undo->pushCommand(cmd, &refusal);
    if (kind == PdmuTstSequential && alone) {
        // The index alone would leave the curves with 5 rows: the step is undone whole.
        QVERIFY(!pushed);
        QVERIFY2(refusal.contains(QStringLiteral("run1")), qPrintable(refusal));
        QCOMPARE(pdmuTstSnapshot(group), before);
        QCOMPARE(group->lineIds(), oldIds);
        QCOMPARE(m_undo->undoStack()->count(), 0);
        return;
    }
    QVERIFY2(pushed, qPrintable(refusal));
    QCOMPARE(group->lineIds().value(0), 40);
    const QStringList after = pdmuTstSnapshot(group);
    // With tracking switched off after the push the old ids are not restored, so only the values
    // are checked and the redo part is skipped.
    if (trackingOffBeforeUndo) {
        group->setLineTracking(false);
        m_undo->undoStack()->undo();
        // The values come back; the ids stay off.
        QCOMPARE(qobject_cast<PdmNumericIndex *>(group->index().data())->dataVector()->value(0),
                 1000.0);
        QVERIFY(!group->lineTracking());
        return;
    }
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
    QCOMPARE(group->lineIds(), oldIds);
    // The counter comes back too: the next row made gets the id it would have got.
    QCOMPARE(group->nextLineId(), oldNext);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(group), after);
}

void tst_PdmuDataCommands::removalRefusedWhenValuesCannotBeRead()
{
    // Rows whose stored values could not be read would be lost for good: nothing is removed.
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 5);
    TstDataFailingBridge bridge(m_dm.get());
    auto *broken = new PdmNumericCurve(QStringLiteral("perdida"), PdmId());
    // The handle has an id but no data, so reading the values goes through the bridge and fails.
    broken->setData(PdmNumericDataHandle(PdmId(999), &bridge));
    PdmSharedCurve curve = m_dm->createShared<PdmCurve>(broken);
    QVERIFY(group->addCurve(curve, group));
    QVERIFY(!curve->isDataLoaded());
    const QStringList before = pdmuTstSnapshot(group);
    // The command acts in its constructor by default, so it has to find out that values cannot be
    // read before it takes out the first row; noticing it halfway would leave the index and the
    // curves with different row counts. The undo must not insert rows that were not removed.
    m_undo->pushCommand(new PdmuUpdCGRemRowsCommand(group, 1, 2));
    QCOMPARE(group->index()->numValues(), 5);
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
}

void tst_PdmuDataCommands::rowCommandThenStaleReplacement_data()
{
    QTest::addColumn<bool>("addRows");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("applyNow");
    // False where the replacement still has the old row count of 5, true where it was adapted to
    // the row command.
    QTest::addColumn<bool>("valid");
    // The replacement is built from the vector as it was before the row command ran.
    QTest::newRow("rows added, numbers from before: refused") << true << false << false << false;
    QTest::newRow("rows added, texts from before: refused") << true << true << false << false;
    QTest::newRow("rows removed, numbers from before: refused") << false << false << false << false;
    QTest::newRow("rows removed, texts from before: refused") << false << true << false << false;
    // With applyNow the row is already in when the push refuses the step, so it has to be taken
    // out again.
    QTest::newRow("rows added now, numbers from before: refused") << true << false << true << false;
    QTest::newRow("rows added, numbers with the new row") << true << false << false << true;
    QTest::newRow("rows removed now, texts without the row") << false << true << true << true;
}

// Puts a row command and a whole-vector replacement into one step. The replacement overwrites what
// the row command did to that vector, so its length decides: after adding a row the group has 6
// rows, and a replacement of 5 values leaves one curve short.
void tst_PdmuDataCommands::rowCommandThenStaleReplacement()
{
    QFETCH(bool, addRows);
    QFETCH(bool, text);
    QFETCH(bool, applyNow);
    QFETCH(bool, valid);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 5);
    const QStringList before = pdmuTstSnapshot(group);
    const PdmSharedNumericData numbers = pdmuTstNumeric(group)->dataHandle().data();
    const PdmSharedTextData texts = pdmuTstText(group)->dataHandle().data();
    // Copies taken before the row command exists; it changes the carriers' vectors, not these.
    PdmNumericVector newNumbers(*numbers->vector());
    PdmVector<QString> newTexts(*texts->vector());
    newNumbers.replace(0, -999.25);
    newTexts.replace(0, QStringLiteral("ção"));
    // Row 1 is inserted or removed to match the row command, so 5 values become 6 or 4.
    if (valid && addRows) {
        newNumbers.insert(1, 1.5);
        newTexts.insert(1, QString());
    } else if (valid) {
        newNumbers.remove(1, 1);
        newTexts.remove(1, 1);
    }
    auto *step = new PdmuUndoCommand(QStringLiteral("Edição do grupo de curvas"));
    if (addRows)
        new PdmuUpdCGAddRowsCommand(group, 1, 1, 2.5, QStringLiteral("novo"), step, nullptr, applyNow);
    else
        new PdmuUpdCGRemRowsCommand(group, 1, 1, step, nullptr, applyNow);
    // Built after the row command, so it runs after it on push and before it on undo. The order
    // matters: a deferred row command running second would lengthen or shorten the stale vector,
    // and the row counts would agree. On undo the replacement is taken back first, so the row
    // command finds the vector as it left it.
    if (text)
        new PdmuUpdTextDataCommand(texts, newTexts, step);
    else
        new PdmuUpdNumDataCommand(numbers, newNumbers, step);
    QString refusal;
    const bool pushed = m_undo->pushCommand(step, &refusal);
    QCOMPARE(pushed, valid);
    if (!valid) {
        // Refused naming the group and the vectors; nothing of it stays.
        QVERIFY2(refusal.contains(group->name()) && refusal.contains(QStringLiteral("a curva")), qPrintable(refusal));
        QVERIFY2(group->rowRefusal().isEmpty(), qPrintable(group->rowRefusal()));
        QCOMPARE(pdmuTstSnapshot(group), before);
        QCOMPARE(m_undo->undoStack()->count(), 0);
        return;
    }
    const QStringList after = pdmuTstSnapshot(group);
    QVERIFY(group->rowRefusal().isEmpty());
    m_undo->undoStack()->undo();
    QVERIFY(group->rowRefusal().isEmpty());
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(group), after);
}

QTEST_MAIN(tst_PdmuDataCommands)
#include "tst_pdmuDataCommands.moc"
