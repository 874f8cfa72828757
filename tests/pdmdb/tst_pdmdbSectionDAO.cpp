/*
 * Checks how sections are written to and read from an SQLite project file by PdmDbSectionDAO. Each
 * row starts from a new database holding two projects, two wells and an attribute group, with an
 * empty data manager beside it. The tests store a section, change the model or the tables with
 * plain SQL on the same connection, then compare the rows or the loaded object. Loading is also
 * measured by the data manager's registry: a loaded section has to be found there, and a failed
 * load has to leave nothing behind.
 */
#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmdbSQLite.h"
#include "pdmdbSectionDAO.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Input of a vertex and, in insertRows, also what its table row must hold. It is filled by
// position, as in {3.0, -4.0, "b", "", 10}, so the order of the fields matters.
struct VertexSpec
{
    double x;
    double y;
    QString name;
    QString projection;
    // Id of the well the vertex lies on. Zero means none: makeSection then passes an empty handle
    // and the row gets a NULL idWell.
    quint32 well;
};

// Gives the list one name that addColumn, QFETCH and the metatype declaration can share.
typedef QList<VertexSpec> VertexSpecList;

}

// Lets the list travel in a QVariant, which a test data column needs. The macro has to stand at
// global scope and ahead of the first addColumn with this type.
Q_DECLARE_METATYPE(VertexSpecList)

class tst_PdmDbSectionDAO : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertRows_data();
    void insertRows();
    void updateRewritesVertices();
    void updateObjectAttributes();
    void updateProjectAndRemove();
    void loadProjectSectionList();
    void loadVertices_data();
    void loadVertices();
    void loadAttributeGroup_data();
    void loadAttributeGroup();
    void loadFailures_data();
    void loadFailures();
    void writeFailures_data();
    void writeFailures();
    void bridgeLoad();

private:
    QVariant scalar(const QString &sql);
    QVariantList column(const QString &sql);
    void exec(const QString &sql);
    PdmSharedSection makeSection(quint32 id, const QString &name, const VertexSpecList &vertices);
    PdmSharedSection store(quint32 id, const QString &name, const VertexSpecList &vertices);
    PdmSharedWell registerWell(quint32 id, double x, double y, const QString &name);

    // Members are destroyed from last to first, so even without cleanup the connection goes before
    // the database, that before the data manager it points to, and the directory with the file
    // goes last. A new member should keep to this order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmDbSQLite> m_db;
    // The same connection serves the DAO calls and the raw queries, so each sees at once what the
    // other wrote.
    QSqlDatabase m_connection;
};

// QtTest runs this before each data row, so a row may rename or empty tables without putting them
// back. If a check fails here, the test function is not run for that row.
void tst_PdmDbSectionDAO::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_dm.reset(new PdmDataManager);
    m_db.reset(new PdmDbSQLite(m_dir->filePath(QStringLiteral("p.zdb")), m_dm.get()));
    QString error;
    QVERIFY2(m_db->createDatabase(error), qPrintable(error));
    m_connection = m_db->getConnection(error);
    QVERIFY2(m_connection.isOpen(), qPrintable(error));
    // Project, well, group and section ids are kept apart (1 and 2, 10 and 11, 50, sections from
    // 7) because the registry is asked by id alone in isRegistered. The position (1, 2) of W10 is
    // relied on in loadVertices.
    exec(QStringLiteral("INSERT INTO Project (id, name) VALUES (1, 'P1'), (2, 'P2')"));
    exec(QStringLiteral("INSERT INTO Well (id, name, x, y) VALUES (10, 'W10', 1, 2), "
                        "(11, 'W11', 3, 4)"));
    exec(QStringLiteral("INSERT INTO AttributeGroup (id, name) VALUES (50, 'AG')"));
}

void tst_PdmDbSectionDAO::cleanup()
{
    // A QSqlDatabase value shares the connection with its copies. This one is let go first so that
    // it does not outlive the database object, which in turn goes before the data manager whose
    // pointer it was given.
    m_connection = QSqlDatabase();
    m_db.reset();
    m_dm.reset();
    m_dir.reset();
}

// First column of the first row. When the statement fails or yields no row, the error text comes
// back in angle brackets, so a comparison as text shows the reason.
QVariant tst_PdmDbSectionDAO::scalar(const QString &sql)
{
    QSqlQuery query(m_connection);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0);
}

// First column of all rows, in the order the query yields them. SQLite promises no order without
// ORDER BY, so callers that expect several rows ask for one.
QVariantList tst_PdmDbSectionDAO::column(const QString &sql)
{
    QVariantList values;
    QSqlQuery query(m_connection);
    if (!query.exec(sql))
        return QVariantList{QStringLiteral("<%1>").arg(query.lastError().text())};
    while (query.next())
        values.append(query.value(0));
    return values;
}

// A failed check returns from this helper and marks the test as failed, but the caller carries on.
// The text must be a single statement, since the SQLite driver runs one at a time.
void tst_PdmDbSectionDAO::exec(const QString &sql)
{
    QSqlQuery query(m_connection);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

// Builds a section in memory with no project, and with a description derived from the name: "S"
// gives "S desc". It is made with the plain constructor and not by the data manager, so a later
// load of the same id finds the registry without it.
PdmSharedSection tst_PdmDbSectionDAO::makeSection(quint32 id, const QString &name,
                                                  const VertexSpecList &vertices)
{
    PdmSharedSection section(new PdmSection(PdmSharedProject(), name, PdmId(id)));
    section->setDescription(name + QStringLiteral(" desc"));
    // A well is given by id and bridge alone, which needs no loaded well object. addVertex may
    // refuse a vertex, as writeFailures shows, so the section can end up with fewer than were
    // passed.
    for (const VertexSpec &v : vertices)
        section->addVertex(v.x, v.y, v.name, v.projection,
                           v.well ? PdmWellHandle(PdmId(v.well), m_db->wellBridge())
                                  : PdmWellHandle());
    return section;
}

// Stores the section in project 1 and hands it back for further edits. A failure is written as a
// warning because QVERIFY returns without a value and so cannot be used in a function that returns
// one.
PdmSharedSection tst_PdmDbSectionDAO::store(quint32 id, const QString &name,
                                            const VertexSpecList &vertices)
{
    const PdmSharedSection section = makeSection(id, name, vertices);
    QString error;
    if (!PdmDbSectionDAO::insert(m_connection, section, PdmId(1), error))
        qWarning("%s", qPrintable(error));
    return section;
}

// Puts a live well in the data manager under an id that also has a table row. Callers give it
// other values than the row, so a test can tell which of the two was read; id 10 gets the
// projection "UTM-10".
PdmSharedWell tst_PdmDbSectionDAO::registerWell(quint32 id, double x, double y,
                                                const QString &name)
{
    const PdmSharedWell well = m_dm->createShared(new PdmWell(name, PdmId(id)));
    well->setPos(x, y);
    well->setProjection(QStringLiteral("UTM-%1").arg(id));
    return well;
}

void tst_PdmDbSectionDAO::insertRows_data()
{
    QTest::addColumn<VertexSpecList>("vertices");
    QTest::addColumn<quint32>("attributeGroup");

    QTest::newRow("no vertices, no group") << VertexSpecList() << 0u;
    // Covers a vertex on no well, a negative coordinate, an empty projection, an empty name and
    // two different wells.
    QTest::newRow("vertices with and without well, group")
        << VertexSpecList{{1.5, 2.5, "a", "UTM", 0}, {3.0, -4.0, "b", "", 10}, {5.0, 6.0, "", "", 11}}
        << 50u;
}

// The section itself knows no project, so the 2 expected in idProject can only come from the
// argument of insert.
void tst_PdmDbSectionDAO::insertRows()
{
    QFETCH(VertexSpecList, vertices);
    QFETCH(quint32, attributeGroup);

    const PdmSharedSection section = makeSection(7, QStringLiteral("S"), vertices);
    // A handle with an id and no bridge is enough for writing, as the row needs nothing but the
    // id. Group 50 exists in the table, so the reference holds.
    if (attributeGroup)
        section->setAttributeGroup(PdmAttributeGroupHandle(PdmId(attributeGroup), nullptr));
    section->addObjectAttribute(QStringLiteral("color"), QStringLiteral("red"));
    QString error;
    QVERIFY2(PdmDbSectionDAO::insert(m_connection, section, PdmId(2), error), qPrintable(error));

    QSqlQuery row(m_connection);
    QVERIFY(row.exec(QStringLiteral("SELECT name, description, idOrigin, idAttributeGroup, "
                                    "idProject FROM Section WHERE id = 7")));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), QStringLiteral("S"));
    QCOMPARE(row.value(1).toString(), QStringLiteral("S desc"));
    // The section was given no origin, and this has to be stored as NULL and not as a zero id.
    QVERIFY(row.value(2).isNull());
    // Both checks are needed: a NULL also reads as 0 through toUInt, so the number alone could not
    // tell a missing group from a stored zero. idWell is checked in the same two ways further
    // down.
    QCOMPARE(row.value(3).isNull(), attributeGroup == 0);
    QCOMPARE(row.value(3).toUInt(), attributeGroup);
    QCOMPARE(row.value(4).toUInt(), 2u);

    QSqlQuery rows(m_connection);
    QVERIFY(rows.exec(QStringLiteral("SELECT vorder, x, y, name, projection, idWell FROM "
                                     "SectionVertex WHERE idSection = 7 ORDER BY vorder")));
    // Counts the rows and is at once the expected vorder, which has to run 0, 1, 2 in list order
    // without gaps.
    int n = 0;
    while (rows.next()) {
        // Guards at(n) against more rows than vertices; too few are caught by the count after the
        // loop.
        QVERIFY(n < vertices.size());
        const VertexSpec &v = vertices.at(n);
        QCOMPARE(rows.value(0).toInt(), n);
        QCOMPARE(rows.value(1).toDouble(), v.x);
        QCOMPARE(rows.value(2).toDouble(), v.y);
        QCOMPARE(rows.value(3).toString(), v.name);
        QCOMPARE(rows.value(4).toString(), v.projection);
        QCOMPARE(rows.value(5).isNull(), v.well == 0);
        QCOMPARE(rows.value(5).toUInt(), v.well);
        ++n;
    }
    QCOMPARE(n, int(vertices.size()));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM SectionObjectAttribute WHERE idObject = 7 "
                                   "AND name = 'color'")).toString(),
             QStringLiteral("red"));
}

// Removing the middle one of a, b and c (vorder 0, 1, 2) must leave a at 0 and c at 1, so the row
// of c is renumbered and no third row stays behind.
void tst_PdmDbSectionDAO::updateRewritesVertices()
{
    const PdmSharedSection section = store(7, QStringLiteral("S"),
                                           {{1, 1, "a", "", 0}, {2, 2, "b", "", 10}, {3, 3, "c", "", 0}});
    section->removeVertex(1);
    section->setDescription(QStringLiteral("changed"));
    // Clears the change bits after the edits. The update must still write the description and the
    // vertices, which shows that neither depends on those bits.
    section->maskState(0);
    QString error;
    QVERIFY2(PdmDbSectionDAO::update(m_connection, section, PdmId(1), error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT vorder FROM SectionVertex WHERE idSection = 7 ORDER BY vorder")),
             (QVariantList{0, 1}));
    QCOMPARE(column(QStringLiteral("SELECT name FROM SectionVertex WHERE idSection = 7 ORDER BY vorder")),
             (QVariantList{QStringLiteral("a"), QStringLiteral("c")}));
    QCOMPARE(scalar(QStringLiteral("SELECT description FROM Section WHERE id = 7")).toString(),
             QStringLiteral("changed"));

    // Rewritten whole even when only the description changed.
    exec(QStringLiteral("UPDATE SectionVertex SET name = 'stale' WHERE idSection = 7"));
    // The name 'stale' was put in the rows behind the section's back. Only a rewrite from memory
    // can bring a and c back, as no vertex was touched since the last update.
    section->setDescription(QStringLiteral("again"));
    QVERIFY2(PdmDbSectionDAO::update(m_connection, section, PdmId(1), error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name FROM SectionVertex WHERE idSection = 7 ORDER BY vorder")),
             (QVariantList{QStringLiteral("a"), QStringLiteral("c")}));
}

// Unlike the vertices, object attributes are written only when their change bit is set. The row
// 'mark', added by SQL and unknown to the section, serves as a tracer: it stays while the
// attributes are skipped and goes once they are rewritten.
void tst_PdmDbSectionDAO::updateObjectAttributes()
{
    const PdmSharedSection section = store(7, QStringLiteral("S"), {});
    exec(QStringLiteral("INSERT INTO SectionObjectAttribute (idObject, name, value) VALUES (7, 'mark', 1)"));
    section->addObjectAttribute(QStringLiteral("k"), 5);
    // Has to follow addObjectAttribute, so that no change bit is left from it when update runs.
    section->maskState(0);
    QString error;
    QVERIFY2(PdmDbSectionDAO::update(m_connection, section, PdmId(1), error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name FROM SectionObjectAttribute WHERE idObject = 7")),
             (QVariantList{QStringLiteral("mark")}));

    // With the bit set the stored set is replaced as a whole: k is written, and 'mark' disappears
    // because the section does not hold it.
    section->setChanged(PdmBaseObject::ObjectAttributesChangedBit);
    QVERIFY2(PdmDbSectionDAO::update(m_connection, section, PdmId(1), error), qPrintable(error));
    QCOMPARE(column(QStringLiteral("SELECT name FROM SectionObjectAttribute WHERE idObject = 7")),
             (QVariantList{QStringLiteral("k")}));
}

void tst_PdmDbSectionDAO::updateProjectAndRemove()
{
    const PdmSharedSection section = store(7, QStringLiteral("S"), {{1, 1, "a", "", 10}});
    // The group is set in the table alone. Since remove is given just an id, it has to find the
    // group through the row and not through the object in memory.
    exec(QStringLiteral("UPDATE Section SET idAttributeGroup = 50 WHERE id = 7"));
    QString error;
    QVERIFY2(PdmDbSectionDAO::updateProject(m_connection, section, PdmId(2), error),
             qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT idProject FROM Section WHERE id = 7")).toUInt(), 2u);

    // The object is not passed, so the vertex and group rows have to follow from the id.
    QVERIFY2(PdmDbSectionDAO::remove(m_connection, PdmId(7), error), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Section")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM SectionVertex")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM SectionObjectAttribute")).toInt(), 0);
    // The section owns its attribute group.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM AttributeGroup WHERE id = 50")).toInt(), 0);
}

// Section 9 belongs to project 2 and must not be listed for project 1.
void tst_PdmDbSectionDAO::loadProjectSectionList()
{
    store(7, QStringLiteral("A"), {});
    store(8, QStringLiteral("B"), {});
    const PdmSharedSection other = makeSection(9, QStringLiteral("C"), {});
    QString error;
    QVERIFY2(PdmDbSectionDAO::insert(m_connection, other, PdmId(2), error), qPrintable(error));

    // Starts with an id of its own to show that the call appends to the list and does not clear
    // it.
    PdmIdList ids{PdmId(99)};
    QVERIFY2(PdmDbSectionDAO::loadProjectSectionList(m_connection, PdmId(1), ids, error),
             qPrintable(error));
    // The order of 7 and 8 is left open, so they are sorted before the comparison. The first
    // element is kept out of the sort because 99 has to stay in front.
    std::sort(ids.begin() + 1, ids.end());
    QCOMPARE(ids, (PdmIdList{PdmId(99), PdmId(7), PdmId(8)}));
}

// wellRegistered says whether well 10 is a live object in the data manager, projectListsWell
// whether the loaded project still has it. The two are independent, and each changes what becomes
// of the vertex on that well.
void tst_PdmDbSectionDAO::loadVertices_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<bool>("wellRegistered");
    QTest::addColumn<bool>("projectListsWell");

    QTest::newRow("lazy, well loaded") << true << true << true;
    QTest::newRow("eager, well loaded") << false << true << true;
    QTest::newRow("lazy, well not loaded") << true << false << true;
    QTest::newRow("lazy, well removed from the loaded project") << true << true << false;
    // Here the well is not loaded either. An eager load fails on such a vertex when the project
    // lists the well (see loadFailures), so success shows that a well gone from the project is
    // sorted out first.
    QTest::newRow("eager, well removed from the loaded project") << false << false << false;
}

// Loads three vertices, of which the middle one lies on well 10. That vertex has three candidate
// sources with different values: its own row (3, 4), the well's row (1, 2) and the live well (100,
// 200).
void tst_PdmDbSectionDAO::loadVertices()
{
    QFETCH(bool, lazy);
    QFETCH(bool, wellRegistered);
    QFETCH(bool, projectListsWell);

    store(7, QStringLiteral("S"), {{1, 2, "free", "P1", 0}, {3, 4, "stored", "P2", 10}, {5, 6, "last", "", 0}});
    // A gap in vorder, as a well deleted by cascade leaves it.
    exec(QStringLiteral("UPDATE SectionVertex SET vorder = 5 WHERE idSection = 7 AND vorder = 2"));

    // The projection of a stored well is kept as an object attribute under projectionKey, not with
    // the x and y of its row. This gives the lazy load of an unloaded well something to find.
    exec(QStringLiteral("INSERT INTO WellObjectAttribute (idObject, name, value) VALUES (10, '%1', 'UTM 23S')")
             .arg(PdmWell::projectionKey()));
    PdmSharedWell well;
    if (wellRegistered)
        well = registerWell(10, 100.0, 200.0, QStringLiteral("Live"));
    // It has the id the section was stored under. Its list of wells, and not the Well table,
    // decides whether the vertex on well 10 is kept.
    PdmSharedProject project = m_dm->createShared(new PdmProject(PdmId(1)));
    if (projectListsWell)
        project->addWell(PdmWellHandle(PdmId(10), m_db->wellBridge()));
    // Taken after the well and the project are in place, so the growth by one checked below is the
    // section alone. In the lazy row without a live well it also shows that the well was not
    // loaded along the way.
    const int registered = int(m_dm->registry().size());

    QString error;
    const PdmSharedSection section = PdmDbSectionDAO::load(m_connection, m_db.get(), lazy, PdmId(7), error);
    QVERIFY2(section, qPrintable(error));
    QCOMPARE(int(m_dm->registry().size()), registered + 1);
    // The registry must hold the very object that load returned, not a second one with the same
    // id.
    QCOMPARE(m_dm->typedObject<PdmSection>(PdmId(7)), section);
    // Filling the object must not leave change bits behind, or a section that was just read would
    // count as modified.
    QCOMPARE(section->state(), 0u);
    QCOMPARE(section->name(), QStringLiteral("S"));
    QCOMPARE(section->description(), QStringLiteral("S desc"));

    const PdmSectionVertexList vertices = section->vertices();
    // When the project no longer lists the well, its vertex is left out although the row is still
    // in the table.
    QCOMPARE(vertices.size(), projectListsWell ? 3 : 2);
    QCOMPARE(vertices.first().name, QStringLiteral("free"));
    QCOMPARE(vertices.first().projection, QStringLiteral("P1"));
    QCOMPARE(vertices.first().x, 1.0);
    QVERIFY(vertices.first().well.id().isNull());
    // This vertex was stored with vorder 5 and still comes right after its predecessor: vorder
    // gives the sequence, not the index.
    QCOMPARE(vertices.last().name, QStringLiteral("last"));
    QCOMPARE(vertices.last().y, 6.0);
    // Without the well there is no middle vertex to examine, and at(1) would be "last".
    if (!projectListsWell)
        return;

    const PdmSectionVertex &onWell = vertices.at(1);
    QCOMPARE(onWell.well.id(), PdmId(10));
    if (wellRegistered) {
        QCOMPARE(onWell.x, 100.0);
        QCOMPARE(onWell.y, 200.0);
        QCOMPARE(onWell.name, QStringLiteral("Live"));
        QCOMPARE(onWell.projection, QStringLiteral("UTM-10"));
        // The handle has to lead to the registered well itself and not to another copy of it.
        QCOMPARE(onWell.well.loadedObject(), well);
    } else {
        // The stored well's position, name and projection, as the eager load takes them from the
        // loaded well: the vertex row's own (3, 4, "stored", "P2") are older.
        QCOMPARE(onWell.x, 1.0);
        QCOMPARE(onWell.y, 2.0);
        QCOMPARE(onWell.name, QStringLiteral("W10"));
        QCOMPARE(onWell.projection, QStringLiteral("UTM 23S"));
        // Reading the well's values for the vertex must not load the well. The handle keeps the
        // bridge, so the well can still be fetched later.
        QVERIFY(!onWell.well.isLoaded());
        QCOMPARE(onWell.well.bridge(), m_db->wellBridge());
    }

    // The loaded project's removals reach the section.
    project->removeWell(PdmWellHandle(PdmId(10), m_db->wellBridge()));
    // Nothing was called on the section, so the drop from 3 to 2 shows that load tied it to the
    // registered project. The handle used for the removal is a new one with the same id.
    QCOMPARE(section->vertexCount(), 2);
}

void tst_PdmDbSectionDAO::loadAttributeGroup_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<quint32>("attributeGroup");

    QTest::newRow("lazy, none") << true << 0u;
    QTest::newRow("eager, none") << false << 0u;
    QTest::newRow("lazy, group") << true << 50u;
    QTest::newRow("eager, group") << false << 50u;
}

// The section has no vertices and no project is registered, so neither can affect the result and
// the registry starts out empty.
void tst_PdmDbSectionDAO::loadAttributeGroup()
{
    QFETCH(bool, lazy);
    QFETCH(quint32, attributeGroup);

    const PdmSharedSection stored = makeSection(7, QStringLiteral("S"), {});
    if (attributeGroup)
        stored->setAttributeGroup(PdmAttributeGroupHandle(PdmId(attributeGroup), nullptr));
    stored->addObjectAttribute(QStringLiteral("k"), QStringLiteral("v"));
    QString error;
    QVERIFY2(PdmDbSectionDAO::insert(m_connection, stored, PdmId(1), error), qPrintable(error));

    const PdmSharedSection section = PdmDbSectionDAO::load(m_connection, m_db.get(), lazy, PdmId(7), error);
    QVERIFY2(section, qPrintable(error));
    QCOMPARE(section->objectAttribute(QStringLiteral("k")).toString(), QStringLiteral("v"));
    // Without a group the handle carries the zero id, which lets one comparison serve all four
    // rows.
    QCOMPARE(section->attributeGroup().id(), PdmId(attributeGroup));
    QCOMPARE(section->attributeGroup().isLoaded(), attributeGroup && !lazy);
    // The section was stored with a handle that had no bridge. The loaded one must have that of
    // the database, or the group could not be fetched on demand.
    if (attributeGroup && lazy)
        QCOMPARE(section->attributeGroup().bridge(), m_db->attributeGroupBridge());
    // The section alone gives 1. An eager load with a group gives 2, since the group is then
    // loaded and registered as well.
    QCOMPARE(int(m_dm->registry().size()), attributeGroup && !lazy ? 2 : 1);
    QCOMPARE(section->state(), 0u);
}

// The form of message says how it is compared. With a newline at the end it is a prefix that
// further text must follow, an empty one accepts any error that is not empty, and other texts must
// match exactly.
void tst_PdmDbSectionDAO::loadFailures_data()
{
    QTest::addColumn<QString>("sabotage");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<QString>("message");

    QTest::newRow("no row") << "DELETE FROM Section" << true << "Seção não encontrada (Id = 7).";
    QTest::newRow("statement") << "ALTER TABLE Section RENAME TO Gone" << true
                               << "Erro carregando dados da seção:\n";
    QTest::newRow("vertex statement") << "ALTER TABLE SectionVertex RENAME TO Gone" << true
                                      << "Erro carregando vértices da seção:\n";
    // Needs no sabotage: the project lists well 10 but the well is not loaded, which an eager load
    // does not accept.
    QTest::newRow("well not loaded, eager") << "" << false
                                            << "Poço associado a um vértice não encontrado (lazy=false).";
    // Foreign keys are switched off first because group 51 has no row and the update would
    // otherwise be refused.
    QTest::newRow("attribute group missing, eager")
        << "PRAGMA foreign_keys = OFF; UPDATE Section SET idAttributeGroup = 51" << false << "";
}

// Each row makes load fail at a different point. Besides the error, the test checks that what was
// registered before that point has been taken out again.
void tst_PdmDbSectionDAO::loadFailures()
{
    QFETCH(QString, sabotage);
    QFETCH(bool, lazy);
    QFETCH(QString, message);

    store(7, QStringLiteral("S"), {{1, 1, "a", "", 0}, {2, 2, "b", "", 10}});
    // An origin and an object-attribute group, which an eager load registers on the way.
    exec(QStringLiteral("INSERT INTO Origin (id, srcType, creationUser, creationDate, modified) "
                        "VALUES (60, 1, 'u', '2020-01-01T00:00:00', 0)"));
    exec(QStringLiteral("UPDATE Section SET idOrigin = 60"));
    exec(QStringLiteral("INSERT INTO ObjectAttributeGroup (idGroupObject, idObject, name, tableName) "
                        "VALUES (61, 7, 'extra', 'SectionObjectAttribute')"));
    // In this row the vertex on the unloaded well is deleted, so that the failure comes from the
    // missing group and not from the well.
    if (sabotage.contains(QStringLiteral("idAttributeGroup")))
        exec(QStringLiteral("DELETE FROM SectionVertex WHERE idWell = 10"));
    // Split because the driver runs one statement per call. Skipping empty parts means that an
    // empty sabotage runs nothing.
    for (const QString &sql : sabotage.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        exec(sql.trimmed());
    const PdmSharedProject project = m_dm->createShared(new PdmProject(PdmId(1)));
    // Listing the well keeps its vertex in play; left out of the project, the vertex would be
    // dropped and the row for the unloaded well would not fail.
    project->addWell(PdmWellHandle(PdmId(10), m_db->wellBridge()));
    const int registered = int(m_dm->registry().size());

    QString error;
    QVERIFY(!PdmDbSectionDAO::load(m_connection, m_db.get(), lazy, PdmId(7), error));
    QVERIFY(!error.isEmpty());
    if (message.endsWith(QLatin1Char('\n')))
        QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
    else if (!message.isEmpty())
        QCOMPARE(error, message);
    // Compares with the count taken before the load, at which point the project was registered.
    QCOMPARE(int(m_dm->registry().size()), registered);
    // The section, both group ids, the origin and the object-attribute group are asked for one by
    // one, so a failure names the object that was left behind.
    for (quint32 id : {7u, 50u, 51u, 60u, 61u})
        QVERIFY2(!m_dm->isRegistered(PdmId(id)), qPrintable(QString::number(id)));
}

void tst_PdmDbSectionDAO::writeFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");

    QTest::newRow("insert: name taken") << "insert" << "Erro inserindo seção:\n";
    QTest::newRow("insert: vertices not stored") << "insertVertex" << "Erro inserindo vértices da seção:\n";
    QTest::newRow("update: name taken") << "update" << "Erro atualizando seção:\n";
    QTest::newRow("update: old vertices") << "updateVertexes" << "Erro removendo vértices antigos da seção:\n";
    QTest::newRow("updateProject: no project") << "updateProject" << "Erro atualizando projeto de uma seção:\n";
    QTest::newRow("remove") << "remove" << "Erro removendo seção:\n";
    QTest::newRow("list") << "list" << "Erro carregando identificadores das seções do projeto:\n";
}

// Each branch provokes one failure, either by breaking a constraint or by renaming a table so that
// its statement cannot run. The renamed tables are not restored, since the next row gets a new
// database.
void tst_PdmDbSectionDAO::writeFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, message);

    store(7, QStringLiteral("Taken"), {});
    PdmSharedSection section = store(8, QStringLiteral("Mine"), {});
    QString error;
    // Starts as true so that an operation name matching no branch fails the check at the end
    // instead of passing unnoticed.
    bool ok = true;
    if (operation == QLatin1String("insert")) {
        ok = PdmDbSectionDAO::insert(m_connection, makeSection(9, QStringLiteral("Taken"), {}), PdmId(1), error);
    } else if (operation == QLatin1String("insertVertex")) {
        // A vertex without a coordinate never reaches the file: the section refuses it.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The vertex with the NaN is refused and the other is kept. One has to remain, since a
        // section without vertices would have nothing to write to the renamed table.
        const PdmSharedSection refused = makeSection(9, QStringLiteral("New"), {{1, 1, "", "", 0}, {nan, 1, "", "", 0}});
        QCOMPARE(refused->vertexCount(), 1);
        exec(QStringLiteral("ALTER TABLE SectionVertex RENAME TO Gone"));
        ok = PdmDbSectionDAO::insert(m_connection, refused, PdmId(1), error);
    } else if (operation == QLatin1String("update")) {
        // Section 7 in the same project already has this name, so the clash shows when the row is
        // updated.
        section->setName(QStringLiteral("Taken"));
        ok = PdmDbSectionDAO::update(m_connection, section, PdmId(1), error);
    } else if (operation == QLatin1String("updateVertexes")) {
        // The error speaks of the old vertices because an update first deletes the stored ones,
        // and that is the first statement to meet the missing table.
        exec(QStringLiteral("ALTER TABLE SectionVertex RENAME TO Gone"));
        ok = PdmDbSectionDAO::update(m_connection, section, PdmId(1), error);
    } else if (operation == QLatin1String("updateProject")) {
        // Projects 1 and 2 exist and 3 does not, so the foreign key refuses the change.
        ok = PdmDbSectionDAO::updateProject(m_connection, section, PdmId(3), error);
    } else if (operation == QLatin1String("remove")) {
        exec(QStringLiteral("ALTER TABLE Section RENAME TO Gone"));
        ok = PdmDbSectionDAO::remove(m_connection, PdmId(8), error);
    } else if (operation == QLatin1String("list")) {
        exec(QStringLiteral("ALTER TABLE Section RENAME TO Gone"));
        PdmIdList ids;
        ok = PdmDbSectionDAO::loadProjectSectionList(m_connection, PdmId(1), ids, error);
    }
    QVERIFY(!ok);
    // The prefix alone is not enough: the longer size shows that the detail of the failure was
    // added to it.
    QVERIFY2(error.startsWith(message) && error.size() > message.size(), qPrintable(error));
}

// Reaches the same load through a handle, which fetches the section from the database when data()
// is called.
void tst_PdmDbSectionDAO::bridgeLoad()
{
    store(7, QStringLiteral("S"), {{1, 1, "a", "", 10}});
    const PdmSectionHandle handle(PdmId(7), m_db->sectionBridge());
    const PdmSharedSection section = handle.data();
    QVERIFY2(section, qPrintable(handle.loadError()));
    QCOMPARE(m_dm->typedObject<PdmSection>(PdmId(7)), section);
    // The bridge loads lazily: the section comes without its well, although an eager load would
    // have failed here for want of a loaded one.
    QVERIFY(!section->vertex(0).well.isLoaded());

    // For an id without a row, data() yields null and the handle keeps the reason, with the id it
    // was asked for in the text.
    const PdmSectionHandle missing(PdmId(70), m_db->sectionBridge());
    QVERIFY(!missing.data());
    QCOMPARE(missing.loadError(), QStringLiteral("Seção não encontrada (Id = 70)."));
}

// Makes a QCoreApplication, which is enough for finding the SQL driver plugin, so the test can run
// without a display.
QTEST_GUILESS_MAIN(tst_PdmDbSectionDAO)

#include "tst_pdmdbSectionDAO.moc"
