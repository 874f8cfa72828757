/*
 * Checks that a rename command changes the name when it is pushed and not while it is built, and
 * that undo and redo then switch between the old and the new name. A template plays the scenario
 * on an undo stack of its own and returns what it saw as plain values; the data-driven test picks
 * the object for each data row and does the comparing. Each row has its own data manager, so
 * nothing carries over between kinds.
 */
#include "pdmuUndoManager.h"
#include "pdmuUpdGeneralPropertiesCommand.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace {
// One rename scenario over any named model object: what a properties dialog does with the
// rename command (a child of its change command, pushed on OK).
struct TstRenameResult
{
    QString afterBuild, afterPush, afterUndo, afterRedo;
    int signalsAtPush = 0;
    int signalsSameName = 0;
    QString undoAfterOtherRename;
    QString oldNameSignalled;
};

// T must have name(), setName() and a nameChanged signal whose first argument is the old name. For
// an object called OLD the names read are OLD after the build, NEW after the push, OLD after undo
// and NEW after redo.
template <class T>
TstRenameResult tstRename(const QSharedPointer<T> &object)
{
    TstRenameResult result;
    QUndoStack stack;
    {
        QSignalSpy spy(object.data(), &T::nameChanged);
        auto *parent = new PdmuUndoCommand(QStringLiteral("Alteração de propriedades"));
        new PdmuUpdGeneralPropertiesCommand::SetName<QSharedPointer<T>>(QString(), QStringLiteral("NEW"), object,
                                                                         parent);
        result.afterBuild = object->name();
        stack.push(parent);
        result.afterPush = object->name();
        // Counted before undo and redo, since those rename again and could add to the spy.
        result.signalsAtPush = int(spy.count());
        // first() must not be called on an empty list. Without a signal the string stays empty,
        // and the caller's comparison with the old name fails.
        if (!spy.isEmpty() && !spy.first().isEmpty())
            result.oldNameSignalled = spy.first().first().toString();
        stack.undo();
        result.afterUndo = object->name();
        stack.redo();
        result.afterRedo = object->name();
        // Someone else renames it meanwhile: undo still gives back the name of build time.
        object->setName(QStringLiteral("OTHER"));
        stack.undo();
        result.undoAfterOtherRename = object->name();
    }
    // A rename to the current name is silent both ways.
    QSignalSpy same(object.data(), &T::nameChanged);
    // The undo above left the first rename redoable; this push discards it. The new command has no
    // parent, so it is itself the stack's entry.
    stack.push(new PdmuUpdGeneralPropertiesCommand::SetName<QSharedPointer<T>>(QString(), object->name(), object));
    stack.undo();
    result.signalsSameName = int(same.count());
    return result;
}
} // namespace

class TestPdmuRenameCommands : public QObject
{
    Q_OBJECT

private slots:
    void renamesOnPushOnly_data();
    void renamesOnPushOnly();
};

void TestPdmuRenameCommands::renamesOnPushOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("index") << 0;
    QTest::newRow("curve group") << 1;
    QTest::newRow("curve") << 2;
    QTest::newRow("section") << 3;
    QTest::newRow("well") << 4;
    QTest::newRow("zone") << 5;
}

void TestPdmuRenameCommands::renamesOnPushOnly()
{
    QFETCH(int, kind);
    PdmDataManager dm;
    const QString old = QStringLiteral("OLD");
    TstRenameResult r;
    switch (kind) {
    case 0: r = tstRename(dm.createShared(new PdmNumericIndex(old, PdmId()))); break;
    case 1: r = tstRename(dm.createShared(new PdmCurveGroup(old))); break;
    case 2: r = tstRename(dm.createShared(new PdmNumericCurve(old))); break;
    case 3: r = tstRename(dm.createShared(new PdmSection(PdmSharedProject(), old))); break;
    case 4: r = tstRename(dm.createShared(new PdmWell(old))); break;
    // Kind 5, the zone row, lands here.
    default: r = tstRename(dm.createShared(new PdmZone(old))); break;
    }
    QCOMPARE(r.afterBuild, old);
    QCOMPARE(r.afterPush, QStringLiteral("NEW"));
    QCOMPARE(r.signalsAtPush, 1);
    QCOMPARE(r.oldNameSignalled, old);
    QCOMPARE(r.afterUndo, old);
    QCOMPARE(r.afterRedo, QStringLiteral("NEW"));
    QCOMPARE(r.undoAfterOtherRename, old);
    QCOMPARE(r.signalsSameName, 0);
}

QTEST_MAIN(TestPdmuRenameCommands)
#include "tst_pdmuRenameCommands.moc"
