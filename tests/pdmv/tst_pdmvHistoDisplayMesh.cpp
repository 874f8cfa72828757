// The burial-history mesh: rows paired from the bottom, quads split on their shorter diagonal,
// one closing triangle where the counts differ, neighbours linked crosswise with one
// orientation, every other edge on the outline once, and vertical offsets that move the nodes
// without rebuilding the triangles.
#include "pdmvHistoDisplayMesh.h"
#include "pdmvHistoMeshFixture.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using Mesh = PdmvHistoDisplayMesh;
// Lets the depth map travel through the test table: addColumn() and QFETCH() need a registered
// type.
Q_DECLARE_METATYPE(PdmvHistoDepths)

class TstPdmvHistoDisplayMesh : public QObject
{
    Q_OBJECT

private slots:
    void properties_data();
    void properties();
    void diagonal_data();
    void diagonal();
    void closingTriangle_data();
    void closingTriangle();
    void verticalOffsets();
};

namespace {

// Cross product of two sides, which is twice the area; its sign tells the orientation. Corners (0,
// 0), (10, 0), (0, 10) give 10 * 10 - 0 * 0 = 100. It uses y(), so vertical offsets count.
double signedArea(const Mesh::Triangle *t)
{
    const auto *a = t->nodes[0];
    const auto *b = t->nodes[1];
    const auto *c = t->nodes[2];
    return (b->age - a->age) * (c->y() - a->y()) - (c->age - a->age) * (b->y() - a->y());
}

// Works out the triangle count from the column sizes alone, independently of the mesh.
// Neighbouring columns of 2 and 3 depths give one quad, 2 * (2 - 1) = 2, plus one closing
// triangle, so 3.
int expectedTriangles(const PdmvHistoDepths &depths)
{
    int count = 0;
    const QList<QList<double>> columns = depths.values();
    for (int i = 0; i + 1 < columns.size(); ++i) {
        const int c = int(columns.at(i).size());
        const int d = int(columns.at(i + 1).size());
        // max() keeps an empty column at 0 quads, where min - 1 would be -1.
        count += 2 * std::max(0, std::min(c, d) - 1);
        if (c != d && std::min(c, d) >= 1)
            ++count;
    }
    return count;
}

const Mesh::Node *nodeAt(const Mesh &mesh, double age, int row)
{
    for (const auto *n : mesh.nodes()) {
        // Exact comparison works because callers pass the very ages used as keys of the depth map.
        if (n->age == age && n->row == row)
            return n;
    }
    return nullptr;
}

// Accepts the three rotations of the corner order but not the reverse: (a, b, c) matches (b, c,
// a), never (a, c, b). A match therefore also fixes the orientation.
bool sameTriangle(const Mesh::Triangle *t, const QList<const Mesh::Node *> &nodes)
{
    for (int start = 0; start < 3; ++start) {
        if (t->nodes[start] == nodes[0] && t->nodes[(start + 1) % 3] == nodes[1]
            && t->nodes[(start + 2) % 3] == nodes[2])
            return true;
    }
    return false;
}

} // namespace

void TstPdmvHistoDisplayMesh::properties_data()
{
    QTest::addColumn<PdmvHistoDepths>("depths");
    QTest::newRow("equal counts") << pdmvHistoGridDepths({0, 10, 20}, 4, 0.0, 100.0);
    for (quint32 seed : {1u, 7u, 42u, 2026u})
        QTest::addRow("seed %u, 1-8 rows", seed) << pdmvHistoRandomDepths(seed, 12, 1, 8);
    QTest::newRow("seed 5, 2-3 rows") << pdmvHistoRandomDepths(5, 30, 2, 3);
    QTest::newRow("layer appears") << PdmvHistoDepths{{0.0, {0, 100}}, {10.0, {0, 50, 120}}};
    // 5 depths against 2: one quad and one closing triangle, 3 in all, however many layers vanish.
    QTest::newRow("layers vanish")
        << PdmvHistoDepths{{0.0, {0, 50, 80, 120, 200}}, {10.0, {0, 120}}};
    // Without a second column there is nothing to join: 3 nodes and no triangle.
    QTest::newRow("one age") << PdmvHistoDepths{{0.0, {0, 50, 80}}};
    QTest::newRow("empty") << PdmvHistoDepths{};
    QTest::newRow("sea floors only") << PdmvHistoDepths{{0.0, {0}}, {10.0, {5}}};
    // The empty column separates its neighbours: ages 0 and 20 are not joined across it, leaving 4
    // nodes and no triangle.
    QTest::newRow("an age without depths")
        << PdmvHistoDepths{{0.0, {0, 10}}, {10.0, {}}, {20.0, {0, 30}}};
}

void TstPdmvHistoDisplayMesh::properties()
{
    QFETCH(PdmvHistoDepths, depths);
    const Mesh mesh(&depths);

    int nodeCount = 0;
    for (const auto &column : std::as_const(depths))
        nodeCount += int(column.size());
    QCOMPARE(mesh.nodes().size(), nodeCount);
    QCOMPARE(mesh.triangles().size(), expectedTriangles(depths));

    // Collected first, so the loop below can check both ways: an unlinked edge must be in the set
    // and a linked one must not.
    QSet<QPair<const Mesh::Triangle *, int>> boundary;
    for (const auto &edge : mesh.boundaryEdges()) {
        QVERIFY(!edge.triangle->neighbours[edge.edge]);
        QVERIFY2(!boundary.contains({edge.triangle, edge.edge}), "boundary edge listed twice");
        boundary.insert({edge.triangle, edge.edge});
    }

    double orientation = 0.0;
    for (int i = 0; i < mesh.triangles().size(); ++i) {
        const Mesh::Triangle *t = mesh.triangles().at(i);
        QCOMPARE(t->index, i);
        const double area = signedArea(t);
        // A zero area would have no orientation, and 0.0 also serves below as the mark for "not
        // yet known".
        QVERIFY(area != 0.0);
        if (orientation == 0.0)
            orientation = area;
        QVERIFY2((area > 0) == (orientation > 0), "triangles of both orientations");
        // Edge k lies opposite node k, running from node (k + 1) % 3 to node (k + 2) % 3.
        for (int k = 0; k < 3; ++k) {
            const Mesh::Triangle *u = t->neighbours[k];
            if (!u) {
                QCOMPARE(t->neighbourEdges[k], -1);
                QVERIFY2(boundary.contains({t, k}), "an edge neither linked nor on the outline");
                continue;
            }
            QVERIFY(!boundary.contains({t, k}));
            const int m = t->neighbourEdges[k];
            // Checked before m is used as an index, since -1 stands for no neighbour.
            QVERIFY(m >= 0 && m < 3);
            QCOMPARE(u->neighbours[m], t);
            QCOMPARE(u->neighbourEdges[m], k);
            // The shared edge is met in the opposite direction.
            QCOMPARE(u->nodes[(m + 1) % 3], t->nodes[(k + 2) % 3]);
            QCOMPARE(u->nodes[(m + 2) % 3], t->nodes[(k + 1) % 3]);
        }
    }
}

void TstPdmvHistoDisplayMesh::diagonal_data()
{
    QTest::addColumn<PdmvHistoDepths>("depths");
    QTest::addColumn<bool>("alongL0U1");
    // U0-L1 much longer than L0-U1: the quad is cut along L0-U1.
    QTest::newRow("older column high")
        << PdmvHistoDepths{{0.0, {0, 10}}, {1.0, {100, 110}}} << true;
    // U0-L1 spans 100 to 10, a drop of 90, and L0-U1 spans 110 to 0, a drop of 110, so the cut
    // follows U0-L1.
    QTest::newRow("younger column high")
        << PdmvHistoDepths{{0.0, {100, 110}}, {1.0, {0, 10}}} << false;
    // Both diagonals measure the square root of 200; equal lengths go to U0-L1.
    QTest::newRow("tie") << PdmvHistoDepths{{0.0, {0, 10}}, {10.0, {0, 10}}} << false;
}

void TstPdmvHistoDisplayMesh::diagonal()
{
    QFETCH(PdmvHistoDepths, depths);
    QFETCH(bool, alongL0U1);
    const Mesh mesh(&depths);
    // Two triangles have six edges between them; the shared diagonal uses up two, which leaves the
    // four expected on the outline.
    QCOMPARE(mesh.triangles().size(), 2);
    const double a0 = depths.firstKey();
    const double a1 = depths.lastKey();
    // The letter gives the row, u for 0 and l for 1; the digit gives the column, 0 for the first
    // age and 1 for the last.
    const auto *u0 = nodeAt(mesh, a0, 0);
    const auto *l0 = nodeAt(mesh, a0, 1);
    const auto *u1 = nodeAt(mesh, a1, 0);
    const auto *l1 = nodeAt(mesh, a1, 1);
    const auto *first = mesh.triangles().at(0);
    const auto *second = mesh.triangles().at(1);
    // The first triangle holds both row 0 nodes and the second both row 1 nodes, whichever
    // diagonal is used.
    QCOMPARE(first->flag, 0);
    QCOMPARE(second->flag, 1);
    if (alongL0U1) {
        QVERIFY(sameTriangle(first, {u1, u0, l0}));
        QVERIFY(sameTriangle(second, {l0, l1, u1}));
    } else {
        QVERIFY(sameTriangle(first, {u0, l1, u1}));
        QVERIFY(sameTriangle(second, {l1, u0, l0}));
    }
    // Node 0 keeps its place: it tells the layer of the triangle.
    QCOMPARE(first->nodes[0], alongL0U1 ? u1 : u0);
    QCOMPARE(second->nodes[0], alongL0U1 ? l0 : l1);
    // The diagonal is linked both ways.
    QCOMPARE(mesh.boundaryEdges().size(), 4);
}

void TstPdmvHistoDisplayMesh::closingTriangle_data()
{
    QTest::addColumn<PdmvHistoDepths>("depths");
    // True where the column at age 10 holds more depths than the one at age 0.
    QTest::addColumn<bool>("youngerHasMore");
    QTest::newRow("one more at the younger age")
        << PdmvHistoDepths{{0.0, {0, 100}}, {10.0, {0, 40, 100}}} << true;
    // The surplus of three adds no further triangles: the total stays at 3, as with a surplus of
    // one.
    QTest::newRow("three more at the younger age")
        << PdmvHistoDepths{{0.0, {0, 100}}, {10.0, {0, 10, 20, 40, 100}}} << true;
    QTest::newRow("one more at the older age")
        << PdmvHistoDepths{{0.0, {0, 40, 100}}, {10.0, {0, 100}}} << false;
}

void TstPdmvHistoDisplayMesh::closingTriangle()
{
    QFETCH(PdmvHistoDepths, depths);
    QFETCH(bool, youngerHasMore);
    const Mesh mesh(&depths);
    // One quad paired from the bottom and a single closing triangle at the sea floor.
    QCOMPARE(mesh.triangles().size(), 3);
    // The closing triangle is expected after those of the quad, so it is the last in the list.
    const auto *closing = mesh.triangles().last();
    QCOMPARE(closing->flag, 0);
    // Two corners lie on the column with more depths and one on the other's row 0. Both orders
    // turn the same way: (0, 0), (10, 40), (10, 0) and (10, 0), (0, 0), (0, 40) each give a signed
    // area of -400.
    if (youngerHasMore)
        QVERIFY(sameTriangle(closing, {nodeAt(mesh, 0.0, 0), nodeAt(mesh, 10.0, 1),
                                       nodeAt(mesh, 10.0, 0)}));
    else
        QVERIFY(sameTriangle(closing, {nodeAt(mesh, 10.0, 0), nodeAt(mesh, 0.0, 0),
                                       nodeAt(mesh, 0.0, 1)}));
}

void TstPdmvHistoDisplayMesh::verticalOffsets()
{
    const PdmvHistoDepths depths = pdmvHistoRandomDepths(3, 5, 2, 5);
    Mesh mesh(&depths);
    const QList<Mesh::Triangle *> triangles = mesh.triangles();
    // Keeps the node pointers, not their values, so the later comparison shows that nodes were
    // moved in place rather than replaced.
    QList<const Mesh::Node *> corners;
    for (const auto *t : triangles)
        corners << t->nodes[0] << t->nodes[1] << t->nodes[2];

    const QVector<double> offsets{5.0, -2.5, 0.0, 100.0}; // one short: the last age gets 0
    mesh.setVerticalOffsets(&offsets);
    const QList<double> ages = depths.keys();
    for (const auto *n : mesh.nodes()) {
        // Offsets go by the position of the age in ascending order, not by the age itself.
        const int j = int(ages.indexOf(n->age));
        const double offset = j < offsets.size() ? offsets.at(j) : 0.0;
        // The depth stays untouched and y() adds the offset: a depth of 50 at the second age is
        // drawn at 47.5.
        QCOMPARE(n->y(), n->depth + offset);
        QCOMPARE(mesh.verticalOffset(n->age), offset);
    }
    QCOMPARE(mesh.triangles(), triangles);
    QList<const Mesh::Node *> after;
    for (const auto *t : mesh.triangles())
        after << t->nodes[0] << t->nodes[1] << t->nodes[2];
    QCOMPARE(after, corners);

    // Null drops the offsets again, so y() falls back to the plain depth.
    mesh.setVerticalOffsets(nullptr);
    for (const auto *n : mesh.nodes())
        QCOMPARE(n->y(), n->depth);
}

QTEST_APPLESS_MAIN(TstPdmvHistoDisplayMesh)
#include "tst_pdmvHistoDisplayMesh.moc"
