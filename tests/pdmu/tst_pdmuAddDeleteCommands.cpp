/*
 * Builds a small project of wells, curve groups and sections, then runs add and delete commands on
 * it through an undo stack. The project is compared as text snapshots before the command, after
 * the push and after each undo and redo, and the ids in the data manager's registry are checked
 * beside it. Adds change the model in their constructors while deletes wait for the push, so the
 * points at which snapshots are taken differ between the two. Further tests cover missing owners,
 * a null data manager, grouped commands, section vertices that follow a well, and objects loaded
 * on demand.
 */
#include "pdmuAddCommands.h"
#include "pdmuDeleteCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuTestGroup.h"
#include "pdmuUndoManager.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmData.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A new numeric curve with the rows of the group it is added to: one of another length, added
// alone, would leave the group's vectors of different lengths, and the push refuses that.
PdmSharedCurve addDelNewCurve(PdmDataManager *dm, const PdmSharedCurveGroup &group)
{
    auto *raw = new PdmNumericCurve(QStringLiteral("new"), dm);
    const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
    curve->loadData();
    // One value per index row: a group of 6 rows gets six times 1.0.
    raw->setData(QVector<double>(group->index()->numValues(), 1.0));
    return curve;
}

// Objects "stored" under their ids; loading registers one, as the database does. Other ids fail
// with "no row <id>".
template <class T>
class TstStash : public PdmDataManagerDaoBridge<T>
{
public:
    explicit TstStash(PdmDataManager *dm) : m_dm(dm) {}

    QSharedPointer<T> load(const PdmHandle<T> &handle) override
    {
        // Counted before the lookup, so a call that finds the object registered or fails counts as
        // well. A total of 0 therefore proves that nobody asked.
        ++loads;
        m_lastError.clear();
        // An object that is registered already is handed out as it is; neither stored nor onLoad
        // is used then, so its dependents are not registered twice.
        if (const QSharedPointer<T> loaded = m_dm->typedObject<T>(handle.id()))
            return loaded;
        // QHash::value() gives a null pointer for an id that was never stored, which becomes the
        // "no row" error below.
        const QSharedPointer<T> object = stored.value(handle.id());
        if (!object) {
            m_lastError = QStringLiteral("no row %1").arg(handle.id().value());
            return object;
        }
        // The object goes into the registry first and onLoad runs after it, so the callback can
        // count on its owner being registered.
        m_dm->addObjectToMap(object);
        if (onLoad)
            onLoad(object);
        return object;
    }
    QString lastError() const override { return m_lastError; }
    PdmDataManager *dataManager() const override { return m_dm; }

    // Strong references: the registry hands out weak ones, so this table keeps an object alive
    // while no handle has loaded it.
    QHash<PdmId, QSharedPointer<T>> stored;
    // Registers what a real load registers with the object (a group's index and curves).
    std::function<void(const QSharedPointer<T> &)> onLoad;
    int loads = 0;

private:
    PdmDataManager *m_dm;
    QString m_lastError;
};

// Ids of the registered objects that still exist. An entry whose weak reference no longer resolves
// is skipped, and the list is sorted by value so that two lists can be compared directly, whatever
// order the registry is walked in.
QList<PdmId> tstLiveIds(PdmDataManager *dm)
{
    QList<PdmId> ids;
    for (auto it = dm->registry().cbegin(); it != dm->registry().cend(); ++it) {
        if (it.value().toStrongRef())
            ids << it.key();
    }
    std::sort(ids.begin(), ids.end(), [](PdmId a, PdmId b) { return a.value() < b.value(); });
    return ids;
}

// A null id stands for no object and is left out, so that the size of the set is the number of
// real ids expected in the registry.
void tstAddId(QSet<quint32> *ids, PdmId id)
{
    if (!id.isNull())
        ids->insert(id.value());
}

// Every id that must leave the registry with the object.
void tstSubtree(const PdmSharedBaseObject &object, QSet<quint32> *ids)
{
    // Ends the recursion for an empty pointer, so callers may pass a handle's loadedObject()
    // without testing it. An object that matches none of the casts below, such as a section, adds
    // just its own id.
    if (!object)
        return;
    tstAddId(ids, object->id());
    if (const auto group = object.objectCast<PdmAttributeGroup>()) {
        for (const PdmSharedAttribute &attribute : group->attributes())
            tstAddId(ids, attribute->id());
    } else if (const auto numeric = object.objectCast<PdmNumericCurve>()) {
        tstAddId(ids, numeric->dataHandle().id());
    } else if (const auto text = object.objectCast<PdmTextCurve>()) {
        tstAddId(ids, text->dataHandle().id());
    } else if (const auto multiple = object.objectCast<PdmMultipleNumericCurve>()) {
        for (int d = 0; d < multiple->dimensions(); ++d)
            tstAddId(ids, multiple->dataHandle(d).id());
    } else if (const auto index = object.objectCast<PdmNumericIndex>()) {
        tstAddId(ids, index->dataHandle().id());
    } else if (const auto interval = object.objectCast<PdmIntervalIndex>()) {
        tstAddId(ids, interval->topsHandle().id());
        tstAddId(ids, interval->basesHandle().id());
    } else if (const auto group = object.objectCast<PdmCurveGroup>()) {
        // Index and curves go through the recursion and so bring the ids of their data too. A
        // group with a numeric index and one numeric curve gives five ids: the group, the index,
        // the index data, the curve and the curve data.
        tstSubtree(group->index(), ids);
        for (const PdmSharedCurve &curve : group->curves())
            tstSubtree(curve, ids);
    } else if (const auto well = object.objectCast<PdmWell>()) {
        tstSubtree(well->globalAttributeGroup().loadedObject(), ids);
        for (const PdmAttributeGroupHandle &h : well->attributeGroups())
            tstSubtree(h.loadedObject(), ids);
        for (const PdmCurveGroupHandle &h : well->curveGroups())
            tstSubtree(h.loadedObject(), ids);
        for (const PdmZoneHandle &h : well->zones())
            tstSubtree(h.loadedObject(), ids);
    }
}

// Makes a registered group of attributes named from A0 on, each with i * 1.5 as its value: a count
// of 3 gives 0.0, 1.5 and 3.0.
PdmSharedAttributeGroup tstAttributes(PdmDataManager *dm, const QString &name, int count)
{
    const PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(name));
    for (int i = 0; i < count; ++i)
        group->addAttribute(dm->createShared(
            new PdmAttribute(QStringLiteral("A%1").arg(i), QVariant(i * 1.5), Unit())));
    return group;
}

// A well at (x, y) with groups curve groups of 6 rows (named "run<i>"), zones zones and a
// global and one more attribute group.
PdmSharedWell tstWell(PdmDataManager *dm, const QString &name, double x, double y, int groups,
                      int zones)
{
    const PdmSharedWell well = dm->createShared(new PdmWell(name));
    well->setPos(x, y);
    well->setProjection(QStringLiteral("SAD69 / UTM 23S"));
    well->setGlobalAttributeGroup(PdmAttributeGroupHandle(tstAttributes(dm, QStringLiteral("global"), 2)));
    well->addAttributeGroup(PdmAttributeGroupHandle(tstAttributes(dm, QStringLiteral("extra"), 3)));
    for (int i = 0; i < groups; ++i) {
        // The index kind cycles with i: three groups get the kinds 0, 1 and 2, and a fourth would
        // start again at 0. A well with three groups thus covers each kind once.
        const PdmSharedCurveGroup group =
            pdmuTstMakeGroup(dm, PdmuTstIndexKind(i % 3), 6);
        group->setName(QStringLiteral("run%1").arg(i));
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    }
    for (int i = 0; i < zones; ++i) {
        // Zones start one unit apart and span half a unit, so they don't overlap: Z0 has 1000.0
        // and 1000.5, Z1 has 1001.0 and 1001.5.
        const PdmSharedZone zone =
            dm->createShared(new PdmZone(QStringLiteral("Z%1").arg(i), 1000.0 + i, 1000.5 + i));
        well->addZone(PdmZoneHandle(zone), well);
    }
    return well;
}

// Makes a section and adds it to the project at once. Tests of the add command create theirs with
// createShared instead, because there the command has to do the adding.
PdmSharedSection tstSection(PdmDataManager *dm, const PdmSharedProject &project,
                            const QString &name)
{
    const PdmSharedSection section = dm->createShared(new PdmSection(project, name));
    project->addSection(PdmSectionHandle(section));
    return section;
}

// The order matters: the adds come first and TstAddWell is the last of them, since the tests tell
// adds from deletes with command <= TstAddWell. A new add must go before it and a new delete after
// it.
enum TstCommand {
    TstAddCurveGroup,
    TstAddCurve,
    TstAddSection,
    TstAddWell,
    TstDelSection,
    TstDelCurve,
    TstDelCurveGroup,
    TstDelWell
};

} // namespace

// Lets the enum be a column type for addColumn and QFETCH. The macro specialises a Qt template and
// so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TstCommand)

class tst_PdmuAddDeleteCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void registryBeforeSignalOnRedo_data();
    void registryBeforeSignalOnRedo();
    void bigWell();
    void removedWellBackInPlace();
    void childrenOrder();
    void withoutOwner_data();
    void withoutOwner();
    void ownerKeptFromBuild();
    void addWithoutDataManager_data();
    void addWithoutDataManager();
    void parentAndWidgetKept();
    void addOfHeldObject();
    void undoAfterSectionChanged();
    void undoneSectionKeepsItsVertices();
    void unloadedSubtree();
    void unloadableSubtree();

private:
    // The project of two wells "W2" and "W1" (3 groups, 2 zones) and three sections:
    // S1 = free, W1, W2, W1; S2 = W1; S3 = W2.
    void makeProject();
    // A new object of an add command's kind, registered, and the command that adds it (a curve
    // group to W2, a curve to W1's third group, a section or a well to the project).
    PdmuUndoCommand *buildAdd(TstCommand command, PdmDataManager *commandDm,
                              PdmSharedBaseObject *object);

    // Declared before the undo manager and the shared objects, hence destroyed after them.
    // cleanup() keeps the same order by hand, because the members outlive a single test.
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
    PdmSharedProject m_project;
    PdmSharedWell m_w1;
    PdmSharedWell m_w2;
    PdmSharedSection m_s1;
    PdmSharedSection m_s2;
    PdmSharedSection m_s3;
};

// Runs before each test function and again for each data row, so no row sees what another one did
// to the project. A QVERIFY that fails in makeProject() returns from there only, but marks init()
// as failed, and Qt Test then skips the test function.
void tst_PdmuAddDeleteCommands::init()
{
    m_dm.reset(new PdmDataManager());
    m_undo.reset(new PdmuUndoManager());
    makeProject();
}

// The undo manager goes first: the commands on its stack were given the raw data manager pointer
// and shared pointers to the objects. The data manager goes last, after the objects it has
// registered.
void tst_PdmuAddDeleteCommands::cleanup()
{
    m_undo.reset();
    m_s1.reset();
    m_s2.reset();
    m_s3.reset();
    m_w1.reset();
    m_w2.reset();
    m_project.reset();
    m_dm.reset();
}

void tst_PdmuAddDeleteCommands::makeProject()
{
    PdmDataManager *dm = m_dm.get();
    m_project = dm->createShared(new PdmProject());
    m_project->setName(QStringLiteral("P"));
    m_w1 = tstWell(dm, QStringLiteral("W1"), 100.0, 200.0, 3, 2);
    m_w2 = tstWell(dm, QStringLiteral("W2"), 300.0, 400.0, 1, 0);
    // Undo appends what it puts back: the objects the tests delete come last in their lists.
    m_project->addWell(PdmWellHandle(m_w2));
    m_project->addWell(PdmWellHandle(m_w1));
    m_s1 = tstSection(dm, m_project, QStringLiteral("S1"));
    m_s1->addVertex(1.0, 2.0, QStringLiteral("free"), QString());
    // With the free vertex at 0, W1 lands at 1 and 3 and W2 at 2. Deleting W1 thus has to take two
    // vertices out of one section and put both back at the right places.
    QVERIFY(m_s1->insertVertex(1, PdmWellHandle(m_w1), nullptr));
    QVERIFY(m_s1->insertVertex(2, PdmWellHandle(m_w2), nullptr));
    QVERIFY(m_s1->insertVertex(3, PdmWellHandle(m_w1), nullptr));
    m_s2 = tstSection(dm, m_project, QStringLiteral("S2"));
    QVERIFY(m_s2->insertVertex(0, PdmWellHandle(m_w1), nullptr));
    m_s3 = tstSection(dm, m_project, QStringLiteral("S3"));
    // S3 runs through W2 alone, so deleting W1 must leave it as it is.
    QVERIFY(m_s3->insertVertex(0, PdmWellHandle(m_w2), nullptr));
}

// The object is registered with the test's own data manager even when commandDm is null; only the
// command goes without one. The model has changed by the time this returns, since an add works in
// its constructor. The caller gets ownership of the command and has to push it.
PdmuUndoCommand *tst_PdmuAddDeleteCommands::buildAdd(TstCommand command,
                                                     PdmDataManager *commandDm,
                                                     PdmSharedBaseObject *object)
{
    PdmDataManager *dm = m_dm.get();
    switch (command) {
    case TstAddCurveGroup: {
        const PdmSharedCurveGroup group = pdmuTstMakeGroup(dm, PdmuTstNumeric, 3);
        *object = group;
        return new PdmuAddCurveGroupCommand(commandDm, m_w2, group);
    }
    case TstAddCurve: {
        // The third group of W1. The new curve is built from this group so that it gets the same
        // number of rows.
        const PdmSharedCurveGroup group = m_w1->curveGroups().at(2).loadedObject();
        const PdmSharedCurve curve = addDelNewCurve(dm, group);
        *object = curve;
        return new PdmuAddCurveCommand(commandDm, group, curve);
    }
    case TstAddSection: {
        const PdmSharedSection section =
            dm->createShared(new PdmSection(m_project, QStringLiteral("S4")));
        *object = section;
        return new PdmuAddSectionCommand(commandDm, m_project, section);
    }
    // Takes TstAddWell and also any delete value, so callers must pass adds only.
    default: {
        const PdmSharedWell well = tstWell(dm, QStringLiteral("W3"), 0.0, 0.0, 2, 2);
        *object = well;
        return new PdmuAddWellCommand(commandDm, m_project, well);
    }
    }
}

void tst_PdmuAddDeleteCommands::roundTrip_data()
{
    QTest::addColumn<TstCommand>("command");
    QTest::addColumn<QString>("text");
    // The texts are compared exactly, accents and capitals included: adds name the object in small
    // letters, deletes with capitals.
    QTest::newRow("add curve group") << TstAddCurveGroup << QStringLiteral("- Adição de grupo de curvas");
    QTest::newRow("add curve") << TstAddCurve << QStringLiteral("- Adição de curva");
    QTest::newRow("add section") << TstAddSection << QStringLiteral("- Adição de seção");
    QTest::newRow("add well") << TstAddWell << QStringLiteral("- Adição de poço");
    QTest::newRow("delete section") << TstDelSection << QStringLiteral("- Remoção de Seção");
    QTest::newRow("delete curve") << TstDelCurve << QStringLiteral("- Remoção de Curva");
    QTest::newRow("delete curve group") << TstDelCurveGroup << QStringLiteral("- Remoção de Grupo de Curvas");
    QTest::newRow("delete well") << TstDelWell << QStringLiteral("- Remoção de Poço");
}

// Snapshot after undo equals before, after redo equals after the push; the object and
// everything below it leave and re-enter the registry with the same ids.
void tst_PdmuAddDeleteCommands::roundTrip()
{
    QFETCH(TstCommand, command);
    QFETCH(QString, text);
    PdmDataManager *dm = m_dm.get();
    // The group at index 2, the last one of W1. The rows that add a curve, delete a curve and
    // delete a group all work on it.
    const PdmSharedCurveGroup run1 = m_w1->curveGroups().at(2).loadedObject();

    // Objects to add are made (and registered) before the first snapshot.
    PdmSharedBaseObject object;
    PdmSharedCurveGroup newGroup;
    PdmSharedCurve newCurve;
    PdmSharedSection newSection;
    PdmSharedWell newWell;
    switch (command) {
    case TstAddCurveGroup:
        // The typed pointer is kept for the command's constructor, the general one for collecting
        // the ids below.
        object = newGroup = pdmuTstMakeGroup(dm, PdmuTstInterval, 4);
        newGroup->setName(QStringLiteral("new"));
        break;
    case TstAddCurve:
        object = newCurve = addDelNewCurve(dm, run1);
        break;
    case TstAddSection:
        object = newSection = dm->createShared(new PdmSection(m_project, QStringLiteral("S4")));
        newSection->addVertex(5.0, 6.0, QStringLiteral("v"), QString());
        break;
    case TstAddWell:
        object = newWell = tstWell(dm, QStringLiteral("W3"), 7.0, 8.0, 2, 1);
        break;
    case TstDelSection:
        object = m_s3;
        break;
    case TstDelCurve:
        object = run1->curve(QStringLiteral("c"));
        break;
    case TstDelCurveGroup:
        object = run1;
        break;
    case TstDelWell:
        object = m_w1;
        break;
    }
    QSet<quint32> subtree;
    tstSubtree(object, &subtree);
    // Except for sections, the object must bring at least one dependent, or the registry checks
    // would say nothing about dependents.
    QVERIFY(subtree.size() > 1 || command == TstAddSection || command == TstDelSection);

    // An added object is registered before the command and out of the registry after its
    // undo: registry membership is compared apart.
    const bool adds = command <= TstAddWell;
    // The third argument says whether the registry is part of the snapshot. For an add it is left
    // out, because the new object is registered here but no longer after the undo, and the two
    // texts could never be equal.
    const QStringList before = pdmuSnapshot(dm, m_project, !adds);
    // The subtree is in this list for adds and deletes alike: new objects were registered above,
    // and those to be deleted have been there since init().
    const QList<PdmId> idsBefore = tstLiveIds(dm);
    PdmuUndoCommand *cmd = nullptr;
    switch (command) {
    case TstAddCurveGroup:
        cmd = new PdmuAddCurveGroupCommand(dm, m_w2, newGroup);
        break;
    case TstAddCurve:
        cmd = new PdmuAddCurveCommand(dm, run1, newCurve);
        break;
    case TstAddSection:
        cmd = new PdmuAddSectionCommand(dm, m_project, newSection);
        break;
    case TstAddWell:
        cmd = new PdmuAddWellCommand(dm, m_project, newWell);
        break;
    case TstDelSection:
        cmd = new PdmuDelSectionCommand(dm, m_project, m_s3);
        break;
    case TstDelCurve:
        cmd = new PdmuDelCurveCommand(dm, object.objectCast<PdmCurve>());
        break;
    case TstDelCurveGroup:
        cmd = new PdmuDelCurveGroupCommand(dm, run1);
        break;
    case TstDelWell:
        cmd = new PdmuDelWellCommand(dm, m_project, m_w1);
        break;
    }
    QCOMPARE(cmd->text(), text);
    // An add is made by its constructor; a delete waits for the push.
    if (adds)
        QVERIFY(pdmuSnapshot(dm, m_project, false) != before);
    else
        QCOMPARE(pdmuSnapshot(dm, m_project), before);

    m_undo->pushCommand(cmd);
    const QStringList pushed = pdmuSnapshot(dm, m_project, !adds);
    const QList<PdmId> idsPushed = tstLiveIds(dm);
    QVERIFY(pushed != before);
    QList<PdmId> idsWithout = idsBefore;
    // Taking the subtree out of the first list gives the registry expected without the object. Say
    // the registry holds 1, 2 and 3 and the subtree is 3: an add shows 1, 2, 3 after the push and
    // 1, 2 after undo, a delete the reverse. Order is kept, so the lists still compare.
    idsWithout.removeIf([&](PdmId id) { return subtree.contains(id.value()); });
    QCOMPARE(idsPushed, adds ? idsBefore : idsWithout);

    // Gives a count, not a yes or no, so that a subtree that is only partly registered fails in
    // both states.
    auto registered = [&]() {
        int count = 0;
        for (quint32 id : std::as_const(subtree))
            count += dm->isRegistered(PdmId(id)) ? 1 : 0;
        return count;
    };
    QCOMPARE(registered(), adds ? int(subtree.size()) : 0);

    // The second round starts from a state the command itself has restored, which shows that what
    // it recorded is still good after one undo and redo.
    for (int round = 0; round < 2; ++round) {
        m_undo->undoStack()->undo();
        QCOMPARE(pdmuSnapshot(dm, m_project, !adds), before);
        QCOMPARE(registered(), adds ? 0 : int(subtree.size()));
        QCOMPARE(tstLiveIds(dm), adds ? idsWithout : idsBefore);
        m_undo->undoStack()->redo();
        QCOMPARE(pdmuSnapshot(dm, m_project, !adds), pushed);
        QCOMPARE(tstLiveIds(dm), idsPushed);
        QCOMPARE(registered(), adds ? int(subtree.size()) : 0);
    }
}

void tst_PdmuAddDeleteCommands::registryBeforeSignalOnRedo_data()
{
    QTest::addColumn<TstCommand>("command");
    QTest::newRow("add curve group, redo") << TstAddCurveGroup;
    QTest::newRow("add well, redo") << TstAddWell;
    QTest::newRow("delete curve group, undo") << TstDelCurveGroup;
    QTest::newRow("delete well, undo") << TstDelWell;
}

// When the owner announces the object again, the object and its dependents are registered.
void tst_PdmuAddDeleteCommands::registryBeforeSignalOnRedo()
{
    QFETCH(TstCommand, command);
    PdmDataManager *dm = m_dm.get();
    PdmSharedBaseObject object;
    PdmuUndoCommand *cmd = nullptr;
    switch (command) {
    case TstAddCurveGroup:
    case TstAddWell:
        cmd = buildAdd(command, dm, &object);
        break;
    case TstDelCurveGroup:
        object = m_w1->curveGroups().at(0).loadedObject();
        cmd = new PdmuDelCurveGroupCommand(dm, object.objectCast<PdmCurveGroup>());
        break;
    default:
        object = m_w1;
        cmd = new PdmuDelWellCommand(dm, m_project, m_w1);
        break;
    }
    QSet<quint32> subtree;
    tstSubtree(object, &subtree);
    m_undo->pushCommand(cmd);
    // The object has to be out of the model before the step under test. A pushed delete has done
    // that already; an add needs one undo first.
    const bool adds = command <= TstAddWell;
    if (adds)
        m_undo->undoStack()->undo();

    // missing starts at -1, so that a signal that never comes can't pass for a complete registry.
    int announced = 0;
    int missing = -1;
    // Runs inside the signal and so sees the registry at the moment of the announcement. A check
    // after undo() or redo() had returned would also pass if the dependents were registered too
    // late.
    auto check = [&]() {
        ++announced;
        missing = 0;
        for (quint32 id : std::as_const(subtree))
            missing += dm->isRegistered(PdmId(id)) ? 0 : 1;
    };
    const bool wellKind = command == TstAddWell || command == TstDelWell;
    // Connected only now, so that signals from the constructor, the push and the first undo aren't
    // counted. Wells are announced by the project, curve groups by their well: W2 for the add and
    // W1 for the delete.
    const QMetaObject::Connection connection =
        wellKind ? connect(m_project.data(), &PdmProject::wellAdded, this, check)
                 : connect(command == TstAddCurveGroup ? m_w2.data() : m_w1.data(),
                           &PdmWell::curveGroupAdded, this, check);
    if (adds)
        m_undo->undoStack()->redo();
    else
        m_undo->undoStack()->undo();
    // The lambda holds references to local variables while its context, the test object, lives on.
    // The connection has to be cut before this function returns.
    disconnect(connection);
    QCOMPARE(announced, 1);
    QCOMPARE(missing, 0);
}

// An undone removal puts the well back where it stood in the project's list, not at the end.
void tst_PdmuAddDeleteCommands::removedWellBackInPlace()
{
    // Reads the list afresh on each call, as handle ids in project order.
    auto ids = [this] {
        QList<PdmId> out;
        for (const PdmWellHandle &well : m_project->wells())
            out << well.id();
        return out;
    };
    const QList<PdmId> before = ids();
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(before, (QList<PdmId>{m_w2->id(), m_w1->id()}));
    // W2 is the first of two wells. Were it appended on undo, the order would be W1, W2 and the
    // comparison would fail.
    m_undo->pushCommand(new PdmuDelWellCommand(m_dm.get(), m_project, m_w2));
    QCOMPARE(ids(), QList<PdmId>{m_w1->id()});
    m_undo->undoStack()->undo();
    QCOMPARE(ids(), before);
    // A second pass: the position has to be noted again, or kept, by the redo.
    m_undo->undoStack()->redo();
    m_undo->undoStack()->undo();
    QCOMPARE(ids(), before);
}

// 50 curve groups of the three index kinds, 50 zones, attribute groups, and vertices in two
// sections (two in one of them); a third section without the well stays as it is.
void tst_PdmuAddDeleteCommands::bigWell()
{
    PdmDataManager *dm = m_dm.get();
    // With i % 3 the 50 groups split into 17, 17 and 16 of the three index kinds.
    const PdmSharedWell big = tstWell(dm, QStringLiteral("BIG"), 10.0, 20.0, 50, 50);
    m_project->addWell(PdmWellHandle(big));
    QVERIFY(m_s3->insertVertex(0, PdmWellHandle(big), nullptr));
    // S1 starts as free, W1, W2, W1. Inserting at 4 appends the well, and inserting at 2 then
    // pushes that vertex on, giving free, W1, BIG, W2, W1, BIG: the well stands at 2 and 5. The
    // delete has to bring S1 from six vertices back to four.
    QVERIFY(m_s1->insertVertex(4, PdmWellHandle(big), nullptr));
    QVERIFY(m_s1->insertVertex(2, PdmWellHandle(big), nullptr));
    QSet<quint32> subtree;
    tstSubtree(big, &subtree);
    QVERIFY(subtree.size() > 50 * 6);

    const QStringList before = pdmuSnapshot(dm, m_project);
    // Taken without the registry, which does change with the delete although this section doesn't.
    const QStringList s2Before = pdmuSnapshot(dm, m_s2, false);
    auto *cmd = new PdmuDelWellCommand(dm, m_project, big);
    m_undo->pushCommand(cmd);
    QCOMPARE(m_s1->vertexCount(), 4);
    QCOMPARE(m_s3->vertexCount(), 1);
    // The positions are kept per section id with several values for one key: two for S1, one for
    // S3. S2 doesn't run through the well and so must have no key at all.
    QCOMPARE(cmd->sectionVertexPositions().values(m_s1->id()).size(), 2);
    QVERIFY(!cmd->sectionVertexPositions().contains(m_s2->id()));
    QCOMPARE(cmd->loadError(), QString());
    for (quint32 id : std::as_const(subtree))
        QVERIFY2(!dm->isRegistered(PdmId(id)), qPrintable(QString::number(id)));
    QCOMPARE(pdmuSnapshot(dm, m_s2, false), s2Before);
    const QStringList pushed = pdmuSnapshot(dm, m_project);

    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
    for (quint32 id : std::as_const(subtree))
        QVERIFY(dm->isRegistered(PdmId(id)));
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuSnapshot(dm, m_project), pushed);
    // Recorded anew at each redo, not piled up.
    QCOMPARE(cmd->sectionVertexPositions().size(), 3);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
}

// A group of deletes removes in the order of its children and puts back in reverse order.
void tst_PdmuAddDeleteCommands::childrenOrder()
{
    PdmDataManager *dm = m_dm.get();
    const PdmSharedCurveGroup run0 = m_w1->curveGroups().at(0).loadedObject();
    const PdmSharedCurveGroup run2 = m_w1->curveGroups().at(2).loadedObject();
    QStringList events;
    // Only run0 and W1 are watched, so the removal of run2 shows up as a single group event.
    connect(run0.data(), &PdmCurveGroup::curveRemoved, this,
            [&](PdmSharedCurve c) { events << QStringLiteral("-curve ") + c->name(); });
    connect(run0.data(), &PdmCurveGroup::curveAdded, this,
            [&](PdmSharedCurve c) { events << QStringLiteral("+curve ") + c->name(); });
    connect(m_w1.data(), &PdmWell::curveGroupRemoved, this,
            [&](const PdmCurveGroupHandle &h) { events << QStringLiteral("-group %1").arg(h.id().value()); });
    connect(m_w1.data(), &PdmWell::curveGroupAdded, this,
            [&](const PdmCurveGroupHandle &h) { events << QStringLiteral("+group %1").arg(h.id().value()); });
    const QString g = QString::number(run2->id().value());

    const QStringList before = pdmuSnapshot(dm, m_project);
    // Each child is created with this parent, which takes ownership and keeps the order of
    // creation; that is why their pointers needn't be stored. Pushing the parent is enough to run
    // all three.
    auto *parent = new PdmuUndoCommand(QStringLiteral("Remoção"));
    new PdmuDelCurveCommand(dm, run0->curve(QStringLiteral("a")), parent);
    new PdmuDelCurveGroupCommand(dm, run2, parent);
    new PdmuDelCurveCommand(dm, run0->curve(QStringLiteral("b")), parent);
    // Deletes with a parent wait as well: building them neither changes the model nor sends a
    // signal.
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
    QVERIFY(events.isEmpty());

    m_undo->pushCommand(parent);
    QCOMPARE(events, QStringList({QStringLiteral("-curve a"), QStringLiteral("-group ") + g,
                                  QStringLiteral("-curve b")}));
    events.clear();
    m_undo->undoStack()->undo();
    QCOMPARE(events, QStringList({QStringLiteral("+curve b"), QStringLiteral("+group ") + g,
                                  QStringLiteral("+curve a")}));
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
}

void tst_PdmuAddDeleteCommands::withoutOwner_data()
{
    // Variants 0 to 4 are deletes and 5 to 8 adds, each with one part missing or not belonging to
    // the project.
    QTest::addColumn<int>("variant");
    QTest::newRow("curve in no group") << 0;
    QTest::newRow("group in no well") << 1;
    QTest::newRow("well, no data manager") << 2;
    QTest::newRow("section, no project") << 3;
    QTest::newRow("well not in the project") << 4;
    QTest::newRow("add curve group, no well") << 5;
    QTest::newRow("add curve, no group") << 6;
    QTest::newRow("add section, no section") << 7;
    QTest::newRow("add well, no project") << 8;
}

// Nothing changes on push, undo or redo.
void tst_PdmuAddDeleteCommands::withoutOwner()
{
    QFETCH(int, variant);
    PdmDataManager *dm = m_dm.get();
    // These three objects are in the registry but in no owner. They are made for each variant and
    // before the snapshot, which includes the registry by default.
    const PdmSharedCurve loose = dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("x"), dm));
    const PdmSharedCurveGroup lone = pdmuTstMakeGroup(dm, PdmuTstNumeric, 2);
    const PdmSharedWell outside = tstWell(dm, QStringLiteral("out"), 0.0, 0.0, 1, 1);
    const QStringList before = pdmuSnapshot(dm, m_project);
    PdmuUndoCommand *cmd = nullptr;
    switch (variant) {
    case 0:
        cmd = new PdmuDelCurveCommand(dm, loose);
        break;
    case 1:
        cmd = new PdmuDelCurveGroupCommand(dm, lone);
        break;
    case 2:
        // A delete of a well without a data manager does nothing, even though project and well are
        // valid. Adds differ here: they work without one, as addWithoutDataManager() shows.
        cmd = new PdmuDelWellCommand(nullptr, m_project, m_w1);
        break;
    case 3:
        // The section does stand in a project, but the command must not look for it there when it
        // is given none.
        cmd = new PdmuDelSectionCommand(dm, PdmSharedProject(), m_s1);
        break;
    case 4:
        // Project and well are both valid, yet the well isn't in the project's list, so there is
        // nothing to remove and undo must not add it.
        cmd = new PdmuDelWellCommand(dm, m_project, outside);
        break;
    case 5:
        cmd = new PdmuAddCurveGroupCommand(dm, PdmSharedWell(), lone);
        break;
    case 6:
        cmd = new PdmuAddCurveCommand(dm, PdmSharedCurveGroup(), loose);
        break;
    case 7:
        cmd = new PdmuAddSectionCommand(dm, m_project, PdmSharedSection());
        break;
    default:
        cmd = new PdmuAddWellCommand(dm, PdmSharedProject(), outside);
        break;
    }
    // Push, undo and redo are all run because undo is the likeliest to do harm: it could put in an
    // object that was never taken out.
    m_undo->pushCommand(cmd);
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
}

// Undo puts a curve back into the group it had when the command was built.
void tst_PdmuAddDeleteCommands::ownerKeptFromBuild()
{
    PdmDataManager *dm = m_dm.get();
    const PdmSharedCurveGroup run0 = m_w1->curveGroups().at(0).loadedObject();
    const PdmSharedCurve curve = run0->curve(QStringLiteral("b"));
    // Only the curve is passed, so the command has to get the group from the curve. After the undo
    // the same curve object must be back in run0, and its group() must name run0 again.
    auto *cmd = new PdmuDelCurveCommand(dm, curve);
    m_undo->pushCommand(cmd);
    QVERIFY(!run0->curve(QStringLiteral("b")));
    m_undo->undoStack()->undo();
    QCOMPARE(run0->curve(QStringLiteral("b")), curve);
    QCOMPARE(curve->group(), run0);
}

void tst_PdmuAddDeleteCommands::addWithoutDataManager_data()
{
    QTest::addColumn<TstCommand>("command");
    QTest::newRow("curve group") << TstAddCurveGroup;
    QTest::newRow("curve") << TstAddCurve;
    QTest::newRow("section") << TstAddSection;
    QTest::newRow("well") << TstAddWell;
}

// Without a data manager an add still comes and goes with undo and redo; the registry is left
// as it is.
void tst_PdmuAddDeleteCommands::addWithoutDataManager()
{
    QFETCH(TstCommand, command);
    PdmDataManager *dm = m_dm.get();
    PdmSharedBaseObject object;
    // Taken before buildAdd() registers the new object, hence without the registry.
    const QStringList before = pdmuSnapshot(dm, m_project, false);
    PdmuUndoCommand *cmd = buildAdd(command, nullptr, &object);
    m_undo->pushCommand(cmd);
    const QStringList pushed = pdmuSnapshot(dm, m_project, false);
    QVERIFY(pushed != before);
    // Taken after the push, so the new object is in it. Without a data manager the undo can't
    // unregister it, and object keeps it alive, so the same list is expected after each undo as
    // well as each redo.
    const QList<PdmId> ids = tstLiveIds(dm);
    for (int round = 0; round < 2; ++round) {
        m_undo->undoStack()->undo();
        QCOMPARE(pdmuSnapshot(dm, m_project, false), before);
        QCOMPARE(tstLiveIds(dm), ids);
        m_undo->undoStack()->redo();
        QCOMPARE(pdmuSnapshot(dm, m_project, false), pushed);
        QCOMPARE(tstLiveIds(dm), ids);
    }
}

// Each command is its parent's child and keeps the widget it was given.
void tst_PdmuAddDeleteCommands::parentAndWidgetKept()
{
    PdmDataManager *dm = m_dm.get();
    const PdmSharedCurveGroup run0 = m_w1->curveGroups().at(0).loadedObject();
    const PdmSharedCurveGroup run1 = m_w1->curveGroups().at(1).loadedObject();
    QObject widget;
    auto *parent = new PdmuUndoCommand(QStringLiteral("Passo"));
    // The elements of a braced list are evaluated from left to right, so the commands join the
    // parent in list order and child(i) can be compared with children.at(i). The new curve has no
    // data here, which does no harm as the parent is never pushed.
    const QList<PdmuUndoCommand *> children{
        new PdmuAddCurveGroupCommand(dm, m_w2, pdmuTstMakeGroup(dm, PdmuTstNumeric, 2), parent,
                                     &widget),
        new PdmuAddCurveCommand(
            dm, run1, dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("new"), dm)),
            parent, &widget),
        new PdmuAddSectionCommand(
            dm, m_project, dm->createShared(new PdmSection(m_project, QStringLiteral("S4"))),
            parent, &widget),
        new PdmuAddWellCommand(dm, m_project, tstWell(dm, QStringLiteral("W3"), 7.0, 8.0, 1, 0),
                               parent, &widget),
        new PdmuDelSectionCommand(dm, m_project, m_s3, parent, &widget),
        new PdmuDelCurveCommand(dm, run0->curve(QStringLiteral("a")), parent, &widget),
        new PdmuDelCurveGroupCommand(dm, run0, parent, &widget),
        new PdmuDelWellCommand(dm, m_project, m_w2, parent, &widget)};
    QCOMPARE(parent->childCount(), int(children.size()));
    for (int i = 0; i < children.size(); ++i) {
        // child() returns a pointer to a const QUndoCommand, and QCOMPARE needs the same type on
        // both sides.
        QCOMPARE(parent->child(i), static_cast<const QUndoCommand *>(children.at(i)));
        QCOMPARE(children.at(i)->widget(), &widget);
        QCOMPARE(children.at(i)->tag(), 0);
    }
    // It was never pushed, so no stack owns it. Deleting the parent deletes its children too.
    delete parent;
}

// An add of an object the owner holds already, or refuses, leaves the owner alone on undo.
void tst_PdmuAddDeleteCommands::addOfHeldObject()
{
    PdmDataManager *dm = m_dm.get();
    const PdmSharedCurveGroup run0 = m_w1->curveGroups().at(0).loadedObject();
    // Has the name of a curve that run0 holds already, so the group refuses it, and group() must
    // still be null at the end.
    const PdmSharedCurve clash = dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("b"), dm));
    const QStringList before = pdmuSnapshot(dm, m_project);
    auto *parent = new PdmuUndoCommand(QStringLiteral("Adição"));
    // Four of the adds name an object its owner already has, the last one the refused curve. Were
    // their undo to remove the object regardless, W1, run0, S2 and curve "a" would be lost from
    // the project.
    new PdmuAddWellCommand(dm, m_project, m_w1, parent);
    new PdmuAddCurveGroupCommand(dm, m_w1, run0, parent);
    new PdmuAddSectionCommand(dm, m_project, m_s2, parent);
    new PdmuAddCurveCommand(dm, run0, run0->curve(QStringLiteral("a")), parent);
    new PdmuAddCurveCommand(dm, run0, clash, parent);
    // Adds act in their constructors, so the model could have changed before the push; this check
    // is the one that covers that step.
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
    m_undo->pushCommand(parent);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
    QVERIFY(!clash->group());
}

// A new well and a new section through it, both undone: the well leaving the project must not
// take the vertex from the section, which is out of the project by then; both redos give the
// section back as it was.
void tst_PdmuAddDeleteCommands::undoneSectionKeepsItsVertices()
{
    PdmDataManager *dm = m_dm.get();
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W9")));
    m_undo->pushCommand(new PdmuAddWellCommand(dm, m_project, well));
    const PdmSharedSection section = dm->createShared(new PdmSection(m_project, QStringLiteral("S9")));
    // The vertex gets its well while the section is still outside the project; adding the section
    // comes after.
    section->setVertexList({PdmSectionVertex(1.0, 2.0, QStringLiteral("W9"), QString(), PdmWellHandle(well))});
    m_undo->pushCommand(new PdmuAddSectionCommand(dm, m_project, section));
    // The first undo takes the section out, the second the well. At the second the section must no
    // longer react to wells leaving the project, or its vertex would be gone for good: nothing has
    // recorded it.
    m_undo->undoStack()->undo();
    m_undo->undoStack()->undo();
    QCOMPARE(section->vertexCount(), 1);
    // Redo runs in the order of the pushes, so the well is back before the section that refers to
    // it.
    m_undo->undoStack()->redo();
    m_undo->undoStack()->redo();
    QCOMPARE(section->vertexCount(), 1);
    QCOMPARE(section->vertex(0).well.id(), well->id());
    // Back in the project, the section follows the removals of its wells again.
    QVERIFY(m_project->removeWell(PdmWellHandle(well)));
    // The well was removed directly on the project, without a command, so this shows the section's
    // own reaction to the removal.
    QCOMPARE(section->vertexCount(), 0);
}

// A vertex that a section no longer holds at the next redo is not put back by the undo after.
void tst_PdmuAddDeleteCommands::undoAfterSectionChanged()
{
    PdmDataManager *dm = m_dm.get();
    auto *cmd = new PdmuDelWellCommand(dm, m_project, m_w1);
    // This first run records vertices of W1 in S1 and S2, and the undo puts them back.
    m_undo->pushCommand(cmd);
    m_undo->undoStack()->undo();
    // Outside the undo history: S2 lets go of the well (the vertex stops following it).
    m_s2->setVertex(0, 9.0, 9.0, QString());
    const QStringList changed = pdmuSnapshot(dm, m_project);
    // The redo has to record the vertices anew, now without one for S2.
    m_undo->undoStack()->redo();
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project), changed);
    // The free vertex set above is the only one. With the record of the first run the undo would
    // have inserted a second.
    QCOMPARE(m_s2->vertexCount(), 1);
}

// Groups, zones, attribute groups and values that were never loaded are loaded before the
// well leaves the model, so that what undo brings back is whole; they leave the registry with
// the well and come back with it.
void tst_PdmuAddDeleteCommands::unloadedSubtree()
{
    PdmDataManager *dm = m_dm.get();
    TstStash<PdmCurveGroup> groups(dm);
    TstStash<PdmZone> zones(dm);
    TstStash<PdmAttributeGroup> attributeGroups(dm);
    TstStash<PdmNumericData> carriers(dm);

    const PdmId groupId(5001), indexId(5002), curveId(5003), indexDataId(5004),
        curveDataId(5005), zoneId(5101), attrGroupId(5201), globalId(5202);
    carriers.stored.insert(indexDataId, PdmSharedNumericData(new PdmNumericData(
                                            QVector<double>{1.0, 2.0, 3.0}, false, 0.0, indexDataId)));
    carriers.stored.insert(curveDataId, PdmSharedNumericData(new PdmNumericData(
                                            QVector<double>{7.0, -99999.0, 9.0}, true, -99999.0, curveDataId)));
    // Built with plain constructors and fixed ids instead of createShared, so nothing here enters
    // the registry until a load puts it there.
    const PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("lazy"), groupId));
    const PdmSharedIndex index(new PdmNumericIndex(QStringLiteral("DEPT"), indexId));
    // A handle made of an id and a bridge holds no data yet; the values are fetched through
    // carriers when they are asked for.
    qobject_cast<PdmNumericIndex *>(index.data())->setData(PdmNumericDataHandle(indexDataId, &carriers));
    QVERIFY(group->setIndex(index, group));
    const PdmSharedNumericCurve curve(new PdmNumericCurve(QStringLiteral("GR"), curveId));
    curve->setData(PdmNumericDataHandle(curveDataId, &carriers));
    QVERIFY(group->addCurve(curve, group));
    groups.stored.insert(groupId, group);
    // Loading the group alone would register just the group. Index and curve are captured by
    // value, so the callback also keeps them alive.
    groups.onLoad = [dm, index, curve](const PdmSharedCurveGroup &) {
        dm->addObjectToMap(index);
        dm->addObjectToMap(curve);
    };
    zones.stored.insert(zoneId, PdmSharedZone(new PdmZone(QStringLiteral("lazyZone"), 1.0, 2.0, zoneId)));
    const PdmSharedAttributeGroup attributes(new PdmAttributeGroup(QStringLiteral("lazyAttrs"), attrGroupId));
    attributeGroups.stored.insert(attrGroupId, attributes);
    attributeGroups.stored.insert(globalId, PdmSharedAttributeGroup(new PdmAttributeGroup(
                                                QStringLiteral("lazyGlobal"), globalId)));

    // The well gets handles with an id and a bridge instead of an object, so it knows these parts
    // only by id.
    m_w1->addCurveGroup(PdmCurveGroupHandle(groupId, &groups), m_w1);
    m_w1->addZone(PdmZoneHandle(zoneId, &zones), m_w1);
    m_w1->addAttributeGroup(PdmAttributeGroupHandle(attrGroupId, &attributeGroups));
    m_w1->setGlobalAttributeGroup(PdmAttributeGroupHandle(globalId, &attributeGroups));
    const QList<PdmId> lazyIds{groupId, indexId,     curveId, indexDataId,
                               curveDataId, zoneId, attrGroupId, globalId};
    // The starting condition: were one of these ids registered already, its stash would return
    // that object and the test wouldn't cover loading.
    for (PdmId id : lazyIds)
        QVERIFY(!dm->isRegistered(id));

    auto *cmd = new PdmuDelWellCommand(dm, m_project, m_w1);
    // Building the command must not load anything; the push below does.
    QCOMPARE(groups.loads + zones.loads + attributeGroups.loads + carriers.loads, 0);
    m_undo->pushCommand(cmd);
    QCOMPARE(cmd->loadError(), QString());
    // The lazy parts were added after those made in init() and so come last in their lists. The
    // removed well still holds them, now loaded.
    QVERIFY(m_w1->curveGroups().last().isLoaded());
    QVERIFY(m_w1->zones().last().isLoaded());
    QVERIFY(m_w1->globalAttributeGroup().isLoaded());
    QVERIFY(curve->isDataLoaded());
    QVERIFY(qobject_cast<PdmNumericIndex *>(index.data())->dataHandle().isLoaded());
    // Loading registers an object, so these ids were in the registry for a moment during the push.
    // They must have left it with the well.
    for (PdmId id : lazyIds)
        QVERIFY2(!dm->isRegistered(id), qPrintable(id.toString()));
    const QStringList pushed = pdmuSnapshot(dm, m_project);

    m_undo->undoStack()->undo();
    for (PdmId id : lazyIds)
        QVERIFY2(dm->isRegistered(id), qPrintable(id.toString()));
    QCOMPARE(curve->value(2), 9.0);
    // The reference is taken after the first undo, not before the push: the loaded parts are
    // registered now and weren't then, so an earlier snapshot would differ.
    const QStringList restored = pdmuSnapshot(dm, m_project);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuSnapshot(dm, m_project), pushed);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project), restored);
}

// What cannot be loaded is reported; the well is deleted all the same and comes back on undo.
void tst_PdmuAddDeleteCommands::unloadableSubtree()
{
    PdmDataManager *dm = m_dm.get();
    // Nothing is stored in either stash, so each load through them fails with the id in its
    // message.
    TstStash<PdmZone> zones(dm);
    TstStash<PdmCurveGroup> groups(dm);
    m_w1->addZone(PdmZoneHandle(PdmId(6001), &zones), m_w1);
    m_w1->addCurveGroup(PdmCurveGroupHandle(PdmId(6002), &groups), m_w1);
    // The two handles that can't be loaded are part of the well already, so undo has to bring the
    // well back with them still in place.
    const QStringList before = pdmuSnapshot(dm, m_project);
    auto *cmd = new PdmuDelWellCommand(dm, m_project, m_w1);
    m_undo->pushCommand(cmd);
    // Neither the zone 6001 nor the group 6002 can be loaded, but a single message is kept, the
    // one for the zone.
    QCOMPARE(cmd->loadError(), QStringLiteral("no row 6001"));
    // -1 means that no handle with this id is in the list. The cast gives both sides the type that
    // QCOMPARE needs.
    QCOMPARE(pdmHandleIndex(m_project->wells(), m_w1->id()), qsizetype(-1));
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project), before);
}

// The test class is declared in a .cpp, so the moc file has to be included below it; without that
// its meta-object would be undefined at link time.
QTEST_MAIN(tst_PdmuAddDeleteCommands)

#include "tst_pdmuAddDeleteCommands.moc"
