/*
 * Puts the undo commands that change a well through push, undo and redo: datum values and their
 * units, reclassification, position and projection. tstWellBuild() turns an enum value into a
 * command, and a table lists those values with a flag for the datum commands, so several data
 * functions can loop over them all. A test typically builds a TstWellModel with or without a
 * datum, pushes a command on a local manager and compares snapshots of the well or counts its
 * signals. The units must be set up before any model is built, which initTestCase() does.
 */
#include "zornaTestUnits.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "pdmuWellCommands.h"

#include "pdmDataManager.h"
#include "pdmWell.h"
#include "unitManager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A new value needs a case in tstWellBuild() and a row in kTstWellCommands; without the row, the
// tests that loop over the table pass it by.
enum TstWellCommand {
    TstIsLand,
    TstRotaryTable,
    TstBathymetry,
    TstGroundLevel,
    TstWorkDatum,
    TstRotaryTableUnit,
    TstBathymetryUnit,
    TstGroundLevelUnit,
    TstReclassification,
    TstPos,
    TstProjection
};

struct TstWellModel
{
    // Declared before the well because members are destroyed in reverse order: the well handle is
    // released while the data manager still exists.
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedWell well;

    // Datum set: offshore, RT 25 m, water 100 m, ground -100 m, work datum sea level.
    explicit TstWellModel(bool datumSet)
    {
        well = dm->createShared(new PdmWell(QStringLiteral("P-1")));
        // Set in both variants, so an "unset" well lacks its datum, reclassification and
        // projection but does have a position.
        well->setPos(1000.0, 2000.0);
        if (!datumSet)
            return;
        // Each value from here on differs from what tstWellBuild() sets, such as 25 against 30.5
        // for the rotary table or metres against feet. With equal values roundTrip() would fail,
        // because it requires the push to change the snapshot.
        well->setIsLand(false);
        well->setRotaryTable(25.0, Unit(QStringLiteral("m")));
        well->setBathymetry(100.0, Unit(QStringLiteral("m")));
        well->setGroundElevation(-100.0, Unit(QStringLiteral("m")));
        well->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
        well->setReclassification(QStringLiteral("seco"));
        well->setProjection(QStringLiteral("SIRGAS 2000 / UTM 24S"));
    }

    // A list of strings lets QCOMPARE report the first entry that differs.
    QStringList snapshot() const { return pdmuSnapshot(dm.get(), well); }
};

// The widget goes to the datum commands only; the others take none.
PdmuUndoCommand *tstWellBuild(TstWellCommand kind, const PdmSharedWell &well,
                              PdmuUndoCommand *parent, QObject *widget = nullptr)
{
    // With a parent the new command becomes its child and is deleted with it. Without one it
    // belongs to the caller until it is pushed.
    const Unit feet(QStringLiteral("ft"));
    switch (kind) {
    case TstIsLand:
        return new PdmuUpdWellDatum::IsLand(well, true, parent, widget);
    case TstRotaryTable:
        return new PdmuUpdWellDatum::rotaryTable(well, 30.5, parent, widget);
    case TstBathymetry:
        return new PdmuUpdWellDatum::bathymetry(well, 1234.5, parent, widget);
    case TstGroundLevel:
        return new PdmuUpdWellDatum::groundLevel(well, 12.0, parent, widget);
    case TstWorkDatum:
        return new PdmuUpdWellDatum::workDatum(
            well, PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable), parent,
            widget);
    case TstRotaryTableUnit:
        return new PdmuUpdWellDatum::rotaryTableUnit(well, feet, parent, widget);
    case TstBathymetryUnit:
        return new PdmuUpdWellDatum::bathymetryUnit(well, feet, parent, widget);
    case TstGroundLevelUnit:
        return new PdmuUpdWellDatum::groundLevelUnit(well, feet, parent, widget);
    case TstReclassification:
        return new PdmuUpdWellPropertiesCommand::SetReclassification(
            well, QStringLiteral("produtor"), parent);
    case TstPos:
        return new PdmuUpdWellPropertiesCommand::SetPos(well, 1500.0, 2500.0, parent);
    case TstProjection:
        return new PdmuUpdWellPropertiesCommand::SetProjection(well, QStringLiteral("WGS 84"),
                                                               parent);
    }
    // Reached only by a value without a case. The switch has no default branch, so a compiler can
    // warn about a forgotten enumerator; at run time the tests would use the null pointer.
    return nullptr;
}

// Every command, and whether it is a datum command (with the datum text and a widget).
const struct
{
    const char *name;
    TstWellCommand kind;
    // Must agree with tstWellBuild(): true exactly for the cases that pass the widget on. It also
    // selects the expected text.
    bool datum;
} kTstWellCommands[] = {{"isLand", TstIsLand, true},
                        {"rotaryTable", TstRotaryTable, true},
                        {"bathymetry", TstBathymetry, true},
                        {"groundLevel", TstGroundLevel, true},
                        {"workDatum", TstWorkDatum, true},
                        {"rotaryTableUnit", TstRotaryTableUnit, true},
                        {"bathymetryUnit", TstBathymetryUnit, true},
                        {"groundLevelUnit", TstGroundLevelUnit, true},
                        {"reclassification", TstReclassification, false},
                        {"pos", TstPos, false},
                        {"projection", TstProjection, false}};

QString tstWellText(bool datum)
{
    // The second text is the bare prefix that a command shows when its name is empty.
    return datum ? QStringLiteral("- Ateração de datum do poço") : QStringLiteral("- ");
}

} // namespace

// Lets QTest store the enum in a data column. The macro specialises a Qt template, so it stands
// outside the unnamed namespace, after the enum and ahead of the first use as a column type.
Q_DECLARE_METATYPE(TstWellCommand)

class tst_PdmuWellCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void unsetValueStaysUnset_data();
    void unsetValueStaysUnset();
    void datumSignals();
    void signalsOfEachStep_data();
    void signalsOfEachStep();
    void withoutWell_data();
    void withoutWell();
    void parentAndWidgetKept_data();
    void parentAndWidgetKept();
    void oldValueReadOnce();
    void equalPositionIsSilent();
};

void tst_PdmuWellCommands::initTestCase()
{
    QString error;
    // QTest calls this once before the tests and runs none of them if it fails, so no test works
    // with units that were not set up.
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuWellCommands::cleanupTestCase()
{
    UnitManager::instance().reset();
}

void tst_PdmuWellCommands::roundTrip_data()
{
    QTest::addColumn<TstWellCommand>("kind");
    QTest::addColumn<bool>("datumSet");
    QTest::addColumn<QString>("text");
    for (const auto &row : kTstWellCommands) {
        // 11 commands in two states make 22 rows. In the unset rows the undo has to take a value
        // away again, not write back a default.
        for (bool set : {true, false}) {
            QTest::addRow("%s %s", row.name, set ? "set" : "unset")
                << row.kind << set << tstWellText(row.datum);
        }
    }
}

// Nothing changes until the push; undo gives the well before, redo the well after.
void tst_PdmuWellCommands::roundTrip()
{
    QFETCH(TstWellCommand, kind);
    QFETCH(bool, datumSet);
    QFETCH(QString, text);
    // Declared before the manager, so that the manager and its commands are destroyed first, while
    // the well still exists. The other tests that have a model keep this order.
    TstWellModel m(datumSet);
    PdmuUndoManager manager;
    const QStringList before = m.snapshot();
    PdmuUndoCommand *cmd = tstWellBuild(kind, m.well, nullptr);
    QCOMPARE(cmd->text(), text);
    QCOMPARE(m.snapshot(), before);
    manager.pushCommand(cmd);
    const QStringList applied = m.snapshot();
    // Catches a command that does nothing, for which every comparison in the loop would hold as
    // well.
    QVERIFY(applied != before);
    // The second round shows that an undo or redo does not alter the values the command works
    // with.
    for (int round = 0; round < 2; ++round) {
        manager.undoStack()->undo();
        QCOMPARE(m.snapshot(), before);
        manager.undoStack()->redo();
        QCOMPARE(m.snapshot(), applied);
    }
}

void tst_PdmuWellCommands::unsetValueStaysUnset_data()
{
    // The position has no row, since the model sets it even in its unset form.
    QTest::addColumn<TstWellCommand>("kind");
    QTest::newRow("rotaryTable") << TstRotaryTable;
    QTest::newRow("rotaryTableUnit") << TstRotaryTableUnit;
    QTest::newRow("bathymetry") << TstBathymetry;
    QTest::newRow("bathymetryUnit") << TstBathymetryUnit;
    QTest::newRow("groundLevel") << TstGroundLevel;
    QTest::newRow("groundLevelUnit") << TstGroundLevelUnit;
    QTest::newRow("workDatum") << TstWorkDatum;
    QTest::newRow("isLand") << TstIsLand;
    QTest::newRow("projection") << TstProjection;
}

// A well without a value must not report 0, an empty unit, kind 1 or an empty projection as set
// after an undo.
void tst_PdmuWellCommands::unsetValueStaysUnset()
{
    QFETCH(TstWellCommand, kind);
    TstWellModel m(false);
    PdmuUndoManager manager;
    manager.pushCommand(tstWellBuild(kind, m.well, nullptr));
    manager.undoStack()->undo();
    // All values are checked whichever command ran, so one that leaves a neighbouring value set is
    // caught too.
    QVERIFY(!m.well->rotaryTable());
    QVERIFY(!m.well->bathymetry());
    QVERIFY(!m.well->groundElevation());
    QVERIFY(!m.well->workDatum());
    // Starts true so that isLand() has to write false. Its return value alone could not tell a
    // well that is not on land from one where this is unknown.
    bool exists = true;
    m.well->isLand(&exists);
    QVERIFY(!exists);
    QVERIFY(m.well->objectAttributes().isEmpty());
}

void tst_PdmuWellCommands::datumSignals()
{
    TstWellModel m(false);
    PdmuUndoManager manager;
    QSignalSpy spy(m.well.data(), &PdmWell::datumChanged);
    manager.pushCommand(new PdmuUpdWellDatum::rotaryTable(m.well, 30.5));
    QCOMPARE(spy.count(), 1);
    manager.undoStack()->undo();
    QCOMPARE(spy.count(), 2);
    manager.undoStack()->redo();
    QCOMPARE(spy.count(), 3);
    // The working datum announces nothing.
    manager.pushCommand(new PdmuUpdWellDatum::workDatum(m.well, PdmDepthVisualizationMode(2)));
    manager.undoStack()->undo();
    QCOMPARE(spy.count(), 3);
}

void tst_PdmuWellCommands::signalsOfEachStep_data()
{
    QTest::addColumn<TstWellCommand>("kind");
    QTest::addColumn<bool>("datumSet");
    QTest::addColumn<QByteArray>("signal");
    // The signals seen after the push, the undo and the redo.
    QTest::addColumn<QList<int>>("counts");
    const QByteArray datum = SIGNAL(datumChanged());
    const QByteArray projection = SIGNAL(projectionChanged());
    // Running totals, not signals per step: {1, 2, 3} means one for the push, one for the undo and
    // one for the redo.
    const QList<int> each{1, 2, 3};
    const QList<int> none{0, 0, 0};
    for (bool set : {true, false}) {
        const char *state = set ? "set" : "unset";
        QTest::addRow("isLand %s", state) << TstIsLand << set << datum << each;
        QTest::addRow("rotaryTable %s", state) << TstRotaryTable << set << datum << each;
        QTest::addRow("bathymetryUnit %s", state) << TstBathymetryUnit << set << datum << each;
        QTest::addRow("groundLevel %s", state) << TstGroundLevel << set << datum << each;
        QTest::addRow("workDatum %s", state) << TstWorkDatum << set << datum << none;
        QTest::addRow("projection %s", state) << TstProjection << set << projection << each;
        // The projection is checked against a second signal, because changing it must not be
        // announced as a datum change.
        QTest::addRow("projection %s, datum", state) << TstProjection << set << datum << none;
        QTest::addRow("pos %s", state)
            << TstPos << set << QByteArray(SIGNAL(positionChanged(double, double))) << each;
    }
    QTest::newRow("reclassification")
        << TstReclassification << true
        << QByteArray(SIGNAL(reclassificationChanged(QString))) << each;
}

// Each step announces its change once, an undo that takes a value away included.
void tst_PdmuWellCommands::signalsOfEachStep()
{
    QFETCH(TstWellCommand, kind);
    QFETCH(bool, datumSet);
    QFETCH(QByteArray, signal);
    QFETCH(QList<int>, counts);
    TstWellModel m(datumSet);
    PdmuUndoManager manager;
    QSignalSpy spy(m.well.data(), signal.constData());
    // A misspelt signature leaves the spy invalid with a count of 0, and the rows that expect {0,
    // 0, 0} would then pass without testing anything.
    QVERIFY(spy.isValid());
    PdmuUndoCommand *cmd = tstWellBuild(kind, m.well, nullptr);
    QCOMPARE(spy.count(), 0);
    manager.pushCommand(cmd);
    // The cast fits the list's element type even where count() returns a wider integer, which
    // braces would refuse to narrow.
    QList<int> seen{int(spy.count())};
    manager.undoStack()->undo();
    seen << int(spy.count());
    manager.undoStack()->redo();
    seen << int(spy.count());
    QCOMPARE(seen, counts);
}

void tst_PdmuWellCommands::withoutWell_data()
{
    QTest::addColumn<TstWellCommand>("kind");
    QTest::addColumn<QString>("text");
    for (const auto &row : kTstWellCommands)
        QTest::newRow(row.name) << row.kind << tstWellText(row.datum);
}

// Without a well a command keeps its text and does nothing on push, undo or redo.
void tst_PdmuWellCommands::withoutWell()
{
    QFETCH(TstWellCommand, kind);
    QFETCH(QString, text);
    PdmuUndoManager manager;
    // A null well has to be accepted when the command is built. The command is still a normal
    // entry on the stack, whose index goes from 1 to 0, 1 and 0 below.
    PdmuUndoCommand *cmd = tstWellBuild(kind, PdmSharedWell(), nullptr);
    QCOMPARE(cmd->text(), text);
    manager.pushCommand(cmd);
    manager.undoStack()->undo();
    manager.undoStack()->redo();
    manager.undoStack()->undo();
    QCOMPARE(manager.undoStack()->index(), 0);
}

void tst_PdmuWellCommands::parentAndWidgetKept_data()
{
    QTest::addColumn<TstWellCommand>("kind");
    QTest::addColumn<bool>("takesWidget");
    for (const auto &row : kTstWellCommands)
        QTest::newRow(row.name) << row.kind << row.datum;
}

// A child of the user's command, with the widget it was given; the parent's undo and redo run
// it.
void tst_PdmuWellCommands::parentAndWidgetKept()
{
    QFETCH(TstWellCommand, kind);
    QFETCH(bool, takesWidget);
    TstWellModel m(true);
    PdmuUndoManager manager;
    // A plain QObject will do, because the commands take the widget as a QObject pointer.
    QObject widget;
    const QStringList before = m.snapshot();
    auto *parent = new PdmuUndoCommand(QStringLiteral("Propriedades"));
    PdmuUndoCommand *cmd = tstWellBuild(kind, m.well, parent, &widget);
    QCOMPARE(parent->childCount(), 1);
    // The cast gives both sides the type that child() returns, which QCOMPARE needs.
    QCOMPARE(parent->child(0), static_cast<const QUndoCommand *>(cmd));
    // Null is expected for the commands that tstWellBuild() builds without passing the widget on.
    QCOMPARE(cmd->widget(), takesWidget ? &widget : nullptr);
    QCOMPARE(cmd->tag(), 0);
    manager.pushCommand(parent);
    const QStringList applied = m.snapshot();
    // The parent changes nothing itself, so a difference shows that its redo reached the child.
    QVERIFY(applied != before);
    manager.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->redo();
    QCOMPARE(m.snapshot(), applied);
}

// Undo and redo alternate the two values read when built, whatever happened in between.
void tst_PdmuWellCommands::oldValueReadOnce()
{
    TstWellModel m(true);
    PdmuUndoManager manager;
    // Takes 100 as the old value now. The 150 written next is not recorded, so the push gives 200
    // and the undo 100: a change made outside the stack between building and pushing is lost by
    // the undo.
    auto *cmd = new PdmuUpdWellDatum::bathymetry(m.well, 200.0);
    m.well->setBathymetry(150.0);
    manager.pushCommand(cmd);
    double value = 0.0;
    m.well->bathymetry(&value);
    QCOMPARE(value, 200.0);
    manager.undoStack()->undo();
    m.well->bathymetry(&value);
    QCOMPARE(value, 100.0);
    manager.undoStack()->redo();
    m.well->bathymetry(&value);
    QCOMPARE(value, 200.0);
}

void tst_PdmuWellCommands::equalPositionIsSilent()
{
    TstWellModel m(true);
    PdmuUndoManager manager;
    QSignalSpy spy(m.well.data(), &PdmWell::positionChanged);
    // The same coordinates as in the model, so old and new are equal and none of the three steps
    // moves the well. With 1500 and 2500, signalsOfEachStep() expects one signal for each step.
    manager.pushCommand(new PdmuUpdWellPropertiesCommand::SetPos(m.well, 1000.0, 2000.0));
    manager.undoStack()->undo();
    manager.undoStack()->redo();
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(tst_PdmuWellCommands)
#include "tst_pdmuWellCommands.moc"
