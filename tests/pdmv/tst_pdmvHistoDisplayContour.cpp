// Isobands and isolines over the burial-history mesh: one triangle split into its bands (areas
// add up, vertices stay in their band, shared bounds go to the lower band, the pentagon where
// the middle node lies in a band of its own), whole meshes, straight isolines of v = age, edges
// of equal values never crossed, and walks that end on values equal to the isovalue.
#include "pdmvHistoDisplayContour.h"
#include "pdmvHistoMeshFixture.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using Mesh = PdmvHistoDisplayMesh;
using namespace PdmvHistoDisplayContour;
using Values = QList<double>;

// The checks rest on properties that hold for any correct split, mainly that band areas add up to
// the area they came from, so no vertex coordinates are written down. Random depths and values
// come from fixed seeds, which makes a failing row repeatable.
class TstPdmvHistoDisplayContour : public QObject
{
    Q_OBJECT

private slots:
    void triangleBands_data();
    void triangleBands();
    void meshBands_data();
    void meshBands();
    void layerConstantValues();
    void straightIsolines_data();
    void straightIsolines();
    void equalValuesNotCrossed();
    void degenerateWalks_data();
    void degenerateWalks();
};

namespace {

// Shoelace formula with age as x. The points must follow the outline in order, but either
// direction will do because the sign is dropped. For (0, 0), (10, 40), (3, 100) the terms are 0,
// 880 and 0, so the area is 440. An empty list gives 0.
double polygonArea(const QList<const Node *> &points)
{
    double twice = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        const Node *a = points.at(i);
        // The modulo closes the outline by pairing the last point with the first.
        const Node *b = points.at((i + 1) % points.size());
        twice += a->age * b->y() - b->age * a->y();
    }
    return std::fabs(twice) / 2.0;
}

double triangleArea(const Triangle *t)
{
    return polygonArea({t->nodes[0], t->nodes[1], t->nodes[2]});
}

QList<BandKey> evenBands(double low, double high, int count)
{
    QList<BandKey> bands;
    // Neighbouring bounds come from the same expression, low + k * step, and are therefore exactly
    // equal. The last upper bound is high itself, because low + count * step could miss it by
    // rounding and leave the highest value outside every band.
    const double step = (high - low) / count;
    for (int i = 0; i < count; ++i)
        bands.append({low + i * step, i + 1 == count ? high : low + (i + 1) * step});
    return bands;
}

// Both bounds are included, within the tolerance of fuzzyEqual, because a point cut at a bound is
// a corner of the bands on both sides of it.
bool insideBand(double value, const BandKey &band)
{
    return (band.first < value || fuzzyEqual(band.first, value))
           && (value < band.second || fuzzyEqual(value, band.second));
}

// One triangle of three nodes with the given values.
struct OneTriangle
{
    // The triangle points at the nodes of this same object, so the object must outlive every use
    // of the triangle, and a copy would still point at the nodes of its source.
    Node nodes[3];
    Triangle triangle;

    explicit OneTriangle(const Values &values)
    {
        const double corners[3][2] = {{0.0, 0.0}, {10.0, 40.0}, {3.0, 100.0}};
        for (int i = 0; i < 3; ++i) {
            nodes[i].age = corners[i][0];
            nodes[i].depth = corners[i][1];
            nodes[i].value = values.at(i);
            triangle.nodes[i] = &nodes[i];
        }
    }
};

} // namespace

// The polygon count is the number of bands from the lowest value's band to the highest's. A
// pentagon appears when the middle value lies in a band that holds neither of the others: its
// corners are that node and the two cuts at each of the band's bounds.
void TstPdmvHistoDisplayContour::triangleBands_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("polygons");
    QTest::addColumn<int>("pentagons");
    // Bands [0,1], [1,2], ... [9,10].
    QTest::newRow("one band") << Values{2.2, 2.5, 2.9} << 1 << 0;
    QTest::newRow("two low, one high") << Values{0.5, 0.7, 3.5} << 4 << 0;
    QTest::newRow("one low, two high") << Values{0.5, 4.2, 4.7} << 5 << 0;
    // The bands are 0, 2 and 6, so there are seven polygons, from band 0 to band 6; band 2 holds
    // the middle node alone and is the pentagon.
    QTest::newRow("three bands, low first") << Values{0.5, 2.5, 6.5} << 7 << 1;
    QTest::newRow("three bands, high first") << Values{6.5, 0.5, 2.5} << 7 << 1;
    QTest::newRow("three neighbouring bands") << Values{1.5, 2.5, 3.5} << 3 << 1;
    QTest::newRow("whole range") << Values{0.0, 10.0, 5.5} << 10 << 1;
    // A value on a bound belongs to the lower band: no strip of zero width.
    QTest::newRow("on a bound, others below") << Values{0.2, 0.4, 1.0} << 1 << 0;
    // 1.0 counts for band 0 while 1.5 and 1.7 lie in band 1, hence two polygons.
    QTest::newRow("on a bound, others above") << Values{1.0, 1.5, 1.7} << 2 << 0;
    QTest::newRow("all on one bound") << Values{3.0, 3.0, 3.0} << 1 << 0;
}

void TstPdmvHistoDisplayContour::triangleBands()
{
    QFETCH(Values, values);
    QFETCH(int, polygons);
    QFETCH(int, pentagons);
    const QList<BandKey> bands = evenBands(0.0, 10.0, 10);
    OneTriangle one(values);
    Isobands result;
    triangleIsobands(&one.triangle, bands, result);

    QCOMPARE(result.polygons.size(), polygons);
    double area = 0.0;
    int fives = 0;
    int previousBand = -1;
    for (const Polygon &polygon : std::as_const(result.polygons)) {
        QVERIFY(polygon.band >= 0 && polygon.band < bands.size());
        // The first polygon may start in any band; each later one must be in the band right after
        // it, so no band is skipped, repeated or out of order.
        QCOMPARE(polygon.band, previousBand < 0 ? polygon.band : previousBand + 1);
        previousBand = polygon.band;
        for (const Node *p : polygon.points)
            QVERIFY2(insideBand(p->value, bands.at(polygon.band)),
                     qPrintable(QStringLiteral("value %1 outside band %2")
                                    .arg(p->value)
                                    .arg(polygon.band)));
        area += polygonArea(polygon.points);
        if (polygon.points.size() == 5)
            ++fives;
    }
    // Equal areas show that the polygons leave no part of the triangle uncovered and cover none
    // twice, which the vertex check alone would not notice.
    QVERIFY(std::fabs(area - triangleArea(&one.triangle)) < 1e-9);
    QCOMPARE(fives, pentagons);
}

void TstPdmvHistoDisplayContour::meshBands_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("bandCount");
    // The u suffix matters: the type streamed into a row must be the column's type, here quint32.
    QTest::newRow("seed 1, 12 bands") << 1u << 12;
    QTest::newRow("seed 9, 25 bands") << 9u << 25;
    QTest::newRow("seed 77, 1 band") << 77u << 1;
}

void TstPdmvHistoDisplayContour::meshBands()
{
    QFETCH(quint32, seed);
    QFETCH(int, bandCount);
    // The mesh is given only a pointer to the depths, so they are declared first and outlive it.
    const PdmvHistoDepths depths = pdmvHistoRandomDepths(seed, 15, 1, 9);
    const Mesh mesh(&depths);
    // bounded(100.0) stays in [0, 100), so every value falls within the bands built below; a value
    // outside them would leave area without a band.
    QRandomGenerator random(seed);
    for (Node *n : mesh.nodes())
        n->value = random.bounded(100.0);
    Isobands result;
    meshIsobands(mesh, evenBands(0.0, 100.0, bandCount), result);

    double meshArea = 0.0;
    for (const Triangle *t : mesh.triangles())
        meshArea += triangleArea(t);
    double bandArea = 0.0;
    for (const Polygon &polygon : std::as_const(result.polygons))
        bandArea += polygonArea(polygon.points);
    // The tolerance is relative, since the size of the mesh depends on the seed.
    QVERIFY(std::fabs(bandArea - meshArea) <= 1e-9 * meshArea);
}

void TstPdmvHistoDisplayContour::layerConstantValues()
{
    // Two ages of two layers; one value per row, the sea-floor row unused by the layers.
    const PdmvHistoDepths depths{{0.0, {0, 100, 200}}, {10.0, {0, 120, 260}}};
    const QMap<double, QList<double>> perLayer{{0.0, {1.0, 2.0, 3.0}}, {10.0, {4.0, 5.0, 6.0}}};
    const Mesh mesh(&depths);
    for (Triangle *t : mesh.triangles()) {
        // Values are written into the nodes, and a node can belong to several triangles, so each
        // triangle is checked straight after its own call, before the next one can overwrite them.
        applyLayerConstantValues(t, perLayer);
        // The index into the value list is the smaller of the two rows around the layer. A flagged
        // triangle has its first node on the larger row, hence the minus one: between rows 1 and 2
        // the index is 1, giving 2.0 at age 0 and 5.0 at age 10.
        const int row = t->flag ? t->nodes[0]->row - 1 : t->nodes[0]->row;
        QCOMPARE(t->nodes[0]->value, perLayer.value(t->nodes[0]->age).at(row));
        const int r12 = std::min(t->nodes[1]->row, t->nodes[2]->row);
        QCOMPARE(t->nodes[1]->value, perLayer.value(t->nodes[1]->age).at(r12));
    }
    // Short lists leave the nodes as they are instead of reading past the end.
    const QMap<double, QList<double>> short_{{0.0, {}}, {10.0, {7.0}}};
    for (Triangle *t : mesh.triangles())
        applyLayerConstantValues(t, short_);
}

void TstPdmvHistoDisplayContour::straightIsolines_data()
{
    QTest::addColumn<double>("isovalue");
    QTest::addColumn<bool>("atNodes");
    QTest::newRow("between ages") << 15.0 << false;
    QTest::newRow("near an age") << 29.9 << false;
    // Here the line runs along mesh edges whose two ends both equal the isovalue, so the walk has
    // to go from node to node.
    QTest::newRow("at an inner age") << 20.0 << true;
    // The oldest age is the border of the mesh, with triangles on one side only.
    QTest::newRow("at the oldest age") << 40.0 << true;
}

void TstPdmvHistoDisplayContour::straightIsolines()
{
    QFETCH(double, isovalue);
    QFETCH(bool, atNodes);
    const PdmvHistoDepths depths = pdmvHistoGridDepths({0, 10, 20, 30, 40}, 6, 0.0, 150.0);
    const Mesh mesh(&depths);
    for (Node *n : mesh.nodes())
        n->value = n->age;
    Isolines result;
    isolines(mesh, isovalue, result);

    // Triangles on both sides of an age touch the same line, which must still come out once and in
    // one piece.
    QCOMPARE(result.lines.size(), 1);
    const QList<const Node *> &line = result.lines.first();
    double top = 1e300;
    double bottom = -1e300;
    for (const Node *p : line) {
        QVERIFY(std::fabs(p->age - isovalue) < 1e-9);
        QCOMPARE(p->value, isovalue);
        top = std::min(top, p->y());
        bottom = std::max(bottom, p->y());
    }
    QCOMPARE(top, 0.0);
    // The six grid rows are 150 apart, so the line must reach from 0 to 5 * 150 = 750, the full
    // height of the mesh.
    QCOMPARE(bottom, 750.0);
    // On an age the line runs through the mesh's own nodes, not through copies.
    const Node *end = line.first();
    // contains compares pointers, not positions, so it tells a mesh node from a new node at the
    // same place. The cast is there only because the list holds non-const pointers.
    QCOMPARE(mesh.nodes().contains(const_cast<Node *>(end)), atNodes);
    QCOMPARE(mesh.nodes().contains(const_cast<Node *>(line.last())), atNodes);
}

void TstPdmvHistoDisplayContour::equalValuesNotCrossed()
{
    const PdmvHistoDepths depths = pdmvHistoGridDepths({0, 10, 20}, 4, 0.0, 100.0);
    const Mesh mesh(&depths);
    for (Node *n : mesh.nodes())
        n->value = 5.0;
    Isolines result;
    // Every node equals the isovalue, yet no edge passes through it, so there is no line; 4.0
    // below is outside the values altogether.
    isolines(mesh, 5.0, result);
    QVERIFY(result.lines.isEmpty());
    isolines(mesh, 4.0, result);
    QVERIFY(result.lines.isEmpty());
}

void TstPdmvHistoDisplayContour::degenerateWalks_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {2u, 11u, 31u, 64u, 123u})
        QTest::addRow("seed %u", seed) << seed;
}

void TstPdmvHistoDisplayContour::degenerateWalks()
{
    QFETCH(quint32, seed);
    // Few distinct values: many nodes lie on the isovalue, many edges have equal ends.
    const PdmvHistoDepths depths = pdmvHistoRandomDepths(seed, 20, 1, 8);
    const Mesh mesh(&depths);
    QRandomGenerator random(seed);
    // The values are 0, 1, 2 or 3, so neighbours are often equal.
    for (Node *n : mesh.nodes())
        n->value = double(random.bounded(4));
    // 0 and 3 are the ends of the value range, 1 and 2 can be met at nodes inside it, and 1.5 is
    // never a node's value, so it must always be cut out of an edge.
    for (double v : {0.0, 1.0, 1.5, 2.0, 3.0}) {
        Isolines result;
        isolines(mesh, v, result);
        for (const auto &line : std::as_const(result.lines)) {
            QVERIFY(!line.isEmpty());
            // A walk that passes each triangle at most once has at most one point more than there
            // are triangles; a longer line means that it went round in circles.
            QVERIFY(line.size() <= mesh.triangles().size() + 1);
            for (const Node *p : line)
                QVERIFY(fuzzyEqual(p->value, v));
        }
    }
}

QTEST_APPLESS_MAIN(TstPdmvHistoDisplayContour)
#include "tst_pdmvHistoDisplayContour.moc"
