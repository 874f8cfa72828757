/*
 * Checks PdmSection, an ordered list of vertices that are either free or bound to a well, and
 * above all how bound vertices take over their well's position, name and projection. A small
 * bridge creates wells on demand in place of a database, and a log turns the section's signals
 * into text, so tests compare exact content and exact order. The usual path is to change a section
 * or a well, take the log, which also empties it, and then look at vertices and state bits. Where
 * earlier bits would disturb a check, the state is cleared first with maskState(0).
 */
#include "fakePersistence.h"
#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace {

// Loads wells named "W<id>" at (id, 2*id) for the ids in stored; others fail.
class TstSectionWellBridge : public PdmDataManagerDaoBridge<PdmWell>
{
public:
    // Keeps a plain pointer to the manager without owning it, so the manager has to outlive the
    // bridge. The tests ensure this by declaring the manager first.
    explicit TstSectionWellBridge(PdmDataManager *dataManager) : m_dataManager(dataManager) {}

    // An already registered well is returned before the stored ids are consulted, so repeated
    // loads of an id share one object. A miss on both returns a null pointer and leaves the reason
    // in m_lastError, which insertVertex hands on to its caller.
    PdmSharedWell load(const PdmWellHandle &handle) override
    {
        // Counts calls, not created wells: hits on registered wells and failed loads count too.
        ++loadCount;
        // Cleared before the lookup, otherwise a successful load would still report the error of
        // an earlier failed one.
        m_lastError.clear();
        if (const PdmSharedWell loaded = m_dataManager->typedObject<PdmWell>(handle.id()))
            return loaded;
        if (!stored.contains(handle.id())) {
            m_lastError = QStringLiteral("no row %1").arg(handle.id().toString());
            return PdmSharedWell();
        }
        PdmWell *well = new PdmWell(QStringLiteral("W%1").arg(handle.id().value()), handle.id());
        // The position follows from the id, so tests can predict it: id 3 loads at (3, 6), id 7 at
        // (7, 14). The values are set before the well is shared, while nothing is connected to it,
        // so loading puts no move or rename into a section's log.
        well->setPos(handle.id().value(), 2.0 * handle.id().value());
        well->setProjection(QStringLiteral("UTM 24S"));
        const PdmSharedWell shared = m_dataManager->createShared(well);
        // Clears whatever the setters marked, so a freshly loaded well counts as unmodified.
        shared->maskState(0);
        return shared;
    }
    QString lastError() const override { return m_lastError; }
    PdmDataManager *dataManager() const override { return m_dataManager; }

    // Ids that can be loaded. A test fills this before it asks for the well.
    QSet<PdmId> stored;
    // Lets a test prove that adding a vertex by id alone does not load its well.
    int loadCount = 0;

private:
    PdmDataManager *m_dataManager;
    QString m_lastError;
};

// Gives x;y;name;projection;well id. A free vertex ends in 0, as in "0;0;free;P;0", and an empty
// projection leaves two semicolons together, as in "1;1;W5;;5".
QString tstVertexText(const PdmSectionVertex &v)
{
    // The three strings go in through one arg call, which fills its markers in a single pass, so a
    // name containing text like %1 is not substituted again.
    return QStringLiteral("%1;%2;%3;%4;%5")
        .arg(v.x)
        .arg(v.y)
        .arg(v.name, v.projection, v.well.id().toString());
}

} // namespace

// Records the signals of a section in emission order.
class TstSectionLog : public QObject
{
    Q_OBJECT

public:
    // The log itself is the context object of the connections, so they end with it or with the
    // section. Signals are recorded from here on only, which is why tests create the log after the
    // set-up they do not want to see.
    explicit TstSectionLog(PdmSection *section)
    {
        connect(section, &PdmBaseObject::objectChanged, this, [this] { entries << "objectChanged"; });
        connect(section, &PdmSection::nameChanged, this,
                [this](const QString &old) { entries << "nameChanged(" + old + ")"; });
        connect(section, &PdmSection::vertexChanged, this, [this](const PdmSectionVertex &v) {
            entries << "changed(" + tstVertexText(v) + ")";
        });
        connect(section, &PdmSection::vertexAdded, this, [this](const PdmSectionVertex &v) {
            entries << "added(" + tstVertexText(v) + ")";
        });
        connect(section, &PdmSection::vertexRemoved, this, [this](const PdmSectionVertex &v) {
            entries << "removed(" + tstVertexText(v) + ")";
        });
        // Begin and end record just the list size. That is enough to tell the old list from the
        // new one when the size changes: clearing two vertices logs begin(2) and then end(0).
        connect(section, &PdmSection::vertexListChangesBegin, this,
                [this](const QList<PdmSectionVertex> &list) {
                    entries << QStringLiteral("begin(%1)").arg(list.size());
                });
        connect(section, &PdmSection::vertexListChangesEnd, this,
                [this](const QList<PdmSectionVertex> &list) {
                    entries << QStringLiteral("end(%1)").arg(list.size());
                });
    }

    // Empties the log as it returns it, so a check sees only what was emitted since the previous
    // call. Calling it without using the result drops entries that a test does not care about.
    QStringList take()
    {
        const QStringList result = entries;
        entries.clear();
        return result;
    }

    QStringList entries;
};

// The class has no data members: the tests build their own sections and wells and pass no state to
// each other. A slot ending in _data supplies the rows for the slot of the same name.
class TestPdmSection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void vertexEquality_data();
    void vertexEquality();
    void setters();
    void verticesFollowTheirWell();
    void delayedConnectionsFollowWhenLoaded();
    void insertFromWellHandle();
    void removeVertexStopsFollowing();
    void sharedWellKeepsFollowing();
    void setVertexMakesFreeVertex();
    void setVertexList_data();
    void setVertexList();
    void wellRemovedFromProject();
    void registry();
};

// QTest runs this slot once before the others, so the registrations are in place before any row or
// signal carries these types.
void TestPdmSection::initTestCase()
{
    PdmRegisterSectionMetaTypes();
    PdmRegisterWellMetaTypes();
    PdmRegisterProjectMetaTypes();
}

// The reference vertex is (1, 2, "A", "P") on well 5, and an unequal row departs from it in one
// part only, so a failing row names the part that the comparison misses.
void TestPdmSection::vertexEquality_data()
{
    QTest::addColumn<PdmSectionVertex>("other");
    QTest::addColumn<bool>("equal");

    const PdmSharedWell well(new PdmWell(QStringLiteral("W"), PdmId(5)));
    // Only the id is given here, with no well object, while the reference holds a loaded well. The
    // vertices must still be equal, so wells are compared by id and not by pointer.
    QTest::newRow("same, well by id only")
        << PdmSectionVertex(1.0, 2.0, "A", "P", PdmWellHandle(PdmId(5), nullptr)) << true;
    QTest::newRow("x") << PdmSectionVertex(1.5, 2.0, "A", "P", PdmWellHandle(well)) << false;
    QTest::newRow("y") << PdmSectionVertex(1.0, 2.5, "A", "P", PdmWellHandle(well)) << false;
    QTest::newRow("name") << PdmSectionVertex(1.0, 2.0, "B", "P", PdmWellHandle(well)) << false;
    QTest::newRow("projection") << PdmSectionVertex(1.0, 2.0, "A", "Q", PdmWellHandle(well))
                                << false;
    // Same place, name and projection but no well: being bound to a well is part of a vertex's
    // value.
    QTest::newRow("free") << PdmSectionVertex(1.0, 2.0, "A", "P") << false;
}

void TestPdmSection::vertexEquality()
{
    QFETCH(PdmSectionVertex, other);
    QFETCH(bool, equal);
    // A different object from the one used in the rows, with the same id 5.
    const PdmSharedWell well(new PdmWell(QStringLiteral("W"), PdmId(5)));
    PdmSectionVertex vertex(1.0, 2.0, QStringLiteral("A"), QStringLiteral("P"),
                            PdmWellHandle(well));
    // Both operators are checked on the same pair, so they cannot drift apart.
    QCOMPARE(vertex == other, equal);
    QCOMPARE(vertex != other, !equal);

    // A copy keeps id and well but never the change tracker.
    vertex.well.changeTracker();
    const PdmSectionVertex copy = vertex;
    QVERIFY(!copy.well.hasChangeTracker());
    QCOMPARE(copy.well.loadedObject(), well);
}

// Setting an equal value must emit nothing, a different one must emit. The state is never cleared
// here, so the bits add up and the last check expects all three together.
void TestPdmSection::setters()
{
    PdmSection section(PdmSharedProject(), QStringLiteral("A-A'"), PdmId(1));
    TstSectionLog log(&section);
    section.setName(QStringLiteral("A-A'"));
    // The section was built without a description, and a null QString compares equal to an empty
    // one, so this is no change.
    section.setDescription(QString());
    QVERIFY(log.take().isEmpty());

    section.setName(QStringLiteral("B-B'"));
    // nameChanged carries the old name and comes before objectChanged.
    QCOMPARE(log.take(), QStringList({"nameChanged(A-A')", "objectChanged"}));
    section.setDescription(QStringLiteral("norte-sul"));
    QCOMPARE(log.take(), QStringList({"objectChanged"}));
    const PdmSharedAttributeGroup group(new PdmAttributeGroup(QStringLiteral("G"), PdmId(3)));
    section.setAttributeGroup(PdmAttributeGroupHandle(group));
    // The same id without an object counts as the same group. Two calls therefore give one
    // objectChanged, and the handle keeps the object it already had instead of losing it to the
    // bare id.
    section.setAttributeGroup(PdmAttributeGroupHandle(PdmId(3), nullptr));
    QCOMPARE(log.take(), QStringList({"objectChanged"}));
    QCOMPARE(section.attributeGroup().loadedObject(), group);
    QCOMPARE(section.state(), quint32(PdmSection::NameBit | PdmSection::DescriptionBit
                                      | PdmSection::AttributeGroupBit));
}

// The vertex starts with a label that differs from the well's name, which shows what a well signal
// copies: a move brings the coordinates and leaves the label, a rename replaces it, and a
// projection change touches the projection alone.
void TestPdmSection::verticesFollowTheirWell()
{
    const PdmSharedWell well(new PdmWell(QStringLiteral("W5"), PdmId(5)));
    well->setPos(1.0, 2.0);
    PdmSection section(PdmSharedProject(), QStringLiteral("S"), PdmId(1));
    TstSectionLog log(&section);

    section.addVertex(0.0, 0.0, QStringLiteral("free"), QStringLiteral("P"));
    // Another label than the well's name at insertion.
    section.insertVertex(0, 1.0, 2.0, QStringLiteral("label"), QStringLiteral("P"),
                         PdmWellHandle(well));
    // Inserting at index 0 pushes the free vertex to index 1. In both calls objectChanged comes
    // before the added signal.
    QCOMPARE(log.take(), QStringList({"objectChanged", "added(0;0;free;P;0)", "objectChanged",
                                      "added(1;2;label;P;5)"}));
    QCOMPARE(section.state(), quint32(PdmSection::VerticesBit));

    well->setPos(3.0, 4.0);
    // On a move objectChanged comes first. For the name and projection below the order is
    // reversed, and the test fixes both orders.
    QCOMPARE(log.take(), QStringList({"objectChanged", "changed(3;4;label;P;5)"}));
    well->setName(QStringLiteral("W5-renamed"));
    QCOMPARE(log.take(), QStringList({"changed(3;4;W5-renamed;P;5)", "objectChanged"}));
    well->setProjection(QStringLiteral("UTM 23S"));
    QCOMPARE(log.take(), QStringList({"changed(3;4;W5-renamed;UTM 23S;5)", "objectChanged"}));
    QCOMPARE(tstVertexText(section.vertex(0)), QStringLiteral("3;4;W5-renamed;UTM 23S;5"));
    QCOMPARE(tstVertexText(section.vertex(1)), QStringLiteral("0;0;free;P;0"));

    // Signals the section did not ask for change nothing.
    well->setReclassification(QStringLiteral("x"));
    QVERIFY(log.take().isEmpty());
}

// A vertex can be bound to a well that is known by id only. The section then waits for the well
// instead of loading it, and follows it once somebody else does.
void TestPdmSection::delayedConnectionsFollowWhenLoaded()
{
    PdmDataManager dm;
    TstSectionWellBridge bridge(&dm);
    bridge.stored.insert(PdmId(7));
    PdmSection section(PdmSharedProject(), QStringLiteral("S"), PdmId(1));
    section.addVertex(7.0, 14.0, QStringLiteral("W7"), QStringLiteral("UTM 24S"),
                      PdmWellHandle(PdmId(7), &bridge));
    // Adding the vertex used the values passed in and did not call the bridge.
    QCOMPARE(bridge.loadCount, 0);
    // The vertex leaves three connections waiting in the manager under id 7. They must be gone
    // after the load below, or they would wait for an event that has already happened.
    QCOMPARE(dm.pendingConnectionCount(PdmId(7)), 3);

    TstSectionLog log(&section);
    // Asking the handle for its object is what triggers the load through the bridge.
    const PdmSharedWell well = PdmWellHandle(PdmId(7), &bridge).data();
    QVERIFY(well);
    QCOMPARE(dm.pendingConnectionCount(PdmId(7)), 0);
    well->setPos(70.0, 140.0);
    QCOMPARE(log.take(), QStringList({"objectChanged", "changed(70;140;W7;UTM 24S;7)"}));
}

// This overload of insertVertex loads the well itself and builds the vertex from it. On failure it
// returns false, passes on the bridge's error text and leaves the section as it was.
void TestPdmSection::insertFromWellHandle()
{
    PdmDataManager dm;
    TstSectionWellBridge bridge(&dm);
    bridge.stored.insert(PdmId(3));
    PdmSection section(PdmSharedProject(), QStringLiteral("S"), PdmId(1));
    section.addVertex(0.0, 0.0, QStringLiteral("a"), QString());
    section.addVertex(9.0, 9.0, QStringLiteral("b"), QString());
    TstSectionLog log(&section);

    // The marker text shows that a successful insert does not write to the error string.
    QString error = QStringLiteral("untouched");
    QVERIFY(section.insertVertex(1, PdmWellHandle(PdmId(3), &bridge), &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    // Well 3 loads as "W3" at (3, 6), and the vertex takes over name, position and projection.
    QCOMPARE(log.take(), QStringList({"objectChanged", "added(3;6;W3;UTM 24S;3)"}));
    QCOMPARE(section.vertex(1).name, QStringLiteral("W3"));
    QCOMPARE(section.vertexCount(), 3);
    // The vertex holds the loaded well and follows it directly.
    QVERIFY(section.vertex(1).well.isLoaded());
    dm.typedObject<PdmWell>(PdmId(3))->setPos(30.0, 60.0);
    QCOMPARE(section.vertex(1).x, 30.0);

    // Id 4 was never added to stored, so the load fails with "no row 4".
    QVERIFY(!section.insertVertex(0, PdmWellHandle(PdmId(4), &bridge), &error));
    QCOMPARE(error, QStringLiteral("no row 4"));
    QCOMPARE(section.vertexCount(), 3);
    // The only entries come from the move to (30, 60) above; the failed insert emitted nothing.
    QCOMPARE(log.take(), QStringList({"objectChanged", "changed(30;60;W3;UTM 24S;3)"}));
}

// A removed vertex must take its well connections with it, or later well signals would still reach
// the section.
void TestPdmSection::removeVertexStopsFollowing()
{
    const PdmSharedWell well(new PdmWell(QStringLiteral("W5"), PdmId(5)));
    PdmSection section(PdmSharedProject(), QStringLiteral("S"), PdmId(1));
    section.addVertex(1.0, 1.0, QStringLiteral("W5"), QString(), PdmWellHandle(well));
    section.addVertex(2.0, 2.0, QStringLiteral("free"), QString());
    section.maskState(0);
    TstSectionLog log(&section);

    section.removeVertex(0);
    // The removed signal carries the vertex with its last values and its well id.
    QCOMPARE(log.take(), QStringList({"objectChanged", "removed(1;1;W5;;5)"}));
    QCOMPARE(section.vertexCount(), 1);
    QCOMPARE(section.state(), quint32(PdmSection::VerticesBit));
    well->setPos(8.0, 8.0);
    well->setName(QStringLiteral("X"));
    QVERIFY(log.take().isEmpty());
    // disconnect returns false when there was nothing to disconnect. This catches a connection
    // that is left over but happens to have no visible effect.
    QVERIFY(!QObject::disconnect(well.data(), nullptr, &section, nullptr));
}

// Connections belong to a section and a well together, while several vertices or sections may use
// the same well. Removing one user must not cut off the others, either before the well is loaded
// or after.
void TestPdmSection::sharedWellKeepsFollowing()
{
    // Two sections on one well not loaded yet: removing the vertex from the first must not
    // drop the pending connections of the second.
    PdmDataManager dm;
    TstSectionWellBridge bridge(&dm);
    bridge.stored.insert(PdmId(7));
    PdmSection first(PdmSharedProject(), QStringLiteral("1"), PdmId(1));
    PdmSection second(PdmSharedProject(), QStringLiteral("2"), PdmId(2));
    first.addVertex(7.0, 14.0, QStringLiteral("W7"), QString(), PdmWellHandle(PdmId(7), &bridge));
    second.addVertex(7.0, 14.0, QStringLiteral("W7"), QString(), PdmWellHandle(PdmId(7), &bridge));
    first.removeVertex(0);

    // Loading completes the connections still waiting, which by now should be those of the second
    // section.
    const PdmSharedWell well = PdmWellHandle(PdmId(7), &bridge).data();
    well->setPos(1.0, 1.0);
    QCOMPARE(second.vertex(0).x, 1.0);
    QCOMPARE(first.vertexCount(), 0);

    // One section with two vertices on one loaded well: removing one keeps the other
    // following, and a well signal moves every vertex of the well once.
    PdmSection both(PdmSharedProject(), QStringLiteral("3"), PdmId(3));
    both.addVertex(0.0, 0.0, QStringLiteral("a"), QString(), PdmWellHandle(well));
    both.addVertex(0.0, 0.0, QStringLiteral("b"), QString(), PdmWellHandle(well));
    TstSectionLog log(&both);
    well->setPos(2.0, 3.0);
    // Both vertices move to (2, 3) in index order, with one pair of signals apiece. A connection
    // made twice would show up here as repeated pairs.
    QCOMPARE(log.take(), QStringList({"objectChanged", "changed(2;3;a;;7)", "objectChanged",
                                      "changed(2;3;b;;7)"}));
    both.removeVertex(0);
    // Drops the entries of the removal itself.
    log.take();
    well->setPos(4.0, 5.0);
    // Vertex b, now at index 0, still follows.
    QCOMPARE(log.take(), QStringList({"objectChanged", "changed(4;5;b;;7)"}));
}

// Placing a vertex by hand unbinds it from its well, but only if something really changes.
void TestPdmSection::setVertexMakesFreeVertex()
{
    const PdmSharedWell well(new PdmWell(QStringLiteral("W5"), PdmId(5)));
    PdmSection section(PdmSharedProject(), QStringLiteral("S"), PdmId(1));
    section.addVertex(1.0, 2.0, QStringLiteral("W5"), QStringLiteral("P"), PdmWellHandle(well));
    section.maskState(0);
    TstSectionLog log(&section);

    // The same place: nothing, and it still follows the well.
    section.setVertex(0, 1.0, 2.0, QStringLiteral("P"));
    QVERIFY(log.take().isEmpty());
    QCOMPARE(section.state(), 0u);
    QCOMPARE(section.vertex(0).well.id(), PdmId(5));

    // A new projection alone is a move by hand too.
    section.setVertex(0, 1.0, 2.0, QStringLiteral("Q"));
    // The well id in the text drops from 5 to 0 while the name stays, since this call takes no
    // name. Here the vertex signal comes before objectChanged.
    QCOMPARE(log.take(), QStringList({"changed(1;2;W5;Q;0)", "objectChanged"}));
    QCOMPARE(section.vertex(0).well.id(), PdmId());
    QVERIFY(!section.vertex(0).well.isLoaded());
    well->setPos(5.0, 5.0);
    well->setName(QStringLiteral("other"));
    QVERIFY(log.take().isEmpty());
    // The rename to "other" no longer arrives, so the vertex keeps the name it had when it was
    // unbound.
    QCOMPARE(section.vertex(0).name, QStringLiteral("W5"));
}

// The number in the first column selects the edit made in setVertexList: 0 none, 1 renames b to c,
// 2 clears the list, 3 appends a vertex on well 6. Begin reports the size before the change and
// end the size after it, and objectChanged comes once at the very end, even for an identical list.
void TestPdmSection::setVertexList_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("expected");

    // Start: a(1,1) on well 5, b(2,2) free.
    QTest::newRow("same list") << 0 << QStringList({"begin(2)", "end(2)", "objectChanged"});
    // Vertices are matched by their whole value, so a new name is not a change of b but the
    // addition of c followed by the removal of b.
    QTest::newRow("only a name differs")
        << 1
        << QStringList({"begin(2)", "added(2;2;c;P;0)", "removed(2;2;b;P;0)", "end(2)",
                        "objectChanged"});
    QTest::newRow("empty") << 2
                           << QStringList({"begin(2)", "removed(1;1;a;P;5)", "removed(2;2;b;P;0)",
                                           "end(0)", "objectChanged"});
    QTest::newRow("new vertex on another well")
        << 3
        << QStringList({"begin(2)", "added(6;6;W6;P;6)", "end(3)", "objectChanged"});
}

void TestPdmSection::setVertexList()
{
    QFETCH(int, change);
    QFETCH(QStringList, expected);

    const PdmSharedWell five(new PdmWell(QStringLiteral("W5"), PdmId(5)));
    const PdmSharedWell six(new PdmWell(QStringLiteral("W6"), PdmId(6)));
    PdmSection section(PdmSharedProject(), QStringLiteral("S"), PdmId(1));
    section.addVertex(1.0, 1.0, QStringLiteral("a"), QStringLiteral("P"), PdmWellHandle(five));
    section.addVertex(2.0, 2.0, QStringLiteral("b"), QStringLiteral("P"));
    section.maskState(0);
    TstSectionLog log(&section);

    // A copy to edit: the section changes only when the list is handed back.
    PdmSectionVertexList list = section.vertices();
    if (change == 1)
        list[1].name = QStringLiteral("c");
    else if (change == 2)
        list.clear();
    else if (change == 3)
        list.append(PdmSectionVertex(6.0, 6.0, QStringLiteral("W6"), QStringLiteral("P"),
                                     PdmWellHandle(six)));
    section.setVertexList(list);
    QCOMPARE(log.take(), expected);
    QCOMPARE(section.vertices(), list);
    // The bit is set for the identical list too, in step with its objectChanged.
    QCOMPARE(section.state(), quint32(PdmSection::VerticesBit));

    // The new vertex follows its well; a well whose vertex went is ignored.
    six->setPos(7.0, 7.0);
    // Vertex a is on this well in the rows that keep it, so it must move to (9, 9) even though the
    // list around it was replaced.
    five->setPos(9.0, 9.0);
    if (change == 3)
        QCOMPARE(section.vertex(2).x, 7.0);
    // With the list cleared, neither of the two moves may reach the section.
    if (change == 2)
        QVERIFY(log.take().isEmpty());
    else
        QCOMPARE(section.vertex(0).x, 9.0);
}

// A section created with a project reacts when a well leaves that project: it drops the vertices
// on that well and keeps the free ones.
void TestPdmSection::wellRemovedFromProject()
{
    PdmDataManager dm;
    const PdmSharedProject project(new PdmProject(PdmId(1)));
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W5"), PdmId(5)));
    project->addWell(PdmWellHandle(well));
    const PdmSharedSection section(new PdmSection(project, QStringLiteral("S"), PdmId(2)));
    project->addSection(PdmSectionHandle(section));
    section->addVertex(0.0, 0.0, QStringLiteral("free"), QString());
    section->addVertex(1.0, 1.0, QStringLiteral("W5"), QString(), PdmWellHandle(well));
    TstSectionLog log(section.data());

    // Another section that stopped following the project keeps its vertex.
    const PdmSharedSection detached(new PdmSection(project, QStringLiteral("T"), PdmId(3)));
    detached->addVertex(1.0, 1.0, QStringLiteral("W5"), QString(), PdmWellHandle(well));
    // Turns off the reaction to the project, so this section keeps its vertex when the well goes.
    detached->connectToProject(false);

    // With the manager passed in, the removal also takes the well out of the registry, as checked
    // below.
    QVERIFY(project->removeWell(PdmWellHandle(well), &dm));
    QCOMPARE(log.take(), QStringList({"objectChanged", "removed(1;1;W5;;5)"}));
    QCOMPARE(section->vertexCount(), 1);
    QCOMPARE(detached->vertexCount(), 1);
    // The well object is still alive through the local pointer, so this shows that the section has
    // really let go of it.
    well->setPos(3.0, 3.0);
    QVERIFY(log.take().isEmpty());
    QVERIFY(!dm.isRegistered(PdmId(5)));

    // A handle of another well removes nothing.
    project->addWell(PdmWellHandle(PdmId(8), nullptr));
    // The id alone is enough to remove the well: the handle has neither an object nor a bridge to
    // load one.
    QVERIFY(project->removeWell(PdmWellHandle(PdmId(8), nullptr)));
    QVERIFY(log.take().isEmpty());
}

// A section and its attribute group leave the registry together and come back together.
void TestPdmSection::registry()
{
    PdmDataManager dm;
    FakeDeletedIds deleted;
    dm.setDeletedIds(&deleted);
    const PdmSharedSection section =
        dm.createShared(new PdmSection(PdmSharedProject(), QStringLiteral("S"), PdmId(2)));
    const PdmSharedAttributeGroup group =
        dm.createShared(new PdmAttributeGroup(QStringLiteral("G"), PdmId(3)));
    section->setAttributeGroup(PdmAttributeGroupHandle(group));

    QVERIFY(PdmSectionRemoveFromRegistry(&dm, section));
    QVERIFY(!dm.isRegistered(PdmId(2)));
    QVERIFY(!dm.isRegistered(PdmId(3)));

    // Only the section's id is listed as deleted, yet both objects must come back as new.
    deleted.ids.insert(PdmId(2));
    // Both states are cleared first, so isNew below can only be the result of the resurrection.
    section->maskState(0);
    group->maskState(0);
    PdmSectionResurrectInRegistry(&dm, section, false);
    QVERIFY(dm.isRegistered(PdmId(2)));
    QVERIFY(dm.isRegistered(PdmId(3)));
    QVERIFY(section->isNew());
    QVERIFY(group->isNew());
}

// Uses a QCoreApplication, so the tests need no display. The moc include below is required because
// classes with Q_OBJECT are defined in this .cpp.
QTEST_GUILESS_MAIN(TestPdmSection)
#include "tst_pdmSection.moc"
