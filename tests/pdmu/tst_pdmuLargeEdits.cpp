/*
 * Runs very large edits through the undo stack and compares a snapshot of the whole group after
 * each push, undo and redo. One test removes 100000 of a million rows; the other gathers ten
 * thousand or more cell edits in one macro between a begin and an end command. There the signal
 * counts matter as much as the data: a whole step may open one update block and announce the
 * curve's data at most once. Every data row gets a new data manager and undo manager from init.
 */
#include "zornaTestUnits.h"
#include "pdmuBigGroup.h"
#include "pdmuSnapshot.h"

#include "pdmuCurveDataCommands.h"
#include "pdmuCurveDataValidCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuUndoManager.h"

#include "pdmDataManager.h"
#include "unitManager.h"

#include <QSignalSpy>
#include <QTest>


#include <memory>


// Row and value edits of a million-row group of 20 curves, checked with the model snapshot.
class tst_PdmuLargeEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void removeTenthOfMillionRows_data();
    void removeTenthOfMillionRows();
    void bracketOfTenThousandEdits_data();
    void bracketOfTenThousandEdits();

private:
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
};

void tst_PdmuLargeEdits::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuLargeEdits::init()
{
    m_dm.reset(new PdmDataManager());
    m_undo.reset(new PdmuUndoManager());
}

void tst_PdmuLargeEdits::cleanup()
{
    // The undo manager goes first: its commands were given handles to groups and curves, which
    // should be let go while the data manager still exists.
    m_undo.reset();
    m_dm.reset();
}

void tst_PdmuLargeEdits::removeTenthOfMillionRows_data()
{
    // With 100000 rows removed, the runs cover rows 450000 to 549999, 0 to 99999, and 900000 to
    // 999999, the last row of the group.
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("applyNow");
    QTest::newRow("middle run, applied when built") << 450000 << true;
    QTest::newRow("leading run, applied at the push") << 0 << false;
    QTest::newRow("trailing run") << 900000 << true;
}

void tst_PdmuLargeEdits::removeTenthOfMillionRows()
{
    QFETCH(int, first);
    QFETCH(bool, applyNow);
    const int rows = 1000000;
    const int count = 100000;
    PdmSharedCurveGroup group = pdmuBigGroup(m_dm.get(), QStringLiteral("big"), rows);
    QCOMPARE(group->curveCount(), 20);
    const QStringList before = pdmuBigGroupSnapshot(m_dm.get(), group);
    // Kept to show that undo brings the rows back under their old ids instead of numbering them
    // anew.
    const int lineBefore = group->lineId(first);

    m_undo->pushCommand(new PdmuUpdCGRemRowsCommand(group, first, count, nullptr, nullptr,
                                                    applyNow));
    // When the removal has been applied at construction, the push must not repeat it: 900000 rows
    // have to remain, not 800000.
    QCOMPARE(group->index()->numValues(), rows - count);
    const QStringList removed = pdmuBigGroupSnapshot(m_dm.get(), group);
    QVERIFY(removed != before);

    m_undo->undoStack()->undo();
    QCOMPARE(group->index()->numValues(), rows);
    QCOMPARE(group->lineId(first), lineBefore);
    // Every id below the counter: new rows never take an old row's id.
    for (int id : group->lineIds())
        QVERIFY(id < group->nextLineId());
    QCOMPARE(pdmuBigGroupSnapshot(m_dm.get(), group), before);

    m_undo->undoStack()->redo();
    QCOMPARE(pdmuBigGroupSnapshot(m_dm.get(), group), removed);
    // A second undo, because the redo has to save the removed rows again or still hold them.
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuBigGroupSnapshot(m_dm.get(), group), before);
}

enum TstLargeEditKind { TstLargeNumericValue, TstLargeTextValue, TstLargeValidity,
                        TstLargeIndexValue, TstLargeMixed };
Q_DECLARE_METATYPE(TstLargeEditKind)

void tst_PdmuLargeEdits::bracketOfTenThousandEdits_data()
{
    QTest::addColumn<TstLargeEditKind>("kind");
    QTest::newRow("numeric values") << TstLargeNumericValue;
    QTest::newRow("text values") << TstLargeTextValue;
    QTest::newRow("validity flags") << TstLargeValidity;
    QTest::newRow("index values") << TstLargeIndexValue;
    QTest::newRow("values, flags and a row insertion") << TstLargeMixed;
}

void tst_PdmuLargeEdits::bracketOfTenThousandEdits()
{
    QFETCH(TstLargeEditKind, kind);
    // The edits reach row 39996, and the flags of the mixed case row 39997, so 50000 rows leave
    // room for all of them.
    PdmSharedCurveGroup group = pdmuBigGroup(m_dm.get(), QStringLiteral("big"), 50000);
    const QStringList before = pdmuBigGroupSnapshot(m_dm.get(), group);
    auto numeric = group->curve(QStringLiteral("N3")).objectCast<PdmNumericCurve>();
    auto text = group->curve(QStringLiteral("T1")).objectCast<PdmTextCurve>();
    auto index = group->index().objectCast<PdmNumericIndex>();
    QVERIFY(numeric && text && index);

    QSignalSpy beforeBlock(group.data(), &PdmCurveGroup::beforeUpdateBlock);
    QSignalSpy afterBlock(group.data(), &PdmCurveGroup::afterUpdateBlock);
    // Watches the vector behind N3 only. The text and index cases don't edit that curve, which is
    // why the checks below set an upper limit and not an exact count.
    QSignalSpy curveData(numeric->dataHandle().data()->vector(), &PdmVectorBase::dataChanged);

    // The table viewers' recipe: nothing changes before the push.
    auto *macro = new PdmuUndoCommand(QStringLiteral("Edição de tabela"), nullptr, nullptr, 2);
    // Has to be the first child, with the end command as the last. Undo runs the children in
    // reverse, so it meets the end command first; the block must still open and close once in that
    // direction.
    new PdmuBeginCGUpdateCommand(group, macro, false);
    for (int i = 0; i < 10000; ++i) {
        // Every fourth row: i = 5000 edits row 20000. The commands need no variable, since the
        // macro passed as parent owns them.
        const int row = i * 4;
        switch (kind) {
        case TstLargeNumericValue:
            new PdmuUpdNumCurveDataValueCommand(numeric, -1.0 - i, row, macro, nullptr, false);
            break;
        case TstLargeTextValue:
            new PdmuUpdTextCurveDataValueCommand(text, QStringLiteral("x%1").arg(i), row, macro,
                                                 nullptr, false);
            break;
        case TstLargeValidity:
            // Alternates along the edited rows: rows 0 and 8 are set valid, rows 4 and 12 invalid.
            new PdmuUpdNumCurveDataValidCommand(numeric, i % 2 == 0, row, macro);
            break;
        case TstLargeIndexValue:
            // Rises with the row: row 4 gets 1000.41 and row 8 gets 1000.81.
            new PdmuUpdNumIndexDataValueCommand(index, 1000.0 + row * 0.1 + 0.01, row, macro,
                                                nullptr, false);
            break;
        case TstLargeMixed:
            // Inserts three rows halfway, at row 20000. Nothing is applied before the push and the
            // children run in order, so the row numbers of all later edits count in the longer
            // group. Undo must take those edits back before it removes the rows.
            if (i == 5000)
                new PdmuUpdCGAddRowsCommand(group, row, 3, 0x1.fffffffffffffp+1023, QString(),
                                            macro, nullptr, false);
            new PdmuUpdNumCurveDataValueCommand(numeric, double(i), row, macro, nullptr, false);
            new PdmuUpdNumCurveDataValidCommand(numeric, false, row + 1, macro);
            break;
        }
    }
    new PdmuEndCGUpdateCommand(group, macro, false);
    QCOMPARE(pdmuBigGroupSnapshot(m_dm.get(), group), before);
    // Not even the update block may be opened while the macro is being built.
    QCOMPARE(beforeBlock.count(), 0);

    m_undo->pushCommand(macro);
    QCOMPARE(beforeBlock.count(), 1);
    QCOMPARE(afterBlock.count(), 1);
    // Back at 0, so the begin and end commands balance; a depth left above 0 would keep the group
    // inside an update block.
    QCOMPARE(group->updateDepth(), 0);
    const QStringList after = pdmuBigGroupSnapshot(m_dm.get(), group);
    QVERIFY(after != before);
    const int dataSignalsOnPush = curveData.count();
    // One signal at most for ten thousand edits; without the block each edit could send its own.
    QVERIFY(dataSignalsOnPush <= 1);

    m_undo->undoStack()->undo();
    QCOMPARE(beforeBlock.count(), 2);
    QCOMPARE(afterBlock.count(), 2);
    QCOMPARE(group->updateDepth(), 0);
    QCOMPARE(pdmuBigGroupSnapshot(m_dm.get(), group), before);

    m_undo->undoStack()->redo();
    QCOMPARE(beforeBlock.count(), 3);
    QCOMPARE(afterBlock.count(), 3);
    QCOMPARE(pdmuBigGroupSnapshot(m_dm.get(), group), after);
    // Push, undo and redo are three steps, and none may send more than the push did on average. If
    // the push sent no signal, undo and redo must be silent too.
    QVERIFY(curveData.count() <= 3 * dataSignalsOnPush);
}

QTEST_MAIN(tst_PdmuLargeEdits)
#include "tst_pdmuLargeEdits.moc"
