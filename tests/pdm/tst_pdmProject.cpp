/*
 * Checks a project's setters, its lists of wells, sections and curve groups, its lookups by id,
 * name and semantic, and what leaves the data manager's registry on removal. The lists hold
 * handles, which carry either an object or just an id, with a bridge that loads the object when it
 * is used. TstProjectBridge plays the storage side: it builds and registers objects on request and
 * counts the requests, so a test can tell when a lookup loads. Signals are mostly written to
 * string logs, which lets their order and arguments be compared in one step. initTestCase()
 * registers the meta types before the other tests run, and no project or manager outlives its
 * slot.
 */
#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

// Loads the objects of the ids in stored (named from names) and counts every load; other ids
// fail with "no row <id>".
template <class T>
class TstProjectBridge : public PdmDataManagerDaoBridge<T>
{
public:
    // The bridge keeps a plain pointer to the data manager, so the tests declare the manager first
    // and it is destroyed last. The factory returns a new object without an owner, which load()
    // hands to createShared().
    TstProjectBridge(PdmDataManager *dataManager, std::function<T *(PdmId, QString)> factory)
        : m_dataManager(dataManager), m_factory(std::move(factory))
    {
    }

    // Gives the registered object if the id has one, so that two objects never stand for the same
    // id. Otherwise it builds one from names and registers it, or returns null and leaves the
    // reason in lastError().
    QSharedPointer<T> load(const PdmHandle<T> &handle) override
    {
        // Counted before any return, so registry hits and failed loads count as well. The rows of
        // findByName_data() rely on this: a success followed by a failure makes 2.
        ++loadCount;
        // Without this, the message of an earlier failure would still be there after a successful
        // load.
        m_lastError.clear();
        if (QSharedPointer<T> loaded = m_dataManager->typedObject<T>(handle.id()))
            return loaded;
        if (!names.contains(handle.id())) {
            m_lastError = QStringLiteral("no row %1").arg(handle.id().toString());
            return QSharedPointer<T>();
        }
        QSharedPointer<T> object =
            m_dataManager->createShared(m_factory(handle.id(), names.value(handle.id())));
        // An object just loaded has no changes to store, so bits raised while it was built are
        // cleared.
        object->maskState(0);
        return object;
    }
    QString lastError() const override { return m_lastError; }
    PdmDataManager *dataManager() const override { return m_dataManager; }

    QHash<PdmId, QString> names;
    // Requests made to load(), not objects built.
    int loadCount = 0;

private:
    PdmDataManager *m_dataManager;
    std::function<T *(PdmId, QString)> m_factory;
    QString m_lastError;
};

// Builds a loaded group with an index and numeric curves, none of them registered. The index takes
// the id after the group's, so curve ids must start at least two above it: group 20 has index 21
// and its first curve can be 22. Names come from the ids, so that curve is found as "C22".
PdmSharedCurveGroup tstProjectGroup(PdmId id, const QList<PdmId> &curveIds)
{
    // setIndex() and addCurve() are passed the group's own shared pointer, so it must exist before
    // either is called.
    PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("G%1").arg(id.value()), id));
    group->setIndex(PdmSharedIndex(new PdmNumericIndex(QStringLiteral("N"), PdmId(id + 1))),
                    group);
    for (PdmId curveId : curveIds)
        group->addCurve(PdmSharedCurve(new PdmNumericCurve(
                            QStringLiteral("C%1").arg(curveId.value()), curveId)),
                        group);
    return group;
}

} // namespace

// A slot ending in _data fills the rows for the slot named without that ending, which QTest then
// runs once per row.
class TestPdmProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionAndSetters();
    void addToLists_data();
    void addToLists();
    void removeFromLists_data();
    void removeFromLists();
    void removeWellTakesSubtreeOut();
    void projectionAndHemisphere();
    void wellById();
    void detachedCopyLoadsForTheOwner();
    void findByName_data();
    void findByName();
    void curveGroupById();
    void findCurvesBySemantic();
    void registrySubtree();
};

// QTest calls this slot by its name, once, before the other tests.
void TestPdmProject::initTestCase()
{
    PdmRegisterProjectMetaTypes();
    PdmRegisterWellMetaTypes();
}

void TestPdmProject::constructionAndSetters()
{
    PdmProject project(PdmId(7));
    QCOMPARE(project.id(), PdmId(7));
    QVERIFY(project.name().isEmpty());
    QVERIFY(project.description().isEmpty());
    QCOMPARE(project.attributeGroup().id(), PdmId());
    QVERIFY(project.wells().isEmpty() && project.sections().isEmpty()
            && project.curveGroups().isEmpty());

    QSignalSpy changed(&project, &PdmBaseObject::objectChanged);
    // The name and description start empty and a null QString equals an empty one, so these calls
    // change nothing and stay silent.
    project.setName(QString());
    project.setDescription(QString());
    QCOMPARE(changed.count(), 0);
    project.setName(QStringLiteral("Bacia"));
    project.setDescription(QStringLiteral("Teste"));
    // Bits add up until maskState(0) clears them, so both changes show here together.
    QCOMPARE(project.state(), quint32(PdmProject::NameBit | PdmProject::DescriptionBit));

    const PdmSharedAttributeGroup group(new PdmAttributeGroup(QStringLiteral("A"), PdmId(3)));
    project.maskState(0);
    project.setAttributeGroup(PdmAttributeGroupHandle(group));
    QCOMPARE(project.state(), quint32(PdmProject::AttributeGroupBit));
    project.maskState(0);
    // Same id, another object: nothing.
    const PdmSharedAttributeGroup other(new PdmAttributeGroup(QStringLiteral("B"), PdmId(3)));
    project.setAttributeGroup(PdmAttributeGroupHandle(other));
    QCOMPARE(project.state(), 0u);
    QCOMPARE(project.attributeGroup().loadedObject(), group);
    // The name, the description and the first attribute group make three; the rejected group adds
    // none.
    QCOMPARE(changed.count(), 3);
}

void TestPdmProject::addToLists_data()
{
    // The number picks the list and is also the position in the arrays of signal names and bits in
    // addToLists(), so the order must be the same in both places.
    QTest::addColumn<int>("list");
    QTest::newRow("wells") << 0;
    QTest::newRow("sections") << 1;
    QTest::newRow("curve groups") << 2;
}

void TestPdmProject::addToLists()
{
    QFETCH(int, list);
    PdmDataManager dm;
    PdmProject project(PdmId(1));
    // One log takes both the general and the list signals, so the order between them is checked
    // too.
    QStringList log;
    connect(&project, &PdmBaseObject::objectChanged, this, [&] { log << "objectChanged"; });
    connect(&project, &PdmProject::wellAdded, this,
            [&](const PdmWellHandle &h) { log << "wellAdded(" + h.id().toString() + ")"; });
    connect(&project, &PdmProject::sectionAdded, this,
            [&](const PdmSectionHandle &h) { log << "sectionAdded(" + h.id().toString() + ")"; });
    connect(&project, &PdmProject::curveGroupAdded, this, [&](const PdmCurveGroupHandle &h) {
        log << "curveGroupAdded(" + h.id().toString() + ")";
    });

    const std::function<void(PdmId)> add = [&](PdmId id) {
        // A fresh object each time: the id alone decides.
        if (list == 0)
            project.addWell(PdmWellHandle(PdmSharedWell(new PdmWell(QStringLiteral("W"), id))));
        else if (list == 1)
            project.addSection(PdmSectionHandle(PdmSharedSection(new PdmSection({}, {}, id))));
        else
            project.addCurveGroup(
                PdmCurveGroupHandle(PdmSharedCurveGroup(new PdmCurveGroup(QString(), id))));
    };
    const QString signal = QStringList({"wellAdded", "sectionAdded", "curveGroupAdded"}).at(list);
    const quint32 bit = QList<quint32>({PdmProject::WellsBit, PdmProject::SectionsBit,
                                        PdmProject::CurveGroupsBit})
                            .at(list);

    add(PdmId(10));
    add(PdmId(11));
    // A repeat of id 10 with a different object. It must leave neither a log entry nor a second
    // item, so three calls give four entries, two for each id accepted.
    add(PdmId(10));
    // objectChanged comes before the signal that names the added object.
    QCOMPARE(log, QStringList({"objectChanged", signal + "(10)", "objectChanged",
                               signal + "(11)"}));
    QCOMPARE(project.state(), bit);
    // The lists hold different handle types, so the ids are copied into one type to be compared.
    // They must stand in the order they were added.
    const QList<PdmId> ids = list == 0   ? QList<PdmId>({project.wells().at(0).id(),
                                                       project.wells().at(1).id()})
                             : list == 1 ? QList<PdmId>({project.sections().at(0).id(),
                                                       project.sections().at(1).id()})
                                         : QList<PdmId>({project.curveGroups().at(0).id(),
                                                       project.curveGroups().at(1).id()});
    QCOMPARE(ids, QList<PdmId>({PdmId(10), PdmId(11)}));
    // Adding registers nothing.
    QVERIFY(dm.registry().isEmpty());
}

void TestPdmProject::removeFromLists_data()
{
    QTest::addColumn<int>("list");
    QTest::newRow("wells") << 0;
    QTest::newRow("sections") << 1;
    QTest::newRow("curve groups") << 2;
}

void TestPdmProject::removeFromLists()
{
    QFETCH(int, list);
    PdmDataManager dm;
    PdmProject project(PdmId(1));
    // All three objects have id 10, but only the one for the current row goes into the registry,
    // where an id names one object.
    const PdmSharedWell well(new PdmWell(QStringLiteral("W"), PdmId(10)));
    const PdmSharedSection section(new PdmSection({}, {}, PdmId(10)));
    const PdmSharedCurveGroup group(new PdmCurveGroup(QString(), PdmId(10)));
    dm.addObjectToMap(list == 0   ? PdmSharedBaseObject(well)
                      : list == 1 ? PdmSharedBaseObject(section)
                                  : PdmSharedBaseObject(group));

    QStringList log;
    // The second value is the loaded flag of the handle sent with the signal, written as 0 or 1.
    // It shows whether a receiver can still reach the removed object.
    connect(&project, &PdmProject::wellRemoved, this, [&](const PdmWellHandle &h) {
        log << QStringLiteral("wellRemoved(%1,%2)").arg(h.id().toString()).arg(h.isLoaded());
    });
    connect(&project, &PdmProject::sectionRemoved, this, [&](const PdmSectionHandle &h) {
        log << QStringLiteral("sectionRemoved(%1,%2)").arg(h.id().toString()).arg(h.isLoaded());
    });
    connect(&project, &PdmProject::curveGroupRemoved, this, [&](const PdmCurveGroupHandle &h) {
        log << QStringLiteral("curveGroupRemoved(%1,%2)").arg(h.id().toString()).arg(h.isLoaded());
    });
    // Calls the remove method of the current list, with a handle that holds either the object or
    // only its id and no bridge. The result tells whether the id was listed.
    const std::function<bool(PdmId, bool, PdmDataManager *)> remove =
        [&](PdmId id, bool loaded, PdmDataManager *manager) {
            if (list == 0)
                return project.removeWell(loaded ? PdmWellHandle(well)
                                                 : PdmWellHandle(id, nullptr),
                                          manager);
            if (list == 1)
                return project.removeSection(loaded ? PdmSectionHandle(section)
                                                    : PdmSectionHandle(id, nullptr),
                                             manager);
            return project.removeCurveGroup(loaded ? PdmCurveGroupHandle(group)
                                                   : PdmCurveGroupHandle(id, nullptr),
                                            manager);
        };
    const QString signal =
        QStringList({"wellRemoved", "sectionRemoved", "curveGroupRemoved"}).at(list);

    // Not listed: false, silent.
    QVERIFY(!remove(PdmId(10), true, &dm));
    // Neither a signal nor a state bit may come from a call that removed nothing, even though the
    // object is registered and a manager was given.
    QVERIFY(log.isEmpty());
    QCOMPARE(project.state(), 0u);

    // Listed but not loaded: the signal, but the registry is left alone.
    if (list == 0)
        project.addWell(PdmWellHandle(PdmId(10), nullptr));
    else if (list == 1)
        project.addSection(PdmSectionHandle(PdmId(10), nullptr));
    else
        project.addCurveGroup(PdmCurveGroupHandle(PdmId(10), nullptr));
    // Adding has raised the list's bit, so it is cleared here to show that removing raises it
    // again.
    project.maskState(0);
    QVERIFY(remove(PdmId(10), false, &dm));
    QCOMPARE(log, QStringList({signal + "(10,0)"}));
    // Id 10 is registered, yet it stays: the listed handle holds no object, and removal does not
    // fetch one from the registry to take it out.
    QVERIFY(dm.isRegistered(PdmId(10)));
    const quint32 bit = QList<quint32>({PdmProject::WellsBit, PdmProject::SectionsBit,
                                        PdmProject::CurveGroupsBit})
                            .at(list);
    QCOMPARE(project.state(), bit);

    // Loaded, without a data manager: listed no more, still registered.
    log.clear();
    if (list == 0)
        project.addWell(PdmWellHandle(well));
    else if (list == 1)
        project.addSection(PdmSectionHandle(section));
    else
        project.addCurveGroup(PdmCurveGroupHandle(group));
    // The manager may be null, and then the project only changes its own list.
    QVERIFY(remove(PdmId(10), true, nullptr));
    QVERIFY(dm.isRegistered(PdmId(10)));

    // Loaded, with one: out of the registry.
    if (list == 0)
        project.addWell(PdmWellHandle(well));
    else if (list == 1)
        project.addSection(PdmSectionHandle(section));
    else
        project.addCurveGroup(PdmCurveGroupHandle(group));
    QVERIFY(remove(PdmId(10), true, &dm));
    // The log was cleared before the second removal, so these two entries are from the second and
    // third. In both the handle still holds the object when the signal is sent.
    QCOMPARE(log, QStringList({signal + "(10,1)", signal + "(10,1)"}));
    QVERIFY(!dm.isRegistered(PdmId(10)));
}

// Removing a loaded well must also unregister what hangs below it: curve group 20 with its index
// 21 and curve 22, and zone 30.
void TestPdmProject::removeWellTakesSubtreeOut()
{
    PdmDataManager dm;
    PdmProject project(PdmId(1));
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W"), PdmId(10)));
    const PdmSharedCurveGroup group = tstProjectGroup(PdmId(20), {PdmId(22)});
    // The helper registers nothing, so the group, its index and its curve are entered one by one.
    // Otherwise the checks at the end would pass without any removal.
    dm.addObjectToMap(group);
    dm.addObjectToMap(group->index());
    dm.addObjectToMap(group->curve(QStringLiteral("C22")));
    const PdmSharedZone zone = dm.createShared(new PdmZone(PdmId(30)));
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    well->addZone(PdmZoneHandle(zone), well);
    project.addWell(PdmWellHandle(well));

    // The handle given holds only the id; the listed one holds the well.
    QVERIFY(project.removeWell(PdmWellHandle(PdmId(10), nullptr), &dm));
    // The id is given as the message, so a failure names the object that stayed registered.
    for (quint32 id : {10u, 20u, 21u, 22u, 30u})
        QVERIFY2(!dm.isRegistered(PdmId(id)), qPrintable(QString::number(id)));
    QVERIFY(project.wells().isEmpty());
}

// Both settings are kept as named object attributes and not as project fields, so a change is
// announced by objectAttributeAdded and raises the general attribute bit.
void TestPdmProject::projectionAndHemisphere()
{
    PdmProject project(PdmId(1));
    QStringList log;
    connect(&project, &PdmBaseObject::objectAttributeAdded, this,
            [&](const QString &name) { log << "objectAttributeAdded(" + name + ")"; });
    connect(&project, &PdmProject::projectionChanged, this, [&] { log << "projectionChanged"; });

    // With nothing stored the projection counts as empty, so setting an empty one is no change.
    project.setProjection(QString());
    QVERIFY(log.isEmpty());
    project.setProjection(QStringLiteral("SAD69 / UTM 23S"));
    // The attribute is announced first and projectionChanged follows, so a receiver of the second
    // signal comes after the attribute signal.
    QCOMPARE(log, QStringList({"objectAttributeAdded(PDMPROJECT_PROJECTION)", "projectionChanged"}));
    QCOMPARE(project.state(), quint32(PdmBaseObject::ObjectAttributesChangedBit));
    QCOMPARE(project.projection(), QStringLiteral("SAD69 / UTM 23S"));
    log.clear();
    // The same text again is no change: no attribute signal and no projectionChanged.
    project.setProjection(QStringLiteral("SAD69 / UTM 23S"));
    QVERIFY(log.isEmpty());

    // Southern unless stored otherwise.
    QVERIFY(!project.defaultHemisphere());
    project.setDefaultHemisphere(true);
    QVERIFY(project.defaultHemisphere());
    // Exactly one entry: the hemisphere has no signal of its own and does not send
    // projectionChanged.
    QCOMPARE(log, QStringList({"objectAttributeAdded(PDMPROJECT_DEF_HEMISPHERE)"}));
    project.setDefaultHemisphere(true);
    QCOMPARE(log.size(), 1);
    project.setDefaultHemisphere(false);
    QVERIFY(!project.defaultHemisphere());
}

// A list handed out by value and detached (a range-for over the temporary) loads its own copies
// of the handles: the project's handles hold that very well from then on, and it lives as long
// as the project lists it.
void TestPdmProject::detachedCopyLoadsForTheOwner()
{
    PdmDataManager dm;
    TstProjectBridge<PdmWell> bridge(&dm, [](PdmId id, const QString &name) { return new PdmWell(name, id); });
    bridge.names.insert(PdmId(10), QStringLiteral("Poço Ç-1"));
    PdmProject project(PdmId(1));
    project.addWell(PdmWellHandle(PdmId(10), &bridge));
    // A QPointer has no share in the well and becomes null when the well is destroyed, so the
    // checks below prove that something else keeps it alive.
    QPointer<PdmWell> loaded;
    // wells() returns a temporary list that dies with the loop, and the shared pointer from data()
    // ends with the statement. If the load stayed in the copied handle, the well would be gone
    // after the loop.
    for (const PdmWellHandle &handle : project.wells())
        loaded = handle.data().data();
    QVERIFY(loaded);
    QVERIFY(project.wells().at(0).isLoaded());
    QCOMPARE(project.wells().at(0).loadedObject().data(), loaded.data());
    QList<PdmWellHandle> copies;
    copies += project.wells();
    // Clearing the handle in this copy must not empty the project's handle, which still holds the
    // well.
    copies.first().clear();
    QVERIFY(loaded);
    QCOMPARE(bridge.loadCount, 1);
}

void TestPdmProject::wellById()
{
    PdmDataManager dm;
    TstProjectBridge<PdmWell> bridge(&dm, [](PdmId id, const QString &name) {
        return new PdmWell(name, id);
    });
    bridge.names.insert(PdmId(10), QStringLiteral("A"));
    PdmProject project(PdmId(1));
    project.addWell(PdmWellHandle(PdmId(10), &bridge));
    // Id 11 is listed but has no name in the bridge, so loading it fails.
    project.addWell(PdmWellHandle(PdmId(11), &bridge));

    // An id that is not listed gives null without asking the bridge.
    QVERIFY(!project.wellById(PdmId(99)));
    QCOMPARE(bridge.loadCount, 0);
    const PdmSharedWell a = project.wellById(PdmId(10));
    QVERIFY(a);
    QCOMPARE(a->name(), QStringLiteral("A"));
    // Loaded once: the listed handle keeps it.
    QCOMPARE(project.wellById(PdmId(10)), a);
    QCOMPARE(bridge.loadCount, 1);
    QVERIFY(project.wells().at(0).isLoaded());
    // A listed well that cannot be loaded also gives null, so null alone does not tell the two
    // cases apart.
    QVERIFY(!project.wellById(PdmId(11)));
}

void TestPdmProject::findByName_data()
{
    // Names of the listed objects in order; "!" fails to load.
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("name");
    // Position of the match in the list, or -1 for none. findByName() numbers the objects from 10,
    // so position 1 is id 11.
    QTest::addColumn<int>("found");
    // "untouched" is the text put into the string before the call, so it means the lookup wrote no
    // error.
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("loads");

    // The search loads in list order and ends at the match, so finding B takes two loads and C is
    // never loaded.
    QTest::newRow("second") << QStringList({"A", "B", "C"}) << "B" << 1 << "untouched" << 2;
    QTest::newRow("exact case") << QStringList({"a", "A"}) << "A" << 1 << "untouched" << 2;
    QTest::newRow("absent") << QStringList({"A", "B"}) << "Z" << -1 << "untouched" << 2;
    // The failing entry is at position 1 and so has id 11. The search ends there with null and the
    // bridge's message, although B comes later.
    QTest::newRow("stops at a failing load") << QStringList({"A", "!", "B"}) << "B" << -1
                                             << "no row 11" << 2;
    // The failing entry is not reached, so there is one load and no error.
    QTest::newRow("match before the failure") << QStringList({"A", "!"}) << "A" << 0
                                              << "untouched" << 1;
}

void TestPdmProject::findByName()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, name);
    QFETCH(int, found);
    QFETCH(QString, error);
    QFETCH(int, loads);

    // Round 0 uses wells and round 1 sections, since both lookups must follow the same rules. The
    // manager is created inside the loop because the rounds reuse the same ids.
    for (int kind = 0; kind < 2; ++kind) {
        PdmDataManager dm;
        TstProjectBridge<PdmWell> wells(&dm, [](PdmId id, const QString &text) {
            return new PdmWell(text, id);
        });
        TstProjectBridge<PdmSection> sections(&dm, [](PdmId id, const QString &text) {
            return new PdmSection(PdmSharedProject(), text, id);
        });
        PdmProject project(PdmId(1));
        for (int i = 0; i < listed.size(); ++i) {
            const PdmId id(10 + i);
            // A "!" entry is listed in the project but left out of names, which is what makes its
            // load fail.
            if (listed.at(i) != QLatin1String("!")) {
                wells.names.insert(id, listed.at(i));
                sections.names.insert(id, listed.at(i));
            }
            if (kind == 0)
                project.addWell(PdmWellHandle(id, &wells));
            else
                project.addSection(PdmSectionHandle(id, &sections));
        }
        QString text = QStringLiteral("untouched");
        // Stays null when nothing is found, which is compared with the null id expected for -1.
        PdmId foundId;
        if (kind == 0) {
            if (const PdmSharedWell well = project.wellByName(name, &text))
                foundId = well->id();
        } else {
            if (const PdmSharedSection section = project.sectionByName(name, &text))
                foundId = section->id();
        }
        QCOMPARE(foundId, found < 0 ? PdmId() : PdmId(10 + found));
        QCOMPARE(text, error);
        QCOMPARE(kind == 0 ? wells.loadCount : sections.loadCount, loads);
    }
}

// The error text separates two kinds of null: an id not listed leaves the string alone, and a
// failed load fills it with the bridge's message.
void TestPdmProject::curveGroupById()
{
    PdmDataManager dm;
    TstProjectBridge<PdmCurveGroup> bridge(&dm, [](PdmId id, const QString &name) {
        return new PdmCurveGroup(name, id);
    });
    bridge.names.insert(PdmId(10), QStringLiteral("marcadores"));
    PdmProject project(PdmId(1));
    project.addCurveGroup(PdmCurveGroupHandle(PdmId(10), &bridge));
    project.addCurveGroup(PdmCurveGroupHandle(PdmId(11), &bridge));

    QString error = QStringLiteral("untouched");
    QVERIFY(!project.curveGroupById(PdmId(99), &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QVERIFY(!project.curveGroupById(PdmId(11), &error));
    QCOMPARE(error, QStringLiteral("no row 11"));
    QCOMPARE(project.curveGroupById(PdmId(10), &error)->name(), QStringLiteral("marcadores"));
    // curveGroup() takes no error string; it finds the same group and gives null for one that
    // fails to load.
    QCOMPARE(project.curveGroup(PdmId(10))->name(), QStringLiteral("marcadores"));
    QVERIFY(!project.curveGroup(PdmId(11)));
}

// Unlike the search by name, this one passes over a group that cannot be loaded: id 5 comes first
// and the matches behind it are still found.
void TestPdmProject::findCurvesBySemantic()
{
    PdmDataManager dm;
    TstProjectBridge<PdmCurveGroup> bridge(&dm, [](PdmId id, const QString &name) {
        return new PdmCurveGroup(name, id);
    });
    PdmProject project(PdmId(1));
    const PdmSharedCurveGroup first = tstProjectGroup(PdmId(10), {PdmId(12), PdmId(13)});
    const PdmSharedCurveGroup second = tstProjectGroup(PdmId(20), {PdmId(22)});
    project.addCurveGroup(PdmCurveGroupHandle(PdmId(5), &bridge)); // cannot be loaded
    project.addCurveGroup(PdmCurveGroupHandle(first));
    project.addCurveGroup(PdmCurveGroupHandle(second));

    const PdmSharedSemantic top(new PdmSemantic(QStringLiteral("Topo"), 0, QStringLiteral("top"),
                                                false, false, 0, PdmId(90)));
    // C12 is left without the semantic, so it must be missing from the results although it is in
    // the same group as C13.
    first->curve(QStringLiteral("C13"))->setSemantic(top);
    second->curve(QStringLiteral("C22"))->setSemantic(top);

    QList<PdmSharedCurve> found;
    // With false the search gathers the matches from all groups, in the order the groups are
    // listed.
    project.findCurvesBySemantic(top, &found, false);
    QCOMPARE(found, QList<PdmSharedCurve>({first->curve(QStringLiteral("C13")),
                                           second->curve(QStringLiteral("C22"))}));
    found.clear();
    // With true it ends at the first match, so C22 in the second group is not returned.
    project.findCurvesBySemantic(top, &found, true);
    QCOMPARE(found, QList<PdmSharedCurve>({first->curve(QStringLiteral("C13"))}));
    // A failed load is not remembered: each of the two searches asks the bridge for group 5 once
    // more.
    QCOMPARE(bridge.loadCount, 2);
}

// Unregistering a project takes out the project itself, its attribute group, wells, sections and
// curve groups, and what the wells and groups contain.
void TestPdmProject::registrySubtree()
{
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject(PdmId(1)));
    const PdmSharedAttributeGroup attributes =
        dm.createShared(new PdmAttributeGroup(QStringLiteral("A"), PdmId(2)));
    project->setAttributeGroup(PdmAttributeGroupHandle(attributes));
    // A well registered through another handle: the project's handle holds only its id.
    TstProjectBridge<PdmWell> wells(&dm, [](PdmId id, const QString &name) {
        return new PdmWell(name, id);
    });
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W"), PdmId(10)));
    const PdmSharedZone zone = dm.createShared(new PdmZone(PdmId(11)));
    well->addZone(PdmZoneHandle(zone), well);
    // The bridge knows no names, and the well is reachable only through the registry under id 10.
    // Its zone 11 has to be found from that registered well.
    project->addWell(PdmWellHandle(PdmId(10), &wells));
    const PdmSharedSection section = dm.createShared(new PdmSection(project, {}, PdmId(20)));
    project->addSection(PdmSectionHandle(section));
    const PdmSharedCurveGroup group = tstProjectGroup(PdmId(30), {PdmId(32)});
    dm.addObjectToMap(group);
    dm.addObjectToMap(group->index());
    dm.addObjectToMap(group->curve(QStringLiteral("C32")));
    project->addCurveGroup(PdmCurveGroupHandle(group));

    QVERIFY(PdmProjectRemoveFromRegistry(&dm, project));
    for (quint32 id : {1u, 2u, 10u, 11u, 20u, 30u, 31u, 32u})
        QVERIFY2(!dm.isRegistered(PdmId(id)), qPrintable(QString::number(id)));
    // The walk must use what is already registered: loading objects only to unregister them would
    // show up as a count above 0.
    QCOMPARE(wells.loadCount, 0);
}

// Runs on a core application, so no display is needed. The moc include after it is required
// because the test class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestPdmProject)
#include "tst_pdmProject.moc"
