/*
 * Checks the undo commands that add and remove object attributes, and the snapshot helpers used to
 * judge them. init builds a data manager holding a well with a curve group, a zone and an
 * attribute group, and cleanup takes it all down again. A command makes its change when
 * constructed, so the tests look at the object first, then push the step and go through undo and
 * redo, comparing snapshots and logged signals. The last tests turn to the snapshots themselves,
 * which must differ after even the smallest change for the other comparisons to mean anything.
 */
#include "pdmuObjectAttributeCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuTestGroup.h"
#include "pdmuUndoManager.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QStringList>
#include <QTest>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

// Declared ahead of its definition because the metatype declaration below names it.
class tst_PdmuObjectAttributeCommands;
// Lets a test data column hold a function that takes the test object; the snapshotSeesChanges rows
// are such functions.
Q_DECLARE_METATYPE(std::function<void(tst_PdmuObjectAttributeCommands *)>)

class tst_PdmuObjectAttributeCommands : public QObject
{
    Q_OBJECT

private slots:
    // Called before every test function and again for every data row, so each row starts from
    // fresh objects.
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void groupUndoesInReverse();
    void tags_data();
    void tags();
    void nullObject();
    void snapshotSeesChanges_data();
    void snapshotSeesChanges();
    void catalogueSnapshot();

private:
    PdmSharedBaseObject target(const QString &name) const;
    void watch(const PdmSharedBaseObject &object);

    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
    PdmSharedWell m_well;
    PdmSharedCurveGroup m_group;
    PdmSharedZone m_zone;
    PdmSharedAttributeGroup m_attributes;
    // Filled only by the "unreached object registered" row, to keep that zone alive until cleanup.
    PdmSharedZone m_loose;
    // Attribute signals logged by watch as text, in the order they arrive.
    QStringList m_events;
};

void tst_PdmuObjectAttributeCommands::init()
{
    m_dm.reset(new PdmDataManager());
    m_undo.reset(new PdmuUndoManager());
    m_well = m_dm->createShared(new PdmWell(QStringLiteral("7-ABC-1-RJS")));
    m_well->setPos(512345.25, 7501234.5);
    // Four rows: the change rows further down rely on this when they address row 3 or set four
    // line ids.
    m_group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 4);
    // A failure here returns from init, and Qt Test then skips the test function that would have
    // used the half-built objects.
    QVERIFY(m_group);
    m_well->addCurveGroup(PdmCurveGroupHandle(m_group), m_well);
    m_zone = m_dm->createShared(new PdmZone(QStringLiteral("Reservatório"), 1000.0, 1100.5));
    m_well->addZone(PdmZoneHandle(m_zone), m_well);
    m_attributes = m_dm->createShared(new PdmAttributeGroup(QStringLiteral("Propriedades")));
    m_attributes->addAttribute(m_dm->createShared(
        new PdmAttribute(QStringLiteral("porosidade"), QVariant(0.25), Unit())));
    m_well->addAttributeGroup(PdmAttributeGroupHandle(m_attributes));
    // One test object serves all rows, so the log would otherwise still hold the events of the
    // previous row.
    m_events.clear();
}

// The undo manager goes first, so its commands are gone before the objects they act on, and the
// data manager goes last, after the shared pointers to its objects.
void tst_PdmuObjectAttributeCommands::cleanup()
{
    m_undo.reset();
    m_loose.reset();
    m_attributes.reset();
    m_zone.reset();
    m_group.reset();
    m_well.reset();
    m_dm.reset();
}

// Turns the object name of a data row into the live object. Rows can't hold the object itself,
// since Qt Test runs the _data function before init has created anything.
PdmSharedBaseObject tst_PdmuObjectAttributeCommands::target(const QString &name) const
{
    if (name == QLatin1String("well"))
        return m_well;
    if (name == QLatin1String("group"))
        return m_group;
    if (name == QLatin1String("curve"))
        return m_group->curve(QStringLiteral("b"));
    if (name == QLatin1String("zone"))
        return m_zone;
    if (name == QLatin1String("attribute"))
        return m_attributes->attribute(QStringLiteral("porosidade"));
    // An unknown name gives a null pointer, which the check in roundTrip reports as a failure of
    // that row.
    return PdmSharedBaseObject();
}

// Logs the attribute signals of one object. The value is written with its type, as in "added
// k=int:3", so a value restored with the wrong type shows up as well.
void tst_PdmuObjectAttributeCommands::watch(const PdmSharedBaseObject &object)
{
    connect(object.data(), &PdmBaseObject::objectAttributeAdded, this,
            [this](const QString &name, const QVariant &value) {
                m_events << QStringLiteral("added %1=%2").arg(name, PdmuSnapshot::variant(value));
            });
    connect(object.data(), &PdmBaseObject::objectAttributeRemoved, this,
            [this](const QString &name) { m_events << QStringLiteral("removed ") + name; });
}

void tst_PdmuObjectAttributeCommands::roundTrip_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QVariantMap>("initial");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariantMap>("after");
    // The last three columns list the signals expected while the command is constructed, on undo
    // and on redo.
    QTest::addColumn<QStringList>("built");
    QTest::addColumn<QStringList>("undone");
    QTest::addColumn<QStringList>("redone");

    const QVariantMap none;
    // Values are wrapped in QVariant because the stream operator checks each item's type against
    // its column. The key was absent, so undo has to remove it and leave isLand alone.
    QTest::newRow("add absent, well")
        << "well" << QVariantMap{{"isLand", true}} << false << "rotaryTable" << QVariant(25.5)
        << QVariantMap{{"isLand", true}, {"rotaryTable", 25.5}}
        << QStringList{"added rotaryTable=double:25.5"} << QStringList{"removed rotaryTable"}
        << QStringList{"added rotaryTable=double:25.5"};
    // Replacing a value is announced by a single "added" signal with the new value, with no
    // "removed" before it; undo does the same with the old one.
    QTest::newRow("replace, curve group")
        << "group" << QVariantMap{{"Comment", "velho"}} << false << "Comment"
        << QVariant(QStringLiteral("novo")) << QVariantMap{{"Comment", "novo"}}
        << QStringList{"added Comment=QString:\"novo\""}
        << QStringList{"added Comment=QString:\"velho\""}
        << QStringList{"added Comment=QString:\"novo\""};
    QTest::newRow("replace with another type, curve")
        << "curve" << QVariantMap{{"k", 3}} << false << "k" << QVariant(QStringLiteral("3x"))
        << QVariantMap{{"k", "3x"}} << QStringList{"added k=QString:\"3x\""}
        << QStringList{"added k=int:3"} << QStringList{"added k=QString:\"3x\""};
    // Setting 7 over 7 emits nothing at any stage, so the command must notice that nothing
    // changes.
    QTest::newRow("same value, zone")
        << "zone" << QVariantMap{{"k", 7}} << false << "k" << QVariant(7)
        << QVariantMap{{"k", 7}} << QStringList{} << QStringList{} << QStringList{};
    // An invalid QVariant is still a stored value: the key exists afterwards, and undo has to
    // remove it. A command therefore can't use an invalid old value as its sign that the key was
    // absent.
    QTest::newRow("add invalid value, attribute")
        << "attribute" << none << false << "k" << QVariant() << QVariantMap{{"k", QVariant()}}
        << QStringList{"added k=<invalid>"} << QStringList{"removed k"}
        << QStringList{"added k=<invalid>"};
    QTest::newRow("remove present, well")
        << "well" << QVariantMap{{"a", 1.5}, {"k", "x"}} << true << "k" << QVariant()
        << QVariantMap{{"a", 1.5}} << QStringList{"removed k"}
        << QStringList{"added k=QString:\"x\""} << QStringList{"removed k"};
    QTest::newRow("remove absent, curve group")
        << "group" << QVariantMap{{"a", 1}} << true << "k" << QVariant()
        << QVariantMap{{"a", 1}} << QStringList{} << QStringList{} << QStringList{};
    // The mirror case: the removed key held an invalid value, so undo has to put the key back with
    // that value instead of treating it as absent.
    QTest::newRow("remove present invalid value, zone")
        << "zone" << QVariantMap{{"k", QVariant()}} << true << "k" << QVariant() << none
        << QStringList{"removed k"} << QStringList{"added k=<invalid>"}
        << QStringList{"removed k"};
}

void tst_PdmuObjectAttributeCommands::roundTrip()
{
    QFETCH(QString, object);
    QFETCH(QVariantMap, initial);
    QFETCH(bool, remove);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QVariantMap, after);
    QFETCH(QStringList, built);
    QFETCH(QStringList, undone);
    QFETCH(QStringList, redone);

    const PdmSharedBaseObject obj = target(object);
    QVERIFY(obj);
    // Set before the snapshot and before watch, so the starting attributes are part of the state
    // to return to and leave no entries in the log.
    for (auto it = initial.cbegin(); it != initial.cend(); ++it)
        obj->addObjectAttribute(it.key(), it.value());
    const QStringList before = pdmuSnapshot(m_dm.get(), m_well);
    watch(obj);

    auto *step = new PdmuUndoCommand(QStringLiteral("Alteração de atributos"));
    PdmuUndoCommand *cmd = nullptr;
    // The command belongs to step as its child, and constructing it already performs the change.
    // That is why the log and the attributes are checked before anything is pushed.
    if (remove)
        cmd = new PdmuDelObjectAttributeCommand(obj, name, step);
    else
        cmd = new PdmuAddObjectAttributeCommand(obj, name, value, step);
    QCOMPARE(cmd->text(), QStringLiteral("- "));
    QCOMPARE(cmd->tag(), 0);
    QVERIFY(cmd->widget() == nullptr);
    QCOMPARE(m_events, built);
    QCOMPARE(QVariantMap(obj->objectAttributes()), after);
    const QStringList changed = pdmuSnapshot(m_dm.get(), m_well);

    // Emptied so that the next check proves that the push emits no signal. Pushing onto a Qt undo
    // stack calls redo at once, and that first call must not repeat a change already made.
    m_events.clear();
    m_undo->pushCommand(step);
    QCOMPARE(m_events, QStringList());
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), changed);

    m_undo->undoStack()->undo();
    QCOMPARE(m_events, undone);
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), before);
    // Compared as maps, so a leftover key fails as surely as a wrong value.
    QCOMPARE(QVariantMap(obj->objectAttributes()), initial);

    m_events.clear();
    m_undo->undoStack()->redo();
    QCOMPARE(m_events, redone);
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), changed);

    // A second undo shows that redo left the command able to restore the start again.
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), before);
}

void tst_PdmuObjectAttributeCommands::groupUndoesInReverse()
{
    // Several changes of one key in one step: only a last-first undo gives back the start.
    m_well->addObjectAttribute(QStringLiteral("k"), 1);
    const QStringList before = pdmuSnapshot(m_dm.get(), m_well);
    auto *step = new PdmuUndoCommand(QStringLiteral("Passo"));
    new PdmuAddObjectAttributeCommand(m_well, QStringLiteral("k"), 2, step);
    new PdmuAddObjectAttributeCommand(m_well, QStringLiteral("k"), 3, step);
    // k is now 3 and is removed here; the next command finds no k and has nothing to do. Undone
    // last to first, j goes, then k returns as 3, 2 and 1. Undone first to last, k would end as 3.
    new PdmuDelObjectAttributeCommand(m_well, QStringLiteral("k"), step);
    new PdmuDelObjectAttributeCommand(m_well, QStringLiteral("k"), step);
    new PdmuAddObjectAttributeCommand(m_well, QStringLiteral("j"), 5, step);
    const QVariantMap expected{{"j", 5}};
    QCOMPARE(QVariantMap(m_well->objectAttributes()), expected);
    const QStringList changed = pdmuSnapshot(m_dm.get(), m_well);
    m_undo->pushCommand(step);
    // The second round catches a command that loses its saved value after one undo and redo.
    for (int round = 0; round < 2; ++round) {
        m_undo->undoStack()->undo();
        QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), before);
        m_undo->undoStack()->redo();
        QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), changed);
    }
}

// A command's tag depends on the id of its object: the working copy id gives 2, an ordinary id
// such as 41 gives 0.
void tst_PdmuObjectAttributeCommands::tags_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<int>("tag");
    QTest::newRow("working copy") << quint32(PdmWorkingCopyId) << 2;
    QTest::newRow("project object") << quint32(41) << 0;
}

void tst_PdmuObjectAttributeCommands::tags()
{
    QFETCH(quint32, id);
    QFETCH(int, tag);
    PdmSharedBaseObject curve(new PdmNumericCurve(QStringLiteral("GR"), PdmId(id)));
    // Both commands live on the stack without a parent and are never pushed, so the missing k at
    // the end comes from their constructors alone.
    PdmuAddObjectAttributeCommand add(curve, QStringLiteral("k"), 1);
    PdmuDelObjectAttributeCommand del(curve, QStringLiteral("k"));
    QCOMPARE(add.tag(), tag);
    QCOMPARE(del.tag(), tag);
    QVERIFY(!curve->hasObjectAttribute(QStringLiteral("k")));
}

// A null object must be tolerated by construction, push, undo and redo. The count stays 1 because
// undo and redo move the stack's position without dropping the step.
void tst_PdmuObjectAttributeCommands::nullObject()
{
    auto *step = new PdmuUndoCommand(QStringLiteral("Passo"));
    new PdmuAddObjectAttributeCommand(PdmSharedBaseObject(), QStringLiteral("k"), 1, step);
    new PdmuDelObjectAttributeCommand(PdmSharedBaseObject(), QStringLiteral("k"), step);
    m_undo->pushCommand(step);
    m_undo->undoStack()->undo();
    m_undo->undoStack()->redo();
    QCOMPARE(m_undo->undoStack()->count(), 1);
}

// The snapshot must see every kind of change the commands of the model make.
void tst_PdmuObjectAttributeCommands::snapshotSeesChanges_data()
{
    QTest::addColumn<std::function<void(tst_PdmuObjectAttributeCommands *)>>("change");
    // The lambdas below reach private members such as m_well because they are written inside a
    // member function of the class.
    typedef tst_PdmuObjectAttributeCommands T;
    // Near 7.5 million, neighbouring doubles lie about 9.3e-10 apart, so this is the next value
    // after 7501234.5. Text with too few digits would show both alike.
    QTest::newRow("well position")
        << std::function<void(T *)>([](T *t) { t->m_well->setPos(512345.25, 7501234.500000001); });
    QTest::newRow("attribute value, last digit")
        << std::function<void(T *)>([](T *t) {
               // One step above 0.25 as a double; it takes 17 significant digits to tell the two
               // apart.
               t->m_attributes->attribute(QStringLiteral("porosidade"))->setValue(0.25000000000000006);
           });
    QTest::newRow("object attribute with invalid value")
        << std::function<void(T *)>([](T *t) {
               t->m_zone->addObjectAttribute(QStringLiteral("x"), QVariant());
           });
    QTest::newRow("curve value")
        << std::function<void(T *)>([](T *t) { pdmuTstNumeric(t->m_group)->replace(0, 100.00000000000001); });
    QTest::newRow("invalid flag")
        << std::function<void(T *)>([](T *t) { pdmuTstNumeric(t->m_group)->setValid(3, false); });
    QTest::newRow("NA value")
        << std::function<void(T *)>([](T *t) { pdmuTstNumeric(t->m_group)->setNaValue(true, -999.25); });
    QTest::newRow("second dimension")
        << std::function<void(T *)>([](T *t) {
               PdmMultipleNumericCurve *c = pdmuTstMultiple(t->m_group);
               c->setCurrentDimension(1);
               c->replace(3, 0.0);
               // Returns to dimension 0, so the snapshot has to find the new value in a dimension
               // that is not the current one.
               c->setCurrentDimension(0);
           });
    // The text is itself a double quote, the character the snapshot puts around strings.
    QTest::newRow("text value")
        << std::function<void(T *)>([](T *t) { pdmuTstText(t->m_group)->replace(2, QStringLiteral("\"")); });
    QTest::newRow("line ids")
        << std::function<void(T *)>([](T *t) { t->m_group->setLineIds({0, 1, 2, 7}); });
    QTest::newRow("zone limits")
        << std::function<void(T *)>([](T *t) { t->m_zone->setLimits(1000.0, 1100.25); });
    // The zone is still attached to the well, so this change shows only if the snapshot looks at
    // the registry as well as at the well's tree.
    QTest::newRow("zone out of the registry")
        << std::function<void(T *)>([](T *t) { t->m_dm->removeObjectFromMap(t->m_zone->id()); });
    // The opposite case: the zone leaves the well, while m_zone still holds it.
    QTest::newRow("zone taken from the well")
        << std::function<void(T *)>([](T *t) { t->m_well->removeZone(PdmZoneHandle(t->m_zone)); });
    // Registered with the data manager but attached to nothing, so walking down from the well
    // can't reach it.
    QTest::newRow("unreached object registered")
        << std::function<void(T *)>([](T *t) {
               t->m_loose = t->m_dm->createShared(new PdmZone(QStringLiteral("solta")));
           });
    QTest::newRow("rows removed")
        << std::function<void(T *)>([](T *t) { t->m_group->removeRows(3, 1); });
    // No data changes here; the snapshot has to show the open update state itself.
    QTest::newRow("update block left open")
        << std::function<void(T *)>([](T *t) { t->m_group->beginUpdate(); });
}

void tst_PdmuObjectAttributeCommands::snapshotSeesChanges()
{
    typedef std::function<void(tst_PdmuObjectAttributeCommands *)> Change;
    QFETCH(Change, change);
    const QStringList before = pdmuSnapshot(m_dm.get(), m_well);
    // Reading twice gives the same text: the snapshot changes nothing.
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), before);
    // Rows hold functions taking the test object because m_well and the rest are created anew by
    // init for each row.
    change(this);
    QVERIFY(pdmuSnapshot(m_dm.get(), m_well) != before);
    // Closes the block opened by the "update block left open" row before cleanup releases the
    // group.
    m_group->endUpdate(true);
}

// Does for the semantic catalogue what the other tests do for the well: an attribute command on a
// semantic must show in its snapshot, and undo and redo must restore the exact text.
void tst_PdmuObjectAttributeCommands::catalogueSnapshot()
{
    const PdmSharedSemantic gr = m_dm->addSemantic(new PdmSemantic(
        QStringLiteral("Raios gama"), PdmSemantic::Number, QStringLiteral("gr"), false, false, 0,
        PdmId()));
    QVERIFY(gr);
    const QStringList before = pdmuSnapshotCatalogue(m_dm.get());
    QVERIFY(before.join(QLatin1Char('\n')).contains(QLatin1String("\"Raios gama\"")));
    // The catalogue's semantics carry object attributes too ("pdmSWorkUnit").
    auto *step = new PdmuUndoCommand(QStringLiteral("Passo"));
    new PdmuAddObjectAttributeCommand(gr, QStringLiteral("pdmSWorkUnit"), QStringLiteral("API"),
                                      step);
    const QStringList changed = pdmuSnapshotCatalogue(m_dm.get());
    QVERIFY(changed != before);
    m_undo->pushCommand(step);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshotCatalogue(m_dm.get()), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuSnapshotCatalogue(m_dm.get()), changed);
    // The reference count is part of the snapshot too, so a change in use is seen even when the
    // semantic's own data stays the same.
    gr->incrementReferenceCount();
    QVERIFY(pdmuSnapshotCatalogue(m_dm.get()) != changed);
    gr->decrementReferenceCount();
}

// As the Q_OBJECT class is defined in this .cpp, its generated meta-object code has to be included
// below.
QTEST_MAIN(tst_PdmuObjectAttributeCommands)
#include "tst_pdmuObjectAttributeCommands.moc"
