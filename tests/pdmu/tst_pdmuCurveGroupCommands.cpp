/*
 * Checks that the commands which add rows to a curve group or take them out change the index and
 * the curves together, and that undo and redo bring both back. A typical test builds a small
 * group, takes a text snapshot, runs a command through the undo manager and compares later
 * snapshots with the first. A command acts either in its constructor or at the push, depending on
 * applyNow, so the state between building and pushing is checked as well. Macros put begin and end
 * commands around row steps, so that listeners hear of one update per build, undo or redo.
 */
#include "pdmuCurveDataCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuTestGroup.h"
#include "pdmuUndoManager.h"

#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QWidget>

#include <memory>

// QFETCH and addColumn carry the kind column in a QVariant, which needs the enum registered as a
// metatype.
Q_DECLARE_METATYPE(PdmuTstIndexKind)

class tst_PdmuCurveGroupCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void removeRows_data();
    void removeRows();
    void removeRowsOnPush();
    void removeRowsOutside_data();
    void removeRowsOutside();
    void removeRowsAfterTrackingOff();
    void addRows_data();
    void addRows();
    void rowsOnUnequalGroup_data();
    void rowsOnUnequalGroup();
    void tags();
    void macroReportsOncePerVector();
    void bracketsOnPush();

private:
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
};

void tst_PdmuCurveGroupCommands::init()
{
    m_dm.reset(new PdmDataManager());
    m_undo.reset(new PdmuUndoManager());
}

void tst_PdmuCurveGroupCommands::cleanup()
{
    // The undo stack goes before the data manager, since the commands on it were built on groups
    // of that manager.
    m_undo.reset();
    m_dm.reset();
}

void tst_PdmuCurveGroupCommands::removeRows_data()
{
    QTest::addColumn<PdmuTstIndexKind>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("numeric, NA and invalid rows") << PdmuTstNumeric << 1 << 2;
    QTest::newRow("numeric, first row") << PdmuTstNumeric << 0 << 1;
    QTest::newRow("numeric, all rows") << PdmuTstNumeric << 0 << 6;
    QTest::newRow("sequential, middle") << PdmuTstSequential << 1 << 3;
    QTest::newRow("sequential, last rows") << PdmuTstSequential << 4 << 2;
    // One row with two different flags, so a command that kept a single flag per row would fail on
    // undo.
    QTest::newRow("interval, top alone invalid") << PdmuTstInterval << 2 << 1;
    QTest::newRow("interval, both invalid") << PdmuTstInterval << 0 << 3;
}

// Removal with the default arguments has taken effect when the constructor returns, so the push,
// which runs redo once, must leave the group as it is. With first 1 and count 2 the six rows
// become four, and a second removal would leave two.
void tst_PdmuCurveGroupCommands::removeRows()
{
    QFETCH(PdmuTstIndexKind, kind);
    QFETCH(int, first);
    QFETCH(int, count);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), kind, 6);
    QVERIFY(group);
    const QStringList before = pdmuTstSnapshot(group);

    auto *cmd = new PdmuUpdCGRemRowsCommand(group, first, count);
    QCOMPARE(cmd->text(), QStringLiteral("- Remoção de linhas em grupo de curvas"));
    QCOMPARE(group->index()->numValues(), 6 - count);
    const QStringList removed = pdmuTstSnapshot(group);
    m_undo->pushCommand(cmd);
    QCOMPARE(pdmuTstSnapshot(group), removed);

    for (int pass = 0; pass < 2; ++pass) {
        m_undo->undoStack()->undo();
        QCOMPARE(pdmuTstSnapshot(group), before);
        // The counter has to stand above the restored line ids, or a row made later could get an
        // id that is already in use. Starting from -1 covers a group without ids.
        int largest = -1;
        for (int id : group->lineIds())
            largest = qMax(largest, id);
        QVERIFY(group->nextLineId() > largest);
        m_undo->undoStack()->redo();
        QCOMPARE(pdmuTstSnapshot(group), removed);
    }
}

void tst_PdmuCurveGroupCommands::removeRowsOnPush()
{
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 5);
    const QStringList before = pdmuTstSnapshot(group);
    auto *cmd = new PdmuUpdCGRemRowsCommand(group, 1, 2, nullptr, nullptr, false);
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->pushCommand(cmd);
    QCOMPARE(group->index()->numValues(), 3);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
}

void tst_PdmuCurveGroupCommands::removeRowsOutside_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("past the end") << 3 << 3;
    QTest::newRow("negative first") << -1 << 2;
    QTest::newRow("no rows") << 2 << 0;
}

void tst_PdmuCurveGroupCommands::removeRowsOutside()
{
    QFETCH(int, first);
    QFETCH(int, count);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 5);
    const QStringList before = pdmuTstSnapshot(group);
    // A range that does not fit is dropped whole rather than trimmed: first 3 with count 3 does
    // not take out rows 3 and 4 of the five. Undo must then put nothing back, and redo must again
    // do nothing.
    m_undo->pushCommand(new PdmuUpdCGRemRowsCommand(group, first, count));
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(group), before);
}

void tst_PdmuCurveGroupCommands::removeRowsAfterTrackingOff()
{
    // The old line ids cannot come back, but the rows and their values do (they would be
    // lost otherwise); tracking stays off. Redo removes them again.
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 5);
    // The snapshot is taken with tracking off, because that is the state the group will be in when
    // the undo is compared with it.
    group->setLineTracking(false);
    const QStringList before = pdmuTstSnapshot(group);
    // Tracking has to be on while the rows go, so that the command has line ids to keep; it is
    // switched off again before the undo.
    group->setLineTracking(true);
    m_undo->pushCommand(new PdmuUpdCGRemRowsCommand(group, 1, 2));
    group->setLineTracking(false);
    const QStringList removed = pdmuTstSnapshot(group);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
    QVERIFY(!group->lineTracking());
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(group), removed);
    QCOMPARE(group->index()->numValues(), 3);
}

void tst_PdmuCurveGroupCommands::addRows_data()
{
    QTest::addColumn<PdmuTstIndexKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("applyNow");
    QTest::newRow("numeric, middle, now") << PdmuTstNumeric << 2 << true;
    QTest::newRow("numeric, end, on push") << PdmuTstNumeric << 4 << false;
    QTest::newRow("sequential, start, now") << PdmuTstSequential << 0 << true;
    QTest::newRow("interval, middle, on push") << PdmuTstInterval << 3 << false;
}

void tst_PdmuCurveGroupCommands::addRows()
{
    QFETCH(PdmuTstIndexKind, kind);
    QFETCH(int, row);
    QFETCH(bool, applyNow);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), kind, 4);
    const QStringList before = pdmuTstSnapshot(group);
    QWidget viewer;
    const double empty = 1.7976931348623157e308;
    auto *cmd = new PdmuUpdCGAddRowsCommand(group, row, 2, empty, QStringLiteral("x"), nullptr,
                                            &viewer, applyNow);
    QCOMPARE(cmd->text(), QStringLiteral("- Adição de linhas em grupo de curvas"));
    QCOMPARE(cmd->widget(), &viewer);
    // Two rows on top of four give 6 at once, or 4 until the push; after the push it is 6 in both
    // cases, so nothing is added twice.
    QCOMPARE(group->index()->numValues(), applyNow ? 6 : 4);
    m_undo->pushCommand(cmd);
    QCOMPARE(group->index()->numValues(), 6);
    const QStringList added = pdmuTstSnapshot(group);
    // The curves' own NA values fill their new rows; the index and the curve without an NA
    // value take the given value.
    PdmNumericCurve *b = pdmuTstNumeric(group);
    QCOMPARE(b->value(row), PdmDefaultNaValue);
    QCOMPARE(pdmuTstText(group)->value(row + 1), QStringLiteral("n/a"));
    PdmMultipleNumericCurve *c = pdmuTstMultiple(group);
    // value() reads the current dimension. Dimension 1 has no NA value of its own and shows the
    // given one, while dimension 0 shows its own -1.0; the switch back also leaves the curve on
    // the dimension it started with.
    c->setCurrentDimension(1);
    QCOMPARE(c->value(row), empty);
    c->setCurrentDimension(0);
    QCOMPARE(c->value(row), -1.0);

    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->undoStack()->redo();
    // The new rows get fresh line ids on each redo: compare everything else.
    QCOMPARE(pdmuTstSnapshot(group).mid(0, added.size() - 1), added.mid(0, added.size() - 1));
}

void tst_PdmuCurveGroupCommands::tags()
{
    PdmSharedCurveGroup project = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 3);
    PdmSharedCurveGroup copy =
        pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 3, PdmId(PdmWorkingCopyId));
    QCOMPARE(copy->id().value(), PdmWorkingCopyId);
    // Built on the stack and not pushed: the tag can be read right after construction and follows
    // the group's id, 0 for the project group and 2 for the working copy.
    PdmuUpdCGRemRowsCommand projectRemoval(project, 0, 1);
    PdmuUpdCGRemRowsCommand copyRemoval(copy, 0, 1);
    QCOMPARE(projectRemoval.tag(), 0);
    QCOMPARE(copyRemoval.tag(), 2);
    PdmuUpdCGAddRowsCommand copyAddition(copy, 0, 1, 0.0, QString());
    QCOMPARE(copyAddition.tag(), 2);
    // The bracket commands take the tag of their macro.
    PdmuUndoCommand macro(QStringLiteral("m"), nullptr, nullptr, 2);
    // Both become children of the macro, which deletes them with itself, so the test frees
    // nothing.
    auto *begin = new PdmuBeginCGUpdateCommand(copy, &macro);
    auto *end = new PdmuEndCGUpdateCommand(copy, &macro);
    QCOMPARE(begin->tag(), 2);
    QCOMPARE(end->tag(), 2);
    QCOMPARE(begin->text(), QStringLiteral("- "));
}

void tst_PdmuCurveGroupCommands::macroReportsOncePerVector()
{
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 6);
    const QStringList before = pdmuTstSnapshot(group);
    PdmNumericCurve *b = pdmuTstNumeric(group);
    PdmTextCurve *a = pdmuTstText(group);
    PdmMultipleNumericCurve *c = pdmuTstMultiple(group);
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    const QList<PdmVectorBase *> vectors = {
        index->dataVector(), b->dataHandle().loadedObject()->vector(),
        a->dataHandle().loadedObject()->vector(), c->dataHandle(0).loadedObject()->vector(),
        c->dataHandle(1).loadedObject()->vector()};
    QList<QSignalSpy *> spies;
    for (PdmVectorBase *vector : vectors)
        spies << new QSignalSpy(vector, &PdmVectorBase::dataChanged);
    QSignalSpy opened(group.data(), &PdmCurveGroup::beforeUpdateBlock);
    QSignalSpy closed(group.data(), &PdmCurveGroup::afterUpdateBlock);
    // Checks one report per vector and one opened and closed block, then clears the counts so that
    // the next step starts from zero. The warning names the step and the vector, which the
    // comparison in the loop cannot do.
    auto expectOnce = [&](const char *step) {
        for (int i = 0; i < spies.size(); ++i) {
            if (spies.at(i)->count() != 1)
                qWarning("%s: vector %d reported %d times", step, i, int(spies.at(i)->count()));
            QCOMPARE(spies.at(i)->count(), 1);
            spies.at(i)->clear();
        }
        QCOMPARE(opened.count(), 1);
        QCOMPARE(closed.count(), 1);
        opened.clear();
        closed.clear();
    };

    auto *macro = new PdmuUndoCommand(QStringLiteral("Remoção de linhas em grupo de curvas"));
    // Children run in the order they are built, and in reverse on undo, so the begin command has
    // to come first and the end command last; on undo the end command opens the block and the
    // begin command closes it. The row count goes from 6 to 4, to 2 and then to 3. Rows 4 and 5
    // are taken out before rows 1 and 2, so the second range still means the original rows.
    new PdmuBeginCGUpdateCommand(group, macro);
    new PdmuUpdCGRemRowsCommand(group, 4, 2, macro);
    new PdmuUpdCGRemRowsCommand(group, 1, 2, macro);
    new PdmuUpdCGAddRowsCommand(group, 0, 1, 5.0, QStringLiteral("novo"), macro);
    new PdmuUpdNumCurveDataValueCommand(group->curve(QStringLiteral("b")).objectCast<PdmNumericCurve>(),
                                        7.5, 0, macro);
    new PdmuEndCGUpdateCommand(group, macro);
    QCOMPARE(macro->childCount(), 6);
    QCOMPARE(group->updateDepth(), 0);
    expectOnce("built");
    const QStringList after = pdmuTstSnapshot(group);
    QCOMPARE(group->index()->numValues(), 3);

    // The children have already acted, so the push must send no signal and open no block.
    m_undo->pushCommand(macro);
    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(pdmuTstSnapshot(group), after);

    m_undo->undoStack()->undo();
    expectOnce("undone");
    QCOMPARE(group->updateDepth(), 0);
    // Values, flags and the old line ids of the removed rows.
    QCOMPARE(pdmuTstSnapshot(group), before);

    m_undo->undoStack()->redo();
    expectOnce("redone");
    QCOMPARE(group->updateDepth(), 0);
    // The last snapshot entry, the line ids, is left out because the added row gets a fresh id on
    // redo.
    QCOMPARE(pdmuTstSnapshot(group).mid(0, after.size() - 1), after.mid(0, after.size() - 1));
    qDeleteAll(spies);
}

void tst_PdmuCurveGroupCommands::bracketsOnPush()
{
    // Built without applyNow the macro touches nothing until it is pushed.
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstSequential, 3);
    const QStringList before = pdmuTstSnapshot(group);
    QSignalSpy opened(group.data(), &PdmCurveGroup::beforeUpdateBlock);
    auto *macro = new PdmuUndoCommand(QStringLiteral("Inclusão de linhas em grupo de curvas"));
    new PdmuBeginCGUpdateCommand(group, macro, false);
    new PdmuUpdCGAddRowsCommand(group, 3, 2, 0.0, QString(), macro, nullptr, false);
    new PdmuEndCGUpdateCommand(group, macro, false);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(pdmuTstSnapshot(group), before);
    m_undo->pushCommand(macro);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(group->updateDepth(), 0);
    QCOMPARE(group->index()->numValues(), 5);
    m_undo->undoStack()->undo();
    QCOMPARE(opened.count(), 2);
    QCOMPARE(group->updateDepth(), 0);
    QCOMPARE(group->index()->numValues(), 3);
}

void tst_PdmuCurveGroupCommands::rowsOnUnequalGroup_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("applyNow");
    QTest::newRow("rows added") << true << false;
    QTest::newRow("rows added now") << true << true;
    QTest::newRow("rows removed") << false << false;
    QTest::newRow("rows removed now") << false << true;
}

// A group already of unequal lengths takes no row step: the stack refuses it, naming the
// vectors, rather than keeping an entry that changed nothing.
void tst_PdmuCurveGroupCommands::rowsOnUnequalGroup()
{
    QFETCH(bool, add);
    QFETCH(bool, applyNow);
    PdmSharedCurveGroup group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 5);
    // Appending straight to b's vector bypasses the group: b has 6 values while the index and the
    // other curves keep 5.
    pdmuTstNumeric(group)->dataHandle().data()->vector()->append(-999.25);
    const QStringList before = pdmuTstSnapshot(group);
    PdmuUndoCommand *cmd = add ? static_cast<PdmuUndoCommand *>(new PdmuUpdCGAddRowsCommand(
                                     group, 1, 2, 0.0, QString(), nullptr, nullptr, applyNow))
                               : new PdmuUpdCGRemRowsCommand(group, 1, 2, nullptr, nullptr, applyNow);
    QString refusal;
    QVERIFY(!m_undo->pushCommand(cmd, &refusal));
    QVERIFY2(refusal.contains(QStringLiteral("tamanhos diferentes")) && refusal.contains(QStringLiteral("a curva b")),
             qPrintable(refusal));
    QCOMPARE(m_undo->undoStack()->count(), 0);
    QCOMPARE(pdmuTstSnapshot(group), before);
}

// The macro creates a QApplication, which the QWidget in addRows needs. The moc file is included
// after it because the Q_OBJECT class lives in a .cpp.
QTEST_MAIN(tst_PdmuCurveGroupCommands)
#include "tst_pdmuCurveGroupCommands.moc"
