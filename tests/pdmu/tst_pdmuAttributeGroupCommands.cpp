/*
 * Exercises undoable commands that add a group of attributes to a well, remove one, set its global
 * group, or insert a lithology into a catalogue. A test builds a fresh model or catalogue, makes a
 * command, pushes it on an undo manager and walks the undo stack back and forth. State is compared
 * through text snapshots of the well, through registry lookups by id, or through the log a small
 * in-memory catalogue keeps. These commands do their work in the constructor, so the checks also
 * establish that the push which follows does not do it a second time.
 */
#include "pdmuAttributeGroupCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "pdmuWellCommands.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QList>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A well with the attribute group "G1" (attribute "a") and a registered group "G2" (attribute
// "b") that the well does not hold yet.
struct TstGroupModel
{
    // Declared first so that it exists before the constructor body creates objects through it, and
    // is destroyed after the shared pointers below have let go of theirs.
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedWell well;
    PdmSharedAttributeGroup g1;
    PdmSharedAttributeGroup g2;

    // Only G1 is attached to the well. G2 is registered all the same, which is why an add command
    // finds its group in the registry before it has run.
    TstGroupModel()
    {
        well = dm->createShared(new PdmWell(QStringLiteral("P-1")));
        g1 = makeGroup(QStringLiteral("G1"), QStringLiteral("a"));
        g2 = makeGroup(QStringLiteral("G2"), QStringLiteral("b"));
        well->addAttributeGroup(PdmAttributeGroupHandle(g1));
    }

    // Both the group and its attribute go through createShared, so both have a registry entry;
    // registered() relies on this and would report false for a group whose attribute was made with
    // a plain new.
    PdmSharedAttributeGroup makeGroup(const QString &name, const QString &attribute)
    {
        PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(name));
        group->addAttribute(
            dm->createShared(new PdmAttribute(attribute, 3.5, Unit())));
        return group;
    }

    // True only if the group and all its attributes are in the registry. One missing id is enough
    // for false, so a true result is the stronger statement.
    bool registered(const PdmSharedAttributeGroup &group) const
    {
        if (!dm->isRegistered(group->id()))
            return false;
        for (const PdmSharedAttribute &attribute : group->attributeList()) {
            if (!dm->isRegistered(attribute->id()))
                return false;
        }
        return true;
    }

    // Without the registry tail: a group made for the well is registered before the command and
    // not after its undo; registered() checks that part.
    QStringList snapshot(bool tail = true) const { return pdmuSnapshot(dm.get(), well, tail); }
};

// Selects the command a data row builds: the add and the global kind work on G2, the delete kind
// on G1.
enum TstGroupCommand { TstAddGroup, TstDelGroup, TstGlobalGroup };

// Lithologies by id; records what reached it.
class TstCatalogue : public PdmuLithologyCatalogue
{
public:
    // An id already held is refused before anything is stored or logged, so the log lists accepted
    // inserts only.
    bool insertLithology(const PdmuLithology &lithology) override
    {
        if (lithologies.contains(lithology.id))
            return false;
        lithologies.insert(lithology.id, lithology);
        log << QStringLiteral("insert %1 under %2").arg(lithology.id).arg(lithology.parentId);
        return true;
    }
    // Logged before the lookup, so a removal of an id that is not there still leaves a trace; the
    // tests can then prove from an empty log that no removal was tried.
    bool removeLithology(int id) override
    {
        log << QStringLiteral("remove %1").arg(id);
        return lithologies.remove(id) > 0;
    }

    QMap<int, PdmuLithology> lithologies;
    QStringList log;
};

} // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH need. The macro specialises a
// Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(TstGroupCommand)

class tst_PdmuAttributeGroupCommands : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void registryBeforeSignal();
    void removedGroupComesBackWhole();
    void heldGroupChangesNothing();
    void lithology();
    void refusedLithologyStays();
    void absentTargetChangesNothing_data();
    void absentTargetChangesNothing();
};

void tst_PdmuAttributeGroupCommands::roundTrip_data()
{
    QTest::addColumn<TstGroupCommand>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("add") << TstAddGroup << QStringLiteral("- Adição de grupo de atributos");
    QTest::newRow("del") << TstDelGroup << QStringLiteral("- Remoção de grupo de atributos");
    // The global command carries no description of its own, so its text is just the prefix.
    QTest::newRow("global") << TstGlobalGroup << QStringLiteral("- ");
}

// Applied when built; undo takes the group out of the registry, redo brings it back.
void tst_PdmuAttributeGroupCommands::roundTrip()
{
    QFETCH(TstGroupCommand, kind);
    QFETCH(QString, text);
    TstGroupModel m;
    PdmuUndoManager manager;
    // Taken without the registry tail: G2 is registered at this point, but is not after an undo of
    // the add, so a full snapshot could not match again.
    const QStringList before = m.snapshot(false);
    PdmuUndoCommand *cmd = nullptr;
    // The group whose registration flips with each undo and redo.
    PdmSharedAttributeGroup moved = kind == TstDelGroup ? m.g1 : m.g2;
    if (kind == TstAddGroup)
        cmd = new PdmuAddAttrGroupCommand(m.dm.get(), m.well, m.g2);
    else if (kind == TstDelGroup)
        cmd = new PdmuDelAttrGroupCommand(m.dm.get(), m.well, m.g1);
    else
        cmd = new PdmuUpdWellPropertiesCommand::AddGlobalAttrGroup(m.dm.get(), m.well, m.g2);
    QCOMPARE(cmd->text(), text);
    // Read before the push, so a difference from the start proves that the constructor applied the
    // change; the equal snapshot after the push proves it was not applied twice.
    const QStringList applied = m.snapshot();
    QVERIFY(applied != before);
    manager.pushCommand(cmd);
    QCOMPARE(m.snapshot(), applied);
    // The second round starts from a state that a redo made, not the constructor, and so catches a
    // command that can be reversed only once.
    for (int round = 0; round < 2; ++round) {
        manager.undoStack()->undo();
        QCOMPARE(m.snapshot(false), before);
        // The delete runs the other way round: after undo G1 is registered again, after redo it is
        // gone. For the add and global kinds G2 is gone after undo and back after redo.
        QCOMPARE(m.registered(moved), kind == TstDelGroup);
        manager.undoStack()->redo();
        QCOMPARE(m.snapshot(), applied);
        QCOMPARE(m.registered(moved), kind != TstDelGroup);
    }
    // The loop ends on a redo, so one more undo is needed before the well can be seen without its
    // global group, which shows as a null id.
    if (kind == TstGlobalGroup) {
        manager.undoStack()->undo();
        QVERIFY(m.well->globalAttributeGroup().id().isNull());
    }
}

// Listeners of the well may look the new group up by id, so it has to be registered by the time
// the signal is sent, on the first run and on redo alike.
void tst_PdmuAttributeGroupCommands::registryBeforeSignal()
{
    TstGroupModel m;
    PdmuUndoManager manager;
    QList<bool> registeredAtSignal;
    // Samples the registry during the emission itself; a check after the command returned could
    // not tell which came first.
    connect(m.well.data(), &PdmWell::attributeGroupAdded, this,
            [&](const PdmAttributeGroupHandle &) { registeredAtSignal << m.registered(m.g2); });
    QSignalSpy removed(m.well.data(), &PdmWell::attributeGroupRemoved);
    manager.pushCommand(new PdmuAddAttrGroupCommand(m.dm.get(), m.well, m.g2));
    manager.undoStack()->undo();
    // Building and pushing the add must not emit a removal, so the single entry belongs to the
    // undo.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<PdmAttributeGroupHandle>().id(), m.g2->id());
    QVERIFY(!m.registered(m.g2));
    manager.undoStack()->redo();
    // Two entries, one from the first application and one from the redo. A false would mean the
    // signal came before the registration, a third entry that the push applied the change again.
    QCOMPARE(registeredAtSignal, (QList<bool>{true, true}));
}

void tst_PdmuAttributeGroupCommands::removedGroupComesBackWhole()
{
    TstGroupModel m;
    PdmuUndoManager manager;
    // This reference keeps the attribute alive while the command has it out of the model, so the
    // later comparisons are between objects and not just names.
    const PdmSharedAttribute a = m.g1->attribute(QStringLiteral("a"));
    manager.pushCommand(new PdmuDelAttrGroupCommand(m.dm.get(), m.well, m.g1));
    QVERIFY(m.well->attributeGroups().isEmpty());
    manager.undoStack()->undo();
    QCOMPARE(m.well->attributeGroups().size(), 1);
    QCOMPARE(m.well->attributeGroups().at(0).data(), m.g1);
    // The registry must give the very same group under its old id, since a rebuilt copy would
    // leave other holders of the pointer with a stale object.
    QCOMPARE(m.dm->typedObject<PdmAttributeGroup>(m.g1->id()), m.g1);
    QCOMPARE(m.g1->attribute(QStringLiteral("a")), a);
    QCOMPARE(m.dm->object(a->id()), a.staticCast<PdmBaseObject>());
}

// Adding a group the well holds already must not let undo take it away.
void tst_PdmuAttributeGroupCommands::heldGroupChangesNothing()
{
    TstGroupModel m;
    PdmuUndoManager manager;
    // The registry tail is included here, as neither command may register or unregister anything.
    const QStringList before = m.snapshot();
    manager.pushCommand(new PdmuAddAttrGroupCommand(m.dm.get(), m.well, m.g1));
    // The mirror case: G2 is not in the well, so there is nothing to remove and undo must not put
    // it there.
    manager.pushCommand(new PdmuDelAttrGroupCommand(m.dm.get(), m.well, m.g2));
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->undo();
    manager.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    QVERIFY(m.registered(m.g1));
    QVERIFY(m.registered(m.g2));
}

void tst_PdmuAttributeGroupCommands::lithology()
{
    // Declared before the manager and so destroyed after it; the commands the manager holds are
    // given a bare pointer to this object.
    TstCatalogue catalogue;
    PdmuUndoManager manager;
    PdmuLithology sand;
    sand.id = 12;
    sand.parentId = 3;
    sand.name = QStringLiteral("Arenito:fino");
    sand.shortName = QStringLiteral("af");
    sand.patternName = QStringLiteral("arenito");
    sand.color = QColor(200, 180, 20);
    sand.properties.insert(1, 0.25);
    auto *cmd = new PdmuAddLithologyCommand(sand, &catalogue);
    QCOMPARE(cmd->text(), QStringLiteral("- Adição de litologia"));
    // The insert has happened before any push, with the id and parent taken from the lithology.
    QCOMPARE(catalogue.log, QStringList{QStringLiteral("insert 12 under 3")});
    manager.pushCommand(cmd);
    // Still one entry, so the push did not insert again.
    QCOMPARE(catalogue.log.size(), 1);
    // The command keeps its own copy.
    sand.name = QStringLiteral("outro");
    manager.undoStack()->undo();
    QVERIFY(catalogue.lithologies.isEmpty());
    manager.undoStack()->redo();
    // The full history after one undo and one redo: the redo inserts under the same id and parent
    // as the first time.
    QCOMPARE(catalogue.log, (QStringList{QStringLiteral("insert 12 under 3"),
                                         QStringLiteral("remove 12"),
                                         QStringLiteral("insert 12 under 3")}));
    // value() gives a default lithology if the id is missing, in which case the name check below
    // fails.
    const PdmuLithology back = catalogue.lithologies.value(12);
    QCOMPARE(back.name, QStringLiteral("Arenito:fino"));
    QCOMPARE(back.shortName, QStringLiteral("af"));
    QCOMPARE(back.patternName, QStringLiteral("arenito"));
    QCOMPARE(back.color, QColor(200, 180, 20));
    QCOMPARE(back.properties.value(1), 0.25);
}

// The catalogue refused a lithology whose id it holds: undo must not remove the one it had.
void tst_PdmuAttributeGroupCommands::refusedLithologyStays()
{
    TstCatalogue catalogue;
    PdmuUndoManager manager;
    PdmuLithology shale;
    shale.id = 5;
    shale.name = QStringLiteral("Folhelho");
    catalogue.insertLithology(shale);
    // Drops the entry of the direct insert, so what is logged from here on comes from the command.
    catalogue.log.clear();
    PdmuLithology other = shale;
    other.name = QStringLiteral("Outro");
    manager.pushCommand(new PdmuAddLithologyCommand(other, &catalogue));
    manager.undoStack()->undo();
    manager.undoStack()->redo();
    // A refused insert is not logged but any removal is, so an empty log means that undo asked for
    // no removal and redo got nothing in.
    QCOMPARE(catalogue.log, QStringList());
    QCOMPARE(catalogue.lithologies.value(5).name, QStringLiteral("Folhelho"));
}

void tst_PdmuAttributeGroupCommands::absentTargetChangesNothing_data()
{
    QTest::addColumn<TstGroupCommand>("kind");
    // Exactly one of the two targets is missing in a row: true gives a null well with a real
    // group, false the real well with a null group.
    QTest::addColumn<bool>("noWell");
    QTest::newRow("add, no well") << TstAddGroup << true;
    QTest::newRow("add, no group") << TstAddGroup << false;
    QTest::newRow("del, no well") << TstDelGroup << true;
    QTest::newRow("del, no group") << TstDelGroup << false;
}

// Without its well or group a command is still pushed, undone and redone, and changes nothing.
void tst_PdmuAttributeGroupCommands::absentTargetChangesNothing()
{
    QFETCH(TstGroupCommand, kind);
    QFETCH(bool, noWell);
    TstGroupModel m;
    PdmuUndoManager manager;
    const QStringList before = m.snapshot();
    const PdmSharedWell well = noWell ? PdmSharedWell() : m.well;
    PdmSharedAttributeGroup group;
    // Picks the group with which the command would have worked had the well been there, G2 for an
    // add and G1 for a delete, so the null well is the sole reason for doing nothing.
    if (noWell)
        group = kind == TstAddGroup ? m.g2 : m.g1;
    if (kind == TstAddGroup)
        manager.pushCommand(new PdmuAddAttrGroupCommand(m.dm.get(), well, group));
    else
        manager.pushCommand(new PdmuDelAttrGroupCommand(m.dm.get(), well, group));
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->redo();
    QCOMPARE(m.snapshot(), before);
    QVERIFY(m.registered(m.g1));
    QVERIFY(m.registered(m.g2));
}

QTEST_MAIN(tst_PdmuAttributeGroupCommands)
#include "tst_pdmuAttributeGroupCommands.moc"
