/*
 * Checks the pdm object model with QtTest: object state bits and their signals, attributes and
 * attribute groups, ids and their text and stream forms, and handles that load objects on demand.
 * Most handle tests follow one path: a handle holds an id and a FakeBridge, the bridge answers
 * from its set of stored ids, and the PdmDataManager keeps the registered objects and the
 * connections waiting for them. Counters in the fakes show whether a step really reached storage.
 * The temporary id counter is shared by the whole process, so it is reset after each test function
 * and data row. In most fixtures the data manager is declared before the bridge that points to it,
 * so it is destroyed after it.
 */
#include "fakePersistence.h"
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

// A model kind of the tests' own, so that typed handles have something to load.
class TstKind : public PdmObject
{
    Q_OBJECT
public:
    explicit TstKind(PdmId id = PdmId()) : PdmObject(id) {}
    // Lets a test fire the signal on demand, so that a hit in the receiver proves the connection
    // exists.
    void poke() { emit poked(); }
signals:
    void poked();
};

// Counts the signals that reach it. The handle tests connect by text with SLOT(hit()), which finds
// the method through the meta-object, so Q_OBJECT and the slots section are both required.
class TstReceiver : public QObject
{
    Q_OBJECT
public:
    int hits = 0;
public slots:
    void hit() { ++hits; }
};

// addColumn and QFETCH must name the same type for a column; a mismatch is reported only when the
// test runs.
typedef QList<quint32> BitList;

// QtTest finds its work through the private slots: each one is run as a test, except those ending
// in _data, which fill the table for the slot of the same name, and the reserved names
// initTestCase and cleanup. A test function moved out of this section would silently stop running.
class tst_PdmObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void stateSignals_data();
    void stateSignals();
    void constructionState();
    void setIdAndNew();
    void maskStateClearsTracker();
    void persistenceDataOwnership();

    void addObjectAttribute_data();
    void addObjectAttribute();
    void removeAndClearObjectAttributes();

    void attributeGroupAddRemove();
    void attributeGroupRename_data();
    void attributeGroupRename();
    void attributeGroupRenameSuccess();
    void attributeGroupLoadError();
    void setOriginComparesIds();

    void idToString_data();
    void idToString();
    void idFromString_data();
    void idFromString();
    void idListToString_data();
    void idListToString();
    void idListFromString_data();
    void idListFromString();
    void idStreamsAsText();
    void idInVariantStreamsAsText_data();
    void idInVariantStreamsAsText();
    void temporaryIdCounter();

    void nullHandle();
    void handleFromObject();
    void handleLoadsThroughBridge();
    void handleLoadNeverReadsStorage();
    void handleLoadFailure();
    void handleCopiesAndTrackers();
    void handleTrackerChaining();
    void handleConnect();
    void handleDisconnectPending();
    void handleEqualityById();
    void dbLoadHandle_data();
    void dbLoadHandle();
    void pdmCastKinds();
};

void tst_PdmObject::initTestCase()
{
    // Must run before the tests: idInVariantStreamsAsText looks the type up by its name, and so
    // does QVariant when it reads a user type from a stream.
    PdmRegisterIdMetaType();
}

void tst_PdmObject::cleanup()
{
    // Also runs after a failed test, so ids taken there do not shift the exact values that a later
    // test expects.
    PdmResetTemporaryIdCounter();
}

void tst_PdmObject::stateSignals_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<BitList>("changes");
    QTest::addColumn<int>("stateSignals");
    QTest::addColumn<int>("objectSignals");
    QTest::addColumn<quint32>("finalState");

    // Starting from state 0, 0x10 makes the object dirty and gives the single stateChanged; 0x20
    // finds it already dirty. Each call gives an objectChanged, and the bits add up: 0x10 | 0x20 =
    // 0x30.
    QTest::newRow("clean, two changes") << 5u << BitList{0x10, 0x20} << 1 << 2 << 0x30u;
    // A change without bits is no change: neither signal is sent, and in the next row it does not
    // use up the first-change announcement either.
    QTest::newRow("zero bits") << 5u << BitList{0} << 0 << 0 << 0u;
    QTest::newRow("zero then a change") << 5u << BitList{0, 0x10} << 1 << 1 << 0x10u;
    // Setting a bit that is already set leaves the state alone but still sends objectChanged,
    // hence two object signals for one bit.
    QTest::newRow("same bit twice") << 5u << BitList{0x10, 0x10} << 1 << 2 << 0x10u;
    // Id 0 makes the object new, so its state starts at 0x80000000 rather than 0. It is never
    // clean, so no change counts as the first one.
    QTest::newRow("new object never emits stateChanged")
        << 0u << BitList{0x10, 0x20} << 0 << 2 << 0x80000030u;
}

void tst_PdmObject::stateSignals()
{
    QFETCH(quint32, id);
    QFETCH(BitList, changes);
    QFETCH(int, stateSignals);
    QFETCH(int, objectSignals);
    QFETCH(quint32, finalState);

    // Braces are needed here: with parentheses the line would declare a function taking a PdmId
    // named id.
    PdmBaseObject object{PdmId(id)};
    // Both signals write to one list because their relative order matters, which two separate
    // spies could not show.
    QList<QByteArray> order;
    connect(&object, &PdmBaseObject::stateChanged, this, [&] { order << "state"; });
    connect(&object, &PdmBaseObject::objectChanged, this, [&] { order << "object"; });
    for (quint32 bits : changes)
        object.setChanged(bits);

    QCOMPARE(int(order.count("state")), stateSignals);
    QCOMPARE(int(order.count("object")), objectSignals);
    // The guard covers rows without a stateChanged: there the list is either empty, where first()
    // must not be called, or starts with "object", as in the new-object row.
    if (stateSignals > 0)
        QCOMPARE(order.first(), QByteArray("state"));
    QCOMPARE(object.state(), finalState);
}

void tst_PdmObject::constructionState()
{
    // Without an id the object counts as new, and the top bit of the state is what records that.
    PdmBaseObject fresh;
    QCOMPARE(fresh.state(), 0x80000000u);
    QVERIFY(fresh.isNew());
    QVERIFY(fresh.id().isNull());
    QVERIFY(!fresh.persistenceData());
    QVERIFY(fresh.objectAttributes().isEmpty());

    // An object built with an id is taken as already existing: no new bit and nothing changed. Its
    // origin is a null handle with no bridge, so there is nothing it could load.
    PdmObject loaded{PdmId(7)};
    QCOMPARE(loaded.state(), 0u);
    QCOMPARE(loaded.id(), PdmId(7));
    QCOMPARE(loaded.origin().id(), PdmId());
    QVERIFY(!loaded.origin().bridge());
    QVERIFY(!loaded.origin().isLoaded());
    QVERIFY(loaded.objectAttributeGroups().isEmpty());
}

void tst_PdmObject::setIdAndNew()
{
    PdmBaseObject object{PdmId(3)};
    QSignalSpy objectSpy(&object, &PdmBaseObject::objectChanged);

    // Setting the id it already has must not mark the object as changed; only the different id
    // below sets bit 0x1 and sends a signal.
    object.setId(PdmId(3));
    QCOMPARE(object.state(), 0u);
    QCOMPARE(objectSpy.count(), 0);

    object.setId(PdmId(4));
    QCOMPARE(object.id(), PdmId(4));
    QCOMPARE(object.state(), 0x1u);
    QCOMPARE(objectSpy.count(), 1);

    // The new flag toggles only the top bit and leaves the change bits as they are: 0x1 becomes
    // 0x80000001 and then 0x1 again. It sends no objectChanged, so the spy stays at the one signal
    // from setId.
    object.setNew(true);
    QCOMPARE(object.state(), 0x80000001u);
    object.setNew(false);
    QCOMPARE(object.state(), 0x1u);
    QCOMPARE(objectSpy.count(), 1);
}

void tst_PdmObject::maskStateClearsTracker()
{
    PdmBaseObject object{PdmId(9)};
    // The object takes ownership of the tracker; this raw pointer serves only to read the fake's
    // counters and is valid while the object lives and keeps this tracker.
    auto *tracker = new FakeTracker(PdmPersistanceCreator::UnknownKind);
    object.setPersistenceData(tracker);
    object.setChanged(0x30);

    QSignalSpy stateSpy(&object, &PdmBaseObject::stateChanged);
    QSignalSpy objectSpy(&object, &PdmBaseObject::objectChanged);
    // The argument names the bits to keep, not those to drop: 0x30 & 0x10 leaves 0x10. The tracker
    // is cleared on every call, even when bits remain, and no signal is sent. Other tests rely on
    // this and use maskState(0) to get a clean object quietly.
    object.maskState(0x10);
    QCOMPARE(object.state(), 0x10u);
    QCOMPARE(tracker->clearCount, 1);
    QCOMPARE(tracker->lastCleared, &object);
    object.maskState(0);
    QCOMPARE(object.state(), 0u);
    QCOMPARE(tracker->clearCount, 2);
    QCOMPARE(stateSpy.count(), 0);
    QCOMPARE(objectSpy.count(), 0);

    // Clean again: the next change is a first change.
    object.setChanged(0x40);
    QCOMPARE(stateSpy.count(), 1);
}

// The tracker must go with its object, and a replaced tracker must not leak.
class CountingTracker : public PdmPersistanceData
{
public:
    // The counter belongs to the caller and must outlive the tracker, because the destructor
    // writes to it.
    explicit CountingTracker(int *destroyed) : m_destroyed(destroyed) {}
    ~CountingTracker() override { ++*m_destroyed; }
    void clear(PdmBaseObject *) override {}

private:
    int *m_destroyed;
};

void tst_PdmObject::persistenceDataOwnership()
{
    // Declared outside the inner block so that it can still be read after the object and its last
    // tracker are gone.
    int destroyed = 0;
    {
        PdmBaseObject object{PdmId(1)};
        object.setPersistenceData(new CountingTracker(&destroyed));
        // Replacing the tracker destroys the first one at once, giving 1; the second goes with the
        // object at the end of the block, giving 2.
        object.setPersistenceData(new CountingTracker(&destroyed));
        QCOMPARE(destroyed, 1);
    }
    QCOMPARE(destroyed, 2);
}

void tst_PdmObject::addObjectAttribute_data()
{
    // An invalid variant in this column means that the attribute does not exist beforehand, not
    // that it exists with an invalid value.
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("result");

    QTest::newRow("absent name") << QVariant() << QVariant(QStringLiteral("x")) << true;
    QTest::newRow("equal text") << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x"))
                                << false;
    QTest::newRow("different text") << QVariant(QStringLiteral("x"))
                                    << QVariant(QStringLiteral("y")) << true;
    QTest::newRow("equal number") << QVariant(2.5) << QVariant(2.5) << false;
    // QVariant equality as Qt 6 defines it: numbers by value across their types, a text
    // against a number after converting the text; other types only with their own type.
    QTest::newRow("int and double of one value") << QVariant(1) << QVariant(1.0) << false;
    // The text converts to 1, which equals the stored number, so the call changes nothing and the
    // attribute remains an int.
    QTest::newRow("text \"1\" after number 1") << QVariant(1) << QVariant(QStringLiteral("1"))
                                               << false;
    QTest::newRow("text \"x\" after number 1") << QVariant(1) << QVariant(QStringLiteral("x"))
                                               << true;
    QTest::newRow("bytes after equal text") << QVariant(QStringLiteral("x"))
                                            << QVariant(QByteArray("x")) << true;
    // An invalid value is stored like any other: the attribute then exists, although reading it
    // gives the same invalid variant as an absent name. Only hasObjectAttribute tells the two
    // apart.
    QTest::newRow("invalid value after a value") << QVariant(1) << QVariant() << true;
}

void tst_PdmObject::addObjectAttribute()
{
    QFETCH(QVariant, before);
    QFETCH(QVariant, value);
    QFETCH(bool, result);

    PdmBaseObject object{PdmId(1)};
    if (before.isValid()) {
        QVERIFY(object.addObjectAttribute(QStringLiteral("key"), before));
        // Adding the earlier value set bit 0x2 as well; it is cleared so that the state checked
        // below comes from the second call alone.
        object.maskState(0);
    }
    QSignalSpy addedSpy(&object, &PdmBaseObject::objectAttributeAdded);
    QSignalSpy objectSpy(&object, &PdmBaseObject::objectChanged);

    QCOMPARE(object.addObjectAttribute(QStringLiteral("key"), value), result);
    if (result) {
        QCOMPARE(object.state(), 0x2u);
        QCOMPARE(objectSpy.count(), 1);
        QCOMPARE(addedSpy.count(), 1);
        QCOMPARE(addedSpy.at(0).at(0).toString(), QStringLiteral("key"));
        // value<QVariant>() gives the signal's argument whether the spy holds it directly or
        // wrapped in another variant.
        QCOMPARE(addedSpy.at(0).at(1).value<QVariant>(), value);
        QCOMPARE(object.objectAttribute(QStringLiteral("key")), value);
        QVERIFY(object.hasObjectAttribute(QStringLiteral("key")));
    } else {
        QCOMPARE(object.state(), 0u);
        QCOMPARE(objectSpy.count(), 0);
        QCOMPARE(addedSpy.count(), 0);
        QCOMPARE(object.objectAttribute(QStringLiteral("key")), before);
        // Comparing values is not enough here: for 1 followed by 1.0 both compare equal, and only
        // the type shows that the old int was kept and not overwritten by the double.
        QCOMPARE(object.objectAttribute(QStringLiteral("key")).metaType(), before.metaType());
    }
}

void tst_PdmObject::removeAndClearObjectAttributes()
{
    PdmBaseObject object{PdmId(1)};
    QSignalSpy removedSpy(&object, &PdmBaseObject::objectAttributeRemoved);
    QSignalSpy clearedSpy(&object, &PdmBaseObject::objectAttributeCleared);
    QSignalSpy objectSpy(&object, &PdmBaseObject::objectChanged);

    // Removing an unknown name and clearing an empty set are both silent: no bit, no signal.
    object.removeObjectAttribute(QStringLiteral("absent"));
    object.clearObjectAttributes();
    QCOMPARE(object.state(), 0u);
    QCOMPARE(objectSpy.count() + removedSpy.count() + clearedSpy.count(), 0);
    QVERIFY(!object.objectAttribute(QStringLiteral("absent")).isValid());

    // Added in reverse order on purpose: the keys come back sorted by name, not in the order of
    // insertion.
    object.addObjectAttribute(QStringLiteral("b"), 2);
    object.addObjectAttribute(QStringLiteral("a"), 1);
    QCOMPARE(object.objectAttributes().keys(), (QStringList{"a", "b"}));
    object.maskState(0);
    objectSpy.clear();

    object.removeObjectAttribute(QStringLiteral("a"));
    QCOMPARE(removedSpy.count(), 1);
    QCOMPARE(removedSpy.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(object.state(), 0x2u);
    QCOMPARE(objectSpy.count(), 1);

    // "b" is still present, so there is something to clear. The count of 2 is one objectChanged
    // for the removal and one for the whole clearing.
    object.clearObjectAttributes();
    QCOMPARE(clearedSpy.count(), 1);
    QVERIFY(object.objectAttributes().isEmpty());
    QCOMPARE(objectSpy.count(), 2);
}

void tst_PdmObject::attributeGroupAddRemove()
{
    PdmDataManager dataManager;
    // createShared registers the object with the data manager, which the removal at the end of
    // this test depends on.
    QSharedPointer<PdmObject> group = dataManager.createShared(new PdmObject);
    PdmObject owner{PdmId(50)};
    QSignalSpy addedSpy(&owner, &PdmObject::objectAttributeGroupAdded);
    QSignalSpy removedSpy(&owner, &PdmObject::objectAttributeGroupRemoved);

    QVERIFY(owner.addObjectAttributeGroup(QStringLiteral("g"), group));
    QCOMPARE(owner.state(), 0x8u);
    QCOMPARE(addedSpy.count(), 1);
    QCOMPARE(addedSpy.at(0).at(0).toString(), QStringLiteral("g"));
    QCOMPARE(addedSpy.at(0).at(1).value<PdmBaseObjectHandle>().id(), group->id());
    // A name already in use is refused and its entry stays: the lookup below still finds the first
    // group, and no second signal is sent.
    QVERIFY(!owner.addObjectAttributeGroup(QStringLiteral("g"), PdmBaseObjectHandle()));
    QCOMPARE(addedSpy.count(), 1);

    // The text is filled beforehand to show that the call empties it, both when the group is found
    // and when the name is unknown. A null result with an empty error therefore means that there
    // is no such group, whereas a failed load leaves a message.
    QString error = QStringLiteral("stale");
    QCOMPARE(owner.objectAttributeGroup(QStringLiteral("g"), &error), group.staticCast<PdmBaseObject>());
    QVERIFY(error.isEmpty());
    error = QStringLiteral("stale");
    QVERIFY(!owner.objectAttributeGroup(QStringLiteral("none"), &error));
    QVERIFY(error.isEmpty());

    owner.maskState(0);
    QVERIFY(!owner.removeObjectAttributeGroup(QStringLiteral("none"), &dataManager));
    QCOMPARE(owner.state(), 0u);

    QVERIFY(dataManager.isRegistered(group->id()));
    // Removing the group also takes it out of the data manager passed in. The object itself lives
    // on through the local shared pointer, so its id can still be compared afterwards.
    QVERIFY(owner.removeObjectAttributeGroup(QStringLiteral("g"), &dataManager));
    QCOMPARE(owner.state(), 0x8u);
    QCOMPARE(removedSpy.count(), 1);
    QCOMPARE(removedSpy.at(0).at(0).toString(), QStringLiteral("g"));
    QCOMPARE(removedSpy.at(0).at(1).value<PdmBaseObjectHandle>().id(), group->id());
    QVERIFY(!dataManager.isRegistered(group->id()));
    QVERIFY(!owner.hasObjectAttributeGroup(QStringLiteral("g")));
}

void tst_PdmObject::attributeGroupRename_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");

    QTest::newRow("old name absent") << "missing" << "fresh";
    QTest::newRow("new name taken") << "a" << "b";
    // The group's id, 777, is never added to the bridge's stored set, so loading it fails. The
    // rename needs the group itself, not just its handle, and must stop before the owner is
    // touched.
    QTest::newRow("group cannot be loaded") << "unloadable" << "fresh";
}

void tst_PdmObject::attributeGroupRename()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);

    PdmDataManager dataManager;
    FakeBridge<PdmBaseObject> bridge(&dataManager);
    QSharedPointer<PdmObject> a = dataManager.createShared(new PdmObject);
    QSharedPointer<PdmObject> b = dataManager.createShared(new PdmObject);
    PdmObject owner{PdmId(60)};
    owner.addObjectAttributeGroup(QStringLiteral("a"), a);
    owner.addObjectAttributeGroup(QStringLiteral("b"), b);
    owner.addObjectAttributeGroup(QStringLiteral("unloadable"),
                                  PdmBaseObjectHandle(PdmId(777), &bridge));
    // The owner and group a both start clean, so any bit found after the refused rename would
    // reveal a half-done change.
    owner.maskState(0);
    a->maskState(0);
    QSignalSpy renamedSpy(&owner, &PdmObject::objectAttributeGroupRenamed);

    QVERIFY(!owner.renameObjectAttributeGroup(oldName, newName));
    QCOMPARE(owner.objectAttributeGroupNames(), (QStringList{"a", "b", "unloadable"}));
    QCOMPARE(owner.state(), 0u);
    QCOMPARE(a->state(), 0u);
    QCOMPARE(renamedSpy.count(), 0);
}

void tst_PdmObject::attributeGroupRenameSuccess()
{
    PdmDataManager dataManager;
    QSharedPointer<PdmObject> a = dataManager.createShared(new PdmObject);
    PdmObject owner{PdmId(60)};
    owner.addObjectAttributeGroup(QStringLiteral("a"), a);
    owner.maskState(0);
    a->maskState(0);
    QSignalSpy renamedSpy(&owner, &PdmObject::objectAttributeGroupRenamed);

    QVERIFY(owner.renameObjectAttributeGroup(QStringLiteral("a"), QStringLiteral("z")));
    // A rename changes both sides: the group gets 0x2, the bit that attribute changes set, and the
    // owner gets 0x8, the bit for its groups. That is why a group that cannot be loaded cannot be
    // renamed.
    QCOMPARE(a->state(), 0x2u);
    QCOMPARE(owner.state(), 0x8u);
    QCOMPARE(owner.objectAttributeGroupNames(), QStringList{"z"});
    QCOMPARE(owner.objectAttributeGroups().value(QStringLiteral("z")).id(), a->id());
    QCOMPARE(renamedSpy.count(), 1);
    QCOMPARE(renamedSpy.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(renamedSpy.at(0).at(1).toString(), QStringLiteral("z"));
}

void tst_PdmObject::attributeGroupLoadError()
{
    PdmDataManager dataManager;
    FakeBridge<PdmBaseObject> bridge(&dataManager);
    // Only 30 can be loaded. Adding a handle does not check this, so 31 is accepted as well and
    // fails later, when the group is asked for.
    bridge.stored.insert(PdmId(30));
    PdmObject owner{PdmId(1)};
    owner.addObjectAttributeGroup(QStringLiteral("stored"), PdmBaseObjectHandle(PdmId(30), &bridge));
    owner.addObjectAttributeGroup(QStringLiteral("lost"), PdmBaseObjectHandle(PdmId(31), &bridge));

    QString error;
    QSharedPointer<PdmBaseObject> stored = owner.objectAttributeGroup(QStringLiteral("stored"), &error);
    QVERIFY(stored);
    QVERIFY(error.isEmpty());
    // The object stays with the stored handle: no second load.
    QVERIFY(owner.objectAttributeGroups().value(QStringLiteral("stored")).isLoaded());
    owner.objectAttributeGroup(QStringLiteral("stored"), &error);
    QCOMPARE(bridge.loadCount, 1);

    // The bridge's own message is passed on, which tells a failed load from an unknown name.
    QVERIFY(!owner.objectAttributeGroup(QStringLiteral("lost"), &error));
    QCOMPARE(error, QStringLiteral("no row 31"));
}

void tst_PdmObject::setOriginComparesIds()
{
    PdmObject object{PdmId(1)};
    // The object already has a null origin, and another null handle has the same id 0, so nothing
    // changes.
    object.setOrigin(PdmHandle<PdmOrigin>());
    QCOMPARE(object.state(), 0u);

    object.setOrigin(PdmHandle<PdmOrigin>(PdmId(12), nullptr));
    QCOMPARE(object.origin().id(), PdmId(12));
    QCOMPARE(object.state(), 0x4u);

    object.maskState(0);
    QSignalSpy objectSpy(&object, &PdmBaseObject::objectChanged);
    // A different handle object with the same id counts as the same origin. Neither handle has a
    // bridge, so the comparison must work without loading anything.
    object.setOrigin(PdmHandle<PdmOrigin>(PdmId(12), nullptr));
    QCOMPARE(object.state(), 0u);
    QCOMPARE(objectSpy.count(), 0);
}

void tst_PdmObject::idToString_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << 0u << "0";
    QTest::newRow("one") << 1u << "1";
    // Ids are written as unsigned decimal numbers; 0xFFFFFFFE read as signed would come out as -2.
    QTest::newRow("first temporary") << 0xFFFFFFFEu << "4294967294";
    QTest::newRow("working copy") << 0xFFFFFFFFu << "4294967295";
}

void tst_PdmObject::idToString()
{
    QFETCH(quint32, id);
    QFETCH(QString, text);
    QCOMPARE(PdmId(id).toString(), text);
}

void tst_PdmObject::idFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("id");
    QTest::newRow("number") << "42" << 42u;
    // This is the highest value that 32 bits can hold; the overflow row is one above it and gives
    // the null id.
    QTest::newRow("largest") << "4294967295" << 0xFFFFFFFFu;
    QTest::newRow("letters") << "abc" << 0u;
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("negative") << "-1" << 0u;
    QTest::newRow("overflow") << "4294967296" << 0u;
    // The whole text has to be a number: "12abc" gives 0 and not the leading 12.
    QTest::newRow("trailing letters") << "12abc" << 0u;
    // QString::toUInt skips blanks around a number and would return 7 here, so the parser has to
    // be stricter than that call alone.
    QTest::newRow("blank around") << " 7 " << 0u;
    QTest::newRow("plus sign") << "+7" << 0u;
    QTest::newRow("hexadecimal") << "0x10" << 0u;
}

void tst_PdmObject::idFromString()
{
    QFETCH(QString, text);
    QFETCH(quint32, id);
    QCOMPARE(PdmId::fromString(text).value(), id);
}

void tst_PdmObject::idListToString_data()
{
    QTest::addColumn<PdmIdList>("ids");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << PdmIdList() << "";
    QTest::newRow("one") << PdmIdList{PdmId(5)} << "5";
    // A null id inside the list is written as "0" and not left out, so the positions survive the
    // way to text and back.
    QTest::newRow("three") << PdmIdList{PdmId(1), PdmId(0), PdmId(0xFFFFFFFE)}
                           << "1;0;4294967294";
}

void tst_PdmObject::idListToString()
{
    QFETCH(PdmIdList, ids);
    QFETCH(QString, text);
    QCOMPARE(PdmIdListToString(ids), text);
}

void tst_PdmObject::idListFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PdmIdList>("ids");
    // Splitting an empty text gives one empty part, which would turn into a list with a single
    // null id. Empty text has to be treated separately to match the empty list of idListToString.
    QTest::newRow("empty") << "" << PdmIdList();
    QTest::newRow("one") << "5" << PdmIdList{PdmId(5)};
    // Each part is read on its own, and one that is empty or no number becomes id 0 instead of
    // being dropped. "5;;7" has three parts and gives 5, 0, 7, and a lone ";" has two and gives 0,
    // 0.
    QTest::newRow("empty part") << "5;;7" << PdmIdList{PdmId(5), PdmId(0), PdmId(7)};
    QTest::newRow("trailing separator") << "5;" << PdmIdList{PdmId(5), PdmId(0)};
    QTest::newRow("only separator") << ";" << PdmIdList{PdmId(0), PdmId(0)};
    QTest::newRow("letters") << "a;3" << PdmIdList{PdmId(0), PdmId(3)};
}

void tst_PdmObject::idListFromString()
{
    QFETCH(QString, text);
    QFETCH(PdmIdList, ids);
    QCOMPARE(PdmIdListFromString(text), ids);
}

void tst_PdmObject::idStreamsAsText()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The id goes out through its own stream operator but is read back as a QString, which
        // pins the format. The atEnd check below shows that nothing else follows the text.
        out << PdmId(4294967294u);
    }
    QDataStream in(bytes);
    QString text;
    in >> text;
    QCOMPARE(text, QStringLiteral("4294967294"));
    QVERIFY(in.atEnd());

    QByteArray garbage;
    {
        QDataStream out(&garbage, QIODevice::WriteOnly);
        out << QStringLiteral("not a number");
    }
    QDataStream in2(garbage);
    // Starts at a value other than 0, so the result proves that the failed parse overwrote the id
    // and did not leave it as it was.
    PdmId id(9);
    in2 >> id;
    QCOMPARE(id, PdmId(0));
}

void tst_PdmObject::idInVariantStreamsAsText_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("Qt 6") << int(QDataStream::Qt_DefaultCompiledVersion);
    QTest::newRow("Qt 4.8 layouts") << int(QDataStream::Qt_4_8);
}

void tst_PdmObject::idInVariantStreamsAsText()
{
    QFETCH(int, version);
    QCOMPARE(QByteArray(QMetaType::fromType<PdmId>().name()), QByteArray("PdmId"));
    // The lookup by name succeeds only once the type has been registered, which initTestCase does.
    QVERIFY(QMetaType::fromName("PdmId").isValid());

    const QVariant value = QVariant::fromValue(PdmId(42));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Writer and readers must use the same version, because the layout of a variant depends on
        // it.
        out.setVersion(version);
        out << value;
        QCOMPARE(out.status(), QDataStream::Ok);
    }

    // A user type: its type id, the null flag, its name, then its own stream form.
    {
        QDataStream raw(bytes);
        raw.setVersion(version);
        quint32 typeId = 0;
        // Starts at 1 so that the 0 checked below can only have come from the stream.
        qint8 isNull = 1;
        char *name = nullptr;
        // Reading into a char pointer allocates the text with new[], and the caller has to free
        // it; the name is therefore copied into a QByteArray before the delete[]. The type id is
        // read only to step past it.
        raw >> typeId >> isNull >> name;
        const QByteArray typeName(name);
        delete[] name;
        QCOMPARE(typeName, QByteArray("PdmId"));
        QCOMPARE(isNull, qint8(0));
        QString text;
        raw >> text;
        QCOMPARE(text, QStringLiteral("42"));
        QVERIFY(raw.atEnd());
    }

    QDataStream in(bytes);
    in.setVersion(version);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.metaType(), QMetaType::fromType<PdmId>());
    QCOMPARE(back.value<PdmId>(), PdmId(42));
    QCOMPARE(back, value);
}

void tst_PdmObject::temporaryIdCounter()
{
    PdmResetTemporaryIdCounter();
    // Reading the counter takes nothing, so the next take returns this same value. Each take
    // lowers it by one: after 0xFFFFFFFE and 0xFFFFFFFD it stands at 0xFFFFFFFC.
    QCOMPARE(PdmTemporaryIdCounter(), PdmId(0xFFFFFFFE));
    QCOMPARE(PdmTakeTemporaryId(), PdmId(0xFFFFFFFE));
    QCOMPARE(PdmTakeTemporaryId(), PdmId(0xFFFFFFFD));
    QCOMPARE(PdmTemporaryIdCounter(), PdmId(0xFFFFFFFC));

    // Persistent: at or below the counter.
    QVERIFY(PdmId(1).isPersistent());
    // This is the counter's own value, which has not been handed out yet, so it still counts as
    // persistent; 0xFFFFFFFD, just above it, was taken and does not. The answer for an id near the
    // limit thus depends on how many temporary ids have been taken so far.
    QVERIFY(PdmId(0xFFFFFFFC).isPersistent());
    QVERIFY(!PdmId(0xFFFFFFFD).isPersistent());
    QVERIFY(PdmId(0xFFFFFFFE).isTemporary());
    QVERIFY(!PdmIsPersistentId(PdmId(PdmWorkingCopyId)));

    PdmResetTemporaryIdCounter();
    QCOMPARE(PdmTakeTemporaryId(), PdmId(0xFFFFFFFE));
}

void tst_PdmObject::nullHandle()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    TstReceiver receiver;

    PdmHandle<TstKind> empty;
    QVERIFY(!empty.data());
    // With id 0 there is nothing to load, so load() reports success while isLoaded() stays false.
    // A true result does not promise an object.
    QVERIFY(empty.load());
    QVERIFY(!empty.isLoaded());
    QVERIFY(!empty.connect(SIGNAL(poked()), &receiver, SLOT(hit())));
    QVERIFY(!empty.disconnect(&receiver));

    // A bridge makes no difference to a null id: the handle must not ask it for anything, as the
    // load count of 0 confirms.
    PdmHandle<TstKind> zeroWithBridge(PdmId(), &bridge);
    QVERIFY(!zeroWithBridge.data());
    QVERIFY(zeroWithBridge.load());
    QCOMPARE(bridge.loadCount, 0);
    QCOMPARE(dataManager.pendingConnectionCount(), 0);
}

void tst_PdmObject::handleFromObject()
{
    PdmDataManager dataManager;
    QSharedPointer<TstKind> object = dataManager.createShared(new TstKind);
    PdmHandle<TstKind> handle(object);
    QCOMPARE(handle.id(), object->id());
    QVERIFY(handle.isLoaded());
    // A handle made from an object needs no bridge, since data() simply returns the object it
    // holds.
    QVERIFY(!handle.bridge());
    QCOMPARE(handle.data(), object);

    // A handle of a base kind made from a derived pointer.
    PdmBaseObjectHandle base = object;
    QCOMPARE(base.id(), object->id());
    QCOMPARE(base.loadedObject(), object.staticCast<PdmBaseObject>());

    // Drops both the id and the object from the handle; the object itself stays alive through the
    // local shared pointer.
    handle.clear();
    QCOMPARE(handle.id(), PdmId());
    QVERIFY(!handle.isLoaded());
}

void tst_PdmObject::handleLoadsThroughBridge()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    bridge.stored.insert(PdmId(20));

    PdmHandle<TstKind> first(PdmId(20), &bridge);
    QVERIFY(!first.isLoaded());
    // Creating the handle loaded nothing; data() is the call that goes to the bridge, and it keeps
    // the result in the handle.
    QSharedPointer<TstKind> object = first.data();
    QVERIFY(object);
    QCOMPARE(object->id(), PdmId(20));
    QCOMPARE(bridge.loadCount, 1);
    QCOMPARE(bridge.readCount, 1);
    QVERIFY(first.isLoaded());

    // Kept: no second load through the same handle.
    QCOMPARE(first.data(), object);
    QCOMPARE(bridge.loadCount, 1);

    // A second handle of the id gets the registered object, not a second copy.
    PdmHandle<TstKind> second(PdmId(20), &bridge);
    QCOMPARE(second.data(), object);
    // The bridge found the object already registered, so storage was read once for both handles.
    // Two copies of one id could otherwise be changed separately.
    QCOMPARE(bridge.readCount, 1);
}

void tst_PdmObject::handleLoadNeverReadsStorage()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    bridge.stored.insert(PdmId(21));

    PdmHandle<TstKind> handle(PdmId(21), &bridge);
    // Storage does have id 21, but load() only looks among the registered objects. It succeeds
    // below as soon as an object with that id has been registered, still without a call to the
    // bridge.
    QVERIFY(!handle.load());
    QCOMPARE(bridge.loadCount, 0);

    QSharedPointer<TstKind> object = dataManager.createShared(new TstKind(PdmId(21)));
    QVERIFY(handle.load());
    QCOMPARE(handle.loadedObject(), object);
    QCOMPARE(bridge.loadCount, 0);

    // An object of another kind under the id does not load a typed handle.
    QSharedPointer<PdmObject> other = dataManager.createShared(new PdmObject(PdmId(22)));
    PdmHandle<TstKind> wrongKind(PdmId(22), &bridge);
    QVERIFY(!wrongKind.load());
}

void tst_PdmObject::handleLoadFailure()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    PdmHandle<TstKind> handle(PdmId(99), &bridge);
    QVERIFY(!handle.data());
    // The handle keeps the bridge's message, so a caller who gets a null pointer can ask for the
    // reason afterwards.
    QCOMPARE(handle.loadError(), QStringLiteral("no row 99"));
    QVERIFY(!handle.isLoaded());
}

void tst_PdmObject::handleCopiesAndTrackers()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    PdmHandle<TstKind> original(PdmId(5), &bridge);
    // The tracker is created on the first request, and later calls return the same one. It points
    // back to its handle, a link that copies and moves have to keep right.
    PdmHandleChangeTracker<TstKind> *tracker = original.changeTracker();
    QVERIFY(tracker);
    QCOMPARE(original.changeTracker(), tracker);
    QCOMPARE(tracker->handle(), &original);

    // A copy takes over the id and the bridge but not the tracker, because a tracker belongs to
    // exactly one handle.
    PdmHandle<TstKind> copy(original);
    QCOMPARE(copy.id(), PdmId(5));
    QCOMPARE(copy.bridge(), &bridge);
    QVERIFY(!copy.hasChangeTracker());

    PdmHandle<TstKind> assigned;
    assigned.changeTracker();
    // QPointer turns null when its object is destroyed, which shows that the assignment deletes
    // the target's own tracker and does not bring one over from the source.
    QPointer<PdmHandleChangeTrackerBase> assignedTracker = assigned.changeTracker();
    assigned = original;
    QVERIFY(assignedTracker.isNull());
    QVERIFY(!assigned.hasChangeTracker());

    // A move (as in a growing list) takes the tracker along and points it at the new place.
    QList<PdmHandle<TstKind>> list;
    list.append(std::move(original));
    // A hundred further entries force the list to grow and move its items in memory, so the
    // tracker's pointer to its handle must be updated on each move.
    for (int i = 0; i < 100; ++i)
        list.append(PdmHandle<TstKind>(PdmId(100 + i), &bridge));
    QVERIFY(list.first().hasChangeTracker());
    QCOMPARE(list.first().changeTracker(), tracker);
    QCOMPARE(tracker->handle(), &list.first());
    // The moved handle with id 5 sits at index 0 and id 100 + i at index i + 1, so 150 is found at
    // 51. An id that is not in the list gives -1.
    QCOMPARE(pdmHandleIndex(list, PdmId(150)), qsizetype(51));
    QCOMPARE(pdmHandleIndex(list, PdmId(7)), qsizetype(-1));

    QPointer<PdmHandleChangeTrackerBase> guard = tracker;
    list.clear();
    QVERIFY(guard.isNull());
}

void tst_PdmObject::handleTrackerChaining()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    bridge.stored.insert(PdmId(40));

    PdmHandle<TstKind> first(PdmId(40), &bridge);
    PdmHandle<TstKind> follower(first);
    // Links the two trackers, so that a load through the first handle also gives the object to the
    // second. Without the link the follower would stay unloaded, since a copy shares no state with
    // its source.
    QObject::connect(first.changeTracker(), &PdmHandleChangeTrackerBase::handleLoaded,
                     follower.changeTracker(), &PdmHandleChangeTrackerBase::dataLoadedSlot);
    QSignalSpy loadedSpy(first.changeTracker(), &PdmHandleChangeTrackerBase::handleLoaded);

    QVERIFY(!follower.isLoaded());
    QSharedPointer<TstKind> object = first.data();
    QVERIFY(object);
    QCOMPARE(loadedSpy.count(), 1);
    QVERIFY(follower.isLoaded());
    QCOMPARE(follower.loadedObject(), object);
    // The follower got its object from the signal and not from a load of its own.
    QCOMPARE(bridge.loadCount, 1);

    // Already loaded: no further announcement.
    first.data();
    QCOMPARE(loadedSpy.count(), 1);
}

void tst_PdmObject::handleConnect()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    TstReceiver receiver;

    // Loaded: connected at once.
    QSharedPointer<TstKind> loaded = dataManager.createShared(new TstKind);
    PdmHandle<TstKind> loadedHandle(loaded);
    QVERIFY(loadedHandle.connect(SIGNAL(poked()), &receiver, SLOT(hit())));
    loaded->poke();
    QCOMPARE(receiver.hits, 1);
    // On a loaded handle, disconnect cuts the live connection to the given receiver; the second
    // poke leaves the count at 1.
    QVERIFY(loadedHandle.disconnect(&receiver));
    loaded->poke();
    QCOMPARE(receiver.hits, 1);

    // Not loaded: recorded, and made when the object is registered.
    PdmHandle<TstKind> pending(PdmId(70), &bridge);
    // Returns true although no connection exists yet: the request is kept by the data manager
    // under id 70.
    QVERIFY(pending.connect(SIGNAL(poked()), &receiver, SLOT(hit())));
    QCOMPARE(dataManager.pendingConnectionCount(PdmId(70)), 1);
    // Registering an object with the awaited id makes the recorded connection and removes it from
    // the waiting list. The bridge takes no part, so its load count stays 0.
    QSharedPointer<TstKind> arrived = dataManager.createShared(new TstKind(PdmId(70)));
    QCOMPARE(dataManager.pendingConnectionCount(), 0);
    arrived->poke();
    QCOMPARE(receiver.hits, 2);
    QCOMPARE(bridge.loadCount, 0);
}

void tst_PdmObject::handleDisconnectPending()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    TstReceiver one;
    TstReceiver two;
    PdmHandle<TstKind> handle(PdmId(71), &bridge);
    handle.connect(SIGNAL(poked()), &one, SLOT(hit()));
    handle.connect(SIGNAL(poked()), &two, SLOT(hit()));
    QCOMPARE(dataManager.pendingConnectionCount(PdmId(71)), 2);

    // Unloaded: every pending connection of the id goes, whatever its receiver.
    QVERIFY(handle.disconnect(&one));
    QCOMPARE(dataManager.pendingConnectionCount(), 0);
    // The requests were dropped before the object was registered, so nothing is connected on
    // arrival and the poke reaches neither receiver.
    QSharedPointer<TstKind> arrived = dataManager.createShared(new TstKind(PdmId(71)));
    arrived->poke();
    QCOMPARE(one.hits + two.hits, 0);
}

void tst_PdmObject::handleEqualityById()
{
    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    QSharedPointer<TstKind> object = dataManager.createShared(new TstKind(PdmId(80)));
    // One handle holds an object and no bridge, the other a bridge and no object; only the id
    // decides whether they are equal.
    QVERIFY(PdmHandle<TstKind>(object) == PdmHandle<TstKind>(PdmId(80), &bridge));
    QVERIFY(PdmHandle<TstKind>(object) != PdmHandle<TstKind>(PdmId(81), &bridge));
}

void tst_PdmObject::dbLoadHandle_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("error");
    // Id 0 succeeds without delivering an object, so callers have to check the pointer as well as
    // the result.
    QTest::newRow("id 0") << 0u << true << false << "";
    QTest::newRow("stored") << 5u << true << true << "";
    QTest::newRow("missing") << 6u << false << false << "no row 6";
}

void tst_PdmObject::dbLoadHandle()
{
    QFETCH(quint32, id);
    QFETCH(bool, result);
    QFETCH(bool, loaded);
    QFETCH(QString, error);

    PdmDataManager dataManager;
    FakeBridge<TstKind> bridge(&dataManager);
    bridge.stored.insert(PdmId(5));
    // The handle is const and yet isLoaded() turns true below: loading keeps the object even in a
    // const handle.
    const PdmHandle<TstKind> handle(PdmId(id), &bridge);
    QSharedPointer<TstKind> out;
    QString message;
    QCOMPARE(PdmDbLoadHandle(handle, out, &message), result);
    QCOMPARE(!out.isNull(), loaded);
    QCOMPARE(handle.isLoaded(), loaded);
    QCOMPARE(message, error);
    // For any other id the bridge is asked exactly once, whether or not the load succeeds.
    QCOMPARE(bridge.loadCount, id == 0 ? 0 : 1);
}

void tst_PdmObject::pdmCastKinds()
{
    QSharedPointer<PdmBaseObject> kind(new TstKind(PdmId(1)));
    QSharedPointer<PdmBaseObject> plain(new PdmObject(PdmId(2)));
    // The cast goes by the object's real kind: a TstKind behind a base pointer is found, while a
    // plain PdmObject gives null and so does a null pointer. The last check shows that a derived
    // object also passes as its base kind.
    QCOMPARE(pdmCast<TstKind>(kind), kind.staticCast<TstKind>());
    QVERIFY(!pdmCast<TstKind>(plain));
    QVERIFY(!pdmCast<TstKind>(QSharedPointer<PdmBaseObject>()));
    QVERIFY(pdmCast<PdmObject>(kind));
}

// Provides main() with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT classes are defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_PdmObject)
#include "tst_pdmObject.moc"
