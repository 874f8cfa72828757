/*
 * Cuts a triangle mesh with node values into filled polygons, one set per value band, and into
 * lines of equal value. Bands are worked out triangle by triangle, by splitting the edges at band
 * limits and pairing the split points. Lines are instead followed from a border crossing through
 * neighbouring triangles until they meet the border again or cannot go on. Both put new points in
 * the pool of their result and mix them with pointers to mesh nodes, so the mesh and the result
 * must outlive any use of the output.
 */
#include "pdmvHistoDisplayContour.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace PdmvHistoDisplayContour {

// The absolute limit serves values near zero, where the relative one shrinks to nothing. For 1000
// and 1000.000001 the relative limit is 0.00001, so they count as equal.
bool fuzzyEqual(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= std::max(std::fabs(a), std::fabs(b)) * 1e-8;
}

static bool fuzzyLessEq(double a, double b)
{
    return a < b || fuzzyEqual(a, b);
}

const Node *PointPool::make(double age, double y, double value)
{
    Node n;
    n.age = age;
    n.depth = y;
    n.value = value;
    n.row = -1;
    m_points.push_back(n);
    // Polygons and lines keep this address, so m_points must not move its elements as it grows.
    return &m_points.back();
}

static const Node *pointAt(const Node *a, const Node *b, double t, double v, PointPool &pool)
{
    return pool.make((1.0 - t) * a->age + t * b->age, (1.0 - t) * a->y() + t * b->y(), v);
}

const Node *interpolateNode(const Node *a, const Node *b, double v, PointPool &pool)
{
    const double span = b->value - a->value;
    const double t = span == 0.0 ? 0.0 : (v - a->value) / span;
    // Handing back the node itself, not a copy at the same place, lets isolines recognise a shared
    // node by its pointer.
    if (fuzzyEqual(t, 0.0))
        return a;
    if (fuzzyEqual(t, 1.0))
        return b;
    return pointAt(a, b, t, v, pool);
}

QList<const Node *> edgeCrossings(const Node *s, int sBand, const Node *r, int rBand,
                                  const QList<BandKey> &bands, PointPool &pool)
{
    QList<const Node *> points{s};
    const double span = r->value - s->value;
    // Adds one point at the upper limit of each band below rBand. With bands 0-10, 10-20 and
    // 20-30, an edge from 5 to 25 is cut at t = 0.25 and 0.75. Points are made even where they
    // coincide with an end, so the count depends on the bands alone and two edges can be paired by
    // index.
    for (int band = std::max(sBand, 0); band < rBand && band < bands.size(); ++band) {
        const double t = span == 0.0 ? 0.0 : (bands.at(band).second - s->value) / span;
        points.append(pointAt(s, r, t, bands.at(band).second, pool));
    }
    points.append(r);
    return points;
}

int bandOf(double value, const QList<BandKey> &bands)
{
    // A value on a shared limit goes to the first match: with bands 0-10 and 10-20, 10 is in band
    // 0. The list must ascend, since edgeCrossings walks it by index.
    for (int i = 0; i < bands.size(); ++i) {
        if (fuzzyLessEq(bands.at(i).first, value) && fuzzyLessEq(value, bands.at(i).second))
            return i;
    }
    return -1;
}

void applyLayerConstantValues(Triangle *triangle, const QMap<double, QList<double>> &ageValues)
{
    Node *n0 = triangle->nodes[0];
    Node *n1 = triangle->nodes[1];
    Node *n2 = triangle->nodes[2];
    // The first node may read one row higher up than its own; the other two share the smaller of
    // their rows.
    const int row0 = triangle->flag ? n0->row - 1 : n0->row;
    const int r12 = std::min(n1->row, n2->row);
    auto read = [&ageValues](Node *n, int row) {
        const auto it = ageValues.constFind(n->age);
        // An unknown age or a row out of range leaves the node's value as it was.
        if (it != ageValues.cend() && row >= 0 && row < it.value().size())
            n->value = it.value().at(row);
    };
    read(n0, row0);
    read(n1, r12);
    read(n2, r12);
    // Must follow the reads, because it copies the value just given to n1.
    if (n0->row == 0 && r12 == 0
        && ageValues.value(n0->age).size() != ageValues.value(n1->age).size())
        n0->value = n1->value;
}

void triangleIsobands(const Triangle *triangle, const QList<BandKey> &bands, Isobands &result)
{
    struct Entry
    {
        const Node *node;
        int band;
        int order;
    };
    Entry e[3];
    for (int i = 0; i < 3; ++i) {
        e[i] = {triangle->nodes[i], bandOf(triangle->nodes[i]->value, bands), i};
        if (e[i].band < 0)
            return; // a value outside every band: nothing to fill
    }
    // Ascending bands; within one band the node added last comes first.
    std::sort(std::begin(e), std::end(e), [](const Entry &a, const Entry &b) {
        return a.band != b.band ? a.band < b.band : a.order > b.order;
    });
    const Node *n0 = e[0].node;
    const Node *n1 = e[1].node;
    const Node *n2 = e[2].node;
    const int b0 = e[0].band;
    const int b1 = e[1].band;
    const int b2 = e[2].band;
    int band = b0;
    // Each call moves on to the next band, so polygons must be added from the lowest band upwards.
    auto add = [&result, &band](QList<const Node *> points) {
        result.polygons.append({std::move(points), band});
        ++band;
    };

    if (b0 == b2) {
        add({n0, n1, n2});
    } else if (b0 == b1) {
        // Two nodes share the low band, so both edges climb to n2 with equally many points. The
        // last quad has n2 twice and is in effect a triangle.
        const auto g = edgeCrossings(n0, b0, n2, b2, bands, result.pool);
        const auto h = edgeCrossings(n1, b1, n2, b2, bands, result.pool);
        for (int i = 0; i + 1 < g.size() && i + 1 < h.size(); ++i)
            add({g[i], g[i + 1], h[i + 1], h[i]});
    } else if (b1 == b2) {
        const auto l = edgeCrossings(n0, b0, n1, b1, bands, result.pool);
        const auto m = edgeCrossings(n0, b0, n2, b2, bands, result.pool);
        for (int i = 0; i + 1 < l.size() && i + 1 < m.size(); ++i)
            add({l[i], l[i + 1], m[i + 1], m[i]});
    } else {
        QList<const Node *> l = edgeCrossings(n0, b0, n1, b1, bands, result.pool);
        // n1 would otherwise appear twice, as the end of this edge and the start of the next.
        l.removeLast();
        // Index in l of the last point before n1. For node bands 0, 1 and 2, l is n0, a cut, n1, a
        // cut, n2, and k is 1.
        const int k = int(l.size()) - 1;
        l += edgeCrossings(n1, b1, n2, b2, bands, result.pool);
        const auto m = edgeCrossings(n0, b0, n2, b2, bands, result.pool);
        int j = 0;
        for (int i = 0; i + 1 < m.size(); ++i, ++j) {
            if (i == k && j + 2 < l.size()) {
                // The middle band contains the corner n1, so it needs five points. The extra step
                // of j passes n1 and brings both sides level again.
                add({m[i], m[i + 1], l[j + 2], l[j + 1], l[j]});
                ++j;
            } else if (j + 1 < l.size()) {
                add({m[i], m[i + 1], l[j + 1], l[j]});
            }
        }
    }
}

void meshIsobands(const PdmvHistoDisplayMesh &mesh, const QList<BandKey> &bands,
                  Isobands &result, const QMap<double, QList<double>> *layerConstantValues)
{
    for (Triangle *t : mesh.triangles()) {
        // The values are written into the mesh nodes, so each triangle is cut right after its own
        // update, before another one sharing a node can change them.
        if (layerConstantValues)
            applyLayerConstantValues(t, *layerConstantValues);
        triangleIsobands(t, bands, result);
    }
}

// The point of value v on edge I of t, or null when the edge does not cross v.
static const Node *crossing(const Triangle *t, int edge, double v, PointPool &pool)
{
    const Node *a = t->nodes[(edge + 1) % 3];
    const Node *b = t->nodes[(edge + 2) % 3];
    // Ordering the ends by value makes both triangles on an edge interpolate in the same
    // direction. A flat edge gives no crossing, as no single point on it could be chosen.
    const Node *low = a->value > b->value ? b : a;
    const Node *high = low == a ? b : a;
    if (fuzzyLessEq(low->value, v) && fuzzyLessEq(v, high->value)
        && !fuzzyEqual(high->value, low->value))
        return interpolateNode(low, high, v, pool);
    return nullptr;
}

void isolines(const PdmvHistoDisplayMesh &mesh, double v, Isolines &result)
{
    using Key = std::pair<int, int>; // triangle index, edge index
    std::map<Key, const Node *> records;
    for (const auto &edge : mesh.boundaryEdges()) {
        if (const Node *p = crossing(edge.triangle, edge.edge, v, result.pool))
            records[{edge.triangle->index, edge.edge}] = p;
    }
    // A border node on v stays only under its last key.
    QHash<const Node *, Key> keyOfPoint;
    // Inserting replaces the earlier key, so the last one in map order is kept.
    for (auto it = records.begin(); it != records.end(); ++it)
        keyOfPoint.insert(it->second, it->first);
    for (auto it = records.begin(); it != records.end();) {
        if (keyOfPoint.value(it->second) != it->first)
            it = records.erase(it);
        else
            ++it;
    }

    const QList<Triangle *> &triangles = mesh.triangles();
    while (!records.empty()) {
        auto first = records.begin();
        // Relies on each triangle's index being its position in the mesh list.
        const Triangle *t = triangles.at(first->first.first);
        int entered = first->first.second;
        QList<const Node *> line{first->second};
        // The start is taken out of both tables first, so that the walk cannot end on it as if it
        // were another border point.
        keyOfPoint.remove(first->second);
        records.erase(first);

        // A straight walk meets each triangle once; a second visit means a degenerate loop.
        std::set<const Triangle *> visited;
        while (t && visited.insert(t).second) {
            const Node *p = nullptr;
            int edge = -1;
            for (int candidate : {(entered + 2) % 3, (entered + 1) % 3}) {
                if ((p = crossing(t, candidate, v, result.pool))) {
                    edge = candidate;
                    break;
                }
            }
            if (!p)
                break;
            line.append(p);
            // The exit edge is itself a recorded border crossing, so the line ends here and its
            // record must not start a second one.
            const auto own = records.find({t->index, edge});
            if (own != records.end()) {
                keyOfPoint.remove(own->second);
                records.erase(own);
                break;
            }
            // A line can also reach the border at a node recorded under a different triangle or
            // edge; comparing pointers finds it.
            const auto same = keyOfPoint.constFind(p);
            if (same != keyOfPoint.cend()) {
                records.erase(same.value());
                keyOfPoint.erase(same);
                break;
            }
            // Must be read before t changes, since it gives the number the shared edge has in the
            // next triangle.
            entered = t->neighbourEdges[edge];
            t = t->neighbours[edge];
        }
        result.lines.append(line);
    }
}

} // namespace PdmvHistoDisplayContour
