/*
 * Checks the values an origin starts with, the state bit that a change to a field raises, how its
 * father handle is compared and kept, and how the data manager registers it. Expected bits are
 * written as plain numbers, so giving a bit another value fails here. The slots build their own
 * origins and managers and share nothing, so their order does not matter. setters() runs once for
 * each row of setters_data().
 */
#include "fakePersistence.h"
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmOrigin.h"
#include "platformUtils.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

class tst_PdmOrigin : public QObject
{
    Q_OBJECT

private slots:
    void newOrigin();
    void loadedOrigin();
    void setters_data();
    void setters();
    void fatherById();
    void fatherLoadedLater();
    void kindInRegistry();
};

void tst_PdmOrigin::newOrigin()
{
    // The date comes from the clock inside the constructor, so it can only be checked to lie
    // between two readings taken around it.
    const QDateTime before = QDateTime::currentDateTime();
    const PdmOrigin origin(PdmId(5));
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(origin.id(), PdmId(5));
    QCOMPARE(origin.srcType(), 0);
    QCOMPARE(origin.user(), currentUserName());
    QVERIFY(origin.date() >= before && origin.date() <= after);
    QVERIFY(!origin.modified());
    QCOMPARE(origin.father().id(), PdmId());
    QVERIFY(!origin.father().isLoaded());
    QCOMPARE(origin.state(), 0u);
    // Not given an id: new, like every object that was never stored.
    QVERIFY(PdmOrigin().isNew());
}

void tst_PdmOrigin::loadedOrigin()
{
    const QDateTime date(QDate(2011, 3, 14), QTime(9, 26, 53));
    // Here the user and date are taken as given, not from the session and the clock. The modified
    // flag is a stored value: it is true while state() is still 0.
    const PdmOrigin origin(PdmId(8), 1, QStringLiteral("geologa"), date, true);
    QCOMPARE(origin.srcType(), 1);
    QCOMPARE(origin.user(), QStringLiteral("geologa"));
    QCOMPARE(origin.date(), date);
    QVERIFY(origin.modified());
    QCOMPARE(origin.father().id(), PdmId());
    QCOMPARE(origin.state(), 0u);
}

void tst_PdmOrigin::setters_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<quint32>("bit");

    // Values must differ from those the origin in setters() starts with, because an equal value
    // raises no bit. Here 1 becomes 3 and gives 0x4.
    QTest::newRow("source type") << "srcType" << QVariant(3) << 0x4u;
    QTest::newRow("user") << "user" << QVariant(QStringLiteral("outra pessoa")) << 0x8u;
    QTest::newRow("date") << "date" << QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))) << 0x10u;
    QTest::newRow("modified") << "modified" << QVariant(true) << 0x20u;
}

void tst_PdmOrigin::setters()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(quint32, bit);

    PdmOrigin origin(PdmId(12), 1, QStringLiteral("geologa"),
                     QDateTime(QDate(2011, 3, 14), QTime(9, 26, 53)), false);
    QSignalSpy stateSpy(&origin, &PdmBaseObject::stateChanged);
    QSignalSpy objectSpy(&origin, &PdmBaseObject::objectChanged);
    // The last branch takes any other property name, so a row for a new property needs its own
    // branch or it would call setModified().
    auto apply = [&] {
        if (property == QLatin1String("srcType"))
            origin.setSrcType(value.toInt());
        else if (property == QLatin1String("user"))
            origin.setUser(value.toString());
        else if (property == QLatin1String("date"))
            origin.setDate(value.toDateTime());
        else
            origin.setModified(value.toBool());
    };

    apply();
    // Comparing the whole state, not just testing the bit, also proves that no other bit was
    // raised.
    QCOMPARE(origin.state(), bit);
    QCOMPARE(stateSpy.count(), 1);
    QCOMPARE(objectSpy.count(), 1);

    // The same value a second time marks nothing.
    origin.maskState(0);
    apply();
    QCOMPARE(origin.state(), 0u);
    QCOMPARE(objectSpy.count(), 1);

    // The setter must leave the other fields alone: in the user row the source type is still 1 and
    // modified is still false.
    QCOMPARE(origin.srcType(), property == QLatin1String("srcType") ? 3 : 1);
    QCOMPARE(origin.user(), property == QLatin1String("user") ? value.toString()
                                                              : QStringLiteral("geologa"));
    QCOMPARE(origin.modified(), property == QLatin1String("modified"));
    if (property == QLatin1String("date"))
        QCOMPARE(origin.date(), value.toDateTime());
}

void tst_PdmOrigin::fatherById()
{
    PdmOrigin origin(PdmId(20), 0, QString(), QDateTime(), false);
    // Two objects share id 21, so only comparing pointers tells which one the origin holds.
    const PdmSharedOrigin father(new PdmOrigin(PdmId(21)));
    const PdmSharedOrigin impostor(new PdmOrigin(PdmId(21)));
    const PdmSharedOrigin other(new PdmOrigin(PdmId(22)));

    origin.setFather(PdmOriginHandle(father));
    QCOMPARE(origin.state(), 0x40u);
    QCOMPARE(origin.father().id(), PdmId(21));
    QCOMPARE(origin.father().loadedObject(), father);

    // The same id with another object: nothing, the first object stays.
    origin.maskState(0);
    origin.setFather(PdmOriginHandle(impostor));
    QCOMPARE(origin.state(), 0u);
    QCOMPARE(origin.father().loadedObject(), father);

    // The ignored call left the state at 0, so the 0x40 seen next comes from this change of id
    // from 21 to 22.
    origin.setFather(PdmOriginHandle(other));
    QCOMPARE(origin.state(), 0x40u);
    QCOMPARE(origin.father().loadedObject(), other);

    // Back to no father.
    origin.maskState(0);
    origin.setFather(PdmOriginHandle());
    QCOMPARE(origin.state(), 0x40u);
    QCOMPARE(origin.father().id(), PdmId());
    QVERIFY(!origin.father().isLoaded());
}

void tst_PdmOrigin::fatherLoadedLater()
{
    // A stored father not loaded yet stays a handle with its id and bridge until it is used.
    PdmDataManager manager;
    // The manager is declared first so that it outlives the bridge, which is given its address.
    FakeBridge<PdmOrigin> bridge(&manager);
    bridge.stored.insert(PdmId(31));
    PdmOrigin origin(PdmId(30), 3, QStringLiteral("u"), QDateTime(), false);

    PdmOriginHandle handle(PdmId(31), &bridge);
    handle.changeTracker(); // the caller's tracker is not copied into the origin
    origin.setFather(handle);
    // Asking for the id, the loaded flag or the bridge must not load anything, which the load
    // count of 0 confirms.
    QCOMPARE(origin.father().id(), PdmId(31));
    QVERIFY(!origin.father().isLoaded());
    QCOMPARE(origin.father().bridge(), &bridge);
    QVERIFY(!origin.father().hasChangeTracker());
    QCOMPARE(bridge.loadCount, 0);

    // data() is the call that loads, through the bridge the origin took over from the caller's
    // handle.
    const PdmSharedOrigin loaded = origin.father().data();
    QVERIFY(loaded);
    QCOMPARE(loaded->id(), PdmId(31));
    QCOMPARE(bridge.readCount, 1);
}

void tst_PdmOrigin::kindInRegistry()
{
    // An origin is a plain base object: registered, cast and unregistered by its id.
    PdmDataManager manager;
    const PdmSharedOrigin origin = manager.createShared(new PdmOrigin());
    QVERIFY(!origin->id().isNull());
    QCOMPARE(manager.typedObject<PdmOrigin>(origin->id()), origin);
    QVERIFY(pdmCast<PdmObject>(origin.staticCast<PdmBaseObject>()).isNull());
    // Removal ends the registration, not the object: the shared pointer here keeps it alive, so
    // its id can still be read and the same object registered again.
    QVERIFY(manager.removeObject(origin.staticCast<PdmBaseObject>()));
    QVERIFY(!manager.isRegistered(origin->id()));
    manager.resurrectObject(origin.staticCast<PdmBaseObject>(), false);
    QVERIFY(manager.isRegistered(origin->id()));
}

QTEST_GUILESS_MAIN(tst_PdmOrigin)
#include "tst_pdmOrigin.moc"
