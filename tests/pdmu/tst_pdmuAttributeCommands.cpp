/*
 * Checks the undo commands that add, delete and edit attributes by comparing text snapshots of a
 * small model around each step. A command takes effect when it is built, so a test takes its
 * baseline snapshot first, then builds the command, pushes it to the undo manager and drives undo
 * and redo through the manager's stack. Tests build their own model and manager, so no model state
 * passes between them; the unit setup is shared by the whole run. Besides the normal round trip,
 * the tests cover commands that must have no effect: an equal value, a taken name, a foreign
 * attribute, a null target.
 */
#include "zornaTestUnits.h"
#include "pdmuAttributeCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "unitManager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A group "G" with the attributes "A" (1.5 m, semantic phi) and "B"; a loose registered
// attribute "C"; a second semantic.
struct TstAttrModel
{
    // Declared first so that it is destroyed last, after the shared pointers below have been
    // released. Tests likewise declare the undo manager after the model, so the commands, which
    // are given this raw pointer, go before it.
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedAttributeGroup group;
    PdmSharedAttribute a;
    PdmSharedAttribute b;
    // Registered with the manager but in no group, so it can serve both as the attribute to add
    // and as one the group does not own.
    PdmSharedAttribute c;
    PdmSharedSemantic phi;
    // No attribute uses it at the start, so assigning it to A is a real change of semantic.
    PdmSharedSemantic rho;

    TstAttrModel()
    {
        phi = dm->addSemantic(new PdmSemantic(QStringLiteral("Porosidade"), 0,
                                              QStringLiteral("phi"), false, true, 0, PdmId()));
        rho = dm->addSemantic(new PdmSemantic(QStringLiteral("Densidade"), 0,
                                              QStringLiteral("rho"), false, true, 0, PdmId()));
        group = dm->createShared(new PdmAttributeGroup(QStringLiteral("G")));
        // A gets a value, unit, description and semantic of its own, so that a property lost by
        // delete and undo shows up in a comparison.
        a = dm->createShared(new PdmAttribute(QStringLiteral("A"), 1.5, Unit(QStringLiteral("m"))));
        a->setDescription(QStringLiteral("primeiro"));
        a->setSemantic(phi);
        b = dm->createShared(new PdmAttribute(QStringLiteral("B"), QStringLiteral("x"), Unit()));
        c = dm->createShared(new PdmAttribute(QStringLiteral("C"), 7, Unit()));
        group->addAttribute(a);
        group->addAttribute(b);
    }

    // Without the registry tail: the attribute made for the group is registered before the add
    // and not after its undo.
    QStringList snapshot(bool tail = true) const { return pdmuSnapshot(dm.get(), group, tail); }
};

enum TstAttrCommand { TstAdd, TstDel, TstName, TstValue, TstDescription, TstSemantic, TstUnit };

// Each edit uses a value that differs from the model's, such as 2.25 against 1.5 or "ft" against
// "m". roundTrip relies on this, since it requires the snapshot to change. The returned command
// has already been applied to the model.
PdmuUndoCommand *tstAttrBuild(TstAttrCommand kind, TstAttrModel &m, PdmuUndoCommand *parent)
{
    switch (kind) {
    case TstAdd:
        return new PdmuAddAttributeCommand(m.dm.get(), m.group, m.c, parent);
    case TstDel:
        return new PdmuDelAttributeCommand(m.dm.get(), m.group, m.a, parent);
    case TstName:
        return new PdmuUpdAttrPropertiesCommand::SetName(m.a, QStringLiteral("Z"), parent);
    case TstValue:
        return new PdmuUpdAttrPropertiesCommand::SetValue(m.a, 2.25, parent);
    case TstDescription:
        return new PdmuUpdAttrPropertiesCommand::SetDescription(m.a, QStringLiteral("outro"),
                                                                parent);
    case TstSemantic:
        return new PdmuUpdAttrPropertiesCommand::SetSemantic(m.a, m.rho, parent);
    case TstUnit:
        return new PdmuUpdAttrPropertiesCommand::SetUnit(m.a, Unit(QStringLiteral("ft")), parent);
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return nullptr;
}

} // namespace

// Lets the enum be a column type for the data tables and QFETCH. The macro has to stand at global
// scope, hence its place after the namespace.
Q_DECLARE_METATYPE(TstAttrCommand)

class tst_PdmuAttributeCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void removedAttributeComesBackWhole();
    void equalValueIsSilent();
    void semanticCounts();
    void addOfTakenNameChangesNothing();
    void delOfForeignAttributeChangesNothing();
    void absentTargetChangesNothing_data();
    void absentTargetChangesNothing();
};

// Runs once before the tests, because the model and the commands build units from symbols. If it
// fails, Qt Test runs none of the test functions.
void tst_PdmuAttributeCommands::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuAttributeCommands::cleanupTestCase()
{
    // The unit manager is a single shared instance, so it is cleared once, after the last test.
    UnitManager::instance().reset();
}

void tst_PdmuAttributeCommands::roundTrip_data()
{
    QTest::addColumn<TstAttrCommand>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("add") << TstAdd << QStringLiteral("- Adição de atributo");
    QTest::newRow("del") << TstDel << QStringLiteral("- Remoção de atributo");
    QTest::newRow("name") << TstName << QStringLiteral("- Modificação no nome de um atributo");
    QTest::newRow("value") << TstValue << QStringLiteral("- Modificação no valor de um atributo");
    QTest::newRow("description")
        << TstDescription << QStringLiteral("- Modificação na descrição de um atributo");
    QTest::newRow("semantic")
        << TstSemantic << QStringLiteral("- Modificação na semântica de um atributo");
    QTest::newRow("unit") << TstUnit << QStringLiteral("- Modificação na unidade de um atributo");
}

// Applied when built; undo gives the model before, redo the model after, twice over.
void tst_PdmuAttributeCommands::roundTrip()
{
    QFETCH(TstAttrCommand, kind);
    QFETCH(QString, text);
    TstAttrModel m;
    PdmuUndoManager manager;
    // Taken without the registry tail because undoing an add leaves C unregistered, although it
    // was registered here.
    const QStringList before = m.snapshot(false);
    PdmuUndoCommand *cmd = tstAttrBuild(kind, m, nullptr);
    QCOMPARE(cmd->text(), text);
    const QStringList applied = m.snapshot();
    // Without this check a command that did nothing would pass all the undo comparisons below.
    QVERIFY(m.snapshot(false) != before);
    manager.pushCommand(cmd);
    // The push must not apply the change a second time.
    QCOMPARE(m.snapshot(), applied);
    // The second round catches a command whose stored state is used up or overwritten by the first
    // undo and redo.
    for (int round = 0; round < 2; ++round) {
        manager.undoStack()->undo();
        QCOMPARE(m.snapshot(false), before);
        // Undoing an add takes C out of the registry; the other kinds never touch C, so it stays
        // registered.
        QCOMPARE(m.dm->isRegistered(m.c->id()), kind != TstAdd);
        manager.undoStack()->redo();
        QCOMPARE(m.snapshot(), applied);
    }
}

void tst_PdmuAttributeCommands::removedAttributeComesBackWhole()
{
    TstAttrModel m;
    PdmuUndoManager manager;
    // Kept apart from the attribute, to look it up after the delete and to check that undo
    // restores the same id.
    const PdmId id = m.a->id();
    manager.pushCommand(new PdmuDelAttributeCommand(m.dm.get(), m.group, m.a));
    QVERIFY(!m.group->attribute(QStringLiteral("A")));
    QVERIFY(!m.dm->object(id));
    manager.undoStack()->undo();
    // Compares pointers: undo must bring back the same object, not an equal copy.
    QCOMPARE(m.group->attribute(QStringLiteral("A")), m.a);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(m.dm->object(id), m.a.staticCast<PdmBaseObject>());
    QCOMPARE(m.a->id(), id);
    QCOMPARE(m.a->value(), QVariant(1.5));
    QCOMPARE(m.a->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(m.a->description(), QStringLiteral("primeiro"));
    QCOMPARE(m.a->semantic(), m.phi);
}

void tst_PdmuAttributeCommands::equalValueIsSilent()
{
    TstAttrModel m;
    PdmuUndoManager manager;
    // Connected before the command is built, because building it is what applies the value. The
    // count of 0 therefore covers build, push, undo and redo.
    QSignalSpy spy(m.a.data(), &PdmAttribute::valueChanged);
    const QStringList before = m.snapshot();
    manager.pushCommand(new PdmuUpdAttrPropertiesCommand::SetValue(m.a, 1.5));
    manager.undoStack()->undo();
    manager.undoStack()->redo();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m.snapshot(), before);
}

void tst_PdmuAttributeCommands::semanticCounts()
{
    TstAttrModel m;
    PdmuUndoManager manager;
    // Baselines are read after the model is built, so the checks depend on changes in the counts
    // and not on how many references the model itself holds.
    const int phiCount = m.phi->referenceCount();
    const int rhoCount = m.rho->referenceCount();
    // Setting the semantic A already has must leave the count balanced, both now and after undo.
    manager.pushCommand(new PdmuUpdAttrPropertiesCommand::SetSemantic(m.a, m.phi));
    QCOMPARE(m.phi->referenceCount(), phiCount);
    manager.undoStack()->undo();
    QCOMPARE(m.phi->referenceCount(), phiCount);

    manager.pushCommand(new PdmuUpdAttrPropertiesCommand::SetSemantic(m.a, m.rho));
    // The reference moves from one semantic to the other: baselines of 1 and 0 would become 0 and
    // 1 here, and 1 and 0 again after undo.
    QCOMPARE(m.phi->referenceCount(), phiCount - 1);
    QCOMPARE(m.rho->referenceCount(), rhoCount + 1);
    manager.undoStack()->undo();
    QCOMPARE(m.phi->referenceCount(), phiCount);
    QCOMPARE(m.rho->referenceCount(), rhoCount);
}

// Undo removes by name: it must not take away the attribute that held the name already.
void tst_PdmuAttributeCommands::addOfTakenNameChangesNothing()
{
    TstAttrModel m;
    PdmuUndoManager manager;
    // C now has the same name as the group's own A, but is still outside the group. The baseline
    // is taken after the rename so that the rename does not count as a change.
    m.c->setName(QStringLiteral("A"));
    const QStringList before = m.snapshot();
    manager.pushCommand(new PdmuAddAttributeCommand(m.dm.get(), m.group, m.c));
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    // Two attributes are called A, so identity is checked as well as the snapshot.
    QCOMPARE(m.group->attribute(QStringLiteral("A")), m.a);
    manager.undoStack()->redo();
    QCOMPARE(m.snapshot(), before);
}

void tst_PdmuAttributeCommands::delOfForeignAttributeChangesNothing()
{
    TstAttrModel m;
    PdmuUndoManager manager;
    // With both attributes named A, a delete that matched by name alone would remove the group's
    // own attribute.
    m.c->setName(QStringLiteral("A"));
    const QStringList before = m.snapshot();
    manager.pushCommand(new PdmuDelAttributeCommand(m.dm.get(), m.group, m.c));
    QCOMPARE(m.snapshot(), before);
    // Undo must not insert C, which the command did not remove.
    manager.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
}

// For add and del, noGroup chooses which argument is null. The edit commands take no group, so
// their rows hold false.
void tst_PdmuAttributeCommands::absentTargetChangesNothing_data()
{
    QTest::addColumn<TstAttrCommand>("kind");
    QTest::addColumn<bool>("noGroup");
    QTest::newRow("add, no group") << TstAdd << true;
    QTest::newRow("add, no attribute") << TstAdd << false;
    QTest::newRow("del, no group") << TstDel << true;
    QTest::newRow("del, no attribute") << TstDel << false;
    QTest::newRow("name") << TstName << false;
    QTest::newRow("value") << TstValue << false;
    QTest::newRow("description") << TstDescription << false;
    QTest::newRow("semantic") << TstSemantic << false;
    QTest::newRow("unit") << TstUnit << false;
}

// Without its group or attribute a command is still pushed, undone and redone, and changes
// nothing.
void tst_PdmuAttributeCommands::absentTargetChangesNothing()
{
    QFETCH(TstAttrCommand, kind);
    QFETCH(bool, noGroup);
    TstAttrModel m;
    PdmuUndoManager manager;
    const QStringList before = m.snapshot();
    // Exactly one target is missing at a time: a null group goes with a real attribute, and a null
    // attribute with the real group.
    const PdmSharedAttributeGroup group = noGroup ? PdmSharedAttributeGroup() : m.group;
    PdmuUndoCommand *cmd = nullptr;
    // tstAttrBuild is not used here because it always takes its targets from the model.
    switch (kind) {
    case TstAdd:
        cmd = new PdmuAddAttributeCommand(m.dm.get(), group, noGroup ? m.c : PdmSharedAttribute());
        break;
    case TstDel:
        cmd = new PdmuDelAttributeCommand(m.dm.get(), group, noGroup ? m.a : PdmSharedAttribute());
        break;
    case TstName:
        cmd = new PdmuUpdAttrPropertiesCommand::SetName(PdmSharedAttribute(), QStringLiteral("Z"));
        break;
    case TstValue:
        cmd = new PdmuUpdAttrPropertiesCommand::SetValue(PdmSharedAttribute(), 2.25);
        break;
    case TstDescription:
        cmd = new PdmuUpdAttrPropertiesCommand::SetDescription(PdmSharedAttribute(), QStringLiteral("x"));
        break;
    case TstSemantic:
        cmd = new PdmuUpdAttrPropertiesCommand::SetSemantic(PdmSharedAttribute(), m.rho);
        break;
    case TstUnit:
        cmd = new PdmuUpdAttrPropertiesCommand::SetUnit(PdmSharedAttribute(), Unit(QStringLiteral("ft")));
        break;
    }
    // Stops the test before a null command could reach the manager.
    QVERIFY(cmd);
    manager.pushCommand(cmd);
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->redo();
    QCOMPARE(m.snapshot(), before);
}

// Generates main. The moc output is included after it because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(tst_PdmuAttributeCommands)
#include "tst_pdmuAttributeCommands.moc"
