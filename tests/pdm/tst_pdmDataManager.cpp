/*
 * Exercises PdmDataManager, which registers shared objects by id, relays their changes as its own
 * signals and tracks whether the model is modified. Most tests build a local manager, register
 * objects through createShared or addSemantic, then change, remove or resurrect them and check
 * signal counts, the modified flag and the registry. Persistence is played by fakes that are
 * handed to the manager before the objects they should affect are registered. Tests share no
 * manager, but temporary ids come from a global counter that is reset after each test. Spies are
 * often created after the setup, so they count just the signals of the step under test.
 */
#include "fakePersistence.h"
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmObject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QByteArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Counts slot calls, so a test can tell a missing connection (0 hits) from a doubled one (2 hits
// for one signal). hit() has to stay a declared slot because the delayed connections find it by
// its SLOT text at run time.
class TstReceiver : public QObject
{
    Q_OBJECT
public:
    int hits = 0;
public slots:
    void hit() { ++hits; }
};

namespace {

// Returns a raw, unowned semantic; callers pass it straight to createShared or addSemantic and
// work with the shared pointer they get back. Left out, the id is the default PdmId, and
// registration then assigns the next generated one. The tag "gr" gives the first argument "GR".
PdmSemantic *tstNewSemantic(const QString &tag, PdmId id = PdmId())
{
    return new PdmSemantic(tag.toUpper(), 2, tag, false, true, 1, id);
}

}

// Qt Test runs the private slots as tests in declaration order, apart from the special ones:
// initTestCase runs once at the start, cleanup after each test function or data row, and a slot
// ending in _data fills the table for the test of the same name. A new test must be declared here
// to be run.
class tst_PdmDataManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void freshManager();
    void registerNewObjects();
    void registerObjectsWithIds_data();
    void registerObjectsWithIds();
    void registerWhileLoading();
    void relayChanges_data();
    void relayChanges();
    void persistenceDataOnlyForPersistentIds();
    void interfacesAreSetOnce();
    void persistanceKindsAndTexts_data();
    void persistanceKindsAndTexts();
    void validatePersistanceData();

    void lookupDropsDeadObjects();
    void typedLookups();
    void unregisterById();
    void unregisterObjectWithGroups();
    void clearModifications();

    void relayOncePerObject();
    void delayedConnectionMadeOnce();
    void delayedConnectionTextsCopied();
    void delayedConnectionReceiverDestroyed();
    void delayedDisconnectDropsAll();

    void removeResurrect_data();
    void removeResurrect();
    void resurrectWithoutDeletedIds();
    void removeObjectDispatchesOnKind();

    void semanticsAddRemoveResurrect();
    void semanticRefusedByCatalogue();
    void destructionLeavesObjectsAlone();
};

void tst_PdmDataManager::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so the id type is registered before any test
    // creates a spy and reads ids back with value<PdmId>().
    PdmRegisterIdMetaType();
}

void tst_PdmDataManager::cleanup()
{
    // The temporary id counter lives outside the manager, so a new manager does not restart it.
    // Without the reset, the ids a test gets would depend on which tests ran before it.
    PdmResetTemporaryIdCounter();
}

void tst_PdmDataManager::freshManager()
{
    PdmDataManager dataManager;
    QVERIFY(dataManager.semanticManager());
    QCOMPARE(dataManager.semanticManager()->dataManager(), &dataManager);
    QVERIFY(dataManager.idGenerator());
    // current() is the last id handed out, not the next one: it is 0 here and 2 after two objects
    // have been numbered in registerNewObjects.
    QCOMPARE(dataManager.idGenerator()->current(), PdmId(0));
    QVERIFY(!dataManager.isModified());
    QVERIFY(!dataManager.isLoading());
    QVERIFY(!dataManager.persistanceCreator());
    QVERIFY(!dataManager.queryExecutor());
    QVERIFY(!dataManager.deletedIds());
    QVERIFY(dataManager.registry().isEmpty());
    QCOMPARE(dataManager.pendingConnectionCount(), 0);
}

// Objects built without an id get one from the generator when they are registered, and that alone
// marks the model as modified.
void tst_PdmDataManager::registerNewObjects()
{
    PdmDataManager dataManager;
    QList<QByteArray> order;
    QList<PdmId> added;
    // Both lambdas append to the same list, which records the order between two different signals.
    // Separate spies would give only their counts.
    connect(&dataManager, &PdmDataManager::globalStateChanged, this, [&] { order << "global"; });
    connect(&dataManager, &PdmDataManager::objectAdded, this, [&](PdmId id) {
        order << "added";
        added << id;
    });

    QSharedPointer<PdmObject> first = dataManager.createShared(new PdmObject);
    QCOMPARE(first->id(), PdmId(1));
    // Registration leaves exactly two bits set in the state of a new object, the highest and the
    // lowest. The comparison is exact, so any further bit set on registration fails here.
    QCOMPARE(first->state(), 0x80000001u);
    QVERIFY(dataManager.isModified());
    // The global change is announced before the object, so a listener to objectAdded already finds
    // the manager modified.
    QCOMPARE(order, (QList<QByteArray>{"global", "added"}));
    QCOMPARE(added, QList<PdmId>{PdmId(1)});
    QCOMPARE(dataManager.object(PdmId(1)), first.staticCast<PdmBaseObject>());

    QSharedPointer<PdmBaseObject> second = dataManager.createShared(new PdmBaseObject);
    QCOMPARE(second->id(), PdmId(2));
    // The model was already modified by the first object, so the second adds just its "added"
    // entry: globalStateChanged reports the switch to modified, not each modification.
    QCOMPARE(order, (QList<QByteArray>{"global", "added", "added"}));
    QCOMPARE(dataManager.idGenerator()->current(), PdmId(2));
}

void tst_PdmDataManager::registerObjectsWithIds_data()
{
    QTest::addColumn<bool>("temporary");
    QTest::newRow("loaded from storage") << false;
    QTest::newRow("temporary") << true;
}

// An object that arrives with an id is taken as already known: it is announced through
// objectAdded, but its state stays 0 and the model stays unmodified. This holds for a stored id
// and for a temporary one.
void tst_PdmDataManager::registerObjectsWithIds()
{
    QFETCH(bool, temporary);
    PdmDataManager dataManager;
    QSignalSpy globalSpy(&dataManager, &PdmDataManager::globalStateChanged);
    QSignalSpy addedSpy(&dataManager, &PdmDataManager::objectAdded);

    // The counter is touched only in the temporary row; the other row uses a fixed id far from the
    // generator's start.
    const PdmId id = temporary ? PdmTakeTemporaryId() : PdmId(500);
    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject(id));
    QCOMPARE(object->id(), id);
    QCOMPARE(object->state(), 0u);
    QVERIFY(!dataManager.isModified());
    QCOMPARE(globalSpy.count(), 0);
    QCOMPARE(addedSpy.count(), 1);
    QCOMPARE(addedSpy.at(0).at(0).value<PdmId>(), id);
    // Registering id 500 does not move the generator, which still stands at 0. Registration by
    // itself therefore does not reserve the ids below or above a loaded one.
    QCOMPARE(dataManager.idGenerator()->current(), PdmId(0));
}

void tst_PdmDataManager::registerWhileLoading()
{
    PdmDataManager dataManager;
    QSignalSpy globalSpy(&dataManager, &PdmDataManager::globalStateChanged);
    dataManager.setLoading(true);
    // Loading does not stop id generation: the object still gets id 1. It only keeps the
    // registration from marking the model or signalling a global change.
    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject);
    QCOMPARE(object->id(), PdmId(1));
    QVERIFY(!dataManager.isModified());
    QCOMPARE(globalSpy.count(), 0);
    dataManager.setLoading(false);
    QVERIFY(dataManager.isRegistered(PdmId(1)));
}

void tst_PdmDataManager::relayChanges_data()
{
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("globalSignals");
    QTest::addColumn<int>("relayed");
    QTest::addColumn<bool>("modified");

    // The columns after the two inputs are the expected globalStateChanged count, the expected
    // stateChanged count and the final modified flag. A temporary object is relayed but does not
    // modify the model; while loading nothing is relayed at all.
    QTest::newRow("persistent object") << false << false << 1 << 1 << true;
    QTest::newRow("temporary object") << true << false << 0 << 1 << false;
    QTest::newRow("while loading") << false << true << 0 << 0 << false;
}

void tst_PdmDataManager::relayChanges()
{
    QFETCH(bool, temporary);
    QFETCH(bool, loading);
    QFETCH(int, globalSignals);
    QFETCH(int, relayed);
    QFETCH(bool, modified);

    PdmDataManager dataManager;
    const PdmId id = temporary ? PdmTakeTemporaryId() : PdmId(10);
    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject(id));
    // Loading is switched on after the object is registered, so the row checks the relay of
    // changes and not the registration.
    dataManager.setLoading(loading);
    QSignalSpy globalSpy(&dataManager, &PdmDataManager::globalStateChanged);
    QSignalSpy stateSpy(&dataManager, &PdmDataManager::stateChanged);
    QSignalSpy objectSpy(&dataManager, &PdmDataManager::objectChanged);

    // Two different bits are set one after the other, to separate signals sent for the first
    // change from those sent for every change.
    object->setChanged(0x10);
    object->setChanged(0x20);

    QCOMPARE(globalSpy.count(), globalSignals);
    QCOMPARE(stateSpy.count(), relayed);
    // objectChanged is relayed for both changes, stateChanged just once. With relayed = 1 the two
    // calls give one stateChanged and two objectChanged; with relayed = 0 they give none of
    // either.
    QCOMPARE(objectSpy.count(), 2 * relayed);
    // Guards the at() calls below, which would be out of range on the empty spies of the loading
    // row.
    if (relayed) {
        QCOMPARE(stateSpy.at(0).at(0).value<PdmId>(), id);
        QCOMPARE(objectSpy.at(1).at(0).value<PdmId>(), id);
    }
    QCOMPARE(dataManager.isModified(), modified);
}

// A persistence creator is asked for a tracker when an object with a persistent id is registered;
// objects with temporary ids are left out.
void tst_PdmDataManager::persistenceDataOnlyForPersistentIds()
{
    PdmDataManager dataManager;
    FakeCreator creator;
    // Set before any object is created, because the trackers are attached during registration.
    dataManager.setPersistanceCreator(&creator);

    QSharedPointer<PdmObject> fresh = dataManager.createShared(new PdmObject);
    QSharedPointer<PdmBaseObject> carrier = dataManager.createShared(new PdmBaseObject(PdmId(30)));
    QSharedPointer<PdmObject> temporary =
        dataManager.createShared(new PdmObject(PdmTakeTemporaryId()));

    // The creator is called for the plain base object 30 as well, although it attaches nothing to
    // it. The list also shows that a fresh object already has its generated id when the creator
    // sees it.
    QCOMPARE(creator.attachedTo, (QList<PdmId>{fresh->id(), PdmId(30)}));
    QVERIFY(dynamic_cast<FakeTracker *>(fresh->persistenceData()));
    // Not a PdmObject: no tracker of its own.
    QVERIFY(!carrier->persistenceData());
    QVERIFY(!temporary->persistenceData());

    // Registered again: the creator keeps the tracker already attached.
    PdmPersistanceData *tracker = fresh->persistenceData();
    // Comparing the tracker pointer catches a replacement, which would lose whatever the first
    // tracker had recorded.
    dataManager.addObjectToMap(fresh);
    QCOMPARE(fresh->persistenceData(), tracker);
}

// The first pointer given to each setter wins and later calls are ignored, so an interface cannot
// be swapped on a manager that already uses one.
void tst_PdmDataManager::interfacesAreSetOnce()
{
    PdmDataManager dataManager;
    FakeCreator creator1, creator2;
    FakeDeletedIds deleted1, deleted2;
    PdmQueryExecutor executor1, executor2;
    dataManager.setPersistanceCreator(&creator1);
    dataManager.setPersistanceCreator(&creator2);
    dataManager.setDeletedIds(&deleted1);
    dataManager.setDeletedIds(&deleted2);
    dataManager.setQueryExecutor(&executor1);
    dataManager.setQueryExecutor(&executor2);
    QCOMPARE(dataManager.persistanceCreator(), &creator1);
    QCOMPARE(dataManager.deletedIds(), &deleted1);
    QCOMPARE(dataManager.queryExecutor(), &executor1);
}

void tst_PdmDataManager::persistanceKindsAndTexts_data()
{
    // The kind travels as int and is cast back in the test, which spares the enum a metatype. The
    // expected texts are accented literals that QString decodes as UTF-8, so the source must stay
    // in that encoding.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("project") << int(PdmPersistanceCreator::ProjectKind)
                             << "Projeto 17 contém dados inválidos de persistência";
    QTest::newRow("well") << int(PdmPersistanceCreator::WellKind)
                          << "Poço 17 contém dados inválidos de persistência";
    QTest::newRow("section") << int(PdmPersistanceCreator::SectionKind)
                             << "Seção 17 contém dados inválidos de persistência";
    QTest::newRow("attribute group")
        << int(PdmPersistanceCreator::AttributeGroupKind)
        << "Grupo de atributos 17 contém dados inválidos de persistência";
    QTest::newRow("curve group") << int(PdmPersistanceCreator::CurveGroupKind)
                                 << "Grupo de curvas 17 contém dados inválidos de persistência";
    QTest::newRow("object") << int(PdmPersistanceCreator::ObjectKind)
                            << "Objeto 17 contém dados inválidos de persistência";
    QTest::newRow("unknown") << int(PdmPersistanceCreator::UnknownKind)
                             << "Objeto desconhecido 17 contém dados inválidos de persistência";
}

void tst_PdmDataManager::persistanceKindsAndTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(PdmPersistanceCreator::invalidPersistanceDataText(
                 PdmPersistanceCreator::Kind(kind), PdmId(17)),
             text);
}

// Validation compares the kind derived from the object with its tracker. A PdmObject needs a
// tracker, while an object of unknown kind must not have one; both mismatches are reported with
// the kind's text and the id.
void tst_PdmDataManager::validatePersistanceData()
{
    PdmObject object{PdmId(5)};
    PdmBaseObject carrier{PdmId(6)};
    PdmSemantic semantic(QStringLiteral("Gamma"), 2, QStringLiteral("gr"), false, false, 1,
                         PdmId(7));
    QCOMPARE(PdmPersistanceCreator::persistanceKind(&object), PdmPersistanceCreator::ObjectKind);
    // A semantic is also a PdmObject and has no kind of its own, so it is reported as an ordinary
    // object.
    QCOMPARE(PdmPersistanceCreator::persistanceKind(&semantic), PdmPersistanceCreator::ObjectKind);
    QCOMPARE(PdmPersistanceCreator::persistanceKind(&carrier), PdmPersistanceCreator::UnknownKind);
    QCOMPARE(PdmPersistanceCreator::persistanceKind(nullptr), PdmPersistanceCreator::UnknownKind);

    PdmDataManager dataManager;
    FakeCreator creator;
    dataManager.setPersistanceCreator(&creator);
    QSharedPointer<PdmObject> tracked = dataManager.createShared(new PdmObject(PdmId(40)));
    // Not registered with the manager, so the creator has not given it a tracker although its kind
    // calls for one.
    QSharedPointer<PdmObject> untracked(new PdmObject(PdmId(41)));
    QSharedPointer<PdmBaseObject> plain = dataManager.createShared(new PdmBaseObject(PdmId(42)));
    QSharedPointer<PdmBaseObject> plainTracked(new PdmBaseObject(PdmId(43)));
    // The tracker claims ObjectKind but sits on a plain base object, whose own kind is unknown.
    // The message below says "desconhecido", so the text follows the object and not the tracker.
    plainTracked->setPersistenceData(new FakeTracker(PdmPersistanceCreator::ObjectKind));

    // A marker text: validation that succeeds must leave the caller's string as it was, and only a
    // failure overwrites it.
    QString error = QStringLiteral("untouched");
    QVERIFY(creator.validatePersistanceData(tracked, error));
    QVERIFY(creator.validatePersistanceData(plain, error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QVERIFY(!creator.validatePersistanceData(untracked, error));
    QCOMPARE(error, QStringLiteral("Objeto 41 contém dados inválidos de persistência"));
    QVERIFY(!creator.validatePersistanceData(plainTracked, error));
    QCOMPARE(error, QStringLiteral("Objeto desconhecido 43 contém dados inválidos de persistência"));
}

// The registry does not keep objects alive. An entry outlives its object until a lookup finds it
// dead, removes it and returns null.
void tst_PdmDataManager::lookupDropsDeadObjects()
{
    PdmDataManager dataManager;
    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject);
    const PdmId id = object->id();
    QVERIFY(dataManager.object(id));
    object.reset();
    // Looks into the registry directly, because calling object() first would already have removed
    // the dead entry.
    QVERIFY(dataManager.registry().contains(id));
    QVERIFY(!dataManager.object(id));
    QVERIFY(!dataManager.registry().contains(id));
    QVERIFY(!dataManager.object(PdmId(12345)));
}

void tst_PdmDataManager::typedLookups()
{
    PdmDataManager dataManager;
    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject);
    PdmSharedSemantic semantic = dataManager.addSemantic(tstNewSemantic(QStringLiteral("gr")));
    QVERIFY(semantic);
    QCOMPARE(dataManager.typedObject<PdmObject>(object->id()), object);
    // Asking for an id under the wrong type gives null, the same answer as for an unknown id, so
    // callers need just one check.
    QVERIFY(!dataManager.typedObject<PdmSemantic>(object->id()));
    QCOMPARE(dataManager.semantic(semantic->id()), semantic);
    QVERIFY(!dataManager.semantic(object->id()));
    QVERIFY(!dataManager.semantic(PdmId(999)));
}

// Removal by id returns whether the id was registered. It marks the model for a persistent id but
// not for a temporary one.
void tst_PdmDataManager::unregisterById()
{
    PdmDataManager dataManager;
    QSharedPointer<PdmObject> persistent = dataManager.createShared(new PdmObject(PdmId(8)));
    QSharedPointer<PdmObject> temporary =
        dataManager.createShared(new PdmObject(PdmTakeTemporaryId()));
    QSignalSpy globalSpy(&dataManager, &PdmDataManager::globalStateChanged);
    QSignalSpy stateSpy(&dataManager, &PdmDataManager::stateChanged);
    QSignalSpy addedSpy(&dataManager, &PdmDataManager::objectAdded);

    QVERIFY(!dataManager.removeObjectFromMap(PdmId(9)));
    // The temporary object goes first, while the manager is still unmodified; after the removal of
    // id 8 the check on isModified would prove nothing.
    QVERIFY(dataManager.removeObjectFromMap(temporary->id()));
    QVERIFY(!dataManager.isModified());
    QCOMPARE(globalSpy.count(), 0);

    QVERIFY(dataManager.removeObjectFromMap(PdmId(8)));
    QVERIFY(dataManager.isModified());
    QCOMPARE(globalSpy.count(), 1);
    QVERIFY(!dataManager.isRegistered(PdmId(8)));
    QVERIFY(!dataManager.removeObjectFromMap(PdmId(8)));

    // No longer listened to.
    persistent->setChanged(0x10);
    temporary->setChanged(0x10);
    // Both objects are still alive and still emit, so a count of 0 shows that removal also cut the
    // relay to the manager.
    QCOMPARE(stateSpy.count(), 0);
    QCOMPARE(addedSpy.count(), 0);
}

// Removing an owner also unregisters its attribute groups, but only those its handles have already
// loaded.
void tst_PdmDataManager::unregisterObjectWithGroups()
{
    PdmDataManager dataManager;
    // The bridge stands in for loading on demand and counts each load, which lets the test prove
    // that removal causes none.
    FakeBridge<PdmBaseObject> bridge(&dataManager);
    QSharedPointer<PdmObject> owner = dataManager.createShared(new PdmObject(PdmId(1)));
    QSharedPointer<PdmObject> loadedGroup = dataManager.createShared(new PdmObject(PdmId(2)));
    // Registered, but the owner's handle of it was never loaded.
    QSharedPointer<PdmObject> otherGroup = dataManager.createShared(new PdmObject(PdmId(3)));
    owner->addObjectAttributeGroup(QStringLiteral("loaded"), loadedGroup);
    owner->addObjectAttributeGroup(QStringLiteral("unloaded"), PdmBaseObjectHandle(PdmId(3), &bridge));

    QVERIFY(dataManager.removeObjectFromMap(owner));
    QVERIFY(!dataManager.isRegistered(PdmId(1)));
    QVERIFY(!dataManager.isRegistered(PdmId(2)));
    QVERIFY(dataManager.isRegistered(PdmId(3)));
    // Following the handle to group 3 would have loaded it just to throw it away. Group 3 staying
    // registered and a load count of 0 belong together.
    QCOMPARE(bridge.loadCount, 0);
    QVERIFY(!dataManager.removeObjectFromMap(owner));
}

// Clearing resets the live registered objects, their trackers, the semantic catalogue and the
// manager's own flag, and it does so silently.
void tst_PdmDataManager::clearModifications()
{
    PdmDataManager dataManager;
    FakeCreator creator;
    dataManager.setPersistanceCreator(&creator);
    QSharedPointer<PdmObject> a = dataManager.createShared(new PdmObject);
    QSharedPointer<PdmObject> b = dataManager.createShared(new PdmObject(PdmId(50)));
    QSharedPointer<PdmObject> doomed = dataManager.createShared(new PdmObject(PdmId(51)));
    PdmSharedSemantic semantic = dataManager.addSemantic(tstNewSemantic(QStringLiteral("gr")));
    QVERIFY(dataManager.semanticManager()->isModified());
    b->setChanged(0x40);
    // Leaves a dead entry under id 51 in the registry, so the sweep has to cope with an object
    // that is gone; it drops the entry on the way.
    doomed.reset();
    QVERIFY(dataManager.isModified());
    QVERIFY(a->state() != 0);

    QSignalSpy globalSpy(&dataManager, &PdmDataManager::globalStateChanged);
    QSignalSpy stateSpy(&dataManager, &PdmDataManager::stateChanged);
    dataManager.clearModifications();
    QCOMPARE(a->state(), 0u);
    QCOMPARE(b->state(), 0u);
    QCOMPARE(semantic->state(), 0u);
    // The cast relies on the creator having been set before a and b were registered. A count of
    // exactly 1 rules out clearing a tracker twice in one pass.
    QCOMPARE(static_cast<FakeTracker *>(a->persistenceData())->clearCount, 1);
    QCOMPARE(static_cast<FakeTracker *>(b->persistenceData())->clearCount, 1);
    QVERIFY(!dataManager.isModified());
    QVERIFY(!dataManager.semanticManager()->isModified());
    QVERIFY(!dataManager.registry().contains(PdmId(51)));
    QCOMPARE(globalSpy.count(), 0);
    QCOMPARE(stateSpy.count(), 0);

    // The next change marks the model again.
    b->setChanged(0x10);
    // Clearing also rearms the notification: the first change afterwards signals the global change
    // again.
    QCOMPARE(globalSpy.count(), 1);
    QCOMPARE(stateSpy.count(), 1);
    QVERIFY(dataManager.isModified());
}

void tst_PdmDataManager::relayOncePerObject()
{
    PdmDataManager dataManager;
    QSharedPointer<PdmObject> a = dataManager.createShared(new PdmObject(PdmId(60)));
    QSharedPointer<PdmObject> b = dataManager.createShared(new PdmObject(PdmId(61)));
    // Registered again: still one relay, naming its own object.
    dataManager.addObjectToMap(a);
    QSignalSpy stateSpy(&dataManager, &PdmDataManager::stateChanged);
    QSignalSpy objectSpy(&dataManager, &PdmDataManager::objectChanged);
    a->setChanged(0x10);
    b->setChanged(0x10);
    QCOMPARE(stateSpy.count(), 2);
    QCOMPARE(stateSpy.at(0).at(0).value<PdmId>(), PdmId(60));
    QCOMPARE(stateSpy.at(1).at(0).value<PdmId>(), PdmId(61));
    objectSpy.clear();
    // Emitted directly on the object, without a state change, to check the objectChanged relay by
    // itself and that it carries the id of its sender.
    emit b->objectChanged();
    QCOMPARE(objectSpy.count(), 1);
    QCOMPARE(objectSpy.at(0).at(0).value<PdmId>(), PdmId(61));
    // Out of the map: its changes are no longer relayed.
    QVERIFY(dataManager.removeObjectFromMap(PdmId(60)));
    a->setChanged(0x20);
    QCOMPARE(stateSpy.count(), 2);
}

// A connection can be requested for an id that is not registered yet. It waits under that id, is
// made when the object is registered and then leaves the pending list.
void tst_PdmDataManager::delayedConnectionMadeOnce()
{
    PdmDataManager dataManager;
    TstReceiver receiver;
    dataManager.delayedConnect(PdmId(90), SIGNAL(objectChanged()), &receiver, SLOT(hit()));
    dataManager.delayedConnect(PdmId(91), SIGNAL(objectChanged()), &receiver, SLOT(hit()));
    QCOMPARE(dataManager.pendingConnectionCount(PdmId(90)), 1);

    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject(PdmId(90)));
    QCOMPARE(dataManager.pendingConnectionCount(PdmId(90)), 0);
    // The request for id 91 stays, since registering one id settles only the requests waiting for
    // that id.
    QCOMPARE(dataManager.pendingConnectionCount(PdmId(91)), 1);
    object->setChanged(0x10);
    QCOMPARE(receiver.hits, 1);

    // Unregistered and registered again: still one connection.
    dataManager.removeObjectFromMap(PdmId(90));
    dataManager.addObjectToMap(object);
    object->setChanged(0x10);
    // One change must add one hit, from 1 to 2. Making the connection a second time on
    // registration would give 3.
    QCOMPARE(receiver.hits, 2);
}

void tst_PdmDataManager::delayedConnectionTextsCopied()
{
    PdmDataManager dataManager;
    TstReceiver receiver;
    {
        // Texts that die before the connection is made.
        QByteArray signal(SIGNAL(objectChanged()));
        QByteArray method(SLOT(hit()));
        dataManager.delayedConnect(PdmId(92), signal.constData(), &receiver, method.constData());
        // Overwrites the characters before the arrays are freed. A manager that had kept the
        // pointers could otherwise still read the old text by luck and pass.
        signal.fill('x');
        method.fill('x');
    }
    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject(PdmId(92)));
    object->setChanged(0x10);
    QCOMPARE(receiver.hits, 1);
}

// Pending requests must go when their receiver is destroyed, since they hold a pointer to it that
// would be used at registration.
void tst_PdmDataManager::delayedConnectionReceiverDestroyed()
{
    PdmDataManager dataManager;
    TstReceiver survivor;
    auto *doomed = new TstReceiver;
    dataManager.delayedConnect(PdmId(93), SIGNAL(objectChanged()), doomed, SLOT(hit()));
    dataManager.delayedConnect(PdmId(94), SIGNAL(objectChanged()), doomed, SLOT(hit()));
    dataManager.delayedConnect(PdmId(94), SIGNAL(stateChanged()), doomed, SLOT(hit()));
    dataManager.delayedConnect(PdmId(94), SIGNAL(objectChanged()), &survivor, SLOT(hit()));
    // One request waits under id 93 and three under id 94. The doomed receiver owns three of the
    // four, across both ids and two signals, so the cleanup has to search every id and not stop at
    // the first match.
    QCOMPARE(dataManager.pendingConnectionCount(), 4);

    delete doomed;
    QCOMPARE(dataManager.pendingConnectionCount(), 1);
    QCOMPARE(dataManager.pendingConnectionCount(PdmId(94)), 1);

    QSharedPointer<PdmObject> a = dataManager.createShared(new PdmObject(PdmId(93)));
    QSharedPointer<PdmObject> b = dataManager.createShared(new PdmObject(PdmId(94)));
    a->setChanged(0x10);
    b->setChanged(0x10);
    // Only the surviving request for id 94 was connected; the change of object 93 reaches no
    // receiver.
    QCOMPARE(survivor.hits, 1);
    QCOMPARE(dataManager.pendingConnectionCount(), 0);
    // No event loop runs in the test, so objects queued with deleteLater would linger; this
    // delivers their deletion while the manager still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_PdmDataManager::delayedDisconnectDropsAll()
{
    PdmDataManager dataManager;
    TstReceiver one, two;
    dataManager.delayedConnect(PdmId(95), SIGNAL(objectChanged()), &one, SLOT(hit()));
    dataManager.delayedConnect(PdmId(95), SIGNAL(objectChanged()), &two, SLOT(hit()));
    dataManager.delayedConnect(PdmId(96), SIGNAL(objectChanged()), &one, SLOT(hit()));
    // Takes just the id, so it drops the requests of both receivers; the request of receiver one
    // under id 96 is untouched.
    dataManager.delayedDisconnect(PdmId(95));
    QCOMPARE(dataManager.pendingConnectionCount(PdmId(95)), 0);
    QCOMPARE(dataManager.pendingConnectionCount(PdmId(96)), 1);

    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject(PdmId(95)));
    object->setChanged(0x10);
    // The hits are added up, so a single call to either receiver is enough to fail.
    QCOMPARE(one.hits + two.hits, 0);
}

// Nine rows, three kinds times three cases. The object is expected to come back as new if its
// stored row was deleted or if the caller asks for it; otherwise it returns as an existing one.
void tst_PdmDataManager::removeResurrect_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ownRowDeleted");
    QTest::addColumn<bool>("asNew");
    QTest::addColumn<bool>("expectNew");

    const QStringList kinds{"carrier", "object", "semantic"};
    for (const QString &kind : kinds) {
        QTest::addRow("%s, row kept", qPrintable(kind)) << kind << false << false << false;
        QTest::addRow("%s, row deleted", qPrintable(kind)) << kind << true << false << true;
        QTest::addRow("%s, asked as new", qPrintable(kind)) << kind << false << true << true;
    }
}

void tst_PdmDataManager::removeResurrect()
{
    QFETCH(QString, kind);
    QFETCH(bool, ownRowDeleted);
    QFETCH(bool, asNew);
    QFETCH(bool, expectNew);

    PdmDataManager dataManager;
    FakeDeletedIds deleted;
    dataManager.setDeletedIds(&deleted);

    QSharedPointer<PdmBaseObject> object;
    // Stays null except in the semantic rows. The later calls test it to choose between the
    // overload for semantics and the one for base objects.
    PdmSharedSemantic semantic;
    if (kind == QLatin1String("carrier")) {
        object = dataManager.createShared(new PdmBaseObject(PdmId(10)));
    } else if (kind == QLatin1String("object")) {
        object = dataManager.createShared(new PdmObject(PdmId(10)));
    } else {
        // Registered with createShared and not addSemantic, so the semantic is not in the
        // catalogue and the test covers the object path alone.
        semantic = dataManager.createShared(tstNewSemantic(QStringLiteral("gr"), PdmId(10)));
        object = semantic;
    }
    // A loaded named attribute group goes and comes back with its owner.
    QSharedPointer<PdmObject> group;
    // The cast gives null for the plain carrier, which cannot hold groups, so those rows run
    // without one. A semantic passes the cast and gets a group like an ordinary object.
    if (const PdmSharedObject owner = pdmCast<PdmObject>(object)) {
        group = dataManager.createShared(new PdmObject(PdmId(11)));
        owner->addObjectAttributeGroup(QStringLiteral("g"), group);
    }
    // Starts from a clean state, so the modified flag checked after the removal can come only from
    // the removal.
    dataManager.clearModifications();

    const bool removed = semantic ? dataManager.removeObject(semantic)
                                  : dataManager.removeObject(object);
    QVERIFY(removed);
    QVERIFY(!dataManager.isRegistered(PdmId(10)));
    QVERIFY(!dataManager.isRegistered(PdmId(11)));
    QVERIFY(dataManager.isModified());

    // A save in between deletes the stored rows.
    if (ownRowDeleted)
        deleted.ids.insert(PdmId(10));
    dataManager.clearModifications();

    // Created after the removal and the second clear, so it counts the announcements of the
    // resurrection alone.
    QSignalSpy addedSpy(&dataManager, &PdmDataManager::objectAdded);
    if (semantic)
        dataManager.resurrectObject(semantic, asNew);
    else
        dataManager.resurrectObject(object, asNew);
    QVERIFY(dataManager.isRegistered(PdmId(10)));
    QCOMPARE(object->isNew(), expectNew);
    if (group) {
        // Only the owner's id was put into the deleted ids, so the group's new state cannot come
        // from a lookup of its own id 11.
        QVERIFY(dataManager.isRegistered(PdmId(11)));
        // The subtree takes the owner's answer.
        QCOMPARE(group->isNew(), expectNew);
        // The owner and its group are each announced once.
        QCOMPARE(addedSpy.count(), 2);
    } else {
        QCOMPARE(addedSpy.count(), 1);
    }
    // Back in the registry, its changes are relayed again.
    QSignalSpy stateSpy(&dataManager, &PdmDataManager::objectChanged);
    object->setChanged(0x10);
    // Counts objectChanged, which relayChanges shows arriving for every change, while stateChanged
    // came just for the first of two.
    QCOMPARE(stateSpy.count(), 1);
}

// With no deleted-ids interface set, nothing can say that a row is gone, so the caller's false
// stands and the object returns as not new.
void tst_PdmDataManager::resurrectWithoutDeletedIds()
{
    PdmDataManager dataManager;
    QSharedPointer<PdmObject> object = dataManager.createShared(new PdmObject(PdmId(10)));
    QVERIFY(dataManager.removeObject(object));
    dataManager.resurrectObject(object, false);
    QVERIFY(dataManager.isRegistered(PdmId(10)));
    QVERIFY(!object->isNew());
}

void tst_PdmDataManager::removeObjectDispatchesOnKind()
{
    PdmDataManager dataManager;
    PdmSharedSemantic semantic =
        dataManager.createShared(tstNewSemantic(QStringLiteral("gr"), PdmId(20)));
    QSharedPointer<PdmObject> group = dataManager.createShared(new PdmObject(PdmId(21)));
    semantic->addObjectAttributeGroup(QStringLiteral("g"), group);

    // Handed over as a base object, it is still removed as a semantic with its groups.
    const QSharedPointer<PdmBaseObject> base = semantic;
    // The overload is chosen at compile time from the base pointer, so the manager has to find the
    // real kind at run time. Group 21 disappearing shows that it did.
    QVERIFY(dataManager.removeObject(base));
    QVERIFY(!dataManager.isRegistered(PdmId(20)));
    QVERIFY(!dataManager.isRegistered(PdmId(21)));
    QVERIFY(!dataManager.removeObject(base));
    // A null pointer is refused like an object that is not registered, with false.
    QVERIFY(!dataManager.removeObject(QSharedPointer<PdmBaseObject>()));
}

// Semantics live in two places, the registry and the tag catalogue. Adding, removing and
// resurrecting have to update both, along with both modified flags.
void tst_PdmDataManager::semanticsAddRemoveResurrect()
{
    PdmDataManager dataManager;
    FakeDeletedIds deleted;
    dataManager.setDeletedIds(&deleted);
    PdmSemanticManager *catalogue = dataManager.semanticManager();

    // The semantic gets id 1, so semantics take their ids from the same generator as other
    // objects.
    PdmSharedSemantic gr = dataManager.addSemantic(tstNewSemantic(QStringLiteral("gr")));
    QVERIFY(gr);
    QCOMPARE(gr->id(), PdmId(1));
    QVERIFY(dataManager.isRegistered(gr->id()));
    QCOMPARE(catalogue->semanticByTag(QStringLiteral("gr")), gr);
    QVERIFY(catalogue->isModified());

    // Without this, the flags checked after the removal would still be set from the addition.
    dataManager.clearModifications();
    QVERIFY(dataManager.removeSemantic(gr));
    QVERIFY(!dataManager.isRegistered(gr->id()));
    QVERIFY(!catalogue->semanticByTag(QStringLiteral("gr")));
    QVERIFY(dataManager.isModified());
    QVERIFY(catalogue->isModified());

    // Not in the catalogue any more: refused, nothing changes.
    QVERIFY(!dataManager.removeSemantic(gr));

    // Plays a save that deleted the stored row, which is why the semantic returns as new below.
    deleted.ids.insert(gr->id());
    dataManager.clearModifications();
    QSignalSpy told(&dataManager, &PdmDataManager::globalStateChanged);
    QVERIFY(dataManager.resurrectSemantic(gr));
    QVERIFY(dataManager.isRegistered(gr->id()));
    QCOMPARE(catalogue->semanticByTag(QStringLiteral("gr")), gr);
    QVERIFY(gr->isNew());
    // Back under its own id, which marks nothing by itself: the catalogue's change is the
    // model's, and the model says so once.
    QVERIFY(dataManager.isModified());
    QCOMPARE(told.count(), 1);

    // A catalogue read from storage marks nothing.
    dataManager.clearModifications();
    told.clear();
    dataManager.setLoading(true);
    // Id 40 is given explicitly, as for a stored semantic, and loading also has to keep the
    // catalogue's own change from reaching the model.
    QVERIFY(dataManager.addSemantic(tstNewSemantic(QStringLiteral("rhob"), PdmId(40))));
    dataManager.setLoading(false);
    QVERIFY(!dataManager.isModified());
    QCOMPARE(told.count(), 0);
}

// The catalogue can refuse a semantic, and registry and catalogue must then still agree: a refused
// addition or resurrection leaves nothing registered.
void tst_PdmDataManager::semanticRefusedByCatalogue()
{
    PdmDataManager dataManager;
    PdmSharedSemantic first = dataManager.addSemantic(tstNewSemantic(QStringLiteral("gr")));
    QVERIFY(first);
    // A second semantic under a tag in use would push the first out of the tag index.
    PdmSharedSemantic twin = dataManager.addSemantic(tstNewSemantic(QStringLiteral("gr")));
    QVERIFY(!twin);
    // The first semantic took id 1, so the twin would have been number 2. The check catches a twin
    // left in the registry after its refusal.
    QVERIFY(!dataManager.isRegistered(PdmId(2)));
    QCOMPARE(dataManager.semanticManager()->semanticByTag(QStringLiteral("gr")), first);

    // A registered semantic that is not in the catalogue is not removed from the registry.
    PdmSharedSemantic loose =
        dataManager.createShared(tstNewSemantic(QStringLiteral("rhob"), PdmId(30)));
    QVERIFY(!dataManager.removeSemantic(loose));
    QVERIFY(dataManager.isRegistered(PdmId(30)));

    // Brought back while another semantic holds its tag: refused, and out of the registry.
    QVERIFY(dataManager.removeSemantic(first));
    PdmSharedSemantic usurper = dataManager.addSemantic(tstNewSemantic(QStringLiteral("gr")));
    QVERIFY(usurper);
    // Both semantics have the tag "gr". Accepting the first again would replace the usurper in the
    // tag index, so the call fails and the index keeps its present owner.
    QVERIFY(!dataManager.resurrectSemantic(first));
    QVERIFY(!dataManager.isRegistered(first->id()));
    QCOMPARE(dataManager.semanticManager()->semanticByTag(QStringLiteral("gr")), usurper);
}

// Objects may outlive their manager, since callers share ownership. Its destruction must leave
// them usable and cut their relays.
void tst_PdmDataManager::destructionLeavesObjectsAlone()
{
    QSharedPointer<PdmObject> object;
    {
        PdmDataManager dataManager;
        object = dataManager.createShared(new PdmObject);
    }
    QCOMPARE(object->id(), PdmId(1));
    // Emits after the manager is gone; a relay still bound to it would now run on a destroyed
    // object.
    object->setChanged(0x10);
    QVERIFY(object->state() & 0x10);
}

QTEST_GUILESS_MAIN(tst_PdmDataManager)
#include "tst_pdmDataManager.moc"
