/*
 * Checks that the undo commands for index properties leave the model alone while they are built,
 * change it when pushed, and bring it back exactly on undo. Each test makes its own TstIndexModel
 * and a local PdmuUndoManager, gets commands from tstIndexBuild or constructs them directly, and
 * compares the text lists that snapshot() takes of both groups. Signal spies and reference counts
 * cover what a snapshot can't show, such as a write of an equal value. The units set up in
 * initTestCase have to be there first, since every model is built with them.
 */
#include "zornaTestUnits.h"
#include "pdmuIndexCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuTestGroup.h"
#include "pdmuUndoManager.h"

#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "unitManager.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A numeric group (depth index with a datum of 8 and an offset of 5 ft) and an interval
// group without datum or offset; one spare semantic.
struct TstIndexModel
{
    // Declared first, so it exists before the constructor body fills it and is destroyed after the
    // shared handles below have been released.
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedCurveGroup numericGroup;
    PdmSharedCurveGroup intervalGroup;
    PdmSharedNumericIndex numeric;
    PdmSharedIntervalIndex interval;
    PdmSharedSemantic depth;

    TstIndexModel()
    {
        // Registered but attached to no index, so its reference count starts at 0; semanticCounts
        // builds on that.
        depth = dm->addSemantic(new PdmSemantic(QStringLiteral("Profundidade"), 2,
                                                QStringLiteral("depth"), false, false, 0, PdmId()));
        numericGroup = pdmuTstMakeGroup(dm.get(), PdmuTstNumeric, 4);
        intervalGroup = pdmuTstMakeGroup(dm.get(), PdmuTstInterval, 3);
        numeric = pdmCast<PdmNumericIndex>(numericGroup->index());
        interval = pdmCast<PdmIntervalIndex>(intervalGroup->index());
        // These start values differ from what tstIndexBuild writes (m to ft, "medida" to "outra",
        // rotary table to mean sea level, 5 ft to 12.5 m), so a pushed command has something to
        // change. datumOfEqualKind and equalValueIsSilent need the opposite and repeat these very
        // values; change them here and those tests must follow.
        numeric->setUnit(Unit(QStringLiteral("m")));
        numeric->setDescription(QStringLiteral("medida"));
        numeric->setMeasureDatum(PdmIndex::RotaryTableDatum);
        numeric->setUserOffset(5.0, Unit(QStringLiteral("ft")));
        interval->setUnit(Unit(QStringLiteral("m")));
    }

    // Takes in both groups, so a command that touched the wrong index would show up too.
    QStringList snapshot() const
    {
        return pdmuSnapshot(dm.get(), numericGroup) + pdmuSnapshot(dm.get(), intervalGroup);
    }
};

// "Replaced" starts from an index that has a value, "New" from one that has none: undo must put a
// value back in the first case and remove it in the second.
enum TstIndexCommand {
    TstDescription,
    TstSemantic,
    TstNumUnit,
    TstIntUnit,
    TstNumOffsetReplaced,
    TstIntOffsetNew,
    TstNumDatum,
    TstIntDatumNew,
    TstIntDatumForcedNoDatum
};

// With a null parent the caller holds the new command and passes it to pushCommand. With a parent
// the command becomes its child, and the result can be ignored, as groupAppliesOnPush does.
PdmuUndoCommand *tstIndexBuild(TstIndexCommand kind, TstIndexModel &m, PdmuUndoCommand *parent)
{
    switch (kind) {
    case TstDescription:
        return new PdmuUpdIndexPropertiesCommand::SetDescription(m.numeric, QStringLiteral("outra"),
                                                                 parent);
    case TstSemantic:
        return new PdmuUpdIndexPropertiesCommand::SetSemantic(m.numeric, m.depth, parent);
    case TstNumUnit:
        return new PdmuUpdIndexPropertiesCommand::SetNumIndexUnit(
            m.numeric, Unit(QStringLiteral("ft")), parent);
    case TstIntUnit:
        return new PdmuUpdIndexPropertiesCommand::SetIntIndexUnit(
            m.interval, Unit(QStringLiteral("ft")), parent);
    case TstNumOffsetReplaced:
        return new PdmuUpdIndexPropertiesCommand::setUserOffset(
            m.numeric, 12.5, Unit(QStringLiteral("m")), parent);
    case TstIntOffsetNew:
        return new PdmuUpdIndexPropertiesCommand::setUserOffset(
            m.interval, -3.25, Unit(QStringLiteral("ft")), parent);
    case TstNumDatum:
        return new PdmuUpdNumIndexDatum(m.numeric, PdmIndex::MeanSeaLevelDatum, false, parent);
    case TstIntDatumNew:
        return new PdmuUpdIntIndexDatum(m.interval, PdmIndex::BurialDatum, false, parent);
    // The interval index already reports NoDatum, so only the force flag makes this a write.
    // roundTrip expects the snapshot to differ afterwards: a stored NoDatum is not the same state
    // as no stored datum.
    case TstIntDatumForcedNoDatum:
        return new PdmuUpdIntIndexDatum(m.interval, PdmIndex::NoDatum, true, parent);
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new enumerator gets no case.
    return nullptr;
}

} // namespace

// Lets the enum travel through the test data table. The macro specialises a Qt template and so has
// to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(TstIndexCommand)

class tst_PdmuIndexCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void groupAppliesOnPush();
    void undoLeavesNoOffsetOrDatumWhereNoneWas();
    void userOffsetOwnClass();
    void datumOfEqualKind_data();
    void datumOfEqualKind();
    void semanticCounts();
    void equalValueIsSilent_data();
    void equalValueIsSilent();
};

void tst_PdmuIndexCommands::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuIndexCommands::cleanupTestCase()
{
    // The unit manager is shared by the whole process; the models are locals of the tests and are
    // gone by now.
    UnitManager::instance().reset();
}

void tst_PdmuIndexCommands::roundTrip_data()
{
    // The action text is compared in full, so a new wording in a command needs a change here. The
    // action puts "Desfazer " before the command's own text: the offset command's "- Alteração do
    // datum vertical" becomes "Desfazer - Alteração do datum vertical".
    QTest::addColumn<TstIndexCommand>("kind");
    QTest::addColumn<QString>("actionText");
    QTest::newRow("description") << TstDescription << QStringLiteral("Desfazer - ");
    QTest::newRow("semantic") << TstSemantic
                              << QStringLiteral("Desfazer - Associação de semântica");
    QTest::newRow("numeric unit") << TstNumUnit << QStringLiteral("Desfazer - ");
    QTest::newRow("interval unit") << TstIntUnit << QStringLiteral("Desfazer - ");
    QTest::newRow("numeric offset replaced")
        << TstNumOffsetReplaced << QStringLiteral("Desfazer - Alteração do datum vertical");
    QTest::newRow("interval offset where none was")
        << TstIntOffsetNew << QStringLiteral("Desfazer - Alteração do datum vertical");
    QTest::newRow("numeric datum") << TstNumDatum << QStringLiteral("Desfazer - Ateração de datum");
    QTest::newRow("interval datum where none was")
        << TstIntDatumNew << QStringLiteral("Desfazer - Ateração de datum");
    QTest::newRow("interval forced no-datum where none was")
        << TstIntDatumForcedNoDatum << QStringLiteral("Desfazer - Ateração de datum");
}

// Built: nothing changes. Pushed: the change. Undo: exactly the model before; redo: exactly the
// model after the push, twice over.
void tst_PdmuIndexCommands::roundTrip()
{
    QFETCH(TstIndexCommand, kind);
    QFETCH(QString, actionText);
    TstIndexModel m;
    PdmuUndoManager undo;
    const QStringList before = m.snapshot();

    PdmuUndoCommand *cmd = tstIndexBuild(kind, m, nullptr);
    QCOMPARE(m.snapshot(), before);
    undo.pushCommand(cmd);
    const QStringList after = m.snapshot();
    // Without this check a command that does nothing would pass all the comparisons below.
    QVERIFY(after != before);
    QCOMPARE(undo.undoAction()->text(), actionText);

    // The second round catches a command that saves its old value again during redo, or uses up
    // its saved state on the first undo.
    for (int round = 0; round < 2; ++round) {
        undo.undoStack()->undo();
        QCOMPARE(m.snapshot(), before);
        undo.undoStack()->redo();
        QCOMPARE(m.snapshot(), after);
    }
}

// A group container: its children change nothing while built and everything at the push; one
// undo reverts them all.
void tst_PdmuIndexCommands::groupAppliesOnPush()
{
    TstIndexModel m;
    PdmuUndoManager undo;
    const QStringList before = m.snapshot();
    auto *group = new PdmuUndoCommand(QStringLiteral("Propriedades do índice"));
    // Children are redone in this order and undone in reverse. The index unit thus changes before
    // the offset is replaced, which the offset check below depends on.
    for (TstIndexCommand kind : {TstDescription, TstNumUnit, TstNumOffsetReplaced, TstNumDatum})
        tstIndexBuild(kind, m, group);
    QCOMPARE(m.snapshot(), before);
    undo.pushCommand(group);
    QCOMPARE(m.numeric->description(), QStringLiteral("outra"));
    QCOMPARE(m.numeric->unit().symbol(), QStringLiteral("ft"));
    QCOMPARE(m.numeric->measureDatum(), int(PdmIndex::MeanSeaLevelDatum));
    double offset = 0.0;
    Unit offsetUnit;
    QVERIFY(m.numeric->userOffset(&offset, &offsetUnit));
    // The offset keeps the unit it was given although the index is now in ft: 12.5 comes back as
    // stored in m, not converted to about 41.01.
    QCOMPARE(offset, 12.5);
    QCOMPARE(offsetUnit.symbol(), QStringLiteral("m"));
    undo.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
}

// The setters store both offset attributes, and "datumVertical", whatever was there: an index
// without them must not come back from an undo with an offset of 0 or a stored datum.
void tst_PdmuIndexCommands::undoLeavesNoOffsetOrDatumWhereNoneWas()
{
    TstIndexModel m;
    PdmuUndoManager undo;
    QVERIFY(!m.interval->hasUserOffset());
    QVERIFY(!m.interval->hasMeasureDatum());
    // Two separate pushes make two undo steps, so both undo calls below are needed: the first
    // takes back the datum, the second the offset.
    undo.pushCommand(tstIndexBuild(TstIntOffsetNew, m, nullptr));
    undo.pushCommand(tstIndexBuild(TstIntDatumNew, m, nullptr));
    QVERIFY(m.interval->hasUserOffset());
    QCOMPARE(m.interval->measureDatum(), int(PdmIndex::BurialDatum));

    // Created after both pushes, so the 2 signals counted at the end come from the undos alone.
    QSignalSpy datumSignals(m.interval.data(), &PdmIntervalIndex::measureDatumChanged);
    undo.undoStack()->undo();
    undo.undoStack()->undo();
    QVERIFY(!m.interval->hasUserOffset());
    // Looks for the stored attributes themselves, value and unit, so that neither is left behind
    // without the other.
    QVERIFY(!m.interval->hasObjectAttribute(PdmIndex::userOffsetKey()));
    QVERIFY(!m.interval->hasObjectAttribute(PdmIndex::userOffsetUnitKey()));
    QVERIFY(!m.interval->hasMeasureDatum());
    // measureDatum() answers NoDatum also when nothing is stored, so this check can't replace the
    // one for hasMeasureDatum() before it.
    QCOMPARE(m.interval->measureDatum(), int(PdmIndex::NoDatum));
    QCOMPARE(datumSignals.count(), 2);
}

// setUserOffset is a meta-object class of its own (translation context included).
void tst_PdmuIndexCommands::userOffsetOwnClass()
{
    TstIndexModel m;
    // Lives on the stack and is never pushed; being declared after the model, it is destroyed
    // before it.
    PdmuUpdIndexPropertiesCommand::setUserOffset cmd(m.numeric, 1.0, Unit(QStringLiteral("m")));
    // Without its own meta-object the class would report the name of a base class here.
    QCOMPARE(QString::fromLatin1(cmd.metaObject()->className()),
             QStringLiteral("PdmuUpdIndexPropertiesCommand::setUserOffset"));
    QCOMPARE(cmd.qt_metacast("PdmuUpdIndexPropertiesCommand::setUserOffset"),
             static_cast<void *>(&cmd));
    // A name that a class doesn't know is handed on to its base, so a non-null result shows that
    // the chain reaches PdmuUndoCommand.
    QVERIFY(cmd.qt_metacast("PdmuUndoCommand"));
    QCOMPARE(cmd.text(), QStringLiteral("- Alteração do datum vertical"));
}

void tst_PdmuIndexCommands::datumOfEqualKind_data()
{
    QTest::addColumn<bool>("force");
    // Datum signals expected from each push, undo or redo. The running totals are 1, 2, 3 when
    // forced and 0, 0, 0 when not.
    QTest::addColumn<int>("signalsPerStep");
    QTest::newRow("not forced: no write") << false << 0;
    QTest::newRow("forced: written every time") << true << 1;
}

// The datum the index already has: without force, redo and undo leave it alone.
void tst_PdmuIndexCommands::datumOfEqualKind()
{
    QFETCH(bool, force);
    QFETCH(int, signalsPerStep);
    TstIndexModel m;
    PdmuUndoManager undo;
    const QStringList before = m.snapshot();
    QSignalSpy datumSignals(m.numeric.data(), &PdmNumericIndex::measureDatumChanged);
    // The rotary table datum is the one the model's constructor has set.
    undo.pushCommand(new PdmuUpdNumIndexDatum(m.numeric, PdmIndex::RotaryTableDatum, force));
    QCOMPARE(datumSignals.count(), signalsPerStep);
    undo.undoStack()->undo();
    QCOMPARE(datumSignals.count(), 2 * signalsPerStep);
    undo.undoStack()->redo();
    QCOMPARE(datumSignals.count(), 3 * signalsPerStep);
    // A forced write stores the same datum again, so the signals are the only trace it leaves.
    QCOMPARE(m.snapshot(), before);
}

// The semantic's reference count follows the index through push, undo and redo.
void tst_PdmuIndexCommands::semanticCounts()
{
    TstIndexModel m;
    PdmuUndoManager undo;
    QCOMPARE(m.depth->referenceCount(), 0);
    auto *cmd = tstIndexBuild(TstSemantic, m, nullptr);
    // The count follows the indexes that use the semantic, not the shared handles: the model and
    // the unpushed command were both given one, and it is still 0.
    QCOMPARE(m.depth->referenceCount(), 0);
    undo.pushCommand(cmd);
    QCOMPARE(m.depth->referenceCount(), 1);
    QCOMPARE(m.numeric->semantic(), m.depth);
    undo.undoStack()->undo();
    QCOMPARE(m.depth->referenceCount(), 0);
    QVERIFY(!m.numeric->semantic());
    undo.undoStack()->redo();
    QCOMPARE(m.depth->referenceCount(), 1);
}

void tst_PdmuIndexCommands::equalValueIsSilent_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("same description") << 0;
    QTest::newRow("same numeric unit") << 1;
    QTest::newRow("same interval unit") << 2;
    QTest::newRow("no semantic again") << 3;
}

// A command that writes the value the index already has changes nothing and says nothing.
void tst_PdmuIndexCommands::equalValueIsSilent()
{
    QFETCH(int, which);
    TstIndexModel m;
    PdmuUndoManager undo;
    const Unit metre(QStringLiteral("m"));
    PdmuUndoCommand *cmd = nullptr;
    // The spy must watch the object that the command writes to, so the interval case below
    // replaces this target; otherwise its zero count would prove nothing.
    PdmIndex *target = m.numeric.data();
    switch (which) {
    case 0:
        cmd = new PdmuUpdIndexPropertiesCommand::SetDescription(m.numeric,
                                                                QStringLiteral("medida"));
        break;
    case 1:
        cmd = new PdmuUpdIndexPropertiesCommand::SetNumIndexUnit(m.numeric, metre);
        break;
    case 2:
        cmd = new PdmuUpdIndexPropertiesCommand::SetIntIndexUnit(m.interval, metre);
        target = m.interval.data();
        break;
    default:
        // The numeric index starts without a semantic, so a null one is the equal value here.
        cmd = new PdmuUpdIndexPropertiesCommand::SetSemantic(m.numeric, PdmSharedSemantic());
        break;
    }
    // Connected after the command is built, so it covers the push, the undo and the redo.
    QSignalSpy changes(target, &PdmBaseObject::objectChanged);
    undo.pushCommand(cmd);
    undo.undoStack()->undo();
    undo.undoStack()->redo();
    QCOMPARE(changes.count(), 0);
}

QTEST_MAIN(tst_PdmuIndexCommands)
#include "tst_pdmuIndexCommands.moc"
